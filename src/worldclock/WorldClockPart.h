#pragma once
// Home and favourite locations, the world clocks, the desk clock, the map and globe.
class TForm1;

class WorldClockPart {
 protected:
  WorldClockPart() = default;
  void BuildWorldClockPart() {}
  TForm1& Form();
};
