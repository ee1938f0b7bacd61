#include "platform/QtSound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>

#include "midi/MidiFile.h"
#include "midi/MidiRender.h"

namespace platform {
namespace {

void TellOnce(bool& told, const char* message) {
  if (!told) std::fputs(message, stderr);
  told = true;
}

// Runs on a worker thread: the song rendered into a WAV file that the GUI thread then owns.
QtSound::Rendered RenderToWave(QtSound::Rendered job, const midi::TMidiSong& song, const QString& soundFont) {
  midi::TPcm pcm;
  if (!midi::RenderMidiSong(song, soundFont, pcm, &job.error)) return job;
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/orlenda-midi-XXXXXX.wav"));
  file.setAutoRemove(false);
  const QByteArray wave = midi::WaveFileBytes(pcm);
  if (!file.open() || file.write(wave) != wave.size() || !file.flush()) {
    job.error = QStringLiteral("The rendered sound cannot be written to the temporary folder.");
    if (!file.fileName().isEmpty()) file.remove();
    return job;
  }
  job.wave = file.fileName();
  return job;
}

}  // namespace

bool IsPlayableSoundFile(const QString& path) {
  const QFileInfo file(path);
  return IsSoundFileName(path) && file.isFile() && file.isReadable();
}

QtSound::QtSound(QString moduleFolder) : moduleFolder_(std::move(moduleFolder)) {
  connect(&watcher_, &QFutureWatcherBase::finished, this, [this] { RenderingFinished(); });
}

QtSound::~QtSound() {
  // A rendering under way is waited for, so that its file does not outlive the program.
  if (watcher_.isRunning()) {
    watcher_.waitForFinished();
    Rendered late = watcher_.result();
    Forget(late);
  }
  Stop();
  Forget(last_);
}

WaveOutput* QtSound::Output() const {
  if (!triedModule_) {
    triedModule_ = true;
    QString error;
    output_ = LoadWaveOutput(moduleFolder_, &error);
    if (!output_)
      std::fprintf(stderr, "Orlenda: the sound module cannot be loaded (%s); sounds are not played.\n",
                   qPrintable(error));
  }
  return output_.get();
}

bool QtSound::HasOutputDevice() const { return Output() && Output()->HasDevice(); }

bool QtSound::Play(const QString& path, bool loop) {
  if (!IsPlayableSoundFile(path)) return false;
  if (IsMidiFileName(path)) return PlayMidi(path, loop);
  Stop();
  if (!HasOutputDevice()) {
    TellOnce(toldNoDevice_, "Orlenda: no audio output device; sounds are not played.\n");
    return true;
  }
  PlayWave(path, loop);
  return true;
}

void QtSound::PlayWave(const QString& path, bool loop) {
  if (WaveOutput* output = Output()) output->Play(path, loop);
}

bool QtSound::PlayMidi(const QString& path, bool loop) {
  // A file that cannot be read is told by the caller, as an unplayable WAV file is.
  midi::TMidiSong song;
  if (!midi::ReadMidiFile(path, song)) return false;
  Stop();
  if (!HasOutputDevice()) {
    TellOnce(toldNoDevice_, "Orlenda: no audio output device; sounds are not played.\n");
    return true;
  }
  const QFileInfo file(path);
  // The same file as last time (the hourly chime): its rendering is played again.
  if (!last_.wave.isEmpty() && last_.source == file.absoluteFilePath() && last_.modified == file.lastModified() &&
      last_.size == file.size() && QFileInfo::exists(last_.wave)) {
    PlayWave(last_.wave, loop);
    return true;
  }
  if (midi::FindGeneralMidiSoundFont().isEmpty()) {
    TellOnce(toldNoSoundFont_,
             "Orlenda: no General MIDI sound font (timgm6mb-soundfont); MIDI files are not played.\n");
    return true;
  }
  waiting_ = MidiRequest{{request_, file.absoluteFilePath(), file.lastModified(), file.size(), {}, {}}, std::move(song), loop};
  if (!watcher_.isRunning()) StartRendering();
  return true;
}

void QtSound::StartRendering() {
  if (!waiting_) return;
  MidiRequest next = std::move(*waiting_);
  waiting_.reset();
  renderingLoops_ = next.loop;
  watcher_.setFuture(QtConcurrent::run([next = std::move(next), soundFont = midi::FindGeneralMidiSoundFont()] {
    return RenderToWave(next.file, next.song, soundFont);
  }));
}

void QtSound::RenderingFinished() {
  Rendered done = watcher_.result();
  if (!done.error.isEmpty())
    std::fprintf(stderr, "Orlenda: %s cannot be played: %s\n", qPrintable(done.source), qPrintable(done.error));
  if (!done.wave.isEmpty()) {
    Forget(last_);
    last_ = done;
    // Only the latest sound plays: one asked for or stopped since has taken its place.
    if (done.request == request_) PlayWave(done.wave, renderingLoops_);
  }
  StartRendering();
}

void QtSound::Forget(Rendered& rendered) {
  if (!rendered.wave.isEmpty()) QFile::remove(rendered.wave);
  rendered = {};
}

void QtSound::Stop() {
  ++request_;
  waiting_.reset();
  // Nothing plays before the first sound: the module is not loaded to stop nothing.
  if (output_) output_->Stop();
}

}  // namespace platform
