// The download of the marked mails: one session per press, on a thread of its
// own, fetches each mail whole; its server's bytes are stored unchanged as the
// evidence file with its HTML body beside it, and handed to the evidence
// pipeline on the interface thread. A mail acquired once is never acquired
// again in the acquisition. A mail that cannot be stored leaves no file that
// no row names. The session's end stops the fetch under way: that mail and
// the later ones are recorded as not acquired for it, in the chain of custody
// and the errors file, with the download's end, before the session ends.

#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/MailMessage.h"
#include "browser/mail/MailController.h"
#include "browser/mail/MailHost.h"
#include "browser/startup/Configuration.h"
#include "core/records/Event.h"
#include "core/records/Evidence.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/util/CheckedSaveFile.h"
#include "shared/mailaccount/MailContent.h"
#include "shared/tables/TableViewModel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTimer>

namespace {

// Before the download loop starts, so that the strip shows first.
constexpr int DownloadStartDelayMs = 100;

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    const QFileInfo written(path);
    return written.isFile() && written.size() == bytes.size() && written.size() > 0;
}

} // namespace

void MailController::take(const QVariant& window)
{
    if (m_running || m_sessionEnded)
        return;
    m_running = true;
    const QPointer<QQuickWindow> mailWindow = qobject_cast<QQuickWindow*>(window.value<QObject*>());
    setCancelMode(false);
    setStopRequested(false);
    setCanStop(true);
    setProgress(tr("Downloading Mail %1 from %2").arg(QStringLiteral("0"), selected()));
    if (mailWindow)
        QMetaObject::invokeMethod(mailWindow, "showMailProgress");
    setBusy(true, tr("Downloading\nMail"));
    QTimer::singleShot(DownloadStartDelayMs, this, [this, mailWindow] { download(mailWindow); });
}

bool MailController::fetchMail(std::unique_ptr<MailClient>* client, QThreadPool* session, const MailMessage* mail,
                               QByteArray* bytes, Fetch* fetch)
{
    const MailClient::MailId id = mail->serverId;
    const bool alive = runTask(
        [this, client, id, bytes, fetch] {
            if (!*client) {
                auto opened = std::make_unique<MailClient>(account(), MailClient::CommandTimeoutMs, m_stop);
                QString error;
                if (!opened->open(&error)) {
                    fetch->refusal = opened->loginRefusal();
                    fetch->reason = fetch->refusal.refused() ? fetch->refusal.logText() : error;
                    return;
                }
                noteReached(*opened);
                *client = std::move(opened);
            }
            fetch->opened = true;
            fetch->fetched = (*client)->fetchListed(id, bytes, &fetch->reason);
            // Asked while the session is open: its close would end it.
            fetch->lost = !fetch->fetched && (*client)->sessionLost();
            fetch->lossReason = (*client)->lossReason();
        },
        session);
    if (alive && !fetch->opened) {
        m_lastError = fetch->refusal.refused() ? QString() : fetch->reason;
        m_loginRefusal = fetch->refusal;
    }
    return alive;
}

void MailController::downloadEndedEarly(const Fetch& fetch, int notAcquired, int marked)
{
    if (!fetch.opened)
        showOpenFailed();
    const QString counted = QString::number(notAcquired);
    const QString all = QString::number(marked);
    const QString note =
        fetch.refusal.refused()
            ? QString::fromLatin1(CustodyText::MailDownloadRefused)
                  .arg(accountName(), counted, all, QLatin1String(MailRefusal::englishSentence(fetch.refusal.reason())),
                       fetch.refusal.serverLine())
            : QString::fromLatin1(CustodyText::MailDownloadLost)
                  .arg(accountName(), counted, all, fetch.opened ? fetch.lossReason : fetch.reason);
    if (MailHost* const controller = host())
        controller->mailDownloadEndedEarly(note);
    else
        qWarning().noquote() << note;
}

void MailController::downloadEndedWithSession(int notAcquired, int marked)
{
    const QString note =
        QString::fromLatin1(CustodyText::MailDownloadLost)
            .arg(accountName(), QString::number(notAcquired), QString::number(marked), sessionEndReason(true));
    if (MailHost* const controller = host())
        controller->mailDownloadEndedWithSession(note);
    else
        qWarning().noquote() << note;
}

