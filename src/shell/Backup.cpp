/*
 * Copies the data folder into a backup with a dated record beside it, and puts the first-run files
 * back from the snapshot under Backups. A backup takes two calls: BackupDataFolder copies the
 * files and WriteBackupRecord dates them. A restore takes MissingSnapshotPart first and
 * RestoreSnapshotFiles after it; the second does not call the first, so the caller must keep that
 * order. Both use the same scheme and location tables, while the factory check has patterns of its
 * own. The remaining functions supply the texts of the dialogs.
 */
#include "shell/Backup.h"

#include <QDir>

#include "core/AtomicFile.h"
#include "core/ProfileFile.h"
#include "core/ProgramPaths.h"

namespace shell {

namespace {

QString Record(const QString& folder) { return core::JoinPath(folder, u"/DATA.INI"); }

// The snapshot's folders.
QString SnapshotData(const QString& programFolder) { return core::JoinPath(programFolder, u"Backups\\Data"); }
QString SnapshotIni(const QString& programFolder) { return core::JoinPath(programFolder, u"Backups\\INI"); }

struct Transfer {
  const char16_t* pattern;
  bool fromIniSnapshot;  // from Backups/INI into the program folder, else Backups/Data into Data/
};

// What a factory or scheme restore copies, in its order.
constexpr Transfer kFactoryTransfers[] = {{u"*.txt", false}, {u"*.ini", false}, {u"*.dat", false}, {u"*.ini", true}};
// Both patterns must stay in Backups/Data: MissingSnapshotPart looks for them there without asking
// fromIniSnapshot.
constexpr Transfer kSchemeTransfers[] = {{u"Scheme*.txt", false}, {u"SCHEMES*.ini", false}};
// Full names, not patterns: a locations restore needs both files.
constexpr const char16_t* kLocationFiles[] = {u"Memorised Locations.TXT", u"User Defined.TXT"};

}  // namespace

BackupRecord ReadBackupRecord(const QString& folder) {
  BackupRecord record;
  const QString path = Record(folder);
  record.found = core::FileExists(path);
  // Without a record the date and time stay empty. They can also be empty when found is true, if
  // the file lacks the keys.
  if (!record.found) return record;
  const core::ProfileFile file(path);
  record.date = file.ReadString(u"Data Backup", u"Date: ", QString());
  record.time = file.ReadString(u"Data Backup", u"Time: ", QString());
  return record;
}

bool WriteBackupRecord(const QString& folder, const QString& date, const QString& time, QString* error) {
  core::ProfileFile file(Record(folder));
  // The colon and the blank belong to the key; ReadBackupRecord asks for exactly the same text.
  file.WriteString(u"Data Backup", u"Date: ", date);
  file.WriteString(u"Data Backup", u"Time: ", time);
  return file.UpdateFile(error);
}

bool BackupDataFolder(const QString& source, const QString& target, const QString& previous, QString* error,
                      const core::CopyProgress& progress) {
  // The backup already in target is handed on to previous before anything is written to target, so
  // a failure up to that point leaves it as it was. No record in target means there is no earlier
  // backup to hand on, and an empty previous turns this step off.
  if (!previous.isEmpty() && core::FileExists(Record(target))) {
    if (!core::CopyFileAtomically(Record(target), Record(previous), error)) return false;
    const QString earlier = core::JoinPath(target, u"/Data");
    // A record without a Data folder is handed on alone and is no failure.
    if (core::DirectoryExists(earlier) &&
        !core::CopyFolderTree(earlier, core::JoinPath(previous, u"/Data"), error, {}, progress))
      return false;
  }
  // The record in target is not touched here: until WriteBackupRecord is called it still carries
  // the earlier date.
  return core::CopyFolderTree(source, core::JoinPath(target, u"/Data"), error, {}, progress);
}

QString RestoreQuestion(RestoreKind kind) {
  switch (kind) {
    case RestoreKind::FactorySettings:
      return QStringLiteral("Are you sure you want to restore the default settings?\r\rPlease note - all settings "
                            "will default to the factory setting!");
    case RestoreKind::Locations:
      return QStringLiteral("Are you sure you want to restore your locations?\r\rPlease note - all memorised and "
                            "user-defined locations will return to the factory setting!");
    case RestoreKind::EventSchemes:
      return QStringLiteral("Are you sure you want to restore the original event schemes?\r\rPlease note - all "
                            "memorised events will return to the factory setting!");
  }
  // Reached only by a value outside the enumeration; the empty text then stands for no question.
  return {};
}

QString RestoreCaption(RestoreKind kind) {
  return kind == RestoreKind::Locations ? QStringLiteral("Orlenda Restore Settings") : QStringLiteral("Restore Settings");
}

QString RestoredMessage(RestoreKind kind) {
  // The shared ending announces that the program closes, but nothing here closes it: that is left
  // to the caller.
  const QString close =
      QStringLiteral(" Orlenda will now close down. \r\rClick Ok and then double-click the Orlenda icon on your desktop.");
  switch (kind) {
    case RestoreKind::FactorySettings: return QStringLiteral("Initial file settings restored!") + close;
    case RestoreKind::Locations: return QStringLiteral("All location settings restored!") + close;
    case RestoreKind::EventSchemes: return QStringLiteral("All event schemes now restored!") + close;
  }
  return {};
}

QString MissingSnapshotPart(const QString& programFolder, RestoreKind kind) {
  const QString data = SnapshotData(programFolder);
  const QString ini = SnapshotIni(programFolder);
  if (kind == RestoreKind::Locations) {
    // The first missing file is returned by its path, and an empty text means that nothing is
    // missing.
    for (const char16_t* name : kLocationFiles) {
      const QString file = core::JoinPath(data, u'/' + QString::fromUtf16(name));
      if (!core::FileExists(file)) return file;
    }
    return {};
  }
  // A factory restore needs data files and settings files; a scheme restore the schemes and
  // their settings file.
  if (kind == RestoreKind::FactorySettings) {
    // Only the *.txt files of Backups/Data and the *.ini files of Backups/INI are asked for; the
    // *.dat and *.ini files of Backups/Data are not checked. What is returned is the folder, not a
    // file.
    if (core::MatchingFiles(data, QStringLiteral("*.txt")).isEmpty()) return data;
    if (core::MatchingFiles(ini, QStringLiteral("*.ini")).isEmpty()) return ini;
    return {};
  }
  // The path returned ends in the pattern, for example "Scheme*.txt", as there is no single file
  // to name.
  for (const Transfer& t : kSchemeTransfers)
    if (core::MatchingFiles(data, QString::fromUtf16(t.pattern)).isEmpty())
      return core::JoinPath(data, u'/' + QString::fromUtf16(t.pattern));
  return {};
}

bool RestoreSnapshotFiles(const QString& programFolder, RestoreKind kind, QString* error) {
  const QString data = SnapshotData(programFolder);
  const QString target = core::JoinPath(programFolder, u"Data");
  if (kind == RestoreKind::Locations) {
    for (const char16_t* name : kLocationFiles) {
      const QString file = u'/' + QString::fromUtf16(name);
      // Stops at the first failure. Each file is replaced as a whole, but the first stays restored
      // when the second fails.
      if (!core::CopyFileAtomically(core::JoinPath(data, file), core::JoinPath(target, file), error, programFolder))
        return false;
    }
    return true;
  }
  // The flag chooses source and target together: *.ini with the flag goes from Backups/INI to the
  // program folder, and without it from Backups/Data to Data. This is why the factory table can
  // hold *.ini twice.
  const auto copy = [&](const Transfer& t) {
    return t.fromIniSnapshot ? core::CopyMatchingFiles(SnapshotIni(programFolder), QString::fromUtf16(t.pattern),
                                                       programFolder, error, programFolder)
                             : core::CopyMatchingFiles(data, QString::fromUtf16(t.pattern), target, error, programFolder);
  };
  if (kind == RestoreKind::FactorySettings) {
    // Nothing is rolled back: when the third pattern fails, the files of the first two are already
    // restored.
    for (const Transfer& t : kFactoryTransfers)
      if (!copy(t)) return false;
    return true;
  }
  for (const Transfer& t : kSchemeTransfers)
    if (!copy(t)) return false;
  return true;
}

// Expects the path from MissingSnapshotPart. Its last sentence is true only when it is shown
// before RestoreSnapshotFiles has run.
QString SnapshotMissingMessage(const QString& missing) {
  return QStringLiteral("Orlenda cannot restore these settings: the copy of its first-run files is missing\r") +
         missing + QStringLiteral("\r\rNothing has been changed.");
}

}  // namespace shell
