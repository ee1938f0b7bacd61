#pragma once
// What every generator of the factory shares: reading the text sources compiled into the
// factory, and writing the program's files in its own formats (Windows-1252, CR LF, atomic).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace factory {

// The lines of a text source (UTF-8, LF or CR LF), without its comment lines (those whose
// first character is '#'). False, with a message in `error`, when the source is missing.
bool ReadSource(const QString& name, QStringList& lines, QString* error);

// Splits a source line at tabs (empty fields kept).
QStringList SplitFields(const QString& line);

// Writes a text data file of the program: one line per entry, CR LF, Windows-1252, written
// atomically, its folders created. A character that Windows-1252 cannot hold is an error
// (the file would otherwise silently get a '?').
bool WriteDataFile(const QString& folder, const QString& relative, const QStringList& lines,
                   QString* error);

// Writes a binary file of the program atomically, its folders created.
bool WriteBinaryFile(const QString& folder, const QString& relative, const QByteArray& data,
                     QString* error);

// Stores a message for the caller and answers false, so a generator can `return Fail(...)`.
bool Fail(QString* error, const QString& message);

// True when every character of the text has a Windows-1252 byte.
bool FitsCp1252(const QString& text);

// Parses a whole decimal integer; false when the text is not one.
bool ParseInt(const QString& text, int& value);

}  // namespace factory
