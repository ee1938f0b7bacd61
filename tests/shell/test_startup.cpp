// Start-up on a copy of the program folder the build makes, with fake platform services.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sys/stat.h>

#include "calendar/CalendarRules.h"
#include "core/AtomicFile.h"
#include "core/ProfileFile.h"
#include "shell/Diary.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "organiser/EventRowsView.h"
#include "organiser/QuoteFile.h"
#include "settings/DamagedSettings.h"
#include "settings/FirstRunSettings.h"
#include "settings/RegistryValues.h"
#include "shell/FirstRun.h"
#include "shell/LatePictures.h"
#include "shell/PageBuilders.h"
#include "shell/StartupFiles.h"
#include "shell/StartupRules.h"
#include "support/MinimalFont.h"
#include "platform/Autostart.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "StartupFixture.h"
#include "support/ProgramFolderFixture.h"
#include "support/LayoutCheck.h"
#include "support/ReadOnlyFolder.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"
#include "worldclock/GlobeView.h"
#include "worldclock/LocationRecords.h"
#include "support/QStringPrinter.h"

namespace {

using testsupport::ProcessExitCalled;

using shelltest::kNoExit;

QString MissingFileMessage(const QString& path) {
  return QStringLiteral("Orlenda file missing! \r\r") + path + QStringLiteral("\r\rPlease re-install Orlenda.");
}

using shelltest::StartupTest;

TEST_F(StartupTest, FactoryFolderStartsToTheShownDateWithOnlyTheInstalledMessage) {
  ASSERT_EQ(Start(), kNoExit) << Messages().join(u" | ").toStdString();
  EXPECT_EQ(Messages(), QStringList{QString::fromUtf16(shell::kInstalledMessage)}) << Messages().join(u" | ").toStdString();
  EXPECT_EQ(form->ProgramFolder, ProgramFolder());
  // Every name is resolved against the program folder: the process keeps its own folder.
  EXPECT_EQ(QDir::currentPath(), savedFolder_);

  // The first date view shows today and made it the chosen date.
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2026, 3, 5));
  EXPECT_EQ(form->DateTimePicker1->minimumDate(), QDate(1753, 1, 1));
  EXPECT_EQ(form->DateTimePicker1->maximumDate(), QDate(2150, 12, 31));
  EXPECT_EQ(form->DateTimePicker1->displayFormat(), "dd MMMM yyyy");
  EXPECT_EQ(form->OnThisDayPicker->displayFormat(), "dd   MMMM   yyyy");
  EXPECT_EQ(std::tuple(form->ChosenYear, form->ChosenMonth, form->ChosenDay), std::tuple(2026, 3, 5));
  // The normal views, under the reform the settings chose.
  EXPECT_FALSE(form->Calendar.JulianMode);
  EXPECT_EQ(form->Calendar.Reform1752, form->Settings.Ve2004.Reform1752);

  // Shown ("Show At Startup: " is on) and in the tray; the tick runs.
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->Startup.WindowHidden);
  ASSERT_TRUE(fakes->tray.icons.count(0));
  EXPECT_TRUE(fakes->tray.icons[0].shown);
  EXPECT_EQ(fakes->tray.icons[0].tip, "Orlenda");
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_FALSE(form->Startup.RefreshNeeded);
  EXPECT_TRUE(form->AstroLibLoaded());
  EXPECT_NE(form->AstroLib().RiseAndSet, nullptr);

  // The first start is counted and stored; every start-up list is filled.
  EXPECT_EQ(form->Settings.Lx600.StartCounter, 1);
  EXPECT_EQ(IniValue(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: ")), 1);
  EXPECT_EQ(form->EventFileName, core::JoinPath(ProgramFolder(), u"Data/Scheme601.TXT"));
  EXPECT_EQ(form->SchemeBox->currentText(), "Great Britain");
  EXPECT_EQ(form->ComboBox4, nullptr);  // the Catalog tab's, with its tab
  form->EnsureCatalogPage();
  EXPECT_EQ(form->ComboBox4->count(), 22);
  EXPECT_EQ(form->ComboBox4->currentIndex(), 4);
  EXPECT_EQ(form->DSTStartWeekCombo->count(), 8);
  EXPECT_EQ(form->DSTStartWeekCombo->itemText(0), "Monday");
  EXPECT_EQ(form->DSTStartWeekCombo->itemText(6), "Sunday");
  EXPECT_EQ(form->DSTEndMonthCombo->count(), 13);
  EXPECT_EQ(form->DSTEndMonthCombo->itemText(12), "N/A");
  EXPECT_EQ(form->MonthSelectorItems[3]->text(), "March");

  // The quotation file stays open; a quotation drawn at random is in the editor, its panel
  // and the calendar's quotation lines.
  ASSERT_TRUE(form->Quotes.QuoteFile.IsOpen());
  const qint64 quoteBytes = QFileInfo(InProgramFolder(QStringLiteral("Data/QUOTES.DAT"))).size();
  EXPECT_EQ(form->Label333->text(), QStringLiteral("%1/%2").arg(form->Quotes.Position + 1).arg(quoteBytes / 768));
  EXPECT_FALSE(form->Quotes.QuoteIsNew);
  organiser::TQuoteRecord shown;
  ASSERT_TRUE(form->Quotes.QuoteFile.Read(form->Quotes.Position, shown));
  EXPECT_EQ(form->Quotes.Editor, shown);
  EXPECT_EQ(form->AuthorEdit->text(), shown.Author);
  EXPECT_TRUE(form->QuotePanel->isVisibleTo(form->OnThisDayTabSheet));
  // The quotation in quotes, in the lines its label holds; its author below.
  EXPECT_TRUE(form->Label109->text().replace(u'\n', u' ').startsWith(u'"' + shown.Quotation.left(30)))
      << form->Label109->text().toStdString();
  EXPECT_EQ(form->Label102->text(), shown.Author);

  // Today's On This Day text: 5 March of a common year is day 65 of the leap-year count.
  EXPECT_EQ(form->Startup.OnThisDayFileName, "061 - 091 March\\065MAR05");
  EXPECT_TRUE(form->Memo1->toPlainText().startsWith(u"5 March")) << form->Memo1->toPlainText().toStdString();

  // The version line of the About page ends at x = 565.
  EXPECT_EQ(form->About83->text(), "v1.03 (Build 1), 1st October 2007");
  EXPECT_EQ(form->About83->geometry().right() + 1, 565);
  EXPECT_TRUE(form->Help19->text().startsWith(u"v1.03 (Build 1), "));
  EXPECT_EQ(form->Help526->text(), "Last Backup: Not Known");
  EXPECT_FALSE(form->Label369->isVisible());
  EXPECT_FALSE(form->Startup.NewVersionShown);

  // The page pictures are the program folder's own, not those of the folder the build wrote.
  const settings::TLx600Settings& o = form->Settings.Lx600;
  EXPECT_EQ(o.MoonPhasePicturePath, core::JoinPath(ProgramFolder(), shell::MoonPhaseFallBackFile()));
  EXPECT_EQ(o.AstronomyPicturePath, core::JoinPath(ProgramFolder(), shell::AstronomyFallBackFile()));
  EXPECT_EQ(o.EventsPicturePath, core::JoinPath(ProgramFolder(), shell::EventsFallBackFile()));

  // The fonts were put into the Windows folder, as an installer would have.
  EXPECT_TRUE(core::FileExists(WindowsFolder() + QStringLiteral("FONTS/LX5FONT.fon")));
  EXPECT_TRUE(core::FileExists(WindowsFolder() + QStringLiteral("FONTS/BROADWAY.TTF")));
  // The first-use windows wait for their first use; the comparison window's slots answer
  // presses, the window waits for the first.
  EXPECT_TRUE(form->Startup.AtomicFormFirstUse);
  EXPECT_TRUE(form->DeskClockFirstUse);
  EXPECT_FALSE(form->CompareFormFirstUse);
  EXPECT_EQ(form->Form4, nullptr);
  EXPECT_EQ(form->CompareSlot, 5);
  EXPECT_EQ(form->ConversionPrecision, 8);
  EXPECT_TRUE(form->EventsSortedByName);
}

// Every file start-up checks stops it, when missing, with that file's message and code 1.
TEST_F(StartupTest, EachRequiredFileMissingStopsWithItsMessage) {
  for (const QString& file : shell::RequiredFileManifest()) {
    const QString path = core::JoinPath(ProgramFolder(), file);
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".away"))) << file.toStdString();
    NewForm();
    const QString expected = core::JoinPath(ProgramFolder(), file);
    EXPECT_EQ(Start(), 1) << file.toStdString();
    EXPECT_EQ(Messages(), QStringList{MissingFileMessage(expected)})
        << file.toStdString();
    EXPECT_TRUE(form->Exit.ClosingDown);
    EXPECT_FALSE(form->Timer1->isActive());
    QStringList log;
    ASSERT_TRUE(core::ReadTextLines(ErrorLog(), log, core::kNoReadLimit));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().endsWith(QStringLiteral(", ") + expected)) << log.last().toStdString();
    ASSERT_TRUE(QFile::rename(path + QStringLiteral(".away"), path));
  }
}

