// The JPEG pictures of the pages: On This Day, clouds, planets, the three fall-back
// pictures of the moon-phase, astronomy and events pages, and the About picture.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <functional>

#include "Drawing.h"
#include "ImageFiles.h"
#include "Writers.h"
#include "MoonFace.h"

namespace factory::media {

namespace {


void Stars(QPainter& p, int count, const QRectF& area, uint32_t seed) {
  Scatter rnd(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double r = rnd.Unit() < 0.92 ? 0.6 : 1.3;
    p.setBrush(QColor(255, 255, int(rnd.Range(210, 255)), int(rnd.Range(90, 255))));
    p.drawEllipse(QPointF(area.x() + rnd.Unit() * area.width(), area.y() + rnd.Unit() * area.height()), r, r);
  }
}

// A shaded planet disc: surface colour from a function of latitude and longitude (degrees).
QImage Planet(int size, const std::function<QRgb(double, double)>& surface, double lightX, double lightY) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  const double r = size / 2.0;
  const double ll = std::sqrt(lightX * lightX + lightY * lightY + 1.0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double u = (x + 0.5 - r) / r, v = (r - y - 0.5) / r, rr = u * u + v * v;
      if (rr >= 1.0) continue;
      const double z = std::sqrt(1.0 - rr);
      const double shade = Clamp01((u * lightX + v * lightY + z) / ll) * 0.9 + 0.1;
      const QRgb c = surface(std::asin(v) * 180 / std::numbers::pi, std::atan2(u, z) * 180 / std::numbers::pi);
      const double edge = SmoothStep(1.0, 0.97, std::sqrt(rr));
      img.setPixel(x, y, qPremultiply(qRgba(int(qRed(c) * shade), int(qGreen(c) * shade), int(qBlue(c) * shade),
                                            int(255 * edge))));
    }
  return img;
}

QImage Clouds() {
  const int w = 400, h = 300;
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double sky = y / double(h);
      const QRgb blue = MixRgb(qRgb(40, 100, 200), qRgb(150, 190, 235), sky);
      const double n = FractalNoise(x / 90.0, y / 45.0, 31, 6, 0.55);
      const double cover = SmoothStep(0.45, 0.75, n);
      const double shade = 0.75 + 0.25 * FractalNoise(x / 40.0 + 5, y / 20.0, 37, 3);
      img.setPixel(x, y, MixRgb(blue, qRgb(int(255 * shade), int(255 * shade), int(250 * shade + 5 * (1 - shade))), cover));
    }
  return img;
}

QImage Planets() {
  const int w = 400, h = 300;
  QImage img = Canvas(w, h, QColor(4, 4, 16));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Stars(p, 300, QRectF(0, 0, w, h), 5);
  QRadialGradient sun(QPointF(-60, 150), 170);
  sun.setColorAt(0.0, QColor(255, 255, 220));
  sun.setColorAt(0.55, QColor(255, 200, 60));
  sun.setColorAt(0.62, QColor(255, 140, 20, 200));
  sun.setColorAt(1.0, QColor(255, 100, 0, 0));
  p.setBrush(sun);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(-60, 150), 170, 170);
  auto flat = [](QRgb c) { return [c](double, double) { return c; }; };
  auto banded = [](QRgb a, QRgb b, double bands) {
    return [a, b, bands](double lat, double lon) {
      return MixRgb(a, b, 0.5 + 0.5 * std::sin(lat * bands * std::numbers::pi / 180 + 0.6 * (ValueNoise(lon / 20, lat / 8, 3) - 0.5)));
    };
  };
  const struct {
    double x, y;
    int size;
    std::function<QRgb(double, double)> surface;
  } planets[] = {
      {110, 150, 10, flat(qRgb(170, 160, 150))},
      {135, 150, 16, flat(qRgb(230, 200, 140))},
      {165, 150, 18, [](double lat, double lon) {
         return FractalNoise(lon / 25, lat / 25, 8, 4) > 0.55 ? qRgb(80, 150, 70) : qRgb(40, 90, 200);
       }},
      {193, 150, 12, [](double lat, double lon) {
         return MixRgb(qRgb(200, 90, 50), qRgb(140, 60, 40), FractalNoise(lon / 30, lat / 30, 9, 3));
       }},
      {240, 150, 60, banded(qRgb(220, 190, 150), qRgb(170, 110, 70), 9)},
      {315, 150, 48, banded(qRgb(235, 215, 160), qRgb(200, 170, 110), 7)},
      {365, 150, 26, flat(qRgb(160, 215, 225))},
      {392, 150, 24, flat(qRgb(70, 110, 220))},
  };
  for (const auto& pl : planets) {
    if (pl.size == 48) {  // Saturn's rings behind and in front
      p.setPen(QPen(QColor(210, 190, 140, 200), 4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(pl.x, pl.y), 46, 12);
    }
    p.drawImage(QPointF(pl.x - pl.size / 2.0, pl.y - pl.size / 2.0), Planet(pl.size, pl.surface, -1.0, 0.0));
    if (pl.size == 48) {
      p.setPen(QPen(QColor(220, 200, 150, 230), 4));
      p.drawArc(QRectF(pl.x - 46, pl.y - 12, 92, 24), 180 * 16, 180 * 16);
    }
  }
  p.end();
  return img;
}

