// The handlers of the city choice on the Location tab: the region and city lists, the tab's
// show handler, Store and Use, the home-city menu, the daylight-saving option, the replace
// window and the city editor. The rules they follow are in CityChoice.h and NewCity.h.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <cmath>

#include "calendartexts/AngleTexts.h"
#include "core/DelphiFormat.h"
#include "core/ProgramPaths.h"
#include "platform/PlatformServices.h"
#include "shell/TForm1.h"
#include "widgets/FittedText.h"
#include "widgets/TabSheets.h"
#include "worldclock/CityChoice.h"
#include "worldclock/CityDialogs.h"
#include "worldclock/DeskClockForm.h"
#include "worldclock/GlobeView.h"
#include "worldclock/TimeZoneList.h"

using namespace worldclock;

namespace {

// Item indexes of "N/A" in the day, weekday and month lists. The editor's lists are built the same
// way: "Last" at 0, 1st to 31st at 1 to 31, then "N/A" at 32; seven weekdays at 0 to 6, then 7;
// twelve months at 0 to 11, then 12.
constexpr int kNotApplicableDay = 32;
constexpr int kNotApplicableWeekday = 7;
constexpr int kNotApplicableMonth = 12;  // the item index of "N/A"

// A record keeps its angles as text, so the value is parsed first and then written out again,
// either with two decimals or as degrees and minutes.
QString AngleText(const QString& value, bool showDms) {
  const double v = RecordNumber(value);
  if (!showDms) return core::Str(v, 0, 2);
  QString text;
  calendar::DegMinText(text, v);
  return text;
}

// Degrees and minutes of an unsigned angle, for the editor's edits.
void SplitDegrees(const QString& value, QString& degrees, QString& minutes) {
  // The sign is dropped because the editor holds the direction separately, in its North/South and
  // West/East lists.
  const double v = std::fabs(RecordNumber(value));
  double whole = std::floor(v);
  // Minutes are rounded to thousandths: 51.5 splits into 51 and 30.
  double mins = std::round((v - whole) * 60 * 1000) / 1000;
  // Rounding can reach a full 60. An angle of 9.999999 leaves 59.99994 minutes, which round to 60,
  // so the degree is carried and the edits show 10 and 0 instead of 9 and 60.
  if (mins >= 60) {
    whole += 1;
    mins = 0;
  }
  degrees = QString::number(int(whole));
  // Trailing zeros go, and the point with them when no decimal is left: "30.500" becomes "30.5"
  // and "30.000" becomes "30". The zero of 30 stays because the match has to run to the end of the
  // text.
  minutes = QString::number(mins, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
  if (minutes.isEmpty()) minutes = QStringLiteral("0");
}

}  // namespace

// Each handler is run through the form's RunGuarded, and the form is the context object of each
// connection, so the connections end with it. The popup menu must already hold its kFavouriteSlots
// actions.
void WorldClockPart::ConnectCityChoice() {
  TForm1& form = Form();
  // Wraps a handler for use as a slot. The member pointer is captured by value because the wrapper
  // outlives this call.
  const auto guarded = [&form](void (WorldClockPart::*handler)()) {
    return [&form, handler] { form.RunGuarded([&form, handler] { (form.*handler)(); }); };
  };
  // QComboBox sends activated when the user picks an item, not when code calls setCurrentIndex.
  // Code in this part that sets an index therefore has to call the handler, or ShowChosenRecord,
  // itself.
  QObject::connect(ContinentCombo, &QComboBox::activated, &form, guarded(&WorldClockPart::ContinentComboChange));
  QObject::connect(CityCombo, &QComboBox::activated, &form, guarded(&WorldClockPart::CityComboChange));
  QObject::connect(MemoriseButton, &QPushButton::clicked, &form, guarded(&WorldClockPart::MemoriseButtonClick));
  QObject::connect(UseButton, &QPushButton::clicked, &form, guarded(&WorldClockPart::UseButtonClick));
  QObject::connect(Button1, &QPushButton::clicked, &form, guarded(&WorldClockPart::Button1Click));
  QObject::connect(Button5, &QPushButton::clicked, &form, guarded(&WorldClockPart::Button5Click));
  QObject::connect(Button16, &QPushButton::clicked, &form, guarded(&WorldClockPart::Button16Click));
  for (int item = 0; item < kFavouriteSlots; ++item)
    QObject::connect(PopupMenu3->actions().at(item), &QAction::triggered, &form,
                     [&form, item] { form.RunGuarded([&form, item] { form.HomeMenuItemClick(item); }); });
  // currentChanged also comes when code switches the page, so the show handler runs however the
  // Location page was reached.
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    if (index == ShellPart::kLocationPage) form.RunGuarded([&form] { form.LocationTabSheetShow(); });
  });
}

