// The diary views' model: which day each memo stands for, editability, captions, the
// counter and the store.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "organiser/DiaryViews.h"
#include "organiser/OnThisDay.h"
#include "support/TestData.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace organiser;

// One week case: the shown date, then for Monday to Sunday the slot as "YYYY/day" or "-"
// for a memo without a day.
struct WeekCase {
  QDate shown;
  std::array<const char*, 7> week;
  const char* mondayCaption;
  const char* sundayCaption;
};

QString SlotText(const TDiarySlot& slot) {
  return slot.Editable ? QStringLiteral("%1/%2").arg(slot.Year()).arg(slot.DayOfYear()) : QStringLiteral("-");
}

TEST(DiaryWeek, SlotsEditabilityCaptionsAndStoreAcrossYearEnds) {
  const WeekCase cases[] = {
      // 1 January on a Wednesday: the days before it are the last of 2002.
      {{2003, 1, 1}, {"2002/364", "2002/365", "2003/1", "2003/2", "2003/3", "2003/4", "2003/5"},
       "Monday, 30 December 2002", "Sunday, 5 January 2003"},
      // ... after a leap year.
      {{2005, 1, 1}, {"2004/362", "2004/363", "2004/364", "2004/365", "2004/366", "2005/1", "2005/2"},
       "Monday, 27 December 2004", "Sunday, 2 January 2005"},
      // Before 2000 there is no diary.
      {{2000, 1, 1}, {"-", "-", "-", "-", "-", "2000/1", "2000/2"}, "Monday, 27 December 1999",
       "Sunday, 2 January 2000"},
      // 1 January on a Monday: one year only.
      {{2001, 1, 1}, {"2001/1", "2001/2", "2001/3", "2001/4", "2001/5", "2001/6", "2001/7"},
       "Monday, 1 January 2001", "Sunday, 7 January 2001"},
      // The last week of a year reaches the next year's own days.
      {{2001, 12, 31}, {"2001/365", "2002/1", "2002/2", "2002/3", "2002/4", "2002/5", "2002/6"},
       "Monday, 31 December 2001", "Sunday, 6 January 2002"},
      {{2000, 12, 31}, {"2000/360", "2000/361", "2000/362", "2000/363", "2000/364", "2000/365", "2000/366"},
       "Monday, 25 December 2000", "Sunday, 31 December 2000"},
      {{2008, 12, 29}, {"2008/364", "2008/365", "2008/366", "2009/1", "2009/2", "2009/3", "2009/4"},
       "Monday, 29 December 2008", "Sunday, 4 January 2009"},
      // The days of 2010 in the last week of 2009, and of 2011 in the last of 2010, have none.
      {{2009, 12, 31}, {"2009/362", "2009/363", "2009/364", "2009/365", "-", "-", "-"},
       "Monday, 28 December 2009", "Sunday, 3 January 2010"},
      {{2010, 12, 27}, {"2010/361", "2010/362", "2010/363", "2010/364", "2010/365", "-", "-"},
       "Monday, 27 December 2010", "Sunday, 2 January 2011"},
      // Outside the diary nothing is editable; the captions still name the week.
      {{1999, 6, 9}, {"-", "-", "-", "-", "-", "-", "-"}, "Monday, 7 June 1999", "Sunday, 13 June 1999"},
      {{2011, 1, 5}, {"-", "-", "-", "-", "-", "-", "-"}, "Monday, 3 January 2011", "Sunday, 9 January 2011"},
  };
  for (const WeekCase& c : cases) {
    SCOPED_TRACE(c.shown.toString(Qt::ISODate).toStdString());
    const auto week = DiaryWeekSlots(c.shown);
    for (std::size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(SlotText(week[i]), QString::fromLatin1(c.week[i])) << "memo " << i;
    }
    EXPECT_EQ(DiaryWeekCaption(week[0].Date), QString::fromLatin1(c.mondayCaption));
    EXPECT_EQ(DiaryWeekCaption(week[6].Date), QString::fromLatin1(c.sundayCaption));

    // A store writes every editable memo to its own day, and nothing else.
    shell::TDiaryTable table;
    shell::TDiary2010 diary;
    std::array<QString, 7> texts;
    for (std::size_t i = 0; i < 7; ++i) texts[i] = QStringLiteral("memo %1").arg(i);
    EXPECT_EQ(StoreDiaryWeek(table, diary, c.shown, texts), shell::HasDiary(c.shown.year()));
    int stored = 0;
    for (int year = shell::kDiaryFirstYear; year <= shell::kDiaryLastYear; ++year)
      for (int day = 1; day <= QDate(year, 12, 31).dayOfYear(); ++day)
        if (!shell::DiaryText(table, diary, year, day).isEmpty()) ++stored;
    int editable = 0;
    for (std::size_t i = 0; i < 7; ++i) {
      if (!week[i].Editable) continue;
      ++editable;
      EXPECT_EQ(shell::DiaryText(table, diary, week[i].Year(), week[i].DayOfYear()), texts[i]);
      EXPECT_EQ(DiarySlotText(table, diary, week[i]), texts[i]);
    }
    EXPECT_EQ(stored, editable);
  }
}

