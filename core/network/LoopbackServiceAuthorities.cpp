// Certificate authorities of service addresses on the loopback host.

#include "core/network/NetworkUtil.h"
#include "core/services/ServiceSettings.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

bool loopbackServiceHost(const QString& host)
{
    QHostAddress address;
    if (address.setAddress(host))
        return address.isLoopback();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

// Read once: the settings file is read once per process too.
QList<QSslCertificate> loopbackServiceAuthorities()
{
    // An empty result is kept as well, so a setting or file that appears later has no effect until
    // the process starts again.
    static const QList<QSslCertificate> authorities = [] {
        const QString path = ServiceSettings::value(ServiceSettings::LoopbackCaFile);
        if (path.isEmpty())
            return QList<QSslCertificate>();
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path, QSsl::Pem);
        if (certificates.isEmpty())
            qWarning().noquote() << "No certificate in the loopback service authorities file" << path;
        return certificates;
    }();
    return authorities;
}

} // namespace

// Reads the URL that the request has now, so it must be called after the URL is set and before the
// request is sent.
void NetworkUtil::TrustLoopbackServiceAuthorities(QNetworkRequest& request)
{
    const QUrl url = request.url();
    if (url.scheme() != QLatin1String("https") || !loopbackServiceHost(url.host()))
        return;
    const QList<QSslCertificate> authorities = loopbackServiceAuthorities();
    if (authorities.isEmpty())
        return;
    // The configuration is a copy: the authorities are added to those already in it, and it takes
    // effect only once set back.
    QSslConfiguration configuration = request.sslConfiguration();
    configuration.addCaCertificates(authorities);
    request.setSslConfiguration(configuration);
}

QList<QSslCertificate> NetworkUtil::LoopbackServiceAuthorities(const QString& host)
{
    return loopbackServiceHost(host) ? loopbackServiceAuthorities() : QList<QSslCertificate>();
}
