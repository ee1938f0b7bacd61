// The handlers of the Preferences page's look and behaviour options.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QWindow>
#include <vector>

#include "core/DelphiFormat.h"
#include "platform/Clock.h"
#include "settings/SettingsStore.h"
#include "shell/Appearance.h"
#include "shell/PreferencesPart.h"
#include "shell/TForm1.h"
#include "shell/TipForm.h"
#include "widgets/ColourGrid.h"
#include "widgets/UpDown.h"

namespace {

// Index of the slot that holds the appearance in use. ComboBox3Change reads it after a restore,
// and ApplyCurrentAppearance reads it to set up the page.
constexpr int kCurrentSlot = settings::kAppearanceSlotCount - 1;

// Null labels are added as they come; CalendarLabels erases them once all three grids are in.
void AddGrid(std::vector<QLabel*>& labels, const CalendarViewPart::TGridLabels& grid) {
  for (QLabel* l : grid.Cells) labels.push_back(l);
  for (QLabel* l : grid.Weeks) labels.push_back(l);
  for (QLabel* l : grid.Headers) labels.push_back(l);
}

// The calendar labels of the three month grids: the Calendar page's, the compact page's and
// the Preferences page's preview.
std::vector<QLabel*> CalendarLabels(TForm1& form) {
  std::vector<QLabel*> labels;
  AddGrid(labels, form.MainGrid);
  AddGrid(labels, form.SecondGrid);
  AddGrid(labels, form.PreviewGrid);
  std::erase(labels, nullptr);
  return labels;
}

// The list is made afresh on each call, so a label created later is picked up the next time. Null
// ones are dropped, because the callers use the labels without testing them.
std::vector<QLabel*> TopBarLabels(TForm1& form) {
  std::vector<QLabel*> labels{form.Label489, form.Label490, form.Label493, form.Label70,
                              form.Label492, form.Label447, form.Label487};
  std::erase(labels, nullptr);
  return labels;
}

std::vector<QLabel*> BottomBarLabels(TForm1& form) {
  std::vector<QLabel*> labels{form.Label279, form.Label374, form.Label109, form.Label448, form.Label102, form.Label71};
  std::erase(labels, nullptr);
  return labels;
}

// Changes one role in a copy of the palette, which leaves the widget's other colours alone. The
// widget must not be null, so callers test for that or pass labels from the lists above.
void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

void SetBackColour(QWidget* widget, const QColor& colour) {
  // Null is accepted here because ApplyBarColours passes the bar panels untested.
  if (!widget) return;
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  // A plain child widget does not paint its Window colour unless it fills its own background.
  widget->setAutoFillBackground(true);
}

// Colour targets 1 and 3 belong to the top bar; any other number counts as the bottom bar.
bool IsTopTarget(int target) { return target == 1 || target == 3; }

}  // namespace

// The cast holds only while each PreferencesPart is the base of a TForm1; an object of this class
// on its own must not call it.
TForm1& PreferencesPart::Form() { return static_cast<TForm1&>(*this); }

// ---- The tip of the day ----

void PreferencesPart::Button23Click() {
  TForm1& form = Form();
  // The tip form is made on the first click and kept, so later clicks only show it again and first
  // use is cleared once.
  if (!NewTipForm) {
    // TIPS.TXT sits beside the running program, wherever the program folder is.
    const QString tips =
        QFileInfo(form.RunningProgramFile()).absolutePath() + u'/' + QString::fromUtf16(shell::kTipFileName);
    // TipDraw, when set, takes the place of the random draw. It has to be set before the first
    // click, since the form is given its draw only when it is made.
    NewTipForm = new TNewTipForm(tips, form.Services().dialogs, TipDraw ? TipDraw : shell::RandomTipDraw(), &form);
    form.Startup.TipFormFirstUse = false;
  }
  NewTipForm->show();
}

// ---- Picture brightness ----

void PreferencesPart::SliderChanged(QSlider* slider, int& position, int& offset, void (ShellPart::*rebuild)()) {
  // The value goes both to the pictures' working position and to the setting. Both are stored
  // before the rebuild runs, because the rebuild takes no argument and can learn the new value
  // only from the form.
  position = slider->value();
  offset = slider->value();
  (Form().*rebuild)();
}

