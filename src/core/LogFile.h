#pragma once
#include <QString>

namespace core {

// Appends one line and a CR LF to a text log, creating the file when it is missing. The line
// stays one line (OneLineText). False when nothing or not all of it could be written (a
// missing folder, a read-only medium, a full disk); callers on an exit path go on regardless.
// `insideFolder`: see core::WriteTargetOf.
bool AppendLogLine(const QString& fileName, const QString& line, const QString& insideFolder = {});

}  // namespace core
