/*
 * Asks the WHOIS service for a domain's record and blocks the calling thread until it answers or
 * the deadline passes. The request carries the user's token, and failures are logged and come back
 * as an empty string.
 */
#include "browser/evidence/finalization/EvidenceServices.h"

#include "core/network/NetworkUtil.h"
#include "core/records/SystemVars.h"

#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

namespace {

constexpr int EvidenceServiceTimeoutMs = 30000;

// One request in an event loop of the calling thread; the body on HTTP 200, else empty.
QByteArray evidenceServiceExchange(QNetworkRequest request, const QByteArray* body, QString* failure)
{
    // A null body sends a GET, any other a POST. The failure pointer is written without a check,
    // so it must not be null.
    QNetworkAccessManager manager;
    request.setRawHeader("User-Agent", "Quorvex");
    NetworkUtil::TrustLoopbackServiceAuthorities(request);
    QNetworkReply* reply = body ? manager.post(request, *body) : manager.get(request);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Aborting makes the reply finish, which ends the loop through the same path as a normal
    // answer.
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(EvidenceServiceTimeoutMs);
    // A reply that has already finished would not signal again, and the loop would then have
    // nothing to end it.
    if (!reply->isFinished())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray answer;
    if (reply->error() == QNetworkReply::NoError && status == 200)
        answer = reply->readAll();
    else
        *failure = QStringLiteral("HTTP %1, %2").arg(status).arg(reply->errorString());
    reply->deleteLater();
    return answer;
}

} // namespace

QString EvidenceServices::doWhoIs(const QString& domain, const QString& token)
{
    const QString page = SystemVars::GetInstance()->whoisPage;
    QUrl url(page);
    if (page.isEmpty() || !url.isValid() || domain.isEmpty()) {
        qWarning() << "WHOIS service is not configured";
        return QString();
    }
    // Starting from the configured address keeps its own parameters: ?format=raw becomes
    // ?format=raw&domain=example.org.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("domain"), domain);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QString failure;
    const QByteArray answer = evidenceServiceExchange(request, nullptr, &failure);
    if (answer.isEmpty() && !failure.isEmpty())
        qWarning().noquote() << "WHOIS request failed for" << domain << failure;
    return QString::fromUtf8(answer);
}
