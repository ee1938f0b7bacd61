/*
 * Runs a frameless desk clock that switches between a small clock and a settings view with a
 * preview, both drawn with the same labels and panels. FormCreate loads the settings into the
 * controls, after which Button4Click lays out the small clock and Image1Click the settings view.
 * From then on the checked layout and position buttons decide what is shown, and SettingsViewShown
 * tells the tick which view it is serving. Timer1 refreshes texts, day name and world clocks each
 * second through the host. Changes collect in Settings and are written to disk only by
 * Button6Click.
 */
#include "worldclock/DeskClockForm.h"

#include "worldclock/LocationMap.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "settings/FirstRunSettings.h"
#include "settings/SettingsStore.h"
#include "widgets/NamedControl.h"
#include "worldclock/DeskClock.h"
#include "worldclock/WidgetColours.h"

namespace worldclock {

namespace {

using widgets::NewControl;

constexpr int kSmallFontPoints = 7;
// As tall as the tallest small layout (2), so every preview fits into the band and is centred in
// it.
constexpr int kPreviewHeight = 49;  // the clock's band at the top of the settings view
constexpr int kImageSize = 10;
constexpr int kLowDateLineWidth = 157;  // the date line of the low layout (3)
// One pixel less than kWorldClockPanelStep, which leaves a one-pixel gap between neighbouring
// panels.
constexpr int kPanelWidth = 77;
constexpr int kLowestClockHeight = 26;

// Windows colour values $00BBGGRR as 0xRRGGBB and back.
QRgb FromColourValue(int value) {
  // The cast to unsigned keeps the shifts free of sign bits when a stored value is negative.
  const auto v = static_cast<unsigned>(value);
  // Red and blue change places and green stays: 0x00FF8040 becomes 0x4080FF. The alpha bits come
  // out as 0, so the colour must be made opaque before a QColor dialog gets it.
  return ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}
// The inverse of FromColourValue; alpha is dropped. Red 64, green 128 and blue 255 give 0x00FF8040
// again.
int ToColourValue(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The small button pictures: a downward triangle (open the settings) and an upward one (back).
QPixmap ButtonPicture(bool up) {
  QPixmap picture(kImageSize, kImageSize);
  // A new pixmap has undefined contents, so it is cleared before the rounded shape leaves its
  // corners uncovered.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(128, 128, 128), 1));
  p.setBrush(QColor(192, 192, 192));
  // The half-pixel inset puts the one-pixel outline on whole pixels, from 0.5 to 9.5 in a picture
  // of 10.
  p.drawRoundedRect(QRectF(0.5, 0.5, kImageSize - 1, kImageSize - 1), 2, 2);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  const QPolygonF arrow = up ? QPolygonF({QPointF(2, 7), QPointF(8, 7), QPointF(5, 3)})
                             : QPolygonF({QPointF(2, 3.5), QPointF(8, 3.5), QPointF(5, 7.5)});
  p.drawPolygon(arrow);
  return picture;
}

// Callers pass only the horizontal alignment; vertical centring is added here.
QLabel* NewLabel(QWidget* parent, const char* name, Qt::Alignment alignment, int pointSize, bool bold = false) {
  auto* label = NewControl<QLabel>(parent, name);
  label->setAlignment(alignment | Qt::AlignVCenter);
  QFont font = label->font();
  font.setPointSize(pointSize);
  font.setBold(bold);
  label->setFont(font);
  return label;
}

// The index is the layout number, not the number in the name: layout 0 is RadioButton4 and layout
// 3 is RadioButton1.
const char* const kLayoutNames[6] = {"RadioButton4", "RadioButton5", "RadioButton6",
                                     "RadioButton1", "RadioButton2", "RadioButton3"};
const char* const kLayoutCaptions[6] = {"1", "2", "3", "4", "5", "6"};
const char* const kLayoutTips[6] = {"Time, month, day and weekday", "The same, taller", "The same, tallest",
                                    "Long date and time", "Home and holiday clocks", "All eight world clocks"};
// Tips and glyphs are in the order of DeskClockPlace's positions, because the button index is
// passed there as the position.
const char* const kPositionTips[7] = {"Top left", "Top right", "Top middle", "Bottom middle",
                                      "Bottom left", "Bottom right", "Where it was dragged"};
const char16_t* const kPositionGlyphs[7] = {u"\u2196", u"\u2197", u"\u2191", u"\u2193", u"\u2199", u"\u2198", u"\u271B"};

}  // namespace

// The controls are connected only after both views are built, since ConnectControls needs them all
// and setting the range of UpDown2 may already change its value. The timer is set up but not
// started, and the settings stay at the shipped values until FormCreate reads the stored ones.
TForm6::TForm6(std::unique_ptr<TDeskClockHost> host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      host_(std::move(host)),
      names_(core::TDateNames::FromLocale()) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("Desk Clock"));
  Settings = settings::ShippedDeskClockSettings();
  BuildClock();
  BuildSettings();
  ConnectControls();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  // The buffer is cleared and refilled on every tick, so reserving it once avoids repeated
  // allocation.
  text_.reserve(64);
}

TForm6::~TForm6() = default;

// Makes every widget of the clock face once; the two views and LayoutClick later only move,
// resize, show and hide them. The sizes given here are therefore mostly provisional.
void TForm6::BuildClock() {
  Panel1 = NewControl<QFrame>(this, "Panel1", QRect(0, 0, 247, 190));
  Shape1 = NewControl<QFrame>(Panel1, "Shape1");
  Shape1->setFrameShape(QFrame::Box);
  Shape1->setLineWidth(1);
  Label1 = NewLabel(Panel1, "Label1", Qt::AlignHCenter, 24);
  Label3 = NewLabel(Panel1, "Label3", Qt::AlignLeft, kSmallFontPoints, true);
  Label4 = NewLabel(Panel1, "Label4", Qt::AlignLeft, kSmallFontPoints, true);
  Label22 = NewLabel(Panel1, "Label22", Qt::AlignLeft, kSmallFontPoints, true);
  for (int k = 0; k < 8; ++k) {
    // Object names follow from the index: k = 2 gives Panel5 with the name in Label9 and the time
    // in Label10.
    const QByteArray panel = "Panel" + QByteArray::number(k + 3);
    QFrame* p = NewControl<QFrame>(Panel1, panel.constData(), QRect(k * kWorldClockPanelStep, 0, kPanelWidth,
                                                                    kLowestClockHeight));
    p->setAutoFillBackground(true);
    WorldPanels[std::size_t(k)] = p;
    const QByteArray name = "Label" + QByteArray::number(5 + 2 * k);
    const QByteArray time = "Label" + QByteArray::number(6 + 2 * k);
    WorldNameLabels[std::size_t(k)] = NewLabel(p, name.constData(), Qt::AlignHCenter, kSmallFontPoints);
    WorldNameLabels[std::size_t(k)]->setGeometry(1, 0, kPanelWidth - 2, 12);
    WorldTimeLabels[std::size_t(k)] = NewLabel(p, time.constData(), Qt::AlignHCenter, kSmallFontPoints, true);
    WorldTimeLabels[std::size_t(k)]->setGeometry(1, 12, kPanelWidth - 2, 13);
    p->hide();
  }
  Image1 = NewControl<QLabel>(Panel1, "Image1", QRect(0, 0, kImageSize, kImageSize));
  Image1->setPixmap(ButtonPicture(false));
  Image1->setToolTip(QStringLiteral("Settings"));
  Image1->setCursor(Qt::PointingHandCursor);
  Image2 = NewControl<QLabel>(Panel1, "Image2", QRect(2, 2, kImageSize, kImageSize));
  Image2->setPixmap(ButtonPicture(true));
  Image2->setToolTip(QStringLiteral("Back to the clock"));
  Image2->setCursor(Qt::PointingHandCursor);
  // Labels and frames leave mouse presses unhandled, so the form filters them here. A press on the
  // month, day or world-clock labels goes up to Panel1 and reaches the filter there.
  for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Shape1), static_cast<QWidget*>(Label1),
                     static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image2)})
    w->installEventFilter(this);
  Panel1->setAutoFillBackground(true);
}

