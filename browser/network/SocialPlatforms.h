#pragma once

#include <QString>
#include <QUrl>

// The three social platforms whose API responses the browser keeps, in their
// order; their web domains are settings (ServiceSettings).
enum class SocialPlatform { None, First, Second, Third };

QString socialPlatformDomain(SocialPlatform platform);
// The platform of an http or https URL: its host is the platform's domain or
// one of its subdomains (the first match in platform order wins).
SocialPlatform socialPlatformHost(const QUrl& url);
// The host (fully decoded, lower-case) is the platform's domain or a subdomain of it.
bool socialPlatformOwnsHost(SocialPlatform platform, const QString& host);
