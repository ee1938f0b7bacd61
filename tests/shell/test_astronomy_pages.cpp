// The Moon, Sun and Moon, Sundial and Planets pages after a start on the shipped folder, over
// the astronomy library the build made: the moon-phase slots as links, the page's picture,
// the distance and twilight choices and the planet table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>

#include "core/ProfileFile.h"
#include "FormFixture.h"
#include "shell/PageBuilders.h"
#include "shell/SundialView.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace {

// Each test gets a form that has started on its own copy of the shipped folder, with the home
// fixed at Greenwich. Tests then pick a month or a moment, call a display method or a button's
// handler, and read back what the controls show.
class AstronomyPages : public shelltest::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    CopyFactoryFolder();
    // A later start, without the first start's message.
    core::ProfileFile lx600(InProgramFolder(QStringLiteral("LX600.INI")));
    // The count has to be in the copied file before FormCreate runs, so the order is copy, write,
    // start.
    lx600.WriteInteger(u"Settings", u"Times LX Used: ", 6);
    ASSERT_TRUE(lx600.UpdateFile());
    fakes.shell.folders[platform::SpecialFolder::Windows] = windows.path();
    form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
    form->FormCreate();
    // A fatal failure here also keeps the test body from running, so no test goes on to compare
    // pages without the library.
    ASSERT_TRUE(form->AstroLibLoaded());
    shell::BuildLatePage(*form, TForm1::kMoonPage);  // its buttons are clicked here
    // Greenwich without daylight saving, on the 24-hour clock.
    worldclock::TLocationState& home = form->Locations;
    home.HomeLatitude = 51.48;
    home.HomeLongitude = 0.0;
    home.HomeTimeZone = 0;
    form->Settings.Lx600.DaylightType = 2;
    form->Settings.Lx600.Clock24Hour = true;
  }
  // Only records the choice. Nothing on the page changes until a display method or button handler
  // runs.
  void Choose(int month, int year) {
    form->ChosenMonth = month;
    form->ChosenYear = year;
  }
  // Joins the four labels with bars, so a slot without a phase reads as three bare bars.
  QString RowOf(int slot) const {
    const AstronomyPart::TMoonSlotControls& c = form->MoonSlots[slot];
    return c.Phase->text() + u'|' + c.Weekday->text() + u'|' + c.Date->text() + u'|' + c.YearAndTime->text();
  }
  QTemporaryDir windows;
};

