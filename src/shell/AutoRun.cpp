/*
 * Collects what starts by itself, from Run-type registry values and XDG autostart files, into one
 * list, and takes single entries out again. ListAutoRuns fills two arrays side by side: Entries,
 * which can be removed, and Rows, which are shown. A row points to its entry by index, so Entries
 * must keep its order as long as the rows are in use. RemoveAutoRun works on one such entry and on
 * the store or folder it came from, marks it Removed and adds messages to the caller's outcome.
 */
#include "shell/AutoRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/AtomicFile.h"
#include "core/PlainText.h"
#include "core/RegistryStore.h"
#include "platform/Autostart.h"
#include "platform/DesktopEntry.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

namespace shell {

namespace {

constexpr qsizetype kTextCapacity = 255;

const QString kMachine = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kCurrentUserRoot = QStringLiteral("HKEY_CURRENT_USER");

// Every name other than kMachine means the current user, an empty one included, so only registry
// entries may be passed here.
core::RegistryRoot RootOf(const QString& name) {
  return name == kMachine ? core::RegistryRoot::LocalMachine : core::RegistryRoot::CurrentUser;
}

// Cleans before it cuts, so the 255 are counted on the cleaned text. The result is for showing:
// registry reads and deletes need the raw name that the entry keeps.
QString ShownText(const QString& text) { return core::WithoutControlCharacters(text).left(kTextCapacity); }

}  // namespace

QString UserAutostartFolder() { return QFileInfo(platform::AutostartEntryPath()).path(); }

QStringList SystemAutostartFolders() {
  QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
  // Unset, empty and blank all count as unset here.
  if (dirs.trimmed().isEmpty()) dirs = QStringLiteral("/etc/xdg");
  QStringList folders;
  // Relative folders are dropped. Cleaning the path makes equal folders equal texts, which
  // removeDuplicates needs: "/etc/xdg:/etc/xdg/:conf" gives just "/etc/xdg/autostart". The order
  // is kept, since it is the rank of the folders.
  for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(dir)) folders << QDir::cleanPath(dir + QStringLiteral("/autostart"));
  folders.removeDuplicates();
  return folders;
}

QString WithoutRunQuotes(const QString& data) {
  const qsizetype firstQuote = data.indexOf(u'"');
  // A first quote in the middle leaves the data whole: in a "b" c it stands at index 2 of 7.
  if (firstQuote < 0 || (firstQuote != 0 && firstQuote != data.size() - 1)) return data;
  // "a.exe" in quotes is 7 characters long and gives the 5 from index 1. A lone quote gives an
  // empty text, which ListRunKey leaves out of the list.
  return data.size() >= 2 ? data.mid(1, data.size() - 2) : QString();
}

namespace {

// The entry's Hidden key (the first one of its [Desktop Entry] group) says "true": the
// desktop does not start it, and it hides every entry of its name in folders of lower rank.
bool SwitchedOff(QByteArrayView bytes) {
  bool inMain = false;
  for (QByteArray line : bytes.toByteArray().split('\n')) {
    // Trimming also takes the \r of files with Windows line ends, which would spoil the
    // comparisons below.
    line = line.trimmed();
    if (line.startsWith('[')) {
      // Each group header sets this anew, so a Hidden key in a later group, such as one of the
      // entry's actions, does not count.
      inMain = line == "[Desktop Entry]";
      continue;
    }
    if (!inMain || !line.startsWith("Hidden")) continue;
    const QByteArray rest = line.mid(6).trimmed();
    // After the six letters only blanks may stand before the equals sign, so "Hidden = true" is
    // taken while "HiddenX=true" is passed over. The first real Hidden key decides, whatever
    // follows it.
    if (rest.startsWith('=')) return rest.mid(1).trimmed() == "true";
  }
  return false;
}

}  // namespace

TAutostartFacts ReadAutostartFacts(QByteArrayView bytes) {
  // These are the facts of a file that cannot be parsed: no name, unknown target and not hidden,
  // so ListStartupFolder still lists it, under its file name.
  TAutostartFacts facts{{}, QString::fromUtf16(kUnknownTarget), false};
  platform::DesktopEntryKeys keys;
  if (bytes.size() > platform::kMaxDesktopEntryBytes || !platform::ParseDesktopEntry(bytes, keys)) return facts;
  facts.Name = ShownText(keys.name);
  facts.Hidden = SwitchedOff(bytes);
  QStringList words;
  if (platform::SplitExecLine(keys.exec, words) && !words.isEmpty()) {
    const QString program = ShownText(words.first());
    if (!program.isEmpty()) facts.Target = program;
  }
  return facts;
}

namespace {

// An autostart file's bytes; empty (which reads as no entry) when it cannot be read or is
// larger than a desktop entry can be.
QByteArray AutostartBytes(const QString& path) {
  QByteArray bytes;
  // Cleared whatever a failed read left behind, so that half a file is not taken for an entry.
  if (!core::ReadWholeFile(path, bytes, platform::kMaxDesktopEntryBytes)) bytes.clear();
  return bytes;
}

}  // namespace

