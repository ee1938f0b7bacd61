// The city choice on a main window started on a copy of the shipped program folder: the
// region and city lists, Store and Use end to end with their files, keys and refreshes, the
// home menu, the replace window and the city editor; and pictures of the tab and the windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "LocationFixtures.h"
#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"
#include "shell/DisplayRoutines.h"
#include "shell/StartupFiles.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"
#include "widgets/TabSheets.h"
#include "widgets/PictureBox.h"
#include "worldclock/CityChoice.h"
#include "worldclock/CityDialogs.h"
#include "worldclock/GlobeView.h"

using namespace worldclock;

namespace {

// Drives a real main window by setting its widgets and calling its handlers directly, with the
// clock, shell, dialogs and launcher replaced by fakes. Results are checked in the form's state,
// in the files read again from disk and in the log of message boxes. The folder copy and the fakes
// must be ready before Start, because the form takes its services when it is built and loads its
// lists from that folder. Answers to boxes are queued before the handler that opens them. Start
// can be called again within a test to act as a restart on the files left behind.
class CityChoiceTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    CopyFactoryFolder();
    // 5 March is day 64 of 2026, before European daylight saving begins on the last Sunday of the
    // month, so London and Paris are on winter time.
    fakes.clock.Set(QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
    fakes.shell.folders[platform::SpecialFolder::Windows] = windows.path();
    Start();
  }

  void Start() {
    // The old window has to go first: assigning directly would build the new one while the old
    // still existed, which is not what a restart looks like.
    form.reset();
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFile = InProgramFolder(QStringLiteral("orlenda"));
    form->FormCreate();
    form->EnsureClockFacesPage();  // its favourites' names are looked at
    // Drops whatever start-up showed, so a test can count and index its own messages from zero.
    fakes.dialogs.Clear();
  }

  // The region handler fills the city list, so it has to run before the city is looked up.
  // Handlers are called by hand and so run even if the index was already current. A failed ASSERT
  // leaves only this helper; the calling test carries on with the city not chosen.
  void Choose(int region, const QString& city) {
    form->ContinentCombo->setCurrentIndex(region);
    form->ContinentComboChange();
    const int i = form->CityCombo->findText(city);
    ASSERT_GE(i, 0) << city.toStdString();
    form->CityCombo->setCurrentIndex(i);
    form->CityComboChange();
  }

  QString Favourites() const { return InProgramFolder(QStringLiteral("Data/Memorised Locations.TXT")); }
  TSlotFile FavouritesFile() const { return ReadSlotFile(Favourites()); }
  // Slots count from 1, so 0 is free to mean "not a favourite". The file is read on each call: a
  // store can move cities to other slots, so an earlier result may be stale afterwards.
  int SlotOf(const QString& city) const {
    const TSlotFile f = FavouritesFile();
    for (int i = 1; i <= f.Count; ++i)
      if (f.Slots[i].City == city) return i;
    return 0;
  }
  // The key must be given with its colon and trailing space, as in "Mem Location: ". The default
  // of -1 marks a missing key, since 0 is a possible zero-based location code.
  int SchemesKey(const char* key) const {
    return core::ProfileFile(InProgramFolder(QStringLiteral("Data/SCHEMES.INI")))
        .ReadInteger(u"Location", QString::fromLatin1(key), -1);
  }
  QStringList Messages() const {
    QStringList texts;
    for (const testsupport::ShownMessage& m : fakes.dialogs.Messages()) texts << m.text;
    return texts;
  }