// ---- The region and the city ----

void WorldClockPart::FillCityList() {
  TForm1& form = Form();
  // Rebuilds the city list for the chosen region and sets the buttons that depend on it. Choosing
  // a city and showing its record is left to the callers, ContinentComboChange and ShowStartCity.
  const int region = ContinentCombo->currentIndex();
  CityCombo->clear();
  Button5->setEnabled(region == kUserDefinedRegion);
  // A city picked from the favourites is one already, so the buttons for storing it are greyed.
  const bool storable = region != kFavouritesRegion;
  MemoriseButton->setEnabled(storable);
  Button4->setEnabled(storable);
  Button16->setEnabled(storable);
  const QString file = ContinentFileName(form.ProgramFolder, region);
  if (!file.isEmpty()) form.FileError(file);
  // ReadCityNames reports through this. Missing is left out of the box below because FileError has
  // already been given the path.
  core::ReadFault fault = core::ReadFault::None;
  CityCombo->addItems(ReadCityNames(form.ProgramFolder, region, &fault));
  // A file too large for a city list (or a device in its place) leaves the list empty, told.
  if (fault != core::ReadFault::None && fault != core::ReadFault::Missing)
    form.Services().dialogs.MessageDlg(core::UnreadableFileMessage(file, fault, MaxCityFileBytes(FieldsPerRecord(region))),
                                       platform::MsgType::Warning, platform::mbOK);
}

// The order matters: the list must be filled before item 0 can be chosen, and the record is read
// by the chosen position.
void WorldClockPart::ContinentComboChange() {
  FillCityList();
  CityCombo->setCurrentIndex(0);
  CityComboChange();
}

// Unlike ContinentComboChange, this reads no record from the file: it shows the one already in
// Locations.ChosenLocation. The caller must have put there the record that belongs to this region
// and city.
void WorldClockPart::ShowStartCity(int region, int city) {
  ContinentCombo->setCurrentIndex(region);
  FillCityList();
  CityCombo->setCurrentIndex(city);
  ShowChosenRecord();
}

// The record is found by region and list position, not by name, so the order of the list has to
// stay that of the file.
void WorldClockPart::CityComboChange() {
  Locations.ChosenLocation = ReadCityRecord(Form().ProgramFolder, ContinentCombo->currentIndex(), CityCombo->currentIndex());
  ShowChosenRecord();
}

