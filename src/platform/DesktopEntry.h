#pragma once
// Shortcuts as freedesktop.org desktop entries: the program's menu and desktop shortcuts and
// its Internet links are written as .desktop files, and the shortcuts of other programs (the
// autostart folders) are read back to tell where they lead.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace platform {

// A shortcut: a program started with its arguments (Type=Application), or a document or a
// web address that the desktop opens (Type=Link).
struct ShortcutEntry {
  enum class Kind { Application, Link };
  Kind kind = Kind::Application;
  QString name;           // Name
  QString target;         // Application: the program's absolute path; Link: a file's path or a URL
  QStringList arguments;  // Application only
  QString workingFolder;  // Path (Application only); empty: none
  QString description;    // Comment; empty: none
  QString icon;           // Icon; empty: none
  friend bool operator==(const ShortcutEntry&, const ShortcutEntry&) = default;
};

// The file name of a shortcut called `name`: its last path component with ".desktop" added
// ("Orlenda 2007" -> "Orlenda 2007.desktop"). Empty when nothing of the name is left.
QString ShortcutFileName(const QString& name);

// The entry's file contents (UTF-8, LF line ends).
QByteArray ShortcutEntryContents(const ShortcutEntry& entry);

// The keys of a desktop entry's main group that shortcuts use, their string escapes undone.
struct DesktopEntryKeys {
  QString type, name, exec, url, path, comment, icon;
};

// Desktop entries are small files; a larger one is not read.
inline constexpr qint64 kMaxDesktopEntryBytes = 1 << 20;

// Reads the [Desktop Entry] group of an entry's bytes (other groups, comments and localised
// keys are passed over; of a key given twice the first counts). False with a readable
// `error` when the bytes are not UTF-8 text or hold no such group.
[[nodiscard]] bool ParseDesktopEntry(QByteArrayView bytes, DesktopEntryKeys& keys, QString* error = nullptr);

// Undoes the escapes of a string value: \s \n \t \r \\ (an unknown escape keeps its character).
QString UnescapeDesktopString(QStringView value);

// Splits an Exec value (its string escapes already undone) into the program and its
// arguments by the desktop-entry quoting rules: blanks separate words, double quotes
// group them, and inside quotes a backslash escapes '"', '`', '$' and '\'. Field codes
// (%f, %U, ...) are dropped and "%%" is a percent sign. False on an unclosed quote.
[[nodiscard]] bool SplitExecLine(const QString& exec, QStringList& words);

// The shortcut an entry's bytes describe. False with `error` when they are no desktop entry,
// their Type is neither Application nor Link, or the program or address is missing.
[[nodiscard]] bool ReadShortcutEntry(QByteArrayView bytes, ShortcutEntry& entry, QString* error = nullptr);
// The same for a file (at most kMaxDesktopEntryBytes).
[[nodiscard]] bool ReadShortcutFile(const QString& path, ShortcutEntry& entry, QString* error = nullptr);

// What a shortcut that cannot be followed shows in place of its target.
inline constexpr char16_t kUnresolvedTarget[] = u"????";

// The file or address a shortcut file leads to: a link's address (a file: URL as the file's
// path), or an application's program (an absolute path as it stands, a bare name as found on
// PATH). "????" when the file is no shortcut or its program is not found.
void ResolveShortcutTarget(const QString& shortcutPath, QString& target);
// The same for an entry already read (ReadShortcutEntry), so a caller that needs its other
// facts too reads the file once.
void ResolveShortcutTarget(const ShortcutEntry& entry, QString& target);

}  // namespace platform
