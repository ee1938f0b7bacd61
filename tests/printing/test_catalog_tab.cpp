// The Catalog tab in the main window: choosing a type, Save and its files, Generate and what it
// gives back, the report year, the picture set, the tab's layout, the print button of the
// old-style view, and a start from damaged print settings.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/ProfileFile.h"
#include "printing/AstronomyMonthCalendar.h"
#include "printing/PreviewForm.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrinterBackend.h"
#include "printing/TextMeasurer.h"
#include "settings/DamagedSettings.h"
#include "printing/CatalogTypes.h"
#include "shell/Diary.h"
#include "shell/FormFixture.h"
#include "support/ExitCode.h"
#include "widgets/TabSheets.h"

using namespace printing;

namespace {

// Drives the main form through its own handlers and checks what comes back: the settings held in
// memory, the files written to the program folder, the controls of the Catalog tab and the page
// recorded by the preview printer. The set-up puts factory pictures in the program folder, swaps
// the printer for a job log and replaces the modal preview with a counter, so Generate runs to its
// end with nobody to close a window. A test then usually chooses a type, presses Generate and
// reads the first recorded page. A derived fixture leaves the tab unmade until it is shown, to
// test what was set before its controls exist.
class CatalogTabTest : public shelltest::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    CopyFactoryPictures();
    form->Settings.Lx600.WallpaperTheme = 1;
    form->PreviewPrinter1->SetBackend(jobs);
    // Runs in place of the preview's modal loop, while the handler that opened it is still at
    // work. A test can therefore change the form's state in mid-run through duringPreview and see
    // afterwards what the handler puts back. The hook may be empty, so it is tested before the
    // call.
    form->PreviewPrinter1->Environment.runModal = [this](QDialog&) {
      ++previews;
      if (duringPreview) duringPreview();
      return 0;
    };
    // The expected texts in the tests below are built on June 2008: a month that starts on a
    // Sunday and has 30 days. A test that needs another date sets its own.
    form->ChosenMonth = 6;
    form->ChosenYear = 2008;
    form->DateTimePicker1->setDate(QDate(2008, 6, 15));
    if (makeTab) form->EnsureCatalogPage();  // as the tab first comes up
  }
  const PageRecord& Page() const { return form->PreviewPrinter1->GetPage(0); }
  // The catalog's sample pictures and the picture sets, from the build's program folder.
  void CopyFactoryPictures() {
    // Copies from the build's folder into the program folder of the form under test, so a test may
    // damage or delete a picture without touching the original.
    const QDir factory(QStringLiteral(ORLENDA_FACTORY_DIR));
    QStringList files;
    for (const QString& name : QDir(factory.filePath(QStringLiteral("Backgrounds")))
                                   .entryList({QStringLiteral("Type-*.bmp"), QStringLiteral("MyBrushBitmap*.bmp")}))
      files << QStringLiteral("Backgrounds/") + name;
    // The sets are numbered with a leading zero in the literal, so set 2 is read from
    // Seasons_Nature_02. Every file of a set is taken, its Template.jpg included, which the
    // fallback test later removes.
    for (int set = 1; set <= 3; ++set) {
      const QString folder = QStringLiteral("Seasons_Nature_0%1").arg(set);
      for (const QString& name : QDir(factory.filePath(folder)).entryList(QDir::Files)) files << folder + u'/' + name;
    }
    for (const QString& file : files) {
      // QFile::copy makes no folders, so the target folder has to exist first. It also never
      // overwrites: a file already in the program folder stays as it is.
      QDir().mkpath(QFileInfo(InProgramFolder(file)).path());
      QFile::copy(factory.filePath(file), InProgramFolder(file));
    }
  }
  QString Ini(const char* name) const { return QString::fromUtf8(ReadFile(InProgramFolder(QString::fromLatin1(name)))); }
  static QString Golden(const char* name) {
    return QString::fromUtf8(ReadFile(QStringLiteral(ORLENDA_TEST_DATA_DIR "/") + QString::fromLatin1(name)));
  }

  // Read once, in SetUp. A fixture that wants the tab unmade has to clear it in its constructor,
  // which GoogleTest runs before SetUp.
  bool makeTab = true;
  JobLogPrinter jobs;
  int previews = 0;
  std::function<void()> duringPreview;
};

