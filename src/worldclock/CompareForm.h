#pragma once
// The comparison window: the selected favourite (home) and another one (away) side by side,
// each with its clock, name, coordinates, date and time, zone and distance, sun times and
// twilight and its difference from home, and below them 24 hour columns that pair every home
// hour with the away time at that moment, the home side's present hour marked. The world refreshes write its
// texts whether it is shown or not; it is made once and only shown and hidden.
#include <QWidget>
#include <array>
#include <functional>

#include "worldclock/FavouritePanels.h"
#include "worldclock/WorldClockRefresh.h"

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class Clock;
}

namespace worldclock {

class TVeltAnalogClock;

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 420;  // stands inside the 1024-pixel band beside the main window
  static constexpr int kHeight = 380;

  explicit TForm4(QWidget* parent, const platform::Clock* clock);

  TVeltAnalogClock* HomeAnalogClock = nullptr;
  TVeltAnalogClock* HolidayAnalogClock = nullptr;
  QFrame *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr;
  // Label1 .. Label12 at [1] .. [12], the minutes Label13 .. Label60, the captions Label61 ..
  // Label64; [0] is not used.
  std::array<QLabel*, 65> Labels{};
  QPushButton* Button1 = nullptr;
  std::array<QFrame*, kGridColumns> Home{};   // Home00 .. Home23
  std::array<QFrame*, kGridColumns> Away{};   // Away00 .. Away23
  std::array<QLabel*, kGridColumns> TextA{};  // the home hour of each column
  std::array<QLabel*, kGridColumns> TextB{};  // the away hour
  QLabel* Label(int n) const { return Labels[std::size_t(n)]; }

  // What the location refresh works out: names, zones and distances, sun and twilight and the
  // clocks' colours.
  void ShowLocations(const TCompareLocationTexts& texts);
  // What the clock refresh works out: dates and times, coordinates, both clocks' offsets, the
  // differences, the hour and minute rows with the present hour marked, and the day colours.
  void ShowClocks(const TCompareClockTexts& texts);

  // Button1: hides the window; the main window then decides whether to centre itself.
  std::function<void()> OnButton1Click;
  void Button1Click();
  // The close box: hides the window, the main window stays where it is.
  void FormClose();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildSide(bool away);
  void BuildGrid(int top);
};

}  // namespace worldclock
