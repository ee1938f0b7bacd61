#pragma once
// Home and favourite locations, the world clocks, the desk clock, the map and globe.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>

#include "worldclock/FavouritePanels.h"
#include "worldclock/GlobeProjection.h"
#include "worldclock/LocationMap.h"
#include "worldclock/LocationState.h"
#include "worldclock/WorldClockRefresh.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QToolButton;
class QWidget;
class TForm1;

namespace widgets {
class TPictureBox;
}
namespace worldclock {
class GlobeView;
class TForm4;
class TForm6;
class TNewCityForm;
class TReplaceForm;
class TVeltAnalogClock;
}

namespace settings {
struct TSettings;
}

class WorldClockPart {
 public:
  // The zone list, the eight favourites and the home location with its daylight-saving state.
  worldclock::TLocationState Locations;
  QStringList LeftGlobeLayerFiles;  // the map layers start-up left for the Location page

  // Start-up's reading of the locations, after the settings are read: fills the zone list
  // from Data\TimeZones.TXT, loads the favourites from Data\Memorised Locations.TXT, makes
  // the favourite of slot MemLocation the home (and the city the Location tab shows), and
  // checks that the city file of ContinentIndex is there. A missing file ends the program
  // through FileError. "Now" is the platform clock's.
  void ReadHomeLocation(const settings::TSettings& settings);

  // ---- Start-up's share of the clocks, the desk clock, the map and the globe ----

  // The clock-face and hand colours (the colour table; the ClockFaces tab makes them), and the
  // daylight-saving rule lists of the location editor (weekdays Monday to Sunday and months,
  // each with "N/A" last), made by the main window until the editor is laid out.
  QComboBox* ComboBox8 = nullptr;
  QComboBox* ComboBox20 = nullptr;
  QComboBox* DSTStartWeekCombo = nullptr;
  QComboBox* DSTEndWeekCombo = nullptr;
  QComboBox* DSTStartMonthCombo = nullptr;
  QComboBox* DSTEndMonthCombo = nullptr;

  bool DeskClockVisible = false;  // the desk clock window is open
  bool GlobeRedraw = false;       // redraw the large globe every 40 ticks
  bool GlobeSpin = false;         // turn the large globe every tick (GlobeSpinning)
  int CompareSlot = 0;            // the favourite the comparison window compares with home
  // Windows made on first use (the comparison window is made at start-up).
  bool CityEditorFirstUse = false;
  bool DeskClockFirstUse = false;
  bool CompareFormFirstUse = false;

  // ---- The map and the globes of the Location tab (LocationPage.cpp builds the controls,
  // LocationMapPart.cpp holds the handlers; the plain rules are in LocationMap.h) ----

  struct TMapState {
    int MapRegionView = 0;          // 0 centred on the mark, 1 to 11 a region view (TMapRegionView)
    bool Globe42Spherical = false;  // the small globe is a globe, not a flat map
    int GlobeRedrawCountdown = 0;   // ticks to the next periodic redraw of the large map
    int ClickedObjectId = 0;        // the object last clicked on the large map (0: none)
    QString ChosenCityName;         // the city the small globe names
    // Panning the time-zone map: dragging from a left click to a right click.
    bool ZoneMapDragging = false;
    QPoint ZoneMapPress;     // in the picture's own pixels
    QPoint ZoneMapLastMove;
  };
  TMapState Map;

