// The case manager's side of the acquisition start-up channel: a local server
// per launch that answers the browser's READY line (and, for a screen
// acquisition, its RECORDING line) with "CONTINUE\n". A refusal is never sent:
// the connection is aborted or left unanswered.

#include "manager/control/KalventController.h"

#include "core/network/NetworkUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/Telemetry.h"
#include "manager/launch/AcquisitionRunRecord.h"
#include "manager/launch/NetworkDump.h"
#include "manager/launch/ScreenCaptureStartup.h"
#include "manager/settings/Configuration.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"

#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QUuid>

namespace {

// Runs the handshake that holds the browser back until the manager is ready to record.
// prepareAcquisitionStartup opens the server and puts its name in the environment; connections
// pass through acceptStartupConnections to readStartupLine, and a READY line goes on to
// acceptReadyLine and answerReadyLine, with a possible wait for the network dump between them.
// closeAcquisitionStartupServer raises m_startupGeneration, by which delayed callbacks recognise
// that their start is over. The answered connection stays open as the session channel, and
// cancelAcquisitionStartup takes the start-up state down.
constexpr const char* StartupDeadlineName = "startupDeadline";

// Runs inside the socket's own signals, so the object is released with deleteLater and not deleted
// on the spot.
void abortStartupConnection(QLocalSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace

// On failure the environment is unchanged and no server is kept. The random name keeps launches
// from meeting on the same server.
bool KalventController::prepareAcquisitionStartup(QProcessEnvironment& environment)
{
    auditAction(QStringLiteral("prepareAcquisitionStartup"), QStringLiteral("requested"));
    auto* server = new QLocalServer(this);
    // Limits access to the user running the manager. It has to be set before listen() to take
    // effect.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(1);
    const QString name =
        QLatin1String(AcquisitionStartupProtocol::ServerNamePrefix) + QUuid::createUuid().toString(QUuid::Id128);
    if (!server->listen(name)) {
        qCritical().noquote() << "Cannot listen for acquisition startup" << name << "in" << QDir::tempPath()
                              << server->errorString();
        delete server;
        return false;
    }
    m_startupServer = server;
    environment.insert(QLatin1String(AcquisitionStartupProtocol::ServerEnvironmentVariable), name);
    const QPointer<QLocalServer> guarded = server;
    // Captured by value: connections arriving for this server are compared with the generation
    // current at that moment.
    const quint64 generation = m_startupGeneration;
    connect(server, &QLocalServer::newConnection, this,
            [this, guarded, generation] { acceptStartupConnections(guarded, generation); });
    return true;
}

// The generation rises even when no server is open, which also invalidates answers still waiting
// for the network dump. Sockets already accepted belong to the controller and outlive the server.
void KalventController::closeAcquisitionStartupServer()
{
    ++m_startupGeneration;
    if (m_startupServer) {
        m_startupServer->close();
        m_startupServer->deleteLater();
        m_startupServer = nullptr;
    }
}

void KalventController::acceptStartupConnections(const QPointer<QLocalServer>& server, quint64 generation)
{
    // One newConnection signal may stand for several waiting connections, so the queue is emptied.
    while (server && server->hasPendingConnections()) {
        QLocalSocket* socket = server->nextPendingConnection();
        if (!socket)
            break;
        // The connection outlives a server that is closed once READY is accepted.
        socket->setParent(this);
        // One byte above the limit is enough for readStartupLine to notice an overlong line while
        // the unread data stays bounded.
        socket->setReadBufferSize(AcquisitionStartupProtocol::MaximumReadyLineBytes + 1);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // After READY is accepted, only a screen acquisition still expects a connection: its
        // RECORDING line comes over a second one, since the first is already marked as handled.
        const bool accepted = generation == m_startupGeneration && (!m_readyAccepted || screenAcquisitionPending()) &&
                              server == m_startupServer;
        if (!accepted) {
            abortStartupConnection(socket);
            continue;
        }
        // No connection lives longer than this, but the one kept for the session.
        auto* deadline = new QTimer(socket);
        deadline->setObjectName(QLatin1String(StartupDeadlineName));
        deadline->setSingleShot(true);
        deadline->setTimerType(Qt::PreciseTimer);
        connect(deadline, &QTimer::timeout, socket, [socket] { abortStartupConnection(socket); });
        deadline->start(StartupConnectionTimeoutMs);
        // A line may arrive in pieces. Buffer and flag belong to this one connection and are
        // shared by its later readyRead calls.
        auto buffer = QSharedPointer<QByteArray>::create();
        auto handled = QSharedPointer<bool>::create(false);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer, handled, server, generation] {
            readStartupLine(socket, buffer, handled, server, generation);
        });
        // Bytes that arrived before readyRead was connected may raise no further signal, so they
        // are read now.
        if (socket->bytesAvailable() > 0)
            readStartupLine(socket, buffer, handled, server, generation);
    }
}

