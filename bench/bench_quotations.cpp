// The quotation editor's operations on a file of 2,000 records: a move, a random quotation,
// a search through the whole file, Insert and Delete (each a rewrite of the whole file).
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "organiser/Quotations.h"
#include "platform/Dialogs.h"

namespace {

constexpr int kRecords = 2000;

// Every box answers Yes (Delete's question) and is otherwise ignored.
class YesDialogs final : public platform::Dialogs {
 public:
  int MessageDlg(const QString&, platform::MsgType, unsigned, const QString&) override { return platform::mrYes; }
  void ShowMessage(const QString&) override {}
  void ShowException(const QString&) override {}
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString ChooseFolder(const QString&, const QString&) override { return {}; }
};

// A file of 2,000 records of full-length texts, opened; only the last record's author is
// "Last".
struct QuoteFileFixture {
  QuoteFileFixture() {
    QByteArray bytes;
    for (int i = 0; i < kRecords; ++i) {
      const QString n = QString::number(i);
      bytes += organiser::EncodeQuoteRecord({QString(240, u'q') + n, i == kRecords - 1 ? QStringLiteral("Last") : u'A' + n,
                                             u'C' + QString::number(i % 20)});
    }
    QFile file(dir.filePath(QStringLiteral("QUOTES.DAT")));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    quotes.QuoteFile.Bind(file.fileName());
    quotes.Open();
    quotes.SeedRandom(1);
  }
  QTemporaryDir dir;
  organiser::TQuotations quotes;
  YesDialogs dialogs;
};

void BM_QuoteMove(benchmark::State& state) {
  QuoteFileFixture f;
  QString position, quotation, author, category;
  bool forward = true;
  for (auto _ : state) {
    (void)f.quotes.GoToQuoteTexts(forward ? organiser::qmNext : organiser::qmPrevious, position, quotation, author, category);
    forward = !forward;
    benchmark::DoNotOptimize(quotation);
  }
}
BENCHMARK(BM_QuoteMove);

void BM_RandomQuote(benchmark::State& state) {
  QuoteFileFixture f;
  for (auto _ : state) {
    f.quotes.RandomQuote();
    benchmark::DoNotOptimize(f.quotes.Editor);
  }
}
BENCHMARK(BM_RandomQuote);

// From the first record to the last, the one that matches.
void BM_FindQuoteThrough2000(benchmark::State& state) {
  QuoteFileFixture f;
  for (auto _ : state) {
    f.quotes.FindQuoteByAuthor(QStringLiteral("Last"), true, f.dialogs);
    benchmark::DoNotOptimize(f.quotes.Position);
  }
}
BENCHMARK(BM_FindQuoteThrough2000)->Unit(benchmark::kMillisecond);

// Insert and Delete in turn at the middle record, so the file keeps its 2,000 records; only
// the one operation is timed.
void InsertAndDelete(benchmark::State& state, bool timeInsert) {
  QuoteFileFixture f;
  f.quotes.Position = kRecords / 2;
  f.quotes.ShowCurrentQuote();
  for (auto _ : state) {
    if (!timeInsert) state.PauseTiming();
    f.quotes.InsertRec(f.dialogs);
    if (timeInsert)
      state.PauseTiming();
    else
      state.ResumeTiming();
    f.quotes.DeleteRec(f.dialogs);
    if (timeInsert) state.ResumeTiming();
  }
}
void BM_InsertIn2000(benchmark::State& state) { InsertAndDelete(state, true); }
void BM_DeleteIn2000(benchmark::State& state) { InsertAndDelete(state, false); }
BENCHMARK(BM_InsertIn2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteIn2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
