#pragma once
// The diagnostics report that users send to support: facts about the machine, the program's
// formats, its settings and data files, a listing of its folders and the error log, as one
// Windows-1252 text with CR LF line ends. The facts are gathered by the window; making the
// text reads only the files and folders it reports on.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

#include "shell/ShellUtilities.h"

namespace shell {

// What the report tells about the machine.
struct DiagnosticFacts {
  QString systemName;        // the running system's name
  qint64 totalMemoryBytes = 0;
  QString windowsFolder;     // the Windows folder stand-in, with a trailing '/'
  QString tempFolder;        // with a trailing '/'
  QString registryPath;      // the registry's "Path" value as stored (empty when none)
  std::vector<DriveSpace> drives;  // the fixed drives, in the system's order
  QString browserVersion;    // empty: not installed
  bool hasMouse = false;
  bool hasSoundCard = false;
  QString defaultPrinter;
  int bitsPerPixel = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  QString languageName;      // the locale's language in English
  QString currencyString;    // the locale's currency symbol
};

// Files bigger than this are named in the report but not copied into it (a link to a device
// that never ends would otherwise never finish).
inline constexpr qint64 kDiagnosticsMaxFileBytes = qint64(8) << 20;

// The report for the program folder `base` (the settings files, the data files and the error
// log) and the folder `listingFolder` whose folders are listed; both end with '/'.
QByteArray DiagnosticsReport(const DiagnosticFacts& facts, const QString& base, const QString& listingFolder);

// One line of a folder listing: "dd/mm/yyyy hh:mm", the name right-aligned in 40 characters,
// " - " and the size in bytes.
QString DiagnosticsListingLine(const QDateTime& modified, const QString& name, qint64 size);

}  // namespace shell
