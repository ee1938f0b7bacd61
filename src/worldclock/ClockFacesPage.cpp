// The ClockFaces tab: the four options of the clock faces, the eight world-clock panels (a
// clock with the slot's name, time, date and zone) and the favourites list (a row a slot:
// name, coordinates, zone and distance, difference or sun times, date and time); and the
// labels of the Location tab's B panels.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "shell/TForm1.h"
#include "widgets/NamedControl.h"
#include "widgets/TabSheets.h"
#include "worldclock/AnalogClock.h"
#include "worldclock/WorldClockPart.h"

namespace {

using widgets::NewControl;

constexpr int kPanelWidth = 139;
constexpr int kPanelStep = 141;
constexpr int kPanelHeight = 144;
constexpr int kPanelsTop = 30;
constexpr int kShapeAHeight = 92;
constexpr int kClockSize = 74;
constexpr int kRowsTop = kPanelsTop + 2 * (kPanelHeight + 2) + 2;
constexpr int kFaceRowHeight = 12;
constexpr int kSmallPointSize = 7;
constexpr int kDigitPointSize = 6;  // twelve digits round a clock of this size

// The row shapes of the favourites list, slot 1 to 8.
const char* const kRowShapes[8] = {"Shape27", "Shape11", "Shape12", "Shape14", "Shape15", "Shape16", "Shape17", "Shape18"};
// The difference and the date-and-time labels of the rows.
const char* const kDifferenceLabels[8] = {"Label364", "Label509", "Label510", "Label511",
                                          "Label512", "Label513", "Label514", "Label515"};
const char* const kDateTimeLabels[8] = {"Label499", "Label107", "Label108", "Label110",
                                        "Label203", "Label204", "Label205", "Label206"};
// The B panel of each slot (Panel22 to Panel29 are made by the Location tab).
const int kBPanelNumbers[8] = {26, 27, 28, 29, 25, 24, 23, 22};

QByteArray Name(const char* stem, int slot, const char* tail = "") {
  return QByteArray(stem) + QByteArray::number(slot) + QByteArray(tail);
}

QLabel* NewLabel(QWidget* parent, const QByteArray& name, const QRect& geometry, Qt::Alignment alignment,
                 int pointSize = 0, bool bold = false) {
  auto* label = NewControl<QLabel>(parent, name.constData(), geometry);
  label->setAlignment(alignment | Qt::AlignVCenter);
  QFont font = label->font();
  if (pointSize > 0) font.setPointSize(pointSize);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

QFrame* NewShape(QWidget* parent, const QByteArray& name, const QRect& geometry) {
  auto* shape = NewControl<QFrame>(parent, name.constData(), geometry);
  shape->setAutoFillBackground(true);
  return shape;
}

}  // namespace

void WorldClockPart::BuildClockFacesPage(QWidget* page) {
  using worldclock::TVeltAnalogClock;
  TForm1& form = Form();

  // The options above the clocks.
  NewLabel(page, "ClockFaceCaption", QRect(4, 4, 70, 22), Qt::AlignLeft)->setText(QStringLiteral("Clock face:"));
  ComboBox8 = NewControl<QComboBox>(page, "ComboBox8", QRect(74, 4, 100, 22));
  NewLabel(page, "ClockHandsCaption", QRect(178, 4, 42, 22), Qt::AlignLeft)->setText(QStringLiteral("Hands:"));
  ComboBox20 = NewControl<QComboBox>(page, "ComboBox20", QRect(220, 4, 100, 22));
  for (QComboBox* list : {ComboBox8, ComboBox20}) list->setIconSize(QSize(16, 11));
  CheckBox12 = NewControl<QCheckBox>(page, "CheckBox12", QRect(326, 4, 62, 22));
  CheckBox12->setText(QStringLiteral("Digits"));
  CheckBox18 = NewControl<QCheckBox>(page, "CheckBox18", QRect(390, 4, 98, 22));
  CheckBox18->setText(QStringLiteral("White digits"));

  PopupMenu2 = new QMenu(page);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));

  for (int slot = 1; slot <= worldclock::kFavouriteSlots; ++slot) {
    // The world-clock panel: four across, two down.
    const int left = 4 + ((slot - 1) % 4) * kPanelStep;
    const int top = kPanelsTop + ((slot - 1) / 4) * (kPanelHeight + 2);
    TClockPanel& c = ClockPanels[slot];
    c.ShapeA = NewShape(page, Name("ShapeC", slot, "A"), QRect(left, top, kPanelWidth, kShapeAHeight));
    c.ShapeB = NewShape(page, Name("ShapeC", slot, "B"),
                        QRect(left, top + kShapeAHeight, kPanelWidth, kPanelHeight - kShapeAHeight));
    c.City = NewLabel(c.ShapeA, Name("CityC", slot), QRect(2, 1, kPanelWidth - 4, 15), Qt::AlignHCenter, 0, true);
    c.Analog = new TVeltAnalogClock(c.ShapeA, &form.Services().clock);
    c.Analog->setObjectName(QString::fromLatin1(Name("Analog", slot)));
    c.Analog->setGeometry((kPanelWidth - kClockSize) / 2, 17, kClockSize, kClockSize);
    QFont digits = c.Analog->TextFont();
    digits.setPointSize(kDigitPointSize);
    c.Analog->SetTextFont(digits);
    c.Analog->Loaded();
    c.Time = NewLabel(c.ShapeB, Name("TimeC", slot), QRect(2, 1, kPanelWidth - 4, 15), Qt::AlignHCenter, 0, true);
    c.Date = NewLabel(c.ShapeB, Name("DateC", slot), QRect(2, 16, kPanelWidth - 4, 14), Qt::AlignHCenter,
                      kSmallPointSize);
    c.TimeZone = NewLabel(c.ShapeB, Name("TimeZoneC", slot), QRect(2, 30, kPanelWidth - 4, 20), Qt::AlignHCenter,
                          kSmallPointSize);

    // The row of the favourites list.
    TFavouriteRow& r = FavouriteRows[slot];
    r.Shape = NewShape(page, kRowShapes[slot - 1], QRect(4, kRowsTop + (slot - 1) * kFaceRowHeight, 563, kFaceRowHeight));
    const int h = kFaceRowHeight;
    // The columns as wide as their longest texts: the zone with a distance in Earth radii,
    // the date and time of a 12-hour clock; the name is shortened to its column.
    r.City = NewLabel(r.Shape, Name("City", slot), QRect(3, 0, 104, h), Qt::AlignLeft, kSmallPointSize, true);
    r.Location = NewLabel(r.Shape, Name("Location", slot), QRect(109, 0, 100, h), Qt::AlignLeft, kSmallPointSize);
    r.Time = NewLabel(r.Shape, Name("Time", slot), QRect(211, 0, 134, h), Qt::AlignLeft, kSmallPointSize);
    r.Difference = NewLabel(r.Shape, kDifferenceLabels[slot - 1], QRect(347, 0, 96, h), Qt::AlignLeft, kSmallPointSize);
    r.DateTime = NewLabel(r.Shape, kDateTimeLabels[slot - 1], QRect(445, 0, 116, h), Qt::AlignRight, kSmallPointSize);
  }

  Image3 = NewControl<QPushButton>(page, "Image3", QRect(492, 3, 76, 24),
                                   QStringLiteral("Desk Clock"));
  Image3->setToolTip(QStringLiteral("A small clock that stays on the desktop"));
}

