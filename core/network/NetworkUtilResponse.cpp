// Blocking HTTP GET of the network helpers.

#include "core/network/NetworkUtil.h"
#include "core/network/ReplyTimeout.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <exception>
#include <memory>

QByteArray NetworkUtil::GetResponse(const QString& url, QNetworkReply::NetworkError& error, int timeoutMs,
                                    Absence absence, int* httpStatus, const QString& userAgent)
{
    error = QNetworkReply::NoError;
    if (httpStatus)
        *httpStatus = 0;
    try {
        // Deleted here rather than later: a pool thread may run no event loop after
        // this call, and the reply (its child) goes with it.
        const std::unique_ptr<QNetworkAccessManager> manager(new QNetworkAccessManager);
        QEventLoop loop;
        QObject::connect(manager.get(), &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
        QNetworkRequest request{QUrl(url)};
        TrustLoopbackServiceAuthorities(request);
        if (!userAgent.isEmpty())
            request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
        QNetworkReply* reply = manager->get(request);
        if (timeoutMs >= 0 && reply->isRunning())
            new ReplyTimeout(reply, timeoutMs, ReplyTimeout::Abort);
        if (reply->isRunning())
            loop.exec(QEventLoop::ExcludeUserInputEvents);

        error = reply->error();
        if (httpStatus)
            *httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (error != QNetworkReply::NoError) {
            // The path (encoded) says which document of the host failed; the
            // query, which may carry a key, stays out.
            const bool absent =
                error == QNetworkReply::ContentNotFoundError || error == QNetworkReply::ContentGoneError;
            const QString line =
                "Network request failed; host=" + reply->url().host() + " networkError=" +
                QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)) +
                " path=" + reply->url().path(QUrl::FullyEncoded);
            if (absent && absence == Absence::Normal)
                qInfo().noquote() << line;
            else
                qWarning().noquote() << line;
        }
        return reply->readAll();
    } catch (const std::exception& exception) {
        qWarning() << "NetworkUtil::GetResponse failed:" << exception.what();
        return {};
    }
}
