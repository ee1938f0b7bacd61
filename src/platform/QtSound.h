#pragma once
// Sounds on Qt Multimedia. One channel, as the program always had: a new sound replaces the
// one playing, so a short silent file ends a looping alarm. WAV files play as they are; a MIDI
// file is rendered to PCM with the system's General MIDI sound font (off the GUI thread, the
// last one kept for the next time) and played as a WAV file through the same output. The
// output is the module of WaveOutput.h, loaded with the first sound. Without an audio output,
// without the module, or without a sound font for MIDI, the adapter plays nothing and says so
// once on the program's error output.
#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <memory>
#include <optional>

#include "midi/MidiFile.h"
#include "platform/Sound.h"
#include "platform/WaveOutput.h"

namespace platform {

class QtSound final : public QObject, public Sound {
 public:
  // `moduleFolder`: where the output module is; by default the running program's folder.
  explicit QtSound(QString moduleFolder = {});
  ~QtSound() override;
  // False when the file is missing, unreadable, neither a WAV nor a MIDI file, or a MIDI file
  // that cannot be read; true when it was started (a MIDI file: its rendering was) or when
  // there is no output or sound font to play it with.
  bool Play(const QString& path, bool loop) override;
  void Stop() override;
  bool HasOutputDevice() const override;

  // A MIDI file rendered as a WAV file in the temporary folder.
  struct Rendered {
    quint64 request = 0;
    QString source;  // the MIDI file, with its time and size when it was read
    QDateTime modified;
    qint64 size = 0;
    QString wave;    // empty when the rendering failed
    QString error;
  };

 private:
  struct MidiRequest {
    Rendered file;  // what the rendering is for
    midi::TMidiSong song;
    bool loop = false;
  };
  void PlayWave(const QString& path, bool loop);
  bool PlayMidi(const QString& path, bool loop);
  void StartRendering();
  void RenderingFinished();
  void Forget(Rendered& rendered);
  // The output, its module loaded on the first call; null (told once) when it cannot be.
  WaveOutput* Output() const;

  QString moduleFolder_;
  mutable std::unique_ptr<WaveOutput> output_;
  mutable bool triedModule_ = false;
  bool toldNoDevice_ = false;
  bool toldNoSoundFont_ = false;
  quint64 request_ = 0;                // counts Play and Stop: a rendering for an older one is not played
  std::optional<MidiRequest> waiting_;  // the MIDI file to render when the rendering under way ends
  bool renderingLoops_ = false;
  QFutureWatcher<Rendered> watcher_;
  Rendered last_;                      // the last MIDI file rendered, for playing it again
};

// The sound files the adapter plays: an existing, readable file named *.wav, *.mid or *.midi
// (any case).
bool IsPlayableSoundFile(const QString& path);

}  // namespace platform
