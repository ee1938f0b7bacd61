#pragma once
// Colours and texts of the world clocks' panels and labels, set through the palette (which
// costs less than a style sheet) and only when they change, so a refresh that finds them as
// they were does no work.
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QRgb>
#include <QString>
#include <QWidget>

#include "widgets/FittedText.h"

namespace worldclock {

inline constexpr QRgb kNavy = 0x000080;
inline constexpr QRgb kGrey = 0x808080;

// A colour of 0xRRGGBB, opaque.
inline QColor OpaqueColour(QRgb rgb) { return QColor::fromRgb(rgb | 0xFF000000u); }

inline void SetBackground(QWidget* w, QRgb rgb) {
  QPalette p = w->palette();
  const QColor c = OpaqueColour(rgb);
  if (p.color(QPalette::Window) == c && w->autoFillBackground()) return;
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

inline void SetTextColour(QWidget* w, QRgb rgb) {
  QPalette p = w->palette();
  const QColor c = OpaqueColour(rgb);
  if (p.color(QPalette::WindowText) == c) return;
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

inline void SetText(QLabel* label, const QString& text) {
  if (label && label->text() != text) label->setText(text);
}

// A place's name of unknown length: shortened with "…" to what its label holds, the whole
// name in the tooltip then.
inline void SetFittedName(QLabel* label, const QString& name) {
  if (!label || (label->property("fullName").toString() == name && !label->text().isEmpty())) return;
  label->setProperty("fullName", name);
  widgets::SetFittedTextWithTip(label, name);
}

// A name bold, and underlined while daylight saving is in force there.
inline void SetBoldUnderlined(QLabel* label, bool underlined) {
  QFont f = label->font();
  if (f.bold() && f.underline() == underlined) return;
  f.setBold(true);
  f.setUnderline(underlined);
  label->setFont(f);
}

// The colours a widget shows, as 0xRRGGBB.
inline QRgb BackgroundOf(const QWidget* w) { return w->palette().color(QPalette::Window).rgb() & 0xFFFFFFu; }
inline QRgb TextColourOf(const QWidget* w) { return w->palette().color(QPalette::WindowText).rgb() & 0xFFFFFFu; }

}  // namespace worldclock
