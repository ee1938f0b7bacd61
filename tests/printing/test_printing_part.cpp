// The main window's side of the printed pages: the stored resolution, the week start of the
// settings, a printed page run through the window (preview, direct print, a failing drawing)
// and the always-on-top hand-over to the preview.
#include <gtest/gtest.h>
#include <stdexcept>

#include "printing/PreviewForm.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrinterBackend.h"
#include "shell/FormFixture.h"

using namespace printing;

namespace {

class PrintingPartTest : public shelltest::FormTest {
 protected:
  // The base SetUp comes first because it provides the form used here. The modal run is replaced
  // by a counter that returns at once, so a preview is counted without waiting for a user, and
  // print jobs go to the log in jobs.
  void SetUp() override {
    FormTest::SetUp();
    form->PreviewPrinter1->SetBackend(jobs);
    form->PreviewPrinter1->Environment.runModal = [this](QDialog&) {
      ++previews;
      return 0;
    };
  }
  JobLogPrinter jobs;
  int previews = 0;
};

TEST_F(PrintingPartTest, TheStoredResolutionIsThreeHundredUnlessItIsThreeHundredAndSixty) {
  form->Settings.Lx2003.PrintDPI = 0;  // a settings file without "DPI:"
  EXPECT_EQ(form->PrintDPI(), 300);
  form->Settings.Lx2003.PrintDPI = 360;
  EXPECT_EQ(form->PrintDPI(), 360);
}

// June 2008 begins on a Sunday, which tells the two week starts apart. Sunday-first, a whole row
// of May comes first and the 1st is in cell 8; Monday-first it closes the first row in cell 7. The
// grid counts its cells from 1.
TEST_F(PrintingPartTest, TheMonthGridFollowsTheWeekStartOfTheSettings) {
  calendar::TMonthGrid grid;
  calendar::TWeekNumbers weeks;
  form->Settings.Lx600.SundayFirst = true;
  form->GenerateCalendar(0, 6, 2008, grid, weeks);
  EXPECT_EQ(grid[8].Text, "1");
  form->Settings.Lx600.SundayFirst = false;
  form->GenerateCalendar(0, 6, 2008, grid, weeks);
  EXPECT_EQ(grid[7].Text, "1");
}

TEST_F(PrintingPartTest, APrintedPageIsPreviewedOrPrintedAndKeepsTheMarginsItRead) {
  CatalogTitleChoice choice;
  choice.xOffsetText = QStringLiteral("1.5");
  // This text is no number, so the offset must come out as 0.75, while the readable 1.5 is kept.
  choice.yOffsetText = QStringLiteral("oops");
  const auto draw = [&] {
    const PageFrame frame = form->OpenCatalogPage(choice, 24, form->PrintDPI());
    form->PreviewPrinter1->Canvas().TextOut(frame.x0, frame.y0, QStringLiteral("2008"));
  };
  form->RunPrintedPage(draw);
  EXPECT_EQ(previews, 1);
  EXPECT_DOUBLE_EQ(form->PrintState.PrintXOffset, 1.5);
  EXPECT_DOUBLE_EQ(form->PrintState.PrintYOffset, 0.75);
  const PageOp* title = form->PreviewPrinter1->GetPage(0).FindText(QStringLiteral("2008"));
  ASSERT_NE(title, nullptr);
  // One unit of offset is 100 page units, and y runs downwards as negative: 1.5 gives 150 and 0.75
  // gives -75.
  EXPECT_EQ(QPoint(title->X1, title->Y1), QPoint(150, -75));

  form->PrintState.DirectPrint = true;
  form->RunPrintedPage(draw);
  // The preview count stays at 1 and the log gains one job, so direct printing replaces the
  // preview.
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(jobs.jobs.size(), 1u);
  // A generator that always previews does, whatever DirectPrint says.
  form->RunPrintedPage(draw, true);
  EXPECT_EQ(previews, 2);
}

// The drawing throws after it has opened the page and printed a text. RunPrintedPage must catch
// that, show one message holding the exception's text, and still preview the half-drawn page.
TEST_F(PrintingPartTest, AFailingDrawingShowsAMessageAndThePageAndTheProgramRunsOn) {
  form->RunPrintedPage([&] {
    form->OpenCatalogPage({}, 24, 300);
    form->PreviewPrinter1->Canvas().TextOut(75, -75, QStringLiteral("half"));
    throw std::runtime_error("no such picture");
  });
  EXPECT_FALSE(fakes.exit.Called());
  EXPECT_EQ(previews, 1);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.contains(QStringLiteral("no such picture")));
}

TEST_F(PrintingPartTest, ThePreviewTakesTheMainWindowOffAlwaysOnTop) {
  form->Settings.Lx600.AlwaysOnTop = true;
  form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // The replaced modal run returns at once, so the test creates the preview form and calls
  // FormShow itself. Both the stored setting and the window flag must then be off.
  form->RunPrintedPage([&] { form->OpenCatalogPage({}, 24, 300); });
  std::unique_ptr<TPreviewForm> preview = form->PreviewPrinter1->CreatePreviewForm();
  preview->FormShow();
  EXPECT_FALSE(form->Settings.Lx600.AlwaysOnTop);
  EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
