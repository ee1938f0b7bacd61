// The Location tab's map handlers on a main window with fake platform services and the
// shipped map files: loading, zoom, views, layouts, the readout, the time-zone map, the
// label and the spin; and the drawing of land and sea at many views.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <memory>
#include <utility>
#include <vector>

#include "LocationFixtures.h"
#include "shell/TForm1.h"
#include "support/ExitCode.h"
#include "support/Fakes.h"
#include "support/MonthPictures.h"
#include "support/ProgramFolderFixture.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"
#include "worldclock/GlobeView.h"

using namespace worldclock;

namespace {

// Drives the map handlers of a real TForm1 over fake platform services, using copies of the
// shipped map files in a program folder of the test's own. SetUp prepares the files, clock and
// form but loads no map; a test that needs layers calls LoadMap first. Handlers read the state of
// their buttons, so tests set the checked state and then call the click handler themselves.
// Results are read back from the two globes, the form's Map and Settings, and the widgets. The
// drawing test leaves the form out and paints a GlobeView into an image, comparing pixels at known
// places.
const char* const kLayers[] = {"TGWorld_Green.lyr",    "TGStates_Green.lyr", "TGCities_80G.lyr",
                               "Statecap_Black_72.lyr", "Other_Capitals76.lyr", "Other_Cities64.lyr",
                               "Australasia5.lyr",      "Can_Caps3.lyr",      "Mx_Caps4.lyr"};

// The folder macro is joined to the slash as adjacent string literals, so it must be defined as a
// quoted string.
QString Factory(const QString& relative) { return QStringLiteral(ORLENDA_FACTORY_DIR "/") + relative; }

// The test framework builds a new fixture object for each test, so zoom, checked buttons and
// settings do not carry over from one to the next.
class MapTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    // The base class goes first, because the steps below write into its program folder.
    ProgramFolderTest::SetUp();
    for (const char* layer : kLayers) CopyIn(QStringLiteral("Data/") + QLatin1String(layer));
    CopyIn(QStringLiteral("tglobe.env"));
    CopyIn(QStringLiteral("Backgrounds/World Map.bmp"));
    // The clock is fixed before the form is built, so whatever the form reads from it is the same
    // on every run.
    fakes.clock.Set(QDateTime(QDate(2026, 3, 5), QTime(14, 2, 11)));
    form = std::make_unique<TForm1>(fakes.Services());
    form->ProgramFolder = ProgramFolder();
    form->EventFileName = WriteEventScheme();
    // The tick's first look returns to today's month, with its picture.
    form->Settings.Lx600.WallpaperTheme = 1;
    testsupport::WriteMonthPictures(ProgramFolder(), 1);
  }

  // The relative path is the same on both sides, so the form finds the files under their usual
  // names. Tests can then damage or delete the copy while the shipped file stays whole.
  void CopyIn(const QString& relative) { WriteFile(InProgramFolder(relative), ReadFile(Factory(relative))); }

  // The paths keep the order of kLayers, and this order gives each layer its index on the globe.
  QStringList LayerPaths() const {
    QStringList paths;
    for (const char* layer : kLayers) paths << InProgramFolder(QStringLiteral("Data/") + QLatin1String(layer));
    return paths;
  }

  // Start-up's map steps, with London as home and as the chosen city.
  void LoadMap() {
    form->LoadGlobeEnvironment(InProgramFolder(QStringLiteral("tglobe.env")));
    form->AddGlobePointLayer();
    // The environment is loaded before the layers, and their error messages come in that same
    // order, which the damaged-files test relies on.
    form->LoadGlobeLayers(LayerPaths());
    SetChosen(QStringLiteral("London"), 51.51, 0.13);
    // Choosing a city does not set the home or the mark, so both are put on London here; the mark
    // view takes its centre from the mark.
    TLocationState& loc = form->Locations;
    loc.HomeLatitude = loc.GlobeMarkLatitude = 51.51;
    loc.HomeLongitude = loc.GlobeMarkLongitude = 0.13;
  }

  // The longitude is positive to the west, as the form's location state holds it: London is 0.13
  // and Sydney -151.21. Points given directly to a globe are positive to the east, so the sign
  // must be turned between the two.
  void SetChosen(const QString& city, double lat, double lonWest) {
    TLocationState& loc = form->Locations;
    loc.ChosenLocation.City = city;
    loc.ChosenLatitude = lat;
    loc.ChosenLongitude = lonWest;
    form->ShowChosenCityOnGlobe();
  }

  // Declared before the form so that it outlives it: members are destroyed in reverse order, and
  // the form was given its services from here.
  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(MapTest, StartUpLoadsTheNineLayersAndFindsLondon) {
  LoadMap();
  EXPECT_TRUE(fakes.dialogs.Messages().empty());
  ASSERT_EQ(form->Globe41->LayerCount(), 9);
  // The small globe takes only two of the nine files, so it has no city to find.
  ASSERT_EQ(form->Globe42->LayerCount(), 2);
  EXPECT_EQ(form->Globe41->EnvironmentFile(), InProgramFolder(QStringLiteral("tglobe.env")));
  form->ShowGlobeProjection(false);
  // A globe's own points are positive to the east, hence -0.128 here against the 0.13 given to
  // SetChosen.
  const TObjectRef london = form->Globe41->ObjectAt({51.507, -0.128});
  ASSERT_TRUE(london.Valid());
  EXPECT_EQ(form->Globe41->Object(london)->Name, QStringLiteral("London"));
  form->Globe41Click({51.507, -0.128});
  EXPECT_EQ(form->Globe41->Selected(), london);
  EXPECT_EQ(form->Label488->text(), QStringLiteral("London"));
  EXPECT_EQ(form->Map.ClickedObjectId, form->Globe41->Object(london)->Id);
  // On the small globe (land and borders only) the city's land is what is there.
  ASSERT_TRUE(form->Globe42->Selected().Valid());
  EXPECT_EQ(form->Globe42->Layer(form->Globe42->Selected().Layer).Kind, TLayerKind::Polygon);

  // Clearing the globe must also reset the clicked object's number to 0; otherwise it would still
  // refer to an object in a layer that is gone.
  form->NewGlobeClick();
  EXPECT_EQ(form->Globe41->LayerCount(), 0);
  EXPECT_TRUE(form->Globe41->EnvironmentFile().isEmpty());
  EXPECT_EQ(form->Map.ClickedObjectId, 0);
}

