/*
 * Holds a blocking IMAP or POP3 session over one encrypted socket, from connecting to reading
 * single mails. open makes the socket and wraps it in a transport, openOn takes a finished
 * transport, and both hand over to begin, which reads the greeting and logs in. After that the
 * public calls go through imapCommand or pop3Status, which send one command and judge its answer,
 * while MailWire parses the data. The first loss of a session is kept in m_lossReason, and close
 * keeps it beyond the session's end. Calls return false with a reason in the caller's string,
 * which must not be null.
 */
#include "shared/mailaccount/MailClient.h"

#include "core/records/RecordTexts.h"

#include <QDeadlineTimer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

// NUL counts as a line break here, as it has no place in a command line either.
bool holdsLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\0'));
}

QString refused(const QByteArray& command, const QByteArray& answer)
{
    // Both texts are filled in by one arg call, so a "%1" or "%2" inside the server's answer is
    // shown as it is and not taken for a placeholder.
    return QString::fromLatin1(MailFailureText::CommandRefused)
        .arg(QString::fromLatin1(command), QString::fromUtf8(answer).trimmed());
}

QByteArray withoutLineEnd(QByteArray line)
{
    // Takes off CR and LF in any number, so "+OK\r\n" gives "+OK". Spaces stay, because a UIDL has
    // to keep its bytes.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

QString MailClient::MailId::text() const
{
    // IMAP UIDs start at 1, so 0 marks a mail that is known by its UIDL.
    return uid != 0 ? QString::number(uid) : MailWire::printableId(uidl);
}

QString MailClient::accountAddress(const QString& type, const QString& host, int port, const QString& user)
{
    QUrl address;
    address.setScheme(type == QLatin1String("POP3") ? QStringLiteral("pop3s") : QStringLiteral("imaps"));
    address.setUserName(user);
    address.setHost(host);
    // A port outside the range is left out: QUrl treats 70000 as an error that spoils the whole
    // address.
    if (port > 0 && port <= 65535)
        address.setPort(port);
    return address.toString();
}

MailClient::MailClient(Account account, int commandTimeoutMs, MailDialogue::StopFlag stop)
    : m_account(std::move(account)), m_commandTimeoutMs(commandTimeoutMs), m_stop(std::move(stop))
{}

// Can block for a moment, since close says goodbye to a session that is still alive.
MailClient::~MailClient()
{
    close();
}

std::unique_ptr<QSslSocket> MailClient::connectSecure(const QString& host, int port,
                                                      const QList<QSslCertificate>& extraAuthorities, int timeoutMs,
                                                      QString* error, const MailDialogue::StopFlag& stop)
{
    if (host.isEmpty() || holdsLineBreak(host) || port <= 0 || port > 65535) {
        *error = QString::fromLatin1(MailFailureText::InvalidAddress);
        return nullptr;
    }
    auto socket = std::make_unique<QSslSocket>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Adds to the default authorities and does not replace them.
    if (!extraAuthorities.isEmpty())
        configuration.addCaCertificates(extraAuthorities);
    // Has to be set before connecting: with VerifyPeer, a certificate that fails the check ends
    // the handshake, so waitForEncrypted reports failure.
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(configuration);
    socket->connectToHostEncrypted(host, quint16(port));
    // With no flag to look at, one wait covers the connection and the handshake.
    if (!stop) {
        if (socket->waitForEncrypted(timeoutMs))
            return socket;
        *error = MailDialogue::socketError(*socket, MailFailureText::SecureConnection);
        return nullptr;
    }
    // The connection whole (a wait for it that runs out drops it), then the
    // handshake in pieces, between which a stop is seen.
    const QDeadlineTimer deadline(timeoutMs);
    // The deadline already runs during this wait. If connecting takes 3 s of 10, the handshake has
    // 7 s left, spent in waits of at most StopPollMs; the lower bound of 1 keeps a wait positive
    // when the time has just run out.
    bool encrypted = socket->waitForConnected(timeoutMs);
    while (encrypted && !socket->waitForEncrypted(
                            int(qBound<qint64>(1, deadline.remainingTime(), qint64(MailDialogue::StopPollMs))))) {
        // A piece that ran out leaves the socket connected (its error is not
        // always set: the server's part of the handshake may have come in
        // part); a refused handshake closes it.
        encrypted = !deadline.hasExpired() && socket->state() == QAbstractSocket::ConnectedState &&
                    socket->sslHandshakeErrors().isEmpty() && !MailDialogue::stopped(stop);
    }
    // Tested before success, so a handshake that finishes just as the stop is set is dropped as
    // well.
    if (MailDialogue::stopped(stop)) {
        socket->abort();
        *error = QString::fromLatin1(MailFailureText::Stopped);
        return nullptr;
    }
    if (encrypted)
        return socket;
    // Its pieces' time-outs leave the socket's error unset.
    *error = deadline.hasExpired() && socket->state() == QAbstractSocket::ConnectedState
                 ? QString::fromLatin1(MailFailureText::SecureConnection).arg(QLatin1String(MailFailureText::TimedOut))
                 : MailDialogue::socketError(*socket, MailFailureText::SecureConnection);
    return nullptr;
}

bool MailClient::credentialsFit(QString* error) const
{
    // A line break would end the command early and start another one.
    if (holdsLineBreak(m_account.user) || holdsLineBreak(m_account.password)) {
        *error = QString::fromLatin1(MailFailureText::LineBreak);
        return false;
    }
    return true;
}

// Gives the next command its full time. The limit covers the whole answer, not each line of it. A
// transport passed to openOn is not touched, because m_socketTransport is null then.
void MailClient::startCommand()
{
    if (m_socketTransport)
        m_socketTransport->setDeadline(QDeadlineTimer(m_commandTimeoutMs));
}

bool MailClient::open(QString* error)
{
    close();
    // close has just stored how the previous session was lost. Without this, a failure before
    // begin would leave that old reason standing for the new attempt.
    m_lossReason.clear();
    if (!credentialsFit(error))
        return false;
    QString report;
    m_socket =
        connectSecure(m_account.host, m_account.port, m_account.extraAuthorities, ConnectTimeoutMs, &report, m_stop);
    if (!m_socket) {
        *error = report;
        return false;
    }
    auto transport =
        std::make_unique<MailDialogue::SocketTransport>(*m_socket, QDeadlineTimer(m_commandTimeoutMs), m_stop);
    // Noted before the transport is moved away. begin stores the object in m_transport, so the
    // pointer stays valid until close clears both.
    m_socketTransport = transport.get();
    return begin(std::move(transport), error);
}

bool MailClient::openOn(std::unique_ptr<MailDialogue::Transport> transport, QString* error)
{
    close();
    if (!credentialsFit(error))
        return false;
    return begin(std::move(transport), error);
}

// Shared end of open and openOn. The server speaks first in both protocols, so the greeting is
// read before anything is sent. Each failure from here on closes the session, so a false result
// leaves no half-open one behind.
bool MailClient::begin(std::unique_ptr<MailDialogue::Transport> transport, QString* error)
{
    m_loginRefusal = MailRefusal();
    m_lossReason.clear();
    m_transport = std::move(transport);
    m_reader = std::make_unique<MailWire::Reader>(*m_transport);
    // The greeting gets a time of its own, as a command does.
    startCommand();
    QByteArray greeting;
    if (!m_reader->readLine(&greeting, error)) {
        close();
        return false;
    }
    if (pop3()) {
        if (!greeting.startsWith("+OK")) {
            *error = QString::fromLatin1(MailFailureText::GreetingRefused)
                         .arg(QString::fromUtf8(withoutLineEnd(greeting)).trimmed());
            close();
            return false;
        }
        if (pop3Login(error))
            return true;
        close();
        return false;
    }
    if (!greeting.startsWith("* OK") && !greeting.startsWith("* PREAUTH")) {
        *error = QString::fromLatin1(MailFailureText::GreetingRefused)
                     .arg(QString::fromUtf8(withoutLineEnd(greeting)).trimmed());
        close();
        return false;
    }
    const QByteArray login = "LOGIN " + MailWire::imapQuoted(m_account.user.toUtf8()) + ' ' +
                             MailWire::imapQuoted(m_account.password.toUtf8());
    QByteArray status;
    // The word "LOGIN" stands in for the command in error texts, which would otherwise quote the
    // password.
    if (!imapCommand(login, nullptr, error, "LOGIN", &status)) {
        // status holds the tagged answer, or nothing when the connection broke or the server sent
        // BYE before one came.
        m_loginRefusal = MailRefusal::fromImap(status);
        close();
        return false;
    }
    return true;
}

// PASS is sent only after USER was accepted. pop3Status empties status before each command, so on
// failure it holds the answer to the command that failed, or nothing if none arrived.
bool MailClient::pop3Login(QString* error)
{
    QByteArray status;
    if (!pop3Status("USER " + m_account.user.toUtf8(), &status, error, "USER") ||
        !pop3Status("PASS " + m_account.password.toUtf8(), &status, error, "PASS")) {
        m_loginRefusal = MailRefusal::fromPop3(status);
        return false;
    }
    m_loginRefusal = MailRefusal();
    return true;
}

QString MailClient::peerAddress() const
{
    return m_socket ? m_socket->peerAddress().toString() : QString();
}

// A stored reason comes first: it is the BYE, or what close saved. The reader's own reason counts
// only while the session has a reader.
QString MailClient::lossReason() const
{
    if (!m_lossReason.isEmpty())
        return m_lossReason;
    return m_reader ? m_reader->breakReason() : QString();
}

// May be called at any time and repeatedly: without a reader and a socket it only clears what is
// already empty and keeps the stored loss.
void MailClient::close()
{
    // A session that is lost gets no farewell; the BYE that answers LOGOUT is
    // no loss.
    const QString lost = lossReason();
    if (m_reader && lost.isEmpty() && (!m_socket || m_socket->state() == QAbstractSocket::ConnectedState)) {
        // The farewell waits 2 s at most, not a command's time.
        const int commandTimeoutMs = std::exchange(m_commandTimeoutMs, qMin(m_commandTimeoutMs, 2000));
        QString ignored;
        if (pop3()) {
            QByteArray status;
            pop3Status("QUIT", &status, &ignored);
        } else {
            imapCommand("LOGOUT", nullptr, &ignored);
        }
        // Put back so that a later open on this object has the full command time again.
        m_commandTimeoutMs = commandTimeoutMs;
    }
    // A stopped session is dropped: its answer may be under way.
    if (m_socket && MailDialogue::stopped(m_stop))
        m_socket->abort();
    // A socket that was aborted above is already unconnected and skips this.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(1000);
    }
    // Taken down from the top: the reader refers to the transport, and the transport to the
    // socket.
    m_reader.reset();
    m_socketTransport = nullptr;
    m_transport.reset();
    m_socket.reset();
    // Also overwrites the reason that imapCommand noted if the server answered LOGOUT with BYE, so
    // an orderly end leaves this empty.
    m_lossReason = lost;
}

