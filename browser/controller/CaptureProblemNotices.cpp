/*
 * Distributes the problems of a running session to the log, the chain of custody, the errors file
 * or the acquisition's meta, and the window. For a typical problem, a static note function makes
 * the stored words and its text counterpart the translated notice; failureShownInPlace stores the
 * note, and requestMessage asks the window to show the notice. A table of evidence ids keeps the
 * same evidence from being told twice and, with a counter, gives the number of missing captures. A
 * flag follows the notice from its request until the window reports it closed.
 */
#include "browser/controller/CaptureProblemNotices.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/records/AcquisitionErrorNotes.h"
#include "core/records/Event.h"
#include "core/records/RecordTextTable.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/TimeStamp.h"
#include "core/traffic/RequestResponseBodyStore.h"
#include "core/util/DisplayText.h"

#include <QDebug>

#include <utility>

CaptureProblemNotices::CaptureProblemNotices(QSharedPointer<AcquisitionDatabase> database,
                                             QSharedPointer<SessionInfo> session, RecordEvent record,
                                             const QString& errorsFile, QObject* parent)
    : QObject(parent), m_database(std::move(database)), m_session(std::move(session)), m_record(std::move(record)),
      m_errorsFile(errorsFile)
{}

CaptureProblemNotices::~CaptureProblemNotices()
{
    // Ends the connection before the members that its handler uses are destroyed; the base class
    // would drop it only after them.
    QObject::disconnect(m_storeConnection);
}

void CaptureProblemNotices::followStore(const std::shared_ptr<RequestResponseBodyStore>& store)
{
    // At most one store is followed: a new one replaces the former, and a null pointer just ends
    // the following.
    QObject::disconnect(m_storeConnection);
    if (!store)
        return;
    // The queued connection runs the handler in this object's thread, so storeStopped uses the
    // members without a lock. The time is taken when the handler runs, not when the store emits
    // its signal.
    m_storeConnection = connect(
        store.get(), &RequestResponseBodyStore::writingStopped, this,
        [this](const QString& reason) { storeStopped(QDateTime::currentDateTimeUtc(), reason); }, Qt::QueuedConnection);
}

// Uses recordNote directly instead of noteEverywhere, so this object adds no line to the errors
// file for a failed traffic capture.
void CaptureProblemNotices::captureFailed(const AcquisitionStartupProtocol::CaptureFailure& failure)
{
    // One text in every form: the log, the chain of custody, the case
    // manager's log and errors file read it as it is, the notice in the
    // window's language. The session goes on without the capture.
    const QString note = AcquisitionStartupProtocol::captureFailureNote(failure);
    qWarning().noquote() << note;
    // Recorded as it is told, so that the chain of custody stays in order; its
    // words name the failure's own time. The case manager records it at the end
    // when the chain of custody lacks it.
    recordNote(note);
    requestMessage(captureFailureText(failure));
}

void CaptureProblemNotices::storeStopped(const QDateTime& time, const QString& reason)
{
    // Sets the flag and reads its former value in one step. It is set before anything is written,
    // so a later stop does not repeat a write to the meta that failed the first time.
    if (std::exchange(m_storeStopped, true)) {
        qWarning().noquote() << "The traffic store stopped again:" << reason;
        return;
    }
    recordNote(storeStopNote(time, reason));
    // A failure here is only logged: the chain of custody already has its row, and the notice
    // below is still requested.
    if (!AcquisitionMetaOperations::AddTrafficStoreStop(m_database.data(), m_session, time, reason))
        qCritical().noquote() << "The traffic store's stop could not be recorded in the acquisition's meta";
    requestMessage(storeStopText(time, reason));
}

// Keeps no memory of tabs, unlike storeStopped with its flag: each call records the tab and asks
// for a notice again.
void CaptureProblemNotices::tabNotCaptured(const QDateTime& time, const QString& address, const QString& reason)
{
    qCritical().noquote() << "A tab's traffic is not captured:" << address << reason;
    recordNote(tabNotCapturedNote(time, address, reason));
    if (!AcquisitionMetaOperations::AddTabNotCaptured(m_database.data(), m_session, time, address, reason))
        qCritical().noquote() << "The tab that is not captured could not be recorded in the acquisition's meta";
    requestMessage(tabNotCapturedText(time, address, reason));
}

