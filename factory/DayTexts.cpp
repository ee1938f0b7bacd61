// Texts kept per day of the year: the On This Day notes (onthisday.txt, "MM-DD<TAB>note"
// lines, leap-year order) and the saints of the days (saints.txt, "MM-DD<TAB>saint" lines,
// common-year order).
#include <QMap>

#include "factory/FactoryFiles.h"
#include "factory/FactorySteps.h"

namespace factory {
namespace {

constexpr int kLinesPerDay = 10;
constexpr int kHeadingLines = 2;  // the date and an empty line

struct Month {
  const char* name;
  const char* code;
  int days;          // in a leap year
  int firstNumber;   // the leap-year day number of its 1st
};
const Month kMonths[12] = {
    {"January", "JAN", 31, 1},     {"February", "FEB", 29, 32},   {"March", "MAR", 31, 61},
    {"April", "APR", 30, 92},      {"May", "MAY", 31, 122},       {"June", "JUN", 30, 153},
    {"July", "JUL", 31, 183},      {"August", "AUG", 31, 214},    {"September", "SEP", 30, 245},
    {"October", "OCT", 31, 275},   {"November", "NOV", 30, 306},  {"December", "DEC", 31, 336}};

QString DayKey(int month, int day) {
  return QStringLiteral("%1-%2").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

// The texts of a "MM-DD<TAB>text" source, grouped by day in file order.
bool ReadDayTexts(const QString& source, QMap<QString, QStringList>& texts, QString* error) {
  QStringList lines;
  if (!ReadSource(source, lines, error)) return false;
  for (const QString& line : lines) {
    if (line.isEmpty()) continue;
    const qsizetype tab = line.indexOf(u'\t');
    const QString key = line.left(tab);
    int month = 0, day = 0;
    if (tab != 5 || key[2] != u'-' || !ParseInt(key.left(2), month) || !ParseInt(key.mid(3), day) ||
        month < 1 || month > 12 || day < 1 || day > kMonths[month - 1].days || tab + 1 >= line.size())
      return Fail(error, QStringLiteral("%1: \"%2\" is not MM-DD, a tab and a text").arg(source, line));
    texts[key].append(line.mid(tab + 1));
  }
  return true;
}

}  // namespace

bool WriteOnThisDay(const QString& folder, QString* error) {
  QMap<QString, QStringList> notes;
  if (!ReadDayTexts(QStringLiteral("onthisday.txt"), notes, error)) return false;
  QStringList all;
  for (int m = 0; m < 12; ++m) {
    const Month& month = kMonths[m];
    const QString monthFolder = QStringLiteral("On This Day/%1 - %2 %3/")
                                    .arg(month.firstNumber, 3, 10, QLatin1Char('0'))
                                    .arg(month.firstNumber + month.days - 1, 3, 10, QLatin1Char('0'))
                                    .arg(QLatin1String(month.name));
    for (int d = 1; d <= month.days; ++d) {
      const QStringList& dayNotes = notes.value(DayKey(m + 1, d));
      if (dayNotes.isEmpty() || dayNotes.size() > kLinesPerDay - kHeadingLines)
        return Fail(error, QStringLiteral("onthisday.txt: %1 needs 1 to 8 notes").arg(DayKey(m + 1, d)));
      QStringList block{QStringLiteral("%1 %2").arg(d).arg(QLatin1String(month.name)), QString()};
      block += dayNotes;
      while (block.size() < kLinesPerDay) block.append(QString());
      all += block;
      // The day files that the first start splits from the source; written here as well, so
      // a folder whose start count is past the first start still finds today's file.
      const QString dayFile = QStringLiteral("%1%2%3.TXT")
                                  .arg(month.firstNumber + d - 1, 3, 10, QLatin1Char('0'))
                                  .arg(QLatin1String(month.code))
                                  .arg(d, 2, 10, QLatin1Char('0'));
      if (!WriteDataFile(folder, monthFolder + dayFile, block, error)) return false;
    }
  }
  return WriteDataFile(folder, QStringLiteral("Data/OTHISDAY.TXT"), all, error);
}

bool WriteSaintTexts(const QString& folder, QString* error) {
  QMap<QString, QStringList> saints;
  if (!ReadDayTexts(QStringLiteral("saints.txt"), saints, error)) return false;
  QStringList lines;
  for (int m = 0; m < 12; ++m) {
    const int days = m == 1 ? 28 : kMonths[m].days;  // a common year: no 29 February
    for (int d = 1; d <= days; ++d) {
      const QStringList& text = saints.value(DayKey(m + 1, d));
      if (text.size() != 1)
        return Fail(error, QStringLiteral("saints.txt: %1 needs exactly one text").arg(DayKey(m + 1, d)));
      lines.append(text.first());
    }
  }
  if (saints.contains(DayKey(2, 29)))
    return Fail(error, QStringLiteral("saints.txt: 29 February shows the saint of 28 February"));
  return WriteDataFile(folder, QStringLiteral("Data/SAINTS.TXT"), lines, error);
}

}  // namespace factory
