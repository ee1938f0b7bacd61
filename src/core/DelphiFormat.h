#pragma once
// Date, time and number texts in the forms of the Pascal runtime the program's texts were
// written for: FormatDateTime patterns, DateTimeToStr, Str(x:w:d) and Format.
//
// The separators and formats are the ones start-up forces: '/' between date parts, ':' between
// time parts, '.' as decimal point, ',' between thousands, short date "dd/mm/yyyy".
// Day and month names come from the default QLocale (tests pin English, United Kingdom).
#include <QString>
#include <QStringView>
#include <array>
#include <concepts>
#include <initializer_list>

#include "core/DateTimeBase.h"

namespace core {

inline constexpr QChar kDateSeparator = u'/';
inline constexpr QChar kTimeSeparator = u':';
inline constexpr QChar kDecimalSeparator = u'.';
inline constexpr QChar kThousandSeparator = u',';
inline constexpr QStringView kShortDateFormat = u"dd/mm/yyyy";
inline constexpr QStringView kLongDateFormat = u"dd mmmm yyyy";
inline constexpr QStringView kShortTimeFormat = u"hh:nn";
inline constexpr QStringView kLongTimeFormat = u"hh:nn:ss";

// The decimal digits of `value`, at least `digits` of them (zeros in front, after a minus),
// appended to `out`: nothing is allocated when `out` has room.
void AppendInteger(QString& out, long long value, int digits = 1);

// The locale's day name of a weekday 1 = Sunday .. 7 = Saturday (the numbering of
// core::DayOfWeek), and the locale's month name of a month 1 .. 12; full or abbreviated.
// Out-of-range arguments give an empty text.
QString LocaleDayName(int dayOfWeekSundayFirst, bool fullName);
QString LocaleMonthName(int month, bool fullName);

// Pattern letters (case-blind; a run of one letter is one field):
//   d dd ddd dddd ddddd dddddd  day, two-digit day, short and long day name, short and long date
//   m mm mmm mmmm               month, two-digit month, short and long month name; right after an
//                               h or hh field (separators between them allowed) m and mm are minutes
//   yy yyyy                     two- and four-digit year
//   h hh n nn s ss z zzz        hour, minute, second, millisecond (one digit or padded)
//   am/pm a/p ampm              12-hour clock marker; makes an earlier h field count 1 to 12
//   c  t  tt                    short date and long time (time left off at midnight), short time, long time
//   /  :                        the date and the time separator
//   '...' "..."                 copied as they are; any other character is copied too
// An empty pattern is "c". A value outside years 1 to 9999, or not a number, gives "N/A".
QString FormatDateTime(QStringView pattern, core::TDateTime value);

// The locale's day and month names, taken once, for texts made over and over (the clock).
struct TDateNames {
  std::array<QString, 7> LongDays, ShortDays;  // 1 = Sunday first
  std::array<QString, 12> LongMonths, ShortMonths;
  static TDateNames FromLocale();
};
// FormatDateTime appended to `out`, with the names given: nothing is allocated when `out`
// has room for the text.
void AppendFormatDateTime(QString& out, QStringView pattern, core::TDateTime value, const TDateNames& names);

// Short date, a blank and the long time; the time is left off at exactly midnight.
QString DateTimeToStr(core::TDateTime value);

// Str(x:width:decimals): fixed notation with `decimals` places (none and no point for 0),
// right-aligned in `width` characters (never cut). Halves round away from zero.
QString Str(double value, int width, int decimals);

// One argument of Format: an integer, a floating-point value or a text.
class FormatArg {
 public:
  enum class Kind { Integer, Float, Text };

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) : kind_(Kind::Integer), integer_(static_cast<long long>(value)) {}
  FormatArg(double value) : kind_(Kind::Float), float_(value) {}
  FormatArg(long double value) : kind_(Kind::Float), float_(static_cast<double>(value)) {}
  FormatArg(float value) : kind_(Kind::Float), float_(value) {}
  FormatArg(const QString& value) : kind_(Kind::Text), text_(value) {}
  FormatArg(QStringView value) : kind_(Kind::Text), text_(value.toString()) {}
  FormatArg(const char* utf8) : kind_(Kind::Text), text_(QString::fromUtf8(utf8)) {}
  FormatArg(QChar value) : kind_(Kind::Text), text_(value) {}
  FormatArg(char value) : kind_(Kind::Text), text_(QChar::fromLatin1(value)) {}

  Kind kind() const { return kind_; }
  long long integer() const { return integer_; }
  double floating() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : float_; }
  const QString& text() const { return text_; }

 private:
  Kind kind_;
  long long integer_ = 0;
  double float_ = 0;
  QString text_;
};

// Format with the runtime's specifiers: %[index:][-][width][.precision]type, '*' taking a width
// or precision from the arguments, "%%" a percent sign. Types:
//   d  integer; the precision is the least number of digits (zeros after the sign)
//   s  text; the precision is the most characters taken
//   f  fixed, precision = decimals (default 2)
//   n  as f with thousands separators
//   g  general: the shorter of fixed and scientific, precision = significant digits (default 15)
// The width pads with blanks on the left ('-': on the right). A missing argument, an argument of
// the wrong kind (a float for %d, a number for %s) or an unknown type raises
// core::EConvertError. Integers are accepted where a float is asked for.
QString Format(QStringView format, std::initializer_list<FormatArg> args);

}  // namespace core
