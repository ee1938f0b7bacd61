// The preview window on a finished document: page texts and buttons, zoom by the list and by
// clicks, the two-page view, going to a page, printing the shown page, saving and the
// always-on-top hand-over.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "PrintingTestSupport.h"
#include "printing/PageExport.h"
#include "printing/PageModel.h"
#include "printing/PageSetupForm.h"
#include "printing/PreviewForm.h"

using namespace printing;
using printingtest::PrinterRig;

namespace {

// The test framework makes a new fixture object for each test, so printer settings, queued answers
// and logged jobs do not pass from one test to the next.
class PreviewFormTest : public ::testing::Test {
 protected:
  // BeginDoc already opens page 1, so NewPage runs from the second page on: three pages take two
  // calls. EndDoc has to follow before a preview can be made.
  void Document(int pages) {
    rig.printer.BeginDoc();
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) rig.printer.NewPage();
      PageCanvas& canvas = rig.printer.Canvas();
      // A new canvas starts with a clear brush, so the colour has to be set before the fill or the
      // page would stay blank.
      canvas.SetBrushColor(kBlack);
      // Canvas units are 1/254 inch and y runs downwards into the negative. The A4 page's
      // printable 2380 x 3408 pixels at 300 dpi come to about 2015 x 2885 units.
      canvas.FillRect(0, 0, 2015, -2885);  // the whole printable area black
      canvas.TextOut(75, -75, QString::number(page));
    }
    rig.printer.EndDoc();
  }

  // The document has to be ended first, since CreatePreviewForm gives null while it is open. The
  // normal window state is set before the size because a maximised window would not keep the size
  // asked for.
  std::unique_ptr<TPreviewForm> Show(QSize size = QSize(1024, 768)) {
    std::unique_ptr<TPreviewForm> form = rig.printer.CreatePreviewForm();
    form->setWindowState(Qt::WindowNoState);
    form->resize(size);
    form->show();
    // Pending show and resize events are handled here, so the tests meet a layout made for the
    // final size.
    QApplication::processEvents();
    return form;
  }

  // sendEvent delivers press and release before it returns, so a check can follow a click at once.
  // The press reports its button as held, the release reports none held.
  static void Click(QWidget* box, QPoint at, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
  }

  PrinterRig rig;
};

TEST_F(PreviewFormTest, OnePageShowsPageOneOfOneWithTheMovesDisabled) {
  Document(1);
  int shown = 0;
  // The callback has to be in place before the window is shown. The count of 1 at the end shows
  // that it ran once for one showing.
  rig.printer.Environment.previewShown = [&] { ++shown; };
  auto form = Show();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Print Preview"));
  EXPECT_EQ(form->CurPageLabel->text(), QStringLiteral("Page 1 of 1"));
  for (QToolButton* button : {form->NextPageBut, form->PrevPageBut, form->NextPageSpeed, form->LastPageSpeed,
                              form->PrevPageSpeed, form->FirstPageSpeed, form->PageNumSpeed})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  EXPECT_TRUE(form->FitPageBut->isChecked());
  EXPECT_EQ(shown, 1);
}

TEST_F(PreviewFormTest, ThePrintersGridAndZoomSettingsOpenTheWindow) {
  Document(2);
  // The form takes these settings from the printer when it is made, so each change comes before
  // its own CreatePreviewForm and no window needs to be shown.
  rig.printer.ShowGrid = true;
  rig.printer.ZoomOption = TZoomOption::zoFitToWidth;
  auto width = rig.printer.CreatePreviewForm();
  EXPECT_TRUE(width->GridBut->isChecked());
  EXPECT_EQ(width->ZoomBox->currentIndex(), kZoomFitWidth);
  rig.printer.ZoomOption = TZoomOption::zoTwoPages;
  EXPECT_TRUE(rig.printer.CreatePreviewForm()->TwoPageBut->isChecked());
  rig.printer.ZoomOption = TZoomOption::zoCustom;
  // ZoomVal is a percentage, unlike the form's Zoom, which is a factor: 250 here is a factor of
  // 2.5, just as 20.0 is labelled 2,000%.
  rig.printer.ZoomVal = 250;
  auto custom = rig.printer.CreatePreviewForm();
  EXPECT_EQ(custom->ZoomLabel->text(), QStringLiteral("250%"));
}

