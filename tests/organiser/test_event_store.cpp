// The event scheme file: its exact form, the update of old versions, the limits, and damaged
// files that are read as far as they go and never written over.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include "OrganiserFixtures.h"
#include "organiser/EventStore.h"
#include "support/ProgramFolderFixture.h"

using namespace organiser;

namespace {

TEventRec Event(const QString& name, const QString& day, const QString& weekday, const QString& month,
                const QString& calculated = QStringLiteral("False"), const QString& active = QStringLiteral("True")) {
  return TEventRec{name, day, weekday, month, QStringLiteral("0"), QStringLiteral("0"), active, calculated,
                   QStringLiteral("2"), QStringLiteral("False"), QStringLiteral("2002"), {}};
}

using organisertest::EventBytes;
using organisertest::SchemeBytes;

class EventStoreTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    QDir().mkpath(InProgramFolder("Data"));
    path_ = InProgramFolder("Data/Scheme601.TXT");
    store_.EventFileName = path_;
    store_.InsideFolder = ProgramFolder();
  }
  QString path_;
  TEventStore store_;
};

// The writer's bytes are the file format: a 12 May birthday exactly as the format's example,
// a season event under its base name whatever it showed, a Chinese New Year under its stored
// name (not the year's built one), and a Windows-1252 letter as one byte.
TEST_F(EventStoreTest, WrittenFileIsTheFormatByteForByteAndReadsBack) {
  WriteFile(path_, SchemeBytes("7.00", {}));
  ASSERT_EQ(store_.ReadEvents(), TEventStore::ReadResult::Read);
  TEventRec birthday = Event(QStringLiteral("Zo\u00eb's Birthday"), "12", "7", "4");
  TEventRec spring = Event(QStringLiteral("Spring Begins (5:06)"), "47", "7", "12", "True");
  TEventRec chinese = Event(QStringLiteral("New Year in China"), "52", "7", "12", "True");
  chinese.ShownName = QStringLiteral("Chinese New Year (Dragon)");
  store_.Events() = {birthday, spring, chinese};
  QString message;
  ASSERT_TRUE(store_.WriteEventsToDisk(&message)) << message.toStdString();

  TEventRec springStored = spring;
  springStored.Name = QStringLiteral("Spring Begins");
  EXPECT_EQ(ReadFile(path_), SchemeBytes("7.00", {birthday, springStored, chinese}));
  EXPECT_TRUE(ReadFile(path_).startsWith("7.00\r\n3\r\n\r\nZo\xeb's Birthday\r\n12\r\n7\r\n4\r\n0\r\n0\r\nTrue\r\n"
                                         "False\r\n2\r\nFalse\r\n2002\r\n\r\n"));
  ASSERT_EQ(store_.EventCount(), 3);
  EXPECT_EQ(store_.Events()[0], birthday);
  EXPECT_EQ(store_.Events()[1], springStored);
  EXPECT_EQ(store_.Events()[2].Name, QStringLiteral("New Year in China"));
  EXPECT_TRUE(store_.ReadWhole());
}

// A season code with a stray control character is written without it, so it is stored under
// the base name at once; else the next read would rename the event and the file would change
// at every save.
TEST_F(EventStoreTest, ASeasonCodeWithAControlCharacterIsStoredUnderItsBaseName) {
  WriteFile(path_, SchemeBytes("7.00", {Event(QStringLiteral("Spring Begizns"), "\x1d" "47", "7", "12", "True")}));
  ASSERT_EQ(store_.ReadEvents(), TEventStore::ReadResult::Read);
  QString message;
  ASSERT_TRUE(store_.WriteEventsToDisk(&message)) << message.toStdString();
  const QByteArray written = ReadFile(path_);
  EXPECT_TRUE(written.contains("\r\nSpring Begins\r\n47\r\n")) << written.toStdString();
  ASSERT_EQ(store_.ReadEvents(), TEventStore::ReadResult::Read);
  ASSERT_TRUE(store_.WriteEventsToDisk(&message)) << message.toStdString();
  EXPECT_EQ(ReadFile(path_), written);
}

