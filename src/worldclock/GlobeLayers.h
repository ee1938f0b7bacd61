#pragma once
// The map's data: layer files (*.lyr) and the environment file (tglobe.env), both our own
// formats (factory/media/README.md describes them), and the readers that turn their bytes
// into records. Damaged input never stops a reader: it keeps what is valid and says what it
// left out, in a message for the user.
#include <QByteArrayView>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "worldclock/GlobeProjection.h"

namespace worldclock {

enum class TLayerKind { Polygon, Polyline, Point };

// One map object: a land or lake outline (closed implicitly), a boundary line or a place.
struct TGlobeObject {
  int Id = 0;
  int Presenter = 0;  // how it is drawn: a presenter of the environment
  QString Name;  // without control characters
  std::vector<TGeoPoint> Points;
  // Its extent in degrees (longitudes east positive, within [-180, 180]).
  double MinLatitude = 0, MaxLatitude = 0, MinLongitude = 0, MaxLongitude = 0;
};

struct TGlobeLayer {
  QString Name;
  TLayerKind Kind = TLayerKind::Point;
  int Presenter = 0;  // the default presenter of its objects
  QString Source;     // credits
  std::vector<TGlobeObject> Objects;
};

struct TLayerRead {
  TGlobeLayer Layer;
  bool Complete = true;  // false: something was left out (Problems says what)
  QStringList Problems;  // one line per problem, at most a few
};

// Reads a layer file's bytes. Lines may end in LF or CR LF. An object is kept only when all
// its points were read and are valid degrees; a damaged object is left out and reading goes
// on at the next object. Counts the file claims are never trusted for memory or for loops.
TLayerRead ReadGlobeLayer(QByteArrayView bytes);
// Reads a layer file (at most kMaxLayerFileBytes of it); a file that cannot be opened gives
// an empty layer and a problem.
TLayerRead ReadGlobeLayerFile(const QString& path);
inline constexpr qint64 kMaxLayerFileBytes = 64LL * 1024 * 1024;

// The message for a layer that was not read whole: the file's name and its problems.
QString LayerProblemText(const QString& fileName, const TLayerRead& read);

// ---- The environment: colours of the map and one presenter per number ----

enum class TPresenterKind { Polygon, Polyline, Point };
enum class TPointSymbol { Circle, Star, Cross };

struct TPresenter {
  TPresenterKind Kind = TPresenterKind::Point;
  QRgb Pen = 0xff202020;
  QRgb Fill = 0xffffffff;
  int Width = 1;            // pen width in pixels
  bool Dotted = false;      // polylines: dotted instead of solid
  TPointSymbol Symbol = TPointSymbol::Circle;
  int Size = 5;             // points: the symbol's size in pixels
  bool Label = false;       // points: the name is written beside the symbol
  int FontSize = 8;         // in pixels
  QRgb TextColour = 0xffffffff;
  double MinScale = 0;      // labels only from this scale factor on

  bool operator==(const TPresenter&) const = default;
};

// The presenter number of the program's mark point layer.
inline constexpr int kMarkPresenter = 99;

struct TGlobeEnvironment {
  QRgb Background = 0xff0a0c28;  // outside the globe or the map
  QRgb Ocean = 0xff2e5c9a;
  QRgb Graticule = 0xff5a80b8;
  int GraticuleStep = 15;  // degrees between graticule lines
  int GraticuleWidth = 1;
  std::map<int, TPresenter> Presenters;

  // The presenter of a number, else a plain one of the kind.
  TPresenter PresenterFor(int id, TPresenterKind kind) const;

  bool operator==(const TGlobeEnvironment&) const = default;
};

// The look the program ships with, used where the file is missing or unreadable.
TGlobeEnvironment DefaultGlobeEnvironment();

struct TEnvironmentRead {
  TGlobeEnvironment Environment;
  QString Error;  // empty when the file was read as it is; else why the defaults are used
};

// Reads tglobe.env. Anything but well-formed XML with the root element TGlobe gives the
// defaults (and an Error); within a good file, a value that cannot be read keeps its default.
TEnvironmentRead ReadGlobeEnvironment(QByteArrayView bytes);
TEnvironmentRead ReadGlobeEnvironmentFile(const QString& path);

}  // namespace worldclock
