#pragma once
// The printable calendars of the Catalog tab and the print preview.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "calendar/MonthGrid.h"
#include "printing/CatalogTypes.h"
#include "printing/PageModel.h"
#include "printing/PrintInputs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TForm1;

namespace printing {
class PrinterBackend;
class TPreviewPrinter;
}  // namespace printing

class PrintingPart {
 public:
  // ---- The Catalog tab's controls (CatalogPage.cpp) ----
  // Made as the tab first comes up (or a printed calendar first asks for them): null before.

  // The type buttons, by type id (12 and 0 unused); a selector puts its button down.
  std::array<QToolButton*, printing::kCatalogTypes + 1> CatalogButtons{};
  QLabel* PreviewImg = nullptr;  // the chosen type's sample picture
  // The current type's print settings: margins in centimetres, the title font (the font list,
  // the font box that wins when not empty, the size list), italic and centred title.
  QLineEdit* XOffset = nullptr;
  QLineEdit* YOffset = nullptr;
  QComboBox* ComboBox7 = nullptr;
  QComboBox* dxfFontBox2 = nullptr;
  QComboBox* FontCombo = nullptr;
  QToolButton* ToolButton17 = nullptr;
  QToolButton* ToolButton18 = nullptr;
  QLabel* Label260 = nullptr;  // "Example Font!" in the chosen font
  // The catalog's first month (January to December), number of months ("1" to "12") and
  // list colour (the colour table); ComboBox12 is hidden by every selector.
  QComboBox* ComboBox2 = nullptr;
  QComboBox* ComboBox5 = nullptr;
  QComboBox* ComboBox4 = nullptr;
  QComboBox* ComboBox12 = nullptr;
  // The picture set of the picture calendars, its template picture and its name.
  QComboBox* ComboBox6 = nullptr;
  QLabel* CatalogImg = nullptr;
  QLabel* dxfLabel14 = nullptr;
  QRadioButton* DPIBut1 = nullptr;  // 300 dpi
  QRadioButton* DPIBut2 = nullptr;  // 360 dpi
  // The report year: the spinner and its edit.
  QSpinBox* UpDown12 = nullptr;
  QLineEdit* ReportYearEdit = nullptr;
  QPushButton* BitBtn1 = nullptr;        // Save
  QPushButton* SpeedButton37 = nullptr;  // Generate

  // The Shift key was held at Generate: lists print in navy.
  bool GenerateShift = false;
  // The catalog's own state: the slot of the type chosen last and the size-list value Save
  // computed last.
  struct TCatalogState {
    int CatalogSlot = 1;
    int FontBitValue = 0;
  };
  TCatalogState Catalog;

  // ---- The printer and the page model of the printed calendars ----

  // The document every printed calendar draws into, on the system's printers.
  std::unique_ptr<printing::PrinterBackend> SystemPrinter;
  std::unique_ptr<printing::TPreviewPrinter> PreviewPrinter1;
  // What the last printed page read and how it ends.
  struct TPrintState {
    double PrintXOffset = printing::kDefaultMarginCm;  // the margins as last read, in centimetres
    double PrintYOffset = printing::kDefaultMarginCm;
    bool DirectPrint = false;  // print at once instead of previewing
  };
  TPrintState PrintState;
  // Where the printed calendars get their moon phases and the days' sun and moon texts: the
  // astronomy library, for the home location as it is when a page is generated.
  std::unique_ptr<printing::MoonPhaseProvider> MoonPhaseSource;
  std::unique_ptr<printing::DaySkyProvider> DaySkySource;
  // The planets' rise, transit and set of each day at home, as the Planets page gives them.
  std::unique_ptr<printing::DayPlanetsProvider> DayPlanetsSource;

