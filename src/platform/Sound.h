#pragma once
#include <QString>

namespace platform {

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
