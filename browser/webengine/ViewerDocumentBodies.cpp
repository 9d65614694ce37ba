/*
 * Holds document and media responses at the Fetch domain, reads the bodies that are wanted and
 * keeps them by network id until take() fetches them. start() sets up the holds, onRequestPaused()
 * decides for each held response whether to read it, keep() stores the result and release() lets
 * the response continue. A body or the reason for its absence is stored before the release, so it
 * is there when the page's request ends. Results are bounded in number, and stop() discards them
 * for good.
 */
#include "browser/webengine/ViewerDocumentBodies.h"

#include "browser/webengine/DevToolsTarget.h"

#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcViewerDocuments, "quorvex.browser.webengine.viewer")

namespace {

// Bodies whose network request never ends in the page (a navigation that was
// given up) are dropped from the oldest on.
constexpr qsizetype kKeptBodies = 32;
// A body comes whole in one message, in base64: beyond this the connection's
// message limit would be reached (the page's own bodies have the same bound).
constexpr qint64 kLargestBodyBytes = 512LL * 1024 * 1024;

QString headerOf(const QJsonArray& headers, QLatin1String name)
{
    for (const QJsonValue& header : headers) {
        const QJsonObject entry = header.toObject();
        if (entry.value(QStringLiteral("name")).toString().compare(name, Qt::CaseInsensitive) == 0)
            return entry.value(QStringLiteral("value")).toString();
    }
    return {};
}

} // namespace

ViewerDocumentBodies::ViewerDocumentBodies(DevToolsTarget* target, std::function<bool()> wanted, QObject* parent)
    : QObject(parent), m_target(target), m_wanted(std::move(wanted))
{}

void ViewerDocumentBodies::start()
{
    if (!m_target)
        return;
    // At the Response stage a hold already carries status and headers, on which the choice in
    // onRequestPaused rests.
    const auto pattern = [](const QString& type) {
        return QJsonObject{{QStringLiteral("urlPattern"), QStringLiteral("*")},
                           {QStringLiteral("resourceType"), type},
                           {QStringLiteral("requestStage"), QStringLiteral("Response")}};
    };
    m_target->send(QStringLiteral("Fetch.enable"),
                   {{QStringLiteral("patterns"),
                     QJsonArray{pattern(QStringLiteral("Document")), pattern(QStringLiteral("Media"))}}},
                   [](const QJsonObject&, const QString& error) {
                       if (!error.isEmpty() && !DevToolsTarget::closedWithItsPage(error))
                           qCWarning(lcViewerDocuments)
                               << "Documents shown by a viewer will be recorded as the viewer's page:" << error;
                   });
}

void ViewerDocumentBodies::stop()
{
    if (m_stopped)
        return;
    // Nothing resets this flag. It is set before the stores are cleared so that a body reply still
    // under way does not fill them again.
    m_stopped = true;
    m_read.clear();
    m_readOrder.clear();
    if (m_target)
        m_target->send(QStringLiteral("Fetch.disable"));
}

bool ViewerDocumentBodies::playedByEngine(const QJsonArray& responseHeaders)
{
    // Parameters are cut off first: "video/mp4; codecs=avc1" is judged as "video/mp4".
    return playedByEngine(headerOf(responseHeaders, QLatin1String("Content-Type")).section(QLatin1Char(';'), 0, 0));
}

bool ViewerDocumentBodies::playedByEngine(const QString& mimeType)
{
    const QString type = mimeType.trimmed().toLower();
    return type.startsWith(QLatin1String("video/")) || type.startsWith(QLatin1String("audio/"));
}

bool ViewerDocumentBodies::shownByViewer(const QJsonArray& responseHeaders)
{
    // An attachment is downloaded rather than shown, so a PDF sent that way does not count as a
    // viewer's document.
    if (headerOf(responseHeaders, QLatin1String("Content-Disposition"))
            .trimmed()
            .startsWith(QLatin1String("attachment"), Qt::CaseInsensitive))
        return false;
    const QString mimeType =
        headerOf(responseHeaders, QLatin1String("Content-Type")).section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return mimeType == QLatin1String("application/pdf");
}

