// The tools menu: commands by version, the desktop programs that stand for them, the items
// start-up shows, power and the screen saver through the fake system, the disc tray, the
// processor's texts and the CD autorun policy.
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "shell/CpuInfo.h"
#include "shell/SystemTools.h"

namespace {

using shelltest::FormTest;
using testsupport::ShownMessage;

// ---- Commands by version ----

struct CommandCase {
  const char* item;
  int v;
  bool shift;
  // Control panel entries are written without their rundll32 prefix, which the test adds. An empty
  // text means the item has no command at that version code.
  const char* command;
};

// Pins the command at the codes where it changes: Paintbrush1 switches between 5 and 6, Solitaire1
// between 10 and 11. Code -2 gives CMD.EXE like 6, although 0 and 3 give DOSPRMPT.PIF, so a plain
// "6 or more" comparison would break the prompt item.
TEST(ToolCommands, FollowTheVersionCode) {
  const char* kPanel = "rundll32.exe shell32.dll,Control_RunDLL ";
  const CommandCase cases[] = {
      {"Paintbrush1", 6, false, "MSPAINT.EXE"},
      {"Paintbrush1", 5, false, "PBRUSH.EXE"},
      {"MSDOSPrompt1", 6, false, "CMD.EXE"},
      {"MSDOSPrompt1", -2, false, "CMD.EXE"},
      {"MSDOSPrompt1", 3, false, "DOSPRMPT.PIF"},
      {"MSDOSPrompt1", 0, false, "DOSPRMPT.PIF"},
      {"MediaPlayer1", 6, false, "C:\\PROGRAM FILES\\WINDOWS MEDIA PLAYER\\WMPLAYER.EXE"},
      {"MediaPlayer1", 3, false, "CDPLAYER.EXE"},
      {"VolumeControl1", 6, false, "SNDVOL32.EXE"},
      {"Test2", 7, false, ""},
      {"VolumeControl1", 10, false, ""},
      {"VolumeControl1", 11, false, "SNDVOL.EXE"},
      {"Solitaire1", 11, false, "C:\\Program Files\\Microsoft Games\\Solitaire\\Solitaire.exe"},
      {"Solitaire1", 10, false, "SOL.EXE"},
      {"FreeCell1", 11, false, "C:\\Program Files\\Microsoft Games\\FreeCell\\FreeCell.exe"},
      {"DateTimeSettings1", 4, false, "sysdm.cpl @1"},
      {"DateTimeSettings1", 3, false, "sysdm.cpl"},
      {"DateTimeSettings1", 5, true, "sysdm.cpl,,1"},
      {"DateTimeSettings1", 6, true, ""},  // Windows made console shortcuts instead
      {"SetDateTime1", 11, false, "TimeDate.cpl"},
      {"Magnifier1", 11, false, ""},
  };
  for (const CommandCase& c : cases) {
    QString expected = QString::fromLatin1(c.command);
    // A .cpl name can end the command or be followed by a space or a comma, as in "sysdm.cpl",
    // "sysdm.cpl @1" and "sysdm.cpl,,1". In these three forms the expected text becomes the
    // rundll32 call followed by the entry; program names stay as they are.
    if (expected.endsWith(QLatin1String(".cpl")) || expected.contains(QLatin1String(".cpl ")) ||
        expected.contains(QLatin1String(".cpl,")))
      expected.prepend(QString::fromLatin1(kPanel));
    EXPECT_EQ(shell::ToolCommandOf(QString::fromLatin1(c.item), c.v, QStringLiteral("C:"), c.shift), expected)
        << c.item << " at " << c.v;
  }
}

// Walks the whole item table at code 11, so a new entry needs both a command and at least one
// desktop program. Magnifier1 has an empty command at that code and therefore cannot be in the
// table.
TEST(ToolCommands, EveryProgramItemButThePhoneDialerHasDesktopPrograms) {
  for (const shell::ToolMenuItem& item : shell::ToolMenuItems()) {
    const QString command = shell::ToolCommandOf(QString::fromLatin1(item.name), 11, QStringLiteral("C:"), false);
    ASSERT_FALSE(command.isEmpty()) << item.name;
    const std::vector<shell::DesktopProgram> programs = shell::DesktopProgramsFor(command);
    if (QByteArrayView(item.name) == "PhoneDialer1")
      EXPECT_TRUE(programs.empty());
    else
      EXPECT_FALSE(programs.empty()) << item.name;
    // Fixed names only: never a path or a shell.
    for (const shell::DesktopProgram& p : programs) {
      EXPECT_FALSE(p.name.contains(u'/')) << p.name.toStdString();
      EXPECT_NE(p.name, QStringLiteral("sh"));
    }
  }
}

TEST(ToolCommands, FirstInstalledProgramWins) {
  testsupport::FakeLauncher launcher;
  const std::vector<shell::DesktopProgram> editors =
      shell::DesktopProgramsFor(shell::ToolCommandOf(QStringLiteral("Notepad1"), 11, QString(), false));
  shell::FoundProgram found;
  // With nothing on the fake path the search reports failure, which callers must check before
  // using the result.
  EXPECT_FALSE(shell::FindDesktopProgram(launcher, editors, found));
  // The later choice is added first, so the result can only come from the order of the candidate
  // list, not from the order in which programs were registered.
  launcher.onPath[QStringLiteral("mousepad")] = QStringLiteral("/usr/bin/mousepad");
  launcher.onPath[QStringLiteral("kate")] = QStringLiteral("/usr/bin/kate");
  ASSERT_TRUE(shell::FindDesktopProgram(launcher, editors, found));
  EXPECT_EQ(found.path, QStringLiteral("/usr/bin/kate"));  // kate comes before mousepad
}

// ---- The menu ----

class ToolsMenuTest : public FormTest {
 protected:
  QAction* Item(const char* name) { return form->MainMenuItem(QString::fromLatin1(name)); }
  // Answers the next box and records whether the system was asked before it.
  void AnswerNext(int answer) { fakes.dialogs.QueueAnswer(answer); }
};

TEST_F(ToolsMenuTest, ProgramItemStartsTheInstalledProgramWithItsArguments) {
  fakes.launcher.onPath[QStringLiteral("systemsettings")] = QStringLiteral("/usr/bin/systemsettings");
  fakes.launcher.onPath[QStringLiteral("xterm")] = QStringLiteral("/usr/bin/xterm");
  // The signal is sent by hand because no menu is opened on screen. Without it the items would not
  // yet reflect the two programs just put on the fake path.
  emit form->MainMenu1->aboutToShow();  // the items are matched with the programs as the menu opens
  EXPECT_TRUE(Item("Display1")->isEnabled());
  EXPECT_TRUE(Item("MSDOSPrompt1")->isEnabled());
  EXPECT_FALSE(Item("Calculator1")->isEnabled());
  EXPECT_FALSE(Item("PhoneDialer1")->isEnabled());

  // Triggering a disabled action does nothing in Qt, so these two starts also depend on the
  // matching done above.
  Item("Display1")->trigger();
  Item("MSDOSPrompt1")->trigger();
  ASSERT_EQ(fakes.launcher.programs.size(), 2u);
  EXPECT_EQ(fakes.launcher.programs[0].program, QStringLiteral("/usr/bin/systemsettings"));
  EXPECT_EQ(fakes.launcher.programs[0].arguments, QStringList{QStringLiteral("kcm_kscreen")});
  EXPECT_EQ(fakes.launcher.programs[1].program, QStringLiteral("/usr/bin/xterm"));
  EXPECT_TRUE(fakes.launcher.programs[1].arguments.isEmpty());
  EXPECT_TRUE(fakes.dialogs.Messages().empty());

  // A program that went away meanwhile is told, not started.
  fakes.launcher.onPath.clear();
  // The handler is called directly with the items still enabled from the last match. It has to
  // look for the program again at the click, since the path may have changed after the menu was
  // opened.
  form->ToolItemClick(QStringLiteral("Display1"));
  EXPECT_EQ(fakes.launcher.programs.size(), 2u);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith(QStringLiteral("None of these programs is installed:")));
}

