#include "core/textsecurity/SecurityAnalyzer.h"

#include "core/textsecurity/SecurityIndicatorScan.h"
#include "core/textsecurity/SecurityIndicatorsExport.h"
#include "core/textsecurity/SecurityRecognizers.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>

namespace {

using namespace SecurityRecognizers;

// One candidate type of the identification.
struct TextTypeMatch
{
    QString type;
    int score = 0;
    int priority = 0; // breaks ties of score, lower first
};

QString confidenceLabel(int score)
{
    if (score >= 85)
        return SecurityAnalyzer::analysisText("High");
    if (score >= 60)
        return SecurityAnalyzer::analysisText("Medium");
    return SecurityAnalyzer::analysisText("Low");
}

SecurityResultMap identifyTextType(const QString& text)
{
    SecurityResultMap map = SecurityResult::base();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        map.insert(SecurityResult::Error, SecurityAnalyzer::analysisText("Enter text to analyze."));
        return map;
    }
    const QString normalized = normalizeDefangedText(trimmed);

    QList<TextTypeMatch> matches;
    if (normalizedHttpUrl(normalized))
        matches.append({SecurityAnalyzer::analysisText("URL"), 90, 2});
    QHostAddress address;
    if (readIpAddress(normalized, &address)) {
        if (address.protocol() == QAbstractSocket::IPv6Protocol)
            matches.append({SecurityAnalyzer::analysisText("IPv6 address"), 88, 4});
        else
            matches.append({SecurityAnalyzer::analysisText("IPv4 address"), 88, 3});
    }
    if (isValidDomainName(normalized))
        matches.append({SecurityAnalyzer::analysisText("Domain"), 60, 7});
    if (isValidEmailAddress(normalized))
        matches.append({SecurityAnalyzer::analysisText("Email address"), 86, 5});
    const bool hex = isEvenHexText(normalized);
    const QString algorithm = hashAlgorithmForLength(normalized.size());
    if (hex && !algorithm.isEmpty())
        matches.append(
            {SecurityAnalyzer::analysisText("Hash") + QStringLiteral(" (") + algorithm + QLatin1Char(')'), 70, 6});
    if (hex)
        matches.append({SecurityAnalyzer::analysisText("Hexadecimal data"), 30, 8});
    QByteArray decoded;
    if (decodeCanonicalBase64(normalized, &decoded))
        matches.append({SecurityAnalyzer::analysisText("Base64 data"), 20, 9});
    QJsonParseError jsonError;
    const QJsonDocument json = QJsonDocument::fromJson(normalized.toUtf8(), &jsonError);
    if (jsonError.error == QJsonParseError::NoError && !json.isNull())
        matches.append({SecurityAnalyzer::analysisText("JSON"), 95, 1});
    QJsonDocument header;
    QJsonDocument payload;
    QString signature;
    if (decodeJwtDocuments(normalized, &header, &payload, &signature))
        matches.append({SecurityAnalyzer::analysisText("JWT"), 100, 0});
    if (matches.isEmpty())
        matches.append({SecurityAnalyzer::analysisText("Plain text"), 0, 10});
    std::stable_sort(matches.begin(), matches.end(), [](const TextTypeMatch& a, const TextTypeMatch& b) {
        return a.score != b.score ? a.score > b.score : a.priority < b.priority;
    });

    QStringList types;
    QVariantList matchMaps;
    QStringList lines;
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const TextTypeMatch& match = matches.at(i);
        const QString confidence = confidenceLabel(match.score);
        types << match.type;
        matchMaps << QVariantMap{{QStringLiteral("type"), match.type},
                                 {QStringLiteral("score"), match.score},
                                 {QStringLiteral("confidence"), confidence},
                                 {QStringLiteral("primary"), i == 0}};
        if (i == 0) {
            lines << SecurityAnalyzer::analysisText("Primary: %1 (%2)").arg(match.type, confidence);
        } else {
            if (i == 1)
                lines << QString() << SecurityAnalyzer::analysisText("Also plausible:");
            lines << QStringLiteral("- %1 (%2)").arg(match.type, confidence);
        }
    }
    map.insert(SecurityResult::Valid, true);
    map.insert(SecurityResult::Result, lines.join(QLatin1Char('\n')));
    map.insert(QStringLiteral("types"), types);
    map.insert(QStringLiteral("matches"), matchMaps);
    map.insert(QStringLiteral("primaryType"), matches.front().type);
    map.insert(QStringLiteral("primaryConfidence"), confidenceLabel(matches.front().score));
    return map;
}

