// The Preferences page's look and option controls, the bars' backgrounds, the colour grids,
// the picture brightness sliders and the tip window's button.
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "shell/NamedControl.h"
#include "shell/PreferencesPart.h"
#include "shell/TForm1.h"
#include "widgets/ColourGrid.h"
#include "widgets/MouseHook.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"
#include "widgets/UpDown.h"

namespace {

using shell::NewControl;

// The option boxes in two columns under the preview calendar.
constexpr int kOptionsTop = 214;
constexpr int kOptionRow = 19;
constexpr int kOptionLeft[2] = {290, 432};
constexpr int kOptionWidth = 140;
// The rows above the preview calendar.
constexpr int kTopRowsTop = 4;

// A colour grid with its close button in a small window of its own, shown by the pointer.
QFrame* NewColourPanel(QWidget* owner, const char* name, const char* gridName, const char* buttonName,
                       widgets::TColorGrid*& grid, QPushButton*& button) {
  // A popup from the start: a change of flags once it is in the window would walk the
  // window's whole focus chain.
  auto* panel = new QFrame(owner, Qt::Popup);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameShape(QFrame::Box);
  grid = NewControl<widgets::TColorGrid>(panel, gridName, QRect(4, 4, 88, 88));
  button = NewControl<QPushButton>(panel, buttonName, QRect(4, 96, 88, 24), QStringLiteral("Done"));
  panel->setFixedSize(96, 124);
  panel->hide();
  return panel;
}

}  // namespace

void PreferencesPart::BuildPreferencesPart() {
  BuildPreferencesPage();
  BuildBarBackgrounds();
  BuildBrightnessSliders();
}

