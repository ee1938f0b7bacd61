// The Conversion tab as the user works it: typing, the unit radios, the spinners and the
// precision.
#include <QDir>
#include <QFontMetrics>
#include <cmath>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "shell/FormFixture.h"
#include "shell/PageBuilders.h"
#include "shell/ShellUtilities.h"
#include "tools/MouseClick.h"
#include "tools/ConversionTables.h"
#include "widgets/TabSheets.h"
#include "widgets/FittedText.h"
#include "widgets/UpDown.h"

namespace {

class ConversionTabTest : public shelltest::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form->EnsureConversionPage();  // made as the tab first comes up; here without showing it
  }
  template <class T = QLineEdit>
  T* Control(const char* name) const {
    T* control = form->ConversionTabSheet->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QString Shown(const char* resultEdit) const { return Control(resultEdit)->text(); }
  // A result edit shows its whole text and the value it stands for, to the decimals shown.
  void ExpectShownWhole(const char* resultEdit, double value) const {
    QLineEdit* edit = Control(resultEdit);
    const QString text = edit->text();
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(text), widgets::FieldTextRoom(*edit)) << resultEdit;
    const qsizetype point = text.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
    EXPECT_NEAR(text.toDouble(), value, 0.5 * std::pow(10.0, -decimals) + 1e-9 * std::abs(value))
        << resultEdit << " " << text.toStdString();
  }
  // A press of a mouse button on a spinner's lower (down) arrow.
  static void Press(widgets::TUpDown* spinner, Qt::MouseButton button) {
    toolstest::MouseClick(spinner, button, QPoint(spinner->width() / 2, spinner->height() - 3));
  }
};

// The tab's controls are made as it first comes up, by its tab or by code, shown with the
// results of the inputs they start with.
TEST_F(ConversionTabTest, TheTabIsMadeAsItFirstComesUp) {
  NewForm();
  EXPECT_EQ(form->PrecisionEdit, nullptr);
  EXPECT_EQ(form->ConversionTabSheet->findChild<QLineEdit*>(QStringLiteral("FahEdit1")), nullptr);
  form->show();
  form->PageControl1->SelectByTab(ShellPart::kConversionPage);
  ASSERT_NE(form->PrecisionEdit, nullptr);
  EXPECT_EQ(form->PrecisionEdit->text(), QStringLiteral("8"));
  EXPECT_EQ(Shown("FahEdit1"), QStringLiteral("32.00000000"));  // 0 ºC
  EXPECT_TRUE(Control("FahEdit1")->isVisible());
  EXPECT_TRUE(form->ConversionTabSheet->Highlighted());  // its show handler ran
  // Made once.
  QLineEdit* const edit = form->PrecisionEdit;
  shell::BuildLatePages(*form);
  EXPECT_EQ(form->PrecisionEdit, edit);
  EXPECT_EQ(form->ConversionTabSheet->findChildren<QLineEdit*>(QStringLiteral("FahEdit1")).size(), 1);
}

TEST_F(ConversionTabTest, TypingConvertsIntoEveryUnitWithItsLabel) {
  Control("TemperatureEdit")->setText(QStringLiteral("100"));
  EXPECT_EQ(Shown("CenEdit1"), QStringLiteral("100.00000000"));
  EXPECT_EQ(Shown("FahEdit1"), QStringLiteral("212.00000000"));
  EXPECT_EQ(Shown("KelEdit1"), QStringLiteral("373.15000000"));
  EXPECT_EQ(Control<QLabel>("CenEdit1Label")->text(), QStringLiteral("\u00BAC"));
  EXPECT_EQ(Control<QLabel>("KelEdit1Label")->text(), QStringLiteral("\u00BAK"));
  EXPECT_EQ(Control<QLabel>("SqMilesEdit1Label")->text(), QStringLiteral("mi\u00B2"));
  // An empty input reads as 0.
  Control("TemperatureEdit")->clear();
  EXPECT_EQ(Shown("FahEdit1"), QStringLiteral("32.00000000"));
}

// Clicking any unit radio makes it the input's unit and runs that converter.
TEST_F(ConversionTabTest, EveryUnitRadioRunsItsConverter) {
  for (const tools::TConverterTable& table : tools::ConverterTables()) {
    auto* input = Control(table.InputName);
    input->setText(QStringLiteral("3"));
    for (int unit = 0; unit < table.UnitCount(); ++unit) {
      // A stale text shows whether the click ran the converter.
      for (int other = 0; other < table.UnitCount(); ++other) Control(table.Units[other].ResultName)->setText("x");
      auto* radio = Control<QRadioButton>(table.Units[unit].RadioName);
      toolstest::MouseClick(radio, Qt::LeftButton, QPoint(radio->width() / 2, radio->height() / 2));
      EXPECT_TRUE(radio->isChecked()) << table.Units[unit].RadioName;
      EXPECT_EQ(Shown(table.Units[unit].ResultName), QStringLiteral("3.00000000")) << table.Units[unit].RadioName;
      const double expected = tools::ConvertToAllUnits(table, unit, 3)[(unit + 1) % table.UnitCount()];
      const char* other = table.Units[(unit + 1) % table.UnitCount()].ResultName;
      // Eight decimals where the edit holds them, fewer for a large value.
      if (QFontMetrics(Control(other)->font()).horizontalAdvance(tools::ConversionResultText(expected, 8)) <=
          widgets::FieldTextRoom(*Control(other))) {
        EXPECT_EQ(Shown(other), tools::ConversionResultText(expected, 8)) << table.Units[unit].RadioName;
      }
      ExpectShownWhole(other, expected);
    }
  }
  // The inch radio with 1 inch: a twelfth of a foot.
  Control<QRadioButton>("InchesRadioButton")->click();
  Control("DistanceEdit")->setText(QStringLiteral("1"));
  EXPECT_EQ(Shown("FtEdit1"), QStringLiteral("0.08333333"));
}