// Sends one tagged command and reads responses until the one with its tag. Untagged lines seen on
// the way are handed out through untagged. They are appended as they come, so after a failure the
// list may hold part of an answer; callers here use it only on success.
bool MailClient::imapCommand(const QByteArray& command, QList<MailWire::ImapResponse>* untagged, QString* error,
                             const char* redactedCommand, QByteArray* taggedStatus)
{
    if (!m_reader) {
        *error = QString::fromLatin1(MailFailureText::NotConnected);
        return false;
    }
    startCommand();
    // Tags run q1, q2, q3 and go on counting over later sessions of the same object.
    const QByteArray tag = 'q' + QByteArray::number(++m_tag);
    if (!m_reader->send(tag + ' ' + command + "\r\n", error))
        return false;
    const QByteArray shown = redactedCommand ? QByteArray(redactedCommand) : command;
    for (;;) {
        MailWire::ImapResponse response;
        if (!MailWire::readImapResponse(*m_reader, &response, error))
            return false;
        // The space belongs to the comparison: without it, q1 would also match an answer tagged
        // q10. "q1 OK done" leaves "OK done" as the status.
        if (response.text.startsWith(tag + ' ')) {
            const QByteArray status = response.text.mid(tag.size() + 1);
            if (taggedStatus)
                *taggedStatus = status;
            if (status.startsWith("OK"))
                return true;
            *error = refused("IMAP " + shown, status);
            return false;
        }
        if (response.text.startsWith("* BYE")) {
            *error = refused("IMAP " + shown, response.text);
            // The server ends the session: it answers nothing more.
            if (m_lossReason.isEmpty())
                m_lossReason = *error;
            return false;
        }
        // Other lines, such as a "+" continuation request, are passed over.
        if (untagged && response.text.startsWith("* "))
            untagged->append(response);
    }
}

