// The Conversion tab: six converter groups in three columns and the precision of the results.
// Each group has its input edit and spinner on top and one row per unit: the radio that
// says the input is in that unit, the result edit and the unit label.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "tools/ToolsPart.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"

namespace {

using shell::NewControl;
using Handler = void (ToolsPart::*)();
using SpinnerHandler = void (ToolsPart::*)(Qt::MouseButton);

// Where each group goes, its first radio selected, the first input, and its handlers: the
// input's change, the spinner's press and each unit radio's click.
struct GroupPlan {
  // Pixels within the page. The columns start at 4, 192 and 380: a width of 184 and a gap of 4.
  QRect geometry;
  // Zero-based index into the table's units. It must be below the unit count, or the group starts
  // with no radio checked.
  int selectedUnit;
  // Used both as the edit's text and, through toInt, as the spinner's position, so it has to be a
  // whole number; other text would put the spinner at 0.
  const char* input;
  Handler change;
  SpinnerHandler spinnerDown;
  // One entry per unit, in the order of the table's units. Shorter groups leave the rest null,
  // which does no harm as only the first UnitCount entries are connected; a unit added to a table
  // needs its handler here too, or its click would call a null pointer.
  std::array<Handler, tools::kMaxConversionUnits> radioClicks;
};

// In the order of tools::ConverterTables(). The Mach radio has no click of its own and runs
// the velocity converter through the input's change.
const GroupPlan kPlans[tools::kConverterCount] = {
    {{4, 4, 184, 114}, 0, "0", &ToolsPart::TemperatureEditChange, &ToolsPart::UpDown1MouseDown,
     {&ToolsPart::CentigradeRadioButtonClick, &ToolsPart::FahrenheitRadioButtonClick,
      &ToolsPart::KelvinRadioButtonClick}},
    {{4, 122, 184, 114}, 2, "1", &ToolsPart::VolumeEditChange, &ToolsPart::UpDown3MouseDown,
     {&ToolsPart::PintsRadioButtonClick, &ToolsPart::GallonsRadioButtonClick, &ToolsPart::LitresRadioButtonClick}},
    {{192, 4, 184, 214}, 6, "1", &ToolsPart::DistanceEditChange, &ToolsPart::UpDown2MouseDown,
     {&ToolsPart::MilesRadioButtonClick, &ToolsPart::KilometresRadioButtonClick, &ToolsPart::InchesRadioButtonClick,
      &ToolsPart::FeetRadioButtonClick, &ToolsPart::YardsRadioButtonClick, &ToolsPart::MillimetresRadioButtonClick,
      &ToolsPart::MetresRadioButtonClick, &ToolsPart::CentimetresRadioButtonClick}},
    {{192, 222, 184, 174}, 3, "1", &ToolsPart::WeightEditChange, &ToolsPart::UpDown6MouseDown,
     {&ToolsPart::OuncesRadioButtonClick, &ToolsPart::GramsRadioButtonClick, &ToolsPart::PoundsRadioButtonClick,
      &ToolsPart::KilogramsRadioButtonClick, &ToolsPart::TonsradioButtonClick, &ToolsPart::StonesRadioButtonClick}},
    {{380, 222, 184, 174}, 1, "1", &ToolsPart::VelocityEditChange, &ToolsPart::UpDown9MouseDown,
     {&ToolsPart::MphRadioButtonClick, &ToolsPart::KmhRadioButtonClick, &ToolsPart::FpsRadioButtonClick,
      &ToolsPart::MpsRadioButtonClick, &ToolsPart::KnotsRadioButtonClick, &ToolsPart::VelocityEditChange}},
    {{380, 4, 184, 214}, 3, "1", &ToolsPart::AreaEditChange, &ToolsPart::UpDown8MouseDown,
     {&ToolsPart::SqMilesRadioButtonClick, &ToolsPart::SqKmRadioButtonClick, &ToolsPart::SqFtRadioButtonClick,
      &ToolsPart::SqMetresRadioButtonClick, &ToolsPart::SqInchesRadioButtonClick, &ToolsPart::SqYdsRadioButtonClick,
      &ToolsPart::AcresRadioButtonClick, &ToolsPart::HectaresradioButtonClick}},
};

// The rows inside a group.
constexpr int kInputTop = 22;
// The row of unit n starts at 48 + n * 20. The eighth unit of the distance group is at 188 and its
// edit ends at 207, inside the group's height of 214.
constexpr int kFirstRowTop = 48;
constexpr int kRowHeight = 20;
constexpr int kRadioLeft = 8;
constexpr int kEditLeft = 28;
// The full width of a result edit. The input edit gives up 17 of it to its spinner (101 + 17), so
// both end at the same right edge.
constexpr int kEditWidth = 118;
constexpr int kLabelLeft = 150;
// The spinners' range: far enough for any everyday value, down to absolute zero in Fahrenheit.
constexpr int kSpinnerLowest = -1000;
constexpr int kSpinnerHighest = 1000000;

}  // namespace

