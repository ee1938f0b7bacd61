// The map's layer files and its environment file: what a good file gives, what a damaged one
// keeps, and the files the program ships.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LocationFixtures.h"
#include "worldclock/GlobeLayers.h"

using namespace worldclock;

namespace {

const char kGoodLayer[] =
    "ORLENDA LAYER 1\r\n"
    "NAME Test Cities\r\n"
    "KIND POINT\r\n"
    "PRESENTER 10\r\n"
    "SOURCE made for the test\r\n"
    "OBJECTS 3\r\n"
    "O 1 10 1 London\r\n"
    "51.507 -0.128\r\n"
    "O 2 12 1 Rio de Janeiro\r\n"
    "-22.906 -43.173\r\n"
    "O 3 10 1 \tT\x01ky\x7fo\r\n"
    "35.690 139.692\r\n"
    "END\r\n";

// A polygon layer with one triangle, then whatever `tail` adds before END.
QByteArray Polygons(const char* tail, const char* end = "END\n") {
  return QByteArray("ORLENDA LAYER 1\nNAME Land\nKIND POLYGON\nPRESENTER 1\nOBJECTS 2\n"
                    "O 1 1 3 Land\n10 10\n20 10\n15 20\n") +
         tail + end;
}

}  // namespace

TEST(GlobeLayers, AGoodLayerGivesItsObjectsInOrder) {
  const TLayerRead read = ReadGlobeLayer(kGoodLayer);
  EXPECT_TRUE(read.Complete) << read.Problems.join(u'|').toStdString();
  EXPECT_EQ(read.Layer.Name, QStringLiteral("Test Cities"));
  EXPECT_EQ(read.Layer.Kind, TLayerKind::Point);
  EXPECT_EQ(read.Layer.Presenter, 10);
  ASSERT_EQ(read.Layer.Objects.size(), 3u);
  const TGlobeObject& rio = read.Layer.Objects[1];
  EXPECT_EQ(rio.Id, 2);
  EXPECT_EQ(rio.Presenter, 12);
  EXPECT_EQ(rio.Name, QStringLiteral("Rio de Janeiro"));
  EXPECT_DOUBLE_EQ(rio.Points[0].Latitude, -22.906);
  EXPECT_DOUBLE_EQ(rio.Points[0].Longitude, -43.173);
  EXPECT_DOUBLE_EQ(rio.MinLongitude, -43.173);
  EXPECT_EQ(read.Layer.Objects[2].Name, QStringLiteral(" Tkyo"));  // names lose their control characters
}

TEST(GlobeLayers, ADamagedLayerKeepsWhatIsValidAndSaysWhatItLeftOut) {
  struct Case {
    const char* what;
    QByteArray bytes;
    std::size_t kept;
    const char* problem;  // a word of the message
  };
  const Case cases[] = {
      {"a second object cut short", Polygons("O 2 1 4 Island\n1 1\n2 2\n", ""), 1, "2 of its 4"},
      {"the file cut in a number", Polygons("O 2 1 3 Island\n1 1\n2 2\n3.", ""), 1, "ends early"},
      {"a garbled point", Polygons("O 2 1 3 Island\n1 1\nnorth east\n3 3\nO 3 1 3 Isle\n1 1\n2 2\n3 1\n"), 2,
       "1 damaged"},
      {"a point off the Earth", Polygons("O 2 1 3 Island\n1 1\n95 2\n3 3\n"), 1, "1 of its 3"},
      {"a claim of 10^9 points", Polygons("O 2 1 1000000000 Huge\n1 1\n2 2\n3 3\nO 3 1 3 Isle\n1 1\n2 2\n3 1\n"), 2,
       "1000000000"},
      {"a negative count", Polygons("O 2 1 -3 Bad\n1 1\n"), 1, "cannot be read"},
      {"too few points for an outline", Polygons("O 2 1 2 Line\n1 1\n2 2\n"), 1, "cannot be read"},
      {"a count that disagrees", Polygons("O 2 1 3 Isle\n1 1\n2 2\n3 1\nO 3 1 3 Isle\n1 1\n2 2\n3 1\n"), 3,
       "names 2 objects"},
      {"a stray line", Polygons("rubbish\n"), 1, "object was expected"},
      {"no kind", QByteArray("ORLENDA LAYER 1\nNAME X\nO 1 1 1 A\n1 1\nEND\n"), 0, "does not say"},
      {"not a layer", QByteArray("\x89PNG\r\n\x1a\n"), 0, "not an Orlenda"},
      {"empty", QByteArray(), 0, "not an Orlenda"},
  };
  for (const Case& c : cases) {
    const TLayerRead read = ReadGlobeLayer(c.bytes);
    EXPECT_FALSE(read.Complete) << c.what;
    EXPECT_EQ(read.Layer.Objects.size(), c.kept) << c.what;
    const QString problems = read.Problems.join(u'|');
    EXPECT_TRUE(problems.contains(QLatin1String(c.problem))) << c.what << ": " << problems.toStdString();
    for (const TGlobeObject& o : read.Layer.Objects) EXPECT_GE(o.Points.size(), 3u) << c.what;
  }
}

