/*
 * Builds and fills the window that sets the home city beside a chosen one: two sides with an
 * analogue clock and seven labels, and below them two rows of hour cells. The constructor makes
 * the controls once and files the numbered labels in Labels. After that ShowLocations writes the
 * place texts and the clocks' colours, and ShowClocks the times, the cells and the side colours;
 * both take their values ready-made from the struct passed. Closing only hides the window, so it
 * can be shown again.
 */
#include "worldclock/CompareForm.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "widgets/NamedControl.h"
#include "worldclock/AnalogClock.h"
#include "worldclock/WidgetColours.h"

namespace worldclock {

namespace {

using widgets::NewControl;

constexpr int kMargin = 4;
constexpr int kSideWidth = 204;
constexpr int kClockSize = 92;
constexpr int kSideHeight = 230;
constexpr int kColumnWidth = 17;
constexpr int kGridLeft = (TForm4::kWidth - kGridColumns * kColumnWidth) / 2;
constexpr int kCaptionHeight = 16;
constexpr int kCellHeight = 30;
constexpr int kSmallPoints = 7;
constexpr QRgb kGrey = 0x808080;  // behind the home side, as the selected slot's panels

// Pads with zeros to the given digits: Numbered("Home", 3, 2) gives Home03, while
// Numbered("TextA", 3) gives TextA3. Longer numbers are not cut.
QByteArray Numbered(const char* stem, int n, int digits = 0) {
  return QByteArray(stem) + QByteArray::number(n).rightJustified(digits, '0');
}

QLabel* NewLabel(QWidget* parent, const QByteArray& name, const QRect& geometry, int pointSize = 0) {
  auto* label = NewControl<QLabel>(parent, name.constData(), geometry);
  label->setAlignment(Qt::AlignCenter);
  if (pointSize > 0) {
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
  }
  return label;
}

QFrame* NewShape(QWidget* parent, const QByteArray& name, const QRect& geometry, QRgb colour) {
  auto* shape = NewControl<QFrame>(parent, name.constData(), geometry);
  SetBackground(shape, colour);
  return shape;
}

// The labels of a side, top to bottom: name, coordinates, date and time, zone and distance,
// sun times, twilight, difference from home.
constexpr int kHomeLabels[7] = {1, 2, 3, 7, 8, 63, 9};
// Runs parallel to kHomeLabels: BuildSide lays out the same index at the same height on both
// sides, so a change of order in one must be made in the other.
constexpr int kAwayLabels[7] = {4, 5, 6, 10, 11, 64, 12};

}  // namespace

TForm4::TForm4(QWidget* parent, const platform::Clock* clock) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Home and Away"));
  setFixedSize(kWidth, kHeight);

  Shape1 = NewShape(this, "Shape1", QRect(kMargin, kMargin, kSideWidth, kSideHeight), kGrey);
  // The 0 is a start value: ShowClocks gives Shape2 and Shape4 the background from AwayColours,
  // while Shape1 and Shape3 keep kGrey.
  Shape2 = NewShape(this, "Shape2", QRect(kWidth - kMargin - kSideWidth, kMargin, kSideWidth, kSideHeight), 0);
  HomeAnalogClock = new TVeltAnalogClock(Shape1, clock);
  HolidayAnalogClock = new TVeltAnalogClock(Shape2, clock);
  HomeAnalogClock->setObjectName(QStringLiteral("HomeAnalogClock"));
  HolidayAnalogClock->setObjectName(QStringLiteral("HolidayAnalogClock"));
  for (TVeltAnalogClock* c : {HomeAnalogClock, HolidayAnalogClock}) {
    c->setGeometry((kSideWidth - kClockSize) / 2, 4, kClockSize, kClockSize);
    c->Loaded();
  }
  BuildSide(false);
  BuildSide(true);
  BuildGrid(kMargin + kSideHeight + 4);

