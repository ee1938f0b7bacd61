#include "MoonFace.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Drawing.h"

namespace factory::media {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

struct Mare {
  double lat, lon, radiusLat, radiusLon, depth;
};

// Centres and sizes (degrees) of the larger maria.
const Mare kMaria[] = {
    {33, -16, 15, 20, 1.0},   // Imbrium
    {28, 17, 10, 11, 1.0},    // Serenitatis
    {8, 30, 12, 14, 0.95},    // Tranquillitatis
    {17, 59, 8, 10, 1.0},     // Crisium
    {-6, 51, 11, 8, 0.85},    // Fecunditatis
    {-15, 35, 6, 6, 0.85},    // Nectaris
    {-20, -15, 10, 12, 0.8},  // Nubium
    {-24, -39, 6, 6, 0.85},   // Humorum
    {15, -55, 32, 20, 1.0},   // Procellarum, north
    {-5, -48, 18, 16, 1.0},  // Procellarum, south
    {28, -40, 10, 12, 0.9},   // Procellarum near Aristarchus
    {57, 0, 5, 40, 0.7},      // Frigoris
    {13, 4, 5, 6, 0.8},       // Vaporum
    {8, -28, 8, 9, 0.75},     // Insularum
    {-10, -23, 6, 6, 0.7},    // Cognitum
    {2, 5, 4, 6, 0.6},        // Sinus Medii
    {-5, 68, 4, 3, 0.6},      // Smythii edge
    {20, 85, 5, 3, 0.6},      // Marginis
};

struct Crater {
  double lat, lon, radius, brightness, rays;
};

const Crater kRayed[] = {
    {-43.3, -11.2, 1.6, 0.35, 1.0},  // Tycho
    {9.6, -20.1, 1.8, 0.25, 0.55},   // Copernicus
    {8.1, -38.0, 1.0, 0.22, 0.4},    // Kepler
    {23.7, -47.4, 0.9, 0.4, 0.25},   // Aristarchus
    {-2.0, 35.0, 0.6, 0.18, 0.2},    // Censorinus region
    {-8.0, 61.0, 0.9, 0.2, 0.25},    // Langrenus
    {-21.0, 61.0, 0.8, 0.15, 0.2},   // Stevinus
};

double Sqr(double v) { return v * v; }

}  // namespace

double MoonAlbedo(double lat, double lon) {
  // Highlands, mottled.
  double a = 0.74 + 0.22 * (FractalNoise(lon / 7.0, lat / 7.0, 7, 4) - 0.5) +
             0.08 * (FractalNoise(lon / 1.5, lat / 1.5, 9, 2) - 0.5);
  // Maria, with ragged edges.
  double mare = 0.0;
  const double wobble = FractalNoise(lon / 6.0, lat / 6.0, 11, 3) - 0.5;
  for (const Mare& m : kMaria) {
    const double d = std::sqrt(Sqr((lat - m.lat) / m.radiusLat) + Sqr((lon - m.lon) / m.radiusLon));
    mare = std::max(mare, m.depth * (1.0 - SmoothStep(0.55, 1.25, d + wobble * 0.6)));
  }
  a -= mare * (0.42 + 0.10 * (FractalNoise(lon / 4.0, lat / 4.0, 13, 3) - 0.5));
  // Plato and Grimaldi: small dark floors.
  a -= 0.25 * (1.0 - SmoothStep(0.8, 1.3, std::hypot(lat - 51.6, (lon + 9.3) * 0.6) / 2.0));
  a -= 0.25 * (1.0 - SmoothStep(0.8, 1.3, std::hypot(lat + 5.2, (lon + 68.6) * 0.4) / 3.0));
  // Rayed craters: a bright spot and streaks fading away from it.
  for (const Crater& c : kRayed) {
    const double dx = (lon - c.lon) * std::cos(lat * kDeg);
    const double dy = lat - c.lat;
    const double d = std::hypot(dx, dy);
    a += c.brightness * std::exp(-Sqr(d / c.radius));
    if (c.rays > 0.0 && d > c.radius) {
      const double angle = std::atan2(dy, dx);
      const double streak = std::pow(ValueNoise(angle * 4.0 + 40.0, c.lat + d * 0.05, 23), 3.0);
      a += c.rays * 0.22 * streak * std::exp(-d / (26.0 * c.rays + 4.0));
    }
  }
  // Many small craters: bright rims with darker floors.
  const double cell = 3.5;
  const double gx = lon / cell, gy = lat / cell;
  const int ix = int(std::floor(gx)), iy = int(std::floor(gy));
  for (int j = -1; j <= 1; ++j) {
    for (int i = -1; i <= 1; ++i) {
      const double h = ValueNoise(ix + i + 0.5, iy + j + 0.5, 97);
      if (h < 0.62) continue;
      const double cx = ix + i + ValueNoise(ix + i + 0.3, iy + j + 0.7, 5);
      const double cy = iy + j + ValueNoise(ix + i + 0.8, iy + j + 0.2, 6);
      const double r = 0.12 + 0.35 * (h - 0.55);
      const double d = std::hypot(gx - cx, gy - cy) / r;
      if (d < 1.25) a += (d < 0.8 ? -0.02 : 0.05 * (1.25 - d) / 0.45);
    }
  }
  return Clamp01(a);
}

QImage RenderMoon(int size, double diameter, double sunX, double sunZ, double earthshine,
                  const QColor& background, QPointF centre) {
  const int k = 4;
  const int big = size * k;
  if (centre.x() < 0) centre = QPointF((size - 1) / 2.0, (size - 1) / 2.0);
  const double cx = (centre.x() + 0.5) * k, cy = (centre.y() + 0.5) * k;
  const double r = diameter * k / 2.0;
  const double sl = std::hypot(sunX, sunZ);
  const double sx = sunX / sl, sz = sunZ / sl;
  QImage img(big, big, QImage::Format_RGB32);
  const QRgb bg = background.rgb();
  for (int y = 0; y < big; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < big; ++x) {
      const double u = (x + 0.5 - cx) / r, v = (cy - (y + 0.5)) / r;
      const double rr = u * u + v * v;
      if (rr >= 1.0) {
        row[x] = bg;
        continue;
      }
      const double z = std::sqrt(1.0 - rr);
      const double lat = std::asin(v) / kDeg;
      const double lon = std::atan2(u, z) / kDeg;
      const double albedo = MoonAlbedo(lat, lon);
      // Lommel-Seeliger-like: the full moon stays bright to the limb.
      const double cosi = u * sx + z * sz;
      const double lit = cosi <= 0.0 ? 0.0 : SmoothStep(0.0, 0.12, cosi) * (2.0 * cosi / (cosi + z)) * 0.55 + 0.45 * SmoothStep(0.0, 0.12, cosi);
      const double light = earthshine + (1.0 - earthshine) * Clamp01(lit);
      const double b = albedo * light;
      const double tint = 1.0 - light;  // the earthlit side looks bluish
      QRgb c = qRgb(int(Clamp01(b * 1.02) * 255), int(Clamp01(b * (1.0 + 0.0 * tint)) * 252),
                    int(Clamp01(b * (0.94 + 0.25 * tint)) * 255));
      // Soft edge against the background.
      const double edge = SmoothStep(1.0, 0.985, std::sqrt(rr));
      row[x] = MixRgb(bg, c, edge);
    }
  }
  return img.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace factory::media
