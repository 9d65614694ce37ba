#include "core/textsecurity/SecurityIndicatorScan.h"

#include "core/textsecurity/SecurityRecognizers.h"

#include <QHostAddress>
#include <QList>
#include <QRegularExpression>

namespace SecurityIndicatorScan {

namespace {

using namespace SecurityRecognizers;

// A list without duplicates; the first form of a value stays.
class UniqueList
{
public:
    UniqueList(QStringList* values, Qt::CaseSensitivity sensitivity) : m_values(values), m_sensitivity(sensitivity) {}

    void append(const QString& value)
    {
        if (value.isEmpty())
            return;
        const QString key = m_sensitivity == Qt::CaseSensitive ? value : value.toCaseFolded();
        if (m_seen.contains(key))
            return;
        m_seen.insert(key);
        m_values->append(value);
    }

private:
    QStringList* m_values;
    Qt::CaseSensitivity m_sensitivity;
    QSet<QString> m_seen;
};

bool isLabelCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
}

bool startsWithLetter(QStringView label)
{
    return !label.isEmpty() &&
           ((label.front() >= u'a' && label.front() <= u'z') || (label.front() >= u'A' && label.front() <= u'Z'));
}

// The runs of label characters that follow one another with a single "." in
// between, from a run that no label character precedes.
struct LabelChain
{
    QList<qsizetype> starts;
    QList<qsizetype> ends;
};

// Fills chain with the chain that begins at start; returns where it ends.
qsizetype chainAt(const QString& text, qsizetype start, LabelChain& chain)
{
    chain.starts.clear();
    chain.ends.clear();
    qsizetype position = start;
    while (true) {
        qsizetype end = position;
        while (end < text.size() && isLabelCharacter(text.at(end)))
            ++end;
        chain.starts.append(position);
        chain.ends.append(end);
        if (end + 1 < text.size() && text.at(end) == u'.' && isLabelCharacter(text.at(end + 1))) {
            position = end + 1;
            continue;
        }
        return end;
    }
}

// Where a domain pattern that begins at start ends, or -1: labels followed by
// ".", then a final label beginning with a letter that no label character
// follows; as many labels as can be taken (the match of the pattern
// "(?:label\.)+final(?![A-Za-z0-9-])" at start).
qsizetype domainPatternEnd(const QString& text, qsizetype start)
{
    LabelChain chain;
    chainAt(text, start, chain);
    qsizetype end = -1;
    for (qsizetype k = 0; k < chain.starts.size(); ++k) {
        const QStringView label = QStringView(text).mid(chain.starts[k], chain.ends[k] - chain.starts[k]);
        if (!isLabel(label))
            break;
        if (k >= 1 && startsWithLetter(label))
            end = chain.ends[k];
    }
    return end;
}

void scanUrls(const QString& text, UniqueList& urls, UniqueList& domains)
{
    static const QRegularExpression pattern(QStringLiteral("\\bhttps?://[^\\s<>\"']+"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        QString url;
        QString host;
        if (normalizedHttpUrl(it.next().captured(), &url, &host)) {
            urls.append(url);
            domains.append(host);
        }
    }
}

// The pattern "(?<![atext.])[atext.]+@" and a domain pattern, matched left to
// right without overlap. Written out because a regular expression backtracks
// quadratically over long dotted runs, and past its stack limit silently
// matches nothing.
void scanEmailAddresses(const QString& text, UniqueList& addresses, UniqueList& domains)
{
    qsizetype resume = 0;
    for (qsizetype at = text.indexOf(u'@'); at >= 0; at = text.indexOf(u'@', at + 1)) {
        qsizetype start = at;
        while (start > 0 && isLocalPartCharacter(text.at(start - 1)))
            --start;
        if (start == at || start < resume)
            continue;
        const qsizetype end = domainPatternEnd(text, at + 1);
        if (end < 0)
            continue;
        const QString domain = text.mid(at + 1, end - at - 1).toLower();
        addresses.append(text.mid(start, at - start) + QLatin1Char('@') + domain);
        domains.append(domain);
        resume = end;
    }
}

void scanIpv4Addresses(const QString& text, UniqueList& addresses)
{
    static const QRegularExpression pattern(QStringLiteral("(?<![0-9.])[0-9]{1,3}(?:\\.[0-9]{1,3}){3}(?![0-9.])"));
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        QHostAddress address;
        if (readIpAddress(it.next().captured(), &address) && address.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.append(address.toString());
    }
}

void scanIpv6Addresses(const QString& text, UniqueList& addresses)
{
    static const QRegularExpression pattern(QStringLiteral("(?<![0-9A-Fa-f:])[0-9A-Fa-f:]{2,45}(?![0-9A-Fa-f:])"));
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QString candidate = it.next().captured();
        if (!candidate.contains(QLatin1String("::")) && candidate.count(u':') < 4)
            continue;
        QHostAddress address;
        if (readIpAddress(candidate, &address) && address.protocol() == QAbstractSocket::IPv6Protocol)
            addresses.append(address.toString());
    }
}

// Domain patterns that no label character precedes, left to right without
// overlap, written out for the reason of scanEmailAddresses. In each chain of
// labels a match takes, from its first label, every label up to the last one
// that begins with a letter and that no invalid label precedes.
void scanDomains(const QString& text, UniqueList& domains)
{
    LabelChain chain;
    // last[k]: the last label from k on, before an invalid one, that begins with
    // a letter; -1 when there is none or label k is invalid.
    QList<qsizetype> last;
    qsizetype position = 0;
    while (position < text.size()) {
        if (!isLabelCharacter(text.at(position))) {
            ++position;
            continue;
        }
        const qsizetype next = chainAt(text, position, chain);
        const qsizetype count = chain.starts.size();
        last.fill(-1, count);
        for (qsizetype k = count - 1; k >= 0; --k) {
            const QStringView label = QStringView(text).mid(chain.starts[k], chain.ends[k] - chain.starts[k]);
            if (!isLabel(label))
                continue;
            const qsizetype later = k + 1 < count ? last[k + 1] : -1;
            last[k] = later >= 0 ? later : (startsWithLetter(label) ? k : -1);
        }
        for (qsizetype k = 0; k < count;) {
            if (last[k] > k) {
                const QString name = text.mid(chain.starts[k], chain.ends[last[k]] - chain.starts[k]).toLower();
                if (isValidDomainName(name))
                    domains.append(name);
                k = last[k] + 1;
            } else {
                ++k;
            }
        }
        position = next;
    }
}

void scanHashes(const QString& text, UniqueList& hashes)
{
    static const QRegularExpression pattern(
        QStringLiteral("(?<![0-9A-Fa-f])(?:[0-9A-Fa-f]{128}|[0-9A-Fa-f]{64}|[0-9A-Fa-f]{40}|[0-9A-Fa-f]{32})"
                       "(?![0-9A-Fa-f])"));
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        hashes.append(it.next().captured().toLower());
}

} // namespace

