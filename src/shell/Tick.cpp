// The tick, every second while the window is up: its steps in their fixed order. The clock is
// read once per tick; every step works from that one moment. In its steady state (no minute
// work, its texts unchanged) the tick reads no file and allocates nothing: its texts are
// composed into buffers that keep their room (TLiveText) and the tray changes only when its
// icon or tip does. While the window is away in the tray it wakes only at the seconds its steps
// keep (PaceTicks); setting its timer for the next of them is the toolkit's one allocation.
#include <QAction>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimeEdit>
#include <QTimer>

#include "calendar/CalendarRules.h"
#include "core/DateTimeBase.h"
#include "news/NewsCheck.h"
#include "platform/PlatformServices.h"
#include "shell/DisplayRoutines.h"
#include "shell/ProgramIcon.h"
#include "shell/ShellUtilities.h"
#include "shell/TForm1.h"
#include "widgets/ChangedText.h"
#include "widgets/FittedText.h"
#include "widgets/TabSheets.h"
#include "worldclock/DaylightRules.h"
#include "worldclock/GlobeView.h"
#include "worldclock/LocationMap.h"

using shell::TTickMoment;

namespace {

// The program's title text at the head of the title-bar clock.
constexpr QStringView kTitleText = u"Orlenda";
// About348 is right-aligned at this x.
constexpr int kAboutRightEdge = 565;

}  // namespace

// ---- Texts that keep their buffers ----

QString& ShellPart::TLiveText::Begin() {
  QString& text = buffers_[next_];
  text.resize(0);
  if (text.capacity() < 160) text.reserve(160);
  return text;
}

void ShellPart::TLiveText::ShowIn(QLabel* label) {
  if (!label) return;
  const QString& text = buffers_[next_];
  // An unchanged text stays where it is; a new one goes to the label, which then shares this
  // buffer, so the next text is written into the other one. Only the changed end of the line
  // is drawn again: most ticks change a clock's seconds and nothing else.
  if (widgets::SetTextDrawingChange(label, text)) next_ ^= 1;
}

void ShellPart::TLiveText::ShowAsTitle(QWidget* window) {
  const QString& text = buffers_[next_];
  if (window->windowTitle() == text) return;
  window->setWindowTitle(text);
  next_ ^= 1;
}

const QString& ShellPart::TLiveText::Text() const { return buffers_[next_ ^ 1]; }

// ---- The tick ----

void ShellPart::Timer1Timer() {
  if (Startup.TicksHeld) return;
  TForm1& form = Form();
  // A box opened by a step of this tick may let further ticks run inside it: they keep the
  // clocks going but leave the steps that could open another box to the first tick after it.
  ++Tick.Depth;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{Tick.Depth};
  const bool insideBox = Tick.Depth > 1 || Tick.BoxOpen;

  // 1. and 2. While the window is away in the tray its tools menu waits for it (and for the
  // tray's menu); the screen is still followed, for the windows placed from the tray.
  const bool windowAway = Startup.WindowHidden;
  TickScreen();
  if (!windowAway) TickToolsMenu();
  // 3. The library's entry points were found once, when it was loaded.
  // 4. Dates.
  const QDate chosen = form.DateTimePicker1->date();
  form.ChosenYear = chosen.year();
  form.ChosenMonth = chosen.month();
  form.ChosenDay = chosen.day();
  const TTickMoment now = shell::DecodeTickMoment(platform::ToDateTimeValue(Services().clock.Now()));
  Tick.TodayYear = now.Year;
  Tick.TodayMonth = now.Month;
  Tick.TodayDay = now.Day;
  const double previous = Startup.LastTickTime;
  const shell::TTickWindow window = shell::TickWindow(previous, now.Value);
  const shell::TTickWindow boxWindow = shell::TickWindow(Tick.BoxStepsUpTo, now.Value);

  // 5. A jump of the clock (or the turn of midnight): back to today, everything redrawn.
  if (shell::ClockJumped(previous, now.Value)) {
    form.RefreshPreview = true;
    form.RightButtonCal();
    Startup.RefreshNeeded = true;
    form.Globe41->Redraw();
  }
  // 6.
  if (!insideBox && Tick.Steps.InternetCheck && shell::MinuteMarkIn(boxWindow, 45))
    Tick.Steps.InternetCheck(form, boxWindow);
  // 7. and 8.
  if (shell::DayChanged(previous, now.Value)) TickDayChange(now);
  TickHomeDaylight(now);

  const bool refreshTick = Startup.RefreshNeeded;
  const bool minuteTick = shell::IsMinuteTick(refreshTick, window);
  // 9.
  if (!windowAway) TickClockTexts(now, minuteTick);
  TickSky(SkyBlock::JulianDate, now, minuteTick, refreshTick);
  // 10.
  if (Tick.Steps.HourlyChime && shell::FullHourIn(window)) Tick.Steps.HourlyChime(form, window);
  // 11.
  form.GlobeTick();
  // 12. The sun and moon blocks, with the tick's own blocks between them. While the window is
  // away only today's sun times at home go on (the tray's day and night); the rest waits for
  // its return (CatchUpAwayPages). A day in the tray then wakes once a minute for little
  // more than the tray's own steps.
  TickSky(SkyBlock::SunToday, now, minuteTick, refreshTick);
  TickSky(SkyBlock::SunDetails, now, minuteTick, refreshTick);
  if (minuteTick) TickScreenSaverState();
  if (windowAway) {
    Tick.PagesOwed = true;
    // The comparison window, up on its own, keeps its clocks going.
    if (minuteTick && form.CompareWindowUp()) TickWorldClocks(now);
  } else {
    TickPageSky(now, minuteTick, refreshTick);
  }
  // The sundial's shadow moves on while its page is up (and is drawn for the window's return).
  if (minuteTick && !windowAway && form.PageInView(kSundialPage)) form.DrawSundial();
  // 13.
  TickTray(now);
  Startup.LastTickTime = now.Value;
  // 14.
  if (!insideBox) {
    if (Tick.Steps.Alarms) Tick.Steps.Alarms(form, boxWindow);
    Tick.BoxStepsUpTo = now.Value;
  }
  // 15.
  TickTitleClock(now);
  PaceTicks();
}

