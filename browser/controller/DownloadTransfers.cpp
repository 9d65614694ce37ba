#include "browser/controller/DownloadTransfers.h"

#include "browser/webengine/DownloadInterruptReason.h"
#include "core/process/TemporaryRunFolder.h"
#include "core/services/ServiceSettings.h"

#include <QtWebEngineQuick/private/qquickwebenginedownloadrequest_p.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTimer>

namespace {

constexpr int DefaultRestartWaitMs = 10000;

// The state's name for the HAR file.
QString endStateName(int state)
{
    using Answer = HarRecorder::DownloadAnswer;
    switch (state) {
    case QWebEngineDownloadRequest::DownloadCompleted:
        return QLatin1String(Answer::Completed);
    case QWebEngineDownloadRequest::DownloadInterrupted:
        return QLatin1String(Answer::Interrupted);
    case QWebEngineDownloadRequest::DownloadCancelled:
        return QLatin1String(Answer::Cancelled);
    default:
        return QLatin1String(Answer::InProgress);
    }
}

bool httpTransfer(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

DownloadTransfers::DownloadTransfers(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<DownloadTransfers::Restart>();
}

DownloadTransfers::~DownloadTransfers() = default;

int DownloadTransfers::restartWaitMs()
{
    bool ok = false;
    const int value = ServiceSettings::value(ServiceSettings::DownloadRestartWaitMs).toInt(&ok);
    return ok && value > 0 ? value : DefaultRestartWaitMs;
}

QString DownloadTransfers::proposedName(const QQuickWebEngineDownloadRequest* request)
{
    QString name = request->suggestedFileName();
    if (name.isEmpty())
        name = request->url().fileName(QUrl::FullyDecoded);
    return name.isEmpty() ? QStringLiteral("download") : name;
}

void DownloadTransfers::offered(QQuickWebEngineDownloadRequest* request, quint64 transfer, bool admitted,
                                const QString& scratchFolder)
{
    if (!request || m_transfers.contains(transfer))
        return;
    Transfer& entry = m_transfers[transfer];
    entry.request = request;
    entry.url = request->url();
    entry.name = proposedName(request);
    entry.offeredMs = QDateTime::currentMSecsSinceEpoch();
    entry.admitted = admitted;
    entry.scratchFolder = scratchFolder;
    // The engine empties the count once a transfer ends without its file: the
    // most it reached is what arrived.
    connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, this, [this, transfer] {
        const auto it = m_transfers.find(transfer);
        if (it != m_transfers.end() && it->request && it->restarting == Restarting::No)
            it->receivedBytes = qMax(it->receivedBytes, it->request->receivedBytes());
    });
    connect(request, &QWebEngineDownloadRequest::stateChanged, this, [this, transfer](int state) {
        const auto it = m_transfers.find(transfer);
        if (it == m_transfers.end() || it->restarting == Restarting::Judging || it->restarting == Restarting::Done)
            return;
        if (state != QWebEngineDownloadRequest::DownloadCompleted &&
            state != QWebEngineDownloadRequest::DownloadCancelled &&
            state != QWebEngineDownloadRequest::DownloadInterrupted)
            return;
        // The first end says how the transfer ended: the browser cancels an
        // interrupted one after it.
        if (it->endState < 0) {
            it->endState = state;
            if (state == QWebEngineDownloadRequest::DownloadInterrupted && it->request)
                it->endReason = DownloadInterruptReason::text(*it->request);
        }
        // Stopped (its page left, the capture cancelled) while its request sent
        // again was still unanswered.
        if (it->restarting == Restarting::Waiting)
            resolve(transfer, false, QString());
    });
    // The engine tells the end inside its own notice of the transfer, before
    // it says the new state: what follows runs once that notice has returned.
    connect(
        request, &QWebEngineDownloadRequest::interruptReasonChanged, this,
        [this, transfer] {
            const auto it = m_transfers.find(transfer);
            if (it == m_transfers.end() || !it->request || it->restarting != Restarting::No)
                return;
            noteArrived(*it);
            if (!it->admitted)
                return;
            const qint64 noticedMs = QDateTime::currentMSecsSinceEpoch();
            QMetaObject::invokeMethod(
                this,
                [this, transfer, noticedMs] {
                    const auto found = m_transfers.find(transfer);
                    if (found != m_transfers.end() && found->restarting == Restarting::No)
                        found->restartNoticedMs = noticedMs;
                    judgeEnd(transfer);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void DownloadTransfers::noteArrived(Transfer& entry)
{
    QQuickWebEngineDownloadRequest* request = entry.request;
    if (!request)
        return;
    // The engine counts what it wrote only every half second or so: what is
    // in the file of a running transfer yet (its target, or the name with
    // ".download" added beside it), before the engine removes it, arrived too.
    entry.receivedBytes = qMax(entry.receivedBytes, request->receivedBytes());
    if (request->state() != QWebEngineDownloadRequest::DownloadInProgress)
        return;
    const QString target = QDir(request->downloadDirectory()).filePath(request->downloadFileName());
    for (const QString& path : {target, target + QStringLiteral(".download")}) {
        const QFileInfo written(path);
        if (written.isFile())
            entry.receivedBytes = qMax(entry.receivedBytes, written.size());
    }
}

void DownloadTransfers::stopping(quint64 transfer)
{
    const auto it = m_transfers.find(transfer);
    if (it != m_transfers.end() && it->restarting == Restarting::No)
        noteArrived(*it);
}

void DownloadTransfers::judgeEnd(quint64 transfer)
{
    const auto it = m_transfers.find(transfer);
    if (it == m_transfers.end() || it->restarting != Restarting::No || !it->request)
        return;
    QQuickWebEngineDownloadRequest* request = it->request;
    // An end that the engine does not take again says its state at once.
    if (request->isFinished() || request->state() != QWebEngineDownloadRequest::DownloadInProgress)
        return;
    const int reason = int(request->interruptReason());
    if (reason == QWebEngineDownloadRequest::NoReason || reason == QWebEngineDownloadRequest::UserCanceled)
        return;
    if (!httpTransfer(it->url) || !DownloadInterruptReason::takenAgainByEngine(reason)) {
        qWarning().noquote() << "A download stays in progress after an end that the web engine does not take again:"
                             << it->url.toString() << DownloadInterruptReason::text(*request);
        return;
    }
    waitForRestart(*it, transfer, it->restartNoticedMs, DownloadInterruptReason::text(*request));
}

void DownloadTransfers::waitForRestart(Transfer& entry, quint64 transfer, qint64 noticedMs, const QString& endReason)
{
    entry.restarting = Restarting::Waiting;
    entry.restartNoticedMs = noticedMs > 0 ? noticedMs : QDateTime::currentMSecsSinceEpoch();
    entry.restartEndReason = endReason;
    qWarning().noquote() << "The web engine takes the download again by itself after its transfer ended:"
                         << entry.url.toString() << endReason;
    entry.bound = new QTimer(this);
    entry.bound->setSingleShot(true);
    connect(entry.bound, &QTimer::timeout, this, [this, transfer] {
        qWarning().noquote() << "No word of the web engine's request sent again came within" << restartWaitMs()
                             << "ms; it is stopped";
        resolve(transfer, false, QString());
    });
    entry.bound->start(restartWaitMs());
}

bool DownloadTransfers::takeOffer(QQuickWebEngineDownloadRequest* offer, quint64 transfer)
{
    const auto it = m_transfers.find(transfer);
    if (!offer || it == m_transfers.end())
        return false;
    // A transfer whose notice went unseen: its offer says that it was taken again.
    if (it->admitted && it->restarting == Restarting::No && it->endState < 0)
        waitForRestart(*it, transfer, 0,
                       it->request ? DownloadInterruptReason::text(*it->request)
                                   : DownloadInterruptReason::text(*offer));
    if (it->restarting != Restarting::Waiting) {
        offer->cancel();
        return true;
    }
    // Taken into a folder of its own: what comes of its answer is no part of
    // the evidence, and the engine may write it after its cancel. A run folder
    // holds its lock while the browser runs: what a killed browser left of it
    // goes at a later start.
    it->offerFolder =
        std::make_shared<TemporaryRunFolder>(it->scratchFolder.isEmpty() ? QDir::tempPath() : it->scratchFolder,
                                             QLatin1String(TemporaryRunFolder::RestartedDownloadPrefix));
    QString folderError;
    const QString folder = it->offerFolder->path(&folderError);
    if (folder.isEmpty()) {
        qWarning().noquote() << "No folder for the answer to the web engine's request sent again:" << folderError;
        it->offerFolder.reset();
        offer->cancel();
        resolve(transfer, false, QString());
        return true;
    }
    offer->setDownloadDirectory(folder);
    offer->setDownloadFileName(QStringLiteral("answer"));
    it->offer = offer;
    it->restarting = Restarting::Judging;
    offer->accept();
    // The engine's first word on the offer, after the accept's own.
    const auto judge = [this, transfer] {
        QMetaObject::invokeMethod(
            this, [this, transfer] { judgeAnswer(transfer); }, Qt::QueuedConnection);
    };
    connect(offer, &QWebEngineDownloadRequest::stateChanged, this, judge);
    connect(offer, &QWebEngineDownloadRequest::interruptReasonChanged, this, judge);
    connect(offer, &QWebEngineDownloadRequest::receivedBytesChanged, this, judge);
    connect(offer, &QWebEngineDownloadRequest::totalBytesChanged, this, judge);
    connect(offer, &QObject::destroyed, this, judge);
    return true;
}

void DownloadTransfers::judgeAnswer(quint64 transfer)
{
    const auto it = m_transfers.find(transfer);
    if (it == m_transfers.end() || it->restarting != Restarting::Judging)
        return;
    QQuickWebEngineDownloadRequest* offer = it->offer;
    if (!offer)
        return resolve(transfer, false, QString());
    switch (offer->state()) {
    case QWebEngineDownloadRequest::DownloadInProgress:
    case QWebEngineDownloadRequest::DownloadCompleted:
        return resolve(transfer, true, QString());
    case QWebEngineDownloadRequest::DownloadInterrupted: {
        // Its start failed: the engine names why once the offer is taken.
        const int reason = int(offer->interruptReason());
        if (DownloadInterruptReason::answeredByServer(reason))
            return resolve(transfer, true, QString());
        return resolve(transfer, false, DownloadInterruptReason::text(*offer));
    }
    default:
        return resolve(transfer, false, QString());
    }
}

void DownloadTransfers::resolve(quint64 transfer, bool answered, const QString& failure)
{
    const auto it = m_transfers.find(transfer);
    if (it == m_transfers.end() || (it->restarting != Restarting::Waiting && it->restarting != Restarting::Judging))
        return;
    it->restarting = Restarting::Done;
    if (it->bound) {
        it->bound->stop();
        it->bound->deleteLater();
        it->bound = nullptr;
    }
    it->endState = QWebEngineDownloadRequest::DownloadInterrupted;
    it->endReason = it->restartEndReason;
    Restart restart;
    restart.transfer = transfer;
    restart.url = it->url;
    restart.name = it->name;
    restart.endReason = it->restartEndReason;
    restart.noticedMs = it->restartNoticedMs;
    restart.answered = answered;
    restart.failure = failure;
    const QPointer<QQuickWebEngineDownloadRequest> offer = it->offer;
    const QPointer<QQuickWebEngineDownloadRequest> first = it->request;
    // Told before the transfer stops: its owner gives it up for the end of
    // the first transfer, not for the stop.
    emit restartResolved(restart);
    // Its answer is no part of the evidence: stopped, and what came of it
    // goes with its folder once the engine has let the offer go (at the
    // latest with this object).
    for (QQuickWebEngineDownloadRequest* request : {offer.data(), first.data()}) {
        if (request && !request->isFinished())
            request->cancel();
    }
    if (offer && !offer->isFinished()) {
        connect(offer, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, transfer] {
            const auto found = m_transfers.find(transfer);
            if (found != m_transfers.end())
                found->offerFolder.reset();
        });
    } else {
        const auto found = m_transfers.find(transfer);
        if (found != m_transfers.end())
            found->offerFolder.reset();
    }
}

void DownloadTransfers::kept(quint64 transfer, const QString& evidenceId, const QString& file)
{
    const auto it = m_transfers.find(transfer);
    if (it == m_transfers.end())
        return;
    it->evidenceId = evidenceId;
    it->file = file;
}

void DownloadTransfers::stopRestarts()
{
    const QList<quint64> transfers = m_transfers.keys();
    for (const quint64 transfer : transfers)
        resolve(transfer, false, QString());
}

QList<HarRecorder::DownloadAnswer> DownloadTransfers::answers() const
{
    QList<HarRecorder::DownloadAnswer> answers;
    for (const Transfer& entry : m_transfers) {
        HarRecorder::DownloadAnswer answer;
        answer.url = entry.url;
        answer.offeredMs = entry.offeredMs;
        answer.receivedBytes = entry.receivedBytes;
        answer.ended = endStateName(entry.endState);
        answer.reason = entry.endReason;
        answer.evidenceId = entry.evidenceId;
        answer.file = entry.file;
        answers.append(answer);
    }
    return answers;
}
