// The window's event scheme: reading it for the chosen year into the table and the two
// lists, the update of an old file, the writer, damaged and missing files.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

#include "OrganiserFixtures.h"
#include "organiser/EventRowsView.h"
#include "shell/TForm1.h"
#include "skytexts/FakeSkyLibrary.h"
#include "support/ExitCode.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "widgets/TabSheets.h"

using organiser::TEventEditorListModel;
using organiser::TEventRec;
using testsupport::ExitCodeOf;

namespace {

TEventRec PartRec(const QString& name, const QString& day, const QString& weekday, const QString& month,
              const QString& active, const QString& calculated, const QString& category) {
  return TEventRec{name,     day,    weekday, month, QStringLiteral("0"), QStringLiteral("0"), active, calculated,
                   category, QStringLiteral("False"), QStringLiteral("2002"), {}};
}

using organisertest::SchemeBytes;

// A spring start, a birthday, an inactive event, Passover and an event without a picture.
std::vector<TEventRec> SchemeEvents() {
  return {PartRec(QStringLiteral("Spring Begins"), "47", "7", "12", "True", "True", "1"),
          PartRec(QStringLiteral("Ann's Birthday"), "12", "7", "4", "True", "False", "2"),
          PartRec(QStringLiteral("Resting"), "1", "7", "0", "False", "False", "11"),
          PartRec(QStringLiteral("Passover"), "53", "7", "12", "True", "True", "3"),
          PartRec(QStringLiteral("No Picture"), "2", "0", "4", "True", "False", "20")};
}

class EventsPartTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    sky.season = {20, 3, 2024, 3, 6, true};
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
    form->UseSkyLibrary(&sky);
    form->EventFileName = Path();
    form->ChosenYear = 2024;
  }
  QString Path() const { return InProgramFolder("Data/Scheme601.TXT"); }
  QStringList EditorItems() const {
    QStringList items;
    for (const TEventEditorListModel::TItem& item : form->EventEditorListBox.Items())
      items << QStringLiteral("%1 %2%3").arg(item.Text).arg(item.Colour).arg(item.Checked ? " ticked" : "");
    return items;
  }
  QStringList YearItems() const {
    QStringList items;
    for (const auto& item : form->CopyEventListBox.Items()) items << item.Text;
    return items;
  }

  skytest::FakeSkyLibrary sky;
  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

