/*
 * Takes a file's identity, size and change times from a single stat call, and hands them out once
 * the newest of those times is at least a second old.
 */
#include "core/FileStamp.h"

#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <ctime>

#include "core/ProgramPaths.h"

namespace core {

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

std::int64_t Nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * kNsPerSecond + t.tv_nsec; }

}  // namespace

bool SettledFileStamp(const QString& path, FileStamp& stamp) {
  struct stat st {};
  // stat follows symbolic links, so the stamp describes the file a link leads to.
  if (::stat(QFile::encodeName(ResolvePath(path)).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // Whole seconds only: two saves within a second would look the same.
  if (st.st_mtim.tv_nsec == 0 && st.st_ctim.tv_nsec == 0) return false;
  timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t latest = std::max(Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim));
  // Times ahead of the clock give a negative age and are refused too.
  if (Nanoseconds(now) - latest < kNsPerSecond) return false;
  stamp = {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::int64_t(st.st_size), Nanoseconds(st.st_mtim),
           Nanoseconds(st.st_ctim)};
  return true;
}

}  // namespace core
