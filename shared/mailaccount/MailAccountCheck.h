#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

class MailRefusal;

// Logs in to an IMAP or POP3 account over TLS, verifying the server's
// certificate and host name, and logs out again. Blocking: run it on a worker.
// The result is an error report of four elements: "<ImapCmdResp>" (the IMAP
// server's tagged answer), "<PopCmdResp>" (the POP3 server's answer),
// "<SocketError>" (connection or TLS failure, time-outs, an answer longer than
// its bound, see MailDialogue.h) and "<error>" (input
// refused before contacting the server), the last two holding a stored reason
// (MailFailureText in RecordTexts.h); empty when the login worked. The
// password never appears in the report.
namespace MailAccountCheck {

// Longest wait for the TCP and TLS connection.
inline constexpr int ConnectTimeoutMs = 10000;
// Longest time for the whole check.
inline constexpr int OverallTimeoutMs = 30000;
// Tag of the IMAP login command; the case manager strips it from the answer.
inline constexpr const char* ImapLoginTag = "aaab";

// "IMAP" (exactly) checks over IMAP, any other type over POP3. The server's
// chain is checked against the system's authorities and the extra ones.
// `refusal`, when given, tells why the server refused the login, if it did.
QString run(const QString& server, const QString& user, const QString& password, const QString& type, int port,
            const QList<QSslCertificate>& extraAuthorities = {}, int connectTimeoutMs = ConnectTimeoutMs,
            int overallTimeoutMs = OverallTimeoutMs, MailRefusal* refusal = nullptr);

// The text of an error report for the investigator: the server's answer, or
// the stored reason, which the window shows through the stored texts' table.
QString parseCkErr(const QString& report);

} // namespace MailAccountCheck