TEST_F(CatalogTabTest, SaveWritesEverySlotAndTheResolutionAsTheGoldenFilesHaveThem) {
  // The slots are counted from 1, and all 23 get a value so that the whole file can be compared
  // with the golden one. Slot 12 is then changed through the controls, so its entries come from
  // Save and not from this loop.
  for (int n = 1; n <= 23; ++n)
    form->Settings.Lx2003.CatalogTypeSettings[static_cast<size_t>(n)] = {QStringLiteral("0.75"), QStringLiteral("0.75"),
                                                                         QStringLiteral("Arial"), 8};
  form->Settings.Lx2006.CatalogCentre.fill(true);
  form->SpeedButton52Click();  // type 3 keeps slot 12
  // Typed without decimals on purpose: Save rewrites the margin with two, and the box itself shows
  // "1.00" afterwards.
  form->XOffset->setText(QStringLiteral("1"));
  form->YOffset->setText(QStringLiteral("2.5"));
  form->dxfFontBox2->setEditText(QStringLiteral("Times New Roman"));
  // The list index is not the size. Index 3 stands for 5 here, and a stored size of 9 shows as
  // index 7 in the next test, so both lie two below their size.
  form->FontCombo->setCurrentIndex(3);
  // setChecked moves the button but emits no clicked signal, so the handler is called by hand to
  // take the new state over.
  form->ToolButton17->setChecked(true);
  form->ToolButton17Click();
  form->DPIBut2Click();
  form->BitBtn1Click();
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
  EXPECT_EQ(form->XOffset->text(), QStringLiteral("1.00"));
  EXPECT_EQ(form->Catalog.FontBitValue, 5);
  // The files are compared as whole texts, so a change in the order of keys, in a number's format
  // or in the line ends fails as surely as a wrong value.
  EXPECT_EQ(Ini("LX2003.INI"), Golden("catalog_LX2003.INI"));
  EXPECT_EQ(Ini("LX2006.INI"), Golden("catalog_LX2006.INI"));
}

TEST_F(CatalogTabTest, ChoosingATypeShowsItsSettingsAndListsAndSavingKeepsThem) {
  // Settings are indexed by slot and buttons by type. Type 3 reads slot 12, so the values go to
  // index 12 while the button checked below is index 3.
  form->Settings.Lx2003.CatalogTypeSettings[12] = {QStringLiteral("1.2"), QStringLiteral("0.9"),
                                                   QStringLiteral("Courier New"), 9};
  form->Settings.Lx2006.CatalogItalic[12] = true;
  form->SpeedButton52Click();
  EXPECT_EQ(form->Settings.Lx2003.FavouriteReport, 3);
  EXPECT_EQ(form->Catalog.CatalogSlot, 12);
  EXPECT_TRUE(form->CatalogButtons[3]->isChecked());
  EXPECT_EQ(form->XOffset->text(), QStringLiteral("1.2"));
  EXPECT_EQ(form->dxfFontBox2->currentText(), QStringLiteral("Courier New"));
  EXPECT_EQ(form->FontCombo->currentIndex(), 7);
  EXPECT_TRUE(form->ToolButton17->isChecked());
  // The list counts months from 0, so June, month 6, is index 5.
  EXPECT_EQ(form->ComboBox2->currentIndex(), 5);  // June, the shown month
  EXPECT_TRUE(form->ComboBox2->isEnabled());
  // The window is not shown in this test, and isVisible would be false for every control.
  // isVisibleTo asks whether the control would appear if the form were shown.
  EXPECT_FALSE(form->ComboBox12->isVisibleTo(form.get()));
  EXPECT_EQ(form->Label260->text(), QStringLiteral("Example Font!"));
  EXPECT_EQ(form->Label260->font().pointSize(), 11);
  EXPECT_EQ(form->Views.PreviewImg.size(), QSize(160, 200));

  // A font the computer lacks stays chosen by its name in both lists; the sample shows the
  // font the pages draw it with.
  form->Settings.Lx2003.CatalogTypeSettings[12].FontName = QStringLiteral("No Such Font Anywhere");
  form->SpeedButton52Click();
  EXPECT_EQ(form->ComboBox7->currentText(), QStringLiteral("No Such Font Anywhere"));
  EXPECT_EQ(form->dxfFontBox2->currentText(), QStringLiteral("No Such Font Anywhere"));
  EXPECT_EQ(form->Label260->font().family(), PrintFamily(QStringLiteral("No Such Font Anywhere")));
  form->SpeedButton52Click();
  int copies = 0;
  for (int k = 0; k < form->ComboBox7->count(); ++k) copies += form->ComboBox7->itemText(k) == u"No Such Font Anywhere";
  EXPECT_EQ(copies, 1);  // chosen again, it is not added again
  form->Settings.Lx2003.CatalogTypeSettings[12].FontName = QStringLiteral("Courier New");
  form->SpeedButton52Click();

  // Save and choose again, many times: the size list stays where it was.
  for (int round = 0; round < 3; ++round) {
    // Each round stores the size, leaves for type 1 and comes back to type 3. If saving and
    // showing did not convert between size and list index in exactly opposite ways, the index
    // would drift by a step per round, hence more than one round.
    form->BitBtn1Click();
    form->SpeedButton28Click();
    form->SpeedButton52Click();
    EXPECT_EQ(form->FontCombo->currentIndex(), 7) << round;
  }
  EXPECT_FALSE(form->CatalogButtons[1]->isChecked());

  // Type 18 with an empty slot shows the usual margins and font, which Save then stores.
  form->SpeedButton64Click();
  EXPECT_EQ(form->XOffset->text(), QStringLiteral("0.75"));
  EXPECT_EQ(form->dxfFontBox2->currentText(), QStringLiteral("Arial"));
  EXPECT_EQ(form->ComboBox5->count(), 14);
  EXPECT_EQ(form->ComboBox5->currentText(), QStringLiteral("36"));
  EXPECT_FALSE(form->ComboBox2->isEnabled());
  form->BitBtn1Click();
  // Opened after Save, so the values come from the file on disk and not from the form's settings.
  // The default passed to ReadString is empty, so a key that was not written fails the comparison.
  const core::ProfileFile lx2003(InProgramFolder(QStringLiteral("LX2003.INI")));
  EXPECT_EQ(lx2003.ReadString(u"Print Preview", u"Y Offset 18:", {}), QStringLiteral("0.75"));
  EXPECT_EQ(lx2003.ReadString(u"Print Preview", u"FontName 18:", {}), QStringLiteral("Arial"));

  // The gazette leaves the title buttons and enables the colour list.
  form->ComboBox4->setEnabled(false);
  form->ToolButton18->setChecked(true);
  form->SpeedButton55Click();
  EXPECT_TRUE(form->ToolButton18->isChecked());
  EXPECT_TRUE(form->ComboBox4->isEnabled());
  // An emptied list has the current index -1. The planner test further down starts from this same
  // state.
  EXPECT_EQ(form->ComboBox5->count(), 0);
}

