#include "shell/ProgramIcon.h"

#include <array>
#include <exception>
#include <future>
#include <memory>

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace shell {
namespace {

enum class Sky { Night, Day, Twilight };

// A calendar leaf with a navy header and, by the sky at home, a crescent moon, a sun or a sun
// on the horizon, on a transparent ground. `awake`: a red "Z" struck through says that the
// program keeps the screen saver off.
QImage DrawIcon(int size, Sky sky = Sky::Night, bool awake = false) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  const QRectF leaf(6, 8, 52, 50);
  p.setPen(QPen(QColor(0, 0, 80), 2));
  p.setBrush(QColor(250, 250, 245));
  p.drawRoundedRect(leaf, 6, 6);
  // The header's outline is the same at every size (the painter scales it): made once.
  static const QPainterPath header = [] {
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(6, 8, 52, 16), 6, 6);
    rounded.addRect(QRectF(6, 16, 52, 8));
    return rounded.simplified();
  }();
  p.fillPath(header, QColor(0, 0, 128));
  p.setBrush(QColor(200, 200, 210));
  p.setPen(Qt::NoPen);
  for (int x : {18, 46}) p.drawRoundedRect(QRectF(x - 3, 3, 6, 11), 3, 3);
  switch (sky) {
    case Sky::Night:
      // The crescent: a gold disc with a paper-coloured disc over its left side.
      p.setBrush(QColor(230, 170, 20));
      p.drawEllipse(QPointF(34, 41), 12, 12);
      p.setBrush(QColor(250, 250, 245));
      p.drawEllipse(QPointF(28, 38), 11, 11);
      break;
    case Sky::Day:
      p.setPen(QPen(QColor(240, 160, 0), 3, Qt::SolidLine, Qt::RoundCap));
      for (int ray = 0; ray < 8; ++ray) {
        p.save();
        p.translate(32, 41);
        p.rotate(45.0 * ray);
        p.drawLine(QPointF(0, 11), QPointF(0, 15));
        p.restore();
      }
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 200, 0));
      p.drawEllipse(QPointF(32, 41), 8, 8);
      break;
    case Sky::Twilight:
      p.setBrush(QColor(235, 110, 30));
      p.drawPie(QRectF(20, 36, 24, 24), 0, 180 * 16);
      p.setPen(QPen(QColor(120, 60, 20), 2));
      p.drawLine(QPointF(12, 48), QPointF(52, 48));
      break;
  }
  if (awake) {
    p.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF z[4] = {{40, 30}, {56, 30}, {40, 48}, {56, 48}};
    p.drawPolyline(z, 4);
  }
  return image;
}

constexpr int kIconSizes[] = {16, 22, 32, 48, 64};

QList<QImage> DrawLook(Sky sky, bool awake) {
  QList<QImage> images;
  for (int size : kIconSizes) images << DrawIcon(size, sky, awake);
  return images;
}

// The program's own look, drawn on another thread while the application starts.
std::future<QList<QImage>>& ProgramLookAhead() {
  static std::future<QList<QImage>> ahead;
  return ahead;
}

QIcon IconOf(Sky sky, bool awake) {
  // Each look is drawn once a run: the window, the tray and the sky's changes ask again.
  static std::array<QList<QImage>, 6> drawn;
  // The drawing ahead is taken (or waited for) before any other look is drawn here: the
  // looks share the header's outline.
  if (ProgramLookAhead().valid()) {
    try {
      drawn[std::size_t(Sky::Night) * 2] = ProgramLookAhead().get();
    } catch (const std::future_error&) {
      // The drawing never ran (no thread for it): drawn below.
    }
  }
  QList<QImage>& images = drawn[std::size_t(sky) * 2 + (awake ? 1 : 0)];
  if (images.isEmpty()) images = DrawLook(sky, awake);
  QIcon icon;
  for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

}  // namespace

std::function<void()> ProgramIconDrawing() {
  auto pictures = std::make_shared<std::promise<QList<QImage>>>();
  ProgramLookAhead() = pictures->get_future();
  return [pictures] {
    try {
      pictures->set_value(DrawLook(Sky::Night, false));
    } catch (...) {
      pictures->set_exception(std::current_exception());
    }
  };
}

QIcon ProgramIcon() { return IconOf(Sky::Night, false); }

QIcon TrayIcon(QStringView name) {
  if (name == u"PLXDAY") return IconOf(Sky::Day, false);
  if (name == u"PLXTWI") return IconOf(Sky::Twilight, false);
  if (name == u"ZNIGHT") return IconOf(Sky::Night, true);
  if (name == u"ZDAY") return IconOf(Sky::Day, true);
  if (name == u"ZTWI") return IconOf(Sky::Twilight, true);
  return ProgramIcon();
}

}  // namespace shell
