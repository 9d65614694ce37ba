#include "shared/mailaccount/MailRefusal.h"

namespace {

QByteArray lineWithoutEnd(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

// The response code after the status word, upper case ("AUTHENTICATIONFAILED",
// "SYS/TEMP"); empty when the text after the status word holds none.
QByteArray responseCode(const QByteArray& afterStatus)
{
    const QByteArray text = afterStatus.trimmed();
    if (!text.startsWith('['))
        return {};
    qsizetype end = 1;
    while (end < text.size() && text.at(end) != ']' && text.at(end) != ' ')
        ++end;
    if (end >= text.size())
        return {};
    return text.mid(1, end - 1).toUpper();
}

// A code of a hierarchy ("SYS/TEMP/..."), or the code itself.
bool codeIs(const QByteArray& code, const char* name)
{
    return code == name || code.startsWith(QByteArray(name) + '/');
}

} // namespace

MailRefusal::MailRefusal(Reason reason, const QByteArray& line)
    : m_reason(reason), m_serverLine(QString::fromUtf8(lineWithoutEnd(line)))
{}

MailRefusal MailRefusal::fromImap(const QByteArray& status)
{
    const QByteArray line = lineWithoutEnd(status);
    const QByteArray word = line.left(line.indexOf(' ')).toUpper();
    if (word != "NO" && word != "BAD")
        return {};
    const QByteArray code = responseCode(line.mid(word.size()));
    Reason reason = Reason::Unspecified;
    if (code == "AUTHENTICATIONFAILED")
        reason = Reason::Credentials;
    else if (code == "AUTHORIZATIONFAILED")
        reason = Reason::Authorization;
    else if (code == "EXPIRED")
        reason = Reason::Expired;
    else if (code == "CONTACTADMIN")
        reason = Reason::ContactAdmin;
    else if (code == "UNAVAILABLE")
        reason = Reason::Unavailable;
    else if (code == "INUSE")
        reason = Reason::InUse;
    else if (code == "PRIVACYREQUIRED")
        reason = Reason::PrivacyRequired;
    return MailRefusal(reason, line);
}

MailRefusal MailRefusal::fromPop3(const QByteArray& status)
{
    const QByteArray line = lineWithoutEnd(status);
    if (!line.toUpper().startsWith("-ERR"))
        return {};
    const QByteArray code = responseCode(line.mid(4));
    Reason reason = Reason::Unspecified;
    if (codeIs(code, "AUTH"))
        reason = Reason::Credentials;
    else if (codeIs(code, "IN-USE"))
        reason = Reason::InUse;
    else if (codeIs(code, "LOGIN-DELAY"))
        reason = Reason::LoginDelay;
    else if (codeIs(code, "SYS/TEMP"))
        reason = Reason::Unavailable;
    else if (codeIs(code, "SYS/PERM"))
        reason = Reason::Permanent;
    return MailRefusal(reason, line);
}

const char* MailRefusal::englishSentence(Reason reason)
{
    switch (reason) {
    case Reason::None:
        return "";
    case Reason::Credentials:
        return QT_TRANSLATE_NOOP("MailRefusal", "The server refused the user name or password.");
    case Reason::Authorization:
        return QT_TRANSLATE_NOOP("MailRefusal",
                                 "The server accepted the user name and password but does not let this user open the "
                                 "mailbox.");
    case Reason::Expired:
        return QT_TRANSLATE_NOOP("MailRefusal", "The server refused the login: the account's password has expired.");
    case Reason::ContactAdmin:
        return QT_TRANSLATE_NOOP("MailRefusal",
                                 "The server refused the login: the account is locked or disabled by its "
                                 "administrator.");
    case Reason::Unavailable:
        return QT_TRANSLATE_NOOP("MailRefusal", "The server cannot open the account at present.");
    case Reason::InUse:
        return QT_TRANSLATE_NOOP("MailRefusal", "The mailbox is locked by another session.");
    case Reason::LoginDelay:
        return QT_TRANSLATE_NOOP("MailRefusal", "The server allows no new login yet: the last one was too recent.");
    case Reason::PrivacyRequired:
        return QT_TRANSLATE_NOOP("MailRefusal", "The server refuses the login over this connection.");
    case Reason::Permanent:
        return QT_TRANSLATE_NOOP("MailRefusal",
                                 "The server cannot open the mailbox: it is disabled or has a lasting fault.");
    case Reason::Unspecified:
        break;
    }
    return QT_TRANSLATE_NOOP("MailRefusal", "The server refused the login.");
}

QString MailRefusal::sentence(Reason reason)
{
    return reason == Reason::None ? QString() : QCoreApplication::translate("MailRefusal", englishSentence(reason));
}

QString MailRefusal::message() const
{
    if (!refused())
        return {};
    // The server's line in its own direction inside the sentence's.
    const QString line = QChar(0x2068) + m_serverLine + QChar(0x2069);
    //: %1 is the sentence of why the login failed, %2 the server's answer as sent.
    return tr("%1 The server answered: %2").arg(sentence(m_reason), line);
}

QString MailRefusal::logText() const
{
    if (!refused())
        return {};
    return QStringLiteral("%1 The server answered: %2").arg(QLatin1String(englishSentence(m_reason)), m_serverLine);
}
