#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "core/DateTimeBase.h"
#include "core/Cp1252.h"
#include "core/ProgramPaths.h"
#include "core/TextFile.h"
#include "shell/Diary.h"
#include "support/ReadOnlyFolder.h"

namespace {

// The text a fixture file holds for a day of a year.
QString DayText(int year, int day) { return QStringLiteral("%1 day %2").arg(year).arg(day); }

// DIARY.TXT as the program writes it: 366 blocks of ten years, block 366 empty for the
// years of 365 days; a few texts use the code page's own characters.
QByteArray DiaryFile() {
  QByteArray bytes;
  for (int d = 1; d <= 366; ++d)
    for (int year = 2000; year <= 2009; ++year) {
      QString text = d == 366 && !core::IsGregorianLeap(year) ? QString() : DayText(year, d);
      if (d == 100 && year == 2003) text = QStringLiteral("Caf\u00E9 \u20AC5 \u0152uvre");
      if (d == 200) text.clear();
      bytes += core::EncodeCp1252(text) + "\r\n";
    }
  return bytes;
}

QByteArray Diary2010File() {
  QByteArray bytes;
  for (int d = 1; d <= 366; ++d) bytes += DayText(2010, d).toLatin1() + "\r\n";
  return bytes;
}

class DiaryTest : public shelltest::FormTest {
 protected:
  QString DiaryPath() const { return InProgramFolder(QStringLiteral("Data/Diary.txt")); }
  QString Diary2010Path() const { return InProgramFolder(QStringLiteral("Data/diary_2010.txt")); }
  QString Text(int record, int year) const { return form->DiaryTable[record].texts[std::size_t(year - 2000)]; }
};

TEST_F(DiaryTest, ReadsBothFilesAndRepeatsTheFirstWeekAfterEachYear) {
  WriteFile(DiaryPath(), DiaryFile());
  WriteFile(Diary2010Path(), Diary2010File());
  form->ReadDiaryFiles();

  // 31 December 2000 (leap) keeps its own text; 1 to 7 January 2001 follow it.
  EXPECT_EQ(Text(366, 2000), DayText(2000, 366));
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(Text(366 + day, 2000), DayText(2001, day));
  // 31 December 2001 is record 365; 1 to 7 January 2002 follow; record 373 is empty.
  EXPECT_EQ(Text(365, 2001), DayText(2001, 365));
  EXPECT_EQ(Text(366, 2001), DayText(2002, 1));
  EXPECT_EQ(Text(372, 2001), DayText(2002, 7));
  EXPECT_EQ(Text(373, 2001), QString());
  // 2004 is a leap year like 2000.
  EXPECT_EQ(Text(366, 2004), DayText(2004, 366));
  EXPECT_EQ(Text(367, 2004), DayText(2005, 1));
  EXPECT_EQ(Text(373, 2004), DayText(2005, 7));
  // 2010 is not in the table: a week page of late 2009 shows nothing for January 2010.
  EXPECT_EQ(Text(365, 2009), DayText(2009, 365));
  for (int record = 366; record <= 373; ++record) EXPECT_EQ(Text(record, 2009), QString()) << record;
  // 29 February 2008 is day 60 of 2008.
  EXPECT_EQ(shell::DiaryText(form->DiaryTable, form->Diary2010, 2008, 60), DayText(2008, 60));
  EXPECT_EQ(Text(100, 2003), QStringLiteral("Caf\u00E9 \u20AC5 \u0152uvre"));
  EXPECT_EQ(form->Diary2010[1], DayText(2010, 1));
  EXPECT_EQ(shell::DiaryText(form->DiaryTable, form->Diary2010, 2010, 365), DayText(2010, 365));
  // Outside the diary's years and days there is nothing.
  EXPECT_EQ(shell::DiaryText(form->DiaryTable, form->Diary2010, 1999, 1), QString());
  EXPECT_EQ(shell::DiaryText(form->DiaryTable, form->Diary2010, 2011, 1), QString());
  EXPECT_EQ(shell::DiaryText(form->DiaryTable, form->Diary2010, 2001, 366), QString());
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

TEST_F(DiaryTest, FilesReadAndSavedKeepEveryByte) {
  WriteFile(DiaryPath(), DiaryFile());
  WriteFile(Diary2010Path(), Diary2010File());
  form->ReadDiaryFiles();
  ASSERT_TRUE(form->SaveDiaryFiles());
  // Saved under the names the files already had.
  EXPECT_EQ(ReadFile(DiaryPath()), DiaryFile());
  EXPECT_EQ(ReadFile(Diary2010Path()), Diary2010File());
  EXPECT_FALSE(QFile::exists(InProgramFolder(QStringLiteral("Data/DIARY.TXT"))));
}

TEST_F(DiaryTest, ShippedFilesReadAndSavedKeepEveryByte) {
  const QString shipped = QStringLiteral(ORLENDA_FACTORY_DIR "/Data/");
  const QByteArray diary = ReadFile(shipped + QStringLiteral("DIARY.TXT"));
  const QByteArray diary2010 = ReadFile(shipped + QStringLiteral("DIARY_2010.TXT"));
  ASSERT_EQ(diary.count("\r\n"), 3660);
  ASSERT_EQ(diary2010.count("\r\n"), 366);
  WriteFile(DiaryPath(), diary);
  WriteFile(Diary2010Path(), diary2010);
  form->ReadDiaryFiles();
  ASSERT_TRUE(form->SaveDiaryFiles());
  EXPECT_EQ(ReadFile(DiaryPath()), diary);
  EXPECT_EQ(ReadFile(Diary2010Path()), diary2010);
}

TEST_F(DiaryTest, LongLinesAreCutAndMissingLinesAreEmpty) {
  // The 300-character line gives its first 255; the next line is the next year's text.
  const QByteArray longLine(300, 'x');
  WriteFile(DiaryPath(), longLine + "\r\nsecond\r\nthird\r\n");
  WriteFile(Diary2010Path(), "only one line");
  form->ReadDiaryFiles();

  EXPECT_EQ(Text(1, 2000), QString(255, u'x'));
  EXPECT_EQ(Text(1, 2001), QStringLiteral("second"));
  EXPECT_EQ(Text(1, 2002), QStringLiteral("third"));
  EXPECT_EQ(Text(1, 2003), QString());
  EXPECT_EQ(Text(2, 2000), QString());
  EXPECT_EQ(form->Diary2010[1], QStringLiteral("only one line"));
  EXPECT_EQ(form->Diary2010[2], QString());
  // The repeats come from the table: 1 January 2001 after the last day of 2000.
  EXPECT_EQ(Text(367, 2000), QStringLiteral("second"));
}

TEST_F(DiaryTest, MissingDiaryIsEmptyButMissing2010FileStops) {
  // Texts left over from before are cleared by the read.
  shell::SetDiaryText(form->DiaryTable, form->Diary2010, 2005, 10, QStringLiteral("old"));
  WriteFile(Diary2010Path(), Diary2010File());
  form->ReadDiaryFiles();
  EXPECT_EQ(Text(10, 2005), QString());
  EXPECT_TRUE(fakes.dialogs.Messages().empty());

  QFile::remove(Diary2010Path());
  NewForm();
  const QString missing = core::JoinPath(ProgramFolder(), u"DATA\\DIARY_2010.TXT");
  EXPECT_EQ(ExitCodeOf([&] { form->ReadDiaryFiles(); }), 1);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text,
            QStringLiteral("Orlenda file missing! \r\r") + missing + QStringLiteral("\r\rPlease re-install Orlenda."));
}

TEST_F(DiaryTest, StoredTextsReachTheirRepeatsAndSurviveASaveAndARead) {
  WriteFile(DiaryPath(), DiaryFile());
  WriteFile(Diary2010Path(), Diary2010File());
  form->ReadDiaryFiles();
  auto& table = form->DiaryTable;
  auto& diary2010 = form->Diary2010;

  shell::SetDiaryText(table, diary2010, 2005, 3, QStringLiteral("three"));
  shell::SetDiaryText(table, diary2010, 2002, 1, QStringLiteral("new year"));
  shell::SetDiaryText(table, diary2010, 2010, 2, QStringLiteral("twenty-ten"));
  shell::SetDiaryText(table, diary2010, 2000, 366, QString(300, u'y'));
  // Days outside the diary change nothing.
  const shell::TDiaryTable tableBefore = table;
  const shell::TDiary2010 diaryBefore = diary2010;
  for (auto [year, day] : {std::pair{1999, 1}, {2011, 1}, {2001, 366}, {2003, 0}})
    shell::SetDiaryText(table, diary2010, year, day, QStringLiteral("nowhere"));
  EXPECT_EQ(table, tableBefore);
  EXPECT_EQ(diary2010, diaryBefore);

  EXPECT_EQ(Text(3, 2005), QStringLiteral("three"));
  EXPECT_EQ(Text(369, 2004), QStringLiteral("three"));
  EXPECT_EQ(Text(366, 2001), QStringLiteral("new year"));
  EXPECT_EQ(diary2010[2], QStringLiteral("twenty-ten"));
  EXPECT_EQ(Text(366, 2000), QString(255, u'y'));

  ASSERT_TRUE(form->SaveDiaryFiles());
  NewForm();
  form->ReadDiaryFiles();
  EXPECT_EQ(form->DiaryTable, tableBefore);
  EXPECT_EQ(form->Diary2010, diaryBefore);
}

// A text typed with line breaks (or pasted with control characters) keeps its day: the file
// keeps one line per day, the line breaks are stored as "¶" and come back as line breaks.
TEST_F(DiaryTest, ALineBreakInATextNeverMovesTheDaysAfterIt) {
  WriteFile(DiaryPath(), DiaryFile());
  WriteFile(Diary2010Path(), Diary2010File());
  form->ReadDiaryFiles();
  shell::SetDiaryText(form->DiaryTable, form->Diary2010, 2003, 10, "Dentist\r\n9:30\nbring card\x07");
  shell::SetDiaryText(form->DiaryTable, form->Diary2010, 2010, 10, "a\rb");
  ASSERT_TRUE(form->SaveDiaryFiles());

  QStringList lines;
  ASSERT_TRUE(core::ReadTextLines(DiaryPath(), lines));
  EXPECT_EQ(lines.size(), 3660);
  EXPECT_EQ(lines[9 * 10 + 3], QStringLiteral("Dentist\u00B69:30\u00B6bring card"));
  ASSERT_TRUE(core::ReadTextLines(Diary2010Path(), lines));
  EXPECT_EQ(lines.size(), 366);

  NewForm();
  form->ReadDiaryFiles();
  EXPECT_EQ(Text(10, 2003), "Dentist\n9:30\nbring card");
  EXPECT_EQ(Text(10, 2004), DayText(2004, 10));
  EXPECT_EQ(Text(11, 2003), DayText(2003, 11));
  EXPECT_EQ(form->Diary2010[10], "a\nb");
  EXPECT_EQ(form->Diary2010[11], DayText(2010, 11));
}

// Found by fuzzing: a day's text kept the control characters that a save drops, so a save
// changed it; a tab was dropped and the words on either side ran together.
TEST_F(DiaryTest, ATextReadsAsASaveWritesIt) {
  WriteFile(DiaryPath(), "Dentist\t10:00\x01\r\n");
  WriteFile(Diary2010Path(), "\x02\r\n");
  form->ReadDiaryFiles();
  EXPECT_EQ(Text(1, 2000), "Dentist 10:00");
  EXPECT_EQ(form->Diary2010[1], "");
  ASSERT_TRUE(form->SaveDiaryFiles());
  NewForm();
  form->ReadDiaryFiles();
  EXPECT_EQ(Text(1, 2000), "Dentist 10:00");
}

TEST_F(DiaryTest, FailedSaveTellsTheUserAndKeepsTheOldFiles) {
  WriteFile(DiaryPath(), DiaryFile());
  WriteFile(Diary2010Path(), Diary2010File());
  form->ReadDiaryFiles();
  shell::SetDiaryText(form->DiaryTable, form->Diary2010, 2003, 5, QStringLiteral("lost?"));
  {
    testsupport::ScopedReadOnlyFolder readOnly(InProgramFolder(QStringLiteral("Data")));
    EXPECT_FALSE(form->SaveDiaryFiles());
  }
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith(QStringLiteral("Orlenda could not save the diary.\r\r") +
                                                          DiaryPath() + u'\r'));
  EXPECT_EQ(fakes.dialogs.Messages()[0].type, platform::MsgType::Error);
  EXPECT_EQ(ReadFile(DiaryPath()), DiaryFile());
  EXPECT_EQ(ReadFile(Diary2010Path()), Diary2010File());
  EXPECT_FALSE(fakes.exit.Called());
}

