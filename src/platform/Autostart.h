#pragma once
// The "start with the desktop" entry: an XDG autostart desktop entry,
// $XDG_CONFIG_HOME/autostart/orlenda.desktop (~/.config when the variable is unset, empty or
// not an absolute path), which desktop sessions run at log-in.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Where the entry lives.
QString AutostartEntryPath();

// A string value of a desktop entry: backslash and the control characters escaped.
QString DesktopEntryString(const QString& value);

// One argument of a desktop entry's Exec line, quoted by the freedesktop.org Desktop Entry
// rules: always in double quotes, with '"', '`', '$' and '\' escaped by a backslash and '%'
// doubled. The string-value escapes of the Exec key itself are applied by ExecLine.
QString QuoteExecArgument(const QString& argument);

// The value of the Exec key for a program (an absolute path) and its arguments.
QString ExecLine(const QString& program, const QStringList& arguments);

// The whole entry (UTF-8, LF line ends).
QByteArray AutostartEntryContents(const QString& program, const QStringList& arguments);

// Writes the entry atomically, creating the autostart folder when needed. False with `error`
// when it cannot be written; an older entry is then left as it was.
[[nodiscard]] bool WriteAutostartEntry(const QString& program, const QStringList& arguments, QString* error = nullptr);

// Moves the entry to the trash, so a user who did not mean to lose it can bring it back;
// true when there is none afterwards (also when there was none). False with `error` when it
// is still there.
bool RemoveAutostartEntry(QString* error = nullptr);

bool AutostartEntryExists();

}  // namespace platform