void KalventController::readStartupLine(QLocalSocket* socket, const QSharedPointer<QByteArray>& buffer,
                                        const QSharedPointer<bool>& handled, const QPointer<QLocalServer>& server,
                                        quint64 generation)
{
    // Once a full line has been handled, further data on that connection is left unread here.
    if (generation != m_startupGeneration || *handled)
        return;
    if (m_readyAccepted && !screenAcquisitionPending())
        return;
    if (server != m_startupServer)
        return;
    buffer->append(socket->readAll());

    if (m_readyAccepted) {
        const QByteArray recording(AcquisitionStartupProtocol::RecordingStartedMessage);
        // The received bytes must be a beginning of the expected message. A part of it passes and
        // waits for the rest; a wrong byte or anything after the message aborts the connection.
        if (!recording.startsWith(*buffer)) {
            abortStartupConnection(socket);
            return;
        }
        if (*buffer != recording)
            return;
        *handled = true;
        const QByteArray answer(AcquisitionStartupProtocol::ContinueMessage);
        // The confirmation counts only if the launched acquisition is the pending one and its
        // browser still runs. The server is closed before the success is reported, which also
        // disarms the confirmation timeout set in answerReadyLine.
        if (m_launchedAcquisition && m_launchedAcquisition == m_pendingScreenAcquisition &&
            m_browserProcess.state() == QProcess::Running && socket->write(answer) == answer.size()) {
            socket->flush();
            socket->disconnectFromServer();
            closeAcquisitionStartupServer();
            finishScreenAcquisitionStartup(true, QString());
        } else {
            abortStartupConnection(socket);
        }
        return;
    }

    const QByteArray prefix(AcquisitionStartupProtocol::ReadyPrefix);
    // Compares as many bytes as both sides have. With a prefix of 6 bytes and 4 received, the
    // first 4 must match, so a wrong sender is refused without waiting for the line end.
    const qsizetype common = qMin(buffer->size(), prefix.size());
    if (buffer->size() > AcquisitionStartupProtocol::MaximumReadyLineBytes ||
        buffer->left(common) != prefix.left(common)) {
        qWarning() << "Rejected invalid acquisition startup request";
        abortStartupConnection(socket);
        return;
    }
    // An unfinished line waits for more data; the connection's deadline limits how long.
    if (!buffer->contains('\n'))
        return;
    *handled = true;
    acceptReadyLine(socket, *buffer, generation);
}