TEST_F(MapTest, DamagedMapFilesLoadWhatIsGoodWithOneMessageEach) {
  const QString cities = InProgramFolder(QStringLiteral("Data/TGCities_80G.lyr"));
  const QByteArray whole = ReadFile(cities);
  // Cutting the file in the middle leaves good objects at its start and a broken end, the case
  // where part of a layer can be kept.
  WriteFile(cities, whole.left(whole.size() / 2));
  // The root element is never closed, so this is not well-formed XML even though the Ocean element
  // can be read.
  WriteFile(InProgramFolder(QStringLiteral("tglobe.env")), "<TGlobe><Ocean colour=\"#000000\">");
  LoadMap();
  ASSERT_EQ(fakes.dialogs.Messages().size(), 2u);
  EXPECT_TRUE(fakes.dialogs.Messages()[0].text.contains(QStringLiteral("tglobe.env")));
  EXPECT_TRUE(fakes.dialogs.Messages()[1].text.startsWith(QStringLiteral("The map layer TGCities_80G.lyr is damaged")));
  // A damaged environment is dropped as a whole: the black ocean that stands before the error must
  // not be mixed into the defaults.
  EXPECT_TRUE(form->Globe41->Environment() == DefaultGlobeEnvironment());
  ASSERT_EQ(form->Globe41->LayerCount(), 9);
  // Index 2 is TGCities_80G.lyr, third in kLayers. The damaged layer keeps its place, so the
  // layers after it do not move up, and its count must lie between a handful and that of the whole
  // file.
  const std::size_t kept = form->Globe41->Layer(2).Objects.size();
  EXPECT_GT(kept, 10u);
  EXPECT_LT(kept, ReadGlobeLayer(whole).Layer.Objects.size());
}

