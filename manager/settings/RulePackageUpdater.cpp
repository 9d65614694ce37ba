#include "manager/settings/RulePackageUpdater.h"

#include "core/network/NetworkUtil.h"

#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSharedPointer>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrentRun>

#include <algorithm>

namespace {

constexpr int RulePackageMaxTimeoutMs = 15000;
constexpr qint64 RulePackageIndexLimitBytes = 65536;

// The state of one download, shared by its handlers. The first error wins: every
// handler that sets one aborts the reply.
struct RulePackageDownloadState
{
    QByteArray body;
    QString error;
};

} // namespace

bool safeHttps(const QUrl& url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    if (url.host(QUrl::FullyDecoded).isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.hasQuery() || url.hasFragment())
        return false;
    const QString path = url.path(QUrl::FullyDecoded);
    if (path.contains(QLatin1Char('\\')) || path.contains(QLatin1Char('%')))
        return false;
    const QStringList segments = path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    return std::none_of(segments.cbegin(), segments.cend(), [](const QString& segment) {
        return segment == QLatin1String("..") || segment == QLatin1String(".");
    });
}

RulePackageUpdater::RulePackageUpdater(const Words& words, Operations operations, const QUrl& baseUrl, QObject* parent,
                                       QNetworkAccessManager* manager, int timeoutMs)
    : QObject(parent), m_words(words), m_operations(std::move(operations)),
      m_indexUrl(baseUrl.resolved(QUrl(QString::fromLatin1(words.indexReference)))),
      m_manager(manager ? manager : new QNetworkAccessManager(this)),
      m_timeoutMs(std::clamp(timeoutMs, 1, RulePackageMaxTimeoutMs))
{
    if (!safeHttps(baseUrl) || !safeHttps(m_indexUrl))
        m_indexUrl = QUrl();
}

RulePackageUpdater::~RulePackageUpdater()
{
    m_stopping = true;
    if (m_reply)
        m_reply->abort();
}

void RulePackageUpdater::start()
{
    if (m_started || m_stopping)
        return;
    m_started = true;
    auto* watcher = new QFutureWatcher<Selection>(this);
    connect(watcher, &QFutureWatcher<Selection>::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (!m_stopping)
            selected(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), m_operations.select));
}

void RulePackageUpdater::selected(const Selection& selection)
{
    m_current = selection.package;
    if (m_current) {
        qCInfo(m_words.category) << m_words.selected << m_current->directory << "version" << m_current->version
                                 << "SHA256" << m_current->sha256;
    }
    // A first start takes the seed, or finds nothing local before the online
    // check brings a package: normal, unless the run ends without a package.
    if (!selection.message.isEmpty()) {
        if (!selection.firstStart)
            qCWarning(m_words.category).noquote() << selection.message;
        else if (m_current)
            qCInfo(m_words.category).noquote() << selection.message;
        else
            m_firstStartNote = selection.message;
    }
    fetchIndex();
}

void RulePackageUpdater::fetchIndex()
{
    if (m_indexUrl.isEmpty()) {
        complete(QStringLiteral("HTTPS ContentUrl is invalid; retaining external local package"), true);
        return;
    }
    fetch(m_indexUrl, RulePackageIndexLimitBytes,
          [this](const QByteArray& body, const QString& error) { indexFetched(body, error); });
}

void RulePackageUpdater::indexFetched(const QByteArray& body, const QString& error)
{
    const QString retaining = QStringLiteral("; retaining local package");
    if (!error.isEmpty()) {
        complete(error + retaining, true);
        return;
    }
    QString reason;
    const std::optional<RemoteIndex> index = m_operations.parseIndex(body, &reason);
    if (!index) {
        complete(reason + retaining, true);
        return;
    }
    if (m_current) {
        const int order = m_operations.compareVersions(index->version, m_current->version);
        if (order < 0 || (order == 0 && index->sha256 == m_current->sha256)) {
            complete(QString::fromLatin1(m_words.current), false);
            return;
        }
        if (order == 0) {
            complete(QStringLiteral("Same-version remote hash conflict; no replacement"), true);
            return;
        }
    }
    // The package class accepts only "<kind>-<version>.zip": the archive lies beside the index.
    const QUrl archiveUrl = m_indexUrl.resolved(QUrl(index->filename));
    fetch(archiveUrl, index->size, [this, body](const QByteArray& archive, const QString& archiveError) {
        archiveFetched(body, archive, archiveError);
    });
}

