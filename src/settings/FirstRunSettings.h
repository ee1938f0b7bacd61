#pragma once
// The settings files a new user's program folder starts with: every key start-up reads,
// with the values of a first start (home London, Great Britain's event scheme, nothing
// saved in the appearance ring, the start count 0 so that the first start is a first run).
#include <QByteArray>
#include <QString>
#include <QStringView>

#include "settings/Settings.h"

namespace settings {

// The program's own web site: the news file and the rates page are fetched from it, and
// every link of ruve2007.ini [Web] points to a page of it. (".example" is a placeholder
// until the project has a site of its own.)
inline constexpr char16_t kProgramWebSite[] = u"https://orlenda.example";

// The home of a first start: favourite slot 2 of Data\Memorised Locations.TXT, which the
// program folder's favourites file must hold as London (record 1 of that file, region 10),
// the place the "restore locations" command also returns to.
inline constexpr int kFirstRunHomeSlot = 2;
inline constexpr int kFirstRunHomeRegion = 10;

// The desk clock as shipped: layout 0 at the top right, white on black in the shipped font.
// A key of LXCLOCK.INI that is missing or unusable takes its value from here.
TDeskClockSettings ShippedDeskClockSettings();

// The settings of a first start. No page picture is chosen: start-up then shows each page's
// standard picture from the program folder it runs in.
TSettings FirstRunSettings();

// The whole text of a settings file with the values of `s`, as the first-run files and the
// repair of a damaged file write it: every key the program reads, in the order of the
// file. Names are those of SettingsStore.h; an unknown name gives an empty text.
QByteArray SettingsFileText(QStringView name, const TSettings& s);

// Writes LX600.INI, LX2002.INI to LX2006.INI, LX2003UP.INI, LXCLOCK.INI, CONTRAST.INI,
// TIMEMEMO.INI, VE2004.INI, OLDNEWS7.INI, EURORATE.INI, ruve2007.ini and Data\SCHEMES.INI
// anew (creating Data\ when needed). False with `error` naming every file that could not
// be written; the others are written all the same.
[[nodiscard]] bool WriteFirstRunSettingsFiles(const QString& programFolder, QString* error);

}  // namespace settings
