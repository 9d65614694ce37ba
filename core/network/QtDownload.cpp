/*
 * Fetches one address through its own access manager and keeps the whole body in memory. The
 * target is first unescaped and completed; when the manager reports the end of the reply, the body
 * and the error are stored, the file is written if there was no error, and done() is emitted last,
 * so its receivers find the results in place.
 */
#include "core/network/QtDownload.h"

#include "core/util/Util.h"

#include <QFile>
#include <QNetworkRequest>
#include <QUrl>

QtDownload::QtDownload()
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &QtDownload::downloadFinished);
}

QtDownload::~QtDownload() = default;

void QtDownload::download()
{
    QString address = Util::fromHtmlEscaped(m_target);
    if (Util::getDomain(address).isEmpty())
        address = m_domain + QLatin1Char('/') + address;
    const QUrl url = QUrl::fromEncoded(address.toLocal8Bit(), QUrl::TolerantMode);
    m_reply = m_manager.get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::downloadProgress, this, &QtDownload::downloadProgress);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &QtDownload::errorOccurred);
}

void QtDownload::abort()
{
    if (m_reply)
        m_reply->abort();
}

void QtDownload::errorOccurred(QNetworkReply::NetworkError code)
{
    // done() follows when the reply finishes, which it always does after an error.
    error = code;
}

void QtDownload::downloadFinished(QNetworkReply* reply)
{
    data = reply->readAll();
    // An error already noted by errorOccurred() is kept; the reply's own is only the fallback.
    if (error == QNetworkReply::NoError && reply->error() != QNetworkReply::NoError)
        error = reply->error();
    // Cleared before the deletion, so that a later abort() does not touch a deleted reply.
    if (reply == m_reply)
        m_reply = nullptr;
    reply->deleteLater();

    if (error == QNetworkReply::NoError && !m_local.isEmpty()) {
        QFile file(m_local);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(data);
    }
    emit done();
}

void QtDownload::downloadProgress(qint64 received, qint64 total)
{
    emit progress(m_target, received, total);
}
