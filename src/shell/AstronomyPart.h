#pragma once
// The astronomy displays of the main window: live sun and moon data, moon phases, planets.
class TForm1;

class AstronomyPart {
 protected:
  AstronomyPart() = default;
  void BuildAstronomyPart() {}
  TForm1& Form();
};