// One block of the grouped listing: "Title (N)" and a line per value.
void appendGroup(QStringList& lines, const QString& title, const QStringList& values, bool withAlgorithm)
{
    if (values.isEmpty())
        return;
    if (!lines.isEmpty())
        lines << QString();
    lines << QStringLiteral("%1 (%2)").arg(title, QString::number(values.size()));
    for (const QString& value : values)
        lines << (withAlgorithm ? QStringLiteral("%1 (%2)").arg(value, hashAlgorithmForLength(value.size())) : value);
}

// The CSV type name of a hash: "md5", "sha1", "sha256" or "sha512".
QString hashTypeName(const QString& hash)
{
    return hashAlgorithmForLength(hash.size()).toLower().remove(QLatin1Char('-'));
}

// One line per value in the copy list, the defanged copy list and the CSV rows.
void appendIndicatorActionRows(QStringList& copyLines, QStringList& defangedLines, QStringList& csvRows,
                               const QString& typeName, const QStringList& values)
{
    for (const QString& value : values) {
        copyLines << value;
        defangedLines << SecurityAnalyzer::defangText(value);
        csvRows << SecurityIndicatorsExport::csvField(typeName) + QLatin1Char(',') +
                       SecurityIndicatorsExport::csvField(SecurityIndicatorsExport::spreadsheetSafeValue(value)) +
                       QLatin1Char(',') +
                       SecurityIndicatorsExport::csvField(QString::fromLatin1(value.toUtf8().toBase64()));
    }
}

SecurityResultMap extractIndicators(const QString& text)
{
    SecurityResultMap map = SecurityResult::base();
    const SecurityIndicatorScan::IndicatorLists lists = SecurityIndicatorScan::scan(text);
    map.insert(QStringLiteral("indicators"), lists.toMap());
    map.insert(QStringLiteral("count"), lists.count());
    if (lists.count() == 0) {
        map.insert(SecurityResult::Error, SecurityAnalyzer::analysisText("No supported indicators were found."));
        return map;
    }

    QStringList lines;
    appendGroup(lines, SecurityAnalyzer::analysisText("URLs"), lists.urls, false);
    appendGroup(lines, SecurityAnalyzer::analysisText("Domains"), lists.domains, false);
    appendGroup(lines, SecurityAnalyzer::analysisText("IP addresses"), lists.ipAddresses, false);
    appendGroup(lines, SecurityAnalyzer::analysisText("Email addresses"), lists.emailAddresses, false);
    appendGroup(lines, SecurityAnalyzer::analysisText("Hashes"), lists.hashes, true);

    QStringList copyLines;
    QStringList defangedLines;
    QStringList csvRows{SecurityIndicatorsExport::headerLine()};
    appendIndicatorActionRows(copyLines, defangedLines, csvRows, QStringLiteral("url"), lists.urls);
    appendIndicatorActionRows(copyLines, defangedLines, csvRows, QStringLiteral("domain"), lists.domains);
    for (const QString& address : lists.ipAddresses) {
        QHostAddress parsed;
        const bool ipv6 = readIpAddress(address, &parsed) && parsed.protocol() == QAbstractSocket::IPv6Protocol;
        appendIndicatorActionRows(copyLines, defangedLines, csvRows,
                                  ipv6 ? QStringLiteral("ipv6") : QStringLiteral("ipv4"), {address});
    }
    appendIndicatorActionRows(copyLines, defangedLines, csvRows, QStringLiteral("email"), lists.emailAddresses);
    for (const QString& hash : lists.hashes)
        appendIndicatorActionRows(copyLines, defangedLines, csvRows, hashTypeName(hash), {hash});

    const QString lineEnd = QStringLiteral("\r\n");
    map.insert(SecurityResult::Valid, true);
    map.insert(SecurityResult::Result, lines.join(QLatin1Char('\n')));
    map.insert(QStringLiteral("copyAll"), copyLines.join(QLatin1Char('\n')));
    map.insert(QStringLiteral("copyDefanged"), defangedLines.join(QLatin1Char('\n')));
    map.insert(QStringLiteral("csv"), csvRows.join(lineEnd) + lineEnd);
    return map;
}

