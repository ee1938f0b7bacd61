#pragma once
// Label updates that cost nothing when the label already shows what is asked, so the pages'
// refreshes (every second for some) repaint only what changed.
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>

namespace calendarview {

inline void SetText(QLabel* label, const QString& text) {
  if (label && label->text() != text) label->setText(text);
}

// The text colour as a colour value of the settings (0x00BBGGRR).
inline void SetFontColour(QLabel* label, int value) {
  const QColor colour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
  if (label->palette().color(QPalette::WindowText) == colour) return;
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace calendarview
