/*
 * Arranges the principal moon phases into three slot layouts, returned as plain values. Each
 * layout calls MonthPhases for the months it needs; that asks the library, drops entries out of
 * range, applies daylight saving and formats the parts of date and time. The layouts then only
 * join these parts, choose pictures and set jump dates. A slot or text without a value means that
 * the page keeps what it has, while a cleared slot overwrites it with empty texts, so the two must
 * not be swapped.
 */
#include "skytexts/MoonPhaseDisplays.h"

#include <algorithm>

#include "calendar/CalendarRules.h"
#include "calendar/ClockTexts.h"
#include "calendar/DaylightSaving.h"
#include "calendartexts/LocaleTexts.h"

namespace skytexts {
namespace {

// Kinds run 0 new moon, 1 first quarter, 2 full moon, 3 last quarter, and the name and picture
// tables below are indexed in that order.
constexpr int kFullMoon = 2;

// One principal phase of a month as the slots show it: at its clock time with daylight saving
// and on the date that time falls on.
struct TShownPhase {
  int Kind = 0;
  TSkyDate Date;
  QString Weekday;  // "Mon"
  QString Day;      // "09"
  QString Month;    // "Feb"
  QString Year;     // "2009"
  QString Time;     // "14:49", "02:49 pm"
};

struct TMonthShown {
  int Count = 0;  // the library's count of the month's phases, 0 to 5
  std::array<std::optional<TShownPhase>, kMoonSlotsPerBlock> Phases;  // none for an entry the library got wrong
};

QString PhaseTime(bool clock24Hour, int hour, int minute) {
  const std::string suffix = calendar::AmPmSuffix(clock24Hour, hour);
  return QString::fromStdString(calendar::TwoDigitText(hour) + ":" + calendar::TwoDigitText(minute) + suffix);
}

// Each entry keeps the library's position, so a dropped one leaves a gap in its slot and later
// phases do not move up.
TMonthShown MonthPhases(const TMoonDisplayInputs& in, int month, int year) {
  const int weekdayOfJan1 = calendar::WeekdayOfJan1(kClockCalendar, year);
  const TMonthPhases phases = in.Library.CalcNextMoonPhases(in.HomeDSTStartDayFlag, month, year, weekdayOfJan1,
                                                            in.Home.TimeZone, in.Home.DaylightType,
                                                            in.Home.Clock24Hour);
  TMonthShown shown;
  // The count bounds the index into five-element arrays, so a count of 7 is read as 5 and a
  // negative one as 0.
  shown.Count = std::clamp(phases.Count, 0, kMoonSlotsPerBlock);
  for (int i = 0; i < shown.Count; ++i) {
    const auto s = static_cast<std::size_t>(i);
    int day = phases.Days[s], hour = phases.Hours[s];
    const int kind = phases.Kinds[s], minute = phases.Minutes[s];
    // The check comes before daylight saving because it tests the library's own day against the
    // month asked for. The kind must be tested here too, as the tables it indexes later have no
    // check of their own.
    if (kind < 0 || kind > 3 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || day < 1 ||
        day > calendar::DaysInMonthWithReform(kClockCalendar, month, year))
      continue;
    // A phase that daylight saving moves past midnight shows the date it moved to.
    int m = month, y = year;
    (void)calendar::ApplyDaylightSaving(kClockCalendar, in.Home.DSTStartDay, in.Home.DSTEndDay, in.Home.DaylightType,
                                        hour, day, m, y);
    // From here on m and y count, not month and year: a phase at 23:30 on 31 December moved on by
    // an hour belongs to 1 January of the next year, and its weekday must come from that year.
    const int firstWeekday =
        calendar::WeekdayOfFirstOfMonth(kClockCalendar, m, y, calendar::WeekdayOfJan1(kClockCalendar, y));
    TShownPhase p;
    p.Kind = kind;
    p.Date = {day, m, y};
    // The remainder keeps the index within 0 to 6: with firstWeekday 3, day 9 gives 12 % 7 = 5,
    // the same as day 2.
    p.Weekday = calendar::ShortDayNameSunFirst((firstWeekday + day) % 7);
    p.Day = QString::fromStdString(calendar::TwoDigitText(day));
    p.Month = calendar::ShortMonthName(m);
    p.Year = QString::number(y);
    p.Time = PhaseTime(in.Home.Clock24Hour, hour, minute);
    shown.Phases[s] = p;
  }
  return shown;
}

// The kind must be 0 to 3, which MonthPhases ensures for the phases it returns.
QString PhaseName(int kind) {
  static constexpr std::array<const char*, 4> kNames = {"New Moon: ", "First Quarter: ", "Full Moon: ",
                                                        "Last Quarter: "};
  return QString::fromLatin1(kNames[static_cast<std::size_t>(kind)]);
}

// The pictures of the Moon page (dark) and of the calendar page's panel (light), by kind.
TMoonSlotPicture DarkPicture(int kind) {
  static constexpr std::array<TMoonSlotPicture, 4> kPictures = {
      TMoonSlotPicture::NewMoon, TMoonSlotPicture::FirstQuarter, TMoonSlotPicture::FullMoon,
      TMoonSlotPicture::LastQuarter};
  return kPictures[static_cast<std::size_t>(kind)];
}
TMoonSlotPicture LightPicture(int kind) {
  // The enum has a single full moon picture, so this table shares it with the dark one.
  static constexpr std::array<TMoonSlotPicture, 4> kPictures = {
      TMoonSlotPicture::NewMoonOnLight, TMoonSlotPicture::FirstQuarterOnLight, TMoonSlotPicture::FullMoon,
      TMoonSlotPicture::LastQuarterOnLight};
  return kPictures[static_cast<std::size_t>(kind)];
}

// Every label empty and the empty picture; `jump` says what becomes of the jump date.
TMoonSlot ClearedSlot(std::optional<TSkyDate> jump) {
  TMoonSlot slot;
  // Assigning empty strings gives the optionals a value, which is what clears the labels; left
  // unset, they would keep the texts of an earlier display.
  slot.Phase = slot.Weekday = slot.Date = slot.YearAndTime = QString();
  slot.Picture = TMoonSlotPicture::Empty;
  slot.JumpDate = jump;
  return slot;
}

TMoonPanelSlot ClearedPanelSlot(std::optional<TMoonSlotPicture> picture) { return {QString(), QString(), picture}; }

}  // namespace

TMoonPhaseDisplay MoonPhaseDisplayA(const TMoonDisplayInputs& in, int month, int year) {
  TMoonPhaseDisplay display;
  const TMonthShown shown = MonthPhases(in, month, year);
  for (std::size_t i = 0; i < kMoonSlotsPerBlock; ++i) {
    const std::optional<TShownPhase>& p = shown.Phases[i];
    if (!p) {
      // An empty slot loses its year-and-time text too, but no jump date is passed, so the page's
      // own stays.
      display.Slots[i] = ClearedSlot(std::nullopt);
      display.Panel[i] = ClearedPanelSlot(TMoonSlotPicture::Empty);
      continue;
    }
    const QString date = p->Day + QStringLiteral("  ") + p->Month + QStringLiteral(" at  ") + p->Time;
    // YearAndTime stays unset here, since the date text already carries the time.
    TMoonSlot slot;
    slot.Phase = PhaseName(p->Kind);
    slot.Weekday = p->Weekday;
    slot.Date = date;
    slot.Picture = LightPicture(p->Kind);
    display.Slots[i] = slot;
    display.Panel[i] = TMoonPanelSlot{p->Weekday, date, LightPicture(p->Kind)};
  }
  return display;
}

TMoonPhaseDisplay MoonPhaseDisplayB(const TMoonDisplayInputs& in, int month, int year) {
  TMoonPhaseDisplay display;
  for (int block = 0; block < 3; ++block) {
    // One step back by 12 is enough, as a month of 1 to 12 plus at most 2 reaches 14. From
    // November the blocks are 11, 12 and then 13, which becomes January of the next year.
    int m = month + block, y = year;
    if (m > 12) {
      m -= 12;
      ++y;
    }
    const TMonthShown shown = MonthPhases(in, m, y);
    for (std::size_t i = 0; i < kMoonSlotsPerBlock; ++i) {
      // Block 2 with i = 3 gives index 13, which is slot 14.
      const std::size_t slot = static_cast<std::size_t>(block * kMoonSlotsPerBlock) + i;
      const std::optional<TShownPhase>& p = shown.Phases[i];
      if (!p) {
        // An empty date replaces the old jump target here, where display A would leave it in
        // place.
        display.Slots[slot] = ClearedSlot(TSkyDate{});
        if (block == 0) display.Panel[i] = ClearedPanelSlot(std::nullopt);
        continue;
      }
      const QString at = QStringLiteral("  at  ") + p->Time;
      TMoonSlot s;
      s.Phase = PhaseName(p->Kind);
      s.Weekday = p->Weekday;
      s.Date = p->Day + QStringLiteral("  ") + p->Month;
      s.YearAndTime = p->Year + at;
      s.Picture = DarkPicture(p->Kind);
      s.JumpDate = p->Date;
      display.Slots[slot] = s;
      // Only the first month goes to the panel, which has five rows. Reading s.Date is valid
      // because it was set just above.
      if (block == 0) display.Panel[i] = TMoonPanelSlot{p->Weekday, *s.Date + at, std::nullopt};
    }
  }
  return display;
}

TMoonPhaseDisplay MoonPhaseDisplayC(const TMoonDisplayInputs& in, int year) {
  TMoonPhaseDisplay display;
  display.DateLabelsFromLeft = true;
  // These are slots 5, 10 and 15, which FullMoonSlotOfMonth skips, so the loop over the months
  // never fills them.
  for (int slot = kMoonSlotsPerBlock; slot <= kMoonSlotCount; slot += kMoonSlotsPerBlock)
    display.Slots[static_cast<std::size_t>(slot - 1)] = ClearedSlot(TSkyDate{});
  for (int month = 1; month <= 12; ++month) {
    const TMonthShown shown = MonthPhases(in, month, year);
    // The month's last full moon: a month with two shows the later one.
    const TShownPhase* full = nullptr;
    // There is no break, so a later entry replaces an earlier one. The pointer leads into shown
    // and is good only within this pass of the month loop.
    for (const std::optional<TShownPhase>& p : shown.Phases)
      if (p && p->Kind == kFullMoon) full = &*p;
    // Month 5 takes slot 5 + 1 = 6 and month 12 takes slot 12 + 2 = 14; the array index is one
    // less.
    std::optional<TMoonSlot>& slot = display.Slots[static_cast<std::size_t>(FullMoonSlotOfMonth(month) - 1)];
    if (!full) {
      // A month without a full moon shows nothing rather than a date of an earlier display.
      slot = ClearedSlot(TSkyDate{});
      continue;
    }
    TMoonSlot s;
    s.Phase = PhaseName(kFullMoon);
    s.Weekday = full->Weekday;
    s.Date = full->Day + QStringLiteral(" ") + full->Month;
    s.YearAndTime = full->Year + QStringLiteral("  at  ") + full->Time;
    s.Picture = TMoonSlotPicture::FullMoon;
    // The slot follows the month asked for, but the date may lie in the next one when daylight
    // saving moved the phase past the month's last midnight.
    s.JumpDate = full->Date;
    slot = s;
  }
  return display;
}

}  // namespace skytexts
