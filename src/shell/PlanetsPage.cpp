// The Planets page: the moment's pickers and the two lines the tick keeps at the top, the
// table of the eight planets under them, and a note on what the columns hold.
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>

#include "astronomy/PlanetTable.h"
#include "core/DateTimeBase.h"
#include "shell/AstronomyPart.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "skytexts/PlanetTexts.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

// Pixel height of the header and of each row. The grid's height follows from it: eight planets and
// the header make 22 * 9 + 4 = 202.
constexpr int kRowHeight = 22;

}  // namespace

void AstronomyPart::EnsurePlanetsPage() {
  // PlanetGrid doubles as the sign that the page has been built, so repeated calls build it once.
  if (!PlanetGrid) BuildPlanetsPage();
}

void AstronomyPart::BuildPlanetsPage() {
  TForm1& form = Form();
  QWidget* page = form.PlanetsTabSheet;

  // Beside the tick's date and time pickers.
  DisplayPlanets = NewControl<QPushButton>(page, "DisplayPlanets", QRect(274, 8, 90, 24));
  DisplayPlanets->setText(QStringLiteral("Show"));
  DisplayPlanets->setToolTip(QStringLiteral("The planets at the date and time chosen"));
  // The form is the connection's context object, so the connection ends when the form is destroyed
  // and the captured reference is not used after that.
  QObject::connect(DisplayPlanets, &QPushButton::clicked, &form,
                   [&form] { form.RunGuarded([&form] { form.DisplayPlanetsClick(); }); });

  const QStringList heads = skytexts::PlanetColumnHeads();
  PlanetGrid = NewControl<QTableWidget>(page, "PlanetGrid",
                                        QRect(8, 80, 560, kRowHeight * (astronomy::kPlanetCount + 1) + 4));
  PlanetGrid->setRowCount(astronomy::kPlanetCount);
  // The column count comes from the heads, while the loops below and in DisplayPlanetsClick run to
  // kPlanetColumns: the two must stay equal.
  PlanetGrid->setColumnCount(static_cast<int>(heads.size()));
  PlanetGrid->setHorizontalHeaderLabels(heads);
  PlanetGrid->verticalHeader()->hide();
  PlanetGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PlanetGrid->setSelectionMode(QAbstractItemView::NoSelection);
  PlanetGrid->setFocusPolicy(Qt::NoFocus);
  PlanetGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PlanetGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PlanetGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  PlanetGrid->horizontalHeader()->setFixedHeight(kRowHeight);
  QFont small = PlanetGrid->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  PlanetGrid->setFont(small);
  PlanetGrid->horizontalHeader()->setFont(small);
  for (int row = 0; row < astronomy::kPlanetCount; ++row)
    for (int column = 0; column < skytexts::kPlanetColumns; ++column) {
      // Every cell gets its item now because DisplayPlanetsClick writes through item() without a
      // null test. The table owns the items once they are set.
      auto* cell = new QTableWidgetItem;
      cell->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      PlanetGrid->setItem(row, column, cell);
    }

  // The note is placed from the grid's bottom edge, so the grid has to exist first. A grid at 80
  // that is 202 high ends at 281, which puts the note at 289.
  QLabel* note = NewControl<QLabel>(page, "PlanetsNote", QRect(8, PlanetGrid->geometry().bottom() + 8, 560, 52));
  note->setWordWrap(true);
  note->setText(QStringLiteral(
      "Right ascension and declination are apparent places for the equinox of the date, ecliptic places are "
      "geocentric. Distances from the Earth in astronomical units, sizes in seconds of arc. Rise, transit and "
      "set are home clock times on the date shown."));
}

astronomy::TPlanetObserver AstronomyPart::HomeObserver(const QDate& date, const QTime& time) {
  const skytexts::THomeSky home = HomeSky(false);
  astronomy::TPlanetObserver observer;
  observer.LatitudeDegrees = home.Latitude;
  // A stored longitude of 75, meaning west, becomes -75 here.
  observer.LongitudeEastDegrees = -home.Longitude;  // the home's longitude counts west
  observer.TimeZoneHours = home.TimeZone;
  // Only the date is passed, so all times of one day get the same daylight saving hour, the day of
  // a clock change included.
  observer.DSTHours =
      skytexts::DaylightFlagsAtNoon(home, {date.day(), date.month(), date.year()}).InDaylightSaving ? 1 : 0;
  core::TDateTime day = 0, clock = 0;
  // The moment is set only when both parts encode; otherwise the observer keeps its default
  // moment. The sum works because a date counts whole days and a time is a fraction of one: 18:00
  // adds 0.75.
  if (core::TryEncodeDate(date.year(), date.month(), date.day(), day) &&
      core::TryEncodeTime(time.hour(), time.minute(), time.second(), 0, clock))
    observer.LocalMoment = day + clock;
  return observer;
}

void AstronomyPart::ShowPlanetTableWhenSeen() {
  // When the grid is missing or the page is out of view, the table is only marked as waiting and
  // the calculation is put off. Otherwise the mark is cleared and the table filled at once.
  WaitingSky.PlanetTable = !PlanetGrid || !PageInView(ShellPart::kPlanetsPage);
  if (!WaitingSky.PlanetTable) DisplayPlanetsClick();
}

void AstronomyPart::DisplayPlanetsClick() {
  TForm1& form = Form();
  // Without the grid or either picker there is nothing to fill or to read, so the call does
  // nothing. An invalid date likewise leaves the earlier texts standing.
  if (!PlanetGrid || !form.DateTimePicker6 || !form.DateTimePicker7) return;
  const QDate date = form.DateTimePicker6->date();
  if (!date.isValid()) return;
  const astronomy::TPlanetTable table = astronomy::PlanetTable(HomeObserver(date, form.DateTimePicker7->time()));
  const bool clock24Hour = form.Settings.Lx600.Clock24Hour;
  for (int row = 0; row < astronomy::kPlanetCount; ++row) {
    const skytexts::TPlanetRowTexts cells = skytexts::PlanetRowTexts(table[static_cast<std::size_t>(row)], clock24Hour);
    for (int column = 0; column < skytexts::kPlanetColumns; ++column)
      PlanetGrid->item(row, column)->setText(cells[static_cast<std::size_t>(column)]);
  }
  // Every column as wide as its texts, and the room left shared out among them.
  PlanetGrid->resizeColumnsToContents();
  QHeaderView* heads = PlanetGrid->horizontalHeader();
  // Measured once, after the columns have taken their text widths, so the widening below does not
  // change it. The division drops the remainder: with 10 columns, 57 spare pixels would give 5 to
  // each and leave 7 unused. With no room to spare the columns keep their text widths.
  const int spare = PlanetGrid->viewport()->width() - heads->length();
  for (int column = 0; spare > 0 && column < skytexts::kPlanetColumns; ++column)
    heads->resizeSection(column, heads->sectionSize(column) + spare / skytexts::kPlanetColumns);
}
