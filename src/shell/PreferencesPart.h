#pragma once
// The Preferences page's look and behaviour options: the calendar font and the colours of
// the window's two bars with their ring of saved appearances, the option switches, the
// picture brightness sliders and the tip-of-the-day window.
#include <QString>
#include <QtCore/qnamespace.h>
#include <array>

#include "shell/TipOfTheDay.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;
class ShellPart;
class TForm1;
class TNewTipForm;

namespace widgets {
class TColorGrid;
class TUpDown;
}  // namespace widgets

class PreferencesPart {
 public:
  // ---- The tip of the day ----

  QPushButton* Button23 = nullptr;   // Help page: opens the tips
  TNewTipForm* NewTipForm = nullptr; // made on first use, then kept
  shell::TipDraw TipDraw;            // chooses each tip; null: the program's random draw
  // Makes the tip window the first time (it shows a tip then), then shows it.
  void Button23Click();

  // ---- Picture brightness ----

  // The sliders of the events picture (Events page), the moon-phase picture (Moon page) and
  // the sun-and-moon picture (Sun and Moon page). A right click on a picture shows its
  // slider; every change of page hides them again.
  QSlider* TrackBar1 = nullptr;
  QSlider* TrackBar3 = nullptr;
  QSlider* TrackBar4 = nullptr;
  // The automatic-brightness switch and the hints beside the pictures that it shows.
  QCheckBox* CheckBox11 = nullptr;
  QLabel* dxfLabel15 = nullptr;
  QLabel* dxfLabel16 = nullptr;
  QLabel* dxfLabel17 = nullptr;
  static constexpr int kBrightnessRange = 255;  // each slider runs from -255 to +255

  // Each slider keeps its position as the picture's offset and rebuilds the picture.
  void TrackBar1Change();
  void TrackBar3Change();
  void TrackBar4Change();
  void CheckBox11Click();
  // Shows the slider of a picture (1 events, 3 moon phase, 4 sun and moon).
  void ShowBrightnessSlider(int trackBar);
  void HideBrightnessSliders();

  // ---- The calendar font and the bar colours ----

  QComboBox* ComboBox1 = nullptr;  // the calendar font, from the screen's fonts
  QLineEdit* Edit1 = nullptr;          // the calendar font size, stepped by UpDown4
  widgets::TUpDown* UpDown4 = nullptr;
  QComboBox* ComboBox3 = nullptr;      // the ring of saved appearances
  QPushButton* Button3 = nullptr;      // saves the present appearance into the ring
  // Samples of the two bars on the Preferences page: a click picks their colours.
  QFrame* Shape4 = nullptr;
  QLabel* Label105 = nullptr;          // the top bar's sample
  QLabel* BottomBarSample = nullptr;   // the bottom bar's sample
  QLabel* Label278 = nullptr;          // how the colours are picked
  // The bars' backgrounds: the Calendar page's top bar and the compact page's, and the
  // Calendar page's bottom bar.
  QFrame* Panel14 = nullptr;
  QFrame* Shape45 = nullptr;
  QFrame* Shape6 = nullptr;
  // The colour grids, each shown with its close button in a small window by the pointer:
  // the first for targets 1 and 2, the second for 3 and 4.
  QFrame* ColourPanel1 = nullptr;
  QFrame* ColourPanel2 = nullptr;
  widgets::TColorGrid* ColorGrid1 = nullptr;
  widgets::TColorGrid* ColorGrid2 = nullptr;
  QPushButton* SaveColourButton = nullptr;
  QPushButton* SaveColourButton2 = nullptr;

  struct TAppearanceState {
    // Which colours a pick changes: 1 or 3 the top bar, 2 or 4 the bottom bar (1 and 2 with
    // the first grid, 3 and 4 with the second); 0 until a bar was clicked.
    int ColourTarget = 0;
    int TopTextColour = 0;  // colour values ($00BBGGRR)
    int TopBackColour = 0;
    int BottomTextColour = 0;
    int BottomBackColour = 0;
    // The calendar labels' font as chosen (a name the system lacks is kept, the labels show
    // the default font) and its size.
    QString CalendarFontName;
    int CalendarFontSize = 10;
    int LargeCalendarFont = 0;  // 1 for a calendar font of 14 points or more
  };
  TAppearanceState Appearance;

