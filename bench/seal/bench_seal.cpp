// Seals a 1 GiB fixture acquisition of 1,000 files (hash list, archive with its
// test and hashes, and the finalisation without network time stamps) against
// "7zz a -tzip -mx0", "7zz t" and "sha256sum" run on the same folder. Prints
// "ratio: N.NN" last: sealing time divided by the sum of the three tools' times.

#include "bench/support/MixedFiles.h"
#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/Acquisition.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/AcquisitionFinalizer.h"
#include "core/sealing/AcquisitionHashList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int FileCount = 1000;
// Shared by integer division, so each file gets 1073741824 / 1000 = 1073741 bytes and the tree
// ends 824 bytes short of 1 GiB.
constexpr qint64 TreeBytes = qint64(1) << 30;

// 1,000 files of about 1 MiB in evidence folders, half random, half text.
bool makeAcquisition(const QString& folder, QStringList* files)
{
    // The fixed seed gives the same bytes on every run, which keeps ratios of separate runs
    // comparable.
    return writeMixedFiles(
        FileCount, TreeBytes, 20240501,
        [&folder](int index) {
            // A hundred files share a folder, its number padded to five digits: index 250 gives
            // E-20240501-093100002UTC/capture-250.bin.
            return folder + QStringLiteral("/Evidences/E-20240501-0931%1UTC/capture-%2.bin")
                                .arg(index / 100, 5, 10, QLatin1Char('0'))
                                .arg(index);
        },
        files);
}

// Answers elapsed milliseconds, or -1 when the program cannot start, crashes or exits with a
// non-zero code; callers must check for this before adding times up.
qint64 runTimed(const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    // Dropped by the system, so the time holds no reading of a pipe by this process.
    process.setStandardOutputFile(QProcess::nullDevice());
    ::sync();
    // Started only after the sync, so that writing back what earlier steps left in memory is not
    // charged to this program. Starting the process is counted.
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    // The platform plugin is chosen when the application object is built, so this has to come
    // first. A platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Deletes the fixture and all else below it when main returns, on the failure paths too.
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    SessionInfo session(QStringLiteral("1.0"), QStringLiteral("2024-05-01"));
    session.setCaseId(QStringLiteral("C-20240501-090000125UTC"));
    session.setAcquisitionId(QStringLiteral("A-20240501-093000125UTC"));
    Storage storage(&session, work.filePath(QStringLiteral("data")), true);
    const QString folder = storage.AcquisitionDirecotry();
    QStringList files;
    std::printf("making a 1 GiB acquisition of %d files in %s\n", FileCount, qPrintable(work.path()));
    if (!makeAcquisition(folder, &files))
        return 1;

    const QString theirs = work.filePath(QStringLiteral("7zz.zip"));
    runTimed(QStringLiteral("/usr/bin/sha256sum"), files, folder); // warms the page cache
    const qint64 zipMs = runTimed(
        QStringLiteral("/usr/bin/7zz"),
        {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), theirs, QStringLiteral(".")}, folder);
    const qint64 testMs = runTimed(QStringLiteral("/usr/bin/7zz"), {QStringLiteral("t"), theirs}, folder);
    const qint64 shaMs = runTimed(QStringLiteral("/usr/bin/sha256sum"), files, folder);
    // Gives back the disk space of the tools' archive before sealing writes its own.
    QFile::remove(theirs);
    if (zipMs < 0 || testMs < 0 || shaMs < 0)
        return 1;

    ::sync();
    // One clock runs through all sealing steps, after the same sync as the tools get; the
    // archive's time is the difference of two readings.
    QElapsedTimer timer;
    timer.start();
    ArchiveRecoveryReport report;
    report.root = folder;
    if (!AcquisitionHashList::TryCreateHashList(storage.AcquisitionTreeFile(), true, {}, &report))
        return 1;
    const qint64 hashListMs = timer.elapsed();
    // Links the two steps: CreateArchive must leave it valid, or the run fails, and Finalize then
    // receives it.
    ArchiveValidationToken token;
    if (!AcquisitionArchive::CreateArchive(&storage, {}, &token, QString(), &report) || !token.valid)
        return 1;
    const qint64 archiveMs = timer.elapsed() - hashListMs;
    Acquisition acquisition;
    acquisition.setUid(session.acquisitionId());
    if (!AcquisitionFinalizer::Finalize(&acquisition, &session, &storage, nullptr, QString(), false, QString(), {}, {},
                                        {}, &token))
        return 1;
    const qint64 sealMs = timer.elapsed();
    const qint64 toolsMs = zipMs + testMs + shaMs;

    std::printf("hash list (MD5, SHA-256, SHA3-256): %lld ms\n", static_cast<long long>(hashListMs));
    std::printf("archive, test and hashes: %lld ms\n", static_cast<long long>(archiveMs));
    std::printf("sealing with finalisation: %lld ms\n", static_cast<long long>(sealMs));
    std::printf("7zz a -tzip -mx0: %lld ms, 7zz t: %lld ms, sha256sum: %lld ms, sum %lld ms\n",
                static_cast<long long>(zipMs), static_cast<long long>(testMs), static_cast<long long>(shaMs),
                static_cast<long long>(toolsMs));
    // At least 1 ms is divided by, so a zero sum cannot break the ratio. Sealing in 9000 ms
    // against 6000 ms of tools prints 1.50.
    std::printf("ratio: %.2f\n", double(sealMs) / double(std::max<qint64>(toolsMs, 1)));
    return 0;
}
