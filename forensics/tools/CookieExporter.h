#pragma once

#include "velmo_forensics_export.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QNetworkCookie>
#include <QObject>
#include <QSet>
#include <QString>

class QWebEngineCookieStore;

// The cookies of the main web profile as a Netscape cookie file for yt-dlp:
// the web engine's cookie database in the profile folder, overlaid with every
// cookie the profile's cookie store reported added or removed during the
// session (those win, and stand in when the database cannot be read).
class VELMO_FORENSICS_EXPORT CookieExporter : public QObject
{
    Q_OBJECT

public:
    CookieExporter(const QString& storagePath, QObject* parent);

    // Starts an empty record of live cookies for the profile folder.
    void setPath(const QString& storagePath);
    // The profile folder, which holds the cookie database.
    QString getCookieDBDirecotry() const { return m_profilePath; }
    // Follows the store's added and removed cookies and loads all current ones;
    // nothing for a null store.
    void attachCookieStore(QWebEngineCookieStore* store);
    // Writes the cookie file; false with the reason in `error`, leaving no file.
    // Safe on any thread.
    bool tryGenerateCookiesTxtFromDb(const QString& outputPath, QString* error = nullptr) const;
    bool generateCookiesTxtFromDb(const QString& outputPath) const { return tryGenerateCookiesTxtFromDb(outputPath); }

public slots:
    void recordCookieAdded(const QNetworkCookie& cookie);
    void recordCookieRemoved(const QNetworkCookie& cookie);

private:
    QString m_profilePath;
    QString m_databasePath;
    mutable QMutex m_mutex;
    QHash<QByteArray, QNetworkCookie> m_liveCookies;
    QSet<QByteArray> m_removedKeys;
};
