#pragma once
// The main window's own part: its page control and sheets, its two timers and the
// program-wide state of start-up, the tick and the services.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "astrolib/AstroLib.h"
#include "core/DelphiFormat.h"
#include "core/FileStamp.h"
#include "shell/Diagnostics.h"
#include "shell/Diary.h"
#include "shell/OneBasedArray.h"
#include "shell/PicturesAhead.h"
#include "shell/StartupFiles.h"
#include "shell/AlarmRules.h"
#include "shell/TickRules.h"
#include "platform/ClockChangeWatch.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/Tray.h"
#include "settings/Settings.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QLineEdit;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLibrary;
class QMainWindow;
class QMenu;
class QPainter;
class QProgressBar;
class QToolButton;
class QRect;
class QTimeEdit;
class QTemporaryDir;
class QTextEdit;
class QTimer;
class QWidget;
class TForm1;
class TForm11;
class TForm5;

namespace platform {
struct PlatformServices;
enum class SpecialFolder;
}

namespace timesync {
class TAtomicForm;
}

namespace widgets {
class TPageControl;
class TPictureBox;
class TTabSheet;
}  // namespace widgets

class ShellPart {
 public:
  // Page indexes of PageControl1 that handlers select and test by number.
  enum Page {
    kCalendarPage = 0,
    kMoonPage = 1,
    kSundialPage = 2,
    kAstronomyPage = 3,
    kEventsPage = 4,
    kOnThisDayPage = 5,
    kLocationPage = 6,
    kClockFacesPage = 7,
    kConversionPage = 8,
    kCatalogPage = 9,
    kEventEditorPage = 10,
    kContactsPage = 11,
    kCompactPage = 12,
    kReportsPage = 13,
    kPreferencesPage = 14,
    kHelpPage = 15,
    kPlanetsPage = 16,
    kNewsPage = 17,
    kAboutPage = 18,
    kPageCount = 19
  };

  widgets::TPageControl* PageControl1 = nullptr;
  widgets::TTabSheet* CalendarTabSheet = nullptr;
  widgets::TTabSheet* MoonTabSheet = nullptr;
  widgets::TTabSheet* SunDialTabSheet = nullptr;
  widgets::TTabSheet* AstronomyTabSheet = nullptr;
  widgets::TTabSheet* EventsTabSheet = nullptr;
  widgets::TTabSheet* OnThisDayTabSheet = nullptr;
  widgets::TTabSheet* LocationTabSheet = nullptr;
  widgets::TTabSheet* ClockFacesTabSheet = nullptr;
  widgets::TTabSheet* ConversionTabSheet = nullptr;
  widgets::TTabSheet* CatalogTabSheet = nullptr;
  widgets::TTabSheet* EventEditorTabSheet = nullptr;
  widgets::TTabSheet* ContactsTabSheet = nullptr;
  widgets::TTabSheet* LXOriginalTabSheet = nullptr;
  widgets::TTabSheet* ReportsTabSheet = nullptr;
  widgets::TTabSheet* PreferencesTabSheet = nullptr;
  widgets::TTabSheet* HelpTabSheet = nullptr;
  widgets::TTabSheet* PlanetsTabSheet = nullptr;
  widgets::TTabSheet* RSSTabSheet = nullptr;
  widgets::TTabSheet* AboutTabSheet = nullptr;

  QTimer* Timer1 = nullptr;  // the tick: every second, or only at the seconds its steps keep
  static constexpr int kTickMilliseconds = 1000;
  std::unique_ptr<platform::ClockChangeWatch> ClockWatch;
  QTimer* Timer2 = nullptr;  // does nothing; only ever switched off by the exits

  // The folder every file name is built from, with a trailing '/'.
  QString ProgramFolder;

  // ---- Start-up and the program-wide state it sets (FormCreate.cpp, ShellControls.cpp;
  // the plain rules are in StartupRules.h) ----

  // Every setting of the settings files: the one copy the whole program reads and Apply writes.
  settings::TSettings Settings;
  // The running program's file; the program folder is its folder unless the registry's
  // "Path" names another.
  QString ProgramFile;
  QString HelpFile;  // the manual

  // The flags and values start-up sets for the tick and the services that run after it.
  struct TStartupFlags {
    bool OutlookInstalled = false;
    bool RefreshNeeded = false;       // the next tick runs its once-a-minute blocks
    double LastTickTime = 0;          // the moment of the previous tick (a date-time value)
    double PreviousDate = 0;          // the start moment
    int SmallScreenOffset = 0;        // moves the centred window down on a small screen
    int HomeDSTStartDayFlag = 0;      // passed to the astronomy library
    double SundialBaseTime = 0;
    bool SundialRefreshDue = false;
    // The window is away in the tray (closed into it, or left there by start-up): the tick's
    // texts and menu items that only the window shows wait for it to come back.
    bool WindowHidden = false;
    bool NewsCheckedThisRun = false;
    bool NewsUpToDate = false;
    bool NewVersionShown = false;     // the new-version notice is up
    bool TitleClock = false;          // the caption shows the date and time
    bool ScreenSaverAllowed = false;  // false while the program keeps the screen saver off
    // Set while start-up has not yet read what the tick uses: a box start-up opens before its
    // first tick (a damaged map or picture) lets the timer fire, and such ticks do nothing.
    bool TicksHeld = false;
    // Set for start-up's first tick: start-up makes the world locations and clocks itself
    // right after it, once the desk clock's settings are read, so the tick leaves them.
    bool WorldClocksAfterTick = false;
    QString LastBackupText;           // "Last Backup: ..." of the backup record
    QString OnThisDayFileName;        // today's On This Day file, relative to "On This Day\"
    // Windows made on first use.
    bool AtomicFormFirstUse = false;
    bool AtomicSyncBusy = false;
    bool TipFormFirstUse = false;
    bool BackupFormFirstUse = false;
  };
  TStartupFlags Startup;

  // The tray icons: the main icon (made at start-up) and the news icon.
  struct TTrayIconData {
    int Id = 0;
    QString Tip;
    bool Added = false;
  };
  struct TTray {
    TTrayIconData Main;
    TTrayIconData News{1, {}, false};
    QStringView IconName;  // the icon the tick last gave the window and the tray ("NLXICON" ..)
  };
  TTray Tray;

