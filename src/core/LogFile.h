#pragma once
#include <QString>

namespace core {

// Appends one line and a CR LF to a text log, creating the file when it is missing.
// Errors are not reported (a missing folder or a read-only medium writes nothing);
// the result is always true, as callers on an exit path go on regardless.
bool AppendLogLine(const QString& fileName, const QString& line);

}  // namespace core