void RulePackageUpdater::archiveFetched(const QByteArray& indexBody, const QByteArray& body, const QString& error)
{
    if (!error.isEmpty()) {
        complete(error + QStringLiteral("; retaining local package"), true);
        return;
    }
    auto* watcher = new QFutureWatcher<Selection>(this);
    connect(watcher, &QFutureWatcher<Selection>::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (!m_stopping)
            installed(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [install = m_operations.install, indexBody,
                                                                         body] { return install(indexBody, body); }));
}

void RulePackageUpdater::installed(const Selection& selection)
{
    if (selection.package && selection.message.isEmpty()) {
        m_current = selection.package;
        complete(QString::fromLatin1(m_words.installed) + m_current->version + QStringLiteral(" SHA256=") +
                     m_current->sha256,
                 false);
        return;
    }
    complete(selection.message + QStringLiteral("; retaining local package"), true);
}

void RulePackageUpdater::fetch(const QUrl& url, qint64 limit,
                               std::function<void(const QByteArray&, const QString&)> completion)
{
    if (m_stopping)
        return;
    if (!safeHttps(url)) {
        completion({}, QString::fromLatin1(m_words.refusedUrl));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(m_timeoutMs);
    NetworkUtil::TrustLoopbackServiceAuthorities(request);

    QNetworkReply* reply = m_manager->get(request);
    m_reply = reply;
    reply->setReadBufferSize(limit + 1);
    const auto state = QSharedPointer<RulePackageDownloadState>::create();
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);

    const auto fail = [reply, state](const QString& error) {
        state->error = error;
        reply->abort();
    };
    const auto readChunk = [this, reply, state, limit, fail] {
        if (!state->error.isEmpty())
            return;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > limit) {
            fail(QString::fromLatin1(m_words.announcedLength));
            return;
        }
        state->body.append(reply->read(limit - state->body.size() + 1));
        if (state->body.size() > limit)
            fail(QString::fromLatin1(m_words.bodySize));
    };
    connect(reply, &QNetworkReply::readyRead, this, readChunk);
    connect(reply, &QNetworkReply::metaDataChanged, this, readChunk);
    connect(timer, &QTimer::timeout, this, [this, state, fail] {
        if (state->error.isEmpty())
            fail(QString::fromLatin1(m_words.timedOut));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, timer, state, readChunk, completion] {
        timer->stop();
        readChunk();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (state->error.isEmpty()) {
            const bool succeeded = reply->error() == QNetworkReply::NoError && status == 200 &&
                                   reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isNull();
            if (!succeeded)
                state->error = QString::fromLatin1(m_words.failure).arg(status).arg(reply->errorString());
        }
        if (m_reply == reply)
            m_reply = nullptr;
        reply->deleteLater();
        if (m_stopping)
            return;
        if (state->error.isEmpty())
            completion(state->body, QString());
        else
            completion(QByteArray(), state->error);
    });
    timer->start(m_timeoutMs);
}

void RulePackageUpdater::complete(const QString& status, bool warning)
{
    if (m_stopping)
        return;
    // Nothing local at a first start is a fault only when the run ends
    // without a package; one installed now took its place, and the line that
    // installs it says so.
    if (!m_firstStartNote.isEmpty()) {
        if (!m_current)
            qCWarning(m_words.category).noquote() << m_firstStartNote;
        m_firstStartNote.clear();
    }
    if (warning)
        qCWarning(m_words.category).noquote() << QString::fromLatin1(m_words.statusPrefix) + status;
    else
        qCInfo(m_words.category).noquote() << QString::fromLatin1(m_words.statusPrefix) + status;
    emit finished(status);
}