// Each path through here must end in release(), or the page would wait on the held response. Media
// that is not read goes on at once; the others go on through goOn, after their body or error is
// kept.
void ViewerDocumentBodies::onRequestPaused(const QJsonObject& params)
{
    const QString fetchId = params.value(QStringLiteral("requestId")).toString();
    const QString networkId = params.value(QStringLiteral("networkId")).toString();
    const int status = params.value(QStringLiteral("responseStatusCode")).toInt();
    const QJsonArray headers = params.value(QStringLiteral("responseHeaders")).toArray();
    const bool media = params.value(QStringLiteral("resourceType")).toString() == QLatin1String("Media");
    const bool viewer = !media && shownByViewer(headers);
    // The engine's player drops the body of an error answer to a media
    // request, and of a document that it plays, unread: the server's words of
    // why (a missing video's "Not Found") are kept here.
    const bool mediaError = status >= 400 && (media || playedByEngine(headers));
    // A PDF with status 200 is read, an HTML page with 200 only while m_everyDocument is set, and
    // a video answering 404 in either case; a media answer with 206 is not. The network id is
    // required because it is the key for take(). m_wanted comes last, so it is asked only when all
    // else holds.
    const bool read = !m_stopped && m_target && !networkId.isEmpty() &&
                      !params.contains(QStringLiteral("responseErrorReason")) &&
                      ((status >= 200 && status < 300 && (viewer || (!media && m_everyDocument))) || mediaError) &&
                      m_wanted && m_wanted();
    QPointer<ViewerDocumentBodies> self(this);
    // The connection is noted now, since the hold belongs to it and the reply may come after the
    // target has changed connection.
    const int connection = m_target ? m_target->connection() : 0;
    // Leaving here keeps m_beforeNext untouched for the next document.
    if (media && !read) {
        release(fetchId, connection);
        return;
    }
    // Only a document's hold waits for what the next document's going on needs.
    const auto goOn = [self, fetchId, connection,
                       before = media ? BeforeNextGoesOn() : std::exchange(m_beforeNext, {})] {
        const auto release = [self, fetchId, connection] {
            if (self)
                self->release(fetchId, connection);
        };
        if (before)
            before(release);
        else
            release();
    };
    // The exchange above has already taken the hook, so it serves one document, read or not. If a
    // hook is set, the response stays held until the hook calls the release it was given.
    if (!read) {
        goOn();
        return;
    }
    // The page's agent keeps the bodies of what the first document loads.
    if (!viewer && !media)
        m_everyDocument = false;
    // An absent or unreadable length leaves sized false, and the body is then read without a check
    // of its size beforehand.
    bool sized = false;
    const qint64 declared = headerOf(headers, QLatin1String("Content-Length")).trimmed().toLongLong(&sized);
    // A declared 629145600 bytes exceeds the limit of 536870912: an error without a body is kept,
    // so take() can still report why.
    if (sized && declared > kLargestBodyBytes) {
        keep(networkId, params,
             {{},
              QStringLiteral("it declares %1 bytes, more than the %2 read from %3")
                  .arg(declared)
                  .arg(kLargestBodyBytes)
                  .arg(viewer  ? QStringLiteral("a viewer's document")
                       : media ? QStringLiteral("a media answer held for its body")
                               : QStringLiteral("a document held for its body"))},
             viewer);
        goOn();
        return;
    }
    m_target->sendForBody(
        QStringLiteral("Fetch.getResponseBody"), {{QStringLiteral("requestId"), fetchId}},
        [self, networkId, params, viewer, goOn](const QJsonObject&, QByteArray body, const QString& error) {
            // Kept before the response goes on, so that it is
            // there when the page's request ends.
            if (self && !self->m_stopped)
                self->keep(networkId, params, {error.isEmpty() ? std::move(body) : QByteArray(), error}, viewer);
            // Runs after an error or a stop as well, so that a failed read does not leave the
            // response held.
            goOn();
        });
}

// Both pointers must be valid. On false they are left untouched; on true a non-empty error means
// that the body is empty.
bool ViewerDocumentBodies::take(const QString& networkId, QByteArray* body, QString* error)
{
    const auto it = m_read.find(networkId);
    if (it == m_read.end())
        return false;
    *body = std::move(it->body);
    *error = it->error;
    // The entry leaves both the hash and the order list; an id left in the list would count
    // towards the limit and could later evict a newer read under the same id.
    m_read.erase(it);
    m_readOrder.removeOne(networkId);
    return true;
}

void ViewerDocumentBodies::release(const QString& fetchId, int connection)
{
    if (m_target && !fetchId.isEmpty())
        m_target->sendOn(connection, QStringLiteral("Fetch.continueRequest"), {{QStringLiteral("requestId"), fetchId}});
}

void ViewerDocumentBodies::keep(const QString& networkId, const QJsonObject& params, Read read, bool viewer)
{
    if (!read.error.isEmpty())
        read.error = QStringLiteral("the served document could not be read: %1").arg(read.error);
    // The signal goes out before the read is stored, so a directly connected slot does not find it
    // through has() yet. It must also precede the move below, which empties read.
    if (viewer)
        emit documentRead(
            params.value(QStringLiteral("frameId")).toString(),
            QUrl(params.value(QStringLiteral("request")).toObject().value(QStringLiteral("url")).toString()), read.body,
            read.error);
    // A second read for the same id replaces the first but keeps its place in the order, so the
    // list holds no duplicates.
    if (!m_read.contains(networkId))
        m_readOrder.append(networkId);
    m_read.insert(networkId, std::move(read));
    // With 32 kept, a 33rd id drops the oldest, and take() then returns false for it.
    while (m_readOrder.size() > kKeptBodies)
        m_read.remove(m_readOrder.takeFirst());
}
