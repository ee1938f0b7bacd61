#pragma once
// Home and favourite locations, the world clocks, the desk clock, the map and globe.
#include "worldclock/LocationState.h"

class TForm1;

namespace settings {
struct TSettings;
}

class WorldClockPart {
 public:
  // The zone list, the eight favourites and the home location with its daylight-saving state.
  worldclock::TLocationState Locations;

  // Start-up's reading of the locations, after the settings are read: fills the zone list
  // from Data\TimeZones.TXT, loads the favourites from Data\Memorised Locations.TXT, makes
  // the favourite of slot MemLocation the home (and the city the Location tab shows), and
  // checks that the city file of ContinentIndex is there. A missing file ends the program
  // through FileError. "Now" is the platform clock's.
  void ReadHomeLocation(const settings::TSettings& settings);

 protected:
  WorldClockPart() = default;
  void BuildWorldClockPart() {}
  TForm1& Form();
};
