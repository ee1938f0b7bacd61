// Texts of any length in labels of fixed size.
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include "widgets/FittedText.h"

using widgets::FitTextToBox;

namespace {

const QFont kFont(QStringLiteral("DejaVu Sans"), 9);

struct FitCase {
  // Becomes the last part of the test's name, so it must be unique and hold letters and digits
  // only.
  const char* name;
  QString text;
  int lines;         // lines the box holds
  int wantLines;     // lines of the result
  bool wantEllipsis; // the last line is cut short
};

class FitText : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitText, StaysInsideTheBoxAndKeepsTheTextsStart) {
  const FitCase& c = GetParam();
  const QFontMetrics metrics(kFont);
  // The two spare pixels are less than another line, so the box has room for exactly c.lines
  // lines.
  const QSize box(200, c.lines * metrics.lineSpacing() + 2);
  // Splitting gives at least one element even for an empty result, so last() below has a line to
  // read.
  const QStringList lines = FitTextToBox(c.text, kFont, box).split(u'\n');
  EXPECT_EQ(lines.size(), c.wantLines);
  for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << line.toStdString();
  EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.wantEllipsis) << lines.last().toStdString();
  // Apart from the breaks between lines and the cut end, the text is shown as it is.
  QString shown = lines.join(QString());
  // The ellipsis is one character, U+2026, so removing one leaves only what should have come from
  // the input.
  if (c.wantEllipsis) shown.chop(1);
  // A line break may take the place of a space, so spaces are removed from both sides; a cut text
  // need only match the input's start.
  EXPECT_TRUE(QString(c.text).remove(u' ').startsWith(shown.remove(u' '))) << shown.toStdString();
}

const QString kWords = QStringLiteral("The quick brown fox jumps over the lazy dog while the cat watches from the wall");

INSTANTIATE_TEST_SUITE_P(
    Texts, FitText,
    ::testing::Values(FitCase{"ShortTextIsKept", QStringLiteral("A short line"), 2, 1, false},
                      FitCase{"WordsWrapIntoTheLinesThereAre", kWords, 3, 3, false},
                      FitCase{"MoreThanTheLinesHoldEndsCut", kWords + u' ' + kWords + u' ' + kWords, 2, 2, true},
                      FitCase{"OneLineBoxCutsLongText", kWords, 1, 1, true},
                      FitCase{"AWordWiderThanTheBoxIsBroken", QString(120, u'W'), 2, 2, true}),
    [](const ::testing::TestParamInfo<FitCase>& p) { return std::string(p.param.name); });

TEST(FitText, EmptyTextAndALowBoxGiveNothingOrOneLine) {
  EXPECT_EQ(FitTextToBox(QString(), kFont, QSize(200, 40)), QString());
  // A height of 3 is less than one line, yet the text still gets a line.
  EXPECT_EQ(FitTextToBox(QStringLiteral("Text"), kFont, QSize(200, 3)), QStringLiteral("Text"));
}

TEST(FittedLabel, ShowsTheTextAsPlainTextInTheLinesItHolds) {
  QLabel label;
  label.setWordWrap(true);
  label.setGeometry(0, 0, 120, 2 * label.fontMetrics().lineSpacing() + 4);
  // The tags have to come through as characters, and the line breaks are already in the text, so
  // the label's own wrapping is off afterwards.
  widgets::SetFittedText(&label, QStringLiteral("<b>Bold</b> ") + kWords);
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  EXPECT_FALSE(label.wordWrap());
  const QStringList lines = label.text().split(u'\n');
  EXPECT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines.first().startsWith(QStringLiteral("<b>Bold</b>"))) << lines.first().toStdString();
}

TEST(RightAlignedLabel, GrowsLeftToHoldItsTextAndKeepsItsRightEnd) {
  QWidget page;
  QLabel label(&page);
  label.setGeometry(300, 8, 20, 18);
  const QString text = QStringLiteral("v1.03 (Build 1), 1st October 2007");
  widgets::SetRightAlignedText(&label, text, 565, 10);
  // QRect::right() is the last pixel inside, left + width - 1, so the edge is one further; it
  // stood at 300 + 20 = 320 before the call.
  EXPECT_EQ(label.geometry().right() + 1, 565);
  EXPECT_LE(label.fontMetrics().horizontalAdvance(text), label.contentsRect().width());
  widgets::SetRightAlignedText(&label, QStringLiteral("x"), 565, 150);  // the least width wins
  EXPECT_EQ(label.width(), 150);
}

}  // namespace
