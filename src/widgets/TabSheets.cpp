#include "widgets/TabSheets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedWidget>
#include <algorithm>

namespace widgets {

namespace {

constexpr int kTabPadding = 6;      // blank on either side of a caption
constexpr int kActiveOverhang = 2;  // the active tab stands out this far above and beside its row
constexpr int kArrowWidth = 16;     // each scroll arrow of the one-row strip
constexpr int kPageInset = 2;       // the page frame around the pages
constexpr int kMaxRows = 2;         // rows the tabs keep to while a smaller font allows

const QColor kFrameColour(0x80, 0x80, 0x80);

void DrawArrow(QPainter& painter, const QRect& box, bool left, bool enabled) {
  painter.save();
  painter.setPen(kFrameColour);
  painter.setBrush(QColor(0xF0, 0xF0, 0xF0));
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  const QPoint c = box.center();
  const int d = left ? -1 : 1;
  const QPolygon tip({QPoint(c.x() + 3 * d, c.y()), QPoint(c.x() - 2 * d, c.y() - 4), QPoint(c.x() - 2 * d, c.y() + 4)});
  painter.setPen(Qt::NoPen);
  painter.setBrush(enabled ? QColor(Qt::black) : kFrameColour);
  painter.drawPolygon(tip);
  painter.restore();
}

}  // namespace

TTabSheet::TTabSheet(const QString& objectName, const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
  setObjectName(objectName);
}

void TTabSheet::SetHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  if (owner_) owner_->update();
}

void TTabSheet::SetTabVisible(bool on) {
  if (tabVisible_ == on) return;
  tabVisible_ = on;
  if (owner_) owner_->Relayout();
}