// The monitor is the only program on the fake path, so the single recorded start must be the one
// that Shift adds. Whether a box is shown for the missing settings program is not checked here.
TEST_F(ToolsMenuTest, ShiftOnSystemPropertiesStartsTheSystemMonitorToo) {
  fakes.launcher.onPath[QStringLiteral("gnome-system-monitor")] = QStringLiteral("/usr/bin/gnome-system-monitor");
  fakes.system.shift = true;
  form->DateTimeSettings1Click();
  ASSERT_EQ(fakes.launcher.programs.size(), 1u);
  EXPECT_EQ(fakes.launcher.programs[0].program, QStringLiteral("/usr/bin/gnome-system-monitor"));
}

TEST_F(ToolsMenuTest, TheToolsAreReachedFromTheTrayMenu) {
  bool found = false;
  // A submenu hangs in its parent as an action whose menu() is that submenu, so the test looks for
  // the action and not for the menu itself.
  for (QAction* item : form->PopupMenu1->actions()) found = found || item->menu() == form->MainMenu1;
  EXPECT_TRUE(found);
  // Above the exit.
  const QList<QAction*> items = form->PopupMenu1->actions();
  // The starting value of -1 would pass the comparison below by itself; the check that the menu
  // was found covers that case. If About1 were absent, indexOf would give -1 and the comparison
  // would fail.
  qsizetype tools = -1;
  for (qsizetype i = 0; i < items.size(); ++i)
    if (items[i]->menu() == form->MainMenu1) tools = i;
  EXPECT_LT(tools, items.indexOf(form->About1));
}

