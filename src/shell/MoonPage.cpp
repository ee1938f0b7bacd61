// The Moon page: the next phase and the day facts at the top, the fifteen phase slots in
// three blocks of five, the page's picture on the left and the display buttons on the right;
// and the second set of slots 1 to 5 in a panel of the calendar page.
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "shell/AstronomyPart.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/MousePress.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

// The slots' rows: three blocks of five, a little apart.
constexpr int kSlotsTop = 62;
constexpr int kSlotRow = 23;
constexpr int kBlockGap = 4;
constexpr int kSlotPicture = 21;
constexpr int kSlotPictureLeft = 120;
constexpr int kLabelHeight = 17;

int SlotTop(int slot) {
  const int index = slot - 1;
  return kSlotsTop + kSlotRow * index + kBlockGap * (index / skytexts::kMoonSlotsPerBlock);
}

const char* const kYearAndTimeNames[skytexts::kMoonSlotCount] = {"M373", "M498", "M500", "M501", "M502",
                                                                 "M503", "M504", "M505", "M506", "M507",
                                                                 "M508", "M516", "M518", "M519", "M520"};

QByteArray Numbered(const char* prefix, int number) { return QByteArray(prefix) + QByteArray::number(number); }

widgets::TPictureBox* NewSlotPicture(QWidget* parent, const QByteArray& name, QRect geometry) {
  auto* picture = NewControl<widgets::TPictureBox>(parent, name.constData(), geometry);
  picture->SetStretch(true);
  return picture;
}

}  // namespace

void AstronomyPart::EnsureMoonSlots() {
  if (MoonSlots[1].Picture) return;
  TForm1& form = Form();
  QWidget* page = form.MoonTabSheet;
  for (int slot = 1; slot <= skytexts::kMoonSlotCount; ++slot) {
    TMoonSlotControls& c = MoonSlots[slot];
    const int top = SlotTop(slot);
    const int labelTop = top + (kSlotPicture - kLabelHeight) / 2;
    c.Picture = NewSlotPicture(page, Numbered("Moon", slot) + "Img",
                               QRect(kSlotPictureLeft, top, kSlotPicture, kSlotPicture));
    // Each label is placed by its text; these are the places of an empty slot.
    c.Phase = NewControl<QLabel>(page, Numbered("MoonLabel", 23 + slot).constData(),
                                 QRect(skytexts::kMoonPhaseRight - 1, labelTop, 1, kLabelHeight));
    c.Weekday = NewControl<QLabel>(page, Numbered("M", 38 + slot).constData(),
                                   QRect(skytexts::kMoonWeekdayRight - 1, labelTop, 1, kLabelHeight));
    c.Date = NewControl<QLabel>(page, Numbered("M", 53 + slot).constData(),
                                QRect(skytexts::kMoonDateRight - 1, labelTop, 1, kLabelHeight));
    c.YearAndTime = NewControl<QLabel>(page, kYearAndTimeNames[slot - 1],
                                       QRect(skytexts::kMoonYearAndTimeRight - 1, labelTop, 1, kLabelHeight));
    c.Picture->OnMouseDown = [&form, slot](QPoint, Qt::MouseButton, Qt::MouseButtons) {
      form.RunGuarded([&form, slot] { form.MoonImgClick(slot); });
    };
    // The slots' right edges were laid out for a narrower face than the desktop's usual one:
    // a point smaller keeps a gap between the month and the year.
    QFont slotFont = page->font();
    slotFont.setPointSizeF(slotFont.pointSizeF() - 1);
    for (QLabel* label : {c.Phase, c.Weekday, c.Date, c.YearAndTime}) label->setFont(slotFont);
    for (QLabel* label : {c.Phase, c.Weekday, c.Date, c.YearAndTime})
      widgets::OnMousePress(label, [&form, slot] { form.RunGuarded([&form, slot] { form.MoonImgClick(slot); }); });
  }
}

void AstronomyPart::BuildMoonPage() {
  TForm1& form = Form();
  QWidget* page = form.MoonTabSheet;

  // The page's picture, in a strip beside the slots.
  MoonPhaseImage = NewControl<widgets::TPictureBox>(page, "MoonPhaseImage", QRect(8, kSlotsTop, 100, 351));
  MoonPhaseImage->SetStretch(true);

  // The display buttons and the picture's button, right of the slots.
  constexpr int kButtonsLeft = 458, kButtonWidth = 110;
  ToolButton15 = NewControl<QToolButton>(page, "ToolButton15", QRect(kButtonsLeft, kSlotsTop, kButtonWidth, 24));
  ToolButton15->setText(QStringLiteral("Three Months"));
  ToolButton15->setToolTip(QStringLiteral("The phases of the chosen month and the next two"));
  ToolButton16 = NewControl<QToolButton>(page, "ToolButton16", QRect(kButtonsLeft, kSlotsTop + 30, kButtonWidth, 24));
  ToolButton16->setText(QStringLiteral("Full Moons"));
  ToolButton16->setToolTip(QStringLiteral("The full moon of every month of the chosen year"));
  ChangeMoonPhasesImageButton =
      NewControl<QPushButton>(page, "ChangeMoonPhasesImageButton", QRect(kButtonsLeft, kSlotsTop + 66, kButtonWidth, 26));
  ChangeMoonPhasesImageButton->setText(QStringLiteral("Picture..."));
  ChangeMoonPhasesImageButton->setToolTip(QStringLiteral("Choose a JPEG picture for this page"));
  QObject::connect(ToolButton15, &QToolButton::clicked, &form, [&form] { form.RunGuarded([&form] { form.ToolButton15Click(); }); });
  QObject::connect(ToolButton16, &QToolButton::clicked, &form, [&form] { form.RunGuarded([&form] { form.ToolButton16Click(); }); });
  QObject::connect(ChangeMoonPhasesImageButton, &QPushButton::clicked, &form,
                   [&form] { form.RunGuarded([&form] { form.ChangeMoonPhasesImageButtonClick(); }); });
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    if (index == ShellPart::kMoonPage) form.RunGuarded([&form] { form.MoonTabSheetShow(); });
  });

  // The calendar page's second set: one row per slot, the picture, the weekday and the date.
  // The calendar view places the panel and shows it in its moon-phase mode.
  constexpr int kPanelRow = 26, kPanelPicture = 24;
  MoonPhasePanel = NewControl<QWidget>(form.CalendarTabSheet, "MoonPhasePanel",
                                       QRect(8, 262, 260, kPanelRow * skytexts::kMoonSlotsPerBlock));
  MoonPhasePanel->hide();
  for (int slot = 1; slot <= skytexts::kMoonSlotsPerBlock; ++slot) {
    TMoonPanelControls& c = MoonPanel[slot];
    const int top = kPanelRow * (slot - 1);
    c.Picture = NewSlotPicture(MoonPhasePanel, Numbered("Image", 15 + slot), QRect(0, top, kPanelPicture, kPanelPicture));
    c.Weekday = NewControl<QLabel>(MoonPhasePanel, Numbered("Label", 645 + slot).constData(),
                                   QRect(30, top + 4, 36, kLabelHeight));
    c.FullDate = NewControl<QLabel>(MoonPhasePanel, Numbered("Label", 651 + slot).constData(),
                                    QRect(68, top + 4, 190, kLabelHeight));
  }
}
