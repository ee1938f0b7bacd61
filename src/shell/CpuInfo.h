#pragma once
// The processor's name and identifier, read from /proc/cpuinfo.
#include <QByteArray>
#include <QString>

namespace shell {

struct CpuTexts {
  QString name;        // "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz"
  QString identifier;  // "x86 Family 6 Model 158 Stepping 10", "GenuineIntel" style details
};
// The processor's name and identifier from the text of /proc/cpuinfo (its first processor);
// the texts are empty where the file does not tell them. Control characters are dropped and
// each text is cut at 255 characters.
CpuTexts ParseCpuInfo(const QByteArray& text);
// The same, read from /proc/cpuinfo (at most 1 MB of it); empty texts when it cannot be read.
CpuTexts ReadCpuInfo(const QString& path = QStringLiteral("/proc/cpuinfo"));

}  // namespace shell
