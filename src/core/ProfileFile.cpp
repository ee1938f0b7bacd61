#include "core/ProfileFile.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/DateTimeBase.h"
#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/ProgramPaths.h"

namespace core {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView TrimBlanks(QStringView s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

QByteArrayView TrimBlanks(QByteArrayView s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.sliced(b, e - b);
}

bool SameName(QStringView a, QStringView b) {
  return TrimBlanks(a).compare(TrimBlanks(b), Qt::CaseInsensitive) == 0;
}

// Names are looked up without regard to case: a name is hashed as the sequence of its
// characters folded as QString's case-blind comparison folds them, so two names that compare
// equal hash equal, whether they come from the file's bytes or from a caller.
const std::array<char16_t, 256>& FoldedCp1252() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[std::size_t(b)] = Cp1252ToUnicode(static_cast<unsigned char>(b)).toCaseFolded().unicode();
    return t;
  }();
  return table;
}

// Hashes the `n` characters that `unit(i)` gives, seeded per process so that no file can be
// made whose names all fall on one slot.
template <class Unit>
size_t HashUnits(qsizetype n, Unit unit) {
  size_t hash = QHashSeed::globalSeed();
  std::array<char16_t, 64> chunk{};
  for (qsizetype i = 0; i < n;) {
    const qsizetype m = std::min<qsizetype>(qsizetype(chunk.size()), n - i);
    for (qsizetype j = 0; j < m; ++j) chunk[std::size_t(j)] = unit(i + j);
    hash = qHashBits(chunk.data(), std::size_t(m) * sizeof(char16_t), hash);
    i += m;
  }
  return hash;
}

size_t HashName(QByteArrayView raw) {
  const auto& fold = FoldedCp1252();
  return HashUnits(raw.size(), [&](qsizetype i) { return fold[static_cast<unsigned char>(raw[i])]; });
}

size_t HashName(QStringView name) {
  const QStringView t = TrimBlanks(name);
  return HashUnits(t.size(), [&](qsizetype i) { return t[i].toCaseFolded().unicode(); });
}

// A key's slot also depends on the section it stands in.
size_t KeySlotHash(size_t nameHash, qsizetype owner) {
  return nameHash ^ (size_t(owner) * size_t(0x9E3779B97F4A7C15ull) + 0x632BE59BD9B4E019ull);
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
  lines_.reserve(std::size_t(std::count(data_.cbegin(), data_.cend(), '\n') + 1));
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c != '\n' && c != '\r') continue;
    Line line;
    line.start = start;
    line.length = i - start;
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') {
      line.eol = Line::CrLf;
      ++i;
    } else {
      line.eol = c == '\n' ? Line::Lf : Line::Cr;
    }
    Classify(line);
    lines_.push_back(line);
    start = i + 1;
  }
  if (start < n) {
    Line line;
    line.start = start;
    line.length = n - start;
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
  if (t.startsWith('[')) {
    line.kind = Line::Section;
    return;
  }
  const qsizetype eq = text.indexOf('=');
  if (eq < 0 || TrimBlanks(text.first(eq)).isEmpty()) return;
  line.kind = Line::Entry;
  line.eq = eq;
}

QByteArrayView ProfileFile::RawName(const Line& line) const {
  const QByteArrayView text = Text(line);
  if (line.kind == Line::Entry) return TrimBlanks(text.first(line.eq));
  const QByteArrayView t = TrimBlanks(text).sliced(1);  // after the '['
  const qsizetype close = t.indexOf(']');
  return TrimBlanks(close < 0 ? t : t.first(close));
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
  const auto& fold = FoldedCp1252();
  for (qsizetype i = 0; i < x.size(); ++i)
    if (fold[static_cast<unsigned char>(x[i])] != fold[static_cast<unsigned char>(y[i])]) return false;
  return true;
}

const ProfileFile::NameIndex& ProfileFile::Index() const {
  if (index_.built) return index_;
  std::size_t sectionCount = 0, keyCount = 0;
  for (const Line& l : lines_) (l.kind == Line::Section ? sectionCount : keyCount) += l.kind != Line::Other;
  // Open addressing with linear probing; at most half of the slots are used. A third of them
  // at most to begin with: lines added at the end go in without a new build for a while.
  auto sized = [](std::size_t count) {
    std::size_t size = 16;
    while (size < 3 * count) size *= 2;
    return std::vector<NameIndex::Slot>(size);
  };
  index_.sections = sized(sectionCount);
  index_.keys = sized(keyCount);
  index_.sectionsUsed = sectionCount;
  index_.keysUsed = keyCount;
  // Only the first line of each name goes in, so the first section and the first key win.
  auto insert = [this](std::vector<NameIndex::Slot>& table, size_t hash, qsizetype line, qsizetype owner) {
    const std::size_t mask = table.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      NameIndex::Slot& slot = table[at];
      if (slot.line < 0) {
        slot = {hash, line, owner};
        return;
      }
      if (slot.hash == hash && slot.owner == owner && SameRawName(slot.line, line)) return;
    }
  };
  qsizetype owner = -1;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    if (l.kind == Line::Section) {
      owner = qsizetype(i);
      insert(index_.sections, HashName(RawName(l)), owner, -1);
    } else if (l.kind == Line::Entry && owner >= 0) {
      insert(index_.keys, KeySlotHash(HashName(RawName(l)), owner), qsizetype(i), owner);
    }
  }
  index_.built = true;
  return index_;
}

