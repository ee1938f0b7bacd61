// The month gazette: its columns and the numbers of its two layouts, the neighbouring months'
// strips across the year, weekend colours, events matched on day and month and stacked, the
// moon-phase icons, and the two variants with empty blocks and with the diary's texts.
#include <gtest/gtest.h>

#include <QLine>
#include <QRect>
#include <functional>

#include "PrintedPageSupport.h"
#include "calendartexts/LocaleTexts.h"
#include "printing/MonthGazette.h"
#include "printing/PreviewPrinter.h"

using namespace printing;
using namespace printingtest;

namespace {

constexpr int x0 = 75;
constexpr int y0 = -75;

struct Gazette {
  Gazette(int month, int year, int dpi = 300, GazetteContent content = GazetteContent::Events,
          const std::function<void(PrintInputs&)>& adjust = {}) {
    choice.printDpi = dpi;
    choice.title.italic = true;    // never italic
    choice.title.centred = false;  // always centred
    in = SampleInputs(month, year, false);
    if (adjust) adjust(in);
    DrawMonthGazette(rig.printer, choice, content, in);
    rig.printer.EndDoc();
  }
  const PageRecord& Page() const { return rig.printer.GetPage(0); }
  PrinterRig rig;
  CatalogPageChoice choice;
  PrintInputs in;
};

bool HasLine(const PageRecord& page, QLine line) {
  for (const PageOp* op : page.OpsOf(OpKind::Line))
    if (QLine(op->X1, op->Y1, op->X2, op->Y2) == line) return true;
  return false;
}

int LinesAt(const PageRecord& page, int left, int right) {
  int count = 0;
  for (const PageOp* op : page.OpsOf(OpKind::Line))
    if (op->X1 == left && op->X2 == right && op->Y1 == op->Y2) ++count;
  return count;
}

TEST(MonthGazette, ColumnsAndTheNumbersOfBothLayouts) {
  struct Case {
    int dpi;
    int pitch, bottom, titleY, boxTop, fillDepth, numberY, nameLeft, nameRight, rightSize, dropLeft, dropRight,
        iconDrop;
  };
  const Case cases[] = {{300, 75, -2590, -10, 0, 67, -187, -205, -205, 13, 95, 95, 120},
                        {360, 85, -2910, 10, 10, 78, -170, -192, -196, 14, 118, 113, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    // August 2026 with an event on the 5th and the 20th, and a full moon on the 28th.
    FakeMoonPhases phases;
    phases.phases = {{28, 2, 17, 30}};
    const Gazette g(8, 2026, c.dpi, GazetteContent::Events, [&](PrintInputs& in) {
      in.MonthEventList[0] = {QStringLiteral("Five"), {}, QStringLiteral("05"), {}, 0, 5, 8, 0};
      in.MonthEventList[1] = {QStringLiteral("Twenty"), {}, QStringLiteral("20"), {}, 0, 20, 8, 0};
      in.Phases = &phases;
    });
    const PageRecord& p = g.Page();
    for (const int x : {0, 200, 230, 955, 985, 1710, 1740, 1940})
      EXPECT_TRUE(HasLine(p, QLine(x0 + x, y0 - 190, x0 + x, y0 + c.bottom))) << x;
    EXPECT_EQ(LinesAt(p, x0, x0 + 200), 33 + 1);  // the rows and the top of the heading's box
    EXPECT_EQ(LinesAt(p, x0 + 230, x0 + 955), 17);
    EXPECT_EQ(LinesAt(p, x0 + 985, x0 + 1710), 17);
    EXPECT_EQ(LinesAt(p, x0 + 1740, x0 + 1940), 33 + 1);
    EXPECT_TRUE(HasLine(p, QLine(x0 + 230, y0 + c.boxTop, x0 + 1710, y0 + c.boxTop)));
    EXPECT_TRUE(HasLine(p, QLine(x0 + 1710, y0 + c.boxTop - 2 * c.pitch, x0 + 230, y0 + c.boxTop - 2 * c.pitch)));

    // The title: centred, upright, bold, 28 points.
    const PageOp* title = p.FindText(QStringLiteral("August 2026"));
    ASSERT_NE(title, nullptr);
    const int h = TextHeight(p, *title);
    EXPECT_EQ(h, c.dpi == 300 ? 117 : 140);
    EXPECT_EQ(QPoint(title->X1, title->Y1), QPoint(x0 - 65 + (2050 - 11 * h / 2) / 2, y0 + c.titleY));
    EXPECT_FALSE(p.Fonts[static_cast<size_t>(title->Font)].Italic);
    EXPECT_TRUE(p.Fonts[static_cast<size_t>(title->Font)].Bold);

    // July's strip: 1 July 2026 is a Wednesday; its 4th (a Saturday) is on silver in red.
    const PageOp* we = TextAt(p, x0 + 7, y0 - 198);
    ASSERT_NE(we, nullptr);
    EXPECT_EQ(we->Text, calendar::DayNameTwoLetters(2));
    const PageOp* fourth = TextAt(p, x0 + 122, y0 - 198 - 3 * c.pitch);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->Text, QStringLiteral("4"));
    EXPECT_EQ(TextColour(p, *fourth), kRed);
    EXPECT_EQ(fourth->Brush.Color, kSilver);
    bool filled = false;
    for (const PageOp* op : p.OpsOf(OpKind::FillRect))
      filled = filled || (op->Brush.Color == kSilver &&
                          QRect(QPoint(op->X1, op->Y1), QPoint(op->X2, op->Y2)) ==
                              QRect(QPoint(x0, y0 - 198 - 3 * c.pitch + 8),
                                    QPoint(x0 + 200, y0 - 198 - 3 * c.pitch - c.fillDepth)));
    EXPECT_TRUE(filled);

    // Day 5 (left) and day 20 (right): numbers, names, events.
    const int b = 2 * c.pitch;
    EXPECT_EQ(TextAt(p, x0 + 247, y0 + c.numberY - 4 * b)->Text, QStringLiteral("5"));
    EXPECT_EQ(TextAt(p, x0 + 997, y0 + c.numberY - 3 * b)->Text, QStringLiteral("20"));
    const PageOp* wednesday = TextAt(p, x0 + 457, y0 + c.nameLeft - 4 * b);
    ASSERT_NE(wednesday, nullptr);
    EXPECT_EQ(wednesday->Text, calendar::LongDayNameMonFirst(2));
    EXPECT_EQ(TextHeight(p, *wednesday), (14 * c.dpi * 2 + 72) / 144);
    const PageOp* thursday = TextAt(p, x0 + 1207, y0 + c.nameRight - 3 * b);
    ASSERT_NE(thursday, nullptr);
    EXPECT_EQ(TextHeight(p, *thursday), (c.rightSize * c.dpi * 2 + 72) / 144);
    const PageOp* five = TextAt(p, x0 + 457, y0 + c.nameLeft - 4 * b - c.dropLeft);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->Text, QStringLiteral("Five"));
    EXPECT_EQ(TextColour(p, *five), kNavy);
    EXPECT_EQ(TextAt(p, x0 + 1207, y0 + c.nameRight - 3 * b - c.dropRight)->Text, QStringLiteral("Twenty"));

    // The full moon's icon (50 x 50) has its lower edge at the icon drop below the 28th's name.
    const std::vector<const PageOp*> icons = p.OpsOf(OpKind::Image);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(QRect(QPoint(icons[0]->X1, icons[0]->Y1), QPoint(icons[0]->X2, icons[0]->Y2)),
              QRect(QPoint(x0 + 1635, y0 + c.nameRight - 11 * b - c.iconDrop + 50),
                    QPoint(x0 + 1685, y0 + c.nameRight - 11 * b - c.iconDrop)));
    EXPECT_EQ(icons[0]->Image.pixel(0, 0), g.in.PhaseIcons[2].pixel(0, 0));
  }
}

