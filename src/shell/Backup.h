#pragma once
// The plain pieces of backup and restore: the backup folders and their record DATA.INI, the
// copy of a backup that keeps the one before it, and the files each restore brings back
// from the first-run snapshot in Backups\.
#include <QString>

#include "core/FolderCopy.h"

namespace shell {

inline constexpr char16_t kBackupFolder[] = u"LX2003 BACKUP";
inline constexpr char16_t kPreviousBackupFolder[] = u"Previous";
inline constexpr char16_t kBackupRecordFile[] = u"DATA.INI";
inline constexpr char16_t kBackupFailedMessage[] = u"Unable to backup data files - Please check for disk space.";
// The record's layout: [Data Backup] "Date: " as "dddd, d mmmm yyyy", "Time: " as "h:nn:ss".
inline constexpr char16_t kBackupDatePattern[] = u"dddd, d mmmm yyyy";
inline constexpr char16_t kBackupTimePattern[] = u"h:nn:ss";

// The record of the backup in `folder` (its DATA.INI).
struct BackupRecord {
  bool found = false;  // the file exists
  QString date, time;  // empty when missing
};
BackupRecord ReadBackupRecord(const QString& folder);
// Writes the date and time into `folder`'s DATA.INI (its other entries kept). False with
// `error` when it cannot be written.
[[nodiscard]] bool WriteBackupRecord(const QString& folder, const QString& date, const QString& time, QString* error);

// The copy of a backup of the data folder `source` into `target` (as target/Data). With
// `previous` given and an earlier backup in `target` (its DATA.INI), that backup's record and
// data are first copied into `previous` (as previous/Data); when that fails nothing of the
// earlier backup is touched. Every file is replaced only by its complete copy, so a backup
// that is interrupted leaves the earlier one whole in `target` or in `previous`. False with
// `error` on the first failure.
[[nodiscard]] bool BackupDataFolder(const QString& source, const QString& target, const QString& previous,
                                    QString* error, const core::CopyProgress& progress = {});

// ---- Restores from the first-run snapshot ----

enum class RestoreKind { FactorySettings, Locations, EventSchemes };

// The question before a restore, its caption and the message before the program ends.
QString RestoreQuestion(RestoreKind kind);
QString RestoreCaption(RestoreKind kind);
QString RestoredMessage(RestoreKind kind);

// The snapshot file or folder a restore needs and the snapshot lacks (the first one found
// missing); empty when the snapshot holds all it needs. `programFolder` ends with '/'.
QString MissingSnapshotPart(const QString& programFolder, RestoreKind kind);
// Copies the snapshot's files of a restore back into the program folder. False with `error`
// on the first file that cannot be copied.
[[nodiscard]] bool RestoreSnapshotFiles(const QString& programFolder, RestoreKind kind, QString* error);
// The message when the snapshot lacks a part: nothing is changed.
QString SnapshotMissingMessage(const QString& missing);

}  // namespace shell
