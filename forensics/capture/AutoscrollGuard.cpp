/*
 * Turns the page's asynchronous script answers into blocking true or false results and ends a run
 * at its first failure. A run starts in begin, which resets the state, hooks the view's signals
 * and sends the first script through evaluate. That creates a request and blocks in a nested event
 * loop until onResult accepts the answer or cancelRequest gives it up. Since other events run
 * during that wait, run id, generation and sequence decide whether an answer still counts. Without
 * a begin, evaluate returns false at once.
 */
#include "forensics/capture/AutoscrollGuard.h"

#include "forensics/capture/CaptureLog.h"
#include "forensics/capture/PageScript.h"
#include "forensics/capture/WebEngineView.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>

namespace {

constexpr int AutoscrollGuardDeadlineMs = 300000;
// The begin, status and dispose scripts must share one world, because a window property set in one
// script world is not visible in another.
constexpr int AutoscrollGuardScriptWorld = 42;

} // namespace

AutoscrollGuard::AutoscrollGuard(QObject* parent) : QObject(parent), deadline(this)
{
    deadline.setSingleShot(true);
    deadline.setInterval(AutoscrollGuardDeadlineMs);
    // A coarse timer may be off by 5 percent, which on 300,000 ms would be 15 seconds.
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, this, [this] { onDeadline(); });
}

AutoscrollGuard::~AutoscrollGuard()
{
    // Wakes pending waits with a refused request. They hold the guard only through a QPointer, so
    // they return false without touching the destroyed object.
    stop();
    failureCallback = nullptr;
}

bool AutoscrollGuard::begin(QQuickWebEngineView* webView, bool elementMode,
                            std::function<void(const QString& reason)> callback)
{
    // Comes before the new view is stored, so that the dispose script goes to the view of the
    // earlier run.
    stop();
    view = webView;
    failureCallback = std::move(callback);
    failureReason.clear();
    observedClick = 0;
    reportedDrops = 0;
    runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Set before the view check, because fail ignores an inactive guard and the callback would
    // hear nothing.
    active = true;

    if (!webView) {
        fail(QStringLiteral("view-unavailable"));
        return false;
    }

    connections.append(
        connect(webView, &QQuickWebEngineView::navigationRequested, this, [this](QWebEngineNavigationRequest* request) {
            if (!active || !request || !request->isMainFrame())
                return;
            // Refused before fail, whose callback may run any code, including a stop of this
            // guard. Navigations of subframes pass.
            request->reject();
            fail(QStringLiteral("main-frame-navigation-blocked"));
        }));
    connections.append(
        connect(webView, &QQuickWebEngineView::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
            if (active && info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                fail(QStringLiteral("document-reload-started"));
        }));
    connections.append(connect(webView, &QQuickWebEngineView::renderProcessTerminated, this,
                               [this] { fail(QStringLiteral("renderer-terminated")); }));
    connections.append(connect(webView, &QObject::destroyed, this, [this] { fail(QStringLiteral("view-destroyed")); }));

    const QString script = AutoscrollGuardScript::Begin().arg(
        AutoscrollGuardScript::stringLiteral(runId), elementMode ? QStringLiteral("true") : QStringLiteral("false"));
    return evaluate(script, QStringLiteral("begin"));
}

bool AutoscrollGuard::evaluate(const QString& script, const QString& operation)
{
    if (!view || !active || !failureReason.isEmpty())
        return false;
    // The caller gets the outcome of the pending request; its own script is not run and the
    // deadline is not restarted.
    if (currentRequest)
        return await(this, currentRequest);

    auto request = QSharedPointer<Request>::create();
    request->run = runId;
    request->operation = operation;
    request->generation = generation;
    request->sequence = ++requestSequence;
    request->elapsed.start();
    // Registered before the script is handed over, so that an answer arriving before run returns
    // is already recognised as current.
    currentRequest = request;
    deadline.start();
    QPointer<AutoscrollGuard> self(this);
    const bool started =
        PageScript::run(view, AutoscrollGuardScriptWorld, script, this, [self, request](const QVariant& value) {
            if (self)
                self->onResult(request, value);
        });
    if (!started) {
        // A view that cannot hand back a result gives no usable answer.
        fail(QStringLiteral("guard-context-lost"));
        return false;
    }
    return await(this, request);
}

// Static, with the guard as a QPointer and the request shared, because the guard may be destroyed
// while the loop runs.
bool AutoscrollGuard::await(QPointer<AutoscrollGuard> guard, QSharedPointer<Request> request)
{
    if (!request)
        return false;
    QEventLoop loop;
    request->waiters.append(QPointer<QEventLoop>(&loop));
    // An answer that has already come would find no running loop to quit, so the loop is entered
    // only for an open request.
    if (!request->done)
        loop.exec();
    request->waiters.removeIf([&loop](const QPointer<QEventLoop>& waiter) { return !waiter || waiter == &loop; });
    // Acceptance alone is not enough, since a stop or a new run may come between the wake-up and
    // this line. A request accepted in generation 1 yields false once a second begin has raised
    // the guard to 2.
    return request->done && request->accepted && guard && guard->active && request->generation == guard->generation &&
           request->run == guard->runId && guard->failureReason.isEmpty();
}

bool AutoscrollGuard::requestIsCurrent(const QSharedPointer<Request>& request) const
{
    return !request->done && active && failureReason.isEmpty() && currentRequest == request &&
           request->generation == generation && request->run == runId && request->sequence == requestSequence;
}

