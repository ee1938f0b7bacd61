#pragma once
// The euro reference rates page (EURO.WML) and the file made from it, EURORATE.INI: the line
// "[EURORATES]", then one line "USD:=1.0850" per currency in a fixed order.
//
// The page comes from a server, so nothing of it reaches the file unchecked: a currency's
// line is written only when the page gives it as a plain number within the bounds of a
// currency (kLowestRate to kHighestRate units a euro); a currency the page lacks, or gives as
// anything else, keeps the line of the old file (and has none when the old file had no
// usable one either).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace news {

inline constexpr int kEuroRateCodeCount = 35;
// The currencies of EURORATE.INI in the order of its lines.
const std::array<const char*, kEuroRateCodeCount>& EuroRateCodes();

// The longest rate text taken from the page.
inline constexpr int kMaxRateTextLength = 24;
// The bounds of a rate, in units of the currency a euro: no currency of the world is worth
// ten thousand euros a unit or a millionth of one.
inline constexpr double kLowestRate = 1e-4;
inline constexpr double kHighestRate = 1e6;

// The rate of `code` in the page text that begins at the code (its first occurrence in the
// page): the characters up to the next '<' or the end of the page, where the first four are
// the code and a separator (":") and the fifth one a blank; the rest, without blanks at its
// ends, is the rate. Empty when that rest is not a plain decimal number (digits with at most
// one '.', at most kMaxRateTextLength characters) from kLowestRate to kHighestRate.
std::optional<QByteArray> RateTextAt(QByteArrayView page, qsizetype codeOffset, QByteArrayView code);

// A rate text as RateTextAt takes it (blanks at its ends allowed).
std::optional<QByteArray> CheckedRateText(QByteArrayView text);

struct TEuroRateFile {
  QByteArray Text;    // the whole new EURORATE.INI, CR LF line ends
  int FromPage = 0;   // lines whose rate the page gave
  int FromOld = 0;    // lines kept from the old file
  // The page's rates that were refused, each as "USD: 0.0000001" (its text cut short), for
  // the error log.
  QStringList Refused;
};

// The new EURORATE.INI from the downloaded page file (each code found with FindInFile, case
// sensitive) and the old file's bytes (empty when there was none).
TEuroRateFile BuildEuroRateFile(const QString& pageFile, QByteArrayView oldFile);

// The rate of `code` (units per euro) in EURORATE.INI text, when it holds a usable one.
std::optional<double> EuroRateIn(QByteArrayView rateFile, QByteArrayView code);

}  // namespace news
