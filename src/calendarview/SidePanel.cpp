// The Calendar page's side panel: the month's moon phases, the two mini calendars, the diary's
// day and week views, the buttons and the chooser that switch between them, and the Moon line
// whose clicks switch too.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include "calendarview/CalendarViewPart.h"
#include "calendarview/LabelUpdates.h"
#include "calendarview/MiniCalendars.h"
#include "shell/NamedControl.h"
#include "shell/ShellUtilities.h"
#include "shell/TForm1.h"
#include "widgets/MouseHook.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

// Where the mini calendars stand: the panel's place, one column's width and one row's height.
constexpr QPoint kPanel17Place{285, 246};
constexpr int kMiniColumn = 17, kMiniRow = 10, kMiniTitle = 13;
constexpr int kMiniWidth = 8 * kMiniColumn, kMiniGap = 10;
// One row of the moon phases.
constexpr int kPhaseRow = 17;
// The headers' left edges when the language does not move them.
constexpr int kHeaderInset = 3;

// The labels' names: the cells of row 1 of each mini calendar (the rows below count on by one
// in each column, except the first mini calendar's second row, whose first label is L01).
constexpr int kFirstRowCells[2][7] = {{275, 533, 540, 546, 552, 559, 566}, {585, 591, 597, 603, 609, 615, 621}};
constexpr int kFirstRowBase[2][7] = {{527, 533, 540, 546, 553, 559, 566}, {585, 591, 597, 603, 609, 615, 621}};
constexpr int kTitles[2] = {553, 640};
constexpr int kFirstHeader[2] = {572, 627};
constexpr int kFirstWeek[2] = {579, 634};

QByteArray LabelName(int number) { return "Label" + QByteArray::number(number); }

QLabel* MiniLabel(QWidget* parent, const QByteArray& name, const QRect& place, Qt::Alignment alignment) {
  auto* label = NewControl<QLabel>(parent, name.constData(), place);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

using calendarview::SetFontColour;
using calendarview::SetText;

// (A header is a pixel narrower than its column, so that a first header the language moves
// right by a pixel stays clear of the second.)
int HeaderLeft(int column) { return column * kMiniColumn + kHeaderInset; }

}  // namespace

void CalendarViewPart::BuildSidePanel() {
  TForm1& form = Form();
  QWidget* page = form.CalendarTabSheet;
  TSidePanel& side = SidePanel;
  side.Panel17 = NewControl<QFrame>(page, "Panel17",
                                    QRect(kPanel17Place, QSize(2 * kMiniWidth + kMiniGap, kMiniTitle + 7 * kMiniRow)));
  QFont small = side.Panel17->font();
  small.setPointSizeF(small.pointSizeF() * 0.7);
  side.Panel17->setFont(small);
  // The mini calendars' labels are made when the panel first comes up (BuildMiniLabels).
  side.Panel17->hide();

  // The month's moon phases take the same place: one row a phase, its picture, weekday and
  // date.
  QWidget* phases = form.MoonPhasePanel;
  phases->setGeometry(QRect(kPanel17Place, QSize(2 * kMiniWidth + kMiniGap, 5 * kPhaseRow)));
  QFont phaseFont = phases->font();
  phaseFont.setPointSizeF(phaseFont.pointSizeF() * 0.85);
  for (int slot = 1; slot <= 5; ++slot) {
    const auto& c = form.MoonPanel[slot];
    const int top = (slot - 1) * kPhaseRow;
    c.Picture->setGeometry(0, top, kPhaseRow - 1, kPhaseRow - 1);
    c.Weekday->setGeometry(kPhaseRow + 4, top, 34, kPhaseRow);
    c.FullDate->setGeometry(kPhaseRow + 40, top, 2 * kMiniWidth + kMiniGap - kPhaseRow - 40, kPhaseRow);
    for (QLabel* label : {c.Weekday, c.FullDate}) {
      label->setFont(phaseFont);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
  }

  // The chooser stands with the statistics' start date on the Reports page: the Calendar page
  // has the mode buttons.
  QLabel* caption = NewControl<QLabel>(form.ReportsTabSheet, "MiniCalendarCaption", QRect(8, 74, 184, 20));
  caption->setText(QStringLiteral("Beside the month grid show"));
  side.MiniCalendarBox = NewControl<QComboBox>(form.ReportsTabSheet, "MiniCalendarBox", QRect(194, 72, 180, 24));
  side.MiniCalendarBox->addItems({QStringLiteral("Moon Phases"), QStringLiteral("Previous & Next Month"),
                                  QStringLiteral("Next Two Months"), QStringLiteral("Day Diary"),
                                  QStringLiteral("Week Diary")});
  QObject::connect(side.MiniCalendarBox, &QComboBox::activated, &form,
                   [&form](int) { form.RunGuarded([&form] { form.MiniCalendarBoxChange(); }); });

  widgets::OnMouseDown(form.Label487, [&form](Qt::MouseButton button) {
    form.RunGuarded([&] { form.Label487MouseDown(button); });
  });
  widgets::OnMouseDown(form.Image1, [&form](Qt::MouseButton button) {
    form.RunGuarded([&] { form.Image1MouseDown(button); });
  });
  // The page's show step runs when the page comes up in a window on the screen; a hidden
  // window that turns to the page (closing to the tray) shows nothing.
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    if (index == TForm1::kCalendarPage && form.isVisible())
      form.RunGuarded([&form] { form.CalendarTabSheetShow(); });
  });

  side.Label3 = NewControl<QLabel>(page, "Label3", QRect(8, 294, 272, 30));
  side.Label3->setFont(form.Label487->font());
  side.Label3->setWordWrap(true);
  side.Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  side.Label3->setCursor(Qt::PointingHandCursor);
  side.Label3->setToolTip(QStringLiteral("Left click: the moon phases; right click: the mini calendars"));
  widgets::OnMouseDown(side.Label3, [&form](Qt::MouseButton button) {
    form.RunGuarded([&] { form.Label3MouseDown(button); });
  });
}

