#include "core/ProfileFile.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

#include "core/DateTimeBase.h"
#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/ProgramPaths.h"

namespace core {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The loops over names work on plain pointers: they run for every name of every lookup.
QStringView TrimBlanks(QStringView s) {
  const QChar* const p = s.data();
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && IsBlank(p[b])) ++b;
  while (e > b && IsBlank(p[e - 1])) --e;
  return QStringView(p + b, e - b);
}

QByteArrayView TrimBlanks(QByteArrayView s) {
  const char* const p = s.data();
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && IsBlank(p[b])) ++b;
  while (e > b && IsBlank(p[e - 1])) --e;
  return QByteArrayView(p + b, e - b);
}

// Names are looked up without regard to case: a name is hashed as the sequence of its
// characters folded as QString's case-blind comparison folds them, so two names that compare
// equal hash equal, whether they come from the file's bytes or from a caller.
const char16_t* FoldedCp1252() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[std::size_t(b)] = Cp1252ToUnicode(static_cast<unsigned char>(b)).toCaseFolded().unicode();
    return t;
  }();
  return table.data();
}

// A caller's character folded; below 0x80 and from 0xA0 to 0xFF the code page is Unicode, so
// the table serves there.
char16_t Folded(QChar c, const char16_t* cp1252) {
  const char16_t u = c.unicode();
  return u < 0x80 || (u >= 0xA0 && u <= 0xFF) ? cp1252[u] : c.toCaseFolded().unicode();
}

// Hashes the `n` characters from `p` folded by `fold`, seeded per process so that no file can
// be made whose names all fall on one slot.
template <class Char, class Fold>
size_t HashFolded(const Char* p, qsizetype n, Fold fold) {
  size_t hash = QHashSeed::globalSeed();
  char16_t chunk[64];
  for (qsizetype i = 0; i < n;) {
    const qsizetype m = std::min<qsizetype>(qsizetype(std::size(chunk)), n - i);
    for (qsizetype j = 0; j < m; ++j) chunk[j] = fold(p[i + j]);
    hash = qHashBits(chunk, std::size_t(m) * sizeof(char16_t), hash);
    i += m;
  }
  return hash;
}

// Whether a name read from the file is a caller's name `t` (both without the blanks at their
// ends), compared as QString's case-blind comparison compares the decoded name: a code page
// byte is one character, so the lengths must agree and each character must fold to the same.
bool SameName(QByteArrayView raw, QStringView t) {
  if (t.size() != raw.size()) return false;
  const char16_t* const fold = FoldedCp1252();
  const char* const r = raw.data();
  const QChar* const c = t.data();
  for (qsizetype i = 0; i < t.size(); ++i)
    if (fold[static_cast<unsigned char>(r[i])] != Folded(c[i], fold)) return false;
  return true;
}

size_t HashName(QByteArrayView raw) {
  const char16_t* const fold = FoldedCp1252();
  return HashFolded(raw.data(), raw.size(), [fold](char b) { return fold[static_cast<unsigned char>(b)]; });
}

// A caller's name, without the blanks at its ends.
size_t HashName(QStringView t) {
  const char16_t* const fold = FoldedCp1252();
  return HashFolded(t.data(), t.size(), [fold](QChar c) { return Folded(c, fold); });
}

// Appends `text` in the code page with each line break a blank: a value is written on one
// line, as a break in it would start a line that reads as a key or a section of its own.
void AppendOneLine(QByteArray& out, QStringView text) {
  const qsizetype at = out.size();
  out.resize(at + text.size());
  char* const d = out.data() + at;
  const QChar* const c = text.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char b = UnicodeToCp1252(c[i]);
    d[i] = b == '\r' || b == '\n' ? ' ' : b;
  }
}

// A key's slot also depends on the section it stands in (by the section's number, which a
// line added inside a section does not change).
size_t KeySlotHash(size_t nameHash, qsizetype section) {
  return nameHash ^ (size_t(section) * size_t(0x9E3779B97F4A7C15ull) + 0x632BE59BD9B4E019ull);
}

constexpr char kEolText[4][3] = {"", "\r\n", "\n", "\r"};

}  // namespace

