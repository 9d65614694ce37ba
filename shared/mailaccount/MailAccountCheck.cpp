/*
 * Tries one login on a mail server and turns the outcome into a short tagged report. run filters
 * its input, opens the encrypted socket through MailClient, lets MailDialogue hold the login
 * conversation on it and then closes it; one deadline spans the connection and the conversation.
 * parseCkErr works on such a report afterwards and picks out the text to show.
 */
#include "shared/mailaccount/MailAccountCheck.h"

#include "shared/mailaccount/MailClient.h"
#include "shared/mailaccount/MailDialogue.h"

#include "core/records/RecordTexts.h"

#include <QDeadlineTimer>
#include <QSslSocket>
#include <QStringList>

namespace MailAccountCheck {

QString run(const QString& server, const QString& user, const QString& password, const QString& type, int port,
            const QList<QSslCertificate>& extraAuthorities, int connectTimeoutMs, int overallTimeoutMs,
            MailRefusal* refusal)
{
    // A line break would end the command early and start another one.
    for (const QString* text : {&server, &user, &password}) {
        if (text->contains(QLatin1Char('\r')) || text->contains(QLatin1Char('\n')) || text->contains(QLatin1Char('\0')))
            return MailDialogue::element("error", QString::fromLatin1(MailFailureText::LineBreak));
    }
    // connectSecure tests host and port too; caught here, a bad one is reported as error and not
    // as SocketError.
    if (server.isEmpty() || port <= 0 || port > 65535)
        return MailDialogue::element("error", QString::fromLatin1(MailFailureText::InvalidAddress));

    const QDeadlineTimer deadline(overallTimeoutMs);
    QString error;
    const std::unique_ptr<QSslSocket> socket =
        MailClient::connectSecure(server, port, extraAuthorities,
                                  qMin<int>(connectTimeoutMs, int(qMax<qint64>(1, deadline.remainingTime()))), &error);
    if (!socket)
        return MailDialogue::element("SocketError", error);
    // The login gets what the connection left of the overall time: after 4 s of 30, 26 s remain.
    MailDialogue::SocketTransport transport(*socket, deadline);
    const QString report = MailDialogue::check(transport, user, password, type, refusal);
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState)
        socket->waitForDisconnected(1000);
    return report;
}

QString parseCkErr(const QString& report)
{
    // Takes the text after the opening tag up to the next "</": the last such element with last
    // set, otherwise the first.
    const auto between = [&report](const QString& element, bool last) {
        const QStringList parts = report.split(element);
        const QString part = last ? parts.last() : parts.value(1);
        return part.split(QStringLiteral("</")).first();
    };
    // Turns "aaab NO denied" into "NO denied".
    if (report.contains(QLatin1String("<ImapCmdResp>")))
        return between(QStringLiteral("<ImapCmdResp>"), false).remove(QStringLiteral("aaab "));
    if (report.contains(QLatin1String("<PopCmdResp>")))
        return between(QStringLiteral("<PopCmdResp>"), true);
    if (report.contains(QLatin1String("<SocketError>")))
        return between(QStringLiteral("<SocketError>"), false);
    if (report.contains(QLatin1String("<error>")))
        return between(QStringLiteral("<error>"), false);
    // An empty report, the sign of a login that worked, ends here too, so callers test for that
    // first.
    return QStringLiteral("Unknown error, see logs for detail");
}

} // namespace MailAccountCheck
