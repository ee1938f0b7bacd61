#pragma once
// Windows-1252, the code page of every data and settings file the program reads and writes.
// All 256 bytes decode; the five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control characters of the same value, as Windows maps them,
// so any file survives a decode and encode unchanged.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace core {

QChar Cp1252ToUnicode(unsigned char byte);
// Characters without a Windows-1252 byte become '?'.
char UnicodeToCp1252(QChar ch);

QString DecodeCp1252(QByteArrayView bytes);
// The same into `out`, whose buffer serves again when it is large enough.
void DecodeCp1252(QByteArrayView bytes, QString& out);
QByteArray EncodeCp1252(QStringView text);

}  // namespace core
