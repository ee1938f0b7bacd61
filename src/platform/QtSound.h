#pragma once
// Sounds on Qt Multimedia. One channel, as the program always had: a new sound replaces the
// one playing, so a short silent file ends a looping alarm. WAV files only; without an audio
// output the adapter plays nothing and says so once on the program's error output.
#include <QObject>
#include <memory>

#include "platform/Sound.h"

class QSoundEffect;

namespace platform {

class QtSound final : public QObject, public Sound {
 public:
  QtSound();
  ~QtSound() override;
  // False when the file is missing, unreadable or not a WAV file; true when it was started
  // or when there is no output to play it on.
  bool Play(const QString& path, bool loop) override;
  void Stop() override;
  bool HasOutputDevice() const override;

 private:
  std::unique_ptr<QSoundEffect> effect_;
  bool toldNoDevice_ = false;
};

// The sound files the adapter plays: an existing, readable file named *.wav (any case).
bool IsPlayableWaveFile(const QString& path);

}  // namespace platform