void PreferencesPart::TrackBar1Change() {
  TForm1& form = Form();
  SliderChanged(TrackBar1, form.Pictures.TrackBar1Position, form.Settings.Contrast.EventsContrast,
                &ShellPart::BrightenEventsImage);
}

void PreferencesPart::TrackBar3Change() {
  TForm1& form = Form();
  SliderChanged(TrackBar3, form.Pictures.TrackBar3Position, form.Settings.Contrast.MoonContrast,
                &ShellPart::BrightenMoonPhaseImage);
}

void PreferencesPart::TrackBar4Change() {
  TForm1& form = Form();
  SliderChanged(TrackBar4, form.Pictures.TrackBar4Position, form.Settings.Contrast.AstronomyContrast,
                &ShellPart::BrightenSunAndMoonImage);
}

void PreferencesPart::CheckBox11Click() {
  const bool on = CheckBox11->isChecked();
  Form().Settings.Contrast.AutoBrightness = on;
  // The hints are shown only while automatic brightness is on. ShowOptionSettings calls this
  // handler itself to bring them in line with the stored setting.
  for (QLabel* hint : {dxfLabel15, dxfLabel16, dxfLabel17})
    if (hint) hint->setVisible(on);
}

void PreferencesPart::ShowBrightnessSlider(int trackBar) {
  // Only 1, 3 and 4 name a slider; any other number, 2 included, gives null and does nothing.
  QSlider* slider = trackBar == 1 ? TrackBar1 : trackBar == 3 ? TrackBar3 : trackBar == 4 ? TrackBar4 : nullptr;
  if (!slider) return;
  slider->show();
  // Puts the slider above its sibling controls, which could otherwise cover it. Other sliders
  // already shown are not hidden here.
  slider->raise();
}

void PreferencesPart::HideBrightnessSliders() {
  for (QSlider* slider : {TrackBar1, TrackBar3, TrackBar4})
    if (slider) slider->hide();
}

// ---- The calendar font and the bar colours ----

void PreferencesPart::ApplyCalendarFont(const QString& name, int pointSize) {
  TForm1& form = Form();
  // The name is stored as asked for, while the labels get the family that CalendarFontFamily picks
  // from the installed ones. A later save therefore keeps the name asked for, whatever family is
  // drawn.
  Appearance.CalendarFontName = name;
  Appearance.CalendarFontSize = pointSize;
  const QString family =
      shell::CalendarFontFamily(name, QFontDatabase::families(), QApplication::font().family());
  for (QLabel* label : CalendarLabels(form)) {
    QFont font = label->font();
    font.setFamily(family);
    // A size of zero or less leaves each label at the size it has; Qt takes only point sizes above
    // zero.
    if (pointSize > 0) font.setPointSize(pointSize);
    label->setFont(font);
  }
}

void PreferencesPart::ApplyBarColours() {
  TForm1& form = Form();
  // The colours come from Appearance alone, so callers must store new values there before calling
  // this.
  const QColor topText = shell::ColourOfValue(Appearance.TopTextColour);
  const QColor topBack = shell::ColourOfValue(Appearance.TopBackColour);
  const QColor bottomText = shell::ColourOfValue(Appearance.BottomTextColour);
  const QColor bottomBack = shell::ColourOfValue(Appearance.BottomBackColour);
  // Each bar label carries its bar's background, so its text stays readable wherever the
  // page puts it.
  for (QLabel* label : TopBarLabels(form)) {
    SetTextColour(label, topText);
    SetBackColour(label, topBack);
  }
  for (QLabel* label : BottomBarLabels(form)) {
    SetTextColour(label, bottomText);
    SetBackColour(label, bottomBack);
  }
  for (QWidget* back : {static_cast<QWidget*>(Panel14), static_cast<QWidget*>(Shape45)}) SetBackColour(back, topBack);
  SetBackColour(Shape6, bottomBack);
  // The two samples are tested here because SetTextColour does not accept null.
  if (Label105) {
    SetTextColour(Label105, topText);
    SetBackColour(Label105, topBack);
  }
  if (BottomBarSample) {
    SetTextColour(BottomBarSample, bottomText);
    SetBackColour(BottomBarSample, bottomBack);
  }
}

