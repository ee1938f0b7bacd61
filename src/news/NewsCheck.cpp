/*
 * Answers when the internet check is due, which release or newsletter is later and whether
 * downloaded bytes can pass for a news file, and words the messages shown for the outcome. The
 * functions keep no state: callers hand in counters, clock values and flags, so no order of calls
 * is needed. Version comparison takes both texts apart in step, one dotted part at a time, and the
 * release test uses it twice, for version and then build.
 */
#include "news/NewsCheck.h"

#include "core/DelphiFormat.h"
#include "core/PlainText.h"

namespace news {

bool InternetCheckDue(int checkCount, bool checkedThisRun, bool atomicClockSync, int hour, int minute) {
  if (checkCount <= 1) return false;
  if (!checkedThisRun) return true;
  return atomicClockSync && minute == 0 && (hour == 10 || hour == 15 || hour == 20);
}

namespace {

// The next number of a version text from `pos` (digits; any other characters up to the next
// '.' are its suffix), and `pos` moved past its '.'.
struct VersionPart {
  QStringView digits;  // without leading zeros
  QStringView suffix;
};

// At the end of the text this gives an empty part and leaves `pos` alone, so the shorter version
// can still be asked for parts.
VersionPart NextPart(QStringView text, qsizetype& pos) {
  const qsizetype start = pos;
  while (pos < text.size() && text[pos] != u'.') ++pos;
  QStringView part = text.sliced(start, pos - start);
  if (pos < text.size()) ++pos;
  qsizetype digitEnd = 0;
  while (digitEnd < part.size() && part[digitEnd] >= u'0' && part[digitEnd] <= u'9') ++digitEnd;
  // Leading zeros would spoil the comparison by length: "03" becomes "3", and "0" becomes empty,
  // the same as a missing part.
  QStringView digits = part.first(digitEnd);
  while (!digits.isEmpty() && digits.front() == u'0') digits = digits.sliced(1);
  return {digits, part.sliced(digitEnd).trimmed()};
}

QStringView WithoutV(QStringView text) {
  text = text.trimmed();
  if (text.startsWith(u'v') || text.startsWith(u'V')) text = text.sliced(1);
  return text;
}

}  // namespace

int CompareVersions(QStringView a, QStringView b) {
  a = WithoutV(a);
  b = WithoutV(b);
  qsizetype pa = 0, pb = 0;
  // Runs until both texts are used up: "1.2" against "1.2.0" gives 0, against "1.2.1" gives -1
  // because an empty number is shorter than "1".
  while (pa < a.size() || pb < b.size()) {
    const VersionPart x = NextPart(a, pa);
    const VersionPart y = NextPart(b, pb);
    // Numbers of any length: more digits is more, then digit by digit.
    if (x.digits.size() != y.digits.size()) return x.digits.size() < y.digits.size() ? -1 : 1;
    if (const int c = x.digits.compare(y.digits); c != 0) return c < 0 ? -1 : 1;
    // An empty suffix sorts first, so "1.3b" is later than "1.3", while "1.3b" and "1.3B" are
    // equal.
    if (const int c = x.suffix.compare(y.suffix, Qt::CaseInsensitive); c != 0) return c < 0 ? -1 : 1;
  }
  return 0;
}

bool IsLaterRelease(QStringView version, QStringView build, QStringView ourVersion, QStringView ourBuild) {
  const int order = CompareVersions(version, ourVersion);
  return order > 0 || (order == 0 && CompareVersions(build, ourBuild) > 0);
}

// Equal dates give false, so the same newsletter does not count as later.
bool IsLaterNews(const TNewsDate& a, const TNewsDate& b) {
  if (a.Year != b.Year) return a.Year > b.Year;
  if (a.Month != b.Month) return a.Month > b.Month;
  return a.Day > b.Day;
}

bool IsNewsFileText(QByteArrayView data) {
  if (data.isEmpty() || data.size() > kMaxDownloadBytes) return false;
  for (const char c : data) {
    // Where char is signed, bytes from 0x80 up are negative and would fail the test below as
    // control characters; accented letters need the cast.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F) return false;
  }
  qsizetype start = 0;
  while (start < data.size()) {
    qsizetype end = data.indexOf('\n', start);
    // A last line without a line feed still counts; `start` then passes the size and ends the
    // loop.
    if (end < 0) end = data.size();
    const QByteArrayView line = data.sliced(start, end - start).trimmed();
    start = end + 1;
    if (line.startsWith('[') && line.endsWith(']') &&
        line.sliced(1, line.size() - 2).trimmed().compare(QByteArrayView("News"), Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

QString NewsBalloonTitle(bool upToDate, int day, int month, int year, QStringView version) {
  const QString date = QString::number(day) + u'/' + QString::number(month) + u'/' + QString::number(year);
  QString title = upToDate ? QStringLiteral("Orlenda Newsletter (") + date + QStringLiteral(") ready for viewing!")
                           : QStringLiteral("Orlenda v") + core::WithoutControlCharacters(version) + QStringLiteral(" (") +
                                 date + QStringLiteral(") ready for download!");
  // Cut last, so an overlong version loses the end of the title, date included.
  title.truncate(kMaxBalloonTitle);
  return title;
}

QString NewsBalloonText(bool upToDate) {
  return upToDate ? QStringLiteral("Click the balloon to read this latest Orlenda newsletter.")
                  : QStringLiteral("Click the balloon for full details of the new features/changes.");
}

QString LastBackupStatusText(QStringView lastBackupText) {
  return QStringLiteral(">> ") + core::WithoutControlCharacters(lastBackupText) + QStringLiteral(" <<");
}

// Date and time come from the same `now`, so they agree even around midnight.
QString RatesDownloadedText(core::TDateTime now) {
  return QStringLiteral(">> European Exchange Rates Downloaded: ") + core::FormatDateTime(u"d/m/yyyy", now) +
         QStringLiteral(" at ") + core::FormatDateTime(u"h:mm am/pm", now) + QStringLiteral(" <<");
}

}  // namespace news
