#pragma once
// A copy of a folder with everything in it (the program folder the build makes), for a
// benchmark that runs the program on its own copy. Plain file copies without a flush to disk
// each: the copy is thrown away with the benchmark, and hundreds of flushes take seconds.
#include <QFile>
#include <QString>
#include <filesystem>
#include <system_error>

// `to` ends with '/'. False when anything could not be copied.
inline bool CopyFolder(const QString& from, const QString& to) {
  std::error_code failed;
  std::filesystem::copy(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                        failed);
  return !failed;
}