// The left margin is valid and just the top one is not, so the test shows that Save gives up as a
// whole: no file appears, and the top margin in memory keeps its empty value as well.
TEST_F(CatalogTabTest, SaveRefusesAMarginThatIsNotANumberAndWritesNothing) {
  form->SpeedButton28Click();
  form->XOffset->setText(QStringLiteral("0.75"));
  form->YOffset->setText(QStringLiteral("x"));
  form->BitBtn1Click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.startsWith(QStringLiteral("The top margin \"x\"")));
  EXPECT_FALSE(QFile::exists(InProgramFolder(QStringLiteral("LX2003.INI"))));
  EXPECT_TRUE(form->Settings.Lx2003.CatalogTypeSettings[1].YOffset.isEmpty());
}

TEST_F(CatalogTabTest, GenerateRunsTheFirstTypeDownAndGivesBackTheShownMonthAndTheMiniMode) {
  form->SpeedButton61Click();
  form->CatalogButtons[1]->setChecked(true);  // two buttons down: the one-year page is first
  form->PrintState.DirectPrint = true;
  // Changes the month behind the handler's back while the preview is open. Generate must return to
  // June 2008, the month shown when it was pressed, and not to what it finds when the preview
  // closes.
  duringPreview = [this] {
    form->ChosenMonth = 2;
    form->ChosenYear = 1999;
  };
  form->SpeedButton37Click();
  EXPECT_EQ(previews, 1);
  // DirectPrint was set before Generate, yet the preview came up once and the flag is cleared
  // afterwards.
  EXPECT_FALSE(form->PrintState.DirectPrint);
  EXPECT_NE(Page().FindText(QStringLiteral("2008")), nullptr);
  EXPECT_NE(Page().FindText(QStringLiteral("December 2008")), nullptr);
  // The usual margin of 0.75 is 75 in page units, so the expected position is the margin plus
  // 1010, the place of June within the year page.
  EXPECT_EQ(Page().FindText(QStringLiteral("June 2008"))->X1, 75 + 1010);
  EXPECT_EQ((std::pair{form->ChosenMonth, form->ChosenYear}), (std::pair{6, 2008}));
  EXPECT_EQ(form->UpDown12->value(), 2008);
  EXPECT_EQ(form->ReportYearEdit->text(), QStringLiteral("2008"));

  // The three-month page shows the two months after when the mode is neither 1 nor 2, and the
  // mode comes back.
  duringPreview = nullptr;
  // With June shown, mode 1 puts May on the page, while 0 and 3 put July there. The mode is
  // compared after each run because the page must not leave a substitute value in the settings.
  for (const auto& [mode, left] : {std::pair{0, "July 2008"}, std::pair{1, "May 2008"}, std::pair{3, "July 2008"}}) {
    form->Settings.Lx2003.CalendarViewMode = mode;
    form->SpeedButton43Click();
    form->SpeedButton37Click();
    EXPECT_NE(Page().FindText(QString::fromLatin1(left)), nullptr) << mode;
    EXPECT_EQ(form->Settings.Lx2003.CalendarViewMode, mode);
  }
}

