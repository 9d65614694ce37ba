#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// Rules around the I2P outproxy and the router's command line.
class KalventI2P
{
public:
    KalventI2P() = delete;

    // An http URL of a ".i2p" host, without user, query, fragment or path.
    static bool validOutproxy(const QString& text);
    static QStringList routerArguments(const QString& sessionDirectory, const QString& routerFolder);
    // "network/outproxy" of "kalvent-i2p.ini", else the built-in default.
    static QString outproxy();
    // A web address the I2P route may carry: http(s) or ws(s) to a dotted host
    // name that is neither local, nor onion, nor an IP address.
    static bool allowedNetworkUrl(const QUrl& url);
    // A local file by absolute path, without host.
    static bool allowedLocalFileUrl(const QUrl& url);
};

// The I2P route that a cloud-workspace launch document asks for.
struct CloudI2pRoute
{
    QString outproxy; // empty: no I2P
    QString error;    // empty: no error

    static CloudI2pRoute fromLaunch(const QJsonObject& launch, bool review);
};
