/*
 * Prints a month as two columns of day blocks between strips listing the days of the previous and
 * next months. DrawMonthGazette opens the page, takes the layout numbers for its resolution and
 * passes them with the frame's origin to helpers that draw on one shared canvas. The helpers set
 * the font and brush they need and leave the brush white. Within the strips and columns, texts and
 * fills come before the rules, because their backgrounds would otherwise paint over the lines.
 */
#include "printing/MonthGazette.h"

#include <algorithm>

#include "calendar/CalendarRules.h"
#include "calendartexts/LocaleTexts.h"
#include "core/PlainText.h"
#include "printing/GridDrawing.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrintedDiary.h"
#include "printing/WeekStrip.h"

namespace printing {

// The numbers depend on each other. A block is two strip rows high, and 32 rows or 16 blocks reach
// from the grid's top at -190 to gridBottom: 190 + 32 * 85 = 2910 at 360 dpi, and 190 + 32 * 75 =
// 2590 otherwise. Change one and the rules no longer meet.
GazetteNumbers GazetteNumbersOf(int printDpi) {
  if (printDpi == 360)
    return {.rowPitch = 85, .blockHeight = 170, .gridBottom = -2910, .titleY = 10, .titleBoxTop = 10,
            .weekendFillDepth = 78, .firstNumberY = -170, .firstNameYLeft = -192, .firstNameYRight = -196,
            .rightNameSize = 14, .eventDropLeft = 118, .eventDropRight = 113, .iconDrop = 150};
  return {.rowPitch = 75, .blockHeight = 150, .gridBottom = -2590, .titleY = -10, .titleBoxTop = 0,
          .weekendFillDepth = 67, .firstNumberY = -187, .firstNameYLeft = -205, .firstNameYRight = -205,
          .rightNameSize = 13, .eventDropLeft = 95, .eventDropRight = 95, .iconDrop = 120};
}

QString StripHeading(int month) {
  QString name = calendar::ShortMonthName(month);
  // Plain a to z are raised; accented letters stay as they are.
  for (QChar& c : name)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
  return name;
}

// Names keep the order of the list, which decides their order in the block. Rows past
// kEventListRows are not looked at.
QStringList EventsOfDay(const std::vector<TEventListRec>& rows, int day, int month) {
  QStringList names;
  const size_t count = std::min(rows.size(), static_cast<size_t>(kEventListRows));
  for (size_t k = 0; k < count; ++k)
    if (rows[k].Day == day && rows[k].Month == month && !rows[k].Name.isEmpty())
      names.append(core::WithoutControlCharacters(rows[k].Name));
  return names;
}

EventStack StackEvents(const QStringList& names, int lines) {
  // At least one line is used, and the inner max keeps the upper bound of clamp from falling below
  // the lower one when there are no names. Five names on three lines give the first three and a
  // remainder of 2.
  const int shown = std::clamp(lines, 1, std::max<int>(1, static_cast<int>(names.size())));
  if (names.size() <= shown) return {names, 0};
  return {names.mid(0, shown), static_cast<int>(names.size()) - shown};
}

namespace {

constexpr int kStripWidth = 200;
constexpr int kGridTop = -190;  // below y0: the strips' and the blocks' first rule

struct MonthOf {
  int month;
  int year;
  int firstWeekday;  // 0 = Monday
  int days;
};

// The year comes from MonthAfter along with the month, so the neighbour of a December or January
// gets its weekday from the 1 January of its own year.
MonthOf MonthInfo(const PrintInputs& inputs, int offset) {
  const MonthOfYear m = MonthAfter(inputs.ChosenMonth, inputs.ChosenYear, offset);
  const calendar::CalendarMode& mode = inputs.Calendar;
  return {m.Month, m.Year,
          calendar::WeekdayOfFirstOfMonth(mode, m.Month, m.Year, calendar::WeekdayOfJan1(mode, m.Year)),
          calendar::DaysInMonthWithReform(mode, m.Month, m.Year)};
}

void Line(PageCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void Box(PageCanvas& canvas, int left, int top, int right, int bottom) {
  canvas.MoveTo(left, top);
  canvas.LineTo(right, top);
  canvas.LineTo(right, bottom);
  canvas.LineTo(left, bottom);
  canvas.LineTo(left, top);
}

// The days of a neighbouring month down a strip: weekday names, then numbers; weekend rows
// on silver in red.
void DrawStrip(PageCanvas& canvas, const GazetteNumbers& n, int left, int y0, const MonthOf& m) {
  canvas.Font.SetSize(13);
  // The weekend fill spans the whole strip and begins at the row's upper rule, so the numbers wait
  // for a second pass in which no later fill can cover them.
  for (const bool numbers : {false, true})
    for (int day = 1; day <= m.days; ++day) {
      // With a month starting on Saturday (5), day 3 gives (5 + 2) % 7 = 0, a Monday.
      const int weekday = (m.firstWeekday + day - 1) % 7;
      // The text starts 8 units below the row's upper rule at -190, which is why the fill goes
      // back up to top + 8.
      const int top = y0 - 198 - n.rowPitch * (day - 1);
      const bool weekend = weekday >= 5;
      // The brush also colours the background behind text, so it must match the fill under a
      // weekend row.
      canvas.SetBrushColor(weekend ? kSilver : kWhite);
      canvas.Font.Color = weekend ? kRed : kBlack;
      if (numbers) {
        canvas.TextOut(left + 122, top, QString::number(day));
      } else {
        if (weekend) canvas.FillRect(left, top + 8, left + kStripWidth, top - n.weekendFillDepth);
        canvas.TextOut(left + 7, top, calendar::DayNameTwoLetters(weekday));
      }
    }
  canvas.SetBrushColor(kWhite);
}

void DrawStripRows(PageCanvas& canvas, const GazetteNumbers& n, int left, int y0) {
  // 33 rules enclose 32 rows, one more than the longest month needs, so that the strip ends level
  // with the 16 blocks.
  for (int i = 0; i <= 32; ++i) Line(canvas, left, y0 + kGridTop - n.rowPitch * i, left + kStripWidth, y0 + kGridTop - n.rowPitch * i);
}

// One column of day blocks: the big numbers, then each block's weekday, events or diary text,
// and moon phase.
struct BlockColumn {
  int firstDay;
  int lastDay;
  int numberX;
  int textX;
  // Also limits the events and diary text, which stop 10 units before it.
  int iconX;
  int firstNumberY;
  int firstNameY;
  int nameSize;
  // Distance from the top of the weekday name down to the top of the lowest event line.
  int eventDrop;
  int blockTop;  // the top rule of its first block
};

void DrawBlockColumn(PageCanvas& canvas, const GazetteNumbers& n, const BlockColumn& col, GazetteContent content,
                     const PrintInputs& inputs, const MonthOf& shown, const std::vector<PrintedPhase>& phases) {
  canvas.SetBrushColor(kWhite);
  canvas.Font.SetSize(36);
  // At 360 dpi two digits would reach the weekday's name: the numbers are made smaller to end
  // before it, all of the column by the same part, so they keep one size.
  const int room = col.textX - col.numberX - canvas.Font.Height / 10 - 1;
  // The widest number of the column sets the scale for its neighbours, so measuring has to finish
  // before the first one is drawn.
  int widest = 0;
  for (int day = col.firstDay; day <= col.lastDay; ++day) widest = std::max(widest, canvas.TextWidth(QString::number(day)));
  for (int day = col.firstDay; day <= col.lastDay; ++day) {
    canvas.Font.Color = (shown.firstWeekday + day - 1) % 7 >= 5 ? kRed : kBlack;
    const QString number = QString::number(day);
    const int width = canvas.TextWidth(number);
    // With room for 180 and a widest number of 200, a number 100 wide is given 180 * 100 / 200 =
    // 90 units.
    canvas.TextOutWithin(col.numberX, col.firstNumberY - n.blockHeight * (day - col.firstDay), number,
                         widest <= room ? width : static_cast<int>(static_cast<long long>(room) * width / widest));
  }
  const int textRight = col.iconX - 10;
  for (int day = col.firstDay; day <= col.lastDay; ++day) {
    const int offset = n.blockHeight * (day - col.firstDay);
    const int nameY = col.firstNameY - offset;
    const int blockBottom = col.blockTop - offset - n.blockHeight;
    const int weekday = (shown.firstWeekday + day - 1) % 7;
    canvas.Font.SetSize(col.nameSize);
    canvas.Font.Color = weekday >= 5 ? kRed : kBlack;
    canvas.TextOut(col.textX, nameY, calendar::LongDayNameMonFirst(weekday));
    // Measured while the name's font is still set; the events and diary branches switch to a
    // smaller one.
    const int nameBottom = nameY - canvas.TextHeight(QString());

    if (content == GazetteContent::Events) {
      canvas.Font.SetSize(6);
      canvas.Font.Color = kNavy;
      const int spot = nameY - col.eventDrop;
      // If the name ends 50 units above the lowest line's place and the pitch is 22, there are 1 +
      // 50 / 22 = 3 lines, the highest starting 44 above that place and so still below the name.
      // The max keeps one line when there is no room.
      const int pitch = canvas.Font.Height + 1;
      // Events of one day stack upwards from their place towards the weekday name.
      const int lines = 1 + std::max(0, (nameBottom - spot) / pitch);
      const EventStack stack = StackEvents(EventsOfDay(inputs.MonthEventList, day, shown.month), lines);
      const int count = static_cast<int>(stack.names.size());
      // The first name goes highest and the last one at `spot`. The suffix is joined to the last
      // name before fitting, so both share the available width.
      for (int k = 0; k < count; ++k) {
        const bool last = k == count - 1;
        const QString suffix = last ? stack.Suffix() : QString();
        // A name too long for the block is printed smaller, whole.
        canvas.TextOutWithin(col.textX, spot + pitch * (count - 1 - k), stack.names[k] + suffix, textRight - col.textX);
      }
    } else if (content == GazetteContent::Diary) {
      canvas.Font.SetSize(5);
      canvas.Font.Color = kBlack;
      const int pitch = canvas.Font.Height + 1;
      const int top = nameBottom - 2;
      // Two units are kept free at the bottom: with top 100 above the block's lower rule and a
      // pitch of 18, 98 / 18 gives 5 lines. One line is tried even in a smaller space.
      const int lines = std::max(1, (top - blockBottom - 2) / pitch);
      const std::vector<QString> wrapped =
          WrapToWidth(canvas, DiaryDayText(inputs, day), textRight - col.textX, lines);
      // The lines are closer than their character cells are high: a white background of one
      // would hide the descenders of the line above.
      canvas.SetBrushClear();
      // An empty line prints nothing but keeps its height, since the position comes from k.
      for (size_t k = 0; k < wrapped.size(); ++k)
        if (!wrapped[k].isEmpty()) canvas.TextOut(col.textX, top - pitch * static_cast<int>(k), wrapped[k]);
      canvas.SetBrushColor(kWhite);
    }

    // The first phase on this day settles the block, even if its kind has no icon.
    for (const PrintedPhase& phase : phases) {
      if (phase.Day != day || phase.Month != shown.month || phase.Year != shown.year) continue;
      if (phase.Kind >= 0 && phase.Kind <= 3) {
        const QImage& icon = inputs.PhaseIcons[static_cast<size_t>(phase.Kind)];
        // The icon's lower edge lies at the icon drop; the canvas places it by its top-left.
        canvas.Draw(col.iconX, nameY - n.iconDrop + icon.height(), icon);
      }
      break;
    }
  }
}

}  // namespace

PageFrame DrawMonthGazette(TPreviewPrinter& printer, const CatalogPageChoice& choice, GazetteContent content,
                           const PrintInputs& inputs) {
  // A copy is changed, so the caller's choice stays as it was while this page gets an upright,
  // centred title.
  CatalogTitleChoice title = choice.title;
  title.italic = false;
  title.centred = true;
  // The chosen resolution counts for events alone; other contents use the 360 layout with its
  // taller blocks, 170 units instead of 150.
  const int resolution = content == GazetteContent::Events ? EffectivePrintDpi(choice.printDpi) : 360;
  const PageFrame frame = OpenPage(printer, title, 28, resolution);
  PageCanvas& canvas = printer.Canvas();
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  const GazetteNumbers n = GazetteNumbersOf(resolution);
  canvas.SetBrushColor(kWhite);
  canvas.Pen.Color = kBlack;
  canvas.Pen.Width = 1;

  const MonthOf shown = MonthInfo(inputs, 0);
  const MonthOf previous = MonthInfo(inputs, -1);
  const MonthOf next = MonthInfo(inputs, 1);
  std::vector<PrintedPhase> phases = PhasesFallingInShownMonth(inputs);
  if (phases.size() > static_cast<size_t>(kPhasesMatched)) phases.resize(kPhasesMatched);

  canvas.Font.Color = kBlack;
  PlaceTitle(canvas, frame, MonthBlockTitle(shown.month, shown.year), 2050, x0 - 65, y0 + n.titleY);

  // The size must be set before the headings are measured for centring: one 80 wide in a strip of
  // 200 is moved in by 60.
  canvas.Font.SetSize(13);
  const QString previousHead = StripHeading(previous.month);
  const QString nextHead = StripHeading(next.month);
  canvas.TextOut(x0 - 2 + (kStripWidth - canvas.TextWidth(previousHead)) / 2, y0 - 82, previousHead);
  canvas.TextOut(x0 + kGazetteNextStrip[0] + (kStripWidth - canvas.TextWidth(nextHead)) / 2, y0 - 82, nextHead);

  DrawStrip(canvas, n, x0 + kGazettePreviousStrip[0], y0, previous);

  // The left column takes days 1 to 16 and the right one the rest, so a month of 31 days leaves
  // the last block on the right empty.
  const int lastLeft = std::min(16, shown.days);
  DrawBlockColumn(canvas, n,
                  {1, lastLeft, x0 + 247, x0 + 457, x0 + 885, y0 + n.firstNumberY, y0 + n.firstNameYLeft, 14, n.eventDropLeft,
                   y0 + kGridTop},
                  content, inputs, shown, phases);
  DrawBlockColumn(canvas, n,
                  {17, shown.days, x0 + 997, x0 + 1207, x0 + 1635, y0 + n.firstNumberY, y0 + n.firstNameYRight, n.rightNameSize,
                   n.eventDropRight, y0 + kGridTop},
                  content, inputs, shown, phases);

  canvas.Pen.Color = kBlack;
  const int gridTop = y0 + kGridTop;
  const int gridBottom = y0 + n.gridBottom;
  // Each array gives a left and a right offset from x0. The loop holds the arrays' own addresses,
  // so the comparison below tells the strip from the block columns.
  for (const int* column : {kGazettePreviousStrip, kGazetteLeftBlocks, kGazetteRightBlocks}) {
    Line(canvas, x0 + column[0], gridTop, x0 + column[0], gridBottom);
    Line(canvas, x0 + column[1], gridTop, x0 + column[1], gridBottom);
    if (column == kGazettePreviousStrip) {
      DrawStripRows(canvas, n, x0 + column[0], y0);
    } else {
      for (int i = 0; i <= 16; ++i)
        Line(canvas, x0 + column[0], gridTop - n.blockHeight * i, x0 + column[1], gridTop - n.blockHeight * i);
    }
  }

  // The same order as for the other strip: fills and texts, then the row rules, with the side
  // rules further down.
  DrawStrip(canvas, n, x0 + kGazetteNextStrip[0], y0, next);
  DrawStripRows(canvas, n, x0 + kGazetteNextStrip[0], y0);

  // The heading boxes and the title box end on one line: -75 - 75 and 0 - 150 are both -150, and
  // at 360 dpi -75 - 85 and 10 - 170 are both -160.
  Box(canvas, x0, y0 - 75, x0 + kStripWidth, y0 - 75 - n.rowPitch);
  Box(canvas, x0 + kGazetteLeftBlocks[0], y0 + n.titleBoxTop, x0 + kGazetteRightBlocks[1],
      y0 + n.titleBoxTop - n.blockHeight);
  Box(canvas, x0 + kGazetteNextStrip[0], y0 - 75, x0 + kGazetteNextStrip[1], y0 - 75 - n.rowPitch);
  Line(canvas, x0 + kGazetteNextStrip[0], gridTop, x0 + kGazetteNextStrip[0], gridBottom);
  Line(canvas, x0 + kGazetteNextStrip[1], gridTop, x0 + kGazetteNextStrip[1], gridBottom);
  return frame;
}

}  // namespace printing