QString indentedJson(const QJsonDocument& document)
{
    return QString::fromUtf8(document.toJson(QJsonDocument::Indented)).trimmed();
}

SecurityResultMap decodeJwt(const QString& text)
{
    SecurityResultMap map = SecurityResult::base();
    const QString token = text.trimmed();
    if (token.isEmpty()) {
        map.insert(SecurityResult::Error, SecurityAnalyzer::analysisText("Enter a JWT to decode."));
        return map;
    }
    QJsonDocument header;
    QJsonDocument payload;
    QString signature;
    QString error;
    if (!decodeJwtDocuments(token, &header, &payload, &signature, &error)) {
        map.insert(SecurityResult::Error, error);
        return map;
    }
    const QString headerText = indentedJson(header);
    const QString payloadText = indentedJson(payload);
    const QString warning = SecurityAnalyzer::analysisText("Signature not verified.");
    map.insert(SecurityResult::Valid, true);
    map.insert(QStringLiteral("header"), headerText);
    map.insert(QStringLiteral("payload"), payloadText);
    map.insert(QStringLiteral("signature"), signature);
    map.insert(QStringLiteral("warning"), warning);
    map.insert(SecurityResult::Result, QStringLiteral("%1\n%2\n\n%3\n%4\n\n%5\n%6\n\n%7")
                                           .arg(SecurityAnalyzer::analysisText("Header:"), headerText,
                                                SecurityAnalyzer::analysisText("Payload:"), payloadText,
                                                SecurityAnalyzer::analysisText("Signature:"), signature, warning));
    return map;
}

} // namespace

QString SecurityAnalyzer::analysisText(const char* source)
{
    return QCoreApplication::translate("SecurityAnalyzer", source);
}

SecurityResultMap SecurityAnalyzer::transform(const QString& text, int operation, const SecurityLimits::Policy& limits)
{
    const qint64 size = SecurityLimits::utf8Size(text);
    if (size > limits.analyzeBytes) {
        SecurityResultMap map =
            SecurityLimits::limitError(analysisText("Text is too large to analyze"), size, limits.analyzeBytes);
        map.insert(SecurityResult::Error, analysisText("Text is too large to analyze (%1 UTF-8 bytes; maximum %2).")
                                              .arg(QString::number(size), QString::number(limits.analyzeBytes)));
        return map;
    }
    switch (operation) {
    case 0:
        return extractIndicators(text);
    case 1:
        return identifyTextType(text);
    case 2:
        return decodeJwt(text);
    default:
        return SecurityResult::failure(analysisText("Unsupported analysis operation."));
    }
}

SecurityResultMap SecurityAnalyzer::transform(const QString& text, int operation)
{
    return transform(text, operation, SecurityLimits::defaults());
}

QString SecurityAnalyzer::defangText(const QString& text)
{
    static const QRegularExpression secureScheme(QStringLiteral("\\bhttps(?=://)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plainScheme(QStringLiteral("\\bhttp(?=://)"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString defanged = normalizeDefangedText(text);
    defanged.replace(secureScheme, QStringLiteral("hxxps"));
    defanged.replace(plainScheme, QStringLiteral("hxxp"));
    defanged.replace(QLatin1Char('@'), QLatin1String("[@]"));
    defanged.replace(QLatin1Char('.'), QLatin1String("[.]"));
    return defanged;
}

QString SecurityAnalyzer::refangText(const QString& text)
{
    return normalizeDefangedText(text);
}
