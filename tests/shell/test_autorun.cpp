// The autorun manager: quotes of Run values, the reading of autostart files (also damaged
// ones), the list from the registry store and temporary autostart folders, Remove by the
// ticks of the moment (trash for the user's files, an override for the system's), and Add.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QTextDocument>
#include <QTreeWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "shell/AutoRun.h"
#include "shell/AutoRunForm.h"

namespace {

using testsupport::ProgramFolderTest;

TEST(AutoRunQuotes, FirstAndLastCharacterGoWhenTheValueIsQuoted) {
  const std::pair<const char*, const char*> cases[] = {
      {"\"/opt/my tool/run\"", "/opt/my tool/run"},
      {"\"/opt/tool\" --quiet", "/opt/tool\" --quie"},  // as Windows listed it
      {"/usr/bin/tool\"", "usr/bin/tool"},  // its only quote is its last character
      {"/usr/bin/tool --name \"x\"", "/usr/bin/tool --name \"x\""},
      {"/usr/bin/tool", "/usr/bin/tool"},
      {"\"", ""},
      {"", ""},
  };
  for (const auto& [data, shown] : cases)
    EXPECT_EQ(shell::WithoutRunQuotes(QString::fromLatin1(data)), QString::fromLatin1(shown)) << data;
}

TEST(AutostartFacts, ReadsNameProgramAndHidden) {
  const shell::TAutostartFacts plain = shell::ReadAutostartFacts(
      "# comment\n[Desktop Entry]\nType=Application\nName=Clipboard\nName[de]=Ablage\n"
      "Exec=\"/opt/clip board/clip\" --tray %U\n[Desktop Action New]\nName=Other\nExec=other\n");
  EXPECT_EQ(plain.Name, QStringLiteral("Clipboard"));
  EXPECT_EQ(plain.Target, QStringLiteral("/opt/clip board/clip"));
  EXPECT_FALSE(plain.Hidden);

  const shell::TAutostartFacts hidden =
      shell::ReadAutostartFacts("[Desktop Entry]\r\nName=Off\\sline\r\nExec=tool\r\nHidden=true\r\n");
  EXPECT_EQ(hidden.Name, QStringLiteral("Off line"));
  EXPECT_EQ(hidden.Target, QStringLiteral("tool"));
  EXPECT_TRUE(hidden.Hidden);
}

TEST(AutostartFacts, DamagedFilesGiveTheUnknownTarget) {
  const QString unknown = QString::fromUtf16(shell::kUnknownTarget);
  // Garbage, an Exec line of 1 MB, an unclosed quote, keys outside the entry's group.
  const QByteArray cases[] = {
      QByteArray(5000, '\xfe'),
      "[Desktop Entry]\nName=Big\nExec=" + QByteArray(1 << 20, 'x') + "\n",
      "[Desktop Entry]\nExec=\"/opt/never closed\n",
      "Name=Loose\nExec=loose\n",
      QByteArray(),
  };
  for (const QByteArray& bytes : cases) EXPECT_EQ(shell::ReadAutostartFacts(bytes).Target, unknown);
  // Control characters never reach a text.
  const shell::TAutostartFacts odd = shell::ReadAutostartFacts("[Desktop Entry]\nName=a\\nb\x07" "c\nExec=x\\ty\n");
  EXPECT_EQ(odd.Name, QStringLiteral("a bc"));
  EXPECT_EQ(odd.Target, QStringLiteral("x"));  // a tab separates the program from its argument
}

TEST(AutoRunList, HeightFollowsTheRows) {
  EXPECT_EQ(shell::AutoRunListHeight(3), 74);
  EXPECT_EQ(shell::AutoRunListHeight(15), 278);
  EXPECT_EQ(shell::AutoRunListHeight(20), 278);
}

class AutoRunTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_TRUE(user_.isValid() && system_.isValid());
    userFolder = user_.path() + QStringLiteral("/autostart");
    systemFolder = system_.path() + QStringLiteral("/autostart");
    Write(userFolder + QStringLiteral("/notes.desktop"), "[Desktop Entry]\nType=Application\nName=Notes\nExec=/bin/sh -c notes\n");
    Write(userFolder + QStringLiteral("/clock.desktop"), "[Desktop Entry]\nType=Application\nName=Clock\nExec=/bin/true\n");
    Write(userFolder + QStringLiteral("/broken.desktop"), QByteArray(3000, '\x01'));
    Write(systemFolder + QStringLiteral("/agent.desktop"), "[Desktop Entry]\nName=Agent\nExec=/usr/lib/agent\n");
    Write(systemFolder + QStringLiteral("/off.desktop"), "[Desktop Entry]\nName=Off\nExec=off\nHidden=true\n");
    // The user's file of a name covers the system's.
    Write(systemFolder + QStringLiteral("/clock.desktop"), "[Desktop Entry]\nName=System Clock\nExec=sysclock\n");
    Write(userFolder + QStringLiteral("/readme.txt"), "not an entry");
    const auto user = platform::RegistryRoot::CurrentUser;
    ASSERT_EQ(fakes.registry.WriteString(user, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
                                         QStringLiteral("Orlenda 2001"), QStringLiteral("\"/opt/orlenda/orlenda\"")),
              0);
    ASSERT_EQ(fakes.registry.WriteString(platform::RegistryRoot::LocalMachine,
                                         QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce"),
                                         QStringLiteral("Setup"), QStringLiteral("/opt/setup")),
              0);
    ASSERT_EQ(fakes.registry.WriteString(user, QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows"),
                                         QStringLiteral("Load"), QStringLiteral("loader")),
              0);
  }
  static void Write(const QString& path, const QByteArray& bytes) { WriteFile(path, bytes); }
  QStringList Captions(const QTreeWidget* list) const {
    QStringList captions;
    for (int i = 0; i < list->topLevelItemCount(); ++i) captions << list->topLevelItem(i)->text(0);
    return captions;
  }
  QTreeWidgetItem* Row(const QTreeWidget* list, const char* caption) const {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(0) == QLatin1String(caption)) return list->topLevelItem(i);
    return nullptr;
  }
  std::unique_ptr<TNewAutoRunForm> Window() {
    return std::make_unique<TNewAutoRunForm>(fakes.Services(), userFolder, QStringList{systemFolder});
  }

  QTemporaryDir user_, system_;
  QString userFolder, systemFolder;
  testsupport::FakePlatform fakes;
};

