/*
 * Fills the sun, moon and sky labels from the clock, the home place and the astronomy library, and
 * builds the same kinds of text for other dates and places. The live steps share tickValues_:
 * LiveJulianDate clears it at the start of a tick, and the sun, sky and moon steps leave results
 * there for the later ones, so their order matters. Long searches wait in WaitingSky while the
 * Astronomy page is out of view, and CatchUpSkyPage runs them when it is shown.
 */
#include "shell/AstronomyPart.h"

#include <QLabel>
#include <QPixmap>

#include "calendar/CalendarRules.h"
#include "core/DateTimeBase.h"
#include "platform/PlatformServices.h"
#include "shell/TForm1.h"
#include "shell/TickRules.h"
#include "widgets/TabSheets.h"

namespace {

using skytexts::TClockMoment;

// A label that has not been created is skipped, so the steps need no checks of their own.
void Show(QLabel* label, const QString& text) {
  if (label) label->setText(text);
}

// The moment as a date-time value of the home clock; nothing for a date the calendar lacks.
std::optional<core::TDateTime> DateTimeOf(const TClockMoment& now) {
  core::TDateTime date = 0, time = 0;
  // Both parts must be encodable; an impossible date or time gives no value, and the callers then
  // skip their step.
  if (!core::TryEncodeDate(now.Date.Year, now.Date.Month, now.Date.Day, date) ||
      !core::TryEncodeTime(now.Hour, now.Minute, now.Second, 0, time))
    return std::nullopt;
  // Whole days plus a fraction of a day: 18:00 adds 0.75.
  return date + time;
}

// Weekday 0 = Monday .. 6 = Sunday of a date of the home clock.
int WeekdayOf(const skytexts::TSkyDate& date) {
  core::TDateTime value = 0;
  // A date that cannot be encoded counts as Monday.
  if (!core::TryEncodeDate(date.Year, date.Month, date.Day, value)) return 0;
  // DayOfWeek counts from Sunday as 1: Sunday gives (1 + 5) % 7 = 6 and Monday (2 + 5) % 7 = 0.
  return (core::DayOfWeek(value) + 5) % 7;
}

}  // namespace

// Right only because this part is a base of TForm1; an AstronomyPart standing alone must not call
// it.
TForm1& AstronomyPart::Form() { return static_cast<TForm1&>(*this); }

// ---- The library and the home ----

const skytexts::SkyLibrary& AstronomyPart::SkyLib() {
  // A test library goes first. Otherwise the wrapper is made once, from the table AstroLib() gives
  // at that moment. Before the library is loaded that table is all nulls, which is why the tick
  // steps ask SkyLibAvailable first.
  if (testLibrary_) return *testLibrary_;
  if (!loadedLibrary_) loadedLibrary_ = std::make_unique<skytexts::LoadedSkyLibrary>(Form().AstroLib());
  return *loadedLibrary_;
}

bool AstronomyPart::SkyLibAvailable() { return testLibrary_ || Form().AstroLibLoaded(); }

// Gathers the home place and the display options for one calculation. With currentYear the
// daylight saving days of the present year are used, as the live steps need; the texts for a
// chosen date pass false and get the other pair of days.
skytexts::THomeSky AstronomyPart::HomeSky(bool currentYear) {
  const TForm1& form = Form();
  const worldclock::TLocationState& where = form.Locations;
  const settings::TLx600Settings& options = form.Settings.Lx600;
  skytexts::THomeSky home;
  home.Latitude = where.HomeLatitude;
  home.Longitude = where.HomeLongitude;
  home.TimeZone = where.HomeTimeZone;
  home.DaylightType = options.DaylightType;
  home.DSTStartDay = currentYear ? where.HomeDSTStartDayNow : where.HomeDSTStartDay;
  home.DSTEndDay = currentYear ? where.HomeDSTEndDayNow : where.HomeDSTEndDay;
  home.DSTActive = where.HomeDSTActive;
  home.Clock24Hour = options.Clock24Hour;
  home.DistanceUnit = options.DistanceUnit;
  home.TwilightType = options.TwilightType;
  return home;
}

