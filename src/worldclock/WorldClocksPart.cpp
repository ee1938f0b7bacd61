// The world refresh pair, the day colours of the favourites' panels and the clock-face
// options. The arithmetic and the texts come from WorldClockRefresh.h and FavouritePanels.h.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "calendar/CalendarRules.h"
#include "shell/ColourTable.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"
#include "worldclock/AnalogClock.h"
#include "worldclock/CompareForm.h"
#include "worldclock/WidgetColours.h"

namespace {

using worldclock::kFavouriteSlots;

// Goes to LocationSunText through SlotSunText. The texts that come back fill the labels and are
// also what SunDayOf reads to class the slot's day, so a change here affects the panel colours as
// well as the wording.
constexpr int kSunTextForm = 2;  // rise, transit and set, or "Above" / "Below"

using worldclock::SetBackground;
using worldclock::SetFittedName;
using worldclock::SetText;
using worldclock::SetTextColour;
using worldclock::OpaqueColour;

using worldclock::SetBoldUnderlined;

}  // namespace

// ---- The refreshes ----

WorldClockPart::TSlotSunText WorldClockPart::SlotSunText(int slot, const QDate& today) {
  // The sun computation stores the slot's four day fractions, keeping a twilight time it
  // cannot give; the texts say which of them hold today.
  TForm1& form = Form();
  const worldclock::TLocationState& loc = Locations;
  // The weekday of 1 January of today's year, not of today: on 14 March 2026 it is still that of 1
  // January 2026.
  const int weekday = calendar::WeekdayOfJan1(calendar::kGregorianMode, today.year());
  const skytexts::TLocationSunText sun =
      form.LocationSunText(weekday, today.day(), today.month(), today.year(), loc.FavouriteLatitudes[slot],
                           loc.FavouriteLongitudes[slot], loc.FavouriteZoneOffsets[slot], loc.FavouriteDSTActive[slot],
                           kSunTextForm, slot);
  // Read only after the call above, which has just written this slot's entries; read earlier they
  // would belong to the previous computation.
  const auto& times = form.FavouriteSun;
  return {sun.Text, sun.TwilightText,
          worldclock::SunDayOf(sun.Text, sun.TwilightText, times.FavouriteSunrise[slot], times.FavouriteSunset[slot],
                               times.FavouriteTwilightStart[slot], times.FavouriteTwilightEnd[slot])};
}

