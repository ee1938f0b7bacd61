#include "organiser/QuoteFile.h"

#include <algorithm>
#include <limits>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"

namespace organiser {

TQuoteRecord DecodeQuoteRecord(QByteArrayView bytes) {
  auto field = [&](int n) {
    const QByteArrayView raw = bytes.sliced(n * kQuoteFieldBytes, kQuoteFieldBytes);
    const int length = std::min<int>(static_cast<unsigned char>(raw[0]), kQuoteFieldBytes - 1);
    return core::DecodeCp1252(raw.sliced(1, length));
  };
  if (bytes.size() < kQuoteRecordBytes) return {};
  return {field(0), field(1), field(2)};
}

QByteArray EncodeQuoteRecord(const TQuoteRecord& record) {
  QByteArray bytes;
  bytes.reserve(kQuoteRecordBytes);
  for (const QString* text : {&record.Quotation, &record.Author, &record.Category}) {
    const QByteArray encoded = core::EncodeCp1252(*text).left(kQuoteFieldBytes - 1);
    bytes.append(char(encoded.size()));
    bytes.append(encoded);
    bytes.append(kQuoteFieldBytes - 1 - encoded.size(), '\0');
  }
  return bytes;
}

TQuotationTexts QuotationTexts(const TQuoteRecord& record) {
  const QString quotation = core::WithoutControlCharacters(record.Quotation).trimmed();
  if (quotation.isEmpty()) return {};
  return {u'"' + quotation + u'"', core::WithoutControlCharacters(record.Author).trimmed()};
}

bool TQuoteFile::OpenOrCreate(bool& created, const QString& insideFolder) {
  QString target;
  const bool writable = core::WriteTargetOf(file_.fileName(), insideFolder, target);
  created = !file_.exists();
  if (writable && file_.open(QIODevice::ReadWrite)) return true;
  return !created && file_.open(QIODevice::ReadOnly);
}

int TQuoteFile::Count() const {
  if (!file_.isOpen()) return 0;
  // A huge or sparse file holds more records than an int counts: as many as can be numbered.
  const qint64 records = file_.size() / kQuoteRecordBytes;
  return int(std::min<qint64>(records, std::numeric_limits<int>::max()));
}

bool TQuoteFile::Read(int index, TQuoteRecord& record) {
  if (index < 0 || index >= Count() || !file_.seek(qint64(index) * kQuoteRecordBytes)) return false;
  const QByteArray bytes = file_.read(kQuoteRecordBytes);
  if (bytes.size() != kQuoteRecordBytes) return false;
  record = DecodeQuoteRecord(bytes);
  return true;
}

}  // namespace organiser
