/*
 * Decides whether a text is a URL, domain, e-mail address, IP address, hex string, Base64 or JSON
 * Web Token, and hands out its normalised or decoded form. The URL, domain and e-mail checks first
 * undo defanging on the trimmed text, while the IP, hex and Base64 checks take the text exactly as
 * given. Domains and e-mail addresses share one label grammar, and the token decoder runs its
 * segments through the Base64URL decoder before it parses JSON. Results go to out parameters that
 * are written on success only; a failed token check writes its error text instead.
 */
#include "core/textsecurity/SecurityRecognizers.h"

#include "core/textsecurity/SecurityAnalyzer.h"

#include <QJsonParseError>
#include <QRegularExpression>
#include <QUrl>

namespace SecurityRecognizers {

namespace {

// Compares ranges instead of calling QChar::isLetter(), which also accepts letters of other
// alphabets, so a Cyrillic look-alike does not count as a domain letter.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiAlphanumeric(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

bool isAsciiHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isStandardBase64Character(QChar c)
{
    return isAsciiAlphanumeric(c) || c == u'+' || c == u'/';
}

bool isBase64UrlCharacter(QChar c)
{
    return isAsciiAlphanumeric(c) || c == u'-' || c == u'_';
}

// One decimal octet of a dotted IPv4 address: "0" or 1 to 3 digits without a
// leading zero, at most 255.
bool readOctet(QStringView part, quint32* value)
{
    // The length cap comes before the arithmetic, so the number cannot exceed 999 and cannot
    // overflow. "0" passes, "010" fails on its leading zero and "256" fails on the range check
    // below.
    if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.front() == u'0'))
        return false;
    quint32 number = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
        number = number * 10 + quint32(c.unicode() - u'0');
    }
    if (number > 255)
        return false;
    *value = number;
    return true;
}

} // namespace

