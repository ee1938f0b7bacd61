#pragma once
// The astronomy library as the program loads it: a form whose program folder holds a copy of
// the library the build made, and readable wrappers around the entry points' long argument lists.
#include <gtest/gtest.h>

#include <QFile>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "astrolib/AstroLib.h"
#include "shell/TForm1.h"
#include "support/ExitCode.h"
#include "support/Fakes.h"
#include "support/ProgramFolderFixture.h"
#include "support/TestData.h"

using testsupport::ExitCodeOf;

namespace astrolibtest {

inline QString BuiltLibraryPath() { return QStringLiteral(ORLENDA_FACTORY_DIR "/" ASTROLIB_FILE_NAME); }

inline QByteArray BuiltLibrary() {
  QFile file(BuiltLibraryPath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

class AstroLibTest : public testsupport::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_FALSE(BuiltLibrary().isEmpty()) << "the build has not made " << BuiltLibraryPath().toStdString();
    form = NewForm();
  }

  std::unique_ptr<TForm1> NewForm() {
    auto f = std::make_unique<TForm1>(fakes.Services());
    f->ProgramFolder = ProgramFolder();
    f->ProgramFile = ProgramFolder() + QStringLiteral("orlenda");  // the library lies beside the program
    return f;
  }
  QString LibraryPath() const { return ProgramFolder() + QStringLiteral(ASTROLIB_FILE_NAME); }
  void InstallLibrary(const QByteArray& bytes) { WriteFile(LibraryPath(), bytes); }


  testsupport::FakePlatform fakes;
  std::unique_ptr<TForm1> form;
};

// A form that loaded the library at start-up; Lib() gives its entry points.
class LoadedAstroLibTest : public AstroLibTest {
 protected:
  void SetUp() override {
    AstroLibTest::SetUp();
    InstallLibrary(BuiltLibrary());
    form->LoadAstroLib();
    ASSERT_TRUE(form->AstroLibLoaded());
  }
  const AstroLibEntryPoints& Lib() const { return form->AstroLib(); }
};

// One RiseAndSet call's results.
struct DayEvents {
  int firstHour = -1, firstMinute = -1, transitHour = -1, transitMinute = -1, secondHour = -1, secondMinute = -1;
  double extras[ASTROLIB_EXTRA_COUNT] = {};
  char note[ASTROLIB_NOTE_CAPACITY] = {};
  int status = -1;
  uint8_t above = 255;
};

struct Place {
  double latitude;
  double westLongitude;
  double zone;
};

struct DaylightFlags {
  bool inDaylightSaving = false;
  bool startDay = false;
  bool endDay = false;
  uint16_t type = ASTROLIB_DAYLIGHT_BY_PERIOD;
};

inline DayEvents CallRiseAndSet(const AstroLibEntryPoints& lib, int body, int year, int month, int day,
                                const Place& place, DaylightFlags daylight = {}) {
  DayEvents e;
  int32_t h1, m1, ht, mt, h2, m2, status;
  lib.RiseAndSet(body, 3, 0, day, month, year, place.latitude, place.westLongitude, place.zone, 0, daylight.type,
                 daylight.inDaylightSaving, daylight.startDay, daylight.endDay, 0, &h1, &m1, &ht, &mt, &h2, &m2,
                 &e.extras, &e.note, &status, &e.above);
  e.firstHour = h1, e.firstMinute = m1, e.transitHour = ht, e.transitMinute = mt, e.secondHour = h2,
  e.secondMinute = m2, e.status = status;
  return e;
}

// One CalcNextMoonPhases call; slots start at -1 so a slot the library leaves alone shows.
struct MonthPhases {
  int32_t days[ASTROLIB_PHASE_SLOTS], kinds[ASTROLIB_PHASE_SLOTS], hours[ASTROLIB_PHASE_SLOTS],
      minutes[ASTROLIB_PHASE_SLOTS];
  int32_t count = -1;
  AstroLibDate next{-1, -1, -1};
  char texts[ASTROLIB_PHASE_SLOTS][ASTROLIB_PHASE_TEXT_CAPACITY] = {};
};

inline MonthPhases CallCalcNextMoonPhases(const AstroLibEntryPoints& lib, int month, int year, double zone,
                                          bool clock24Hour = true) {
  MonthPhases p;
  for (int32_t* a : {p.days, p.kinds, p.hours, p.minutes}) std::fill(a, a + ASTROLIB_PHASE_SLOTS, -1);
  lib.CalcNextMoonPhases(0, month, year, 0, zone, 0, 0, clock24Hour, &p.days, &p.kinds, &p.hours, &p.minutes, &p.count,
                         &p.next, &p.texts);
  return p;
}

// The fields of the non-comment lines of a fixture under tests/astrolib/data.
inline std::vector<std::vector<std::string>> FixtureRows(const std::string& name) {
  std::ifstream in(testsupport::TestDataPath(name));
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<std::string> row;
    for (std::string f; fields >> f;) row.push_back(f);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace astrolibtest
