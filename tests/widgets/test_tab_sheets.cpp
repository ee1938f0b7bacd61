// The page control: tabs in several rows or one, the user's change against a change by code,
// hidden tabs.
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "widgets/TabSheets.h"

using widgets::TPageControl;
using widgets::TTabSheet;

namespace {

const char* const kCaptions[] = {"Calendar", "Moon Phases", "Sundial", "Sun & Moon", "Events", "On This Day",
                                 "Location", "World Clocks", "Conversion", "Catalog", "Event Schemes", "Contacts",
                                 "Compact", "Reports", "Preferences", "Help", "Planets", "News", "About"};

class PageControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tabs = std::make_unique<TPageControl>();
    tabs->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    for (const char* caption : kCaptions)
      tabs->AddSheet(new TTabSheet(QString::fromLatin1(caption).remove(u' '), QString::fromLatin1(caption)));
    tabs->resize(576, 454);
    tabs->show();  // a hidden window takes its size only when first shown
    QObject::connect(tabs.get(), &TPageControl::pageChanging, [this](int i) { events.push_back("changing " + std::to_string(i)); });
    QObject::connect(tabs.get(), &TPageControl::currentChanged, [this](int i) { events.push_back("show " + std::to_string(i)); });
    QObject::connect(tabs.get(), &TPageControl::pageChanged, [this](int i) { events.push_back("changed " + std::to_string(i)); });
  }

  void ClickAt(QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tabs.get(), &press);
  }

  // The tab of page `page`, as drawn; -1 when its tab is hidden.
  int TabOf(int page) const {
    for (int t = 0; t < tabs->VisibleTabCount(); ++t)
      if (tabs->VisibleSheet(t) == tabs->Sheet(page)) return t;
    return -1;
  }

  std::unique_ptr<TPageControl> tabs;
  std::vector<std::string> events;
};

TEST_F(PageControlTest, SeveralRowsShowEveryTabWithoutOverlapAndTheActiveRowNextToThePages) {
  ASSERT_TRUE(tabs->MultiLine());
  for (int active : {0, 9, 18}) {
    tabs->setCurrentIndex(active);
    ASSERT_GT(tabs->TabRowCount(), 1);
    const int rowBottom = tabs->TabAreaHeight();
    for (int t = 0; t < tabs->VisibleTabCount(); ++t) {
      const QRect r = tabs->TabRect(t);
      ASSERT_FALSE(r.isEmpty()) << t;
      EXPECT_GE(r.left(), 0) << t;
      EXPECT_LE(r.right(), tabs->width() - 1) << t;
      for (int u = t + 1; u < tabs->VisibleTabCount(); ++u) {
        // The active tab stands out a little over its neighbours; the others never meet.
        if (tabs->VisibleSheet(t) == tabs->currentWidget() || tabs->VisibleSheet(u) == tabs->currentWidget()) continue;
        EXPECT_FALSE(r.intersects(tabs->TabRect(u))) << t << " " << u;
      }
    }
    EXPECT_EQ(tabs->TabRect(TabOf(active)).bottom(), rowBottom - 1) << active;
  }
  // The pages start under the tabs.
  EXPECT_GE(tabs->Sheet(0)->parentWidget()->y(), tabs->TabAreaHeight());
}

TEST_F(PageControlTest, OneRowScrollsAndKeepsTheActiveTabInView) {
  tabs->resize(260, 288);
  tabs->SetMultiLine(false);
  EXPECT_EQ(tabs->TabRowCount(), 1);
  EXPECT_TRUE(tabs->TabRect(TabOf(18)).isEmpty());  // far off the right end
  tabs->ScrollTabs(2);
  EXPECT_EQ(tabs->FirstTabShown(), 2);
  EXPECT_TRUE(tabs->TabRect(0).isEmpty());
  EXPECT_LE(tabs->TabRect(2).left(), 4);  // the third tab now leads the row
  tabs->ScrollTabs(-10);
  EXPECT_EQ(tabs->FirstTabShown(), 0);
  tabs->setCurrentIndex(12);
  EXPECT_FALSE(tabs->TabRect(TabOf(12)).isEmpty());
  // Back to several rows: every tab again.
  tabs->SetMultiLine(true);
  for (int t = 0; t < tabs->VisibleTabCount(); ++t) EXPECT_FALSE(tabs->TabRect(t).isEmpty()) << t;
}

// In one row each tab is as wide as its caption at the tab font: the sheets added one by one
// are each measured, and a new font measures them all again.
TEST_F(PageControlTest, EachTabFitsItsCaptionAfterSheetsAreAddedAndAfterAFontChange) {
  tabs->resize(4000, 288);
  tabs->SetMultiLine(false);
  for (int points : {9, 14}) {
    tabs->setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    const QFontMetrics metrics(tabs->TabFont());
    ASSERT_EQ(tabs->VisibleTabCount(), 19);
    for (int t = 0; t < 19; ++t) {
      const int text = metrics.horizontalAdvance(tabs->VisibleSheet(t)->Caption());
      const int width = tabs->TabRect(t).width();
      EXPECT_GT(width, text) << points << " " << t;
      EXPECT_LT(width, text + 40) << points << " " << t;
    }
  }
}

