#include "platform/QtSound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <cstdio>

namespace platform {

bool IsPlayableWaveFile(const QString& path) {
  const QFileInfo file(path);
  return file.isFile() && file.isReadable() && file.suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) == 0;
}

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

bool QtSound::HasOutputDevice() const { return !QMediaDevices::audioOutputs().isEmpty(); }

bool QtSound::Play(const QString& path, bool loop) {
  if (!IsPlayableWaveFile(path)) return false;
  Stop();
  if (!HasOutputDevice()) {
    if (!toldNoDevice_) std::fputs("Orlenda: no audio output device; sounds are not played.\n", stderr);
    toldNoDevice_ = true;
    return true;
  }
  // A fresh effect per sound: the previous one is stopped and gone, so nothing of it lingers.
  effect_ = std::make_unique<QSoundEffect>(QMediaDevices::defaultAudioOutput());
  effect_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
  effect_->play();
  return true;
}

void QtSound::Stop() {
  if (effect_) effect_->stop();
  effect_.reset();
}

}  // namespace platform
