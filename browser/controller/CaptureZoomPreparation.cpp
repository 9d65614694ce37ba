/*
 * Runs one zoom preparation as a chain of event-loop steps ending in a single callback. start()
 * queues begin(), which connects the signals that abort the run, sets the zoom factors and
 * installs a probe in each reset page. pollViews() asks the probes until pollResult() finds no
 * view still waiting, and awaitSceneFrame() then waits for the windows to swap a frame. Success
 * and failure alike go through finish(), which records the outcome and queues continuation(); that
 * step checks the views again and calls back. Until then a success can still turn into a failure,
 * never the reverse.
 */
#include "browser/controller/CaptureZoomPreparation.h"

#include "browser/consent/ConsentFrame.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QDebug>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QVariantMap>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>

#include <cmath>
#include <utility>

namespace {

bool ratiosMatch(double first, double second)
{
    return std::abs(first - second) <= CaptureZoomPreparation::RatioTolerance;
}

// One capture's preparation; a child of its owner.
class ZoomPreparation : public QObject
{
public:
    ZoomPreparation(QObject* owner, const QList<QQuickWebEngineView*>& list, CaptureZoomPreparation::Callback callback,
                    int deadlineMs);
    ~ZoomPreparation() override;

    void begin();

private:
    // What begin() saw of a view, kept so that pollViews() and unchanged() can tell whether its
    // page, frame or display changed since. The list is filled in the constructor and not resized
    // later, so script callbacks can name an entry by its index.
    struct ViewState
    {
        QPointer<QQuickWebEngineView> view;
        ConsentFrame mainFrame;
        QUrl url;
        double devicePixelRatio = 1.0;
        bool resetRequired = false;
        bool layoutReady = false;
        // Limits a view to one unanswered script, and keeps the status from being asked before the
        // installing script has answered.
        bool requestPending = false;
        bool probeInstalled = false;
    };

    void pollViews();
    void awaitSceneFrame();
    void finish(bool ok, const QString& reason);
    void removeProbes();
    void beginResult(qsizetype index, const QVariant& result);
    void pollResult(qsizetype index, const QVariant& result);
    void frameSwapped(const QPointer<QQuickWindow>& window);
    void continuation();
    bool unchanged(const ViewState& state) const;
    void dropConnections();
    template <typename Sender, typename Signal, typename Slot>
    void watch(Sender* sender, Signal signal, Slot slot, Qt::ConnectionType type = Qt::AutoConnection)
    {
        connections.append(connect(sender, signal, this, std::move(slot), type));
    }

    QPointer<QObject> owner;
    CaptureZoomPreparation::Callback callback;
    QString key;
    QList<ViewState> views;
    QList<QMetaObject::Connection> connections;
    // Windows that still owe a frame, one entry however many views they show. The raw pointers
    // serve as keys and are not dereferenced.
    QSet<QQuickWindow*> pendingWindows;
    QTimer deadline;
    QTimer pollTimer;
    bool awaitingFrame = false;
    bool finished = false;
    // Set from the first finish() until continuation() has read the outcome: the span in which a
    // success can be withdrawn.
    bool continuationPending = false;
    bool succeeded = false;
    QString reason;
    int deadlineMs = CaptureZoomPreparation::DeadlineMs;
};

// Null entries and repeats are dropped, so no view gets two probes. The key holds a fresh UUID,
// which keeps two preparations on the same page from touching each other's probe.
ZoomPreparation::ZoomPreparation(QObject* owner, const QList<QQuickWebEngineView*>& list,
                                 CaptureZoomPreparation::Callback callback, int deadlineMs)
    : QObject(owner), owner(owner), callback(std::move(callback)),
      key(QStringLiteral("__quorvexCaptureZoom_") + QUuid::createUuid().toString(QUuid::Id128)), deadlineMs(deadlineMs)
{
    QList<QQuickWebEngineView*> taken;
    for (QQuickWebEngineView* view : list) {
        if (!view || taken.contains(view))
            continue;
        taken.append(view);
        ViewState state;
        state.view = view;
        views.append(state);
    }
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, this, [this] { finish(false, QStringLiteral("zoom-layout-timeout")); });
    pollTimer.setInterval(CaptureZoomPreparation::PollMs);
    connect(&pollTimer, &QTimer::timeout, this, [this] { pollViews(); });
}