TEST_F(CatalogTabTest, EveryTypeMakesItsPageAtBothResolutions) {
  // The text is the beginning of one that must stand on the type's page. There is no type 12, as
  // that number is the slot of type 3. Types 10 and 11 expect January of the year after and of the
  // year before the shown one.
  const std::pair<int, const char*> types[] = {
      {1, "2008"},          {2, "Scheme: "},          {3, "Scheme: "},     {4, "Moon Phases 2008"},
      {5, "June 2008"},     {6, "July 2008"},         {7, "June 2008"},    {8, "July 2008"},
      {9, "July 2008"},     {10, "January 2009"},     {11, "January 2007"}, {13, "Planner 2008"},
      {14, "Diary 2008"},   {15, "Scheme: "},         {16, "2008"},         {17, "1889"},
      {18, "January 2007"}, {19, "June 2008"},        {20, "June 2008"},    {21, "June 2008"},
      {22, "June 2008"},    {23, "June 2008"}};
  // Fails as soon as a type is added or removed without a matching row in the table above, which
  // would otherwise go untested.
  ASSERT_EQ(std::size(types), CatalogTypes().size());
  for (const int dpi : {300, 360}) {
    form->Settings.Lx2003.PrintDPI = dpi;
    for (const auto& [id, text] : types) {
      (form.get()->*(PrintingPart::CatalogSelectorOf(id)->click))();
      // The counter runs on over all types and both resolutions, so one more than before is the
      // check, not a fixed number.
      const int before = previews;
      form->SpeedButton37Click();
      EXPECT_EQ(previews, before + 1) << id;
      bool found = false;
      for (const PageOp* op : Page().Texts()) found = found || op->Text.startsWith(QString::fromLatin1(text));
      EXPECT_TRUE(found) << id << " at " << dpi;
    }
  }
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

TEST_F(CatalogTabTest, TheAstronomyPlanetsPageGivesEachDayThePlanetsAsThePlanetsPageShowsThem) {
  // The Planets page's rise, transit and set of Mercury to Neptune for a day, on the 24-hour
  // clock ("-" where a planet does not rise and set are left out, as the page leaves them).
  form->EnsurePlanetsPage();
  // Fills the grid for one day, then reads it row by row: seven planets with columns 8 to 10 each,
  // at most 21 texts. A "-" is dropped, so the list is shorter on a day when a planet lacks a
  // time.
  const auto planetsPage = [this](int day) {
    form->DateTimePicker6->setDate(QDate(2008, 6, day));
    form->DisplayPlanetsClick();
    QStringList texts;
    for (int row = 0; row < 7; ++row)
      for (int column = 8; column <= 10; ++column)
        if (const QString text = form->PlanetGrid->item(row, column)->text(); text != u'-') texts << text;
    return texts;
  };
  // The texts of the printed day's row, left to right after its "Sun 15".
  const auto printedRow = [this](const QString& label) {
    // Finds the row through its day label. A text belongs to it when it stands to the right of the
    // label and less than half a row step above or below; the neighbouring rows are a full step
    // away and so fall outside.
    const PageOp* first = Page().FindText(label);
    EXPECT_NE(first, nullptr) << label.toStdString();
    if (!first) return QStringList();
    std::vector<const PageOp*> row;
    for (const PageOp* op : Page().Texts())
      if (op->X1 > first->X1 && std::abs(op->Y1 - first->Y1) < PlanetTableLayout().rowStep / 2) row.push_back(op);
    // The page holds its texts in the order they were drawn, which need not be the order across
    // the row. Sorting by X makes the list comparable with the grid's columns.
    std::sort(row.begin(), row.end(), [](const PageOp* a, const PageOp* b) { return a->X1 < b->X1; });
    QStringList texts;
    for (const PageOp* op : row) texts << op->Text;
    return texts;
  };
  form->Settings.Lx600.Clock24Hour = true;
  const std::pair<int, const char*> days[] = {{1, "Sun 01"}, {15, "Sun 15"}, {30, "Mon 30"}};
  std::vector<QStringList> shown;
  // Taken once, while the 24-hour clock is on, and before the loop below changes the setting. The
  // same lists then serve as the expected texts for both clock settings.
  for (const auto& [day, label] : days) shown.push_back(planetsPage(day));
  // 21 is 7 planets times 3 times, so no entry was dropped on 1 June. This keeps the comparison
  // from passing on empty or broken lists.
  ASSERT_EQ(shown[0].size(), 21);
  // The printed times stay on the 24-hour clock, as the astronomy month's moon times do.
  for (const bool clock24Hour : {true, false}) {
    form->Settings.Lx600.Clock24Hour = clock24Hour;
    for (const int dpi : {300, 360}) {
      form->Settings.Lx2003.PrintDPI = dpi;
      form->SpeedButton20Click();
      form->SpeedButton37Click();
      EXPECT_NE(Page().FindText(QStringLiteral("Mercury")), nullptr);
      for (size_t k = 0; k < std::size(days); ++k)
        EXPECT_EQ(printedRow(QString::fromLatin1(days[k].second)), shown[k]) << days[k].first << " at " << dpi;
    }
  }
}

TEST_F(CatalogTabTest, TheDiaryPrintsTheTextsOfItsYearsAndThePlannerSurvivesAnEmptyCountList) {
  // Day 152 is 1 June in a year that is not a leap year: 31 + 28 + 31 + 30 + 31 = 151 days come
  // before it. 2005 and 2010 both qualify; in a leap year the same number would be 31 May.
  shell::SetDiaryText(form->DiaryTable, form->Diary2010, 2005, 152, QStringLiteral("June the first, 2005"));
  shell::SetDiaryText(form->DiaryTable, form->Diary2010, 2010, 152, QStringLiteral("June the first, 2010"));
  for (const auto& [year, text] : {std::pair{2005, "June the first, 2005"}, std::pair{2010, "June the first, 2010"},
                                   std::pair{2011, ""}}) {
    form->ChosenYear = year;
    form->ViewDiary360();
    EXPECT_NE(Page().FindText(QStringLiteral("Diary %1").arg(year)), nullptr);
    int texts = 0;
    // Counts by the words the two entries share, so a text of the wrong year is counted too. 2005
    // and 2010 must show one, and 2011, which has no entry, none.
    for (const PageOp* op : Page().Texts()) texts += op->Text.startsWith(QStringLiteral("June the first"));
    EXPECT_EQ(texts, *text ? 1 : 0) << year;
    if (*text) {
      EXPECT_NE(Page().FindText(QString::fromLatin1(text)), nullptr) << year;
    }
  }
  // The gazette's selector empties the count list; a planner drawn then has one month.
  form->ChosenYear = 2008;
  form->SpeedButton55Click();
  ASSERT_EQ(form->ComboBox5->currentIndex(), -1);
  form->ViewPlanner();
  EXPECT_NE(Page().FindText(QStringLiteral("Planner 2008")), nullptr);
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

TEST_F(CatalogTabTest, ThePlannerAt360WithShiftIsTheSamePageEachTimeAndKeepsTheFlag) {
  form->SpeedButton66Click();
  form->GenerateShift = true;
  std::vector<std::vector<std::pair<int, int>>> fills;
  for (int run = 0; run < 2; ++run) {
    // Drawn twice with the shift on. State left over from the first run would move or restyle the
    // fills of the second, so their heights and brush styles are compared in order.
    form->ViewPlanner360();
    EXPECT_TRUE(form->GenerateShift);
    std::vector<std::pair<int, int>> page;
    for (const PageOp* op : Page().OpsOf(OpKind::FillRect)) page.emplace_back(op->Y1, static_cast<int>(op->Brush.Style));
    fills.push_back(page);
  }
  EXPECT_EQ(fills[0], fills[1]);
  for (const auto& [y, style] : fills[0]) EXPECT_EQ(style, static_cast<int>(TBrushStyle::bsPattern));
}

TEST_F(CatalogTabTest, AMissingBrushPictureEndsTheProgramAndADamagedOneFillsBlack) {
  form->SpeedButton3Click();
  const QString second = InProgramFolder(QStringLiteral("Backgrounds/MyBrushBitmap2.bmp"));
  {
    QFile damaged(second);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Begins with the two letters of a bitmap's signature but has no valid header after them, so
    // the file exists and still cannot be read as a picture.
    damaged.write("BM not a picture");
  }
  form->SpeedButton37Click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.contains(QStringLiteral("MyBrushBitmap2.bmp")));
  EXPECT_EQ(previews, 1);
  int black = 0;
  for (const PageOp* op : Page().OpsOf(OpKind::FillRect))
    black += op->Brush.Style == TBrushStyle::bsSolid && op->Brush.Color == kBlack;
  // The 37 rows split into six blanks before the 1st, 30 days and one blank after the 30th, so 6 +
  // 1 = 7 fills are black.
  EXPECT_EQ(black, 37 - 30);  // June 2008: a Sunday 1st (six rows before it) and 30 days
  ASSERT_TRUE(QFile::remove(second));
  // The file is gone now, not just unreadable, and the same Generate ends the program with code 1.
  // ExitCodeOf catches that exit so that the test can go on.
  EXPECT_EQ(testsupport::ExitCodeOf([&] { form->SpeedButton37Click(); }), 1);
}

// With no printer installed, Print in the preview of the one-year calendar saves the page as
// a PDF file: one A4 page (Qt writes whole points), as poppler's pdfinfo reads the file.
TEST_F(CatalogTabTest, WithoutAPrinterTheYearCalendarPrintsIntoAnA4PdfFile) {
  jobs.installed = false;
  QTemporaryDir folder;
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("year-2026.pdf"));
  // Both answers are queued before Generate, because the question and the file dialog come up
  // inside it, when the preview's Print is pressed. The first answers whether to save a PDF, the
  // second names the file.
  fakes.dialogs.QueueAnswer(platform::mrYes);
  fakes.dialogs.QueueFileName(pdf);
  // Replaces the counter of the set-up, so previews does not rise here. The cast is to a
  // reference: a dialog other than the preview would throw std::bad_cast instead of being passed
  // over.
  form->PreviewPrinter1->Environment.runModal = [](QDialog& dialog) {
    dynamic_cast<TPreviewForm&>(dialog).PrintButClick();
    return 0;
  };
  form->DateTimePicker1->setDate(QDate(2026, 12, 15));
  form->DateTimePicker1Change();
  form->SpeedButton28Click();  // the one-year calendar
  form->SpeedButton37Click();  // Generate: the preview, and Print in it
  EXPECT_NE(Page().FindText(QStringLiteral("December 2026")), nullptr);
  // The whole list is compared, so the question must be the one message shown; an error message
  // after it would fail here.
  EXPECT_EQ(fakes.dialogs.MessageTexts(), QStringList{QString::fromUtf16(kSavePdfQuestion)});
  ASSERT_TRUE(QFile::exists(pdf));
  // The temporary folder is deleted at the end of the test. Setting the variable to a folder keeps
  // a copy of the PDF for a look by eye.
  if (const QString keep = qEnvironmentVariable("ORLENDA_PNG_DIR"); !keep.isEmpty())
    QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("year-2026.pdf")));

  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(pdfinfo.waitForFinished(30000)) << "pdfinfo (poppler-utils) did not run";
  ASSERT_EQ(pdfinfo.exitCode(), 0);
  const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
  // Picks one value from pdfinfo's "key: value" lines. The multiline option lets ^ and $ match at
  // each line, and the colon in the pattern keeps "Pages" apart from "Page size". A key that is
  // not there gives an empty text.
  const auto line = [&info](const char* key) {
    const QRegularExpression pattern(QStringLiteral("^%1:\\s+(.*)$").arg(QLatin1String(key)),
                                     QRegularExpression::MultilineOption);
    return pattern.match(info).captured(1).trimmed();
  };
  EXPECT_EQ(line("Pages"), QStringLiteral("1"));
  // A4 is 210 x 297 mm, or about 595.28 x 841.89 points, which rounds to 595 x 842.
  EXPECT_EQ(line("Page size"), QStringLiteral("595 x 842 pts (A4)"));
}

