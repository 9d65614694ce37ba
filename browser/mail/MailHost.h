#pragma once

class Event;
class QObject;
class QString;
class QVariant;

// What the mail acquisition uses of the acquisition controller, which
// implements it. Called on the controller's thread only.
class MailHost
{
public:
    virtual ~MailHost() = default;

    // The controller object: once it is gone, the mail controller calls nothing
    // of its host.
    virtual QObject* mailHostObject() = 0;
    // The busy text and busy state of the acquisition window.
    virtual void setMailBusyText(const QString& text) = 0;
    virtual void setMailBusy(bool busy) = 0;
    // A user action of the mail window, recorded as the controller records those
    // of the web views.
    virtual void mailUserAction(const QString& controlName, const QVariant& web, const QVariant& web2) = 0;
    // Adopts the event into the event model and stores it; false (the event gone
    // again) when it could not be stored.
    virtual bool recordMailEvent(Event* event, bool history) = 0;
    // A login the server refused or a connection that failed (the stored note):
    // recorded in the chain of custody and the errors file, told in the window.
    virtual void mailSessionFailed(const QString& note) = 0;
    // A download that lost its server or whose next login was refused (the
    // stored note, with how many marked mails were not acquired): recorded
    // and told as a failed session is.
    virtual void mailDownloadEndedEarly(const QString& note) = 0;
    // A download that the session's end cut off (the stored note): recorded
    // and told so, the notice saying that the session ends.
    virtual void mailDownloadEndedWithSession(const QString& note) = 0;
    // A note of the download that needs no notice (the stored words): in the
    // chain of custody, and in the errors file where it amends a line there.
    virtual void mailNoted(const QString& note, bool errorsFile) = 0;
    // A notice in the window's language; nothing is recorded.
    virtual void tellMail(const QString& message) = 0;
    // A line of the errors file alone, its row recorded already (the stored words).
    virtual void mailErrorsFileLine(const QString& line) = 0;
    // The evidence of a mail that could not be stored goes: its files, each
    // that a row named with a row of its removal (why: the stored words),
    // and its entry of the evidence list.
    virtual void mailEvidenceNotStored(const QString& evidenceId, const QString& why) = 0;

protected:
    MailHost() = default;
    MailHost(const MailHost&) = default;
    MailHost& operator=(const MailHost&) = default;
};
