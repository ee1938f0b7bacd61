// The live sun, moon and sky texts of the main window over the astronomy library the build made:
// a whole day of ticks at a home, the polar day and night, and when the apsides are searched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QTime>
#include <cmath>
#include <QLabel>
#include <QTemporaryDir>

#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "widgets/TabSheets.h"

namespace {

using Tick = AstronomyPart::TSkyTick;

class LiveSkyTexts : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    CopyFactoryFolder();
    fakes.clock.Set(QDateTime(QDate(2026, 3, 22), QTime(0, 0, 0)));
    fakes.shell.folders[platform::SpecialFolder::Windows] = windows.path();
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
    form->FormCreate();
    ASSERT_TRUE(form->AstroLibLoaded());
    // Greenwich on the 24-hour clock; daylight saving 29 March to 25 October 2026.
    worldclock::TLocationState& home = form->Locations;
    home.HomeLatitude = 51.48;
    home.HomeLongitude = 0.0;
    home.HomeTimeZone = 0;
    home.HomeDSTStartDay = home.HomeDSTStartDayNow = 88;
    home.HomeDSTEndDay = home.HomeDSTEndDayNow = 298;
    home.HomeDSTActive = false;
    form->Settings.Lx600.DaylightType = 0;
    form->Settings.Lx600.Clock24Hour = true;
    form->Settings.Lx600.DistanceUnit = 1;
    form->Settings.Lx2003.SolarEvent = true;
    form->Settings.Lx2003.RealTimeAstronomy = true;
  }

  void ShowDate(int year, int month, int day) {
    form->ChosenYear = year;
    form->ChosenMonth = month;
    form->ChosenDay = day;
  }

  // Every step of the sky texts, in the tick's order.
  void RunTick(const Tick& tick) {
    form->LiveJulianDate(tick);
    form->LiveSunToday(tick);
    form->LiveSunDetails(tick);
    form->LiveSunNow(tick);
    form->LiveMoonRiseSet(tick);
    form->LiveMoonAndSky(tick);
  }

  static Tick At(int year, int month, int day, int hour, int minute, int second, bool minuteTick, bool refreshTick) {
    Tick tick;
    tick.Now = {{day, month, year}, hour, minute, second};
    tick.MinuteTick = minuteTick;
    tick.RefreshTick = refreshTick;
    return tick;
  }

  std::vector<QLabel*> SkyLabels() const {
    const TForm1& f = *form;
    return {f.AstroLabel5,       f.AstroLabel6,       f.AstroLabel7,    f.AstroLabel8,   f.AstroLabel9,
            f.AstroLabel10,      f.AstroLabel11,      f.AstroLabel12,   f.AstroLabel13,  f.AstroLabel16,
            f.AstroLabel17,      f.AstroLabel18,      f.AstroLabel20,   f.AstroLabel23,  f.AstroLabel528,
            f.AstroLabel565,     f.AstroLabel641,     f.AstroLabel642,  f.AstroLabel643, f.AstroLabel644,
            f.RxAstroLabel22,    f.SAzText,           f.SaltText,       f.MAzText,       f.MAltText,
            f.SolarEclipseLabel, f.LunarEclipseLabel, f.RXMoonLabel198, f.MoonLabel197,  f.EventLabel194,
            f.Label446,          f.Label448,          f.Label487,       f.Label490,      f.Label492,
            f.Label493,          f.Label517};
  }

  QTemporaryDir windows;
  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

TEST_F(LiveSkyTexts, AWholeDayOfTicksAtHomeShowsEveryText) {
  // 22 March 2026 at Greenwich: the Moon rises in the morning, transits in the afternoon and
  // sets before midnight.
  ShowDate(2026, 3, 22);
  form->PageControl1->SetActivePageIndex(TForm1::kAstronomyPage);
  for (int second = 0; second < 86400; ++second) {
    const int hour = second / 3600, minute = second / 60 % 60, sec = second % 60;
    const bool refresh = second == 0 || second == 12 * 3600;
    RunTick(At(2026, 3, 22, hour, minute, sec, refresh || sec == 0, refresh));
    if (sec != 0) continue;
    for (QLabel* label : SkyLabels()) {
      ASSERT_NE(label, nullptr);
      const QString text = label->text();
      EXPECT_FALSE(text.isEmpty()) << label->objectName().toStdString() << " at " << hour << ":" << minute;
      EXPECT_FALSE(text.contains(QStringLiteral("N/A")))
          << label->objectName().toStdString() << " at " << hour << ":" << minute << ": " << text.toStdString();
      EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
    }
    if (HasFailure()) return;
  }
  EXPECT_TRUE(form->AstroLabel12->text().startsWith(QStringLiteral("Moonrise: ")))
      << form->AstroLabel12->text().toStdString();
  EXPECT_TRUE(form->Label487->text().startsWith(QStringLiteral("The sun set ")))
      << form->Label487->text().toStdString();
  const skytexts::THomeSunTimes& sun = form->SunTimes;
  EXPECT_LT(sun.HomeTwilightStart, sun.HomeSunrise);
  EXPECT_LT(sun.HomeSunrise, 0.5);
  EXPECT_LT(0.5, sun.HomeSunset);
  EXPECT_LT(sun.HomeSunset, sun.HomeTwilightEnd);
  EXPECT_FALSE(form->Image1->pixmap().isNull());
}