// Copies ChosenLocation to the tab's fields, lists and globe. On the way it rewrites the record's
// zone and rule numbers in plain form, so Store and Use later pass on the values that are shown
// here.
void WorldClockPart::ShowChosenRecord() {
  TForm1& form = Form();
  TLocationState& loc = Locations;
  const int region = ContinentCombo->currentIndex();
  TLocationRec& chosen = loc.ChosenLocation;
  const bool dms = form.Settings.Lx2005.ShowDms;
  widgets::SetElidedFieldText(CountryEdit, chosen.Country, QStringLiteral("Country"));
  LatitudeEdit->setText(AngleText(chosen.Latitude, dms));
  BearingNSEdit->setText(chosen.NorthSouth);
  LongitudeEdit->setText(AngleText(chosen.Longitude, dms));
  BearingWEEdit->setText(chosen.WestEast);

  // Zones count from 1 and list items from 0: zone 10 selects item 9. A zone of 0 gives -1, which
  // leaves the list with nothing chosen.
  const int zone = RecordInteger(chosen.ZoneNumber);
  chosen.ZoneNumber = QString::number(zone);
  TimeZoneCombo->setCurrentIndex(zone - 1);
  // The fields only show the record: a long country or zone ends with "…", whole in its tooltip.
  widgets::SetElidedFieldText(TimeZoneEdit, TimeZoneCombo->currentText(), TimeZoneCombo->currentText());
  // Each text from its beginning.
  for (QLineEdit* edit : {LatitudeEdit, LongitudeEdit}) edit->setCursorPosition(0);

  // The order is that of record fields 8 to 13, which the loop below relies on: the start day,
  // week and month, then the same for the end.
  const std::array<QComboBox*, 6> lists{DSTStartDayCombo, DSTStartWeekCombo, DSTStartMonthCombo,
                                        DSTEndDayCombo,   DSTEndWeekCombo,   DSTEndMonthCombo};
  if (chosen.DSTRule == u"Yes") {
    // Day and week values serve as item indexes as they stand, while months count from 1: a 3 in
    // field 10 or 13 selects item 2.
    for (int f = 8; f < 14; ++f) {
      const int value = RecordInteger(chosen.Field(f));
      chosen.Field(f) = QString::number(value);
      const bool month = f == 10 || f == 13;
      lists[std::size_t(f - 8)]->setCurrentIndex(month ? value - 1 : value);
    }
  } else {
    // Without a rule all six lists go to "N/A", so that the previous city's rule does not stay on
    // show.
    const int na[6] = {kNotApplicableDay, kNotApplicableWeekday, kNotApplicableMonth,
                       kNotApplicableDay, kNotApplicableWeekday, kNotApplicableMonth};
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->setCurrentIndex(na[i]);
  }

  SundialRedrawNeeded = true;
  // Calculated from the record and not from the edits, whose text may be rounded to two decimals.
  const TCoordinates c = LocationCoordinates(chosen);
  loc.ChosenLatitude = c.Latitude;
  loc.ChosenLongitude = c.Longitude;
  // The view is set first, then the city is placed, and the single Redraw at the end shows both.
  if (ToolButton47->isChecked()) Globe42->SetAltitude(0);
  else Globe42->SetScaleFactor(CityGlobeScaleFactor(region));
  ShowChosenCityOnGlobe();
  Globe42->Redraw();
}

// Runs whenever the Location page becomes the current one. The refresh flag is only read here;
// UseCity is one of the places that raise it.
void WorldClockPart::LocationTabSheetShow() {
  TForm1& form = Form();
  form.ShowFullSizePage(form.LocationTabSheet);
  if (form.Startup.RefreshNeeded) UpdateWorldLocations();
}

// Only the setting changes here. ReloadFavourites and UseCity read it the next time they run.
void WorldClockPart::DaylightComboChange() {
  Form().Settings.Lx600.DaylightType = DaylightTypeOfItem(Form().DaylightCombo->currentIndex());
}

// ---- Store and Use ----

void WorldClockPart::ShowFavouritesChangeProblem(const QString& error, const QString& keptAs) {
  // Two independent boxes, each skipped when its text is empty, so a call with two empty texts
  // shows nothing. A caller can pass both after a change that was written.
  platform::Dialogs& dialogs = Form().Services().dialogs;
  if (!error.isEmpty())
    dialogs.MessageDlg(QStringLiteral("Your locations could not be saved:\r") + error, platform::MsgType::Error,
                       platform::mbOK);
  if (!keptAs.isEmpty())
    dialogs.MessageDlg(QStringLiteral("The locations file was damaged. The locations that could be read were saved; "
                                      "the old file is kept as:\r") + keptAs,
                       platform::MsgType::Warning, platform::mbOK);
}

// The favourites are read back from the file instead of being patched in memory. MemLocation is
// taken from the settings, so after a change SetKeys has to run before this.
void WorldClockPart::ReloadFavourites() {
  TForm1& form = Form();
  const settings::TLx600Settings& o = form.Settings.Lx600;
  LoadFavourites(Locations, ReadSlotFile(core::JoinPath(form.ProgramFolder, kFavouritesFile)), o.MemLocation,
                 o.DaylightType, form.Services().clock.Now());
  // The desk clock's holiday list names the favourites as they are now.
  if (Form6) {
    Form6->FillHolidayList(Locations.FavouriteCities);
    Form6->UpdateMyClocks();
  }
}

namespace {

// A copy of the four keys for the store functions to alter. The settings keep their old values
// until SetKeys is called after a successful write. The order of the values must match the fields
// of TLocationKeys.
TLocationKeys KeysOf(const settings::TLx600Settings& o) {
  return {o.LocationCode, o.ContinentIndex, o.MemLocation, o.MemContinent};
}

void SetKeys(settings::TLx600Settings& o, const TLocationKeys& k) {
  o.LocationCode = k.LocationCode;
  o.ContinentIndex = k.ContinentIndex;
  o.MemLocation = k.MemLocation;
  o.MemContinent = k.MemContinent;
}

}  // namespace

