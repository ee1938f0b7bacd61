#include "shell/Diagnostics.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/DelphiFormat.h"
#include "core/ProgramPaths.h"
#include "shell/StartupRules.h"

namespace shell {

namespace {

class ReportWriter {
 public:
  void Line(const QString& text = {}) {
    out_ += core::EncodeCp1252(text);
    out_ += "\r\n";
  }
  void Bytes(const QByteArray& bytes) { out_ += bytes; }
  QByteArray Take() { return std::move(out_); }

 private:
  QByteArray out_;
};

// The settings and data files the report copies, in its order.
struct ReportedFile {
  const char16_t* path;         // relative to the program folder
  const char16_t* shownName;    // in the heading after the program folder
  const char16_t* missingName;  // in the MISSING heading
};

constexpr ReportedFile kReportedFiles[] = {
    {u"LX600.INI", u"LX600.INI", u"LX600.INI"},
    {u"LX2002.INI", u"LX2002.INI", u"LX2002.INI"},
    {u"LX2003.INI", u"LX2003.INI", u"LX2003.INI"},
    {u"LX2003UP.INI", u"LX2003UP.INI", u"LX2003UP.INI"},
    {u"VE2004.INI", u"VE2004.INI", u"VE2004.INI"},
    {u"LX2005.INI", u"LX2005.INI", u"LX2005.INI"},
    {u"LX2006.INI", u"LX2006.INI", u"LX2006.INI"},
    // The user's cities are shown without their folder, as they always were.
    {u"Data/User Defined.TXT", u"User Defined.TXT", u"USER DEFINED.TXT"},
    {u"Data/Memorised Locations.txt", u"Data/Memorised Locations.TXT", u"MEMORISED LOCATIONS.TXT"},
    {u"Data/SCHEMES.INI", u"Data/SCHEMES.INI", u"SCHEMES.INI"},
    {u"LXCLOCK.INI", u"LXCLOCK.INI", u"LXCLOCK.INI"},
    {u"CONTRAST.INI", u"CONTRAST.INI", u"CONTRAST.INI"},
    {u"TIMESERVER.TXT", u"TIMESERVER.TXT", u"TIMESERVER.TXT"},
    {u"TIMEMEMO.INI", u"TIMEMEMO.INI", u"TIMEMEMO.INI"},
    {u"RUVE2007.INI", u"RUVE2007.INI", u"RUVE2007.INI"},
};

// The heading and the contents of a file that is there. A file that cannot be read or is too
// big is named with the reason in place of its contents.
void CopyFile(ReportWriter& report, const QString& path, const QString& heading) {
  report.Line(heading);
  report.Line();
  QByteArray data;
  bool tooLarge = false;
  if (core::ReadWholeFile(path, data, kDiagnosticsMaxFileBytes, &tooLarge)) {
    report.Bytes(data);
  } else {
    report.Line(tooLarge ? QStringLiteral("(larger than %1 MB: not copied)").arg(kDiagnosticsMaxFileBytes >> 20)
                         : QStringLiteral("(cannot be read)"));
  }
}

void FileSection(ReportWriter& report, const QString& base, const ReportedFile& file, bool first) {
  const QString path = core::JoinPath(base, QStringView(file.path));
  if (QFileInfo(path).isFile()) {
    // No blank line before VE2004.INI: the report has always run it on from the file before.
    if (!first && QStringView(file.path) != u"VE2004.INI") report.Line();
    CopyFile(report, path, QStringLiteral(">>> ") + base + QString::fromUtf16(file.shownName) + QStringLiteral(" <<<"));
    return;
  }
  if (!first) report.Line();
  const QString heading = QStringLiteral(">>> ") + QString::fromUtf16(file.missingName) + QStringLiteral(" MISSING <<<");
  report.Line(heading);
  report.Line(QString(heading.size(), u'='));
  report.Line();
}

// A folder's entries: every file, and the folders that are more than plain folders (hidden or
// read-only ones), by name.
void ListFolder(ReportWriter& report, const QString& folder) {
  const QString resolved = core::ResolvePath(folder);
  if (!QFileInfo(resolved).isDir()) return;
  const QFileInfoList entries =
      QDir(resolved).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& entry : entries) {
    const bool folderEntry = entry.isDir();
    if (folderEntry && !entry.isHidden() && entry.permission(QFileDevice::WriteOwner)) continue;
    report.Line(DiagnosticsListingLine(entry.lastModified(), entry.fileName(), folderEntry ? 0 : entry.size()));
  }
}

}  // namespace

QString DiagnosticsListingLine(const QDateTime& modified, const QString& name, qint64 size) {
  return modified.toString(QStringLiteral("dd/MM/yyyy hh:mm")) + name.rightJustified(40, u' ') +
         QStringLiteral(" - ") + QString::number(size);
}

