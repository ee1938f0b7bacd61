#pragma once
// Painting a recorded page onto any QPainter: the preview's sheets, a printer, a PDF file, a
// picture. Pages are never held as bitmaps: the same list is replayed at every zoom and on
// every device.
#include <QImage>
#include <QRect>

#include "printing/PageRecord.h"

class QPainter;

namespace printing {

// Where a page lands on a device: the device position of the printable area's top-left corner
// and the device pixels per page unit on each axis.
struct PagePlacement {
  double OriginX = 0;
  double OriginY = 0;
  double PixelsPerUnitX = 1;
  double PixelsPerUnitY = 1;
};

// The area a page is fitted into on paper: 7.75 x 10.25 inches in portrait and 10.25 x 7.75 in
// landscape, in device pixels of `metrics` (rounded), whatever the paper size.
QRect PrintStretchRect(const PageMetrics& metrics, TPrinterOrientation orientation);

// The one factor that scales a page on paper, in the preview and in exported pictures: the
// smaller of the two factors that fit the printable area into the stretch rectangle, so the
// page keeps its proportions and the preview shows what prints.
double PageShrink(const PageMetrics& metrics, TPrinterOrientation orientation);

// On the printer: the origin is the printable area's top-left corner (a printer painter's
// origin).
PagePlacement PrintPlacement(const PageMetrics& metrics, TPrinterOrientation orientation);

// On a picture of the whole sheet, `dotsPerInchX` and `dotsPerInchY` device pixels to the inch:
// the page sits at the printable area's offset, scaled as on paper.
PagePlacement SheetPlacement(const PageMetrics& metrics, TPrinterOrientation orientation, double dotsPerInchX,
                             double dotsPerInchY);

// Paints every operation of `page`. The painter's state is restored afterwards.
void ReplayPage(QPainter& painter, const PageRecord& page, const PagePlacement& placement);

// The whole sheet as a white picture at `dotsPerInch`, the page painted as it prints. 24-bit
// RGB by default, a quarter smaller than 32-bit; Qt draws text faster on 32-bit, which the
// JPEG files take (both layouts go to the encoder as they are).
QImage RenderSheet(const PageRecord& page, double dotsPerInch, QImage::Format format = QImage::Format_RGB888);
// The same into `sheet`, whose memory is used again when it has the size and the format (the
// pages of one document usually do): a 300-dpi sheet is 26 MB in 24 bits, which a fresh picture
// of every page would take from the system anew. False (and `sheet` null) when there is not memory.
bool RenderSheetInto(const PageRecord& page, double dotsPerInch, QImage& sheet,
                     QImage::Format format = QImage::Format_RGB888);

}  // namespace printing