// An open book with a quill and a leaf of a tear-off calendar.
QImage OnThisDay() {
  const int w = 400, h = 300;
  QImage img = Canvas(w, h, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  FillVertical(p, QRectF(0, 0, w, h), QColor(110, 70, 40), QColor(70, 40, 25));
  Scatter rnd(17);
  for (int i = 0; i < 60; ++i) {  // wood grain
    p.setPen(QPen(QColor(50, 30, 15, 60), 1));
    const double y = rnd.Range(0, h);
    p.drawLine(QPointF(0, y), QPointF(w, y + rnd.Range(-8, 8)));
  }
  for (int side = 0; side < 2; ++side) {
    QPainterPath pg;
    const double x0 = side ? 200 : 40, x1 = side ? 360 : 200;
    pg.moveTo(x0, 70);
    pg.quadTo((x0 + x1) / 2, side ? 58 : 82, x1, 70);
    pg.lineTo(x1, 260);
    pg.quadTo((x0 + x1) / 2, side ? 248 : 272, x0, 260);
    pg.closeSubpath();
    p.setPen(QPen(QColor(150, 120, 80), 1));
    p.setBrush(QColor(245, 232, 200));
    p.drawPath(pg);
    p.setPen(QPen(QColor(120, 100, 80, 150), 1));
    for (int l = 0; l < 14; ++l) {
      const double y = 95 + l * 11;
      p.drawLine(QPointF(x0 + 14, y), QPointF(x1 - 14 - rnd.Range(0, 40), y));
    }
  }
  // Calendar leaf.
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(280, 20, 90, 100));
  p.setBrush(QColor(190, 30, 40));
  p.drawRect(QRectF(280, 20, 90, 26));
  QFont f = p.font();
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(280, 20, 90, 26), Qt::AlignCenter, QStringLiteral("ON THIS DAY"));
  f.setPixelSize(54);
  p.setFont(f);
  p.setPen(QColor(40, 40, 40));
  p.drawText(QRectF(280, 46, 90, 74), Qt::AlignCenter, QStringLiteral("?"));
  // Quill.
  QPainterPath feather;
  feather.moveTo(60, 250);
  feather.cubicTo(120, 180, 170, 120, 230, 40);
  feather.cubicTo(190, 110, 140, 170, 60, 250);
  p.setPen(QPen(QColor(80, 80, 90), 1));
  p.setBrush(QColor(235, 235, 240));
  p.drawPath(feather);
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.drawLine(QPointF(60, 250), QPointF(230, 40));
  p.end();
  return img;
}

