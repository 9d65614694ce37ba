#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QtGlobal>

#include <memory>

class X11SharedImage;
struct _XDisplay;

namespace RecorderX11 {

// Makes Xlib safe for connections used on several threads; before any other
// Xlib call of the process.
void initializeThreads();

} // namespace RecorderX11

// Pictures of one X11 window, straight from the X server. Screen-area mode (the
// acquisition window): what the screen shows in the window's rectangle, with
// the top-level windows stacked above it painted black (24 px margin, for
// 350 ms after they were last seen); when the screen grab fails, the window's
// own content with its child windows drawn over it, or a black picture.
// Content-only mode (a window target): only the window's own content with its
// child windows. Used by one thread.
class X11WindowCapture
{
public:
    struct RootWindowCapture
    {
        unsigned long window = 0;
        QRect rect;
        qint64 seenAtMs = 0;
    };
    struct ChildWindowCapture
    {
        unsigned long window = 0;
        QRect rect; // relative to the captured window's top-left corner
    };

    X11WindowCapture(bool contentOnly, unsigned long window);
    ~X11WindowCapture();
    X11WindowCapture(const X11WindowCapture&) = delete;
    X11WindowCapture& operator=(const X11WindowCapture&) = delete;

    void initialize();
    bool isReady() const { return m_ready; }
    // One picture; writes its root rectangle where the mode says so.
    QImage capture(QRect* rect);

private:
    bool updateWindowGeometry(QRect* rect, int* width, int* height) const;
    QImage captureDrawable(unsigned long drawable, int width, int height, int x, int y, void* visual);
    QImage captureRootRegion(const QRect& rect);
    QImage captureCompositePixmap(unsigned long window, int width, int height);
    QList<RootWindowCapture> rootWindowsAboveTarget(const QRect& targetRect) const;
    QList<RootWindowCapture> stickyOcclusionRects(const QList<RootWindowCapture>& current, const QRect& targetRect);
    void maskOccludingWindows(QImage* picture, const QRect& targetRect);
    void collectChildWindows(unsigned long parent, QList<ChildWindowCapture>* out) const;
    void compositeChildWindows(QImage* picture);

    bool m_contentOnly;
    _XDisplay* m_display = nullptr;
    unsigned long m_window;
    bool m_ready = false;
    bool m_compositeAvailable = false;
    bool m_windowRedirected = false;
    bool m_subwindowsRedirected = false;
    bool m_childCompositeLogged = false;
    bool m_occlusionMaskLogged = false;
    QList<RootWindowCapture> m_stickyOcclusions;
    QImage m_lastImage;
    QRect m_lastRect;
    std::unique_ptr<X11SharedImage> m_shared;
};
