#pragma once
// A handler for a press of any mouse button on a widget that has no click signal of its own
// (a label, a frame).
#include <functional>

class QWidget;

namespace widgets {

// Runs `handler` on every mouse-button press on `widget`, for as long as the widget lives.
void OnMousePress(QWidget* widget, std::function<void()> handler);

}  // namespace widgets