  QTemporaryDir windows;
  // Declared before form, and so destroyed after it: the window was built from these services and
  // must not outlive them.
  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

// The shipped favourites: Dubai 3, London 8 (the home, slot 2), Los Angeles 5, Moscow 2,
// New York 7, Paris 6, Sydney 4, Tokyo 1.

TEST_F(CityChoiceTest, StartUpShowsTheHomeInTheFavouritesList) {
  EXPECT_EQ(form->ContinentCombo->currentIndex(), kFavouritesRegion);
  EXPECT_EQ(form->CityCombo->currentText(), "London");
  EXPECT_EQ(form->CountryEdit->text(), "United Kingdom");
  // These buttons are off while the favourites are listed. Choosing a city from a region turns on
  // MemoriseButton, and the user defined region also turns on Button5, which opens the city
  // editor.
  EXPECT_FALSE(form->MemoriseButton->isEnabled());
  EXPECT_FALSE(form->Button4->isEnabled());
  EXPECT_FALSE(form->Button5->isEnabled());
}

TEST_F(CityChoiceTest, ChoosingARegionAndACityShowsItsRecord) {
  Choose(1, "Paris");
  EXPECT_TRUE(form->MemoriseButton->isEnabled());
  EXPECT_FALSE(form->Button5->isEnabled());
  const TLocationRec& chosen = form->Locations.ChosenLocation;
  EXPECT_EQ(chosen.City, "Paris");
  EXPECT_EQ(QStringList({form->CountryEdit->text(), form->LatitudeEdit->text(), form->BearingNSEdit->text(),
                         form->LongitudeEdit->text(), form->BearingWEEdit->text()}),
            QStringList({"France", "48.85", "N", "2.35", "E"}));
  EXPECT_TRUE(form->TimeZoneEdit->text().startsWith("(+01.00)"));
  // Day and weekday indexes equal the stored numbers, while months are one less. Day 0 is the last
  // such weekday and weekday 6 is Sunday, so 0, 6, 2 reads as the last Sunday of March; month
  // index 9 is October.
  EXPECT_EQ(form->DSTStartDayCombo->currentIndex(), 0);
  EXPECT_EQ(form->DSTStartWeekCombo->currentIndex(), 6);
  EXPECT_EQ(form->DSTStartMonthCombo->currentIndex(), 2);
  EXPECT_EQ(form->DSTEndMonthCombo->currentIndex(), 9);
  // The number used for calculation counts west as positive, so 2.35 E is held as -2.35, although
  // the edit shows 2.35 with a separate bearing.
  EXPECT_DOUBLE_EQ(form->Locations.ChosenLongitude, -2.35);
  EXPECT_TRUE(form->SundialRedrawNeeded);
  EXPECT_DOUBLE_EQ(form->Globe42->Projection().ScaleFactor, CityGlobeScaleFactor(1));

  // A city without a rule shows "N/A" in the six lists; degrees and minutes when asked.
  form->Settings.Lx2005.ShowDms = true;
  Choose(6, "Tokyo");
  // "N/A" comes after the real entries: index 32 follows days 0 to 31, and index 7 follows
  // weekdays 0 to 6.
  EXPECT_EQ(form->DSTStartDayCombo->currentIndex(), 32);
  EXPECT_EQ(form->DSTEndWeekCombo->currentIndex(), 7);
  EXPECT_EQ(form->DSTEndMonthCombo->currentText(), "N/A");
  EXPECT_EQ(form->LatitudeEdit->text(), QStringLiteral("35\u00B041'"));

  Choose(kUserDefinedRegion, "Machu Picchu");
  EXPECT_TRUE(form->Button5->isEnabled());
}

TEST_F(CityChoiceTest, StoreReplacesTheOldestAndTwoStoresReplaceTheSameSlot) {
  Choose(1, "Amsterdam");
  // Tokyo has the lowest age, 1, so it is dropped. The list stays in alphabetical order, so
  // Amsterdam enters at slot 1 and the cities from Dubai to Sydney each move down one.
  form->MemoriseButtonClick();
  TSlotFile f = FavouritesFile();
  EXPECT_EQ(f.Slots[1].City, "Amsterdam");
  EXPECT_EQ(f.Slots[1].Age, "1");  // Tokyo's age
  EXPECT_EQ(SlotOf("Tokyo"), 0);
  // London moved from slot 2 to 3; the keys follow it.
  EXPECT_EQ(form->Settings.Lx600.MemLocation, 3);
  EXPECT_EQ(SchemesKey("Mem Location: "), 3);
  // The same place under two countings: the memory location starts at 1 and the location code at
  // 0, so slot 3 is written as 3 and 2.
  EXPECT_EQ(SchemesKey("Location Code: "), 2);
  EXPECT_EQ(form->Locations.HomeLocation.City, "London");
  // The world refresh shows the new favourite.
  EXPECT_EQ(form->Locations.FavouriteNames[1], "Amsterdam, N");
  EXPECT_EQ(form->findChild<QLabel*>("CityC1")->text(), "Amsterdam, N");

  Choose(1, "Berlin");
  form->MemoriseButtonClick();
  // Amsterdam took over age 1 along with Tokyo's place, which leaves it the oldest, so the next
  // store replaces it and not Dubai.
  EXPECT_EQ(SlotOf("Amsterdam"), 0);
  EXPECT_EQ(FavouritesFile().Slots[SlotOf("Berlin")].Age, "1");

  // Already a favourite: told, nothing written.
  const QByteArray before = ReadFile(Favourites());
  form->MemoriseButtonClick();
  EXPECT_EQ(Messages().last(), QString::fromUtf16(kAlreadyFavouriteText));
  EXPECT_EQ(ReadFile(Favourites()), before);
}

TEST_F(CityChoiceTest, UseMakesAFavouriteTheHomeAndARestartKeepsIt) {
  form->Settings.Lx2003.RealTimeAstronomy = true;
  // The PC is at offset 0 and Paris at +1, which brings up the second box about the zone
  // difference.
  fakes.clock.SetOffsetHours(0);
  int keyWhileFirstBox = -1;
  // Runs while the handler is still inside the box, so it sees what had reached the disk by then.
  // The test on -1 keeps the second box from overwriting the value taken at the first.
  fakes.dialogs.onMessage = [&](const testsupport::ShownMessage&) {
    if (keyWhileFirstBox < 0) keyWhileFirstBox = SchemesKey("Mem Location: ");
  };
  // Answers are used in the order the boxes appear: OK to the new home message, then Yes to the
  // zone question, which starts the system's date and time settings.
  fakes.dialogs.QueueAnswer(platform::mrOk);
  fakes.dialogs.QueueAnswer(platform::mrYes);
  fakes.launcher.onPath[QStringLiteral("gnome-control-center")] = QStringLiteral("/usr/bin/gnome-control-center");
  Choose(kFavouritesRegion, "Paris");
  form->UseButtonClick();

  const int paris = SlotOf("Paris");
  // The home has to be the newest, so the two cities swap ages: Paris goes from 6 to 8 and London
  // from 8 to 6. No slot changes, because the set of cities is the same.
  EXPECT_EQ(FavouritesFile().Slots[paris].Age, "8");
  EXPECT_EQ(FavouritesFile().Slots[SlotOf("London")].Age, "6");  // Paris's age
  EXPECT_EQ(keyWhileFirstBox, paris);  // the keys were written before any box
  EXPECT_EQ(SchemesKey("Location Code: "), paris - 1);
  EXPECT_EQ(SchemesKey("Mem Continent: "), 10);
  const TLocationState& loc = form->Locations;
  EXPECT_EQ(loc.HomeCityName, "Paris");
  EXPECT_DOUBLE_EQ(loc.HomeLongitude, -2.35);
  EXPECT_DOUBLE_EQ(loc.HomeTimeZone, 1);
  EXPECT_EQ(loc.SelectedClockSlot, paris);
  EXPECT_EQ(form->windowTitle(), "Orlenda - Paris, France");
  // Menu entries count from 0 and slots from 1, so Paris in slot 6 is entry 5.
  EXPECT_TRUE(form->PopupMenu3->actions().at(paris - 1)->isChecked());
  // An ASSERT, because the lines below index both messages and would read past the end of a
  // shorter list.
  ASSERT_EQ(Messages().size(), 2);
  EXPECT_EQ(Messages()[0], "New home location for Orlenda chosen!\rParis, France [48.85\u00B0 N, 2.35\u00B0 E]");
  EXPECT_EQ(Messages()[1], QString::fromUtf16(kZoneDifferenceText));
  EXPECT_EQ(fakes.dialogs.Messages()[1].caption, QString::fromUtf16(kZoneDifferenceCaption));
  ASSERT_EQ(fakes.launcher.programs.size(), 1u);
  EXPECT_EQ(fakes.launcher.programs[0].arguments, QStringList({"datetime"}));

  // The new window knows nothing of the old one's memory, so the home it shows must have come from
  // the files.
  Start();
  EXPECT_EQ(form->Locations.HomeCityName, "Paris");
  EXPECT_EQ(form->CityCombo->currentText(), "Paris");
  EXPECT_DOUBLE_EQ(form->Locations.HomeTimeZone, 1);
}

TEST_F(CityChoiceTest, UseRefusesTheHomeAndACityThatIsNotAFavourite) {
  const QByteArray before = ReadFile(Favourites());
  Choose(kFavouritesRegion, "London");
  form->UseButtonClick();
  Choose(1, "Paris");
  // Changed after Choose, which would fill the record afresh. The name still matches a favourite,
  // so the refusal shows that the country is compared too.
  form->Locations.ChosenLocation.Country = "Texas";  // Paris, Texas is not the favourite Paris
  form->UseButtonClick();
  EXPECT_EQ(Messages(), QStringList({QString::fromUtf16(kAlreadyHomeText), QString::fromUtf16(kNotFavouriteText)}));
  EXPECT_EQ(ReadFile(Favourites()), before);
}

TEST_F(CityChoiceTest, TheHomeMenuMakesTheNthCityOfTheListTheHome) {
  fakes.dialogs.QueueAnswer(platform::mrOk);
  // The menu counts along the list the tab is showing, so the favourites must be listed for the
  // third entry to mean the third favourite.
  Choose(kFavouritesRegion, "London");
  form->Test31Click();  // Los Angeles, third of the favourites
  EXPECT_EQ(form->Locations.HomeCityName, "Los Angeles");
  EXPECT_TRUE(form->PopupMenu3->actions().at(2)->isChecked());
  // With a region shown, the first city is the home only when it is a favourite.
  Choose(1, "Paris");
  fakes.dialogs.Clear();
  // The first city of region 1 is not a favourite, so the home menu refuses it just as Use does.
  form->Test11Click();
  EXPECT_EQ(Messages(), QStringList({QString::fromUtf16(kNotFavouriteText)}));
}

// A home across the equator shows the month picture of the other half of the year.
TEST_F(CityChoiceTest, TheHomeMenuBringsTheMonthPictureOfTheNewHemisphere) {
  // Builds the expected picture through the program's own path, loading and scaling routines at
  // the size of StarSignImage, so it can be compared with the form's picture pixel by pixel.
  const auto monthPicture = [this](double latitude) {
    QString relative;
    shell::MonthBackgroundPath(form->Settings.Lx600.WallpaperTheme, latitude, form->ChosenMonth, relative);
    QImage picture;
    EXPECT_TRUE(shell::LoadPictureFile(core::JoinPath(form->ProgramFolder, u'\\' + relative), picture, nullptr,
                                       form->StarSignImage->size()))
        << relative.toStdString();
    return shell::PictureAsDrawnIn(picture, form->StarSignImage->size());
  };
  const QImage north = monthPicture(51.5), south = monthPicture(-33.9);
  // If both halves of the year had the same picture, the checks after the switch would pass
  // without proving anything.
  ASSERT_NE(north, south);
  ASSERT_EQ(form->Pictures.MonthPictureJpeg, north);
  fakes.dialogs.QueueAnswer(platform::mrOk);
  Choose(kFavouritesRegion, "London");
  // The handler takes a zero-based position: Sydney is in slot 7, so 6 is passed.
  form->HomeMenuItemClick(SlotOf("Sydney") - 1);
  ASSERT_EQ(form->Locations.HomeCityName, "Sydney");
  EXPECT_EQ(form->Pictures.MonthPictureJpeg, south);
  EXPECT_EQ(form->Views.StarSignImage, south);
}

TEST_F(CityChoiceTest, ShowingTheTabSizesTheWindowAndRefreshesTheFavouritesWhenDue) {
  form->resize(800, 600);
  QLabel* city1 = form->findChild<QLabel*>("CityC1");
  // The emptied label serves as a marker: it stays empty if showing the tab refreshes nothing, and
  // gets the first favourite's name back once a refresh is due.
  city1->clear();
  form->Startup.RefreshNeeded = false;
  form->LocationTabSheetShow();
  EXPECT_EQ(form->size(), QSize(576, 454));
  EXPECT_TRUE(form->LocationTabSheet->Highlighted());
  EXPECT_EQ(city1->text(), "");
  form->Startup.RefreshNeeded = true;
  form->LocationTabSheetShow();
  EXPECT_EQ(city1->text(), "Dubai, UAE");
}

TEST_F(CityChoiceTest, TheDaylightOptionTakesItemOneAsZero) {
  form->DaylightCombo->setCurrentIndex(1);
  form->DaylightComboChange();
  // The list index is not stored as it stands: item 1 becomes 0, while item 2 remains 2.
  EXPECT_EQ(form->Settings.Lx600.DaylightType, 0);
  form->DaylightCombo->setCurrentIndex(2);
  form->DaylightComboChange();
  EXPECT_EQ(form->Settings.Lx600.DaylightType, 2);
}

TEST_F(CityChoiceTest, AReadOnlyDataFolderReportsAndKeepsEverything) {
  const QByteArray before = ReadFile(Favourites());
  Choose(1, "Amsterdam");
  {
    // The inner block limits the read-only state to the store itself, so the checks and the
    // clean-up of the folder run after it has ended.
    testsupport::ScopedReadOnlyFolder readOnly(InProgramFolder(QStringLiteral("Data")));
    form->MemoriseButtonClick();
  }
  EXPECT_EQ(ReadFile(Favourites()), before);
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].type, platform::MsgType::Error);
  // The list in memory must not run ahead of the file: had the failed store been applied there,
  // Tokyo would have been replaced.
  EXPECT_EQ(form->Locations.FavouriteCities[8], "Tokyo");
}

