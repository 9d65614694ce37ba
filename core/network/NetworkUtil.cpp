/*
 * Answers questions about the host's network and blocks the calling thread meanwhile: on a name
 * look-up, on a child process or in a local event loop. The child process and the connectivity
 * check are given time bounds, and a failure comes back as an empty result or false, not as an
 * exception. No state is kept between calls, but the proxy change applies to the whole
 * application.
 */
#include "core/network/NetworkUtil.h"

#include "core/process/ChildProcessEnvironment.h"
#include "core/services/ServiceSettings.h"
#include "core/util/Util.h"

#include <QEventLoop>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QProcess>
#include <QTimer>

namespace {

// Applied to the start and to the run separately, so the two waits can add up to 60 seconds.
constexpr int ResolvectlTimeoutMs = 30000;

} // namespace

void NetworkUtil::RemoveProxy()
{
    QNetworkProxy applicationProxy = QNetworkProxy::applicationProxy();
    applicationProxy.setType(QNetworkProxy::DefaultProxy);
    QNetworkProxy::setApplicationProxy(applicationProxy);
}

QString NetworkUtil::GetIPFromUrl(const QUrl& url)
{
    const QString host = Util::getDomain(url.toString());
    if (host.isEmpty())
        return {};
    // A failed look-up gives an empty address list, which becomes the empty text below.
    const QHostInfo info = QHostInfo::fromName(host);
    const QList<QHostAddress> addresses = info.addresses();
    return addresses.isEmpty() ? QString() : addresses.first().toString();
}

QStringList NetworkUtil::getNetworkParams()
{
    QProcess resolvectl;
    ChildProcessEnvironment::apply(resolvectl);
    resolvectl.start(QStringLiteral("resolvectl"), {QStringLiteral("status")});
    if (!resolvectl.waitForStarted(ResolvectlTimeoutMs))
        return {};
    // A process that overruns is killed and then waited for, so that it has ended before its
    // QProcess is destroyed. What it had written by then is still parsed.
    if (!resolvectl.waitForFinished(ResolvectlTimeoutMs)) {
        resolvectl.kill();
        resolvectl.waitForFinished();
    }

    const QString current = QStringLiteral("Current DNS Server: ");
    const QString servers = QStringLiteral("DNS Servers: ");
    QStringList result;
    const QStringList lines = QString::fromUtf8(resolvectl.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        QString line = rawLine.trimmed();
        qDebug() << line;
        for (const QString& prefix : {current, servers}) {
            if (line.startsWith(prefix)) {
                line.remove(0, prefix.size());
                result.append(line);
            }
        }
    }
    return result;
}

bool NetworkUtil::CheckInternetConnection(int timeoutMs)
{
    return CheckInternetConnection(QUrl(ServiceSettings::value(ServiceSettings::ConnectivityCheckUrl)), timeoutMs);
}

bool NetworkUtil::CheckInternetConnection(const QUrl& address, int timeoutMs)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(address));
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(timeoutMs);
    // Both the reply and the timer quit the loop, so which of them came first is told afterwards
    // by isFinished().
    if (!reply->isFinished())
        loop.exec();

    if (!reply->isFinished()) {
        qDebug() << "Check connection: no answer within" << timeoutMs << "ms";
        reply->abort();
        delete reply;
        return false;
    }
    const QNetworkReply::NetworkError error = reply->error();
    qDebug().noquote() << "Check connection: the connectivity check's reply ended with"
                       << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    delete reply;
    // A 403 is still an answer from a host, which shows that the network was reached.
    return error == QNetworkReply::NoError || error == QNetworkReply::ContentAccessDenied;
}
