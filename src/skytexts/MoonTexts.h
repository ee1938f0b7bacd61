#pragma once
// The Moon's age since the last new moon, the text of the coming principal phase and the
// picture of the Moon as it is lit now.
#include <QImage>
#include <QString>

#include "skytexts/RiseSetTexts.h"
#include "skytexts/SkyLibrary.h"

namespace skytexts {

// A moment of the home's clock: a date and the time of day.
struct TClockMoment {
  TSkyDate Date;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

struct TMoonAge {
  bool Found = false;  // false when the library gave no new moon before the moment
  int Days = 0;
  int Hours = 0;
  int Minutes = 0;
};

// The time since the latest new moon among those of the moment's month and the two months
// before it. The library's phases are in standard time, so a moment in daylight saving
// (home.DSTActive) is taken back by the hour before it is compared with them.
TMoonAge MoonAge(const SkyLibrary& library, const THomeSky& home, int homeDSTStartDayFlag, const TClockMoment& now);

// "Age of Moon: 3 days 1 hour 12 mins " ("Age of Moon: N/A" without an age).
QString MoonAgeText(const TMoonAge& age);

struct TNextPhase {
  bool Found = false;
  // "Next Phase - Full Moon:  Sat,  14  Mar  at  10:48" (spaced) or
  // "Next Phase - Full Moon: Sat, 14 Mar at 10:48" (compact); "Next Phase - N/A" without one.
  QString Text;
  // The phase the Moon is in now, named by the phase it is heading for: "New Moon",
  // "First Quarter", "Full Moon" or "Last Quarter"; "N/A" without one.
  QString CurrentPhaseName;
};

// The first principal phase after the moment (a phase at this very minute counts as passed),
// shown at its clock time with daylight saving and on the date that time falls on.
TNextPhase NextMoonPhasesText(const SkyLibrary& library, const THomeSky& home, int homeDSTStartDayFlag, bool compact,
                              const TClockMoment& now);

// ---- The moon picture ----

inline constexpr int kMoonImageSize = 103;
// What the picture shows outside the Moon's disc after the turn.
inline constexpr QRgb kMoonSkyColour = 0xFF252563;  // red 37, green 37, blue 99

// The four pictures the Moon is composed of: the lit Moon, the same Moon unlit, and the black
// and white masks of a waxing (dark left) and a waning (dark right) half Moon; 103 x 103.
struct TMoonSprites {
  QImage Lit;
  QImage Unlit;
  QImage WaxingMask;
  QImage WaningMask;
};

// The Moon as seen now: the mask of its lit part (an ellipse from x = p to 103 - p, p the
// rounded lit percent, darkens the half Moon up to 50 % and lightens it beyond), the unlit
// picture where the mask is black, then the whole turned by the tilt about (51, 51).
// A 103 x 103 24-bit picture; a percent or tilt that is not a number counts as 0.
QImage UpdateMoonImage(const TMoonSprites& sprites, bool waxing, double percent, double tilt);

}  // namespace skytexts