TEST_F(CatalogTabTest, ThePrintButtonPrintsTheOldStyleYearOnlyWhileItsViewIsOn) {
  form->Calendar = calendar::OldStyle(true);
  form->JulianYear = 1752;
  form->PrintState.DirectPrint = true;
  form->ToolButton10Click();
  EXPECT_EQ(previews, 1);  // never printed directly
  EXPECT_TRUE(jobs.jobs.empty());
  EXPECT_NE(Page().FindText(QStringLiteral("Year 1752")), nullptr);
  // September 1752 lacks 3 to 13: its days are 1, 2, 14, ..., 30.
  form->Calendar = calendar::kGregorianMode;
  // With the old-style view off, the same button prints nothing: the preview count stays at 1 and
  // the window moves to the Catalog tab instead.
  form->PageControl1->SetActivePageIndex(0);
  form->ToolButton10Click();
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), ShellPart::kCatalogPage);
}

TEST_F(CatalogTabTest, TheReportYearShowsTheSameDateInThatYearShortenedToTheMonth) {
  form->DateTimePicker1->setDate(QDate(2008, 2, 29));
  form->DateTimePicker1Change();
  // 2009 has no 29 February, so the date is shortened to the 28th rather than running over into
  // March. The three date controls must agree on it.
  form->UpDown12->setValue(2009);  // the user's step runs the handler
  EXPECT_EQ(form->ChosenYear, 2009);
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2009, 2, 28));
  EXPECT_EQ(form->DateTimePicker3->date(), QDate(2009, 2, 28));
  EXPECT_EQ(form->OnThisDayPicker->date(), QDate(2009, 2, 28));
  EXPECT_EQ(form->ReportYearEdit->text(), QStringLiteral("2009"));
}