// Reads just the status line. After a command with a longer answer (UIDL, TOP) the caller must
// read the rest at once, or the next command would take those lines for its own status. shown
// replaces the command in the error text, which keeps the password out of it.
bool MailClient::pop3Status(const QByteArray& command, QByteArray* status, QString* error, const char* shown)
{
    status->clear();
    if (!m_reader) {
        *error = QString::fromLatin1(MailFailureText::NotConnected);
        return false;
    }
    startCommand();
    if (!m_reader->send(command + "\r\n", error))
        return false;
    QByteArray line;
    if (!m_reader->readLine(&line, error))
        return false;
    *status = withoutLineEnd(line);
    if (status->startsWith("+OK"))
        return true;
    *error = refused("POP3 " + (shown ? QByteArray(shown) : command), *status);
    return false;
}

bool MailClient::listFolders(QList<Folder>* folders, QString* error)
{
    QList<MailWire::ImapResponse> responses;
    // An empty reference with the pattern "*" asks for the folders of every level.
    if (!imapCommand("LIST \"\" \"*\"", &responses, error))
        return false;
    for (const MailWire::ImapResponse& response : responses) {
        MailWire::ListEntry entry;
        if (!MailWire::parseList(response, &entry))
            continue;
        // The decoded name is for display; the wire name is what examine needs to open the folder.
        folders->append({MailWire::decodeMailboxName(entry.name), entry.name, entry.selectable});
    }
    return true;
}

