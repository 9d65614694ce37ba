#pragma once

// The window manager and window requests of the tests that drive the real
// programs under an X server. Header only: the tests that include it link xcb.

#include "tests/support/OpenboxWait.h"
#include "tests/support/XWindowImage.h"

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace TestSupport {

// Asks the window manager to close the window, as its close button does. The
// round trip before the disconnect is needed: the X server drops what is still
// unread of a connection that the client has closed, and a loaded server often
// reads the request only after the close.
inline void requestWindowClose(quint64 window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const char* name = "_NET_CLOSE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    if (atom) {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = xcb_window_t(window);
        event.type = atom->atom;
        event.data.data32[1] = 2; // from a pager or the user
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    free(atom);
    xcb_disconnect(connection);
}

// The trimmed standard output of the tool run to its end, whatever its exit
// code (xdotool search ends with 1 while nothing matches).
inline QString toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The first visible window of the process (whose title matches the pattern,
// where one is given), or empty.
inline QString visibleWindowOf(qint64 pid, const QString& title = QString())
{
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(pid)};
    if (!title.isEmpty())
        arguments << QStringLiteral("--name") << title;
    return toolOutput(QStringLiteral("xdotool"), arguments).section(QLatin1Char('\n'), 0, 0);
}

// How long a test waits for a program to end once it asked its window to close:
// a program that still starts on a loaded machine takes the request only when
// its interface thread is free again (its first frames drawn in software, its
// views loaded), which may be long after the window was shown.
inline constexpr int WindowCloseTimeoutMs = 120000;

namespace Internal {
// Asks the window `find` names again and again until the process ends: a
// request that comes before the window manager took the window is dropped. The
// exit code, or -1 when it did not end normally within the time.
template <typename Find> int closeUntilExit(const Find& find, QProcess& process, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
        if (const quint64 window = find())
            requestWindowClose(window);
        process.waitForFinished(int(qMin<qint64>(2000, qMax<qint64>(1, timeoutMs - clock.elapsed()))));
    }
    if (process.state() != QProcess::NotRunning)
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
} // namespace Internal

// Closes the window until its program ends; the exit code, or -1.
inline int closeWindowUntilExit(quint64 window, QProcess& process, int timeoutMs = WindowCloseTimeoutMs)
{
    return Internal::closeUntilExit([window] { return window; }, process, timeoutMs);
}

// The same for the process's first visible window, looked up for each request:
// a program may map its window again, as another X window, while its views
// come up.
inline int closeWindowUntilExit(QProcess& process, int timeoutMs = WindowCloseTimeoutMs)
{
    return Internal::closeUntilExit([&process] { return visibleWindowOf(process.processId()).toULongLong(); }, process,
                                    timeoutMs);
}

// The visible windows of this display whose title matches, as xdotool finds them.
inline QStringList visibleWindows(const QString& title)
{
    QProcess search;
    search.start(QStringLiteral("/usr/bin/xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), title});
    search.waitForFinished(10000);
    return QString::fromLatin1(search.readAllStandardOutput())
        .split(QLatin1Char('\n'))
        .filter(QRegularExpression(QStringLiteral("^[0-9]+$")));
}

// The window as the X server shows it; null when it could not be read.
inline QImage windowImage(const QString& window)
{
    QProcess import;
    import.start(QStringLiteral("/usr/bin/import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")});
    if (!import.waitForFinished(30000)) {
        import.kill();
        import.waitForFinished();
        return QImage();
    }
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

// A part of the window (window coordinates) as the X server shows it, read
// in this process (xWindowImage): a poll that needs a few pixels costs no
// program start and no PNG. Null when it cannot be read so.
inline QImage windowArea(const QString& window, const QRect& area)
{
    return area.isEmpty() ? QImage() : xWindowImage(QString(), quint32(window.toULongLong()), area);
}

// The colour of one pixel of the window as the X server shows it; invalid when
// it cannot be read.
inline QColor shownPixel(const QString& window, QPoint at)
{
    const QImage pixel = windowArea(window, QRect(at, QSize(1, 1)));
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

// The window's size as the X server has it; empty when it cannot be read.
inline QSize windowSize(const QString& window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    QSize size;
    if (!xcb_connection_has_error(connection)) {
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
            connection, xcb_get_geometry(connection, xcb_drawable_t(window.toULongLong())), nullptr);
        if (geometry)
            size = QSize(geometry->width, geometry->height);
        free(geometry);
    }
    xcb_disconnect(connection);
    return size;
}

// Whether the middle of the picture is dark: a dialog of the acquisition view,
// centred in its window, stands there over a light page.
inline bool middleIsDark(const QImage& picture)
{
    if (picture.isNull())
        return false;
    const QImage middle = picture.copy(picture.width() / 2 - 10, picture.height() / 2 - 10, 20, 20)
                              .convertToFormat(QImage::Format_Grayscale8);
    qint64 sum = 0;
    for (int y = 0; y < middle.height(); ++y)
        for (int x = 0; x < middle.width(); ++x)
            sum += middle.constScanLine(y)[x];
    return sum < 100 * 400;
}

// How many pixels of the two pictures differ below their first rows; -1 when
// they differ in size.
inline qint64 differingPixels(const QImage& a, const QImage& b, int ignoredTopRows)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return -1;
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = qMax(0, ignoredTopRows); y < first.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            differing += left[x] != right[x];
    }
    return differing;
}

// A window's picture, each taken by `grab`, once it shows the same three times
// in a row below its first rows (a ticking clock there, a blinking text cursor
// anywhere change nothing): what the program was told to draw has been drawn.
// Null when it did not settle within the time-out.
template <typename Grab> QImage stillImage(const Grab& grab, int ignoredTopRows = 0, int timeoutMs = 30000)
{
    constexpr qint64 CursorPixels = 400;
    QImage last;
    int same = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QImage next = grab();
        const qint64 differing = differingPixels(next, last, ignoredTopRows);
        same = differing >= 0 && differing <= CursorPixels ? same + 1 : 0;
        last = next;
        if (same >= 2)
            return last;
    }
    return QImage();
}

// The same for a window of this process's display.
inline QImage stillWindowImage(const QString& window, int ignoredTopRows = 0, int timeoutMs = 30000)
{
    return stillImage([&window] { return windowImage(window); }, ignoredTopRows, timeoutMs);
}

// The start of a test case that needs the X server with openbox: skipped on
// another platform, failed when openbox does not take the screen.
#define QUORVEX_START_WINDOW_MANAGER(manager)                                                                          \
    do {                                                                                                               \
        if (QGuiApplication::platformName() != QLatin1String("xcb"))                                                   \
            QSKIP("needs an X server");                                                                                \
        QVERIFY((manager).start());                                                                                    \
    } while (false)

// openbox on the test's X server, for the whole test case.
class WindowManager
{
public:
    // True once openbox manages the screen: windows mapped before that may stay
    // unmapped and unlisted.
    bool start()
    {
        m_process.start(QStringLiteral("/usr/bin/openbox"), {});
        return m_process.waitForStarted() && waitForOpenbox() && m_process.state() == QProcess::Running;
    }

    void stop()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

} // namespace TestSupport