TEST_F(CatalogTabTest, ThePictureSetAndTheResolutionButtonsSetTheirValues) {
  form->ChosenMonth = 6;
  // The list counts from 0 and the stored theme from 1, so index 2 becomes theme 3 and "Nature 3".
  form->ComboBox6->setCurrentIndex(2);
  form->ComboBox6Change();
  EXPECT_EQ(form->Settings.Lx600.WallpaperTheme, 3);
  EXPECT_EQ(form->Views.dxfLabel14, QStringLiteral("Nature 3"));
  EXPECT_EQ(form->dxfLabel14->text(), QStringLiteral("Nature 3"));
  EXPECT_FALSE(form->Pictures.CatalogJpeg.isNull());
  EXPECT_FALSE(form->Pictures.MonthPictureJpeg.isNull());
  // A set whose template is missing falls back to the first.
  QFile::remove(InProgramFolder(QStringLiteral("Seasons_Nature_02/Template.jpg")));
  // Index 1 is the second set, whose template has just been removed. The fallback has to reach the
  // setting, the list and the label together, or the tab would name a set it does not show.
  form->ComboBox6->setCurrentIndex(1);
  form->ComboBox6Change();
  EXPECT_EQ(form->Settings.Lx600.WallpaperTheme, 1);
  EXPECT_EQ(form->ComboBox6->currentIndex(), 0);
  EXPECT_EQ(form->Views.dxfLabel14, QStringLiteral("Nature 1"));

  form->DPIBut2Click();
  EXPECT_EQ(form->PrintDPI(), 360);
  form->DPIBut1Click();
  EXPECT_EQ(form->Settings.Lx2003.PrintDPI, 300);
}

