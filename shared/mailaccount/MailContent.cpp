// GLib names a member "signals", which Qt defines as a keyword: GMime first.
#include <gmime/gmime.h>

#include "shared/mailaccount/MailContent.h"

#include "shared/mailaccount/MailHeaderText.h"

#include <mutex>

namespace {

// Every path into GMime goes through here first: the ParsedMessage constructor and the date branch
// of parseHeader. Threads that arrive together wait until the one initialisation is done.
void initialiseGMime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// A parsed message, unreferenced at the end of its scope.
class ParsedMessage
{
public:
    // The parser holds a reference of its own on the stream, so both references made here are
    // dropped once the message is built. The message stays null where the parser makes none of the
    // bytes, which is why callers test message() first.
    explicit ParsedMessage(const QByteArray& bytes)
    {
        initialiseGMime();
        GMimeStream* stream = g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size()));
        GMimeParser* parser = g_mime_parser_new_with_stream(stream);
        m_message = g_mime_parser_construct_message(parser, nullptr);
        g_object_unref(parser);
        g_object_unref(stream);
    }
    ~ParsedMessage()
    {
        if (m_message)
            g_object_unref(m_message);
    }
    // A copy would drop the one reference a second time.
    ParsedMessage(const ParsedMessage&) = delete;
    ParsedMessage& operator=(const ParsedMessage&) = delete;

    GMimeMessage* message() const { return m_message; }

private:
    GMimeMessage* m_message = nullptr;
};

// Takes over a string that GLib allocated: it is copied before it is freed, and null gives a null
// QString.
QString ownedText(char* text)
{
    const QString result = text ? QString::fromUtf8(text) : QString();
    g_free(text);
    return result;
}

// The first text leaf of that subtype ("html", "plain") below `object` that
// is not an attachment, or null.
GMimeTextPart* firstTextPart(GMimeObject* object, const char* subtype)
{
    // Searches depth first in the order of the parts. In mixed(alternative(plain, html), plain),
    // "html" finds the second leaf and "plain" the first. The part returned is borrowed from the
    // message and is valid only as long as that lives.
    if (!object)
        return nullptr;
    if (GMIME_IS_MESSAGE_PART(object))
        return nullptr; // an attached mail is not this mail's body
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart* multipart = GMIME_MULTIPART(object);
        const int count = g_mime_multipart_get_count(multipart);
        for (int i = 0; i < count; ++i) {
            if (GMimeTextPart* part = firstTextPart(g_mime_multipart_get_part(multipart, i), subtype))
                return part;
        }
        return nullptr;
    }
    if (!GMIME_IS_TEXT_PART(object))
        return nullptr;
    GMimeContentType* type = g_mime_object_get_content_type(object);
    if (!type || !g_mime_content_type_is_type(type, "text", subtype))
        return nullptr;
    // A part without a disposition, or with an inline one, counts as body text.
    GMimeContentDisposition* disposition = g_mime_object_get_content_disposition(object);
    if (disposition && g_mime_content_disposition_is_attachment(disposition))
        return nullptr;
    return GMIME_TEXT_PART(object);
}

} // namespace

namespace MailContent {

HeaderFields parseHeader(const QByteArray& bytes)
{
    HeaderFields fields;
    const QList<MailHeaderText::Mailbox> from =
        MailHeaderText::mailboxes(MailHeaderText::fieldValue(bytes, QByteArrayView("From")));
    if (!from.isEmpty()) {
        fields.fromAddress = from.first().address;
        fields.from = MailHeaderText::shown(from.first());
    }
    for (const MailHeaderText::Mailbox& mailbox :
         MailHeaderText::mailboxes(MailHeaderText::fieldValue(bytes, QByteArrayView("To"))))
        fields.to.append(MailHeaderText::shown(mailbox));
    fields.subject = MailHeaderText::decodeText(MailHeaderText::fieldValue(bytes, QByteArrayView("Subject")));
    // Tells a Date field that is there from none, as both can give empty bytes.
    bool dated = false;
    const QByteArray date = MailHeaderText::fieldValue(bytes, QByteArrayView("Date"), &dated);
    if (dated) {
        initialiseGMime();
        if (GDateTime* parsed = g_mime_utils_header_decode_date(date.constData())) {
            // The sender's offset is already applied: 12:00:00 +0200 is stored as 10:00:00 UTC. A
            // date that cannot be decoded leaves the field invalid.
            fields.date = QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(parsed), Qt::UTC);
            g_date_time_unref(parsed);
        }
    }
    return fields;
}

QString htmlBody(const QByteArray& mail)
{
    // Has to outlive `part`, which points into it, until the text is copied.
    ParsedMessage parsed(mail);
    if (!parsed.message())
        return {};
    GMimeTextPart* part = firstTextPart(g_mime_message_get_mime_part(parsed.message()), "html");
    return part ? ownedText(g_mime_text_part_get_text(part)) : QString();
}

TextBody textBody(const QByteArray& mail)
{
    TextBody body;
    ParsedMessage parsed(mail);
    if (!parsed.message())
        return body;
    GMimeObject* root = g_mime_message_get_mime_part(parsed.message());
    body.hasHtml = firstTextPart(root, "html") != nullptr;
    if (GMimeTextPart* part = firstTextPart(root, "plain")) {
        // Set by the part, not its content: an empty plain part gives hasText with an empty text.
        body.hasText = true;
        body.text = ownedText(g_mime_text_part_get_text(part));
    }
    return body;
}

} // namespace MailContent
