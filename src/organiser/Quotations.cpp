/*
 * Browses, searches and edits a file of fixed-size quotation records around one current position.
 * Showing a record goes from the file through QuoteBuffer into Editor, and saving goes the other
 * way, with QuoteFormToBuffer cutting the texts first. Save overwrites or appends a single record,
 * while insert and delete read all records into memory, change the bytes and replace the file.
 * State is changed after the write succeeds or put back when it fails, so the position, count and
 * position text keep matching the file.
 */
#include "organiser/Quotations.h"

#include <algorithm>

#include "platform/Dialogs.h"

namespace organiser {

QString QuotePositionText(int number, int count) { return QString::number(number) + u'/' + QString::number(count); }

QString QuoteTextFromMemo(const QString& memo) {
  QString text = memo;
  // CR LF is reduced first; otherwise its CR would become a second line break. "a CR LF b CR c"
  // becomes "a LF b LF c", and the last step then gives every break as CR LF.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  return text.replace(u'\n', QStringLiteral("\r\n"));
}

QString QuoteTextForMemo(const QString& stored) {
  QString text = stored;
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString QuoteFileTooLargeText(const QString& path) {
  return QStringLiteral("%1 holds more than %2 quotations, more than Orlenda searches or rewrites.")
      .arg(path)
      .arg(kMaxQuoteRecords);
}

QString QuoteNotWrittenText(const QString& what, const QString& error) {
  // The error text is joined on after arg() has run, so a percent sign in it cannot be taken for a
  // placeholder.
  return QStringLiteral("Orlenda could not %1 the quotation.\r\r").arg(what) + error +
         QStringLiteral("\r\rThe quotation file keeps its earlier records.");
}

bool TQuotations::Open(const QString& insideFolder) {
  bool created = false;
  QuoteIsNew = false;
  QuoteCount = 0;
  Position = 0;
  const bool open = QuoteFile.OpenOrCreate(created, insideFolder);
  if (open) {
    QuoteIsNew = created;
    QuoteCount = QuoteFile.Count();
    // A file that already holds records is never a new entry; one just created has none, so the
    // flag stays set and the position text reads "1/0".
    if (QuoteCount >= 1) {
      ShowCurrentQuote();
      QuoteIsNew = false;
    }
  }
  PositionText = QuotePositionText(1, QuoteCount);
  return open;
}

void TQuotations::Seek(int record) {
  // There is no upper check, since P may equal the count.
  if (record >= 0) Position = record;
}

void TQuotations::QuoteFormToBuffer() {
  auto cut = [](const QString& text) { return text.left(kQuoteFieldBytes - 1); };
  QuoteBuffer = {cut(Editor.Quotation), cut(Editor.Author), cut(Editor.Category)};
}

void TQuotations::ShowCurrentQuote() {
  // The step forward on success is undone by the Seek below: from P = 4, a good read goes to 5 and
  // back to 4. A failed read at P = 5 ends on 4, and one at P = 0 stays there because Seek ignores
  // -1.
  if (QuoteFile.Read(Position, QuoteBuffer)) ++Position;
  Editor = QuoteBuffer;
  Seek(Position - 1);
}

bool TQuotations::GoToQuoteTexts(TQuoteMove move, QString& position, QString& quotation, QString& author,
                                 QString& category) {
  const int count = QuoteFile.Count();
  if (count == 0) return false;
  // This start value serves any move outside the four cases. With P one past the end, say 5 of 5
  // records, Next is refused and Previous goes to record 4, the one just appended.
  int target = Position;
  switch (move) {
    case qmFirst: target = 0; break;
    case qmLast: target = count - 1; break;
    case qmNext:
      if (Position >= count - 1) return false;
      target = Position + 1;
      break;
    case qmPrevious:
      if (Position <= 0) return false;
      target = Position - 1;
      break;
  }
  Seek(target);
  ShowCurrentQuote();
  QuoteIsNew = false;
  QuoteCount = count;
  PositionText = QuotePositionText(target + 1, count);
  const TQuotationTexts shown = QuotationTexts(Editor);
  position = PositionText;
  quotation = shown.Quotation;
  author = shown.Author;
  category = Editor.Category;
  return true;
}

bool TQuotations::FindQuoteByAuthor(const QString& text, bool fromStart, platform::Dialogs& dialogs) {
  return FindQuote(1, text, fromStart, dialogs);
}

bool TQuotations::FindQuoteByCategory(const QString& text, bool fromStart, platform::Dialogs& dialogs) {
  return FindQuote(2, text, fromStart, dialogs);
}

bool TQuotations::FindQuote(int field, const QString& text, bool fromStart, platform::Dialogs& dialogs) {
  const int count = QuoteFile.Count();
  if (count > kMaxQuoteRecords) {
    dialogs.MessageDlg(QuoteFileTooLargeText(QuoteFile.FileName()), platform::MsgType::Warning, platform::mbOK);
    return false;
  }
  // Records are read a block at a time: one read per record would make a search through a
  // long file wait on the disk once per record.
  constexpr int kBlock = 256;
  QByteArray block;
  // Starting one past the current record lets a repeated search step on to the next match; it does
  // not wrap round to the start. With 600 records from the start, the blocks hold 256, 256 and 88.
  for (int first = fromStart ? 0 : Position + 1; first < count; first += kBlock) {
    const int n = std::min(kBlock, count - first);
    if (!QuoteFile.ReadRecords(first, n, block)) break;
    for (int i = 0; i < n; ++i) {
      // A view into the block, so no record is copied, and only the field being compared is
      // decoded.
      const QByteArrayView record = QByteArrayView(block).sliced(qsizetype(i) * kQuoteRecordBytes, kQuoteRecordBytes);
      if (DecodeQuoteField(record, field) != text) continue;
      Seek(first + i);
      ShowCurrentQuote();
      QuoteCount = count;
      PositionText = QuotePositionText(first + i + 1, count);
      return true;
    }
  }
  dialogs.MessageDlg(QStringLiteral("Record not found in database!"), platform::MsgType::Warning, platform::mbOK);
  return false;
}

void TQuotations::RandomQuote() {
  QuoteCount = QuoteFile.Count();
  // The upper limit is excluded: 142 records give 0 to 141.
  const int drawn = QuoteCount > 0 ? int(random_.bounded(quint32(QuoteCount))) : 0;
  Seek(drawn);
  ShowCurrentQuote();
  PositionText = QuotePositionText(Position + 1, QuoteCount);
}

// Touches neither the file nor P, so an abandoned entry can return to the record it started from.
void TQuotations::CreateNewRec() {
  Editor = {};
  QuoteIsNew = true;
}

void TQuotations::NewEntry() {
  EntryButtonsEnabled = false;
  CreateNewRec();
}

bool TQuotations::UpdateRec(platform::Dialogs& dialogs) {
  // Copies only the base class state, leaving out the file and the random generator. It must be
  // taken before QuoteFormToBuffer changes the buffer.
  const TQuoteEditorState before = *this;
  int next = Position;
  QuoteFormToBuffer();
  if (QuoteIsNew) {
    // With 7 records the new one is written as record 7 and P then becomes 8, the new count. If P
    // is already 8 and no entry is in progress, the write adds record 8 and P stays on it.
    Position = QuoteFile.Count();
    next = Position + 1;
  }
  QString error;
  if (!QuoteFile.Write(Position, QuoteBuffer, &error)) {
    static_cast<TQuoteEditorState&>(*this) = before;
    dialogs.MessageDlg(QuoteNotWrittenText(QStringLiteral("save"), error), platform::MsgType::Error, platform::mbOK);
    return false;
  }
  Position = next;
  QuoteIsNew = false;
  return true;
}

bool TQuotations::Save(platform::Dialogs& dialogs) {
  const bool wasNew = QuoteIsNew;
  // After Open has created a file the flag is set though New is enabled; clearing it makes the
  // first Save write record 0 and stay there, showing "1/1".
  if (EntryButtonsEnabled) QuoteIsNew = false;
  // Kept now because UpdateRec clears the flag once it has written.
  const bool appending = QuoteIsNew;
  if (!UpdateRec(dialogs)) {
    // UpdateRec restores the state it was given, in which the flag may already have been cleared,
    // so the earlier value is put back here.
    QuoteIsNew = wasNew;
    return false;
  }
  QuoteCount = QuoteFile.Count();
  // The number of the record just written: after an append P is already one past it.
  PositionText = QuotePositionText(appending ? Position : Position + 1, QuoteCount);
  EntryButtonsEnabled = true;
  return true;
}

bool TQuotations::ReadAllRecords(QByteArray& records, const QString& what, platform::Dialogs& dialogs) {
  const int count = QuoteFile.Count();
  QString error;
  // The size is tested before anything is read, so an oversized file never reaches memory.
  if (count > kMaxQuoteRecords)
    error = QuoteFileTooLargeText(QuoteFile.FileName());
  else if (!QuoteFile.ReadRecords(0, count, records))
    error = QStringLiteral("Cannot read %1.").arg(QuoteFile.FileName());
  if (error.isEmpty()) return true;
  dialogs.MessageDlg(QuoteNotWrittenText(what, error), platform::MsgType::Error, platform::mbOK);
  return false;
}

bool TQuotations::ReplaceFile(const QByteArray& records, const QString& what, platform::Dialogs& dialogs) {
  QString error;
  if (QuoteFile.Replace(records, &error)) return true;
  dialogs.MessageDlg(QuoteNotWrittenText(what, error), platform::MsgType::Error, platform::mbOK);
  return false;
}

bool TQuotations::InsertRec(platform::Dialogs& dialogs) {
  const QString what = QStringLiteral("insert");
  const int count = QuoteFile.Count();
  // P may equal the count, in which case the insertion is an append.
  const int at = std::clamp(Position, 0, count);
  QByteArray records;
  if (!ReadAllRecords(records, what, dialogs)) return false;
  // Only the buffer needs keeping: the editor and P are untouched until the file has been
  // replaced.
  const TQuoteRecord before = QuoteBuffer;
  QuoteFormToBuffer();
  records.insert(qsizetype(at) * kQuoteRecordBytes, EncodeQuoteRecord(QuoteBuffer));
  if (!ReplaceFile(records, what, dialogs)) {
    QuoteBuffer = before;
    return false;
  }
  Seek(at);
  // Reading the record back shows the texts as stored, including any cut. An insert at P = 2 among
  // 5 records gives "3/6".
  ShowCurrentQuote();
  QuoteCount = count + 1;
  PositionText = QuotePositionText(at + 1, QuoteCount);
  return true;
}

bool TQuotations::DeleteQuote(platform::Dialogs& dialogs) {
  if (QuoteCount >= 2) return DeleteRec(dialogs);
  dialogs.MessageDlg(QStringLiteral("You cannot delete the only remaining quotation"), platform::MsgType::Error,
                     platform::mbOK);
  return false;
}

bool TQuotations::DeleteRec(platform::Dialogs& dialogs) {
  if (dialogs.MessageDlg(QStringLiteral("Are you sure you want to delete this quotation?"),
                         platform::MsgType::Confirmation, platform::mbYes | platform::mbNo) != platform::mrYes)
    return false;
  // Here a yes only gives up the entry; no record is removed, hence false.
  if (QuoteIsNew) {
    ShowCurrentQuote();
    QuoteIsNew = false;
    return false;
  }
  const int count = QuoteFile.Count();
  if (count == 0) return false;
  // Past the end (after a new record was appended) the record shown last is the last one,
  // so that is the one to go.
  const int at = std::min(Position, count - 1);
  const QString what = QStringLiteral("delete");
  QByteArray records;
  if (!ReadAllRecords(records, what, dialogs)) return false;
  records.remove(qsizetype(at) * kQuoteRecordBytes, kQuoteRecordBytes);
  if (!ReplaceFile(records, what, dialogs)) return false;
  // The record that followed takes the deleted one's place; after the last, the new last.
  Seek(at < count - 1 ? at : at - 1);
  ShowCurrentQuote();
  QuoteCount = QuoteFile.Count();
  // With 5 records, deleting record 1 leaves P at 1 and shows "2/4"; deleting record 4 moves P to
  // 3 and shows "4/4".
  PositionText = QuotePositionText(Position + 1, QuoteCount);
  return true;
}

}  // namespace organiser