QByteArray DiagnosticsReport(const DiagnosticFacts& facts, const QString& base, const QString& listingFolder) {
  ReportWriter report;
  // 1 to 3: the system, its memory and the program's version.
  report.Line(facts.systemName);
  QString memory;
  TotalRamText(facts.totalMemoryBytes, memory);
  report.Line(memory + QStringLiteral(" MB"));
  report.Line();
  report.Line(QString::fromUtf16(kProgramVersion));
  report.Line(QStringLiteral("Build ") + QString::fromUtf16(kProgramBuild));
  report.Line(QString::fromUtf16(kProgramDate));
  report.Line();
  // 4: folders and the registered path.
  report.Line(facts.windowsFolder);
  report.Line(facts.tempFolder);
  report.Line();
  report.Line(facts.registryPath);
  report.Line();
  // 5: the fixed drives.
  for (const DriveSpace& drive : facts.drives)
    report.Line(drive.root + QStringLiteral(" Size: ") + QString::number(drive.totalBytes / 1024 / 1024) +
                QStringLiteral(" MB, Free: ") + QString::number(drive.freeBytes / 1024 / 1024) +
                QStringLiteral(" MB"));
  report.Line();
  // 6 to 8: browser, mouse, sound, printer and the video mode.
  report.Line(facts.browserVersion.isEmpty()
                  ? QStringLiteral("Internet Explorer not installed!")
                  : core::Format(u"Internet Explorer %s installed", {facts.browserVersion}));
  report.Line();
  report.Line(facts.hasMouse ? QStringLiteral("Mouse located.") : QStringLiteral("Mouse not found!"));
  report.Line(facts.hasSoundCard ? QStringLiteral("Sound Card located.") : QStringLiteral("Sound Card not found!"));
  report.Line(QStringLiteral("Default Printer: ") + facts.defaultPrinter);
  report.Line(QStringLiteral("Video Mode: ") +
              core::Format(u"%d bit, %d x %d, %g", {facts.bitsPerPixel, facts.screenWidth, facts.screenHeight,
                                                    std::ldexp(1.0, facts.bitsPerPixel)}));
  report.Line();
  // 9: the formats every text of the program is made with.
  const std::pair<const char*, QString> formats[] = {
      {"LanguageID        = ", facts.languageName},
      {"DateSeparator     = ", QString(core::kDateSeparator)},
      {"ShortDateFormat   = ", core::kShortDateFormat.toString()},
      {"LongDateFormat    = ", core::kLongDateFormat.toString()},
      {"TimeSeparator     = ", QString(core::kTimeSeparator)},
      {"ShortTimeFormat   = ", core::kShortTimeFormat.toString()},
      {"LongTimeFormat    = ", core::kLongTimeFormat.toString()},
      {"CurrencyString    = ", facts.currencyString},
      {"ThousandSeparator = ", QString(core::kThousandSeparator)},
      {"DecimalSeparator  = ", QString(core::kDecimalSeparator)},
  };
  for (const auto& [label, value] : formats) report.Line(QString::fromLatin1(label) + value);
  report.Line();
  // 10: the settings and data files.
  bool first = true;
  for (const ReportedFile& file : kReportedFiles) {
    FileSection(report, base, file, first);
    first = false;
  }
  // 11 and 12: the program's folders.
  report.Line();
  report.Line();
  report.Line();
  report.Line(listingFolder);
  ListFolder(report, listingFolder);
  QStringList folders = {QStringLiteral("Data"),
                         QStringLiteral("Backgrounds"),
                         QStringLiteral("Moons"),
                         QStringLiteral("Sounds"),
                         QStringLiteral("Backups"),
                         QStringLiteral("Backups/Data"),
                         QStringLiteral("Backups/INI"),
                         QStringLiteral("Seasons_Nature_01"),
                         QStringLiteral("Seasons_Nature_02"),
                         QStringLiteral("Seasons_Nature_03"),
                         QStringLiteral("On This Day")};
  for (int month = 1; month <= 12; ++month) folders << QStringLiteral("On This Day/") + OnThisDayMonthFolder(month);
  for (const QString& folder : folders) {
    report.Line();
    report.Line(listingFolder + folder);
    ListFolder(report, core::JoinPath(listingFolder, folder));
  }
  // 13: the error log, when there is one.
  const QString log = core::JoinPath(base, u"Diagnostics/LXERRLOG.TXT");
  if (QFileInfo(log).isFile()) {
    report.Line();
    CopyFile(report, log, QStringLiteral(">>> ") + base + QStringLiteral("Diagnostics/LXERRLOG.TXT <<<"));
  }
  return report.Take();
}

}  // namespace shell
