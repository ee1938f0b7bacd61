/*
 * Builds the editor window and keeps its controls consistent with each other while the user makes
 * a choice. The constructor creates the controls and their connections, but the lists stay empty
 * until FormCreate has run. The handlers then enable or reset controls that depend on one another,
 * such as the shift buttons on the weekday and the year on the one-off button. Choice reads the
 * controls into a plain record without checking it. Saving and cancelling are passed on through
 * OnSave and OnCancel, so the window itself never touches the store.
 */
#include "organiser/EventEditorDialog.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "organiser/EventListDelegate.h"
#include "widgets/NamedControl.h"
#include "widgets/UpDown.h"

namespace organiser {

namespace {

// The category list's items: the picture at the item's top left + 2 with its red left out,
// the name at the picture's width + 8.
class TCategoryItemDelegate : public QStyledItemDelegate {
 public:
  // Only the pointer to the pictures is kept, so the array must outlive the delegate. A null
  // pointer is allowed and gives items with names alone.
  TCategoryItemDelegate(QObject* parent, const std::array<QImage, kEventCategoryCount>* pictures)
      : QStyledItemDelegate(parent), pictures_(pictures) {}

  // The base class's painting is not used, so background, picture and text are all drawn here, in
  // the selection colours when the item is selected. The background goes first because the
  // picture's transparent parts let it show through.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QColor background = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    painter->save();
    painter->fillRect(option.rect, background);
    int textLeft = option.rect.left();
    // The row number serves as the category number, so the list must stay in the order of the
    // pictures and must not be sorted.
    const int category = index.row();
    if (pictures_ && category >= 0 && category < kEventCategoryCount) {
      const QImage& picture = (*pictures_)[std::size_t(category)];
      if (!picture.isNull()) {
        painter->drawImage(option.rect.topLeft() + QPoint(2, 2), WithRedAs(picture, Qt::transparent));
        // A picture 16 pixels wide starts the name 24 pixels from the item's left edge; without a
        // picture the name starts at the edge.
        textLeft += picture.width() + 8;
      }
    }
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(textLeft, option.rect.top() + 2, option.rect.right() - textLeft, option.rect.height() - 2),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The extra 24 pixels make room for the picture beside the name. The height is the same for
    // every item, as the view's uniform item sizes require.
    return {QStyledItemDelegate::sizeHint(option, index).width() + 24, TForm2::kCategoryItemHeight};
  }