  // Controls start-up fills. The tray menu, the month menu and the tools menu (whose items
  // the version code hides); the version, backup and start-count lines of the Help and
  // About pages; the new-version notice; the option lists of the Preferences page.
  QMenu* PopupMenu1 = nullptr;
  QAction* Details1 = nullptr;  // shows the window
  QAction* Close1 = nullptr;    // the About box
  QAction* About1 = nullptr;    // the real exit
  QMenu* MonthSelector = nullptr;
  shell::OneBasedArray<QAction*, 12> MonthSelectorItems{};  // January1 .. December1
  QMenu* MainMenu1 = nullptr;
  QLabel* Help15 = nullptr;
  QLabel* Help19 = nullptr;
  QLabel* Help526 = nullptr;
  QLabel* Label371 = nullptr;
  QLabel* About83 = nullptr;
  QLabel* About651 = nullptr;
  QLabel* dxfLabel11 = nullptr;
  QLabel* Label369 = nullptr;
  QFrame* Shape31 = nullptr;
  QComboBox* DaylightCombo = nullptr;
  QComboBox* PageSelector = nullptr;
  // The page chosen in PageSelector opens at the next start (once Apply has stored it).
  void PageSelectorChange();
  QComboBox* ChimeComboBox = nullptr;
  QComboBox* ComboBox9 = nullptr;
  QDateEdit* DateTimePicker2 = nullptr;  // the statistics date

  // ---- The tick (Tick.cpp; its plain rules are in TickRules.h, its labels are made by
  // ClockLabels.cpp) ----

  // The steps of the tick that other features fill in. Each is called in its place in the
  // tick with the moments the tick answers for, and does nothing while it is null. The steps
  // that may open a box run only in a tick that is not itself running inside a box.
  struct TTickSteps {
    void (*InternetCheck)(TForm1&, const shell::TTickWindow&) = nullptr;  // second 45 of a minute
    void (*HourlyChime)(TForm1&, const shell::TTickWindow&) = nullptr;    // a full hour
    void (*Alarms)(TForm1&, const shell::TTickWindow&) = nullptr;         // every tick, after the tray
  };

  // What the tick keeps from one tick to the next and gives to other windows. The flags of
  // start-up it shares with the rest of the program (RefreshNeeded, LastTickTime, ...) stay
  // in Startup.
  struct TTickState {
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int TaskbarEdge = 0;  // 0 bottom, 1 top, 2 left, 3 right
    int TodayYear = 0;
    int TodayMonth = 0;
    int TodayDay = 0;
    shell::TrayDayState TrayDayState = shell::TrayDayState::Night;
    // The moment up to which the steps that may open a box have answered; a tick inside a box
    // leaves them to the first tick after it.
    double BoxStepsUpTo = 0;
    int Depth = 0;         // ticks under way; more than one while a box opened by a tick is up
    bool BoxOpen = false;  // a box opened from a tick is up
    // A tick in the tray left the pages' sky, the planets' pickers and the world clocks for
    // the window's return (CatchUpAwayPages).
    bool PagesOwed = false;
    TTickSteps Steps;
  };
  TTickState Tick;

  // The clock labels and pickers the tick keeps, on the pages that show them.
  QLabel* Label489 = nullptr;       // Calendar page's top bar: the date and time
  QLabel* Label70 = nullptr;        // Calendar page's top bar: today's date
  QLabel* Label447 = nullptr;       // compact view: the date and time, the day of the year
  QLabel* LeapImage = nullptr;      // compact view: shown in a leap year
  QLabel* DSTClockImage = nullptr;  // Calendar page: shown while daylight saving is in force
  QLabel* DSTClockImage2 = nullptr; // compact view: the same
  QLabel* About348 = nullptr;       // About page: the system and its uptime
  QLabel* AstroLabel4 = nullptr;    // Sun and Moon page: the time of the sky texts
  QLabel* EventLabel193 = nullptr;  // Events page: the time of the day facts
  QLabel* MoonLabel196 = nullptr;   // Moon page: the time of the day facts
  QDateEdit* DateTimePicker6 = nullptr;  // Planets page: the date and time shown
  QTimeEdit* DateTimePicker7 = nullptr;
  QLabel* Label12 = nullptr;        // Planets page: the moment shown, while the pickers are hidden
  QLabel* Label11 = nullptr;        // Planets page: the home location's line
  // The tools-menu items that say whether the program keeps the screen saver off.
  QAction* PreventScreenSaver1 = nullptr;
  QAction* PreventScreenSaver2 = nullptr;

  // The tick: from Timer1 (every second, or while the window is away in the tray at the
  // seconds its steps keep), once from start-up before the first date is shown, again after
  // the home location changed, and when the clock was set. Reads the clock once.
  void Timer1Timer();
  // Opens a box from inside the tick (an alarm, a message): while a box of the tick is up no
  // other is opened, and false says so.
  template <class Show>
  bool ShowTickBox(Show&& show) {
    if (Tick.BoxOpen) return false;
    Tick.BoxOpen = true;
    struct Closed {
      bool& open;
      ~Closed() { open = false; }
    } closed{Tick.BoxOpen};
    std::forward<Show>(show)();
    return true;
  }

  // ---- News, the update notice and the euro rates (News.cpp, NewsPage.cpp; the readers and
  // rules are in news/) ----

  struct TNewsCheckState {
    int NewsCheckCount = 0;  // seconds 45 in this run
    bool Busy = false;       // the check's downloads are under way
    bool StoreFailed = false;  // a download of this check could not be stored
    // Where the check's downloads land until they have been checked.
    std::shared_ptr<QTemporaryDir> Staging;
    QString Text;                    // the newsletter as the News page shows it
    QTimer* BalloonTimer = nullptr;  // stands for the news balloon's own time-out
  };
  TNewsCheckState NewsCheck;
  // The events of the news icon.
  enum NewsIconEvent { kBalloonHide = 1027, kBalloonTimeout = 1028, kBalloonUserClick = 1029 };

  // The tick's step at second 45: the news file, the euro rates, the clock synchronisation
  // (when its option is on) and a newer newsletter. The downloads go on after the tick.
  void InternetCheck(const shell::TTickWindow& window);
  // "Modem", "LAN", "Proxy" or "Modem Busy"; false (and empty) without a connection.
  bool ConnectionTypeText(QString& text);
  // A modem, a LAN or a proxy: the connections a news check goes out over.
  bool CheckableConnection();
  // Downloads `url` into the check's temporary folder as `stagedName`; `take` checks it and
  // puts it in place. `done` gets whether both succeeded.
  void DownloadUrlToFile(const QString& url, const QString& stagedName, std::function<bool(const QString&)> take,
                         std::function<void(bool)> done);
  // The rates page to EURORATE.INI, the three rates of the currency table and ruve2007.ini
  // [Currencies], then `then` (also when the download failed, which changes nothing).
  void DownloadEuroRates(std::function<void()> then);
  void AddNewsIcon();
  void ShowNewsBalloon(const QString& day, const QString& month, const QString& year, const QString& version,
                       const QString& build);
  void RemoveNewsIcon();
  void WMNewsIcon(int event);

