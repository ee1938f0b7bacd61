#pragma once
// The program's settings as they live in memory: one plain struct per settings file, named
// after the file, each field named as the rest of the program names the value. Start-up
// fills them (SettingsStore.h), the option handlers change them, Apply writes them back.
// Tables the program indexes from 1 keep their natural numbering: element 0 is unused.
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

namespace settings {

inline constexpr int kSchemeSlots = 10;         // event schemes 1 to 10
inline constexpr int kAppearanceSlotCount = 12; // ring 1 to 10, current 11, position 12
inline constexpr int kAppearanceRingSize = 10;
inline constexpr int kMaxColourValue = 0xFFFFFF; // colours are $00BBGGRR
// The sizes the desk clock's time may take, in points.
inline constexpr int kSmallestClockFont = 4;
inline constexpr int kLargestClockFont = 200;
inline constexpr int kCatalogTypeCount = 23;    // catalog print types 1 to 23
inline constexpr int kAlarmCount = 4;           // alarms 1 to 4
inline constexpr int kFavouriteSlots = 8;
inline constexpr int kCurrencyRateCount = 3;    // US dollar, pound sterling, yen

// The 41 keys of ruve2007.ini [Web], in the order of the file.
const QStringList& WebLinkKeys();

// Euro per unit of the US dollar, the pound sterling and the yen before any rates were read.
inline constexpr std::array<double, kCurrencyRateCount> kBuiltInCurrencyRates = {
    1.0 / 1.0850, 1.0 / 0.8450, 1.0 / 162.50};

// ruve2007.ini: the news file, replaced by the news download.
struct TNewsFileSettings {
  QHash<QString, QString> WebLinks;  // [Web], one entry per key of WebLinkKeys()
  QString LatestVersion;             // [Latest] "Version"
  QString LatestBuild;               // [Latest] "Build"
  QString LatestDate;                // [Latest] "Date"
  // [Currencies] "USDToEUR", "GBPToEUR", "JPYToEUR": the first three rates of the currency table.
  std::array<double, kCurrencyRateCount> CurrencyRates = kBuiltInCurrencyRates;
  QString RatesDate;                 // [Currencies] "Date"
};

// LX2005.INI: the map and globe views and the user's month picture.
struct TLx2005Settings {
  bool LocationGlobe3D = false;      // [Location] "3D:"
  bool LocationZoomLocked = false;   // [Location] "Locked Zoom:"
  bool ShowTimeZoneMap = false;      // [Location] "Show Time Zone Map:"
  int ZoneMapX = 0;                  // [Location] "X:"
  int ZoneMapY = 0;                  // [Location] "Y:"
  int ZoneMapSavedX = 0;             // the position last read or applied
  int ZoneMapSavedY = 0;
  bool ShowDms = false;              // [Location] "DMS:"
  bool OutlookLink = false;          // [Location] "Outlook:"
  bool WorldMap3D = false;           // [Sundial] "3D:"
  int ChosenMapRegion = 0;           // [Sundial] "Chosen Map:", 0 to 11
  bool UserMonthPicture = false;     // [Image] "User:"
  QString UserMonthPicturePath;      // [Image] "Report Path:"
};

// The date, time and sound of one alarm (16-bit fields).
struct TAlarmTimeRec {
  quint16 Day = 0;
  quint16 Month = 0;
  quint16 Year = 0;
  quint16 Hours = 0;
  quint16 Minutes = 0;
  quint16 Seconds = 0;
  quint16 Sound = 0;  // index in the alarm sound list
};

// The texts and switches of one alarm.
struct TAlarmTextRec {
  QString Path;        // the user's sound file (text slot)
  QString Note;        // the message shown when it rings (text slot)
  bool On = false;     // "Alarm On: "
  bool ByDate = false; // "Alarm Date: "
  bool ByTime = false; // "Alarm Time: "
};

// VE2004.INI.
struct TVe2004Settings {
  bool ZoneMapSetting = false;   // [Zone] "Zone Map: "
  bool CursorPosition = false;   // [Cursor] "Cursor Position: "
  bool CityLabelsShown = false;  // [Labels] "City Labels: "
  int SundialBrightness = 128;   // [Contrast] "Sundial Brightness: "
  int HolidayLocation = 0;       // [Location] "Holiday: ", favourite slot 1 to 8
  bool Reform1752 = false;       // [Julian Calendar] "AD1752: "
  std::array<TAlarmTimeRec, kAlarmCount + 1> AlarmTimes;  // [Alarm Clock k], k = 1 to 4
  std::array<TAlarmTextRec, kAlarmCount + 1> AlarmTexts;
};

// One appearance of the ring: the calendar font and the colours of the two bars.
struct TAppearanceRec {
  QString FontName;  // text slot; slot 12 holds "CurrentPosition"
  int FontSize = 0;  // 0 marks an empty slot; slot 12 holds the ring position
  int TopText = 0;
  int TopBack = 0;
  int BottomText = 0;
  int BottomBack = 0;
};

// LX600.INI [Fonts] and [Colours]: the appearance ring.
struct TAppearanceSettings {
  int AppearancePosition = 0;  // the ring slot the next save writes, 1 to 10
  std::array<TAppearanceRec, kAppearanceSlotCount + 1> AppearanceSlots;
};

// LX600.INI [Settings], [Events], [Pictures], [MSINFO], [Statistics], [Chimes].
struct TLx600Settings {
  // [Settings], in the order of the file.
  int DistanceUnit = 0;          // "Distance Type: ", 0 to 3
  int TwilightType = 0;          // "Twilight Type: ", 0 to 2
  bool Clock24Hour = false;      // "24 Hour Clock: "
  int WallpaperTheme = 0;        // "Wallpapers By: ", 1 to 3
  int LocationCode = 0;          // "Location Code: "
  int ContinentIndex = 0;        // "Continent: ", 0 to 10
  int DaylightType = 0;          // "Daylight Type: "
  int MemLocation = 0;           // "Mem Location: ", 1 to 8
  int MemContinent = 0;          // "Mem Continent: ", 0 to 10
  bool SundayFirst = false;      // "Sunday Monday: "
  int StartPageIndex = 0;        // "Page Index: ", 0 to 18
  int SchemeCount = 0;           // "Scheme Count: ", 1 to 10
  int SchemeChosen = 0;          // "Scheme Chosen: ", 1 to 10
  int SystemClockSetting = 0;    // "System Clock: "
  bool AlwaysOnTop = false;      // "Always On Top: "
  bool HideDesktopIcons = false; // "Hide Icons: "
  bool HideTitleBar = false;     // "Hide Title Bar: "
  bool RunAtStartup = false;     // "Run At Startup: "
  int StartCounter = 0;          // "Times LX Used: "
  bool ShowAtStartup = false;    // "Show At Startup: "
  bool DisableSundial = false;   // "Disable Sundial: "
  bool TrayOneClick = false;     // "One Click: "
  bool AutoCentre = false;       // "Auto Centre: "

