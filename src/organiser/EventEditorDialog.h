#pragma once
// The event editor TForm2: a small modeless window made once and kept, in which the user
// gives a stored event its name, date rule, weekend shift, category and year. What Save does
// with the store is the part's (EventEditorPart.cpp); the window reports the user's choice.
#include <QDate>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "organiser/EventEditor.h"
#include "organiser/EventYear.h"

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace widgets {
class TUpDown;
}

namespace organiser {

class TForm2 : public QWidget {
 public:
  static constexpr int kWidth = 237;
  static constexpr int kCollapsedHeight = 340;
  static constexpr int kExpandedHeight = 499;
  static constexpr int kCategoryItemHeight = 19;

  explicit TForm2(QWidget* parent = nullptr);

  QLineEdit* Event = nullptr;
  QComboBox* EventDay = nullptr;
  QComboBox* EventWeekDay = nullptr;
  QComboBox* EventMonth = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  // EventPlusMinus0Button .. EventPlusMinus5Button: the weekend shift 0 (none) .. 5.
  std::array<QRadioButton*, kWeekendShiftCount> EventPlusMinusButtons{};
  QComboBox* CategoryComboBox = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QRadioButton* PerpetualButton = nullptr;
  QRadioButton* OneOffButton = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  widgets::TUpDown* UpDown1 = nullptr;
  QCalendarWidget* MonthCalendar1 = nullptr;
  QPushButton* SaveButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* CalendarButton = nullptr;

  // Fills the lists once: the day items, the weekday and month names (Monday first, January
  // first) with "N/A" after them, the categories with their pictures; the calendar on `today`.
  void FormCreate(const QStringList& weekdayNames, const QStringList& monthNames,
                  const std::array<QImage, kEventCategoryCount>* pictures, const QDate& today);

  // The choice the controls hold.
  TEventChoice Choice() const;
  // The number of the shift button checked (0 .. 5).
  int CheckedShift() const;
  void CheckShift(int shift);

  // The user picked a weekday: no shift, and the shift buttons enabled for "N/A" only (the
  // shift moves only fixed dates).
  void EventWeekDayChange();
  // The user picked a day: a day past the fifth leaves no weekday ("N/A").
  void EventDayChange();
  // The shift buttons enabled while the weekday is "N/A" or not chosen yet.
  void ShowShiftButtonsEnabled();
  void OneOffButtonClick();
  void PerpetualButtonClick();
  void UpDown1Click();
  // Shows or hides the month calendar: 499 pixels high with it, 340 without; 237 wide.
  void CalendarButtonClick();
  // The main window's top, which the expanded window aligns with.
  std::function<int()> MainWindowTop;

  std::function<void()> OnSave;
  std::function<void()> OnCancel;

 private:
  const std::array<QImage, kEventCategoryCount>* pictures_ = nullptr;
};

}  // namespace organiser
