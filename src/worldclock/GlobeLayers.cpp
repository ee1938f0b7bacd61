/*
 * Turns layer files and the XML environment file into records, keeping what can be read. A layer
 * is read in one forward pass: the magic line, the header up to the first object or END line, then
 * object after object; a stage that meets a line belonging to the next one puts it back with
 * Unread. The environment is built the other way round: it starts from the shipped defaults and
 * lets the XML overwrite single values, and it is handed out only once the whole document has
 * proved well-formed. The two file functions add opening and size limits around the readers that
 * work on bytes.
 */
#include "worldclock/GlobeLayers.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/PlainText.h"

namespace worldclock {

namespace {

constexpr std::string_view kLayerMagic = "ORLENDA LAYER 1";
// Counted in bytes of UTF-8, not in characters, because names are cut before they are decoded.
constexpr int kMaxNameLength = 255;
constexpr int kMaxProblemLines = 6;

// The result is a view into the same text, so it lives no longer than the file's bytes. A carriage
// return is dropped at the back only.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word of `s` (words are separated by blanks or tabs).
std::string_view NextWord(std::string_view& s) {
  // Leading blanks go first, so an empty word means that the line is used up. ParseWhole refuses
  // an empty word, which is how missing fields are noticed.
  s = Trimmed(s);
  std::size_t end = 0;
  while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
  std::string_view word = s.substr(0, end);
  s.remove_prefix(end);
  return word;
}

// The whole word must be a number: "12x" fails because from_chars stops before the x. By then 12
// is already stored in `value`, so a caller must not use it after a failure.
template <class Number>
bool ParseWhole(std::string_view word, Number& value) {
  if (word.empty()) return false;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

// "<latitude> <longitude>" in degrees, nothing else on the line.
bool ParsePoint(std::string_view line, TGeoPoint& point) {
  double lat = 0, lon = 0;
  // The && chain reads from left to right, so latitude is taken off the line before longitude, and
  // whatever is left makes the line invalid.
  if (!ParseWhole(NextWord(line), lat) || !ParseWhole(NextWord(line), lon) || !Trimmed(line).empty()) return false;
  // from_chars accepts "nan" and "inf". A NaN would slip through the two range comparisons, as
  // both are false for it, hence the finite test.
  if (!std::isfinite(lat) || !std::isfinite(lon) || std::fabs(lat) > 90 || std::fabs(lon) > 180) return false;
  point = {lat, lon};
  return true;
}

// The O must stand in the first column with a blank after it, while END may have blanks around it.
bool IsObjectLine(std::string_view line) { return line.size() >= 2 && line[0] == 'O' && line[1] == ' '; }
bool IsEndLine(std::string_view line) { return Trimmed(line) == "END"; }

// A cursor over the text with one line of push-back. Lines are handed out as views, without
// copying, and numbered from 1 for the messages.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  // The next line without its line end; false at the end of the text.
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // After a last line without a line end this is one past the size, which Next accepts as the
    // end. A text that ends in a line feed gives no extra empty line.
    pos_ = end + 1;
    ++number_;
    return true;
  }
  // Puts the last line back, to be read again by the next call.
  void Unread(std::string_view line) {
    // The position is recovered from where the view starts, so `line` must be the one Next gave
    // last, with its front untouched. That is why callers cut words from a copy named `rest`.
    pos_ = std::size_t(line.data() - text_.data());
    --number_;
  }
  int Number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// Keeps a badly damaged file from filling the message. The destructor writes the tail, as the
// number left out is final only then: nine problems give six lines and "... and 3 more".
class ProblemList {
 public:
  explicit ProblemList(QStringList& out) : out_(out) {}
  ~ProblemList() {
    if (extra_ > 0) out_.append(QStringLiteral("... and %1 more").arg(extra_));
  }
  void Add(const QString& text) {
    if (out_.size() < kMaxProblemLines) out_.append(text);
    else ++extra_;
  }

