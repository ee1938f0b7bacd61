#pragma once
// An INI file read and written with the rules of the Windows profile functions:
// - section and key names match without regard to case and to blanks at their ends, so
//   "Scheme Count:" finds "Scheme Count: " and "USD: " finds a line written "USD:=1.41";
// - the first matching section and the first matching key win;
// - a key keeps the text it was first written with; writing a value replaces only what
//   follows its '=', so lines that are not touched keep every byte and the file keeps its order;
// - a new key goes after the last entry of its section, a new section at the end of the file;
// - a missing key (or an unreadable value) leaves the caller's default;
// - a value is written on one line: a line break in it is written as a blank;
// - a section or key name that could not be read back as itself (one holding a line break,
//   '=' or ']', a key starting with '[' or one of blanks only) is refused: the write does not
//   happen and UpdateFile reports it, so no name can add a line or a section to the file.
// The whole file is read when the object is made, and its names are indexed on the first
// lookup, so a lookup costs the same in a file of ten lines and in one of ten thousand. A
// file larger than any settings file grows (kMaxFileBytes) is damaged: it is not read, its
// values are the callers' defaults, and it is never rewritten. Changes stay in memory until
// UpdateFile writes the file atomically (the old file survives any failure).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <vector>

#include "core/AtomicFile.h"

namespace core {

class ProfileFile {
 public:
  // The longest value a read returns, as the profile functions' buffer allows.
  static constexpr int kMaxValueLength = 2047;
  // The largest file that is read: some 500 times the size of the largest settings file.
  static constexpr qint64 kMaxFileBytes = qint64(1) << 20;

  explicit ProfileFile(const QString& path);
  // A file's text held in memory, read as if it came from `path` (which UpdateFile would
  // write): a download to be checked, a text to be made, a parser's test.
  ProfileFile(const QString& path, const QByteArray& text);

  const QString& Path() const { return path_; }
  // True when the file existed and could be read.
  bool Exists() const { return exists_; }
  // True when the file is there but could not be read. Such a file is never rewritten:
  // what it holds is not known, so a rewrite would lose it.
  bool Unreadable() const { return unreadable_; }
  // True when the file is there but larger than kMaxFileBytes (it is also Unreadable).
  bool TooLarge() const { return tooLarge_; }

  QString ReadString(QStringView section, QStringView key, const QString& def) const;
  // What ReadString reads, in one lookup for a caller that must also know whether the key is
  // there: false (and `value` as it was) when it is not.
  bool TryReadString(QStringView section, QStringView key, QString& value) const;
  // The same without the cut at kMaxValueLength, for stores of our own whose values may be
  // longer (the registry store).
  QString ReadUncutString(QStringView section, QStringView key, const QString& def) const;
  // Decimal, or hexadecimal after "0x"/"0X" (text longer than two characters); anything
  // else that is not a 32-bit integer gives the default.
  int ReadInteger(QStringView section, QStringView key, int def) const;
  // Read as an integer: true when not 0.
  bool ReadBool(QStringView section, QStringView key, bool def) const;
  // "." as decimal separator; empty, not a number or not finite gives the default.
  double ReadFloat(QStringView section, QStringView key, double def) const;
  // "dd/mm/yyyy" as a date-time day count; empty or not a date gives the default.
  double ReadDate(QStringView section, QStringView key, double def) const;

  bool SectionExists(QStringView section) const;
  bool ValueExists(QStringView section, QStringView key) const;
  QStringList ReadSections() const;
  QStringList ReadSection(QStringView section) const;  // the key names, as written

  // False (nothing changes, and UpdateFile reports the name) when a name is refused.
  bool WriteString(QStringView section, QStringView key, const QString& value);
  bool WriteInteger(QStringView section, QStringView key, int value);
  bool WriteBool(QStringView section, QStringView key, bool value);  // "1" or "0"
  bool WriteFloat(QStringView section, QStringView key, double value);
  bool WriteDate(QStringView section, QStringView key, double value);
  void DeleteKey(QStringView section, QStringView key);
  void EraseSection(QStringView section);

  // Whether a name can be written as a section name (`isKey` false) or a key name and read
  // back as the same name.
  static bool CanHoldName(QStringView name, bool isKey);

