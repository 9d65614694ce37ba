// Adds a 1 GiB file to a case (copy and hashes, verified copy, stored ZIP, test,
// extraction, hashes of the extracted copy and of the package, publication)
// against the same work done by standard tools on the same bytes: cp, sha256sum of
// the source, the copy, the extracted copy and the package, 7zz a -tzip -mx0,
// 7zz t and 7zz x. Prints "ratio: ours/tools" last.

#include "manager/casefiles/CaseFileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <limits>
#include <unistd.h>

namespace {

constexpr qint64 FileBytes = qint64(1) << 30;

bool makeFile(const QString& path)
{
    QRandomGenerator generator(20240502);
    QByteArray random(1 << 20, Qt::Uninitialized);
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (qint64 written = 0; written < FileBytes; written += random.size()) {
        random[0] = char(written >> 20); // no two blocks alike
        if (file.write(random) != random.size())
            return false;
    }
    return true;
}

bool run(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool runTools(const QString& work, const QString& source)
{
    const QString tools = work + QStringLiteral("/tools");
    QDir(tools).removeRecursively();
    if (!QDir().mkpath(tools + QStringLiteral("/content/payload")))
        return false;
    const QString copy = tools + QStringLiteral("/content/payload/big.bin");
    const QString zip = tools + QStringLiteral("/package.zip");
    const QString sevenZip = QStringLiteral("/usr/bin/7zz");
    return run(QStringLiteral("cp"), {source, copy}, tools) && run(QStringLiteral("sha256sum"), {source}, tools) &&
           run(QStringLiteral("sha256sum"), {copy}, tools) &&
           run(sevenZip,
               {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), zip, QStringLiteral(".")},
               tools + QStringLiteral("/content")) &&
           run(sevenZip, {QStringLiteral("t"), zip}, tools) &&
           run(sevenZip, {QStringLiteral("x"), QStringLiteral("-overify"), zip}, tools) &&
           run(QStringLiteral("sha256sum"), {tools + QStringLiteral("/verify/payload/big.bin")}, tools) &&
           run(QStringLiteral("sha256sum"), {zip}, tools);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString source = work.filePath(QStringLiteral("big.bin"));
    std::printf("making a 1 GiB file in %s\n", qPrintable(work.path()));
    if (!makeFile(source))
        return 1;

    CaseFileStore::Context context;
    context.caseDirectory = work.filePath(QStringLiteral("cases/C-1"));
    context.caseId = QStringLiteral("C-1");
    context.addedBy = QStringLiteral("Bench");

    // Three alternating rounds; the best time of each side counts. Dirty pages are
    // flushed before every timed run so that no run pays for the one before it.
    qint64 oursMs = std::numeric_limits<qint64>::max();
    qint64 toolsMs = std::numeric_limits<qint64>::max();
    QElapsedTimer timer;
    for (int round = 0; round < 3; ++round) {
        QDir(context.caseDirectory).removeRecursively();
        if (!QDir().mkpath(context.caseDirectory))
            return 1;
        ::sync();
        timer.start();
        const CaseFileStore::Result result =
            CaseFileStore::addFile(context, QUrl::fromLocalFile(source), QString(), false, {});
        if (!result.success) {
            std::fprintf(stderr, "add failed: %s\n", qPrintable(result.error));
            return 1;
        }
        oursMs = std::min(oursMs, timer.elapsed());

        ::sync();
        timer.restart();
        if (!runTools(work.path(), source))
            return 1;
        toolsMs = std::min(toolsMs, timer.elapsed());
        QDir(work.filePath(QStringLiteral("tools"))).removeRecursively();
    }

    std::printf("CaseFileStore::addFile: %lld ms\n", static_cast<long long>(oursMs));
    std::printf("cp + 4 x sha256sum + 7zz a -tzip -mx0 + 7zz t + 7zz x: %lld ms\n", static_cast<long long>(toolsMs));
    std::printf("ratio: %.2f\n", double(oursMs) / double(std::max<qint64>(toolsMs, 1)));
    return 0;
}
