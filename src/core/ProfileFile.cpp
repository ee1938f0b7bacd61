#include "core/ProfileFile.h"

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

QByteArray TrimBlanks(const QByteArray& s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

bool SameName(QStringView a, QStringView b) {
  return TrimBlanks(a).compare(TrimBlanks(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

ProfileFile::ProfileFile(const QString& path) : path_(ResolvePath(path)) {
  QByteArray data;
  exists_ = ReadWholeFile(path_, data);
  if (exists_)
    Parse(data);
  else
    unreadable_ = FileExists(path_);
}

void ProfileFile::Parse(const QByteArray& data) {
  const qsizetype n = data.size();
  qsizetype start = 0;
  lines_.reserve(static_cast<std::size_t>(data.count('\n') + 1));
  for (qsizetype i = 0; i < n; ++i) {
    const char c = data[i];
    if (c != '\n' && c != '\r') continue;
    Line line;
    line.text = data.mid(start, i - start);
    if (c == '\r' && i + 1 < n && data[i + 1] == '\n') {
      line.eol = "\r\n";
      ++i;
    } else {
      line.eol = QByteArray(1, c);
    }
    Classify(line);
    lines_.push_back(std::move(line));
    start = i + 1;
  }
  if (start < n) {
    Line line;
    line.text = data.mid(start);
    Classify(line);
    lines_.push_back(std::move(line));
  }
}

void ProfileFile::Classify(Line& line) {
  const QByteArray t = TrimBlanks(line.text);
  line.kind = Line::Other;
  if (t.startsWith('[')) {
    qsizetype close = t.indexOf(']');
    const QByteArray name = close < 0 ? t.mid(1) : t.mid(1, close - 1);
    line.kind = Line::Section;
    line.name = TrimBlanks(DecodeCp1252(name)).toString();
    return;
  }
  const qsizetype eq = line.text.indexOf('=');
  if (eq < 0) return;
  const QString name = TrimBlanks(DecodeCp1252(QByteArrayView(line.text).first(eq))).toString();
  if (name.isEmpty()) return;
  line.kind = Line::Entry;
  line.eq = eq;
  line.name = name;
}

qsizetype ProfileFile::FindSection(QStringView section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Section && SameName(lines_[i].name, section)) return qsizetype(i);
  return -1;
}

qsizetype ProfileFile::SectionEnd(qsizetype sectionLine) const {
  for (std::size_t i = std::size_t(sectionLine) + 1; i < lines_.size(); ++i)
    if (lines_[i].kind == Line::Section) return qsizetype(i);
  return qsizetype(lines_.size());
}

qsizetype ProfileFile::FindKey(QStringView section, QStringView key) const {
  const qsizetype s = FindSection(section);
  if (s < 0) return -1;
  const qsizetype end = SectionEnd(s);
  for (qsizetype i = s + 1; i < end; ++i) {
    const Line& l = lines_[std::size_t(i)];
    if (l.kind == Line::Entry && SameName(l.name, key)) return i;
  }
  return -1;
}

bool ProfileFile::RawValue(QStringView section, QStringView key, QString& value, int maxLength) const {
  const qsizetype k = FindKey(section, key);
  if (k < 0) return false;
  const Line& l = lines_[std::size_t(k)];
  QByteArray v = TrimBlanks(l.text.mid(l.eq + 1));
  // The profile functions drop one pair of matching quotes around a value.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.mid(1, v.size() - 2);
  if (maxLength >= 0 && v.size() > maxLength) v.truncate(maxLength);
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
    if (l.kind == Line::Section) out.append(l.name);
  return out;
}

QStringList ProfileFile::ReadSection(QStringView section) const {
  QStringList out;
  const qsizetype s = FindSection(section);
  if (s < 0) return out;
  const qsizetype end = SectionEnd(s);
  for (qsizetype i = s + 1; i < end; ++i)
    if (lines_[std::size_t(i)].kind == Line::Entry) out.append(lines_[std::size_t(i)].name);
  return out;
}

bool CanHoldNames(QStringView section, QStringView key) {
  for (QChar c : section)
    if (c == u'\r' || c == u'\n' || c == u']') return false;
  for (QChar c : key)
    if (c == u'\r' || c == u'\n' || c == u'=') return false;
  const QStringView trimmedKey = TrimBlanks(key);
  return !trimmedKey.isEmpty() && !trimmedKey.startsWith(u'[');
}

bool ProfileFile::WriteString(QStringView section, QStringView key, const QString& value) {
  if (!CanHoldNames(section, key)) return false;
  // A value is one line: a line break in it would start a line that reads as a key or a
  // section of its own, so each becomes a blank.
  QByteArray encodedValue = EncodeCp1252(value);
  encodedValue.replace('\r', ' ').replace('\n', ' ');
  const qsizetype k = FindKey(section, key);
  if (k >= 0) {
    Line& l = lines_[std::size_t(k)];
    const QByteArray updated = l.text.left(l.eq + 1) + encodedValue;
    if (updated != l.text) {
      l.text = updated;
      dirty_ = true;
    }
    return true;
  }
  dirty_ = true;
  Line entry;
  entry.text = EncodeCp1252(key) + '=' + encodedValue;
  entry.eol = "\r\n";
  Classify(entry);
  // A last line without its line end gets one before anything is added after it.
  auto closeLast = [this] {
    if (!lines_.empty() && lines_.back().eol.isEmpty()) lines_.back().eol = "\r\n";
  };
  const qsizetype s = FindSection(section);
  if (s < 0) {
    closeLast();
    Line head;
    head.text = '[' + EncodeCp1252(section) + ']';
    head.eol = "\r\n";
    Classify(head);
    lines_.push_back(std::move(head));
    lines_.push_back(std::move(entry));
    return true;
  }
  // After the section's last non-blank line.
  qsizetype at = SectionEnd(s);
  while (at - 1 > s && TrimBlanks(lines_[std::size_t(at - 1)].text).isEmpty()) --at;
  if (at == qsizetype(lines_.size())) closeLast();
  else if (lines_[std::size_t(at - 1)].eol.isEmpty()) lines_[std::size_t(at - 1)].eol = "\r\n";
  lines_.insert(lines_.begin() + at, std::move(entry));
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
  dirty_ = true;
}

void ProfileFile::EraseSection(QStringView section) {
  const qsizetype s = FindSection(section);
  if (s < 0) return;
  lines_.erase(lines_.begin() + s, lines_.begin() + SectionEnd(s));
  dirty_ = true;
}

QByteArray ProfileFile::Contents() const {
  QByteArray out;
  qsizetype size = 0;
  for (const Line& l : lines_) size += l.text.size() + l.eol.size();
  out.reserve(size);
  for (const Line& l : lines_) {
    out += l.text;
    out += l.eol;
  }
  return out;
}

bool ProfileFile::UpdateFile(QString* error) {
  if (!dirty_) return true;
  if (unreadable_) {
    if (error) *error = QStringLiteral("Cannot read %1, so it is not rewritten").arg(path_);
    return false;
  }
  if (!WriteFileAtomically(path_, Contents(), error)) return false;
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
