#pragma once
// The desk clock: a small frameless window that stays on the desktop beside the main window,
// showing the time with the date and the day, the long date and the time, the home and
// holiday world clocks, or all eight world clocks in a row. It has a compact view and a larger
// settings view (layout, place, font, colours, holiday city, options); its settings are
// written only by its Save button. Its own timer refreshes it; the world clocks' texts and
// colours it shows are the main window's.
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "core/DelphiFormat.h"
#include "settings/Settings.h"
#include "worldclock/FavouritePanels.h"
#include "worldclock/LocationState.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace platform {
class Dialogs;
}

namespace worldclock {

// The world clocks as the main window shows them, slot 1 to 8 ([0] not used): the time text,
// the panel's colour and the city label's text colour, and the slot's city name.
struct TDeskWorldClocks {
  TSlotArray<QString> Names;
  TSlotArray<QString> Times;
  TSlotArray<QRgb> Panels{};
  TSlotArray<QRgb> Texts{};
  int MemLocation = 1;  // the home's slot
};

// What the desk clock needs of the main window.
class TDeskClockHost {
 public:
  virtual ~TDeskClockHost() = default;
  virtual QDateTime Now() const = 0;
  // The program's 24-hour clock setting (the preferences' box shows it): the large time and
  // the long layout's time follow it.
  virtual bool Clock24Hour() const = 0;
  virtual void ReadWorldClocks(TDeskWorldClocks& clocks) const = 0;
  // Runs the map's label while the main window shows it (the tick's last-but-one step).
  virtual void MapLabelTick() = 0;
  virtual int HolidayLocation() const = 0;
  virtual void SetHolidayLocation(int slot) = 0;
  virtual void DeskClockClosed() = 0;  // DeskClockVisible := False
  virtual QString ProgramFolder() const = 0;
  virtual platform::Dialogs& Dialogs() = 0;
  // The screen and the part of it that windows may use (the rest is the task bar).
  virtual QRect ScreenGeometry() const = 0;
  virtual QRect AvailableGeometry() const = 0;
};

class TForm6 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm6(std::unique_ptr<TDeskClockHost> host, QWidget* parent = nullptr);
  ~TForm6() override;

  // ---- Controls ----
  QFrame* Panel1 = nullptr;  // the clock's background
  QLabel* Label1 = nullptr;  // the time
  QLabel* Label3 = nullptr;  // short month, or the long date (layout 3)
  QLabel* Label4 = nullptr;  // day number, or the time (layout 3)
  QLabel* Label22 = nullptr; // short day name
  QLabel* Image1 = nullptr;  // opens the settings view
  QLabel* Image2 = nullptr;  // back to the compact clock
  QFrame* Shape1 = nullptr;  // frame of the clock in the settings view
  std::array<QFrame*, 8> WorldPanels{};       // Panel3 .. Panel10
  std::array<QLabel*, 8> WorldNameLabels{};   // Label5, Label7, .. Label19
  std::array<QLabel*, 8> WorldTimeLabels{};   // Label6, Label8, .. Label20
  QFrame* Panel2 = nullptr;  // the settings
  std::array<QRadioButton*, 6> LayoutButtons{};  // layouts 0 .. 5: RadioButton4, 5, 6, 1, 2, 3
  QFrame* ToolBar1 = nullptr;  // the position buttons
  std::array<QToolButton*, 7> PositionButtons{};  // ToolButton1 .. ToolButton7: positions 0 .. 6
  QCheckBox* CheckBox1 = nullptr;  // reopen at start-up
  QCheckBox* CheckBox2 = nullptr;  // keep on top
  QSpinBox* UpDown2 = nullptr;     // the time's font size (the size box with its arrows)
  QFontComboBox* dxfFontNameComboBox1 = nullptr;
  QComboBox* HolidayComboBox = nullptr;
  QPushButton* Button4 = nullptr;  // compact clock
  QPushButton* Button5 = nullptr;  // close
  QPushButton* Button6 = nullptr;  // save
  QPushButton* Button7 = nullptr;  // text colour
  QPushButton* Button8 = nullptr;  // background colour
  QLabel* Label2 = nullptr;        // position readout while dragging
  QLabel* Label21 = nullptr;
  QTimer* Timer1 = nullptr;

  // ---- State ----
  settings::TDeskClockSettings Settings;  // ClockSize .. Opened, as LXCLOCK.INI keeps them
  bool Dragging = false;
  int DayLabelOffset = 0;
  bool SettingsViewShown = true;
  bool FirstSettingsView = true;

  // The checked layout (-1 none) and the pressed position button (-1 none).
  int CheckedLayout() const;
  int PressedPosition() const;

  // ---- Handlers ----
  void FormCreate();
  void Image1Click();      // settings view
  void Image2Click() { Button4Click(); }
  void Button4Click();     // compact clock
  void Button5Click();     // close
  void FormClose();
  void Timer1Timer();
  void UpdateMyClocks();
  void LayoutClick(int layout);  // RadioButton4Click .. RadioButton3Click
  void RadioButton4Click() { LayoutClick(0); }
  void RadioButton5Click() { LayoutClick(1); }
  void RadioButton6Click() { LayoutClick(2); }
  void RadioButton1Click() { LayoutClick(3); }
  void RadioButton2Click() { LayoutClick(4); }
  void RadioButton3Click() { LayoutClick(5); }
  void PositionClick(int position);  // ToolButton1Click .. ToolButton7Click
  void CheckBox1Click();
  void CheckBox2Click();
  void MaskEdit2Change();
  void dxfFontNameComboBox1Change();
  void HolidayComboBoxChange();
  void Button7Click();
  void Button8Click();
  // Save: LXCLOCK.INI and the holiday city; false when a file could not be written (the user
  // was told, the old files kept).
  bool Button6Click();
  // A press that moves the window with the mouse (the form, Panel1, Panel2, Shape1, and
  // Label1 with a button other than the right one).
  void StartDrag();
  // The window moved while Dragging: its place recorded for position 6 and shown.
  void RecordDragPosition();
  void Panel1RightClick();  // the background's colour for this run
  void Label1RightClick();  // the texts' colour for this run
  // The holiday list from the eight favourite cities, as after a change of the favourites.
  void FillHolidayList(const TSlotArray<QString>& cities);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildClock();
  void BuildSettings();
  void ConnectControls();
  // The time, date and day texts of this moment.
  void ShowTimeTexts(const QDateTime& now);
  void SetTextColours(QRgb colour);
  void SetClockFont();
  void SetStaysOnTop(bool on);
  // The heights of the labels in a band `height` pixels high starting at `top`.
  void PlaceTexts(int top, int height);
  // The task bar's fit of the low layouts.
  int TaskbarFitNow() const;

  std::unique_ptr<TDeskClockHost> host_;
  core::TDateNames names_;
  TDeskWorldClocks clocks_;
  QDate hintDate_;  // the day the hint names
  QString text_;  // the tick's work text, kept so that it allocates nothing
  // The date line of the low layout has the weekday in full, or short where the whole date
  // would not fit the line (measured once a day).
  QDate dateLineDay_;
  bool dateLineWhole_ = true;
  // A drag the window system does not take over: the window follows the pointer.
  bool manualDrag_ = false;
  QPoint dragOffset_;
};

}  // namespace worldclock