TEST_F(AstronomyPages, ThreeMonthsInTheSlotsAtTheirColumns) {
  Choose(2, 2009);
  form->ToolButton15Click();
  // February 2009 has four phases and a month has room for five, so slot 2 holds the second and
  // slot 5 stays empty.
  EXPECT_EQ(RowOf(2), QStringLiteral("Full Moon: |Mon|09  Feb|2009  at  14:49"));
  EXPECT_EQ(RowOf(5), QStringLiteral("|||"));
  const AstronomyPart::TMoonSlotControls& c = form->MoonSlots[2];
  // QRect's right() is left plus width minus 1, so 1 is added to get the edge itself; the labels
  // line up on their right edges.
  EXPECT_EQ(c.Phase->geometry().right() + 1, 248);
  EXPECT_EQ(c.Weekday->geometry().right() + 1, 279);
  EXPECT_EQ(c.Date->geometry().right() + 1, 332);
  EXPECT_EQ(c.YearAndTime->geometry().right() + 1, 446);
  EXPECT_EQ(c.Picture->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(form->MoonSlots[5].Picture->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(c.Picture->Picture(), form->Pictures.MoonBackBitmaps[5]);  // MOON3
  EXPECT_EQ(form->MoonSlots[5].Picture->Picture(), form->Pictures.MoonBackBitmaps[8]);  // MOON5

  // The full moons of the year: the dates start at x = 284; B puts them back at their right edge.
  Choose(12, 2009);
  form->ToolButton16Click();
  // The last digit of the minute is left out, so 19:10 to 19:19 all pass and a small difference in
  // the calculation does not fail the test.
  EXPECT_TRUE(RowOf(14).startsWith(QStringLiteral("Full Moon: |Thu|31 Dec|2009  at  19:1"))) << RowOf(14).toStdString();
  EXPECT_EQ(form->MoonSlots[14].Date->x(), 284);
  form->ToolButton15Click();
  EXPECT_EQ(form->MoonSlots[5].Date->geometry().right() + 1, 332);
}

TEST_F(AstronomyPages, TheCalendarPanelLeavesAMonthsUnusedRowsBlank) {
  const struct {
    int month, year, phases;
  } months[] = {{2, 2009, 4}, {12, 2009, 5}, {2, 2009, 4}};
  // February comes back after December on purpose: December fills the fifth row, and the second
  // February shows that it is cleared again rather than left over.
  for (const auto& m : months) {
    SCOPED_TRACE(m.month);
    Choose(m.month, m.year);
    form->MoonPhaseDisplayA();
    for (int row = 1; row <= 5; ++row) {
      const AstronomyPart::TMoonPanelControls& c = form->MoonPanel[row];
      // isHidden tells whether the picture itself was hidden. isVisible would also depend on the
      // window being on the screen.
      EXPECT_EQ(c.Picture->isHidden(), row > m.phases) << row;
      EXPECT_EQ(c.FullDate->text().isEmpty(), row > m.phases) << row;
    }
  }
}

TEST_F(AstronomyPages, ASlotLeadsToItsDateOnTheCalendarPageAndAnEmptyOneNowhere) {
  Choose(2, 2009);
  form->MoonPhaseDisplayB();
  form->PageControl1->SetActivePageIndex(TForm1::kMoonPage);
  form->DateTimePicker1->setDate(QDate(2026, 3, 5));

  form->MoonImgClick(5);  // February 2009 has four phases
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2026, 3, 5));
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kMoonPage);

  form->MoonImgClick(2);
  EXPECT_EQ(form->DateTimePicker1->date(), QDate(2009, 2, 9));
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kCalendarPage);
  EXPECT_EQ(form->ChosenDay, 9);

  // The month view of the calendar page leaves the jump dates of the last three-month view.
  Choose(6, 2010);
  form->MoonPhaseDisplayA();
  // Had the panel overwritten the slots' dates, a click on slot 2 would now lead to June 2010
  // although that slot still shows 9 February 2009.
  EXPECT_EQ(form->MoonPhaseDates[2], (skytexts::TSkyDate{9, 2, 2009}));
  EXPECT_FALSE(form->MoonPanel[1].FullDate->text().isEmpty());
}

TEST_F(AstronomyPages, APictureThatCannotBeReadKeepsThePageAsItWas) {
  const QImage before = form->Pictures.MoonPhaseJpeg;
  const QString path = form->Settings.Lx600.MoonPhasePicturePath;

  WriteFile(InProgramFolder(QStringLiteral("Backgrounds/Broken.jpg")), QByteArray("not a picture"));
  fakes.dialogs.QueueFileName(InProgramFolder(QStringLiteral("Backgrounds/Broken.jpg")));
  form->ChangeMoonPhasesImageButtonClick();
  fakes.dialogs.QueueFileName(InProgramFolder(QStringLiteral("Backgrounds/MOON1.BMP")));
  form->ChangeMoonPhasesImageButtonClick();
  form->ChangeMoonPhasesImageButtonClick();  // cancelled
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.contains(QStringLiteral("Broken.jpg")));
  EXPECT_EQ(fakes.dialogs.Messages()[1].text, QStringLiteral("Not a recognized file type!"));
  EXPECT_EQ(form->Pictures.MoonPhaseJpeg, before);
  EXPECT_EQ(form->Settings.Lx600.MoonPhasePicturePath, path);
  ASSERT_EQ(fakes.dialogs.FileRequests().size(), 3u);
  EXPECT_EQ(fakes.dialogs.FileRequests()[0].filter, QStringLiteral("JPEG files (*.jpg)|*.JPG"));

  const QString chosen = InProgramFolder(QStringLiteral("Backgrounds/Mine.jpg"));
  WritePicture(chosen, qRgb(200, 10, 10), QSize(40, 30));
  fakes.dialogs.QueueFileName(chosen);
  // The slider is set before the picture is chosen because the brightness is applied as the
  // picture is put on the page. Red starts at 200, which leaves room below 255 for it to rise.
  form->Pictures.TrackBar3Position = 20;
  form->ChangeMoonPhasesImageButtonClick();
  EXPECT_EQ(form->Settings.Lx600.MoonPhasePicturePath, chosen);
  EXPECT_EQ(form->Pictures.MoonPhaseJpeg.size(), QSize(40, 30));
  EXPECT_EQ(form->Views.ThumbNail1.size(), QSize(40, 30));
  // Shown at the slider's brightness.
  EXPECT_GT(qRed(form->MoonPhaseImage->Picture().pixel(5, 5)), qRed(form->Pictures.MoonPhaseJpeg.pixel(5, 5)));
}

