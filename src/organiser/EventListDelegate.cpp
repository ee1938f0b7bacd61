/*
 * Draws one list row into the rectangle the view gives it. The background is settled first,
 * because the picture's red pixels and the focus frame are matched to it; the picture then moves
 * the text's left edge, and ElidedNameText fits the text into what is left. The painter is saved
 * and restored around the whole, so no pen or font carries over to the next row.
 */
#include "organiser/EventListDelegate.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace organiser {

QImage WithRedAs(const QImage& picture, QColor colour) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  // qRgb gives full opacity, so a partly transparent red pixel does not match and keeps its
  // colour.
  const QRgb red = qRgb(255, 0, 0);
  const QRgb with = colour.rgba();
  for (int y = 0; y < out.height(); ++y) {
    // scanLine detaches the copy from any pixels it shares, so the caller's picture is not
    // altered.
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if (line[x] == red) line[x] = with;
  }
  return out;
}

QString ElidedNameText(const QString& text, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  // The last ": " is taken because a name may hold one itself: "Party: Ann: Tue 13 Feb, 2024" is
  // divided after "Ann".
  const qsizetype cut = text.lastIndexOf(QStringLiteral(": "));
  if (cut > 0) {
    const QString date = text.mid(cut);
    const QString name = metrics.elidedText(text.left(cut), Qt::ElideRight, width - metrics.horizontalAdvance(date));
    // At least one letter of the name before the "…".
    if (name.size() > 1) return name + date;
  }
  return metrics.elidedText(text, Qt::ElideRight, width);
}

void TEventListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup group = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
  const QColor background = selected ? option.palette.color(group, QPalette::Highlight)
                                     : QColor::fromRgba(kEventListRowColours[std::size_t(index.row() % 2)]);
  // The row colours are light whatever the desktop's theme: their text is black.
  const QColor ink = selected ? option.palette.color(group, QPalette::HighlightedText) : QColor(Qt::black);

  painter->save();
  painter->fillRect(option.rect, background);
  int textLeft = option.rect.left();
  const QImage picture = index.data(Qt::DecorationRole).value<QImage>();
  if (!picture.isNull()) {
    painter->drawImage(option.rect.topLeft() + QPoint(kPictureOffset, kPictureOffset), WithRedAs(picture, background));
    textLeft += picture.width() + kTextGap;
  }
  // right() is the last pixel inside the row, hence the + 1; the - 2 leaves a margin. A row from 0
  // to 199 with a picture 16 wide gives textLeft 24 and a width of 200 - 24 - 2 = 174.
  const QRect textRect(textLeft, option.rect.top() + 2, option.rect.right() + 1 - textLeft - 2,
                       option.rect.height() - 2);
  painter->setFont(option.font);
  painter->setPen(ink);
  const QString text = index.data(Qt::DisplayRole).toString();
  painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    ElidedNameText(text, option.fontMetrics, textRect.width()));
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = option.rect;
    focus.backgroundColor = background;
    const QStyle* style = option.widget ? option.widget->style() : nullptr;
    if (style) style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
  }
  painter->restore();
}

QSize TEventListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  // As narrow as can be: the list gives every item its whole width, and a long item loses the
  // end of its name rather than scroll.
  return {1, kItemHeight};
}

}  // namespace organiser
