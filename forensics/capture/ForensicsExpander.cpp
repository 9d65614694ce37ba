// The expander: passes that click the page's controls for collapsed comments
// and replies until nothing new opens, then the continuation of the capture.

#include "forensics/capture/AutoscrollGuard.h"
#include "forensics/capture/CaptureLog.h"
#include "forensics/capture/DomainSettings.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/JsWaiter.h"
#include "forensics/capture/PageScript.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// The limit holds for one phase, so preBegin and preEnd may each take five minutes in every pass.
// The click dispatch that follows has its own wait of the same length.
constexpr int ExpanderPhaseDeadlineMs = 300000;
constexpr int ExpanderAnswerWaitMs = 300000;

// Both phase scripts lean on names the page's script world must already hold: expandElements, the
// regex and, when velmoGetExpanderElements is absent, tag.
const char ExpanderPreBeginScript[] =
    "expandElements(typeof velmoGetExpanderElements === 'function' ? velmoGetExpanderElements()"
    " : document.getElementsByTagName(tag), regexPreBegin, false);";
const char ExpanderPreEndScript[] =
    "expandElements(typeof velmoGetExpanderElements === 'function' ? velmoGetExpanderElements()"
    " : document.getElementsByTagName(tag), regexPreEnd, false);";

// %1 the expansion limit, %2 whether the domain's script is custom.
const char ExpanderDispatchScript[] = R"JS(var expandLimit = %1;
(function () {
    var custom = %2;
    var clicks = [];
    try {
        var result = expand();
        if (Array.isArray(result)) {
            clicks = result;
        } else if (custom && typeof result === 'string' && result.trim() !== '') {
            var parts = result.trim().split(/\s+/);
            for (var i = 0; i < parts.length; ++i) {
                var n = Number(parts[i]);
                if (!/^(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(parts[i]) || !isFinite(n) || n <= 0)
                    throw new Error('not a count');
                clicks.push(n);
            }
        } else {
            throw new Error('no clicks');
        }
    } catch (e) {
        clicks = [];
        console.log('velmo-expander phase=dispatch matched=0 dispatched=0 skippedScope=0 skippedHidden=0 skippedDuplicate=0 error=1');
    }
    function send(channel) { channel.objects.forensics.expand(clicks.length); }
    if (window.webChannel) {
        send(window.webChannel);
    } else {
        new QWebChannel(qt.webChannelTransport, function (channel) {
            window.webChannel = channel;
            send(channel);
        });
    }
})();)JS";

// Shared by the script answer, the deadline timer and the cancel handler of one phase. They run
// after runExpanderPhase has returned, which is why it lives in a shared_ptr.
struct ExpanderPhase
{
    // Whichever of the three comes first sets this, and the others return on seeing it, so a phase
    // ends once.
    bool done = false;
    QElapsedTimer elapsed;
};

} // namespace

// Runs one pass as a chain: preBegin, preEnd, then the click dispatch. The page answers the
// dispatch through expand(int), which either schedules this method again or ends in
// expanderFinished().
void Forensics::expand()
{
    // The generation is noted before captureContextValid() and compared after it, and finalizeSent
    // is read on both sides, so a capture replaced or finalized during that call does not start a
    // pass.
    const quint64 generation = captureGeneration;
    if (finalizeSent || !captureContextValid() || captureGeneration != generation || finalizeSent ||
        !stopReason.isEmpty())
        return;
    qDebug() << "expand";
    if (m_pageShotCancelled) {
        qDebug() << "Forensics::expand cancelled";
        expanderFinished();
        return;
    }
    if (!canExpandComment(url().toString())) {
        expanderFinished();
        return;
    }
    // Without a view or settings for its address both flags below stay false: the two regex phases
    // are skipped and only an array counts as a result of the dispatch script.
    const auto* settings = _autoScrollWebView
                               ? qobject_cast<DomainSettings*>(getDomainSettings(_autoScrollWebView->url().toString()))
                               : nullptr;
    const bool custom = settings && settings->expander && settings->expander->isCustom;
    const bool generic = settings && settings->expander && settings->expander->isGenericOn;
    // Format 'g' with 6 digits turns 1234567 into 1.23457e+06, which JavaScript still reads as a
    // number. The script reports how many entries expand() gave, not their sum: a custom result of
    // "3 5" arrives as expand(2), and an error arrives as expand(0).
    const QString dispatch =
        QString::fromLatin1(ExpanderDispatchScript)
            .arg(QString::number(scaledContentSize(double(m_imagesTaken + 2) * _maxPageShotHeigth), 'g', 6),
                 custom ? QStringLiteral("true") : QStringLiteral("false"));
    const QString preBegin = generic ? QString::fromLatin1(ExpanderPreBeginScript) : QString();
    const QString preEnd = generic ? QString::fromLatin1(ExpanderPreEndScript) : QString();
    // The lambdas carry finished strings by value, so the settings object need not outlive this
    // call.
    runExpanderPhase(QStringLiteral("preBegin"), preBegin, [this, preEnd, dispatch] {
        runExpanderPhase(QStringLiteral("preEnd"), preEnd, [this, dispatch] { dispatchExpander(dispatch); });
    });
}