// The Contacts page is made as it first comes up; a start without its file stops all the same.
TEST_F(StartupTest, AMissingContactsFileStopsTheStartBeforeItsPageIsMade) {
  const QString path = core::JoinPath(ProgramFolder(), QStringLiteral("Data\\CONTACTS.TXT"));
  ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".away")));
  NewForm();
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(Messages(), QStringList{MissingFileMessage(path)});
  EXPECT_EQ(form->ContactsListBox, nullptr);
}

TEST_F(StartupTest, SystemDateBefore2000EndsTheProgramBeforeAnySettingIsRead) {
  fakes->clock.Set(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 0)));
  fakes->exit.onExit = [this](int) {
    EXPECT_TRUE(form->Exit.ClosingDown);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->Timer2->isActive());
  };
  EXPECT_EQ(Start(), 1);
  ASSERT_EQ(fakes->dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes->dialogs.Messages()[0].text,
            "Your PC System date is before 2000 AD! \rPlease change your system date to the correct year!\r\r"
            "Orlenda will now close down.");
  EXPECT_EQ(fakes->dialogs.Messages()[0].type, platform::MsgType::Error);
  EXPECT_FALSE(QFile::exists(ErrorLog()));
  EXPECT_EQ(form->Settings.Lx600.SchemeCount, 0);
  EXPECT_EQ(form->ChosenYear, 1999);
}

std::vector<int> Checkpoints(const QStringList& log) {
  std::vector<int> numbers;
  for (int i = 2; i < log.size(); ++i) numbers.push_back(log[i].toInt());
  return numbers;
}

TEST_F(StartupTest, RunLogCheckpointsIncreaseAndTheSwitchCoversOneStart) {
  const QString key = QString::fromUtf16(settings::kProgramKey);
  const QString value = QString::fromUtf16(settings::kDiagnosticsValue);
  const QString runLog = InProgramFolder(QStringLiteral("Diagnostics/LXRUNLOG.TXT"));
  fakes->registry.WriteString(core::RegistryRoot::LocalMachine, key, value, QStringLiteral("1"));
  ASSERT_EQ(Start(), kNoExit);
  QStringList log;
  ASSERT_TRUE(core::ReadTextLines(runLog, log, core::kNoReadLimit));
  ASSERT_GE(log.size(), 4);
  EXPECT_EQ(log[0], "05/03/2026 14:02:11");
  EXPECT_EQ(log[1], "");
  const std::vector<int> numbers = Checkpoints(log);
  EXPECT_EQ(numbers.front(), 0);
  EXPECT_EQ(numbers.back(), 700);
  EXPECT_TRUE(std::adjacent_find(numbers.begin(), numbers.end(), std::greater_equal<>()) == numbers.end());
  QString switchValue;
  fakes->registry.ReadString(core::RegistryRoot::LocalMachine, key, value, switchValue, false);
  EXPECT_EQ(switchValue, "0");

  // The next start writes no log; a switched-on start that fails shows where it stopped:
  // the time zones are checked in step 38, after checkpoint 370.
  QFile::remove(runLog);
  NewForm();
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_FALSE(QFile::exists(runLog));
  QFile::remove(InProgramFolder(QStringLiteral("Data/TimeZones.TXT")));
  NewForm();
  fakes->registry.WriteString(core::RegistryRoot::LocalMachine, key, value, QStringLiteral("1"));
  ASSERT_EQ(Start(), 1);
  ASSERT_TRUE(core::ReadTextLines(runLog, log, core::kNoReadLimit));
  EXPECT_EQ(Checkpoints(log).back(), 370);
}

