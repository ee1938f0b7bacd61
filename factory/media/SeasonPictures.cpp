// The month pictures of the three picture sets: countryside (Nature 1), mountains and lake
// (Nature 2) and close-ups of the month's plants (Nature 3), each suited to its month in the
// northern hemisphere, plus each set's template picture.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <functional>

#include "Drawing.h"
#include "ImageFiles.h"
#include "Writers.h"

namespace factory::media {

namespace {

constexpr int kW = 640, kH = 480;

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

enum class Fall { None, Snow, Rain, Petals, Leaves };
enum class Tree { None, Bare, Leafy, Blossom, Autumn };

struct Scene {
  QColor skyTop, skyBottom;
  QColor sun;           // invalid: no sun
  double sunX, sunY, sunR;
  int clouds;           // how many
  QColor cloud;
  QColor far, mid, near;  // hills or mountains, back to front
  bool snow;            // snow on the ground and the tops
  Tree tree;
  QColor foliage, foliage2;
  QColor flowers;       // invalid: none
  Fall fall;
  double mist;          // 0 to 1
  bool stars;
};

void DrawSky(QPainter& p, const Scene& s, Scatter& rnd) {
  FillVertical(p, QRectF(0, 0, kW, kH), s.skyTop, s.skyBottom);
  if (s.stars) {
    for (int i = 0; i < 140; ++i) {
      const double a = rnd.Range(60, 255);
      p.setPen(QColor(255, 255, 240, int(a)));
      p.drawPoint(QPointF(rnd.Range(0, kW), rnd.Range(0, kH * 0.45)));
    }
  }
  if (s.sun.isValid()) {
    QRadialGradient glow(QPointF(s.sunX, s.sunY), s.sunR * 5);
    QColor g = s.sun;
    g.setAlpha(110);
    glow.setColorAt(0.0, g);
    g.setAlpha(0);
    glow.setColorAt(1.0, g);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(s.sunX, s.sunY), s.sunR * 5, s.sunR * 5);
    p.setBrush(s.sun);
    p.drawEllipse(QPointF(s.sunX, s.sunY), s.sunR, s.sunR);
  }
  for (int i = 0; i < s.clouds; ++i) {
    const double cx = rnd.Range(-40, kW + 40), cy = rnd.Range(30, kH * 0.32);
    const double w = rnd.Range(70, 160);
    for (int k = 0; k < 7; ++k) {
      QColor c = s.cloud;
      c.setAlpha(int(c.alpha() * rnd.Range(0.6, 1.0)));
      p.setBrush(c);
      p.setPen(Qt::NoPen);
      const double r = rnd.Range(0.18, 0.32) * w;
      p.drawEllipse(QPointF(cx + rnd.Range(-0.5, 0.5) * w, cy + rnd.Range(-0.12, 0.12) * w), r * 1.4, r);
    }
  }
}

// A ridge line across the picture: `base` its mean height, `rough` how jagged it is.
QPainterPath Ridge(double base, double amplitude, double scale, uint32_t seed, double jag) {
  QPainterPath path(QPointF(0, kH));
  for (int x = 0; x <= kW; x += 4) {
    const double n = FractalNoise(x / scale, 0.5, seed, 5, jag);
    path.lineTo(x, base - amplitude * (n - 0.5) * 2.0);
  }
  path.lineTo(kW, kH);
  path.closeSubpath();
  return path;
}

void FillRidge(QPainter& p, const QPainterPath& ridge, const QColor& top, const QColor& bottom) {
  const QRectF r = ridge.boundingRect();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, top);
  g.setColorAt(1.0, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(ridge);
}

void DrawDeciduous(QPainter& p, const Scene& s, QPointF foot, double height, Scatter& rnd) {
  const QColor bark(70, 52, 40);
  p.setPen(QPen(bark, height * 0.06, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(foot, foot - QPointF(0, height * 0.55));
  const QPointF crown = foot - QPointF(0, height * 0.68);
  if (s.tree == Tree::Bare) {
    std::function<void(QPointF, double, double, int)> branch = [&](QPointF from, double angle,
                                                                   double length, int depth) {
      const QPointF to = from + QPointF(std::cos(angle) * length, -std::sin(angle) * length);
      p.setPen(QPen(bark, std::max(0.7, depth * 1.1), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(from, to);
      if (depth == 0) return;
      branch(to, angle + rnd.Range(0.25, 0.6), length * 0.72, depth - 1);
      branch(to, angle - rnd.Range(0.25, 0.6), length * 0.72, depth - 1);
    };
    branch(foot - QPointF(0, height * 0.45), std::numbers::pi / 2, height * 0.22, 5);
    if (s.snow) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 250, 255, 200));
      for (int i = 0; i < 14; ++i)
        p.drawEllipse(crown + QPointF(rnd.Range(-0.3, 0.3) * height, rnd.Range(-0.25, 0.2) * height), 2.5, 1.5);
    }
    return;
  }
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 26; ++i) {
    const QPointF c = crown + QPointF(rnd.Range(-0.28, 0.28) * height, rnd.Range(-0.22, 0.18) * height);
    p.setBrush(Mix(s.foliage, s.foliage2, rnd.Unit()));
    p.drawEllipse(c, height * rnd.Range(0.09, 0.16), height * rnd.Range(0.08, 0.13));
  }
  if (s.tree == Tree::Blossom) {
    for (int i = 0; i < 60; ++i) {
      p.setBrush(rnd.Unit() < 0.5 ? QColor(255, 240, 246) : QColor(250, 196, 214));
      p.drawEllipse(crown + QPointF(rnd.Range(-0.32, 0.32) * height, rnd.Range(-0.26, 0.2) * height), 2.2, 2.2);
    }
  }
}

void DrawConifer(QPainter& p, QPointF foot, double height, const QColor& colour, bool snow) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 44, 34));
  p.drawRect(QRectF(foot.x() - height * 0.03, foot.y() - height * 0.15, height * 0.06, height * 0.15));
  for (int tier = 0; tier < 4; ++tier) {
    const double top = foot.y() - height * (0.35 + 0.2 * tier) - height * 0.2;
    const double bottom = foot.y() - height * (0.1 + 0.2 * tier);
    const double half = height * (0.26 - 0.05 * tier);
    QPolygonF tri;
    tri << QPointF(foot.x(), top) << QPointF(foot.x() - half, bottom) << QPointF(foot.x() + half, bottom);
    p.setBrush(Scaled(colour, 1.0 - 0.06 * tier));
    p.drawPolygon(tri);
    if (snow) {
      QPolygonF cap;
      cap << QPointF(foot.x(), top) << QPointF(foot.x() - half * 0.45, top + (bottom - top) * 0.45)
          << QPointF(foot.x() + half * 0.45, top + (bottom - top) * 0.45);
      p.setBrush(QColor(245, 248, 255));
      p.drawPolygon(cap);
    }
  }
}