TEST_F(AutoRunTest, ListsTheStoreTheSystemAndTheUserInOrder) {
  const auto window = Window();
  EXPECT_EQ(Captions(window->ListView1),
            (QStringList{"Setup", "Orlenda 2001", "Agent", "broken", "Clock", "Notes", "loader"}));
  const QTreeWidgetItem* orlenda = Row(window->ListView1, "Orlenda 2001");
  EXPECT_EQ(orlenda->text(1), QStringLiteral("/opt/orlenda/orlenda"));
  EXPECT_EQ(orlenda->text(2), QStringLiteral("HKEY_CURRENT_USER"));
  EXPECT_EQ(Row(window->ListView1, "broken")->text(1), QStringLiteral("????"));
  EXPECT_EQ(Row(window->ListView1, "Clock")->text(1), QStringLiteral("/bin/true"));
  EXPECT_EQ(Row(window->ListView1, "Agent")->text(2), systemFolder);
  // Every entry is ticked; the "Load" value is shown without a tick.
  for (const char* caption : {"Setup", "Orlenda 2001", "Agent", "broken", "Clock", "Notes"})
    EXPECT_EQ(Row(window->ListView1, caption)->checkState(0), Qt::Checked) << caption;
  EXPECT_FALSE(Row(window->ListView1, "loader")->flags() & Qt::ItemIsUserCheckable);
  EXPECT_EQ(window->ListView1->height(), 17 * 7 + 23);

  // Choosing a row tells where it lives; a double click its command.
  window->ListView1->setCurrentItem(Row(window->ListView1, "Notes"));
  EXPECT_EQ(window->Label1->text(), userFolder + QStringLiteral("/notes.desktop"));
  window->ListView1DblClick();
  EXPECT_EQ(fakes.dialogs.Messages().back().text, QStringLiteral("/bin/sh"));
}

