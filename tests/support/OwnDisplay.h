#pragma once

// An X server of the test's own with two monitors of 1920 x 1080 side by side
// (the left one primary) and openbox, and the X tools run against it.

#include "tests/support/OpenboxWait.h"
#include "tests/support/XWindowImage.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>
#include <QTest>

class OwnDisplay
{
public:
    bool start()
    {
        // The server takes a free display itself and names it on its standard
        // output once it accepts clients: no race with other servers starting.
        // No reset when the last client leaves: the monitors stay.
        m_server.start(QStringLiteral("/usr/bin/Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("3840x1080x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!m_server.waitForStarted())
            return false;
        QByteArray number;
        const bool named = QTest::qWaitFor(
            [&] {
                number += m_server.readAllStandardOutput();
                return number.endsWith('\n') || m_server.state() == QProcess::NotRunning;
            },
            20000);
        if (named && !number.trimmed().isEmpty() && m_server.state() == QProcess::Running)
            m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        if (m_name.isEmpty())
            return false;
        // Two monitors on the one screen, the left one primary, made before the
        // window manager starts so that it maximises within a monitor.
        run(QStringLiteral("/usr/bin/xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("left"),
                                                QStringLiteral("1920/508x1080/286+0+0"), QStringLiteral("screen")});
        run(QStringLiteral("/usr/bin/xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("right"),
                                                QStringLiteral("1920/508x1080/286+1920+0"), QStringLiteral("none")});
        if (!run(QStringLiteral("/usr/bin/xrandr"), {QStringLiteral("--listmonitors")}).startsWith("Monitors: 2"))
            return false;
        m_windowManager.setProcessEnvironment(environment());
        m_windowManager.start(QStringLiteral("/usr/bin/openbox"), {});
        return m_windowManager.waitForStarted() && TestSupport::waitForOpenbox(environment());
    }

    ~OwnDisplay()
    {
        for (QProcess* process : {&m_windowManager, &m_server}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000)) {
                    process->kill();
                    process->waitForFinished(5000);
                }
            }
        }
    }

    QString name() const { return m_name; }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment result = QProcessEnvironment::systemEnvironment();
        result.insert(QStringLiteral("DISPLAY"), m_name);
        return result;
    }

    // What the program wrote to its standard output.
    QByteArray run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        if (!process.waitForFinished(15000)) {
            process.kill();
            process.waitForFinished();
        }
        return process.readAllStandardOutput();
    }

    QStringList windows(qint64 pid, const QString& title, bool visibleOnly = true) const
    {
        QStringList arguments{QStringLiteral("search"), QStringLiteral("--all")};
        if (visibleOnly)
            arguments.append(QStringLiteral("--onlyvisible"));
        arguments << QStringLiteral("--pid") << QString::number(pid) << QStringLiteral("--name") << title;
        return QString::fromLatin1(run(QStringLiteral("/usr/bin/xdotool"), arguments))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The first visible window of the process with the title, or nothing.
    QString window(qint64 pid, const QString& title) const { return windows(pid, title).value(0); }

    // Whether the window is mapped and shown (its id, not a search by name that
    // a window appearing or going elsewhere can cut short).
    bool viewable(const QString& window) const
    {
        return run(QStringLiteral("/usr/bin/xwininfo"), {QStringLiteral("-id"), window})
            .contains("Map State: IsViewable");
    }

    bool above(const QString& window) const
    {
        return run(QStringLiteral("/usr/bin/xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")})
            .contains("_NET_WM_STATE_ABOVE");
    }

    QRect geometry(const QString& window) const
    {
        QRect result;
        const QByteArray shell = run(QStringLiteral("/usr/bin/xdotool"),
                                     {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
        for (const QByteArray& line : shell.split('\n')) {
            const QList<QByteArray> pair = line.split('=');
            if (pair.size() != 2)
                continue;
            const int value = pair.at(1).toInt();
            if (pair.at(0) == "X")
                result.moveLeft(value);
            else if (pair.at(0) == "Y")
                result.moveTop(value);
            else if (pair.at(0) == "WIDTH")
                result.setWidth(value);
            else if (pair.at(0) == "HEIGHT")
                result.setHeight(value);
        }
        return result;
    }

    // The window as the X server shows it, read by this process; taken with
    // ImageMagick's import where it cannot be read so.
    QImage grab(const QString& window) const
    {
        bool number = false;
        const quint32 id = window.toUInt(&number, 0);
        if (number) {
            const QImage direct = TestSupport::xWindowImage(m_name, id);
            if (!direct.isNull())
                return direct;
        }
        return QImage::fromData(
            run(QStringLiteral("/usr/bin/import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")}),
            "PNG");
    }

    void xdotool(const QStringList& arguments) const { run(QStringLiteral("/usr/bin/xdotool"), arguments); }

    void click(const QString& window, const QPoint& point) const
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(point.x()),
                 QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
        // The pointer rests where it hovers nothing.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("600"),
                 QStringLiteral("692")});
    }

    void moveTo(const QString& window, QPoint point) const
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(point.x()),
                 QString::number(point.y())});
    }

    // Moves the pointer from one point of the window to another in steps of
    // at most `step` pixels, as a hand moves it; each step is a motion of its own.
    void glide(const QString& window, QPoint from, QPoint to, int step = 6) const
    {
        const int distance = qMax(qAbs(to.x() - from.x()), qAbs(to.y() - from.y()));
        const int steps = qMax(1, (distance + step - 1) / step);
        for (int i = 0; i <= steps; ++i)
            moveTo(window, from + (to - from) * i / steps);
    }

    // A click at the point, where the pointer stays.
    void clickAt(const QString& window, QPoint point) const
    {
        moveTo(window, point);
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }

    // Keys pressed one after another, the given pause apart.
    void keys(const QStringList& sequence, int delayMs) const
    {
        xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delayMs)} + sequence);
    }

    // The window's picture as <folder>/<name>.png, when one could be taken.
    void saveScreenshot(const QString& window, const QString& folder, const QString& name) const
    {
        const QImage image = grab(window);
        if (!image.isNull())
            image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    QByteArray windowState(const QString& window) const
    {
        return run(QStringLiteral("/usr/bin/xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
    }

    // Mean grey level (0..255) of a part of the window.
    double brightness(const QString& window, const QRect& part) const
    {
        // A grab now and then comes back empty on a busy machine: taken again.
        QImage whole;
        for (int attempt = 0; attempt < 5 && whole.isNull(); ++attempt)
            whole = grab(window);
        const QImage image = whole.copy(part).convertToFormat(QImage::Format_Grayscale8);
        if (image.isNull())
            return -1;
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += image.constScanLine(y)[x];
        return double(sum) / (image.width() * image.height());
    }

private:
    QString m_name;
    QProcess m_server;
    QProcess m_windowManager;
};
