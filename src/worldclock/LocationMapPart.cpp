// The handlers of the Location tab's map and globes: loading the map, the projections,
// zoom, region views, the full-screen layout, the coordinate readout, the time-zone map and
// the city label. The rules they follow are in LocationMap.h.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "core/ProgramPaths.h"
#include "shell/TForm1.h"
#include "widgets/LinkLook.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"
#include "worldclock/GlobeView.h"

using namespace worldclock;

namespace {

// The world picture behind the coordinate readout: 180 W at the left, 87 N at the top.
constexpr char16_t kWorldPicture[] = u"Backgrounds\\World Map.bmp";
// Each GlobeTick turns the globe by this much, so a full turn takes 360 / 0.5 = 720 ticks.
constexpr double kSpinStepDegrees = 0.5;
// Ticks between two periodic redraws of the large map; GlobeTick counts them down in
// Map.GlobeRedrawCountdown.
constexpr int kRedrawTicks = 40;

}  // namespace

void WorldClockPart::ConnectLocationPage() {
  TForm1& form = Form();
  ConnectCityChoice();  // first: the tab's size is set before the map's layout
  // Every handler runs guarded, like every other event of the window.
  const auto on = [&form](auto* sender, auto signal, void (WorldClockPart::*handler)()) {
    // The handlers are members of WorldClockPart but are called on the form, which works because
    // TForm1 derives from it. The form is also the context object, so Qt drops these connections
    // when it is destroyed.
    QObject::connect(sender, signal, &form, [&form, handler] { form.RunGuarded([&form, handler] { (form.*handler)(); }); });
  };
  on(ToolButton22, &QToolButton::clicked, &WorldClockPart::ToolButton22Click);
  on(ToolButton23, &QToolButton::clicked, &WorldClockPart::ToolButton23Click);
  on(ToolButton24, &QToolButton::clicked, &WorldClockPart::ToolButton24Click);
  on(ToolButton38, &QToolButton::clicked, &WorldClockPart::ToolButton38Click);
  on(ToolButton39, &QToolButton::clicked, &WorldClockPart::ToolButton39Click);
  on(ToolButton41, &QToolButton::clicked, &WorldClockPart::ToolButton41Click);
  on(ToolButton44, &QToolButton::clicked, &WorldClockPart::ToolButton44Click);
  on(ToolButton46, &QToolButton::clicked, &WorldClockPart::ToolButton46Click);
  on(ToolButton47, &QToolButton::clicked, &WorldClockPart::ToolButton47Click);
  on(ToolButton49, &QToolButton::clicked, &WorldClockPart::ToolButton49Click);
  on(ToolButton52, &QToolButton::clicked, &WorldClockPart::ToolButton52Click);
  on(CityMapButton, &QToolButton::clicked, &WorldClockPart::CityMapButtonClick);
  on(SpinGlobe1, &QAction::triggered, &WorldClockPart::SpinGlobe1Click);
  // This listens to clicked, not toggled: setChecked from code does not emit clicked. That lets
  // CheckBox14Click and ToolButton44Click set each other's control without calling one another in
  // a circle.
  on(CheckBox14, &QCheckBox::clicked, &WorldClockPart::CheckBox14Click);
  // The view's number is captured by value, since the loop variable has moved on by the time an
  // item is chosen.
  for (int view = 0; view < kRegionViewCount; ++view)
    QObject::connect(RegionItems[std::size_t(view)], &QAction::triggered, &form,
                     [&form, view] { form.RunGuarded([&form, view] { form.ShowRegionView(view); }); });
  // The new index is dropped; LocationPageShown asks the page control itself which page is active.
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form,
                   [&form](int) { form.RunGuarded([&form] { form.LocationPageShown(); }); });
  WorldmapImg->OnMouseMove = [&form](QPoint at, Qt::MouseButtons) {
    form.RunGuarded([&form, at] { form.WorldmapImgMouseMove(at.x(), at.y()); });
  };
  Image7->OnMouseDown = [&form](QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    form.RunGuarded([&form, at, button, held] { form.Image7MouseDown(button, held, at.x(), at.y()); });
  };
  Image7->OnMouseMove = [&form](QPoint at, Qt::MouseButtons held) {
    form.RunGuarded([&form, at, held] { form.Image7MouseMove(held, at.x(), at.y()); });
  };
  Globe41->OnClicked = [&form](TGeoPoint at) { form.RunGuarded([&form, at] { form.Globe41Click(at); }); };
}

