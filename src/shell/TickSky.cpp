// The sun and moon blocks of the tick. Each live sky step decides by the tick's rhythm
// whether it works on this tick; they leave today's sun times at home for the tray.
#include "shell/TForm1.h"

void ShellPart::TickSky(SkyBlock block, const shell::TTickMoment& now, bool minuteTick, bool refreshTick) {
  TForm1& form = Form();
  const AstronomyPart::TSkyTick tick{{{now.Day, now.Month, now.Year}, now.Hour, now.Minute, now.Second},
                                     minuteTick,
                                     refreshTick};
  switch (block) {
    case SkyBlock::JulianDate: form.LiveJulianDate(tick); break;
    case SkyBlock::SunToday: form.LiveSunToday(tick); break;
    case SkyBlock::SunDetails: form.LiveSunDetails(tick); break;
    case SkyBlock::SunNow: form.LiveSunNow(tick); break;
    case SkyBlock::MoonRiseSet: form.LiveMoonRiseSet(tick); break;
    case SkyBlock::MoonAndSky:
      form.LiveMoonNow(tick);
      form.LiveMoonTransit(tick);
      form.LiveDistances(tick);
      form.LiveApsides(tick);
      form.LiveSkyEvents(tick);
      break;
  }
}

shell::TTraySunTimes ShellPart::HomeSunTimes() const {
  const skytexts::THomeSunTimes& sun = static_cast<const TForm1&>(*this).SunTimes;
  return {sun.HomeSunrise, sun.HomeSunset, sun.HomeTwilightStart, sun.HomeTwilightEnd};
}