// A file written key by key (a new settings file) adds its lines at the end: each goes into the
// index as it comes, instead of the index being built again for the next look-up.
void ProfileFile::IndexAppendedLine(qsizetype line, qsizetype owner) {
  if (!index_.built) return;
  const Line& l = lines_[std::size_t(line)];
  const bool section = l.kind == Line::Section;
  std::vector<NameIndex::Slot>& table = section ? index_.sections : index_.keys;
  std::size_t& used = section ? index_.sectionsUsed : index_.keysUsed;
  if ((!section && (l.kind != Line::Entry || owner < 0)) || 2 * (used + 1) > table.size()) {
    LinesChanged();
    return;
  }
  const size_t hash = section ? HashName(RawName(l)) : KeySlotHash(HashName(RawName(l)), owner);
  const std::size_t mask = table.size() - 1;
  std::size_t at = hash & mask;
  while (table[at].line >= 0) at = (at + 1) & mask;  // a name met before stays first in its chain
  table[at] = {hash, line, section ? -1 : owner};
  ++used;
}

qsizetype ProfileFile::Find(const std::vector<NameIndex::Slot>& table, QStringView name, qsizetype owner) const {
  const size_t hash = owner < 0 ? HashName(name) : KeySlotHash(HashName(name), owner);
  const std::size_t mask = table.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const NameIndex::Slot& slot = table[at];
    if (slot.line < 0) return -1;
    if (slot.hash == hash && slot.owner == owner && SameName(Name(lines_[std::size_t(slot.line)]), name))
      return slot.line;
  }
}

qsizetype ProfileFile::FindSection(QStringView section) const { return Find(Index().sections, section, -1); }

qsizetype ProfileFile::SectionEnd(qsizetype sectionLine) const {
  for (std::size_t i = std::size_t(sectionLine) + 1; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Section) return qsizetype(i);
  return qsizetype(lines_.size());
}

qsizetype ProfileFile::FindKey(QStringView section, QStringView key) const {
  const qsizetype s = FindSection(section);
  return s < 0 ? -1 : Find(Index().keys, key, s);
}

bool ProfileFile::RawValue(QStringView section, QStringView key, QString& value, int maxLength) const {
  const qsizetype k = FindKey(section, key);
  if (k < 0) return false;
  const Line& l = lines_[std::size_t(k)];
  QByteArrayView v = TrimBlanks(Text(l).sliced(l.eq + 1));
  // The profile functions drop one pair of matching quotes around a value.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.sliced(1, v.size() - 2);
  if (maxLength >= 0 && v.size() > maxLength) v = v.first(maxLength);
  value = DecodeCp1252(v);
  return true;
}

QString ProfileFile::ReadString(QStringView section, QStringView key, const QString& def) const {
  QString v;
  return RawValue(section, key, v) ? v : def;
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

bool ProfileFile::SectionExists(QStringView section) const { return FindSection(section) >= 0; }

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
  const qsizetype s = FindSection(section);
  if (s < 0) return out;
  const qsizetype end = SectionEnd(s);
  for (qsizetype i = s + 1; i < end; ++i)
    if (lines_[std::size_t(i)].kind == Line::Entry) out.append(Name(lines_[std::size_t(i)]));
  return out;
}

bool ProfileFile::CanHoldName(QStringView name, bool isKey) {
  for (QChar c : name)
    if (c == u'\r' || c == u'\n' || c == u'=' || c == u']') return false;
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
  // A value is one line: a line break in it would start a line that reads as a key or a
  // section of its own, so each becomes a blank.
  QByteArray encodedValue = EncodeCp1252(value);
  encodedValue.replace('\r', ' ').replace('\n', ' ');
  const qsizetype k = FindKey(section, key);
  if (k >= 0) {
    Line& l = lines_[std::size_t(k)];
    const QByteArrayView text = Text(l);
    if (text.sliced(l.eq + 1) != encodedValue) {
      const QByteArray updated = text.first(l.eq + 1).toByteArray() + encodedValue;
      SetText(l, updated);  // the '=' stays where it was, so the index still holds
      dirty_ = true;
    }
    return true;
  }
  dirty_ = true;
  Line entry;
  entry.eol = Line::CrLf;
  SetText(entry, EncodeCp1252(key) + '=' + encodedValue);
  // A last line without its line end gets one before anything is added after it.
  auto closeLast = [this] {
    if (!lines_.empty() && lines_.back().eol == Line::NoEnd) lines_.back().eol = Line::CrLf;
  };
  const qsizetype s = FindSection(section);
  if (s < 0) {
    closeLast();
    Line head;
    head.eol = Line::CrLf;
    SetText(head, '[' + EncodeCp1252(section) + ']');
    lines_.push_back(head);
    lines_.push_back(entry);
    const qsizetype headLine = qsizetype(lines_.size()) - 2;
    IndexAppendedLine(headLine, -1);
    IndexAppendedLine(headLine + 1, headLine);
    return true;
  }
  // After the section's last non-blank line.
  qsizetype at = SectionEnd(s);
  while (at - 1 > s && TrimBlanks(Text(lines_[std::size_t(at - 1)])).isEmpty()) --at;
  if (at == qsizetype(lines_.size())) {
    closeLast();
    lines_.push_back(entry);
    IndexAppendedLine(at, s);
    return true;
  }
  if (lines_[std::size_t(at - 1)].eol == Line::NoEnd) lines_[std::size_t(at - 1)].eol = Line::CrLf;
  lines_.insert(lines_.begin() + at, entry);
  LinesChanged();  // the lines after it moved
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
  const qsizetype s = FindSection(section);
  if (s < 0) return;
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