bool CaptureProblemNotices::captureNotSaved(const QString& evidenceId, const QString& what, const QString& reason,
                                            const QString& url, Advice advice, const QString& url2)
{
    // False therefore also stands for an empty evidence id, for which nothing was ever told.
    if (evidenceId.isEmpty() || m_unsaved.contains(evidenceId))
        return false;
    // Entered before the notice goes out, so a slot that calls back with the same evidence is
    // turned away. A blank reason is stored as an empty text; it is the key, not the value, that
    // marks the evidence as told.
    m_unsaved.insert(evidenceId, reason.trimmed());
    // One text in every form: the log, the chain of custody and the errors
    // file, which the case manager shows when it seals the acquisition; the
    // notice in the window's language.
    // The one line of the log: a refusal of the system that the session
    // handles and tells, as the traffic capture's failure is.
    const QString note = captureNotSavedNote(evidenceId, what, reason);
    failureShownInPlace(note, url, url2);
    requestMessage(captureNotSavedText(note, advice));
    return true;
}

// Shares the table with captureNotSaved: whichever is called first for an evidence silences the
// other, and the video counts among the unsaved captures.
QString CaptureProblemNotices::videoNotDownloaded(const QString& evidenceId, const QString& reason, const QString& url)
{
    if (evidenceId.isEmpty() || m_unsaved.contains(evidenceId))
        return QString();
    m_unsaved.insert(evidenceId, reason.trimmed());
    const QString note = videoNotDownloadedNote(evidenceId, reason);
    failureShownInPlace(note, url);
    return videoNotDownloadedText(note);
}

QString CaptureProblemNotices::videoNotDownloadedNote(const QString& evidenceId, const QString& reason)
{
    const QString told =
        reason.trimmed().isEmpty() ? QStringLiteral("the video downloader gave no reason") : reason.trimmed();
    // Both values go in with one arg call, so a "%1" that happens to stand in the reason is not
    // taken for a place to fill.
    return QString::fromLatin1(CustodyText::VideoNotDownloaded).arg(evidenceId, endedSentence(told));
}

// Takes the finished note instead of the id and reason, so the notice is made from the very words
// that were stored.
QString CaptureProblemNotices::videoNotDownloadedText(const QString& note)
{
    return RecordTexts::shown(QLatin1String(CustodyText::NoVideo)) + QStringLiteral("\n\n") +
           DisplayText::unbrokenValues(RecordTexts::shownWithValues(note)) + QStringLiteral("\n\n") +
           tr("No evidence was made of the video: the files recorded for it were removed, each named in the chain of "
              "custody. The session goes on.");
}

void CaptureProblemNotices::captureNotTaken(const QString& what, const QString& address, const QString& reason)
{
    // A plain counter, as there is no evidence id to remember: a second call for the same address
    // counts and is told again.
    ++m_notTaken;
    // One text in every form, as a capture that was not stored.
    const QString note = captureNotTakenNote(what, address, reason);
    noteEverywhere(note, captureNotTakenText(note), address);
}

// A blank reason is replaced by fixed words, so the stored sentence never ends without a cause.
QString CaptureProblemNotices::captureNotTakenNote(const QString& what, const QString& address, const QString& reason)
{
    const QString told = reason.trimmed().isEmpty() ? QStringLiteral("the engine gave no reason") : reason.trimmed();
    return QString::fromLatin1(CustodyText::CaptureNotTaken).arg(what, address, endedSentence(told));
}

QString CaptureProblemNotices::captureNotTakenText(const QString& note)
{
    return DisplayText::unbrokenValues(RecordTexts::shownWithValues(note)) + QStringLiteral("\n\n") +
           tr("Nothing was captured of this address and no evidence was made of it; the chain of custody names why. "
              "The unattended capture goes on without it.");
}

// Records and tells, but has no guard against a second call and does not itself end the session
// that its notice speaks of.
void CaptureProblemNotices::caseManagerEnded(const QDateTime& time)
{
    // One text in every form, as a capture that was not stored: the case
    // manager that seals the acquisition at its next start shows the errors
    // file's line.
    // Handled in order, as a capture that cannot be stored is.
    noteEverywhere(caseManagerEndedNote(time), caseManagerEndedText(time));
}

// The caller supplies the finished note. The account travels in the parameter that other problems
// use for a page address, and so lands in the same field of the event.
void CaptureProblemNotices::mailSessionFailed(const QString& note, const QString& account)
{
    // One text in every form, as a capture that was not stored.
    noteEverywhere(note, mailSessionFailedText(note), account);
}

void CaptureProblemNotices::mailDownloadEndedEarly(const QString& note, const QString& account)
{
    noteEverywhere(note, mailDownloadEndedEarlyText(note), account);
}

