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
#include "widgets/TabSheets.h"

namespace {

QLabel* PlainLabel(QWidget* page, const char* name, const QRect& at) {
  auto* label = shell::NewControl<QLabel>(page, name, at);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

void OrganiserPart::BuildEventsPage() {
  using shell::NewControl;
  TForm1& form = Form();
  QWidget* page = form.EventsTabSheet;

  // The Calendar page's lines under the quotation and its author: the saint, the event and
  // the next event, all above the page's bottom (426).
  Label71 = PlainLabel(form.CalendarTabSheet, "Label71", QRect(8, 375, 560, 16));
  Label374 = PlainLabel(form.CalendarTabSheet, "Label374", QRect(8, 391, 560, 16));
  Label279 = PlainLabel(form.CalendarTabSheet, "Label279", QRect(8, 407, 560, 16));

  SortByNameButton = NewControl<QPushButton>(page, "SortByNameButton", QRect(216, 8, 90, 24));
  SortByNameButton->setText(QStringLiteral("By Name"));
  SortByDateButton = NewControl<QPushButton>(page, "SortByDateButton", QRect(310, 8, 90, 24));
  SortByDateButton->setText(QStringLiteral("By Date"));
  QObject::connect(SortByNameButton, &QPushButton::clicked, [&form] { form.RunGuarded([&form] { form.SortByNameButtonClick(); }); });
  QObject::connect(SortByDateButton, &QPushButton::clicked, [&form] { form.RunGuarded([&form] { form.SortByDateButtonClick(); }); });

  EventLabel100 = PlainLabel(page, "EventLabel100", QRect(8, 12, 200, 16));
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    if (index == TForm1::kEventsPage) form.RunGuarded([&form] { form.EventsTabSheetShow(); });
  });

  // The rows scroll; the list of the year's events stands at their right.
  auto* scroll = NewControl<QScrollArea>(page, "EventRowsScroll", QRect(8, 38, 300, 300));
  EventRows = new organiser::TEventRowsView(scroll);
  scroll->setWidget(EventRows);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EventRows->OnRowClick = [&form](int row) { form.RunGuarded([&form, row] { form.EventRowClick(row); }); };

  CopyEventListView = NewControl<QListView>(page, "CopyEventListBox", QRect(316, 38, 252, 300));
  CopyEventListView->setModel(&CopyEventListBox);
  CopyEventListView->setItemDelegate(new organiser::TEventListDelegate(CopyEventListView));
  CopyEventListView->setUniformItemSizes(true);
  CopyEventListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  RXEventLabel368 = PlainLabel(page, "RXEventLabel368", QRect(8, 346, 560, 36));
  RXEventLabel368->setWordWrap(true);
  RXEventLabel368->setAutoFillBackground(true);
  QPalette dark = RXEventLabel368->palette();
  dark.setColor(QPalette::Window, QColor(32, 48, 80));
  dark.setColor(QPalette::WindowText, Qt::white);
  RXEventLabel368->setPalette(dark);
  // The day facts sit under the next-event line, clear of the scheme list and the buttons.
  form.EventLabel194->setGeometry(8, 388, 560, 16);
}
