#pragma once
// The astronomy displays of the main window: live sun and moon data, moon phases, planets.
//
// The live sky texts are kept by the tick (ShellPart::Timer1Timer), which calls the
// steps below once per tick, in this order, interleaved with its own blocks:
//
//   tick step 9  (clock texts)        LiveJulianDate       every tick
//   tick step 12 (sun and moon):      LiveSunToday         minute ticks
//                                     LiveSunDetails       refresh ticks
//     -- the tick's screen-saver block --
//                                     LiveSunNow           minute ticks
//                                     LiveMoonRiseSet      refresh ticks
//     -- the tick's AstroLabel4 and planets block, then EventLabel193, MoonLabel196 and the
//        world clocks --
//                                     LiveMoonNow          minute ticks (the picture at refresh
//                                                          ticks and every fifth minute)
//                                     LiveMoonTransit      refresh ticks
//                                     LiveDistances        refresh ticks, every tick on pages 0 and 3
//                                     LiveApsides          refresh ticks and when one has passed
//                                     LiveSkyEvents        minute ticks
//   tick step 13 (tray state)         reads SunTimes (HomeSunrise .. HomeTwilightEnd)
//
// Every step takes the tick's moment and rhythm (TSkyTick) and decides itself whether it runs
// on this tick, so the tick calls each of them on every tick. Minute ticks are those at which
// RefreshNeeded is set or a new minute began; refresh ticks those at which RefreshNeeded is set.
// The texts are made by the plain functions of src/skytexts; the steps gather the home, the
// options and the library and write the texts into the labels.
#include <QString>
#include <memory>
#include <optional>

#include "astronomy/PlanetTable.h"
#include "shell/OneBasedArray.h"
#include "skytexts/LiveMoonTexts.h"
#include "skytexts/LiveSunTexts.h"
#include "skytexts/MoonPhaseDisplays.h"
#include "skytexts/MoonTexts.h"
#include "skytexts/RiseSetTexts.h"
#include "skytexts/SkyLibrary.h"

class QButtonGroup;
class QComboBox;
class QDate;
class QTime;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QWidget;
class TForm1;

namespace shell {
class SundialView;
}
namespace widgets {
class TPictureBox;
}

class AstronomyPart {
 public:
  // ---- The labels of the live sky texts (SkyTextLabels.cpp) ----

  // The Sun and Moon page.
  QLabel* AstroLabel5 = nullptr;     // Julian date
  QLabel* AstroLabel6 = nullptr;     // sunrise, transit, sunset
  QLabel* AstroLabel7 = nullptr;     // the Sun's distance
  QLabel* AstroLabel8 = nullptr;     // the Sun's altitude at transit, the equation of time
  QLabel* AstroLabel9 = nullptr;     // the Moon's azimuth and altitude now
  QLabel* AstroLabel10 = nullptr;    // the azimuths of sunrise and sunset
  QLabel* AstroLabel11 = nullptr;    // twilight
  QLabel* AstroLabel12 = nullptr;    // moonrise, transit, moonset
  QLabel* AstroLabel13 = nullptr;    // the azimuths of moonrise and moonset
  QLabel* AstroLabel16 = nullptr;    // the Moon's lit fraction and tilt
  QLabel* AstroLabel17 = nullptr;    // the current phase
  QLabel* AstroLabel18 = nullptr;    // the Moon's altitude at transit
  QLabel* AstroLabel20 = nullptr;    // the day facts
  QLabel* AstroLabel23 = nullptr;    // the Sun's azimuth and altitude now
  QLabel* AstroLabel528 = nullptr;   // next perigee
  QLabel* AstroLabel565 = nullptr;   // the Moon's distance
  QLabel* AstroLabel641 = nullptr;   // next apogee
  QLabel* AstroLabel642 = nullptr;   // next perihelion
  QLabel* AstroLabel643 = nullptr;   // next aphelion
  QLabel* AstroLabel644 = nullptr;   // the Moon's age
  QLabel* RxAstroLabel22 = nullptr;  // the next phase
  QLabel* SAzText = nullptr;         // the Sun's azimuth now
  QLabel* SaltText = nullptr;        // the Sun's altitude now
  QLabel* MAzText = nullptr;         // the Moon's azimuth now
  QLabel* MAltText = nullptr;        // the Moon's altitude now
  QLabel* SolarEclipseLabel = nullptr;
  QLabel* LunarEclipseLabel = nullptr;
  // The Moon page and the Events page.
  QLabel* RXMoonLabel198 = nullptr;  // the next phase
  QLabel* MoonLabel197 = nullptr;    // the day facts
  QLabel* EventLabel194 = nullptr;   // the day facts
  // The Calendar page.
  QLabel* Label446 = nullptr;  // the old-style calendar's moon line, or the positions now
  QLabel* Label448 = nullptr;  // the old-style calendar's sun line, or today's sun
  QLabel* Label487 = nullptr;  // the sunrise countdown
  QLabel* Label490 = nullptr;  // the day facts
  QLabel* Label492 = nullptr;  // Julian date and distances, or the home location
  QLabel* Label493 = nullptr;  // sunrise, transit, sunset
  QLabel* Label517 = nullptr;  // the Moon's lit percent
  QLabel* Image1 = nullptr;    // the Moon as seen now

