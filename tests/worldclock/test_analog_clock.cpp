// The analog clock: its geometry and hands as numbers, the offsets it keeps, the time it
// shows, which setters tick, and what a tick does on and off screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "support/Fakes.h"
#include "worldclock/AnalogClock.h"
#include "worldclock/AnalogClockGeometry.h"

using namespace worldclock;

namespace {

constexpr auto k12 = TVeltAnalogClockMode::acmHours12;
constexpr auto k24 = TVeltAnalogClockMode::acmHours24;

TEST(AnalogClockGeometry, FaceTicksAndHandsBySize) {
  struct Case {
    int width, height;
    bool digits;
    int digitHalfWidth;
    TClockGeometry expected;
  } cases[] = {
      {150, 150, false, 0, {75, 75, 61, 10, 75}},
      {150, 150, true, 8, {75, 75, 57, 10, 75}},
      {40, 40, false, 0, {20, 20, 10, 6, 20}},  // the margin is raised from 3 to 6
      {200, 100, false, 0, {100, 50, 39, 7, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.digits ? " digits" : ""));
    EXPECT_EQ(ClockGeometry(c.width, c.height, c.digits, c.digitHalfWidth, 4), c.expected);
  }
  EXPECT_EQ(ClockGeometry(150, 150, false, 0, 4).RingDistance(), 66);
}

TEST(AnalogClockGeometry, HandsAtTwelveOnAHundredAndFiftyPixelClock) {
  const TClockGeometry g = ClockGeometry(150, 150, false, 0, 4);
  const THandPolygon hour = HandPolygon(g, 0.09, 0.73, HourAngle(12, 0, k12));
  EXPECT_EQ(hour[0], QPoint(70, 75));  // side A, 5 pixels to the left
  EXPECT_EQ(hour[1], QPoint(75, 31));  // the tip 44 pixels above the centre
  EXPECT_EQ(hour[2], QPoint(80, 75));  // side B
  EXPECT_EQ(hour[3], QPoint(75, 88));  // the tail 13 pixels below
  EXPECT_EQ(hour[4], hour[0]);
  EXPECT_EQ(HandPolygon(g, 0.07, 0.95, MinuteAngle(0))[1], QPoint(75, 18));  // 57 above
  // A width of 0 is a line from the centre to the tip.
  const THandPolygon second = HandPolygon(g, 0, 0.95, MinuteAngle(15));
  EXPECT_EQ(second[0], QPoint(75, 75));
  EXPECT_EQ(second[1], QPoint(132, 75));
  EXPECT_EQ(second[2], QPoint(75, 75));
  EXPECT_EQ(second[3], QPoint(75, 75));
}

TEST(AnalogClockGeometry, OffsetsKeepTheirSignAndTheDialWrapsTheHour) {
  EXPECT_EQ(ReducedDifHour(13, k12), 1);
  EXPECT_EQ(ReducedDifHour(-13, k12), -1);
  EXPECT_EQ(ReducedDifHour(25, k24), 1);
  EXPECT_EQ(ReducedDifHour(13, k24), 13);
  EXPECT_EQ(ReducedDifMinute(-75), -15);
  EXPECT_EQ(ReducedDifMinute(75), 15);

  EXPECT_EQ(DecodeShiftedTime(0, 30, 9, -1, 0), (TShownTime{23, 30, 9}));
  EXPECT_EQ(DecodeShiftedTime(23, 0, 0, 5, 0), (TShownTime{28, 0, 0}));
  EXPECT_EQ(DecodeShiftedTime(0, 10, 0, 0, -15), (TShownTime{23, 55, 0}));
  EXPECT_EQ(DecodeShiftedTime(10, 0, 0, 5, 30), (TShownTime{15, 30, 0}));
  // Hour 28 is drawn at 4 o'clock on either dial.
  EXPECT_DOUBLE_EQ(HourAngle(28, 0, k12), HourAngle(4, 0, k12));
  EXPECT_DOUBLE_EQ(HourAngle(28, 0, k24), HourAngle(4, 0, k24));
}

TEST(AnalogClockGeometry, TheTwentyFourHourDialHasMidnightAtTheTop) {
  const TClockGeometry g = ClockGeometry(150, 150, false, 0, 4);
  const QPoint tip = HandPolygon(g, 0.09, 0.73, HourAngle(18, 0, k24))[1];
  EXPECT_EQ(tip, QPoint(31, 75));  // 18:00 points to the left
  EXPECT_EQ(DigitText(0, k24), QStringLiteral("0"));
  EXPECT_EQ(DigitText(30, k24), QStringLiteral("12"));
  EXPECT_EQ(DigitText(55, k24), QStringLiteral("22"));
  EXPECT_EQ(DigitText(0, k12), QStringLiteral("12"));
  EXPECT_EQ(DigitText(5, k12), QStringLiteral("1"));
  EXPECT_EQ(DigitText(55, k12), QStringLiteral("11"));
  // A shadow hour hand at 5 with the minute at 30 lies halfway between 5 and 6.
  EXPECT_NEAR(HourAngle(5, 30, k12), 5.5 * std::numbers::pi / 6, 1e-12);
}

TEST(AnalogClockGeometry, DigitBoxFromTheFontMetrics) {
  EXPECT_EQ(DigitBoxOf(5, 13), (TDigitBox{8, 9}));  // 5 + 3; (13 + 4.33) / 2 = 8.67
  EXPECT_EQ(DigitBoxOf(0, 0), (TDigitBox{0, 0}));
}

// ---- The widget ----

class ClockWidget : public testing::Test {
 protected:
  void SetUp() override {
    fakeClock.Set(QDateTime(QDate(2026, 6, 15), QTime(10, 30, 15)));
    clock = std::make_unique<TVeltAnalogClock>(nullptr, &fakeClock);
    clock->OnSecond = [this](TVeltAnalogClock*) { ++seconds; };
    clock->OnMinute = [this](TVeltAnalogClock*) { ++minutes; };
    clock->OnHour = [this](TVeltAnalogClock*) { ++hours; };
    clock->show();
  }