  // ---- The hourly chime and the four alarms (Alarms.cpp; the plain rules are in
  // AlarmRules.h) ----

  // The user's chime file chooser beside the chime list, and the alarm editor of the
  // Preferences page: the four buttons choose the alarm edited, ToolButton54 arms it.
  QAbstractButton* SoundButton = nullptr;
  std::array<QAbstractButton*, 5> AlarmButtons{};  // 1 to 4 (Alarm1Button .. Alarm4Button)
  QAbstractButton* ToolButton54 = nullptr;         // the edited alarm on or off
  QAbstractButton* ToolButton59 = nullptr;         // the alarm's own sound file (sound 2 only)
  QDateEdit* DateTimePicker4 = nullptr;            // the alarm's date
  QTimeEdit* DateTimePicker5 = nullptr;            // the alarm's time of day
  QCheckBox* DateCheck = nullptr;
  QCheckBox* TimeCheck = nullptr;
  QLineEdit* AlarmNoteEdit = nullptr;

  struct TAlarmState {
    int Edited = 0;                // the alarm whose button is down, 0 for none
    QStringList UnplayableToldOf;  // sound files already told as unplayable in this run
    // Draws 0 to 7 for a random chime; null: the program's random generator.
    std::function<int()> ChimeDraw;
  };
  TAlarmState Alarms;

  // The tick's full-hour step: the chime of ChimeChoice.
  void HourlyChime(const shell::TTickWindow& window);
  // The tick's last step with a box: alarms 1 to 4 in order.
  void AlarmStep(const shell::TTickWindow& window);
  void ChimeComboBoxChange();
  void SoundButtonClick();
  // The editor: a button chooses the alarm edited and shows its values.
  void AlarmButtonClick(int alarm);
  void Alarm1ButtonClick() { AlarmButtonClick(1); }
  // Start-up: the editor's own values (LX2003.INI [Alarm Clock]) in its controls; an alarm
  // whose needed time or date is out of range stays off.
  void StartAlarmEditor();
  void ToolButton54Click();
  void DateTimePicker4Change();
  void DateTimePicker5Change();
  void ComboBox9Change();
  void SpeedButton86Click();
  void TimeCheckClick();
  void DateCheckClick();
  void AlarmNoteEditChange();

 private:
  void BuildAlarmControls();
  void BuildClockSyncControls();
  // Plays a sound of the program folder or the user's own; a file that cannot be played is
  // handed to `tell` once a run. False when it did not play.
  bool PlaySound(const shell::SoundToPlay& sound, const std::function<void(const QString&)>& tell);
  // Ends a looping alarm sound.
  void StopLoopingSound();
  void RingAlarm(int alarm, shell::AlarmRing ring);
  void ShowAlarmValues(const settings::TAlarmTimeRec& time, bool byDate, bool byTime, bool on, const QString& note);
  void ShowEditedAlarm();
  settings::TAlarmTimeRec* EditedAlarmTime();
  settings::TAlarmTextRec* EditedAlarmTexts();

 public:

  // ---- PC clock synchronisation (ClockSync.cpp; the window is timesync::TAtomicForm) ----

  // The command line without the program's name: "-s" and "-d" start the synchronisation.
  QStringList CommandLineArguments;
  // The synchronisation window: made on first use (AtomicFormFirstUse), then kept.
  timesync::TAtomicForm* AtomicForm = nullptr;
  QAction* ClockSync1 = nullptr;  // the tray menu's item that opens it
  quint16 TimeServerPort = 123;   // the "ntp" service
  // The window, made when it is first needed.
  timesync::TAtomicForm& AtomicFormWindow();
  // The menu item: shows the window.
  void ClockSync1Click();
  // The internet check's synchronisation: when the "Synchro:" option is on, the window
  // (hidden) sets the clock now and is closed again; Help19 then shows the last setting.
  // With the option off the clock is left alone.
  void InternetCheckClockSync();
  // The end of start-up: with "-s" or "-d" on the command line the window is made, which
  // starts its timed mode; "-s" shows it.
  void StartClockSync();
  // A later start of the program on this folder handed over its command line: the main
  // window comes to the front, "-s" and "-d" start the timed mode if it is not running ("-s"
  // shows its window; "-d" leaves every window as it is).
  void LaterStart(const QStringList& arguments);

  // ---- The window shell (WindowShell.cpp) ----

  // Shows the window (not while the program is closing down).
  void Details1Click();
  // The window is back from the tray: what the tick left while it was away, brought up to now
  // before it is drawn.
  void WindowBackFromTray();
  // A page comes up: its clock texts, which wait while it is away, brought up to now.
  void CatchUpClockTexts();
  // The window is back: the sky, planets and world-clock texts the tray's ticks left, made
  // for now as a refresh tick makes them.
  void CatchUpAwayPages();
  // The system's clock was set, or the machine woke from sleep (platform::ClockChangeWatch).
  void ClockWasSet();
  // A message of the tray icon: the open desk clock comes back on every one; the right button
  // opens the tray menu (not while closing down), the left (a double click unless "One
  // Click" is on) shows the window.
  void TrayIconClick(int id, platform::TrayClick click);
  // The close button, Alt+F4 and the window manager's close: the window hides and the program
  // stays in the tray. Without a tray there is no way back to a hidden window, so closing
  // ends the program as its Exit does. True when the window was only hidden.
  bool FormClose();
  // The About box.
  void Close1Click();
  // The real exit (also Button36Click): the timers stop, on the first run with "Run At
  // Startup" on the autostart entry is written, the library is released and the program ends
  // with code 0. Nothing else is saved.
  [[noreturn]] void About1Click();
  [[noreturn]] void Button36Click() { About1Click(); }
  // Hides the window and goes back to the calendar page.
  void Button35Click();
  // The end of the desktop session: the first run's autostart entry, and the screen saver
  // let go again when the program kept it off. The program does not end itself here.
  void QueryEndSession();
  // Last work of the window at any exit, also of a start-up stopped half-way: the tray icons
  // go; nothing is written.
  void FormDestroy();
  // The message box whose buttons take the captions given (platform::Dialogs).
  int MessageDlgWithCaptions(const QString& text, platform::MsgType type, unsigned buttons,
                             const QStringList& captions);
  // The window fills the part of the screen that the desktop's panels leave free.
  void SetWindowBoundArea();
  // A tools-menu item by name; null when the menu has none.
  QAction* MainMenuItem(const QString& name) const;

  // ---- First run, upgrade, start messages, shortcuts (FirstRunPart.cpp; the plain pieces
  // are in FirstRun.h) and the backup window (BackupPart.cpp, TForm5.h) ----

