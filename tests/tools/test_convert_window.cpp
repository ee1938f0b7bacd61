// The conversion window and the main window's commands around it: its opening with the
// rates of the rates file, its lists, its copy buttons, the web links and the calculator.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include "shell/FormFixture.h"
#include "tools/MouseClick.h"
#include "printing/PageModel.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrinterBackend.h"
#include "tools/ConvertForm.h"
#include "tools/FinanceForm.h"
#include "tools/WindowPrint.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"

namespace {

class ConvertWindowTest : public shelltest::FormTest {
 protected:
  void WriteRates(const QByteArray& usd, const QByteArray& date = "12/03/2026") {
    WriteFile(InProgramFolder(QStringLiteral("ruve2007.ini")),
              "[Web]\r\nConvert=https://example.org/convert\r\nBody=https://example.org/body\r\n"
              "[Currencies]\r\nUSDToEUR=" + usd + "\r\nGBPToEUR=1.18\r\nJPYToEUR=0.0061\r\nDate=" + date + "\r\n");
  }
  tools::TConvertForm1& Window() { return *form->ConvertForm1; }
  QStringList Results() {
    QStringList lines;
    for (int i = 0; i < Window().ConvResults->count(); ++i) lines << Window().ConvResults->item(i)->text();
    return lines;
  }
};

TEST_F(ConvertWindowTest, OpensOnTheCurrenciesWithTheRatesOfTheFile) {
  WriteRates("0.92166");
  form->BitBtn4Click();
  ASSERT_NE(form->ConvertForm1, nullptr);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Window().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form->Currency.Rate(1), 0.92166);
  EXPECT_EQ(form->Currency.Rate(2), 1.18);
  EXPECT_EQ(form->Currency.RatesDate, QStringLiteral("12/03/2026"));
  EXPECT_EQ(Window().Label1->text(), QStringLiteral("Xch Rates: 12/03/2026"));
  // The third family and its second type: one US dollar.
  EXPECT_EQ(Window().ConvFamilies->currentIndex(), 2);
  EXPECT_EQ(Window().ConvFamilies->tabText(2), QStringLiteral("Euro Currencies"));
  EXPECT_EQ(Window().ConvTypes->currentRow(), 1);
  EXPECT_EQ(Window().ConvTypes->currentItem()->text(), QStringLiteral("US Dollar (USD)"));
  const QStringList lines = Results();
  ASSERT_EQ(lines.size(), 23);
  EXPECT_EQ(lines[0], QStringLiteral("0.9217 Euro (EUR)"));
  EXPECT_EQ(lines[1], QStringLiteral("1.0000 US Dollar (USD)"));

  // Opening it again re-reads the file: the same window, the new rate.
  auto* first = form->ConvertForm1;
  WriteRates("0.5", "13/03/2026");
  form->ToolButton31Click();
  EXPECT_EQ(form->ConvertForm1, first);
  EXPECT_EQ(Results()[0], QStringLiteral("0.5000 Euro (EUR)"));
  EXPECT_EQ(Window().Label1->text(), QStringLiteral("Xch Rates: 13/03/2026"));
}

// A rate that is not a number keeps the rate held so far; one of 0 or below is read, and
// the window lists what it can and then says it cannot calculate.
TEST_F(ConvertWindowTest, BadRatesInTheFile) {
  struct Case {
    QByteArray usd;
    bool kept;
  } const cases[] = {{"abc", true}, {"inf", true}, {"", true}, {"0", false}, {"-1", false}};
  for (const Case& c : cases) {
    form->Currency.CurrencyRates[0] = 0.8;
    WriteRates(c.usd);
    form->BitBtn4Click();
    const QStringList lines = Results();
    if (c.kept) {
      EXPECT_EQ(form->Currency.Rate(1), 0.8) << c.usd.data();
      EXPECT_EQ(lines[0], QStringLiteral("0.8000 Euro (EUR)")) << c.usd.data();
      EXPECT_EQ(lines.size(), 23) << c.usd.data();
    } else {
      EXPECT_EQ(lines, (QStringList{QStringLiteral("Cannot calculate value!")})) << c.usd.data();
      // From the euro, the lines before the dollar are still listed.
      Window().ConvTypes->setCurrentRow(0);
      EXPECT_EQ(Results(), (QStringList{QStringLiteral("1.0000 Euro (EUR)"), QStringLiteral("Cannot calculate value!")}))
          << c.usd.data();
    }
  }
}

TEST_F(ConvertWindowTest, AMissingRatesFileEndsTheProgram) {
  EXPECT_EQ(ExitCodeOf([&] { form->BitBtn4Click(); }), 1);
  ASSERT_FALSE(fakes.dialogs.Messages().empty());
  EXPECT_TRUE(fakes.dialogs.Messages().back().text.contains(QStringLiteral("ruve2007.ini")));
}

