/*
 * Looks over a recorded page for drawing that would read badly: ink past the page's edge, texts
 * that touch, lines through letters, pictures or later fills over text, and opaque text
 * backgrounds that hide earlier drawing. PageFaults turns the text ops into glyph boxes placed on
 * the page, then compares those boxes with each other and with the other ops, adding a sentence
 * per finding. Ops count y upwards, so it is negated wherever an op becomes a rectangle, and all
 * comparisons run with y down. The drawing order is kept with each text, because what hides what
 * depends on which came later.
 */
#include "PageOverlap.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <vector>

#include "printing/TextMeasurer.h"

namespace printingtest {

namespace {

using printing::OpKind;
using printing::PageOp;
using printing::PageRecord;

// One text op as it lies on the page. op points into the page's own Ops, so an Ink must not
// outlive the page or a change to that list. bounds encloses the glyph boxes and serves as a quick
// test before they are compared one by one.
struct Ink {
  const PageOp* op = nullptr;
  size_t order = 0;               // place in the page's drawing order
  std::vector<QRectF> glyphs;     // on the page, y down
  QRectF bounds;
  QRectF cell;                    // the character cell an opaque brush fills
  // The font's Height, which scales the gap two texts must keep.
  double em = 0;
};

// Holds no page position, so ops with the same font and text can share one Shape and move its
// boxes to their own places.
struct Shape {
  std::vector<QRectF> glyphs;  // from the text's top-left corner
  double advance = 0;
  double height = 0;
};

// Lays the text out as one line and takes a box from each glyph's outline. Blanks give no box but
// still count in the advance, which later sets the width of the background cell.
Shape Measure(const printing::PageFont& font, const QString& text) {
  Shape shape;
  const QFont qfont = printing::QFontOf(font);
  const QFontMetricsF metrics(qfont);
  shape.advance = metrics.horizontalAdvance(text);
  shape.height = metrics.height();
  QTextLayout layout(text, qfont);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) {
    // createLine is called once, so whatever wrapped onto a second line would go unmeasured; the
    // huge width and NoWrap keep the text on the first.
    line.setLineWidth(1e6);
    line.setPosition(QPointF(0, 0));
  }
  layout.endLayout();
  // The replay puts the baseline one ascent below the text's top.
  const double baseline = metrics.ascent();
  const double lineBaseline = line.isValid() ? line.ascent() : baseline;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    // A text can split into several runs, for instance when a fallback font supplies some
    // characters, so glyph indexes must be looked up in their own run's font.
    const QRawFont raw = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      // The outline's own bounds: the font's boxes are rounded to whole pixels.
      QRectF box = raw.pathForGlyph(indexes[i]).boundingRect();
      if (box.isEmpty()) continue;  // blanks
      // The outline is relative to the glyph's origin, and the position counts from the top of the
      // layout's line. Swapping the line's ascent for the font's puts it where the replay does:
      // with ascents of 12 and 10, a glyph at y 12 moves to 10.
      box.translate(positions[i].x(), positions[i].y() - lineBaseline + baseline);
      shape.glyphs.push_back(box);
    }
  }
  return shape;
}

QString Where(const PageOp& op) { return QStringLiteral("\"%1\" at (%2, %3)").arg(op.Text).arg(op.X1).arg(op.Y1); }

// Whether two texts meet: a glyph of one beside a glyph of the other (their heights overlap)
// closer than `sideGap`, or above or below it (their widths overlap) closer than half a unit.
bool Meet(const std::vector<QRectF>& a, const std::vector<QRectF>& b, double sideGap) {
  constexpr double kStackGap = 0.5;
  for (const QRectF& ra : a)
    for (const QRectF& rb : b) {
      // The clear space between the boxes, negative when they overlap: spans 0 to 10 and 12 to 20
      // give 2, while 0 to 10 and 8 to 20 give -2.
      const double across = std::max(rb.left() - ra.right(), ra.left() - rb.right());
      const double down = std::max(rb.top() - ra.bottom(), ra.top() - rb.bottom());
      // Both must be small at once, since words on one line share their heights and stacked lines
      // share their widths without meeting.
      if (across < sideGap && down < kStackGap) return true;
    }
  return false;
}

// Whether a box lies on the page (an empty box, a line, included).
bool OnPage(const QRectF& box, const QRectF& page) {
  // The edges are compared by hand because QRectF::contains is false for a rectangle without width
  // or height, which is what a thin line gives.
  return box.left() >= page.left() && box.right() <= page.right() && box.top() >= page.top() &&
         box.bottom() <= page.bottom();
}

