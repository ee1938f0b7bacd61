// Start-up: TForm1::FormCreate runs once, on the GUI thread, before the event loop starts.
// Its steps run in a fixed order, because later steps read what earlier ones set (the tick
// can run inside any modal message, so everything it reads is set before the first one).
// The run log gets a checkpoint after every step: ten times the step's number, with
// numbers in between inside the long steps, so the last number shows where a failed start
// stopped.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "calendar/CalendarRules.h"
#include "core/DelphiFormat.h"
#include "core/PlainText.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "platform/FirstFrame.h"
#include "settings/DamagedSettings.h"
#include "settings/FirstRunSettings.h"
#include "settings/RegistryValues.h"
#include "settings/SettingsStore.h"
#include "shell/ColourTable.h"
#include "shell/DisplayRoutines.h"
#include "shell/ProgramIcon.h"
#include "shell/ShellUtilities.h"
#include "shell/StartupFiles.h"
#include "shell/StartupRules.h"
#include "shell/TForm1.h"
#include "widgets/FittedText.h"
#include "widgets/TabSheets.h"

namespace {

// The size of the events page picture, which the grey brightness sources start with.
constexpr QSize kPagePictureSize(560, 300);
// The window's size while start-up places it.
constexpr int kStartClientWidth = 536;
constexpr int kStartClientHeight = 454;
constexpr int kStartPlacementHeight = 480;

const QDate kFirstPickerDate(1753, 1, 1);
const QDate kLastPickerDate(2150, 12, 31);

QStringList WithNotApplicable(QStringList items) {
  items << QStringLiteral("N/A");
  return items;
}

}  // namespace

void TForm1::FormCreate() {
  Startup.TicksHeld = true;  // until the first tick (step 49)
  StartPickersAndLists();
  StartDiagnosticsAndFolder();
  StartFirstUseState();
  StartWindowAndMenus();
  StartTrayAndLibrary();
  StartToday();
  StartSettings();
  StartFontsAndCount();
  StartOptionControls();
  StartPicturesAndSounds();
  StartLocationsAndPrefs();
  StartQuotationsAndScheme();
  StartFirstTick();
  StartEventsDiaryAndDate();
  StartNoticesAndMessages();
  StartGlobeAndBackup();
  // The full return to today: the spinners, the diary's buttons and memos follow today as
  // after a right click, so the first step from them starts at today.
  RightButtonCal();
  StartClockSync();
  PicturesAhead = {};
  platform::AfterFirstFrame(*this, [this] {
    RunGuarded([this] {
      StoreStartCount();
      CatchUpWorldLocations();
    });
  });
}

QString TForm1::ProgramFolderFor(platform::Registry& registry, const QString& programFile) {
  return settings::ProgramFolderFromRegistry(registry, programFile);
}

QString TForm1::WorkOutProgramFolder() { return ProgramFolderFor(services_.registry, RunningProgramFile()); }

void TForm1::StoreStartCount() {
  if (!std::exchange(startCountToStore_, false)) return;
  QString error;
  if (!settings::WriteStartCounter(ProgramFolder, Settings, &error))
    LogError(QStringLiteral("Start Count Not Saved"), error);
}

void TForm1::ReportDamagedSettings() {
  if (settingsProblems_.Empty()) return;
  QString error;
  const bool rewritten =
      settings::RewriteDamagedSettingsFiles(ProgramFolder, settingsProblems_.files, Settings, &error);
  if (!rewritten) LogError(QStringLiteral("Damaged Settings Not Rewritten"), error);
  services_.dialogs.MessageDlg(settings::DamagedSettingsMessage(settingsProblems_.files, rewritten, settingsProblems_.absent),
                               platform::MsgType::Warning, platform::mbOK);
}

