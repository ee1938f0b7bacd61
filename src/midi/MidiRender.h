#pragma once
// MIDI songs rendered to PCM with fluidsynth and a General MIDI sound font, for the sound
// adapter to play as it plays a WAV file. No audio driver of fluidsynth is used: the synth
// only fills a buffer.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "midi/MidiFile.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace midi {

inline constexpr int kRenderSampleRate = 44100;
// After the song's end the notes still sounding are released and die away this long.
inline constexpr double kReleaseSeconds = 1.0;

// The General MIDI sound font of the system: the first of Debian's places that holds one
// (the default one, then TimGM6mb, then FluidR3). Empty when there is none.
QString FindGeneralMidiSoundFont();

// 16-bit samples, the two channels interleaved.
struct TPcm {
  int SampleRate = kRenderSampleRate;
  std::vector<std::int16_t> Samples;
  qint64 Frames() const { return qint64(Samples.size() / 2); }
};

// The frames a song renders to: its length, then the release.
qint64 RenderedFrames(const TMidiSong& song, int sampleRate);

// One synthesiser; it renders one song at a time, on the thread that uses it.
class TMidiRenderer {
 public:
  explicit TMidiRenderer(int sampleRate = kRenderSampleRate);
  ~TMidiRenderer();
  TMidiRenderer(const TMidiRenderer&) = delete;
  TMidiRenderer& operator=(const TMidiRenderer&) = delete;

  // Loads the sound font the songs are played with; false with a reason when it cannot be.
  // Without one every song renders as silence.
  [[nodiscard]] bool LoadSoundFont(const QString& path, QString* error = nullptr);
  // The song from its start, each message at its time, RenderedFrames long.
  [[nodiscard]] bool Render(const TMidiSong& song, TPcm& pcm, QString* error = nullptr);

 private:
  int sampleRate_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
};

// The song rendered with the sound font, by a synthesiser of its own: what the sound adapter
// plays. False with a reason when the sound font cannot be loaded.
[[nodiscard]] bool RenderMidiSong(const TMidiSong& song, const QString& soundFont, TPcm& pcm, QString* error = nullptr);

// A WAV file of the samples (RIFF, 16-bit PCM, two channels).
QByteArray WaveFileBytes(const TPcm& pcm);

}  // namespace midi