// A line as the rectangle it covers (a thin line has no width).
QRectF LineBox(const PageOp& op) {
  // Half the pen goes to each side, the ends included: a level line from x 0 to 100 at Y -50 with
  // width 6 covers -3 to 103 across and 47 to 53 down.
  const double half = op.Pen.Width > 1 ? op.Pen.Width / 2.0 : 0.0;
  const double left = std::min(op.X1, op.X2) - half, right = std::max(op.X1, op.X2) + half;
  const double top = std::min(-op.Y1, -op.Y2) - half, bottom = std::max(-op.Y1, -op.Y2) + half;
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Whether a glyph is crossed by a line: the line passes through its inside, not along its edge.
bool Crosses(const std::vector<QRectF>& glyphs, const QRectF& line) {
  for (const QRectF& g : glyphs) {
    if (line.left() > g.right() || line.right() < g.left() || line.top() > g.bottom() || line.bottom() < g.top()) continue;
    // Each side moves in by a quarter unit, so a rule that runs along a letter's edge is let
    // through. A glyph no more than half a unit wide or high has no inside left and is skipped.
    const QRectF inside = g.adjusted(0.25, 0.25, -0.25, -0.25);
    if (inside.isEmpty()) continue;
    if (line.left() <= inside.right() && line.right() >= inside.left() && line.top() <= inside.bottom() &&
        line.bottom() >= inside.top())
      return true;
  }
  return false;
}

// One glyph touched by the area is enough; it need not be hidden whole. Boxes that merely share an
// edge do not count, as QRectF::intersects is false for them.
bool Covers(const QRectF& area, const std::vector<QRectF>& glyphs) {
  for (const QRectF& g : glyphs)
    if (area.intersects(g)) return true;
  return false;
}

// The two corners may come in either order, so the smaller and larger values are sorted out to
// keep width and height from going negative. Unlike LineBox, the pen's width is not added.
QRectF OpBox(const PageOp& op) {
  return QRectF(QPointF(std::min(op.X1, op.X2), std::min(-op.Y1, -op.Y2)),
                QPointF(std::max(op.X1, op.X2), std::max(-op.Y1, -op.Y2)));
}

}  // namespace

