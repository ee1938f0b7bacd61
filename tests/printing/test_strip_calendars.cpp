// The printed diary and the year planner on their 37-row week strip: where the days and their
// weekdays fall (against ncal), how a diary text wraps, the bands and blank rows, and the
// planner's columns, titles and day sizes.
#include <gtest/gtest.h>

#include <QLine>
#include <QRect>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include "PrintedPageSupport.h"
#include "calendartexts/LocaleTexts.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrintedDiary.h"
#include "printing/YearPlanner.h"

using namespace printing;
using namespace printingtest;

namespace {

// The weekday (0 = Monday) of every day of the fixture's months, from ncal.
struct NcalMonth {
  int year;
  int month;
  // Keyed by day of the month from 1, so at(1) is the number of rows that stand blank before the
  // month begins.
  std::map<int, int> weekdays;
};
// Reads lines made of the tag NCAL, a year, a month and then day:weekday pairs. Lines with another
// tag are skipped, and so are cells that are not such a pair. A file that cannot be opened gives
// an empty list, which the caller's size check catches.
std::vector<NcalMonth> NcalMonths() {
  std::vector<NcalMonth> months;
  std::ifstream in(ORLENDA_TEST_DATA_DIR "/weekday_rows.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string tag;
    NcalMonth m{};
    if (!(fields >> tag >> m.year >> m.month) || tag != "NCAL") continue;
    std::string cell;
    int day = 0, weekday = 0;
    while (fields >> cell)
      if (std::sscanf(cell.c_str(), "%d:%d", &day, &weekday) == 2) m.weekdays[day] = weekday;
    months.push_back(m);
  }
  return months;
}

PrintInputs InputsOf(int month, int year) {
  PrintInputs in = SampleInputs(month, year, false);
  in.SpinnerYear = year;
  // With a picture set, blank rows are filled with a pattern brush, so Fills can pick them out by
  // style. The last planner test takes the picture away and gets solid black instead.
  in.BlankFill = Picture(QSize(8, 8), qRgb(150, 150, 160));
  return in;
}

// The page returned belongs to the rig's printer, so the rig must outlive the reference. The
// document is ended before the page is read.
const PageRecord& Draw(PrinterRig& rig, const std::function<PageFrame(TPreviewPrinter&)>& draw) {
  draw(rig.printer);
  rig.printer.EndDoc();
  return rig.printer.GetPage(0);
}

// A negative colour, the default, accepts every colour. The corners are kept as drawn: y falls
// down the page, so the second corner has the smaller y. The rectangles serve for comparing
// corners, not for measuring heights.
std::vector<QRect> Fills(const PageRecord& page, TBrushStyle style, TColor colour = -1) {
  std::vector<QRect> rects;
  for (const PageOp* op : page.OpsOf(OpKind::FillRect))
    if (op->Brush.Style == style && (colour < 0 || op->Brush.Color == colour))
      rects.push_back(QRect(QPoint(op->X1, op->Y1), QPoint(op->X2, op->Y2)));
  return rects;
}

// Both ends must match exactly and in the drawn direction; the same line drawn backwards is not
// found.
bool HasLine(const PageRecord& page, QLine line) {
  for (const PageOp* op : page.OpsOf(OpKind::Line))
    if (QLine(op->X1, op->Y1, op->X2, op->Y2) == line) return true;
  return false;
}

// The y of the left weekday label of a row.
int LabelY(const StripNumbers& n, int y0, int row, bool left) {
  // Rows count from 1 to 37. Row 37 gives week 5 and weekday 1, a Tuesday. The sixth week holds
  // just rows 36 and 37 and has its own label offsets for each side, while the five full weeks
  // share one set.
  const int week = (row - 1) / 7;
  const int weekday = (row - 1) % 7;
  const int top = y0 + n.labelBlockTop - n.WeekStep() * week;
  if (week == 5) return top - (left ? n.lastLeftOffsets : n.lastRightOffsets)[static_cast<size_t>(weekday)];
  return top - n.labelOffsets[static_cast<size_t>(weekday)];
}

// ---- The diary ----

TEST(PrintedDiary, EachDayStandsOnTheRowOfItsWeekdayAsNcalHasIt) {
  const std::vector<NcalMonth> months = NcalMonths();
  ASSERT_EQ(months.size(), 21u);
  for (const int dpi : {300, 360}) {
    const DiaryNumbers numbers = DiaryNumbersOf(dpi);
    const StripNumbers& n = numbers.strip;
    for (const NcalMonth& m : months) {
      SCOPED_TRACE(std::to_string(m.year) + "-" + std::to_string(m.month) + " at " + std::to_string(dpi));
      PrinterRig rig;
      CatalogPageChoice choice;
      choice.printDpi = dpi;
      const PrintInputs in = InputsOf(m.month, m.year);
      const PageRecord& page = Draw(rig, [&](TPreviewPrinter& p) { return DrawPrintedDiary(p, choice, in); });
      // The weekday of the 1st is also the offset from day to row. March 2026 begins on a Sunday,
      // so g is 6, day 1 is on row 7 and day 31 on row 37, the last row of the strip.
      const int g = m.weekdays.at(1);
      for (const auto& [day, weekday] : m.weekdays) {
        const int row = g + day;
        ASSERT_LE(row, kStripRows);
        // 75 and -75 are the frame's corner under the default margins; the other numbers are
        // measured from it.
        const PageOp* number = TextAt(page, 75 + 92, -75 + numbers.firstDayY - n.pitch * (row - 1) - 31);
        ASSERT_NE(number, nullptr) << day;
        EXPECT_EQ(number->Text, QString::number(day));
        // The labels of the row, at both sides, name the day's weekday.
        for (const auto& [x, left] : {std::pair{75 + 10, true}, std::pair{75 + 1896, false}}) {
          const PageOp* label = TextAt(page, x, LabelY(n, -75, row, left));
          ASSERT_NE(label, nullptr) << day;
          EXPECT_EQ(label->Text, calendar::DayNameTwoLetters(weekday)) << day;
        }
      }
      // The rows before the 1st and after the last day are patterned, and nothing else is.
      const std::vector<QRect> blanks = Fills(page, TBrushStyle::bsPattern);
      // Each row without a day is one patterned fill, so a 31-day month leaves 37 - 31 = 6 of
      // them.
      ASSERT_EQ(static_cast<int>(blanks.size()), kStripRows - static_cast<int>(m.weekdays.size()));
      // Only a month that does not begin on a Monday has blank rows before its 1st. Otherwise the
      // first fill belongs to the rows after the last day, which this check does not cover.
      if (g > 0) {
        EXPECT_EQ(blanks.front().left(), 75 + (dpi == 300 ? 85 : 86));
      }
    }
  }
}

TEST(PrintedDiary, TextsWrapAtTheBlankNearestTheLineLimit) {
  const QString a127(127, u'a');
  const QString a128(128, u'a');
  struct Case {
    const char* name;
    QString text;
    QString first;
    QString second;  // empty: one line
  };
  // The blank is character 129, just past the limit of 128, so the first line is full and the
  // blank opens the second line.
  const QString blank129 = a128 + u' ' + QString(11, u'b');
  // Here the blank is character 120, inside the limit, so it stays at the end of the first line
  // and the second begins with the next word.
  const QString blank120 = QString(119, u'a') + u' ' + QString(20, u'c');
  const QString noBlank200(200, u'x');
  const QString noBlank255(255, u'y');
  const Case cases[] = {
      {"127 characters", a127, a127, {}},
      {"140 with a blank at 129", blank129, a128, u' ' + QString(11, u'b')},
      {"140 with the last blank at 120", blank120, QString(119, u'a') + u' ', QString(20, u'c')},
      // A first word longer than the line breaks hard at the limit instead of running off.
      {"200 without a blank", noBlank200, QString(128, u'x'), QString(72, u'x')},
      {"255 without a blank", noBlank255, QString(128, u'y'), QString(127, u'y')},
      {"control characters", QStringLiteral("Dentist\r\nat 9\tsharp\x01"), QStringLiteral("Dentist  at 9 sharp"), {}},
  };
  // The last case expects the carriage return, line feed and tab each to become one blank, and the
  // control character at the end to leave nothing behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<QString> lines = DiaryLines(c.text);
    ASSERT_EQ(lines.size(), c.second.isEmpty() ? 1u : 2u);
    EXPECT_EQ(lines[0], c.first);
    if (lines.size() == 2) {
      EXPECT_EQ(lines[1], c.second);
    }
  }
}

