// The controls of the date steppers and of the old-style view: the Calendar page's arrows,
// spinners, Today and the month menu's picture; the compact page's arrows, the old-style
// switch and its panels.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QValidator>
#include <functional>
#include <utility>

#include "calendarview/CalendarViewPart.h"
#include "calendarview/OldStyleView.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/MouseHook.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"

namespace {

using shell::NewControl;

QToolButton* Arrow(QWidget* parent, const char* name, const QRect& place, const char* caption, const char* tip) {
  auto* button = NewControl<QToolButton>(parent, name, place);
  button->setText(QString::fromUtf8(caption));
  button->setToolTip(QString::fromUtf8(tip));
  button->setAutoRaise(false);
  return button;
}

widgets::TUpDown* Spinner(QWidget* parent, const char* name, const QRect& place, int lowest, int highest,
                          const char* tip) {
  auto* spinner = NewControl<widgets::TUpDown>(parent, name, place);
  spinner->SetRange(lowest, highest);
  spinner->setToolTip(QString::fromUtf8(tip));
  return spinner;
}

// The month menu's picture: a small calendar leaf.
QPixmap MonthMenuPicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.setBrush(Qt::white);
  p.drawRect(1, 2, size - 3, size - 4);
  p.fillRect(2, 3, size - 4, 5, QColor(0xC0, 0x20, 0x20));
  p.setPen(QColor(0x80, 0x80, 0x80));
  for (int x = 5; x < size - 3; x += 4)
    for (int y = 11; y < size - 3; y += 4) p.drawPoint(x, y);
  return picture;
}

// Right presses on a page's own background; every other press goes on as before.
class RightPressFilter final : public QObject {
 public:
  RightPressFilter(QWidget* control, std::function<void()> handler) : QObject(control), handler_(std::move(handler)) {
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A press that a control on the page passed on is that control's, not the background's.
    if (mouse->button() != Qt::RightButton || static_cast<QWidget*>(watched)->childAt(mouse->position().toPoint()))
      return false;
    handler_();
    return true;
  }

 private:
  std::function<void()> handler_;
};

// The compact page's lines while the old-style view is on (on Panel34).
constexpr QRect kCaptionPlace(4, 0, 244, 18);
constexpr QRect kHintPlace(4, 18, 244, 20);

}  // namespace

const QRect CalendarViewPart::kOldStyleCaptionPlace = kCaptionPlace;
const QRect CalendarViewPart::kOldStyleHintPlace = kHintPlace;

void CalendarViewPart::BuildDateSteppers() {
  TForm1& form = Form();
  QWidget* page = form.CalendarTabSheet;
  auto guarded = [&form](void (CalendarViewPart::*handler)()) {
    return [&form, handler] { form.RunGuarded([&] { (form.*handler)(); }); };
  };
  // Between the month picture and the grid: day and month arrows, the month and year
  // spinners, Today; the month menu's leaf beside the side panel's buttons.
  DayLessButton = Arrow(page, "DayLessButton", QRect(196, 97, 28, 22), "\u25C2", "Previous day");
  SpeedButton1 = Arrow(page, "SpeedButton1", QRect(228, 97, 28, 22), "\u25B8", "Next day");
  SpeedButton2 = Arrow(page, "SpeedButton2", QRect(196, 123, 28, 22), "\u00AB", "Previous month");
  SpeedButton13 = Arrow(page, "SpeedButton13", QRect(228, 123, 28, 22), "\u00BB", "Next month");
  UpDown10 = Spinner(page, "UpDown10", QRect(201, 149, 17, 24), 0, 13, "Month (right click: today)");
  UpDown7 = Spinner(page, "UpDown7", QRect(233, 149, 17, 24), 1753, 2150, "Year (right click: today)");
  for (const auto& [caption, left] : {std::pair{"Month", 191}, std::pair{"Year", 226}}) {
    QLabel* label = NewControl<QLabel>(page, caption, QRect(left, 174, 34, 14), QString::fromLatin1(caption));
    label->setAlignment(Qt::AlignCenter);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    label->setFont(small);
  }
  Button13 = NewControl<QPushButton>(page, "Button13", QRect(196, 194, 60, 24), QStringLiteral("Today"));
  Image2 = NewControl<QLabel>(page, "Image2", QRect(252, 236, 22, 22));
  Image2->setPixmap(MonthMenuPicture(22));
  Image2->setToolTip(QStringLiteral("Choose a month"));
  Image2->setCursor(Qt::PointingHandCursor);

  QObject::connect(DayLessButton, &QToolButton::clicked, &form, guarded(&CalendarViewPart::DayLessButtonClick));
  QObject::connect(SpeedButton1, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton1Click));
  QObject::connect(SpeedButton2, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton2Click));
  QObject::connect(SpeedButton13, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton13Click));
  QObject::connect(Button13, &QPushButton::clicked, &form, guarded(&CalendarViewPart::Button13Click));
  // A left press steps the spinner and then reports; the right button means today.
  QObject::connect(UpDown7, &widgets::TUpDown::MouseDown, &form, [&form](Qt::MouseButton button) {
    form.RunGuarded([&] { button == Qt::LeftButton ? form.UpDown7Click() : form.UpDown7MouseDown(button); });
  });
  QObject::connect(UpDown10, &widgets::TUpDown::MouseDown, &form, [&form](Qt::MouseButton button) {
    form.RunGuarded([&] { button == Qt::LeftButton ? form.UpDown10Click() : form.UpDown10MouseDown(button); });
  });
  widgets::OnMouseDown(Image2, [&form](Qt::MouseButton button) {
    form.RunGuarded([&] { form.Image2MouseDown(button); });
  });
  // The page's background: its right button only, the left one still drags the window.
  new RightPressFilter(page, [&form] { form.RunGuarded([&] { form.CalendarTabSheetMouseDown(Qt::RightButton); }); });
}

