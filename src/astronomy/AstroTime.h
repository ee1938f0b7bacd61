#pragma once
// The two time scales of the astronomy routines as two types. An instant is a day count of the
// astronomy time count (Julian day - 2415018.5: whole numbers are midnights, the Julian
// calendar before 15 October 1582) read in one scale:
// - UniversalTime: the clock's scale; every instant a user sees or a clock reads;
// - DynamicalTime: the scale of the series and the mean-cycle formulas.
// The scale is part of the type, so an instant of one cannot be passed where the other is
// wanted; DeltaT.h converts between them. Arithmetic in days stays in its scale.
#include <compare>

#include "core/DateTimeBase.h"

namespace astronomy {

template <class Scale>
class Instant {
 public:
  constexpr Instant() = default;
  constexpr explicit Instant(core::TDateTime days) : days_(days) {}

  // The day count in this instant's scale.
  constexpr core::TDateTime Days() const { return days_; }

  friend constexpr Instant operator+(Instant t, double days) { return Instant(t.days_ + days); }
  friend constexpr Instant operator-(Instant t, double days) { return Instant(t.days_ - days); }
  friend constexpr double operator-(Instant a, Instant b) { return a.days_ - b.days_; }
  constexpr Instant& operator+=(double days) {
    days_ += days;
    return *this;
  }
  friend constexpr bool operator==(const Instant&, const Instant&) = default;
  friend constexpr auto operator<=>(const Instant&, const Instant&) = default;

 private:
  core::TDateTime days_ = 0.0;
};

struct UniversalScale;
struct DynamicalScale;
using UniversalTime = Instant<UniversalScale>;
using DynamicalTime = Instant<DynamicalScale>;

}  // namespace astronomy
