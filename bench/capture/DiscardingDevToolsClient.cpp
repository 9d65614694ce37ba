/*
 * Fetches the body of every finished request of a page target over DevTools, drops it and counts
 * the answers. attach posts open to m_thread, where the socket is opened, the domains are enabled
 * and onEvent then reacts to each event. The calling thread shares only atomics with that thread:
 * m_enabled, which ends the wait in attach, and the two counters.
 */
#include "DiscardingDevToolsClient.h"

#include "browser/webengine/DevToolsTarget.h"
#include "browser/webengine/NetworkCapture.h"

#include <QJsonArray>
#include <QTest>

DiscardingDevToolsClient::DiscardingDevToolsClient()
{
    m_thread.setObjectName(QStringLiteral("DiscardingDevTools"));
    m_thread.start();
    // It has no parent, since an object with one cannot be moved to another thread.
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
}

DiscardingDevToolsClient::~DiscardingDevToolsClient()
{
    // The context, and the target as its child, must be deleted on their own thread while its
    // event loop still runs. After quit this blocking call would never return, nor would it if
    // made from m_thread itself.
    QMetaObject::invokeMethod(
        m_context, [this] { delete m_context; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool DiscardingDevToolsClient::countsBody(const QString& path)
{
    return path == QLatin1String("/bench.html") || path == QLatin1String("/bench-big.bin") ||
           (path.startsWith(QLatin1String("/res/")) && path.endsWith(QLatin1String(".png")));
}

bool DiscardingDevToolsClient::attach(const QUrl& socketUrl, int timeoutMs)
{
    QMetaObject::invokeMethod(m_context, [this, socketUrl] { open(socketUrl); });
    // A refused Network.enable leaves the flag false, so it shows only as a timeout.
    return QTest::qWaitFor([this] { return m_enabled.load(); }, timeoutMs);
}

void DiscardingDevToolsClient::open(const QUrl& socketUrl)
{
    m_target = new DevToolsTarget(QString(), socketUrl, m_context);
    QObject::connect(m_target, &DevToolsTarget::event, m_context,
                     [this](const QString& method, const QJsonObject& params) { onEvent(method, params); });
    QObject::connect(m_target, &DevToolsTarget::opened, m_context, [this] {
        const QJsonObject pattern{{QStringLiteral("urlPattern"), QStringLiteral("*")},
                                  {QStringLiteral("resourceType"), QStringLiteral("Document")},
                                  {QStringLiteral("requestStage"), QStringLiteral("Response")}};
        m_target->send(QStringLiteral("Page.enable"));
        m_target->send(QStringLiteral("Page.getFrameTree"), {}, [](const QJsonObject&, const QString&) {});
        m_target->send(QStringLiteral("Fetch.enable"), {{QStringLiteral("patterns"), QJsonArray{pattern}}});
        // Sent last, so its confirmation comes after the other commands have gone out.
        m_target->send(QStringLiteral("Network.enable"), NetworkCapture::networkEnableParams(),
                       [this](const QJsonObject&, const QString& error) { m_enabled = error.isEmpty(); });
    });
    m_target->open();
}

void DiscardingDevToolsClient::onEvent(const QString& method, const QJsonObject& params)
{
    // A held document stays paused until it is continued, and the page would never load.
    if (method == QLatin1String("Fetch.requestPaused")) {
        m_target->send(QStringLiteral("Fetch.continueRequest"),
                       {{QStringLiteral("requestId"), params.value(QStringLiteral("requestId"))}});
        return;
    }
    if (method == QLatin1String("Network.requestWillBeSent")) {
        const QString path =
            QUrl(params.value(QStringLiteral("request")).toObject().value(QStringLiteral("url")).toString()).path();
        // Noted now because loadingFinished carries the request id but no address.
        if (countsBody(path))
            m_counted.insert(params.value(QStringLiteral("requestId")).toString());
        return;
    }
    if (method != QLatin1String("Network.loadingFinished"))
        return;
    const QString networkId = params.value(QStringLiteral("requestId")).toString();
    const bool counted = m_counted.remove(networkId);
    // A plain reply: the large body string is cut out of the message and never
    // decoded.
    m_target->send(QStringLiteral("Network.getResponseBody"), {{QStringLiteral("requestId"), networkId}},
                   [this, counted](const QJsonObject&, const QString& error) {
                       if (!counted)
                           return;
                       // Refusals are counted first and also count as answers: 202 answers with 2
                       // refused give 202 and 2, and a wait for 202 still ends.
                       if (!error.isEmpty())
                           ++m_bodiesRefused;
                       ++m_bodiesAnswered;
                   });
}
