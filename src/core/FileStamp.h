#pragma once
// What tells one version of a file from another without reading it: the file's device and
// inode (a save through a temporary file and a rename makes a new one), its size and its
// times of change. A reader that keeps what it parsed can take it again while the stamp is
// the same.
#include <QString>
#include <cstdint>

namespace core {

struct FileStamp {
  std::uint64_t Device = 0, Inode = 0;
  std::int64_t Size = -1;
  std::int64_t ModifiedNs = 0, ChangedNs = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of `path` (resolved case-blind). Nothing when the file cannot be looked at, is
// not a regular file, or may still change unseen: a file changed within the last second
// could be changed again within the same tick of its clock, and a file system that keeps
// whole seconds only could hide a change within one.
[[nodiscard]] bool SettledFileStamp(const QString& path, FileStamp& stamp);

}  // namespace core