// Several rows: the tabs take the largest font, in half points down to three quarters of the
// control's, that keeps them to two rows, else the smallest. The widths come in an order that
// goes back to fonts measured before; at 610 the captions' scaled widths promise a size too
// large, at 630 one too small.
TEST_F(PageControlTest, SeveralRowsTakeTheLargestFontThatKeepsToTwoRows) {
  const auto rowsAt = [](qreal points, int available) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    const QFontMetrics metrics(font);
    int rows = 1, used = 0;
    for (const char* caption : kCaptions) {
      const int w = metrics.horizontalAdvance(QString::fromLatin1(caption)) + 12;
      if (used > 0 && used + w > available) {
        ++rows;
        used = 0;
      }
      used += w;
    }
    return rows;
  };
  for (int width : {576, 100, 500, 380, 576, 440, 30, 610, 630}) {
    tabs->resize(width, 454);
    const int available = std::max(1, width - 4);
    const qreal chosen = tabs->TabFont().pointSizeF();
    qreal expected = 7;  // the smallest: 9 points down in half points, not under three quarters
    for (qreal points : {9.0, 8.5, 8.0, 7.5})
      if (rowsAt(points, available) <= 2) {
        expected = points;
        break;
      }
    EXPECT_EQ(chosen, expected) << width;
    EXPECT_EQ(tabs->TabRowCount(), rowsAt(expected, available)) << width;
  }
}

// The control draws no focus: the keyboard coming or going repaints none of the page.
TEST(PageControlFocus, TakingTheFocusRepaintsNoPage) {
  struct Counting : QWidget {
    using QWidget::QWidget;
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
  };
  QWidget window;  // as in the program, the control is not a window of its own
  auto* tabs = new TPageControl(&window);
  auto* sheet = new TTabSheet(QStringLiteral("Sheet"), QStringLiteral("Sheet"));
  tabs->AddSheet(sheet);
  auto* child = new Counting(sheet);
  child->setGeometry(10, 10, 50, 50);
  tabs->setGeometry(0, 0, 300, 200);
  window.resize(300, 200);
  window.show();
  QApplication::processEvents();
  const int before = child->paints;
  ASSERT_GT(before, 0);
  for (QEvent::Type type : {QEvent::FocusIn, QEvent::FocusOut}) {
    QFocusEvent focus(type, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(tabs, &focus);
    QApplication::processEvents();
  }
  EXPECT_EQ(child->paints, before);
}

TEST_F(PageControlTest, AClickOnATabIsTheUsersChangeAndCodeRunsOnlyTheShow) {
  ClickAt(tabs->TabRect(TabOf(4)).center());
  EXPECT_EQ(tabs->currentIndex(), 4);
  EXPECT_EQ(events, (std::vector<std::string>{"changing 0", "show 4", "changed 4"}));
  events.clear();
  tabs->setCurrentIndex(7);
  EXPECT_EQ(events, (std::vector<std::string>{"show 7"}));
  events.clear();
  // The active page again, and a page out of range: nothing.
  tabs->SelectByTab(7);
  tabs->setCurrentIndex(19);
  tabs->setCurrentIndex(-1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tabs->currentIndex(), 7);
}

TEST_F(PageControlTest, HiddenTabsAreSkippedAndEveryTabKeepsItsOwnSheet) {
  tabs->Sheet(1)->SetTabVisible(false);
  tabs->Sheet(5)->SetTabVisible(false);
  EXPECT_EQ(tabs->VisibleTabCount(), 17);
  EXPECT_EQ(tabs->VisibleSheet(1), tabs->Sheet(2));
  EXPECT_EQ(tabs->VisibleSheet(4), tabs->Sheet(6));
  // A page whose tab is hidden is not chosen by the user, but code may still show it.
  tabs->SelectByTab(5);
  EXPECT_EQ(tabs->currentIndex(), 0);
  tabs->setCurrentIndex(5);
  EXPECT_EQ(tabs->currentIndex(), 5);
  // Ctrl+Tab goes on to the next page that has a tab.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
  QApplication::sendEvent(tabs.get(), &key);
  EXPECT_EQ(tabs->currentIndex(), 0);  // no tab of its own: the first tab
  QApplication::sendEvent(tabs.get(), &key);
  EXPECT_EQ(tabs->currentIndex(), 2);
}

TEST_F(PageControlTest, TheDrawHandlerPaintsEachTabWithItsActiveState) {
  std::vector<std::pair<int, bool>> drawn;
  tabs->OnDrawTab = [&drawn](QPainter&, int tab, const QRect&, bool active) { drawn.emplace_back(tab, active); };
  tabs->setCurrentIndex(3);
  (void)tabs->grab();
  ASSERT_EQ(int(drawn.size()), tabs->VisibleTabCount());
  int activeCount = 0;
  for (const auto& [tab, active] : drawn) {
    activeCount += active;
    EXPECT_EQ(active, tab == TabOf(3)) << tab;
  }
  EXPECT_EQ(activeCount, 1);
}

}  // namespace
