#pragma once
// Where the desktop's icons stand, kept in the registry per screen size: one key a size, one
// 8-byte value a caption (x then y, signed 32-bit little-endian).
#include <QSize>
#include <QString>
#include <QStringList>

namespace platform {
class DesktopIconHost;
class Dialogs;
class Registry;
}  // namespace platform

namespace shell {

// The key a layout of this exact screen size is saved under ("Software\QZT\Desktop Icon
// Position Saver 1024x768"); empty for a size that is not one of the nine kept.
QString DesktopIconSaveKey(QSize screen);
// The key a restore reads: the width alone picks 640x480, 800x600, 1024x768, 1152x864 and
// 1600x1200; 1280 and 1440 need the height too. Empty when no key fits.
QString DesktopIconRestoreKey(QSize screen);

struct DesktopIconSave {
  bool sizeKept = false;  // the screen size is one of the nine
  int count = 0;          // icons on the desktop
  QStringList failed;     // captions whose position could not be stored
};
// Stores the position of every icon under the key of the screen size. The new positions are
// written first; the values of the old layout that the new one lacks are removed only once
// every new one is stored, so a failed save never loses the layout that was there.
DesktopIconSave SaveDesktopIcons(platform::DesktopIconHost& host, platform::Registry& registry, QSize screen);

// Moves every icon whose caption has a stored position back to it (captions gone from the
// desktop and values that are not 8 bytes are passed over); auto-arrange is off meanwhile
// and comes back as it was. False when no layout is stored for the screen size.
[[nodiscard]] bool RestoreDesktopIcons(platform::DesktopIconHost& host, platform::Registry& registry, QSize screen);

// The tools menu's items: the save tells how many icons there were (or why nothing was kept),
// the restore tells when no layout is kept for the screen size ("Restore Desktop").
void SaveDesktop1Click(platform::DesktopIconHost& host, platform::Registry& registry, platform::Dialogs& dialogs,
                       QSize screen);
void RestoreDesktop1Click(platform::DesktopIconHost& host, platform::Registry& registry, platform::Dialogs& dialogs,
                          QSize screen);

inline constexpr char16_t kNoStoredIconsText[] =
    u"Unable to find previously stored desktop icon positions for this resolution!";

}  // namespace shell