// ---- Loading the map ----

void WorldClockPart::NewGlobeClick() {
  Globe41->Clear();
  Map.ClickedObjectId = 0;
}

// Starts by clearing the large map, so layers and marks have to be added after this call, not
// before it.
void WorldClockPart::LoadGlobeEnvironment(const QString& environmentFilePath) {
  NewGlobeClick();
  QString error;
  Globe41->SetEnvironmentFile(environmentFilePath, &error);
  // The small globe takes over the environment just read, so the file is read once and both globes
  // look alike.
  Globe42->SetEnvironment(Globe41->Environment());
  // No file is no message (the map has its own colours); a damaged one is told.
  if (!error.isEmpty() && QFileInfo::exists(environmentFilePath))
    Form().Services().dialogs.MessageDlg(
        QStringLiteral("The map's look cannot be read from %1 (%2).\rThe maps use their own colours.")
            .arg(QFileInfo(environmentFilePath).fileName(), error),
        platform::MsgType::Warning, platform::mbOK);
}

void WorldClockPart::AddGlobePointLayer() { Globe41->AddPointLayer(kMarkPresenter); }

// Only checks that the files can be used and keeps their list; the reading is put off until
// ReadLeftGlobeLayers. LoadGlobeLayers is the way to read them at once.
void WorldClockPart::CheckGlobeLayers(const QStringList& layerFiles) {
  TForm1& form = Form();
  for (const QString& file : layerFiles) form.FileError(file);
  LeftGlobeLayerFiles = layerFiles;
  Globe41->SetAltitude(0);
}

void WorldClockPart::ReadLeftGlobeLayers() {
  if (LeftGlobeLayerFiles.isEmpty()) return;
  // The list is emptied before the reading starts. A second call, even one that comes while the
  // warning about damaged layers is open, then finds nothing to do and cannot add the layers
  // twice.
  const QStringList files = std::exchange(LeftGlobeLayerFiles, {});
  ReadGlobeLayers(files);
}

void WorldClockPart::LoadGlobeLayers(const QStringList& layerFiles) {
  ReadGlobeLayers(layerFiles);
  Globe41->SetAltitude(0);
}

// The order of the list matters, because the first two files also go to the small globe. A layer
// that was not read completely is still added with what could be read, and the problems of all
// files are gathered into one message at the end.
void WorldClockPart::ReadGlobeLayers(const QStringList& layerFiles) {
  TForm1& form = Form();
  QStringList damaged;
  for (int i = 0; i < layerFiles.size(); ++i) {
    form.FileError(layerFiles[i]);
    TLayerRead read = ReadGlobeLayerFile(layerFiles[i]);
    // The text has to be made before the next statement, which moves the layer out of `read`.
    if (!read.Complete) damaged.append(LayerProblemText(layerFiles[i], read));
    // Both globes share this one constant layer, so the land and the borders are held in memory
    // once.
    auto layer = std::make_shared<const TGlobeLayer>(std::move(read.Layer));
    Globe41->AddLayer(layer);
    if (i < 2) Globe42->AddLayer(layer);  // the land and the borders
  }
  if (!damaged.isEmpty())
    form.Services().dialogs.MessageDlg(damaged.join(QStringLiteral("\r\r")), platform::MsgType::Warning, platform::mbOK);
}

// The longitudes in Locations count west as positive while the globes count east as positive,
// hence the minus signs here and in the other methods: a home at 74 W is stored as 74 and handed
// over as -74. The mark and the centre come from different places, GlobeMark and Home.
void WorldClockPart::ShowGlobeProjection(bool spherical) {
  const TLocationState& loc = Locations;
  ToolButton22->setChecked(spherical);
  Globe41->SetMark(TGeoPoint{loc.GlobeMarkLatitude, -loc.GlobeMarkLongitude});
  if (spherical) {
    Globe41->SetProjectionClass(TProjectionClass::Spherical);
    Globe41->SetAltitude(0);
    Globe41->SetCenterLongitude(-loc.HomeLongitude);
    Globe41->SetCenterLatitude(loc.HomeLatitude);
  } else {
    // The flat map keeps the home's longitude but takes a fixed centre latitude and the normal
    // layout's scale factor, whatever the home's latitude is.
    Globe41->SetProjectionClass(TProjectionClass::Mercator);
    Globe41->SetScaleFactor(kWorldScaleFactor);
    Globe41->SetCenterLongitude(-loc.HomeLongitude);
    Globe41->SetCenterLatitude(kWorldCentreLatitude);
  }
  Globe41->Redraw();
}