// The half of the refresh that depends on places and on the date. Results go into WorldClocks
// first and from there into the labels. UpdateWorldClocks has to follow, as the two callers here
// see to: it replaces the text put into the rows' Difference and the B panels' TimeZone labels,
// and it takes the day colours from the Sun entries stored here.
void WorldClockPart::UpdateWorldLocations() {
  using namespace worldclock;
  // Cleared on every path into this method, so a direct call also settles a refresh that was put
  // off, and CatchUpWorldLocations then has nothing to do.
  WorldLocationsWaiting = false;
  TForm1& form = Form();
  const TLocationState& loc = Locations;
  const settings::TLx600Settings& options = form.Settings.Lx600;
  const bool showDms = form.Settings.Lx2005.ShowDms;
  const int selected = loc.SelectedClockSlot;

  // 1. The slot menus.
  if (PopupMenu2) {
    // clear() deletes the actions the menu owns, so the pointers in ClockMenuItems are stale until
    // the loop has stored the new ones.
    PopupMenu2->clear();
    for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
      QAction* item = PopupMenu2->addAction(loc.FavouriteNames[slot]);
      item->setCheckable(true);
      item->setChecked(slot == selected);
      ClockMenuItems[slot] = item;
    }
  }
  if (PopupMenu3) {
    const QList<QAction*> items = PopupMenu3->actions();
    // This menu keeps its actions and only has them relabelled. Actions count from 0 and slots
    // from 1, so with slot 3 selected the action at index 2 is checked. A menu with fewer actions
    // than slots is filled as far as it goes.
    for (int i = 0; i < kFavouriteSlots && i < items.size(); ++i) {
      items[i]->setText(loc.FavouriteNames[i + 1]);
      items[i]->setChecked(i == selected - 1);
    }
  }

  // 2 and 3. Distances from home, and today's sun at each slot.
  const QDate today = form.Services().clock.Now().date();
  const auto earthDistance = form.AstroLib().EarthDistance;
  for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
    // The zero stands when the library offers no entry point, and also for a unit the library does
    // not know, since it then leaves the result as it was. The distance texts are made in either
    // case.
    double distance = 0;
    if (earthDistance)
      earthDistance(&distance, loc.HomeLatitude, loc.HomeLongitude, loc.FavouriteLatitudes[slot],
                    loc.FavouriteLongitudes[slot], options.DistanceUnit);
    WorldClocks.FavouriteDistanceTexts[slot] = DistanceText(distance, options.DistanceUnit);
    WorldClocks.ZoneAndDistanceTexts[slot] =
        ZoneAndDistanceText(loc.FavouriteZoneTexts[slot], WorldClocks.FavouriteDistanceTexts[slot]);
    TSlotSunText sun = SlotSunText(slot, today);
    WorldClocks.SunTexts[slot] = sun.Text;
    WorldClocks.TwilightTexts[slot] = sun.Twilight;
    // Kept so that HighlightLocation can judge day or night at each clock refresh without running
    // the sun computation again.
    WorldClocks.Sun[slot] = sun.Sun;
  }

  // 4. The panels' texts.
  for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
    const QString& name = loc.FavouriteNames[slot];
    const TFavouriteRow& row = FavouriteRows[slot];
    const TBPanel& b = BPanelsOfSlots[slot];
    SetText(row.Difference, WorldClocks.SunTexts[slot]);
    SetText(b.RiseSet, WorldClocks.SunTexts[slot]);
    for (QLabel* city : {row.City, b.City, ClockPanels[slot].City}) SetFittedName(city, name);
    SetText(row.Location, showDms ? loc.FavouriteDegMinCoordinates[slot] : loc.FavouriteCoordinates[slot]);
    // The B panel's Location label carries the twilight text, not coordinates. The panel's
    // tooltip, built in UpdateWorldClocks, takes its second line from it.
    SetText(b.Location, WorldClocks.TwilightTexts[slot]);
    SetText(row.Time, WorldClocks.ZoneAndDistanceTexts[slot]);
    SetText(b.TimeZone, WorldClocks.ZoneAndDistanceTexts[slot]);
  }

  // 5 to 7. The comparison window's fixed half.
  const int s = std::clamp(selected, 1, kFavouriteSlots);
  // An index outside the favourites is pulled to the nearest end, so 0 reads as slot 1.
  // UpdateWorldClocks clamps both slots in the same way, which keeps the two halves of the
  // comparison window on the same pair.
  const int c = std::clamp(CompareSlot, 1, kFavouriteSlots);
  // Filled whether or not the comparison window exists, so WorldClocks holds the current texts in
  // both cases.
  TCompareLocationTexts& compare = WorldClocks.CompareLocations;
  compare.Label8 = WorldClocks.SunTexts[s];
  compare.Label1 = compare.Label61 = loc.FavouriteNames[s];
  compare.Label7 = WorldClocks.ZoneAndDistanceTexts[s];
  compare.Label63 = WorldClocks.TwilightTexts[s];
  compare.Label4 = compare.Label62 = loc.FavouriteNames[c];
  compare.Label11 = WorldClocks.SunTexts[c];
  compare.Label10 = WorldClocks.ZoneAndDistanceTexts[c];
  compare.Label64 = WorldClocks.TwilightTexts[c];
  // The stored index needs its own check here: ComboBox8Change writes a checked one back, but it
  // may not have run yet, because the clock-face page is built on demand.
  compare.ClockFace = shell::ColourTableColour(shell::ColourIndexOrFirst(form.Settings.Lx2003.ClockFace));
  compare.ClockHands = shell::ColourTableColour(shell::ColourIndexOrFirst(form.Settings.Lx2003.ClockHands));
  if (Form4) Form4->ShowLocations(compare);
}

// Lists the places where the location texts can be seen. A further view that shows them has to be
// added here, or it would keep old texts while the refresh waits.
bool WorldClockPart::WorldLocationsSeen() {
  TForm1& form = Form();
  return form.PageInView(TForm1::kClockFacesPage) || form.PageInView(TForm1::kLocationPage) ||
         CompareWindowUp();
}

bool WorldClockPart::CompareWindowUp() const { return Form4 && Form4->isVisible(); }

