/*
 * Runs a capture search as a chain of page requests, at most one at a time, and merges each parsed
 * page into a sorted, duplicate-free list. searchProvider checks the input and sets the paging
 * position, requestNextPage sends the request, and finishRequest parses, merges and decides
 * whether to go on. Signal handlers may start, cancel or clear a search at nearly any emit. Each
 * request therefore remembers the value of m_requestGeneration it started with, and code that has
 * just emitted compares the two before touching shared state again.
 */
#include "browser/information/WebArchiveModel.h"

#include "core/network/NetworkUtil.h"
#include "core/records/NetworkFailure.h"
#include "core/records/WebArchiveTexts.h"
#include "core/util/DisplayText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QVariantMap>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Failure = WebArchiveModel::Failure;

// A failed request by the kind of its failure: the server's own words (its
// reason phrase) stand quoted as a value.
Failure webArchiveFailure(const QString& provider, const QNetworkReply* reply)
{
    // Without an HTTP response the attribute is missing and toInt gives 0, so the network error
    // decides the text below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status > 0) {
        const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        // The reason phrase is optional, and HTTP/2 has none, so the number alone must do.
        if (phrase.isEmpty())
            return WebArchiveModel::failure(WebArchiveText::HttpStatus, provider, QString::number(status));
        return WebArchiveModel::failure(WebArchiveText::HttpStatusWords, provider, QString::number(status), phrase);
    }
    // By NetworkFailureKind.
    static constexpr const char* texts[] = {
        WebArchiveText::Refused,   WebArchiveText::Closed,    WebArchiveText::HostNotFound, WebArchiveText::NoAnswer,
        WebArchiveText::Cancelled, WebArchiveText::Handshake, WebArchiveText::NoNetwork,    WebArchiveText::Proxy,
        WebArchiveText::Redirects, WebArchiveText::Failed};
    // Catches a table whose length no longer fits the enum: ten texts require Other to be 9. It
    // does not check the order, which must be kept by hand.
    static_assert(std::size(texts) == size_t(NetworkFailureKind::Other) + 1);
    return WebArchiveModel::failure(texts[size_t(networkFailureKind(reply->error()))], provider);
}

} // namespace

WebArchiveModel::WebArchiveModel(QNetworkAccessManager* networkManager, QObject* parent)
    : QAbstractListModel(parent), m_networkManager(networkManager)
{
    // Caps the whole request at 30 seconds, even when data keeps trickling in and the transfer
    // timeout therefore does not fire.
    m_timeoutTimer.setSingleShot(true);
    m_timeoutTimer.setInterval(RequestTimeoutMs);
    connect(&m_timeoutTimer, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        // Aborting emits busyChanged, and a handler may start another search there; the timeout of
        // the old request must not then be reported against the new one.
        const quint64 generation = m_requestGeneration;
        abortCurrentRequest();
        if (generation == m_requestGeneration)
            setRequestError(failure(WebArchiveText::TimedOut, providerName(m_provider)));
    });
}

WebArchiveModel::WebArchiveModel(QObject* parent) : WebArchiveModel(new QNetworkAccessManager(), parent)
{
    // The manager is created before the base class exists, so it can get its parent only here, in
    // the body.
    m_networkManager->setParent(this);
}

WebArchiveModel::~WebArchiveModel()
{
    // A manager passed in from outside can outlive the model, so its running request has to be
    // ended here.
    abortCurrentRequest();
}

int WebArchiveModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_captures.size());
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
    QVariantMap values;
    if (row < 0 || row >= m_captures.size())
        return values;
    // Driven by roleNames, so a role added there and in data appears here too. A row out of range
    // gives an empty map.
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return values;
}

void WebArchiveModel::search(const QString& url, const QString& fromDate, const QString& toDate)
{
    searchProvider(QStringLiteral("wayback"), url, fromDate, toDate);
}

