#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class AcquisitionDatabase;
class Event;
class EvidenceFile;
class KnownDigests;
class SessionInfo;
class Storage;

// The chain-of-custody rows that the case manager adds to an acquisition after
// its browser ended, before it is sealed: each goes to the acquisition
// database, and those recorded there then go, in the same order, to the end of
// both user-activity logs that the browser left, so that every form of the
// custody holds them.
class LateCustodyRows
{
    Q_DECLARE_TR_FUNCTIONS(LateCustodyRows)

public:
    // The storage and session of the acquisition and the digests known of its
    // files (none: each is read), for the object's life.
    LateCustodyRows(AcquisitionDatabase* database, QSharedPointer<SessionInfo> session, const Storage& storage,
                    const QString& sourceAddress, KnownDigests* known = nullptr);
    ~LateCustodyRows();
    LateCustodyRows(const LateCustodyRows&) = delete;
    LateCustodyRows& operator=(const LateCustodyRows&) = delete;

    // Records the event, with the file it names (kept with it). A refusal is a
    // problem, and the event goes to no log.
    void add(std::unique_ptr<Event> event, std::unique_ptr<EvidenceFile> file = {});
    // Names a file of the acquisition (the description's %1 is its name) with
    // its hashes, as finished at that time (an invalid one, or one before the
    // chain's last row: now); nothing for a file that is missing. An empty file is named too: it is sealed with the
    // rest. The hashes are taken off this thread while its events go on.
    void addFinishedFile(const QString& path, const char* description, const QDateTime& finishedAt);
    // Continues both logs with the rows recorded so far, off this thread while
    // its events go on.
    void writeLogs();

    // What could not be recorded, in the interface language, one text each.
    QStringList problems() const { return m_problems; }

private:
    struct Row
    {
        std::unique_ptr<EvidenceFile> file;
        std::unique_ptr<Event> event; // goes first: it points to the file
    };

    AcquisitionDatabase* m_database = nullptr;
    QSharedPointer<SessionInfo> m_session;
    const Storage& m_storage;
    QString m_sourceAddress;
    KnownDigests* m_known = nullptr;
    std::vector<Row> m_rows;
    QStringList m_problems;
};
