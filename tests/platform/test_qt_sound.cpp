// The sound adapter: which files it takes, and that a MIDI file it cannot read is refused at
// once, so that the caller can tell the user, while a sound it can play is started.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "platform/QtSound.h"
#include "platform/WaveOutput.h"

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

  platform::QtSound sound(QStringLiteral(ORLENDA_PROGRAM_DIR));
  EXPECT_FALSE(sound.Play(damaged, false));
  EXPECT_FALSE(sound.Play(text, false));
  EXPECT_TRUE(sound.Play(midi, false));  // started, or told once when there is no output
  sound.Stop();
}

// The output lives in a module beside the program, loaded with the first sound: the build's
// program folder has it and it plays a WAV file (or finds no device); a folder without it
// gives a reason, and the adapter then plays nothing.
TEST(QtSound, TheOutputModuleLoadsFromTheProgramFolder) {
  QString error;
  const std::unique_ptr<platform::WaveOutput> output = platform::LoadWaveOutput(QStringLiteral(ORLENDA_PROGRAM_DIR), &error);
  ASSERT_NE(output, nullptr) << error.toStdString();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString wave = folder.filePath(QStringLiteral("click.wav"));
  // A WAV file of 8 silent samples at 8 kHz, 8 bits, mono.
  QByteArray bytes("RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0data\x08\0\0\0", 44);
  bytes += QByteArray(8, char(0x80));
  ASSERT_TRUE(Write(wave, bytes));
  if (output->HasDevice()) output->Play(wave, false);
  output->Stop();

  EXPECT_EQ(platform::LoadWaveOutput(folder.path(), &error), nullptr);
  EXPECT_FALSE(error.isEmpty());
  platform::QtSound without(folder.path());
  EXPECT_FALSE(without.HasOutputDevice());
  EXPECT_TRUE(without.Play(wave, false));  // told once on the error output
}

}  // namespace
