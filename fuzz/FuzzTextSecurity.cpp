// The text security tools on text taken from captured pages: the strict
// decoders, the indicator scan, the JSON Web Token decoder, the time parser,
// the indicator classification with its search links and DNS previews, and the
// DNS result building. Every answer keeps the result convention; a decoded
// text encodes and decodes back to itself; the indicator lists, their count and
// the CSV rows agree; defanging twice changes nothing more; a decoded token
// holds two JSON objects; a date-time converted to UTC reads back to the same
// instant; a search link is an HTTPS link of the service whose path holds only
// URL characters; a DNS query is a lower-case host name or a canonical
// address; DNS results hold no repeats; a name server's reply read from the
// bytes holds records of its type only when it carries no error.

#include "fuzz/FuzzTarget.h"

#include "core/textsecurity/SecurityAnalyzer.h"
#include "core/textsecurity/SecurityDnsLookup.h"
#include "core/textsecurity/SecurityInvestigator.h"
#include "core/textsecurity/SecurityRecordQuery.h"
#include "core/textsecurity/SecurityTimeParser.h"
#include "core/textsecurity/SecurityTools.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

// An answer is either valid with an empty error, or refused with an empty result and a reason.
// Missing keys read as false or as empty text, so an empty map fails for want of an error. A valid
// answer may still have an empty result, and this helper lets that pass.
bool keepsConvention(const SecurityResultMap& map)
{
    const bool valid = map.value(QStringLiteral("valid")).toBool();
    const QString result = map.value(QStringLiteral("result")).toString();
    const QString error = map.value(QStringLiteral("error")).toString();
    return valid ? error.isEmpty() : result.isEmpty() && !error.isEmpty();
}

// The operation numbers pair up: an even number decodes and the next odd one encodes the same
// form. The first loop starts from the decoders, with text they may refuse; the second starts from
// the encoders, whose output the matching decoder has to accept.
void checkDecoders(const SecurityTools& tools, const QString& text)
{
    for (const int decode : {0, 2, 4}) {
        const SecurityResultMap map = tools.securityDecodeEncodeTransform(text, decode);
        FUZZ_CHECK(keepsConvention(map), "a decoder broke the result convention");
        if (!map.value(QStringLiteral("valid")).toBool())
            continue;
        const QString decoded = map.value(QStringLiteral("result")).toString();
        if (decoded.startsWith(QChar(0xFEFF)))
            continue; // a leading byte-order mark is dropped on decoding
        // Decoded texts are compared, not encoded ones, because the input may be spelled otherwise
        // than the encoder would write it and still decode to the same text.
        const QString encoded = tools.securityDecodeEncodeTransform(decoded, decode + 1).value("result").toString();
        FUZZ_CHECK(tools.securityDecodeEncodeTransform(encoded, decode).value("result").toString() == decoded,
                   "a decoded text does not encode and decode back to itself");
    }
    // Such a text would lose its first character in the second loop's decoding and could not
    // compare equal.
    if (text.startsWith(QChar(0xFEFF)))
        return;
    // Validity is not asked here. For an empty text a refusal also passes, since a refused result
    // reads as empty, just like the text.
    for (const int encode : {1, 3, 5}) {
        const QString encoded = tools.securityDecodeEncodeTransform(text, encode).value("result").toString();
        FUZZ_CHECK(tools.securityDecodeEncodeTransform(encoded, encode - 1).value("result").toString() == text,
                   "an encoded text does not decode back");
    }
}

