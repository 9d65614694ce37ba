// Seals a 1 GiB evidence of 1,000 recorded files (real-time time stamps off)
// against the same work by standard tools in the same run: "openssl dgst
// -sha3-256" of the files, "7zz a -tzip -mx0" and "7zz t" of the folder, five
// "7zz a -tzip -mx0" of the package members and "7zz t" of the package. Prints
// "ratio: N.NN" last: sealing time divided by the tools' sum. The floor line
// gives the library's own digests, folder archive and test without the pipeline.

#include "tests/browser/evidence/EvidenceTestController.h"

#include "bench/support/MixedFiles.h"
#include "bench/support/TimedProcess.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/library/SessionVariables.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/HashInfo.h"
#include "core/records/SystemVars.h"
#include "tests/support/StandinServer.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

// At 100 files to a folder, the 1,000 files fill ten folders, part-00 to part-09.
constexpr int FileCount = 1000;
// Comes to about 1.07 MB per file on average.
constexpr qint64 EvidenceBytes = qint64(1) << 30;

// Maps each index to a path and leaves sizes and contents to writeMixedFiles, which also fills the
// list of paths. Index 457, for example, becomes part-04/capture-0457.bin.
bool makeFiles(const QString& folder, QStringList* files)
{
    return writeMixedFiles(
        FileCount, EvidenceBytes, 20261218,
        [&folder](int index) {
            return folder + QStringLiteral("/part-%1/capture-%2.bin")
                                .arg(index / 100, 2, 10, QLatin1Char('0'))
                                .arg(index, 4, 10, QLatin1Char('0'));
        },
        files);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt applies the last matching rule, so the timing category placed at the end stays on at info
    // level while the wildcards silence the rest. Has to be in the environment before the
    // application object exists.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false;quorvex.evidence.timing.info=true");
    // QApplication picks its platform while it is constructed, so this precedes it; offscreen lets
    // the benchmark run without a display, and a platform chosen by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The path compiled in by the build is only a default.
    if (qEnvironmentVariableIsEmpty("QUORVEX_STANDIN"))
        qputenv("QUORVEX_STANDIN", QUORVEX_BENCH_STANDIN);
    QApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    StandinServer standin;
    QString error;
    if (!standin.start(work.filePath(QStringLiteral("standin")), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SystemVars::GetInstance()->evidenceReportEndpoint = standin.url(QStringLiteral("reports/evidence")).toString();
    // The session's options are read only beside a configuration file.
    FileSystemUtil::AppDataDir = work.path();
    QDir().mkpath(work.filePath(QStringLiteral("config")));
    QFile configuration(work.filePath(QStringLiteral("config/config.json")));
    if (!configuration.open(QIODevice::WriteOnly) || configuration.write(R"({"configuration":{"general":{}}})") < 0)
        return 1;
    // Flushes the buffered JSON to disk before the Configuration is constructed below.
    configuration.close();

    EvidenceTestController host(work.filePath(QStringLiteral("data")), QStringLiteral("A-20261218-100000000UTC"));
    SessionEnvironment environment;
    // The option is both named as present and given its value, false, so that time stamps in real
    // time stay out of the measured work.
    environment.present.insert(QLatin1String(SessionVariables::DoRealtimeEvidenceTimestamp));
    environment.doRealtimeEvidenceTimestamp = false;
    host.configuration = new Configuration(environment, &host);
    host.session->setToken(QStringLiteral("bench-token"));
    AcquisitionEvidence evidence(&host);
    const QString id = host.session->evidenceId();
    // Built by hand because no browser page is captured here; it carries the session's own
    // evidence id and a single blank page.
    auto baseline = QSharedPointer<EvidenceBaseline>::create();
    baseline->evidenceId = id;
    baseline->imageCaptured = true;
    baseline->pages << EvidenceBaseline::Page{QStringLiteral("left"), QUrl(QStringLiteral("about:blank")), {}, {}, {}};
    evidence.retainBaseline(baseline);

    const QString folder = host.storage->EvidenceDirectory();
    QStringList files;
    std::printf("making a 1 GiB evidence of %d files in %s\n", FileCount, qPrintable(folder));
    if (!makeFiles(folder, &files))
        return 1;
    // Recording happens before any timer starts. Each file gets an event in the model and an entry
    // in the chain of custody, and one refusal ends the run, since a shorter evidence would make
    // the ratio meaningless.
    for (const QString& path : std::as_const(files)) {
        auto* file =
            new EvidenceFile(path, host.storage->AcquisitionDirecotry(), Enums::EvidenceType::FileDownload, id);
        Event* event = host.model->CreateNew(new Event(Enums::EventType::System, QStringLiteral("File downloaded"),
                                                       file, Enums::EvidenceType::FileDownload));
        bool history = false;
        if (!event || !host.chainOfCustody->Add(event, history))
            return 1;
    }

    // The tools' work on a copy of the folder (ours removes it).
    const QString copy = work.filePath(QStringLiteral("copy"));
    if (timedProcessSeconds(QStringLiteral("/usr/bin/cp"), {QStringLiteral("-r"), folder, copy}) < 0)
        return 1;
    QStringList copies;
    QDirIterator walk(copy, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        copies << walk.next();
    ::sync();
    // The sync above writes the fresh copy out first, so its writeback does not burden the first
    // tool. All paths go on one command line, so openssl starts once for the 1,000 files.
    const double sha3 = timedProcessSeconds(QStringLiteral("/usr/bin/openssl"),
                                            QStringList{QStringLiteral("dgst"), QStringLiteral("-sha3-256")} + copies,
                                            QStringLiteral("/dev/null"));
    const QString folderZip = work.filePath(QStringLiteral("folder.zip"));
    // Naming the contents of the folder, not the folder, makes the archive's entries begin at
    // part-00 instead of at copy.
    const double zip = timedProcessSeconds(
        QStringLiteral("/usr/bin/7zz"),
        {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), folderZip, copy + "/*"},
        QStringLiteral("/dev/null"));
    const double test = timedProcessSeconds(QStringLiteral("/usr/bin/7zz"), {QStringLiteral("t"), folderZip},
                                            QStringLiteral("/dev/null"));
    // A negative time marks a failed tool and must not reach the sum, where it would lower the
    // divisor and raise the ratio.
    if (sha3 < 0 || zip < 0 || test < 0)
        return 1;

    ::sync();
    // Started only after the second sync, so that writing out folder.zip is not charged to the
    // sealing.
    QElapsedTimer timer;
    timer.start();
    const bool sealed = evidence.FinalizeEvidence({}, {}, {}, {}, {}, {}, Enums::EvidenceType::Screenshot);
    // Read before the result is checked, so that nothing but the call is timed.
    const double ours = timer.elapsed() / 1000.0;
    if (!sealed) {
        std::fprintf(stderr, "sealing failed: %s\n", qPrintable(host.busyText));
        return 1;
    }

    // Five packings of the package members (the package and four variants of
    // it) and the test of one.
    const QString root = host.storage->EvidenceRootDirectory() + QLatin1Char('/');
    // These files exist only once sealing has succeeded, which is why this share of the tools'
    // work runs after it and not with the rest.
    const QStringList members{root + id + "-archive.zip",
                              root + id + "-Evidence-Report-Redacted.pdf",
                              root + id + "-Evidence-Report-Redacted.json",
                              root + id + "-Evidence-Report.pdf",
                              root + id + "-Evidence-Report.json",
                              root + id + "-summary.json"};
    double packages = 0;
    for (int i = 0; i < 5; ++i) {
        const QString package = work.filePath(QStringLiteral("package-%1.zip").arg(i));
        const double seconds = timedProcessSeconds(
            QStringLiteral("/usr/bin/7zz"),
            QStringList{QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"), package} + members,
            QStringLiteral("/dev/null"));
        if (seconds < 0)
            return 1;
        packages += seconds;
        // Package 0 stays for the test below. The others go as soon as they are timed, so at most
        // two of these packages, each holding the whole evidence, take up disk space at once.
        if (i > 0)
            QFile::remove(package);
    }
    const double packageTest = timedProcessSeconds(
        QStringLiteral("/usr/bin/7zz"), {QStringLiteral("t"), work.filePath(QStringLiteral("package-0.zip"))},
        QStringLiteral("/dev/null"));
    if (packageTest < 0)
        return 1;
    // One digest pass, one folder archive and its test, five packings and one package test: the
    // divisor of both ratios below.
    const double tools = sha3 + zip + test + packages + packageTest;

    // The floor: the library's own digests of the files, archive of the folder
    // and its test, without the pipeline around them.
    timer.restart();
    // Reads the copy, because sealing has removed the original folder.
    for (const QString& path : std::as_const(copies)) {
        HashInfo hashes;
        hashes.load(QFileInfo(path));
    }
    Bit7zWrapper wrapper;
    const QString floorZip = work.filePath(QStringLiteral("floor.zip"));
    // The archive is tested only if it was made, and either failure ends the run without a ratio.
    if (!wrapper.compressDirectory(copy, floorZip, QString(), [](quint64) { return true; }) ||
        !wrapper.testArchive(floorZip, QString()))
        return 1;
    // Spans one digest pass, one archive and one test, yet the line printed below divides it by
    // the whole sum of the tools, packings included.
    const double floor = timer.elapsed() / 1000.0;
    std::printf("sealing (hash list, archive, reports, package, tests): %.2f s\n", ours);
    std::printf("openssl dgst -sha3-256: %.2f s, 7zz a: %.2f s, 7zz t: %.2f s, five package 7zz a: %.2f s, "
                "package 7zz t: %.2f s, sum %.2f s\n",
                sha3, zip, test, packages, packageTest, tools);
    // The lower bound of 0.001 s keeps the division defined.
    std::printf("floor, the library's digests, folder archive and test alone: %.2f s (%.2f of the tools)\n", floor,
                floor / std::max(tools, 0.001));
    // Sealing in 12.5 s against 10 s of tools prints 1.25; a value below 1 means that sealing was
    // faster.
    std::printf("ratio: %.2f\n", ours / std::max(tools, 0.001));
    return 0;
}
