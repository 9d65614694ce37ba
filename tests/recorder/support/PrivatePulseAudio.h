/*
 * Runs pulseaudio as a child process and takes it as ready once pactl names the null sink as the
 * default. The environment that start() writes is what joins the two: pactl inherits it and so
 * reaches the private socket. A pactl() call made before start() therefore goes to whatever server
 * the environment names at that time.
 */
#pragma once

// A PulseAudio daemon private to one test program: its socket, runtime and
// state folders under the given folder, no autospawn, a null sink as its
// default output. start() points this process's environment (and so every
// child's) at it; the daemon ends with the object.

#include "tests/support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

namespace RecorderTest {

class PrivatePulseAudio
{
public:
    static constexpr const char* OutputSink = "quorvex_test_out";

    ~PrivatePulseAudio()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000)) {
                m_daemon.kill();
                m_daemon.waitForFinished();
            }
        }
    }

    bool start(const QString& folder)
    {
        QDir().mkpath(folder + QStringLiteral("/state"));
        const QString socket = folder + QStringLiteral("/native");
        const QString clientConfig = folder + QStringLiteral("/client.conf");
        if (!TestSupport::writeBytes(clientConfig, "autospawn = no\n"))
            return false;
        // These must be set before the daemon starts, since a child gets a copy of the environment
        // as it is at launch.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        qputenv("PULSE_RUNTIME_PATH", QFile::encodeName(folder));
        qputenv("PULSE_STATE_PATH", QFile::encodeName(folder + QStringLiteral("/state")));
        qputenv("PULSE_COOKIE", QFile::encodeName(folder + QStringLiteral("/cookie")));
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(clientConfig));
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.setStandardOutputFile(folder + QStringLiteral("/pulseaudio.log"));
        // "-n" skips the default startup script, so just the modules given here are loaded.
        // Staying in the foreground keeps the daemon the direct child that state() and terminate()
        // act on.
        m_daemon.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"), QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                        QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=") + OutputSink});
        if (!m_daemon.waitForStarted(10000))
            return false;
        const QDeadlineTimer deadline(20000);
        // A started process may not have its socket or sink yet, hence the polling. The deadline
        // is checked between rounds, so a pactl call begun at 19.9 s can still use its own 10 s.
        while (!deadline.hasExpired() && m_daemon.state() == QProcess::Running) {
            if (pactl({QStringLiteral("get-default-sink")}).trimmed() == OutputSink)
                return true;
            // Serves as the pause between polls, but returns at once if the daemon ends, which
            // then stops the loop.
            m_daemon.waitForFinished(100);
        }
        return false;
    }

    // pactl's standard output ("pactl list short modules").
    static QByteArray pactl(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("pactl"), arguments);
        // Also false when pactl could not be started, so that case, a time-out and a non-zero exit
        // code all give an empty array.
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
            return QByteArray();
        }
        return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
    }

private:
    QProcess m_daemon;
};

} // namespace RecorderTest