  void ComboBox1Change();
  void Edit1Change();
  // Saves the present appearance into the ring and LX600.INI.
  void Button3Click();
  // Restores the ring slot of the chosen entry and writes the ring to LX600.INI.
  void ComboBox3Change();
  // A colour pick for ColourTarget: the right button opens the colour dialog for the bar's
  // background, the left button shows the target's colour grid.
  void ChangeBackground1Colour(Qt::MouseButton button);
  void ColorGrid1Click();
  void ColorGrid2Click();
  void SaveColourButtonClick();
  void SaveColourButton2Click();
  // The bars' labels: each sets its colour target, then picks.
  void Label105MouseDown(Qt::MouseButton button) { PickColourFor(1, button); }
  void Label106MouseDown(Qt::MouseButton button) { PickColourFor(1, button); }
  void Label278MouseDown(Qt::MouseButton button) { PickColourFor(1, button); }
  void Label74MouseDown(Qt::MouseButton button) { PickColourFor(1, button); }
  void Label279MouseDown(Qt::MouseButton button) { PickColourFor(2, button); }
  void Label374MouseDown(Qt::MouseButton button) { PickColourFor(2, button); }
  void Label70MouseDown(Qt::MouseButton button) { PickColourFor(3, button); }
  void Label71MouseDown(Qt::MouseButton button) { PickColourFor(4, button); }
  void Shape4MouseDown(Qt::MouseButton button) { ChangeBackground1Colour(button); }
  void Shape45MouseDown(Qt::MouseButton button) { ChangeBackground1Colour(button); }
  // Start-up: slot 11 (the current appearance) on the labels and bars, the ring's filled
  // slots in ComboBox3.
  void ApplyCurrentAppearance();

  // ---- The option switches ----

  QCheckBox* OnTopCheckBox = nullptr;
  QCheckBox* Hour24CheckBox = nullptr;
  QCheckBox* CheckBox16 = nullptr;  // saints
  QCheckBox* CheckBox13 = nullptr;  // no sundial
  QCheckBox* CheckBox15 = nullptr;  // countdown to the next sun event
  QCheckBox* CheckBox5 = nullptr;   // browser windows not full screen
  QCheckBox* CheckBox6 = nullptr;   // one click on the tray icon
  QCheckBox* CheckBox10 = nullptr;  // the window centred on every tab
  QCheckBox* CheckBox21 = nullptr;  // the tray icon follows the sun
  QCheckBox* CheckBox17 = nullptr;  // the quotation in the bottom bar
  QCheckBox* CheckBox20 = nullptr;  // live astronomy line
  QCheckBox* CheckBox4 = nullptr;   // start with the desktop (Apply writes the autostart entry)
  QCheckBox* CheckBox3 = nullptr;   // show the window at start, not only the tray icon
  QCheckBox* CheckBox2 = nullptr;   // confirm before stand-by, restart or turning off
  QPushButton* BitBtnApply = nullptr;

  void OnTopCheckBoxClick();
  void Hour24CheckBoxClick();
  void CheckBox16Click();
  void CheckBox13Click();
  void CheckBox15Click();
  void CheckBox5Click();
  void CheckBox6Click();
  void CheckBox10Click();
  void CheckBox21Click();
  void CheckBox17Click();
  void CheckBox19Click();
  void CheckBox20Click();
  // A press on the Calendar page's live astronomy line switches it, as its box does.
  void Label492MouseDown();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  // Whether the main window has a border at all; a window without one ignores the
  // caption-bar switch.
  bool WindowHasBorder = true;
  // Start-up: the stored options in their boxes, and those that act at once applied.
  void ShowOptionSettings();

 protected:
  PreferencesPart() = default;
  void BuildPreferencesPart();
  TForm1& Form();

 private:
  void BuildPreferencesPage();
  void BuildBrightnessSliders();
  void BuildBarBackgrounds();
  // A slider's position as its picture's offset (kept for Apply), and the picture rebuilt.
  void SliderChanged(QSlider* slider, int& position, int& offset, void (ShellPart::*rebuild)());
  void PickColourFor(int target, Qt::MouseButton button);
  // Every calendar label in the font, the ring's list and the bars in the colours.
  void ApplyCalendarFont(const QString& name, int pointSize);
  void ApplyBarColours();
  void FillRingList(bool filledOnly);
  void ShowRingFont(const QString& name, int pointSize);
};