TEST_F(CatalogTabTest, ShowingTheTabSizesTheWindowHighlightsItsTabAndLeavesTheOldStyleView) {
  // The old-style view and the highlight of the calendar tab are switched on first, so that the
  // checks below see them being switched off.
  form->Settings.Lx600.AutoCentre = true;
  form->Calendar = calendar::OldStyle(false);
  form->CalendarTabSheet->SetHighlighted(true);
  form->show();
  form->PageControl1->SetActivePageIndex(ShellPart::kCatalogPage);
  EXPECT_EQ(form->PageControl1->size(), QSize(576, 454));
  EXPECT_TRUE(form->CatalogTabSheet->Highlighted());
  EXPECT_FALSE(form->CalendarTabSheet->Highlighted());
  EXPECT_FALSE(form->Calendar.JulianMode);
}

// Renders the tab as it shows at start: look at /tmp/orlenda-catalog-tab.png.
TEST_F(CatalogTabTest, DISABLED_TabPicture) {
  // GoogleTest skips a test whose name begins with DISABLED_ unless it is asked to run those too.
  // It is for looking at the tab by eye and writes outside the test's own folder.
  form->Settings.Lx2003.CatalogTypeSettings[1] = {QStringLiteral("0.75"), QStringLiteral("0.75"), QStringLiteral("Arial"), 8};
  form->Views.CatalogImg = QImage(InProgramFolder(QStringLiteral("Seasons_Nature_01/Template.jpg")));
  form->Views.dxfLabel14 = QStringLiteral("Nature 1");
  form->show();
  form->PageControl1->SetActivePageIndex(ShellPart::kCatalogPage);
  form->SpeedButton28Click();
  const QImage image = form->PageControl1->grab().toImage();
  EXPECT_EQ(image.size(), QSize(576, 454));
  image.save(QStringLiteral("/tmp/orlenda-catalog-tab.png"));
}

// The tab is made as it first comes up.
class LateCatalogTabTest : public CatalogTabTest {
 protected:
  // The constructor runs before SetUp, which therefore finds the flag cleared and leaves the tab
  // out. Until the page is shown, its controls are null pointers.
  LateCatalogTabTest() { makeTab = false; }
  // The road of the calendar's date controls.
  void Show(QDate date) {
    form->DateTimePicker1->setDate(date);
    form->DateTimePicker1Change();
  }
};

// What the calendar's road and a type's choice (start-up chooses the favourite) set before the
// tab is made shows in its controls as if it had been made first.
TEST_F(LateCatalogTabTest, ShowsWhatTheRoadAndAChoiceSetBefore) {
  struct Controls {
    int month, count, countItems, colour, pictureSet;
    bool monthEnabled, countEnabled, dpi360, italic, centred;
    QString xOffset, yOffset, fontBox;
    int reportYear;
    std::vector<int> down;
    // The defaulted comparison covers every member, so a control added to the struct is compared
    // without further work.
    bool operator==(const Controls&) const = default;
  };
  const auto read = [](const TForm1& window) {
    // The values are matched to the members by position. Two integers or two flags in the wrong
    // order would still compile, so keep this list in step with the declaration.
    Controls c{window.ComboBox2->currentIndex(), window.ComboBox5->currentIndex(), window.ComboBox5->count(),
               window.ComboBox4->currentIndex(),  window.ComboBox6->currentIndex(), window.ComboBox2->isEnabled(),
               window.ComboBox5->isEnabled(),     window.DPIBut2->isChecked(),      window.ToolButton17->isChecked(),
               window.ToolButton18->isChecked(),  window.XOffset->text(),           window.YOffset->text(),
               window.dxfFontBox2->currentText(), window.UpDown12->value(),         {}};
    for (const printing::CatalogType& type : printing::CatalogTypes())
      if (window.CatalogButtons[static_cast<size_t>(type.id)]->isChecked()) c.down.push_back(type.id);
    return c;
  };
  enum class After { Nothing, RoadStep, MonthElsewhere };
  // No choice; a year report; a month list that follows the month, stays, or starts disabled.
  for (const int type : {0, 1, 2, 13, 15}) {
    for (const After after : {After::Nothing, After::RoadStep, After::MonthElsewhere}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", then " << int(after));
      // Plays the same steps on a new form, with the tab made either before them or at the very
      // end by showing its page. The controls are returned as copies, since the next run replaces
      // the form they were read from.
      const auto run = [&](bool madeFirst) {
        NewForm();
        settings::TSettings& stored = form->Settings;
        stored.Lx600.WallpaperTheme = 2;
        stored.Lx2003.PrintDPI = 360;
        stored.Lx2003.CatalogTypeSettings[1].XOffset = QStringLiteral("1.5");
        stored.Lx2003.CatalogTypeSettings[2].YOffset = QStringLiteral("2.25");
        stored.Lx2006.CatalogItalic[2] = true;
        stored.Lx2006.CatalogCentre[2] = false;
        if (madeFirst) form->EnsureCatalogPage();
        // Start-up's order: the print settings, the road, the favourite.
        form->ShowCatalogStartSettings();
        Show(QDate(2011, 5, 9));
        if (type) form->SelectCatalogType(type);
        if (after == After::RoadStep) Show(QDate(2013, 8, 20));
        if (after == After::MonthElsewhere) form->ChosenMonth = 11;  // as the On This Day page's date does
        form->PageControl1->SetActivePageIndex(ShellPart::kCatalogPage);
        return read(*form);
      };
      // The declarators are evaluated from left to right, so the late form has been read before
      // the second run replaces it.
      const Controls late = run(false), first = run(true);
      EXPECT_TRUE(late == first) << "month " << late.month << " / " << first.month << ", count " << late.count
                                 << " / " << first.count << ", x " << late.xOffset.toStdString() << " / "
                                 << first.xOffset.toStdString();
    }
  }
}

