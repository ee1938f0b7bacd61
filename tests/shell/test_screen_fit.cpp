// Every page and window the program opens, started on the shipped folder, with the texts of
// each distance unit, each clock and two languages and a long home city name: no text is cut
// by its control and no two controls of a window stand across each other.
//
// With ORLENDA_PNG_DIR set, every view is also saved as <language>-<city>-<unit>-<clock>-<view>.png
// in that folder, to be looked at.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "core/ProfileFile.h"
#include "organiser/EventEditorDialog.h"
#include "printing/PreviewForm.h"
#include "printing/PreviewPrinter.h"
#include "shell/AutoRunForm.h"
#include "shell/Magnifier.h"
#include "shell/TForm5.h"
#include "shell/TipForm.h"
#include "timesync/AtomicForm.h"
#include "tools/ConvertForm.h"
#include "tools/FinanceForm.h"
#include "worldclock/CityDialogs.h"
#include "worldclock/CompareForm.h"
#include "worldclock/DeskClockForm.h"
#include "shell/TForm1.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFolderFixture.h"
#include "support/ShippedWindow.h"
#include "widgets/TabSheets.h"
#include "worldclock/LocationRecords.h"

namespace {

// A Wednesday of the longest month name, late in the evening: two-digit days and hours.
const QDateTime kMoment(QDate(2026, 9, 23), QTime(22, 58, 38));

// The longest place name of the shipped city lists.
constexpr char16_t kLongCity[] = u"Palikir - National Government Center";
constexpr char16_t kLongCountry[] = u"Micronesia";

const char* const kUnits[] = {"miles", "km", "radii", "au"};

class ScreenFit : public testsupport::ProgramFolderTest {
 protected:
  void TearDown() override {
    // The suite's language for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ProgramFolderTest::TearDown();
  }

  // The home place (the favourite start-up takes as home) renamed to the long name.
  void LongHomeCity() {
    const QString path = InProgramFolder(QStringLiteral("Data/Memorised Locations.TXT"));
    worldclock::TSlotFile favourites = worldclock::ReadSlotFile(path);
    const int home = core::ProfileFile(InProgramFolder(QStringLiteral("LX600.INI")))
                         .ReadInteger(u"Settings", u"Mem Location: ", 1);
    ASSERT_GE(home, 1);
    ASSERT_LE(home, favourites.Count);
    favourites.Slots[std::size_t(home)].City = QString::fromUtf16(kLongCity);
    favourites.Slots[std::size_t(home)].Country = QString::fromUtf16(kLongCountry);
    QString error;
    ASSERT_TRUE(worldclock::WriteSlotFile(path, favourites, &error, ProgramFolder())) << error.toStdString();
  }

  // Checks `window` as it stands now and saves its picture.
  void Look(QWidget& window, const QString& view) {
    QApplication::processEvents();
    const QString where = tag_ + u'-' + view;
    const QList<testsupport::LayoutFault> faults = testsupport::LayoutFaults(&window);
    if (!faults.isEmpty()) {
      ADD_FAILURE() << testsupport::DescribeLayoutFaults(where, faults).toStdString();
    }
    if (!pngFolder_.isEmpty()) {
      EXPECT_TRUE(window.grab().save(QStringLiteral("%1/%2.png").arg(pngFolder_, where)));
    }
  }

  // Each page by its tab, as the user opens it (a page is built when first shown).
  void LookAtPages(TForm1& form) {
    form.RSSTabSheet->SetTabVisible(true);
    for (int page = 0; page < TForm1::kPageCount; ++page) {
      if (form.PageControl1->ActivePageIndex() == page)
        form.PageControl1->SelectByTab(page == 0 ? 1 : 0);
      form.PageControl1->SelectByTab(page);
      Look(form, form.PageControl1->Sheet(page)->objectName());
    }
  }

