/*
 * Keeps quotations as fixed-size records in one file and converts them between bytes and texts.
 * OpenOrCreate has to succeed first, because reading and writing share the handle it opens. The
 * number of records is worked out from the file's size at each call, so there is no stored count
 * to keep in step. Write changes a single record in place, while Replace swaps the whole file and
 * must then reopen the handle.
 */
#include "organiser/QuoteFile.h"

#include <algorithm>
#include <limits>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/PlainText.h"

namespace organiser {

// Field 1 starts at byte 256: with a length byte of 5 there, its text is bytes 257 to 261. A short
// record or an unknown field gives an empty text.
QString DecodeQuoteField(QByteArrayView record, int field) {
  if (record.size() < kQuoteRecordBytes || field < 0 || field > 2) return {};
  const QByteArrayView raw = record.sliced(field * kQuoteFieldBytes, kQuoteFieldBytes);
  // The cast matters where char is signed: a length of 200 would otherwise read as -56 and make
  // the slice invalid.
  const int length = std::min<int>(static_cast<unsigned char>(raw[0]), kQuoteFieldBytes - 1);
  return core::DecodeCp1252(raw.sliced(1, length));
}

TQuoteRecord DecodeQuoteRecord(QByteArrayView bytes) {
  if (bytes.size() < kQuoteRecordBytes) return {};
  return {DecodeQuoteField(bytes, 0), DecodeQuoteField(bytes, 1), DecodeQuoteField(bytes, 2)};
}

QByteArray EncodeQuoteRecord(const TQuoteRecord& record) {
  QByteArray bytes;
  bytes.reserve(kQuoteRecordBytes);
  for (const QString* text : {&record.Quotation, &record.Author, &record.Category}) {
    // The cut is made after encoding, so it counts bytes and the length fits in one byte.
    const QByteArray encoded = core::EncodeCp1252(*text).left(kQuoteFieldBytes - 1);
    bytes.append(char(encoded.size()));
    bytes.append(encoded);
    // Padding keeps the next field at its fixed offset: "abc" takes 1 + 3 + 252 = 256 bytes.
    bytes.append(kQuoteFieldBytes - 1 - encoded.size(), '\0');
  }
  return bytes;
}

TQuotationTexts QuotationTexts(const TQuoteRecord& record) {
  const QString quotation = core::WithoutControlCharacters(record.Quotation).trimmed();
  if (quotation.isEmpty()) return {};
  return {u'"' + quotation + u'"', core::WithoutControlCharacters(record.Author).trimmed()};
}

// Unbuffered, so that a write that fails leaves nothing behind in a buffer to be written
// later, and a record read is never one the buffer kept from before a write.
bool TQuoteFile::OpenOrCreate(bool& created, const QString& insideFolder) {
  QString target;
  const bool writable = core::WriteTargetOf(file_.fileName(), insideFolder, target);
  // Must be asked before opening, since opening for reading and writing creates a missing file.
  created = !file_.exists();
  insideFolder_ = insideFolder;
  if (writable && file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return true;
  return !created && file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

int TQuoteFile::Count() const {
  if (!file_.isOpen()) return 0;
  // A huge or sparse file holds more records than an int counts: as many as can be numbered.
  const qint64 records = file_.size() / kQuoteRecordBytes;
  return int(std::min<qint64>(records, std::numeric_limits<int>::max()));
}

bool TQuoteFile::Read(int index, TQuoteRecord& record) {
  QByteArray bytes;
  if (!ReadRecords(index, 1, bytes)) return false;
  record = DecodeQuoteRecord(bytes);
  return true;
}

bool TQuoteFile::ReadRecords(int first, int count, QByteArray& records) {
  records.clear();
  // Subtracting avoids the overflow that first + count could cause. With 10 records, first 8 and
  // count 3 are refused because 3 > 2.
  if (!file_.isOpen() || first < 0 || count < 0 || count > Count() - first) return false;
  if (count == 0) return true;
  // The product needs 64 bits: from record 2796203 on, the offset no longer fits in an int.
  if (!file_.seek(qint64(first) * kQuoteRecordBytes)) return false;
  records = file_.read(qint64(count) * kQuoteRecordBytes);
  if (records.size() == qint64(count) * kQuoteRecordBytes) return true;
  records.clear();
  return false;
}

// True means refused, with the reason in `error`, so callers return at once.
bool TQuoteFile::RefuseReadOnly(QString* error) const {
  if (IsWritable()) return false;
  if (error)
    *error = file_.isOpen() ? QStringLiteral("%1 is read-only.").arg(FileName())
                            : QStringLiteral("%1 is not open.").arg(FileName());
  return true;
}

bool TQuoteFile::Write(int index, const TQuoteRecord& record, QString* error) {
  if (RefuseReadOnly(error)) return false;
  // An index equal to the count is allowed and appends a record.
  if (index < 0 || index > Count()) {
    if (error) *error = QStringLiteral("%1 has no record %2.").arg(FileName()).arg(index + 1);
    return false;
  }
  const qint64 length = file_.size();
  const QByteArray bytes = EncodeQuoteRecord(record);
  if (file_.seek(qint64(index) * kQuoteRecordBytes) && file_.write(bytes) == bytes.size()) return true;
  // The message is made before the resize, which can replace the file's error text.
  if (error) *error = QStringLiteral("Cannot write %1: %2").arg(FileName(), file_.errorString());
  // A failed append may have left part of a record at the end; cutting it off restores the old
  // length.
  if (file_.size() > length) file_.resize(length);
  return false;
}

bool TQuoteFile::Replace(QByteArrayView records, QString* error) {
  if (RefuseReadOnly(error)) return false;
  if (!core::WriteFileAtomically(FileName(), records, error, insideFolder_)) return false;
  // The open handle still reads the replaced file: open the new one.
  file_.close();
  // If this fails the file stays closed, so Count gives 0 and further writes are refused.
  if (file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return true;
  if (error) *error = QStringLiteral("Cannot open %1 again: %2").arg(FileName(), file_.errorString());
  return false;
}

}  // namespace organiser
