// The quotation database on temporary files: moves, searches, the random quotation, New,
// Save, Insert and Delete, as the editor's buttons drive them, and what reaches the disk.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <optional>
#include <utility>

#include "organiser/Quotations.h"
#include "support/Fakes.h"
#include "support/ReadOnlyFolder.h"
#include "support/QStringPrinter.h"

namespace {

using organiser::TQuoteRecord;
using organiser::TQuotations;

// Record i of a made-up file: quotation "Qi", author "Ai", category "Ci".
std::vector<TQuoteRecord> Numbered(int count) {
  std::vector<TQuoteRecord> records;
  for (int i = 0; i < count; ++i) {
    const QString n = QString::number(i);
    records.push_back({u'Q' + n, u'A' + n, u'C' + n});
  }
  return records;
}

QByteArray Encoded(const std::vector<TQuoteRecord>& records) {
  QByteArray bytes;
  for (const TQuoteRecord& r : records) bytes += organiser::EncodeQuoteRecord(r);
  return bytes;
}

QByteArray ShippedFile() {
  QFile file(QStringLiteral(ORLENDA_FACTORY_DIR "/Data/QUOTES.DAT"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The quotations of a file's records joined by '|' (whole records only).
QString Quotations(const QByteArray& bytes) {
  QStringList texts;
  for (qsizetype at = 0; at + organiser::kQuoteRecordBytes <= bytes.size(); at += organiser::kQuoteRecordBytes)
    texts << organiser::DecodeQuoteRecord(QByteArrayView(bytes).sliced(at, organiser::kQuoteRecordBytes)).Quotation;
  return texts.join(u'|');
}

// One thing the user does.
struct Step {
  enum Kind { First, Last, Next, Previous, ByAuthor, ByCategory, Random, New, Edit, Save, Insert, Delete } kind;
  QString text = {};  // the search text, or the quotation typed by Edit
  int answer = 0;  // the answer to Delete's question
};
Step Edit(const QString& quotation) { return {Step::Edit, quotation}; }
Step ByAuthor(const QString& text) { return {Step::ByAuthor, text}; }
Step ByCategory(const QString& text) { return {Step::ByCategory, text}; }
const Step kFirst{Step::First}, kLast{Step::Last}, kNext{Step::Next}, kPrevious{Step::Previous}, kRandom{Step::Random},
    kNew{Step::New}, kSave{Step::Save}, kInsert{Step::Insert};
const Step kYes{Step::Delete, {}, platform::mrYes}, kNo{Step::Delete, {}, platform::mrNo};

class QuotationsTest : public ::testing::Test {
 protected:
  QString Path() const { return dir_.filePath(QStringLiteral("QUOTES.DAT")); }

  void OpenFile(const QByteArray& bytes) {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    OpenWritten();
  }
  // Opens the file as it is on disk, as start-up does.
  void OpenWritten() {
    quotes_.emplace();
    quotes_->QuoteFile.Bind(Path());
    ASSERT_TRUE(quotes_->Open());
    quotes_->SeedRandom(7);
  }

  QByteArray FileBytes() const {
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void Run(const Step& step) {
    QString position, quotation, author, category;
    auto move = [&](organiser::TQuoteMove kind) {
      (void)quotes_->GoToQuoteTexts(kind, position, quotation, author, category);
    };
    switch (step.kind) {
      case Step::First: move(organiser::qmFirst); break;
      case Step::Last: move(organiser::qmLast); break;
      case Step::Next: move(organiser::qmNext); break;
      case Step::Previous: move(organiser::qmPrevious); break;
      case Step::ByAuthor: quotes_->FindQuoteByAuthor(step.text, false, dialogs_); break;
      case Step::ByCategory: quotes_->FindQuoteByCategory(step.text, false, dialogs_); break;
      case Step::Random: quotes_->RandomQuote(); break;
      case Step::New: quotes_->NewEntry(); break;
      case Step::Edit: quotes_->Editor.Quotation = step.text; break;
      case Step::Save: quotes_->Save(dialogs_); break;
      case Step::Insert: quotes_->InsertRec(dialogs_); break;
      case Step::Delete:
        dialogs_.QueueAnswer(step.answer);
        quotes_->DeleteQuote(dialogs_);
        break;
    }
  }

  // The texts of the message boxes shown, joined by '|'.
  QString Messages() const {
    QStringList texts;
    for (const testsupport::ShownMessage& m : dialogs_.Messages()) texts << m.text;
    return texts.join(u'|');
  }

  QTemporaryDir dir_;
  testsupport::FakeDialogs dialogs_;
  std::optional<TQuotations> quotes_;
};

// Expected quotations joined by '|', where "#n" stands for record n of the file the case
// started with.
QString Expand(const char* expected, const QByteArray& start) {
  QStringList texts = QString::fromUtf8(expected).split(u'|');
  for (QString& text : texts)
    if (text.startsWith(u'#'))
      text = organiser::DecodeQuoteRecord(
                 QByteArrayView(start).sliced(text.mid(1).toInt() * organiser::kQuoteRecordBytes, organiser::kQuoteRecordBytes))
                 .Quotation;
  return texts.join(u'|');
}

struct Case {
  const char* name;
  QByteArray start;  // the file before the steps
  std::vector<Step> steps;
  int count;             // records in the file after the steps
  const char* last;      // the quotations of the file's last records
  const char* position;  // the position text
  const char* shown;     // the quotation in the editor
  const char* messages;  // the texts of the boxes shown, in order
  bool entering;         // a new entry in progress: New, Insert and Delete disabled
};

TEST_F(QuotationsTest, EditorOperationsTable) {
  const QByteArray three = Encoded(Numbered(3));
  const QByteArray mixed = Encoded({{"Q0", "Ann", "Verse"}, {"Q1", "ann", "Prose"}, {"Q2", "", "Verse"},
                                    {"Q3", "Ann ", "verse"}, {"Q4", "Ann", ""}, {"Q5", "", "Verse"}});
  const QByteArray shipped = ShippedFile();
  ASSERT_EQ(shipped.size(), 142 * organiser::kQuoteRecordBytes);
  const char* const kAsk = "Are you sure you want to delete this quotation?";
  const char* const kNotFound = "Record not found in database!";
  const std::vector<Step> kAppend = {kNew, Edit("N"), kSave};
  auto then = [&](std::vector<Step> steps, std::initializer_list<Step> more) {
    steps.insert(steps.end(), more);
    return steps;
  };
  const Case cases[] = {
      // Moves.
      {"next on the last", three, {kLast, kNext}, 3, "Q0|Q1|Q2", "3/3", "Q2", "", false},
      {"previous on the first", three, {kPrevious}, 3, "Q0|Q1|Q2", "1/3", "Q0", "", false},
      {"first, last and between", three, {kLast, kPrevious, kFirst, kNext}, 3, "Q0|Q1|Q2", "2/3", "Q1", "", false},
      {"empty file: moves", {}, {kFirst, kLast, kNext, kPrevious}, 0, "", "1/0", "", "", false},
      {"empty file: random", {}, {kRandom}, 0, "", "1/0", "", "", false},
      {"empty file: save", {}, {Edit("N"), kSave}, 1, "N", "1/1", "N", "", false},
      {"empty file: insert", {}, {Edit("N"), kInsert}, 1, "N", "1/1", "N", "", false},
      // After an append P is one past the last record; Delete removes the appended record.
      {"new and save", shipped, kAppend, 143, "#141|N", "143/143", "N", "", false},
      {"new, save, next", shipped, then(kAppend, {kNext}), 143, "N", "143/143", "N", "", false},
      {"new, save, previous", shipped, then(kAppend, {Edit("E"), kPrevious}), 143, "N", "143/143", "N", "", false},
      {"new, save, save", shipped, then(kAppend, {kSave}), 144, "#141|N|N", "144/144", "N", "", false},
      {"new, save, delete", shipped, then(kAppend, {kYes}), 142, "#140|#141", "142/142", "#141", kAsk, false},
      {"new, save, delete, previous", shipped, then(kAppend, {kYes, kPrevious}), 142, "#141", "141/142", "#140", kAsk,
       false},
      // Delete.
      {"one record is never deleted", Encoded(Numbered(1)), {kYes}, 1, "Q0", "1/1", "Q0",
       "You cannot delete the only remaining quotation", false},
      {"delete the last", three, {kLast, kYes}, 2, "Q0|Q1", "2/2", "Q1", kAsk, false},
      {"delete a middle record", three, {kNext, kYes}, 2, "Q0|Q2", "2/2", "Q2", kAsk, false},
      {"delete answered no", three, {kNext, kNo}, 3, "Q0|Q1|Q2", "2/3", "Q1", kAsk, false},
      // Insert: the edited texts become the new record, the old record keeps its own at K + 1.
      {"insert at P", three, {kNext, Edit("E"), kInsert}, 4, "Q0|E|Q1|Q2", "2/4", "E", "", false},
      {"insert after an append", Encoded(Numbered(2)), then(kAppend, {Edit("E"), kInsert}), 4, "Q0|Q1|N|E", "4/4",
       "E", "", false},
      // Searches: exact, case-sensitive, untrimmed, from the record after the current one.
      {"search from the last record", mixed, {kLast, ByAuthor("Ann")}, 6, "Q5", "6/6", "Q5", kNotFound, false},
      {"case and a trailing blank differ", mixed, {ByAuthor("Ann")}, 6, "Q5", "5/6", "Q4", "", false},
      {"an empty text finds empty fields", mixed, {ByAuthor(""), ByAuthor("")}, 6, "Q5", "6/6", "Q5", "", false},
      {"categories in file order", mixed, {ByCategory("Verse"), ByCategory("Verse"), ByCategory("Verse")}, 6, "Q5",
       "6/6", "Q5", kNotFound, false},
      {"not found changes nothing", mixed, {kNext, ByCategory("Poetry")}, 6, "Q5", "2/6", "Q1", kNotFound, false},
      // New, then another operation, then Save.
      {"new leaves file and position", three, {kNext, kNew}, 3, "Q0|Q1|Q2", "2/3", "", "", true},
      {"new and a move keep the buttons off", three, {kNew, kNext}, 3, "Q0|Q1|Q2", "2/3", "Q1", "", true},
      {"new, a move, save overwrites", three, {kNew, kNext, Edit("E"), kSave}, 3, "Q0|E|Q2", "2/3", "E", "", false},
      {"new, a search, save appends", three, {kNew, ByAuthor("A2"), kSave}, 4, "Q0|Q1|Q2|Q2", "4/4", "Q2", "", false},
      {"new, random, save appends", Encoded(Numbered(1)), {kNew, kRandom, kSave}, 2, "Q0|Q0", "2/2", "Q0", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs_ = testsupport::FakeDialogs();
    OpenFile(c.start);
    for (const Step& step : c.steps) Run(step);
    const QByteArray bytes = FileBytes();
    ASSERT_EQ(bytes.size(), qsizetype(c.count) * organiser::kQuoteRecordBytes);
    const QString last = Expand(c.last, c.start);
    const qsizetype tail = last.isEmpty() ? 0 : last.count(u'|') + 1;
    EXPECT_EQ(Quotations(bytes.right(tail * organiser::kQuoteRecordBytes)), last);
    EXPECT_EQ(quotes_->PositionText, QString::fromUtf8(c.position));
    EXPECT_EQ(quotes_->Editor.Quotation, Expand(c.shown, c.start));
    EXPECT_EQ(Messages(), QString::fromUtf8(c.messages));
    EXPECT_EQ(quotes_->EntryButtonsEnabled, !c.entering);
  }
}

// What Save writes: texts cut to 255 characters, line breaks as CR LF, the rest of each
// field zeros even where a longer text stood before.
TEST_F(QuotationsTest, SavedRecordBytes) {
  OpenFile(Encoded(Numbered(2)));
  const QString memo = QStringLiteral("First line\nsecond line, caf\u00e9");
  const QString stored = organiser::QuoteTextFromMemo(memo);
  EXPECT_EQ(stored, QStringLiteral("First line\r\nsecond line, caf\u00e9"));
  EXPECT_EQ(organiser::QuoteTextForMemo(stored), memo);

  quotes_->Editor = {QString(300, u'x'), QString(256, u'a'), QStringLiteral("Verse")};
  ASSERT_TRUE(quotes_->Save(dialogs_));
  quotes_->Editor = {stored, QStringLiteral("Anon"), QString()};
  ASSERT_TRUE(quotes_->Save(dialogs_));
  quotes_->NewEntry();
  quotes_->Editor.Quotation = QString(300, u'y');
  ASSERT_TRUE(quotes_->Save(dialogs_));

  // Record 0 held 255 x's and 255 a's before its last save.
  const QByteArray bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 3 * organiser::kQuoteRecordBytes);
  const QByteArray text = QByteArray("First line\r\nsecond line, caf\xe9");
  const QByteArray expected = char(text.size()) + text + QByteArray(255 - text.size(), '\0') + "\x04" "Anon" +
                              QByteArray(251, '\0') + QByteArray(256, '\0');
  EXPECT_EQ(bytes.left(organiser::kQuoteRecordBytes), expected);

  TQuoteRecord appended;
  ASSERT_TRUE(quotes_->QuoteFile.Read(2, appended));
  EXPECT_EQ(appended.Quotation, QString(255, u'y'));
  EXPECT_EQ(quotes_->PositionText, "3/3");
}

// A file that start-up had to create starts a new entry with New still enabled: the first
// Save writes record 0 and keeps it current, so a second Save overwrites it.
TEST_F(QuotationsTest, CreatedFileGetsItsFirstRecord) {
  quotes_.emplace();
  quotes_->QuoteFile.Bind(Path());
  ASSERT_TRUE(quotes_->Open());
  EXPECT_TRUE(quotes_->QuoteIsNew);
  EXPECT_EQ(quotes_->PositionText, "1/0");
  quotes_->Editor.Quotation = QStringLiteral("First");
  ASSERT_TRUE(quotes_->Save(dialogs_));
  EXPECT_EQ(quotes_->Position, 0);
  quotes_->Editor.Quotation = QStringLiteral("Again");
  ASSERT_TRUE(quotes_->Save(dialogs_));
  EXPECT_EQ(Quotations(FileBytes()), "Again");
  EXPECT_EQ(quotes_->PositionText, "1/1");
}

// A damaged file of more records than the editor searches or rewrites: those operations are
// refused with a message (not a freeze, not the memory for the whole file); browsing works.
TEST_F(QuotationsTest, HugeFileIsBrowsedButNotSearchedOrRewritten) {
  OpenFile(Encoded(Numbered(1)));
  const qint64 size = qint64(organiser::kMaxQuoteRecords + 1) * organiser::kQuoteRecordBytes;
  ASSERT_TRUE(QFile::resize(Path(), size));  // sparse: the records past the first are zeros
  OpenWritten();
  QString position, quotation, author, category;
  ASSERT_TRUE(quotes_->GoToQuoteTexts(organiser::qmLast, position, quotation, author, category));
  EXPECT_EQ(position, "100001/100001");
  EXPECT_FALSE(quotes_->FindQuoteByAuthor(QStringLiteral("A0"), true, dialogs_));
  EXPECT_FALSE(quotes_->InsertRec(dialogs_));
  dialogs_.QueueAnswer(platform::mrYes);
  EXPECT_FALSE(quotes_->DeleteQuote(dialogs_));
  QStringList texts;
  for (const testsupport::ShownMessage& m : dialogs_.Messages()) texts << m.text;
  ASSERT_EQ(texts.size(), 4);  // the search, Insert, Delete's question, Delete
  for (int i : {0, 1, 3}) EXPECT_TRUE(texts[i].contains(u"holds more than 100000 quotations")) << texts[i].toStdString();
  EXPECT_EQ(QFileInfo(Path()).size(), size);
  EXPECT_EQ(position, quotes_->PositionText);
}

// A short tail is no record: it is not counted, and an append writes over it.
TEST_F(QuotationsTest, PartialTailIsOverwrittenByAnAppend) {
  OpenFile(Encoded(Numbered(2)) + QByteArray(100, 'z'));
  EXPECT_EQ(quotes_->PositionText, "1/2");
  quotes_->NewEntry();
  quotes_->Editor.Quotation = QStringLiteral("N");
  ASSERT_TRUE(quotes_->Save(dialogs_));
  EXPECT_EQ(FileBytes(), Encoded(Numbered(2)) + organiser::EncodeQuoteRecord({"N", "", ""}));
  EXPECT_EQ(quotes_->PositionText, "3/3");
}

// A change that cannot be written is told, and leaves the file, the position and the editor
// as they were: a read-only file refuses every change; in a folder that cannot take the new
// file, Insert and Delete fail while Save still writes its record in place.
TEST_F(QuotationsTest, FailedWritesChangeNothing) {
  const QByteArray start = Encoded(Numbered(3));
  // Each failure ends with its error box, and nothing has changed.
  auto expectUnchanged = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(FileBytes(), start);
    EXPECT_EQ(quotes_->PositionText, "2/3");
    EXPECT_EQ(quotes_->Position, 1);
    EXPECT_EQ(quotes_->Editor.Quotation, "E");
    ASSERT_FALSE(dialogs_.Messages().empty());
    const testsupport::ShownMessage& last = dialogs_.Messages().back();
    EXPECT_EQ(last.type, platform::MsgType::Error);
    EXPECT_TRUE(last.text.startsWith(u"Orlenda could not ")) << last.text.toStdString();
    dialogs_.Clear();
  };
  auto showSecondAndEdit = [&] {
    QString position, quotation, author, category;
    ASSERT_TRUE(quotes_->GoToQuoteTexts(organiser::qmNext, position, quotation, author, category));
    quotes_->Editor.Quotation = QStringLiteral("E");
  };
  {
    OpenFile(start);
    ::chmod(QFile::encodeName(Path()).constData(), 0444);
    testsupport::ScopedReadOnlyFolder readOnly(dir_.path());
    OpenWritten();
    EXPECT_FALSE(quotes_->QuoteFile.IsWritable());
    showSecondAndEdit();
    EXPECT_FALSE(quotes_->Save(dialogs_));
    expectUnchanged("read-only: save");
    EXPECT_FALSE(quotes_->InsertRec(dialogs_));
    expectUnchanged("read-only: insert");
    dialogs_.QueueAnswer(platform::mrYes);
    EXPECT_FALSE(quotes_->DeleteQuote(dialogs_));
    expectUnchanged("read-only: delete");
    // A new entry that cannot be appended stays a new entry.
    quotes_->NewEntry();
    quotes_->Editor.Quotation = QStringLiteral("E");
    EXPECT_FALSE(quotes_->Save(dialogs_));
    expectUnchanged("read-only: save of a new entry");
    EXPECT_TRUE(quotes_->QuoteIsNew);
    EXPECT_FALSE(quotes_->EntryButtonsEnabled);
  }
  ::chmod(QFile::encodeName(Path()).constData(), 0644);
  OpenFile(start);
  showSecondAndEdit();
  testsupport::ScopedReadOnlyFolder readOnly(dir_.path());
  EXPECT_FALSE(quotes_->InsertRec(dialogs_));
  expectUnchanged("folder without room: insert");
  dialogs_.QueueAnswer(platform::mrYes);
  EXPECT_FALSE(quotes_->DeleteQuote(dialogs_));
  expectUnchanged("folder without room: delete");
  EXPECT_TRUE(quotes_->Save(dialogs_));
  EXPECT_EQ(Quotations(FileBytes()), "Q0|E|Q2");
}

// A disk that fills up part of the way through a write (a file-size limit stands in for it):
// the appended record that did not fit leaves no partial record behind and the entry stays a
// new entry; Insert keeps the old file; Save over a record still writes in place.
TEST_F(QuotationsTest, DiskFullPartWayChangesNothing) {
  const QByteArray start = Encoded(Numbered(3));
  OpenFile(start);
  QString position, quotation, author, category;
  ASSERT_TRUE(quotes_->GoToQuoteTexts(organiser::qmNext, position, quotation, author, category));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = rlim_t(start.size() + 100);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  quotes_->NewEntry();
  quotes_->Editor.Quotation = QStringLiteral("N");
  const bool appended = quotes_->Save(dialogs_);
  const organiser::TQuoteEditorState afterAppend = *quotes_;
  const QByteArray bytesAfterAppend = FileBytes();
  ASSERT_TRUE(quotes_->GoToQuoteTexts(organiser::qmFirst, position, quotation, author, category));
  quotes_->Editor.Quotation = QStringLiteral("I");
  const bool inserted = quotes_->InsertRec(dialogs_);
  const QByteArray bytesAfterInsert = FileBytes();
  quotes_->Editor.Quotation = QStringLiteral("S");
  const bool overwritten = quotes_->Save(dialogs_);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedSignal);

  EXPECT_FALSE(appended);
  EXPECT_EQ(bytesAfterAppend, start);
  EXPECT_EQ(afterAppend.Position, 1);
  EXPECT_EQ(afterAppend.PositionText, "2/3");
  EXPECT_EQ(afterAppend.Editor.Quotation, "N");
  EXPECT_TRUE(afterAppend.QuoteIsNew);
  EXPECT_FALSE(afterAppend.EntryButtonsEnabled);
  EXPECT_FALSE(inserted);
  EXPECT_EQ(bytesAfterInsert, start);
  EXPECT_EQ(quotes_->PositionText, "1/3");
  EXPECT_TRUE(overwritten);
  EXPECT_EQ(Quotations(FileBytes()), "S|Q1|Q2");
  ASSERT_EQ(dialogs_.Messages().size(), 2u);
  for (const testsupport::ShownMessage& m : dialogs_.Messages())
    EXPECT_TRUE(m.text.startsWith(u"Orlenda could not ")) << m.text.toStdString();
}

}  // namespace
