/*
 * Runs a private sound daemon as a child process and measures what is played into it. start() must
 * succeed first: it launches the daemon and sets the variable through which the later pactl and
 * parec calls, which inherit it, find the socket. A measurement passes from parec through memory
 * into a raw file in the folder, and from there to sox, whose printed spectrum is searched for its
 * peak.
 */
#pragma once

// A PulseAudio daemon of the test's own, in a folder of its own, with a null
// sink as the default output; PULSE_SERVER points the process (and what it
// starts) at it. What plays on the sink is read back from its monitor.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>

class PulseAudioDaemon
{
public:
    // Names the sink in start() and, with ".monitor" appended, the source that dominantFrequency()
    // records, so both have to use it.
    static constexpr const char* Sink = "quorvex_null";

    explicit PulseAudioDaemon(const QString& folder) : m_folder(folder) {}
    // Ends the daemon, by force after five seconds. PULSE_SERVER stays set and the folder stays on
    // disk.
    ~PulseAudioDaemon()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000)) {
                m_daemon.kill();
                m_daemon.waitForFinished(5000);
            }
        }
    }

    // Starts it and sets PULSE_SERVER; false when it does not answer in time.
    bool start()
    {
        QDir().mkpath(m_folder);
        // The path has to fit a Unix socket address, about 108 bytes on Linux, so the folder must
        // not lie too deep.
        const QString socket = QDir(m_folder).filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Home, runtime and state paths inside the folder keep the daemon apart from the user's
        // own settings and from a daemon already running.
        environment.insert(QStringLiteral("HOME"), m_folder);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder);
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), QDir(m_folder).filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), QDir(m_folder).filePath(QStringLiteral("state")));
        environment.remove(QStringLiteral("DISPLAY"));
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.setStandardOutputFile(QDir(m_folder).filePath(QStringLiteral("daemon.log")));
        // "-n" skips the default script, so the modules loaded are the ones named here. Staying in
        // the foreground keeps the daemon a direct child that the destructor can end, and the idle
        // time of -1 keeps it running while no client is connected.
        m_daemon.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                        QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=%1").arg(QLatin1String(Sink)),
                        QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket)});
        if (!m_daemon.waitForStarted(10000))
            return false;
        // Has to come before the first pactl call, which inherits it; it stays set even when the
        // wait below fails.
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        // A started process need not listen yet; until it does, pactl's output lacks this text and
        // pactl is run again.
        return QTest::qWaitFor([this] { return pactl({QStringLiteral("info")}).contains("Default Sink"); }, 15000);
    }

    QByteArray pactl(const QStringList& arguments) const
    {
        QProcess process;
        process.start(QStringLiteral("pactl"), arguments);
        // Also taken when pactl cannot be started. sinkInputs() then counts 0, the same as with no
        // streams.
        if (!process.waitForFinished(10000))
            return QByteArray();
        return process.readAllStandardOutput();
    }

    // The count of streams playing into the daemon.
    int sinkInputs() const
    {
        return countLines(pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}));
    }

    // Records the sink's monitor for the time and returns the strongest
    // frequency that sox finds in it, or -1.
    double dominantFrequency(int milliseconds) const
    {
        const QString raw = QDir(m_folder).filePath(QStringLiteral("monitor.raw"));
        QProcess record;
        record.start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QStringLiteral("%1.monitor").arg(QLatin1String(Sink)),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"), QStringLiteral("--channels=2"),
                      QStringLiteral("--latency-msec=20")});
        if (!record.waitForStarted(5000))
            return -1;
        // 4 bytes a frame at 48 kHz, read from the pipe as they come.
        const qint64 wanted = qint64(milliseconds) * 48 * 4;
        QByteArray samples;
        // The amount of data ends the recording, not the clock, so a slow start does not shorten
        // it: 500 ms needs 96000 bytes and may take up to 7000 ms.
        const bool enough = QTest::qWaitFor(
            [&] {
                record.waitForReadyRead(100);
                samples += record.readAllStandardOutput();
                return samples.size() >= wanted;
            },
            milliseconds * 4 + 5000);
        // parec records until it is stopped.
        record.kill();
        record.waitForFinished(5000);
        QFile file(raw);
        if (!enough || !file.open(QIODevice::WriteOnly))
            return -1;
        file.write(samples);
        file.close();
        QProcess sox;
        // Raw samples carry no header, so rate, channels and encoding must match what parec was
        // told. "remix 1" keeps the first channel only; a tone on the second alone is not found.
        sox.start(QStringLiteral("sox"),
                  {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"), QStringLiteral("48000"),
                   QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-e"), QStringLiteral("signed"),
                   QStringLiteral("-b"), QStringLiteral("16"), raw, QStringLiteral("-n"), QStringLiteral("remix"),
                   QStringLiteral("1"), QStringLiteral("stat"), QStringLiteral("-freq")});
        if (!sox.waitForFinished(30000))
            return -1;
        // "-freq" prints lines of frequency and power before the statistics.
        double best = -1;
        // Starting at 0 with a strict comparison leaves the result at -1 for pure silence.
        double bestPower = 0;
        for (const QByteArray& line : sox.readAllStandardError().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            // Statistics such as "Samples read: 96000" have three fields and drop out here; a pair
            // such as "440.0 12.5" goes on to the number check.
            if (fields.size() != 2)
                continue;
            bool frequencyOk = false;
            bool powerOk = false;
            const double frequency = fields.at(0).toDouble(&frequencyOk);
            const double power = fields.at(1).toDouble(&powerOk);
            if (frequencyOk && powerOk && std::isfinite(power) && power > bestPower) {
                bestPower = power;
                best = frequency;
            }
        }
        return best;
    }

private:
    // Blank lines do not count, so the empty piece after the last line break adds nothing:
    // "a\nb\n" gives 2.
    static int countLines(const QByteArray& text)
    {
        int lines = 0;
        for (const QByteArray& line : text.split('\n'))
            lines += line.trimmed().isEmpty() ? 0 : 1;
        return lines;
    }

    QString m_folder;
    QProcess m_daemon;
};
