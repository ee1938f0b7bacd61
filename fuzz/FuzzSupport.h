#pragma once
// What every fuzz target shares: the input's parts, scratch files for the readers that take a
// path, and the check that stops a run when a property does not hold.
//
// A target is one function, LLVMFuzzerTestOneInput, called with one input at a time: by
// libFuzzer in the sanitizer build, by ReplayMain.cpp elsewhere (each seed and saved crash
// once, as a test).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// The input split at NUL bytes into at most `count` parts (the last part keeps any further
// NULs). Text targets read part 0 as the file and use the others as what a writer stores, so
// a seed that is a plain file stays a plain file.
std::vector<QByteArray> SplitInput(const std::uint8_t* data, std::size_t size, int count);

// The path of `name` in this process's scratch folder. The folder lives on /dev/shm when the
// machine has it: the writers flush every file to disk, which on a real disk would make each
// run take milliseconds.
QString ScratchPath(const QString& name);
// The scratch folder itself (what the writers are told is the program folder).
QString ScratchFolder();
// Writes `data` as the whole of scratch file `name` and gives its path.
QString ScratchFile(const QString& name, QByteArrayView data);

// Stops the run with a message naming the property that failed; libFuzzer keeps the input.
[[noreturn]] void Fail(const char* property, const QString& detail = {});
inline void Check(bool holds, const char* property, const QString& detail = {}) {
  if (!holds) Fail(property, detail);
}

}  // namespace fuzz