// Refusals come first, before m_readyAccepted is set and the run record is written. The answer
// follows at once or, when traffic is captured, after the dump has settled.
void KalventController::acceptReadyLine(QLocalSocket* socket, const QByteArray& line, quint64 generation)
{
    QString country;
    QString ip;
    if (!AcquisitionStartupProtocol::parseReadyMessage(line, &country, &ip)) {
        qWarning() << "Rejected invalid acquisition startup location";
        abortStartupConnection(socket);
        return;
    }
    if (m_reviewMode || !m_launchedAcquisition || m_browserProcess.state() != QProcess::Running) {
        abortStartupConnection(socket);
        return;
    }
    Acquisition* acquisition = m_launchedAcquisition;
    // Storage is reserved before the browser may continue. If that fails, no CONTINUE is sent and
    // the server is closed, so no other connection can be accepted for this start.
    if (screenAcquisitionPending()) {
        m_startupArtifacts = QSharedPointer<ScreenCapture::StartupArtifacts>::create();
        if (!m_storage || !m_startupArtifacts->reserve(m_storage->CaseDirecotry(), acquisition->uid())) {
            qCritical() << "Cannot reserve fresh screen acquisition storage; existing data will not be modified";
            abortStartupConnection(socket);
            closeAcquisitionStartupServer();
            return;
        }
    }
    acquisition->setIP(country + QStringLiteral(" : ") + ip);

    if (acquisition->type() == 0 && !m_session->isKasm() && m_automationFile.isEmpty() && !m_useAllProxies &&
        !acquisition->property("_i2pEnabled").toBool() && !acquisition->isTorEnabled()) {
        // The current application proxy is saved before SetProxy, and only if none is saved yet,
        // so a value held from before is not overwritten.
        const Proxy* configured = m_configuration->proxy.data();
        if (configured && configured->enabled()) {
            // Given back when the run ends (endTor).
            if (!m_proxyBeforeRun)
                m_proxyBeforeRun = QNetworkProxy::applicationProxy();
            NetworkUtil::SetProxy(configured, false);
        }
    }
    // From here readStartupLine takes new lines as the recording confirmation while a screen
    // acquisition is pending, and ignores them otherwise.
    m_readyAccepted = true;
    // The acquisition exists from here on: a case manager that ends before it
    // is sealed leaves the record for its next start.
    m_captureStart = {};
    m_captureStart.publicAddress = ip;
    writeRunRecord(int(AcquisitionRunRecord::Stage::Running));
    m_systemGuard.activate(
        tr("An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out."));
    if (!screenAcquisitionPending() && m_startupServer) {
        // No further connection; the generation stays, so this answer still goes out.
        m_startupServer->close();
        m_startupServer->deleteLater();
        m_startupServer = nullptr;
    }

    // The answer may run later from the event loop, when socket and acquisition may be gone; the
    // guarded pointers are null by then.
    const QPointer<QLocalSocket> connection = socket;
    const QPointer<Acquisition> guardedAcquisition = acquisition;
    const bool wasCompleting = m_startupCompleting;
    // Stays true until the answer runs, across any wait for the capture. A browser finish deferred
    // in that time is replayed by answerReadyLine.
    m_startupCompleting = true;
    m_captureFailureTold = false;
    if (acquisition->doNetworkTraffic()) {
        m_networkDump =
            QSharedPointer<NetworkDump>::create(m_storage.data(), m_configuration, m_session.data(), acquisition);
        connect(m_networkDump.data(), &NetworkDump::captureFailed, this, &KalventController::tellCaptureFailure);
        // What the sealing will say of the capture is written where a next
        // start reads it, as it becomes known: a late start, a failure.
        connect(m_networkDump.data(), &NetworkDump::notesChanged, this, [this] {
            if (m_networkDump && !m_finishingAcquisition && !m_runRecordPath.isEmpty())
                writeRunRecord(int(AcquisitionRunRecord::Stage::Running));
        });
    }
    const auto answer = [this, connection, guardedAcquisition, generation, wasCompleting] {
        // Restored before answerReadyLine, which may call BrowserFinished and must not do so with
        // the start still marked as completing.
        m_startupCompleting = wasCompleting;
        answerReadyLine(connection, guardedAcquisition, generation);
    };
    NetworkDump* dump = acquisition->doNetworkTraffic() ? m_networkDump.data() : nullptr;
    // Without a dump, or with one that has nothing to wait for, the browser is answered
    // immediately.
    if (!dump || !dump->waitingForCapture()) {
        answer();
        return;
    }
    // The browser's first request must find tshark capturing. Queued: the dump
    // is never released inside its own notification.
    auto answered = QSharedPointer<bool>::create(false);
    // Both connections below can fire for the same dump; the shared flag lets only the first one
    // answer.
    const auto settled = [answer, answered] {
        if (*answered)
            return;
        *answered = true;
        answer();
    };
    connect(dump, &NetworkDump::startSettled, this, settled, Qt::QueuedConnection);
    // Covers a dump released before it settled, as cancelAcquisitionStartup does. The answer then
    // still restores m_startupCompleting, and the changed generation keeps CONTINUE from being
    // sent.
    connect(dump, &QObject::destroyed, this, settled, Qt::QueuedConnection);
}

void KalventController::answerReadyLine(const QPointer<QLocalSocket>& connection,
                                        const QPointer<Acquisition>& acquisition, quint64 generation)
{
    // Looked at before the guards below, because the deferred end has to be handled even if the
    // connection or the acquisition is already gone. The flag is cleared first, so it is replayed
    // once.
    if (m_browserFinishedDuringStartup) {
        m_browserFinishedDuringStartup = false;
        BrowserFinished(m_deferredExitCode, QProcess::ExitStatus(m_deferredExitStatus));
        updateCaseFilesContext();
        return;
    }
    // Checked again, since the start may have been cancelled or the browser may have ended during
    // the wait.
    if (generation != m_startupGeneration || !connection || !acquisition || acquisition != m_launchedAcquisition ||
        m_browserProcess.state() != QProcess::Running)
        return;
    if (m_telemetry)
        m_telemetry->send(Enums::TelemetryActionTypes::NewAcquisition,
                          QStringLiteral("caseID %1 acquisitionID %2").arg(m_session->caseId(), acquisition->uid()),
                          QString(), true);
    const QByteArray answer(AcquisitionStartupProtocol::ContinueMessage);
    if (connection->write(answer) != answer.size()) {
        qCritical().noquote() << "Cannot acknowledge acquisition startup" << connection->errorString();
        connection->abort();
        return;
    }
    connection->flush();
    // Kept for the session: a capture that fails is told over it.
    if (QTimer* deadline = connection->findChild<QTimer*>(QLatin1String(StartupDeadlineName)))
        deadline->stop();
    // The new channel is stored before the old one is aborted. abort() can emit disconnected at
    // once, and the handler below compares with m_sessionChannel; in the other order the old
    // socket would count as the browser leaving.
    const QPointer<QLocalSocket> previous = m_sessionChannel;
    m_sessionChannel = connection;
    if (previous && previous != connection)
        previous->abort();
    // The browser lets it go as its windows go, before it ends: the main
    // window is seen again from then.
    connect(connection, &QLocalSocket::disconnected, this, [this, connection] {
        if (!connection || connection != m_sessionChannel)
            return;
        m_browserSessionLeft = true;
        updateAcquisitionBrowserShown();
    });
    // A capture that failed before this channel existed could not be told then, so it is told now.
    tellCaptureFailure();
    // The server is the timer's context, so deleting it drops the timeout along with it.
    if (screenAcquisitionPending() && m_startupServer) {
        // Precise: the browser is killed no earlier than promised.
        QTimer::singleShot(m_recordingConfirmationTimeoutMs, Qt::PreciseTimer, m_startupServer, [this, generation] {
            if (generation != m_startupGeneration || !screenAcquisitionPending())
                return;
            qWarning() << "Screen acquisition startup timed out before recording confirmation";
            // Raises the generation first, so a confirmation arriving after the timeout is no
            // longer accepted. With no process left to kill, the start is cancelled directly.
            closeAcquisitionStartupServer();
            if (m_browserProcess.state() != QProcess::NotRunning)
                m_browserProcess.kill();
            else
                cancelAcquisitionStartup();
        });
    }
}