TEST(PrintedDiary, TextsStandAtTheirLinesInFiveAndDayNumbersInSevenPointsAtBothLayouts) {
  // 1 June 2026 is a Monday: day 1 is on row 1, day 2 on row 2.
  const QString longText = QString(119, u'a') + u' ' + QString(20, u'c');
  for (const int dpi : {300, 360}) {
    SCOPED_TRACE(dpi);
    PrinterRig rig;
    CatalogPageChoice choice;
    choice.printDpi = dpi;
    choice.colourIndex = 1;
    PrintInputs in = InputsOf(6, 2026);
    // The texts are indexed by day of the year from 0. In 2026, 31 + 28 + 31 + 30 + 31 = 151 days
    // come before 1 June, so its text is entry 151.
    in.DiaryTexts.assign(365, QString());
    in.DiaryTexts[151] = QStringLiteral("Short note");  // 1 June
    in.DiaryTexts[152] = longText;
    // The only blank is the fifth character, so the text breaks there and all 250 letters fall on
    // the second line.
    in.DiaryTexts[153] = QStringLiteral("Note ") + QString(250, u'x');  // 3 June: a long second line
    const PageRecord& page = Draw(rig, [&](TPreviewPrinter& p) { return DrawPrintedDiary(p, choice, in); });
    const DiaryNumbers n = DiaryNumbersOf(dpi);
    const int y1 = -75 + n.firstDayY;
    const int y2 = y1 - n.strip.pitch;
    // A text of one line has its own vertical offset; the two lines of a wrapped text use
    // firstLineDy and secondLineDy.
    const PageOp* single = TextAt(page, 75 + 152, y1 + n.singleLineDy);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->Text, QStringLiteral("Short note"));
    // 5 * 360 / 72 = 25 units, expected at 300 dpi as well.
    EXPECT_EQ(TextHeight(page, *single), 25);  // 5 points at 360 in both layouts
    EXPECT_EQ(TextAt(page, 75 + 152, y2 + n.firstLineDy)->Text, longText.left(120));
    EXPECT_EQ(TextAt(page, 75 + 152, y2 + n.secondLineDy)->Text, QString(20, u'c'));
    // A second line longer than the month column is printed whole and smaller, ending at the
    // column's edge.
    const PageOp* shrunk = page.FindText(QString(250, u'x'));
    ASSERT_NE(shrunk, nullptr);
    EXPECT_EQ(shrunk->X1, 75 + 152);
    const int height = TextHeight(page, *shrunk);
    // A character is taken as half its height wide, and the room is 1885 - 152 - 5 = 1728 units.
    // Height 13 needs 1625 and fits, height 14 needs 1750 and does not, so the pair of checks asks
    // for the largest height that fits.
    EXPECT_LE(250 * height / 2, 1885 - 152 - 5);
    EXPECT_GT(250 * (height + 1) / 2, 1885 - 152 - 5);
    const PageOp* number = TextAt(page, 75 + 92, y1 - 31);
    EXPECT_EQ(TextHeight(page, *number), 35);
    EXPECT_EQ(TextColour(page, *number), kMaroon);
    EXPECT_EQ(number->Brush.Color, kWhite);
    const PageOp* title = page.FindText(QStringLiteral("Diary 2026"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(TextHeight(page, *title), 120);  // 24 points at 360
    // The title is centred in a width of 2100 that starts 65 units left of the frame. Its 10
    // characters are 60 wide each, so it begins at 10 + (2100 - 600) / 2 = 760.
    EXPECT_EQ(QPoint(title->X1, title->Y1), QPoint(75 - 65 + (2100 - 10 * 60) / 2, -75));
  }
}

TEST(PrintedDiary, ShiftGreysTheSundayBandsAndTheLastDayGetsItsRule) {
  // March 2026: a 31-day month from a Sunday fills rows 1..6 and ends on row 37.
  for (const bool shift : {false, true}) {
    PrinterRig rig;
    CatalogPageChoice choice;
    choice.generateShift = shift;
    const PrintInputs in = InputsOf(3, 2026);
    const PageRecord& page = Draw(rig, [&](TPreviewPrinter& p) { return DrawPrintedDiary(p, choice, in); });
    const std::vector<QRect> silver = Fills(page, TBrushStyle::bsSolid, kSilver);
    const std::vector<QRect> grey = Fills(page, TBrushStyle::bsSolid, kGray);
    // The strip holds five full weeks, so there are ten weekend bands, drawn even on rows without
    // a day. Shift turns the five Sunday bands grey and leaves the Saturdays silver.
    EXPECT_EQ(silver.size(), shift ? 5u : 10u);
    EXPECT_EQ(grey.size(), shift ? 5u : 0u);
    // The first week's Saturday and Sunday (rows 6 and 7) at 300.
    EXPECT_EQ(silver[0], QRect(QPoint(75 + 85, -75 - 548), QPoint(75 + 1885, -75 - 611)));
    // The fills come in drawing order. Without shift the first Sunday is the second silver band;
    // with shift it is the first grey one.
    EXPECT_EQ((shift ? grey[0] : silver[1]), QRect(QPoint(75 + 85, -75 - 611), QPoint(75 + 1885, -75 - 673)));
    EXPECT_EQ(Fills(page, TBrushStyle::bsPattern).size(), 6u);
    // The 31st stands on row 37, the last of the strip, and the rule below it must still be drawn.
    EXPECT_TRUE(HasLine(page, QLine(75 + 84, -75 - 2564, 75 + 1975, -75 - 2564)));
  }
}

TEST(PrintedDiary, RowsFollowTheSpinnerYearAndTextsTheShownYear) {
  // Rows of February 2028 (a leap year from a Tuesday), texts of 2027, which has no 29th.
  PrinterRig rig;
  PrintInputs in = InputsOf(2, 2027);
  // InputsOf set both years to 2027, so the spinner year is changed afterwards to make them
  // differ.
  in.SpinnerYear = 2028;
  in.DiaryTexts.assign(365, QString());
  in.DiaryTexts[31] = QStringLiteral("first of February");
  // In 2027 entry 59 is 1 March, since 31 + 28 days come before it. Counting on from 1 February
  // would give 29 February 2028 this same entry, so the text must not appear on the page.
  in.DiaryTexts[59] = QStringLiteral("first of March");
  const PageRecord& page = Draw(rig, [&](TPreviewPrinter& p) { return DrawPrintedDiary(p, CatalogPageChoice{}, in); });
  const DiaryNumbers n = DiaryNumbersOf(300);
  EXPECT_NE(page.FindText(QStringLiteral("Diary 2028")), nullptr);
  // February 2028 begins on a Tuesday, so the 29th is on row 30, which lies 29 pitches below the
  // first. The 1st is on row 2, one pitch down.
  EXPECT_EQ(TextAt(page, 75 + 92, -75 + n.firstDayY - 63 * (1 + 29 - 1) - 31)->Text, QStringLiteral("29"));
  EXPECT_EQ(TextAt(page, 75 + 152, -75 + n.firstDayY - 63 * 1 + n.singleLineDy)->Text,
            QStringLiteral("first of February"));
  EXPECT_EQ(page.FindText(QStringLiteral("first of March")), nullptr);
}

// ---- The planner ----

TEST(YearPlanner, ColumnsNarrowWithTheirCountAndTheLastRuleLandsWhereTheWidthsEnd) {
  // The width is 1800 divided by the number of months, rounded down: 1800 / 11 gives 163.
  const int widths[] = {1800, 900, 600, 450, 360, 300, 257, 225, 200, 180, 163, 150};
  for (int count = 1; count <= 12; ++count) EXPECT_EQ(PlannerColumnWidth(count), widths[count - 1]) << count;
  // The last rule stands at 85 plus count times width, so rounding pulls it in: 85 + 7 * 257 =
  // 1884 and 85 + 11 * 163 = 1878, against 1885 when the division is exact.
  for (const auto& [count, end] : {std::pair{7, 1884}, std::pair{11, 1878}, std::pair{12, 1885}}) {
    PrinterRig rig;
    CatalogPageChoice choice;
    choice.countIndex = count - 1;
    const PrintInputs in = InputsOf(1, 2026);
    const PageRecord& page = Draw(rig, [&](TPreviewPrinter& p) { return DrawYearPlanner(p, choice, in); });
    EXPECT_TRUE(HasLine(page, QLine(75 + end, -75 - 170, 75 + end, -75 - 2564))) << count;
    // The blank rows of the last column reach one unit past its rule.
    const std::vector<QRect> blanks = Fills(page, TBrushStyle::bsPattern);
    EXPECT_EQ(blanks.back().right(), 75 + end + 1) << count;
  }
}

TEST(YearPlanner, TitlesNameTheSecondYearWhenTheMonthsRunIntoIt) {
  struct Case {
    int month, count;
    const char* title;
    const char* lastMonth;
  };
  // The second year appears once the start month plus the count passes 13. February with 12 months
  // ends in January 2027, while December alone stays inside 2026.
  const Case cases[] = {{1, 12, "Planner 2026", "Dec"}, {2, 12, "Planner 2026 - 2027", "Jan"},
                        {12, 2, "Planner 2026 - 2027", "Jan"}, {12, 1, "Planner 2026", "Dec"}};
  for (const Case& c : cases) {
    PrinterRig rig;
    CatalogPageChoice choice;
    choice.monthIndex = c.month - 1;
    choice.countIndex = c.count - 1;
    // June is the shown month and has no part in the result: the planner starts at the month of
    // the choice.
    const PrintInputs in = InputsOf(6, 2026);
    const PageRecord& page = Draw(rig, [&](TPreviewPrinter& p) { return DrawYearPlanner(p, choice, in); });
    const PageOp* title = page.FindText(QString::fromLatin1(c.title));
    ASSERT_NE(title, nullptr) << c.title;
    EXPECT_EQ(title->Y1, -75 - 25);
    const int w = PlannerColumnWidth(c.count);
    // The label is looked up at half a column width past the start of the last column, so a wrong
    // width or count misses it.
    const PageOp* last = TextAt(page, 75 + 30 + (c.count - 1) * w + w / 2, -75 - 176);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Text, QString::fromLatin1(c.lastMonth));
  }
  // February to January: the last column is January 2027, from a Friday (row 5), 31 days.
  PrinterRig rig;
  CatalogPageChoice choice;
  choice.monthIndex = 1;
  choice.countIndex = 11;
  const PrintInputs in = InputsOf(6, 2026);
  const PageRecord& page = Draw(rig, [&](TPreviewPrinter& p) { return DrawYearPlanner(p, choice, in); });
  // The last column has index 11 and each is 150 wide. A month from a Friday starts on row 5, four
  // pitches down, so the 31st is on row 35, 34 pitches down.
  const int x = 75 + 90 + 11 * 150;
  EXPECT_EQ(TextAt(page, x, -75 - 257 - 63 * 4)->Text, QStringLiteral("1"));
  EXPECT_EQ(TextAt(page, x, -75 - 257 - 63 * 34)->Text, QStringLiteral("31"));
}

