#pragma once
// The astronomy library the build made, loaded once as the program loads it; nothing when the
// build has not made it.
#include <QLibrary>
#include <memory>

#include "shell/AstroLibLoader.h"
#include "skytexts/SkyLibrary.h"

namespace skytest {

inline const skytexts::SkyLibrary* BuiltSkyLibrary() {
  static AstroLibEntryPoints entries{};
  static std::unique_ptr<QLibrary> library =
      shell::LoadAstroLibrary(QStringLiteral(ORLENDA_FACTORY_DIR "/" ASTROLIB_FILE_NAME), entries);
  static const skytexts::LoadedSkyLibrary sky(entries);
  return library ? &sky : nullptr;
}

}  // namespace skytest