  // The font resolution of the printed calendars (the stored "DPI:", 300 unless 360).
  int PrintDPI() const;
  // The month grid of the printed calendars in the week start of the settings.
  void GenerateCalendar(int unused, int month, int year, calendar::TMonthGrid& grid, calendar::TWeekNumbers& weeks);
  // The page opening with the Catalog tab's title font and margins; keeps the margins read.
  printing::PageFrame OpenCatalogPage(const printing::CatalogTitleChoice& choice, int titleSize, int fontResolution);
  // A generator's drawing followed by the page closing (preview, or print when DirectPrint
  // is set and the generator may print); a failed drawing shows a message and what it drew.
  void RunPrintedPage(const std::function<void()>& draw, bool alwaysPreview = false);
  // The preview window is up: the main window stops staying on top, so the preview can come
  // to the front.
  void PreviewShown();

  // What the printed calendars print of the other parts, as they hold it now.
  // Whether the selector of a year report (one year, the moon phases, three years either way,
  // two years) is down (or, before the tab is made, chosen last).
  bool YearReportDown() const;
  // The calendar's month (1 to 12) is also the catalog's first month, unless a year report is
  // chosen.
  void FollowShownMonth(int month);
  printing::PrintInputs GatherPrintInputs();
  // What the Catalog tab's controls say (the tab made first if it is not yet).
  printing::CatalogPageChoice CatalogChoice();

  // ---- The printed calendars (each draws one page, then previews or prints it) ----

  void OneYearCalendarClick();
  void OneYearCalendar360Click();
  // The old-style view's year with its grids; always previewed.
  void OneYearJulianCalendar360Click();
  void OneMonthWithEvents();
  void OneMonthWithEventsAndView();
  // Re-reads the chosen event scheme first.
  void OneMonthWithEventsAndView2();
  void OneMonthWithViewClick();
  void ThreeMonthNoViewClick();
  void ThreeMonthWithViewBClick();
  void ThreeMonthWithViewClick();
  void ThreeYearHorizontalClick();
  void ThreeYearVerticalClick();
  void TwoYearCalendarBClick();
  void TwoYearCalendarBClick2();
  void TwoYearCalendarBClick3();
  void TwoYearCalendarBClick4();
  // The year's moon phases; with Shift the caption tells the daylight-saving state.
  void MoonPhaseCalendarClick();
  void MoonPhaseCalendarClick3();
  // The shown month with its sun, moon and phases; the picture variant; the month with its
  // phases and the planets' rise, transit and set of every day.
  void OneMonthWithAstro();
  void OneMonthWithAstroView();
  void OneMonthWithAstroPlanets();
  // The month gazette at 300 and 360 dpi; at 360 with empty day blocks to write in, and with
  // the day's diary text in place of the events.
  void ViewGazette();
  void ViewGazette360();
  void ViewGazette360b();
  void ViewGazette360e();
  // A month of the diary, and the year planner; their blank rows take a brush picture of the
  // program folder (a missing one ends the program like any required file, an unreadable one
  // prints them black after a message).
  void ViewDiary();
  void ViewDiary360();
  void ViewPlanner();
  void ViewPlanner360();
  // The main tool bar's print button: the old-style year while the old-style view is on,
  // else the Catalog tab.
  void ToolButton10Click();

  // ---- The Catalog tab's handlers ----

