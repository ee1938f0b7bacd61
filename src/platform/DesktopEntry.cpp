/*
 * Turns shortcuts into desktop entries and back, and finds what a shortcut starts. Reading goes
 * from the file's bytes to the keys of the main group, then to a ShortcutEntry, whose program line
 * is split into program and arguments. The two layers of escaping are undone in the reverse order
 * of writing: string escapes while the keys are parsed, quoting when the line is split. Failures
 * return false through Fail, with a message if the caller gave a place for it.
 */
#include "platform/DesktopEntry.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>

#include "core/AtomicFile.h"
#include "platform/Autostart.h"

namespace platform {

namespace {

// A string value as written: the escapes of DesktopEntryString, and a leading blank as "\s"
// (readers drop the blanks after '=').
QString EntryValue(const QString& value) {
  QString out = DesktopEntryString(value);
  // Escaping the first blank is enough, as the rest then stand behind a visible character: two
  // blanks and "x" become "\s x". A leading tab has already become "\t".
  if (out.startsWith(u' ')) out.replace(0, 1, QStringLiteral("\\s"));
  return out;
}

// A link's address: a path as a file: URL, anything else as it stands.
QString LinkAddress(const QString& target) {
  return target.startsWith(u'/') ? QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded) : target;
}

bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

QString ShortcutFileName(const QString& name) {
  // Both kinds of slash separate folders, so "a/b\c" gives "c.desktop". Without a slash both
  // searches give -1 and the whole name is kept. A name that ends in a slash leaves nothing and
  // gives an empty result.
  const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
  const QString last = name.mid(cut + 1);
  if (last.isEmpty() || last == u"." || last == u"..") return {};
  return last + QStringLiteral(".desktop");
}

QByteArray ShortcutEntryContents(const ShortcutEntry& entry) {
  const bool link = entry.kind == ShortcutEntry::Kind::Link;
  QString text = QStringLiteral("[Desktop Entry]\n");
  text += link ? QStringLiteral("Type=Link\n") : QStringLiteral("Type=Application\n");
  text += QStringLiteral("Version=1.5\n");
  text += QStringLiteral("Name=") + EntryValue(entry.name) + u'\n';
  if (!entry.description.isEmpty()) text += QStringLiteral("Comment=") + EntryValue(entry.description) + u'\n';
  if (link) {
    text += QStringLiteral("URL=") + EntryValue(LinkAddress(entry.target)) + u'\n';
  } else {
    // ExecLine already applies the string escapes; passing its result through EntryValue would
    // double the backslashes once more.
    text += QStringLiteral("Exec=") + ExecLine(entry.target, entry.arguments) + u'\n';
    if (!entry.workingFolder.isEmpty()) text += QStringLiteral("Path=") + EntryValue(entry.workingFolder) + u'\n';
    text += QStringLiteral("Terminal=false\n");
  }
  if (!entry.icon.isEmpty()) text += QStringLiteral("Icon=") + EntryValue(entry.icon) + u'\n';
  return text.toUtf8();
}

QString UnescapeDesktopString(QStringView value) {
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (c != u'\\' || i + 1 == value.size()) {
      out += c;
      continue;
    }
    const QChar next = value[++i];
    switch (next.unicode()) {
      case u's': out += u' '; break;
      case u'n': out += u'\n'; break;
      case u't': out += u'\t'; break;
      case u'r': out += u'\r'; break;
      default: out += next;  // "\\" and unknown escapes
    }
  }
  return out;
}

bool ParseDesktopEntry(QByteArrayView bytes, DesktopEntryKeys& keys, QString* error) {
  keys = {};
  // Stateless makes a character cut off at the end of the bytes an error, instead of holding it
  // back for a further call.
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decode(bytes);
  if (decode.hasError()) return Fail(error, QStringLiteral("The desktop entry is not UTF-8 text."));
  bool inMain = false, sawMain = false;
  constexpr int kKeys = 7;
  bool seen[kKeys] = {};
  QString* const fields[kKeys] = {&keys.type, &keys.name, &keys.exec, &keys.url, &keys.path, &keys.comment, &keys.icon};
  static const char16_t* const names[kKeys] = {u"Type", u"Name", u"Exec", u"URL", u"Path", u"Comment", u"Icon"};
  for (QStringView line : QStringView(text).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
    if (trimmed.startsWith(u'[')) {
      // Other groups switch reading off until a main group starts again, so a "Name" or "Exec" in
      // an action's group does not replace the entry's own.
      inMain = trimmed == u"[Desktop Entry]";
      sawMain = sawMain || inMain;
      continue;
    }
    if (!inMain) continue;
    // The first '=' divides key and value, so a value may hold more of them, as in "Exec=app
    // --size=3".
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    const QStringView key = line.left(equals).trimmed();
    QStringView value = line.mid(equals + 1);
    while (!value.isEmpty() && (value.front() == u' ' || value.front() == u'\t')) value = value.mid(1);
    for (int k = 0; k < kKeys; ++k) {
      // The first value of a key wins, even an empty one, which is why `seen` is kept apart from
      // the texts. Translated keys such as "Name[de]" do not match.
      if (!seen[k] && key == QStringView(names[k])) {
        seen[k] = true;
        *fields[k] = UnescapeDesktopString(value);
      }
    }
  }
  // Missing keys are no error here and stay empty; ReadShortcutEntry decides which ones it needs.
  if (!sawMain) return Fail(error, QStringLiteral("The file holds no [Desktop Entry] group."));
  return true;
}

