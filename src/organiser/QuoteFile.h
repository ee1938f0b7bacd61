#pragma once
// The quotation file Data\QUOTES.DAT: fixed records of 768 bytes, each three texts of a length
// byte and up to 255 Windows-1252 characters (quotation, author, category). The program opens
// it at start-up and keeps it open for the whole run.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace organiser {

inline constexpr int kQuoteFieldBytes = 256;
inline constexpr int kQuoteRecordBytes = 3 * kQuoteFieldBytes;

struct TQuoteRecord {
  QString Quotation;
  QString Author;
  QString Category;
  friend bool operator==(const TQuoteRecord&, const TQuoteRecord&) = default;
};

// One record from its 768 bytes; a length byte past the field's end reads the whole field.
TQuoteRecord DecodeQuoteRecord(QByteArrayView bytes);
// One field of a record's 768 bytes: 0 the quotation, 1 the author, 2 the category.
QString DecodeQuoteField(QByteArrayView record, int field);
// A record's 768 bytes: each text cut to 255 bytes, the rest of its field zeros, so that no
// earlier text ever lingers in a record.
QByteArray EncodeQuoteRecord(const TQuoteRecord& record);

// What the calendar page's quotation line shows of a record: the quotation in double quotes
// and its author, both without control characters; nothing at all (not even the quotes) when
// the record has no quotation.
struct TQuotationTexts {
  QString Quotation;
  QString Author;
};
TQuotationTexts QuotationTexts(const TQuoteRecord& record);

class TQuoteFile {
 public:
  // Names the file without opening it.
  void Bind(const QString& path) { file_.setFileName(path); }
  QString FileName() const { return file_.fileName(); }
  // Opens the bound file for reading and writing (reading only when it is read-only, or a
  // link that may not be written through: see core::WriteTargetOf), or creates it empty when
  // it does not exist. `created` tells which. False when neither works.
  [[nodiscard]] bool OpenOrCreate(bool& created, const QString& insideFolder = {});
  bool IsOpen() const { return file_.isOpen(); }
  // Whether records may be written: open, and neither read-only nor a link out of the folder.
  bool IsWritable() const { return file_.isWritable(); }
  void Close() { file_.close(); }
  // Whole records in the file (a short tail is not a record), at most the largest int.
  int Count() const;
  // Record `index` (0 first); false when it is not in the file.
  [[nodiscard]] bool Read(int index, TQuoteRecord& record);
  // The bytes of records `first` to `first` + `count` - 1 (whole records of the file only);
  // false when they cannot be read.
  [[nodiscard]] bool ReadRecords(int first, int count, QByteArray& records);

  // Writes `record` in place at `index`, over a record or (at the count) as a new last record,
  // which then also covers a short tail. A write that fails takes the file back to its
  // length; false with a readable `error`.
  [[nodiscard]] bool Write(int index, const TQuoteRecord& record, QString* error = nullptr);
  // Replaces the whole file with `records` (whole records) in one step: the new content goes
  // to a temporary file that is renamed over the old one (through a link, where the folder
  // given at opening allows writing through it), which is then opened again. A crash or a
  // full disk leaves the old file as it was. False with a readable `error`.
  [[nodiscard]] bool Replace(QByteArrayView records, QString* error = nullptr);

 private:
  bool RefuseReadOnly(QString* error) const;

  QFile file_;
  QString insideFolder_;  // the folder whose rule on links the writes keep (core/AtomicFile.h)
};

}  // namespace organiser
