#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Why a mail server refused a login, read from the response code of its
// answer: the IMAP codes of RFC 5530 and the POP3 codes of RFC 2449 and
// RFC 3206. The investigator is told the reason in a sentence of the window's
// language with the server's own line beside it.
class MailRefusal
{
    Q_DECLARE_TR_FUNCTIONS(MailRefusal)

public:
    enum class Reason {
        None,            // the login was not refused
        Credentials,     // [AUTHENTICATIONFAILED], POP3 [AUTH]
        Authorization,   // [AUTHORIZATIONFAILED]
        Expired,         // [EXPIRED]
        ContactAdmin,    // [CONTACTADMIN]: locked or disabled by the administrator
        Unavailable,     // [UNAVAILABLE], POP3 [SYS/TEMP]
        InUse,           // [INUSE], POP3 [IN-USE]
        LoginDelay,      // POP3 [LOGIN-DELAY]
        PrivacyRequired, // [PRIVACYREQUIRED]
        Permanent,       // POP3 [SYS/PERM]: the mailbox disabled or broken
        Unspecified,     // no code, or one that names no reason
    };

    MailRefusal() = default;

    // The refusal of a tagged IMAP answer to LOGIN, without its tag ("NO
    // [AUTHENTICATIONFAILED] ..."): none when it is "OK".
    static MailRefusal fromImap(const QByteArray& status);
    // The refusal of a POP3 answer to USER or PASS ("-ERR [AUTH] ..."): none
    // when it is "+OK".
    static MailRefusal fromPop3(const QByteArray& status);

    bool refused() const { return m_reason != Reason::None; }
    Reason reason() const { return m_reason; }
    // The server's line as sent, without its line end.
    QString serverLine() const { return m_serverLine; }

    // The reason as a sentence: translated, and in English for the log.
    static QString sentence(Reason reason);
    static const char* englishSentence(Reason reason);
    // The sentence and the server's line, translated; empty when not refused.
    QString message() const;
    // The same in English, for the log.
    QString logText() const;

private:
    MailRefusal(Reason reason, const QByteArray& line);

    Reason m_reason = Reason::None;
    QString m_serverLine;
};
