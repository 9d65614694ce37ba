#pragma once

// What the tests of a web acquisition run by the controller in their own
// process share: the program's folders under a temporary home, the session of
// the acquisition, the current web view of the session's acquisition view, and
// its shown window once the capture layer has the view.

#include "browser/controller/Kalvent.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "forensics/capture/Forensics.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickWindow>
#include <QSharedPointer>
#include <QTest>
#include <QTimer>
#include <QtWebEngineQuick/private/qquickwebenginedownloadrequest_p.h>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>

#include <functional>

namespace KalventTest {

// Points the program's data folders at `home` and writes its "config/config.json".
inline bool prepareHome(const QString& home, const QByteArray& configuration)
{
    FileSystemUtil::AppDataDir = home;
    FileSystemUtil::UserDataDir = home;
    if (!QDir().mkpath(home + QStringLiteral("/config")))
        return false;
    QFile file(home + QStringLiteral("/config/config.json"));
    return file.open(QIODevice::WriteOnly) && file.write(configuration) == configuration.size();
}

// The session of a web acquisition of the investigator's case.
inline QSharedPointer<SessionInfo> acquisitionSession()
{
    QSharedPointer<SessionInfo> session(new SessionInfo(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")));
    session->setUserEmail(QStringLiteral("investigator@example.test"));
    session->setCaseId(QStringLiteral("C-20261217-100000000UTC"));
    session->setAcquisitionId(QStringLiteral("A-20261217-100000000UTC"));
    return session;
}

// The web view of a browser side's current tab ("mainBrowser" or
// "splitBrowser") in the acquisition view attached to the window (its
// "sessionContent"), or null.
inline QQuickWebEngineView* currentWebView(const QWindow* window, const char* side = "mainBrowser")
{
    QObject* content = window ? window->property("sessionContent").value<QObject*>() : nullptr;
    QObject* browser = content ? content->findChild<QObject*>(QLatin1String(side)) : nullptr;
    QVariant current;
    if (!browser || !QMetaObject::invokeMethod(browser, "currentTab", Q_RETURN_ARG(QVariant, current)))
        return nullptr;
    return qobject_cast<QQuickWebEngineView*>(current.value<QObject*>());
}

// A page's MHTML archive comes as the profile's save-page download, which a
// test's controller does not store: the download is cancelled and `none`
// (which tells the capture engine that none came) runs on the next turn.
inline void refusePageArchives(QQuickWebEngineView* view, QObject* context, std::function<void()> none)
{
    QObject::connect(view->profile(), &QQuickWebEngineProfile::downloadRequested, context,
                     [context, none](QQuickWebEngineDownloadRequest* download) {
                         download->cancel();
                         QTimer::singleShot(0, context, none);
                     });
}

// Waits until the capture layer has the view and the window, which the view
// keeps full screen, is exposed; false when either does not happen.
inline bool showAttachedWindow(QQuickWindow* window, QQuickWebEngineView* view)
{
    if (!QTest::qWaitFor([view] { return WebEngineLayer::existing() && WebEngineLayer::existing()->isAttached(view); },
                         60000))
        return false;
    return QTest::qWaitForWindowExposed(window, 30000);
}

// Starts the controller's web session in its window, as the capture tests use
// it: the page archives refused (the engine told that none came), the window
// shown once the capture layer has its view. False when that does not happen.
inline bool startShownWebSession(Kalvent& controller, QObject* context)
{
    controller.newSession(false);
    QQuickWindow* window = qobject_cast<QQuickWindow*>(controller.window());
    QQuickWebEngineView* view = currentWebView(window);
    if (!view)
        return false;
    QPointer<Kalvent> owner(&controller);
    refusePageArchives(view, context, [owner] {
        if (owner && owner->forensics())
            emit owner->forensics()->mhtmlSourceSaved();
    });
    return showAttachedWindow(window, view);
}

} // namespace KalventTest
