#pragma once

// Unpacked acquisitions for the review window's tests, written at test time: the
// acquisition database made by AcquisitionDatabase with its meta row and evidence
// rows, the evidence files (pictures, PDF documents, texts at the preview limit,
// recordings made by ffmpeg from its lavfi sources) and the hostile entries a
// review must not offer (links out of and into the folder, stored paths with
// "..").

#include "core/db/AcquisitionDatabase.h"
#include "tests/support/SqliteProgram.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <QWindow>
#include <QtDebug>

namespace ReviewFixtures {

// Runs the program to its end with the input on its standard input; its
// standard output. The exit code, when asked, is -1 for a crash.
inline QString run(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray(),
                   int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Whether cmp finds both files equal, byte for byte.
inline bool sameBytes(const QString& first, const QString& second)
{
    int code = -1;
    run(QStringLiteral("/usr/bin/cmp"), {first, second}, QByteArray(), &code);
    return code == 0;
}

// inotifywait over folders and all below them while it lives: the paths that
// are created, written, moved or deleted there, in order.
class FileWatch
{
public:
    ~FileWatch()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    // False when the watches were not in place within 20 s.
    bool start(const QStringList& folders)
    {
        m_process.start(QStringLiteral("/usr/bin/inotifywait"),
                        QStringList{"-m", "-r", "-e", "create,modify,close_write,moved_to,moved_from,delete,attrib",
                                    "--format", "%w%f"} +
                            folders);
        QByteArray errors;
        return m_process.waitForStarted() && QTest::qWaitFor(
                                                 [&] {
                                                     errors += m_process.readAllStandardError();
                                                     return errors.contains("Watches established");
                                                 },
                                                 20000);
    }

    // Every path reported until now: a marker made in one of the folders (and
    // then removed) is awaited, so that all earlier changes were reported. A
    // marker not reported within 20 s is named in the answer.
    QStringList pathsUntilNow(const QString& folder)
    {
        const QString marker = folder + QStringLiteral("/.file-watch-marker");
        QFile(marker).open(QIODevice::WriteOnly);
        QStringList paths;
        const bool reported = QTest::qWaitFor(
            [&] {
                m_output += m_process.readAllStandardOutput();
                paths = QString::fromUtf8(m_output).split(QLatin1Char('\n'));
                return paths.contains(marker);
            },
            20000);
        QFile::remove(marker);
        if (!reported)
            return {QStringLiteral("no report of ") + marker};
        paths = paths.mid(0, paths.indexOf(marker));
        paths.removeDuplicates();
        return paths;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Calls a QML function of the object with up to six arguments; its result.
inline QVariant call(QObject* object, const char* function, const QVariantList& arguments = {})
{
    QVariant result;
    QGenericArgument a[6];
    QVariantList values = arguments;
    for (qsizetype i = 0; i < values.size() && i < 6; ++i)
        a[i] = QGenericArgument("QVariant", &values[i]);
    if (!QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2], a[3], a[4],
                                   a[5]))
        qWarning() << "cannot call" << function;
    return result;
}

// Types the password into the field of the password dialog once it has the
// focus, and Enter; false when the field never took the focus.
inline bool typePassword(QWindow* window, QObject* field, const QString& password)
{
    if (!QTest::qWaitFor([field] { return field->property("activeFocus").toBool(); }, 10000))
        return false;
    for (const QChar c : password)
        QTest::keyClick(window, c.toLatin1());
    QTest::keyClick(window, Qt::Key_Return);
    return true;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture of the size with a frame and a diagonal, so that a fit is visible.
inline QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor("#2E6DB4"));
    QPainter painter(&image);
    painter.setPen(QPen(QColor("#F9C712"), 12));
    painter.drawRect(image.rect().adjusted(6, 6, -6, -6));
    painter.drawLine(0, 0, width, height);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A valid one-page PDF showing the lines; with a link, the whole page is an
// annotation that opens it.
inline QByteArray pdf(const QStringList& lines, const QString& link = QString())
{
    QByteArray content = "BT /F1 14 Tf 40 780 Td 20 TL";
    for (const QString& line : lines)
        content += " (" + line.toLatin1() + ") '";
    content += " ET";
    QByteArrayList objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> "
        ">>" +
            QByteArray(link.isEmpty() ? "" : " /Annots [6 0 R]") + " >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    if (!link.isEmpty())
        objects.append("<< /Type /Annot /Subtype /Link /Rect [0 0 595 842] /Border [0 0 0] /A << /S /URI /URI (" +
                       link.toLatin1() + ") >> >>");
    QByteArray out = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// The text as UTF-16 little endian with its byte-order mark.
inline QByteArray utf16le(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Runs ffmpeg quietly; false with its standard error logged when it fails.
inline bool ffmpeg(const QStringList& arguments, const QString& standardOutputFile = QString())
{
    QProcess process;
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile, QIODevice::Truncate);
    process.start(QStringLiteral("/usr/bin/ffmpeg"), QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << "ffmpeg failed:" << arguments << process.readAllStandardError();
        return false;
    }
    return true;
}

// A recording of the seconds from ffmpeg's test pattern with a tone, small and
// at a low rate so that it is quick to make.
inline QStringList recordingSources(int seconds)
{
    const QString length = QString::number(seconds);
    return {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=" + length,
            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=" + length};
}

inline bool recording(const QString& path, int seconds)
{
    QDir().mkpath(QFileInfo(path).path());
    QStringList codecs;
    if (path.endsWith(QLatin1String(".webm")))
        codecs = {"-c:v", "libvpx", "-b:v", "100k", "-deadline", "realtime", "-c:a", "libvorbis"};
    else
        codecs = {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"};
    return ffmpeg(recordingSources(seconds) + codecs + QStringList{path});
}

// A recording of the test pattern alone, as the recorder makes one where no
// sound server gives a source.
inline bool recordingWithoutSound(const QString& path, int seconds)
{
    QDir().mkpath(QFileInfo(path).path());
    return ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=10:duration=" + QString::number(seconds), "-c:v",
                   "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
}

// A WebM written to a pipe, as a live stream is: no duration and no cues.
inline bool streamedWebm(const QString& path, int seconds)
{
    QDir().mkpath(QFileInfo(path).path());
    return ffmpeg(recordingSources(seconds) + QStringList{"-c:v", "libvpx", "-b:v", "100k", "-deadline", "realtime",
                                                          "-c:a", "libvorbis", "-f", "webm", "pipe:1"},
                  path);
}

// The container's duration in milliseconds as ffprobe reads it (-1 when it has none).
inline qint64 probedDurationMs(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/ffprobe"), {"-v", "error", "-show_entries", "format=duration", "-of",
                                                       "default=noprint_wrappers=1:nokey=1", path});
    process.waitForFinished(60000);
    bool ok = false;
    const double seconds = process.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? qint64(seconds * 1000 + 0.5) : -1;
}

struct Meta
{
    int type = 0;
    bool doCertificates = false;
    bool doDeepCookiesCollection = false;
};

// The acquisition database with its meta row and the SQL of its evidence rows.
inline bool database(const QString& file, const QString& acquisitionId, const Meta& meta,
                     const QString& evidenceSql = QString())
{
    QDir().mkpath(QFileInfo(file).path());
    {
        const QSharedPointer<AcquisitionDatabase> created = AcquisitionDatabase::create(file, acquisitionId, 0, false);
        if (!created->isReady())
            return false;
        created->Close();
    }
    bool ok = false;
    SqliteProgram::run(file,
                       QStringLiteral("INSERT INTO AcquisitionMeta (AcquisitionID, Name, Operator, CreationTime, "
                                      "ClosureTime, Type, doCertificates, doDeepCookiesCollection) VALUES ('%1', "
                                      "'Reviewed', 'Ada Lovelace', '1797501600000', '1797502200000', %2, %3, %4);")
                               .arg(acquisitionId)
                               .arg(meta.type)
                               .arg(meta.doCertificates ? 1 : 0)
                               .arg(meta.doDeepCookiesCollection ? 1 : 0) +
                           evidenceSql,
                       &ok);
    return ok;
}

// One evidence row; the time stamp orders the rows, the file path is stored as given.
inline QString evidence(const QString& acquisitionId, const QString& evidenceId, qint64 timeStampMs,
                        const QString& type, const QString& fileName, const QString& filePath,
                        const QString& url = QString(), const QString& userAgent = QString(),
                        const QString& pageTitle = QString())
{
    const auto quoted = [](QString text) { return QLatin1Char('\'') + text.replace('\'', "''") + QLatin1Char('\''); };
    return QStringLiteral("INSERT INTO Evidence (Evidence_ID, Acquisition_ID, TimeStamp_UTC, Type, FileName, FilePath, "
                          "URL, UA, Page_Title) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9);")
        .arg(quoted(evidenceId), quoted(acquisitionId))
        .arg(timeStampMs)
        .arg(quoted(type), quoted(fileName), quoted(filePath), quoted(url), quoted(userAgent), quoted(pageTitle));
}

} // namespace ReviewFixtures
