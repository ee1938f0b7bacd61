// The comparison window and the desk clock in the main window: the press handlers of the
// favourites' controls, the placement beside the main window, opening and reopening the desk
// clock, what it reads of the main window, and hiding it when the screen saver starts.
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "platform/System.h"
#include "shell/PageRules.h"
#include "shell/ShellUtilities.h"
#include "shell/TForm1.h"
#include "worldclock/AnalogClock.h"
#include "worldclock/CompareForm.h"
#include "worldclock/DeskClock.h"
#include "worldclock/DeskClockForm.h"
#include "worldclock/WidgetColours.h"

namespace {

using worldclock::kFavouriteSlots;

// Key of the property that ties a control to its slot: InstallCompareSlotFilter writes it and the
// event filter reads it back. A control without it yields 0, which is no slot's number.
const char kSlotProperty[] = "favouriteSlot";

// One handler for the presses of every control that shows a favourite: the control carries
// its slot number.
class TSlotPressFilter final : public QObject {
 public:
  TSlotPressFilter(QObject* parent, std::function<void(int)> pressed) : QObject(parent), pressed_(std::move(pressed)) {}

 protected:
  // Only watches: the base class answers false, so the press still goes on to the control itself.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const int slot = watched->property(kSlotProperty).toInt();
      if (slot >= 1 && slot <= kFavouriteSlots) pressed_(slot);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(int)> pressed_;
};

QScreen* MainScreen() { return QGuiApplication::primaryScreen(); }

// What the desk clock reads of the main window.
class TMainWindowHost final : public worldclock::TDeskClockHost {
 public:
  explicit TMainWindowHost(TForm1& form) : form_(form) {}
  QDateTime Now() const override { return form_.Services().clock.Now(); }
  bool Clock24Hour() const override { return form_.Settings.Lx600.Clock24Hour; }
  // The city names come from the main window's own list, but times and colours are read off the
  // ClockFaces page's controls. Where a control is null, the entry in clocks keeps what it held
  // before the call.
  void ReadWorldClocks(worldclock::TDeskWorldClocks& clocks) const override {
    clocks.MemLocation = form_.Settings.Lx600.MemLocation;
    for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
      const auto s = std::size_t(slot);
      const WorldClockPart::TClockPanel& panel = form_.ClockPanels[s];
      clocks.Names[s] = form_.Locations.FavouriteCities[s];
      if (panel.Time) clocks.Times[s] = panel.Time->text();
      if (panel.ShapeA) clocks.Panels[s] = worldclock::BackgroundOf(panel.ShapeA);
      if (panel.City) clocks.Texts[s] = worldclock::TextColourOf(panel.City);
    }
  }
  void MapLabelTick() override {
    if (form_.ToolButton47 && form_.ToolButton47->isChecked()) form_.DisplayLabel();
  }
  int HolidayLocation() const override { return form_.Settings.Ve2004.HolidayLocation; }
  void SetHolidayLocation(int slot) override { form_.Settings.Ve2004.HolidayLocation = slot; }
  void DeskClockClosed() override { form_.DeskClockVisible = false; }
  QString ProgramFolder() const override { return form_.ProgramFolder; }
  platform::Dialogs& Dialogs() override { return form_.Services().dialogs; }
  // primaryScreen() is null when no screen is attached; the rectangle then starts at the origin
  // with the size PrimaryScreenSize gives. AvailableGeometry falls back on this one in the same
  // case.
  QRect ScreenGeometry() const override {
    const QScreen* screen = MainScreen();
    return screen ? screen->geometry() : QRect(QPoint(0, 0), shell::PrimaryScreenSize());
  }
  QRect AvailableGeometry() const override {
    const QScreen* screen = MainScreen();
    return screen ? screen->availableGeometry() : ScreenGeometry();
  }

 private:
  TForm1& form_;
};

}  // namespace

// ---- The comparison window ----

void WorldClockPart::StartCompareSlots() {
  CompareFormFirstUse = false;
  ConnectCompareSlots();
}

void WorldClockPart::CreateCompareForm() {
  StartCompareSlots();
  MakeCompareWindow();
}

void WorldClockPart::MakeCompareWindow() {
  // Made once and kept: a later call leaves the window and its handler as they are. The main
  // window is its parent and so deletes it.
  if (Form4) return;
  TForm1& form = Form();
  Form4 = new worldclock::TForm4(&form, &form.Services().clock);
  Form4->OnButton1Click = [&form] { form.RunGuarded([&form] { form.Form4Button1Click(); }); };
}