// Fall-back of the moon-phase page: the grey lunar plain with the Earth over the horizon.
QImage LunarSurface() {
  const int w = 576, h = 400;
  QImage img(w, h, QImage::Format_RGB32);
  const double horizon = 250;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (y < horizon - 12 * FractalNoise(x / 80.0, 0, 3, 3)) {
        img.setPixel(x, y, qRgb(0, 0, 4));
        continue;
      }
      // The ground seen at a slant: texture squeezed towards the horizon.
      const double depth = (y - horizon + 20) / (h - horizon + 20);
      const double gx = x / (20.0 + 90.0 * depth), gy = 8.0 / (depth + 0.05);
      const double n = FractalNoise(gx, gy, 61, 5, 0.55);
      const double crater = SmoothStep(0.62, 0.66, ValueNoise(gx * 1.5, gy * 1.5, 67)) * 0.25;
      const double b = Clamp01((0.35 + 0.45 * n - crater) * (0.55 + 0.45 * depth));
      img.setPixel(x, y, qRgb(int(b * 200), int(b * 198), int(b * 192)));
    }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Stars(p, 160, QRectF(0, 0, w, horizon - 20), 71);
  const QImage earth = Planet(110, [](double lat, double lon) {
    const double land = FractalNoise(lon / 30 + 3, lat / 30, 14, 5);
    const double cloud = FractalNoise(lon / 18, lat / 9, 15, 4);
    QRgb c = std::abs(lat) > 70 ? qRgb(240, 245, 250) : land > 0.56 ? qRgb(120, 140, 70) : qRgb(30, 70, 170);
    return MixRgb(c, qRgb(250, 250, 250), SmoothStep(0.55, 0.75, cloud));
  }, 1.2, 0.3);
  p.drawImage(QPointF(380, 60), earth);
  p.end();
  return img;
}

// Fall-back of the astronomy page: Mars against the stars.
QImage Mars() {
  const int w = 576, h = 400;
  QImage img = Canvas(w, h, QColor(2, 2, 10));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Stars(p, 260, QRectF(0, 0, w, h), 83);
  const QImage mars = Planet(300, [](double lat, double lon) {
    if (lat > 72 + 6 * ValueNoise(lon / 20, 0, 4)) return qRgb(245, 240, 235);  // polar cap
    const double dark = FractalNoise(lon / 25 + 10, lat / 18, 19, 5);
    const double fine = FractalNoise(lon / 6, lat / 6, 21, 3);
    QRgb base = MixRgb(qRgb(214, 120, 70), qRgb(190, 95, 55), fine);
    return MixRgb(base, qRgb(110, 60, 45), SmoothStep(0.55, 0.7, dark));
  }, -0.8, 0.4);
  p.drawImage(QPointF(w / 2.0 - 150, h / 2.0 - 150), mars);
  p.end();
  return img;
}