TEST(YearPlanner, DaySizesFollowTheCountAndEmptyOrWrongListsStaySound) {
  // One to four months print their days at 8 points, five to eight at 7, and nine to twelve at 6.
  // An index below 0 counts as the first entry and one above 11 as the last, so -7 gives one
  // column and 12 gives twelve.
  for (const auto& [countIndex, size, columns] :
       {std::tuple{0, 8, 1}, std::tuple{3, 8, 4}, std::tuple{4, 7, 5}, std::tuple{7, 7, 8}, std::tuple{8, 6, 9},
        std::tuple{11, 6, 12}, std::tuple{-1, 8, 1}, std::tuple{12, 6, 12}, std::tuple{-7, 8, 1}}) {
    SCOPED_TRACE(countIndex);
    for (const int dpi : {300, 360}) {
      PrinterRig rig;
      CatalogPageChoice choice;
      choice.printDpi = dpi;
      choice.countIndex = countIndex;
      choice.monthIndex = countIndex;  // -1, 12 and -7 are no month either
      const PrintInputs in = InputsOf(6, 2026);
      const PageRecord& page = Draw(rig, [&](TPreviewPrinter& p) { return DrawYearPlanner(p, choice, in); });
      const PlannerNumbers n = PlannerNumbersOf(dpi);
      int ones = 0;
      // Each month column prints one day 1, so counting these texts counts the columns. The limit
      // on x leaves out anything printed left of the day numbers.
      for (const PageOp* op : page.Texts())
        if (op->Text == QStringLiteral("1") && op->X1 >= 75 + 90) {
          ++ones;
          // This is size * dpi / 72 rounded to the nearest whole unit: 7 points at 300 dpi is
          // (4200 + 72) / 144 = 29.
          EXPECT_EQ(TextHeight(page, *op), (size * dpi * 2 + 72) / 144);
          // The distance from the first row must be a whole number of pitches, whichever row the
          // 1st falls on.
          EXPECT_EQ((op->Y1 - (-75 + n.firstDayY)) % n.strip.pitch, 0);
        }
      EXPECT_EQ(ones, columns);
    }
  }
}

