// The mail acquisition's listing and download on a server's bytes. The first
// byte picks the protocol (odd: IMAP) and the size of the pieces the server
// sends in, the next two the length of the listing session's bytes; the rest
// is the download session's. Every mail the listing names is then fetched
// from the download session's bytes, and a mail that is fetched is the listed
// one: IMAP examines the folder of the listed wire name with the listed
// UIDVALIDITY and fetches the listed UID; POP3 takes the number of the one
// UIDL line whose id has the listed bytes. Neither sends a command that
// changes the mailbox.

#include "fuzz/FuzzTarget.h"

#include "shared/mailaccount/MailClient.h"
#include "shared/mailaccount/MailDialogue.h"
#include "shared/mailaccount/MailWire.h"

#include <memory>
#include <optional>

namespace {

// The commands the client sends, one per line.
class RecordingTransport : public MailDialogue::BufferTransport
{
public:
    RecordingTransport(const QByteArray& bytes, qsizetype piece, QList<QByteArray>* sent)
        : BufferTransport(bytes, piece), m_sent(sent)
    {}

    bool send(const QByteArray& bytes, QString*) override
    {
        m_sent->append(bytes);
        return true;
    }

private:
    QList<QByteArray>* m_sent;
};

constexpr int MaxFolders = 8;
constexpr int MaxMails = 8;

MailClient::Account account(bool imap)
{
    MailClient::Account account;
    account.type = imap ? QStringLiteral("IMAP") : QStringLiteral("POP3");
    account.user = QStringLiteral("ada");
    account.password = QStringLiteral("pw");
    return account;
}

bool openOn(MailClient& client, const QByteArray& bytes, qsizetype piece, QList<QByteArray>* sent)
{
    QString error;
    return client.openOn(std::make_unique<RecordingTransport>(bytes, piece, sent), &error);
}

// The argument of "<tag> EXAMINE <quoted>" as bytes; false for another command.
bool examined(const QByteArray& command, QByteArray* name)
{
    const qsizetype at = command.indexOf(" EXAMINE \"");
    if (at < 0 || !command.endsWith("\"\r\n"))
        return false;
    const QByteArray quoted = command.mid(at + 10, command.size() - at - 10 - 3);
    name->clear();
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted.at(i) == '\\' && i + 1 < quoted.size())
            ++i;
        name->append(quoted.at(i));
    }
    return true;
}

// No command that changes the mailbox: IMAP opens folders read-only and
// fetches bodies with BODY.PEEK; POP3 neither retrieves nor deletes.
void checkUntouched(const QList<QByteArray>& sent, bool imap)
{
    static const QList<QByteArray> imapChanging{"SELECT", "STORE",  "EXPUNGE", "COPY",  "MOVE",
                                                "APPEND", "DELETE", "RENAME",  "CREATE"};
    for (const QByteArray& command : sent) {
        QList<QByteArray> words = command.trimmed().toUpper().split(' ');
        if (imap) {
            words.removeFirst(); // the tag
            if (words.value(0) == "UID")
                words.removeFirst();
            FUZZ_CHECK(!imapChanging.contains(words.value(0)), "an IMAP command that changes the mailbox");
            if (words.value(0) == "FETCH")
                FUZZ_CHECK(command.toUpper().count("BODY[") == 0, "an IMAP fetch that marks the mail seen");
        } else {
            FUZZ_CHECK(words.value(0) != "RETR" && words.value(0) != "DELE", "a POP3 command that changes mails");
        }
    }
}

// Fetches the listed mail from the download session's bytes; the commands it
// sent when a mail was taken, nothing when the session or the download failed.
std::optional<QList<QByteArray>> fetchOne(const MailClient::MailId& id, bool imap, const QByteArray& download,
                                          qsizetype piece)
{
    QList<QByteArray> fetchSent;
    MailClient client(account(imap));
    if (!openOn(client, download, piece, &fetchSent))
        return std::nullopt;
    QByteArray mail;
    QString reason;
    if (!client.fetchListed(id, &mail, &reason)) {
        FUZZ_CHECK(!reason.isEmpty(), "a download refused without a reason");
        return std::nullopt;
    }
    FUZZ_CHECK(!mail.isEmpty(), "an empty mail taken");
    return fetchSent;
}