  // Pixels of exactly this colour in the clock's picture.
  int Count(const QColor& colour) {
    QImage image(clock->size(), QImage::Format_RGB32);
    clock->render(&image);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
  }

  testsupport::FakeClock fakeClock;
  std::unique_ptr<TVeltAnalogClock> clock;
  int seconds = 0, minutes = 0, hours = 0;
};

TEST_F(ClockWidget, StartsWithItsDefaults) {
  EXPECT_EQ(clock->size(), QSize(150, 150));
  EXPECT_EQ(clock->Colours().Hour, QColor(0, 128, 128));
  EXPECT_EQ(clock->Hands().ScaleHour, 0.73);
  EXPECT_EQ(clock->Shadows().Hour, -1);
  EXPECT_EQ(clock->Version(), QStringLiteral("1.43"));
  EXPECT_EQ(clock->Time(), QTime(10, 30, 15));
  EXPECT_EQ(clock->DigitBox(), TDigitBox{});  // measured by Loaded
  clock->Loaded();
  EXPECT_GT(clock->DigitBox().HalfWidth, 0);
}

// The digit box is measured when first needed, so a font set while ticks are shown must still
// size the hands once digits are switched on, and a later font must size them again.
TEST_F(ClockWidget, DigitsSizeTheHandsByTheFontInUse) {
  const auto digitRoom = [&] {
    const TClockGeometry& g = clock->Geometry();
    return g.FaceRadius - g.TickMargin - g.HandRadius;
  };
  QFont small = clock->TextFont();
  small.setPixelSize(8);
  QFont large = small;
  large.setPixelSize(24);
  clock->SetTextFont(small);
  clock->Loaded();
  EXPECT_EQ(digitRoom(), clock->Ticks().LargeTick);  // ticks: the digits take no room
  clock->SetShowDigitsOnClock(true);
  const int smallRoom = digitRoom();
  const QFontMetrics smallMetrics(small);
  EXPECT_EQ(smallRoom, DigitBoxOf(smallMetrics.averageCharWidth(), smallMetrics.height()).HalfWidth);
  clock->SetTextFont(large);
  const QFontMetrics largeMetrics(large);
  EXPECT_EQ(digitRoom(), DigitBoxOf(largeMetrics.averageCharWidth(), largeMetrics.height()).HalfWidth);
  EXPECT_GT(digitRoom(), smallRoom);
}

// A face drawn before its digits were measured is drawn again once they are: the ring of digits
// sits as far in as a clock measured from the start has it.
TEST_F(ClockWidget, DigitsMeasuredLateMoveTheRingOfTheFaceDrawnBefore) {
  const auto picture = [](TVeltAnalogClock& c) {
    QImage image(c.size(), QImage::Format_RGB32);
    c.render(&image);
    return image;
  };
  clock->SetShowDigitsOnClock(true);
  (void)picture(*clock);  // the face is drawn with no digit box yet
  clock->Loaded();
  TVeltAnalogClock measured(nullptr, &fakeClock);
  measured.SetShowDigitsOnClock(true);
  measured.Loaded();
  measured.show();
  EXPECT_EQ(picture(*clock), picture(measured));
}

TEST_F(ClockWidget, TheGeometryFollowsTheSize) {
  clock->resize(60, 80);
  EXPECT_EQ(clock->Geometry().CentreX, 30);
  EXPECT_EQ(clock->Geometry().FaceRadius, 30);
}

TEST_F(ClockWidget, StoresTheOffsetsReducedAndShowsThem) {
  clock->SetDifHour(13);
  clock->SetDifMinute(-75);
  EXPECT_EQ(clock->DifHour(), 1);
  EXPECT_EQ(clock->DifMinute(), -15);
  EXPECT_EQ(clock->ShownTime(), (TShownTime{11, 15, 15}));
  clock->SetMode(k24);
  clock->SetDifHour(25);
  EXPECT_EQ(clock->DifHour(), 1);
}

TEST_F(ClockWidget, HandSettersTickAndFaceSettersDoNot) {
  clock->SetColorHour(Qt::red);
  clock->SetHourHandWidth(0.1);
  clock->SetColorSecondOutline(Qt::blue);
  EXPECT_EQ(seconds, 3);
  clock->SetColorFace(Qt::green);
  clock->SetColorBack(Qt::green);
  clock->SetShowDigitsOnClock(true);
  clock->SetDifHour(2);
  clock->SetTextColor(Qt::white);
  EXPECT_EQ(seconds, 3);
}

TEST_F(ClockWidget, AFixedTimeFiresOnlyTheSecondEvent) {
  clock->SetUseCurrentTime(false);
  for (int i = 0; i < 3; ++i) clock->ClockTimerTick();
  clock->SetTime(QTime(11, 2, 5));  // a new time repaints the clock, which forgets the last one
  clock->ClockTimerTick();
  EXPECT_EQ(seconds, 4);
  EXPECT_EQ(minutes, 0);
  EXPECT_EQ(hours, 0);
  EXPECT_EQ(clock->ShownTime(), (TShownTime{11, 2, 5}));
}

TEST_F(ClockWidget, WithCurrentTimeEachTickFollowsTheClock) {
  clock->ClockTimerTick();
  fakeClock.Advance(50 * 1000);  // 10:31:05
  clock->ClockTimerTick();
  EXPECT_EQ(clock->Time(), QTime(10, 31, 5));
  clock->ClockTimerTick();  // reports the wrap between the last two drawings
  EXPECT_EQ(minutes, 1);
}

TEST_F(ClockWidget, AClockOffScreenOrNotUpdatingDoesNothingOnItsTicks) {
  clock->hide();
  clock->ClockTimerTick();
  clock->SetColorHour(Qt::red);
  clock->show();
  clock->SetUpdateDisplay(false);
  clock->ClockTimerTick();
  EXPECT_EQ(seconds, 0);
}

// A clock's timer runs only while the clock is on the screen, also when a page above it is
// what hides it.
TEST(ClockTimer, RunsOnlyWhileTheClockIsShown) {
  testsupport::FakeClock fakeClock;
  QWidget page;
  auto* clock = new TVeltAnalogClock(&page, &fakeClock);
  const QTimer* timer = clock->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->isActive());
  page.show();
  EXPECT_TRUE(timer->isActive());
  page.hide();
  EXPECT_FALSE(timer->isActive());
  page.show();
  EXPECT_TRUE(timer->isActive());
  clock->hide();
  EXPECT_FALSE(timer->isActive());
}