void WebArchiveModel::searchProvider(const QString& providerId, const QString& url, const QString& fromDate,
                                     const QString& toDate)
{
    // The old request and its rows go before the input is checked, so a refused search leaves an
    // empty list and an error, not the previous results.
    abortCurrentRequest();
    ++m_requestGeneration;
    resetResults();
    setHasMore(false);
    setLastError(QString());
    Provider provider = Wayback;
    if (!parseProviderId(providerId, &provider)) {
        setLastError(QCoreApplication::translate("WebArchiveModel", "Unknown web archive provider: %1")
                         .arg(providerId.trimmed()));
        return;
    }
    QString error;
    const QUrl target = normalizeOriginalUrl(url, &error);
    if (target.isEmpty() || !target.isValid()) {
        setLastError(error);
        return;
    }
    QDate from;
    QDate to;
    // The first bad date ends the check, so its message is not overwritten by one for the other
    // date.
    if (!parseDate(fromDate, QCoreApplication::translate("WebArchiveModel", "Start date"), &from, &error) ||
        !parseDate(toDate, QCoreApplication::translate("WebArchiveModel", "End date"), &to, &error)) {
        setLastError(error);
        return;
    }
    // Compared only when both dates are valid; equal dates pass and search a single day.
    if (from.isValid() && to.isValid() && to < from) {
        setLastError(QCoreApplication::translate("WebArchiveModel", "Start date must not be later than end date."));
        return;
    }
    // The search state is replaced only once all input has passed. After a refusal the old target
    // stays, but hasMore is already false, so loadMore does nothing.
    m_targetUrl = target;
    m_targetText = normalizeUrl(url);
    m_fromDate = from;
    m_toDate = to;
    m_provider = provider;
    m_resumeKey.clear();
    m_offset = 0;
    m_emptyPageCount = 0;
    // Arquivo is paged by whole URLs, the first of which is built here. Wayback URLs are built for
    // each request from the resume key, which is empty for the first page.
    m_nextPageUrl = provider == Arquivo ? buildArquivoRequestUrl(m_targetUrl, m_fromDate, m_toDate, 0) : QUrl();
    setHasMore(true);
    requestNextPage();
}

void WebArchiveModel::loadMore()
{
    // A failed further page leaves the paging position and hasMore as they were, so calling this
    // again retries that same page.
    if (!m_busy && m_hasMore && m_targetUrl.isValid())
        requestNextPage();
}

void WebArchiveModel::cancel()
{
    ++m_requestGeneration;
    abortCurrentRequest();
    // Rows already listed stay, and with them the chance to continue through loadMore; without
    // rows there is nothing to continue.
    if (m_captures.isEmpty())
        setHasMore(false);
}

void WebArchiveModel::clear()
{
    // Cancelling comes first, so no running request can add rows after the list is emptied.
    cancel();
    resetResults();
    m_targetUrl = QUrl();
    m_targetText.clear();
    m_fromDate = QDate();
    m_toDate = QDate();
    m_resumeKey.clear();
    m_nextPageUrl = QUrl();
    m_offset = 0;
    m_emptyPageCount = 0;
    setHasMore(false);
    setLastError(QString());
}

void WebArchiveModel::requestNextPage()
{
    if (m_busy || !m_networkManager || m_targetUrl.isEmpty() || !m_targetUrl.isValid())
        return;
    setLastError(QString());
    const QString name = providerName(m_provider);
    const QUrl url =
        m_provider == Arquivo ? m_nextPageUrl : buildCdxRequestUrl(m_targetUrl, m_fromDate, m_toDate, m_resumeKey);
    if (url.isEmpty() || !url.isValid()) {
        setRequestError(failure(WebArchiveText::NotConstructed, name));
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("User-Agent", "Quorvex Web Archive Client");
    // Follows redirects, at most five, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // Bypasses any cache, so the answer comes from the archive itself.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(TransferTimeoutMs);
    NetworkUtil::TrustLoopbackServiceAuthorities(request);
    m_responseBuffer.clear();
    // Both handlers below capture this number; any later search, cancel or page request changes it
    // and so makes them stale.
    const quint64 generation = ++m_requestGeneration;
    QNetworkReply* reply = m_networkManager->get(request);
    m_reply = reply;
    if (!reply) {
        setRequestError(failure(WebArchiveText::NotStarted, name));
        return;
    }
    // The reply holds back at most 64 KiB until it is read, so the size cap is checked before much
    // more has been taken into memory.
    reply->setReadBufferSize(ReadBufferBytes);
    setBusy(true);
    m_timeoutTimer.start();
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, generation] {
        if (generation != m_requestGeneration || reply != m_reply)
            return;
        if (!appendAvailableResponseData(reply)) {
            abortCurrentRequest();
            if (generation == m_requestGeneration)
                setRequestError(failure(WebArchiveText::TooLarge, providerName(m_provider)));
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] { finishRequest(reply, generation); });
}

