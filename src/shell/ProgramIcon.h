#pragma once
// The program's icon: the window's, the application's and the tray's. Drawn, not loaded, so
// the program needs no picture file for it.
#include <QIcon>

namespace shell {

QIcon ProgramIcon();

}  // namespace shell
