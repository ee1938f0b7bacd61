// The texts of the synchronisation log and labels, and the window's files: the rates of
// TIMEMEMO.INI (damaged ones read as far as they are sound), the server list, the record of
// the last setting, the log's rotation and the command-line switches.
#include <gtest/gtest.h>

#include <QFile>

#include "TextPrint.h"
#include "core/DateTimeBase.h"
#include "support/ProgramFolderFixture.h"
#include "timesync/TimeLogLines.h"
#include "timesync/TimeSyncFiles.h"

namespace {

using namespace timesync;

// Whole days come from the date and the fraction of a day from the time, so their sum is one
// date-time value.
core::TDateTime At(int y, int mo, int d, int h, int mi, int s, int ms) {
  return core::EncodeDate(y, mo, d) + core::EncodeTime(h, mi, s, ms);
}

TEST(TimeLogLines, HaveTheLogsExactForms) {
  const core::TDateTime now = At(2026, 12, 13, 8, 15, 42, 123);
  const core::TDateTime server = At(2026, 12, 13, 8, 15, 52, 223);
  EXPECT_EQ(TimeLogStamp(now), QStringLiteral("13-12-2026 08:15:42.123"));
  // Differences are right-aligned to eight characters and delays to five, both with two decimals,
  // so 10.0049 becomes "   10.00". A check sets nothing, so its last column stays empty after the
  // separator.
  EXPECT_EQ(CheckLine(now, server, 10.0049, 0.0612),
            QStringLiteral("13-12-2026 08:15:42.123 | 13-12-2026 08:15:52.223 |    10.00 |  0.06 | "));
  // -1234.57 fills the eight characters exactly, sign included, so the separators still line up
  // with those of shorter values.
  EXPECT_EQ(ClockSetLine(now, server, -1234.5678, 12.345, true),
            QStringLiteral("13-12-2026 08:15:42.123 | 13-12-2026 08:15:52.223 | -1234.57 | 12.35 | OK!"));
  EXPECT_EQ(ClockSetLine(now, server, 10800.1, 0.06, false),
            QStringLiteral("13-12-2026 08:15:42.123 | 13-12-2026 08:15:52.223 | 10800.10 |  0.06 | Failed!"));
  EXPECT_EQ(ConnectionErrorLine(now), QStringLiteral("13-12-2026 08:15:42.123 Server or connection error!"));
  EXPECT_EQ(StopLine(now), QStringLiteral("13-12-2026 08:15:42.123 Stop"));
  EXPECT_EQ(TimedModeStartLines(QStringLiteral("pool.ntp.org"), QStringLiteral("Captions")),
            QStringList({" ", "NTP Server : pool.ntp.org", " ", "Captions",
                         "----------------------- | ----------------------- | -------- | ----- | -----"}));
  // The captions stand over the columns of the dashes.
  const QString dashes = TimedModeStartLines({}, {}).last();
  const QString captions = LogColumnCaptions();
  for (qsizetype i = 0; i < dashes.size(); ++i) {
    if (dashes[i] == u'|') {
      // The length is tested first, so captions that are too short give a failure at that column
      // instead of a read past their end.
      EXPECT_TRUE(i < captions.size() && captions[i] == u'|') << i;
    }
  }
}

TEST(TimeLogLines, LabelsAndTheLastSettingRecord) {
  const core::TDateTime local = At(2026, 12, 13, 9, 5, 7, 0);
  // The hour has no leading zero here, unlike the "09" of the PC and server labels below.
  EXPECT_EQ(LastSyncStamp(local), QStringLiteral("Sunday, 13 December 2026 at 9:05:07"));
  EXPECT_EQ(PcTimeText(local), QStringLiteral("PC Time: 13-12-2026 09:05:07.000"));
  // The difference is in seconds and is added to the PC time: 9:05:07 plus 1.5 s reads
  // 09:05:08.500.
  EXPECT_EQ(ServerTimeText(local, 1.5), QStringLiteral("NT Time: 13-12-2026 09:05:08.500"));
  EXPECT_EQ(ServerTimeWithDifferenceText(local, -0.25, QStringLiteral("s")),
            QStringLiteral("NT Time: 13-12-2026 09:05:06.750, Difference: -0.250s"));
  // 10800.1 s is three hours and a tenth of a second, so the hour moves from 9 to 12. With an
  // empty unit the text ends at the number.
  EXPECT_EQ(ServerTimeWithDifferenceText(local, 10800.1, QString()),
            QStringLiteral("NT Time: 13-12-2026 12:05:07.100, Difference: 10800.100"));
}

TEST(SyncSwitches, OnlyTheExactSwitchesCount) {
  // A switch must match a whole argument, case included, but may stand anywhere among the others.
  // "-d" also turns on the synchronisation at start, so hidden never occurs here without sync.
  struct Case {
    QStringList arguments;
    bool sync, hidden;
  } cases[] = {{{}, false, false},           {{"-s"}, true, false},      {{"-d"}, true, true},
               {{"-S"}, false, false},       {{"/s"}, false, false},     {{"-sd"}, false, false},
               {{"x", "-s", "-d"}, true, true}, {{" -s"}, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u',').toStdString());
    const TSyncSwitches s = SyncSwitchesOf(c.arguments);
    EXPECT_EQ(s.SyncAtStart, c.sync);
    EXPECT_EQ(s.StartHidden, c.hidden);
  }
}

