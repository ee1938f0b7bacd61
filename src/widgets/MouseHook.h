#pragma once
// Mouse presses and clicks on a control that has no signal of its own for them (a label, a
// frame): the handler gets the button. The control keeps its presses (they do not reach the
// control behind it); a double click counts as a second press. Hooks live as long as the
// control.
#include <QWidget>
#include <functional>

namespace widgets {

// Called on every button press over `control`, with the button pressed.
void OnMouseDown(QWidget* control, std::function<void(Qt::MouseButton)> handler);
// Called when the left button is pressed and released over `control`.
void OnClick(QWidget* control, std::function<void()> handler);
// Called on every button press over `control` (a button, say), which still gets the press for
// its own click.
void WatchMouseDown(QWidget* control, std::function<void(Qt::MouseButton)> handler);
// Called whenever the mouse moves over `control`, buttons held or not; the control still
// gets the move.
void OnMouseMove(QWidget* control, std::function<void()> handler);

}  // namespace widgets