void PreferencesPart::FillRingList(bool filledOnly) {
  const settings::TAppearanceSettings& ring = Form().Settings.Appearance;
  // Clearing and refilling the list changes its current item, which must not pass for a choice by
  // the user.
  const QSignalBlocker quiet(ComboBox3);
  ComboBox3->clear();
  for (int slot = 1; slot <= settings::kAppearanceRingSize; ++slot) {
    if (filledOnly && ring.AppearanceSlots[slot].FontSize == 0) continue;
    // The slot number travels as the item's data, because skipped slots break the link between
    // index and slot: with only slots 1 and 3 filled, index 1 stands for slot 3.
    ComboBox3->addItem(shell::RingEntryText(ring.AppearanceSlots[slot]), slot);
  }
}

void PreferencesPart::ShowRingFont(const QString& name, int pointSize) {
  {
    const QSignalBlocker quiet(ComboBox1);
    // A name the system lacks shows no choice in the list.
    ComboBox1->setCurrentIndex(ComboBox1->findText(name, Qt::MatchFixedString));
  }
  UpDown4->SetPosition(pointSize);
  // Edit1Change would apply the calendar font under the name still stored in Appearance, so the
  // edit is filled silently. Its text is read back from the spinner and shows what the spinner
  // holds.
  const QSignalBlocker quiet(Edit1);
  Edit1->setText(QString::number(UpDown4->Position()));
}

void PreferencesPart::ComboBox1Change() {
  // With no font chosen, as after ShowRingFont met an unknown name, there is nothing to apply.
  if (ComboBox1->currentIndex() < 0) return;
  ApplyCalendarFont(ComboBox1->currentText(), Appearance.CalendarFontSize);
}

void PreferencesPart::Edit1Change() {
  // The spinner takes a whole number typed into its edit as its position.
  bool number = false;
  const int typed = Edit1->text().trimmed().toInt(&number);
  // Text that is no number, or a number outside the spinner's range, leaves the position alone.
  // With the spinner at 10, typing "abc" applies size 10 again.
  if (number && typed >= UpDown4->Min() && typed <= UpDown4->Max()) UpDown4->SetPosition(typed);
  const int size = UpDown4->Position();
  // The day markers must fit the text, so their heights follow the font size; their widths stay as
  // they are.
  const shell::TFontSizeLayout layout = shell::FontSizeLayout(size);
  TForm1& form = Form();
  for (QFrame* marker : {form.Shape9, form.Shape10})
    if (marker) marker->resize(marker->width(), layout.MainMarkerHeight);
  for (QFrame* marker : {form.Shape44, form.Shape46})
    if (marker) marker->resize(marker->width(), layout.SecondMarkerHeight);
  Appearance.LargeCalendarFont = layout.LargeCalendarFont;
  // The same flag is kept in two places, one with the appearance and one with the shown month;
  // they are set together here.
  form.Shown.CellMarkerOffset = layout.LargeCalendarFont;
  ApplyCalendarFont(Appearance.CalendarFontName, size);
}

void PreferencesPart::Button3Click() {
  TForm1& form = Form();
  form.PlaySnapSound();
  // Qt stacks override cursors, so this needs exactly one restore. An early return added before
  // the end would leave the busy cursor on.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The values are matched to the record by position: font name, size, then text and background of
  // the top bar and of the bottom bar. The size is the spinner's, not the one in Appearance.
  const settings::TAppearanceRec current{Appearance.CalendarFontName, UpDown4->Position(), Appearance.TopTextColour,
                                         Appearance.TopBackColour,     Appearance.BottomTextColour,
                                         Appearance.BottomBackColour};
  const int written = shell::SaveAppearance(form.Settings.Appearance, current);
  // A failed write is told to the user; the ring in memory keeps the save.
  (void)settings::SaveAppearanceRing(form.ProgramFolder, form.Settings, form.Services().dialogs);
  // All slots are listed, empty ones too, so that a slot's index is its number less one: a save
  // into slot 3 selects index 2. With filled slots only, the selection below could land on another
  // entry.
  FillRingList(false);
  {
    const QSignalBlocker quiet(ComboBox3);
    ComboBox3->setCurrentIndex(written - 1);
  }
  QApplication::restoreOverrideCursor();
}