// Splits at blanks outside quotes and resolves percent signs word by word: `"a b" %f c%%` gives
// the two words "a b" and "c%".
bool SplitExecLine(const QString& exec, QStringList& words) {
  words.clear();
  QString word;
  bool inWord = false, quoted = false, wasQuoted = false;
  // Closes the current word. Percent signs are handled after the quotes are gone, so the doubling
  // done by QuoteExecArgument inside quotes is undone here too.
  auto finish = [&] {
    QString out;
    bool hadCode = false;
    for (qsizetype j = 0; j < word.size(); ++j) {
      if (word[j] != u'%') {
        out += word[j];
      } else if (j + 1 < word.size() && word[j + 1] == u'%') {
        out += u'%';
        ++j;
      } else {
        hadCode = true;  // a field code (or a lone '%') stands for nothing here
        if (j + 1 < word.size()) ++j;
      }
    }
    // An unquoted word made up of nothing but field codes vanishes, so the program gets no empty
    // argument for it.
    if (!(hadCode && out.isEmpty() && !wasQuoted)) words << out;
    word.clear();
    inWord = false;
    wasQuoted = false;
  };
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      // Inside quotes a backslash escapes just these four characters; before any other it stays in
      // the word.
      if (c == u'\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec[i + 1])) {
        word += exec[++i];
        // A quoted percent sign is still doubled ("%%"): it passes the field-code step.
      } else if (c == u'"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == u' ' || c == u'\t' || c == u'\n') {
      if (inWord) finish();
    } else if (c == u'"') {
      // The current word is not closed here, so a quote in its middle joins on: `a"b c"d` is the
      // one word "ab cd".
      quoted = true;
      inWord = true;
      wasQuoted = true;  // a quoted word stays a word, even when it ends up empty
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    // Drops the words found so far, so a caller does not get part of a broken line.
    words.clear();
    return false;
  }
  if (inWord) finish();
  return true;
}

bool ReadShortcutEntry(QByteArrayView bytes, ShortcutEntry& entry, QString* error) {
  entry = {};
  DesktopEntryKeys keys;
  if (!ParseDesktopEntry(bytes, keys, error)) return false;
  entry.name = keys.name;
  entry.description = keys.comment;
  entry.icon = keys.icon;
  if (keys.type == u"Link") {
    if (keys.url.isEmpty()) return Fail(error, QStringLiteral("The link names no address."));
    entry.kind = ShortcutEntry::Kind::Link;
    const QUrl url(keys.url);
    // The reverse of LinkAddress: a file URL becomes a decoded path, while other addresses stay as
    // written.
    entry.target = url.isLocalFile() ? url.toLocalFile() : keys.url;
    if (entry.target.isEmpty()) return Fail(error, QStringLiteral("The link names no file."));
    return true;
  }
  if (keys.type != u"Application")
    return Fail(error, QStringLiteral("The desktop entry is neither a program nor a link (Type=%1).").arg(keys.type));
  QStringList words;
  if (!SplitExecLine(keys.exec, words)) return Fail(error, QStringLiteral("The program line has an unclosed quote."));
  // The second test catches a line that starts with `""`, which yields an empty first word.
  if (words.isEmpty() || words.front().isEmpty()) return Fail(error, QStringLiteral("The entry names no program."));
  entry.kind = ShortcutEntry::Kind::Application;
  // Taking the program out of the list leaves just the arguments for the next line.
  entry.target = words.takeFirst();
  entry.arguments = words;
  entry.workingFolder = keys.path;
  return true;
}

bool ReadShortcutFile(const QString& path, ShortcutEntry& entry, QString* error) {
  QByteArray bytes;
  bool tooLarge = false;
  if (!core::ReadWholeFile(path, bytes, kMaxDesktopEntryBytes, &tooLarge)) {
    // ReadShortcutEntry, which clears the entry otherwise, is not reached on this path.
    entry = {};
    return Fail(error, tooLarge ? QStringLiteral("%1 is too large for a desktop entry.").arg(path)
                                : QStringLiteral("Cannot read %1.").arg(path));
  }
  return ReadShortcutEntry(bytes, entry, error);
}

void ResolveShortcutTarget(const QString& shortcutPath, QString& target) {
  ShortcutEntry entry;
  if (!ReadShortcutFile(shortcutPath, entry)) {
    target = QString::fromUtf16(kUnresolvedTarget);
    return;
  }
  ResolveShortcutTarget(entry, target);
}

void ResolveShortcutTarget(const ShortcutEntry& entry, QString& target) {
  // Set first, so the returns below that find nothing leave the target marked as unresolved.
  target = QString::fromUtf16(kUnresolvedTarget);
  // Links and absolute paths are passed on without a check that they exist.
  if (entry.kind == ShortcutEntry::Kind::Link || QDir::isAbsolutePath(entry.target)) {
    target = entry.target;
    return;
  }
  // A bare name is looked up as the desktop would start it; a relative path leads nowhere.
  if (entry.target.contains(u'/')) return;
  // Searches the folders of PATH, so "gedit" may become "/usr/bin/gedit".
  const QString found = QStandardPaths::findExecutable(entry.target);
  if (!found.isEmpty()) target = found;
}

}  // namespace platform
