// The processor's texts from /proc/cpuinfo (shell::ParseCpuInfo).
//
// Input: the file's bytes.
// Holds for any input: both texts are at most 255 characters and free of control characters.
#include "FuzzSupport.h"
#include "shell/CpuInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const shell::CpuTexts texts = shell::ParseCpuInfo(bytes);
  for (const QString& text : {texts.name, texts.identifier}) {
    fuzz::Check(text.size() <= 255, "a processor text fits its slot", text);
    for (const QChar c : text)
      fuzz::Check(c.unicode() >= 0x20 && c.unicode() != 0x7F, "a processor text has no control character", text);
  }
  return 0;
}
