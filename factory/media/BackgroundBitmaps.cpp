// Small bitmaps of the Backgrounds folder: the event-category pictures (pure red shows the
// list row's colour), the catalog's sample pages and the two brush patterns of the planner
// and the printed diary.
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

const QRgb kTransparentRed = qRgb(255, 0, 0);

// Draws a glyph on a 120 x 120 canvas; the result is shrunk to 15 x 15 with every pixel
// either the glyph's colour or pure red.
QImage CategoryIcon(const std::function<void(QPainter&)>& glyph) {
  QImage big(120, 120, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  {
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    glyph(p);
  }
  const QImage small = big.scaled(15, 15, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
  QImage out(15, 15, QImage::Format_RGB32);
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 15; ++x) {
      const QRgb c = small.pixel(x, y);
      if (qAlpha(c) < 110) {
        out.setPixel(x, y, kTransparentRed);
        continue;
      }
      QRgb solid = qRgb(qRed(c), qGreen(c), qBlue(c));
      if (solid == kTransparentRed) solid = qRgb(254, 0, 0);  // never the see-through colour
      out.setPixel(x, y, solid);
    }
  }
  return out;
}

void Heart(QPainter& p, const QRectF& r, const QColor& c) {
  QPainterPath path;
  const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
  path.moveTo(x + w / 2, y + h);
  path.cubicTo(x - w * 0.1, y + h * 0.55, x + w * 0.05, y - h * 0.05, x + w / 2, y + h * 0.28);
  path.cubicTo(x + w * 0.95, y - h * 0.05, x + w * 1.1, y + h * 0.55, x + w / 2, y + h);
  p.setPen(QPen(Scaled(c, 0.6), 5));
  p.setBrush(c);
  p.drawPath(path);
}

void Star(QPainter& p, QPointF c, double r, const QColor& colour) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5, rr = i % 2 ? r * 0.45 : r;
    star << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(star);
}