// Brings the saved settings into the controls. The setChecked calls here do not emit clicked, so
// no click handler runs and no layout is applied yet.
void WorldClockPart::StartLocationMap() {
  TForm1& form = Form();
  const settings::TSettings& s = form.Settings;
  Image7->SetPicture(form.Views.Image7);
  Image7->resize(form.Pictures.ZoneMapWidth, form.Pictures.ZoneMapHeight);
  // A step of 0 moves nothing and only brings the saved place into range. With a frame of 400 and
  // a picture of 1000 pixels, a saved -700 becomes 400 - 1000 = -600, so no gap shows at the
  // right.
  Image7->move(PannedPosition(s.Lx2005.ZoneMapX, 0, Panel35->width(), form.Pictures.ZoneMapWidth),
               PannedPosition(s.Lx2005.ZoneMapY, 0, Panel35->height(), form.Pictures.ZoneMapHeight));
  CheckBox14->setChecked(s.Lx2003.BigSundial);
  ToolButton44->setChecked(s.Lx2003.BigSundial);
  CheckBox19->setChecked(s.Lx600.HideTitleBar);
  ToolButton39->setChecked(s.Lx2005.LocationGlobe3D);
}

void WorldClockPart::GlobeTick() {
  if (GlobeSpin) Globe41->SetYRotation(Globe41->Projection().YRotation - kSpinStepDegrees);
  // The count is lowered before it is tested: starting from 0 the first tick redraws, and from 40
  // the fortieth does. While GlobeRedraw is off the count stands still.
  if (GlobeRedraw && --Map.GlobeRedrawCountdown <= 0) {
    Map.GlobeRedrawCountdown = kRedrawTicks;
    Globe41->Redraw();
  }
}

// ---- The large map ----

void WorldClockPart::CentreOnMark() {
  Globe41->SetCenterLongitude(-Locations.GlobeMarkLongitude);
  Globe41->SetCenterLatitude(Locations.GlobeMarkLatitude);
}

// Settings.Lx2003.BigSundial holds whether the map is full screen, as ToolButton44Click stores it.
// Without a screen an empty size is passed on.
double WorldClockPart::FlatScaleFactorNow() const {
  const QScreen* screen = Form().screen();
  return FlatMapScaleFactor(Form().Settings.Lx2003.BigSundial, screen ? screen->geometry().size() : QSize());
}

void WorldClockPart::ToolButton22Click() {
  const bool globe = ToolButton22->isChecked();
  // The spin is stopped by hand in both places, because unticking the action from code does not
  // emit triggered and SpinGlobe1Click would not run.
  GlobeSpin = false;
  SpinGlobe1->setChecked(false);
  Form().Settings.Lx2005.WorldMap3D = globe;
  Globe41->SetProjectionClass(globe ? TProjectionClass::Spherical : TProjectionClass::Mercator);
  if (globe) Globe41->SetAltitude(0);
  // The projection class has to be set by now, since ShowRegionView reads it to choose the scale
  // and to frame the region. View 0 needs only its centre.
  if (Map.MapRegionView == kViewCentredOnMark) CentreOnMark();
  else ShowRegionView(Map.MapRegionView);
  Globe41->Redraw();
}

// Zooming changes the scale factor alone. It is the exact reverse of ToolButton24Click: 2.9e-07
// becomes 1.45e-07 and doubles back to 2.9e-07. The remembered region view stays as it is, so
// framing that view again replaces the zoom.
void WorldClockPart::ToolButton23Click() {
  Globe41->SetScaleFactor(Globe41->Projection().ScaleFactor / 2);
  Globe41->Redraw();
}

void WorldClockPart::ToolButton24Click() {
  Globe41->SetScaleFactor(Globe41->Projection().ScaleFactor * 2);
  Globe41->Redraw();
}

// Makes the items behave as one choice: the given view is ticked and the others are cleared.
void WorldClockPart::CheckRegionItem(int view) {
  for (int v = 0; v < kRegionViewCount; ++v) RegionItems[std::size_t(v)]->setChecked(v == view);
}

