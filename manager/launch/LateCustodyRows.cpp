/*
 * Each row goes to the database first and is kept in memory only when that succeeds; the kept rows
 * later go to the user-activity logs as one batch. A finished file is hashed on a worker thread,
 * wrapped in an event and sent through add() as well. Failures are collected as display texts, not
 * returned. The kept rows are not cleared, so writeLogs() belongs once, after the last add.
 */
#include "manager/launch/LateCustodyRows.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/RecordTextTable.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/util/DisplayText.h"
#include "manager/control/FutureWait.h"
#include "shared/useractivity/Logger.h"

#include <QDebug>
#include <QFileInfo>
#include <QList>
#include <QThread>
#include <QtConcurrentRun>

LateCustodyRows::LateCustodyRows(AcquisitionDatabase* database, QSharedPointer<SessionInfo> session,
                                 const Storage& storage, const QString& sourceAddress, KnownDigests* known)
    : m_database(database), m_session(std::move(session)), m_storage(storage), m_sourceAddress(sourceAddress),
      m_known(known)
{}

LateCustodyRows::~LateCustodyRows() = default;

void LateCustodyRows::add(std::unique_ptr<Event> event, std::unique_ptr<EvidenceFile> file)
{
    if (!m_database->AddEvent(event.get(), m_session, m_sourceAddress)) {
        const QString error = m_database->lastError();
        qCritical().noquote() << "The chain of custody could not record" << event->description << ':' << error;
        m_problems << tr("The chain of custody could not record %1: %2")
                          .arg(DisplayText::firstStrong(RecordTexts::shown(event->description)),
                               DisplayText::firstStrong(error));
        return;
    }
    // The row owns both from here, because the event points to the file and writeLogs() reads the
    // event later.
    m_rows.push_back({std::move(file), std::move(event)});
}

void LateCustodyRows::addFinishedFile(const QString& path, const char* description, const QDateTime& finishedAt)
{
    const QFileInfo info(path);
    // An empty path, a folder or a symbolic link adds neither a row nor a problem.
    if (path.isEmpty() || !info.isFile() || info.isSymLink())
        return;
    const QString folder = m_storage.AcquisitionDirecotry();
    const QString acquisitionId = m_session->acquisitionId();
    QThread* owner = QThread::currentThread();
    KnownDigests* known = m_known;
    // The worker uses copies and touches no member. A QObject can be moved only from the thread it
    // lives in, so the worker itself hands the file to the calling thread before returning it.
    const QFuture<EvidenceFile*> hashing = QtConcurrent::run([=] {
        auto* file = new EvidenceFile(path, folder, Enums::EvidenceType::Log, acquisitionId, nullptr, known);
        file->moveToThread(owner);
        return file;
    });
    waitWithEvents(hashing);
    std::unique_ptr<EvidenceFile> file(hashing.result());
    auto event =
        std::make_unique<Event>(Enums::EventType::System, QString::fromLatin1(description).arg(info.fileName()),
                                file.get(), Enums::EvidenceType::Log);
    // The chain keeps the order of time: a file whose writer ended before the
    // chain's last row (tshark, ended with its case manager while the browser
    // went on) is named when it is recorded; the capture's own end is in the
    // words of its failure row.
    const QDateTime lastRow = m_database->GetLastEventTimeStamp();
    // With a last row at 10:05, an end at 10:05 or 10:07 becomes the event's time, while 10:03
    // leaves the time it already has.
    if (finishedAt.isValid() && (!lastRow.isValid() || finishedAt >= lastRow))
        event->setTime(finishedAt);
    add(std::move(event), std::move(file));
}

void LateCustodyRows::writeLogs()
{
    if (m_rows.empty())
        return;
    QList<const Event*> events;
    for (const Row& row : m_rows)
        events << row.event.get();
    QString error;
    const Storage& storage = m_storage;
    // The lambda borrows the local list and error text by reference, which holds only because this
    // method waits for the result before it reads them or returns.
    const QFuture<bool> appending =
        QtConcurrent::run([&storage, &events, &error] { return Logger::append(storage, events, &error); });
    waitWithEvents(appending);
    if (appending.result())
        return;
    qCritical().noquote() << "The user-activity logs could not be continued with the case manager's rows:" << error;
    m_problems << tr("The user-activity logs of the chain of custody could not be continued with the rows that the "
                     "case manager adds after the session: %1")
                      .arg(DisplayText::firstStrong(error));
}
