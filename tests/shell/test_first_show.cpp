// Start-up leaves some work until a page first comes up (the pictures of the Location, On This
// Day, Planets and About pages, the quotation buttons' icons, the making of the Conversion,
// World Clocks, Contacts and Catalog pages, of the planet table and of the Calendar page's mini
// calendars and diary views): every page, first shown after the start, looks as it does in a
// window whose start did all of it, on the same program folder at the same moment.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "core/ProfileFile.h"
#include "organiser/EventRowsView.h"
#include "shell/ColourTable.h"
#include "shell/LatePictures.h"
#include "shell/PageBuilders.h"
#include "support/ProgramFolderFixture.h"
#include "support/ShippedWindow.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"
#include "worldclock/AnalogClock.h"
#include "worldclock/CompareForm.h"
#include "worldclock/GlobeView.h"
#include "worldclock/WidgetColours.h"

namespace {

class FirstShow : public testsupport::ProgramFolderTest {
 protected:
  struct Render {
    QString name;
    QImage picture;
  };

  // Every page by its tab, as the user opens them (the News tab shown), then the Location
  // page's city view with the time-zone map.
  static std::vector<Render> RenderPages(TForm1& form) {
    std::vector<Render> renders;
    form.RSSTabSheet->SetTabVisible(true);
    for (int page = 0; page < TForm1::kPageCount; ++page) {
      form.PageControl1->SelectByTab(page);
      form.EndAboutFade();  // the picture whole, whenever the fade's timer came
      QApplication::processEvents();
      renders.push_back({form.PageControl1->Sheet(page)->objectName(), form.grab().toImage()});
    }
    form.PageControl1->SelectByTab(TForm1::kLocationPage);
    form.CityMapButton->setChecked(true);
    form.CityMapButtonClick();
    QApplication::processEvents();
    renders.push_back({QStringLiteral("city view"), form.grab().toImage()});
    return renders;
  }