QList<QPair<QString, std::function<void(QPainter&)>>> Categories() {
  const QPen outline(QColor(40, 40, 40), 6);
  return {
      {"00 - Anniversary",
       [](QPainter& p) {
         p.setPen(QPen(QColor(220, 170, 30), 14));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPointF(60, 72), 36, 36);
         QPolygonF gem{{60, 6}, {82, 26}, {60, 46}, {38, 26}};
         p.setPen(QPen(QColor(70, 120, 200), 4));
         p.setBrush(QColor(170, 220, 255));
         p.drawPolygon(gem);
       }},
      {"01 - Astronomy",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(20, 30, 110));
         p.drawEllipse(QRectF(4, 4, 112, 112));
         QPainterPath moon;
         moon.addEllipse(QRectF(20, 20, 70, 70));
         QPainterPath bite;
         bite.addEllipse(QRectF(42, 12, 70, 70));
         p.setBrush(QColor(255, 230, 90));
         p.drawPath(moon.subtracted(bite));
         Star(p, QPointF(86, 78), 20, QColor(255, 255, 200));
       }},
      {"02 - Birthday",
       [outline](QPainter& p) {
         p.setPen(outline);
         p.setBrush(QColor(250, 200, 220));
         p.drawRect(QRectF(14, 62, 92, 50));
         p.setBrush(QColor(255, 250, 240));
         p.drawRect(QRectF(14, 54, 92, 14));
         p.setBrush(QColor(80, 150, 230));
         p.drawRect(QRectF(54, 18, 12, 36));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(255, 170, 20));
         p.drawEllipse(QRectF(50, 0, 20, 22));
       }},
      {"03 - Calculated",
       [outline](QPainter& p) {
         p.setPen(outline);
         p.setBrush(Qt::white);
         p.drawRect(QRectF(10, 14, 100, 96));
         p.setBrush(QColor(40, 90, 180));
         p.drawRect(QRectF(10, 14, 100, 26));
         p.setPen(QPen(QColor(40, 90, 180), 10));
         p.drawLine(QPointF(34, 75), QPointF(86, 75));
         p.drawLine(QPointF(60, 50), QPointF(60, 100));
       }},
      {"04 - Cinema",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(30, 30, 30));
         p.drawRect(QRectF(18, 4, 84, 112));
         p.setBrush(Qt::white);
         for (int i = 0; i < 5; ++i) {
           p.drawRect(QRectF(24, 10 + i * 22, 10, 12));
           p.drawRect(QRectF(86, 10 + i * 22, 10, 12));
         }
         p.setBrush(QColor(120, 180, 240));
         p.drawRect(QRectF(42, 14, 36, 38));
         p.drawRect(QRectF(42, 64, 36, 38));
       }},
      {"05 - Coffee",
       [outline](QPainter& p) {
         p.setPen(outline);
         p.setBrush(Qt::white);
         p.drawEllipse(QRectF(6, 92, 108, 22));
         p.drawRoundedRect(QRectF(22, 34, 66, 66), 14, 14);
         p.setBrush(Qt::NoBrush);
         p.setPen(QPen(QColor(40, 40, 40), 9));
         p.drawEllipse(QRectF(78, 46, 30, 30));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(110, 60, 30));
         p.drawEllipse(QRectF(28, 36, 54, 16));
         p.setPen(QPen(QColor(150, 150, 150), 5));
         p.drawArc(QRectF(36, 2, 18, 30), 90 * 16, 180 * 16);
         p.drawArc(QRectF(56, 2, 18, 30), -90 * 16, 180 * 16);
       }},
      {"06 - Concert",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(20, 20, 60));
         p.drawEllipse(QRectF(10, 80, 38, 30));
         p.drawEllipse(QRectF(66, 68, 38, 30));
         p.drawRect(QRectF(38, 14, 10, 80));
         p.drawRect(QRectF(94, 4, 10, 80));
         QPolygonF beam{{38, 14}, {104, 4}, {104, 26}, {38, 36}};
         p.drawPolygon(beam);
       }},
      {"07 - Date", [](QPainter& p) { Heart(p, QRectF(10, 14, 100, 96), QColor(220, 40, 90)); }},
      {"08 - Day Out",
       [](QPainter& p) {
         p.setPen(QPen(QColor(240, 160, 0), 9, Qt::SolidLine, Qt::RoundCap));
         for (int i = 0; i < 8; ++i) {
           const double a = i * std::numbers::pi / 4;
           p.drawLine(QPointF(60 + std::cos(a) * 40, 60 + std::sin(a) * 40),
                      QPointF(60 + std::cos(a) * 56, 60 + std::sin(a) * 56));
         }
         p.setPen(QPen(QColor(230, 140, 0), 4));
         p.setBrush(QColor(255, 215, 40));
         p.drawEllipse(QPointF(60, 60), 32, 32);
       }},
      {"09 - Doctors",
       [outline](QPainter& p) {
         p.setPen(outline);
         p.setBrush(Qt::white);
         p.drawRoundedRect(QRectF(6, 6, 108, 108), 16, 16);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(0, 150, 80));
         p.drawRect(QRectF(46, 20, 28, 80));
         p.drawRect(QRectF(20, 46, 80, 28));
       }},
      {"10 - Drinks",
       [](QPainter& p) {
         p.setPen(QPen(QColor(60, 60, 80), 5));
         p.setBrush(QColor(180, 230, 250));
         QPolygonF glass{{10, 12}, {110, 12}, {60, 64}};
         p.drawPolygon(glass);
         p.setPen(QPen(QColor(60, 60, 80), 8));
         p.drawLine(QPointF(60, 64), QPointF(60, 104));
         p.drawLine(QPointF(36, 108), QPointF(84, 108));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(110, 160, 40));
         p.drawEllipse(QPointF(76, 30), 11, 11);
       }},
      {"11 - Fixed Event",
       [](QPainter& p) {
         p.setPen(QPen(QColor(80, 80, 80), 8, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(60, 70), QPointF(60, 116));
         p.setPen(QPen(QColor(20, 60, 140), 5));
         p.setBrush(QColor(50, 110, 220));
         p.drawEllipse(QPointF(60, 40), 36, 36);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(190, 220, 255));
         p.drawEllipse(QPointF(48, 28), 10, 10);
       }},
      {"12 - Meal",
       [](QPainter& p) {
         p.setPen(QPen(QColor(60, 60, 60), 5));
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(60, 62), 38, 38);
         p.drawEllipse(QPointF(60, 62), 24, 24);
         p.setPen(QPen(QColor(120, 120, 130), 8, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(8, 14), QPointF(8, 110));
         p.drawLine(QPointF(112, 14), QPointF(112, 110));
       }},
      {"13 - Meeting",
       [](QPainter& p) {
         const QColor a(60, 100, 180), b(90, 150, 80);
         p.setPen(Qt::NoPen);
         p.setBrush(a);
         p.drawEllipse(QPointF(38, 36), 18, 18);
         p.drawPie(QRectF(8, 58, 60, 80), 0, 180 * 16);
         p.setBrush(b);
         p.drawEllipse(QPointF(84, 36), 18, 18);
         p.drawPie(QRectF(54, 58, 60, 80), 0, 180 * 16);
       }},
      {"14 - Public Holiday",
       [](QPainter& p) {
         p.setPen(QPen(QColor(90, 70, 50), 8, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(16, 8), QPointF(16, 116));
         p.setPen(QPen(QColor(20, 40, 120), 4));
         p.setBrush(QColor(40, 80, 200));
         p.drawRect(QRectF(20, 10, 92, 62));
         p.setPen(Qt::NoPen);
         p.setBrush(Qt::white);
         Star(p, QPointF(66, 41), 22, Qt::white);
       }},
      {"15 - Religious",
       [](QPainter& p) {
         p.setPen(QPen(QColor(140, 100, 10), 5));
         p.setBrush(QColor(235, 190, 50));
         p.drawRect(QRectF(48, 4, 24, 112));
         p.drawRect(QRectF(22, 30, 76, 22));
       }},
      {"16 - Sports",
       [](QPainter& p) {
         p.setPen(QPen(QColor(30, 30, 30), 5));
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(60, 60), 52, 52);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(30, 30, 30));
         QPolygonF pent;
         for (int i = 0; i < 5; ++i)
           pent << QPointF(60 + 20 * std::cos(-std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5), 60 + 20 * std::sin(-std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5));
         p.drawPolygon(pent);
         for (int i = 0; i < 5; ++i) {
           const double a = -std::numbers::pi / 2 + std::numbers::pi / 5 + i * 2 * std::numbers::pi / 5;
           p.drawEllipse(QPointF(60 + 46 * std::cos(a), 60 + 46 * std::sin(a)), 9, 9);
         }
       }},
      {"17 - Travel",
       [](QPainter& p) {
         p.translate(60, 60);
         p.rotate(-40);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(90, 100, 120));
         p.drawRoundedRect(QRectF(-8, -56, 16, 112), 8, 8);
         QPolygonF wing{{0, -14}, {52, 14}, {52, 24}, {0, 8}, {-52, 24}, {-52, 14}};
         p.drawPolygon(wing);
         QPolygonF tail{{0, 36}, {20, 52}, {20, 58}, {0, 50}, {-20, 58}, {-20, 52}};
         p.drawPolygon(tail);
       }},
      {"18 - Vacation",
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(240, 210, 120));
         p.drawEllipse(QRectF(10, 92, 100, 28));
         p.setPen(QPen(QColor(120, 80, 40), 9, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(62, 100), QPointF(54, 34));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(30, 140, 60));
         for (int i = 0; i < 5; ++i) {
           p.save();
           p.translate(54, 34);
           p.rotate(-160 + i * 50);
           p.drawEllipse(QRectF(0, -8, 50, 16));
           p.restore();
         }
       }},
      {"19 - Wedding",
       [](QPainter& p) {
         p.setBrush(Qt::NoBrush);
         p.setPen(QPen(QColor(225, 175, 30), 11));
         p.drawEllipse(QPointF(44, 66), 30, 30);
         p.setPen(QPen(QColor(200, 200, 210), 11));
         p.drawEllipse(QPointF(76, 54), 30, 30);
       }},
  };
}

