// The replace window and the city editor, laid out in code.
#include "worldclock/CityDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/ElidingComboBox.h"
#include "widgets/MousePress.h"
#include "widgets/NamedControl.h"
#include "worldclock/WidgetColours.h"

namespace worldclock {
namespace {

using widgets::NewControl;

// Rows are 34 apart but their frames 32 high, which leaves a gap of 2. The third row starts at 30
// + 2 * 34 = 98.
constexpr int kRowTop = 30, kCityRowHeight = 34, kRowWidth = 424;

// The colour of a shown (not a disabled) control: a row that cannot be chosen keeps its grey.
void Colour(QWidget* w, QPalette::ColorRole role, QRgb rgb) {
  QPalette p = w->palette();
  p.setColor(QPalette::Active, role, QColor(rgb));
  p.setColor(QPalette::Inactive, role, QColor(rgb));
  w->setPalette(p);
}

QLabel* NewLabel(QWidget* parent, const char* name, const QRect& at, const QString& text) {
  QLabel* label = NewControl<QLabel>(parent, name, at);
  label->setText(text);
  return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QRect& at, const QString& text) {
  QPushButton* button = NewControl<QPushButton>(parent, name, at);
  button->setText(text);
  return button;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const QRect& at, int maxLength = 255) {
  QLineEdit* edit = NewControl<QLineEdit>(parent, name, at);
  edit->setMaxLength(maxLength);
  return edit;
}

QComboBox* NewList(QWidget* parent, const char* name, const QRect& at) { return NewControl<QComboBox>(parent, name, at); }

QStringList DayItems() {
  // With "Last" at 0, the index of each numbered day is the day itself, and "N/A" comes after 31
  // at index 32.
  QStringList items{QStringLiteral("Last")};
  for (int day = 1; day <= 31; ++day) {
    // The tens digit is tested first because 11, 12 and 13 take "th" whatever their last digit: 11
    // has tens 1 and gives "11th", while 21 has tens 2 and units 1 and gives "21st".
    const int tens = day % 100 / 10, units = day % 10;
    const char* suffix = tens == 1 ? "th" : units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th";
    items << QString::number(day) + QLatin1String(suffix);
  }
  items << QStringLiteral("N/A");
  return items;
}

}  // namespace

// ---- The replace window ----

TReplaceForm::TReplaceForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Builds the rows of favourites, the frame for the new city and the two buttons. The texts are
  // filled in later through SetRow and SetNewCity, and what a click does is decided by the
  // callbacks the owner sets.
  setObjectName(QStringLiteral("ReplaceForm"));
  setWindowTitle(QStringLiteral("Add To Your Favourite Locations"));
  // Eight rows end at 30 + 8 * 34 = 302; the 112 below them hold the new city's caption and frame
  // and the buttons.
  setFixedSize(kRowWidth + 16, kRowTop + 8 * kCityRowHeight + 112);
  NewLabel(this, "Label19", QRect(8, 6, kRowWidth, 18), QStringLiteral("Click the favourite location to replace:"));
  static const char* const kShapes[9] = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5",
                                         "Shape6", "Shape7", "Shape8", "Shape9"};
  static const char* const kLabels[20] = {"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7",
                                          "Label8",  "Label9",  "Label10", "Label11", "Label12", "Label13", "Label14",
                                          "Label15", "Label16", "Label17", "Label18", "Label19", "Label20"};
  // Rows count from 0 here and from 1 for callers. Row r owns labels 2r and 2r + 1, so row 2 has
  // Label5 for the name and Label6 for the details.
  for (int row = 0; row < kRows; ++row) {
    const int top = kRowTop + row * kCityRowHeight;
    QFrame* shape = NewControl<QFrame>(this, kShapes[row], QRect(8, top, kRowWidth, kCityRowHeight - 2));
    shape->setFrameShape(QFrame::Box);
    shape->setAutoFillBackground(true);
    Shapes[std::size_t(row)] = shape;
    QLabel* name = NewControl<QLabel>(shape, kLabels[2 * row], QRect(6, 0, kRowWidth - 12, 16));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    QLabel* details = NewControl<QLabel>(shape, kLabels[2 * row + 1], QRect(6, 16, kRowWidth - 12, 14));
    Labels[std::size_t(2 * row)] = name;
    Labels[std::size_t(2 * row + 1)] = details;
    // The labels fill most of the frame, so they take the clicks, not the frame itself.
    for (QLabel* label : {name, details}) {
      label->setCursor(Qt::PointingHandCursor);
      widgets::OnMousePress(label, [this, label, row] {
        // The press handler tests isEnabled itself, so a row greyed by SetRowEnabled cannot be
        // chosen. The callback is tested at the click because it is set after construction.
        if (label->isEnabled() && OnRowClicked) OnRowClicked(row + 1);
      });
    }
  }
  const int newTop = kRowTop + kRows * kCityRowHeight + 6;
  Labels[19] = NewLabel(this, "Label20", QRect(8, newTop, kRowWidth, 18), QStringLiteral("The new location:"));
  // The heading was made first, without keeping its pointer, and is fetched by its object name;
  // the two texts must stay alike.
  Labels[18] = findChild<QLabel*>(QStringLiteral("Label19"));
  Shapes[8] = NewControl<QFrame>(this, kShapes[8], QRect(8, newTop + 20, kRowWidth, kCityRowHeight - 2));
  Shapes[8]->setFrameShape(QFrame::Box);
  Labels[16] = NewControl<QLabel>(Shapes[8], kLabels[16], QRect(6, 0, kRowWidth - 12, 16));
  QFont bold = Labels[16]->font();
  bold.setBold(true);
  Labels[16]->setFont(bold);
  Labels[17] = NewControl<QLabel>(Shapes[8], kLabels[17], QRect(6, 16, kRowWidth - 12, 14));
  // Both buttons line up with the right edge of the rows at 432: Replace runs from 346 to 432 and
  // Cancel from 252 to 338.
  const int buttonsTop = newTop + 20 + kCityRowHeight + 6;
  Button1 = NewButton(this, "Button1", QRect(kRowWidth + 8 - 180, buttonsTop, 86, 26), QStringLiteral("Cancel"));
  Button2 = NewButton(this, "Button2", QRect(kRowWidth + 8 - 86, buttonsTop, 86, 26), QStringLiteral("Replace"));
  Button2->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { if (OnCancel) OnCancel(); });
  connect(Button2, &QPushButton::clicked, this, [this] { if (OnReplace) OnReplace(); });
}

