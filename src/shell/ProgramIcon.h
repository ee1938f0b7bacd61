#pragma once
// The program's icon: the window's, the application's and the tray's. Drawn, not loaded, so
// the program needs no picture file for it.
#include <QIcon>

namespace shell {

QIcon ProgramIcon();
// Starts drawing the program's icon on another thread, once the application object is made;
// the first ProgramIcon() takes the pictures (waiting for them if need be). Only the thread
// that made the application asks for icons.
void DrawProgramIconAhead();
// The icon of a tray state by its name: "NLXICON" (the program's icon, night), "PLXDAY",
// "PLXTWI", and while the screen saver is kept off "ZNIGHT", "ZDAY", "ZTWI". Any other
// name gives the program's icon.
QIcon TrayIcon(QStringView name);

}  // namespace shell
