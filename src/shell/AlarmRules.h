#pragma once
// The plain rules of the hourly chime and the four alarms: the sound each choice plays, when
// an alarm rings within a tick, and where a snooze moves it.
#include <QString>
#include <functional>

#include "settings/Settings.h"
#include "shell/TickRules.h"

namespace shell {

// Chime choices (the chime list's index) and alarm sounds (the alarm sound list's index).
inline constexpr int kChimeNone = 2;
inline constexpr int kChimeUserFile = 3;
inline constexpr int kChimeRandom = 4;
inline constexpr int kAlarmSoundUserFile = 2;
inline constexpr int kAlarmSoundLooped = 4;

// A sound to play: a file of the program folder ("Sounds\\CHIME.WAV") or the user's own file
// as stored (`userFile`); nothing plays when `file` is empty.
struct SoundToPlay {
  QString file;
  bool userFile = false;
  bool loop = false;
};
// The hourly chime of a choice 0 to 7 (other values play nothing). A random chime (4) is
// resolved by RandomChimeChoice first.
SoundToPlay ChimeSound(int choice, const QString& chimePath);
// The choice a random chime plays: values drawn from `draw` (0 to 7) until one is neither
// "none" nor "random" again.
int RandomChimeChoice(const std::function<int()>& draw);
// The sound of an alarm: its sound index 0 to 7 and its own file for index 2. Index 4 loops
// until the silent sound replaces it.
SoundToPlay AlarmSound(int index, const QString& alarmPath);
// The silent sound that ends a looping one.
inline const QString kSilentSound = QStringLiteral("Sounds\\NULL.WAV");

// The note of an alarm that has none.
inline const QString kDefaultAlarmNote = QStringLiteral("Your Orlenda alarm call is ready!");

// An alarm's fields are usable: a time of day within 00:00:00..23:59:59, and for the date a
// real day of 1753..9999.
bool AlarmTimeValid(const settings::TAlarmTimeRec& time);
bool AlarmDateValid(const settings::TAlarmTimeRec& time);

// How an armed alarm rings in a tick window (today is the date of the window's end):
// by time only at its time of day on any day; by date and time at that moment; by date
// only on the first tick of its day (it then switches itself off). An alarm whose needed
// fields are not usable never rings.
enum class AlarmRing { None, AtTime, OnDate };
AlarmRing AlarmRingsIn(const settings::TAlarmTimeRec& time, const settings::TAlarmTextRec& texts,
                       const TTickWindow& window);

// A snooze of `minutes` from the alarm's own time; past midnight the time wraps and a usable
// date moves to the next day.
settings::TAlarmTimeRec Snoozed(const settings::TAlarmTimeRec& time, int minutes);

// Minutes of a snooze by the answer of the alarm's box: "Snooze 5" five, "Cancel" none, any
// other answer (the box closed, "Snooze 10") ten.
int SnoozeMinutes(int modalResult);

}  // namespace shell
