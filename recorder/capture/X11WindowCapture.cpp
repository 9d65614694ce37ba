/*
 * Grabs one window's picture over a display connection of its own and holds the X helpers shared
 * by the capture code. A grab reads the window's geometry and then tries its sources in turn: the
 * screen area, unless only the content is wanted, the off-screen pixmap kept by XComposite, and
 * the window itself. A screen picture gets the windows lying above blacked out, while the others
 * get the child windows painted in. Requests on windows that may vanish run inside error traps,
 * which share one error code and one recursive lock. initialize() has to come before the first
 * grab.
 */
#include "recorder/capture/X11WindowCapture.h"

#include "recorder/capture/RecorderCapturedFrame.h"
#include "recorder/capture/X11SharedImage.h"

#include <QDateTime>
#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "recorder/capture/X11Native.h"

namespace {

// Widening, in pixels, of a blacked-out rectangle on each of its sides.
constexpr int OcclusionMarginPx = 24;
// How long an area stays black after a window was last seen over it; an entry of exactly 350 ms is
// still kept.
constexpr qint64 OcclusionStickyMs = 350;
// Bounds the climb through the parents, each step of which waits for the server.
constexpr int TopLevelClimbLimit = 64;

// Global because an X error handler is a plain function that gets no context; the trap lock keeps
// its value tied to one thread's requests.
std::atomic<int> gX11LastError{0};

std::recursive_mutex& trapMutex()
{
    // Recursive because traps nest within a thread, as in initialize(); a plain mutex would block
    // there for ever.
    static std::recursive_mutex mutex;
    return mutex;
}

int x11ErrorHandler(Display*, XErrorEvent* event)
{
    // A missing event still has to count as an error, so it is recorded as 1 rather than 0.
    gX11LastError = event ? event->error_code : 1;
    return 0;
}

struct ChannelMask
{
    unsigned long mask = 0;
    int shift = 0;
    int bits = 0;
};

// Splits a mask into its lowest bit and its width: 0xF800 gives shift 11 and 5 bits. A zero mask
// returns early, because the search for its lowest set bit would never end.
ChannelMask channelMask(unsigned long mask)
{
    ChannelMask channel;
    channel.mask = mask;
    if (mask == 0)
        return channel;
    while (((mask >> channel.shift) & 1UL) == 0)
        ++channel.shift;
    for (unsigned long rest = mask >> channel.shift; rest != 0; rest >>= 1)
        channel.bits += int(rest & 1UL);
    return channel;
}

// Scales a channel to 0..255. Wide ones drop their low bits, so 1023 of 10 bits becomes 255;
// narrow ones are stretched, so 16 of 5 bits becomes 16 * 255 / 31 = 131. The mask must not be
// zero, or this would divide by zero; imageFromXImage refuses such masks first.
inline quint32 channelValue(const ChannelMask& channel, unsigned long pixel)
{
    const unsigned long value = (pixel & channel.mask) >> channel.shift;
    if (channel.bits >= 8)
        return quint32(value >> (channel.bits - 8));
    return quint32(value * 255UL / ((1UL << channel.bits) - 1UL));
}

bool disjoint(unsigned long a, unsigned long b, unsigned long c)
{
    return (a & b) == 0 && (a & c) == 0 && (b & c) == 0;
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

namespace RecorderX11 {

void initializeThreads()
{
    // Xlib requires this before any other of its calls in a process that uses it from several
    // threads.
    XInitThreads();
}

int lastError()
{
    return gX11LastError;
}

ScopedX11ErrorTrap::ScopedX11ErrorTrap(Display* display) : m_display(display)
{
    // Locked before the handler is swapped and unlocked after it is restored, so another thread's
    // trap never finds this handler as its previous one.
    trapMutex().lock();
    m_previous = XSetErrorHandler(x11ErrorHandler);
    // This also wipes the error of an enclosing trap, so the outer one has to be tested before a
    // nested one is made.
    gX11LastError = 0;
}

ScopedX11ErrorTrap::~ScopedX11ErrorTrap()
{
    // Errors of requests still under way must arrive while this handler is installed; afterwards
    // they would go to the previous one, which may end the process.
    if (m_display)
        XSync(m_display, False);
    XSetErrorHandler(m_previous);
    trapMutex().unlock();
}

bool ScopedX11ErrorTrap::sync()
{
    // Requests are buffered and their errors come later; XSync waits until the server has handled
    // them all. The result stays true until a new trap clears it.
    if (m_display)
        XSync(m_display, False);
    return gX11LastError != 0;
}

} // namespace RecorderX11

using RecorderX11::ScopedX11ErrorTrap;

namespace {

// The window's parent and children (bottom to top), read under an error trap;
// false when the query failed.
bool windowTree(Display* display, Window window, Window* parent, QList<Window>* children)
{
    Window rootReturn = 0;
    Window parentReturn = 0;
    Window* list = nullptr;
    unsigned int count = 0;
    ScopedX11ErrorTrap trap(display);
    const bool queried = XQueryTree(display, window, &rootReturn, &parentReturn, &list, &count) != 0;
    // A reply may have come with an error recorded, so both are tested; the outputs are written
    // only when both are good, while the list is freed either way.
    const bool read = queried && !trap.sync();
    if (read && parent)
        *parent = parentReturn;
    if (read && children) {
        for (unsigned int i = 0; i < count; ++i)
            children->append(list[i]);
    }
    if (list)
        XFree(list);
    return read;
}

// The attributes of a window that is viewable and has a size, read under an
// error trap; false for any other window.
bool viewableAttributes(Display* display, Window window, XWindowAttributes* attributes)
{
    ScopedX11ErrorTrap trap(display);
    if (!XGetWindowAttributes(display, window, attributes) || trap.sync())
        return false;
    // Viewable means that the window and all its ancestors are mapped; the server refuses to read
    // pixels from a window that is not.
    return attributes->map_state == IsViewable && attributes->width > 0 && attributes->height > 0;
}

} // namespace

bool queryX11PointerPosition(Display* display, Window root, QPointF* position)
{
    Window rootReturn = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    const bool sameScreen =
        XQueryPointer(display, root, &rootReturn, &child, &rootX, &rootY, &windowX, &windowY, &buttons) != 0;
    // The point is written only on success, so a caller's earlier value survives a failure.
    if (!sameScreen || !position)
        return false;
    *position = QPointF(rootX, rootY);
    return true;
}

bool queryX11PointerPosition(QPointF* position)
{
    // A connection for each call lets any thread ask without sharing a Display, at the price of
    // connecting each time.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const bool found = queryX11PointerPosition(display, DefaultRootWindow(display), position);
    XCloseDisplay(display);
    return found;
}

QImage imageFromXImage(XImage* image, Visual* visual)
{
    if (!image || image->width < 1 || image->height < 1)
        return {};
    unsigned long red = image->red_mask;
    unsigned long green = image->green_mask;
    unsigned long blue = image->blue_mask;
    // An image read from a pixmap has no masks, as a pixmap has no visual;
    // captureCompositePixmap() therefore passes the window's visual for this case. Overlapping
    // masks are refused too, since one bit would count for two channels.
    if (red == 0 || green == 0 || blue == 0 || !disjoint(red, green, blue)) {
        red = visual ? visual->red_mask : 0;
        green = visual ? visual->green_mask : 0;
        blue = visual ? visual->blue_mask : 0;
    }
    if (red == 0 || green == 0 || blue == 0 || !disjoint(red, green, blue))
        return {};
    QImage picture(image->width, image->height, RecorderImageFormat);
    if (picture.isNull())
        return {};
    const ChannelMask r = channelMask(red);
    const ChannelMask g = channelMask(green);
    const ChannelMask b = channelMask(blue);
    // Four bytes per pixel with the lowest first, so a pixel can be put together without a call
    // into Xlib.
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    // The common layout: 8-bit channels in place, only the alpha byte to set.
    const bool plain = direct && red == 0xFF0000UL && green == 0xFF00UL && blue == 0xFFUL;
    for (int y = 0; y < image->height; ++y) {
        auto* out = reinterpret_cast<quint32*>(picture.scanLine(y));
        const auto* row = reinterpret_cast<const uchar*>(image->data) + qsizetype(y) * image->bytes_per_line;
        if (plain) {
            // The fourth byte is often unused and may be 0, which the picture's format would read
            // as fully transparent, so it is set to opaque.
            const auto* in = reinterpret_cast<const quint32*>(row);
            for (int x = 0; x < image->width; ++x)
                out[x] = in[x] | 0xFF000000U;
            continue;
        }
        for (int x = 0; x < image->width; ++x) {
            unsigned long pixel = 0;
            if (direct) {
                const uchar* at = row + 4 * x;
                pixel = quint32(at[0]) | quint32(at[1]) << 8 | quint32(at[2]) << 16 | quint32(at[3]) << 24;
            } else {
                // Other depths and byte orders, such as 16-bit pixels, go through Xlib one pixel
                // at a time, which is slower but knows the layout.
                pixel = XGetPixel(image, x, y);
            }
            out[x] = 0xFF000000U | channelValue(r, pixel) << 16 | channelValue(g, pixel) << 8 | channelValue(b, pixel);
        }
    }
    return picture;
}

// Only stores its arguments; the connection is opened by initialize(), after which isReady() tells
// whether grabs can be made.
X11WindowCapture::X11WindowCapture(bool contentOnly, unsigned long window)
    : m_contentOnly(contentOnly), m_window(window), m_lastRect(recorderNullRect())
{}

X11WindowCapture::~X11WindowCapture()
{
    if (!m_display)
        return;
    // Undone in the reverse order of initialize(), and only what succeeded there. The traps are
    // needed because the window may be gone by now.
    if (m_subwindowsRedirected) {
        ScopedX11ErrorTrap trap(m_display);
        XCompositeUnredirectSubwindows(m_display, m_window, CompositeRedirectAutomatic);
        trap.sync();
    }
    if (m_windowRedirected) {
        ScopedX11ErrorTrap trap(m_display);
        XCompositeUnredirectWindow(m_display, m_window, CompositeRedirectAutomatic);
        trap.sync();
    }
    // The grabber detaches its segment through this connection, so it has to go first.
    m_shared.reset();
    XCloseDisplay(m_display);
}

void X11WindowCapture::initialize()
{
    if (m_window == 0) {
        qWarning() << "X11 recorder received an empty window id.";
        return;
    }
    m_display = XOpenDisplay(nullptr);
    if (!m_display) {
        qCritical() << "X11 recorder cannot open DISPLAY. Wayland-only sessions are not supported.";
        return;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XCompositeQueryExtension(m_display, &eventBase, &errorBase)) {
        m_compositeAvailable = false;
        qWarning() << "XComposite extension is unavailable; falling back to direct XGetImage capture.";
        // Still ready: without the extension the grab falls back to the screen and to the window
        // itself.
        m_ready = true;
        return;
    }
    m_compositeAvailable = true;
    // In: the version this client speaks, 0.2, the first that can name a window's pixmap. Out: the
    // version agreed with the server.
    int major = 0;
    int minor = 2;
    XCompositeQueryVersion(m_display, &major, &minor);
    {
        ScopedX11ErrorTrap trap(m_display);
        // Automatic redirection makes the server keep the window's content off screen while still
        // showing it as usual, so covered parts stay readable.
        XCompositeRedirectWindow(m_display, m_window, CompositeRedirectAutomatic);
        if (trap.sync()) {
            qWarning() << "XComposite window redirection failed; falling back to direct XGetImage capture.";
            m_compositeAvailable = false;
            m_ready = true;
            return;
        }
        m_windowRedirected = true;
        qDebug() << "XComposite capture enabled for X11 window" << m_window << "version" << major << minor;
        // Nested in the first trap, whose result has been read by now. A failure here costs only
        // the separate contents of the child windows, so the capture stays ready.
        ScopedX11ErrorTrap subwindows(m_display);
        XCompositeRedirectSubwindows(m_display, m_window, CompositeRedirectAutomatic);
        if (subwindows.sync()) {
            qWarning() << "XComposite subwindow redirection failed; browser child windows may not be captured.";
        } else {
            m_subwindowsRedirected = true;
            qDebug() << "XComposite subwindow capture enabled for X11 window" << m_window;
        }
    }
    m_ready = true;
}

// Reads the window's size and its place on the root window in two requests; the outputs are
// written only after both have succeeded, so they never hold half a result.
bool X11WindowCapture::updateWindowGeometry(QRect* rect, int* width, int* height) const
{
    if (!m_display || m_window == 0)
        return false;
    XWindowAttributes attributes{};
    {
        ScopedX11ErrorTrap trap(m_display);
        if (!XGetWindowAttributes(m_display, m_window, &attributes) || trap.sync())
            return false;
    }
    if (attributes.map_state != IsViewable || attributes.width <= 0 || attributes.height <= 0)
        return false;
    int x = 0;
    int y = 0;
    Window child = 0;
    {
        ScopedX11ErrorTrap trap(m_display);
        // The position in the attributes is relative to the parent, often a window manager's
        // frame, so the window's own origin is translated to the root window instead.
        XTranslateCoordinates(m_display, m_window, attributes.root, 0, 0, &x, &y, &child);
        if (trap.sync())
            return false;
    }
    if (rect)
        *rect = QRect(QPoint(x, y), QPoint(x + attributes.width - 1, y + attributes.height - 1));
    if (width)
        *width = attributes.width;
    if (height)
        *height = attributes.height;
    return true;
}

QImage X11WindowCapture::captureDrawable(unsigned long drawable, int width, int height, int x, int y, void* visual)
{
    if (!m_display || drawable == 0 || width <= 0 || height <= 0)
        return {};
    XImage* image = nullptr;
    {
        ScopedX11ErrorTrap trap(m_display);
        image = XGetImage(m_display, drawable, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
        if (trap.sync()) {
            // An image can arrive although an error was recorded; it is freed rather than used.
            if (image)
                XDestroyImage(image);
            return {};
        }
    }
    if (!image)
        return {};
    QImage picture = imageFromXImage(image, static_cast<Visual*>(visual));
    XDestroyImage(image);
    return picture;
}

QImage X11WindowCapture::captureRootRegion(const QRect& rect)
{
    if (!m_display || !recorderUsableRect(rect))
        return {};
    const Window root = DefaultRootWindow(m_display);
    XWindowAttributes attributes{};
    {
        ScopedX11ErrorTrap trap(m_display);
        if (!XGetWindowAttributes(m_display, root, &attributes) || trap.sync())
            return {};
    }
    // The server refuses a grab that reaches beyond the root window, so the rectangle is cut to it
    // first. On a root 1920 wide, a window from -100 to 699 gives x = 0 and w = 700.
    const int x = std::max(rect.left(), 0);
    const int y = std::max(rect.top(), 0);
    const int w = std::min(attributes.width, rect.right() + 1) - x;
    const int h = std::min(attributes.height, rect.bottom() + 1) - y;
    if (w <= 0 || h <= 0)
        return {};
    // Made at the first screen grab, so content-only captures never set it up.
    if (!m_shared)
        m_shared = std::make_unique<X11SharedImage>(m_display);
    const QImage picture = m_shared->grabRoot(QRect(x, y, w, h));
    if (picture.isNull())
        return {};
    // Nothing was cut off, so the picture is returned without another copy.
    if (w == rect.width() && h == rect.height())
        return picture;
    // Keeps the window's full size, so the picture still matches its rectangle. In the example
    // above, the 700 columns are drawn at x 100 of an 800 wide picture whose first 100 columns
    // stay black.
    QImage placed(rect.size(), RecorderImageFormat);
    placed.fill(Qt::black);
    QPainter painter(&placed);
    painter.drawImage(QPoint(x - rect.left(), y - rect.top()), picture);
    painter.end();
    return placed;
}

QImage X11WindowCapture::captureCompositePixmap(unsigned long window, int width, int height)
{
    if (!m_display || window == 0 || width <= 0 || height <= 0)
        return {};
    XWindowAttributes attributes{};
    {
        ScopedX11ErrorTrap trap(m_display);
        if (!XGetWindowAttributes(m_display, window, &attributes) || trap.sync() || !attributes.visual)
            return {};
    }
    Pixmap pixmap = 0;
    {
        ScopedX11ErrorTrap trap(m_display);
        // Named anew for each grab, because the server gives the window a new pixmap when it is
        // resized or mapped again and an old name would keep showing the old content.
        pixmap = XCompositeNameWindowPixmap(m_display, window);
        if (trap.sync() || pixmap == 0)
            return {};
    }
    const QImage picture = captureDrawable(pixmap, width, height, 0, 0, attributes.visual);
    ScopedX11ErrorTrap trap(m_display);
    // Gives back the name only; the window keeps its content, and the picture is already a copy.
    // Without this each grab would leave a pixmap behind.
    XFreePixmap(m_display, pixmap);
    trap.sync();
    return picture;
}

QImage X11WindowCapture::capture(QRect* rect)
{
    QRect r = recorderNullRect();
    int width = 0;
    int height = 0;
    // The window is gone, unmapped or unreadable; the caller's rectangle is left as it was.
    if (!updateWindowGeometry(&r, &width, &height))
        return m_contentOnly ? QImage() : m_lastImage;
    QImage picture = m_contentOnly ? QImage() : captureRootRegion(r);
    // Remembered because the sources need opposite treatment further down, and the fallbacks
    // overwrite the null that told them apart.
    const bool fromScreen = !picture.isNull();
    if (picture.isNull() && m_compositeAvailable)
        picture = captureCompositePixmap(m_window, width, height);
    // Last source: the window itself, without a visual to fall back on, since an image read from a
    // window brings its own masks.
    if (picture.isNull())
        picture = captureDrawable(m_window, width, height, 0, 0, nullptr);
    if (picture.isNull()) {
        if (m_contentOnly)
            return {};
        // Outside content-only mode a window that exists always gives a picture of its size, black
        // if no source worked.
        picture = QImage(width, height, RecorderImageFormat);
        picture.fill(Qt::black);
    }
    // A screen picture already shows the child windows but also whatever covers the target. An
    // off-screen picture is free of other windows but may lack the children, which have pixmaps of
    // their own.
    if (fromScreen)
        maskOccludingWindows(&picture, r);
    else
        compositeChildWindows(&picture);
    // Stored together, so the picture and the rectangle handed out belong to the same grab.
    if (!picture.isNull()) {
        m_lastImage = picture;
        m_lastRect = r;
    }
    if (rect)
        *rect = m_lastRect;
    return m_lastImage;
}

QList<X11WindowCapture::RootWindowCapture> X11WindowCapture::rootWindowsAboveTarget(const QRect& targetRect) const
{
    QList<RootWindowCapture> result;
    if (!m_display || !recorderUsableRect(targetRect) || m_window == 0)
        return result;
    const Window root = DefaultRootWindow(m_display);
    // A window manager usually puts a window inside a frame, and only the frame is a child of the
    // root window and takes part in its stacking. The climb ends at the ancestor whose parent is
    // the root, or at the last one that could be read.
    Window top = m_window;
    for (int step = 0; top != root && step < TopLevelClimbLimit; ++step) {
        Window parent = 0;
        if (!windowTree(m_display, top, &parent, nullptr) || parent == 0 || parent == root || parent == top)
            break;
        top = parent;
    }
    QList<Window> children;
    if (!windowTree(m_display, root, nullptr, &children))
        return result;
    // The root's children come bottom to top, so those after the target's own top-level window lie
    // above it. If that window is not in the list, nothing counts as above.
    bool above = false;
    for (const Window window : children) {
        if (!above) {
            above = window == top;
            continue;
        }
        XWindowAttributes attributes{};
        if (!viewableAttributes(m_display, window, &attributes))
            continue;
        int x = 0;
        int y = 0;
        Window child = 0;
        {
            ScopedX11ErrorTrap trap(m_display);
            XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child);
            // A window that vanished between the two requests is passed over; the others still
            // count.
            if (trap.sync())
                continue;
        }
        // Only the part over the target matters, still in root coordinates; a window that does not
        // overlap it gives an empty rectangle and is left out.
        const QRect overlap = QRect(x, y, attributes.width, attributes.height).intersected(targetRect);
        if (!overlap.isEmpty())
            result.append({window, overlap, nowMs()});
    }
    return result;
}

QList<X11WindowCapture::RootWindowCapture>
X11WindowCapture::stickyOcclusionRects(const QList<RootWindowCapture>& current, const QRect& targetRect)
{
    const qint64 now = nowMs();
    const QRect bounds(QPoint(0, 0),
                       QPoint(targetRect.right() - targetRect.left(), targetRect.bottom() - targetRect.top()));
    for (const RootWindowCapture& seen : current) {
        // Into picture coordinates, widened and cut to the picture. With the target at left 100,
        // an overlap from 110 to 400 becomes 10 to 300, then -14 to 324, and finally 0 to 324 if
        // the picture is that wide.
        const QRect local = seen.rect.translated(-targetRect.topLeft())
                                .adjusted(-OcclusionMarginPx, -OcclusionMarginPx, OcclusionMarginPx, OcclusionMarginPx)
                                .intersected(bounds);
        // Added at each grab without looking for an older entry of the same window. Repeats are
        // only painted black again, and a moving window leaves a black trail until the old entries
        // expire.
        if (!local.isEmpty())
            m_stickyOcclusions.append({seen.window, local, now});
    }
    // Runs even when nothing lies above now, so areas are released by later grabs once their time
    // is over.
    m_stickyOcclusions.erase(
        std::remove_if(m_stickyOcclusions.begin(), m_stickyOcclusions.end(),
                       [now](const RootWindowCapture& entry) { return now - entry.seenAtMs > OcclusionStickyMs; }),
        m_stickyOcclusions.end());
    return m_stickyOcclusions;
}

void X11WindowCapture::maskOccludingWindows(QImage* picture, const QRect& targetRect)
{
    if (!picture || picture->isNull())
        return;
    // The rectangles come back in the picture's own coordinates, including those of windows that
    // have just gone.
    const QList<RootWindowCapture> rects = stickyOcclusionRects(rootWindowsAboveTarget(targetRect), targetRect);
    if (rects.isEmpty())
        return;
    QPainter painter(picture);
    for (const RootWindowCapture& entry : rects)
        painter.fillRect(entry.rect, Qt::black);
    painter.end();
    if (!m_occlusionMaskLogged) {
        qDebug() << "X11 recorder masking occluding windows" << rects.size();
        m_occlusionMaskLogged = true;
    }
}

void X11WindowCapture::collectChildWindows(unsigned long parent, QList<ChildWindowCapture>* out) const
{
    if (!m_display || parent == 0 || !out)
        return;
    QList<Window> children;
    if (!windowTree(m_display, parent, nullptr, &children))
        return;
    // Each window is added before its descendants, and siblings bottom to top, so painting the
    // list in order puts the upper windows over the lower ones.
    for (const Window window : children) {
        XWindowAttributes attributes{};
        if (viewableAttributes(m_display, window, &attributes)) {
            int x = 0;
            int y = 0;
            Window child = 0;
            ScopedX11ErrorTrap trap(m_display);
            // Translated to the target window rather than the root, so the position can be used
            // directly for painting into its picture.
            XTranslateCoordinates(m_display, window, m_window, 0, 0, &x, &y, &child);
            if (!trap.sync())
                out->append({window, QRect(QPoint(x, y), QPoint(x + attributes.width - 1, y + attributes.height - 1))});
        }
        // Also done for a window that was not added; the descendants of an unmapped window are not
        // viewable either and add nothing.
        collectChildWindows(window, out);
    }
}

void X11WindowCapture::compositeChildWindows(QImage* picture)
{
    if (!picture || picture->isNull())
        return;
    QList<ChildWindowCapture> children;
    collectChildWindows(m_window, &children);
    if (children.isEmpty())
        return;
    int drawn = 0;
    QPainter painter(picture);
    for (const ChildWindowCapture& child : children) {
        // Redirection covers the target and its direct children, so deeper windows normally have
        // no pixmap to name; they are read directly below.
        QImage content = m_compositeAvailable
                             ? captureCompositePixmap(child.window, child.rect.width(), child.rect.height())
                             : QImage();
        if (content.isNull())
            content = captureDrawable(child.window, child.rect.width(), child.rect.height(), 0, 0, nullptr);
        // A child that cannot be read is left out, and what was painted beneath it stays visible.
        if (content.isNull())
            continue;
        // Parts of a child outside the target are clipped by the painter, since the picture has
        // only the target's size.
        painter.drawImage(child.rect.topLeft(), content);
        ++drawn;
    }
    painter.end();
    // The log line is written once per capture object, not for each grab.
    if (drawn > 0 && !m_childCompositeLogged) {
        qDebug() << "X11 recorder composited browser child windows" << drawn;
        m_childCompositeLogged = true;
    }
}
