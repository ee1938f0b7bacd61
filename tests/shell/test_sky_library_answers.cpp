// The loaded astronomy library keeps its last answers for the tick, which asks the same
// questions minute after minute: a kept answer is only ever given to the question it answers.
#include <gtest/gtest.h>

#include <vector>

#include "skytexts/BuiltSkyLibrary.h"

namespace {

using skytexts::LoadedSkyLibrary;
using skytexts::TMonthPhases;
using skytexts::TRiseSet;
using skytexts::TRiseSetRequest;

void ExpectSame(const TRiseSet& a, const TRiseSet& b, int question) {
  EXPECT_EQ(a.Status, b.Status) << question;
  for (auto [x, y] : {std::pair{a.First, b.First}, {a.Transit, b.Transit}, {a.Second, b.Second}}) {
    EXPECT_EQ(x.Hour, y.Hour) << question;
    EXPECT_EQ(x.Minute, y.Minute) << question;
  }
  EXPECT_EQ(a.Extras, b.Extras) << question;
}

TEST(SkyLibraryAnswers, EachQuestionGetsItsOwnAnswerWhateverWasAskedBefore) {
  const AstroLibEntryPoints* entries = skytest::BuiltSkyEntries();
  ASSERT_NE(entries, nullptr);
  const LoadedSkyLibrary keeping(*entries);
  const LoadedSkyLibrary fresh(*entries);

  // London on 5 March 2026, then each thing a question holds changed in turn.
  const TRiseSetRequest london{ASTROLIB_BODY_SUN, 3, 0, {5, 3, 2026}, 51.5, 0.12, 0.0, 1, false, false, false};
  std::vector<TRiseSetRequest> questions(12, london);
  questions[1].Date.Day = 6;
  questions[2].Latitude = 40.7;
  questions[3].Longitude = 74.0;
  questions[4].Zone = -5.0;
  questions[5].InDaylightSaving = true;
  questions[6].Body = ASTROLIB_BODY_MOON;
  questions[7].Date = {5, 9, 2026};
  // More days than it keeps.
  for (int i = 8; i < 12; ++i) questions[static_cast<std::size_t>(i)].Date = {i, 4, 2026};
  // Twice round, each answer after another question's, and asked twice over (the second time
  // from what was kept).
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < questions.size(); ++i) {
      const TRiseSet answer = LoadedSkyLibrary(*entries).RiseAndSet(questions[i]);
      ExpectSame(keeping.RiseAndSet(questions[i]), answer, int(i));
      ExpectSame(keeping.RiseAndSet(questions[i]), answer, int(i));
    }
  // The Sun's day is kept while the Moon is asked about.
  (void)keeping.RiseAndSet(london);
  (void)keeping.RiseAndSet(questions[6]);
  ExpectSame(keeping.RiseAndSet(london), fresh.RiseAndSet(london), 0);
  // The questions do give different answers, or the test could not tell.
  EXPECT_NE(fresh.RiseAndSet(london).First.Minute, fresh.RiseAndSet(questions[1]).First.Minute);

  // A kept answer spares the library; the least recently used day is the one let go.
  static const AstroLibEntryPoints* real = entries;
  static int libraryCalls = 0;
  AstroLibEntryPoints counting = *entries;
  counting.RiseAndSet = [](auto... args) {
    ++libraryCalls;
    return real->RiseAndSet(args...);
  };
  const LoadedSkyLibrary counted(counting);
  for (const TRiseSetRequest& q : questions) (void)counted.RiseAndSet(q);
  libraryCalls = 0;
  (void)counted.RiseAndSet(questions[0]);  // kept: now the latest used
  EXPECT_EQ(libraryCalls, 0);
  TRiseSetRequest another = london;
  another.Date = {20, 4, 2026};
  (void)counted.RiseAndSet(another);  // lets questions[1] go
  EXPECT_EQ(libraryCalls, 1);
  (void)counted.RiseAndSet(questions[0]);
  (void)counted.RiseAndSet(questions[2]);
  EXPECT_EQ(libraryCalls, 1);
  (void)counted.RiseAndSet(questions[1]);
  EXPECT_EQ(libraryCalls, 2);

  // More months than it keeps, round and round, and a zone that moves the times.
  for (int round = 0; round < 2; ++round)
    for (int month = 1; month <= 6; ++month)
      for (double zone : {0.0, 5.5}) {
        const LoadedSkyLibrary again(*entries);
        const TMonthPhases asked = again.CalcNextMoonPhases(0, month, 2026, 3, zone, 1, true);
        (void)keeping.CalcNextMoonPhases(0, month, 2026, 3, zone, 1, true);
        const TMonthPhases kept = keeping.CalcNextMoonPhases(0, month, 2026, 3, zone, 1, true);
        EXPECT_EQ(kept.Count, asked.Count) << month;
        EXPECT_EQ(kept.Days, asked.Days) << month;
        EXPECT_EQ(kept.Hours, asked.Hours) << month << ' ' << zone;
        EXPECT_EQ(kept.Minutes, asked.Minutes) << month << ' ' << zone;
        EXPECT_EQ(kept.Kinds, asked.Kinds) << month;
      }
}

}  // namespace