QString MailController::recordNotAcquired(const MailMessage* mail, const QString& reason)
{
    qWarning().noquote() << "Mail not acquired" << mail->uid << reason;
    const QString row = QString::fromLatin1(CustodyText::MailNotAcquired).arg(mail->uid, mail->subject, reason);
    if (MailHost* const controller = host())
        controller->recordMailEvent(accountRow(row), false);
    return row;
}

bool MailController::storeMail(MailMessage* mail, const QByteArray& bytes, const QString& evidenceId, QString* reason)
{
    // What was written of a mail that is not stored goes, each file that a
    // row named with a row of its removal.
    const auto notStored = [this, &evidenceId, reason](const char* why) {
        *reason = QString::fromLatin1(why);
        if (MailHost* const controller = host())
            controller->mailEvidenceNotStored(evidenceId, *reason);
        return false;
    };
    const QString base = m_storage->EvidencePath(0, Enums::EvidenceType::Mail, QString(), Enums::SideTypes::NoSide,
                                                 true, Enums::AppTypes(SystemVars::GetInstance()->appType));
    const QString emlPath = base + QStringLiteral(".eml");
    // The HTML body beside the message, only where the mail has one.
    const QByteArray html = MailContent::htmlBody(bytes).toUtf8();
    const QString htmlPath = html.isEmpty() ? QString() : base + QStringLiteral(".html");
    QString htmlError;
    const bool eml = writeWhole(emlPath, bytes);
    if (!eml || (!htmlPath.isEmpty() &&
                 !CheckedSaveFile::writeFile(htmlPath, html, CheckedSaveFile::Content::Evidence, &htmlError))) {
        if (!eml)
            qCritical().noquote() << "MailController failed to save a non-empty EML artifact:" << emlPath;
        else
            qCritical().noquote() << "MailController failed to save the mail's HTML body:" << htmlPath << htmlError;
        return notStored(MailFailureText::FileNotWritten);
    }
    if (!m_evidence || !m_evidence->AddMail(emlPath, htmlPath, base, mail)) {
        qCritical().noquote() << "Mail evidence finalization failed" << emlPath;
        return notStored(MailFailureText::NotRegistered);
    }
    return true;
}

void MailController::acquiredNow(MailMessage* mail, const QString& evidenceId)
{
    mail->marked = false;
    mail->evidenceId = evidenceId;
    mail->acquiredAt = QDateTime::currentDateTimeUtc();
    m_acquired.insert(mail->serverId, {mail->evidenceId, mail->acquiredAt});
    m_model->RefreshData();
    emit selectedChanged();
}

void MailController::noteAcquiredLater(int later, int pending, bool inErrorsFile)
{
    const QString note = QString::fromLatin1(CustodyText::MailAcquiredLater)
                             .arg(accountName(), TimeStamp::ForCustody(QDateTime::currentDateTimeUtc()))
                             .arg(later)
                             .arg(pending)
                             .arg(pending - later);
    if (MailHost* const controller = host())
        controller->mailNoted(note, inErrorsFile);
}

