#pragma once
// The non-text files of the program folder: pictures, sounds, fonts, help topics and map
// layers. Each writer puts its files into the given program folder (created when missing),
// replaces what is there, and returns false with a readable reason in `error` (when given)
// when a file cannot be made. The picture writers draw text, so a QGuiApplication must exist (the
// offscreen platform is enough).
#include <QString>
#include <QStringList>

namespace factory::media {

// Moons\Leftmoon.bmp, Rightmoon.bmp, Dark_Blue_Moon.bmp, Dark_Blue_Moon_Dark.bmp (the parts
// of the live moon picture), Backgrounds\MOON1.BMP .. MOON5.BMP (the phase slots) and the
// printed phase icons Backgrounds\NM3.BMP, FQ3.BMP, FM3.BMP, LQ3.BMP.
bool WriteMoonPictures(const QString& programFolder, QString* error);

// Seasons_Nature_01..03\January.JPG .. December.JPG and Template.jpg.
bool WriteSeasonPictures(const QString& programFolder, QString* error);

// Backgrounds\: the 20 event-category pictures ("00 - Anniversary.bmp" ..), the catalog
// samples Type-01.bmp .. Type-23.bmp, MyBrushBitmap.bmp and MyBrushBitmap2.bmp.
bool WriteBackgroundBitmaps(const QString& programFolder, QString* error);

// Backgrounds\: the page pictures (On This Day 2.jpg, Clouds.jpg, Planets.jpg), the three
// fall-back pictures (Lunar Surface.JPG, Mars.JPG, Seashore.JPG) and LX 2001 About.JPG.
bool WritePagePictures(const QString& programFolder, QString* error);

// Backgrounds\NewWorldZone5.bmp (the time-zone map) and Backgrounds\World Map.bmp (the
// picture of the coordinate readout).
bool WriteWorldMaps(const QString& programFolder, QString* error);

// Sounds\*.WAV: CHIME, CUCKOO, DRUM, NOTIFY, SNAP, NULL and the optional GRANDFATHER,
// BIG BEN, CHIME2, ALARM, LASER, HONK, ROOSTER (16-bit PCM mono).
bool WriteSounds(const QString& programFolder, QString* error);

// <windowsFolder>\FONTS\LX5FONT.fon and BROADWAY.TTF, copied from the installed Debian font
// package fonts-dejavu-core, with its licence beside them.
bool WriteFonts(const QString& windowsFolder, QString* error);

// Help\<manual>\<topic>.html for the manuals LXMANUAL, LX2003 and FIN_CALC, with an
// index.html (the contents) in each.
bool WriteHelpTopics(const QString& programFolder, QString* error);

// Data\*.lyr (the nine map layers) and tglobe.env.
bool WriteGlobeLayers(const QString& programFolder, QString* error);

// Every writer above, in this order; fonts go to <programFolder>\FONTS.
bool WriteAllMedia(const QString& programFolder, QString* error);

// The files that start-up checks, in the order it checks them, which these writers make
// (relative names with '\' as the program spells them; fonts relative to the folder given
// to WriteFonts, here the program folder).
QStringList CheckedMediaFiles();

}  // namespace factory::media
