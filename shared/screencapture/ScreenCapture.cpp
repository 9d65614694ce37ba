/*
 * Describes what is to be captured (a monitor, a region of one, or a window), carries that choice
 * through environment variables, and asks the X server where it lies and whether it is still
 * there. The functions that query X fetch their thread's connection and test usable() before the
 * first request, since the query helpers don't check it themselves. Targets are looked up afresh
 * on each call and nothing is cached, so a monitor or window that has gone yields null, false or
 * -1. A window is recognised by its id together with its process id. For a region,
 * Native::bounds() returns the whole monitor, and the callers place the rectangle on it with
 * placedRegion().
 */
#include "shared/screencapture/ScreenCapture.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>

namespace ScreenCapture {

namespace {

constexpr quint32 PropertyUnits = 16384; // 64 KiB in 32-bit units
constexpr quint32 IconicState = 3;

// xcb hands out replies allocated with malloc, which the caller must free; hence std::free as the
// deleter. The requests here pass no error pointer, so a failed one shows only as a null reply.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> wrap(T* reply)
{
    return Reply<T>(reply, &std::free);
}

struct Monitor
{
    // The atom of the monitor's RandR name, the same number that Target::id holds for "screen" and
    // "region".
    quint64 id = 0;
    QString name;
    QRect geometry;
};

// The X connection of one thread, opened at its first use and never retried.
struct Connection
{
    bool opened = false;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    int screenNumber = 0;

    ~Connection()
    {
        // A connection that failed to open is still an object of xcb's and has to be released the
        // same way, so only null is tested here, not the error state.
        if (connection)
            xcb_disconnect(connection);
    }

    bool usable() const { return connection && root != 0 && !xcb_connection_has_error(connection); }

    // The 0 means "not only if it exists": the server creates an unknown name, so XCB_ATOM_NONE
    // comes back only when the request itself failed.
    xcb_atom_t atom(const char* name) const
    {
        auto reply = wrap(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The values of a property of format 32. A missing property, another format and one longer
    // than PropertyUnits all give an empty list; a long list is never returned cut off, because
    // bytes_after would then be above 0.
    QList<quint32> numbers(xcb_window_t window, const char* property) const
    {
        const xcb_atom_t name = atom(property);
        if (name == XCB_ATOM_NONE)
            return {};
        auto reply = wrap(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, PropertyUnits),
            nullptr));
        if (!reply || reply->format != 32 || reply->bytes_after != 0)
            return {};
        // The length is in bytes and an item of format 32 takes four of them: 12 bytes are 3
        // values.
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
        QList<quint32> result;
        result.reserve(count);
        for (int i = 0; i < count; ++i)
            result.append(values[i]);
        return result;
    }

    // 0 stands for "no such property" as well as for a stored 0. For "_NET_WM_PID" this means that
    // a window without it never matches a valid window target, whose process id is not 0.
    quint32 first(xcb_window_t window, const char* property) const
    {
        const QList<quint32> values = numbers(window, property);
        return values.isEmpty() ? 0 : values.first();
    }

