// The preview window's arithmetic: the zoom list and its limits, the sheets' layout, the
// click and rectangle zooms, the inch grid and the page texts.
#include <gtest/gtest.h>

#include "PrintingTestSupport.h"
#include "printing/PreviewLayout.h"

using namespace printing;

namespace {

PreviewLayoutInput LetterAt96(int entry, QSize client = QSize(1000, 700)) {
  PreviewLayoutInput input;
  input.client = client;
  input.zoomEntry = entry;
  input.formPixelsPerInch = 96;
  input.metrics = PageMetrics{96, 96, 816, 1056, 0, 0, 816, 1056};
  return input;
}

TEST(PreviewLayout, TheZoomListsEntries) {
  const std::pair<int, double> cases[] = {{3, 0.25}, {4, 0.5},  {5, 0.75}, {6, 1.0},  {7, 1.25},
                                          {8, 1.5},  {9, 2.0},  {10, 3.0}, {11, 4.0}, {12, 1.0}};
  for (const auto& [entry, zoom] : cases) EXPECT_DOUBLE_EQ(LayoutPreview(LetterAt96(entry)).zoom, zoom) << entry;
  EXPECT_EQ(LayoutPreview(LetterAt96(6)).zoomLabel, QStringLiteral("100%"));
  EXPECT_EQ(LayoutPreview(LetterAt96(10)).zoomLabel, QStringLiteral("300%"));

  // Fit the page: the client height less 20 over the sheet's 11 inches.
  const PreviewLayoutResult fit = LayoutPreview(LetterAt96(kZoomFitPage));
  EXPECT_DOUBLE_EQ(fit.zoom, (700 - 20) / 96.0 / 11.0);
  EXPECT_TRUE(fit.fitPageDown);
  EXPECT_FALSE(fit.fitWidthDown);
  const PreviewLayoutResult width = LayoutPreview(LetterAt96(kZoomFitWidth));
  EXPECT_DOUBLE_EQ(width.zoom, (1000 - 20) / 96.0 / 8.5);
  EXPECT_TRUE(width.fitWidthDown);
  // No entry selected counts as fitting the page, and selects it.
  const PreviewLayoutResult none = LayoutPreview(LetterAt96(-1));
  EXPECT_EQ(none.zoomEntry, kZoomFitPage);
  EXPECT_DOUBLE_EQ(none.zoom, fit.zoom);
}

TEST(PreviewLayout, TheZoomStaysBetweenFifteenAndTwoThousandPerCent) {
  PreviewLayoutInput input = LetterAt96(kZoomCurrent);
  input.zoom = 1.0;
  for (int click = 0; click < 12; ++click) input.zoom = LayoutPreview(input).zoom * 1.5;
  EXPECT_DOUBLE_EQ(LayoutPreview(input).zoom, 20.0);
  EXPECT_EQ(LayoutPreview(input).zoomLabel, QStringLiteral("2,000%"));
  for (int click = 0; click < 20; ++click) input.zoom = LayoutPreview(input).zoom / 1.5;
  EXPECT_DOUBLE_EQ(LayoutPreview(input).zoom, 0.15);
  EXPECT_EQ(LayoutPreview(input).zoomLabel, QStringLiteral("15%"));
  // Fitting a tiny window clamps too.
  EXPECT_DOUBLE_EQ(LayoutPreview(LetterAt96(kZoomFitPage, QSize(100, 60))).zoom, 0.15);
}

TEST(PreviewLayout, SheetsAreCentredInTheScrolledAreaOrSitTenPixelsIn) {
  // 100 %: an 816 x 1056 sheet in a 1000 x 700 client: centred across, 10 down.
  const PreviewLayoutResult r = LayoutPreview(LetterAt96(6));
  EXPECT_EQ(r.pagePanel, QRect(999 / 2 - 816 / 2, 10, 816, 1056));
  EXPECT_EQ(r.contain, QSize(999, 1076));
  EXPECT_FLOAT_EQ(r.viewAspect, 0.7f);

  // Two pages side by side only while fitting the page.
  PreviewLayoutInput two = LetterAt96(kZoomFitPage, QSize(1400, 700));
  two.twoPages = true;
  const PreviewLayoutResult pair = LayoutPreview(two);
  ASSERT_TRUE(pair.twoPages);
  const int w = pair.pagePanel.width();
  EXPECT_EQ(pair.pagePanel.left(), 1399 / 2 - (2 * w + 20) / 2);
  EXPECT_EQ(pair.pagePanel2.left(), pair.pagePanel.left() + w + 20);
  EXPECT_EQ(pair.pagePanel2.top(), pair.pagePanel.top());
  two.zoomEntry = 6;
  EXPECT_FALSE(LayoutPreview(two).twoPages);
}

TEST(PreviewLayout, AClickZoomKeepsTheClickedPointInTheMiddle) {
  // The centre of a 400 x 500 sheet, now 600 x 750, in a 300 x 200 box.
  EXPECT_EQ(ClickZoomScroll(QPoint(200, 250), QSize(400, 500), QSize(600, 750), QSize(300, 200)), QPoint(150, 275));
}

TEST(PreviewLayout, TheRectangleZoom) {
  RectangleZoomInput input;
  input.client = QSize(800, 600);
  input.viewAspect = 0.75f;
  input.start = QPoint(100, 100);
  input.end = QPoint(300, 250);
  const auto zoom = RectangleZoom(input);
  ASSERT_TRUE(zoom);
  // 800 div (800 div 200) = 200 by 600 div (600 div 150) = 150: a quarter of the client.
  EXPECT_DOUBLE_EQ(zoom->zoom, 4.0);
  EXPECT_EQ(zoom->scrollTo, QPoint(4 * (100 + 100) - 100, 4 * (100 + 75) - 75));

  // A click without a rectangle zooms nowhere.
  input.end = QPoint(100, 250);
  EXPECT_FALSE(RectangleZoom(input));
  input.end = QPoint(300, 100);
  EXPECT_FALSE(RectangleZoom(input));
  // A rectangle larger than the client counts as the client.
  input.start = QPoint(0, 0);
  input.end = QPoint(5000, 4000);
  const auto whole = RectangleZoom(input);
  ASSERT_TRUE(whole);
  EXPECT_DOUBLE_EQ(whole->zoom, 1.0);
}

TEST(PreviewLayout, TheGridHasALineAtEveryWholeInchAndNoneOnTheEdges) {
  // A Letter sheet at 96 dpi: 8 lines across (the sheet is 8.5 inches wide) and 10 down (the
  // eleventh inch is the edge).
  const std::vector<QLine> lines = InchGridLines(PageMetrics{96, 96, 816, 1056, 0, 0, 816, 1056});
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines.front(), QLine(96, 0, 96, 1056));
  EXPECT_EQ(lines[7], QLine(768, 0, 768, 1056));
  EXPECT_EQ(lines[8], QLine(0, 96, 816, 96));
  EXPECT_EQ(lines.back(), QLine(0, 960, 816, 960));
  EXPECT_EQ(InchGridLines(JobLogPrinter::A4At300()).size(), 8u + 11u);
}

TEST(PreviewLayout, PageTextsAndButtons) {
  EXPECT_EQ(PageCaption(0, 1), QStringLiteral("Page 1 of 1"));
  EXPECT_EQ(PageCaption(2, 5), QStringLiteral("Page 3 of 5"));
  EXPECT_EQ(ScrollPositionText(10, 200), QStringLiteral("( 10, 200 )"));
  const PageButtonStates one = PageButtons(0, 1);
  EXPECT_FALSE(one.next || one.previous || one.goToPage);
  const PageButtonStates middle = PageButtons(1, 3);
  EXPECT_TRUE(middle.next && middle.previous && middle.goToPage);
  const PageButtonStates last = PageButtons(2, 3);
  EXPECT_FALSE(last.next);
  EXPECT_TRUE(last.previous);
}

}  // namespace
