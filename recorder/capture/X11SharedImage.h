#pragma once

#include <QImage>
#include <QRect>

#include <memory>

struct _XDisplay;

// Root-window grabs through the X shared-memory extension: the server writes
// the pixels straight into a segment this process maps, where a plain image
// request sends them over the connection and Xlib copies them once more. One
// segment per connection, kept while the grabbed size stays; used by one
// thread. Without the extension (a remote server, no shared memory), or once a
// segment has failed, it grabs by image request.
class X11SharedImage
{
public:
    explicit X11SharedImage(_XDisplay* display);
    ~X11SharedImage();
    X11SharedImage(const X11SharedImage&) = delete;
    X11SharedImage& operator=(const X11SharedImage&) = delete;

    // The extension is there and no segment has failed on this connection.
    bool usable() const { return m_usable; }
    // The picture of `rect` (root coordinates, edges inclusive) of the root
    // window of the default screen, as imageFromXImage makes it; null on an X
    // error.
    QImage grabRoot(const QRect& rect);

private:
    struct Segment;
    bool prepare(int width, int height);

    _XDisplay* m_display;
    bool m_usable = false;
    std::unique_ptr<Segment> m_segment;
};