TEST_F(MapTest, AMissingLayerStopsAsAMissingRequiredFile) {
  // This is the last of the nine, so the files before it are present and in order when the load
  // stops.
  QFile::remove(InProgramFolder(QStringLiteral("Data/Mx_Caps4.lyr")));
  // LoadMap does not return normally here: the missing file ends the program with code 1, which
  // ExitCodeOf catches as a value. A damaged file, by contrast, only brings a message.
  EXPECT_EQ(testsupport::ExitCodeOf([&] { LoadMap(); }), 1);
  ASSERT_FALSE(fakes.dialogs.Messages().empty());
  EXPECT_TRUE(fakes.dialogs.Messages().back().text.startsWith(QStringLiteral("Orlenda file missing! ")));
  EXPECT_TRUE(fakes.dialogs.Messages().back().text.contains(QStringLiteral("Mx_Caps4.lyr")));
}

TEST_F(MapTest, ZoomDoublesAndHalvesWithinTheMapsLimits) {
  LoadMap();
  form->ShowGlobeProjection(false);
  const double start = form->Globe41->Projection().ScaleFactor;
  EXPECT_DOUBLE_EQ(start, 2.9e-07);
  form->ToolButton24Click();
  form->ToolButton24Click();
  // Doubling and halving change only the exponent of a floating-point number, so two steps in and
  // two out return to the start without rounding error.
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().ScaleFactor, 4 * start);
  form->ToolButton23Click();
  form->ToolButton23Click();
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().ScaleFactor, start);
  // Forty doublings would multiply the scale by about 10 to the power 12, so the limit is surely
  // reached. The radius is compared because the limits are set in pixels.
  for (int i = 0; i < 40; ++i) form->ToolButton24Click();
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().RadiusPixels(), kMaxRadiusPixels);
  // Halving starts from the upper limit, not from an unlimited scale, and further clicks at the
  // lower limit leave the radius there.
  for (int i = 0; i < 60; ++i) form->ToolButton23Click();
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().RadiusPixels(), kMinRadiusPixels);
}

// Each tool bar of the map holds all its buttons whole, the city view's column too: none is
// folded away behind an overflow arrow or cut by the bar's edge.
TEST_F(MapTest, EveryMapToolButtonShowsWholeInItsBar) {
  // isVisible is true only when the widget and all its parents are shown, and a bar's layout gives
  // its buttons their final places only once it is shown and events have run. Hence the form, the
  // page and the city view are shown before anything is measured.
  form->show();
  form->PageControl1->SelectByTab(TForm1::kLocationPage);
  form->CityView->show();
  QApplication::processEvents();
  const std::pair<QWidget*, std::vector<QToolButton*>> bars[] = {
      {form->ToolBar13, {form->ToolButton41, form->ToolButton22, form->ToolButton23, form->ToolButton24}},
      {form->ToolBar14, {form->ToolButton44, form->ToolButton46, form->ToolButton49, form->CityMapButton}},
      {form->ToolBar15, {form->ToolButton39, form->ToolButton47, form->ToolButton52, form->ToolButton38}},
  };
  for (const auto& [bar, buttons] : bars) {
    // An empty rectangle intersects nothing, so the first button passes. Each later one is
    // compared only with the button before it in the list.
    QRect previous;
    for (QToolButton* button : buttons) {
      SCOPED_TRACE(button->objectName().toStdString());
      EXPECT_TRUE(button->isVisible());
      // A widget's geometry is relative to its parent, so the containment check below means
      // something only when that parent is the bar.
      EXPECT_EQ(button->parentWidget(), bar);
      EXPECT_TRUE(bar->contentsRect().contains(button->geometry())) << bar->objectName().toStdString();
      EXPECT_FALSE(button->geometry().intersects(previous));
      previous = button->geometry();
    }
  }
}

