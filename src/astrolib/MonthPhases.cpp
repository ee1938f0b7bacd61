#include "astrolib/MonthPhases.h"

#include <algorithm>
#include <cmath>

#include "astrolib/ClockDay.h"
#include "astronomy/MoonPhases.h"

namespace astrolib {

std::optional<MonthPhases> PhasesOfMonth(int year, int month, double zone) {
  if (month < 1 || month > 12 || !std::isfinite(zone) || std::fabs(zone) > 24.0) return std::nullopt;
  const std::optional<double> first = DayCountOf(year, month, 1.0);
  const std::optional<double> after = DayCountOf(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1.0);
  if (!first || !after) return std::nullopt;
  const double zoneDays = zone / kHoursPerDay;
  // A phase belongs to the month its local clock reading falls in (the reading rounds to the
  // millisecond, so the search starts a minute early).
  const long long fromMs = RoundedMilliseconds(*first);
  const long long toMs = RoundedMilliseconds(*after);
  auto readingMs = [&](double t) { return RoundedMilliseconds(t + zoneDays); };

  MonthPhases phases;
  bool haveNext = false;
  for (int kind = 0; kind < 4; ++kind) {
    // The same search the program's own phase texts use, so both give the same instant.
    const astronomy::TMoonPhase eighths = static_cast<astronomy::TMoonPhase>(2 * kind);
    // The instant of the phase after `from`; nothing when the search fails.
    auto phaseAfter = [eighths](double from) -> std::optional<double> {
      const auto found = astronomy::MoonPhaseAfter(eighths, astronomy::UniversalTime(from));
      if (!found.Ok()) return std::nullopt;
      return found.Value.Days();
    };
    std::optional<double> t = phaseAfter(*first - zoneDays - 1.0 / 1440.0);
    if (t && readingMs(*t) < fromMs) t = phaseAfter(*t + 1.0);
    while (t && readingMs(*t) < toMs) {
      phases.inMonth.push_back({*t, kind});
      t = phaseAfter(*t + 1.0);
    }
    if (!t) return std::nullopt;
    if (!haveNext || *t < phases.next.instant) phases.next = {*t, kind};
    haveNext = true;
  }
  std::sort(phases.inMonth.begin(), phases.inMonth.end(),
            [](const PhaseInstant& a, const PhaseInstant& b) { return a.instant < b.instant; });
  return phases;
}

}  // namespace astrolib
