#pragma once

#include "velmo_forensics_export.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <functional>

class QQuickWebEngineView;

// The page scripts of the guard (script world 42).
namespace AutoscrollGuardScript {
// The page object `window.__qxvAutoscrollGuard`, applied as "(run, elementMode)":
// %1 the run id as a JSON string literal, %2 "true" in element mode, else "false".
// The service setting of the video platform's web domain, and its default.
inline constexpr const char VideoDomainSetting[] = "videoYoutubeDomain";
inline constexpr const char VideoDomainDefault[] = "youtube.com";
// The platforms' web domains are the service settings of the first social
// platform and of the video platform.
VELMO_FORENSICS_EXPORT QString Begin();
// A text as a JSON string literal, quotes included.
VELMO_FORENSICS_EXPORT QString stringLiteral(const QString& text);
// The status poll.
inline constexpr const char Status[] = "window.__qxvAutoscrollGuard ? window.__qxvAutoscrollGuard.status() : null";
// Ends the page object of a run.
inline constexpr const char Dispose[] = "if(window.__qxvAutoscrollGuard) window.__qxvAutoscrollGuard.dispose();";
} // namespace AutoscrollGuardScript

// Binds one autoscroll run to the identity of the page at its start and stops it
// at the first change: a main-frame navigation (refused), a new load, a renderer
// loss, the view's destruction, or what the page object finds changed (address,
// selected element, post dialog, post or video identity). The first failure of a
// run is kept and reported once through the failure callback.
class VELMO_FORENSICS_EXPORT AutoscrollGuard : public QObject
{
public:
    // One evaluation in flight, shared by the guard, the script's result and
    // every nested wait that joined it.
    struct Request
    {
        QString run;
        QString operation;
        quint64 generation = 0;
        quint64 sequence = 0;
        QElapsedTimer elapsed;
        bool done = false;
        bool accepted = false;
        QList<QPointer<QEventLoop>> waiters;
    };

    explicit AutoscrollGuard(QObject* parent = nullptr);
    ~AutoscrollGuard() override;

    // Starts a run on the view (stopping any earlier one); true when the page
    // accepted the begin script. Without a view the run fails at once with
    // "view-unavailable".
    bool begin(QQuickWebEngineView* view, bool elementMode, std::function<void(const QString& reason)> callback);
    // Runs a guard script as a request and waits for it; true only for an
    // accepted status of the current run. A call made while a request is pending
    // joins that request.
    bool evaluate(const QString& script, const QString& operation);
    static bool await(QPointer<AutoscrollGuard> guard, QSharedPointer<Request> request);
    // Checks one status object of the page.
    bool accept(const QVariant& value);
    void record(const QVariantMap& status);
    // Records the first failure of an active run and reports it.
    void fail(const QString& reason);
    void cancelRequest();
    // Ends the run: no more watching, the page object disposed.
    void stop();
    // How long a request may wait for the page's answer (300,000 ms unless set).
    void setResponseDeadline(int milliseconds) { deadline.setInterval(milliseconds); }

    bool isActive() const { return active; }
    QString failure() const { return failureReason; }
    QString run() const { return runId; }
    bool requestPending() const { return currentRequest && !currentRequest->done; }
    QVariantMap selectedGeometry() const { return geometry; }
    int lastObservedClick() const { return observedClick; }

private:
    bool requestIsCurrent(const QSharedPointer<Request>& request) const;
    void onResult(const QSharedPointer<Request>& request, const QVariant& value);
    void onDeadline();

    QPointer<QQuickWebEngineView> view;
    QList<QMetaObject::Connection> connections;
    QTimer deadline;
    QSharedPointer<Request> currentRequest;
    QString runId;
    QString failureReason;
    QVariantMap geometry;
    std::function<void(const QString&)> failureCallback;
    quint64 generation = 0;
    quint64 requestSequence = 0;
    bool active = false;
    int observedClick = 0;
    int reportedDrops = 0;
};