void DrawFall(QPainter& p, Fall fall, Scatter& rnd) {
  p.setPen(Qt::NoPen);
  switch (fall) {
    case Fall::None:
      return;
    case Fall::Snow:
      for (int i = 0; i < 380; ++i) {
        p.setBrush(QColor(255, 255, 255, int(rnd.Range(150, 240))));
        const double r = rnd.Range(0.8, 2.8);
        p.drawEllipse(QPointF(rnd.Range(0, kW), rnd.Range(0, kH)), r, r);
      }
      return;
    case Fall::Rain:
      p.setPen(QPen(QColor(210, 220, 235, 110), 1.0));
      for (int i = 0; i < 420; ++i) {
        const QPointF a(rnd.Range(0, kW), rnd.Range(0, kH));
        p.drawLine(a, a + QPointF(-4, 16));
      }
      return;
    case Fall::Petals:
      for (int i = 0; i < 90; ++i) {
        p.setBrush(rnd.Unit() < 0.5 ? QColor(255, 236, 244, 220) : QColor(248, 190, 210, 220));
        p.drawEllipse(QPointF(rnd.Range(0, kW), rnd.Range(0, kH)), 3.0, 1.8);
      }
      return;
    case Fall::Leaves:
      for (int i = 0; i < 70; ++i) {
        static const QColor colours[] = {QColor(214, 98, 28), QColor(232, 160, 40), QColor(170, 50, 30),
                                         QColor(196, 130, 50)};
        p.setBrush(colours[rnd.Int(0, 3)]);
        p.save();
        p.translate(rnd.Range(0, kW), rnd.Range(0, kH));
        p.rotate(rnd.Range(0, 360));
        p.drawEllipse(QPointF(0, 0), 5.5, 3.0);
        p.restore();
      }
      return;
  }
}

void DrawMist(QPainter& p, double amount, double fromY) {
  if (amount <= 0.0) return;
  QLinearGradient g(0, fromY - 120, 0, kH);
  g.setColorAt(0.0, QColor(230, 232, 236, 0));
  g.setColorAt(0.5, QColor(228, 230, 234, int(200 * amount)));
  g.setColorAt(1.0, QColor(226, 228, 232, int(120 * amount)));
  p.fillRect(QRectF(0, 0, kW, kH), g);
}

