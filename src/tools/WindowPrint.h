#pragma once
// The main window's picture on a printed page.
#include <QSize>

namespace tools {

// The size in page units (0.1 mm) of a window picture of `picturePixels` on a page whose
// printable area is `frameUnits`: the size it has on a screen of `screenPixelsPerInch`,
// made smaller, with its proportions kept, when it would not fit the printable area.
QSize WindowPictureUnits(QSize picturePixels, int screenPixelsPerInch, QSize frameUnits);

}  // namespace tools
