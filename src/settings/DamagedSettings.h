#pragma once
// Settings files that start-up could not read as written: emptied, cut short, overwritten
// with other bytes, holding values of the wrong type, or not there at all. Start-up falls
// back to the first-run value of every key it could not use (so such a file behaves like a
// fresh one), tells the user once, and writes the file again whole with the values in use,
// keeping the damaged text beside it (a missing file is simply made).
#include <QString>
#include <QStringList>

#include "settings/Settings.h"

namespace settings {

// The name a damaged file's old text is kept under: "LX600.INI" -> "LX600.INI.damaged".
QString DamagedCopyName(const QString& file);

// The one message of a start that met damaged settings files (`files`, as SettingsStore.h
// names them; those of `absent` were not there at all). `rewritten` says whether they were
// written again (the damaged texts then kept under DamagedCopyName).
QString DamagedSettingsMessage(const QStringList& files, bool rewritten, const QStringList& absent = {});

// Writes each of `files` again whole with the values of `s` (SettingsFileText), after
// keeping its present text under DamagedCopyName (core::KeepAside: nothing of a huge file is
// read); a file that is not there is made. A file that cannot be opened (or is no file but a
// device or a pipe) is left as it is (what it holds is not known), and so is one that links
// out of the program folder. False with `error` naming every file not rewritten.
[[nodiscard]] bool RewriteDamagedSettingsFiles(const QString& programFolder, const QStringList& files,
                                               const TSettings& s, QString* error);

}  // namespace settings
