/*
 * Turns a chosen calendar type into a printed or previewed page and runs the Catalog tab where
 * that type is chosen. SpeedButton37Click finds the pressed type button, GenerateType maps its
 * number to a method, and RunCatalogPage reads the widgets with CatalogChoice, collects the form's
 * data with GatherPrintInputs and hands a draw function to the preview printer. The tab's widgets
 * are built late, so choices made before that wait in catalogWaiting_, and EnsureCatalogPage
 * replays them in order. A null PreviewImg is the sign that the tab does not exist yet. Settings,
 * pictures and dates live in the form.
 */
#include "printing/PrintingPart.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "calendar/CalendarRules.h"
#include "core/DateTimeBase.h"
#include "core/ProgramPaths.h"
#include "printing/OneMonthCalendars.h"
#include "printing/AstronomyMonthCalendar.h"
#include "printing/MonthGazette.h"
#include "printing/MoonPhaseCalendars.h"
#include "printing/MultiYearCalendars.h"
#include "printing/OneYearCalendars.h"
#include "printing/PerpetualCalendar.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrintedDiary.h"
#include "printing/PrinterBackend.h"
#include "printing/SkyProviders.h"
#include "printing/TextMeasurer.h"
#include "printing/ThreeMonthCalendars.h"
#include "printing/YearPlanner.h"
#include "settings/SettingsStore.h"
#include "shell/ColourTable.h"
#include "shell/Diary.h"
#include "shell/DisplayRoutines.h"
#include "shell/LatePictures.h"
#include "shell/PageBuilders.h"
#include "shell/StartupFiles.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

// The cast is unchecked, so a PrintingPart may only exist as the base of a TForm1; any other
// object would give undefined behaviour at the first use of the form.
TForm1& PrintingPart::Form() { return static_cast<TForm1&>(*this); }
const TForm1& PrintingPart::Form() const { return static_cast<const TForm1&>(*this); }

PrintingPart::PrintingPart() = default;
PrintingPart::~PrintingPart() = default;

namespace {

using P = PrintingPart;
// Report 12 has no selector of its own.
constexpr P::CatalogSelector kSelectors[] = {
    {1, "SpeedButton28", &P::SpeedButton28Click},  {2, "SpeedButton34", &P::SpeedButton34Click},
    {3, "SpeedButton52", &P::SpeedButton52Click},  {4, "SpeedButton35", &P::SpeedButton35Click},
    {5, "SpeedButton36", &P::SpeedButton36Click},  {6, "SpeedButton21", &P::SpeedButton21Click},
    {7, "SpeedButton61", &P::SpeedButton61Click},  {8, "SpeedButton43", &P::SpeedButton43Click},
    {9, "SpeedButton62", &P::SpeedButton62Click},  {10, "SpeedButton4", &P::SpeedButton4Click},
    {11, "SpeedButton63", &P::SpeedButton63Click}, {13, "SpeedButton66", &P::SpeedButton66Click},
    {14, "SpeedButton3", &P::SpeedButton3Click},   {15, "SpeedButton12", &P::SpeedButton12Click},
    {16, "SpeedButton10", &P::SpeedButton10Click}, {17, "SpeedButton11", &P::SpeedButton11Click},
    {18, "SpeedButton64", &P::SpeedButton64Click}, {19, "SpeedButton20", &P::SpeedButton20Click},
    {20, "SpeedButton55", &P::SpeedButton55Click}, {21, "SpeedButton19", &P::SpeedButton19Click},
    {22, "SpeedButton22", &P::SpeedButton22Click}, {23, "SpeedButton24", &P::SpeedButton24Click},
};

// Selects a font name in a font list; a name the computer has no font of is added in its
// alphabetical place, so the list still shows what was chosen (the pages draw it with its twin).
void SelectFontName(QComboBox* list, const QString& name) {
  int index = list->findText(name);
  if (index < 0 && !name.trimmed().isEmpty()) {
    // The search for the place expects a list already sorted without regard to case. With Arial,
    // Courier and Times, the name Georgia passes the first two, stops at Times and goes in at
    // index 2; a name after the last entry is appended.
    index = 0;
    while (index < list->count() && QString::compare(list->itemText(index), name, Qt::CaseInsensitive) < 0) ++index;
    list->insertItem(index, name);
  }
  // A blank name that is not in the list arrives here as -1, which leaves nothing selected.
  // CatalogChoice and dxfFontBoxChange test ComboBox7 for exactly that and then use an empty name.
  list->setCurrentIndex(index);
}

// The sample label in the font the pages draw the name with.
void ShowFontSample(QLabel* label, const QString& name) {
  QFont font(printing::PrintFamily(name));
  font.setPointSize(11);
  label->setFont(font);
  label->setText(QStringLiteral("Example Font!"));
}

}  // namespace

std::span<const PrintingPart::CatalogSelector> PrintingPart::CatalogSelectors() { return kSelectors; }

// Returns null for a number without an entry, such as 12, so the caller has to test the result.
// The pointer leads into the constant table and stays valid for the whole run.
const PrintingPart::CatalogSelector* PrintingPart::CatalogSelectorOf(int favouriteReport) {
  for (const CatalogSelector& selector : kSelectors)
    if (selector.report == favouriteReport) return &selector;
  return nullptr;
}

// The preview printer is built on the system printer, so that one has to be made first. The
// dialogs, the registry and the callback are put in the environment before Loaded() runs, so they
// are in place for whatever it does.
void PrintingPart::BuildPrintingPart() {
  TForm1& form = Form();
  SystemPrinter = std::make_unique<printing::QtPrinterBackend>();
  PreviewPrinter1 = std::make_unique<printing::TPreviewPrinter>(*SystemPrinter);
  printing::PreviewEnvironment& environment = PreviewPrinter1->Environment;
  environment.dialogs = &form.Services().dialogs;
  environment.registry = &form.Services().registry;
  environment.previewShown = [this] { PreviewShown(); };
  PreviewPrinter1->Loaded();
  // The tab itself is made as it first comes up (shell::BuildLatePage), before this runs.
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [this, &form](int index) {
    // Other tabs are ignored. The pictures and the report year are set again on every return to
    // the catalog, because the calendar may have moved to another year in the meantime.
    if (index == ShellPart::kCatalogPage) form.RunGuarded([this] { CatalogTabSheetShow(); });
  });
}