skytexts::TDaylightFlags AstronomyPart::TodayFlags(const TSkyTick& tick) {
  // LiveSunToday has usually worked out the flags in this tick already, so they are reused.
  // Otherwise they are worked out from a copy of the start-up flag, which itself stays unchanged.
  if (tickValues_.Sun) return tickValues_.Sun->Flags;
  int flag = Form().Startup.HomeDSTStartDayFlag;
  return skytexts::TodayDaylightFlags(HomeSky(true), tick.Now.Date, flag);
}

bool AstronomyPart::TodayShown(const TSkyTick& tick) {
  const TForm1& form = Form();
  return form.ChosenYear == tick.Now.Date.Year && form.ChosenMonth == tick.Now.Date.Month &&
         form.ChosenDay == tick.Now.Date.Day;
}

// ---- The tick's steps ----

void AstronomyPart::LiveJulianDate(const TSkyTick& tick) {
  // Empties the results of the last tick. The later steps take a missing Sun, Sky or Moon as a
  // sign that it was not worked out in this tick, so this step must run first.
  tickValues_ = {};
  // Between minutes only the real-time line uses the date.
  if (!SkyLibAvailable() || (!tick.MinuteTick && !Form().Settings.Lx2003.RealTimeAstronomy)) return;
  tickValues_.JulianDate = skytexts::PresentJulianDate(SkyLib(), tick.Now);
  tickValues_.JulianDateText = skytexts::JulianDateText(tickValues_.JulianDate);
  if (tick.MinuteTick) Show(AstroLabel5, QStringLiteral("Julian Date: ") + tickValues_.JulianDateText);
}

void AstronomyPart::LiveSunToday(const TSkyTick& tick) {
  if (!tick.MinuteTick || !SkyLibAvailable()) return;
  TForm1& form = Form();
  const bool todayShown = TodayShown(tick);
  // The countdown to the next sun event makes sense only while the Calendar page shows today.
  const bool countdown = todayShown && form.Settings.Lx2003.SolarEvent;
  skytexts::TSunToday sun = skytexts::SunToday(SkyLib(), HomeSky(true), form.Startup.HomeDSTStartDayFlag, tick.Now,
                                               countdown, form.Calendar.JulianMode, SunTimes);
  Show(AstroLabel6, sun.LongText);
  Show(Label493, sun.LongText);
  // The Calendar page's sun lines are the shown date's: today's go there only while today is
  // shown (another date keeps the lines the date road gave it, as its Moon line does).
  if (todayShown) {
    // The short text and the status text are optional; a missing one leaves its label as it was.
    if (sun.ShortText) Show(Label448, *sun.ShortText);
    if (sun.StatusText) Show(Label487, *sun.StatusText);
  }
  // Kept for LiveSunDetails and TodayFlags. It is moved, so the labels above must be filled first.
  tickValues_.Sun = std::move(sun);
}

void AstronomyPart::LiveSunDetails(const TSkyTick& tick) {
  // Needs the result of LiveSunToday from this same tick, so a refresh tick that is not also a
  // minute tick shows no details.
  if (!tick.RefreshTick || !tickValues_.Sun) return;
  const skytexts::TSunDetails details =
      skytexts::SunDetails(SkyLib(), HomeSky(true), tickValues_.JulianDate, tick.Now.Date, *tickValues_.Sun, SunTimes);
  Show(AstroLabel8, details.TransitAndEquationText);
  Show(AstroLabel10, details.AzimuthText);
  Show(AstroLabel11, details.TwilightText);
}

