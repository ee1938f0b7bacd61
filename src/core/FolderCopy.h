#pragma once
// Copies of whole folders and of a folder's matching files, for backups, restores and the
// first-run snapshot. Every file goes through a temporary name beside its target and is then
// renamed over it (CopyFileAtomically), so a copy that is interrupted, even by a killed
// process, never leaves a half-copied file where a good one was: each target file is either
// its old complete self or the new complete copy.
#include <QString>
#include <functional>

namespace core {

// What a copy does with a file its target already holds: replace it, or keep it (a snapshot
// that must never change once taken).
enum class ExistingFiles { Replace, Keep };

// Called with each source file just before it is copied (tests watch the copy's progress).
using CopyProgress = std::function<void(const QString& sourceFile)>;

// `to` becomes a copy of the folder `from` with everything below it: missing folders are
// made, files of the same name are replaced, files only `to` has are kept. Links to folders
// are not followed; the temporary files of an interrupted earlier copy are not copied. False
// (with `error`) on the first failure; the files copied until then stay. `insideFolder`: the
// rule on links of the writes (AtomicFile.h).
[[nodiscard]] bool CopyFolderTree(const QString& from, const QString& to, QString* error = nullptr,
                                  const QString& insideFolder = {}, const CopyProgress& progress = {},
                                  ExistingFiles existing = ExistingFiles::Replace);

// Copies the files directly in `folder` whose names match `pattern` (wildcards '*' and '?',
// letter case ignored) into the folder `to`, made when missing. No match is no failure. False
// (with `error`) when `folder` is missing or a file cannot be copied.
[[nodiscard]] bool CopyMatchingFiles(const QString& folder, const QString& pattern, const QString& to,
                                     QString* error = nullptr, const QString& insideFolder = {},
                                     ExistingFiles existing = ExistingFiles::Replace);

// The names of the files directly in `folder` that match `pattern` as above, sorted.
QStringList MatchingFiles(const QString& folder, const QString& pattern);

}  // namespace core