TEST_F(ToolsMenuTest, PowerAsksFirstAndGoesToTheSystem) {
  struct PowerCase {
    // A pointer to a member function of ShellPart, so that one loop can run the four handlers on
    // the form.
    void (ShellPart::*handler)();
    platform::PowerAction action;
    const char* question;
  };
  const PowerCase cases[] = {
      {&ShellPart::TurnOffComputer1Click, platform::PowerAction::Shutdown,
       "Are you sure you want to turn off your computer?"},
      {&ShellPart::GoToStandbyMode1Click, platform::PowerAction::Suspend,
       "Are you sure you want to put your computer on stand-by?"},
      {&ShellPart::RestartWindows3Click, platform::PowerAction::Restart,
       "Are you sure you want to restart your computer?"},
      {&ShellPart::HibernateComputer1Click, platform::PowerAction::Hibernate,
       "Are you sure you want to hibernate your computer?"},
  };
  // The restart prompt option off still asks: nothing is turned off unasked.
  form->Settings.Lx2003.RestartPrompt = false;
  for (const PowerCase& c : cases) {
    fakes.system.powerActions.clear();
    fakes.dialogs.Clear();
    std::vector<size_t> askedBefore;
    // Notes how many power actions the system had received at the moment each box appeared. This
    // is what proves the order; the final counts alone could not tell an action before the
    // question from one after it.
    fakes.dialogs.onMessage = [&](const ShownMessage&) { askedBefore.push_back(fakes.system.powerActions.size()); };
    // No: nothing happens.
    AnswerNext(platform::mrNo);
    ((*form).*c.handler)();
    EXPECT_TRUE(fakes.system.powerActions.empty()) << c.question;
    // Yes: the system is asked after the question.
    AnswerNext(platform::mrYes);
    ((*form).*c.handler)();
    ASSERT_EQ(fakes.system.powerActions.size(), 1u) << c.question;
    EXPECT_EQ(fakes.system.powerActions[0], c.action);
    // One question for No and one for Yes. A power action that succeeds adds no box of its own.
    ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
    EXPECT_EQ(fakes.dialogs.Messages()[1].text, QString::fromLatin1(c.question));
    EXPECT_EQ(fakes.dialogs.Messages()[1].type, platform::MsgType::Confirmation);
    // Both questions came while no action had been recorded. Had the handler acted before asking,
    // an entry would be 1.
    EXPECT_EQ(askedBefore, (std::vector<size_t>{0, 0}));
  }
  // The callback holds a reference to a vector that lives only inside the loop body, so it must be
  // removed before another box can call it.
  fakes.dialogs.onMessage = nullptr;
}