TEST_F(MapTest, TheProjectionButtonsAndTheWorldView) {
  LoadMap();
  form->ShowGlobeProjection(false);
  form->ShowWholeWorld();
  EXPECT_EQ(form->Map.MapRegionView, kViewWholeWorld);
  EXPECT_TRUE(form->RegionItems[kViewWholeWorld]->isChecked());
  EXPECT_FALSE(form->RegionItems[kViewCentredOnMark]->isChecked());
  form->ToolButton22->setChecked(true);
  // The spin is turned on by hand to show that a change of projection stops it.
  form->GlobeSpin = true;
  form->ToolButton22Click();
  const TGlobeProjection& p = form->Globe41->Projection();
  EXPECT_EQ(p.Class, TProjectionClass::Spherical);
  EXPECT_FALSE(form->GlobeSpin);
  EXPECT_TRUE(form->Settings.Lx2005.WorldMap3D);
  EXPECT_DOUBLE_EQ(p.CenterLatitude, 16);
  EXPECT_DOUBLE_EQ(p.CenterLongitude, 0);
  // The whole-world view is fitted anew for the new projection instead of keeping the flat map's
  // scale: a map of 567 x 253 gives the globe a radius of 124.5 pixels, 2 less than half the
  // height.
  EXPECT_DOUBLE_EQ(p.ScaleFactor, FitScaleFactor(TProjectionClass::Spherical, 567, 253));
  // Back to the flat map centred on the mark (west-positive longitudes are negated).
  form->Home1Click();
  form->ToolButton22->setChecked(false);
  form->ToolButton22Click();
  EXPECT_EQ(form->Globe41->Projection().Class, TProjectionClass::Mercator);
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().CenterLongitude, -0.13);
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().CenterLatitude, 51.51);
  EXPECT_FALSE(form->Settings.Lx2005.WorldMap3D);
}

TEST_F(MapTest, LeavingTheFullScreenMapFromAnOceanViewReturnsToTheMarkView) {
  LoadMap();
  form->ShowGlobeProjection(false);
  form->ToolButton44->setChecked(true);
  form->ToolButton44Click();
  EXPECT_TRUE(form->Settings.Lx2003.BigSundial);
  EXPECT_TRUE(form->CheckBox14->isChecked());
  // The full-screen map lifts Panel32 out of the tab sheet and makes it a child of the form
  // itself, so that it can cover the tabs. Leaving must give it back to the sheet.
  EXPECT_EQ(form->Panel32->parentWidget(), form.get());
  // This form is never shown, so isVisible would be false for every widget. isHidden tells whether
  // the widget itself was hidden.
  EXPECT_TRUE(form->BPanels[0]->isHidden());
  form->AtlanticOcean1Click();
  EXPECT_EQ(form->Map.MapRegionView, kViewAtlanticOcean);

  form->ToolButton44->setChecked(false);
  form->ToolButton44Click();
  EXPECT_FALSE(form->Settings.Lx2003.BigSundial);
  // The ocean views belong to the full-screen map and their menu items disappear with it, so the
  // view must fall back to one that can still be chosen.
  EXPECT_EQ(form->Map.MapRegionView, kViewCentredOnMark);
  EXPECT_TRUE(form->RegionItems[kViewCentredOnMark]->isChecked());
  EXPECT_FALSE(form->RegionItems[kViewAtlanticOcean]->isChecked());
  EXPECT_FALSE(form->RegionItems[kViewAtlanticOcean]->isVisible());
  EXPECT_EQ(form->Globe41->geometry(), QRect(0, 88, 567, 253));
  EXPECT_EQ(form->Panel32->parentWidget(), static_cast<QWidget*>(form->LocationTabSheet));
  EXPECT_FALSE(form->BPanels[7]->isHidden());
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().ScaleFactor, 2.9e-07);
  // Only the longitude follows the mark here; the latitude is the fixed 15.86, not London's 51.51,
  // which suits a map showing nearly the whole world.
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().CenterLatitude, 15.86);
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().CenterLongitude, -0.13);
  // The preference clears the full-screen map the same way.
  form->ToolButton44->setChecked(true);
  form->ToolButton44Click();
  // The check box and the tool button stand for the same state, so clearing one must also raise
  // the other and restore the layout.
  form->CheckBox14->setChecked(false);
  form->CheckBox14Click();
  EXPECT_FALSE(form->ToolButton44->isChecked());
  EXPECT_EQ(form->Globe41->geometry(), QRect(0, 88, 567, 253));
}