void WorldClockPart::BuildBPanelLabels() {
  // The panels are read in slot order, four to a row.
  QList<QPoint> places;
  for (const QFrame* panel : BPanels) places << panel->pos();
  std::sort(places.begin(), places.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
  for (int slot = 1; slot <= worldclock::kFavouriteSlots; ++slot) {
    TBPanel& b = BPanelsOfSlots[slot];
    b.Panel = BPanels[std::size_t(kBPanelNumbers[slot - 1] - 22)];
    b.Panel->move(places[slot - 1]);
    b.Panel->setAutoFillBackground(true);
    const int w = b.Panel->width() - 4;
    b.City = NewLabel(b.Panel, Name("CityB", slot, "B"), QRect(2, 1, w, 14), Qt::AlignLeft, kSmallPointSize, true);
    b.Time = NewLabel(b.Panel, Name("TimeB", slot, "B"), QRect(2, 15, w, 14), Qt::AlignLeft, kSmallPointSize);
    // Kept for their texts, which the panel's tool tip shows.
    b.Location = NewLabel(b.Panel, Name("LocationB", slot, "B"), QRect(2, 1, w, 14), Qt::AlignLeft, kSmallPointSize);
    b.TimeZone = NewLabel(b.Panel, Name("TimeZoneB", slot, "B"), QRect(2, 1, w, 14), Qt::AlignLeft, kSmallPointSize);
    b.RiseSet = NewLabel(b.Panel, Name("RiseSetB", slot, "B"), QRect(2, 1, w, 14), Qt::AlignLeft, kSmallPointSize);
    for (QLabel* hidden : {b.Location, b.TimeZone, b.RiseSet}) hidden->hide();
  }
}