TEST_F(StartupTest, StoredDaylightTypeOneAndPageNineOpenAsZero) {
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Daylight Type: "), 1);
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Page Index: "), 9);
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_EQ(form->Settings.Lx600.DaylightType, 0);
  EXPECT_EQ(form->DaylightCombo->currentIndex(), 0);
  EXPECT_EQ(form->PageSelector->currentIndex(), 0);
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), 0);
  EXPECT_TRUE(form->PageControl1->MultiLine());
}

TEST_F(StartupTest, TheMapStartsAsTheSettingsLeftIt) {
  SetIni(QStringLiteral("VE2004.INI"), QStringLiteral("Cursor"), QStringLiteral("Cursor Position: "), 1);
  SetIni(QStringLiteral("LX2005.INI"), QStringLiteral("Sundial"), QStringLiteral("3D:"), 1);
  SetIni(QStringLiteral("LX2005.INI"), QStringLiteral("Sundial"), QStringLiteral("Chosen Map:"), 1);
  SetIni(QStringLiteral("LX2005.INI"), QStringLiteral("Location"), QStringLiteral("3D:"), 1);
  ASSERT_EQ(Start(), kNoExit) << Messages().join(u" | ").toStdString();
  // The layers are read as the Location page first comes up.
  EXPECT_EQ(form->Globe41->LayerCount(), 0);
  shell::ShowLatePictures(*form, TForm1::kLocationPage);
  EXPECT_EQ(form->Globe41->LayerCount(), 9);
  EXPECT_EQ(form->Globe42->LayerCount(), 2);
  // The readout's picture is up, the large map a globe showing Europe, the small one a globe.
  EXPECT_TRUE(form->ToolButton49->isChecked());
  EXPECT_FALSE(form->WorldmapImg->isHidden());
  EXPECT_TRUE(form->ToolButton22->isChecked());
  EXPECT_EQ(form->Globe41->Projection().Class, worldclock::TProjectionClass::Spherical);
  EXPECT_EQ(form->Map.MapRegionView, worldclock::kViewEurope);
  EXPECT_TRUE(form->RegionItems[worldclock::kViewEurope]->isChecked());
  EXPECT_TRUE(form->Map.Globe42Spherical);
  EXPECT_EQ(form->Map.ChosenCityName, form->Locations.HomeLocation.City);
  EXPECT_DOUBLE_EQ(form->Globe42->Projection().CenterLatitude, form->Locations.ChosenLatitude);
}

TEST_F(StartupTest, CompactViewOpensWithTabsInOneRow) {
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Page Index: "), 12);
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Daylight Type: "), 2);
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kCompactPage);
  EXPECT_FALSE(form->PageControl1->MultiLine());
  EXPECT_EQ(form->DaylightCombo->currentIndex(), 2);
  EXPECT_EQ(form->width(), TForm1::kCompactClientWidth);
}

// Start-up ends with the full return to today: the spinners stand at today, the diary's
// buttons and memos follow today's year.
TEST_F(StartupTest, StartEndsOnTodayAsTheRightButtonLeavesIt) {
  fakes->clock.Set(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_EQ(form->UpDown10->Position(), 12);
  EXPECT_EQ(form->UpDown7->Position(), 2026);
  EXPECT_FALSE(form->ToolButton55->isEnabled());
  EXPECT_FALSE(form->ToolButton58->isEnabled());
  EXPECT_TRUE(form->Shown.TodayShownByReset);
  // The month spinner's up arrow goes on to January of the next year.
  form->UpDown10->Step(+1);
  form->UpDown10Click();
  EXPECT_EQ(std::tuple(form->ChosenYear, form->ChosenMonth, form->ChosenDay), std::tuple(2027, 1, 15));
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2027, 1, 15));

  // In a year of the diary the week page's memos take the user's notes.
  NewForm();
  fakes->clock.Set(QDateTime(QDate(2005, 5, 10), QTime(9, 30)));
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_TRUE(form->ToolButton58->isEnabled());
  form->ToolButton58Click();
  for (const QPlainTextEdit* memo : form->DiaryControls.WeekMemos) EXPECT_FALSE(memo->isReadOnly()) << memo->objectName().toStdString();
}

// The side panel opens in the mode the settings left, its mini calendars or diary fields made
// and filled for today even though a start in the moon phases' mode leaves them unmade.
TEST_F(StartupTest, TheSidePanelOpensInItsStoredModeFilledForToday) {
  const QString ini = QStringLiteral("LX2003.INI"), section = QStringLiteral("Prefs 2003"),
                key = QStringLiteral("Mini Calendar: ");
  const auto showing = [this](const QWidget* widget) {
    return widget && widget->isVisibleTo(form->CalendarTabSheet);
  };
  fakes->clock.Set(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
  SetIni(ini, section, key, 2);
  ASSERT_EQ(Start(), kNoExit);
  ASSERT_TRUE(showing(form->SidePanel.Panel17));
  EXPECT_EQ(form->SidePanel.Minis[0].Title->text(), QStringLiteral("January 2027"));
  EXPECT_EQ(form->SidePanel.Minis[1].Title->text(), QStringLiteral("February 2027"));
  EXPECT_TRUE(showing(form->SidePanel.Minis[0].Cells[4]));
  EXPECT_EQ(form->SidePanel.Minis[0].Cells[4]->text(), QStringLiteral("1"));  // Friday 1 January 2027
  EXPECT_FALSE(showing(form->DiaryControls.Panel));

  // The week diary in a year of the diary: the week of the date, its fields editable.
  NewForm();
  fakes->clock.Set(QDateTime(QDate(2005, 5, 10), QTime(9, 30)));
  SetIni(ini, section, key, 4);
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_FALSE(showing(form->SidePanel.Panel17));
  ASSERT_TRUE(showing(form->DiaryControls.WeekView));
  EXPECT_FALSE(showing(form->DiaryControls.DayView));
  EXPECT_TRUE(form->ToolButton58->isChecked());
  EXPECT_TRUE(form->DiaryControls.WeekCaptions[0]->text().contains(QStringLiteral("9")))
      << form->DiaryControls.WeekCaptions[0]->text().toStdString();  // Monday 9 May
  for (const QPlainTextEdit* memo : form->DiaryControls.WeekMemos) {
    EXPECT_TRUE(showing(memo)) << memo->objectName().toStdString();
    EXPECT_FALSE(memo->isReadOnly()) << memo->objectName().toStdString();
  }
  // Tab goes through the days' fields after the Today button and before the help button at
  // the tabs' end, as in a window whose start made them.
  QStringList tabbed;
  for (QWidget* w = form->Button13->nextInFocusChain(); w != form->Button13 && tabbed.size() < 9;
       w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form.get()) && w->isEnabled()) tabbed << w->objectName();
  EXPECT_EQ(tabbed, (QStringList{"Memo5", "Memo6", "Memo7", "Memo8", "Memo9", "Memo10", "Memo11", "ToolButton53",
                                 "HelpButton"}));
}