int PrintingPart::PrintDPI() const { return printing::EffectivePrintDpi(Form().Settings.Lx2003.PrintDPI); }

void PrintingPart::GenerateCalendar(int, int month, int year, calendar::TMonthGrid& grid, calendar::TWeekNumbers& weeks) {
  printing::GenerateCalendar(Form().Calendar, month, year, Form().Settings.Lx600.SundayFirst, grid, weeks);
}

// Opens a page and keeps its margins in PrintState, the same two fields RunCatalogPage fills from
// the frame its draw function returns.
printing::PageFrame PrintingPart::OpenCatalogPage(const printing::CatalogTitleChoice& choice, int titleSize,
                                                  int fontResolution) {
  const printing::PageFrame frame = printing::OpenPage(*PreviewPrinter1, choice, titleSize, fontResolution);
  PrintState.PrintXOffset = frame.xOffsetCm;
  PrintState.PrintYOffset = frame.yOffsetCm;
  return frame;
}

// DirectPrint is read at the moment of the call, so a caller that wants a preview or a direct
// print has to set it beforehand, as SpeedButton37Click does.
void PrintingPart::RunPrintedPage(const std::function<void()>& draw, bool alwaysPreview) {
  printing::RunGenerator(*PreviewPrinter1, {PrintState.DirectPrint, alwaysPreview, &Form().Services().dialogs}, draw);
}

void PrintingPart::PreviewShown() { Form().AlwaysOnTopOff(); }

// ---- Inputs of the printed calendars ----

printing::PrintInputs PrintingPart::GatherPrintInputs() {
  const TForm1& form = Form();
  const settings::TLx600Settings& options = form.Settings.Lx600;
  printing::PrintInputs in;
  // A month out of range is pulled to the nearer end, so 0 prints January and 13 prints December,
  // while the year is passed on unchanged.
  in.ChosenMonth = std::clamp(form.ChosenMonth, 1, 12);
  in.ChosenYear = form.ChosenYear;
  in.SundayFirst = options.SundayFirst;
  in.Calendar = form.Calendar;
  in.JulianYear = form.JulianYear;
  in.CalendarViewMode = form.Settings.Lx2003.CalendarViewMode;
  // The month the calendar shows is printed as its road left it (the chosen day's and today's
  // marks included); any other month, and the mini calendars, are laid out here.
  const bool reform = form.Calendar.Reform1752;
  int shownYear = 0, shownMonth = 0, shownDay = 0;
  // PreviousDate tells which month the ready grid belongs to. If it is 15 March 2024 and March
  // 2024 is chosen, the ready grid is used; if April 2024 is chosen, year or month differs and a
  // new grid is laid out.
  core::DecodeDate(form.Startup.PreviousDate, shownYear, shownMonth, shownDay);
  in.PrintMonthGrid = shownYear == in.ChosenYear && shownMonth == in.ChosenMonth
                          ? form.Shown.PrintMonthGrid
                          : printing::ViewMonthGrid(in.ChosenMonth, in.ChosenYear, in.SundayFirst, reform);
  // The two small months depend on CalendarViewMode. SpeedButton37Click may change that mode for
  // the length of one printout, so the inputs have to be gathered while the change is in force.
  const auto minis = printing::MiniCalendarMonths(in.ChosenMonth, in.ChosenYear, in.CalendarViewMode);
  in.MiniGrid1 = printing::ViewMonthGrid(minis[0].Month, minis[0].Year, in.SundayFirst, reform);
  in.MiniGrid2 = printing::ViewMonthGrid(minis[1].Month, minis[1].Year, in.SundayFirst, reform);
  in.MonthPicture = Form().MonthPictureForPrint();  // read whole on the first printout of the month
  for (int i = 1; i <= 4; ++i) in.PhaseIcons[static_cast<size_t>(i - 1)] = form.Pictures.PhaseIconBitmaps[i];
  // The organiser's table of the chosen year.
  static_assert(printing::kEventListRows == organiser::kMaxActiveEvents);
  const organiser::TMonthEventList& rows = form.EventScheme.Year.Rows;
  // The organiser counts its rows from 1 and the printed list from 0, so row 1 lands in entry 0.
  // The assertion above stops the build if the two row counts ever drift apart.
  for (int r = 1; r <= printing::kEventListRows; ++r) {
    const organiser::TEventListRec& row = rows[size_t(r)];
    in.MonthEventList[size_t(r - 1)] = {row.Name,   row.WeekdayText, row.DayText, row.MonthText,
                                        row.Weekday, row.Day,        row.Month,   row.Category};
  }
  // Both a missing box and a box with nothing selected (-1 + 1) give 0, which fails the range test
  // and leaves the scheme name unset. The first entry of the box is scheme 1.
  const int scheme = form.SchemeBox ? form.SchemeBox->currentIndex() + 1 : 0;
  if (scheme >= 1 && scheme <= settings::kSchemeSlots) in.SchemeName = options.SchemeNames[static_cast<size_t>(scheme)];
  const worldclock::TLocationState& home = form.Locations;
  in.Home = {home.HomeTimeZone, options.DaylightType, home.HomeDSTStartDay, home.HomeDSTEndDay,
             form.Startup.HomeDSTStartDayFlag, options.Clock24Hour};
  for (int i = 0; i < shell::kColourTableSize; ++i) in.ColourTable.push_back(printing::ColourFromRgb(shell::ColourTableColour(i)));
  in.HomeDescription = home.HomeDescription;
  in.HomeZoneDescription = home.HomeZoneDescription;
  TForm1& live = Form();
  shell::ShowLatePictures(live, TForm1::kMoonPage);  // a printout before the Moon Phases page came up
  in.MoonPicture = form.Views.MoonPhaseImage;
  // The three sources are owned by this object and the inputs get plain pointers to them. The next
  // call replaces the sources, so a PrintInputs must not be used after another one has been
  // gathered.
  MoonPhaseSource = std::make_unique<printing::SkyLibraryPhases>(live.SkyLib(), live.Calendar);
  DaySkySource = std::make_unique<printing::SkyLibraryDays>(live.SkyLib(), live.HomeSky(false),
                                                            live.Startup.HomeDSTStartDayFlag, live.Calendar);
  // The callback lives on after this method returns. That works because the captured reference
  // names the form itself and not a local variable.
  DayPlanetsSource = std::make_unique<printing::PlanetTableDays>([&live](int day, int month, int year) {
    // The Planets page's observer; the times of a date do not depend on the hour asked for.
    return live.HomeObserver(QDate(year, month, day), QTime(12, 0));
  });
  in.Phases = MoonPhaseSource.get();
  in.Sky = DaySkySource.get();
  in.Planets = DayPlanetsSource.get();
  // The calendar's year spinner always shows the chosen year.
  in.SpinnerYear = in.ChosenYear;
  if (shell::HasDiary(in.ChosenYear)) {
    // The day number of 31 December is the length of the year, 365 or 366. The text of day 1 goes
    // to entry 0 and so on without gaps; a year without a diary leaves the list empty.
    const int days = calendar::DayNumberOfDate(calendar::kGregorianMode, 31, 12, in.ChosenYear);
    in.DiaryTexts.reserve(static_cast<size_t>(days));
    for (int day = 1; day <= days; ++day)
      in.DiaryTexts.push_back(shell::DiaryText(form.DiaryTable, form.Diary2010, in.ChosenYear, day));
  }
  return in;
}

