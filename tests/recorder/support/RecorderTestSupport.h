#pragma once

// What the tests of the recorder program share: the python3 stand-in for the
// browser's end of the channel, the recorder started with its ten arguments,
// its log, the test window of another process, and the oracles of the
// recording (ffprobe, ffmpeg).

#include "shared/recorderchannel/RecorderChannelProtocol.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>
#include <QtDebug>

#include <functional>

#include <unistd.h>

namespace RecorderTest {

inline const QByteArray Secret = "0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0";

// A new socket path in the temporary folder, for a local server.
inline QString socketPath()
{
    return QDir::tempPath() + QStringLiteral("/qxv-recorder-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

// fake_browser.py: bytes of its first connection as received, bytes sent on it
// at the test's word.
class FakeBrowser
{
public:
    ~FakeBrowser() { stop(); }

    bool start(const QString& path)
    {
        m_path = path;
        m_process.start(QStringLiteral("python3"),
                        {TestSupport::sourceDir() + QStringLiteral("/tests/recorder/support/fake_browser.py"), path});
        return waitFor([this] { return m_listening; }, 15000);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("quit\n");
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString path() const { return m_path; }
    bool waitForConnection(int timeoutMs = 15000)
    {
        return waitFor([this] { return m_connections > 0; }, timeoutMs);
    }
    int connections() const { return m_connections; }
    bool peerClosed() const { return m_closed; }
    const QByteArray& received() const { return m_received; }

    // Polls for new output; false when the condition did not come true in time.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (true) {
            readOutput();
            if (condition())
                return true;
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return condition();
            m_process.waitForReadyRead(int(std::min<qint64>(100, std::max<qint64>(1, deadline.remainingTime()))));
        }
    }

    // Waits until `bytes` has arrived after what was received before `from`.
    bool waitForBytes(const QByteArray& bytes, qsizetype from, int timeoutMs)
    {
        return waitFor([&] { return m_received.indexOf(bytes, from) >= 0; }, timeoutMs);
    }

    void send(const QByteArray& bytes)
    {
        m_process.write("send 0 " + bytes.toHex() + '\n');
        m_process.waitForBytesWritten(5000);
    }

    // A paplay child of the stand-in plays the file.
    void play(const QString& file)
    {
        m_process.write("play " + QFile::encodeName(file) + '\n');
        m_process.waitForBytesWritten(5000);
    }

    qint64 processId() const { return m_process.processId(); }

    void closeConnection()
    {
        m_process.write("close 0\n");
        m_process.waitForBytesWritten(5000);
    }

    // Reads the recorder's handshake and answers it as the browser does.
    bool authenticate(const QByteArray& secret = Secret)
    {
        if (!waitForConnection() || !waitForBytes("\n", 0, 15000))
            return false;
        if (m_received != RecorderIpc::handshakeLine(secret)) {
            qWarning() << "unexpected handshake" << m_received;
            return false;
        }
        send(RecorderIpc::HandshakeAnswer);
        return true;
    }

private:
    void readOutput()
    {
        m_output += m_process.readAllStandardOutput();
        qsizetype end = 0;
        while ((end = m_output.indexOf('\n')) >= 0) {
            const QByteArray line = m_output.left(end);
            m_output.remove(0, end + 1);
            if (line == "listening")
                m_listening = true;
            else if (line.startsWith("connected "))
                ++m_connections;
            else if (line == "closed 0")
                m_closed = true;
            else if (line.startsWith("recv 0 "))
                m_received += QByteArray::fromHex(line.mid(7));
        }
    }

    QProcess m_process;
    QString m_path;
    QByteArray m_output;
    QByteArray m_received;
    bool m_listening = false;
    int m_connections = 0;
    bool m_closed = false;
};

struct RecorderOptions
{
    QString captureCommand = QStringLiteral("x11");
    QString windowId = QStringLiteral("0");
    int width = 320;
    int height = 240;
    QString scale = QStringLiteral("1");
    // The sound to record: "app-pid:" and a process id, a source, or empty.
    QString audioTarget;
    // Set in the recorder's environment (a screen-capture target, a platform).
    QMap<QString, QString> environment;
    // From "exit" to the recorder's end, lowered from the product's pause; -1
    // keeps the product's.
    int exitDelayMs = 50;
    // The name the secret is handed over under; empty: no hand-over at all.
    QByteArray secretName = RecorderIpc::SecretName;
};

// The recorder program with its ten arguments, its log in `folder` and its
// output "A-1-Video001.mp4" there.
class RecorderRun
{
public:
    ~RecorderRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    void start(const QString& folder, const QString& server, const QByteArray& secret,
               const RecorderOptions& options = RecorderOptions())
    {
        m_folder = folder;
        QProcessEnvironment environment = TestSupport::programEnvironment(folder);
        environment.insert(QLatin1String(RecorderIpc::ServerEnvironment), server);
        if (options.exitDelayMs >= 0)
            environment.insert(QLatin1String(RecorderIpc::ExitDelayEnvironment), QString::number(options.exitDelayMs));
        for (auto it = options.environment.cbegin(); it != options.environment.cend(); ++it)
            environment.insert(it.key(), it.value());
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(folder + QStringLiteral("/stderr.txt"));
        const QString program = TestSupport::binDir() + QStringLiteral("/quorvex-recorder");
        const QStringList arguments{folder,
                                    options.captureCommand,
                                    folder + QStringLiteral("/A-1-Video%03d.mp4"),
                                    options.windowId,
                                    QStringLiteral("0"),
                                    QStringLiteral("0"),
                                    QString::number(options.width),
                                    QString::number(options.height),
                                    options.scale,
                                    options.audioTarget};
        // The secret as the browser hands it over.
        if (options.secretName.isEmpty()) {
            m_process.setProcessEnvironment(environment);
            m_process.start(program, arguments);
        } else {
            QVERIFY(TestSupport::startWithSecrets(m_process, environment, {{options.secretName, secret}}, program,
                                                  arguments));
        }
        m_process.waitForStarted(10000);
    }

    QProcess& process() { return m_process; }

    QString output() const { return m_folder + QStringLiteral("/A-1-Video001.mp4"); }

    // Waits (with the caller's event loop idle) for the end; the exit code, or
    // -1 when it did not end within the time-out.
    int waitForExit(int timeoutMs)
    {
        if (!TestSupport::waitForExit(m_process, timeoutMs))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    // What the recorder wrote to its standard error.
    QByteArray errors() const { return TestSupport::readBytes(m_folder + QStringLiteral("/stderr.txt")); }

    QByteArray log() const
    {
        const QStringList logs = QDir(m_folder).entryList({QStringLiteral("*-quorvex-recorder-log.txt")});
        return logs.isEmpty() ? QByteArray() : TestSupport::readBytes(m_folder + QLatin1Char('/') + logs.first());
    }

    // The log lines that contain `text`.
    QList<QByteArray> logLines(const QByteArray& text) const
    {
        QList<QByteArray> lines;
        for (const QByteArray& line : log().split('\n')) {
            if (line.contains(text))
                lines.append(line);
        }
        return lines;
    }

private:
    QProcess m_process;
    QString m_folder;
};

// The recording milliseconds at which each click was stored, in log order.
inline QList<qint64> clickKeys(const QList<QByteArray>& clickLines)
{
    static const QRegularExpression key(QStringLiteral("display recording ms (\\d+)"));
    QList<qint64> keys;
    for (const QByteArray& line : clickLines) {
        const QRegularExpressionMatch match = key.match(QString::fromUtf8(line));
        if (match.hasMatch())
            keys.append(match.captured(1).toLongLong());
    }
    return keys;
}

inline QByteArray runTool(const QString& program, const QStringList& arguments, QByteArray* standardError = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    if (standardError)
        *standardError = process.readAllStandardError();
    return process.readAllStandardOutput();
}

// ffprobe's streams and format of the file.
inline QJsonObject probe(const QString& file)
{
    return QJsonDocument::fromJson(
               runTool(QStringLiteral("ffprobe"),
                       {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                        QStringLiteral("-show_format"), QStringLiteral("-count_frames"), QStringLiteral("-of"),
                        QStringLiteral("json"), file}))
        .object();
}

// What "ffmpeg -v error" says while it decodes every frame of the file at the
// file's own time stamps (by default ffmpeg re-times the frames to the rate it
// guesses, and two frames closer than one such step then collide in its null
// output, which says nothing about the file).
inline QByteArray decodeErrors(const QString& file)
{
    QByteArray errors;
    runTool(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
             QStringLiteral("-enc_time_base"), QStringLiteral("-1"), QStringLiteral("-f"), QStringLiteral("null"),
             QStringLiteral("-")},
            &errors);
    return errors;
}

// The first decoded frame at or after the time.
inline QImage frameAt(const QString& file, qint64 milliseconds)
{
    const QByteArray png =
        runTool(QStringLiteral("ffmpeg"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"),
                 QString::number(milliseconds / 1000.0, 'f', 3), QStringLiteral("-i"), file,
                 QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("image2pipe"),
                 QStringLiteral("-vcodec"), QStringLiteral("png"), QStringLiteral("-")});
    return QImage::fromData(png, "PNG");
}

// Whether the file holds movie fragments (an empty movie box, then fragments).
inline bool fragmented(const QString& file)
{
    const QByteArray bytes = TestSupport::readBytes(file);
    return bytes.contains("mvex") && bytes.contains("moof");
}

} // namespace RecorderTest