ProfileFile::ProfileFile(const QString& path) : path_(ResolvePath(path)) {
  fault_ = ReadFileBytes(path_, data_, kMaxFileBytes);
  exists_ = fault_ == ReadFault::None;
  tooLarge_ = fault_ == ReadFault::TooLarge;
  if (exists_)
    Parse();
  else
    unreadable_ = fault_ != ReadFault::Missing;
}

ProfileFile::ProfileFile(const QString& path, const QByteArray& text)
    : path_(path.isEmpty() ? QString() : ResolvePath(path)), exists_(true), data_(text) {
  Parse();
}

void ProfileFile::Parse() {
  const char* const bytes = data_.constData();
  const qsizetype n = data_.size();
  lines_.reserve(std::size_t(data_.count('\n') + 1));
  // Each line ends at its first CR or LF ("\r\n", "\n" or "\r"); the last may have no end.
  // memchr finds the ends: a loop over every byte would cost more than the rest of the reading.
  for (qsizetype start = 0; start < n;) {
    const char* lf = static_cast<const char*>(std::memchr(bytes + start, '\n', std::size_t(n - start)));
    const qsizetype lineEnd = lf ? qsizetype(lf - bytes) : n;
    const char* cr = static_cast<const char*>(std::memchr(bytes + start, '\r', std::size_t(lineEnd - start)));
    const qsizetype at = cr ? qsizetype(cr - bytes) : lineEnd;
    Line line;
    line.start = start;
    line.length = at - start;
    start = at + 1;
    if (cr) {
      line.eol = start < n && bytes[start] == '\n' ? Line::CrLf : Line::Cr;
      if (line.eol == Line::CrLf) ++start;
    } else if (lf) {
      line.eol = Line::Lf;
    }
    Classify(line);
    lines_.push_back(line);
  }
}

QByteArrayView ProfileFile::Text(const Line& line) const {
  return QByteArrayView(line.added ? added_ : data_).sliced(line.start, line.length);
}

void ProfileFile::Classify(Line& line) const {
  const QByteArrayView text = Text(line);
  const QByteArrayView t = TrimBlanks(text);
  line.kind = Line::Other;
  line.eq = -1;
  QByteArrayView name;
  if (t.startsWith('[')) {
    line.kind = Line::Section;
    const QByteArrayView inside = t.sliced(1);
    const qsizetype close = inside.indexOf(']');
    name = TrimBlanks(close < 0 ? inside : inside.first(close));
  } else {
    const qsizetype eq = text.indexOf('=');
    if (eq < 0) return;
    name = TrimBlanks(text.first(eq));
    if (name.isEmpty()) return;
    line.kind = Line::Entry;
    line.eq = eq;
  }
  // Where the name lies, kept for the lookups, which compare names many times over.
  line.nameFrom = qint32(name.data() - text.data());
  line.nameLength = qint32(name.size());
}

QByteArrayView ProfileFile::RawName(const Line& line) const {
  return QByteArrayView((line.added ? added_ : data_).constData() + line.start + line.nameFrom, line.nameLength);
}

QString ProfileFile::Name(const Line& line) const { return DecodeCp1252(RawName(line)); }

void ProfileFile::SetText(Line& line, QByteArrayView text) {
  line.start = added_.size();
  line.length = text.size();
  line.added = true;
  added_.append(text);
  Classify(line);
}

bool ProfileFile::SameRawName(qsizetype a, qsizetype b) const {
  const QByteArrayView x = RawName(lines_[std::size_t(a)]);
  const QByteArrayView y = RawName(lines_[std::size_t(b)]);
  if (x.size() != y.size()) return false;
  const char16_t* const fold = FoldedCp1252();
  const char* const p = x.data();
  const char* const q = y.data();
  for (qsizetype i = 0; i < x.size(); ++i)
    if (fold[static_cast<unsigned char>(p[i])] != fold[static_cast<unsigned char>(q[i])]) return false;
  return true;
}

