// The names read from font files, and whether the desktop already has such a face: start-up
// registers a program font only when it does not.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/FontFaces.h"
#include "support/MinimalFont.h"

namespace {

// Reads family and style names out of font data and asks whether the desktop has a given face.
// Each sample is read once by path and once from its bytes, and both ways must give the same
// names. This helper reduces a result to a comparable pair and keeps an unreadable font as an
// empty optional.
std::optional<std::pair<QString, QString>> Names(const std::optional<platform::FontFaceNames>& face) {
  if (!face) return std::nullopt;
  return std::pair{face->family, face->style};
}

TEST(FontFaces, TheProgramsFontsAndDamagedOnesByPathAndBytes) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile broadway(QStringLiteral(ORLENDA_PROGRAM_DIR "/FONTS/BROADWAY.TTF"));
  ASSERT_TRUE(broadway.open(QIODevice::ReadOnly));
  // The names come from the font's contents, not its file name: these bytes, written out as
  // serif.ttf, must answer DejaVu Serif, Bold.
  const QByteArray serif = broadway.readAll();
  using Expected = std::optional<std::pair<QString, QString>>;
  const struct {
    const char* file;
    QByteArray bytes;
    Expected names;
  } cases[] = {
      {"serif.ttf", serif, std::pair{QStringLiteral("DejaVu Serif"), QStringLiteral("Bold")}},
      {"seed.ttf", testsupport::MinimalTrueTypeFont(QStringLiteral("Orlenda Test Face"), QStringLiteral("Regular")),
       std::pair{QStringLiteral("Orlenda Test Face"), QStringLiteral("Regular")}},
      {"cut.ttf", serif.left(4096), std::nullopt},  // its tables cut off
      {"text.fon", QByteArray("not a font\n"), std::nullopt},
      {"empty.fon", QByteArray(), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = folder.filePath(QString::fromLatin1(c.file));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    // Closed first, so that the buffered bytes are in the file before it is read by path.
    file.close();
    EXPECT_EQ(Names(platform::ReadFontFaceNames(path)), c.names);
    EXPECT_EQ(Names(platform::FontFaceNamesOf(c.bytes)), c.names);
  }
  // A path without a file gives no names, just as damaged data does.
  EXPECT_EQ(platform::ReadFontFaceNames(folder.filePath(QStringLiteral("missing.ttf"))), std::nullopt);
}

TEST(FontFaces, TheDesktopHasAFaceOnlyInItsFamilyAndStyle) {
  // The set-up installs the DejaVu fonts.
  EXPECT_TRUE(platform::DesktopHasFontFace({QStringLiteral("DejaVu Sans"), QStringLiteral("Book")}));
  EXPECT_TRUE(platform::DesktopHasFontFace({QStringLiteral("DejaVu Serif"), QStringLiteral("Bold")}));
  // The family alone is not enough: DejaVu Sans is installed, but not in this style.
  EXPECT_FALSE(platform::DesktopHasFontFace({QStringLiteral("DejaVu Sans"), QStringLiteral("No Such Style")}));
  EXPECT_FALSE(platform::DesktopHasFontFace({QStringLiteral("Orlenda No Such Family"), QStringLiteral("Book")}));
}

}  // namespace
