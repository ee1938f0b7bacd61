#include "calendar/ClockTexts.h"

#include <array>
#include <charconv>

#include "calendar/CalendarRules.h"

namespace calendar {
namespace {

std::string Cut(std::string text, int capacity) {
  if (capacity < 0) capacity = 0;
  if (text.size() > static_cast<std::size_t>(capacity)) text.resize(static_cast<std::size_t>(capacity));
  return text;
}

bool ParseNumber(std::string_view text, int& value) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string TwoDigitText(int value) {
  std::string text = std::to_string(value);
  if (value >= 0 && value < 10) text.insert(text.begin(), '0');
  return text;
}

std::string IntToRoman(int value, int capacity) {
  struct Pair { int value; const char* letters; };
  static constexpr std::array<Pair, 13> kPairs = {{{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"},
                                                   {100, "C"},  {90, "XC"},  {50, "L"},  {40, "XL"},
                                                   {10, "X"},   {9, "IX"},   {5, "V"},   {4, "IV"},
                                                   {1, "I"}}};
  std::string text;
  const std::size_t limit = capacity < 0 ? 0 : static_cast<std::size_t>(capacity);
  for (const Pair& p : kPairs) {
    while (value >= p.value && text.size() < limit) {
      text += p.letters;
      value -= p.value;
    }
  }
  return Cut(std::move(text), capacity);
}

std::string AmPmSuffix(bool clock24Hour, int& hour) {
  if (clock24Hour) return {};
  std::string suffix = hour < 12 ? " am" : " pm";
  if (hour > 12) hour -= 12;
  if (hour == 0) hour = 12;
  return suffix;
}

std::string FormatClockTime(int hour, int minute, bool clock24Hour) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return "N/A";
  if (clock24Hour) return TwoDigitText(hour) + ":" + TwoDigitText(minute);
  int h = hour;
  const std::string suffix = AmPmSuffix(false, h);
  return std::to_string(h) + ":" + TwoDigitText(minute) + suffix;
}

std::string FormatClockTimeText(std::string_view hourText, std::string_view minuteText, bool clock24Hour) {
  int hour, minute;
  if (!ParseNumber(hourText, hour) || !ParseNumber(minuteText, minute)) return "N/A";
  return FormatClockTime(hour, minute, clock24Hour);
}

std::string StarSignOfDay(CalendarMode mode, int year, int dayNumber, int capacity) {
  // Last day number of each sign in a common year; a leap year moves every boundary from
  // Pisces on one day later, so the calendar dates stay the same.
  struct Sign { int lastDay; const char* name; };
  static constexpr std::array<Sign, 13> kSigns = {{{20, "Capricorn"}, {50, "Aquarius"}, {79, "Pisces"},
                                                   {110, "Aries"},    {141, "Taurus"},   {172, "Gemini"},
                                                   {204, "Cancer"},   {235, "Leo"},      {266, "Virgo"},
                                                   {296, "Libra"},    {326, "Scorpio"},  {355, "Sagittarius"},
                                                   {365, "Capricorn"}}};
  const int leap = LeapYearWithReform(mode, year) ? 1 : 0;
  if (dayNumber < 1 || dayNumber > 365 + leap) return {};
  for (const Sign& s : kSigns) {
    const int last = s.lastDay + (s.lastDay > 50 ? leap : 0);
    if (dayNumber <= last) return Cut(s.name, capacity);
  }
  return {};
}

}  // namespace calendar