const ProfileFile::NameIndex& ProfileFile::Index() const {
  if (index_.built) return index_;
  std::size_t sectionCount = 0, keyCount = 0;
  for (const Line& l : lines_) (l.kind == Line::Section ? sectionCount : keyCount) += l.kind != Line::Other;
  // Open addressing with linear probing; at most half of the slots are used. A third of them
  // at most to begin with: lines added go in without the table growing for a while.
  auto sized = [](std::size_t count) {
    std::size_t size = 16;
    while (size < 3 * count) size *= 2;
    return std::vector<Slot>(size);
  };
  index_.lastSection = NameIndex::kNone;
  index_.sections = sized(sectionCount);
  index_.keys = sized(keyCount);
  index_.sectionsUsed = 0;
  index_.keysUsed = 0;
  index_.keysIn.assign(sectionCount, false);
  qsizetype section = -1;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Section) Put(false, qsizetype(i), ++section);
  index_.built = true;
  return index_;
}

// Only the first line of each name goes in, so the first section and the first key win.
// Sections are told apart by name alone, keys by name and section.
void ProfileFile::Put(bool isKey, qsizetype line, qsizetype section) const {
  std::vector<Slot>& table = isKey ? index_.keys : index_.sections;
  std::size_t& used = isKey ? index_.keysUsed : index_.sectionsUsed;
  if (2 * (used + 1) > table.size()) {
    // Twice the slots, filled from the hashes kept: no name is read again. No two slots are
    // twins, so the order they go in does not matter.
    std::vector<Slot> bigger(table.size() * 2);
    const std::size_t mask = bigger.size() - 1;
    for (const Slot& slot : table) {
      if (slot.line < 0) continue;
      std::size_t at = slot.hash & mask;
      while (bigger[at].line >= 0) at = (at + 1) & mask;
      bigger[at] = slot;
    }
    table.swap(bigger);
    if (!isKey) index_.lastSection = NameIndex::kNone;
  }
  const size_t name = HashName(RawName(lines_[std::size_t(line)]));
  const size_t hash = isKey ? KeySlotHash(name, section) : name;
  const std::size_t mask = table.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = table[at];
    if (slot.line < 0) {
      slot = {hash, line, section};
      ++used;
      return;
    }
    if (slot.hash == hash && (!isKey || slot.section == section) && SameRawName(slot.line, line)) return;
  }
}

// A section's keys go into the index on the first lookup in it: a file read for a few of its
// sections hashes the names of those only.
void ProfileFile::IndexKeysOf(const Slot& section) const {
  const qsizetype number = section.section;
  const qsizetype first = section.line;
  if (index_.keysIn[std::size_t(number)]) return;
  index_.keysIn[std::size_t(number)] = true;
  const qsizetype end = SectionEnd(first);
  for (qsizetype i = first + 1; i < end; ++i)
    if (lines_[std::size_t(i)].kind == Line::Entry) Put(true, i, number);
}

// A file written key by key (a new settings file, or keys added to the sections of an old
// one) puts each line into the index as it comes, instead of the index being built again
// for the next lookup.
void ProfileFile::IndexAddedLine(qsizetype line, qsizetype section) {
  if (!index_.built) return;
  const Line& l = lines_[std::size_t(line)];
  const bool isSection = l.kind == Line::Section;
  const qsizetype sections = qsizetype(index_.keysIn.size());
  // A section goes in only at the end, where the next number is its own.
  const bool fits = isSection ? line == qsizetype(lines_.size()) - 1 && section == sections
                              : l.kind == Line::Entry && section >= 0 && section < sections;
  if (!fits) {
    LinesChanged();
    return;
  }
  if (line < qsizetype(lines_.size()) - 1) {
    for (std::vector<Slot>* t : {&index_.sections, &index_.keys})
      for (Slot& slot : *t)
        if (slot.line >= line) ++slot.line;
  }
  if (isSection) {
    Put(false, line, section);
    index_.keysIn.push_back(true);  // it has no keys yet
  } else if (index_.keysIn[std::size_t(section)]) {
    // (A section whose keys are not in yet finds this one when they go in.)
    Put(true, line, section);
  }
}

