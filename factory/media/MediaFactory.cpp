#include "MediaFactory.h"

#include "Writers.h"

namespace factory::media {

namespace {

using Maker = bool (*)(const QString&, QString&);

bool Run(std::initializer_list<Maker> makers, const QString& folder, QString* error) {
  QString why;
  for (Maker make : makers) {
    if (!make(folder, why)) {
      if (error) *error = why;
      return false;
    }
  }
  return true;
}

}  // namespace

bool WriteMoonPictures(const QString& folder, QString* error) { return Run({MakeMoonPictures}, folder, error); }
bool WriteSeasonPictures(const QString& folder, QString* error) { return Run({MakeSeasonPictures}, folder, error); }
bool WriteBackgroundBitmaps(const QString& folder, QString* error) { return Run({MakeBackgroundBitmaps}, folder, error); }
bool WritePagePictures(const QString& folder, QString* error) { return Run({MakePagePictures}, folder, error); }
bool WriteWorldMaps(const QString& folder, QString* error) { return Run({MakeWorldMaps}, folder, error); }
bool WriteSounds(const QString& folder, QString* error) { return Run({MakeSounds}, folder, error); }
bool WriteFonts(const QString& windowsFolder, QString* error) { return Run({MakeFonts}, windowsFolder, error); }
bool WriteHelpTopics(const QString& folder, QString* error) { return Run({MakeHelpTopics}, folder, error); }
bool WriteGlobeLayers(const QString& folder, QString* error) { return Run({MakeGlobeLayers}, folder, error); }

bool WriteAllMedia(const QString& programFolder, QString* error) {
  return Run({MakeMoonPictures, MakeSeasonPictures, MakeBackgroundBitmaps, MakePagePictures, MakeWorldMaps,
              MakeSounds, MakeFonts, MakeHelpTopics, MakeGlobeLayers},
             programFolder, error);
}

QStringList CheckedMediaFiles() {
  QStringList files;
  // Map layers, before anything else.
  for (const char* layer : {"TGWorld_Green", "TGStates_Green", "TGCities_80G", "Statecap_Black_72",
                            "Other_Capitals76", "Other_Cities64", "Australasia5", "Can_Caps3",
                            "Mx_Caps4"})
    files << QStringLiteral("Data\\%1.lyr").arg(QLatin1String(layer));
  // Event categories, then the moon sprites.
  for (const char* category :
       {"00 - Anniversary", "01 - Astronomy", "02 - Birthday", "03 - Calculated", "04 - Cinema",
        "05 - Coffee", "06 - Concert", "07 - Date", "08 - Day Out", "09 - Doctors", "10 - Drinks",
        "11 - Fixed Event", "12 - Meal", "13 - Meeting", "14 - Public Holiday", "15 - Religious",
        "16 - Sports", "17 - Travel", "18 - Vacation", "19 - Wedding"})
    files << QStringLiteral("Backgrounds\\%1.bmp").arg(QLatin1String(category));
  files << "Moons\\Leftmoon.bmp" << "Moons\\Rightmoon.bmp" << "Moons\\Dark_Blue_Moon.bmp"
        << "Moons\\Dark_Blue_Moon_Dark.bmp";
  files << "Backgrounds\\NewWorldZone5.bmp";
  files << "Sounds\\CHIME.WAV" << "Sounds\\CUCKOO.WAV" << "Sounds\\DRUM.WAV" << "Sounds\\NOTIFY.WAV"
        << "Sounds\\SNAP.WAV";
  files << "FONTS\\LX5FONT.fon" << "FONTS\\BROADWAY.TTF";
  for (const char* moon : {"MOON1", "MOON1b", "MOON2", "MOON2b", "MOON3", "MOON4", "MOON4b", "MOON5"})
    files << QStringLiteral("Backgrounds\\%1.BMP").arg(QLatin1String(moon));
  files << "Backgrounds\\NM3.BMP" << "Backgrounds\\FQ3.BMP" << "Backgrounds\\FM3.BMP"
        << "Backgrounds\\LQ3.BMP" << "Backgrounds\\Type-01.bmp";
  files << "Backgrounds\\On This Day 2.jpg" << "Backgrounds\\Clouds.jpg" << "Backgrounds\\Planets.jpg";
  // The pictures of step 37 as the factory settings name them: the three fall-backs, the
  // month picture of the first theme (every month, since any month can be today), its
  // template, and the About picture.
  files << "Backgrounds\\Lunar Surface.JPG" << "Backgrounds\\Mars.JPG" << "Backgrounds\\Seashore.JPG";
  for (const char* month : {"January", "February", "March", "April", "May", "June", "July", "August",
                            "September", "October", "November", "December"})
    files << QStringLiteral("Seasons_Nature_01\\%1.JPG").arg(QLatin1String(month));
  files << "Seasons_Nature_01\\Template.jpg" << "Backgrounds\\LX 2001 About.JPG";
  return files;
}

}  // namespace factory::media
