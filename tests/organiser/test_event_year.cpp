// The year's events: rule dates, the dating of the three kinds of event, the names the year
// builds, the table of fifty rows and the search for the next event; the shipped scheme and
// the season starts against reference dates made once by other programs.
#include <QDate>
#include <QFile>
#include <QLibrary>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "calendartexts/LocaleTexts.h"
#include "organiser/EventDisplay.h"
#include "organiser/EventStore.h"
#include "organiser/EventYear.h"
#include "shell/AstroLibLoader.h"
#include "skytexts/BuiltSkyLibrary.h"
#include "skytexts/FakeSkyLibrary.h"
#include "skytexts/SkyLibrary.h"
#include "support/TestData.h"

using namespace organiser;

namespace {

TEventRec Rec(const QString& name, const QString& day, const QString& weekday, const QString& month,
              const QString& shift = QStringLiteral("0"), const QString& calculated = QStringLiteral("False"),
              const QString& category = QStringLiteral("11")) {
  return TEventRec{name, day, weekday, month, shift, QStringLiteral("0"), QStringLiteral("True"), calculated,
                   category, QStringLiteral("False"), QStringLiteral("2002"), {}};
}
TEventRec Calculated(int code) {
  return Rec(QStringLiteral("Code %1").arg(code), QString::number(code), "7", "12", "0", "True", "3");
}

std::string DateText(const TEventListRec& row) {
  return (row.WeekdayText + u' ' + row.DayText + u' ' + row.MonthText).toStdString();
}

const TEventHome kLondon{51.5, 0, 0};

std::vector<std::string> DataLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}
std::string TestsFolder() { return testsupport::TestDataPath("../../"); }

using skytest::BuiltSkyLibrary;