// The common way for the menu items and the named handlers below. The view is remembered in Map
// for later changes of projection or layout, and in the settings. A number outside 0 to 11 is
// ignored before anything is changed.
void WorldClockPart::ShowRegionView(int view) {
  if (view < 0 || view >= kRegionViewCount) return;
  Map.MapRegionView = view;
  Form().Settings.Lx2005.ChosenMapRegion = view;
  CheckRegionItem(view);
  Label488->setText(QString::fromLatin1(RegionView(view).Caption));
  if (view == kViewCentredOnMark) {
    // The mark's view moves the centre and keeps the current zoom, unlike the other views.
    CentreOnMark();
  } else if (view == kViewWholeWorld) {
    // A globe is fitted by its altitude, a flat map by a scale factor that depends on the layout,
    // so the two cases cannot share one call.
    if (Globe41->Projection().Class == TProjectionClass::Spherical) {
      Globe41->SetAltitude(0);
    } else {
      Globe41->SetScaleFactor(FlatScaleFactorNow());
    }
    Globe41->SetCenterLatitude(kWorldCentreLatitude);
    Globe41->SetCenterLongitude(0);
  } else {
    // The framing depends on the map's present size, so a new layout must be applied first, as
    // ToolButton44Click does.
    const TFraming f = FrameRegion(RegionView(view), Globe41->Projection().Class, Globe41->size());
    Globe41->SetScaleFactor(f.ScaleFactor);
    Globe41->SetCenterLatitude(f.CenterLatitude);
    Globe41->SetCenterLongitude(f.CenterLongitude);
  }
  Globe41->Redraw();
}

void WorldClockPart::Home1Click() { ShowRegionView(kViewCentredOnMark); }
void WorldClockPart::Europe1Click() { ShowRegionView(kViewEurope); }
void WorldClockPart::USA1Click() { ShowRegionView(kViewUSA); }
void WorldClockPart::Australasia1Click() { ShowRegionView(kViewAustralasia); }
void WorldClockPart::Asia1Click() { ShowRegionView(kViewAsia); }
void WorldClockPart::MiddleEast1Click() { ShowRegionView(kViewMiddleEast); }
void WorldClockPart::Africa1Click() { ShowRegionView(kViewAfrica); }
void WorldClockPart::SouthAmerica1Click() { ShowRegionView(kViewSouthAmerica); }
void WorldClockPart::AtlanticOcean1Click() { ShowRegionView(kViewAtlanticOcean); }
void WorldClockPart::IndianOcean1Click() { ShowRegionView(kViewIndianOcean); }
void WorldClockPart::ShowWholeWorld() { ShowRegionView(kViewWholeWorld); }
void WorldClockPart::CentralEurope1Click() { ShowRegionView(kViewCentralEurope); }

// A click beside any object gives a null object: the id goes back to 0 and the label is emptied.
// The label is the one that ShowRegionView uses for the region's caption, so a click replaces that
// caption.
void WorldClockPart::Globe41Click(TGeoPoint point) {
  const TObjectRef ref = Globe41->ObjectAt(point);
  Globe41->Select(ref);
  const TGlobeObject* object = Globe41->Object(ref);
  Map.ClickedObjectId = object ? object->Id : 0;
  Label488->setText(object ? object->Name : QString());
}

// Only sets the flag; the turning itself is done in GlobeTick.
void WorldClockPart::SpinGlobe1Click() { GlobeSpin = SpinGlobe1->isChecked(); }

// ---- The world picture and its readout ----

void WorldClockPart::ToolButton49Click() {
  const bool on = ToolButton49->isChecked();
  TForm1& form = Form();
  form.Settings.Ve2004.CursorPosition = on;
  // The picture is loaded when the readout is first switched on and kept afterwards. If it is
  // still null, the next switching on tries again.
  if (on && WorldmapImg->Picture().isNull()) {
    const QString path = core::JoinPath(form.ProgramFolder, QString::fromUtf16(kWorldPicture));
    WorldmapImg->SetPicture(QImage(path));
  }
  WorldmapImg->setVisible(on);
  Compass->setVisible(on);
  Compass->raise();
  // Otherwise the last coordinates would show again at the next switching on, before the mouse has
  // moved.
  if (!on) Compass->clear();
}

void WorldClockPart::WorldmapImgMouseMove(int x, int y) {
  if (!ToolButton49->isChecked()) return;
  // isHidden tells whether Panel13 itself was hidden, while isVisible would also be false when
  // only a parent is not shown. The choice changes the latitude: at y = 100 it is 87 - 70.15 =
  // 16.85 with the panel and 87 - 43.534 = 43.466 without it.
  Compass->setText(CoordinateReadout(x, y, !Panel13->isHidden()));
}

// ---- The home-city menu ----

