// The sun and moon blocks of the tick: the live sky texts run here, each block deciding by the
// tick's rhythm whether it works on this tick, and leave today's sun times at home for the
// tray. Until the live texts are built the blocks show nothing and the sky counts as night.
#include "shell/TForm1.h"

void ShellPart::TickSky(SkyBlock block, const shell::TTickMoment& now, bool minuteTick, bool refreshTick) {
  (void)block;
  (void)now;
  (void)minuteTick;
  (void)refreshTick;
}

shell::TTraySunTimes ShellPart::HomeSunTimes() const { return {}; }
