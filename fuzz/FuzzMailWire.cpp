// The mail kit's readers of a server's bytes: the first byte picks the reader
// (IMAP responses, POP3 multi-line answers, mailbox names, or a mail's header
// with its encoded words and addresses, and its HTML body) and the size of
// the pieces the server sends in; the rest is what the server sends. Every
// response with its literals and every multi-line answer stays within its
// bound, a decoded mailbox name encodes back to a name that decodes to
// itself, and every header value read is text of one line: no control
// character and no line or paragraph separator.

#include "fuzz/FuzzTarget.h"

#include "shared/mailaccount/MailContent.h"
#include "shared/mailaccount/MailWire.h"

#include <algorithm>

namespace {

// Small bounds, so that the fuzzer reaches them.
constexpr qsizetype Bound = 4096;

// A character that a decoded value never holds: a control (C0, DEL, C1),
// which ends a line or cuts the text where a view elides it, or a line or
// paragraph separator.
bool breaksLine(QChar c)
{
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzMailWire)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int mode = data[0] & 3;
    const qsizetype piece = data[0] >> 2 ? data[0] >> 2 : MailDialogue::MaxLineBytes;
    MailDialogue::BufferTransport transport(bytes, piece);
    MailWire::Reader reader(transport);
    QString error;
    if (mode == 0) {
        for (int i = 0; i < 64; ++i) {
            MailWire::ImapResponse response;
            if (!MailWire::readImapResponse(reader, &response, &error, Bound))
                break;
            qsizetype total = response.text.size();
            for (const QByteArray& literal : response.literals)
                total += literal.size();
            FUZZ_CHECK(total <= Bound, "a response beyond its bound");
            FUZZ_CHECK(response.text.count("{}") >= response.literals.size(), "a literal without its place");
            MailWire::ListEntry entry;
            MailWire::parseList(response, &entry);
            QList<quint32> numbers;
            if (MailWire::parseSearch(response.text, &numbers))
                FUZZ_CHECK(!numbers.contains(0), "a search result of 0");
            qint64 exists = -1;
            if (MailWire::parseExists(response.text, &exists))
                FUZZ_CHECK(exists >= 0, "a negative count");
            quint32 uid = 0;
            QByteArray section;
            if (MailWire::parseFetch(response, &uid, &section))
                FUZZ_CHECK(section.size() <= Bound, "a section beyond its bound");
        }
    } else if (mode == 1) {
        for (int i = 0; i < 16; ++i) {
            QByteArray body;
            if (!MailWire::readPop3Lines(reader, &body, &error, Bound))
                break;
            FUZZ_CHECK(body.size() <= Bound, "an answer beyond its bound");
        }
    } else if (mode == 2) {
        const QString name = MailWire::decodeMailboxName(bytes);
        const QByteArray wire = MailWire::encodeMailboxName(name);
        FUZZ_CHECK(MailWire::decodeMailboxName(wire) == name, "a mailbox name that does not come back");
    } else {
        const MailContent::HeaderFields fields = MailContent::parseHeader(bytes);
        FUZZ_CHECK(!fields.date.isValid() || fields.date.timeSpec() == Qt::UTC, "a date not in UTC");
        for (const QString& value : QStringList{fields.subject, fields.from, fields.fromAddress} + fields.to) {
            FUZZ_CHECK(QStringView(value).isValidUtf16(), "a header value that is not text");
            FUZZ_CHECK(std::none_of(value.cbegin(), value.cend(), breaksLine), "a header value of more than one line");
        }
        MailContent::htmlBody(bytes);
    }
    return 0;
}
