#pragma once
// The program's icon: the window's, the application's and the tray's. Drawn, not loaded, so
// the program needs no picture file for it.
#include <QIcon>
#include <functional>

namespace shell {

QIcon ProgramIcon();
// The drawing of the program's icon (shapes only, no text), to run on a thread that start-up
// has running anyway, once the application object is made: the first ProgramIcon() takes its
// pictures, waiting for them if need be, or draws them itself when the drawing never ran.
// Only the thread that made the application asks for icons.
std::function<void()> ProgramIconDrawing();
// The icon of a tray state by its name: "NLXICON" (the program's icon, night), "PLXDAY",
// "PLXTWI", and while the screen saver is kept off "ZNIGHT", "ZDAY", "ZTWI". Any other
// name gives the program's icon.
QIcon TrayIcon(QStringView name);

}  // namespace shell
