// The hidden profile preparation of the social scraper: before a Facebook list
// page is captured, the list owner's page is loaded in the hidden view with the
// visible view's profile, its HTML taken and the owner's identity written
// beside the evidence. A preparation that fails still lets the capture go on.

#include "forensics/scraper/HiddenScraperRequest.h"
#include "forensics/scraper/Scrapper.h"

#include "core/services/ServiceSettings.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/Util.h"
#include "forensics/library/WebViewExtension.h"
#include "forensics/social/SocialPostMetadata.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointer>
#include <QQuickWebEngineProfile>
#include <QWebEngineLoadingInfo>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <memory>

namespace {

// Five minutes for the load and the wait for the HTML together. Parsing is not covered, because
// source() stops the timer before it starts to consume.
constexpr int HiddenScraperTimeoutMs = 300000;

QString hiddenScraperAddress(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

// Needs an enum known to the meta-object system. A value without a key gives an empty name, so an
// unknown status leaves a gap in the log line and nothing worse.
template <typename Enum> QString hiddenScraperName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

// The text after the first occurrence of the marker up to the next double
// quote; empty when the marker is absent.
QString hiddenScraperValue(const QString& html, const QString& marker, QChar end = QLatin1Char('"'))
{
    // The first occurrence wins, even if the page repeats the key with other values. With the
    // marker "userID":" the text "userID":"42","x":1 gives 42.
    const qsizetype at = html.indexOf(marker);
    if (at < 0)
        return QString(QLatin1String(""));
    const qsizetype start = at + marker.size();
    const qsizetype stop = html.indexOf(end, start);
    // Without a closing character the rest of the text is the value.
    return stop < 0 ? html.mid(start) : html.mid(start, stop - start);
}

// A failure is logged and returned, so the caller can still go on to write its other file.
bool hiddenScraperWrite(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (CheckedSaveFile::writeFile(path, bytes, CheckedSaveFile::Content::Evidence, &error))
        return true;
    qCritical() << "Hidden scraper could not write" << path << error;
    return false;
}

const char* hiddenScraperFlag(bool value)
{
    return value ? "true" : "false";
}

} // namespace

// The clock and the timer start on construction, so time spent queued before the load counts
// towards the limit.
HiddenScraperRequest::HiddenScraperRequest(QObject* parent, int timeoutMs, Callback callback)
    : QObject(parent), m_callback(std::move(callback)), m_timeoutMs(timeoutMs)
{
    m_elapsed.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
        // While consume() runs, source() alone decides the result, so a timeout arriving then is
        // ignored.
        if (!m_busy && !m_finished)
            finish(Failed, QStringLiteral("timeout"));
    });
    m_timer.start(timeoutMs);
}

// The single way out of a request: the first result wins and later calls do nothing. The flag is
// set before the callback runs, so a fail() or cancel() made from inside the callback cannot
// report a second time.
void HiddenScraperRequest::finish(Result result, const QString& reason)
{
    if (m_finished)
        return;
    m_finished = true;
    m_timer.stop();
    if (m_callback)
        m_callback(this, result, reason, m_elapsed.elapsed());
}

// During consume() the cancellation is only noted, so the work in hand is not cut off halfway;
// source() reports it as Cancelled once consume() has returned.
void HiddenScraperRequest::cancel()
{
    m_cancelled = true;
    if (!m_busy)
        finish(Cancelled, QStringLiteral("cancelled"));
}

void HiddenScraperRequest::source(const QString& html, const std::function<void()>& consume)
{
    if (m_finished || m_busy)
        return;
    // The timer fires only when the event loop gets to it, so the HTML may be delivered first
    // although the time is up. The clock decides here: at exactly m_timeoutMs the answer is
    // already too late.
    if (m_elapsed.elapsed() >= m_timeoutMs) {
        finish(Failed, QStringLiteral("timeout"));
        return;
    }
    if (html.isEmpty()) {
        finish(Failed, QStringLiteral("empty_html"));
        return;
    }
    // Must be set before consume(), since a slot reached from inside it may call cancel(), which
    // would otherwise finish the request while its HTML is still being worked on.
    m_busy = true;
    m_timer.stop();
    consume();
    m_busy = false;
    // A cancellation noted during the work outranks the finished work: the files may be written,
    // yet the result is Cancelled.
    if (m_cancelled)
        finish(Cancelled, QStringLiteral("cancelled"));
    else
        finish(Ready, QStringLiteral("ready"));
}

