#pragma once
// Small drawn stand-ins for the four moon sprites: a lit and an unlit disc centred on (51, 51)
// with a crater up and to the left (so a turn can be seen), and the two half masks.
#include <QColor>
#include <QImage>
#include <QPainter>

#include "skytexts/MoonTexts.h"

namespace skytest {

inline const QColor kLit(230, 226, 205), kLitCrater(170, 166, 150);
inline const QColor kUnlit(70, 70, 95), kUnlitCrater(50, 50, 72);

inline QImage Disc(const QColor& face, const QColor& crater) {
  QImage img(skytexts::kMoonImageSize, skytexts::kMoonImageSize, QImage::Format_RGB888);
  img.fill(QColor::fromRgb(skytexts::kMoonSkyColour));
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawEllipse(QPointF(51.5, 51.5), 48, 48);
  p.setBrush(crater);
  p.drawEllipse(QPointF(34.5, 28.5), 9, 9);
  return img;
}

// Black marks the unlit half: on the left for a waxing Moon, on the right for a waning one.
inline QImage HalfMask(bool darkLeft) {
  QImage img(skytexts::kMoonImageSize, skytexts::kMoonImageSize, QImage::Format_RGB888);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixelColor(x, y, ((x <= 51) == darkLeft) ? Qt::black : Qt::white);
  return img;
}

inline skytexts::TMoonSprites MoonSprites() {
  return {Disc(kLit, kLitCrater), Disc(kUnlit, kUnlitCrater), HalfMask(true), HalfMask(false)};
}

}  // namespace skytest
