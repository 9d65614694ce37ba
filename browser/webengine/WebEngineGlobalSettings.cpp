/*
 * Remembers the DNS mode the program asked for, under one mutex, and answers for engine features
 * that do not exist, so that callers learn from the return value that nothing changed.
 */
#include "browser/webengine/WebEngineGlobalSettings.h"

#include <QLoggingCategory>
#include <QMutex>

Q_LOGGING_CATEGORY(lcGlobalSettings, "quorvex.browser.webengine.settings")

namespace {
QMutex g_mutex;
WebEngineGlobalSettings::DnsMode g_dnsMode;
} // namespace

bool WebEngineGlobalSettings::setDnsMode(const DnsMode& mode)
{
    QMutexLocker locker(&g_mutex);
    // Stored before the mode is judged, so dnsMode() also gives back a secure mode that this call
    // answers with false.
    g_dnsMode = mode;
    if (mode.secureMode == SecureDnsMode::SystemOnly)
        return true;
    qCWarning(lcGlobalSettings) << "DNS over HTTPS is not available in this web engine; the system resolver is used";
    return false;
}

WebEngineGlobalSettings::DnsMode WebEngineGlobalSettings::dnsMode()
{
    QMutexLocker locker(&g_mutex);
    return g_dnsMode;
}

int WebEngineGlobalSettings::beginWebAuthnShutdown()
{
    qCInfo(lcGlobalSettings) << "WebAuthn shutdown: the web engine keeps no WebAuthn requests to cancel";
    return 0;
}

int WebEngineGlobalSettings::cancelPendingWebAuthnOperationsForShutdown()
{
    return 0;
}