TEST(TimeServers, OneHostPerLineWithoutBlanksOrControlCharacters) {
  // Blanks around a name are trimmed, empty lines are skipped, and a control character is removed
  // from within a name without splitting it. The last line counts even without a line end.
  EXPECT_EQ(TimeServersFromBytes("pool.ntp.org\r\n  time.example.net \r\n\r\n\tntp\x01.example\nlast"),
            QStringList({"pool.ntp.org", "time.example.net", "ntp.example", "last"}));
  // At one byte over 64 KiB the whole content is refused, rather than cut to a shortened name.
  EXPECT_TRUE(TimeServersFromBytes(QByteArray(64 * 1024 + 1, 'a')).isEmpty());
  QByteArray many;
  // 150 short lines stay far below the size limit, so it is the limit on the number of servers
  // that cuts this list.
  for (int i = 0; i < 150; ++i) many += "host" + QByteArray::number(i) + "\n";
  EXPECT_EQ(TimeServersFromBytes(many).size(), kMaxTimeServers);
}

// Files are written to and read from the fixture's program folder, and Path turns the UTF-16 file
// name constants into full paths there.
class TimeSyncFiles : public testsupport::ProgramFolderTest {
 protected:
  QString Path(const char16_t* name) const { return InProgramFolder(QString::fromUtf16(name)); }
};

TEST_F(TimeSyncFiles, MissingFilesGiveTheDefaults) {
  // The second argument is the host to fall back on when the file names none, as the check of
  // NTPhost shows.
  const TTimeMemoSettings s = ReadTimeMemoSettings(ProgramFolder(), QStringLiteral("shown.example"));
  EXPECT_EQ(s.RefRate, 15);
  EXPECT_EQ(s.SyncEvery, 60);
  EXPECT_DOUBLE_EQ(s.MinSync, 0.1);
  EXPECT_DOUBLE_EQ(s.MaxSync, 3600);
  EXPECT_EQ(s.NTPhost, QStringLiteral("shown.example"));
  EXPECT_EQ(ReadLastSyncText(ProgramFolder()), QStringLiteral("Not known!"));
  // A failed read must leave the caller's list as it was, so that a list already in use is not
  // emptied by a missing file.
  QStringList servers{"kept"};
  EXPECT_FALSE(ReadTimeServers(ProgramFolder(), servers));
  EXPECT_EQ(servers, QStringList{"kept"});
}

TEST_F(TimeSyncFiles, ADamagedSettingsFileReadsWhatIsValid) {
  static const char kDamaged[] =
      "\x00\xff garbage\r\n[Default]\r\nRefRate=abc\r\nSyncEvery=-5\r\nMinSync=0.5\r\nMaxSync=nan\r\n"
      "NTPhost=time.example.org\r\n[Other";
  // The length is passed explicitly because the text begins with a zero byte, at which a plain C
  // string would end. The 1 taken off is the literal's own terminator.
  WriteFile(Path(kTimeMemoFile), QByteArray(kDamaged, sizeof kDamaged - 1));
  const TTimeMemoSettings s = ReadTimeMemoSettings(ProgramFolder(), QStringLiteral("shown.example"));
  // Each key falls back by itself: "abc", "-5" and "nan" give the defaults 15, 60 and 3600, while
  // the sound MinSync and NTPhost beside them are kept. Neither the garbage before the section nor
  // the unclosed one after it spoils the reading.
  EXPECT_EQ(s.RefRate, 15);
  EXPECT_EQ(s.SyncEvery, 60);
  EXPECT_DOUBLE_EQ(s.MinSync, 0.5);
  EXPECT_DOUBLE_EQ(s.MaxSync, 3600);
  EXPECT_EQ(s.NTPhost, QStringLiteral("time.example.org"));

  // A rate of 0 would check without pause.
  WriteFile(Path(kTimeMemoFile), "[Default]\r\nRefRate=0\r\nMaxSync=10800\r\n");
  EXPECT_EQ(ReadTimeMemoSettings(ProgramFolder(), {}).RefRate, 15);
  EXPECT_DOUBLE_EQ(ReadTimeMemoSettings(ProgramFolder(), {}).MaxSync, 10800);
}