  // The views a page changes into.
  void LookAtViews(TForm1& form) {
    form.PageControl1->SelectByTab(TForm1::kCalendarPage);
    for (QToolButton* mode : {form.ToolButton57, form.ToolButton55, form.ToolButton58, form.ToolButton56}) {
      mode->click();
      Look(form, QStringLiteral("calendar-") + mode->text());
    }
    form.PageControl1->SelectByTab(TForm1::kLocationPage);
    form.CityMapButton->setChecked(true);
    form.CityMapButtonClick();
    Look(form, QStringLiteral("cityview"));
    form.CityMapButton->setChecked(false);
    form.CityMapButtonClick();
    form.ToolButton44->setChecked(true);
    form.ToolButton44Click();
    Look(form, QStringLiteral("fullscreen-map"));
    form.ToolButton44->setChecked(false);
    form.ToolButton44Click();
    form.PageControl1->SelectByTab(TForm1::kCompactPage);
    form.ToolButton9->click();
    Look(form, QStringLiteral("oldstyle"));
    form.ToolButton9->click();
    // The largest results of the converters: a mile in millimetres, a square mile in feet.
    form.PageControl1->SelectByTab(TForm1::kConversionPage);
    for (const auto& [radio, edit] : {std::pair("MilesRadioButton", "DistanceEdit"), std::pair("SqMilesRadioButton", "AreaEdit")}) {
      form.ConversionTabSheet->findChild<QRadioButton*>(QLatin1String(radio))->click();
      form.ConversionTabSheet->findChild<QLineEdit*>(QLatin1String(edit))->setText(QStringLiteral("1"));
    }
    Look(form, QStringLiteral("conversion-large"));
    const struct {
      int page, slider;
    } sliders[] = {{TForm1::kEventsPage, 1}, {TForm1::kMoonPage, 3}, {TForm1::kAstronomyPage, 4}};
    for (const auto& s : sliders) {
      form.PageControl1->SelectByTab(s.page);
      form.ShowBrightnessSlider(s.slider);
      Look(form, QStringLiteral("slider%1").arg(s.slider));
    }
  }

  // A window the program opens: looked at as it shows, then closed again.
  void LookAtWindow(QWidget* window, const QString& view) {
    ASSERT_NE(window, nullptr) << view.toStdString();
    window->show();
    Look(*window, view);
    window->hide();
  }