void PreferencesPart::BuildPreferencesPage() {
  TForm1& form = Form();
  QWidget* page = form.PreferencesTabSheet;
  const auto guarded = [&form](void (PreferencesPart::*handler)()) {
    return [&form, handler] { form.RunGuarded([&form, handler] { (form.*handler)(); }); };
  };
  const auto mouse = [&form](void (PreferencesPart::*handler)(Qt::MouseButton)) {
    return [&form, handler](Qt::MouseButton button) { form.RunGuarded([&form, handler, button] { (form.*handler)(button); }); };
  };

  // The calendar font and the ring of saved looks, under the alarm editor.
  NewControl<QLabel>(page, "CalendarFontCaption", QRect(8, 366, 60, 22), QStringLiteral("Calendar:"));
  // The screen's font families by name, as the catalog's font lists give them. A plain list:
  // a font list that draws each name in its own font loads every picture reader of the
  // toolkit to make its two icons, at every start.
  ComboBox1 = NewControl<QComboBox>(page, "ComboBox1", QRect(70, 365, 146, 24));
  ComboBox1->addItems(QFontDatabase::families());
  ComboBox1->setToolTip(QStringLiteral("The font of the calendars"));
  Edit1 = NewControl<QLineEdit>(page, "Edit1", QRect(220, 365, 34, 24));
  Edit1->setToolTip(QStringLiteral("The size of the calendars' font"));
  UpDown4 = NewControl<widgets::TUpDown>(page, "UpDown4", QRect(254, 365, 17, 24));
  UpDown4->SetRange(7, 14);
  UpDown4->SetAssociate(Edit1);
  UpDown4->SetPosition(10);
  Edit1->setText(QStringLiteral("10"));
  NewControl<QLabel>(page, "RingCaption", QRect(8, 396, 60, 22), QStringLiteral("Saved:"));
  ComboBox3 = NewControl<QComboBox>(page, "ComboBox3", QRect(70, 395, 146, 24));
  ComboBox3->setToolTip(QStringLiteral("Choose a saved look of the calendars and the bars"));
  Button3 = NewControl<QPushButton>(page, "Button3", QRect(220, 395, 51, 24), QStringLiteral("Save"));
  Button3->setToolTip(QStringLiteral("Save the present look"));

  // The option switches, in two columns under the preview calendar.
  struct Option {
    QCheckBox*& box;
    const char* name;
    const char* caption;
    void (PreferencesPart::*click)();
  };
  const Option options[] = {
      {OnTopCheckBox, "OnTopCheckBox", "Always on top", &PreferencesPart::OnTopCheckBoxClick},
      {Hour24CheckBox, "Hour24CheckBox", "24-hour clock", &PreferencesPart::Hour24CheckBoxClick},
      {CheckBox16, "CheckBox16", "Saints' days", &PreferencesPart::CheckBox16Click},
      {CheckBox17, "CheckBox17", "Quotations", &PreferencesPart::CheckBox17Click},
      {CheckBox15, "CheckBox15", "Sun countdown", &PreferencesPart::CheckBox15Click},
      {CheckBox20, "CheckBox20", "Live astronomy", &PreferencesPart::CheckBox20Click},
      {CheckBox6, "CheckBox6", "One-click tray icon", &PreferencesPart::CheckBox6Click},
      {CheckBox21, "CheckBox21", "Day/night icon", &PreferencesPart::CheckBox21Click},
      {CheckBox10, "CheckBox10", "Centre on tabs", &PreferencesPart::CheckBox10Click},
      {CheckBox13, "CheckBox13", "No sundial", &PreferencesPart::CheckBox13Click},
      {CheckBox5, "CheckBox5", "Plain browser", &PreferencesPart::CheckBox5Click},
      {CheckBox11, "CheckBox11", "Brightness hints", &PreferencesPart::CheckBox11Click},
  };
  int index = 0;
  for (const Option& o : options) {
    const QRect at(kOptionLeft[index % 2], kOptionsTop + kOptionRow * (index / 2), kOptionWidth, kOptionRow);
    o.box = NewControl<QCheckBox>(page, o.name, at, QString::fromLatin1(o.caption));
    QObject::connect(o.box, &QCheckBox::clicked, &form, guarded(o.click));
    ++index;
  }
  QObject::connect(form.CheckBox19, &QCheckBox::clicked, &form, guarded(&PreferencesPart::CheckBox19Click));

  // The switches of the window and of the program's start, in rows above the preview
  // calendar; the map's and the caption bar's boxes come with their parts, the week's first
  // day with the preview, and are laid out here with the others.
  const auto topRow = [](int row, int column, int columns = 1) {
    return QRect(kOptionLeft[column], kTopRowsTop + kOptionRow * row, kOptionWidth * columns + 2 * (columns - 1), kOptionRow);
  };
  form.CheckBox14->setGeometry(topRow(0, 0, 2));
  CheckBox4 = NewControl<QCheckBox>(page, "CheckBox4", topRow(1, 0), QStringLiteral("Run at Startup"));
  CheckBox4->setToolTip(QStringLiteral("Start Orlenda when you log in (Apply keeps it)"));
  CheckBox3 = NewControl<QCheckBox>(page, "CheckBox3", topRow(1, 1), QStringLiteral("Show at Startup"));
  CheckBox3->setToolTip(QStringLiteral("Open the window at start, not only the tray icon"));
  form.CheckBox19->setGeometry(topRow(2, 0));
  CheckBox2 = NewControl<QCheckBox>(page, "CheckBox2", topRow(2, 1), QStringLiteral("Confirm shutdown"));
  CheckBox2->setToolTip(QStringLiteral("Ask before stand-by, restart or turning the computer off "
                                       "(Orlenda always asks on this system)"));
  if (form.SunMonCheckBox) form.SunMonCheckBox->setGeometry(topRow(3, 0, 2));
  QObject::connect(CheckBox4, &QCheckBox::clicked, &form, guarded(&PreferencesPart::CheckBox4Click));
  QObject::connect(CheckBox3, &QCheckBox::clicked, &form, guarded(&PreferencesPart::CheckBox3Click));
  QObject::connect(CheckBox2, &QCheckBox::clicked, &form, guarded(&PreferencesPart::CheckBox2Click));

  // The bars' colours: a sample of each bar; a click on one picks its colours.
  const int coloursTop = kOptionsTop + kOptionRow * 6 + 2;
  Label278 = NewControl<QLabel>(page, "Label278", QRect(290, coloursTop, 282, 16),
                                QStringLiteral("Colours: left click text, right click background"));
  Shape4 = NewControl<QFrame>(page, "Shape4", QRect(290, coloursTop + 18, 280, 44));
  Shape4->setFrameShape(QFrame::Box);
  Label105 = NewControl<QLabel>(Shape4, "Label105", QRect(1, 1, 278, 21), QStringLiteral("  Top bar: the date and time"));
  BottomBarSample = NewControl<QLabel>(Shape4, "BottomBarSample", QRect(1, 22, 278, 21),
                                       QStringLiteral("  Bottom bar: events and quotations"));
  widgets::OnMouseDown(Label105, mouse(&PreferencesPart::Label105MouseDown));
  widgets::OnMouseDown(BottomBarSample, [&form](Qt::MouseButton button) {
    form.RunGuarded([&form, button] {
      form.Appearance.ColourTarget = 2;
      form.ChangeBackground1Colour(button);
    });
  });
  widgets::OnMouseDown(Label278, mouse(&PreferencesPart::Label278MouseDown));
  widgets::OnMouseDown(Shape4, mouse(&PreferencesPart::Shape4MouseDown));

  // Apply keeps the options for the next start.
  BitBtnApply = NewControl<QPushButton>(page, "BitBtnApply", QRect(472, coloursTop + 66, 100, 24), QStringLiteral("Apply"));
  BitBtnApply->setToolTip(QStringLiteral("Keep the options for the next start"));

  ColourPanel1 = NewColourPanel(&form, "ColourPanel1", "ColorGrid1", "SaveColourButton", ColorGrid1, SaveColourButton);
  ColourPanel2 = NewColourPanel(&form, "ColourPanel2", "ColorGrid2", "SaveColourButton2", ColorGrid2, SaveColourButton2);
  ColorGrid1->OnChange = guarded(&PreferencesPart::ColorGrid1Click);
  ColorGrid2->OnChange = guarded(&PreferencesPart::ColorGrid2Click);
  QObject::connect(SaveColourButton, &QPushButton::clicked, &form, guarded(&PreferencesPart::SaveColourButtonClick));
  QObject::connect(SaveColourButton2, &QPushButton::clicked, &form, guarded(&PreferencesPart::SaveColourButton2Click));

  QObject::connect(ComboBox1, &QComboBox::activated, &form, guarded(&PreferencesPart::ComboBox1Change));
  QObject::connect(Edit1, &QLineEdit::textChanged, &form, guarded(&PreferencesPart::Edit1Change));
  QObject::connect(ComboBox3, &QComboBox::activated, &form, guarded(&PreferencesPart::ComboBox3Change));
  QObject::connect(Button3, &QPushButton::clicked, &form, guarded(&PreferencesPart::Button3Click));
  QObject::connect(BitBtnApply, &QPushButton::clicked, &form, [&form] { form.RunGuarded([&form] { form.BitBtnApplyClick(); }); });

  // The bars' labels of the other pages pick their colours too.
  const struct {
    QLabel* label;
    void (PreferencesPart::*down)(Qt::MouseButton);
  } barLabels[] = {{form.Label489, &PreferencesPart::Label105MouseDown},
                   {form.Label490, &PreferencesPart::Label105MouseDown},
                   {form.Label493, &PreferencesPart::Label105MouseDown},
                   {form.Label70, &PreferencesPart::Label70MouseDown},
                   {form.Label71, &PreferencesPart::Label71MouseDown},
                   {form.Label279, &PreferencesPart::Label279MouseDown},
                   {form.Label374, &PreferencesPart::Label374MouseDown}};
  for (const auto& bar : barLabels)
    if (bar.label) widgets::OnMouseDown(bar.label, mouse(bar.down));
  if (form.Label492) {
    form.Label492->setToolTip(QStringLiteral("Click to switch between live astronomy and the home location"));
    widgets::OnMouseDown(form.Label492, [&form](Qt::MouseButton) { form.RunGuarded([&form] { form.Label492MouseDown(); }); });
  }

  // The tip of the day, from the Help page.
  Button23 = NewControl<QPushButton>(form.HelpTabSheet, "Button23", QRect(8, 126, 130, 25), QStringLiteral("Tip of the Day"));
  QObject::connect(Button23, &QPushButton::clicked, &form, guarded(&PreferencesPart::Button23Click));
}