// Reads the widgets as they stand, so a margin or font that was typed but not yet stored with
// BitBtn1Click still reaches the page.
printing::CatalogPageChoice PrintingPart::CatalogChoice() {
  EnsureCatalogPage();  // a printed calendar may come before the tab (the tool bar's print)
  printing::CatalogPageChoice choice;
  // The list gives an empty name when nothing is selected, while the box gives its text as it
  // stands, which need not be a list entry. Both are passed on, and the choice between them is
  // left to the page code.
  choice.title.listFontName = ComboBox7->currentIndex() >= 0 ? ComboBox7->currentText() : QString();
  choice.title.boxFontName = dxfFontBox2->currentText();
  choice.title.italic = ToolButton17->isChecked();
  choice.title.centred = ToolButton18->isChecked();
  choice.title.xOffsetText = XOffset->text();
  choice.title.yOffsetText = YOffset->text();
  choice.printDpi = PrintDPI();
  // This is the value SpeedButton37Click stored at its last press; the keyboard is not asked again
  // here.
  choice.generateShift = GenerateShift;
  choice.colourIndex = ComboBox4->currentIndex();
  choice.monthIndex = ComboBox2->currentIndex();
  choice.countIndex = ComboBox5->currentIndex();
  return choice;
}

// ---- The printed calendars ----

void PrintingPart::RunCatalogPage(
    const std::function<printing::PageFrame(const printing::CatalogPageChoice&, printing::PrintInputs&)>& draw,
    bool alwaysPreview) {
  // The choice comes first because it builds the tab if needed. Both values are taken once, before
  // the generator starts, and the inputs go to the draw function by writable reference so that a
  // wrapper such as WithBlankFill can add its picture.
  const printing::CatalogPageChoice choice = CatalogChoice();
  printing::PrintInputs inputs = GatherPrintInputs();
  RunPrintedPage(
      [&] {
        // The lambda holds the local choice, inputs and draw function by reference, so the
        // generator has to be done with it before RunPrintedPage returns.
        const printing::PageFrame frame = draw(choice, inputs);
        PrintState.PrintXOffset = frame.xOffsetCm;
        PrintState.PrintYOffset = frame.yOffsetCm;
      },
      alwaysPreview);
}

void PrintingPart::OneYearCalendarClick() {
  RunCatalogPage([&](const auto& choice, auto& inputs) {
    return printing::DrawOneYearCalendar(*PreviewPrinter1, choice, printing::OneYearLayout::At300, inputs);
  });
}

// GenerateType comes here for any resolution other than 300, not just for 360.
void PrintingPart::OneYearCalendar360Click() {
  RunCatalogPage([&](const auto& choice, auto& inputs) {
    return printing::DrawOneYearCalendar(*PreviewPrinter1, choice, printing::OneYearLayout::At360, inputs);
  });
}

// The one page that passes alwaysPreview as true. ToolButton10Click calls it directly in Julian
// mode, so it does not go through GenerateType and its type numbers.
void PrintingPart::OneYearJulianCalendar360Click() {
  RunCatalogPage(
      [&](const auto& choice, auto& inputs) {
        return printing::DrawOneYearCalendar(*PreviewPrinter1, choice, printing::OneYearLayout::OldStyle, inputs);
      },
      true);
}

void PrintingPart::OneMonthWithEvents() {
  RunCatalogPage([&](const auto& choice, auto& inputs) {
    return printing::DrawOneMonthCalendar(*PreviewPrinter1, choice, printing::OneMonthLayout::WithEvents, inputs);
  });
}

void PrintingPart::OneMonthWithEventsAndView() {
  RunCatalogPage([&](const auto& choice, auto& inputs) {
    return printing::DrawOneMonthCalendar(*PreviewPrinter1, choice, printing::OneMonthLayout::WithEventsAndView,
                                          inputs);
  });
}

// The refresh has to come before RunCatalogPage, because GatherPrintInputs copies the organiser's
// rows there. In the other order the page would show the rows from before the refresh.
void PrintingPart::OneMonthWithEventsAndView2() {
  TForm1& form = Form();
  // The organiser reads the chosen scheme again and refreshes its event rows.
  form.EventDisplay2(true, false, true);
  RunCatalogPage([&](const auto& choice, auto& inputs) {
    return printing::DrawOneMonthCalendar(*PreviewPrinter1, choice, printing::OneMonthLayout::PictureAboveGrid,
                                          inputs);
  });
}

