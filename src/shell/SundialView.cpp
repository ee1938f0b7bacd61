#include "shell/SundialView.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "skytexts/SundialTexts.h"

namespace shell {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The point at `length` from `centre` in the direction `angle` (degrees clockwise from up).
QPointF Along(QPointF centre, double angle, double length) {
  return centre + QPointF(std::sin(angle * kDegree) * length, -std::cos(angle * kDegree) * length);
}

}  // namespace

SundialView::SundialView(QWidget* parent) : QWidget(parent) {}

void SundialView::Show(double latitudeDegrees, const std::optional<astronomy::TSundialSun>& sun) {
  latitude_ = latitudeDegrees;
  sun_ = sun;
  update();
}

void SundialView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
  // The dial plate: a half disc whose straight edge holds the gnomon's foot.
  // Room for the plate's rim (8) and its straight edge under the foot (14).
  const double radius = std::min(area.width() / 2.0 - 10.0, area.height() - 24.0);
  const QPointF foot(area.center().x(), area.top() + radius + 9.0);
  QPainterPath plate;
  plate.moveTo(foot + QPointF(-radius - 8, 14));
  plate.arcTo(QRectF(foot.x() - radius - 8, foot.y() - radius - 8, 2 * radius + 16, 2 * radius + 16), 180, -180);
  plate.lineTo(foot + QPointF(radius + 8, 14));
  plate.closeSubpath();
  painter.setPen(QPen(QColor(90, 70, 40), 2));
  painter.setBrush(QColor(225, 205, 160));
  painter.drawPath(plate);

  // The hour lines and their figures.
  QFont figures = font();
  figures.setBold(true);
  painter.setFont(figures);
  for (int hour = 6; hour <= 18; ++hour) {
    const double angle = astronomy::SundialHourLineDegrees(latitude_, 15.0 * (hour - 12));
    painter.setPen(QPen(QColor(90, 70, 40), hour == 12 ? 2.0 : 1.2));
    painter.drawLine(foot, Along(foot, angle, radius - 18));
    const QPointF at = Along(foot, angle, radius - 6);
    const QRectF box(at.x() - 12, at.y() - 8, 24, 16);
    painter.drawText(box, Qt::AlignCenter, skytexts::SundialHourFigure(hour));
  }

  // The shadow, then the gnomon over it.
  if (sun_ && sun_->CastsShadow()) {
    const double angle = astronomy::SundialHourLineDegrees(latitude_, sun_->HourAngleDegrees);
    painter.setPen(QPen(QColor(40, 40, 40, 190), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(foot, Along(foot, angle, radius - 24));
  }
  painter.setPen(QPen(QColor(60, 60, 70), 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(foot, Along(foot, 0, radius * 0.45));
}

}  // namespace shell