// The location half computes the sun for every favourite, so it is put off while nobody can see
// the result. The clock half runs either way and comes second, because both halves write to some
// of the same labels.
void WorldClockPart::UpdateWorldWhenSeen() {
  if (WorldLocationsSeen())
    UpdateWorldLocations();
  else
    WorldLocationsWaiting = true;
  UpdateWorldClocks();
}

// Makes no visibility test of its own, so it belongs where a view is about to be seen. The clocks
// are run again because the location half has overwritten some of their labels and may have
// changed the sun data behind the colours.
void WorldClockPart::CatchUpWorldLocations() {
  if (!WorldLocationsWaiting) return;
  UpdateWorldLocations();
  UpdateWorldClocks();
}

// The half that changes with the minute. The passes build on each other: the first fills the times
// and daylight-saving flags of all slots, the second turns them into texts, offsets and colours,
// and the differences need the selected slot's time whatever its position in the list. The
// comparison window comes last, from the stored results.
void WorldClockPart::UpdateWorldClocks() {
  using namespace worldclock;
  TForm1& form = Form();
  TLocationState& loc = Locations;
  const bool clock24 = form.Settings.Lx600.Clock24Hour;
  // Read once for all slots. A reading per slot could straddle a minute and show two slots of the
  // same zone a minute apart.
  const TClockReading clock = ReadClock(form.Services().clock.Now());

  // 1 and 2. Each slot's local time and date, its daylight saving judged at its own time.
  for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
    // A reference, because SlotTimeAt may move the rule's days to the slot's year. With a copy
    // that update would be lost, and Start and End below would be those of the old year.
    TSlotDaylight& rule = loc.FavouriteDaylight[slot];
    const TSlotTime t = SlotTimeAt(clock, loc.FavouriteZoneOffsets[slot], rule, form.Settings.Lx600.DaylightType);
    WorldClocks.SlotTimes[slot] = t;
    // Has to be stored before the second pass, where HighlightLocation reads it to underline the
    // city names.
    loc.FavouriteDSTActive[slot] = t.DaylightSaving;
    loc.FavouriteDSTStart[slot] = rule.Start;
    loc.FavouriteDSTEnd[slot] = rule.End;
    WorldClocks.FavouriteClockHours[slot] = t.ClockHours();
    WorldClocks.FavouriteDateTexts[slot] = SlotDateText(t);
    WorldClocks.FavouriteDayNumbers[slot] = t.DayNumber;
    WorldClocks.FavouriteYears[slot] = t.Year;
  }

  // 3. Times, dates, the clocks' offsets and the day colours.
  for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
    const TSlotTime& t = WorldClocks.SlotTimes[slot];
    const QString time = SlotTimeText(t, clock24);
    const QString row = WorldClocks.FavouriteDateTexts[slot] + QStringLiteral(", ") + time;
    const TClockPanel& panel = ClockPanels[slot];
    SetText(panel.Time, time);
    SetText(panel.Date, SlotDateLabel(t));
    // The span only runs forward, so a slot behind the PC gets a large one: PC 14:05 and slot
    // 09:35 give 19 hours 30 minutes, which on a twelve-hour dial puts the hands where 4 hours 30
    // minutes back would.
    const TTimeSpan span = ClockTimeSpan(clock.LocalHour, clock.LocalMinute, t.Hour, t.Minute);
    WorldClocks.DifHours[slot] = span.Hours;
    WorldClocks.DifMinutes[slot] = span.Minutes;
    // The offsets are stored above even without an analog clock, since the comparison window uses
    // them too.
    if (panel.Analog) {
      panel.Analog->SetDifHour(span.Hours);
      panel.Analog->SetDifMinute(span.Minutes);
    }
    SetText(FavouriteRows[slot].DateTime, row);
    SetText(BPanelsOfSlots[slot].Time, row);
    WorldClocks.DayStates[slot] = HighlightLocation(slot, t.Hour, t.Minute);
  }

  // 4. Differences from the selected slot.
  const int s = std::clamp(loc.SelectedClockSlot, 1, kFavouriteSlots);
  const TSlotTime& home = WorldClocks.SlotTimes[s];
  for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
    const TSlotTime& t = WorldClocks.SlotTimes[slot];
    // The years and day numbers settle the sign across midnight: 01:00 on day 65 against a home
    // time of 16:00 on day 64 is +9 hours, not -15. The selected slot is compared with itself and
    // gets no sign.
    const QString difference = TimeDifferenceText(t.Hour, t.Minute, home.Hour, home.Minute, t.Year, home.Year,
                                                  t.DayNumber, home.DayNumber, true);
    const QString zone = SlotZoneLabel(loc.FavouriteZoneTexts[slot], difference);
    SetText(ClockPanels[slot].TimeZone, zone);
    const TBPanel& b = BPanelsOfSlots[slot];
    SetText(b.TimeZone, zone);
    SetText(FavouriteRows[slot].Difference, difference);
    // The tip is read back from the labels, so it has to follow the TimeZone text set above. A B
    // panel must have its three labels as soon as it has its Panel, as they are used here without
    // a test.
    if (b.Panel) {
      const QString tip = b.RiseSet->text() + u'\n' + b.Location->text() + u'\n' + b.TimeZone->text();
      if (b.Panel->toolTip() != tip) b.Panel->setToolTip(tip);
    }
  }

  // 5. The comparison window's clocks, hour grid and colours.
  const int c = std::clamp(CompareSlot, 1, kFavouriteSlots);
  const bool showDms = form.Settings.Lx2005.ShowDms;
  const auto side = [&](int slot) {
    return TCompareSide{WorldClocks.SlotTimes[slot], WorldClocks.DayStates[slot],
                        showDms ? loc.FavouriteDegMinCoordinates[slot] : loc.FavouriteCoordinates[slot],
                        WorldClocks.DifHours[slot], WorldClocks.DifMinutes[slot]};
  };
  WorldClocks.CompareClocks = CompareClockTexts(side(s), side(c), clock24);
  if (Form4) Form4->ShowClocks(WorldClocks.CompareClocks);
}