// Stores a city among the favourites, handing over Locations.ReplaceSlot as the slot to replace,
// and returns true only if the file was written. Refusals and errors are told here, so callers
// need no message of their own.
bool WorldClockPart::StoreCity(const TLocationRec& city) {
  TForm1& form = Form();
  form.FileError(core::JoinPath(form.ProgramFolder, kFavouritesFile));
  TLocationKeys keys = KeysOf(form.Settings.Lx600);
  const TFavouritesChange change = StoreFavourite(form.ProgramFolder, city, Locations.ReplaceSlot, Locations.HomeLocation, keys);
  if (change.Outcome == int(TStoreOutcome::AlreadyFavourite)) {
    form.Services().dialogs.MessageDlg(QString::fromUtf16(kAlreadyFavouriteText), platform::MsgType::Warning,
                                       platform::mbOK);
    return false;
  }
  // With nothing written, the altered keys are dropped and the settings, the favourites in memory
  // and the screen stay as they were.
  if (!change.Written) {
    ShowFavouritesChangeProblem(change.Error, {});
    return false;
  }
  // Keys first, since ReloadFavourites reads MemLocation from the settings; the labels and clocks
  // after it then show the new list.
  SetKeys(form.Settings.Lx600, keys);
  ReloadFavourites();
  DisplayLabel();
  UpdateWorldLocations();
  UpdateWorldClocks();
  ShowFavouritesChangeProblem(change.Error, change.KeptAs);
  return true;
}

// Stores straight away, without the replace window, using whatever slot ReplaceSlot holds at the
// moment.
void WorldClockPart::MemoriseButtonClick() { (void)StoreCity(Locations.ChosenLocation); }

// Makes a favourite the home city: file and keys first, then the settings, the home values, the
// large map, the clocks and last the questions to the user. It returns false, with settings and
// screen untouched, if the city is refused or nothing could be written.
bool WorldClockPart::UseCity(const TLocationRec& city) {
  TForm1& form = Form();
  platform::Dialogs& dialogs = form.Services().dialogs;
  form.FileError(core::JoinPath(form.ProgramFolder, kFavouritesFile));
  TLocationKeys keys = KeysOf(form.Settings.Lx600);
  // The favourites and the four keys are written here, before any box: a program ended while
  // a box is up finds the files in agreement at its next start.
  const TFavouritesChange change = UseFavouriteAsHome(form.ProgramFolder, city, Locations.HomeLocation, keys);
  if (change.Outcome == int(TUseOutcome::AlreadyHome)) {
    dialogs.MessageDlg(QString::fromUtf16(kAlreadyHomeText), platform::MsgType::Warning, platform::mbOK);
    return false;
  }
  if (change.Outcome == int(TUseOutcome::NotFavourite)) {
    dialogs.MessageDlg(QString::fromUtf16(kNotFavouriteText), platform::MsgType::Warning, platform::mbOK);
    return false;
  }
  if (!change.Written) {
    ShowFavouritesChangeProblem(change.Error, {});
    return false;
  }
  settings::TSettings& s = form.Settings;
  SetKeys(s.Lx600, keys);
  ReloadFavourites();
  // The home's slot as UseFavouriteAsHome left it in the keys. Slots count from 1, menu items from
  // 0.
  const int slot = keys.MemLocation;
  Locations.SelectedClockSlot = slot;
  const QDateTime now = form.Services().clock.Now();
  // Needs the favourites just reloaded, and comes before the map and zone steps below because they
  // read the Home values.
  SetHomeFromFavourite(Locations, slot, s.Lx600.DaylightType, s.Lx2005.ShowDms, now);
  for (QLabel* image : {form.DSTClockImage, form.DSTClockImage2})
    if (image) image->setVisible(Locations.HomeDSTActive);

  // The large map on the new home, in the view last chosen.
  Globe41->SetMark(TGeoPoint{Locations.GlobeMarkLatitude, -Locations.GlobeMarkLongitude});
  // The globe counts longitude in the opposite direction to the location state, hence the minus
  // here and in the mark: 10 becomes -10. Latitudes keep their sign.
  Globe41->SetCenterLongitude(-Locations.HomeLongitude);
  Globe41->SetCenterLatitude(kWorldCentreLatitude);
  // A whole-world view goes back to longitude 0 at world scale, unless ToolButton22 is down; then
  // the home's longitude stays in the centre at altitude 0. A region view sets itself up again,
  // and the view centred on the mark keeps the centre set above.
  if (Map.MapRegionView == kViewWholeWorld) {
    if (!ToolButton22->isChecked()) {
      Globe41->SetScaleFactor(kWorldScaleFactor);
      Globe41->SetCenterLongitude(0);
      Globe41->SetCenterLatitude(kWorldCentreLatitude);
    } else {
      Globe41->SetAltitude(0);
    }
  } else if (Map.MapRegionView != kViewCentredOnMark) {
    ShowRegionView(Map.MapRegionView);
  }
  Globe41->Redraw();

  UpdateWorldLocations();
  UpdateWorldClocks();
  ShowFavouritesChangeProblem(change.Error, change.KeptAs);
  const bool dms = s.Lx2005.ShowDms;
  dialogs.MessageDlg(NewHomeMessage(Locations.FavouriteNames[std::size_t(slot)],
                                    dms ? Locations.FavouriteDegMinCoordinates[std::size_t(slot)]
                                        : Locations.FavouriteCoordinates[std::size_t(slot)]),
                     platform::MsgType::Information, platform::mbOK);

  // The computer's offset is compared with the home's in hours, with a small tolerance for
  // rounding: 5.5 against 5.5 is silent, 1 against 0 asks.
  double localZone = 0;
  form.LocalZoneOffsetHours(localZone);
  if (std::fabs(localZone - Locations.HomeTimeZone) > 1e-6 &&
      dialogs.MessageDlg(QString::fromUtf16(kZoneDifferenceText), platform::MsgType::Confirmation,
                         platform::mbYes | platform::mbNo, QString::fromUtf16(kZoneDifferenceCaption)) == platform::mrYes)
    OpenDateTimeSettings();

  // Raised before the timer handler is called by hand, so that this pass already finds it set.
  form.Startup.RefreshNeeded = true;
  form.Timer1Timer();
  // Slot 3 ticks item 2. The loop visits each item, which also clears the old home's tick.
  for (int item = 0; item < kFavouriteSlots; ++item) PopupMenu3->actions().at(item)->setChecked(item == slot - 1);
  if (s.Lx2003.RealTimeAstronomy) form.setWindowTitle(QStringLiteral("Orlenda - ") + Locations.HomeCaptionText);
  return true;
}