  // ---- The Moon page and the calendar page's moon-phase panel (MoonPage.cpp, MoonPhases.cpp;
  // what the slots show is made by skytexts/MoonPhaseDisplays.h) ----

  // One of the fifteen slots of the Moon page: the phase, weekday, date and year-and-time
  // labels and the picture.
  struct TMoonSlotControls {
    QLabel* Phase = nullptr;        // MoonLabel24 .. MoonLabel38
    QLabel* Weekday = nullptr;      // M39 .. M53
    QLabel* Date = nullptr;         // M54 .. M68
    QLabel* YearAndTime = nullptr;  // M373, M498, M500 .. M520
    widgets::TPictureBox* Picture = nullptr;  // Moon1Img .. Moon15Img
  };
  // Made as the page first comes up; until then the displays keep only the slots' dates.
  shell::OneBasedArray<TMoonSlotControls, skytexts::kMoonSlotCount> MoonSlots{};
  void EnsureMoonSlots();
  // The second set of slots 1 to 5, in the calendar page's side panel.
  struct TMoonPanelControls {
    QLabel* Weekday = nullptr;   // Label646 .. Label650
    QLabel* FullDate = nullptr;  // Label652 .. Label656
    widgets::TPictureBox* Picture = nullptr;  // Image16 .. Image20
  };
  shell::OneBasedArray<TMoonPanelControls, skytexts::kMoonSlotsPerBlock> MoonPanel{};
  // The panel holding the second set; the calendar view shows it in its moon-phase mode.
  QWidget* MoonPhasePanel = nullptr;
  QToolButton* ToolButton15 = nullptr;  // the chosen month and the next two
  QToolButton* ToolButton16 = nullptr;  // the full moons of the chosen year
  QPushButton* ChangeMoonPhasesImageButton = nullptr;
  widgets::TPictureBox* MoonPhaseImage = nullptr;  // the page's picture, at its brightness
  widgets::TPictureBox* SunAndMoonImage = nullptr;  // the Sun and Moon page's, the same
  // The date each slot leads to (B and C write them); a day or month of 0 holds no date.
  shell::OneBasedArray<skytexts::TSkyDate, skytexts::kMoonSlotCount> MoonPhaseDates{};

