#include "platform/WaveOutput.h"

#include <QDir>
#include <QLibrary>

namespace platform {

std::unique_ptr<WaveOutput> LoadWaveOutput(const QString& folder, QString* error) {
  // Never unloaded: the outputs it made run its code until the program ends.
  QLibrary module(QDir(folder).filePath(QString::fromLatin1(kWaveOutputModule)));
  const auto make = reinterpret_cast<MakeWaveOutputFunction>(module.resolve(kWaveOutputEntry));
  if (!make) {
    if (error) *error = module.errorString();
    return nullptr;
  }
  return std::unique_ptr<WaveOutput>(make());
}

}  // namespace platform
