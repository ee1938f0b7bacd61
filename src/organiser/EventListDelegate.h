#pragma once
// How the list of the year's events draws an item: rows of 17 pixels in two alternating
// colours, the category's picture at the row's top left with its pure red showing the row's
// colour, then the text. A selected row takes the highlight colours.
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QStyledItemDelegate>
#include <array>

namespace organiser {

// The backgrounds of the items with an even and with an odd index.
inline constexpr std::array<QRgb, 2> kEventListRowColours{0xFFFFFFFF, 0xFFE8EEF7};

// The picture with every pixel of pure red (255, 0, 0) in `colour`.
QImage WithRedAs(const QImage& picture, QColor colour);

// A text "Name: Wkd 13 Feb, 2024" (or a row's "Name: ") in `width` pixels: when it is too long
// the name loses its end ("…"), so what follows the last ": " stays whole; when that does not
// fit either, the whole text ends with "…".
QString ElidedNameText(const QString& text, const QFontMetrics& metrics, int width);

class TEventListDelegate : public QStyledItemDelegate {
 public:
  static constexpr int kItemHeight = 17;
  // The picture's offset from the item's top left; the text starts this far right of it.
  static constexpr int kPictureOffset = 2;
  static constexpr int kTextGap = 8;

  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace organiser
