// The Events tab: the fifty rows of the chosen year's events, the list of the year's events
// with its two orders, and the next-event line; and the Calendar page's event lines.
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>

#include "organiser/EventListDelegate.h"
#include "organiser/EventRowsView.h"
#include "organiser/OrganiserPart.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace {

QLabel* PlainLabel(QWidget* page, const char* name, const QRect& at) {
  auto* label = shell::NewControl<QLabel>(page, name, at);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// A line over the page's picture, on the page's own background.
QLabel* OnPage(QLabel* label) {
  label->setAutoFillBackground(true);
  return label;
}

}  // namespace

void OrganiserPart::BuildEventsPage() {
  using shell::NewControl;
  TForm1& form = Form();
  QWidget* page = form.EventsTabSheet;

  // The Calendar page's lines under the quotation and its author: the saint, the event and
  // the next event, all above the page's bottom (426).
  Label71 = PlainLabel(form.CalendarTabSheet, "Label71", QRect(8, 375, 560, 15));
  Label374 = PlainLabel(form.CalendarTabSheet, "Label374", QRect(8, 390, 560, 15));
  Label279 = PlainLabel(form.CalendarTabSheet, "Label279", QRect(8, 405, 560, 15));

  // The page's picture fills it behind every other control; the lines on it keep the page's
  // own background, so that they read on any picture.
  EventsImage = NewControl<widgets::TPictureBox>(page, "EventsImage", QRect(0, 0, 572, 420));
  EventsImage->lower();
  EventsImage->OnMouseDown = [&form](QPoint, Qt::MouseButton button, Qt::MouseButtons) {
    form.RunGuarded([&form, button] { form.EventsImageMouseDown(button); });
  };

  SortByNameButton = NewControl<QPushButton>(page, "SortByNameButton", QRect(216, 8, 90, 24));
  SortByNameButton->setText(QStringLiteral("By Name"));
  SortByDateButton = NewControl<QPushButton>(page, "SortByDateButton", QRect(310, 8, 90, 24));
  SortByDateButton->setText(QStringLiteral("By Date"));
  QObject::connect(SortByNameButton, &QPushButton::clicked, [&form] { form.RunGuarded([&form] { form.SortByNameButtonClick(); }); });
  QObject::connect(SortByDateButton, &QPushButton::clicked, [&form] { form.RunGuarded([&form] { form.SortByDateButtonClick(); }); });

  EventLabel100 = OnPage(PlainLabel(page, "EventLabel100", QRect(8, 12, 200, 16)));
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    if (index == TForm1::kEventsPage) form.RunGuarded([&form] { form.EventsTabSheetShow(); });
  });

  // The rows scroll; the list of the year's events stands at their right.
  auto* scroll = NewControl<QScrollArea>(page, "EventRowsScroll", QRect(8, 38, 300, 280));
  EventRows = new organiser::TEventRowsView(scroll);
  scroll->setWidget(EventRows);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EventRows->OnRowClick = [&form](int row) { form.RunGuarded([&form, row] { form.EventRowClick(row); }); };

  CopyEventListView = NewControl<QListView>(page, "CopyEventListBox", QRect(316, 38, 252, 280));
  CopyEventListView->setModel(&CopyEventListBox);
  CopyEventListView->setItemDelegate(new organiser::TEventListDelegate(CopyEventListView));
  CopyEventListView->setUniformItemSizes(true);
  CopyEventListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  RXEventLabel368 = PlainLabel(page, "RXEventLabel368", QRect(8, 324, 560, 36));
  RXEventLabel368->setWordWrap(true);
  RXEventLabel368->setAutoFillBackground(true);
  QPalette dark = RXEventLabel368->palette();
  dark.setColor(QPalette::Window, QColor(32, 48, 80));
  dark.setColor(QPalette::WindowText, Qt::white);
  RXEventLabel368->setPalette(dark);
  // The day facts sit under the next-event line, left of the web link; the time under them.
  OnPage(form.EventLabel194)->setGeometry(8, 366, 392, 16);
}
