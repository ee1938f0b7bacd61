#pragma once
// File names as the program spells them: with '\' separators, doubled separators where two
// pieces were joined, and one file spelt in several letter cases ("DATA\DIARY.TXT",
// "Data\Diary.txt"). On Linux every such name goes through ResolvePath before it touches
// the disk.
#include <QString>
#include <QStringView>

namespace core {

// '\' becomes '/', and runs of separators collapse into one ("a\\b//c" -> "a/b/c").
QString NormaliseSeparators(QStringView path);

// Normalises the separators, then matches every component against what exists on disk
// without regard to case. Components that exist keep the disk's spelling; from the first
// component that does not exist on, the caller's spelling is kept (so a new file gets the
// writer's spelling). An exact match wins over a case-blind one.
QString ResolvePath(QStringView path);

// Joins a folder and a relative name as the program does (folder + name, either may carry
// separators) and resolves the result.
QString JoinPath(QStringView folder, QStringView name);

// Existence tests through ResolvePath.
bool FileExists(QStringView path);       // a regular file (or a link to one)
bool DirectoryExists(QStringView path);

// Creates the folder and its missing parents (case-blind for the parts that exist).
bool ForceDirectories(QStringView path);

}  // namespace core
