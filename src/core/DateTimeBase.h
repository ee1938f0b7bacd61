#pragma once
// The platform's date-time value: days since 30 December 1899 (proleptic Gregorian) with the
// time of day as the fraction. For negative values the whole part is the day (toward zero)
// and the time is the absolute value of the fraction, as the original date library reads it.
#include <stdexcept>
#include <string>

namespace core {

using TDateTime = double;

// The platform's conversion error (bad date or time parts, impossible conversions).
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised by the calendar and astronomy routines for inputs outside the range their
// algorithms are valid for, or searches that cannot converge.
class E_OutOfAlgorithmRange : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// 1 January 0001 is day 1 of the proleptic Gregorian count; TDateTime 0 is day 693594.
inline constexpr int kDateDelta = 693594;
inline constexpr double kMSecsPerDay = 86400000.0;
inline constexpr double kSecondsPerDay = 86400.0;

constexpr bool IsGregorianLeap(int year) {
  return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0);
}
int GregorianDaysInMonth(int year, int month);

[[nodiscard]] bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeDate(int year, int month, int day);  // throws EConvertError
[[nodiscard]] bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out);
TDateTime EncodeTime(int hour, int min, int sec, int msec);  // throws EConvertError

void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec);
// 1 = Sunday .. 7 = Saturday, as the platform's DayOfWeek.
int DayOfWeek(TDateTime dt);

// Whole part toward zero, and the time of day as a non-negative fraction.
double DatePart(TDateTime dt);
double TimePart(TDateTime dt);

}  // namespace core
