#include "settings/FirstRunSettings.h"

#include "core/DateTimeBase.h"
#include "settings/SaveBatch.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"

namespace settings {
namespace {

using detail::Writer;

// Windows colour values (blue in the high byte).
constexpr int kWhite = 0xFFFFFF;
constexpr int kNavy = 0x800000;
constexpr int kSilver = 0xC0C0C0;
constexpr int kBlack = 0;

const QString kFontName = QStringLiteral("DejaVu Sans");  // installed with every Qt desktop
// The printed calendars are laid out for Arial; where it is missing the pages draw it with its
// metric twin (printing::PrintFamily).
const QString kPrintFontName = QStringLiteral("Arial");

// The date of the release the shipped news file describes.
constexpr int kReleaseDay = 1, kReleaseMonth = 10, kReleaseYear = 2007;

// Units per euro of the 35 currencies of the rates page, in the page's order. The first
// three agree with kBuiltInCurrencyRates.
struct RateLine {
  const char* code;
  const char* rate;
};
constexpr RateLine kEuroRates[] = {
    {"USD", "1.0850"},  {"JPY", "162.50"},  {"CYP", "0.585274"}, {"CZK", "25.30"},  {"DKK", "7.4600"},
    {"EEK", "15.6466"}, {"GBP", "0.8450"},  {"HUF", "395.00"},   {"LTL", "3.4528"}, {"LVL", "0.702804"},
    {"MTL", "0.429300"}, {"PLN", "4.3000"}, {"SEK", "11.200"},   {"SIT", "239.640"}, {"SKK", "30.1260"},
    {"CHF", "0.9500"},  {"ISK", "150.00"},  {"NOK", "11.600"},   {"BGN", "1.9558"}, {"HRK", "7.5345"},
    {"RON", "4.9700"},  {"RUB", "100.00"},  {"TRY", "35.000"},   {"AUD", "1.6500"}, {"CAD", "1.4800"},
    {"CNY", "7.8500"},  {"HKD", "8.4700"},  {"IDR", "17500.00"}, {"KRW", "1480.00"}, {"MYR", "5.0500"},
    {"NZD", "1.8000"},  {"PHP", "62.000"},  {"SGD", "1.4600"},   {"THB", "38.500"}, {"ZAR", "20.000"}};
constexpr const char* kRatesDate = "02/01/2025";

TAlarmTimeRec FirstAlarmTime() {
  TAlarmTimeRec t;
  t.Day = 1;
  t.Month = 1;
  t.Year = 2000;
  t.Hours = 7;
  return t;
}

void WriteNewsDate(Writer& w, QStringView section) {
  w.Int(section, u"Day: ", kReleaseDay);
  w.Int(section, u"Month: ", kReleaseMonth);
  w.Int(section, u"Year: ", kReleaseYear);
}

}  // namespace

TDeskClockSettings ShippedDeskClockSettings() {
  // The struct's start values are the shipped ones; only the font is named here, with the
  // program's other shipped fonts.
  TDeskClockSettings d;
  d.FontName = kFontName;
  return d;
}

TSettings FirstRunSettings() {
  TSettings s;
  const QString site = QStringView(kProgramWebSite).toString();

  TNewsFileSettings& news = s.News;
  for (const QString& key : WebLinkKeys()) news.WebLinks[key] = site + u'/' + key.toLower();
  news.LatestVersion = QStringLiteral("1.03");
  news.LatestBuild = QStringLiteral("1");
  news.LatestDate = QStringLiteral("1st October 2007");
  news.CurrencyRates = kBuiltInCurrencyRates;
  news.RatesDate = QString::fromLatin1(kRatesDate);

  s.DeskClock = ShippedDeskClockSettings();

  TVe2004Settings& ve = s.Ve2004;
  ve.CityLabelsShown = true;
  ve.SundialBrightness = 128;
  ve.HolidayLocation = 1;
  ve.Reform1752 = true;  // Great Britain changed its calendar in 1752
  for (int k = 1; k <= kAlarmCount; ++k) {
    ve.AlarmTimes[k] = FirstAlarmTime();
    ve.AlarmTexts[k].ByTime = true;
  }

  TAppearanceSettings& ring = s.Appearance;
  ring.AppearancePosition = 1;  // nothing saved yet
  ring.AppearanceSlots[kAppearanceSlotCount - 1] = {kFontName, 10, kWhite, kNavy, kBlack, kSilver};
  ring.AppearanceSlots[kAppearanceSlotCount] = {QStringLiteral("CurrentPosition"), 1, 0, 0, 0, 0};

  TLx600Settings& o = s.Lx600;
  o.WallpaperTheme = 1;
  o.LocationCode = kFirstRunHomeSlot - 1;
  o.ContinentIndex = kFirstRunHomeRegion;
  o.MemLocation = kFirstRunHomeSlot;
  o.MemContinent = kFirstRunHomeRegion;
  // The program folder ships one event scheme, Great Britain's (Data\Scheme601.TXT).
  o.SchemeCount = 1;
  o.SchemeChosen = 1;
  o.StartCounter = 0;
  o.ShowAtStartup = true;
  o.SchemeNames[1] = QStringLiteral("Great Britain");
  o.PicturesWallpapersBy = QStringLiteral("Orlenda");
  // No page picture is chosen yet: start-up shows the standard picture of each page from
  // the folder it runs in. (The folder the factory writes is not the one the program runs
  // from, so a full path written here would name a file outside the program folder.)
  o.EventsPicturePath.clear();
  o.AstronomyPicturePath.clear();
  o.MoonPhasePicturePath.clear();
  o.StatisticsUseToday = true;
  o.StatisticsDate = core::EncodeDate(2000, 1, 1);
  o.ChimeChoice = 2;  // no hourly chime until the user picks one

  s.Lx2003.SolarEvent = true;
  s.Lx2003.AutoDetectNews = true;
  s.Lx2003.NightDayIcon = true;
  s.Lx2003.ClockFace = 0;
  s.Lx2003.ClockHands = 4;
  s.Lx2003.ClockDigits = true;
  s.Lx2003.ClockText = true;
  s.Lx2003.RestartPrompt = true;
  s.Lx2003.ShowQuotes = true;
  s.Lx2003.ContactFilter = 2;
  s.Lx2003.FavouriteReport = 1;
  s.Lx2003.SingleAlarmTime = FirstAlarmTime();
  s.Lx2003.SingleAlarmByTime = true;
  for (int n = 1; n <= kCatalogTypeCount; ++n) {
    s.Lx2003.CatalogTypeSettings[n] = {QStringLiteral("0.75"), QStringLiteral("0.75"), kPrintFontName, 8};
    s.Lx2006.CatalogCentre[n] = true;
  }
  s.Lx2003.PrintDPI = 300;

  s.Lx2006.AutoBackups = true;
  s.Lx2006.NewsServer = site;
  s.Lx2006.RatesServer = site;
  return s;
}

QByteArray SettingsFileText(QStringView name, const TSettings& s) {
  using namespace detail;
  core::ProfileFile file{QString(), QByteArray()};  // starts empty; only its text is used
  Writer w(file);
  if (name == kLx600File) {
    VisitLx600Settings(w, s.Lx600);
    VisitSchemeNames(w, s.Lx600, kSchemeSlots);
    for (int n = 1; n <= kAppearanceSlotCount; ++n) VisitAppearanceSlot(w, n, s.Appearance.AppearanceSlots[n]);
    VisitLx600Pictures(w, s.Lx600);
    VisitLx600MsInfo(w, s.Lx600);
    VisitLx600Statistics(w, s.Lx600);
    VisitLx600Chimes(w, s.Lx600);
  } else if (name == kLx2002File) {
    VisitLx2002Options(w, s.Lx2002);
    VisitLx2002Upgrade(w, s.Lx2002);
  } else if (name == kLx2003File) {
    VisitPrefs2003(w, s.Lx2003);
    VisitSingleAlarm(w, s.Lx2003);
    VisitPrintPreview(w, s.Lx2003);
    VisitPrintDpi(w, s.Lx2003);
  } else if (name == kLx2003UpFile) {
    w.Bool(u"Upgrade", u"Copy Data: ", false);
  } else if (name == kVe2004File) {
    VisitVe2004(w, s.Ve2004);
  } else if (name == kLx2005File) {
    VisitLx2005(w, s.Lx2005);
  } else if (name == kLx2006File) {
    VisitPrintSelection(w, s.Lx2006);
    VisitLx2006Options(w, s.Lx2006);
    VisitServers(w, s.Lx2006);
  } else if (name == kSchemesFile) {
    VisitSchemesLocationForWriting(w, s.Lx600);
    VisitSchemeNames(w, s.Lx600, kSchemeSlots);
  } else if (name == kContrastFile) {
    VisitContrast(w, s.Contrast);
  } else if (name == kDeskClockFile) {
    VisitDeskClock(w, s.DeskClock);
  } else if (name == kTimeMemoFile) {
    w.Int(u"Default", u"RefRate", 15);
    w.Int(u"Default", u"SyncEvery", 60);
    w.Float(u"Default", u"MinSync", 0.1);
    w.Float(u"Default", u"MaxSync", 3600);
    w.Str(u"Default", u"NTPhost", QStringLiteral("pool.ntp.org"));
    w.Str(u"Default", u"FileName", QStringLiteral("TIMEMEMO.TXT"));
    w.Bool(u"Default", u"RecFile", true);
    w.Bool(u"Default", u"AutoSync", true);
  } else if (name == kNewsFile) {
    VisitNewsFile(w, s.News);
    WriteNewsDate(w, u"News");
  } else if (name == kOldNewsFile) {
    WriteNewsDate(w, u"Updates");
  } else if (name == kEuroRateFile) {
    // As the rates download writes it: "[EURORATES]", then "USD:=1.0850" and so on.
    QByteArray rates = "[EURORATES]\r\n";
    for (const RateLine& line : kEuroRates) rates += QByteArray(line.code) + ":=" + line.rate + "\r\n";
    return rates;
  }
  return file.Contents();
}

bool WriteFirstRunSettingsFiles(const QString& programFolder, QString* error) {
  const TSettings s = FirstRunSettings();
  detail::SaveBatch batch(programFolder);
  for (const char16_t* name : {kLx600File, kLx2002File, kLx2003File, kLx2003UpFile, kVe2004File, kLx2005File,
                               kLx2006File, kSchemesFile, kContrastFile, kDeskClockFile, kTimeMemoFile, kNewsFile,
                               kOldNewsFile, kEuroRateFile})
    batch.WriteNew(name, SettingsFileText(name, s));
  if (!batch.Failures().isEmpty() && error) *error = batch.Failures().join(u'\n');
  return batch.Failures().isEmpty();
}

}  // namespace settings
