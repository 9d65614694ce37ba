/*
 * Fetches the start-up configuration document, reads the service addresses from its "ip" array and
 * asks them in turn until one gives a usable location. check() keeps one clock for the whole run
 * and hands get() the time that is left, while get() makes a network request blocking by running a
 * local event loop. Failures travel as error texts inside the results, and runWithRetry() shows
 * that text to its caller's decision. A cancellation arrives both as a flag read between requests
 * and as a signal that aborts the running one.
 */
#include "browser/startup/StartupEndpointCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Gives a request the smaller of its own cap and what the budget still holds, never below zero.
// With a budget of 10000 ms and a cap of 5000 ms, 3000 ms elapsed gives 5000, 7000 gives 3000 and
// 12000 gives 0.
int remaining(int budgetMs, int capMs, const QElapsedTimer& clock)
{
    return int(std::max<qint64>(0, std::min<qint64>(capMs, budgetMs - clock.elapsed())));
}

} // namespace

void StartupCancellation::cancel()
{
    if (cancelRequested)
        return;
    // Set before the signal goes out: the flag stops requests that have not started, the signal
    // stops the one in flight. cancel() does not clear it afterwards.
    cancelRequested = true;
    emit cancelled();
}

bool StartupEndpointCheck::isLocation(const QJsonObject& location)
{
    // These values go into the READY line and the acquisition's records.
    const QJsonValue ip = location.value(QStringLiteral("ip"));
    const QJsonValue country = location.value(QStringLiteral("ciso2"));
    if (!ip.isString() || !country.isString())
        return false;
    const QString address = ip.toString();
    static const QRegularExpression countryCode(QStringLiteral("^[A-Za-z]{2}$"));
    return address.size() <= 45 && !QHostAddress(address).isNull() && countryCode.match(country.toString()).hasMatch();
}

bool StartupEndpointCheck::isEndpointUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host(QUrl::FullyDecoded).isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

StartupEndpointCheck::FetchResult StartupEndpointCheck::get(const QUrl& url, const QNetworkProxy& proxy,
                                                            int timeLimitMs, Cancellation* cancellation)
{
    // A cancel() that came earlier has already emitted its signal and will not emit it again, so
    // only the flag can stop this request.
    if (cancellation && cancellation->cancelRequested)
        return {{}, QStringLiteral("Cancelled")};

    QNetworkAccessManager manager;
    manager.setProxy(proxy);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("DRAVOBROWSER-1.0"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // One byte above the limit, because Qt stops reading from the network once this buffer is
    // full: with exactly the limit, a body that fills it could not be seen to be too long.
    reply->setReadBufferSize(MaximumBodyBytes + 1);

    QByteArray body;
    bool tooLarge = false;
    bool timedOut = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);

    // Moves waiting bytes into body, or gives up if they would exceed the limit. With 2000000
    // bytes held, 97152 more fit; 97153 waiting bytes abort the reply. tooLarge is set before
    // abort(), which can emit finished at once.
    const auto collect = [&] {
        if (tooLarge)
            return;
        if (reply->bytesAvailable() > MaximumBodyBytes - body.size()) {
            tooLarge = true;
            reply->abort();
            loop.quit();
            return;
        }
        if (reply->isOpen())
            body += reply->readAll();
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, collect);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaximumBodyBytes) {
            tooLarge = true;
            reply->abort();
            loop.quit();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // abort() makes the reply finish with an error, which ends the loop, so a cancel during the
    // request normally comes back as a network error text and not as "Cancelled".
    if (cancellation)
        QObject::connect(cancellation, &Cancellation::cancelled, &loop, [&] { reply->abort(); });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
        loop.quit();
    });

    timer.start(std::max(0, timeLimitMs));
    // A reply that has already finished will not emit finished again; waiting for it would last
    // until the timer and be reported as a timeout.
    if (!reply->isFinished())
        loop.exec();
    timer.stop();
    // Cuts the handlers off before the results are read, so that a late signal cannot change the
    // flags or the body. The collect() call then picks up the bytes that came with the end of the
    // reply.
    QObject::disconnect(reply.get(), nullptr, &loop, nullptr);
    if (cancellation)
        QObject::disconnect(cancellation, nullptr, &loop, nullptr);
    collect();

    if (timedOut)
        return {{}, QCoreApplication::translate("StartupEndpointCheck", "The request timed out.")};
    if (tooLarge)
        return {{}, QCoreApplication::translate("StartupEndpointCheck", "The service response is too large.")};
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.toInt();
    // Checked before error(), since Qt also turns statuses such as 404 into reply errors; this way
    // the text names the HTTP status.
    if (statusAttribute.isValid() && (status < 200 || status > 299))
        return {{}, QCoreApplication::translate("StartupEndpointCheck", "HTTP error %1.").arg(status)};
    if (reply->error() != QNetworkReply::NoError)
        return {{}, QCoreApplication::translate("StartupEndpointCheck", "Network error %1.").arg(int(reply->error()))};
    if (status == 0)
        return {{}, QCoreApplication::translate("StartupEndpointCheck", "HTTP error %1.").arg(0)};
    return {body, {}};
}