void PrintingPart::OneMonthWithViewClick() {
  RunCatalogPage([&](const auto& choice, auto& inputs) {
    return printing::DrawOneMonthWithView(*PreviewPrinter1, choice, inputs);
  });
}

void PrintingPart::ThreeMonthNoViewClick() {
  RunCatalogPage([&](const auto& choice, auto& inputs) {
    return printing::DrawThreeMonthCalendar(*PreviewPrinter1, choice, printing::ThreeMonthLayout::NoView, inputs);
  });
}

void PrintingPart::ThreeMonthWithViewBClick() {
  RunCatalogPage([&](const auto& choice, auto& inputs) {
    return printing::DrawThreeMonthCalendar(*PreviewPrinter1, choice, printing::ThreeMonthLayout::WithViewB, inputs);
  });
}

// Report 6. SpeedButton37Click adjusts CalendarViewMode for reports 8 and 9 but not for this one,
// so its small months follow the stored mode as it is.
void PrintingPart::ThreeMonthWithViewClick() {
  RunCatalogPage([&](const auto& choice, auto& inputs) {
    return printing::DrawThreeMonthCalendar(*PreviewPrinter1, choice, printing::ThreeMonthLayout::WithView, inputs);
  });
}

namespace {

// A month-block page of the catalog.
auto YearBlocks(printing::TPreviewPrinter& printer, printing::YearBlockLayout layout) {
  // The layout is captured by value because the parameter is gone once this function returns; the
  // printer is captured by reference and has to outlive the lambda. With its auto return type the
  // function must stay defined ahead of the methods that call it.
  return [&printer, layout](const printing::CatalogPageChoice& choice, printing::PrintInputs& inputs) {
    return printing::DrawYearBlockCalendar(printer, choice, layout, inputs);
  };
}

}  // namespace

void PrintingPart::ThreeYearHorizontalClick() {
  RunCatalogPage(YearBlocks(*PreviewPrinter1, printing::YearBlockLayout::ThreeYearRows));
}

void PrintingPart::TwoYearCalendarBClick() {
  RunCatalogPage(YearBlocks(*PreviewPrinter1, printing::YearBlockLayout::TwoYearRows));
}

// Despite the name, this draws the YearWithPicture layout; it is report 16.
void PrintingPart::TwoYearCalendarBClick4() {
  RunCatalogPage(YearBlocks(*PreviewPrinter1, printing::YearBlockLayout::YearWithPicture));
}

// Despite the name, this draws the YearWithEvents layout; it is report 15.
void PrintingPart::TwoYearCalendarBClick3() {
  RunCatalogPage(YearBlocks(*PreviewPrinter1, printing::YearBlockLayout::YearWithEvents));
}

void PrintingPart::ThreeYearVerticalClick() {
  RunCatalogPage([this](const printing::CatalogPageChoice& choice, printing::PrintInputs& inputs) {
    return printing::DrawThreeYearColumns(*PreviewPrinter1, choice, inputs);
  });
}

// Despite the name, this draws the perpetual calendar, which has a drawing function of its own
// instead of a block layout; it is report 17.
void PrintingPart::TwoYearCalendarBClick2() {
  RunCatalogPage([this](const printing::CatalogPageChoice& choice, printing::PrintInputs& inputs) {
    return printing::DrawPerpetualCalendar(*PreviewPrinter1, choice, inputs);
  });
}

void PrintingPart::MoonPhaseCalendarClick() {
  RunCatalogPage([this](const printing::CatalogPageChoice& choice, printing::PrintInputs& inputs) {
    return printing::DrawMoonPhaseCalendar(*PreviewPrinter1, choice, printing::MoonPhaseVariant::Plain, inputs);
  });
}

// Report 4 takes this variant when GenerateShift is set, that is, when Shift was down as
// SpeedButton37Click ran.
void PrintingPart::MoonPhaseCalendarClick3() {
  RunCatalogPage([this](const printing::CatalogPageChoice& choice, printing::PrintInputs& inputs) {
    return printing::DrawMoonPhaseCalendar(*PreviewPrinter1, choice, printing::MoonPhaseVariant::WithDaylightSaving,
                                           inputs);
  });
}

void PrintingPart::OneMonthWithAstro() {
  RunCatalogPage([this](const printing::CatalogPageChoice& choice, printing::PrintInputs& inputs) {
    return printing::DrawAstronomyMonth(*PreviewPrinter1, choice, printing::AstronomyMonthLayout::Plain, inputs);
  });
}

void PrintingPart::OneMonthWithAstroView() {
  RunCatalogPage([this](const printing::CatalogPageChoice& choice, printing::PrintInputs& inputs) {
    return printing::DrawAstronomyMonth(*PreviewPrinter1, choice, printing::AstronomyMonthLayout::WithPicture, inputs);
  });
}

void PrintingPart::OneMonthWithAstroPlanets() {
  RunCatalogPage([this](const printing::CatalogPageChoice& choice, printing::PrintInputs& inputs) {
    return printing::DrawAstronomyMonth(*PreviewPrinter1, choice, printing::AstronomyMonthLayout::WithPlanets, inputs);
  });
}

