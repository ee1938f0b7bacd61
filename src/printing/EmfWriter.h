#pragma once
// A recorded page as an enhanced metafile (EMF), through libEMF: the drawing in MM_LOMETRIC
// units (0.1 mm, y up) as recorded, and the header's frame the page's printable area.
//
// libEMF has no pattern brush, so a pattern fill is written as the pattern tiled into one
// picture stretched over the filled area. libEMF records nothing for StretchDIBits, so each
// picture's EMR_STRETCHDIBITS record is written by hand in its place; everything else is
// libEMF's own GDI calls.
#include <QByteArray>
#include <QString>

#include "printing/PageRecord.h"

namespace printing {

// The metafile of `page`. False (with a reason) when libEMF cannot make it.
bool EncodeEmf(const PageRecord& page, QByteArray& data, QString* error = nullptr);

}  // namespace printing
