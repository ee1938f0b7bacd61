#pragma once
// The generators of the program folder, one per kind of file. Each writes its files into the
// program folder `folder` and answers false with a readable `error` when it cannot; the
// factory's main runs them in its list of steps.
#include <QString>

namespace factory {

// DIAGNOSTICS\ and Snapshots\, which the error log, the diagnostics report and the
// snapshots write into.
bool WriteProgramFolders(const QString& folder, QString* error);

// Data\TimeZones.TXT, the nine region city files, Data\User Defined.TXT and
// Data\Memorised Locations.TXT.
bool WriteCityFiles(const QString& folder, QString* error);

// Data\Scheme601.TXT (the Great Britain events) and Data\v6 Extra Events.TXT.
bool WriteEventSchemes(const QString& folder, QString* error);

// Data\CONTACTS.TXT with a few fictional contacts.
bool WriteContacts(const QString& folder, QString* error);

// Data\QUOTES.DAT, the quotation records.
bool WriteQuotations(const QString& folder, QString* error);

// Data\OTHISDAY.TXT and the 366 day files under On This Day\.
bool WriteOnThisDay(const QString& folder, QString* error);

// Data\DIARY.TXT (2000 to 2009) and Data\DIARY_2010.TXT, both empty diaries.
bool WriteDiaryFiles(const QString& folder, QString* error);

// Data\SAINTS.TXT: 365 lines, line n the saint of day n of a common year.
bool WriteSaintTexts(const QString& folder, QString* error);

// TIPS.TXT, one tip of the day per line.
bool WriteTips(const QString& folder, QString* error);

// TIMESERVER.TXT, one time server per line.
bool WriteTimeServers(const QString& folder, QString* error);

// The folder "LX 2007 URLs" of Internet links (desktop entries of type Link), which the
// program copies into the Favorites folder.
bool WriteInternetLinks(const QString& folder, QString* error);

// README.TXT: what Orlenda is, where its help and files are; the read-me shortcuts open it.
bool WriteReadMe(const QString& folder, QString* error);

// NOTICES.TXT: where the data of the folder comes from, with the attributions its licences ask for.
bool WriteNotices(const QString& folder, QString* error);

}  // namespace factory
