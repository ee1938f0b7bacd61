#include "skytexts/MoonTexts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calendar/CalendarRules.h"
#include "calendar/ClockTexts.h"
#include "calendar/DaylightSaving.h"
#include "calendartexts/LocaleTexts.h"
#include "skytexts/SkyFormats.h"

namespace skytexts {
namespace {

TMonthPhases PhasesOf(const SkyLibrary& library, const THomeSky& home, int flag, int month, int year) {
  const int weekdayOfJan1 = calendar::WeekdayOfJan1(kClockCalendar, year);
  TMonthPhases phases =
      library.CalcNextMoonPhases(flag, month, year, weekdayOfJan1, home.TimeZone, home.DaylightType, home.Clock24Hour);
  phases.Count = std::clamp(phases.Count, 0, kPhaseSlots - 1);
  return phases;
}

bool ValidPhase(int kind, int hour, int minute) {
  return kind >= 0 && kind <= 3 && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

// The present moment in minutes from the start of its month, in standard time.
long StandardMinutesOfMonth(const THomeSky& home, const TClockMoment& now) {
  long minutes = (now.Date.Day - 1) * 1440L + now.Hour * 60L + now.Minute;
  if (home.DSTActive) minutes -= 60;
  return minutes;
}

}  // namespace

TMoonAge MoonAge(const SkyLibrary& library, const THomeSky& home, int homeDSTStartDayFlag, const TClockMoment& now) {
  constexpr double kNotYet = 12345678.0;  // an entry no new moon filled: later than any moment
  std::array<double, 4> newMoons;
  newMoons.fill(kNotYet);
  std::size_t filled = 0;
  for (int back = 2; back >= 0; --back) {
    int month = now.Date.Month - back, year = now.Date.Year;
    if (month < 1) {
      month += 12;
      --year;
    }
    const TMonthPhases phases = PhasesOf(library, home, homeDSTStartDayFlag, month, year);
    for (int i = 0; i < phases.Count && filled < newMoons.size(); ++i) {
      const auto s = static_cast<std::size_t>(i);
      if (phases.Kinds[s] != 0 || !ValidPhase(0, phases.Hours[s], phases.Minutes[s])) continue;
      newMoons[filled++] =
          library.GregToJul(month, year, phases.Days[s] + (phases.Hours[s] + phases.Minutes[s] / 60.0) / 24.0);
    }
  }
  double present = library.GregToJul(now.Date.Month, now.Date.Year,
                                     now.Date.Day + (now.Hour + now.Minute / 60.0 + now.Second / 3600.0) / 24.0);
  if (home.DSTActive) present -= 1.0 / 24.0;

  double latest = newMoons[3];
  for (std::size_t k = 0; k < 3; ++k) {
    if (newMoons[k] <= present && present < newMoons[k + 1]) {
      latest = newMoons[k];
      break;
    }
  }
  TMoonAge age;
  const double elapsed = present - latest;
  // No age when the library missed a new moon: no lunation lasts more than a month and a day.
  if (latest == kNotYet || !std::isfinite(elapsed) || elapsed < 0 || elapsed > 31) return age;
  age.Found = true;
  age.Days = static_cast<int>(std::trunc(elapsed));
  const double hours = (elapsed - age.Days) * 24.0;
  age.Hours = static_cast<int>(std::trunc(hours));
  age.Minutes = static_cast<int>(std::trunc((hours - age.Hours) * 60.0));
  return age;
}

QString MoonAgeText(const TMoonAge& age) {
  if (!age.Found) return QStringLiteral("Age of Moon: N/A");
  return QStringLiteral("Age of Moon: ") + QString::number(age.Days) +
         (age.Days == 1 ? QStringLiteral(" day ") : QStringLiteral(" days ")) + QString::number(age.Hours) +
         (age.Hours == 1 ? QStringLiteral(" hour ") : QStringLiteral(" hours ")) + QString::number(age.Minutes) +
         (age.Minutes == 1 ? QStringLiteral(" min ") : QStringLiteral(" mins "));
}

TNextPhase NextMoonPhasesText(const SkyLibrary& library, const THomeSky& home, int homeDSTStartDayFlag, bool compact,
                              const TClockMoment& now) {
  TNextPhase out;
  out.Text = QStringLiteral("Next Phase - N/A");
  out.CurrentPhaseName = kNotAvailable;
  const TMonthPhases phases = PhasesOf(library, home, homeDSTStartDayFlag, now.Date.Month, now.Date.Year);

  // The first phase of the month later than now; a phase at this minute has passed.
  const long present = StandardMinutesOfMonth(home, now);
  int next = -1;
  for (int i = 0; i < phases.Count; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const long at = (phases.Days[s] - 1) * 1440L + phases.Hours[s] * 60L + phases.Minutes[s];
    if (at > present) {
      next = i;
      break;
    }
  }
  const bool thisMonth = next >= 0;
  const auto slot = static_cast<std::size_t>(thisMonth ? next : kPhaseSlots - 1);
  int day = thisMonth ? phases.Days[slot] : phases.NextPhaseDate.Day;
  int month = thisMonth ? now.Date.Month : phases.NextPhaseDate.Month;
  int year = thisMonth ? now.Date.Year : phases.NextPhaseDate.Year;
  const int kind = phases.Kinds[slot];
  int hour = phases.Hours[slot];
  const int minute = phases.Minutes[slot];
  if (!ValidPhase(kind, hour, minute) || month < 1 || month > 12 || day < 1 ||
      day > calendar::DaysInMonthWithReform(kClockCalendar, month, year))
    return out;

  // The clock time, and the date it falls on when daylight saving moves it past midnight.
  (void)calendar::ApplyDaylightSaving(kClockCalendar, home.DSTStartDay, home.DSTEndDay, home.DaylightType, hour, day,
                                      month, year);
  const int weekdayOfFirst =
      calendar::WeekdayOfFirstOfMonth(kClockCalendar, month, year, calendar::WeekdayOfJan1(kClockCalendar, year));
  const int weekdaySunFirst = (weekdayOfFirst + day) % 7;

  static constexpr std::array<const char*, 4> kNames = {"New Moon:", "First Quarter:", "Full Moon:", "Last Quarter:"};
  static constexpr std::array<const char*, 4> kCurrent = {"Last Quarter", "New Moon", "First Quarter", "Full Moon"};
  const auto k = static_cast<std::size_t>(kind);
  const QString nameSpace = compact ? QStringLiteral(" ") : QStringLiteral("  ");
  const QString afterWeekday =
      compact ? QStringLiteral(", ") : (thisMonth ? QStringLiteral(",  ") : QStringLiteral("  "));
  const QString betweenDayAndMonth = compact ? QStringLiteral(" ") : QStringLiteral("  ");
  const QString afterMonth = compact ? QStringLiteral(" at") : QStringLiteral("  at ");

  const std::string suffix = calendar::AmPmSuffix(home.Clock24Hour, hour);
  std::string hourText = calendar::TwoDigitText(hour);
  // On the 12-hour clock a one-digit hour takes the place of the leading "0".
  if (!home.Clock24Hour && hourText.size() == 2 && hourText[0] == '0') hourText.erase(0, 1);
  const QString time = QString::fromStdString(" " + hourText + ":" + calendar::TwoDigitText(minute) + suffix);

  out.Found = true;
  out.Text = QStringLiteral("Next Phase - ") + QString::fromLatin1(kNames[k]) + nameSpace +
             calendar::ShortDayNameSunFirst(weekdaySunFirst) + afterWeekday + QString::number(day) +
             betweenDayAndMonth + calendar::ShortMonthName(month) + afterMonth + time;
  out.CurrentPhaseName = QString::fromLatin1(kCurrent[k]);
  return out;
}

// ---- The moon picture ----

namespace {

QImage As24Bit(const QImage& picture) {
  return picture.format() == QImage::Format_RGB888 ? picture : picture.convertToFormat(QImage::Format_RGB888);
}

// A 24-bit picture's pixels, read in the loops below without a call into the image for each
// pixel (the picture is redrawn every few minutes, mostly while the window is away).
class Pixels {
 public:
  explicit Pixels(const QImage& picture)
      : bits_(picture.constBits()), stride_(picture.bytesPerLine()), width_(picture.width()),
        height_(picture.height()) {}
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  const uchar* At(int x, int y) const { return bits_ + y * stride_ + 3 * x; }

