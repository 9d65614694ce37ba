#pragma once

#include "shared/rulepackages/SocialMetadataPackage.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// Brings the local copy of the social-metadata rule package up to date from the content
// service, one run per start. This form keeps its settings and starts no work.
class SocialMetadataUpdater : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumTimeoutMs = 15000;

    // The index address is the base address resolved with "social-metadata/latest.json"
    // (none unless it is HTTPS); the time-out is kept within 1 to 15,000 ms.
    SocialMetadataUpdater(SocialMetadataPackage::Directories directories, const QUrl& baseUrl, QObject* parent,
                          QNetworkAccessManager* network, int timeoutMs);

    // Begins the one run of this updater; later calls do nothing.
    void start();

    bool started() const { return m_started; }
    QUrl indexUrl() const { return m_indexUrl; }
    int timeoutMs() const { return m_timeoutMs; }
    SocialMetadataPackage::Directories directories() const { return m_directories; }

signals:
    void finished(const QString& status);

private:
    SocialMetadataPackage::Directories m_directories;
    QUrl m_indexUrl;
    QNetworkAccessManager* m_network = nullptr;
    int m_timeoutMs = MaximumTimeoutMs;
    bool m_started = false;
};