TAutostartFacts ReadAutostartFile(const QString& path) { return ReadAutostartFacts(AutostartBytes(path)); }

namespace {

void ListRunKey(platform::Registry& registry, const QString& root, const QString& key, TAutoRunList& list) {
  const core::RegistryRoot r = RootOf(root);
  if (!registry.KeyExists(r, key)) return;
  for (const QString& name : registry.ValueNames(r, key)) {
    QString data;
    // Listing must not change the store, hence createKey is false. A value that cannot be read as
    // a string is left out, and the rest of the key is still listed.
    if (registry.ReadString(r, key, name, data, /*createKey=*/false) != core::kRegDone) continue;
    const QString command = WithoutRunQuotes(data);
    if (command.isEmpty()) continue;
    TAutoRunEntry entry;
    entry.RootName = root;
    entry.KeyPath = key;
    entry.ValueName = name;
    entry.Command = command;
    entry.IsRegistry = true;
    // The index is taken before the entry is pushed, so it is the place the entry is about to get:
    // with 3 entries present the row gets 3.
    list.Rows.push_back({ShownText(name), ShownText(command), root, int(list.Entries.size())});
    list.Entries.push_back(entry);
  }
}

void ListRunValue(platform::Registry& registry, const QString& root, const QString& key, const QString& name,
                  TAutoRunList& list) {
  QString data;
  if (registry.ReadString(RootOf(root), key, name, data, /*createKey=*/false) != core::kRegDone || data.isEmpty())
    return;
  // Entry -1 leaves the row without anything to remove; its second column carries the full
  // registry path, which the form shows when the row is chosen.
  list.Rows.push_back({ShownText(data), root + u'\\' + key + u'\\' + name, QString(), -1});
}

// The autostart files of one folder (entries ending in .desktop, not hidden), sorted by name.
QStringList EntryFiles(const QString& folder) {
  // A folder that does not exist gives an empty list. An unreadable file is missing from it too,
  // and so does not cover its name in ListAutoRuns.
  return QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable, QDir::Name);
}

void ListStartupFolder(const QString& folder, bool systemWide, const QSet<QString>& coveredNames,
                       TAutoRunList& list) {
  for (const QString& file : EntryFiles(folder)) {
    // Names are compared as file names with their ending, not by the entry's Name key.
    if (coveredNames.contains(file)) continue;
    const QString path = QDir(folder).filePath(file);
    const QByteArray bytes = AutostartBytes(path);
    const TAutostartFacts facts = ReadAutostartFacts(bytes);
    if (facts.Hidden) continue;  // switched off: the desktop does not start it
    TAutoRunEntry entry;
    entry.DisplayName = facts.Name.isEmpty() ? ShownText(QFileInfo(file).completeBaseName()) : facts.Name;
    // Where the entry leads: its program as it stands, or as found on the PATH.
    QString target = QString::fromUtf16(platform::kUnresolvedTarget);
    platform::ShortcutEntry shortcut;
    if (platform::ReadShortcutEntry(bytes, shortcut)) platform::ResolveShortcutTarget(shortcut, target);
    entry.ValueName = ShownText(target);
    // The path stays raw, since RemoveAutoRun moves this very file to the trash or takes its file
    // name for the override.
    entry.Command = path;
    entry.SystemWide = systemWide;
    list.Rows.push_back({entry.DisplayName, entry.ValueName, ShownText(folder), int(list.Entries.size())});
    list.Entries.push_back(entry);
  }
}

}  // namespace

TAutoRunList ListAutoRuns(platform::Registry& registry, const QString& userFolder, const QStringList& systemFolders) {
  TAutoRunList list;
  for (const char* key : {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                          "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
                          "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx",
                          "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunServices",
                          "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunServicesOnce"})
    ListRunKey(registry, kMachine, QString::fromLatin1(key), list);
  for (const char* key : {"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                          "Software\\Microsoft\\Windows\\CurrentVersion\\RunServices",
                          "Software\\Microsoft\\Windows\\CurrentVersion\\RunServicesOnce",
                          "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
                          "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx"})
    ListRunKey(registry, kCurrentUserRoot, QString::fromLatin1(key), list);

  // A file name of the user's folder covers the same name in every system folder, and a
  // system folder earlier in the list covers the later ones.
  QSet<QString> covered;
  // The user's names are gathered first although the user's rows come last, because the system
  // rows depend on them. Switched-off files count as well: they are not listed themselves but
  // still hide their name.
  for (const QString& file : EntryFiles(userFolder)) covered.insert(file);
  for (const QString& folder : systemFolders) {
    if (QDir::cleanPath(folder) == QDir::cleanPath(userFolder)) continue;
    ListStartupFolder(folder, /*systemWide=*/true, covered, list);
    // Only after the folder is listed; added earlier, its names would hide its own files. With
    // a.desktop in two system folders, the first is listed and the second skipped.
    for (const QString& file : EntryFiles(folder)) covered.insert(file);
  }
  // Takes an empty set, as the user's own names are in covered and would hide all of these rows.
  ListStartupFolder(userFolder, /*systemWide=*/false, {}, list);

  ListRunValue(registry, kMachine, QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows"),
               QStringLiteral("Load"), list);
  for (const char* name : {"Load", "Run"})
    ListRunValue(registry, kCurrentUserRoot, QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows"),
                 QString::fromLatin1(name), list);
  return list;
}