TEST_F(StartupTest, HiddenStartStaysInTheTrayUntilItsClickShowsTheWindow) {
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Show At Startup: "), 0);
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(fakes->tray.icons[0].shown);
  // The window's clock waits in the tray and says the time when the window comes back, and
  // goes on from there.
  const QString startTime = form->Label489->text();
  fakes->clock.Set(QDateTime(QDate(2026, 3, 5), QTime(14, 3, 26)));
  form->Timer1Timer();
  EXPECT_EQ(form->Label489->text(), startTime);
  // "One Click" is off: a single click does nothing, a double click shows the window.
  fakes->tray.Click(0, platform::TrayClick::Left);
  EXPECT_FALSE(form->isVisible());
  fakes->tray.Click(0, platform::TrayClick::Double);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 2:03:26 pm");
  fakes->clock.Set(QDateTime(QDate(2026, 3, 5), QTime(14, 3, 27)));
  form->Timer1Timer();
  EXPECT_EQ(form->Label489->text(), u"Thursday, 5 March 2026 at 2:03:27 pm");
  // Once the program is closing down, nothing shows it again.
  form->hide();
  form->Exit.ClosingDown = true;
  fakes->tray.Click(0, platform::TrayClick::Double);
  form->Details1Click();
  EXPECT_FALSE(form->isVisible());
}

TEST_F(StartupTest, HiddenStartWithoutANotificationAreaShowsTheWindow) {
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Show At Startup: "), 0);
  fakes->tray.available = false;
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(StartupTest, EveryTwentyFirstStartBacksUp) {
  for (const auto& [stored, backs] : {std::pair(20, true), std::pair(40, false), std::pair(41, true)}) {
    SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: "), stored);
    NewForm();
    ASSERT_EQ(Start(), kNoExit);
    EXPECT_EQ(form->Settings.Lx600.StartCounter, stored + 1);
    EXPECT_EQ(form->Label371->text(), QString::number(stored + 1));
    // The backup window was made (its first use) for the backup.
    EXPECT_EQ(form->Startup.BackupFormFirstUse, !backs) << stored;
  }
}

// Scheme 0 is no scheme: the start goes on with the first-run scheme and tells that both
// files holding the number are damaged.
TEST_F(StartupTest, SchemeZeroIsUnusableAndTheFirstSchemeIsUsed) {
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: "), 6);
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Scheme Chosen: "), 0);
  SetIni(QStringLiteral("Data/SCHEMES.INI"), QStringLiteral("Location"), QStringLiteral("Scheme Chosen: "), 0);
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_EQ(form->EventFileName, core::JoinPath(ProgramFolder(), u"Data/Scheme601.TXT"));
  EXPECT_EQ(Messages(), QStringList{settings::DamagedSettingsMessage({"LX600.INI", "Data\\SCHEMES.INI"}, true)});
}

TEST_F(StartupTest, FontsMissingEverywhereStopWithTheFontsMessage) {
  QFile::remove(InProgramFolder(QStringLiteral("FONTS/BROADWAY.TTF")));
  EXPECT_EQ(Start(), 1);
  const QString font = core::JoinPath(WindowsFolder(), u"FONTS/BROADWAY.TTF");
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("Orlenda fonts missing! \r\r") + font + QStringLiteral("\r\rPlease re-install Orlenda.")});
  // The font the program folder had was installed all the same.
  EXPECT_TRUE(core::FileExists(WindowsFolder() + QStringLiteral("FONTS/LX5FONT.fon")));
}

// A program font whose face the desktop lacks is made known to the program; one the desktop
// has (the other, a copy of DejaVu Sans) is left to the desktop's own.
TEST_F(StartupTest, OnlyAProgramFontTheDesktopLacksIsRegistered) {
  const QString family = QStringLiteral("Orlenda Startup Test Face");
  QFile font(InProgramFolder(QStringLiteral("FONTS/BROADWAY.TTF")));
  ASSERT_TRUE(font.open(QIODevice::WriteOnly | QIODevice::Truncate));
  font.write(testsupport::MinimalTrueTypeFont(family, QStringLiteral("Regular")));
  font.close();
  // The program's registered fonts by their ids, which Qt hands out in order from 0.
  const auto registered = [] {
    std::map<int, QStringList> fonts;
    for (int id = 0; id < 1000; ++id)
      if (const QStringList families = QFontDatabase::applicationFontFamilies(id); !families.isEmpty())
        fonts[id] = families;
    return fonts;
  };
  const std::map<int, QStringList> before = registered();
  ASSERT_EQ(Start(), kNoExit);
  QStringList added;
  for (const auto& [id, families] : registered())
    if (!before.count(id)) added += families;
  EXPECT_EQ(added, QStringList{family});
  for (const auto& [id, families] : registered())
    if (families.contains(family)) QFontDatabase::removeApplicationFont(id);
}

// Opened on the Events tab, the window shows the chosen scheme and its events (the tab comes up
// before start-up has read which scheme that is).
TEST_F(StartupTest, TheEventsTabAsTheStartPageShowsTheScheme) {
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: "), 6);
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Page Index: "), TForm1::kEventsPage);
  ASSERT_EQ(Start(), kNoExit) << Messages().join(u" | ").toStdString();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u" | ").toStdString();
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kEventsPage);
  const int scheme = form->Settings.Lx600.SchemeChosen;
  EXPECT_EQ(form->EventLabel100->text(), QStringLiteral("Scheme: ") + form->Settings.Lx600.SchemeNames[std::size_t(scheme)]);
  EXPECT_FALSE(form->EventRows->Label(1, 0)->text().isEmpty());
}

