#pragma once

// Streams for the mirroring client's tests, made at test time: an Annex-B
// H.264 file from ffmpeg's test source, cut into the device's video records by
// the device stand-in, and ffprobe's view of a recording.

#include "shared/mirroring/StreamRecordReader.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <QtEndian>

#include <cstring>

namespace MirrorTest {

// The rows of a device that breaks the control protocol: the bytes it sends
// on the control channel, how much it floods after them, and the reason the
// session names. A length of 2 GiB is followed by FLOOD bytes that, waited
// for, would all be held and copied at every read.
inline void addControlFaultRows(int flood)
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("flood");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown message type")
        << QStringLiteral("01 00000000") << 0 << QStringLiteral("unknown message type 1");
    QTest::newRow("a length of 2 GiB") << QStringLiteral("00 7FFFFFFA") << flood
                                       << QStringLiteral(
                                              "a message of 2147483647 bytes announced, above the largest of 262144");
}

inline QString standinScript()
{
    return qEnvironmentVariable("QUORVEX_SOURCE_DIR") + QStringLiteral("/tests/support/mirror-device-standin.py");
}

// Runs a program to its end; its standard output, or a null array on failure.
inline QByteArray run(const QString& program, const QStringList& arguments, QByteArray* errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(QLatin1Char(' ')) << process.readAllStandardError();
        return QByteArray();
    }
    if (errors)
        *errors = process.readAllStandardError();
    const QByteArray output = process.readAllStandardOutput();
    return output.isNull() ? QByteArray("") : output;
}

struct Stream
{
    QString h264;
    QString records;
    int mediaRecords = 0;
    int width = 0;
    int height = 0;
};

// Encodes FRAMES pictures of the lavfi source PATTERN (or one repeated
// picture of it with STILL) and cuts them into records at 10 pictures a second.
inline Stream makeStream(const QDir& folder, const QString& name, int width, int height, int frames, bool still = false,
                         const QString& pattern = QStringLiteral("testsrc2"))
{
    Stream stream;
    stream.width = width;
    stream.height = height;
    stream.h264 = folder.filePath(name + QStringLiteral(".h264"));
    stream.records = folder.filePath(name + QStringLiteral(".records"));
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    const QString source = pattern + (pattern.contains(QLatin1Char('=')) ? QStringLiteral(":") : QStringLiteral("=")) +
                           QStringLiteral("size=%1:rate=10").arg(size);
    QStringList input;
    if (still) {
        const QString picture = folder.filePath(name + QStringLiteral(".png"));
        if (run(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                                           QStringLiteral("-frames:v"), QStringLiteral("1"), picture})
                .isNull())
            return Stream();
        input = {QStringLiteral("-loop"), QStringLiteral("1"), QStringLiteral("-i"), picture};
    } else {
        input = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source};
    }
    QStringList arguments = {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")};
    arguments << input
              << QStringList{QStringLiteral("-frames:v"),
                             QString::number(frames),
                             QStringLiteral("-c:v"),
                             QStringLiteral("libx264"),
                             QStringLiteral("-bf"),
                             QStringLiteral("0"),
                             QStringLiteral("-pix_fmt"),
                             QStringLiteral("yuv420p"),
                             QStringLiteral("-f"),
                             QStringLiteral("h264"),
                             stream.h264};
    if (run(QStringLiteral("ffmpeg"), arguments).isNull())
        return Stream();
    QFile sizeFile(stream.h264 + QStringLiteral(".size"));
    if (!sizeFile.open(QIODevice::WriteOnly))
        return Stream();
    sizeFile.write(QStringLiteral("%1 %2\n").arg(width).arg(height).toUtf8());
    sizeFile.close();
    const QByteArray count = run(QStringLiteral("python3"), {standinScript(), QStringLiteral("records"), stream.h264,
                                                             stream.records, QStringLiteral("10")});
    stream.mediaRecords = count.trimmed().toInt();
    return stream;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Frames the records in memory, as the stream reader does from its socket.
inline void frameRecords(const QByteArray& records, const StreamRecordReader::PacketFunction& frame,
                         const StreamRecordReader::PacketFunction& configFrame)
{
    qsizetype offset = 0;
    StreamRecordReader reader(
        [&](quint8* data, qint64 count) -> qint64 {
            const qint64 taken = qMin<qint64>(count, records.size() - offset);
            std::memcpy(data, records.constData() + offset, size_t(taken));
            offset += taken;
            return taken;
        },
        frame, configFrame);
    reader.run();
}

// ffprobe's description of a recording's video stream and its packets.
struct Probe
{
    QString codec;
    int width = 0;
    int height = 0;
    int packets = 0;
    QString firstPts;
    QString comment;
};

inline Probe probe(const QString& file)
{
    Probe result;
    const QByteArray json =
        run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
             QStringLiteral("-show_streams"), QStringLiteral("-show_packets"), QStringLiteral("-show_format"), file});
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject stream = root.value(QStringLiteral("streams")).toArray().first().toObject();
    result.codec = stream.value(QStringLiteral("codec_name")).toString();
    result.width = stream.value(QStringLiteral("width")).toInt();
    result.height = stream.value(QStringLiteral("height")).toInt();
    const QJsonArray packets = root.value(QStringLiteral("packets")).toArray();
    result.packets = int(packets.size());
    if (!packets.isEmpty())
        result.firstPts = packets.first().toObject().value(QStringLiteral("pts_time")).toString();
    const QJsonObject tags = root.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject();
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        if (it.key().compare(QLatin1String("comment"), Qt::CaseInsensitive) == 0)
            result.comment = it.value().toString();
    }
    return result;
}