namespace {

// Switches a system-wide entry off for this user: a file of its name in the user's folder.
bool WriteHiddenOverride(const QString& userFolder, const QString& fileName, const QString& name, QString* error) {
  if (!QDir().mkpath(userFolder)) {
    if (error) *error = QStringLiteral("The folder %1 cannot be made.").arg(userFolder);
    return false;
  }
  // SwitchedOff reads the Hidden line back at the next listing: the user's file is then left out
  // and, through the covered names, the system file too.
  const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + platform::DesktopEntryString(name) +
                       QStringLiteral("\nHidden=true\n");
  return core::WriteFileAtomically(QDir(userFolder).filePath(fileName), text.toUtf8(), error);
}

// Asks only whether a file of that name exists, not whether it is itself switched off.
bool SystemEntryNamed(const QStringList& systemFolders, const QString& fileName) {
  for (const QString& folder : systemFolders)
    if (QFileInfo(QDir(folder).filePath(fileName)).isFile()) return true;
  return false;
}

}  // namespace

void RemoveAutoRun(TAutoRunEntry& entry, platform::Registry& registry, platform::Shell& shell,
                   const QString& userFolder, const QStringList& systemFolders, TRemoveOutcome& outcome) {
  // The form passes an unticked row again at each press of its button; without this test a file
  // already in the trash would be reported as a failure.
  if (entry.Removed) return;
  if (entry.IsRegistry) {
    const core::RegistryRoot root = RootOf(entry.RootName);
    QString data;
    // A value that has gone meanwhile is passed over without a message.
    if (registry.ReadString(root, entry.KeyPath, entry.ValueName, data, /*createKey=*/false) != core::kRegDone) {
      entry.Removed = true;
      return;
    }
    if (registry.DeleteValue(root, entry.KeyPath, entry.ValueName) != core::kRegDone) {
      // Removed stays false after a failure, so the entry can be tried again.
      outcome.Failed << entry.ValueName;
      return;
    }
    entry.Removed = true;
    outcome.Told << entry.ValueName + QStringLiteral(" will no longer autorun from the ") + entry.RootName +
                        QStringLiteral(" registry.");
    return;
  }
  const QString fileName = QFileInfo(entry.Command).fileName();
  QString error;
  if (entry.SystemWide) {
    if (!WriteHiddenOverride(userFolder, fileName, entry.DisplayName, &error)) {
      outcome.Failed << entry.DisplayName + QStringLiteral(" (") + error + u')';
      return;
    }
    entry.Removed = true;
    return;
  }
  if (!shell.MoveToTrash(entry.Command)) {
    outcome.Failed << entry.DisplayName + QStringLiteral(" (") + entry.Command +
                          QStringLiteral(" could not be moved to the trash)");
    return;
  }
  // Set before the override is tried, since the file has already gone. If the override then fails,
  // the entry is both Removed and named in Failed.
  entry.Removed = true;
  // The user's file covered a system one of its name: that one must not start instead.
  if (SystemEntryNamed(systemFolders, fileName) && !WriteHiddenOverride(userFolder, fileName, entry.DisplayName, &error))
    outcome.Failed << entry.DisplayName + QStringLiteral(" (") + error + u')';
}

QString NewAutostartFileName(const QString& folder, const QString& title) {
  QString base;
  // Separators become underscores so that a title cannot lead out of the folder: "../x" turns into
  // ".._x", and "_x" once the leading dots are gone. Names that start with a dot would be missing
  // from EntryFiles.
  for (const QChar c : title) base += (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) ? u'_' : c;
  base = base.trimmed();
  while (base.startsWith(u'.')) base.remove(0, 1);
  // Reached by a title of blanks or dots alone.
  if (base.isEmpty()) base = QStringLiteral("autostart");
  // Cut before the ending is added, so a long title cannot lose its ".desktop".
  base = base.left(200);
  QString name = base + QStringLiteral(".desktop");
  // With "Mail.desktop" taken the next tries are "Mail (2).desktop" and "Mail (3).desktop". The
  // name is free when checked but is not reserved.
  for (int n = 2; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
    name = base + QStringLiteral(" (%1).desktop").arg(n);
  return QDir(folder).filePath(name);
}

}  // namespace shell
