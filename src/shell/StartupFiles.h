#pragma once
// The files start-up needs, in the order it checks them, so that start-up and a check of a
// program folder walk the same lists; the optional sounds; the program's fonts; and the
// reading of picture files.
//
// Names are relative to the program folder and spelt as the program spells them ('\'
// separators, any letter case); they go through core::JoinPath before they touch the disk.
#include <QImage>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace shell {

// The groups of required files, in the order start-up reaches them. Each group is checked
// in the order of its list; when several files are missing the first one checked is named.
enum class StartupCheck {
  GlobeLayers,          // the nine map layers
  Quotations,           // the quotation file
  CategoryAndMoonPictures,  // the 20 event-category pictures, then the four moon sprites
  ZoneMap,              // the time-zone map
  AstronomyLibrary,
  ServersAndSounds,     // the time-server list, the five base sounds
  SecondPictures,       // moon backgrounds, phase icons, catalog sample, three JPEGs
  AboutPicture,
  TimeZones,
  MemorisedLocations,
  Diary2010,
};

// The groups in start-up order.
std::span<const StartupCheck> StartupChecks();
// The files of one group, in the order they are checked.
QStringList RequiredFiles(StartupCheck group);
// Every file of every group, in start-up order.
QStringList RequiredFileManifest();

// The settings files start-up checks before the time-server list: one that is missing is
// made from the first-run values, as a damaged one is written again.
QStringList StartupSettingsFiles();

// The lists of some groups, by what start-up keeps them as.
inline constexpr int kEventCategoryCount = 20;
QStringList EventCategoryPictureFiles();  // index = the event's category number
QStringList MoonSpriteFiles();            // sprites [1] to [4]
QStringList MoonBackgroundFiles();        // backgrounds [1] to [8]
QStringList PhaseIconFiles();             // new moon, first quarter, full moon, last quarter
QString CatalogSampleFile();
QString OnThisDayPictureFile();
QString CloudsPictureFile();
QString PlanetsPictureFile();
QString ZoneMapFile();
QString AboutPictureFile();

// Files that depend on a setting, checked when start-up or a handler comes to them: the
// twelve month pictures and the catalog template of a picture theme (1 to 3).
QStringList ThemeFiles(int wallpaperTheme);
QString CatalogTemplateFile(int wallpaperTheme);  // theme folder + "\Template.jpg"

// The fall-backs of the three user pictures (moon phase, astronomy, events).
QString MoonPhaseFallBackFile();
QString AstronomyFallBackFile();
QString EventsFallBackFile();

// ---- Optional sounds: offered in the sound lists only when their file exists ----

enum class SoundList { Chimes, Alarms };

struct OptionalSound {
  QString file;   // relative to the program folder
  QString entry;  // the list entry
  SoundList list;
  int choice;     // the sound number the chime or alarm plays for this entry
};

// The optional sounds in the order their entries are added.
const std::vector<OptionalSound>& OptionalSounds();
// Those whose files exist in `programFolder`, in the same order.
std::vector<OptionalSound> PresentOptionalSounds(const QString& programFolder, SoundList list);

// ---- Fonts ----

// The program's two fonts in the Windows folder (`windowsFolder`, with or without a trailing
// separator): FONTS\LX5FONT.fon and FONTS\BROADWAY.TTF, in SYSTEM\ on the 95 family
// (version code 3 or less).
QStringList ProgramFontFiles(const QString& windowsFolder, int osVersionCode);
// The first of them that does not exist; empty when both do.
QString MissingProgramFont(const QString& windowsFolder, int osVersionCode);

// ---- Pictures ----

// Reads a picture file (resolved case-blind): JPEG through libjpeg, every other format the
// window toolkit knows (BMP, PNG, ...) through QImage. False with a reason when the file
// cannot be read or is not a picture; never ends the program. `atLeast`: a JPEG shown no
// larger than that is decoded at a fraction of its size that still covers it
// (core::DecodeJpeg); other formats are read whole.
[[nodiscard]] bool LoadPictureFile(const QString& path, QImage& image, QString* error = nullptr, QSize atLeast = {});

// `picture` as a control that stretches it over `box` draws it, in the screen's own pixel
// format: drawn from this, the control's every paint is a plain copy, the same pixels. As it
// is when empty or of a scale of its own.
QImage PictureAsDrawnIn(const QImage& picture, QSize box);

// A picture's bytes decoded, or a picture file's size from its head, by the toolkit's own
// reader when the head names a format it reads itself (BMP, PNG): a reader left to find the
// format loads every picture plug-in of the toolkit to ask it first. A head that misleads, and
// any other format, goes through that search.
[[nodiscard]] bool ReadPictureBytes(const QByteArray& data, QImage& image);
QSize PictureFileSize(const QString& path);

}  // namespace shell