// What "ffmpeg -v error" prints while it decodes the whole file.
inline QByteArray decodeErrors(const QString& file)
{
    QByteArray errors;
    const QByteArray output = run(QStringLiteral("ffmpeg"),
                                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                                   QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
                                  &errors);
    return output.isNull() ? QByteArray("ffmpeg failed") : errors;
}

// The local file of the device-side server, which the fake adb pushes
// nowhere; its path, or empty on failure.
inline QString makeServerFile(const QDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("mirror-server"));
    QFile server(path);
    if (!server.open(QIODevice::WriteOnly) || server.write("server") != 6)
        return QString();
    return path;
}

// The device stand-in playing adb in a folder of its own: the program that
// runs it, its behaviour file, its command log and the control bytes the
// device received.
class StandinAdb
{
public:
    // Makes PARENT/adb and the program PARENT/fake-adb; false on failure.
    bool create(const QDir& parent)
    {
        m_folder = parent.filePath(QStringLiteral("adb"));
        m_program = parent.filePath(QStringLiteral("fake-adb"));
        if (!QDir().mkpath(m_folder))
            return false;
        QFile script(m_program);
        if (!script.open(QIODevice::WriteOnly))
            return false;
        script.write(
            QStringLiteral("#!/bin/sh\nexec python3 '%1' adb '%2' \"$@\"\n").arg(standinScript(), m_folder).toUtf8());
        script.close();
        return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString program() const { return m_program; }
    QString folder() const { return m_folder; }

    // Forgets the earlier runs: log, tunnels, control bytes.
    void reset() const
    {
        for (const char* name : {"adb.log", "tunnels.json", "control.bin", "video-connected", "sent", "config.json"})
            QFile::remove(m_folder + QLatin1Char('/') + QLatin1String(name));
    }

    // A device serving the stream, with the given changes to its behaviour.
    bool configure(const Stream& stream, const QJsonObject& changes) const
    {
        QJsonObject config{{QStringLiteral("device"), QStringLiteral("normal")},
                           {QStringLiteral("name"), QStringLiteral("Standin")},
                           {QStringLiteral("width"), stream.width},
                           {QStringLiteral("height"), stream.height},
                           {QStringLiteral("records"), stream.records}};
        for (auto it = changes.begin(); it != changes.end(); ++it)
            config.insert(it.key(), it.value());
        QFile file(m_folder + QStringLiteral("/config.json"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return file.write(QJsonDocument(config).toJson()) > 0;
    }

    QStringList log() const
    {
        return QString::fromUtf8(readFile(m_folder + QStringLiteral("/adb.log")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QByteArray controlBytes() const { return readFile(m_folder + QStringLiteral("/control.bin")); }
    bool recordsSent() const { return QFileInfo::exists(m_folder + QStringLiteral("/sent")); }
    bool videoConnected() const { return QFileInfo::exists(m_folder + QStringLiteral("/video-connected")); }

    // The logged command that starts the server on the device of the serial.
    QString serverCommand(const QString& serial) const
    {
        const QString prefix = QStringLiteral("-s %1 shell").arg(serial);
        for (const QString& line : log()) {
            if (line.startsWith(prefix) && line.contains(QLatin1String("app_process")))
                return line;
        }
        return QString();
    }

private:
    QString m_folder;
    QString m_program;
};

// A mirroring test's device in FOLDER: a stream of 20 frames of 320 x 240, the
// stand-in adb and the server file; false on failure.
inline bool prepareDevice(const QDir& folder, Stream* stream, StandinAdb* adb, QString* server)
{
    *stream = makeStream(folder, QStringLiteral("device"), 320, 240, 20);
    if (stream->mediaRecords != 20 || !adb->create(folder))
        return false;
    *server = makeServerFile(folder);
    return !server->isEmpty();
}

// For a failure message: the processes that hold a listening socket on
// 127.0.0.1:PORT (a tunnel port taken by a stranger makes a mirroring wait
// time out), or an empty text when none does.
inline QString listenerNote(quint16 port)
{
    const QByteArray local = "0100007F:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    QList<QByteArray> sockets;
    for (const QByteArray& line : readFile(QStringLiteral("/proc/net/tcp")).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 9 && fields.at(1) == local && fields.at(3) == "0A")
            sockets.append("socket:[" + fields.at(9) + ']');
    }
    if (sockets.isEmpty())
        return QString();
    QStringList holders;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QMap<int, QString> descriptors =
            pid.front().isDigit() ? TestSupport::openDescriptors(pid.toInt()) : QMap<int, QString>();
        for (const QString& target : descriptors) {
            if (sockets.contains(target.toLatin1())) {
                QByteArray command = readFile(QStringLiteral("/proc/%1/cmdline").arg(pid));
                holders.append(pid + QStringLiteral(" (") +
                               QString::fromLocal8Bit(command.replace('\0', ' ').trimmed()) + QLatin1Char(')'));
                break;
            }
        }
    }
    return QStringLiteral("127.0.0.1:%1 is taken by %2")
        .arg(port)
        .arg(holders.isEmpty() ? QStringLiteral("a process of another user") : holders.join(QStringLiteral(", ")));
}

// One inject-touch message as the device read it.
struct Touch
{
    int action = -1;
    qint64 pointerId = 0;
    QPoint position;
};

// The inject-touch messages among control bytes of touches, scrolls and keys.
inline QList<Touch> touchesIn(const QByteArray& bytes)
{
    QList<Touch> touches;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int type = quint8(bytes.at(at));
        const qsizetype length = type == 2 ? 32 : (type == 0 ? 14 : (type == 3 ? 21 : -1));
        if (length < 0 || at + length > bytes.size())
            break;
        if (type == 2) {
            Touch touch;
            touch.action = quint8(bytes.at(at + 1));
            touch.pointerId = qint64(qFromBigEndian<quint64>(bytes.constData() + at + 2));
            touch.position = QPoint(int(qFromBigEndian<quint32>(bytes.constData() + at + 10)),
                                    int(qFromBigEndian<quint32>(bytes.constData() + at + 14)));
            touches.append(touch);
        }
        at += length;
    }
    return touches;
}

} // namespace MirrorTest
