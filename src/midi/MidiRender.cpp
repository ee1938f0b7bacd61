#include "midi/MidiRender.h"

#include <fluidsynth.h>

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace midi {
namespace {

constexpr int kBlockFrames = 4096;
constexpr double kGain = 0.5;  // loud enough for a chime, with room for a chord

bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

qint64 FrameAt(double seconds, int sampleRate) { return qint64(std::llround(seconds * sampleRate)); }

void Send(fluid_synth_t* synth, const TMidiMessage& m) {
  const int channel = m.Status & 0x0F;
  // A message the synthesiser cannot follow (a note off for a note not sounding, a channel
  // without an instrument) changes nothing: its result is of no interest.
  switch (m.Status & 0xF0) {
    case 0x80: (void)fluid_synth_noteoff(synth, channel, m.Data1); break;
    case 0x90:
      if (m.Data2 == 0)
        (void)fluid_synth_noteoff(synth, channel, m.Data1);
      else
        (void)fluid_synth_noteon(synth, channel, m.Data1, m.Data2);
      break;
    case 0xA0: (void)fluid_synth_key_pressure(synth, channel, m.Data1, m.Data2); break;
    case 0xB0: (void)fluid_synth_cc(synth, channel, m.Data1, m.Data2); break;
    case 0xC0: (void)fluid_synth_program_change(synth, channel, m.Data1); break;
    case 0xD0: (void)fluid_synth_channel_pressure(synth, channel, m.Data1); break;
    case 0xE0: (void)fluid_synth_pitch_bend(synth, channel, m.Data1 | (m.Data2 << 7)); break;
    default: break;
  }
}

}  // namespace

QString FindGeneralMidiSoundFont() {
  static const char* const kPlaces[] = {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                                        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"};
  for (const char* place : kPlaces) {
    const QFileInfo file(QString::fromLatin1(place));
    if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
  }
  return {};
}

qint64 RenderedFrames(const TMidiSong& song, int sampleRate) {
  return FrameAt(song.Seconds, sampleRate) + FrameAt(kReleaseSeconds, sampleRate);
}

TMidiRenderer::TMidiRenderer(int sampleRate) : sampleRate_(sampleRate) {
  // What goes wrong is told by the results; fluidsynth's own messages would only reach the
  // program's error output.
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
  settings_ = new_fluid_settings();
  if (!settings_) return;
  fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
  fluid_settings_setnum(settings_, "synth.gain", kGain);
  // One thread renders into a buffer: no locking, no helper threads.
  fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
  fluid_settings_setint(settings_, "synth.cpu-cores", 1);
  synth_ = new_fluid_synth(settings_);
}

TMidiRenderer::~TMidiRenderer() {
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool TMidiRenderer::LoadSoundFont(const QString& path, QString* error) {
  if (!synth_) return Fail(error, QStringLiteral("The MIDI synthesiser could not be started."));
  if (path.isEmpty()) return Fail(error, QStringLiteral("There is no General MIDI sound font (timgm6mb-soundfont)."));
  const QByteArray name = QFileInfo(path).absoluteFilePath().toLocal8Bit();
  if (fluid_synth_sfload(synth_, name.constData(), 1) == FLUID_FAILED)
    return Fail(error, QStringLiteral("The sound font %1 cannot be read.").arg(path));
  return true;
}

bool TMidiRenderer::Render(const TMidiSong& song, TPcm& pcm, QString* error) {
  pcm = {};
  pcm.SampleRate = sampleRate_;
  if (!synth_) return Fail(error, QStringLiteral("The MIDI synthesiser could not be started."));
  // Every song starts from the synthesiser's first state: no notes, instruments or controllers
  // left over from the one before.
  (void)fluid_synth_system_reset(synth_);
  const qint64 songFrames = FrameAt(song.Seconds, sampleRate_);
  const qint64 total = RenderedFrames(song, sampleRate_);
  pcm.Samples.resize(std::size_t(total) * 2);
  std::int16_t* const samples = pcm.Samples.data();
  qint64 written = 0;
  bool ok = true;
  const auto renderTo = [&](qint64 frame) {
    frame = std::min(frame, total);
    while (ok && written < frame) {
      const int count = int(std::min<qint64>(kBlockFrames, frame - written));
      std::int16_t* at = samples + written * 2;
      ok = fluid_synth_write_s16(synth_, count, at, 0, 2, at, 1, 2) == FLUID_OK;
      written += count;
    }
  };
  for (const TMidiMessage& m : song.Messages) {
    renderTo(std::min(FrameAt(m.Seconds, sampleRate_), songFrames));
    Send(synth_, m);
  }
  renderTo(songFrames);
  (void)fluid_synth_all_notes_off(synth_, -1);
  renderTo(total);
  if (!ok) {
    pcm.Samples.clear();
    return Fail(error, QStringLiteral("The MIDI synthesiser failed."));
  }
  return true;
}

bool RenderMidiSong(const TMidiSong& song, const QString& soundFont, TPcm& pcm, QString* error) {
  pcm = {};
  TMidiRenderer renderer;
  return renderer.LoadSoundFont(soundFont, error) && renderer.Render(song, pcm, error);
}

QByteArray WaveFileBytes(const TPcm& pcm) {
  constexpr int kChannels = 2, kBytesPerSample = 2;
  const quint32 dataBytes = quint32(pcm.Samples.size() * kBytesPerSample);
  QByteArray bytes;
  bytes.reserve(44 + qsizetype(dataBytes));
  const auto u32 = [&bytes](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    bytes.append(b, 4);
  };
  const auto u16 = [&bytes](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    bytes.append(b, 2);
  };
  bytes.append("RIFF", 4);
  u32(36 + dataBytes);
  bytes.append("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(kChannels);
  u32(quint32(pcm.SampleRate));
  u32(quint32(pcm.SampleRate * kChannels * kBytesPerSample));
  u16(kChannels * kBytesPerSample);
  u16(16);
  bytes.append("data", 4);
  u32(dataBytes);
  const qsizetype header = bytes.size();
  bytes.resize(header + qsizetype(dataBytes));
  qToLittleEndian<qint16>(pcm.Samples.data(), qsizetype(pcm.Samples.size()), bytes.data() + header);
  return bytes;
}

}  // namespace midi