// Old versions get the US clock-change rules of today and are stored in the current format at
// once; only the exact names change, and a current file keeps whatever rule it holds.
TEST_F(EventStoreTest, OldVersionsAreUpdatedOnceAndOnlyForTheExactNames) {
  const std::vector<TEventRec> events = {
      Event(QStringLiteral("US DST Begins (02:00, US)"), "1", "6", "3"),
      Event(QStringLiteral("US DST Ends (02:00, US)"), "5", "6", "9"),
      Event(QStringLiteral("US DST begins (02:00, US)"), "1", "6", "3"),
      Event(QStringLiteral("US DST Begins (02:00, US) "), "1", "6", "3"),
      Event(QStringLiteral("Spring Begins (5:06)"), "47", "7", "12", "True"),
  };
  struct Case {
    QByteArray version;
    bool updated;
  };
  for (const Case& c : {Case{"3.00", true}, Case{"6.00", true}, Case{"7.00", false}, Case{"6.0", false},
                        Case{"6.00 ", false}}) {
    SCOPED_TRACE(c.version.toStdString());
    WriteFile(path_, SchemeBytes(c.version, events));
    ASSERT_EQ(store_.ReadEvents(), TEventStore::ReadResult::Read);
    const auto& read = store_.Events();
    ASSERT_EQ(read.size(), events.size());
    const QStringList begins = {read[0].Day, read[0].Weekday, read[0].Month};
    const QStringList ends = {read[1].Day, read[1].Weekday, read[1].Month};
    EXPECT_EQ(begins, c.updated ? QStringList({"2", "6", "2"}) : QStringList({"1", "6", "3"}));
    EXPECT_EQ(ends, c.updated ? QStringList({"1", "6", "10"}) : QStringList({"5", "6", "9"}));
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(read[i], events[i]);
    if (c.updated) {
      std::vector<TEventRec> stored = read;
      stored[4].Name = QStringLiteral("Spring Begins");
      EXPECT_EQ(ReadFile(path_), SchemeBytes("7.00", stored));
      EXPECT_EQ(store_.Version(), QStringLiteral("7.00"));
    } else {
      EXPECT_EQ(ReadFile(path_), SchemeBytes(c.version, events));
    }
  }
}

