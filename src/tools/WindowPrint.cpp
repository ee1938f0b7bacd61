/*
 * Works out the printed size of a window picture by turning pixels into page units and shrinking
 * both sides by one factor.
 */
#include "tools/WindowPrint.h"

#include <algorithm>
#include <cmath>

#include "printing/PageRecord.h"

namespace tools {

QSize WindowPictureUnits(QSize picturePixels, int screenPixelsPerInch, QSize frameUnits) {
  if (picturePixels.isEmpty() || screenPixelsPerInch <= 0 || frameUnits.isEmpty()) return {};
  const double unitsPerPixel = printing::kUnitsPerInch / screenPixelsPerInch;
  const double width = picturePixels.width() * unitsPerPixel;
  const double height = picturePixels.height() * unitsPerPixel;
  // The 1.0 stops enlargement; 4000 by 1000 units in a 2000 by 2500 frame take 0.5, giving 2000 by
  // 500.
  const double shrink = std::min({1.0, frameUnits.width() / width, frameUnits.height() / height});
  return {static_cast<int>(std::floor(width * shrink)), static_cast<int>(std::floor(height * shrink))};
}

}  // namespace tools