void PreferencesPart::ComboBox3Change() {
  TForm1& form = Form();
  const int slot = ComboBox3->currentData().toInt();
  settings::TAppearanceSettings& ring = form.Settings.Appearance;
  // An empty slot has nothing to restore.
  if (!shell::RestoreAppearance(ring, slot)) return;
  // RestoreAppearance has succeeded by now, so this slot holds the restored look. It is a
  // reference into the settings, not a copy.
  const settings::TAppearanceRec& current = ring.AppearanceSlots[kCurrentSlot];
  Appearance.TopTextColour = current.TopText;
  Appearance.TopBackColour = current.TopBack;
  Appearance.BottomTextColour = current.BottomText;
  Appearance.BottomBackColour = current.BottomBack;
  ShowRingFont(current.FontName, current.FontSize);
  (void)settings::SaveAppearanceRing(form.ProgramFolder, form.Settings, form.Services().dialogs);
  // Runs after the four colours above are stored, since it reads them from Appearance. A failed
  // write of the ring does not hold back the new look.
  ApplyBarColours();
  ApplyCalendarFont(current.FontName, current.FontSize);
}

void PreferencesPart::ApplyCurrentAppearance() {
  const settings::TAppearanceRec& current = Form().Settings.Appearance.AppearanceSlots[kCurrentSlot];
  // Passing each stored value through a colour and back gives it the same form as the values
  // ValueOfColour makes when the user picks a colour.
  Appearance.TopTextColour = shell::ValueOfColour(shell::ColourOfValue(current.TopText));
  Appearance.TopBackColour = shell::ValueOfColour(shell::ColourOfValue(current.TopBack));
  Appearance.BottomTextColour = shell::ValueOfColour(shell::ColourOfValue(current.BottomText));
  Appearance.BottomBackColour = shell::ValueOfColour(shell::ColourOfValue(current.BottomBack));
  // Here the list leaves out empty slots, while after a save it shows them all; the slot in each
  // item's data makes both lists work with ComboBox3Change.
  FillRingList(true);
  {
    const QSignalBlocker quiet(ComboBox3);
    // Adding items to an empty box selects the first one, and no ring entry has been chosen yet.
    ComboBox3->setCurrentIndex(-1);
  }
  // A slot without a font size falls back on the calendar's present size.
  const int size = current.FontSize > 0 ? current.FontSize : Appearance.CalendarFontSize;
  ShowRingFont(current.FontName, size);
  // The name must be stored before Edit1Change, which applies the stored name with the size
  // ShowRingFont has just given the spinner. The call also fits the marker heights, which
  // ApplyCalendarFont alone does not do.
  Appearance.CalendarFontName = current.FontName;
  Edit1Change();
  ApplyBarColours();
}

void PreferencesPart::PickColourFor(int target, Qt::MouseButton button) {
  // The target is remembered because the colour grids are clicked later and learn from it which
  // bar they change.
  Appearance.ColourTarget = target;
  ChangeBackground1Colour(button);
}

void PreferencesPart::ChangeBackground1Colour(Qt::MouseButton button) {
  TForm1& form = Form();
  const int target = Appearance.ColourTarget;
  // The right button picks a bar's background in the colour dialog; the left one opens a panel
  // whose grid picks the text colour. Other buttons do nothing.
  if (button == Qt::RightButton) {
    const bool top = IsTopTarget(target);
    const QColor chosen =
        form.Services().dialogs.ChooseColour(shell::ColourOfValue(top ? Appearance.TopBackColour : Appearance.BottomBackColour));
    // A cancelled dialog returns an invalid colour, and the bar stays as it was.
    if (!chosen.isValid()) return;
    (top ? Appearance.TopBackColour : Appearance.BottomBackColour) = shell::ValueOfColour(chosen);
    ApplyBarColours();
  } else if (button == Qt::LeftButton) {
    // Targets 1 and 2 share the first panel, the others the second. The panel does not tell the
    // bar: target 3 opens the second panel and still colours the top bar.
    QFrame* panel = target == 1 || target == 2 ? ColourPanel1 : ColourPanel2;
    panel->move(QCursor::pos() + QPoint(8, 8));
    panel->show();
  }
}

void PreferencesPart::ColorGrid1Click() {
  const int colour = shell::ValueOfColour(ColorGrid1->ForegroundColor());
  (IsTopTarget(Appearance.ColourTarget) ? Appearance.TopTextColour : Appearance.BottomTextColour) = colour;
  ApplyBarColours();
}

