// The quotation file: its records and how many it holds.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <limits>

#include "organiser/QuoteFile.h"
#include "support/ProgramFolderFixture.h"

using namespace organiser;

namespace {

class QuoteFileTest : public testsupport::ProgramFolderTest {};

TEST_F(QuoteFileTest, RecordsReadBackAndAShortTailIsNoRecord) {
  const TQuoteRecord first{"Know thyself.", "Inscription", "Wisdom"};
  const TQuoteRecord second{QString(300, u'q'), QString(), QStringLiteral("Caf\u00e9")};
  const QString path = InProgramFolder("Data/QUOTES.DAT");
  WriteFile(path, EncodeQuoteRecord(first) + EncodeQuoteRecord(second) + QByteArray(700, 'x'));
  TQuoteFile file;
  file.Bind(path);
  bool created = true;
  ASSERT_TRUE(file.OpenOrCreate(created, ProgramFolder()));
  EXPECT_FALSE(created);
  EXPECT_EQ(file.Count(), 2);
  TQuoteRecord record;
  ASSERT_TRUE(file.Read(1, record));
  EXPECT_EQ(record, (TQuoteRecord{QString(255, u'q'), QString(), QStringLiteral("Caf\u00e9")}));
  ASSERT_TRUE(file.Read(0, record));
  EXPECT_EQ(record, first);
  EXPECT_FALSE(file.Read(2, record));
  EXPECT_FALSE(file.Read(-1, record));
}

// A file (sparse, so it takes no room) of more records than an int counts: the count stops
// at the largest int instead of turning negative, and the last counted record reads.
TEST_F(QuoteFileTest, AHugeFileCountsAsManyRecordsAsCanBeNumbered) {
  const QString path = InProgramFolder("Data/QUOTES.DAT");
  WriteFile(path, QByteArray());
  ASSERT_TRUE(QFile::resize(path, qint64(kQuoteRecordBytes) * (qint64(std::numeric_limits<int>::max()) + 5)));
  TQuoteFile file;
  file.Bind(path);
  bool created = true;
  ASSERT_TRUE(file.OpenOrCreate(created, ProgramFolder()));
  EXPECT_EQ(file.Count(), std::numeric_limits<int>::max());
  TQuoteRecord record{"stale", "stale", "stale"};
  ASSERT_TRUE(file.Read(std::numeric_limits<int>::max() - 1, record));
  EXPECT_EQ(record, TQuoteRecord());
}

// The quotation file lies in the program folder: a link there that leads outside it is read
// but never written through, and a dangling one never creates its target.
TEST_F(QuoteFileTest, ALinkLeadingOutsideTheProgramFolderIsOnlyRead) {
  const QString outside = ProgramFolder() + "../quotes.dat";
  WriteFile(outside, EncodeQuoteRecord({"Outside", "", ""}));
  QDir().mkpath(InProgramFolder("Data"));
  ASSERT_TRUE(QFile::link(outside, InProgramFolder("Data/QUOTES.DAT")));
  ASSERT_TRUE(QFile::link(ProgramFolder() + "../none.dat", InProgramFolder("Data/NONE.DAT")));
  TQuoteFile file;
  file.Bind(InProgramFolder("Data/QUOTES.DAT"));
  bool created = true;
  ASSERT_TRUE(file.OpenOrCreate(created, ProgramFolder()));
  EXPECT_FALSE(created);
  EXPECT_EQ(file.Count(), 1);
  EXPECT_FALSE(file.IsWritable());
  TQuoteFile dangling;
  dangling.Bind(InProgramFolder("Data/NONE.DAT"));
  EXPECT_FALSE(dangling.OpenOrCreate(created, ProgramFolder()));
  EXPECT_FALSE(QFile::exists(ProgramFolder() + "../none.dat"));
}

}  // namespace