bool WebArchiveModel::appendAvailableResponseData(QNetworkReply* reply)
{
    // Checks before reading, so the buffer cannot pass 8388608 bytes. With 8388600 held, 8 waiting
    // bytes are accepted and 9 are refused; a body of exactly the limit passes.
    const qint64 allowance = MaximumResponseBytes - m_responseBuffer.size();
    if (reply->bytesAvailable() > allowance)
        return false;
    m_responseBuffer.append(reply->read(allowance));
    return true;
}

void WebArchiveModel::finishRequest(QNetworkReply* reply, quint64 generation)
{
    // A superseded reply is only released; buffer, timer and busy state now belong to someone
    // else.
    if (generation != m_requestGeneration || reply != m_reply) {
        reply->deleteLater();
        return;
    }
    const QString name = providerName(m_provider);
    // Reporting the error can make a handler start a new search, so busy is cleared only if this
    // request is still the current one.
    const auto failed = [this, reply, generation](const Failure& text) {
        m_responseBuffer.clear();
        setRequestError(text);
        if (generation == m_requestGeneration)
            setBusy(false);
        reply->deleteLater();
    };
    m_timeoutTimer.stop();
    // Takes the bytes that arrived since the last readyRead; parsing without them would see a
    // truncated body.
    const bool read = appendAvailableResponseData(reply);
    // From here on an abort triggered by a handler no longer finds this finished reply.
    m_reply.clear();
    if (!read) {
        failed(failure(WebArchiveText::TooLarge, name));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        qInfo().noquote() << name << "request failed:" << reply->errorString();
        failed(webArchiveFailure(name, reply));
        return;
    }
    // A reply without an HTTP status reads as 0 and fails here too.
    if (status < 200 || status > 299) {
        failed(failure(WebArchiveText::NotSuccess, name, QString::number(status)));
        return;
    }
    // Moves the body out and leaves the buffer empty, so a request started by a handler does not
    // append to it.
    const QByteArray body = std::exchange(m_responseBuffer, QByteArray());
    reply->deleteLater();
    ParsedPage page;
    Failure error;
    const bool parsed =
        m_provider == Arquivo ? parseArquivoJson(body, &page, &error) : parseCdxJson(body, &page, &error);
    // The paging position is still untouched, so an unreadable page can be requested again.
    if (!parsed) {
        setRequestError(error);
        if (generation == m_requestGeneration)
            setBusy(false);
        return;
    }
    bool inserted = false;
    // A newer request or a cancel has taken over, so paging and busy state are left alone.
    if (!mergeCaptures(page.captures, generation, &inserted))
        return;
    if (m_provider == Arquivo) {
        // The link from the response is used only in the form the validation returns; an empty or
        // invalid result ends the paging.
        m_nextPageUrl = validatedArquivoNextPageUrl(page.nextPageUrl, m_targetUrl, m_fromDate, m_toDate, m_offset);
        if (!m_nextPageUrl.isEmpty() && m_nextPageUrl.isValid()) {
            bool ok = false;
            const int offset = QUrlQuery(m_nextPageUrl).queryItemValue(QStringLiteral("offset")).toInt(&ok, 10);
            m_offset = ok ? offset : 0;
            setHasMore(true);
        } else {
            setHasMore(false);
        }
    } else {
        // Must be compared before the key is stored: a page that returns the key it was requested
        // with would otherwise be fetched over and over.
        setHasMore(!page.resumeKey.isEmpty() && page.resumeKey != m_resumeKey);
        m_resumeKey = page.resumeKey;
    }
    if (generation != m_requestGeneration)
        return;
    if (inserted || !m_hasMore) {
        m_emptyPageCount = 0;
        // Busy is cleared before the signal, because loadMore ignores calls while busy and a
        // handler may want the next page at once.
        setBusy(false);
        emit searchAnswered(name, m_targetText, resultCount(), QString());
        return;
    }
    // Pages without new captures are skipped automatically. Seven in a row are followed by another
    // request; the eighth raises the count to 8 and ends the search.
    if (++m_emptyPageCount > MaximumEmptyPages) {
        setHasMore(false);
        const Failure empty = failure(WebArchiveText::EmptyPages, name);
        setLastError(empty.shown);
        setBusy(false);
        emit searchAnswered(name, m_targetText, resultCount(), empty.note);
        return;
    }
    // requestNextPage returns at once while busy, so this has to come first. Its signal may start
    // another request, hence the check that follows.
    setBusy(false);
    if (generation == m_requestGeneration)
        requestNextPage();
}