  std::array<QString, kSchemeSlots + 1> SchemeNames;  // [Events] "Scheme Name: " n (text slots)

  QString PicturesWallpapersBy;  // [Pictures] "Wallpapers By: " (text slot)
  QString EventsPicturePath;     // [Pictures] "Events Image " (text slot)
  QString AstronomyPicturePath;  // [Pictures] "Astronomy Image " (text slot)
  QString MoonPhasePicturePath;  // [Pictures] "Moon Phase Image " (text slot)
  QString MSInfoPath;            // [MSINFO] "MSInfo Path "

  bool StatisticsUseToday = false;  // [Statistics] "Current Date "
  double StatisticsDate = 0;        // [Statistics] "Chosen Date " (a date-time value)

  int ChimeChoice = 0;  // [Chimes] "Chime ", 0 to 7
  QString ChimePath;    // [Chimes] "Chime Path " (text slot)
};

// LX2002.INI.
struct TLx2002Settings {
  int StarSignChoice = 0;     // [Horoscope] "Starsign: ", 0 to 11
  bool ShowSaints = false;    // [Saints] "Show Saints: "
  bool UpgradeStage = false;  // [Upgrade] "Stage: ": an upgrade was installed and is due
};

// The print settings of one catalog type.
struct TCatalogSettingsRec {
  QString XOffset;   // text slots
  QString YOffset;
  QString FontName;
  int FontBit = 0;
};

// LX2003.INI [Prefs 2003], [Alarm Clock], [Print Preview].
struct TLx2003Settings {
  bool BigSundial = false;          // "Big Sundial: "
  bool SolarEvent = false;          // "Solar Event: "
  bool Win95Compatibility = false;  // "Win 95 Compatibility: "
  bool AutoDetectNews = false;      // "Auto-Detect News: " (always true once read)
  bool NightDayIcon = false;        // "Night-Day Icon: "
  int CalendarViewMode = 0;         // "Mini Calendar: ", 0 to 4
  int ClockFace = 0;                // "Clock Face: ", a colour of the 22-colour table
  int ClockHands = 0;               // "Clock Hands: ", likewise
  bool ClockDigits = false;         // "Clock Digits: "
  bool ClockText = false;           // "Clock Text: "
  bool RestartPrompt = false;       // "Restart Prompt: "
  bool ShowQuotes = false;          // "Show Quotes: "
  bool HideQuoteEditor = false;     // "Hide Quote Editor: "
  bool RealTimeAstronomy = false;   // "Real Time Astronomy: "
  int ContactFilter = 0;            // "Favourite Contact: ", 0 to 2
  int FavouriteReport = 0;          // "Favourite Report: ", 0 to 23

