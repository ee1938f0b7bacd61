/*
 * Builds date, time and number texts as QString, with no state kept between calls. A date-time
 * value is split once by Decode, and AppendPattern then walks the pattern from left to right,
 * calling itself for the fields that stand for a whole date or time format. Floating-point numbers
 * become decimal digits in ToDecimal and are rounded there by RoundDigits, before FixedText or
 * GeneralText lays them out. Format parses its specifiers, takes the arguments in order and hands
 * floats to those two functions. Names and the ampm texts come from the default QLocale unless the
 * caller passes a TDateNames.
 */
#include "core/DelphiFormat.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace core {

// Digits come out lowest first, so they are collected in a buffer and appended backwards. A 64-bit
// magnitude has at most 20 digits, which fits the 24 places; the padding goes straight to the
// output and does not use the buffer.
void AppendInteger(QString& out, long long value, int digits) {
  char16_t buffer[24];
  int n = 0;
  // The negation is done in unsigned arithmetic because the smallest long long has no positive
  // counterpart and would overflow.
  unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  // A do loop, so that zero still yields one digit.
  do {
    buffer[n++] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) out += u'-';
  // With value -5 and digits 3, n is 1, so two zeros follow the minus and the text is "-005".
  for (int pad = n; pad < digits; ++pad) out += u'0';
  while (n > 0) out += QChar(buffer[--n]);
}

QString LocaleDayName(int dayOfWeekSundayFirst, bool fullName) {
  if (dayOfWeekSundayFirst < 1 || dayOfWeekSundayFirst > 7) return {};
  // QLocale counts 1 = Monday .. 7 = Sunday.
  const int qtDay = (dayOfWeekSundayFirst + 5) % 7 + 1;
  // Sunday, 1, becomes (1 + 5) % 7 + 1 = 7, and Monday, 2, becomes 7 % 7 + 1 = 1.
  return QLocale().dayName(qtDay, fullName ? QLocale::LongFormat : QLocale::ShortFormat);
}

QString LocaleMonthName(int month, bool fullName) {
  if (month < 1 || month > 12) return {};
  return QLocale().monthName(month, fullName ? QLocale::LongFormat : QLocale::ShortFormat);
}

// ---------------------------------------------------------------------------------------------
// Dates and times

