// The quotation file, from quotes.txt ("author<TAB>category<TAB>quotation" lines): records of
// 768 bytes, three fields of a length byte and up to 255 Windows-1252 characters each.
#include "core/Cp1252.h"
#include "factory/FactoryFiles.h"
#include "factory/FactorySteps.h"

namespace factory {
namespace {

constexpr int kFieldBytes = 256;
constexpr int kRecordBytes = 3 * kFieldBytes;
constexpr int kMaxRecords = 2000;  // the work area of Insert and Delete holds 2001 records

void AppendField(QByteArray& record, const QByteArray& text) {
  record.append(char(text.size()));
  record.append(text);
  record.append(kFieldBytes - 1 - text.size(), '\0');  // the unused rest is zeros
}

}  // namespace

bool WriteQuotations(const QString& folder, QString* error) {
  QStringList source;
  if (!ReadSource(QStringLiteral("quotes.txt"), source, error)) return false;
  QByteArray data;
  int count = 0;
  for (const QString& line : source) {
    if (line.isEmpty()) continue;
    const QStringList f = SplitFields(line);
    if (f.size() != 3 || f[0].isEmpty() || f[1].isEmpty() || f[2].isEmpty())
      return Fail(error, QStringLiteral("quotes.txt: \"%1\" is not author, category and quotation").arg(line));
    // The record's order: quotation, author, category.
    for (const QString& text : {f[2], f[0], f[1]}) {
      if (text.size() > kFieldBytes - 1 || !FitsCp1252(text))
        return Fail(error, QStringLiteral("quotes.txt: \"%1\" is too long or not Windows-1252").arg(text));
      AppendField(data, core::EncodeCp1252(text));
    }
    ++count;
  }
  if (count < 2 || count > kMaxRecords)
    return Fail(error, QStringLiteral("quotes.txt: between 2 and 2000 quotations"));
  Q_ASSERT(data.size() == count * kRecordBytes);
  return WriteBinaryFile(folder, QStringLiteral("Data/QUOTES.DAT"), data, error);
}

}  // namespace factory
