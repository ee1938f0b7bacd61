#pragma once
// What a solver or a search reports beside its value: it found one, it was given input it
// cannot work with, or it did not converge within its cap. A caller never gets NaN, a magic
// value or an exception from these routines; it decides what a failure means where it shows it.
#include <cstdint>

#include "core/DateTimeBase.h"

namespace astronomy {

enum class SolverStatus : std::uint8_t {
  Success,
  InvalidInput,   // e.g. a moon phase of 8 or more, an eccentricity outside [0, 1), NaN
  NoConvergence,  // the iteration or the search reached its cap
};

// The message a failed search gives where the program shows one.
inline constexpr const char* kNoInstantMessage = "No TDateTime possible";

template <class T>
struct [[nodiscard]] SolverResult {
  SolverStatus Status = SolverStatus::Success;
  T Value{};  // meaningful only with Success

  constexpr bool Ok() const { return Status == SolverStatus::Success; }
  // The value, or the program's out-of-range error with `message` for a failure: for callers
  // whose own failure ends in the exception box.
  T ValueOrThrow(const char* message = kNoInstantMessage) const {
    if (!Ok()) throw core::E_OutOfAlgorithmRange(message);
    return Value;
  }
};

template <class T>
constexpr SolverResult<T> Solved(T value) {
  return {SolverStatus::Success, value};
}
template <class T>
constexpr SolverResult<T> Failed(SolverStatus status) {
  return {status, T{}};
}

}  // namespace astronomy
