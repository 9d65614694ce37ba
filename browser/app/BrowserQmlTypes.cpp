/*
 * Registers the views' C++ types with QML while the application object is being constructed, and
 * reads the two social domains from the service settings. The start-up function calls
 * registerTypes, whose static flag makes later calls return at once.
 */
#include "browser/app/BrowserQmlTypes.h"

#include "browser/app/PlainTextPieces.h"
#include "browser/recording/WindowBandMask.h"
#include "browser/review/AcquisitionTimelineClusterModel.h"
#include "browser/review/ReviewPageGate.h"
#include "core/services/ServiceSettings.h"
#include "forensics/tools/Video.h"
#include "shared/interfacetext/DisplayValues.h"

#include <QCoreApplication>
#include <QQmlEngine>

QString SocialDomains::facebook() const
{
    // Lower-cased here and in instagram(), so a setting of Example.TEST is read as example.test.
    return ServiceSettings::value(ServiceSettings::SocialFacebookDomain).toLower();
}

QString SocialDomains::instagram() const
{
    return ServiceSettings::value(ServiceSettings::SocialInstagramDomain).toLower();
}

void BrowserQmlTypes::registerTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Video::registerQmlType();
    AcquisitionTimelineClusterModel::registerQmlType();
    ReviewPageGate::registerQmlType();
    WindowBandMask::registerQmlType();
    PlainTextPieces::registerQmlType();
    DisplayValues::registerQmlType();
    // Each engine calls the factory for itself and owns the object returned, so engines do not
    // share one.
    qmlRegisterSingletonType<SocialDomains>("Quorvex.Browser.Social", 1, 0, "SocialDomains",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new SocialDomains; });
}

namespace {

void registerBrowserQmlTypesAtStart()
{
    BrowserQmlTypes::registerTypes();
}

} // namespace

// Every program and test of the library has the views' types before its first engine.
Q_COREAPP_STARTUP_FUNCTION(registerBrowserQmlTypesAtStart)
