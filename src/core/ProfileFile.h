#pragma once
// An INI file read and written with the rules of the Windows profile functions:
// - section and key names match without regard to case and to blanks at their ends, so
//   "Scheme Count:" finds "Scheme Count: " and "USD: " finds a line written "USD:=1.41";
// - the first matching section and the first matching key win;
// - a key keeps the text it was first written with; writing a value replaces only what
//   follows its '=', so lines that are not touched keep every byte and the file keeps its order;
// - a new key goes after the last entry of its section, a new section at the end of the file;
// - a missing key (or an unreadable value) leaves the caller's default;
// - a value is written on one line: a line break in it is written as a blank; a name that
//   the file cannot hold is refused (CanHoldNames).
// The whole file is read when the object is made; changes stay in memory until UpdateFile
// writes the file atomically (the old file survives any failure).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace core {

class ProfileFile {
 public:
  // The longest value a read returns, as the profile functions' buffer allows.
  static constexpr int kMaxValueLength = 2047;

  explicit ProfileFile(const QString& path);

  const QString& Path() const { return path_; }
  // True when the file existed and could be read.
  bool Exists() const { return exists_; }
  // True when the file is there but could not be read. Such a file is never rewritten:
  // what it holds is not known, so a rewrite would lose it.
  bool Unreadable() const { return unreadable_; }

  QString ReadString(QStringView section, QStringView key, const QString& def) const;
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

  // The writers refuse a name whose line would read back as something else (CanHoldNames):
  // they then change nothing and give false.
  bool WriteString(QStringView section, QStringView key, const QString& value);
  bool WriteInteger(QStringView section, QStringView key, int value);
  bool WriteBool(QStringView section, QStringView key, bool value);  // "1" or "0"
  bool WriteFloat(QStringView section, QStringView key, double value);
  bool WriteDate(QStringView section, QStringView key, double value);
  void DeleteKey(QStringView section, QStringView key);
  void EraseSection(QStringView section);

  bool IsDirty() const { return dirty_; }
  // Writes the file when something changed. False (with `error`) when it cannot be written
  // or could not be read; the file on disk is then as it was.
  bool UpdateFile(QString* error = nullptr);
  // The file's bytes as they would be written.
  QByteArray Contents() const;

 private:
  struct Line {
    QByteArray text;  // without its line end
    QByteArray eol;   // "\r\n", "\n", "\r" or "" for a last line without one
    enum Kind { Other, Section, Entry } kind = Other;
    QString name;     // section or key name, blanks at the ends removed
    qsizetype eq = -1;  // position of '=' in text for an entry
  };

  void Parse(const QByteArray& data);
  static void Classify(Line& line);
  qsizetype FindSection(QStringView section) const;      // index of the section line or -1
  qsizetype SectionEnd(qsizetype sectionLine) const;      // index of the next section line or size
  qsizetype FindKey(QStringView section, QStringView key) const;  // index of the entry or -1
  bool RawValue(QStringView section, QStringView key, QString& value, int maxLength = kMaxValueLength) const;

  QString path_;
  bool exists_ = false;
  bool unreadable_ = false;
  bool dirty_ = false;
  std::vector<Line> lines_;
};

// Whether a section and key name can be written: a section name without a line break or
// ']', a key that is not blank, has no line break or '=' and does not start with '['. Any
// other name would write a line that reads back as another key or section, and can hide
// the entries after it.
bool CanHoldNames(QStringView section, QStringView key);

// Text forms shared with other writers of settings values.
QString FloatToProfileText(double value);   // shortest general form, 15 significant digits
bool ParseProfileInteger(QStringView text, int& value);
bool ParseProfileFloat(QStringView text, double& value);

}  // namespace core
