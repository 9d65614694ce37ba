// The root window's pixels through a shared-memory segment: created for the
// grabbed size, attached under an error trap and marked for removal at once,
// so that the system frees it when this process detaches or ends. Without one,
// a plain image request.

#include "recorder/capture/X11SharedImage.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include "recorder/capture/X11Native.h"

using RecorderX11::ScopedX11ErrorTrap;

// Filled step by step by prepare(); the destructor undoes just the steps that were reached, so
// prepare() can return at any failure without cleaning up.
struct X11SharedImage::Segment
{
    Display* display = nullptr;
    XShmSegmentInfo info = {};
    XImage* image = nullptr;
    bool attached = false;

    ~Segment()
    {
        // The server lets go first, while the connection and the segment's description are still
        // valid; the sync makes sure of it before the memory is unmapped.
        if (attached) {
            ScopedX11ErrorTrap trap(display);
            XShmDetach(display, &info);
            trap.sync();
        }
        if (image) {
            // The pixels belong to the segment, not to Xlib.
            image->data = nullptr;
            XDestroyImage(image);
        }
        // shmat reports failure as -1, not as null.
        if (info.shmaddr && info.shmaddr != reinterpret_cast<char*>(-1))
            shmdt(info.shmaddr);
        // An attached segment was already marked for removal in prepare(); one that never got that
        // far would outlive the process without this.
        if (info.shmid >= 0 && !attached)
            shmctl(info.shmid, IPC_RMID, nullptr);
    }
};

X11SharedImage::X11SharedImage(_XDisplay* display) : m_display(display)
{
    // This tells only that the server knows the extension; whether it can reach this process's
    // memory shows when prepare() attaches.
    m_usable = m_display && XShmQueryExtension(m_display);
}

X11SharedImage::~X11SharedImage() = default;

bool X11SharedImage::prepare(int width, int height)
{
    if (m_segment && m_segment->image->width == width && m_segment->image->height == height)
        return true;
    m_segment.reset();
    auto segment = std::make_unique<Segment>();
    segment->display = m_display;
    // 0 is a valid segment id, so "none yet" has to be -1 before the first early return.
    segment->info.shmid = -1;
    const int screen = DefaultScreen(m_display);
    segment->image =
        XShmCreateImage(m_display, DefaultVisual(m_display, screen), unsigned(DefaultDepth(m_display, screen)), ZPixmap,
                        nullptr, &segment->info, unsigned(width), unsigned(height));
    if (!segment->image)
        return false;
    // bytes_per_line includes row padding, so the size is taken from the image: 1366 by 768 at 32
    // bits is 5464 * 768 = 4196352 bytes.
    const size_t size = size_t(segment->image->bytes_per_line) * size_t(segment->image->height);
    segment->info.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (segment->info.shmid < 0)
        return false;
    segment->info.shmaddr = static_cast<char*>(shmat(segment->info.shmid, nullptr, 0));
    if (segment->info.shmaddr == reinterpret_cast<char*>(-1))
        return false;
    segment->image->data = segment->info.shmaddr;
    segment->info.readOnly = False;
    {
        // The attach is only a request; a refusal arrives as an X error, so the result counts
        // after the sync.
        ScopedX11ErrorTrap trap(m_display);
        const bool attached = XShmAttach(m_display, &segment->info);
        if (trap.sync() || !attached)
            return false;
    }
    segment->attached = true;
    // Only now, when the server is known to be attached: not every system lets a segment marked
    // for removal be attached.
    shmctl(segment->info.shmid, IPC_RMID, nullptr);
    m_segment = std::move(segment);
    return true;
}

QImage X11SharedImage::grabRoot(const QRect& rect)
{
    const int width = rect.right() - rect.left() + 1;
    const int height = rect.bottom() - rect.top() + 1;
    if (m_usable && !prepare(width, height)) {
        m_usable = false;
        m_segment.reset();
    }
    ScopedX11ErrorTrap trap(m_display);
    if (m_usable) {
        const bool grabbed =
            XShmGetImage(m_display, DefaultRootWindow(m_display), m_segment->image, rect.left(), rect.top(), AllPlanes);
        // An error here gives no picture but keeps the segment, since it may lie in the rectangle:
        // one that reaches beyond the root window is refused.
        if (trap.sync() || !grabbed)
            return {};
        return imageFromXImage(m_segment->image, nullptr);
    }
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), rect.left(), rect.top(), unsigned(width),
                              unsigned(height), AllPlanes, ZPixmap);
    // The image is copied into the picture before it is destroyed, and destroyed on failure as
    // well.
    const bool failed = trap.sync();
    QImage picture = failed || !image ? QImage() : imageFromXImage(image, nullptr);
    if (image)
        XDestroyImage(image);
    return picture;
}
