/*
 * Collects the moon phases of a year and prints them as a two-column list. YearPhaseList flattens
 * them into entries in which month and column breaks stand beside the phases, and
 * DrawMoonPhaseCalendar walks that list once with a running x, y and font colour, so the layout
 * follows from the order of the entries. Heights fall down the page: a lower row has a smaller y.
 */
#include "printing/MoonPhaseCalendars.h"

#include <array>

#include "calendar/ClockTexts.h"
#include "calendartexts/LocaleTexts.h"
#include "printing/GridDrawing.h"
#include "printing/PreviewPrinter.h"

namespace printing {

namespace {

// The weekday of a date, 0 = Sunday.
int WeekdaySunFirst(calendar::CalendarMode mode, int day, int month, int year) {
  const int first = calendar::WeekdayOfFirstOfMonth(mode, month, year, calendar::WeekdayOfJan1(mode, year));
  // The sum yields 0 for Sunday because the first's weekday counts from Monday = 0. A month
  // starting on a Wednesday has first = 2: day 1 gives 3 (Wednesday), day 5 gives 7 % 7 = 0
  // (Sunday).
  return (day + first) % 7;
}

}  // namespace

QString PhaseKindText(int kind) {
  switch (kind) {
    case 0: return QStringLiteral("- New Moon");
    case 1: return QStringLiteral("- First Quarter");
    case 2: return QStringLiteral("- Full Moon");
    case 3: return QStringLiteral("- Last Quarter");
    default: return {};
  }
}

std::vector<PhaseListEntry> YearPhaseList(const MoonPhaseProvider* phases, int year, const HomeClock& home,
                                          calendar::CalendarMode mode) {
  // The phases by the month they fall in on the home clock; December of the year before is
  // asked for the phases daylight saving moves into January.
  std::array<std::vector<PrintedPhase>, 12> months;
  // Without a provider the list still gets its eleven breaks, and the page prints without phases.
  if (phases) {
    for (int k = 0; k <= 12; ++k) {
      const int month = k == 0 ? 12 : k;
      const int asked = k == 0 ? year - 1 : year;
      // Phases are filed by the month they land in, not the month asked for. The year test drops
      // the phases that stay in the previous December as well as those moved into next January.
      for (const PrintedPhase& p :
           PhasesOnHomeClock(phases->PhasesOfMonth(month, asked, home), month, asked, home, mode))
        if (p.Year == year) months[static_cast<size_t>(p.Month - 1)].push_back(p);
    }
  }
  std::vector<PhaseListEntry> list;
  for (int month = 1; month <= 12; ++month) {
    for (const PrintedPhase& p : months[static_cast<size_t>(month - 1)])
      list.push_back({PhaseEntryKind::Phase, calendar::ShortDayNameSunFirst(WeekdaySunFirst(mode, p.Day, p.Month, p.Year)),
                      QString::fromStdString(calendar::TwoDigitText(p.Day)) + u' ' + calendar::ShortMonthName(p.Month),
                      QStringLiteral(" at ") + p.TimeText, PhaseKindText(p.Kind)});
    if (month == 6)
      list.push_back({PhaseEntryKind::ColumnBreak, {}, {}, {}, {}});
    else if (month < 12)
      list.push_back({PhaseEntryKind::MonthBreak, {}, {}, {}, {}});
  }
  // Eleven breaks and about 50 phases fit in 64 entries; anything beyond is cut from the end of
  // the list.
  if (list.size() > kPhaseListCapacity) list.resize(kPhaseListCapacity);
  return list;
}

PageFrame DrawMoonPhaseCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, MoonPhaseVariant variant,
                                const PrintInputs& inputs) {
  const bool shifted = variant == MoonPhaseVariant::WithDaylightSaving;
  const bool clock24 = inputs.Home.Clock24Hour;
  const int q = choice.printDpi == 300 ? 32 : 38;
  const std::vector<PhaseListEntry> list = YearPhaseList(inputs.Phases, inputs.ChosenYear, inputs.Home, inputs.Calendar);

  PageFrame frame = OpenPage(printer, choice.title, 30, choice.printDpi);
  PageCanvas& canvas = printer.Canvas();
  const int x0 = frame.x0;
  const int y0 = frame.y0;
  canvas.Font.Color = kBlack;
  PageFrame titleFrame = frame;
  // Only the copy loses its centring; the caller gets back the frame as the page opening made it.
  if (shifted) titleFrame.centred = false;
  PlaceTitle(canvas, titleFrame, QStringLiteral("Moon Phases ") + QString::number(inputs.ChosenYear), 2050, x0 - 65);
  StretchPicture(canvas, {x0, y0 - 200, x0 + 1900, y0 - 1545}, inputs.MoonPicture);

  canvas.Font.SetSize(10);
  const QString caption = shifted ? inputs.HomeDescription : inputs.HomeZoneDescription;
  // Centred on the page, the left margin not added.
  canvas.TextOut((2060 - canvas.TextWidth(caption)) / 2, y0 - 1585, caption);

  canvas.Font.SetSize(9);
  canvas.FitFontToPitch(q);  // 9 points are taller than the rows are apart
  canvas.Font.Color = kNavy;
  // The 12-hour time text is longer by its " pm", so the kind starts 75 units further right; the
  // second column starts 55 units further left in return.
  const int kindDx = clock24 ? 445 : 520;
  int x = x0;
  int y = y0 - 1675;
  for (const PhaseListEntry& entry : list) {
    switch (entry.Kind) {
      case PhaseEntryKind::Phase:
        canvas.TextOut(x, y, entry.Weekday);
        canvas.TextOut(x + 105, y, entry.Date);
        canvas.TextOut(x + 250, y, entry.Time);
        if (!entry.KindText.isEmpty()) canvas.TextOut(x + kindDx, y, entry.KindText);
        y -= q;
        break;
      case PhaseEntryKind::MonthBreak:
        y -= q;
        // The colour flips here but not at the column break. January is navy and June, after five
        // flips, black; July keeps June's black at the head of the new column.
        canvas.Font.Color = canvas.Font.Color == kNavy ? kBlack : kNavy;
        break;
      case PhaseEntryKind::ColumnBreak:
        x = x0 + (clock24 ? 1130 : 1075);
        y = y0 - 1675;
        break;
    }
  }
  return frame;
}

}  // namespace printing