// ---- The replace window ----

TEST_F(CityChoiceTest, TheReplaceWindowOffersTheRowsAndStoresTheCityItWasOpenedFor) {
  Choose(1, "Amsterdam");
  form->Button16Click();
  TReplaceForm* window = form->CityDialogs.ReplaceForm;
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Each row has two labels, so row r uses indexes 2r-2 and 2r-1: row 1 has 0 and 1, London in row
  // 2 has 2 and 3, and row 5 has 8 and 9. Index 16, after the eight rows, names the city to be
  // stored.
  EXPECT_EQ(window->Labels[0]->text(), "Dubai, United Arab Emirates");
  EXPECT_EQ(window->Labels[1]->text(), QStringLiteral("25.07\u00B0 N, 55.17\u00B0 E; TZ: +04.00"));
  EXPECT_EQ(window->Labels[16]->text(), "Amsterdam, Netherlands");
  // London, the newest and the home, cannot be chosen; the first opening chooses row 1.
  EXPECT_FALSE(window->Labels[2]->isEnabled());
  EXPECT_FALSE(window->Labels[3]->isEnabled());
  EXPECT_EQ(window->ChosenRow(), 1);
  EXPECT_EQ(form->Locations.ReplaceSlot, 1);
  // The mask removes the alpha byte that rgb() includes, leaving the plain colour to compare.
  EXPECT_EQ(window->Shapes[0]->palette().color(QPalette::Window).rgb() & 0xFFFFFF, 0x000080u);

  // The second label of a row chooses it; then the tab moves on to another city.
  form->ReplaceFormRowClick(5);
  EXPECT_EQ(window->ChosenRow(), 5);
  EXPECT_EQ(window->Labels[9]->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(window->Labels[0]->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0u);
  // The open window must hold on to Amsterdam. If it read the tab's current city when confirmed,
  // Berlin would be stored instead.
  Choose(1, "Berlin");
  fakes.dialogs.QueueAnswer(platform::mrNo);
  form->ReplaceFormButton2Click();
  EXPECT_FALSE(window->isVisible());
  // Row 5 was New York, and it is replaced although Tokyo is older: the chosen row overrides the
  // choice by age.
  EXPECT_EQ(SlotOf("New York"), 0);
  EXPECT_NE(SlotOf("Amsterdam"), 0);
  EXPECT_EQ(SlotOf("Berlin"), 0);
  EXPECT_EQ(Messages().last(), "Do you wish to use this place as your home location?");
  EXPECT_EQ(form->Locations.HomeCityName, "London");

  // Opened again, the row shown is the slot the store will replace: the oldest (Tokyo).
  form->Button16Click();
  // The slot is looked up afresh because the list has been re-sorted. The window now opens for
  // Berlin, the tab's current city, and unlike the first opening does not fall back to row 1.
  EXPECT_EQ(form->Locations.ReplaceSlot, SlotOf("Tokyo"));
  EXPECT_EQ(window->ChosenRow(), SlotOf("Tokyo"));
}

TEST_F(CityChoiceTest, ReplacingAndAnsweringYesMakesTheCityTheHome) {
  Choose(1, "Amsterdam");
  form->Button16Click();
  fakes.dialogs.QueueAnswer(platform::mrYes);
  form->ReplaceFormButton2Click();
  EXPECT_EQ(form->Locations.HomeCityName, "Amsterdam");
  // Row 1 is the default, so Amsterdam first takes Dubai's place with age 3. Becoming the home
  // then swaps ages with London, giving Amsterdam 8 and London 3.
  EXPECT_EQ(FavouritesFile().Slots[SlotOf("Amsterdam")].Age, "8");
  EXPECT_EQ(FavouritesFile().Slots[SlotOf("London")].Age, "3");  // Dubai's age went to Amsterdam
}

TEST_F(CityChoiceTest, TheReplaceWindowIsNotShownForAFavourite) {
  Choose(1, "Paris");
  form->Button16Click();
  EXPECT_FALSE(form->CityDialogs.ReplaceForm->isVisible());
  EXPECT_EQ(Messages(), QStringList({QString::fromUtf16(kAlreadyFavouriteText)}));
}

// ---- The city editor ----

TEST_F(CityChoiceTest, AddingAUserCityWritesItAsNewestAndOffersTheFavourites) {
  form->Button1Click();
  TNewCityForm* editor = form->CityDialogs.NewCityForm;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle(), "Add A New User Defined Location");
  // The list counts from 0 and the file from 1, so this default entry, 15, is saved as zone number
  // 16.
  EXPECT_EQ(editor->NewTimeZoneCombo->currentIndex(), 15);
  editor->NewCityEdit->setText("Reykjavik");
  editor->NewCountryEdit->setText("Iceland");
  // Ticked, the editor takes degrees and minutes, and the file gets decimals: 64 degrees 9 minutes
  // is 64 + 9/60 = 64.15, and 21 degrees 57 minutes is 21.95.
  editor->CheckBox1->setChecked(true);
  editor->LatDegEdit->setText("64");
  editor->LatMinEdit->setText("9");
  editor->LonDegEdit->setText("21");
  editor->LonMinEdit->setText("57");
  editor->DSTRuleRadio->setChecked(true);
  editor->DSTRuleRadioClick();
  // Fills in a ready-made rule, seen below as start month 3 and end month 10.
  editor->PresetClick(0);
  fakes.dialogs.QueueAnswer(platform::mrNo);
  form->NewCityFormButton2Click();

  const TSlotFile user = ReadSlotFile(InProgramFolder(QStringLiteral("Data/User Defined.TXT")));
  ASSERT_EQ(user.Count, 8);
  int slot = 0;
  // The slot is searched for because the list's order decides where the new city lands.
  for (int i = 1; i <= 8; ++i)
    if (user.Slots[i].City == "Reykjavik") slot = i;
  ASSERT_NE(slot, 0);
  const TLocationRec& r = user.Slots[slot];
  EXPECT_EQ(QStringList({r.Latitude, r.Longitude, r.ZoneNumber, r.DSTRule, r.DSTStartMonth, r.DSTEndMonth, r.Age}),
            QStringList({"64.15000", "21.95000", "16", "Yes", "3", "10", "8"}));
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(Messages().first(), "Do you wish to add this location to your favourites?");
  EXPECT_TRUE(Messages().last().startsWith("New location added to your User Defined list!\r"));

  // The same city again is refused; the entry stays.
  form->Button1Click();
  editor->NewCityEdit->setText("Reykjavik");
  editor->NewCountryEdit->setText("Iceland");
  // The same place as before, typed as decimals this time. The editor is the same window opened
  // again, so the earlier pointer still holds.
  editor->LatitudeEdit->setText("64.15");
  editor->LongitudeEdit->setText("21.95");
  const QByteArray before = ReadFile(InProgramFolder(QStringLiteral("Data/User Defined.TXT")));
  form->NewCityFormButton2Click();
  EXPECT_EQ(Messages().last(), QString::fromUtf16(kDuplicateCityText));
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("Data/User Defined.TXT"))), before);
}

