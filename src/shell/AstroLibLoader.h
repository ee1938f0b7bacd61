#pragma once
// Loading the astronomy library: always by its full path in the running program's own folder
// (never by a bare name the system would search for, nor from a folder a setting names), with every entry point found by name at once, so a
// library that lacks one is refused at start-up instead of failing at its first use.
#include <QString>
#include <memory>

#include "astrolib/AstroLib.h"

class QLibrary;

namespace shell {

// The library file in a folder (the running program's own).
QString AstroLibPath(const QString& folder);

// Loads the library file at `path` (made absolute) and finds every entry point. Gives the
// loaded library with `entries` filled, or nullptr with `entries` all null when the file does
// not load or lacks an entry point (`missingEntry` then names the entry point, or is empty
// for a file that does not load).
std::unique_ptr<QLibrary> LoadAstroLibrary(const QString& path, AstroLibEntryPoints& entries,
                                           QString* missingEntry = nullptr);

}  // namespace shell