void PreferencesPart::ColorGrid2Click() {
  const int target = Appearance.ColourTarget;
  // A target outside 1 to 4 names no bar; without this test IsTopTarget would send it to the
  // bottom bar.
  if (target < 1 || target > 4) return;
  const int colour = shell::ValueOfColour(ColorGrid2->ForegroundColor());
  (IsTopTarget(target) ? Appearance.TopTextColour : Appearance.BottomTextColour) = colour;
  ApplyBarColours();
}

void PreferencesPart::SaveColourButtonClick() { ColourPanel1->hide(); }

void PreferencesPart::SaveColourButton2Click() {
  ColourPanel2->hide();
  TForm1& form = Form();
  if (form.SunMonCheckBox) form.SunMonCheckBox->show();
  Hour24CheckBox->show();
}

// ---- The option switches ----

void PreferencesPart::OnTopCheckBoxClick() {
  TForm1& form = Form();
  const bool on = OnTopCheckBox->isChecked();
  form.Settings.Lx600.AlwaysOnTop = on;
  // The setting is stored before this test, and a window that already has the right flag is left
  // alone, so it is not hidden and shown again for nothing.
  if (bool(form.windowFlags() & Qt::WindowStaysOnTopHint) == on) return;
  // A change of flags hides a shown window: it comes back where it was, without the focus.
  const bool shown = form.isVisible();
  const QPoint at = form.pos();
  form.setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown) {
    // Set only around this one show, so that later shows of the window take the focus as usual.
    form.setAttribute(Qt::WA_ShowWithoutActivating, true);
    form.move(at);
    form.show();
    form.setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
}

void PreferencesPart::Hour24CheckBoxClick() {
  TForm1& form = Form();
  form.Settings.Lx600.Clock24Hour = Hour24CheckBox->isChecked();
  // Nothing is redrawn here; the flag asks for a refresh to be done elsewhere.
  form.Startup.RefreshNeeded = true;
}

// This handler and the similar short ones below only copy a box into the settings in memory; none
// of them writes a file.
void PreferencesPart::CheckBox16Click() { Form().Settings.Lx2002.ShowSaints = CheckBox16->isChecked(); }
void PreferencesPart::CheckBox15Click() { Form().Settings.Lx2003.SolarEvent = CheckBox15->isChecked(); }
void PreferencesPart::CheckBox5Click() { Form().Settings.Lx2003.Win95Compatibility = CheckBox5->isChecked(); }
void PreferencesPart::CheckBox6Click() { Form().Settings.Lx600.TrayOneClick = CheckBox6->isChecked(); }
void PreferencesPart::CheckBox10Click() { Form().Settings.Lx600.AutoCentre = CheckBox10->isChecked(); }
void PreferencesPart::CheckBox21Click() { Form().Settings.Lx2003.NightDayIcon = CheckBox21->isChecked(); }
void PreferencesPart::CheckBox17Click() { Form().Settings.Lx2003.ShowQuotes = CheckBox17->isChecked(); }
// Kept for the next start by Apply, which also writes or removes the autostart entry.
void PreferencesPart::CheckBox4Click() { Form().Settings.Lx600.RunAtStartup = CheckBox4->isChecked(); }
void PreferencesPart::CheckBox3Click() { Form().Settings.Lx600.ShowAtStartup = CheckBox3->isChecked(); }
// The power items ask first whatever the box says; the choice is kept in the settings file.
void PreferencesPart::CheckBox2Click() { Form().Settings.Lx2003.RestartPrompt = CheckBox2->isChecked(); }

void PreferencesPart::CheckBox13Click() {
  TForm1& form = Form();
  form.Settings.Lx600.DisableSundial = CheckBox13->isChecked();
  // Switching the sundial back on asks for a refresh; switching it off only stores the choice.
  if (!CheckBox13->isChecked()) form.Startup.RefreshNeeded = true;
}