TEST_F(CityChoiceTest, NoRuleAskedAndAnsweredNoWritesNothing) {
  form->Button1Click();
  TNewCityForm* editor = form->CityDialogs.NewCityForm;
  editor->CheckBox1->setChecked(false);
  editor->NewCityEdit->setText("Quito");
  editor->NewCountryEdit->setText("Ecuador");
  editor->LatitudeEdit->setText("0.18");
  editor->LongitudeEdit->setText("78.47");
  editor->BearingNSCombo->setCurrentIndex(1);
  // Saying there is no daylight saving makes the editor ask for confirmation before it stores
  // anything.
  editor->DSTNoRadio->setChecked(true);
  const QByteArray before = ReadFile(InProgramFolder(QStringLiteral("Data/User Defined.TXT")));
  form->NewCityFormButton2Click();  // the fake answers No
  ASSERT_EQ(fakes.dialogs.Messages().size(), 1u);
  EXPECT_EQ(fakes.dialogs.Messages()[0].caption, "Windows Time Zone Difference");
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(ReadFile(InProgramFolder(QStringLiteral("Data/User Defined.TXT"))), before);

  // Yes stores "No" and six zeros; answering Yes to the favourites question goes on into
  // the replace window with the new city chosen on the tab's user list.
  fakes.dialogs.QueueAnswer(platform::mrYes);
  fakes.dialogs.QueueAnswer(platform::mrYes);
  form->NewCityFormButton2Click();
  EXPECT_EQ(form->ContinentCombo->currentIndex(), kUserDefinedRegion);
  EXPECT_EQ(form->CityCombo->currentText(), "Quito");
  EXPECT_EQ(form->Locations.ChosenLocation.DSTRule, "No");
  EXPECT_EQ(form->Locations.ChosenLocation.DSTEndMonth, "0");
  ASSERT_NE(form->CityDialogs.ReplaceForm, nullptr);
  EXPECT_TRUE(form->CityDialogs.ReplaceForm->isVisible());
  EXPECT_EQ(form->CityDialogs.ReplaceForm->Labels[16]->text(), "Quito, Ecuador");
}

