#include "shared/mailaccount/MailHeaderText.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isWhiteSpace(char c)
{
    return isBlank(c) || c == '\r' || c == '\n';
}

// The line of the header that starts at `at` without its line end, and where
// the next one starts.
QByteArrayView lineAt(const QByteArray& header, qsizetype at, qsizetype* next)
{
    qsizetype end = header.indexOf('\n', at);
    if (end < 0)
        end = header.size();
    *next = end + 1;
    QByteArrayView line(header.constData() + at, end - at);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// A converter from one charset's bytes to text (ICU's: Qt's decoders drop the
// bytes of a character cut short at the end and give U+001A for some bad
// bytes). A byte that is no character of the charset reads as U+FFFD, a bad
// UTF-8 sequence as one U+FFFD for each maximal part of it.
class CharsetReader
{
public:
    // False where the charset is unknown.
    bool open(const QByteArray& charset)
    {
        UErrorCode error = U_ZERO_ERROR;
        UConverter* converter = ucnv_open(charset.constData(), &error);
        if (U_FAILURE(error))
            return false;
        const QByteArrayView name(ucnv_getName(converter, &error));
        // Mailers label windows-1252 text ISO-8859-1, whose 0x80-0x9f are
        // controls that no text holds: read it as windows-1252, as web
        // browsers read that label. US-ASCII words with 8-bit bytes are read
        // as UTF-8, as the text outside encoded words is.
        const char* instead = name == "ISO-8859-1" ? "windows-1252" : name == "US-ASCII" ? "UTF-8" : nullptr;
        if (instead) {
            ucnv_close(converter);
            error = U_ZERO_ERROR;
            converter = ucnv_open(instead, &error);
            if (U_FAILURE(error))
                return false;
        }
        m_converter.reset(converter);
        ucnv_setToUCallBack(m_converter.get(), replaceBadBytes, nullptr, nullptr, nullptr, &error);
        return U_SUCCESS(error);
    }

    // The bytes read on from where the last ended: a character begun at the
    // end of the last is completed by these.
    void read(QByteArrayView bytes, bool last)
    {
        const char* source = bytes.constData();
        const char* const sourceEnd = source + bytes.size();
        do {
            const qsizetype written = m_text.size();
            m_text.resize(written + bytes.size() + 16);
            UChar* target = reinterpret_cast<UChar*>(m_text.data()) + written;
            UChar* const targetStart = target;
            UErrorCode error = U_ZERO_ERROR;
            ucnv_toUnicode(m_converter.get(), &target, reinterpret_cast<UChar*>(m_text.data()) + m_text.size(), &source,
                           sourceEnd, nullptr, last, &error);
            m_text.resize(written + (target - targetStart));
            if (error == U_BUFFER_OVERFLOW_ERROR)
                continue;
            // A character still cut short at the end.
            if (error == U_TRUNCATED_CHAR_FOUND)
                m_text.append(QChar::ReplacementCharacter);
            break;
        } while (true);
    }

    // Whether the bytes read so far end within a character.
    bool withinCharacter() const
    {
        UErrorCode error = U_ZERO_ERROR;
        return ucnv_toUCountPending(m_converter.get(), &error) > 0;
    }

    // The next bytes read as a text of their own, from the charset's start state.
    void restart() { ucnv_resetToUnicode(m_converter.get()); }

    QString text() const { return m_text; }

private:
    static void replaceBadBytes(const void*, UConverterToUnicodeArgs* arguments, const char*, int32_t,
                                UConverterCallbackReason reason, UErrorCode* error)
    {
        if (reason > UCNV_IRREGULAR)
            return;
        static const UChar replacement = 0xfffd;
        *error = U_ZERO_ERROR;
        ucnv_cbToUWriteUChars(arguments, &replacement, 1, 0, error);
    }

    struct Close
    {
        void operator()(UConverter* converter) const { ucnv_close(converter); }
    };
    std::unique_ptr<UConverter, Close> m_converter;
    QString m_text;
};

// Whether the bytes hold one whole UTF-8 sequence of two bytes or more.
bool holdsUtf8Sequence(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = uchar(bytes.at(i));
        const qsizetype length = lead >= 0xc2 && lead <= 0xdf   ? 2
                                 : lead >= 0xe0 && lead <= 0xef ? 3
                                 : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                                : 0;
        if (length == 0 || i + length > bytes.size())
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString character = utf8.decode(bytes.sliced(i, length));
        if (!utf8.hasError() && character.size() >= 1)
            return true;
    }
    return false;
}

