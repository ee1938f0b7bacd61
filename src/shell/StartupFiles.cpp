/*
 * Holds the names of the files the program works with and reads its pictures. RequiredFiles joins
 * the smaller name lists into one list per startup check, and RequiredFileManifest strings those
 * together in the order of kStartupChecks. Names use backslashes and are relative, except for the
 * fonts, which are joined to a folder the caller gives. For pictures, LoadPictureFile reads the
 * bytes and chooses a decoder by their first characters, passing everything but JPEG to
 * ReadPictureBytes, while PictureFileSize asks only for the dimensions. No function here keeps
 * changeable state.
 */
#include "shell/StartupFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <array>

#include "core/AtomicFile.h"
#include "core/Jpeg.h"
#include "core/ProgramPaths.h"
#include "shell/DisplayRoutines.h"

namespace shell {
namespace {

// fromUtf16 is given no length, so each name must end in a zero character, as string literals do.
QStringList ListOf(std::initializer_list<const char16_t*> names) {
  QStringList list;
  list.reserve(qsizetype(names.size()));
  for (const char16_t* name : names) list.append(QString::fromUtf16(name));
  return list;
}

// The folder is put in front unchanged and must bring its own trailing backslash.
QStringList InFolder(const char16_t* folder, std::initializer_list<const char16_t*> names) {
  QStringList list = ListOf(names);
  for (QString& name : list) name.prepend(QString::fromUtf16(folder));
  return list;
}

// This order is the one StartupChecks hands out and the manifest follows. A new check needs an
// entry here, a case in RequiredFiles and a larger array size; a size with too few entries would
// fill the rest with the enum's zero value.
constexpr std::array<StartupCheck, 11> kStartupChecks = {
    StartupCheck::GlobeLayers,      StartupCheck::Quotations,        StartupCheck::CategoryAndMoonPictures,
    StartupCheck::ZoneMap,          StartupCheck::AstronomyLibrary,  StartupCheck::ServersAndSounds,
    StartupCheck::SecondPictures,   StartupCheck::AboutPicture,      StartupCheck::TimeZones,
    StartupCheck::MemorisedLocations, StartupCheck::Diary2010};

}  // namespace

// The span points into the constant array above, so it stays valid for the whole run.
std::span<const StartupCheck> StartupChecks() { return kStartupChecks; }

// The number that opens each name equals its position in the list, from 0 to 19. Keep the two in
// step when adding or moving a picture.
QStringList EventCategoryPictureFiles() {
  return InFolder(u"Backgrounds\\",
                  {u"00 - Anniversary.bmp", u"01 - Astronomy.bmp", u"02 - Birthday.bmp", u"03 - Calculated.bmp",
                   u"04 - Cinema.bmp", u"05 - Coffee.bmp", u"06 - Concert.bmp", u"07 - Date.bmp", u"08 - Day Out.bmp",
                   u"09 - Doctors.bmp", u"10 - Drinks.bmp", u"11 - Fixed Event.bmp", u"12 - Meal.bmp",
                   u"13 - Meeting.bmp", u"14 - Public Holiday.bmp", u"15 - Religious.bmp", u"16 - Sports.bmp",
                   u"17 - Travel.bmp", u"18 - Vacation.bmp", u"19 - Wedding.bmp"});
}

QStringList MoonSpriteFiles() {
  return InFolder(u"Moons\\",
                  {u"Leftmoon.bmp", u"Rightmoon.bmp", u"Dark_Blue_Moon.bmp", u"Dark_Blue_Moon_Dark.bmp"});
}

QStringList MoonBackgroundFiles() {
  return InFolder(u"Backgrounds\\", {u"MOON1.BMP", u"MOON1b.BMP", u"MOON2.BMP", u"MOON2b.BMP", u"MOON3.BMP",
                                     u"MOON4.BMP", u"MOON4b.BMP", u"MOON5.BMP"});
}

QStringList PhaseIconFiles() { return InFolder(u"Backgrounds\\", {u"NM3.BMP", u"FQ3.BMP", u"FM3.BMP", u"LQ3.BMP"}); }

QString CatalogSampleFile() { return QStringLiteral("Backgrounds\\Type-01.bmp"); }
QString OnThisDayPictureFile() { return QStringLiteral("Backgrounds\\On This Day 2.jpg"); }
QString CloudsPictureFile() { return QStringLiteral("Backgrounds\\Clouds.jpg"); }
QString PlanetsPictureFile() { return QStringLiteral("Backgrounds\\Planets.jpg"); }
QString ZoneMapFile() { return QStringLiteral("Backgrounds\\NewWorldZone5.bmp"); }
QString AboutPictureFile() { return QStringLiteral("Backgrounds\\LX 2001 About.JPG"); }

// These three fall-back pictures belong to none of the groups in RequiredFiles, so the manifest
// does not list them.
QString MoonPhaseFallBackFile() { return QStringLiteral("Backgrounds\\Lunar Surface.JPG"); }
QString AstronomyFallBackFile() { return QStringLiteral("Backgrounds\\Mars.JPG"); }
QString EventsFallBackFile() { return QStringLiteral("Backgrounds\\Seashore.JPG"); }

QStringList RequiredFiles(StartupCheck group) {
  // The switch has no default, which lets a compiler warn about a check that was forgotten. A
  // value outside the enum reaches the end and gives an empty list.
  switch (group) {
    case StartupCheck::GlobeLayers:
      return InFolder(u"Data\\", {u"TGWorld_Green.lyr", u"TGStates_Green.lyr", u"TGCities_80G.lyr",
                                  u"Statecap_Black_72.lyr", u"Other_Capitals76.lyr", u"Other_Cities64.lyr",
                                  u"Australasia5.lyr", u"Can_Caps3.lyr", u"Mx_Caps4.lyr"});
    case StartupCheck::Quotations:
      return ListOf({u"Data\\QUOTES.DAT"});
    case StartupCheck::CategoryAndMoonPictures:
      // The 20 category pictures come first, then the 4 moon sprites. Taking the names from those
      // functions keeps each file name in a single place.
      return EventCategoryPictureFiles() + MoonSpriteFiles();
    case StartupCheck::ZoneMap:
      return {ZoneMapFile()};
    case StartupCheck::AstronomyLibrary:
      return ListOf({u"KELMIRA_32B.DLL"});
    case StartupCheck::ServersAndSounds:
      return ListOf({u"TIMESERVER.TXT"}) +
             InFolder(u"Sounds\\", {u"CHIME.WAV", u"CUCKOO.WAV", u"DRUM.WAV", u"NOTIFY.WAV", u"SNAP.WAV"});
    case StartupCheck::SecondPictures:
      return MoonBackgroundFiles() + PhaseIconFiles() +
             QStringList{CatalogSampleFile(), OnThisDayPictureFile(), CloudsPictureFile(), PlanetsPictureFile()};
    case StartupCheck::AboutPicture:
      return {AboutPictureFile()};
    case StartupCheck::TimeZones:
      return ListOf({u"Data\\TimeZones.TXT"});
    case StartupCheck::MemorisedLocations:
      return ListOf({u"Data\\Memorised Locations.TXT"});
    case StartupCheck::Diary2010:
      return ListOf({u"DATA\\DIARY_2010.TXT"});
  }
  return {};
}

// The groups are joined without looking for duplicates. The large ones are the 24 category and
// moon pictures, the 16 second pictures and the 9 globe layers; with the smaller groups the list
// has 62 names.
QStringList RequiredFileManifest() {
  QStringList all;
  for (StartupCheck group : kStartupChecks) all += RequiredFiles(group);
  return all;
}

// These settings files are in no startup check, so neither RequiredFiles nor the manifest names
// them.
QStringList StartupSettingsFiles() {
  return ListOf({u"LX600.INI", u"LX2002.INI", u"LX2003.INI", u"VE2004.INI", u"LX2005.INI", u"LX2006.INI",
                 u"LX2003UP.INI", u"Data\\SCHEMES.INI", u"CONTRAST.INI", u"LXCLOCK.INI", u"ruve2007.ini",
                 u"OLDNEWS7.INI", u"TIMEMEMO.INI"});
}

// Gives 13 paths: one background for each month, January first, and the catalogue template last.
// `path` is declared inside the loop, so no month starts with the previous month's text.
QStringList ThemeFiles(int wallpaperTheme) {
  QStringList files;
  for (int month = 1; month <= 12; ++month) {
    QString path;
    MonthBackgroundPath(wallpaperTheme, 0.0, month, path);
    files.append(path);
  }
  files.append(CatalogTemplateFile(wallpaperTheme));
  return files;
}

QString CatalogTemplateFile(int wallpaperTheme) { return ThemeFolder(wallpaperTheme) + QStringLiteral("\\Template.jpg"); }

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. The numbers in the last column run on within each list, 5 to 7 for the chimes and 4 to 7
// for the alarms.
const std::vector<OptionalSound>& OptionalSounds() {
  static const std::vector<OptionalSound> kSounds = {
      {QStringLiteral("Sounds\\GRANDFATHER.WAV"), QStringLiteral("Grandfather"), SoundList::Chimes, 5},
      {QStringLiteral("Sounds\\BIG BEN.WAV"), QStringLiteral("Big Ben"), SoundList::Chimes, 6},
      {QStringLiteral("Sounds\\CHIME2.WAV"), QStringLiteral("Chime No 2"), SoundList::Chimes, 7},
      {QStringLiteral("Sounds\\ALARM.WAV"), QStringLiteral("Alarm"), SoundList::Alarms, 4},
      {QStringLiteral("Sounds\\LASER.WAV"), QStringLiteral("Laser Beam"), SoundList::Alarms, 5},
      {QStringLiteral("Sounds\\HONK.WAV"), QStringLiteral("Honk"), SoundList::Alarms, 6},
      {QStringLiteral("Sounds\\ROOSTER.WAV"), QStringLiteral("Rooster"), SoundList::Alarms, 7},
  };
  return kSounds;
}

// Each entry is copied with its number unchanged, even when an earlier file is absent: without
// GRANDFATHER.WAV, Big Ben still carries 6. Position in the result and that number are therefore
// different things.
std::vector<OptionalSound> PresentOptionalSounds(const QString& programFolder, SoundList list) {
  std::vector<OptionalSound> present;
  for (const OptionalSound& sound : OptionalSounds())
    if (sound.list == list && core::FileExists(core::JoinPath(programFolder, sound.file))) present.push_back(sound);
  return present;
}

QStringList ProgramFontFiles(const QString& windowsFolder, int osVersionCode) {
  // Codes up to 3 are the Windows 95 family and use SYSTEM; code 4, NT, is the first to use FONTS.
  const QString folder = osVersionCode <= 3 ? QStringLiteral("SYSTEM\\") : QStringLiteral("FONTS\\");
  return {core::JoinPath(windowsFolder + u'/', folder + QStringLiteral("LX5FONT.fon")),
          core::JoinPath(windowsFolder + u'/', folder + QStringLiteral("BROADWAY.TTF"))};
}

// Stops at the first font that is absent, so a second missing one shows up only once the first is
// in place. An empty text means both were found.
QString MissingProgramFont(const QString& windowsFolder, int osVersionCode) {
  for (const QString& font : ProgramFontFiles(windowsFolder, osVersionCode))
    if (!core::FileExists(font)) return font;
  return {};
}

bool LoadPictureFile(const QString& path, QImage& image, QString* error, QSize atLeast) {
  // Emptied before anything can fail, so a file that cannot be read does not leave the caller with
  // the previous picture.
  image = QImage();
  QByteArray data;
  if (!core::ReadPictureFile(path, data, error)) return false;
  // FF D8 opens every JPEG file, so the content decides and not the file's extension. `atLeast` is
  // used on this path only; other formats are read at full size.
  if (data.startsWith("\xFF\xD8")) return core::DecodeJpeg(data, image, error, atLeast);
  if (!ReadPictureBytes(data, image)) {
    // A reader that failed may have left part of a picture behind.
    image = QImage();
    if (error) *error = QStringLiteral("The file is not a picture Orlenda can read.");
    return false;
  }
  return true;
}

namespace {

// The PNG signature is the longest tested, at 8 bytes, so that much of the file is enough. "BM" is
// only two letters and may open some other kind of file, which is why both callers have another
// way to go on when the named format fails.
const char* BuiltInFormatOf(const QByteArray& head) {
  if (head.startsWith("BM")) return "bmp";
  if (head.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  return nullptr;
}

}  // namespace

bool ReadPictureBytes(const QByteArray& data, QImage& image) {
  if (const char* format = BuiltInFormatOf(data)) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Without this the reader may try other formats as well, though the format is already known
    // from the signature.
    reader.setAutoDetectImageFormat(false);
    if (reader.read(&image) && !image.isNull()) return true;
  }
  // Reached for every other format, and also when the data looked like BMP or PNG but did not
  // decode as such. Here Qt works out the format itself.
  return image.loadFromData(data) && !image.isNull();
}

QSize PictureFileSize(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    // peek leaves the file position at 0. Reading the 8 bytes instead would make the image reader
    // start behind the signature.
    if (const char* format = BuiltInFormatOf(file.peek(8))) {
      QImageReader reader(&file, format);
      reader.setAutoDetectImageFormat(false);
      const QSize size = reader.size();
      if (size.isValid()) return size;
    }
  }
  // JPEG files come this way, as do files whose header gave no valid size. The result is an
  // invalid QSize when Qt cannot tell either.
  return QImageReader(path).size();
}

// Stretches the picture to exactly fill the box without keeping its proportions. A null picture,
// an empty box or a device pixel ratio other than 1 returns the picture unchanged, so the result
// is not certain to have the size of the box.
QImage PictureAsDrawnIn(const QImage& picture, QSize box) {
  if (picture.isNull() || box.isEmpty() || picture.devicePixelRatio() != 1.0) return picture;
  const bool alpha = picture.hasAlphaChannel();
  QImage drawn(box, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  // A new QImage holds undefined pixels. The opaque kind needs no clearing, because the drawing
  // below covers the whole box.
  if (alpha) drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  // Source mode copies colour and alpha as they are, where the default mode would blend them with
  // what is already in the image.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRect(QPoint(0, 0), box), picture);
  return drawn;
}

}  // namespace shell
