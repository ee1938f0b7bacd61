#pragma once
// The principal moon phases of a month of a zone's standard time.
#include <optional>
#include <vector>

namespace astrolib {

struct PhaseInstant {
  double instant = 0.0;  // universal time
  int kind = 0;          // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
};

struct MonthPhases {
  std::vector<PhaseInstant> inMonth;  // in time order; 3 to 5 of them
  PhaseInstant next;                  // the first after the month
};

// Nothing for a month outside 1..12, a date outside the calendar or a phase search that fails.
std::optional<MonthPhases> PhasesOfMonth(int year, int month, double zone);

}  // namespace astrolib