TEST_F(MapTest, TheReadoutShowsOnlyWhileItsButtonIsDown) {
  LoadMap();
  // Moving the mouse before the button is pressed must write nothing.
  form->WorldmapImgMouseMove(0, 0);
  EXPECT_TRUE(form->Compass->text().isEmpty());
  form->ToolButton49->setChecked(true);
  form->ToolButton49Click();
  EXPECT_FALSE(form->WorldmapImg->isHidden());
  EXPECT_FALSE(form->WorldmapImg->Picture().isNull());
  form->WorldmapImgMouseMove(0, 0);
  EXPECT_EQ(form->Compass->text(), QString::fromUtf8("87.00° N, 180.00° W"));
  form->WorldmapImgMouseMove(284, 125);
  EXPECT_EQ(form->Compass->text(), QString::fromUtf8("0.69° S, 0.62° E"));
  form->ToolButton49->setChecked(false);
  form->ToolButton49Click();
  // Raising the button clears the text at once, without waiting for another mouse move.
  EXPECT_TRUE(form->Compass->text().isEmpty());
  form->WorldmapImgMouseMove(10, 10);
  EXPECT_TRUE(form->Compass->text().isEmpty());
  EXPECT_FALSE(form->Settings.Ve2004.CursorPosition);
}

TEST_F(MapTest, TheTimeZoneMapIsDraggedInsideItsFrameAndReset) {
  QImage zones(1080, 540, QImage::Format_RGB32);
  zones.fill(Qt::darkCyan);
  form->Views.Image7 = zones;
  form->Pictures.ZoneMapWidth = 1080;
  form->Pictures.ZoneMapHeight = 540;
  // Two positions are kept: the current one, which a drag changes, and the saved one, to which the
  // right button returns.
  form->Settings.Lx2005.ZoneMapX = form->Settings.Lx2005.ZoneMapSavedX = -300;
  form->Settings.Lx2005.ZoneMapY = form->Settings.Lx2005.ZoneMapSavedY = 5000;  // a damaged value
  form->StartLocationMap();
  // The lowest top is the frame's height less the picture's, a negative number when the picture is
  // taller. It is worked out from the panel so that the test does not depend on the panel's exact
  // size.
  const int lowestTop = form->Panel35->height() - 540;
  // The damaged 5000 is brought back into range when the map starts: a top above 0 would leave a
  // blank strip over the picture.
  EXPECT_EQ(form->Image7->pos(), QPoint(-300, 0));

  form->Image7MouseDown(Qt::LeftButton, Qt::LeftButton, 400, 100);
  // Steps are measured from the pressed point (400, 100): 30 right and 40 up, so -300 + 30 = -270
  // and 0 - 40 = -40. A move event names no button, so the drag must be remembered from the press.
  form->Image7MouseMove(Qt::NoButton, 430, 60);  // the picture follows the mouse
  EXPECT_EQ(form->Image7->pos(), QPoint(-270, -40));
  EXPECT_EQ(form->Settings.Lx2005.ZoneMapX, -270);
  form->Image7MouseMove(Qt::NoButton, 400 + 500, 100 - 900);
  EXPECT_EQ(form->Image7->pos(), QPoint(0, lowestTop));  // never past its edges
  // The pressed point is still the reference, since mouse positions are relative to the picture,
  // which moves along. So 430 means 30 to the right, not 470 to the left of the move before.
  form->Image7MouseMove(Qt::NoButton, 400 + 30, 100);  // at the left edge a step right does nothing
  EXPECT_EQ(form->Image7->x(), 0);

  // The right button ends the drag and goes back to the saved position, with the damaged saved top
  // again limited to 0.
  form->Image7MouseDown(Qt::RightButton, Qt::RightButton, 10, 10);
  EXPECT_EQ(form->Image7->pos(), QPoint(-300, 0));
  EXPECT_FALSE(form->Map.ZoneMapDragging);
  // With no drag in progress, a move must leave the picture where it is.
  form->Image7MouseMove(Qt::NoButton, 200, 200);
  EXPECT_EQ(form->Image7->pos(), QPoint(-300, 0));
}

