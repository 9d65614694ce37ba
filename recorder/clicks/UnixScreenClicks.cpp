#include "recorder/clicks/UnixScreenClicks.h"

#include <QDateTime>
#include <QDebug>

#include "recorder/capture/X11Native.h"

namespace {

constexpr unsigned long IdlePollMs = 5;

// Wheel and horizontal scroll buttons.
bool scrollButton(int button)
{
    return button >= 4 && button <= 7;
}

} // namespace

UnixScreenClicks::UnixScreenClicks(const ScreenCapture::Target& target, QObject* parent)
    : QThread(parent), m_target(target)
{}

UnixScreenClicks::~UnixScreenClicks()
{
    requestStop();
    wait();
}

void UnixScreenClicks::run()
{
    if (m_stop.load())
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    int opcode = 0;
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error) ||
        XIQueryVersion(display, &major, &minor) != Success || major < 2) {
        qWarning() << "Screen recording click markers require XInput2";
        XCloseDisplay(display);
        return;
    }
    const Window root = DefaultRootWindow(display);
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{};
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = int(sizeof(bits));
    mask.mask = bits;
    XISelectEvents(display, root, &mask, 1);
    XFlush(display);
    while (true) {
        if (m_stop.load()) {
            XCloseDisplay(display);
            return;
        }
        if (XPending(display) == 0) {
            QThread::msleep(IdlePollMs);
            continue;
        }
        XEvent next{};
        XNextEvent(display, &next);
        XGenericEventCookie* cookie = &next.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != opcode || !XGetEventData(display, cookie))
            continue;
        if (cookie->evtype == XI_RawButtonPress) {
            const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
            QPointF position;
            if (!scrollButton(raw->detail) && queryX11PointerPosition(display, root, &position))
                observe(position, QDateTime::currentMSecsSinceEpoch());
        }
        XFreeEventData(display, cookie);
    }
}

void UnixScreenClicks::observe(const QPointF& point, qint64 timestamp)
{
    if (m_stop.load())
        return;
    if (!m_target.valid() || !ScreenCapture::Native::available(m_target) || ScreenCapture::Native::minimized(m_target))
        return;
    const QRectF bounds = ScreenCapture::Native::logicalBounds(m_target);
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    if (point.x() < bounds.left() || point.x() > bounds.left() + bounds.width() || point.y() < bounds.top() ||
        point.y() > bounds.top() + bounds.height())
        return;
    if (m_target.mode == QLatin1String("window") && ScreenCapture::Native::windowAt(point) != m_target.id)
        return;
    const QPointF normalized((point.x() - bounds.left()) / bounds.width(),
                             (point.y() - bounds.top()) / bounds.height());
    emit click(point, normalized, timestamp);
}