TEST(EventYear, RuleCodesOf2024) {
  const skytexts::SkyLibrary* sky = BuiltSkyLibrary();
  ASSERT_NE(sky, nullptr) << "the build has not made the astronomy library";
  const TYearQuantities yq = YearQuantities(2024, kLondon, sky);
  struct Case {
    int code;
    const char* date;
    const char* name;  // the name the row shows
  };
  const Case cases[] = {
      {33, "Tue 13 Feb", "Code 33"}, {34, "Wed 14 Feb", "Code 34"}, {35, "Sun 10 Mar", "Code 35"},
      {36, "Sun 24 Mar", "Code 36"}, {37, "Thu 28 Mar", "Code 37"}, {38, "Fri 29 Mar", "Code 38"},
      {39, "Sat 30 Mar", "Code 39"}, {40, "Sun 31 Mar", "Code 40"}, {41, "Mon 01 Apr", "Code 41"},
      {42, "Thu 09 May", "Code 42"}, {43, "Sun 19 May", "Code 43"}, {44, "Mon 20 May", "Code 44"},
      {45, "Sun 26 May", "Code 45"}, {46, "Thu 30 May", "Code 46"},
      // The season starts of 2024 in universal time (to the minute begun): 20 Mar 03:06, 20 Jun
      // 20:50, 22 Sep 12:43, 21 Dec 09:20; the test locale abbreviates September "Sept".
      {47, "Wed 20 Mar", "Spring Begins (3:06)"}, {48, "Thu 20 Jun", "Summer Begins (20:50)"},
      {49, "Sun 22 Sept", "Autumn Begins (12:43)"}, {50, "Sat 21 Dec", "Winter Begins (9:20)"},
      {51, "Sun 01 Dec", "Code 51"}, {52, "Sat 10 Feb", "Chinese New Year (Dragon)"},
      {53, "Tue 23 Apr", "Passover (Pesach Date 5784)"}, {54, "Tue 13 Feb", "Code 54"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const TDatedEvent dated = DateEvent(Calculated(c.code), yq);
    EXPECT_EQ(DateText(dated.Row), c.date);
    EXPECT_EQ(dated.Row.Name, QString::fromLatin1(c.name));
    EXPECT_EQ(dated.ShownName.isEmpty(), dated.Row.Name.startsWith(QStringLiteral("Code")));
    EXPECT_TRUE(dated.Listed);
    EXPECT_EQ(dated.Row.Category, 3);
  }
  // One hour more all year under daylight type 1; the south swaps only the words.
  const TYearQuantities summer = YearQuantities(2024, TEventHome{-33.9, 0, 1}, sky);
  EXPECT_EQ(DateEvent(Calculated(48), summer).Row.Name, QStringLiteral("Winter Begins (21:50)"));
  EXPECT_EQ(DateEvent(Calculated(50), summer).Row.Name, QStringLiteral("Summer Begins (10:20)"));
}

TEST(EventYear, SeasonWordsFollowTheHemisphereAndTheDateTheStart) {
  skytest::FakeSkyLibrary sky;
  sky.season = {21, 6, 2024, 5, 4, true};
  struct Case {
    double latitude;
    const char* june;
  };
  for (const Case& c : {Case{51.5, "Summer Begins (5:04)"}, Case{0.0, "Summer Begins (5:04)"},
                        Case{-0.01, "Winter Begins (5:04)"}, Case{-33.9, "Winter Begins (5:04)"}}) {
    SCOPED_TRACE(c.latitude);
    const TYearQuantities yq = YearQuantities(2024, TEventHome{c.latitude, 0, 0}, &sky);
    const TDatedEvent june = DateEvent(Calculated(48), yq);
    EXPECT_EQ(june.Row.Name, QString::fromLatin1(c.june));
    EXPECT_EQ(june.ShownName, june.Row.Name);
    EXPECT_EQ(DateText(june.Row), "Fri 21 Jun");
    EXPECT_EQ(DateEvent(Calculated(47), yq).Row.Name.left(6), c.latitude < 0 ? "Autumn" : "Spring");
  }
  // Without the library, or with one that finds no moment, the season events get empty rows.
  sky.season.Found = false;
  for (const TYearQuantities& yq : {YearQuantities(2024, kLondon, &sky), YearQuantities(2024, kLondon, nullptr)}) {
    const TDatedEvent none = DateEvent(Calculated(49), yq);
    EXPECT_TRUE(none.Row.IsEmpty());
    EXPECT_FALSE(none.Listed);
    EXPECT_TRUE(none.ShownName.isEmpty());
  }
}

// Fixed dates: the weekend shifts (never out of the year, never on a weekday), days the month
// lacks, and events that cannot be dated.
TEST(EventYear, FixedDatesShiftsAndUndatableEvents) {
  struct Case {
    int year;
    const char *day, *weekday, *month, *shift;
    const char* date;  // "" for an empty row
  };
  const Case cases[] = {
      {2023, "1", "7", "0", "1", "Sun 01 Jan"},    // the Friday before lies in 2022
      {2023, "1", "7", "0", "2", "Mon 02 Jan"},
      {2022, "31", "7", "11", "2", "Sat 31 Dec"},  // the Monday after lies in 2023
      {2022, "31", "7", "11", "1", "Fri 30 Dec"},
      {2022, "25", "7", "11", "3", "Tue 27 Dec"},  // Sunday
      {2022, "24", "7", "11", "3", "Tue 27 Dec"},  // Saturday
      {2022, "24", "7", "11", "4", "Fri 23 Dec"},
      {2022, "25", "7", "11", "4", "Mon 26 Dec"},
      {2022, "26", "7", "11", "4", "Mon 26 Dec"},  // a weekday never moves
      {2022, "23", "7", "11", "1", "Fri 23 Dec"},
      {2022, "24", "7", "11", "0", "Sat 24 Dec"},
      {2022, "24", "7", "11", "7", "Sat 24 Dec"},  // no such shift
      {2022, "24", "7", "11", "6", "Sat 24 Dec"},
      {2026, "26", "7", "11", "5", "Mon 28 Dec"},  // the second weekday after: Saturday + 2
      {2026, "26", "7", "11", "3", "Tue 29 Dec"},  // the Tuesday after: Saturday + 3
      {2022, "25", "7", "11", "5", "Tue 27 Dec"},  // Sunday + 2
      {2022, "26", "7", "11", "5", "Mon 26 Dec"},
      {2022, "31", "7", "11", "5", "Sat 31 Dec"},  // two days on lie in 2023
      {2024, "31", "7", "3", "0", "Tue 30 Apr"},   // days the month lacks: the nearest it has
      {2023, "29", "7", "1", "0", "Tue 28 Feb"},
      {2024, "29", "7", "1", "0", "Thu 29 Feb"},
      {2024, "0", "7", "4", "0", "Wed 01 May"},
      {2024, " 12", "7", "4", "0", "Sun 12 May"},
      {2024, "12", "7", "12", "0", ""},             // the editor's "N/A" month
      {2024, "12", "7", "-1", "0", ""},
      {2024, "12", "8", "4", "0", ""},              // weekday above 7
      {2024, "x", "7", "4", "0", ""},
      {2024, "1", "-1", "4", "0", ""},
      {2024, "6", "0", "4", "0", ""},               // occurrence outside 0..5
      {2024, "2", "0", "12", "0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " " + c.day + "/" + c.weekday + "/" + c.month + " shift " + c.shift);
    const TYearQuantities yq = YearQuantities(c.year, kLondon, nullptr);
    const TDatedEvent dated = DateEvent(Rec(QStringLiteral("E"), c.day, c.weekday, c.month, c.shift), yq);
    EXPECT_EQ(DateText(dated.Row), *c.date ? c.date : "  ");
    EXPECT_EQ(dated.Listed, *c.date != '\0');
    if (!*c.date) {
      EXPECT_TRUE(dated.Row.IsEmpty());
      EXPECT_EQ(dated.Row.Day, 31);
      EXPECT_EQ(dated.Row.Month, 12);
    }
  }
  const TYearQuantities yq = YearQuantities(2024, kLondon, nullptr);
  for (const char* code : {"32", "55", "0", "x"}) {
    const TEventRec rec = Rec(QStringLiteral("C"), code, "7", "12", "0", "True");
    EXPECT_TRUE(DateEvent(rec, yq).Row.IsEmpty()) << code;
  }
  // Anything but "True" is a user event: code 40 is then the 40th of a month it lacks.
  EXPECT_EQ(DateText(DateEvent(Rec(QStringLiteral("C"), "40", "7", "2", "0", "true"), yq).Row), "Sun 31 Mar");
}

TEST(EventYear, WeekdayRulesTakeTheFourthInTheFourthWeekAndTheLastForZeroAndFive) {
  for (int year : {1753, 1900, 2000, 2023, 2024, 2150}) {
    const TYearQuantities yq = YearQuantities(year, kLondon, nullptr);
    for (int month = 0; month < 12; ++month)
      for (int weekday = 0; weekday < 7; ++weekday) {
        SCOPED_TRACE(std::to_string(year) + " month " + std::to_string(month) + " weekday " + std::to_string(weekday));
        auto date = [&](int occurrence) {
          return DateEvent(Rec({}, QString::number(occurrence), QString::number(weekday), QString::number(month)), yq)
              .Row;
        };
        const TEventListRec fourth = date(4), last = date(5);
        EXPECT_GE(fourth.Day, 22);
        EXPECT_LE(fourth.Day, 28);
        EXPECT_EQ(date(0), last);
        const int length = QDate(year, month + 1, 1).daysInMonth();
        EXPECT_GT(last.Day + 7, length);
        EXPECT_EQ(last.Day == fourth.Day, fourth.Day + 7 > length);
        EXPECT_EQ(QDate(year, month + 1, last.Day).dayOfWeek(), weekday + 1);
        EXPECT_EQ(last.Weekday, weekday);
      }
  }
}

// One-off events: another year's gives a ">>" row and no item, the chosen year's is dated; a
// category without a picture is dated without an item.
TEST(EventYear, OneOffRowsAndCategoriesWithoutPictures) {
  const TYearQuantities yq = YearQuantities(2024, kLondon, nullptr);
  // A fixed 12 May and the second Monday of May.
  for (auto [day, kind] : {std::pair{"12", "7"}, std::pair{"2", "0"}}) {
    TEventRec once = Rec(QStringLiteral("Trip"), day, kind, "4", "0", "False", "17");
    once.OneOff = QStringLiteral("True");
    once.Year = QStringLiteral("2025");
    const TDatedEvent other = DateEvent(once, yq);
    EXPECT_EQ(other.Row, (TEventListRec{QStringLiteral("Trip"), QStringLiteral("N/A"), QStringLiteral(">>"),
                                        QStringLiteral("2025"), 0, 32, 12, 17}));
    EXPECT_FALSE(other.Listed);
    once.Year = QStringLiteral("2024");
    EXPECT_TRUE(DateEvent(once, yq).Listed);
    EXPECT_EQ(DateEvent(once, yq).Row.Month, 5);
  }
  for (const char* category : {"20", "-1", "x"}) {
    const TDatedEvent dated = DateEvent(Rec(QStringLiteral("E"), "12", "7", "4", "0", "False", category), yq);
    EXPECT_EQ(DateText(dated.Row), "Sun 12 May");
    EXPECT_FALSE(dated.Listed) << category;
  }
  const TDatedEvent last = DateEvent(Rec(QStringLiteral("E"), "12", "7", "4", "0", "False", "19"), yq);
  EXPECT_TRUE(last.Listed);
  EXPECT_EQ(YearEventItemText(last.Row, 2024), QStringLiteral("E: Sun 12 May, 2024"));
}

// The table: file order, fifty rows at most, empty rows after the last active event (keeping
// their categories), built names on active calculated events only, counts and items.
TEST(EventYear, TableOfTheYear) {
  skytest::FakeSkyLibrary sky;
  sky.season = {20, 3, 2024, 3, 7, true};
  const TYearQuantities yq = YearQuantities(2024, kLondon, &sky);
  TYearEvents year;
  for (TEventListRec& row : year.Rows) row.Category = 9;

  std::vector<TEventRec> events = {Calculated(47), Rec(QStringLiteral("Off"), "1", "7", "0"), Calculated(52),
                                   Rec(QStringLiteral("Big"), "2", "7", "0", "0", "False", "20")};
  events[1].Active = QStringLiteral("False");
  events[2].Active = QStringLiteral("true");
  events[2].ShownName = QStringLiteral("stale");
  DateYearEvents(events, yq, year);
  EXPECT_EQ(year.ActiveEventCount, 2);
  EXPECT_EQ(year.InactiveEventCount, 2);
  EXPECT_EQ(year.Rows[1].Name, QStringLiteral("Spring Begins (3:07)"));
  EXPECT_EQ(events[0].ShownName, QStringLiteral("Spring Begins (3:07)"));
  EXPECT_EQ(events[0].Name, QStringLiteral("Code 47"));
  EXPECT_TRUE(events[2].ShownName.isEmpty());
  EXPECT_EQ(year.Rows[2].Name, QStringLiteral("Big"));
  ASSERT_EQ(year.Items.size(), 1u);
  EXPECT_EQ(year.Items[0].Text, QStringLiteral("Spring Begins (3:07): Wed 20 Mar, 2024"));
  EXPECT_EQ(year.Items[0].Category, 3);
  for (int r = 3; r <= kMaxActiveEvents; ++r) {
    EXPECT_TRUE(year.Rows[size_t(r)].IsEmpty());
    EXPECT_EQ(year.Rows[size_t(r)].Category, 9);
  }

  // 55 active events: the first fifty in file order are dated; all count as active.
  events.assign(55, Rec({}, "1", "7", "0"));
  for (size_t i = 0; i < events.size(); ++i) events[i].Name = QString::number(i + 1);
  DateYearEvents(events, yq, year);
  EXPECT_EQ(year.ActiveEventCount, 55);
  EXPECT_EQ(year.Items.size(), 50u);
  EXPECT_EQ(year.Rows[50].Name, QStringLiteral("50"));
  EXPECT_EQ(year.Items.back().Text, QStringLiteral("50: Mon 01 Jan, 2024"));

  events.clear();
  DateYearEvents(events, yq, year);
  EXPECT_EQ(year.ActiveEventCount + year.InactiveEventCount, 0);
  EXPECT_TRUE(year.Items.empty());
  for (int r = 1; r <= kMaxActiveEvents; ++r) EXPECT_TRUE(year.Rows[size_t(r)].IsEmpty());
}

TEST(EventYear, FindNextEventOverATableSortedByDate) {
  // Rows sorted by date: 10 March, 20 March, a ">>" row, then empty rows.
  const std::vector<std::array<int, 2>> rows = {{10, 3}, {20, 3}, {32, 12}, {31, 12}, {31, 12}};
  auto search = [&](int year, int month, int day) {
    TNextEventSearch s;
    for (size_t i = 0; i < rows.size(); ++i)
      FindNextEvent(2024, rows[i][0], rows[i][1], int(i) + 1, year, month, day, s);
    return s;
  };
  struct Case {
    int month, day;
    bool found;
    int row;
    bool onChosenDate;
  };
  for (const Case& c : {Case{1, 1, true, 1, false}, Case{3, 10, true, 1, true}, Case{3, 11, true, 2, false},
                        Case{3, 20, true, 2, true}, Case{3, 21, true, 3, false}, Case{12, 31, true, 3, false}}) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
    const TNextEventSearch s = search(2024, c.month, c.day);
    EXPECT_EQ(s.Found, c.found);
    EXPECT_EQ(s.NextRow, c.row);
    EXPECT_EQ(s.NextDay, rows[size_t(c.row - 1)][0]);
    EXPECT_EQ(s.OnChosenDate, c.onChosenDate);
  }
  const TNextEventSearch otherYear = search(2025, 1, 1);
  EXPECT_FALSE(otherYear.Found);
  EXPECT_EQ(otherYear.NextRow, kMaxActiveEvents);
}

// Every event of the shipped scheme in every year 1753 to 2150, against the dates of
// python3-dateutil (moving feasts, weekday rules, weekend shifts), python3-convertdate
// (Passover) and python3-lunardate (Chinese New Year, 1901 to 2099).
TEST(EventYear, ShippedSchemeInEveryYearMatchesTheReferences) {
  TEventStore store;
  store.EventFileName = QStringLiteral(ORLENDA_FACTORY_DIR "/Data/Scheme601.TXT");
  ASSERT_EQ(store.ReadEvents(), TEventStore::ReadResult::Read);
  ASSERT_TRUE(store.ReadWhole());

  const std::vector<std::string> lines = DataLines(testsupport::TestDataPath("scheme_dates_1753_2150.txt"));
  ASSERT_EQ(lines.size(), 1u + 398u);
  std::vector<std::string> names;
  {
    std::istringstream header(lines[0]);
    for (std::string name; std::getline(header, name, '\t');) names.push_back(name);
  }
  std::map<int, std::array<int, 2>> passover, chinese;
  for (const std::string& line : DataLines(TestsFolder() + "calendar/data/passover_1753_2150.txt")) {
    std::istringstream f(line);
    int y, m, d;
    f >> y >> m >> d;
    passover[y] = {m, d};
  }
  for (const std::string& line : DataLines(TestsFolder() + "lunisolar/data/chinese_years_1901_2099.txt")) {
    std::istringstream f(line);
    int y, m, d;
    f >> y >> m >> d;
    chinese[y] = {m, d};
  }
  ASSERT_EQ(passover.size(), 398u);
  ASSERT_EQ(chinese.size(), 199u);

  int compared = 0;
  for (size_t l = 1; l < lines.size(); ++l) {
    std::istringstream f(lines[l]);
    std::string field;
    std::getline(f, field, '\t');
    const int year = std::stoi(field);
    std::map<QString, std::array<int, 2>> expected;
    for (size_t c = 1; std::getline(f, field, '\t'); ++c)
      expected[QString::fromStdString(names.at(c))] = {std::stoi(field), std::stoi(field.substr(field.find('/') + 1))};
    const TYearQuantities yq = YearQuantities(year, kLondon, nullptr);
    for (TEventRec event : store.Events()) {
      event.Active = QStringLiteral("True");
      const TDatedEvent dated = DateEvent(event, yq);
      const TEventListRec& row = dated.Row;
      const QString code = event.IsCalculated() ? event.Day : QString();
      SCOPED_TRACE(std::to_string(year) + " " + event.Name.toStdString());
      std::array<int, 2> want{};
      if (const auto found = expected.find(event.Name); found != expected.end()) {
        want = found->second;
      } else if (code == u"53") {
        want = passover.at(year);
        EXPECT_EQ(row.Name, QStringLiteral("Passover (Pesach Date %1)").arg(year + 3760));
      } else if (code == u"52") {
        if (!chinese.count(year)) continue;
        want = chinese.at(year);
        EXPECT_EQ(row.Name, QStringLiteral("Chinese New Year (%1)").arg(ChineseAnimal(((year - 4) % 12 + 12) % 12)));
      } else if (code.isEmpty()) {
        want = {event.Month.toInt() + 1, event.Day.toInt()};  // a fixed date that never moves
      } else {
        EXPECT_TRUE(row.IsEmpty());  // the seasons: no library here
        continue;
      }
      ASSERT_EQ((std::array<int, 2>{row.Month, row.Day}), want);
      EXPECT_EQ(row.Weekday + 1, QDate(year, row.Month, row.Day).dayOfWeek());
      EXPECT_EQ(row.WeekdayText, QLocale().dayName(row.Weekday + 1, QLocale::ShortFormat));
      ++compared;
    }
  }
  EXPECT_GT(compared, 398 * 55);
}

// The shipped scheme's bank holidays of the three holiday regions of the United Kingdom in
// every year 2000 to 2040, against the days that generate_uk_bank_holidays.py worked out from
// the published rules and substitute days. A region is the events a user there ticks. The
// one-off changes made by proclamation (jubilees, VE Day, a royal wedding, a state funeral, a
// coronation) are no rule a perpetual scheme can hold: the table lists them apart.
TEST(EventYear, ShippedSchemeKeepsTheUkBankHolidaysOf2000To2040) {
  TEventStore store;
  store.EventFileName = QStringLiteral(ORLENDA_FACTORY_DIR "/Data/Scheme601.TXT");
  ASSERT_EQ(store.ReadEvents(), TEventStore::ReadResult::Read);
  std::map<QString, TEventRec> byName;
  for (const TEventRec& event : store.Events()) byName[event.Name] = event;

  const QStringList common = {"Good Friday", "Early May Bank Holiday", "Spring Bank Holiday", "Christmas Day",
                              "Boxing Day"};
  const QStringList englandAndWales = common + QStringList{"New Year's Day", "Easter Monday", "Summer Bank Holiday"};
  const std::map<std::string, QStringList> regions = {
      {"england-and-wales", englandAndWales},
      {"scotland", common + QStringList{"New Year's Day (Scotland)", "New Year Holiday (Scotland)",
                                        "Summer Bank Holiday (Scotland)", "St Andrew's Day"}},
      {"northern-ireland",
       englandAndWales + QStringList{"St Patrick's Day (Northern Ireland)", "Battle of the Boyne (Northern Ireland)"}},
  };
  // region -> year -> days (YYYY-MM-DD)
  std::map<std::string, std::map<int, std::set<std::string>>> official;
  int proclaimed = 0;
  for (const std::string& line : DataLines(testsupport::TestDataPath("uk_bank_holidays_2000_2040.txt"))) {
    std::istringstream f(line);
    std::string region, day, source;
    std::getline(f, region, '\t');
    std::getline(f, day, '\t');
    std::getline(f, source, '\t');
    const QDate date = QDate::fromString(QString::fromStdString(day), Qt::ISODate);
    ASSERT_TRUE(date.isValid()) << line;
    ASSERT_TRUE(regions.count(region)) << line;
    if (source == "rule")
      official[region][date.year()].insert(day);
    else
      ++proclaimed;
  }
  EXPECT_EQ(proclaimed, 3 * (4 + 6));  // four holidays moved and six extra days, in each region

  for (const auto& [region, names] : regions) {
    ASSERT_EQ(official[region].size(), 41u) << region;
    for (int year = 2000; year <= 2040; ++year) {
      const TYearQuantities yq = YearQuantities(year, kLondon, nullptr);
      std::set<std::string> scheme;
      for (const QString& name : names) {
        ASSERT_TRUE(byName.count(name)) << name.toStdString();
        // St Andrew's Day is a bank holiday from 2007 on.
        if (name == u"St Andrew's Day" && year < 2007) continue;
        TEventRec event = byName.at(name);
        event.Active = QStringLiteral("True");  // the regional ones are shipped unticked
        const TEventListRec row = DateEvent(event, yq).Row;
        scheme.insert(QDate(year, row.Month, row.Day).toString(Qt::ISODate).toStdString());
      }
      EXPECT_EQ(scheme, official[region][year]) << region << ' ' << year;
    }
  }
}

// The next-event line of every day of 2024 and 2025 with the shipped scheme (the season
// starts from the astronomy library), against the dates and day counts of python3-dateutil
// and datetime over the reference dates above.
TEST(EventYear, NextEventOfEveryDayOfTwoYearsWithTheShippedScheme) {
  const skytexts::SkyLibrary* sky = BuiltSkyLibrary();
  ASSERT_NE(sky, nullptr);
  TEventStore store;
  store.EventFileName = QStringLiteral(ORLENDA_FACTORY_DIR "/Data/Scheme601.TXT");
  ASSERT_EQ(store.ReadEvents(), TEventStore::ReadResult::Read);
  std::map<QDate, std::pair<std::string, QDate>> expected;
  for (const std::string& line : DataLines(testsupport::TestDataPath("next_events_2024_2025.txt"))) {
    std::istringstream f(line);
    std::string day, count, next;
    std::getline(f, day, '\t');
    std::getline(f, count, '\t');
    std::getline(f, next, '\t');
    expected[QDate::fromString(QString::fromStdString(day), Qt::ISODate)] = {
        count, QDate::fromString(QString::fromStdString(next), Qt::ISODate)};
  }
  ASSERT_EQ(expected.size(), 366u + 365u);

  for (const int year : {2024, 2025}) {
    std::vector<TEventRec> events = store.Events();
    TYearEvents table;
    DateYearEvents(events, YearQuantities(year, kLondon, sky), table);
    SortEventRowsByDate(table.Rows);
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
      const auto& [count, next] = expected.at(day);
      const QString line = EventDisplayLines(table.Rows, year, day.month(), day.day(), {}, false).Next;
      SCOPED_TRACE(day.toString(Qt::ISODate).toStdString() + ": " + line.toStdString());
      if (count == "N/A") {
        EXPECT_EQ(line, "Next event - N/A");
        continue;
      }
      const QString unit = count == "1" ? QStringLiteral(" day >> ") : QStringLiteral(" days >> ");
      EXPECT_TRUE(line.startsWith(QStringLiteral("Next event in ") + QString::fromStdString(count) + unit));
      // The row's date ends the line: ", 06 Jan, 2024", or the New Year line's ", 1 Jan, 2025".
      const QString dayText = next.year() > year ? QStringLiteral("1") : next.toString(QStringLiteral("dd"));
      const QString monthText = next.year() > year ? QStringLiteral("Jan") : calendar::ShortMonthName(next.month());
      EXPECT_TRUE(line.endsWith(QStringLiteral(", %1 %2, %3").arg(dayText, monthText).arg(next.year())));
    }
  }
}

