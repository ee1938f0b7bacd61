// The euro rates page as the internet check reads it (news::FindInFile, BuildEuroRateFile)
// and the EURORATE.INI it makes.
//
// Input: the page's bytes, then optionally NUL and the old EURORATE.INI's.
// Holds for any input: FindInFile gives the first occurrence of each code or -1; the new
// file is "[EURORATES]" and then only lines "CODE:=rate" of the known codes in their order,
// each at most once, with a rate that reads as a finite number above zero; every line comes
// from the page or from the old file.
#include <QList>
#include <cmath>

#include "FuzzSupport.h"
#include "news/EuroRates.h"
#include "news/FindInFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<QByteArray> parts = fuzz::SplitInput(data, size, 2);
  const QByteArray& page = parts[0];
  const QByteArray old = parts.size() > 1 ? parts[1] : QByteArray();
  const QString pageFile = fuzz::ScratchFile(QStringLiteral("EURO.WML"), page);

  for (const char* code : news::EuroRateCodes()) {
    const qint64 at = news::FindInFile(pageFile, code, true);
    fuzz::Check(at == page.indexOf(code), "the search finds the first occurrence", QString::fromLatin1(code));
  }

  const news::TEuroRateFile made = news::BuildEuroRateFile(pageFile, old);
  fuzz::Check(made.Text.startsWith("[EURORATES]\r\n") && made.Text.endsWith("\r\n"), "the file has its section");
  QList<QByteArray> lines = made.Text.split('\n');
  lines.removeFirst();
  lines.removeLast();
  fuzz::Check(lines.size() == made.FromPage + made.FromOld, "every line is counted");
  int next = 0;
  for (const QByteArray& line : lines) {
    fuzz::Check(line.size() >= 7 && line.endsWith('\r') && line.mid(3, 2) == ":=", "a line is CODE:=rate",
                QString::fromLatin1(line));
    const QByteArray code = line.left(3);
    while (next < news::kEuroRateCodeCount && code != news::EuroRateCodes()[next]) ++next;
    fuzz::Check(next < news::kEuroRateCodeCount, "the codes are known and in order", QString::fromLatin1(code));
    ++next;
    const QByteArray rate = line.mid(5, line.size() - 6);
    fuzz::Check(news::CheckedRateText(rate) == rate, "the rate is a plain number", QString::fromLatin1(rate));
    const std::optional<double> value = news::EuroRateIn(made.Text, code);
    fuzz::Check(value && std::isfinite(*value) && *value > 0, "the rate reads back above zero", QString::fromLatin1(rate));
  }
  return 0;
}