void WorldClockPart::UseButtonClick() { (void)UseCity(Locations.ChosenLocation); }

// Goes through the candidates in table order and stops at the first that starts. One that is not
// found or fails to start passes the turn to the next; the box appears only when none is left.
void WorldClockPart::OpenDateTimeSettings() {
  platform::PlatformServices& services = Form().Services();
  for (const TSettingsProgram& program : DateTimeSettingsPrograms()) {
    const QString path = services.launcher.FindProgram(QString::fromLatin1(program.Name));
    if (path.isEmpty()) continue;
    QStringList arguments;
    // Null entries in the argument table are skipped, so a program may use fewer arguments than
    // the table has room for.
    for (const char* argument : program.Arguments)
      if (argument) arguments << QString::fromLatin1(argument);
    if (services.launcher.StartProgram(path, arguments, {})) return;
  }
  services.dialogs.MessageDlg(QString::fromUtf16(kNoDateTimeSettingsText), platform::MsgType::Warning, platform::mbOK);
}

// Works through the tab's own controls: the item's position is chosen in the city list, its record
// is read, and Use does the rest with its own checks and messages.
void WorldClockPart::HomeMenuItemClick(int item) {
  for (int k = 0; k < kFavouriteSlots; ++k) PopupMenu3->actions().at(k)->setChecked(k == item);
  // The items work on the list shown; a shorter list has no such city.
  if (item < 0 || item >= CityCombo->count()) return;
  CityCombo->setCurrentIndex(item);
  CityComboChange();
  UseButtonClick();
  // A home across the equator has the other half-year's month picture.
  Form().ChangeView();
}

// ---- The replace window ----

