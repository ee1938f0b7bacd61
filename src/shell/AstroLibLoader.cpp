/*
 * Loads the astronomy library and gives the rest of the program a table of its functions. The
 * table is all or nothing: it is filled only after each entry point has been found. LoadAstroLib
 * keeps the library handle beside the table, because the addresses are good only while the library
 * stays loaded.
 */
#include "shell/AstroLibLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <utility>

#include "core/ProgramPaths.h"
#include "shell/ShellPart.h"

namespace shell {
namespace {

template <class Proc>
bool Resolve(QLibrary& library, const char* name, Proc& slot, QString* missingEntry) {
  // The cast takes its type from the slot. Only the name is looked up, so the declared signature
  // has to match the library's.
  slot = reinterpret_cast<Proc>(library.resolve(name));
  if (!slot && missingEntry) *missingEntry = QString::fromLatin1(name);
  return slot != nullptr;
}

}  // namespace

QString AstroLibPath(const QString& folder) {
  return core::JoinPath(folder, QStringLiteral(ASTROLIB_FILE_NAME));
}

std::unique_ptr<QLibrary> LoadAstroLibrary(const QString& path, AstroLibEntryPoints& entries, QString* missingEntry) {
  entries = {};
  if (missingEntry) missingEntry->clear();
  auto library = std::make_unique<QLibrary>(QFileInfo(path).absoluteFilePath());
  if (!library->load()) return nullptr;
  // Filled apart from the caller's table, so a partial result never reaches it.
  AstroLibEntryPoints found{};
  // The chain stops at the first entry point that is not found, so missingEntry names that one.
  const bool complete = Resolve(*library, "RiseAndSet", found.RiseAndSet, missingEntry) &&
                        Resolve(*library, "GregToJul", found.GregToJul, missingEntry) &&
                        Resolve(*library, "JulToGreg", found.JulToGreg, missingEntry) &&
                        Resolve(*library, "NowTimes", found.NowTimes, missingEntry) &&
                        Resolve(*library, "CalcNextMoonPhases", found.CalcNextMoonPhases, missingEntry) &&
                        Resolve(*library, "CalcMoonsFraction", found.CalcMoonsFraction, missingEntry) &&
                        Resolve(*library, "EarthDistance", found.EarthDistance, missingEntry) &&
                        Resolve(*library, "DateDifference", found.DateDifference, missingEntry) &&
                        Resolve(*library, "FirstEquinox", found.FirstEquinox, missingEntry) &&
                        Resolve(*library, "AstroExtras", found.AstroExtras, missingEntry) &&
                        Resolve(*library, "AstroExtras2", found.AstroExtras2, missingEntry);
  if (!complete) {
    // Destroying a QLibrary does not unload the file, so this is done explicitly.
    library->unload();
    return nullptr;
  }
  entries = found;
  return library;
}

}  // namespace shell

void ShellPart::LoadAstroLib() {
  FreeAstroLib();  // a second load never leaks the first
  // Cleared before the new load, so no address from the earlier library remains.
  astroLibEntries_ = {};
  const QString path = shell::AstroLibPath(QFileInfo(RunningProgramFile()).absolutePath());
  FileError(path);
  std::unique_ptr<QLibrary> library = shell::LoadAstroLibrary(path, astroLibEntries_);
  // A file that is there but does not load, or lacks an entry point, is as good as missing:
  // the program cannot work without any of them.
  if (!library) MissingFileExit(path);
  AstroLibHandle = std::move(library);
}

QString ShellPart::RunningProgramFile() const {
  return ProgramFile.isEmpty() ? QCoreApplication::applicationFilePath() : ProgramFile;
}

const AstroLibEntryPoints& ShellPart::AstroLib() const {
  // One static table of nulls, so the returned reference stays valid when no library is loaded.
  static const AstroLibEntryPoints kNone{};
  return AstroLibLoaded() ? astroLibEntries_ : kNone;
}
