#pragma once
// Icons the program draws itself instead of loading: drawn the first time something shows
// them (a button paints, a menu opens), not when the control is made, so the controls of a
// page nobody opens cost no drawing.
#include <QIcon>
#include <QPixmap>
#include <functional>

namespace widgets {

// An icon whose one picture `draw` makes on first use; it then behaves as QIcon(picture)
// does in every mode and state (a disabled button greys it as the style does).
QIcon DrawnIcon(std::function<QPixmap()> draw);

}  // namespace widgets
