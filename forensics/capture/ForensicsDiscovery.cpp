// The scripts that find the scrollable elements of a page for an element
// capture: the scan, the filter of what the user can see, and the check for an
// open post dialog of the social platforms named by the service settings.

#include "core/records/FileSystemUtil.h"
#include "core/services/ServiceSettings.h"
#include "forensics/capture/AutoscrollGuard.h"
#include "forensics/capture/DiscoveryScripts.h"
#include "forensics/capture/Forensics.h"

namespace {

// The shared rules with the platforms' domains filled in.
QString discoveryModalContext()
{
    return QString::fromUtf8(FileSystemUtil::readFile(QStringLiteral(":/facebook-modal-context.js")))
        .replace(QLatin1String("__QXV_SOCIAL_DOMAIN__"),
                 AutoscrollGuardScript::stringLiteral(
                     ServiceSettings::value(ServiceSettings::SocialFacebookDomain).toLower()))
        .replace(QLatin1String("__QXV_SECOND_SOCIAL_DOMAIN__"),
                 AutoscrollGuardScript::stringLiteral(
                     ServiceSettings::value(ServiceSettings::SocialInstagramDomain).toLower()));
}

} // namespace

QString DiscoveryScripts::scan()
{
    return discoveryModalContext() + QLatin1Char('\n') +
           QString::fromUtf8(FileSystemUtil::readFile(QStringLiteral(":/divs.txt")));
}

QString DiscoveryScripts::filter()
{
    return discoveryModalContext() + QLatin1Char('\n') +
           QString::fromUtf8(FileSystemUtil::readFile(QStringLiteral(":/scrollable-div-filter.js")));
}

QString DiscoveryScripts::modalContext()
{
    return discoveryModalContext() +
           QStringLiteral("\nJSON.stringify({ active: !!velmoFacebookModalContext(false).active });");
}

QString Forensics::getDivsScript()
{
    return DiscoveryScripts::scan();
}

QString Forensics::getScrollableDivFilterScript()
{
    return DiscoveryScripts::filter();
}

QString Forensics::getFacebookModalContextScript()
{
    return DiscoveryScripts::modalContext();
}
