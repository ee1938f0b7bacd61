// MIDI files of the chimes and alarms: small files made here, read into timed messages, damaged
// ones refused with their reason, and a few notes rendered with the system's sound font.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "midi/MidiFile.h"
#include "midi/MidiRender.h"
#include "support/QStringPrinter.h"

namespace {

using namespace midi;

QByteArray Big(quint32 value, int bytes) {
  QByteArray out;
  for (int i = bytes - 1; i >= 0; --i) out += char((value >> (8 * i)) & 0xFF);
  return out;
}

// A standard MIDI file of the given format and division, one chunk per track.
QByteArray MidiFile(int format, int division, const std::vector<QByteArray>& tracks) {
  QByteArray file = "MThd" + Big(6, 4) + Big(quint32(format), 2) + Big(quint32(tracks.size()), 2) + Big(quint32(division), 2);
  for (const QByteArray& track : tracks) file += "MTrk" + Big(quint32(track.size()), 4) + track;
  return file;
}

const QByteArray kEnd("\x00\xFF\x2F\x00", 4);

// Tempo 250000 us a quarter (240 beats a minute) at 96 ticks a quarter: 96 ticks are 0.25 s.
// The first track holds the tempo, the second a program change and two notes, the second
// with a running status; the notes end at 0.5 s and the track at 1 s.
QByteArray TwoNotes() {
  const QByteArray tempo = QByteArray("\x00\xFF\x51\x03\x03\xD0\x90", 7) + kEnd;
  const QByteArray notes = QByteArray("\x00\xC0\x0B"          // vibraphone
                                      "\x00\x90\x3C\x64"      // C4 on
                                      "\x60\x3C\x00"          // 96 ticks later: off (running status)
                                      "\x00\x40\x64"          // E4 on
                                      "\x60\x80\x40\x40"      // off
                                      "\x81\x40\xFF\x2F\x00",  // 192 ticks later: the end
                                      22);
  return MidiFile(1, 96, {tempo, notes});
}

TEST(MidiFile, ReadsTheMessagesAtTheirTimes) {
  TMidiSong song;
  QString error;
  ASSERT_TRUE(ReadMidiBytes(TwoNotes(), song, &error)) << error.toStdString();
  const std::vector<TMidiMessage> expected = {
      {0.0, 0xC0, 0x0B, 0}, {0.0, 0x90, 0x3C, 0x64}, {0.25, 0x90, 0x3C, 0x00}, {0.25, 0x90, 0x40, 0x64}, {0.5, 0x80, 0x40, 0x40}};
  EXPECT_EQ(song.Messages, expected);
  EXPECT_DOUBLE_EQ(song.Seconds, 1.0);
  EXPECT_FALSE(song.Cut);

  // In SMPTE time: 25 frames of 40 ticks, 1000 ticks a second; the tempo does not count.
  const QByteArray smpte = MidiFile(0, 0xE728, {QByteArray("\x00\xFF\x51\x03\x0F\x42\x40"
                                                           "\x00\x90\x3C\x64\x83\x74\x80\x3C\x00",
                                                           16) +
                                                kEnd});
  ASSERT_TRUE(ReadMidiBytes(smpte, song, &error)) << error.toStdString();
  ASSERT_EQ(song.Messages.size(), 2u);
  EXPECT_DOUBLE_EQ(song.Messages[1].Seconds, 0.5);
  EXPECT_DOUBLE_EQ(song.Seconds, 0.5);

  // A song longer than three minutes is played up to there.
  const QByteArray hours = MidiFile(0, 96, {QByteArray("\x00\x90\x3C\x64\xFF\xFF\xFF\x7F\x80\x3C\x00", 11) + kEnd});
  ASSERT_TRUE(ReadMidiBytes(hours, song, &error)) << error.toStdString();
  EXPECT_TRUE(song.Cut);
  EXPECT_DOUBLE_EQ(song.Seconds, kMaxMidiSeconds);
  EXPECT_EQ(song.Messages.size(), 1u);
}

TEST(MidiFile, ADamagedFileIsRefusedWithItsReason) {
  const QByteArray note("\x00\x90\x3C\x64", 4);
  const QByteArray good = TwoNotes();
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"a text file", "Hello, world", "The file is not a MIDI file."},
      {"a header cut short", good.left(10), "The MIDI file is cut short."},
      {"a track cut short", good.left(good.size() - 3), "The MIDI file is cut short."},
      {"a message cut short", MidiFile(0, 96, {QByteArray("\x00\x90\x3C", 3)}), "The MIDI file is cut short."},
      {"fewer tracks than the header says", good.left(good.size() - 8 - 22), "The MIDI file is cut short."},
      {"format 2", MidiFile(2, 96, {note + kEnd}), "MIDI files of format 2 (a set of separate songs) are not played."},
      {"format 7", MidiFile(7, 96, {note + kEnd}), "The file is a MIDI file of an unknown format (7)."},
      {"no tracks", MidiFile(0, 96, {}), "The MIDI file holds no tracks."},
      {"a division of 0", MidiFile(0, 0, {note + kEnd}), "The MIDI file gives a time division that does not exist."},
      {"23 frames a second", MidiFile(0, 0xE928, {note + kEnd}), "The MIDI file gives a time division that does not exist."},
      {"a running status never given", MidiFile(0, 96, {QByteArray("\x00\x3C\x64", 3) + kEnd}),
       "The MIDI file is damaged: track 1 repeats a status it never gave."},
      {"a status byte as data", MidiFile(0, 96, {QByteArray("\x00\x90\x3C\xE4", 4) + kEnd}),
       "The MIDI file is damaged: track 1 has a message with a status byte in its data."},
      {"a time step of five bytes", MidiFile(0, 96, {QByteArray("\x80\x80\x80\x80\x00\x90\x3C\x64", 8) + kEnd}),
       "The MIDI file is damaged: track 1 has a time step over four bytes."},
      {"a system message", MidiFile(0, 96, {QByteArray("\x00\xF8", 2) + kEnd}),
       "The MIDI file is damaged: track 1 holds a message that has no place in a file."},
      {"a tempo of zero", MidiFile(0, 96, {QByteArray("\x00\xFF\x51\x03\x00\x00\x00", 7) + kEnd}),
       "The MIDI file is damaged: track 1 gives a tempo of zero."},
      {"a tempo of two bytes", MidiFile(0, 96, {QByteArray("\x00\xFF\x51\x02\x07\xA1", 6) + kEnd}),
       "The MIDI file is damaged: track 1 gives a tempo that is not three bytes long."},
      {"a meta event longer than the file", MidiFile(0, 96, {QByteArray("\x00\xFF\x01\x7F\x41", 5)}),
       "The MIDI file is cut short."},
      {"larger than 1 MB", "MThd" + QByteArray(kMaxMidiFileBytes, '\0'), "The MIDI file is larger than 1 MB."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMidiSong song;
    song.Seconds = 5;
    QString error;
    EXPECT_FALSE(ReadMidiBytes(c.bytes, song, &error));
    EXPECT_EQ(error, QString::fromLatin1(c.reason));
    EXPECT_TRUE(song.Messages.empty());
    EXPECT_EQ(song.Seconds, 0);
  }