TEST_F(AstronomyPages, DistanceAndTwilightChoicesKeepBothControlsInStep) {
  form->Startup.RefreshNeeded = false;
  // Unit 3 is in the list but has no radio button, so all three buttons must go off rather than
  // show a stale unit.
  form->DistanceBox->setCurrentIndex(3);
  form->DistanceBoxChange();
  EXPECT_EQ(form->Settings.Lx600.DistanceUnit, 3);
  EXPECT_TRUE(form->Startup.RefreshNeeded);
  for (QRadioButton* radio : {form->RadioButton4, form->RadioButton5, form->RadioButton6})
    EXPECT_FALSE(radio->isChecked());

  // click() sends the clicked signal, so the connected handler runs by itself, unlike after
  // setCurrentIndex, where the test calls it.
  form->RadioButton5->click();
  EXPECT_EQ(form->Settings.Lx600.DistanceUnit, 1);
  EXPECT_EQ(form->DistanceBox->currentIndex(), 1);
  form->RadioButton3->click();
  EXPECT_EQ(form->Settings.Lx600.TwilightType, 2);
  EXPECT_EQ(form->TwilightBox->currentIndex(), 2);

  // An index of -1 means nothing is selected; the last valid twilight type must survive it, not be
  // replaced by -1.
  form->TwilightBox->setCurrentIndex(-1);
  form->TwilightBoxChange();
  EXPECT_EQ(form->Settings.Lx600.TwilightType, 2);
  form->HoroscopeList->setCurrentIndex(4);
  form->HoroscopeListChange();
  EXPECT_EQ(form->Settings.Lx2002.StarSignChoice, 4);
}

TEST_F(AstronomyPages, ThePlanetTableShowsThePickersMoment) {
  form->EnsurePlanetsPage();
  form->DateTimePicker6->setDate(QDate(2026, 6, 21));
  form->DateTimePicker7->setTime(QTime(22, 0));
  form->DisplayPlanetsClick();
  // The position checked next is in hours: 132.81 degrees at 15 degrees to the hour is 8.854
  // hours, or 8 hours and 51 minutes.
  EXPECT_EQ(form->PlanetGrid->item(1, 0)->text(), QStringLiteral("Venus"));
  // Venus at 8h 51m (PyEphem: 132.81 degrees) in the reference list of the astronomy tests.
  EXPECT_EQ(form->PlanetGrid->item(1, 1)->text(), QStringLiteral("08h 51m"));
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 11; ++column)
      EXPECT_FALSE(form->PlanetGrid->item(row, column)->text().isEmpty()) << row << " " << column;
}

TEST_F(AstronomyPages, TheSundialShowsTheHomeLatitude) {
  form->PageControl1->SetActivePageIndex(TForm1::kSundialPage);
  // 0.48 of a degree is 28.8 minutes, rounded to 29; a northern latitude gets the N.
  EXPECT_EQ(form->SundialCaptionLabel->text(), QStringLiteral("Horizontal sundial for latitude 51° 29' N"));
  // 14:02 in March at Greenwich: the Sun is up, a little after solar 14:00 less the equation of time.
  EXPECT_TRUE(form->SundialSunLabel->text().startsWith(QStringLiteral("Apparent solar time 13:")));
  EXPECT_TRUE(form->SunDialTabSheet->Highlighted());
}

