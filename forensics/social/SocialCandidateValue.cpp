// The candidate a field rule makes of one raw value: the format gate, the
// general bound, identifier checks, the time of "publishedAt" and the
// normalised profile URL.

#include "forensics/social/SocialBoundedJson.h"
#include "forensics/social/SocialValueChecks.h"

#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString SocialValueKey = QStringLiteral("value");
const QString SocialStatusKey = QStringLiteral("status");

// JSON numbers may be held as doubles, and above this limit neighbouring integers can no longer be
// told apart.
constexpr qint64 SocialLargestExactInteger = 9007199254740991LL; // 2^53 - 1
// The two limits keep the year between 1 and 9999, so it always fits the four digits of an ISO
// date.
constexpr qint64 SocialFirstUnixSecond = -62135596800LL;         // 0001-01-01T00:00:00Z
constexpr qint64 SocialLastUnixSecond = 253402300799LL;          // 9999-12-31T23:59:59Z

bool socialIdentifierFormat(const QString& format)
{
    return format == QLatin1String("id") || format == QLatin1String("numericId") ||
           format == QLatin1String("instagramMediaId") || format == QLatin1String("stringId");
}

// Empty text also gives true; candidateValue has already dropped blank values before it asks.
bool socialAllZeros(const QString& text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char('0'))
            return false;
    }
    return true;
}

// Sets the time members of a "publishedAt" candidate from its raw text.
void socialInterpretTime(QJsonObject& candidate, const QString& raw, const QString& format)
{
    static const QRegularExpression integer = SocialMetadata::compiledPattern(QStringLiteral("\\A-?[0-9]+\\z"));
    candidate.insert(QStringLiteral("rawValue"), raw);
    candidate.insert(QStringLiteral("format"), format);
    QString unit = QStringLiteral("unknown");
    QString precision = QStringLiteral("unknown");
    QString utc;
    if (format == QLatin1String("unixSeconds")) {
        bool ok = false;
        // The pattern refuses forms toLongLong would accept, such as "+5" or " 5". If it does not
        // match, or the number overflows, ok is false and the time stays unresolved.
        const qint64 seconds = integer.match(raw).hasMatch() ? raw.toLongLong(&ok) : 0;
        if (ok && seconds >= SocialFirstUnixSecond && seconds <= SocialLastUnixSecond) {
            // The raw value 90 becomes 1970-01-01T00:01:30.000Z.
            utc = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODateWithMs);
            precision = QStringLiteral("second");
            unit = QStringLiteral("unixSeconds");
        }
    } else if (format == QLatin1String("iso8601")) {
        utc = SocialMetadata::exactIsoUtc(raw);
        if (!utc.isEmpty()) {
            const qsizetype point = raw.indexOf(QLatin1Char('.'));
            precision = point >= 0 ? QStringLiteral("fractional_second") : QStringLiteral("second");
            unit = QStringLiteral("iso8601");
            if (point >= 0) {
                qsizetype end = point + 1;
                // isDigit() also accepts digits of other scripts, hence the ASCII limit. For
                // 12:00:00.250Z the count is 3, which records the precision of the source.
                while (end < raw.size() && raw.at(end).isDigit() && raw.at(end).unicode() < 0x80)
                    ++end;
                candidate.insert(QStringLiteral("fractionalDigits"), int(end - point - 1));
            }
        }
    }
    candidate.insert(QStringLiteral("unit"), unit);
    candidate.insert(QStringLiteral("precision"), precision);
    candidate.insert(SocialValueKey, utc);
    candidate.insert(QStringLiteral("utc"), utc);
    // A time that cannot be read is kept as an unresolved candidate with its raw text, where other
    // formats drop a value that fails. resolveField relies on this to report a conflict or an
    // unresolved field.
    if (utc.isEmpty()) {
        candidate.insert(SocialStatusKey, QStringLiteral("unresolved"));
        candidate.insert(QStringLiteral("reason"), QStringLiteral("not_explicit_absolute_time"));
    } else {
        candidate.insert(SocialStatusKey, QStringLiteral("found"));
    }
}

