// The MIDI reader of the chimes and alarms (midi::ReadMidiBytes) and the rendering of what it
// reads (midi::TMidiRenderer).
//
// Input: a MIDI file's bytes.
// Holds for any input: a file that cannot be read says why and gives no message; a read song
// has its messages in time order, each a channel message with 7-bit data and none after the
// song's end, which is at most three minutes away; its first two seconds render to the frames
// of their length and the release.
#include "FuzzSupport.h"
#include "midi/MidiFile.h"
#include "midi/MidiRender.h"

namespace {

constexpr double kRenderedSeconds = 2;

// Made once: loading the sound font takes longer than rendering a short song.
midi::TMidiRenderer& Renderer() {
  static midi::TMidiRenderer renderer(22050);
  // Without a sound font every song renders as silence, which still takes the same road.
  [[maybe_unused]] static const bool loaded = renderer.LoadSoundFont(midi::FindGeneralMidiSoundFont());
  return renderer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  midi::TMidiSong song;
  QString error;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (!midi::ReadMidiBytes(bytes, song, &error)) {
    fuzz::Check(!error.isEmpty(), "a file that cannot be read says why");
    fuzz::Check(song.Messages.empty() && song.Seconds == 0, "a file that cannot be read gives nothing");
    return 0;
  }
  fuzz::Check(song.Seconds >= 0 && song.Seconds <= midi::kMaxMidiSeconds, "a song lasts at most three minutes",
              QString::number(song.Seconds));
  double last = 0;
  for (const midi::TMidiMessage& m : song.Messages) {
    fuzz::Check(m.Seconds >= last && m.Seconds <= song.Seconds, "messages in time order within the song",
                QString::number(m.Seconds));
    fuzz::Check(m.Status >= 0x80 && m.Status < 0xF0 && m.Data1 < 0x80 && m.Data2 < 0x80, "channel messages only");
    last = m.Seconds;
  }

  // The song's start, as the renderer plays it.
  midi::TMidiSong start = song;
  if (start.Seconds > kRenderedSeconds) {
    start.Seconds = kRenderedSeconds;
    std::erase_if(start.Messages, [](const midi::TMidiMessage& m) { return m.Seconds > kRenderedSeconds; });
  }
  midi::TPcm pcm;
  fuzz::Check(Renderer().Render(start, pcm, &error), "a song read renders", error);
  fuzz::Check(pcm.Frames() == midi::RenderedFrames(start, pcm.SampleRate), "the rendering is as long as the song");
  return 0;
}