namespace {

// A catalog page at a fixed resolution.
printing::CatalogPageChoice AtDpi(printing::CatalogPageChoice choice, int dpi) {
  // The choice came in by value, so only this copy gets the new resolution and the caller's choice
  // keeps the one from the settings.
  choice.printDpi = dpi;
  return choice;
}

auto Gazette(printing::TPreviewPrinter& printer, int dpi, printing::GazetteContent content) {
  return [&printer, dpi, content](const printing::CatalogPageChoice& choice, printing::PrintInputs& inputs) {
    return printing::DrawMonthGazette(printer, AtDpi(choice, dpi), content, inputs);
  };
}

// The diary and the planner: their page with the brush picture of its blank rows.
using StripPage = printing::PageFrame (*)(printing::TPreviewPrinter&, const printing::CatalogPageChoice&,
                                          const printing::PrintInputs&);
// Diary and planner have the same signature, so a plain function pointer lets them share this
// wrapper. GatherPrintInputs leaves BlankFill alone, so it has to be set here before the draw
// call. The picture is captured by value because the lambda outlives the argument; copying a
// QImage shares its pixels.
auto WithBlankFill(printing::TPreviewPrinter& printer, int dpi, const QImage& fill, StripPage draw) {
  return [&printer, dpi, fill, draw](const printing::CatalogPageChoice& choice, printing::PrintInputs& inputs) {
    inputs.BlankFill = fill;
    return draw(printer, AtDpi(choice, dpi), inputs);
  };
}

}  // namespace

void PrintingPart::ViewGazette() { RunCatalogPage(Gazette(*PreviewPrinter1, 300, printing::GazetteContent::Events)); }

void PrintingPart::ViewGazette360() { RunCatalogPage(Gazette(*PreviewPrinter1, 360, printing::GazetteContent::Events)); }

// The blank and the diary gazette are drawn at 360 whatever the print setting says; only the
// events gazette, report 20, has a 300 version.
void PrintingPart::ViewGazette360b() { RunCatalogPage(Gazette(*PreviewPrinter1, 360, printing::GazetteContent::Blank)); }

void PrintingPart::ViewGazette360e() { RunCatalogPage(Gazette(*PreviewPrinter1, 360, printing::GazetteContent::Diary)); }

// Picks one of two brush pictures and returns a null image if it cannot be used. The user is
// warned, but the printout goes on, so callers need no test of their own.
QImage PrintingPart::BlankFillPicture(bool first) {
  TForm1& form = Form();
  const QString path = core::JoinPath(form.ProgramFolder, first ? QStringLiteral("Backgrounds\\MyBrushBitmap.bmp")
                                                                : QStringLiteral("Backgrounds\\MyBrushBitmap2.bmp"));
  form.FileError(path);
  QImage picture;
  QString why;
  // A load also counts as failed when it leaves a null picture behind. The reason may then be
  // empty, and the message falls back on its own wording.
  if (!shell::LoadPictureFile(path, picture, &why) || picture.isNull()) {
    form.Services().dialogs.MessageDlg(
        QStringLiteral("The brush picture %1 cannot be used. %2\rThe empty days of the page are filled black.")
            .arg(path, why.isEmpty() ? QStringLiteral("It is damaged.") : why),
        platform::MsgType::Warning, platform::mbOK);
    return {};
  }
  return picture;
}

// The brush is loaded while the arguments are built, so a warning about it appears before the
// generator starts. With GenerateShift set it is MyBrushBitmap.bmp, otherwise MyBrushBitmap2.bmp.
void PrintingPart::ViewDiary() {
  RunCatalogPage(WithBlankFill(*PreviewPrinter1, 300, BlankFillPicture(GenerateShift), printing::DrawPrintedDiary));
}

void PrintingPart::ViewDiary360() {
  RunCatalogPage(WithBlankFill(*PreviewPrinter1, 360, BlankFillPicture(GenerateShift), printing::DrawPrintedDiary));
}

void PrintingPart::ViewPlanner() {
  // The planner asks PlannerShift which brush it needs instead of using GenerateShift directly.
  // The choice is put at the same resolution the page will be drawn with, so that the brush and
  // the page are decided from the same values; keep the two numbers equal.
  const QImage fill = BlankFillPicture(printing::PlannerShift(AtDpi(CatalogChoice(), 300)));
  RunCatalogPage(WithBlankFill(*PreviewPrinter1, 300, fill, printing::DrawYearPlanner));
}

void PrintingPart::ViewPlanner360() {
  const QImage fill = BlankFillPicture(printing::PlannerShift(AtDpi(CatalogChoice(), 360)));
  RunCatalogPage(WithBlankFill(*PreviewPrinter1, 360, fill, printing::DrawYearPlanner));
}

// In Julian mode the old style year is generated at once. Otherwise the catalog tab is opened, and
// a change of page then leads to CatalogTabSheetShow through the connection made in
// BuildPrintingPart.
void PrintingPart::ToolButton10Click() {
  TForm1& form = Form();
  if (form.Calendar.JulianMode) {
    OneYearJulianCalendar360Click();
    return;
  }
  form.PageControl1->SetMultiLine(true);
  form.PageControl1->SetActivePageIndex(ShellPart::kCatalogPage);
}

// ---- The Catalog tab ----

