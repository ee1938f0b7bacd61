// The INI reader and writer (core::ProfileFile).
//
// Input: the file's bytes, then optionally NUL, a section, NUL, a key, NUL, a value
// (Windows-1252) that the writer stores.
// Holds for any input: every read answers; a file that is not changed is written back byte
// for byte; a name the file cannot hold is refused and changes nothing; a stored value reads
// back from the rewritten file; storing, deleting or erasing one name changes no other entry.
#include <QStringList>
#include <map>
#include <utility>

#include "FuzzSupport.h"
#include "core/Cp1252.h"
#include "core/ProfileFile.h"

namespace {

using core::ProfileFile;

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Names match without regard to case and to blanks (spaces and tabs) at their ends.
QString TrimBlanks(const QString& name) {
  QString s = name;
  while (!s.isEmpty() && IsBlank(s.front())) s.remove(0, 1);
  while (!s.isEmpty() && IsBlank(s.back())) s.chop(1);
  return s;
}

QString Fold(const QString& name) { return TrimBlanks(name).toCaseFolded(); }

// Every entry that a reader sees (the first of a section or key spelt twice wins), by its
// case-blind section and key names.
using Entries = std::map<std::pair<QString, QString>, QString>;

Entries ReadEntries(const ProfileFile& file) {
  Entries entries;
  for (const QString& section : file.ReadSections())
    for (const QString& key : file.ReadSection(section))
      entries.try_emplace({Fold(section), Fold(key)}, file.ReadString(section, key, QString()));
  return entries;
}

// Every entry outside the changed section (or only the changed key of it, when `key` is not
// null) reads as before.
void CheckOthersKept(const Entries& before, const ProfileFile& after, const QString& section, const QString& key,
                     const char* property) {
  const Entries now = ReadEntries(after);
  for (const auto& [name, value] : before) {
    if (name.first == Fold(section) && (key.isNull() || name.second == Fold(key))) continue;
    const auto found = now.find(name);
    fuzz::Check(found != now.end() && found->second == value, property, name.first + u'/' + name.second);
  }
}

// No entry appears but the stored one.
void CheckNothingAdded(const Entries& before, const ProfileFile& after, const QString& section, const QString& key) {
  for (const auto& [name, value] : ReadEntries(after))
    fuzz::Check(before.count(name) || (name.first == Fold(section) && name.second == Fold(key)),
                "storing a value adds no other entry", name.first + u'/' + name.second);
}

void ReadEverything(const ProfileFile& file) {
  for (const QString& section : file.ReadSections()) {
    fuzz::Check(file.SectionExists(section), "a listed section exists", section);
    for (const QString& key : file.ReadSection(section)) {
      fuzz::Check(file.ValueExists(section, key), "a listed key exists", key);
      const QString text = file.ReadString(section, key, QString());
      fuzz::Check(text.size() <= ProfileFile::kMaxValueLength, "a value is at most the longest value", key);
      file.ReadInteger(section, key, 0);
      file.ReadBool(section, key, false);
      file.ReadFloat(section, key, 0);
      file.ReadDate(section, key, 0);
    }
  }
}

// A value that reads back exactly as stored: no blanks at its ends (readers trim them), not
// wrapped in a pair of quotes (readers drop them) and not longer than a read returns.
bool ReadsBackExactly(const QString& value) {
  if (value.size() > ProfileFile::kMaxValueLength) return false;
  if (!value.isEmpty() && (IsBlank(value.front()) || IsBlank(value.back()))) return false;
  const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front();
  return !quoted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<QByteArray> parts = fuzz::SplitInput(data, size, 4);
  const QString path = fuzz::ScratchFile(QStringLiteral("fuzz.ini"), parts[0]);
  ProfileFile file(path);
  fuzz::Check(file.Exists() && !file.Unreadable(), "a scratch file reads");
  fuzz::Check(file.Contents() == parts[0], "an unchanged file is written back byte for byte");
  ReadEverything(file);
  if (parts.size() < 4) return 0;

  const QString section = core::DecodeCp1252(parts[1]);
  const QString key = core::DecodeCp1252(parts[2]);
  const QString value = core::DecodeCp1252(parts[3]);
  const Entries before = ReadEntries(file);

  if (!file.WriteString(section, key, value)) {
    // A name the file cannot hold is refused.
    fuzz::Check(!file.IsDirty() && file.Contents() == parts[0], "a refused name changes nothing", key);
    return 0;
  }
  QString error;
  fuzz::Check(file.UpdateFile(&error), "a scratch file is written", error);
  ProfileFile written(path);
  ReadEverything(written);
  CheckOthersKept(before, written, section, key, "storing a value changes no other entry");
  CheckNothingAdded(before, written, section, key);
  fuzz::Check(written.ValueExists(section, key), "a stored key exists", key);
  // A line break in a value is stored as a blank.
  QString stored = value;
  stored.replace(u'\r', u' ').replace(u'\n', u' ');
  if (ReadsBackExactly(stored))
    fuzz::Check(written.ReadString(section, key, QString()) == stored, "a stored value reads back", stored);

  written.DeleteKey(section, key);
  CheckOthersKept(before, written, section, key, "deleting a key changes no other entry");
  written.EraseSection(section);
  CheckOthersKept(before, written, section, QString(), "erasing a section keeps the others");
  return 0;
}
