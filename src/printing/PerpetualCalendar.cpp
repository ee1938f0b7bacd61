/*
 * Draws a calendar for many years on one page. A year stands in the column of its calendar type,
 * the same column in the letter table below gives a letter for each month, and the letter names
 * the sample January that starts on the right weekday. PerpetualYearTable, MonthLetter and the
 * silver columns all rest on the numbering of CalendarTypeOfYear. OpenPage comes first, as its
 * frame gives the origin, and y falls as the drawing moves down the page.
 */
#include "printing/PerpetualCalendar.h"

#include "calendartexts/LocaleTexts.h"
#include "printing/PreviewPrinter.h"

namespace printing {

namespace {

// The constants depend on each other: 14 columns of 90 make 635 + 1260 = 1895, and the letter
// table is one column wider on each side, 545 to 1985, for month names and lengths.
constexpr int kYearTableLeft = 635;
constexpr int kYearTableRight = 1895;
constexpr int kColumnStep = 90;
constexpr int kYearRowStep = 54;
constexpr int kYearTableTop = 17;
constexpr int kLetterTableTop = 2067;
constexpr int kLetterTableLeft = 545;
constexpr int kLetterTableRight = 1985;

struct PerpetualNumbers {
  int blockRow;        // O: between the sample months' rows
  int letterRow;       // S: between the letter table's rows
  // Offset of a year's text from its cell's corner; a negative Y moves it down.
  int yearShiftX;
  int yearShiftY;
  int longRuleBottom;  // below y0
};

// The long rules must end with the letter table's twelfth row: 2067 + 12 x 40 = 2547 at 300 dpi
// and 2067 + 12 x 60 = 2787 otherwise.
PerpetualNumbers NumbersOf(int printDpi) {
  if (printDpi == 300) return {39, 40, 10, -10, 2547};
  return {45, 60, 5, -6, 2787};
}

// A January that begins on each weekday, Monday first.
constexpr int kSampleYears[7] = {2018, 2019, 2014, 2015, 2016, 2022, 2017};

void Line(PageCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

}  // namespace

// Gives 0 to 13, odd for leap years. 2018, a common year from a Monday, is 0; 2024, a leap year
// from a Monday, is 1.
int CalendarTypeOfYear(int year) {
  return 2 * calendar::WeekdayOfJan1(calendar::kGregorianMode, year) +
         (calendar::LeapYearWithReform(calendar::kGregorianMode, year) ? 1 : 0);
}

// Adds the lengths of the months before to the weekday of 1 January; 2000 and 2001 serve just for
// their month lengths. Type 1 in March: 0 + 31 + 29 = 60, 60 % 7 = 4, letter E, a Friday.
QChar MonthLetter(int calendarType, int month) {
  const bool leap = calendarType % 2 == 1;
  int weekday = calendarType / 2;
  for (int m = 1; m < month; ++m) weekday += calendar::DaysInMonthWithReform(calendar::kGregorianMode, m, leap ? 2000 : 2001);
  return QChar(u'A' + weekday % 7);
}

std::vector<YearTableCell> PerpetualYearTable() {
  std::vector<YearTableCell> cells;
  int row = 0;
  int previous = 14;
  for (int year = kPerpetualFirstYear; year <= kPerpetualLastYear; ++year) {
    const int column = CalendarTypeOfYear(year);
    // A row goes on while the columns move right. 2023 is in column 12 and 2024 in column 1, so
    // 2024 opens a new row.
    if (year > kPerpetualFirstYear && column <= previous) ++row;
    cells.push_back({year, row, column});
    previous = column;
  }
  return cells;
}

PageFrame DrawPerpetualCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, const PrintInputs& inputs) {
  const PerpetualNumbers n = NumbersOf(choice.printDpi);
  const PageFrame frame = OpenPage(printer, choice.title, 9, choice.printDpi);
  PageCanvas& canvas = printer.Canvas();
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  const bool sundayFirst = inputs.SundayFirst;
  canvas.Font.Color = kBlack;

  // The sample months A to G.
  const int mondayHeadings[7] = {0, 75, 145, 225, 300, 375, 450};
  const int sundayHeadings[7] = {0, 75, 150, 220, 300, 375, 450};
  const QStringList headings = WeekdayHeadings(sundayFirst);
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  int y = y0;
  for (int letter = 0; letter < 7; ++letter) {
    // Leaves extra room when the block above fills its sixth week row. With Monday first that is
    // F, whose 5 blank days and 31 dates need 36 cells; with Sunday first it is E and F.
    if (sundayFirst ? letter >= 5 : letter == 6) y -= sundayFirst ? 40 : 32;
    canvas.Font.SetSize(16);
    canvas.Font.Color = kBlack;
    canvas.TextOut(x0, y, QString(QChar(u'A' + letter)));
    canvas.Font.SetSize(10);
    canvas.Font.Color = kNavy;
    for (int k = 0; k < 7; ++k)
      canvas.TextOut(x0 + (sundayFirst ? sundayHeadings : mondayHeadings)[k], y - 72, headings[k]);
    canvas.Font.Color = kBlack;
    y -= 72 + n.blockRow;
    GenerateCalendar(calendar::kGregorianMode, 1, kSampleYears[letter], sundayFirst, grid, weeks);
    // A Sunday-first January that begins on a Sunday has a first row of December days only.
    const int firstRow = sundayFirst && letter == 6 ? 2 : 1;
    for (int row = firstRow; row <= 6; ++row) {
      for (int column = 0; column < 7; ++column) {
        // The grid counts from 1, so its cells run from 1 to 42.
        const calendar::TDayCellRec& cell = grid[(row - 1) * 7 + column + 1];
        // A silver cell stays blank, but its row still takes up height, which is why a row of
        // nothing else is left out above.
        if (cell.Colour == kSilver) continue;
        canvas.Font.Color = cell.Colour;
        canvas.TextOut(x0 + 75 * column, y, QString::fromStdString(cell.Text));
      }
      y -= n.blockRow;
    }
    canvas.Font.Color = kBlack;
    y -= 5;
  }

  // The rules of the year table, running on through the letter table.
  const int longBottom = y0 - n.longRuleBottom;
  canvas.Pen.Color = kBlack;
  for (int i = 0; i <= 14; ++i)
    Line(canvas, x0 + kYearTableLeft + kColumnStep * i, y0 - kYearTableTop, x0 + kYearTableLeft + kColumnStep * i,
         longBottom);
  // The leap-year columns in silver; the texts after them stand on white.
  canvas.SetBrushColor(kSilver);
  for (int j = 0; j < 7; ++j) {
    // The odd columns 1, 3 up to 13. The fill stays a unit inside the column, so the upright rules
    // remain visible.
    const int left = x0 + kYearTableLeft + kColumnStep + 2 * kColumnStep * j;
    canvas.FillRect(left + 1, y0 - kYearTableTop - 1, left + kColumnStep - 1, y0 - kLetterTableTop);
  }
  canvas.SetBrushColor(kWhite);
  // Drawn after the silver fills, which would otherwise cover these rules.
  for (int r = 0; r <= 37; ++r)
    Line(canvas, x0 + kYearTableLeft, y0 - kYearTableTop - kYearRowStep * r, x0 + kYearTableRight,
         y0 - kYearTableTop - kYearRowStep * r);
  Line(canvas, x0 + kLetterTableLeft, y0 - kLetterTableTop, x0 + kLetterTableLeft, longBottom);
  Line(canvas, x0 + kLetterTableRight, y0 - kLetterTableTop, x0 + kLetterTableRight, longBottom);

  // Month names and lengths beside the letter table.
  static const char* const kLengths[12] = {"31", "28/9", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
  canvas.Font.SetSize(8);
  canvas.Font.Color = kBlack;
  for (int m = 1; m <= 12; ++m) {
    const int rowY = y0 - kLetterTableTop - 2 - n.letterRow * (m - 1);
    // The name may take the room up to the first letter column, 635 - 551 = 84 units, less a small
    // gap.
    canvas.TextOutWithin(x0 + 551, rowY, calendar::ShortMonthName(m), kYearTableLeft - 551 - canvas.Font.Height / 10);
    canvas.TextOut(x0 + 1900, rowY, QString::fromLatin1(kLengths[m - 1]));
  }

  canvas.Font.SetSize(7);
  for (const YearTableCell& cell : PerpetualYearTable())
    canvas.TextOut(x0 + kYearTableLeft + kColumnStep * cell.column + n.yearShiftX,
                   y0 - kYearTableTop - kYearRowStep * cell.row + n.yearShiftY, QString::number(cell.year));

  canvas.Font.SetSize(8);
  canvas.Font.Color = kNavy;
  // The column is the calendar type, so the letters stand directly under the years they belong to.
  for (int m = 1; m <= 12; ++m)
    for (int c = 0; c < 14; ++c)
      canvas.TextOut(x0 + 665 + kColumnStep * c, y0 - kLetterTableTop - 2 - n.letterRow * (m - 1),
                     QString(MonthLetter(c, m)));

  // Thirteen rules enclose twelve months; the last meets the lower ends of the long rules.
  for (int i = 0; i <= 12; ++i)
    Line(canvas, x0 + kLetterTableLeft, y0 - kLetterTableTop - n.letterRow * i, x0 + kLetterTableRight,
         y0 - kLetterTableTop - n.letterRow * i);
  return frame;
}

}  // namespace printing