namespace {

struct DateTimeParts {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, msec = 0;
  int dayOfWeek = 1;
};

void AppendNumber(QString& out, int value, int digits) { AppendInteger(out, value, digits); }

// The view returned points into `names` or into `scratch`, so it must be used before either
// changes. Without names, or with a day outside 1 to 7, the locale function fills `scratch`.
QStringView DayNameOf(const TDateNames* names, int dayOfWeek, bool fullName, QString& scratch) {
  if (names && dayOfWeek >= 1 && dayOfWeek <= 7)
    return fullName ? names->LongDays[dayOfWeek - 1] : names->ShortDays[dayOfWeek - 1];
  scratch = LocaleDayName(dayOfWeek, fullName);
  return scratch;
}

QStringView MonthNameOf(const TDateNames* names, int month, bool fullName, QString& scratch) {
  if (names && month >= 1 && month <= 12)
    return fullName ? names->LongMonths[month - 1] : names->ShortMonths[month - 1];
  scratch = LocaleMonthName(month, fullName);
  return scratch;
}

bool StartsWithNoCase(QStringView text, qsizetype at, QStringView what) {
  return text.size() - at >= what.size() && text.mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// Whether an hour field at `from` is followed by a 12-hour marker: the runtime looks ahead to
// the first unquoted 'a' or the next hour field.
bool UsesTwelveHourClock(QStringView pattern, qsizetype from) {
  bool quoted = false;
  for (qsizetype p = from; p < pattern.size(); ++p) {
    const QChar c = pattern[p];
    if (c == u'\'' || c == u'"') {
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (c == u'a' || c == u'A') {
      // The first unquoted 'a' settles the answer, whether or not it begins a marker; later ones
      // are not looked at.
      return StartsWithNoCase(pattern, p, u"am/pm") || StartsWithNoCase(pattern, p, u"a/p") ||
             StartsWithNoCase(pattern, p, u"ampm");
    } else if (c == u'h' || c == u'H') {
      // In "hh:nn hh am/pm" the first hour field stops at the second and stays on 24 hours, while
      // the second one finds the marker.
      return false;
    }
  }
  return false;
}

void AppendPattern(QString& out, QStringView pattern, const DateTimeParts& t, int level, const TDateNames* names) {
  QString scratch;
  // Formats reached through c, t, ddddd ... may not nest further than the runtime allows.
  if (level > 2) return;
  // Holds the last letter seen outside quotes. Separators leave it alone, which is how the m in
  // "hh:mm" still finds the hour before it.
  QChar lastToken = u' ';
  qsizetype i = 0;
  const qsizetype n = pattern.size();
  while (i < n) {
    const QChar starter = pattern[i];
    ++i;
    QChar token = starter.toUpper();
    if (token >= u'A' && token <= u'Z') {
      // The changed token is what gets stored, so in "hh:mm dd/mm" the first mm is minutes and the
      // second, coming after d, is the month.
      if (token == u'M' && lastToken == u'H') token = u'N';
      lastToken = token;
    }
    // Moves `i` past the run as well as counting it. The comparison is with the exact character,
    // so "DDdd" is read as two fields of two letters.
    auto count = [&]() {
      int c = 1;
      while (i < n && pattern[i] == starter) { ++c; ++i; }
      return c;
    };
    switch (token.unicode()) {
      case u'Y': {
        const int c = count();
        // The year 1907 gives "07" here; three or more letters give "1907".
        if (c <= 2) AppendNumber(out, t.year % 100, 2);
        else AppendNumber(out, t.year, 4);
        break;
      }
      case u'M': {
        const int c = count();
        if (c <= 2) AppendNumber(out, t.month, c);
        else out += MonthNameOf(names, t.month, c >= 4, scratch);
        break;
      }
      case u'D': {
        const int c = count();
        if (c <= 2) AppendNumber(out, t.day, c);
        else if (c <= 4) out += DayNameOf(names, t.dayOfWeek, c == 4, scratch);
        else AppendPattern(out, c == 5 ? kShortDateFormat : kLongDateFormat, t, level + 1, names);
        break;
      }
      case u'H': {
        const int c = count();
        int h = t.hour;
        // `i` already stands behind this hour field, so the search does not stop at the field's
        // own letters.
        if (UsesTwelveHourClock(pattern, i)) {
          // Hour 0 shows as 12 and 13 as 1, while 12 itself stays.
          if (h == 0) h = 12;
          else if (h > 12) h -= 12;
        }
        AppendNumber(out, h, c > 2 ? 2 : c);
        break;
      }
      case u'N': {
        const int c = count();
        AppendNumber(out, t.minute, c > 2 ? 2 : c);
        break;
      }
      case u'S': {
        const int c = count();
        AppendNumber(out, t.second, c > 2 ? 2 : c);
        break;
      }
      case u'Z': {
        const int c = count();
        // One letter gives the bare number and two or more give three digits: 7 ms is "7" or
        // "007".
        AppendNumber(out, t.msec, c <= 1 ? 1 : 3);
        break;
      }
      case u'T': {
        const int c = count();
        AppendPattern(out, c == 1 ? kShortTimeFormat : kLongTimeFormat, t, level + 1, names);
        break;
      }
      case u'C': {
        // Called for its side effect: it skips the rest of the run, which would otherwise be
        // formatted again letter by letter.
        count();
        AppendPattern(out, kShortDateFormat, t, level + 1, names);
        if (t.hour != 0 || t.minute != 0 || t.second != 0) {
          out += u' ';
          AppendPattern(out, kLongTimeFormat, t, level + 1, names);
        }
        break;
      }
      case u'A': {
        // `i` has moved past the 'a', so the marker starts one place back.
        const qsizetype at = i - 1;
        const bool pm = t.hour >= 12;
        if (StartsWithNoCase(pattern, at, u"am/pm")) {
          // The marker is copied out of the pattern, which keeps its letter case: "AM/PM" gives
          // "PM" and "am/pm" gives "pm". The afternoon half starts three characters in, behind
          // "am/".
          out += pattern.mid(pm ? at + 3 : at, 2);
          i = at + 5;
        } else if (StartsWithNoCase(pattern, at, u"a/p")) {
          out += pattern[pm ? at + 2 : at];
          i = at + 3;
        } else if (StartsWithNoCase(pattern, at, u"ampm")) {
          out += pm ? QLocale().pmText() : QLocale().amText();
          i = at + 4;
        } else {
          // An 'a' that starts no marker is ordinary text.
          out += starter;
        }
        break;
      }
      case u'/':
        out += kDateSeparator;
        break;
      case u':':
        out += kTimeSeparator;
        break;
      case u'\'':
      case u'"': {
        // The search is for the same kind of quote that opened the text, so the other kind can
        // stand inside it. Without a closing quote the rest of the pattern is copied.
        const qsizetype close = pattern.indexOf(starter, i);
        const qsizetype end = close < 0 ? n : close;
        out += pattern.mid(i, end - i);
        i = close < 0 ? n : close + 1;
        break;
      }
      default:
        out += starter;
        break;
    }
  }
}

DateTimeParts Decode(core::TDateTime value) {
  DateTimeParts t;
  core::DecodeDate(value, t.year, t.month, t.day);
  core::DecodeTime(value, t.hour, t.minute, t.second, t.msec);
  t.dayOfWeek = core::DayOfWeek(value);
  return t;
}

}  // namespace

QString FormatDateTime(QStringView pattern, core::TDateTime value) {
  // Outside 1 January 0001 to 31 December 9999 (NaN included) there is no date to show.
  if (!(value > -693594.0 && value < 2958466.0)) return QStringLiteral("N/A");
  QString out;
  out.reserve(pattern.size() + 16);
  // Null names make AppendPattern ask QLocale for each name it needs.
  AppendPattern(out, pattern.isEmpty() ? QStringView(u"c") : pattern, Decode(value), 0, nullptr);
  return out;
}

// Takes a copy of the names, so a later change of the default locale does not reach them. Index 0
// holds day or month 1, as DayNameOf and MonthNameOf expect.
TDateNames TDateNames::FromLocale() {
  TDateNames names;
  for (int day = 1; day <= 7; ++day) {
    names.LongDays[day - 1] = LocaleDayName(day, true);
    names.ShortDays[day - 1] = LocaleDayName(day, false);
  }
  for (int month = 1; month <= 12; ++month) {
    names.LongMonths[month - 1] = LocaleMonthName(month, true);
    names.ShortMonths[month - 1] = LocaleMonthName(month, false);
  }
  return names;
}

void AppendFormatDateTime(QString& out, QStringView pattern, core::TDateTime value, const TDateNames& names) {
  // The lower bound is day 0 of the Gregorian count, one day before 1 January 0001. Times on that
  // first day lie between the two, because a negative value's fraction counts away from zero:
  // -693593.75 is 1 January 0001 at 18:00. The upper bound is 1 January 10000.
  if (!(value > -693594.0 && value < 2958466.0)) {
    out += u"N/A";
    return;
  }
  AppendPattern(out, pattern.isEmpty() ? QStringView(u"c") : pattern, Decode(value), 0, &names);
}

QString DateTimeToStr(core::TDateTime value) { return FormatDateTime(u"c", value); }

// ---------------------------------------------------------------------------------------------
// Numbers

namespace {

// A finite value's magnitude as decimal digits: |value| = 0.digits x 10^point. The runtime
// turns a value into 18 significant digits before it rounds them for display.
struct Decimal {
  // 1234.5 is held as "12345" with point 4, and 0.03125 as "3125" with point -1.
  std::string digits;  // no trailing zeros; empty for zero
  int point = 0;
};

void StripTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
}

Decimal ToDecimal(double value) {
  Decimal d;
  const double a = std::fabs(value);
  if (a == 0) return d;
  char buf[40];
  // One digit before the point and 17 after it make the 18 significant digits; the whole text is
  // at most 24 characters.
  std::snprintf(buf, sizeof buf, "%.17e", a);
  const char* p = buf;
  d.digits += *p++;
  if (*p == '.') ++p;
  while (*p != 'e') d.digits += *p++;
  // The printed exponent counts from behind the first digit and `point` from in front of it, hence
  // the one added: 1.2345e+03 gives 4.
  d.point = std::atoi(p + 1) + 1;
  StripTrailingZeros(d);
  return d;
}

// Keeps `keep` significant digits, halves away from zero; nothing kept makes zero.
void RoundDigits(Decimal& d, int keep) {
  if (d.digits.empty() || static_cast<int>(d.digits.size()) <= keep) return;
  // The first digit dropped lies below the rounding place by at least one more zero, so the value
  // is under half a unit and becomes zero.
  if (keep < 0) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  // With `keep` 0 the first digit alone decides: 0.006 at two decimals has point -2, is rounded up
  // from nothing to the digit 1 with point -1, and reads 0.01.
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    // The carry runs left through nines. 9.96 kept to two digits turns "99" into "00", gains a 1
    // in front, and its point goes from 1 to 2, which is 10.
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.point += 1;
    } else {
      ++d.digits[i];
    }
  }
  StripTrailingZeros(d);
}