// Steps 1 to 4: formats, the 2010 diary, the month and weekday lists, the grey pictures.
void TForm1::StartPickersAndLists() {
  // 1. Every date, time and number text of the program is made with '/', ':', '.' and ','
  //    (core/DelphiFormat.h), whatever the user's locale says.
  // 2.
  shell::ClearDiary2010(Diary2010);
  // 3. The locale's month and weekday names (weekdays Monday first, Sunday last).
  QStringList months;
  for (int month = 1; month <= 12; ++month) months << core::LocaleMonthName(month, true);
  for (int month = 1; month <= 12; ++month) MonthSelectorItems[month]->setText(months[month - 1]);
  QStringList weekdays;
  for (int day = 2; day <= 7; ++day) weekdays << core::LocaleDayName(day, true);
  weekdays << core::LocaleDayName(1, true);
  for (QComboBox* list : {DSTStartWeekCombo, DSTEndWeekCombo}) list->addItems(WithNotApplicable(weekdays));
  for (QComboBox* list : {DSTStartMonthCombo, DSTEndMonthCombo}) list->addItems(WithNotApplicable(months));
  // 4.
  CreateBrightnessSources(kPagePictureSize);
}

// Steps 5 to 10: the run-log switch, the calendar mode, the map layers, the program folder.
void TForm1::StartDiagnosticsAndFolder() {
  // 5. The run log needs the program folder, so it is worked out here already.
  DiagnosticsOn = settings::ReadDiagnosticsSwitch(services_.registry);
  if (DiagnosticsOn) {
    ProgramFolder = WorkOutProgramFolder();
    WriteRunLog(0);
  }
  QString outlook;
  Startup.OutlookInstalled = shell::OutlookExePath(services_.registry, outlook);
  GenerateShift = true;
  WriteRunLog(50);
  // 6. The text-width classes of the location labels are the fixed table of
  //    shell::CharWidthClass.
  RefreshPreview = true;
  Calendar.JulianMode = false;
  JulianCell = 0;
  GlobeRedraw = true;
  WriteRunLog(60);
  // 7. Every name is resolved against the program folder, so it is worked out first; the
  //    process's own current folder is never changed.
  ProgramFolder = WorkOutProgramFolder();
  LoadGlobeEnvironment(core::JoinPath(ProgramFolder, u"tglobe.env"));
  AddGlobePointLayer();
  WriteRunLog(70);
  // 8.
  CheckRequiredFiles(shell::StartupCheck::GlobeLayers);
  QStringList layers;
  for (const QString& layer : shell::RequiredFiles(shell::StartupCheck::GlobeLayers))
    layers << core::JoinPath(ProgramFolder, layer);
  // Read when the Location page first comes up (LatePictures.h).
  CheckGlobeLayers(layers);
  WriteRunLog(80);
  // 9.
  Settings.Ve2004.SundialBrightness = 128;
  DeskClockVisible = false;
  Startup.ScreenSaverAllowed = true;
  WriteRunLog(90);
  // 10.
  ProgramFolder = WorkOutProgramFolder();
  CheckRequiredFiles(shell::StartupCheck::Quotations);
  Quotes.QuoteFile.Bind(core::JoinPath(ProgramFolder, shell::RequiredFiles(shell::StartupCheck::Quotations).first()));
  Startup.TitleClock = false;
  Startup.NewVersionShown = false;
  Startup.NewsUpToDate = false;
  WriteRunLog(100);
}

