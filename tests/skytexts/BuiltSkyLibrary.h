#pragma once
// The astronomy library the build made, loaded once as the program loads it; nothing when the
// build has not made it.
#include <QLibrary>
#include <memory>

#include "shell/AstroLibLoader.h"
#include "skytexts/SkyLibrary.h"

namespace skytest {

inline const AstroLibEntryPoints* BuiltSkyEntries() {
  static AstroLibEntryPoints entries{};
  static std::unique_ptr<QLibrary> library =
      shell::LoadAstroLibrary(QStringLiteral(ORLENDA_FACTORY_DIR "/" ASTROLIB_FILE_NAME), entries);
  return library ? &entries : nullptr;
}

inline const skytexts::SkyLibrary* BuiltSkyLibrary() {
  const AstroLibEntryPoints* entries = BuiltSkyEntries();
  if (!entries) return nullptr;
  static const skytexts::LoadedSkyLibrary sky(*entries);
  return &sky;
}

}  // namespace skytest
