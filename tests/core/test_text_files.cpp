#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/LogFile.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"

using namespace core;
using testsupport::ProgramFolderTest;

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = DecodeCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(EncodeCp1252(text), all);
}

TEST(Cp1252, MapsTheHighControlsAsWindowsDoes) {
  struct Case { unsigned char byte; char16_t unicode; };
  const Case cases[] = {{0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
                        {0x9D, 0x009D}, {0x92, 0x2019}, {0x9F, 0x0178}, {0xB0, 0x00B0}, {0xE9, 0x00E9}};
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252ToUnicode(c.byte).unicode(), c.unicode) << int(c.byte);
    EXPECT_EQ(static_cast<unsigned char>(UnicodeToCp1252(QChar(c.unicode))), c.byte) << int(c.byte);
  }
  EXPECT_EQ(EncodeCp1252(QStringLiteral("\u4e2d\u20ac")), QByteArray("?\x80"));
}

TEST(Paths, NormalisesSeparators) {
  EXPECT_EQ(NormaliseSeparators(u"C:\\Calendar\\\\Data\\x.txt"), QStringLiteral("C:/Calendar/Data/x.txt"));
  EXPECT_EQ(NormaliseSeparators(u"/tmp//a\\/b"), QStringLiteral("/tmp/a/b"));
}

class PathsTest : public ProgramFolderTest {};

TEST_F(PathsTest, ResolvesEveryComponentWithoutRegardToCase) {
  WriteFile(InProgramFolder("Data/Diary.txt"), "x");
  WriteFile(InProgramFolder("DIAGNOSTICS/LXERRLOG.TXT"), "y");
  const QString pf = ProgramFolder();
  EXPECT_EQ(ResolvePath(pf + "DATA\\DIARY.TXT"), pf + "Data/Diary.txt");
  EXPECT_EQ(ResolvePath(pf + "\\Diagnostics\\\\lxerrlog.txt"), pf + "DIAGNOSTICS/LXERRLOG.TXT");
  EXPECT_TRUE(FileExists(pf + "data\\diary.TXT"));
  EXPECT_TRUE(DirectoryExists(pf + "data"));
  EXPECT_FALSE(FileExists(pf + "data"));
  EXPECT_FALSE(FileExists(QString()));
  // A missing file keeps the writer's spelling below the existing folders.
  EXPECT_EQ(ResolvePath(pf + "DATA\\New File.TXT"), pf + "Data/New File.TXT");
  EXPECT_EQ(ResolvePath(pf + "Missing\\Sub\\a.txt"), pf + "Missing/Sub/a.txt");
}

TEST_F(PathsTest, AnExactMatchWinsOverACaseBlindOne) {
  WriteFile(InProgramFolder("a/File.txt"), "1");
  WriteFile(InProgramFolder("a/FILE.TXT"), "2");
  EXPECT_EQ(ResolvePath(ProgramFolder() + "a/FILE.TXT"), ProgramFolder() + "a/FILE.TXT");
  EXPECT_EQ(ResolvePath(ProgramFolder() + "a/File.txt"), ProgramFolder() + "a/File.txt");
}

class TextFileTest : public ProgramFolderTest {};

TEST_F(TextFileTest, ReadsEveryLineEndAndWritesCrLf) {
  const QString path = InProgramFolder("t.txt");
  WriteFile(path, QByteArray("one\r\ntwo\nthree\rfour\r\n\r\nsix\xe9"));
  QStringList lines;
  ASSERT_TRUE(ReadTextLines(path, lines));
  EXPECT_EQ(lines, (QStringList{"one", "two", "three", "four", "", QStringLiteral("six\u00e9")}));

  ASSERT_TRUE(WriteTextLines(path, {"a", "", QStringLiteral("\u20ac")}));
  EXPECT_EQ(ReadFile(path), QByteArray("a\r\n\r\n\x80\r\n"));
  // A file ending in its line end adds no empty line.
  ASSERT_TRUE(ReadTextLines(path, lines));
  EXPECT_EQ(lines.size(), 3);
}

TEST_F(TextFileTest, MissingFileReadsAsNothingAndTheReaderGivesEmptyTextsPastTheEnd) {
  QStringList lines{"stale"};
  EXPECT_FALSE(ReadTextLines(InProgramFolder("none.txt"), lines));
  EXPECT_TRUE(lines.isEmpty());

  TextLineReader reader(QStringList{"first", QString(300, u'x')});
  EXPECT_EQ(reader.ReadLine(), "first");
  EXPECT_EQ(reader.ReadLine(kTextSlotCapacity).size(), 255);
  EXPECT_TRUE(reader.Eof());
  EXPECT_EQ(reader.ReadLine(), QString());
  EXPECT_EQ(CutToSlot(QString(256, u'a')).size(), 255);
  EXPECT_EQ(CutToSlot("abc", 2), "ab");
}

TEST_F(TextFileTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  const QString folder = InProgramFolder("locked");
  const QString path = folder + "/data.txt";
  WriteFile(path, "old\r\n");
  QString error;
  {
    testsupport::ScopedReadOnlyFolder readOnly(folder);
    EXPECT_FALSE(WriteTextLines(path, {"new"}, &error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadFile(path), QByteArray("old\r\n"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"data.txt"});  // no temporary left behind
}

TEST_F(TextFileTest, AtomicWriteReplacesTheFileUnderItsExistingSpelling) {
  WriteFile(InProgramFolder("Data/SCHEME601.TXT"), "old");
  ASSERT_TRUE(WriteFileAtomically(InProgramFolder("DATA/Scheme601.txt"), "new"));
  EXPECT_EQ(ReadFile(InProgramFolder("Data/SCHEME601.TXT")), QByteArray("new"));
  EXPECT_EQ(QDir(InProgramFolder("Data")).entryList(QDir::Files).size(), 1);
}

TEST_F(TextFileTest, AppendLogLineCreatesAppendsAndNeverFails) {
  const QString log = InProgramFolder("DIAGNOSTICS/LXERRLOG.TXT");
  // The folder is missing: nothing is written and the answer is still true.
  EXPECT_TRUE(AppendLogLine(log, "first"));
  EXPECT_FALSE(QFile::exists(log));

  QDir().mkpath(InProgramFolder("DIAGNOSTICS"));
  EXPECT_TRUE(AppendLogLine(InProgramFolder("diagnostics\\lxerrlog.txt"), "first"));
  EXPECT_TRUE(AppendLogLine(log, "second"));
  EXPECT_EQ(ReadFile(InProgramFolder("DIAGNOSTICS/lxerrlog.txt")), QByteArray("first\r\nsecond\r\n"));
}