  // The map panel: the tool bars, the large map over the world picture, the favourites' B
  // panels. In the normal layout it fills the Location tab; full screen it covers the window.
  QFrame* Panel32 = nullptr;
  QFrame* ToolBar13 = nullptr;
  QFrame* ToolBar14 = nullptr;
  QToolButton* ToolButton41 = nullptr;  // the home-city and region menu
  QToolButton* ToolButton22 = nullptr;  // the large map as a globe (down) or flat
  QToolButton* ToolButton23 = nullptr;  // zoom out
  QToolButton* ToolButton24 = nullptr;  // zoom in
  QToolButton* ToolButton44 = nullptr;  // full screen (down)
  QToolButton* ToolButton46 = nullptr;  // the map controls back to their normal places
  QToolButton* ToolButton49 = nullptr;  // the world picture with the coordinate readout (down)
  QToolButton* CityMapButton = nullptr; // the small globe and the time-zone map in place of the large map
  QScrollBar* UpDown13 = nullptr;       // the globe's time steps
  QFrame* Panel13 = nullptr;
  QLabel* Label488 = nullptr;           // the name of the object clicked on the large map
  worldclock::GlobeView* Globe41 = nullptr;
  widgets::TPictureBox* WorldmapImg = nullptr;
  QLabel* Compass = nullptr;            // the coordinate readout
  QScrollBar* sbtime = nullptr;         // the globe's time: minutes of the day
  QScrollBar* sbdate = nullptr;         // and days since 1 January
  QLabel* Datetime77 = nullptr;
  std::array<QFrame*, 8> BPanels{};     // Panel22 to Panel29
  // The city view in the large map's place: the small globe and the time-zone map.
  QFrame* CityView = nullptr;
  QFrame* ToolBar15 = nullptr;
  QToolButton* ToolButton39 = nullptr;  // the small globe as a globe (down) or flat
  QToolButton* ToolButton47 = nullptr;  // the whole small globe with the city's label (down)
  QToolButton* ToolButton52 = nullptr;  // the home-city menu
  QToolButton* ToolButton38 = nullptr;  // the home-city menu
  worldclock::GlobeView* Globe42 = nullptr;
  QLabel* LocationLabel = nullptr;      // names the chosen city on the small globe
  QFrame* Panel35 = nullptr;            // the frame of the time-zone map
  widgets::TPictureBox* Image7 = nullptr;
  QLabel* Label356 = nullptr;           // the time-zone map's caption
  // The city choice above the tool row: the region and city lists (their handlers come with
  // the city choice).
  QFrame* CityChoicePanel = nullptr;
  QComboBox* ContinentCombo = nullptr;
  QComboBox* CityCombo = nullptr;
  // PopupMenu3: the eight home cities (Test11 .. Test81), a separator, the region views
  // 0 to 11 at item 9 + view, then the globe's spin.
  QMenu* PopupMenu3 = nullptr;
  std::array<QAction*, worldclock::kRegionViewCount> RegionItems{};
  QAction* SpinGlobe1 = nullptr;
  // The preferences "big map" and "hide the title bar" (made here until the Preferences page
  // is laid out).
  QCheckBox* CheckBox14 = nullptr;
  QCheckBox* CheckBox19 = nullptr;

  // Start-up's map services. A missing layer file ends the program through FileError; a
  // damaged one is loaded as far as it is good, with a message.
  void LoadGlobeEnvironment(const QString& environmentFilePath);
  void NewGlobeClick();
  void AddGlobePointLayer();  // the mark's layer, point presenter 99
  void LoadGlobeLayers(const QStringList& layerFiles);  // the nine; the first two also into Globe42
  // The same for start-up: the files are checked now and read as the Location page, which
  // alone shows the maps, first comes up (shell/LatePictures.h).
  void CheckGlobeLayers(const QStringList& layerFiles);
  // Reads the layers CheckGlobeLayers left; nothing once they are read.
  void ReadLeftGlobeLayers();
  // The large map as a globe centred on the home, or the flat world map.
  void ShowGlobeProjection(bool spherical);
  // Start-up's last map step: the time-zone map picture at its stored place and the map
  // buttons and preferences as the settings left them.
  void StartLocationMap();
  // The small globe on the chosen city, with that city's object selected and its label.
  void ShowChosenCityOnGlobe();
  // The tick's share: the spin and the periodic redraw of the large map.
  void GlobeTick();

  // Handlers.
  void WorldmapImgMouseMove(int x, int y);
  void ToolButton22Click();
  void ToolButton23Click();
  void ToolButton24Click();
  void ToolButton39Click();
  void ToolButton38Click();
  void ToolButton41Click();
  void ToolButton52Click();
  void ToolButton44Click();
  void ToolButton46Click();
  void ToolButton47Click();
  void ToolButton49Click();
  void CityMapButtonClick();
  void Image7MouseDown(Qt::MouseButton button, Qt::MouseButtons held, int x, int y);
  void Image7MouseMove(Qt::MouseButtons held, int x, int y);
  void Globe41Click(worldclock::TGeoPoint point);
  void SpinGlobe1Click();
  void CheckBox14Click();
  // The Location tab's share of the page change: the ocean views and the full-screen map.
  void LocationPageShown();
  // The region views.
  void Home1Click();
  void Europe1Click();
  void USA1Click();
  void Australasia1Click();
  void Asia1Click();
  void MiddleEast1Click();
  void Africa1Click();
  void SouthAmerica1Click();
  void AtlanticOcean1Click();
  void IndianOcean1Click();
  void ShowWholeWorld();  // the whole world on the large globe or map
  void CentralEurope1Click();
  void ShowRegionView(int view);  // by number, as the region items do