void ShellPart::TickPageSky(const TTickMoment& now, bool minuteTick, bool refreshTick) {
  TickSky(SkyBlock::SunNow, now, minuteTick, refreshTick);
  TickSky(SkyBlock::MoonRiseSet, now, minuteTick, refreshTick);
  if (minuteTick) {
    TickPlanets(now);
    TickWorldClocks(now);
  }
  TickSky(SkyBlock::MoonAndSky, now, minuteTick, refreshTick);
}

void ShellPart::WindowBackFromTray() {
  Startup.WindowHidden = false;
  TickScreen();
  TickToolsMenu();
  CatchUpAwayPages();
  CatchUpClockTexts();
  PaceTicks();
}

void ShellPart::CatchUpAwayPages() {
  if (!Tick.PagesOwed || Startup.TicksHeld || Startup.WindowHidden) return;
  Tick.PagesOwed = false;
  const TTickMoment now = shell::DecodeTickMoment(platform::ToDateTimeValue(Services().clock.Now()));
  // As a refresh tick: what the minutes away changed (the Moon's picture, a new day's rising
  // and setting, a refresh asked for meanwhile) is made for the moment of the return, and
  // the planets' pickers show it, as they followed the clock while hidden. The blocks take
  // today's values from the ones before them, so the chain runs from its start.
  const QScopedValueRollback<bool> refresh(Startup.RefreshNeeded, true);
  TickSky(SkyBlock::JulianDate, now, true, true);
  TickSky(SkyBlock::SunToday, now, true, true);
  TickSky(SkyBlock::SunDetails, now, true, true);
  TickPageSky(now, true, true);
  if (Form().PageInView(kSundialPage)) Form().DrawSundial();
}

