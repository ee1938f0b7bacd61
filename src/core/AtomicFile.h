#pragma once
// Whole-file writes that either replace the file completely or leave the old one untouched:
// the data goes to a temporary file beside the target, which is then renamed over it.
//
// Symbolic links. Every writer follows one rule, given by `insideFolder`:
// - the files of the program folder pass that folder. A link there (the file itself, or a
//   folder on its way) is written through only when where it leads lies inside the program
//   folder too; otherwise nothing is written and the error says why. So a settings file that
//   was linked to another of the user's files can never rewrite that file, and a dangling
//   link can never create a file elsewhere;
// - files outside it (the registry store, the autostart entry, the user's own folders) pass
//   nothing and follow links, as users expect of their own configuration files.
// Either way a link stays a link: the file it leads to is what gets replaced.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

class QFileDevice;

namespace core {

// What the atomic writers add to the target's name for the temporary file they write beside
// it (a copy of a folder passes such leftovers over).
inline constexpr QStringView kPartialCopySuffix = u".part~";

// The file a write to `path` (resolved case-blind) changes: where the path leads once every
// link on it is followed. False (with `error`) when `insideFolder` is given and that place
// lies outside it.
[[nodiscard]] bool WriteTargetOf(const QString& path, const QString& insideFolder, QString& target, QString* error = nullptr);

// Writes `data` as the whole content of `path` (resolved case-blind; a new file gets the
// caller's spelling). On failure returns false, fills `error` with a readable reason and
// leaves any existing file as it was.
[[nodiscard]] bool WriteFileAtomically(const QString& path, QByteArrayView data, QString* error = nullptr,
                         const QString& insideFolder = {});

// Copies `from` to `to` (both resolved case-blind) through a temporary file beside `to`,
// which then replaces `to` in one step: an existing `to` stays as it was until the copy is
// complete, and a failed copy leaves it untouched. False (with `error`) on failure.
[[nodiscard]] bool CopyFileAtomically(const QString& from, const QString& to, QString* error = nullptr,
                        const QString& insideFolder = {});

// Keeps what `path` holds now under the name `copy` (replacing an older `copy`), for a rewrite
// of `path` that follows. Where the file system allows, `copy` becomes a second name of the
// same file, so no byte is read or written however large the file is (the atomic rewrite of
// `path` then leaves `copy` the old text); elsewhere the bytes are copied. False (with
// `error`) on failure, or when a link on either name leads outside `insideFolder`.
[[nodiscard]] bool KeepAside(const QString& path, const QString& copy, QString* error = nullptr,
                             const QString& insideFolder = {});

// Reads a whole file (resolved case-blind). False (and `data` empty) when it cannot be
// opened or read to its end, or (with `maxBytes` not negative) when it holds more than
// `maxBytes` bytes, which `tooLarge` then tells; such a file is not read further (a link to
// a device that never ends is such a file).
[[nodiscard]] bool ReadWholeFile(const QString& path, QByteArray& data, qint64 maxBytes = -1, bool* tooLarge = nullptr);

// Writes all of `data` to an open file. A short write is tried again, so that a failure
// gives the system's reason (a full disk says so) instead of none. False on failure.
[[nodiscard]] bool WriteAll(QFileDevice& file, QByteArrayView data);

}  // namespace core