// Steps 11 to 16: picker formats, colour lists, first-use flags, the first pictures.
void TForm1::StartFirstUseState() {
  // 11. Each picker shows dates only.
  DateTimePicker1->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
  OnThisDayPicker->setDisplayFormat(QStringLiteral("dd   MMMM   yyyy"));
  DateTimePicker3->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
  DateTimePicker2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  WriteRunLog(110);
  // 12. The window keeps its task-bar button, so that it stays reachable on desktops
  //     without a notification area. The quotation editor stays hidden until its setting
  //     is read.
  ShowQuotePanel(false);
  // The colour lists of the World Clocks and Catalog tabs get their colours as the tab is made.
  WriteRunLog(120);
  // 13.
  Startup.SundialBaseTime = platform::ToDateTimeValue(services_.clock.Now());
  Startup.SundialRefreshDue = false;
  Startup.WindowHidden = false;
  Startup.NewsCheckedThisRun = false;
  WriteRunLog(130);
  // 14.
  CompareSlot = 5;
  Startup.HomeDSTStartDayFlag = 0;
  for (bool* firstUse : {&Startup.TipFormFirstUse, &Startup.BackupFormFirstUse, &EventEditorFirstUse,
                         &ReplaceFormFirstUse, &CityEditorFirstUse, &DeskClockFirstUse, &CompareFormFirstUse,
                         &FinanceFormFirstUse, &ConversionFormFirstUse})
    *firstUse = true;
  Startup.AtomicFormFirstUse = true;
  Startup.AtomicSyncBusy = true;
  EventsSortedByName = true;
  WriteRunLog(140);
  // 15.
  LoadCategoryAndMoonPictures();
  WriteRunLog(150);
  StartCompareSlots();
  WriteRunLog(155);
  // 16.
  Exit.ClosingDown = false;
  Settings.Lx600.StartCounter = 0;
  Startup.LastTickTime = platform::ToDateTimeValue(services_.clock.Now());
  WriteRunLog(160);
}

// Steps 17 to 22: the window's place, the tools menu by version, the zone map, the pickers'
// range, the last backup, the help file.
void TForm1::StartWindowAndMenus() {
  // 17.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  move((area.width() - kStartClientWidth) / 2, (area.height() + Startup.SmallScreenOffset - kStartPlacementHeight) / 2);
  resize(kStartClientWidth, kStartClientHeight);
  WriteRunLog(170);
  // 18. The window's system menu has no copy of the tools menu here: the tools stay in the
  //     window and in the tray menu.
  // 19.
  const int v = shell::OsVersionCode();
  const shell::MenuItemsByVersion byVersion = shell::HiddenMenuItems(v, /*cdAutorunEnabled=*/false);
  for (const QString& name : byVersion.hidden)
    if (QAction* item = MainMenuItem(name)) item->setVisible(false);
  if (!byVersion.autorunCaption.isEmpty())
    for (const char* name : {"AutorunMenu", "DeactivateAutorunCD1"})
      if (QAction* item = MainMenuItem(QString::fromLatin1(name))) item->setText(byVersion.autorunCaption);
  WriteRunLog(190);
  // 20.
  LoadZoneMapPicture();
  WriteRunLog(200);
  for (const QString& name : shell::MenuItemsShownAgain(v, area.height()))
    if (QAction* item = MainMenuItem(name)) item->setVisible(true);
  for (QDateEdit* picker : {DateTimePicker1, DateTimePicker2, DateTimePicker3, OnThisDayPicker}) {
    picker->setDateRange(kFirstPickerDate, kLastPickerDate);
    picker->setEnabled(true);
  }
  QString windows;
  WindowsFolderPath(windows);
  Startup.LastBackupText = settings::LastBackupText(windows);
  widgets::SetFittedText(Help526, core::WithoutControlCharacters(Startup.LastBackupText));
  WriteRunLog(205);
  // 21. Start-up never changes the display mode, whatever the colour depth.
  // 22. Exceptions reach AppException from the first step on (the application object
  //     routes them there before start-up begins).
  HelpFile = core::JoinPath(ProgramFolder, u"LXMANUAL.HLP");
  ConversionPrecision = 8;
  WriteRunLog(220);
}

// Steps 23 and 24: the tray icon and the astronomy library.
void TForm1::StartTrayAndLibrary() {
  // 23.
  const QIcon icon = shell::ProgramIcon();
  setWindowIcon(icon);
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::setWindowIcon(icon);
  Tray.Main.Id = 0;
  Tray.Main.Tip = QStringLiteral("Orlenda");
  if (services_.tray) {
    services_.tray->SetClickHandler([this](int id, platform::TrayClick click) {
      RunGuarded([&] { TrayIconClick(id, click); });
    });
    services_.tray->Show(Tray.Main.Id, icon, Tray.Main.Tip);
    Tray.Main.Added = true;
  }
  WriteRunLog(230);
  // 24. The library file is checked like every required file, then loaded.
  LoadAstroLib();
  WriteRunLog(240);
}