TEST(MonthGazette, TheStripsCarryTheYearInJanuaryAndDecember) {
  const Gazette january(1, 2026);
  EXPECT_EQ(TextAt(january.Page(), x0 - 2 + (200 - 3 * 27) / 2, y0 - 82)->Text, QStringLiteral("DEC"));
  EXPECT_EQ(TextAt(january.Page(), x0 + 122, y0 - 198 - 75 * 30)->Text, QStringLiteral("31"));
  // 1 December 2025 was a Monday, 1 February 2026 a Sunday (28 days).
  EXPECT_EQ(TextAt(january.Page(), x0 + 7, y0 - 198)->Text, calendar::DayNameTwoLetters(0));
  EXPECT_EQ(TextAt(january.Page(), x0 + 1747, y0 - 198)->Text, calendar::DayNameTwoLetters(6));
  EXPECT_EQ(TextAt(january.Page(), x0 + 1862, y0 - 198 - 75 * 28), nullptr);

  const Gazette december(12, 2026);
  EXPECT_EQ(TextAt(december.Page(), x0 + 1740 + (200 - 3 * 27) / 2, y0 - 82)->Text, QStringLiteral("JAN"));
  // 1 January 2027 is a Friday; the strip runs to the 31st.
  EXPECT_EQ(TextAt(december.Page(), x0 + 1747, y0 - 198)->Text, calendar::DayNameTwoLetters(4));
  EXPECT_EQ(TextAt(december.Page(), x0 + 1862, y0 - 198 - 75 * 30)->Text, QStringLiteral("31"));
  EXPECT_EQ(TextColour(december.Page(), *TextAt(december.Page(), x0 + 1862, y0 - 198 - 75)), kRed);
}

