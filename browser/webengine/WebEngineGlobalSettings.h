#pragma once

#include <QStringList>

// Process-wide settings of the web engine that this engine version does not
// offer; each call does the closest thing it can and says so in the log.
class WebEngineGlobalSettings
{
public:
    enum class SecureDnsMode { SystemOnly, SecureWithFallback, SecureOnly };
    struct DnsMode
    {
        SecureDnsMode secureMode = SecureDnsMode::SystemOnly;
        QStringList serverTemplates;
    };

    // This engine has no DNS-over-HTTPS setting: the mode is kept (dnsMode) and
    // the system resolver stays in use; false unless the mode is SystemOnly.
    static bool setDnsMode(const DnsMode& mode);
    static DnsMode dnsMode();

    // The engine offers no WebAuthn shutdown: both log and report nothing
    // cancelled and nothing pending.
    static int beginWebAuthnShutdown();
    static int cancelPendingWebAuthnOperationsForShutdown();
};