TEST_F(StartupTest, LaterReleaseInTheNewsFileShowsTheNotice) {
  core::ProfileFile news(InProgramFolder(QStringLiteral("ruve2007.ini")));
  news.WriteString(u"Latest", u"Version", QStringLiteral("1.10"));
  news.WriteString(u"Latest", u"Build", QStringLiteral("3"));
  news.WriteString(u"Latest", u"Date", QStringLiteral("1st March 2008"));
  ASSERT_TRUE(news.UpdateFile());
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_TRUE(form->Startup.NewVersionShown);
  EXPECT_TRUE(form->Label369->isVisible());
  EXPECT_TRUE(form->Shape31->isVisible());
  EXPECT_EQ(form->Label369->text(), "New version of Orlenda ready for download - v1.10 (Build 3), 1st March 2008");
  // It stands in the quotation's place and covers no other line of the page.
  EXPECT_FALSE(form->Label109->isVisible());
  EXPECT_FALSE(form->Label102->isVisible());
  form->PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
  for (const testsupport::LayoutFault& fault : testsupport::LayoutFaults(form->CalendarTabSheet))
    for (const QString& part : {QStringLiteral("Shape31"), QStringLiteral("Label369")})
      EXPECT_TRUE(fault.control != part && fault.text != part)
          << testsupport::DescribeLayoutFaults(QStringLiteral("Calendar"), {fault}).toStdString();
}

// Texts read from files reach the window as the characters they are: markup is not drawn
// (it could show a banner of its own, or read a local file as a picture) and control
// characters are left out. Every label and text box of the window shows plain text.
TEST_F(StartupTest, TextsFromFilesShowAsPlainTextWithoutControlCharacters) {
  const QString quotes = InProgramFolder(QStringLiteral("Data/QUOTES.DAT"));
  // The one record, so that the quotation start-up draws at random is this one.
  WriteFile(quotes, organiser::EncodeQuoteRecord({QStringLiteral("<img src=\"/dev/zero\"><h1>Hacked</h1>\x01!"),
                                                  QStringLiteral("<b>Some\r\none</b>"), QStringLiteral("x")}));
  core::ProfileFile news(InProgramFolder(QStringLiteral("ruve2007.ini")));
  news.WriteString(u"Latest", u"Version", QStringLiteral("9.99"));
  news.WriteString(u"Latest", u"Date", QStringLiteral("<a href=\"http://x\">today</a>\x1b"));
  ASSERT_TRUE(news.UpdateFile());

  ASSERT_EQ(Start(), kNoExit) << Messages().join(u" | ").toStdString();
  EXPECT_EQ(form->Label109->text(), "\"<img src=\"/dev/zero\"><h1>Hacked</h1>!\"");
  EXPECT_EQ(form->Label102->text(), "<b>Some  one</b>");
  // (The notice is cut to its label's width, so only the start of the link is in view.)
  EXPECT_TRUE(form->Label369->text().contains("<a href=\"http://x\">")) << form->Label369->text().toStdString();
  shell::BuildLatePages(*form);  // their labels too
  (void)form->EventRows->Label(1, 0);  // and the Events tab's rows
  const QList<QLabel*> labels = form->findChildren<QLabel*>();
  EXPECT_GE(labels.size(), 11);
  for (const QLabel* label : labels)
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  for (const QTextEdit* box : form->findChildren<QTextEdit*>())
    EXPECT_FALSE(box->acceptRichText()) << box->objectName().toStdString();
}

TEST_F(StartupTest, MissingDayFileOfOnThisDayLeavesThePageEmpty) {
  // Not the first start: that one makes the missing day files.
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: "), 5);
  QFile::remove(InProgramFolder(QStringLiteral("On This Day/061 - 091 March/065MAR05.TXT")));
  ASSERT_EQ(Start(), kNoExit);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
}

}  // namespace

namespace {

// The Apply button after a start: the changed option reaches its file, the autostart entry
// follows "Run At Startup: ", and the next tick is told to refresh.
TEST_F(StartupTest, ApplyWritesTheOptionsBackAndFollowsRunAtStartup) {
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: "), 6);
  ASSERT_EQ(Start(), kNoExit);
  form->Startup.RefreshNeeded = false;
  form->Settings.Lx600.AutoCentre = !form->Settings.Lx600.AutoCentre;
  form->Settings.Lx600.RunAtStartup = true;
  form->BitBtnApplyClick();
  EXPECT_TRUE(form->Startup.RefreshNeeded);
  EXPECT_TRUE(fakes->dialogs.Messages().empty());
  const core::ProfileFile lx600(InProgramFolder(QStringLiteral("LX600.INI")));
  EXPECT_EQ(lx600.ReadBool(u"Settings", u"Auto Centre: ", !form->Settings.Lx600.AutoCentre),
            form->Settings.Lx600.AutoCentre);
  EXPECT_TRUE(platform::AutostartEntryExists());

  form->Settings.Lx600.RunAtStartup = false;
  form->BitBtnApplyClick();
  EXPECT_FALSE(platform::AutostartEntryExists());

  // The start page chosen on the Preferences page is stored by Apply.
  form->PageSelector->setCurrentIndex(3);
  emit form->PageSelector->activated(3);
  form->BitBtnApplyClick();
  EXPECT_EQ(core::ProfileFile(InProgramFolder(QStringLiteral("LX600.INI"))).ReadInteger(u"Settings", u"Page Index: ", 0), 3);

  // The same through the box on the Preferences page.
  for (bool on : {true, false}) {
    if (form->CheckBox4->isChecked() != on) form->CheckBox4->click();
    form->BitBtnApplyClick();
    EXPECT_EQ(platform::AutostartEntryExists(), on);
  }
  EXPECT_TRUE(fakes->dialogs.Messages().empty());
}


// The Help page's two options show what LX2006.INI holds, a click changes the option at
// once, and Apply writes "Automatic:" and "Synchro:" back.
TEST_F(StartupTest, TheBackupAndClockOptionsShowTheirKeysAndApplyWritesThem) {
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: "), 6);
  SetIni(QStringLiteral("LX2006.INI"), QStringLiteral("Auto Backups"), QStringLiteral("Automatic:"), 1);
  SetIni(QStringLiteral("LX2006.INI"), QStringLiteral("Atomic Clock"), QStringLiteral("Synchro:"), 0);
  ASSERT_EQ(Start(), kNoExit);
  ASSERT_NE(form->AutoBackCheckBox, nullptr);
  ASSERT_NE(form->SynchCheckBox, nullptr);
  EXPECT_EQ(form->AutoBackCheckBox->parentWidget(), form->HelpTabSheet);
  EXPECT_TRUE(form->AutoBackCheckBox->isChecked());
  EXPECT_FALSE(form->SynchCheckBox->isChecked());

  form->AutoBackCheckBox->click();
  form->SynchCheckBox->click();
  EXPECT_FALSE(form->Settings.Lx2006.AutoBackups);
  EXPECT_TRUE(form->Settings.Lx2006.AtomicClockSync);
  form->BitBtnApplyClick();
  EXPECT_EQ(IniValue(QStringLiteral("LX2006.INI"), QStringLiteral("Auto Backups"), QStringLiteral("Automatic:")), 0);
  EXPECT_EQ(IniValue(QStringLiteral("LX2006.INI"), QStringLiteral("Atomic Clock"), QStringLiteral("Synchro:")), 1);
  EXPECT_TRUE(fakes->dialogs.Messages().empty());
}

}  // namespace

