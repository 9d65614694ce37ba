#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QQuickWebEngineView;
class QWebEngineLoadingInfo;
class QWebEngineNavigationRequest;

// The start-up trace of one web view: a bounded series of one-line JSON records
// on "quorvex.browser.startup" about how the view came up and loaded its first
// pages. Shared between the controller's map and the handlers of the view.
struct BrowserStartupTrace
{
    static constexpr int RecordLimit = 64;
    static constexpr int TracedNavigations = 3;

    QElapsedTimer elapsed;    // started at creation
    QElapsedTimer navigation; // invalid until the first load start, restarted at each
    QString acquisitionId;
    QString profile = QStringLiteral("unassigned");
    qint32 viewNumber = 0;
    qint32 recordCount = 0;
    qint32 navigationCount = 0;
    bool review = false;
};

namespace BrowserStartupDiagnostics {
// What a trace record says of an address: the origin of a web address, a fixed
// placeholder for anything else. Paths, queries, fragments and user information
// never appear.
QString sanitizedUrl(const QUrl& url);
} // namespace BrowserStartupDiagnostics

// One load of a view as the trace records it.
struct BrowserStartupLoad
{
    enum Status { Started = 0, Stopped = 1, Succeeded = 2, Failed = 3 };

    QUrl url;
    int status = Started;
    int errorCode = 0;
    int errorDomain = 0;
    bool errorPage = false;
    bool download = false;
    QVariantMap tls; // the load's TLS information; empty when none is known

    static BrowserStartupLoad fromLoadingInfo(const QWebEngineLoadingInfo& info, const QVariantMap& tls);
};

// Writes one record of the trace: nothing once 64 were written; the 64th only
// says that the limit was reached. "current_origin" only when a view is given.
void writeBrowserStartup(const QSharedPointer<BrowserStartupTrace>& trace, QQuickWebEngineView* view,
                         const QString& stage, QJsonObject fields);

// The handlers connected to each traced view.
void traceNavigationRequested(const QSharedPointer<BrowserStartupTrace>& trace, QQuickWebEngineView* view,
                              const QWebEngineNavigationRequest& request);
void traceLoadingChanged(const QSharedPointer<BrowserStartupTrace>& trace, QQuickWebEngineView* view,
                         const BrowserStartupLoad& load);
// Writes the record of a renderer termination; the controller then decides on
// the crash notice.
void traceRenderProcessTerminated(const QSharedPointer<BrowserStartupTrace>& trace, QQuickWebEngineView* view,
                                  int terminationStatus, int exitCode);
