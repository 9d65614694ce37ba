/*
 * Turns what happens while a web view starts into JSON log records, limited in number. The
 * handlers for navigation requests, load changes and renderer terminations choose their own fields
 * and hand them to writeBrowserStartup, which adds the common fields, numbers the record and
 * enforces the limit. They share the view's BrowserStartupTrace: a load start advances its
 * navigation counter, and the request and load handlers read that counter to fall silent after the
 * first loads. Addresses enter a record only through sanitizedUrl.
 */
#include "browser/controller/BrowserStartupTrace.h"

#include "browser/logging/BrowserLogCategories.h"
#include "browser/webengine/WebEngineLoadingTls.h"
#include "core/logging/MessageLog.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QCoreApplication>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>

namespace {

// A status outside the four known values gives a null string. The record stays readable all the
// same, because traceLoadingChanged writes the number beside the word as "status_code".
QString startupLoadStatusWord(int status)
{
    switch (status) {
    case BrowserStartupLoad::Started:
        return QStringLiteral("started");
    case BrowserStartupLoad::Stopped:
        return QStringLiteral("stopped");
    case BrowserStartupLoad::Succeeded:
        return QStringLiteral("succeeded");
    case BrowserStartupLoad::Failed:
        return QStringLiteral("failed");
    default:
        return QString();
    }
}

} // namespace

QString BrowserStartupDiagnostics::sanitizedUrl(const QUrl& url)
{
    // Must come before the validity test: a default-constructed QUrl is both empty and invalid,
    // and would otherwise be reported as "(invalid)".
    if (url.isEmpty())
        return QStringLiteral("(empty)");
    if (!url.isValid())
        return QStringLiteral("(invalid)");
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws") ||
        scheme == QLatin1String("wss")) {
        if (url.host(QUrl::FullyDecoded).isEmpty())
            return scheme + QStringLiteral(":(no-host)");
        // Built up from an empty QUrl instead of stripping the given one, so a component that is
        // not copied here cannot reach the log. An https address with a user name, port 8443, a
        // path and a query keeps just its scheme, host and port.
        QUrl origin;
        origin.setScheme(scheme);
        origin.setHost(url.host(QUrl::FullyDecoded));
        // QUrl gives -1 when the address names no port. A port that is written out is kept, even
        // where it is the scheme's usual one.
        if (url.port() != -1)
            origin.setPort(url.port());
        return origin.toString(QUrl::FullyEncoded);
    }
    // The whole address is compared, so about:blank with a query or fragment does not match and
    // becomes "about:(redacted)" below.
    if (url == QUrl(QStringLiteral("about:blank")))
        return QStringLiteral("about:blank");
    if (!scheme.isEmpty())
        return scheme + QStringLiteral(":(redacted)");
    return QStringLiteral("(relative-url-redacted)");
}

BrowserStartupLoad BrowserStartupLoad::fromLoadingInfo(const QWebEngineLoadingInfo& info, const QVariantMap& tls)
{
    BrowserStartupLoad load;
    load.url = info.url();
    // The engine's number is kept as it is, so the values of BrowserStartupLoad::Status must stay
    // equal to those of QWebEngineLoadingInfo::LoadStatus: started 0, stopped 1, succeeded 2,
    // failed 3.
    load.status = int(info.status());
    load.errorCode = info.errorCode();
    load.errorDomain = int(info.errorDomain());
    load.errorPage = info.isErrorPage();
    // This engine does not tell a download apart in its loading information.
    load.download = false;
    load.tls = tls;
    return load;
}

void writeBrowserStartup(const QSharedPointer<BrowserStartupTrace>& trace, QQuickWebEngineView* view,
                         const QString& stage, QJsonObject fields)
{
    if (!trace || trace->recordCount >= BrowserStartupTrace::RecordLimit)
        return;
    QString written = stage;
    // With a limit of 64, the call that finds 63 records raises the count to 64 and gives up its
    // own stage and fields for the limit notice. That leaves room for 63 records with content. The
    // fields come by value, so clearing them does not touch the caller's object.
    if (++trace->recordCount == BrowserStartupTrace::RecordLimit) {
        fields = QJsonObject();
        written = QStringLiteral("logging-limit-reached");
    }
    // The common fields go in after the caller's, and QJsonObject::insert replaces an existing
    // key, so a handler cannot override them by using the same name.
    fields.insert(QStringLiteral("event"), QStringLiteral("browser_startup"));
    fields.insert(QStringLiteral("stage"), written);
    fields.insert(QStringLiteral("pid"), QCoreApplication::applicationPid());
    fields.insert(QStringLiteral("acquisition"), trace->acquisitionId);
    fields.insert(QStringLiteral("review"), trace->review);
    fields.insert(QStringLiteral("view"), trace->viewNumber);
    fields.insert(QStringLiteral("profile"), trace->profile);
    fields.insert(QStringLiteral("sequence"), trace->recordCount);
    fields.insert(QStringLiteral("elapsed_ms"), trace->elapsed.elapsed());
    fields.insert(QStringLiteral("navigation"), trace->navigationCount);
    // This is the view's address at the time of writing, which can differ from the
    // "requested_origin" of the load being reported.
    if (view)
        fields.insert(QStringLiteral("current_origin"), BrowserStartupDiagnostics::sanitizedUrl(view->url()));
    // The count has already advanced, so records that a disabled category does not write use up
    // the limit as well.
    if (browserStartupLog().isInfoEnabled())
        writeJsonRecord(browserStartupLog, fields);
}

