#pragma once

// What the tests of a web acquisition run by the controller in their own
// process share: the program's folders under a temporary home, the session of
// the acquisition, and the shown window of the session once the capture layer
// has its view.

#include "browser/webengine/WebEngineLayer.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QSharedPointer>
#include <QTest>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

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

// Waits until the capture layer has the view, then shows the window at a fixed
// size; false when either does not happen.
inline bool showAttachedWindow(QQuickWindow* window, QQuickWebEngineView* view)
{
    if (!QTest::qWaitFor([view] { return WebEngineLayer::existing() && WebEngineLayer::existing()->isAttached(view); },
                         60000))
        return false;
    window->resize(1000, 700);
    window->show();
    return QTest::qWaitForWindowExposed(window, 30000);
}

} // namespace KalventTest