  // The first start after installation (the count still 0): the shortcuts with the read-me,
  // the installation and uninstall records, the appearance's font, and the snapshot of the
  // settings and data files in Backups\ (a snapshot that exists is never overwritten).
  void FirstRun();
  // The first start after an upgrade: the uninstaller kept in the Windows folder, the
  // shortcuts, both upgrade flags written back, the earlier release's event schemes
  // converted (when asked for), and the records of this release.
  void Upgrade();
  // The messages of an upgrade and of the 1st, 2nd and 5th start.
  void StartMessages(bool upgradeDone);
  // The program's shortcuts as desktop entries in the menu and desktop folders.
  void GenerateXPShortcuts(bool withReadMe);
  void Generate98Shortcuts(bool withReadMe);
  // The shortcuts made again, and the Internet links copied into the Favorites folder.
  void CreateShortcut1Click();
  // The all-users menu and desktop folders: the registry store's "Shell Folders" values, by
  // default the desktop's own folders. With a trailing '/'; empty when there is none.
  QString CommonProgramsFolder();
  QString CommonDesktopFolder();

  // The backup window: made on first use, then kept.
  TForm5* Form5 = nullptr;
  TForm5& Form5Window();
  // Opens the backup window.
  void BackupRestore1Click();
  // The backup window's OK, as start-up's automatic backup runs it: the Windows-drive backup.
  void Form5Button2Click();
  // The Help page's buttons that open the backup window and make the shortcuts again.
  QAbstractButton* BackupRestore1 = nullptr;
  QAbstractButton* CreateShortcut1 = nullptr;
  void BuildBackupControls();
  // The two options beside them: the automatic backup of every 21st start goes on without
  // asking ("Automatic:"), and the internet check sets the PC clock ("Synchro:"). A click
  // takes effect at once; Apply keeps it. Start-up shows the stored options.
  QCheckBox* AutoBackCheckBox = nullptr;
  QCheckBox* SynchCheckBox = nullptr;
  void AutoBackCheckBoxClick();
  void SynchCheckBoxClick();
  void ShowBackupAndSyncOptions();

  // ---- Error exits, the run log and shell utilities (ErrorExits.cpp, RunLog.cpp,
  // FormUtilities.cpp; the plain pieces are in ShellUtilities.h) ----

  // The outside astronomy library, while it is loaded (start-up loads it, the exits release it).
  std::unique_ptr<QLibrary> AstroLibHandle;
  bool AstroLibLoaded() const { return AstroLibHandle != nullptr; }
  // Start-up (AstroLibLoader.cpp): loads the library by its full path in the running program's
  // own folder (never in a program folder a setting names: loading runs the library's code)
  // and finds every entry point. A missing file, a file that does not load and a file without
  // one of the entry points all end the program like a missing required file (FileError's
  // message, naming the file).
  void LoadAstroLib();
  // The running program's file: ProgramFile, or the executable when that is not set.
  QString RunningProgramFile() const;
  // The entry points while the library is loaded (all null before the load and after the
  // release), e.g. Form().AstroLib().RiseAndSet(...).
  const AstroLibEntryPoints& AstroLib() const;

  // Start-up writes its run log only while this is set.
  bool DiagnosticsOn = false;
  // Used share of each fixed drive of the last drive report, in percent; 128: no drive.
  std::array<quint8, 26> DriveUsagePercent = [] {
    std::array<quint8, 26> none;
    none.fill(128);
    return none;
  }();

  // How the program ends. ClosingDown is set by every exit before anything else; the window is
  // not shown again while it is set. UnderWay: the process end was asked for (a test's exit
  // comes back as an exception, which then passes on unhandled).
  struct TExitState {
    bool ClosingDown = false;
    bool UnderWay = false;
  };
  TExitState Exit;

  // The exits that end the program because something went wrong. Each sets Exit.ClosingDown,
  // stops both timers, tells the user, appends to the error log where it says so, releases
  // the astronomy library and ends the process with code 1; none of them returns then.
  // FileError guards a required file: nothing happens when the file exists.
  void FileError(const QString& fileName);
  // The stop of FileError itself, for a required file that is there but unusable as well.
  [[noreturn]] void MissingFileExit(const QString& fileName);
  // Missing user pictures are replaced in memory by their fall-backs; a missing fall-back
  // ends the program like FileError, naming the user's picture.
  void FileError2(QString& moonPhasePicturePath, QString& astronomyPicturePath, QString& eventsPicturePath);
  // An exception no handler caught: its message in the exception box, then the exit.
  [[noreturn]] void AppException(const QString& message);
  // The common error exit: `message` in an error box (or the exception box), one line for
  // `loggedFile` in the error log when given, the library released, exit code 1.
  enum class ExitBox { ErrorMessage, ExceptionBox };
  [[noreturn]] void ErrorExit(const QString& message, const QString* loggedFile = nullptr,
                              ExitBox box = ExitBox::ErrorMessage);
  // The steps every exit shares: first Exit.ClosingDown and the timers, last the library and
  // the process (the user's own exit ends with code 0).
  void BeginClosingDown();
  void FreeAstroLib();
  [[noreturn]] void EndProcess(int exitCode);
  // Runs a slot body (or an event's delivery) so that no exception leaves it: whatever
  // escapes ends the program through AppException. An exit already under way passes on.
  template <class Body>
  void RunGuarded(Body&& body) {
    try {
      std::forward<Body>(body)();
    } catch (...) {
      HandleEscapedException(std::current_exception());
    }
  }
  void HandleEscapedException(std::exception_ptr error);

  // A failure the program goes on after, of its own bookkeeping rather than of anything the
  // user changed: "<what>: <date and time>, <detail>" in the error log (and on standard
  // error, for a program folder where the log cannot be written either). No message box.
  void LogError(const QString& what, const QString& detail);

  // Appends a start-up checkpoint to the run log while DiagnosticsOn is set (0 starts a new log).
  void WriteRunLog(int checkpoint);

  // Registry strings of machine-wide (RegRead) and per-user (RegRead2) keys; `code` 0 read,
  // 1 value missing, 2 key not opened; `text` is left alone unless the value exists.
  void RegRead(const QString& key, const QString& name, QString& text, int& code);
  void RegRead2(const QString& key, const QString& name, QString& text, int& code);
  // Modifier keys held right now (false when the system service is missing).
  bool CtrlKeyDown();
  bool ShiftKeyDown();
  bool AltKeyDown();
  platform::HeldKeys KeysHeld();
  // The Windows folder stand-in, with a trailing '/'; empty when it cannot be made.
  void WindowsFolderPath(QString& text);
  // The local zone's standard offset from UTC in hours, east positive, without daylight saving.
  void LocalZoneOffsetHours(double& hours);
  // The drive report lines for the disk-space list; fills DriveUsagePercent.
  QStringList FillDriveSpaceReport();
  // Opens an http: or https: address in the default browser; anything else is refused with
  // a message. Failures are told to the user.
  void OpenWebSite(const QString& url);

