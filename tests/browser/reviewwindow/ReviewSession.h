#pragma once

// A review of one unpacked acquisition in this process: the session and folders
// of the review role, the real controller and the review window it loads.

#include "browser/controller/Kalvent.h"
#include "browser/startup/Configuration.h"
#include "core/objects/Proxy.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include "browser/webengine/WebEngineLayer.h"

#include <QApplication>
#include <QMetaMethod>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <functional>

class ReviewSession
{
public:
    static constexpr const char* CaseId = "C-20261217-100000000UTC";

    // The folders of the acquisition under the data folder; nothing is started.
    ReviewSession(const QString& dataFolder, const QString& acquisitionId)
    {
        m_session.reset(new SessionInfo(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_session->setUserName(QStringLiteral("Ada"));
        m_session->setUserSurname(QStringLiteral("Lovelace"));
        m_session->setIsAcquisitionReview(true, QLatin1String(CaseId), acquisitionId);
        m_storage = std::make_shared<Storage>(m_session.get(), dataFolder, false);
    }

    ~ReviewSession() { m_controller.reset(); }

    QString folder() const { return m_storage->AcquisitionDirecotry(); }
    QString databaseFile() const { return m_storage->AcquisitionDbFile(); }
    QString cookiesFile() const { return m_storage->AcquisitionCookiesDbFile(); }
    QString certificatesFile() const { return m_storage->AcquisitionCertificatesDbFile(); }
    const Storage& storage() const { return *m_storage; }

    // Starts the review; the window, shown and exposed, or null. afterLoad runs
    // once the window is made, before the event loop turns again (as on a
    // machine too busy to turn it). The configuration reads the session's
    // variables of the environment given, as the browser reads its own.
    QQuickWindow* start(const std::function<void()>& afterLoad = {},
                        const QProcessEnvironment& environment = QProcessEnvironment())
    {
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(environment));
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        m_controller->newSession(false);
        if (afterLoad)
            afterLoad();
        const QList<QObject*> roots = m_controller->engine()->rootObjects();
        auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constLast());
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

    Kalvent* controller() const { return m_controller.get(); }

private:
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;
};

// Triggers the web action of a QML web view as its context menu would; false
// when the view has none.
inline bool triggerWebAction(QObject* view, QWebEnginePage::WebAction action)
{
    const QMetaObject* type = view->metaObject();
    for (int i = 0; i < type->methodCount(); ++i) {
        const QMetaMethod method = type->method(i);
        if (method.name() == "triggerWebAction" && method.parameterCount() == 1) {
            int value = action;
            return method.invoke(view, QGenericArgument(method.parameterTypes().constFirst().constData(), &value));
        }
    }
    return false;
}

// The process of a review window, before its application object: the user's
// folders of the dialogs in the given home, the web engine started quietly.
inline void prepareReviewProcess(const QString& home)
{
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --disable-component-update "
                                          "--no-first-run --disable-sync --no-pings");
    WebEngineLayer::prepareEngineStart();
    QtWebEngineQuick::initialize();
}

// The main of a review window test: the process prepared with the test's own
// home, then the test case.
template <typename Test> int reviewTestMain(int argc, char* argv[])
{
    QTemporaryDir home;
    prepareReviewProcess(home.path());
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
