#pragma once
// The label every page's controls are made with. A plain QLabel lays out and shapes its text
// again on every paint; a new month repaints some seventy of them at once, most with a day's
// number that another cell showed the month before. This one draws a line laid out once for
// its text and font (kept with the other labels' short texts, or by the label once it draws a
// longer one again), where QLabel would draw it, pixel for pixel. A line asked to be drawn
// again only from a point on (a clock's, whose seconds change) has only its end shaped and
// drawn, placed by the line laid out for its earlier text. Labels it cannot match
// exactly (pictures, wrapped or selectable text, style sheets, a style other than Fusion,
// right-to-left text, tabs or line breaks) are painted by QLabel itself.
#include <QLabel>
#include <QString>
#include <memory>

class QPaintEvent;
class QTextLayout;

namespace widgets {

class TextLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TextLabel(QWidget* parent = nullptr);

  // Painted with the kept line (true) or by QLabel (false): for tests that compare the two.
  bool KeepsItsLine() const;
  static void SetKeptLinesForTests(bool on);
  // How many paints drew only the changed end of a line.
  static int EndsDrawnForTests();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QRect TextBox(Qt::Alignment align) const;
  bool PaintChangedEnd(const QPaintEvent& event);

  std::shared_ptr<const QTextLayout> line_;  // of laidOut_ in the font of fontKey_
  QString laidOut_;
  QString drawnOnce_;  // a longer text drawn once, by QLabel
  QString fontKey_;
  int laidOutDpi_ = 0;
  int laidOutFonts_ = 0;
};

}  // namespace widgets
