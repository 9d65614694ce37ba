// The private part of the cookie timeline recorder: its state at construction,
// the writer on its own thread and how that writer is finalised and stopped.

#include "browser/timelines/CookieEvidenceWriter.h"
#include "browser/timelines/CookieTimelineRecorderPrivate.h"
#include "browser/timelines/ThreadRelay.h"
#include "browser/timelines/WriterThread.h"

#include <QUuid>

#include <algorithm>

// Brings up the writer on a thread of its own, and later finalises it and stops that thread.
// Construction waits until the writer has reported its existing state, so that numbering goes on
// from there: a last number of 41 makes the next record 42. Errors travel back through the relay,
// which must exist before the writer because the writer's callback keeps a copy of it. At the end
// the writer is finalised behind all queued records, and only then is its thread stopped.
CookieTimelineRecorder::Private::Private(CookieTimelineRecorder* recorder, const QString& sqlitePath,
                                         int guiRowCapacity)
    : recorder(recorder), sqlitePath(sqlitePath), status(QStringLiteral("initializing")),
      snapshotStatus(QStringLiteral("not_started")), guiRowCapacity(std::max(0, guiRowCapacity)),
      guiRowCapacityArgument(guiRowCapacity)
{
    clock.start();
    runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    writerThread.setObjectName(QStringLiteral("CookieTimelineWriter"));
    relay = ThreadRelay::create(recorder);
    // Runs on the writer thread; the message reaches the recorder's thread only
    // while the recorder exists.
    writer = new CookieEvidenceWriter(sqlitePath, [relay = relay, recorder](const QString& message) {
        relay->post([recorder, message] { recorder->handleWriterError(message); });
    });
    // Queued calls run on the thread the writer belongs to, so it is moved before the first one is
    // posted.
    writer->moveToThread(&writerThread);
    writerThread.start(QThread::InheritPriority);
    std::pair<quint64, bool> existing{0, false};
    CookieEvidenceWriter* target = writer;
    // Blocks until the writer thread has answered; only this wait makes it valid to capture the
    // local `existing` by reference.
    QMetaObject::invokeMethod(
        target, [target, &existing] { existing = target->existingState(); }, Qt::BlockingQueuedConnection);
    lastSequence = existing.first;
    continuedExistingFile = existing.second;
}

CookieTimelineRecorder::Private::~Private()
{
    // Closed first, so an error reported during the finalisation below is dropped instead of being
    // queued to a recorder that is going away.
    relay->close();
    if (writer) {
        bool succeeded = false, sqliteFinalized = false;
        QString error, sqliteError;
        // A repeat is allowed: a writer already finalised only reports its results again. They are
        // not used here.
        finalizeWriter(&succeeded, &sqliteFinalized, &error, &sqliteError);
        moveWriterAndStopThread();
    }
}

void CookieTimelineRecorder::Private::setSnapshotStatus(const QString& text)
{
    // Only a real change is signalled, and the new text is stored first, so a listener reads the
    // new value.
    if (snapshotStatus == text)
        return;
    snapshotStatus = text;
    emit recorder->snapshotStatusChanged();
}

// Has to run while enqueue still accepts records; once `finalized` is set, these control records
// would be dropped.
void CookieTimelineRecorder::Private::recordIncompleteSnapshotsAtFinalization()
{
    QStringList ids = profiles.keys();
    // Sorting makes the order of the records independent of the container's order.
    ids.sort();
    bool any = false;
    for (const QString& id : std::as_const(ids)) {
        ProfileState& state = profiles[id];
        if (!state.snapshotPending)
            continue;
        // Cleared at once, so a second run writes no duplicate for this profile.
        state.snapshotPending = false;
        any = true;
        appendControlRecord(QStringLiteral("STARTUP_SNAPSHOT_INCOMPLETE_AT_FINALIZATION"), id,
                            {{QStringLiteral("success"), false},
                             {QStringLiteral("reason"),
                              QStringLiteral("Recorder finalization began before the startup snapshot callback "
                                             "completed. Live change records remain preserved.")}});
    }
    if (any)
        setSnapshotStatus(QStringLiteral("failed"));
}

void CookieTimelineRecorder::Private::disconnectProfiles()
{
    for (const ProfileState& state : std::as_const(profiles)) {
        for (const QMetaObject::Connection& connection : state.connections)
            QObject::disconnect(connection);
    }
}

void CookieTimelineRecorder::Private::finalizeWriter(bool* succeeded, bool* sqliteFinalized, QString* lastError,
                                                     QString* lastSqliteError)
{
    *succeeded = false;
    *sqliteFinalized = false;
    lastError->clear();
    lastSqliteError->clear();
    if (!writer)
        return;
    // A blocking call to a stopped thread would never return, so this case ends with both flags
    // false and the same text in both errors.
    if (!writerThread.isRunning()) {
        *lastError = *lastSqliteError = QStringLiteral("Cookie timeline writer thread stopped before finalization");
        return;
    }
    // Queued after every record handed over, so all of them are stored first.
    CookieEvidenceWriter* target = writer;
    // Must not be reached on the writer thread itself, where the blocking call would deadlock. The
    // lambda copies the result pointers; what they point to stays alive because the caller waits.
    QMetaObject::invokeMethod(
        target,
        [=] {
            if (!target->isFinalized()) {
                target->setFinalized();
                target->finalizeSqlite();
            }
            *succeeded = !target->hasFailed();
            *sqliteFinalized = target->sqliteFinalizedSuccessfully();
            *lastError = target->lastError();
            *lastSqliteError = target->lastSqliteError();
        },
        Qt::BlockingQueuedConnection);
}

void CookieTimelineRecorder::Private::moveWriterAndStopThread()
{
    stopWriterThread(writer, writerThread, recorder->thread());
}
