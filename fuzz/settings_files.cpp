// The settings files as start-up reads them (settings::ReadAllStartupSettings and the two
// rate files) and what the repair of damaged ones writes (settings::SettingsFileText for each
// file start-up calls damaged; settings::RewriteDamagedSettingsFiles writes those texts).
//
// Input: the text of LX600.INI, then optionally NUL and the text of each further file of
// kFiles in turn. A file whose part is missing or empty holds its first-run text.
// Holds for any input: reading ends; rates stay finite where the files held no finite
// number; the desk clock's settings (LXCLOCK.INI, read whole by start-up and by the desk
// clock) give a font size the clock can show, a font name and texts that differ in colour
// from their background; once the files start-up calls damaged hold their repaired texts,
// the files read without problems, and each repaired file reads back as it was written.
//
// The files are read from memory: a folder written and read per input would make a run of
// a few minutes reach only a few hundred inputs.
#include <QHash>
#include <array>
#include <cmath>
#include <iterator>

#include "FuzzSupport.h"
#include "settings/FirstRunSettings.h"
#include "settings/SettingsStore.h"

namespace {

using namespace settings;

constexpr const char16_t* kFiles[] = {kLx600File,  kSchemesFile,   kLx2002File, kLx2003File,
                                      kLx2005File, kLx2006File,    kVe2004File, kContrastFile,
                                      kDeskClockFile, kNewsFile, kEuroRateFile};

const TSettings& FirstRun() {
  static const TSettings firstRun = FirstRunSettings();
  return firstRun;
}

// Each file's first-run text, made once: it stands in for every part an input leaves out.
const QByteArray& FirstRunText(std::size_t file) {
  static const auto texts = [] {
    std::array<QByteArray, std::size(kFiles)> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = SettingsFileText(kFiles[i], FirstRun());
    return all;
  }();
  return texts[file];
}

// Start-up's reads, from the first-run values.
TSettings ReadFolder(const SettingsSource& folder, ReadProblems& problems) {
  TSettings s = FirstRun();
  ReadAllStartupSettings(folder, s, &problems);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<QByteArray> parts = fuzz::SplitInput(data, size, int(std::size(kFiles)));
  QHash<QString, QByteArray> texts;
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    const bool given = i < parts.size() && !parts[i].isEmpty();
    texts.insert(QString::fromUtf16(kFiles[i]), given ? parts[i] : FirstRunText(i));
  }
  const SettingsSource folder(texts);

  ReadProblems problems;
  const TSettings read = ReadFolder(folder, problems);
  std::array<double, kCurrencyRateCount> unitsPerEuro = kBuiltInCurrencyRates;
  ReadEuroRatesFile(folder, unitsPerEuro);
  std::array<double, kCurrencyRateCount> eurosPerUnit{1, 1, 1};
  QString ratesDate;
  ReadCurrencyRates(folder, eurosPerUnit, ratesDate);
  for (double rate : eurosPerUnit) fuzz::Check(std::isfinite(rate), "a rate read is a finite number");
  const TDeskClockSettings& clock = read.DeskClock;
  fuzz::Check(clock.FontSize >= kSmallestClockFont && clock.FontSize <= kLargestClockFont,
              "the desk clock's font size can be shown");
  fuzz::Check(clock.Foreground != clock.Background, "the desk clock's texts differ from their background");
  fuzz::Check(!clock.FontName.trimmed().isEmpty(), "the desk clock names a font");

  // Files read without problems are not written again: only a repair can change what is read.
  if (problems.Empty()) return 0;
  for (const QString& file : problems.files) {
    fuzz::Check(texts.contains(file), "a damaged file is one of the settings files", file);
    texts[file] = SettingsFileText(file, read);
  }
  ReadProblems again;
  const TSettings reread = ReadFolder(folder, again);
  fuzz::Check(again.Empty(), "a repaired folder reads without problems",
              again.missing.join(QStringLiteral(", ")) + QStringLiteral(" / ") + again.unusable.join(QStringLiteral(", ")));
  // Each repaired file holds the settings that were in use; read again, it gives them back.
  for (const QString& file : problems.files)
    fuzz::Check(SettingsFileText(file, reread) == texts[file], "a repaired folder gives the settings that were in use",
                file);
  return 0;
}