void WorldClockPart::CreateReplaceForm() {
  // The window is a child of the form and is deleted with it. Cancel only hides it, so the same
  // window serves each later opening.
  TForm1& form = Form();
  auto* window = new TReplaceForm(&form);
  window->OnRowClicked = [&form](int row) { form.RunGuarded([&form, row] { form.ReplaceFormRowClick(row); }); };
  window->OnReplace = [&form] { form.RunGuarded([&form] { form.ReplaceFormButton2Click(); }); };
  window->OnCancel = [window] { window->hide(); };
  CityDialogs.ReplaceForm = window;
}

// Reads the favourites file afresh, fills the rows, chooses the row to offer and shows the window.
// The file is not changed until Replace is pressed.
void WorldClockPart::Button16Click() {
  TForm1& form = Form();
  TLocationState& loc = Locations;
  const QString path = core::JoinPath(form.ProgramFolder, kFavouritesFile);
  form.FileError(path);
  const TSlotFile favourites = ReadSlotFile(path);
  // Noted before the window is made, because ReplaceRowOnOpening has to know whether this is the
  // first opening.
  const bool first = CityDialogs.ReplaceForm == nullptr;
  if (first) CreateReplaceForm();
  TReplaceForm& window = *CityDialogs.ReplaceForm;
  const bool dms = form.Settings.Lx2005.ShowDms;
  // Slots count from 1, so 0 stands for "none found".
  int newest = 0, ageOne = 0;
  for (int k = 1; k <= kFavouriteSlots; ++k) {
    // A file with fewer favourites leaves the remaining rows blank, and they are disabled further
    // down.
    if (k > favourites.Count) {
      window.SetRow(k, QString(), QString());
      continue;
    }
    const TLocationRec& r = favourites.Slots[std::size_t(k)];
    // The names in memory follow the file as well; Button5Click compares against them.
    loc.FavouriteKeys[std::size_t(k)] = r.City + r.Country;
    loc.FavouriteCities[std::size_t(k)] = r.City;
    window.SetRow(k, ReplaceRowName(r),
                  ReplaceRowDetails(r, ZoneOffset(loc.TimeZones, RecordInteger(r.ZoneNumber)).Text, dms));
    if (r.Age.trimmed() == u"8") newest = k;
    if (r.Age.trimmed() == u"1") ageOne = k;
  }
  // If no slot has age 8, the newest slot known before is kept.
  if (newest) loc.NewestFavouriteSlot = newest;
  const TLocationRec& city = loc.ChosenLocation;
  window.SetNewCity(ReplaceRowName(city),
                    ReplaceRowDetails(city, ZoneOffset(loc.TimeZones, RecordInteger(city.ZoneNumber)).Text, dms));
  const int home = FindSlot(favourites, loc.HomeLocation);
  for (int k = 1; k <= kFavouriteSlots; ++k)
    window.SetRowEnabled(k, k <= favourites.Count && ReplaceRowEnabled(k, newest, home));
  // Checked before ReplaceSlot is touched and before the window is shown, so a city that is
  // already a favourite leaves the slot as it was.
  if (FindSlot(favourites, city) != 0) {
    form.Services().dialogs.MessageDlg(QString::fromUtf16(kAlreadyFavouriteText), platform::MsgType::Warning,
                                       platform::mbOK);
    return;
  }
  // The row shown as chosen is always the slot the store replaces.
  loc.ReplaceSlot = ReplaceRowOnOpening(first, ageOne, newest, home);
  window.ShowChosenRow(loc.ReplaceSlot);
  // A copy, so that choosing another city on the tab while this window is open does not change
  // what Replace stores.
  CityDialogs.ReplaceCity = city;
  window.show();
  window.raise();
}

// The slot and the highlight change together; StoreCity takes the slot from Locations, not from
// the window.
void WorldClockPart::ReplaceFormRowClick(int row) {
  Locations.ReplaceSlot = row;
  CityDialogs.ReplaceForm->ShowChosenRow(row);
}

// The window closes whether or not the store succeeded. The home question follows only a
// successful one, since UseCity refuses a city that is not among the favourites.
void WorldClockPart::ReplaceFormButton2Click() {
  const TLocationRec city = CityDialogs.ReplaceCity;
  const bool stored = StoreCity(city);
  CityDialogs.ReplaceForm->hide();
  if (stored &&
      Form().Services().dialogs.MessageDlg(QStringLiteral("Do you wish to use this place as your home location?"),
                                           platform::MsgType::Confirmation,
                                           platform::mbYes | platform::mbNo) == platform::mrYes)
    (void)UseCity(city);
}