// Also runs when the owner is destroyed in mid-preparation: no callback is made, but pages that
// outlive this object must still lose their probes.
ZoomPreparation::~ZoomPreparation()
{
    deadline.stop();
    pollTimer.stop();
    dropConnections();
    removeProbes();
}

void ZoomPreparation::dropConnections()
{
    for (const QMetaObject::Connection& connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
}

// Works in three passes: record and connect the views, change the zoom factors, install the
// probes. A failure in the first pass therefore leaves the zoom factors untouched, and signals
// raised by the second already find their handlers.
void ZoomPreparation::begin()
{
    if (views.isEmpty()) {
        finish(false, QStringLiteral("no-web-view"));
        return;
    }
    int resets = 0;
    for (ViewState& state : views) {
        QQuickWebEngineView* view = state.view;
        if (!view) {
            finish(false, QStringLiteral("view-destroyed"));
            return;
        }
        watch(view, &QObject::destroyed, [this] { finish(false, QStringLiteral("view-destroyed")); });
        watch(view, &QQuickWebEngineView::urlChanged, [this] { finish(false, QStringLiteral("page-changed")); });
        watch(view, &QQuickWebEngineView::loadingChanged, [this](const QWebEngineLoadingInfo& info) {
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                finish(false, QStringLiteral("page-navigation-started"));
        });
        // Neither accepted nor refused here: the view's own handlers decide.
        watch(view, &QQuickWebEngineView::navigationRequested, [this](QWebEngineNavigationRequest* request) {
            if (request && request->isMainFrame())
                finish(false, QStringLiteral("page-navigation-requested"));
        });
        watch(view, &QQuickWebEngineView::renderProcessTerminated,
              [this] { finish(false, QStringLiteral("renderer-terminated")); });
        watch(view, &QQuickWebEngineView::zoomFactorChanged, [this](qreal factor) {
            // The reset itself can raise this signal with 1, which must pass; a change to 1.1
            // aborts.
            if (!CaptureZoomPreparation::countsAsOne(factor))
                finish(false, QStringLiteral("zoom-changed-during-preparation"));
        });

        const qreal factor = view->zoomFactor();
        state.resetRequired = !CaptureZoomPreparation::countsAsOne(factor);
        state.layoutReady = !state.resetRequired;
        state.url = view->url();
        state.mainFrame = ConsentFrame::mainFrame(view);
        QQuickWindow* window = view->window();
        // This is the ratio the page must report at zoom 1: on a display at 2, a page zoomed to
        // 1.5 reports 3 and has to come back to 2. The fallback of 1.0 stays only with views that
        // need no reset, as the others fail below without a window.
        state.devicePixelRatio = window ? window->devicePixelRatio() : 1.0;
        if (!state.resetRequired)
            continue;
        if (!window) {
            finish(false, QStringLiteral("view-has-no-window"));
            return;
        }
        if (!state.mainFrame.isValid()) {
            finish(false, QStringLiteral("page-frame-unavailable"));
            return;
        }
        ++resets;
        qInfo().noquote() << "Capture zoom preparation: reset view" << resets << "from" << factor << "to 1; display DPR"
                          << state.devicePixelRatio;
    }
    if (resets == 0) {
        finish(true, QString());
        return;
    }

    deadline.start(deadlineMs);
    for (ViewState& state : views) {
        if (state.resetRequired && state.view)
            state.view->setZoomFactor(1.0);
        // Setting the factor can emit signals that call finish() on the spot. finish() only queues
        // the continuation and deletes nothing, so the member can still be read here.
        if (finished)
            return;
    }
    const QPointer<ZoomPreparation> self(this);
    for (qsizetype index = 0; index < views.size(); ++index) {
        ViewState& state = views[index];
        if (!state.resetRequired)
            continue;
        state.requestPending = true;
        state.probeInstalled = true;
        state.mainFrame.runJavaScript(CaptureZoomPreparation::ScriptWorld,
                                      CaptureZoomPreparationScripts::begin(key, state.devicePixelRatio), this,
                                      [self, index](const QVariant& result, const QUrl&) {
                                          if (self)
                                              self->beginResult(index, result);
                                      });
        if (finished)
            return;
    }
    pollTimer.start();
}

// Only a real boolean true counts; the invalid value of a script that gave no result ends the run
// here instead of at the deadline.
void ZoomPreparation::beginResult(qsizetype index, const QVariant& result)
{
    if (finished)
        return;
    views[index].requestPending = false;
    if (result.metaType().id() != QMetaType::Bool || !result.toBool())
        finish(false, QStringLiteral("layout-probe-unavailable"));
}

// The zoom is checked for ready views too, while the display and frame checks and the status
// request are for views still waiting with no answer outstanding.
void ZoomPreparation::pollViews()
{
    if (finished || awaitingFrame)
        return;
    const QPointer<ZoomPreparation> self(this);
    for (qsizetype index = 0; index < views.size(); ++index) {
        ViewState& state = views[index];
        QQuickWebEngineView* view = state.view;
        if (!view || !CaptureZoomPreparation::countsAsOne(view->zoomFactor())) {
            finish(false, QStringLiteral("view-or-zoom-changed"));
            return;
        }
        if (state.layoutReady || state.requestPending)
            continue;
        QQuickWindow* window = view->window();
        if (!window || !ratiosMatch(window->devicePixelRatio(), state.devicePixelRatio)) {
            finish(false, QStringLiteral("display-scale-changed"));
            return;
        }
        // Qt 6.4 knows only the main frame, which lives as long as its view.
        if (!state.mainFrame.isValid() || ConsentFrame::mainFrame(view) != state.mainFrame) {
            finish(false, QStringLiteral("page-frame-changed"));
            return;
        }
        state.requestPending = true;
        state.mainFrame.runJavaScript(CaptureZoomPreparation::ScriptWorld, CaptureZoomPreparationScripts::status(key),
                                      this, [self, index](const QVariant& result, const QUrl&) {
                                          if (self)
                                              self->pollResult(index, result);
                                      });
        if (finished)
            return;
    }
}

// toMap() turns an answer that is no map into an empty one, so that case also ends as a lost
// probe. The answer that makes the last waiting view ready starts the frame wait.
void ZoomPreparation::pollResult(qsizetype index, const QVariant& result)
{
    if (finished)
        return;
    ViewState& state = views[index];
    state.requestPending = false;
    const QVariantMap probe = result.toMap();
    const QVariant exists = probe.value(QStringLiteral("exists"));
    if (exists.metaType().id() != QMetaType::Bool || !exists.toBool()) {
        finish(false, QStringLiteral("layout-probe-lost"));
        return;
    }
    state.layoutReady = probe.value(QStringLiteral("ready")).toBool();
    if (state.layoutReady)
        qInfo().noquote() << "Capture zoom preparation: renderer ready; frames"
                          << probe.value(QStringLiteral("frames")).toInt() << "DPR"
                          << probe.value(QStringLiteral("dpr")).toDouble();
    if (awaitingFrame || finished)
        return;
    for (const ViewState& other : std::as_const(views)) {
        if (!other.layoutReady)
            return;
    }
    awaitSceneFrame();
}

// awaitingFrame shuts out further polling, so the windows are connected once. Here even a view
// that needed no reset must have a window.
void ZoomPreparation::awaitSceneFrame()
{
    awaitingFrame = true;
    pollTimer.stop();
    for (const ViewState& state : std::as_const(views)) {
        QQuickWindow* window = state.view ? state.view->window() : nullptr;
        if (!window) {
            finish(false, QStringLiteral("view-has-no-window"));
            return;
        }
        if (pendingWindows.contains(window))
            continue;
        pendingWindows.insert(window);
        const QPointer<QQuickWindow> guarded(window);
        // With a threaded render loop this signal is emitted on the render thread. The queued
        // connection brings the handler to this object's thread, where pendingWindows is used
        // without a lock.
        watch(
            window, &QQuickWindow::frameSwapped, [this, guarded] { frameSwapped(guarded); }, Qt::QueuedConnection);
        watch(window, &QObject::destroyed, [this] { finish(false, QStringLiteral("window-destroyed")); });
        // An idle window may present nothing by itself; without this request the wait could last
        // until the deadline.
        window->update();
    }
}

// With two windows, the first swap leaves one entry and the second completes the run; further
// swaps of a window already removed change nothing.
void ZoomPreparation::frameSwapped(const QPointer<QQuickWindow>& window)
{
    if (finished || !window)
        return;
    pendingWindows.remove(window.data());
    if (pendingWindows.isEmpty())
        finish(true, QString());
}

// The first call settles the outcome and stops timers and probes. The callback is left to a queued
// step, so it never runs inside a signal handler or loop of this class. The connections stay up
// meanwhile, to catch changes before that step.
void ZoomPreparation::finish(bool ok, const QString& why)
{
    if (!finished) {
        finished = true;
        continuationPending = true;
        succeeded = ok;
        reason = why;
        deadline.stop();
        pollTimer.stop();
        removeProbes();
        if (ok)
            qInfo() << "Capture zoom preparation: complete";
        else
            qWarning() << "Capture zoom preparation: aborted; reason" << why;
        const QPointer<ZoomPreparation> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->continuation();
        });
        return;
    }
    // For example, the last swap gives success and urlChanged arrives before the queued step: the
    // result becomes "page-changed". After a failure the first reason stands.
    if (continuationPending && succeeded && !ok) {
        succeeded = false;
        reason = why;
        qWarning() << "Capture zoom preparation: aborted before continuation; reason" << why;
    }
}

