#include "platform/XdgShell.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/AtomicFile.h"
#include "core/ProgramPaths.h"
#include "platform/StandInFolders.h"

namespace platform {

namespace {

QString Writable(QStandardPaths::StandardLocation location) {
  QString path = QStandardPaths::writableLocation(location);
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  return path;
}

// A value of a desktop entry's string type: backslash and the control characters escaped.
QString EntryString(const QString& text) {
  QString out;
  for (QChar c : text) {
    switch (c.unicode()) {
      case u'\\': out += QStringLiteral("\\\\"); break;
      case u'\n': out += QStringLiteral("\\n"); break;
      case u'\t': out += QStringLiteral("\\t"); break;
      case u'\r': out += QStringLiteral("\\r"); break;
      default: out += c;
    }
  }
  return out;
}

// One word of an Exec line: quoted when it holds a reserved character, '%' doubled so it is
// not read as a field code.
QString ExecWord(const QString& word) {
  static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  bool quote = word.isEmpty();
  for (QChar c : word)
    if (kReserved.contains(c)) quote = true;
  QString out;
  if (quote) out += u'"';
  for (QChar c : word) {
    if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\')) out += u'\\';
    out += c;
    if (c == u'%') out += u'%';
  }
  if (quote) out += u'"';
  return out;
}

// Stub until the autostart entry of the settings work arrives: the lead replaces these two
// with platform::SetAutostartEntry and its reader from platform/Autostart.h.
bool AutostartStub() { return false; }

}  // namespace

QString DesktopExecLine(const QString& program, const QStringList& arguments) {
  QStringList words{ExecWord(program)};
  for (const QString& argument : arguments) words.append(ExecWord(argument));
  return words.join(u' ');
}

QString XdgShell::FolderPath(SpecialFolder folder) const {
  switch (folder) {
    case SpecialFolder::Desktop: return Writable(QStandardPaths::DesktopLocation);
    case SpecialFolder::Programs: return Writable(QStandardPaths::ApplicationsLocation);
    case SpecialFolder::Startup: return Writable(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    case SpecialFolder::Documents: return Writable(QStandardPaths::DocumentsLocation);
    case SpecialFolder::Favorites: return StandInFolder({}, QStringLiteral("Favorites"));
    case SpecialFolder::AppData: return Writable(QStandardPaths::GenericDataLocation);
    case SpecialFolder::Temp: return Writable(QStandardPaths::TempLocation);
    case SpecialFolder::Windows: return StandInFolder(windowsFolder_, QString::fromUtf16(kWindowsFolderStandIn));
  }
  return {};
}

bool XdgShell::CreateShortcut(const QString& entryPath, const QString& name, const QString& program,
                              const QStringList& arguments, const QString& icon) {
  const QString path = core::ResolvePath(entryPath);
  if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
  QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
  entry += QStringLiteral("Name=") + EntryString(name) + u'\n';
  entry += QStringLiteral("Exec=") + EntryString(DesktopExecLine(program, arguments)) + u'\n';
  if (!icon.isEmpty()) entry += QStringLiteral("Icon=") + EntryString(icon) + u'\n';
  entry += QStringLiteral("Terminal=false\n");
  if (!core::WriteFileAtomically(path, entry.toUtf8())) return false;
  QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
  return true;
}

bool XdgShell::SetAutostart(bool, const QString&, const QStringList&) { return AutostartStub(); }

bool XdgShell::AutostartEnabled() const { return AutostartStub(); }

bool XdgShell::MoveToTrash(const QString& path) {
  const QString resolved = core::ResolvePath(path);
  return !resolved.isEmpty() && QFile::moveToTrash(resolved);
}

bool XdgShell::CopyFolder(const QString& from, const QString& to) {
  const QString source = core::ResolvePath(from);
  const QString target = core::ResolvePath(to);
  if (!QFileInfo(source).isDir() || !QDir().mkpath(target)) return false;
  const QDir sourceDir(source);
  QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString entry = it.next();
    const QFileInfo info = it.fileInfo();
    const QString copy = target + u'/' + sourceDir.relativeFilePath(entry);
    if (info.isDir() && !info.isSymLink()) {
      if (!QDir().mkpath(copy)) return false;
    } else if (info.isFile()) {
      if (QFileInfo::exists(copy) && !QFile::remove(copy)) return false;
      if (!QFile::copy(entry, copy)) return false;
    }
  }
  return true;
}

}  // namespace platform