// ---- The city editor ----

void WorldClockPart::CreateNewCityForm() {
  TForm1& form = Form();
  const QString zones = core::JoinPath(form.ProgramFolder, kTimeZonesFile);
  form.FileError(zones);
  QStringList lines;
  (void)ReadTimeZoneList(zones, lines);  // there but unreadable: an empty list
  QStringList weekdays, months;
  // Day 1 is put in last, so the list runs 2 to 7 and then 1, which makes day 1 item 6.
  for (int day = 2; day <= 7; ++day) weekdays << core::LocaleDayName(day, true);
  weekdays << core::LocaleDayName(1, true);
  for (int month = 1; month <= 12; ++month) months << core::LocaleMonthName(month, true);
  auto* window = new TNewCityForm(&form);
  window->FormCreate(lines, weekdays, months);
  window->OnOk = [&form] { form.RunGuarded([&form] { form.NewCityFormButton2Click(); }); };
  window->OnCancel = [window] { window->hide(); };
  CityDialogs.NewCityForm = window;
}

// Opens the editor empty for a new city. The window is shared with Button5Click, so the old texts,
// the title, the read-only name and AmendingCity must all be set again here.
void WorldClockPart::Button1Click() {
  if (!CityDialogs.NewCityForm) CreateNewCityForm();
  TNewCityForm& window = *CityDialogs.NewCityForm;
  CityDialogs.AmendingCity = false;
  window.setWindowTitle(QStringLiteral("Add A New User Defined Location"));
  for (QLineEdit* edit : {window.NewCityEdit, window.NewCountryEdit, window.LatitudeEdit, window.LongitudeEdit,
                          window.LatDegEdit, window.LatMinEdit, window.LonDegEdit, window.LonMinEdit})
    edit->clear();
  window.NewTimeZoneCombo->setCurrentIndex(15);
  window.BearingNSCombo->setCurrentIndex(0);
  window.BearingWECombo->setCurrentIndex(0);
  window.NewCityEdit->setReadOnly(false);
  window.CheckBox1->setChecked(Form().Settings.Lx2005.ShowDms);
  // setChecked does not send clicked, so the handler that shows or hides the degree edits is
  // called by hand.
  window.CheckBox1Click();
  window.show();
  window.raise();
}

void WorldClockPart::Button5Click() {
  TForm1& form = Form();
  platform::Dialogs& dialogs = form.Services().dialogs;
  if (!CityDialogs.NewCityForm) CreateNewCityForm();
  TNewCityForm& window = *CityDialogs.NewCityForm;
  const TLocationRec& city = Locations.ChosenLocation;
  if (ContinentCombo->currentIndex() != kUserDefinedRegion) {
    dialogs.MessageDlg(QStringLiteral("You can only edit your user defined locations! Please choose another city."),
                       platform::MsgType::Warning, platform::mbOK);
    return;
  }
  // The same city and country (the key alone would also match "AB" + "C" with "A" + "BC").
  for (int k = 1; k <= Locations.FavouriteCount; ++k)
    if (city.City == Locations.FavouriteCities[std::size_t(k)] &&
        city.City + city.Country == Locations.FavouriteKeys[std::size_t(k)]) {
      dialogs.MessageDlg(QStringLiteral("You cannot edit a location which resides in your 8 favoured locations!"),
                         platform::MsgType::Warning, platform::mbOK);
      return;
    }
  // OK uses these to find the record to replace, so they keep the city as it was when the editor
  // opened, even if the tab moves to another.
  CityDialogs.AmendingCity = true;
  CityDialogs.AmendedCity = city;
  CityDialogs.AmendedIndex = CityCombo->currentIndex();
  window.setWindowTitle(QStringLiteral("Edit User Defined Location"));
  // The name stays fixed while amending; Button1Click unlocks it for a new city.
  window.NewCityEdit->setReadOnly(true);
  TNewCityEntry entry = EntryOfRecord(city);
  // With degrees and minutes ticked, OK reads the coordinates from those edits: they show
  // the city's own, so that an unchanged OK keeps them.
  SplitDegrees(city.Latitude, entry.LatDegrees, entry.LatMinutes);
  SplitDegrees(city.Longitude, entry.LonDegrees, entry.LonMinutes);
  // Show fills the decimal coordinates but not the degree and minute edits, so those four are set
  // separately below.
  window.Show(entry);
  window.LatDegEdit->setText(entry.LatDegrees);
  window.LatMinEdit->setText(entry.LatMinutes);
  window.LonDegEdit->setText(entry.LonDegrees);
  window.LonMinEdit->setText(entry.LonMinutes);
  window.show();
  window.raise();
}

