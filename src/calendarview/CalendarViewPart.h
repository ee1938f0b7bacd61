#pragma once
// The Calendar tab: the shown date, its month grid, mini calendars and side panels.
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QtCore/qnamespace.h>
#include <QtGlobal>
#include <array>
#include <optional>

#include "calendar/CalendarRules.h"
#include "calendar/MonthGrid.h"
#include "skytexts/ShownDateSun.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;
class TForm1;

namespace widgets {
class TPictureBox;
class TUpDown;
}
namespace calendarview {
enum class DateControl;
enum class OldStyleArrow;
struct TDateStepInput;
struct TMarkerPlace;
}

class CalendarViewPart {
 public:
  // The shown date, 1 January 1753 to 31 December 2150; DateTimePicker1Change makes its
  // date the chosen date. DateTimePicker3 is the compact view's.
  QDateEdit* DateTimePicker1 = nullptr;
  QDateEdit* DateTimePicker3 = nullptr;

  // The date the calendar view shows.
  int ChosenYear = 0;
  int ChosenMonth = 0;
  int ChosenDay = 0;
  // The calendar the views follow: JulianMode is on while the old-style view is; Reform1752
  // is the chosen reform ("AD1752: "). Start-up sets both.
  calendar::CalendarMode Calendar;
  // The old-style view: the cell of the changeover and the month and year it shows.
  int JulianCell = 0;
  int JulianMonth = 0;
  int JulianYear = 0;
  // The next date view also redraws the Preferences tab's preview grid.
  bool RefreshPreview = false;

  // What the show-date road keeps of the shown date for the other views.
  struct TShownDate {
    calendar::TMonthGrid MonthGrid;       // the shown month, all four fields of every cell
    calendar::TMonthGrid PrintMonthGrid;  // the copy the printed month calendars read
    calendar::TWeekNumbers WeekNumbers;
    int MonthFirstCell = 0;  // weekday of the 1st, 0 = Monday
    int ChosenWeekday = 0;   // weekday of the shown date, 0 = Monday
    // Month and day of the shown date as the year spinners keep them.
    quint16 SpinnerMonth = 0;
    quint16 SpinnerDay = 0;
    // Set by start-up and by the return to today, cleared when a day is picked.
    bool TodayShownByReset = true;
    // Moves the day markers down by the calendar's font size (0 or 1).
    int CellMarkerOffset = 0;
  };
  TShownDate Shown;

  // The side panel's own controls: the mini calendars on Panel17, the mode chooser and the
  // Moon line. The moon phases' panel is the Moon page's second set of slots.
  struct TMiniLabels {
    QLabel* Title = nullptr;
    std::array<QLabel*, 7> Headers{};
    std::array<QLabel*, 42> Cells{};
    std::array<QLabel*, 6> Weeks{};
  };
  struct TSidePanel {
    QFrame* Panel17 = nullptr;
    std::array<TMiniLabels, 2> Minis{};
    QComboBox* MiniCalendarBox = nullptr;
    QLabel* Label3 = nullptr;
    // The mini calendars' labels have not followed the last filling: their panel was hidden.
    bool MinisWaiting = false;
    // The statistics' start date on the Reports page, beside DateTimePicker2.
    QRadioButton* CurrentdateButton1 = nullptr;
    QRadioButton* CurrentDateButton2 = nullptr;
  };

  // The labels of one month grid: 42 day cells row by row, the six week labels beside the
  // rows (none on the preview grid) and the seven weekday headers.
  struct TGridLabels {
    std::array<QLabel*, 42> Cells{};
    std::array<QLabel*, 6> Weeks{};
    std::array<QLabel*, 7> Headers{};
  };
  // The Calendar page (CalendarPage.cpp): the month picture, the main grid over its frame
  // Shape5 with the chosen-day marker Shape9 and the today marker Shape10, the Moon tab's
  // link Label75 and the side panel's mode buttons.
  widgets::TPictureBox* StarSignImage = nullptr;
  QFrame* Shape5 = nullptr;
  QFrame* Shape9 = nullptr;
  QFrame* Shape10 = nullptr;
  TGridLabels MainGrid;
  QLabel* Label75 = nullptr;
  QToolButton* ToolButton55 = nullptr;  // diary day page
  QToolButton* ToolButton56 = nullptr;  // the month's moon phases
  QToolButton* ToolButton57 = nullptr;  // mini calendars
  QToolButton* ToolButton58 = nullptr;  // diary week page
  // The compact page (CompactPage.cpp): the second grid on Panel8 with its markers Shape46
  // (chosen day) and Shape44 (today).
  QFrame* Panel8 = nullptr;
  QFrame* Shape44 = nullptr;
  QFrame* Shape46 = nullptr;
  TGridLabels SecondGrid;
  // The Preferences page (PreferencesPreview.cpp): the week-start option and the preview grid.
  QCheckBox* SunMonCheckBox = nullptr;
  TGridLabels PreviewGrid;
  // What waits for the second grid's and the preview's page: the second grid's fill from
  // Shown, and the month the preview was last asked to show.
  bool SecondGridOwed = false;
  std::optional<calendar::TMonthGrid> PreviewGridWaiting;

