#pragma once
// The key lists of the settings files, written once and walked two ways: a Reader fills
// the variables from a file, a Writer puts them into one. Start-up, Apply and the first-run
// files all go through the same lists, so a key can never be spelt one way when it is read
// and another way when it is written.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/ProfileFile.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"

namespace settings::detail {

// Reads every value with the variable's present value as its default: a missing key, an
// empty value or text that is not a number leaves the variable as it was. A ranged value
// that reads outside its range is treated the same way. Each such key is noted in
// `problems` (when given).
class Reader {
 public:
  // `fileLabel` names the file in the list of problems.
  Reader(const core::ProfileFile& file, QString fileLabel, ReadProblems* problems)
      : file_(file), label_(std::move(fileLabel)), problems_(problems) {}

  void Int(QStringView section, QStringView key, int& v) {
    Int(section, key, v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  }
  void Int(QStringView section, QStringView key, int& v, int lowest, int highest) {
    if (!Find(section, key, text_)) return;
    int r = 0;
    if (core::ParseProfileInteger(text_, r) && r >= lowest && r <= highest)
      v = r;
    else
      NoteUnusable(section, key);
  }
  void Word(QStringView section, QStringView key, quint16& v) { Word(section, key, v, 0, 0xFFFF); }
  void Word(QStringView section, QStringView key, quint16& v, int lowest, int highest) {
    int r = v;
    Int(section, key, r, lowest, highest);
    v = static_cast<quint16>(r);
  }
  void Bool(QStringView section, QStringView key, bool& v) {
    int r = v ? 1 : 0;
    Int(section, key, r);
    v = r != 0;
  }
  void Str(QStringView section, QStringView key, QString& v) { Find(section, key, v); }
  // A value kept in a fixed text slot: cut to the slot's 255 characters.
  void Slot(QStringView section, QStringView key, QString& v);
  void Float(QStringView section, QStringView key, double& v) {
    if (Find(section, key, text_) && !core::ParseProfileFloat(text_, v)) NoteUnusable(section, key);
  }
  void Date(QStringView section, QStringView key, double& v) {
    if (!file_.ValueExists(section, key)) return NoteMissing(section, key);
    const double r = file_.ReadDate(section, key, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(r))
      NoteUnusable(section, key);
    else
      v = r;
  }

 private:
  // The key's text; false (and the key noted as missing) when the file lacks it.
  bool Find(QStringView section, QStringView key, QString& text);
  void NoteMissing(QStringView section, QStringView key);
  void NoteUnusable(QStringView section, QStringView key);

  const core::ProfileFile& file_;
  QString label_;
  ReadProblems* problems_;
  QString text_;  // a number's text, its buffer used again from one read to the next
};

// Puts every value into the file object (which keeps the key text of an existing entry).
class Writer {
 public:
  explicit Writer(core::ProfileFile& file) : file_(file) {}

  void Int(QStringView section, QStringView key, int v) { file_.WriteInteger(section, key, v); }
  void Int(QStringView section, QStringView key, int v, int, int) { Int(section, key, v); }
  void Word(QStringView section, QStringView key, quint16 v) { file_.WriteInteger(section, key, v); }
  void Word(QStringView section, QStringView key, quint16 v, int, int) { Word(section, key, v); }
  void Bool(QStringView section, QStringView key, bool v) { file_.WriteBool(section, key, v); }
  void Str(QStringView section, QStringView key, const QString& v) { file_.WriteString(section, key, v); }
  void Slot(QStringView section, QStringView key, const QString& v) { file_.WriteString(section, key, v); }
  void Float(QStringView section, QStringView key, double v) { file_.WriteFloat(section, key, v); }
  void Date(QStringView section, QStringView key, double v) { file_.WriteDate(section, key, v); }

 private:
  core::ProfileFile& file_;
};

// A key text followed directly by a number, and optionally a tail ("X Offset " 1 ":"). It is
// made on the stack: the key lists are walked for every settings file read or written.
class NumberedKey {
 public:
  NumberedKey(QStringView key, int n, QStringView tail = {}) {
    char16_t digits[12];
    char16_t* const end = std::end(digits);
    char16_t* d = end;
    // Through unsigned, so the lowest int has its digits too.
    unsigned u = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
      *--d = char16_t(u'0' + u % 10);
      u /= 10;
    } while (u != 0);
    if (n < 0) *--d = u'-';
    text_.append(key.utf16(), key.size());
    text_.append(d, end - d);
    text_.append(tail.utf16(), tail.size());
  }
  operator QStringView() const { return QStringView(text_.constData(), text_.size()); }  // NOLINT: used as a key
  operator QString() const { return QStringView(*this).toString(); }  // NOLINT: a section's name kept

