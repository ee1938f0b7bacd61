// The comparison window and the desk clock: their rules as plain functions (texts, the day
// name's nudge, the task bar fit, layout sizes, screen places, the placement beside the main
// window) and both windows on a main window with fake platform services: the slot presses,
// the desk clock's views, tick and world clocks, its Save, damaged settings and the screen
// saver.
#include <gtest/gtest.h>

#include "worldclock/LocationMap.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "WorldClocksFixture.h"
#include "core/ProfileFile.h"
#include "support/ReadOnlyFolder.h"
#include "worldclock/AnalogClock.h"
#include "worldclock/CompareForm.h"
#include "worldclock/DeskClock.h"
#include "worldclock/DeskClockForm.h"
#include "worldclock/WidgetColours.h"

using namespace worldclock;

namespace {

using worldclocktest::WorldClocksTest;

// ---- The rules ----

TEST(DeskClockRules, ShortTextsAndTheDayNamesNudge) {
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) {
    QString text;
    ShortMonthText(m, text);
    EXPECT_EQ(text, QLatin1String(months[m - 1]));
  }
  struct Day {
    int weekday;  // 1 = Sunday
    const char* text;
    int offset;
  } days[] = {{1, "  Su", -5}, {2, "Mo", -1}, {3, "Tue", -4}, {4, "We", -4}, {5, "Thu", -4}, {6, "Fri", 1}, {7, "Sat", -3}};
  for (const Day& d : days) {
    QString text;
    ShortDayText(d.weekday, text);
    EXPECT_EQ(text, QLatin1String(d.text)) << d.weekday;
    EXPECT_EQ(DayLabelOffsetOf(d.weekday), d.offset) << d.weekday;
  }
  // Other values leave the text as it was and move nothing.
  QString kept = QStringLiteral("kept");
  ShortMonthText(0, kept);
  ShortMonthText(13, kept);
  ShortDayText(0, kept);
  ShortDayText(8, kept);
  EXPECT_EQ(kept, QStringLiteral("kept"));
  EXPECT_EQ(DayLabelOffsetOf(8), 0);
  // Qt's Monday-first days: Sunday is 7 there and 1 here.
  EXPECT_EQ(WeekdaySunOne(7), 1);
  EXPECT_EQ(WeekdaySunOne(1), 2);
  EXPECT_EQ(WeekdaySunOne(6), 7);
}

TEST(DeskClockRules, TheTaskBarAndItsFit) {
  const QRect screen(0, 0, 1920, 1080);
  const auto TaskbarRectOf = [](QRect all, QRect available) { return TaskbarFromScreen(all, available).Taskbar.Rect; };
  EXPECT_EQ(TaskbarRectOf(screen, QRect(0, 0, 1920, 1040)), QRect(0, 1040, 1920, 40));
  EXPECT_EQ(TaskbarRectOf(screen, QRect(0, 32, 1920, 1048)), QRect(0, 0, 1920, 32));
  EXPECT_EQ(TaskbarRectOf(screen, QRect(64, 0, 1856, 1080)), QRect(0, 0, 64, 1080));
  EXPECT_EQ(TaskbarRectOf(screen, QRect(0, 0, 1856, 1080)), QRect(1856, 0, 64, 1080));
  EXPECT_TRUE(TaskbarRectOf(screen, screen).isEmpty());
  EXPECT_EQ(TaskbarFit(24), 22);
  EXPECT_EQ(TaskbarFit(40), 28);
  EXPECT_EQ(TaskbarFit(30), 28);
  EXPECT_EQ(TaskbarFit(31), 28);
  EXPECT_EQ(TaskbarFit(1080), 28);  // a task bar at the side
  EXPECT_EQ(TaskbarFit(0), 28);     // none at all
}

TEST(DeskClockRules, EachLayoutsSize) {
  const int fit = 22;
  EXPECT_EQ(CompactClockSize(0, fit), QSize(195, 22));
  EXPECT_EQ(CompactClockSize(1, fit), QSize(233, 42));
  EXPECT_EQ(CompactClockSize(2, fit), QSize(233, 49));
  EXPECT_EQ(CompactClockSize(3, fit), QSize(172, 22));
  EXPECT_EQ(CompactClockSize(4, fit), QSize(168, 26));
  EXPECT_EQ(CompactClockSize(5, fit), QSize(636, 26));
  EXPECT_TRUE(CompactClockSize(6, fit).isEmpty());
  EXPECT_TRUE(CompactClockSize(-1, fit).isEmpty());
}

