// The account check's IMAP and POP3 dialogues on a server's bytes: the first
// byte picks the protocol (odd: IMAP) and the size of the pieces the server
// sends in; the rest is what the server sends. The report holds at most one
// line of the server, and the investigator's message is taken from it; a
// refused login's reason is read from the same line.

#include "fuzz/FuzzTarget.h"

#include "shared/mailaccount/MailAccountCheck.h"
#include "shared/mailaccount/MailDialogue.h"
#include "shared/mailaccount/MailRefusal.h"

namespace {

class BytesTransport : public MailDialogue::BufferTransport
{
public:
    using BufferTransport::BufferTransport;

    bool receive(QByteArray* buffer, qsizetype maxBytes, QString* error) override
    {
        FUZZ_CHECK(maxBytes > 0, "a read of no bytes asked for");
        const bool received = BufferTransport::receive(buffer, maxBytes, error);
        FUZZ_CHECK(buffer->size() <= MailDialogue::MaxLineBytes, "more than one line held");
        return received;
    }

    bool send(const QByteArray& bytes, QString*) override
    {
        FUZZ_CHECK(bytes.endsWith("\r\n") && bytes.count('\n') == 1, "a command of other than one line");
        return true;
    }
};

} // namespace

QUORVEX_FUZZ_TARGET(fuzzMailReplies)
{
    if (size < 1)
        return 0;
    const QString type = (data[0] & 1) ? QStringLiteral("IMAP") : QStringLiteral("POP3");
    const qsizetype piece = data[0] >> 1 ? data[0] >> 1 : MailDialogue::MaxLineBytes;
    BytesTransport transport(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), piece);
    MailRefusal refusal;
    const QString report =
        MailDialogue::check(transport, QStringLiteral("ada"), QStringLiteral("fuzz \"pass\\word\""), type, &refusal);
    FUZZ_CHECK(report.size() <= MailDialogue::MaxLineBytes + 64, "a report longer than one line");
    if (refusal.refused()) {
        FUZZ_CHECK(!report.isEmpty(), "a refusal of a login that worked");
        FUZZ_CHECK(report.contains(refusal.serverLine()), "a refusal of another line than the report's");
        FUZZ_CHECK(refusal.message().contains(refusal.serverLine()), "a refusal told without the server's line");
    }
    if (!report.isEmpty()) {
        const QString message = MailAccountCheck::parseCkErr(report);
        FUZZ_CHECK(message.size() <= report.size() + 64, "a message longer than its report");
    }
    return 0;
}
