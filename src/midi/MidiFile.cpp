/*
 * Turns the bytes of a MIDI file into one list of channel messages timed in seconds. ReadMidiFile
 * loads the bytes and ReadMidiBytes checks the header, then hands each track chunk to ReadTrack,
 * which yields events stamped with ticks. Only when every declared track has been read are the
 * events merged, sorted by tick and converted to seconds, because a tempo change in one track
 * retimes the messages of all. The song is reset first and filled last, so a failed read leaves it
 * empty.
 */
#include "midi/MidiFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace midi {
namespace {

constexpr std::uint32_t kDefaultTempo = 500000;  // microseconds per quarter note: 120 beats a minute

bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

QString CutShort() { return QStringLiteral("The MIDI file is cut short."); }
QString Damaged(int track, const char* what) {
  return QStringLiteral("The MIDI file is damaged: track %1 %2.").arg(track).arg(QLatin1String(what));
}

// A reader of big-endian numbers and variable-length quantities that never reads past its end.
class Bytes {
 public:
  explicit Bytes(QByteArrayView data) : data_(data) {}
  qsizetype Left() const { return data_.size() - at_; }
  bool AtEnd() const { return at_ >= data_.size(); }
  bool Byte(std::uint8_t& value) {
    if (AtEnd()) return false;
    value = static_cast<std::uint8_t>(data_[at_++]);
    return true;
  }
  // Checks the length first, so a failed read consumes nothing; up to four bytes fit the result.
  bool Number(int bytes, std::uint32_t& value) {
    if (Left() < bytes) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<std::uint8_t>(data_[at_++]);
    return true;
  }
  // False when the file ends within it or it runs over four bytes.
  bool Quantity(std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b = 0;
      if (!Byte(b)) return false;
      // Seven bits per byte, highest first, the top bit meaning more follow: 0x81 0x48 gives 1 *
      // 128 + 72 = 200.
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  bool Skip(std::uint32_t count) {
    if (count > static_cast<std::uint64_t>(Left())) return false;
    at_ += count;
    return true;
  }
  // Does no range check of its own: the caller must have compared `count` with Left() first.
  QByteArrayView Take(std::uint32_t count) {
    const QByteArrayView part = data_.sliced(at_, count);
    at_ += count;
    return part;
  }
  bool StartsWith(const char (&tag)[5]) const { return Left() >= 4 && data_.sliced(at_, 4) == QByteArrayView(tag, 4); }

 private:
  QByteArrayView data_;
  qsizetype at_ = 0;
};

// An event of a track at its tick: a channel message, or a tempo change (Status 0).
struct TrackEvent {
  std::uint64_t Tick = 0;
  std::uint32_t Tempo = 0;
  std::uint8_t Status = 0, Data1 = 0, Data2 = 0;
};

int DataBytesOf(std::uint8_t status) {
  // The low four bits are the channel, so only the high four choose the length. Callers pass
  // channel statuses alone, 0x80 to 0xEF.
  const int kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// One track's events, appended to `events`; `end` is the tick at which the track ends.
bool ReadTrack(QByteArrayView chunk, int track, std::vector<TrackEvent>& events, std::uint64_t& end, QString* error) {
  Bytes in(chunk);
  std::uint64_t tick = 0;
  std::uint8_t running = 0;  // the status a message without one repeats
  while (!in.AtEnd()) {
    std::uint32_t delta = 0;
    if (!in.Quantity(delta)) return Fail(error, in.AtEnd() ? CutShort() : Damaged(track, "has a time step over four bytes"));
    // Time steps are relative to the event before, so the step counts even when the event itself
    // is skipped.
    tick += delta;
    std::uint8_t status = 0;
    if (!in.Byte(status)) return Fail(error, CutShort());
    if (status < 0x80) {
      if (!running) return Fail(error, Damaged(track, "repeats a status it never gave"));
      // The byte just read is already the first data byte. After 90 3C 40, a time step and then 3E
      // 40 give a second 0x90 message with data 3E and 40.
      TrackEvent e{tick, 0, running, status, 0};
      if (DataBytesOf(running) == 2 && !in.Byte(e.Data2)) return Fail(error, CutShort());
      if (e.Data2 >= 0x80) return Fail(error, Damaged(track, "has a message with a status byte in its data"));
      events.push_back(e);
      continue;
    }
    if (status < 0xF0) {
      running = status;
      TrackEvent e{tick, 0, status, 0, 0};
      if (!in.Byte(e.Data1) || (DataBytesOf(status) == 2 && !in.Byte(e.Data2))) return Fail(error, CutShort());
      if (e.Data1 >= 0x80 || e.Data2 >= 0x80) return Fail(error, Damaged(track, "has a message with a status byte in its data"));
      events.push_back(e);
      continue;
    }
    // System-exclusive and meta events end a running status.
    running = 0;
    if (status == 0xF0 || status == 0xF7) {
      std::uint32_t length = 0;
      // The content is passed over by its stated length, since its bytes could otherwise be taken
      // for events.
      if (!in.Quantity(length) || !in.Skip(length)) return Fail(error, CutShort());
      continue;
    }
    if (status != 0xFF) return Fail(error, Damaged(track, "holds a message that has no place in a file"));
    std::uint8_t type = 0;
    std::uint32_t length = 0;
    // This length test is what allows the Take below.
    if (!in.Byte(type) || !in.Quantity(length) || length > static_cast<std::uint64_t>(in.Left()))
      return Fail(error, CutShort());
    const QByteArrayView data = in.Take(length);
    if (type == 0x2F) break;  // end of track: anything after it is not part of the track
    if (type == 0x51) {
      if (length != 3) return Fail(error, Damaged(track, "gives a tempo that is not three bytes long"));
      // Three bytes, highest first: 07 A1 20 gives 500000, or 120 beats a minute.
      const std::uint32_t tempo = (std::uint32_t(std::uint8_t(data[0])) << 16) |
                                  (std::uint32_t(std::uint8_t(data[1])) << 8) | std::uint8_t(data[2]);
      if (tempo == 0) return Fail(error, Damaged(track, "gives a tempo of zero"));
      events.push_back({tick, tempo, 0, 0, 0});
    }
  }
  // Includes the time step before the end-of-track event, so silence after the last note counts
  // towards the song's length. A track without that event ends at its last tick.
  end = tick;
  return true;
}

}  // namespace

bool ReadMidiBytes(QByteArrayView bytes, TMidiSong& song, QString* error) {
  song = {};
  if (bytes.size() > kMaxMidiFileBytes) return Fail(error, QStringLiteral("The MIDI file is larger than 1 MB."));
  Bytes in(bytes);
  if (!in.StartsWith("MThd")) return Fail(error, QStringLiteral("The file is not a MIDI file."));
  // Cannot fail, as StartsWith has just seen these four bytes.
  in.Skip(4);
  std::uint32_t headerLength = 0, format = 0, tracks = 0, division = 0;
  // The order matters: headerLength is known to be at least 6 before 6 is taken from it. A longer
  // header is accepted and its extra bytes skipped.
  if (!in.Number(4, headerLength) || headerLength < 6 || !in.Number(2, format) || !in.Number(2, tracks) ||
      !in.Number(2, division) || !in.Skip(headerLength - 6))
    return Fail(error, CutShort());
  if (format == 2) return Fail(error, QStringLiteral("MIDI files of format 2 (a set of separate songs) are not played."));
  if (format > 2) return Fail(error, QStringLiteral("The file is a MIDI file of an unknown format (%1).").arg(format));
  if (tracks == 0) return Fail(error, QStringLiteral("The MIDI file holds no tracks."));

  // Seconds per tick at a tempo of one microsecond per quarter note, or in SMPTE time.
  double perTick = 0;
  bool smpte = false;
  if (division & 0x8000) {
    // The high byte is a negative frame rate: 0xE728 gives -25, so 25 frames of 0x28 = 40 ticks,
    // and a tick lasts 1/1000 second.
    const int frames = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
    const int ticksPerFrame = static_cast<int>(division & 0xFF);
    // 29 stands for the 29.97 frames a second of NTSC video.
    const double rate = frames == 29 ? 30000.0 / 1001.0 : frames;
    if ((frames != 24 && frames != 25 && frames != 29 && frames != 30) || ticksPerFrame == 0)
      return Fail(error, QStringLiteral("The MIDI file gives a time division that does not exist."));
    perTick = 1.0 / (rate * ticksPerFrame);
    smpte = true;
  } else {
    if (division == 0) return Fail(error, QStringLiteral("The MIDI file gives a time division that does not exist."));
    // Multiplied by the tempo later on: at 480 ticks per quarter note and tempo 500000, a tick
    // lasts 1/960 second.
    perTick = 1e-6 / division;
  }

  std::vector<TrackEvent> events;
  std::uint64_t lastTick = 0;
  std::uint32_t read = 0;
  while (read < tracks && !in.AtEnd()) {
    std::uint32_t length = 0;
    // The tag must be tested before Skip moves past it.
    const bool track = in.StartsWith("MTrk");
    if (!in.Skip(4) || !in.Number(4, length) || length > static_cast<std::uint64_t>(in.Left()))
      return Fail(error, CutShort());
    // Takes the whole chunk, so the next one is found by length even if ReadTrack stops early at
    // an end-of-track event.
    const QByteArrayView chunk = in.Take(length);
    if (!track) continue;  // a chunk of a kind this reader does not know is passed over
    std::vector<TrackEvent> own;
    std::uint64_t end = 0;
    if (!ReadTrack(chunk, int(read) + 1, own, end, error)) return false;
    // Appended in track order, which the stable sort below relies on for events at the same tick.
    events.insert(events.end(), own.begin(), own.end());
    lastTick = std::max(lastTick, end);
    ++read;
  }
  if (read < tracks) return Fail(error, CutShort());

  // One list in playing order; at the same tick the earlier track's events come first.
  std::stable_sort(events.begin(), events.end(), [](const TrackEvent& a, const TrackEvent& b) { return a.Tick < b.Tick; });
  // The tick and time of the last tempo change, from which later times are counted. With 480 ticks
  // per quarter note, a change to tempo 250000 at tick 960 is anchored at 1 second, so tick 1440
  // falls at 1 + 480 * 0.25 / 480 = 1.25 seconds.
  std::uint64_t tempoTick = 0;
  double tempoSeconds = 0;
  double secondsPerTick = smpte ? perTick : perTick * kDefaultTempo;
  const auto secondsAt = [&](std::uint64_t tick) { return tempoSeconds + double(tick - tempoTick) * secondsPerTick; };
  for (const TrackEvent& e : events) {
    const double seconds = secondsAt(e.Tick);
    // Times never fall along the sorted list, so everything after the first event past the limit
    // is past it too.
    if (seconds > kMaxMidiSeconds) {
      song.Cut = true;
      break;
    }
    if (e.Status == 0) {
      if (!smpte) {
        // The time up to here was worked out at the old tempo; the anchor must move before the new
        // one applies. SMPTE ticks have a fixed length, so there tempo events change nothing.
        tempoSeconds = seconds;
        tempoTick = e.Tick;
        secondsPerTick = perTick * e.Tempo;
      }
      continue;
    }
    song.Messages.push_back({seconds, e.Status, e.Data1, e.Data2});
  }
  // After a cut, later tempo changes were not applied, so secondsAt(lastTick) would not give the
  // true end.
  song.Seconds = song.Cut ? kMaxMidiSeconds : secondsAt(lastTick);
  // A track can end past the limit though its last event does not.
  if (song.Seconds > kMaxMidiSeconds) {
    song.Seconds = kMaxMidiSeconds;
    song.Cut = true;
  }
  return true;
}

bool ReadMidiFile(const QString& path, TMidiSong& song, QString* error) {
  song = {};
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    return Fail(error, QStringLiteral("The MIDI file cannot be read."));
  if (file.size() > kMaxMidiFileBytes) return Fail(error, QStringLiteral("The MIDI file is larger than 1 MB."));
  // One byte over the limit is asked for, so a file that has grown since the size check is still
  // refused by ReadMidiBytes.
  const QByteArray bytes = file.read(kMaxMidiFileBytes + 1);
  return ReadMidiBytes(bytes, song, error);
}

}  // namespace midi