  // Resets the highlight of every page's tab.
  void UnhighlightTabs();
  // ---- Pages, tabs and help (Pages.cpp, PageHelp.cpp; the plain rules are in PageRules.h) ----

  // The compact view: its top panel with the page buttons, and the box of everything under it.
  QFrame* Panel11 = nullptr;
  QWidget* GroupBox11 = nullptr;
  // The page buttons of the compact view's top panel. Each selects its page; ToolButton10
  // prints the old-style year instead while the old-style view is on.
  QToolButton* ToolButton2 = nullptr;   // the calendar
  QToolButton* ToolButton3 = nullptr;   // the moon phases
  QToolButton* ToolButton4 = nullptr;   // the sundial
  QToolButton* ToolButton5 = nullptr;   // the events
  QToolButton* ToolButton6 = nullptr;   // the sun and moon
  QToolButton* ToolButton7 = nullptr;   // On This Day
  QToolButton* ToolButton8 = nullptr;   // the world clocks
  QToolButton* ToolButton10 = nullptr;  // the catalog (its click is the printing part's)
  QToolButton* ToolButton11 = nullptr;  // the reports
  QToolButton* ToolButton12 = nullptr;  // the news
  // The help buttons: the window's own (the caption's on other systems), and the page help
  // buttons of the event editor, the reports and the location page.
  QToolButton* HelpButton = nullptr;
  QToolButton* ToolButton34 = nullptr;
  QToolButton* ToolButton36 = nullptr;
  QToolButton* ToolButton42 = nullptr;
  QAbstractButton* Button30 = nullptr;  // the support mail
  QProgressBar* ProgressBar1 = nullptr;  // the Help page's bar
  // The About page: its picture and the labels that are hidden while it fades in.
  widgets::TPictureBox* AboutImage = nullptr;  // the control "AboutImg"
  QLabel* Label645 = nullptr;
  QLabel* About273 = nullptr;
  QLabel* About209 = nullptr;
  QLabel* About274 = nullptr;

  // The show handlers of the full-size pages of this part: the full-size layout, then the
  // page's own step.
  void PreferencesTabSheetShow();
  void AboutTabSheetShow();
  void ReportsTabSheetShow();
  void HelpTabSheetShow();
  void PlanetsTabSheetShow();
  void RSSTabSheetShow();
  // The compact view (page 12): its small window, the top panel's place, the tab row scrolled
  // and the compact date shown. The old-style view stays as it is: it lives on this page.
  void LXOriginalTabSheetShow();
  // The compact view's date line: the right button centres the small window, any other
  // shows or hides the top panel.
  void Label447MouseDown(Qt::MouseButton button);
  // The calendar page's month picture: the right button centres the window.
  void StarSignImageMouseDown(Qt::MouseButton button);
  // A double click on the window's body moves it to (client width div 2, client height div 2).
  void FormDblClick();
  // The user leaves a page by its tab: the old-style view is left unless the page is the
  // compact view.
  void PageControl1Changing();
  // After the user's change of page: sliders hidden, one tab row for the compact view, the
  // event editor's first row, the About picture's fade, and the Shift warning of the
  // Planets page.
  void PageControl1Change();
  // Fades the About picture in from black in 65 steps, one step per tick of a short timer:
  // the labels over the picture are hidden until the last step.
  void FadeOut();
  // The About picture's fade, ended at once where it is (the picture whole, the labels shown);
  // nothing when no fade runs.
  void EndAboutFade();
  bool AboutFadeRunning() const { return aboutFade_.Running; }
  // The second timer's handler: nothing to do.
  void Timer2Timer() {}
  // The page jumps: each selects its page (all but the last two in several tab rows). The
  // catalog's button (ToolButton10Click) is the printing part's: it prints the old-style year
  // while that view is on.
  void ToolButton2Click();
  void ToolButton3Click();
  void ToolButton4Click();
  void ToolButton5Click();
  void ToolButton6Click();
  void ToolButton7Click();
  void ToolButton8Click();
  void ToolButton11Click();
  void ToolButton12Click();
  void SpeedButton80Click();
  void Label448MouseDown(Qt::MouseButton button);
  void Label446Click();
  void Label523Click();
  void Label524Click();
  // Selects `page` by code (its show handler runs); `multiLine`: the tabs go to several rows first.
  void JumpToPage(int page, bool multiLine);

  // Help. F1 and the help button show the topic of the page on view (nothing for a page
  // without one). A topic that cannot be shown is told to the user.
  void CaptionHelpClick();
  void Vista_HelpJump(const QString& topic);
  void Vista_HelpJump2(const QString& topic);
  void ToolButton34Click();
  void ToolButton36Click();
  void ToolButton42Click();
  // The Help page's buttons: the manual's contents, what is new in this version and its
  // known problems. The last two show their topic of the older manual when its page is in
  // the program's help, else the matching link of the news file's [Web] section.
  QAbstractButton* Button8 = nullptr;
  QAbstractButton* Button10 = nullptr;
  QAbstractButton* Button11 = nullptr;
  void Button8Click();
  void Button10Click();
  void Button11Click();
  // Opens a new mail to the support address in the desktop's mail program.
  void Button30Click();
  // The support address.
  static constexpr const char* kSupportAddress = "support@orlenda.example";

  // ---- Hover links and small handlers (HoverLinks.cpp) ----

  // The link labels: blue and underlined while the mouse is over them, plain again over
  // their neighbours; a left click opens the maker's site.
  QLabel* Label350 = nullptr;  // Events page
  QLabel* Label351 = nullptr;  // Moon page
  QLabel* Label357 = nullptr;  // Catalog page
  QLabel* Label358 = nullptr;  // Preferences page
  QLabel* Label359 = nullptr;  // Reports page
  QLabel* Label361 = nullptr;  // About page
  // The seventh, Label356, is the Location page's time-zone map caption (WorldClockPart).
  // A link label's own mouse move, a neighbour's mouse move, and a press on the label.
  void LinkMouseMove(QLabel* label);
  void LinkNeighbourMouseMove(QLabel* label);
  void LinkMouseDown(QLabel* label, Qt::MouseButton button);
  // The maker's web site.
  static constexpr const char* kMakerWebSite = "https://www.orlenda.example/";