// Nature 1: rolling hills with fields, hedgerows and trees.
QImage Countryside(const Scene& s, uint32_t seed) {
  QImage img = Canvas(kW, kH, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Scatter rnd(seed);
  DrawSky(p, s, rnd);
  FillRidge(p, Ridge(250, 40, 260, seed + 1, 0.45), s.far, Scaled(s.far, 0.9));
  FillRidge(p, Ridge(300, 45, 200, seed + 2, 0.45), s.mid, Scaled(s.mid, 0.85));
  // Hedgerow along the middle hills.
  p.setPen(Qt::NoPen);
  for (int x = 0; x < kW; x += 9) {
    const double y = 300 - 45 * (FractalNoise(x / 200.0, 0.5, seed + 2, 5, 0.45) - 0.5) * 2 + 8;
    p.setBrush(s.snow ? QColor(150, 150, 160) : Mix(Scaled(s.foliage, 0.75), s.mid, 0.3));
    p.drawEllipse(QPointF(x, y - 3), 10, 7);
  }
  const QPainterPath nearHill = Ridge(370, 40, 300, seed + 3, 0.4);
  FillRidge(p, nearHill, s.near, Scaled(s.near, 0.75));
  for (int i = 0; i < 6 && s.tree != Tree::None; ++i) {
    const double x = 40 + i * 110 + rnd.Range(-30, 30);
    const double y = 372 - 40 * (FractalNoise(x / 300.0, 0.5, seed + 3, 5, 0.4) - 0.5) * 2 + 10;
    DrawDeciduous(p, s, QPointF(x, y), rnd.Range(90, 150) * (i == 1 || i == 4 ? 1.4 : 1.0), rnd);
  }
  if (s.flowers.isValid()) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 700; ++i) {
      const double y = rnd.Range(385, kH);
      const double r = 1.0 + (y - 385) / 40.0;
      p.setBrush(Mix(s.flowers, Qt::white, rnd.Range(0, 0.35)));
      p.drawEllipse(QPointF(rnd.Range(0, kW), y), r, r * 0.8);
    }
  }
  DrawMist(p, s.mist, 300);
  DrawFall(p, s.fall, rnd);
  p.end();
  return img;
}

// Nature 2: mountains over a lake that mirrors them, conifers on the shore.
QImage MountainLake(const Scene& s, uint32_t seed) {
  QImage img = Canvas(kW, kH, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Scatter rnd(seed);
  DrawSky(p, s, rnd);
  const QPainterPath peaks = Ridge(215, 190, 160, seed + 1, 0.55);
  FillRidge(p, peaks, s.far, Scaled(s.far, 0.8));
  // Snow on the summits: the mountain again, clipped to its top.
  p.save();
  p.setClipRect(QRectF(0, 0, kW, s.snow ? 290 : 160));
  FillRidge(p, peaks, QColor(250, 250, 255), QColor(215, 222, 235));
  p.restore();
  FillRidge(p, Ridge(305, 18, 110, seed + 2, 0.5), s.mid, Scaled(s.mid, 0.8));
  const double shore = 320;
  // The lake: the upper half flipped, darkened and rippled.
  const QImage above = img.copy(0, int(shore - 200), kW, 200).mirrored(false, true);
  QImage water(kW, kH - int(shore), QImage::Format_ARGB32_Premultiplied);
  water.fill(Qt::transparent);
  {
    QPainter w(&water);
    for (int y = 0; y < water.height(); ++y) {
      const int shift = int(3 * std::sin(y * 0.9) * (y / double(water.height())));
      w.drawImage(QPointF(shift, y), above, QRectF(0, std::min(y, above.height() - 1), kW, 1));
    }
    QColor tint = s.snow ? QColor(200, 215, 230, 110) : QColor(30, 60, 90, 100);
    w.fillRect(water.rect(), tint);
  }
  p.drawImage(QPointF(0, shore), water);
  if (s.snow) {  // ice on the lake
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    for (int i = 0; i < 40; ++i) {
      const double y = rnd.Range(shore + 10, kH);
      p.drawLine(QPointF(rnd.Range(0, kW), y), QPointF(rnd.Range(0, kW), y + rnd.Range(-4, 4)));
    }
  }
  // Shore and trees.
  p.setPen(Qt::NoPen);
  p.setBrush(s.near);
  p.drawRect(QRectF(0, shore - 4, kW, 8));
  for (int i = 0; i < 12; ++i) {
    const double x = (i < 6 ? 10 + i * 24 : kW - 10 - (i - 6) * 24) + rnd.Range(-6, 6);
    const double h = rnd.Range(45, 95) * (i % 7 == 0 ? 1.5 : 1.0);
    if (s.tree == Tree::Autumn && i % 3 == 1) {
      Scene leafy = s;
      DrawDeciduous(p, leafy, QPointF(x, shore + 2), h, rnd);
    } else {
      DrawConifer(p, QPointF(x, shore + 2), h, s.foliage, s.snow);
    }
  }
  // Shore flowers or grass in front.
  if (s.flowers.isValid()) {
    for (int i = 0; i < 160; ++i) {
      p.setBrush(Mix(s.flowers, Qt::white, rnd.Range(0, 0.3)));
      const double x = rnd.Unit() < 0.5 ? rnd.Range(0, 200) : rnd.Range(kW - 200, kW);
      p.drawEllipse(QPointF(x, rnd.Range(kH - 40, kH)), 2.5, 2.0);
    }
  }
  DrawMist(p, s.mist, shore);
  DrawFall(p, s.fall, rnd);
  p.end();
  return img;
}

// Nature 3: close-ups. Shapes of plants, drawn in front of a blurred background.
void Petal(QPainter& p, QPointF centre, double angle, double length, double width, const QColor& c) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  QPainterPath path;
  path.moveTo(0, 0);
  path.cubicTo(width, -length * 0.3, width, -length * 0.8, 0, -length);
  path.cubicTo(-width, -length * 0.8, -width, -length * 0.3, 0, 0);
  QLinearGradient g(0, 0, 0, -length);
  g.setColorAt(0, Scaled(c, 0.8));
  g.setColorAt(1, c);
  p.setBrush(g);
  p.setPen(QPen(Scaled(c, 0.7), 0.8));
  p.drawPath(path);
  p.restore();
}