void AutoscrollGuard::onResult(const QSharedPointer<Request>& request, const QVariant& value)
{
    if (!requestIsCurrent(request))
        return;
    QPointer<AutoscrollGuard> self(this);
    // A refused status runs the failure callback, which may delete the guard, so self is tested
    // before any member is read again.
    if (!accept(value) || !self)
        return;
    if (!requestIsCurrent(request))
        return;
    const qint64 elapsedMs = request->elapsed.elapsed();
    if (elapsedMs > 1999)
        qCInfo(autoscrollCaptureLog()).noquote()
            << "Autoscroll guard response recovered" << QStringLiteral("operation=") + request->operation
            << QStringLiteral("run=") + request->run << QStringLiteral("elapsedMs=") + QString::number(elapsedMs)
            << QStringLiteral("lastObservedClick=") + QString::number(observedClick);
    deadline.stop();
    // Cleared before the waiters wake, so that their next evaluate starts a new request instead of
    // joining this finished one.
    currentRequest.reset();
    request->done = true;
    request->accepted = true;
    for (const QPointer<QEventLoop>& waiter : std::as_const(request->waiters)) {
        if (waiter)
            waiter->quit();
    }
}

bool AutoscrollGuard::accept(const QVariant& value)
{
    const QVariantMap status = value.toMap();
    // A null or non-map answer becomes an empty map, whose run id is empty and does not match;
    // this is how a page without the guard object is noticed.
    if (status.value(QStringLiteral("run")).toString() != runId) {
        fail(QStringLiteral("guard-context-lost"));
        return false;
    }
    // Logged before the verdict, because the page empties its buffer with each status and the
    // events leading to a failure would otherwise be lost.
    record(status);
    observedClick = status.value(QStringLiteral("lastClick")).toMap().value(QStringLiteral("sequence")).toInt();
    if (status.value(QStringLiteral("ok")).toBool()) {
        geometry = status.value(QStringLiteral("geometry")).toMap();
        return true;
    }
    fail(status.value(QStringLiteral("reason")).toString());
    return false;
}

void AutoscrollGuard::record(const QVariantMap& status)
{
    for (const QVariant& event : status.value(QStringLiteral("events")).toList())
        qCInfo(autoscrollCaptureLog()).noquote()
            << "Autoscroll action"
            << QString::fromUtf8(
                   QJsonDocument(QJsonObject::fromVariantMap(event.toMap())).toJson(QJsonDocument::Compact));
    const int dropped = status.value(QStringLiteral("dropped")).toInt();
    // The page's count is a running total for the run: totals of 3, 3 and 5 give two warnings, at
    // 3 and at 5.
    if (dropped > reportedDrops) {
        qCWarning(autoscrollCaptureLog()).noquote() << QStringLiteral("Autoscroll action buffer overflow run=") + runId
                                                    << QStringLiteral("dropped=") + QString::number(dropped);
        reportedDrops = dropped;
    }
}

// The run stays active after a failure until stop is called: evaluate refuses further scripts
// because a reason is set, while main-frame navigations are still rejected.
void AutoscrollGuard::fail(const QString& reason)
{
    if (!active || !failureReason.isEmpty())
        return;
    failureReason = reason.isEmpty() ? QStringLiteral("guard-unavailable") : reason;
    ++generation;
    cancelRequest();
    qWarning().noquote() << QStringLiteral("Autoscroll guard stopped run=") + runId
                         << QStringLiteral("reason=") + failureReason
                         << QStringLiteral("lastObservedClick=") + QString::number(observedClick);
    // The callback may re-enter the guard (through stop, for one).
    const auto callback = failureCallback;
    // Copied because a begin made inside the callback clears failureReason while the callback
    // still holds its reference.
    const QString failed = failureReason;
    if (callback)
        callback(failed);
}

void AutoscrollGuard::cancelRequest()
{
    deadline.stop();
    const QSharedPointer<Request> request = std::exchange(currentRequest, nullptr);
    if (!request || request->done)
        return;
    request->done = true;
    request->accepted = false;
    for (const QPointer<QEventLoop>& waiter : std::as_const(request->waiters)) {
        if (waiter)
            waiter->quit();
    }
}

// Leaves failureReason and the callback in place, so failure() can still be read afterwards. The
// callback is not called, as active is already false when the request is cancelled.
void AutoscrollGuard::stop()
{
    active = false;
    geometry.clear();
    ++generation;
    cancelRequest();
    for (const QMetaObject::Connection& connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
    if (view)
        view->runJavaScript(QString::fromLatin1(AutoscrollGuardScript::Dispose), AutoscrollGuardScriptWorld);
    view.clear();
}

void AutoscrollGuard::onDeadline()
{
    const QSharedPointer<Request> request = currentRequest;
    if (!request || request->done || !active || !failureReason.isEmpty() || request->generation != generation ||
        request->run != runId || request->sequence != requestSequence)
        return;
    qCWarning(autoscrollCaptureLog()).noquote()
        << "Autoscroll guard response deadline" << QStringLiteral("operation=") + request->operation
        << QStringLiteral("run=") + request->run
        << QStringLiteral("elapsedMs=") + QString::number(request->elapsed.elapsed())
        << QStringLiteral("lastObservedClick=") + QString::number(observedClick);
    // Cancels the request, so its waiters return false and an answer that comes later is dropped
    // by onResult.
    fail(QStringLiteral("guard-unresponsive"));
}