TEST(DeskClockRules, TheSevenPlacesOnAFullHdScreen) {
  const QRect screen(0, 0, 1920, 1080);
  const QSize clock(195, 28);  // layout 0 over a 40-pixel task bar
  const QPoint dragged(120, 45);
  struct Case {
    int position;
    QPoint place;
  } cases[] = {{0, {-1, 0}},      {1, {1726, 0}},      {2, {862, 0}},   {3, {862, 1052}},
               {4, {-1, 1052}},   {5, {1726, 1052}},   {6, {120, 45}}};
  for (const Case& c : cases) {
    const std::optional<QPoint> place = DeskClockPlace(c.position, clock, screen, false, dragged);
    ASSERT_TRUE(place) << c.position;
    EXPECT_EQ(*place, c.place) << c.position;
  }
  // A hiding task bar lifts the bottom places by 2 pixels, and the tick keeps that allowance.
  EXPECT_EQ(DeskClockPlace(3, clock, screen, true, dragged), QPoint(862, 1050));
  EXPECT_EQ(BottomPlaceTop(28, screen, true), 1050);
  EXPECT_EQ(BottomPlaceTop(28, screen, false), 1052);
  // No such button: the window stays where it is.
  EXPECT_FALSE(DeskClockPlace(7, clock, screen, false, dragged));
  EXPECT_FALSE(DeskClockPlace(99, clock, screen, false, dragged));
  // A dragged place far off the screen keeps a corner of the clock on it.
  const QPoint kept = *DeskClockPlace(6, clock, screen, false, QPoint(50000, -50000));
  EXPECT_TRUE(QRect(kept, clock).intersects(screen));
  EXPECT_EQ(DragReadout(QPoint(120, 45)), QStringLiteral("X:120, Y:45"));
  EXPECT_EQ(DragReadout(QPoint(-1, 1052)), QStringLiteral("X:-1, Y:1052"));
}

TEST(CompareRules, ThePlacementBesideTheMainWindow) {
  EXPECT_EQ(ComparePlacementOf(1280), (TComparePlacement{148, 732}));
  EXPECT_EQ(ComparePlacementOf(1024), (TComparePlacement{20, 604}));
  EXPECT_EQ(ComparePlacementOf(1025), (TComparePlacement{20, 604}));
  EXPECT_FALSE(ComparePlacementOf(1023));
  EXPECT_FALSE(ComparePlacementOf(800));
  EXPECT_TRUE(CompareCloseRecentres(true, 1024));
  EXPECT_FALSE(CompareCloseRecentres(true, 1023));
  EXPECT_FALSE(CompareCloseRecentres(false, 1280));
  // The window fits inside the band beside the main window.
  EXPECT_LE(604 + TForm4::kWidth, kCompareBand);
}

// ---- The comparison window on a main window ----