// Steps 25 and 26: today, the year check, today's On This Day file.
void TForm1::StartToday() {
  // 25.
  PageControl1->SetMultiLine(true);
  const QDate today = services_.clock.Now().date();
  ChosenYear = today.year();
  ChosenMonth = today.month();
  ChosenDay = today.day();
  if (today.year() < 2000)
    ErrorExit(QStringLiteral("Your PC System date is before 2000 AD! \rPlease change your system date to the correct "
                             "year!\r\rOrlenda will now close down."));
  WriteRunLog(250);
  // 26.
  Startup.OnThisDayFileName = shell::OnThisDayFileName(today.year(), today.month(), today.day());
  {
    const QSignalBlocker quiet(OnThisDayPicker);
    OnThisDayPicker->setDate(today);
  }
  DateTimePicker3->setDate(today);
  WriteRunLog(260);
}

// Steps 27 to 30: the settings files and the first two batches of settings.
void TForm1::StartSettings() {
  // 27. A key that is missing or unusable keeps its first-run value, so a damaged settings
  //     file behaves like a fresh one, and a missing one like a fresh one too; both are told
  //     and written once all files are read (step 51).
  Settings = settings::FirstRunSettings();
  settingsProblems_ = {};
  for (const QString& file : shell::StartupSettingsFiles())
    if (!QFileInfo::exists(core::JoinPath(ProgramFolder, file))) settingsProblems_.NoteAbsent(file);
  CheckRequiredFiles(shell::StartupCheck::ServersAndSounds);
  WriteRunLog(270);
  settings::ReadNewsMapAndWorldSettings(ProgramFolder, Settings, &settingsProblems_);
  Calendar.Reform1752 = Settings.Ve2004.Reform1752;
  WriteRunLog(275);
  // 28.
  JulianMonth = Settings.Ve2004.Reform1752 ? 9 : 10;
  JulianYear = Settings.Ve2004.Reform1752 ? 1752 : 1582;
  {
    const QSignalBlocker quiet(CheckBox22);
    CheckBox22->setChecked(Calendar.Reform1752);
  }
  ToolButton49->setChecked(Settings.Ve2004.CursorPosition);
  ToolButton49Click();
  WriteRunLog(280);
  // 29.
  settings::ReadAppearanceRing(ProgramFolder, Settings, &settingsProblems_);
  ApplyCurrentAppearance();
  WriteRunLog(290);
  settings::ReadOptionSettings(ProgramFolder, Settings, &settingsProblems_);
  SchemeBox->clear();
  for (int n = 1; n <= Settings.Lx600.SchemeCount; ++n) SchemeBox->addItem(Settings.Lx600.SchemeNames[n]);
  WriteRunLog(295);
  // 30. Button and menu glyphs come with the pages that show them.
}

// Steps 31 to 33: the fonts, the first run, the start count.
void TForm1::StartFontsAndCount() {
  // 31. The program's fonts belong in the Windows folder, where an installer would have put
  //     them: a fresh machine gets them from the program folder first.
  QString windows;
  WindowsFolderPath(windows);
  // A font that could not be put there is named by the font check that follows.
  (void)shell::InstallProgramFonts(ProgramFolder, windows, shell::OsVersionCode());
  CheckFonts();
  WriteRunLog(310);
  // 32.
  int& startCounter = Settings.Lx600.StartCounter;
  if (startCounter == 0) FirstRun();
  WriteRunLog(320);
  // 33.
  const bool firstStart = startCounter == 0;
  ++startCounter;
  if (firstStart) SplitOnThisDay();
  WriteRunLog(330);
}

