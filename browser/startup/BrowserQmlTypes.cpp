/*
 * Makes the video item and the lower-case social domains available to QML; registerTypes must run
 * before QML importing these modules is loaded.
 */
#include "browser/startup/BrowserQmlTypes.h"

#include "browser/network/ForensicsVideo.h"
#include "core/services/ServiceSettings.h"

#include <QQmlEngine>

QString SocialDomains::facebook() const
{
    return ServiceSettings::value(ServiceSettings::SocialFacebookDomain).toLower();
}

QString SocialDomains::instagram() const
{
    return ServiceSettings::value(ServiceSettings::SocialInstagramDomain).toLower();
}

void BrowserQmlTypes::registerTypes()
{
    qmlRegisterType<ForensicsVideo>("Velmo.Forensics.Video", 1, 0, "ForensicsVideo");
    // The engine calls the factory when the singleton is first used and owns the object.
    qmlRegisterSingletonType<SocialDomains>("Quorvex.Browser.Social", 1, 0, "SocialDomains",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new SocialDomains; });
}