  Button1 = NewControl<QPushButton>(this, "Button1", QRect(kWidth - kMargin - 80, kHeight - 28, 80, 24),
                                    QStringLiteral("Close"));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm4::BuildSide(bool away) {
  QFrame* shape = away ? Shape2 : Shape1;
  const int* numbers = away ? kAwayLabels : kHomeLabels;
  // The labels start below the clock, at 100. Their heights (18, three of 16, two of 22, 16) add
  // up to 126, so they end at 226 of the side's 230, with 4 pixels to spare.
  int top = kClockSize + 8;
  for (int i = 0; i < 7; ++i) {
    const int n = numbers[i];
    // The name stands out; the sun times and the twilight get room for a second line.
    const int height = i == 0 ? 18 : (i == 4 || i == 5) ? 22 : 16;
    QLabel* label = NewLabel(shape, Numbered("Label", n), QRect(2, top, kSideWidth - 4, height), i == 0 ? 0 : kSmallPoints);
    label->setWordWrap(i == 4 || i == 5);
    if (i == 0) SetBoldUnderlined(label, false);
    Labels[std::size_t(n)] = label;
    top += height;
  }
}

// The constructor passes 4 + 230 + 4 = 238. A row is 16 + 30 = 46 high, so the first runs from 238
// to 284 and the second, after a gap of 4, from 288 to 334.
void TForm4::BuildGrid(int top) {
  const int width = kGridColumns * kColumnWidth;
  // Each row: its caption (the side's name), then the 24 cells with the hour and the minute.
  Shape3 = NewShape(this, "Shape3", QRect(kGridLeft, top, width, kCaptionHeight + kCellHeight), kGrey);
  Shape4 = NewShape(this, "Shape4", QRect(kGridLeft, top + kCaptionHeight + kCellHeight + 4, width,
                                          kCaptionHeight + kCellHeight), 0);
  Labels[61] = NewLabel(Shape3, "Label61", QRect(2, 0, width - 4, kCaptionHeight), kSmallPoints);
  Labels[62] = NewLabel(Shape4, "Label62", QRect(2, 0, width - 4, kCaptionHeight), kSmallPoints);
  for (int k = 0; k < kGridColumns; ++k) {
    // One pixel narrower than its column, so the row's background shows between the cells: cell 5
    // starts at 85 and covers 16 of its 17 pixels.
    const QRect cell(k * kColumnWidth, kCaptionHeight, kColumnWidth - 1, kCellHeight);
    Home[std::size_t(k)] = NewShape(Shape3, Numbered("Home", k, 2), cell, 0xFFFFFF);
    Away[std::size_t(k)] = NewShape(Shape4, Numbered("Away", k, 2), cell, 0xFFFFFF);
    const QRect hour(0, 1, kColumnWidth - 1, 14), minute(0, 15, kColumnWidth - 1, 14);
    TextA[std::size_t(k)] = NewLabel(Home[std::size_t(k)], Numbered("TextA", k), hour, kSmallPoints);
    // The home hours are the fixed 00 to 23, written only here; the away hours in TextB wait for
    // ShowClocks.
    TextA[std::size_t(k)]->setText(QString::number(k).rightJustified(2, u'0'));
    // Home minutes take the numbers 37 to 60 and away minutes 13 to 36, between the sides' labels
    // and the captions 61 and 62. ShowClocks counts on the same offsets.
    Labels[std::size_t(37 + k)] = NewLabel(Home[std::size_t(k)], Numbered("Label", 37 + k), minute, kSmallPoints);
    TextB[std::size_t(k)] = NewLabel(Away[std::size_t(k)], Numbered("TextB", k), hour, kSmallPoints);
    Labels[std::size_t(13 + k)] = NewLabel(Away[std::size_t(k)], Numbered("Label", 13 + k), minute, kSmallPoints);
  }
}

void TForm4::ShowLocations(const TCompareLocationTexts& t) {
  const std::pair<int, const QString*> texts[] = {{1, &t.Label1},   {61, &t.Label61}, {7, &t.Label7},
                                                  {8, &t.Label8},   {63, &t.Label63}, {4, &t.Label4},
                                                  {62, &t.Label62}, {10, &t.Label10}, {11, &t.Label11},
                                                  {64, &t.Label64}};
  for (const auto& [n, text] : texts) SetText(Label(n), *text);
  const QColor face = OpaqueColour(t.ClockFace), hands = OpaqueColour(t.ClockHands);
  for (TVeltAnalogClock* c : {HomeAnalogClock, HolidayAnalogClock}) {
    c->SetColorBack(face);
    c->SetColorFace(face);
    c->SetColorFaceOutline(face);
    c->SetColorHour(hands);
    c->SetColorMinute(hands);
  }
}

void TForm4::ShowClocks(const TCompareClockTexts& t) {
  const std::pair<int, const QString*> texts[] = {{2, &t.Label2}, {3, &t.Label3}, {5, &t.Label5},
                                                  {6, &t.Label6}, {9, &t.Label9}, {12, &t.Label12}};
  for (const auto& [n, text] : texts) SetText(Label(n), *text);
  HomeAnalogClock->SetDifHour(t.HomeDifHour);
  HomeAnalogClock->SetDifMinute(t.HomeDifMinute);
  HolidayAnalogClock->SetDifHour(t.HolidayDifHour);
  HolidayAnalogClock->SetDifMinute(t.HolidayDifMinute);
  for (int k = 0; k < kGridColumns; ++k) {
    const auto i = std::size_t(k);
    SetText(TextB[i], t.AwayHours[i]);
    SetText(Label(13 + k), t.AwayMinutes[i]);
    SetText(Label(37 + k), t.HomeMinutes[i]);
    // Column k is hour k of the home day. Its home and away cells share one background and one
    // text colour, so the pair reads as the same moment.
    SetBackground(Home[i], t.Grid.Cell[i]);
    SetBackground(Away[i], t.Grid.Cell[i]);
    for (QLabel* label : {TextA[i], TextB[i], Label(37 + k), Label(13 + k)}) SetTextColour(label, t.Grid.Text[i]);
  }
  SetBoldUnderlined(Label(1), t.HomeUnderlined);
  SetBoldUnderlined(Label(4), t.AwayUnderlined);
  SetBackground(Shape2, t.AwayColours.Background);
  SetBackground(Shape4, t.AwayColours.Background);
  for (int n : kAwayLabels) SetTextColour(Label(n), t.AwayColours.Text);
  SetTextColour(Label(62), t.AwayColours.Text);
  for (int n : kHomeLabels) SetTextColour(Label(n), t.HomeTextColour);
  SetTextColour(Label(61), t.HomeTextColour);
}

// Hides first, so the handler, if one is set, runs with this window already gone. A close from the
// title bar goes through closeEvent instead and does not call OnButton1Click.
void TForm4::Button1Click() {
  hide();
  if (OnButton1Click) OnButton1Click();
}

void TForm4::FormClose() { hide(); }

// Accepting does not destroy the widget, as WA_DeleteOnClose is not set here; MakeCompareWindow
// depends on that when it keeps using its Form4 pointer.
void TForm4::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

}  // namespace worldclock
