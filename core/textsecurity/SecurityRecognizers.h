#pragma once

// The recognisers of the text security analysis: defang normalisation, HTTP(S)
// URLs, domain names, e-mail addresses, IP addresses, hashes, canonical Base64
// and JSON Web Tokens. Internal to the library; none keeps state, each pattern
// is compiled once per process.

#include <QByteArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QString>
#include <QStringView>

namespace SecurityRecognizers {

// "hxxp(s)://" (any case, at a word boundary) back to "http(s)://", "[.]", "(.)"
// and "{.}" back to ".", "[@]" back to "@"; nothing else.
QString normalizeDefangedText(QString text);

// True when text, trimmed and normalised, less trailing ".,;!?" and unbalanced
// closing brackets, is a strict HTTP or HTTPS URL with a host. Hands out the
// URL fully encoded and its host decoded and lower-cased.
bool normalizedHttpUrl(const QString& text, QString* normalized = nullptr, QString* host = nullptr);

// A label: 1 to 63 ASCII letters, digits or hyphens, beginning and ending with a
// letter or digit.
bool isLabel(QStringView text);
// Labels joined by ".", at least two, the last beginning with a letter.
bool isDomainPattern(QStringView text);
// The domain pattern on the trimmed, normalised text, at most 253 characters,
// and not an IP address.
bool isValidDomainName(const QString& text);
// A local part of letters, digits, RFC 5322 atext and ".", "@", and the domain
// pattern, on the trimmed, normalised text.
bool isValidEmailAddress(const QString& text);
// An ASCII letter, digit or a character of RFC 5322 atext, or ".".
bool isLocalPartCharacter(QChar c);

// An IPv4 address written as four decimal octets without leading zeros (the
// platform's parser would also read "42", "1.2.3" and octal or hexadecimal
// parts, which would report an address the text does not hold), or an IPv6
// address. Hands out the parsed address.
bool readIpAddress(const QString& text, QHostAddress* address = nullptr);

// "MD5", "SHA-1", "SHA-256" or "SHA-512" for 32, 40, 64 or 128 hexadecimal
// digits; empty for any other length.
QString hashAlgorithmForLength(qint64 length);
// Only ASCII hexadecimal digits, of an even length of at least 2.
bool isEvenHexText(QStringView text);

// Canonical standard Base64 of at least 4 characters: the decoded bytes written
// again must give the same text (no stray bits, no misplaced "=").
bool decodeCanonicalBase64(const QString& text, QByteArray* decoded);
// Canonical Base64URL without "=", as in a JSON Web Token segment.
bool decodeCanonicalBase64Url(QStringView text, QByteArray* decoded);

// Three non-empty canonical Base64URL segments whose first two are JSON objects.
// The signature is handed out as written; nothing is verified. On failure the
// translated reason goes to *error.
bool decodeJwtDocuments(const QString& text, QJsonDocument* header, QJsonDocument* payload, QString* signature,
                        QString* error = nullptr);

} // namespace SecurityRecognizers