void WorldClockPart::ConnectCompareSlots() {
  // One filter object serves the B panels and the ClockFaces page. Without the flag a second call
  // would install another beside the first, and one press would run the handler twice.
  if (compareSlotsConnected_) return;
  compareSlotsConnected_ = true;
  TForm1& form = Form();
  compareSlotFilter_ = new TSlotPressFilter(&form, [&form](int slot) {
    form.RunGuarded([&form, slot] { form.CompareSlotMouseDown(slot); });
  });
  for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
    const TBPanel& b = BPanelsOfSlots[std::size_t(slot)];
    InstallCompareSlotFilter(slot, {b.City, b.Location, b.TimeZone, b.RiseSet, b.Time});
  }
  ConnectCompareSlotsOfClockFaces();
}

// Needs compareSlotFilter_, which ConnectCompareSlots makes. Running it again for controls made
// later adds no second call for the others: the property takes the same value, and Qt keeps a
// filter object once per control.
void WorldClockPart::ConnectCompareSlotsOfClockFaces() {
  for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
    const auto s = std::size_t(slot);
    const TClockPanel& c = ClockPanels[s];
    const TFavouriteRow& r = FavouriteRows[s];
    InstallCompareSlotFilter(slot, {c.City, c.Time, c.Date, c.TimeZone, r.City, r.Location, r.Time, r.Difference,
                                    r.DateTime, c.Analog});
  }
}

void WorldClockPart::InstallCompareSlotFilter(int slot, std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) {
    if (!control) continue;  // its page not made yet: the filter comes with the page
    control->setProperty(kSlotProperty, slot);
    control->installEventFilter(compareSlotFilter_);
  }
}

void WorldClockPart::CompareSlotMouseDown(int slot) {
  TForm1& form = Form();
  MakeCompareWindow();  // before the refreshes, which fill it
  CompareSlot = slot;
  UpdateWorldLocations();
  UpdateWorldClocks();
  // Without a placement for this screen width neither window is moved here. With one, the main
  // window moves sideways only, so form.y() is still the height from which the comparison window's
  // top is measured.
  const std::optional<worldclock::TComparePlacement> place =
      worldclock::ComparePlacementOf(shell::PrimaryScreenSize().width());
  if (place) form.move(place->MainLeft, form.y());
  Form4->show();
  if (place) Form4->move(place->CompareLeft, form.y() + worldclock::kCompareTopOffset);
  Form4->raise();
}

void WorldClockPart::Form4Button1Click() {
  TForm1& form = Form();
  const QSize screen = shell::PrimaryScreenSize();
  if (worldclock::CompareCloseRecentres(form.Settings.Lx600.AutoCentre, screen.width()))
    form.move(shell::CentredFullSizeOrigin(screen, form.Startup.SmallScreenOffset));
}

// ---- The desk clock ----

void WorldClockPart::Image3Click() {
  TForm1& form = Form();
  // The desk clock shows the world clocks' panels as they are: their page is made first.
  EnsureClockFacesPage();
  // Creation, FormCreate and the screen saver subscription share this branch so that they happen
  // once; a second subscription would report a change twice. The host passes to the window by
  // unique_ptr.
  if (!Form6) {
    Form6 = new worldclock::TForm6(std::make_unique<TMainWindowHost>(form), &form);
    DeskClockFirstUse = false;
    Form6->FormCreate();
    // Only told, never asked: the screen saver starts whatever the clock does.
    if (platform::System* system = form.Services().system) {
      // The subscription may outlast the main window; the QPointer is null by then and the call
      // does nothing.
      QPointer<TForm1> guarded(&form);
      system->SubscribeScreenSaverActiveChanged([guarded](bool active) {
        if (guarded) guarded->ScreenSaverActiveChanged(active);
      });
    }
  }
  DeskClockVisible = true;
  Form6->show();
  Form6->Timer1->start();
  Form6->Image1Click();
}

// Brings back a desk clock made earlier; before the first Image3Click there is none and nothing
// happens. Unlike Image3Click it neither sets DeskClockVisible nor calls Image1Click.
void WorldClockPart::ShowDeskClockAgain() {
  if (!Form6) return;
  Form6->show();
  Form6->Timer1->start();
}

void WorldClockPart::Form6Button4Click() {
  if (Form6) Form6->Button4Click();
}

void WorldClockPart::ScreenSaverActiveChanged(bool active) {
  // Acts on the start of the screen saver only: its end does not show the clock again here, and
  // this method does not itself change DeskClockVisible.
  if (active && Form6 && Form6->isVisible()) Form6->hide();
}