// Text outside encoded words: UTF-8 where it holds a UTF-8 character beyond
// ASCII (a bad byte in it as U+FFFD); 8-bit bytes of no UTF-8 character at all
// as the windows-1252 that a legacy Western mailer writes (its Latin-1 read so
// too), never as C1 controls.
QString eightBit(QByteArrayView bytes)
{
    const bool legacy =
        !holdsUtf8Sequence(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; });
    CharsetReader reader;
    if (!reader.open(legacy ? "windows-1252" : "UTF-8"))
        return QString::fromUtf8(bytes);
    reader.read(bytes, true);
    return reader.text();
}

// One piece of a value: text as written, or the bytes of an encoded word in
// its charset.
struct Piece
{
    bool encoded = false;
    QByteArray charset; // lower case, without a language
    QByteArray bytes;
    QByteArrayView written; // the word as written, shown where its charset is unknown
};

QByteArray decodeQ(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '_') {
            bytes.append(' ');
        } else if (c == '=' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text.at(i + 1))) &&
                   std::isxdigit(static_cast<unsigned char>(text.at(i + 2)))) {
            bytes.append(QByteArray::fromHex(text.sliced(i + 1, 2).toByteArray()));
            i += 2;
        } else {
            bytes.append(c);
        }
    }
    return bytes;
}

bool isTokenChar(char c)
{
    // RFC 2047's especials, blanks and controls end a charset.
    return c > ' ' && c < 0x7f && !QByteArrayView("()<>@,;:\"/[]?.=").contains(c);
}

// The encoded word "=?charset?B|Q?text?=" that starts at `at`; false where
// none does. `end` is where it ends.
bool encodedWordAt(QByteArrayView value, qsizetype at, Piece* piece, qsizetype* end)
{
    qsizetype i = at + 2;
    const qsizetype charsetStart = i;
    while (i < value.size() && isTokenChar(value.at(i)))
        ++i;
    if (i == charsetStart || i + 2 >= value.size() || value.at(i) != '?' || value.at(i + 2) != '?')
        return false;
    QByteArray charset = value.sliced(charsetStart, i - charsetStart).toByteArray().toLower();
    // RFC 2231's language after the charset.
    if (const qsizetype star = charset.indexOf('*'); star >= 0)
        charset.truncate(star);
    const char encoding = char(std::toupper(static_cast<unsigned char>(value.at(i + 1))));
    if (charset.isEmpty() || (encoding != 'B' && encoding != 'Q'))
        return false;
    const qsizetype textStart = i + 3;
    qsizetype textEnd = textStart;
    while (textEnd < value.size() && value.at(textEnd) != '?' && !isWhiteSpace(value.at(textEnd)))
        ++textEnd;
    if (textEnd + 1 >= value.size() || value.at(textEnd) != '?' || value.at(textEnd + 1) != '=')
        return false;
    const QByteArrayView text = value.sliced(textStart, textEnd - textStart);
    piece->encoded = true;
    piece->charset = charset;
    piece->bytes = encoding == 'B' ? QByteArray::fromBase64(text.toByteArray()) : decodeQ(text);
    *end = textEnd + 2;
    piece->written = value.sliced(at, *end - at);
    return true;
}

// The end of the encoded word that starts at `at`; 0 where none does.
qsizetype encodedWordEnd(QByteArrayView value, qsizetype at)
{
    Piece word;
    qsizetype end = 0;
    return value.sliced(at).startsWith("=?") && encodedWordAt(value, at, &word, &end) ? end : 0;
}

