#pragma once
#include <QString>

namespace testsupport {

// Makes a folder unwritable for the life of the object, also when the tests run as root
// (CI does): the folder loses its write bits and the process gives up, for that time, the
// right to override file permissions.
class ScopedReadOnlyFolder {
 public:
  explicit ScopedReadOnlyFolder(const QString& folder);
  ~ScopedReadOnlyFolder();
  ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
  ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

 private:
  QString folder_;
  bool droppedCaps_ = false;
  unsigned savedEffective_[2] = {0, 0};
};

}  // namespace testsupport