  // [Alarm Clock]: the alarm editor's own values. The sound field of SingleAlarmTime is
  // the last alarm sound chosen (AlarmSoundChoice).
  TAlarmTimeRec SingleAlarmTime;
  QString AlarmSoundPath;   // "Path: " (text slot)
  QString SingleAlarmNote;  // "Note: " (text slot)
  bool SingleAlarmOn = false;      // "Alarm On: "
  bool SingleAlarmByDate = false;  // "Alarm Date: "
  bool SingleAlarmByTime = false;  // "Alarm Time: "
  quint16& AlarmSoundChoice() { return SingleAlarmTime.Sound; }
  quint16 AlarmSoundChoice() const { return SingleAlarmTime.Sound; }

  // [Print Preview]
  std::array<TCatalogSettingsRec, kCatalogTypeCount + 1> CatalogTypeSettings;
  int PrintDPI = 0;  // "DPI:"
};

// LX2006.INI.
struct TLx2006Settings {
  std::array<bool, kCatalogTypeCount + 1> CatalogItalic{};  // [Print Selection] "Italic " n ":"
  std::array<bool, kCatalogTypeCount + 1> CatalogCentre{};  // [Print Selection] "Centre " n ":"
  bool AtomicClockSync = false;  // [Atomic Clock] "Synchro:"
  bool AutoBackups = false;      // [Auto Backups] "Automatic:"
  // [Internet]: where the news file and the euro rates page are fetched from. Only read:
  // the program has no control that changes them.
  QString NewsServer;   // "News Server:"
  QString RatesServer;  // "Rates Server:"
};

// CONTRAST.INI [Contrast].
struct TContrastSettings {
  bool AutoBrightness = false;  // "AutoBrightness: "
  int MoonContrast = 0;         // "Moon Contrast: "
  int EventsContrast = 0;       // "Events Contrast: "
  int AstronomyContrast = 0;    // "Astronomy Contrast: "
};

// LXCLOCK.INI [Settings]: the desk clock's layout, place, font, colours and whether start-up
// opens it. Start-up reads "Opened: "; the desk clock reads them all when it is made and writes
// them with its Save button. The start values are the shipped ones but for the font name
// (ShippedDeskClockSettings).
struct TDeskClockSettings {
  int ClockSize = 0;             // "Clock Size: ", layout 0 to 5
  int ClockX = 0;                // "X: ", left edge for position 6
  int ClockY = 0;                // "Y: ", top edge for position 6
  bool OnTop = false;            // "On Top: "
  QString FontName;              // "Font Name: ", the font of the time
  int FontSize = 18;             // "Font Size: ", in points: the 12-hour time fits between the date and the day
  int ClockPosition = 1;         // "Position: ", 0 to 6 (1: top right)
  int Foreground = 0xFFFFFF;     // "Foreground: ", $00BBGGRR: the time, date and day texts
  int Background = 0;            // "Background: ", $00BBGGRR
  bool DeskClockOpened = false;  // "Opened: "
};

struct TSettings {
  TNewsFileSettings News;          // ruve2007.ini
  TLx2005Settings Lx2005;          // LX2005.INI
  TVe2004Settings Ve2004;          // VE2004.INI
  TAppearanceSettings Appearance;  // LX600.INI [Fonts], [Colours]
  TLx600Settings Lx600;            // LX600.INI, with Data\SCHEMES.INI overriding it
  TLx2002Settings Lx2002;          // LX2002.INI
  TLx2003Settings Lx2003;          // LX2003.INI
  TLx2006Settings Lx2006;          // LX2006.INI
  TContrastSettings Contrast;      // CONTRAST.INI
  TDeskClockSettings DeskClock;    // LXCLOCK.INI
};

}  // namespace settings