void Press(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF local(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, local, w->mapToGlobal(local), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

class CompareWindowTest : public WorldClocksTest {
 protected:
  void SetUp() override {
    WorldClocksTest::SetUp();
    form->CreateCompareForm();
    Refresh();
  }
};

TEST_F(CompareWindowTest, AnyControlOfASlotMakesItTheAwaySide) {
  ASSERT_NE(form->Form4, nullptr);
  TForm4& window = *form->Form4;
  EXPECT_FALSE(window.isVisible());
  // The world-clock panel's label, the favourites row, the B panel and the clock: all slot 7.
  for (QWidget* control : {static_cast<QWidget*>(Label("TimeC7")), static_cast<QWidget*>(Label("Location7")),
                           static_cast<QWidget*>(Label("RiseSetB7B")), static_cast<QWidget*>(form->ClockPanels[7].Analog)}) {
    form->CompareSlot = 5;
    Press(control, Qt::RightButton);
    EXPECT_EQ(form->CompareSlot, 7) << control->objectName().toStdString();
  }
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.Label(4)->text(), QStringLiteral("Sydney, Australia"));
  EXPECT_EQ(window.Label(62)->text(), QStringLiteral("Sydney, Australia"));
  EXPECT_EQ(window.Label(1)->text(), QStringLiteral("London, UK"));
  EXPECT_EQ(window.Label(9)->text(), QStringLiteral("0 hours, 0 mins"));
  EXPECT_EQ(window.Label(12)->text(), QStringLiteral("+9 hours, 0 mins"));
  EXPECT_TRUE(window.Label(10)->text().startsWith(QStringLiteral("TZ: +10.00, ")));
  // The away clock runs 9 hours ahead of the PC (Sydney's 23:00); the home clock shows the PC's time.
  EXPECT_EQ(window.HolidayAnalogClock->DifHour(), 9);
  EXPECT_EQ(window.HomeAnalogClock->DifHour(), 0);
  // The close box hides it; the main window stays.
  const QPoint mainPlace = form->pos();
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(form->pos(), mainPlace);
}

// Start-up sets the slots to answer presses; the window is made at the first, filled and shown.
TEST_F(WorldClocksTest, TheComparisonWindowIsMadeAtTheFirstPressOnASlot) {
  form->StartCompareSlots();
  Refresh();
  EXPECT_EQ(form->Form4, nullptr);
  Press(Label("TimeC7"), Qt::RightButton);
  ASSERT_NE(form->Form4, nullptr);
  EXPECT_TRUE(form->Form4->isVisible());
  EXPECT_EQ(form->Form4->Label(4)->text(), QStringLiteral("Sydney, Australia"));
  EXPECT_EQ(form->Form4->Label(1)->text(), QStringLiteral("London, UK"));
  const TForm4* made = form->Form4;
  form->CreateCompareForm();  // made once
  EXPECT_EQ(form->Form4, made);
}

TEST_F(CompareWindowTest, TheSameSlotOnBothSidesDiffersByNothing) {
  Press(Label("CityC3"));
  const TForm4& window = *form->Form4;
  EXPECT_EQ(window.Label(4)->text(), window.Label(1)->text());
  EXPECT_EQ(window.Label(9)->text(), QStringLiteral("0 hours, 0 mins"));
  EXPECT_EQ(window.Label(12)->text(), QStringLiteral("0 hours, 0 mins"));
  for (int k = 0; k < kGridColumns; ++k) EXPECT_EQ(window.TextB[k]->text(), window.TextA[k]->text()) << k;
}

TEST_F(CompareWindowTest, TheHourGridMarksThePcsHourAndShowsHalfHours) {
  Press(Label("City2"));  // Delhi, 4 hours 30 minutes ahead
  const TForm4& window = *form->Form4;
  for (int k = 0; k < kGridColumns; ++k) {
    SCOPED_TRACE(k);
    const QRgb cell = k == 14 ? 0x000080 : 0xFFFFFF;
    EXPECT_EQ(BackgroundOf(window.Home[k]), cell);
    EXPECT_EQ(BackgroundOf(window.Away[k]), cell);
    EXPECT_EQ(TextColourOf(window.TextB[k]), k == 14 ? 0xFFFFFFu : 0x000000u);
    EXPECT_EQ(window.TextB[k]->text(), QString::number((k + 4) % 24).rightJustified(2, u'0'));
    EXPECT_EQ(window.Label(13 + k)->text(), QStringLiteral("30"));
    EXPECT_EQ(window.Label(37 + k)->text(), QStringLiteral("00"));
  }
  // Delhi at 18:30 is in its day colours, the home side in the selected slot's colour.
  EXPECT_EQ(BackgroundOf(window.Shape2), BackgroundOf(form->ClockPanels[2].ShapeA));
  EXPECT_EQ(TextColourOf(window.Label(1)), TextColourOf(Label("CityC3")));
}

// The PC on UTC and the home an hour ahead of it (Longyearbyen in winter): the home's date and
// time, its clock's hands and the marked column all tell the home's own time.
TEST_F(CompareWindowTest, EveryHomeTimeIsTheHomesWhateverThePcsZone) {
  fakes.clock.Set(QDateTime(QDate(2026, 12, 15), QTime(7, 25, 30), QTimeZone::utc()));
  form->Settings.Lx600.Clock24Hour = false;
  form->Locations.SelectedClockSlot = 6;
  Press(Label("City2"));  // Delhi, five and a half hours ahead of UTC: 12:55
  const TForm4& window = *form->Form4;
  EXPECT_TRUE(window.Label(1)->text().startsWith(QStringLiteral("Longyearbyen")));
  EXPECT_EQ(window.Label(3)->text(), QStringLiteral("Tue 15 Dec, 8:25 am"));
  EXPECT_EQ(window.HomeAnalogClock->ShownTime(), (TShownTime{8, 25, 30}));
  EXPECT_EQ(window.HolidayAnalogClock->ShownTime(), (TShownTime{12, 55, 30}));
  EXPECT_EQ(window.Label(12)->text(), QStringLiteral("+4 hours, 30 mins"));
  for (int k = 0; k < kGridColumns; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(BackgroundOf(window.Home[k]), k == 8 ? 0x000080u : 0xFFFFFFu);
    EXPECT_EQ(BackgroundOf(window.Away[k]), k == 8 ? 0x000080u : 0xFFFFFFu);
    EXPECT_EQ(window.TextA[k]->text(), QString::number(k).rightJustified(2, u'0'));
    EXPECT_EQ(window.TextB[k]->text(), QString::number((k + 4) % 24).rightJustified(2, u'0'));
    EXPECT_EQ(window.Label(37 + k)->text(), k == 8 ? QStringLiteral("25") : QStringLiteral("00"));
    EXPECT_EQ(window.Label(13 + k)->text(), k == 8 ? QStringLiteral("55") : QStringLiteral("30"));
  }
}

TEST_F(CompareWindowTest, ItsButtonCentresTheMainWindowOnlyWhenAsked) {
  // The test screen is narrower than 1024 pixels: nothing moves, "Auto Centre" or not.
  form->Settings.Lx600.AutoCentre = true;
  form->move(37, 41);
  Press(Label("CityC6"));
  EXPECT_EQ(form->pos(), QPoint(37, 41));
  form->Form4->Button1->click();
  EXPECT_FALSE(form->Form4->isVisible());
  EXPECT_EQ(form->pos(), QPoint(37, 41));
}

// A left press on a favourite's panel of the Location tab opens the window and hands nothing
// to the window manager's move, so the first click on Close closes it and the main window
// stays where it was.
TEST_F(CompareWindowTest, APanelsPressOpensItAndOneClickOnCloseClosesIt) {
  int moves = 0;
  form->StartSystemMove = [&moves] {
    ++moves;
    return true;
  };
  form->show();
  form->move(37, 41);
  Press(Label("CityB6B"));
  ASSERT_TRUE(form->Form4->isVisible());
  EXPECT_EQ(form->CompareSlot, 6);
  form->Form4->Button1->click();
  EXPECT_FALSE(form->Form4->isVisible());
  EXPECT_EQ(form->pos(), QPoint(37, 41));
  EXPECT_EQ(moves, 0);
}

// ---- The desk clock on a main window ----

class DeskClockTest : public WorldClocksTest {
 protected:
  void SetUp() override {
    WorldClocksTest::SetUp();
    form->Settings.Ve2004.HolidayLocation = 7;
    form->Settings.Lx600.MemLocation = 3;
    Refresh();
  }
  TForm6& Open() {
    form->Image3Click();
    EXPECT_NE(form->Form6, nullptr);
    return *form->Form6;
  }
  // The compact clock in a layout.
  TForm6& Compact(int layout) {
    TForm6& clock = Open();
    clock.LayoutClick(layout);
    clock.Button4Click();
    return clock;
  }
  QByteArray ClockFile() const { return ReadFile(InProgramFolder(QStringLiteral("LXCLOCK.INI"))); }
};

TEST_F(DeskClockTest, OpensInTheSettingsViewAndGoesCompactInEveryLayout) {
  TForm6& clock = Open();
  EXPECT_TRUE(form->DeskClockVisible);
  EXPECT_TRUE(clock.isVisible());
  EXPECT_TRUE(clock.SettingsViewShown);
  EXPECT_EQ(clock.size(), QSize(244, 187));
  EXPECT_TRUE(clock.Panel2->isVisible());
  // The shipped values: layout 0, top right, white on black.
  EXPECT_EQ(clock.CheckedLayout(), 0);
  EXPECT_EQ(clock.PressedPosition(), 1);
  EXPECT_EQ(clock.HolidayComboBox->currentText(), QStringLiteral("Sydney"));

  // The offscreen test screen has no task bar: the low layouts take 28 pixels.
  for (int layout = 0; layout < kDeskClockLayouts; ++layout) {
    SCOPED_TRACE(layout);
    Compact(layout);
    EXPECT_FALSE(clock.SettingsViewShown);
    EXPECT_FALSE(clock.Panel2->isVisible());
    EXPECT_EQ(clock.size(), CompactClockSize(layout, 28));
    EXPECT_EQ(clock.Label1->isVisible(), layout <= 2);
    EXPECT_EQ(clock.WorldPanels[1]->isVisible(), layout >= 4);
    EXPECT_EQ(clock.WorldPanels[7]->isVisible(), layout == 5);
  }
  for (int k = 0; k < 8; ++k) EXPECT_EQ(clock.WorldPanels[k]->pos(), QPoint(78 * k, 0)) << k;
  // At the top right of the screen.
  const QRect screen = QApplication::primaryScreen()->geometry();
  EXPECT_EQ(clock.pos(), QPoint(screen.width() - 636 + 1, 0));
}

TEST_F(DeskClockTest, TheTickWritesTheTimeDateAndDay) {
  TForm6& clock = Compact(0);
  clock.Timer1Timer();
  EXPECT_EQ(clock.Label1->text(), QStringLiteral("14:00:30"));
  EXPECT_EQ(clock.Label3->text(), QStringLiteral("Jun"));
  EXPECT_EQ(clock.Label4->text(), QStringLiteral("15"));
  EXPECT_EQ(clock.Label22->text(), QStringLiteral("Mo"));
  EXPECT_EQ(clock.DayLabelOffset, -1);
  EXPECT_EQ(clock.Label22->x(), clock.Image1->x() - 5 - 1);
  EXPECT_EQ(clock.toolTip(), QStringLiteral("Monday, 15 June 2026"));
  form->Settings.Lx600.Clock24Hour = false;
  fakes.clock.Set(QDateTime(QDate(2026, 6, 14), QTime(9, 5, 7), worldclocktest::kLondon));  // a Sunday
  clock.Timer1Timer();
  EXPECT_EQ(clock.Label1->text(), QStringLiteral("9:05:07 am"));
  EXPECT_EQ(clock.Label22->text(), QStringLiteral("  Su"));
  EXPECT_EQ(clock.DayLabelOffset, -5);
  // Layout 3: the long date and the time by the program's 24-hour setting.
  clock.Image1Click();
  clock.LayoutClick(3);
  clock.Button4Click();
  clock.Timer1Timer();
  EXPECT_EQ(clock.Label3->text(), QStringLiteral("Sunday, 14 June 2026"));
  EXPECT_EQ(clock.Label4->text(), QStringLiteral("9:05:07 am"));
}

TEST_F(DeskClockTest, UpdateMyClocksCopiesTheMainWindowsClocks) {
  TForm6& clock = Compact(5);
  clock.Timer1Timer();
  for (int slot = 1; slot <= 8; ++slot) {
    SCOPED_TRACE(slot);
    const WorldClockPart::TClockPanel& panel = form->ClockPanels[slot];
    EXPECT_EQ(clock.WorldNameLabels[slot - 1]->text(), form->Locations.FavouriteCities[slot]);
    EXPECT_EQ(clock.WorldTimeLabels[slot - 1]->text(), panel.Time->text());
    EXPECT_EQ(BackgroundOf(clock.WorldPanels[slot - 1]), BackgroundOf(panel.ShapeA));
    EXPECT_EQ(TextColourOf(clock.WorldTimeLabels[slot - 1]), TextColourOf(panel.City));
  }
  EXPECT_EQ(clock.WorldTimeLabels[1]->text(), QStringLiteral("18:30"));

  // Layout 4: the home, then the holiday city; a new holiday city counts at once.
  clock.Image1Click();
  clock.LayoutClick(4);
  EXPECT_TRUE(clock.HolidayComboBox->isEnabled());
  clock.HolidayComboBox->setCurrentIndex(1);  // Delhi
  clock.HolidayComboBoxChange();
  EXPECT_EQ(form->Settings.Ve2004.HolidayLocation, 2);
  clock.Button4Click();
  clock.Timer1Timer();
  EXPECT_EQ(clock.WorldNameLabels[0]->text(), QStringLiteral("London"));
  EXPECT_EQ(clock.WorldTimeLabels[0]->text(), QStringLiteral("14:00"));
  EXPECT_EQ(BackgroundOf(clock.WorldPanels[0]), BackgroundOf(form->ClockPanels[3].ShapeA));
  EXPECT_EQ(clock.WorldNameLabels[1]->text(), QStringLiteral("Delhi"));
  EXPECT_EQ(clock.WorldTimeLabels[1]->text(), QStringLiteral("18:30"));
  EXPECT_EQ(TextColourOf(clock.WorldNameLabels[1]), TextColourOf(form->ClockPanels[2].City));
  // The holiday city reaches VE2004.INI only through Save.
  EXPECT_FALSE(QFile::exists(InProgramFolder(QStringLiteral("VE2004.INI"))));
}

TEST_F(DeskClockTest, SaveWritesBothFilesInTheirOrder) {
  WriteFile(InProgramFolder(QStringLiteral("VE2004.INI")), "[Zone]\r\nZone Map: =1\r\n[Location]\r\nHoliday: =1\r\n");
  TForm6& clock = Open();
  clock.LayoutClick(5);
  clock.PositionClick(6);
  clock.CheckBox2->click();
  clock.CheckBox1->click();
  clock.UpDown2->setValue(18);
  clock.Settings.ClockX = 120;
  clock.Settings.ClockY = 45;
  fakes.dialogs.QueueColour(QColor(0, 0, 255));   // text blue
  clock.Button7->click();
  fakes.dialogs.QueueColour(QColor(255, 255, 0));  // background yellow
  clock.Button8->click();
  fakes.dialogs.QueueColour(QColor(255, 0, 0));  // a right click: red for this run only
  Press(clock.Label1, Qt::RightButton);
  EXPECT_EQ(TextColourOf(clock.Label3), 0xFF0000u);
  clock.Button6->click();
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
  EXPECT_EQ(ClockFile(), QByteArray("[Settings]\r\nClock Size: =5\r\nX: =120\r\nY: =45\r\nOn Top: =1\r\n"
                                    "Font Name: =DejaVu Sans\r\nFont Size: =18\r\nPosition: =6\r\n"
                                    "Foreground: =16711680\r\nBackground: =65535\r\nOpened: =1\r\n"));
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("VE2004.INI"))),
            QByteArray("[Zone]\r\nZone Map: =1\r\n[Location]\r\nHoliday: =7\r\n"));
  // What was saved is what the next clock reads.
  settings::TDeskClockSettings again;
  settings::ReadDeskClockSettings(ProgramFolder(), again);
  EXPECT_EQ(again.ClockSize, 5);
  EXPECT_EQ(again.Foreground, 0xFF0000);
  EXPECT_EQ(again.FontSize, 18);
}