TEST_F(ClockWidget, ATickThatThrowsDoesNotStopLaterTicks) {
  int calls = 0;
  clock->OnSecond = [&](TVeltAnalogClock* c) {
    ++calls;
    c->ClockTimerTick();  // a tick inside a tick returns at once
    if (calls == 1) throw std::runtime_error("handler failed");
  };
  EXPECT_THROW(clock->ClockTimerTick(), std::runtime_error);
  clock->ClockTimerTick();
  EXPECT_EQ(calls, 2);
}

TEST_F(ClockWidget, AShadowHourReplacesTheColouredHourHand) {
  clock->SetColorHour(Qt::red);
  clock->SetColorMinute(Qt::blue);
  EXPECT_GT(Count(Qt::red), 20);
  clock->SetShadowHour(5);
  EXPECT_EQ(Count(Qt::red), 0);
  EXPECT_GT(Count(Qt::blue), 20);  // the minute hand still shows
  clock->SetShadowHour(-1);
  EXPECT_GT(Count(Qt::red), 20);
}

TEST_F(ClockWidget, AFaceColourFillsBackgroundFaceAndOutline) {
  const QColor olive(128, 128, 0);
  clock->SetColorBack(olive);
  clock->SetColorFace(olive);
  clock->SetColorFaceOutline(olive);
  QImage image(clock->size(), QImage::Format_RGB32);
  clock->render(&image);
  EXPECT_EQ(image.pixelColor(1, 1), olive);    // the corner, outside the face
  EXPECT_EQ(image.pixelColor(75, 4), olive);   // on the face's rim
  EXPECT_EQ(image.pixelColor(30, 110), olive);  // inside the face, away from the hands
}

}  // namespace
