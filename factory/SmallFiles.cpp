// The small files of the program folder: its empty working folders, the diaries, the tips and
// the time servers.
#include "core/ProgramPaths.h"
#include "factory/FactoryFiles.h"
#include "factory/FactorySteps.h"

namespace factory {
namespace {

constexpr int kDiaryDays = 366;
constexpr int kDiaryYears = 10;  // 2000 to 2009 in DIARY.TXT

// A source of one entry per line (empty lines skipped, or kept for a text to read) written
// as the same lines.
bool WriteLineList(const QString& folder, const QString& source, const QString& target, QString* error,
                   bool keepEmptyLines = false) {
  QStringList lines;
  if (!ReadSource(source, lines, error)) return false;
  if (!keepEmptyLines) lines.removeAll(QString());
  if (lines.isEmpty()) return Fail(error, source + QStringLiteral(" is empty"));
  return WriteDataFile(folder, target, lines, error);
}

}  // namespace

bool WriteProgramFolders(const QString& folder, QString* error) {
  for (const QString& name : {QStringLiteral("DIAGNOSTICS"), QStringLiteral("Snapshots")})
    if (!core::ForceDirectories(core::JoinPath(folder, name)))
      return Fail(error, QStringLiteral("Cannot create the folder ") + name);
  return true;
}

bool WriteDiaryFiles(const QString& folder, QString* error) {
  return WriteDataFile(folder, QStringLiteral("Data/DIARY.TXT"), QStringList(kDiaryDays * kDiaryYears), error) &&
         WriteDataFile(folder, QStringLiteral("Data/DIARY_2010.TXT"), QStringList(kDiaryDays), error);
}

bool WriteTips(const QString& folder, QString* error) {
  return WriteLineList(folder, QStringLiteral("tips.txt"), QStringLiteral("TIPS.TXT"), error);
}

bool WriteTimeServers(const QString& folder, QString* error) {
  return WriteLineList(folder, QStringLiteral("timeservers.txt"), QStringLiteral("TIMESERVER.TXT"), error);
}

bool WriteInternetLinks(const QString& folder, QString* error) {
  struct Link {
    const char* name;
    const char* url;
  };
  static const Link kLinks[] = {
      {"Orlenda Home Page", "https://www.orlenda.example/"},
      {"Orlenda News", "https://www.orlenda.example/news/"},
  };
  for (const Link& link : kLinks) {
    const QByteArray entry = QByteArray("[Desktop Entry]\nType=Link\nVersion=1.5\nName=") + link.name +
                             "\nURL=" + link.url + "\nIcon=text-html\n";
    if (!WriteBinaryFile(folder, QStringLiteral("LX 2007 URLs/") + QLatin1String(link.name) + QStringLiteral(".desktop"),
                         entry, error))
      return false;
  }
  return true;
}

bool WriteReadMe(const QString& folder, QString* error) {
  return WriteLineList(folder, QStringLiteral("readme.txt"), QStringLiteral("README.TXT"), error, true);
}

bool WriteNotices(const QString& folder, QString* error) {
  return WriteLineList(folder, QStringLiteral("notices.txt"), QStringLiteral("NOTICES.TXT"), error, true);
}

}  // namespace factory