TEST_F(AstronomyPages, TheSundialsShadowMovesWithTheTickWhileItsPageIsUp) {
  form->PageControl1->SetActivePageIndex(TForm1::kSundialPage);
  // Moving the clock redraws nothing; the timer's handler does. Solar time runs some minutes
  // behind the clock here, so 15:02 reads as 14 and some minutes.
  fakes.clock.Set(fakes.clock.Now().addSecs(3600));
  form->Timer1Timer();
  EXPECT_TRUE(form->SundialSunLabel->text().startsWith(QStringLiteral("Apparent solar time 14:")))
      << form->SundialSunLabel->text().toStdString();
  // On another page the dial waits for its page.
  form->PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
  // The clock is at 16:02 now, but the label must still read 14, since the tick skips a dial
  // nobody sees.
  fakes.clock.Set(fakes.clock.Now().addSecs(3600));
  form->Timer1Timer();
  EXPECT_TRUE(form->SundialSunLabel->text().startsWith(QStringLiteral("Apparent solar time 14:")));
  // Up with the window in the tray, it waits for the window, which comes back with it drawn.
  form->PageControl1->SetActivePageIndex(TForm1::kSundialPage);
  // Opening the page draws the dial at once, without waiting for a tick, so the label jumps from
  // 14 to 15.
  EXPECT_TRUE(form->SundialSunLabel->text().startsWith(QStringLiteral("Apparent solar time 15:")));
  // With the window in the tray its page is still the active one, so the tick has to look at this
  // flag as well as at the page.
  form->Startup.WindowHidden = true;
  fakes.clock.Set(fakes.clock.Now().addSecs(3600));
  form->Timer1Timer();
  EXPECT_TRUE(form->SundialSunLabel->text().startsWith(QStringLiteral("Apparent solar time 15:")));
  form->WindowBackFromTray();
  EXPECT_TRUE(form->SundialSunLabel->text().startsWith(QStringLiteral("Apparent solar time 16:")))
      << form->SundialSunLabel->text().toStdString();
}

TEST_F(AstronomyPages, TheCalendarsSunLineAndMoonPictureLeadToTheSunAndMoonPage) {
  form->RXMoonLabel198->setText(QStringLiteral("Next phase: Full Moon"));
  // The two controls use the buttons the other way round. On the sun line the left button copies
  // the next phase to the side panel and the right opens the page; on the moon picture the left
  // opens the page and the right a web address.
  form->Label487MouseDown(Qt::LeftButton);
  EXPECT_EQ(form->SidePanel.Label3->text(), QStringLiteral("Next phase: Full Moon"));
  form->Label487MouseDown(Qt::RightButton);
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kAstronomyPage);
  form->PageControl1->SetActivePageIndex(TForm1::kCalendarPage);
  form->Image1MouseDown(Qt::LeftButton);
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), TForm1::kAstronomyPage);
  const size_t opened = fakes.launcher.urls.size();
  form->Image1MouseDown(Qt::RightButton);
  EXPECT_EQ(fakes.launcher.urls.size(), opened + 1);
}

// Renders the four pages to PNG files, to be looked at. Run on purpose only, with
// ORLENDA_PNG_DIR naming the folder: build/tests/shell/test_shell --gtest_also_run_disabled_tests
// --gtest_filter='AstronomyPages.DISABLED_*'
TEST_F(AstronomyPages, DISABLED_RenderThePages) {
  Choose(2, 2009);
  form->DateTimePicker6->setDate(QDate(2026, 3, 5));
  form->DateTimePicker7->setTime(QTime(14, 2));
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QStringLiteral("/tmp"));
  QDir().mkpath(folder);
  form->show();
  for (int page : {TForm1::kMoonPage, TForm1::kAstronomyPage, TForm1::kSundialPage, TForm1::kPlanetsPage,
                   TForm1::kPreferencesPage}) {
    form->PageControl1->SetActivePageIndex(page);
    if (page == TForm1::kPlanetsPage) form->DisplayPlanetsClick();
    // Layout and painting wait in the event queue, so they are let through before the picture is
    // taken.
    QApplication::processEvents();
    const QString name = form->PageControl1->Sheet(page)->objectName();
    EXPECT_TRUE(form->grab().save(QStringLiteral("%1/%2.png").arg(folder, name)));
  }
  form->ToolButton16Click();
  QApplication::processEvents();
  form->PageControl1->SetActivePageIndex(TForm1::kMoonPage);
  form->ToolButton16Click();
  QApplication::processEvents();
  EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/MoonTabSheet-C.png")));
}

}  // namespace
