#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/LogFile.h"
#include "core/PlainText.h"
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
  // Neither written so: the first of them in the order of their names.
  EXPECT_EQ(ResolvePath(ProgramFolder() + "A/file.TXT"), ProgramFolder() + "a/FILE.TXT");
}

class TextFileTest : public ProgramFolderTest {};

TEST_F(TextFileTest, ReadsEveryLineEndAndWritesCrLf) {
  const QString path = InProgramFolder("t.txt");
  WriteFile(path, QByteArray("one\r\ntwo\nthree\rfour\r\n\r\nsix\xe9"));
  QStringList lines;
  ASSERT_TRUE(ReadTextLines(path, lines, core::kNoReadLimit));
  EXPECT_EQ(lines, (QStringList{"one", "two", "three", "four", "", QStringLiteral("six\u00e9")}));

  ASSERT_TRUE(WriteTextLines(path, {"a", "", QStringLiteral("\u20ac")}));
  EXPECT_EQ(ReadFile(path), QByteArray("a\r\n\r\n\x80\r\n"));
  // A file ending in its line end adds no empty line.
  ASSERT_TRUE(ReadTextLines(path, lines, core::kNoReadLimit));
  EXPECT_EQ(lines.size(), 3);
}

TEST_F(TextFileTest, MissingFileReadsAsNothingAndTheReaderGivesEmptyTextsPastTheEnd) {
  QStringList lines{"stale"};
  EXPECT_FALSE(ReadTextLines(InProgramFolder("none.txt"), lines, core::kNoReadLimit));
  EXPECT_TRUE(lines.isEmpty());

  TextLineReader reader(QStringList{"first", QString(300, u'x')});
  EXPECT_EQ(reader.ReadLine(), "first");
  EXPECT_EQ(reader.ReadLine(kTextSlotCapacity).size(), 255);
  EXPECT_TRUE(reader.Eof());
  EXPECT_EQ(reader.ReadLine(), QString());
  EXPECT_EQ(CutToSlot(QString(256, u'a')).size(), 255);
  EXPECT_EQ(CutToSlot("abc", 2), "ab");
}