void traceNavigationRequested(const QSharedPointer<BrowserStartupTrace>& trace, QQuickWebEngineView* view,
                              const QWebEngineNavigationRequest& request)
{
    // The counter holds the loads started so far, not this request. With three traced navigations,
    // a request made after the third start still passes (3 > 3 is false), while one made after the
    // fourth start is dropped.
    if (!trace || !request.isMainFrame() || trace->navigationCount > BrowserStartupTrace::TracedNavigations)
        return;
    writeBrowserStartup(trace, view, QStringLiteral("navigation-requested"),
                        {{QStringLiteral("requested_origin"), BrowserStartupDiagnostics::sanitizedUrl(request.url())},
                         {QStringLiteral("navigation_type"), int(request.navigationType())}});
}

void traceLoadingChanged(const QSharedPointer<BrowserStartupTrace>& trace, QQuickWebEngineView* view,
                         const BrowserStartupLoad& load)
{
    if (!trace)
        return;
    // Counted before the test below, so a start is judged with itself included: the fourth one
    // already finds a count of 4 and is not recorded.
    if (load.status == BrowserStartupLoad::Started) {
        ++trace->navigationCount;
        trace->navigation.restart();
    }
    // A failure is recorded however many navigations came before it; other statuses stop after the
    // traced ones. The record limit is tested here too, which spares building fields that
    // writeBrowserStartup would drop.
    if ((load.status != BrowserStartupLoad::Failed &&
         trace->navigationCount > BrowserStartupTrace::TracedNavigations) ||
        trace->recordCount >= BrowserStartupTrace::RecordLimit)
        return;
    QJsonObject fields{{QStringLiteral("status"), startupLoadStatusWord(load.status)},
                       {QStringLiteral("status_code"), load.status},
                       {QStringLiteral("requested_origin"), BrowserStartupDiagnostics::sanitizedUrl(load.url)},
                       {QStringLiteral("error_code"), load.errorCode},
                       {QStringLiteral("error_domain"), load.errorDomain},
                       {QStringLiteral("error_page"), load.errorPage},
                       {QStringLiteral("is_download"), load.download}};
    if (trace->navigation.isValid())
        fields.insert(QStringLiteral("navigation_elapsed_ms"), trace->navigation.elapsed());
    // Tells a load without TLS information from one whose map merely lacks some keys, since the
    // fields below fall back to defaults such as 0, false or an empty text.
    fields.insert(QStringLiteral("tls_info_available"), !load.tls.isEmpty());
    if (!load.tls.isEmpty()) {
        const QVariantMap& tls = load.tls;
        fields.insert(QStringLiteral("tls_navigation_id"),
                      tls.value(QLatin1String(WebEngineLoadingTls::NavigationId), 0).toLongLong());
        // Without a code of its own in the map, the record repeats the load's general error code.
        fields.insert(QStringLiteral("tls_net_error"),
                      tls.value(QLatin1String(WebEngineLoadingTls::NetErrorCode), load.errorCode).toInt());
        fields.insert(QStringLiteral("committed"),
                      tls.value(QLatin1String(WebEngineLoadingTls::Committed), false).toBool());
        fields.insert(QStringLiteral("response_cached"),
                      tls.value(QLatin1String(WebEngineLoadingTls::ResponseCached), false).toBool());
        // The texts are cut to a fixed length to keep a record short whatever the map holds.
        fields.insert(QStringLiteral("remote_endpoint"),
                      tls.value(QLatin1String(WebEngineLoadingTls::RemoteEndpoint)).toString().left(128));
        fields.insert(QStringLiteral("connection_info"),
                      tls.value(QLatin1String(WebEngineLoadingTls::ConnectionInfo)).toString().left(128));
        fields.insert(QStringLiteral("tls_version"),
                      tls.value(QLatin1String(WebEngineLoadingTls::TlsVersion)).toString().left(32));
    }
    writeBrowserStartup(trace, view, QStringLiteral("loading-changed"), fields);
}

// Not subject to the navigation count, so a termination late in the session is still recorded
// while the record limit allows it. A null trace is handled by writeBrowserStartup.
void traceRenderProcessTerminated(const QSharedPointer<BrowserStartupTrace>& trace, QQuickWebEngineView* view,
                                  int terminationStatus, int exitCode)
{
    writeBrowserStartup(
        trace, view, QStringLiteral("render-process-terminated"),
        {{QStringLiteral("termination_status"), terminationStatus}, {QStringLiteral("exit_code"), exitCode}});
}