TEST_F(ConvertWindowTest, ValueResultsAndClipboard) {
  WriteRates("0.92166");
  form->BitBtn4Click();
  // An empty value converts as 0.
  Window().ConvValue->clear();
  for (const QString& line : Results()) EXPECT_TRUE(line.startsWith(QStringLiteral("0.0000 "))) << line.toStdString();
  Window().ConvValue->setText(QStringLiteral("10"));
  EXPECT_EQ(Results()[0], QStringLiteral("9.2166 Euro (EUR)"));

  // A click on a result line takes the line and its number.
  QListWidget* results = Window().ConvResults;
  const QRect line4 = results->visualItemRect(results->item(4));
  toolstest::MouseClick(results->viewport(), Qt::LeftButton, line4.center());
  EXPECT_EQ(Window().MaskEdit1->text(), QStringLiteral("18.0261 German Mark (DEM)"));
  EXPECT_EQ(Window().RxCalcEdit1->text(), QStringLiteral("18.0261 "));
  Window().BitBtn2->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("18.0261 German Mark (DEM)"));
  Window().BitBtn1->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("18.0261 "));

  // Another family lists its own types with the first selected.
  Window().ConvFamilies->setCurrentIndex(1);
  EXPECT_EQ(Window().ConvTypes->currentItem()->text(), QStringLiteral("Miles"));
  EXPECT_EQ(Results()[6], QStringLiteral("16093.4400 Metres"));

  // The spinner: a right click sets the value to 0 and converts it; a left one steps.
  widgets::TUpDown* spinner = Window().ConvValueIncDec;
  toolstest::MouseClick(spinner, Qt::LeftButton, QPoint(spinner->width() / 2, 2));
  EXPECT_EQ(Window().ConvValue->text(), QStringLiteral("11"));
  toolstest::MouseClick(spinner, Qt::RightButton, QPoint(spinner->width() / 2, 2));
  EXPECT_EQ(Window().ConvValue->text(), QStringLiteral("0"));
  EXPECT_EQ(Results()[6], QStringLiteral("0.0000 Metres"));
}

// With fewer families or types than the window selects on showing, it takes the first.
TEST(ConvertWindow, SelectsTheFirstWhereThereAreTooFew) {
  tools::TConversionRegistry registry;
  tools::TCurrencyState currency;
  const auto only = registry.RegisterConversionFamily(QStringLiteral("Length"));
  registry.RegisterConversionType(only, QStringLiteral("Metres"), 1.0);
  tools::TConvertForm1 window(registry, currency);
  window.FormShow();
  EXPECT_EQ(window.ConvFamilies->currentIndex(), 0);
  EXPECT_EQ(window.ConvTypes->currentRow(), 0);
  EXPECT_EQ(window.ConvResults->item(0)->text(), QStringLiteral("1.0000 Metres"));
  // A family without types: no base type.
  tools::TConversionRegistry none;
  none.RegisterConversionFamily(QStringLiteral("Empty"));
  tools::TConvertForm1 empty(none, currency);
  empty.FormShow();
  EXPECT_EQ(empty.ConvResults->item(0)->text(), QStringLiteral("No base type!"));
}

TEST_F(ConvertWindowTest, WebLinksOpenTheAddressesOfTheNewsFile) {
  form->Settings.News.WebLinks[QStringLiteral("Convert")] = QStringLiteral("https://example.org/convert");
  form->Settings.News.WebLinks[QStringLiteral("Body")] = QStringLiteral("https://example.org/body");
  form->BitBtn3Click();
  form->BitBtn6Click();
  ASSERT_EQ(fakes.launcher.urls.size(), 2u);
  EXPECT_EQ(fakes.launcher.urls[0], QUrl(QStringLiteral("https://example.org/convert")));
  EXPECT_EQ(fakes.launcher.urls[1], QUrl(QStringLiteral("https://example.org/body")));
}

