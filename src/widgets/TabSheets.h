#pragma once
// The main window's page control and its sheets. A sheet carries the highlighted state of
// its tab; the page control draws the tab of the active page highlighted.
#include <QColor>
#include <QTabWidget>
#include <QWidget>

namespace widgets {

class TTabSheet : public QWidget {
  Q_OBJECT
 public:
  TTabSheet(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
  const QString& Caption() const { return caption_; }
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool on) { highlighted_ = on; }
  // The tab's visibility inside its page control.
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool on);
  // The sheet's own background colour; an invalid colour (the start) leaves the background
  // to the style, as every other page has it.
  const QColor& Color() const { return color_; }
  void SetColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor color_;
  bool highlighted_ = false;
  bool tabVisible_ = true;
};

class TPageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TPageControl(QWidget* parent = nullptr);
  void AddSheet(TTabSheet* sheet);
  TTabSheet* Sheet(int index) const;
  int PageCount() const { return count(); }
  int ActivePageIndex() const { return currentIndex(); }
  void SetActivePageIndex(int index) { setCurrentIndex(index); }
  // Tabs in several rows or in one; Qt draws one scrolling row either way, so this keeps the
  // choice for whoever draws the tabs.
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on) { multiLine_ = on; }

 private:
  bool multiLine_ = true;
};

}  // namespace widgets
