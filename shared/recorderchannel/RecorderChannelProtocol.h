#pragma once

#include "core/library/SessionVariables.h"
#include "core/records/RecordTexts.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QString>

#include <cmath>
#include <csignal>
#include <limits>

// Wire format of the recorder channel between the browser (a user-only local
// server) and the recorder program (its one client), and the recorder's command
// line and environment. The recorder connects to the server named in its
// environment and sends "QXVRECORDER/1 " + the 64-character per-run secret + a
// line feed; the browser answers "QXVRECORDER/1 OK\n". Then the browser sends
// action lines ({"action":"stop"}), snapshot requests and click markers, and the
// recorder sends the frame notice "1" (no line feed), snapshot replies and the
// stop reply {"duration":N}, with "soundMissing" and why when the recording has
// no sound, or "noPicture":true when it holds no frame. Every line ends with one
// line feed.
namespace RecorderIpc {

// The server's name comes in the recorder's environment; the secret under its
// name in the secret hand-over (SecretHandover), never in the environment.
inline constexpr const char* ServerEnvironment = SessionVariables::RecorderIpcServer;
inline constexpr const char* SecretName = SessionVariables::RecorderIpcSecret;
inline constexpr const char* const HandedSecrets[] = {SecretName};
// The other variables the browser sets for the recorder.
inline constexpr const char* PluginPathEnvironment = "QT_PLUGIN_PATH";
inline constexpr const char* LibraryPathEnvironment = "LD_LIBRARY_PATH";
inline constexpr const char* MediaBackendEnvironment = "QT_MEDIA_BACKEND";
inline constexpr const char* MediaBackend = "ffmpeg";
// Milliseconds from "exit" to the recorder's end: a whole number from 0 to the
// product's 1,000; the product's 1,000 unless set (the tests lower it).
inline constexpr const char* ExitDelayEnvironment = "QUORVEX_RECORDER_EXIT_DELAY_MS";
inline constexpr int ExitDelayMs = 1000;

// The recorder's command line: exactly this many positional arguments, after
// the program path, in the order of their names (as the recorder's log names
// them).
inline constexpr int ArgumentCount = 10;
inline constexpr const char* ArgumentNames[ArgumentCount + 1] = {
    "program path", "log folder", "capture command", "output pattern", "window id",   "origin x",
    "origin y",     "width",      "height",          "scale",          "audio target"};
inline constexpr const char* ProgramName = "quorvex-recorder";
inline constexpr const char* QtWindowCaptureCommand = "qt-window-capture";
// The audio target of application sound: this prefix and a process id.
inline constexpr const char* AudioTargetPrefix = "app-pid:";

// Exit codes of the recorder.
inline constexpr int ExitNormal = 0;
inline constexpr int ExitAuthenticationFailed = 2;
// Asked to end from outside (SIGTERM), it finished its file and ended.
inline constexpr int ExitTerminated = 3;
// The signal the recorder receives when the browser ends (whatever its end),
// the one it finishes its file on.
inline constexpr int ParentGoneSignal = SIGTERM;

// "quorvex-recorder-" and a new UUID without braces.
inline constexpr const char* ServerNamePrefix = "quorvex-recorder-";
inline constexpr int MaximumPendingConnections = 4;
inline constexpr int AuthenticationTimeoutMs = 5000;

// 32 random bytes written as 64 lower-case hexadecimal characters.
inline constexpr int SecretRandomBytes = 32;
inline constexpr qsizetype SecretLength = 64;
inline constexpr const char* HandshakePrefix = "QXVRECORDER/1 ";
inline constexpr const char* HandshakeAnswer = "QXVRECORDER/1 OK\n";
// While authenticating, each side buffers at most this many bytes and takes one
// line of at most MaximumHandshakeLineBytes, its line feed included.
inline constexpr qint64 HandshakeReadBufferBytes = 129;
inline constexpr qint64 MaximumHandshakeLineBytes = 128;

// After the handshake the recorder drops a command that grows beyond this
// without a line feed (and the rest of it up to its line feed).
inline constexpr qsizetype MaximumCommandLineBytes = 64 * 1024;

inline constexpr char FrameNotice = '1';
inline constexpr const char* SnapshotPrefix = "snapshot|";
inline constexpr const char* ClickPrefix = "click|";
inline constexpr const char* SnapshotOk = "ok";
inline constexpr const char* SnapshotFailed = "failed";
inline constexpr const char* DurationKey = "duration";
// Why the recording has no sound: one of RecordingSoundText::All.
inline constexpr const char* SoundMissingKey = "soundMissing";
// true when the recording ended before its first frame: the file holds none.
inline constexpr const char* NoPictureKey = "noPicture";
inline constexpr const char* ActionKey = "action";

inline constexpr const char* PauseAction = "pause";
inline constexpr const char* UnpauseAction = "unpause";
inline constexpr const char* StopAction = "stop";
inline constexpr const char* ExitAction = "exit";

// A snapshot id: a random UUID as 32 lower-case hexadecimal characters.
inline constexpr qsizetype SnapshotIdLength = 32;

inline bool isLowerHex(const QByteArray& text, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

inline bool isSecret(const QByteArray& secret)
{
    return isLowerHex(secret, SecretLength);
}

inline bool isSnapshotId(const QByteArray& id)
{
    return isLowerHex(id, SnapshotIdLength);
}

// Overwrites every byte, then empties the array.
inline void wipe(QByteArray& secret)
{
    secret.fill('\0');
    secret.clear();
}

inline QByteArray handshakeLine(const QByteArray& secret)
{
    return QByteArray(HandshakePrefix) + secret + '\n';
}

// {"action":"stop"} and a line feed.
inline QByteArray actionLine(const char* action)
{
    return QByteArray("{\"") + ActionKey + "\":\"" + action + "\"}\n";
}

inline QByteArray snapshotRequestLine(const QByteArray& id)
{
    return QByteArray(SnapshotPrefix) + id + '\n';
}

// "click|x|y|nx|ny|timestamp": global coordinates with 3 decimals, normalised
// ones with 6, the time stamp in milliseconds since the epoch.
inline QByteArray clickLine(const QPointF& global, const QPointF& normalized, qint64 timestamp)
{
    return QByteArray(ClickPrefix) + QByteArray::number(global.x(), 'f', 3) + '|' +
           QByteArray::number(global.y(), 'f', 3) + '|' + QByteArray::number(normalized.x(), 'f', 6) + '|' +
           QByteArray::number(normalized.y(), 'f', 6) + '|' + QByteArray::number(timestamp) + '\n';
}

inline QByteArray snapshotReplyLine(const QByteArray& id, bool ok)
{
    return QByteArray(SnapshotPrefix) + id + '|' + (ok ? SnapshotOk : SnapshotFailed) + '\n';
}

// {"duration":N} and a line feed; {"duration":N,"soundMissing":"why"} for a
// recording without sound, {"duration":N,"noPicture":true} for one without a frame.
inline QByteArray stopReplyLine(qint64 durationMs, const char* soundMissing = nullptr, bool noPicture = false)
{
    QJsonObject reply{{QLatin1String(DurationKey), durationMs}};
    if (soundMissing)
        reply.insert(QLatin1String(SoundMissingKey), QLatin1String(soundMissing));
    if (noPicture)
        reply.insert(QLatin1String(NoPictureKey), true);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n';
}

// The reason of RecordingSoundText that the text is, else null.
inline const char* knownSoundMissing(const QString& text)
{
    for (const char* reason : RecordingSoundText::All) {
        if (text == QLatin1String(reason))
            return reason;
    }
    return nullptr;
}

// The browser's framing of the recorder's replies: takes the next one off the
// front of the buffer. A leading "1" is a frame notice by itself, whatever
// follows; otherwise a reply is a line, trimmed of white space (an empty line
// gives an empty reply). A partial line stays in the buffer.
inline bool takeRecorderResponse(QByteArray& buffer, QByteArray& response)
{
    if (buffer.isEmpty())
        return false;
    if (buffer.front() == FrameNotice) {
        response = QByteArray(1, FrameNotice);
        buffer.remove(0, 1);
        return true;
    }
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0)
        return false;
    response = buffer.left(end).trimmed();
    buffer.remove(0, end + 1);
    return true;
}

// What the browser makes of one reply.
struct Reply
{
    enum class Kind { Ignored, FrameNotice, Snapshot, Stop };
    Kind kind = Kind::Ignored;
    QByteArray snapshotId; // as sent; the caller compares it
    bool snapshotOk = false;
    int durationMs = 0; // 0 when the value is not an integral number within int
    // Of a stop: why the recording has no sound, a text of RecordingSoundText;
    // null when it has, or when the recorder named no reason of that list.
    const char* soundMissing = nullptr;
    // Of a stop: the recording holds no frame (only the value true says so).
    bool noPicture = false;
};

inline Reply parseRecorderResponse(const QByteArray& response)
{
    Reply reply;
    if (response == QByteArray(1, FrameNotice)) {
        reply.kind = Reply::Kind::FrameNotice;
        return reply;
    }
    if (response.startsWith(SnapshotPrefix)) {
        const QByteArrayList parts = response.split('|');
        if (parts.size() == 3) {
            reply.kind = Reply::Kind::Snapshot;
            reply.snapshotId = parts.at(1);
            reply.snapshotOk = parts.at(2) == SnapshotOk;
        }
        return reply;
    }
    const QJsonDocument document = QJsonDocument::fromJson(response);
    if (!document.isObject() || !document.object().contains(QLatin1String(DurationKey)))
        return reply;
    reply.kind = Reply::Kind::Stop;
    reply.soundMissing = knownSoundMissing(document.object().value(QLatin1String(SoundMissingKey)).toString());
    reply.noPicture = document.object().value(QLatin1String(NoPictureKey)) == QJsonValue(true);
    const QJsonValue value = document.object().value(QLatin1String(DurationKey));
    const double duration = value.toDouble(0.5);
    if (value.isDouble() && std::floor(duration) == duration && duration >= std::numeric_limits<int>::min() &&
        duration <= std::numeric_limits<int>::max())
        reply.durationMs = int(duration);
    return reply;
}

// One command line as the recorder reads it.
struct Command
{
    enum class Kind { Ignored, Snapshot, Click, LegacyClicks, Action };
    Kind kind = Kind::Ignored;
    QByteArray snapshotId; // everything after "snapshot|"; the recorder checks it
    QPointF global;
    QPointF normalized;
    qint64 timestamp = 0;
    QList<QPointF> points; // of the older click form
    QString action;        // of an action line, as sent
};

// The older click form "|x|y|x|y...": one point per complete pair.
inline QList<QPointF> legacyClickPoints(const QByteArray& text)
{
    const QByteArrayList fields = text.split('|');
    QList<QPointF> points;
    for (qsizetype i = 1; i + 1 < fields.size(); i += 2)
        points.append(QPointF(fields.at(i).toDouble(), fields.at(i + 1).toDouble()));
    return points;
}

// A line without its line feed, trimmed here. Numbers that do not parse read as 0.
inline Command parseCommandLine(const QByteArray& raw)
{
    Command command;
    const QByteArray line = raw.trimmed();
    if (line.isEmpty())
        return command;
    if (line.startsWith(SnapshotPrefix)) {
        command.kind = Command::Kind::Snapshot;
        command.snapshotId = line.mid(qsizetype(qstrlen(SnapshotPrefix)));
        return command;
    }
    if (line.startsWith(ClickPrefix)) {
        const QByteArrayList fields = line.split('|');
        if (fields.size() < 5)
            return command;
        command.kind = Command::Kind::Click;
        command.global = QPointF(fields.at(1).toDouble(), fields.at(2).toDouble());
        command.normalized = QPointF(fields.at(3).toDouble(), fields.at(4).toDouble());
        command.timestamp = fields.size() > 5 ? fields.at(5).toLongLong() : 0;
        return command;
    }
    if (line.startsWith('|')) {
        command.kind = Command::Kind::LegacyClicks;
        command.points = legacyClickPoints(line);
        return command;
    }
    const QJsonDocument document = QJsonDocument::fromJson(line);
    const QJsonValue action = document.isObject() ? document.object().value(QLatin1String(ActionKey)) : QJsonValue();
    if (action.isString()) {
        command.kind = Command::Kind::Action;
        command.action = action.toString();
    }
    return command;
}

// The recorder's framing of the commands after the handshake: complete lines in
// order; then, when the rest begins with "|" and holds more than two fields, the
// older click form at once. A rest that grows beyond MaximumCommandLineBytes
// without a line feed is dropped, and so is what follows of it up to its line
// feed.
class CommandFramer
{
public:
    QList<Command> take(const QByteArray& bytes)
    {
        m_buffer.append(bytes);
        QList<Command> commands;
        qsizetype start = 0;
        for (qsizetype end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n', start)) {
            if (!m_discarding)
                commands.append(parseCommandLine(m_buffer.mid(start, end - start)));
            m_discarding = false;
            start = end + 1;
        }
        m_buffer.remove(0, start);
        if (m_discarding) {
            m_buffer.clear();
            return commands;
        }
        if (m_buffer.startsWith('|') && m_buffer.count('|') >= 2) {
            Command legacy;
            legacy.kind = Command::Kind::LegacyClicks;
            legacy.points = legacyClickPoints(m_buffer);
            m_buffer.clear();
            commands.append(legacy);
        } else if (m_buffer.size() > MaximumCommandLineBytes) {
            m_buffer.clear();
            m_discarding = true;
            ++m_droppedLines;
        }
        return commands;
    }

    qsizetype pendingBytes() const { return m_buffer.size(); }
    int droppedLines() const { return m_droppedLines; }

private:
    QByteArray m_buffer;
    bool m_discarding = false;
    int m_droppedLines = 0;
};

} // namespace RecorderIpc

namespace ScreenCapture {

// The PNG file of a snapshot id in the system's temporary folder; empty for an id
// that is not 32 lower-case hexadecimal characters.
inline QString snapshotPath(const QByteArray& id)
{
    if (!RecorderIpc::isSnapshotId(id))
        return {};
    return QDir::tempPath() + QLatin1Char('/') +
           QStringLiteral("quorvex-screen-snapshot-%1.png").arg(QString::fromLatin1(id));
}

} // namespace ScreenCapture