// Runs the script and calls next after a pause, provided the capture is still the same one. An
// answer, the deadline or a cancellation can end the phase; only the answer leads on to next.
void Forensics::runExpanderPhase(const QString& phase, const QString& script, std::function<void()> next)
{
    const quint64 generation = captureGeneration;
    const QString run = guard ? guard->run() : QString();
    if (finalizeSent || !stopReason.isEmpty() || m_pageShotCancelled || !_autoScrollWebView)
        return;
    QPointer<Forensics> self(this);
    // Reads the object through the QPointer first, so the callback can be asked even after the
    // Forensics is gone.
    auto current = [self, generation] {
        return self && self->captureGeneration == generation && !self->finalizeSent && self->stopReason.isEmpty();
    };
    auto advance = [this, current, next] {
        if (!current())
            return;
        // The state is checked when the pause is requested and again when it is over, since the
        // capture may be cancelled, replaced or finalized in between.
        scheduleCapture(m_pauses.expanderAdvanceMs, [this, current, next] {
            if (!current())
                return;
            if (m_pageShotCancelled) {
                expanderFinished();
                return;
            }
            // captureContextValid() sits between two looks at the state, so a cancellation that
            // comes in during it still finishes the run instead of starting the next phase.
            if (!captureContextValid() || !current())
                return;
            if (m_pageShotCancelled) {
                expanderFinished();
                return;
            }
            next();
        });
    };
    // A phase without a script still goes through the pause and its checks, which keeps the chain
    // the same for every domain.
    if (script.isEmpty()) {
        advance();
        return;
    }

    auto record = std::make_shared<ExpanderPhase>();
    record->elapsed.start();
    QPointer<QTimer> timer = new QTimer(this);
    timer->setSingleShot(true);
    // A coarse timer may be off by 5 percent, which is 15 seconds here.
    timer->setTimerType(Qt::PreciseTimer);
    // deleteLater() is needed because this also runs from the timer's own timeout. The timer is
    // the context of the cancel connection below, so its deletion drops that connection too.
    auto discardTimer = [timer] {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    };
    auto deadline = [this, record, discardTimer, current, phase, run] {
        if (record->done)
            return;
        record->done = true;
        discardTimer();
        if (!current() || m_pageShotCancelled)
            return;
        qCWarning(autoscrollCaptureLog()).noquote()
            << "Autoscroll phase deadline" << QStringLiteral("phase=") + phase << QStringLiteral("run=") + run
            << QStringLiteral("elapsedMs=") + QString::number(record->elapsed.elapsed());
        stopChangedCapture(QStringLiteral("expander-unresponsive"));
    };
    connect(timer, &QTimer::timeout, this, deadline);
    // The signal is also emitted when a cancellation is withdrawn, and then the phase goes on. If
    // the capture is no longer current, the phase is closed without finishing anything.
    connect(this, &Forensics::pageShotCancelledChanged, timer, [this, record, discardTimer, current] {
        if (record->done || (current() && !m_pageShotCancelled))
            return;
        record->done = true;
        discardTimer();
        // With cancelFinishPending set, setPageShotCancelled() has already scheduled the finish,
        // and a second one from here would compete with it.
        if (current() && m_pageShotCancelled && !cancelFinishPending)
            scheduleCapture(0, [this, current] {
                if (current() && m_pageShotCancelled)
                    expanderFinished();
            });
    });
    qCInfo(autoscrollCaptureLog()).noquote() << "Autoscroll phase begin" << QStringLiteral("phase=") + phase
                                             << QStringLiteral("run=") + run << QStringLiteral("elapsedMs=0");
    timer->start(ExpanderPhaseDeadlineMs);
    const bool started =
        PageScript::run(_autoScrollWebView, quint32(scriptWorldId), script, this,
                        [this, record, discardTimer, current, advance, phase, run](const QVariant&) {
                            // An answer that comes after the deadline or a cancellation is
                            // dropped. Its value is ignored in any case, as only the completion
                            // matters.
                            if (record->done)
                                return;
                            record->done = true;
                            discardTimer();
                            if (!current() || m_pageShotCancelled)
                                return;
                            qCInfo(autoscrollCaptureLog()).noquote()
                                << "Autoscroll phase complete" << QStringLiteral("phase=") + phase
                                << QStringLiteral("run=") + run
                                << QStringLiteral("elapsedMs=") + QString::number(record->elapsed.elapsed());
                            advance();
                        });
    // A view that cannot run the script gives no answer either.
    if (!started)
        deadline();
}

