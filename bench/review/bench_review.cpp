// Unpacks a packaged acquisition of 1 GiB (1,000 files in 100 evidence packages)
// for a review with the case manager's extraction worker, and the same nested
// archives with "7zz x" (acquisition archive, evidence packages, inner
// archives); prints the ratio of our time to the tool's time.

#include "bench/support/MixedFiles.h"
#include "bench/support/TimedProcess.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "manager/review/ReviewExtraction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Builds a three-level archive in a temporary folder, unpacks it once through
// ReviewExtraction::run and once through separate 7zz processes, and compares the two times.
// buildPackage fills the list of evidence ids, and that same list drives both sides, so they work
// on the same packages. The case and acquisition ids go into the session before Storage is asked
// for paths, because buildPackage names the archive itself while toolSeconds gets the path Storage
// answers. A failed build, extraction or tool run ends main with 1 before a ratio is printed.
const QString CaseId = QStringLiteral("C-20261201-080000000UTC");
const QString AcquisitionId = QStringLiteral("A-20261201-090000000UTC");
constexpr int Packages = 100;
constexpr int FilesPerPackage = 10;
constexpr qint64 TotalBytes = qint64(1) << 30;

// QString::arg reads up to two digits after the percent sign, so the marker here is %10, followed
// by "00UTC". Index 7 becomes "007" and gives E-20261201-090000700UTC, with the nine time digits
// of the other ids.
QString evidenceId(int index)
{
    return QStringLiteral("E-20261201-0900%1000UTC").arg(index, 3, 10, QLatin1Char('0'));
}

bool zip(const QString& archive, const QStringList& files)
{
    Bit7zWrapper archives;
    return archives.compressFiles(archive, files, QString(), {});
}

// The sealed layout in the acquisition folder's case: the acquisition archive
// holding the database and every evidence package, each package holding its
// inner archive of ten files. Answers the evidence ids.
bool buildPackage(const QString& work, const QString& caseFolder, QStringList* ids)
{
    const QString staging = work + QStringLiteral("/staging");
    QStringList acquisitionFiles;
    const QString database = staging + QLatin1Char('/') + AcquisitionId + QStringLiteral("-DB.sqlite");
    // Opening the unnamed QFile creates an empty database file and closes it again at once. The
    // folder has to come first, as open does not create missing folders.
    if (!QDir().mkpath(staging) || !QFile(database).open(QIODevice::WriteOnly))
        return false;
    acquisitionFiles.append(database);
    QDir().mkpath(staging + QStringLiteral("/Evidences"));
    for (int package = 0; package < Packages; ++package) {
        const QString id = evidenceId(package);
        ids->append(id);
        QStringList files;
        // Integer division gives 10,737,418 bytes for each package, so the hundred together come
        // to 24 bytes less than 1 GiB.
        const bool written = writeMixedFiles(
            FilesPerPackage, TotalBytes / Packages, quint32(package),
            [&](int index) { return staging + QStringLiteral("/files/%1/file-%2.bin").arg(id).arg(index); }, &files);
        const QString inner = staging + QStringLiteral("/inner/") + id + QStringLiteral("-archive.zip");
        const QString outer = staging + QStringLiteral("/Evidences/") + id + QStringLiteral(".zip");
        if (!written || !QDir().mkpath(QFileInfo(inner).path()) || !zip(inner, files) || !zip(outer, {inner}))
            return false;
        // The outer package now holds the inner archive, so the loose copies can go. This keeps
        // them out of the acquisition archive and limits the scratch space to one package at a
        // time.
        QDir(staging + QStringLiteral("/files/") + id).removeRecursively();
        QFile::remove(inner);
        acquisitionFiles.append(outer);
    }
    // The archive lists entries relative to the staging folder.
    const QString archive = caseFolder + QLatin1Char('/') + AcquisitionId + QStringLiteral("-archive.zip");
    Bit7zWrapper archives;
    // The loop has emptied the two scratch folders but not removed them. The prefixes match those
    // folders and neither "Evidences/..." nor the database, whose name starts with the acquisition
    // id.
    const bool packed = archives.compressDirectory(staging, archive, QString(), {}, [](const QString& entry) {
        return entry.startsWith(QLatin1String("files")) || entry.startsWith(QLatin1String("inner"));
    });
    QDir(staging).removeRecursively();
    return packed;
}