// The profile URL of the page's platform in its normalised form, or empty.
QString socialProfileUrl(const QJsonValue& value, const QString& platform)
{
    if (!value.isString())
        return QString();
    const QString raw = value.toString();
    // The tolerant form serves only to read the path and the id; what is returned is built from
    // the sanitised URL.
    const QUrl lenient(raw, QUrl::TolerantMode);
    const QString sanitised = SocialMetadata::safeUrl(raw, false);
    if (sanitised.isEmpty())
        return QString();
    QUrl result(sanitised, QUrl::StrictMode);
    if (platform.isEmpty() || SocialMetadata::platformForHost(result.host(QUrl::FullyDecoded)) != platform)
        return QString();
    // Here the query names the profile, so the path alone would not identify it. The id is checked
    // and put back as the sole query.
    if (platform == QLatin1String("facebook") && lenient.path(QUrl::FullyDecoded) == QLatin1String("/profile.php")) {
        const QStringList ids = QUrlQuery(lenient).allQueryItemValues(QStringLiteral("id"), QUrl::FullyDecoded);
        if (ids.isEmpty() || !SocialMetadata::digits(ids.first()) || socialAllZeros(ids.first()))
            return QString();
        // A repeated id must agree with the first: id=5&id=5 passes, id=5&id=6 is ambiguous and
        // refused.
        for (const QString& id : ids) {
            if (id != ids.first())
                return QString();
        }
        result.setQuery(QStringLiteral("id=") + ids.first(), QUrl::StrictMode);
        return result.toString(QUrl::FullyEncoded);
    }
    return sanitised;
}

} // namespace

namespace SocialMetadata {

// An empty object means that the value gives no candidate. The checks run from the format gate
// over the general bound to the format's own rules, and raw is the text that later steps judge and
// store.
QJsonObject candidateValue(const QJsonValue& value, const QJsonObject& rule, const QJsonObject& provenance,
                           const QString& platform)
{
    // One spelling for each number: "0" and "70" pass, "007" does not, so equal counts compare as
    // equal text.
    static const QRegularExpression canonical = compiledPattern(QStringLiteral("\\A(?:0|[1-9][0-9]*)\\z"));
    static const QRegularExpression whitespace = compiledPattern(QStringLiteral("[ \\t\\n\\x0B\\f\\r]"));
    const QString format = rule.value(QStringLiteral("format")).toString();
    QString raw = scalar(value);

    if (format == QLatin1String("boolean")) {
        if (!value.isBool())
            return {};
        raw = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    } else if (format == QLatin1String("unsignedInteger")) {
        if (value.isString()) {
            if (raw.size() > 128 || !canonical.match(raw).hasMatch())
                return {};
        } else if (value.isDouble()) {
            qint64 number = 0;
            if (!wholeNumber(value, &number) || number < 0 || number > SocialLargestExactInteger)
                return {};
            // Rewritten from the integer, so a JSON number 1e3 is stored as "1000".
            raw = QString::number(number);
        } else {
            return {};
        }
    } else if (format == QLatin1String("stringId")) {
        if (!value.isString())
            return {};
    }

    // Trimming is only for the test; the value is stored with its spaces.
    if (raw.trimmed().isEmpty() || raw.size() > 4096)
        return {};
    QJsonObject candidate{{SocialValueKey, raw}, {QStringLiteral("provenance"), QJsonArray{provenance}}};
    // Returns before the text, identifier and URL checks, which do not apply to a time.
    if (rule.value(QStringLiteral("name")).toString() == QLatin1String("publishedAt")) {
        socialInterpretTime(candidate, raw, format);
        return candidate;
    }

    if (format == QLatin1String("text") && !value.isString())
        return {};
    if (socialIdentifierFormat(format)) {
        // A whitespace character anywhere refuses the identifier, and so does a value of zeros
        // only, such as "000".
        if (raw.size() > 256 || raw.startsWith(QLatin1Char('-')) || socialAllZeros(raw) ||
            whitespace.match(raw).hasMatch())
            return {};
        if ((format == QLatin1String("numericId") || format == QLatin1String("instagramMediaId")) && !digits(raw))
            return {};
    }
    if (format == QLatin1String("profileUrl")) {
        const QString url = socialProfileUrl(value, platform);
        if (url.isEmpty())
            return {};
        // The normalised URL replaces the raw text, so different spellings of one profile address
        // can merge into one candidate.
        candidate.insert(SocialValueKey, url);
    }
    candidate.insert(SocialStatusKey, QStringLiteral("found"));
    return candidate;
}

} // namespace SocialMetadata