// Catalog samples: a small page on a grey desk, sketching what the type prints.
enum class Layout { Year, Month, MonthPicture, PictureGrid, Moon, Astro, ThreeMonths, Planner, Diary, Gazette };

struct Sample {
  int number;
  Layout layout;
  int months;      // Year: how many small months
  int columns;     // Year: months across
  bool landscape;
  bool events;     // a list of events below the grid
  bool picture;    // a month picture
  const char* title;
};

void MiniMonth(QPainter& p, const QRectF& r, const QColor& ink, bool weekendRed) {
  const double cw = r.width() / 7.0, ch = r.height() / 7.0;
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawRect(QRectF(r.x(), r.y(), r.width(), ch * 0.7));
  for (int row = 1; row < 7; ++row)
    for (int col = 0; col < 7; ++col) {
      if ((row == 1 && col < 3) || (row == 6 && col > 1)) continue;
      p.setBrush(weekendRed && col >= 5 ? QColor(210, 40, 40) : QColor(60, 60, 60));
      p.drawRect(QRectF(r.x() + col * cw + cw * 0.2, r.y() + row * ch + ch * 0.25, cw * 0.6, ch * 0.45));
    }
}

void PictureBlock(QPainter& p, const QRectF& r) {
  FillVertical(p, r, QColor(110, 160, 230), QColor(200, 225, 250));
  QPainterPath hill;
  hill.moveTo(r.bottomLeft());
  hill.cubicTo(r.x() + r.width() * 0.3, r.y() + r.height() * 0.4, r.x() + r.width() * 0.6,
               r.y() + r.height() * 0.9, r.right(), r.y() + r.height() * 0.55);
  hill.lineTo(r.bottomRight());
  hill.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 150, 70));
  p.drawPath(hill);
  p.setBrush(QColor(255, 240, 170));
  p.drawEllipse(QPointF(r.right() - r.width() * 0.2, r.y() + r.height() * 0.25), r.height() * 0.1, r.height() * 0.1);
}