bool ZoomPreparation::unchanged(const ViewState& state) const
{
    QQuickWebEngineView* view = state.view;
    if (!view || !CaptureZoomPreparation::countsAsOne(view->zoomFactor()) || view->url() != state.url)
        return false;
    if (!state.mainFrame.isValid() || ConsentFrame::mainFrame(view) != state.mainFrame)
        return false;
    QQuickWindow* window = view->window();
    return window && ratiosMatch(window->devicePixelRatio(), state.devicePixelRatio);
}

void ZoomPreparation::continuation()
{
    if (succeeded) {
        for (const ViewState& state : std::as_const(views)) {
            if (!unchanged(state)) {
                // finished is already set, so this call only withdraws the success and queues no
                // second continuation.
                finish(false, QStringLiteral("view-changed-before-continuation"));
                break;
            }
        }
    }
    const bool ok = succeeded;
    const QString why = reason;
    continuationPending = false;
    deadline.stop();
    pollTimer.stop();
    dropConnections();
    removeProbes();
    // The callback may destroy the owner and this object with it. Outcome and callback are
    // therefore held in locals, and self tells whether there is still something to delete
    // afterwards.
    const CaptureZoomPreparation::Callback done = std::exchange(callback, nullptr);
    const QPointer<ZoomPreparation> self(this);
    if (owner && done)
        done(ok, why);
    if (self)
        self->deleteLater();
}

