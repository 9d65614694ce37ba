#pragma once

#include "shared/startupchannel/AcquisitionStartupProtocol.h"

#include <QDateTime>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

class AcquisitionDatabase;
class Event;
class RequestResponseBodyStore;
class SessionInfo;

// What the investigator must hear at once while a session runs: the system
// traffic capture failed (the case manager says so), the traffic store
// stopped writing bodies, a tab's traffic is not captured, a capture's files
// could not be stored, the case manager ended, or a mail server refused the
// login or could not be reached, or the page of an unattended capture did not
// load. Each is recorded in the chain of custody at once, with its time and
// reason, and asks the window for a notice; the store's stop and the tab also
// go to the acquisition's meta (the case manager keeps the capture's failure
// there), a capture that was not stored or not taken to the acquisition's
// errors file.
class CaptureProblemNotices : public QObject
{
    Q_OBJECT

public:
    // Records an event in the chain of custody, taking it over.
    using RecordEvent = std::function<void(Event*)>;

    CaptureProblemNotices(QSharedPointer<AcquisitionDatabase> database, QSharedPointer<SessionInfo> session,
                          RecordEvent record, const QString& errorsFile = QString(), QObject* parent = nullptr);
    ~CaptureProblemNotices() override;

    // Follows the store's stop; it comes from the store's thread, queued here.
    void followStore(const std::shared_ptr<RequestResponseBodyStore>& store);
    void captureFailed(const AcquisitionStartupProtocol::CaptureFailure& failure);
    // Once per session; later stops are only logged.
    void storeStopped(const QDateTime& time, const QString& reason);
    // A tab (its address when known) whose traffic the capture does not observe.
    void tabNotCaptured(const QDateTime& time, const QString& address, const QString& reason);
    // What the notice of a capture that was not stored advises.
    enum class Advice {
        FixTheCause, // free disk space, a folder that takes files, then take it again
        TryAgain,    // a transfer that broke off: take the download again
        None,        // nothing to do in this session (it ends, or a limit of the session's own)
    };
    // The capture of the evidence (`what`, one of the capture words of
    // RecordTexts.h, possibly with its side) could not be stored, for the
    // system's reason; its row names `url` where the capture had one (and the
    // split view's page as `url2`, for a capture of both views). Once per
    // evidence: false when it was told already.
    bool captureNotSaved(const QString& evidenceId, const QString& what, const QString& reason,
                         const QString& url = QString(), Advice advice = Advice::FixTheCause,
                         const QString& url2 = QString());
    // The video of the evidence was not downloaded, for the downloader's
    // reason: recorded (its row names the page's `url`) and noted in the
    // errors file as a capture that was not stored, but not told in the
    // window: the notice's text is returned for the video's own message.
    // Once per evidence: empty when it was told already.
    QString videoNotDownloaded(const QString& evidenceId, const QString& reason, const QString& url);
    // The capture (`what`, a capture word of RecordTexts.h) that an unattended
    // run takes of the address was not taken, as the address did not load for
    // the engine's reason: no evidence was made of it. Told in every form as a
    // capture that was not stored, its row carrying the address.
    void captureNotTaken(const QString& what, const QString& address, const QString& reason);
    // How many captures of the session were not stored or not taken.
    int unsavedCaptures() const { return int(m_unsaved.size()) + m_notTaken; }
    // The reason told for the evidence's capture that was not stored, in the
    // records' words; empty when none was told.
    QString unsavedReason(const QString& evidenceId) const { return m_unsaved.value(evidenceId); }
    // The case manager ended at the time, while the session ran: recorded in
    // the chain of custody and the errors file, and told in the window.
    void caseManagerEnded(const QDateTime& time);
    // A mail login that the server refused or a mail connection that failed
    // (the stored note): recorded in the chain of custody under the account's
    // address and in the errors file, and told in the window.
    void mailSessionFailed(const QString& note, const QString& account);
    // A mail download that ended early as its server was lost or refused the
    // next login (the stored note): recorded and told as a failed session.
    void mailDownloadEndedEarly(const QString& note, const QString& account);
    // The same for a download that the session's end cut off, whose notice
    // says that the session does not go on.
    void mailDownloadEndedWithSession(const QString& note, const QString& account);
    // A note of the mail acquisition that needs no notice (the stored words):
    // a System row under the account's address, and a line of the errors file
    // where it amends one there.
    void mailNoted(const QString& note, const QString& account, bool errorsFile);
    // A notice of the mail window, in its language; nothing is recorded.
    void mailTold(const QString& message) { requestMessage(message); }
    // A web crawl that ended before its last page (the stored note of its end
    // row, about the page it ended at): recorded in the chain of custody and
    // the errors file, and told in the window when `tell`.
    void crawlEndedEarly(const QString& note, const QString& url, bool tell);
    // A failure that the window tells by itself (a web archive's failed
    // search in its panel), the stored note about the address: recorded in
    // the chain of custody (with the addresses it concerns) and the errors
    // file.
    void failureShownInPlace(const QString& note, const QString& url, const QString& url2 = QString());
    static QString crawlEndedEarlyText(const QString& note);
    // Whether the window shows a notice that it asked for: from the request
    // until the window tells that its notice was closed (noticeClosed).
    bool noticeOpen() const { return m_noticeOpen; }
    Q_INVOKABLE void noticeClosed();