// Names and commands come from other programs' files: a tooltip shows them as typed, so
// markup in them never loads a picture (a file, or a device without end).
TEST_F(AutoRunTest, TooltipsShowTheEntriesAsPlainText) {
  const QString name = QStringLiteral("<img src=\"/dev/zero\"><b>Bold</b> & more");
  Write(userFolder + QStringLiteral("/markup.desktop"),
        "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=/usr/bin/<i>tool</i>\n");
  const auto window = Window();
  const QTreeWidgetItem* row = Row(window->ListView1, name.toUtf8().constData());
  ASSERT_NE(row, nullptr);
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    // What the tooltip window shows: rich text when the text looks like it, else plain.
    const QString tip = row->toolTip(column);
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
      shown.setHtml(tip);
    else
      shown.setPlainText(tip);
    EXPECT_EQ(shown.toPlainText(), row->text(column));
    EXPECT_FALSE(shown.toHtml().contains(QStringLiteral("<img"))) << shown.toHtml().toStdString();
  }
  EXPECT_EQ(row->text(1), QStringLiteral("/usr/bin/<i>tool</i>"));
}

TEST_F(AutoRunTest, RemoveTakesTheTicksOfTheMoment) {
  const auto window = Window();
  QTreeWidget* list = window->ListView1;
  Row(list, "Orlenda 2001")->setCheckState(0, Qt::Unchecked);
  Row(list, "Notes")->setCheckState(0, Qt::Unchecked);
  Row(list, "Agent")->setCheckState(0, Qt::Unchecked);
  // Unticked and ticked again (by the keyboard or the mouse): it stays.
  Row(list, "Clock")->setCheckState(0, Qt::Unchecked);
  Row(list, "Clock")->setCheckState(0, Qt::Checked);

  // No: nothing happens.
  fakes.dialogs.QueueAnswer(platform::mrNo);
  window->Button6Click();
  EXPECT_TRUE(fakes.shell.trashed.isEmpty());

  fakes.dialogs.QueueAnswer(platform::mrYes);
  window->Button6Click();
  const auto user = platform::RegistryRoot::CurrentUser;
  EXPECT_FALSE(fakes.registry
                   .ValueNames(user, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"))
                   .contains(QStringLiteral("Orlenda 2001")));
  EXPECT_EQ(fakes.dialogs.MessageTexts(),
            (QStringList{"Are you sure you want to go ahead?", "Are you sure you want to go ahead?",
                         "Orlenda 2001 will no longer autorun from the HKEY_CURRENT_USER registry."}));
  // The user's file goes to the trash; the re-ticked one stays.
  EXPECT_EQ(fakes.shell.trashed, QStringList{userFolder + QStringLiteral("/notes.desktop")});
  // The system's file is not touched: this user's override switches it off.
  EXPECT_TRUE(QFile::exists(systemFolder + QStringLiteral("/agent.desktop")));
  const shell::TAutostartFacts agent = shell::ReadAutostartFile(userFolder + QStringLiteral("/agent.desktop"));
  EXPECT_TRUE(agent.Hidden);
  EXPECT_EQ(agent.Name, QStringLiteral("Agent"));
  EXPECT_TRUE(Row(list, "Notes")->isDisabled());
  EXPECT_FALSE(Row(list, "Clock")->isDisabled());

  // A second Remove does not remove them again.
  fakes.dialogs.QueueAnswer(platform::mrYes);
  window->Button6Click();
  EXPECT_EQ(fakes.shell.trashed.size(), 1);
  EXPECT_EQ(fakes.dialogs.Messages().size(), 4u);

  // A fresh list no longer shows the system entry that was switched off.
  EXPECT_FALSE(Captions(Window()->ListView1).contains(QStringLiteral("Agent")));
}

TEST_F(AutoRunTest, AFileThatCannotGoToTheTrashIsTold) {
  fakes.shell.answer = false;
  const auto window = Window();
  Row(window->ListView1, "Notes")->setCheckState(0, Qt::Unchecked);
  fakes.dialogs.QueueAnswer(platform::mrYes);
  window->Button6Click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(fakes.dialogs.Messages()[1].text.startsWith(QStringLiteral("These entries could not be removed:\rNotes")));
  EXPECT_FALSE(Row(window->ListView1, "Notes")->isDisabled());
}

TEST_F(AutoRunTest, AddWritesAnEntryWithTheTitleAndTellsFailures) {
  const QString program = user_.path() + QStringLiteral("/tool");
  Write(program, "#!/bin/sh\n");
  ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const auto window = Window();
  fakes.dialogs.QueueFileName(program);
  fakes.dialogs.QueueInput(QStringLiteral("My Tool"));
  window->Button5->click();
  ASSERT_EQ(fakes.shell.shortcuts.size(), 1u);
  EXPECT_EQ(fakes.shell.shortcuts[0].entryPath, userFolder + QStringLiteral("/My Tool.desktop"));
  EXPECT_EQ(fakes.shell.shortcuts[0].entry.name, QStringLiteral("My Tool"));
  EXPECT_EQ(fakes.shell.shortcuts[0].entry.target, program);
  EXPECT_EQ(fakes.shell.shortcuts[0].entry.workingFolder, user_.path());
  ASSERT_EQ(fakes.dialogs.InputRequests().size(), 1u);
  EXPECT_EQ(fakes.dialogs.InputRequests()[0].caption, QStringLiteral("Autorun Program Title Confirmation"));
  EXPECT_EQ(fakes.dialogs.MessageTexts().back(), QStringLiteral("Program successfully added to your Startup folder:\r\rMy Tool"));

  // A taken name gets a number; a failed write is told and never called added.
  fakes.shell.answer = false;
  Write(userFolder + QStringLiteral("/My Tool.desktop"), "[Desktop Entry]\n");
  fakes.dialogs.QueueFileName(program);
  fakes.dialogs.QueueInput(QStringLiteral("My Tool"));
  window->Button5Click();
  EXPECT_EQ(fakes.shell.shortcuts.back().entryPath, userFolder + QStringLiteral("/My Tool (2).desktop"));
  EXPECT_TRUE(fakes.dialogs.MessageTexts().back().startsWith(QStringLiteral("The program was not added")));

  // Not a program, no title, or cancelled: nothing is written.
  fakes.shell.answer = true;
  const size_t made = fakes.shell.shortcuts.size();
  fakes.dialogs.QueueFileName(userFolder + QStringLiteral("/readme.txt"));
  fakes.dialogs.QueueInput(QStringLiteral("Readme"));
  window->Button5Click();
  fakes.dialogs.QueueFileName(program);
  fakes.dialogs.QueueInput(QStringLiteral("  "));
  window->Button5Click();
  fakes.dialogs.QueueFileName(program);
  fakes.dialogs.QueueInput(std::nullopt);
  window->Button5Click();
  window->Button5Click();  // the file chooser cancelled
  EXPECT_EQ(fakes.shell.shortcuts.size(), made);
  EXPECT_FALSE(fakes.dialogs.MessageTexts().filter(QStringLiteral("successfully")).size() > 1);
}

// Writes the window to $ORLENDA_PNG_DIR/autorun.png to be looked at.
TEST_F(AutoRunTest, DISABLED_RenderWindow) {
  for (int i = 0; i < 4; ++i)
    Write(userFolder + QStringLiteral("/extra%1.desktop").arg(i),
          QStringLiteral("[Desktop Entry]\nName=Extra program number %1 with a long name\nExec=/usr/local/bin/extra-%1 "
                         "--with --many --arguments\n")
              .arg(i)
              .toUtf8());
  const auto window = Window();
  window->ListView1->setCurrentItem(Row(window->ListView1, "Notes"));
  Row(window->ListView1, "Clock")->setCheckState(0, Qt::Unchecked);
  window->show();
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QStringLiteral("/tmp"));
  QDir().mkpath(folder);
  ASSERT_TRUE(window->grab().save(folder + QStringLiteral("/autorun.png")));
}

}  // namespace