TEST_F(MapTest, TheTickTurnsTheSpinningGlobeAndRedrawsEvery40Ticks) {
  LoadMap();
  form->ToolButton22->setChecked(true);
  form->ToolButton22Click();
  // The spin must be switched on after the projection button's click, because that click turns it
  // off.
  form->SpinGlobe1->setChecked(true);
  form->SpinGlobe1Click();
  form->GlobeRedraw = true;
  form->Timer1Timer();
  form->Timer1Timer();
  // Each tick turns the globe by half a degree, so two ticks give -1.
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().YRotation, -1.0);
  EXPECT_EQ(form->Map.GlobeRedrawCountdown, 39);
  for (int i = 0; i < 39; ++i) form->Timer1Timer();
  // The countdown went from 39 after tick 2 to 40 after tick 41, where it starts again. The globe
  // has then turned 41 x 0.5 = 20.5 degrees.
  EXPECT_EQ(form->Map.GlobeRedrawCountdown, 40);
  form->SpinGlobe1->setChecked(false);
  form->SpinGlobe1Click();
  form->Timer1Timer();
  // Switching the spin off keeps the angle reached; it neither turns further nor jumps back to 0.
  EXPECT_DOUBLE_EQ(form->Globe41->Projection().YRotation, -20.5);
}

TEST_F(MapTest, TheSmallGlobeNamesTheChosenCity) {
  LoadMap();
  form->ToolButton39->setChecked(true);
  form->ToolButton39Click();
  EXPECT_TRUE(form->Map.Globe42Spherical);
  EXPECT_EQ(form->Globe42->Projection().Class, TProjectionClass::Spherical);
  EXPECT_DOUBLE_EQ(form->Globe42->Projection().CenterLongitude, -0.13);
  form->ToolButton47->setChecked(true);
  form->ToolButton47Click();
  // With the label button down the small map shows the whole globe. It is 390 wide but only 253
  // high, so the height decides the scale.
  EXPECT_DOUBLE_EQ(form->Globe42->Projection().ScaleFactor, FitScaleFactor(TProjectionClass::Spherical, 390, 253));
  ASSERT_FALSE(form->LocationLabel->isHidden());
  const QPoint at = form->CalculateLabelXY(51.51, 0.13);
  // The chosen city is the centre of the view, so its point is half of 390 x 253, with 126.5 cut
  // to 126.
  EXPECT_EQ(at, QPoint(195, 126));  // the centre of the globe
  EXPECT_EQ(form->LocationLabel->text(), QStringLiteral("' London"));
  // The label stands 2 left and 1 below that point, as PlaceLocationLabel puts it.
  EXPECT_EQ(form->LocationLabel->geometry().topLeft(), QPoint(193, 127));
  EXPECT_EQ(form->LocationLabel->width(), 55);
  // A city on the far side has no label.
  EXPECT_FALSE(form->CalculateLabelXYZ(-51.51, 179.87).Visible());
  // The flat small map raises the label button: the region's closer scale, no label.
  form->ToolButton39->setChecked(false);
  form->ToolButton39Click();
  EXPECT_FALSE(form->ToolButton47->isChecked());
  EXPECT_TRUE(form->LocationLabel->isHidden());
  EXPECT_EQ(form->Globe42->Projection().Class, TProjectionClass::Mercator);
  EXPECT_DOUBLE_EQ(form->Globe42->Projection().ScaleFactor, CityGlobeScaleFactor(form->Settings.Lx600.ContinentIndex));
}

