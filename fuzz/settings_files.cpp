// The settings files as start-up reads them (settings::ReadAllStartupSettings and the two
// rate files) and the repair of damaged ones (settings::RewriteDamagedSettingsFiles).
//
// Input: the text of LX600.INI, then optionally NUL and the text of each further file of
// kFiles in turn. A file whose part is missing or empty holds its first-run text.
// Holds for any input: reading ends; rates stay finite where the files held no finite
// number; the desk clock's settings (LXCLOCK.INI, read whole by start-up and by the desk
// clock) give a font size the clock can show, a font name and texts that differ in colour
// from their background; the files start-up calls damaged can be written again, and the folder then reads
// without problems and gives the settings that were in use.
#include <QDir>
#include <cmath>
#include <iterator>

#include "FuzzSupport.h"
#include "core/AtomicFile.h"
#include "core/ProgramPaths.h"
#include "settings/DamagedSettings.h"
#include "settings/FirstRunSettings.h"
#include "settings/SettingsStore.h"

namespace {

using namespace settings;

constexpr const char16_t* kFiles[] = {kLx600File,  kSchemesFile,   kLx2002File, kLx2003File,
                                      kLx2005File, kLx2006File,    kVe2004File, kContrastFile,
                                      kDeskClockFile, kNewsFile, kEuroRateFile};

// Every settings file's text with the values of `s`: what the repair would write.
QByteArray AllTexts(const TSettings& s) {
  QByteArray all;
  for (const char16_t* name : kFiles) all += SettingsFileText(name, s) + '\0';
  return all;
}

// Start-up's reads, from the first-run values.
TSettings ReadFolder(const QString& folder, ReadProblems& problems) {
  TSettings s = FirstRunSettings();
  ReadAllStartupSettings(folder, s, &problems);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<QByteArray> parts = fuzz::SplitInput(data, size, int(std::size(kFiles)));
  const QString folder = fuzz::ScratchPath(QStringLiteral("settings"));
  QDir(folder).removeRecursively();
  fuzz::Check(QDir().mkpath(folder + QStringLiteral("/Data")), "a scratch folder can be made");
  const TSettings firstRun = FirstRunSettings();
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    const bool given = i < parts.size() && !parts[i].isEmpty();
    const QString path = core::JoinPath(folder, kFiles[i]);
    fuzz::Check(core::WriteFileAtomically(path, given ? parts[i] : SettingsFileText(kFiles[i], firstRun), nullptr),
                "a scratch file is written", path);
  }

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

  QString error;
  fuzz::Check(RewriteDamagedSettingsFiles(folder, problems.files, read, &error), "damaged files are written again",
              error);
  ReadProblems again;
  const TSettings reread = ReadFolder(folder, again);
  fuzz::Check(again.Empty(), "a repaired folder reads without problems",
              again.missing.join(QStringLiteral(", ")) + QStringLiteral(" / ") + again.unusable.join(QStringLiteral(", ")));
  fuzz::Check(AllTexts(reread) == AllTexts(read), "a repaired folder gives the settings that were in use");
  return 0;
}
