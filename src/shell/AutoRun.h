#pragma once
// The autorun manager's model: what starts by itself (the Run-type values of the registry
// store and the XDG autostart entries), the removal of unticked entries and the adding of a
// program.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class Registry;
class Shell;
}  // namespace platform

namespace shell {

// One recorded entry: a registry value or an autostart file.
struct TAutoRunEntry {
  QString RootName;     // "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"; empty for a file
  QString KeyPath;      // the Run-type key; empty for a file
  QString ValueName;    // the value's name; for a file the program it starts ("????": unknown)
  QString Command;      // the value's data without its quotes; for a file its full path
  QString DisplayName;  // for a file the entry's name
  bool IsRegistry = false;
  bool SystemWide = false;  // a file of a system-wide autostart folder: never changed itself
  bool Removed = false;     // removed in this run
};

// One row of the list: its three texts, whether it has a tick (the "Load" and "Run" values
// are shown only) and the entry it stands for (-1 for none).
struct TAutoRunRow {
  QString Caption;
  QString Column1;
  QString Column2;
  int Entry = -1;
};

struct TAutoRunList {
  std::vector<TAutoRunEntry> Entries;  // as many as there are: no fixed table
  std::vector<TAutoRunRow> Rows;
};

// The autostart folders: the user's ($XDG_CONFIG_HOME/autostart, ~/.config when unset) and
// the system's (each absolute folder of $XDG_CONFIG_DIRS, /etc/xdg when unset, + /autostart).
QString UserAutostartFolder();
QStringList SystemAutostartFolders();

// A registry value's command as shown: a value that begins with a double quote, or whose only
// double quote is its last character, loses its first and last character.
QString WithoutRunQuotes(const QString& data);

// What the list needs of an autostart file (a desktop entry): its name, the program it starts
// ("????" when the file does not say), and whether it is switched off (Hidden=true).
struct TAutostartFacts {
  QString Name;    // empty when the file names none
  QString Target;  // the program of its Exec line as written; "????" when there is none
  bool Hidden = false;
};
inline constexpr char16_t kUnknownTarget[] = u"????";
// Reads the [Desktop Entry] group of a file's bytes (platform::ParseDesktopEntry): a file that
// is not UTF-8, has no such group or is larger than a desktop entry can be gives no name and
// "????"; control characters never reach the texts, which are cut at 255 characters.
TAutostartFacts ReadAutostartFacts(QByteArrayView bytes);
// The same from a file; "????" when it cannot be read.
TAutostartFacts ReadAutostartFile(const QString& path);

// The list in its order: the machine's Run-type keys, the user's, the autostart files (the
// system folders' first, each file name once as the desktop counts it: the user's file of a
// name wins, a switched-off one hides the name), then the "Load" and "Run" values.
TAutoRunList ListAutoRuns(platform::Registry& registry, const QString& userFolder, const QStringList& systemFolders);

// List height for the number of rows: 278 pixels for more than 15, else 17 a row + 23.
inline int AutoRunListHeight(int rows) { return rows > 15 ? 278 : 17 * rows + 23; }

// Removes an entry whose tick was taken away: a registry value is deleted (the message
// " will no longer autorun from the HKEY_... registry." goes to `told`); a user's file goes
// to the trash; a system file is left alone and switched off for this user by a file of the
// same name in the user's folder with Hidden=true (also written when the user's trashed file
// had covered a system one). Failures go to `failed`. An entry removed before is passed over.
struct TRemoveOutcome {
  QStringList Told;
  QStringList Failed;
};
void RemoveAutoRun(TAutoRunEntry& entry, platform::Registry& registry, platform::Shell& shell,
                   const QString& userFolder, const QStringList& systemFolders, TRemoveOutcome& outcome);

// The file a new entry of `title` goes to in `folder`: the title made a file name, with a
// number added when that name is taken.
QString NewAutostartFileName(const QString& folder, const QString& title);

}  // namespace shell