bool MailClient::examine(const QByteArray& wireName, FolderState* state, QString* error)
{
    if (wireName.contains('\r') || wireName.contains('\n') || wireName.contains('\0')) {
        *error = QString::fromLatin1(MailFailureText::FolderLineBreak);
        return false;
    }
    // The count and the UIDVALIDITY come in separate untagged lines, so each line is offered to
    // both parsers. state is reset only once the command has worked; after a refusal it keeps its
    // old values.
    QList<MailWire::ImapResponse> responses;
    if (!imapCommand("EXAMINE " + MailWire::imapQuoted(wireName), &responses, error))
        return false;
    *state = FolderState();
    for (const MailWire::ImapResponse& response : responses) {
        MailWire::parseExists(response.text, &state->exists);
        MailWire::parseUidValidity(response.text, &state->uidValidity);
    }
    return true;
}

// criteria goes into the command as given, so it must be finished search syntax, such as "ALL".
// True with no UIDs added means that nothing matched.
bool MailClient::searchUids(const QByteArray& criteria, QList<quint32>* uids, QString* error)
{
    QList<MailWire::ImapResponse> responses;
    if (!imapCommand("UID SEARCH " + criteria, &responses, error))
        return false;
    for (const MailWire::ImapResponse& response : responses)
        MailWire::parseSearch(response.text, uids);
    return true;
}

bool MailClient::fetchUid(quint32 uid, bool headerOnly, QByteArray* bytes, bool* found, QString* error)
{
    QList<MailWire::ImapResponse> responses;
    const QByteArray section = headerOnly ? "BODY.PEEK[HEADER]" : "BODY.PEEK[]";
    *found = false;
    if (!imapCommand("UID FETCH " + QByteArray::number(uid) + " (" + section + ')', &responses, error))
        return false;
    for (const MailWire::ImapResponse& response : responses) {
        quint32 answered = 0;
        QByteArray body;
        // A server may send FETCH lines unasked, for another mail or with flags alone. Only one
        // with the UID asked for and a body section is taken.
        if (!MailWire::parseFetch(response, &answered, &body) || answered != uid ||
            !response.text.toUpper().contains("BODY["))
            continue;
        *bytes = body;
        *found = true;
        return true;
    }
    // The command worked but no line carried the mail: that is no error, and found stays false.
    return true;
}

bool MailClient::stat(int* count, QString* error)
{
    QByteArray status;
    if (!pop3Status("STAT", &status, error))
        return false;
    // "+OK 3 1200" gives the words "+OK", "3" and "1200", so the count is 3. A bare "+OK" or a
    // word that is no number leaves ok false and is reported as a refusal.
    const QList<QByteArray> words = status.split(' ');
    bool ok = false;
    *count = words.size() >= 2 ? words.at(1).toInt(&ok) : 0;
    if (!ok || *count < 0) {
        *error = refused("POP3 STAT", status);
        return false;
    }
    return true;
}