// While the window waits, the Sun's and Moon's times of the dates the month arrows lead to
// are worked out ahead: an arrow's new month then shows what it shows without, and the wait
// leaves the shown date's daylight flag as it was (29 March is daylight saving's first day).
TEST_F(LiveSkyTexts, TheMonthArrowsDatesWorkedOutAheadShowAsWithout) {
  struct Step {
    QDate from;
    void (TForm1::*arrow)();
  };
  for (const Step step : {Step{QDate(2026, 4, 29), &TForm1::SpeedButton2Click},
                          Step{QDate(2026, 2, 28), &TForm1::SpeedButton13Click},
                          Step{QDate(2026, 3, 29), &TForm1::SpeedButton13Click}}) {
    SCOPED_TRACE(step.from.toString(Qt::ISODate).toStdString());
    std::vector<QString> shown[2];
    int flag[2] = {};
    for (const bool ahead : {false, true}) {
      form->DateTimePicker1->setDate(step.from);
      form->DateTimePicker1Change();
      if (ahead) {
        const int before = form->Startup.HomeDSTStartDayFlag;
        form->WorkOutSkyLinesAhead();
        EXPECT_EQ(form->Startup.HomeDSTStartDayFlag, before);
      }
      (form.get()->*step.arrow)();
      for (QLabel* line : {form->Label446, form->Label448, form->Label487}) shown[ahead].push_back(line->text());
      flag[ahead] = form->Startup.HomeDSTStartDayFlag;
    }
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(flag[1], flag[0]);
    EXPECT_FALSE(shown[1][2].isEmpty());
  }
}

// The minute tick writes today's sun into the Calendar page's sun lines only while today is
// shown: another date keeps the lines the date road wrote for it.
TEST_F(LiveSkyTexts, TheMinuteTickLeavesTheSunLinesOfAnotherDate) {
  form->DateTimePicker1->setDate(QDate(2026, 6, 21));
  form->DateTimePicker1Change();
  const QString sun = form->Label448->text(), line = form->Label487->text();
  ASSERT_TRUE(sun.startsWith(QStringLiteral("Rise: "))) << sun.toStdString();
  RunTick(At(2026, 3, 22, 10, 0, 0, true, true));
  EXPECT_EQ(form->Label448->text(), sun);
  EXPECT_EQ(form->Label487->text(), line);
  form->DateTimePicker1->setDate(QDate(2026, 3, 22));
  form->DateTimePicker1Change();
  form->Label448->clear();
  RunTick(At(2026, 3, 22, 10, 1, 0, true, false));
  EXPECT_TRUE(form->Label448->text().startsWith(QStringLiteral("Rise: "))) << form->Label448->text().toStdString();
}

TEST_F(LiveSkyTexts, PolarDayAndNightAtSeventyNorth) {
  form->Locations.HomeLatitude = 70;
  ShowDate(2026, 6, 21);
  RunTick(At(2026, 6, 21, 12, 0, 0, true, true));
  EXPECT_EQ(form->AstroLabel6->text(), QStringLiteral("The Sun is constantly above the horizon!"));
  EXPECT_EQ(form->Label487->text(), QStringLiteral("Sun constantly above the horizon!"));
  EXPECT_EQ(form->AstroLabel10->text(), QStringLiteral("Azimuth at rise: N/A, Azimuth at set: N/A"));
  EXPECT_EQ(form->SunTimes.HomeSunrise, 0.0);
  EXPECT_EQ(form->SunTimes.HomeSunset, 1.0);

  ShowDate(2026, 12, 21);
  RunTick(At(2026, 12, 21, 12, 0, 0, true, true));
  EXPECT_EQ(form->AstroLabel6->text(), QStringLiteral("The Sun is constantly below the horizon!"));
  EXPECT_EQ(form->Label448->text(), QStringLiteral("Sun constantly below the horizon!"));
  EXPECT_EQ(form->SunTimes.HomeSunrise, 1.0);
  EXPECT_EQ(form->SunTimes.HomeSunset, 0.0);
}

