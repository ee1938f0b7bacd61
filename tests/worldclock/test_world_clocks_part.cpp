// The world refresh pair and the clock-face options on a main window with fake platform
// services: what the clock panels, the favourites list and the B panels show, their day
// colours, and the options' effect on the eight clocks, bad settings included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTimeZone>
#include <memory>

#include "LocationFixtures.h"
#include "WorldClocksFixture.h"
#include "settings/SettingsStore.h"
#include "shell/ColourTable.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "widgets/TabSheets.h"
#include "worldclock/AnalogClock.h"

using namespace worldclock;
using worldclocktest::City;

namespace {

using worldclocktest::kLondon;
using worldclocktest::WorldClocksTest;

TEST_F(WorldClocksTest, TheRefreshWritesEverySlotsTimeDateAndDifference) {
  Refresh();
  // London at 14:00 in summer time is the selected slot.
  EXPECT_EQ(Label("TimeC3")->text(), QStringLiteral("14:00"));
  EXPECT_EQ(Label("DateC3")->text(), QStringLiteral("Mon 15 Jun 2026"));
  EXPECT_EQ(Label("TimeZoneC3")->text(), QStringLiteral("TZ: +00.00; 0 hrs 0 mins"));
  EXPECT_EQ(Label("Label510")->text(), QStringLiteral("0 hrs 0 mins"));
  // Delhi half an hour off the hour; Auckland already tomorrow; Los Angeles in summer time.
  EXPECT_EQ(Label("TimeC2")->text(), QStringLiteral("18:30"));
  EXPECT_EQ(Label("TimeZoneC2")->text(), QStringLiteral("TZ: +05.50; +4 hrs 30 mins"));
  EXPECT_EQ(Label("Label107")->text(), QStringLiteral("Mon 15 Jun, 18:30"));
  EXPECT_EQ(Label("TimeB2B")->text(), QStringLiteral("Mon 15 Jun, 18:30"));
  EXPECT_EQ(Label("DateC1")->text(), QStringLiteral("Tue 16 Jun 2026"));
  EXPECT_EQ(Label("TimeC1")->text(), QStringLiteral("01:00"));
  EXPECT_EQ(Label("Label364")->text(), QStringLiteral("+11 hrs 0 mins"));
  EXPECT_EQ(Label("TimeC4")->text(), QStringLiteral("06:00"));
  EXPECT_EQ(form->WorldClocks.FavouriteYears[1], 2026);
  EXPECT_EQ(form->WorldClocks.FavouriteDayNumbers[1], 167);
  // The analog clocks show the PC's 14:00 moved by their offsets.
  EXPECT_EQ(form->ClockPanels[2].Analog->DifHour(), 4);
  EXPECT_EQ(form->ClockPanels[2].Analog->DifMinute(), 30);
  EXPECT_EQ(form->ClockPanels[4].Analog->DifHour(), 4);  // 16 hours on is 4 on a 12-hour dial
  EXPECT_EQ(form->WorldClocks.DifHours[4], 16);
  // The comparison window's data: the selected slot against slot 5.
  EXPECT_EQ(form->WorldClocks.CompareClocks.Label12, QStringLiteral("-5 hours, 0 mins"));
  EXPECT_EQ(form->WorldClocks.CompareLocations.Label4, QStringLiteral("New York, USA"));
}

TEST_F(WorldClocksTest, TheLocationTextsNameEverySlot) {
  form->Settings.Lx2005.ShowDms = true;
  form->UpdateWorldLocations();
  EXPECT_EQ(Label("City7")->text(), QStringLiteral("Sydney, Australia"));
  EXPECT_EQ(Label("CityB7B")->text(), QStringLiteral("Sydney, Australia"));
  EXPECT_EQ(Label("CityC7")->text(), QStringLiteral("Sydney, Australia"));
  EXPECT_EQ(Label("Location7")->text(), form->Locations.FavouriteDegMinCoordinates[7]);
  EXPECT_TRUE(Label("Time7")->text().startsWith(QStringLiteral("TZ: +10.00, ")));
  ASSERT_EQ(form->PopupMenu2->actions().size(), 8);
  EXPECT_TRUE(form->PopupMenu2->actions()[2]->isChecked());
  EXPECT_EQ(form->PopupMenu3->actions()[6]->text(), QStringLiteral("Sydney, Australia"));
  // Refreshing again makes the menu anew, never longer.
  form->UpdateWorldLocations();
  EXPECT_EQ(form->PopupMenu2->actions().size(), 8);
}

TEST_F(WorldClocksTest, DayStatesColourTheSlotsPanels) {
  form->UpdateWorldClocks();
  TSunDay sun;
  sun.TwilightStart = 5 / 24.0, sun.Sunrise = 6 / 24.0, sun.Sunset = 20 / 24.0, sun.TwilightEnd = 21 / 24.0;
  form->WorldClocks.Sun[5] = sun;
  struct Case {
    int hour, minute, state;
    QRgb background, text;
  } cases[] = {
      {4, 59, kNight, 0x000000, 0xFFFFFF}, {5, 0, kDawn, 0x000080, 0xFFFFFF},  {6, 0, kDay, 0xFFFFFF, 0x000000},
      {20, 0, kDay, 0xFFFFFF, 0x000000},   {20, 1, kDusk, 0x800000, 0xFFFFFF}, {21, 0, kDusk, 0x800000, 0xFFFFFF},
      {21, 1, kNight, 0x000000, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
    EXPECT_EQ(form->HighlightLocation(5, c.hour, c.minute), c.state);
    EXPECT_EQ(Background(form->FavouriteRows[5].Shape), c.background);
    EXPECT_EQ(Text(Label("Label203")), c.text);
    EXPECT_EQ(Background(form->BPanelsOfSlots[5].Panel), c.background);
    EXPECT_EQ(Background(form->ClockPanels[5].ShapeB), c.background);
    EXPECT_EQ(Text(Label("TimeZoneC5")), c.text);
  }
  // The selected slot is grey with its text in the state's colour.
  form->WorldClocks.Sun[3] = sun;
  EXPECT_EQ(form->HighlightLocation(3, 2, 0), kNight);
  EXPECT_EQ(Background(form->ClockPanels[3].ShapeA), 0x808080u);
  EXPECT_EQ(Text(Label("CityC3")), 0x000000u);
  EXPECT_EQ(form->HighlightLocation(3, 5, 30), kDawn);
  EXPECT_EQ(Text(Label("CityC3")), 0x000080u);
}

TEST_F(WorldClocksTest, CityNamesAreUnderlinedWhileDaylightSavingIsOn) {
  Refresh();
  for (const char* name : {"City3", "CityB3B", "CityC3"}) {
    EXPECT_TRUE(Label(name)->font().underline()) << name;
    EXPECT_TRUE(Label(name)->font().bold()) << name;
  }
  EXPECT_FALSE(Label("CityC8")->font().underline());  // Tokyo keeps no summer time
  EXPECT_FALSE(Label("CityC7")->font().underline());  // nor Sydney in June
  // In December London's summer time is over and Sydney's has begun.
  fakes.clock.Set(QDateTime(QDate(2026, 12, 15), QTime(12, 0), kLondon));
  Refresh();
  EXPECT_FALSE(Label("CityC3")->font().underline());
  EXPECT_TRUE(Label("CityC7")->font().underline());
  EXPECT_TRUE(Label("CityC7")->font().bold());
}

TEST_F(WorldClocksTest, TheClockFaceOptionsRestyleAllEightClocks) {
  form->ComboBox8->setCurrentIndex(5);  // Purple
  form->ComboBox8Change();
  form->ComboBox20->setCurrentIndex(9);  // Red
  form->ComboBox20Change();
  for (int slot = 1; slot <= 8; ++slot) {
    const TVeltAnalogClock::TColours& c = form->ClockPanels[slot].Analog->Colours();
    EXPECT_EQ(c.Back, QColor(128, 0, 128));
    EXPECT_EQ(c.Face, c.Back);
    EXPECT_EQ(c.FaceOutline, c.Back);
    EXPECT_EQ(c.Hour, QColor(255, 0, 0));
    EXPECT_EQ(c.Minute, QColor(255, 0, 0));
    EXPECT_EQ(c.Second, QColor(Qt::black));  // the second hand and the outlines keep theirs
    EXPECT_EQ(c.HourOutline, QColor(Qt::black));
  }
  EXPECT_EQ(form->Settings.Lx2003.ClockFace, 5);
  EXPECT_EQ(form->Settings.Lx2003.ClockHands, 9);

  TVeltAnalogClock* clock = form->ClockPanels[1].Analog;
  const int ticksRadius = clock->Geometry().HandRadius;
  form->CheckBox12->setChecked(true);
  form->CheckBox12Click();
  EXPECT_TRUE(clock->Ticks().ShowDigitsOnClock);
  EXPECT_LT(clock->Geometry().HandRadius, ticksRadius);  // the digit box is wider than the large tick
  form->CheckBox12->setChecked(false);
  form->CheckBox12Click();
  EXPECT_EQ(clock->Geometry().HandRadius, ticksRadius);
  form->CheckBox18->setChecked(true);
  form->CheckBox18Click();
  EXPECT_EQ(form->ClockPanels[8].Analog->TextColor(), QColor(Qt::white));
  EXPECT_TRUE(form->Settings.Lx2003.ClockText);
}

TEST_F(WorldClocksTest, ColourIndexesOutsideTheTableTakeTheFirstColour) {
  WriteFile(InProgramFolder(QStringLiteral("LX2003.INI")),
            "[Prefs 2003]\r\nClock Face: =-1\r\nClock Hands: =999\r\nClock Digits: =1\r\n");
  form->Settings.Lx2003.ClockFace = 3;
  settings::ReadPrefs2003Settings(ProgramFolder(), form->Settings);
  EXPECT_EQ(form->Settings.Lx2003.ClockFace, 3);  // the damaged value is not taken
  for (int index : {-1, 999}) {
    form->ComboBox8->setCurrentIndex(index);
    form->ComboBox20->setCurrentIndex(index);
    EXPECT_NO_THROW(form->ComboBox8Change());
    EXPECT_NO_THROW(form->ComboBox20Change());
    EXPECT_EQ(form->ClockPanels[4].Analog->Colours().Face, QColor(0, 0, 0));
    EXPECT_EQ(form->Settings.Lx2003.ClockFace, 0);
    EXPECT_EQ(form->Settings.Lx2003.ClockHands, 0);
  }
}

TEST_F(WorldClocksTest, ZoneOffsetsFarFromHomeNeverBreakTheRefresh) {
  TLocationState& loc = form->Locations;
  loc.FavouriteZoneOffsets[1] = 13.75;
  loc.FavouriteZoneTexts[1] = QStringLiteral("+13.75");
  loc.FavouriteDaylight[1] = {};
  loc.FavouriteZoneOffsets[2] = -12;
  loc.FavouriteDaylight[2] = {};
  fakes.clock.Set(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), QTimeZone(14 * 3600)));
  EXPECT_NO_THROW(Refresh());
  EXPECT_EQ(Label("TimeC1")->text(), QStringLiteral("23:44"));
  EXPECT_EQ(Label("DateC1")->text(), QStringLiteral("Thu 31 Dec 2026"));
  EXPECT_EQ(Label("TimeC2")->text(), QStringLiteral("21:59"));
  EXPECT_EQ(Label("DateC2")->text(), QStringLiteral("Wed 30 Dec 2026"));
}

