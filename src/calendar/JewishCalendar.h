#pragma once
// The Jewish calendar: the first day of Passover of a Christian year (Gauss's method), the kind
// of a Jewish year, and the Jewish date of a day.
//
// Months are numbered 1 = Nisan .. 6 = Elul, 7 = Tishri .. 12 = Adar, 13 = Adar 2; the year
// begins with Tishri. Days are astronomy date-times (JulianDay.h): dates before the calendar
// change are Julian-calendar dates.
#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/JulianDay.h"

namespace calendar {

struct TJewishDate {
  std::uint16_t Year = 0;
  std::uint16_t Month = 0;
  std::uint16_t Day = 0;
  bool operator==(const TJewishDate&) const = default;
};

// Index 1 to 13; index 0 is empty.
inline constexpr std::array<std::string_view, 14> JewishMonthNames = {
    "",      "Nisan",  "Iyar",    "Sivan",  "Tammuz", "Av",     "Elul",
    "Tishri", "Heshvan", "Kislev", "Tevet",  "Shevat", "Adar",   "Adar 2"};
inline constexpr std::array<std::string_view, 14> JewishMonthAbbrevs = {
    "", "Nis", "Iya", "Siv", "Tam", "Av", "Elu", "Tis", "Hes", "Kis", "Tev", "She", "Ada", "Ad2"};

// The six possible year lengths, by year type: common years deficient, regular, complete, then
// leap years deficient, regular, complete.
inline constexpr std::array<std::int32_t, 6> JewishYearLengths = {353, 354, 355, 383, 384, 385};
// The length of each month (1 to 13; row 0 unused) in each year type; each column adds up to
// its year length. Heshvan is long in complete years, Kislev short in deficient ones, Adar 2
// exists only in leap years.
inline constexpr std::array<std::array<std::uint16_t, 6>, 14> JewishMonthLengths = {{
    {0, 0, 0, 0, 0, 0},
    {30, 30, 30, 30, 30, 30},  // Nisan
    {29, 29, 29, 29, 29, 29},  // Iyar
    {30, 30, 30, 30, 30, 30},  // Sivan
    {29, 29, 29, 29, 29, 29},  // Tammuz
    {30, 30, 30, 30, 30, 30},  // Av
    {29, 29, 29, 29, 29, 29},  // Elul
    {30, 30, 30, 30, 30, 30},  // Tishri
    {29, 29, 30, 29, 29, 30},  // Heshvan
    {29, 30, 30, 29, 30, 30},  // Kislev
    {29, 29, 29, 29, 29, 29},  // Tevet
    {30, 30, 30, 30, 30, 30},  // Shevat
    {29, 29, 29, 30, 30, 30},  // Adar
    {0, 0, 0, 29, 29, 29},     // Adar 2
}};

// 15 Nisan in the spring of `year`, at midnight. Years below 359 raise E_OutOfAlgorithmRange
// "Out of range of the algorithm".
TDateTime PassoverDate(std::int32_t year);

// The type (index into JewishYearLengths) of a Jewish year, from the distance between the
// Passovers that bracket it; 0 when that distance is none of the six lengths.
int JewishYearType(std::uint16_t jewishYear);

// The Jewish date of the day that holds the instant (its time of day does not matter).
TJewishDate JewishDateOfDateTime(TDateTime value);

}  // namespace calendar
