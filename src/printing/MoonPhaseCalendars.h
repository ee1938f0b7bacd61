#pragma once
// The moon-phase calendar: the principal phases of a year on one page, under the moon picture
// and a line describing the home location; January to June in the left column, July to
// December in the right one, the months told apart by alternating navy and black.
#include <QString>
#include <vector>

#include "printing/PageModel.h"
#include "printing/PrintInputs.h"

namespace printing {

// An entry of the page's list: a phase with its four texts, a blank line between two months
// (the colour changes), or the move to the right-hand column after June.
enum class PhaseEntryKind { Phase, MonthBreak, ColumnBreak };
struct PhaseListEntry {
  PhaseEntryKind Kind = PhaseEntryKind::Phase;
  QString Weekday;   // "Mon"
  QString Date;      // "05 Jan"
  QString Time;      // " at 07:05 pm", or " at 19:05" on the 24-hour clock
  QString KindText;  // "- New Moon"; empty for a kind the source does not name
  bool operator==(const PhaseListEntry&) const = default;
};
inline constexpr int kPhaseListCapacity = 64;

// "- New Moon", "- First Quarter", "- Full Moon", "- Last Quarter" for kinds 0 to 3; else empty.
QString PhaseKindText(int kind);

// The year's phases on the home clock, month by month in time order, with the breaks between
// the months; at most kPhaseListCapacity entries. A phase that daylight saving moves past
// midnight is listed on the day it moves to, in that day's month (a December phase of the year
// before can so open January; one moved into the next year is not listed).
std::vector<PhaseListEntry> YearPhaseList(const MoonPhaseProvider* phases, int year, const HomeClock& home,
                                          calendar::CalendarMode mode);

// With Shift held at Generate the title always starts at the left margin and the caption
// tells the daylight-saving state.
enum class MoonPhaseVariant { Plain, WithDaylightSaving };

// Draws the page from the page opening on (the caller closes it).
PageFrame DrawMoonPhaseCalendar(TPreviewPrinter& printer, const CatalogPageChoice& choice, MoonPhaseVariant variant,
                                const PrintInputs& inputs);

}  // namespace printing