// Fills Converters, PrecisionEdit and UpDown11, which the handlers work on, so it has to run
// before any of them, and once only: the control lists grow by push_back. The form's
// ConversionTabSheet must exist already. Each edit gets its first text before its textChanged is
// connected, so no converter runs on a half-built group; the call at the end does the first
// conversion.
void ToolsPart::BuildConversionPage() {
  TForm1& form = Form();
  QWidget* page = form.ConversionTabSheet;
  // Wraps a handler so that it runs inside the form's RunGuarded. The result takes no arguments,
  // which Qt accepts for signals that carry some, such as clicked and textChanged. The body is
  // copied in, but the form is held by reference; with the form as the connection's context, Qt
  // drops the connections when it is destroyed.
  auto guarded = [&form](auto body) { return [&form, body] { form.RunGuarded(body); }; };

  for (const tools::TConverterTable& table : tools::ConverterTables()) {
    // The table's Kind, not its place in the loop, picks both the plan and the controls, so the
    // order of kPlans must match the values of Kind.
    const int index = static_cast<int>(table.Kind);
    const GroupPlan& plan = kPlans[index];
    TConverterControls& controls = Converters[index];

    auto* group = NewControl<QGroupBox>(page, table.Name, plan.geometry);
    group->setTitle(QString::fromLatin1(table.Caption));
    controls.Input = NewControl<QLineEdit>(group, table.InputName, QRect(kEditLeft, kInputTop, kEditWidth - 17, 22));
    controls.Input->setText(QString::fromLatin1(plan.input));
    controls.Input->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    controls.Spinner =
        NewControl<widgets::TUpDown>(group, table.UpDownName, QRect(kEditLeft + kEditWidth - 17, kInputTop, 17, 22));
    controls.Spinner->SetRange(kSpinnerLowest, kSpinnerHighest);
    controls.Spinner->SetAssociate(controls.Input);
    controls.Spinner->SetPosition(QString::fromLatin1(plan.input).toInt());

    // A button group is exclusive by default: checking one unit unchecks the one before it.
    auto* radios = new QButtonGroup(group);
    for (int unit = 0; unit < table.UnitCount(); ++unit) {
      const tools::TConversionUnit& u = table.Units[unit];
      const int top = kFirstRowTop + unit * kRowHeight;
      auto* radio = NewControl<QRadioButton>(group, u.RadioName, QRect(kRadioLeft, top, 18, 18));
      // The radio is only 18 pixels wide and has no caption, so the tip and the accessible name
      // are what tell its unit.
      radio->setToolTip(QStringLiteral("The value is in ") + QString::fromLatin1(u.RadioCaption));
      radio->setAccessibleName(QString::fromLatin1(u.RadioCaption));
      // Checking a radio from code does not emit clicked, so this choice starts no conversion.
      radio->setChecked(unit == plan.selectedUnit);
      radios->addButton(radio);
      auto* result = NewControl<QLineEdit>(group, u.ResultName, QRect(kEditLeft, top, kEditWidth, 19));
      result->setReadOnly(true);
      result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      auto* label = NewControl<QLabel>(group, (std::string(u.ResultName) + "Label").c_str(),
                                       QRect(kLabelLeft, top, 30, 19));
      // Pushed together, so the same index in Radios, Results and Labels belongs to the same unit
      // of the table.
      controls.Radios.push_back(radio);
      controls.Results.push_back(result);
      controls.Labels.push_back(label);
      // The handler is looked up now and copied into the lambda, as the loop's unit no longer
      // exists when the click comes.
      QObject::connect(radio, &QRadioButton::clicked, &form,
                       guarded([this, click = plan.radioClicks[unit]] { (this->*click)(); }));
    }
    QObject::connect(controls.Input, &QLineEdit::textChanged, &form,
                     guarded([this, change = plan.change] { (this->*change)(); }));
    // Written out instead of using guarded, because the handler needs to know which mouse button
    // was pressed.
    QObject::connect(controls.Spinner, &widgets::TUpDown::MouseDown, &form,
                     [this, &form, down = plan.spinnerDown](Qt::MouseButton button) {
                       form.RunGuarded([this, down, button] { (this->*down)(button); });
                     });
  }

  // Fits between the volume group, which ends at 236, and the command buttons, which start at 298.
  auto* precision = NewControl<QGroupBox>(page, "PrecisionGroup", QRect(4, 240, 184, 52));
  precision->setTitle(QStringLiteral("Decimals"));
  PrecisionEdit = NewControl<QLineEdit>(precision, "PrecisionEdit", QRect(kEditLeft, kInputTop, 50, 22));
  PrecisionEdit->setText(QString::number(ConversionPrecision));
  PrecisionEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  UpDown11 = NewControl<widgets::TUpDown>(precision, "UpDown11", QRect(kEditLeft + 50, kInputTop, 17, 22));
  UpDown11->SetRange(0, tools::kMaxConversionPrecision);
  UpDown11->SetAssociate(PrecisionEdit);
  // Edit and spinner both start from ConversionPrecision, before the change handler is connected
  // below.
  UpDown11->SetPosition(ConversionPrecision);
  QObject::connect(PrecisionEdit, &QLineEdit::textChanged, &form, guarded([this] { PrecisionEditChange(); }));
  QObject::connect(UpDown11, &widgets::TUpDown::MouseDown, &form, [this, &form](Qt::MouseButton button) {
    form.RunGuarded([this, button] { UpDown11MouseDown(button); });
  });

  // The other calculators and the links, in two columns under the decimals: the currency
  // window and the loan calculator are opened only from here.
  struct Command {
    const char* name;
    const char* caption;
    const char* tip;
    Handler click;
  };
  const Command commands[] = {
      {"BitBtn4", "Currency...", "Convert between currencies at the last downloaded euro rates", &ToolsPart::BitBtn4Click},
      {"BitBtn2", "Loans...", "Interest, loan, annuity and mortgage calculations", &ToolsPart::BitBtn2Click},
      {"ToolButton32", "Calculator", "Start the desktop's calculator", &ToolsPart::ToolButton32Click},
      {"ToolButton30", "Print Window", "Print a picture of this window", &ToolsPart::ToolButton30Click},
      {"BitBtn3", "Units Online", "More conversions on the web", &ToolsPart::BitBtn3Click},
      {"BitBtn6", "Body Online", "Body measures and health calculators on the web", &ToolsPart::BitBtn6Click},
  };
  constexpr int kCommandsTop = 298, kCommandRow = 26, kCommandWidth = 90;
  int slot = 0;
  for (const Command& c : commands) {
    // Even slots go left and odd ones right. Slot 3 is at 4 + 94 = 98 across and 298 + 26 = 324
    // down; its right edge, 188, is that of the groups above. The last row ends at 374, just above
    // the hint at 378.
    const QRect at(4 + (kCommandWidth + 4) * (slot % 2), kCommandsTop + kCommandRow * (slot / 2), kCommandWidth, 24);
    auto* button = NewControl<QPushButton>(page, c.name, at, QString::fromLatin1(c.caption));
    button->setToolTip(QString::fromLatin1(c.tip));
    // The click is copied out of the entry because the commands array is gone once this function
    // returns, long before a button is pressed.
    QObject::connect(button, &QPushButton::clicked, &form, guarded([this, click = c.click] { (this->*click)(); }));
    ++slot;
  }

  auto* hint = NewControl<QLabel>(page, "ConversionHint", QRect(8, 378, 176, 40));
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  hint->setText(QStringLiteral("A right click on a spinner sets its value to 0."));

  // The results are there before anything is typed.
  UpDown11MouseDown(Qt::NoButton);
}
