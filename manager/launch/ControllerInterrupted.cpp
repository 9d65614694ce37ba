// Acquisitions that a case manager which ended (a crash, a kill, the loss of its
// display) left unsealed: the record of each run, kept while its browser runs
// and its sealing lasts, and their sealing as interrupted at the next start,
// through the same end of a browser run that seals any other.

#include "manager/control/KalventController.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/records/AcquisitionErrorNotes.h"
#include "core/records/AcquisitionMetaKeys.h"
#include "core/records/Event.h"
#include "core/records/FileInfo.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/SealingState.h"
#include "manager/control/FutureWait.h"
#include "manager/control/SessionProcesses.h"
#include "manager/launch/AcquisitionRunRecord.h"
#include "manager/launch/NetworkDump.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrentRun>

#include <utility>

namespace {

// How long the browser of an ended case manager is given to end its session: its
// own bound of an end from outside, its hard stop, with room for a loaded machine.
constexpr int EndedSessionWaitMs = 90000;
constexpr int EndedSessionLookMs = 250;

bool interruptedPresent(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Whether the acquisition's chain of custody holds its session's last row: the
// browser ended the session in order.
bool interruptedSessionClosed(const QString& databasePath)
{
    if (!QFileInfo(databasePath).isFile())
        return false;
    const QSharedPointer<AcquisitionDatabase> database =
        AcquisitionDatabase::create(databasePath, QStringLiteral("interrupted"), 0, true);
    bool found = false;
    return database->isReady() &&
           database->HasEvent(Enums::EventType::System, QLatin1String(CustodyText::SessionClosed), &found) && found;
}

// The time of the chain of custody's last row (its session's end, where the
// browser ended it); invalid when it cannot be read.
QDateTime interruptedLastRow(const QString& databasePath)
{
    if (!QFileInfo(databasePath).isFile())
        return QDateTime();
    const QSharedPointer<AcquisitionDatabase> database =
        AcquisitionDatabase::create(databasePath, QStringLiteral("interrupted"), 0, true);
    return database->isReady() ? database->GetLastEventTimeStamp() : QDateTime();
}

} // namespace

void KalventController::writeRunRecord(int stage)
{
    Acquisition* acquisition = m_launchedAcquisition;
    if (!acquisition || !m_storage || !m_selectedCase)
        return;
    if (m_runRecordPath.isEmpty())
        m_runRecordPath = AcquisitionRunRecord::path(m_storage->CaseDirecotry(), acquisition->uid());
    AcquisitionRunRecord::Entry entry =
        AcquisitionRunRecord::describe(*acquisition, m_selectedCase->internalId(), AcquisitionRunRecord::Stage(stage),
                                       m_browserSession.pid, m_browserSession.startTicks, m_captureStart.publicAddress);
    // What the sealing says of the capture: the running dump's, else what its
    // stop left.
    if (m_networkDump) {
        entry.captureNotes = m_networkDump->startNotes();
        if (m_networkDump->failure().failed())
            entry.captureFailure = m_networkDump->failure();
    } else {
        entry.captureNotes = m_captureStart.notes;
        if (m_captureStart.failureTime.isValid())
            entry.captureFailure = {m_captureStart.failureTime, m_captureStart.failureReason,
                                    m_captureStart.failureCaptured};
    }
    // The write syncs the record to the disk, which waits for what was written
    // before it: once the session has ended, for its capture's gigabytes too.
    // Then it runs off this thread while its events go on (nothing writes the
    // record again until the sealing is done).
    QString error;
    const QString path = m_runRecordPath;
    const bool written =
        AcquisitionRunRecord::Stage(stage) == AcquisitionRunRecord::Stage::Running
            ? AcquisitionRunRecord::write(path, entry, &error)
            : runWithEvents([&path, &entry, &error] { return AcquisitionRunRecord::write(path, entry, &error); });
    if (!written)
        qCritical().noquote() << "The record of the running acquisition could not be written; should the case manager "
                                 "end before the acquisition is sealed, its next start cannot seal it:"
                              << path << error;
}

void KalventController::removeRunRecord()
{
    const QString path = std::exchange(m_runRecordPath, QString());
    if (!path.isEmpty() && !AcquisitionRunRecord::remove(path))
        qCritical().noquote() << "The record of an ended acquisition run could not be removed; the next start seals "
                                 "the acquisition again, which finds it sealed:"
                              << path;
}

void KalventController::sealInterruptedAcquisitions()
{
    if (!m_storage || !m_caseTable)
        return;
    const QStringList records = AcquisitionRunRecord::find(m_storage->UserDirecotry());
    if (records.isEmpty())
        return;
    // A record of an acquisition sealed as the case manager ended only holds
    // warnings that nobody saw: no acquisition waits for its sealing.
    qsizetype sealed = 0;
    for (const QString& record : records) {
        const QFileInfo file(record);
        const AcquisitionRunRecord::Entry entry =
            AcquisitionRunRecord::read(record, QFileInfo(file.absolutePath()).fileName(),
                                       file.fileName().chopped(int(qstrlen(AcquisitionRunRecord::Suffix))));
        if (entry.state == AcquisitionRunRecord::Entry::State::Present &&
            entry.stage == AcquisitionRunRecord::Stage::Sealed)
            ++sealed;
    }
    if (sealed > 0)
        qInfo().noquote() << "Acquisitions sealed as the case manager ended, whose warnings are shown now:" << sealed;
    if (records.size() > sealed)
        qWarning().noquote() << "Acquisitions that an ended case manager left unsealed, sealed now:"
                             << records.size() - sealed;
    m_sealingInterrupted = true;
    const auto done = qScopeGuard([this] {
        m_sealingInterrupted = false;
        m_interruptionNote.clear();
    });
    for (const QString& record : records) {
        if (m_endRequested)
            break;
        sealInterruptedAcquisition(record);
    }
}

bool KalventController::sealInterruptedAcquisition(const QString& recordPath)
{
    const QFileInfo file(recordPath);
    const QString caseFolder = file.absolutePath();
    const QString caseId = QFileInfo(caseFolder).fileName();
    const QString acquisitionId = file.fileName().chopped(int(qstrlen(AcquisitionRunRecord::Suffix)));
    const QString acquisitionFolder = caseFolder + QLatin1Char('/') + acquisitionId;
    // The names are the record's place: they name folders, nothing else may.
    if (!TimeStamp::IsIdentifier(Acquisition::Prefix, acquisitionId)) {
        qCritical().noquote() << "A run record whose name is not an acquisition's is left as it is:" << recordPath;
        return false;
    }
    const AcquisitionRunRecord::Entry entry = AcquisitionRunRecord::read(recordPath, caseId, acquisitionId);
    if (entry.state != AcquisitionRunRecord::Entry::State::Present) {
        qCritical().noquote() << "The record of an interrupted acquisition cannot be read and is left as it is:"
                              << recordPath << entry.problem;
        callView("showMessage", tr("INTERRUPTED ACQUISITION NOT SEALED"),
                 tr("An acquisition that was interrupted when the case manager ended cannot be sealed: its record "
                    "%1 cannot be read (%2). Its files were left as they are.")
                     .arg(QDir::toNativeSeparators(recordPath), entry.problem));
        return false;
    }
    const QString summary = acquisitionFolder + FileInfo::SummarySuffix;
    const QString journal = acquisitionFolder + QLatin1String(SealingState::JournalSuffix);
    // Sealed as the case manager ended: what its completion said is shown now.
    if (entry.stage == AcquisitionRunRecord::Stage::Sealed) {
        if (interruptedPresent(summary) && !interruptedPresent(journal))
            showUnseenCompletion(caseId, acquisitionId, entry.completion);
        else
            qWarning().noquote() << "The acquisition whose warnings were not seen is no longer sealed in its case; "
                                    "its record goes"
                                 << acquisitionId;
        if (!AcquisitionRunRecord::remove(recordPath))
            qCritical().noquote() << "The record of a completion that was not seen could not be removed; the next "
                                     "start shows it again:"
                                  << recordPath;
        return false;
    }
    // Sealed already: the case manager ended after the sealing, before it let the record go.
    if (interruptedPresent(summary) && !interruptedPresent(journal)) {
        qInfo().noquote() << "The interrupted acquisition was sealed before; its run record goes" << acquisitionId;
        AcquisitionRunRecord::remove(recordPath);
        return false;
    }
    if (!QFileInfo(acquisitionFolder).isDir()) {
        // Its browser made nothing: there is nothing to seal.
        qWarning().noquote() << "The interrupted acquisition left no folder; its run record goes" << acquisitionId;
        AcquisitionRunRecord::remove(recordPath);
        return false;
    }

    setStatus(tr("Sealing an Interrupted Acquisition"));
    callView("openSpinner");
    waitForEndedSession(entry.browserPid, entry.browserStartTicks);

    // Its case is selected, as for any acquisition that ends.
    const QList<QObject*>& cases = m_caseTable->GetTableModel()->rows;
    int row = -1;
    for (int i = 0; i < cases.size(); ++i) {
        const auto* record = qobject_cast<Case*>(cases.at(i));
        if (record && record->internalId() == caseId)
            row = i;
    }
    if (row < 0) {
        qCritical().noquote() << "The case of an interrupted acquisition is not listed; it is left as it is" << caseId
                              << acquisitionId;
        callView("closeSpinner");
        return false;
    }
    selectCaseRow(row);
    if (!m_selectedCase || m_selectedCase->internalId() != caseId) {
        qCritical().noquote() << "The case of an interrupted acquisition cannot be opened; it is left as it is"
                              << caseId << acquisitionId;
        callView("closeSpinner");
        return false;
    }
    // The case lists the acquisition as its files show it (without its name
    // or start): the record's takes its place.
    QList<QObject*> listed = m_selectedCase->acquisitions();
    for (qsizetype i = listed.size() - 1; i >= 0; --i) {
        auto* shown = qobject_cast<Acquisition*>(listed.at(i));
        if (shown && shown->uid() == acquisitionId) {
            listed.removeAt(i);
            shown->deleteLater();
        }
    }
    m_selectedCase->setAcquisitions(listed);
    m_acquisitionTable->UpdateData(listed);
    auto* acquisition = new Acquisition(m_selectedCase);
    acquisition->setUid(acquisitionId);
    AcquisitionRunRecord::applyTo(entry, acquisition);

    m_reviewMode = false;
    m_launchedAcquisition = acquisition;
    m_runRecordPath = recordPath;
    m_session->setAcquisitionId(acquisitionId);
    m_session->setCaseId(caseId);
    m_captureStart = {};
    m_captureStart.publicAddress = entry.publicAddress;
    // What the case manager knew of the capture when it ended: the notes of
    // its late start and its failure, whose notes its errors file holds.
    m_captureStart.notes = entry.captureNotes;
    AcquisitionStartupProtocol::CaptureFailure failure = entry.captureFailure;
    const QString capture = m_storage->ArtifactsNetworkTSharkPCAPNGFile();
    if (acquisition->doNetworkTraffic() && QFileInfo(capture).isFile()) {
        // tshark, asked to end as its case manager ended, finished its file then.
        m_captureStart.captureFile = capture;
        m_captureStart.finishedAt = QFileInfo(capture).lastModified().toUTC();
        // A case manager that ended while the session ran never stopped the
        // capture: tshark ended with it (its parent's end ends it) while the
        // browser went on, so the file holds the traffic until then, or
        // nothing. A stop that ran noted what it found already.
        if (!failure.time.isValid() && entry.stage == AcquisitionRunRecord::Stage::Running) {
            const bool empty = QFileInfo(capture).size() == 0;
            const QDateTime sessionEnd = empty ? QDateTime() : interruptedLastRow(m_storage->AcquisitionDbFile());
            if (empty || (sessionEnd.isValid() && m_captureStart.finishedAt < sessionEnd)) {
                failure = {m_captureStart.finishedAt,
                           QString::fromLatin1(empty ? CaptureFailureText::EmptyFile
                                                     : CaptureFailureText::EndedWithCaseManager),
                           !empty};
                QString error;
                const QString note = AcquisitionStartupProtocol::captureFailureNote(failure);
                if (!AcquisitionErrorNotes::append(m_storage->AcquisitionErrorsFile(), note, &error))
                    qCritical().noquote()
                        << "The acquisition's errors file could not take the line" << note << ':' << error;
            }
        }
    }
    if (failure.time.isValid()) {
        m_captureStart.failureNote = AcquisitionStartupProtocol::captureFailureNote(failure);
        m_captureStart.failureTime = failure.time;
        m_captureStart.failureReason = failure.reason;
        m_captureStart.failureCaptured = failure.captured;
    }

    const char* why = entry.stage == AcquisitionRunRecord::Stage::Sealing        ? CustodyText::InterruptedSealing
                      : interruptedSessionClosed(m_storage->AcquisitionDbFile()) ? CustodyText::InterruptedSessionEnded
                                                                                 : CustodyText::InterruptedSessionCut;
    m_interruptionNote = QString::fromLatin1(CustodyText::AcquisitionInterrupted)
                             .arg(QLatin1String(why), TimeStamp::ForCustody(QDateTime::currentDateTimeUtc()));
    qWarning().noquote() << "Sealing an interrupted acquisition" << acquisitionId << m_interruptionNote;
    // A sealing that packed its archive before it was interrupted goes on with
    // that archive: nothing is added to what it holds.
    const bool packedBefore = interruptedPresent(m_storage->AcquisitionArchive());
    if (packedBefore) {
        qWarning().noquote() << "The interrupted sealing packed the archive before; the chain of custody it holds "
                                "stays as it is";
    } else {
        QString error;
        if (!AcquisitionErrorNotes::append(m_storage->AcquisitionErrorsFile(), m_interruptionNote, &error))
            qCritical().noquote() << "The acquisition's errors file could not take the line" << m_interruptionNote
                                  << ':' << error;
    }
    const QString note = m_interruptionNote;
    if (packedBefore)
        m_interruptionNote.clear();
    acquisition->Meta.insert(AcquisitionMetaKeys::Interruption, note);
    // Its browser's end is not known here: its NetLog may be incomplete.
    finishAcquisition(1, QProcess::CrashExit, m_startupGeneration);
    m_interruptionNote.clear();
    return true;
}

void KalventController::waitForEndedSession(qint64 browserPid, quint64 browserStartTicks)
{
    const SessionProcesses::Leader leader{browserPid, browserStartTicks};
    if (!leader.valid() || SessionProcesses::members(leader).isEmpty())
        return;
    qWarning().noquote() << "The browser of an interrupted acquisition still runs; its session's end is waited for"
                         << browserPid;
    setStatus(tr("Waiting for the Browser of an Interrupted Acquisition to End"));
    const QDeadlineTimer deadline(EndedSessionWaitMs);
    QEventLoop waiting;
    QTimer look;
    look.setInterval(EndedSessionLookMs);
    connect(&look, &QTimer::timeout, &waiting, [&] {
        if (SessionProcesses::members(leader).isEmpty() || deadline.hasExpired())
            waiting.quit();
    });
    look.start();
    waiting.exec();
    if (SessionProcesses::members(leader).isEmpty())
        return;
    qCritical().noquote() << "The browser of an interrupted acquisition did not end within" << EndedSessionWaitMs
                          << "ms; what runs of its session is ended";
    const QFuture<int> ending = QtConcurrent::run(
        [leader] { return SessionProcesses::end(leader, SessionProcesses::GraceMs, SessionProcesses::KillWaitMs); });
    waitWithEvents(ending);
}