  // What a file may hold besides notes is passed over: system-exclusive messages, text, a
  // chunk of an unknown kind, and anything after the end of a track.
  QByteArray extras = MidiFile(0, 96, {QByteArray("\x00\xF0\x03\x7E\x7F\xF7"
                                                  "\x00\xFF\x03\x04"
                                                  "Bell",
                                                  14) +
                                       note + QByteArray("\x60\x80\x3C\x00", 4) + kEnd + note});
  extras.insert(14, "XTRA" + Big(2, 4) + "ab");  // between the header and the track
  TMidiSong song;
  QString error;
  ASSERT_TRUE(ReadMidiBytes(extras, song, &error)) << error.toStdString();
  EXPECT_EQ(song.Messages.size(), 2u);
  EXPECT_DOUBLE_EQ(song.Seconds, 0.5);
}

// A few notes rendered with the system's General MIDI sound font: sound where the notes are,
// and as many frames as the song lasts and then the release.
TEST(MidiRender, TheNotesRenderToSoundOfTheSongsLength) {
  const QString soundFont = FindGeneralMidiSoundFont();
  ASSERT_FALSE(soundFont.isEmpty()) << "scripts/setup installs timgm6mb-soundfont";
  TMidiSong song;
  ASSERT_TRUE(ReadMidiBytes(TwoNotes(), song));
  TPcm pcm;
  QString error;
  ASSERT_TRUE(RenderMidiSong(song, soundFont, pcm, &error)) << error.toStdString();
  EXPECT_EQ(pcm.SampleRate, kRenderSampleRate);
  EXPECT_EQ(pcm.Frames(), 2 * kRenderSampleRate);  // one second of song, one of release
  EXPECT_EQ(pcm.Frames(), RenderedFrames(song, kRenderSampleRate));
  const auto peak = [&pcm](double from, double to) {
    int most = 0;
    for (qint64 f = qint64(from * pcm.SampleRate); f < qint64(to * pcm.SampleRate); ++f)
      most = std::max({most, std::abs(int(pcm.Samples[std::size_t(2 * f)])), std::abs(int(pcm.Samples[std::size_t(2 * f + 1)]))});
    return most;
  };
  EXPECT_GT(peak(0.0, 0.25), 1000);  // the first note
  EXPECT_GT(peak(0.25, 0.5), 1000);  // the second
  EXPECT_LT(peak(1.9, 2.0), peak(0.0, 0.5) / 10) << "the notes have died away";

  // As a WAV file: a RIFF header of 44 bytes, then the samples.
  const QByteArray wave = WaveFileBytes(pcm);
  ASSERT_EQ(wave.size(), 44 + qsizetype(pcm.Samples.size()) * 2);
  EXPECT_TRUE(wave.startsWith("RIFF"));
  EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(qFromLittleEndian<quint16>(wave.constData() + 22), 2);  // channels
  EXPECT_EQ(qFromLittleEndian<quint32>(wave.constData() + 24), quint32(kRenderSampleRate));
  EXPECT_EQ(qFromLittleEndian<quint32>(wave.constData() + 40), quint32(pcm.Samples.size() * 2));
  EXPECT_EQ(qFromLittleEndian<qint16>(wave.constData() + 44 + 1000), pcm.Samples[500]);

  // Without a sound font nothing is rendered, and the reason names the package.
  EXPECT_FALSE(RenderMidiSong(song, QString(), pcm, &error));
  EXPECT_EQ(error, "There is no General MIDI sound font (timgm6mb-soundfont).");
  EXPECT_TRUE(pcm.Samples.empty());
}

}  // namespace
