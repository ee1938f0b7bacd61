#pragma once
// The playing of WAV files lives in a module of its own beside the program (orlenda-sound.so),
// which the sound adapter loads with the first sound: Qt Multimedia and the dozen libraries of
// the sound server it brings then cost the program's start nothing.
#include <QString>
#include <memory>

namespace platform {

class WaveOutput {
 public:
  virtual ~WaveOutput() = default;
  virtual bool HasDevice() const = 0;
  // Plays the WAV file at `path` on the default output, in place of the sound playing.
  virtual void Play(const QString& path, bool loop) = 0;
  virtual void Stop() = 0;
};

// The module's file and its one entry point (C linkage), which makes a new output.
inline constexpr char kWaveOutputModule[] = "orlenda-sound.so";
inline constexpr char kWaveOutputEntry[] = "orlenda_make_wave_output";
using MakeWaveOutputFunction = WaveOutput* (*)();

// Loads the module from `folder` (once for the process; it stays loaded) and makes an output.
// Null with a readable reason in `error` when the module cannot be loaded.
std::unique_ptr<WaveOutput> LoadWaveOutput(const QString& folder, QString* error);

}  // namespace platform