    // A text property of format 8; absent when longer than 64 KiB.
    std::optional<QByteArray> text(xcb_window_t window, const char* property) const
    {
        const xcb_atom_t name = atom(property);
        if (name == XCB_ATOM_NONE)
            return std::nullopt;
        auto reply = wrap(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, PropertyUnits),
            nullptr));
        if (!reply || reply->format != 8 || reply->bytes_after != 0)
            return std::nullopt;
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    QList<Monitor> monitors() const
    {
        // The monitor list exists only from RandR 1.5 on. With an older server the list stays
        // empty, so no "screen" or "region" target can be found.
        auto version =
            wrap(xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 5), nullptr));
        if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 5))
            return {};
        // The last argument, 1, asks for active monitors only.
        auto reply =
            wrap(xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, root, 1), nullptr));
        if (!reply)
            return {};
        QList<Monitor> result;
        for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
             xcb_randr_monitor_info_next(&it)) {
            const xcb_randr_monitor_info_t* info = it.data;
            if (info->width == 0 || info->height == 0)
                continue;
            auto name = wrap(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, info->name), nullptr));
            if (!name)
                continue;
            const QString text =
                QString::fromUtf8(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
            result.append({info->name, text, QRect(info->x, info->y, info->width, info->height)});
        }
        return result;
    }

    // The client area of a window in root coordinates; null when a reply is missing.
    QRect clientRect(xcb_window_t window) const
    {
        // The position in the geometry reply is relative to the parent, which is often a frame of
        // the window manager. Only the size is taken from it; the origin comes from translating
        // the window's own (0, 0) to the root.
        auto geometry = wrap(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        auto origin = wrap(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
        if (!geometry || !origin)
            return {};
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }

    Reply<xcb_get_window_attributes_reply_t> attributes(xcb_window_t window) const
    {
        return wrap(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    }
};

// Returns the calling thread's connection, perhaps an unusable one: callers must test usable()
// first.
Connection& connection()
{
    thread_local Connection current;
    if (!current.opened) {
        // Set before connecting, so that a failed attempt also counts and later calls on this
        // thread return at once.
        current.opened = true;
        int screenNumber = 0;
        current.connection = xcb_connect(nullptr, &screenNumber);
        current.screenNumber = screenNumber;
        if (current.connection && !xcb_connection_has_error(current.connection)) {
            // The setup lists the screens in order without an index, so the default screen's root
            // is found by counting up to screenNumber. If it isn't found, root stays 0 and
            // usable() is false.
            auto it = xcb_setup_roots_iterator(xcb_get_setup(current.connection));
            for (int i = 0; it.rem; ++i, xcb_screen_next(&it)) {
                if (i == screenNumber) {
                    current.root = it.data->root;
                    break;
                }
            }
        }
    }
    return current;
}

// Links RandR to Qt by the monitor's name and returns the position in QGuiApplication::screens(),
// or -1. The position holds only until the list of screens changes.
int indexForName(const QString& name)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i)->name() == name)
            return i;
    }
    return -1;
}

QRect monitorGeometry(const Connection& x, quint64 id)
{
    for (const Monitor& monitor : x.monitors()) {
        if (monitor.id == id)
            return monitor.geometry;
    }
    return {};
}

// The region placed on its monitor; null when it does not fit the monitor.
QRect placedRegion(const QRect& monitor, const QRect& region)
{
    // For a monitor of 1920 x 1080 at (1920, 0), the region 100,50 of 800 x 600 becomes 2020,50 of
    // the same size, while 1900,0 of 100 x 100 sticks out and gives null. A null monitor contains
    // nothing, so a missing one gives null too.
    if (!QRect(0, 0, monitor.width(), monitor.height()).contains(region))
        return {};
    return region.translated(monitor.topLeft());
}