QString normalizeDefangedText(QString text)
{
    static const QRegularExpression secureScheme(QStringLiteral("\\bhxxps(?=://)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plainScheme(QStringLiteral("\\bhxxp(?=://)"),
                                                QRegularExpression::CaseInsensitiveOption);
    // The brackets must be of one kind: "[.]" is rewritten, "[.)" stays as it is.
    static const QRegularExpression bracketedDot(QStringLiteral("\\[\\.\\]|\\(\\.\\)|\\{\\.\\}"));
    text.replace(secureScheme, QStringLiteral("https"));
    text.replace(plainScheme, QStringLiteral("http"));
    text.replace(bracketedDot, QStringLiteral("."));
    text.replace(QLatin1String("[@]"), QLatin1String("@"));
    return text;
}

bool normalizedHttpUrl(const QString& text, QString* normalized, QString* host)
{
    QString candidate = normalizeDefangedText(text.trimmed());
    static const QString trailingPunctuation = QStringLiteral(".,;!?");
    while (!candidate.isEmpty() && trailingPunctuation.contains(candidate.back()))
        candidate.chop(1);

    // A closing bracket at the end that has no opening partner is the prose's.
    static const char16_t pairs[3][2] = {{u'(', u')'}, {u'[', u']'}, {u'{', u'}'}};
    qsizetype opening[3] = {};
    qsizetype closing[3] = {};
    for (const QChar c : std::as_const(candidate)) {
        for (int pair = 0; pair < 3; ++pair) {
            if (c == pairs[pair][0])
                ++opening[pair];
            else if (c == pairs[pair][1])
                ++closing[pair];
        }
    }
    bool removed = true;
    // Repeats until a pass removes nothing, because cutting one kind of bracket can uncover
    // another. With a stray ")]" at the end, the first pass cuts "]" and it takes a second pass to
    // cut ")".
    while (removed && !candidate.isEmpty()) {
        removed = false;
        for (int pair = 0; pair < 3; ++pair) {
            if (!candidate.isEmpty() && candidate.back() == pairs[pair][1] && closing[pair] > opening[pair]) {
                candidate.chop(1);
                --closing[pair];
                removed = true;
            }
        }
    }

    const QUrl url(candidate, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString urlHost = url.host(QUrl::FullyDecoded);
    if (urlHost.isEmpty())
        return false;
    // Both outputs are optional, so the function also serves as a plain yes-or-no test.
    if (normalized)
        *normalized = url.toString(QUrl::FullyEncoded);
    if (host)
        *host = urlHost.toLower();
    return true;
}

bool isLabel(QStringView text)
{
    // The empty check must stay first, since front() and back() need at least one character. 63 is
    // the longest label DNS allows.
    if (text.isEmpty() || text.size() > 63 || !isAsciiAlphanumeric(text.front()) || !isAsciiAlphanumeric(text.back()))
        return false;
    for (const QChar c : text) {
        if (!isAsciiAlphanumeric(c) && c != u'-')
            return false;
    }
    return true;
}

bool isDomainPattern(QStringView text)
{
    qsizetype labels = 0;
    QStringView last;
    // The tokenizer keeps empty parts, so "a..b", ".a.b" and "a.b." each yield an empty label and
    // fail.
    for (const QStringView label : text.tokenize(u'.')) {
        if (!isLabel(label))
            return false;
        last = label;
        ++labels;
    }
    return labels >= 2 && isAsciiLetter(last.front());
}

bool isValidDomainName(const QString& text)
{
    const QString name = normalizeDefangedText(text.trimmed());
    // The length is measured after normalisation: "example[.]com" counts as 11 characters, not 13.
    return name.size() <= 253 && isDomainPattern(name) && !readIpAddress(name);
}

bool isLocalPartCharacter(QChar c)
{
    static const QString atext = QStringLiteral("!#$%&'*+-/=?^_`{|}~.");
    return isAsciiAlphanumeric(c) || atext.contains(c);
}

bool isValidEmailAddress(const QString& text)
{
    const QString address = normalizeDefangedText(text.trimmed());
    const qsizetype at = address.indexOf(u'@');
    // Covers both a missing "@" (-1) and an empty local part (0). The split is at the first "@"; a
    // second one falls into the domain part, where no label accepts it.
    if (at <= 0)
        return false;
    for (qsizetype i = 0; i < at; ++i) {
        if (!isLocalPartCharacter(address.at(i)))
            return false;
    }
    return isDomainPattern(QStringView(address).mid(at + 1));
}

bool readIpAddress(const QString& text, QHostAddress* address)
{
    // A colon cannot occur in dotted IPv4, so it alone picks the branch. Text without one never
    // reaches Qt's more lenient parser.
    if (text.contains(u':')) {
        QHostAddress parsed;
        if (!parsed.setAddress(text) || parsed.protocol() != QAbstractSocket::IPv6Protocol)
            return false;
        if (address)
            *address = parsed;
        return true;
    }
    quint32 value = 0;
    qsizetype parts = 0;
    for (const QStringView part : QStringView(text).tokenize(u'.')) {
        quint32 octet = 0;
        // The count is checked before the octet is read, so a fifth part cannot shift the first
        // one out of the 32 bits.
        if (++parts > 4 || !readOctet(part, &octet))
            return false;
        value = (value << 8) | octet;
    }
    if (parts != 4)
        return false;
    if (address)
        *address = QHostAddress(value);
    return true;
}

QString hashAlgorithmForLength(qint64 length)
{
    // Four bits a digit, so 64 digits are 256 bits. The length alone decides; the digits
    // themselves are not looked at here.
    switch (length) {
    case 32:
        return QStringLiteral("MD5");
    case 40:
        return QStringLiteral("SHA-1");
    case 64:
        return QStringLiteral("SHA-256");
    case 128:
        return QStringLiteral("SHA-512");
    default:
        return QString();
    }
}

bool isEvenHexText(QStringView text)
{
    if (text.size() < 2 || text.size() % 2 != 0)
        return false;
    for (const QChar c : text) {
        if (!isAsciiHexDigit(c))
            return false;
    }
    return true;
}

bool decodeCanonicalBase64(const QString& text, QByteArray* decoded)
{
    if (text.size() < 4)
        return false;
    // Measures the leading run of alphabet characters; whatever follows must be one or two "=" or
    // nothing. An "=" in the middle therefore fails, as the characters after it count as padding.
    qsizetype alphabet = 0;
    while (alphabet < text.size() && isStandardBase64Character(text.at(alphabet)))
        ++alphabet;
    const qsizetype padding = text.size() - alphabet;
    if (alphabet == 0 || padding > 2)
        return false;
    for (qsizetype i = alphabet; i < text.size(); ++i) {
        if (text.at(i) != u'=')
            return false;
    }
    // A single character left over after groups of four carries six bits, too few for a byte.
    if (text.size() % 4 == 1)
        return false;
    const QByteArray bytes = text.toLatin1();
    const auto result =
        QByteArray::fromBase64Encoding(bytes, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return false;
    // Encoding again catches spare bits that a decoder drops. "TWFuTQ" and "TWFuTR" both decode to
    // "ManM", but only the first is what the encoder writes. The comparison leaves out the
    // padding, so unpadded text passes too.
    if (result.decoded.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals) != bytes.left(alphabet))
        return false;
    *decoded = result.decoded;
    return true;
}

bool decodeCanonicalBase64Url(QStringView text, QByteArray* decoded)
{
    if (text.isEmpty() || text.size() % 4 == 1)
        return false;
    // "=" is not in this alphabet, so padded text is refused here and the whole input can be
    // compared with the re-encoded bytes below.
    for (const QChar c : text) {
        if (!isBase64UrlCharacter(c))
            return false;
    }
    const QByteArray bytes = text.toLatin1();
    const auto result =
        QByteArray::fromBase64Encoding(bytes, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok ||
        result.decoded.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) != bytes)
        return false;
    *decoded = result.decoded;
    return true;
}

bool decodeJwtDocuments(const QString& text, QJsonDocument* header, QJsonDocument* payload, QString* signature,
                        QString* error)
{
    // Returns false so that each check can report and leave in one statement; error may be null,
    // the other outputs may not.
    const auto fail = [error](const char* message) {
        if (error)
            *error = SecurityAnalyzer::analysisText(message);
        return false;
    };
    const QString token = text.trimmed();
    const QStringList parts = token.split(u'.');
    // The signature must be present too, so an unsigned token ending in "." is refused, as is an
    // encrypted one of five segments.
    if (parts.size() != 3 || parts.at(0).isEmpty() || parts.at(1).isEmpty() || parts.at(2).isEmpty())
        return fail("A JWT must contain exactly three non-empty segments.");
    QByteArray headerBytes;
    QByteArray payloadBytes;
    QByteArray signatureBytes;
    if (!decodeCanonicalBase64Url(parts.at(0), &headerBytes))
        return fail("The JWT header is not valid Base64URL data.");
    if (!decodeCanonicalBase64Url(parts.at(1), &payloadBytes))
        return fail("The JWT payload is not valid Base64URL data.");
    // Decoded just to check its form; the bytes are dropped and the caller gets the segment's
    // text.
    if (!decodeCanonicalBase64Url(parts.at(2), &signatureBytes))
        return fail("The JWT signature is not valid Base64URL data.");
    QJsonParseError headerError;
    QJsonParseError payloadError;
    const QJsonDocument headerDocument = QJsonDocument::fromJson(headerBytes, &headerError);
    const QJsonDocument payloadDocument = QJsonDocument::fromJson(payloadBytes, &payloadError);
    // Valid JSON is not enough: an array such as "[]" parses without error and is still refused.
    if (headerError.error != QJsonParseError::NoError || !headerDocument.isObject())
        return fail("The JWT header is not a valid JSON object.");
    if (payloadError.error != QJsonParseError::NoError || !payloadDocument.isObject())
        return fail("The JWT payload is not a valid JSON object.");
    *header = headerDocument;
    *payload = payloadDocument;
    *signature = parts.at(2);
    return true;
}

} // namespace SecurityRecognizers
