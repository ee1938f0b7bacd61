// How the list of the year's events draws its items (a grab of the list) and how a long
// name gives way on the list and on the Events tab's rows.
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "organiser/EventListDelegate.h"
#include "organiser/EventListModels.h"
#include "organiser/EventRowsView.h"

using namespace organiser;

namespace {

// A text as a tooltip shows it.
QString ShownTip(const QString& tip) {
  QTextDocument document;
  document.setHtml(tip);
  return document.toPlainText();
}

TEST(EventListView, RowsAlternateFromTheFirstColourAndRedShowsTheRowsColour) {
  // A picture that is pure red but for one blue pixel and one nearly red one.
  QImage picture(15, 15, QImage::Format_RGB32);
  picture.fill(qRgb(255, 0, 0));
  picture.setPixel(7, 7, qRgb(0, 0, 255));
  picture.setPixel(3, 3, qRgb(254, 0, 0));
  std::array<QImage, kEventCategoryCount> pictures;
  pictures[2] = picture;
  TYearEventListModel model;
  model.SetPictures(&pictures);
  model.SetItems({{"First: Mon 01 Jan, 2024", 2}, {"Second: Tue 02 Jan, 2024", 2}, {"Third: Wed 03 Jan, 2024", 2},
                  {"No picture: Thu 04 Jan, 2024", 20}});

  QListView view;
  view.setModel(&model);
  view.setItemDelegate(new TEventListDelegate(&view));
  view.setUniformItemSizes(true);
  const QColor highlight(10, 200, 30);
  QPalette palette = view.palette();
  palette.setColor(QPalette::Highlight, highlight);
  view.setPalette(palette);
  view.resize(250, 120);
  view.show();
  view.selectionModel()->select(model.index(1), QItemSelectionModel::ClearAndSelect);
  QApplication::processEvents();
  const QImage shot = view.viewport()->grab().toImage();

  const QColor first = QColor::fromRgba(kEventListRowColours[0]), second = QColor::fromRgba(kEventListRowColours[1]);
  ASSERT_NE(first, second);
  struct Case {
    int item;
    QColor back;
  } cases[] = {{0, first}, {1, highlight}, {2, first}, {3, second}};
  for (const Case& c : cases) {
    const QRect r = view.visualRect(model.index(c.item));
    SCOPED_TRACE(c.item);
    EXPECT_EQ(r.height(), TEventListDelegate::kItemHeight);
    const QPoint at = r.topLeft() + QPoint(2, 2);
    EXPECT_EQ(shot.pixelColor(r.right() - 1, r.center().y()), c.back);  // the row's background
    if (c.item == 3) continue;
    EXPECT_EQ(shot.pixelColor(at + QPoint(1, 12)), c.back);                 // pure red
    EXPECT_EQ(shot.pixelColor(at + QPoint(7, 7)), QColor(0, 0, 255));       // kept
    EXPECT_EQ(shot.pixelColor(at + QPoint(3, 3)), QColor(254, 0, 0));       // not pure red: kept
  }
}

TEST(EventListView, LongNamesLoseTheirEndAndShowWholeAsTyped) {
  const QFontMetrics metrics(QApplication::font());
  const QString name = QStringLiteral("<b>Tom & Jerry</b>") + QString(237, QLatin1Char('x'));
  ASSERT_EQ(name.size(), 255);
  const QString date = QStringLiteral(": Sun 12 May, 2024");
  const int width = 320;

  // Short texts stay; a long name loses its end and keeps the date whole.
  EXPECT_EQ(ElidedNameText("May Day" + date, metrics, width), "May Day" + date);
  const QString item = ElidedNameText(name + date, metrics, width);
  EXPECT_TRUE(item.startsWith("<b>Tom & Jerry</b>")) << item.toStdString();
  EXPECT_TRUE(item.endsWith(QStringLiteral("…") + date)) << item.toStdString();
  EXPECT_LE(metrics.horizontalAdvance(item), width);
  // Too narrow even for the date: the whole text ends with "…".
  const QString narrow = ElidedNameText(name + date, metrics, 60);
  EXPECT_TRUE(narrow.endsWith(QStringLiteral("…")));
  EXPECT_LE(metrics.horizontalAdvance(narrow), 60);

  TYearEventListModel model;
  model.SetItems({{name + date, 0}});
  EXPECT_EQ(ShownTip(model.data(model.index(0), Qt::ToolTipRole).toString()), name + date);

  // The rows: the name label shows the name's beginning as typed, the tooltip all of it.
  TEventRowsView rows(nullptr);
  rows.resize(300, TEventRowsView::kRowHeight * kMaxActiveEvents);
  rows.show();
  TMonthEventList table;
  table[1].Name = name;
  table[1].WeekdayText = "Sun";
  table[1].DayText = "12";
  table[1].MonthText = "May";
  table[2].Name = "Short";
  rows.SetRows(table);
  const QLabel* label = rows.Label(1, 0);
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_TRUE(label->text().startsWith("<b>Tom & Jerry</b>x"));
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("…: ")));
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
  EXPECT_EQ(ShownTip(label->toolTip()), name + ": ");
  EXPECT_EQ(rows.Label(2, 0)->text(), "Short: ");
  EXPECT_EQ(rows.Label(2, 0)->toolTip(), "");
  EXPECT_EQ(rows.Label(1, 2)->text(), "12 May");

  // Given its rows while hidden, a view makes its labels and shows the rows as it comes up,
  // fitted to its width then.
  TEventRowsView hidden(nullptr);
  hidden.SetRows(table);
  hidden.resize(rows.size());
  EXPECT_TRUE(hidden.findChildren<QLabel*>().isEmpty());
  hidden.show();
  EXPECT_EQ(hidden.findChildren<QLabel*>().size(), 3 * kMaxActiveEvents);
  const QLabel* made = hidden.findChild<QLabel*>(QStringLiteral("Label85"));
  EXPECT_EQ(made->text(), label->text());
  EXPECT_TRUE(made->isVisible());
  EXPECT_EQ(made->geometry(), label->geometry());
  EXPECT_EQ(hidden.findChild<QLabel*>(QStringLiteral("Label142"))->text(), "12 May");

  // Asked for a label, a hidden view makes them all at once; they come up with the view.
  TEventRowsView asked(nullptr);
  asked.resize(rows.size());
  asked.SetRows(table);
  EXPECT_EQ(asked.Label(2, 0)->text(), "Short: ");
  asked.show();
  EXPECT_TRUE(asked.Label(50, 2)->isVisible());
  EXPECT_EQ(asked.Label(1, 0)->text(), label->text());
}

}  // namespace