// Colours one favourite wherever it is shown and returns its day state. The state is not stored
// here; UpdateWorldClocks keeps it for the comparison window. The sun data and the daylight-saving
// flag of the slot must be up to date before the call.
int WorldClockPart::HighlightLocation(int slot, int hour, int minute) {
  using namespace worldclock;
  if (slot < 1 || slot > kFavouriteSlots) return kNight;
  const TDayState state = DayStateAt(hour, minute, WorldClocks.Sun[slot]);
  const TPanelColours colours = PanelColours(state, slot == Locations.SelectedClockSlot);
  const bool daylightSaving = Locations.FavouriteDSTActive[slot];

  const TFavouriteRow& row = FavouriteRows[slot];
  // Shape stands for the whole row, as Panel and ShapeA do below for theirs; a group that has not
  // been built is passed over.
  if (row.Shape) {
    SetBackground(row.Shape, colours.Background);
    for (QLabel* label : {row.City, row.Location, row.Time, row.Difference, row.DateTime})
      SetTextColour(label, colours.Text);
  }
  const TBPanel& b = BPanelsOfSlots[slot];
  const TClockPanel& panel = ClockPanels[slot];
  // The three city labels belong to groups that can be built at different times, so each is tested
  // by itself.
  for (QLabel* city : {row.City, b.City, panel.City})
    if (city) SetBoldUnderlined(city, daylightSaving);
  if (b.Panel) {
    SetBackground(b.Panel, colours.Background);
    for (QLabel* label : {b.City, b.Location, b.TimeZone, b.RiseSet, b.Time}) SetTextColour(label, colours.Text);
  }
  if (panel.ShapeA) {
    SetBackground(panel.ShapeA, colours.Background);
    SetBackground(panel.ShapeB, colours.Background);
    for (QLabel* label : {panel.City, panel.Time, panel.Date, panel.TimeZone}) SetTextColour(label, colours.Text);
  }
  return state;
}

// ---- The clock-face options ----

void WorldClockPart::ClockFacesTabSheetShow() { Form().ShowFullSizePage(Form().ClockFacesTabSheet); }

// Setting a widget from code emits neither activated nor clicked, the signals
// ConnectClockFacesPage listens to. The four handlers are therefore called by hand, or the clocks
// would keep their old look.
void WorldClockPart::ShowClockFaceOptions() {
  const settings::TLx2003Settings& options = Form().Settings.Lx2003;
  ComboBox8->setCurrentIndex(options.ClockFace);
  ComboBox20->setCurrentIndex(options.ClockHands);
  CheckBox12->setChecked(options.ClockDigits);
  CheckBox18->setChecked(options.ClockText);
  ComboBox8Change();
  ComboBox20Change();
  CheckBox12Click();
  CheckBox18Click();
}