  QToolButton* SpeedButton999 = nullptr;  // the title-bar clock on
  QToolButton* dateBut = nullptr;         // the title-bar clock on
  QToolButton* SpeedButton92 = nullptr;   // the title-bar clock off
  QToolButton* SpeedButton88 = nullptr;   // desktop icons
  QToolButton* SpeedButton54 = nullptr;   // the disk-space panel
  QToolButton* SpeedButton45 = nullptr;   // the reference site ("CIA" link)
  QFrame* Panel21 = nullptr;              // the disk-space panel
  QLabel* Panel21Text = nullptr;          // its report
  QAbstractButton* Button12 = nullptr;    // the short window
  QAbstractButton* RichEditButton = nullptr;  // closes the news text
  QTextEdit* RichEdit1 = nullptr;         // the news text
  QToolButton* SpeedButton80 = nullptr;   // to the Moon page
  QLabel* Label523 = nullptr;             // to the Sun and Moon page
  QLabel* Label524 = nullptr;             // to the Sun and Moon page

  void SpeedButton999MouseDown(Qt::MouseButton button);
  void dateButMouseDown(Qt::MouseButton button);
  void SpeedButton92MouseDown(Qt::MouseButton button);
  void SpeedButton88MouseDown(Qt::MouseButton button);
  void SpeedButton54MouseDown(Qt::MouseButton button);
  // Starts the desktop's system information program, found on PATH by its fixed names;
  // none found: the "Sorry, ..." message.
  void Button45MouseDown(Qt::MouseButton button);
  void SpeedButton45Click();
  void Button12Click();
  void RichEditButtonClick();
  // Reloads the month picture of the chosen month (a missing picture ends the program).
  void ChangeView();
  // Hides or shows the desktop's icons (the tools menu's item); nothing on this system.
  void HideDesktopIconsInMenuClick() {}

  // The face of one tab (the page control's draw handler): the active page's tab bold, white
  // on navy, every other in the control's font and face colour; the caption of the sheet
  // whose tab it is, centred and clipped to the tab.
  void PageControl1DrawTab(QPainter& canvas, int tabIndex, const QRect& rect, bool active);
  // Hide the tabs of every page but the Catalog, Contacts and Planets pages, and show them
  // again (the News tab stays hidden: it is shown when news arrives).
  void DisableTabs();
  void EnableTabs();
  // The layout of a full-size page as its tab is shown: the window centred on the screen
  // when "Auto Centre" is on (moved down by SmallScreenOffset), the client area 576 x 454,
  // every tab's highlight reset and this page's set, and the old-style calendar view left.
  void ShowFullSizePage(widgets::TTabSheet* sheet);
  // Switches the always-on-top option off for good, so that a window or message of ours can
  // come to the front.
  void AlwaysOnTopOff();

  // The Apply button of the Preferences tab: every option value written back to its settings
  // file (a failed file is reported and the others are still written), the autostart entry
  // written or removed by "Run At Startup: ", and the next tick told to refresh.
  void BitBtnApplyClick();
  // Sounds\SNAP.WAV, the sound of a change being stored, played asynchronously when it exists.
  void PlaySnapSound();

  // ---- Screen tools: the magnifier, the snapshot keys and the diagnostics report
  // (ScreenTools.cpp; the plain pieces are in Magnifier.h and Diagnostics.h) ----

  TForm11* Form11 = nullptr;          // the magnifier, made the first time it is opened
  QAction* Magnifier1 = nullptr;      // the tools-menu item that opens it
  QAbstractButton* Button45 = nullptr;  // About page: writes the diagnostics report
  struct TScreenToolsState {
    bool OwnWindowToldOf = false;  // the user knows snapshots show our own window here
  };
  TScreenToolsState ScreenTools;

  // Shows the magnifier (made on first use, then kept).
  void Magnifier1Click();
  // The keys of the main window: Shift+Esc a bitmap snapshot, Shift+F1 a JPEG one, Esc alone
  // hides the window to the tray. `key` is a Qt key code.
  void FormKeyDown(int key, bool shift);
  enum class SnapshotKind { Bitmap, Jpeg };
  // Saves the main window's screen area as "Snapshots\LXSNAP_ddmmyy_hhnnss" (made when
  // missing), plays SNAP.WAV and offers to open the picture; a failed save is told and
  // nothing else happens.
  void TakeSnapshot(SnapshotKind kind);
  // The main window's area of the screen; where the desktop does not let programs read the
  // screen, the window's own picture (said once a run).
  void CaptureDesktop(QImage& bitmap);
  // Writes DIAGNOSTICS\DIAGNOSE.TXT (the folder made when missing) in one step and offers to
  // open it; a failed write is told and the old report stays. Shift: the report of the
  // running program's own folder.
  void Button45Click();
  // What the report tells of this machine.
  shell::DiagnosticFacts GatherDiagnosticFacts(const QString& registryPath);
  // An integer value of a per-user key (created when missing) as decimal text; `text` is left
  // alone unless the value exists. `status` 0 read, 1 value missing, 2 key not opened.
  void RegRead3(const QString& key, const QString& name, QString& text, int& status);

  // ---- The system tools menu (SystemToolsMenu.cpp; the plain rules are in SystemTools.h) ----

  // Adds the tools to MainMenu1 and offers the menu in the tray menu.
  void BuildSystemTools();
  // A program item (named as in ToolMenuItems): starts the first installed desktop program
  // that stands for the item's command, with its arguments and never through a shell.
  void ToolItemClick(const QString& item);
  // Each program item enabled exactly when a program for it is installed (again at every
  // opening of the menu).
  void UpdateToolItems();
  void Calculator1Click() { ToolItemClick(QStringLiteral("Calculator1")); }
  void Notepad1Click() { ToolItemClick(QStringLiteral("Notepad1")); }
  void Paintbrush1Click() { ToolItemClick(QStringLiteral("Paintbrush1")); }
  void MSDOSPrompt1Click() { ToolItemClick(QStringLiteral("MSDOSPrompt1")); }
  void SetDateTime1Click() { ToolItemClick(QStringLiteral("SetDateTime1")); }
  void DateTimeSettings1Click() { ToolItemClick(QStringLiteral("DateTimeSettings1")); }
  // The screen saver: started now (and allowed again when the program kept it off), or kept
  // off by the program while PreventScreenSaver1 is ticked.
  void ActivateScreenSaverClick();
  void PreventScreenSaver1Click();
  // Power: each asks first and then asks the system, which never forces programs to close.
  void GoToStandbyMode1Click();
  void HibernateComputer1Click();
  void TurnOffComputer1Click();
  void RestartWindows3Click();
  // Opens the first disc drive's tray (Shift: the second, Ctrl: the third); told when there
  // is none or it cannot be opened.
  void EjectCDClick();
  // The CD autorun policy item (hidden on every version): switches the policy bit and offers
  // a restart.
  void AutorunMenuClick();
  // The screen's size and colour depth; the answer is its refresh rate in Hz.
  int GetResolution(int& width, int& height, int& bitsPerPixel);
  // The program never changes the display mode.
  static bool SetDisplayMode(int /*width*/, int /*height*/, int /*bitsPerPixel*/) { return false; }