 private:
  const uchar* bits_;
  qsizetype stride_;
  int width_;
  int height_;
};

}  // namespace

QImage UpdateMoonImage(const TMoonSprites& sprites, bool waxing, double percent, double tilt) {
  if (!std::isfinite(percent)) percent = 0;
  if (!std::isfinite(tilt)) tilt = 0;
  percent = std::clamp(percent, 0.0, 100.0);
  const QImage lit = As24Bit(sprites.Lit);
  const QImage unlitPicture = As24Bit(sprites.Unlit);
  const QImage maskPicture = As24Bit(waxing ? sprites.WaxingMask : sprites.WaningMask);
  const Pixels unlit(unlitPicture), mask(maskPicture);
  const int size = kMoonImageSize;

  // The ellipse over the mask: rows 0 to 102, columns from p to 103 - p (the right and the
  // bottom edge outside), black up to half lit, white beyond. A pixel belongs to it when its
  // centre lies inside.
  const int p = static_cast<int>(std::nearbyint(percent));
  const double left = std::min(p, size - p), right = std::max(p, size - p);
  const double cx = (left + right) / 2, rx = (right - left) / 2, cy = size / 2.0, ry = size / 2.0;
  const bool ellipseBlack = percent <= 50;
  auto maskBlack = [&](int x, int y) {
    const double ex = (x + 0.5 - cx) / rx, ey = (y + 0.5 - cy) / ry;
    if (ex * ex + ey * ey <= 1.0) return ellipseBlack;
    if (!mask.Inside(x, y)) return false;
    const uchar* m = mask.At(x, y);
    return m[0] == 0 && m[1] == 0 && m[2] == 0;
  };

  // The composed Moon: the unlit picture where the mask is black (rows and columns 0 to 101).
  QImage composedPicture = lit.copy();
  const int composedWidth = composedPicture.width();
  for (int y = 0; y <= 101 && y < composedPicture.height(); ++y) {
    uchar* row = composedPicture.scanLine(y);
    for (int x = 0; x <= 101 && x < composedWidth; ++x) {
      if (!maskBlack(x, y) || !unlit.Inside(x, y)) continue;
      const uchar* u = unlit.At(x, y);
      row[3 * x] = u[0];
      row[3 * x + 1] = u[1];
      row[3 * x + 2] = u[2];
    }
  }

  // The turn about (51, 51), sampling on a half-pixel grid so the centre pixel stays put.
  constexpr double kPi = 3.141592653589793;
  const double whole = std::trunc(tilt);
  const double angle = -(whole + (tilt - whole) / 100.0) * kPi / 180.0;
  const double c = std::cos(angle), s = std::sin(angle);
  const Pixels composed(composedPicture);
  QImage out(size, size, QImage::Format_RGB888);
  const uchar sky[3] = {uchar(qRed(kMoonSkyColour)), uchar(qGreen(kMoonSkyColour)), uchar(qBlue(kMoonSkyColour))};
  for (int y = size - 1; y >= 0; --y) {
    uchar* row = out.scanLine(y);
    const int dy = 2 * (y - 51) + 1;
    for (int x = size - 1; x >= 0; --x) {
      const int dx = 2 * (x - 51) + 1;
      const int u = static_cast<int>(std::nearbyint(dx * c - dy * s));
      const int v = static_cast<int>(std::nearbyint(dx * s + dy * c));
      const int sx = (u - 1) / 2 + 51, sy = (v - 1) / 2 + 51;
      const uchar* from = composed.Inside(sx, sy) ? composed.At(sx, sy) : sky;
      row[3 * x] = from[0];
      row[3 * x + 1] = from[1];
      row[3 * x + 2] = from[2];
    }
  }
  return out;
}

}  // namespace skytexts
