#pragma once
// The main window's page control and its sheets: a strip of tabs in one row or in several
// rows over a stack of pages. Qt's tab bar has one scrolling row only, so the strip is drawn
// here; a handler of the owner may draw each tab's face.
//
// Pages change in two ways, as in the desktop toolkits this window follows:
// - a click on a tab (or Ctrl+Tab) is the user's change: `pageChanging` before it,
//   `currentChanged` (the page's show handlers) and then `pageChanged` after it;
// - a change made by code (setCurrentIndex) runs only the show handlers (`currentChanged`).
#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

class QPainter;
class QStackedWidget;

namespace widgets {

class TPageControl;

class TTabSheet : public QWidget {
  Q_OBJECT
 public:
  TTabSheet(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
  const QString& Caption() const { return caption_; }
  // The tab's highlighted state: set for the page whose show handler ran last.
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool on);
  // The tab's visibility inside its page control. A sheet whose tab is hidden can still be
  // the active page (selected by code).
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool on);
  // The sheet's own background colour; an invalid colour (the start) leaves the background
  // to the style, as every other page has it.
  const QColor& Color() const { return color_; }
  void SetColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class TPageControl;
  QString caption_;
  QColor color_;
  bool highlighted_ = false;
  bool tabVisible_ = true;
  TPageControl* owner_ = nullptr;
};

class TPageControl : public QWidget {
  Q_OBJECT
 public:
  explicit TPageControl(QWidget* parent = nullptr);

  void AddSheet(TTabSheet* sheet);
  TTabSheet* Sheet(int index) const;
  int PageCount() const;
  int ActivePageIndex() const;
  // Selects a page by code: the page's show handlers run, the change handlers do not.
  void SetActivePageIndex(int index) { setCurrentIndex(index); }

  // The names Qt's page widgets use, for code that treats this like one.
  int count() const { return PageCount(); }
  int currentIndex() const { return ActivePageIndex(); }
  void setCurrentIndex(int index);
  QWidget* currentWidget() const;
  void setCurrentWidget(QWidget* page);
  QWidget* widget(int index) const { return Sheet(index); }
  int indexOf(const QWidget* page) const;

  // The user's change to `index`, as a click on its tab makes it. Nothing happens for the
  // active page, for an index out of range or for a page whose tab is hidden.
  void SelectByTab(int index);

  // Tabs in several rows (every tab shown, the active tab's row next to the page) or in one
  // row that scrolls.
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on);
  // One row only: moves the first tab shown by `tabs` tabs (negative: back), within the tabs.
  void ScrollTabs(int tabs);
  int FirstTabShown() const { return firstTab_; }

  // A small control at the right end of the tabs (a help button); the tabs keep clear of it.
  void SetCornerWidget(QWidget* corner);

  // The tabs as drawn: the sheet shown by each visible tab, in order (the n-th drawn tab is
  // the n-th sheet whose tab is visible).
  TTabSheet* VisibleSheet(int tabIndex) const;
  int VisibleTabCount() const;
  // The rectangle of the n-th visible tab; empty when it is not on view (one row, scrolled
  // off).
  QRect TabRect(int tabIndex) const;
  // The height the tabs take above the pages.
  int TabAreaHeight() const;
  // The number of rows the tabs take now: at most two while the tabs fit with a font down to
  // three quarters of the control's (the pages keep their height), more with longer captions.
  int TabRowCount() const;
  // The font the tabs are drawn in: the control's, made smaller when needed to keep to two rows.
  const QFont& TabFont() const { return tabFont_; }
  // The advance of page `sheet`'s caption at the tab font, measured once per font.
  int CaptionWidth(int sheet) const;

  // Draws the face of one tab inside its frame (the owner's draw handler). The painter comes
  // with the tab font and a brush of the control's face colour; `active` marks the
  // active page's tab. When none is set, the caption is drawn plainly, bold when active.
  std::function<void(QPainter& canvas, int tabIndex, const QRect& rect, bool active)> OnDrawTab;

  QSize sizeHint() const override;

 signals:
  // The user is about to leave `oldIndex` (the change is never refused).
  void pageChanging(int oldIndex);
  // The page `index` is about to be shown, still hidden: a page made on its first show is
  // made here.
  void pageAboutToShow(int index);
  // The page `index` is now shown: its show handlers.
  void currentChanged(int index);
  // After the user's change to `index`.
  void pageChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Nothing here shows the keyboard focus, so taking or losing it repaints nothing (the base
  // class would repaint the whole control, and with it the page: the whole window, each time
  // the window is activated).
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}

 private:
  friend class TTabSheet;
  struct TabPlace {
    int sheet = -1;  // page index
    QRect rect;
  };
  void Relayout();
  // Places the tabs (Tabs_) and the page stack for the present width.
  void PlaceTabs();
  int RowHeight() const;
  // A tab's width at the tab font: its sheet's caption and the padding.
  int NaturalTabWidth(int sheet) const;
  // The visible tabs in rows, filled in order, each tab at its natural width; with a `scale`,
  // at the widths its captions would have at the tab font's size times `scale` (not measured).
  QList<QList<int>> FillRows(int available, qreal scale = 1) const;
  // The scroll arrows of the one-row strip, when the tabs do not fit.
  QRect ScrollLeftRect() const;
  QRect ScrollRightRect() const;
  bool Overflows() const { return overflow_; }
  // One row: scrolls the strip until the active page's tab is on view.
  void EnsureActiveTabShown();
  // The next or previous page with a visible tab, from the active one; -1 when none.
  int NextTabbedPage(int step) const;

  QStackedWidget* stack_ = nullptr;
  QList<TTabSheet*> sheets_;
  QList<TabPlace> tabs_;  // one per visible tab, in page order
  bool multiLine_ = true;
  int firstTab_ = 0;  // the first visible tab shown in the one-row strip
  int rows_ = 1;
  bool overflow_ = false;
  QWidget* corner_ = nullptr;
  QFont tabFont_;
  struct CaptionWidths {
    QFont font;
    QList<int> widths;  // each sheet's caption at `font`
  };
  static constexpr std::size_t kCaptionWidthFonts = 16;
  mutable std::vector<CaptionWidths> captionWidthCache_;
  // The entry for the tab font last measured; set again whenever the cache grows or is cleared.
  mutable CaptionWidths* captionWidths_ = nullptr;
};

}  // namespace widgets
