#pragma once
#include "platform/Shell.h"

namespace platform {

// The desktop through the XDG conventions: special folders from QStandardPaths, shortcuts
// as .desktop entries, the trash of the freedesktop.org standard. The Windows folder is
// a stand-in folder (StandInFolders.h), optionally placed by the caller.
class XdgShell final : public Shell {
 public:
  explicit XdgShell(QString windowsFolder = {}) : windowsFolder_(std::move(windowsFolder)) {}

  // Desktop, Documents: the user's folders; Programs: the user's applications menu folder;
  // Startup: the autostart folder; AppData: the user's data folder; Temp: the temporary
  // folder; Windows and Favorites: stand-in folders. No trailing '/'.
  QString FolderPath(SpecialFolder folder) const override;
  // Writes a .desktop entry atomically (folders made as needed), executable so that desktops
  // trust it.
  bool CreateShortcut(const QString& entryPath, const ShortcutEntry& entry) override;
  bool SetAutostart(bool on, const QString& program, const QStringList& arguments) override;
  bool AutostartEnabled() const override;
  bool MoveToTrash(const QString& path) override;
  // `to` becomes a copy of `from`: missing folders are made, files of the same name are
  // replaced (each only once its new copy is complete). Links to folders are not followed.
  bool CopyFolder(const QString& from, const QString& to) override;

 private:
  QString windowsFolder_;
};

}  // namespace platform