namespace {

void OpenHomeMenu(TForm1& form, THomeMenuButton button) {
  // Back to the start-up city first, as the menu's items work on the list shown.
  const settings::TLx600Settings& options = form.Settings.Lx600;
  // Setting an index does not stand in for the user's choice, so the change handlers are called
  // explicitly. The continent goes first, because LocationCode is then used as an index in the
  // city list.
  form.ContinentCombo->setCurrentIndex(options.ContinentIndex);
  form.ContinentComboChange();
  form.CityCombo->setCurrentIndex(options.LocationCode);
  form.CityComboChange();
  // The favourite slots count from 1 and the menu's actions from 0, so slot 1 names action 0. The
  // menu must hold at least kFavouriteSlots actions, since at() does not allow an index past the
  // end.
  for (int slot = 1; slot <= kFavouriteSlots; ++slot)
    form.PopupMenu3->actions().at(slot - 1)->setText(form.Locations.FavouriteNames[std::size_t(slot)]);
  const int caption = form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &form);
  // The point is measured from the outer corner of the window, frame included, so the height of
  // the title bar has to be taken into account. popup() returns at once and does not wait for a
  // choice.
  const QPoint at = HomeMenuPoint(button, form.CheckBox14->isChecked(), form.CheckBox19->isChecked(), caption);
  form.PopupMenu3->popup(form.frameGeometry().topLeft() + at);
}

}  // namespace

void WorldClockPart::ToolButton38Click() { OpenHomeMenu(Form(), THomeMenuButton::ToolButton38); }
void WorldClockPart::ToolButton41Click() { OpenHomeMenu(Form(), THomeMenuButton::ToolButton41); }
void WorldClockPart::ToolButton52Click() { OpenHomeMenu(Form(), THomeMenuButton::ToolButton52); }

// ---- Layouts ----

void WorldClockPart::ApplyMapLayout(const TMapLayout& layout, bool fullScreen) {
  TForm1& form = Form();
  // Full screen the map panel covers the whole window, tabs included.
  QWidget* parent = fullScreen ? static_cast<QWidget*>(&form) : static_cast<QWidget*>(form.LocationTabSheet);
  // Qt hides a widget when it is given another parent, hence the show(). With the parent unchanged
  // both steps are skipped.
  if (Panel32->parentWidget() != parent) {
    Panel32->setParent(parent);
    Panel32->show();
  }
  Panel32->setGeometry(QRect(QPoint(0, 0), layout.Panel32));
  Panel32->raise();
  CityChoicePanel->setVisible(!fullScreen);
  // In the normal layout without centring the window stays where the user has put it; only its
  // size is set.
  if (fullScreen || layout.Centred) form.move(layout.Window.topLeft());
  // resize() sets the size without the window's frame. Full screen the frame is therefore taken
  // off: with a layout height of 740 and a frame of 30 the inside becomes 710 and the whole window
  // 740, which still fits beside the task bar.
  const int frame = form.frameGeometry().height() - form.geometry().height();
  form.resize(layout.Window.width(), layout.Window.height() - (fullScreen ? frame : 0));

  Globe41->setGeometry(layout.Globe41);
  // The city view lies exactly over the large map, so CityMapButtonClick can switch between them
  // by showing or hiding it.
  CityView->setGeometry(layout.Globe41);
  Globe42->resize(Globe42->width(), layout.Globe41.height());
  Label356->move(Globe42->width() + 4, 2);
  // The time-zone frame takes what the small globe leaves: with a map 576 wide and a globe 200
  // wide it starts at 202 and is 374 wide. The top 20 pixels stay free for Label356, and the lower
  // limit of 0 prevents negative sizes on a narrow layout.
  Panel35->setGeometry(Globe42->width() + 2, 20, std::max(0, layout.Globe41.width() - Globe42->width() - 2),
                       std::max(0, layout.Globe41.height() - 20));
  WorldmapImg->setGeometry(0, layout.WorldmapImgTop, WorldmapImg->width(), layout.WorldmapImgHeight);
  Panel13->setGeometry(ToolBar13->width(), layout.Panel13Top, layout.Panel13Width, Panel13->height());
  Label488->resize(layout.Label488Width, Label488->height());
  // The readout reads the squeezed picture while Panel13 shows, the whole one without it.
  Panel13->setVisible(!fullScreen);
  ToolBar13->move(0, layout.ToolBarsTop);
  ToolBar14->move(layout.ToolBar14Left, layout.ToolBarsTop);
  UpDown13->move(layout.UpDown13Left, layout.UpDown13Top);
  Datetime77->move(layout.Datetime77Left, layout.Datetime77Top);
  Compass->move(Compass->x(), layout.CompassTop);
  sbtime->move(sbtime->x(), layout.SliderTop);
  sbdate->move(sbdate->x(), layout.SliderTop);
  for (QFrame* panel : BPanels) panel->setVisible(layout.Panels22To29Visible);
  // Raised last, so that the tool bars and the readout lie above the controls placed before them.
  ToolBar13->raise();
  ToolBar14->raise();
  Compass->raise();
}