TEST_F(LiveSkyTexts, ApsidesAreSearchedAtRefreshAndWhenOneHasPassed) {
  form->PageControl1->SetActivePageIndex(TForm1::kAstronomyPage);
  RunTick(At(2026, 3, 22, 10, 0, 0, true, true));
  const AstronomyPart::TApsisTimes first = form->Apsides;
  const double now = 46103.0 + 10.0 / 24;  // 22 March 2026 10:00 universal time
  for (double moment : {first.NextPerihelionTime, first.NextAphelionTime, first.NextPerigeeTime, first.NextApogeeTime})
    EXPECT_GT(moment, now);
  EXPECT_TRUE(form->AstroLabel528->text().startsWith(QStringLiteral("Next Perigee: ")));

  // Ticks between refreshes leave them while none has passed.
  form->AstroLabel528->clear();
  RunTick(At(2026, 3, 22, 10, 1, 0, true, false));
  EXPECT_TRUE(form->AstroLabel528->text().isEmpty());

  // Once one has passed, all four are searched again from the present moment.
  form->Apsides.NextApogeeTime = now;
  RunTick(At(2026, 3, 22, 10, 2, 0, false, false));
  EXPECT_GT(form->Apsides.NextApogeeTime, now);
  EXPECT_EQ(form->Apsides.NextPerigeeTime, first.NextPerigeeTime);
  EXPECT_FALSE(form->AstroLabel528->text().isEmpty());
}

// Every favourite's sun line, twilight line and day fractions come from the library, for
// the favourite's own place and zone.
TEST_F(LiveSkyTexts, WorldClocksTakeEachFavouritesSunFromTheLibrary) {
  form->UpdateWorldLocations();
  form->UpdateWorldClocks();
  const worldclock::TLocationState& loc = form->Locations;
  const auto hhmm = [](double fraction) {
    return QTime(0, 0).addSecs(int(std::lround(fraction * 1440)) * 60).toString(QStringLiteral("HH:mm"));
  };
  QStringList names;
  for (int slot = 1; slot <= worldclock::kFavouriteSlots; ++slot) {
    names << loc.FavouriteNames[slot];
    SCOPED_TRACE(loc.FavouriteNames[slot].toStdString());
    const worldclock::TSunDay& sun = form->WorldClocks.Sun[slot];
    // No favourite of the shipped list is polar: on 22 March every one has a whole day.
    ASSERT_EQ(sun.AllDay, worldclock::TSunDay::TAllDay::None);
    EXPECT_LT(sun.TwilightStart, sun.Sunrise);
    EXPECT_LT(sun.Sunrise, sun.Sunset);
    EXPECT_LT(sun.Sunset, sun.TwilightEnd);
    // Two days after the equinox every day lasts a little over twelve hours, wherever it is.
    EXPECT_NEAR((sun.Sunset - sun.Sunrise) * 24, 12.2, 0.25);
    // The lines show the very times the panels are coloured by.
    EXPECT_TRUE(form->WorldClocks.SunTexts[slot].startsWith(hhmm(sun.Sunrise)));
    EXPECT_TRUE(form->WorldClocks.SunTexts[slot].endsWith(hhmm(sun.Sunset)));
    EXPECT_EQ(form->WorldClocks.TwilightTexts[slot],
              QStringLiteral("Twilight: %1, %2").arg(hhmm(sun.TwilightStart), hhmm(sun.TwilightEnd)));
  }
  // Each in its own zone: London's sun rises near six in the morning and Tokyo's too.
  const int london = int(names.indexOf(QStringLiteral("London, UK"))) + 1;
  const int tokyo = int(names.indexOf(QStringLiteral("Tokyo, Japan"))) + 1;
  ASSERT_GT(london, 0);
  ASSERT_GT(tokyo, 0);
  EXPECT_NEAR(form->WorldClocks.Sun[london].Sunrise * 24, 6.0, 0.25);
  EXPECT_NEAR(form->WorldClocks.Sun[tokyo].Sunrise * 24, 5.7, 0.25);
}

// Renders the Sun and Moon page, the calendar and the world clocks after a refresh tick, to be looked at:
//   ORLENDA_PNG_DIR=/tmp build/tests/shell/test_shell --gtest_also_run_disabled_tests
//   --gtest_filter='LiveSkyTexts.DISABLED_*'
TEST_F(LiveSkyTexts, DISABLED_RenderPages) {
  ShowDate(2026, 3, 22);
  RunTick(At(2026, 3, 22, 15, 0, 0, true, true));
  form->UpdateWorldLocations();
  form->UpdateWorldClocks();
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QStringLiteral("/tmp"));
  for (int page : {TForm1::kAstronomyPage, TForm1::kCalendarPage, TForm1::kClockFacesPage, TForm1::kLocationPage}) {
    form->PageControl1->SetActivePageIndex(page);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(QStringLiteral("%1/sky-%2.png").arg(folder).arg(page)));
  }
}

}  // namespace