qint64 IndicatorLists::count() const
{
    return qint64(urls.size()) + domains.size() + ipAddresses.size() + emailAddresses.size() + hashes.size();
}

QVariantMap IndicatorLists::toMap() const
{
    return {{QStringLiteral("urls"), urls},
            {QStringLiteral("domains"), domains},
            {QStringLiteral("ipAddresses"), ipAddresses},
            {QStringLiteral("emailAddresses"), emailAddresses},
            {QStringLiteral("hashes"), hashes}};
}

IndicatorLists scan(const QString& text)
{
    const QString normalized = normalizeDefangedText(text);
    IndicatorLists lists;
    UniqueList urls(&lists.urls, Qt::CaseSensitive);
    UniqueList domains(&lists.domains, Qt::CaseInsensitive);
    UniqueList ipAddresses(&lists.ipAddresses, Qt::CaseInsensitive);
    UniqueList emailAddresses(&lists.emailAddresses, Qt::CaseInsensitive);
    UniqueList hashes(&lists.hashes, Qt::CaseInsensitive);
    scanUrls(normalized, urls, domains);
    scanEmailAddresses(normalized, emailAddresses, domains);
    scanIpv4Addresses(normalized, ipAddresses);
    scanIpv6Addresses(normalized, ipAddresses);
    scanDomains(normalized, domains);
    scanHashes(normalized, hashes);
    return lists;
}

} // namespace SecurityIndicatorScan
