#include "shared/mailaccount/MailRefusal.h"

#include "core/records/RecordTexts.h"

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
        return MailRefusalText::Credentials;
    case Reason::Authorization:
        return MailRefusalText::Authorization;
    case Reason::Expired:
        return MailRefusalText::Expired;
    case Reason::ContactAdmin:
        return MailRefusalText::ContactAdmin;
    case Reason::Unavailable:
        return MailRefusalText::Unavailable;
    case Reason::InUse:
        return MailRefusalText::InUse;
    case Reason::LoginDelay:
        return MailRefusalText::LoginDelay;
    case Reason::PrivacyRequired:
        return MailRefusalText::PrivacyRequired;
    case Reason::Permanent:
        return MailRefusalText::Permanent;
    case Reason::Unspecified:
        break;
    }
    return MailRefusalText::Unspecified;
}

QString MailRefusal::sentence(Reason reason)
{
    return reason == Reason::None ? QString()
                                  : QCoreApplication::translate(MailRefusalText::Context, englishSentence(reason));
}

QString MailRefusal::message() const
{
    if (!refused())
        return {};
    // The server's line in its own direction inside the sentence's.
    const QString line = QChar(0x2068) + m_serverLine + QChar(0x2069);
    return QCoreApplication::translate(MailRefusalText::Context, MailRefusalText::Answered)
        .arg(sentence(m_reason), line);
}

QString MailRefusal::logText() const
{
    if (!refused())
        return {};
    return QString::fromLatin1(MailRefusalText::Answered).arg(QLatin1String(englishSentence(m_reason)), m_serverLine);
}