// Damaged files: what is valid is read, never more than 200 events, nothing hangs, and the
// file is never written over (neither by a write nor by the update of an old version).
TEST_F(EventStoreTest, DamagedFilesReadWhatIsValidAndAreNeverWrittenOver) {
  const TEventRec a = Event(QStringLiteral("Alpha"), "1", "7", "0");
  const TEventRec b = Event(QStringLiteral("Beta"), "2", "7", "0");
  const QByteArray two = SchemeBytes("6.00", {a, b});
  QByteArray many = "7.00\r\n201\r\n\r\n";
  for (int i = 0; i < 201; ++i) many += EventBytes(a);
  QByteArray binary(600, '\0');
  for (int i = 0; i < binary.size(); ++i) binary[i] = char(i * 37 + 11);
  struct Case {
    const char* what;
    QByteArray bytes;
    int events;
    QString firstName;
  };
  const Case cases[] = {
      {"count no number", QByteArray(two).replace("\r\n2\r\n", "\r\nx\r\n"), 0, {}},
      {"count 999", QByteArray(two).replace("\r\n2\r\n", "\r\n999\r\n"), 200, QStringLiteral("Alpha")},
      {"count 201", many, 200, QStringLiteral("Alpha")},
      {"count negative", QByteArray(two).replace("\r\n2\r\n", "\r\n-3\r\n"), 0, {}},
      {"truncated", two.left(two.size() - 30), 2, QStringLiteral("Alpha")},
      {"more than its count", two + "Gamma\r\n", 2, QStringLiteral("Alpha")},
      {"300-character line", QByteArray(two).replace("Alpha", QByteArray(300, 'L')), 2, QString(255, u'L')},
      {"garbage", QByteArray("\xff\xfe garbage\n\n\n\x01\x02"), 0, {}},
      {"binary", binary, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(path_, c.bytes);
    QString message;
    ASSERT_EQ(store_.ReadEvents(&message), TEventStore::ReadResult::Read);
    EXPECT_EQ(store_.EventCount(), c.events);
    if (c.events > 0) {
      EXPECT_EQ(store_.Events()[0].Name, c.firstName);
    }
    EXPECT_FALSE(store_.ReadWhole());
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(store_.WriteEventsToDisk(&message));
    EXPECT_TRUE(message.contains(QStringLiteral("not written over"))) << message.toStdString();
    EXPECT_EQ(ReadFile(path_), c.bytes);
  }
}

// Files that are sound though not as the writer makes them are read whole.
TEST_F(EventStoreTest, SoundVariantsReadWhole) {
  const TEventRec a = Event(QStringLiteral("Alpha"), "1", "7", "0");
  struct Case {
    const char* what;
    QByteArray bytes;
    int events;
  };
  const Case cases[] = {
      {"count 0", "7.00\r\n0\r\n\r\n", 0},
      {"LF-only line ends", SchemeBytes("7.00", {a}).replace("\r\n", "\n"), 1},
      {"no empty line at the end", SchemeBytes("7.00", {a}).chopped(2), 1},
      {"blank count, text after it, line 3 and separators with text",
       SchemeBytes("7.00", {a}).replace("\r\n1\r\n\r\n", "\r\n  1 events\r\nnote\r\n").replace("2002\r\n\r\n",
                                                                                                 "2002\r\nsep\r\n"),
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(path_, c.bytes);
    QString message;
    ASSERT_EQ(store_.ReadEvents(&message), TEventStore::ReadResult::Read);
    EXPECT_TRUE(store_.ReadWhole()) << message.toStdString();
    ASSERT_EQ(store_.EventCount(), c.events);
    if (c.events) {
      EXPECT_EQ(store_.Events()[0], a);
    }
  }
}

// A write that fails (here: the scheme is a link out of the program folder) says so and leaves
// the old file; a missing file reads nothing and keeps the events in memory.
TEST_F(EventStoreTest, FailedWriteKeepsTheOldFileAndMissingFileIsReported) {
  const QString outside = QDir(ProgramFolder()).absoluteFilePath("../outside-scheme.txt");
  const QByteArray old = SchemeBytes("7.00", {Event(QStringLiteral("Alpha"), "1", "7", "0")});
  WriteFile(outside, old);
  ASSERT_TRUE(QFile::link(outside, path_));
  ASSERT_EQ(store_.ReadEvents(), TEventStore::ReadResult::Read);
  ASSERT_TRUE(store_.ReadWhole());
  store_.Events().push_back(Event(QStringLiteral("Beta"), "2", "7", "0"));
  QString message;
  EXPECT_FALSE(store_.WriteEventsToDisk(&message));
  EXPECT_TRUE(message.contains(QStringLiteral("could not be saved"))) << message.toStdString();
  EXPECT_EQ(ReadFile(outside), old);
  QFile::remove(outside);

  store_.EventFileName = InProgramFolder("Data/Scheme602.TXT");
  EXPECT_EQ(store_.ReadEvents(), TEventStore::ReadResult::Missing);
  EXPECT_EQ(store_.EventCount(), 2);
}

// Every shown date reads the scheme again, and an unchanged file gives what was parsed before:
// still the file's events, never what memory made of them, and a change on disk is seen even
// when it keeps the size and the time of modification.
TEST_F(EventStoreTest, ReadingAgainGivesTheFileAsItIsNow) {
  const QByteArray alpha = SchemeBytes("7.00", {Event(QStringLiteral("Alpha"), "1", "7", "0")});
  const QByteArray gamma = SchemeBytes("7.00", {Event(QStringLiteral("Gamma"), "1", "7", "0")});
  ASSERT_EQ(alpha.size(), gamma.size());
  WriteFile(path_, alpha);
  QThread::msleep(1100);  // a file changed within the last second is always read
  ASSERT_EQ(store_.ReadEvents(), TEventStore::ReadResult::Read);
  store_.Events()[0].Name = QStringLiteral("Edited");
  store_.Events().push_back(Event(QStringLiteral("Beta"), "2", "7", "0"));
  ASSERT_EQ(store_.ReadEvents(), TEventStore::ReadResult::Read);
  ASSERT_EQ(store_.EventCount(), 1);
  EXPECT_EQ(store_.Events()[0].Name, QStringLiteral("Alpha"));

  const QDateTime modified = QFileInfo(path_).lastModified();
  {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(gamma), gamma.size());
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  }
  ASSERT_EQ(store_.ReadEvents(), TEventStore::ReadResult::Read);
  ASSERT_EQ(store_.EventCount(), 1);
  EXPECT_EQ(store_.Events()[0].Name, QStringLiteral("Gamma"));
}

TEST(EventNames, SortAndDuplicatesGoByTheExactStoredName) {
  std::vector<TEventRec> events(6);
  const QString names[] = {QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("Beta"),
                           QStringLiteral("Bet"), QStringLiteral("\u00c9clair"), QStringLiteral("beta")};
  for (size_t i = 0; i < events.size(); ++i) {
    events[i].Name = names[i];
    events[i].Day = QString::number(i);
  }
  events[1].ShownName = QStringLiteral("Zulu (built)");
  SortEventsByName(events);
  QStringList sorted;
  for (const TEventRec& e : events) sorted << e.Name + u'/' + e.Day;
  // Capitals first, a prefix before the longer name, Windows-1252 letters after ASCII, equal
  // names in their old order.
  EXPECT_EQ(sorted, QStringList({"Alpha/1", "Bet/3", "Beta/2", "beta/0", "beta/5", QStringLiteral("\u00c9clair/4")}));
  EXPECT_TRUE(IsDuplicateEventName(events, QStringLiteral("Alpha")));
  EXPECT_FALSE(IsDuplicateEventName(events, QStringLiteral("ALPHA")));
  EXPECT_FALSE(IsDuplicateEventName(events, QStringLiteral("Alpha "), 0));
  EXPECT_FALSE(IsDuplicateEventName(events, QStringLiteral("Alpha"), 0));
  EXPECT_FALSE(IsDuplicateEventName(events, QStringLiteral("Zulu (built)")));
}

}  // namespace
