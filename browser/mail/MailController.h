#pragma once

#include "shared/mailaccount/MailClient.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

class AcquisitionEvidence;
class Configuration;
class Event;
class MailHost;
class MailMessage;
class MailTableModel;
class QQmlApplicationEngine;
class QQuickWindow;
class QThreadPool;
class SessionInfo;
class Storage;
class TableViewModel;

// The back end of the mail window: logs in to the configured account over
// IMAP or POP3, lists the mails of a date range by their headers, and stores
// each marked mail as evidence, its server's bytes unchanged and the mailbox
// left as it was, each mail evidence once in the acquisition. The login and
// the search run on a worker while the interface keeps processing events; a
// download fetches its mails in one session, on a thread of its own, and
// stores each on the interface thread. The session's end stops the work with
// the server at once: a download then records the fate of every marked mail
// before it ends, and no work begins after it.
class MailController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool canStop READ canStop NOTIFY canStopChanged)
    Q_PROPERTY(bool stopRequested READ stopRequested NOTIFY stopRequestedChanged)
    Q_PROPERTY(bool cancelMode READ cancelMode NOTIFY cancelModeChanged)
    Q_PROPERTY(QDateTime before READ before WRITE setBefore NOTIFY beforeChanged)
    Q_PROPERTY(QDateTime since READ since WRITE setSince NOTIFY sinceChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(TableViewModel* model READ model WRITE setModel NOTIFY modelChanged)
    // How the last download ended when some marked mails were not acquired;
    // empty otherwise.
    Q_PROPERTY(QString downloadReport READ downloadReport NOTIFY downloadReportChanged)

public:
    MailController(QQmlApplicationEngine* engine, Configuration* config, SessionInfo* session, MailHost* host,
                   Storage* storage, AcquisitionEvidence* evidence, QObject* parent = nullptr);
    ~MailController() override;

    // Logs in to the configured account, with the controller busy and the
    // window's progress strip open; a login records a user action.
    Q_INVOKABLE void login(const QVariant& window);
    bool connected() const { return m_connected; }
    // The reason of the last failed login (a stored text); empty after a
    // successful one.
    QString lastError() const { return m_lastError; }
    // Why the server refused the last login, if it refused it.
    MailRefusal loginRefusal() const { return m_loginRefusal; }

    QString progress() const { return m_progress; }
    void setProgress(const QString& text);
    bool canStop() const { return m_canStop; }
    bool stopRequested() const { return m_stopRequested; }
    bool cancelMode() const { return m_cancelMode; }
    QDateTime before() const { return m_before; }
    void setBefore(const QDateTime& value);
    QDateTime since() const { return m_since; }
    void setSince(const QDateTime& value);
    QString status() const;
    void setStatus(const QString& text);
    QString selected() const;
    void setSelected(const QString& text);
    TableViewModel* model() const { return m_model; }
    void setModel(TableViewModel* model);
    QString downloadReport() const { return m_downloadReport; }

    // The listed mails in table order.
    const QList<QObject*>& messages() const { return m_messages; }
    int totalCount() const { return m_totalCount; }
    // The start date lies after the end date: no mail can be listed.
    bool rangeInverted() const;
    // The IMAP search criteria of the date range, "SINCE dd-MMM-yyyy BEFORE dd-MMM-yyyy".
    static QByteArray imapCriteria(const QDateTime& since, const QDateTime& before);

    // Records the press of Search with the searched period, in the stored words.
    Q_INVOKABLE void recordSearchPress();

    // The investigator marked a mail acquired already: it stays unmarked, and
    // the window tells which evidence it is.
    void markRefused(const MailMessage* mail);

    // A login, a search or a download runs; workEnded() follows its end.
    bool working() const { return m_running; }
    // The session ends (`cause`: what ended it, in the stored words, or
    // empty): the work under way stops its exchange with the server at once
    // (a mail being stored is stored whole), a download records each marked
    // mail not acquired with the session's end as its cause, and nothing
    // later asks the server again.
    void endWithSession(const QString& cause);
    // The session's end left marked mails of a download not acquired.
    bool missedAtSessionEnd() const { return m_missedAtSessionEnd; }

public slots:
    void take(const QVariant& window);
    void search(const QVariant& window);
    void selectAll();
    void requestStop();
    QString formatDate(const QDateTime& date) const;

signals:
    void progressChanged();
    void canStopChanged();
    void stopRequestedChanged();
    void cancelModeChanged();
    void beforeChanged();
    void sinceChanged();
    void statusChanged();
    void selectedChanged();
    void modelChanged();
    void downloadReportChanged();
    // The download loop has ended; for tests and the window.
    void downloadFinished();
    // A login, a search or a download has ended.
    void workEnded();

private:
    MailClient::Account account() const;
    // Runs the work on the pool (the global one when none is given) and
    // processes events until it ends, never running it on this thread; false
    // when the controller was destroyed meanwhile. Should the application
    // quit meanwhile, the work is stopped as at the session's end and waited for.
    bool runTask(const std::function<void()>& work, QThreadPool* pool = nullptr);
    // Ends a login, a search or a download: not running, workEnded().
    void workDone();
    // The person's stop or the session's end: a search lists no more.
    bool halted() const { return m_stopRequested || m_stop->load(); }
    // Why a marked mail was not acquired or the download ended at the session's end.
    QString sessionEndReason(bool download) const;
    void setCanStop(bool value);
    void setStopRequested(bool value);
    void setCancelMode(bool value);
    // A text set from the worker, delivered on the interface thread.
    void postProgress(const QString& text, const QString& busyText = QString());
    void setBusy(bool busy, const QString& text = QString());

    // True when the account logged in; the counts are stored.
    bool loginTask();
    // The server's address and port, "127.0.0.1:993".
    QString serverAddress() const;
    // The protocol and the server's address, "IMAP 127.0.0.1:993".
    QString accountName() const;
    // The session of the last login, search or download could not be opened
    // (the reason in m_lastError or m_loginRefusal): the status says why.
    void showOpenFailed();
    // The same, also recorded and told.
    void openFailed();
    // Adds the marked mails of the list to the marks that the next search
    // gives back to the mails it lists again.
    void keepMarks();
    void searchTask(QList<QObject*>* found);
    void searchImap(MailClient& client, QList<QObject*>* found);
    void searchPop3(MailClient& client, QList<QObject*>* found);
    void download(QPointer<QQuickWindow> window);
    // How the fetch of one mail ended.
    struct Fetch
    {
        bool fetched = false;
        bool opened = false; // its session was opened
        bool lost = false;   // and then lost
        QString reason;      // why the mail was not fetched
        QString lossReason;  // why the session ended (a stored text)
        MailRefusal refusal; // why the server refused its login
    };
    // Fetches one listed mail into `bytes` in the press's session, which the
    // first fetch opens: `client` lives on the one thread of `session`, which
    // runs the fetch. False when the controller was destroyed meanwhile.
    bool fetchMail(std::unique_ptr<MailClient>* client, QThreadPool* session, const MailMessage* mail,
                   QByteArray* bytes, Fetch* fetch);
    // Stores a fetched mail as the evidence of that id; false with the reason
    // when it is not, its evidence gone.
    bool storeMail(MailMessage* mail, const QByteArray& bytes, const QString& evidenceId, QString* reason);
    // The mail is evidence now: unmarked, shown as acquired, never acquired again.
    void acquiredNow(MailMessage* mail, const QString& evidenceId);
    // The download acquired `later` mails that earlier downloads had not, of
    // `pending` such mails: recorded, in the errors file when one of them was
    // named by a note there.
    void noteAcquiredLater(int later, int pending, bool inErrorsFile);
    // The session's server is the one the records of the account name.
    void noteReached(const MailClient& client) const;
    // A row of the account: its address in the column of addresses.
    Event* accountRow(const QString& description) const;
    // The download ended early after the fetch (its session could not be
    // opened or was lost), `notAcquired` of the `marked` mails not acquired:
    // the window's status says why, and the end is recorded and told.
    void downloadEndedEarly(const Fetch& fetch, int notAcquired, int marked);
    // The same where the session's end ended it.
    void downloadEndedWithSession(int notAcquired, int marked);
    // Its row; the text recorded.
    QString recordNotAcquired(const MailMessage* mail, const QString& reason);
    // The host while its object lives; null once it is gone.
    MailHost* host() const { return m_hostObject ? m_host : nullptr; }

    Configuration* m_config = nullptr;
    SessionInfo* m_session = nullptr;
    MailHost* const m_host;
    const QPointer<QObject> m_hostObject;
    Storage* m_storage = nullptr;
    AcquisitionEvidence* m_evidence = nullptr;

    bool m_connected = false;
    bool m_loginFailed = false;
    bool m_running = false;
    // Set once the session ends (or the application quits): every client's
    // waits end, and no work begins.
    const std::shared_ptr<std::atomic_bool> m_stop = std::make_shared<std::atomic_bool>(false);
    bool m_sessionEnded = false;
    QString m_sessionEndCause;
    bool m_missedAtSessionEnd = false;
    std::atomic_bool m_canStop{false};
    std::atomic_bool m_stopRequested{false};
    bool m_cancelMode = false;
    QList<QObject*> m_messages;
    std::atomic_int m_totalCount{0};
    QString m_progress;
    QDateTime m_since;
    QDateTime m_before;
    MailTableModel* m_tableModel = nullptr;
    TableViewModel* m_model = nullptr;
    QString m_lastError;
    MailRefusal m_loginRefusal;
    // Set by the search's worker: its session could not be opened, or the
    // listing of its folders or ids failed (the reason).
    bool m_openFailed = false;
    QString m_searchError;
    QString m_downloadReport;
    QList<MailClient::MailId> m_keptMarks;
    // The mails acquired in this acquisition, which never become evidence
    // again: the evidence id and when.
    struct Acquired
    {
        QString evidenceId;
        QDateTime at;
    };
    QHash<MailClient::MailId, Acquired> m_acquired;
    // The marked mails that a download did not acquire and none acquired
    // since; true for those that a note of the errors file counts.
    QHash<MailClient::MailId, bool> m_notAcquired;
};