  // The one road of a shown date: takes DateTimePicker1's date (its time of day dropped) as
  // the chosen date and rebuilds everything on the tab that depends on it.
  void DateTimePicker1Change();
  // The compact page's picker: its date goes to DateTimePicker1 and through the same road.
  void DateTimePicker3Change();
  // A moment after a date is shown, the Sun's and the Moon's risings and settings of the
  // dates the month arrows lead to are worked out, so that the arrow's new month finds them
  // kept (the astronomy library keeps its last answers).
  void WorkOutSkyLinesAhead();
  // Leaves the old-style view without changing the shown date; every full-size page runs it
  // when shown.
  void ClearJulianCalendar();
  // The calendar tab's side panel: the month's moon phases (mode 0), the mini calendars
  // (modes 1 and 2) and the diary day and week views (modes 3 and 4). SidePanel.cpp.
  TSidePanel SidePanel;
  // The two mini calendars' grids as they show, also while hidden (the printed three-month
  // calendars work out their own).
  calendar::TMonthGrid MiniGrid1;
  calendar::TMonthGrid MiniGrid2;
  // Fills both mini calendars for the shown month and the mode. The grids follow at once; the
  // labels of a hidden panel (the moon phases or a diary view stand in its place) wait until
  // ShowSidePanelMode brings it up, the only way it comes up.
  void CalcMiniCalendar();
  // The side panel's mode: stored, its button down and the others up, its panels shown, the
  // mode chooser following.
  void ShowSidePanelMode(int mode);
  // The mini calendars' grids, and their labels when `showLabels`.
  void FillMiniCalendars(bool showLabels);
  // The mini calendars' labels, made once.
  void BuildMiniLabels();
  // Mode 0: the month's moon phases; the diary's store button stays usable.
  void ToolButton56Click();
  // Mode 2: the mini calendars of the next two months.
  void ToolButton57Click();
  // The Moon line of the side panel: the right button switches between the two kinds of mini
  // calendars, the left one goes back to the moon phases.
  void Label3MouseDown(Qt::MouseButton button);
  // The mode chooser.
  void MiniCalendarBoxChange();
  // The sun line: the left button puts the next moon phase into the Moon line, another opens
  // the Sun and Moon page. The Moon's picture: the left button opens that page, another the
  // online sky chart.
  void Label487MouseDown(Qt::MouseButton button);
  void Image1MouseDown(Qt::MouseButton button);
  // The Calendar page comes up: the full-size window, the shown date again, and the month's
  // moon phases when the side panel shows them.
  void CalendarTabSheetShow();

  // The statistics lines' start date (the Reports page): today, or the date of
  // DateTimePicker2. The lines follow at the next shown date.
  void DateTimePicker2Change();
  void CurrentdateButton1Click();
  void CurrentDateButton2Click();
  // Start-up: the start date's controls show the settings.
  void ShowStatisticsStart();
  // Modes 3 and 4: the diary's day and week views, filled for the shown date by the road.
  void ToolButton55Click();
  void ToolButton58Click();

  // The month grids as the labels show them: caption and font colour of every cell, the
  // arrow cursor on the neighbouring months' days and the hand on the others, the week
  // numbers beside the rows for Monday-first weeks. OldCalDisplay fills the main grid,
  // NewCalDisplay the second grid from Shown, JulCalDisplay the second grid in the old-style
  // view (fixed week rows around the calendar change), PrefCalDisplay the preview grid from
  // Shown.MonthGrid.
  // The second grid and the preview are filled as their page comes up: while another page is
  // in view, what the display would show them waits (CatchUpGrids).
  void OldCalDisplay(const calendar::TMonthGrid& grid, const calendar::TWeekNumbers& weeks);
  void NewCalDisplay();
  void JulCalDisplay(const calendar::TMonthGrid& grid, const calendar::TWeekNumbers& weeks);
  void PrefCalDisplay();
  // Fills what waits for `page`: as the page comes into view, and before anything else writes
  // to its grid's labels.
  void CatchUpGrids(int page);