// Fall-back of the events page: sea, surf and sand under a summer sky.
QImage Seashore() {
  const int w = 576, h = 400;
  QImage img = Canvas(w, h, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  FillVertical(p, QRectF(0, 0, w, 170), QColor(60, 130, 215), QColor(180, 215, 240));
  Scatter rnd(91);
  for (int i = 0; i < 5; ++i) {
    const QPointF c(rnd.Range(0, w), rnd.Range(30, 110));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 6; ++k) {
      p.setBrush(QColor(255, 255, 255, 170));
      p.drawEllipse(c + QPointF(rnd.Range(-50, 50), rnd.Range(-8, 8)), rnd.Range(20, 40), rnd.Range(10, 18));
    }
  }
  FillVertical(p, QRectF(0, 170, w, 120), QColor(30, 90, 150), QColor(40, 150, 170));
  // Surf lines.
  for (int i = 0; i < 5; ++i) {
    QPainterPath wave;
    const double y = 210 + i * 18;
    wave.moveTo(0, y);
    for (int x = 0; x <= w; x += 16) wave.lineTo(x, y + 4 * std::sin(x / 30.0 + i) + rnd.Range(-1.5, 1.5));
    p.setPen(QPen(QColor(255, 255, 255, 90 + i * 25), 2 + i * 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
  }
  QPainterPath beach;
  beach.moveTo(0, 300);
  for (int x = 0; x <= w; x += 8) beach.lineTo(x, 285 + 10 * std::sin(x / 70.0) + 4 * ValueNoise(x / 20.0, 0, 5));
  beach.lineTo(w, h);
  beach.lineTo(0, h);
  beach.closeSubpath();
  QLinearGradient sand(0, 280, 0, h);
  sand.setColorAt(0, QColor(225, 205, 160));
  sand.setColorAt(1, QColor(240, 220, 175));
  p.setPen(QPen(QColor(255, 255, 255, 220), 3));
  p.setBrush(sand);
  p.drawPath(beach);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 500; ++i) {
    p.setBrush(QColor(190, 170, 130, 120));
    p.drawEllipse(QPointF(rnd.Range(0, w), rnd.Range(295, h)), 0.8, 0.8);
  }
  // Two shells.
  p.setBrush(QColor(250, 225, 215));
  p.setPen(QPen(QColor(200, 150, 140), 1));
  p.drawPie(QRectF(120, 340, 26, 22), 0, 180 * 16);
  p.drawPie(QRectF(430, 355, 20, 16), 0, 180 * 16);
  p.end();
  return img;
}

// The About picture: a moonlit night over hills with the program's name; labels stand on
// its lower right, so that part stays calm.
QImage About() {
  const int w = 576, h = 454;
  QImage img = Canvas(w, h, Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  FillVertical(p, QRectF(0, 0, w, h), QColor(6, 10, 40), QColor(40, 60, 120));
  Stars(p, 260, QRectF(0, 0, w, 300), 101);
  const QImage moon = RenderMoon(120, 116, 0.0, 1.0, 0.0, QColor(0, 0, 0));
  QImage moonAlpha(moon.size(), QImage::Format_ARGB32_Premultiplied);
  moonAlpha.fill(Qt::transparent);
  {
    QPainter m(&moonAlpha);
    m.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QRectF(2, 2, 116, 116));
    m.setClipPath(disc);
    m.drawImage(0, 0, moon);
  }
  QRadialGradient glow(QPointF(450, 110), 130);
  glow.setColorAt(0, QColor(200, 210, 255, 90));
  glow.setColorAt(1, QColor(200, 210, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(450, 110), 130, 130);
  p.drawImage(QPointF(390, 50), moonAlpha);
  for (int layer = 0; layer < 3; ++layer) {
    QPainterPath hill(QPointF(0, h));
    for (int x = 0; x <= w; x += 6)
      hill.lineTo(x, 330 + layer * 35 - 40 * FractalNoise(x / 160.0, layer, 200 + uint32_t(layer), 4));
    hill.lineTo(w, h);
    hill.closeSubpath();
    p.setBrush(QColor(10 + layer * 4, 18 + layer * 6, 40 - layer * 8));
    p.drawPath(hill);
  }
  QFont f = p.font();
  f.setPixelSize(56);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0, 0, 0, 120));
  p.drawText(QRectF(32, 42, 400, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orlenda"));
  p.setPen(QColor(240, 235, 200));
  p.drawText(QRectF(30, 40, 400, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orlenda"));
  f.setPixelSize(16);
  f.setBold(false);
  p.setFont(f);
  p.setPen(QColor(200, 210, 240));
  p.drawText(QRectF(34, 108, 400, 24), Qt::AlignLeft, QStringLiteral("Calendar, clock and astronomy companion"));
  p.end();
  return img;
}

}  // namespace

bool MakePagePictures(const QString& folder, QString& error) {
  return WriteJpeg(OnThisDay(), folder, "Backgrounds\\On This Day 2.jpg", error) &&
         WriteJpeg(Clouds(), folder, "Backgrounds\\Clouds.jpg", error) &&
         WriteJpeg(Planets(), folder, "Backgrounds\\Planets.jpg", error) &&
         WriteJpeg(LunarSurface(), folder, "Backgrounds\\Lunar Surface.JPG", error) &&
         WriteJpeg(Mars(), folder, "Backgrounds\\Mars.JPG", error) &&
         WriteJpeg(Seashore(), folder, "Backgrounds\\Seashore.JPG", error) &&
         WriteJpeg(About(), folder, "Backgrounds\\LX 2001 About.JPG", error);
}

}  // namespace factory::media
