/*
 * Turns one year's event table into the text the user reads. The functions hold no state of their
 * own, and the table's rows count from 1, so row 0 is neither sorted nor read. SortEventRowsByDate
 * has to run first: EventDisplayLines takes the row after the chosen date's event as the next one,
 * and DateOrderItems stops at the first row that is empty or belongs to another year. Counts of
 * days are differences between days of the year, and saints are looked up by a day number that
 * ignores leap days.
 */
#include "organiser/EventDisplay.h"

#include <QDate>

#include "calendartexts/LocaleTexts.h"
#include "core/TextFile.h"

namespace organiser {

namespace {

constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Century years are leap only when 400 divides them: 2000 is, 1900 is not.
bool GregorianLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The day of the year; day 32 of December (a row of another year) is the day after the last.
int DayOfYear(int day, int month, bool leap) {
  // A month outside 1 to 12 must not index the table. The 0 passes through SaintId, and SaintText
  // answers it with an empty text.
  if (month < 1 || month > 12) return 0;
  return kDaysBeforeMonth[month - 1] + ((leap && month > 2) ? 1 : 0) + day;
}

QString NextLine(int count, const QString& rowText) {
  return QStringLiteral("Next event in ") + QString::number(count) +
         (count == 1 ? QStringLiteral(" day >> ") : QStringLiteral(" days >> ")) + rowText;
}

bool IsOtherYearRow(const TEventListRec& row) { return row.DayText == QStringLiteral(">>"); }

}  // namespace

void SortEventRowsByDate(TMonthEventList& rows) {
  // Few rows: an insertion sort, stable, moving whole rows.
  for (std::size_t i = 2; i < rows.size(); ++i) {
    // Rows 1 to i - 1 are already in order, so the new row moves up until the row above it is not
    // later. Stopping at j = 1 leaves row 0 alone.
    for (std::size_t j = i; j > 1; --j) {
      const TEventListRec& a = rows[j - 1];
      const TEventListRec& b = rows[j];
      // The <= on the day keeps rows of one date in their order; with < they would be swapped.
      if (a.Month < b.Month || (a.Month == b.Month && a.Day <= b.Day)) break;
      std::swap(rows[j - 1], rows[j]);
    }
  }
}

QStringList ReadSaintTexts(const QString& path) {
  QStringList lines;
  // A failed read drops whatever lines were collected, so the caller gets either the whole file or
  // an empty list.
  if (!core::ReadTextLines(path, lines, kMaxSaintFileBytes)) return {};
  return lines;
}

int SaintId(int day, int month, int year) {
  const bool leap = GregorianLeap(year);
  const int d = DayOfYear(day, month, leap);
  // In a leap year 29 February is day 60 and gets 59, while 1 March is day 61 and gets 60, the
  // same id as in a common year (59 + 1).
  return (leap && d > 59) ? d - 1 : d;
}

QString SaintText(const QStringList& saints, int id) {
  return (id >= 1 && id <= saints.size()) ? saints[id - 1] : QString();
}

QString EventRowText(const TEventListRec& row, int year) {
  return row.Name + QStringLiteral(": ") + row.WeekdayText + QStringLiteral(", ") + row.DayText + QLatin1Char(' ') +
         row.MonthText + QStringLiteral(", ") + QString::number(year);
}

TEventLines EventDisplayLines(const TMonthEventList& rows, int year, int month, int day, const QStringList& saints,
                              bool showSaints) {
  TNextEventSearch search;
  // The search result is carried from call to call, so each row is weighed against what the
  // earlier rows left in it.
  for (int k = 1; k <= kMaxActiveEvents; ++k)
    FindNextEvent(year, rows[k].Day, rows[k].Month, k, year, month, day, search);

  const bool leap = GregorianLeap(year);
  const int d = DayOfYear(day, month, leap);
  const QString saint = SaintText(saints, SaintId(day, month, year));
  const bool lastDay = d == (leap ? 366 : 365);

  TEventLines lines;
  // The saint line is filled on every path; showSaints decides only whether the event line repeats
  // the saint.
  lines.Saint = QStringLiteral("Saint: ") + saint;
  const QString saintPart = showSaints ? QStringLiteral("; Saint: ") + saint : QString();
  const QString noEvent = QStringLiteral("Event - N/A") + saintPart;
  const QString noNext = QStringLiteral("Next event - N/A");
  const auto nextFrom = [&](int row) {
    // The caller may pass r + 1, which is past the table when r is its last row, so the range is
    // tested before the row is read.
    if (row < 1 || row > kMaxActiveEvents || rows[row].IsEmpty()) return noNext;
    const TEventListRec& n = rows[row];
    // For 13 February 2024 (day 44) and an event on 1 March (day 61) the line says 17 days.
    return NextLine(DayOfYear(n.Day, n.Month, leap) - d, EventRowText(n, year));
  };

  const bool found = search.Found && !rows[search.NextRow].IsEmpty();
  if (!found) {
    lines.Event = noEvent;
    lines.Next = noNext;
    return lines;
  }
  const int r = search.NextRow;
  if (!search.OnChosenDate) {
    lines.Event = noEvent;
    lines.Next = nextFrom(r);
  } else {
    lines.Event = QStringLiteral("Event - ") + EventRowText(rows[r], year) + saintPart;
    // On the last day of the year the table has no later date to offer, so the line is built for 1
    // January of the next year.
    if (lastDay) {
      // The next year begins one day later, on the weekday after this one.
      const int weekdayOfJan1 = (QDate(year, 12, 31).dayOfWeek() + 1) % 7;  // 0 = Sunday
      lines.Next = QStringLiteral("Next event in 1 day >> New Year's Day: ") +
                   calendar::ShortDayNameSunFirst(weekdayOfJan1) + QStringLiteral(", 1 Jan, ") +
                   QString::number(year + 1);
    } else {
      lines.Next = nextFrom(r + 1);
    }
  }
  return lines;
}

std::array<QString, 3> EventRowLabelTexts(const TEventListRec& row) {
  // Without a name the colon, comma and blank are left out, so an empty row shows no stray
  // punctuation.
  if (row.Name.isEmpty()) return {row.Name, row.WeekdayText, row.DayText + row.MonthText};
  return {row.Name + QStringLiteral(": "), row.WeekdayText + QLatin1Char(','),
          row.DayText + QLatin1Char(' ') + row.MonthText};
}

std::vector<TYearEvents::TItem> DateOrderItems(const TMonthEventList& rows, int year) {
  std::vector<TYearEvents::TItem> items;
  for (int k = 1; k <= kMaxActiveEvents; ++k) {
    const TEventListRec& row = rows[k];
    // In sorted order the first such row ends the dated ones, so the loop stops here. A category
    // outside the range below skips only its own row.
    if (row.Name.isEmpty() || IsOtherYearRow(row)) break;
    if (row.Category >= 0 && row.Category < kEventCategoryCount)
      items.push_back({YearEventItemText(row, year), row.Category});
  }
  return items;
}

}  // namespace organiser
