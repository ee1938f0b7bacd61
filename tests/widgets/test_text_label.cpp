// The label that keeps its laid-out line draws exactly what QLabel draws.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <functional>
#include <gtest/gtest.h>

#include "widgets/TextLabel.h"

using widgets::TextLabel;

namespace {

// One setting in which both labels are drawn; `what` names it in a failure message.
struct Look {
  const char* what;
  QString text;
  Qt::Alignment align;
  QSize size;
  int pointSize;
  QFrame::Shape frame;
  int margin;
  // -1 is QLabel's default: it then chooses the indent itself, none without a frame and some with
  // one.
  int indent;
  bool bold;
  bool enabled;
};

// Both labels on one panel, the same in every setting; the images of the label alone.
QImage Drawn(QLabel& label, const Look& look, QWidget& panel) {
  // Giving a widget a parent hides it, so show() has to come later; the label also inherits the
  // panel's font here, before font() is read below.
  label.setParent(&panel);
  label.setTextFormat(Qt::PlainText);
  label.setGeometry(QRect(QPoint(3, 5), look.size));
  QFont font = label.font();
  font.setPointSize(look.pointSize);
  font.setBold(look.bold);
  label.setFont(font);
  label.setAlignment(look.align);
  label.setFrameShape(look.frame);
  label.setMargin(look.margin);
  label.setIndent(look.indent);
  label.setEnabled(look.enabled);
  label.setText(look.text);
  label.show();
  // grab() renders this label by itself, so the other label lying at the same place on the panel
  // does not show in the image.
  return label.grab().toImage();
}

TEST(TextLabel, DrawsEachLineWhereQLabelDoes) {
  const QString day = QStringLiteral("17");
  const QString line = QStringLiteral("Rise: 8:05 am   Set: 3:52 pm   (altitude -0.83°)");
  const QString wider = QStringLiteral("A line far longer than the small box it has to be shown in");
  const Look looks[] = {
      {"a day's number, centred", day, Qt::AlignCenter, {32, 19}, 9, QFrame::NoFrame, 0, -1, false, true},
      {"bold, larger", day, Qt::AlignCenter, {32, 19}, 12, QFrame::NoFrame, 0, -1, true, true},
      {"left, top", line, Qt::AlignLeft | Qt::AlignTop, {360, 17}, 9, QFrame::NoFrame, 0, -1, false, true},
      {"right, bottom", line, Qt::AlignRight | Qt::AlignBottom, {380, 21}, 9, QFrame::NoFrame, 0, -1, false, true},
      {"odd width centred", line, Qt::AlignHCenter | Qt::AlignVCenter, {361, 16}, 8, QFrame::NoFrame, 0, -1, false, true},
      {"framed, its indent", line, Qt::AlignLeft | Qt::AlignVCenter, {380, 24}, 9, QFrame::Box, 0, -1, false, true},
      {"sunken, margin", day, Qt::AlignRight | Qt::AlignVCenter, {40, 24}, 9, QFrame::Panel, 2, -1, false, true},
      {"indent given", line, Qt::AlignLeft | Qt::AlignVCenter, {380, 20}, 9, QFrame::NoFrame, 0, 6, false, true},
      {"cut at its box", wider, Qt::AlignLeft | Qt::AlignVCenter, {120, 14}, 9, QFrame::NoFrame, 0, -1, false, true},
      {"cut, centred", wider, Qt::AlignCenter, {120, 10}, 10, QFrame::NoFrame, 0, -1, false, true},
      {"cut inside its frame", wider, Qt::AlignRight | Qt::AlignVCenter, {120, 20}, 9, QFrame::Box, 3, -1, false, true},
      {"trailing spaces", QStringLiteral("Days:   "), Qt::AlignRight | Qt::AlignVCenter, {80, 16}, 9, QFrame::NoFrame, 0,
       -1, false, true},
      {"disabled", line, Qt::AlignLeft | Qt::AlignVCenter, {380, 16}, 9, QFrame::NoFrame, 0, -1, false, false},
      {"empty", QString(), Qt::AlignCenter, {32, 19}, 9, QFrame::Box, 0, -1, false, true},
  };
  QWidget panel;
  // Large enough for the widest and the tallest box at their offset: 3 + 380 by 5 + 24 pixels.
  panel.resize(420, 60);
  panel.show();
  for (const Look& look : looks) {
    // The labels live on the stack but become children of panel; declared after it, they are
    // destroyed first and leave it, so panel does not try to delete them.
    QLabel plain;
    TextLabel kept;
    const QImage expected = Drawn(plain, look, panel);
    const QImage drawn = Drawn(kept, look, panel);
    // Without this check the images could agree merely because TextLabel had left the drawing to
    // QLabel.
    EXPECT_TRUE(kept.KeepsItsLine()) << look.what;
    EXPECT_EQ(drawn, expected) << look.what;
    // Drawn again from its kept line, and after a change of font.
    EXPECT_EQ(kept.grab().toImage(), expected) << look.what;
    QFont font = kept.font();
    font.setPointSize(look.pointSize + 2);
    // A line laid out at 9 points does not serve at 11, so the label has to lay it out again;
    // drawing the old one would differ from plain.
    kept.setFont(font);
    plain.setFont(font);
    EXPECT_EQ(kept.grab().toImage(), plain.grab().toImage()) << look.what << ", another font";
  }
}

TEST(TextLabel, LeavesToQLabelWhatItCannotMatch) {
  QWidget panel;
  TextLabel label(&panel);
  label.setTextFormat(Qt::PlainText);
  label.setText(QStringLiteral("Set: 3:52 pm"));
  // The starting state that each undo must bring back, since the cases share this one label.
  EXPECT_TRUE(label.KeepsItsLine());
  const struct {
    const char* what;
    // `make` sets a state that is QLabel's to draw and `undo` takes it back; a change left behind
    // would hide whether the next case is recognised for its own reason.
    std::function<void(TextLabel&)> make, undo;
  } cases[] = {
      {"wrapped", [](TextLabel& l) { l.setWordWrap(true); }, [](TextLabel& l) { l.setWordWrap(false); }},
      {"rich text", [](TextLabel& l) { l.setTextFormat(Qt::RichText); },
       [](TextLabel& l) { l.setTextFormat(Qt::PlainText); }},
      {"selectable", [](TextLabel& l) { l.setTextInteractionFlags(Qt::TextSelectableByMouse); },
       [](TextLabel& l) { l.setTextInteractionFlags(Qt::NoTextInteraction); }},
      {"a line break", [](TextLabel& l) { l.setText(QStringLiteral("Rise:\nSet:")); },
       [](TextLabel& l) { l.setText(QStringLiteral("Set: 3:52 pm")); }},
      {"a tab", [](TextLabel& l) { l.setText(QStringLiteral("Rise:\tSet:")); },
       [](TextLabel& l) { l.setText(QStringLiteral("Set: 3:52 pm")); }},
      {"right to left", [](TextLabel& l) { l.setText(QStringLiteral("\u05E9\u05DC\u05D5\u05DD")); },
       [](TextLabel& l) { l.setText(QStringLiteral("Set: 3:52 pm")); }},
      {"a style sheet", [](TextLabel& l) { l.setStyleSheet(QStringLiteral("color: red")); },
       [](TextLabel& l) { l.setStyleSheet(QString()); }},
      {"a picture",
       [](TextLabel& l) {
         QPixmap p(4, 4);
         p.fill(Qt::red);
         // Setting a picture discards the label's text, which is why undo sets the text again.
         l.setPixmap(p);
       },
       [](TextLabel& l) { l.setText(QStringLiteral("Set: 3:52 pm")); }},
      {"a drawn picture",
       [](TextLabel& l) {
         QPicture p;
         // The temporary painter is destroyed at the end of this statement, which finishes the
         // recording before the label receives the picture.
         QPainter(&p).drawLine(0, 0, 3, 3);
         l.setPicture(p);
       },
       [](TextLabel& l) { l.setText(QStringLiteral("Set: 3:52 pm")); }},
  };
  for (const auto& c : cases) {
    c.make(label);
    EXPECT_FALSE(label.KeepsItsLine()) << c.what;
    c.undo(label);
    // The answer must follow the label's present state: once the cause is gone, the label keeps
    // its line again.
    EXPECT_TRUE(label.KeepsItsLine()) << c.what << ", undone";
  }
}

}  // namespace