// finish(), continuation() and the destructor all call this; clearing probeInstalled keeps the
// removal from being sent twice.
void ZoomPreparation::removeProbes()
{
    for (ViewState& state : views) {
        if (state.probeInstalled && state.view && state.mainFrame.isValid())
            state.mainFrame.runJavaScript(CaptureZoomPreparation::ScriptWorld,
                                          CaptureZoomPreparationScripts::removal(key), nullptr);
        state.probeInstalled = false;
    }
}

} // namespace

namespace CaptureZoomPreparation {

// For example, 1.0000005 counts as 1, while 1.00001 and NaN do not.
bool countsAsOne(double factor)
{
    return std::isfinite(factor) && std::abs(factor - 1.0) < ZoomTolerance;
}

// An empty list needs no reset, whereas start() reports "no-web-view" for it.
bool needsReset(const QList<QQuickWebEngineView*>& views)
{
    for (QQuickWebEngineView* view : views) {
        if (view && !countsAsOne(view->zoomFactor()))
            return true;
    }
    return false;
}

QObject* start(QObject* owner, const QList<QQuickWebEngineView*>& views, Callback callback, int deadlineMs)
{
    if (!owner)
        return nullptr;
    auto* preparation = new ZoomPreparation(owner, views, std::move(callback), deadlineMs);
    // Queued so that the caller holds the returned object before any zoom changes. With the
    // preparation as context, the call is dropped if it is destroyed first.
    QTimer::singleShot(0, preparation, [preparation] { preparation->begin(); });
    return preparation;
}

} // namespace CaptureZoomPreparation
