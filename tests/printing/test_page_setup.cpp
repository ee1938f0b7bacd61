// The page-setup dialog and the form settings under the registry: the stored defaults reach
// the preview printer at start-up, bad stored values keep what was there, and the window's
// position and state are kept as the platform keeps them.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "PrintingTestSupport.h"
#include "printing/FormSettings.h"
#include "printing/PageSetupForm.h"

using namespace printing;
using platform::RegistryRoot;
using printingtest::PrinterRig;

namespace {

// Values under this key are named after the dialog's controls, such as LeftEdit or PortBut, and
// the stored-defaults tests read and plant them here.
const QString kValues = QStringLiteral("Software\\Orlenda\\PageSetupForm\\Values");
// The window's place has a key of its own beside the values, so a moved window does not count as a
// stored default.
const QString kPosition = QStringLiteral("Software\\Orlenda\\PageSetupForm\\Position");

TEST(FormSettings, TheWindowStateText) {
  // Upper, lower and mixed case all match. Text that names no state, here the empty string and
  // "big", gives the normal state instead of an error.
  const std::pair<const char*, Qt::WindowState> cases[] = {
      {"MAXIMIZED", Qt::WindowMaximized}, {"maximized", Qt::WindowMaximized}, {"Maximized", Qt::WindowMaximized},
      {"MINIMIZED", Qt::WindowMinimized}, {"NORMAL", Qt::WindowNoState},     {"Normal", Qt::WindowNoState},
      {"", Qt::WindowNoState},            {"big", Qt::WindowNoState}};
  for (const auto& [text, state] : cases)
    EXPECT_EQ(TFormSettings::WindowStateFromText(QString::fromLatin1(text)), state) << text;
  EXPECT_EQ(TFormSettings::WindowStateText(Qt::WindowMaximized), QStringLiteral("MAXIMIZED"));
  EXPECT_EQ(TFormSettings::WindowStateText(Qt::WindowMinimized), QStringLiteral("MINIMIZED"));
  EXPECT_EQ(TFormSettings::WindowStateText(Qt::WindowNoState), QStringLiteral("NORMAL"));
}

TEST(FormSettings, SavingAMaximisedWindowKeepsItsNormalPlace) {
  PrinterRig rig;
  QWidget window;
  // The object name becomes the last part of the registry key. kPosition points at this window's
  // values just because the name is PageSetupForm.
  window.setObjectName(QStringLiteral("PageSetupForm"));
  TFormSettings settings(&window, &rig.registry, QStringLiteral("Orlenda"));
  EXPECT_EQ(settings.GetKeyName(), QStringLiteral("Software\\Orlenda\\PageSetupForm"));
  // 40 and 300 are planted before the save. Reading them back afterwards shows that saving a
  // maximised window leaves the stored normal place alone and does not write the maximised
  // geometry over it.
  rig.registry.WriteInteger(RegistryRoot::CurrentUser, kPosition, QStringLiteral("Left"), 40);
  rig.registry.WriteInteger(RegistryRoot::CurrentUser, kPosition, QStringLiteral("Width"), 300);
  window.setWindowState(Qt::WindowMaximized);
  settings.SaveSettings();
  // The zeros differ from the planted numbers, so a read that filled in nothing would fail the
  // comparisons with 40 and 300.
  qint32 left = 0, width = 0;
  QString state;
  rig.registry.ReadInteger(RegistryRoot::CurrentUser, kPosition, QStringLiteral("Left"), left, false);
  rig.registry.ReadInteger(RegistryRoot::CurrentUser, kPosition, QStringLiteral("Width"), width, false);
  rig.registry.ReadString(RegistryRoot::CurrentUser, kPosition, QStringLiteral("WindowState"), state, false);
  EXPECT_EQ(left, 40);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(state, QStringLiteral("MAXIMIZED"));

  // Back in the normal state the geometry is saved again: the stored width goes from 300 to 420.
  window.setWindowState(Qt::WindowNoState);
  window.setGeometry(12, 34, 420, 240);
  settings.SaveSettings();
  rig.registry.ReadInteger(RegistryRoot::CurrentUser, kPosition, QStringLiteral("Width"), width, false);
  EXPECT_EQ(width, 420);

  // Loading: the stored place and a stored state in any case.
  QWidget other;
  // A second widget with the same object name shares the first one's key, so it loads what the
  // first one saved.
  other.setObjectName(QStringLiteral("PageSetupForm"));
  // Saving writes the state in upper case, so lower-case text has to be planted by hand to show
  // that loading ignores case.
  rig.registry.WriteString(RegistryRoot::CurrentUser, kPosition, QStringLiteral("WindowState"), QStringLiteral("maximized"));
  TFormSettings(&other, &rig.registry, QStringLiteral("Orlenda")).LoadSettings();
  EXPECT_EQ(other.width(), 420);
  // The window state is a set of flags, so the maximised bit is tested by itself and other bits
  // may be set beside it.
  EXPECT_TRUE(other.windowState() & Qt::WindowMaximized);
}

TEST(PageSetup, WithoutStoredDefaultsThePrinterKeepsItsOwnValues) {
  PrinterRig rig;
  // Loaded is the start-up step that applies stored defaults. On an empty registry it has to leave
  // the options equal to a freshly made TTextOptions.
  rig.printer.Loaded();
  const TTextOptions defaults;
  EXPECT_EQ(rig.printer.TextOptions.HeaderFont, defaults.HeaderFont);
  EXPECT_EQ(rig.printer.TextOptions.PageNumText, QStringLiteral("Page %d"));
  EXPECT_DOUBLE_EQ(rig.printer.TextOptions.FooterMargin, 0.75);
  EXPECT_EQ(rig.printer.TextOptions.PageNumAlign, TAlignment::taRightJustify);
  EXPECT_EQ(rig.printer.Units(), TUnits::unInches);
  EXPECT_EQ(rig.printer.Orientation, TPrinterOrientation::poPortrait);
  // Loading writes nothing.
  EXPECT_TRUE(rig.registry.ValueNames(RegistryRoot::CurrentUser, kValues).isEmpty());
  // Nothing stored, the dialog is not made at all: its way through the controls would give
  // the same options.
  EXPECT_FALSE(TPageSetupForm::HasStoredDefaults(rig.printer.Environment));
  PrinterRig through;
  TPageSetupForm(through.printer).LoadDefaults();
  // Comparing the whole option set catches a value that a control would round or drop on its way
  // from the printer to the dialog and back.
  EXPECT_TRUE(through.printer.TextOptions == rig.printer.TextOptions);
  EXPECT_EQ(through.printer.Units(), rig.printer.Units());
  EXPECT_EQ(through.printer.Orientation, rig.printer.Orientation);
  // A stored position alone is not a stored default.
  rig.registry.WriteInteger(RegistryRoot::CurrentUser, kPosition, QStringLiteral("Left"), 40);
  EXPECT_FALSE(TPageSetupForm::HasStoredDefaults(rig.printer.Environment));
}

TEST(PageSetup, DefaultsSetInTheDialogReachThePrinterAtTheNextStart) {
  PrinterRig first;
  {
    // The inner block destroys the form before the second printer starts, so the values can travel
    // through the registry alone.
    TPageSetupForm form(first.printer);
    // FormShow fills the controls from the printer's options. It has to run before the edits
    // below, which would otherwise be replaced by the printer's values.
    form.FormShow();
    EXPECT_EQ(form.LeftEdit->text(), QStringLiteral("0.000"));
    EXPECT_EQ(form.HdrFontBut->text(), QStringLiteral("Times New Roman 18 pt"));
    // Choosing centimetres does not convert the margin: the 2.5 typed next is stored as it stands
    // and comes back as 2.5 in the new unit.
    form.CentBut->setChecked(true);
    form.LeftEdit->setText(QStringLiteral("2.5"));
    form.LandBut->setChecked(true);
    form.HeaderEdit->setText(QStringLiteral("Orlenda"));
    form.HdrLeftBut->setChecked(true);
    form.PageNoneBut->setChecked(true);
    // The answer is queued before the click because the question is asked and answered inside
    // SetDefaultButClick.
    first.dialogs.QueueAnswer(platform::mrNo);
    form.SetDefaultButClick();  // not confirmed: nothing stored
    EXPECT_TRUE(first.registry.ValueNames(RegistryRoot::CurrentUser, kValues).isEmpty());
    first.dialogs.QueueAnswer(platform::mrYes);
    form.SetDefaultButClick();
    EXPECT_EQ(first.dialogs.Messages().back().text,
              QStringLiteral("Are you sure you want to save these values as the Default Settings?"));
  }
  PrinterRig next;
  // Sharing the first rig's registry plays the part of a restart. It has to be set before Loaded,
  // which reads the registry, and the first rig is declared earlier, so it outlives this one.
  next.printer.Environment.registry = &first.registry;
  EXPECT_TRUE(TPageSetupForm::HasStoredDefaults(next.printer.Environment));
  next.printer.Loaded();
  EXPECT_EQ(next.printer.Units(), TUnits::unCentimeters);
  EXPECT_DOUBLE_EQ(next.printer.UnitFactor(), 2.54);
  EXPECT_DOUBLE_EQ(next.printer.TextOptions.MarginLeft, 2.5);
  EXPECT_EQ(next.printer.Orientation, TPrinterOrientation::poLandscape);
  EXPECT_EQ(next.printer.TextOptions.Header, QStringLiteral("Orlenda"));
  EXPECT_EQ(next.printer.TextOptions.HeaderAlign, TAlignment::taLeftJustify);
  EXPECT_EQ(next.printer.TextOptions.PrintPageNumber, TPrintPageNumber::pnNone);
  // The font was not touched in the dialog, so it has to come through the registry equal to the
  // default font.
  EXPECT_EQ(next.printer.TextOptions.HeaderFont, TTextOptions{}.HeaderFont);
}

TEST(PageSetup, ABadStoredValueKeepsTheValueThePrinterHad) {
  PrinterRig rig;
  const auto store = [&](const char* name, const QString& text) {
    rig.registry.WriteString(RegistryRoot::CurrentUser, kValues, QString::fromLatin1(name), text);
  };
  // "wide" is no number, so the left margin keeps its value, while the good "1.250" beside it is
  // still applied: one bad value does not stop the rest.
  store("LeftEdit", QStringLiteral("wide"));
  store("HdrMarginEdit", QStringLiteral("1.250"));
  // A stored 7 for PortBut still leaves the page in portrait, and a font size of -4 is refused, so
  // the header font stays at 18 points.
  rig.registry.WriteInteger(RegistryRoot::CurrentUser, kValues, QStringLiteral("PortBut"), 7);
  rig.registry.WriteInteger(RegistryRoot::CurrentUser, kValues, QStringLiteral("HeaderFontDialog_Size"), -4);
  store("HeaderFontDialog_Bold", QStringLiteral("yes"));
  // A margin of 1.0 differs from the default of 0, so the check after loading can tell a kept
  // value from one reset to the default.
  rig.printer.TextOptions.MarginLeft = 1.0;
  rig.printer.Loaded();
  EXPECT_DOUBLE_EQ(rig.printer.TextOptions.MarginLeft, 1.0);
  EXPECT_DOUBLE_EQ(rig.printer.TextOptions.HeaderMargin, 1.25);
  EXPECT_EQ(rig.printer.Orientation, TPrinterOrientation::poPortrait);
  EXPECT_EQ(rig.printer.TextOptions.HeaderFont.Size, 18);
  EXPECT_TRUE(rig.printer.TextOptions.HeaderFont.Bold);

  // A group with no chosen radio button keeps the option too.
  TPageSetupForm form(rig.printer);
  form.FormShow();
  // Qt refuses to uncheck the chosen button of an exclusive group, so exclusiveness is switched
  // off first. Without this the next line would change nothing.
  form.InchBut->setAutoExclusive(false);
  form.InchBut->setChecked(false);
  // -1 means that no button in the group is chosen. ControlsToOptions then leaves the units in
  // inches instead of taking -1 for a unit.
  EXPECT_EQ(TPageSetupForm::GetRadioTag(form.PageMarginGroup), -1);
  form.ControlsToOptions();
  EXPECT_EQ(rig.printer.Units(), TUnits::unInches);
}

TEST(PageSetup, RadioButtonsCarryTheValuesTheyStandFor) {
  PrinterRig rig;
  TPageSetupForm form(rig.printer);
  // A button's tag is the number of the enum value it stands for, so the enum is cast both to
  // choose a button and to compare what was chosen. taRightJustify reads back as 1 below.
  TPageSetupForm::SetRadioByTag(static_cast<int>(TAlignment::taCenter), form.HeaderGroup);
  EXPECT_TRUE(form.HdrCenterBut->isChecked());
  TPageSetupForm::SetRadioByTag(static_cast<int>(TAlignment::taRightJustify), form.Panel2);
  EXPECT_TRUE(form.PageRightBut->isChecked());
  EXPECT_EQ(TPageSetupForm::GetRadioTag(form.Panel2), 1);
  form.LandBut->setChecked(true);
  // The form is never shown here, so isVisible would be false for both shapes. isVisibleTo asks
  // whether a shape would appear if the form did.
  EXPECT_TRUE(form.LandShape->isVisibleTo(&form));
  EXPECT_FALSE(form.PortShape->isVisibleTo(&form));
  form.PrinterSetupButClick();
  // The printer's setup dialog is asked for through the rig's job log, which counts the request.
  EXPECT_EQ(rig.jobs.setupDialogs, 1);
}

}  // namespace

namespace {

// The dialog as the user meets it, to be looked at: run on purpose, with ORLENDA_PNG_DIR naming
// the folder for the picture.
TEST(PageSetup, DISABLED_RenderPng) {
  PrinterRig rig;
  TPageSetupForm form(rig.printer);
  form.FormShow();
  form.show();
  QApplication::processEvents();
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QDir::tempPath());
  // save returns false when the folder is missing or cannot be written, and that fails the test.
  EXPECT_TRUE(form.grab().save(folder + QStringLiteral("/page-setup.png")));
}

}  // namespace