void MailController::download(QPointer<QQuickWindow> window)
{
    const QPointer<MailController> self(this);
    int count = 0;
    int acquired = 0;
    // A failure after which no later marked mail is asked for, and whether the
    // server's end of the download was told.
    bool ended = false;
    bool endTold = false;
    // A copy: the list is not changed meanwhile (the window's controls are
    // disabled), and a mail is looked at only while the controller lives.
    const QList<QObject*> mails = m_messages;
    int marked = 0;
    for (QObject* row : mails) {
        const auto* mail = qobject_cast<const MailMessage*>(row);
        marked += mail && mail->marked && !mail->acquired() ? 1 : 0;
    }
    // The mails that earlier downloads had not acquired, and those of them
    // that this one acquires or not.
    const int pending = int(m_notAcquired.size());
    int later = 0;
    bool laterInErrorsFile = false;
    // The marked mails of the press that were not acquired, each recorded,
    // and their rows.
    QList<MailClient::MailId> missed;
    QStringList missedRows;
    const auto notAcquiredNow = [this, &missed, &missedRows](const MailMessage* mail, const QString& reason) {
        missed.append(mail->serverId);
        missedRows.append(recordNotAcquired(mail, reason));
    };
    // One session for the press, opened by its first fetch and used on its
    // one thread only (its socket belongs to the thread that made it); closed
    // there whichever way the press ends.
    QThreadPool session;
    session.setMaxThreadCount(1);
    session.setExpiryTimeout(-1);
    std::unique_ptr<MailClient> client;
    const auto closeSession = qScopeGuard([&session, &client] {
        session.start([&client] { client.reset(); });
        session.waitForDone();
    });
    for (qsizetype position = 0; position < mails.size(); ++position) {
        QCoreApplication::processEvents();
        if (!self)
            return;
        auto* mail = qobject_cast<MailMessage*>(mails.at(position));
        if (!mail || !mail->marked || mail->acquired())
            continue;
        if (m_sessionEnded) {
            notAcquiredNow(mail, sessionEndReason(false));
            continue;
        }
        if (m_stopRequested || ended) {
            notAcquiredNow(
                mail, QString::fromLatin1(ended ? CustodyText::MailNotAskedEnded : CustodyText::MailNotAskedStopped));
            continue;
        }
        // The mail that arrives now.
        ++count;
        setProgress(tr("Downloading Mail %1 from %2").arg(count).arg(marked));
        const QString evidenceId = TimeStamp::ForFileName(Evidence::Prefix);
        m_session->setEvidenceId(evidenceId);
        m_session->setEvidenceType(Enums::EvidenceType::Mail);
        QByteArray bytes;
        Fetch fetch;
        if (!fetchMail(&client, &session, mail, &bytes, &fetch))
            return;
        if (!fetch.fetched) {
            // The session's end stopped its fetch.
            if (m_sessionEnded) {
                notAcquiredNow(mail, sessionEndReason(false));
                continue;
            }
            notAcquiredNow(mail, fetch.reason);
            // A session that the server refuses, that cannot be reached or that
            // is lost ends the download: told once, with every marked mail
            // that is not acquired; the later ones are not asked for.
            if (!fetch.opened || fetch.lost) {
                ended = true;
                endTold = true;
                downloadEndedEarly(fetch, marked - acquired, marked);
            }
            continue;
        }
        // A mail that arrived whole is stored, also when the session ends meanwhile.
        QString reason;
        const bool stored = storeMail(mail, bytes, evidenceId, &reason);
        if (!self)
            return;
        if (!stored) {
            notAcquiredNow(mail, reason);
            ended = true;
            continue;
        }
        ++acquired;
        if (const auto earlier = m_notAcquired.constFind(mail->serverId); earlier != m_notAcquired.cend()) {
            ++later;
            laterInErrorsFile = laterInErrorsFile || earlier.value();
            m_notAcquired.erase(earlier);
        }
        acquiredNow(mail, evidenceId);
        QCoreApplication::processEvents();
        if (!self)
            return;
    }
    // The session says goodbye off the interface thread.
    if (!runTask([&client] { client.reset(); }, &session))
        return;
    // An early end's note counts every mail of the press that was not
    // acquired; so does the session's end, after which no download follows.
    for (const MailClient::MailId& id : std::as_const(missed))
        m_notAcquired[id] = m_notAcquired.value(id) || endTold || m_sessionEnded;
    const int notAcquired = int(missed.size());
    if (later > 0)
        noteAcquiredLater(later, pending, laterInErrorsFile);
    const QString report =
        notAcquired > 0 ? tr("%1 of %2 marked mails not acquired").arg(notAcquired).arg(marked) : QString();
    MailHost* const controller = host();
    m_missedAtSessionEnd = m_missedAtSessionEnd || (m_sessionEnded && notAcquired > 0);
    if (notAcquired > 0 && !endTold && m_sessionEnded)
        downloadEndedWithSession(notAcquired, marked);
    else if (notAcquired > 0 && !endTold && controller)
        controller->recordMailEvent(
            accountRow(QString::fromLatin1(CustodyText::MailDownloadEnded).arg(notAcquired).arg(marked)), false);
    // Nothing can acquire them later: the errors file names each.
    if (m_sessionEnded && controller) {
        for (const QString& row : std::as_const(missedRows))
            controller->mailErrorsFileLine(row);
    }
    if (report != m_downloadReport) {
        m_downloadReport = report;
        emit downloadReportChanged();
    }
    setCanStop(false);
    setStopRequested(false);
    setCancelMode(false);
    setBusy(false);
    if (window)
        QMetaObject::invokeMethod(window, "closeMailProgress");
    emit downloadFinished();
    workDone();
}
