#pragma once

#include <QString>
#include <QStringList>

// A browser's acquisition folder sealed as the case manager seals it (its
// hash list, then its archive), and the sealed archive read back: its chain of
// custody against the files that it holds.
namespace SealedRecords {

// The hash list and the archive "<id>-archive.zip" of the acquisition folder
// of the investigator of that address, made by the sealing's own steps, in the
// case folder; the archive's path, empty with the reason in *error when a step
// failed.
QString seal(const QString& acquisitionFolder, const QString& email, QString* error);

// Read back with 7zz and sqlite3 from the sealed archive, unpacked below
// scratch: a line for each file of an evidence archive that its hash list or no
// chain-of-custody row names with its SHA-256, for each file of an evidence
// package (its summary's time stamps aside) that no row names so, and for each
// row whose file the archive does not hold with the row's SHA-256, unless a
// later "Evidence File Removed" row names it. Empty when all agree.
QStringList disagreements(const QString& archive, const QString& scratch);

// The integrity check of the sealed archive as the case manager runs it on
// one acquisition of a case: its issues as "code path" lines, empty when it
// verified.
QStringList integrityIssues(const QString& archive, const QString& work);

// The three above: the folder sealed, then its archive read back and checked,
// below scratch; what failed or disagrees, empty when all agree.
QStringList sealAndReadBack(const QString& acquisitionFolder, const QString& email, const QString& scratch);

} // namespace SealedRecords