// Rows count from 1: row 3 writes labels 4 and 5. A row outside the range is ignored before an
// index is formed from it.
void TReplaceForm::SetRow(int row, const QString& name, const QString& details) {
  if (row < 1 || row > kRows) return;
  Labels[std::size_t(2 * row - 2)]->setText(name);
  Labels[std::size_t(2 * row - 1)]->setText(details);
}

void TReplaceForm::SetNewCity(const QString& name, const QString& details) {
  Labels[16]->setText(name);
  Labels[17]->setText(details);
}

// Disabling the labels both greys the text and stops the row's clicks, through the test in the
// press handler. The frame stays as it is.
void TReplaceForm::SetRowEnabled(int row, bool enabled) {
  if (row < 1 || row > kRows) return;
  Labels[std::size_t(2 * row - 2)]->setEnabled(enabled);
  Labels[std::size_t(2 * row - 1)]->setEnabled(enabled);
}

// Each row is coloured again, so the row chosen before needs no separate reset, and a number
// outside the rows leaves none highlighted. This only paints: the callback is not called, and the
// slot to replace is kept by the caller.
void TReplaceForm::ShowChosenRow(int row) {
  chosenRow_ = row;
  for (int r = 1; r <= kRows; ++r) {
    const bool chosen = r == row;
    Colour(Shapes[std::size_t(r - 1)], QPalette::Window, chosen ? kNavy : 0xFFFFFF);
    for (int i : {2 * r - 2, 2 * r - 1}) Colour(Labels[std::size_t(i)], QPalette::WindowText, chosen ? 0xFFFFFF : 0x000000);
  }
}

// ---- The city editor ----

