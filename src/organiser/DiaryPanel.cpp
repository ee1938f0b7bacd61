// The diary's day and week views on the Calendar page's side panel. The controls go into the
// organiser's part; the part's handlers do the work.
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <iterator>

#include "organiser/DiaryViews.h"
#include "organiser/OrganiserPart.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

QPlainTextEdit* NewMemo(QWidget* parent, const char* name, const QRect& geometry) {
  auto* memo = NewControl<QPlainTextEdit>(parent, name, geometry);
  memo->setTabChangesFocus(true);
  memo->document()->setDocumentMargin(2);
  return memo;
}

// Runs `touched` on a mouse press or a key on the widget; Tab, Escape and the modifier keys
// alone go on as usual.
class TouchFilter final : public QObject {
 public:
  TouchFilter(QWidget* widget, std::function<void()> touched) : QObject(widget), touched_(std::move(touched)) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      touched_();
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      static constexpr int kPassed[] = {Qt::Key_Tab,     Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Shift,
                                        Qt::Key_Control, Qt::Key_Alt,     Qt::Key_Meta,   Qt::Key_AltGr};
      if (std::find(std::begin(kPassed), std::end(kPassed), key) != std::end(kPassed)) return false;
      touched_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> touched_;
};

// The line shown in place of a view's fields in a year without a diary.
QLabel* NewYearsLine(QWidget* parent, const char* name, const QRect& geometry, TForm1& form) {
  auto* line = NewControl<QLabel>(parent, name, geometry);
  line->setText(organiser::DiaryYearsText());
  line->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  line->setAlignment(Qt::AlignCenter);
  line->setWordWrap(true);
  line->setFocusPolicy(Qt::StrongFocus);
  line->hide();
  new TouchFilter(line, [&form] { form.RunGuarded([&form] { form.DiaryYearsLineTouched(); }); });
  return line;
}

// Under the grid's row of mode buttons, left of the Moon's picture in the corner.
constexpr int kDiaryWidth = 452;

// Controls made after the rest of the window come last in its Tab order: these go back to
// their panel's place, after the controls made before it, as when the start made them.
void TabInPanelsPlace(QWidget* panel, std::initializer_list<QWidget*> made) {
  QWidget* before = panel->previousInFocusChain();
  while (before != panel && before->focusPolicy() == Qt::NoFocus) before = before->previousInFocusChain();
  if (before == panel) return;
  for (QWidget* control : made) {
    QWidget::setTabOrder(before, control);
    before = control;
  }
}

}  // namespace

void OrganiserPart::BuildDiaryPanel() {
  TForm1& form = Form();
  TDiaryControls& c = DiaryControls;
  c.Panel = NewControl<QFrame>(form.CalendarTabSheet, "DiaryPanel", QRect(8, 258, kDiaryWidth, 164));
  c.Panel->setAutoFillBackground(true);
  // The views come with the panel's first showing (BuildDiaryViews).
  ShowDiaryView(form.Settings.Lx2003.CalendarViewMode);
}

// Nine text fields and their captions that only the diary's two modes show: made the first
// time one of them is called up, in the panel kept (hidden) in its place among the page's
// controls.
void OrganiserPart::BuildDiaryViews() {
  TForm1& form = Form();
  TDiaryControls& c = DiaryControls;
  if (c.DayView) return;
  constexpr int kWidth = kDiaryWidth;
  // The day view: the date, its text, the counter.
  c.DayView = NewControl<QFrame>(c.Panel, "DiaryDayView", QRect(0, 0, kWidth, 136));
  c.TextDiary = NewControl<QLabel>(c.DayView, "TextDiary", QRect(0, 0, kWidth, 20));
  QFont bold = c.TextDiary->font();
  bold.setBold(true);
  c.TextDiary->setFont(bold);
  c.Memo4 = NewMemo(c.DayView, "Memo4", QRect(0, 22, kWidth, 112));
  // The mirror of Memo4 for a picture behind the text; it holds the text that is stored.
  c.TransMemo2 = NewMemo(c.DayView, "TransMemo2", QRect(0, 22, kWidth, 112));
  c.TransMemo2->hide();
  c.DayYearsLine = NewYearsLine(c.DayView, "DiaryDayYearsLine", QRect(0, 22, kWidth, 112), form);

  // The week view: one row a day, Monday first.
  c.WeekView = NewControl<QFrame>(c.Panel, "DiaryWeekView", QRect(0, 0, kWidth, 136));
  static const char* const kCaptions[7] = {"TextMonday", "TextTuesday", "TextWednesday", "TextThursday",
                                           "TextFriday",  "TextSaturday", "TextSunday"};
  static const char* const kMemos[7] = {"Memo5", "Memo6", "Memo7", "Memo8", "Memo9", "Memo10", "Memo11"};
  for (std::size_t i = 0; i < 7; ++i) {
    const int top = int(i) * 19;
    c.WeekCaptions[i] = NewControl<QLabel>(c.WeekView, kCaptions[i], QRect(0, top, 190, 19));
    c.WeekMemos[i] = NewMemo(c.WeekView, kMemos[i], QRect(192, top, kWidth - 192, 19));
    c.WeekMemos[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.WeekMemos[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.WeekMemos[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
  }
  c.WeekYearsLine = NewYearsLine(c.WeekView, "DiaryWeekYearsLine", QRect(192, 0, kWidth - 192, 7 * 19), form);

  c.Label347 = NewControl<QLabel>(c.Panel, "Label347", QRect(0, 140, kWidth - 90, 22));
  c.ToolButton53 = NewControl<QToolButton>(c.Panel, "ToolButton53", QRect(kWidth - 80, 140, 80, 22));
  c.ToolButton53->setText(QStringLiteral("Store"));
  c.ToolButton53->setToolTip(QStringLiteral("Store the diary texts"));

  QObject::connect(c.Memo4, &QPlainTextEdit::textChanged, &form, [&form] { form.RunGuarded([&form] { form.Memo4Change(); }); });
  QObject::connect(c.ToolButton53, &QToolButton::clicked, &form,
                   [&form] { form.RunGuarded([&form] { form.ToolButton53Click(); }); });
  const std::array<QPlainTextEdit*, 7>& week = c.WeekMemos;
  TabInPanelsPlace(c.Panel, {c.Memo4, c.TransMemo2, c.DayYearsLine, week[0], week[1], week[2], week[3], week[4], week[5],
                             week[6], c.WeekYearsLine, c.ToolButton53});
  // As the mode and the date last shown left them.
  const int mode = form.Settings.Lx2003.CalendarViewMode;
  c.DayView->setVisible(mode == organiser::kDiaryDayMode);
  c.WeekView->setVisible(mode == organiser::kDiaryWeekMode);
  c.Label347->setVisible(mode == organiser::kDiaryDayMode);
  if (DiaryShownDate.isValid() || QDate(form.ChosenYear, form.ChosenMonth, form.ChosenDay).isValid())
    ShowDiaryEditability();
}
