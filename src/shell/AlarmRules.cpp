/*
 * Decides which sound a chime or alarm plays, whether an alarm falls due in a tick window, and
 * where a snooze moves it. The functions keep no state: the caller passes in the records, the
 * window and the source of random numbers. A default SoundToPlay means nothing is to be played.
 */
#include "shell/AlarmRules.h"

#include <array>
#include <cmath>

#include "platform/Dialogs.h"

namespace shell {

namespace {

// Program sounds by index; empty where the index plays none or the user's file.
constexpr std::array<const char16_t*, 8> kChimeFiles = {
    u"Sounds\\CHIME.WAV",       u"Sounds\\CUCKOO.WAV",  nullptr, nullptr, nullptr,
    u"Sounds\\GRANDFATHER.WAV", u"Sounds\\BIG BEN.WAV", u"Sounds\\CHIME2.WAV"};
constexpr std::array<const char16_t*, 8> kAlarmFiles = {
    u"Sounds\\NOTIFY.WAV", u"Sounds\\DRUM.WAV",  nullptr,          nullptr,
    u"Sounds\\ALARM.WAV",  u"Sounds\\LASER.WAV", u"Sounds\\HONK.WAV", u"Sounds\\ROOSTER.WAV"};

// The range test must come before the table lookup; an index outside the table and a null entry
// both give no sound.
SoundToPlay ProgramSound(const std::array<const char16_t*, 8>& files, int index) {
  if (index < 0 || index >= int(files.size()) || !files[std::size_t(index)]) return {};
  return {QString::fromUtf16(files[std::size_t(index)]), false, false};
}

}  // namespace

SoundToPlay ChimeSound(int choice, const QString& chimePath) {
  if (choice == kChimeUserFile) return chimePath.isEmpty() ? SoundToPlay{} : SoundToPlay{chimePath, true, false};
  return ProgramSound(kChimeFiles, choice);
}

// Unsuitable draws are thrown away and drawn again, so `draw` must sooner or later give a usable
// number or the loop never ends. kChimeUserFile is not rejected.
int RandomChimeChoice(const std::function<int()>& draw) {
  for (;;) {
    const int choice = draw();
    if (choice >= 0 && choice <= 7 && choice != kChimeNone && choice != kChimeRandom) return choice;
  }
}

SoundToPlay AlarmSound(int index, const QString& alarmPath) {
  if (index == kAlarmSoundUserFile)
    return alarmPath.isEmpty() ? SoundToPlay{} : SoundToPlay{alarmPath, true, false};
  SoundToPlay sound = ProgramSound(kAlarmFiles, index);
  sound.loop = index == kAlarmSoundLooped;
  return sound;
}

bool AlarmTimeValid(const settings::TAlarmTimeRec& time) {
  return time.Hours <= 23 && time.Minutes <= 59 && time.Seconds <= 59;
}

// The encoded date is discarded; only success matters, so 30 February fails.
bool AlarmDateValid(const settings::TAlarmTimeRec& time) {
  core::TDateTime date = 0;
  return time.Year >= 1753 && core::TryEncodeDate(time.Year, time.Month, time.Day, date);
}

AlarmRing AlarmRingsIn(const settings::TAlarmTimeRec& time, const settings::TAlarmTextRec& texts,
                       const TTickWindow& window) {
  if (!texts.On) return AlarmRing::None;
  // 07:30:00 gives 27000, which is 0.3125 of a day when added to a date below. The value is used
  // only after AlarmTimeValid has passed.
  const int secondOfDay = time.Hours * 3600 + time.Minutes * 60 + time.Seconds;
  if (texts.ByTime && !texts.ByDate)
    return AlarmTimeValid(time) && DailyMarkIn(window, secondOfDay) ? AlarmRing::AtTime : AlarmRing::None;
  if (!texts.ByDate || !AlarmDateValid(time)) return AlarmRing::None;
  const core::TDateTime date = core::EncodeDate(time.Year, time.Month, time.Day);
  if (texts.ByTime)
    return AlarmTimeValid(time) && MomentIn(window, date + secondOfDay / 86400.0) ? AlarmRing::AtTime
                                                                                    : AlarmRing::None;
  // Holds for each window that ends on that day, not just the first.
  return std::floor(window.To) == date ? AlarmRing::OnDate : AlarmRing::None;
}

settings::TAlarmTimeRec Snoozed(const settings::TAlarmTimeRec& time, int minutes) {
  settings::TAlarmTimeRec snoozed = time;
  int total = time.Hours * 60 + time.Minutes + minutes;
  // The date moves by one day at most, and only if it is valid; a daily alarm without one just
  // wraps. 23:55 plus 10 minutes is 1445, so the date advances and 1445 % 1440 leaves 00:05.
  if (total >= 24 * 60 && AlarmDateValid(time)) {
    int year = 0, month = 0, day = 0;
    core::DecodeDate(core::EncodeDate(time.Year, time.Month, time.Day) + 1, year, month, day);
    snoozed.Year = quint16(year);
    snoozed.Month = quint16(month);
    snoozed.Day = quint16(day);
  }
  total %= 24 * 60;
  snoozed.Hours = quint16(total / 60);
  snoozed.Minutes = quint16(total % 60);
  return snoozed;
}

// Any result other than Abort or Retry gives 10 minutes.
int SnoozeMinutes(int modalResult) {
  if (modalResult == platform::mrAbort) return 0;
  return modalResult == platform::mrRetry ? 5 : 10;
}

}  // namespace shell