bool MailClient::uidls(QList<Uidl>* list, QString* error)
{
    QByteArray status;
    if (!pop3Status("UIDL", &status, error))
        return false;
    QByteArray body;
    // A full mailbox has one line per mail, hence a bound 16 times that of a plain reply.
    if (!MailWire::readPop3Lines(*m_reader, &body, error, MailDialogue::MaxReplyBytes * 16))
        return false;
    for (const QByteArray& line : body.split('\n')) {
        // "number id": the id is kept as sent, whatever its bytes.
        const QByteArray text = withoutLineEnd(line);
        // "12 abc" gives number 12 and id "abc". Lines without a space, with a number below 1 or
        // with no id are skipped, among them the empty piece after the last line break.
        const qsizetype space = text.indexOf(' ');
        bool ok = false;
        const int number = space > 0 ? text.first(space).toInt(&ok) : 0;
        const QByteArray id = space > 0 ? text.mid(space + 1) : QByteArray();
        if (ok && number > 0 && !id.isEmpty())
            list->append({number, id});
    }
    return true;
}

// "TOP 5 0" reads the header of mail 5 alone.
bool MailClient::top(int number, qsizetype lines, QByteArray* bytes, QString* error)
{
    QByteArray status;
    if (!pop3Status("TOP " + QByteArray::number(number) + ' ' + QByteArray::number(lines), &status, error))
        return false;
    return MailWire::readPop3Lines(*m_reader, bytes, error);
}

// Finds the mail anew and does not rely on earlier positions. reason is written on each failure;
// mail is emptied first, so no bytes of an earlier call remain in it.
bool MailClient::fetchListed(const MailId& id, QByteArray* mail, QString* reason)
{
    QString error;
    mail->clear();
    if (pop3()) {
        // POP3 numbers hold for one session only, so the UIDL is looked up in a fresh list to
        // learn today's number.
        QList<Uidl> list;
        if (!uidls(&list, &error)) {
            *reason = QString::fromLatin1(MailFailureText::DownloadFailed).arg(QStringLiteral("POP3"), error);
            return false;
        }
        const auto sameId = [&id](const Uidl& entry) { return entry.id == id.uidl; };
        const auto match = std::find_if(list.cbegin(), list.cend(), sameId);
        if (id.uidl.isEmpty() || match == list.cend()) {
            *reason = QString::fromLatin1(MailFailureText::MailGone);
            return false;
        }
        const int number = match->number;
        // A server that names two mails alike, or one number twice, leaves
        // open which mail is meant.
        if (std::count_if(list.cbegin(), list.cend(), sameId) > 1 ||
            std::count_if(list.cbegin(), list.cend(), [number](const Uidl& entry) { return entry.number == number; }) >
                1) {
            *reason = QString::fromLatin1(MailFailureText::IdNamedTwice).arg(id.text());
            return false;
        }
        if (!top(number, WholeMailLines, mail, &error)) {
            *reason = QString::fromLatin1(MailFailureText::DownloadFailed).arg(QStringLiteral("POP3"), error);
            return false;
        }
    } else {
        // UIDs mean something only within an opened folder, so it is opened before the fetch. A
        // server that names no UIDVALIDITY leaves 0 here, which matches a listing that noted 0.
        FolderState state;
        if (!examine(id.folder, &state, &error)) {
            *reason = QString::fromLatin1(MailFailureText::FolderNotOpened).arg(error);
            return false;
        }
        // Another UIDVALIDITY: the folder was made anew and its UIDs name
        // other mails.
        if (state.uidValidity != id.uidValidity) {
            *reason = QString::fromLatin1(MailFailureText::FolderReplaced).arg(id.uidValidity).arg(state.uidValidity);
            return false;
        }
        bool found = false;
        if (id.uid == 0 || !fetchUid(id.uid, false, mail, &found, &error)) {
            *reason = QString::fromLatin1(MailFailureText::DownloadFailed).arg(QStringLiteral("IMAP"), error);
            return false;
        }
        // The server answered but has no such UID, unlike the failed command above.
        if (!found) {
            *reason = QString::fromLatin1(MailFailureText::MailGone);
            return false;
        }
    }
    if (mail->isEmpty()) {
        *reason = QString::fromLatin1(MailFailureText::EmptyMail);
        return false;
    }
    return true;
}