// Places the controls below the preview band. Nothing here reads Settings; FormCreate fills in the
// values.
void TForm6::BuildSettings() {
  Panel2 = NewControl<QFrame>(this, "Panel2", QRect(0, kPreviewHeight, 244, 138));
  Panel2->setAutoFillBackground(true);
  Panel2->setFrameShape(QFrame::StyledPanel);
  // Child controls inherit this font, so it is set once on the panel.
  QFont small = Panel2->font();
  small.setPointSize(kSmallFontPoints);
  Panel2->setFont(small);
  Panel2->installEventFilter(this);

  Label21 = NewControl<QLabel>(Panel2, "Label21", QRect(4, 2, 40, 18), QStringLiteral("Layout:"));
  auto* layouts = new QButtonGroup(this);
  for (int i = 0; i < 6; ++i) {
    QRadioButton* b = NewControl<QRadioButton>(Panel2, kLayoutNames[i], QRect(46 + 32 * i, 2, 32, 18),
                                               QString::fromLatin1(kLayoutCaptions[i]));
    b->setToolTip(QString::fromLatin1(kLayoutTips[i]));
    // The group id equals the layout number, and the group keeps at most one layout checked.
    layouts->addButton(b, i);
    LayoutButtons[std::size_t(i)] = b;
  }
  ToolBar1 = NewControl<QFrame>(Panel2, "ToolBar1", QRect(2, 22, 7 * 22, 22));
  // Checkable tool buttons are independent by themselves; the exclusive group makes pressing one
  // release the others.
  auto* positions = new QButtonGroup(this);
  for (int i = 0; i < 7; ++i) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
    b->setText(QString::fromUtf16(kPositionGlyphs[i]));
    b->setToolTip(QString::fromLatin1(kPositionTips[i]));
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setGeometry(22 * i, 1, 22, 20);
    positions->addButton(b, i);
    PositionButtons[std::size_t(i)] = b;
  }
  Label2 = NewControl<QLabel>(Panel2, "Label2", QRect(164, 22, 78, 20));
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  dxfFontNameComboBox1 = NewControl<QFontComboBox>(Panel2, "dxfFontNameComboBox1", QRect(2, 46, 184, 22));
  UpDown2 = NewControl<QSpinBox>(Panel2, "UpDown2", QRect(188, 46, 52, 22));
  UpDown2->setRange(settings::kSmallestClockFont, settings::kLargestClockFont);
  UpDown2->setToolTip(QStringLiteral("Size of the time"));

  HolidayComboBox = NewControl<QComboBox>(Panel2, "HolidayComboBox", QRect(2, 70, 140, 22));
  HolidayComboBox->setToolTip(QStringLiteral("Holiday city"));
  Button7 = NewControl<QPushButton>(Panel2, "Button7", QRect(144, 70, 48, 22), QStringLiteral("Text..."));
  Button8 = NewControl<QPushButton>(Panel2, "Button8", QRect(194, 70, 46, 22), QStringLiteral("Back..."));
  Button7->setToolTip(QStringLiteral("Colour of the texts"));
  Button8->setToolTip(QStringLiteral("Colour of the background"));

  CheckBox1 = NewControl<QCheckBox>(Panel2, "CheckBox1", QRect(4, 94, 116, 18), QStringLiteral("Open at start-up"));
  CheckBox2 = NewControl<QCheckBox>(Panel2, "CheckBox2", QRect(124, 94, 116, 18), QStringLiteral("Keep on top"));

  Button4 = NewControl<QPushButton>(Panel2, "Button4", QRect(2, 114, 78, 22), QStringLiteral("Clock"));
  Button6 = NewControl<QPushButton>(Panel2, "Button6", QRect(83, 114, 78, 22), QStringLiteral("Save"));
  Button5 = NewControl<QPushButton>(Panel2, "Button5", QRect(164, 114, 76, 22), QStringLiteral("Close"));
}

