#include "core/RegistryStore.h"

#include <QFileInfo>

#include "core/Cp1252.h"
#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"

namespace core {
namespace {

QString ValueKey(const QString& name) { return name.isEmpty() ? QStringLiteral("@") : name; }

QString CleanKey(const QString& key) {
  QString k = key;
  k.replace(u'/', u'\\');
  while (k.contains(QStringLiteral("\\\\"))) k.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
  while (k.startsWith(u'\\')) k.remove(0, 1);
  while (k.endsWith(u'\\')) k.chop(1);
  return k;
}

// A text value is kept on one line: a backslash is written doubled, a line feed as "\n" and
// a carriage return as "\r". A character the file's code page cannot hold (a folder name in
// Cyrillic, say) is written "\u" and its four hex digits, so every value reads back exactly as
// it was written.
QString EscapeString(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (QChar c : value) {
    if (c == u'\\')
      out += QStringLiteral("\\\\");
    else if (c == u'\n')
      out += QStringLiteral("\\n");
    else if (c == u'\r')
      out += QStringLiteral("\\r");
    else if (UnicodeToCp1252(c) == '?' && c != u'?')
      out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    else
      out += c;
  }
  return out;
}

// Four hex digits at `at`, as a UTF-16 code; false when there are not.
bool HexCode(const QString& data, qsizetype at, QChar& code) {
  if (at + 4 > data.size()) return false;
  char16_t value = 0;
  for (qsizetype i = at; i < at + 4; ++i) {
    const char16_t d = data[i].unicode();
    const int digit = d >= u'0' && d <= u'9'   ? d - u'0'
                      : d >= u'a' && d <= u'f' ? d - u'a' + 10
                      : d >= u'A' && d <= u'F' ? d - u'A' + 10
                                               : -1;
    if (digit < 0) return false;
    value = char16_t(value * 16 + digit);
  }
  code = QChar(value);
  return true;
}

// The reverse. A backslash before any other character is taken as it stands, so values
// written before backslashes were doubled ("C:\Data") read as they were.
QString UnescapeString(const QString& data) {
  QString out;
  out.reserve(data.size());
  for (qsizetype i = 0; i < data.size(); ++i) {
    const QChar c = data[i];
    const QChar next = i + 1 < data.size() ? data[i + 1] : QChar();
    QChar code;
    if (c == u'\\' && next == u'u' && HexCode(data, i + 2, code)) {
      out += code;
      i += 5;
    } else if (c == u'\\' && (next == u'\\' || next == u'n' || next == u'r')) {
      out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : QChar(u'\\');
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

RegistryStore::RegistryStore(const QString& filePath)
    : filePath_(filePath), file_(std::make_unique<ProfileFile>(filePath.isEmpty() ? QString() : filePath)) {}

RegistryStore::~RegistryStore() = default;

QString RegistryStore::SectionName(RegistryRoot root, const QString& key) {
  const QString rootName =
      root == RegistryRoot::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE") : QStringLiteral("HKEY_CURRENT_USER");
  const QString k = CleanKey(key);
  return k.isEmpty() ? rootName : rootName + u'\\' + k;
}

bool RegistryStore::Save() {
  if (filePath_.isEmpty()) return true;
  const QString folder = QFileInfo(filePath_).path();
  if (!DirectoryExists(folder) && !ForceDirectories(folder)) {
    lastError_ = QStringLiteral("Cannot create the folder %1").arg(folder);
    return false;
  }
  return file_->UpdateFile(&lastError_);
}

bool RegistryStore::KeyExists(RegistryRoot root, const QString& key) const {
  return file_->SectionExists(SectionName(root, key));
}

bool RegistryStore::CanStore(const QString& section, const QString& name) {
  if (ProfileFile::CanHoldName(section, false) && ProfileFile::CanHoldName(ValueKey(name), true)) return true;
  lastError_ = QStringLiteral("The registry key \"%1\" or value name \"%2\" cannot be stored").arg(section, name);
  return false;
}

int RegistryStore::OpenKey(RegistryRoot root, const QString& key, bool create) {
  const QString section = SectionName(root, key);
  if (file_->SectionExists(section)) return kRegDone;
  if (!create || !CanStore(section, QString())) return kRegKeyNotOpened;
  // An empty section: written as its header line alone.
  file_->WriteString(section, QStringLiteral("@"), QString());
  file_->DeleteKey(section, QStringLiteral("@"));
  if (!file_->SectionExists(section)) return kRegKeyNotOpened;
  return Save() ? kRegDone : kRegKeyNotOpened;
}

int RegistryStore::ReadRaw(RegistryRoot root, const QString& key, const QString& name, const QString& type,
                           QString& data, bool createKey) {
  const int open = OpenKey(root, key, createKey);
  if (open != kRegDone) return open;
  const QString section = SectionName(root, key);
  if (!file_->ValueExists(section, ValueKey(name))) return kRegValueMissing;
  const QString raw = file_->ReadUncutString(section, ValueKey(name), QString());
  const QString prefix = type + u':';
  if (!raw.startsWith(prefix, Qt::CaseInsensitive)) return kRegValueMissing;
  data = raw.mid(prefix.size());
  return kRegDone;
}

int RegistryStore::WriteRaw(RegistryRoot root, const QString& key, const QString& name, const QString& typed) {
  const QString section = SectionName(root, key);
  if (!CanStore(section, name)) return kRegKeyNotOpened;
  // The INI reader trims blanks at a value's ends and drops one pair of quotes around it: a
  // value ending in a blank goes in quotes, so its blanks stay. (A value never starts with a
  // quote: it starts with its type.)
  const bool endsInBlank = typed.endsWith(u' ') || typed.endsWith(u'\t');
  file_->WriteString(section, ValueKey(name), endsInBlank ? u'"' + typed + u'"' : typed);
  return Save() ? kRegDone : kRegKeyNotOpened;
}

int RegistryStore::ReadString(RegistryRoot root, const QString& key, const QString& name, QString& value,
                              bool createKey) {
  QString data;
  const int r = ReadRaw(root, key, name, QStringLiteral("sz"), data, createKey);
  if (r == kRegDone) value = UnescapeString(data);
  return r;
}

int RegistryStore::ReadInteger(RegistryRoot root, const QString& key, const QString& name, qint32& value,
                               bool createKey) {
  QString data;
  const int r = ReadRaw(root, key, name, QStringLiteral("dword"), data, createKey);
  if (r != kRegDone) return r;
  bool ok = false;
  const quint32 v = data.trimmed().toUInt(&ok, 16);
  if (!ok) return kRegValueMissing;
  value = static_cast<qint32>(v);
  return kRegDone;
}

int RegistryStore::ReadBinary(RegistryRoot root, const QString& key, const QString& name, QByteArray& value,
                              bool createKey) {
  QString data;
  const int r = ReadRaw(root, key, name, QStringLiteral("hex"), data, createKey);
  if (r != kRegDone) return r;
  QByteArray out;
  const QStringList parts = data.split(u',', Qt::SkipEmptyParts);
  for (const QString& p : parts) {
    bool ok = false;
    const uint b = p.trimmed().toUInt(&ok, 16);
    if (!ok || b > 255) return kRegValueMissing;
    out.append(static_cast<char>(b));
  }
  value = out;
  return kRegDone;
}

int RegistryStore::WriteString(RegistryRoot root, const QString& key, const QString& name, const QString& value) {
  return WriteRaw(root, key, name, QStringLiteral("sz:") + EscapeString(value));
}

int RegistryStore::WriteInteger(RegistryRoot root, const QString& key, const QString& name, qint32 value) {
  return WriteRaw(root, key, name,
                  QStringLiteral("dword:%1").arg(static_cast<quint32>(value), 8, 16, QLatin1Char('0')));
}

int RegistryStore::WriteBinary(RegistryRoot root, const QString& key, const QString& name, const QByteArray& value) {
  QStringList bytes;
  for (char c : value) bytes.append(QStringLiteral("%1").arg(static_cast<uchar>(c), 2, 16, QLatin1Char('0')));
  return WriteRaw(root, key, name, QStringLiteral("hex:") + bytes.join(u','));
}

int RegistryStore::DeleteValue(RegistryRoot root, const QString& key, const QString& name) {
  const QString section = SectionName(root, key);
  if (!file_->SectionExists(section)) return kRegKeyNotOpened;
  if (!file_->ValueExists(section, ValueKey(name))) return kRegValueMissing;
  file_->DeleteKey(section, ValueKey(name));
  return Save() ? kRegDone : kRegKeyNotOpened;
}

int RegistryStore::DeleteKey(RegistryRoot root, const QString& key) {
  const QString section = SectionName(root, key);
  if (!file_->SectionExists(section)) return kRegKeyNotOpened;
  const QString prefix = section + u'\\';
  for (const QString& s : file_->ReadSections())
    if (s.compare(section, Qt::CaseInsensitive) == 0 || s.startsWith(prefix, Qt::CaseInsensitive))
      file_->EraseSection(s);
  return Save() ? kRegDone : kRegKeyNotOpened;
}

QStringList RegistryStore::ValueNames(RegistryRoot root, const QString& key) const {
  QStringList names = file_->ReadSection(SectionName(root, key));
  for (QString& n : names)
    if (n == QStringLiteral("@")) n.clear();
  return names;
}

QStringList RegistryStore::SubKeys(RegistryRoot root, const QString& key) const {
  const QString prefix = SectionName(root, key) + u'\\';
  QStringList out;
  for (const QString& s : file_->ReadSections()) {
    if (!s.startsWith(prefix, Qt::CaseInsensitive)) continue;
    // Written by hand, a section name may use '/' or doubled separators, as key names may: a
    // child is the next name of the cleaned rest, never an empty one (which would be the key
    // itself, so that a walk down the keys would never end).
    const QString child = CleanKey(s.mid(prefix.size())).section(u'\\', 0, 0);
    if (!child.isEmpty() && !out.contains(child, Qt::CaseInsensitive)) out.append(child);
  }
  return out;
}

}  // namespace core