// A value's pieces in order; the white space between two encoded words is
// left out.
QList<Piece> piecesOf(QByteArrayView value)
{
    QList<Piece> pieces;
    qsizetype at = 0;
    qsizetype searched = 0;
    while (at < value.size()) {
        const qsizetype start = value.indexOf("=?", searched);
        Piece word;
        qsizetype end = 0;
        if (start >= 0 && !encodedWordAt(value, start, &word, &end)) {
            searched = start + 2;
            continue;
        }
        const qsizetype textEnd = start >= 0 ? start : value.size();
        const QByteArrayView text = value.sliced(at, textEnd - at);
        bool blank = true;
        for (const char c : text)
            blank = blank && isWhiteSpace(c);
        const bool betweenWords = start >= 0 && !pieces.isEmpty() && pieces.last().encoded;
        if (!text.isEmpty() && !(blank && betweenWords)) {
            Piece plain;
            plain.bytes = text.toByteArray();
            pieces.append(plain);
        }
        if (start < 0)
            break;
        pieces.append(word);
        at = searched = end;
    }
    return pieces;
}

// The text as one line: a line break (U+0085, U+2028 and U+2029 among them)
// or another control character reads as a space, a C1 control, which no
// text holds (a byte that the charset leaves without a character), as U+FFFD.
QString oneLine(QString text)
{
    for (QChar& c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || code == 0x7f || code == 0x85 || code == 0x2028 || code == 0x2029)
            c = QLatin1Char(' ');
        else if (code >= 0x80 && code <= 0x9f)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

// The bytes without their quotes and escapes, white space runs as one space;
// an encoded word outside quotes as written, whatever it holds.
QByteArray unquoted(QByteArrayView raw)
{
    QByteArray bytes;
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (const qsizetype wordEnd = quoted ? 0 : encodedWordEnd(raw, i); wordEnd > 0) {
            bytes.append(raw.sliced(i, wordEnd - i));
            i = wordEnd - 1;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && quoted && i + 1 < raw.size()) {
            bytes.append(raw.at(++i));
        } else if (isWhiteSpace(c)) {
            if (!bytes.isEmpty() && !bytes.endsWith(' '))
                bytes.append(' ');
        } else {
            bytes.append(c);
        }
    }
    return bytes.trimmed();
}

// The bytes without the white space outside quotes (the folding of an address).
QByteArray withoutBlanks(QByteArrayView raw)
{
    QByteArray bytes;
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == '"')
            quoted = !quoted;
        if (c == '\\' && quoted && i + 1 < raw.size()) {
            bytes.append(c);
            bytes.append(raw.at(++i));
            continue;
        }
        if (quoted || !isWhiteSpace(c))
            bytes.append(c);
    }
    return bytes;
}

// The end of the quoted string or comment that opens at `at` (after its
// closing character, or the value's end where it has none).
qsizetype quotedEnd(QByteArrayView value, qsizetype at)
{
    for (qsizetype i = at + 1; i < value.size(); ++i) {
        if (value.at(i) == '\\')
            ++i;
        else if (value.at(i) == '"')
            return i + 1;
    }
    return value.size();
}

qsizetype commentEnd(QByteArrayView value, qsizetype at)
{
    int depth = 0;
    for (qsizetype i = at; i < value.size(); ++i) {
        const char c = value.at(i);
        if (c == '\\')
            ++i;
        else if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return i + 1;
    }
    return value.size();
}

} // namespace

