/*
 * Answers the tick's questions of time and choice from the arguments alone: it reads no clock and
 * keeps no state between calls. The tick turns the last tick and the present into a window with
 * TickWindow, then asks whether a minute, hour or other mark fell inside it. A window leaves out
 * its start and takes in its end, so windows that follow one another meet without answering a mark
 * twice. MillisecondsToNextMark uses the same search to tell how long the timer may sleep. The
 * rest chooses menu items, clock patterns and the tray's icon and tip.
 */
#include "shell/TickRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace shell {

namespace {

// Moments in whole milliseconds, so that marks are compared exactly.
qint64 Millis(core::TDateTime value) { return std::llround(value * core::kMSecsPerDay); }
core::TDateTime FromMillis(qint64 ms) { return static_cast<double>(ms) / core::kMSecsPerDay; }

// The first moment in (from, to] at `offset` after a multiple of `period` (milliseconds).
std::optional<core::TDateTime> FirstMarkIn(const TTickWindow& window, qint64 period, qint64 offset) {
  const qint64 from = Millis(window.From);
  const qint64 to = Millis(window.To);
  if (to <= from) return std::nullopt;
  // floor((from - offset) / period) + 1, for either sign.
  qint64 k = (from - offset) / period;
  // Division rounds toward zero, so a negative remainder needs one step down. For second 45 and a
  // window from 44200 to 45200 ms, -800 / 60000 gives 0, k becomes -1 and the mark is 45000.
  if ((from - offset) % period < 0) --k;
  // The mark is always later than the window's start: from exactly 45000 the next one is 105000.
  const qint64 mark = (k + 1) * period + offset;
  if (mark > to) return std::nullopt;
  return FromMillis(mark);
}

// The time of day in hours and minutes, seconds not counted, as a fraction of the day.
double HourMinuteFraction(core::TDateTime value) {
  int hour = 0, minute = 0, second = 0, msec = 0;
  core::DecodeTime(value, hour, minute, second, msec);
  return (hour + minute / 60.0) / 24.0;
}

}  // namespace

TTickMoment DecodeTickMoment(core::TDateTime value) {
  TTickMoment t;
  t.Value = value;
  core::DecodeDate(value, t.Year, t.Month, t.Day);
  core::DecodeTime(value, t.Hour, t.Minute, t.Second, t.Msec);
  t.DayOfWeek = core::DayOfWeek(value);
  return t;
}

bool ClockJumped(core::TDateTime previousTick, core::TDateTime now) {
  // Whole minutes are compared: one minute is about 0.00069 of a day and passes, two are about
  // 0.00139 and count as a jump. The turn of midnight, 23:59 to 00:00, differs by nearly 1 and
  // counts too. The date plays no part here.
  return std::fabs(HourMinuteFraction(now) - HourMinuteFraction(previousTick)) > 0.0013;
}

bool DayChanged(core::TDateTime previousTick, core::TDateTime now) {
  return std::floor(previousTick) != std::floor(now);
}

TTickWindow TickWindow(core::TDateTime previousTick, core::TDateTime now) {
  const double step = now - previousTick;
  // The half millisecond allows for rounding in the subtraction. A step of zero, a step backwards
  // or one too long gets only the last second, so marks further back are not caught up.
  if (step > 0 && step <= kLongestCaughtUpStep + 0.5 / core::kMSecsPerDay) return {previousTick, now};
  return {now - kSecond, now};
}

std::optional<core::TDateTime> MinuteMarkIn(const TTickWindow& window, int offsetSeconds) {
  return FirstMarkIn(window, 60000, qint64(offsetSeconds) * 1000);
}

std::optional<core::TDateTime> FullHourIn(const TTickWindow& window) { return FirstMarkIn(window, 3600000, 0); }

std::optional<core::TDateTime> DailyMarkIn(const TTickWindow& window, int secondOfDay) {
  return FirstMarkIn(window, 86400000, qint64(secondOfDay) * 1000);
}

bool MomentIn(const TTickWindow& window, core::TDateTime moment) {
  const qint64 at = Millis(moment);
  return at > Millis(window.From) && at <= Millis(window.To);
}

bool IsMinuteTick(bool refreshNeeded, const TTickWindow& window) {
  return refreshNeeded || MinuteMarkIn(window, 0).has_value();
}

qint64 MillisecondsToNextMark(core::TDateTime now, std::span<const int> secondsOfMinute) {
  constexpr qint64 kMinute = 60000;
  const qint64 at = Millis(now);
  // With no marks the wait is a full minute. A mark at this very moment also gives 60000, never 0.
  // At second 50, marks 0 and 45 lie 10000 and 55000 ms ahead, and 10000 wins.
  qint64 next = kMinute;
  // Each second of the minute comes once in the minute after now.
  for (const int second : secondsOfMinute)
    if (const std::optional<core::TDateTime> mark = FirstMarkIn({now, FromMillis(at + kMinute)}, kMinute, second * 1000LL))
      next = std::min(next, Millis(*mark) - at);
  return next;
}

