#pragma once
// The program's icon: the window's, the application's and the tray's. Drawn, not loaded, so
// the program needs no picture file for it.
#include <QIcon>

namespace shell {

QIcon ProgramIcon();
// The icon of a tray state by its name: "NLXICON" (the program's icon, night), "PLXDAY",
// "PLXTWI", and while the screen saver is kept off "ZNIGHT", "ZDAY", "ZTWI". Any other
// name gives the program's icon.
QIcon TrayIcon(QStringView name);

}  // namespace shell