// Step 34: the options that start-up shows in their controls.
void TForm1::StartOptionControls() {
  const settings::TLx600Settings& o = Settings.Lx600;
  const QString iconsCaption =
      o.HideDesktopIcons ? QStringLiteral("Show Desktop Icons") : QStringLiteral("Hide Desktop Icons");
  for (const char* name : {"HideDesktopIconsInMenu", "HideDesktopIcons1"})
    if (QAction* item = MainMenuItem(QString::fromLatin1(name))) item->setText(iconsCaption);
  // The settings reader has already used a stored daylight type 1 as 0 and page 9 as 0.
  DaylightCombo->setCurrentIndex(o.DaylightType);
  PageSelector->setCurrentIndex(o.StartPageIndex);
  ShowAstronomyOptions();
  PageControl1->SetActivePageIndex(o.StartPageIndex);
  if (o.StartPageIndex == kCompactPage) PageControl1->SetMultiLine(false);
  WriteRunLog(340);
}

// Steps 35 to 37: the second pictures, the print and picture settings, the sounds, the
// user's pictures.
void TForm1::StartPicturesAndSounds() {
  // 35.
  LoadSecondPictures();
  WriteRunLog(350);
  settings::ReadPictureAndPrintSettings(ProgramFolder, Settings, &settingsProblems_);
  ShowCatalogStartSettings();
  ShowBackupAndSyncOptions();
  DateTimePicker2->setDate(platform::FromDateTimeValue(Settings.Lx600.StatisticsDate).date());
  ShowStatisticsStart();
  WriteRunLog(355);
  // 36.
  settings::ReadChimeSettings(ProgramFolder, Settings, &settingsProblems_);
  for (const shell::OptionalSound& sound : shell::PresentOptionalSounds(ProgramFolder, shell::SoundList::Chimes))
    ChimeComboBox->addItem(sound.entry);
  for (const shell::OptionalSound& sound : shell::PresentOptionalSounds(ProgramFolder, shell::SoundList::Alarms))
    ComboBox9->addItem(sound.entry);
  ChimeComboBox->setCurrentIndex(Settings.Lx600.ChimeChoice);
  SoundButton->setEnabled(Settings.Lx600.ChimeChoice == shell::kChimeUserFile);
  WriteRunLog(360);
  // 37.
  settings::ReadContrastSettings(ProgramFolder, Settings, &settingsProblems_);
  settings::TLx600Settings& o = Settings.Lx600;
  // The home location is read later: the month picture is the one of a northern home.
  const MonthPictureChoice choice{o.WallpaperTheme, 0.0, Settings.Lx2005.UserMonthPicture,
                                  Settings.Lx2005.UserMonthPicturePath};
  LoadUserPictures(o.MoonPhasePicturePath, o.AstronomyPicturePath, o.EventsPicturePath,
                   services_.clock.Now().date().month(), choice);
  WriteRunLog(370);
}

// Steps 38 to 44: the locations, the clock and quotation options, the window's z-order, the
// upgrade.
void TForm1::StartLocationsAndPrefs() {
  // 38 and 39.
  ReadHomeLocation(Settings);
  WriteRunLog(390);
  // 40.
  settings::ReadPrefs2003Settings(ProgramFolder, Settings, &settingsProblems_);
  StartAlarmEditor();
  WriteRunLog(400);
  // 41.
  settings::TLx2003Settings& p = Settings.Lx2003;
  // The clock faces take these options as their page is made; a colour outside the table
  // reads as its first colour, as the page's list takes it.
  p.ClockFace = shell::ColourIndexOrFirst(p.ClockFace);
  p.ClockHands = shell::ColourIndexOrFirst(p.ClockHands);
  if (ClockPanels[1].ShapeA) ShowClockFaceOptions();
  ToolButton47->setChecked(!Settings.Ve2004.ZoneMapSetting);
  ToolButton47Click();
  ShowQuotePanel(!p.HideQuoteEditor);
  settings::ReadSchemeNamesAgain(ProgramFolder, Settings, &settingsProblems_);
  WriteRunLog(410);
  // 42. The option boxes show the stored options; those that act at once (the window kept
  //     on top, its caption bar, the live astronomy caption) are applied.
  ShowOptionSettings();
  WriteRunLog(420);
  // 43.
  upgradeDone_ = Settings.Lx2002.UpgradeStage;
  if (upgradeDone_) Upgrade();
  WriteRunLog(430);
  // 44. Each settings file was open only for its own batch.
}