// Stored exactly like mailDownloadEndedEarly; only the advice in the notice differs.
void CaptureProblemNotices::mailDownloadEndedWithSession(const QString& note, const QString& account)
{
    noteEverywhere(note, mailDownloadEndedWithSessionText(note), account);
}

void CaptureProblemNotices::mailNoted(const QString& note, const QString& account, bool errorsFile)
{
    qInfo().noquote() << note;
    // Builds its event here because recordNote would file the note as an exception, and this one
    // is a plain System row.
    if (m_record)
        m_record(new Event(Enums::EventType::System, note, account, QString(), QString(), QString(), QString(),
                           QString(), Enums::EvidenceType::Unknown));
    if (errorsFile)
        noteInErrorsFile(note);
}

// The notice is requested last, so the note has already been handed to the records when the window
// hears of it.
void CaptureProblemNotices::noteEverywhere(const QString& note, const QString& notice, const QString& url)
{
    failureShownInPlace(note, url);
    requestMessage(notice);
}

void CaptureProblemNotices::crawlEndedEarly(const QString& note, const QString& url, bool tell)
{
    failureShownInPlace(note, url);
    // Without `tell` the note is still stored; only the window's notice is left out.
    if (tell)
        requestMessage(crawlEndedEarlyText(note));
}

// The common storing step of captureNotSaved, videoNotDownloaded, crawlEndedEarly and
// noteEverywhere. It does not look for repeats, so a caller that must store a note once has to
// check before calling.
void CaptureProblemNotices::failureShownInPlace(const QString& note, const QString& url, const QString& url2)
{
    qWarning().noquote() << note;
    recordNote(note, url, url2);
    noteInErrorsFile(note);
}

QString CaptureProblemNotices::crawlEndedEarlyText(const QString& note)
{
    return DisplayText::unbrokenValues(RecordTexts::shownWithValues(note)) + QStringLiteral("\n\n") +
           tr("The pages captured before are kept, each as an evidence of its own; the chain of custody names the "
              "crawl's course. To capture the pages that were not visited, open them and take their captures, or "
              "start the crawl again.");
}

QString CaptureProblemNotices::mailSessionFailedText(const QString& note)
{
    return RecordTexts::shown(note) + QStringLiteral("\n\n") +
           tr("The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed "
              "and downloaded once the server accepts the login. To use other account values, end this acquisition "
              "and start a new one with them.");
}

QString CaptureProblemNotices::mailDownloadEndedEarlyText(const QString& note)
{
    return RecordTexts::shown(note) + QStringLiteral("\n\n") +
           tr("The mails acquired before it are kept, and the chain of custody names each marked mail that was not "
              "acquired. The session goes on: once the server can be reached and accepts the login, mark those mails "
              "and download them again.");
}

// Belongs to a session that is ending: it sends the user to a new acquisition, whereas
// mailDownloadEndedEarlyText has them mark the mails again in this one.
QString CaptureProblemNotices::mailDownloadEndedWithSessionText(const QString& note)
{
    return RecordTexts::shown(note) + QStringLiteral("\n\n") +
           tr("The mails acquired before it are kept, and the chain of custody and the errors file name each marked "
              "mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and "
              "download them there.");
}

// Not passed through tr(), so the stored words do not change with the window's language.
QString CaptureProblemNotices::caseManagerEndedNote(const QDateTime& time)
{
    return QString::fromLatin1(CustodyText::CaseManagerEnded).arg(TimeStamp::ForCustody(time));
}

// Made from the time instead of the note, unlike the mail and crawl notices, so it can carry its
// own translated wording and the moment as the window shows it.
QString CaptureProblemNotices::caseManagerEndedText(const QDateTime& time)
{
    return tr("The case manager ended at %1, during this acquisition.\n\nWhat was captured is kept: the case manager "
              "seals it as an interrupted acquisition when it starts again. The session ends now; start the case "
              "manager again to seal the acquisition.")
        .arg(RecordTexts::shownMoment(time));
}

void CaptureProblemNotices::noticeClosed()
{
    // A close without an open notice emits nothing. The flag is cleared before the signal, so a
    // slot sees noticeOpen() as false and may request the next notice at once.
    if (!std::exchange(m_noticeOpen, false))
        return;
    emit noticesClosed();
}

void CaptureProblemNotices::requestMessage(const QString& message)
{
    // Set before the signal: if a slot closed the notice right away, setting it afterwards would
    // leave it marked open. It is a flag and not a count, so after two requests a single
    // noticeClosed clears it.
    m_noticeOpen = true;
    emit messageRequested(message);
}

