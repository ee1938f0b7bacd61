// A label that draws again only the part of its line that changed.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "widgets/ChangedText.h"
#include "widgets/TextLabel.h"

using widgets::ChangedTextArea;
using widgets::SetTextDrawingChange;

namespace {

const QString kAt26 = QStringLiteral("Wednesday, 16 December 2026 at 7:59:26 am");
const QString kAt27 = QStringLiteral("Wednesday, 16 December 2026 at 7:59:27 am");

// A clock's line as the Calendar page shows it: white on a navy panel, the label itself
// transparent.
struct ClockLine {
  QWidget panel;
  QLabel* label;
  explicit ClockLine(bool keepsItsLine = false) {
    panel.setFixedSize(380, 24);
    panel.setAutoFillBackground(true);
    QPalette navy = panel.palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    navy.setColor(QPalette::WindowText, Qt::white);
    panel.setPalette(navy);
    label = keepsItsLine ? new widgets::TextLabel(&panel) : new QLabel(&panel);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(4, 4, 354, 16);
  }
  QImage OnScreen() {
    QApplication::processEvents();
    return panel.screen()->grabWindow(panel.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }
};

// Records the areas a widget is asked to paint.
struct PaintAreas : QObject {
  std::vector<QRect> areas;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(e)->rect());
    return false;
  }
};

TEST(ChangedText, OnlyALeftAlignedPlainLineIsDrawnInPart) {
  QLabel label;
  label.resize(354, 16);
  EXPECT_TRUE(ChangedTextArea(label, kAt26, kAt26).isEmpty());
  const QRect seconds = ChangedTextArea(label, kAt26, kAt27);
  EXPECT_GT(seconds.left(), label.width() / 2);  // the date stays as it is
  EXPECT_EQ(seconds.right(), label.rect().right());
  EXPECT_EQ(seconds.height(), label.height());
  // A new day changes the line from its start.
  EXPECT_EQ(ChangedTextArea(label, kAt26, QStringLiteral("Thursday, 17 December 2026 at 0:00:00 am")), label.rect());

  struct Case {
    const char* name;
    void (*set)(QLabel&);
    QString to;
  } wholes[] = {
      {"right-aligned", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }, kAt27},
      {"centred", [](QLabel& l) { l.setAlignment(Qt::AlignCenter); }, kAt27},
      {"right to left", [](QLabel& l) { l.setLayoutDirection(Qt::RightToLeft); }, kAt27},
      {"wrapped", [](QLabel& l) { l.setWordWrap(true); }, kAt27},
      {"rich text", [](QLabel& l) { l.setTextFormat(Qt::RichText); }, kAt27},
      {"selectable", [](QLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); }, kAt27},
  };
  for (const Case& c : wholes) {
    SCOPED_TRACE(c.name);
    QLabel other;
    other.resize(354, 16);
    c.set(other);
    EXPECT_EQ(ChangedTextArea(other, kAt26, c.to), other.rect());
  }

  // Texts a plain left-aligned label draws otherwise than as one left-to-right line. Each pair
  // keeps a long start, so only the check for its kind can give the whole label.
  const struct {
    const char* name;
    QString from, to;
  } texts[] = {
      {"looks like markup", kAt26, QStringLiteral("Wednesday, 16 December 2026 at 7:59:<b>27</b> am")},
      {"two lines", kAt26, kAt26 + QStringLiteral("\nand more")},
      {"right-to-left start", QStringLiteral("יום רביעי, 16 December 2026 at 7:59:26 am"),
       QStringLiteral("יום רביעי, 16 December 2026 at 7:59:27 am")},
      {"right-to-left word inside", QStringLiteral("Wednesday, 16 דצמבר 2026 at 7:59:26 am"),
       QStringLiteral("Wednesday, 16 דצמבר 2026 at 7:59:27 am")},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(ChangedTextArea(label, t.from, t.to), label.rect());
  }
}

TEST(ChangedText, TheScreenShowsWhatAWholeRedrawShows) {
  // Seconds that change, again within the same minute (the start's width already known), a
  // line that gets shorter (its old end must go), one that gets longer, the same start in a
  // smaller type (its width measured again), slanted type (whose glyphs reach past their
  // places), and a start whose letters join and kern.
  const struct {
    QString text;
    int points;
    bool italic;
    bool newStart = false;  // drawn whole
  } steps[] = {{kAt27, 9, false},
               {QStringLiteral("Wednesday, 16 December 2026 at 7:59:28 am"), 9, false},
               {QStringLiteral("Wednesday, 16 December 2026 at 7:59:3"), 9, false},
               {QStringLiteral("Wednesday, 16 December 2026 at 10:00:00 pm"), 9, false},
               {QStringLiteral("Wednesday, 16 December 2026 at 10:00:01 pm"), 9, false},
               {QStringLiteral("Wednesday, 16 December 2026 at 10:00:02 pm"), 7, false},
               {QStringLiteral("Wednesday, 16 December 2026 at 10:00:03 pm"), 7, false},
               {QStringLiteral("Wednesday, 16 December 2026 at 10:00:04 pm"), 11, true},
               {QStringLiteral("Wednesday, 16 December 2026 at 10:00:05 pm"), 11, true},
               {QStringLiteral("Wednesday, 16 December 2026 at 10:01:00 pm"), 11, true},
               {QStringLiteral("Office To AV Tea, 7:59:26 Wf"), 10, false, true},
               {QStringLiteral("Office To AV Tea, 7:59:27 Wf"), 10, false},
               {QStringLiteral("Office To AV Tea, 7:59:28 Wf"), 10, false},
               {QStringLiteral("Coffee break 7:59:29 affi1"), 10, false, true},
               {QStringLiteral("Coffee break 7:59:29 affi2"), 10, false},
               {QStringLiteral("Coffee break 7:59:29 affle"), 10, false},
               {QStringLiteral("Coffee break 7:59:29 affla"), 10, false}};
  // A plain label, and ours, which draws only the changed end from the line it laid out.
  for (const bool keepsItsLine : {false, true}) {
    SCOPED_TRACE(keepsItsLine ? "kept line" : "plain label");
    const int endsBefore = widgets::TextLabel::EndsDrawnForTests();
    ClockLine shown(keepsItsLine);
    shown.label->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    shown.label->setText(kAt26);
    shown.panel.show();
    shown.OnScreen();
    PaintAreas painted;
    shown.label->installEventFilter(&painted);
    for (const auto& step : steps) {
      SCOPED_TRACE(step.text.toStdString());
      QFont font(QStringLiteral("DejaVu Sans"), step.points);
      font.setItalic(step.italic);
      if (shown.label->font() != font) {
        shown.label->setFont(font);
        shown.OnScreen();
      }
      painted.areas.clear();
      SetTextDrawingChange(shown.label, step.text);
      const QImage screen = shown.OnScreen();
      EXPECT_EQ(shown.label->text(), step.text);
      ClockLine fresh;
      fresh.label->setFont(font);
      fresh.label->setText(step.text);
      fresh.panel.show();
      EXPECT_TRUE(screen == fresh.OnScreen()) << "the screen differs from the line drawn whole";
      ASSERT_FALSE(painted.areas.empty());
      for (const QRect& area : painted.areas) {
        EXPECT_TRUE(step.newStart || area.width() < shown.label->width()) << "the whole line drawn again";
      }
    }
    // Most seconds above drew their end alone.
    if (keepsItsLine) {
      EXPECT_GE(widgets::TextLabel::EndsDrawnForTests() - endsBefore, 6);
    }
  }
}

}  // namespace
