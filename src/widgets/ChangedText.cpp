#include "widgets/ChangedText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace widgets {

namespace {

bool DrawsOnePlainLine(const QLabel& label, const QString& from, const QString& to) {
  if (label.wordWrap() || label.buddy() || !label.pixmap().isNull()) return false;
  // A selectable or editable text is drawn by a text control of its own.
  if (label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
    return false;
  switch (label.textFormat()) {
    case Qt::PlainText:
      break;
    case Qt::AutoText:
      if (Qt::mightBeRichText(from) || Qt::mightBeRichText(to)) return false;
      break;
    default:
      return false;
  }
  return !from.contains(u'\n') && !to.contains(u'\n');
}

}  // namespace

QRect ChangedTextArea(const QLabel& label, const QString& from, const QString& to) {
  if (from == to) return {};
  const QRect whole = label.rect();
  const Qt::Alignment alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  if (!(alignment & Qt::AlignLeft) || label.layoutDirection() != Qt::LeftToRight ||
      !DrawsOnePlainLine(label, from, to))
    return whole;
  qsizetype same = 0;
  const qsizetype common = std::min(from.size(), to.size());
  while (same < common && from[same] == to[same]) ++same;
  // Two characters back: the character before a changed one may be shaped or kerned with it,
  // and a glyph may reach a little to the left of its place.
  qsizetype kept = std::max<qsizetype>(0, same - 2);
  if (kept > 0 && to[kept - 1].isHighSurrogate()) --kept;
  if (kept == 0) return whole;
  const QFontMetrics metrics = label.fontMetrics();
  // Indents only move the text to the right, so leaving them out keeps the area wide enough.
  const int left = label.contentsRect().left() + std::max(label.margin(), 0) +
                   metrics.horizontalAdvance(to.left(kept)) - 2;
  if (left <= whole.left()) return whole;
  return QRect(QPoint(left, whole.top()), whole.bottomRight());
}

void SetTextDrawingChange(QLabel* label, const QString& text) {
  if (!label) return;
  const QString shown = label->text();
  if (shown == text) return;
  if (!label->isVisible() || !label->updatesEnabled()) {
    label->setText(text);
    return;
  }
  const QRect area = ChangedTextArea(*label, shown, text);
  if (area == label->rect()) {
    label->setText(text);
    return;
  }
  // The label itself would ask to draw all of it again.
  label->setAttribute(Qt::WA_UpdatesDisabled, true);
  label->setText(text);
  label->setAttribute(Qt::WA_UpdatesDisabled, false);
  label->update(area);
}

}  // namespace widgets