  // The catalog type selectors, one per printed report: each selects its type, shows its
  // sample and restores its print settings into the tab's controls.
  void SpeedButton28Click() { SelectCatalogType(1); }
  void SpeedButton34Click() { SelectCatalogType(2); }
  void SpeedButton52Click() { SelectCatalogType(3); }
  void SpeedButton35Click() { SelectCatalogType(4); }
  void SpeedButton36Click() { SelectCatalogType(5); }
  void SpeedButton21Click() { SelectCatalogType(6); }
  void SpeedButton61Click() { SelectCatalogType(7); }
  void SpeedButton43Click() { SelectCatalogType(8); }
  void SpeedButton62Click() { SelectCatalogType(9); }
  void SpeedButton4Click() { SelectCatalogType(10); }
  void SpeedButton63Click() { SelectCatalogType(11); }
  void SpeedButton66Click() { SelectCatalogType(13); }
  void SpeedButton3Click() { SelectCatalogType(14); }
  void SpeedButton12Click() { SelectCatalogType(15); }
  void SpeedButton10Click() { SelectCatalogType(16); }
  void SpeedButton11Click() { SelectCatalogType(17); }
  void SpeedButton64Click() { SelectCatalogType(18); }
  void SpeedButton20Click() { SelectCatalogType(19); }
  void SpeedButton55Click() { SelectCatalogType(20); }
  void SpeedButton19Click() { SelectCatalogType(21); }
  void SpeedButton22Click() { SelectCatalogType(22); }
  void SpeedButton24Click() { SelectCatalogType(23); }
  // The selector of a type id: its button down (the others up), the favourite report, its
  // sample picture (a missing one ends the program like any required file), its settings into
  // the controls and the lists set for it.
  void SelectCatalogType(int id);
  // The font list's and the font box's choice shown in the sample label.
  void ComboBox7Change();
  void dxfFontBoxChange();
  // The italic and centred buttons store their state into the current slot.
  void ToolButton17Click();
  void ToolButton18Click();
  // Save: the current type's margins and font into its slot, then all slots and "DPI:" to the
  // settings files. A margin that is not a number is refused with a message, nothing saved.
  void BitBtn1Click();
  // Generate: the page of the first type whose button is down.
  void SpeedButton37Click();
  void CatalogTabSheetShow();
  // The picture set of the picture calendars.
  void ComboBox6Change();
  void DPIBut1Click();
  void DPIBut2Click();
  // The report year: the calendar view shows the same date in that year.
  void UpDown12Click();
  // Start-up, once the print settings are read: the resolution's button, the picture set, and
  // slot 1's margins and font in the tab.
  void ShowCatalogStartSettings();
  // Makes the Catalog tab if it is not made yet, its controls as start-up and the calendar
  // would have left them.
  void EnsureCatalogPage();
  // The pictures of the tab (sample, picture set) as the main window holds them, as
  // thumbnails; again when a picture comes later.
  void ShowCatalogPictures();

  // The selector of each report number (the number a selector stores as the favourite).
  struct CatalogSelector {
    int report;
    const char* button;
    void (PrintingPart::*click)();
  };
  static std::span<const CatalogSelector> CatalogSelectors();
  // The selector of a favourite report; null for 0, 12 and numbers outside 1 to 23.
  static const CatalogSelector* CatalogSelectorOf(int favouriteReport);

 protected:
  PrintingPart();
  ~PrintingPart();
  void BuildPrintingPart();
  void BuildCatalogPage();
  TForm1& Form();
  const TForm1& Form() const;

 private:
  // Draws one of the catalog's pages and closes it.
  void RunCatalogPage(const std::function<printing::PageFrame(const printing::CatalogPageChoice&, printing::PrintInputs&)>& draw,
                      bool alwaysPreview = false);
  // The brush picture of the blank rows (the first one or the second); null after the message
  // when it cannot be read.
  QImage BlankFillPicture(bool first);
  // Runs the generator of a type; a type whose page is not built shows a message.
  void GenerateType(int id);
  // A chosen type shown in the tab: its button down, its settings, its lists and its sample.
  void ShowCatalogType(int id, const printing::CatalogSelection& s);
  // What start-up gives the lists: the colours, the first month January, twelve months.
  void ShowCatalogListDefaults();

  // What reached the Catalog tab before it was made, shown into it as it is made: the start
  // settings, the type chosen last with its settings as they were chosen, and the month box's
  // index the calendar set before and after that choice.
  struct TCatalogWaiting {
    bool startSettings = false;
    int type = 0;
    printing::CatalogSelection selection;
    std::optional<int> monthBeforeType;
    std::optional<int> monthAfterType;
  };
  TCatalogWaiting catalogWaiting_;
};
