#pragma once

// Streams for the mirroring client's tests, made at test time: an Annex-B
// H.264 file from ffmpeg's test source, cut into the device's video records by
// the device stand-in, and ffprobe's view of a recording.

#include "shared/mirroring/StreamRecordReader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstring>

namespace MirrorTest {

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

} // namespace MirrorTest
