// Start-up as the user waits for it: the main window made and its start-up run on a copy of
// the program folder the build makes (started a few times before, as a user's is), up to the
// first date shown (and the few steps after it), then the window shown and painted once.
// Nothing may come up: a message fails the run.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PlatformServices.h"
#include "platform/ProcessExit.h"
#include "platform/Registry.h"
#include "platform/XdgShell.h"
#include "shell/PicturesAhead.h"
#include "shell/TForm1.h"
#include "FolderCopy.h"
#include "OffscreenMain.h"

namespace {

// Answers every message with its first button and counts them.
class CountingDialogs final : public platform::Dialogs {
 public:
  int MessageDlg(const QString& text, platform::MsgType, unsigned, const QString&) override {
    ++count;
    last = text;
    return platform::mrOk;
  }
  void ShowMessage(const QString& text) override { MessageDlg(text, platform::MsgType::Custom, platform::mbOK, {}); }
  void ShowException(const QString& message) override { ShowMessage(message); }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString ChooseFolder(const QString&, const QString&) override { return {}; }
  int count = 0;
  QString last;
};

// An exit during start-up is a failed run, not the end of the benchmark program.
struct StartupEnded {
  int code;
};
class ThrowingExit final : public platform::ProcessExit {
 public:
  [[noreturn]] void Exit(int code) override { throw StartupEnded{code}; }
};

struct Machine {
  Machine() : registry(temp.path() + QStringLiteral("/registry.ini")), shell(temp.path() + QStringLiteral("/Windows")) {
    folder = temp.path() + QStringLiteral("/Orlenda/");
    ok = CopyFolder(QStringLiteral(ORLENDA_FACTORY_DIR), folder) && PastFirstStarts(folder);
    services.shell = &shell;
  }
  QTemporaryDir temp;
  QString folder;
  bool ok = false;
  platform::SystemClockTime clock;
  CountingDialogs dialogs;
  ThrowingExit exit;
  platform::StoreRegistry registry;
  platform::DesktopLauncher launcher;
  platform::XdgShell shell;
  platform::PlatformServices services{clock, dialogs, exit, registry, launcher};
};

// Runs start-up on the machine's program folder until the first date is shown. A message
// fails the run, except one that begins with `expected`. `prepare` runs untimed before each
// start.
void RunStartup(benchmark::State& state, Machine& machine, const QString& expected = {},
                const std::function<void()>& prepare = {}) {
  for (auto _ : state) {
    // Every start is a start after the first few: the count goes back each time, so no run
    // reaches the automatic backup of every 21st start.
    state.PauseTiming();
    if (!PastFirstStarts(machine.folder)) {
      state.SkipWithError("the start count could not be written");
      break;
    }
    if (prepare) prepare();
    machine.dialogs.count = 0;
    state.ResumeTiming();
    // As main does: the pictures every start reads, and the shown month's, are read on other
    // threads meanwhile.
    const QString programFile = machine.folder + QStringLiteral("orlenda");
    const QString programFolder = TForm1::ProgramFolderFor(machine.registry, programFile);
    shell::TPicturesAhead pictures(shell::AlwaysReadPictures(programFolder));
    shell::TMonthPicturesDecoding monthPicture =
        shell::ShownMonthPictureAhead(programFolder, machine.clock.Now().date().month(), shell::kMonthPictureBox);
    auto form = std::make_unique<TForm1>(machine.services);
    form->PicturesAhead = std::move(pictures);
    form->MonthPicturesDecoding = std::move(monthPicture);
    form->ProgramFile = programFile;
    try {
      form->FormCreate();
    } catch (const StartupEnded&) {
      state.SkipWithError(("start-up ended: " + machine.dialogs.last).toStdString().c_str());
      break;
    }
    if (machine.dialogs.count != 0 && (expected.isEmpty() || !machine.dialogs.last.startsWith(expected))) {
      state.SkipWithError(("start-up showed a message: " + machine.dialogs.last).toStdString().c_str());
      break;
    }
    // The window on the screen, painted: what the user waits for.
    form->show();
    form->repaint();
    benchmark::DoNotOptimize(form->ChosenDay);
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
}

void BM_StartupToFirstShownDate(benchmark::State& state) {
  Machine machine;
  if (!machine.ok) {
    state.SkipWithError("the build's program folder could not be copied");
    return;
  }
  RunStartup(state, machine);
}
BENCHMARK(BM_StartupToFirstShownDate)->Unit(benchmark::kMillisecond);

// The same with a settings file grown to a million lines (a careless tool, or someone who
// wants the program to hang): they stand first in the section start-up reads most. The file
// is damaged: start-up must not read through it, and goes on within half a second. Each start
// meets the file anew (start-up may put the damaged file aside).
void BM_StartupWithAMillionLineSettingsFile(benchmark::State& state) {
  Machine machine;
  const QString path = machine.folder + QStringLiteral("LX600.INI");
  QFile ini(path);
  QByteArray original;
  if (machine.ok && ini.open(QIODevice::ReadOnly)) original = ini.readAll();
  ini.close();
  const qsizetype head = original.indexOf("\r\n") + 2;  // after "[Settings]"
  if (!original.startsWith("[Settings]")) {
    state.SkipWithError("the build's program folder could not be copied");
    return;
  }
  QByteArray grown = original.left(head);
  grown.reserve(30 * 1000 * 1000);
  for (int i = 0; i < 1000000; ++i) grown += "Unused Key " + QByteArray::number(i) + ": =" + QByteArray::number(i) + "\r\n";
  grown += original.mid(head);
  state.counters["lines"] = double(grown.count('\n'));
  RunStartup(state, machine, QStringLiteral("Orlenda"), [&] {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(grown) != grown.size())
      state.SkipWithError("the settings file could not be written");
  });
}
BENCHMARK(BM_StartupWithAMillionLineSettingsFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