TEST(MonthGazette, ASaturdayMonthReddensItsWeekendsAndContinuesOnTheRight) {
  const Gazette g(8, 2026);  // 1 August 2026 is a Saturday
  const PageRecord& p = g.Page();
  std::vector<int> red;
  for (int day = 1; day <= 31; ++day) {
    const bool left = day <= 16;
    const PageOp* number =
        TextAt(p, x0 + (left ? 247 : 997), y0 - 187 - 150 * (left ? day - 1 : day - 17));
    ASSERT_NE(number, nullptr) << day;
    EXPECT_EQ(number->Text, QString::number(day));
    if (TextColour(p, *number) == kRed) red.push_back(day);
  }
  EXPECT_EQ(red, (std::vector<int>{1, 2, 8, 9, 15, 16, 22, 23, 29, 30}));
  const PageOp* monday = TextAt(p, x0 + 1207, y0 - 205);
  ASSERT_NE(monday, nullptr);
  EXPECT_EQ(monday->Text, calendar::LongDayNameMonFirst(0));
  EXPECT_EQ(TextColour(p, *monday), kBlack);
  EXPECT_EQ(TextColour(p, *TextAt(p, x0 + 457, y0 - 205)), kRed);
}

TEST(MonthGazette, A28DayFebruaryLeavesItsLastFourBlocksRuledAndEmpty) {
  const Gazette g(2, 2026);
  const PageRecord& p = g.Page();
  EXPECT_EQ(TextAt(p, x0 + 997, y0 - 187 - 150 * 11)->Text, QStringLiteral("28"));
  for (int block = 12; block < 16; ++block) {
    EXPECT_EQ(TextAt(p, x0 + 997, y0 - 187 - 150 * block), nullptr) << block;
    EXPECT_EQ(TextAt(p, x0 + 1207, y0 - 205 - 150 * block), nullptr) << block;
    EXPECT_TRUE(HasLine(p, QLine(x0 + 985, y0 - 190 - 150 * (block + 1), x0 + 1710, y0 - 190 - 150 * (block + 1))));
  }
}

