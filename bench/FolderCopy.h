#pragma once
// A copy of a folder with everything in it (the program folder the build makes), for a
// benchmark that runs the program on its own copy.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// `to` ends with '/'. False on the first file that could not be copied.
inline bool CopyFolder(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = to + QDir(from).relativeFilePath(source);
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)) return false;
  }
  return true;
}