// ---- What a new user meets first: damaged settings, a read-only folder, the quotation ----
namespace {

// The settings files start-up reads, as the program names them.
const QStringList kStartupSettingsFiles = {"ruve2007.ini", "LX2005.INI",       "VE2004.INI", "LX600.INI",
                                           "LX2002.INI",   "Data\\SCHEMES.INI", "LX2003.INI", "LX2006.INI",
                                           "CONTRAST.INI", "LXCLOCK.INI"};

// Every setting in use, as the settings files would hold them.
QByteArray SettingsInUse(const settings::TSettings& s) {
  QByteArray all;
  for (const QString& file : kStartupSettingsFiles)
    all += file.toLatin1() + '\n' + settings::SettingsFileText(file, s);
  return all;
}

// A settings file emptied, cut in half or overwritten with other bytes starts the program as
// the shipped file does, with one message, and is written again for the next start.
TEST_F(StartupTest, DamagedSettingsFileStartsAsAFreshOneWithOneMessage) {
  std::map<QString, QByteArray> shipped;
  for (const QString& file : kStartupSettingsFiles) shipped[file] = ReadFile(InProgramFolder(file));
  ASSERT_EQ(Start(), kNoExit);
  const QByteArray fresh = SettingsInUse(form->Settings);

  QRandomGenerator random(2024);
  for (const QString& file : kStartupSettingsFiles) {
    const QByteArray good = shipped[file];
    QByteArray noise(good.size(), '\0');
    for (char& c : noise) c = char(random.bounded(256));
    for (const auto& [damage, bytes] : {std::pair("emptied", QByteArray()),
                                        std::pair("cut in half", good.left(good.size() / 2)),
                                        std::pair("random bytes", noise)}) {
      SCOPED_TRACE(file.toStdString() + ", " + damage);
      for (const auto& [name, text] : shipped) WriteFile(InProgramFolder(name), text);
      WriteFile(InProgramFolder(file), bytes);
      NewForm();
      ASSERT_EQ(Start(), kNoExit) << Messages().join(u" | ").toStdString();
      EXPECT_EQ(SettingsInUse(form->Settings), fresh);
      // The second half of Data\SCHEMES.INI holds only names of scheme slots not in use,
      // which start-up does not read: nothing is lost, so there is nothing to tell.
      if (file == "Data\\SCHEMES.INI" && damage == std::string("cut in half")) {
        EXPECT_EQ(Messages(), QStringList{QString::fromUtf16(shell::kInstalledMessage)});
        continue;
      }
      // Each of these starts is the first (the shipped count), which says it is installed.
      const QString installed = QString::fromUtf16(shell::kInstalledMessage);
      EXPECT_EQ(Messages(), (QStringList{settings::DamagedSettingsMessage({file}, true), installed}));
      EXPECT_EQ(ReadFile(InProgramFolder(settings::DamagedCopyName(file))), bytes);
      NewForm();
      ASSERT_EQ(Start(), kNoExit);
      // The second start only asks about the home location.
      ASSERT_EQ(Messages().size(), 1) << Messages().join(u" | ").toStdString();
      EXPECT_TRUE(Messages()[0].endsWith(u"Do you wish to check your home location?"));
    }
  }
}

// A data file that is far too large, a link to a device without end or a pipe in a file's
// place is never read (nor waited for): each gives its message, the program starts, and the
// file stays as it is.
TEST_F(StartupTest, HugeFilesDevicesAndPipesGiveAMessageAndTheProgramRuns) {
  const QString diary = core::JoinPath(ProgramFolder(), u"DATA\\DIARY.TXT");
  const QString favourites = InProgramFolder(QStringLiteral("Data/Memorised Locations.TXT"));
  const QString lx600 = InProgramFolder(QStringLiteral("LX600.INI"));
  const QByteArray shipped600 = ReadFile(lx600);
  const QByteArray shippedFavourites = ReadFile(favourites);
  const QString installed = QString::fromUtf16(shell::kInstalledMessage);
  enum Kind { Huge, DeviceLink, Pipe };
  for (const Kind kind : {Huge, DeviceLink, Pipe}) {
    SCOPED_TRACE(int(kind));
    WriteFile(lx600, shipped600);
    for (const QString& path : {diary, favourites}) {
      QFile::remove(path);
      if (kind == Huge) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(100) << 20));  // 100 MB, sparse
      } else if (kind == DeviceLink) {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
      } else {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
      }
    }
    if (kind == Pipe) {
      QFile::remove(lx600);
      ASSERT_EQ(::mkfifo(QFile::encodeName(lx600).constData(), 0600), 0);
    }
    const core::ReadFault fault = kind == Huge ? core::ReadFault::TooLarge : core::ReadFault::NotRegular;
    NewForm();
    ASSERT_EQ(Start(), kNoExit) << Messages().join(u" | ").toStdString();
    QStringList expected = {core::UnreadableFileMessage(favourites, fault, worldclock::kMaxSlotFileBytes)};
    if (kind == Pipe) expected << settings::DamagedSettingsMessage({"LX600.INI"}, false);
    expected << core::UnreadableFileMessage(diary, fault, shell::kMaxDiaryFileBytes) +
                    QStringLiteral("\r\rThe diary of its years starts empty.")
             << installed;
    EXPECT_EQ(Messages(), expected);
    EXPECT_TRUE(Messages().join(u' ').contains(kind == Huge ? u"it is larger than 4 MB" : u"it is not a file"));
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(QFileInfo(diary).isSymLink(), kind == DeviceLink);
    if (kind == Huge) {
      EXPECT_EQ(QFileInfo(diary).size(), qint64(100) << 20);
    }

    // Nothing is saved over them: not the diary, not the favourites.
    fakes->dialogs.Clear();
    shell::SetDiaryText(form->DiaryTable, form->Diary2010, 2003, 5, QStringLiteral("A day"));
    EXPECT_FALSE(form->SaveDiaryFiles());
    const worldclock::TSlotFileRead read = worldclock::ReadSlotFileChecked(favourites);
    QString error;
    EXPECT_FALSE(worldclock::RewriteSlotFile(favourites, read, worldclock::TSlotFile{}, &error, nullptr, ProgramFolder()));
    EXPECT_EQ(QFileInfo(diary).isSymLink(), kind == DeviceLink);
    EXPECT_EQ(QFileInfo(favourites).isFile(), kind == Huge);
  }
  // A region's city list of 100 MB is told when its list is chosen.
  QFile::remove(lx600);
  WriteFile(lx600, shipped600);
  QFile::remove(diary);
  QFile::remove(favourites);
  WriteFile(favourites, shippedFavourites);
  NewForm();
  ASSERT_EQ(Start(), kNoExit);
  const QString europe = worldclock::ContinentFileName(ProgramFolder(), 0);
  {
    QFile file(europe);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(qint64(100) << 20));
  }
  fakes->dialogs.Clear();
  form->ContinentCombo->setCurrentIndex(0);
  form->ContinentComboChange();
  EXPECT_EQ(Messages(), QStringList{core::UnreadableFileMessage(europe, core::ReadFault::TooLarge,
                                                                worldclock::kMaxCityFileBytes)});
  EXPECT_EQ(form->CityCombo->count(), 0);
}