// The clicked and activated signals come from the user and not from setChecked or setCurrentIndex,
// so loading settings does not run those handlers. The spin box and font box signals also fire on
// changes made by code, which is why FormCreate blocks them.
void TForm6::ConnectControls() {
  for (int i = 0; i < 6; ++i)
    connect(LayoutButtons[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { LayoutClick(i); });
  for (int i = 0; i < 7; ++i)
    connect(PositionButtons[std::size_t(i)], &QToolButton::clicked, this, [this, i] { PositionClick(i); });
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
  connect(UpDown2, &QSpinBox::valueChanged, this, [this] { MaskEdit2Change(); });
  connect(dxfFontNameComboBox1, &QFontComboBox::currentFontChanged, this, [this] { dxfFontNameComboBox1Change(); });
  connect(HolidayComboBox, &QComboBox::activated, this, [this] { HolidayComboBoxChange(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  connect(Button6, &QPushButton::clicked, this, [this] { (void)Button6Click(); });
  connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
  connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
}

// Gives -1 when no button is checked, as happens when the stored layout is out of range.
// CompactClockSize then returns an empty size and the views keep the larger window.
int TForm6::CheckedLayout() const {
  for (int i = 0; i < 6; ++i)
    if (LayoutButtons[std::size_t(i)]->isChecked()) return i;
  return -1;
}

// Gives -1 when no position is pressed; DeskClockPlace then returns nothing and the window is not
// moved.
int TForm6::PressedPosition() const {
  for (int i = 0; i < 7; ++i)
    if (PositionButtons[std::size_t(i)]->isChecked()) return i;
  return -1;
}

// ---- Creation and the two views ----

void TForm6::FormCreate() {
  // Loads the settings and fills the controls without laying out either view. The order matters:
  // ShowTimeTexts looks at the layout buttons, and UpdateMyClocks looks at the holiday list, so
  // both must be set before those calls.
  FirstSettingsView = true;
  SettingsViewShown = true;
  const QDateTime now = host_->Now();
  DayLabelOffset = DayLabelOffsetOf(WeekdaySunOne(now.date().dayOfWeek()));
  Label22->clear();
  resize(237, 170);
  Panel1->resize(Panel1->width(), 174);

  settings::ReadDeskClockSettings(host_->ProgramFolder(), Settings);

  // The stored number is used as an index, so a value outside 0 to 5 is passed over and no button
  // gets checked.
  if (Settings.ClockSize >= 0 && Settings.ClockSize < kDeskClockLayouts)
    LayoutButtons[std::size_t(Settings.ClockSize)]->setChecked(true);
  CheckBox2->setChecked(Settings.OnTop);
  {
    // Without the blocker MaskEdit2Change would write the value, already limited to the spin box
    // range, back over the stored font size.
    const QSignalBlocker block(UpDown2);
    UpDown2->setValue(Settings.FontSize);
  }
  if (Settings.ClockPosition >= 0 && Settings.ClockPosition < kDeskClockPositions)
    PositionButtons[std::size_t(Settings.ClockPosition)]->setChecked(true);
  {
    // A font the computer lacks is shown in a font it has, and kept by name.
    const QSignalBlocker block(dxfFontNameComboBox1);
    dxfFontNameComboBox1->setCurrentFont(QFont(Settings.FontName));
  }
  ShowTimeTexts(now);
  CheckBox1->setChecked(Settings.DeskClockOpened);
  SetClockFont();
  SetBackground(Panel1, FromColourValue(Settings.Background));
  SetTextColours(FromColourValue(Settings.Foreground));
  Panel1->resize(Panel1->width(), 169);
  Panel2->resize(Panel2->width(), 113);

  TDeskWorldClocks clocks;
  host_->ReadWorldClocks(clocks);
  // The list has to be filled first, since UpdateMyClocks takes the holiday city from its current
  // entry.
  FillHolidayList(clocks.Names);
  UpdateMyClocks();
}

// Slots count from 1 and list entries from 0, so holiday location 3 selects entry 2. A location of
// 0 would give -1, which leaves no entry selected.
void TForm6::FillHolidayList(const TSlotArray<QString>& cities) {
  const QSignalBlocker block(HolidayComboBox);
  HolidayComboBox->clear();
  for (int slot = 1; slot <= kFavouriteSlots; ++slot) HolidayComboBox->addItem(cities[std::size_t(slot)]);
  HolidayComboBox->setCurrentIndex(host_->HolidayLocation() - 1);
}

// Places the texts around the middle of a band while keeping their left edges and, except for the
// day name, their widths. With top 10 and height 28 the month starts at 11 and the day number at
// 24.
void TForm6::PlaceTexts(int top, int height) {
  // The month above the day number at the left, the day name at the right, the time across.
  Label3->setGeometry(Label3->x(), top + height / 2 - 13, Label3->width(), 13);
  Label4->setGeometry(Label4->x(), top + height / 2, Label4->width(), 13);
  Label1->setGeometry(Label1->x(), top - 2, Label1->width(), height + 2);
  Label22->setGeometry(Label22->x(), top + height / 2 - 13, 30, 13);
}

// Switches to the settings view: the window grows to its fixed size, and the checked layout is
// drawn as a preview in the band above the controls.
void TForm6::Image1Click() {
  Dragging = false;  // the moves below are the clock's own
  SettingsViewShown = true;
  Shape1->show();
  Image2->show();
  Panel2->show();
  setFixedSize(244, 187);
  Panel1->setGeometry(0, 0, 247, 190);
  Panel2->setGeometry(0, kPreviewHeight, 244, 138);
  Label1->resize(213, Label1->height());
  // Centred on the desktop.
  const QRect screen = host_->AvailableGeometry();
  move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 2);
  Image2->move(2, 2);

  const int layout = CheckedLayout();
  // The preview uses a height of 28 for the low layouts whatever the task bar is, the same height
  // LayoutClick draws.
  const QSize size = CompactClockSize(layout, 28);
  // Centres the clock in the band: heights of 28, 42, 49 and 26 give tops of 10, 3, 0 and 11. With
  // no layout checked it starts at 0.
  const int top = size.isEmpty() ? 0 : (kPreviewHeight - size.height()) / 2;
  const int height = size.isEmpty() ? 28 : size.height();
  const auto setLeft = [](QWidget* w, int left) { w->move(left, w->y()); };
  const auto setWidth = [](QWidget* w, int width) { w->resize(width, w->height()); };
  const bool texts = layout >= 0 && layout <= 3;
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                     static_cast<QWidget*>(Shape1)})
    w->setVisible(texts || layout < 0);
  // Layout 3 shows its time in Label4, so the large time label is hidden again after the loop has
  // shown it.
  Label1->setVisible((texts && layout != 3) || layout < 0);
  Label22->setVisible(layout >= 0 && layout <= 2);
  for (QFrame* p : WorldPanels) p->hide();
  Shape1->setGeometry(Shape1->x(), top, Shape1->width(), height);
  Image1->move(Image1->x(), top + 16);
  switch (layout) {
    case 0:
      Shape1->setGeometry(25, top, 197, height);
      setLeft(Image1, 211);
      setLeft(Label3, 27), setLeft(Label4, 27);
      Label1->setGeometry(-5, top - 1, 262, height + 2);
      // The day name inside the clock's frame, clear of the button under it (also on the
      // first view, where it once stood across the frame).
      setLeft(Label22, Label3->x() + DayLabelOffset + 179);
      FirstSettingsView = false;
      break;
    case 1:
    case 2:
      Shape1->setGeometry(layout == 1 ? 12 : Shape1->x(), top, 233, height);
      setLeft(Image1, 233);
      if (layout == 2) Image1->move(233, top + 37);
      setLeft(Label1, 13);
      setWidth(Label1, layout == 1 ? 234 : 233);
      setLeft(Label3, 14), setLeft(Label4, 14);
      setLeft(Label22, DayLabelOffset + 228);
      FirstSettingsView = false;
      break;
    case 3:
      Shape1->setGeometry(Shape1->x(), top, 170, height);
      setLeft(Label3, 40), setLeft(Label4, 40);
      setLeft(Image1, 196);
      break;
    case 4:
    case 5:
      // Both world-clock layouts preview only two panels: eight at a step of 78 need 624 pixels,
      // and the window is 244 wide.
      WorldPanels[0]->move(44, top);
      WorldPanels[1]->move(122, top);
      WorldPanels[0]->show();
      WorldPanels[1]->show();
      setLeft(Image1, 234);
      break;
    default:
      setWidth(Shape1, 221);
      setLeft(Image1, Panel1->width() - 13);
      setLeft(Label3, 14), setLeft(Label4, 14);
      break;
  }
  // Layout 0 has already given Label1 its own geometry, which PlaceTexts would overwrite, so only
  // the small labels are placed here.
  if (layout != 0) PlaceTexts(top, height);
  else {
    Label3->setGeometry(Label3->x(), top + height / 2 - 13, 24, 13);
    Label4->setGeometry(Label4->x(), top + height / 2, 24, 13);
    Label22->setGeometry(Label22->x(), top + height / 2 - 13, 30, 13);
  }
  // The labels overlap the settings button; raising it keeps it visible and able to receive the
  // click.
  Image1->raise();
  Dragging = false;
  // The settings view is never kept on top. The tick does not undo this, because it acts only
  // below a height of 100 and this view is 187 high.
  SetStaysOnTop(false);
}

// Measured anew at every call, so a task bar that changed its height counts the next time the
// small clock is laid out.
int TForm6::TaskbarFitNow() const {
  return TaskbarFit(TaskbarFromScreen(host_->ScreenGeometry(), host_->AvailableGeometry()).Taskbar.Rect.height());
}

// Switches to the small clock: hides the settings, fixes the window at the layout's size, places
// the parts inside it and then moves the window to the chosen place.
void TForm6::Button4Click() {
  Dragging = false;  // the moves below are the clock's own
  SettingsViewShown = false;
  Shape1->hide();
  Image2->hide();
  Panel2->hide();
  // Layout 3 relies on this move: with Shape1 170 wide the button starts at 162, and Label4 is
  // later made 155 wide to end before it.
  Image1->move(Shape1->width() - 8, 3);
  Label3->move(2, Label3->y());
  Label4->move(2, Label4->y());

  const int layout = CheckedLayout();
  const int fit = TaskbarFitNow();
  const QSize size = CompactClockSize(layout, fit);
  const auto setLeft = [](QWidget* w, int left) { w->move(left, w->y()); };
  // With no layout checked the size is empty, so the window keeps its size and only the placement
  // below is tried.
  if (!size.isEmpty()) {
    const bool texts = layout <= 3;
    Label1->setVisible(layout <= 2);
    Label3->setVisible(texts);
    Label4->setVisible(texts);
    Label22->setVisible(layout <= 2);
    for (QFrame* p : WorldPanels) p->hide();
    // The fixed size replaces the one set by the settings view; a plain resize could not go below
    // that.
    setFixedSize(size);
    Panel1->setGeometry(0, 0, Panel1->width(), size.height());
    const int h = size.height();
    switch (layout) {
      case 0:
        Label1->setGeometry(3, -2, 194, h + 2);
        Panel1->resize(196, h);
        Shape1->resize(197, Shape1->height());
        // The button ends at the window's right edge, 185 plus 10 being 195. Its top must be set
        // before the day name is placed, since that is measured from it.
        Image1->move(185, 16);
        break;
      case 1:
      case 2:
        Label1->setGeometry(0, 0, 238, h);
        Panel1->resize(233, h);
        Image1->move(223, layout == 1 ? 30 : 37);
        break;
      case 3:
        Label1->resize(154, Label1->height());
        Panel1->resize(173, h);
        Image1->move(Image1->x(), 16);
        setLeft(Label3, 7), setLeft(Label4, 7);
        Label3->resize(kLowDateLineWidth, Label3->height());
        // The time line stops short of the settings button at its right.
        Label4->resize(Image1->x() - 7, Label4->height());
        break;
      case 4:
        // Two panels end at 155, and the button fills 158 to 168, the full window width.
        setLeft(Image1, 158);
        Panel1->resize(169, h);
        WorldPanels[0]->move(0, 0);
        WorldPanels[1]->move(kWorldClockPanelStep, 0);
        WorldPanels[0]->show();
        WorldPanels[1]->show();
        break;
      case 5:
        // Eight panels at a step of 78 take up 624 pixels, which leaves room for the button from
        // 626 to 636.
        setLeft(Image1, 626);
        Panel1->resize(637, h);
        for (int k = 0; k < 8; ++k) {
          WorldPanels[std::size_t(k)]->move(k * kWorldClockPanelStep, 0);
          WorldPanels[std::size_t(k)]->show();
        }
        break;
      default: break;
    }
    if (layout <= 3) {
      Label3->setGeometry(Label3->x(), h / 2 - 13, Label3->width(), 13);
      Label4->setGeometry(Label4->x(), h / 2, Label4->width(), 13);
      // The day name stands 15 above the button's top: at 1, 15 and 22 in layouts 0, 1 and 2.
      Label22->setGeometry(Label22->x(), Image1->y() - 15, 30, 13);
    }
    // These starting places agree with the tick, which uses the button's left less 5: 196 - 16 and
    // 185 - 5 both give 180, and 2 + 216 and 223 - 5 both give 218. If they differed, the name
    // would jump at the first tick.
    if (layout == 0) setLeft(Label22, Panel1->width() + DayLabelOffset - 16);
    if (layout == 1 || layout == 2) setLeft(Label22, Label3->x() + DayLabelOffset + 216);
    if (layout >= 4) Image1->move(Image1->x(), (h - kImageSize) / 2);
    Image1->raise();
  }

  // The whole screen is passed, not the area beside the task bar, so that a clock at the bottom
  // can stand on the bar. Position 6 uses the place recorded by the last drag.
  const std::optional<QPoint> place =
      DeskClockPlace(PressedPosition(), size.isEmpty() ? this->size() : size, host_->ScreenGeometry(), false,
                     QPoint(Settings.ClockX, Settings.ClockY));
  if (place) move(*place);
  // The offset has been applied above; the tick works it out again from the weekday, except in
  // layout 3, which has no day name.
  DayLabelOffset = 0;
  // A height below 100 means the small clock; with no layout checked the larger window is not kept
  // on top.
  if (CheckBox2->isChecked() && height() < 100) SetStaysOnTop(true);
}

void TForm6::Button5Click() { close(); }

void TForm6::FormClose() { host_->DeskClockClosed(); }

// Every way of closing passes through here, Button5Click included. The host is told first, then
// the timer stops, so whoever shows the window again must start Timer1.
void TForm6::closeEvent(QCloseEvent* event) {
  FormClose();
  Timer1->stop();
  event->accept();  // hidden, kept for the next opening
}

// ---- The tick ----

void TForm6::ShowTimeTexts(const QDateTime& now) {
  const core::TDateTime value = platform::ToDateTimeValue(now);
  const QStringView clockPattern = host_->Clock24Hour() ? u"hh:nn:ss" : u"h:nn:ss am/pm";
  text_.clear();
  core::AppendFormatDateTime(text_, clockPattern, value, names_);
  SetText(Label1, text_);
  if (LayoutButtons[3]->isChecked()) {
    text_.clear();
    core::AppendFormatDateTime(text_, u"dddd, d mmmm yyyy", value, names_);
    // The width is measured once a day: the text changes only with the date, and SetClockFont
    // leaves the font of Label3 alone. A date wider than 157 pixels is shown with the short
    // weekday until the next day.
    if (now.date() != dateLineDay_) {
      dateLineDay_ = now.date();
      dateLineWhole_ = QFontMetrics(Label3->font()).horizontalAdvance(text_) <= kLowDateLineWidth;
    }
    if (!dateLineWhole_) {
      text_.clear();
      core::AppendFormatDateTime(text_, u"ddd, d mmmm yyyy", value, names_);
    }
    SetText(Label3, text_);
    SetText(Label4, Label1->text());  // the same time, in this layout's own place
    return;
  }
  // Starts from the present text because ShortMonthText leaves it untouched for a month out of
  // range.
  QString month = Label3->text();
  ShortMonthText(now.date().month(), month);
  SetText(Label3, month);
  text_.clear();
  core::AppendInteger(text_, now.date().day());
  SetText(Label4, text_);
}

// Brings everything that depends on the time up to date, whichever view is shown. Moving the day
// name and holding the bottom place are limited to the small clock, as the settings view has its
// own positions.
void TForm6::Timer1Timer() {
  UpdateMyClocks();
  const QDateTime now = host_->Now();
  ShowTimeTexts(now);
  if (!LayoutButtons[3]->isChecked()) {
    const int weekday = WeekdaySunOne(now.date().dayOfWeek());
    QString day = Label22->text();
    ShortDayText(weekday, day);
    SetText(Label22, day);
    DayLabelOffset = DayLabelOffsetOf(weekday);
    if (!SettingsViewShown) {
      // The offset is added to a base taken from the button and not to the label's own position,
      // so repeated ticks do not make the name drift.
      const int left = Image1->x() - 5 + DayLabelOffset;
      if (Label22->x() != left) Label22->move(left, Label22->y());
    }
  }
  // Repeated every second so that the clock comes back above windows raised since. SetStaysOnTop
  // returns at once when the flag is already set, so normally only raise() has an effect.
  if (CheckBox2->isChecked() && height() < 100) {
    SetStaysOnTop(true);
    raise();
  }
  if (now.date() != hintDate_) {
    // The hint names the day; it changes once a day.
    hintDate_ = now.date();
    text_.clear();
    core::AppendFormatDateTime(text_, u"dddd, d mmmm yyyy", platform::ToDateTimeValue(now), names_);
    setToolTip(text_);
  }
  host_->MapLabelTick();
  // Only the bottom middle place is held. A changed screen height is followed within a second, and
  // so is a drag up or down undone, while the horizontal position is kept.
  if (PositionButtons[3]->isChecked() && !SettingsViewShown) {
    const int top = BottomPlaceTop(height(), host_->ScreenGeometry(), false);
    if (y() != top) move(x(), top);
  }
}

// Copies the host's world clocks into the panels. It runs in every layout, hidden panels included,
// so they are current when they are shown.
void TForm6::UpdateMyClocks() {
  host_->ReadWorldClocks(clocks_);
  const auto show = [this](int panel, int slot) {
    // Panels count from 0 and slots from 1; a slot outside the favourites leaves the panel as it
    // was.
    if (slot < 1 || slot > kFavouriteSlots) return;
    const auto k = std::size_t(panel), s = std::size_t(slot);
    SetFittedName(WorldNameLabels[k], clocks_.Names[s]);  // a long name ends with "…"
    SetText(WorldTimeLabels[k], clocks_.Times[s]);
    SetBackground(WorldPanels[k], clocks_.Panels[s]);
    SetTextColour(WorldNameLabels[k], clocks_.Texts[s]);
    SetTextColour(WorldTimeLabels[k], clocks_.Texts[s]);
  };
  // Layout 5 shows slot k + 1 in panel k. Any other layout uses the first two panels for the home
  // and holiday cities.
  if (LayoutButtons[5]->isChecked()) {
    for (int slot = 1; slot <= kFavouriteSlots; ++slot) show(slot - 1, slot);
    return;
  }
  show(0, clocks_.MemLocation);
  // An empty selection has index -1 and gives 0 here, which leaves the second panel unchanged.
  const int holiday = HolidayComboBox->currentIndex() + 1;
  if (holiday >= 1) show(1, holiday);
}

// ---- The settings view's controls ----

void TForm6::LayoutClick(int layout) {
  // Records the choice and redraws the preview at once. The layout must be 0 to 5, since it is
  // used as an index without a check; the connected buttons pass just these numbers.
  Settings.ClockSize = layout;
  // Has to come before the texts are refreshed: ShowTimeTexts and UpdateMyClocks ask the buttons,
  // not Settings, which layout is in use.
  LayoutButtons[std::size_t(layout)]->setChecked(true);
  const auto setLeft = [](QWidget* w, int left) { w->move(left, w->y()); };
  const bool digital = layout <= 2;
  const bool worldClocks = layout >= 4;
  Label22->setVisible(digital);
  Label1->setVisible(digital);
  Label3->setVisible(!worldClocks);
  Label4->setVisible(!worldClocks);
  Shape1->setVisible(!worldClocks);
  // Only layout 4 gives a panel to the holiday city, so the list can be used only there.
  HolidayComboBox->setEnabled(layout == 4);
  for (QFrame* p : WorldPanels) p->hide();
  // The same heights as CompactClockSize with a fit of 28. There are four entries because the
  // world-clock layouts do not reach this table.
  static constexpr int kShapeHeights[4] = {28, 42, 49, 28};
  if (!worldClocks) {
    const int h = kShapeHeights[layout];
    const int top = (kPreviewHeight - h) / 2;
    Label3->setAlignment((layout == 3 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    Label4->setAlignment(Label3->alignment());
    switch (layout) {
      case 0:
        Shape1->setGeometry(27, top, 192, h);
        Label1->setGeometry(-3, top - 2, 255, h + 2);
        // The top of 0 is provisional; both small labels get their real top after the switch.
        Label3->setGeometry(29, 0, 24, 13);
        Label4->setGeometry(29, 0, 24, 13);
        Image1->move(208, top + 16);
        break;
      case 1:
      case 2:
        Shape1->setGeometry(12, top, 233, h);
        Label1->setGeometry(layout == 1 ? 13 : 12, top, 238, h);
        Label3->setGeometry(14, 0, 24, 13);
        Label4->setGeometry(14, 0, 24, 13);
        Image1->move(233, top + (layout == 1 ? 30 : 37));
        break;
      default:
        Shape1->setGeometry(38, top, 170, h);
        Label3->setGeometry(42, 0, kLowDateLineWidth, 13);
        Label4->setGeometry(42, 0, 196 - 42, 13);  // clear of the settings button
        Image1->move(196, top + 16);
        break;
    }
    // The middle falls on 24 for each height, so the month starts at 11 and the day number at 24
    // in all four layouts.
    Label3->move(Label3->x(), top + h / 2 - 13);
    Label4->move(Label4->x(), top + h / 2);
    const int dayLeft = Label3->x() + DayLabelOffset + (layout == 0 ? 174 : 214);
    // Uses the button's top set in the switch, so this must stay after it.
    Label22->setGeometry(dayLeft, Image1->y() - 15, 30, 13);
    // Label3 and Label4 hold a date and a time in layout 3 but a month and a day number in the
    // others; refreshing now avoids showing the wrong kind until the next tick.
    ShowTimeTexts(host_->Now());
  } else {
    const int top = (kPreviewHeight - kLowestClockHeight) / 2;
    WorldPanels[0]->move(44, top);
    WorldPanels[1]->move(122, top);
    WorldPanels[0]->show();
    WorldPanels[1]->show();
    setLeft(Image1, 234);
    // Panel 1 shows the second favourite in layout 5 and the holiday city in layout 4, so a switch
    // between them needs new contents.
    UpdateMyClocks();
  }
  Image1->raise();
}

void TForm6::PositionClick(int position) {
  // Only the choice is stored; the window goes there when Button4Click next lays out the small
  // clock.
  Settings.ClockPosition = position;
  PositionButtons[std::size_t(position)]->setChecked(true);
}

void TForm6::CheckBox1Click() { Settings.DeskClockOpened = CheckBox1->isChecked(); }
// Takes effect later: Button4Click and the tick read the check box itself.
void TForm6::CheckBox2Click() { Settings.OnTop = CheckBox2->isChecked(); }

void TForm6::MaskEdit2Change() {
  Settings.FontSize = UpDown2->value();
  SetClockFont();
}

void TForm6::dxfFontNameComboBox1Change() {
  // Runs only on a real change of font, so a stored font the computer lacks keeps its name until
  // another is picked.
  Settings.FontName = dxfFontNameComboBox1->currentFont().family();
  SetClockFont();
}

// Affects the large time only. The size is limited here too, since the stored number may lie
// outside the range and is kept unchanged in Settings.
void TForm6::SetClockFont() {
  QFont font = Label1->font();
  font.setFamily(Settings.FontName);
  font.setPointSize(std::clamp(Settings.FontSize, UpDown2->minimum(), UpDown2->maximum()));
  Label1->setFont(font);
}

void TForm6::HolidayComboBoxChange() {
  const int index = HolidayComboBox->currentIndex();
  // The host owns the holiday location, counted from 1, and saving later reads it from there.
  if (index >= 0) host_->SetHolidayLocation(index + 1);
  UpdateMyClocks();
}

void TForm6::SetTextColours(QRgb colour) {
  // The world-clock labels are left out; UpdateMyClocks gives them their own colours for each
  // slot.
  for (QLabel* label : {Label1, Label3, Label4, Label22}) SetTextColour(label, colour);
}

void TForm6::Button7Click() {
  const QColor chosen = host_->Dialogs().ChooseColour(OpaqueColour(FromColourValue(Settings.Foreground)));
  // An invalid colour means the dialog was cancelled, so nothing changes.
  if (!chosen.isValid()) return;
  Settings.Foreground = ToColourValue(chosen);
  // QColor::rgb() has its alpha bits set; the mask removes them to match the values
  // FromColourValue produces.
  SetTextColours(chosen.rgb() & 0xFFFFFFu);
}

void TForm6::Button8Click() {
  const QColor chosen = host_->Dialogs().ChooseColour(OpaqueColour(FromColourValue(Settings.Background)));
  if (!chosen.isValid()) return;
  Settings.Background = ToColourValue(chosen);
  SetBackground(Panel1, chosen.rgb() & 0xFFFFFFu);
}

void TForm6::Panel1RightClick() {
  // Starts from the colour now on the panel and changes only what is shown; Settings.Background
  // keeps its value, so saving does not store this colour.
  const QColor chosen = host_->Dialogs().ChooseColour(Panel1->palette().color(QPalette::Window));
  if (chosen.isValid()) SetBackground(Panel1, chosen.rgb() & 0xFFFFFFu);
}

void TForm6::Label1RightClick() {
  // Like the panel's right click, this recolours the shown texts and leaves Settings.Foreground
  // alone.
  const QColor chosen = host_->Dialogs().ChooseColour(Label1->palette().color(QPalette::WindowText));
  if (chosen.isValid()) SetTextColours(chosen.rgb() & 0xFFFFFFu);
}

bool TForm6::Button6Click() {
  // The holiday city is passed separately because it lives in the host and not in Settings.
  return settings::SaveDeskClockSettings(host_->ProgramFolder(), Settings, host_->HolidayLocation(), host_->Dialogs());
}

// ---- Dragging ----

void TForm6::StartDrag() {
  // The window system moves the window where it can; elsewhere (Wayland without the call,
  // a screen without a window manager) the window follows the pointer itself.
  QWindow* window = windowHandle();
  // The window handle is null until the native window exists, and startSystemMove returns false
  // where it is not supported; either case turns on the manual drag.
  manualDrag_ = !(window && window->startSystemMove());
  // The distance from the window's corner to the pointer: with the window at 480, 290 and the
  // pointer at 500, 300 it is 20, 10. The press handlers replace it with the exact point of their
  // event.
  dragOffset_ = QCursor::pos() - pos();
}

// Storing the corner in Settings is what lets position 6 bring the clock back here, and a later
// save keep it.
void TForm6::RecordDragPosition() {
  Settings.ClockX = x();
  Settings.ClockY = y();
  Label2->setText(DragReadout(pos()));
}

void TForm6::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Both kinds of drag arrive here as window moves. Dragging separates them from the form's own
  // placements, which would otherwise overwrite the recorded place.
  if (Dragging) RecordDragPosition();
}

void TForm6::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // Handles presses that reach the form itself; those on the filtered parts start their drag in
    // eventFilter.
    StartDrag();
    dragOffset_ = event->globalPosition().toPoint() - pos();
  }
  QWidget::mousePressEvent(event);
}

