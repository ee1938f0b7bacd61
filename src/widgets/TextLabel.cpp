#include "widgets/TextLabel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QHash>
#include <QTextLayout>
#include <QTextLine>

namespace widgets {

namespace {

bool keptLines = true;
int endsDrawn = 0;

// Short texts (days' numbers, weekdays, hours) recur from label to label and month to month;
// longer lines seldom do. Each is laid out once per font, up to a bound.
constexpr int kShortText = 8;
constexpr int kKeptShortLines = 512;
using KeptLines = QHash<QString, std::shared_ptr<const QTextLayout>>;
// Fonts added to the application (the program's own) may change what a font draws with: every
// kept line is laid out again after that.
int fontsGeneration = 0;
KeptLines& ShortLines() {
  // Never destroyed: the lines hold fonts, which must not outlive the application's fonts.
  static KeptLines* const kept = [] {
    auto* lines = new KeptLines;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [lines] {
        lines->clear();
        ++fontsGeneration;
      });
    return lines;
  }();
  return *kept;
}

// One line with no width limit, as QPainter lays out a text it draws in a box without
// wrapping: it depends on the text and the font alone.
std::shared_ptr<const QTextLayout> LaidOut(const QString& text, const QFont& font, const QPaintDevice* device) {
  auto line = std::make_shared<QTextLayout>(text, font, device);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  line->setTextOption(option);
  line->setCacheEnabled(true);
  line->beginLayout();
  QTextLine only = line->createLine();
  if (only.isValid()) {
    only.setLineWidth(0x01000000);
    only.setPosition(QPointF(0, 0));
  }
  line->endLayout();
  return line;
}

// Characters that QPainter's text drawing rewrites before it lays a text out (breaks, tabs,
// length variants) or that need the bidirectional path.
bool DrawnAsItIs(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x9c || u == QChar::LineSeparator || u == QChar::ParagraphSeparator) return false;
  }
  return !text.isRightToLeft();
}

// Where the line goes down its box, given its ascent and descent.
qreal LineTop(Qt::Alignment align, const QRect& box, qreal height) {
  if (align & Qt::AlignBottom) return box.height() - height;
  if (align & Qt::AlignVCenter) return (box.height() - height) / 2;
  return 0;
}

void SetTextPen(QPainter& painter, const QWidget& label) {
  QStyleOption option;
  option.initFrom(&label);
  painter.setPen(QPen(option.palette.brush(label.foregroundRole()), painter.pen().widthF()));
}

}  // namespace

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {}

void TextLabel::SetKeptLinesForTests(bool on) { keptLines = on; }

int TextLabel::EndsDrawnForTests() { return endsDrawn; }

bool TextLabel::KeepsItsLine() const {
  if (!keptLines || textFormat() != Qt::PlainText || wordWrap() || buddy() || layoutDirection() != Qt::LeftToRight)
    return false;
  // Selectable, editable or focusable text is drawn by QLabel's text control.
  if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable) ||
      focusPolicy() != Qt::NoFocus)
    return false;
  // QPainter lines up the strokes of underlined text across the fonts of a line.
  const QFont& drawn = font();
  if (drawn.underline() || drawn.strikeOut() || drawn.overline()) return false;
  // A label holds one content: setting a text clears its pixmap, picture or movie, and setting
  // one of those clears the text. So only a label without a text is asked for them (the
  // picture is handed out as a copy, which a paint of every label would otherwise make).
  const QString& shown = text();
  if (shown.isEmpty() && (!pixmap().isNull() || !picture().isNull() || movie())) return false;
  // A style sheet anywhere above gives the label a style of its own, with its own palette.
  QStyle* own = style();
  if (own != QApplication::style() || own->name().compare(u"fusion", Qt::CaseInsensitive) != 0) return false;
  return DrawnAsItIs(shown);
}

void TextLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    fontKey_.clear();
    line_.reset();
  }
  QLabel::changeEvent(event);
}

// The text's box, as QLabel finds it: inside the frame and the margin, and the indent on the
// sides the text is aligned to (half an x by default when there is a frame).
QRect TextLabel::TextBox(Qt::Alignment align) const {
  const int m = margin();
  QRect box = contentsRect().adjusted(m, m, -m, -m);
  int in = indent();
  if (in < 0 && frameWidth()) in = fontMetrics().horizontalAdvance(u'x') / 2 - m;
  if (in > 0) {
    if (align & Qt::AlignLeft) box.setLeft(box.left() + in);
    if (align & Qt::AlignRight) box.setRight(box.right() - in);
    if (align & Qt::AlignTop) box.setTop(box.top() + in);
    if (align & Qt::AlignBottom) box.setBottom(box.bottom() - in);
  }
  return box;
}

