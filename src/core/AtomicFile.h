#pragma once
// Whole-file writes that either replace the file completely or leave the old one untouched:
// the data goes to a temporary file beside the target, which is then renamed over it.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace core {

// Writes `data` as the whole content of `path` (resolved case-blind; a new file gets the
// caller's spelling). On failure returns false, fills `error` with a readable reason and
// leaves any existing file as it was.
[[nodiscard]] bool WriteFileAtomically(const QString& path, QByteArrayView data, QString* error = nullptr);

// Copies `from` to `to` (both resolved case-blind) through a temporary file beside `to`,
// which then replaces `to` in one step: an existing `to` stays as it was until the copy is
// complete, and a failed copy leaves it untouched. False (with `error`) on failure.
[[nodiscard]] bool CopyFileAtomically(const QString& from, const QString& to, QString* error = nullptr);

// Reads a whole file (resolved case-blind). False (and `data` empty) when it cannot be
// opened or read to its end.
[[nodiscard]] bool ReadWholeFile(const QString& path, QByteArray& data);

}  // namespace core