// Adds up one run for the acquisition archive and two for each id, 201 runs for 100 packages. A
// single failed run makes the whole result -1, never a partial sum.
double toolSeconds(const QString& archive, const QString& folder, const QStringList& ids)
{
    double total = timedProcessSeconds(
        QStringLiteral("7zz"), {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + folder, archive},
        QStringLiteral("/dev/null"));
    if (total < 0)
        return -1;
    for (const QString& id : ids) {
        const double outer = timedProcessSeconds(QStringLiteral("7zz"),
                                                 {QStringLiteral("x"), QStringLiteral("-y"),
                                                  QStringLiteral("-o") + folder + QStringLiteral("/Evidences"),
                                                  folder + QStringLiteral("/Evidences/") + id + QStringLiteral(".zip")},
                                                 QStringLiteral("/dev/null"));
        // Reads the inner archive that the run before it has just put into Evidences, so the two
        // cannot be swapped or run side by side.
        const double inner =
            timedProcessSeconds(QStringLiteral("7zz"),
                                {QStringLiteral("x"), QStringLiteral("-y"),
                                 QStringLiteral("-o") + folder + QStringLiteral("/Evidences/") + id,
                                 folder + QStringLiteral("/Evidences/") + id + QStringLiteral("-archive.zip")},
                                QStringLiteral("/dev/null"));
        if (outer < 0 || inner < 0)
            return -1;
        total += outer + inner;
    }
    return total;
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before the application object exists, because Qt reads the logging rules while it starts
    // up.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    // Lies in the current directory, not the system's temporary one. The storage root and the
    // tool's output folder are both beneath it, so both sides use the file system the program is
    // started from.
    QTemporaryDir work(QDir::currentPath() + QStringLiteral("/bench-review-XXXXXX"));
    if (!work.isValid())
        return 1;

    SessionInfo session(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
    session.setUserEmail(QStringLiteral("investigator@example.test"));
    session.setCaseId(CaseId);
    session.setAcquisitionId(AcquisitionId);
    Storage storage(&session, work.filePath(QStringLiteral("data")), false);
    QDir().mkpath(storage.AcquisitionDirecotry());
    QStringList ids;
    if (!buildPackage(work.path(), storage.CaseDirecotry(), &ids)) {
        out << "could not build the packaged acquisition" << Qt::endl;
        return 1;
    }
    // The open root database the review keeps.
    QFile(storage.AcquisitionDbFile()).open(QIODevice::WriteOnly);

    ReviewExtraction::Hooks hooks;
    hooks.cancelled = [] { return false; };
    hooks.status = [](const QString&) {};
    hooks.setEvidenceId = [&session](const QString& id) { session.setEvidenceId(id); };
    ReviewExtraction::Result result;
    QElapsedTimer timer;
    timer.start();
    ReviewExtraction::run(&storage, AcquisitionId, ids, {}, QString(), hooks, &result);
    const double ours = timer.elapsed() / 1000.0;
    // Packaging warnings count as a failure too, so a time is reported only for an extraction that
    // ended without them.
    if (!result.reviewOk || result.packagingWarnings) {
        out << "the extraction failed" << Qt::endl;
        return 1;
    }

    const double tools = toolSeconds(storage.AcquisitionArchive(), work.filePath(QStringLiteral("tool")), ids);
    // Covers the -1 of a failed run and also a zero, by which the ratio could not be divided.
    if (tools <= 0)
        return 1;
    out << QString("%1: %2 s").arg("review extraction", -30).arg(ours, 0, 'f', 3) << Qt::endl;
    out << QString("%1: %2 s").arg("7zz x of the nested archives", -30).arg(tools, 0, 'f', 3) << Qt::endl;
    out << QString("ratio: %1").arg(ours / tools, 0, 'f', 2) << Qt::endl;
    return 0;
}