// The Conversion page is the way to the currency window, the loan calculator and the links.
TEST_F(ConvertWindowTest, TheConversionPageButtonsOpenTheWindowsAndLinks) {
  WriteRates("0.92166");
  form->Settings.News.WebLinks[QStringLiteral("Convert")] = QStringLiteral("https://example.org/convert");
  form->Settings.News.WebLinks[QStringLiteral("Body")] = QStringLiteral("https://example.org/body");
  form->EnsureConversionPage();
  const auto click = [&](const char* name) {
    auto* button = form->ConversionTabSheet->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
  };
  click("BitBtn4");
  ASSERT_NE(form->ConvertForm1, nullptr);
  EXPECT_TRUE(Window().isVisible());
  click("BitBtn2");
  ASSERT_NE(form->Fc_Form1, nullptr);
  EXPECT_TRUE(form->Fc_Form1->isVisible());
  click("BitBtn3");
  click("BitBtn6");
  ASSERT_EQ(fakes.launcher.urls.size(), 2u);
  EXPECT_EQ(fakes.launcher.urls[1], QUrl(QStringLiteral("https://example.org/body")));
  click("ToolButton32");
  EXPECT_EQ(fakes.dialogs.Messages().size(), 1u) << "no calculator on the fake path";
}

TEST_F(ConvertWindowTest, CalculatorIsTheFirstFoundOnThePath) {
  fakes.launcher.onPath[QStringLiteral("kcalc")] = QStringLiteral("/usr/bin/kcalc");
  fakes.launcher.onPath[QStringLiteral("xcalc")] = QStringLiteral("/usr/bin/xcalc");
  form->ToolButton32Click();
  ASSERT_EQ(fakes.launcher.programs.size(), 1u);
  EXPECT_EQ(fakes.launcher.programs[0].program, QStringLiteral("/usr/bin/kcalc"));
  EXPECT_TRUE(fakes.launcher.programs[0].arguments.isEmpty());
  EXPECT_TRUE(fakes.dialogs.Messages().empty());

  fakes.launcher.answer = false;
  form->ToolButton32Click();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.contains(QStringLiteral("could not be started")));

  fakes.launcher.onPath.clear();
  form->ToolButton32Click();
  EXPECT_EQ(fakes.launcher.programs.size(), 2u);  // nothing more started
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(fakes.dialogs.Messages()[1].text.startsWith(QStringLiteral("No calculator was found")));
}

TEST_F(ConvertWindowTest, PrintsThePictureOfTheMainWindow) {
  printing::JobLogPrinter jobs;
  form->PreviewPrinter1->SetBackend(jobs);
  form->resize(576, 454);
  form->ToolButton30Click();
  ASSERT_EQ(jobs.jobs.size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
  const printing::JobLogPrinter::Job& job = jobs.jobs[0];
  EXPECT_TRUE(job.ended);
  EXPECT_EQ(job.title, form->windowTitle());
  ASSERT_EQ(job.sheets.size(), 1u);
  const auto pictures = job.sheets[0].page->OpsOf(printing::OpKind::StretchImage);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->Image.size(), QSize(576, 454));
  const QSize units = tools::WindowPictureUnits({576, 454}, printing::ScreenPixelsPerInch(),
                                                printing::FrameUnits(job.sheets[0].page->Metrics));
  EXPECT_EQ(QRect(QPoint(pictures[0]->X1, pictures[0]->Y1), QPoint(pictures[0]->X2, pictures[0]->Y2)),
            QRect(QPoint(0, 0), QPoint(units.width(), -units.height())));
  // The preview printer's own document is not touched.
  EXPECT_EQ(form->PreviewPrinter1->PageCount(), 0);

  // No printer: the offer of a PDF file (declined); one that fails: a message. No job.
  jobs.installed = false;
  form->ToolButton30Click();
  jobs.installed = true;
  jobs.failMetrics = true;
  form->ToolButton30Click();
  EXPECT_EQ(jobs.jobs.size(), 1u);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].text, QString::fromUtf16(printing::kSavePdfQuestion));
  EXPECT_TRUE(fakes.dialogs.Messages()[1].text.startsWith(QStringLiteral("The window could not be printed")));
}

TEST(WindowPrint, KeepsTheScreenSizeOrShrinksToThePrintableArea) {
  EXPECT_EQ(tools::WindowPictureUnits({576, 454}, 96, {2000, 2800}), QSize(1524, 1201));
  EXPECT_EQ(tools::WindowPictureUnits({2000, 1000}, 100, {2540, 3000}), QSize(2540, 1270));
  EXPECT_EQ(tools::WindowPictureUnits({500, 2000}, 100, {3000, 2540}), QSize(635, 2540));
  EXPECT_EQ(tools::WindowPictureUnits({}, 96, {2000, 2800}), QSize());
}

// Renders the window; run by hand (--gtest_also_run_disabled_tests) with ORLENDA_PNG_DIR set.
TEST_F(ConvertWindowTest, DISABLED_RenderPng) {
  WriteRates("0.92166");
  form->BitBtn4Click();
  QApplication::processEvents();
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QDir::tempPath());
  EXPECT_TRUE(Window().grab().save(folder + QStringLiteral("/conversion-window.png")));
}

}  // namespace