qint32 saturatedRound(qreal value)
{
    const qreal rounded = std::round(value);
    // The comparisons are negated so that NaN, for which each comparison is false, ends here as
    // the minimum and never reaches the cast, which would be undefined for it.
    if (!(rounded > std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (!(rounded < std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(rounded);
}

} // namespace

// Checks the target's own values only, without asking the X server. Ids of 0 are refused because
// fromEnvironment() uses 0 for a missing or unreadable number.
bool Target::valid() const
{
    if (id == 0)
        return false;
    if (mode == QLatin1String("screen"))
        return true;
    if (mode == QLatin1String("window"))
        return processId != 0;
    if (mode == QLatin1String("region"))
        return region.left() >= 0 && region.top() >= 0 && region.width() > 1 && region.height() > 1;
    return false;
}

// Never fails: what can't be parsed becomes 0 or a null region, which valid() then refuses for the
// modes that need it. Callers must therefore check valid() on the result.
Target Target::fromEnvironment(const QProcessEnvironment& environment)
{
    Target target;
    target.mode = environment.value(QLatin1String(ModeKey));
    bool ok = false;
    const quint64 id = environment.value(QLatin1String(TargetKey)).toULongLong(&ok, 10);
    target.id = ok ? id : 0;
    const quint64 process = environment.value(QLatin1String(ProcessKey)).toULongLong(&ok, 10);
    // A number beyond 32 bits becomes 0 rather than being cut down to the id of some other
    // process.
    target.processId = ok && process <= std::numeric_limits<quint32>::max() ? quint32(process) : 0;
    target.title = environment.value(QLatin1String(TitleKey));
    const QStringList parts = environment.value(QLatin1String(RegionKey)).split(QLatin1Char(','));
    if (parts.size() == 4) {
        int values[4] = {};
        bool all = true;
        // toInt() writes its success into the loop's own condition, so the first bad part ends the
        // loop and the region stays null. "10,20,300,200" gives left 10, top 20, width 300, height
        // 200, the order in which apply() writes them.
        for (int i = 0; i < 4 && all; ++i)
            values[i] = parts.at(i).toInt(&all, 10);
        if (all)
            target.region = QRect(values[0], values[1], values[2], values[3]);
    }
    return target;
}

QRect Target::captureBounds() const
{
    if (!valid())
        return {};
    const QRect box = Native::bounds(*this);
    if (mode != QLatin1String("region"))
        return box;
    return placedRegion(box, region);
}

void Target::apply(QProcessEnvironment& environment) const
{
    // Removing the old values first keeps an earlier target in this environment from surviving
    // when the mode is empty.
    clear(environment);
    if (mode.isEmpty())
        return;
    environment.insert(QLatin1String(ModeKey), mode);
    environment.insert(QLatin1String(TargetKey), QString::number(id));
    environment.insert(QLatin1String(ProcessKey), QString::number(processId));
    environment.insert(QLatin1String(TitleKey), title);
    environment.insert(
        QLatin1String(RegionKey),
        QStringLiteral("%1,%2,%3,%4").arg(region.left()).arg(region.top()).arg(region.width()).arg(region.height()));
}

void Target::clear(QProcessEnvironment& environment)
{
    for (const char* key : {ModeKey, TargetKey, ProcessKey, RegionKey, TitleKey})
        environment.remove(QLatin1String(key));
}

QPoint roundedPoint(const QPointF& point)
{
    return QPoint(saturatedRound(point.x()), saturatedRound(point.y()));
}

QRectF logicalCaptureRegion(const Target& target)
{
    if (target.mode != QLatin1String("screen") && target.mode != QLatin1String("region"))
        return QRectF(0, 0, 0, 0);
    const QRect box = target.captureBounds();
    const int index = Native::screenIndex(target.id);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (box.isEmpty() || index < 0 || index >= screens.size())
        return QRectF(0, 0, 0, 0);
    // With a ratio of 2, a box at 200,100 of 800 x 600 becomes 100,50 of 400 x 300. The fallback
    // of 1 avoids a division by zero.
    const qreal ratio = screens.at(index)->devicePixelRatio() > 0 ? screens.at(index)->devicePixelRatio() : 1.0;
    return QRectF(box.left() / ratio, box.top() / ratio, box.width() / ratio, box.height() / ratio);
}

namespace Native {

// For a "region" this is the box of the whole monitor, not of the region. Null also means a
// minimised window, so available() does not rely on it for windows.
QRect bounds(const Target& target)
{
    if (!target.valid())
        return {};
    const Connection& x = connection();
    if (!x.usable())
        return {};
    if (target.mode == QLatin1String("window")) {
        const auto window = xcb_window_t(target.id);
        // The server can give a closed window's id to a new window; the process id keeps that one
        // from being taken for the target.
        if (x.first(window, "_NET_WM_PID") != target.processId)
            return {};
        if (x.first(window, "WM_STATE") == IconicState)
            return {};
        return x.clientRect(window);
    }
    return monitorGeometry(x, target.id);
}

// The pixel values as floating point, with the region placed on its monitor. No device pixel ratio
// is applied here, unlike in logicalCaptureRegion().
QRectF logicalBounds(const Target& target)
{
    const QRect box = bounds(target);
    if (target.mode != QLatin1String("region"))
        return QRectF(box.left(), box.top(), box.width(), box.height());
    const QRect placed = placedRegion(box, target.region);
    if (placed.isNull())
        return QRectF(0, 0, 0, 0);
    return QRectF(placed.left(), placed.top(), placed.width(), placed.height());
}

// The target's box, a region placed on it, is not empty.
static bool hasArea(const Target& target)
{
    QRect box = bounds(target);
    if (target.mode == QLatin1String("region")) {
        box = placedRegion(box, target.region);
        if (box.isNull())
            return false;
    }
    // Qt's right() is left + width - 1, so a null box has right -1 and left 0 and fails, while a
    // box one pixel wide has right equal to left and passes.
    return box.right() >= box.left() && box.bottom() >= box.top();
}

// A minimised window counts as available: it is tested by its existence and process id, not by its
// box. prepare() depends on this to get as far as restoring it.
bool available(const Target& target)
{
    if (!target.valid())
        return false;
    const Connection& x = connection();
    if (!x.usable())
        return false;
    if (target.mode == QLatin1String("window")) {
        const auto window = xcb_window_t(target.id);
        if (!x.attributes(window))
            return false;
        return x.first(window, "_NET_WM_PID") == target.processId;
    }
    return hasArea(target);
}

bool minimized(const Target& target)
{
    if (target.mode != QLatin1String("window"))
        return false;
    const Connection& x = connection();
    if (!x.usable())
        return false;
    const auto window = xcb_window_t(target.id);
    if (x.first(window, "_NET_WM_PID") != target.processId)
        return false;
    return x.first(window, "WM_STATE") == IconicState;
}

// For a minimised window, true means that the request to restore it was sent, not that the window
// is back: bounds() stays null until its "WM_STATE" has changed.
bool prepare(const Target& target)
{
    if (!available(target))
        return false;
    const Connection& x = connection();
    if (minimized(target)) {
        const auto window = xcb_window_t(target.id);
        xcb_map_window(x.connection, window);
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = x.atom("_NET_ACTIVE_WINDOW");
        // The source indication of "_NET_ACTIVE_WINDOW": 1 says that the request comes from an
        // ordinary application.
        event.data.data32[0] = 1;
        // Sent to the root with both substructure masks, because that is where the window manager
        // listens for such requests.
        xcb_send_event(x.connection, 0, x.root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        // xcb only queues requests; without the flush, the mapping and the message could stay in
        // the buffer.
        return xcb_flush(x.connection) > 0;
    }
    return hasArea(target);
}

quint64 windowAt(const QPointF& point)
{
    const Connection& x = connection();
    if (!x.usable())
        return 0;
    const QList<quint32> stacking = x.numbers(x.root, "_NET_CLIENT_LIST_STACKING");
    const QPoint position = roundedPoint(point);
    // The list runs from the bottom window to the top one, so it is walked backwards and the first
    // hit is the window the user sees. Only client areas count: a point on a window manager's
    // title bar falls through to a window below, or to 0.
    for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) {
        const auto attributes = x.attributes(*it);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        if (x.clientRect(*it).contains(position))
            return *it;
    }
    return 0;
}

int screenIndex(quint64 monitorId)
{
    const Connection& x = connection();
    if (!x.usable())
        return -1;
    for (const Monitor& monitor : x.monitors()) {
        if (monitor.id == monitorId)
            return indexForName(monitor.name);
    }
    return -1;
}

QString processName(quint32 processId)
{
    if (processId == 0)
        return {};
    // The link to the executable can't be read for a process that has ended or, usually, for one
    // of another user; the name is then empty.
    const QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(processId)).symLinkTarget();
    if (target.isEmpty())
        return {};
    return QFileInfo(target).fileName();
}

qint64 captureClock100ns()
{
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 2 s and 500 ns give 20000005 units. The monotonic clock doesn't jump when the system time is
    // set, but only differences between its values have a meaning.
    return (qint64(now.tv_sec) * 1000000000 + now.tv_nsec) / 100;
}

bool supported()
{
    // Both tests are needed: a program running through XWayland also has the platform "xcb", yet
    // the session is a Wayland one.
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland");
}

QList<QVariantMap> sources(bool applications)
{
    if (!supported())
        return {};
    const Connection& x = connection();
    if (!x.usable())
        return {};
    QList<QVariantMap> result;
    if (!applications) {
        for (const Monitor& monitor : x.monitors()) {
            // A monitor that Qt doesn't know by this name is left out, as screenIndex() could not
            // resolve it later either.
            const int index = indexForName(monitor.name);
            if (index < 0)
                continue;
            result.append({{QStringLiteral("id"), QString::number(monitor.id)},
                           {QStringLiteral("processId"), 0},
                           {QStringLiteral("name"), QStringLiteral("%1 (%2 x %3)")
                                                        .arg(monitor.name)
                                                        .arg(monitor.geometry.width())
                                                        .arg(monitor.geometry.height())},
                           {QStringLiteral("screenIndex"), index},
                           {QStringLiteral("monitorName"), monitor.name}});
        }
        return result;
    }

    const xcb_atom_t normal = x.atom("_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_atom_t dialog = x.atom("_NET_WM_WINDOW_TYPE_DIALOG");
    const quint32 ownPid = quint32(QCoreApplication::applicationPid());
    for (const quint32 window : x.numbers(x.root, "_NET_CLIENT_LIST_STACKING")) {
        const quint32 pid = x.first(window, "_NET_WM_PID");
        if (pid == ownPid)
            continue;
        const QList<quint32> types = x.numbers(window, "_NET_WM_WINDOW_TYPE");
        // Windows that state no type are kept; those that state only others, such as docks or
        // menus, are dropped.
        if (!types.isEmpty() && !types.contains(normal) && !types.contains(dialog))
            continue;
        const auto attributes = x.attributes(window);
        if (!attributes || attributes->override_redirect)
            continue;
        // An unmapped window is offered only if it is minimised, since prepare() can bring that
        // one back.
        if (attributes->map_state != XCB_MAP_STATE_VIEWABLE && x.first(window, "WM_STATE") != IconicState)
            continue;
        QString title = QString::fromUtf8(x.text(window, "_NET_WM_NAME").value_or(QByteArray()));
        // "WM_NAME" is the older property and not necessarily UTF-8, so it is only the second
        // choice and read in the local encoding.
        if (title.isEmpty())
            title = QString::fromLocal8Bit(x.text(window, "WM_NAME").value_or(QByteArray()));
        if (title.isEmpty())
            continue;
        const QRect rect = x.clientRect(window);
        if (rect.width() == 0 || rect.height() == 0)
            continue;
        // A window that names no process (a Tk window) is listed by its title
        // but cannot be recorded: its process id is what tells it from a
        // window that later takes its id.
        const QString process = processName(pid);
        result.append(
            {{QStringLiteral("id"), QString::number(window)},
             {QStringLiteral("processId"), pid},
             {QStringLiteral("name"), title},
             {QStringLiteral("processName"), process},
             {QStringLiteral("displayName"), process.isEmpty() ? title : process + QStringLiteral(" - ") + title},
             {QStringLiteral("screenIndex"), 0},
             {QLatin1String(RecordableKey), pid != 0}});
    }
    // Sorts by title in the order of the user's language; the monitors above keep the server's
    // order.
    QCollator collator;
    std::sort(result.begin(), result.end(), [&](const QVariantMap& a, const QVariantMap& b) {
        return collator.compare(a.value(QStringLiteral("name")).toString(),
                                b.value(QStringLiteral("name")).toString()) < 0;
    });
    return result;
}

bool compositingActive()
{
    const Connection& x = connection();
    if (!x.usable())
        return false;
    // For screen 0 the name is "_NET_WM_CM_S0".
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(x.screenNumber);
    const xcb_atom_t atom = x.atom(selection.constData());
    if (atom == XCB_ATOM_NONE)
        return false;
    auto owner =
        wrap(xcb_get_selection_owner_reply(x.connection, xcb_get_selection_owner(x.connection, atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

} // namespace Native
} // namespace ScreenCapture