// Each reader names the largest file of its kind: a larger file is refused before a byte is
// read, and anything that is no file (a pipe no one writes to, a device without end, a folder)
// is refused at once instead of being waited for or read without end.
TEST_F(TextFileTest, ReadersRefuseWhatIsTooLargeOrNoFileWithoutWaiting) {
  struct Case {
    const char* name;
    ReadFault fault;
  };
  const QString big = InProgramFolder("big.txt");
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(100) << 20));  // sparse
  }
  ASSERT_EQ(::mkfifo(QFile::encodeName(InProgramFolder("pipe.txt")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), InProgramFolder("zero.txt")));
  ASSERT_TRUE(QDir().mkpath(InProgramFolder("folder.txt")));
  WriteFile(InProgramFolder("small.txt"), "one\r\ntwo\r\n");
  const Case cases[] = {{"big.txt", ReadFault::TooLarge},   {"pipe.txt", ReadFault::NotRegular},
                        {"zero.txt", ReadFault::NotRegular}, {"folder.txt", ReadFault::NotRegular},
                        {"none.txt", ReadFault::Missing},    {"small.txt", ReadFault::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList lines;
    ReadFault fault = ReadFault::Unreadable;
    EXPECT_EQ(ReadTextLines(InProgramFolder(c.name), lines, qint64(4) << 20, &fault), c.fault == ReadFault::None);
    EXPECT_EQ(fault, c.fault);
    EXPECT_EQ(lines.size(), c.fault == ReadFault::None ? 2 : 0);
    TextLineReader reader;
    EXPECT_EQ(reader.Open(InProgramFolder(c.name), qint64(4) << 20), c.fault == ReadFault::None);
  }
  // The limit is the reader's: at it a file reads, a byte more does not.
  QByteArray data;
  EXPECT_EQ(ReadFileBytes(InProgramFolder("small.txt"), data, 10), ReadFault::None);
  EXPECT_EQ(ReadFileBytes(InProgramFolder("small.txt"), data, 9), ReadFault::TooLarge);
  EXPECT_TRUE(data.isEmpty());
  EXPECT_EQ(UnreadableFileMessage(big, ReadFault::TooLarge, qint64(4) << 20),
            QStringLiteral("Orlenda cannot read %1: it is larger than 4 MB, more than such a file holds.\r\r"
                           "The file is kept as it is, and Orlenda will not write over it.")
                .arg(big));
  EXPECT_EQ(QFileInfo(big).size(), qint64(100) << 20);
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

TEST_F(TextFileTest, AppendLogLineCreatesAppendsAndSaysWhenItCannot) {
  const QString log = InProgramFolder("DIAGNOSTICS/LXERRLOG.TXT");
  // The folder is missing: nothing is written, and the answer says so.
  EXPECT_FALSE(AppendLogLine(log, "first"));
  EXPECT_FALSE(QFile::exists(log));

  QDir().mkpath(InProgramFolder("DIAGNOSTICS"));
  EXPECT_TRUE(AppendLogLine(InProgramFolder("diagnostics\\lxerrlog.txt"), "first"));
  EXPECT_TRUE(AppendLogLine(log, "second\r\nthird"));
  EXPECT_EQ(ReadFile(InProgramFolder("DIAGNOSTICS/lxerrlog.txt")), QByteArray("first\r\nsecond\xB6third\r\n"));
}

TEST(PlainText, ControlCharactersNeverReachALabelOrALine) {
  struct Case {
    QString text, shown, oneLine, name;
  } const cases[] = {
      {"plain", "plain", "plain", "plain"},
      {"two\r\nlines\nthree\rfour", "two  lines three four", QStringLiteral("two\u00B6lines\u00B6three\u00B6four"),
       "two lines three four"},
      {QStringLiteral("bell\a tab\tnul") + QChar(0) + QStringLiteral(" del\x7f c1\u0080 end"), "bell tab nul del c1 end",
       "bell tab nul del c1 end", "bell tab nul del c1 end"},
      // Found by fuzzing the diary: a tab in a day's text was dropped when the diary was
      // saved, so the words on either side ran together.
      {"Dentist\t10:00", "Dentist 10:00", "Dentist 10:00", "Dentist 10:00"},
      {"\r\n\r\n", "    ", QStringLiteral("\u00B6\u00B6"), "  "},
      {"<b>markup</b> stays text", "<b>markup</b> stays text", "<b>markup</b> stays text", "<b>markup</b> stays text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(WithoutControlCharacters(c.text), c.shown);
    EXPECT_EQ(OneLineText(c.text), c.oneLine);
    EXPECT_EQ(OneLineName(c.text), c.name);
  }
  EXPECT_EQ(TextFromOneLine(OneLineText(u"a\r\nb\nc")), "a\nb\nc");
}

TEST_F(TextFileTest, EachLineStaysOneLineInItsFile) {
  const QString path = InProgramFolder("t.txt");
  ASSERT_TRUE(WriteTextLines(path, {"first\r\nsecond", "a\x01" "b", "last"}));
  EXPECT_EQ(ReadFile(path), QByteArray("first\xB6second\r\nab\r\nlast\r\n"));
  QStringList lines;
  ASSERT_TRUE(ReadTextLines(path, lines, core::kNoReadLimit));
  EXPECT_EQ(lines.size(), 3);
}

// A disk that fills up during a write stops it part of the way without an error of its own:
// the message must still give the system's reason. A file-size limit stops writes the same
// way (with "File too large" for "No space left on device").
TEST_F(TextFileTest, AWriteCutShortGivesTheSystemsReasonAndKeepsTheOldFile) {
  const QString path = InProgramFolder("big.txt");
  const QString log = InProgramFolder("log.txt");
  WriteFile(path, "old\r\n");
  WriteFile(log, "");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  QString error;
  const bool written = WriteFileAtomically(path, QByteArray(64 * 1024, 'x'), &error);
  const bool logged = AppendLogLine(log, QString(8000, u'y'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedSignal);

  EXPECT_FALSE(written);
  EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << error.toStdString();
  EXPECT_FALSE(error.contains("Unknown error")) << error.toStdString();
  EXPECT_EQ(ReadFile(path), QByteArray("old\r\n"));
  EXPECT_FALSE(logged);
}

// Files of the program folder are written only inside it, whatever links it holds; other
// files follow their links. Either way a link stays a link.
class LinkTest : public ProgramFolderTest {
 protected:
  QString Outside(const QString& name) const { return QDir::cleanPath(ProgramFolder() + "../" + name); }
  static void Link(const QString& target, const QString& link) {
    QDir().mkpath(QFileInfo(link).path());
    ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
  }
};

TEST_F(LinkTest, AProgramFolderFileNeverWritesThroughALinkThatLeadsOutside) {
  const QString outside = Outside("notes.txt");
  WriteFile(outside, "the user's own file");
  WriteFile(Outside("data/old.txt"), "");
  Link(outside, InProgramFolder("LX600.INI"));
  Link(Outside("nowhere.txt"), InProgramFolder("Dangling.INI"));
  Link(Outside("data"), InProgramFolder("Data"));
  for (const char* name : {"LX600.INI", "Dangling.INI", "Data/Diary.txt"}) {
    SCOPED_TRACE(name);
    const QString path = InProgramFolder(QString::fromLatin1(name));
    QString error;
    EXPECT_FALSE(WriteFileAtomically(path, "new", &error, ProgramFolder()));
    EXPECT_TRUE(error.contains("outside the program folder")) << error.toStdString();
    EXPECT_FALSE(CopyFileAtomically(outside, path, &error, ProgramFolder()));
    EXPECT_FALSE(AppendLogLine(path, "line", ProgramFolder()));
    EXPECT_FALSE(WriteTextLines(path, {"line"}, nullptr, ProgramFolder()));
  }
  EXPECT_EQ(ReadFile(outside), "the user's own file");
  EXPECT_FALSE(QFile::exists(Outside("nowhere.txt")));
  EXPECT_FALSE(QFile::exists(Outside("data/Diary.txt")));
}

TEST_F(LinkTest, LinksInsideTheProgramFolderAndOutsideFilesAreWrittenThrough) {
  WriteFile(InProgramFolder("Shared/LX600.INI"), "old");
  Link(InProgramFolder("Shared/LX600.INI"), InProgramFolder("LX600.INI"));
  Link(InProgramFolder("Shared/NEW.INI"), InProgramFolder("NEW.INI"));
  ASSERT_TRUE(WriteFileAtomically(InProgramFolder("lx600.ini"), "new", nullptr, ProgramFolder()));
  ASSERT_TRUE(WriteFileAtomically(InProgramFolder("NEW.INI"), "made", nullptr, ProgramFolder()));
  EXPECT_EQ(ReadFile(InProgramFolder("Shared/LX600.INI")), "new");
  EXPECT_EQ(ReadFile(InProgramFolder("Shared/NEW.INI")), "made");
  ASSERT_TRUE(CopyFileAtomically(InProgramFolder("Shared/NEW.INI"), InProgramFolder("LX600.INI"), nullptr,
                                 ProgramFolder()));
  EXPECT_EQ(ReadFile(InProgramFolder("Shared/LX600.INI")), "made");
  for (const char* link : {"LX600.INI", "NEW.INI"}) EXPECT_TRUE(QFileInfo(InProgramFolder(link)).isSymLink()) << link;

  // A configuration file of the user's, outside the program folder, follows its link.
  const QString config = Outside("config/registry.ini");
  WriteFile(Outside("dotfiles/registry.ini"), "old");
  Link(Outside("dotfiles/registry.ini"), config);
  ASSERT_TRUE(WriteFileAtomically(config, "new"));
  EXPECT_EQ(ReadFile(Outside("dotfiles/registry.ini")), "new");
  EXPECT_TRUE(QFileInfo(config).isSymLink());
}

// The old text of a file about to be rewritten is kept under a second name: the rewrite then
// leaves that name the old text, and an older copy is replaced.
TEST_F(LinkTest, KeepAsideKeepsTheOldTextThroughARewrite) {
  const QString path = InProgramFolder("LX600.INI");
  const QString copy = InProgramFolder("LX600.INI.damaged");
  WriteFile(path, "old");
  WriteFile(copy, "older");
  ASSERT_TRUE(KeepAside(path, copy, nullptr, ProgramFolder()));
  ASSERT_TRUE(WriteFileAtomically(path, "new", nullptr, ProgramFolder()));
  EXPECT_EQ(ReadFile(copy), "old");
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(QDir(ProgramFolder()).entryList(QDir::Files).size(), 2);

  // A name that leads out of the program folder is neither kept nor replaced.
  Link("/dev/zero", InProgramFolder("ENDLESS.INI"));
  QString error;
  EXPECT_FALSE(KeepAside(InProgramFolder("ENDLESS.INI"), InProgramFolder("ENDLESS.INI.damaged"), &error, ProgramFolder()));
  EXPECT_TRUE(error.contains("outside the program folder")) << error.toStdString();
  EXPECT_FALSE(QFile::exists(InProgramFolder("ENDLESS.INI.damaged")));
}