TEST_F(EventsPartTest, ReadFillsTheTableAndBothLists) {
  WriteFile(Path(), SchemeBytes("7.00", SchemeEvents()));
  form->Pictures.EventCategoryBitmaps[1] = QImage(16, 15, QImage::Format_RGB32);
  form->ReadEvents(true);
  const organiser::TYearEvents& year = form->EventScheme.Year;
  EXPECT_EQ(year.ActiveEventCount, 4);
  EXPECT_EQ(year.InactiveEventCount, 1);
  // Stored names in the editor's list, red for calculated events, ticked while active.
  EXPECT_EQ(EditorItems(), QStringList({"Spring Begins 255 ticked", "Ann's Birthday 0 ticked", "Resting 0",
                                        "Passover 255 ticked", "No Picture 0 ticked"}));
  EXPECT_EQ(YearItems(), QStringList({"Spring Begins (3:06): Wed 20 Mar, 2024", "Ann's Birthday: Sun 12 May, 2024",
                                      "Passover (Pesach Date 5784): Tue 23 Apr, 2024"}));
  EXPECT_EQ(year.Rows[4].Name, QStringLiteral("No Picture"));
  EXPECT_EQ(year.Rows[4].Day, 13);
  EXPECT_TRUE(year.Rows[5].IsEmpty());
  EXPECT_EQ(form->CopyEventListBox.data(form->CopyEventListBox.index(0), Qt::DecorationRole).value<QImage>().size(),
            QSize(16, 15));  // the picture of category 1
  EXPECT_EQ(form->EventEditorListBox.data(form->EventEditorListBox.index(0), Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::red));

  // The next year's read: new names, and the list of the editor left as it was but ticked again.
  form->EventEditorListBox.SetChecked(1, false);
  form->EventEditorListBox.SetChecked(2, true);
  form->ChosenYear = 2025;
  form->ReadEvents(false);
  EXPECT_EQ(YearItems()[2], QStringLiteral("Passover (Pesach Date 5785): Sun 13 Apr, 2025"));
  EXPECT_EQ(EditorItems()[1], QStringLiteral("Ann's Birthday 0 ticked"));
  EXPECT_EQ(EditorItems()[2], QStringLiteral("Resting 0 ticked"));
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

// An old file is read with the year's names and stored at once as the current version with
// the stored names; the next write keeps them.
TEST_F(EventsPartTest, OldFileIsUpdatedWithStoredNamesAndWrittenAgain) {
  std::vector<TEventRec> events = SchemeEvents();
  events.push_back(PartRec(QStringLiteral("US DST Begins (02:00, US)"), "1", "6", "3", "True", "False", "11"));
  WriteFile(Path(), SchemeBytes("6.00", events));
  form->ReadEvents(true);
  events.back().Day = QStringLiteral("2");
  events.back().Month = QStringLiteral("2");
  EXPECT_EQ(ReadFile(Path()), SchemeBytes("7.00", events));
  EXPECT_EQ(form->EventScheme.Store.Events()[0].ShownName, QStringLiteral("Spring Begins (3:06)"));
  EXPECT_EQ(form->EventScheme.Year.Rows[5].Day, 10);  // the second Sunday of March 2024

  form->EventScheme.Store.Events()[1].Name = QStringLiteral("Anne's Birthday");
  EXPECT_TRUE(form->WriteEventsToDisk());
  events[1].Name = QStringLiteral("Anne's Birthday");
  EXPECT_EQ(ReadFile(Path()), SchemeBytes("7.00", events));
  EXPECT_EQ(YearItems()[1], QStringLiteral("Anne's Birthday: Sun 12 May, 2024"));
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
}

// A damaged file is read as far as it goes and told of once; it is never written over. A
// count of 0 gives empty lists and fifty empty rows. A missing file ends the program.
TEST_F(EventsPartTest, DamagedEmptyAndMissingFiles) {
  const QByteArray damaged = SchemeBytes("7.00", SchemeEvents()).replace("\r\n5\r\n", "\r\n9\r\n");
  WriteFile(Path(), damaged);
  form->ReadEvents(true);
  EXPECT_EQ(form->EventScheme.Store.EventCount(), 9);
  EXPECT_EQ(YearItems().size(), 3);
  form->ReadEvents(true);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.contains(QStringLiteral("damaged")));
  EXPECT_FALSE(form->WriteEventsToDisk());
  EXPECT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_EQ(ReadFile(Path()), damaged);

  WriteFile(Path(), "7.00\r\n0\r\n\r\n");
  form->ReadEvents(true);
  EXPECT_EQ(form->EventEditorListBox.rowCount(), 0);
  EXPECT_EQ(form->CopyEventListBox.rowCount(), 0);
  for (int r = 1; r <= organiser::kMaxActiveEvents; ++r) EXPECT_TRUE(form->EventScheme.Year.Rows[size_t(r)].IsEmpty());

  form->EventFileName = InProgramFolder("Data/Scheme602.TXT");
  EXPECT_EQ(ExitCodeOf([&] { form->ReadEvents(true); }), 1);
}

}  // namespace

namespace {

TEST_F(EventsPartTest, BothOrdersHoldTheSameEventsAndRenewTheLines) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  WriteFile(Path(), SchemeBytes("7.00", SchemeEvents()));
  form->ChosenMonth = 5;
  form->ChosenDay = 12;
  form->SortByNameButtonClick();
  EXPECT_TRUE(form->EventsSortedByName);
  const QStringList byName = YearItems();
  EXPECT_EQ(form->Label374->text(), "Event - Ann's Birthday: Sun, 12 May, 2024");
  EXPECT_EQ(form->Label279->text(), "Next event in 1 day >> No Picture: Mon, 13 May, 2024");
  EXPECT_EQ(form->RXEventLabel368->text(), form->Label279->text());

  form->ChosenDay = 14;
  form->SortByDateButtonClick();
  EXPECT_FALSE(form->EventsSortedByName);
  const QStringList byDate = YearItems();
  // Neither order lists the event without a picture; the date order puts Passover (23 April)
  // before the birthday, which the scheme has first.
  ASSERT_EQ(byName.size(), 3);
  ASSERT_EQ(byDate.size(), 3);
  EXPECT_EQ(byName[1], "Ann's Birthday: Sun 12 May, 2024");
  EXPECT_TRUE(byDate[1].startsWith("Passover")) << byDate[1].toStdString();
  EXPECT_EQ(byDate[2], "Ann's Birthday: Sun 12 May, 2024");
  EXPECT_EQ(form->Label374->text(), "Event - N/A");
  EXPECT_EQ(form->Label279->text(), "Next event - N/A");