void ShellPart::PaceTicks() {
  // A timer stopped as the program closes down stays stopped.
  if (!Timer1 || !Timer1->isActive()) return;
  // While the window is away in the tray nothing shows the seconds, unless the title carries
  // the clock (the tray's tip repeats it). A program that sits in the tray all day then wakes
  // only at the seconds its steps keep: the turn of each minute (the minute's work, the chime,
  // the day's change), second 45 while the internet check may be due there (until the run's
  // check is made, then the hours the clock is set by the internet) and the second of each
  // alarm that rings by its time. The steps take their due from the window since the last
  // tick, as they do when a second is skipped: a mark of second 45 slept through reaches the
  // check at the next minute's turn, where it finds nothing due. A setting of the clock or a
  // wake from sleep ticks at once (ClockWasSet).
  bool everySecond = !Startup.WindowHidden || Startup.TitleClock;
  core::TDateTime now = 0;
  if (!everySecond) {
    now = platform::ToDateTimeValue(Services().clock.Now());
    // The steps a box held back are answered by the first tick after it, which must come
    // within their catching-up limit.
    everySecond = now - Tick.BoxStepsUpTo > shell::kSecond;
  }
  if (everySecond) {
    if (Timer1->interval() != kTickMilliseconds || Timer1->timerType() != Qt::CoarseTimer) {
      Timer1->setTimerType(Qt::CoarseTimer);
      Timer1->start(kTickMilliseconds);
    }
    return;
  }
  std::array<int, 2 + settings::kAlarmCount> marks{0};
  std::size_t count = 1;
  if (InternetCheckMayBeDueAtNextMark(now)) marks[count++] = 45;
  for (int k = 1; k <= settings::kAlarmCount; ++k) {
    const settings::TAlarmTextRec& texts = Settings.Ve2004.AlarmTexts[std::size_t(k)];
    const int second = Settings.Ve2004.AlarmTimes[std::size_t(k)].Seconds;
    if (texts.On && texts.ByTime && second > 0 && second < 60) marks[count++] = second;
  }
  // A millisecond over, for the rounding of the clock's reading; a timer that still comes
  // early finds nothing due and waits again.
  const qint64 wait = shell::MillisecondsToNextMark(now, std::span(marks.data(), count)) + 1;
  // To the millisecond: a coarse timer may be late by a twentieth of its wait.
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->start(static_cast<int>(wait));
}

bool ShellPart::InternetCheckMayBeDueAtNextMark(core::TDateTime now) const {
  if (!Tick.Steps.InternetCheck) return false;
  if (!Startup.NewsCheckedThisRun) return true;
  constexpr std::array<int, 1> kMark{45};
  const qint64 wait = shell::MillisecondsToNextMark(now, kMark);
  const TTickMoment at = shell::DecodeTickMoment(now + double(wait) / core::kMSecsPerDay);
  return news::InternetCheckDue(NewsCheck.NewsCheckCount + 1, Startup.NewsCheckedThisRun,
                                Settings.Lx2006.AtomicClockSync, at.Hour, at.Minute);
}

void ShellPart::ClockWasSet() {
  // The timer counts the machine's running time: after a wake from sleep, or a setting of the
  // clock, it may wait long past the moment it was set for. A tick now goes on from the
  // present (one inside a box, as a timer's would).
  if (Timer1 && Timer1->isActive()) Timer1Timer();
}

void ShellPart::TickScreen() {
  const TForm1& form = Form();
  const QScreen* screen = form.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect geometry = screen->geometry();
  Tick.ScreenWidth = geometry.width();
  Tick.ScreenHeight = geometry.height();
  // Without a panel on any edge the edge found last holds.
  const worldclock::TTaskbarFound bar = worldclock::TaskbarFromScreen(geometry, screen->availableGeometry());
  if (bar.Found) Tick.TaskbarEdge = bar.Taskbar.Edge;
  Startup.SmallScreenOffset = shell::SmallScreenOffsetOf(Tick.TaskbarEdge, Tick.ScreenHeight);
}

void ShellPart::TickToolsMenu() {
  if (!tickMenuItemsFound_) {
    for (int i = 0; i < shell::kTickMenuItemCount; ++i)
      tickMenuItems_[i] = MainMenuItem(QString::fromLatin1(shell::kTickMenuItemNames[i]));
    tickMenuItemsFound_ = true;
  }
  const shell::TickMenuVisibility visibility = shell::TickMenuVisibilityFor(Tick.ScreenHeight, shell::OsVersionCode());
  for (int i = 0; i < shell::kTickMenuItemCount; ++i)
    if (tickMenuItems_[i] && visibility[i]) tickMenuItems_[i]->setVisible(*visibility[i]);
}