void Flower(QPainter& p, QPointF c, double size, int petals, double width, const QColor& petal,
            const QColor& centre, double centreSize, double turn) {
  for (int i = 0; i < petals; ++i) Petal(p, c, turn + 360.0 * i / petals, size, size * width, petal);
  QRadialGradient g(c, size * centreSize);
  g.setColorAt(0, Scaled(centre, 1.2));
  g.setColorAt(1, Scaled(centre, 0.7));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, size * centreSize, size * centreSize);
}

void Stem(QPainter& p, QPointF from, QPointF to, const QColor& c, double width) {
  QPainterPath path(from);
  path.quadTo(QPointF((from.x() + to.x()) / 2 + 15, (from.y() + to.y()) / 2), to);
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

void Leaf(QPainter& p, QPointF base, double angle, double length, const QColor& c) {
  Petal(p, base, angle, length, length * 0.3, c);
  p.save();
  p.translate(base);
  p.rotate(angle);
  p.setPen(QPen(Scaled(c, 0.6), 1.0));
  p.drawLine(QPointF(0, 0), QPointF(0, -length * 0.9));
  p.restore();
}

void Blurred(QPainter& p, const QColor& top, const QColor& bottom, const QColor& spots, Scatter& rnd) {
  FillVertical(p, QRectF(0, 0, kW, kH), top, bottom);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    const QPointF c(rnd.Range(0, kW), rnd.Range(0, kH));
    const double r = rnd.Range(20, 70);
    QRadialGradient g(c, r);
    QColor a = spots;
    a.setAlpha(int(rnd.Range(40, 110)));
    g.setColorAt(0, a);
    a.setAlpha(0);
    g.setColorAt(1, a);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
  }
}

