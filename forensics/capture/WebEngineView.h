#pragma once

// The Qt Quick web view class. Qt 6.4 declares it only among the private headers
// of Qt WebEngine Quick (Debian: qt6-webengine-private-dev); this is the one place
// that includes them.
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QQuickWindow>
#include <QSize>

#include <cmath>

// Qt 6.4 reports a view's scroll position and contents size in device pixels
// and grabs an item at its size in logical pixels. The capture works in CSS
// pixels and keeps every image at the window's device pixel ratio.
namespace WebEngineViewGeometry {

inline double devicePixelRatio(const QQuickItem* view)
{
    return view && view->window() ? view->window()->effectiveDevicePixelRatio() : 1.0;
}

// The vertical scroll offset in CSS pixels, in whole pixels as scripts set it.
inline double scrollY(const QQuickWebEngineView* view)
{
    return std::round(view->scrollPosition().y() / devicePixelRatio(view));
}

inline double contentsHeight(const QQuickWebEngineView* view)
{
    return view->contentsSize().height() / devicePixelRatio(view);
}

// The size in device pixels at which a grab keeps the view's full resolution.
inline QSize grabSize(const QQuickItem* view)
{
    return (view->size() * devicePixelRatio(view)).toSize();
}

} // namespace WebEngineViewGeometry

#include <QCoreApplication>
#include <QQuickItemGrabResult>
#include <QSharedPointer>
#include <QTimer>

#include <memory>

namespace ItemGrab {

// A grab result must outlive its rendering: the render thread reports to it
// when it is done. A caller that stops waiting before `ready` hands its result
// here; the last reference goes on the turn after `ready`.
inline void keepUntilReady(const QSharedPointer<QQuickItemGrabResult>& grab)
{
    if (!grab)
        return;
    auto holder = std::make_shared<QSharedPointer<QQuickItemGrabResult>>(grab);
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, grab.data(), [holder] {
        if (*holder)
            QTimer::singleShot(0, QCoreApplication::instance(), [released = std::move(*holder)] {});
    });
}

} // namespace ItemGrab
