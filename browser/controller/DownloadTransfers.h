#pragma once

#include "browser/network/HarRecorder.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QQuickWebEngineDownloadRequest;
class TemporaryRunFolder;
class QTimer;

// The transfers of the session's downloads as the engine reports them: what
// arrived of each and how it ended, for the HAR entry of the answer that the
// engine took as a download, and what became of one that the engine's
// download manager took again by itself.
//
// The engine takes a transfer again for some ends only (a body that came short
// of its length, a server that refused a range, some transient failures: its
// own rule, DownloadInterruptReason::takenAgainByEngine), never for a full
// disk, a folder that takes no file, a network failure or a cancel. It sends
// that request before the browser is told, outside the page, and it cannot be
// held back: the browser sees only that the transfer is still in progress once
// the engine's notice of its end has returned. Whether the request went out is
// known from the engine's new offer of the transfer, which comes once the
// request was answered or failed: that offer is taken where the first transfer
// went, and the engine's first word on it tells which. Until then the transfer
// is not stopped, since stopping it could stop the request unseen.
class DownloadTransfers : public QObject
{
    Q_OBJECT
public:
    // What became of a request that the engine sent again by itself.
    struct Restart
    {
        quint64 transfer = 0;
        QUrl url;
        // The file's name as the page offered it.
        QString name;
        // The engine's words for the end of the first transfer.
        QString endReason;
        // When the engine took the transfer again (UTC).
        qint64 noticedMs = 0;
        // Its server answered it (with the file, an error status, a body cut short).
        bool answered = false;
        // Else the engine's words for its failure; empty when it was stopped
        // before any answer came (the wait's bound, the session's end, the
        // download given up).
        QString failure;
    };

    explicit DownloadTransfers(QObject* parent = nullptr);
    ~DownloadTransfers() override;

    // The name of the file that the page offered: its suggested name, else
    // the address's file name.
    static QString proposedName(const QQuickWebEngineDownloadRequest* request);

    // A download that the engine offers (not a page's save): what arrives of it
    // and its end are followed. `admitted` when the browser takes the
    // transfer: the engine's taking it again is then watched, and the answer
    // to that request, which is no part of the evidence, goes to a folder of
    // its own made in `scratchFolder` (where the transfer's bytes may be
    // kept: the session's temporary folder, a memory download's own).
    void offered(QQuickWebEngineDownloadRequest* request, quint64 transfer, bool admitted,
                 const QString& scratchFolder = QString());
    // The browser is about to stop the transfer (the session ends, its page
    // was left, its capture was cut off): what its file holds now arrived,
    // though the engine may not have counted it yet and removes the file once
    // stopped.
    void stopping(quint64 transfer);
    // Its file was kept whole as a file of the evidence (its path as the chain
    // of custody names it).
    void kept(quint64 transfer, const QString& evidenceId, const QString& file);
    // True when the engine offered a transfer that it had offered before: its
    // request sent again, taken and judged here, or refused.
    bool takeOffer(QQuickWebEngineDownloadRequest* offer, quint64 transfer);
    // Every request sent again whose answer is still awaited is stopped (the
    // session ends), and told.
    void stopRestarts();
    // The answers that the engine took as downloads, for the HAR file.
    QList<HarRecorder::DownloadAnswer> answers() const;

    // Longest wait, in milliseconds, for what became of a request that the
    // engine sent again (ServiceSettings::DownloadRestartWaitMs).
    static int restartWaitMs();

signals:
    void restartResolved(const DownloadTransfers::Restart& restart);

private:
    enum class Restarting { No, Waiting, Judging, Done };
    struct Transfer
    {
        QPointer<QQuickWebEngineDownloadRequest> request;
        QUrl url;
        QString name;
        qint64 offeredMs = 0;
        bool admitted = false;
        qint64 receivedBytes = 0;
        int endState = -1;
        QString endReason;
        QString evidenceId;
        QString file;
        Restarting restarting = Restarting::No;
        qint64 restartNoticedMs = 0;
        QString restartEndReason;
        QString scratchFolder;
        QPointer<QQuickWebEngineDownloadRequest> offer;
        // Where the offer's answer goes, until the engine has let it go.
        std::shared_ptr<TemporaryRunFolder> offerFolder;
        QTimer* bound = nullptr;
    };

    // What the engine counted of the transfer and, while it runs, what its
    // file holds.
    static void noteArrived(Transfer& entry);
    // The engine's notice of the end has returned: a transfer still in
    // progress after an end of the engine's rule is being taken again.
    void judgeEnd(quint64 transfer);
    // The first word of the engine on the taken offer.
    void judgeAnswer(quint64 transfer);
    void waitForRestart(Transfer& entry, quint64 transfer, qint64 noticedMs, const QString& endReason);
    void resolve(quint64 transfer, bool answered, const QString& failure);

    QHash<quint64, Transfer> m_transfers;
};

Q_DECLARE_METATYPE(DownloadTransfers::Restart)