// A clock's line changes only at its end, and only the end is asked to be drawn again. The
// end alone is shaped and drawn where the line laid out for an earlier text with the same
// start places it. The cut comes just after a space, and both texts share all before it and
// the character after it: no glyph joins a space to its neighbours, and a character's place
// depends only on the characters before it and the kerning of each with the next. Anything
// else is drawn whole.
bool TextLabel::PaintChangedEnd(const QPaintEvent& event) {
  const QString& shown = text();
  if (!line_ || laidOut_ == shown || laidOutDpi_ != logicalDpiY() || laidOutFonts_ != fontsGeneration) return false;
  // Most paints (a new month, a page shown) ask for the whole label.
  const QRect area = event.region().boundingRect();
  if (area.left() <= contentsRect().left()) return false;
  const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
  if (align & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)) return false;
  const QRect box = TextBox(align);
  if (area.left() <= box.left() || !KeepsItsLine()) return false;
  const QTextLine whole = line_->lineAt(0);
  if (!whole.isValid()) return false;

  qsizetype same = 0;
  const qsizetype common = std::min(shown.size(), laidOut_.size());
  while (same < common && shown[same] == laidOut_[same]) ++same;
  // A glyph may reach past its advance to the right: the one before the space must stay out
  // of the area, as the space itself does.
  const qreal overhang = std::max<qreal>(0, -fontMetrics().minRightBearing());
  qsizetype cut = same - 1;
  for (; cut > 0; --cut)
    if (shown[cut - 1] == u' ' && box.x() + whole.cursorToX(int(cut - 1)) + overhang <= area.left()) break;
  if (cut <= 0) return false;
  const qreal cutX = whole.cursorToX(int(cut));

  const std::shared_ptr<const QTextLayout> endLayout = LaidOut(shown.mid(cut), font(), this);
  const QTextLine end = endLayout->lineAt(0);
  // The line's height is the tallest of its fonts': unchanged only when the end's is the
  // earlier line's.
  if (!end.isValid() || end.ascent() != whole.ascent() || end.descent() != whole.descent()) return false;

  QPainter painter(this);
  drawFrame(&painter);
  const qreal height = whole.ascent() + whole.descent();
  const qreal y = LineTop(align, box, height);
  SetTextPen(painter, *this);
  if (!QRectF(box).contains(QRectF(box.x(), box.y() + y, cutX + end.naturalTextWidth(), height)))
    painter.setClipRect(box, Qt::IntersectClip);
  end.draw(&painter, QPointF(box.x() + cutX, box.y() + y));
  ++endsDrawn;
  return true;
}

void TextLabel::paintEvent(QPaintEvent* event) {
  const QString& shown = text();
  if (PaintChangedEnd(*event)) return;
  // A longer line is kept once it is drawn a second time, or once it is drawn in part (a
  // clock's line, whose later ends are drawn from it).
  const bool partly = !event->rect().contains(rect());
  const bool newLongLine =
      shown.size() > kShortText && (!line_ || laidOut_ != shown) && drawnOnce_ != shown && !partly;
  if (newLongLine) drawnOnce_ = shown;
  if (newLongLine || !KeepsItsLine()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  if (shown.isEmpty()) return;

  const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
  const QRect box = TextBox(align);

  KeptLines& kept = ShortLines();
  const int dpi = logicalDpiY();
  if (!line_ || laidOut_ != shown || laidOutDpi_ != dpi || laidOutFonts_ != fontsGeneration) {
    // The font as the painter takes it: its description, what QFont::key leaves out that
    // changes the glyphs or their places, and the screen's resolution.
    if (fontKey_.isEmpty() || laidOutDpi_ != dpi) {
      const QFont& f = font();
      fontKey_ = f.key() + QChar(1) + QString::number(dpi) + QChar(1) + QString::number(f.kerning()) + QChar(1) +
                 QString::number(f.hintingPreference());
    }
    if (shown.size() <= kShortText) {
      const QString key = fontKey_ + QChar(0) + shown;
      auto found = kept.constFind(key);
      if (found == kept.constEnd()) {
        if (kept.size() >= kKeptShortLines) kept.clear();
        found = kept.insert(key, LaidOut(shown, font(), this));
      }
      line_ = *found;
    } else {
      line_ = LaidOut(shown, font(), this);
    }
    laidOut_ = shown;
    laidOutDpi_ = dpi;
    laidOutFonts_ = fontsGeneration;
  }
  const QTextLine only = line_->lineAt(0);
  if (!only.isValid()) return;

  const qreal height = only.ascent() + only.descent();
  const qreal width = only.naturalTextWidth();
  const qreal advance = only.horizontalAdvance();
  const qreal y = LineTop(align, box, height);
  qreal x = 0;
  if (align & Qt::AlignRight)
    x = box.width() - advance;
  else if (align & Qt::AlignHCenter)
    x = (box.width() - advance) / 2;

  SetTextPen(painter, *this);
  qreal boundsX = 0;
  if (align & Qt::AlignRight)
    boundsX = box.width() - width;
  else if (align & Qt::AlignHCenter)
    boundsX = (box.width() - width) / 2;
  // Text that runs past its box is cut at the box's edges.
  if (!QRectF(box).contains(QRectF(box.x() + boundsX, box.y() + y, width, height)))
    painter.setClipRect(box, Qt::IntersectClip);
  only.draw(&painter, QPointF(box.x() + x, box.y() + y));
}

}  // namespace widgets
