/*
 * Measures text in a widget's font and changes either the text or the widget so that the two
 * agree. FitTextToBox does the wrapping and SetFittedText hands it the label's inner box; the
 * aligned setters go the other way and size the label through ShowOneLine. The result holds for
 * the font and size at the time of the call, so a later change of either needs another call.
 */
#include "widgets/FittedText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace widgets {

QString FitTextToBox(const QString& text, const QFont& font, QSize box) {
  const QFontMetrics metrics(font);
  const int width = std::max(1, box.width());
  // Only whole lines count: a height of 50 at a spacing of 16 gives 3, and a height of 10 still
  // gives 1.
  const int maxLines = std::max(1, box.height() / std::max(1, metrics.lineSpacing()));
  if (text.isEmpty()) return {};

  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (int n = 0; n < maxLines; ++n) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    const bool last = n == maxLines - 1;
    if (last && line.textStart() + line.textLength() < text.size()) {
      // The box holds no more lines: what is left goes on this one, shortened.
      lines << metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
      break;
    }
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines.join(u'\n');
}

void SetFittedText(QLabel* label, const QString& text) {
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  const int margin = label->margin();
  const QSize box = label->contentsRect().size() - QSize(2 * margin, 2 * margin);
  label->setText(FitTextToBox(text, label->font(), box));
}

namespace {

// Shows a one-line text and gives the width the label needs for it.
int ShowOneLine(QLabel* label, const QString& text, Qt::Alignment alignment, int minimumWidth) {
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setText(text);
  // The frame's width does not depend on the label's present size, so it can be read before the
  // resize. Text 40, frame 2 and margin 1 give 40 + 2 + 2 + 1 = 45.
  const int frame = label->width() - label->contentsRect().width();
  const int needed = label->fontMetrics().horizontalAdvance(text) + frame + 2 * label->margin() + 1;
  return std::max(needed, minimumWidth);
}

}  // namespace

void SetRightAlignedText(QLabel* label, const QString& text, int rightEdge, int minimumWidth) {
  const int width = ShowOneLine(label, text, Qt::AlignRight, minimumWidth);
  label->setGeometry(rightEdge - width, label->y(), width, label->height());
}

void SetLeftAlignedText(QLabel* label, const QString& text, int leftEdge, int minimumWidth) {
  const int width = ShowOneLine(label, text, Qt::AlignLeft, minimumWidth);
  label->setGeometry(leftEdge, label->y(), width, label->height());
}

QString PlainToolTip(const QString& text) {
  if (text.isEmpty()) return {};
  // The enclosing tag makes Qt take the tip as rich text, which undoes the escaping on display and
  // can wrap long text.
  return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

void SetFittedTextWithTip(QLabel* label, const QString& text) {
  SetFittedText(label, text);
  label->setToolTip(label->text() == text ? QString() : PlainToolTip(text));
}

int FieldTextRoom(const QLineEdit& field) {
  QStyleOptionFrame option;
  option.initFrom(&field);
  // initFrom fills in only what all widgets share; the frame width the style subtracts has to be
  // added by hand.
  option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
  const QRect room = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
  const QMargins margins = field.textMargins();
  return std::max(0, room.width() - margins.left() - margins.right() - 5);
}

void SetElidedFieldText(QLineEdit* field, const QString& text, const QString& tip) {
  const QString shown = field->fontMetrics().elidedText(text, Qt::ElideRight, FieldTextRoom(*field));
  field->setText(shown);
  // setText leaves the cursor at the end, and a field scrolls to its cursor; this keeps the start
  // in view.
  field->setCursorPosition(0);
  field->setToolTip(PlainToolTip(shown == text ? tip : text));
}

}  // namespace widgets