void AstronomyPart::LiveSunNow(const TSkyTick& tick) {
  if (!tick.MinuteTick || !SkyLibAvailable()) return;
  skytexts::TSkyNow sky = skytexts::SkyNow(SkyLib(), HomeSky(true), tickValues_.JulianDate);
  Show(SAzText, sky.SunAzimuthText);
  Show(SaltText, sky.SunAltitudeText);
  Show(AstroLabel23, sky.SunLine);
  // LiveMoonNow works from this sky position and does nothing without it.
  tickValues_.Sky = std::move(sky);
}

void AstronomyPart::LiveMoonRiseSet(const TSkyTick& tick) {
  if (!tick.RefreshTick || !SkyLibAvailable()) return;
  // Runs after LiveSunToday so that the sun step's daylight flags can be reused.
  const skytexts::TDaylightFlags flags = TodayFlags(tick);
  skytexts::TMoonRiseSetLines moon = skytexts::MoonRiseSetLines(
      SkyLib(), HomeSky(true), Form().Startup.HomeDSTStartDayFlag, tick.Now.Date, WeekdayOf(tick.Now.Date), flags);
  Show(AstroLabel12, moon.RiseSetText);
  Show(AstroLabel13, moon.AzimuthText);
  // Kept for LiveMoonTransit, which needs the rise and set results.
  tickValues_.Moon = std::move(moon);
}

void AstronomyPart::LiveMoonNow(const TSkyTick& tick) {
  if (!tick.MinuteTick || !tickValues_.Sky) return;
  TForm1& form = Form();
  const skytexts::TMoonNow moon = skytexts::MoonNow(SkyLib(), HomeSky(true), tickValues_.JulianDate, *tickValues_.Sky);
  Show(MAzText, moon.AzimuthText);
  Show(MAltText, moon.AltitudeText);
  Show(AstroLabel9, moon.Line);
  // The Calendar page's Moon line belongs to the date shown: another date, or the Julian calendar,
  // keeps the text put there for it, as JulianSunAstronomy does.
  if (TodayShown(tick) && !form.Calendar.JulianMode) Show(Label446, moon.PositionsLine);
  Show(AstroLabel16, moon.LitLine);
  Show(Label517, moon.LitPercentText);
  // The picture changes slowly, so it is drawn at a refresh and at minutes divisible by 5, such as
  // 10:05 and 10:10, not on each minute tick.
  if (tick.RefreshTick || tick.Now.Minute % 5 == 0) UpdateMoonImage(moon.Waxing, moon.LitPercent, moon.Tilt);
}

void AstronomyPart::LiveMoonTransit(const TSkyTick& tick) {
  if (!tick.RefreshTick || !tickValues_.Moon) return;
  Show(AstroLabel18, skytexts::MoonTransitAltitudeText(SkyLib(), HomeSky(true), tick.Now.Date, *tickValues_.Moon));
}

void AstronomyPart::LiveDistances(const TSkyTick& tick) {
  TForm1& form = Form();
  // -1 stands for no page control and matches no page, so only a refresh tick then goes on.
  const int page = form.PageControl1 ? form.PageControl1->ActivePageIndex() : -1;
  if (!tick.RefreshTick && page != ShellPart::kCalendarPage && page != ShellPart::kAstronomyPage) return;
  const bool realTime = form.Settings.Lx2003.RealTimeAstronomy;
  // Only the minute ticks and the real-time line show them.
  if (!tick.MinuteTick && !realTime) return;
  const std::optional<core::TDateTime> now = DateTimeOf(tick.Now);
  if (!now) return;
  const skytexts::THomeSky home = HomeSky(true);
  const skytexts::TDistances distances =
      skytexts::Distances(skytexts::UniversalTimeOf(*now, home, home.DSTActive), home.DistanceUnit);
  // With the real-time line on, this step can run on every tick, but the two long labels still
  // change only with the minute.
  if (tick.MinuteTick) {
    Show(AstroLabel7, QStringLiteral("Sun's Distance to Earth: ") + distances.SunText);
    Show(AstroLabel565, QStringLiteral("Moon's Distance to Earth: ") + distances.MoonText);
  }
  // This label is shared: it shows the running figures when they are switched on and the home's
  // description when they are not.
  Show(Label492, realTime ? skytexts::RealTimeAstronomyText(tickValues_.JulianDateText, distances)
                          : form.Locations.HomeDescription);
}