void downloadImap(const QByteArray& listing, const QByteArray& download, qsizetype piece)
{
    QList<QByteArray> sent;
    QList<MailClient::MailId> ids;
    {
        MailClient client(account(true));
        if (!openOn(client, listing, piece, &sent))
            return;
        QList<MailClient::Folder> folders;
        QString error;
        if (!client.listFolders(&folders, &error))
            return;
        for (int f = 0; f < folders.size() && f < MaxFolders; ++f) {
            MailClient::FolderState state;
            QList<quint32> uids;
            if (!folders.at(f).selectable || !client.examine(folders.at(f).wireName, &state, &error) ||
                !client.searchUids("ALL", &uids, &error))
                continue;
            for (int k = 0; k < uids.size() && k < MaxMails; ++k)
                ids.append({folders.at(f).wireName, state.uidValidity, uids.at(k), {}});
        }
    }
    for (const MailClient::MailId& id : std::as_const(ids)) {
        FUZZ_CHECK(id.uid != 0, "a listed UID of 0");
        const std::optional<QList<QByteArray>> taken = fetchOne(id, true, download, piece);
        if (!taken)
            continue;
        const QList<QByteArray>& fetchSent = *taken;
        QByteArray name;
        QByteArray fetch;
        int examines = 0;
        for (const QByteArray& command : std::as_const(fetchSent)) {
            if (examined(command, &name))
                ++examines;
            if (command.contains(" UID FETCH "))
                fetch = command;
        }
        FUZZ_CHECK(examines == 1 && name == id.folder, "the download examined another folder");
        FUZZ_CHECK(fetch.contains(" UID FETCH " + QByteArray::number(id.uid) + " (BODY.PEEK[])"),
                   "the download fetched another UID");
        // The same session's bytes seen by a client that only examines.
        QList<QByteArray> ignored;
        MailClient witness(account(true));
        MailClient::FolderState state;
        QString error;
        FUZZ_CHECK(openOn(witness, download, piece, &ignored) && witness.examine(id.folder, &state, &error) &&
                       state.uidValidity == id.uidValidity,
                   "the download took a folder of another UIDVALIDITY");
        checkUntouched(fetchSent, true);
    }
    checkUntouched(sent, true);
}

void downloadPop3(const QByteArray& listing, const QByteArray& download, qsizetype piece)
{
    QList<QByteArray> sent;
    QList<MailClient::Uidl> listed;
    {
        MailClient client(account(false));
        QString error;
        if (!openOn(client, listing, piece, &sent) || !client.uidls(&listed, &error))
            return;
    }
    for (int k = 0; k < listed.size() && k < MaxMails; ++k) {
        const MailClient::MailId id{{}, 0, 0, listed.at(k).id};
        FUZZ_CHECK(!id.uidl.isEmpty(), "an empty UIDL listed");
        const std::optional<QList<QByteArray>> taken = fetchOne(id, false, download, piece);
        if (!taken)
            continue;
        const QList<QByteArray>& fetchSent = *taken;
        QByteArray top;
        for (const QByteArray& command : std::as_const(fetchSent)) {
            if (command.startsWith("TOP "))
                top = command;
        }
        const QList<QByteArray> words = top.trimmed().split(' ');
        FUZZ_CHECK(words.size() == 3 && words.at(2) == QByteArray::number(MailClient::WholeMailLines),
                   "the whole mail not asked for");
        const int number = words.at(1).toInt();
        // The same session's UIDL answer seen by a client that only lists.
        QList<QByteArray> ignored;
        MailClient witness(account(false));
        QList<MailClient::Uidl> present;
        QString error;
        FUZZ_CHECK(openOn(witness, download, piece, &ignored) && witness.uidls(&present, &error),
                   "a download without the server's list");
        int sameId = 0;
        int sameNumber = 0;
        for (const MailClient::Uidl& entry : std::as_const(present)) {
            sameId += entry.id == id.uidl ? 1 : 0;
            sameNumber += entry.number == number ? 1 : 0;
            if (entry.number == number)
                FUZZ_CHECK(entry.id == id.uidl, "the download took the number of another id");
        }
        FUZZ_CHECK(sameId == 1 && sameNumber == 1, "the download took an id the server names more than once");
        checkUntouched(fetchSent, false);
    }
    checkUntouched(sent, false);
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzMailDownload)
{
    if (size < 3)
        return 0;
    Fuzz::quietLog();
    const bool imap = data[0] & 1;
    const qsizetype piece = data[0] >> 1 ? data[0] >> 1 : MailDialogue::MaxLineBytes;
    const qsizetype listingSize = qMin<qsizetype>(qsizetype(size - 3), (data[1] << 8) | data[2]);
    const QByteArray listing(reinterpret_cast<const char*>(data + 3), listingSize);
    const QByteArray download(reinterpret_cast<const char*>(data + 3 + listingSize), qsizetype(size - 3) - listingSize);
    if (imap)
        downloadImap(listing, download, piece);
    else
        downloadPop3(listing, download, piece);
    return 0;
}
