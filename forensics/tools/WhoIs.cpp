/*
 * Looks up a host's registration record by first reducing the host to its registrable domain and
 * then asking a configured web service for it. The reduction uses one suffix list shared by all
 * threads, while the request keeps its objects local to the call. The request is asynchronous
 * underneath; a local event loop makes the caller wait, and a timer ends that wait.
 */
#include "forensics/tools/WhoIs.h"

#include "core/network/NetworkUtil.h"
#include "core/records/SystemVars.h"

#include <QDebug>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

#include <libpsl.h>

namespace {

// The newest of the list built into libpsl and the system's copy; loaded once,
// read-only afterwards (libpsl's look-ups on a shared context are thread-safe).
const psl_ctx_t* whoIsSuffixList()
{
    static const psl_ctx_t* const list = [] {
        const psl_ctx_t* latest = psl_latest(nullptr);
        // Either source may be missing; if both are, the null is kept and `registrableDomain`
        // returns the cleaned host.
        return latest ? latest : psl_builtin();
    }();
    return list;
}

} // namespace

QString WhoIs::registrableDomain(const QString& host)
{
    QString domain = host.trimmed().toLower();
    // "Example.COM.." becomes "example.com"; a host made only of dots becomes empty, which
    // `doWhoIs` rejects.
    while (domain.endsWith(QLatin1Char('.')))
        domain.chop(1);
    if (domain.isEmpty() || !QHostAddress(domain).isNull() || !domain.contains(QLatin1Char('.')))
        return domain;
    const psl_ctx_t* list = whoIsSuffixList();
    if (!list)
        return domain;
    // The result points into this buffer, so the buffer must live until the text is copied.
    const QByteArray utf8 = domain.toUtf8();
    const char* registrable = psl_registrable_domain(list, utf8.constData());
    return registrable ? QString::fromUtf8(registrable) : domain;
}

QString WhoIs::doWhoIs(const QString& domain, const QString& token, int timeoutMs)
{
    qDebug().noquote() << "doWhoIs " << domain;
    const QString page = SystemVars::GetInstance()->whoisPage;
    QUrl url(page);
    const QString registrable = registrableDomain(domain);
    if (page.isEmpty() || !url.isValid() || registrable.isEmpty()) {
        qWarning() << "WHOIS service is not configured or the domain is empty";
        return QString();
    }
    // Starts from the page's own query, so parameters in the configured address are kept.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("domain"), registrable);
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("User-Agent", "Quorvex");
    NetworkUtil::TrustLoopbackServiceAuthorities(request);

    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // `abort` makes the reply finish with an error, which quits the loop and leads to the failure
    // branch.
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    // A reply that has already finished will not signal again, and the loop would then never quit.
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString record;
    // Any status other than 200 counts as a failure, even without a network error; without an HTTP
    // answer the status reads 0.
    if (reply->error() == QNetworkReply::NoError && status == 200)
        record = QString::fromUtf8(reply->readAll());
    else
        qWarning().noquote() << "doWhoIs Fail" << registrable << QStringLiteral("HTTP %1,").arg(status)
                             << reply->error() << reply->errorString();
    delete reply;
    return record;
}