TEST_F(ConversionTabTest, ARightClickOnASpinnerResetsItsInput) {
  Control<QRadioButton>("CentigradeRadioButton")->click();
  auto* input = Control("TemperatureEdit");
  auto* spinner = Control<widgets::TUpDown>("UpDown1");
  input->setText(QStringLiteral("100"));
  // The left button steps the value down and converts it; it resets nothing.
  Press(spinner, Qt::LeftButton);
  EXPECT_EQ(input->text(), QStringLiteral("99"));
  EXPECT_EQ(spinner->Position(), 99);
  EXPECT_EQ(Shown("KelEdit1"), QStringLiteral("372.15000000"));
  Press(spinner, Qt::RightButton);
  EXPECT_EQ(input->text(), QStringLiteral("0"));
  EXPECT_EQ(spinner->Position(), 0);
  EXPECT_EQ(Shown("FahEdit1"), QStringLiteral("32.00000000"));
  EXPECT_EQ(Shown("KelEdit1"), QStringLiteral("273.15000000"));

  // Each converter's spinner resets its own input only.
  for (const tools::TConverterTable& table : tools::ConverterTables()) {
    for (const tools::TConverterTable& other : tools::ConverterTables()) Control(other.InputName)->setText("7");
    Press(Control<widgets::TUpDown>(table.UpDownName), Qt::RightButton);
    for (const tools::TConverterTable& other : tools::ConverterTables())
      EXPECT_EQ(Control(other.InputName)->text(), &other == &table ? QStringLiteral("0") : QStringLiteral("7"))
          << table.UpDownName << " and " << other.InputName;
    EXPECT_EQ(Shown(table.Units[0].ResultName).toDouble(), 0.0) << table.UpDownName;
  }
}

TEST_F(ConversionTabTest, PrecisionShowsWhenTheConvertersRunNext) {
  Control<QRadioButton>("MetresRadioButton")->click();
  Control("DistanceEdit")->setText(QStringLiteral("5"));
  EXPECT_EQ(Shown("MEdit1"), QStringLiteral("5.00000000"));
  // A new precision is taken at once but shown only when a converter runs.
  Control("PrecisionEdit")->setText(QStringLiteral("0"));
  EXPECT_EQ(form->ConversionPrecision, 0);
  EXPECT_EQ(Shown("MEdit1"), QStringLiteral("5.00000000"));
  // Any button on the precision spinner runs all six (a right click steps nothing).
  Press(Control<widgets::TUpDown>("UpDown11"), Qt::RightButton);
  EXPECT_EQ(Shown("MEdit1"), QStringLiteral("  5"));
  EXPECT_EQ(Shown("CenEdit1").size(), 3);
  // The left button steps the precision and then runs them with it.
  Control("PrecisionEdit")->setText(QStringLiteral("3"));
  Press(Control<widgets::TUpDown>("UpDown11"), Qt::LeftButton);
  EXPECT_EQ(Control("PrecisionEdit")->text(), QStringLiteral("2"));
  EXPECT_EQ(Shown("MEdit1"), QStringLiteral("5.00"));
  // Text that is not a whole number and values past 15 are kept within 0..15.
  Control("PrecisionEdit")->setText(QStringLiteral("many"));
  EXPECT_EQ(form->ConversionPrecision, 0);
  Control("PrecisionEdit")->setText(QStringLiteral("400"));
  EXPECT_EQ(form->ConversionPrecision, 15);
  Control("DistanceEdit")->setText(QStringLiteral("1"));
  // As many of the fifteen decimals as the edit holds.
  EXPECT_TRUE(Shown("MEdit1").startsWith(QStringLiteral("1.0000000000"))) << Shown("MEdit1").toStdString();
  ExpectShownWhole("MEdit1", 1);
}

TEST_F(ConversionTabTest, ShowingTheTabLaysOutTheWindowAndHighlightsItsTab) {
  form->Settings.Lx600.AutoCentre = false;
  form->Calendar.JulianMode = true;
  form->EventsTabSheet->SetHighlighted(true);
  form->resize(300, 200);
  form->PageControl1->SetActivePageIndex(ShellPart::kConversionPage);
  EXPECT_EQ(form->size(), QSize(576, 454));
  EXPECT_TRUE(form->ConversionTabSheet->Highlighted());
  EXPECT_FALSE(form->EventsTabSheet->Highlighted());
  EXPECT_FALSE(form->Calendar.JulianMode);

  // With "Auto Centre" the window is also centred on the screen.
  form->Settings.Lx600.AutoCentre = true;
  form->Startup.SmallScreenOffset = 56;
  form->move(0, 0);
  form->PageControl1->SetActivePageIndex(ShellPart::kCalendarPage);
  form->PageControl1->SetActivePageIndex(ShellPart::kConversionPage);
  EXPECT_EQ(form->pos(), shell::CentredFullSizeOrigin(QGuiApplication::primaryScreen()->geometry().size(), 56));
}

// Renders the tab as the user sees it; run by hand (--gtest_also_run_disabled_tests) with
// ORLENDA_PNG_DIR set to look at the picture.
TEST_F(ConversionTabTest, DISABLED_RenderPng) {
  form->PageControl1->SetActivePageIndex(ShellPart::kConversionPage);
  form->show();
  QApplication::processEvents();
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QDir::tempPath());
  EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/conversion-tab.png")));
}

}  // namespace