// A start from print settings with garbage margins, a negative favourite report and no "DPI:".
class DamagedPrintSettingsTest : public LateCatalogTabTest {};

TEST_F(DamagedPrintSettingsTest, StartUpOpensTheTabAndTheCalendarsPrintWithTheUsualMargins) {
  QTemporaryDir windows;
  fakes.shell.folders[platform::SpecialFolder::Windows] = windows.path();
  // The folder is copied before the edits below, which damage the copy's LX2003.INI and leave the
  // factory's own file alone.
  CopyFactoryFolder();
  core::ProfileFile lx2003(InProgramFolder(QStringLiteral("LX2003.INI")));
  lx2003.DeleteKey(u"Print Preview", u"DPI:");
  lx2003.WriteString(u"Print Preview", u"X Offset 1:", QStringLiteral("garbage"));
  // Has the form of a number but lies far beyond the largest double, about 1.8e308. It tests
  // another path than "garbage", which is no number at all, and than the empty text of the next
  // line.
  lx2003.WriteString(u"Print Preview", u"Y Offset 1:", QStringLiteral("1e999"));
  lx2003.WriteString(u"Print Preview", u"X Offset 2:", QString());
  lx2003.WriteString(u"Prefs 2003", u"Favourite Report: ", QStringLiteral("-7"));
  // The edits have to be on disk before FormCreate, which reads the settings from the files.
  ASSERT_TRUE(lx2003.UpdateFile());
  // A later start, without the first start's message.
  core::ProfileFile lx600(InProgramFolder(QStringLiteral("LX600.INI")));
  lx600.WriteInteger(u"Settings", u"Times LX Used: ", 6);
  ASSERT_TRUE(lx600.UpdateFile());
  form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
  // In the tests an exit of the program arrives as an exception. Catching it here reports the exit
  // code as a failure of this test.
  try {
    form->FormCreate();
  } catch (const testsupport::ProcessExitCalled& e) {
    FAIL() << "start-up ended with " << e.code;
  }
  // The missing key is the one thing start-up reports; the margins are texts as typed and a
  // favourite report out of range selects nothing, so neither is damage.
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages().front().text,
            settings::DamagedSettingsMessage({QStringLiteral("LX2003.INI")}, true));
  EXPECT_EQ(form->PrintDPI(), 300);
  // Start-up alone does not make the tab. Showing its page two lines on does, and from then on the
  // pointer can be used.
  EXPECT_EQ(form->XOffset, nullptr);
  form->PageControl1->SetActivePageIndex(ShellPart::kCatalogPage);
  EXPECT_TRUE(form->DPIBut1->isChecked());
  // The damaged margin is shown as it was stored. The usual 0.75 takes its place when a page is
  // made, as the loop below checks through PrintXOffset.
  EXPECT_EQ(form->XOffset->text(), QStringLiteral("garbage"));
  for (const int id : {1, 2}) {
    (form.get()->*(PrintingPart::CatalogSelectorOf(id)->click))();
    form->SpeedButton37Click();
    const PageOp* title = Page().FindText(QString::number(form->ChosenYear));
    const PageOp* first = Page().Texts().front();
    ASSERT_NE(first, nullptr) << id;
    if (id == 1) {
      ASSERT_NE(title, nullptr);
      // Heights on the page count downwards as negative numbers, so a top margin of 0.75 puts the
      // title at -75. Its stored value was "1e999", which the usual margin has replaced.
      EXPECT_EQ(title->Y1, -75);
    }
    EXPECT_DOUBLE_EQ(form->PrintState.PrintXOffset, 0.75) << id;
  }
}

}  // namespace