bool WebArchiveModel::mergeCaptures(const QList<Capture>& captures, quint64 generation, bool* inserted)
{
    QList<Capture> fresh;
    // Catches repeats within the page. The shared key set is filled only as rows go in, so if a
    // cancel stops the merge halfway, fetching the page again still adds the rest.
    QSet<QString> pageKeys;
    for (const Capture& capture : captures) {
        const QString key = captureKey(capture);
        if (m_captureKeys.contains(key) || pageKeys.contains(key))
            continue;
        pageKeys.insert(key);
        fresh.append(capture);
    }
    std::sort(fresh.begin(), fresh.end(), &WebArchiveModel::captureLess);
    for (const Capture& capture : std::as_const(fresh)) {
        // Relies on m_captures being sorted by the same captureLess. The position is searched anew
        // for each capture, as earlier insertions shift the rows: with captures at 10 and 30, one
        // at 20 goes to row 1.
        const auto at =
            std::lower_bound(m_captures.cbegin(), m_captures.cend(), capture, &WebArchiveModel::captureLess);
        const int row = int(at - m_captures.cbegin());
        beginInsertRows(QModelIndex(), row, row);
        m_captureKeys.insert(captureKey(capture));
        m_captures.insert(row, capture);
        endInsertRows();
        *inserted = true;
        // A handler of the insertion may have cleared the list or begun another search, so the
        // remaining captures no longer belong in it.
        if (generation != m_requestGeneration)
            return false;
    }
    if (*inserted)
        emit resultCountChanged();
    // Checked once more, since the count signal can also lead to a new search.
    return generation == m_requestGeneration;
}

void WebArchiveModel::abortCurrentRequest()
{
    m_timeoutTimer.stop();
    if (QNetworkReply* reply = m_reply.data()) {
        // The pointer is cleared and the signals are disconnected before abort, which emits
        // finished at once; finishRequest would otherwise report a deliberate stop as a failure.
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_responseBuffer.clear();
    setBusy(false);
}

void WebArchiveModel::resetResults()
{
    // An already empty list skips the reset, sparing views a needless rebuild.
    if (m_captures.isEmpty() && m_captureKeys.isEmpty())
        return;
    beginResetModel();
    m_captures.clear();
    m_captureKeys.clear();
    endResetModel();
    emit resultCountChanged();
}

void WebArchiveModel::setRequestError(const Failure& failure)
{
    // With rows listed, hasMore is kept so that the failed page can be retried.
    if (m_captures.isEmpty())
        setHasMore(false);
    setLastError(failure.shown);
    if (m_targetUrl.isValid())
        emit searchAnswered(providerName(m_provider), m_targetText, resultCount(), failure.note);
}

void WebArchiveModel::setBusy(bool busy)
{
    // Like the two setters below, signals real changes only, so repeated calls do not wake
    // handlers.
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void WebArchiveModel::setLastError(const QString& text)
{
    if (m_lastError == text)
        return;
    m_lastError = text;
    emit lastErrorChanged();
}

void WebArchiveModel::setHasMore(bool hasMore)
{
    if (m_hasMore == hasMore)
        return;
    m_hasMore = hasMore;
    emit hasMoreChanged();
}