 private:
  QStringList& out_;
  int extra_ = 0;
};

int MinimumPoints(TLayerKind kind) {
  switch (kind) {
    case TLayerKind::Polygon: return 3;
    case TLayerKind::Polyline: return 2;
    case TLayerKind::Point: return 1;
  }
  return 1;
}

void ComputeExtent(TGlobeObject& object) {
  // The start values lie outside any degree, so the first point replaces them all. An object
  // without points would keep this inverted extent.
  object.MinLatitude = object.MinLongitude = 1e9;
  object.MaxLatitude = object.MaxLongitude = -1e9;
  for (const TGeoPoint& p : object.Points) {
    object.MinLatitude = std::min(object.MinLatitude, p.Latitude);
    object.MaxLatitude = std::max(object.MaxLatitude, p.Latitude);
    object.MinLongitude = std::min(object.MinLongitude, p.Longitude);
    object.MaxLongitude = std::max(object.MaxLongitude, p.Longitude);
  }
}

QString LineText(int line) { return QStringLiteral("line %1: ").arg(line); }

}  // namespace

TLayerRead ReadGlobeLayer(QByteArrayView bytes) {
  TLayerRead read;
  ProblemList problems(read.Problems);
  Lines lines(std::string_view(bytes.data(), std::size_t(bytes.size())));
  std::string_view line;
  if (!lines.Next(line) || Trimmed(line) != kLayerMagic) {
    read.Complete = false;
    problems.Add(QStringLiteral("this is not an Orlenda map layer"));
    return read;
  }

  // The header, up to the first object.
  bool kindKnown = false;
  // -1 stands for a missing or unreadable OBJECTS line and turns off the count check at the end.
  long long claimedObjects = -1;
  // Lines with an unknown key are passed over without a problem.
  while (lines.Next(line)) {
    if (IsObjectLine(line) || IsEndLine(line)) {
      lines.Unread(line);
      break;
    }
    std::string_view rest = line;
    const std::string_view key = NextWord(rest);
    rest = Trimmed(rest);
    if (key == "NAME") {
      read.Layer.Name = core::WithoutControlCharacters(
          QString::fromUtf8(rest.data(), qsizetype(std::min<std::size_t>(rest.size(), kMaxNameLength))));
    } else if (key == "SOURCE") {
      read.Layer.Source = QString::fromUtf8(rest.data(), qsizetype(std::min<std::size_t>(rest.size(), 1000)));
    } else if (key == "KIND") {
      // The last KIND line counts, so an unreadable one also undoes a good one before it.
      kindKnown = true;
      if (rest == "POLYGON") read.Layer.Kind = TLayerKind::Polygon;
      else if (rest == "POLYLINE") read.Layer.Kind = TLayerKind::Polyline;
      else if (rest == "POINT") read.Layer.Kind = TLayerKind::Point;
      else kindKnown = false;
    } else if (key == "PRESENTER") {
      if (!ParseWhole(rest, read.Layer.Presenter)) problems.Add(LineText(lines.Number()) + QStringLiteral("the presenter is not a number"));
    } else if (key == "OBJECTS") {
      // Set back by hand, because a failed ParseWhole may have stored the leading digits.
      if (!ParseWhole(rest, claimedObjects)) claimedObjects = -1;
    }
  }
  // Without the kind there is no telling how many points an object needs, so no object is read.
  if (!kindKnown) {
    read.Complete = false;
    problems.Add(QStringLiteral("the layer does not say whether it holds outlines, lines or places"));
    return read;
  }

  // As the claimed count must reach this minimum, a kept object has at least one point. GlobeView
  // relies on that when it takes the first point of a place.
  const int minimum = MinimumPoints(read.Layer.Kind);
  int skipped = 0;
  bool ended = false;
  while (lines.Next(line)) {
    if (IsEndLine(line)) {
      ended = true;
      break;
    }
    // Surplus points end up here. An object that claims 3 points but is followed by 5 is kept with
    // its first 3, and the other two lines are each noted as a problem.
    if (!IsObjectLine(line)) {
      if (!Trimmed(line).empty()) {
        problems.Add(LineText(lines.Number()) + QStringLiteral("an object was expected"));
        read.Complete = false;
      }
      continue;
    }
    // Remembered now, since reading the points moves the line number on.
    const int objectLine = lines.Number();
    std::string_view rest = line.substr(2);
    TGlobeObject object;
    long long claimedPoints = 0;
    // "O 12 1 4 North Cape" gives Id 12, presenter 1, 4 points and the name "North Cape". The
    // first field that fails stops the chain; what remains then lands in the name, but such an
    // object is dropped.
    const bool headerOk = ParseWhole(NextWord(rest), object.Id) && ParseWhole(NextWord(rest), object.Presenter) &&
                          ParseWhole(NextWord(rest), claimedPoints);
    // Only the one separator after the count goes; further blanks belong to the name.
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (rest.size() > kMaxNameLength) rest = rest.substr(0, kMaxNameLength);
    // Names are drawn and shown on labels: no control characters.
    object.Name = core::WithoutControlCharacters(QString::fromUtf8(rest.data(), qsizetype(rest.size())));
    if (!headerOk || claimedPoints < minimum || (read.Layer.Kind == TLayerKind::Point && claimedPoints != 1)) {
      problems.Add(LineText(objectLine) + QStringLiteral("the object's line cannot be read"));
    } else {
      // The points, never more than the lines that are there.
      bool damaged = false;
      // No memory is reserved from the claimed count. The vector grows with the lines really read,
      // so a huge claim costs nothing.
      while (qsizetype(object.Points.size()) < claimedPoints && lines.Next(line)) {
        TGeoPoint p;
        if (!ParsePoint(line, p)) {
          damaged = true;
          // The line that broke the points may be the start of the next object. If an object
          // claims 4 points and the next O line comes after 2, that line is put back, this object
          // is left out and the next one is still read.
          if (IsObjectLine(line) || IsEndLine(line)) lines.Unread(line);
          break;
        }
        object.Points.push_back(p);
      }
      if (!damaged && qsizetype(object.Points.size()) == claimedPoints) {
        // Growing without a reservation leaves spare capacity, which would stay allocated as long
        // as the layer does.
        object.Points.shrink_to_fit();
        ComputeExtent(object);
        read.Layer.Objects.push_back(std::move(object));
        continue;
      }
      problems.Add(LineText(objectLine) + QStringLiteral("object %1 has %2 of its %3 points")
                                              .arg(object.Id)
                                              .arg(object.Points.size())
                                              .arg(claimedPoints));
    }
    // Reached by an unreadable object line as well as by damaged points; a good object has already
    // gone on with `continue`.
    ++skipped;
    read.Complete = false;
    // Go on at the next object.
    while (lines.Next(line)) {
      if (IsObjectLine(line) || IsEndLine(line)) {
        lines.Unread(line);
        break;
      }
    }
  }
  if (skipped > 0) problems.Add(QStringLiteral("%1 damaged object(s) left out").arg(skipped));
  if (!ended) {
    read.Complete = false;
    problems.Add(QStringLiteral("the file ends early (no END line)"));
  } else if (claimedObjects >= 0 && claimedObjects != qsizetype(read.Layer.Objects.size()) + skipped) {
    read.Complete = false;
    problems.Add(QStringLiteral("the file names %1 objects but holds %2")
                     .arg(claimedObjects)
                     .arg(qsizetype(read.Layer.Objects.size()) + skipped));
  }
  return read;
}

TLayerRead ReadGlobeLayerFile(const QString& path) {
  QFile file;
  if (const core::ReadFault fault = core::OpenForReading(file, path); fault != core::ReadFault::None) {
    TLayerRead read;
    read.Complete = false;
    read.Problems.append(fault == core::ReadFault::NotRegular ? core::ReadFaultText(fault, kMaxLayerFileBytes)
                                                             : QStringLiteral("the file cannot be read"));
    return read;
  }
  const QByteArray bytes = file.read(kMaxLayerFileBytes);
  TLayerRead read = ReadGlobeLayer(bytes);
  // Bytes remain after the limit. The line is appended directly rather than through ProblemList,
  // so it shows even when that list is full.
  if (!file.atEnd()) {
    read.Complete = false;
    read.Problems.append(QStringLiteral("the file is too large; only its first %1 MB were read")
                             .arg(kMaxLayerFileBytes / (1024 * 1024)));
  }
  return read;
}

QString LayerProblemText(const QString& fileName, const TLayerRead& read) {
  // The two-argument form of arg replaces both places in one pass, so a "%2" within the file name
  // stays as it is.
  return QStringLiteral("The map layer %1 is damaged; the map shows what could be read.\r\r%2")
      .arg(QFileInfo(fileName).fileName(), read.Problems.join(u'\r'));
}

// ---- The environment ----

TPresenter TGlobeEnvironment::PresenterFor(int id, TPresenterKind kind) const {
  // A number counts only together with its kind. A polygon that names presenter 10, which ships as
  // a point, gets the plain polygon look below instead of a circle's colours.
  const auto found = Presenters.find(id);
  if (found != Presenters.end() && found->second.Kind == kind) return found->second;
  TPresenter plain;
  plain.Kind = kind;
  if (kind == TPresenterKind::Polygon) {
    plain.Pen = 0xff2e6b2e;
    plain.Fill = 0xff6faf5a;
  } else if (kind == TPresenterKind::Polyline) {
    plain.Pen = 0xff5a4632;
  }
  return plain;
}

TGlobeEnvironment DefaultGlobeEnvironment() {
  TGlobeEnvironment env;
  auto polygon = [](QRgb pen, QRgb fill) {
    TPresenter p;
    p.Kind = TPresenterKind::Polygon;
    p.Pen = pen;
    p.Fill = fill;
    return p;
  };
  auto polyline = [](QRgb pen, bool dotted) {
    TPresenter p;
    p.Kind = TPresenterKind::Polyline;
    p.Pen = pen;
    p.Dotted = dotted;
    return p;
  };
  // Kind is left at its default, Point, and Pen at its dark grey, so presenters that need another
  // outline set Pen afterwards.
  auto point = [](TPointSymbol symbol, int size, QRgb fill, QRgb text, double minScale) {
    TPresenter p;
    p.Symbol = symbol;
    p.Size = size;
    p.Fill = fill;
    p.Label = true;
    p.TextColour = text;
    p.MinScale = minScale;
    return p;
  };
  env.Presenters[1] = polygon(0xff2e6b2e, 0xff6faf5a);
  env.Presenters[2] = polyline(0xff5a4632, false);
  env.Presenters[3] = polyline(0xff8c7864, true);
  env.Presenters[10] = point(TPointSymbol::Circle, 5, 0xffffd700, 0xffffffff, 0);
  // MinScale is compared with the view's scale factor: 1.2e-06 times kEarthRadiusUnits is a globe
  // radius of about 373 pixels, from which these names appear.
  env.Presenters[11] = point(TPointSymbol::Star, 6, 0xff000000, 0xff000000, 1.2e-06);
  env.Presenters[11].Pen = 0xff000000;
  env.Presenters[12] = point(TPointSymbol::Star, 6, 0xffff4040, 0xffffffff, 5e-07);
  env.Presenters[13] = point(TPointSymbol::Circle, 3, 0xffffffff, 0xffffffff, 1.5e-06);
  env.Presenters[13].FontSize = 7;
  env.Presenters[14] = point(TPointSymbol::Star, 6, 0xffff8c00, 0xffffffff, 1e-06);
  env.Presenters[15] = point(TPointSymbol::Star, 6, 0xffc00000, 0xffffffff, 1.2e-06);
  env.Presenters[16] = point(TPointSymbol::Star, 6, 0xff008000, 0xffffffff, 1.2e-06);
  // A cross consists of two lines drawn with the pen, so its colour and thickness come from Pen
  // and Width, and Fill has no effect on it.
  TPresenter mark = point(TPointSymbol::Cross, 11, 0xffff0000, 0xffffffff, 0);
  mark.Pen = 0xffff0000;
  mark.Width = 2;
  mark.Label = false;
  env.Presenters[kMarkPresenter] = mark;
  return env;
}

namespace {

constexpr int kMaxPresenterId = 9999;
constexpr qsizetype kMaxEnvironmentBytes = 1024 * 1024;

// "#RRGGBB" into `colour`; anything else leaves it.
void ReadColour(const QXmlStreamAttributes& a, QLatin1String name, QRgb& colour) {
  const QStringView text = a.value(name);
  // A missing attribute reads as empty text and leaves by the same door.
  if (text.size() != 7 || text[0] != u'#') return;
  bool ok = false;
  const uint value = text.mid(1).toUInt(&ok, 16);
  // "#2e5c9a" gives red 46, green 92 and blue 154; qRgb makes the colour fully opaque.
  if (ok) colour = qRgb(int(value >> 16) & 0xff, int(value >> 8) & 0xff, int(value) & 0xff);
}

// A number out of range is brought to the nearest limit rather than refused: a presenter width of
// 50 becomes 20. Missing or unreadable text leaves `value` alone.
void ReadInt(const QXmlStreamAttributes& a, QLatin1String name, int& value, int low, int high) {
  bool ok = false;
  const int read = a.value(name).toInt(&ok);
  if (ok) value = std::clamp(read, low, high);
}

void ReadPresenter(const QXmlStreamAttributes& a, TGlobeEnvironment& env) {
  bool ok = false;
  const int id = a.value(QLatin1String("id")).toInt(&ok);
  // A bad number or an unknown kind drops the whole element, and an earlier presenter of that
  // number stays.
  if (!ok || id < 0 || id > kMaxPresenterId) return;
  const QStringView kind = a.value(QLatin1String("kind"));
  TPresenterKind k;
  if (kind == u"polygon") k = TPresenterKind::Polygon;
  else if (kind == u"polyline") k = TPresenterKind::Polyline;
  else if (kind == u"point") k = TPresenterKind::Point;
  else return;
  // Start from the shipped presenter of that number where it is of the same kind.
  TPresenter p = env.PresenterFor(id, k);
  ReadColour(a, QLatin1String("pen"), p.Pen);
  ReadColour(a, QLatin1String("fill"), p.Fill);
  ReadColour(a, QLatin1String("textcolour"), p.TextColour);
  ReadInt(a, QLatin1String("width"), p.Width, 0, 20);
  ReadInt(a, QLatin1String("size"), p.Size, 1, 64);
  ReadInt(a, QLatin1String("fontsize"), p.FontSize, 4, 72);
  // The presence test matters: a missing attribute would compare unequal to "dot" and make the
  // dotted presenter 3 solid. Any other word does make it solid.
  if (a.hasAttribute(QLatin1String("style"))) p.Dotted = a.value(QLatin1String("style")) == u"dot";
  const QStringView symbol = a.value(QLatin1String("symbol"));
  if (symbol == u"circle") p.Symbol = TPointSymbol::Circle;
  else if (symbol == u"star") p.Symbol = TPointSymbol::Star;
  else if (symbol == u"cross") p.Symbol = TPointSymbol::Cross;
  if (a.hasAttribute(QLatin1String("label"))) p.Label = a.value(QLatin1String("label")) == u"yes";
  const double minScale = a.value(QLatin1String("minscale")).toDouble(&ok);
  if (ok && std::isfinite(minScale) && minScale >= 0) p.MinScale = minScale;
  // `env` holds earlier elements of the same file too, so a repeated number of the same kind
  // builds on the one before, while one of another kind replaces it.
  env.Presenters[id] = p;
}

}  // namespace

TEnvironmentRead ReadGlobeEnvironment(QByteArrayView bytes) {
  // Filled with the defaults at once, so that each early return below hands out a usable
  // environment. The file's values go into a separate copy.
  TEnvironmentRead result{DefaultGlobeEnvironment(), {}};
  if (bytes.size() > kMaxEnvironmentBytes) {
    result.Error = QStringLiteral("the file is too large");
    return result;
  }
  TGlobeEnvironment env = DefaultGlobeEnvironment();
  // fromRawData does not copy: `bytes` must stay alive while the reader is used, which holds
  // because the reader is local.
  QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), bytes.size()));
  int depth = 0;
  bool rootSeen = false;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      if (depth == 1) {
        if (xml.name() != u"TGlobe") {
          result.Error = QStringLiteral("the root element is not TGlobe");
          return result;
        }
        rootSeen = true;
        continue;
      }
      // Settings are direct children of the root. Deeper elements are ignored but still counted,
      // or the depth would be wrong after their end tags.
      if (depth != 2) continue;
      const QXmlStreamAttributes a = xml.attributes();
      if (xml.name() == u"Background") {
        ReadColour(a, QLatin1String("colour"), env.Background);
      } else if (xml.name() == u"Ocean") {
        ReadColour(a, QLatin1String("colour"), env.Ocean);
      } else if (xml.name() == u"Graticule") {
        ReadColour(a, QLatin1String("colour"), env.Graticule);
        ReadInt(a, QLatin1String("step"), env.GraticuleStep, 1, 90);
        ReadInt(a, QLatin1String("width"), env.GraticuleWidth, 0, 10);
      } else if (xml.name() == u"Presenter") {
        ReadPresenter(a, env);
      }
    } else if (token == QXmlStreamReader::EndElement) {
      --depth;
    }
  }
  // atEnd is also true after an error, so leaving the loop does not yet mean success.
  if (xml.hasError()) {
    result.Error = QStringLiteral("the file is not well-formed XML (line %1: %2)")
                       .arg(xml.lineNumber())
                       .arg(xml.errorString());
    return result;
  }
  if (!rootSeen) {
    result.Error = QStringLiteral("the file holds no TGlobe element");
    return result;
  }
  result.Environment = std::move(env);
  return result;
}

TEnvironmentRead ReadGlobeEnvironmentFile(const QString& path) {
  QFile file;
  if (const core::ReadFault fault = core::OpenForReading(file, path); fault != core::ReadFault::None)
    return {DefaultGlobeEnvironment(), fault == core::ReadFault::NotRegular ? core::ReadFaultText(fault, kMaxEnvironmentBytes)
                                                                          : QStringLiteral("the file cannot be read")};
  // One byte beyond the limit is asked for, so that a larger file fails the size check instead of
  // being parsed cut off.
  return ReadGlobeEnvironment(file.read(kMaxEnvironmentBytes + 1));
}

}  // namespace worldclock