// The fake system refuses its requests here. The power item shows two boxes, its question and then
// the failure, while the screen saver item adds just one because it asks nothing.
TEST_F(ToolsMenuTest, AMissingPowerServiceIsTold) {
  fakes.system.answer = false;
  fakes.dialogs.QueueAnswer(platform::mrYes);
  form->TurnOffComputer1Click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(fakes.dialogs.Messages()[1].text.contains(QStringLiteral("org.freedesktop.login1")));
  // The screen saver service alike.
  form->ActivateScreenSaverClick();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 3u);
  EXPECT_TRUE(fakes.dialogs.Messages()[2].text.contains(QStringLiteral("org.freedesktop.ScreenSaver")));
}

TEST_F(ToolsMenuTest, PreventScreenSaverKeepsItOffUntilTheScreenSaverIsStarted) {
  // Triggering flips the tick first and then runs the handler. Both menu items and the start-up
  // flag have to follow, since they show the same choice in different places.
  form->PreventScreenSaver1->trigger();  // ticks it
  EXPECT_TRUE(form->PreventScreenSaver1->isChecked());
  EXPECT_TRUE(form->PreventScreenSaver2->isChecked());
  EXPECT_FALSE(form->Startup.ScreenSaverAllowed);
  // The list keeps each request sent to the system in order, so false here means one request to
  // hold the screen saver off.
  EXPECT_EQ(fakes.system.screenSaverActive, (std::vector<bool>{false}));

  // Starting the screen saver by hand cancels the prevention first: the ticks go, the flag is
  // restored and a true request follows the earlier false. The start itself is counted separately.
  form->ActivateScreenSaverClick();
  EXPECT_FALSE(form->PreventScreenSaver1->isChecked());
  EXPECT_FALSE(form->PreventScreenSaver2->isChecked());
  EXPECT_TRUE(form->Startup.ScreenSaverAllowed);
  EXPECT_EQ(fakes.system.screenSaverActive, (std::vector<bool>{false, true}));
  EXPECT_EQ(fakes.system.screenSaverStarts, 1);
  EXPECT_TRUE(fakes.dialogs.Messages().empty());

  // Without the service the tick stays off and the user is told.
  fakes.system.answer = false;
  // Qt has already set the tick when the handler learns that the service refused, so the handler
  // must take it back. Otherwise the menu would claim a prevention that is not in force.
  form->PreventScreenSaver1->trigger();
  EXPECT_FALSE(form->PreventScreenSaver1->isChecked());
  EXPECT_TRUE(form->Startup.ScreenSaverAllowed);
  EXPECT_EQ(fakes.dialogs.Messages().size(), 1u);
}

// Runs from no drive to one drive to a refusing system, with the choice among several drives
// checked on the plain function. The keys are set through the fake system, not through real key
// events.
TEST_F(ToolsMenuTest, EjectChoosesTheDriveByModifierKeys) {
  form->EjectCDClick();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text, QStringLiteral("No CD drive was found."));
  EXPECT_TRUE(fakes.system.discEjects.isEmpty());

  // With one drive, Shift and Ctrl open it too.
  fakes.system.discDrives = {QStringLiteral("/dev/sr0")};
  form->EjectCDClick();
  fakes.system.shift = true;
  form->EjectCDClick();
  fakes.system.shift = false;
  fakes.system.ctrl = true;
  form->EjectCDClick();
  // Three clicks, plain, with Shift and with Ctrl, opened the same drive, because a missing second
  // or third drive falls back to one that exists.
  EXPECT_EQ(fakes.system.discEjects, QStringList(3, QStringLiteral("/dev/sr0")));

  // The arguments after the list are Shift and Ctrl. Shift takes the second drive and Ctrl the
  // third; with just two drives Ctrl settles for the second.
  EXPECT_EQ(shell::ChosenDiscDrive({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, true, false),
            QStringLiteral("b"));
  EXPECT_EQ(shell::ChosenDiscDrive({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, false, true),
            QStringLiteral("c"));
  EXPECT_EQ(shell::ChosenDiscDrive({QStringLiteral("a"), QStringLiteral("b")}, false, true), QStringLiteral("b"));

  // From here the drive is still found but opening it fails, so the message names the device
  // instead of saying that there is no drive.
  fakes.system.answer = false;
  fakes.system.ctrl = false;
  form->EjectCDClick();
  EXPECT_EQ(fakes.dialogs.Messages().back().text, QStringLiteral("The CD drive /dev/sr0 could not be opened."));
}

// Asking for a mode is refused with false, while reading the resolution still works. The sizes are
// only required to be positive, because they depend on the screen the test runs on.
TEST_F(ToolsMenuTest, DisplayModeIsNeverChanged) {
  EXPECT_FALSE(ShellPart::SetDisplayMode(1024, 768, 32));
  int width = 0, height = 0, bits = 0;
  (void)form->GetResolution(width, height, bits);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
}

// The items a started program shows in its tools menu, with the fixed version code.
class StartedToolsMenuTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    // The base class prepares the program folder first, since the factory files are copied into
    // it. The clock and the Windows folder are set before the form is built from the services, so
    // that it finds them in place.
    ProgramFolderTest::SetUp();
    CopyFactoryFolder();
    ASSERT_TRUE(windows_.isValid());
    fakes.clock.Set(QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
    fakes.shell.folders[platform::SpecialFolder::Windows] = windows_.path();
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
  }
  void TearDown() override {
    // The form goes before the base class clears up the program folder it was using.
    form.reset();
    ProgramFolderTest::TearDown();
  }
  QTemporaryDir windows_;
  testsupport::FakePlatform fakes;
  // Declared last, so that it would also be destroyed before the fakes whose services it was
  // given.
  std::unique_ptr<TForm1> form;
};

