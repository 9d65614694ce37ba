#pragma once

#include "shared/mailaccount/MailDialogue.h"
#include "shared/mailaccount/MailRefusal.h"
#include "shared/mailaccount/MailWire.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <memory>

class QSslSocket;

// One session with an IMAP or POP3 account over implicit TLS, the server's
// chain and host name checked against the system's authorities and the
// caller's extra ones. Blocking: each call waits for its answer within the
// command time-out, so it runs on a worker, and the object stays on the
// thread that opened it. Another thread ends its waits by setting the stop
// flag it was given: the call under way then fails within
// MailDialogue::StopPollMs (a connection still being made, within the
// connect time-out), and the session is lost with the reason
// MailFailureText::Stopped. The account is only read and its mails keep their
// state: IMAP folders are opened with EXAMINE and bodies fetched with
// BODY.PEEK; POP3 reads with TOP (servers mark a mail seen on RETR) and never
// deletes.
class MailClient
{
public:
    struct Account
    {
        QString type; // "POP3" exactly selects POP3; any other text IMAP
        QString host;
        int port = 0;
        QString user;
        QString password;
        QList<QSslCertificate> extraAuthorities;
    };

    struct Folder
    {
        QString name;        // UTF-8
        QByteArray wireName; // modified UTF-7, as the server sent it
        bool selectable = true;
    };

    struct Uidl
    {
        int number = 0;
        QByteArray id; // the rest of the UIDL line as sent
    };

    // What EXAMINE tells of a folder.
    struct FolderState
    {
        qint64 exists = 0;
        quint32 uidValidity = 0; // 0 when the server named none
    };

    // A listed mail as its server names it, kept byte for byte from the
    // listing to the download: IMAP by the folder's wire name, its
    // UIDVALIDITY and the UID; POP3 by the UIDL.
    struct MailId
    {
        QByteArray folder;
        quint32 uidValidity = 0;
        quint32 uid = 0;
        QByteArray uidl;

        // The id for the investigator: the UID in decimal, or the UIDL (see
        // MailWire::printableId).
        QString text() const;

        friend bool operator==(const MailId&, const MailId&) = default;
        friend size_t qHash(const MailId& id, size_t seed = 0)
        {
            return qHashMulti(seed, id.folder, id.uidValidity, id.uid, id.uidl);
        }
    };

    static constexpr int ConnectTimeoutMs = 10000;
    static constexpr int CommandTimeoutMs = 60000;
    // The body lines a POP3 TOP asks for to read a whole mail: more than a
    // mail within MailWire::MaxMailBytes can have.
    static constexpr qsizetype WholeMailLines = MailWire::MaxMailBytes;

    explicit MailClient(Account account, int commandTimeoutMs = CommandTimeoutMs, MailDialogue::StopFlag stop = {});
    ~MailClient();
    MailClient(const MailClient&) = delete;
    MailClient& operator=(const MailClient&) = delete;

    bool pop3() const { return m_account.type == QLatin1String("POP3"); }
    // The account as the records name it, an address of its user at the
    // server over implicit TLS: "imaps://ada@127.0.0.1:993",
    // "pop3s://ada%40example.test@pop.example.test:995".
    static QString accountAddress(const QString& type, const QString& host, int port, const QString& user);

    // Connects and logs in with the account's user name, once: a refused login
    // is not tried again in another form, so that a server's count of failed
    // logins counts the investigator's own. False with the reason in `error`,
    // a stored text (MailFailureText in RecordTexts.h) where the program names it.
    bool open(QString* error);
    // The same over a transport of the caller's, from the server's greeting
    // on: for the fuzz targets and the tests.
    bool openOn(std::unique_ptr<MailDialogue::Transport> transport, QString* error);
    // Why the server refused the last login of open(), if it refused it.
    MailRefusal loginRefusal() const { return m_loginRefusal; }
    // Whether the open session was lost: its connection failed (nothing more
    // came, a command could not be sent) or the server ended it (IMAP BYE),
    // so that no later command of it can be answered; with the reason, a
    // stored text where the program names it.
    bool sessionLost() const { return !lossReason().isEmpty(); }
    QString lossReason() const;
    // The address of the server that the open session reached; empty
    // without a connection of its own (openOn).
    QString peerAddress() const;
    // Logs out (LOGOUT or QUIT) and disconnects.
    void close();

    // IMAP.
    bool listFolders(QList<Folder>* folders, QString* error);
    // Opens the folder of that wire name read-only.
    bool examine(const QByteArray& wireName, FolderState* state, QString* error);
    bool searchUids(const QByteArray& criteria, QList<quint32>* uids, QString* error);
    // The header (BODY.PEEK[HEADER]) or the whole mail (BODY.PEEK[]) of a UID
    // of the examined folder; `found` false when the folder holds no such UID.
    bool fetchUid(quint32 uid, bool headerOnly, QByteArray* bytes, bool* found, QString* error);

    // POP3.
    bool stat(int* count, QString* error);
    bool uidls(QList<Uidl>* list, QString* error);
    // The header and the first `lines` lines of the body (0: the header
    // alone; WholeMailLines: the whole mail, as RETR would give it).
    bool top(int number, qsizetype lines, QByteArray* bytes, QString* error);

    // The whole mail that the listing named, from the folder of that wire
    // name and the same UIDVALIDITY, or by the one UIDL line with the very
    // same bytes; false with the reason for the investigator.
    bool fetchListed(const MailId& id, QByteArray* mail, QString* reason);

    // The TLS socket of a session, connected and encrypted, or null with the
    // reason in `error` (a stored text, MailFailureText in RecordTexts.h).
    // With a stop flag, the handshake gives up once it is set.
    static std::unique_ptr<QSslSocket> connectSecure(const QString& host, int port,
                                                     const QList<QSslCertificate>& extraAuthorities, int timeoutMs,
                                                     QString* error, const MailDialogue::StopFlag& stop = {});

private:
    // `taggedStatus`, when given, receives the tagged answer after its tag.
    bool imapCommand(const QByteArray& command, QList<MailWire::ImapResponse>* untagged, QString* error,
                     const char* redactedCommand = nullptr, QByteArray* taggedStatus = nullptr);
    bool pop3Status(const QByteArray& command, QByteArray* status, QString* error, const char* shown = nullptr);
    bool pop3Login(QString* error);
    bool credentialsFit(QString* error) const;
    bool begin(std::unique_ptr<MailDialogue::Transport> transport, QString* error);
    void startCommand();

    Account m_account;
    int m_commandTimeoutMs;
    const MailDialogue::StopFlag m_stop;
    std::unique_ptr<QSslSocket> m_socket;
    std::unique_ptr<MailDialogue::Transport> m_transport;
    // m_transport when it is the socket's, whose deadline each command renews.
    MailDialogue::SocketTransport* m_socketTransport = nullptr;
    std::unique_ptr<MailWire::Reader> m_reader;
    MailRefusal m_loginRefusal;
    // The loss of the session as it was closed, or as the server ended it.
    QString m_lossReason;
    int m_tag = 0;
};
