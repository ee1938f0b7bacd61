#pragma once
// The modules beside the program (orlenda-sound.so, orlenda-net.so) are loaded from its
// folder with their first use rather than linked, so their libraries cost the start nothing.
#include <QString>
#include <QtGlobal>

namespace platform {

// The entry point `entry` of the module `file` in `folder` (the running program's own folder
// when empty). The module stays loaded for the process: what it made runs its code until the
// program ends. Null with a readable reason in `error` when it cannot be loaded.
QFunctionPointer ResolveModuleEntry(const QString& folder, const char* file, const char* entry, QString* error);

}  // namespace platform