  // The chosen month in slots 1 to 5 and the panel (A), the chosen month and the next two (B),
  // the full moons of the chosen year (C).
  void MoonPhaseDisplayA();
  void MoonPhaseDisplayB();
  void MoonPhaseDisplayC();
  // Run before C and B by the toolbar buttons; nothing of their own to do.
  void MoonLeft() {}
  void MoonMiddle() {}
  // A display into the slots: each label as wide as its text and ending at its column (C's
  // dates starting at theirs), the pictures, the jump dates and the hand cursor where a slot
  // leads somewhere.
  void ShowMoonPhaseDisplay(const skytexts::TMoonPhaseDisplay& display);
  // A slot with a date shows it on the calendar page; a slot without one changes nothing.
  // True when the date was chosen.
  bool SelectMoonWindow(int slot);
  // A click on slot 1 to 15 (its picture or one of its labels).
  void MoonImgClick(int slot);
  void ToolButton15Click();
  void ToolButton16Click();
  void MoonTabSheetShow();
  // A JPEG picture of the user's for the Moon page: a file that cannot be read keeps the old
  // picture and says why.
  void ChangeMoonPhasesImageButtonClick();
  void ChangeAstronomyImageButtonClick() {}

  // ---- The options and links of the Sun and Moon page and the Preferences page
  // (SunAndMoonPage.cpp, AstronomyOptions.cpp). The settings change at once and reach the
  // files with Apply; the next tick shows the sky texts in the new unit or twilight. ----

  QRadioButton* RadioButton4 = nullptr;  // miles
  QRadioButton* RadioButton5 = nullptr;  // kilometres
  QRadioButton* RadioButton6 = nullptr;  // Earth radii
  QRadioButton* RadioButton1 = nullptr;  // civil twilight
  QRadioButton* RadioButton2 = nullptr;  // nautical twilight
  QRadioButton* RadioButton3 = nullptr;  // astronomical twilight
  QComboBox* DistanceBox = nullptr;      // the four units, AU too
  QComboBox* TwilightBox = nullptr;
  QComboBox* HoroscopeList = nullptr;    // the twelve signs
  QToolButton* SpeedButton74 = nullptr;  // human spaceflight news
  QToolButton* SpeedButton76 = nullptr;  // an interactive sky chart

  void RadioButton4Click() { ChooseDistanceUnit(0); }
  void RadioButton5Click() { ChooseDistanceUnit(1); }
  void RadioButton6Click() { ChooseDistanceUnit(2); }
  void RadioButton1Click() { ChooseTwilightType(0); }
  void RadioButton2Click() { ChooseTwilightType(1); }
  void RadioButton3Click() { ChooseTwilightType(2); }
  // The lists' choices; a list without a choice changes nothing.
  void DistanceBoxChange();
  void TwilightBoxChange();
  void HoroscopeListChange();
  // The controls show the settings (start-up, after a choice in the other control).
  void ShowAstronomyOptions();
  void SpeedButton74Click();
  void SpeedButton76Click();
  void AstronomyTabSheetShow();

  // ---- The Sundial page (SundialPage.cpp) ----

  shell::SundialView* SundialDial = nullptr;
  QLabel* SundialCaptionLabel = nullptr;  // the dial's latitude
  QLabel* SundialSunLabel = nullptr;      // the solar time and the Sun's height
  // The page's show: the full-size layout, the refresh flag once a few minutes have passed
  // since start-up, and the dial for the home latitude with the shadow of now.
  void SunDialTabSheetShow();
  void DrawSundial();

  // ---- The Planets page (PlanetsPage.cpp; the table is astronomy/PlanetTable.h, its texts
  // skytexts/PlanetTexts.h). The pickers and the two lines above the table are the tick's
  // (DateTimePicker6, DateTimePicker7, Label12, Label11). ----

  // The table, its button and its note are made as the page first comes up (until then the
  // two are empty and a table the tick made waits for them).
  void EnsurePlanetsPage();
  QTableWidget* PlanetGrid = nullptr;        // one row per planet
  QPushButton* DisplayPlanets = nullptr;     // shows the table for the pickers' moment
  // The table for the date of DateTimePicker6 and the time of DateTimePicker7 at home.
  void DisplayPlanetsClick();
  // The tick's table for the pickers' moment: made now if the Planets page is up, else when it
  // next comes up (CatchUpSkyPage).
  void ShowPlanetTableWhenSeen();