// Shows the next perihelion, aphelion, perigee and apogee and keeps their moments. Most ticks only
// compare the time with the four stored moments; a new search starts at a refresh or once one of
// them has passed.
void AstronomyPart::LiveApsides(const TSkyTick& tick) {
  const std::optional<core::TDateTime> nowClock = DateTimeOf(tick.Now);
  if (!nowClock) return;
  const skytexts::THomeSky home = HomeSky(true);
  const astronomy::UniversalTime now = skytexts::UniversalTimeOf(*nowClock, home, home.DSTActive);
  // The same order as `kinds` and `labels` below; the loop joins the three by index.
  double* stored[4] = {&Apsides.NextPerihelionTime, &Apsides.NextAphelionTime, &Apsides.NextPerigeeTime,
                       &Apsides.NextApogeeTime};
  // Setting the moments to now makes them count as passed on the next tick. If the page is away at
  // the refresh, the search therefore stays due and is not lost.
  if (tick.RefreshTick)
    for (double* moment : stored) *moment = now.Days();
  bool passed = false;
  for (const double* moment : stored) passed = passed || now.Days() > *moment;
  // One passed moment renews all four: when only the perigee has gone by, the other three are
  // searched again as well.
  if (!tick.RefreshTick && !passed) return;
  WaitingSky.Apsides = !PageInView(ShellPart::kAstronomyPage);
  // The stored moments are left alone while waiting, so the later ticks still find the search due.
  if (WaitingSky.Apsides) return;
  using skytexts::TApsis;
  const TApsis kinds[4] = {TApsis::Perihelion, TApsis::Aphelion, TApsis::Perigee, TApsis::Apogee};
  QLabel* labels[4] = {AstroLabel642, AstroLabel643, AstroLabel528, AstroLabel641};
  for (int i = 0; i < 4; ++i) {
    const skytexts::TApsisMoment found = skytexts::NextApsis(kinds[i], now);
    // A search that found nothing is tried again a day later (or at the next refresh), not
    // on every tick.
    *stored[i] = found.Found ? found.Instant.Days() : now.Days() + 1.0;
    // Shown for a failed search too; ApsisText gets the whole result and so can tell the two cases
    // apart.
    Show(labels[i], skytexts::ApsisText(kinds[i], found, home));
  }
}

void AstronomyPart::LiveSkyEvents(const TSkyTick& tick) {
  if (!tick.MinuteTick || !SkyLibAvailable()) return;
  TForm1& form = Form();
  const skytexts::SkyLibrary& library = SkyLib();
  const skytexts::THomeSky home = HomeSky(true);
  const skytexts::TSkyDate& today = tick.Now.Date;
  // A refresh can follow a change of place or options, so the kept eclipse lines are marked as out
  // of date before they are asked for.
  if (tick.RefreshTick) EclipseLines.Valid = false;
  ShowEclipseLinesWhenSeen(home, today);

  const QString facts = skytexts::DayFactsText(form.Calendar, today, form.Settings.Lx600.SundayFirst);
  // Four labels on different views carry the same facts, so the text is built once.
  for (QLabel* label : {AstroLabel20, Label490, EventLabel194, MoonLabel197}) Show(label, facts);

  const int flag = form.Startup.HomeDSTStartDayFlag;
  const skytexts::TNextPhase next = skytexts::NextMoonPhasesText(library, home, flag, false, tick.Now);
  Show(AstroLabel17, QStringLiteral("Current Phase: ") + next.CurrentPhaseName);
  Show(RxAstroLabel22, next.Text);
  Show(RXMoonLabel198, next.Text);
  Show(AstroLabel644, skytexts::MoonAgeText(skytexts::MoonAge(library, home, flag, tick.Now)));
}