// (The tick shows and hides a few items by the screen's height: the phone dialer goes on a
// screen more than 600 pixels high, as here.)
TEST_F(StartedToolsMenuTest, ShowsTheItemsOfTheFixedVersionCode) {
  // Under test an exit of the program arrives as an exception. Catching it turns an early end of
  // start-up into a readable failure with its exit code.
  try {
    form->FormCreate();
  } catch (const testsupport::ProcessExitCalled& e) {
    FAIL() << "start-up ended with " << e.code;
  }
  QStringList shown, hidden;
  for (QAction* item : form->MainMenu1->actions()) {
    // Separators and unnamed entries cannot be identified in the lists below, so they are left out
    // of both.
    if (item->isSeparator() || item->objectName().isEmpty()) continue;
    (item->isVisible() ? shown : hidden) << item->objectName();
  }
  // The whole list is compared in menu order, so an item added, moved or newly hidden has to be
  // changed here too. VolumeControl1 and Test2 are present because the fixed code hides neither of
  // them.
  EXPECT_EQ(shown, (QStringList{
                       "Calculator1", "Notepad1", "Wordpad1", "Paintbrush1", "Explorer1", "MSDOSPrompt1",
                       "MediaPlayer1", "Solitaire1", "FreeCell1", "RunProgram1", "ControlPanel1",
                       "SetDateTime1", "Display1", "InternetProperties1", "AddorRemovePrograms1",
                       "DateTimeSettings1", "DiskCleanup1", "VolumeControl1", "Test2", "HideDesktopIconsInMenu",
                       "RestartWindows3", "TurnOffComputer3", "PreventScreenSaver1", "Magnifier1",
                       "ActivateScreenSaver", "GoToStandbyMode1", "HibernateComputer1", "EjectCD",
                       "AutoRunManager1"}));
  // These names must be among the hidden items, but others may be hidden as well; unlike the list
  // above, this is not an exact match.
  for (const char* name : {"Scandisk1", "ScanDisk2", "MSConfig321", "MicrosoftConfig321", "SystemRestore1", "Backup1",
                           "SaveDesktop1", "RestoreDesktop1", "AutorunMenu", "DeactivateAutorunCD1",
                           "PhoneDialer1"})
    EXPECT_TRUE(hidden.contains(QString::fromLatin1(name))) << name;
  // Hiding the desktop's icons cannot be done here: the item is greyed.
  EXPECT_FALSE(form->MainMenuItem(QStringLiteral("HideDesktopIconsInMenu"))->isEnabled());
}

// ---- Uptime, the processor and the autorun policy ----