// Anything but a web engine view leaves the pointer null, and a preparation that needs the hidden
// view then fails with "view_unavailable".
void Scrapper::initScrapperBrowser(const QVariant& view)
{
    m_hiddenView = qobject_cast<QQuickWebEngineView*>(view.value<QObject*>());
}

// Blocking form of initScrapAsync: a local event loop keeps the interface running until the
// preparation reports or this object is destroyed. Other events are handled meanwhile, so callers
// must expect state to change during the call.
void Scrapper::initScrap(const QString& target, QQuickWebEngineView* view)
{
    QPointer<Scrapper> self(this);
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    bool called = false;
    initScrapAsync(target, view, [&called, &loop](bool) {
        called = true;
        loop.quit();
    });
    // The early returns of initScrapAsync call back before the loop runs, and a quit() given
    // before exec() has no effect. Without the flag the loop would then wait for a callback that
    // has already come.
    if (!called && self)
        loop.exec();
}

void Scrapper::cancelInitScrap()
{
    if (m_pendingRequest)
        m_pendingRequest->cancel();
}

// Reports done(true) when the preparation is complete, not needed or failed, and done(false) when
// it was cancelled. The early returns call done before this function returns; a request calls it
// later from the event loop.
void Scrapper::initScrapAsync(const QString& path, QQuickWebEngineView* view, std::function<void(bool)> done)
{
    // The earlier run is cancelled before its state is replaced. The new prefix is what
    // scrapFacebookProfile later derives both file names from.
    cancelInitScrap();
    clear();
    m_evidencePrefix = path;
    if (!path.isEmpty())
        QDir().mkpath(QFileInfo(path).absolutePath());
    // Holds done by reference and so may be used only inside this call; the request's callback
    // takes its own copy.
    const auto prepared = [&done] {
        if (done)
            done(true);
    };
    if (!view)
        return prepared();
    const QString sourceUrl = view->url().toString();
    const QString status = SocialPostMetadata::classifyUrl(sourceUrl).value(QStringLiteral("status")).toString();
    // These three kinds of page need no hidden load and count as prepared at once.
    if (status == QLatin1String("direct") || status == QLatin1String("share") || status == QLatin1String("profile"))
        return prepared();
    if (platformOfHost(Util::getDomain(sourceUrl)) != QLatin1String("facebook"))
        return prepared();

    const QString requestedId = idFromUrl(sourceUrl, QStringLiteral("groups/"));
    const QString evidenceId = QFileInfo(path).fileName();
    // Shared by the callbacks below, which outlive this call. Each step records how far it came,
    // and a failure reports the last stage reached.
    const auto stage = std::make_shared<QString>(QStringLiteral("queued"));
    // The views and the profile can be destroyed before the queued steps run; these pointers then
    // read as null.
    const QPointer<QQuickWebEngineView> visible(view);
    const QPointer<QQuickWebEngineProfile> profile(view->profile());
    const QPointer<QQuickWebEngineView> hidden(m_hiddenView);

    // The request is a child of this object, so the callbacks that hold a plain "this" and run
    // under the request's guard do not outlive the scraper.
    auto* request = new HiddenScraperRequest(
        this, HiddenScraperTimeoutMs,
        [this, evidenceId, stage, hidden, done](HiddenScraperRequest* finished, HiddenScraperRequest::Result result,
                                                const QString& reason, qint64 elapsedMs) {
            // An older request may finish after a newer one has taken its place, and must not
            // clear the newer one's entry.
            if (m_pendingRequest == finished)
                m_pendingRequest = nullptr;
            qInfo().noquote() << "Hidden scraper completed"
                              << "evidence" << evidenceId << "reason" << reason << "stage" << *stage << "elapsedMs"
                              << elapsedMs << "url" << (hidden ? hiddenScraperAddress(hidden->url()) : QString())
                              << "loading" << hiddenScraperFlag(hidden && hidden->isLoading()) << "loadProgress"
                              << (hidden ? hidden->loadProgress() : -1) << "rendererPid"
                              << (hidden ? hidden->renderProcessPid() : 0);
            if (result == HiddenScraperRequest::Failed) {
                qWarning() << "Hidden scraper metadata unavailable; continuing evidence with empty unavailable social "
                              "fields";
                // The reason carries the stage, so a timeout while the page was loading arrives as
                // "timeout:loading".
                emit metadataUnavailable(evidenceId, reason + QLatin1Char(':') + *stage);
            }
            // The page may still be loading after a failure or cancellation. Load events caused by
            // this stop are ignored, because the request already counts as finished.
            if (result != HiddenScraperRequest::Ready && hidden)
                hidden->stop();
            // The callback runs inside the request's own finish(), so deleting it directly would
            // free an object still in use. Its deletion also drops the connections made with it as
            // context.
            finished->deleteLater();
            const bool completed = result != HiddenScraperRequest::Cancelled;
            // Posted, so that done runs after finish() and source() have returned and may itself
            // start a new preparation. If the scraper is destroyed first, done is not called.
            QTimer::singleShot(0, this, [done, completed] {
                if (done)
                    done(completed);
            });
        });
    // Stored before the first possible fail(), whose callback clears it; the other order would
    // leave a finished request registered as pending.
    m_pendingRequest = request;
    if (!hidden) {
        request->fail(QStringLiteral("view_unavailable"));
        return;
    }
    const QPointer<HiddenScraperRequest> guarded(request);
    // Losing the visible view ends the capture itself, so this is a cancellation and done receives
    // false. Losing the hidden view below is a failure, and done receives true.
    connect(view, &QObject::destroyed, request, [guarded] {
        if (guarded)
            guarded->cancel();
    });
    connect(hidden, &QObject::destroyed, request, [guarded] {
        // Once busy, the HTML is already in hand and the hidden view is no longer needed.
        if (guarded && !guarded->busy())
            guarded->fail(QStringLiteral("view_destroyed"));
    });

    // The load starts from the event loop, not inside the caller's call. A cancellation made in
    // between is caught by the finished() check, or by the deletion of the request, which is the
    // timer's context.
    QTimer::singleShot(
        0, request, [this, guarded, visible, profile, hidden, stage, evidenceId, sourceUrl, requestedId] {
            if (!guarded || guarded->finished() || !visible || !profile || !hidden)
                return;
            // The old load is stopped and the profile changed before loadingChanged is connected,
            // so events these two calls raise directly do not reach the handler below.
            hidden->stop();
            // Sharing the profile gives the hidden view the same cookies, so the page is loaded
            // under the same login.
            hidden->setProfile(profile);
            connect(hidden, &QQuickWebEngineView::renderProcessTerminated, guarded,
                    [guarded, evidenceId](QQuickWebEngineView::RenderProcessTerminationStatus status, int exitCode) {
                        if (!guarded || guarded->finished())
                            return;
                        qWarning().noquote() << "Hidden scraper renderer terminated"
                                             << "evidence" << evidenceId << "status" << hiddenScraperName(status)
                                             << "exitCode" << exitCode;
                        if (!guarded->busy())
                            guarded->fail(QStringLiteral("renderer_terminated"));
                    });
            // Events of an earlier load can still arrive after the connection is made. A stop,
            // failure or success therefore counts only after a start has been seen.
            auto started = std::make_shared<bool>(false);
            auto htmlRequested = std::make_shared<bool>(false);
            connect(hidden, &QQuickWebEngineView::loadingChanged, guarded,
                    [this, guarded, hidden, stage, evidenceId, sourceUrl, started,
                     htmlRequested](const QWebEngineLoadingInfo& info) {
                        if (!guarded || guarded->finished())
                            return;
                        qInfo().noquote()
                            << "Hidden scraper load event"
                            << "evidence" << evidenceId << "url" << hiddenScraperAddress(info.url()) << "status"
                            << hiddenScraperName(info.status()) << "errorDomain"
                            << hiddenScraperName(info.errorDomain()) << "errorCode" << info.errorCode() << "error"
                            << info.errorString() << "errorPage" << hiddenScraperFlag(info.isErrorPage());
                        switch (info.status()) {
                        case QWebEngineLoadingInfo::LoadStartedStatus:
                            *started = true;
                            *stage = QStringLiteral("loading");
                            return;
                        case QWebEngineLoadingInfo::LoadStoppedStatus:
                        case QWebEngineLoadingInfo::LoadFailedStatus:
                            if (*started && !guarded->busy()) {
                                guarded->fail(info.status() == QWebEngineLoadingInfo::LoadStoppedStatus
                                                  ? QStringLiteral("load_stopped")
                                                  : QStringLiteral("load_failed"));
                            }
                            return;
                        case QWebEngineLoadingInfo::LoadSucceededStatus:
                            break;
                        }
                        // One snapshot per request: a further success, for instance after a
                        // redirect inside the page, does not ask for the HTML again.
                        if (!*started || *htmlRequested)
                            return;
                        *htmlRequested = true;
                        WebViewExtension* extension = WebViewExtension::installed();
                        if (!hidden || hidden->url().isEmpty()) {
                            guarded->fail(QStringLiteral("frame_unavailable"));
                            return;
                        }
                        if (!extension) {
                            guarded->fail(QStringLiteral("html_unavailable:no HTML snapshot service"));
                            return;
                        }
                        *stage = QStringLiteral("html_requested");
                        qInfo().noquote() << "Hidden scraper HTML requested"
                                          << "evidence" << evidenceId;
                        // The answer may come on another thread and after a
                        // cancellation: it is handed to the interface thread, where
                        // only a request still waiting for it takes it.
                        const quint64 token = extension->fetchHtmlSnapshot(
                            hidden,
                            [this, guarded, stage, evidenceId, sourceUrl](const QString& html, const QString& error) {
                                // The application object is the context of this first hop because
                                // the request may be examined only on its own thread, where it
                                // could be deleted at any moment.
                                QMetaObject::invokeMethod(
                                    QCoreApplication::instance(),
                                    [this, guarded, stage, evidenceId, sourceUrl, html, error] {
                                        if (!guarded || guarded->finished())
                                            return;
                                        // The second hop has the request as its context and is
                                        // dropped with it. The state is checked again, because a
                                        // cancellation or timeout can fall between the two hops.
                                        QTimer::singleShot(
                                            0, guarded, [this, guarded, stage, evidenceId, sourceUrl, html, error] {
                                                if (!guarded || guarded->finished())
                                                    return;
                                                if (!error.isEmpty()) {
                                                    qWarning().noquote() << "Hidden scraper native HTML failed"
                                                                         << "evidence" << evidenceId << error;
                                                    if (!guarded->busy())
                                                        guarded->fail(QStringLiteral("html_unavailable:") + error);
                                                    return;
                                                }
                                                *stage = QStringLiteral("html_received");
                                                qInfo().noquote()
                                                    << "Hidden scraper HTML received"
                                                    << "evidence" << evidenceId << "characters" << html.size();
                                                guarded->source(html, [this, stage, html, sourceUrl, evidenceId] {
                                                    *stage = QStringLiteral("parsing");
                                                    scrapFacebookProfile(html, sourceUrl, evidenceId);
                                                    *stage = QStringLiteral("parsed");
                                                });
                                            });
                                    },
                                    Qt::QueuedConnection);
                            });
                        // A request that ends without its answer withdraws the snapshot when it is
                        // deleted. The token means something only to the extension that issued it,
                        // hence the comparison with the one installed now.
                        connect(guarded, &QObject::destroyed, hidden, [extension, token] {
                            if (WebViewExtension::installed() == extension)
                                extension->cancelHtmlSnapshot(token);
                        });
                    });
            *stage = QStringLiteral("load_requested");
            QUrl requested;
            requested.setScheme(QStringLiteral("https"));
            requested.setHost(QStringLiteral("www.") + ServiceSettings::value(ServiceSettings::SocialFacebookDomain));
            // DecodedMode takes the id as plain text, so a percent sign in it is encoded and not
            // read as an escape.
            requested.setPath(QLatin1Char('/') + requestedId, QUrl::DecodedMode);
            qInfo().noquote() << "Hidden scraper started; load/HTML timeoutMs" << HiddenScraperTimeoutMs << "evidence"
                              << evidenceId << "sourceUrl" << hiddenScraperAddress(QUrl(sourceUrl)) << "requestedUrl"
                              << hiddenScraperAddress(requested);
            // Comes last, so that the handlers are connected and the stage is set before the first
            // load event.
            hidden->setUrl(requested);
        });
}

