#pragma once
// The plain rules of the tick: when it runs its once-a-minute blocks, when the
// clock jumped or the day changed, which moments fall into a tick, the tray's state and icon,
// the clock texts' patterns and the tools-menu items that follow the screen's height. None of
// them allocates, so the tick's steady state allocates nothing either.
#include <QStringView>
#include <array>
#include <optional>
#include <span>

#include "core/DateTimeBase.h"

namespace shell {

// A moment as the tick decodes it (date-time value and its parts).
struct TTickMoment {
  core::TDateTime Value = 0;
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0, Second = 0, Msec = 0;
  int DayOfWeek = 1;  // 1 = Sunday .. 7 = Saturday
};
TTickMoment DecodeTickMoment(core::TDateTime value);

// The clock jumped: the time of day without seconds moved by more than 0.0013 day (two
// minutes or more) since the previous tick. The turn of midnight counts as a jump too.
bool ClockJumped(core::TDateTime previousTick, core::TDateTime now);
// The date changed since the previous tick (either way).
bool DayChanged(core::TDateTime previousTick, core::TDateTime now);

// The moments a tick answers for: those in (From, To]. After a step of up to two minutes the
// window reaches back to the previous tick, so a skipped second loses nothing; after a longer
// step, or a step back, only the present second counts, so a clock set forward or a machine
// waking from sleep rings nothing it missed and runs nothing twice in a burst.
struct TTickWindow {
  core::TDateTime From = 0;
  core::TDateTime To = 0;
  bool Contains(core::TDateTime moment) const { return moment > From && moment <= To; }
};
inline constexpr double kSecond = 1.0 / 86400.0;
inline constexpr double kLongestCaughtUpStep = 120.0 * kSecond;
TTickWindow TickWindow(core::TDateTime previousTick, core::TDateTime now);

// The first moment in the window that lies `offsetSeconds` after the start of a minute (0 for
// the full minute, 45 for the internet check), if there is one.
std::optional<core::TDateTime> MinuteMarkIn(const TTickWindow& window, int offsetSeconds);
// The first full hour in the window (the hourly chime).
std::optional<core::TDateTime> FullHourIn(const TTickWindow& window);
// The first moment in the window at `secondOfDay` after a midnight (an alarm by time only).
std::optional<core::TDateTime> DailyMarkIn(const TTickWindow& window, int secondOfDay);
// The window holds `moment`, compared to the millisecond.
bool MomentIn(const TTickWindow& window, core::TDateTime moment);

// A minute tick runs the once-a-minute blocks: RefreshNeeded is set, or a new minute began
// within the tick's window.
bool IsMinuteTick(bool refreshNeeded, const TTickWindow& window);

// The milliseconds from `now` to the first moment after it that lies one of `secondsOfMinute`
// after the start of a minute (each 0 to 59): 1 to 60000.
qint64 MillisecondsToNextMark(core::TDateTime now, std::span<const int> secondsOfMinute);

// ---- The screen ----

// The task bar's edge (worldclock::TaskbarFromScreen): 0 bottom, 1 top, 2 left, 3 right.
inline constexpr int kTaskbarTop = 1;
// 56 with the task bar at the top of a screen at most 480 pixels high, else 0.
int SmallScreenOffsetOf(int taskbarEdge, int screenHeight);

// ---- The tools menu ----

// The items of the tools menu whose visibility the tick keeps by the screen's height.
enum class TickMenuItem {
  HibernateComputer1, SystemRestore1, Backup1, FreCell1, FreeCell1, PhoneDialer1, PhoneDialer2,
  Solitaire1, Solitaire2, Wordpad1, Wordpad2, RunProgram1, RunProgram2, InternetProperties1, Test1,
  DiskCleanup1, DiskCleanup2, Scandisk1, ScanDisk2, MSConfig321, MicrosoftConfig321,
  Count
};
inline constexpr int kTickMenuItemCount = static_cast<int>(TickMenuItem::Count);
extern const std::array<const char*, kTickMenuItemCount> kTickMenuItemNames;
// For each item: shown (true), hidden (false) or left alone.
using TickMenuVisibility = std::array<std::optional<bool>, kTickMenuItemCount>;
TickMenuVisibility TickMenuVisibilityFor(int screenHeight, int osVersionCode);

// ---- The clock texts ----

struct TClockPatterns {
  QStringView WithSeconds;     // A
  QStringView WithoutSeconds;  // B
  QStringView LongDate;        // Datetime77
  QStringView ShortDate;       // Label447
  QStringView PlanetsTime;     // Label12's time
};
TClockPatterns ClockPatterns(bool clock24Hour);
inline constexpr QStringView kTitleClockPattern = u"ddd, d mmm yyyy \"at\" h:mm:ss am/pm";

// ---- The tray ----

enum class TrayDayState { Night = 0, Day = 1, Twilight = 2 };
// Today's sun times at home as fractions of the day.
struct TTraySunTimes {
  double Sunrise = 0, Sunset = 0, TwilightStart = 0, TwilightEnd = 0;
};
// The state at the time of day `t` (a fraction of the day, seconds not counted).
TrayDayState TrayDayStateAt(double t, const TTraySunTimes& sun);
// The icon resource of a state: "NLXICON", "PLXDAY", "PLXTWI"; while the program keeps the
// screen saver off "ZNIGHT", "ZDAY", "ZTWI"; "NLXICON" whatever the sun does without the
// night-and-day icon.
QStringView TrayIconNameOf(TrayDayState state, bool screenSaverAllowed, bool nightDayIcon);
// The tray's tip: the window's caption cut to 63 characters.
inline constexpr int kTrayTipLength = 63;
QStringView TrayTipOf(QStringView caption);

}  // namespace shell
