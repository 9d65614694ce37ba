#pragma once

#include "shared/rulepackages/ConsentRulePackage.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// Brings the local copy of the cookie-consent rule package up to date from the content
// service, one run per start. This form keeps its settings and starts no work.
class CookieConsentUpdater : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumTimeoutMs = 15000;

    // The index address is the base address resolved with "cookie-consent/latest.json"
    // (none unless it is HTTPS); the time-out is kept within 1 to 15,000 ms.
    CookieConsentUpdater(ConsentRulePackage::Directories directories, const QUrl& baseUrl, QObject* parent,
                         QNetworkAccessManager* network, int timeoutMs);

    // Begins the one run of this updater; later calls do nothing.
    void start();

    bool started() const { return m_started; }
    QUrl indexUrl() const { return m_indexUrl; }
    int timeoutMs() const { return m_timeoutMs; }
    ConsentRulePackage::Directories directories() const { return m_directories; }

signals:
    void finished(const QString& status);

private:
    ConsentRulePackage::Directories m_directories;
    QUrl m_indexUrl;
    QNetworkAccessManager* m_network = nullptr;
    int m_timeoutMs = MaximumTimeoutMs;
    bool m_started = false;
};