// Land is drawn as land and the sea as sea wherever the globe is turned: a wrong cut at
// the horizon would flood a continent or fill an ocean.
TEST(GlobeDrawing, LandAndSeaAreDrawnWhereTheyAreAtManyViews) {
  TLayerRead read = ReadGlobeLayerFile(Factory(QStringLiteral("Data/TGWorld_Green.lyr")));
  ASSERT_TRUE(read.Complete);
  GlobeView view;
  view.resize(567, 253);
  TGlobeEnvironment env = DefaultGlobeEnvironment();
  // Grid lines crossing a test point would give it a colour that is neither land nor sea.
  env.GraticuleWidth = 0;  // only land and sea
  view.SetEnvironment(env);
  view.AddLayer(std::make_shared<const TGlobeLayer>(std::move(read.Layer)));
  // Pixels are compared for the exact fill colour, so any other colour counts as not land.
  const QRgb land = env.Presenters.at(1).Fill;
  // The points lie well away from coasts, so that a shift of a pixel or so does not change the
  // answer. They include high latitudes, where a polygon around a pole is hard to fill.
  const TGeoPoint inland[] = {{3, 22}, {-25, 134}, {62, 100}, {40, -100}, {-10, -55}, {72, -40}, {-82, 50}, {50, 65}};
  const TGeoPoint sea[] = {{2, -140}, {-32, -20}, {-32, 80}, {32, -47}, {-52, 170}, {17, 152}, {82, 5}};
  int checked = 0;
  for (TProjectionClass cls : {TProjectionClass::Spherical, TProjectionClass::Mercator}) {
    view.SetProjectionClass(cls);
    // The fitting scale differs between projections: a radius of 124.5 pixels for the globe but
    // about 90 for the flat map, whose 567 pixels span the full circle. So it is set again after
    // each change of class.
    view.SetAltitude(0);
    // Five latitudes by twelve longitudes in two projections make 120 views, with the horizon
    // cutting the continents in many different places.
    for (double lat = -80; lat <= 80; lat += 40) {
      for (double lon = -180; lon < 180; lon += 30) {
        view.SetCenterLatitude(lat);
        view.SetCenterLongitude(lon);
        QImage image(view.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        view.Paint(painter);
        // Painting must be finished before the pixels are read.
        painter.end();
        const auto check = [&](TGeoPoint g, bool isLand) {
          const TPixelPoint p = view.GeoToPixel(g);
          // Depth is 0 on the rim, and close to it one pixel covers many degrees, so such points
          // are left out, as are those on the far side. The one-pixel border keeps the
          // rounded-down position inside the image.
          if (p.Depth < 0.2 || p.X < 1 || p.Y < 1 || p.X >= image.width() - 1 || p.Y >= image.height() - 1) return;
          ++checked;
          const QRgb c = image.pixel(int(p.X), int(p.Y));
          // One comparison serves both lists: a land point must have the fill colour and a sea
          // point must not.
          EXPECT_EQ(c == land, isLand) << (isLand ? "land" : "sea") << " at " << g.Latitude << "," << g.Longitude
                                       << " seen from " << lat << "," << lon
                                       << (cls == TProjectionClass::Spherical ? " (globe)" : " (flat)");
        };
        for (const TGeoPoint g : inland) check(g, true);
        for (const TGeoPoint g : sea) check(g, false);
      }
    }
  }
  // The 15 points in 120 views allow at most 1800 checks. This lower bound stops the test from
  // passing because nearly every point was skipped.
  EXPECT_GT(checked, 300);
}

// Pictures to look at (not run by default):
//   build/tests/worldclock/test_worldclock --gtest_also_run_disabled_tests --gtest_filter='*Pictures*'
TEST_F(MapTest, DISABLED_Pictures) {
  // Nothing is asserted below. The steps only bring the map into one state after another and save
  // what it looks like, and a new run overwrites the pictures.
  LoadMap();
  QImage zones(QStringLiteral(ORLENDA_FACTORY_DIR "/Backgrounds/NewWorldZone5.bmp"));
  form->Views.Image7 = zones;
  form->Pictures.ZoneMapWidth = zones.width();
  form->Pictures.ZoneMapHeight = zones.height();
  // The position is set before StartLocationMap, which reads it when it places the picture.
  form->Settings.Lx2005.ZoneMapX = -400;
  form->StartLocationMap();
  form->ShowGlobeProjection(true);
  form->Globe41->grab().save(QStringLiteral("/tmp/globe41-globe.png"));
  form->ShowGlobeProjection(false);
  form->Globe41->grab().save(QStringLiteral("/tmp/globe41-flat.png"));
  form->ShowWholeWorld();
  form->Globe41->grab().save(QStringLiteral("/tmp/globe41-world.png"));
  form->Europe1Click();
  form->Globe41->grab().save(QStringLiteral("/tmp/globe41-europe.png"));
  form->ToolButton47->setChecked(true);
  // Both buttons are down before either handler runs, since a click with the globe button up would
  // raise the label button again.
  form->ToolButton39->setChecked(true);
  form->ToolButton39Click();
  form->ToolButton47Click();
  form->CityMapButton->setChecked(true);
  form->CityMapButtonClick();
  form->CityView->grab().save(QStringLiteral("/tmp/globe42-london.png"));
  form->ToolButton47->setChecked(false);
  form->ToolButton47Click();
  form->Globe42->grab().save(QStringLiteral("/tmp/globe42-london-near.png"));
  // Sydney lies in the east and is therefore negative here. The globe button's handler then runs
  // again for the new city.
  SetChosen(QStringLiteral("Sydney"), -33.87, -151.21);
  form->ToolButton39Click();
  form->ToolButton47->setChecked(true);
  form->ToolButton47Click();
  form->CityView->grab().save(QStringLiteral("/tmp/globe42-sydney.png"));
  form->CityMapButton->setChecked(false);
  form->CityMapButtonClick();
  form->PageControl1->setCurrentWidget(form->LocationTabSheet);
  form->resize(576, 454);
  form->grab().save(QStringLiteral("/tmp/location-tab.png"));
  form->ToolButton49->setChecked(true);
  form->ToolButton49Click();
  form->WorldmapImgMouseMove(284, 125);
  form->grab().save(QStringLiteral("/tmp/location-readout.png"));
  form->ToolButton49->setChecked(false);
  form->ToolButton49Click();
  form->ToolButton22->setChecked(false);
  form->ToolButton44->setChecked(true);
  form->Home1Click();
  // The layout is applied for a made-up screen of 1280 x 1024 instead of through the button's
  // handler, so the picture does not depend on the real screen. The scale and latitude are then
  // set by hand to go with it.
  form->ApplyMapLayout(FullScreenMapLayout(QSize(1280, 1024), {0, QRect(0, 994, 1280, 30), false}, 84, 91, 0), true);
  form->Globe41->SetScaleFactor(FlatMapScaleFactor(true, QSize(1280, 1024)));
  form->Globe41->SetCenterLatitude(15.86);
  form->grab().save(QStringLiteral("/tmp/location-fullscreen.png"));
}