TEST_F(CityChoiceTest, AmendingKeepsAgeAndPlaceAndIsRefusedOutsideTheUserList) {
  Choose(1, "Paris");
  form->Button5Click();
  EXPECT_EQ(Messages(), QStringList({"You can only edit your user defined locations! Please choose another city."}));

  // A user city among the favourites cannot be edited.
  Choose(kUserDefinedRegion, "Uluru");
  // Storing Uluru puts it on both lists. Editing just the user list's copy would leave the two
  // records different, and the editor refuses such a city.
  form->MemoriseButtonClick();
  form->Button5Click();
  EXPECT_EQ(Messages().last(), "You cannot edit a location which resides in your 8 favoured locations!");
  EXPECT_FALSE(form->CityDialogs.NewCityForm->isVisible());

  form->Settings.Lx2005.ShowDms = true;  // with degrees and minutes ticked too
  Choose(kUserDefinedRegion, "Machu Picchu");
  const TSlotFile before = ReadSlotFile(InProgramFolder(QStringLiteral("Data/User Defined.TXT")));
  form->Button5Click();
  TNewCityForm* editor = form->CityDialogs.NewCityForm;
  EXPECT_EQ(editor->windowTitle(), "Edit User Defined Location");
  EXPECT_TRUE(editor->NewCityEdit->isReadOnly());
  editor->CheckBox1->setChecked(true);
  // Ticking the box by code does not count on a signal reaching the handler, so the handler that
  // switches to degrees and minutes is called directly.
  editor->CheckBox1Click();
  editor->NewCountryEdit->setText("Peru (Cusco)");
  fakes.dialogs.QueueAnswer(platform::mrYes);  // no daylight saving there: yes, that is right
  form->NewCityFormButton2Click();
  EXPECT_EQ(Messages().last(), "Location amended in your User-Defined locations!");
  const TSlotFile after = ReadSlotFile(InProgramFolder(QStringLiteral("Data/User Defined.TXT")));
  // Compared slot by slot, so a city that moved, or an amended one that became the newest, would
  // fail here.
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(after.Slots[i].City, before.Slots[i].City);
    EXPECT_EQ(after.Slots[i].Age, before.Slots[i].Age);
    if (after.Slots[i].City == "Machu Picchu") {
      EXPECT_EQ(after.Slots[i].Country, "Peru (Cusco)");
      // The coordinates went through the degree and minute edits unharmed.
      EXPECT_NEAR(after.Slots[i].Latitude.toDouble(), before.Slots[i].Latitude.toDouble(), 1e-4);
      EXPECT_NEAR(after.Slots[i].Longitude.toDouble(), before.Slots[i].Longitude.toDouble(), 1e-4);
    }
  }
  // After the save the tab still has the city chosen and shows the amended country, without
  // another call to Choose.
  EXPECT_EQ(form->CityCombo->currentText(), "Machu Picchu");
  EXPECT_EQ(form->CountryEdit->text(), "Peru (Cusco)");
}

// ---- Pictures ----

// Run on purpose, to look at: build/tests/worldclock/test_worldclock
//   --gtest_also_run_disabled_tests --gtest_filter='CityChoiceTest.DISABLED_*'
TEST_F(CityChoiceTest, DISABLED_Pictures) {
  const QString folder = qEnvironmentVariable("ORLENDA_PNG_DIR", QStringLiteral("/tmp"));
  form->show();
  form->PageControl1->SetActivePageIndex(TForm1::kLocationPage);
  Choose(1, "Amsterdam");
  // Lets pending layout and paint events run, so that the picture shows the finished tab.
  QApplication::processEvents();
  EXPECT_EQ(form->LocationTabSheet->size().width() <= 576, true);
  form->grab().save(folder + QStringLiteral("/location-tab.png"));
  form->Button16Click();
  form->ReplaceFormRowClick(5);
  QApplication::processEvents();
  form->CityDialogs.ReplaceForm->grab().save(folder + QStringLiteral("/replace-form.png"));
  Choose(kUserDefinedRegion, "Machu Picchu");
  form->Button5Click();
  QApplication::processEvents();
  form->CityDialogs.NewCityForm->grab().save(folder + QStringLiteral("/new-city-form.png"));
}

}  // namespace