  // ---- Start-up pictures, fonts, picture brightness and the diary (FormPictures.cpp,
  // DiaryFiles.cpp; the plain pieces are in StartupFiles.h, Brightness.h,
  // DisplayRoutines.h and Diary.h) ----

  // The pictures the whole run keeps, made by start-up.
  struct TPictures {
    std::array<QImage, shell::kEventCategoryCount> EventCategoryBitmaps;  // by event category
    shell::OneBasedArray<QImage, 4> MoonSpriteBitmaps;  // 24-bit sources of the composed moon
    shell::OneBasedArray<QImage, 2> MoonWorkBitmaps;    // 24-bit 103 x 103 work buffers
    shell::OneBasedArray<QImage, 8> MoonBackBitmaps;    // backgrounds of the moon-phase displays
    shell::OneBasedArray<QImage, 4> PhaseIconBitmaps;   // new moon, first quarter, full moon, last quarter
    QImage CatalogSampleBitmap, ZoneMapBitmap, AboutFadeBitmap;
    // The JPEG pictures. The theme thumbnails and the month thumbnail show MoonPhaseJpeg,
    // EventsJpeg, SunMoonJpeg and MonthPictureJpeg themselves, not copies.
    QImage OnThisDayJpeg, CloudsJpeg, PlanetsJpeg, MoonPhaseJpeg, EventsJpeg, SunMoonJpeg, MonthPictureJpeg,
        CatalogJpeg, AboutJpeg;
    int MonthPictureMonth = 0;  // the month MonthPictureJpeg shows
    // MonthPictureJpeg is decoded no larger than the Calendar page shows it; a printout takes
    // the whole picture from its file (MonthPictureForPrint), kept until the month changes.
    QString MonthPicturePath;
    QImage MonthPrintPicture;
    int ZoneMapWidth = 0, ZoneMapHeight = 0;
    // Pictures of pages not yet seen, checked by start-up and decoded as their page first
    // comes up (LatePictures.h): the file and its bytes, empty once decoded.
    struct TLatePicture {
      QString Path;
      QByteArray Bytes;
      QString FallBack;  // a user's page picture: the standard picture that can take its place
    };
    TLatePicture LateOnThisDay, LateClouds, LatePlanets, LateAbout, LateCatalog;
    TLatePicture LateMoonPhase, LateEvents, LateSunMoon;  // the user's page pictures
    // Picture brightness: the untouched 24-bit sources and the positions of their sliders
    // (TrackBar1 events, TrackBar3 moon phase, TrackBar4 sun and moon).
    QImage EventsSourceBitmap, MoonPhaseSourceBitmap, SunMoonSourceBitmap;
    int TrackBar1Position = 0, TrackBar3Position = 0, TrackBar4Position = 0;
  };
  TPictures Pictures;
  // The pictures every start reads, read on a worker thread from before the window is made
  // (main starts it); start-up lets them go once its steps are done.
  shell::TPicturesAhead PicturesAhead;

  // What the picture controls show, by control name; their pages draw from here.
  struct TPictureViews {
    QImage PreviewImg, OnThisDayImg, CloudsImg, PlanetsImg, Image7;
    QImage MoonPhaseImage, EventsImage, SunAndMoonImage, StarSignImage, CatalogImg, AboutImg;
    QImage ThumbNail0, ThumbNail1, Thumbnail2, Thumbnail3;
    bool UserImageCheckBox = false;  // the month picture is the user's own
    QString dxfLabel14;              // the picture theme's name
  };
  TPictureViews Views;

  // The diary of 2000 to 2009 and of 2010.
  shell::TDiaryTable DiaryTable;
  shell::TDiary2010 Diary2010;

  // The month-picture settings that the month picture is chosen by.
  struct MonthPictureChoice {
    int wallpaperTheme = 0;
    double homeLatitude = 0;
    bool userMonthPicture = false;
    QString userMonthPicturePath;
  };

  // Start-up's picture steps, in the order start-up runs them. Each checks its files in
  // the order of the required-file lists (StartupFiles.h), one before each load: a missing
  // file stops through FileError, a required picture that cannot be read through
  // DamagedFileError.
  // The two brightness sources before any picture is chosen: mid-grey, `size` pixels.
  void CreateBrightnessSources(QSize size);
  // The event-category pictures, the moon sprites and the moon work bitmaps.
  void LoadCategoryAndMoonPictures();
  // The time-zone map, shown in Image7; its size is kept.
  void LoadZoneMapPicture();
  // The groups of files start-up checks without loading them (settings and sounds, ...).
  void CheckRequiredFiles(shell::StartupCheck group);
  // The program's fonts in the Windows folder: a missing one ends the program with its own
  // message; found ones are made known to the window toolkit.
  void CheckFonts();
  // Moon backgrounds, phase icons, the catalog sample and three JPEG pictures.
  void LoadSecondPictures();
  // Decodes the user's page picture start-up left for `page` (Moon Phases, Events, Sun &
  // Moon), with its brightness; one that cannot be decoded after all gives way to its
  // standard picture with the start-up's message. Nothing once decoded.
  void ShowLatePagePicture(int page);
  // The user's three page pictures (with their fall-backs, FileError2), their brightness
  // pictures, the month picture of `month`, the catalog template and the About picture.
  // A page picture that cannot be read is replaced (in memory) by its fall-back with a
  // message, like a missing one.
  void LoadUserPictures(QString& moonPhasePicturePath, QString& astronomyPicturePath, QString& eventsPicturePath,
                        int month, const MonthPictureChoice& choice);
  // The month picture of `month` from the theme (checked), or the user's own picture when
  // chosen; a user's picture that cannot be read gives a message and the theme's picture.
  void LoadMonthPicture(int month, const MonthPictureChoice& choice);
  // The shown month's picture whole, for a printout; the shown one when its file no longer
  // reads.
  QImage MonthPictureForPrint();
  // The theme pictures of the shown month and of the months on either side, decoded while
  // the window waits (a while after each new month), so that a step to the next or the
  // previous month finds its picture ready. Each is kept with its file's stamp: a file
  // changed since is read again, and one that may still be changing is not kept.
  using TKeptMonthPicture = shell::TKeptMonthPicture;
  std::array<TKeptMonthPicture, 3> KeptMonthPictures;
  // Month pictures being decoded on a worker thread (main starts the shown month's), kept
  // by the next step that asks for a month picture (KeepDecodedMonthPictures).
  shell::TMonthPicturesDecoding MonthPicturesDecoding;
  void KeepDecodedMonthPictures();
  QTimer* MonthPicturesAheadTimer = nullptr;
  void DecodeMonthPicturesAhead();
  // A required file that exists but cannot be read: the stop of FileError with its own
  // message and the same log line.
  [[noreturn]] void DamagedFileError(const QString& fileName);
  // The same message for a picture found damaged only when its page first came up (its header
  // read at the start): the program goes on without the picture, since ending it in the
  // middle of the user's work could cost what is not yet saved.
  void LateDamagedFileWarning(const QString& fileName);

