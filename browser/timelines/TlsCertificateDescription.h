#pragma once

#include "browser/timelines/TlsCertificateStatusText.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <QVariant>

// How the TLS certificate timeline describes certificates and chains as JSON,
// and its rules for digests, ports and times.
namespace TlsCertificateDescription {

QString utcString(const QDateTime& time);
// Lower-case hexadecimal digest of the bytes.
QString hexDigest(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm);
// SHA-256 over every certificate's DER length (8 bytes, big-endian) and DER, in
// chain order; empty for an empty chain.
QString chainSha256(const QList<QSslCertificate>& chain);
// The URL's explicit port, else 443 for https and wss, 80 for http and ws, -1
// for any other scheme.
int effectivePort(const QUrl& url);
// The common name, else the organisation, else the organisational unit, their
// values joined by ", "; empty when none has a value.
QString certificateDisplayName(const QSslCertificate& certificate, bool subject);
QJsonObject certificateAttributes(const QSslCertificate& certificate, bool subject);
QJsonValue normalizedVariant(const QVariant& value);
QJsonObject certificateObject(const QSslCertificate& certificate, int chainIndex);
QJsonArray chainObjects(const QList<QSslCertificate>& chain);

} // namespace TlsCertificateDescription
