#pragma once
// Solar-longitude events (equinoxes, solstices, sign entries and the points between them) and
// the eclipse test at a new or full moon. Instants are clock instants (UniversalTime), like
// those of MoonPhases.h; the searches report a status beside their instant.
#include <cstdint>

#include "astronomy/AstroTime.h"
#include "astronomy/SolverStatus.h"

namespace astronomy {

enum class TEclipseKind : std::uint8_t {
  None = 0,
  Partial = 1,       // solar or lunar
  NonCentral = 2,    // solar, total or annular with the shadow's axis missing the Earth
  Annular = 3,       // solar
  AnnularTotal = 4,  // solar (hybrid)
  Total = 5,         // solar or lunar
  Penumbral = 6,     // lunar
};

// An eclipse (or none) at a syzygy and the syzygy's instant.
struct TEclipseRec {
  TEclipseKind Kind = TEclipseKind::None;
  UniversalTime Instant;
};

// a - b brought into (-180, 180].
long double SignedAngleDiff(long double a, long double b);
// The instant in calendar year `year` at which the Sun's apparent longitude is 15 n degrees
// (n from 0 to 23); NoConvergence when the iteration does not settle.
SolverResult<UniversalTime> SolarLongitudeTime(int year, std::uint8_t n);
// The n of the 30-degree point that the Sun reaches in a month (1 to 12): (2 month + 18) mod 24.
std::uint8_t SignEntryTermIndex(int month);
// The first entry of the Sun into a 30-degree sign at or after the instant, and the last one
// strictly before it.
SolverResult<UniversalTime> SignEntryAfter(UniversalTime instant);
SolverResult<UniversalTime> SignEntryBefore(UniversalTime instant);

// The kind of eclipse at the new moon (solar true) or full moon of the lunation near the
// instant, and that syzygy's instant (greatest eclipse, or the mean syzygy when the Moon is too
// far from its node for any eclipse).
TEclipseRec EclipseAtSyzygy(UniversalTime instant, bool solar);
// The same for the first new moon (or full moon) at or after the instant. One call judges one
// syzygy; a caller looking for the next eclipse calls again from a later instant. InvalidInput
// for an instant that is not a number.
SolverResult<TEclipseRec> EclipseAfter(UniversalTime instant, bool solar);

}  // namespace astronomy