TNewCityForm::TNewCityForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  // Lays out the editor and connects its controls. The zone list and the rule lists stay empty
  // until FormCreate fills them, so that has to run before an entry is shown.
  setObjectName(QStringLiteral("NewCityForm"));
  setFixedSize(540, 410);

  // Each frame is created before the controls that lie on it. Sibling widgets stack in order of
  // creation, so a frame made later would cover them and take their clicks.
  QFrame* shape1 = NewControl<QFrame>(this, "Shape1", QRect(6, 6, 528, 62));
  shape1->setFrameShape(QFrame::StyledPanel);
  NewLabel(this, "Label1", QRect(14, 13, 76, 20), QStringLiteral("City:"));
  NewCityEdit = NewEdit(this, "NewCityEdit", QRect(92, 12, 434, 22));
  NewLabel(this, "Label2", QRect(14, 40, 76, 20), QStringLiteral("Country:"));
  NewCountryEdit = NewEdit(this, "NewCountryEdit", QRect(92, 40, 434, 22));

  QFrame* shape2 = NewControl<QFrame>(this, "Shape2", QRect(6, 74, 528, 118));
  shape2->setFrameShape(QFrame::StyledPanel);
  CheckBox1 = NewControl<QCheckBox>(this, "CheckBox1", QRect(14, 80, 300, 20));
  CheckBox1->setText(QStringLiteral("Enter the coordinates in degrees and minutes"));
  NewLabel(this, "Label4", QRect(14, 107, 76, 20), QStringLiteral("Latitude:"));
  // The decimal edit and the degree and minute edits sit side by side on one line, so showing or
  // hiding the second set moves nothing else.
  LatitudeEdit = NewEdit(this, "LatitudeEdit", QRect(92, 106, 84, 22), 12);
  LatDegEdit = NewEdit(this, "LatDegEdit", QRect(184, 106, 40, 22), 3);
  NewLabel(this, "Label14", QRect(226, 107, 10, 20), QStringLiteral("\u00B0"));
  LatMinEdit = NewEdit(this, "LatMinEdit", QRect(236, 106, 40, 22), 5);
  BearingNSCombo = NewList(this, "BearingNSCombo", QRect(390, 106, 136, 22));
  // The item order carries meaning: Entry and Show pass the bare index, 0 for North and 1 for
  // South. In the longitude list 0 is West and 1 is East.
  BearingNSCombo->addItems({QStringLiteral("North"), QStringLiteral("South")});
  NewLabel(this, "Label5", QRect(14, 135, 76, 20), QStringLiteral("Longitude:"));
  LongitudeEdit = NewEdit(this, "LongitudeEdit", QRect(92, 134, 84, 22), 12);
  LonDegEdit = NewEdit(this, "LonDegEdit", QRect(184, 134, 40, 22), 3);
  NewLabel(this, "Label15", QRect(226, 135, 10, 20), QStringLiteral("\u00B0"));
  LonMinEdit = NewEdit(this, "LonMinEdit", QRect(236, 134, 40, 22), 5);
  BearingWECombo = NewList(this, "BearingWECombo", QRect(390, 134, 136, 22));
  BearingWECombo->addItems({QStringLiteral("West"), QStringLiteral("East")});
  NewLabel(this, "Label6", QRect(14, 163, 76, 20), QStringLiteral("Time zone:"));
  // The longest zone names end with "…" in the box; the open list shows them whole.
  NewTimeZoneCombo = NewControl<widgets::TElidingComboBox>(this, "NewTimeZoneCombo", QRect(92, 162, 434, 22));

  RadioGroup1 = NewControl<QGroupBox>(this, "RadioGroup1", QRect(6, 198, 528, 170));
  RadioGroup1->setTitle(QStringLiteral("Daylight saving time"));
  // The two radio buttons share RadioGroup1 as parent, which makes them exclusive: checking one
  // clears the other.
  DSTNoRadio = NewControl<QRadioButton>(RadioGroup1, "DSTNoRadio", QRect(8, 20, 200, 20));
  DSTNoRadio->setText(QStringLiteral("None at this location"));
  DSTRuleRadio = NewControl<QRadioButton>(RadioGroup1, "DSTRuleRadio", QRect(264, 20, 200, 20));
  DSTRuleRadio->setText(QStringLiteral("By the rule below"));
  NewLabel(RadioGroup1, "Label7", QRect(8, 47, 44, 20), QStringLiteral("Starts:"));
  DSTStartDayCombo = NewList(RadioGroup1, "DSTStartDayCombo", QRect(54, 46, 70, 22));
  DSTStartWeekDayCombo = NewList(RadioGroup1, "DSTStartWeekDayCombo", QRect(128, 46, 136, 22));
  DSTStartMonthCombo = NewList(RadioGroup1, "DSTStartMonthCombo", QRect(268, 46, 150, 22));
  NewLabel(RadioGroup1, "Label8", QRect(8, 75, 44, 20), QStringLiteral("Ends:"));
  DSTEndDayCombo = NewList(RadioGroup1, "DSTEndDayCombo", QRect(54, 74, 70, 22));
  DSTEndWeekDayCombo = NewList(RadioGroup1, "DSTEndWeekDayCombo", QRect(128, 74, 136, 22));
  DSTEndMonthCombo = NewList(RadioGroup1, "DSTEndMonthCombo", QRect(268, 74, 150, 22));

  QFrame* shape3 = NewControl<QFrame>(RadioGroup1, "Shape3", QRect(6, 102, 516, 62));
  shape3->setFrameShape(QFrame::StyledPanel);
  // Names and descriptions alternate, two labels to a preset. Labels 4 and 5 both belong to preset
  // 2 and stand at 106 + 18 * 2 = 142.
  static const char* const kPresetNames[6] = {"Label3", "Label9", "Label10", "Label11", "Label12", "Label13"};
  static const char* const kPresetTexts[6] = {"Europe", "Last Sunday of March to last Sunday of October",
                                              "North America", "Second Sunday of March to first Sunday of November",
                                              "Southern", "Last Sunday of October to last Sunday of March"};
  for (int i = 0; i < 6; ++i) {
    const int preset = i / 2;
    const bool name = i % 2 == 0;
    QLabel* label = NewLabel(RadioGroup1, kPresetNames[i],
                             QRect(name ? 12 : 126, 106 + 18 * preset, name ? 110 : 392, 16),
                             QString::fromLatin1(kPresetTexts[i]));
    if (name) {
      QFont f = label->font();
      f.setBold(true);
      f.setUnderline(true);
      label->setFont(f);
    }
    label->setToolTip(QStringLiteral("Click to use this rule"));
    PresetLabels[std::size_t(i)] = label;
    // The preset number is captured by value, so the name and the description of a pair apply the
    // same rule.
    widgets::OnMousePress(label, [this, preset] { PresetClick(preset); });
  }

  Button1 = NewButton(this, "Button1", QRect(354, 376, 86, 26), QStringLiteral("Cancel"));
  Button2 = NewButton(this, "Button2", QRect(448, 376, 86, 26), QStringLiteral("OK"));
  Button2->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { if (OnCancel) OnCancel(); });
  connect(Button2, &QPushButton::clicked, this, [this] { if (OnOk) OnOk(); });
  // clicked comes from the user, not from setChecked. Code that sets these controls must call the
  // matching handler or SetRuleListsEnabled itself, as Show and FormCreate do.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  connect(DSTNoRadio, &QRadioButton::clicked, this, [this] { DSTNoRadioClick(); });
  connect(DSTRuleRadio, &QRadioButton::clicked, this, [this] { DSTRuleRadioClick(); });
}

