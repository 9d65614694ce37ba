/*
 * Checks, decodes and tidies text taken from a HAR file, so that a body can be saved and its
 * metadata shown within fixed bounds. StreamingBase64 takes a body piece by piece: consume() turns
 * bytes into characters, consumeCharacters() checks and batches them, and decodeEncoded() sends
 * each batch to the device and to the kept prefix. finish() must follow the last piece, because
 * only there are the total length and the final partial batch handled. The free functions keep no
 * state between calls; the display texts and the file name share the same small character and MIME
 * helpers.
 */
#include "browser/network/HarReviewText.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QUrl>

namespace {

// A batch is decoded as soon as the pending text grows past this, so at 65,536 characters. That is
// a multiple of four, so a full batch ends on a base64 group boundary.
constexpr qsizetype HarBase64PendingCharacters = 65535;
constexpr qsizetype HarFileNameLength = 180;

QString harInvalidBase64Text()
{
    return QCoreApplication::translate("HarReview", "The selected HAR response body is not valid base64.");
}

// Direction marks, embeddings, overrides and isolates. They have no glyph of their own but can
// reorder the text around them, so a name could read differently from what it holds.
bool harIsBidiControl(char16_t unit)
{
    return unit == 0x061C || unit == 0x200E || unit == 0x200F || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= 0x2066 && unit <= 0x2069);
}

// Drops the parameters and the case, so "Text/HTML; charset=utf-8" compares as "text/html".
QString harPlainMimeType(const QString& mimeType)
{
    return mimeType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

// The order of the tests matters: specific types come before the suffix and prefix rules that
// would also match them. For example, "image/svg+xml" ends in "+xml" and would otherwise become
// "xml", and "text/css" would become "txt". A type that matches nothing gives "bin".
QString harExtensionForMimeType(const QString& mimeType)
{
    const QString type = harPlainMimeType(mimeType);
    if (type == QLatin1String("text/html"))
        return QStringLiteral("html");
    if (type == QLatin1String("application/json") || type.endsWith(QLatin1String("+json")))
        return QStringLiteral("json");
    if (type == QLatin1String("image/svg+xml"))
        return QStringLiteral("svg");
    if (type == QLatin1String("application/xml") || type == QLatin1String("text/xml") ||
        type.endsWith(QLatin1String("+xml")))
        return QStringLiteral("xml");
    if (type == QLatin1String("application/javascript") || type == QLatin1String("application/x-javascript") ||
        type == QLatin1String("text/javascript"))
        return QStringLiteral("js");
    static const QList<QPair<QLatin1String, QLatin1String>> exact{
        {QLatin1String("text/css"), QLatin1String("css")},    {QLatin1String("image/png"), QLatin1String("png")},
        {QLatin1String("image/jpeg"), QLatin1String("jpg")},  {QLatin1String("image/gif"), QLatin1String("gif")},
        {QLatin1String("image/webp"), QLatin1String("webp")}, {QLatin1String("application/pdf"), QLatin1String("pdf")}};
    for (const auto& [name, extension] : exact) {
        if (type == name)
            return extension;
    }
    if (type.startsWith(QLatin1String("text/")))
        return QStringLiteral("txt");
    return QStringLiteral("bin");
}

} // namespace

StreamBodyConsumer::~StreamBodyConsumer() = default;

bool utf8EndedWhole(QStringDecoder& decoder)
{
    if (decoder.hasError())
        return false;
    // A byte that starts a character completes no sequence: the decoder
    // reports one that was left open.
    const QString probe = decoder.decode(QByteArrayView(" "));
    // If the input stopped inside a multi-byte character, the space cannot continue it and the
    // decoder flags an error. This is why the decoder must not be fed again afterwards.
    return !probe.isEmpty() && !decoder.hasError();
}

StreamingBase64::StreamingBase64(QIODevice* device, qint64 keptBytesLimit, qint64 keptCharactersLimit)
    : m_device(device), m_keptBytesLimit(keptBytesLimit), m_keptCharactersLimit(keptCharactersLimit)
{}

bool StreamingBase64::invalid(QString* error)
{
    // An error text that is already set is kept, so the first reason is the one reported.
    if (error && error->isEmpty())
        *error = harInvalidBase64Text();
    return false;
}

bool StreamingBase64::consume(QByteArrayView bytes, QString* error)
{
    // The decoder keeps an unfinished character between calls, so a piece may end in the middle of
    // one.
    const QString characters = m_decoder.decode(bytes);
    if (m_decoder.hasError())
        return invalid(error);
    return consumeCharacters(characters, error);
}

