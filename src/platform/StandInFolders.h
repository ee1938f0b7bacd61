#pragma once
// Linux has no Windows folder and no drive A:. What the program keeps there (its fonts check,
// its backups) goes to folders of its own under the user's data folder instead; each can be
// moved elsewhere by a setting and is made when first asked for.
#include <QString>

namespace platform {

inline constexpr char16_t kWindowsFolderStandIn[] = u"Windows";
inline constexpr char16_t kDriveAStandIn[] = u"Drive A";

// The program's own data folder, $XDG_DATA_HOME/Orlenda (~/.local/share/Orlenda), whatever
// names the application object carries. No trailing '/'.
QString ProgramDataFolder();

// The folder `configured` names, or (when it is empty) the folder `name` in the program's
// data folder; created when missing. A folder of that name that an earlier version made one
// level deeper (in ProgramDataFolder()/Orlenda) is moved up first, with what it holds. No
// trailing '/'. Empty only when the folder cannot be made.
QString StandInFolder(const QString& configured, const QString& name);

}  // namespace platform
