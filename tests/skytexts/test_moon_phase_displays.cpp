// The three moon-phase displays of the Moon page as values: what each slot shows, its
// picture and where a click on it leads. The phases come from the PyEphem reference list of
// the astronomy tests (universal time), given to a scripted library as a home on zone 0 gets
// them.
#include <gtest/gtest.h>

#include <QLocale>
#include <fstream>
#include <sstream>

#include "FakeSkyLibrary.h"
#include "skytexts/MoonPhaseDisplays.h"

namespace {

using skytexts::TMoonPhaseDisplay;
using skytexts::TMoonSlot;
using skytexts::TMoonSlotPicture;
using skytexts::TSkyDate;
using skytest::FakeSkyLibrary;

// Every month of the reference list as the library's phase lists: kinds 0 to 3, hour and
// minute of universal time (seconds dropped).
std::map<std::pair<int, int>, skytexts::TMonthPhases> ReferencePhases() {
  std::ifstream in(ORLENDA_TEST_DATA_DIR "/../../astronomy/data/ephem_moon_phases.txt");
  EXPECT_TRUE(in) << "the reference list of the astronomy tests is missing";
  std::map<std::pair<int, int>, skytexts::TMonthPhases> months;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    int eighths = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (std::sscanf(line.c_str(), "%d %d-%d-%dT%d:%d", &eighths, &year, &month, &day, &hour, &minute) != 6) continue;
    skytexts::TMonthPhases& p = months[{year, month}];
    if (p.Count >= 5) continue;
    const auto s = static_cast<std::size_t>(p.Count++);
    p.Days[s] = day;
    p.Kinds[s] = eighths / 2;
    p.Hours[s] = hour;
    p.Minutes[s] = minute;
  }
  return months;
}

class MoonPhaseDisplays : public ::testing::Test {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    library.phases = ReferencePhases();
    home.Clock24Hour = true;
    home.DaylightType = 2;  // no daylight saving
  }
  skytexts::TMoonDisplayInputs Inputs() const { return {library, home, 0}; }
  static const TMoonSlot& Slot(const TMoonPhaseDisplay& display, int slot) {
    const auto& s = display.Slots[static_cast<std::size_t>(slot - 1)];
    EXPECT_TRUE(s.has_value()) << "slot " << slot << " is left alone";
    return *s;
  }
  // "phase|weekday|date|year and time" of a slot; "-" for a text left alone.
  static std::string Row(const TMoonPhaseDisplay& display, int slot) {
    const TMoonSlot& s = Slot(display, slot);
    auto text = [](const std::optional<QString>& t) { return t ? t->toStdString() : std::string("-"); };
    return text(s.Phase) + "|" + text(s.Weekday) + "|" + text(s.Date) + "|" + text(s.YearAndTime);
  }

  FakeSkyLibrary library;
  skytexts::THomeSky home;
};

