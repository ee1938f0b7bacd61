// The lines the date road writes under the grid for the shown date: the statistics counted
// from the start date, the Sun's line, the Moon's lines and the twilight; and the controls of
// the statistics' start date.
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include "calendarview/CalendarViewPart.h"
#include "calendarview/DateSteps.h"
#include "calendarview/DayStatistics.h"
#include "calendarview/LabelUpdates.h"
#include "platform/Clock.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/FittedText.h"
#include "widgets/TabSheets.h"

namespace {

using calendarview::SetText;

// After a short pause (about a millisecond's work): clicks in quick succession still find the
// next month ready, and a run of steps without a pause does not wait for it.
constexpr int kSkyLinesAheadDelayMs = 100;

}  // namespace

// ---- Statistics ----

void CalendarViewPart::ShowDateStatistics() {
  TForm1& form = Form();
  // The setting picks the counting start: the clock's current date, or the stored date with its
  // time of day dropped.
  const settings::TLx600Settings& options = form.Settings.Lx600;
  const QDate start = options.StatisticsUseToday ? form.Services().clock.Now().date()
                                                 : platform::FromDateTimeValue(options.StatisticsDate).date();
  // An unreadable stored date leaves both labels with the text they had.
  if (!start.isValid()) return;
  // TCalendarDate takes year, month, day, while the library call below takes day, month, year;
  // swapping the two orders would still compile.
  const calendar::TCalendarDate from{start.year(), start.month(), start.day()};
  const calendar::TCalendarDate shown{ChosenYear, ChosenMonth, ChosenDay};
  // The library counts the days; without one (a test's window) the calendar does.
  const int days = form.SkyLibAvailable()
                       ? form.SkyLib().DateDifference({start.day(), start.month(), start.year()},
                                                      {ChosenDay, ChosenMonth, ChosenYear})
                       : static_cast<int>(start.daysTo(QDate(ChosenYear, ChosenMonth, ChosenDay)));
  // The count is signed in the calendar's own reckoning: from 1 March to 31 March it is 30, and a
  // shown date before the start gives a negative number. Shown.ChosenWeekday must already belong
  // to the chosen date when this runs.
  const calendarview::TWeekdayCounts counts = calendarview::CountWeekdaysBetween(days, Shown.ChosenWeekday, from, shown);
  widgets::SetFittedText(form.Label109, counts.Text);
  widgets::SetFittedText(form.Label102, calendarview::StatisticsLineText(days, counts, Calendar, shown));
}

// Both radio buttons have the same parent, so Qt keeps them exclusive without a button group.
void CalendarViewPart::BuildStatisticsStart() {
  TForm1& form = Form();
  QWidget* page = form.ReportsTabSheet;
  TSidePanel& side = SidePanel;
  side.CurrentdateButton1 = shell::NewControl<QRadioButton>(page, "CurrentdateButton1", QRect(8, 8, 260, 22));
  side.CurrentdateButton1->setText(QStringLiteral("Count the day statistics from today"));
  side.CurrentDateButton2 = shell::NewControl<QRadioButton>(page, "CurrentDateButton2", QRect(8, 34, 160, 22));
  side.CurrentDateButton2->setText(QStringLiteral("Count them from"));
  form.DateTimePicker2 = shell::NewControl<QDateEdit>(page, "DateTimePicker2", QRect(170, 33, 140, 24));
  // The clicked signal comes from the user and not from setChecked, so ShowStatisticsStart can set
  // a button without running these handlers and changing the settings.
  QObject::connect(side.CurrentdateButton1, &QRadioButton::clicked, &form,
                   [&form] { form.RunGuarded([&form] { form.CurrentdateButton1Click(); }); });
  QObject::connect(side.CurrentDateButton2, &QRadioButton::clicked, &form,
                   [&form] { form.RunGuarded([&form] { form.CurrentDateButton2Click(); }); });
  // Unlike clicked, dateChanged also fires when code sets a new date, so setting the picker stores
  // that date too unless its signals are blocked.
  QObject::connect(form.DateTimePicker2, &QDateEdit::dateChanged, &form,
                   [&form](const QDate&) { form.RunGuarded([&form] { form.DateTimePicker2Change(); }); });
}

void CalendarViewPart::DateTimePicker2Change() {
  TForm1& form = Form();
  // Stored as midnight of the picked day; ShowDateStatistics reads back only the date part.
  form.Settings.Lx600.StatisticsDate = platform::ToDateTimeValue(QDateTime(form.DateTimePicker2->date(), QTime(0, 0)));
}

void CalendarViewPart::CurrentdateButton1Click() {
  TForm1& form = Form();
  // StatisticsDate is left alone here; only the switch changes, and the statistics lines are not
  // rewritten until ShowDateStatistics runs again.
  form.Settings.Lx600.StatisticsUseToday = true;
  form.DateTimePicker2->setEnabled(false);
}

void CalendarViewPart::CurrentDateButton2Click() {
  TForm1& form = Form();
  form.Settings.Lx600.StatisticsUseToday = false;
  form.DateTimePicker2->setEnabled(true);
  // Enabling the picker fires no dateChanged, so the date it already holds is stored here
  // explicitly.
  DateTimePicker2Change();
}