// Works from the button's checked state, so callers must set that first. The order is layout, then
// region view, then redraw, because the framing uses the new size of the map.
void WorldClockPart::ToolButton44Click() {
  TForm1& form = Form();
  const bool full = ToolButton44->isChecked();
  const QScreen* screen = form.screen();
  // Without a screen a size of 1024 x 768 is assumed and its available area is the same, so no
  // strip is left over that could be a task bar.
  const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  const QRect available = screen ? screen->availableGeometry() : screenRect;
  form.Settings.Lx2003.BigSundial = full;
  if (full) {
    // On another page the ocean items stay hidden; LocationPageShown shows them when the Location
    // page is opened.
    if (form.PageControl1->ActivePageIndex() == TForm1::kLocationPage) {
      RegionItems[kViewAtlanticOcean]->setVisible(true);
      RegionItems[kViewIndianOcean]->setVisible(true);
    }
    CheckBox14->setChecked(true);
    ApplyMapLayout(FullScreenMapLayout(screenRect.size(), TaskbarFromScreen(screenRect, available).Taskbar,
                                       ToolBar13->width(), ToolBar14->width(), form.Startup.SmallScreenOffset),
                   true);
  } else {
    RegionItems[kViewAtlanticOcean]->setVisible(false);
    RegionItems[kViewIndianOcean]->setVisible(false);
    ToolButton44->show();
    CheckBox14->setChecked(false);
    ApplyMapLayout(NormalMapLayout(screenRect.size(), form.Settings.Lx600.AutoCentre, form.Startup.SmallScreenOffset), false);
  }

  // The ocean views are offered only full screen.
  if (Map.MapRegionView == kViewAtlanticOcean || Map.MapRegionView == kViewIndianOcean) {
    Map.MapRegionView = kViewCentredOnMark;
    CheckRegionItem(kViewCentredOnMark);
  }
  const double flatScale = FlatMapScaleFactor(full, screenRect.size());
  // Views 0 and 10 need a new scale factor, as the flat map's depends on the layout. The other
  // views go through ShowRegionView, which frames the region for the new map size.
  switch (Map.MapRegionView) {
    case kViewCentredOnMark:
      Globe41->SetScaleFactor(flatScale);
      Globe41->SetCenterLongitude(-Locations.GlobeMarkLongitude);
      // After a change of layout the flat map takes this fixed latitude, not that of the mark,
      // which CentreOnMark would use.
      Globe41->SetCenterLatitude(kMarkViewLatitude);
      break;
    case kViewWholeWorld:
      if (ToolButton22->isChecked()) {
        Globe41->SetAltitude(0);
      } else {
        Globe41->SetScaleFactor(flatScale);
        Globe41->SetCenterLatitude(kWorldCentreLatitude);
        Globe41->SetCenterLongitude(0);
      }
      break;
    default: ShowRegionView(Map.MapRegionView); break;
  }
  // For a globe this comes after the switch and has the last word: the fixed latitude of 15.86
  // gives way to the mark's own, and the altitude replaces the flat scale factor.
  if (ToolButton22->isChecked()) {
    CentreOnMark();
    Globe41->SetAltitude(0);
  }
  Globe41->Redraw();
}

void WorldClockPart::ToolButton46Click() {
  // Only the tops, the heights and the place of Datetime77 are taken from this layout. Its window
  // rectangle is not used, so the empty screen size does not move or resize the window.
  const TMapLayout normal = NormalMapLayout({}, false, 0);
  ToolBar13->move(0, normal.ToolBarsTop);
  ToolBar14->move(ToolBar14->x(), normal.ToolBarsTop);
  ToolButton44->show();
  CheckBox14->setChecked(false);
  WorldmapImg->setGeometry(0, normal.WorldmapImgTop, WorldmapImg->width(), normal.WorldmapImgHeight);
  Panel13->show();
  Datetime77->move(normal.Datetime77Left, normal.Datetime77Top);
  for (QFrame* panel : BPanels) panel->show();
  Compass->move(Compass->x(), normal.CompassTop);
  Globe41->setGeometry(Globe41->x(), normal.Globe41.top(), Globe41->width(), normal.Globe41.height());
  CityView->setGeometry(Globe41->geometry());
}