  // Every window of its own the program opens, as the user opens it.
  void LookAtWindows(testsupport::ShippedWindow& started) {
    TForm1& form = *started.form;
    // The event editor on an event of the user's, without and with its month calendar.
    form.PageControl1->SelectByTab(TForm1::kEventEditorPage);
    started.EditFirstOwnEvent();
    Look(*form.Form2, QStringLiteral("editor"));
    form.Form2->CalendarButtonClick();
    Look(*form.Form2, QStringLiteral("editor-calendar"));
    form.Form2->hide();
    // The comparison window of each favourite.
    for (int slot = 1; slot <= 8; ++slot) {
      form.CompareSlotMouseDown(slot);
      Look(*form.Form4, QStringLiteral("compare%1").arg(slot));
    }
    form.Form4->hide();
    // The desk clock's settings, then the clock in each layout.
    form.Image3Click();
    worldclock::TForm6& clock = *form.Form6;
    clock.Timer1Timer();
    Look(clock, QStringLiteral("deskclock-settings"));
    for (int layout = 0; layout < 6; ++layout) {
      clock.Image1Click();
      clock.LayoutClick(layout);
      clock.Button4Click();
      clock.Timer1Timer();
      Look(clock, QStringLiteral("deskclock%1").arg(layout));
    }
    clock.hide();
    // The tools: autorun manager, tip, backup, clock synchronisation, magnifier.
    form.MainMenuItem(QStringLiteral("AutoRunManager1"))->trigger();
    LookAtWindow(form.findChild<TNewAutoRunForm*>(QString(), Qt::FindDirectChildrenOnly), QStringLiteral("autorun"));
    form.Button23Click();
    LookAtWindow(form.NewTipForm, QStringLiteral("tip"));
    form.BackupRestore1Click();
    LookAtWindow(form.Form5, QStringLiteral("backup"));
    form.ClockSync1Click();
    LookAtWindow(form.AtomicForm, QStringLiteral("clocksync"));
    form.Magnifier1Click();
    LookAtWindow(form.Form11, QStringLiteral("magnifier"));
    // The Location page's city windows.
    form.PageControl1->SelectByTab(TForm1::kLocationPage);
    form.WorldClockPart::Button1Click();
    LookAtWindow(form.CityDialogs.NewCityForm, QStringLiteral("newcity"));
    form.Button16Click();
    LookAtWindow(form.CityDialogs.ReplaceForm, QStringLiteral("replace"));
    // The Conversion page's calculators.
    form.PageControl1->SelectByTab(TForm1::kConversionPage);
    form.BitBtn4Click();
    LookAtWindow(form.ConvertForm1, QStringLiteral("currency"));
    form.ToolsPart::BitBtn2Click();
    LookAtWindow(form.Fc_Form1, QStringLiteral("loan"));
    // The top bar's colour grid.
    form.Appearance.ColourTarget = 1;
    form.ChangeBackground1Colour(Qt::LeftButton);
    LookAtWindow(form.ColourPanel1, QStringLiteral("colours"));
    // The print preview of the catalog's chosen calendar, its page choice and page setup.
    form.PageControl1->SelectByTab(TForm1::kCatalogPage);
    form.PreviewPrinter1->Environment.runModal = [this](QDialog& dialog) {
      dialog.show();
      Look(dialog, QString::fromLatin1(dialog.metaObject()->className()).section(u':', -1));
      if (auto* preview = qobject_cast<printing::TPreviewForm*>(&dialog)) {
        preview->PageNumSpeedClick();
        preview->PageSetup1Click();
      }
      dialog.hide();
      return int(QDialog::Rejected);
    };
    form.SpeedButton37Click();
  }

  // One start on the shipped folder in `language`, looked at with every unit and clock.
  void LookAtEverything(const QLocale& language, bool longCity) {
    CopyFactoryFolder();
    if (longCity) LongHomeCity();
    if (HasFailure()) return;
    QLocale::setDefault(language);
    testsupport::ShippedWindow started(InProgramFolder(QStringLiteral("orlenda")), kMoment);
    pngFolder_ = qEnvironmentVariable("ORLENDA_PNG_DIR");
    TForm1& form = *started.form;
    for (int unit = 0; unit < 4; ++unit)
      for (const bool hours24 : {false, true}) {
        tag_ = QStringLiteral("%1-%2-%3-%4")
                   .arg(language.bcp47Name(), longCity ? QStringLiteral("long") : QStringLiteral("shipped"),
                        QLatin1String(kUnits[unit]), hours24 ? QStringLiteral("24h") : QStringLiteral("12h"));
        form.DistanceBox->setCurrentIndex(unit);
        form.DistanceBoxChange();
        form.Hour24CheckBox->setChecked(hours24);
        form.Hour24CheckBoxClick();
        form.Timer1Timer();
        LookAtPages(form);
        LookAtViews(form);
        LookAtWindows(started);
      }
  }

  QString tag_;
  QString pngFolder_;
};

TEST_F(ScreenFit, EnglishShippedHome) { LookAtEverything(QLocale(QLocale::English, QLocale::UnitedKingdom), false); }
TEST_F(ScreenFit, EnglishLongHome) { LookAtEverything(QLocale(QLocale::English, QLocale::UnitedKingdom), true); }
TEST_F(ScreenFit, GermanShippedHome) { LookAtEverything(QLocale(QLocale::German, QLocale::Germany), false); }
TEST_F(ScreenFit, GermanLongHome) { LookAtEverything(QLocale(QLocale::German, QLocale::Germany), true); }

}  // namespace
