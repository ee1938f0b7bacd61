// Settings access as start-up and Apply do it: one profile object per batch, made from the
// file, then one value read or written.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "core/ProfileFile.h"

namespace {

QString MakeIni(const QTemporaryDir& dir) {
  const QString path = dir.path() + "/LX600.INI";
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  for (int s = 0; s < 10; ++s) {
    f.write("[Section " + QByteArray::number(s) + "]\r\n");
    for (int k = 0; k < 50; ++k)
      f.write("Key Number " + QByteArray::number(k) + ": =" + QByteArray::number(s * 1000 + k) + "\r\n");
  }
  return path;
}

void BM_ReadOneValueFrom500KeyIni(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = MakeIni(dir);
  for (auto _ : state) {
    core::ProfileFile ini(path);
    benchmark::DoNotOptimize(ini.ReadInteger(u"section 9", u"key number 49:", 0));
  }
}
BENCHMARK(BM_ReadOneValueFrom500KeyIni);

void BM_WriteOneValueTo500KeyIni(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = MakeIni(dir);
  int i = 0;
  for (auto _ : state) {
    core::ProfileFile ini(path);
    ini.WriteInteger(u"Section 5", u"Key Number 25: ", ++i);
    benchmark::DoNotOptimize(ini.UpdateFile());
  }
}
BENCHMARK(BM_WriteOneValueTo500KeyIni);

// A settings file as large as one is read (1 MiB, some forty thousand lines): making the
// object and finding two values, as each batch of start-up does. Lookups go through the index,
// never a scan per lookup.
void BM_ReadValuesFromTheLargestIni(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/LX600.INI";
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  QByteArray junk = "[Settings]\r\n";
  for (int i = 0; junk.size() < core::ProfileFile::kMaxFileBytes - 100; ++i)
    junk += "Unused Key " + QByteArray::number(i) + ": =" + QByteArray::number(i) + "\r\n";
  f.write(junk + "Last Key: =7\r\n[Other]\r\nX=1\r\n");
  f.close();
  for (auto _ : state) {
    core::ProfileFile ini(path);
    if (ini.ReadInteger(u"settings", u"last key:", 0) + ini.ReadInteger(u"Other", u"x", 0) != 8)
      state.SkipWithError("the values were not found");
  }
}
BENCHMARK(BM_ReadValuesFromTheLargestIni)->Unit(benchmark::kMillisecond);

// A settings file grown to a million lines (25 MB) is damaged: making the object reads no
// more than the largest settings file before it knows, where reading it all took a second.
void BM_RefuseMillionLineIni(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/LX600.INI";
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  QByteArray junk = "[Settings]\r\n";
  for (int i = 0; i < 1000000; ++i) junk += "Unused Key " + QByteArray::number(i) + ": =" + QByteArray::number(i) + "\r\n";
  f.write(junk);
  f.close();
  for (auto _ : state) {
    core::ProfileFile ini(path);
    if (!ini.TooLarge()) state.SkipWithError("the file was read");
  }
}
BENCHMARK(BM_RefuseMillionLineIni)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