void CaptureProblemNotices::noteInErrorsFile(const QString& note)
{
    QString error;
    // An empty file name, the constructor's default, switches the errors file off without a
    // message. If the line cannot be appended, the log receives it together with the error.
    if (!m_errorsFile.isEmpty() && !AcquisitionErrorNotes::append(m_errorsFile, note, &error))
        qCritical().noquote() << "The acquisition's errors file could not take the line" << note << ':' << error;
}

QString CaptureProblemNotices::captureNotSavedNote(const QString& evidenceId, const QString& what,
                                                   const QString& reason)
{
    const QString told = reason.trimmed().isEmpty() ? QStringLiteral("the system gave no reason") : reason.trimmed();
    // The places are filled with the capture first and the evidence second, the reverse of the
    // parameters. Both are strings, so the compiler would not notice a swap.
    return QString::fromLatin1(CustodyText::CaptureNotSaved).arg(what, evidenceId, endedSentence(told));
}

QString CaptureProblemNotices::captureNotSavedText(const QString& note, Advice advice)
{
    // Its paths and addresses stay whole on a line where they fit on one.
    const QString shown = DisplayText::unbrokenValues(RecordTexts::shownWithValues(note)) + QStringLiteral("\n\n");
    switch (advice) {
    case Advice::TryAgain:
        return shown + tr("The evidence is incomplete and is not sealed; the chain of custody names the failure. The "
                          "session goes on: try the download again.");
    case Advice::None:
        return shown + tr("The evidence is incomplete and is not sealed; the chain of custody names the failure.");
    // Leaves the switch for the return below, which also gives a value outside the enum a complete
    // text. Without a default label, a compiler can warn when a new advice is not handled.
    case Advice::FixTheCause:
        break;
    }
    return shown + tr("The evidence is incomplete and is not sealed; the chain of custody names the failure. The "
                      "session goes on: once the cause is fixed (free disk space, a folder that takes files), take "
                      "the capture again.");
}

void CaptureProblemNotices::recordNote(const QString& note, const QString& url, const QString& url2)
{
    // The event is created only when there is a recorder to take it over; otherwise nobody would
    // delete it, and calling an empty std::function would throw.
    if (m_record)
        m_record(new Event(Enums::EventType::Exception, note, url, url2, QString(), QString(), QString(), QString(),
                           Enums::EvidenceType::Unknown));
}

// Makes the note with the same function as captureFailed, so the notice and the recorded row
// cannot drift apart.
QString CaptureProblemNotices::captureFailureText(const AcquisitionStartupProtocol::CaptureFailure& failure)
{
    // The chain of custody's words as its table shows them: the time on one
    // line with its zone, the reason the program's sentence in the window's
    // language with tshark's own words in it as they came.
    return RecordTexts::shown(AcquisitionStartupProtocol::captureFailureNote(failure)) + QStringLiteral("\n\n") +
           tr("The session goes on; the chain of custody and the report will name the failure. To capture the "
              "traffic, end this acquisition, fix the cause and start a new one.");
}

QString CaptureProblemNotices::storeStopText(const QDateTime& time, const QString& reason)
{
    // The places are numbered, so a translation may put the time and the reason in another order.
    return tr("The traffic store stopped writing at %1: %2\n\nThe request and response bodies from then on are not "
              "stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name "
              "the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new "
              "one.")
        .arg(RecordTexts::shownMoment(time), DisplayText::firstStrong(reason));
}

// The reason goes in as it came; the display treatment that storeStopText gives it stays out of
// the stored row.
QString CaptureProblemNotices::storeStopNote(const QDateTime& time, const QString& reason)
{
    return QString::fromLatin1(CustodyText::StoreStopped).arg(TimeStamp::ForCustody(time), reason);
}

QString CaptureProblemNotices::tabNotCapturedText(const QDateTime& time, const QString& address, const QString& reason)
{
    return tr("The traffic of a tab is not captured, from %1 (%2): %3\n\nIts requests, responses and cookies are not "
              "in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the "
              "page, close this tab and open its address with the New tab action.")
        .arg(RecordTexts::shownMoment(time), DisplayText::leftToRight(address), DisplayText::firstStrong(reason));
}

// Stores the address and reason without the display functions that tabNotCapturedText applies, so
// the row holds the text that was passed in.
QString CaptureProblemNotices::tabNotCapturedNote(const QDateTime& time, const QString& address, const QString& reason)
{
    return QString::fromLatin1(CustodyText::TabNotCaptured).arg(TimeStamp::ForCustody(time), address, reason);
}