TEST_F(DeskClockTest, SaveIntoAReadOnlyFolderReportsAndKeepsTheOldFiles) {
  const QByteArray clockFile = "[Settings]\r\nClock Size: =1\r\n";
  const QByteArray veFile = "[Location]\r\nHoliday: =2\r\n";
  WriteFile(InProgramFolder(QStringLiteral("LXCLOCK.INI")), clockFile);
  WriteFile(InProgramFolder(QStringLiteral("VE2004.INI")), veFile);
  TForm6& clock = Open();
  clock.LayoutClick(3);
  {
    testsupport::ScopedReadOnlyFolder readOnly(ProgramFolder());
    EXPECT_FALSE(clock.Button6Click());
  }
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.contains(QStringLiteral("LXCLOCK.INI")));
  EXPECT_EQ(ClockFile(), clockFile);
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("VE2004.INI"))), veFile);
  EXPECT_EQ(QDir(ProgramFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(DeskClockTest, DamagedSettingsStillOpenAUsableClock) {
  WriteFile(InProgramFolder(QStringLiteral("LXCLOCK.INI")),
            "[Settings]\r\nClock Size: =banana\r\nX: =12x\r\nY: =\r\nOn Top: =yes\r\nFont Name: =No Such Font 123\r\n"
            "Font Size: =0\r\nPosition: =99\r\nForeground: =0\r\nBackground: =0\r\nOpened: =-7\r\n");
  TForm6& clock = Open();
  const settings::TDeskClockSettings& s = clock.Settings;
  EXPECT_EQ(s.ClockSize, 0);
  EXPECT_EQ(s.FontSize, 18);       // never a font of no size
  EXPECT_EQ(s.ClockPosition, 1);   // a place on the screen
  EXPECT_EQ(s.Foreground, 0xFFFFFF);  // never black on black
  EXPECT_EQ(s.Background, 0);
  EXPECT_TRUE(s.DeskClockOpened);  // any number but 0 is true
  EXPECT_EQ(s.FontName, QStringLiteral("No Such Font 123"));  // kept by name, shown in another font
  EXPECT_EQ(clock.Label1->font().pointSize(), 18);
  clock.Button4Click();
  clock.Timer1Timer();
  EXPECT_EQ(clock.size(), QSize(195, 28));
  EXPECT_TRUE(clock.isVisible());
  EXPECT_FALSE(clock.Label1->text().isEmpty());
  EXPECT_NE(TextColourOf(clock.Label1), BackgroundOf(clock.Panel1));
  EXPECT_TRUE(QApplication::primaryScreen()->geometry().intersects(clock.geometry()));
}

TEST_F(DeskClockTest, ANewFavouriteListRefillsTheHolidayList) {
  TForm6& clock = Open();
  form->Locations.FavouriteCities[7] = QStringLiteral("Perth");
  clock.FillHolidayList(form->Locations.FavouriteCities);
  EXPECT_EQ(clock.HolidayComboBox->count(), 8);
  EXPECT_EQ(clock.HolidayComboBox->currentText(), QStringLiteral("Perth"));
}

TEST_F(DeskClockTest, DraggingByTheTimeRecordsThePlace) {
  TForm6& clock = Compact(0);
  const QPoint start = clock.pos();
  const QPointF local(20, 10);
  const QPointF global = clock.Label1->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(clock.Label1, &press);
  EXPECT_TRUE(clock.Dragging);
  const QPointF moved = global - QPointF(100, -60);
  QMouseEvent move(QEvent::MouseMove, local, moved, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(clock.Label1, &move);
  QApplication::processEvents();
  const QPoint now = start - QPoint(100, -60);
  EXPECT_EQ(clock.pos(), now);
  EXPECT_EQ(clock.Settings.ClockX, now.x());
  EXPECT_EQ(clock.Settings.ClockY, now.y());
  EXPECT_EQ(clock.Label2->text(), DragReadout(now));
  QMouseEvent release(QEvent::MouseButtonRelease, local, moved, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(clock.Label1, &release);
  EXPECT_FALSE(clock.Dragging);
  // Position 6 brings it back there.
  clock.Image1Click();
  clock.PositionClick(6);
  clock.Button4Click();
  EXPECT_EQ(clock.pos(), now);
}

TEST_F(DeskClockTest, TheScreenSaverHidesTheClockWithoutClosingIt) {
  TForm6& clock = Compact(0);
  ASSERT_TRUE(fakes.system.screenSaverChanged);
  fakes.system.screenSaverChanged(true);
  EXPECT_FALSE(clock.isVisible());
  EXPECT_TRUE(form->DeskClockVisible);
  fakes.system.screenSaverChanged(false);  // its end shows nothing by itself
  EXPECT_FALSE(clock.isVisible());
  form->ShowDeskClockAgain();
  EXPECT_TRUE(clock.isVisible());
  // Closing it is what clears DeskClockVisible.
  clock.Button5->click();
  EXPECT_FALSE(clock.isVisible());
  EXPECT_FALSE(form->DeskClockVisible);
  EXPECT_FALSE(clock.Timer1->isActive());
}

}  // namespace