    static QString captureFailureText(const AcquisitionStartupProtocol::CaptureFailure& failure);
    static QString storeStopText(const QDateTime& time, const QString& reason);
    // The chain of custody's words (the same in every language).
    static QString storeStopNote(const QDateTime& time, const QString& reason);
    static QString tabNotCapturedText(const QDateTime& time, const QString& address, const QString& reason);
    static QString tabNotCapturedNote(const QDateTime& time, const QString& address, const QString& reason);
    // The chain of custody's words for a capture that was not stored, and the
    // notice of them in the window's language.
    static QString captureNotSavedNote(const QString& evidenceId, const QString& what, const QString& reason);
    static QString captureNotSavedText(const QString& note, Advice advice = Advice::FixTheCause);
    static QString captureNotTakenNote(const QString& what, const QString& address, const QString& reason);
    static QString videoNotDownloadedNote(const QString& evidenceId, const QString& reason);
    static QString videoNotDownloadedText(const QString& note);
    static QString captureNotTakenText(const QString& note);
    static QString caseManagerEndedNote(const QDateTime& time);
    static QString caseManagerEndedText(const QDateTime& time);
    static QString mailSessionFailedText(const QString& note);
    static QString mailDownloadEndedEarlyText(const QString& note);
    static QString mailDownloadEndedWithSessionText(const QString& note);

signals:
    void messageRequested(const QString& message);
    // The window closed its notice.
    void noticesClosed();

private:
    // Records the problem's words in the chain of custody, with the address
    // it concerns when it has one.
    void recordNote(const QString& note, const QString& url = QString(), const QString& url2 = QString());
    // Appends the note to the acquisition's errors file, which the case
    // manager's completion and review prompt show.
    void noteInErrorsFile(const QString& note);
    void requestMessage(const QString& message);
    // One text in every form: the log, the chain of custody (with the address
    // it concerns), the errors file and the notice of its words in the
    // window's language.
    void noteEverywhere(const QString& note, const QString& notice, const QString& url = QString());

    QSharedPointer<AcquisitionDatabase> m_database;
    QSharedPointer<SessionInfo> m_session;
    RecordEvent m_record;
    QString m_errorsFile;
    QMetaObject::Connection m_storeConnection;
    bool m_storeStopped = false;
    QHash<QString, QString> m_unsaved; // the captures not stored: evidence id -> the reason told
    int m_notTaken = 0;
    bool m_noticeOpen = false;
};
