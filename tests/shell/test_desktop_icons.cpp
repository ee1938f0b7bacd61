// Desktop icon positions against a fake desktop: keys by screen size, save and restore, the
// auto-arrange switch, and a failed save that keeps the layout that was there.
#include <gtest/gtest.h>

#include "platform/DesktopIcons.h"
#include "shell/DesktopIcons.h"
#include "support/Fakes.h"

namespace {

// The desktop's icons as the test sets them; moves are counted (also those made while
// auto-arrange is on) and every change of the auto-arrange switch is kept.
class FakeDesktopIcons final : public platform::DesktopIconHost {
 public:
  // An icon's place in the vector is the index the host's methods take, so erasing an icon shifts
  // the indexes of those behind it.
  struct Icon {
    QString caption;
    QPoint position;
  };
  // The casts bridge int indexes and size_t. With at(), a bad index throws, and so does a negative
  // one, which turns into a huge size_t.
  int Count() const override { return static_cast<int>(icons.size()); }
  QString Caption(int index) const override { return icons.at(static_cast<size_t>(index)).caption; }
  QPoint Position(int index) const override { return icons.at(static_cast<size_t>(index)).position; }
  // The match is exact and case-sensitive. With two icons of the same caption the first one wins,
  // and -1 means no match.
  int Find(const QString& caption) const override {
    for (size_t i = 0; i < icons.size(); ++i)
      if (icons[i].caption == caption) return static_cast<int>(i);
    return -1;
  }
  // The position is written before the counters go up, so a bad index throws without being counted
  // as a move.
  void SetPosition(int index, QPoint position) override {
    icons.at(static_cast<size_t>(index)).position = position;
    ++moves;
    if (autoArrange) ++movesWhileArranged;
  }
  bool AutoArrange() const override { return autoArrange; }
  // Records the call even when the switch already had that value, so an empty history proves that
  // the setter was not called. Tests that assign autoArrange directly leave no entry.
  void SetAutoArrange(bool on) override {
    autoArrange = on;
    arrangeHistory.push_back(on);
  }

  std::vector<Icon> icons;
  bool autoArrange = false;
  std::vector<bool> arrangeHistory;
  int moves = 0;
  int movesWhileArranged = 0;
};

using Icon = FakeDesktopIcons::Icon;

TEST(DesktopIconKeys, SaveNeedsTheExactSizeRestoreTheWidth) {
  // An empty save or restore string stands for a size that has no key.
  struct Case {
    QSize screen;
    const char* save;
    const char* restore;
  };
  // Saving and restoring differ for 1024x600: it has no save key but restores from 1024x768. In
  // the same way 1600x900 restores from 1600x1200, while 1280x800 and 1440x1050 get neither key
  // although their widths occur in the table.
  const Case cases[] = {
      {{1024, 768}, "1024x768", "1024x768"}, {{1024, 600}, "", "1024x768"},   {{640, 480}, "640x480", "640x480"},
      {{1280, 1024}, "1280x1024", "1280x1024"}, {{1280, 800}, "", ""},        {{1440, 900}, "1440x900", "1440x900"},
      {{1440, 1050}, "", ""},                {{1600, 900}, "", "1600x1200"}, {{1366, 768}, "", ""},
  };
  const QString prefix = QStringLiteral("Software\\QZT\\Desktop Icon Position Saver ");
  for (const Case& c : cases) {
    const QString save = QString::fromLatin1(c.save), restore = QString::fromLatin1(c.restore);
    // Qt compares a null QString equal to an empty one, so either result passes for a size without
    // a key.
    EXPECT_EQ(shell::DesktopIconSaveKey(c.screen), save.isEmpty() ? QString() : prefix + save) << c.save;
    EXPECT_EQ(shell::DesktopIconRestoreKey(c.screen), restore.isEmpty() ? QString() : prefix + restore)
        << c.restore;
  }
}

class DesktopIconsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The negative y of Trash checks that the sign survives being stored and read back.
    desktop.icons = {{QStringLiteral("Home"), {10, 20}}, {QStringLiteral("Trash"), {100, -5}},
                     {QStringLiteral("Notes.txt"), {300, 400}}};
  }
  // Writes the positions directly, past SetPosition, so the move counters stay untouched. No icon
  // starts at (1, 1), so a restored icon can be told from one left alone.
  void Scramble() {
    for (Icon& icon : desktop.icons) icon.position = {1, 1};
  }
  // An unknown caption gives (-999, -999), which matches no expected position, so the check fails
  // instead of reading past the list.
  QPoint At(const char* caption) const {
    for (const Icon& icon : desktop.icons)
      if (icon.caption == QLatin1String(caption)) return icon.position;
    return {-999, -999};
  }
  FakeDesktopIcons desktop;
  testsupport::FakeRegistry registry;
};