void CalendarViewPart::ShowStatisticsStart() {
  TForm1& form = Form();
  const bool useToday = form.Settings.Lx600.StatisticsUseToday;
  (useToday ? SidePanel.CurrentdateButton1 : SidePanel.CurrentDateButton2)->setChecked(true);
  // The picker can be edited only while its date is the one that counts.
  form.DateTimePicker2->setEnabled(!useToday);
}

// ---- The Sun and the Moon of the shown date ----

void CalendarViewPart::ShowDateSunLine() {
  TForm1& form = Form();
  // Cleared before the library check, so that without the library the later steps find no value
  // and return instead of showing the lines of an earlier date.
  dateSun_.reset();
  if (!form.SkyLibAvailable()) return;
  const QDateTime now = form.Services().clock.Now();
  const QDate today = now.date();
  // This is a reference to the member, not a copy: the Moon and twilight lines, the key variants
  // and the work ahead all reuse the input filled in here.
  skytexts::TShownDateSunInput& in = dateSunInput_;
  in.Date = {ChosenDay, ChosenMonth, ChosenYear};
  in.Today = {today.day(), today.month(), today.year()};
  in.NowHour = now.time().hour();
  in.NowMinute = now.time().minute();
  // Qt counts Monday as 1 to Sunday as 7; the input wants 0 to 6, so a Sunday becomes 6.
  in.TodayWeekday = today.dayOfWeek() - 1;
  in.SolarEvent = form.Settings.Lx2003.SolarEvent;
  in.TodayShownByReset = Shown.TodayShownByReset;
  in.JulianMode = Calendar.JulianMode;
  dateSun_ = skytexts::ShownDateSunLine(form.SkyLib(), form.HomeSky(false), form.Startup.HomeDSTStartDayFlag, in);
  // A line that was not worked out leaves the label's present text standing.
  if (dateSun_->SunLine) SetText(form.Label487, *dateSun_->SunLine);
}

void CalendarViewPart::ShowDateMoonAndTwilight() {
  // Needs ShowDateSunLine to have run for the same date, since it completes the result begun
  // there.
  if (!dateSun_) return;
  TForm1& form = Form();
  skytexts::ShownDateMoonAndTwilight(form.SkyLib(), form.HomeSky(false), form.Startup.HomeDSTStartDayFlag,
                                     dateSunInput_, *dateSun_);
  if (dateSun_->MoonShort) SetText(form.Label446, *dateSun_->MoonShort);
  if (dateSun_->SunTimes) SetText(form.Label448, *dateSun_->SunTimes);
  // Made on first use and then kept; the form owns it, and being single-shot it fires once per
  // start.
  if (!SkyLinesAheadTimer) {
    SkyLinesAheadTimer = new QTimer(&form);
    SkyLinesAheadTimer->setSingleShot(true);
    SkyLinesAheadTimer->setInterval(kSkyLinesAheadDelayMs);
    QObject::connect(SkyLinesAheadTimer, &QTimer::timeout, &form,
                     [this, &form] { form.RunGuarded([this] { WorkOutSkyLinesAhead(); }); });
  }
  // Starting a running timer begins its wait again. With steps 40 ms apart the 100 ms never run
  // out, so the work ahead happens only after the last step.
  SkyLinesAheadTimer->start();
}

void CalendarViewPart::WorkOutSkyLinesAhead() {
  TForm1& form = Form();
  // The timer fires later than the step that started it, so the result, the library and the
  // closing state are all checked again here.
  if (!dateSun_ || !form.SkyLibAvailable() || form.Exit.ClosingDown) return;
  // The same questions the lines of those dates will ask from the shown date; the texts
  // themselves are not kept, nor the daylight flag each date sets.
  using calendarview::DateControl;
  for (const DateControl arrow : {DateControl::NextMonth, DateControl::PreviousMonth}) {
    const calendarview::TDateStep step = calendarview::StepDate(DateStepInput(arrow, 0));
    // A step that leads to no road has no date to prepare.
    if (step.Roads.empty()) continue;
    // Working on a copy keeps dateSunInput_ describing the shown date, which
    // ShowDateModifierVariants still reads; only the date differs, while today and the time of day
    // stay as they were.
    skytexts::TShownDateSunInput in = dateSunInput_;
    in.Date = {step.Date.Day, step.Date.Month, step.Date.Year};
    // A local copy takes whatever the calls do to the flag, so the form's own flag keeps the value
    // for the shown date.
    int flag = form.Startup.HomeDSTStartDayFlag;
    std::optional<skytexts::TShownDateSun> lines =
        skytexts::ShownDateSunLine(form.SkyLib(), form.HomeSky(false), flag, in);
    if (lines) skytexts::ShownDateMoonAndTwilight(form.SkyLib(), form.HomeSky(false), flag, in, *lines);
  }
}

void CalendarViewPart::ShowDateModifierVariants() {
  // Run this after ShowDateSunLine: both write Label487, and in the other order the plain line
  // would replace the variant.
  if (!dateSun_) return;
  TForm1& form = Form();
  // The keys held right now choose the line.
  const platform::HeldKeys held = form.KeysHeld();
  const skytexts::TModifierKeys keys{held.Shift, held.Ctrl, held.Alt};
  // Changes the stored result in place, so dateSun_ holds the variant's texts afterwards.
  skytexts::ShownDateKeyVariant(dateSunInput_, keys, *dateSun_);
  if (dateSun_->SunLine) SetText(form.Label487, *dateSun_->SunLine);
  if (dateSun_->MoonLine) SetText(SidePanel.Label3, *dateSun_->MoonLine);
}