TEST(YearPlanner, Shift360IsTheUnshadedPageEveryTimeAndLeavesTheChoiceAlone) {
  struct Case {
    int dpi;
    bool shift;
    size_t bands;
    TColor sunday;
  };
  // The resolution reverses the meaning of shift. At 300 dpi shift adds the shading, while at 360
  // dpi it removes it, and PlannerShift must return the result after that reversal.
  for (const Case& c : {Case{300, false, 0, kGray}, Case{300, true, 10, kGray}, Case{360, true, 0, kSilver},
                        Case{360, false, 10, kSilver}}) {
    SCOPED_TRACE(std::to_string(c.dpi) + (c.shift ? " shift" : ""));
    CatalogPageChoice choice;
    choice.printDpi = c.dpi;
    choice.generateShift = c.shift;
    EXPECT_EQ(PlannerShift(choice), c.bands > 0);
    // The same choice is drawn twice with a new rig each time. If drawing changed the choice or
    // kept state between runs, the bands of the second run would differ.
    std::vector<std::vector<QRect>> runs;
    for (int run = 0; run < 2; ++run) {
      PrinterRig rig;
      const PrintInputs in = InputsOf(1, 2026);
      const PageRecord& page = Draw(rig, [&](TPreviewPrinter& p) { return DrawYearPlanner(p, choice, in); });
      std::vector<QRect> bands = Fills(page, TBrushStyle::bsSolid, kSilver);
      const std::vector<QRect> grey = Fills(page, TBrushStyle::bsSolid, kGray);
      bands.insert(bands.end(), grey.begin(), grey.end());
      EXPECT_EQ(bands.size(), c.bands);
      if (c.bands) {
        // With grey Sundays the ten bands split into five silver and five grey. At 360 dpi Sundays
        // are silver like Saturdays, so that one colour counts all ten.
        EXPECT_EQ(Fills(page, TBrushStyle::bsSolid, c.sunday).size(), c.sunday == kGray ? 5u : 10u);
      }
      runs.push_back(bands);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(choice.generateShift, c.shift);
  }
}

TEST(YearPlanner, BlankRowsAreSolidBlackWithoutABrushPicture) {
  // February 2027 begins on a Monday: rows 29 to 37 are blank.
  PrinterRig rig;
  CatalogPageChoice choice;
  choice.monthIndex = 1;
  choice.countIndex = 0;
  PrintInputs in = InputsOf(2, 2027);
  // This takes away the picture that InputsOf supplied, so the blank rows have no pattern to use.
  in.BlankFill = QImage();
  const PageRecord& page = Draw(rig, [&](TPreviewPrinter& p) { return DrawYearPlanner(p, choice, in); });
  const std::vector<QRect> black = Fills(page, TBrushStyle::bsSolid, kBlack);
  ASSERT_EQ(black.size(), 9u);
  // Row 29 begins 28 pitches below the top of the strip. The right edge is 1886, one unit past the
  // rule at 85 + 1800 = 1885.
  EXPECT_EQ(black.front(), QRect(QPoint(75 + 86, -75 - 233 - 63 * 28), QPoint(75 + 1886, -75 - 233 - 63 * 29)));
  EXPECT_TRUE(Fills(page, TBrushStyle::bsPattern).empty());
}

}  // namespace