  // A button pressed on day cell `cell` (0 to 41) of the main grid (Label21MouseDown to
  // Label244MouseDown): the right button returns to today, another shows the cell's day when
  // it belongs to the shown month.
  void DayCellMouseDown(int cell, Qt::MouseButton button);
  // A button pressed on a weekday header (Label81MouseDown, Label251MouseDown to
  // Label256MouseDown): the right button switches the week start.
  void WeekdayHeaderMouseDown(Qt::MouseButton button);
  // The grid's frame: the right button returns to today.
  void Shape5MouseDown(Qt::MouseButton button);
  // The right button on the compact page's grid panel: the changeover month while the
  // old-style view is on, else today through both pickers.
  void Panel8MouseDown(Qt::MouseButton button);
  // After DateTimePicker1 was set to a picked day: shows it on the page that is up.
  void LeftButtonCal();
  // Back to today (also the tick's step at the change of day and start-up's last look).
  void RightButtonCal();
  // Opens the Moon tab.
  void Label75Click();
  // The week-start option: the grids, the preview's headers, then back to today.
  void SunMonCheckBoxClick();
  // Start-up: the option's box shows the stored week start, and the preview its headers.
  void ShowWeekStartOption();

  // The old-style view of the compact page (OldStyleView.cpp): any month from January of year
  // 1 to December 1752 in the second grid, Julian up to the chosen calendar change. ToolButton9
  // switches it; its month and year arrows are SpeedButton29/32 and SpeedButton23/33 in Panel33
  // and Panel34, which take the picker's place; JulLabel names the month, JulYearEdit2 holds
  // the year; CheckBox22 chooses the change of September 1752 (checked) or October 1582.
  QToolButton* ToolButton9 = nullptr;
  QCheckBox* CheckBox22 = nullptr;
  QFrame* Panel33 = nullptr;
  QFrame* Panel34 = nullptr;
  QLabel* JulLabel = nullptr;
  QLineEdit* JulYearEdit2 = nullptr;
  QToolButton* SpeedButton23 = nullptr;  // year back
  QToolButton* SpeedButton29 = nullptr;  // month back
  QToolButton* SpeedButton30 = nullptr;  // day back (shown date)
  QToolButton* SpeedButton31 = nullptr;  // day forward (shown date)
  QToolButton* SpeedButton32 = nullptr;  // month forward
  QToolButton* SpeedButton33 = nullptr;  // year forward
  calendar::TMonthGrid JulianGrid;  // the old-style month last shown
  void ToolButton9Click();
  void CheckBox22Click();
  // Weekday headers, then the old-style month (month, year) with its marker parked.
  void RootJulianCal(int month, int year);
  // Takes the mark off cell `cell` (1 to 42; others are ignored).
  void CleanJulCalendar(int cell);
  // A button pressed on cell `cell` (1 to 42, row by row) or on header `column` (1 to 7) of
  // the second grid (Label377MouseDown ... Label424MouseDown, Label375MouseDown ...): while
  // the old-style view is off they act as the main grid's twins.
  void SecondGridCellMouseDown(int cell, Qt::MouseButton button);
  void SecondGridHeaderMouseDown(Qt::MouseButton button);
  // The compact page's month and year arrows: the old-style month while the view is on, the
  // shown date while it is off.
  void SpeedButton32Click();
  void SpeedButton29Click();
  void SpeedButton33Click();
  void SpeedButton23Click();
  // A year typed into JulYearEdit2 (return or leaving the box).
  void JulYearEdit2Exit();

  // The date steppers (DateStepHandlers.cpp). Each moves the shown date, sets the pickers and
  // runs the road of the page showing (the Events tab's spinner, the month box and menu the
  // Calendar page's road on every page; Today all three).
  QToolButton* SpeedButton1 = nullptr;   // next day
  QToolButton* DayLessButton = nullptr;  // previous day
  QToolButton* SpeedButton13 = nullptr;  // next month
  QToolButton* SpeedButton2 = nullptr;   // previous month
  widgets::TUpDown* UpDown7 = nullptr;   // the shown year
  widgets::TUpDown* UpDown10 = nullptr;  // the shown month, 0 and 13 reaching the next years
  QPushButton* Button13 = nullptr;       // today
  QLabel* Image2 = nullptr;              // pops up the month menu
  // The On This Day page's day and month arrows beside its date.
  QToolButton* SpeedButton8 = nullptr;   // next day
  QToolButton* SpeedButton7 = nullptr;   // previous day
  QToolButton* SpeedButton9 = nullptr;   // next month
  QToolButton* SpeedButton6 = nullptr;   // previous month
  // The Events tab's year and its spinner.
  QLabel* Label195 = nullptr;
  widgets::TUpDown* UpDown5 = nullptr;
  void SpeedButton1Click();
  void DayLessButtonClick();
  void SpeedButton13Click();
  void SpeedButton2Click();
  void SpeedButton8Click() { SpeedButton1Click(); }
  void SpeedButton31Click() { SpeedButton1Click(); }
  void SpeedButton7Click() { DayLessButtonClick(); }
  void SpeedButton30Click() { DayLessButtonClick(); }
  void SpeedButton9Click() { SpeedButton13Click(); }
  void SpeedButton6Click() { SpeedButton2Click(); }
  void UpDown5Click(int position);
  void UpDown7Click();
  void UpDown10Click();
  void ComboBox2Change();
  void Button13Click();
  // January1Click .. December1Click: the month menu's item of `month`.
  void MonthItemClick(int month);
  void Image2MouseDown(Qt::MouseButton button);
  // Right button: today through the road alone (the Calendar page's and the window's
  // background), through RightButtonCal (the spinners), this year's events (the Events tab).
  void CalendarTabSheetMouseDown(Qt::MouseButton button);
  void FormMouseDown(Qt::MouseButton button);
  void UpDown7MouseDown(Qt::MouseButton button);
  void UpDown10MouseDown(Qt::MouseButton button);
  void UpDown12MouseDown(Qt::MouseButton button);
  void UpDown5MouseDown(Qt::MouseButton button);
  void EventsImageMouseDown(Qt::MouseButton button);

