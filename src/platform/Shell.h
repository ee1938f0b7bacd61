#pragma once
#include <QString>
#include <QStringList>

#include "platform/DesktopEntry.h"

namespace platform {

enum class SpecialFolder { Desktop, Programs, Startup, Documents, Favorites, AppData, Temp, Windows };

// Desktop integration through XDG: special folders, menu and desktop entries, the autostart
// entry and the trash.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual QString FolderPath(SpecialFolder folder) const = 0;
  // Writes `entry` as the desktop entry file `entryPath` (its folders made as needed).
  virtual bool CreateShortcut(const QString& entryPath, const ShortcutEntry& entry) = 0;
  virtual bool SetAutostart(bool on, const QString& program, const QStringList& arguments) = 0;
  virtual bool AutostartEnabled() const = 0;
  virtual bool MoveToTrash(const QString& path) = 0;
  // Copies a folder with everything in it (core::CopyFolderTree); false on the first failure.
  virtual bool CopyFolder(const QString& from, const QString& to) = 0;
};

}  // namespace platform
