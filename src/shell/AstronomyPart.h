#pragma once
// The astronomy displays of the main window: live sun and moon data, moon phases, planets.
//
// The live sky texts are kept by the one-second tick (ShellPart::Timer1Timer), which calls the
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

#include "shell/OneBasedArray.h"
#include "skytexts/LiveMoonTexts.h"
#include "skytexts/LiveSunTexts.h"
#include "skytexts/MoonTexts.h"
#include "skytexts/RiseSetTexts.h"
#include "skytexts/SkyLibrary.h"

class QLabel;
class TForm1;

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

  // The Planets page for the date of DateTimePicker6 and the time of DateTimePicker7 (the tick
  // sets both to now); it draws nothing until that page is built.
  void DisplayPlanetsClick() {}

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
  // Today's eclipse lines, found again at refresh ticks and when the date or the home changed.
  skytexts::TEclipseLines EclipseLines;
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
  // perihelion, aphelion, perigee and apogee.
  void LiveApsides(const TSkyTick& tick);
  // Minute ticks: the next solar eclipse, the day facts, the Moon's phase and age, the next
  // lunar eclipse.
  void LiveSkyEvents(const TSkyTick& tick);
  // The steps after the world clocks, in their order: LiveMoonNow, LiveMoonTransit,
  // LiveDistances, LiveApsides and LiveSkyEvents.
  void LiveMoonAndSky(const TSkyTick& tick);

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

 protected:
  AstronomyPart() = default;
  void BuildAstronomyPart() { BuildSkyTextLabels(); }
  void BuildSkyTextLabels();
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
  skytexts::TDaylightFlags TodayFlags(const TSkyTick& tick);
  const skytexts::SkyLibrary* testLibrary_ = nullptr;
  std::unique_ptr<skytexts::LoadedSkyLibrary> loadedLibrary_;
};