  // The Catalog tab's month box and report year's right button, as the tab is made.
  void WireCatalogSteppers();

 protected:
  CalendarViewPart() = default;
  void BuildCalendarViewPart();
  // Connects the controls of the other parts that the steppers answer: the month menu's
  // items; places the arrows beside the On This Day page's date and the Events tab's year
  // spinner.
  void WireDateSteppers();
  TForm1& Form();

 private:
  void BuildCalendarPage();
  void BuildCompactPage();
  void BuildOldStyleControls();
  void BuildDateSteppers();
  void BuildOtherPageSteppers();
  // A marker of the compact grid onto the cell whose top left is `place`, centred on the
  // cell's height: a marker lower than the cell stands around its digits, not above them.
  void PlaceSecondMarker(QFrame* marker, const calendarview::TMarkerPlace& place);
  // Shows the old-style month (month, year): built, in the second grid, named and kept.
  void ShowOldStyleMonth(int month, int year);
  void StepOldStyle(calendarview::OldStyleArrow arrow);
  // The right button's jump: the changeover month of the chosen reform, unmarked.
  void ShowChangeoverMonth();
  // While the view is on, the Sun and Moon lines (Label448, Label446) stand on Panel34 as its
  // hint and caption; off, they go back to the Calendar page as they were.
  void ShowOldStyleSkyLines(bool on);
  struct TSkyLineHome {
    QRect Label446;
    QRect Label448;
    QPalette Label446Palette;
    bool Label446Filled = false;
    bool Label448Wrapped = false;
    Qt::Alignment Label448Alignment;
    QFont Label446Font;
  };
  TSkyLineHome SkyLineHome;
  static const QRect kOldStyleCaptionPlace;
  static const QRect kOldStyleHintPlace;
  // The caption and hint lines of the old-style view.
  void ShowOldStyleLines();
  // Leaves the view's controls as the new-style display has them (the day arrows usable).
  void HideOldStyleControls();
  // One step of `control`: the date into the pickers, the roads run, the month spinner set.
  void StepShownDate(calendarview::DateControl control, int position = 0);
  calendarview::TDateStepInput DateStepInput(calendarview::DateControl control, int position);
  QTimer* SkyLinesAheadTimer = nullptr;
  // The diary view buttons and the week memos after a year spinner's step.
  void ShowDiaryYearControls(int year);
  void BuildPreferencesPreview();
  // The steps of the road that other views fill in as they are built; until then they do
  // nothing. The year spinners of the Events tab, the calendar and the reports; the
  // month's moon phases in the side panel; the statistics lines; the sun line; the Moon and
  // twilight lines; the modifier-key variants; the diary texts of the shown date.
  void ShowYearInSpinners(int year);
  void ShowMonthMoonPhases();
  void ShowDateStatistics();
  void ShowDateSunLine();
  void ShowDateMoonAndTwilight();
  void ShowDateModifierVariants();
  void BuildSidePanel();
  void BuildStatisticsStart();
  // The Sun and the Moon of the shown date between the road's steps 16 and 19.
  skytexts::TShownDateSunInput dateSunInput_;
  std::optional<skytexts::TShownDateSun> dateSun_;
  void ShowDateDiary();
  // The return to today's further steps: the spinners and the week page's memos, which the
  // diary makes editable by its own rule for the days that have a slot.
  void ShowTodayInSpinners(int year, int month);
  void AllowWeekDiaryEditing();
  void ShowPreviewHeaders();
  // Step 6 of the road: the month picture of `month` unless it shows already.
  void ShowMonthPicture(int month);
};
