#pragma once
// Lighter or darker versions of a picture: the shown picture is rebuilt from an untouched
// 24-bit source by adding one offset to every colour byte, so any number of rebuilds with
// different offsets give the same result as one.
#include <QImage>

namespace shell {

// The source kept for rebuilds: the picture as 24-bit RGB.
QImage BrightnessSource(const QImage& picture);

// A new 24-bit picture of the source's size in which every colour byte is the source's
// byte plus `offset`, held to 0 .. 255. A source in another format is read as 24-bit RGB.
QImage BrightenedPicture(const QImage& source, int offset);

}  // namespace shell
