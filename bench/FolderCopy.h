#pragma once
// A copy of a folder with everything in it (the program folder the build makes), for a
// benchmark that runs the program on its own copy. Plain file copies without a flush to disk
// each: the copy is thrown away with the benchmark, and hundreds of flushes take seconds.
#include <QFile>
#include <QString>
#include <filesystem>
#include <system_error>

#include "core/ProfileFile.h"

// `to` ends with '/'. False when anything could not be copied.
inline bool CopyFolder(const QString& from, const QString& to) {
  std::error_code failed;
  std::filesystem::copy(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                        failed);
  return !failed;
}

// Makes a copy of the program folder one that has been started a few times: the first starts
// greet, remind and make shortcuts, which no later start does and no benchmark measures.
// `folder` ends with '/'. False when the count could not be written.
inline bool PastFirstStarts(const QString& folder) {
  core::ProfileFile lx600(folder + QStringLiteral("LX600.INI"));
  lx600.WriteInteger(u"Settings", u"Times LX Used: ", 6);
  return lx600.UpdateFile();
}
