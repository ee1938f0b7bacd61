#pragma once
// Work that can wait until a window has been drawn for the first time: what a user sees first
// should not wait for it.
#include <QWidget>
#include <chrono>
#include <functional>

namespace platform {

// Runs `then` once, from the event loop: after the toolkit has handled the first exposure of
// `window` (its first drawing is on the screen), or at the loop's first turn when the window
// is not shown. A window the display never exposes (a minimized start under some window
// managers) runs it after `patience`.
void AfterFirstFrame(QWidget& window, std::function<void()> then,
                     std::chrono::milliseconds patience = std::chrono::milliseconds(1000));

}  // namespace platform
