/*
 * Answers the shell's requests through Qt's standard locations and the program's own file helpers.
 * Shortcuts and the trash first resolve the path they are given and refuse an empty result, while
 * autostart and folder copies pass straight to their helpers. The one state kept is the caller's
 * choice of Windows folder, so all else is looked up afresh on each call.
 */
#include "platform/XdgShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/AtomicFile.h"
#include "core/FolderCopy.h"
#include "core/ProgramPaths.h"
#include "platform/Autostart.h"
#include "platform/StandInFolders.h"

namespace platform {

namespace {

QString Writable(QStandardPaths::StandardLocation location) {
  // Trailing slashes go so that a caller can append "/autostart" without doubling one; the size
  // check keeps a bare "/" whole and ends the loop on an empty path.
  QString path = QStandardPaths::writableLocation(location);
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  return path;
}

}  // namespace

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

bool XdgShell::CreateShortcut(const QString& entryPath, const ShortcutEntry& entry) {
  const QString path = core::ResolvePath(entryPath);
  if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
  if (!core::WriteFileAtomically(path, ShortcutEntryContents(entry))) return false;
  // Comes after the write because the file must exist by then; the bits it already has are kept
  // and only the owner's and user's execute bits added.
  QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
  return true;
}

bool XdgShell::SetAutostart(bool on, const QString& program, const QStringList& arguments) {
  return on ? WriteAutostartEntry(program, arguments) : RemoveAutostartEntry();
}

bool XdgShell::AutostartEnabled() const { return AutostartEntryExists(); }

bool XdgShell::MoveToTrash(const QString& path) {
  const QString resolved = core::ResolvePath(path);
  return !resolved.isEmpty() && QFile::moveToTrash(resolved);
}

bool XdgShell::CopyFolder(const QString& from, const QString& to) { return core::CopyFolderTree(from, to); }

}  // namespace platform
