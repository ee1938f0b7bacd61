#include "worldclock/WorldClockPart.h"

#include "core/ProgramPaths.h"
#include "settings/Settings.h"
#include <QComboBox>
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"
#include "worldclock/TimeZoneList.h"

TForm1& WorldClockPart::Form() { return static_cast<TForm1&>(*this); }
const TForm1& WorldClockPart::Form() const { return static_cast<const TForm1&>(*this); }

void WorldClockPart::BuildWorldClockPart() {
  TForm1& form = Form();
  BuildLocationPage(form.LocationTabSheet, form.PreferencesTabSheet);
  ConnectLocationPage();
  // The World Clocks page waits for its first show (EnsureClockFacesPage); its show handler
  // does not.
  BuildBPanelLabels();
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    if (index == ShellPart::kClockFacesPage) form.RunGuarded([&form] { form.ClockFacesTabSheetShow(); });
  });
}

void WorldClockPart::ReadHomeLocation(const settings::TSettings& settings) {
  using namespace worldclock;
  TForm1& form = Form();
  const settings::TLx600Settings& options = settings.Lx600;

  const QString zones = core::JoinPath(form.ProgramFolder, kTimeZonesFile);
  form.FileError(zones);
  // There but unreadable: an empty list, and the user is told.
  const auto tell = [&form](const QString& path, core::ReadFault fault, qint64 maxBytes) {
    if (fault != core::ReadFault::None)
      form.Services().dialogs.MessageDlg(core::UnreadableFileMessage(path, fault, maxBytes), platform::MsgType::Warning,
                                         platform::mbOK);
  };
  core::ReadFault fault = core::ReadFault::None;
  (void)ReadTimeZoneList(zones, Locations.TimeZones, &fault);
  tell(zones, fault, kMaxTimeZoneFileBytes);
  TimeZoneCombo->clear();
  TimeZoneCombo->addItems(Locations.TimeZones);

  const QString favourites = core::JoinPath(form.ProgramFolder, kFavouritesFile);
  form.FileError(favourites);
  const QDateTime now = form.Services().clock.Now();
  const TSlotFile stored = ReadSlotFile(favourites, &fault);
  // A start on the favourites' own city list tells of them when that list is filled: once.
  if (options.ContinentIndex != kFavouritesRegion) tell(favourites, fault, kMaxSlotFileBytes);
  LoadFavourites(Locations, stored, options.MemLocation, options.DaylightType, now);
  Locations.ChosenLocation = Locations.HomeLocation;
  const TCoordinates chosen = LocationCoordinates(Locations.ChosenLocation);
  Locations.ChosenLatitude = chosen.Latitude;
  Locations.ChosenLongitude = chosen.Longitude;

  // The Location tab opens on this region's city list.
  const QString cityFile = ContinentFileName(form.ProgramFolder, options.ContinentIndex);
  if (!cityFile.isEmpty()) form.FileError(cityFile);

  SetHomeFromFavourite(Locations, options.MemLocation, options.DaylightType, settings.Lx2005.ShowDms, now);
  ShowStartCity(options.ContinentIndex, options.LocationCode);
  SundialRedrawNeeded = false;
}
