// The sounds of the Sounds folder, synthesised: bells and chimes from decaying partials,
// the cuckoo, drum, alarm, laser, horn and rooster from simple oscillators and noise.
// Every file is 16-bit PCM, mono, 22,050 samples a second.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Drawing.h"
#include "ImageFiles.h"
#include "Writers.h"

namespace factory::media {

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 6.28318530717958647692;

using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(size_t(seconds * kRate), 0.0); }

void MixAt(Samples& into, const Samples& sound, double atSeconds, double gain = 1.0) {
  const size_t start = size_t(atSeconds * kRate);
  if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0);
  for (size_t i = 0; i < sound.size(); ++i) into[start + i] += gain * sound[i];
}

// Scales the loudest sample to `peak` (of full scale).
void Normalise(Samples& s, double peak) {
  double most = 0.0;
  for (double v : s) most = std::max(most, std::abs(v));
  if (most > 0.0)
    for (double& v : s) v *= peak / most;
}

// A struck bell: inharmonic partials, each dying away at its own pace.
Samples Bell(double frequency, double seconds, double brightness = 1.0) {
  static const double ratios[] = {0.5, 1.0, 1.19, 1.56, 2.0, 2.51, 2.66, 3.01, 4.1};
  static const double levels[] = {0.5, 1.0, 0.7, 0.45, 0.6, 0.25, 0.2, 0.15, 0.08};
  Samples s(size_t(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    double v = 0.0;
    for (int k = 0; k < 9; ++k) {
      const double decay = std::exp(-t * (0.6 + 1.1 * ratios[k] * brightness));
      v += levels[k] * decay * std::sin(kTwoPi * frequency * ratios[k] * t);
    }
    const double strike = std::min(1.0, t * 400.0);  // no click at the start
    s[i] = v * strike;
  }
  return s;
}

// A tone with a soft start and end: sine plus some odd harmonics by `edge`.
Samples Tone(double frequency, double seconds, double edge = 0.0, double fade = 0.01) {
  Samples s(size_t(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    const double ph = kTwoPi * frequency * t;
    double v = std::sin(ph) + edge * (std::sin(3 * ph) / 3 + std::sin(5 * ph) / 5);
    const double env = std::min({1.0, t / fade, (seconds - t) / fade});
    s[i] = v * std::max(0.0, env);
  }
  return s;
}

Samples Noise(double seconds, uint32_t seed) {
  Scatter rnd(seed);
  Samples s(size_t(seconds * kRate));
  for (double& v : s) v = rnd.Range(-1.0, 1.0);
  return s;
}

// Westminster-style quarters: E4 C4 D4 G3 / G3 D4 E4 C4 on tuned bells.
Samples Quarters(double base, double gap) {
  const double e = base * 1.2599, c = base, d = base * 1.1225, g = base * 0.7492;
  const double tune[] = {e, c, d, g, g, d, e, c};
  Samples out = Silence(0.1);
  for (int i = 0; i < 8; ++i) MixAt(out, Bell(tune[i], 2.2, 1.4), 0.05 + i * gap + (i >= 4 ? gap : 0.0), 0.8);
  return out;
}

Samples Chime() { return Quarters(523.25, 0.42); }

Samples Chime2() {  // a rising arpeggio with a final chord
  Samples out = Silence(0.1);
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) MixAt(out, Bell(notes[i], 2.0, 1.6), 0.05 + i * 0.22, 0.7);
  for (double n : notes) MixAt(out, Bell(n, 2.5, 1.6), 1.1, 0.4);
  return out;
}

Samples BigBen() {
  Samples out = Quarters(329.63, 0.55);  // the quarters, an octave lower
  const double hourAt = 0.05 + 9 * 0.55 + 0.8;
  for (int i = 0; i < 3; ++i) MixAt(out, Bell(164.81, 3.2, 0.7), hourAt + i * 2.2, 1.0);  // the hour bell
  return out;
}

Samples Grandfather() {
  Samples out = Silence(0.1);
  for (int i = 0; i < 4; ++i) {  // tick-tock
    Samples tick = Noise(0.012, uint32_t(3 + i));
    for (size_t k = 0; k < tick.size(); ++k) tick[k] *= std::exp(-double(k) / 40.0);
    MixAt(out, tick, 0.05 + i * 0.5, i % 2 ? 0.35 : 0.5);
  }
  for (int i = 0; i < 3; ++i) MixAt(out, Bell(196.0, 2.6, 0.9), 2.1 + i * 1.6, 0.9);  // gong strikes
  return out;
}

Samples Cuckoo() {
  Samples out = Silence(0.1);
  for (int call = 0; call < 2; ++call) {
    const double at = 0.05 + call * 0.9;
    Samples hi = Tone(659.25, 0.22, 0.15, 0.02), lo = Tone(523.25, 0.34, 0.15, 0.03);
    MixAt(out, hi, at);
    MixAt(out, lo, at + 0.26);
  }
  return out;
}

Samples Drum() {
  Samples out = Silence(0.1);
  const double beats[] = {0.0, 0.25, 0.5, 0.625, 0.75, 1.0};
  for (int i = 0; i < 6; ++i) {
    Samples hit(size_t(0.35 * kRate));
    Samples noise = Noise(0.35, uint32_t(10 + i));
    for (size_t k = 0; k < hit.size(); ++k) {
      const double t = double(k) / kRate;
      const double pitch = 60.0 + 90.0 * std::exp(-t * 30.0);
      hit[k] = std::sin(kTwoPi * pitch * t) * std::exp(-t * 9.0) + 0.3 * noise[k] * std::exp(-t * 40.0);
    }
    MixAt(out, hit, 0.05 + beats[i] * 0.8, i == 5 ? 1.0 : 0.75);
  }
  return out;
}

Samples Notify() {
  Samples out = Silence(0.05);
  MixAt(out, Bell(880.0, 0.7, 2.0), 0.02, 0.7);
  MixAt(out, Bell(1318.5, 0.9, 2.0), 0.16, 0.6);
  return out;
}

Samples Snap() {
  Samples s = Noise(0.08, 77);
  for (size_t k = 0; k < s.size(); ++k) {
    const double t = double(k) / kRate;
    s[k] = s[k] * std::exp(-t * 90.0) + 0.5 * std::sin(kTwoPi * 1800 * t) * std::exp(-t * 120.0);
  }
  return s;
}

// One second that loops seamlessly: two short beeps, then quiet.
Samples Alarm() {
  Samples out = Silence(1.0);
  MixAt(out, Tone(988.0, 0.12, 0.6, 0.005), 0.05);
  MixAt(out, Tone(988.0, 0.12, 0.6, 0.005), 0.25);
  out.resize(size_t(kRate));
  return out;
}

Samples Laser() {
  Samples s(size_t(0.45 * kRate));
  double phase = 0.0;
  for (size_t k = 0; k < s.size(); ++k) {
    const double t = double(k) / kRate;
    phase += kTwoPi * (1800.0 * std::exp(-t * 7.0) + 150.0) / kRate;
    s[k] = (std::sin(phase) + 0.3 * std::sin(3 * phase)) * std::exp(-t * 4.0) * std::min(1.0, t * 300.0);
  }
  return s;
}

Samples Honk() {
  Samples out = Silence(0.05);
  for (int i = 0; i < 2; ++i) {
    MixAt(out, Tone(415.0, 0.32, 1.0, 0.02), 0.02 + i * 0.45, 0.5);
    MixAt(out, Tone(523.0, 0.32, 1.0, 0.02), 0.02 + i * 0.45, 0.5);
  }
  return out;
}

// "Cock-a-doodle-doo": four gliding calls, the last one long, with a hoarse edge.
Samples Rooster() {
  struct Call {
    double start, length, from, to;
  };
  const Call calls[] = {{0.05, 0.16, 600, 800}, {0.25, 0.14, 800, 900}, {0.43, 0.2, 900, 1000}, {0.68, 0.9, 1050, 700}};
  Samples out = Silence(1.7);
  Samples rasp = Noise(1.7, 99);
  for (const Call& c : calls) {
    Samples s(size_t(c.length * kRate));
    double phase = 0.0;
    for (size_t k = 0; k < s.size(); ++k) {
      const double t = double(k) / kRate, x = t / c.length;
      const double f = c.from + (c.to - c.from) * std::sin(x * 1.57) + 25 * std::sin(kTwoPi * 30 * t);
      phase += kTwoPi * f / kRate;
      const double env = std::sin(3.14159 * std::min(1.0, x)) * (x < 0.1 ? x * 10 : 1.0);
      s[k] = env * (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase) + 0.25 * rasp[k]);
    }
    MixAt(out, s, c.start);
  }
  return out;
}

