/*
 * Cleans the raw answers of a forward look-up and assembles them into one result map.
 * buildForwardResult passes addresses, name servers and warnings through uniqueDnsValues, while
 * mail exchangers get their own pass because a preference belongs to each name. Whatever survives
 * this cleaning decides validity, and validity in turn decides whether the report or the error
 * text is filled. The helpers keep no state between calls, so the result depends on the arguments
 * and on the translation of the fixed texts.
 */
#include "core/textsecurity/SecurityDnsLookup.h"

#include <QCoreApplication>
#include <QSet>
#include <QVariantList>

#include <algorithm>

namespace {

// Chooses both the cleaning and the comparison in uniqueDnsValues: Plain values stay
// case-sensitive and keep a final dot, HostName values do not.
enum class DnsValueKind { Plain, HostName };

// Trimmed, without one final dot unless the name is that dot alone.
QString normalizedDnsName(const QString& name)
{
    QString cleaned = name.trimmed();
    // Without its root dot the name is trimmed again ("ns1 ." is "ns1").
    if (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('.')))
        cleaned = cleaned.chopped(1).trimmed();
    // A lone "." comes back unchanged rather than empty, so callers that drop empty names keep it
    // as a record.
    return cleaned;
}

// The cleaned values in the order of their first occurrence, empty ones dropped.
QStringList uniqueDnsValues(const QStringList& values, DnsValueKind kind)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString& value : values) {
        const QString cleaned = kind == DnsValueKind::HostName ? normalizedDnsName(value) : value.trimmed();
        if (cleaned.isEmpty())
            continue;
        // The folded key serves comparison alone; the list keeps the first spelling.
        // "NS1.example." followed by "ns1.example" yields the single entry "NS1.example".
        const QString key = kind == DnsValueKind::HostName ? cleaned.toCaseFolded() : cleaned;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(cleaned);
    }
    return kept;
}

QString reportSection(const QString& title, const QStringList& values)
{
    return title + QStringLiteral(":\n") +
           (values.isEmpty() ? SecurityDnsLookup::reportText("No records found.") : values.join(QLatin1Char('\n')));
}

} // namespace

QString SecurityDnsLookup::reportText(const char* source)
{
    // Without a catalogue entry translate() returns the source itself, so a "%1" in it is still
    // there for the caller's arg().
    return QCoreApplication::translate("SecurityDnsLookup", source);
}

SecurityResultMap SecurityDnsLookup::buildForwardResult(const QString& query, const QStringList& aRecords,
                                                        const QStringList& aaaaRecords,
                                                        const QList<MailExchange>& mailExchanges,
                                                        const QStringList& nsRecords, const QStringList& warnings)
{
    const QStringList a = uniqueDnsValues(aRecords, DnsValueKind::Plain);
    const QStringList aaaa = uniqueDnsValues(aaaaRecords, DnsValueKind::Plain);
    const QStringList ns = uniqueDnsValues(nsRecords, DnsValueKind::HostName);
    const QStringList warningLines = uniqueDnsValues(warnings, DnsValueKind::Plain);

    QList<MailExchange> mx;
    QSet<QString> seenExchanges;
    for (const MailExchange& record : mailExchanges) {
        const QString exchange = normalizedDnsName(record.exchange);
        if (exchange.isEmpty())
            continue;
        // The preference is part of the key, so one host listed under 10 and 20 stays twice. The
        // colon keeps number and name apart: without it, 1 with "0a" and 10 with "a" would both
        // give "10a".
        const QString key = QString::number(record.preference) + QLatin1Char(':') + exchange.toCaseFolded();
        if (seenExchanges.contains(key))
            continue;
        seenExchanges.insert(key);
        mx.append({record.preference, exchange});
    }
    std::stable_sort(mx.begin(), mx.end(), [](const MailExchange& left, const MailExchange& right) {
        // Preferences compare as numbers, which puts 5 before 10; as text "10" would come first.
        if (left.preference != right.preference)
            return left.preference < right.preference;
        return QString::compare(left.exchange, right.exchange, Qt::CaseInsensitive) < 0;
    });

    QVariantList mxMaps;
    QStringList mxLines;
    // Maps and report lines are built in one loop after the sort, so both list the exchangers in
    // the same order.
    for (const MailExchange& record : std::as_const(mx)) {
        mxMaps.append(QVariantMap{{QStringLiteral("preference"), int(record.preference)},
                                  {QStringLiteral("exchange"), record.exchange}});
        mxLines.append(QStringLiteral("%1 %2").arg(record.preference).arg(record.exchange));
    }

    // Tests the cleaned lists, so answers holding nothing but blank strings count as no records.
    // Warnings have no influence here.
    const bool valid = !a.isEmpty() || !aaaa.isEmpty() || !mx.isEmpty() || !ns.isEmpty();
    QString report;
    QString error;
    if (valid) {
        QStringList blocks{reportText("Hostname: %1").arg(query), reportSection(reportText("A records"), a),
                           reportSection(reportText("AAAA records"), aaaa),
                           reportSection(reportText("MX records"), mxLines),
                           reportSection(reportText("NS records"), ns)};
        // Record sections appear even when empty, with a placeholder line; the warnings section is
        // left out instead.
        if (!warningLines.isEmpty())
            blocks.append(reportSection(reportText("Lookup warnings"), warningLines));
        report = blocks.join(QStringLiteral("\n\n"));
    } else if (!warningLines.isEmpty()) {
        // Reached only when no record remains. Warnings "A: timeout" and "MX: timeout" end the
        // message as "A: timeout; MX: timeout".
        error = reportText("DNS lookup failed: %1").arg(warningLines.join(QStringLiteral("; ")));
    } else {
        error = reportText("No A, AAAA, MX, or NS records were found for %1.").arg(query);
    }

    // Either the report or the error stays empty, depending on validity. "addresses" lists the A
    // values before the AAAA values.
    return {{SecurityResult::Valid, valid},
            {SecurityResult::Result, report},
            {SecurityResult::Error, error},
            {QStringLiteral("query"), query},
            {QStringLiteral("reverse"), false},
            {QStringLiteral("source"), reportText("System DNS resolver")},
            {QStringLiteral("addresses"), a + aaaa},
            {QStringLiteral("aRecords"), a},
            {QStringLiteral("aaaaRecords"), aaaa},
            {QStringLiteral("mxRecords"), mxMaps},
            {QStringLiteral("nsRecords"), ns},
            {QStringLiteral("warnings"), warningLines},
            {QStringLiteral("partial"), valid && !warningLines.isEmpty()}};
}