// Reached from the dump's signal and from answerReadyLine, whichever comes last with both failure
// and channel present. The flag is set before writing, so one run tells it at most once, and
// acceptReadyLine resets it.
void KalventController::tellCaptureFailure()
{
    if (m_captureFailureTold || !m_sessionChannel || !m_networkDump)
        return;
    const NetworkDump::Failure failure = m_networkDump->failure();
    if (!failure.failed())
        return;
    m_captureFailureTold = true;
    writeSessionLine(AcquisitionStartupProtocol::captureFailedMessage(failure),
                     "Cannot tell the browser that the network capture failed:");
}

void KalventController::tellBrowserEnding(const QString& cause)
{
    if (!m_sessionChannel)
        return;
    writeSessionLine(AcquisitionStartupProtocol::endingMessage(cause),
                     "Cannot tell the browser what asked the case manager to end:");
}

// The caller has checked that m_sessionChannel is set. The text in what opens the warning when the
// line is not taken in full.
bool KalventController::writeSessionLine(const QByteArray& line, const char* what)
{
    if (m_sessionChannel->write(line) != line.size()) {
        qWarning().noquote() << what << m_sessionChannel->errorString();
        return false;
    }
    m_sessionChannel->flush();
    return true;
}

void KalventController::cancelAcquisitionStartup()
{
    auditAction(QStringLiteral("cancelAcquisitionStartup"), QStringLiteral("requested"));
    // Later calls end here, so teardown and deletion run once until the flag is reset.
    if (m_startupCancelled)
        return;
    m_startupCancelled = true;
    m_systemGuard.deactivate();
    removeRunRecord();
    // Comes before the dump is released: an answer queued by the dump's destruction then finds a
    // newer generation and stops.
    closeAcquisitionStartupServer();
    endTor();
    m_networkDump.reset();
    clearBatch();

    Acquisition* acquisition = m_launchedAcquisition;
    m_launchedAcquisition = nullptr;
    // An acquisition already listed in the selected case belongs to it and is not deleted.
    const bool kept = acquisition && m_selectedCase && m_selectedCase->acquisitions().contains(acquisition);
    if (acquisition && !kept) {
        // The selection is cleared before the object goes, so that receivers of the signal do not
        // see an acquisition about to be deleted.
        if (acquisition == m_selectedAcquisition) {
            m_selectedAcquisition = nullptr;
            emit selectedAcquisitionChanged();
        }
        // A pending screen acquisition with a known earlier parent is spared, because
        // finishScreenAcquisitionStartup hands it back to that parent.
        if (!(acquisition == m_pendingScreenAcquisition && m_pendingScreenPreviousParent))
            acquisition->deleteLater();
    }
    // Read after the selection may have been cleared, so the session does not keep the id of a
    // discarded acquisition.
    m_session->setAcquisitionId(m_selectedAcquisition ? m_selectedAcquisition->uid() : QString());
    m_session->setAcquisitionType(m_selectedAcquisition ? m_selectedAcquisition->typeName() : QString());
    setStatus(tr("Acquisition cancelled"));
    callView("closeSpinner");
    updateCaseFilesContext();
    // Starts the file removal at attempt 0. Until it ends the screen acquisition stays pending,
    // and starting another is refused.
    finishCancelledScreenAcquisition(0);
}