TEST_F(TimeSyncFiles, SettingsAreWrittenWithTheFixedKeysAndReadBack) {
  // The comment and the foreign section are there to show that writing edits the file and does not
  // replace it.
  WriteFile(Path(kTimeMemoFile), "; mine\r\n[Default]\r\nRefRate=30\r\n[Other]\r\nKey=1\r\n");
  // SyncEvery is not assigned below, so the 60 written to the file is the structure's own default.
  TTimeMemoSettings s;
  s.RefRate = 20;
  s.MinSync = 0.25;
  s.MaxSync = 10800;
  s.NTPhost = QStringLiteral("time.example.org");
  QString error;
  ASSERT_TRUE(WriteTimeMemoSettings(ProgramFolder(), s, &error)) << error.toStdString();
  // An existing key is changed in place, and missing keys are added at the end of their section,
  // before [Other]. The last three keys are written although this test assigns no value for them.
  EXPECT_EQ(ReadFile(Path(kTimeMemoFile)),
            QByteArray("; mine\r\n[Default]\r\nRefRate=20\r\nSyncEvery=60\r\nMinSync=0.25\r\nMaxSync=10800\r\n"
                       "NTPhost=time.example.org\r\nFileName=TIMEMEMO.TXT\r\nRecFile=1\r\nAutoSync=1\r\n"
                       "[Other]\r\nKey=1\r\n"));
  // The fallback host is empty, so the host compared below can only have come from the file.
  const TTimeMemoSettings back = ReadTimeMemoSettings(ProgramFolder(), {});
  EXPECT_EQ(back.RefRate, 20);
  EXPECT_DOUBLE_EQ(back.MinSync, 0.25);
  EXPECT_EQ(back.NTPhost, s.NTPhost);
}

TEST_F(TimeSyncFiles, TheLastSettingRecordIsOneLine) {
  ASSERT_TRUE(WriteLastSyncText(ProgramFolder(), QStringLiteral("Sunday, 13 December 2026 at 9:05:07")));
  EXPECT_EQ(ReadFile(Path(kTimeStampFile)), QByteArray("Sunday, 13 December 2026 at 9:05:07\r\n"));
  EXPECT_EQ(ReadLastSyncText(ProgramFolder()), QStringLiteral("Sunday, 13 December 2026 at 9:05:07"));
  // Only the first line is read, and the control character in it is dropped: "first\x07 line"
  // becomes "first line".
  WriteFile(Path(kTimeStampFile), "first\x07 line\nsecond\n");
  EXPECT_EQ(ReadLastSyncText(ProgramFolder()), QStringLiteral("first line"));
  // An existing but empty file gives an empty text, whereas "Not known!" stands for a missing
  // file.
  WriteFile(Path(kTimeStampFile), "");
  EXPECT_EQ(ReadLastSyncText(ProgramFolder()), QString());
}

TEST_F(TimeSyncFiles, TheLogIsMovedAsideWhenItReachesItsLimit) {
  ASSERT_TRUE(AppendTimeLog(ProgramFolder(), QStringLiteral("one"), 16));
  ASSERT_TRUE(AppendTimeLog(ProgramFolder(), QStringLiteral("two"), 16));
  EXPECT_EQ(ReadFile(Path(kTimeLogFile)), QByteArray("one\r\ntwo\r\n"));
  // The size is checked before writing, not after: the file holds 10 bytes, below 16, so this line
  // is still added and takes it to 26. A log can therefore exceed its limit by its last line.
  ASSERT_TRUE(AppendTimeLog(ProgramFolder(), QStringLiteral("three 16 bytes"), 16));
  EXPECT_EQ(ReadFile(Path(kTimeLogFile)), QByteArray("one\r\ntwo\r\nthree 16 bytes\r\n"));
  // 26 bytes: at the limit, the next line starts a new log and the full one is kept.
  WriteFile(Path(kOldTimeLogFile), "older\r\n");
  ASSERT_TRUE(AppendTimeLog(ProgramFolder(), QStringLiteral("four"), 16));
  EXPECT_EQ(ReadFile(Path(kTimeLogFile)), QByteArray("four\r\n"));
  // One old log is kept: the full log takes its place and the earlier content, "older", is gone.
  EXPECT_EQ(ReadFile(Path(kOldTimeLogFile)), QByteArray("one\r\ntwo\r\nthree 16 bytes\r\n"));
}

}  // namespace
