#pragma once
// Finds what a reader of a printed page would call a fault: two texts that overlap or touch,
// a text that crosses a rule or a phase icon, a text whose opaque background covers something
// drawn before it, and a text or a fill that runs past the page. Texts are measured glyph by
// glyph with the fonts the page is painted with (the ink, not the character cell), so rows
// set closer than their cells, as the printed tables are, pass as long as no glyph of one row
// meets a glyph of the next.
#include <QString>
#include <QStringList>

#include "printing/PageRecord.h"

namespace printingtest {

struct OverlapRules {
  // Two texts side by side must keep this part of the larger one's character height apart:
  // glyphs closer than that read as one word ("WeTh"). One above the other they only must
  // not touch.
  double textGapEm = 0.1;
};

// The faults of `page`, each naming the texts (and where they stand); empty when there are none.
QStringList PageFaults(const printing::PageRecord& page, const OverlapRules& rules = {});

}  // namespace printingtest
