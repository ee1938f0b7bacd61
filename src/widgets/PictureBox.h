#pragma once
// A picture control that tells its owner where the mouse is and which buttons are down, in
// the picture's own pixels (the control's pixels: it shows its picture unscaled, or scaled
// to its size when asked).
#include <QImage>
#include <QWidget>
#include <functional>

namespace widgets {

class TPictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPictureBox(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  // Drawn over the whole control (true) or at its natural size from the top-left (false).
  void SetStretch(bool on);

  // Called with the mouse's position, the button pressed (press only) and the buttons held.
  std::function<void(QPoint at, Qt::MouseButton button, Qt::MouseButtons held)> OnMouseDown;
  std::function<void(QPoint at, Qt::MouseButtons held)> OnMouseMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  bool stretch_ = false;
};

}  // namespace widgets