// Meant to run once per window: only the zone list is cleared first, so a second call would add
// the days, weekdays and months again. The lists are filled before Show, because an index cannot
// be chosen in an empty list.
void TNewCityForm::FormCreate(const QStringList& zones, const QStringList& weekdays, const QStringList& months) {
  DSTNoRadio->setChecked(true);
  DSTNoRadioClick();
  NewTimeZoneCombo->clear();
  NewTimeZoneCombo->addItems(zones);
  NewCityEdit->setReadOnly(false);
  NewCityEdit->setEnabled(true);
  const QString na = QStringLiteral("N/A");
  for (QComboBox* list : {DSTStartDayCombo, DSTEndDayCombo}) list->addItems(DayItems());
  // "N/A" goes in after the caller's names, so seven weekdays put it at index 7 and twelve months
  // at index 12 in the next loop.
  for (QComboBox* list : {DSTStartWeekDayCombo, DSTEndWeekDayCombo}) list->addItems(QStringList(weekdays) << na);
  for (QComboBox* list : {DSTStartMonthCombo, DSTEndMonthCombo}) list->addItems(QStringList(months) << na);
  Show(TNewCityEntry{});
  CheckBox1Click();
}

// Only visibility changes. Both sets of edits keep their texts, and nothing is converted between
// decimals and minutes here. The two degree signs have no member of their own and are found by
// name.
void TNewCityForm::CheckBox1Click() {
  for (QLineEdit* edit : {LatDegEdit, LatMinEdit, LonDegEdit, LonMinEdit}) edit->setVisible(CheckBox1->isChecked());
  findChild<QLabel*>(QStringLiteral("Label14"))->setVisible(CheckBox1->isChecked());
  findChild<QLabel*>(QStringLiteral("Label15"))->setVisible(CheckBox1->isChecked());
}