// A diary file that is there but cannot be read was never loaded: saving must not replace
// its texts with the empty ones in memory. The file that was read is saved as usual.
TEST_F(DiaryTest, AFileThatCouldNotBeReadIsNotOverwrittenBySaving) {
  WriteFile(DiaryPath(), DiaryFile());
  WriteFile(Diary2010Path(), Diary2010File());
  ASSERT_TRUE(QFile::setPermissions(DiaryPath(), QFileDevice::Permissions()));
  {
    // Gives up the right to read any file (also as root); Data\ itself stays writable.
    QTemporaryDir elsewhere;
    testsupport::ScopedReadOnlyFolder noOverride(elsewhere.path());
    form->ReadDiaryFiles();
  }
  QFile::setPermissions(DiaryPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(Text(5, 2003), QString());
  shell::SetDiaryText(form->DiaryTable, form->Diary2010, 2003, 5, QStringLiteral("new"));
  shell::SetDiaryText(form->DiaryTable, form->Diary2010, 2010, 5, QStringLiteral("kept"));

  EXPECT_FALSE(form->SaveDiaryFiles());
  EXPECT_EQ(ReadFile(DiaryPath()), DiaryFile());
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.contains(DiaryPath()));
  QStringList lines;
  ASSERT_TRUE(core::ReadTextLines(Diary2010Path(), lines));
  EXPECT_EQ(lines.value(4), QStringLiteral("kept"));
}

}  // namespace