TEST(DiaryWeek, OverflowDaysShowTheNextYearsTextAndEditabilityComesBack) {
  shell::TDiaryTable table;
  shell::TDiary2010 diary;
  shell::SetDiaryText(table, diary, 2002, 3, QStringLiteral("3 January 2002"));
  EXPECT_EQ(DiarySlotText(table, diary, DiaryWeekSlots({2001, 12, 31})[3]), "3 January 2002");
  // A store in the last week of 2001 reaches the day view of 2002 and its repeat row.
  std::array<QString, 7> texts{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
  ASSERT_TRUE(StoreDiaryWeek(table, diary, {2001, 12, 31}, texts));
  EXPECT_EQ(DiarySlotText(table, diary, DiaryDaySlot({2002, 1, 3})), "d");
  EXPECT_EQ(table[365 + 3].texts[1], "d");
  // After the week of 1 January 2000, 3 January 2000 has seven editable days.
  for (const TDiarySlot& slot : DiaryWeekSlots({2000, 1, 3})) EXPECT_TRUE(slot.Editable);
}

TEST(DiaryDay, RowsEditabilityCaptionCounterAndCut) {
  struct Case {
    QDate date;
    bool editable;
    int row;
  } const cases[] = {{{2008, 2, 29}, true, 60}, {{2009, 3, 1}, true, 60}, {{2008, 12, 31}, true, 366},
                     {{2010, 7, 4}, true, 185},  {{1999, 12, 31}, false, 365}, {{2011, 1, 1}, false, 1}};
  for (const Case& c : cases) {
    const TDiarySlot slot = DiaryDaySlot(c.date);
    EXPECT_EQ(slot.Editable, c.editable) << c.date.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(slot.DayOfYear(), c.row);
  }
  EXPECT_EQ(DiaryDayCaption({2001, 3, 5}), "Monday 5 March 2001");
  EXPECT_EQ(DiaryCounterText(DiaryDayCaption({2001, 3, 5}), 12), "Monday 5 March 2001 (12/255)");

  shell::TDiaryTable table;
  shell::TDiary2010 diary;
  const QString long300 = QString(300, u'x');
  EXPECT_TRUE(StoreDiaryDay(table, diary, {2004, 2, 29}, long300));
  EXPECT_EQ(table[60].texts[4], QString(255, u'x'));
  EXPECT_TRUE(StoreDiaryDay(table, diary, {2010, 12, 31}, QStringLiteral("end")));
  EXPECT_EQ(diary[365], "end");
  EXPECT_FALSE(StoreDiaryDay(table, diary, {2011, 1, 1}, QStringLiteral("none")));
  EXPECT_FALSE(StoreDiaryDay(table, diary, {1999, 12, 31}, QStringLiteral("none")));
}

// Every date of 2000 to 2010 against python3's datetime: its diary row and its day file.
TEST(DiaryDays, RowsAndDayFilesOfEveryDateMatchTheFixture) {
  std::ifstream in(testsupport::TestDataPath("diary_days.txt"));
  ASSERT_TRUE(in) << "diary_days.txt";
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    const QString text = QString::fromStdString(line);
    const QDate date = QDate::fromString(text.section(u' ', 0, 0), Qt::ISODate);
    const int row = text.section(u' ', 1, 1).toInt();
    const QString file = text.section(u' ', 2);
    ASSERT_EQ(DiaryDaySlot(date).DayOfYear(), row) << line;
    ASSERT_EQ(OnThisDayStem(QStringLiteral("/no-such-orlenda"), date.year(), date.month(), date.day()),
              QStringLiteral("/no-such-orlenda/On This Day/") + QString(file).replace(u'\\', u'/'))
        << line;
    ++count;
  }
  EXPECT_EQ(count, 4018);
}

}  // namespace
