// The map's environment file and its nine layer files, from the committed map sources.
// Both formats are our own and described in README.md.
#include <QStringList>

#include "ImageFiles.h"
#include "MapData.h"
#include "Writers.h"

namespace factory::media {

namespace {

QString Number(double v) { return QString::number(v, 'f', 3); }

struct LayerText {
  QString name, kind, source;
  int presenter;
  QStringList objects;  // each object's lines, already joined
  int count = 0;

  void Add(int objectPresenter, const QString& label, const QList<QPointF>& points) {
    ++count;
    QString text = QStringLiteral("O %1 %2 %3 %4\n").arg(count).arg(objectPresenter).arg(points.size()).arg(label);
    for (const QPointF& p : points) text += Number(p.y()) + ' ' + Number(p.x()) + '\n';
    objects.append(text);
  }

  QByteArray Bytes() const {
    QString out = QStringLiteral("ORLENDA LAYER 1\nNAME %1\nKIND %2\nPRESENTER %3\nSOURCE %4\nOBJECTS %5\n")
                      .arg(name, kind)
                      .arg(presenter)
                      .arg(source)
                      .arg(count);
    out += objects.join(QString());
    out += QStringLiteral("END\n");
    return out.toUtf8();
  }
};

const char* const kEnvironment = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- The look of Orlenda's maps: colours, and one presenter per number that the layer files
     and the program name. Colours are #RRGGBB; sizes in pixels; minscale is the smallest
     projection scale factor at which a presenter's labels are drawn (0: always). -->
<TGlobe version="1">
  <Background colour="#0A0C28"/>
  <Ocean colour="#2E5C9A"/>
  <Graticule colour="#5A80B8" step="15" width="1"/>
  <Presenter id="1" kind="polygon" pen="#2E6B2E" fill="#6FAF5A" width="1"/>
  <Presenter id="2" kind="polyline" pen="#5A4632" width="1" style="solid"/>
  <Presenter id="3" kind="polyline" pen="#8C7864" width="1" style="dot"/>
  <Presenter id="10" kind="point" symbol="circle" size="5" pen="#202020" fill="#FFD700" label="yes" fontsize="8" textcolour="#FFFFFF" minscale="0"/>
  <Presenter id="11" kind="point" symbol="star" size="6" pen="#000000" fill="#000000" label="yes" fontsize="8" textcolour="#000000" minscale="1.2e-06"/>
  <Presenter id="12" kind="point" symbol="star" size="6" pen="#202020" fill="#FF4040" label="yes" fontsize="8" textcolour="#FFFFFF" minscale="5e-07"/>
  <Presenter id="13" kind="point" symbol="circle" size="3" pen="#202020" fill="#FFFFFF" label="yes" fontsize="7" textcolour="#FFFFFF" minscale="1.5e-06"/>
  <Presenter id="14" kind="point" symbol="star" size="6" pen="#202020" fill="#FF8C00" label="yes" fontsize="8" textcolour="#FFFFFF" minscale="1e-06"/>
  <Presenter id="15" kind="point" symbol="star" size="6" pen="#202020" fill="#C00000" label="yes" fontsize="8" textcolour="#FFFFFF" minscale="1.2e-06"/>
  <Presenter id="16" kind="point" symbol="star" size="6" pen="#202020" fill="#008000" label="yes" fontsize="8" textcolour="#FFFFFF" minscale="1.2e-06"/>
  <Presenter id="99" kind="point" symbol="cross" size="11" pen="#FF0000" fill="#FF0000" width="2" label="no"/>
</TGlobe>
)";

const char* const kCredits =
    "The map layers (Data\\*.lyr) and the world pictures are made from public data:\r\n"
    "\r\n"
    "Coastlines: GSHHS (Global Self-consistent Hierarchical High-resolution Shorelines),\r\n"
    "crude resolution, by Paul Wessel and Walter H. F. Smith. Boundaries: CIA World Data Bank II\r\n"
    "as kept in GSHHG 2.3.7 by the GMT team. Both under the GNU Lesser General Public License,\r\n"
    "version 3 or later (https://www.gnu.org/licenses/lgpl-3.0.html).\r\n"
    "\r\n"
    "Places: GeoNames (https://www.geonames.org), cities with 15,000 or more people, under the\r\n"
    "Creative Commons Attribution 4.0 licence (https://creativecommons.org/licenses/by/4.0/).\r\n"
    "Positions rounded; capitals chosen by their GeoNames feature codes.\r\n";

const char* const kLandSource = "GSHHS crude land polygons, LGPL-3+ (Wessel and Smith)";
const char* const kBorderSource = "CIA World Data Bank II boundaries from GSHHG 2.3.7, LGPL-3+";
const char* const kPlaceSource = "GeoNames cities15000, CC-BY-4.0 (geonames.org)";

}  // namespace

bool MakeGlobeLayers(const QString& folder, QString& error) {
  const QList<GeoLine> land = LandPolygons();
  const QList<GeoLine> borders = Boundaries();
  const QList<Place> places = Places();
  if (land.isEmpty() || borders.isEmpty() || places.isEmpty()) {
    error = QStringLiteral("The built-in map sources cannot be read");
    return false;
  }
  LayerText world{"TGWorld_Green", "POLYGON", kLandSource, 1, {}};
  for (const GeoLine& poly : land) world.Add(1, QStringLiteral("Land"), poly.points);
  LayerText states{"TGStates_Green", "POLYLINE", kBorderSource, 2, {}};
  for (const GeoLine& line : borders)
    states.Add(line.level == 1 ? 2 : 3, line.level == 1 ? QStringLiteral("Border") : QStringLiteral("State border"),
               line.points);
  if (!WriteBytes(world.Bytes(), folder, "Data\\TGWorld_Green.lyr", error) ||
      !WriteBytes(states.Bytes(), folder, "Data\\TGStates_Green.lyr", error))
    return false;

  const struct {
    const char* name;
    int presenter;
  } pointLayers[] = {{"TGCities_80G", 10},     {"Statecap_Black_72", 11}, {"Other_Capitals76", 12},
                     {"Other_Cities64", 13},   {"Australasia5", 14},      {"Can_Caps3", 15},
                     {"Mx_Caps4", 16}};
  for (const auto& l : pointLayers) {
    LayerText layer{QString::fromLatin1(l.name), "POINT", kPlaceSource, l.presenter, {}};
    for (const Place& p : places)
      if (p.layer == layer.name) layer.Add(l.presenter, p.name, {QPointF(p.longitude, p.latitude)});
    if (!WriteBytes(layer.Bytes(), folder, QStringLiteral("Data\\%1.lyr").arg(layer.name), error)) return false;
  }
  return WriteBytes(QByteArray(kEnvironment), folder, "tglobe.env", error) &&
         WriteBytes(QByteArray(kCredits), folder, "Data\\Map Sources.txt", error);
}

}  // namespace factory::media