  // The rows follow the date order; the event without a picture has its row.
  form->RefreshEventsAndRows();
  organiser::TEventRowsView& rows = *form->EventRows;
  EXPECT_EQ(rows.Label(3, 0)->text(), "Ann's Birthday: ");
  EXPECT_EQ(rows.Label(3, 1)->text(), "Sun,");
  EXPECT_EQ(rows.Label(3, 2)->text(), "12 May");
  EXPECT_EQ(rows.Label(4, 0)->text(), "No Picture: ");
  EXPECT_EQ(rows.Label(5, 0)->text(), "");
  EXPECT_EQ(rows.Label(50, 2)->objectName(), "Label461");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST_F(EventsPartTest, NamesShowAsTyped) {
  const QString name = QStringLiteral("<b>Tom & Jerry</b>") + QString(237, QLatin1Char('x'));
  ASSERT_EQ(name.size(), 255);
  organiser::TEventListRec& row = form->EventScheme.Year.Rows[1];
  row.Name = name;
  row.Day = 20;
  row.Month = 5;
  form->ChosenMonth = 5;
  form->ChosenDay = 20;
  form->EventDisplay2(false, true, true);
  // The labels show the beginning as typed, the tooltips all of it.
  for (const QLabel* label : {form->EventRows->Label(1, 0), form->Label374}) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->text().contains("<b>Tom &")) << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    QTextDocument tip;
    tip.setHtml(label->toolTip());
    EXPECT_TRUE(tip.toPlainText().contains(name + ": ")) << tip.toPlainText().toStdString();
  }
}

TEST_F(EventsPartTest, ARowShowsItsDateOnTheCalendarPage) {
  WriteEventScheme();
  form->PageControl1->SetActivePageIndex(TForm1::kEventsPage);
  form->ChosenMonth = 1;
  form->ChosenDay = 1;
  organiser::TMonthEventList& table = form->EventScheme.Year.Rows;
  table[1].Name = "May event";
  table[1].Day = 20;
  table[1].Month = 5;
  table[2].Name = "Then";
  table[2].DayText = ">>";
  table[2].Day = 32;
  table[3].Name = "Undated";
  table[3].Day = 30;
  table[3].Month = 2;
  // A row of another year, or of no date, changes nothing.
  for (int row : {2, 3}) {
    form->SelectWindow(row);
    EXPECT_EQ(form->ChosenMonth, 1);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kEventsPage);
  }
  form->SelectWindow(1);
  EXPECT_EQ(form->ChosenDay, 20);
  EXPECT_EQ(form->ChosenMonth, 5);
  EXPECT_EQ(form->Shown.SpinnerMonth, 5);
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2024, 5, 20));
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kCalendarPage);
  // An empty row stands for 31 December.
  form->SelectWindow(4);
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2024, 12, 31));
}

}  // namespace

namespace {

TEST_F(EventsPartTest, ShowingTheEventsTabRefreshesInTheCurrentOrderWithTheRows) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  WriteFile(Path(), SchemeBytes("7.00", SchemeEvents()));
  form->Settings.Lx600.SchemeNames[2] = QStringLiteral("Home & <i>");
  form->SchemeBox->addItems({"First", "Home & <i>"});
  form->SchemeBox->setCurrentIndex(1);
  form->EventsSortedByName = false;
  form->ChosenMonth = 5;
  form->ChosenDay = 12;
  form->PageControl1->SetActivePageIndex(TForm1::kEventsPage);
  EXPECT_FALSE(form->EventsSortedByName);
  ASSERT_EQ(YearItems().size(), 3);
  EXPECT_TRUE(YearItems()[1].startsWith("Passover"));
  EXPECT_EQ(form->EventRows->Label(3, 0)->text(), "Ann's Birthday: ");
  EXPECT_EQ(form->Label374->text(), "Event - Ann's Birthday: Sun, 12 May, 2024");
  EXPECT_EQ(form->EventLabel100->text(), "Scheme: Home & <i>");
  EXPECT_EQ(form->EventLabel100->textFormat(), Qt::PlainText);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

}  // namespace