// An empty list means that no check found anything. Findings come in the order of the checks, and
// a pair of ops can appear under more than one of them.
QStringList PageFaults(const PageRecord& page, const OverlapRules& rules) {
  QStringList faults;
  const QSize frameSize = printing::FrameUnits(page.Metrics);
  const QRectF frame(0, 0, frameSize.width(), frameSize.height());
  // Half a unit of slack on each side keeps rounding from being reported: on a frame 1000 wide,
  // ink may reach 1000.5.
  const QRectF allowed = frame.adjusted(-0.5, -0.5, 0.5, 0.5);

  // Measuring means a full text layout, so each pair of font index and text is measured once and
  // looked up after that.
  std::map<std::pair<int, QString>, Shape> shapes;
  std::vector<Ink> texts;
  for (size_t order = 0; order < page.Ops.size(); ++order) {
    const PageOp& op = page.Ops[order];
    // The font index is checked at both ends before it is used on Fonts; a text without a usable
    // font takes no part in the checks.
    if (op.Kind != OpKind::Text || op.Font < 0 || op.Font >= static_cast<int>(page.Fonts.size())) continue;
    const printing::PageFont& font = page.Fonts[static_cast<size_t>(op.Font)];
    auto found = shapes.find({op.Font, op.Text});
    if (found == shapes.end()) found = shapes.emplace(std::pair{op.Font, op.Text}, Measure(font, op.Text)).first;
    const Shape& shape = found->second;
    Ink ink;
    ink.op = &op;
    ink.order = order;
    ink.em = font.Height;
    const QPointF topLeft(op.X1, -op.Y1);
    for (const QRectF& g : shape.glyphs) {
      ink.glyphs.push_back(g.translated(topLeft));
      ink.bounds = ink.bounds.isNull() ? ink.glyphs.back() : ink.bounds.united(ink.glyphs.back());
    }
    ink.cell = QRectF(topLeft, QSizeF(shape.advance, shape.height));
    if (ink.glyphs.empty()) continue;  // blanks only: nothing to see
    texts.push_back(std::move(ink));
  }

  // Past the page: texts by their ink, everything else by its box.
  for (const Ink& t : texts)
    if (!OnPage(t.bounds, allowed))
      faults << QStringLiteral("%1 runs past the page (ink %2..%3 x %4..%5, page %6 x %7)")
                    .arg(Where(*t.op))
                    .arg(t.bounds.left(), 0, 'f', 0)
                    .arg(t.bounds.right(), 0, 'f', 0)
                    .arg(t.bounds.top(), 0, 'f', 0)
                    .arg(t.bounds.bottom(), 0, 'f', 0)
                    .arg(frame.width())
                    .arg(frame.height());
  for (const PageOp& op : page.Ops) {
    if (op.Kind == OpKind::Text) continue;
    // A fill with a clear brush puts nothing on the page, so its box may reach past the edge.
    if (op.Kind == OpKind::FillRect && op.Brush.Style == printing::TBrushStyle::bsClear) continue;
    const QRectF box = op.Kind == OpKind::Line ? LineBox(op) : OpBox(op);
    if (!OnPage(box, allowed))
      faults << QStringLiteral("a %1 from (%2, %3) to (%4, %5) runs past the page (%6 x %7)")
                    .arg(op.Kind == OpKind::Line ? QStringLiteral("line") : QStringLiteral("fill or picture"))
                    .arg(op.X1)
                    .arg(op.Y1)
                    .arg(op.X2)
                    .arg(op.Y2)
                    .arg(frame.width())
                    .arg(frame.height());
  }

  // Text against text, swept from left to right.
  std::vector<size_t> byLeft(texts.size());
  // Indexes are sorted instead of the texts, which stay in drawing order for the loops further
  // down.
  for (size_t i = 0; i < byLeft.size(); ++i) byLeft[i] = i;
  std::sort(byLeft.begin(), byLeft.end(),
            [&](size_t a, size_t b) { return texts[a].bounds.left() < texts[b].bounds.left(); });
  for (size_t a = 0; a < byLeft.size(); ++a) {
    const Ink& first = texts[byLeft[a]];
    for (size_t b = a + 1; b < byLeft.size(); ++b) {
      const Ink& second = texts[byLeft[b]];
      // The larger of the two fonts sets the distance: with textGapEm at 0.1 and heights of 10 and
      // 20, the gap is 2.
      const double gap = rules.textGapEm * std::max(first.em, second.em);
      if (second.bounds.left() > first.bounds.right() + gap) break;
      if (!first.bounds.adjusted(-gap, -gap, gap, gap).intersects(second.bounds)) continue;
      if (Meet(first.glyphs, second.glyphs, gap))
        faults << QStringLiteral("%1 and %2 overlap or touch").arg(Where(*first.op), Where(*second.op));
    }
  }

  // Text against rules, icons, fills drawn over it, and what an opaque text background covers.
  for (const Ink& t : texts) {
    for (size_t order = 0; order < page.Ops.size(); ++order) {
      const PageOp& op = page.Ops[order];
      switch (op.Kind) {
        case OpKind::Line:
          // A thin line's box is empty, and intersects would be false for it, so it is grown by
          // one unit for this quick test. The cell is joined with the ink because letters can
          // reach outside their cell.
          if (!LineBox(op).adjusted(-1, -1, 1, 1).intersects(t.cell.united(t.bounds))) break;
          // A line through letters counts whichever was drawn first. The background case needs a
          // line drawn before the text and a brush that is not clear, and it is tried when no
          // letter is crossed, so a line is reported once per text at most.
          if (Crosses(t.glyphs, LineBox(op)))
            faults << QStringLiteral("%1 is crossed by the line from (%2, %3) to (%4, %5)")
                          .arg(Where(*t.op))
                          .arg(op.X1)
                          .arg(op.Y1)
                          .arg(op.X2)
                          .arg(op.Y2);
          else if (t.op->Brush.Style != printing::TBrushStyle::bsClear && order < t.order &&
                   Crosses({t.cell}, LineBox(op)))
            faults << QStringLiteral("the background of %1 hides part of the line from (%2, %3) to (%4, %5)")
                          .arg(Where(*t.op))
                          .arg(op.X1)
                          .arg(op.Y1)
                          .arg(op.X2)
                          .arg(op.Y2);
          break;
        case OpKind::Image:
          // Drawing order plays no part here; the box is shrunk by a quarter unit so that a
          // picture just touching a letter passes.
          if (Covers(OpBox(op).adjusted(0.25, 0.25, -0.25, -0.25), t.glyphs))
            faults << QStringLiteral("%1 meets the picture at (%2, %3)").arg(Where(*t.op)).arg(op.X1).arg(op.Y1);
          break;
        case OpKind::FillRect:
        case OpKind::Rectangle:
          // A fill drawn before the text is its backdrop and is left alone; one that comes later
          // hides the letters unless its brush is clear.
          if (order > t.order && op.Brush.Style != printing::TBrushStyle::bsClear &&
              Covers(OpBox(op).adjusted(0.25, 0.25, -0.25, -0.25), t.glyphs))
            faults << QStringLiteral("%1 is covered by a fill drawn after it at (%2, %3)")
                          .arg(Where(*t.op))
                          .arg(op.X1)
                          .arg(op.Y1);
          break;
        case OpKind::Text:
        // A StretchImage may lie under or over text without a finding, though its box was still
        // held against the page's edges above.
        case OpKind::StretchImage: break;
      }
    }
  }
  for (const Ink& t : texts) {
    if (t.op->Brush.Style == printing::TBrushStyle::bsClear) continue;
    // A cell is usually larger than its letters, so it can hide an earlier text that the glyph
    // comparison found far enough away. The strict order test also keeps a text from being
    // compared with itself.
    for (const Ink& earlier : texts)
      if (earlier.order < t.order && t.cell.intersects(earlier.bounds) && Covers(t.cell, earlier.glyphs))
        faults << QStringLiteral("the background of %1 hides part of %2").arg(Where(*t.op), Where(*earlier.op));
  }
  return faults;
}

}  // namespace printingtest