// Steps 45 to 48: the quotations, the date, the version texts, the event scheme.
void TForm1::StartQuotationsAndScheme() {
  // 45.
  OpenQuoteFile();
  WriteRunLog(450);
  // 46.
  Startup.RefreshNeeded = true;
  const QDateTime now = services_.clock.Now();
  Startup.PreviousDate = platform::ToDateTimeValue(now);
  DateTimePicker1->setDate(now.date());
  WriteRunLog(460);
  // 47.
  // The estimate is the least width; the label grows where the font needs more.
  const QString version = shell::VersionLine();
  widgets::SetRightAlignedText(About83, version, 565, shell::TextPixelWidthEstimate(version));
  Help19->setText(shell::VersionLineWithSystem(shell::RunningSystemName()));
  const QString about = QStringLiteral("Orlenda - calendar, clock and astronomy companion");
  for (QLabel* label : {Help15, About651, dxfLabel11}) widgets::SetFittedText(label, about);
  WriteRunLog(470);
  // 48. Any other scheme number leaves the name as it is, and an empty name makes the
  //     check name Data\ itself.
  const int scheme = Settings.Lx600.SchemeChosen;
  SchemeBox->setCurrentIndex(scheme - 1);
  if (scheme >= 1 && scheme <= settings::kSchemeSlots)
    EventFileName = QStringLiteral("Scheme6%1.TXT").arg(scheme, 2, 10, QLatin1Char('0'));
  EventFileName = core::JoinPath(ProgramFolder, QStringLiteral("Data\\") + EventFileName);
  FileError(EventFileName);
  ReadEvents(true);
  // The Events page as the start page came up before the scheme was known.
  if (PageControl1->ActivePageIndex() == kEventsPage) EventsTabSheetShow();
  WriteRunLog(480);
}

// Steps 49 to 51: the first tick, the window, the start count, the world clocks.
void TForm1::StartFirstTick() {
  // 49. Without a notification area the window is the only way in, so it is shown.
  Startup.TicksHeld = false;
  {
    const QScopedValueRollback<bool> worldClocksAfter(Startup.WorldClocksAfterTick, true);
    Timer1Timer();
  }
  const bool trayThere = services_.tray && services_.tray->Available();
  if (Settings.Lx600.ShowAtStartup || !trayThere)
    Details1Click();
  else
    Startup.WindowHidden = true;
  WriteRunLog(490);
  // 50. The count is the program's own bookkeeping: a failure to store it (a read-only
  //     program folder) is logged, not shown. A damaged LX600.INI gets the count with the
  //     rest of the file below. It is stored once the window is on the screen (the end of
  //     FormCreate): the safe replacement of the file waits for the disk, which the first
  //     drawing should not.
  startCountToStore_ = !settingsProblems_.files.contains(QStringView(settings::kLx600File));
  ShowWeekStartOption();
  WriteRunLog(500);
  // 51.
  settings::ReadDeskClockSettings(ProgramFolder, Settings.DeskClock, &settingsProblems_);
  ReportDamagedSettings();
  UpdateWorldWhenSeen();
  WriteRunLog(510);
}

// Steps 52 to 58: events, quotation, diary, the calendar's side panel, the first date, the
// contacts, the favourite report.
void TForm1::StartEventsDiaryAndDate() {
  // 52.
  RefreshEventsAndRows();
  Startup.RefreshNeeded = false;
  CalcMiniCalendar();
  SpeedButton81Click();
  WriteRunLog(520);
  // 53.
  ReadDiaryFiles();
  WriteRunLog(530);
  // 54.
  switch (Settings.Lx2003.CalendarViewMode) {
    case 0: ToolButton56Click(); break;
    case 1:
    case 2:
      ShowSidePanelMode(Settings.Lx2003.CalendarViewMode);
      CalcMiniCalendar();
      break;
    case 3: ToolButton55Click(); break;
    case 4: ToolButton58Click(); break;
    default: break;
  }
  WriteRunLog(540);
  // 55.
  DateTimePicker1Change();
  WriteRunLog(550);
  // 56.
  if (Settings.Lx2003.ShowQuotes) ShowQuoteOnCalendar();
  OpenContacts();
  WriteRunLog(560);
  // 57.
  if (const CatalogSelector* selector = CatalogSelectorOf(Settings.Lx2003.FavouriteReport))
    (this->*(selector->click))();
  WriteRunLog(570);
  // 58. The diary views cover 2000 to 2010 only.
  if (services_.clock.Now().date().year() > 2010 && Settings.Lx2003.CalendarViewMode >= 3) ToolButton56Click();
  Shape31->hide();
  WriteRunLog(580);
}