  // ---- State kept between ticks ----

  // Today's sun times at home as fractions of the day; the tick's tray step reads them.
  skytexts::THomeSunTimes SunTimes;
  // The moments of the next apsides last shown (universal time); zero until the first search,
  // so the first tick searches all four.
  struct TApsisTimes {
    double NextPerihelionTime = 0;
    double NextAphelionTime = 0;
    double NextPerigeeTime = 0;
    double NextApogeeTime = 0;
  };
  TApsisTimes Apsides;
  // The searches and the table a tick left for a page not in view (the apsides and eclipses of
  // Sun & Moon, the Planets table: a good part of a start's first tick, and of every minute in
  // the tray), made as their page comes up, for the moment it does.
  struct TWaitingSky {
    bool Apsides = false;
    bool PlanetTable = false;
    bool Eclipses = false;
  };
  TWaitingSky WaitingSky;
  // Today's eclipse lines, found again at refresh ticks and when the date or the home changed.
  skytexts::TEclipseLines EclipseLines;
  // Shows the eclipse lines of `today` at `home` on Sun & Moon, found if need be; with the page
  // not in view, leaves them to CatchUpSkyPage.
  void ShowEclipseLinesWhenSeen(const skytexts::THomeSky& home, const skytexts::TSkyDate& today);
  // The sun times of the favourite slots 1 to 8 (LocationSunText fills them), as fractions of
  // the day, read by the world-location panels.
  struct TFavouriteSun {
    shell::OneBasedArray<double, 8> FavouriteSunrise{};
    shell::OneBasedArray<double, 8> FavouriteSunset{};
    shell::OneBasedArray<double, 8> FavouriteTwilightStart{};
    shell::OneBasedArray<double, 8> FavouriteTwilightEnd{};
  };
  TFavouriteSun FavouriteSun;

  // ---- The tick's steps ----

  // The moment of a tick and its rhythm, as the tick decoded them.
  struct TSkyTick {
    skytexts::TClockMoment Now;  // today's date and the time of the home clock
    bool MinuteTick = false;     // RefreshNeeded is set or a new minute began
    bool RefreshTick = false;    // RefreshNeeded is set
  };

  // Every tick: the Julian date of the moment; AstroLabel5 at minute ticks.
  void LiveJulianDate(const TSkyTick& tick);
  // Minute ticks: today's sunrise, transit and sunset, the countdown and SunTimes' sunrise and
  // sunset; sets HomeDSTStartDayFlag.
  void LiveSunToday(const TSkyTick& tick);
  // Refresh ticks: the altitude at transit, the equation of time, the azimuths at rise and set,
  // the twilight and SunTimes' twilight.
  void LiveSunDetails(const TSkyTick& tick);
  // Minute ticks: the Sun's place now and whether Sun and Moon are rising.
  void LiveSunNow(const TSkyTick& tick);
  // Refresh ticks: moonrise, transit and moonset and their azimuths.
  void LiveMoonRiseSet(const TSkyTick& tick);
  // Minute ticks: the Moon's place, lit part and tilt; the picture at refresh ticks and at the
  // minute ticks of every fifth minute.
  void LiveMoonNow(const TSkyTick& tick);
  // Refresh ticks: the Moon's altitude at transit.
  void LiveMoonTransit(const TSkyTick& tick);
  // Refresh ticks, and every tick while the calendar or the Sun and Moon page is shown: the
  // distances of the Sun and the Moon (their labels at minute ticks) and Label492.
  void LiveDistances(const TSkyTick& tick);
  // Refresh ticks, and any tick after one of the shown moments has passed: the next
  // perihelion, aphelion, perigee and apogee; left for the Sun & Moon page to come up while
  // another is up.
  void LiveApsides(const TSkyTick& tick);
  // Minute ticks: the next solar eclipse, the day facts, the Moon's phase and age, the next
  // lunar eclipse.
  void LiveSkyEvents(const TSkyTick& tick);
  // The steps after the world clocks, in their order: LiveMoonNow, LiveMoonTransit,
  // LiveDistances, LiveApsides and LiveSkyEvents.
  void LiveMoonAndSky(const TSkyTick& tick);
  // As `page` comes up (by its tab or by code): what the ticks left for it, for the moment of
  // the home clock.
  void CatchUpSkyPage(int page);
  // `page` is the one up in the page control.
  bool PageInView(int page);