void ShellPart::TickDayChange(const TTickMoment& now) {
  TForm1& form = Form();
  form.Globe41->Redraw();
  // The diary views cover 2000 to 2010 only.
  if (now.Year > 2010 && Settings.Lx2003.CalendarViewMode >= 3) form.ToolButton56Click();
  // Each favourite's daylight saving by the present hour of today, under the home's mode.
  worldclock::TLocationState& where = form.Locations;
  const int type = Settings.Lx600.DaylightType;
  for (int slot = 1; slot <= worldclock::kFavouriteSlots; ++slot) {
    const bool active = worldclock::DaylightInForceAt(where.FavouriteDSTStart[slot], where.FavouriteDSTEnd[slot],
                                                      type, now.Hour, now.Day, now.Month, now.Year);
    where.FavouriteDSTActive[slot] = active;
    if (active && slot == where.SelectedClockSlot) where.HomeDSTActive = true;
  }
  form.RightButtonCal();
  Startup.RefreshNeeded = true;
  form.RefreshEventsAndRows();
}

void ShellPart::TickHomeDaylight(const TTickMoment& now) {
  worldclock::TLocationState& where = Form().Locations;
  where.HomeDSTActive = worldclock::DaylightInForceAt(where.HomeDSTStartDayNow, where.HomeDSTEndDayNow,
                                                      Settings.Lx600.DaylightType, now.Hour, now.Day, now.Month,
                                                      now.Year);
  for (QLabel* image : {DSTClockImage, DSTClockImage2})
    if (image) image->setVisible(where.HomeDSTActive);
}

void ShellPart::TickClockTexts(const TTickMoment& now, bool minuteTick) {
  TForm1& form = Form();
  TClockTexts& t = clockTexts_;
  const shell::TClockPatterns patterns = shell::ClockPatterns(Settings.Lx600.Clock24Hour);
  // Each page's texts wait while another page is in view: it gets them as it comes up
  // (CatchUpClockTexts). The Location page's map, enlarged, lies over every page.
  const int page = PageControl1 ? PageControl1->ActivePageIndex() : kCalendarPage;
  const bool locationSeen = page == kLocationPage || (form.Panel32 && form.Panel32->isVisibleTo(&form));
  if (page == kCalendarPage) {
    core::AppendFormatDateTime(t.Label489.Begin(), patterns.WithSeconds, now.Value, t.Names);
    t.Label489.ShowIn(Label489);
    core::AppendFormatDateTime(t.Label70.Begin(), u"dddd, d mmmm yyyy ", now.Value, t.Names);
    t.Label70.ShowIn(Label70);
  }
  if (locationSeen) {
    if (!Settings.Ve2004.CursorPosition) {
      core::AppendFormatDateTime(t.Label488.Begin(), patterns.WithSeconds, now.Value, t.Names);
      t.Label488.ShowIn(form.Label488);
    }
    core::AppendFormatDateTime(t.Datetime77.Begin(), patterns.LongDate, now.Value, t.Names);
    t.Datetime77.ShowIn(form.Datetime77);
  }
  if (page == kCompactPage) TickCompactLine(now, patterns);
  if (minuteTick && page == kAboutPage && About348) {
    // The system the program really runs on, not the version it behaves as.
    const QString system = shell::RunningSystemName() +
                           (shell::IsWow64() ? QStringLiteral(" (64 bit) ") : QStringLiteral(" (32 bit) ")) +
                           shell::UptimeText(Services().system ? Services().system->UptimeMilliseconds() : 0);
    widgets::SetRightAlignedText(About348, system, kAboutRightEdge, shell::TextPixelWidthEstimate(system));
  }
}

void ShellPart::CatchUpClockTexts() {
  if (Startup.TicksHeld || Startup.WindowHidden) return;
  TickClockTexts(shell::DecodeTickMoment(platform::ToDateTimeValue(Services().clock.Now())), true);
}

void ShellPart::TickCompactLine(const TTickMoment& now, const shell::TClockPatterns& patterns) {
  TClockTexts& t = clockTexts_;
  // The day of the year and the days left in it.
  const calendar::CalendarMode& mode = Form().Calendar;
  const int dayNumber = calendar::DayNumberOfDate(mode, now.Day, now.Month, now.Year);
  const bool leap = calendar::LeapYearWithReform(mode, now.Year);
  ShowLeapImage(leap);
  QString& compact = t.Label447.Begin();
  core::AppendFormatDateTime(compact, patterns.ShortDate, now.Value, t.Names);
  compact += u", Day: ";
  core::AppendInteger(compact, dayNumber);
  compact += u'-';
  core::AppendInteger(compact, (leap ? 366 : 365) - dayNumber);
  t.Label447.ShowIn(Label447);
}

