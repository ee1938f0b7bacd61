// The Conversion tab: one press of the precision spinner, which runs all six converters
// and writes every result edit and unit label (the target is 0.5 ms), and the same work
// without the widgets: the factors and the result texts alone. The finance calculator: a
// mortgage of 1200 months computed, saved and shown (the target is 50 ms).
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include "BenchPlatform.h"
#include "OffscreenMain.h"
#include "shell/TForm1.h"
#include "tools/ConversionTables.h"
#include "tools/FinanceForm.h"

namespace {

void BM_RunAllSixConverters(benchmark::State& state) {
  BenchPlatform platform;
  TForm1 form(platform.services);
  form.EnsureConversionPage();
  // Inputs with many digits, so the texts are as long as they get at eight decimals.
  for (auto& converter : form.Converters) converter.Input->setText(QStringLiteral("1234.5678"));
  for (auto _ : state) {
    form.UpDown11MouseDown(Qt::RightButton);
    benchmark::DoNotOptimize(form.Converters[5].Results[0]->text().size());
  }
}
BENCHMARK(BM_RunAllSixConverters)->Unit(benchmark::kMicrosecond);

void BM_ConvertAndFormatAllSix(benchmark::State& state) {
  for (auto _ : state) {
    for (const tools::TConverterTable& table : tools::ConverterTables()) {
      const tools::TConversionResults results = tools::ConvertToAllUnits(table, 0, 1234.5678);
      for (int unit = 0; unit < table.UnitCount(); ++unit)
        benchmark::DoNotOptimize(tools::ConversionResultText(results[unit], 8).size());
    }
  }
}
BENCHMARK(BM_ConvertAndFormatAllSix)->Unit(benchmark::kMicrosecond);

void BM_MortgageOf1200Months(benchmark::State& state) {
  BenchPlatform platform;
  TForm1 form(platform.services);
  form.ProgramFolder = platform.temp.path() + u'/';
  form.BitBtn2Click();
  tools::TFc_Form1& window = *form.Fc_Form1;
  window.Mortgage1Click();
  for (auto _ : state) {
    window.MortgageEdits[0]->setText(QStringLiteral("250000"));
    window.MortgageEdits[1]->setText(QStringLiteral("4.35"));
    window.MortgageEdits[2]->setText(QStringLiteral("1200"));
    window.CalcBtnClick();
    benchmark::DoNotOptimize(window.ResultEdit->text().size());
  }
}
BENCHMARK(BM_MortgageOf1200Months)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