const ProfileFile::Slot* ProfileFile::Find(const std::vector<Slot>& table, QStringView name,
                                           qsizetype section) const {
  const QStringView t = TrimBlanks(name);
  const size_t hash = section < 0 ? HashName(t) : KeySlotHash(HashName(t), section);
  const std::size_t mask = table.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = table[at];
    if (slot.line < 0) return nullptr;
    if (slot.hash == hash && (section < 0 || slot.section == section) &&
        SameName(RawName(lines_[std::size_t(slot.line)]), t))
      return &slot;
  }
}

const ProfileFile::Slot* ProfileFile::FindSection(QStringView section) const {
  const NameIndex& index = Index();
  const auto& last = index.lastSectionName;
  if (index.lastSection != NameIndex::kNone && QStringView(last.constData(), last.size()) == section)
    return &index.sections[index.lastSection];
  const Slot* found = Find(index.sections, section, -1);
  if (found) {
    index_.lastSection = std::size_t(found - index.sections.data());
    index_.lastSectionName.clear();
    index_.lastSectionName.append(section.utf16(), section.size());
  }
  return found;
}

qsizetype ProfileFile::SectionEnd(qsizetype sectionLine) const {
  for (std::size_t i = std::size_t(sectionLine) + 1; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Section) return qsizetype(i);
  return qsizetype(lines_.size());
}

const ProfileFile::Slot* ProfileFile::FindKeyIn(const Slot& section, QStringView key) const {
  IndexKeysOf(section);
  return Find(index_.keys, key, section.section);
}

qsizetype ProfileFile::FindKey(QStringView section, QStringView key) const {
  const Slot* s = FindSection(section);
  const Slot* k = s ? FindKeyIn(*s, key) : nullptr;
  return k ? k->line : -1;
}

bool ProfileFile::RawValue(QStringView section, QStringView key, QString& value, int maxLength) const {
  const qsizetype k = FindKey(section, key);
  if (k < 0) return false;
  const Line& l = lines_[std::size_t(k)];
  QByteArrayView v = TrimBlanks(Text(l).sliced(l.eq + 1));
  // The profile functions drop one pair of matching quotes around a value.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.sliced(1, v.size() - 2);
  if (maxLength >= 0 && v.size() > maxLength) v = v.first(maxLength);
  DecodeCp1252(v, value);
  return true;
}

QString ProfileFile::ReadString(QStringView section, QStringView key, const QString& def) const {
  QString v;
  return RawValue(section, key, v) ? v : def;
}

bool ProfileFile::TryReadString(QStringView section, QStringView key, QString& value) const {
  return RawValue(section, key, value);
}

QString ProfileFile::ReadUncutString(QStringView section, QStringView key, const QString& def) const {
  QString v;
  return RawValue(section, key, v, -1) ? v : def;
}

bool ParseProfileInteger(QStringView text, int& value) {
  QStringView t = TrimBlanks(text);
  int base = 10;
  if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
    base = 16;
    t = t.mid(2);
  } else if (t.size() > 1 && t[0] == u'$') {
    base = 16;
    t = t.mid(1);
  }
  if (t.isEmpty()) return false;
  bool ok = false;
  if (base == 16) {
    // Hexadecimal is read as 32 bits, so "0xFFFFFFFF" is -1 as the platform reads it.
    const qulonglong u = t.toULongLong(&ok, 16);
    if (!ok || u > 0xFFFFFFFFull) return false;
    value = static_cast<int>(static_cast<quint32>(u));
    return true;
  }
  const qlonglong v = t.toLongLong(&ok, 10);
  if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(v);
  return true;
}

bool ParseProfileFloat(QStringView text, double& value) {
  const QStringView t = TrimBlanks(text);
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E')) return false;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  value = v;
  return true;
}

int ProfileFile::ReadInteger(QStringView section, QStringView key, int def) const {
  QString v;
  int r = def;
  if (RawValue(section, key, v) && ParseProfileInteger(v, r)) return r;
  return def;
}

