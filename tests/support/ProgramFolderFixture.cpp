#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace testsupport {
namespace {
const char* const kXdgVars[3] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
}

void ProgramFolderTest::SetUp() {
  root_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(root_->isValid());
  programFolder_ = root_->path() + QStringLiteral("/Orlenda/");
  ASSERT_TRUE(QDir().mkpath(programFolder_));
  for (int i = 0; i < 3; ++i) {
    hadXdg_[i] = qEnvironmentVariableIsSet(kXdgVars[i]);
    savedXdg_[i] = qgetenv(kXdgVars[i]);
    const QString dir = root_->path() + QStringLiteral("/xdg/") + QString::fromLatin1(kXdgVars[i]);
    QDir().mkpath(dir);
    qputenv(kXdgVars[i], dir.toLocal8Bit());
  }
  QStandardPaths::setTestModeEnabled(false);
}

void ProgramFolderTest::TearDown() {
  for (int i = 0; i < 3; ++i) {
    if (hadXdg_[i])
      qputenv(kXdgVars[i], savedXdg_[i]);
    else
      qunsetenv(kXdgVars[i]);
  }
  root_.reset();
}

QString ProgramFolderTest::InProgramFolder(const QString& relative) const {
  QString r = relative;
  r.replace(u'\\', u'/');
  return programFolder_ + r;
}

void ProgramFolderTest::WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

QByteArray ProgramFolderTest::ReadFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QString ProgramFolderTest::WriteEventScheme() const {
  const QString path = InProgramFolder(QStringLiteral("Data/Scheme601.TXT"));
  if (!QFileInfo::exists(path)) WriteFile(path, "7.00\r\n0\r\n\r\n");
  return path;
}

void ProgramFolderTest::CopyFactoryFolder() {
  const QString from = QStringLiteral(ORLENDA_FACTORY_DIR);
  // Folders too, so that the empty ones the program writes into (DIAGNOSTICS\, Snapshots\)
  // are there as in the folder the build makes.
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString src = it.next();
    const QString dst = programFolder_ + QDir(from).relativeFilePath(src);
    if (it.fileInfo().isDir()) {
      QDir().mkpath(dst);
      continue;
    }
    QDir().mkpath(QFileInfo(dst).path());
    QFile::copy(src, dst);
  }
}

}  // namespace testsupport
