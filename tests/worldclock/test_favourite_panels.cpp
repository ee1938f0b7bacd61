// The favourites' panels as data: day states at the sun's times, polar days and nights and
// missing twilights, the panel colours, distance and zone texts, the hour grid.
#include <gtest/gtest.h>

#include "worldclock/FavouritePanels.h"

using namespace worldclock;

namespace {

TSunDay Sun(double ts, double sr, double ss, double te) {
  TSunDay sun;
  sun.TwilightStart = ts, sun.Sunrise = sr, sun.Sunset = ss, sun.TwilightEnd = te;
  return sun;
}

TEST(DayState, AtTheSunsFourTimes) {
  const TSunDay sun = Sun(0.2, 0.25, 0.75, 0.8);
  struct Case {
    double t;
    TDayState expected;
  } cases[] = {
      {0.0, kNight}, {0.19, kNight}, {0.2, kDawn},  {0.24, kDawn},  {0.25, kDay},    {0.5, kDay},
      {0.75, kDay},  {0.76, kDusk},  {0.8, kDusk},  {0.81, kNight}, {0.9999, kNight},
  };
  for (const Case& c : cases) EXPECT_EQ(DayStateAt(c.t, sun), c.expected) << c.t;
  EXPECT_EQ(DayStateAt(6, 0, sun), kDay);  // 06:00 is sunrise
  EXPECT_EQ(DayStateAt(4, 48, sun), kDawn);
}

TEST(DayState, PolarDaysNightsAndMissingTwilights) {
  // The stored fractions are those of another day: the texts decide.
  EXPECT_EQ(DayStateAt(0.01, SunDayOf(QStringLiteral("Above"), QStringLiteral("Twilight: N/A, N/A"), 0, 0, 0.3, 0.4)),
            kDay);
  EXPECT_EQ(DayStateAt(0.5, SunDayOf(QStringLiteral("Below"), QStringLiteral("Twilight: 10:12, 13:40"), 0, 0, 0.3, 0.4)),
            kNight);
  // A northern summer night: the twilight never ends, so it is dusk until midnight and dawn
  // from midnight on.
  const TSunDay white = SunDayOf(QStringLiteral("03:50  13:00  22:10"), QStringLiteral("Twilight: N/A, N/A"), 0.16,
                                 0.92, 0.9, 0.1);
  EXPECT_EQ(DayStateAt(0.01, white), kDawn);
  EXPECT_EQ(DayStateAt(0.95, white), kDusk);
  EXPECT_EQ(DayStateAt(0.5, white), kDay);
  // Without a twilight night meets day at rise and set.
  const TSunDay none = SunDayOf(QStringLiteral("06:00  12:00  18:00"), QString(), 0.25, 0.75, 0.9, 0.1);
  EXPECT_EQ(DayStateAt(0.24, none), kNight);
  EXPECT_EQ(DayStateAt(0.25, none), kDay);
  EXPECT_EQ(DayStateAt(0.76, none), kNight);
  // A twilight with both ends keeps its fractions.
  const TSunDay both = SunDayOf(QStringLiteral("06:00  12:00  18:00"), QStringLiteral("Twilight: 05:30, 18:30"), 0.25,
                                0.75, 5.5 / 24, 18.5 / 24);
  EXPECT_EQ(DayStateAt(5, 0, both), kNight);
  EXPECT_EQ(DayStateAt(5, 40, both), kDawn);
}

TEST(PanelColours, ByStateAndSelection) {
  struct Case {
    int state;
    bool selected;
    TPanelColours expected;
  } cases[] = {
      {kNight, false, {0x000000, 0xFFFFFF}}, {kDay, false, {0xFFFFFF, 0x000000}}, {kDawn, false, {0x000080, 0xFFFFFF}},
      {kDusk, false, {0x800000, 0xFFFFFF}},  {kNight, true, {0x808080, 0x000000}}, {kDay, true, {0x808080, 0xFFFFFF}},
      {kDawn, true, {0x808080, 0x000080}},   {kDusk, true, {0x808080, 0x800000}},
  };
  for (const Case& c : cases) EXPECT_EQ(PanelColours(c.state, c.selected), c.expected) << c.state << c.selected;
}

TEST(PanelTexts, DistancesInEveryUnit) {
  struct Case {
    double distance;
    int unit;
    const char* expected;
  } cases[] = {
      {3461.5, 0, "3462 miles"},       {3462.5, 0, "3462 miles"},  // halves to even
      {5570.2, 1, "5570 km"},          {0.8739, 2, "0.87 Earth radii"},
      {0.0000372, 3, "0.0000372 AU"},  {42.4, 7, "42"},
  };
  for (const Case& c : cases) EXPECT_EQ(DistanceText(c.distance, c.unit), QLatin1String(c.expected));
  EXPECT_EQ(ZoneAndDistanceText(QStringLiteral("-05.00"), QStringLiteral("5570 km")),
            QStringLiteral("TZ: -05.00, 5570 km"));
}

TEST(PanelTexts, TheHourGridMarksThePcsHour) {
  const THourGridColours grid = HourGridColours(13);
  for (int k = 0; k < kGridColumns; ++k) {
    EXPECT_EQ(grid.Cell[k], k == 13 ? 0x000080u : 0xFFFFFFu) << k;
    EXPECT_EQ(grid.Text[k], k == 13 ? 0xFFFFFFu : 0x000000u) << k;
  }
}

}  // namespace