bool StreamingBase64::consumeCharacters(QStringView characters, QString* error)
{
    for (const QChar character : characters) {
        const char16_t unit = character.unicode();
        if (character.isSpace())
            continue;
        // The standard alphabet only: the URL variant's '-' and '_' end up in the invalid branch
        // below.
        const bool data = (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') ||
                          (unit >= u'0' && unit <= u'9') || unit == u'+' || unit == u'/';
        if (data) {
            // Data after padding would mean a second base64 text joined to the first, so padding
            // may only be followed by more padding or white space.
            if (m_paddingSeen)
                return invalid(error);
            ++m_dataCount;
        } else if (unit == u'=') {
            if (!m_paddingSeen) {
                // Padding can only start after two or three characters of a group. "QQ=" passes
                // here with a rest of 2, and finish() then rejects it because one '=' is missing.
                const qint64 rest = m_dataCount % 4;
                if (rest != 2 && rest != 3)
                    return invalid(error);
                m_paddingSeen = true;
            }
            if (++m_paddingCount > 2)
                return invalid(error);
        } else {
            return invalid(error);
        }
        // Only ASCII characters get this far, so the narrowing loses nothing.
        const char latin = char(unit);
        // The kept text holds data and padding without white space. The flag is set by the first
        // character that no longer fits, not by reaching the limit exactly.
        if (m_keptCharactersLimit > 0) {
            if (m_keptCharacters.size() < m_keptCharactersLimit)
                m_keptCharacters.append(latin);
            else
                m_charactersTruncated = true;
        }
        m_pending.append(latin);
        if (m_pending.size() > HarBase64PendingCharacters) {
            // Only whole groups of four are decoded here. A cut inside a group would lose bits, so
            // a remainder stays pending for the next batch.
            const qsizetype whole = m_pending.size() - m_pending.size() % 4;
            if (!decodeEncoded(QByteArrayView(m_pending).first(whole), error))
                return false;
            m_pending.remove(0, whole);
        }
    }
    return true;
}

bool StreamingBase64::decodeEncoded(QByteArrayView encoded, QString* error)
{
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(encoded.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return invalid(error);
    const QByteArray& bytes = decoded.decoded;
    // A short write counts as a failure, since the saved body would otherwise have a gap.
    if (m_device && !bytes.isEmpty() && m_device->write(bytes) != bytes.size()) {
        if (error && error->isEmpty())
            *error = QCoreApplication::translate("HarReview", "Could not write the complete response body: %1")
                         .arg(m_device->errorString());
        return false;
    }
    if (m_keptBytesLimit > 0) {
        // Once the prefix is full, room is 0: a later batch adds nothing but still marks the
        // result as truncated.
        const qint64 room = m_keptBytesLimit - m_keptBytes.size();
        if (room < bytes.size())
            m_bytesTruncated = true;
        m_keptBytes.append(bytes.first(qMax<qint64>(0, qMin<qint64>(room, bytes.size()))));
    }
    return true;
}

bool StreamingBase64::finish(QString* error)
{
    if (!utf8EndedWhole(m_decoder))
        return invalid(error);
    // Without padding, a rest of 1 is invalid because one character carries six bits, less than a
    // byte. With padding the group must be filled exactly: a rest of 2 needs two signs, a rest of
    // 3 needs one. An empty text has a rest of 0 and is valid.
    const qint64 rest4 = m_dataCount % 4;
    const bool valid =
        m_paddingCount == 0 ? rest4 != 1 : m_paddingCount == 4 - rest4 && (m_dataCount + m_paddingCount) % 4 == 0;
    if (!valid)
        return invalid(error);
    // The last batch may be short and may lack padding; the check above has already settled that
    // its length is acceptable.
    if (!m_pending.isEmpty()) {
        if (!decodeEncoded(m_pending, error))
            return false;
        m_pending.clear();
    }
    return true;
}

bool isTextualMimeType(const QString& mimeType)
{
    const QString type = harPlainMimeType(mimeType);
    if (type.startsWith(QLatin1String("text/")) || type.endsWith(QLatin1String("+json")) ||
        type.endsWith(QLatin1String("+xml")))
        return true;
    static const QStringList textual{QStringLiteral("application/json"),
                                     QStringLiteral("application/xml"),
                                     QStringLiteral("application/javascript"),
                                     QStringLiteral("application/x-javascript"),
                                     QStringLiteral("application/x-www-form-urlencoded"),
                                     QStringLiteral("application/graphql"),
                                     QStringLiteral("application/yaml"),
                                     QStringLiteral("application/x-yaml"),
                                     QStringLiteral("image/svg+xml")};
    return textual.contains(type);
}

QString charsetFromMimeType(const QString& mimeType)
{
    const QStringList parts = mimeType.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Part 0 is the type itself, so parameters start at 1. The first charset parameter wins, and
    // one pair of matching quotes is removed: charset="utf-8" gives utf-8.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        if (part.left(equals).trimmed().compare(QLatin1String("charset"), Qt::CaseInsensitive) != 0)
            continue;
        QString value = part.mid(equals + 1).trimmed();
        if (value.size() >= 2 && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) ||
                                  (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
            value = value.mid(1, value.size() - 2).trimmed();
        return boundedPlainText(value, 256);
    }
    return {};
}

QString boundedPlainText(const QString& text, qint64 limit, bool* truncated)
{
    QString bounded = text;
    if (bounded.size() > limit) {
        // The flag is only ever set, never cleared, so one variable can collect the result of
        // several calls.
        if (truncated)
            *truncated = true;
        // The ellipsis counts towards the limit: "abcdefg" with a limit of 5 becomes four letters
        // and the ellipsis. Below 2 there is no room for both text and mark, so the text is just
        // cut.
        if (limit < 2)
            bounded.truncate(qMax<qint64>(0, limit));
        else
            bounded = bounded.left(limit - 1) + QChar(0x2026);
    }
    for (QChar& character : bounded) {
        if (character.unicode() < 0x20 || character.unicode() == 0x7F)
            character = QChar::ReplacementCharacter;
    }
    return bounded;
}

QString boundedRawPlainText(const QString& text, bool* truncated)
{
    QString bounded = text;
    // Unlike boundedPlainText(), the cut leaves no ellipsis; the flag alone tells the caller.
    if (bounded.size() > HarReviewLimits::RawTextCharacters) {
        bounded.truncate(HarReviewLimits::RawTextCharacters);
        if (truncated)
            *truncated = true;
    }
    for (QChar& character : bounded) {
        const char16_t unit = character.unicode();
        const bool control =
            unit <= 0x08 || unit == 0x0B || unit == 0x0C || (unit >= 0x0E && unit <= 0x1F) || unit == 0x7F;
        if (control || harIsBidiControl(unit))
            character = QChar::ReplacementCharacter;
    }
    return bounded;
}

QString safeResponseFileName(const QString& url, const QString& mimeType, bool captureTruncated)
{
    // The name is fully decoded before the replacements below, so an escaped character is caught
    // too: "a%3Ab.txt" becomes "a:b.txt" and then "a_b.txt".
    QString name = QUrl(boundedPlainText(url, 8192), QUrl::TolerantMode).fileName(QUrl::FullyDecoded).trimmed();
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    for (QChar& character : name) {
        const char16_t unit = character.unicode();
        if (unit < 0x20 || forbidden.contains(character) || harIsBidiControl(unit))
            character = QLatin1Char('_');
    }
    // Windows drops trailing dots and spaces from names, so they go before the emptiness and
    // device name tests.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("response-body");
    // Windows reserves these names whatever extension follows, so only the part before the first
    // dot counts: "nul.tar.gz" becomes "_nul.tar.gz".
    const QString device = name.section(QLatin1Char('.'), 0, 0).toUpper();
    const bool numbered = device.size() == 4 &&
                          (device.startsWith(QLatin1String("COM")) || device.startsWith(QLatin1String("LPT"))) &&
                          device.at(3) >= QLatin1Char('1') && device.at(3) <= QLatin1Char('9');
    if (device == QLatin1String("CON") || device == QLatin1String("PRN") || device == QLatin1String("AUX") ||
        device == QLatin1String("NUL") || numbered)
        name.prepend(QLatin1Char('_'));
    QString stem = name;
    QString extension;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place does not start an extension, and neither does a tail of more than 20
    // characters including the dot. In those cases the extension comes from the MIME type, so
    // "data" sent as application/json is saved as "data.json".
    if (dot > 0 && name.size() - dot <= 20) {
        stem = name.left(dot);
        extension = name.mid(dot);
    } else {
        extension = QLatin1Char('.') + harExtensionForMimeType(mimeType);
    }
    const QString suffix = captureTruncated ? QStringLiteral(".captured-prefix") : QString();
    // Only the stem is shortened, which keeps the extension and the prefix marker readable. With
    // ".json" and the 16-character marker the stem may have 180 - 5 - 16 = 159 characters.
    stem.truncate(qMax<qsizetype>(1, HarFileNameLength - extension.size() - suffix.size()));
    return (stem + extension + suffix).left(HarFileNameLength);
}