 private:
  QVarLengthArray<char16_t, 48> text_;
};

// Ranges of the values that index a table or count its entries.
inline constexpr int kLastPage = 18;
inline constexpr int kLastContinent = 10;
inline constexpr int kLastColour = 21;       // 22 colours of the colour table
inline constexpr int kLastMapRegion = 11;
inline constexpr int kLastSoundIndex = 7;    // chime and alarm sound lists
inline constexpr int kLastStarSign = 11;
inline constexpr int kLastClockSize = 5;
inline constexpr int kLastClockPosition = 6;

// ---- ruve2007.ini -------------------------------------------------------------------------

// [Currencies]: euros per US dollar, pound sterling and yen, and the date of those rates.
template <class V, class Rates, class Text>
void VisitCurrencyRates(V& v, Rates& rates, Text& date) {
  v.Float(u"Currencies", u"USDToEUR", rates[0]);
  v.Float(u"Currencies", u"GBPToEUR", rates[1]);
  v.Float(u"Currencies", u"JPYToEUR", rates[2]);
  v.Str(u"Currencies", u"Date", date);
}

template <class V, class S>
void VisitNewsFile(V& v, S& s) {
  const QStringList& keys = WebLinkKeys();
  // The first 26 links, the release texts, three more links, the rates, the weather links.
  for (int i = 0; i < 26; ++i) v.Str(u"Web", keys[i], s.WebLinks[keys[i]]);
  v.Str(u"Latest", u"Version", s.LatestVersion);
  v.Str(u"Latest", u"Build", s.LatestBuild);
  v.Str(u"Latest", u"Date", s.LatestDate);
  for (int i = 26; i < 29; ++i) v.Str(u"Web", keys[i], s.WebLinks[keys[i]]);
  VisitCurrencyRates(v, s.CurrencyRates, s.RatesDate);
  for (int i = 29; i < keys.size(); ++i) v.Str(u"Web", keys[i], s.WebLinks[keys[i]]);
}

// ---- LX2005.INI ---------------------------------------------------------------------------

template <class V, class S>
void VisitLx2005(V& v, S& s) {
  v.Bool(u"Location", u"3D:", s.LocationGlobe3D);
  v.Bool(u"Location", u"Locked Zoom:", s.LocationZoomLocked);
  v.Bool(u"Location", u"Show Time Zone Map:", s.ShowTimeZoneMap);
  v.Int(u"Location", u"X:", s.ZoneMapX);
  v.Int(u"Location", u"Y:", s.ZoneMapY);
  v.Bool(u"Location", u"DMS:", s.ShowDms);
  v.Bool(u"Location", u"Outlook:", s.OutlookLink);
  v.Bool(u"Sundial", u"3D:", s.WorldMap3D);
  v.Int(u"Sundial", u"Chosen Map:", s.ChosenMapRegion, 0, kLastMapRegion);
  v.Bool(u"Image", u"User:", s.UserMonthPicture);
  v.Str(u"Image", u"Report Path:", s.UserMonthPicturePath);
}

// ---- alarms (VE2004.INI [Alarm Clock k] and LX2003.INI [Alarm Clock]) ---------------------

template <class V, class T, class Str, class B>
void VisitAlarm(V& v, QStringView section, T& time, Str& path, Str& note, B& on, B& byDate, B& byTime) {
  v.Word(section, u"Day: ", time.Day);
  v.Word(section, u"Month: ", time.Month);
  v.Word(section, u"Year: ", time.Year);
  v.Word(section, u"Hours: ", time.Hours);
  v.Word(section, u"Minutes: ", time.Minutes);
  v.Word(section, u"Seconds: ", time.Seconds);
  v.Word(section, u"Sound: ", time.Sound, 0, kLastSoundIndex);
  v.Slot(section, u"Path: ", path);
  v.Slot(section, u"Note: ", note);
  v.Bool(section, u"Alarm On: ", on);
  v.Bool(section, u"Alarm Date: ", byDate);
  v.Bool(section, u"Alarm Time: ", byTime);
}

// ---- VE2004.INI ---------------------------------------------------------------------------

template <class V, class S>
void VisitVe2004(V& v, S& s) {
  v.Bool(u"Zone", u"Zone Map: ", s.ZoneMapSetting);
  v.Bool(u"Cursor", u"Cursor Position: ", s.CursorPosition);
  v.Bool(u"Labels", u"City Labels: ", s.CityLabelsShown);
  v.Int(u"Contrast", u"Sundial Brightness: ", s.SundialBrightness);
  v.Int(u"Location", u"Holiday: ", s.HolidayLocation, 1, kFavouriteSlots);
  v.Bool(u"Julian Calendar", u"AD1752: ", s.Reform1752);
  for (int k = 1; k <= kAlarmCount; ++k) {
    const QString section = NumberedKey(u"Alarm Clock ", k);
    auto& x = s.AlarmTexts[k];
    VisitAlarm(v, section, s.AlarmTimes[k], x.Path, x.Note, x.On, x.ByDate, x.ByTime);
  }
}

// ---- LX600.INI ----------------------------------------------------------------------------

// The six keys of one slot of the appearance ring.
template <class V, class S>
void VisitAppearanceSlot(V& v, int n, S& slot) {
  v.Slot(u"Fonts", NumberedKey(u"Font Name: ", n), slot.FontName);
  v.Int(u"Fonts", NumberedKey(u"Font Size: ", n), slot.FontSize);
  v.Int(u"Colours", NumberedKey(u"Top Text: ", n), slot.TopText);
  v.Int(u"Colours", NumberedKey(u"Top Back: ", n), slot.TopBack);
  v.Int(u"Colours", NumberedKey(u"Bottom Text: ", n), slot.BottomText);
  v.Int(u"Colours", NumberedKey(u"Bottom Back: ", n), slot.BottomBack);
}

template <class V, class S>
void VisitLx600Settings(V& v, S& s) {
  v.Int(u"Settings", u"Distance Type: ", s.DistanceUnit, 0, 3);
  v.Int(u"Settings", u"Twilight Type: ", s.TwilightType, 0, 2);
  v.Bool(u"Settings", u"24 Hour Clock: ", s.Clock24Hour);
  v.Int(u"Settings", u"Wallpapers By: ", s.WallpaperTheme, 1, 3);
  v.Int(u"Settings", u"Location Code: ", s.LocationCode, 0, std::numeric_limits<int>::max());
  v.Int(u"Settings", u"Continent: ", s.ContinentIndex, 0, kLastContinent);
  v.Int(u"Settings", u"Daylight Type: ", s.DaylightType);
  v.Int(u"Settings", u"Mem Location: ", s.MemLocation, 1, kFavouriteSlots);
  v.Int(u"Settings", u"Mem Continent: ", s.MemContinent, 0, kLastContinent);
  v.Bool(u"Settings", u"Sunday Monday: ", s.SundayFirst);
  v.Int(u"Settings", u"Page Index: ", s.StartPageIndex, 0, kLastPage);
  v.Int(u"Settings", u"Scheme Count: ", s.SchemeCount, 1, kSchemeSlots);
  v.Int(u"Settings", u"Scheme Chosen: ", s.SchemeChosen, 1, kSchemeSlots);
  v.Int(u"Settings", u"System Clock: ", s.SystemClockSetting);
  v.Bool(u"Settings", u"Always On Top: ", s.AlwaysOnTop);
  v.Bool(u"Settings", u"Hide Icons: ", s.HideDesktopIcons);
  v.Bool(u"Settings", u"Hide Title Bar: ", s.HideTitleBar);
  v.Bool(u"Settings", u"Run At Startup: ", s.RunAtStartup);
  v.Int(u"Settings", u"Times LX Used: ", s.StartCounter);
  v.Bool(u"Settings", u"Show At Startup: ", s.ShowAtStartup);
  v.Bool(u"Settings", u"Disable Sundial: ", s.DisableSundial);
  v.Bool(u"Settings", u"One Click: ", s.TrayOneClick);
  v.Bool(u"Settings", u"Auto Centre: ", s.AutoCentre);
}

// [Events] "Scheme Name: " n for n = 1 to count (of LX600.INI or Data\SCHEMES.INI).
template <class V, class S>
void VisitSchemeNames(V& v, S& s, int count) {
  for (int n = 1; n <= count && n <= kSchemeSlots; ++n)
    v.Slot(u"Events", NumberedKey(u"Scheme Name: ", n), s.SchemeNames[n]);
}

template <class V, class S>
void VisitLx600Pictures(V& v, S& s) {
  v.Slot(u"Pictures", u"Wallpapers By: ", s.PicturesWallpapersBy);
  v.Slot(u"Pictures", u"Events Image ", s.EventsPicturePath);
  v.Slot(u"Pictures", u"Astronomy Image ", s.AstronomyPicturePath);
  v.Slot(u"Pictures", u"Moon Phase Image ", s.MoonPhasePicturePath);
}

template <class V, class S>
void VisitLx600MsInfo(V& v, S& s) {
  v.Str(u"MSINFO", u"MSInfo Path ", s.MSInfoPath);
}

template <class V, class S>
void VisitLx600Statistics(V& v, S& s) {
  v.Bool(u"Statistics", u"Current Date ", s.StatisticsUseToday);
  v.Date(u"Statistics", u"Chosen Date ", s.StatisticsDate);
}

template <class V, class S>
void VisitLx600Chimes(V& v, S& s) {
  v.Int(u"Chimes", u"Chime ", s.ChimeChoice, 0, kLastSoundIndex);
  v.Slot(u"Chimes", u"Chime Path ", s.ChimePath);
}

// ---- Data\SCHEMES.INI [Location] ----------------------------------------------------------

// The order start-up reads them in.
template <class V, class S>
void VisitSchemesLocationForReading(V& v, S& s) {
  v.Int(u"Location", u"Mem Location: ", s.MemLocation, 1, kFavouriteSlots);
  v.Int(u"Location", u"Mem Continent: ", s.MemContinent, 0, kLastContinent);
  v.Int(u"Location", u"Location Code: ", s.LocationCode, 0, std::numeric_limits<int>::max());
  v.Int(u"Location", u"Continent: ", s.ContinentIndex, 0, kLastContinent);
  v.Int(u"Location", u"Scheme Count: ", s.SchemeCount, 1, kSchemeSlots);
  v.Int(u"Location", u"Scheme Chosen: ", s.SchemeChosen, 1, kSchemeSlots);
}

// The order Apply writes them in.
template <class V, class S>
void VisitSchemesLocationForWriting(V& v, S& s) {
  v.Int(u"Location", u"Location Code: ", s.LocationCode);
  v.Int(u"Location", u"Continent: ", s.ContinentIndex);
  v.Int(u"Location", u"Mem Location: ", s.MemLocation);
  v.Int(u"Location", u"Mem Continent: ", s.MemContinent);
  v.Int(u"Location", u"Scheme Count: ", s.SchemeCount);
  v.Int(u"Location", u"Scheme Chosen: ", s.SchemeChosen);
}

// ---- LX2002.INI ---------------------------------------------------------------------------

template <class V, class S>
void VisitLx2002Options(V& v, S& s) {
  v.Int(u"Horoscope", u"Starsign: ", s.StarSignChoice, 0, kLastStarSign);
  v.Bool(u"Saints", u"Show Saints: ", s.ShowSaints);
}

template <class V, class S>
void VisitLx2002Upgrade(V& v, S& s) {
  v.Bool(u"Upgrade", u"Stage: ", s.UpgradeStage);
}

// ---- LX2003.INI ---------------------------------------------------------------------------

template <class V, class S>
void VisitPrefs2003(V& v, S& s) {
  v.Bool(u"Prefs 2003", u"Big Sundial: ", s.BigSundial);
  v.Bool(u"Prefs 2003", u"Solar Event: ", s.SolarEvent);
  v.Bool(u"Prefs 2003", u"Win 95 Compatibility: ", s.Win95Compatibility);
  v.Bool(u"Prefs 2003", u"Auto-Detect News: ", s.AutoDetectNews);
  v.Bool(u"Prefs 2003", u"Night-Day Icon: ", s.NightDayIcon);
  v.Int(u"Prefs 2003", u"Mini Calendar: ", s.CalendarViewMode, 0, 4);
  v.Int(u"Prefs 2003", u"Clock Face: ", s.ClockFace, 0, kLastColour);
  v.Int(u"Prefs 2003", u"Clock Hands: ", s.ClockHands, 0, kLastColour);
  v.Bool(u"Prefs 2003", u"Clock Digits: ", s.ClockDigits);
  v.Bool(u"Prefs 2003", u"Clock Text: ", s.ClockText);
  v.Bool(u"Prefs 2003", u"Restart Prompt: ", s.RestartPrompt);
  v.Bool(u"Prefs 2003", u"Show Quotes: ", s.ShowQuotes);
  v.Bool(u"Prefs 2003", u"Hide Quote Editor: ", s.HideQuoteEditor);
  v.Bool(u"Prefs 2003", u"Real Time Astronomy: ", s.RealTimeAstronomy);
  v.Int(u"Prefs 2003", u"Favourite Contact: ", s.ContactFilter, 0, 2);
  v.Int(u"Prefs 2003", u"Favourite Report: ", s.FavouriteReport, 0, kCatalogTypeCount);
}

template <class V, class S>
void VisitSingleAlarm(V& v, S& s) {
  VisitAlarm(v, u"Alarm Clock", s.SingleAlarmTime, s.AlarmSoundPath, s.SingleAlarmNote, s.SingleAlarmOn,
             s.SingleAlarmByDate, s.SingleAlarmByTime);
}

template <class V, class S>
void VisitPrintPreview(V& v, S& s) {
  for (int n = 1; n <= kCatalogTypeCount; ++n) {
    auto& c = s.CatalogTypeSettings[n];
    v.Slot(u"Print Preview", NumberedKey(u"X Offset ", n, u":"), c.XOffset);
    v.Slot(u"Print Preview", NumberedKey(u"Y Offset ", n, u":"), c.YOffset);
    v.Slot(u"Print Preview", NumberedKey(u"FontName ", n, u":"), c.FontName);
    v.Int(u"Print Preview", NumberedKey(u"Font Bit ", n, u":"), c.FontBit);
  }
}

template <class V, class S>
void VisitPrintDpi(V& v, S& s) {
  v.Int(u"Print Preview", u"DPI:", s.PrintDPI);
}

// ---- LX2006.INI ---------------------------------------------------------------------------

template <class V, class S>
void VisitPrintSelection(V& v, S& s) {
  for (int n = 1; n <= kCatalogTypeCount; ++n) {
    // Elements of std::array<bool> are plain bools, so they bind to the visitor like any field.
    v.Bool(u"Print Selection", NumberedKey(u"Italic ", n, u":"), s.CatalogItalic[n]);
    v.Bool(u"Print Selection", NumberedKey(u"Centre ", n, u":"), s.CatalogCentre[n]);
  }
}

template <class V, class S>
void VisitLx2006Options(V& v, S& s) {
  v.Bool(u"Atomic Clock", u"Synchro:", s.AtomicClockSync);
  v.Bool(u"Auto Backups", u"Automatic:", s.AutoBackups);
}

template <class V, class S>
void VisitServers(V& v, S& s) {
  v.Str(u"Internet", u"News Server:", s.NewsServer);
  v.Str(u"Internet", u"Rates Server:", s.RatesServer);
}

// ---- CONTRAST.INI, LXCLOCK.INI ------------------------------------------------------------

template <class V, class S>
void VisitContrast(V& v, S& s) {
  v.Bool(u"Contrast", u"AutoBrightness: ", s.AutoBrightness);
  v.Int(u"Contrast", u"Moon Contrast: ", s.MoonContrast);
  v.Int(u"Contrast", u"Events Contrast: ", s.EventsContrast);
  v.Int(u"Contrast", u"Astronomy Contrast: ", s.AstronomyContrast);
}

// The desk clock's keys in the order it writes them. A font size outside 4 to 200 points, a
// colour outside $000000 to $FFFFFF and a layout or position outside its buttons are unusable.
template <class V, class S>
void VisitDeskClock(V& v, S& s) {
  v.Int(u"Settings", u"Clock Size: ", s.ClockSize, 0, kLastClockSize);
  v.Int(u"Settings", u"X: ", s.ClockX);
  v.Int(u"Settings", u"Y: ", s.ClockY);
  v.Bool(u"Settings", u"On Top: ", s.OnTop);
  v.Str(u"Settings", u"Font Name: ", s.FontName);
  v.Int(u"Settings", u"Font Size: ", s.FontSize, kSmallestClockFont, kLargestClockFont);
  v.Int(u"Settings", u"Position: ", s.ClockPosition, 0, kLastClockPosition);
  v.Int(u"Settings", u"Foreground: ", s.Foreground, 0, kMaxColourValue);
  v.Int(u"Settings", u"Background: ", s.Background, 0, kMaxColourValue);
  v.Bool(u"Settings", u"Opened: ", s.DeskClockOpened);
}

}  // namespace settings::detail
