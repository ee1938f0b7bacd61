/*
 * Dates the events of a scheme in one chosen year. YearQuantities first works out what depends on
 * the year and the home alone, and TYearQuantitiesCache keeps that result between calls.
 * DateYearEvents then hands it with each active event to DateEvent, which applies one of three
 * rules: a calculated code, the n-th weekday of a month, or a fixed day with a weekend shift.
 * Every rule answers with a TRuleDate, whose Found flag decides between a filled row and an empty
 * one. FindNextEvent works apart from this, on plain numbers and a state its caller keeps.
 */
#include "organiser/EventYear.h"

#include <algorithm>
#include <exception>

#include "calendar/CalendarRules.h"
#include "calendar/ClockTexts.h"
#include "calendar/DaylightSaving.h"
#include "calendar/JewishCalendar.h"
#include "calendartexts/LocaleTexts.h"
#include "lunisolar/ChineseCalendar.h"
#include "skytexts/RiseSetTexts.h"

namespace organiser {

namespace {

// The events live in the program's years, 1753 to 2150, all after every calendar reform.
constexpr calendar::CalendarMode kEventCalendar = calendar::kGregorianMode;

// These two bounds size kFeastIndex and guard the access to it in CalculatedDate, so a new code
// needs a table entry as well.
constexpr int kFirstRuleCode = 33;
constexpr int kLastRuleCode = 54;
// The index into MovableFeastDates of each Easter rule code from 33; -1 for the other codes.
constexpr std::array<int, kLastRuleCode - kFirstRuleCode + 1> kFeastIndex = {
    0,  1,  2,  3,  11, 4,  13, 5,  6,  7,  8,  12, 9,  10,  // 33 .. 46
    -1, -1, -1, -1,                                         // 47 .. 50 seasons
    -1, -1, -1,                                             // 51 Advent, 52 Chinese, 53 Passover
    0};                                                     // 54, the date of 33

// A field that holds a decimal integer (blanks around it allowed).
std::optional<int> FieldNumber(const QString& field) {
  // An empty field, stray characters and a number too large for an int all clear ok, so they count
  // as no number rather than as 0.
  bool ok = false;
  const int value = field.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// Weekdays count from Monday = 0. For 13 February 2024 the month begins on a Thursday (3), and (3
// + 13 - 1) % 7 = 1, a Tuesday.
int WeekdayOf(int day, int month, const TYearQuantities& yq) {
  return (calendar::WeekdayOfFirstOfMonth(kEventCalendar, month, yq.Year, yq.WeekdayOfJan1) + day - 1) % 7;
}

// A date value of the calendar routines as day and month of the chosen year.
TRuleDate RuleDateOf(calendar::TDateTime value, const TYearQuantities& yq) {
  int year = 0, month = 0, day = 0;
  core::DecodeDate(calendar::ToDisplayDateTime(value), year, month, day);
  // A date outside the chosen year counts as not found, because a row has no room for a year of
  // its own.
  if (year != yq.Year) return {};
  return {WeekdayOf(day, month, yq), day, month, true};
}

// These dates carry their weekday already and have no way to say "none", so they count as found.
TRuleDate RuleDateOf(const calendar::TWeekdayDate& date) { return {date.Weekday, date.Day, date.Month, true}; }

void FillTexts(TEventListRec& row, int weekday, int day, int month) {
  row.WeekdayText = calendar::ShortDayNameMonFirst(weekday);
  row.DayText = QString::fromStdString(calendar::TwoDigitText(day));
  row.MonthText = calendar::ShortMonthName(month);
  row.Weekday = weekday;
  row.Day = day;
  row.Month = month;
}

// South of the equator the words move on by two: season 0 (March) gives index 2, "Autumn", and
// season 3 gives (3 + 2) % 4 = 1, "Summer".
const QString& SeasonWord(int season, bool south) {
  static const std::array<QString, 4> kWords = {QStringLiteral("Spring"), QStringLiteral("Summer"),
                                                QStringLiteral("Autumn"), QStringLiteral("Winter")};
  return kWords[size_t(south ? (season + 2) % 4 : season)];
}

// The date and the built name of a calculated event; no date for an unknown code or a date
// the year lacks.
TRuleDate CalculatedDate(int code, const TYearQuantities& yq, QString& shownName) {
  // This test must stay ahead of the table access, since the code comes straight from a text field
  // of the event.
  if (code < kFirstRuleCode || code > kLastRuleCode) return {};
  if (const int feast = kFeastIndex[size_t(code - kFirstRuleCode)]; feast >= 0)
    return RuleDateOf(yq.MovableFeasts[size_t(feast)]);
  switch (code) {
    case 47: case 48: case 49: case 50: {
      const TSeasonDate& season = yq.Seasons[size_t(code - 47)];
      if (!season.Date.Found) return {};
      // Only the minute is padded, so 3 hours 6 minutes reads "Spring Begins (3:06)".
      shownName = SeasonWord(code - 47, yq.South) + QStringLiteral(" Begins (") + QString::number(season.Hour) +
                  QLatin1Char(':') + QString::fromStdString(calendar::TwoDigitText(season.Minute)) +
                  QLatin1Char(')');
      return season.Date;
    }
    case 51:
      return RuleDateOf(yq.Advent);
    case 52:
      if (!yq.ChineseNewYear.Found) return {};
      shownName = QStringLiteral("Chinese New Year (") + ChineseAnimal(yq.ChineseYearBranch) + QLatin1Char(')');
      return yq.ChineseNewYear;
    // Codes with a feast index, 54 among them, have returned above, which leaves only 53 here.
    default:  // 53
      if (!yq.Passover.Found) return {};
      // Adding 3760 gives the Jewish year in which a spring Passover falls: 2024 becomes 5784.
      shownName = QStringLiteral("Passover (Pesach Date ") + QString::number(yq.Year + 3760) + QLatin1Char(')');
      return yq.Passover;
  }
}

// The n-th (1 to 4) or last (0 or 5) weekday of a month.
TRuleDate WeekdayRuleDate(int occurrence, int weekday, int month, const TYearQuantities& yq) {
  if (occurrence < 0 || occurrence > 5 || weekday < 0 || weekday > 6 || month < 1 || month > 12) return {};
  const calendar::TWeekdayDates dates =
      calendar::WeekdayDatesOfMonthFromJan1(kEventCalendar, yq.WeekdayOfJan1, weekday, month, yq.Year);
  // Occurrences 1 to 4 take slots 0 to 3; both 0 and 5 take slot 4, the last such weekday.
  const int day = dates.Days[size_t(occurrence == 0 || occurrence == 5 ? 4 : occurrence - 1)];
  return {weekday, day, month, true};
}

// Days to move a Saturday (0) or a Sunday (1) by each weekend shift 1 to 5: the Friday before,
// the Monday after, the Tuesday after, the nearest weekday, the second weekday after (for a
// holiday that follows another one, as Boxing Day follows Christmas Day).
constexpr int kWeekendShift[5][2] = {{-1, -2}, {2, 1}, {3, 2}, {-1, 1}, {2, 2}};

TRuleDate FixedDate(int day, int month, int shift, const TYearQuantities& yq) {
  if (month < 1 || month > 12) return {};
  // The day is brought into the month before anything is reckoned from it: 29 February becomes 28
  // in a common year, and day 0 becomes 1.
  day = std::clamp(day, 1, calendar::DaysInMonthWithReform(kEventCalendar, month, yq.Year));
  TRuleDate date{WeekdayOf(day, month, yq), day, month, true};
  // Only Saturday (5) and Sunday (6) are moved; a shift of 0 or an unknown one leaves the date
  // alone.
  if (date.Weekday >= 5 && shift >= 1 && shift <= 5) {
    // A shift never leaves the year: a date pushed past either end stays on its first or last day.
    const int n = std::clamp(calendar::DayNumberOfDate(kEventCalendar, day, month, yq.Year) +
                                 kWeekendShift[shift - 1][date.Weekday - 5],
                             1, yq.DaysInYear);
    // Going through the day of the year carries a shift over a month's end. Saturday 30 April 2022
    // with shift 2 is day 120, moves to 122 and comes out as 2 May, so the weekday must be worked
    // out again.
    const calendar::TDayMonth moved = calendar::DayOfYearToDate(yq.LeapYear, n);
    date = {WeekdayOf(moved.Day, moved.Month, yq), moved.Day, moved.Month, true};
  }
  return date;
}

}  // namespace

void EmptyEventRow(TEventListRec& row) {
  const int category = row.Category;
  row = TEventListRec{};
  row.Category = category;
}

TYearQuantities YearQuantities(int year, const TEventHome& home, const skytexts::SkyLibrary* sky) {
  TYearQuantities yq;
  yq.Year = year;
  yq.South = home.Latitude < 0;
  // Year and WeekdayOfJan1 must be set before the feasts, Advent and each RuleDateOf call below,
  // which reckon from them.
  yq.WeekdayOfJan1 = calendar::WeekdayOfJan1(kEventCalendar, year);
  yq.LeapYear = calendar::LeapYearWithReform(kEventCalendar, year);
  yq.DaysInYear = yq.LeapYear ? 366 : 365;
  const calendar::TDayMonth easter = calendar::GregorianEaster(year);
  yq.EasterDayNumber = calendar::DayNumberOfDate(kEventCalendar, easter.Day, easter.Month, year);
  yq.MovableFeasts = calendar::MovableFeastDates(kEventCalendar, yq.EasterDayNumber, year, yq.WeekdayOfJan1);
  yq.Advent = calendar::AdventSunday(kEventCalendar, yq.WeekdayOfJan1, year);
  if (sky) {
    using SeasonFn = skytexts::TSeasonStart (*)(const skytexts::SkyLibrary&, int, int, int, double);
    constexpr std::array<SeasonFn, 4> kSeasons = {skytexts::SeasonStartSpring, skytexts::SeasonStartSummer,
                                                  skytexts::SeasonStartAutumn, skytexts::SeasonStartWinter};
    for (size_t i = 0; i < kSeasons.size(); ++i) {
      const skytexts::TSeasonStart s = kSeasons[i](*sky, home.DaylightType, yq.WeekdayOfJan1, year, home.TimeZone);
      const bool inMonth = s.Found && s.Day >= 1 &&
                           s.Day <= calendar::DaysInMonthWithReform(kEventCalendar, s.Month, year);
      if (inMonth) yq.Seasons[i] = {{s.Weekday, s.Day, s.Month, true}, s.Hour, s.Minute};
    }
  }
  // The Chinese and Jewish calendars reckon a limited span of years and say so by exceptions.
  try {
    // The range also keeps the narrowing cast below from wrapping a large or negative year into
    // another one.
    if (year >= 1 && year <= 9999) {
      const calendar::TDateTime newYear = calendar::ChineseNewYear(static_cast<std::uint16_t>(year));
      yq.ChineseNewYear = RuleDateOf(newYear, yq);
      calendar::TChineseDateRec chinese;
      calendar::ChineseDateOfDateTime(chinese, newYear);
      yq.ChineseYearBranch = chinese.YearBranch % 12;
    }
  } catch (const std::exception&) {
    // The date may already be set when the second calendar call throws; clearing it avoids a New
    // Year named after the default branch 0, the Rat.
    yq.ChineseNewYear = {};
  }
  // A separate try, so that a failure in one calendar does not cost the other its date.
  try {
    yq.Passover = RuleDateOf(calendar::PassoverDate(year), yq);
  } catch (const std::exception&) {
    yq.Passover = {};
  }
  return yq;
}

// The reference points into the cache, and a later call with another year, home or library
// overwrites what it shows. The library is compared by its address alone.
const TYearQuantities& TYearQuantitiesCache::Get(int year, const TEventHome& home, const skytexts::SkyLibrary* sky) {
  const Key key{year, home, sky};
  if (!key_ || !(*key_ == key)) {
    value_ = YearQuantities(year, home, sky);
    // The key is stored last, so an exception while reckoning leaves the old key with the old
    // values.
    key_ = key;
  }
  return value_;
}

QString ChineseAnimal(int yearBranch) {
  static const std::array<QString, 12> kAnimals = {
      QStringLiteral("Rat"),   QStringLiteral("Ox"),     QStringLiteral("Tiger"),  QStringLiteral("Rabbit"),
      QStringLiteral("Dragon"), QStringLiteral("Snake"), QStringLiteral("Horse"),  QStringLiteral("Goat"),
      QStringLiteral("Monkey"), QStringLiteral("Rooster"), QStringLiteral("Dog"), QStringLiteral("Pig")};
  return yearBranch >= 0 && yearBranch < 12 ? kAnimals[size_t(yearBranch)] : QString();
}

TDatedEvent DateEvent(const TEventRec& event, const TYearQuantities& yq) {
  TDatedEvent out;
  TEventListRec& row = out.Row;
  const std::optional<int> category = FieldNumber(event.Category);
  row.Category = category.value_or(-1);
  const std::optional<int> day = FieldNumber(event.Day);
  const std::optional<int> weekday = FieldNumber(event.Weekday);
  const std::optional<int> month = FieldNumber(event.Month);

  TRuleDate date;
  if (event.IsCalculated()) {
    // A calculated event keeps its rule code in the Day field; its weekday, month and one-off
    // fields are not looked at.
    if (day) date = CalculatedDate(*day, yq, out.ShownName);
  } else {
    // A one-off event of another year is shown by its year alone.
    if (event.OneOff == QLatin1String("True") && FieldNumber(event.Year) != yq.Year) {
      // A one-off event whose year field is no number also lands here, since an empty optional
      // differs from every year.
      row.Name = event.Name;
      row.WeekdayText = QStringLiteral("N/A");
      row.DayText = QStringLiteral(">>");
      row.MonthText = event.Year;
      // Day 32 of month 12 compares later than every real date and than an empty row's 31
      // December.
      row.Day = 32;
      row.Month = 12;
      return out;
    }
    if (day && weekday && month) {
      // Weekday 7 marks a fixed day; with 0 to 6, Day is the occurrence instead. Months are stored
      // from 0, so Day 2, Weekday 6, Month 4 means the second Sunday of May.
      if (*weekday == 7)
        date = FixedDate(*day, *month + 1, FieldNumber(event.WeekendShift).value_or(0), yq);
      else
        date = WeekdayRuleDate(*day, *weekday, *month + 1, yq);
    }
  }
  if (!date.Found) {
    out.ShownName.clear();
    return out;  // an empty row, no item
  }
  row.Name = out.ShownName.isEmpty() ? event.Name : out.ShownName;
  FillTexts(row, date.Weekday, date.Day, date.Month);
  out.Listed = category && *category >= 0 && *category < kEventCategoryCount;
  return out;
}

QString YearEventItemText(const TEventListRec& row, int year) {
  return row.Name + QStringLiteral(": ") + row.WeekdayText + QLatin1Char(' ') + row.DayText + QLatin1Char(' ') +
         row.MonthText + QStringLiteral(", ") + QString::number(year);
}

void DateYearEvents(std::vector<TEventRec>& events, const TYearQuantities& yq, TYearEvents& year) {
  year.ActiveEventCount = 0;
  year.InactiveEventCount = 0;
  year.Items.clear();
  int rows = 0;
  for (TEventRec& event : events) {
    // Cleared before any test, so that inactive events and those beyond the full table do not keep
    // a name built for an earlier year.
    event.ShownName.clear();
    if (!event.IsActive()) {
      ++year.InactiveEventCount;
      continue;
    }
    ++year.ActiveEventCount;
    if (rows == kMaxActiveEvents) continue;  // the table is full: the event stays undated
    TDatedEvent dated = DateEvent(event, yq);
    event.ShownName = dated.ShownName;
    // The item's text must be built before the row is moved into the table below.
    if (dated.Listed) year.Items.push_back({YearEventItemText(dated.Row, yq.Year), dated.Row.Category});
    year.Rows[size_t(++rows)] = std::move(dated.Row);
  }
  for (int r = rows + 1; r <= kMaxActiveEvents; ++r) EmptyEventRow(year.Rows[size_t(r)]);
}

void FindNextEvent(int year, int day, int month, int row, int chosenYear, int chosenMonth, int chosenDay,
                   TNextEventSearch& search) {
  // Once Found is set later rows change nothing, so the first match wins and the rows must come in
  // ascending date order.
  if (search.Found || year != chosenYear || month < chosenMonth) return;
  if ((month == chosenMonth && day >= chosenDay) || month > chosenMonth) {
    search.Found = true;
    search.NextDay = day;
    search.NextMonth = month;
    search.NextRow = row;
  }
  // Equal dates also pass the test above, so this flag can only be set in the very call that finds
  // the event.
  if (month == chosenMonth && day == chosenDay) search.OnChosenDate = true;
}

}  // namespace organiser