void TForm6::mouseMoveEvent(QMouseEvent* event) {
  // The left button is tested as well, so a release that was missed does not leave the window
  // stuck to the pointer.
  if (manualDrag_ && (event->buttons() & Qt::LeftButton)) move(event->globalPosition().toPoint() - dragOffset_);
  QWidget::mouseMoveEvent(event);
}

void TForm6::mouseReleaseEvent(QMouseEvent* event) {
  manualDrag_ = false;
  QWidget::mouseReleaseEvent(event);
}

// Handles presses on the clock face and the settings background. The two button pictures come
// first and take any mouse button, right clicks choose colours, and a left press on anything else
// filtered starts a drag. Returning true ends the event, so the form's own press handler does not
// start the drag a second time.
bool TForm6::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const bool right = mouse->button() == Qt::RightButton;
    if (watched == Image1) {
      Image1Click();
      return true;
    }
    if (watched == Image2) {
      Image2Click();
      return true;
    }
    if (watched == Label1) {
      // Only a drag begun on the time label is recorded. A left press goes on to the general drag
      // start below.
      Dragging = true;
      if (right) {
        Label1RightClick();
        return true;
      }
    }
    // A right press on Shape1 is not consumed, so it passes to its parent Panel1 and opens the
    // same colour choice.
    if (watched == Panel1 && right) {
      Panel1RightClick();
      return true;
    }
    if (mouse->button() == Qt::LeftButton) {
      StartDrag();
      dragOffset_ = mouse->globalPosition().toPoint() - pos();
      return true;
    }
  } else if (event->type() == QEvent::MouseMove) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Needed because moves go to the widget that was pressed, not to the form.
    if (manualDrag_ && (mouse->buttons() & Qt::LeftButton)) move(mouse->globalPosition().toPoint() - dragOffset_);
  } else if (event->type() == QEvent::MouseButtonRelease) {
    manualDrag_ = false;
    if (watched == Label1) Dragging = false;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm6::SetStaysOnTop(bool on) {
  // Changing a window flag hides the window, so without this test the tick would hide and show the
  // clock every second.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  // Brings back a window that was visible; one that was hidden stays hidden.
  if (shown) show();
}

}  // namespace worldclock
