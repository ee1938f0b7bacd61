#include "midi/MidiRender.h"

#include <fluidsynth.h>

#include <QFileInfo>
#include <QLibrary>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace midi {
namespace {

// fluidsynth and the sound and video libraries it brings (some thirty) are loaded when the
// first song is rendered, not with the program: most starts never play a MIDI file, and
// each library linked at start costs start-up time and memory.
struct TFluidSynth {
  decltype(&::fluid_set_log_function) set_log_function = nullptr;
  decltype(&::new_fluid_settings) new_settings = nullptr;
  decltype(&::delete_fluid_settings) delete_settings = nullptr;
  decltype(&::fluid_settings_setnum) settings_setnum = nullptr;
  decltype(&::fluid_settings_setint) settings_setint = nullptr;
  decltype(&::new_fluid_synth) new_synth = nullptr;
  decltype(&::delete_fluid_synth) delete_synth = nullptr;
  decltype(&::fluid_synth_sfload) sfload = nullptr;
  decltype(&::fluid_synth_system_reset) system_reset = nullptr;
  decltype(&::fluid_synth_write_s16) write_s16 = nullptr;
  decltype(&::fluid_synth_all_notes_off) all_notes_off = nullptr;
  decltype(&::fluid_synth_noteon) noteon = nullptr;
  decltype(&::fluid_synth_noteoff) noteoff = nullptr;
  decltype(&::fluid_synth_key_pressure) key_pressure = nullptr;
  decltype(&::fluid_synth_cc) cc = nullptr;
  decltype(&::fluid_synth_program_change) program_change = nullptr;
  decltype(&::fluid_synth_channel_pressure) channel_pressure = nullptr;
  decltype(&::fluid_synth_pitch_bend) pitch_bend = nullptr;
};

template <typename F>
bool Resolve(QLibrary& library, const char* name, F& entry) {
  entry = reinterpret_cast<F>(library.resolve(name));
  return entry != nullptr;
}

// The library's entry points, or null when it or one of them cannot be found. Loaded once and
// kept for the rest of the run.
const TFluidSynth* FluidSynth() {
  static const TFluidSynth* const loaded = []() -> const TFluidSynth* {
    // The library of fluidsynth 2.x is libfluidsynth.so.3; the unversioned name is a fallback
    // where only that one is installed.
    static QLibrary library(QStringLiteral("fluidsynth"), 3);
    if (!library.load()) library.setFileNameAndVersion(QStringLiteral("fluidsynth"), QString());
    static TFluidSynth f;
    const bool all = (library.isLoaded() || library.load()) && Resolve(library, "fluid_set_log_function", f.set_log_function) &&
                     Resolve(library, "new_fluid_settings", f.new_settings) &&
                     Resolve(library, "delete_fluid_settings", f.delete_settings) &&
                     Resolve(library, "fluid_settings_setnum", f.settings_setnum) &&
                     Resolve(library, "fluid_settings_setint", f.settings_setint) &&
                     Resolve(library, "new_fluid_synth", f.new_synth) &&
                     Resolve(library, "delete_fluid_synth", f.delete_synth) &&
                     Resolve(library, "fluid_synth_sfload", f.sfload) &&
                     Resolve(library, "fluid_synth_system_reset", f.system_reset) &&
                     Resolve(library, "fluid_synth_write_s16", f.write_s16) &&
                     Resolve(library, "fluid_synth_all_notes_off", f.all_notes_off) &&
                     Resolve(library, "fluid_synth_noteon", f.noteon) &&
                     Resolve(library, "fluid_synth_noteoff", f.noteoff) &&
                     Resolve(library, "fluid_synth_key_pressure", f.key_pressure) &&
                     Resolve(library, "fluid_synth_cc", f.cc) &&
                     Resolve(library, "fluid_synth_program_change", f.program_change) &&
                     Resolve(library, "fluid_synth_channel_pressure", f.channel_pressure) &&
                     Resolve(library, "fluid_synth_pitch_bend", f.pitch_bend);
    return all ? &f : nullptr;
  }();
  return loaded;
}

constexpr int kBlockFrames = 4096;
constexpr double kGain = 0.5;  // loud enough for a chime, with room for a chord

qint64 FrameAt(double seconds, int sampleRate) { return qint64(std::llround(seconds * sampleRate)); }

void Send(const TFluidSynth& fluid, fluid_synth_t* synth, const TMidiMessage& m) {
  const int channel = m.Status & 0x0F;
  // A message the synthesiser cannot follow (a note off for a note not sounding, a channel
  // without an instrument) changes nothing: its result is of no interest.
  switch (m.Status & 0xF0) {
    case 0x80: (void)fluid.noteoff(synth, channel, m.Data1); break;
    case 0x90:
      if (m.Data2 == 0)
        (void)fluid.noteoff(synth, channel, m.Data1);
      else
        (void)fluid.noteon(synth, channel, m.Data1, m.Data2);
      break;
    case 0xA0: (void)fluid.key_pressure(synth, channel, m.Data1, m.Data2); break;
    case 0xB0: (void)fluid.cc(synth, channel, m.Data1, m.Data2); break;
    case 0xC0: (void)fluid.program_change(synth, channel, m.Data1); break;
    case 0xD0: (void)fluid.channel_pressure(synth, channel, m.Data1); break;
    case 0xE0: (void)fluid.pitch_bend(synth, channel, m.Data1 | (m.Data2 << 7)); break;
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
  const TFluidSynth* fluid = FluidSynth();
  if (!fluid) return;
  // What goes wrong is told by the results; fluidsynth's own messages would only reach the
  // program's error output.
  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid->set_log_function(level, nullptr, nullptr);
  settings_ = fluid->new_settings();
  if (!settings_) return;
  fluid->settings_setnum(settings_, "synth.sample-rate", sampleRate);
  fluid->settings_setnum(settings_, "synth.gain", kGain);
  // One thread renders into a buffer: no locking, no helper threads.
  fluid->settings_setint(settings_, "synth.threadsafe-api", 0);
  fluid->settings_setint(settings_, "synth.cpu-cores", 1);
  synth_ = fluid->new_synth(settings_);
}

TMidiRenderer::~TMidiRenderer() {
  // Both exist only when the library was loaded.
  if (synth_) FluidSynth()->delete_synth(synth_);
  if (settings_) FluidSynth()->delete_settings(settings_);
}

bool TMidiRenderer::LoadSoundFont(const QString& path, QString* error) {
  if (!synth_) return Fail(error, QStringLiteral("The MIDI synthesiser could not be started."));
  if (path.isEmpty()) return Fail(error, QStringLiteral("There is no General MIDI sound font (timgm6mb-soundfont)."));
  const QByteArray name = QFileInfo(path).absoluteFilePath().toLocal8Bit();
  if (FluidSynth()->sfload(synth_, name.constData(), 1) == FLUID_FAILED)
    return Fail(error, QStringLiteral("The sound font %1 cannot be read.").arg(path));
  return true;
}

bool TMidiRenderer::Render(const TMidiSong& song, TPcm& pcm, QString* error) {
  pcm = {};
  pcm.SampleRate = sampleRate_;
  if (!synth_) return Fail(error, QStringLiteral("The MIDI synthesiser could not be started."));
  const TFluidSynth& fluid = *FluidSynth();
  // Every song starts from the synthesiser's first state: no notes, instruments or controllers
  // left over from the one before.
  (void)fluid.system_reset(synth_);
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
      ok = fluid.write_s16(synth_, count, at, 0, 2, at, 1, 2) == FLUID_OK;
      written += count;
    }
  };
  for (const TMidiMessage& m : song.Messages) {
    renderTo(std::min(FrameAt(m.Seconds, sampleRate_), songFrames));
    Send(fluid, synth_, m);
  }
  renderTo(songFrames);
  (void)fluid.all_notes_off(synth_, -1);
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
