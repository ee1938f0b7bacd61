#pragma once
// Home and favourite locations, the world clocks, the desk clock, the map and globe.
#include <QString>
#include <QStringList>

#include "worldclock/LocationState.h"

class QComboBox;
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

  // ---- Start-up's share of the clocks, the desk clock, the map and the globe ----

  // The clock-face and hand colours (the colour table), and the daylight-saving rule lists
  // of the location editor (weekdays Monday to Sunday and months, each with "N/A" last).
  // Made by the main window until their pages are laid out.
  QComboBox* ComboBox8 = nullptr;
  QComboBox* ComboBox20 = nullptr;
  QComboBox* DSTStartWeekCombo = nullptr;
  QComboBox* DSTEndWeekCombo = nullptr;
  QComboBox* DSTStartMonthCombo = nullptr;
  QComboBox* DSTEndMonthCombo = nullptr;

  bool DeskClockVisible = false;  // the desk clock window is open
  bool GlobeRedraw = false;       // redraw the large globe every 40 ticks
  bool GlobeSpin = false;         // turn the large globe every tick
  int CompareSlot = 0;            // the favourite the comparison window compares with home
  // The globe's clock: minutes of the day and days since 1 January when start-up set it.
  int sbtime = 0;
  int sbdate = 0;
  // Windows made on first use (the comparison window is made at start-up).
  bool CityEditorFirstUse = false;
  bool DeskClockFirstUse = false;
  bool CompareFormFirstUse = false;

  // The world-clock services start-up calls. The map, the globes, the clocks and the desk
  // clock come with their pages; until then these do nothing.
  void LoadGlobeEnvironment(const QString& /*environmentFilePath*/) {}
  void AddGlobePointLayer() {}                             // a layer with point presenter 99
  void LoadGlobeLayers(const QStringList& /*layerFiles*/) {}  // the nine map layers, checked
  void CreateCompareForm() { CompareFormFirstUse = false; }
  void UpdateWorldLocations() {}
  void UpdateWorldClocks() {}
  void Image3Click() {}        // opens the desk clock
  void Form6Button4Click() {}  // the desk clock's Button4Click
  void ComboBox8Change() {}
  void ComboBox20Change() {}
  void CheckBox12Click() {}
  void CheckBox18Click() {}
  void ToolButton39Click() {}
  void ToolButton47Click() {}
  void ToolButton49Click() {}
  void ShowGlobeProjection(bool /*spherical*/) {}  // the large globe as a globe or a flat map
  void Europe1Click() {}
  void USA1Click() {}
  void Australasia1Click() {}
  void Asia1Click() {}
  void MiddleEast1Click() {}
  void Africa1Click() {}
  void SouthAmerica1Click() {}
  void AtlanticOcean1Click() {}
  void IndianOcean1Click() {}
  void ShowWholeWorld() {}  // the whole world on the large globe or map
  void CentralEurope1Click() {}

 protected:
  WorldClockPart() = default;
  void BuildWorldClockPart() {}
  TForm1& Form();
};