void CalendarViewPart::WireDateSteppers() {
  TForm1& form = Form();
  for (int month = 1; month <= 12; ++month)
    QObject::connect(form.MonthSelectorItems[month], &QAction::triggered, &form,
                     [&form, month] { form.RunGuarded([&] { form.MonthItemClick(month); }); });
  BuildOtherPageSteppers();
}

void CalendarViewPart::WireCatalogSteppers() {
  TForm1& form = Form();
  widgets::OnMouseDown(form.UpDown12, [&form](Qt::MouseButton button) {
    form.RunGuarded([&] { form.UpDown12MouseDown(button); });
  });
  // The user's choices only: the road sets the box from code.
  QObject::connect(form.ComboBox2, &QComboBox::activated, &form,
                   [&form] { form.RunGuarded([&] { form.ComboBox2Change(); }); });
}

void CalendarViewPart::BuildOtherPageSteppers() {
  TForm1& form = Form();
  auto guarded = [&form](void (CalendarViewPart::*handler)()) {
    return [&form, handler] { form.RunGuarded([&] { (form.*handler)(); }); };
  };
  // The On This Day page: the date (wide enough for the longest month between the wide gaps
  // of its format, and the year), then its month and day arrows, then the notes' undo and
  // restore.
  if (QWidget* page = form.OnThisDayTabSheet; form.OnThisDayPicker) {
    form.OnThisDayPicker->setGeometry(8, 8, 170, 24);
    SpeedButton6 = Arrow(page, "SpeedButton6", QRect(182, 8, 22, 24), "\u00AB", "Previous month");
    SpeedButton7 = Arrow(page, "SpeedButton7", QRect(205, 8, 22, 24), "\u25C2", "Previous day");
    SpeedButton8 = Arrow(page, "SpeedButton8", QRect(228, 8, 22, 24), "\u25B8", "Next day");
    SpeedButton9 = Arrow(page, "SpeedButton9", QRect(251, 8, 22, 24), "\u00BB", "Next month");
    if (form.ToolButton26) form.ToolButton26->move(282, 8);
    if (form.ToolButton27) form.ToolButton27->move(346, 8);
    QObject::connect(SpeedButton6, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton6Click));
    QObject::connect(SpeedButton7, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton7Click));
    QObject::connect(SpeedButton8, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton8Click));
    QObject::connect(SpeedButton9, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton9Click));
  }

  // The Events tab: the events' year beside the order buttons, stepped by its spinner; the
  // right button brings this year.
  QWidget* events = form.EventsTabSheet;
  Label195 = NewControl<QLabel>(events, "Label195", QRect(416, 8, 48, 24));
  Label195->setAlignment(Qt::AlignCenter);
  Label195->setFrameShape(QFrame::StyledPanel);
  Label195->setAutoFillBackground(true);
  Label195->setToolTip(QStringLiteral("The events' year"));
  UpDown5 = Spinner(events, "UpDown5", QRect(464, 8, 17, 24), 1753, 2150, "Year of the events (right click: this year)");
  QObject::connect(UpDown5, &widgets::TUpDown::MouseDown, &form, [&form](Qt::MouseButton button) {
    form.RunGuarded([&] {
      button == Qt::LeftButton ? form.UpDown5Click(form.UpDown5->Position()) : form.UpDown5MouseDown(button);
    });
  });
}