namespace MailHeaderText {

QByteArray fieldValue(const QByteArray& header, QByteArrayView name, bool* found)
{
    if (found)
        *found = false;
    qsizetype next = 0;
    for (qsizetype at = 0; at < header.size(); at = next) {
        const QByteArrayView line = lineAt(header, at, &next);
        if (line.isEmpty())
            break;
        const qsizetype colon = line.indexOf(':');
        if (isBlank(line.front()) || colon <= 0 || line.first(colon).trimmed().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Unfolded: each line break before a blank taken away, the blank kept.
        QByteArray value = line.sliced(colon + 1).toByteArray();
        while (next < header.size()) {
            qsizetype after = 0;
            const QByteArrayView folded = lineAt(header, next, &after);
            if (folded.isEmpty() || !isBlank(folded.front()))
                break;
            value.append(folded);
            next = after;
        }
        if (found)
            *found = true;
        return value.trimmed();
    }
    return {};
}

QString decodeText(QByteArrayView value)
{
    const QList<Piece> pieces = piecesOf(value);
    QString text;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces.at(i);
        if (!piece.encoded) {
            text += eightBit(piece.bytes);
            continue;
        }
        // The words of one charset in a row: each read by itself, from the
        // charset's start state (each word of a stateful charset such as
        // ISO-2022-JP starts and ends with its own escapes), except where a
        // mailer split a character between two words.
        qsizetype last = i;
        while (last + 1 < pieces.size() && pieces.at(last + 1).encoded && pieces.at(last + 1).charset == piece.charset)
            ++last;
        CharsetReader reader;
        if (reader.open(piece.charset)) {
            for (qsizetype word = i; word <= last; ++word) {
                if (!reader.withinCharacter())
                    reader.restart();
                reader.read(pieces.at(word).bytes, word == last);
            }
            text += reader.text();
        } else {
            for (qsizetype word = i; word <= last; ++word)
                text += eightBit(pieces.at(word).written);
        }
        i = last;
    }
    return oneLine(text);
}

QList<Mailbox> mailboxes(QByteArrayView value)
{
    QList<Mailbox> found;
    QByteArray raw;     // the text outside an angle address and comments, as written
    QByteArray comment; // the last comment outside an angle address
    QByteArray angle;
    bool hasAngle = false;
    const auto finish = [&] {
        Mailbox mailbox;
        if (hasAngle) {
            QByteArray address = withoutBlanks(angle);
            // An old source route ("@a,@b:") before the address.
            if (address.startsWith('@') && address.contains(':'))
                address = address.mid(address.indexOf(':') + 1);
            mailbox.address = eightBit(address);
            mailbox.name = decodeText(unquoted(raw));
        } else {
            mailbox.address = eightBit(withoutBlanks(raw));
            mailbox.name = decodeText(unquoted(comment.mid(1).chopped(comment.endsWith(')') ? 1 : 0)));
        }
        mailbox.address = oneLine(mailbox.address);
        mailbox.name = mailbox.name.trimmed();
        if (!mailbox.address.isEmpty())
            found.append(mailbox);
        raw.clear();
        comment.clear();
        angle.clear();
        hasAngle = false;
    };
    for (qsizetype i = 0; i < value.size();) {
        const char c = value.at(i);
        if (c == '"') {
            const qsizetype end = quotedEnd(value, i);
            if (!hasAngle)
                raw += value.sliced(i, end - i);
            i = end;
        } else if (c == '(') {
            const qsizetype end = commentEnd(value, i);
            if (!hasAngle)
                comment = value.sliced(i, end - i).toByteArray();
            i = end;
        } else if (const qsizetype wordEnd = hasAngle ? 0 : encodedWordEnd(value, i); wordEnd > 0) {
            // An encoded word is one word of the name, whatever it holds (the
            // comma of "Müller, Hans").
            raw += value.sliced(i, wordEnd - i);
            i = wordEnd;
        } else if (c == '<' && !hasAngle) {
            hasAngle = true;
            qsizetype end = i + 1;
            while (end < value.size() && value.at(end) != '>')
                end = value.at(end) == '"' ? quotedEnd(value, end) : end + 1;
            angle = value.sliced(i + 1, qMin(end, value.size()) - i - 1).toByteArray();
            i = qMin(end + 1, value.size());
        } else if (c == ',' || c == ';') {
            finish();
            ++i;
        } else if (c == ':' && !hasAngle) {
            // A group's name: its members follow.
            raw.clear();
            comment.clear();
            ++i;
        } else {
            if (!hasAngle)
                raw.append(c);
            ++i;
        }
    }
    finish();
    return found;
}

QString shown(const Mailbox& mailbox)
{
    if (mailbox.name.isEmpty())
        return mailbox.address;
    QString name = mailbox.name;
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    bool special = false;
    for (const QChar c : name)
        special = special || specials.contains(c);
    if (special) {
        name.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        name.replace(QLatin1Char('"'), QLatin1String("\\\""));
        name = QLatin1Char('"') + name + QLatin1Char('"');
    }
    return name + QLatin1String(" <") + mailbox.address + QLatin1Char('>');
}

} // namespace MailHeaderText