// A damaged map costs the map only. The look's warning comes before start-up has read the
// settings and pictures, and the timer may fire while it is open: such ticks wait for
// start-up. A damaged layer is told of as the Location page first comes up.
TEST_F(StartupTest, DamagedMapFilesAreToldAndTheProgramStarts) {
  WriteFile(InProgramFolder(QStringLiteral("tglobe.env")), "<TGlobe><Not closed");
  WriteFile(InProgramFolder(QStringLiteral("Data/TGStates_Green.lyr")), QByteArray(4000, '\x07'));
  int ticksInBoxes = 0;
  fakes->dialogs.onMessage = [&](const testsupport::ShownMessage&) {
    ++ticksInBoxes;
    form->Timer1Timer();
  };
  ASSERT_EQ(Start(), kNoExit) << Messages().join(u" | ").toStdString();
  EXPECT_GE(ticksInBoxes, 2);
  ASSERT_EQ(Messages().size(), 2) << Messages().join(u" | ").toStdString();
  EXPECT_TRUE(Messages()[0].startsWith(u"The map's look cannot be read from tglobe.env")) << Messages()[0].toStdString();
  EXPECT_EQ(Messages()[1], QString::fromUtf16(shell::kInstalledMessage));
  EXPECT_FALSE(form->Exit.ClosingDown);
  EXPECT_TRUE(form->Timer1->isActive());
  shell::ShowLatePictures(*form, TForm1::kLocationPage);
  ASSERT_EQ(Messages().size(), 3) << Messages().join(u" | ").toStdString();
  EXPECT_TRUE(Messages()[2].startsWith(u"The map layer ")) << Messages()[2].toStdString();
  EXPECT_EQ(form->Globe41->LayerCount(), 9);
  EXPECT_FALSE(QFileInfo::exists(ErrorLog()));
}

// A settings file that is not there starts the program as a damaged one does: the first-run
// values, one message, and the file made for the next start, which then goes without it.
TEST_F(StartupTest, MissingSettingsFileIsMadeFromTheFirstRunValuesWithOneMessage) {
  std::map<QString, QByteArray> shipped;
  for (const QString& file : shell::StartupSettingsFiles()) shipped[file] = ReadFile(InProgramFolder(file));
  ASSERT_EQ(Start(), kNoExit);
  const QByteArray fresh = SettingsInUse(form->Settings);
  const QString installed = QString::fromUtf16(shell::kInstalledMessage);
  for (const QString& file : shell::StartupSettingsFiles()) {
    SCOPED_TRACE(file.toStdString());
    for (const auto& [name, text] : shipped) WriteFile(InProgramFolder(name), text);
    ASSERT_TRUE(QFile::remove(core::JoinPath(ProgramFolder(), file)));
    NewForm();
    ASSERT_EQ(Start(), kNoExit) << Messages().join(u" | ").toStdString();
    EXPECT_EQ(SettingsInUse(form->Settings), fresh);
    EXPECT_EQ(Messages(), (QStringList{settings::DamagedSettingsMessage({file}, true, {file}), installed}));
    EXPECT_TRUE(Messages()[0].startsWith(QStringLiteral("Orlenda's settings file %1 is missing.").arg(file)));
    EXPECT_FALSE(QFileInfo::exists(InProgramFolder(settings::DamagedCopyName(file))));
    EXPECT_EQ(ReadFile(core::JoinPath(ProgramFolder(), file)), settings::SettingsFileText(file, form->Settings));
    NewForm();
    ASSERT_EQ(Start(), kNoExit);
    ASSERT_EQ(Messages().size(), 1) << Messages().join(u" | ").toStdString();
    EXPECT_TRUE(Messages()[0].endsWith(u"Do you wish to check your home location?"));
  }
}

// A settings file larger than any settings file is damaged without being read through: the
// start goes on with the first-run values and the file is put aside without copying it. One
// that links out of the program folder (to another of the user's files, or to a device without
// end) is not written through: it stays as it is.
TEST_F(StartupTest, AHugeOrLinkedDamagedSettingsFileIsNeitherReadThroughNorWrittenThrough) {
  const QString lx600 = InProgramFolder(QStringLiteral("LX600.INI"));
  ASSERT_EQ(Start(), kNoExit);
  const QByteArray fresh = SettingsInUse(form->Settings);
  const QByteArray shipped = ReadFile(lx600);

  QByteArray huge = "[Settings]\r\n";
  while (huge.size() <= core::ProfileFile::kMaxFileBytes) huge += "Unused Key: =0123456789\r\n";
  WriteFile(lx600, huge + shipped);
  NewForm();
  ASSERT_EQ(Start(), kNoExit) << Messages().join(u" | ").toStdString();
  EXPECT_EQ(SettingsInUse(form->Settings), fresh);
  // The count is lost with the file: a first start again.
  const QString installed = QString::fromUtf16(shell::kInstalledMessage);
  EXPECT_EQ(Messages(), (QStringList{settings::DamagedSettingsMessage({"LX600.INI"}, true), installed}));
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("LX600.INI.damaged"))), huge + shipped);

  const QString notes = ProgramFolder() + QStringLiteral("../notes.txt");
  WriteFile(notes, "");
  for (const QString& target : {notes, QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(target.toStdString());
    QFile::remove(lx600);
    ASSERT_TRUE(QFile::link(target, lx600));
    NewForm();
    ASSERT_EQ(Start(), kNoExit) << Messages().join(u" | ").toStdString();
    EXPECT_EQ(SettingsInUse(form->Settings), fresh);
    EXPECT_EQ(Messages(), (QStringList{settings::DamagedSettingsMessage({"LX600.INI"}, false), installed}));
    EXPECT_TRUE(QFileInfo(lx600).isSymLink());
  }
  EXPECT_EQ(ReadFile(notes), "");
}