QByteArray Wav(Samples samples, bool silent = false) {
  if (!silent) Normalise(samples, 0.8);
  const quint32 dataBytes = quint32(samples.size() * 2);
  QByteArray b;
  auto u32 = [&b](quint32 v) { for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF)); };
  auto u16 = [&b](quint16 v) { b.append(char(v & 0xFF)); b.append(char(v >> 8)); };
  b.append("RIFF");
  u32(36 + dataBytes);
  b.append("WAVEfmt ");
  u32(16);
  u16(1);             // PCM
  u16(1);             // mono
  u32(kRate);
  u32(kRate * 2);     // bytes a second
  u16(2);             // bytes a frame
  u16(16);            // bits a sample
  b.append("data");
  u32(dataBytes);
  for (double v : samples) u16(quint16(qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0))));
  return b;
}

}  // namespace

bool MakeSounds(const QString& folder, QString& error) {
  const struct {
    const char* name;
    Samples (*make)();
  } sounds[] = {
      {"CHIME.WAV", Chime},   {"CUCKOO.WAV", Cuckoo}, {"DRUM.WAV", Drum},     {"NOTIFY.WAV", Notify},
      {"SNAP.WAV", Snap},     {"GRANDFATHER.WAV", Grandfather}, {"BIG BEN.WAV", BigBen},
      {"CHIME2.WAV", Chime2}, {"ALARM.WAV", Alarm},   {"LASER.WAV", Laser},   {"HONK.WAV", Honk},
      {"ROOSTER.WAV", Rooster},
  };
  for (const auto& s : sounds)
    if (!WriteBytes(Wav(s.make()), folder, QStringLiteral("Sounds\\") + s.name, error)) return false;
  // Played to stop a looping alarm: a tenth of a second of silence.
  return WriteBytes(Wav(Silence(0.1), true), folder, QStringLiteral("Sounds\\NULL.WAV"), error);
}

}  // namespace factory::media
