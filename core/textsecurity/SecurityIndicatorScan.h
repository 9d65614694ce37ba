#pragma once

// The indicator scan of the analysis: every URL, domain, IP address, e-mail
// address and hash of a free text, normalised, without duplicates, in the order
// of first discovery. Internal to the library.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace SecurityIndicatorScan {

struct IndicatorLists
{
    QStringList urls;           // normalised HTTP(S) URLs; duplicates by exact text
    QStringList domains;        // lower case; duplicates regardless of case
    QStringList ipAddresses;    // canonical text of the address
    QStringList emailAddresses; // local part as written, domain lower case
    QStringList hashes;         // lower-case hexadecimal of 32, 40, 64 or 128 digits

    qint64 count() const;
    // "urls", "domains", "ipAddresses", "emailAddresses" and "hashes".
    QVariantMap toMap() const;
};

// Six scans over the defang normalisation of text, one after the other: URLs
// (and their hosts), e-mail addresses (and their domains), IPv4, IPv6, domain
// names and hashes. Linear in the length of the text.
IndicatorLists scan(const QString& text);

} // namespace SecurityIndicatorScan
