/*
 * Turns the entry point found in the sound module into an owned output; a missing entry gives null
 * instead.
 */
#include "platform/WaveOutput.h"

#include "platform/ProgramModule.h"

namespace platform {

std::unique_ptr<WaveOutput> LoadWaveOutput(const QString& folder, QString* error) {
  const auto make = reinterpret_cast<MakeWaveOutputFunction>(
      ResolveModuleEntry(folder, kWaveOutputModule, kWaveOutputEntry, error));
  return std::unique_ptr<WaveOutput>(make ? make() : nullptr);
}

}  // namespace platform
