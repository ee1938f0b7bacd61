#pragma once
// The Sun and the Moon of the date the Calendar tab shows, at home: the sun line under the
// grid (a countdown when today is shown, else rise and set with the twilight or a variant
// chosen by the modifier keys held), the old-style view's Sun and Moon lines and the Moon line
// of the side panel. Three steps, because the date road refreshes the events between the
// first and the second: the first asks the library and writes the sun line, the second adds the
// Moon and the twilight, the third the key-chosen variant.
#include <QString>
#include <optional>

#include "skytexts/RiseSetTexts.h"

namespace skytexts {

// The modifier keys held at the moment the variant is chosen.
struct TModifierKeys {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

struct TShownDateSunInput {
  TSkyDate Date;           // the shown date
  TSkyDate Today;          // the home clock's date
  int NowHour = 0;         // and its time, to the minute
  int NowMinute = 0;
  int TodayWeekday = 0;    // 0 = Monday; passed through to the library
  bool SolarEvent = false;  // today's sun line counts down to the next sunrise, transit or sunset
  bool TodayShownByReset = false;  // today came back by a return to today (start-up, right click)
  bool JulianMode = false;  // the old-style view owns the Sun and Moon lines
};

// What the steps keep and write. An empty optional is a label the step leaves alone.
struct TShownDateSun {
  TRiseSet Sun;                 // the library's answer for the Sun
  bool SunCrosses = false;      // it rises and sets on the date (not up or down all day)
  QString Rise, Transit, Set;   // clock texts
  QString AzimuthLine;          // "Rise: 06:15 ( 95° E), Set: 18:30 (265° W)"
  QString TwilightLine;         // "Twilight: 05:40, 19:05"
  std::optional<QString> SunLine;   // Label487
  std::optional<QString> SunTimes;  // Label448: rise, transit and set
  std::optional<QString> MoonShort; // Label446
  std::optional<QString> MoonLine;  // Label3: "Rise: ..., Transit: ..., Set: ..."
};

// Step one: the date's daylight-saving state (recomputing homeDSTStartDayFlag), the Sun from
// the library, and the sun line when it is a countdown, an azimuth line or an all-day text.
TShownDateSun ShownDateSunLine(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag,
                               const TShownDateSunInput& in);

// Step two: the Moon's rise, transit and set, the Sun's times for the old-style view's line and
// the twilight of the date.
void ShownDateMoonAndTwilight(const SkyLibrary& library, const THomeSky& home, int& homeDSTStartDayFlag,
                              const TShownDateSunInput& in, TShownDateSun& shown);

// Step three: every date but today come back by a reset gets the sun line of the keys held:
// Shift rise, transit and set; Ctrl the azimuths; Alt the library's transit note; none rise,
// set and twilight. A Sun up or down all day keeps its text.
void ShownDateKeyVariant(const TShownDateSunInput& in, const TModifierKeys& keys, TShownDateSun& shown);

// The Sun's rise and set with their azimuths in whole degrees, three characters wide, and
// compass points.
QString SunAzimuthLine(const QString& rise, double riseAzimuth, const QString& set, double setAzimuth);

// "Twilight: " and the start and end of twilight around the given sunrise and sunset for a
// twilight `lengthHours` long; "Twilight: N/A" for no twilight (a length of 0).
QString ShownDateTwilightLine(const TClockEvent& rise, const TClockEvent& set, double lengthHours, bool clock24Hour);

}  // namespace skytexts
