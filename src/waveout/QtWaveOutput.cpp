// WAV files on Qt Multimedia's default output, one at a time: the module the sound adapter
// loads with the first sound (platform/WaveOutput.h).
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>
#include <memory>

#include "platform/WaveOutput.h"

namespace {

class QtWaveOutput final : public platform::WaveOutput {
 public:
  bool HasDevice() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

  void Play(const QString& path, bool loop) override {
    // A fresh effect per sound: the previous one is stopped and gone, so nothing of it lingers.
    effect_ = std::make_unique<QSoundEffect>(QMediaDevices::defaultAudioOutput());
    effect_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect_->play();
  }

  void Stop() override {
    if (effect_) effect_->stop();
    effect_.reset();
  }

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::WaveOutput* orlenda_make_wave_output() { return new QtWaveOutput; }