void TTabSheet::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void TTabSheet::paintEvent(QPaintEvent* event) {
  if (!color_.isValid()) {
    QWidget::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.fillRect(event->rect(), color_);
}

TPageControl::TPageControl(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PageControl1"));
  stack_ = new QStackedWidget(this);
  stack_->setObjectName(QStringLiteral("PageControl1Pages"));
  tabFont_ = font();
  Relayout();
}

void TPageControl::AddSheet(TTabSheet* sheet) {
  sheet->owner_ = this;
  sheets_.append(sheet);
  stack_->addWidget(sheet);
  Relayout();
}

TTabSheet* TPageControl::Sheet(int index) const {
  return index >= 0 && index < sheets_.size() ? sheets_[index] : nullptr;
}

int TPageControl::PageCount() const { return int(sheets_.size()); }

int TPageControl::ActivePageIndex() const { return sheets_.isEmpty() ? -1 : stack_->currentIndex(); }

void TPageControl::setCurrentIndex(int index) {
  if (index < 0 || index >= PageCount() || index == ActivePageIndex()) return;
  emit pageAboutToShow(index);
  stack_->setCurrentIndex(index);
  Relayout();
  EnsureActiveTabShown();
  emit currentChanged(index);
}

void TPageControl::EnsureActiveTabShown() {
  if (multiLine_) return;
  int n = -1;
  for (int t = 0; t < tabs_.size(); ++t)
    if (tabs_[t].sheet == ActivePageIndex()) n = t;
  if (n < 0) return;
  if (n < firstTab_) firstTab_ = n;
  PlaceTabs();
  // The whole tab, not a part of it cut by the arrows.
  const int natural = NaturalTabWidth(tabs_[n].sheet);
  while (firstTab_ < n && tabs_[n].rect.width() < natural) {
    ++firstTab_;
    PlaceTabs();
  }
  update();
}

QWidget* TPageControl::currentWidget() const { return Sheet(ActivePageIndex()); }

void TPageControl::setCurrentWidget(QWidget* page) { setCurrentIndex(indexOf(page)); }

int TPageControl::indexOf(const QWidget* page) const {
  for (int i = 0; i < sheets_.size(); ++i)
    if (sheets_[i] == page) return i;
  return -1;
}

void TPageControl::SelectByTab(int index) {
  const TTabSheet* sheet = Sheet(index);
  if (!sheet || !sheet->TabVisible() || index == ActivePageIndex()) return;
  emit pageChanging(ActivePageIndex());
  setCurrentIndex(index);
  emit pageChanged(index);
}

void TPageControl::SetMultiLine(bool on) {
  if (multiLine_ == on) return;
  multiLine_ = on;
  Relayout();
  EnsureActiveTabShown();
}

void TPageControl::ScrollTabs(int tabs) {
  const int last = std::max(0, VisibleTabCount() - 1);
  const int first = std::clamp(firstTab_ + tabs, 0, last);
  if (first == firstTab_) return;
  firstTab_ = first;
  PlaceTabs();
  update();
}

TTabSheet* TPageControl::VisibleSheet(int tabIndex) const {
  return tabIndex >= 0 && tabIndex < tabs_.size() ? Sheet(tabs_[tabIndex].sheet) : nullptr;
}

int TPageControl::VisibleTabCount() const { return int(tabs_.size()); }

QRect TPageControl::TabRect(int tabIndex) const {
  return tabIndex >= 0 && tabIndex < tabs_.size() ? tabs_[tabIndex].rect : QRect();
}

// Two pixels above and below the caption: with two rows of tabs the pages keep the height
// they were laid out for.
int TPageControl::RowHeight() const { return QFontMetrics(tabFont_).height() + 4; }

int TPageControl::TabAreaHeight() const { return rows_ * RowHeight() + kActiveOverhang; }

int TPageControl::TabRowCount() const { return rows_; }

int TPageControl::NaturalTabWidth(int sheet) const { return CaptionWidth(sheet) + 2 * kTabPadding; }

int TPageControl::CaptionWidth(int sheet) const {
  // The captions (fixed when a sheet is made) are measured once per font, not at every
  // placing of the tabs: the search for a font that keeps the tabs to two rows tries the same
  // few sizes each time, and a sheet added later is measured alone.
  if (captionWidths_ == nullptr || captionWidths_->font != tabFont_) {
    auto cached = std::find_if(captionWidthCache_.begin(), captionWidthCache_.end(),
                               [this](const CaptionWidths& widths) { return widths.font == tabFont_; });
    if (cached == captionWidthCache_.end()) {
      // A handful of sizes per font the control has had; a long life of font changes starts over.
      if (captionWidthCache_.size() >= kCaptionWidthFonts) captionWidthCache_.clear();
      captionWidthCache_.push_back(CaptionWidths{tabFont_, {}});
      cached = captionWidthCache_.end() - 1;
    }
    captionWidths_ = &*cached;
  }
  QList<int>& widths = captionWidths_->widths;
  if (widths.size() < sheets_.size()) {
    const QFontMetrics metrics(tabFont_);
    for (qsizetype i = widths.size(); i < sheets_.size(); ++i)
      widths.append(metrics.horizontalAdvance(sheets_[i]->Caption()));
  }
  return widths[sheet];
}

QList<QList<int>> TPageControl::FillRows(int available, qreal scale) const {
  QList<QList<int>> rows(1);
  int used = 0;
  for (int t = 0; t < tabs_.size(); ++t) {
    const int w = scale == 1 ? NaturalTabWidth(tabs_[t].sheet)
                             : qRound(CaptionWidth(tabs_[t].sheet) * scale) + 2 * kTabPadding;
    if (!rows.last().isEmpty() && used + w > available) {
      rows.append(QList<int>());
      used = 0;
    }
    rows.last().append(t);
    used += w;
  }
  return rows;
}

QRect TPageControl::ScrollRightRect() const {
  const int cornerWidth = corner_ ? corner_->width() + kActiveOverhang : 0;
  return QRect(width() - cornerWidth - kArrowWidth, kActiveOverhang, kArrowWidth, RowHeight());
}

void TPageControl::SetCornerWidget(QWidget* corner) {
  corner_ = corner;
  if (corner_) corner_->setParent(this);
  Relayout();
}

QRect TPageControl::ScrollLeftRect() const { return ScrollRightRect().translated(-kArrowWidth, 0); }

QSize TPageControl::sizeHint() const {
  const QSize page = stack_->sizeHint();
  return QSize(page.width() + 2 * kPageInset, page.height() + TabAreaHeight() + 2 * kPageInset);
}

void TPageControl::Relayout() {
  tabs_.clear();
  for (int i = 0; i < sheets_.size(); ++i)
    if (sheets_[i]->TabVisible()) tabs_.append(TabPlace{i, {}});
  firstTab_ = std::clamp(firstTab_, 0, std::max(0, int(tabs_.size()) - 1));
  PlaceTabs();
  update();
}

void TPageControl::PlaceTabs() {
  const int cornerWidth = corner_ ? corner_->width() + kActiveOverhang : 0;
  const int available = std::max(1, width() - 2 * kActiveOverhang - cornerWidth);
  const int active = ActivePageIndex();
  overflow_ = false;
  tabFont_ = font();
  QList<QList<int>> rows;
  if (multiLine_) {
    // Rows filled in order; each tab keeps at least its natural width. More than two rows
    // would take the pages' room: the font shrinks first, to three quarters at the least.
    const bool points = tabFont_.pointSizeF() > 0;
    const qreal base = points ? tabFont_.pointSizeF() : tabFont_.pixelSize();
    const qreal step = points ? 0.5 : 1;
    int smallest = 0;  // steps down to the smallest size allowed
    while (base - (smallest + 1) * step >= base * 0.75) ++smallest;
    const auto sizeAt = [&](int steps) {
      const qreal size = base - steps * step;
      if (points)
        tabFont_.setPointSizeF(size);
      else
        tabFont_.setPixelSize(int(size));
    };
    const auto rowsAt = [&](int steps) {
      sizeAt(steps);
      return FillRows(available);
    };
    rows = FillRows(available);
    // The largest size that keeps to the rows, else the smallest. Each size tried loads its
    // glyphs, so few are: a control neither sized by code nor shown (its sheets still being
    // added) keeps its own font until it is, and the search starts where the captions,
    // measured at the control's size and scaled, would just keep to the rows (their widths grow
    // about in proportion to the size), then steps to the largest size that does. A caption
    // is taken never to narrow as its font grows.
    if (rows.size() > kMaxRows && smallest > 0 && (testAttribute(Qt::WA_Resized) || isVisible())) {
      int steps = 1;
      while (steps < smallest && FillRows(available, (base - steps * step) / base).size() > kMaxRows) ++steps;
      rows = rowsAt(steps);
      if (rows.size() <= kMaxRows) {
        for (; steps > 1; --steps) {
          QList<QList<int>> larger = rowsAt(steps - 1);
          if (larger.size() > kMaxRows) break;
          rows = std::move(larger);
        }
        sizeAt(steps);
      } else {
        while (steps < smallest) {
          rows = rowsAt(++steps);
          if (rows.size() <= kMaxRows) break;
        }
      }
    }
  }
  const int rowHeight = RowHeight();

  if (multiLine_) {
    rows_ = int(rows.size());
    // The active tab's row lies next to the pages; the rows after it follow upwards, in a
    // ring, so that the tabs keep their order.
    int activeRow = 0;
    for (int r = 0; r < rows.size(); ++r)
      for (int t : rows[r])
        if (tabs_[t].sheet == active) activeRow = r;
    const int areaBottom = rows_ * rowHeight + kActiveOverhang;
    for (int r = 0; r < rows.size(); ++r) {
      const int fromBottom = (r - activeRow + rows_) % rows_;
      const int top = areaBottom - (fromBottom + 1) * rowHeight;
      // Several rows: each row is stretched to the full width, the extra shared out.
      int natural = 0;
      for (int t : rows[r]) natural += NaturalTabWidth(tabs_[t].sheet);
      const int extra = rows_ > 1 ? std::max(0, available - natural) : 0;
      int x = kActiveOverhang;
      const int n = int(rows[r].size());
      for (int k = 0; k < n; ++k) {
        const int t = rows[r][k];
        const int w = NaturalTabWidth(tabs_[t].sheet) + extra / n + (k < extra % n ? 1 : 0);
        tabs_[t].rect = QRect(x, top, w, rowHeight);
        x += w;
      }
    }
  } else {
    rows_ = 1;
    int total = 0;
    for (const TabPlace& tab : tabs_) total += NaturalTabWidth(tab.sheet);
    overflow_ = total > available;
    const int right = overflow_ ? ScrollLeftRect().left() : width() - kActiveOverhang - cornerWidth;
    int x = kActiveOverhang;
    for (int t = 0; t < tabs_.size(); ++t) {
      if (t < firstTab_ || x >= right) {
        tabs_[t].rect = QRect();
        continue;
      }
      const int w = NaturalTabWidth(tabs_[t].sheet);
      tabs_[t].rect = QRect(x, kActiveOverhang, std::min(w, right - x), rowHeight);
      x += w;
    }
  }
  // The active tab stands out of its row.
  for (TabPlace& tab : tabs_)
    if (tab.sheet == active && !tab.rect.isEmpty())
      tab.rect.adjust(-kActiveOverhang, -kActiveOverhang, kActiveOverhang, 0);

  const int top = TabAreaHeight();
  // The corner control sits at the right end of the row next to the pages.
  if (corner_) {
    corner_->move(width() - corner_->width() - kActiveOverhang, top - rowHeight + (rowHeight - corner_->height()) / 2);
    corner_->raise();
  }
  stack_->setGeometry(kPageInset, top + kPageInset, std::max(0, width() - 2 * kPageInset),
                      std::max(0, height() - top - 2 * kPageInset));
}

void TPageControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceTabs();
}

void TPageControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Relayout();
}

void TPageControl::paintEvent(QPaintEvent* event) {
  // Only what the event asks for is drawn: a blinking text cursor or a clock label on a page
  // repaints a few pixels there, which touch neither the tabs nor the frame.
  const QRegion& dirty = event->region();
  const int top = TabAreaHeight();
  const QRect frame(0, top, width() - 1, height() - top - 1);
  // The frame's one-pixel outline (drawRect covers the rectangle's far edges too).
  const QRegion outline = QRegion(frame.adjusted(0, 0, 1, 1)).subtracted(QRegion(frame.adjusted(1, 1, 0, 0)));
  const bool frameDirty = !outline.intersected(dirty).isEmpty();
  if (!frameDirty && !dirty.intersects(QRect(0, 0, width(), top + 1))) return;
  QPainter painter(this);
  const QColor face = palette().color(QPalette::Button);
  // The frame of the pages.
  painter.setPen(kFrameColour);
  if (frameDirty) painter.drawRect(frame);

  const int active = ActivePageIndex();
  const int clipRight = overflow_ ? ScrollLeftRect().left() : width();
  for (int pass = 0; pass < 2; ++pass) {  // the active tab last, over its neighbours
    for (int t = 0; t < tabs_.size(); ++t) {
      const QRect rect = tabs_[t].rect;
      const bool isActive = tabs_[t].sheet == active;
      if (rect.isEmpty() || isActive != (pass == 1) || !dirty.intersects(rect)) continue;
      painter.save();
      painter.setClipRect(QRect(0, 0, clipRight, top + 1));
      painter.setPen(kFrameColour);
      painter.setBrush(face);
      // Left, top and right edges; the active tab opens into its page.
      painter.drawRect(rect.adjusted(0, 0, -1, isActive ? 0 : -1));
      const QRect face_rect = rect.adjusted(1, 1, -1, isActive ? 1 : -1);
      painter.setClipRect(face_rect.intersected(QRect(0, 0, clipRight, top + 1)));
      painter.setFont(tabFont_);
      painter.setBrush(face);
      painter.setPen(palette().color(QPalette::ButtonText));
      if (OnDrawTab) {
        OnDrawTab(painter, t, face_rect, isActive);
      } else {
        QFont f = tabFont_;
        f.setBold(isActive);
        painter.setFont(f);
        painter.fillRect(face_rect, face);
        painter.drawText(face_rect, Qt::AlignCenter, sheets_[tabs_[t].sheet]->Caption());
      }
      painter.restore();
    }
  }
  if (overflow_) {
    DrawArrow(painter, ScrollLeftRect(), true, firstTab_ > 0);
    DrawArrow(painter, ScrollRightRect(), false, firstTab_ < VisibleTabCount() - 1);
  }
}

void TPageControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  if (overflow_ && ScrollLeftRect().contains(at)) {
    ScrollTabs(-1);
    return;
  }
  if (overflow_ && ScrollRightRect().contains(at)) {
    ScrollTabs(1);
    return;
  }
  // The active tab first: it stands over its neighbours' edges.
  for (const TabPlace& tab : tabs_)
    if (tab.sheet == ActivePageIndex() && tab.rect.contains(at)) return;
  for (const TabPlace& tab : tabs_) {
    if (tab.rect.contains(at)) {
      SelectByTab(tab.sheet);
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

int TPageControl::NextTabbedPage(int step) const {
  const int n = int(tabs_.size());
  if (n == 0) return -1;
  int at = -1;
  for (int t = 0; t < n; ++t)
    if (tabs_[t].sheet == ActivePageIndex()) at = t;
  if (at < 0) return tabs_[step > 0 ? 0 : n - 1].sheet;
  return tabs_[(at + step + n) % n].sheet;
}

void TPageControl::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Tab and Ctrl+Page Down go to the next tab, with Shift or Page Up to the one before,
  // as the user's own change.
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  int step = 0;
  if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_PageDown)) step = 1;
  if (ctrl && (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_PageUp)) step = -1;
  if (ctrl && event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier)) step = -1;
  if (step == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int page = NextTabbedPage(step);
  if (page >= 0) SelectByTab(page);
  event->accept();
}

}  // namespace widgets