bool ProfileFile::ReadBool(QStringView section, QStringView key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double ProfileFile::ReadFloat(QStringView section, QStringView key, double def) const {
  QString v;
  double r = def;
  if (RawValue(section, key, v) && ParseProfileFloat(v, r)) return r;
  return def;
}

double ProfileFile::ReadDate(QStringView section, QStringView key, double def) const {
  QString v;
  if (!RawValue(section, key, v)) return def;
  const QStringList parts = TrimBlanks(v).toString().split(u'/');
  if (parts.size() != 3) return def;
  bool ok1, ok2, ok3;
  const int d = parts[0].trimmed().toInt(&ok1);
  const int m = parts[1].trimmed().toInt(&ok2);
  int y = parts[2].trimmed().toInt(&ok3);
  if (!ok1 || !ok2 || !ok3) return def;
  if (parts[2].trimmed().size() <= 2) y += (y < 50 ? 2000 : 1900);
  double r;
  return core::TryEncodeDate(y, m, d, r) ? r : def;
}

bool ProfileFile::SectionExists(QStringView section) const { return FindSection(section) != nullptr; }

bool ProfileFile::ValueExists(QStringView section, QStringView key) const {
  return FindKey(section, key) >= 0;
}

QStringList ProfileFile::ReadSections() const {
  QStringList out;
  for (const Line& l : lines_)
    if (l.kind == Line::Section) out.append(Name(l));
  return out;
}

QStringList ProfileFile::ReadSection(QStringView section) const {
  QStringList out;
  const Slot* found = FindSection(section);
  if (!found) return out;
  const qsizetype s = found->line;
  const qsizetype end = SectionEnd(s);
  for (qsizetype i = s + 1; i < end; ++i)
    if (lines_[std::size_t(i)].kind == Line::Entry) out.append(Name(lines_[std::size_t(i)]));
  return out;
}

bool ProfileFile::CanHoldName(QStringView name, bool isKey) {
  for (char16_t c : {u'\r', u'\n', u'=', u']'})
    if (name.contains(c)) return false;
  // A key must be there to be read, and one that starts with '[' would read as a section.
  if (isKey) {
    const QStringView t = TrimBlanks(name);
    return !t.isEmpty() && !t.startsWith(u'[');
  }
  return true;
}

bool ProfileFile::Refuse(QStringView section, QStringView key) {
  if (CanHoldName(section, false) && CanHoldName(key, true)) return false;
  if (refused_.isEmpty())
    refused_ = QStringLiteral("Cannot write %1: the name \"%2\" cannot be stored in a settings file")
                   .arg(path_, CanHoldName(section, false) ? key.toString() : section.toString());
  return true;
}

bool ProfileFile::WriteString(QStringView section, QStringView key, const QString& value) {
  if (Refuse(section, key)) return false;
  const Slot* found = FindSection(section);
  const Slot* existing = found ? FindKeyIn(*found, key) : nullptr;
  if (existing) {
    QByteArray encodedValue;
    AppendOneLine(encodedValue, value);
    Line& l = lines_[std::size_t(existing->line)];
    const QByteArrayView text = Text(l);
    if (text.sliced(l.eq + 1) != encodedValue) {
      const QByteArray updated = text.first(l.eq + 1).toByteArray() + encodedValue;
      SetText(l, updated);  // the '=' stays where it was, so the index still holds
      dirty_ = true;
    }
    return true;
  }
  dirty_ = true;
  // The new line's text goes straight to the end of the added text (a key that
  // CanHoldName allows holds no line break).
  Line entry;
  entry.eol = Line::CrLf;
  entry.start = added_.size();
  entry.added = true;
  AppendOneLine(added_, key);
  added_.append('=');
  AppendOneLine(added_, value);
  entry.length = added_.size() - entry.start;
  Classify(entry);
  // A last line without its line end gets one before anything is added after it.
  auto closeLast = [this] {
    if (!lines_.empty() && lines_.back().eol == Line::NoEnd) lines_.back().eol = Line::CrLf;
  };
  if (!found) {
    closeLast();
    Line head;
    head.eol = Line::CrLf;
    SetText(head, '[' + EncodeCp1252(section) + ']');
    const qsizetype number = qsizetype(index_.keysIn.size());
    lines_.push_back(head);
    IndexAddedLine(qsizetype(lines_.size()) - 1, number);
    lines_.push_back(entry);
    IndexAddedLine(qsizetype(lines_.size()) - 1, number);
    return true;
  }
  const qsizetype s = found->line;
  const qsizetype number = found->section;
  // After the section's last non-blank line.
  qsizetype at = SectionEnd(s);
  while (at - 1 > s && TrimBlanks(Text(lines_[std::size_t(at - 1)])).isEmpty()) --at;
  if (at == qsizetype(lines_.size())) {
    closeLast();
    lines_.push_back(entry);
  } else {
    if (lines_[std::size_t(at - 1)].eol == Line::NoEnd) lines_[std::size_t(at - 1)].eol = Line::CrLf;
    lines_.insert(lines_.begin() + at, entry);
  }
  IndexAddedLine(at, number);
  return true;
}

bool ProfileFile::WriteInteger(QStringView section, QStringView key, int value) {
  return WriteString(section, key, QString::number(value));
}

bool ProfileFile::WriteBool(QStringView section, QStringView key, bool value) {
  return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ProfileFile::WriteFloat(QStringView section, QStringView key, double value) {
  return WriteString(section, key, FloatToProfileText(value));
}

bool ProfileFile::WriteDate(QStringView section, QStringView key, double value) {
  int y, m, d;
  core::DecodeDate(value, y, m, d);
  return WriteString(section, key,
                     QStringLiteral("%1/%2/%3")
                         .arg(d, 2, 10, QLatin1Char('0'))
                         .arg(m, 2, 10, QLatin1Char('0'))
                         .arg(y, 4, 10, QLatin1Char('0')));
}

void ProfileFile::DeleteKey(QStringView section, QStringView key) {
  const qsizetype k = FindKey(section, key);
  if (k < 0) return;
  lines_.erase(lines_.begin() + k);
  LinesChanged();
  dirty_ = true;
}

void ProfileFile::EraseSection(QStringView section) {
  const Slot* found = FindSection(section);
  if (!found) return;
  const qsizetype s = found->line;
  lines_.erase(lines_.begin() + s, lines_.begin() + SectionEnd(s));
  LinesChanged();
  dirty_ = true;
}

QByteArray ProfileFile::Contents() const {
  QByteArray out;
  qsizetype size = 0;
  for (const Line& l : lines_) size += l.length + 2;
  out.reserve(size);
  for (const Line& l : lines_) {
    out += Text(l);
    out += kEolText[l.eol];
  }
  return out;
}

bool ProfileFile::UpdateFile(QString* error, const QString& insideFolder) {
  if (!refused_.isEmpty()) {
    if (error) *error = refused_;
    return false;
  }
  if (!dirty_) return true;
  if (unreadable_) {
    if (error)
      *error = tooLarge_ ? QStringLiteral("%1 is damaged (larger than any settings file), so it is not rewritten")
                               .arg(path_)
                         : QStringLiteral("Cannot read %1 (%2), so it is not rewritten")
                               .arg(path_, ReadFaultText(fault_, kMaxFileBytes));
    return false;
  }
  if (!WriteFileAtomically(path_, Contents(), error, insideFolder)) return false;
  dirty_ = false;
  exists_ = true;
  return true;
}

QString FloatToProfileText(double value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  if (value == 0) return QStringLiteral("0");
  char buf[64];
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  if (exponent >= -5 && exponent < 15) {
    // Fixed notation with 15 significant digits, trailing zeros removed.
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, 14 - exponent), value);
    QString s = QString::fromLatin1(buf);
    if (s.contains(u'.')) {
      while (s.endsWith(u'0')) s.chop(1);
      if (s.endsWith(u'.')) s.chop(1);
    }
    return s;
  }
  std::snprintf(buf, sizeof buf, "%.14E", value);
  QString s = QString::fromLatin1(buf);
  const qsizetype e = s.indexOf(u'E');
  QString mant = s.left(e);
  QString exp = s.mid(e + 1);
  if (mant.contains(u'.')) {
    while (mant.endsWith(u'0')) mant.chop(1);
    if (mant.endsWith(u'.')) mant.chop(1);
  }
  const bool negative = exp.startsWith(u'-');
  exp = exp.mid(1);
  while (exp.size() > 1 && exp.startsWith(u'0')) exp.remove(0, 1);
  return mant + u'E' + (negative ? QStringLiteral("-") : QString()) + exp;
}

}  // namespace core
