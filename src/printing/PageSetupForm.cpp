/*
 * Moves page settings between the printer and the dialog's controls. OptionsToControls and
 * ControlsToOptions are the two directions, and stored defaults travel through the controls as
 * well: FormSettings1 fills them and ControlsToOptions carries them on. The chosen fonts wait in
 * the three font dialogs until they are copied. The constructor does not show the printer's
 * options, so FormShow or LoadDefaults has to run before ControlsToOptions.
 */
#include "printing/PageSetupForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "core/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "printing/FormSettings.h"
#include "printing/PreviewPrinter.h"

namespace printing {

namespace {
// The dialog's name, which also names the key its stored values lie under.
constexpr QStringView kFormName = u"PageSetupForm";
}  // namespace

void BuildPageSetupFormPage(TPageSetupForm& form);

QString MarginText(double value) { return core::Format(u"%1.3n", {value}); }

// " 1,000.500 " is trimmed, loses its comma and reads as 1000.5. The C locale keeps the point as
// decimal sign whatever the system's language, and the finite test refuses an infinity or a nan
// that the conversion lets through. Empty text gives nullopt.
std::optional<double> MarginFromText(const QString& text) {
  QString plain = text.trimmed();
  plain.remove(u',');  // the thousands separator the dialog writes
  bool ok = false;
  const double value = QLocale::c().toDouble(plain, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

TPageSetupForm::TPageSetupForm(TPreviewPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
  // HasStoredDefaults builds its registry key from the same constant, so the two must change
  // together.
  setObjectName(kFormName.toString());
  setWindowTitle(QStringLiteral("Page Setup"));
  BuildPageSetupFormPage(*this);
  // Stored values are read, never written, unless the user sets them as the defaults.
  FormSettings1 = new TFormSettings(this, printer.Environment.registry, printer.Environment.applicationTitle);
  FormSettings1->LoadValues = true;
  FormSettings1->SaveValues = false;
  // The controls must exist by now. The signals are not connected yet, so a radio button changed
  // here does not reach PortButClick; OptionsToControls calls that itself.
  FormSettings1->LoadSettings();

  connect(OKBut, &QPushButton::clicked, this, &TPageSetupForm::OKButClick);
  // Cancel goes straight to reject, so what was typed never reaches the printer's options.
  connect(CancelBut, &QPushButton::clicked, this, &QDialog::reject);
  connect(PrinterSetupBut, &QPushButton::clicked, this, &TPageSetupForm::PrinterSetupButClick);
  // The toggled signal comes both when the button is checked and when it is unchecked, so LandBut
  // needs no connection of its own.
  connect(PortBut, &QRadioButton::toggled, this, &TPageSetupForm::PortButClick);
  connect(PageNumFontBut, &QPushButton::clicked, this, &TPageSetupForm::PageNumFontButClick);
  connect(HdrFontBut, &QPushButton::clicked, this, &TPageSetupForm::HdrFontButClick);
  connect(FtrFontBut, &QPushButton::clicked, this, &TPageSetupForm::FtrFontButClick);
  connect(SetDefaultBut, &QPushButton::clicked, this, &TPageSetupForm::SetDefaultButClick);
}

TPageSetupForm::~TPageSetupForm() = default;

// Looks at direct children only, so radio buttons inside a nested panel do not count for the group
// around it.
int TPageSetupForm::GetRadioTag(const QWidget* group) {
  int tag = -1;
  for (const QRadioButton* radio : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    if (radio->isChecked()) tag = radio->property("Tag").toInt();
  return tag;
}

// Checking one button unchecks its siblings, as Qt makes radio buttons of one parent exclusive. A
// value that no button carries leaves the choice as it was.
void TPageSetupForm::SetRadioByTag(int value, QWidget* group) {
  for (QRadioButton* radio : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    if (radio->property("Tag").toInt() == value) radio->setChecked(true);
}

void TPageSetupForm::ShowFontOnButton(const FontSpec& font, QPushButton* button, TFontDialog* dialog) {
  dialog->Font = font;
  button->setText(core::Format(u"%s %d pt", {font.Name, font.Size}));
}

// A cancelled font dialog leaves the button's text alone. An accepted font stays in the font
// dialog until ControlsToOptions copies it.
void TPageSetupForm::PickFont(QPushButton* button, TFontDialog* dialog) {
  if (dialog->Execute(this)) ShowFontOnButton(dialog->Font, button, dialog);
}

void TPageSetupForm::FormShow() { OptionsToControls(); }

void TPageSetupForm::OptionsToControls() {
  const TTextOptions& o = printer_.TextOptions;
  SetRadioByTag(static_cast<int>(printer_.Units()), PageMarginGroup);
  LeftEdit->setText(MarginText(o.MarginLeft));
  RightEdit->setText(MarginText(o.MarginRight));
  TopEdit->setText(MarginText(o.MarginTop));
  BotEdit->setText(MarginText(o.MarginBottom));
  SetRadioByTag(static_cast<int>(printer_.Orientation), PageOrientGroup);
  // Called directly because setChecked sends no toggled signal when the button already has that
  // state.
  PortButClick();
  SetRadioByTag(static_cast<int>(o.PrintPageNumber), Panel1);
  SetRadioByTag(static_cast<int>(o.PageNumAlign), Panel2);
  PageNumEdit->setText(o.PageNumText);
  ShowFontOnButton(o.PageNumFont, PageNumFontBut, PageNumFontDialog);
  HeaderEdit->setText(o.Header);
  HdrMarginEdit->setText(MarginText(o.HeaderMargin));
  SetRadioByTag(static_cast<int>(o.HeaderAlign), HeaderGroup);
  ShowFontOnButton(o.HeaderFont, HdrFontBut, HeaderFontDialog);
  FooterEdit->setText(o.Footer);
  FtrMarginEdit->setText(MarginText(o.FooterMargin));
  SetRadioByTag(static_cast<int>(o.FooterAlign), FooterGroup);
  ShowFontOnButton(o.FooterFont, FtrFontBut, FooterFontDialog);
}

namespace {

void ReadMargin(const QLineEdit* edit, double& option) {
  if (const std::optional<double> value = MarginFromText(edit->text())) option = *value;
}

// The range test comes before the cast, so the option never gets a number outside its enum. With
// `last` 2, tags 0 to 2 are taken and -1, no button checked, changes nothing.
template <class Enum>
void ReadTag(const QWidget* group, Enum& option, int last) {
  const int tag = TPageSetupForm::GetRadioTag(group);
  if (tag >= 0 && tag <= last) option = static_cast<Enum>(tag);
}

}  // namespace

void TPageSetupForm::ControlsToOptions() {
  const int units = GetRadioTag(PageMarginGroup);
  // The units go before the margins, so the numbers typed in the edits are the last ones written,
  // whatever SetUnits does to the old margins.
  if (units == 0 || units == 1) printer_.SetUnits(static_cast<TUnits>(units));
  TTextOptions& o = printer_.TextOptions;
  ReadMargin(LeftEdit, o.MarginLeft);
  ReadMargin(RightEdit, o.MarginRight);
  ReadMargin(TopEdit, o.MarginTop);
  ReadMargin(BotEdit, o.MarginBottom);
  ReadTag(PageOrientGroup, printer_.Orientation, 1);
  ReadTag(Panel1, o.PrintPageNumber, 2);
  ReadTag(Panel2, o.PageNumAlign, 2);
  o.PageNumText = PageNumEdit->text();
  o.PageNumFont = PageNumFontDialog->Font;
  o.Header = HeaderEdit->text();
  ReadMargin(HdrMarginEdit, o.HeaderMargin);
  ReadTag(HeaderGroup, o.HeaderAlign, 2);
  o.HeaderFont = HeaderFontDialog->Font;
  o.Footer = FooterEdit->text();
  ReadMargin(FtrMarginEdit, o.FooterMargin);
  ReadTag(FooterGroup, o.FooterAlign, 2);
  o.FooterFont = FooterFontDialog->Font;
}

// The registry pointer may be null and the key empty; both are tested before the registry is
// asked.
bool TPageSetupForm::HasStoredDefaults(const PreviewEnvironment& environment) {
  const QString key = TFormSettings::KeyNameOf(environment.applicationTitle, kFormName.toString());
  return environment.registry && !key.isEmpty() &&
         environment.registry->KeyExists(platform::RegistryRoot::CurrentUser, TFormSettings::ValuesSection(key));
}

void TPageSetupForm::LoadDefaults() {
  // Controls that have no stored value must already show the printer's own, or the last step would
  // write their blank contents into the options.
  OptionsToControls();
  FormSettings1->LoadSettings();
  ControlsToOptions();
}

void TPageSetupForm::OKButClick() {
  // The options are copied before accept closes the dialog, so a caller that sees it accepted
  // finds them in place.
  ControlsToOptions();
  accept();
}

// Opens at once and takes no part in the copying done by OK.
void TPageSetupForm::PrinterSetupButClick() { printer_.Backend().PrinterSetup(this); }

// The two pictures lie on the same spot, so exactly one may be visible.
void TPageSetupForm::PortButClick() {
  PortShape->setVisible(PortBut->isChecked());
  LandShape->setVisible(!PortBut->isChecked());
}

void TPageSetupForm::PageNumFontButClick() { PickFont(PageNumFontBut, PageNumFontDialog); }
void TPageSetupForm::HdrFontButClick() { PickFont(HdrFontBut, HeaderFontDialog); }
void TPageSetupForm::FtrFontButClick() { PickFont(FtrFontBut, FooterFontDialog); }

void TPageSetupForm::SetDefaultButClick() {
  platform::Dialogs* dialogs = printer_.Environment.dialogs;
  // Without a way to ask the user nothing is stored, just as with any answer other than Yes.
  if (!dialogs) return;
  const int answer = dialogs->MessageDlg(QStringLiteral("Are you sure you want to save these values as the Default Settings?"),
                                         platform::MsgType::Warning, platform::mbYes | platform::mbNo | platform::mbCancel);
  if (answer != platform::mrYes) return;
  // Saving is switched on for this one call and off again, so that the settings object does not
  // store values at another time. What is saved comes from the dialog, not from the printer's
  // options, so OK need not be pressed first.
  FormSettings1->SaveValues = true;
  FormSettings1->SaveSettings();
  FormSettings1->SaveValues = false;
}

}  // namespace printing