  // Rebuild each shown picture from its source and its slider's position.
  void BrightenEventsImage();
  void BrightenMoonPhaseImage();
  void BrightenSunAndMoonImage();

  // Fills DiaryTable and Diary2010 from their files; a missing DIARY_2010.TXT stops through
  // FileError, a missing DIARY.TXT gives an empty 2000 to 2009.
  void ReadDiaryFiles();
  // Writes both diary files atomically in their layouts; a failure is told to the user and
  // keeps the old files. A file that was there but could not be read at start-up is not
  // written either (its texts were never loaded, so writing would lose them). False when a
  // file could not be written.
  bool SaveDiaryFiles();

 protected:
  // Out of line: the library handle's type is complete only there.
  ShellPart();
  ~ShellPart();
  void BuildShellPart(QMainWindow& window);
  void BuildShellControls();
  void BuildNewsControls();
  void BuildScreenTools();
  TForm1& Form();

 private:
  // False when the line could not be written.
  bool AppendErrorLogLine(const QString& what, const QString& detail);
  void LogTermination(const QString& fileName);
  void ShowExitMessage(const QString& message, ExitBox box);
  QImage LoadRequiredPicture(const QString& relativePath);
  // A required picture left for its page: checked as LoadRequiredPicture checks it (a JPEG by
  // its header), its bytes kept in `late`. A picture in another format is read into `picture`
  // at once.
  void CheckLatePicture(const QString& relativePath, TPictures::TLatePicture& late, QImage& picture);
  // A user's page picture left for its page when it is a JPEG whose header reads; anything
  // else goes through LoadPagePicture at once (its message and fall-back come with the start).
  QImage CheckPagePicture(QString& path, const QString& fallBack, TPictures::TLatePicture& late);
  QImage LoadPagePicture(QString& path, const QString& fallBack);
  platform::PlatformServices& Services();
  // The Help page's what's-new and known-problems road: `topic` of the older manual, else
  // the news file's [Web] `link`.
  void ShowOldManualTopicOrLink(const QString& topic, const QString& link);
  // On the first run with "Run At Startup" on: the autostart entry (the exit and the session
  // end write it; later runs leave it to Apply).
  void WriteFirstRunAutostart();
  // First run and upgrade (FirstRunPart.cpp).
  void WriteInstallationRecord();
  void WriteUninstallRecord(bool upgrade);
  void TakeFirstRunSnapshot();
  void ConvertOldSchemes();
  void ShowForStartMessage();
  QString ShellFolderOf(const char16_t* value, platform::SpecialFolder fallBack);
  void MakeShortcuts(bool ninetyFiveFamily, bool withReadMe);
  // The internet check's steps after its first download (News.cpp).
  void EndInternetCheck();
  void NewsAfterRates();
  // Writes a checked download over `name` in the program folder; a failure is told.
  bool PutDownloadedFile(const QString& name, const QByteArray& data);
  void TellDownloadNotStored(const QString& name, const QString& error);
  bool TakeNewsFile(const QString& staged);
  bool TakeRatesPage(const QString& staged);
  bool TakeNewsText(const QString& staged);
  void ShowNewsText();
  // The tick's steps (Tick.cpp), in their order.
  void TickScreen();
  void TickToolsMenu();
  void TickDayChange(const shell::TTickMoment& now);
  void TickHomeDaylight(const shell::TTickMoment& now);
  void TickClockTexts(const shell::TTickMoment& now, bool minuteTick);
  void TickCompactLine(const shell::TTickMoment& now, const shell::TClockPatterns& patterns);
  void TickScreenSaverState();
  void TickPlanets(const shell::TTickMoment& now);
  void TickWorldClocks(const shell::TTickMoment& now);
  // The blocks of the tick that only the window's pages show, in their order.
  void TickPageSky(const shell::TTickMoment& now, bool minuteTick, bool refreshTick);
  void TickTray(const shell::TTickMoment& now);
  void TickTitleClock(const shell::TTickMoment& now);
  // When the next tick comes: every second, or while nothing shows the seconds only at those
  // the steps keep.
  void PaceTicks();
  // The run's internet check may be due at the next second 45 (PaceTicks in the tray).
  bool InternetCheckMayBeDueAtNextMark(core::TDateTime now) const;
  // The sun and moon blocks the tick runs among its own (TickSky.cpp), and the home's sun
  // times they leave for the tray.
  enum class SkyBlock { JulianDate, SunToday, SunDetails, SunNow, MoonRiseSet, MoonAndSky };
  void TickSky(SkyBlock block, const shell::TTickMoment& now, bool minuteTick, bool refreshTick);
  shell::TTraySunTimes HomeSunTimes() const;
  void BuildClockLabels();
  // Shows or hides the compact view's leap-year mark, drawing it the first time it shows.
  void ShowLeapImage(bool leap);
  bool leapImageDrawn_ = false;
  // A label's text remade each tick without allocating: two buffers take turns, so the one
  // written is never the one the label still shares.
  class TLiveText {
   public:
    QString& Begin();
    void ShowIn(QLabel* label);
    void ShowAsTitle(QWidget* window);
    const QString& Text() const;

   private:
    std::array<QString, 2> buffers_;
    int next_ = 0;
  };
  struct TClockTexts {
    core::TDateNames Names;  // the locale's names, taken when the window is made
    TLiveText Label489, Label70, Label488, Datetime77, Label447, AstroLabel4, EventLabel193, Label12, Caption;
    QString Tip;  // the tray's tip as last given
  };
  TClockTexts clockTexts_;
  // The tools-menu items the tick shows and hides, found once (null: not in the menu).
  std::array<QAction*, shell::kTickMenuItemCount> tickMenuItems_{};
  bool tickMenuItemsFound_ = false;
  // Save failures already told to the user in this run (each is told once).
  QStringList saveFailuresShown_;
  // DIARY.TXT and DIARY_2010.TXT were there at start-up but could not be read.
  std::array<bool, 2> diaryUnreadable_{false, false};
  AstroLibEntryPoints astroLibEntries_{};
  // The About picture's fade in progress: its step and the timer that moves it on.
  struct TAboutFade {
    QTimer* Timer = nullptr;
    int Step = 0;
    bool Running = false;
  };
  TAboutFade aboutFade_;
  void AboutFadeStep();
  // The labels hidden while the About picture fades in.
  std::array<QLabel*, 6> AboutFadeLabels() const;
};
