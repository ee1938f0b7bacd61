#include "shell/DisplayRoutines.h"

#include <array>

namespace shell {
namespace {

// The classes by character for the printable ASCII range; everything else is in no class.
constexpr std::array<signed char, 128> MakeClassTable() {
  std::array<signed char, 128> table{};
  const auto put = [&table](const char* members, int cls) {
    for (const char* p = members; *p; ++p) table[std::size_t(*p)] = static_cast<signed char>(cls);
  };
  put("':Iil", 1);
  put(" ", 2);
  put("()*fjt", 3);
  put("Jkqr", 4);
  put("+0123456789EFHKLPTXYZabcdeghnopsuvxyz", 5);
  put("ABCDGNRSUV", 6);
  put("OQmw", 7);
  put("M", 8);
  put("W", 9);
  return table;
}
constexpr std::array<signed char, 128> kClassOf = MakeClassTable();
constexpr int kClassWidths[10] = {4, 2, 3, 5, 6, 7, 8, 9, 10, 14};

}  // namespace

int CharWidthClass(QChar ch) { return ch.unicode() < 128 ? kClassOf[ch.unicode()] : 0; }

int TextPixelWidthEstimate(QStringView text) {
  int width = 1;
  for (QChar ch : text) width += kClassWidths[CharWidthClass(ch)];
  return width;
}

QString ThemeFolder(int wallpaperTheme) {
  if (wallpaperTheme < 1 || wallpaperTheme > 3) return {};
  return QStringLiteral("Seasons_Nature_0") + QString::number(wallpaperTheme);
}

QString ThemeName(int wallpaperTheme) {
  if (wallpaperTheme < 1 || wallpaperTheme > 3) return {};
  return QStringLiteral("Nature ") + QString::number(wallpaperTheme);
}

void MonthBackgroundPath(int wallpaperTheme, double homeLatitude, int month, QString& path, int maxLength) {
  static const char16_t* const kMonthFiles[12] = {
      u"\\January.JPG", u"\\February.JPG", u"\\March.JPG",     u"\\April.JPG",   u"\\May.JPG",      u"\\June.JPG",
      u"\\July.JPG",    u"\\August.JPG",   u"\\September.JPG", u"\\October.JPG", u"\\November.JPG", u"\\December.JPG"};
  if (month < 1 || month > 12) return;
  const int shown = homeLatitude >= 0 ? month : (month + 5) % 12 + 1;
  path = (ThemeFolder(wallpaperTheme) + QString::fromUtf16(kMonthFiles[shown - 1])).left(qMax(0, maxLength));
}

}  // namespace shell
