#include "browser/information/WebArchiveModel.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QVariantMap>

namespace {

const QString webArchiveWaybackProvider = QStringLiteral("Wayback Machine");
const QString webArchiveArquivoProvider = QStringLiteral("Arquivo.pt");

} // namespace

WebArchiveModel::WebArchiveModel(QNetworkAccessManager* networkManager, QObject* parent)
    : QAbstractListModel(parent), m_networkManager(networkManager)
{
    m_timeoutTimer.setSingleShot(true);
    m_timeoutTimer.setInterval(RequestTimeoutMs);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &WebArchiveModel::abortCurrentRequest);
}

WebArchiveModel::WebArchiveModel(QObject* parent) : WebArchiveModel(new QNetworkAccessManager(), parent)
{
    m_networkManager->setParent(this);
}

WebArchiveModel::~WebArchiveModel()
{
    abortCurrentRequest();
}

void WebArchiveModel::abortCurrentRequest()
{
    ++m_requestGeneration;
    m_timeoutTimer.stop();
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QString WebArchiveModel::providerName(Provider provider)
{
    return provider == Arquivo ? webArchiveArquivoProvider : webArchiveWaybackProvider;
}

int WebArchiveModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : resultCount();
}

QVariant WebArchiveModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_captures.size())
        return {};
    const Capture& capture = m_captures.at(index.row());
    switch (role) {
    case ProviderRole:
        return providerName(capture.provider);
    case CaptureTimestampUtcRole:
        return capture.captureTimestampUtc;
    case ReplayUrlRole:
        return capture.replayUrl;
    case OriginalUrlRole:
        return capture.originalUrl;
    case StatusCodeRole:
        return capture.statusCode;
    case MimeTypeRole:
        return capture.mimeType;
    case DigestRole:
        return capture.digest;
    default:
        return {};
    }
}

QHash<int, QByteArray> WebArchiveModel::roleNames() const
{
    return {{ProviderRole, "provider"},     {CaptureTimestampUtcRole, "captureTimestampUtc"},
            {ReplayUrlRole, "replayUrl"},   {OriginalUrlRole, "originalUrl"},
            {StatusCodeRole, "statusCode"}, {MimeTypeRole, "mimeType"},
            {DigestRole, "digest"}};
}

QVariantMap WebArchiveModel::get(int row) const
{
    if (row < 0 || row >= m_captures.size())
        return {};
    QVariantMap values;
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return values;
}