TEST(MonthGazette, EventsMatchDayAndMonthAndStackWithACountOfTheRest) {
  const auto event = [](const char* name, int day, int month) {
    return TEventListRec{QString::fromLatin1(name), {}, {}, {}, 0, day, month, 0};
  };
  const Gazette g(8, 2026, 300, GazetteContent::Events, [&](PrintInputs& in) {
    in.MonthEventList[0] = event("September fifth", 5, 9);
    in.MonthEventList[1] = event("Fifth", 5, 8);
    in.MonthEventList[2] = event("One", 10, 8);
    in.MonthEventList[3] = event("Two", 10, 8);
    for (int k = 4; k < 8; ++k) in.MonthEventList[static_cast<size_t>(k)] = event("Many", 11, 8);
    // The unused rows (day 31, month 12, no name) match nothing.
  });
  const PageRecord& p = g.Page();
  EXPECT_EQ(p.FindText(QStringLiteral("September fifth")), nullptr);
  const int spot5 = y0 - 205 - 150 * 4 - 95;
  EXPECT_EQ(TextAt(p, x0 + 457, spot5)->Text, QStringLiteral("Fifth"));
  // Two events of one day: the first above the second, which keeps the usual place.
  const int spot10 = y0 - 205 - 150 * 9 - 95;
  const PageOp* second = TextAt(p, x0 + 457, spot10);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Text, QStringLiteral("Two"));
  const int pitch = 25 + 1;  // 6 points at 300, and a unit
  EXPECT_EQ(TextAt(p, x0 + 457, spot10 + pitch)->Text, QStringLiteral("One"));
  // Four on the 11th: two lines, the second counting the two left out.
  const int spot11 = y0 - 205 - 150 * 10 - 95;
  EXPECT_EQ(TextAt(p, x0 + 457, spot11 + pitch)->Text, QStringLiteral("Many"));
  EXPECT_EQ(TextAt(p, x0 + 457, spot11)->Text, QStringLiteral("Many +2"));
  EXPECT_EQ(StackEvents({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 1).Suffix(),
            QStringLiteral(" +2"));
}

TEST(MonthGazette, TheBlankVariantLeavesOutEventsAndTheDiaryVariantWrapsTheDaysText) {
  const auto withEvent = [](PrintInputs& in) {
    in.MonthEventList[0] = {QStringLiteral("Fifth"), {}, {}, {}, 0, 5, 8, 0};
    in.DiaryTexts.assign(365, QString());
    in.DiaryTexts[216] = QStringLiteral("Meet Anna at the station, then lunch by the river and a long walk home "
                                        "along the water with the dog");  // 5 August
    in.DiaryTexts[217] = QString(200, u'z');                                // 6 August: no blank
  };
  for (const int dpi : {300, 360}) {
    const Gazette blank(8, 2026, dpi, GazetteContent::Blank, withEvent);
    const PageRecord& p = blank.Page();
    EXPECT_EQ(p.FindText(QStringLiteral("Fifth")), nullptr);
    // Always at 360: the title's 28 points are 140 units.
    EXPECT_EQ(TextHeight(p, *p.FindText(QStringLiteral("August 2026"))), 140);
    EXPECT_EQ(TextAt(p, x0 + 457, y0 - 192 - 170 * 4)->Text, calendar::LongDayNameMonFirst(2));
  }
  const Gazette diary(8, 2026, 300, GazetteContent::Diary, withEvent);
  const PageRecord& p = diary.Page();
  EXPECT_EQ(p.FindText(QStringLiteral("Fifth")), nullptr);
  // Lines of 5 points (25 units) from under the weekday name, each within the block's width.
  QStringList fifth;
  QStringList sixth;
  for (const PageOp* op : p.Texts())
    if (op->X1 == x0 + 457 && TextHeight(p, *op) == 25) {
      EXPECT_LE(op->Text.size() * 25 / 2, 885 - 10 - 457) << op->Text.toStdString();
      (op->Y1 > y0 - 190 - 170 * 5 ? fifth : sixth).append(op->Text);
    }
  ASSERT_GE(fifth.size(), 2);
  EXPECT_TRUE(fifth[0].startsWith(QStringLiteral("Meet Anna at the station, then")));
  EXPECT_TRUE(fifth[0].endsWith(u' '));  // broken after a blank
  EXPECT_FALSE(fifth[1].startsWith(u' '));
  ASSERT_GE(sixth.size(), 2);
  EXPECT_EQ(sixth[0], QString(33, u'z'));  // a word longer than the line breaks hard
}

}  // namespace