void Lines(QPainter& p, const QRectF& r, int rows, int columns) {
  const double rh = r.height() / rows;
  for (int c = 0; c < columns; ++c)
    for (int i = 0; i < rows; ++i) {
      const double w = r.width() / columns;
      p.fillRect(QRectF(r.x() + c * w, r.y() + i * rh + rh * 0.3, w * (0.5 + 0.4 * ((i * 7 + c * 3) % 5) / 5.0), rh * 0.35),
                 QColor(70, 70, 110));
    }
}

void Grid(QPainter& p, const QRectF& r, int rows, int cols, const QColor& pen) {
  p.setPen(QPen(pen, 0.8));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i <= rows; ++i) p.drawLine(QPointF(r.left(), r.top() + i * r.height() / rows), QPointF(r.right(), r.top() + i * r.height() / rows));
  for (int i = 0; i <= cols; ++i) p.drawLine(QPointF(r.left() + i * r.width() / cols, r.top()), QPointF(r.left() + i * r.width() / cols, r.bottom()));
}

QImage CatalogSample(const Sample& s) {
  const int w = 160, h = 200;
  QImage img = Canvas(w, h, QColor(128, 128, 136));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF page = s.landscape ? QRectF(8, 40, 144, 104) : QRectF(22, 8, 116, 180);
  p.fillRect(page.translated(3, 3), QColor(70, 70, 76));
  p.fillRect(page, Qt::white);
  QFont f = p.font();
  f.setPixelSize(s.landscape ? 9 : 10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(20, 20, 90));
  const QRectF inner = page.adjusted(6, 5, -6, -5);
  p.drawText(QRectF(inner.x(), inner.y(), inner.width(), 12), Qt::AlignCenter, QString::fromLatin1(s.title));
  const QRectF body = inner.adjusted(0, 15, 0, 0);
  const QColor navy(20, 30, 110);
  switch (s.layout) {
    case Layout::Year: {
      const int rows = (s.months + s.columns - 1) / s.columns;
      const double mw = body.width() / s.columns, mh = body.height() / rows;
      for (int i = 0; i < s.months; ++i)
        MiniMonth(p, QRectF(body.x() + (i % s.columns) * mw + 1.5, body.y() + (i / s.columns) * mh + 1.5, mw - 3, mh - 3),
                  navy, true);
      break;
    }
    case Layout::Month:
    case Layout::Astro: {
      QRectF grid(body.x(), body.y(), body.width(), body.height() * 0.48);
      if (s.picture) PictureBlock(p, grid);
      Grid(p, grid, 6, 7, s.picture ? Qt::white : QColor(90, 90, 90));
      for (int i = 0; i < 42; i += 9) {  // moon icons in a few cells
        p.setPen(QPen(Qt::black, 0.6));
        p.setBrush(i % 2 ? Qt::white : Qt::black);
        p.drawEllipse(QPointF(grid.x() + (i % 7 + 0.3) * grid.width() / 7, grid.y() + (i / 7 + 0.7) * grid.height() / 6), 1.8, 1.8);
      }
      const QRectF below(body.x(), grid.bottom() + 6, body.width(), body.bottom() - grid.bottom() - 6);
      if (s.layout == Layout::Astro) {
        Grid(p, below, 14, 8, QColor(150, 150, 150));
      } else if (s.events) {
        Lines(p, below, 14, 2);
      }
      break;
    }
    case Layout::MonthPicture: {
      const QRectF pic(body.x(), body.y(), body.width(), body.height() * 0.55);
      PictureBlock(p, pic);
      MiniMonth(p, QRectF(body.x(), pic.bottom() + 4, body.width(), body.bottom() - pic.bottom() - 4), navy, true);
      break;
    }
    case Layout::PictureGrid: {
      const QRectF pic(body.x(), body.y(), body.width(), body.height() * 0.45);
      PictureBlock(p, pic);
      Grid(p, QRectF(body.x(), pic.bottom() + 6, body.width(), body.height() * 0.5), 6, 7, QColor(90, 90, 90));
      break;
    }
    case Layout::Moon: {
      for (int i = 0; i < 48; ++i) {
        const QPointF c(body.x() + (i % 6 + 0.5) * body.width() / 6, body.y() + (i / 6 + 0.5) * body.height() / 8);
        p.setPen(QPen(Qt::black, 0.6));
        p.setBrush(i % 4 == 2 ? Qt::white : (i % 4 == 0 ? Qt::black : QColor(150, 150, 150)));
        p.drawEllipse(c, 4.5, 4.5);
      }
      break;
    }
    case Layout::ThreeMonths: {
      double y = body.y();
      if (s.picture) {
        PictureBlock(p, QRectF(body.x(), y, body.width(), body.height() * 0.3));
        y += body.height() * 0.32;
      }
      const double mh = (body.bottom() - y) / 3;
      for (int i = 0; i < 3; ++i) MiniMonth(p, QRectF(body.x() + 10, y + i * mh + 2, body.width() - 20, mh - 4), navy, true);
      break;
    }
    case Layout::Planner: {
      p.fillRect(QRectF(body.x(), body.y(), body.width(), 5), navy);
      Grid(p, QRectF(body.x(), body.y() + 6, body.width(), body.height() - 6), 12, 31, QColor(160, 160, 170));
      for (int i = 0; i < 31; i += 7)
        p.fillRect(QRectF(body.x() + (i + 5) * body.width() / 31, body.y() + 6, 2 * body.width() / 31, body.height() - 6),
                   QBrush(QColor(120, 120, 120), Qt::Dense5Pattern));
      break;
    }
    case Layout::Diary: {
      for (int d = 0; d < 7; ++d) {
        const QRectF day(body.x(), body.y() + d * body.height() / 7, body.width(), body.height() / 7 - 2);
        p.fillRect(QRectF(day.x(), day.y(), 22, day.height()), QBrush(QColor(150, 150, 150), Qt::Dense6Pattern));
        p.setPen(QPen(QColor(180, 180, 200), 0.6));
        for (int l = 1; l < 4; ++l) p.drawLine(QPointF(day.x() + 24, day.y() + l * day.height() / 4), QPointF(day.right(), day.y() + l * day.height() / 4));
      }
      break;
    }
    case Layout::Gazette: {
      MiniMonth(p, QRectF(body.x(), body.y(), body.width() * 0.45, body.height() * 0.3), navy, true);
      PictureBlock(p, QRectF(body.x() + body.width() * 0.5, body.y(), body.width() * 0.5, body.height() * 0.3));
      Lines(p, QRectF(body.x(), body.y() + body.height() * 0.34, body.width(), body.height() * 0.66), 18, 2);
      break;
    }
  }
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

// Numbers follow the sample file names; the seven free numbers carry the types the catalog
// leaves open (see README.md).
const Sample kSamples[] = {
    {1, Layout::Year, 12, 3, false, false, false, "2007"},
    {2, Layout::Year, 24, 4, false, false, false, "2007 - 2008"},
    {3, Layout::MonthPicture, 0, 0, false, false, true, "January 2007"},
    {4, Layout::ThreeMonths, 0, 0, false, false, true, "Jan - Mar 2007"},
    {5, Layout::ThreeMonths, 0, 0, false, false, false, "Jan - Mar 2007"},
    {6, Layout::Moon, 0, 0, false, false, false, "Moon Phases 2007"},
    {7, Layout::Year, 36, 4, false, false, false, "2007 - 2009"},
    {8, Layout::MonthPicture, 0, 0, false, false, true, "January 2007"},
    {9, Layout::Year, 24, 3, false, false, false, "2007 - 2008"},
    {10, Layout::Astro, 0, 0, false, false, false, "January 2007"},
    {11, Layout::Month, 0, 0, false, true, false, "January 2007"},
    {12, Layout::Year, 24, 6, true, false, false, "2007 - 2008"},
    {13, Layout::Planner, 0, 0, true, false, false, "Planner 2007"},
    {14, Layout::Month, 0, 0, false, true, true, "January 2007"},
    {15, Layout::Astro, 0, 0, false, false, true, "January 2007"},
    {16, Layout::Diary, 0, 0, false, false, false, "Diary 2007"},
    {17, Layout::PictureGrid, 0, 0, false, false, true, "January 2007"},
    {18, Layout::Year, 24, 4, true, false, false, "2007 - 2008"},
    {19, Layout::Gazette, 0, 0, false, false, true, "Gazette"},
    {20, Layout::Year, 36, 9, true, false, false, "2007 - 2009"},
    {21, Layout::Gazette, 0, 0, false, false, true, "Gazette"},
    {22, Layout::Gazette, 0, 0, false, false, true, "Gazette"},
    {23, Layout::Year, 12, 4, true, false, false, "2007"},
};

// The planner and diary fill their blank cells with these 8 x 8 patterns.
QImage BrushPattern(bool dense) {
  QImage img(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool ink = dense ? ((x + y) % 4 == 0) : ((x + y) % 8 == 0 || (x - y + 8) % 8 == 0);
      img.setPixel(x, y, ink ? qRgb(150, 150, 160) : qRgb(255, 255, 255));
    }
  return img;
}

}  // namespace

bool MakeBackgroundBitmaps(const QString& folder, QString& error) {
  for (const auto& [name, glyph] : Categories())
    if (!WriteBmp(CategoryIcon(glyph), folder, "Backgrounds\\" + name + ".bmp", error)) return false;
  for (const Sample& s : kSamples)
    if (!WriteBmp(CatalogSample(s), folder, QStringLiteral("Backgrounds\\Type-%1.bmp").arg(s.number, 2, 10, QLatin1Char('0')),
                  error))
      return false;
  return WriteBmp(BrushPattern(true), folder, "Backgrounds\\MyBrushBitmap.bmp", error) &&
         WriteBmp(BrushPattern(false), folder, "Backgrounds\\MyBrushBitmap2.bmp", error);
}

}  // namespace factory::media
