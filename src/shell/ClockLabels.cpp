// The labels and pickers the tick keeps, on the pages that show them: the calendar's top bar,
// the compact view, the About page, the Sun and Moon, Moon, Events and Planets pages. They
// take places beside the live sky texts until those pages are laid out in full.
#include <QDateEdit>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimeEdit>

#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

// A small clock face with a plus: daylight saving is in force.
QPixmap DaylightClockPicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 128), 1.5));
  p.setBrush(QColor(255, 250, 220));
  p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
  const QPointF centre(size / 2.0, size / 2.0);
  p.drawLine(centre, centre + QPointF(0, -size * 0.32));
  p.drawLine(centre, centre + QPointF(size * 0.25, 0));
  p.setPen(QPen(QColor(200, 0, 0), 2));
  p.drawLine(QPointF(size - 6, 3), QPointF(size - 6, 9));
  p.drawLine(QPointF(size - 9, 6), QPointF(size - 3, 6));
  return picture;
}

constexpr int kLeapImageSize = 22;

// The leap-year mark: "366" on a small leaf.
QPixmap LeapYearPicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(QColor(0, 0, 128));
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(QRectF(0.5, 0.5, size - 1, size - 1));
  QFont font = p.font();
  font.setPixelSize(size / 2);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("366"));
  return picture;
}

QLabel* NewPicture(QWidget* page, const char* name, QRect geometry, const QPixmap& picture, const QString& tip) {
  auto* label = NewControl<QLabel>(page, name, geometry);
  label->setPixmap(picture);
  label->setToolTip(tip);
  label->hide();  // the tick shows it
  return label;
}

}  // namespace

void ShellPart::BuildClockLabels() {
  clockTexts_.Names = core::TDateNames::FromLocale();

  // The calendar page: beside the date picker, in the top bar above the sun and moon lines
  // (those below the grid take the rows down to the quotation).
  DSTClockImage = NewPicture(CalendarTabSheet, "DSTClockImage", QRect(192, 11, 18, 18), DaylightClockPicture(18),
                             QStringLiteral("Daylight saving time"));
  Label489 = NewControl<QLabel>(CalendarTabSheet, "Label489", QRect(214, 2, 354, 16));
  Label70 = NewControl<QLabel>(CalendarTabSheet, "Label70", QRect(214, 18, 354, 16));

  // The compact view: its date line in a smaller type, so the longest of them fits the narrow
  // view, between the product line and the month grid (Panel8 from y = 100); the leap-year and
  // daylight-saving marks beside the date picker, clear of the grid.
  Label447 = NewControl<QLabel>(LXOriginalTabSheet, "Label447", QRect(6, 78, 250, 18));
  QFont small = Label447->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  Label447->setFont(small);
  // Its picture waits for a leap year (ShowLeapImage): its bold type is a font of its own.
  LeapImage = NewPicture(LXOriginalTabSheet, "LeapImage", QRect(200, 9, kLeapImageSize, kLeapImageSize), QPixmap(),
                         QStringLiteral("Leap year"));
  DSTClockImage2 = NewPicture(LXOriginalTabSheet, "DSTClockImage2", QRect(228, 11, 18, 18),
                              DaylightClockPicture(18), QStringLiteral("Daylight saving time"));

  // The About page: the system and its uptime, right-aligned under the version line.
  About348 = NewControl<QLabel>(AboutTabSheet, "About348", QRect(300, 52, 265, 18));

  // The moments the sky texts were made for.
  // On the Sun and Moon page at the right of the Julian date's row (which ends at 208), with
  // room for the longest weekday and month; on the Events page under its lists.
  AstroLabel4 = NewControl<QLabel>(AstronomyTabSheet, "AstroLabel4", QRect(212, 6, 356, 16));
  AstroLabel4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Under the Events page's day facts, on the page's own background over its picture.
  EventLabel193 = NewControl<QLabel>(EventsTabSheet, "EventLabel193", QRect(8, 382, 392, 16));
  EventLabel193->setAutoFillBackground(true);
  MoonLabel196 = NewControl<QLabel>(MoonTabSheet, "MoonLabel196", QRect(8, 40, 560, 16));

  // The Planets page: the moment shown and the home location.
  DateTimePicker6 = NewControl<QDateEdit>(PlanetsTabSheet, "DateTimePicker6", QRect(8, 8, 150, 24));
  DateTimePicker6->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
  DateTimePicker7 = NewControl<QTimeEdit>(PlanetsTabSheet, "DateTimePicker7", QRect(166, 8, 100, 24));
  DateTimePicker7->setDisplayFormat(QStringLiteral("HH:mm"));
  Label12 = NewControl<QLabel>(PlanetsTabSheet, "Label12", QRect(8, 40, 560, 16));
  Label11 = NewControl<QLabel>(PlanetsTabSheet, "Label11", QRect(8, 58, 560, 16));
}

void ShellPart::ShowLeapImage(bool leap) {
  if (!LeapImage) return;
  if (leap && !leapImageDrawn_) {
    LeapImage->setPixmap(LeapYearPicture(kLeapImageSize));
    leapImageDrawn_ = true;
  }
  LeapImage->setVisible(leap);
}