QImage CloseUp(int month, uint32_t seed) {
  QImage img = Canvas(kW, kH, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Scatter rnd(seed);
  const QColor green(70, 130, 50), dark(40, 90, 35);
  switch (month) {
    case 1: {  // holly in the snow
      Blurred(p, QColor(200, 212, 228), QColor(240, 244, 250), QColor(255, 255, 255), rnd);
      for (int i = 0; i < 9; ++i) {
        const QPointF c(rnd.Range(60, 580), rnd.Range(120, 420));
        p.save();
        p.translate(c);
        p.rotate(rnd.Range(0, 360));
        QPolygonF holly;
        for (int k = 0; k <= 10; ++k) {
          const double t = k / 10.0, y = -90 * t, half = 28 * std::sin(std::numbers::pi * t);
          holly << QPointF((k % 2 ? 1.25 : 0.8) * half, y);
        }
        for (int k = 10; k >= 0; --k) {
          const double t = k / 10.0, y = -90 * t, half = 28 * std::sin(std::numbers::pi * t);
          holly << QPointF(-(k % 2 ? 1.25 : 0.8) * half, y);
        }
        p.setBrush(i % 2 ? dark : QColor(30, 80, 40));
        p.setPen(QPen(QColor(20, 50, 25), 1));
        p.drawPolygon(holly);
        p.setPen(QPen(QColor(150, 190, 120), 1));
        p.drawLine(QPointF(0, 0), QPointF(0, -85));
        p.restore();
      }
      for (int i = 0; i < 14; ++i) {
        const QPointF c(rnd.Range(220, 420), rnd.Range(200, 320));
        QRadialGradient g(c - QPointF(4, 4), 14);
        g.setColorAt(0, QColor(255, 120, 110));
        g.setColorAt(1, QColor(170, 10, 20));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 12, 12);
      }
      DrawFall(p, Fall::Snow, rnd);
      break;
    }
    case 2: {  // snowdrops
      Blurred(p, QColor(120, 140, 110), QColor(230, 234, 238), QColor(250, 250, 255), rnd);
      for (int i = 0; i < 9; ++i) {
        const double x = 50 + i * 65 + rnd.Range(-15, 15);
        const QPointF head(x, rnd.Range(160, 300));
        Stem(p, QPointF(x - 10, kH), head + QPointF(10, -10), QColor(90, 140, 80), 3.5);
        Leaf(p, QPointF(x - 6, kH), rnd.Range(-20, 20), rnd.Range(120, 200), QColor(80, 130, 90));
        for (int k = -1; k <= 1; ++k) Petal(p, head, 180 + 25 * k, 46, 16, QColor(252, 252, 255));
        p.setBrush(QColor(120, 190, 90));
        p.setPen(Qt::NoPen);
        p.drawEllipse(head + QPointF(0, 4), 6, 5);
      }
      break;
    }
    case 3: {  // daffodils
      Blurred(p, QColor(150, 200, 240), QColor(110, 170, 80), QColor(255, 240, 150), rnd);
      for (int i = 0; i < 7; ++i) {
        const QPointF c(60 + i * 88 + rnd.Range(-20, 20), rnd.Range(150, 320));
        Stem(p, QPointF(c.x(), kH), c, green, 5);
        Leaf(p, QPointF(c.x() + 6, kH), rnd.Range(-15, 15), 170, green);
        Flower(p, c, 44, 6, 0.45, QColor(255, 224, 60), QColor(255, 160, 20), 0.38, rnd.Range(0, 60));
      }
      break;
    }
    case 4: {  // tulips
      Blurred(p, QColor(170, 210, 245), QColor(90, 150, 70), QColor(255, 200, 220), rnd);
      const QColor colours[] = {QColor(220, 30, 50), QColor(250, 120, 170), QColor(255, 210, 40),
                                QColor(200, 40, 120)};
      for (int i = 0; i < 9; ++i) {
        const QPointF c(40 + i * 70 + rnd.Range(-15, 15), rnd.Range(170, 330));
        Stem(p, QPointF(c.x(), kH), c + QPointF(0, 20), green, 5);
        Leaf(p, QPointF(c.x(), kH), rnd.Range(-25, 25), 150, QColor(90, 150, 90));
        const QColor col = colours[i % 4];
        Petal(p, c + QPointF(0, 30), -18, 70, 26, Scaled(col, 0.85));
        Petal(p, c + QPointF(0, 30), 18, 70, 26, Scaled(col, 0.85));
        Petal(p, c + QPointF(0, 34), 0, 72, 28, col);
      }
      break;
    }
    case 5: {  // apple blossom
      Blurred(p, QColor(110, 170, 235), QColor(190, 220, 250), QColor(255, 255, 255), rnd);
      p.setPen(QPen(QColor(90, 60, 45), 12, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(-20, 380), QPointF(660, 150));
      p.setPen(QPen(QColor(90, 60, 45), 6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(250, 290), QPointF(380, 420));
      p.drawLine(QPointF(420, 230), QPointF(520, 90));
      for (int i = 0; i < 16; ++i) {
        const double t = rnd.Unit();
        const QPointF c = QPointF(-20 + 680 * t, 380 - 230 * t) + QPointF(rnd.Range(-45, 45), rnd.Range(-50, 40));
        if (i % 3 == 0) Leaf(p, c, rnd.Range(0, 360), 40, QColor(110, 170, 70));
        Flower(p, c, 24, 5, 0.75, i % 2 ? QColor(255, 238, 244) : QColor(250, 205, 220),
               QColor(240, 220, 90), 0.22, rnd.Range(0, 72));
      }
      DrawFall(p, Fall::Petals, rnd);
      break;
    }
    case 6: {  // roses
      Blurred(p, QColor(90, 140, 70), QColor(50, 100, 45), QColor(240, 170, 190), rnd);
      for (int i = 0; i < 5; ++i) {
        const QPointF c(90 + i * 115 + rnd.Range(-20, 20), rnd.Range(170, 320));
        Leaf(p, c + QPointF(30, 40), 120, 60, dark);
        Leaf(p, c + QPointF(-30, 40), -120, 60, dark);
        const QColor rose = i % 2 ? QColor(230, 60, 100) : QColor(250, 150, 170);
        for (int ring = 0; ring < 4; ++ring)
          Flower(p, c, 56 - ring * 13, 5 + ring, 0.8, Scaled(rose, 0.85 + 0.08 * ring), Scaled(rose, 0.7), 0.12,
                 ring * 23.0 + i * 11);
      }
      break;
    }
    case 7: {  // sunflowers under a summer sky
      Blurred(p, QColor(60, 130, 230), QColor(170, 210, 250), QColor(255, 255, 255), rnd);
      for (int i = 0; i < 4; ++i) {
        const QPointF c(100 + i * 150 + rnd.Range(-20, 20), rnd.Range(150, 280));
        Stem(p, QPointF(c.x(), kH), c, green, 9);
        Leaf(p, QPointF(c.x(), c.y() + 150), 60, 80, green);
        Leaf(p, QPointF(c.x(), c.y() + 200), -60, 80, green);
        Flower(p, c, 78, 22, 0.16, QColor(255, 200, 20), QColor(110, 60, 20), 0.42, rnd.Range(0, 15));
      }
      break;
    }
    case 8: {  // poppies among the wheat
      Blurred(p, QColor(120, 170, 230), QColor(220, 190, 110), QColor(250, 220, 150), rnd);
      p.setPen(QPen(QColor(210, 170, 80), 2));
      for (int i = 0; i < 160; ++i) {
        const double x = rnd.Range(0, kW);
        p.drawLine(QPointF(x, kH), QPointF(x + rnd.Range(-20, 20), rnd.Range(230, 330)));
      }
      for (int i = 0; i < 10; ++i) {
        const QPointF c(rnd.Range(30, 610), rnd.Range(250, 420));
        Stem(p, QPointF(c.x(), kH), c, QColor(100, 140, 60), 3);
        Flower(p, c, 32, 4, 0.95, QColor(225, 30, 30), QColor(30, 25, 30), 0.2, rnd.Range(0, 90));
      }
      break;
    }
    case 9: {  // apples on the branch
      Blurred(p, QColor(150, 190, 120), QColor(90, 130, 70), QColor(240, 230, 170), rnd);
      p.setPen(QPen(QColor(95, 65, 45), 11, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(-20, 120), QPointF(660, 200));
      for (int i = 0; i < 10; ++i) Leaf(p, QPointF(30 + i * 62, 130 + i * 7), rnd.Range(-160, 160), 70, green);
      for (int i = 0; i < 6; ++i) {
        const QPointF c(70 + i * 100 + rnd.Range(-15, 15), rnd.Range(230, 300));
        p.setPen(QPen(QColor(90, 70, 40), 3));
        p.drawLine(c - QPointF(0, 40), QPointF(c.x(), 140 + c.x() * 0.12));
        QRadialGradient g(c - QPointF(14, 16), 60);
        g.setColorAt(0, QColor(255, 200, 120));
        g.setColorAt(0.3, i % 3 ? QColor(210, 40, 30) : QColor(150, 190, 50));
        g.setColorAt(1, i % 3 ? QColor(120, 20, 20) : QColor(80, 110, 30));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 44, 40);
      }
      break;
    }
    case 10: {  // maple leaves
      Blurred(p, QColor(150, 90, 40), QColor(90, 60, 35), QColor(240, 150, 50), rnd);
      const QColor colours[] = {QColor(220, 80, 20), QColor(240, 170, 30), QColor(190, 40, 25),
                                QColor(230, 120, 30)};
      for (int i = 0; i < 16; ++i) {
        p.save();
        p.translate(rnd.Range(20, 620), rnd.Range(20, 460));
        p.rotate(rnd.Range(0, 360));
        const double s = rnd.Range(0.6, 1.2);
        QPolygonF leaf;
        const double tips[] = {1.0, 0.45, 0.8, 0.35, 0.55, 0.3, 0.55, 0.35, 0.8, 0.45};
        for (int k = 0; k < 10; ++k) {
          const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * k / 10.0;
          leaf << QPointF(std::cos(a) * 70 * s * tips[k], std::sin(a) * 70 * s * tips[k]);
        }
        const QColor c = colours[rnd.Int(0, 3)];
        p.setBrush(c);
        p.setPen(QPen(Scaled(c, 0.6), 1.2));
        p.drawPolygon(leaf);
        for (int k = 0; k < 10; k += 2) {
          const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * k / 10.0;
          p.drawLine(QPointF(0, 0), QPointF(std::cos(a) * 60 * s * tips[k], std::sin(a) * 60 * s * tips[k]));
        }
        p.drawLine(QPointF(0, 0), QPointF(0, 45 * s));
        p.restore();
      }
      break;
    }
    case 11: {  // toadstools and fallen leaves in the wood
      Blurred(p, QColor(80, 70, 55), QColor(110, 80, 50), QColor(200, 180, 140), rnd);
      DrawFall(p, Fall::Leaves, rnd);
      for (int i = 0; i < 5; ++i) {
        const QPointF c(80 + i * 120 + rnd.Range(-20, 20), rnd.Range(300, 400));
        const double s = rnd.Range(0.7, 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 225, 205));
        p.drawRoundedRect(QRectF(c.x() - 10 * s, c.y() - 60 * s, 20 * s, 70 * s), 6, 6);
        QPainterPath cap;
        cap.moveTo(c.x() - 50 * s, c.y() - 55 * s);
        cap.cubicTo(c.x() - 45 * s, c.y() - 120 * s, c.x() + 45 * s, c.y() - 120 * s, c.x() + 50 * s, c.y() - 55 * s);
        cap.closeSubpath();
        p.setBrush(QColor(200, 40, 30));
        p.drawPath(cap);
        p.setBrush(QColor(250, 245, 235));
        for (int k = 0; k < 6; ++k)
          p.drawEllipse(QPointF(c.x() + rnd.Range(-32, 32) * s, c.y() - rnd.Range(65, 95) * s), 4 * s, 3 * s);
      }
      break;
    }
    default: {  // December: a snowy pine branch with cones and a candle-warm glow
      Blurred(p, QColor(20, 30, 60), QColor(50, 40, 70), QColor(255, 200, 120), rnd);
      p.setPen(QPen(QColor(80, 55, 40), 8, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(-10, 140), QPointF(650, 260));
      for (int i = 0; i < 260; ++i) {
        const double t = rnd.Unit();
        const QPointF b(-10 + 660 * t, 140 + 120 * t);
        const double a = rnd.Range(0, 2 * std::numbers::pi);
        p.setPen(QPen(QColor(30, rnd.Int(80, 110), 50), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(b, b + QPointF(std::cos(a) * 45, std::sin(a) * 30));
      }
      for (int i = 0; i < 4; ++i) {
        const QPointF c(120 + i * 140, 240 + i * 25);
        for (int k = 0; k < 7; ++k) {
          p.setBrush(Scaled(QColor(130, 85, 45), 1.0 - 0.05 * k));
          p.setPen(QPen(QColor(70, 45, 25), 1));
          p.drawEllipse(c + QPointF(0, k * 12), 22 - k * 2, 9);
        }
      }
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 252, 255, 230));
      for (int i = 0; i < 18; ++i) {
        const double t = i / 18.0;
        p.drawEllipse(QPointF(-10 + 660 * t + rnd.Range(-10, 10), 130 + 120 * t), rnd.Range(14, 26), 6);
      }
      DrawFall(p, Fall::Snow, rnd);
      break;
    }
  }
  p.end();
  return img;
}

// The scenes of the first two sets, month by month.
Scene SceneFor(int month, bool mountains) {
  const QColor none;
  const QColor winterSky(150, 170, 200), paleSky(190, 205, 225), blue(80, 140, 220), deep(40, 100, 200);
  const QColor grass(90, 150, 60), lush(60, 140, 50), dry(170, 160, 80), snow(236, 240, 248);
  const QColor rock(110, 110, 130), rockDark(80, 85, 100);
  Scene s{};
  s.cloud = QColor(255, 255, 255, 170);
  s.sunR = 18;
  s.sunX = 480;
  s.sunY = 110;
  s.foliage = lush;
  s.foliage2 = QColor(110, 170, 70);
  s.far = mountains ? rock : QColor(120, 150, 110);
  s.mid = grass;
  s.near = Scaled(grass, 1.05);
  switch (month) {
    case 1:
      s.skyTop = winterSky; s.skyBottom = QColor(225, 230, 240); s.snow = true; s.tree = Tree::Bare;
      s.far = mountains ? rockDark : QColor(215, 222, 235); s.mid = snow; s.near = QColor(248, 250, 255);
      s.sun = QColor(255, 240, 220); s.sunY = 150; s.sunR = 14; s.clouds = 3; s.fall = Fall::Snow;
      s.foliage = QColor(40, 80, 60);
      break;
    case 2:
      s.skyTop = QColor(160, 180, 205); s.skyBottom = QColor(235, 228, 225); s.snow = true; s.tree = Tree::Bare;
      s.far = mountains ? rockDark : QColor(160, 170, 170); s.mid = QColor(220, 228, 236);
      s.near = QColor(200, 205, 195); s.clouds = 6; s.mist = 0.35; s.flowers = QColor(250, 250, 255);
      s.foliage = QColor(40, 85, 60);
      break;
    case 3:
      s.skyTop = QColor(120, 165, 220); s.skyBottom = paleSky; s.tree = Tree::Bare; s.clouds = 7;
      s.mid = QColor(120, 160, 80); s.near = QColor(110, 160, 70); s.flowers = QColor(255, 220, 40);
      s.sun = QColor(255, 250, 225); s.foliage = QColor(50, 95, 60);
      break;
    case 4:
      s.skyTop = QColor(110, 150, 200); s.skyBottom = QColor(200, 210, 220); s.tree = Tree::Blossom;
      s.foliage = QColor(120, 180, 80); s.foliage2 = QColor(150, 200, 100); s.clouds = 10;
      s.cloud = QColor(235, 238, 245, 190); s.fall = Fall::Rain; s.flowers = QColor(250, 240, 120);
      break;
    case 5:
      s.skyTop = blue; s.skyBottom = QColor(200, 225, 245); s.tree = Tree::Leafy; s.sun = QColor(255, 250, 220);
      s.clouds = 4; s.near = lush; s.flowers = QColor(110, 110, 220); s.foliage2 = QColor(140, 200, 80);
      break;
    case 6:
      s.skyTop = deep; s.skyBottom = QColor(190, 220, 250); s.tree = Tree::Leafy; s.sun = QColor(255, 252, 230);
      s.sunY = 80; s.clouds = 3; s.near = lush; s.flowers = QColor(230, 60, 60);
      break;
    case 7:
      s.skyTop = QColor(30, 90, 200); s.skyBottom = QColor(170, 210, 250); s.tree = Tree::Leafy;
      s.sun = QColor(255, 250, 210); s.sunY = 70; s.sunR = 22; s.clouds = 2; s.mid = QColor(200, 180, 70);
      s.near = QColor(110, 160, 55); s.flowers = QColor(250, 240, 80); s.foliage = QColor(50, 120, 40);
      break;
    case 8:
      s.skyTop = QColor(60, 120, 210); s.skyBottom = QColor(240, 220, 170); s.tree = Tree::Leafy;
      s.sun = QColor(255, 230, 170); s.sunY = 130; s.clouds = 3; s.mid = QColor(220, 190, 90);
      s.near = QColor(210, 175, 80); s.flowers = QColor(200, 40, 40); s.foliage = QColor(60, 110, 40);
      break;
    case 9:
      s.skyTop = QColor(90, 140, 205); s.skyBottom = QColor(235, 225, 200); s.tree = Tree::Autumn;
      s.foliage = QColor(130, 150, 50); s.foliage2 = QColor(210, 150, 50); s.sun = QColor(255, 235, 190);
      s.clouds = 5; s.mid = dry; s.near = QColor(150, 150, 70); s.mist = 0.15;
      break;
    case 10:
      s.skyTop = QColor(110, 140, 190); s.skyBottom = QColor(240, 210, 170); s.tree = Tree::Autumn;
      s.foliage = QColor(210, 90, 30); s.foliage2 = QColor(240, 180, 40); s.clouds = 6;
      s.mid = QColor(160, 130, 70); s.near = QColor(140, 110, 60); s.fall = Fall::Leaves;
      s.sun = QColor(255, 220, 170); s.sunY = 160;
      break;
    case 11:
      s.skyTop = QColor(140, 145, 155); s.skyBottom = QColor(200, 198, 195); s.tree = Tree::Bare;
      s.clouds = 12; s.cloud = QColor(200, 200, 205, 200); s.mid = QColor(120, 120, 90);
      s.near = QColor(110, 90, 60); s.mist = 0.6; s.foliage = QColor(45, 75, 55);
      break;
    default:
      s.skyTop = QColor(15, 20, 55); s.skyBottom = QColor(70, 80, 130); s.stars = true; s.snow = true;
      s.tree = Tree::Bare; s.far = mountains ? QColor(70, 75, 100) : QColor(130, 140, 170);
      s.mid = QColor(190, 200, 225); s.near = QColor(215, 222, 240); s.fall = Fall::Snow;
      s.sun = QColor(245, 245, 230); s.sunX = 150; s.sunY = 90; s.sunR = 16;  // the moon
      s.foliage = QColor(30, 60, 50);
      break;
  }
  if (mountains && !s.snow && month != 7 && month != 8) s.snow = false;
  if (mountains && s.tree == Tree::Leafy) s.foliage = QColor(40, 95, 55);
  (void)none;
  return s;
}

QImage MonthPicture(int set, int month) {
  const uint32_t seed = uint32_t(set * 100 + month);
  switch (set) {
    case 1:
      return Countryside(SceneFor(month, false), seed);
    case 2:
      return MountainLake(SceneFor(month, true), seed);
    default:
      return CloseUp(month, seed);
  }
}

// The template: four seasons of the set side by side, with the set's name.
QImage Template(int set, const QImage months[12]) {
  QImage img = Canvas(kW, kH, QColor(250, 248, 240));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const int picks[] = {1, 4, 7, 10};
  for (int i = 0; i < 4; ++i) {
    const QRectF r(20 + (i % 2) * 305, 70 + (i / 2) * 200, 295, 190);
    p.drawImage(r, months[picks[i] - 1]);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
  }
  QFont f = p.font();
  f.setPixelSize(34);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(40, 60, 90));
  p.drawText(QRectF(0, 10, kW, 50), Qt::AlignCenter, QStringLiteral("Nature %1").arg(set));
  p.end();
  return img;
}

}  // namespace

bool MakeSeasonPictures(const QString& folder, QString& error) {
  for (int set = 1; set <= 3; ++set) {
    const QString dir = QStringLiteral("Seasons_Nature_%1\\").arg(set, 2, 10, QLatin1Char('0'));
    QImage months[12];
    for (int m = 1; m <= 12; ++m) {
      months[m - 1] = MonthPicture(set, m);
      if (!WriteJpeg(months[m - 1], folder, dir + kMonths[m - 1] + QStringLiteral(".JPG"), error)) return false;
    }
    if (!WriteJpeg(Template(set, months), folder, dir + QStringLiteral("Template.jpg"), error)) return false;
  }
  return true;
}

}  // namespace factory::media