// The season starts of the astronomy library through the year quantities, zone 0, against
// python3-ephem's equinoxes and solstices of 2000 to 2030 (within two minutes; none lies that
// close to midnight).
TEST(EventYear, SeasonStartsMatchEphem) {
  const skytexts::SkyLibrary* sky = BuiltSkyLibrary();
  ASSERT_NE(sky, nullptr);
  const std::vector<std::string> lines = DataLines(TestsFolder() + "astronomy/data/ephem_seasons.txt");
  ASSERT_EQ(lines.size(), 124u);
  for (const std::string& line : lines) {
    std::istringstream f(line);
    int year = 0, n = 0;
    std::string instant;
    f >> year >> n >> instant;
    const QDateTime want = QDateTime::fromString(QString::fromStdString(instant), Qt::ISODate);
    ASSERT_TRUE(want.isValid()) << instant;
    const TSeasonDate got = YearQuantities(year, TEventHome{51.5, 0, 0}, sky).Seasons[size_t(n / 6)];
    ASSERT_TRUE(got.Date.Found) << line;
    const QDateTime at(QDate(year, got.Date.Month, got.Date.Day), QTime(got.Hour, got.Minute), want.timeSpec());
    EXPECT_LE(std::abs(at.secsTo(want)), 120) << line;
    EXPECT_EQ(got.Date.Weekday + 1, at.date().dayOfWeek());
  }
}

}  // namespace
