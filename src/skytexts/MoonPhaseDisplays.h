#pragma once
// The principal moon phases in the fifteen picture slots of the Moon page, as three displays:
// A the chosen month (slots 1 to 5, with the calendar page's second set of five), B the chosen
// month and the next two (slots 1 to 15), C the full moon of each month of the chosen year.
// Each display is a plain value made from the library's phase lists; the page only copies it
// into its labels and pictures, so what every slot shows and where a click on it leads is
// tested here without a window.
#include <QString>
#include <array>
#include <optional>

#include "skytexts/RiseSetTexts.h"
#include "skytexts/SkyLibrary.h"

namespace skytexts {

inline constexpr int kMoonSlotCount = 15;
inline constexpr int kMoonSlotsPerBlock = 5;

// The pictures of the slots, numbered as the moon-phase backgrounds are loaded (the files
// MOON1, MOON1b, MOON2, MOON2b, MOON3, MOON4, MOON4b and MOON5 in this order). The "b" pictures
// are drawn on the calendar page's light panel.
enum class TMoonSlotPicture : int {
  FirstQuarter = 1,
  FirstQuarterOnLight = 2,
  LastQuarter = 3,
  LastQuarterOnLight = 4,
  FullMoon = 5,
  NewMoon = 6,
  NewMoonOnLight = 7,
  Empty = 8,
};

// One slot as a display leaves it. A text or jump date without a value is one the display
// leaves as it was; an empty text clears the label. A jump date of all zeros holds no date.
struct TMoonSlot {
  std::optional<QString> Phase;        // "Full Moon: "
  std::optional<QString> Weekday;      // "Mon"
  std::optional<QString> Date;         // "09  Feb" (B), "09 Feb" (C), "09  Feb at  14:49" (A)
  std::optional<QString> YearAndTime;  // "2009  at  14:49"
  TMoonSlotPicture Picture = TMoonSlotPicture::Empty;
  std::optional<TSkyDate> JumpDate;
  bool HasJump() const { return JumpDate && JumpDate->Day != 0 && JumpDate->Month != 0; }
};

// One row of the calendar page's second set (slots 1 to 5 only). Only A shows pictures there.
struct TMoonPanelSlot {
  QString Weekday;
  QString FullDate;  // "09  Feb at  14:49" (A) or "09  Feb  at  14:49" (B)
  std::optional<TMoonSlotPicture> Picture;
};

struct TMoonPhaseDisplay {
  // Slots 1 to 15 at indexes 0 to 14; a slot without a value is left as it was.
  std::array<std::optional<TMoonSlot>, kMoonSlotCount> Slots;
  // The second set's rows 1 to 5; rows without a value are left as they were.
  std::array<std::optional<TMoonPanelSlot>, kMoonSlotsPerBlock> Panel;
  // C sets its date labels from x = 284 instead of ending them at x = 332.
  bool DateLabelsFromLeft = false;
};

// The four texts of a slot end at these x positions of the page (C's date label starts at
// kMoonDateLeftC); each label is as wide as its text.
inline constexpr int kMoonPhaseRight = 248;
inline constexpr int kMoonWeekdayRight = 279;
inline constexpr int kMoonDateRight = 332;
inline constexpr int kMoonYearAndTimeRight = 446;
inline constexpr int kMoonDateLeftC = 284;

// Where the phases of a month come from and how their clock times are shown: the home's zone
// and daylight-saving rule and the 12/24-hour choice (THomeSky), and the flag the library is
// given on the first day of daylight saving.
struct TMoonDisplayInputs {
  const SkyLibrary& Library;
  THomeSky Home;
  int HomeDSTStartDayFlag = 0;
};

// The chosen month in slots 1 to 5 and the second set, pictures included; slots 6 to 15, the
// year-and-time texts of filled slots and every jump date are left as they were.
TMoonPhaseDisplay MoonPhaseDisplayA(const TMoonDisplayInputs& in, int month, int year);
// The chosen month and the next two (into the next year after December) in slots 1 to 15,
// each slot with its jump date; the first block's texts also go to the second set.
TMoonPhaseDisplay MoonPhaseDisplayB(const TMoonDisplayInputs& in, int month, int year);
// The full moon of each month of the year: months 1 to 4 in slots 1 to 4, 5 to 8 in 6 to 9,
// 9 to 12 in 11 to 14; a month with two shows the later, a month without one is cleared.
// Slots 5, 10 and 15 are cleared.
TMoonPhaseDisplay MoonPhaseDisplayC(const TMoonDisplayInputs& in, int year);

// The slot (1 to 15) that month `month` of the year takes in C.
constexpr int FullMoonSlotOfMonth(int month) { return month + (month - 1) / 4; }

}  // namespace skytexts