  // ---- Sun and moon texts for other views (the calendar, the world locations, printouts) ----

  // The library the texts are made with: the loaded astronomy library, or the one a test set.
  const skytexts::SkyLibrary& SkyLib();
  void UseSkyLibrary(const skytexts::SkyLibrary* library) { testLibrary_ = library; }
  // A library is loaded (or set by a test): without one SkyLib answers "nothing" everywhere.
  bool SkyLibAvailable();
  // The home location and options as the texts take them; the daylight-saving period of the
  // year the calendar shows, or (currentYear) of the present year.
  skytexts::THomeSky HomeSky(bool currentYear);

  // The Sun and the Moon at home on a date, for the year the calendar shows (they recompute
  // HomeDSTStartDayFlag).
  skytexts::TSunRiseSetText SunRiseSetText(int weekday, int day, int month, int year, int layout);
  skytexts::TMoonRiseSetText MoonRiseSetText(int weekday, int day, int month, int year, bool clock24Hour);
  // The Sun and twilight of a favourite slot (1 to 8) at a place, on a date; fills the slot's
  // FavouriteSun times.
  skytexts::TLocationSunText LocationSunText(int weekday, int day, int month, int year, double latitude,
                                             double longitude, double zone, bool slotDaylightSaving, int layout,
                                             int slot);
  // The old-style calendar's day `day` of its month: Label448 (Sun) and Label446 (Moon).
  void JulianSunAstronomy(int day);
  // Image1 shows the Moon lit by `percent`, waxing or waning, turned by `tilt`, composed from
  // the moon pictures start-up loaded (MoonSpriteBitmaps); the picture is kept in the second
  // of MoonWorkBitmaps.
  void UpdateMoonImage(bool waxing, double percent, double tilt);
  // The home at a moment of its clock as the planets, the sundial and the printed planets
  // take it.
  astronomy::TPlanetObserver HomeObserver(const QDate& date, const QTime& time);

 protected:
  AstronomyPart() = default;
  void BuildAstronomyPart() {
    BuildSkyTextLabels();
    BuildMoonPage();
    BuildSundialPage();
    BuildSunAndMoonPage();
  }
  void BuildSkyTextLabels();
  void BuildMoonPage();
  void BuildPlanetsPage();
  void BuildSundialPage();
  void BuildSunAndMoonPage();
  void ChooseDistanceUnit(int unit);
  void ChooseTwilightType(int type);
  TForm1& Form();

 private:
  // Values of one tick that later steps of the same tick reuse.
  struct TTickValues {
    double JulianDate = 0;
    QString JulianDateText;
    std::optional<skytexts::TSunToday> Sun;           // LiveSunToday's, on minute ticks
    std::optional<skytexts::TSkyNow> Sky;             // LiveSunNow's, on minute ticks
    std::optional<skytexts::TMoonRiseSetLines> Moon;  // LiveMoonRiseSet's, on refresh ticks
  };
  TTickValues tickValues_;
  skytexts::TMoonDisplayInputs MoonDisplayInputs();
  skytexts::TDaylightFlags TodayFlags(const TSkyTick& tick);
  // The Calendar page shows the tick's own day: its sun and Moon lines then follow the tick.
  bool TodayShown(const TSkyTick& tick);
  const skytexts::SkyLibrary* testLibrary_ = nullptr;
  std::unique_ptr<skytexts::LoadedSkyLibrary> loadedLibrary_;
};