// A hundred and more labels that most users never call up: made the first time the mini
// calendars show, in the panel kept (hidden) in its place among the page's controls.
void CalendarViewPart::BuildMiniLabels() {
  TSidePanel& side = SidePanel;
  if (side.Minis[0].Title) return;
  const QFont small = side.Panel17->font();
  for (int m = 0; m < 2; ++m) {
    TMiniLabels& mini = side.Minis[static_cast<size_t>(m)];
    const int left = m * (kMiniWidth + kMiniGap);
    mini.Title = MiniLabel(side.Panel17, LabelName(kTitles[m]), QRect(left, 0, kMiniWidth, kMiniTitle), Qt::AlignHCenter);
    QFont bold = small;
    bold.setBold(true);
    mini.Title->setFont(bold);
    for (int column = 0; column < 7; ++column) {
      mini.Headers[static_cast<size_t>(column)] =
          MiniLabel(side.Panel17, LabelName(kFirstHeader[m] + column),
                    QRect(left + HeaderLeft(column), kMiniTitle, kMiniColumn - 1, kMiniRow), Qt::AlignLeft);
      for (int row = 0; row < 6; ++row) {
        const QByteArray name = m == 0 && row == 1 && column == 0
                                    ? QByteArray("L01")
                                    : LabelName((row == 0 ? kFirstRowCells : kFirstRowBase)[m][column] + row);
        mini.Cells[static_cast<size_t>(row * 7 + column)] =
            MiniLabel(side.Panel17, name,
                      QRect(left + column * kMiniColumn, kMiniTitle + (row + 1) * kMiniRow, kMiniColumn, kMiniRow),
                      Qt::AlignRight);
      }
    }
    for (int row = 0; row < 6; ++row) {
      QLabel* week = MiniLabel(side.Panel17, LabelName(kFirstWeek[m] + row),
                               QRect(left + 7 * kMiniColumn, kMiniTitle + (row + 1) * kMiniRow, kMiniColumn, kMiniRow),
                               Qt::AlignRight);
      SetFontColour(week, 0x800000);
      mini.Weeks[static_cast<size_t>(row)] = week;
    }
  }
}

void CalendarViewPart::CalcMiniCalendar() { FillMiniCalendars(!SidePanel.Panel17 || !SidePanel.Panel17->isHidden()); }

void CalendarViewPart::FillMiniCalendars(bool showLabels) {
  TForm1& form = Form();
  QString language;
  shell::LocaleInfoText(shell::kLocaleEnglishLanguage, language);
  const bool sundayFirst = form.Settings.Lx600.SundayFirst;
  const calendarview::TMiniCalendars minis = calendarview::MiniCalendarsOf(
      ChosenMonth, ChosenYear, form.Settings.Lx2003.CalendarViewMode, sundayFirst, language, Calendar);
  MiniGrid1 = minis.Months[0].Grid;
  MiniGrid2 = minis.Months[1].Grid;
  SidePanel.MinisWaiting = !showLabels;
  if (!SidePanel.Panel17 || !showLabels) return;
  BuildMiniLabels();
  for (size_t m = 0; m < 2; ++m) {
    const calendarview::TMiniMonth& month = minis.Months[m];
    TMiniLabels& labels = SidePanel.Minis[m];
    SetText(labels.Title, month.Title);
    for (int cell = 1; cell <= 42; ++cell) {
      QLabel* label = labels.Cells[static_cast<size_t>(cell - 1)];
      SetText(label, QString::fromStdString(month.Grid[cell].Text));
      SetFontColour(label, month.Grid[cell].Colour);
    }
    for (size_t row = 0; row < 6; ++row) SetText(labels.Weeks[row], month.Weeks[row]);
    for (size_t column = 0; column < 7; ++column) SetText(labels.Headers[column], minis.Headers.Texts[column]);
    // The first two headers stand where the language needs them.
    const int left = static_cast<int>(m) * (kMiniWidth + kMiniGap);
    QLabel* first = labels.Headers[0];
    first->move(left + minis.Headers.FirstLeft, first->y());
    if (minis.Headers.SecondLeft) labels.Headers[1]->move(left + *minis.Headers.SecondLeft, labels.Headers[1]->y());
  }
}