// Pictures of the ClockFaces tab and of the Location tab's B panels for a person to look at:
// run with --gtest_also_run_disabled_tests; they go to $ORLENDA_PNG_DIR (or the temp folder).
TEST_F(WorldClocksTest, DISABLED_RenderThePages) {
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QDir::tempPath());
  form->resize(TForm1::kClientWidth, TForm1::kClientHeight);
  form->show();
  Refresh();
  // Night, dawn, day and dusk side by side, whatever the slots' own sun.
  TSunDay sun;
  sun.TwilightStart = 5 / 24.0, sun.Sunrise = 6 / 24.0, sun.Sunset = 20 / 24.0, sun.TwilightEnd = 21 / 24.0;
  const int times[8][2] = {{2, 0}, {5, 30}, {12, 0}, {20, 30}, {23, 0}, {5, 10}, {14, 0}, {20, 50}};
  for (int slot = 1; slot <= 8; ++slot) {
    form->WorldClocks.Sun[slot] = sun;
    form->HighlightLocation(slot, times[slot - 1][0], times[slot - 1][1]);
  }
  const auto shoot = [&](int page, const QString& name) {
    form->PageControl1->setCurrentIndex(page);
    QApplication::processEvents();
    form->grab().save(folder + u'/' + name);
  };
  shoot(ShellPart::kClockFacesPage, QStringLiteral("clockfaces_ticks.png"));
  form->CheckBox12->setChecked(true);
  form->CheckBox12Click();
  form->ComboBox8->setCurrentIndex(17);
  form->ComboBox8Change();
  shoot(ShellPart::kClockFacesPage, QStringLiteral("clockfaces_digits.png"));
  for (int slot = 1; slot <= 8; ++slot) form->ClockPanels[slot].Analog->SetMode(TVeltAnalogClockMode::acmHours24);
  form->ComboBox8->setCurrentIndex(18);
  form->ComboBox8Change();
  form->CheckBox18->setChecked(false);
  form->CheckBox18Click();
  shoot(ShellPart::kClockFacesPage, QStringLiteral("clockfaces_24hour.png"));
  shoot(ShellPart::kLocationPage, QStringLiteral("location_bpanels.png"));
  form->ClockPanels[3].Analog->resize(150, 150);
  form->ClockPanels[3].Analog->grab().save(folder + QStringLiteral("/clock_150.png"));
}

}  // namespace
