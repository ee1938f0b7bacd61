/*
 * Creates, removes and looks for the desktop entry that starts the program at log-in. Writing
 * builds the text from the inside out: the arguments are quoted, the joined line is escaped as a
 * string value, and the result goes into the entry. Writing, removing and checking take the
 * location from the same function, so they agree on one file.
 */
#include "platform/Autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/AtomicFile.h"

namespace platform {
QString DesktopEntryString(const QString& value) {
  QString out;
  out.reserve(value.size() + 8);
  // One pass over the original characters, so an inserted backslash is not escaped again.
  for (QChar c : value) {
    switch (c.unicode()) {
      case u'\\': out += QStringLiteral("\\\\"); break;
      case u'\n': out += QStringLiteral("\\n"); break;
      case u'\t': out += QStringLiteral("\\t"); break;
      case u'\r': out += QStringLiteral("\\r"); break;
      default: out += c;
    }
  }
  return out;
}

QString AutostartEntryPath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
  // A variable that ends in a slash would give a double slash, which cleanPath folds into one.
  return QDir::cleanPath(base + QStringLiteral("/autostart/orlenda.desktop"));
}

QString QuoteExecArgument(const QString& argument) {
  QString out = QStringLiteral("\"");
  for (QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') out += u'\\';
    if (c == u'%') out += u'%';  // "%%" is a literal percent sign, not a field code
    out += c;
  }
  out += u'"';
  return out;
}

QString ExecLine(const QString& program, const QStringList& arguments) {
  QString line = QuoteExecArgument(program);
  for (const QString& a : arguments) line += u' ' + QuoteExecArgument(a);
  // The second layer of escaping, over the whole line: a backslash in an argument is doubled by
  // the quoting and doubled again here, so it ends up as four. A reader undoes the layers in
  // reverse order.
  return DesktopEntryString(line);
}

QByteArray AutostartEntryContents(const QString& program, const QStringList& arguments) {
  // There is a single arg call, so a "%1" inside the program's path is not taken for a
  // placeholder.
  const QString text = QStringLiteral(
                           "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Version=1.5\n"
                           "Name=Orlenda\n"
                           "Comment=Calendar, clock and astronomy companion\n"
                           "Exec=%1\n"
                           "Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n")
                           .arg(ExecLine(program, arguments));
  return text.toUtf8();
}

bool WriteAutostartEntry(const QString& program, const QStringList& arguments, QString* error) {
  const QString path = AutostartEntryPath();
  // mkpath also succeeds when the folder is already there.
  if (!QDir().mkpath(QFileInfo(path).path())) {
    if (error) *error = QStringLiteral("Cannot create the folder %1").arg(QFileInfo(path).path());
    return false;
  }
  return core::WriteFileAtomically(path, AutostartEntryContents(program, arguments), error);
}

bool RemoveAutostartEntry(QString* error) {
  const QString path = AutostartEntryPath();
  QFile file(path);
  // A link is an entry too, also one that leads nowhere.
  if (!QFileInfo(path).isSymLink() && !file.exists()) return true;
  if (file.moveToTrash()) return true;
  if (error) *error = QStringLiteral("Cannot move %1 to the trash: %2").arg(path, file.errorString());
  return false;
}

// Follows links: one that leads nowhere counts as absent here, although RemoveAutostartEntry still
// moves it to the trash.
bool AutostartEntryExists() { return QFileInfo::exists(AutostartEntryPath()); }

}  // namespace platform