// Positions outside the stored digits read as zero, which supplies both the zeros after the point
// of a small number and the trailing ones that were stripped.
char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

QString IntegerDigits(const Decimal& d, bool thousands) {
  QString out;
  const int count = d.point > 0 ? d.point : 1;
  for (int k = 0; k < count; ++k) {
    // A separator goes in where a multiple of three digits is still to come: 1234567 gets one
    // before the 2 and one before the 5.
    if (thousands && k > 0 && (count - k) % 3 == 0) out += kThousandSeparator;
    out += QChar::fromLatin1(d.point > 0 ? DigitAt(d, k) : '0');
  }
  return out;
}

QString SpecialValue(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString FixedText(double value, int decimals, bool thousands) {
  if (!std::isfinite(value)) return SpecialValue(value);
  decimals = std::clamp(decimals, 0, 18);
  Decimal d = ToDecimal(value);
  // Digits before the point plus decimals give the number to keep: 1234.567 at two decimals keeps
  // 4 + 2 = 6. An exact half such as 0.125 becomes 0.13, but 1.005, stored slightly below that
  // value, becomes 1.00.
  RoundDigits(d, d.point + decimals);
  QString out;
  // The sign is decided after rounding, so -0.001 at two decimals is "0.00" without a minus.
  if (value < 0 && !d.digits.empty()) out += u'-';
  out += IntegerDigits(d, thousands);
  if (decimals > 0) {
    out += kDecimalSeparator;
    for (int k = 0; k < decimals; ++k) out += QChar::fromLatin1(DigitAt(d, d.point + k));
  }
  return out;
}

QString GeneralText(double value, int precision) {
  if (!std::isfinite(value)) return SpecialValue(value);
  precision = std::clamp(precision, 1, 18);
  Decimal d = ToDecimal(value);
  RoundDigits(d, precision);
  if (d.digits.empty()) return QStringLiteral("0");
  QString out;
  if (value < 0) out += u'-';
  // Taken after rounding, which can raise it: 999.96 at precision 3 rounds to 1000, its exponent
  // becomes 3, and the text is "1E3".
  const int exponent = d.point - 1;
  const int size = static_cast<int>(d.digits.size());
  // Fixed notation covers exponents from -5 up to precision - 1, so 0.00001 stays fixed and
  // 0.000001 becomes "1E-6".
  if (exponent >= precision || exponent < -5) {
    out += QChar::fromLatin1(d.digits[0]);
    if (size > 1) {
      out += kDecimalSeparator;
      out += QString::fromLatin1(d.digits.data() + 1, size - 1);
    }
    out += u'E';
    if (exponent < 0) out += u'-';
    out += QString::number(std::abs(exponent));
    return out;
  }
  out += IntegerDigits(d, false);
  if (size > d.point) {
    out += kDecimalSeparator;
    // For 0.03125 `k` starts at -1, where DigitAt gives the zero after the point.
    for (int k = d.point; k < size; ++k) out += QChar::fromLatin1(DigitAt(d, k));
  }
  return out;
}

QString PadLeft(const QString& text, int width) {
  return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

[[noreturn]] void FormatError(QStringView format) {
  throw core::EConvertError("Format '" + format.toString().toStdString() +
                                "' invalid or incompatible with argument");
}

}  // namespace

QString Str(double value, int width, int decimals) {
  return PadLeft(FixedText(value, decimals, false), width);
}

QString Format(QStringView format, std::initializer_list<FormatArg> args) {
  const FormatArg* const argv = args.begin();
  const int argc = static_cast<int>(args.size());
  int next = 0;
  // Arguments are used up in the order they are asked for, so "%*.*f" takes the width, then the
  // precision, then the value.
  auto takeArg = [&]() -> const FormatArg& {
    if (next >= argc)
      throw core::EConvertError("No argument for format '" + format.toString().toStdString() + "'");
    return argv[next++];
  };

  QString out;
  out.reserve(format.size() + 16);
  const qsizetype n = format.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = format[i++];
    if (c != u'%') {
      out += c;
      continue;
    }
    if (i < n && format[i] == u'%') {
      out += u'%';
      ++i;
      continue;
    }
    // A number or '*' (taken from the arguments); -1 when there is neither.
    auto number = [&]() -> int {
      if (i < n && format[i] == u'*') {
        ++i;
        const FormatArg& a = takeArg();
        if (a.kind() != FormatArg::Kind::Integer) FormatError(format);
        return static_cast<int>(a.integer());
      }
      if (i >= n || !format[i].isDigit()) return -1;
      long long v = 0;
      while (i < n && format[i].isDigit()) {
        // The cap is applied at each digit, so a long run of digits cannot overflow.
        v = std::min(v * 10 + format[i].digitValue(), 1000000LL);
        ++i;
      }
      return static_cast<int>(v);
    };

    // This number may be an index or a width; the colon, if one follows, tells which.
    int first = number();
    if (i < n && format[i] == u':') {
      ++i;
      if (first < 0) first = 0;
      // Later specifiers go on from here: after "%0:s" a plain "%s" takes argument 1.
      next = first;
      // Any negative value makes the width be read afresh below.
      first = -2;
    }
    bool left = false;
    if (i < n && format[i] == u'-') {
      left = true;
      ++i;
    }
    int width = first >= 0 ? first : number();
    int precision = -1;
    if (i < n && format[i] == u'.') {
      ++i;
      precision = number();
      if (precision < 0) precision = 0;
    }
    if (i >= n) FormatError(format);
    const QChar type = format[i++].toLower();
    const FormatArg& arg = takeArg();
    QString text;
    switch (type.unicode()) {
      case u'd': {
        if (arg.kind() != FormatArg::Kind::Integer) FormatError(format);
        const long long v = arg.integer();
        QString digits = QString::number(v < 0 ? -static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v));
        // Zeros are added before the sign, so "%.3d" with -5 gives "-005".
        if (precision > digits.size()) digits.prepend(QString(precision - digits.size(), u'0'));
        text = v < 0 ? QStringLiteral("-") + digits : digits;
        break;
      }
      case u's':
        if (arg.kind() != FormatArg::Kind::Text) FormatError(format);
        text = precision >= 0 ? arg.text().left(precision) : arg.text();
        break;
      case u'f':
      case u'n':
        if (arg.kind() == FormatArg::Kind::Text) FormatError(format);
        text = FixedText(arg.floating(), precision >= 0 ? precision : 2, type == u'n');
        break;
      case u'g':
        if (arg.kind() == FormatArg::Kind::Text) FormatError(format);
        text = GeneralText(arg.floating(), precision >= 0 ? precision : 15);
        break;
      default:
        FormatError(format);
    }
    if (width > text.size()) {
      const QString pad(width - text.size(), u' ');
      text = left ? text + pad : pad + text;
    }
    out += text;
  }
  return out;
}

}  // namespace core