 private:
  const std::array<QImage, kEventCategoryCount>* pictures_;
};

QLabel* Caption(QWidget* parent, const QRect& at, const QString& text) {
  // The label gets an empty object name and no member points to it; its parent deletes it.
  return widgets::NewControl<QLabel>(parent, "", at, text);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Tool) {
  using widgets::NewControl;
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(kNewEventCaption);
  setFixedSize(kWidth, kCollapsedHeight);

  Caption(this, QRect(8, 4, 221, 16), QStringLiteral("Event name"));
  Event = NewControl<QLineEdit>(this, "Event", QRect(8, 20, 221, 22));
  Caption(this, QRect(8, 51, 56, 16), QStringLiteral("Day"));
  EventDay = NewControl<QComboBox>(this, "EventDay", QRect(64, 48, 165, 22));
  Caption(this, QRect(8, 75, 56, 16), QStringLiteral("Weekday"));
  EventWeekDay = NewControl<QComboBox>(this, "EventWeekDay", QRect(64, 72, 165, 22));
  Caption(this, QRect(8, 99, 56, 16), QStringLiteral("Month"));
  EventMonth = NewControl<QComboBox>(this, "EventMonth", QRect(64, 96, 165, 22));
  // Thirteen rows show the twelve months and "N/A" without scrolling; the longer day list scrolls.
  for (QComboBox* list : {EventDay, EventWeekDay, EventMonth}) list->setMaxVisibleItems(13);

  // Radio buttons with the same parent exclude one another. The separate group boxes therefore
  // keep the choice of shift independent of the choice between every year and one year.
  GroupBox1 = NewControl<QGroupBox>(this, "GroupBox1", QRect(8, 122, 221, 95));
  GroupBox1->setTitle(QStringLiteral("When on a weekend"));
  static const char* const kShiftNames[kWeekendShiftCount] = {"EventPlusMinus0Button", "EventPlusMinus1Button",
                                                              "EventPlusMinus2Button", "EventPlusMinus3Button",
                                                              "EventPlusMinus4Button", "EventPlusMinus5Button"};
  // The position in these arrays is the shift number that gets stored, so captions, places and
  // names must stay in the same order.
  const QString shiftCaptions[kWeekendShiftCount] = {QStringLiteral("Keep"), QStringLiteral("Fri before"),
                                                     QStringLiteral("Mon after"), QStringLiteral("Tue after"),
                                                     QStringLiteral("Nearest weekday"),
                                                     QStringLiteral("2nd weekday after")};
  const QRect shiftPlaces[kWeekendShiftCount] = {QRect(8, 16, 100, 18), QRect(112, 16, 104, 18),
                                                 QRect(8, 35, 100, 18), QRect(112, 35, 104, 18),
                                                 QRect(8, 54, 200, 18), QRect(8, 73, 200, 18)};
  for (int k = 0; k < kWeekendShiftCount; ++k)
    EventPlusMinusButtons[std::size_t(k)] =
        NewControl<QRadioButton>(GroupBox1, kShiftNames[k], shiftPlaces[k], shiftCaptions[k]);

  Caption(this, QRect(8, 225, 56, 16), QStringLiteral("Category"));
  CategoryComboBox = NewControl<QComboBox>(this, "CategoryComboBox", QRect(64, 221, 165, 24));
  CategoryComboBox->setMaxVisibleItems(kEventCategoryCount);

  GroupBox2 = NewControl<QGroupBox>(this, "GroupBox2", QRect(8, 247, 221, 46));
  GroupBox2->setTitle(QStringLiteral("Happens"));
  PerpetualButton = NewControl<QRadioButton>(GroupBox2, "PerpetualButton", QRect(8, 20, 90, 18),
                                             QStringLiteral("Every year"));
  OneOffButton = NewControl<QRadioButton>(GroupBox2, "OneOffButton", QRect(100, 20, 50, 18), QStringLiteral("In"));
  MaskEdit1 = NewControl<QLineEdit>(GroupBox2, "MaskEdit1", QRect(150, 18, 46, 22));
  // The user cannot type a year; the up-down control beside the field changes it, within the range
  // set below.
  MaskEdit1->setReadOnly(true);
  UpDown1 = NewControl<widgets::TUpDown>(GroupBox2, "UpDown1", QRect(197, 18, 17, 22));
  UpDown1->SetRange(1753, 2150);
  UpDown1->SetAssociate(MaskEdit1);

  SaveButton = NewControl<QPushButton>(this, "SaveButton", QRect(8, 303, 70, 28), QStringLiteral("Save"));
  CalendarButton = NewControl<QPushButton>(this, "CalendarButton", QRect(83, 303, 70, 28), QStringLiteral("Calendar"));
  CancelButton = NewControl<QPushButton>(this, "CancelButton", QRect(158, 303, 71, 28), QStringLiteral("Cancel"));
  SaveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  SaveButton->setDefault(true);

  MonthCalendar1 = NewControl<QCalendarWidget>(this, "MonthCalendar1", QRect(8, 337, 221, 156));
  MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  MonthCalendar1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  // The calendar starts at 337, just inside the collapsed height of 340, so shrinking the window
  // would leave a strip of it visible unless it is hidden too.
  MonthCalendar1->hide();

  // The activated and clicked signals come from the user's actions, not from setCurrentIndex or
  // setChecked. Code that fills the controls for a stored event must therefore call the matching
  // handlers itself to get the right controls enabled.
  QObject::connect(EventWeekDay, &QComboBox::activated, this, [this] { EventWeekDayChange(); });
  QObject::connect(EventDay, &QComboBox::activated, this, [this] { EventDayChange(); });
  QObject::connect(OneOffButton, &QRadioButton::clicked, this, [this] { OneOffButtonClick(); });
  QObject::connect(PerpetualButton, &QRadioButton::clicked, this, [this] { PerpetualButtonClick(); });
  QObject::connect(UpDown1, &widgets::TUpDown::MouseDown, this, [this](Qt::MouseButton button) {
    if (button == Qt::LeftButton) UpDown1Click();
  });
  QObject::connect(CalendarButton, &QPushButton::clicked, this, [this] { CalendarButtonClick(); });
  QObject::connect(SaveButton, &QPushButton::clicked, this, [this] {
    // The callback is looked up at the click, so it can be set after construction. Calling an
    // empty std::function would throw, hence the test.
    if (OnSave) OnSave();
  });
  QObject::connect(CancelButton, &QPushButton::clicked, this, [this] {
    if (OnCancel) OnCancel();
  });
}

void TForm2::FormCreate(const QStringList& weekdayNames, const QStringList& monthNames,
                        const std::array<QImage, kEventCategoryCount>* pictures, const QDate& today) {
  pictures_ = pictures;
  // Each list is cleared before it is filled, so a second call would not double the items.
  EventDay->clear();
  EventDay->addItems(EventDayItems());
  EventWeekDay->clear();
  EventWeekDay->addItems(weekdayNames);
  // After seven weekday names this item has index 7, which is kNoWeekdayItem; after twelve month
  // names the one below has index 12, kNoMonthItem. A different number of names would break both
  // constants.
  EventWeekDay->addItem(QStringLiteral("N/A"));
  EventMonth->clear();
  EventMonth->addItems(monthNames);
  EventMonth->addItem(QStringLiteral("N/A"));

  CategoryComboBox->clear();
  const QStringList names = EventCategoryNames();
  for (int k = 0; k < names.size(); ++k) {
    // The category's position picks its picture, so the picture array must have a place for every
    // name. A null picture leaves the item without an icon.
    const QImage picture = pictures ? (*pictures)[std::size_t(k)] : QImage();
    // The closed list shows the chosen category's picture too, its red left out.
    CategoryComboBox->addItem(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(WithRedAs(picture, Qt::transparent))),
                              names[k]);
  }
  if (auto* view = qobject_cast<QListView*>(CategoryComboBox->view())) view->setUniformItemSizes(true);
  // The combo box is the delegate's parent and deletes it along with itself.
  CategoryComboBox->setItemDelegate(new TCategoryItemDelegate(CategoryComboBox, pictures_));
  MonthCalendar1->setSelectedDate(today);
}