TEST_F(MoonPhaseDisplays, BShowsThreeMonthsWithTheirJumpDates) {
  const TMoonPhaseDisplay b = skytexts::MoonPhaseDisplayB(Inputs(), 2, 2009);
  // February, March and April 2009 have four phases each: the fifth slot of every block is empty.
  const struct {
    int slot;
    const char* row;
    TMoonSlotPicture picture;
    TSkyDate jump;
  } cases[] = {
      {1, "First Quarter: |Mon|02  Feb|2009  at  23:13", TMoonSlotPicture::FirstQuarter, {2, 2, 2009}},
      {2, "Full Moon: |Mon|09  Feb|2009  at  14:49", TMoonSlotPicture::FullMoon, {9, 2, 2009}},
      {3, "Last Quarter: |Mon|16  Feb|2009  at  21:37", TMoonSlotPicture::LastQuarter, {16, 2, 2009}},
      {4, "New Moon: |Wed|25  Feb|2009  at  01:35", TMoonSlotPicture::NewMoon, {25, 2, 2009}},
      {5, "|||", TMoonSlotPicture::Empty, {}},
      {6, "First Quarter: |Wed|04  Mar|2009  at  07:45", TMoonSlotPicture::FirstQuarter, {4, 3, 2009}},
      {10, "|||", TMoonSlotPicture::Empty, {}},
      {14, "New Moon: |Sat|25  Apr|2009  at  03:22", TMoonSlotPicture::NewMoon, {25, 4, 2009}},
      {15, "|||", TMoonSlotPicture::Empty, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(Row(b, c.slot), c.row);
    EXPECT_EQ(Slot(b, c.slot).Picture, c.picture);
    ASSERT_TRUE(Slot(b, c.slot).JumpDate.has_value());
    EXPECT_EQ(*Slot(b, c.slot).JumpDate, c.jump);
    EXPECT_EQ(Slot(b, c.slot).HasJump(), c.jump.Day != 0);
  }
  // The first block also goes to the calendar page's second set, without its pictures.
  ASSERT_TRUE(b.Panel[1].has_value());
  EXPECT_EQ(b.Panel[1]->Weekday, QStringLiteral("Mon"));
  EXPECT_EQ(b.Panel[1]->FullDate, QStringLiteral("09  Feb  at  14:49"));
  EXPECT_FALSE(b.Panel[1]->Picture.has_value());
  EXPECT_EQ(b.Panel[4]->FullDate, QString());
  EXPECT_FALSE(b.DateLabelsFromLeft);
}

TEST_F(MoonPhaseDisplays, BFillsAllFiveSlotsOfAMonthWithFivePhases) {
  const TMoonPhaseDisplay b = skytexts::MoonPhaseDisplayB(Inputs(), 5, 2009);
  EXPECT_EQ(Row(b, 1), "First Quarter: |Fri|01  May|2009  at  20:44");
  EXPECT_EQ(Row(b, 5), "First Quarter: |Sun|31  May|2009  at  03:22");
  for (int slot = 1; slot <= 5; ++slot) EXPECT_TRUE(Slot(b, slot).HasJump()) << slot;
  EXPECT_EQ(*Slot(b, 5).JumpDate, (TSkyDate{31, 5, 2009}));
}

TEST_F(MoonPhaseDisplays, BAfterDecemberShowsTheNextYearWithItsWeekdays) {
  const TMoonPhaseDisplay b = skytexts::MoonPhaseDisplayB(Inputs(), 12, 2009);
  EXPECT_EQ(Row(b, 5), "Full Moon: |Thu|31  Dec|2009  at  19:12");
  EXPECT_EQ(Row(b, 6), "Last Quarter: |Thu|07  Jan|2010  at  10:39");
  EXPECT_EQ(*Slot(b, 6).JumpDate, (TSkyDate{7, 1, 2010}));
  EXPECT_EQ(Slot(b, 11).JumpDate->Month, 2);
  EXPECT_EQ(Slot(b, 11).JumpDate->Year, 2010);
}

TEST_F(MoonPhaseDisplays, CShowsTheLaterOfTwoFullMoonsAndClearsAMonthWithout) {
  // 2018: full moons on 2 and 31 January and on 2 and 31 March, none in February.
  const TMoonPhaseDisplay c = skytexts::MoonPhaseDisplayC(Inputs(), 2018);
  EXPECT_TRUE(c.DateLabelsFromLeft);
  EXPECT_EQ(Row(c, 1), "Full Moon: |Wed|31 Jan|2018  at  13:26");
  EXPECT_EQ(*Slot(c, 1).JumpDate, (TSkyDate{31, 1, 2018}));
  EXPECT_EQ(Row(c, 2), "|||");
  EXPECT_FALSE(Slot(c, 2).HasJump());
  EXPECT_EQ(*Slot(c, 3).JumpDate, (TSkyDate{31, 3, 2018}));
  // Months 5 to 8 and 9 to 12 move one and two slots on; 5, 10 and 15 stay empty.
  EXPECT_EQ(Slot(c, 6).JumpDate->Month, 5);
  EXPECT_EQ(Slot(c, 14).JumpDate->Month, 12);
  for (int slot : {5, 10, 15}) {
    EXPECT_EQ(Row(c, slot), "|||") << slot;
    EXPECT_EQ(Slot(c, slot).Picture, TMoonSlotPicture::Empty);
    EXPECT_FALSE(Slot(c, slot).HasJump());
  }
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(skytexts::FullMoonSlotOfMonth(month), month + (month - 1) / 4);
  // The calendar page's second set is not C's.
  for (const auto& row : c.Panel) EXPECT_FALSE(row.has_value());

  // 2009 ends with a second full moon on the 31st of December.
  const TMoonPhaseDisplay c2009 = skytexts::MoonPhaseDisplayC(Inputs(), 2009);
  EXPECT_EQ(Row(c2009, 14), "Full Moon: |Thu|31 Dec|2009  at  19:12");
}

TEST_F(MoonPhaseDisplays, ALeavesJumpDatesYearsAndTheLastTwoBlocksAlone) {
  // February 2018 has three phases: slots 4 and 5 and their second-set rows are cleared.
  const TMoonPhaseDisplay a = skytexts::MoonPhaseDisplayA(Inputs(), 2, 2018);
  EXPECT_EQ(Row(a, 1), "Last Quarter: |Wed|07  Feb at  15:53|-");
  EXPECT_EQ(Slot(a, 1).Picture, TMoonSlotPicture::LastQuarterOnLight);
  EXPECT_EQ(a.Panel[0]->FullDate, QStringLiteral("07  Feb at  15:53"));
  EXPECT_EQ(a.Panel[0]->Picture, TMoonSlotPicture::LastQuarterOnLight);
  for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(Slot(a, slot).JumpDate.has_value()) << slot;
  for (int slot : {4, 5}) {
    EXPECT_EQ(Row(a, slot), "|||");
    EXPECT_EQ(Slot(a, slot).Picture, TMoonSlotPicture::Empty);
    EXPECT_EQ(a.Panel[std::size_t(slot - 1)]->Picture, TMoonSlotPicture::Empty);
  }
  for (int slot = 6; slot <= 15; ++slot) EXPECT_FALSE(a.Slots[std::size_t(slot - 1)].has_value());
}

TEST_F(MoonPhaseDisplays, ClockTimesFollowDaylightSavingAndTheTwelveHourClock) {
  home.Clock24Hour = false;
  home.DaylightType = 0;
  home.DSTStartDay = 88;  // 29 March to 25 October 2009
  home.DSTEndDay = 298;
  // A full moon at 23:10 standard time on 30 June shows at 12:10 am on 1 July, and leads there.
  library.phases[{2009, 6}] = skytest::Phases({{30, 2, 23, 10}}, {}, {});
  const TMoonPhaseDisplay b = skytexts::MoonPhaseDisplayB(Inputs(), 6, 2009);
  EXPECT_EQ(Row(b, 1), "Full Moon: |Wed|01  Jul|2009  at  12:10 am");
  EXPECT_EQ(*Slot(b, 1).JumpDate, (TSkyDate{1, 7, 2009}));
  // In summer the afternoon hours take an hour and the pm suffix; in March they do not.
  EXPECT_EQ(Row(b, 6), "Full Moon: |Tue|07  Jul|2009  at  10:21 am");
  const TMoonPhaseDisplay march = skytexts::MoonPhaseDisplayB(Inputs(), 3, 2009);
  EXPECT_EQ(Row(march, 2), "Full Moon: |Wed|11  Mar|2009  at  02:37 am");
  EXPECT_EQ(Row(march, 6), "First Quarter: |Thu|02  Apr|2009  at  03:33 pm");
}

TEST_F(MoonPhaseDisplays, EntriesTheLibraryGotWrongShowAsEmptySlots) {
  library.phases[{2009, 6}] = skytest::Phases({{31, 2, 10, 0}, {12, 7, 10, 0}, {15, 1, 24, 0}, {20, 3, 5, 7}}, {}, {});
  library.phases[{2009, 6}].Count = 9;  // more than a month can hold
  const TMoonPhaseDisplay b = skytexts::MoonPhaseDisplayB(Inputs(), 6, 2009);
  for (int slot : {1, 2, 3, 5}) {
    EXPECT_EQ(Row(b, slot), "|||") << slot;
    EXPECT_FALSE(Slot(b, slot).HasJump());
  }
  EXPECT_EQ(Row(b, 4), "Last Quarter: |Sat|20  Jun|2009  at  05:07");
}

}  // namespace