TEST_F(PreviewFormTest, NoPreviewWhileTheDocumentIsOpen) {
  rig.printer.BeginDoc();
  EXPECT_EQ(rig.printer.CreatePreviewForm(), nullptr);
  // Preview reports the missing form in a message box and does not throw. The modal count of 0
  // shows that no preview window was run.
  rig.printer.Preview();
  ASSERT_EQ(rig.dialogs.Messages().size(), 1u);
  EXPECT_EQ(rig.dialogs.Messages()[0].text, QStringLiteral("Error on getting preview form"));
  EXPECT_EQ(rig.dialogs.Messages()[0].caption, QStringLiteral("Error"));
  EXPECT_EQ(rig.modals, 0);
}

TEST_F(PreviewFormTest, ClickZoomStopsAtTwentyAndAtFifteenHundredths) {
  Document(1);
  auto form = Show();
  // With a factor of 1.5 a click, fourteen clicks multiply the zoom by about 292, enough to reach
  // 20 even from the lowest zoom of 0.15.
  for (int click = 0; click < 14; ++click) Click(form->PB1, QPoint(10, 10), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(form->Zoom(), 20.0);
  EXPECT_EQ(form->ZoomLabel->text(), QStringLiteral("2,000%"));
  // After a click the list moves to its entry for the current zoom, as the zoom no longer comes
  // from a fixed entry.
  EXPECT_EQ(form->ZoomBox->currentIndex(), kZoomCurrent);
  // Coming down from 20 to 0.15 is a factor of about 133, or thirteen clicks at 1.5 each. The rest
  // of the thirty press against the lower limit.
  for (int click = 0; click < 30; ++click) Click(form->PB1, QPoint(1, 1), Qt::RightButton);
  EXPECT_DOUBLE_EQ(form->Zoom(), 0.15);
  EXPECT_EQ(form->ZoomLabel->text(), QStringLiteral("15%"));
}

TEST_F(PreviewFormTest, TheZoomListAndTheFitButtons) {
  Document(1);
  auto form = Show();
  // Entry 6 is 100 %. The test selects it and then calls the handler itself, as it does for the
  // buttons.
  form->ZoomBox->setCurrentIndex(6);
  form->ZoomBoxChange();
  EXPECT_EQ(form->ZoomLabel->text(), QStringLiteral("100%"));
  // A 300-dpi A4 sheet at 100 % on a 96-dpi window.
  EXPECT_EQ(form->PagePanel->size(), QSize(static_cast<int>(96 * 2480 / 300.0), static_cast<int>(96 * 3508 / 300.0)));
  EXPECT_FALSE(form->FitPageBut->isChecked());
  form->FitWidthButClick();
  EXPECT_TRUE(form->FitWidthBut->isChecked());
  // The 20 pixels are what the layout takes off the client width before fitting the sheet. The
  // sheet's size is cut to whole pixels, hence the tolerance of 1.
  EXPECT_NEAR(form->PagePanel->width(), form->ScrollBox1->viewport()->width() - 20, 1);  // truncated
}

TEST_F(PreviewFormTest, TheSecondSheetShowsTheNextPageAndStaysBlankOnTheLast) {
  Document(2);
  auto form = Show(QSize(1400, 800));
  // setChecked does not emit clicked, so the button's state is set first and its handler is then
  // called by hand.
  form->TwoPageBut->setChecked(true);
  form->TwoPageButClick();
  ASSERT_TRUE(form->PagePanel2->isVisible());
  // One pixel at the centre is enough: a drawn page is black there, well under 64, while an empty
  // sheet is light. The page number sits near the top left corner, clear of that point.
  const auto inkAtCentre = [](QWidget* sheet) {
    const QImage image = sheet->grab().toImage();
    return qGray(image.pixel(image.width() / 2, image.height() / 2)) < 64;
  };
  EXPECT_TRUE(inkAtCentre(form->PB1));
  EXPECT_TRUE(inkAtCentre(form->PB2));
  // Page 2 moves to the left sheet. There is no page 3 for the right one, so it stays empty
  // instead of repeating a page.
  form->NextPageButClick();
  EXPECT_EQ(form->CurPageLabel->text(), QStringLiteral("Page 2 of 2"));
  EXPECT_TRUE(inkAtCentre(form->PB1));
  EXPECT_FALSE(inkAtCentre(form->PB2));
  EXPECT_FALSE(form->NextPageBut->isEnabled());
  EXPECT_TRUE(form->FirstPageSpeed->isEnabled());
}

TEST_F(PreviewFormTest, GoingToAPageAndPrintingTheShownPage) {
  Document(3);
  auto form = Show();
  // The rig calls this function in place of running a dialog and takes its return value as the
  // dialog's result. It is set before the click that opens the dialog, and a dialog of another
  // type gets 0, which is a rejection.
  rig.shown = [](QDialog& dialog) {
    auto* go = dynamic_cast<TGoPageForm*>(&dialog);
    if (!go) return 0;
    EXPECT_EQ(go->PageNum->maximum(), 3);
    EXPECT_EQ(go->PageNum->value(), 1);
    go->PageNum->setValue(3);
    return static_cast<int>(QDialog::Accepted);
  };
  form->PageNumSpeedClick();
  EXPECT_EQ(form->CurPageLabel->text(), QStringLiteral("Page 3 of 3"));
  EXPECT_TRUE(form->PrevPageBut->isEnabled());

  // With the selection chosen, the range 1 to 3 in the answer is not used: the job holds one
  // sheet, the shown page 3.
  rig.jobs.answer = PrintChoice{TPrintRange::prSelection, 1, 3, 1};
  form->PrintButClick();
  ASSERT_EQ(rig.jobs.jobs.size(), 1u);
  ASSERT_EQ(rig.jobs.jobs[0].sheets.size(), 1u);
  EXPECT_EQ(rig.jobs.jobs[0].sheets[0].pageNumber, 3);

  // Without a printer the window offers a PDF file and stays.
  rig.jobs.installed = false;
  form->PrintButClick();
  // No answer was queued, so the question counts as declined. The window stays open and no second
  // message follows.
  ASSERT_EQ(rig.dialogs.Messages().size(), 1u);
  EXPECT_EQ(rig.dialogs.Messages()[0].text, QString::fromUtf16(kSavePdfQuestion));
  EXPECT_TRUE(form->isVisible());
  // A printer that fails says there is none.
  rig.jobs.installed = true;
  // The printer is present but fails when asked for its page, so no PDF is offered and the second
  // message is the one about the missing printer.
  rig.jobs.failMetrics = true;
  form->PrintButClick();
  ASSERT_EQ(rig.dialogs.Messages().size(), 2u);
  EXPECT_EQ(rig.dialogs.Messages()[1].text, QString::fromUtf16(kNoPrinterMessage));
}

TEST_F(PreviewFormTest, SavingAsksForANameAndACancelledSaveWritesNothing) {
  Document(2);
  auto form = Show();
  QTemporaryDir folder;
  form->AboutButClick();  // cancelled: no name
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  // One chosen name serves all pages: the page number goes in front of the suffix and the suffix
  // is written in upper case, so year.emf becomes year1.EMF and year2.EMF.
  rig.dialogs.QueueFileName(folder.path() + QStringLiteral("/year.emf"));
  form->AboutButClick();
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
            QStringList({QStringLiteral("year1.EMF"), QStringLiteral("year2.EMF")}));
  ASSERT_EQ(rig.dialogs.FileRequests().size(), 2u);
  EXPECT_EQ(rig.dialogs.FileRequests()[1].filter, QStringLiteral("Enhanced MetaFiles|*.EMF|All Files|*.*"));
  // A save into a folder that does not exist says why.
  rig.dialogs.QueueFileName(folder.path() + QStringLiteral("/missing/year.jpg"));
  form->SaveasJpeg1Click();
  EXPECT_EQ(rig.dialogs.FileRequests()[2].filter, QStringLiteral("JPEG Files|*.jpg;*.jpeg|All Files|*.*"));
  ASSERT_EQ(rig.dialogs.Messages().size(), 1u);
  // The message names the numbered file that could not be written, not the name that was chosen,
  // and there is one message although the document has two pages.
  EXPECT_TRUE(rig.dialogs.Messages()[0].text.contains(QStringLiteral("year1.JPG")));
}