// Operation 0 extracts the indicators and operation 1 identifies the text as a whole. The lists
// serve as the reference: the count, the valid flag, the CSV and the copy text are each measured
// against the total summed from them.
void checkScan(const QString& text)
{
    const SecurityResultMap map = SecurityAnalyzer::transform(text, 0);
    const QVariantMap indicators = map.value(QStringLiteral("indicators")).toMap();
    FUZZ_CHECK(indicators.size() == 5, "the indicator map lacks a list");
    qint64 total = 0;
    for (auto it = indicators.cbegin(); it != indicators.cend(); ++it) {
        const QStringList values = it.value().toStringList();
        QSet<QString> seen;
        for (const QString& value : values) {
            FUZZ_CHECK(!value.isEmpty(), "an empty indicator");
            const QString key = it.key() == QLatin1String("urls") ? value : value.toCaseFolded();
            FUZZ_CHECK(!seen.contains(key), "an indicator listed twice");
            seen.insert(key);
        }
        total += values.size();
    }
    FUZZ_CHECK(map.value(QStringLiteral("count")).toLongLong() == total, "the count differs from the lists");
    // Together with the convention check below, this means that a text without indicators has to
    // come back with an error and an empty result.
    FUZZ_CHECK(map.value(QStringLiteral("valid")).toBool() == (total > 0), "valid does not follow the count");
    FUZZ_CHECK(keepsConvention(map), "the extraction broke the result convention");
    for (const QString& hash : indicators.value(QStringLiteral("hashes")).toStringList()) {
        FUZZ_CHECK(hash == hash.toLower() &&
                       (hash.size() == 32 || hash.size() == 40 || hash.size() == 64 || hash.size() == 128),
                   "a hash of another length or case");
    }
    for (const QString& url : indicators.value(QStringLiteral("urls")).toStringList())
        FUZZ_CHECK(url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://")),
                   "a URL of another scheme");
    if (total > 0) {
        const QStringList rows = map.value(QStringLiteral("csv")).toString().split(QStringLiteral("\r\n"));
        // Each row ends in CR LF, so the split leaves an empty last part, and one more line stands
        // beside the indicators. Three indicators therefore give five parts. A line break let
        // through inside a value would upset this number.
        FUZZ_CHECK(rows.size() == total + 2 && rows.last().isEmpty(), "the CSV rows differ from the count");
        // This is a lower bound only: three values need at least two line feeds, and further lines
        // are allowed.
        FUZZ_CHECK(map.value(QStringLiteral("copyAll")).toString().count(QLatin1Char('\n')) >= total - 1,
                   "the copy list lacks a line");
    }
    const QString defanged = SecurityAnalyzer::defangText(text);
    FUZZ_CHECK(SecurityAnalyzer::defangText(defanged) == defanged, "defanging twice changed the text again");
    // Identification has to accept any text that is more than white space and refuse the rest,
    // whether or not it recognises an indicator.
    FUZZ_CHECK(keepsConvention(SecurityAnalyzer::transform(text, 1)) &&
                   SecurityAnalyzer::transform(text, 1).value(QStringLiteral("valid")).toBool() ==
                       !text.trimmed().isEmpty(),
               "the identification broke the result convention");
}

void checkJwt(const QString& text)
{
    const SecurityResultMap map = SecurityAnalyzer::transform(text, 2);
    FUZZ_CHECK(keepsConvention(map), "the JWT decoding broke the result convention");
    if (!map.value(QStringLiteral("valid")).toBool())
        return;
    for (const char* part : {"header", "payload"}) {
        // A parse error gives a null document, which is no object, so malformed JSON fails here as
        // well as an array does.
        const QJsonDocument document = QJsonDocument::fromJson(map.value(QLatin1String(part)).toString().toUtf8());
        FUZZ_CHECK(document.isObject(), "a decoded token part is no JSON object");
    }
}