int SmallScreenOffsetOf(int taskbarEdge, int screenHeight) {
  return taskbarEdge == kTaskbarTop && screenHeight <= 480 ? 56 : 0;
}

// TickToolsMenu pairs these names with the visibilities by index, so their order must match
// TickMenuItem.
const std::array<const char*, kTickMenuItemCount> kTickMenuItemNames = {
    "HibernateComputer1", "SystemRestore1", "Backup1",     "FreCell1",    "FreeCell1",           "PhoneDialer1",
    "PhoneDialer2",       "Solitaire1",     "Solitaire2",  "Wordpad1",    "Wordpad2",            "RunProgram1",
    "RunProgram2",        "InternetProperties1", "Test1",  "DiskCleanup1", "DiskCleanup2",       "Scandisk1",
    "ScanDisk2",          "MSConfig321",    "MicrosoftConfig321"};

TickMenuVisibility TickMenuVisibilityFor(int screenHeight, int osVersionCode) {
  using I = TickMenuItem;
  // An item no rule below sets keeps no value, and TickToolsMenu then leaves its visibility alone.
  TickMenuVisibility v{};
  auto set = [&v](std::initializer_list<I> items, bool shown) {
    for (I item : items) v[static_cast<int>(item)] = shown;
  };
  const bool restoreFamily = osVersionCode >= 3 && osVersionCode <= 6;
  if (screenHeight <= 600) {
    set({I::HibernateComputer1}, false);
    if (restoreFamily) set({I::SystemRestore1, I::Backup1}, false);
    set({I::FreCell1, I::FreeCell1, I::PhoneDialer1, I::PhoneDialer2, I::Solitaire1, I::Solitaire2, I::Wordpad1,
         I::Wordpad2, I::RunProgram1, I::RunProgram2, I::InternetProperties1, I::Test1},
        false);
    return v;
  }
  set({I::HibernateComputer1}, true);
  if (restoreFamily) set({I::SystemRestore1, I::Backup1}, true);
  set({I::Wordpad1, I::Wordpad2, I::Solitaire1, I::Solitaire2, I::DiskCleanup1, I::DiskCleanup2,
       I::InternetProperties1, I::Test1},
      true);
  set({I::PhoneDialer1, I::PhoneDialer2}, false);
  if (osVersionCode < 5) set({I::Scandisk1, I::ScanDisk2, I::MSConfig321, I::MicrosoftConfig321}, true);
  if (osVersionCode <= 3) {
    set({I::DiskCleanup1, I::DiskCleanup2}, true);
    set({I::FreCell1, I::FreeCell1}, false);
  }
  return v;
}

TClockPatterns ClockPatterns(bool clock24Hour) {
  if (clock24Hour)
    return {u"dddd, d mmmm yyyy \"at\" hh:mm:ss", u"dddd, d mmmm yyyy \"at\" hh:mm", u"dddd d mmmm yyyy \"at\" hh:mm:ss",
            u"ddd, d mmm, yyyy \"at\" hh:mm:ss", u"hh:nn"};
  return {u"dddd, d mmmm yyyy \"at\" h:mm:ss am/pm", u"dddd, d mmmm yyyy \"at\" h:mm am/pm",
          u"dddd d mmmm yyyy \"at\" h:mm:ss am/pm", u"ddd, d mmm, yyyy \"at\" h:mm:ss am/pm", u"h:nn am/pm"};
}

// Expects the four times in order within one day. The limits belong to the lighter state: exactly
// at sunrise or sunset it is day.
TrayDayState TrayDayStateAt(double t, const TTraySunTimes& sun) {
  if (t < sun.TwilightStart || t > sun.TwilightEnd) return TrayDayState::Night;
  if (t < sun.Sunrise || t > sun.Sunset) return TrayDayState::Twilight;
  return TrayDayState::Day;
}

QStringView TrayIconNameOf(TrayDayState state, bool screenSaverAllowed, bool nightDayIcon) {
  if (!nightDayIcon) return u"NLXICON";
  switch (state) {
    case TrayDayState::Day: return screenSaverAllowed ? QStringView(u"PLXDAY") : QStringView(u"ZDAY");
    case TrayDayState::Twilight: return screenSaverAllowed ? QStringView(u"PLXTWI") : QStringView(u"ZTWI");
    case TrayDayState::Night: break;
  }
  // Night leaves the switch to end here.
  return screenSaverAllowed ? QStringView(u"NLXICON") : QStringView(u"ZNIGHT");
}

// The result is a view into the caption, which must outlive it.
QStringView TrayTipOf(QStringView caption) {
  if (caption.size() <= kTrayTipLength) return caption;
  // Never half a character: a pair of surrogates stays whole or goes.
  const qsizetype cut = caption[kTrayTipLength - 1].isHighSurrogate() ? kTrayTipLength - 1 : kTrayTipLength;
  return caption.first(cut);
}

}  // namespace shell
