// Hashes a 1 GiB file with HashInfo (MD5, SHA-256 and SHA3-256 in one read pass)
// and with md5sum, sha256sum and "openssl dgst -sha3-256" alone, and prints the
// ratio of our time to the slowest single tool.

#include "bench/support/RandomFile.h"
#include "core/records/HashInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr qint64 FileSize = qint64(1) << 30;

// Seconds of one tool run, or a negative value when it failed.
double timeTool(const QString& program, QStringList arguments, const QString& path, QString* digest)
{
    arguments << path;
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    const double seconds = timer.nsecsElapsed() / 1e9;
    const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    *digest = program == QLatin1String("openssl") ? output.section(' ', -1) : output.section(' ', 0, 0);
    return seconds;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath("input.bin");
    if (!dir.isValid() || !writeRandomFile(path, FileSize, 1)) {
        out << "cannot write the 1 GiB input in " << dir.path() << Qt::endl;
        return 1;
    }

    // One warm-up read so that every contender reads from the page cache.
    QString md5;
    timeTool(QStringLiteral("md5sum"), {}, path, &md5);

    struct Tool
    {
        QString name;
        QString program;
        QStringList arguments;
        double seconds = 0;
        QString digest;
    };
    QList<Tool> tools = {{"md5sum", "md5sum", {}, 0, {}},
                         {"sha256sum", "sha256sum", {}, 0, {}},
                         {"openssl dgst -sha3-256", "openssl", {"dgst", "-sha3-256"}, 0, {}}};
    double slowest = 0;
    for (Tool& tool : tools) {
        tool.seconds = timeTool(tool.program, tool.arguments, path, &tool.digest);
        if (tool.seconds < 0) {
            out << tool.name << " failed" << Qt::endl;
            return 1;
        }
        slowest = qMax(slowest, tool.seconds);
        out << QString("%1: %2 s").arg(tool.name, -24).arg(tool.seconds, 0, 'f', 3) << Qt::endl;
    }

    HashInfo info;
    QElapsedTimer timer;
    timer.start();
    info.load(QFileInfo(path));
    const double ours = timer.nsecsElapsed() / 1e9;
    out << QString("%1: %2 s").arg("HashInfo (three digests)", -24).arg(ours, 0, 'f', 3) << Qt::endl;

    if (info.md5() != tools[0].digest || info.sha2_256() != tools[1].digest || info.sha3_256() != tools[2].digest) {
        out << "digests differ from the tools' digests" << Qt::endl;
        return 1;
    }
    QFile::remove(path);
    out << QString("ratio: %1").arg(ours / slowest, 0, 'f', 2) << Qt::endl;
    return 0;
}
