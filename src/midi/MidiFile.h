#pragma once
// Standard MIDI files, the .mid files a user may choose as the chime or an alarm sound: read
// into the channel messages a synthesiser plays, each at its time in seconds. A damaged file
// gives false and a readable reason, and nothing of it is played.
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

namespace midi {

// Larger files are not read: a chime or an alarm tune is a few kilobytes.
inline constexpr qint64 kMaxMidiFileBytes = 1 << 20;
// What is played of a longer song: its first three minutes.
inline constexpr double kMaxMidiSeconds = 180;

struct TMidiMessage {
  double Seconds = 0;       // from the start of the song
  std::uint8_t Status = 0;  // 0x80 .. 0xEF: the kind in the high four bits, the channel below
  std::uint8_t Data1 = 0;
  std::uint8_t Data2 = 0;   // 0 for program change and channel pressure, which carry one byte
  friend bool operator==(const TMidiMessage&, const TMidiMessage&) = default;
};

struct TMidiSong {
  std::vector<TMidiMessage> Messages;  // in playing order; the times never decrease
  double Seconds = 0;                  // the song's length: the end of its longest track
  bool Cut = false;                    // the song was longer than kMaxMidiSeconds
};

// Reads a file of format 0 or 1 (format 2, a set of separate songs, is refused), with a
// division in ticks per quarter note or in frames of SMPTE time. Tempo changes of any track
// count for all tracks, and messages at the same tick keep the order of their tracks.
// System-exclusive and meta events other than the tempo are passed over; a track that
// lacks its end-of-track event ends with its last event.
[[nodiscard]] bool ReadMidiBytes(QByteArrayView bytes, TMidiSong& song, QString* error = nullptr);
// The same for a file (at most kMaxMidiFileBytes).
[[nodiscard]] bool ReadMidiFile(const QString& path, TMidiSong& song, QString* error = nullptr);

}  // namespace midi