void ShellPart::TickScreenSaverState() {
  if (!PreventScreenSaver1) return;
  // Without a way to ask, the screen saver counts as left on: the tray keeps its usual icons.
  const bool active = Services().system ? Services().system->IsScreenSaverActive() : true;
  const bool keptOff = PreventScreenSaver1->isChecked();
  if (active && keptOff) {
    Startup.ScreenSaverAllowed = true;
    for (QAction* item : {PreventScreenSaver1, PreventScreenSaver2})
      if (item) item->setChecked(false);
  } else if (!active && !keptOff) {
    Startup.ScreenSaverAllowed = false;
    for (QAction* item : {PreventScreenSaver1, PreventScreenSaver2})
      if (item) item->setChecked(true);
  }
}

void ShellPart::TickPlanets(const TTickMoment& now) {
  TClockTexts& t = clockTexts_;
  const shell::TClockPatterns patterns = shell::ClockPatterns(Settings.Lx600.Clock24Hour);
  core::AppendFormatDateTime(t.AstroLabel4.Begin(), patterns.WithoutSeconds, now.Value, t.Names);
  t.AstroLabel4.ShowIn(AstroLabel4);
  if (!DateTimePicker6) return;
  const bool pickersHidden = !DateTimePicker6->isVisible();
  if (Startup.RefreshNeeded || pickersHidden) {
    const QDateTime moment = platform::FromDateTimeValue(now.Value);
    DateTimePicker6->setDate(moment.date());
    DateTimePicker7->setTime(moment.time());
    Form().ShowPlanetTableWhenSeen();
  }
  if (pickersHidden) {
    QString& text = t.Label12.Begin();
    core::AppendFormatDateTime(text, u"dddd, d mmmm yyyy", now.Value, t.Names);
    text += u" at ";
    core::AppendFormatDateTime(text, patterns.PlanetsTime, now.Value, t.Names);
    t.Label12.ShowIn(Label12);
  }
  // The home location's line, as the sun and moon pages show it.
  if (Label11) Label11->setText(Form().Locations.HomeDescription);
}

void ShellPart::TickWorldClocks(const TTickMoment& now) {
  TForm1& form = Form();
  TClockTexts& t = clockTexts_;
  const shell::TClockPatterns patterns = shell::ClockPatterns(Settings.Lx600.Clock24Hour);
  core::AppendFormatDateTime(t.EventLabel193.Begin(), patterns.WithoutSeconds, now.Value, t.Names);
  t.EventLabel193.ShowIn(EventLabel193);
  if (MoonLabel196) MoonLabel196->setText(t.EventLabel193.Text());
  if (Startup.WorldClocksAfterTick) return;
  form.UpdateWorldWhenSeen();
}

void ShellPart::TickTray(const TTickMoment& now) {
  TForm1& form = Form();
  const double timeOfDay = (now.Hour + now.Minute / 60.0) / 24.0;
  Tick.TrayDayState = shell::TrayDayStateAt(timeOfDay, HomeSunTimes());
  Startup.RefreshNeeded = false;
  const QStringView name =
      shell::TrayIconNameOf(Tick.TrayDayState, Startup.ScreenSaverAllowed, Settings.Lx2003.NightDayIcon);
  platform::Tray* tray = Services().tray;
  if (name != Tray.IconName) {
    Tray.IconName = name;
    const QIcon icon = shell::TrayIcon(name);
    form.setWindowIcon(icon);
    if (tray && Tray.Main.Added) tray->SetIcon(Tray.Main.Id, icon);
  }
  const QString caption = form.windowTitle();
  const QStringView tip = shell::TrayTipOf(caption);
  if (tip != Tray.Main.Tip) {
    Tray.Main.Tip = tip.toString();
    if (tray && Tray.Main.Added) tray->SetTip(Tray.Main.Id, Tray.Main.Tip);
  }
}

void ShellPart::TickTitleClock(const TTickMoment& now) {
  if (!Startup.TitleClock) return;
  TClockTexts& t = clockTexts_;
  QString& caption = t.Caption.Begin();
  caption += kTitleText;
  caption += u" - ";
  core::AppendFormatDateTime(caption, shell::kTitleClockPattern, now.Value, t.Names);
  caption += u" - ";
  shell::AppendFreeRamText(caption, Services().system ? Services().system->AvailableMemoryBytes() : 0);
  caption += u" MB";
  t.Caption.ShowAsTitle(&Form());
}