void CalendarViewPart::BuildOldStyleControls() {
  TForm1& form = Form();
  QWidget* page = form.LXOriginalTabSheet;
  auto guarded = [&form](void (CalendarViewPart::*handler)()) {
    return [&form, handler] { form.RunGuarded([&] { (form.*handler)(); }); };
  };
  // Under the date: the year, month and day arrows, the switch and the reform choice (the
  // small window keeps no room under the grid).
  constexpr int kRow = 40, kHeight = 18;
  SpeedButton23 = Arrow(page, "SpeedButton23", QRect(6, kRow, 20, kHeight), "\u00AB", "Previous year");
  SpeedButton29 = Arrow(page, "SpeedButton29", QRect(27, kRow, 20, kHeight), "\u2039", "Previous month");
  SpeedButton30 = Arrow(page, "SpeedButton30", QRect(48, kRow, 20, kHeight), "\u25C2", "Previous day");
  SpeedButton31 = Arrow(page, "SpeedButton31", QRect(69, kRow, 20, kHeight), "\u25B8", "Next day");
  SpeedButton32 = Arrow(page, "SpeedButton32", QRect(90, kRow, 20, kHeight), "\u203A", "Next month");
  SpeedButton33 = Arrow(page, "SpeedButton33", QRect(111, kRow, 20, kHeight), "\u00BB", "Next year");
  ToolButton9 = Arrow(page, "ToolButton9", QRect(136, kRow, 58, kHeight), "Old style",
                      "The old-style calendar: any month from year 1 to 1752");
  ToolButton9->setCheckable(true);
  CheckBox22 = NewControl<QCheckBox>(page, "CheckBox22", QRect(198, kRow, 54, kHeight), QStringLiteral("1752"));
  CheckBox22->setToolTip(QStringLiteral("Checked: the calendar changed in September 1752, else in October 1582"));
  {
    const QSignalBlocker quiet(CheckBox22);
    CheckBox22->setChecked(Calendar.Reform1752);
  }

  // In the picker's place while the view is on: the month's name and its year.
  Panel33 = NewControl<QFrame>(page, "Panel33", QRect(8, 8, 120, 24));
  JulLabel = NewControl<QLabel>(Panel33, "JulLabel", QRect(0, 0, 120, 24));
  JulLabel->setAlignment(Qt::AlignCenter);
  QFont title = JulLabel->font();
  title.setBold(true);
  JulLabel->setFont(title);
  JulYearEdit2 = NewControl<QLineEdit>(page, "JulYearEdit2", QRect(132, 8, 56, 24));
  JulYearEdit2->setValidator(new QIntValidator(0, 9999, JulYearEdit2));
  JulYearEdit2->setMaxLength(4);
  JulYearEdit2->setAlignment(Qt::AlignCenter);
  // Over the product and date lines while the view is on: the caption and the hint (the Sun
  // and Moon lines, which it borrows).
  Panel34 = NewControl<QFrame>(page, "Panel34", QRect(4, 60, 252, 38));
  Panel34->setAutoFillBackground(true);
  for (QWidget* control : {static_cast<QWidget*>(Panel33), static_cast<QWidget*>(Panel34),
                           static_cast<QWidget*>(JulYearEdit2)})
    control->hide();

  QObject::connect(SpeedButton23, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton23Click));
  QObject::connect(SpeedButton29, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton29Click));
  QObject::connect(SpeedButton30, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton30Click));
  QObject::connect(SpeedButton31, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton31Click));
  QObject::connect(SpeedButton32, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton32Click));
  QObject::connect(SpeedButton33, &QToolButton::clicked, &form, guarded(&CalendarViewPart::SpeedButton33Click));
  QObject::connect(ToolButton9, &QToolButton::clicked, &form, guarded(&CalendarViewPart::ToolButton9Click));
  QObject::connect(CheckBox22, &QCheckBox::clicked, &form, guarded(&CalendarViewPart::CheckBox22Click));
  QObject::connect(JulYearEdit2, &QLineEdit::editingFinished, &form, guarded(&CalendarViewPart::JulYearEdit2Exit));
}