  // The map label: the chosen city named on the small globe while ToolButton47 is down.
  void DisplayLabel();
  // Where a point (latitude, longitude WEST positive) is on the small globe, in its pixels;
  // Depth below 0 when it is on the far side.
  worldclock::TPixelPoint CalculateLabelXYZ(double latitude, double longitudeWest) const;
  QPoint CalculateLabelXY(double latitude, double longitudeWest) const;

  // The layouts of the map panel (exposed for pictures of a given screen).
  void ApplyMapLayout(const worldclock::TMapLayout& layout, bool fullScreen);

  // ---- Choosing cities: the region and city lists, the record shown, Store and Use, the
  // replace window and the city editor (LocationPage.cpp and CityDialogs.cpp build them,
  // CityChoicePart.cpp holds the handlers; the rules are in CityChoice.h and NewCity.h) ----

  // The record of the city shown (read only; the lists show the rule: item = field value,
  // month − 1, the last items "N/A").
  QLineEdit* CountryEdit = nullptr;
  QLineEdit* LatitudeEdit = nullptr;
  QLineEdit* BearingNSEdit = nullptr;
  QLineEdit* LongitudeEdit = nullptr;
  QLineEdit* BearingWEEdit = nullptr;
  QComboBox* TimeZoneCombo = nullptr;  // the zone lines (kept hidden: TimeZoneEdit shows the city's)
  QLineEdit* TimeZoneEdit = nullptr;
  QComboBox* DSTStartDayCombo = nullptr;
  QComboBox* DSTEndDayCombo = nullptr;
  QPushButton* MemoriseButton = nullptr;  // Store
  QPushButton* UseButton = nullptr;       // Use
  QPushButton* Button4 = nullptr;         // enabled with Store; does nothing
  QPushButton* Button16 = nullptr;        // Store, choosing the favourite to replace
  QPushButton* Button1 = nullptr;         // a new city of the user's own
  QPushButton* Button5 = nullptr;         // amend the user's city shown
  bool SundialRedrawNeeded = false;       // the chosen city changed

  struct TCityDialogs {
    worldclock::TReplaceForm* ReplaceForm = nullptr;  // made on first use
    worldclock::TNewCityForm* NewCityForm = nullptr;  // made on first use
    // The city each window was opened for, so that a change of the Location tab meanwhile
    // never stores or amends another city.
    worldclock::TLocationRec ReplaceCity;
    worldclock::TLocationRec AmendedCity;
    int AmendedIndex = -1;
    bool AmendingCity = false;
  };
  TCityDialogs CityDialogs;

  void ContinentComboChange();
  void CityComboChange();
  void LocationTabSheetShow();
  void MemoriseButtonClick();
  void UseButtonClick();
  void DaylightComboChange();
  // The home-city items of PopupMenu3: item k makes the k-th city of CityCombo the home.
  void HomeMenuItemClick(int item);
  void Test11Click() { HomeMenuItemClick(0); }
  void Test21Click() { HomeMenuItemClick(1); }
  void Test31Click() { HomeMenuItemClick(2); }
  void Test451Click() { HomeMenuItemClick(3); }
  void Test51Click() { HomeMenuItemClick(4); }
  void Test61Click() { HomeMenuItemClick(5); }
  void Test71Click() { HomeMenuItemClick(6); }
  void Test81Click() { HomeMenuItemClick(7); }
  void Button16Click();
  void ReplaceFormRowClick(int row);
  void ReplaceFormButton2Click();
  void Button1Click();
  void Button4Click() {}
  void Button5Click();
  void NewCityFormButton2Click();
  // Store and Use of a given record (the Location tab's city, or the city a window was
  // opened for). True when the favourites were changed.
  bool StoreCity(const worldclock::TLocationRec& city);
  bool UseCity(const worldclock::TLocationRec& city);

  // ---- The world clocks and the favourites' panels (ClockFacesPage.cpp builds them,
  // WorldClocksPart.cpp holds the refreshes and the clock-face handlers; the arithmetic and
  // the texts are in WorldClockRefresh.h and FavouritePanels.h) ----