// Sends the click script and waits here until expand(int) ends the wait, the time runs out or a
// cancellation breaks it off.
void Forensics::dispatchExpander(const QString& script)
{
    const quint64 generation = captureGeneration;
    QPointer<Forensics> self(this);
    auto current = [self, generation] {
        return self && self->captureGeneration == generation && !self->finalizeSent && self->stopReason.isEmpty();
    };
    if (!current() || !_autoScrollWebView)
        return;
    if (m_pageShotCancelled) {
        expanderFinished();
        return;
    }
    const bool answered = waitForPage(ExpanderAnswerWaitMs, script);
    // The object may have been destroyed during the wait, so this check has to come before any
    // member is touched.
    if (!current())
        return;
    qDebug() << "Forensics::expand waiter passtrough";
    if (answered)
        return; // the answer continues the run
    qCritical() << "JS FAIL on expand";
    // A cancellation ends the wait unanswered as well. It is finished as a cancellation and not
    // reported as a page that does not respond.
    if (m_pageShotCancelled)
        expanderFinished();
    else
        stopChangedCapture(QStringLiteral("expander-unresponsive"));
}

// Receives the click count from the page and decides between another pass and the end.
void Forensics::expand(int count)
{
    if (finalizeSent || !stopReason.isEmpty())
        return;
    qInfo() << "Forensics::expand endWait ";
    // Releases the wait in dispatchExpander() before anything else is decided, because the next
    // pass will wait again.
    scriptWaiter->endWait();
    qInfo() << "expander dispatched click count" << count;
    if (m_pageShotCancelled) {
        expanderFinished();
        return;
    }
    // No clicks, or as many as last time, counts as no progress. With a maximum of 2 and the
    // counter at 0, the counts 5, 5, 0, 0 store the 5, raise the counter to 1 and 2, and finish on
    // the last one. A pass with progress leaves the counter as it is.
    if (count < 1 || count == lastClickCount) {
        if (m_expanderRetries >= m_expanderRetriesMax) {
            setExpanderRetries(0);
            expanderFinished();
            return;
        }
        setExpanderRetries(m_expanderRetries + 1);
    } else {
        lastClickCount = count;
    }
    qDebug() << " _expanderRetries " << m_expanderRetries << m_expanderRetriesMax;
    // Scheduled and not called directly, since this method can be running inside the wait of the
    // previous pass and a direct call would nest the waits.
    scheduleCapture(m_pauses.expanderPassDelayMs, [this] { expand(); });
}

// Picks the continuation in a fixed order: cancellation first, then a div capture, then a crashed
// renderer, and the ordinary scrolling last. While cancelFinishPending is set the call is ignored,
// because the scheduled finish clears the flag and calls again.
void Forensics::expanderFinished()
{
    if (finalizeSent || !stopReason.isEmpty() || cancelFinishPending)
        return;
    qInfo() << "expanderFinished";
    if (m_pageShotCancelled) {
        _pageShotFinalizing = true;
        if (m_isDiv)
            finishDivCapture();
        else
            restoreAfterPageShot();
        return;
    }
    if (m_isDiv) {
        if (_pageShotFinalizing)
            finishDivCapture();
        else
            divCaptureStep();
        return;
    }
    if (m_rendererCrashed) {
        // After a crash while finalizing, the view is reloaded before the page is restored;
        // otherwise the capture goes on through scroll2End().
        if (_pageShotFinalizing) {
            if (_autoScrollWebView)
                _autoScrollWebView->reload();
            qDebug() << "_rendererCrashed --> restoreAfterPageShot";
            restoreAfterPageShot();
        } else {
            scroll2End();
        }
        return;
    }
    autoScrollPageshot();
}
