#include <QTimer>
#include <gtest/gtest.h>

#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "widgets/TabSheets.h"

TEST(MainWindow, PageControlHoldsTheNineteenSheetsInPageOrder) {
  testsupport::FakePlatform fakes;
  TForm1 form(fakes.Services());
  ASSERT_NE(form.PageControl1, nullptr);
  EXPECT_EQ(form.PageControl1->objectName(), "PageControl1");
  const char* const kNames[] = {
      "CalendarTabSheet", "MoonTabSheet",        "SunDialTabSheet",  "AstronomyTabSheet",  "EventsTabSheet",
      "OnThisDayTabSheet", "LocationTabSheet",   "ClockFacesTabSheet", "ConversionTabSheet", "CatalogTabSheet",
      "EventEditorTabSheet", "ContactsTabSheet", "LXOriginalTabSheet", "ReportsTabSheet",  "PreferencesTabSheet",
      "HelpTabSheet",     "PlanetsTabSheet",     "RSSTabSheet",      "AboutTabSheet"};
  ASSERT_EQ(form.PageControl1->PageCount(), 19);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(form.PageControl1->Sheet(i)->objectName(), kNames[i]) << i;
  // The fixed pages the handlers select by number.
  EXPECT_EQ(form.PageControl1->indexOf(form.LocationTabSheet), TForm1::kLocationPage);
  EXPECT_EQ(form.PageControl1->indexOf(form.LXOriginalTabSheet), 12);
  EXPECT_EQ(form.PageControl1->indexOf(form.AboutTabSheet), 18);
  EXPECT_EQ(form.Timer1->interval(), 1000);
}