void PreferencesPart::BuildBarBackgrounds() {
  TForm1& form = Form();
  // The Calendar page's top bar behind the date and time lines, the compact page's behind
  // its date line, and the Calendar page's bottom bar behind the event lines.
  Panel14 = NewControl<QFrame>(form.CalendarTabSheet, "Panel14", QRect(190, 0, 382, 34));
  Shape45 = NewControl<QFrame>(form.LXOriginalTabSheet, "Shape45", QRect(4, 76, 252, 22));
  Shape6 = NewControl<QFrame>(form.CalendarTabSheet, "Shape6", QRect(4, 375, 568, 45));
  for (QFrame* back : {Panel14, Shape45, Shape6}) back->lower();
  widgets::OnMouseDown(Shape45, [&form](Qt::MouseButton button) {
    form.RunGuarded([&form, button] { form.Shape45MouseDown(button); });
  });
}

void PreferencesPart::BuildBrightnessSliders() {
  TForm1& form = Form();
  const auto slider = [&form](QWidget* page, const char* name, const QRect& at, void (PreferencesPart::*change)()) {
    auto* bar = NewControl<QSlider>(page, name, at);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(-kBrightnessRange, kBrightnessRange);
    bar->setPageStep(16);
    bar->setToolTip(QStringLiteral("Brightness of the picture"));
    bar->hide();
    QObject::connect(bar, &QSlider::valueChanged, &form, [&form, change] { form.RunGuarded([&form, change] { (form.*change)(); }); });
    return bar;
  };
  const auto hint = [](QWidget* page, const char* name, const QRect& at) {
    auto* label = NewControl<QLabel>(page, name, at, QStringLiteral("Right-click the picture for its brightness"));
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    label->hide();
    return label;
  };
  // Each slider shows over the lower end of its picture; the hints stand where the page has room.
  TrackBar3 = slider(form.MoonTabSheet, "TrackBar3", QRect(8, 388, 100, 20), &PreferencesPart::TrackBar3Change);
  dxfLabel16 = hint(form.MoonTabSheet, "dxfLabel16", QRect(460, 166, 108, 48));
  TrackBar1 = slider(form.EventsTabSheet, "TrackBar1", QRect(8, 400, 160, 16), &PreferencesPart::TrackBar1Change);
  dxfLabel15 = hint(form.EventsTabSheet, "dxfLabel15", QRect(176, 400, 300, 16));
  // (The Sun and Moon page's lines under its picture run the page's full width: its slider
  // and hint stand inside the picture.)
  TrackBar4 = slider(form.AstronomyTabSheet, "TrackBar4", QRect(464, 228, 104, 20), &PreferencesPart::TrackBar4Change);
  dxfLabel17 = hint(form.AstronomyTabSheet, "dxfLabel17", QRect(464, 188, 104, 38));

  // A right click on a picture shows its slider; a change of page hides them all.
  const struct {
    QWidget* picture;
    int trackBar;
  } pictures[] = {{form.EventsImage, 1}, {form.MoonPhaseImage, 3}, {form.SunAndMoonImage, 4}};
  for (const auto& p : pictures)
    if (QWidget* picture = p.picture)
      widgets::WatchMouseDown(picture, [&form, trackBar = p.trackBar](Qt::MouseButton button) {
        if (button == Qt::RightButton) form.RunGuarded([&form, trackBar] { form.ShowBrightnessSlider(trackBar); });
      });
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form,
                   [&form] { form.RunGuarded([&form] { form.HideBrightnessSliders(); }); });
}