TEST(GlobeLayers, TheMessageNamesTheFileAndEachProblemOnce) {
  QByteArray many("ORLENDA LAYER 1\nKIND POINT\n");
  for (int i = 0; i < 50; ++i) many += "O 1 1 1 X\nbad\n";
  const TLayerRead read = ReadGlobeLayer(many);
  EXPECT_LE(read.Problems.size(), 8);
  const QString text = LayerProblemText(QStringLiteral("/x/Data/TGCities_80G.lyr"), read);
  EXPECT_TRUE(text.startsWith(QStringLiteral("The map layer TGCities_80G.lyr is damaged"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("more"))) << text.toStdString();
}

TEST(GlobeLayers, AFileThatCannotBeOpenedGivesAnEmptyLayer) {
  const TLayerRead read = ReadGlobeLayerFile(QDir::temp().filePath(QStringLiteral("no-such-orlenda-layer.lyr")));
  EXPECT_FALSE(read.Complete);
  EXPECT_TRUE(read.Layer.Objects.empty());
}

TEST(GlobeLayers, TheShippedLayersAreWholeAndTheirEnvironmentIsTheDefault) {
  const QString folder = QStringLiteral(ORLENDA_FACTORY_DIR);
  struct Expect {
    const char* file;
    TLayerKind kind;
    std::size_t atLeast;
  };
  const Expect layers[] = {{"TGWorld_Green.lyr", TLayerKind::Polygon, 400}, {"TGStates_Green.lyr", TLayerKind::Polyline, 100},
                           {"TGCities_80G.lyr", TLayerKind::Point, 50},     {"Statecap_Black_72.lyr", TLayerKind::Point, 40},
                           {"Other_Capitals76.lyr", TLayerKind::Point, 150}, {"Other_Cities64.lyr", TLayerKind::Point, 100},
                           {"Australasia5.lyr", TLayerKind::Point, 8},      {"Can_Caps3.lyr", TLayerKind::Point, 8},
                           {"Mx_Caps4.lyr", TLayerKind::Point, 25}};
  for (const Expect& e : layers) {
    const TLayerRead read = ReadGlobeLayerFile(folder + QStringLiteral("/Data/") + QLatin1String(e.file));
    EXPECT_TRUE(read.Complete) << e.file << ": " << read.Problems.join(u'|').toStdString();
    EXPECT_EQ(read.Layer.Kind, e.kind) << e.file;
    EXPECT_GE(read.Layer.Objects.size(), e.atLeast) << e.file;
  }
  const TEnvironmentRead env = ReadGlobeEnvironmentFile(folder + QStringLiteral("/tglobe.env"));
  EXPECT_TRUE(env.Error.isEmpty()) << env.Error.toStdString();
  EXPECT_TRUE(env.Environment == DefaultGlobeEnvironment()) << "the built-in look has drifted from tglobe.env";
}

TEST(GlobeEnvironment, AnythingButGoodXmlGivesTheDefaults) {
  const char* const bad[] = {
      "",
      "<TGlobe version=\"1\"><Ocean colour=\"#000000\">",            // not closed
      "<TGlobe><Ocean colour=\"#000000\"/></Other>",                 // mismatched
      "<Globe><Ocean colour=\"#000000\"/></Globe>",                  // another root
      "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]><TGlobe><Ocean colour=\"&b;\"/></TGlobe>",
      "\xff\xfe\x00<",
  };
  for (const char* text : bad) {
    const TEnvironmentRead read = ReadGlobeEnvironment(QByteArray(text));
    EXPECT_FALSE(read.Error.isEmpty()) << text;
    EXPECT_TRUE(read.Environment == DefaultGlobeEnvironment()) << text;
  }
}

TEST(GlobeEnvironment, AValueThatCannotBeReadKeepsItsDefaultAndSizesStayUsable) {
  const TEnvironmentRead read = ReadGlobeEnvironment(QByteArray(
      "<TGlobe version=\"1\"><Ocean colour=\"#102030\"/><Background colour=\"blue\"/>"
      "<Graticule colour=\"#ffffff\" step=\"0\" width=\"-4\"/>"
      "<Presenter id=\"10\" kind=\"point\" size=\"100000\" fill=\"#GG0000\" minscale=\"nan\" label=\"no\"/>"
      "<Presenter id=\"-1\" kind=\"point\"/><Presenter id=\"7\" kind=\"spiral\"/>"
      "<Presenter id=\"50\" kind=\"polyline\" pen=\"#00ff00\" style=\"dot\"/></TGlobe>"));
  EXPECT_TRUE(read.Error.isEmpty());
  const TGlobeEnvironment& env = read.Environment;
  const TGlobeEnvironment defaults = DefaultGlobeEnvironment();
  EXPECT_EQ(env.Ocean, qRgb(0x10, 0x20, 0x30));
  EXPECT_EQ(env.Background, defaults.Background);
  EXPECT_EQ(env.GraticuleStep, 1);  // a step of 0 would never end the graticule
  EXPECT_EQ(env.GraticuleWidth, 0);
  const TPresenter& cities = env.Presenters.at(10);
  EXPECT_EQ(cities.Size, 64);
  EXPECT_EQ(cities.Fill, defaults.Presenters.at(10).Fill);
  EXPECT_EQ(cities.MinScale, 0);
  EXPECT_FALSE(cities.Label);
  EXPECT_EQ(env.Presenters.count(-1), 0u);
  EXPECT_EQ(env.Presenters.count(7), 0u);
  EXPECT_TRUE(env.Presenters.at(50).Dotted);
  // A number with no presenter of the kind asked for draws plainly.
  EXPECT_EQ(env.PresenterFor(50, TPresenterKind::Polygon).Kind, TPresenterKind::Polygon);
}
