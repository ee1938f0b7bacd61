#include "shell/FirstRun.h"

namespace shell {

namespace {

platform::ShortcutEntry Program(const QString& name, const ShortcutPlaces& places, const QString& description) {
  platform::ShortcutEntry entry;
  entry.name = name;
  entry.target = places.programFile;
  entry.workingFolder = places.programFolder;
  entry.description = description;
  return entry;
}

platform::ShortcutEntry Document(const QString& name, const QString& file, const QString& description) {
  platform::ShortcutEntry entry;
  entry.kind = platform::ShortcutEntry::Kind::Link;
  entry.name = name;
  entry.target = file;
  entry.description = description;
  return entry;
}

}  // namespace

QString ShortcutSetFolder(const ShortcutPlaces& places, bool ninetyFiveFamily) {
  if (ninetyFiveFamily) {
    if (places.windowsFolder.isEmpty()) return {};
    return places.windowsFolder + QStringLiteral("Start Menu/Programs/") + QString::fromUtf16(kShortcutSetFolder);
  }
  if (places.commonPrograms.isEmpty()) return {};
  QString folder = places.commonPrograms;
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder + QString::fromUtf16(kShortcutSetFolder);
}

namespace {

// The three links of a set, in the menu's order: help, web site, read-me.
struct Links {
  platform::ShortcutEntry help, online, readMe;
};
Links LinksOf(const ShortcutPlaces& places, const QString& readMeName, const QString& description) {
  const QString p = places.programFolder;
  return {Document(QStringLiteral("Orlenda Help"), p + QString::fromUtf16(kManualContentsPage), description),
          Document(QStringLiteral("Orlenda Online"), places.webSite, description),
          Document(readMeName, p + QString::fromUtf16(kReadMeFile), description)};
}

}  // namespace

std::vector<PlannedShortcut> XPShortcuts(const ShortcutPlaces& places, bool withReadMe) {
  const QString g = ShortcutSetFolder(places, false);
  const QString d = places.commonDesktop;
  const QString text = QString::fromUtf16(kShortcutDescription);
  const Links links = LinksOf(places, QStringLiteral("Orlenda Read Me"), text);
  std::vector<PlannedShortcut> set = {
      {g, Program(QStringLiteral("Orlenda 2007"), places, text)},
      {g, links.help},
      {g, links.online},
      {g, links.readMe},
      {d, Program(QStringLiteral("Orlenda 2007"), places, text)},
  };
  if (withReadMe) set.push_back({d, links.readMe});
  return set;
}

std::vector<PlannedShortcut> Win98Shortcuts(const ShortcutPlaces& places, bool withReadMe) {
  const QString f = ShortcutSetFolder(places, true);
  const QString d = places.commonDesktop;
  const QString text = QString::fromUtf16(kShortcutDescription);
  auto plain = [](platform::ShortcutEntry entry) {
    entry.description.clear();  // the menu's shortcuts carry target and name only
    entry.workingFolder.clear();
    return entry;
  };
  const Links links = LinksOf(places, QStringLiteral("Read Me"), {});
  std::vector<PlannedShortcut> set = {
      {f, plain(Program(QStringLiteral("Orlenda 2007"), places, {}))},
      {f, links.help},
      {f, links.online},
      {f, links.readMe},
      {d, Program(QStringLiteral("Orlenda 2007"), places, text)},
  };
  if (withReadMe)
    set.push_back({d, Document(QStringLiteral("Orlenda Read Me"), places.programFolder + QString::fromUtf16(kReadMeFile), text)});
  return set;
}

QString OldSchemeFile(int n) { return QStringLiteral("Data\\Scheme30%1.txt").arg(n); }
QString ConvertedSchemeFile(int n) { return QStringLiteral("Data\\Scheme60%1.txt").arg(n); }

bool ConvertOldScheme(const QStringList& oldLines, const QStringList& extraLines, QStringList& converted) {
  converted.clear();
  if (oldLines.isEmpty() || oldLines.front() != QStringView(kOldSchemeVersion)) return false;
  bool number = false;
  int count = oldLines.value(1).trimmed().toInt(&number);
  if (!number || count < 0) count = 0;
  converted << QString::fromUtf16(kConvertedSchemeVersion)
            << QString::number(count + int(extraLines.size() / 12));
  converted << oldLines.mid(2) << extraLines;
  return true;
}

QString HomeLocationReminder(bool zonesDiffer, const QString& homeLocationZoneText) {
  const QString opening = zonesDiffer
                              ? QStringLiteral("Your Windows time zone does not match your selected home time zone!")
                              : QStringLiteral("Remember to change you location to match your position on Earth!");
  return opening + QStringLiteral("\rCurrent Location: ") + homeLocationZoneText +
         QStringLiteral("\r\rDo you wish to check your home location?");
}

}  // namespace shell