TEST(SystemFacts, UptimeDaysDropsTheSeconds) {
  // 25 hours, 2 minutes and 59 seconds count as 1 day, 1 hour and 2 minutes, about 1.043 days. The
  // seconds are cut off, not rounded up to a third minute.
  EXPECT_DOUBLE_EQ(shell::UptimeDays((25 * 60 + 2) * 60000 + 59000), 1 + (1 + 2 / 60.0) / 24);
  EXPECT_DOUBLE_EQ(shell::UptimeDays(59000), 0);
  // A negative count gives zero rather than a negative uptime.
  EXPECT_DOUBLE_EQ(shell::UptimeDays(-5), 0);
  // Past the 49.7 days where a 32-bit millisecond count wraps.
  EXPECT_DOUBLE_EQ(shell::UptimeDays(qint64(60) * 86400000), 60);
}

TEST(SystemFacts, ProcessorTextsFromCpuInfo) {
  const shell::CpuTexts x86 = shell::ParseCpuInfo(
      "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
      "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\nstepping\t: 10\n\n"
      "processor\t: 1\nmodel name\t: Another\n");
  // The second processor has a different model name, so this shows that the first one found is
  // kept.
  EXPECT_EQ(x86.name, QStringLiteral("Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz"));
  // The identifier is put together from four separate lines, with the vendor moved to the end
  // although it comes first in the input.
  EXPECT_EQ(x86.identifier, QStringLiteral("x86 Family 6 Model 158 Stepping 10, GenuineIntel"));

  // Without a "model name" line the name falls back to "Hardware", which stands in a later block
  // than the first processor. The identifier falls back to the implementer line, with its label in
  // lower case.
  const shell::CpuTexts arm =
      shell::ParseCpuInfo("processor\t: 0\nCPU implementer\t: 0x41\n\nprocessor\t: 1\n\nHardware\t: BCM2835\n");
  EXPECT_EQ(arm.name, QStringLiteral("BCM2835"));
  EXPECT_EQ(arm.identifier, QStringLiteral("cpu implementer 0x41"));

  // Garbage and control characters: empty or cleaned texts, never more than 255 characters.
  EXPECT_TRUE(shell::ParseCpuInfo(QByteArray(5000, '\xff')).name.isEmpty());
  // The run of b characters is joined on separately because a hex escape takes in each hex digit
  // that follows, and b is one. The input has more than 1000 characters after the label, and the
  // name is cut to 255.
  const shell::CpuTexts odd = shell::ParseCpuInfo("model name: a\x01" + QByteArray(1000, 'b') + "\n");
  EXPECT_EQ(odd.name.size(), 255);
  EXPECT_FALSE(odd.name.contains(QChar(1)));
}

TEST(SystemFacts, CdAutorunPolicyKeepsTheOtherBits) {
  testsupport::FakeRegistry registry;
  const QString key = QString::fromUtf16(shell::kAutorunPolicyKey);
  const QString name = QString::fromUtf16(shell::kAutorunPolicyValue);
  EXPECT_TRUE(shell::IsCdAutorunEnabled(registry));  // no value: Windows' default
  // The length is given explicitly because the value contains zero bytes, which would otherwise
  // end the text after its first byte. The registry calls return 0 on success.
  ASSERT_EQ(registry.WriteBinary(platform::RegistryRoot::CurrentUser, key, name, QByteArray("\x91\0\0\0", 4)), 0);
  EXPECT_TRUE(shell::IsCdAutorunEnabled(registry));
  ASSERT_TRUE(shell::SetCdAutorun(registry, false));
  QByteArray value;
  ASSERT_EQ(registry.ReadBinary(platform::RegistryRoot::CurrentUser, key, name, value, false), 0);
  // Turning autorun off sets one bit in the first byte: 0x91 with 0x20 added is 0xb1. The bits of
  // 0x91 and the three bytes after it must survive, as they belong to other settings in the same
  // value.
  EXPECT_EQ(value, QByteArray("\xb1\0\0\0", 4));
  EXPECT_FALSE(shell::IsCdAutorunEnabled(registry));
  // Turning it on again must clear that same bit, since the value now exists and the default for a
  // missing value no longer applies.
  ASSERT_TRUE(shell::SetCdAutorun(registry, true));
  EXPECT_TRUE(shell::IsCdAutorunEnabled(registry));
}

}  // namespace
