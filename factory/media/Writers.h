#pragma once
// The writers behind MediaFactory.h, each filling `error` when it fails.
#include <QString>

namespace factory::media {

bool MakeMoonPictures(const QString& folder, QString& error);
bool MakeSeasonPictures(const QString& folder, QString& error);
bool MakeBackgroundBitmaps(const QString& folder, QString& error);
bool MakePagePictures(const QString& folder, QString& error);
bool MakeWorldMaps(const QString& folder, QString& error);
bool MakeSounds(const QString& folder, QString& error);
bool MakeFonts(const QString& windowsFolder, QString& error);
bool MakeHelpTopics(const QString& folder, QString& error);
bool MakeGlobeLayers(const QString& folder, QString& error);

}  // namespace factory::media
