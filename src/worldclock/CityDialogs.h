#pragma once
// The two small windows of the city choice: the one that picks the favourite a new city
// replaces, and the editor of the user's own cities. Both are made on first use, kept, and
// shown beside the main window; what they do with the files is the part's (CityChoicePart.cpp).
#include <QWidget>
#include <array>
#include <functional>

#include "worldclock/NewCity.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace worldclock {

class TReplaceForm : public QWidget {
 public:
  explicit TReplaceForm(QWidget* parent = nullptr);

  static constexpr int kRows = 8;
  // Shape1 .. Shape9 (index 0 .. 8; the ninth frames the new city) and Label1 .. Label20
  // (index 0 .. 19): row k's labels are 2k − 1 and 2k, the new city's 17 and 18.
  std::array<QFrame*, 9> Shapes{};
  std::array<QLabel*, 20> Labels{};
  QPushButton* Button1 = nullptr;  // cancel
  QPushButton* Button2 = nullptr;  // replace

  void SetRow(int row, const QString& name, const QString& details);
  void SetNewCity(const QString& name, const QString& details);
  void SetRowEnabled(int row, bool enabled);
  // White text on navy for the chosen row, black on white for the others.
  void ShowChosenRow(int row);
  int ChosenRow() const { return chosenRow_; }

  // A press on either label of row k (1 to 8) while it is enabled; the buttons.
  std::function<void(int row)> OnRowClicked;
  std::function<void()> OnReplace;
  std::function<void()> OnCancel;

 private:
  int chosenRow_ = 0;
};

class TNewCityForm : public QWidget {
 public:
  explicit TNewCityForm(QWidget* parent = nullptr);

  QLineEdit* NewCityEdit = nullptr;
  QLineEdit* NewCountryEdit = nullptr;
  QLineEdit* LatitudeEdit = nullptr;
  QLineEdit* LongitudeEdit = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // degrees and minutes
  QLineEdit* LatDegEdit = nullptr;
  QLineEdit* LatMinEdit = nullptr;
  QLineEdit* LonDegEdit = nullptr;
  QLineEdit* LonMinEdit = nullptr;
  QComboBox* BearingNSCombo = nullptr;
  QComboBox* BearingWECombo = nullptr;
  QComboBox* NewTimeZoneCombo = nullptr;
  QRadioButton* DSTNoRadio = nullptr;
  QRadioButton* DSTRuleRadio = nullptr;
  QComboBox* DSTStartDayCombo = nullptr;
  QComboBox* DSTStartWeekDayCombo = nullptr;
  QComboBox* DSTStartMonthCombo = nullptr;
  QComboBox* DSTEndDayCombo = nullptr;
  QComboBox* DSTEndWeekDayCombo = nullptr;
  QComboBox* DSTEndMonthCombo = nullptr;
  // The rule presets: Label3 and Label9, Label10 and Label11, Label12 and Label13.
  std::array<QLabel*, 6> PresetLabels{};
  QGroupBox* RadioGroup1 = nullptr;
  QPushButton* Button1 = nullptr;  // cancel
  QPushButton* Button2 = nullptr;  // OK

  // Fills the lists (the zone lines; day and month names Monday to Sunday and January to
  // December, each with "N/A") and checks "no daylight saving".
  void FormCreate(const QStringList& zones, const QStringList& weekdays, const QStringList& months);
  void CheckBox1Click();
  void DSTNoRadioClick();
  void DSTRuleRadioClick();
  void DSTAllYearRadioClick() { DSTNoRadioClick(); }
  // A preset (0 to 2) while the rule is chosen.
  void PresetClick(int preset);

  // What the controls hold, and the controls set from an entry (the rule lists only with a rule).
  TNewCityEntry Entry() const;
  void Show(const TNewCityEntry& entry);
  // The coordinates after the fold, back into their edits.
  void ShowCoordinates(const TNewCityEntry& entry);

  std::function<void()> OnOk;
  std::function<void()> OnCancel;

 private:
  void SetRuleListsEnabled(bool enabled);
};

}  // namespace worldclock
