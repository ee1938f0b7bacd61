#pragma once
// The favourites' panels as data: whether it is night, dawn, day or dusk at a slot, the
// colours that follow from it, and the distance and zone texts. Pure functions.
#include <QRgb>
#include <QString>
#include <array>

namespace worldclock {

// The day state of a place at its local time.
enum TDayState : int { kNight = 0, kDay = 1, kDawn = 2, kDusk = 3 };

// Today's Sun at a place, as the sun texts give it: the day fractions (0 = local midnight,
// 0.5 = local noon) of sunrise, sunset and the twilight's start and end. In polar day or
// night the Sun stays above or below the horizon; a twilight that does not start before
// midnight or end before the next one (as in a northern summer night) is missing, and with
// no twilight at all (a twilight length of 0) day and night meet at rise and set.
struct TSunDay {
  enum class TAllDay { None, Above, Below };
  TAllDay AllDay = TAllDay::None;
  double Sunrise = 0.25;
  double Sunset = 0.75;
  bool HasTwilight = true;
  bool HasTwilightStart = true;
  bool HasTwilightEnd = true;
  double TwilightStart = 0.2;
  double TwilightEnd = 0.8;
};

// Night before the twilight's start and after its end, dawn before sunrise, dusk after sunset,
// else day: the twilight's start is dawn, sunrise and sunset are day, the twilight's end is
// dusk. Polar day is day and polar night night.
TDayState DayStateAt(double dayFraction, const TSunDay& sun);
TDayState DayStateAt(int hour, int minute, const TSunDay& sun);

// The sun text and twilight text of the sun computation read back into a TSunDay with its
// four fractions: "Above" and "Below" for the polar cases; a twilight time of "N/A" is
// missing; an empty twilight text means no twilight.
TSunDay SunDayOf(const QString& sunText, const QString& twilightText, double sunrise, double sunset,
                 double twilightStart, double twilightEnd);

// Colours as 0xRRGGBB.
struct TPanelColours {
  QRgb Background = 0;
  QRgb Text = 0;
  bool operator==(const TPanelColours&) const = default;
};
// A slot's panels: night white on black, day black on white, dawn white on navy, dusk white on
// maroon; the selected slot grey with its text in the state's colour (black at night, white by
// day, navy at dawn, maroon at dusk).
TPanelColours PanelColours(int dayState, bool selected);

// The distance from home in the user's unit: whole miles and kilometres; Earth radii and
// astronomical units with the decimals that make them readable. "1 234 miles" is written
// "1234 miles".
QString DistanceText(double distance, int distanceUnit);
// "TZ: " + zone + ", " + distance with its unit.
QString ZoneAndDistanceText(const QString& zoneText, const QString& distanceText);

// ---- The comparison window's minute-independent half ----

inline constexpr int kGridColumns = 24;

// The hour grid marks the home side's hour: that column navy with white text, the others white with
// black text (the home and away cells and their hour and minute texts alike).
struct THourGridColours {
  std::array<QRgb, kGridColumns> Cell{};
  std::array<QRgb, kGridColumns> Text{};
};
THourGridColours HourGridColours(int hour);

struct TCompareLocationTexts {
  QString Label1, Label61;  // the home side's name (twice)
  QString Label7;           // its zone and distance
  QString Label8;           // its sun text
  QString Label63;          // its twilight text
  QString Label4, Label62;  // the away side's name
  QString Label10, Label11, Label64;
  QRgb ClockFace = 0;   // both clocks' background, face and outline
  QRgb ClockHands = 0;  // both clocks' hour and minute hands
};

}  // namespace worldclock