// Unticking goes back to the normal layout at once. Ticking only stores the choice and checks
// ToolButton44; LocationPageShown applies the full-screen layout when the Location page is opened.
// The button has to be set first, because ToolButton44Click reads its state.
void WorldClockPart::CheckBox14Click() {
  TForm1& form = Form();
  form.Settings.Lx2003.BigSundial = CheckBox14->isChecked();
  ToolButton44->setChecked(CheckBox14->isChecked());
  if (!CheckBox14->isChecked()) ToolButton44Click();
}

void WorldClockPart::LocationPageShown() {
  TForm1& form = Form();
  const bool shown = form.PageControl1->ActivePageIndex() == TForm1::kLocationPage;
  for (int view = 0; view < kRegionViewCount; ++view) {
    const bool ocean = view == kViewAtlanticOcean || view == kViewIndianOcean;
    // The region items are offered only on the Location page, and the two oceans only when the map
    // is full screen as well.
    RegionItems[std::size_t(view)]->setVisible(shown && (!ocean || ToolButton44->isChecked()));
  }
  if (shown && ToolButton44->isChecked() && form.Settings.Lx2003.BigSundial) ToolButton44Click();
}

// ---- The small globe, the city view and the label ----

void WorldClockPart::CityMapButtonClick() {
  const bool city = CityMapButton->isChecked();
  CityView->setVisible(city);
  CityView->raise();
  if (city) DisplayLabel();
  // Raising the city view has put it above the tool bars, so they are brought to the front again.
  ToolBar13->raise();
  ToolBar14->raise();
}

// Switching to the globe also moves the mark on both maps' shared state to the chosen city, so a
// later CentreOnMark of the large map goes there too.
void WorldClockPart::ToolButton39Click() {
  TLocationState& loc = Locations;
  const bool globe = ToolButton39->isChecked();
  Form().Settings.Lx2005.LocationGlobe3D = globe;
  Map.Globe42Spherical = globe;
  if (globe) {
    Globe42->SetProjectionClass(TProjectionClass::Spherical);
    loc.GlobeMarkLatitude = loc.ChosenLatitude;
    loc.GlobeMarkLongitude = loc.ChosenLongitude;
    Map.ChosenCityName = loc.ChosenLocation.City;
    Globe42->SetCenterLongitude(-loc.ChosenLongitude);
    Globe42->SetCenterLatitude(loc.ChosenLatitude);
    Globe41->SetMark(TGeoPoint{loc.GlobeMarkLatitude, -loc.GlobeMarkLongitude});
  } else {
    Globe42->SetProjectionClass(TProjectionClass::Mercator);
    // Unchecking from code does not emit clicked, so the handler is called directly. It sets the
    // closer scale factor, and with the button off DisplayLabel hides the city label.
    ToolButton47->setChecked(false);
    ToolButton47Click();
  }
  DisplayLabel();
  Globe42->Redraw();
}

void WorldClockPart::ToolButton47Click() {
  if (ToolButton47->isChecked()) {
    Globe42->SetAltitude(0);
  } else {
    // The combo box gives -1 when nothing is selected; the saved start-up continent then decides
    // the scale.
    const int region = ContinentCombo->currentIndex() >= 0 ? ContinentCombo->currentIndex()
                                                            : Form().Settings.Lx600.ContinentIndex;
    Globe42->SetScaleFactor(CityGlobeScaleFactor(region));
  }
  DisplayLabel();
  Globe42->Redraw();
}

// The name and the centre are set before the label is placed, because DisplayLabel hides an empty
// name and works out its pixels from the globe's current centre.
void WorldClockPart::ShowChosenCityOnGlobe() {
  const TLocationState& loc = Locations;
  Map.ChosenCityName = loc.ChosenLocation.City;
  Globe42->SetCenterLongitude(-loc.ChosenLongitude);
  Globe42->SetCenterLatitude(loc.ChosenLatitude);
  Globe42->Select(Globe42->ObjectAt(TGeoPoint{loc.ChosenLatitude, -loc.ChosenLongitude}));
  DisplayLabel();
}

