// The diary and On This Day: a store of both diary files (every slot full), the On This Day
// date road (save nothing, read one day file), and the show-date road's diary step in the
// week view.
#include <QDateEdit>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchPlatform.h"
#include "OffscreenMain.h"
#include "core/ProgramPaths.h"
#include "organiser/OnThisDay.h"
#include "shell/Diary.h"
#include "shell/TForm1.h"

namespace {

void FillDiary(shell::TDiaryTable& table, shell::TDiary2010& diary) {
  for (int year = shell::kDiaryFirstYear; year <= shell::kDiaryLastYear; ++year)
    for (int day = 1; day <= 365; ++day)
      shell::SetDiaryText(table, diary, year, day, QString(255, QChar(u'a' + day % 26)));
}

void BM_DiaryStoreBothFiles(benchmark::State& state) {
  QTemporaryDir dir;
  shell::TDiaryTable table;
  shell::TDiary2010 diary;
  FillDiary(table, diary);
  const QString file = dir.filePath(QStringLiteral("DIARY.TXT"));
  const QString file2010 = dir.filePath(QStringLiteral("DIARY_2010.TXT"));
  for (auto _ : state) {
    QString error;
    if (!shell::WriteDiaryTableFile(file, table, &error, dir.path()) ||
        !shell::WriteDiary2010File(file2010, diary, &error, dir.path()))
      state.SkipWithError(qPrintable(error));
  }
}
BENCHMARK(BM_DiaryStoreBothFiles)->Unit(benchmark::kMillisecond);

void BM_OnThisDayPickerChange(benchmark::State& state) {
  BenchPlatform platform;
  TForm1 form(platform.services);
  form.ProgramFolder = platform.temp.path();
  organiser::SplitOnThisDay(form.ProgramFolder);
  QDate date(2009, 1, 1);
  for (auto _ : state) {
    date = date.addDays(1);
    form.OnThisDayPicker->setDate(date);
  }
}
BENCHMARK(BM_OnThisDayPickerChange)->Unit(benchmark::kMicrosecond);

void BM_DiaryWeekStep(benchmark::State& state) {
  BenchPlatform platform;
  TForm1 form(platform.services);
  FillDiary(form.DiaryTable, form.Diary2010);
  form.Settings.Lx2003.CalendarViewMode = 4;
  form.ShowDiaryView(4);
  // Steps of a day (mostly within the shown week) or of a week (every memo changes).
  const int step = int(state.range(0));
  QDate date(2001, 12, 25);
  for (auto _ : state) {
    date = date.year() < shell::kDiaryLastYear ? date.addDays(step) : QDate(2000, 1, 1);
    form.ChosenYear = date.year();
    form.ChosenMonth = date.month();
    form.ChosenDay = date.day();
    form.DiaryDisplay();
  }
}
BENCHMARK(BM_DiaryWeekStep)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