// The budget covers all requests together. On the direct path with 10000 ms, a configuration fetch
// of 4000 ms leaves the first service its full 5000 ms, and if that times out the second gets only
// 1000 ms. The IP services are asked through the given proxy whatever throughRoute says.
StartupEndpointCheck::Result StartupEndpointCheck::check(const QUrl& configurationUrl, const QNetworkProxy& proxy,
                                                         int budgetMs, bool throughRoute, Cancellation* cancellation)
{
    Result result;
    QElapsedTimer clock;
    clock.start();
    if (budgetMs < 1) {
        result.error = QCoreApplication::translate("StartupEndpointCheck", "The startup connection check timed out.");
        return result;
    }
    if (!isEndpointUrl(configurationUrl)) {
        result.error = QCoreApplication::translate("StartupEndpointCheck",
                                                   "The startup configuration service address is invalid.");
        return result;
    }
    const int capMs = throughRoute ? RouteRequestMs : DirectRequestMs;
    // The configuration document always comes directly unless the route is the point.
    const QNetworkProxy configurationProxy = throughRoute ? proxy : QNetworkProxy(QNetworkProxy::NoProxy);
    const FetchResult configuration =
        get(configurationUrl, configurationProxy, remaining(budgetMs, capMs, clock), cancellation);
    if (!configuration.error.isEmpty()) {
        result.error =
            QCoreApplication::translate("StartupEndpointCheck", "Could not load startup configuration from %1: %2")
                .arg(configurationUrl.host(QUrl::FullyDecoded), configuration.error);
        return result;
    }
    QJsonParseError parseError;
    result.configuration = QJsonDocument::fromJson(configuration.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !result.configuration.isObject()) {
        result.error = QCoreApplication::translate("StartupEndpointCheck",
                                                   "The startup configuration service returned invalid JSON.");
        return result;
    }
    const QJsonValue ipValue = result.configuration.object().value(QStringLiteral("ip"));
    if (!ipValue.isArray() || ipValue.toArray().isEmpty()) {
        result.error = QCoreApplication::translate("StartupEndpointCheck",
                                                   "The startup configuration has no IP service addresses.");
        return result;
    }
    QList<QUrl> services;
    // Each address is checked before the first service is contacted, so one bad entry fails the
    // whole configuration.
    for (const QJsonValue& element : ipValue.toArray()) {
        const QUrl url(element.toString(), QUrl::StrictMode);
        if (!element.isString() || !isEndpointUrl(url)) {
            result.error = QCoreApplication::translate(
                "StartupEndpointCheck", "The startup configuration contains an invalid IP service address.");
            return result;
        }
        services.append(url);
    }
    for (const QUrl& service : std::as_const(services)) {
        if (cancellation && cancellation->cancelRequested) {
            result.error = QStringLiteral("Cancelled");
            return result;
        }
        if (clock.elapsed() >= budgetMs) {
            result.error =
                QCoreApplication::translate("StartupEndpointCheck", "The startup connection check timed out.");
            return result;
        }
        const FetchResult answer = get(service, proxy, remaining(budgetMs, capMs, clock), cancellation);
        QString reason = answer.error;
        if (reason.isEmpty()) {
            const QJsonDocument location = QJsonDocument::fromJson(answer.body);
            if (location.isObject() && isLocation(location.object())) {
                result.location = location.object();
                result.located = true;
                // Drops the text left by a service that failed earlier; ok() would otherwise
                // reject this result.
                result.error.clear();
                break;
            }
            reason =
                QCoreApplication::translate("StartupEndpointCheck", "The IP service returned invalid location data.");
        }
        result.error = QCoreApplication::translate("StartupEndpointCheck", "Could not contact IP service %1: %2")
                           .arg(service.host(QUrl::FullyDecoded), reason);
    }
    return result;
}

// Blocks through as many attempts as the decision allows, with no limit or pause of its own. A
// missing attempt, a missing decision and a declined retry all give nullopt, so the error text
// reaches only retryDecision.
std::optional<StartupEndpointCheck::Result>
StartupEndpointCheck::runWithRetry(const std::function<Result()>& attempt,
                                   const std::function<bool(const QString&)>& retryDecision)
{
    if (!attempt)
        return std::nullopt;
    for (;;) {
        Result result = attempt();
        if (result.ok())
            return result;
        if (!retryDecision || !retryDecision(result.error))
            return std::nullopt;
    }
}