// The checks after the loop tie three operations together: 4 gives seconds, 5 milliseconds and 6
// the UTC text. A text that reads as no time only has to be refused properly by all eight.
void checkTime(const QString& text)
{
    // A fixed locale keeps a finding reproducible whatever the locale of the machine that replays
    // it.
    const QString locale = QStringLiteral("en_US");
    for (int operation = 0; operation < 8; ++operation) {
        const SecurityResultMap map = SecurityTimeParser::transform(text, operation, locale, 0);
        // The keys have to be there for a refused text too, since validity is not asked first.
        FUZZ_CHECK(map.size() >= 21, "the time result lacks keys");
        FUZZ_CHECK(keepsConvention(map), "the time conversion broke the result convention");
    }
    const SecurityResultMap milliseconds = SecurityTimeParser::transform(text, 5, locale, 0);
    if (!milliseconds.value(QStringLiteral("valid")).toBool())
        return;
    const qint64 instant = milliseconds.value(QStringLiteral("result")).toLongLong();
    const qint64 seconds =
        SecurityTimeParser::transform(text, 4, locale, 0).value(QStringLiteral("result")).toLongLong();
    // Rounding goes down, not towards zero: -1500 ms has to give -2 s, as -2000 <= -1500 and the
    // remainder is 500. With -1 s the first comparison would fail. A refusal by operation 4 would
    // read as 0 and fail for instants outside 0 to 999.
    FUZZ_CHECK(seconds * 1000 <= instant && instant - seconds * 1000 < 1000,
               "seconds are not the milliseconds rounded down");
    const int year = QDateTime::fromMSecsSinceEpoch(instant, Qt::UTC).date().year();
    // The round trip is asked only of years 1 to 9999. QDate has no year 0 and returns 0 for an
    // invalid date, so that case leaves here too.
    if (year < 1 || year > 9999)
        return;
    const QString utc = SecurityTimeParser::transform(text, 6, locale, 0).value(QStringLiteral("result")).toString();
    // The comparison is exact to the millisecond, so the UTC text has to carry the fraction: 1500
    // must not come back as 1000.
    FUZZ_CHECK(SecurityTimeParser::transform(utc, 5, locale, 0).value(QStringLiteral("result")).toLongLong() == instant,
               "the UTC reading does not read back to the same instant");
}

// Operation 2 previews a DNS query, operation 3 a reverse one, and any other valid preview is held
// to the rules of a search link. A new operation without a link needs its own branch here, or the
// link checks will fail on it.
void checkInvestigation(const QString& text)
{
    static const QRegularExpression linkPath(QStringLiteral("^[A-Za-z0-9\\-._~%/?=#&:]*$"));
    // Labels may not be empty, so "a..b" and a trailing dot fail, as does any letter outside
    // ASCII.
    static const QRegularExpression hostName(QStringLiteral("^[a-z0-9-]+(\\.[a-z0-9-]+)*$"));
    for (int operation = -1; operation <= 11; ++operation) {
        const SecurityResultMap map = SecurityInvestigator::preview(text, operation);
        FUZZ_CHECK(keepsConvention(map), "a preview broke the result convention");
        // Refused previews have to name their operation as well.
        FUZZ_CHECK(map.value(QStringLiteral("operation")).toInt() == operation, "a preview lost its operation");
        if (!map.value(QStringLiteral("valid")).toBool())
            continue;
        const QString query = map.value(QStringLiteral("query")).toString();
        FUZZ_CHECK(!query.isEmpty(), "a valid preview without a query");
        if (operation == 2) {
            FUZZ_CHECK(hostName.match(query).hasMatch(), "a DNS query that is no lower-case host name");
            continue;
        }
        if (operation == 3) {
            QHostAddress address;
            // Parsing and printing again has to give the same text: 2001:DB8:0::1 would have to be
            // previewed as 2001:db8::1.
            FUZZ_CHECK(address.setAddress(query) && address.toString() == query,
                       "a reverse DNS query that is no canonical address");
            continue;
        }
        const QString link = map.value(QStringLiteral("result")).toString();
        FUZZ_CHECK(link == map.value(QStringLiteral("url")).toString(), "the link differs from the URL");
        const QUrl url(link, QUrl::StrictMode);
        FUZZ_CHECK(url.isValid() && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty(),
                   "a search link that is no plain HTTPS link");
        const qsizetype pathStart = link.indexOf(QLatin1Char('/'), 8);
        FUZZ_CHECK(pathStart > 8 && linkPath.match(link.mid(pathStart)).hasMatch(),
                   "a search link whose path holds other characters");
    }
}