TEventChoice TForm2::Choice() const {
  TEventChoice choice;
  // The name is passed on as typed; this method does not make it fit for storing.
  choice.Name = Event->text();
  choice.Day = EventDay->currentIndex();
  choice.Weekday = EventWeekDay->currentIndex();
  choice.Month = EventMonth->currentIndex();
  choice.Shift = CheckedShift();
  // With no category selected the index is -1, which is stored as the first category. The day,
  // weekday and month keep their -1 so that EventChoiceRefusal can tell that nothing was selected.
  choice.Category = std::max(0, CategoryComboBox->currentIndex());
  choice.Perpetual = PerpetualButton->isChecked();
  choice.YearText = MaskEdit1->text();
  return choice;
}

int TForm2::CheckedShift() const {
  for (int k = 0; k < kWeekendShiftCount; ++k)
    if (EventPlusMinusButtons[std::size_t(k)]->isChecked()) return k;
  return 0;
}

void TForm2::CheckShift(int shift) {
  // A number outside 0 to 5 changes nothing. Checking one button unchecks the others in its group.
  if (shift >= 0 && shift < kWeekendShiftCount) EventPlusMinusButtons[std::size_t(shift)]->setChecked(true);
}

void TForm2::EventWeekDayChange() {
  // A disabled button can still be checked and CheckedShift would report it, so the shift is reset
  // before the buttons are disabled. Otherwise an event with a weekday could be stored with a
  // shift.
  CheckShift(0);
  ShowShiftButtonsEnabled();
}

void TForm2::EventDayChange() {
  if (EventDay->currentIndex() > 4) EventWeekDay->setCurrentIndex(kNoWeekdayItem);
  // Setting the weekday above does not emit activated, so EventWeekDayChange does not run: the
  // buttons are refreshed here, and the checked shift is kept.
  ShowShiftButtonsEnabled();
}

void TForm2::ShowShiftButtonsEnabled() {
  const int weekday = EventWeekDay->currentIndex();
  // No selection counts as a fixed date, in line with EventFromChoice, which stores it as "N/A".
  const bool fixedDate = weekday < 0 || weekday == kNoWeekdayItem;
  for (QRadioButton* button : EventPlusMinusButtons) button->setEnabled(fixedDate);
}

void TForm2::OneOffButtonClick() {
  MaskEdit1->setEnabled(true);
  UpDown1->setEnabled(true);
}

void TForm2::PerpetualButtonClick() {
  // The year stays in the disabled field, so it is there again when the user goes back to the
  // one-off button.
  MaskEdit1->setEnabled(false);
  UpDown1->setEnabled(false);
}

void TForm2::UpDown1Click() { MaskEdit1->setText(QString::number(UpDown1->Position())); }

void TForm2::CalendarButtonClick() {
  // A fixed size sets the minimum and maximum height together, so the minimum height tells whether
  // the window is expanded and no flag is needed. Any other fixed height would count as collapsed.
  if (minimumHeight() == kExpandedHeight) {
    setFixedSize(kWidth, kCollapsedHeight);
    MonthCalendar1->hide();
  } else {
    setFixedSize(kWidth, kExpandedHeight);
    // Only the vertical position changes, and only if the callback is set. Collapsing does not
    // move the window back.
    if (MainWindowTop) move(x(), MainWindowTop());
    MonthCalendar1->show();
  }
}

}  // namespace organiser
