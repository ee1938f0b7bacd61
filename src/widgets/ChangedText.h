#pragma once
// Labels whose text changes a little at a time, such as a clock's line whose seconds change
// every second: only the part of the label from the first changed character on is drawn
// again, not the whole line and whatever lies behind it.
#include <QRect>
#include <QString>

class QLabel;

namespace widgets {

// The part of `label` (in its own coordinates) to draw again when its text `from` becomes
// `to`: empty for the same text; from a little before the first changed character to the
// label's right edge when the label draws one left-aligned line of plain text; the whole
// label otherwise (other alignments move the unchanged characters too).
QRect ChangedTextArea(const QLabel& label, const QString& from, const QString& to);

// Shows `text` in `label`, drawing again only ChangedTextArea of it. False when the label
// already showed it (nothing changes).
bool SetTextDrawingChange(QLabel* label, const QString& text);

}  // namespace widgets