// The sample pages a person looks at (not run by default): the preview window at 1024 x 768,
// the page-setup and go-to-page dialogs as PNGs, and a year of month blocks printed to PDF and saved as EMF and JPEG, all in the
// temporary folder as orlenda-sample.*.
TEST_F(PreviewFormTest, DISABLED_WriteSamplePages) {
  const auto drawYear = [&](TPreviewPrinter& printer) {
    const PageFrame frame = OpenPage(printer, CatalogTitleChoice{}, 24, 300);
    PageCanvas& canvas = printer.Canvas();
    PlaceTitle(canvas, frame, QStringLiteral("2008"), 2100, 0);
    canvas.Font.SetSize(12);
    calendar::TMonthGrid grid;
    calendar::TWeekNumbers weeks;
    const MonthBlockStyle style;
    int y = frame.y0 - 130;
    for (int month = 1; month <= 12; ++month) {
      GenerateCalendar(calendar::kGregorianMode, month, 2008, true, grid, weeks);
      // Odd months stand in the left column and even months 1010 units to the right, which makes
      // six rows of two.
      const int x = month % 2 ? frame.x0 : frame.x0 + 1010;
      const int bottom = DrawMonthBlock(canvas, x, y, MonthBlockTitle(month, 2008), grid, weeks, true, style);
      // After an odd month y climbs 8 * 48 = 384 units from the block's bottom, to start its
      // neighbour in the same row. After an even month it drops 20 units below the block for the
      // next row.
      y = month % 2 ? bottom + 8 * 48 : bottom - 20;
    }
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(qRgb(255, 200, 0));
    canvas.Draw(1900, -75, icon);
    printer.EndDoc();
  };
  const QString stem = QDir::temp().filePath(QStringLiteral("orlenda-sample"));
  drawYear(rig.printer);
  auto form = Show();
  form->GridBut->setChecked(true);
  form->GridButClick();
  QApplication::processEvents();
  form->grab().save(stem + QStringLiteral("-preview.png"));
  form->close();
  TPageSetupForm setup(rig.printer);
  setup.FormShow();
  setup.grab().save(stem + QStringLiteral("-pagesetup.png"));
  TGoPageForm go;
  go.PageNum->setValue(1);
  go.grab().save(stem + QStringLiteral("-gopage.png"));

  QtPrinterBackend pdf(stem + QStringLiteral(".pdf"));
  rig.printer.SetBackend(pdf);
  // Dialogs are answered with 0 at once, so the run does not wait for a person.
  rig.printer.Environment.runModal = [](QDialog&) { return 0; };
  // The year is drawn again after the change of printer because a page keeps the metrics of the
  // printer it was recorded against.
  drawYear(rig.printer);
  rig.printer.NewPage();  // a second page for the page count
  rig.printer.Canvas().TextOut(75, -75, QStringLiteral("Page 2"));
  rig.printer.EndDoc();
  rig.printer.PrintRange(0, 1);
  QString error;
  EXPECT_TRUE(SavePages(rig.printer, stem + QStringLiteral(".emf"), PageFileFormat::Emf, &error)) << error.toStdString();
  EXPECT_TRUE(SavePages(rig.printer, stem + QStringLiteral(".jpg"), PageFileFormat::Jpeg, &error)) << error.toStdString();
}

}  // namespace