TEST_F(DesktopIconsTest, EachScreenSizeHasItsOwnLayout) {
  const shell::DesktopIconSave save = shell::SaveDesktopIcons(desktop, registry, {1024, 768});
  EXPECT_TRUE(save.sizeKept);
  EXPECT_EQ(save.count, 3);
  EXPECT_TRUE(save.failed.isEmpty());
  Scramble();
  // Another size has no layout: nothing moves.
  EXPECT_FALSE(shell::RestoreDesktopIcons(desktop, registry, {1280, 1024}));
  EXPECT_EQ(At("Home"), QPoint(1, 1));
  // Positions alone would not show an icon being set to where it already was; the counter does.
  EXPECT_EQ(desktop.moves, 0);
  // Back at the size (or one of its width), the icons go back.
  ASSERT_TRUE(shell::RestoreDesktopIcons(desktop, registry, {1024, 600}));
  EXPECT_EQ(At("Home"), QPoint(10, 20));
  EXPECT_EQ(At("Trash"), QPoint(100, -5));
  EXPECT_EQ(At("Notes.txt"), QPoint(300, 400));

  // A layout of its own at 1280x1024.
  desktop.icons[0].position = {50, 60};
  (void)shell::SaveDesktopIcons(desktop, registry, {1280, 1024});
  Scramble();
  ASSERT_TRUE(shell::RestoreDesktopIcons(desktop, registry, {1280, 1024}));
  EXPECT_EQ(At("Home"), QPoint(50, 60));
  // The save at 1280x1024 must have left the 1024x768 layout alone: Home returns to (10, 20), not
  // (50, 60).
  ASSERT_TRUE(shell::RestoreDesktopIcons(desktop, registry, {1024, 768}));
  EXPECT_EQ(At("Home"), QPoint(10, 20));
}

TEST_F(DesktopIconsTest, AutoArrangeIsOffWhileIconsMoveAndComesBack) {
  (void)shell::SaveDesktopIcons(desktop, registry, {800, 600});
  desktop.autoArrange = true;
  ASSERT_TRUE(shell::RestoreDesktopIcons(desktop, registry, {800, 600}));
  EXPECT_EQ(desktop.arrangeHistory, (std::vector<bool>{false, true}));
  // The history shows off and then on, but not when the icons moved; this count shows that no move
  // fell outside the off period.
  EXPECT_EQ(desktop.movesWhileArranged, 0);
  // Off stays off.
  desktop.autoArrange = false;
  // The first restore left two entries, which would hide whether the second one touches the
  // switch.
  desktop.arrangeHistory.clear();
  ASSERT_TRUE(shell::RestoreDesktopIcons(desktop, registry, {800, 600}));
  EXPECT_TRUE(desktop.arrangeHistory.empty());
}

TEST_F(DesktopIconsTest, ASecondSaveReplacesTheLayoutAndAFailedOneKeepsIt) {
  const QString key = shell::DesktopIconSaveKey({1024, 768});
  (void)shell::SaveDesktopIcons(desktop, registry, {1024, 768});
  // With one icon fewer, a save that merely overwrote values would leave Home's entry behind.
  desktop.icons.erase(desktop.icons.begin());  // Home is gone
  (void)shell::SaveDesktopIcons(desktop, registry, {1024, 768});
  EXPECT_EQ(registry.ValueNames(platform::RegistryRoot::CurrentUser, key),
            (QStringList{QStringLiteral("Trash"), QStringLiteral("Notes.txt")}));

  // A caption the store cannot take fails that save: the old values all stay.
  desktop.icons.push_back({QStringLiteral("a=b"), {7, 7}});
  // With Home erased, index 0 is now Trash.
  desktop.icons[0].position = {5, 5};
  const shell::DesktopIconSave failed = shell::SaveDesktopIcons(desktop, registry, {1024, 768});
  EXPECT_EQ(failed.failed, QStringList{QStringLiteral("a=b")});
  EXPECT_EQ(registry.ValueNames(platform::RegistryRoot::CurrentUser, key).size(), 2);
  // Values of another size or type are passed over by the restore.
  ASSERT_EQ(registry.WriteBinary(platform::RegistryRoot::CurrentUser, key, QStringLiteral("Home"), QByteArray(4, 'x')), 0);
  // Home is back on the desktop, so its four-byte value has an icon to match. The icon must stay
  // at (2, 2), and the restore still reports success.
  desktop.icons.push_back({QStringLiteral("Home"), {2, 2}});
  ASSERT_TRUE(shell::RestoreDesktopIcons(desktop, registry, {1024, 768}));
  EXPECT_EQ(At("Home"), QPoint(2, 2));
  EXPECT_EQ(At("Trash"), QPoint(5, 5));
}

TEST_F(DesktopIconsTest, TheSaveIsNotKeptForASizeOutsideTheTable) {
  const shell::DesktopIconSave save = shell::SaveDesktopIcons(desktop, registry, {1366, 768});
  EXPECT_FALSE(save.sizeKept);
  // Looks at the parent key, so a layout filed under some other size would be noticed too.
  EXPECT_TRUE(registry.SubKeys(platform::RegistryRoot::CurrentUser, QStringLiteral("Software\\QZT")).isEmpty());
}

TEST_F(DesktopIconsTest, MenuItemsTellTheCountAndAMissingLayout) {
  testsupport::FakeDialogs dialogs;
  // Two icons remain, so the message has to take its number from the desktop.
  desktop.icons.pop_back();
  shell::SaveDesktop1Click(desktop, registry, dialogs, {1024, 768});
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].text, QStringLiteral("2 desktop icon positions saved!"));
  shell::RestoreDesktop1Click(desktop, registry, dialogs, {1280, 800});
  // The messages pile up across the calls, so the restore's message is the second. The size is
  // asserted first because indexing past the end would be undefined.
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[1].text,
            QStringLiteral("Unable to find previously stored desktop icon positions for this resolution!"));
  EXPECT_EQ(dialogs.Messages()[1].caption, QStringLiteral("Restore Desktop"));
  // This desktop shares no list of its icons: none saved.
  platform::NoDesktopIcons none;
  shell::SaveDesktop1Click(none, registry, dialogs, {1024, 768});
  EXPECT_EQ(dialogs.Messages().back().text, QStringLiteral("0 desktop icon positions saved!"));
}

}  // namespace
