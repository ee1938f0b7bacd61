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

}  // namespace

BENCHMARK_MAIN();