void PreferencesPart::CheckBox19Click() {
  TForm1& form = Form();
  // Without a border the call ends before the setting is stored, so the stored choice stays as it
  // was.
  if (!WindowHasBorder) return;
  const bool hide = form.CheckBox19->isChecked();
  const bool captionShown = !(form.windowFlags() & Qt::FramelessWindowHint);
  // The two are equal just when the frame has to change: hiding is asked for while the caption
  // shows, or showing is asked for while it is gone. With hide true and the caption already gone,
  // the window is left untouched.
  if (hide == captionShown) {
    // The window's size here is its client area, which keeps its size: the frame alone
    // comes or goes around it (the window as a whole shrinks or grows by the caption).
    const bool shown = form.isVisible();
    const QPoint at = form.pos();
    const QSize client = form.size();
    form.setWindowFlag(Qt::FramelessWindowHint, hide);
    form.resize(client);
    // Changing a window flag hides the window, so one that was visible is put back and shown. One
    // that was hidden stays hidden, which lets ShowOptionSettings call this before the window is
    // up.
    if (shown) {
      form.move(at);
      form.show();
    }
  }
  form.update();
  form.Settings.Lx600.HideTitleBar = hide;
}

void PreferencesPart::CheckBox20Click() {
  TForm1& form = Form();
  const bool on = CheckBox20->isChecked();
  form.Settings.Lx2003.RealTimeAstronomy = on;
  form.Startup.RefreshNeeded = true;
  // Switched on, the title carries the home's caption and the date label is left alone. Switched
  // off, the label gets the present moment once and the title goes back to the bare name.
  if (on) {
    form.setWindowTitle(QStringLiteral("Orlenda - ") + form.Locations.HomeCaptionText);
    return;
  }
  if (form.AstroLabel4)
    form.AstroLabel4->setText(core::FormatDateTime(u"dddd, d mmmm yyyy \"at\" h:mm am/pm",
                                                   platform::ToDateTimeValue(form.Services().clock.Now())));
  form.setWindowTitle(QStringLiteral("Orlenda"));
}

void PreferencesPart::Label492MouseDown() {
  // The box's own handler stores the switch and redraws what it changes.
  CheckBox20->setChecked(!Form().Settings.Lx2003.RealTimeAstronomy);
  CheckBox20Click();
}

void PreferencesPart::ShowOptionSettings() {
  TForm1& form = Form();
  const settings::TSettings& s = form.Settings;
  const auto show = [](QCheckBox* box, bool on) {
    // Showing a stored value must not pass for a change by the user. Handlers that do more than
    // store their box are therefore called by hand below, after their box is set, because they
    // read the state from it.
    const QSignalBlocker quiet(box);
    box->setChecked(on);
  };
  show(CheckBox4, s.Lx600.RunAtStartup);
  show(CheckBox3, s.Lx600.ShowAtStartup);
  show(CheckBox2, s.Lx2003.RestartPrompt);
  show(CheckBox6, s.Lx600.TrayOneClick);
  show(CheckBox10, s.Lx600.AutoCentre);
  show(CheckBox13, s.Lx600.DisableSundial);
  show(CheckBox17, s.Lx2003.ShowQuotes);
  show(CheckBox20, s.Lx2003.RealTimeAstronomy);
  show(CheckBox15, s.Lx2003.SolarEvent);
  show(CheckBox5, s.Lx2003.Win95Compatibility);
  show(CheckBox21, s.Lx2003.NightDayIcon);
  show(CheckBox16, s.Lx2002.ShowSaints);
  show(Hour24CheckBox, s.Lx600.Clock24Hour);
  show(CheckBox11, s.Contrast.AutoBrightness);
  CheckBox11Click();
  show(OnTopCheckBox, s.Lx600.AlwaysOnTop);
  OnTopCheckBoxClick();
  // A stored hidden caption is applied as a click on the box would apply it.
  show(form.CheckBox19, s.Lx600.HideTitleBar);
  if (s.Lx600.HideTitleBar) CheckBox19Click();
  // Called only when the switch is on: with it off, the handler would write the date label and
  // reset the title.
  if (s.Lx2003.RealTimeAstronomy) CheckBox20Click();
  // The sliders take the stored offsets without rebuilding: start-up rebuilds the pictures.
  for (auto [slider, value] : {std::pair{TrackBar1, s.Contrast.EventsContrast}, std::pair{TrackBar3, s.Contrast.MoonContrast},
                               std::pair{TrackBar4, s.Contrast.AstronomyContrast}}) {
    // The blocker lives for one pass of the loop, so each slider sends its signals again as soon
    // as its value is set.
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
  }
}