void WorldClockPart::ComboBox8Change() {
  // A damaged settings file can leave the list without a choice: the first colour then.
  const int index = shell::ColourIndexOrFirst(ComboBox8->currentIndex());
  // The checked index goes back into the settings, so an unusable stored choice is replaced as
  // soon as the options are shown.
  Form().Settings.Lx2003.ClockFace = index;
  const QColor colour = OpaqueColour(shell::ColourTableColour(index));
  ForEachWorldClock([&](worldclock::TVeltAnalogClock& clock) {
    clock.SetColorBack(colour);
    clock.SetColorFace(colour);
    clock.SetColorFaceOutline(colour);
  });
}

void WorldClockPart::ComboBox20Change() {
  const int index = shell::ColourIndexOrFirst(ComboBox20->currentIndex());
  Form().Settings.Lx2003.ClockHands = index;
  const QColor colour = OpaqueColour(shell::ColourTableColour(index));
  ForEachWorldClock([&](worldclock::TVeltAnalogClock& clock) {
    clock.SetColorHour(colour);
    clock.SetColorMinute(colour);
  });
}

void WorldClockPart::CheckBox12Click() {
  const bool on = CheckBox12->isChecked();
  Form().Settings.Lx2003.ClockDigits = on;
  ForEachWorldClock([&](worldclock::TVeltAnalogClock& clock) { clock.SetShowDigitsOnClock(on); });
}

void WorldClockPart::CheckBox18Click() {
  const bool on = CheckBox18->isChecked();
  Form().Settings.Lx2003.ClockText = on;
  // Switching the text off does not hide it; it is drawn in black instead of white.
  const QColor colour = on ? QColor(Qt::white) : QColor(Qt::black);
  ForEachWorldClock([&](worldclock::TVeltAnalogClock& clock) { clock.SetTextColor(colour); });
}

// Slots without an analog clock are skipped, so before the page is built a change reaches no
// clock. The choice is in the settings all the same, and ShowClockFaceOptions applies it once the
// clocks exist.
void WorldClockPart::ForEachWorldClock(const std::function<void(worldclock::TVeltAnalogClock&)>& change) {
  for (int slot = 1; slot <= kFavouriteSlots; ++slot)
    if (worldclock::TVeltAnalogClock* clock = ClockPanels[slot].Analog) change(*clock);
}

// To be called once per page, since a second call would make each press run its handler twice. The
// form is the context object, so the connections end with it.
void WorldClockPart::ConnectClockFacesPage() {
  TForm1& form = Form();
  QObject::connect(ComboBox8, &QComboBox::activated, &form, [&form] { form.RunGuarded([&form] { form.ComboBox8Change(); }); });
  QObject::connect(ComboBox20, &QComboBox::activated, &form,
                   [&form] { form.RunGuarded([&form] { form.ComboBox20Change(); }); });
  QObject::connect(CheckBox12, &QCheckBox::clicked, &form, [&form] { form.RunGuarded([&form] { form.CheckBox12Click(); }); });
  QObject::connect(CheckBox18, &QCheckBox::clicked, &form, [&form] { form.RunGuarded([&form] { form.CheckBox18Click(); }); });
  QObject::connect(Image3, &QPushButton::clicked, &form, [&form] { form.RunGuarded([&form] { form.Image3Click(); }); });
}

// Builds the page on first need and returns at once afterwards, with the first slot's ShapeA as
// the mark that it exists.
void WorldClockPart::EnsureClockFacesPage() {
  if (ClockPanels[1].ShapeA) return;
  TForm1& form = Form();
  BuildClockFacesPage(form.ClockFacesTabSheet);
  ConnectClockFacesPage();
  // What start-up gave the page before it was made: the colour lists, the stored options on
  // the clocks, the presses that open the comparison window and, once start-up is past its
  // first tick (until then its own refreshes fill the page), the refreshes' texts: the
  // locations' as the page is seen (they wait for it), the clocks' now.
  shell::AddColourItems({ComboBox8, ComboBox20});
  // Has to follow the filling of the colour lists, because an empty combo box cannot take an
  // index.
  ShowClockFaceOptions();
  if (compareSlotsConnected_) ConnectCompareSlotsOfClockFaces();
  if (form.Startup.TicksHeld) return;
  WorldLocationsWaiting = true;
  UpdateWorldClocks();
}
