#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The removals of case files, kept in the case's own database (its table
// "CaseFileRemovals", beside the row of the case), which the closure seals in
// the case package and the import carries: which file went, when and by whom,
// its digests, and which of its stored files were deleted. The case report
// lists them. Written in English words, whatever the interface language.
namespace CaseFileRemovals {

inline constexpr const char* TableName = "CaseFileRemovals";

struct Removal
{
    QString fileName;
    QString removedAt; // ISO 8601 in UTC, with milliseconds
    QString removedBy;
    QString addedAt; // as the case file's summary stored it; empty when unreadable
    QString comment;
    qint64 sizeBytes = -1; // of the file; -1 when unknown
    QString sha256;        // of the file, as its summary stored it
    QString packageSha256;
    QString summarySha256;
    QStringList deletedFiles; // relative to the case folder, in the order they went
    bool complete = false;    // every stored file of the case file went
};

// The case database of a case folder ("<case folder>/<case id>-DB.sqlite").
QString databasePath(const QString& caseFolder, const QString& caseId);

// A write to the case database, begun before anything is deleted, so that a
// removal that could not be recorded deletes nothing. Used on one thread.
class Log
{
public:
    // Opens the existing database and takes its write lock (or says why not).
    explicit Log(const QString& databasePath);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    // Writes the removal and commits; false with the reason in error().
    bool record(const Removal& removal);

private:
    QString m_connection;
    QString m_error;
    bool m_open = false;
};

// The recorded removals, oldest first; none when the database or its table
// holds none.
QList<Removal> read(const QString& databasePath);

} // namespace CaseFileRemovals
