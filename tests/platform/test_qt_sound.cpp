// The sound adapter: which files it takes, and that a MIDI file it cannot read is refused at
// once, so that the caller can tell the user, while a sound it can play is started.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "platform/QtSound.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(QtSound, PlaysWaveAndMidiFilesAndRefusesADamagedMidiFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString midi = folder.filePath(QStringLiteral("tune.MID"));
  const QString damaged = folder.filePath(QStringLiteral("damaged.mid"));
  const QString text = folder.filePath(QStringLiteral("notes.txt"));
  // One note of half a second on the first channel.
  const QByteArray note = QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x0C", 22) +
                          QByteArray("\x00\x90\x3C\x64\x60\x80\x3C\x00\x00\xFF\x2F\x00", 12);
  ASSERT_TRUE(Write(midi, note) && Write(damaged, note.left(25)) && Write(text, "not a sound"));

  EXPECT_TRUE(platform::IsPlayableSoundFile(midi));
  EXPECT_TRUE(platform::IsPlayableSoundFile(damaged));  // by its name; its reading decides
  EXPECT_FALSE(platform::IsPlayableSoundFile(text));
  EXPECT_FALSE(platform::IsPlayableSoundFile(folder.filePath(QStringLiteral("missing.wav"))));
  EXPECT_TRUE(platform::IsSoundFileName(QStringLiteral("/x/bell.WAV")));
  EXPECT_TRUE(platform::IsSoundFileName(QStringLiteral("/x/tune.midi")));
  EXPECT_FALSE(platform::IsSoundFileName(QStringLiteral("/x/tune.mp3")));

  platform::QtSound sound;
  EXPECT_FALSE(sound.Play(damaged, false));
  EXPECT_FALSE(sound.Play(text, false));
  EXPECT_TRUE(sound.Play(midi, false));  // started, or told once when there is no output
  sound.Stop();
}

}  // namespace