namespace {

// The picture at the size of its label, as a label with scaled contents would paint it (the
// same smooth scaling of the same pixels), so the label holds a thumbnail and not a full-size
// pixmap of a picture drawn at a fraction of its size.
QPixmap ThumbnailFor(const QLabel* label, const QImage& picture) {
  const QPixmap whole = QPixmap::fromImage(picture);
  // The label is measured in device pixels: 200 by 150 at a ratio of 2 asks for 400 by 300. A null
  // picture, a label without area or a picture already of that size is returned unscaled. The
  // proportions are not kept, so the picture fills the label.
  const QSize size = label->contentsRect().size() * label->devicePixelRatio();
  if (whole.isNull() || size.isEmpty() || whole.size() == size) return whole;
  return QPixmap::fromImage(whole.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

void PrintingPart::ShowCatalogPictures() {
  if (!PreviewImg) return;  // the tab shows them as it comes up
  const TForm1& form = Form();
  // The form's views keep the full-size pictures and the labels get scaled copies, so this can be
  // called again after any change of a view without loss of quality.
  PreviewImg->setPixmap(ThumbnailFor(PreviewImg, form.Views.PreviewImg));
  CatalogImg->setPixmap(ThumbnailFor(CatalogImg, form.Views.CatalogImg));
  dxfLabel14->setText(form.Views.dxfLabel14);
}

// Tells whether one of the listed reports is selected. Before the tab is built the buttons are
// null, and the waiting type is compared instead: a waiting type 4 gives true, and no waiting type
// (0) matches none of the numbers.
bool PrintingPart::YearReportDown() const {
  for (int id : {1, 4, 10, 11, 18}) {
    const QToolButton* button = CatalogButtons[static_cast<size_t>(id)];
    if (button ? button->isChecked() : id == catalogWaiting_.type) return true;
  }
  return false;
}

// Keeps the catalog's month list on the month the calendar shows, except while one of the reports
// tested by YearReportDown is selected. Without the tab the index is stored according to whether a
// type was chosen before it: type first, then May, puts 4 in monthAfterType.
void PrintingPart::FollowShownMonth(int month) {
  if (YearReportDown()) return;
  if (!ComboBox2) {
    (catalogWaiting_.type ? catalogWaiting_.monthAfterType : catalogWaiting_.monthBeforeType) = month - 1;
    return;
  }
  // The list follows the calendar here, so its listeners must not take the change for a choice
  // made by the user.
  const QSignalBlocker quiet(ComboBox2);
  ComboBox2->setCurrentIndex(month - 1);
}

// An unknown number changes nothing. A known one becomes the favourite, its sample picture
// replaces the previous one, and its stored settings are either shown at once or kept waiting for
// the tab.
void PrintingPart::SelectCatalogType(int id) {
  const printing::CatalogType* type = printing::CatalogTypeOf(id);
  if (!type) return;
  TForm1& form = Form();
  form.Settings.Lx2003.FavouriteReport = id;
  const QString sample = core::JoinPath(form.ProgramFolder, QString::fromLatin1(type->sample));
  form.FileError(sample);
  QImage picture;
  // A picture loaded ahead is used first, and the disk is read only if there is none. When both
  // fail the error is reported, but the type is selected all the same.
  if (!form.PicturesAhead.Take(sample, picture) && !shell::LoadPictureFile(sample, picture))
    form.DamagedFileError(sample);
  form.Pictures.CatalogSampleBitmap = picture;
  form.Views.PreviewImg = picture;

  // Settings are kept by slot and not by type number, so the slot from the type table has to be
  // used for these arrays.
  const size_t slot = static_cast<size_t>(type->slot);
  const printing::CatalogSelection s = printing::SelectCatalogType(
      *type, form.Settings.Lx2003.CatalogTypeSettings[slot], form.Settings.Lx2006.CatalogItalic[slot],
      form.Settings.Lx2006.CatalogCentre[slot], form.ChosenMonth, int(printing::FontSizeItems().size()));
  // From here on, ToolButton17Click, ToolButton18Click and BitBtn1Click write to this slot.
  Catalog.CatalogSlot = s.slot;
  if (!PreviewImg) {
    // Shown as the tab is made. Only start-up chooses before that, once: a choice replaces the
    // one before it, and the month box's index set since then comes before it.
    TCatalogWaiting& waiting = catalogWaiting_;
    // If month index 4 was set after type 2 and type 3 is chosen now, the 4 moves in front of type
    // 3 and the later place is emptied. A month that type 3 brings with it then wins over the 4,
    // just as it would with the tab open.
    if (waiting.monthAfterType) waiting.monthBeforeType = std::exchange(waiting.monthAfterType, std::nullopt);
    waiting.type = id;
    waiting.selection = s;
    return;
  }
  ShowCatalogType(id, s);
}

void PrintingPart::ShowCatalogType(int id, const printing::CatalogSelection& s) {
  // Makes the buttons act as one group. If the number has no button, the comparison fails for all
  // existing ones and they all come up. In Qt setChecked() emits toggled but not clicked, so click
  // handlers do not run.
  for (QToolButton* button : CatalogButtons)
    if (button) button->setChecked(button == CatalogButtons[static_cast<size_t>(id)]);

  ComboBox12->hide();
  XOffset->setText(s.xOffset);
  YOffset->setText(s.yOffset);
  // Italic, centring and the month below are optional: where the selection carries no value, the
  // widget keeps its present state.
  if (s.italic) ToolButton17->setChecked(*s.italic);
  if (s.centred) ToolButton18->setChecked(*s.centred);
  SelectFontName(ComboBox7, s.fontName);
  SelectFontName(dxfFontBox2, s.fontName);
  dxfFontBox2->setEditText(s.fontName);
  FontCombo->setCurrentIndex(s.fontSizePosition);

  // The items have to be replaced before the position is set, since an index means nothing until
  // its entry exists.
  ComboBox5->clear();
  ComboBox5->addItems(s.countItems);
  ComboBox5->setEnabled(s.countEnabled);
  ComboBox5->setCurrentIndex(s.countPosition);
  if (s.monthPosition) ComboBox2->setCurrentIndex(*s.monthPosition);
  ComboBox2->setEnabled(s.monthEnabled);
  // The colour list is only ever switched on here; a type without this flag leaves it as it was.
  if (s.colourListEnabled) ComboBox4->setEnabled(true);
  dxfFontBoxChange();
  ShowCatalogPictures();
}

void PrintingPart::ComboBox7Change() { ShowFontSample(Label260, ComboBox7->currentText()); }

// The sample follows the text of the box, then the selected list entry if the box is empty, and an
// empty name if there is neither. ComboBox7Change in contrast shows the list entry even when the
// box holds another name.
void PrintingPart::dxfFontBoxChange() {
  const QString box = dxfFontBox2->currentText();
  ShowFontSample(Label260, !box.isEmpty() ? box : ComboBox7->currentIndex() >= 0 ? ComboBox7->currentText() : QString());
}

// Changes the setting of the current slot in memory only; nothing is written to disk here.
void PrintingPart::ToolButton17Click() {
  Form().Settings.Lx2006.CatalogItalic[static_cast<size_t>(Catalog.CatalogSlot)] = ToolButton17->isChecked();
}

void PrintingPart::ToolButton18Click() {
  Form().Settings.Lx2006.CatalogCentre[static_cast<size_t>(Catalog.CatalogSlot)] = ToolButton18->isChecked();
}

void PrintingPart::BitBtn1Click() {
  TForm1& form = Form();
  const QString snap = core::JoinPath(form.ProgramFolder, QStringLiteral("Sounds/SNAP.WAV"));
  // The sound is optional: without a sound service or without the file the save goes on silently.
  if (platform::Sound* sound = form.Services().sound; sound && core::FileExists(snap)) sound->Play(snap, false);
  // Both margins are checked before anything is stored, so bad input leaves the slot and the saved
  // settings as they were and the typed text in the boxes.
  if (const auto problem = printing::MarginProblem(XOffset->text(), YOffset->text())) {
    form.Services().dialogs.MessageDlg(*problem, platform::MsgType::Warning, platform::mbOK);
    return;
  }
  // The margins are brought to their saved form and written back, so the boxes show exactly what
  // the slot receives.
  const QString x = printing::SavedMarginText(XOffset->text());
  const QString y = printing::SavedMarginText(YOffset->text());
  XOffset->setText(x);
  YOffset->setText(y);
  Catalog.FontBitValue = printing::FontBitOf(FontCombo->currentIndex());
  settings::TCatalogSettingsRec& slot =
      form.Settings.Lx2003.CatalogTypeSettings[static_cast<size_t>(Catalog.CatalogSlot)];
  slot.XOffset = x;
  slot.YOffset = y;
  slot.FontName = dxfFontBox2->currentText();
  slot.FontBit = Catalog.FontBitValue;
  settings::SaveCatalogSettings(form.ProgramFolder, form.Settings, form.Services().dialogs);
}

// Maps a type number to its page. Where a page comes in two resolutions, 300 takes the first
// method and every other value the second. A number without a case gets a message if the type
// table knows it and is ignored silently if not.
void PrintingPart::GenerateType(int id) {
  switch (id) {
    case 1: PrintDPI() == 300 ? OneYearCalendarClick() : OneYearCalendar360Click(); return;
    case 2: OneMonthWithEvents(); return;
    case 3: OneMonthWithEventsAndView(); return;
    case 6: ThreeMonthWithViewClick(); return;
    case 7: OneMonthWithViewClick(); return;
    case 8: ThreeMonthNoViewClick(); return;
    case 9: ThreeMonthWithViewBClick(); return;
    case 4: GenerateShift ? MoonPhaseCalendarClick3() : MoonPhaseCalendarClick(); return;
    case 5: OneMonthWithAstro(); return;
    case 10: TwoYearCalendarBClick(); return;
    case 11: ThreeYearVerticalClick(); return;
    case 13: PrintDPI() == 300 ? ViewPlanner() : ViewPlanner360(); return;
    case 14: PrintDPI() == 300 ? ViewDiary() : ViewDiary360(); return;
    case 15: TwoYearCalendarBClick3(); return;
    case 16: TwoYearCalendarBClick4(); return;
    case 17: TwoYearCalendarBClick2(); return;
    case 18: ThreeYearHorizontalClick(); return;
    case 19: OneMonthWithAstroPlanets(); return;
    case 20: PrintDPI() == 300 ? ViewGazette() : ViewGazette360(); return;
    case 21: OneMonthWithEventsAndView2(); return;
    case 22: ViewGazette360b(); return;
    case 23: ViewGazette360e(); return;
    default: break;
  }
  const printing::CatalogType* type = printing::CatalogTypeOf(id);
  if (!type) return;
  // Captions are written for buttons, where a double ampersand stands for a plain one, so "A && B"
  // has to become "A & B" in a message.
  Form().Services().dialogs.MessageDlg(
      QStringLiteral("The page \"%1\" cannot be printed by this version of Orlenda yet.")
          .arg(QString::fromLatin1(type->caption).replace(QStringLiteral("&&"), QStringLiteral("&"))),
      platform::MsgType::Information, platform::mbOK);
}

void PrintingPart::SpeedButton37Click() {
  TForm1& form = Form();
  // This button leads to the preview, so a direct print left set by an earlier action has to be
  // cleared before the page runs.
  PrintState.DirectPrint = false;
  const int month = form.ChosenMonth;
  const int year = form.ChosenYear;
  GenerateShift = form.ShiftKeyDown();
  {
    // The year is only being copied from the calendar, so the spinner's listeners are kept quiet;
    // the text field next to it is therefore filled by hand.
    const QSignalBlocker blocker(UpDown12);
    UpDown12->setValue(year);
    ReportYearEdit->setText(QString::number(year));
  }
  const int id = printing::FirstTypeDown([this](int type) {
    const QToolButton* button = CatalogButtons[static_cast<size_t>(type)];
    return button && button->isChecked();
  });
  // The three-month pages show the months of the mini calendars: the month before and after,
  // or the two after.
  int& mode = form.Settings.Lx2003.CalendarViewMode;
  // The mode is a reference to the stored setting, so the change reaches GatherPrintInputs. With
  // mode 0, report 8 runs with 2 and the 0 is put back afterwards; modes 1 and 2 are used as they
  // are. Without the last step a printout would change the user's view.
  const int savedMode = mode;
  const bool threeMonths = id == 8 || id == 9;
  if (threeMonths && mode != 1 && mode != 2) mode = 2;
  GenerateType(id);
  if (threeMonths) mode = savedMode;
  // The month and year noted at the start are put back, so the calendar stays where it was even if
  // generating the page moved them.
  form.ChosenMonth = month;
  form.ChosenYear = year;
}

void PrintingPart::CatalogTabSheetShow() {
  TForm1& form = Form();
  form.ShowFullSizePage(form.CatalogTabSheet);
  form.CatalogTabSheet->resize(536, form.CatalogTabSheet->height());
  ShowCatalogPictures();
  // The report year is the year the calendar shows.
  const QSignalBlocker blocker(UpDown12);
  UpDown12->setValue(form.ChosenYear);
}

void PrintingPart::ComboBox6Change() {
  TForm1& form = Form();
  settings::TLx600Settings& options = form.Settings.Lx600;
  // The list counts from 0 and the themes from 1, so nothing selected gives theme 0, which the
  // test below rejects.
  options.WallpaperTheme = ComboBox6->currentIndex() + 1;
  QString file = core::JoinPath(form.ProgramFolder, shell::CatalogTemplateFile(options.WallpaperTheme));
  // A theme out of range or without its template file falls back to theme 1. This is settled
  // before loading, so that the setting, the picture, the name and the list position agree.
  if (options.WallpaperTheme < 1 || options.WallpaperTheme > 3 || !core::FileExists(file)) {
    options.WallpaperTheme = 1;
    file = core::JoinPath(form.ProgramFolder, shell::CatalogTemplateFile(1));
    form.FileError(file);
  }
  QImage picture;
  if (!shell::LoadPictureFile(file, picture)) form.DamagedFileError(file);
  form.Pictures.LateCatalog = {};  // the theme's template replaces one start-up left
  form.Pictures.CatalogJpeg = picture;
  form.Views.CatalogImg = picture;
  form.Views.dxfLabel14 = shell::ThemeName(options.WallpaperTheme);
  {
    // The list may have to jump back to the first theme after a fallback. Blocking its signals
    // keeps that from starting this handler again.
    const QSignalBlocker blocker(ComboBox6);
    ComboBox6->setCurrentIndex(options.WallpaperTheme - 1);
  }
  ShowCatalogPictures();
  // The month pictures of the new set.
  form.ChangeView();
}

void PrintingPart::DPIBut1Click() { Form().Settings.Lx2003.PrintDPI = 300; }

void PrintingPart::DPIBut2Click() { Form().Settings.Lx2003.PrintDPI = 360; }

// Moves the whole calendar to the year of the spinner while keeping month and day where possible.
// If the picker has no valid date, the chosen month and day 1 are used.
void PrintingPart::UpDown12Click() {
  TForm1& form = Form();
  form.ChosenYear = UpDown12->value();
  const QDate shown = form.DateTimePicker1->date();
  const int month = shown.isValid() ? shown.month() : std::clamp(form.ChosenMonth, 1, 12);
  // The day is cut to the length of the month in the new year: 29 February 2024 moved to 2023
  // becomes min(29, 28) = 28. Uncut, the QDate would be invalid.
  const int day = std::min(shown.isValid() ? shown.day() : 1,
                           calendar::DaysInMonthWithReform(form.Calendar, month, form.ChosenYear));
  const QDate date(form.ChosenYear, month, day);
  form.DateTimePicker1->setDate(date);
  form.DateTimePicker3->setDate(date);
  if (form.OnThisDayPicker) form.OnThisDayPicker->setDate(date);
  form.DateTimePicker1Change();
  ReportYearEdit->setText(QString::number(form.ChosenYear));
  form.RefreshEventsAndRows();
}

// Fills the colour list and sets the starting positions. EnsureCatalogPage calls it before the
// waiting choices, which may then overwrite these values.
void PrintingPart::ShowCatalogListDefaults() {
  shell::AddColourItems({ComboBox4});
  ComboBox4->setCurrentIndex(4);
  ComboBox5->setEnabled(false);
  ComboBox2->setCurrentIndex(0);
  ComboBox5->setCurrentIndex(11);
}

// Can be called any number of times; once the tab exists it returns at once. Code that touches the
// catalog's widgets outside the tab, such as CatalogChoice, has to come through here first.
void PrintingPart::EnsureCatalogPage() {
  if (PreviewImg) return;
  TForm1& form = Form();
  BuildCatalogPage();
  // What start-up and the calendar set, in their order.
  const TCatalogWaiting waiting = std::exchange(catalogWaiting_, {});
  ShowCatalogListDefaults();
  // Has to follow BuildCatalogPage: while PreviewImg is null the call would only set the waiting
  // flag again instead of filling the widgets.
  if (waiting.startSettings) ShowCatalogStartSettings();
  const auto showMonth = [this](std::optional<int> index) {
    if (!index) return;
    const QSignalBlocker quiet(ComboBox2);
    ComboBox2->setCurrentIndex(*index);
  };
  // The earlier month goes in first, then the type, which may bring its own month, then the later
  // month. With 2 before and 6 after the type, the list ends at 6; without the 6 the type's own
  // month stands, if it has one.
  showMonth(waiting.monthBeforeType);
  if (waiting.type) ShowCatalogType(waiting.type, waiting.selection);
  showMonth(waiting.monthAfterType);
  // The links are made last, so that what they connect does not react to the values set above.
  form.WireCatalogSteppers();
  shell::WireCatalogLinks(form);
}

void PrintingPart::ShowCatalogStartSettings() {
  if (!PreviewImg) {
    catalogWaiting_.startSettings = true;
    return;
  }
  const TForm1& form = Form();
  (form.Settings.Lx2003.PrintDPI == 360 ? DPIBut2 : DPIBut1)->setChecked(true);
  {
    // Only the stored theme is being shown, so its change handler must not load the template and
    // the month pictures again.
    const QSignalBlocker blocker(ComboBox6);
    ComboBox6->setCurrentIndex(std::clamp(form.Settings.Lx600.WallpaperTheme, 1, 3) - 1);
  }
  // The margins and font of slot 1 are shown until a type is selected; ShowCatalogType then
  // replaces them with those of its own slot.
  const settings::TCatalogSettingsRec& slot = form.Settings.Lx2003.CatalogTypeSettings[1];
  XOffset->setText(slot.XOffset);
  YOffset->setText(slot.YOffset);
  SelectFontName(ComboBox7, slot.FontName);
  SelectFontName(dxfFontBox2, slot.FontName);
  dxfFontBox2->setEditText(slot.FontName);
  dxfFontBoxChange();
}