// Handles OK for both adding and amending. Until the file is written, each way out leaves the
// editor open with its entries, so the user can correct them and try again.
void WorldClockPart::NewCityFormButton2Click() {
  TForm1& form = Form();
  platform::Dialogs& dialogs = form.Services().dialogs;
  TNewCityForm& window = *CityDialogs.NewCityForm;
  TNewCityEntry entry = window.Entry();
  // Done before the check, so that CheckNewCity judges the coordinates that will be stored, and
  // the decimal edits show them too.
  FoldDegreesAndMinutes(entry);
  if (entry.DegreesAndMinutes) window.ShowCoordinates(entry);
  const QString problem = CheckNewCity(entry);
  if (!problem.isEmpty()) {
    dialogs.MessageDlg(problem, platform::MsgType::Error, platform::mbOK);
    return;
  }
  if (!entry.DaylightRule &&
      dialogs.MessageDlg(QString::fromUtf16(kNoDaylightRuleQuestion), platform::MsgType::Custom,
                         platform::mbYes | platform::mbNo, QString::fromUtf16(kNoDaylightRuleCaption)) != platform::mrYes)
    return;

  const TLocationRec record = NewCityRecord(entry);
  form.FileError(core::JoinPath(form.ProgramFolder, kUserDefinedFile));
  const bool amending = CityDialogs.AmendingCity;
  // Amending passes the old position and the old record along with the new one; adding needs only
  // the new record.
  const TUserCityChange change =
      amending ? AmendUserCityInFile(form.ProgramFolder, CityDialogs.AmendedIndex, CityDialogs.AmendedCity, record)
               : AddUserCityToFile(form.ProgramFolder, record);
  if (change.Outcome == TUserCityOutcome::Duplicate || change.Outcome == TUserCityOutcome::NotFound) {
    dialogs.MessageDlg(QString::fromUtf16(change.Outcome == TUserCityOutcome::Duplicate ? kDuplicateCityText : kCityGoneText),
                       platform::MsgType::Warning, platform::mbOK);
    return;
  }
  if (!change.Written) {
    ShowFavouritesChangeProblem(change.Error, {});
    return;
  }
  for (QLineEdit* edit : {window.NewCityEdit, window.NewCountryEdit, window.LatitudeEdit, window.LongitudeEdit})
    edit->clear();
  window.hide();

  // The tab shows the user's cities: the list is read again and the city shown found by name.
  if (ContinentCombo->currentIndex() == kUserDefinedRegion) {
    // Taken before ContinentComboChange, which rebuilds the list and goes to its first city.
    const QString shown = amending ? record.City : CityCombo->currentText();
    ContinentComboChange();
    const int again = CityCombo->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Item 0 is already shown by ContinentComboChange, and -1 means the name was not found, so
    // neither needs another step.
    if (again > 0) {
      CityCombo->setCurrentIndex(again);
      CityComboChange();
    }
  }
  ShowFavouritesChangeProblem({}, change.KeptAs);

  if (amending) {
    dialogs.MessageDlg(QStringLiteral("Location amended in your User-Defined locations!"), platform::MsgType::Warning,
                       platform::mbOK);
    return;
  }
  if (dialogs.MessageDlg(QStringLiteral("Do you wish to add this location to your favourites?"),
                         platform::MsgType::Confirmation, platform::mbYes | platform::mbNo) == platform::mrYes) {
    ContinentCombo->setCurrentIndex(kUserDefinedRegion);
    ContinentComboChange();
    // The new city's position comes from the store. Its record must be loaded before
    // Button16Click, which offers ChosenLocation to the replace window.
    CityCombo->setCurrentIndex(change.Index);
    CityComboChange();
    Button16Click();
  } else {
    dialogs.MessageDlg(QStringLiteral("New location added to your User Defined list!\rSelect User Defined Location as "
                                      "your Continent to access it.\rYour new city will then appear in the Location "
                                      "list for you to use."),
                       platform::MsgType::Warning, platform::mbOK);
  }
}