void CalendarViewPart::ShowSidePanelMode(int mode) {
  TForm1& form = Form();
  form.Settings.Lx2003.CalendarViewMode = mode;
  QToolButton* const buttons[] = {ToolButton56, ToolButton57, ToolButton57, ToolButton55, ToolButton58};
  if (mode >= 0 && mode <= 4) buttons[mode]->setChecked(true);
  const bool minis = mode == calendarview::kMinisBeforeAndAfterMode || mode == calendarview::kMinisNextTwoMode;
  if (SidePanel.Panel17) {
    SidePanel.Panel17->move(kPanel17Place);
    // Filled for the shown month before they show.
    if (minis && (SidePanel.MinisWaiting || !SidePanel.Minis[0].Title)) FillMiniCalendars(true);
    SidePanel.Panel17->setVisible(minis);
  }
  if (form.MoonPhasePanel) form.MoonPhasePanel->setVisible(mode == calendarview::kMoonPhasesMode);
  if (SidePanel.MiniCalendarBox && mode >= 0 && mode <= 4) {
    const QSignalBlocker quiet(SidePanel.MiniCalendarBox);
    SidePanel.MiniCalendarBox->setCurrentIndex(mode);
  }
  form.ShowDiaryView(mode);
}

void CalendarViewPart::ToolButton56Click() {
  ShowSidePanelMode(calendarview::kMoonPhasesMode);
  Form().MoonPhaseDisplayA();
  if (QToolButton* store = Form().DiaryControls.ToolButton53) store->setEnabled(true);
}

void CalendarViewPart::ToolButton57Click() {
  ShowSidePanelMode(calendarview::kMinisNextTwoMode);
  CalcMiniCalendar();
  if (QToolButton* store = Form().DiaryControls.ToolButton53) store->setEnabled(true);
}

void CalendarViewPart::ToolButton55Click() {
  ShowSidePanelMode(calendarview::kDiaryDayMode);
  DateTimePicker1Change();
}

void CalendarViewPart::ToolButton58Click() {
  ShowSidePanelMode(calendarview::kDiaryWeekMode);
  DateTimePicker1Change();
}

void CalendarViewPart::Label3MouseDown(Qt::MouseButton button) {
  TForm1& form = Form();
  const int mode = form.Settings.Lx2003.CalendarViewMode;
  if (button == Qt::RightButton) {
    // The mini calendars fill for the new mode before they show.
    const int next = mode == calendarview::kMoonPhasesMode || mode == calendarview::kMinisBeforeAndAfterMode
                         ? calendarview::kMinisNextTwoMode
                         : calendarview::kMinisBeforeAndAfterMode;
    form.Settings.Lx2003.CalendarViewMode = next;
    CalcMiniCalendar();
    ShowSidePanelMode(next);
  } else if (button == Qt::LeftButton && mode != calendarview::kMoonPhasesMode) {
    ShowSidePanelMode(calendarview::kMoonPhasesMode);
    form.MoonPhaseDisplayA();
  }
}

void CalendarViewPart::MiniCalendarBoxChange() {
  const int item = SidePanel.MiniCalendarBox->currentIndex();
  switch (item) {
    case calendarview::kMoonPhasesMode: ToolButton56Click(); break;
    case calendarview::kMinisBeforeAndAfterMode:
    case calendarview::kMinisNextTwoMode:
      ShowSidePanelMode(item);
      // The road fills the mini calendars for the new mode.
      DateTimePicker1Change();
      break;
    case calendarview::kDiaryDayMode: ToolButton55Click(); break;
    case calendarview::kDiaryWeekMode: ToolButton58Click(); break;
    default: break;
  }
}

void CalendarViewPart::ShowMonthMoonPhases() { Form().MoonPhaseDisplayA(); }

void CalendarViewPart::Label487MouseDown(Qt::MouseButton button) {
  TForm1& form = Form();
  if (button == Qt::LeftButton)
    SidePanel.Label3->setText(form.RXMoonLabel198->text());
  else
    form.PageControl1->SetActivePageIndex(TForm1::kAstronomyPage);
}

void CalendarViewPart::Image1MouseDown(Qt::MouseButton button) {
  TForm1& form = Form();
  if (button == Qt::LeftButton)
    form.PageControl1->SetActivePageIndex(TForm1::kAstronomyPage);
  else
    form.SpeedButton76Click();
}

void CalendarViewPart::CalendarTabSheetShow() {
  TForm1& form = Form();
  form.ShowFullSizePage(form.CalendarTabSheet);
  DateTimePicker1Change();
  if (form.Settings.Lx2003.CalendarViewMode == calendarview::kMoonPhasesMode) form.MoonPhaseDisplayA();
}