// The preset labels are not disabled, only their cursor changes; PresetClick makes its own test.
// The lists keep their chosen items while they are greyed.
void TNewCityForm::SetRuleListsEnabled(bool enabled) {
  for (QComboBox* list : {DSTStartDayCombo, DSTStartWeekDayCombo, DSTStartMonthCombo, DSTEndDayCombo,
                          DSTEndWeekDayCombo, DSTEndMonthCombo})
    list->setEnabled(enabled);
  for (QLabel* label : PresetLabels) label->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TNewCityForm::DSTNoRadioClick() { SetRuleListsEnabled(false); }
void TNewCityForm::DSTRuleRadioClick() { SetRuleListsEnabled(true); }

// Clicks count only while the rule button is checked, so a preset cannot alter greyed lists. The
// six numbers are item indexes in the order start day, weekday and month, then the same for the
// end.
void TNewCityForm::PresetClick(int preset) {
  if (!DSTRuleRadio->isChecked() || preset < 0 || preset >= int(kRulePresets.size())) return;
  const std::array<int, 6>& items = kRulePresets[std::size_t(preset)].Items;
  const std::array<QComboBox*, 6> lists{DSTStartDayCombo, DSTStartWeekDayCombo, DSTStartMonthCombo,
                                        DSTEndDayCombo,   DSTEndWeekDayCombo,   DSTEndMonthCombo};
  for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->setCurrentIndex(items[i]);
}

// Collects the controls as they stand, without checking them. List values are item indexes from 0,
// with -1 where nothing is chosen, and the coordinates are the raw texts; the OK handler folds and
// checks them afterwards.
TNewCityEntry TNewCityForm::Entry() const {
  TNewCityEntry e;
  e.City = NewCityEdit->text();
  e.Country = NewCountryEdit->text();
  e.Latitude = LatitudeEdit->text();
  e.Longitude = LongitudeEdit->text();
  e.DegreesAndMinutes = CheckBox1->isChecked();
  e.LatDegrees = LatDegEdit->text();
  e.LatMinutes = LatMinEdit->text();
  e.LonDegrees = LonDegEdit->text();
  e.LonMinutes = LonMinEdit->text();
  e.NorthSouth = BearingNSCombo->currentIndex();
  e.WestEast = BearingWECombo->currentIndex();
  e.Zone = NewTimeZoneCombo->currentIndex();
  e.DaylightRule = DSTRuleRadio->isChecked();
  // The same order as in Show and PresetClick; a change in one has to be made in all three.
  e.Rule = {DSTStartDayCombo->currentIndex(), DSTStartWeekDayCombo->currentIndex(), DSTStartMonthCombo->currentIndex(),
            DSTEndDayCombo->currentIndex(),   DSTEndWeekDayCombo->currentIndex(),   DSTEndMonthCombo->currentIndex()};
  return e;
}

// Puts an entry into the controls, the reverse of Entry except for the coordinate tick and the
// degree and minute edits. Those stay untouched, and Button5Click fills the edits itself after
// this call.
void TNewCityForm::Show(const TNewCityEntry& e) {
  NewCityEdit->setText(e.City);
  NewCountryEdit->setText(e.Country);
  ShowCoordinates(e);
  BearingNSCombo->setCurrentIndex(e.NorthSouth);
  BearingWECombo->setCurrentIndex(e.WestEast);
  NewTimeZoneCombo->setCurrentIndex(e.Zone);
  (e.DaylightRule ? DSTRuleRadio : DSTNoRadio)->setChecked(true);
  // Called directly because setChecked on the radio button above does not run its click handler.
  SetRuleListsEnabled(e.DaylightRule);
  const std::array<QComboBox*, 6> lists{DSTStartDayCombo, DSTStartWeekDayCombo, DSTStartMonthCombo,
                                        DSTEndDayCombo,   DSTEndWeekDayCombo,   DSTEndMonthCombo};
  for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->setCurrentIndex(e.Rule[i]);
}

// Kept apart from Show so that the OK handler can display the folded decimals without overwriting
// the other controls.
void TNewCityForm::ShowCoordinates(const TNewCityEntry& e) {
  LatitudeEdit->setText(e.Latitude);
  LongitudeEdit->setText(e.Longitude);
}

}  // namespace worldclock
