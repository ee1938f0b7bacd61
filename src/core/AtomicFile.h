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

class QFile;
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

// Why a file could not be read.
enum class ReadFault {
  None,
  Missing,     // nothing of that name
  NotRegular,  // a pipe, a device, a socket or a folder stands in the file's place
  TooLarge,    // larger than the reader's limit: more than a file of its kind ever holds
  Unreadable,  // there, but the system refuses to read it (rights, an input/output error)
};

// No limit: for tools and tests that read files they made themselves. The program's readers
// each name the largest file of their kind.
inline constexpr qint64 kNoReadLimit = -1;

// Opens `path` (resolved case-blind) for reading without ever waiting: the name is opened
// without blocking and anything but a regular file is refused at once, so a pipe that no
// one writes to cannot stop the program and a device cannot feed it without end. With
// `maxBytes` not negative a file larger than that is refused (TooLarge) before a byte is
// read. `file` is open on success only.
[[nodiscard]] ReadFault OpenForReading(QFile& file, const QString& path, qint64 maxBytes = -1);

// Reads a whole file (resolved case-blind) of at most `maxBytes` bytes: every reader names
// the largest file its format can hold. On failure `data` is empty and the fault says why;
// a file that is too large is not read further.
[[nodiscard]] ReadFault ReadFileBytes(const QString& path, QByteArray& data, qint64 maxBytes);
// The same as a yes or no, with `tooLarge` telling that fault apart.
[[nodiscard]] bool ReadWholeFile(const QString& path, QByteArray& data, qint64 maxBytes, bool* tooLarge = nullptr);

// Why a file was not read, as a clause for a message ("it is larger than 4 MB, more than
// such a file holds"); `maxBytes` is the reader's limit.
QString ReadFaultText(ReadFault fault, qint64 maxBytes);
// The message for a data file that is there but cannot be used (any fault but Missing): its
// path, why, and that it is kept as it is and not written over.
QString UnreadableFileMessage(const QString& path, ReadFault fault, qint64 maxBytes);
// A size for a message: "512 bytes", "64 KB", "4 MB".
QString ByteSizeText(qint64 bytes);

// Writes all of `data` to an open file. A short write is tried again, so that a failure
// gives the system's reason (a full disk says so) instead of none. False on failure.
[[nodiscard]] bool WriteAll(QFileDevice& file, QByteArrayView data);

}  // namespace core
