#pragma once
// Two routines the displays share: a quick estimate of a text's width in pixels, used to
// right-align labels, and the file of the month picture of the chosen picture theme.
#include <QString>
#include <QStringView>

namespace shell {

// The character classes of the width estimates, narrowest first, 1 to 9; 0 for a character
// in none of them:
//   1 ' : I i l   2 blank   3 ( ) * f j t   4 J k q r
//   5 + digits E F H K L P T X Y Z a-e g h n o p s u v x y z   6 A B C D G N R S U V
//   7 O Q m w   8 M   9 W
int CharWidthClass(QChar ch);

// 1 + the sum of the characters' widths: 2, 3, 5, 6, 7, 8, 9, 10 or 14 pixels by class,
// 4 for a character in no class.
int TextPixelWidthEstimate(QStringView text);

// The month-picture themes (the "Wallpapers By: " setting): 1 to 3; any other value has
// no folder and no name.
QString ThemeFolder(int wallpaperTheme);  // "Seasons_Nature_01" ..
QString ThemeName(int wallpaperTheme);    // "Nature 1" ..

// The month picture of `month` (1 to 12) relative to the program folder: the theme folder
// followed by "\<Month>.JPG". South of the equator (homeLatitude < 0) the picture of the
// month six months away is used, so the season matches. The result is cut to `maxLength`
// characters; a month outside 1 to 12 leaves `path` as it was.
void MonthBackgroundPath(int wallpaperTheme, double homeLatitude, int month, QString& path, int maxLength = 255);

}  // namespace shell
