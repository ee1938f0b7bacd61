#pragma once
// The registry values around the settings: the program's own key with its "Path", and the
// switch that turns the start-up run log on for one start.
#include <QString>

namespace platform {
class Registry;
}

namespace settings {

// The program's key under the machine-wide root.
inline constexpr char16_t kProgramKey[] = u"Software\\Orlenda\\";
inline constexpr char16_t kProgramPathValue[] = u"Path";
// The run-log switch: "1" logs the next start, "0" (or no value) does not.
inline constexpr char16_t kDiagnosticsValue[] = u"Diagnostics";

// The program folder, with a trailing '/': the folder of the program file named by the
// registry's "Path" value when it is a trusted folder (TrustedProgramFolder), else the folder
// of `programFile` (the running program).
QString ProgramFolderFromRegistry(platform::Registry& registry, const QString& programFile);

// Whether a folder named by a setting may serve as the program folder: an absolute path to a
// folder that exists, belongs to the user running the program and that no one else may write
// to. (Its files decide what the program reads and writes; a folder others can write to
// would let them decide.) A relative path is never trusted: it would depend on the folder
// the program was started from.
bool TrustedProgramFolder(const QString& folder);

// True when the run-log switch reads "1".
bool ReadDiagnosticsSwitch(platform::Registry& registry);
// Sets the switch back to "0", so that a switched-on run log covers one start only.
void ResetDiagnosticsSwitch(platform::Registry& registry);

}  // namespace settings
