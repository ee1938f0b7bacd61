/*
 * Builds the text of a new rate file from a downloaded page, with the previous file as the
 * fallback, and reads single rates back out of such text. For each code in a fixed order the page
 * is tried first, then the old file; a code with a usable rate in neither gets no line. Both
 * sources pass the same check of characters and range, so a bad old value is not carried forward.
 * The text built here can serve as the old file of the next run.
 */
#include "news/EuroRates.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "core/AtomicFile.h"
#include "news/NewsCheck.h"
#include "news/FindInFile.h"

namespace news {
namespace {

// The page, read up to the size the download allows.
QByteArray ReadPage(const QString& pageFile) {
  QByteArray page;
  // A failed read gives an empty page, so no offset lies inside it and each code falls back to the
  // old file.
  if (!core::ReadWholeFile(pageFile, page, kMaxDownloadBytes)) return {};
  return page;
}

// The value of "CODE:=value" in the old file's lines (blanks around the key allowed, as the
// profile rules read it); the first such line counts.
std::optional<QByteArray> OldRate(QByteArrayView oldFile, QByteArrayView code) {
  bool inSection = false;
  qsizetype start = 0;
  while (start < oldFile.size()) {
    qsizetype end = oldFile.indexOf('\n', start);
    if (end < 0) end = oldFile.size();
    // Trimming also takes the CR of a CR LF line end, which would otherwise stay in the value.
    const QByteArrayView line = oldFile.sliced(start, end - start).trimmed();
    start = end + 1;
    if (line.startsWith('[')) {
      inSection = line.compare(QByteArrayView("[EURORATES]"), Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!inSection) continue;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) continue;
    QByteArrayView key = line.first(eq).trimmed();
    if (key.endsWith(':')) key.chop(1);
    if (key.compare(code, Qt::CaseInsensitive) != 0) continue;
    // The first line with the key decides: when its value is refused, later lines with the same
    // key are not tried.
    return CheckedRateText(line.sliced(eq + 1));
  }
  return std::nullopt;
}

// What the page gives for a code it holds, as the log tells it: up to the next '<', control
// characters and all but the first 40 characters left out.
QString RefusedRateText(QByteArrayView page, qsizetype codeOffset) {
  QByteArrayView rest = page.sliced(codeOffset);
  const qsizetype tag = rest.indexOf('<');
  if (tag >= 0) rest = rest.first(tag);
  QString text;
  for (char c : rest.first(std::min<qsizetype>(rest.size(), 40)))
    text += static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F ? u'?' : QChar::fromLatin1(c);
  return text.trimmed();
}

}  // namespace

const std::array<const char*, kEuroRateCodeCount>& EuroRateCodes() {
  static const std::array<const char*, kEuroRateCodeCount> codes = {
      "USD", "JPY", "CYP", "CZK", "DKK", "EEK", "GBP", "HUF", "LTL", "LVL", "MTL", "PLN",
      "SEK", "SIT", "SKK", "CHF", "ISK", "NOK", "BGN", "HRK", "RON", "RUB", "TRY", "AUD",
      "CAD", "CNY", "HKD", "IDR", "KRW", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"};
  return codes;
}

std::optional<QByteArray> CheckedRateText(QByteArrayView text) {
  text = text.trimmed();
  if (text.isEmpty() || text.size() > kMaxRateTextLength) return std::nullopt;
  int points = 0;
  bool nonZeroDigit = false;
  for (char c : text) {
    if (c == '.') {
      if (++points > 1) return std::nullopt;
    } else if (c >= '0' && c <= '9') {
      nonZeroDigit = nonZeroDigit || c != '0';
    } else {
      return std::nullopt;
    }
  }
  // Refuses "0.00" and a lone "." before any conversion.
  if (!nonZeroDigit) return std::nullopt;
  bool ok = false;
  const double rate = text.toByteArray().toDouble(&ok);
  if (!ok || !(rate >= kLowestRate && rate <= kHighestRate)) return std::nullopt;
  // The text itself is returned, not the number printed again, so "1.0850" keeps its last zero.
  return text.toByteArray();
}

std::optional<QByteArray> RateTextAt(QByteArrayView page, qsizetype codeOffset, QByteArrayView code) {
  if (codeOffset < 0 || codeOffset >= page.size()) return std::nullopt;
  QByteArrayView rest = page.sliced(codeOffset);
  const qsizetype tag = rest.indexOf('<');
  if (tag >= 0) rest = rest.first(tag);
  // The code, its separator and one more character, then the rate.
  const qsizetype head = code.size() + 2;
  // The size test comes first, so the index is in range. For "USD: 1.0850" head is 5 and "1.0850"
  // goes to the check.
  if (rest.size() <= head || !rest.startsWith(code) || rest[code.size()] != ':') return std::nullopt;
  return CheckedRateText(rest.sliced(head));
}

TEuroRateFile BuildEuroRateFile(const QString& pageFile, QByteArrayView oldFile) {
  const QByteArray page = ReadPage(pageFile);
  TEuroRateFile result;
  result.Text = "[EURORATES]\r\n";
  for (const char* code : EuroRateCodes()) {
    const QByteArrayView name(code);
    std::optional<QByteArray> rate;
    const qint64 offset = FindInFile(pageFile, name, true);
    // The offset comes from the file but indexes the copy in memory, so it must be tested against
    // that copy's size.
    if (offset >= 0 && offset < page.size()) {
      rate = RateTextAt(page, qsizetype(offset), name);
      // A refused rate is noted for the log, and the old file is still asked below.
      if (!rate) result.Refused << RefusedRateText(page, qsizetype(offset));
    }
    if (rate) {
      ++result.FromPage;
    } else {
      rate = OldRate(oldFile, name);
      if (!rate) continue;
      ++result.FromOld;
    }
    result.Text += name.toByteArray() + ":=" + *rate + "\r\n";
  }
  return result;
}

std::optional<double> EuroRateIn(QByteArrayView rateFile, QByteArrayView code) {
  const std::optional<QByteArray> text = OldRate(rateFile, code);
  if (!text) return std::nullopt;
  bool ok = false;
  const double rate = text->toDouble(&ok);
  if (!ok || !std::isfinite(rate) || rate <= 0) return std::nullopt;
  return rate;
}

}  // namespace news