// Unlike CalculateLabelXY this keeps the fractions and the visibility, which DisplayLabel needs to
// know whether the city can be seen.
TPixelPoint WorldClockPart::CalculateLabelXYZ(double latitude, double longitudeWest) const {
  return Globe42->GeoToPixel(TGeoPoint{latitude, -longitudeWest});
}

QPoint WorldClockPart::CalculateLabelXY(double latitude, double longitudeWest) const {
  const TPixelPoint p = CalculateLabelXYZ(latitude, longitudeWest);
  // floor rounds down on both sides of zero: -0.5 becomes -1, where a plain conversion to int
  // would give 0.
  return QPoint(int(std::floor(p.X)), int(std::floor(p.Y)));
}

// The label shows only while ToolButton47 is checked, the city's point is visible and a name is
// set. Its place is not kept up to date by itself, so call this again after changing the globe's
// centre, scale or projection.
void WorldClockPart::DisplayLabel() {
  const TLocationState& loc = Locations;
  const TPixelPoint p = CalculateLabelXYZ(loc.ChosenLatitude, loc.ChosenLongitude);
  if (!ToolButton47->isChecked() || !p.Visible() || Map.ChosenCityName.isEmpty()) {
    LocationLabel->hide();
    return;
  }
  const QPoint at = CalculateLabelXY(loc.ChosenLatitude, loc.ChosenLongitude);
  // Near the right edge the text changes sides: at x = 380 a label 50 pixels wide would reach 430,
  // past 390, so it goes to the left of the point.
  const TLocationLabel label = PlaceLocationLabel(Map.ChosenCityName, at.x(), at.y());
  LocationLabel->setText(label.Text);
  LocationLabel->setGeometry(label.Left, label.Top, label.Width, LocationLabel->height());
  LocationLabel->show();
}

// ---- The time-zone map ----

void WorldClockPart::Image7MouseDown(Qt::MouseButton button, Qt::MouseButtons held, int x, int y) {
  TForm1& form = Form();
  settings::TLx2005Settings& s = form.Settings.Lx2005;
  if (button == Qt::RightButton) {
    // Back to the place the settings file holds.
    s.ZoneMapX = PannedPosition(s.ZoneMapSavedX, 0, Panel35->width(), form.Pictures.ZoneMapWidth);
    s.ZoneMapY = PannedPosition(s.ZoneMapSavedY, 0, Panel35->height(), form.Pictures.ZoneMapHeight);
    Image7->move(s.ZoneMapX, s.ZoneMapY);
  }
  // Left is tested first, so a right press while the left button is held puts the map back and
  // leaves the dragging on.
  if (held & Qt::LeftButton) {
    Image7->setCursor(Qt::ClosedHandCursor);
    Map.ZoneMapDragging = true;
  } else if (held & Qt::RightButton) {
    Image7->unsetCursor();
    Map.ZoneMapDragging = false;
  }
  // The place is in the picture's own pixels. Image7MouseMove measures its steps from it, also
  // after the picture has been put back.
  Map.ZoneMapPress = QPoint(x, y);
}

void WorldClockPart::Image7MouseMove(Qt::MouseButtons /*held*/, int x, int y) {
  TForm1& form = Form();
  // The hover look of the caption, a link to the maker's site, goes.
  widgets::SetLinkLook(Label356, false);
  // The flag set in Image7MouseDown decides here, not the buttons held during the move.
  if (!Map.ZoneMapDragging) {
    Image7->unsetCursor();
    return;
  }
  Image7->setCursor(Qt::PointingHandCursor);
  // This compares the press with the previous move, not with the present one. A move that follows
  // one at the press point only records its own place.
  if (Map.ZoneMapPress != Map.ZoneMapLastMove) {
    settings::TLx2005Settings& s = form.Settings.Lx2005;
    // The mouse's place counts from the moving picture, so the step is always taken from the
    // press: pressed at 100 and now at 110, a picture at -50 goes to -40, and the mouse is over
    // its pixel 100 again. At the limits the picture stops.
    s.ZoneMapX = PannedPosition(Image7->x(), x - Map.ZoneMapPress.x(), Panel35->width(), form.Pictures.ZoneMapWidth);
    s.ZoneMapY = PannedPosition(Image7->y(), y - Map.ZoneMapPress.y(), Panel35->height(), form.Pictures.ZoneMapHeight);
    Image7->move(s.ZoneMapX, s.ZoneMapY);
  }
  Map.ZoneMapLastMove = QPoint(x, y);
}