void AstronomyPart::ShowEclipseLinesWhenSeen(const skytexts::THomeSky& home, const skytexts::TSkyDate& today) {
  // The search runs over a year of new and full moons: with the page away it waits for it.
  WaitingSky.Eclipses = !PageInView(ShellPart::kAstronomyPage);
  // The flag is set again on each call, so a search made with the page in view also clears an
  // earlier wait.
  if (WaitingSky.Eclipses) return;
  // The EclipseLines member is passed in as the store for the result, and its Valid mark, cleared
  // at a refresh, travels with it.
  const skytexts::TEclipseLines& eclipses = skytexts::EclipseLines(SkyLib(), home, today, EclipseLines);
  Show(SolarEclipseLabel, eclipses.SolarText);
  Show(LunarEclipseLabel, eclipses.LunarText);
}

// Runs the later steps of a tick. LiveMoonNow needs the Sky value and LiveMoonTransit the Moon
// value, so LiveSunNow and LiveMoonRiseSet must have run before this in the same tick.
void AstronomyPart::LiveMoonAndSky(const TSkyTick& tick) {
  LiveMoonNow(tick);
  LiveMoonTransit(tick);
  LiveDistances(tick);
  LiveApsides(tick);
  LiveSkyEvents(tick);
}

bool AstronomyPart::PageInView(int page) {
  // Without a page control no page counts as in view, and the long searches go on waiting.
  const widgets::TPageControl* pages = Form().PageControl1;
  return pages && pages->ActivePageIndex() == page;
}

// Does the work that waited for a page. The page must already be the active one: the searches ask
// PageInView again and would otherwise only mark themselves as waiting once more.
void AstronomyPart::CatchUpSkyPage(int page) {
  if (page == ShellPart::kPlanetsPage && WaitingSky.PlanetTable) {
    // Cleared before the table is built, so a wait that is set during the build is kept.
    WaitingSky.PlanetTable = false;
    DisplayPlanetsClick();
  }
  // The clock is read here because no tick is at hand, so today's date comes straight from the
  // clock service.
  if (page == ShellPart::kAstronomyPage && WaitingSky.Eclipses && SkyLibAvailable()) {
    const QDate today = Form().Services().clock.Now().date();
    ShowEclipseLinesWhenSeen(HomeSky(true), {today.day(), today.month(), today.year()});
  }
  if (page == ShellPart::kAstronomyPage && WaitingSky.Apsides) {
    const shell::TTickMoment now =
        shell::DecodeTickMoment(platform::ToDateTimeValue(Form().Services().clock.Now()));
    // As a refresh tick: all four searched from now.
    LiveApsides({{{now.Day, now.Month, now.Year}, now.Hour, now.Minute, now.Second}, true, true});
  }
}

// ---- Texts for other views ----

skytexts::TSunRiseSetText AstronomyPart::SunRiseSetText(int weekday, int day, int month, int year, int layout) {
  // HomeSky(false) because the date may lie in another year than the present one, with other
  // daylight saving days.
  return skytexts::SunRiseSetText(SkyLib(), HomeSky(false), Form().Startup.HomeDSTStartDayFlag, weekday,
                                  {day, month, year}, layout);
}

skytexts::TMoonRiseSetText AstronomyPart::MoonRiseSetText(int weekday, int day, int month, int year, bool clock24Hour) {
  return skytexts::MoonRiseSetText(SkyLib(), HomeSky(false), Form().Startup.HomeDSTStartDayFlag, weekday,
                                   {day, month, year}, clock24Hour);
}

