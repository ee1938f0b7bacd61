// The quotation file (organiser::TQuoteFile, DecodeQuoteRecord) and its record writer
// (EncodeQuoteRecord).
//
// Input: the file's bytes.
// Holds for any input: the file opens and counts its whole records; each record reads, with
// texts of at most 255 characters; a record written from what was read is 768 bytes and
// reads back the same; a record past the end does not read.
#include "FuzzSupport.h"
#include "organiser/QuoteFile.h"

using organiser::TQuoteRecord;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  organiser::TQuoteFile file;
  file.Bind(fuzz::ScratchFile(QStringLiteral("QUOTES.DAT"), bytes));
  bool created = true;
  fuzz::Check(file.OpenOrCreate(created) && !created, "a scratch file opens");
  const int count = file.Count();
  fuzz::Check(count == bytes.size() / organiser::kQuoteRecordBytes, "every whole record counts");
  for (int i = 0; i < count; ++i) {
    TQuoteRecord record;
    fuzz::Check(file.Read(i, record), "a counted record reads");
    for (const QString* text : {&record.Quotation, &record.Author, &record.Category})
      fuzz::Check(text->size() < organiser::kQuoteFieldBytes, "a text fits its field");
    const QByteArray written = organiser::EncodeQuoteRecord(record);
    fuzz::Check(written.size() == organiser::kQuoteRecordBytes, "a written record is one record long");
    fuzz::Check(organiser::DecodeQuoteRecord(written) == record, "a written record reads back");
  }
  TQuoteRecord past;
  fuzz::Check(!file.Read(count, past) && !file.Read(-1, past), "no record reads outside the file");
  return 0;
}
