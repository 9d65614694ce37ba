#include "browser/controller/CaptureZoomPreparation.h"

#include "forensics/capture/PageScript.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineLoadingInfo>

#include <cmath>

namespace {

constexpr quint32 ZoomProbeWorld = 42;

bool zoomNeedsReset(qreal factor)
{
    return !std::isfinite(factor) || std::abs(double(factor) - 1.0) >= 0.000001;
}

// Viewport and document sizes with the pixel ratio; empty until laid out.
const char* const ZoomProbeScript =
    "(function(){var d=document.documentElement;if(!d||innerWidth<=0||innerHeight<=0||d.scrollWidth<=0||"
    "d.scrollHeight<=0)return '';return [innerWidth,innerHeight,d.scrollWidth,d.scrollHeight,devicePixelRatio]"
    ".join(',');})()";

} // namespace

bool CaptureZoomPreparation::needsReset(const QList<QQuickWebEngineView*>& views)
{
    for (QQuickWebEngineView* view : views) {
        if (view && zoomNeedsReset(view->zoomFactor()))
            return true;
    }
    return false;
}

CaptureZoomPreparation::CaptureZoomPreparation(QObject* owner) : QObject(owner) {}

CaptureZoomPreparation* CaptureZoomPreparation::start(QObject* owner, const QList<QQuickWebEngineView*>& views,
                                                      Done done)
{
    if (!owner)
        return nullptr;
    auto* preparation = new CaptureZoomPreparation(owner);
    preparation->m_done = std::move(done);
    for (QQuickWebEngineView* view : views) {
        if (view)
            preparation->m_views.append({view, view->url(), QString(), 0, false});
    }
    QTimer::singleShot(0, preparation, &CaptureZoomPreparation::begin);
    return preparation;
}

void CaptureZoomPreparation::begin()
{
    if (m_views.isEmpty()) {
        finish(false, QStringLiteral("no-web-view"));
        return;
    }
    for (const Watched& watched : std::as_const(m_views)) {
        QQuickWebEngineView* view = watched.view;
        if (!view) {
            finish(false, QStringLiteral("view-destroyed"));
            return;
        }
        if (!view->window()) {
            finish(false, QStringLiteral("view-has-no-window"));
            return;
        }
        connect(view, &QObject::destroyed, this, [this] { finish(false, QStringLiteral("view-destroyed")); });
        connect(view, &QQuickWebEngineView::urlChanged, this,
                [this] { finish(false, QStringLiteral("page-changed")); });
        connect(view, &QQuickWebEngineView::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                finish(false, QStringLiteral("page-navigation-started"));
        });
        connect(view, &QQuickWebEngineView::renderProcessTerminated, this,
                [this] { finish(false, QStringLiteral("renderer-terminated")); });
        if (zoomNeedsReset(view->zoomFactor()))
            view->setZoomFactor(1.0);
    }
    m_poll = new QTimer(this);
    m_poll->setInterval(PollMs);
    connect(m_poll, &QTimer::timeout, this, &CaptureZoomPreparation::poll);
    m_poll->start();
    QTimer::singleShot(TimeoutMs, Qt::PreciseTimer, this,
                       [this] { finish(false, QStringLiteral("zoom-layout-timeout")); });
}

void CaptureZoomPreparation::poll()
{
    if (m_finished)
        return;
    bool allStable = true;
    for (Watched& watched : m_views) {
        QQuickWebEngineView* view = watched.view;
        if (!view) {
            finish(false, QStringLiteral("view-destroyed"));
            return;
        }
        if (zoomNeedsReset(view->zoomFactor())) {
            finish(false, QStringLiteral("zoom-changed-during-preparation"));
            return;
        }
        if (watched.stable < StableSamples)
            allStable = false;
        if (watched.pending || watched.stable >= StableSamples)
            continue;
        watched.pending = true;
        const qreal ratio = view->window() ? view->window()->effectiveDevicePixelRatio() : 1.0;
        const QPointer<QQuickWebEngineView> guarded(view);
        const bool started =
            PageScript::run(view, ZoomProbeWorld, QString::fromLatin1(ZoomProbeScript), this,
                            [this, guarded, ratio](const QVariant& result) {
                                for (Watched& entry : m_views) {
                                    if (entry.view != guarded)
                                        continue;
                                    entry.pending = false;
                                    const QString metrics = result.toString();
                                    const double pageRatio = metrics.section(QLatin1Char(','), 4, 4).toDouble();
                                    if (metrics.isEmpty() || std::abs(pageRatio - double(ratio)) > 0.0001) {
                                        entry.stable = 0;
                                        entry.lastMetrics.clear();
                                    } else if (metrics == entry.lastMetrics) {
                                        ++entry.stable;
                                    } else {
                                        entry.lastMetrics = metrics;
                                        entry.stable = 1;
                                    }
                                }
                            });
        if (!started) {
            finish(false, QStringLiteral("layout-probe-unavailable"));
            return;
        }
    }
    if (!allStable)
        return;
    for (const Watched& watched : std::as_const(m_views)) {
        if (!watched.view || watched.view->url() != watched.url) {
            finish(false, QStringLiteral("view-changed-before-continuation"));
            return;
        }
    }
    finish(true, QString());
}

void CaptureZoomPreparation::finish(bool ok, const QString& reason)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_poll)
        m_poll->stop();
    disconnect();
    for (const Watched& watched : std::as_const(m_views)) {
        if (watched.view)
            disconnect(watched.view, nullptr, this, nullptr);
    }
    const Done done = std::move(m_done);
    QTimer::singleShot(0, parent(), [done, ok, reason] {
        if (done)
            done(ok, reason);
    });
    deleteLater();
}
