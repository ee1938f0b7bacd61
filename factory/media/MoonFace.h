#pragma once
// The Moon's near side as a picture: highlands, the dark maria where they lie on the real
// Moon, bright rayed craters, lit by the Sun from a given direction.
#include <QColor>
#include <QImage>

namespace factory::media {

// Albedo (0 to 1) of the near side at a selenographic latitude and longitude in degrees
// (east positive, which is to the right as seen from Earth with north up).
double MoonAlbedo(double latitude, double longitude);

// The Moon as a disc of the given diameter centred in a size x size square on `background`.
// The Sun lies in the direction (sunX, sunZ) in the plane of the picture's horizontal and
// the line of sight (sunZ = 1: full moon; sunX = 1: lit from the right). The unlit part
// keeps `earthshine` of its brightness. Drawn four times larger, then shrunk.
QImage RenderMoon(int size, double diameter, double sunX, double sunZ, double earthshine,
                  const QColor& background, QPointF centre = QPointF(-1, -1));

}  // namespace factory::media
