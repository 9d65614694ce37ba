#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The channel from the start-up window to a waiting check: whoever cancels sets
// cancelRequested and then emits cancelled(), once.
class StartupCancellation : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    void cancel();
    bool cancelRequested = false;

signals:
    void cancelled();
};

// Proves the network route before an acquisition starts: downloads the start-up
// configuration document, then asks the IP location services it lists for the
// public IP and country. Every fetch has a time limit, a 2 MiB cap and can be
// cancelled.
class StartupEndpointCheck
{
public:
    StartupEndpointCheck() = delete;

    static constexpr qint64 MaximumBodyBytes = 2 * 1024 * 1024;
    static constexpr int DirectBudgetMs = 10000;
    static constexpr int RouteBudgetMs = 60000;
    static constexpr int DirectRequestMs = 5000;
    static constexpr int RouteRequestMs = 30000;

    struct Result
    {
        QJsonDocument configuration;
        QJsonObject location;
        bool located = false;
        QString error;

        bool ok() const { return error.isEmpty() && configuration.isObject() && located; }
    };

    // Set cancelRequested, then emit cancelled(), once.
    using Cancellation = StartupCancellation;

    struct FetchResult
    {
        QByteArray body;
        QString error;
    };

    static Result check(const QUrl& configurationUrl, const QNetworkProxy& proxy, int budgetMs, bool throughRoute,
                        Cancellation* cancellation = nullptr);

    // Runs the attempt until it succeeds or the decision declines another try.
    static std::optional<Result> runWithRetry(const std::function<Result()>& attempt,
                                              const std::function<bool(const QString&)>& retryDecision);

    static FetchResult get(const QUrl& url, const QNetworkProxy& proxy, int timeLimitMs,
                           Cancellation* cancellation = nullptr);
    static bool isEndpointUrl(const QUrl& url);
    // An answer whose "ip" is an IP address and whose "ciso2" is a two-letter
    // country code.
    static bool isLocation(const QJsonObject& location);
};
