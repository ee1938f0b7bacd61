/*
 * Builds the main window's skeleton: a page control filled from one table of sheets and made the
 * central widget, plus two timers that are left stopped. BuildShellControls works on these
 * objects, placing controls on the sheets and starting Timer1, so BuildShellPart has to run before
 * it.
 */
#include "shell/ShellPart.h"

#include <QMainWindow>
#include <QTimer>

#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

// The cast is unchecked: it holds only while this object is the base part of a TForm1.
TForm1& ShellPart::Form() { return static_cast<TForm1&>(*this); }

void ShellPart::BuildShellPart(QMainWindow& window) {
  PageControl1 = new widgets::TPageControl(&window);
  struct SheetDef {
    // A pointer to member lets the loop store each new sheet in its own named field.
    widgets::TTabSheet* ShellPart::*member;
    const char* name;
    const char* caption;
  };
  // In page-index order.
  static const SheetDef kSheets[kPageCount] = {
      {&ShellPart::CalendarTabSheet, "CalendarTabSheet", "Calendar"},
      {&ShellPart::MoonTabSheet, "MoonTabSheet", "Moon Phases"},
      {&ShellPart::SunDialTabSheet, "SunDialTabSheet", "Sundial"},
      {&ShellPart::AstronomyTabSheet, "AstronomyTabSheet", "Sun & Moon"},
      {&ShellPart::EventsTabSheet, "EventsTabSheet", "Events"},
      {&ShellPart::OnThisDayTabSheet, "OnThisDayTabSheet", "On This Day"},
      {&ShellPart::LocationTabSheet, "LocationTabSheet", "Location"},
      {&ShellPart::ClockFacesTabSheet, "ClockFacesTabSheet", "World Clocks"},
      {&ShellPart::ConversionTabSheet, "ConversionTabSheet", "Conversion"},
      {&ShellPart::CatalogTabSheet, "CatalogTabSheet", "Catalog"},
      {&ShellPart::EventEditorTabSheet, "EventEditorTabSheet", "Event Schemes"},
      {&ShellPart::ContactsTabSheet, "ContactsTabSheet", "Contacts"},
      {&ShellPart::LXOriginalTabSheet, "LXOriginalTabSheet", "Compact"},
      {&ShellPart::ReportsTabSheet, "ReportsTabSheet", "Reports"},
      {&ShellPart::PreferencesTabSheet, "PreferencesTabSheet", "Preferences"},
      {&ShellPart::HelpTabSheet, "HelpTabSheet", "Help"},
      {&ShellPart::PlanetsTabSheet, "PlanetsTabSheet", "Planets"},
      {&ShellPart::RSSTabSheet, "RSSTabSheet", "News"},
      {&ShellPart::AboutTabSheet, "AboutTabSheet", "About"},
  };
  // A row's position must match the Page enum: "Compact" is the thirteenth row, so index 12,
  // kCompactPage. A row too few would still compile and leave a null member pointer to write
  // through.
  for (const SheetDef& def : kSheets) {
    auto* sheet = new widgets::TTabSheet(QString::fromLatin1(def.name), QString::fromLatin1(def.caption));
    this->*def.member = sheet;
    PageControl1->AddSheet(sheet);
  }
  window.setCentralWidget(PageControl1);
  // The handler holds a bare this, so it must not run once this object is gone.
  PageControl1->OnDrawTab = [this](QPainter& canvas, int tabIndex, const QRect& rect, bool active) {
    PageControl1DrawTab(canvas, tabIndex, rect, active);
  };

  Timer1 = new QTimer(&window);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTickMilliseconds);
  // No interval is set, so Qt's default of 0 stays: once started, it would fire on every turn of
  // the event loop.
  Timer2 = new QTimer(&window);
  Timer2->setObjectName(QStringLiteral("Timer2"));
}