// Runs inside source() while the request is busy. The raw HTML is written first, so the evidence
// is kept even when no field can be read from it.
void Scrapper::scrapFacebookProfile(const QString& html, const QString& url, const QString& evidenceId)
{
    bool written = hiddenScraperWrite(profileSourceFile(m_evidencePrefix), html.toUtf8());
    const QString userId = hiddenScraperValue(html, QStringLiteral("\"userID\":\""));
    const QString userVanity = hiddenScraperValue(html, QStringLiteral("\"userVanity\":\""));
    const QString groupId = hiddenScraperValue(html, QStringLiteral("\"groupID\":\""));
    const QString dataName = QStringLiteral("\"data\":{\"name\":\"");
    QString name(QLatin1String(""));
    // A group id marks the page as a group's, and its name is then taken from the title:
    // <title>Chess club</title> gives "Chess club". With neither source present the name stays
    // empty.
    if (html.contains(dataName) && groupId.isEmpty())
        name = hiddenScraperValue(html, dataName);
    else if (html.contains(QLatin1String("<title>")))
        name = hiddenScraperValue(html, QStringLiteral("<title>"), QLatin1Char('<'));
    const QJsonObject profile{{QStringLiteral("name"), name},
                              {QStringLiteral("groupID"), groupId},
                              {QStringLiteral("userID"), userId},
                              {QStringLiteral("userVanity"), userVanity},
                              {QStringLiteral("url"), url}};
    // The write stands to the left of && so that it is made even when the HTML file failed;
    // written stays true only if both succeeded.
    written =
        hiddenScraperWrite(profileInfoFile(m_evidencePrefix), QJsonDocument(profile).toJson(QJsonDocument::Indented)) &&
        written;
    qInfo().noquote() << "Hidden scraper profile parsed"
                      << "evidence" << evidenceId << "hasName" << hiddenScraperFlag(!name.isEmpty()) << "hasUserId"
                      << hiddenScraperFlag(!userId.isEmpty()) << "hasGroupId" << hiddenScraperFlag(!groupId.isEmpty())
                      << "hasUserVanity" << hiddenScraperFlag(!userVanity.isEmpty());
    // At most one of the two reasons is reported, and a failed write outranks missing fields. The
    // request still ends as Ready either way.
    if (!written)
        emit metadataUnavailable(evidenceId, QStringLiteral("profile_files_not_written"));
    else if (name.isEmpty() && userId.isEmpty() && groupId.isEmpty() && userVanity.isEmpty())
        emit metadataUnavailable(evidenceId, QStringLiteral("profile_fields_not_found"));
}
