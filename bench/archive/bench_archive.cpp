// Packs a 1 GiB tree of mixed files into a stored ZIP and tests it, against
// "7zz a -tzip -mx0" plus "7zz t" on the same tree. Prints "ratio: ours/7zz" last.

#include "core/archive/Bit7zWrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>
#include <unistd.h>

namespace {

constexpr qint64 TreeBytes = qint64(1) << 30;

// Files of 4 KiB to 64 MiB, half random (incompressible), half text, in nested folders.
bool makeTree(const QString& root)
{
    QRandomGenerator generator(20240501);
    const QList<qint64> sizes{4 << 10, 64 << 10, 1 << 20, 8 << 20, 64 << 20};
    QByteArray random(1 << 20, Qt::Uninitialized);
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    const QByteArray text =
        QByteArray("evidence line with some repeated text 0123456789\n").repeated(21000).left(1 << 20);
    qint64 written = 0;
    for (int index = 0; written < TreeBytes; ++index) {
        const qint64 size = std::min(sizes.at(index % sizes.size()), TreeBytes - written);
        const QString folder = root + QStringLiteral("/d%1/e%2").arg(index % 7).arg(index % 3);
        if (!QDir().mkpath(folder))
            return false;
        QFile file(folder + QStringLiteral("/f%1.bin").arg(index));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray& block = index % 2 ? random : text;
        for (qint64 left = size; left > 0;) {
            const qint64 chunk = std::min<qint64>(left, block.size());
            if (file.write(block.constData(), chunk) != chunk)
                return false;
            left -= chunk;
        }
        written += size;
    }
    return true;
}

bool runSevenZip(const QStringList& arguments, const QString& workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral("/usr/bin/7zz"), arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString tree = work.filePath(QStringLiteral("tree"));
    std::printf("making a 1 GiB tree in %s\n", qPrintable(work.path()));
    if (!makeTree(tree))
        return 1;

    // Warm the page cache once so that neither side pays for the first read.
    runSevenZip({QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), work.filePath("warm.zip"),
                 QStringLiteral(".")},
                tree);
    QFile::remove(work.filePath("warm.zip"));

    // Three alternating rounds; the best time of each side counts. Dirty pages are
    // flushed before every timed run so that no run pays for the one before it.
    Bit7zWrapper wrapper;
    const QString ours = work.filePath(QStringLiteral("ours.zip"));
    const QString theirs = work.filePath(QStringLiteral("7zz.zip"));
    qint64 oursMs = std::numeric_limits<qint64>::max();
    qint64 theirsMs = std::numeric_limits<qint64>::max();
    QElapsedTimer timer;
    for (int round = 0; round < 3; ++round) {
        ::sync();
        timer.start();
        if (!wrapper.compressDirectory(tree, ours, QString(), {}) || !wrapper.testArchive(ours, QString()))
            return 1;
        oursMs = std::min(oursMs, timer.elapsed());
        QFile::remove(ours);

        ::sync();
        timer.restart();
        if (!runSevenZip(
                {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), theirs, QStringLiteral(".")},
                tree) ||
            !runSevenZip({QStringLiteral("t"), theirs}, tree))
            return 1;
        theirsMs = std::min(theirsMs, timer.elapsed());
        QFile::remove(theirs);
    }

    std::printf("Bit7zWrapper compressDirectory + testArchive: %lld ms\n", static_cast<long long>(oursMs));
    std::printf("7zz a -tzip -mx0 + 7zz t: %lld ms\n", static_cast<long long>(theirsMs));
    std::printf("ratio: %.2f\n", double(oursMs) / double(std::max<qint64>(theirsMs, 1)));
    return 0;
}