  bool IsDirty() const { return dirty_; }
  // Writes the file when something changed. False (with `error`) when it cannot be written,
  // could not be read, or a write named a refused name; the file on disk is then as it was.
  // `insideFolder` is for the files of the program folder: see core::WriteTargetOf.
  bool UpdateFile(QString* error = nullptr, const QString& insideFolder = {});
  // The file's bytes as they would be written.
  QByteArray Contents() const;

 private:
  // A line is a stretch of the bytes read (or, once written, of the bytes added since).
  struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype eq = -1;  // position of '=' in the line for an entry
    qint32 nameFrom = 0, nameLength = 0;  // a section's or an entry's name, blanks at its ends removed
    enum Kind : quint8 { Other, Section, Entry } kind = Other;
    enum Eol : quint8 { NoEnd, CrLf, Lf, Cr } eol = NoEnd;
    bool added = false;  // the text lies in added_, not in data_
  };
  // The names of the sections and keys, for lookups: the sections' built on the first lookup
  // after the lines were read or lines were removed, a section's keys on the first lookup in
  // it; lines added are put in as they come.
  struct NameIndex {
    struct Slot {
      size_t hash = 0;
      qsizetype line = -1;     // -1: an empty slot
      qsizetype section = -1;  // the section's number (its place among the section lines):
                               // a section's own, or for a key the one it stands in
    };
    std::vector<Slot> sections;
    std::vector<Slot> keys;
    std::size_t sectionsUsed = 0, keysUsed = 0;
    std::vector<bool> keysIn;  // by section number: whether its keys are in `keys`
    bool built = false;
    // The section last found and its name as the caller gave it: reads and writes come in
    // runs of one section. Cleared whenever the sections' slots move.
    // (A place in `sections`, not a pointer: a copy of the file object keeps a valid one.)
    static constexpr std::size_t kNone = std::size_t(-1);
    std::size_t lastSection = kNone;
    QVarLengthArray<char16_t, 32> lastSectionName;
  };
  using Slot = NameIndex::Slot;

  void Parse();
  void Classify(Line& line) const;
  QByteArrayView Text(const Line& line) const;
  QByteArrayView RawName(const Line& line) const;  // blanks at the ends removed
  QString Name(const Line& line) const;
  void SetText(Line& line, QByteArrayView text);
  void LinesChanged() { index_.built = false; }
  // A line just put in at `line` (for a key, in the section numbered `section`); the lines
  // from there on moved down by one.
  void IndexAddedLine(qsizetype line, qsizetype section);
  const NameIndex& Index() const;
  // Puts a section line or an entry (of the section numbered `section`) into the index,
  // unless an earlier line of the same name is there.
  void Put(bool isKey, qsizetype line, qsizetype section) const;
  void IndexKeysOf(const Slot& section) const;
  bool SameRawName(qsizetype a, qsizetype b) const;
  const Slot* Find(const std::vector<Slot>& table, QStringView name, qsizetype section) const;
  const Slot* FindSection(QStringView section) const;    // the section's slot or null
  qsizetype SectionEnd(qsizetype sectionLine) const;      // index of the next section line or size
  const Slot* FindKeyIn(const Slot& section, QStringView key) const;
  qsizetype FindKey(QStringView section, QStringView key) const;  // index of the entry or -1
  [[nodiscard]] bool RawValue(QStringView section, QStringView key, QString& value,
                              int maxLength = kMaxValueLength) const;
  bool Refuse(QStringView section, QStringView key);

  QString path_;
  bool exists_ = false;
  bool unreadable_ = false;
  bool tooLarge_ = false;
  ReadFault fault_ = ReadFault::None;  // why the file could not be read
  bool dirty_ = false;
  QString refused_;  // why a write was refused, for UpdateFile's report
  QByteArray data_;   // the bytes read
  QByteArray added_;  // the text of every line changed or added since
  std::vector<Line> lines_;
  mutable NameIndex index_;
};

// Text forms shared with other writers of settings values.
QString FloatToProfileText(double value);   // shortest general form, 15 significant digits
[[nodiscard]] bool ParseProfileInteger(QStringView text, int& value);
[[nodiscard]] bool ParseProfileFloat(QStringView text, double& value);

}  // namespace core