  // Each start draws a quotation at random: both windows show the same one.
  std::unique_ptr<testsupport::ShippedWindow> Start() {
    auto started = std::make_unique<testsupport::ShippedWindow>(InProgramFolder(QStringLiteral("orlenda")),
                                                                QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
    started->form->Quotes.SeedRandom(7);
    started->form->SpeedButton81Click();  // the Random button
    return started;
  }
};

TEST_F(FirstShow, EveryPageLooksAsWhenTheStartMadeAllOfIt) {
  CopyFactoryFolder();
  std::vector<Render> late, early;
  {
    const auto started = Start();
    const TForm1& form = *started->form;
    EXPECT_TRUE(form.Views.Image7.isNull());  // left for the Location page
    EXPECT_TRUE(form.QuoteMoveButtons[0]->icon().isNull());  // left for On This Day
    EXPECT_TRUE(form.OnThisDayImg->Picture().isNull());      // with its picture
    EXPECT_EQ(form.Globe41->LayerCount(), 0);  // the map layers too
    EXPECT_EQ(form.PrecisionEdit, nullptr);  // and the Conversion page
    EXPECT_EQ(form.PlanetGrid, nullptr);     // and the Planets page's table
    EXPECT_EQ(form.ClockPanels[1].ShapeA, nullptr);  // and the World Clocks page
    EXPECT_EQ(form.ContactsListBox, nullptr);  // and the Contacts page
    EXPECT_EQ(form.PreviewImg, nullptr);       // and the Catalog page
    EXPECT_TRUE(form.EventRows->findChildren<QLabel*>().isEmpty());  // and the Events tab's rows
    EXPECT_EQ(form.MoonSlots[1].Picture, nullptr);                    // and the Moon page's slots
    EXPECT_TRUE(form.WorldLocationsWaiting);  // the world locations' sun times
    EXPECT_TRUE(form.LunarEclipseLabel->text().isEmpty());  // and the eclipses of Sun & Moon
    for (const QImage* left : {&form.Pictures.OnThisDayJpeg, &form.Pictures.PlanetsJpeg, &form.Pictures.CloudsJpeg,
                               &form.Pictures.AboutJpeg, &form.Pictures.AboutFadeBitmap, &form.Views.AboutImg})
      EXPECT_TRUE(left->isNull());
    late = RenderPages(*started->form);
    EXPECT_FALSE(form.MoonSlots[1].Phase->text().isEmpty());  // made as the Moon page came up
    EXPECT_FALSE(form.Views.AboutImg.isNull());
    EXPECT_FALSE(form.Pictures.PlanetsJpeg.isNull());
    EXPECT_FALSE(form.Pictures.CloudsJpeg.isNull());
    EXPECT_FALSE(form.Views.OnThisDayImg.isNull());
    // On This Day shows its picture behind the page.
    EXPECT_EQ(form.OnThisDayImg->Picture().cacheKey(), form.Views.OnThisDayImg.cacheKey());
    EXPECT_EQ(form.Globe41->LayerCount(), 9);
    // The Contacts page opened as start-up opens it: the favourite filter down, its list read.
    ASSERT_NE(form.ContactsListBox, nullptr);
    EXPECT_TRUE(form.PersonalBut->isChecked() || form.BusinessBut->isChecked() || form.AllBut->isChecked());
    EXPECT_FALSE(form.Label281->text().isEmpty());
  }
  {
    const auto started = Start();
    // Made and read with the start, before any page comes up.
    shell::BuildLatePages(*started->form);
    for (int page = 0; page < TForm1::kPageCount; ++page) shell::ShowLatePictures(*started->form, page);
    started->form->ShowQuoteMoveIcons();
    started->form->CatchUpWorldLocations();
    (void)started->form->EventRows->Label(1, 0);
    early = RenderPages(*started->form);
  }
  ASSERT_EQ(late.size(), early.size());
  for (std::size_t i = 0; i < late.size(); ++i) {
    SCOPED_TRACE(late[i].name.toStdString());
    ASSERT_FALSE(late[i].picture.isNull());
    EXPECT_EQ(late[i].picture.size(), early[i].picture.size());
    EXPECT_TRUE(late[i].picture == early[i].picture);
  }
}

// The Calendar page's side panel in each of its modes, called up after the start, looks as in
// a window whose start made the mini calendars' labels and the diary's views.
TEST_F(FirstShow, TheSidePanelsModesLookAsWhenTheStartMadeTheirControls) {
  CopyFactoryFolder();
  const auto renderModes = [](TForm1& form) {
    std::vector<QImage> renders;
    const std::function<void()> modes[] = {
        [&form] { form.ToolButton57Click(); },  // the next two months
        [&form] {                               // the months around the shown one
          form.SidePanel.MiniCalendarBox->setCurrentIndex(1);
          form.MiniCalendarBoxChange();
        },
        [&form] { form.ToolButton55Click(); },  // the day's diary
        [&form] { form.ToolButton58Click(); },  // the week's
        [&form] { form.ToolButton56Click(); },  // the moon phases again
    };
    for (const auto& mode : modes) {
      mode();
      QApplication::processEvents();
      renders.push_back(form.grab().toImage());
    }
    return renders;
  };
  std::vector<QImage> late, early;
  {
    const auto started = Start();
    TForm1& form = *started->form;
    EXPECT_EQ(form.SidePanel.Minis[0].Title, nullptr);
    EXPECT_EQ(form.DiaryControls.Memo4, nullptr);
    late = renderModes(form);
    EXPECT_NE(form.SidePanel.Minis[0].Title, nullptr);
    EXPECT_NE(form.DiaryControls.Memo4, nullptr);
  }
  {
    const auto started = Start();
    started->form->BuildMiniLabels();
    started->form->BuildDiaryViews();
    early = renderModes(*started->form);
  }
  ASSERT_EQ(late.size(), early.size());
  for (std::size_t i = 0; i < late.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(late[i] == early[i]);
  }
}

// The desk clock shows the World Clocks page's panels, so it makes the page, with the stored
// options on its clocks; and a press on a control of the page, made after the start set the
// comparison's presses, opens the comparison all the same.
TEST_F(FirstShow, TheWorldClocksPageComesWithTheDeskClockAndAnswersPresses) {
  CopyFactoryFolder();
  const auto started = Start();
  TForm1& form = *started->form;
  ASSERT_EQ(form.ClockPanels[2].ShapeA, nullptr);
  form.Image3Click();
  ASSERT_NE(form.ClockPanels[2].ShapeA, nullptr);
  EXPECT_FALSE(form.ClockPanels[2].Time->text().isEmpty());
  EXPECT_EQ(form.ComboBox8->currentIndex(), form.Settings.Lx2003.ClockFace);
  EXPECT_EQ(form.CheckBox12->isChecked(), form.Settings.Lx2003.ClockDigits);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(form.ClockPanels[2].City, &press);
  ASSERT_NE(form.Form4, nullptr);
  EXPECT_EQ(form.CompareSlot, 2);
  EXPECT_TRUE(form.Form4->isVisible());
}

// A start on the World Clocks page makes the page before the clock options are read: the
// clocks still show the stored ones.
TEST_F(FirstShow, AStartOnTheWorldClocksPageShowsTheStoredClockOptions) {
  CopyFactoryFolder();
  core::ProfileFile lx600(InProgramFolder(QStringLiteral("LX600.INI")));
  lx600.WriteInteger(u"Settings", u"Page Index: ", TForm1::kClockFacesPage);
  ASSERT_TRUE(lx600.UpdateFile());
  core::ProfileFile lx2003(InProgramFolder(QStringLiteral("LX2003.INI")));
  lx2003.WriteInteger(u"Prefs 2003", u"Clock Face: ", 5);
  ASSERT_TRUE(lx2003.UpdateFile());
  const auto started = Start();
  const TForm1& form = *started->form;
  ASSERT_NE(form.ClockPanels[1].Analog, nullptr);
  EXPECT_EQ(form.ComboBox8->currentIndex(), 5);
  EXPECT_EQ(form.ClockPanels[1].Analog->Colours().Face, worldclock::OpaqueColour(shell::ColourTableColour(5)));
}

// The map is read once, whichever way the Location page comes up first, and not before.
TEST_F(FirstShow, TheTimeZoneMapIsReadWhenTheLocationPageFirstComesUp) {
  CopyFactoryFolder();
  const auto started = Start();
  TForm1& form = *started->form;
  form.PageControl1->SelectByTab(TForm1::kCalendarPage);
  EXPECT_TRUE(form.Image7->Picture().isNull());
  EXPECT_GT(form.Pictures.ZoneMapWidth, 0);  // the page is laid out by the map's size already
  EXPECT_EQ(form.Image7->size(), QSize(form.Pictures.ZoneMapWidth, form.Pictures.ZoneMapHeight));
  form.PageControl1->setCurrentIndex(TForm1::kLocationPage);  // by code, as a page jump does
  ASSERT_FALSE(form.Image7->Picture().isNull());
  EXPECT_EQ(form.Image7->Picture().size(), QSize(form.Pictures.ZoneMapWidth, form.Pictures.ZoneMapHeight));
  const qint64 key = form.Image7->Picture().cacheKey();
  form.PageControl1->SelectByTab(TForm1::kCalendarPage);
  form.PageControl1->SelectByTab(TForm1::kLocationPage);
  EXPECT_EQ(form.Image7->Picture().cacheKey(), key);
}

// The world locations (a rise and set search for each favourite) wait for the window's first
// drawing, or for the loop's first turn in the tray, unless their page comes up first or is
// the start page; the pages then show what a start that made them shows. The minute's tick
// leaves them to their page as well.
TEST_F(FirstShow, TheWorldLocationsFollowTheFirstDrawingOrTheirPage) {
  CopyFactoryFolder();
  const auto shown = [](const TForm1& form) {
    const WorldClockPart::TBPanel& panel = form.BPanelsOfSlots[1];
    return panel.RiseSet->text() + u'|' + panel.Location->text() + u'|' + panel.Panel->toolTip();
  };
  QString made;
  {
    const auto started = Start();
    TForm1& form = *started->form;
    ASSERT_TRUE(form.WorldLocationsWaiting);
    EXPECT_TRUE(form.BPanelsOfSlots[1].RiseSet->text().isEmpty());
    form.PageControl1->setCurrentIndex(TForm1::kClockFacesPage);
    EXPECT_FALSE(form.WorldLocationsWaiting);
    made = shown(form);
    EXPECT_FALSE(form.BPanelsOfSlots[1].RiseSet->text().isEmpty());
  }
  {
    const auto started = Start();
    TForm1& form = *started->form;
    for (int turn = 0; turn < 20 && form.WorldLocationsWaiting; ++turn) QApplication::processEvents();
    EXPECT_FALSE(form.WorldLocationsWaiting);
    EXPECT_EQ(shown(form), made);
    // A minute's tick leaves them waiting again while no page shows them, and runs them with
    // one up.
    started->fakes.clock.Set(QDateTime(QDate(2026, 3, 5), QTime(14, 3, 0)));
    form.Timer1Timer();
    EXPECT_TRUE(form.WorldLocationsWaiting);
    form.PageControl1->setCurrentIndex(TForm1::kLocationPage);
    EXPECT_FALSE(form.WorldLocationsWaiting);
    EXPECT_EQ(shown(form), made);
    started->fakes.clock.Set(QDateTime(QDate(2026, 3, 5), QTime(14, 4, 0)));
    form.Timer1Timer();
    EXPECT_FALSE(form.WorldLocationsWaiting);
  }
  {
    core::ProfileFile lx600(InProgramFolder(QStringLiteral("LX600.INI")));
    lx600.WriteInteger(u"Settings", u"Page Index: ", TForm1::kClockFacesPage);
    ASSERT_TRUE(lx600.UpdateFile());
    const auto started = Start();
    ASSERT_EQ(started->form->PageControl1->ActivePageIndex(), TForm1::kClockFacesPage);
    EXPECT_FALSE(started->form->WorldLocationsWaiting);
    EXPECT_EQ(shown(*started->form), made);
  }
}

// The eclipse lines of Sun & Moon (a search over a year of new and full moons) wait for their
// page, which then shows what a start on that page shows.
TEST_F(FirstShow, TheEclipsesWaitForTheirPage) {
  CopyFactoryFolder();
  QString solar, lunar;
  {
    const auto started = Start();
    TForm1& form = *started->form;
    EXPECT_TRUE(form.SolarEclipseLabel->text().isEmpty());
    form.PageControl1->SelectByTab(TForm1::kAstronomyPage);
    solar = form.SolarEclipseLabel->text();
    lunar = form.LunarEclipseLabel->text();
  }
  core::ProfileFile lx600(InProgramFolder(QStringLiteral("LX600.INI")));
  lx600.WriteInteger(u"Settings", u"Page Index: ", TForm1::kAstronomyPage);
  ASSERT_TRUE(lx600.UpdateFile());
  const auto started = Start();
  ASSERT_EQ(started->form->PageControl1->ActivePageIndex(), TForm1::kAstronomyPage);
  EXPECT_FALSE(solar.isEmpty());
  EXPECT_EQ(started->form->SolarEclipseLabel->text(), solar);
  EXPECT_EQ(started->form->LunarEclipseLabel->text(), lunar);
}

}  // namespace
