// The moon pictures: the parts of the live moon picture, the phase slot pictures and the
// printed phase icons.
#include <QPainter>
#include <QPainterPath>

#include "Drawing.h"
#include "ImageFiles.h"
#include "Writers.h"
#include "MoonFace.h"

namespace factory::media {

namespace {

// The live moon picture is 103 x 103 with the disc centred on (51, 51); what lies outside
// the disc has the colour the rotation fills in, so the seams never show.
constexpr int kSprite = 103;
const QColor kSpriteSky(37, 37, 99);

// Masks: pure black marks the unlit half. Waxing: dark on the left; waning: on the right.
QImage HalfMask(bool darkLeft) {
  QImage img(kSprite, kSprite, QImage::Format_RGB32);
  for (int y = 0; y < kSprite; ++y)
    for (int x = 0; x < kSprite; ++x)
      img.setPixel(x, y, ((x <= 51) == darkLeft) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  return img;
}

// A phase slot picture: the Moon lit from a side on a background, or an empty slot.
enum class Phase { New, FirstQuarter, Full, LastQuarter, Empty };

QImage PhasePicture(Phase phase, int size, const QColor& background, bool lightBackground) {
  const double diameter = size - 4;
  QImage img;
  switch (phase) {
    case Phase::New:
      img = RenderMoon(size, diameter, 0.0, -1.0, 0.16, background);
      break;
    case Phase::FirstQuarter:
      img = RenderMoon(size, diameter, 1.0, 0.0, 0.10, background);
      break;
    case Phase::Full:
      img = RenderMoon(size, diameter, 0.0, 1.0, 0.10, background);
      break;
    case Phase::LastQuarter:
      img = RenderMoon(size, diameter, -1.0, 0.0, 0.10, background);
      break;
    case Phase::Empty:
      img = QImage(size, size, QImage::Format_RGB32);
      img.fill(background);
      break;
  }
  if (phase == Phase::New || phase == Phase::Empty) {
    // A faint rim, so the dark disc (or the empty place) can be seen.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(lightBackground ? QColor(120, 120, 140) : QColor(110, 110, 160));
    pen.setWidthF(1.0);
    if (phase == Phase::Empty) pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawEllipse(QRectF(2.5, 2.5, diameter - 1, diameter - 1));
  }
  return img;
}

// Printed icons: black and white, one pixel per 0.1 mm on paper.
QImage PhaseIcon(Phase phase) {
  const int n = 50, k = 4;
  QImage big = Canvas(n * k, n * k, Qt::white);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(2 * k, 2 * k, (n - 4) * k, (n - 4) * k);
  p.setPen(QPen(Qt::black, 2.5 * k));
  p.setBrush(phase == Phase::Full ? Qt::white : Qt::black);
  p.drawEllipse(disc);
  if (phase == Phase::FirstQuarter || phase == Phase::LastQuarter) {
    QPainterPath half;
    half.moveTo(disc.center().x(), disc.top());
    half.arcTo(disc, 90, phase == Phase::FirstQuarter ? -180 : 180);
    half.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(half);
    p.setPen(QPen(Qt::black, 2.5 * k));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    p.drawLine(QPointF(disc.center().x(), disc.top()), QPointF(disc.center().x(), disc.bottom()));
  }
  p.end();
  return Shrink(big, n, n);
}

}  // namespace

bool MakeMoonPictures(const QString& folder, QString& error) {
  // The lit Moon, the same Moon unlit (earthshine only) and the two masks.
  const double diameter = 101.0;
  const QPointF centre(51.0, 51.0);
  if (!WriteBmp(HalfMask(true), folder, "Moons\\Leftmoon.bmp", error) ||
      !WriteBmp(HalfMask(false), folder, "Moons\\Rightmoon.bmp", error) ||
      !WriteBmp(RenderMoon(kSprite, diameter, 0.0, 1.0, 0.0, kSpriteSky, centre), folder,
                "Moons\\Dark_Blue_Moon.bmp", error) ||
      !WriteBmp(RenderMoon(kSprite, diameter, 0.0, -1.0, 0.17, kSpriteSky, centre), folder,
                "Moons\\Dark_Blue_Moon_Dark.bmp", error))
    return false;

  // Phase slots: the moon page on a night sky, the calendar page ("b") on its light panel.
  const QColor night(14, 16, 48), panel(236, 236, 240);
  const struct {
    const char* name;
    Phase phase;
    bool light;
  } slotPictures[] = {
      {"MOON1.BMP", Phase::FirstQuarter, false}, {"MOON1b.BMP", Phase::FirstQuarter, true},
      {"MOON2.BMP", Phase::LastQuarter, false},  {"MOON2b.BMP", Phase::LastQuarter, true},
      {"MOON3.BMP", Phase::Full, false},         {"MOON4.BMP", Phase::New, false},
      {"MOON4b.BMP", Phase::New, true},          {"MOON5.BMP", Phase::Empty, false},
  };
  for (const auto& s : slotPictures) {
    const QImage img = PhasePicture(s.phase, s.light ? 40 : 32, s.light ? panel : night, s.light);
    if (!WriteBmp(img, folder, QStringLiteral("Backgrounds\\") + s.name, error)) return false;
  }

  const struct {
    const char* name;
    Phase phase;
  } icons[] = {{"NM3.BMP", Phase::New},
               {"FQ3.BMP", Phase::FirstQuarter},
               {"FM3.BMP", Phase::Full},
               {"LQ3.BMP", Phase::LastQuarter}};
  for (const auto& i : icons)
    if (!WriteBmp(PhaseIcon(i.phase), folder, QStringLiteral("Backgrounds\\") + i.name, error))
      return false;
  return true;
}

}  // namespace factory::media
