#pragma once
// A spinner of two arrow buttons that steps a whole-number position within its range and,
// when it has an associated edit, writes the position into the edit's text. The position
// starts each step from the edit's text when that is a whole number in range.
//
// A press of the left button steps first and then reports MouseDown; other buttons step
// nothing and only report MouseDown, so a page can give a right click its own meaning.
#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace widgets {

class TUpDown : public QWidget {
  Q_OBJECT
 public:
  explicit TUpDown(QWidget* parent = nullptr);

  void SetAssociate(QLineEdit* edit);
  QLineEdit* Associate() const;
  void SetRange(int lowest, int highest);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetIncrement(int step) { increment_ = step; }
  int Position() const { return position_; }
  // Moves to `position` (kept in range) without touching the associated edit.
  void SetPosition(int position);

  // A step up (+1) or down (-1), as a left press on that arrow does.
  void Step(int direction);

  QSize sizeHint() const override { return {17, 21}; }

 signals:
  void MouseDown(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPointer<QLineEdit> associate_;
  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  int position_ = 0;
  int pressed_ = 0;  // the arrow held down: +1 up, -1 down, 0 none
};

}  // namespace widgets