  // A slot's world-clock panel on the ClockFaces tab.
  struct TClockPanel {
    QFrame* ShapeA = nullptr;   // ShapeC1A: behind the name and the clock
    QFrame* ShapeB = nullptr;   // ShapeC1B: behind the time, date and zone
    QLabel* City = nullptr;     // CityC1
    QLabel* Time = nullptr;     // TimeC1
    QLabel* Date = nullptr;     // DateC1
    QLabel* TimeZone = nullptr; // TimeZoneC1
    worldclock::TVeltAnalogClock* Analog = nullptr;  // Analog1
  };
  // A slot's row of the favourites list.
  struct TFavouriteRow {
    QFrame* Shape = nullptr;       // Shape27, Shape11, Shape12, Shape14 .. Shape18
    QLabel* City = nullptr;        // City1
    QLabel* Location = nullptr;    // Location1: the coordinates
    QLabel* Time = nullptr;        // Time1: zone and distance
    QLabel* Difference = nullptr;  // Label364 family: the difference from the selected slot
    QLabel* DateTime = nullptr;    // Label499 family
  };
  // The labels of a slot's B panel on the Location tab. The panel shows the name and the date
  // and time; the sun times, the twilight and the zone are in its tool tip, as the panel is
  // too small for five lines.
  struct TBPanel {
    QFrame* Panel = nullptr;     // Panel26, Panel27, Panel28, Panel29, Panel25, Panel24, Panel23, Panel22
    QLabel* City = nullptr;      // CityB1B
    QLabel* Location = nullptr;  // LocationB1B: the twilight
    QLabel* TimeZone = nullptr;  // TimeZoneB1B
    QLabel* RiseSet = nullptr;   // RiseSetB1B
    QLabel* Time = nullptr;      // TimeB1B
  };
  worldclock::TSlotArray<TClockPanel> ClockPanels{};
  worldclock::TSlotArray<TFavouriteRow> FavouriteRows{};
  worldclock::TSlotArray<TBPanel> BPanelsOfSlots{};
  QCheckBox* CheckBox12 = nullptr;  // hour digits on the clock faces
  QCheckBox* CheckBox18 = nullptr;  // white digits
  QMenu* PopupMenu2 = nullptr;      // the favourites, the selected one checked
  worldclock::TSlotArray<QAction*> ClockMenuItems{};

  // What the two refreshes worked out, kept between calls.
  struct TWorldClocks {
    worldclock::TSlotArray<double> FavouriteClockHours{};
    worldclock::TSlotArray<QString> FavouriteDateTexts;
    worldclock::TSlotArray<int> FavouriteDayNumbers{};
    worldclock::TSlotArray<int> FavouriteYears{};
    worldclock::TSlotArray<worldclock::TSlotTime> SlotTimes{};
    worldclock::TSlotArray<int> DifHours{};  // the analog clocks' offsets from the PC clock
    worldclock::TSlotArray<int> DifMinutes{};
    worldclock::TSlotArray<int> DayStates{};
    worldclock::TSlotArray<worldclock::TSunDay> Sun{};
    worldclock::TSlotArray<QString> SunTexts;
    worldclock::TSlotArray<QString> TwilightTexts;
    worldclock::TSlotArray<QString> FavouriteDistanceTexts;
    worldclock::TSlotArray<QString> ZoneAndDistanceTexts;
    // The comparison window's texts and colours, for the window to show.
    worldclock::TCompareLocationTexts CompareLocations;
    worldclock::TCompareClockTexts CompareClocks;
  };
  TWorldClocks WorldClocks;

  // The world refresh pair, always run in this order. UpdateWorldLocations: names,
  // coordinates, distances, sun and twilight texts, the slot menus and the comparison window's
  // fixed half. UpdateWorldClocks: each slot's time, date, clock offsets, day colours and
  // differences, and the comparison window's clocks and hour grid. The tick runs the pair once
  // a minute (and when a refresh is due); the analog clocks move their hands by themselves.
  void UpdateWorldLocations();
  void UpdateWorldClocks();
  // The pair as start-up and the minute tick run it: the locations' half (a rise and set
  // search for each slot, a good part of start-up and of each minute in the tray) only while
  // something shows it (the World Clocks or Location page, the comparison window), else it
  // waits. Start-up catches up after the window is first drawn, a page as it comes up.
  void UpdateWorldWhenSeen();
  bool WorldLocationsSeen();
  // The comparison window is up, on its own or beside the main window.
  bool CompareWindowUp() const;
  // Runs the pair if the locations' half is waiting.
  void CatchUpWorldLocations();
  bool WorldLocationsWaiting = false;
  // A slot's day state at its local time; colours its three panels.
  int HighlightLocation(int slot, int hour, int minute);

