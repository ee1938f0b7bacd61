#pragma once
// The Sundial page's drawing: a plain horizontal dial for the home latitude with its hour
// lines from 6 to 18 o'clock of solar time, the gnomon along the noon line, and the gnomon's
// shadow while the Sun is up.
#include <QWidget>
#include <optional>

#include "astronomy/Sundial.h"

namespace shell {

class SundialView : public QWidget {
  Q_OBJECT
 public:
  explicit SundialView(QWidget* parent = nullptr);
  // The dial for a latitude and the Sun at a moment (none: the dial without a shadow).
  void Show(double latitudeDegrees, const std::optional<astronomy::TSundialSun>& sun);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double latitude_ = 0;
  std::optional<astronomy::TSundialSun> sun_;
};

}  // namespace shell
