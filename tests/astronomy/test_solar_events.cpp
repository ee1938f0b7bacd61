/*
 * Checks the search for the instant at which the Sun reaches a multiple of 15 degrees, the sign
 * entries built on it and the eclipse search. Instants are compared with stored reference rows,
 * with a slow independent search, and by putting a found instant back into the Sun's apparent
 * longitude. Searches take and return universal time while the Sun's position needs dynamical
 * time, so the helpers convert between the two. Eclipses are listed by restarting the search a day
 * after each syzygy found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "AstroTestSupport.h"
#include "astronomy/DeltaT.h"
#include "astronomy/MoonPhases.h"
#include "astronomy/SkyPosition.h"
#include "astronomy/SolarEvents.h"

using namespace astronomy;
using namespace astrotest;

namespace {

// The change to dynamical time matters here: a Delta T of about 70 seconds moves the Sun by some
// 0.0008 degree, far more than the 1e-8 degree the callers allow.
long double SunLongitudeAt(UniversalTime universal) {
  TSkyPositionRec sun;
  ApparentSun(sun, UniversalToDynamical(universal));
  return sun.LongitudeDegrees;
}

}  // namespace

// The result is the first angle minus the second, folded into the range above -180 up to and
// including 180. Exactly half a turn therefore comes out as +180 in either order, and -725 loses
// two full turns to become -5.
TEST(SignedAngleDiff, FoldsIntoHalfTurns) {
  EXPECT_NEAR(static_cast<double>(SignedAngleDiff(10, 350)), 20, 1e-12);
  EXPECT_NEAR(static_cast<double>(SignedAngleDiff(350, 10)), -20, 1e-12);
  EXPECT_NEAR(static_cast<double>(SignedAngleDiff(180, 0)), 180, 1e-12);
  EXPECT_NEAR(static_cast<double>(SignedAngleDiff(0, 180)), 180, 1e-12);
  EXPECT_NEAR(static_cast<double>(SignedAngleDiff(-725, 0)), -5, 1e-12);
}

TEST(SolarLongitudeTime, EquinoxesAndSolstices2000To2030AgreeWithEphemWithinTwoMinutes) {
  const auto lines = FixtureLines("ephem_seasons.txt");
  // Four seasons in each of 31 years.
  ASSERT_EQ(lines.size(), 124u);
  for (const std::string& line : lines) {
    std::istringstream in(line);
    int year, n;
    std::string text;
    double reference;
    in >> year >> n >> text >> reference;
    const UniversalTime ours = Found(SolarLongitudeTime(year, static_cast<std::uint8_t>(n)));
    EXPECT_NEAR(ours.Days(), reference, 2 * kMinute) << line << " ours " << DateTimeText(ours);
  }
}

TEST(SolarLongitudeTime, EveryPointFallsInItsYearAtItsLongitude) {
  for (int year : {1990, 2008, 2024, 2100}) {
    UniversalTime previous;
    for (int n = 0; n < 24; ++n) {
      const UniversalTime t = Found(SolarLongitudeTime(year, static_cast<std::uint8_t>(n)));
      int y, m, d;
      core::DecodeDate(t.Days(), y, m, d);
      EXPECT_EQ(y, year) << n;
      // Index 0 is the March equinox, so indices 19 to 23 (285 to 345 degrees) fall at the start
      // of the same calendar year, before index 0. They are checked by month and kept out of the
      // rising-order check.
      if (n >= 19) {  // from about 5 January to 5 March
        EXPECT_LE(m, 3) << n;
      } else {
        EXPECT_GT(t, previous) << n;
        previous = t;
      }
      // The Sun moves about one degree a day, so 1e-8 degree is roughly a millisecond.
      EXPECT_NEAR(static_cast<double>(SignedAngleDiff(SunLongitudeAt(t), 15.0L * n)), 0.0, 1e-8) << year << " " << n;
    }
  }
  // The March equinox and June solstice of 2008 (UT).
  EXPECT_NEAR(Found(SolarLongitudeTime(2008, 0)).Days(), DaysAt(2008, 3, 20, 5, 48), 2 * kMinute);
  EXPECT_NEAR(Found(SolarLongitudeTime(2008, 6)).Days(), DaysAt(2008, 6, 20, 23, 59), 2 * kMinute);
}

namespace {

// The plain search: from a first guess some days off, steps of 58 sin(difference) days until
// the apparent longitude is within 3e-10 degree. Slow, but it has nothing to go wrong.
double SolarLongitudeTimeBySmallSteps(int year, int n) {
  const long double target = 15.0L * n;
  // Day 80 is about the March equinox, and 24 steps of 15.2184 days make one year. Index 18 gives
  // 353.9 and stays in the given year; index 19 gives 369.2, so counting starts from the previous
  // 1 January and lands in early January of the given year.
  const double guess = 80.0 + 15.218424583333333 * n;
  double t = core::EncodeDate(guess > 365.0 ? year - 1 : year, 1, 1) + guess;
  for (int i = 0; i < 200; ++i) {
    TSkyPositionRec sun;
    ApparentSun(sun, DynamicalTime(t));
    const long double d = SignedAngleDiff(target, sun.LongitudeDegrees);
    if (std::fabs(d) <= 3e-10L) break;
    // Near the target this is about 1.012 days per degree, close to the Sun's mean pace, so the
    // steps converge quickly. The sine keeps the sign of the difference and limits a step to 58
    // days.
    t = static_cast<double>(t + 58.0L * std::sin(static_cast<double>(d) * M_PI / 180));
  }
  // The loop runs in dynamical time throughout; only the result is converted, to match what
  // SolarLongitudeTime returns.
  return DynamicalToUniversal(DynamicalTime(t)).Days();
}

}  // namespace

TEST(SolarLongitudeTime, AgreesWithThePlainSearchWithinASecondOverFourMillennia) {
  double worst = 0;
  int count = 0;
  for (int year = 10; year <= 4010; year += 100) {
    for (int n = 0; n < 24; ++n) {
      const double plain = SolarLongitudeTimeBySmallSteps(year, n);
      const double ours = Found(SolarLongitudeTime(year, static_cast<std::uint8_t>(n))).Days();
      EXPECT_NEAR(ours, plain, kSecond) << year << " " << n << " ours " << DateTimeText(ours);
      worst = std::max(worst, std::fabs(ours - plain));
      ++count;
    }
  }
  EXPECT_EQ(count, 41 * 24);
  // In fact they agree far better than a second.
  EXPECT_LT(worst, 0.01 * kSecond);
}

TEST(SignEntries, TermIndexPerMonth) {
  // Slot 0 is padding so that the month can be the index. The entries are even because signs start
  // at multiples of 30 degrees: January has 20, which is 300 degrees, and March starts again at 0.
  const int expected[13] = {0, 20, 22, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(SignEntryTermIndex(month), expected[month]) << month;
}

TEST(SignEntries, AfterAcceptsTheEntryItselfBeforeStepsToThePreviousOne) {
  const UniversalTime entry = Found(SignEntryAfter(At(2008, 1, 1)));
  EXPECT_NEAR(entry.Days(), DaysAt(2008, 1, 20, 16, 43), 2 * kMinute);  // 300 degrees
  // The search forward includes its starting instant and the search backward excludes it, so an
  // exact entry belongs to the sign it opens.
  EXPECT_EQ(Found(SignEntryAfter(entry)), entry);
  const UniversalTime before = Found(SignEntryBefore(entry));
  EXPECT_NEAR(static_cast<double>(SignedAngleDiff(SunLongitudeAt(before), 270)), 0, 1e-8);
  EXPECT_EQ(DateText(before), "2007-12-22");  // early January steps back into December
  EXPECT_EQ(Found(SignEntryBefore(At(2008, 1, 1))), before);
  // Early March: the entry of February before, the equinox after.
  EXPECT_EQ(DateText(Found(SignEntryBefore(At(2008, 3, 1)))), "2008-02-19");
  EXPECT_EQ(Found(SignEntryAfter(At(2008, 3, 1))), Found(SolarLongitudeTime(2008, 0)));
  // An instant that is not a number is refused.
  EXPECT_EQ(SignEntryAfter(UniversalTime(std::nan(""))).Status, SolverStatus::InvalidInput);
}

namespace {

// Two tables are needed because the valid letters differ: N exists only for the Moon, A, An and H
// only for the Sun. An unlisted letter makes at() throw instead of passing as some kind.
TEclipseKind KindOfCatalogueType(bool solar, const std::string& type) {
  static const std::map<std::string, TEclipseKind> solarKinds = {
      {"P", TEclipseKind::Partial}, {"An", TEclipseKind::NonCentral}, {"A", TEclipseKind::Annular},
      {"H", TEclipseKind::AnnularTotal}, {"T", TEclipseKind::Total}};
  static const std::map<std::string, TEclipseKind> lunarKinds = {
      {"P", TEclipseKind::Partial}, {"T", TEclipseKind::Total}, {"N", TEclipseKind::Penumbral}};
  return (solar ? solarKinds : lunarKinds).at(type);
}

// Walks from syzygy to syzygy as the live texts do and lists the eclipses found.
std::vector<std::pair<std::string, TEclipseKind>> EclipsesFound(bool solar, UniversalTime from, UniversalTime to) {
  std::vector<std::pair<std::string, TEclipseKind>> found;
  UniversalTime t = from;
  while (true) {
    const SolverResult<TEclipseRec> eclipse = EclipseAfter(t, solar);
    EXPECT_TRUE(eclipse.Ok());
    // EXPECT_TRUE records a failure but carries on, so this break is what ends the walk when the
    // solver fails.
    if (!eclipse.Ok()) break;
    t = eclipse.Value.Instant;
    if (t >= to) break;
    if (eclipse.Value.Kind != TEclipseKind::None) found.emplace_back(DateText(t), eclipse.Value.Kind);
    // EclipseAfter accepts a syzygy at its own starting instant, so without this day the walk
    // would find the same one for ever. A day is far shorter than the 29.5 or so to the next, so
    // none is skipped.
    t += 1.0;
  }
  return found;
}

}  // namespace

TEST(Eclipses, KindsOf2000To2020AsThePublishedCataloguesGiveThem) {
  for (bool solar : {true, false}) {
    std::vector<std::pair<std::string, TEclipseKind>> expected;
    for (const std::string& line : FixtureLines("eclipses_2000_2020.txt")) {
      std::istringstream in(line);
      std::string body, date, type;
      in >> body >> date >> type;
      if ((body == "S") == solar) expected.emplace_back(date, KindOfCatalogueType(solar, type));
    }
    ASSERT_EQ(expected.size(), solar ? 48u : 49u);
    const auto found = EclipsesFound(solar, At(2000, 1, 1), At(2021, 1, 1));
    std::ostringstream diff;
    // Runs to the longer list and pads the shorter with "-", so a missing or extra eclipse is
    // reported too. One gap shifts the rows after it, so the first difference is the one to look
    // at.
    for (std::size_t i = 0; i < std::max(found.size(), expected.size()); ++i) {
      const auto f = i < found.size() ? found[i] : std::make_pair(std::string("-"), TEclipseKind::None);
      const auto e = i < expected.size() ? expected[i] : std::make_pair(std::string("-"), TEclipseKind::None);
      if (f != e)
        diff << (solar ? "solar " : "lunar ") << "found " << f.first << " " << int(f.second) << ", catalogue "
             << e.first << " " << int(e.second) << "\n";
    }
    EXPECT_EQ(diff.str(), "");
  }
}

TEST(Eclipses, ExactSyzygyIsJudgedItself) {
  auto after = [](UniversalTime from, bool solar) {
    const SolverResult<TEclipseRec> found = EclipseAfter(from, solar);
    EXPECT_TRUE(found.Ok());
    return found.Value;
  };
  const TEclipseRec annular = after(At(2006, 9, 1), true);
  EXPECT_EQ(annular.Kind, TEclipseKind::Annular);
  EXPECT_NEAR(annular.Instant.Days(), DaysAt(2006, 9, 22, 11, 40), 5 * kMinute);
  // Feeding the returned instant back must give the identical instant, not one a rounding error
  // away or a lunation later.
  const TEclipseRec again = after(annular.Instant, true);
  EXPECT_EQ(again.Kind, TEclipseKind::Annular);
  EXPECT_EQ(again.Instant, annular.Instant);
  // One call judges one syzygy: the new moon after it is not an eclipse.
  const TEclipseRec next = after(annular.Instant + 1, true);
  EXPECT_EQ(next.Kind, TEclipseKind::None);
  EXPECT_NEAR(next.Instant - annular.Instant, 29.5, 0.5);
  // Full moons likewise: the first one after 1 January 2008 is that of 22 January (no eclipse),
  // not the total eclipse a lunation later.
  const TEclipseRec full = after(At(2008, 1, 1), false);
  EXPECT_EQ(full.Kind, TEclipseKind::None);
  EXPECT_EQ(DateText(full.Instant), "2008-01-22");
  const TEclipseRec total = after(full.Instant + 1, false);
  EXPECT_EQ(total.Kind, TEclipseKind::Total);
  EXPECT_NEAR(total.Instant.Days(), DaysAt(2008, 2, 21, 3, 26), 5 * kMinute);
  const TEclipseRec totalAgain = after(total.Instant, false);
  EXPECT_EQ(totalAgain.Kind, TEclipseKind::Total);
  EXPECT_EQ(totalAgain.Instant, total.Instant);
  // An instant that is not a number is refused.
  EXPECT_EQ(EclipseAfter(UniversalTime(std::nan("")), true).Status, SolverStatus::InvalidInput);
}

TEST(Eclipses, TheNodeDistanceLimitDecidesBetweenMeanAndCorrectedInstant) {
  // Find syzygies just either side of |sin F| = 0.36 and compare their instants with the mean
  // syzygy of their lunation.
  bool above = false, below = false;
  // Steps by a mean lunation, so each pass tries a new pair of syzygies, and stops once both sides
  // of the limit have been met.
  for (UniversalTime t = At(2000, 1, 1); t < At(2100, 1, 1) && !(above && below); t += 29.530589) {
    for (bool solar : {true, false}) {
      const LunationArgumentsRec a = LunationArguments(solar ? 0 : 4, t);
      const double s = std::fabs(std::sin(static_cast<double>(a.F) * M_PI / 180));
      // Taking off 2415018.5 turns the Julian day into the day count used here, still in dynamical
      // time until converted.
      const UniversalTime mean = DynamicalToUniversal(DynamicalTime(static_cast<double>(a.JDE - 2415018.5L)));
      if (s > 0.36 && s < 0.365) {
        const TEclipseRec e = EclipseAtSyzygy(t, solar);
        EXPECT_EQ(e.Kind, TEclipseKind::None);
        // Above the limit no corrections are applied, so the mean instant must come back exactly.
        EXPECT_EQ(e.Instant, mean);
        above = true;
      } else if (s < 0.36 && s > 0.355) {
        const TEclipseRec e = EclipseAtSyzygy(t, solar);
        // Below the limit the periodic corrections move the instant, though by less than a day.
        EXPECT_NE(e.Instant, mean);
        EXPECT_NEAR(e.Instant.Days(), mean.Days(), 1.0);
        below = true;
      }
    }
  }
  // Without this the test would pass even if no syzygy had fallen into one of the narrow bands.
  EXPECT_TRUE(above && below);
}