  // The World Clocks page is made as it first comes up (by its tab or by code, or for the desk
  // clock, which shows its panels), with what start-up gave it before; until then its
  // controls are null and the refreshes leave them.
  void EnsureClockFacesPage();
  // The clock-face options; the stored ones in the page's controls and on its clocks (the page
  // made).
  void ShowClockFaceOptions();
  void ClockFacesTabSheetShow();
  void ComboBox8Change();
  void ComboBox20Change();
  void CheckBox12Click();
  void CheckBox18Click();

  // ---- The comparison window (CompareForm.h; CompareDeskClockPart.cpp holds the handlers) ----

  // Made once, at the first press on a slot (or by CreateCompareForm), then only shown and
  // hidden; the window and its 96 hour cells are not the least of a start.
  worldclock::TForm4* Form4 = nullptr;
  // Start-up's step: the slots' controls answer presses from now on; the window itself
  // waits for the first.
  void StartCompareSlots();
  // The same, with the window made now.
  void CreateCompareForm();
  // A press of any mouse button on one of the fifteen controls that show favourite `slot`
  // (its world-clock panel, its row of the favourites list, its B panel, its clock): that
  // slot becomes the away side, both refreshes run and the window is shown, beside the main
  // window in a 1024-pixel band centred on a screen that is wide enough.
  void CompareSlotMouseDown(int slot);
  // The comparison window's Close button: the main window is centred again when "Auto
  // Centre" is on and the screen is wide enough.
  void Form4Button1Click();

  // ---- The desk clock (DeskClockForm.h) ----

  worldclock::TForm6* Form6 = nullptr;  // made on first use
  QPushButton* Image3 = nullptr;        // the ClockFaces tab's button that opens it
  // Opens the desk clock in its settings view, making it the first time.
  void Image3Click();
  // Brings the open desk clock back to view (the tray does this).
  void ShowDeskClockAgain();
  // The desk clock's compact view, as start-up shows a desk clock it reopens.
  void Form6Button4Click();
  // The desktop's screen saver started (true) or ended: a shown desk clock hides, and
  // DeskClockVisible stays as it was so the tray can bring it back.
  void ScreenSaverActiveChanged(bool active);

 protected:
  WorldClockPart() = default;
  void BuildWorldClockPart();
  TForm1& Form();
  const TForm1& Form() const;

 private:
  // Reads the map layer files into both maps (the first two also into Globe42); a damaged one
  // as far as it is good, with one message for all.
  void ReadGlobeLayers(const QStringList& layerFiles);
  // Builds the Location tab's map controls onto `page` and the two preferences onto
  // `preferences` (LocationPage.cpp).
  void BuildLocationPage(QWidget* page, QWidget* preferences);
  void BuildCityChoice();
  void ConnectLocationPage();
  void ConnectCityChoice();
  // The region's cities into CityCombo, and the buttons as the region allows.
  void FillCityList();
  // The record of ChosenLocation in the tab's edits and lists, and on the small globe.
  void ShowChosenRecord();
  // Start-up: the region and city of the settings selected, the home shown.
  void ShowStartCity(int region, int city);
  void CreateReplaceForm();
  void CreateNewCityForm();
  // The favourites read again and the panels refreshed after a change of the file.
  void ReloadFavourites();
  void ShowFavouritesChangeProblem(const QString& error, const QString& keptAs);
  // The desktop's date and time settings, where the time zone is changed (a message when the
  // desktop has none).
  void OpenDateTimeSettings();
  // The ClockFaces tab: the options, the eight clock panels and the favourites list; and the
  // labels of the Location tab's B panels (ClockFacesPage.cpp).
  void BuildClockFacesPage(QWidget* page);
  void BuildBPanelLabels();
  void ConnectClockFacesPage();
  void ForEachWorldClock(const std::function<void(worldclock::TVeltAnalogClock&)>& change);
  // Today's sun and twilight texts of a slot with its four day fractions.
  struct TSlotSunText {
    QString Text;
    QString Twilight;
    worldclock::TSunDay Sun;
  };
  TSlotSunText SlotSunText(int slot, const QDate& today);
  void CheckRegionItem(int view);
  double FlatScaleFactorNow() const;
  void CentreOnMark();
  // The press handlers of the fifteen controls of each slot, set once (those of the World
  // Clocks page as it is made).
  void ConnectCompareSlots();
  void ConnectCompareSlotsOfClockFaces();
  void InstallCompareSlotFilter(int slot, std::initializer_list<QWidget*> controls);
  bool compareSlotsConnected_ = false;
  QObject* compareSlotFilter_ = nullptr;
  void MakeCompareWindow();
};
