#pragma once
#include <QString>

namespace platform {

// The sound files the program plays, by their names: WAV files and MIDI files.
inline bool IsMidiFileName(const QString& path) {
  return path.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive) ||
         path.endsWith(QLatin1String(".midi"), Qt::CaseInsensitive);
}
inline bool IsSoundFileName(const QString& path) {
  return path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) || IsMidiFileName(path);
}

// Sounds play asynchronously; a looping sound stops when another sound plays or on Stop.
class Sound {
 public:
  virtual ~Sound() = default;
  // False when the file cannot be played.
  virtual bool Play(const QString& path, bool loop) = 0;
  virtual void Stop() = 0;
  virtual bool HasOutputDevice() const = 0;
};

}  // namespace platform