// Steps 59 to 66: the new-version notice, On This Day, the start messages, the desk clock,
// the run-log switch.
void TForm1::StartNoticesAndMessages() {
  // 59.
  const settings::TNewsFileSettings& news = Settings.News;
  if (shell::NewVersionAvailable(news.LatestVersion, news.LatestBuild)) {
    widgets::SetFittedText(Label369, core::WithoutControlCharacters(shell::NewVersionNotice(
                                         news.LatestVersion, news.LatestBuild, news.LatestDate)));
    Startup.NewVersionShown = true;
    ShowQuotationPlace();
  }
  WriteRunLog(590);
  // 60. A missing day file leaves the page empty: the notes of a day are not required.
  LoadOnThisDay(core::JoinPath(ProgramFolder, QStringLiteral("On This Day\\") + Startup.OnThisDayFileName));
  WriteRunLog(600);
  // 61.
  StartMessages(upgradeDone_);
  WriteRunLog(610);
  // 62.
  if (Settings.DeskClock.DeskClockOpened) {
    Image3Click();
    Form6Button4Click();
    DeskClockVisible = true;
  }
  WriteRunLog(620);
  // 63.
  Label371->setText(QString::number(Settings.Lx600.StartCounter));
  Alarm1ButtonClick();
  WriteRunLog(630);
  // 64. Hidden pages hold no system resources to give back.
  // 65.
  if (DiagnosticsOn) settings::ResetDiagnosticsSwitch(services_.registry);
  WriteRunLog(650);
  // 66. The program folder stays where every name is resolved.
  WriteRunLog(660);
}

// Steps 67 to 70: the globe's time and view, the brightness sliders, the automatic backup.
void TForm1::StartGlobeAndBackup() {
  // 67.
  const QDateTime now = services_.clock.Now();
  GlobeSpin = false;
  const double moment = platform::ToDateTimeValue(now);
  sbtime->setValue(int(std::nearbyint((moment - std::floor(moment)) * 1440)));
  sbdate->setValue(now.date().dayOfYear() - 1);
  WriteRunLog(670);
  // 68.
  StartLocationMap();
  ShowGlobeProjection(Settings.Lx2005.WorldMap3D);
  ToolButton39Click();
  switch (Settings.Lx2005.ChosenMapRegion) {
    case 1: Europe1Click(); break;
    case 2: USA1Click(); break;
    case 3: Australasia1Click(); break;
    case 4: Asia1Click(); break;
    case 5: MiddleEast1Click(); break;
    case 6: Africa1Click(); break;
    case 7: SouthAmerica1Click(); break;
    case 8: AtlanticOcean1Click(); break;
    case 9: IndianOcean1Click(); break;
    case 10: ShowWholeWorld(); break;
    case 11: CentralEurope1Click(); break;
    default: break;
  }
  WriteRunLog(680);
  // 69. Each slider's change rebuilds its picture.
  const settings::TContrastSettings& contrast = Settings.Contrast;
  Pictures.TrackBar1Position = contrast.EventsContrast;
  BrightenEventsImage();
  Pictures.TrackBar3Position = contrast.MoonContrast;
  BrightenMoonPhaseImage();
  Pictures.TrackBar4Position = contrast.AstronomyContrast;
  BrightenSunAndMoonImage();
  WriteRunLog(690);
  // 70.
  if (shell::AutomaticBackupDue(Settings.Lx600.StartCounter)) {
    Startup.BackupFormFirstUse = false;
    Form5Button2Click();
  }
  WriteRunLog(700);
}
