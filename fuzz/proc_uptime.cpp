// The time since boot from /proc/uptime (platform::ParseProcUptime).
//
// Input: the file's bytes.
// Holds for any input: the answer is -1 (not an uptime: the caller asks the kernel instead) or
// a count of milliseconds from 0 up.
#include "FuzzSupport.h"
#include "platform/LinuxSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const qint64 ms = platform::ParseProcUptime(bytes);
  fuzz::Check(ms >= -1, "an uptime is -1 or a count from 0 up", QString::number(ms));
  return 0;
}
