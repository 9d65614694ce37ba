#pragma once

// Loading a page into a Qt Quick web view and waiting for it, for the tests
// that drive real views.

#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSupport.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

namespace QuickViewTest {

// Loads the URL and waits until its load has succeeded and nothing loads, then
// `settleMs` more (for the page's load handler and the presented frame).
inline bool loadAndWait(QQuickWebEngineView* view, const QUrl& url, int settleMs = 0)
{
    bool succeeded = false;
    const QMetaObject::Connection watch =
        QObject::connect(view, &QQuickWebEngineView::loadingChanged, view, [&](const QWebEngineLoadingInfo& info) {
            if (info.url() == url && info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                succeeded = true;
        });
    view->setUrl(url);
    const bool loaded = TestSupport::waitUntil([&] { return succeeded && !view->isLoading(); }, 30000);
    QObject::disconnect(watch);
    if (settleMs > 0)
        TestSupport::runEventsFor(settleMs);
    return loaded;
}

} // namespace QuickViewTest

namespace QuickViewTest {

// The window of a QML fixture (a path under tests/fixtures), once shown; null
// when it cannot be loaded or shown.
inline QQuickWindow* openFixtureWindow(QQmlApplicationEngine* engine, const QString& fixture)
{
    engine->load(QUrl::fromLocalFile(TestSupport::fixture(fixture)));
    if (engine->rootObjects().size() != 1)
        return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    return window && QTest::qWaitForWindowExposed(window, 30000) ? window : nullptr;
}

} // namespace QuickViewTest
