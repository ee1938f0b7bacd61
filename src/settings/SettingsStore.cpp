/*
 * Moves the settings between the program's INI files and TSettings in memory. The detail::Visit
 * functions name the keys: given a Reader they fill a record, given a Writer they store it.
 * Reading runs in batches whose order matters, because a later batch can overwrite what an earlier
 * one put in the same field. Saving gathers the changed files in one SaveBatch, which collects
 * failures and reports them together at the end. The news file check runs the start-up reader on a
 * throwaway record, so it asks for the same keys as a real start.
 */
#include "settings/SettingsStore.h"

#include <QDate>
#include <QUrl>
#include <algorithm>

#include "core/PlainText.h"
#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"
#include "platform/Autostart.h"
#include "platform/Dialogs.h"
#include "settings/FirstRunSettings.h"
#include "settings/SaveBatch.h"
#include "settings/SettingsIo.h"

namespace settings {
namespace {

using detail::Reader;

// One batch of reads from one file: the file object lives only for the batch.
template <class Fill>
void ReadFile(const SettingsSource& folder, QStringView name, ReadProblems* problems, Fill&& fill) {
  // The file is declared before the reader built on it, so it is destroyed after the reader.
  const core::ProfileFile file = folder.Open(name);
  Reader reader(file, name.toString(), problems);
  fill(reader);
}

}  // namespace

// A null texts_ means the folder is the source. Otherwise the name is looked up in the hash, where
// an unknown name gives an empty text. The hash is held by pointer, so its owner must keep it
// alive as long as this source.
core::ProfileFile SettingsSource::Open(QStringView name) const {
  if (!texts_) return core::ProfileFile(core::JoinPath(folder_, name));
  return core::ProfileFile(QString(), texts_->value(name.toString()));
}

void ReadNewsMapAndWorldSettings(const SettingsSource& folder, TSettings& s, ReadProblems* problems) {
  ReadFile(folder, kNewsFile, problems, [&](Reader& r) { detail::VisitNewsFile(r, s.News); });
  ReadFile(folder, kLx2005File, problems, [&](Reader& r) { detail::VisitLx2005(r, s.Lx2005); });
  // The saved position is a copy of the one just read, so these two lines must stay after the
  // LX2005.INI read. ApplySettings makes the same copy once it has written.
  s.Lx2005.ZoneMapSavedX = s.Lx2005.ZoneMapX;
  s.Lx2005.ZoneMapSavedY = s.Lx2005.ZoneMapY;
  ReadFile(folder, kVe2004File, problems, [&](Reader& r) { detail::VisitVe2004(r, s.Ve2004); });
}

void ReadAppearanceRing(const SettingsSource& folder, TSettings& s, ReadProblems* problems) {
  TAppearanceSettings& a = s.Appearance;
  ReadFile(folder, kLx600File, problems, [&](Reader& r) {
    // The ring position sits under the key numbered for the last slot, "Font Size: 12", and the
    // loop below therefore stops at slot 11.
    r.Int(u"Fonts", detail::NumberedKey(u"Font Size: ", kAppearanceSlotCount), a.AppearancePosition, 1,
          kAppearanceRingSize);
    for (int n = 1; n <= kAppearanceSlotCount - 1; ++n) detail::VisitAppearanceSlot(r, n, a.AppearanceSlots[n]);
  });
  // A stored position out of range leaves the present one, which may itself be unset: with 0
  // present and 15 stored, 0 survives the read and becomes 1 here.
  if (a.AppearancePosition < 1 || a.AppearancePosition > kAppearanceRingSize) a.AppearancePosition = 1;
  for (int n = 1; n <= kAppearanceSlotCount - 1; ++n) {
    TAppearanceRec& slot = a.AppearanceSlots[n];
    // The pointers let the four colours be clamped in place: -5 becomes 0, and $1000000 becomes
    // $FFFFFF.
    for (int* colour : {&slot.TopText, &slot.TopBack, &slot.BottomText, &slot.BottomBack})
      *colour = std::clamp(*colour, 0, kMaxColourValue);
  }
}

void ReadOptionSettings(const SettingsSource& folder, TSettings& s, ReadProblems* problems) {
  TLx600Settings& o = s.Lx600;
  ReadFile(folder, kLx600File, problems, [&](Reader& r) { detail::VisitLx600Settings(r, o); });
  // The upgrade values are only read; ApplySettings writes back the options alone.
  ReadFile(folder, kLx2002File, problems, [&](Reader& r) {
    detail::VisitLx2002Options(r, s.Lx2002);
    detail::VisitLx2002Upgrade(r, s.Lx2002);
  });
  // The location goes first because it can change SchemeCount, which then limits how many names
  // are read.
  ReadFile(folder, kSchemesFile, problems, [&](Reader& r) {
    detail::VisitSchemesLocationForReading(r, o);
    detail::VisitSchemeNames(r, o, o.SchemeCount);
  });
  // A stored daylight type 1 is used as 0, and page 9 is never the page opened at start.
  if (o.DaylightType == 1) o.DaylightType = 0;
  if (o.StartPageIndex == 9) o.StartPageIndex = 0;
}

// Three files stay open together because the reads go back and forth between them; LX600.INI, for
// one, is used at both the start and the end.
void ReadPictureAndPrintSettings(const SettingsSource& folder, TSettings& s, ReadProblems* problems) {
  const core::ProfileFile lx600 = folder.Open(kLx600File);
  const core::ProfileFile lx2003 = folder.Open(kLx2003File);
  const core::ProfileFile lx2006 = folder.Open(kLx2006File);
  Reader r600(lx600, QStringView(kLx600File).toString(), problems);
  Reader r2003(lx2003, QStringView(kLx2003File).toString(), problems);
  Reader r2006(lx2006, QStringView(kLx2006File).toString(), problems);
  detail::VisitLx600Pictures(r600, s.Lx600);
  detail::VisitLx600MsInfo(r600, s.Lx600);
  detail::VisitPrintPreview(r2003, s.Lx2003);
  detail::VisitPrintSelection(r2006, s.Lx2006);
  detail::VisitLx2006Options(r2006, s.Lx2006);
  detail::VisitServers(r2006, s.Lx2006);
  detail::VisitPrintDpi(r2003, s.Lx2003);
  detail::VisitLx600Statistics(r600, s.Lx600);
}

void ReadChimeSettings(const SettingsSource& folder, TSettings& s, ReadProblems* problems) {
  ReadFile(folder, kLx600File, problems, [&](Reader& r) { detail::VisitLx600Chimes(r, s.Lx600); });
}

void ReadContrastSettings(const SettingsSource& folder, TSettings& s, ReadProblems* problems) {
  ReadFile(folder, kContrastFile, problems, [&](Reader& r) { detail::VisitContrast(r, s.Contrast); });
}

void ReadPrefs2003Settings(const SettingsSource& folder, TSettings& s, ReadProblems* problems) {
  ReadFile(folder, kLx2003File, problems, [&](Reader& r) {
    detail::VisitPrefs2003(r, s.Lx2003);
    detail::VisitSingleAlarm(r, s.Lx2003);
  });
  // Set after the read, or a stored value would replace it.
  s.Lx2003.AutoDetectNews = true;
}

void ReadSchemeNamesAgain(const SettingsSource& folder, TSettings& s, ReadProblems* problems) {
  ReadFile(folder, kLx600File, problems,
           [&](Reader& r) { detail::VisitSchemeNames(r, s.Lx600, s.Lx600.SchemeCount); });
}

void ReadDeskClockSettings(const SettingsSource& folder, TDeskClockSettings& d, ReadProblems* problems) {
  ReadFile(folder, kDeskClockFile, problems, [&](Reader& r) { detail::VisitDeskClock(r, d); });
  // Text the colour of its background would not be seen, and an empty name is no font.
  const TDeskClockSettings shipped = ShippedDeskClockSettings();
  // Both colours are replaced together, since changing just one could produce another equal pair
  // when the shipped colour matches the one that stayed.
  if (d.Foreground == d.Background) {
    d.Foreground = shipped.Foreground;
    d.Background = shipped.Background;
  }
  if (d.FontName.trimmed().isEmpty()) d.FontName = shipped.FontName;
}

bool SaveDeskClockSettings(const QString& folder, const TDeskClockSettings& d, int holidayLocation,
                           platform::Dialogs& dialogs) {
  // SettingsFileText takes a whole TSettings, so a scratch one carries the clock's values. The
  // holiday city goes to the file only; the caller updates its own settings.
  TSettings s;
  s.DeskClock = d;
  detail::SaveBatch batch(folder);
  batch.WriteNew(kDeskClockFile, SettingsFileText(kDeskClockFile, s));
  batch.Update(kVe2004File, [&](detail::Writer& w) { w.Int(u"Location", u"Holiday: ", holidayLocation); });
  return batch.Report(dialogs);
}

// The batches share one problem list. Five of them open LX600.INI, yet its name is listed once in
// `files`.
void ReadAllStartupSettings(const SettingsSource& folder, TSettings& s, ReadProblems* problems) {
  ReadNewsMapAndWorldSettings(folder, s, problems);
  ReadAppearanceRing(folder, s, problems);
  ReadOptionSettings(folder, s, problems);
  ReadPictureAndPrintSettings(folder, s, problems);
  ReadChimeSettings(folder, s, problems);
  ReadContrastSettings(folder, s, problems);
  ReadPrefs2003Settings(folder, s, problems);
  ReadSchemeNamesAgain(folder, s, problems);
  ReadDeskClockSettings(folder, s.DeskClock, problems);
}

// Writes the count as it stands; raising it is the caller's part. Failures go to `error`, which
// may be null, and no dialog is shown. On success `error` is left untouched.
bool WriteStartCounter(const QString& folder, const TSettings& s, QString* error) {
  detail::SaveBatch batch(folder);
  batch.Update(kLx600File, [&](detail::Writer& w) { w.Int(u"Settings", u"Times LX Used: ", s.Lx600.StartCounter); });
  if (!batch.Failures().isEmpty() && error) *error = batch.Failures().join(u'\n');
  return batch.Failures().isEmpty();
}

// Not all that start-up reads is written here: the appearance slots belong to SaveAppearanceRing,
// and the catalog print settings with "DPI:" to SaveCatalogSettings.
bool ApplySettings(const QString& folder, TSettings& s, bool startWithDesktop, const QString& programFile,
                   platform::Dialogs& dialogs, QStringList* shownFailures) {
  using detail::Writer;
  // The writers get a const view, so storing cannot alter the settings; `s` itself is changed only
  // for the saved map position below.
  const TSettings& c = s;
  detail::SaveBatch batch(folder);
  batch.Update(kLx600File, [&](Writer& w) {
    detail::VisitLx600Settings(w, c.Lx600);
    detail::VisitLx600Pictures(w, c.Lx600);
    detail::VisitLx600Statistics(w, c.Lx600);
    detail::VisitLx600Chimes(w, c.Lx600);
  });
  batch.Update(kLx2002File, [&](Writer& w) { detail::VisitLx2002Options(w, c.Lx2002); });
  batch.Update(kLx2003File, [&](Writer& w) {
    detail::VisitPrefs2003(w, c.Lx2003);
    detail::VisitSingleAlarm(w, c.Lx2003);
  });
  batch.Update(kSchemesFile, [&](Writer& w) { detail::VisitSchemesLocationForWriting(w, c.Lx600); });
  batch.Update(kVe2004File, [&](Writer& w) { detail::VisitVe2004(w, c.Ve2004); });
  batch.Update(kLx2005File, [&](Writer& w) { detail::VisitLx2005(w, c.Lx2005); });
  batch.Update(kContrastFile, [&](Writer& w) { detail::VisitContrast(w, c.Contrast); });
  batch.Update(kLx2006File, [&](Writer& w) { detail::VisitLx2006Options(w, c.Lx2006); });

  s.Lx2005.ZoneMapSavedX = s.Lx2005.ZoneMapX;
  s.Lx2005.ZoneMapSavedY = s.Lx2005.ZoneMapY;

  QString error;
  // The autostart result joins the batch before Report, so one message can cover files and entry
  // alike.
  if (!(startWithDesktop ? platform::WriteAutostartEntry(programFile, {}, &error)
                         : platform::RemoveAutostartEntry(&error)))
    batch.AddFailure(error);
  return batch.Report(dialogs, shownFailures);
}

bool SaveAppearanceRing(const QString& folder, const TSettings& s, platform::Dialogs& dialogs) {
  detail::SaveBatch batch(folder);
  // All twelve slots go out, one more than ReadAppearanceRing loads as slots, because it looks for
  // the ring position under the key numbered 12.
  batch.Update(kLx600File, [&](detail::Writer& w) {
    for (int n = 1; n <= kAppearanceSlotCount; ++n) detail::VisitAppearanceSlot(w, n, s.Appearance.AppearanceSlots[n]);
  });
  return batch.Report(dialogs);
}

bool SaveCatalogSettings(const QString& folder, const TSettings& s, platform::Dialogs& dialogs) {
  detail::SaveBatch batch(folder);
  batch.Update(kLx2003File, [&](detail::Writer& w) {
    detail::VisitPrintPreview(w, s.Lx2003);
    detail::VisitPrintDpi(w, s.Lx2003);
  });
  batch.Update(kLx2006File, [&](detail::Writer& w) { detail::VisitPrintSelection(w, s.Lx2006); });
  return batch.Report(dialogs);
}

// Both files must get the same list. At the next start the count in Data\SCHEMES.INI wins over
// LX600.INI, while the names in LX600.INI win over Data\SCHEMES.INI, so updating one file alone
// would bring back old values from the other.
bool WriteSchemeSettings(const QString& folder, const TSettings& s, QString* error) {
  const TLx600Settings& o = s.Lx600;
  const auto fill = [&o](detail::Writer& w, QStringView section) {
    for (int n = 1; n <= kSchemeSlots; ++n) {
      // Slots past the count are blanked so that no earlier name lingers: with a count of 3, slots
      // 4 to 10 get an empty name.
      QString name = n <= o.SchemeCount ? o.SchemeNames[std::size_t(n)] : QString();
      w.Slot(u"Events", detail::NumberedKey(u"Scheme Name: ", n), name);
    }
    w.Int(section, u"Scheme Count: ", o.SchemeCount);
    w.Int(section, u"Scheme Chosen: ", o.SchemeChosen);
  };
  detail::SaveBatch batch(folder);
  batch.Update(kLx600File, [&](detail::Writer& w) { fill(w, u"Settings"); });
  batch.Update(kSchemesFile, [&](detail::Writer& w) { fill(w, u"Location"); });
  if (!batch.Failures().isEmpty() && error) *error = batch.Failures().join(u'\n');
  return batch.Failures().isEmpty();
}

QString LastBackupText(const QString& windowsFolder) {
  const QString path = core::JoinPath(windowsFolder, u"\\LX2003 BACKUP\\DATA.INI");
  if (!core::FileExists(path)) return QStringLiteral("Last Backup: Not Known");
  const core::ProfileFile record(path);
  // Control characters are dropped from the joined text, as the date and time come straight from
  // the record and must fit a single status line.
  return core::WithoutControlCharacters(QStringLiteral("Last Backup: ") +
                                       record.ReadString(u"Data Backup", u"Date: ", QString()) + QStringLiteral(" - ") +
                                       record.ReadString(u"Data Backup", u"Time: ", QString()));
}

// These rates run opposite to those of ReadCurrencyRates: 1.25 dollars per euro here corresponds
// to 0.8 euros per dollar there. The array order is USD, GBP, JPY.
void ReadEuroRatesFile(const SettingsSource& folder, std::array<double, kCurrencyRateCount>& unitsPerEuro) {
  const core::ProfileFile file = folder.Open(kEuroRateFile);
  unitsPerEuro[0] = file.ReadFloat(u"EURORATES", u"USD: ", unitsPerEuro[0]);
  unitsPerEuro[1] = file.ReadFloat(u"EURORATES", u"GBP: ", unitsPerEuro[1]);
  unitsPerEuro[2] = file.ReadFloat(u"EURORATES", u"JPY: ", unitsPerEuro[2]);
}

// The checks run from missing keys to the date, and the first one that fails supplies the text.
// The values read into `read` are discarded; only the problems noted on the way count.
QString NewsFileProblem(const core::ProfileFile& file) {
  ReadProblems problems;
  Reader reader(file, QStringView(kNewsFile).toString(), &problems);
  TNewsFileSettings read;
  detail::VisitNewsFile(reader, read);
  const auto names = [](QStringList keys) {
    for (QString& key : keys) key = key.section(u' ', 1);  // without the file's name
    // Five bad keys are shown as the first three and "...", which keeps the message short.
    if (keys.size() > 3) keys = keys.mid(0, 3) << QStringLiteral("...");
    return keys.join(QStringLiteral(", "));
  };
  if (!problems.missing.isEmpty()) return QStringLiteral("it lacks %1").arg(names(problems.missing));
  if (!problems.unusable.isEmpty()) return QStringLiteral("%1 holds no value of its kind").arg(names(problems.unusable));
  for (const QString& key : WebLinkKeys()) {
    // The uncut text is needed here, since an ordinary read would return a shortened link that
    // might still look valid.
    const QString link = file.ReadUncutString(u"Web", key, {});
    if (link.size() > core::ProfileFile::kMaxValueLength)
      return QStringLiteral("[Web] %1 is longer than a value can be").arg(key);
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https"))
      return QStringLiteral("[Web] %1 is no web address").arg(key);
  }
  for (QStringView key : {u"Version", u"Build", u"Date"})
    if (file.ReadUncutString(u"Latest", key, {}).size() > core::ProfileFile::kMaxValueLength)
      return QStringLiteral("[Latest] %1 is longer than a value can be").arg(key);
  int date[3] = {};
  const QStringView dateKeys[3] = {u"Day: ", u"Month: ", u"Year: "};
  for (int i = 0; i < 3; ++i) {
    const QString text = file.ReadString(u"News", dateKeys[i], {});
    if (!file.ValueExists(u"News", dateKeys[i]) || !core::ParseProfileInteger(text, date[i]))
      return QStringLiteral("[News] %1 is no number").arg(dateKeys[i].trimmed());
  }
  // The array holds day, month, year while QDate takes the year first. Three good numbers can
  // still be refused, such as 31 February.
  if (!QDate(date[2], date[1], date[0]).isValid()) return QStringLiteral("[News] gives no date");
  return {};
}

void ReadCurrencyRates(const SettingsSource& folder, std::array<double, kCurrencyRateCount>& eurosPerUnit,
                       QString& ratesDate) {
  // Without a problem list, an unusable rate keeps its present value and is noted nowhere.
  ReadFile(folder, kNewsFile, nullptr, [&](Reader& r) { detail::VisitCurrencyRates(r, eurosPerUnit, ratesDate); });
}

}  // namespace settings