// Sun text for a place other than home. A favourite's slot number also keeps its sun times in
// FavouriteSun from one call to the next.
skytexts::TLocationSunText AstronomyPart::LocationSunText(int weekday, int day, int month, int year, double latitude,
                                                          double longitude, double zone, bool slotDaylightSaving,
                                                          int layout, int slot) {
  const skytexts::SkyLibrary& library = SkyLib();
  const QDateTime now = Form().Services().clock.Now();
  skytexts::TLocationSunRequest request;
  request.Weekday = weekday;
  request.Date = {day, month, year};
  request.Latitude = latitude;
  request.Longitude = longitude;
  request.Zone = zone;
  request.SlotDaylightSaving = slotDaylightSaving;
  request.Layout = layout;
  const QTime time = now.time();
  // The day is passed with its fraction: 18:00 on the 10th is 10 + 18 / 24 = 10.75.
  request.PresentJulianDate =
      library.GregToJul(now.date().month(), now.date().year(),
                        now.date().day() + (time.hour() + time.minute() / 60.0 + time.second() / 3600.0) / 24.0);
  skytexts::TFavouriteSunTimes times;
  const bool inSlot = slot >= 1 && slot <= FavouriteSun.FavouriteSunrise.size();
  // The slot's earlier times go in first, so values that LocationSunText leaves alone return
  // unchanged when they are written back below.
  if (inSlot)
    times = {FavouriteSun.FavouriteSunrise[slot], FavouriteSun.FavouriteSunset[slot],
             FavouriteSun.FavouriteTwilightStart[slot], FavouriteSun.FavouriteTwilightEnd[slot]};
  const skytexts::TLocationSunText text =
      skytexts::LocationSunText(library, HomeSky(false), Form().Startup.HomeDSTStartDayFlag, request, times);
  // Outside a slot the times are used for this one text and then dropped.
  if (inSlot) {
    FavouriteSun.FavouriteSunrise[slot] = times.Sunrise;
    FavouriteSun.FavouriteSunset[slot] = times.Sunset;
    FavouriteSun.FavouriteTwilightStart[slot] = times.TwilightStart;
    FavouriteSun.FavouriteTwilightEnd[slot] = times.TwilightEnd;
  }
  return text;
}

void AstronomyPart::JulianSunAstronomy(int day) {
  TForm1& form = Form();
  const calendar::CalendarMode mode = form.Calendar;
  // Shifts the weekday of the first of the month to this part's numbering: a result of 3 gives (3
  // + 4) % 7 = 0.
  const int w1 = (calendar::WeekdayOfFirstOfMonth(mode, form.JulianMonth, form.JulianYear,
                                                  calendar::WeekdayOfJan1(mode, form.JulianYear)) +
                  4) %
                 7;
  // Counts on from the first of the month: with w1 = 0, day 1 gives 0 and day 10 gives 9 % 7 = 2.
  // The added 7 keeps a negative remainder from giving a negative weekday.
  const int weekday = ((day + w1 - 1) % 7 + 7) % 7;
  const skytexts::TJulianSunTexts texts = skytexts::JulianSunTexts(
      SkyLib(), HomeSky(false), form.Startup.HomeDSTStartDayFlag, weekday, {day, form.JulianMonth, form.JulianYear});
  Show(Label448, texts.SunText);
  Show(Label446, texts.MoonText);
}

void AstronomyPart::UpdateMoonImage(bool waxing, double percent, double tilt) {
  TForm1& form = Form();
  // The bitmaps go in as 3, 4, 1, 2; this follows the field order of TMoonSprites, so it must not
  // be sorted.
  const skytexts::TMoonSprites sprites{form.Pictures.MoonSpriteBitmaps[3], form.Pictures.MoonSpriteBitmaps[4],
                                       form.Pictures.MoonSpriteBitmaps[1], form.Pictures.MoonSpriteBitmaps[2]};
  // A reference, so the finished picture is also kept in Pictures and not only in the label.
  QImage& shown = form.Pictures.MoonWorkBitmaps[2];
  shown = skytexts::UpdateMoonImage(sprites, waxing, percent, tilt);
  if (Image1) Image1->setPixmap(QPixmap::fromImage(shown));
}
