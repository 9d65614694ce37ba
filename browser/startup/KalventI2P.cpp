/*
 * Checks outproxies, page addresses and local file URLs for browsing over I2P, and builds the
 * router's argument list. The functions keep no state and answer by parsing their input, except
 * outproxy(), which reads a setting. CloudI2pRoute::fromLaunch turns a launch document into a
 * route and hands on an outproxy only if validOutproxy accepts it.
 */
#include "browser/startup/KalventI2P.h"

#include "core/records/FileSystemUtil.h"
#include "core/services/ServiceSettings.h"

#include <QHostAddress>
#include <QSettings>
#include <QUrl>

bool KalventI2P::validOutproxy(const QString& text)
{
    // Tested on the raw text, before parsing: the outproxy is handed to
    // I2pSession::configurationText, and a line break could start another line of the
    // configuration.
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host(QUrl::FullyDecoded);
    if (!host.endsWith(QLatin1String(".i2p"), Qt::CaseInsensitive) || host.contains(QLatin1Char(' ')))
        return false;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.isEmpty() && path != QLatin1String("/"))
        return false;
    // A URL without a port counts as port 80 and passes; an explicit port 0 is refused.
    const int port = url.port(80);
    return port >= 1 && port <= 65535;
}

QStringList KalventI2P::routerArguments(const QString& sessionDirectory, const QString& routerFolder)
{
    return {QStringLiteral("--datadir=") + sessionDirectory,
            QStringLiteral("--conf=") + sessionDirectory + QStringLiteral("/i2pd.conf"),
            QStringLiteral("--tunconf=") + sessionDirectory + QStringLiteral("/tunnels.conf"),
            QStringLiteral("--tunnelsdir=") + sessionDirectory + QStringLiteral("/tunnels.d"),
            QStringLiteral("--certsdir=") + routerFolder + QStringLiteral("/certificates")};
}

QString KalventI2P::outproxy()
{
    const QSettings settings(FileSystemUtil::getUserFileName(QStringLiteral("kalvent-i2p.ini")), QSettings::IniFormat);
    // isValid() tells a missing key from an empty one: an outproxy stored as empty is returned
    // empty and does not fall back to the default.
    const QVariant stored = settings.value(QStringLiteral("network/outproxy"));
    return stored.isValid() ? stored.toString() : ServiceSettings::value(ServiceSettings::I2pOutproxy);
}

bool KalventI2P::allowedNetworkUrl(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("ws") &&
        scheme != QLatin1String("wss"))
        return false;
    QString host = url.host(QUrl::FullyDecoded).toLower();
    // "localhost." names the same host as "localhost"; with the dot left on, the comparisons below
    // would miss it.
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    if (host.isEmpty() || !host.contains(QLatin1Char('.')))
        return false;
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")) ||
        host.endsWith(QLatin1String(".local")) || host.endsWith(QLatin1String(".onion")))
        return false;
    QHostAddress address;
    return !address.setAddress(host);
}

bool KalventI2P::allowedLocalFileUrl(const QUrl& url)
{
    // Backslashes are turned first, so that a path such as "/\server" becomes "//server" and is
    // refused as a network path.
    const QString path = url.path(QUrl::FullyDecoded).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return url.isValid() && url.scheme() == QLatin1String("file") && url.host(QUrl::FullyDecoded).isEmpty() &&
           path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//"));
}

CloudI2pRoute CloudI2pRoute::fromLaunch(const QJsonObject& launch, bool review)
{
    const QString enabledKey = QStringLiteral("i2pEnabled");
    if (review || !launch.contains(enabledKey))
        return {};
    const QJsonValue enabled = launch.value(enabledKey);
    // The text "true" or the number 1 is an error, so a mistyped switch does not silently mean
    // browsing without I2P.
    if (!enabled.isBool())
        return {{}, QStringLiteral("Cloud qz: i2pEnabled must be a JSON boolean.")};
    if (!enabled.toBool())
        return {};
    const QString outproxy = launch.value(QStringLiteral("i2pOutproxy")).toString();
    if (KalventI2P::validOutproxy(outproxy))
        return {outproxy, {}};
    return {{},
            QStringLiteral("Cloud qz: i2pEnabled requires an explicit valid HTTP .i2p outproxy URL in i2pOutproxy.")};
}
