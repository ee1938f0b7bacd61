// The two fonts start-up looks for, copied from Debian's fonts-dejavu-core (free licence,
// kept beside them). FreeType reads the content, not the name, so a TrueType file serves
// under the ".fon" name too.
#include <QFile>

#include "ImageFiles.h"
#include "Writers.h"

namespace factory::media {

namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";
const char* const kLicence = "/usr/share/doc/fonts-dejavu-core/copyright";

bool Copy(const QString& from, const QString& folder, const QString& relative, QString& error) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("Cannot read %1 (is the Debian package fonts-dejavu-core installed?)").arg(from);
    return false;
  }
  return WriteBytes(in.readAll(), folder, relative, error);
}

}  // namespace

bool MakeFonts(const QString& windowsFolder, QString& error) {
  const QString fonts = QString::fromLatin1(kFontFolder);
  return Copy(fonts + "DejaVuSans.ttf", windowsFolder, "FONTS\\LX5FONT.fon", error) &&
         Copy(fonts + "DejaVuSerif-Bold.ttf", windowsFolder, "FONTS\\BROADWAY.TTF", error) &&
         Copy(QString::fromLatin1(kLicence), windowsFolder, "FONTS\\DejaVu licence.txt", error);
}

}  // namespace factory::media
