/*
 * Turns a selected text and an operation code into a map that says either what to open or run, or
 * why the text is refused. The raw size is checked first, then the operation decides the branch.
 * Searches refang the text, classify it once, let searchRule shape the query and path for the
 * service, and join that path to the configured web host. Look-ups bypass the classifier and only
 * check a host name or an address. Every response begins as baseResponse, so refusals and
 * successes share one set of keys.
 */
#include "core/textsecurity/SecurityInvestigator.h"

#include "core/services/ServiceSettings.h"
#include "core/textsecurity/SecurityAnalyzer.h"
#include "core/textsecurity/SecurityRecognizers.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <initializer_list>

namespace SecurityInvestigation {

namespace {

// Text is the class of whatever passes none of the other tests; services that take free text still
// accept it.
enum class IndicatorType { Text, Ipv4, Ipv6, Cidr, Asn, Domain, Url, Md5, Sha1, Sha256, Sha512 };

// Rules that build from value send one spelling for equal inputs, while rules that build from the
// normalised text keep what the user wrote. A default-constructed object is the Text class with
// empty strings, which is why classifyIndicator can return {} when nothing matches.
struct ClassifiedIndicator
{
    IndicatorType type = IndicatorType::Text;
    QString value; // canonical form; unused for Text
    QString host;  // Url: its canonical host; Domain: the value
};

struct SpecialIpv4Range
{
    quint32 network;
    int prefixLength;
};

// The IPv4 blocks never sent to GreyNoise.
constexpr SpecialIpv4Range specialRanges[] = {
    {0x00000000u, 8},  {0x0A000000u, 8},  {0x64400000u, 10}, {0x7F000000u, 8},  {0xA9FE0000u, 16},
    {0xAC100000u, 12}, {0xC0000000u, 24}, {0xC0000200u, 24}, {0xC0586300u, 24}, {0xC0A80000u, 16},
    {0xC6120000u, 15}, {0xC6336400u, 24}, {0xCB007100u, 24}, {0xE0000000u, 4},  {0xF0000000u, 4}};

const QString QueryKey = QStringLiteral("query");
const QString SearchQueryKey = QStringLiteral("searchQuery");
const QString ActionKey = QStringLiteral("action");
const QString UrlKey = QStringLiteral("url");
const QString ProviderKey = QStringLiteral("provider");
const QString InputTypeKey = QStringLiteral("inputType");
const QString OperationKey = QStringLiteral("operation");
// Unlike the keys above, this one is not in baseResponse: dnsPreview adds it once a look-up is
// accepted, so a refused look-up has no such entry.
const QString ReverseKey = QStringLiteral("reverse");

// Trimmed, then refanged.
QString normalizedText(const QString& text)
{
    return SecurityAnalyzer::refangText(text.trimmed());
}

bool isOneOf(IndicatorType type, std::initializer_list<IndicatorType> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

QString indicatorTypeName(IndicatorType type)
{
    switch (type) {
    case IndicatorType::Text:
        return QStringLiteral("Text");
    case IndicatorType::Ipv4:
        return QStringLiteral("IPv4");
    case IndicatorType::Ipv6:
        return QStringLiteral("IPv6");
    case IndicatorType::Cidr:
        return QStringLiteral("CIDR");
    case IndicatorType::Asn:
        return QStringLiteral("ASN");
    case IndicatorType::Domain:
        return QStringLiteral("Domain");
    case IndicatorType::Url:
        return QStringLiteral("URL");
    case IndicatorType::Md5:
        return QStringLiteral("MD5");
    case IndicatorType::Sha1:
        return QStringLiteral("SHA-1");
    case IndicatorType::Sha256:
        return QStringLiteral("SHA-256");
    case IndicatorType::Sha512:
        return QStringLiteral("SHA-512");
    }
    return QStringLiteral("Text");
}

QString providerName(int operation)
{
    switch (operation) {
    case 0:
        return QStringLiteral("VirusTotal");
    case 1:
        return QStringLiteral("Google");
    case 4:
        return QStringLiteral("AbuseIPDB");
    case 5:
        return QStringLiteral("URLScan");
    case 6:
        return QStringLiteral("GreyNoise");
    case 7:
        return QStringLiteral("Shodan");
    case 8:
        return QStringLiteral("AlienVault OTX");
    case 9:
        return QStringLiteral("Hybrid Analysis");
    case 10:
        return QStringLiteral("Browserling");
    default:
        return QString();
    }
}

// Gives the name of the setting, not the host itself. The null result never reaches
// ServiceSettings::value, because searchRule refuses the same codes and searchPreview returns
// before reading the setting. A new service needs a case here, in providerName and in searchRule.
const char* webHostSetting(int operation)
{
    switch (operation) {
    case 0:
        return ServiceSettings::SecurityVirusTotalHost;
    case 1:
        return ServiceSettings::SecurityGoogleHost;
    case 4:
        return ServiceSettings::SecurityAbuseIpDbHost;
    case 5:
        return ServiceSettings::SecurityUrlScanHost;
    case 6:
        return ServiceSettings::SecurityGreyNoiseHost;
    case 7:
        return ServiceSettings::SecurityShodanHost;
    case 8:
        return ServiceSettings::SecurityAlienVaultOtxHost;
    case 9:
        return ServiceSettings::SecurityHybridAnalysisHost;
    case 10:
        return ServiceSettings::SecurityBrowserlingHost;
    default:
        return nullptr;
    }
}

// A host name or address with an optional port and nothing else, so that the
// path of a link stays the one built here.
bool isUsableWebHost(const QString& host)
{
    if (host.isEmpty())
        return false;
    const QUrl url(QStringLiteral("https://") + host, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() && url.path().isEmpty() &&
           !url.hasQuery() && !url.hasFragment();
}

// An address without a zone, IPv4 only as four decimal octets.
bool readUnscopedAddress(const QString& text, QHostAddress* address)
{
    return SecurityRecognizers::readIpAddress(text, address) && address->scopeId().isEmpty();
}

QString percentEncoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Puts a backslash before each reserved character, so that "2001:db8::1" becomes "2001\:db8\:\:1"
// and its colons are not read as the one that ends a field name. It has to run before
// percentEncoded, which then encodes the added backslashes too.
QString urlScanEscaped(QString text)
{
    static const QString reserved = QStringLiteral("+-=&|><!(){}[]^\"~*?:\\/");
    QString escaped;
    escaped.reserve(text.size() * 2);
    for (const QChar c : std::as_const(text)) {
        if (reserved.contains(c))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return escaped;
}

bool isRoutableIpv4(const QString& text)
{
    QHostAddress address;
    bool converted = false;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 value = address.toIPv4Address(&converted);
    if (!converted)
        return false;
    if (value == 0xC0000009u || value == 0xC000000Au) // 192.0.0.9 and 192.0.0.10
        return true;
    for (const SpecialIpv4Range& range : specialRanges) {
        const quint32 mask = range.prefixLength == 0 ? 0u : ~quint32(0) << (32 - range.prefixLength);
        if ((value & mask) == (range.network & mask))
            return false;
    }
    return true;
}

// Host-name normalisation of a forward look-up and of the domain class, on a
// text already trimmed and refanged: the host of an HTTP(S) URL or the name
// itself, without one final dot, in its ASCII-compatible form and lower case,
// every label valid.
bool hostnameOfNormalized(QString text, QString* normalized, QString* error = nullptr)
{
    // dnsPreview shows the message to the user, while classifyIndicator passes no pointer and only
    // needs the false. On refusal *normalized is left untouched.
    const auto refuse = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (text.contains(QLatin1String("://"))) {
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
            url.host(QUrl::FullyDecoded).isEmpty() || !url.userInfo().isEmpty())
            return refuse(
                SecurityInvestigator::tr("Enter a valid HTTP(S) URL without user information, or a hostname."));
        text = url.host(QUrl::FullyDecoded);
    }
    // Only one dot goes: "example.com." gives "example.com", whereas "example.com.." keeps one,
    // which leaves an empty last label, and is refused.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.isEmpty())
        return refuse(SecurityInvestigator::tr("Enter a hostname."));
    // The platform's lenient parser is used here, so short forms such as "42" or "127.1" count as
    // addresses too and are refused instead of passing as labels made of digits.
    if (QHostAddress address; address.setAddress(text))
        return refuse(SecurityInvestigator::tr("Enter a hostname; use Reverse DNS for an IP address."));
    const QString ascii = QString::fromLatin1(QUrl::toAce(text)).toLower();
    // One character, or two ends that are not hyphens around up to 61 more, which makes 63 at
    // most. An empty result of toAce means the conversion failed, and labelsValid starts as false
    // then. A single label such as "localhost" passes here; the classifier adds its own demand for
    // a dot.
    static const QRegularExpression labelExpression(QStringLiteral("^[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?$"));
    bool labelsValid = !ascii.isEmpty();
    for (const QString& label : ascii.split(QLatin1Char('.'))) {
        if (!labelsValid || label.size() > 63 || !labelExpression.match(label).hasMatch())
            labelsValid = false;
    }
    if (!labelsValid)
        return refuse(SecurityInvestigator::tr("Enter a valid hostname."));
    *normalized = ascii;
    return true;
}

// The class of an already normalised text; the first test that matches decides.
ClassifiedIndicator classifyIndicator(const QString& text)
{
    if (text.isEmpty())
        return {};
    QHostAddress address;
    // An address is settled here, before the looser tests can see it. toString unifies the
    // spelling: "2001:DB8:0:0::1" becomes "2001:db8::1".
    if (readUnscopedAddress(text, &address)) {
        const bool ipv4 = address.protocol() == QAbstractSocket::IPv4Protocol;
        return {ipv4 ? IndicatorType::Ipv4 : IndicatorType::Ipv6, address.toString(), QString()};
    }
    if (text.contains(QLatin1Char('/'))) {
        const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(text);
        if (!subnet.first.isNull() && subnet.first.scopeId().isEmpty() && subnet.second >= 0)
            return {IndicatorType::Cidr, subnet.first.toString() + QLatin1Char('/') + QString::number(subnet.second),
                    QString()};
    }
    static const QRegularExpression asnExpression(QStringLiteral("^AS([0-9]{1,10})$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = asnExpression.match(text); match.hasMatch()) {
        bool ok = false;
        const qulonglong number = match.captured(1).toULongLong(&ok, 10);
        // Ten digits can exceed 32 bits, hence the range test on a 64-bit number. Leading zeros
        // are lost: "as0015169" becomes "AS15169". "AS0" and "AS4294967295" fail the test and,
        // having no dot, end as Text.
        if (ok && number >= 1 && number <= 4294967294ull)
            return {IndicatorType::Asn, QStringLiteral("AS") + QString::number(number), QString()};
    }
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QString urlHost = url.host(QUrl::FullyDecoded);
    // User information rules the URL class out. Such a text is refused again by
    // hostnameOfNormalized below and ends as Text, so Google still gets a link for it but
    // Browserling does not.
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !urlHost.isEmpty() &&
        url.userInfo().isEmpty()) {
        QString canonicalHost;
        // An address as host gets its canonical text, which shodanRule recognises later; a name
        // gets its lower-case ASCII form. A host with a zone ends the classification as Text at
        // once.
        if (QHostAddress hostAddress; hostAddress.setAddress(urlHost)) {
            if (!hostAddress.scopeId().isEmpty())
                return {};
            canonicalHost = hostAddress.toString();
        } else {
            canonicalHost = QString::fromLatin1(QUrl::toAce(urlHost)).toLower();
        }
        if (!canonicalHost.isEmpty())
            return {IndicatorType::Url, url.toString(QUrl::FullyEncoded), canonicalHost};
    }
    static const QRegularExpression hashExpression(
        QStringLiteral("^(?:[0-9a-fA-F]{32}|[0-9a-fA-F]{40}|[0-9a-fA-F]{64}|[0-9a-fA-F]{128})$"));
    if (hashExpression.match(text).hasMatch()) {
        // The expression lets only four lengths through, so the last branch can only mean 128
        // digits. The type rests on the length alone.
        const IndicatorType type = text.size() == 32   ? IndicatorType::Md5
                                   : text.size() == 40 ? IndicatorType::Sha1
                                   : text.size() == 64 ? IndicatorType::Sha256
                                                       : IndicatorType::Sha512;
        return {type, text.toLower(), QString()};
    }
    // The dot keeps single words such as "invoice" out of the Domain class, although they are
    // valid host names. "Example.COM." gives "example.com" as both value and host.
    if (QString name; hostnameOfNormalized(text, &name) && name.contains(QLatin1Char('.')))
        return {IndicatorType::Domain, name, name};
    return {};
}

// Starts out as a refusal: a path has to set Valid itself, so one that returns early is not taken
// for a success.
SecurityResultMap baseResponse(int operation)
{
    return {{SecurityResult::Valid, false},
            {SecurityResult::Result, QString()},
            {SecurityResult::Error, QString()},
            {QueryKey, QString()},
            {SearchQueryKey, QString()},
            {ActionKey, QString()},
            {UrlKey, QString()},
            {ProviderKey, QString()},
            {InputTypeKey, QString()},
            {OperationKey, operation}};
}

SecurityResultMap invalidProviderInput(int operation, const QString& message)
{
    SecurityResultMap map = baseResponse(operation);
    map.insert(ProviderKey, providerName(operation));
    map.insert(SecurityResult::Error, message);
    return map;
}

SecurityResultMap limitResponse(int operation, const QString& label, qint64 actual, qint64 maximum, const QString& unit)
{
    SecurityResultMap map = baseResponse(operation);
    // The inserted map brings the error code, the actual size and the limit, and overwrites the
    // keys both maps share. Its error text has no unit, so the next insert must follow this one to
    // replace it, as in "The DNS hostname is too long (300 characters; maximum 253)."
    map.insert(SecurityLimits::limitError(label, actual, maximum));
    map.insert(SecurityResult::Error, SecurityInvestigator::tr("%1 (%2 %3; maximum %4).")
                                          .arg(label, QString::number(actual), unit, QString::number(maximum)));
    return map;
}

QString urlScanExpression(const ClassifiedIndicator& indicator)
{
    switch (indicator.type) {
    case IndicatorType::Ipv4:
    case IndicatorType::Ipv6:
    case IndicatorType::Cidr:
        return QStringLiteral("ip:") + urlScanEscaped(indicator.value);
    case IndicatorType::Asn:
        return QStringLiteral("asn:") + urlScanEscaped(indicator.value);
    case IndicatorType::Domain:
        return QStringLiteral("domain:") + urlScanEscaped(indicator.value);
    // The URL may match in either of two fields. Only the value is escaped; the colons after the
    // field names and the OR between the terms are syntax and must stay bare.
    case IndicatorType::Url: {
        const QString escaped = urlScanEscaped(indicator.value);
        return QStringLiteral("task.url.keyword:") + escaped + QStringLiteral(" OR page.url.keyword:") + escaped;
    }
    // Only SHA-256 arrives here, since searchRule refuses the other hashes and Text for this
    // service. Hexadecimal digits need no escaping.
    default:
        return QStringLiteral("hash:") + indicator.value;
    }
}

// What a service receives, the search expression and the path of its link.
struct SearchRule
{
    // The rules below fill these members by position, so their order must not change without them.
    // The other three are read only when this one is true.
    bool accepted = true;
    QString query;
    QString searchQuery;
    QString path;
};

SearchRule shodanRule(const ClassifiedIndicator& indicator, const QString& text)
{
    const auto hostForm = [](const QString& query) {
        return SearchRule{true, query, query, QStringLiteral("/host/") + percentEncoded(query)};
    };
    const auto searchForm = [](const QString& query, const QString& expression) {
        return SearchRule{true, query, expression, QStringLiteral("/search?query=") + percentEncoded(expression)};
    };
    switch (indicator.type) {
    case IndicatorType::Ipv4:
    case IndicatorType::Ipv6:
        return hostForm(indicator.value);
    case IndicatorType::Cidr:
        return searchForm(indicator.value, QStringLiteral("net:") + indicator.value);
    case IndicatorType::Asn:
        return searchForm(indicator.value, QStringLiteral("asn:") + indicator.value);
    case IndicatorType::Domain:
        return searchForm(indicator.value, QStringLiteral("hostname:") + indicator.value);
    case IndicatorType::Url:
        if (QHostAddress address; address.setAddress(indicator.host))
            return hostForm(indicator.host);
        return searchForm(indicator.host, QStringLiteral("hostname:") + indicator.host);
    // Hashes and Text go out without a filter in front, so a search expression typed by the user
    // works as one.
    default:
        return searchForm(text, text);
    }
}

SearchRule alienVaultRule(const ClassifiedIndicator& indicator)
{
    const QString& query = indicator.value;
    const auto indicatorPath = [&query](const char* section) {
        return SearchRule{true, query, query,
                          QStringLiteral("/indicator/") + QLatin1String(section) + QLatin1Char('/') +
                              percentEncoded(query)};
    };
    switch (indicator.type) {
    case IndicatorType::Ipv4:
        return indicatorPath("IPv4");
    case IndicatorType::Url:
        return indicatorPath("url");
    case IndicatorType::Md5:
    case IndicatorType::Sha1:
    case IndicatorType::Sha256:
        return indicatorPath("file");
    case IndicatorType::Ipv6:
    case IndicatorType::Domain:
        return {true, query, query, QStringLiteral("/browse/global/pulses?q=") + percentEncoded(query)};
    // Subnets, ASNs, SHA-512 hashes and Text end here.
    default:
        return {false, {}, {}, {}};
    }
}

SearchRule searchRule(int operation, const ClassifiedIndicator& indicator, const QString& text)
{
    using T = IndicatorType;
    const T type = indicator.type;
    // Cases 0, 1, 7 and 9 accept every class, so refusalMessage has no sentence for them. A case
    // that refuses some input needs one there, or the user sees the general message.
    switch (operation) {
    case 0:
        return {true, text, text, QStringLiteral("/gui/search/") + percentEncoded(text)};
    case 1:
        return {true, text, text, QStringLiteral("/search?q=") + percentEncoded(text)};
    case 4: {
        if (!isOneOf(type, {T::Ipv4, T::Ipv6, T::Cidr, T::Asn, T::Domain, T::Url}))
            return {false, {}, {}, {}};
        const QString query = type == T::Url ? indicator.host : indicator.value;
        const QString path = type == T::Cidr ? QStringLiteral("/check-block/") : QStringLiteral("/check/");
        return {true, query, query, path + percentEncoded(query)};
    }
    case 5: {
        if (!isOneOf(type, {T::Ipv4, T::Ipv6, T::Cidr, T::Asn, T::Domain, T::Url, T::Sha256}))
            return {false, {}, {}, {}};
        // The response keeps the plain value as query, while the link carries the escaped
        // expression: "my-site.com" becomes "domain:my\-site.com" and then the path
        // "/search/#domain%3Amy%5C-site.com".
        const QString expression = urlScanExpression(indicator);
        return {true, indicator.value, expression, QStringLiteral("/search/#") + percentEncoded(expression)};
    }
    case 6:
        if (type != T::Ipv4 || !isRoutableIpv4(indicator.value))
            return {false, {}, {}, {}};
        return {true, indicator.value, indicator.value, QStringLiteral("/ip/") + percentEncoded(indicator.value)};
    case 7:
        return shodanRule(indicator, text);
    case 8:
        return alienVaultRule(indicator);
    case 9:
        return {true, text, text, QStringLiteral("/search?query=") + percentEncoded(text)};
    case 10:
        if (type != T::Url)
            return {false, {}, {}, {}};
        // The value is an encoded URL already and is encoded once more to fit into one path
        // segment. A "%20" in it becomes "%2520", and a single decoding gives the URL back.
        return {true, indicator.value, indicator.value, QStringLiteral("/b/") + percentEncoded(indicator.value)};
    default:
        return {false, {}, {}, {}};
    }
}

QString refusalMessage(int operation)
{
    switch (operation) {
    case 4:
        return SecurityInvestigator::tr("Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.");
    case 5:
        return SecurityInvestigator::tr(
            "Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.");
    case 6:
        return SecurityInvestigator::tr("Enter a routable IPv4 address for GreyNoise.");
    case 8:
        return SecurityInvestigator::tr(
            "Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.");
    case 10:
        return SecurityInvestigator::tr("Enter an HTTP(S) URL without user information for Browserling.");
    default:
        return SecurityInvestigator::tr("Enter a valid value for this investigation.");
    }
}

SecurityResultMap searchPreview(const QString& text, int operation)
{
    SecurityResultMap map = baseResponse(operation);
    const QString provider = providerName(operation);
    map.insert(ProviderKey, provider);
    const QString normalized = normalizedText(text);
    // Input of nothing but blanks ends here. The provider is in the map by now, so this refusal
    // names its service like the others.
    if (normalized.isEmpty()) {
        map.insert(SecurityResult::Error, SecurityInvestigator::tr("Enter text to investigate."));
        return map;
    }
    const ClassifiedIndicator indicator = classifyIndicator(normalized);
    const SearchRule rule = searchRule(operation, indicator, normalized);
    if (!rule.accepted)
        return invalidProviderInput(operation, refusalMessage(operation));
    const QString webHost = ServiceSettings::value(webHostSetting(operation)).trimmed();
    // The setting is read and tested on each call, so a changed value takes part in the next
    // preview. The message repeats the value, so that the user can tell which setting to correct.
    if (!isUsableWebHost(webHost))
        return invalidProviderInput(
            operation,
            SecurityInvestigator::tr("The web host setting of %1 is not a host name with an optional port: %2")
                .arg(provider, webHost));
    const QString link = QStringLiteral("https://") + webHost + rule.path;
    map.insert(SecurityResult::Valid, true);
    map.insert(SecurityResult::Result, link);
    map.insert(UrlKey, link);
    map.insert(QueryKey, rule.query);
    map.insert(SearchQueryKey, rule.searchQuery);
    map.insert(ActionKey, QStringLiteral("open"));
    map.insert(InputTypeKey, indicatorTypeName(indicator.type));
    return map;
}

SecurityResultMap dnsPreview(const QString& text, bool reverse, int operation, const SecurityLimits::Policy& policy)
{
    SecurityResultMap map = baseResponse(operation);
    QString query;
    if (!reverse) {
        QString error;
        if (!hostnameOfNormalized(normalizedText(text), &query, &error)) {
            map.insert(SecurityResult::Error, error);
            return map;
        }
        // The clamp holds the limit between 1 and 253 whatever the policy says, so a policy of 0
        // does not refuse every name. The ASCII form is what counts: "bücher.example" has 14
        // characters as typed, but 21 as "xn--bcher-kva.example".
        const int maximum = std::clamp(policy.dnsHostnameCharacters, 1, 253);
        if (query.size() > maximum)
            return limitResponse(operation, SecurityInvestigator::tr("The DNS hostname is too long"), query.size(),
                                 maximum, SecurityInvestigator::tr("characters"));
    } else {
        // Trimmed but not refanged, unlike the forward look-up, so "8.8.8[.]8" is refused here.
        // The length is tested before the parser sees the text.
        const QString trimmed = text.trimmed();
        const int maximum = std::clamp(policy.reverseDnsAddressCharacters, 1, 45);
        if (trimmed.size() > maximum)
            return limitResponse(operation, SecurityInvestigator::tr("The reverse DNS address is too long"),
                                 trimmed.size(), maximum, SecurityInvestigator::tr("characters"));
        QHostAddress address;
        if (!readUnscopedAddress(trimmed, &address)) {
            map.insert(SecurityResult::Error, SecurityInvestigator::tr("Enter a valid IPv4 or IPv6 address."));
            return map;
        }
        query = address.toString();
    }
    map.insert(SecurityResult::Valid, true);
    map.insert(QueryKey, query);
    map.insert(ActionKey, QStringLiteral("run"));
    map.insert(ReverseKey, reverse);
    map.insert(SecurityResult::Result,
               reverse ? SecurityInvestigator::tr("Ready to perform a reverse DNS lookup for %1.").arg(query)
                       : SecurityInvestigator::tr("Ready to resolve %1.").arg(query));
    return map;
}

} // namespace

} // namespace SecurityInvestigation

SecurityResultMap SecurityInvestigator::preview(const QString& text, int operation,
                                                const SecurityLimits::Policy& policy)
{
    using namespace SecurityInvestigation;
    // Measured on the text as given, so blanks around it count. The limits are inclusive: with
    // 4096 bytes allowed, 4096 pass and 4097 are refused.
    const qint64 size = SecurityLimits::utf8Size(text);
    // Look-ups leave before the range test and have a byte limit of their own; the character
    // limits in dnsPreview then apply to the name or address itself.
    if (operation == 2 || operation == 3) {
        if (size > policy.transformHashBytes)
            return limitResponse(operation, tr("The DNS input is too large"), size, policy.transformHashBytes,
                                 tr("UTF-8 bytes"));
        return dnsPreview(text, operation == 3, operation, policy);
    }
    if (operation < 0 || operation > 10) {
        SecurityResultMap map = baseResponse(operation);
        map.insert(SecurityResult::Error, tr("Unsupported investigation operation."));
        return map;
    }
    if (size > policy.externalSearchBytes) {
        SecurityResultMap map = limitResponse(operation, tr("The external search input is too large"), size,
                                              policy.externalSearchBytes, tr("UTF-8 bytes"));
        // limitResponse leaves the provider empty because look-ups use it as well, so the name is
        // added here.
        map.insert(ProviderKey, providerName(operation));
        return map;
    }
    return searchPreview(text, operation);
}

SecurityResultMap SecurityInvestigator::preview(const QString& text, int operation)
{
    return preview(text, operation, SecurityLimits::defaults());
}