// The bytes as a name server's reply: records only without an error, each a
// value of its type.
void checkDnsReply(const QByteArray& bytes)
{
    // The same bytes are read once for each type, so a reply that suits one type is also tried
    // against the others.
    for (const QDnsLookup::Type type : {QDnsLookup::A, QDnsLookup::AAAA, QDnsLookup::MX, QDnsLookup::NS}) {
        const SecurityRecordQuery::Answer answer = SecurityRecordQuery::readReply(bytes, type);
        const qsizetype records = answer.addresses.size() + answer.exchanges.size() + answer.names.size();
        // An answer without an error may be empty; one with an error has to explain itself and
        // hold nothing.
        FUZZ_CHECK(answer.error == QDnsLookup::NoError || (records == 0 && !answer.errorString.isEmpty()),
                   "a failed reply with records or without a message");
        for (const QString& address : answer.addresses) {
            QHostAddress parsed;
            // Both sides are compared as truth values: A demands IPv4, and any other type forbids
            // it.
            FUZZ_CHECK(parsed.setAddress(address) &&
                           (parsed.protocol() == QAbstractSocket::IPv4Protocol) == (type == QDnsLookup::A),
                       "an address record of another family");
        }
        for (const SecurityDnsLookup::MailExchange& exchange : answer.exchanges)
            FUZZ_CHECK(!exchange.exchange.isEmpty(), "a mail exchanger without a name");
        FUZZ_CHECK(type == QDnsLookup::A || type == QDnsLookup::AAAA || answer.addresses.isEmpty(),
                   "addresses in an answer of another type");
    }
}

// The lines of the text as answers of every record type.
void checkDnsResult(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QList<SecurityDnsLookup::MailExchange> exchanges;
    for (const QString& line : lines)
        exchanges.append({quint16(line.size()), line});
    // The same lines go into every list, so blank, untrimmed and repeated values reach each of
    // them.
    const SecurityResultMap map = SecurityDnsLookup::buildForwardResult(text, lines, lines, exchanges, lines, lines);
    FUZZ_CHECK(keepsConvention(map), "a DNS result broke the result convention");
    for (const char* key : {"aRecords", "nsRecords", "warnings"}) {
        const QStringList values = map.value(QLatin1String(key)).toStringList();
        QSet<QString> seen;
        for (const QString& value : values) {
            FUZZ_CHECK(!value.isEmpty() && value == value.trimmed(), "an empty or untrimmed DNS value");
            // Name servers are compared without regard to case, addresses and warnings exactly.
            const QString seenKey = qstrcmp(key, "nsRecords") == 0 ? value.toCaseFolded() : value;
            FUZZ_CHECK(!seen.contains(seenKey), "a DNS value listed twice");
            seen.insert(seenKey);
        }
    }
    // This lies below any preference, so the first record passes; equal preferences may follow one
    // another.
    int previous = -1;
    for (const QVariant& record : map.value(QStringLiteral("mxRecords")).toList()) {
        const int preference = record.toMap().value(QStringLiteral("preference")).toInt();
        FUZZ_CHECK(preference >= previous, "mail exchangers out of order");
        previous = preference;
    }
    // A refused result is not partial, even when it has warnings.
    FUZZ_CHECK(map.value(QStringLiteral("partial")).toBool() ==
                   (map.value(QStringLiteral("valid")).toBool() &&
                    !map.value(QStringLiteral("warnings")).toStringList().isEmpty()),
               "partial does not follow the records and warnings");
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzTextSecurity)
{
    // Malformed UTF-8 becomes replacement characters here, so the text holds no lone surrogates
    // that could not survive encoding and decoding.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const SecurityTools tools;
    checkDecoders(tools, text);
    checkScan(text);
    checkJwt(text);
    checkTime(text);
    checkInvestigation(text);
    checkDnsResult(text);
    // The reply reader gets the raw bytes, because a binary message would not survive the
    // conversion to text.
    checkDnsReply(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
