// The session's two web profiles (main and split), the binding of every web
// view to them with the TLS observation of its loads and the capture of its
// traffic (a window that a page opened included), and the routing of each
// download request of a profile.

#include "browser/consent/CookieConsentController.h"
#include "browser/controller/CaptureProblemNotices.h"
#include "browser/controller/Kalvent.h"
#include "browser/custody/TabOpenings.h"

#include "browser/network/BrowserUserAgentPolicy.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/startup/Configuration.h"
#include "browser/timelines/CookieTimelineRecorder.h"
#include "browser/timelines/TlsCertificateObservation.h"
#include "browser/timelines/TlsCertificateTimelineRecorder.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineProfileExtension.h"
#include "browser/webengine/WebEngineRefusedCertificate.h"
#include "core/records/Event.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QtWebEngineQuick/private/qquickwebenginedownloadrequest_p.h>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>

#include <QDateTime>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTimer>
#include <QWebEngineLoadingInfo>

#include <memory>

namespace {

// Gives each side of the session, main and split, one lazily created web profile and ties every
// view handed to initBrowser to the profile of its side. initBrowser then hooks up TLS
// observation, load rows and the capture layer, and emits webViewReady once the layer has
// answered. Windows opened by pages are noted in m_windowOpeners, which the download code later
// consults to recognise a window that exists just to carry a download. Each profile's
// downloadRequested ends in handleDownloadRequest, which resumes, accepts, archives or cancels the
// request by the state of capture, crawler and session.
const QString ProfileStorageName = QStringLiteral("velmo");
// Appended to both the storage name and the profile folder, so the two sides share neither: the
// main side is stored as "velmo", the split side as "velmo-split".
const QString SplitSuffix = QStringLiteral("-split");
// How long a finished HTTPS load waits for the layer's TLS information.
constexpr int TlsInfoWaitMs = 10000;
// These dynamic properties live on the view itself and mark what initBrowser has already
// connected. A second call for the same view would otherwise double its handlers, and with them
// its rows and observations.
const char* const TlsConnectedProperty = "_quorvexTlsTimelineConnected";
const char* const LayerRegisteredProperty = "_quorvexCaptureLayerRegistered";
const char* const LoadRowsConnectedProperty = "_quorvexLoadRowsConnected";

// The result goes into the TLS observation as text. LoadStarted would fall to UNKNOWN, but
// observeTls returns before it asks for that status.
QString profileLoadStatus(QWebEngineLoadingInfo::LoadStatus status)
{
    switch (status) {
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        return QStringLiteral("STOPPED");
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        return QStringLiteral("SUCCEEDED");
    case QWebEngineLoadingInfo::LoadFailedStatus:
        return QStringLiteral("FAILED");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

// The address a view shows the investigator: "about:blank" for none.
QString shownAddress(const QQuickWebEngineView* view)
{
    // The layer's marker is stripped first, so a window that has loaded nothing but the marker
    // counts as blank. downloadCarrier and offeringPage compare against exactly this "about:blank"
    // text.
    const QString shown = WebEngineLayer::withoutMarker(view->url().toString());
    return shown.isEmpty() ? QStringLiteral("about:blank") : shown;
}

// The engine's error of a failed load: its net error name where it gives one.
QString loadErrorText(const QWebEngineLoadingInfo& info)
{
    // Three forms are possible: a net error keeps its name with the code behind it, as in
    // "net::ERR_NAME_NOT_RESOLVED (-105)"; an HTTP status gets the record's own wording; the rest
    // is named by its domain key and code.
    const QString text = info.errorString();
    if (text.startsWith(QLatin1String("net::")))
        return QStringLiteral("%1 (%2)").arg(text).arg(info.errorCode());
    if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
        return QString::fromLatin1(CustodyText::HttpStatus).arg(info.errorCode());
    // valueToKey gives null for a value the enum does not know, and the text then starts with
    // "error" in place of the domain name.
    const char* domain = QMetaEnum::fromType<QWebEngineLoadingInfo::ErrorDomain>().valueToKey(info.errorDomain());
    return QStringLiteral("%1 %2")
        .arg(domain ? QString::fromLatin1(domain) : QStringLiteral("error"))
        .arg(info.errorCode());
}

} // namespace

// Safe ordering matters here: the profile is set first, the load handlers are connected next, and
// the view is handed to the capture layer last. Callers learn from webViewReady when the view may
// go on; the signal also comes when profile creation or the attach failed, so a waiting view is
// not left hanging. A value that holds no web view is ignored without a signal.
void Kalvent::initBrowser(const QVariant& view, const QVariant& window, bool isSplit)
{
    auto* webView = qobject_cast<QQuickWebEngineView*>(view.value<QObject*>());
    if (!webView)
        return;
    const QSharedPointer<BrowserStartupTrace> trace = browserStartupTrace(webView);
    trace->profile = isSplit ? QStringLiteral("split") : QStringLiteral("main");
    // A reference, so the assignment below fills the member itself. Being a QPointer, the slot
    // turns null when its profile is deleted, and the next view of that side then creates a new
    // one.
    QPointer<QQuickWebEngineProfile>& slot = isSplit ? m_splitProfile : m_mainProfile;
    writeBrowserStartup(trace, webView, QStringLiteral("profile-before"),
                        {{QStringLiteral("reusing_profile"), !slot.isNull()}});
    if (!slot) {
        slot = createProfile(view, window, isSplit);
        if (!slot) {
            qCritical() << "A web view has no profile of its side; its traffic is not captured.";
            const QPointer<QQuickWebEngineView> guarded(webView);
            // Queued, so the signal arrives after this call has returned. The slot stays null, so
            // the next view of this side tries to create the profile again.
            QTimer::singleShot(0, this, [this, guarded] {
                if (guarded)
                    emit webViewReady(guarded);
            });
            return;
        }
    }
    webView->setProfile(slot);

    if (m_tlsCertificateTimeline && !webView->property(TlsConnectedProperty).toBool()) {
        webView->setProperty(TlsConnectedProperty, true);
        const QPointer<QQuickWebEngineView> guarded(webView);
        // Made once per view, together with the connection that uses it. observeTls takes the
        // certificate error of a refused load from it, and the QPointer hands over null once the
        // object is gone.
        const QPointer<WebEngineRefusedCertificate> refused(new WebEngineRefusedCertificate(webView));
        connect(webView, &QQuickWebEngineView::loadingChanged, this,
                [this, guarded, refused, isSplit](const QWebEngineLoadingInfo& info) {
                    if (guarded)
                        observeTls(guarded, isSplit, info, refused);
                });
    }
    if (!webView->property(LoadRowsConnectedProperty).toBool()) {
        webView->setProperty(LoadRowsConnectedProperty, true);
        // A failed load has its row; the end of a load of a page tells that
        // nothing more will say how the view's window was opened.
        connect(webView, &QQuickWebEngineView::loadingChanged, this,
                [this, webView, isSplit](const QWebEngineLoadingInfo& info) {
                    // The start of a load says nothing about its outcome, and an empty or marker
                    // address belongs to the engine or the capture layer and not to the visited
                    // pages.
                    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus ||
                        !isRecordedAddress(info.url().toString()))
                        return;
                    // A stopped load is neither failed nor succeeded: it writes no failure row and
                    // notes no page, but it still reaches loadEnded below. For a failed load the
                    // row is handed over before loadEnded is told.
                    const bool failed = info.status() == QWebEngineLoadingInfo::LoadFailedStatus;
                    if (failed || info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                        notePageShown(webView, info.url(), failed ? loadErrorText(info) : QString());
                    if (failed)
                        recordLoadFailure(webView, isSplit, info);
                    if (m_tabOpenings)
                        m_tabOpenings->loadEnded(webView, info.url());
                });
        // The layer is one instance for all views and signals for each page, so the handler
        // compares the page with its own view. With the view as context the connection ends when
        // the view is destroyed.
        connect(WebEngineLayer::instance(), &WebEngineLayer::documentStarted, webView,
                [this, webView](QObject* page, const QUrl& url, bool byScript) {
                    if (page == webView && m_tabOpenings)
                        m_tabOpenings->documentStarted(webView, url, byScript);
                });
    }
    if (m_cookieConsent)
        m_cookieConsent->attach(webView);
    writeBrowserStartup(trace, webView, QStringLiteral("profile-ready"),
                        {{QStringLiteral("interceptor_configured"), m_interceptor != nullptr},
                         {QStringLiteral("cookie_timeline_present"), m_cookieTimeline != nullptr},
                         {QStringLiteral("tls_timeline_present"), m_tlsCertificateTimeline != nullptr}});
    // The capture layer observes the view, once, before it shows its first page.
    WebEngineLayer* layer = WebEngineLayer::instance();
    // A repeated call never attaches a second time. If the layer reports the view as attached,
    // webViewReady is simply sent again, queued and with the view as context, so it is dropped if
    // the view goes away first.
    if (webView->property(LayerRegisteredProperty).toBool()) {
        if (layer->isAttached(webView))
            QTimer::singleShot(0, webView, [this, webView] { emit webViewReady(webView); });
        return;
    }
    webView->setProperty(LayerRegisteredProperty, true);
    // A tab whose traffic is not captured, or no longer, is named at once.
    const QPointer<QQuickWebEngineView> observed(webView);
    // Serves both the failed attach and the later loss of the connection. During closing nothing
    // is reported, since connections are then expected to end.
    const auto notCaptured = [this, observed](QObject* page, const QString& reason) {
        if (!observed || page != observed || m_closing || !m_captureProblems)
            return;
        // The tab's opening comes before the row that names it not captured.
        if (m_tabOpenings)
            m_tabOpenings->settle(observed);
        m_captureProblems->tabNotCaptured(QDateTime::currentDateTimeUtc(), shownAddress(observed), reason);
    };
    // Connected before the ready handler below. Qt calls slots in the order of connection, so a
    // failed attach has its problem reported before webViewReady is emitted.
    connect(layer, &WebEngineLayer::pageAttachFailed, webView, notCaptured);
    connect(layer, &WebEngineLayer::pageCaptureLost, webView, [notCaptured](QObject* page) {
        notCaptured(page, QStringLiteral("the page's DevTools connection closed"));
    });
    // The list is shared because the handler must know connections that are made only after the
    // handler itself exists.
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    const auto ready = [this, webView, connections](QObject* page, const QString& error) {
        if (page != webView)
            return;
        // Attached and failed are two outcomes of one attach, so the first to arrive drops both
        // connections. A later signal for the same view therefore cannot emit webViewReady again
        // from here.
        for (const QMetaObject::Connection& connection : std::as_const(*connections))
            disconnect(connection);
        if (!error.isEmpty())
            qCritical().noquote() << "A web view's traffic is not captured:" << error;
        emit webViewReady(webView);
    };
    connections->append(
        connect(layer, &WebEngineLayer::pageAttached, webView, [ready](QObject* page) { ready(page, QString()); }));
    connections->append(connect(layer, &WebEngineLayer::pageAttachFailed, webView, ready));
    // Comes last, so that an answer given from within this call already finds its handlers
    // connected.
    layer->attachPage(webView, slot->storageName());
}

// Notes who opened a window and hands the opening to the tab records. The opener's address is
// stored as text at this moment, because the opener may navigate or be destroyed before a later
// row names it. An opener that is not a web view leaves an empty address.
void Kalvent::windowOpening(const QVariant& view, const QVariant& opener, const QString& requestedUrl,
                            bool fromLinkMenu)
{
    auto* webView = qobject_cast<QQuickWebEngineView*>(view.value<QObject*>());
    if (!webView)
        return;
    auto* openerView = qobject_cast<QQuickWebEngineView*>(opener.value<QObject*>());
    // The cleanup is connected only for a view not yet in the map, while the entry itself is
    // overwritten on a repeated call. The handler uses the pointer just as a key, so it does not
    // touch the destroyed view.
    if (!m_windowOpeners.contains(webView))
        connect(webView, &QObject::destroyed, this, [this, webView] { m_windowOpeners.remove(webView); });
    const QString openerAddress = openerView ? shownAddress(openerView) : QString();
    m_windowOpeners.insert(webView, {openerView, openerAddress});
    if (m_tabOpenings)
        m_tabOpenings->windowAdopted(webView, isSplitView(webView), openerAddress, requestedUrl, fromLinkMenu);
}

// Hands a page-opened window to the capture layer under the storage name of its profile, which
// must therefore already be set; without a profile nothing is done.
void Kalvent::windowAdopted(const QVariant& view, const QVariant& opener)
{
    auto* webView = qobject_cast<QQuickWebEngineView*>(view.value<QObject*>());
    if (!webView || !webView->profile())
        return;
    auto* openerView = qobject_cast<QQuickWebEngineView*>(opener.value<QObject*>());
    // An entry written by windowOpening is kept, since its address was read earlier and the opener
    // may have moved on. Only when there is none is the opener noted here.
    if (!m_windowOpeners.contains(webView)) {
        connect(webView, &QObject::destroyed, this, [this, webView] { m_windowOpeners.remove(webView); });
        m_windowOpeners.insert(webView, {openerView, openerView ? shownAddress(openerView) : QString()});
    }
    WebEngineLayer::instance()->attachNewWindow(webView, openerView, webView->profile()->storageName());
}

void Kalvent::userOpenedTab(const QString& url, bool isSplit)
{
    if (m_tabOpenings)
        m_tabOpenings->userOpened(isSplit, url);
}

// Returns the view if it is a window opened by a page that still shows no page of its own, else
// null. A download started in an ordinary tab, or in a popup that shows a real page, therefore
// closes nothing.
QQuickWebEngineView* Kalvent::downloadCarrier(QQuickWebEngineView* view) const
{
    if (!view || !m_windowOpeners.contains(view))
        return nullptr;
    return shownAddress(view) == QLatin1String("about:blank") ? view : nullptr;
}

// Finds the page to show in place of the carrier. A null carrier has no entry in the map, so the
// default value gives null too; an opener that is itself blank does not count as an offering page.
QQuickWebEngineView* Kalvent::offeringPage(QQuickWebEngineView* carrier) const
{
    QQuickWebEngineView* opener = m_windowOpeners.value(carrier).view;
    if (!opener || opener == carrier)
        return nullptr;
    return shownAddress(opener) == QLatin1String("about:blank") ? nullptr : opener;
}

// Settles how the window was opened before writing the row that it was closed, so the two stand in
// that order. The row names the opener by its stored address. The signal is emitted even without
// tab records, and a null offering means there is no page to show instead.
void Kalvent::closeDownloadWindow(QQuickWebEngineView* carrier, QQuickWebEngineView* offering,
                                  const QString& downloadUrl)
{
    if (!carrier)
        return;
    if (m_tabOpenings) {
        m_tabOpenings->settle(carrier);
        recordEvent(new Event(Enums::EventType::Browser,
                              TabOpenings::carrierClosedText(m_windowOpeners.value(carrier).address), downloadUrl,
                              QString(), sideUserAgent(isSplitView(carrier)), QString(), QString(), QString(),
                              Enums::EvidenceType::Unknown),
                    false);
    }
    emit downloadWindowDone(carrier, offering);
}

// The certificate domain gets the wording for a refused load, every other domain that for a failed
// one. All texts, the title included, are read now and copied into the maker, because the row may
// wait for the tab's opening and the view may by then show something else.
void Kalvent::recordLoadFailure(QQuickWebEngineView* view, bool isSplit, const QWebEngineLoadingInfo& info)
{
    const QString url = info.url().toString();
    const QString description = info.errorDomain() == QWebEngineLoadingInfo::CertificateErrorDomain
                                    ? QLatin1String(CustodyText::PageLoadRefused)
                                    : QLatin1String(CustodyText::PageLoadFailed);
    const QString text = description.arg(loadErrorText(info));
    const QString agent = sideUserAgent(isSplit);
    const QString title = view->title();
    afterTabOpening(
        QVariant::fromValue(static_cast<QObject*>(view)),
        [text, url, agent, title] {
            return new Event(Enums::EventType::Browser, text, url, QString(), agent, QString(), title, QString(),
                             Enums::EvidenceType::Unknown);
        },
        false);
}

QQuickWebEngineProfile* Kalvent::webProfile(bool split) const
{
    return split ? m_splitProfile.data() : m_mainProfile.data();
}

// Records the TLS side of a finished load, from one of two sources. A refused certificate is asked
// for first and ends the matter; otherwise an HTTPS load waits for the layer's information.
// Everything needed later is copied out of info, which is valid only during the signal.
void Kalvent::observeTls(QQuickWebEngineView* view, bool isSplit, const QWebEngineLoadingInfo& info,
                         WebEngineRefusedCertificate* refused)
{
    if (!m_tlsCertificateTimeline || info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        return;
    const QUrl url = info.url();
    const QString status = profileLoadStatus(info.status());
    const int errorCode = info.errorCode();
    const bool errorPage = info.isErrorPage();
    // A load that ended at a refused certificate never had a response: the
    // certificate error is all the engine tells of its TLS.
    if (refused) {
        const QVariantMap tls = refused->take(info);
        if (!tls.isEmpty()) {
            recordTlsObservation(tls, isSplit, url, status, errorCode, errorPage);
            return;
        }
    }
    // The layer knows the TLS state of main-document loads over HTTPS only.
    if (url.scheme() != QLatin1String("https"))
        return;
    const QPointer<Kalvent> self(this);
    // The answer may come after up to 10000 ms, when the controller may be gone, hence the guarded
    // pointer. An empty map records nothing.
    WebEngineLayer::instance()->whenTlsInfo(
        view, url, TlsInfoWaitMs, [self, isSplit, url, status, errorCode, errorPage](const QVariantMap& tls) {
            if (self && !tls.isEmpty())
                self->recordTlsObservation(tls, isSplit, url, status, errorCode, errorPage);
        });
}

void Kalvent::recordTlsObservation(const QVariantMap& tls, bool isSplit, const QUrl& url, const QString& status,
                                   int errorCode, bool errorPage)
{
    // Checked again, because the layer's answer can arrive well after observeTls made the same
    // check.
    if (!m_tlsCertificateTimeline)
        return;
    const TlsCertificateObservation observation =
        TlsCertificateObservation::fromTlsInfo(tls, isSplit, url, status, errorCode, errorPage);
    if (!m_tlsCertificateTimeline->recordObservation(observation))
        qWarning().noquote() << "TLS certificate timeline observation rejected:"
                             << m_tlsCertificateTimeline->lastError();
}

// Builds the persistent profile of one side, owned by the controller, or returns null when the I2P
// proxy cannot be set. Storage name, proxy and paths are set before the caller gives the profile
// to a view, so no view loads through a half-configured one.
QQuickWebEngineProfile* Kalvent::createProfile(const QVariant& view, const QVariant& window, bool isSplit)
{
    Q_UNUSED(view)
    const QPointer<QQuickItem> item = qobject_cast<QQuickItem*>(window.value<QObject*>());
    auto* profile = new QQuickWebEngineProfile(this);
    const QString storageName = isSplit ? ProfileStorageName + SplitSuffix : ProfileStorageName;
    profile->setStorageName(storageName);
    WebEngineProfileExtension* extension = WebEngineProfileExtension::of(profile);
    // A profile that could not be isolated is deleted and not used with some other route.
    // initBrowser then reports that the view has no profile.
    if (m_config->i2pEnabled() && !extension->setIsolatedProxy(QNetworkProxy::applicationProxy())) {
        qCritical() << "Refusing to open a browser profile without I2P isolation.";
        delete profile;
        return nullptr;
    }

    const QString folder =
        isSplit ? m_storage->BrowserProfileDirecotry() + SplitSuffix : m_storage->BrowserProfileDirecotry();
    profile->setHttpCacheType(QQuickWebEngineProfile::DiskHttpCache);
    profile->setOffTheRecord(false);
    profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::ForcePersistentCookies);
    // Zero does not switch the cache off: Qt WebEngine then chooses the size by itself.
    profile->setHttpCacheMaximumSize(0);
    profile->setCachePath(folder);
    profile->setDownloadPath(folder);
    profile->setPersistentStoragePath(folder);

    // Read once, from the default profile and not from this one, whose agent the policy is about
    // to change. A later reapply thus starts from the same engine value and does not build on its
    // own earlier result.
    const QString engineAgent = QQuickWebEngineProfile::defaultProfile()->httpUserAgent();
    const QStringList fullAgentHosts = m_forensics ? m_forensics->fullUserAgentHosts : QStringList();
    QMap<QString, QString> webAppAgents;
    if (m_forensics) {
        for (const QString& domain : m_forensics->webApps())
            webAppAgents.insert(domain, m_forensics->getWebAppUAByDomain(domain));
    }
    applyProfileUserAgentPolicy(profile, isSplit, engineAgent, fullAgentHosts, webAppAgents);
    // The host list and web app agents are the copies taken at creation; only the configured agent
    // is read afresh. The profile is the connection's context, so the captured pointer is not used
    // after its deletion.
    const auto reapply = [this, profile, isSplit, engineAgent, fullAgentHosts, webAppAgents] {
        applyProfileUserAgentPolicy(profile, isSplit, engineAgent, fullAgentHosts, webAppAgents);
    };
    if (isSplit)
        connect(m_config.get(), &Configuration::splitAgentChanged, profile, reapply);
    else
        connect(m_config.get(), &Configuration::defaultAgentChanged, profile, reapply);

    if (m_interceptor)
        m_interceptor->installOnProfile(extension, storageName);
    // Cookies are exported from the main profile only, so the split side leaves m_cookieExporter
    // alone.
    if (!isSplit) {
        m_cookieExporter = new CookieExporter(profile->persistentStoragePath(), this);
        m_cookieExporter->attachCookieStore(profile->cookieStore());
    }
    if (m_cookieTimeline &&
        !m_cookieTimeline->attachProfile(profile, isSplit ? QStringLiteral("split") : QStringLiteral("main")))
        qWarning().noquote() << "Cookie timeline profile attachment failed:" << m_cookieTimeline->lastError();
    profile->setProperty("quorvexSplitProfile", isSplit);
    if (m_config->secureDownload()) {
        const QPointer<Kalvent> self(this);
        // True keeps a download in the memory folder, false sends it to disk. With the controller
        // gone the answer is true. The filter is set only in a secure session.
        extension->setMemoryDownloadFilter([self](const QUrl& url) { return !self || self->memoryDownloadFilter(url); },
                                           m_memoryDownloadLimit);
    }
    connect(profile, &QQuickWebEngineProfile::downloadRequested, this,
            [this, profile, item, isSplit](QQuickWebEngineDownloadRequest* request) {
                // The side and the window item are bound here, as the request itself does not tell
                // them. The item is a QPointer and arrives as null if the window has been
                // destroyed.
                handleDownloadRequest(request, profile, item, isSplit);
            });
    return profile;
}

// Combines the engine's agent, the agent configured for this side, the hosts that get the full
// agent and the per-domain web app agents. The policy is kept in the member of its side and then
// applied through the interceptor if there is one, else directly on the profile.
void Kalvent::applyProfileUserAgentPolicy(QQuickWebEngineProfile* profile, bool isSplit, const QString& engineAgent,
                                          const QStringList& fullAgentHosts, const QMap<QString, QString>& webAppAgents)
{
    const QString configured = isSplit ? m_config->splitAgent() : m_config->defaultAgent();
    const BrowserUserAgentPolicy policy =
        BrowserUserAgentPolicy::create(engineAgent, configured, fullAgentHosts, webAppAgents);
    (isSplit ? m_splitAgentPolicy : m_mainAgentPolicy) = policy;
    WebEngineProfileExtension* extension = WebEngineProfileExtension::of(profile);
    if (m_interceptor)
        m_interceptor->applyUserAgentPolicy(extension, isSplit, policy);
    else
        extension->setHttpUserAgentPolicy(policy.userAgent, policy.hostAgents);
}

// True means the download may stay in memory. The address plays no part: while evidence waits for
// a file, or a page archive was asked for, the answer is false, because those files must exist on
// disk.
bool Kalvent::memoryDownloadFilter(const QUrl& url) const
{
    Q_UNUSED(url)
    if (!m_forensics)
        return true;
    // A file the capture waits for, and the page archive, go to disk.
    if (m_forensics->IsWaitingForDownload())
        return false;
    return m_forensics->mshtmlRequestType == Enums::MSHTMLRequestTypes::None;
}

// Decides in a fixed order: a transfer the engine took up again, a file that evidence waits for,
// the page archive, a download met by the crawler, one that comes at a bad time, and last a
// download of its own. The order carries meaning: a waited-for file is taken even while the
// session is busy or crawling.
void Kalvent::handleDownloadRequest(QQuickWebEngineDownloadRequest* request, QQuickWebEngineProfile* profile,
                                    QQuickItem* item, bool isSplit)
{
    qDebug() << "downloadRequested";
    if (!request || request->state() != QWebEngineDownloadRequest::DownloadRequested)
        return;
    // The engine offers a transfer that it took again by itself as a new
    // request of the same download, once that request was answered or failed.
    const quint64 transfer = downloadTransferKey(request, isSplit);
    // A request claimed as the continuation of a known transfer is finished here. Going on would
    // treat the same file as a new download.
    if (m_transfers && m_transfers->takeOffer(request, transfer))
        return;
    // A window that a page opened only for this download closes, as a browser
    // closes it: at once when the page that offered the download is shown in
    // its place, else once the download's own evidence, which shows that
    // window, no longer needs it.
    QQuickWebEngineView* carrier = downloadCarrier(request->view());
    QQuickWebEngineView* offering = offeringPage(carrier);
    const QString downloadUrl = request->url().toString();
    if (carrier && offering)
        closeDownloadWindow(carrier, offering, downloadUrl);
    const QPointer<QQuickWebEngineView> leftOpen(carrier && !offering ? carrier : nullptr);
    // Runs at whichever return below is taken. The window stays open only if this very request
    // became the standalone download; comparing the id keeps another download still in progress
    // from holding this window open. The id is copied since the request may be gone by then.
    const auto closeLeftOpen = qScopeGuard([this, leftOpen, downloadUrl, id = request->id()] {
        if (leftOpen && (m_standaloneDownloadId.isEmpty() || m_standaloneRequestId != id))
            closeDownloadWindow(leftOpen, nullptr, downloadUrl);
    });
    // A secure session's download is accepted into the layer's memory folder here.
    WebEngineProfileExtension::of(profile)->handleDownloadRequest(request);

    const bool crawling = m_crawler && m_crawler->isCrawling();
    const bool savePage = request->isSavePageDownload();
    const bool waiting = m_forensics && m_forensics->IsWaitingForDownload();
    qDebug() << "download suggestedFileName" << request->suggestedFileName();
    qDebug() << "download url" << request->url();

    // What arrives of a file and how its transfer ends go to the HAR entry of
    // its answer, also where it is refused.
    const bool admitted = !savePage && (waiting || !(crawling || m_isBusy || m_closing));
    if (!savePage && m_transfers) {
        // What a request that the engine sends again brings goes where the
        // file's bytes may be: a memory download's folder, else the
        // session's temporary folder, never the evidence's.
        WebEngineProfileExtension* extension = WebEngineProfileExtension::of(profile);
        m_transfers->offered(request, transfer, admitted,
                             extension->isMemoryDownload(request) ? extension->memoryDownloadFolder()
                                                                  : m_storage->TempDirectory());
    }
    if (!savePage && waiting) {
        qDebug() << "download as part of evidence called";
        doDownload(request, profile, item, true, isSplit);
        return;
    }
    if (savePage && m_forensics && m_forensics->mshtmlRequestType != Enums::MSHTMLRequestTypes::None) {
        m_forensics->mhtmlDownloadSeen = true;
        qDebug() << "evidence downloadRequested _forensics->CurrentSide" << int(m_forensics->CurrentSide);
        const QString target = pageArchivePath(QStringLiteral("MHTML"), QStringLiteral("mhtml"));
        // Clears the request for an archive, so a further save-page download is rejected below
        // unless one is asked for again. The target path is computed before this.
        m_forensics->mshtmlRequestType = Enums::MSHTMLRequestTypes::None;
        const QFileInfo targetInfo(target);
        request->setDownloadFileName(targetInfo.fileName());
        request->setDownloadDirectory(targetInfo.absolutePath());
        if (!m_videoEvidenceId.isEmpty())
            m_downloadRequests.append(QPointer<QQuickWebEngineDownloadRequest>(request));
        qDebug() << "connect statechanges";
        // The video evidence id and its cancel flag are copied, so the finished archive is
        // credited to the evidence it was requested for even if the members change meanwhile.
        const QString videoEvidenceId = m_videoEvidenceId;
        const std::shared_ptr<std::atomic_bool> videoCancelled =
            m_videoEvidenceId.isEmpty() ? nullptr : m_videoCancelFlag;
        const QPointer<QQuickWebEngineDownloadRequest> guarded(request);
        connect(request, &QWebEngineDownloadRequest::stateChanged, this,
                [this, videoEvidenceId, videoCancelled, target, guarded, isSplit](int state) {
                    mhtmlSaveStateChanged(state, videoEvidenceId, videoCancelled, target, guarded, isSplit);
                });
        // Name, folder and the state handler are set before this call: Qt takes the target only
        // until the request is accepted, and the handler must not miss the first change.
        request->accept();
        return;
    }
    if (crawling) {
        // Both values are read before the request is cancelled, so the later resume can tell
        // whether the crawler still stands at the same page.
        const bool crawlerWaiting = m_crawler->isWaiting();
        const QString crawlerUrl = m_crawler->currentUrl();
        qWarning() << "Crawler skipped file download" << request->url();
        recordEvent(new Event(Enums::EventType::System,
                              QString::fromLatin1(CustodyText::CrawlerSkippedDownload).arg(request->url().toString()),
                              Enums::EvidenceType::Unknown),
                    false);
        // Must be cleared before the queued resume runs, which returns at once while the crawler
        // is still waiting.
        if (crawlerWaiting)
            m_crawler->setIsWaiting(false);
        request->cancel();
        // Queued, so the crawler moves on after this handler has returned and not from inside the
        // engine's download signal.
        if (crawlerWaiting)
            QTimer::singleShot(0, this, [this, crawlerUrl] { resumeCrawlAfterSkippedDownload(crawlerUrl); });
        return;
    }
    if (m_isBusy || savePage || m_closing) {
        qWarning() << "Unexpected download rejected: evidence is not waiting for a file"
                   << "evidence" << m_session->evidenceId() << request->url();
        request->cancel();
        return;
    }
    doDownload(request, profile, item, false, isSplit);
}

// Moves the crawl on only if nothing else has done so. If the crawler was at page A when the file
// was skipped and is already at page B, the addresses differ and next() is not called, so B is not
// passed over.
void Kalvent::resumeCrawlAfterSkippedDownload(const QString& url)
{
    if (m_closing || !m_crawler || !m_crawler->isCrawling() || m_crawler->isCanceled() || m_crawler->isWaiting())
        return;
    if (m_crawler->currentUrl() == url)
        m_crawler->next();
}