// The start count is the program's own: a folder where it cannot be stored starts without a
// message and logs it. What the user applies and loses is told, once in a run.
TEST_F(StartupTest, ReadOnlyProgramFolderStartsWithoutAMessageAndTellsALostApplyOnce) {
  SetIni(QStringLiteral("LX600.INI"), QStringLiteral("Settings"), QStringLiteral("Times LX Used: "), 5);
  const QByteArray before = ReadFile(InProgramFolder(QStringLiteral("LX600.INI")));
  {
    testsupport::ScopedReadOnlyFolder readOnly(ProgramFolder());
    ASSERT_EQ(Start(), kNoExit);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u" | ").toStdString();
    form->Settings.Lx600.AlwaysOnTop = !form->Settings.Lx600.AlwaysOnTop;
    form->BitBtnApplyClick();
    form->BitBtnApplyClick();
  }
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith(u"Orlenda could not save all of its settings.")) << Messages()[0].toStdString();
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("LX600.INI"))), before);
  QStringList log;
  ASSERT_TRUE(core::ReadTextLines(ErrorLog(), log, core::kNoReadLimit));
  EXPECT_TRUE(log.last().startsWith(u"Start Count Not Saved: 05/03/2026 14:02:11, ")) << log.last().toStdString();
}

// The lines of a label's text, each within the label's width and all within its height.
void ExpectFitsItsLabel(const QLabel* label) {
  const QStringList lines = label->text().split(u'\n');
  const QFontMetrics metrics = label->fontMetrics();
  const QRect box = label->contentsRect();
  EXPECT_LE(lines.size() * metrics.lineSpacing(), box.height()) << label->objectName().toStdString();
  for (const QString& line : lines) {
    EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << label->objectName().toStdString() << ": "
                                                            << line.toStdString();
    for (QChar c : line) EXPECT_NE(c.category(), QChar::Other_Control) << label->objectName().toStdString();
  }
}

// What a page shows in its labels: each text whole within its label, no label over another
// (also across panels), no text twice. Numbers may repeat: a month grid shows a day number
// of the shown month and of a neighbouring month.
void ExpectLabelsReadable(const QWidget* page) {
  QList<const QLabel*> shown;
  for (const QLabel* label : page->findChildren<QLabel*>())
    if (label->isVisibleTo(page) && !label->text().isEmpty()) shown << label;
  ASSERT_FALSE(shown.isEmpty()) << page->objectName().toStdString();
  const auto onPage = [page](const QLabel* label) { return QRect(label->mapTo(page, QPoint(0, 0)), label->size()); };
  for (qsizetype i = 0; i < shown.size(); ++i) {
    ExpectFitsItsLabel(shown[i]);
    // Numbers, and a weekday's name beside several dates, may repeat.
    bool mayRepeat = false;
    shown[i]->text().toInt(&mayRepeat);
    for (int day = 1; day <= 7; ++day)
      mayRepeat = mayRepeat || shown[i]->text() == QLocale().dayName(day, QLocale::ShortFormat);
    for (qsizetype j = i + 1; j < shown.size(); ++j) {
      const std::string pair = shown[i]->objectName().toStdString() + " and " + shown[j]->objectName().toStdString();
      EXPECT_FALSE(onPage(shown[i]).intersects(onPage(shown[j]))) << pair;
      if (!mayRepeat) {
        EXPECT_NE(shown[i]->text(), shown[j]->text()) << pair;
      }
    }
  }
}

TEST_F(StartupTest, HelpAboutAndCompactPagesShowEachTextOnceAndWhole) {
  ASSERT_EQ(Start(), kNoExit);
  for (const QWidget* page : {static_cast<QWidget*>(form->HelpTabSheet), static_cast<QWidget*>(form->AboutTabSheet),
                              static_cast<QWidget*>(form->LXOriginalTabSheet)})
    ExpectLabelsReadable(page);
  // The version line ends at x = 565 on the About page.
  EXPECT_EQ(form->About83->geometry().right() + 1, 565);
  // The start count on the Help page says what it counts.
  const QLabel* caption = form->HelpTabSheet->findChild<QLabel*>(QStringLiteral("StartCountCaption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->y(), form->Label371->y());
  EXPECT_LT(caption->geometry().right(), form->Label371->x());
}

TEST_F(StartupTest, QuotationIsShownCleanWithinItsLinesAndNothingWithoutOne) {
  const QString quotes = InProgramFolder(QStringLiteral("Data/QUOTES.DAT"));
  // A record of noise: control characters, length bytes past their fields, few blanks.
  QByteArray noise(organiser::kQuoteRecordBytes, '\0');
  QRandomGenerator random(7);
  for (char& c : noise) c = char(random.bounded(256));
  noise[0] = char(255);
  noise[organiser::kQuoteFieldBytes] = char(200);
  WriteFile(quotes, noise);
  ASSERT_EQ(Start(), kNoExit);
  ASSERT_FALSE(form->Label109->text().isEmpty());
  ExpectLabelsReadable(form->CalendarTabSheet);

  // An empty file, and a record without a quotation, show nothing: not even the quotes.
  for (const QByteArray& file : {QByteArray(), organiser::EncodeQuoteRecord({QString(), QStringLiteral("Nobody"), {}})}) {
    WriteFile(quotes, file);
    NewForm();
    ASSERT_EQ(Start(), kNoExit);
    EXPECT_EQ(form->Label109->text(), "");
    EXPECT_EQ(form->Label102->text(), "");
  }
}

}  // namespace
