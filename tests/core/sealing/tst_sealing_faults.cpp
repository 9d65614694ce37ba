// A whole sealing (hash list, archive, finalisation) under faults: the process
// killed at every namespace step and the sealing rerun, a summary write that stops
// half-way (a preloaded library), and a full disk (a small tmpfs of its own).
//
// The same program is the child process of these tests: "--seal" runs one whole
// sealing, "--full-disk" packs a fixture on a tmpfs in a mount namespace of its own.

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/Acquisition.h"
#include "core/records/NamespaceStep.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/AcquisitionFinalizer.h"
#include "core/sealing/AcquisitionHashList.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/core/sealing/ShortWriteShim.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

using ArchiveTest::run;

namespace {

// Drives a real sealing of a small fixture and judges the result largely with outside tools:
// unzip, 7zz, find and sha256sum. main sends the executable either into a child role or into the
// Qt test run, and the test slots start that same executable again through QProcess, so that a
// kill or a private mount hits a process of its own. Parent and child meet in the data folder they
// are given; the child reports back through its exit code and printed output. The ids are
// constant, so listings and digests of different data folders can be compared.
const QString CaseId = QStringLiteral("C-20240501-090000125UTC");
// Part of the expected file names: the database, the hash list and the report all start with it,
// so the checks can build those names from it.
const QString AcquisitionId = QStringLiteral("A-20240501-093000125UTC");
const QString EvidenceId = QStringLiteral("E-20240501-093100125UTC");

// Child process results besides 0 (sealed) and 1 (the sealing failed).
constexpr int ChildSkipped = 77;

// The ten captured files of the fixture acquisition, relative to its folder.
QMap<QString, QByteArray> fixtureFiles(qsizetype scale = 1)
{
    // Digests taken from one fixture are compared with archives made from another, so equal calls
    // must give equal bytes. The scale stretches the four randomBytes entries alone: 320,000 bytes
    // together at scale 1, 640,000 at scale 2.
    return {{AcquisitionId + "-DB.sqlite", ArchiveTest::randomBytes(40000 * scale, 1)},
            {"Evidences/" + EvidenceId + "/page.png", ArchiveTest::randomBytes(200000 * scale, 2)},
            {"Evidences/" + EvidenceId + "/page.html", "<html>captured page</html>"},
            {"Evidences/" + EvidenceId + "/" + EvidenceId + "-summary.json", "{\"evidence\": true}"},
            {"Pages-Source-Code/index.html", "<html>source</html>"},
            {"Pages-Source-Code/style.css", "body { color: black; }"},
            {"Artifacts-Network/capture.pcapng", ArchiveTest::randomBytes(50000 * scale, 3)},
            {"Artifacts-Network/tshark.log", "tshark started"},
            {"Screenshots/shot-1.png", ArchiveTest::randomBytes(30000 * scale, 4)},
            {"User-Activity.html", "<html>activity</html>"}};
}

// The session and folders of the fixture acquisition below a data folder.
struct Place
{
    SessionInfo session{QStringLiteral("1.0"), QStringLiteral("2024-05-01")};
    Storage* storage = nullptr;

    // With constant ids, two Places on the same data folder name the same paths. That lets
    // sealWhole, sealedProblems and the tests each build their own instead of passing one around.
    explicit Place(const QString& dataFolder)
    {
        // The ids go in before Storage is built on the session, so it finds them there from its
        // first use.
        session.setCaseId(CaseId);
        session.setAcquisitionId(AcquisitionId);
        storage = new Storage(&session, dataFolder, false, &session);
    }
    QString folder() const { return storage->AcquisitionDirecotry(); }
    QString archive() const { return storage->AcquisitionArchive(); }
    // The suffix is appended to the folder's own path, so the summary is a sibling of the
    // acquisition folder and does not show up in listing(folder()).
    QString summary() const { return folder() + QStringLiteral("-summary.json"); }
};

// Stops at the first file that cannot be written and leaves the earlier ones in place, so the
// folder is of no use to a caller that gets false.
bool writeFixture(const QString& dataFolder, qsizetype scale = 1)
{
    const Place place(dataFolder);
    const auto files = fixtureFiles(scale);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (!ArchiveTest::writeFile(place.folder() + QLatin1Char('/') + it.key(), it.value()))
            return false;
    return true;
}

// The whole sealing as the case manager runs it: hash list and archive with a
// packaging report, then the finalisation with time stamps.
bool sealWhole(const QString& dataFolder, AcquisitionFinalizer::Outcome* outcome = nullptr,
               ArchiveValidationToken* token = nullptr)
{
    Place place(dataFolder);
    Acquisition acquisition;
    acquisition.setUid(AcquisitionId);
    acquisition.setName(QStringLiteral("Fixture acquisition"));
    ArchiveRecoveryReport report;
    report.root = place.folder();
    // A failed hash list does not end the sealing: it is entered in the report, and the same
    // report then goes to CreateArchive.
    if (!AcquisitionHashList::TryCreateHashList(place.storage->AcquisitionTreeFile(), true, {}, &report))
        report.add(QStringLiteral("hash-list"), place.storage->AcquisitionTreeFile(),
                   QStringLiteral("The forensic hash list could not be written."),
                   QStringLiteral("hash-list-unavailable"));
    // The token carries the result of the packing into the finalisation. A caller that wants to
    // inspect it afterwards passes its own, others get this local one.
    ArchiveValidationToken local;
    ArchiveValidationToken& archived = token ? *token : local;
    // The order is held by the &&: finalisation starts only after CreateArchive returned true. If
    // packing fails, outcome is never handed on and keeps the caller's value.
    return AcquisitionArchive::CreateArchive(place.storage, {}, &archived, QString(), &report) &&
           AcquisitionFinalizer::Finalize(&acquisition, &place.session, place.storage, nullptr, QString(), true,
                                          QString(), {}, {}, {}, &archived, outcome);
}

// Every name below a folder, relative, with its kind and the size of files.
QStringList listing(const QString& folder)
{
    // The bracketed branch prints a file with its size, and since -printf is always true, the part
    // after -o is reached by non-files alone. This gives lines such as "User-Activity.html 21" and
    // "Evidences d". Folder sizes are left out because they depend on the file system, not on the
    // sealing.
    const ArchiveTest::Run found =
        run(QStringLiteral("/usr/bin/find"),
            {folder, QStringLiteral("-mindepth"), QStringLiteral("1"), QStringLiteral("("), QStringLiteral("-type"),
             QStringLiteral("f"), QStringLiteral("-printf"), QStringLiteral("%P %s\n"), QStringLiteral(")"),
             QStringLiteral("-o"), QStringLiteral("-printf"), QStringLiteral("%P %y\n")});
    QStringList lines = QString::fromUtf8(found.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // find reports names in directory order, which may differ between two equal folders; sorted
    // lists can be compared with ==.
    lines.sort();
    return lines;
}

QString sha256sum(const QString& path)
{
    // The tool prints 64 hex digits and then the file name, so the cut keeps the digest.
    return QString::fromLatin1(run(QStringLiteral("/usr/bin/sha256sum"), {path}).output.left(64));
}

// What a completed sealing of the fixture must have left; empty when all holds.
QString sealedProblems(const QString& dataFolder, const QMap<QString, QString>& originalSha256)
{
    const Place place(dataFolder);
    QStringList problems;
    // -Z1 prints bare entry names, one per line, which can be matched exactly against the relative
    // names of the fixture.
    const ArchiveTest::Run names = run(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-Z1"), place.archive()});
    const QStringList entries = QString::fromUtf8(names.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& file : originalSha256.keys())
        if (!entries.contains(file))
            problems << QStringLiteral("archive lacks ") + file;
    // 7zz t unpacks every entry in memory and checks its CRC, so it finds damaged content that a
    // listing of names would not show.
    if (run(QStringLiteral("/usr/bin/7zz"), {QStringLiteral("t"), place.archive()}).exitCode != 0)
        problems << QStringLiteral("7zz t fails");

    const QString listName = AcquisitionId + QStringLiteral("-hashlist.txt");
    QList<AcquisitionHashList::Line> lines;
    // The hash list is read out of the archive, not from the folder, because the sources are
    // expected to be gone by now.
    if (!AcquisitionHashList::parse(
            run(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-p"), place.archive(), listName}).output, &lines))
        problems << QStringLiteral("hash list unreadable");
    QMap<QString, QString> listed;
    for (const auto& line : lines)
        listed.insert(line.name.mid(1), line.sha256);
    for (auto it = originalSha256.cbegin(); it != originalSha256.cend(); ++it)
        if (listed.value(it.key()) != it.value())
            problems << QStringLiteral("hash list differs for ") + it.key();

    const QByteArray summary = ArchiveTest::readFile(place.summary());
    // Ties the two results together: the digest of the archive as it lies on disk now must occur
    // as hex text in the summary. An archive rewritten after the summary was made would be caught
    // here.
    if (!summary.contains(sha256sum(place.archive()).toLatin1()))
        problems << QStringLiteral("summary does not record the archive");
    // Looks through the whole data folder, not just the acquisition, since candidates and work
    // files may lie beside it. The size at the end of a line does not disturb the search.
    for (const QString& name : listing(dataFolder))
        if (name.contains(QStringLiteral(".creating-")) || name.contains(QStringLiteral(".acquisition-finalize-")) ||
            name.contains(QStringLiteral("-sealing.json")))
            problems << QStringLiteral("left behind: ") + name;
    // One source file stands for all of them here.
    if (QFileInfo::exists(place.folder() + QStringLiteral("/Pages-Source-Code/index.html")))
        problems << QStringLiteral("sources were not removed");
    return problems.join(QStringLiteral("; "));
}

// The child's side.

int killAtStep = 0;
// Counts the observer calls of this process. The first call makes it 1, so a killAtStep of 0 never
// matches and the sealing runs to its end.
int stepsSeen = 0;

// Moment, name and path are ignored: every call is a kill point of its own, so the spot before a
// rename and the spot after it count separately.
void stopAtStep(NamespaceStep::Moment, const char*, const QString&)
{
    // With killAtStep 3 the first two calls return and the third does not. SIGKILL cannot be
    // caught, so no destructor runs and no buffer is flushed, and the disk stays as that moment
    // found it.
    if (++stepsSeen == killAtStep)
        ::raise(SIGKILL);
}

// --seal <data folder> <kill at step, 0 for none> <time-stamp service> <telemetry endpoint>
int sealChild(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    SystemVars::GetInstance()->appType = 2;
    // SystemVars lives in each process separately, so the addresses the parent uses have to arrive
    // as arguments and be set before the sealing starts.
    SystemVars::GetInstance()->timestampService = arguments.value(4);
    SystemVars::GetInstance()->telemetryEndpoint = arguments.value(5);
    killAtStep = arguments.value(3).toInt();
    NamespaceStep::setObserver(stopAtStep);
    const bool sealed = sealWhole(arguments.value(2));
    // A killed child never gets here, so this line appears in runs that finished. The parent reads
    // the number of kill points from it.
    std::printf("steps %d\n", stepsSeen);
    return sealed ? 0 : 1;
}

// --full-disk <data folder>: packs the fixture (640 kB) on a 1 MiB tmpfs mounted there.
int fullDiskChild(int argc, char** argv)
{
    // Before any thread exists: a mount namespace of this process alone, so that
    // the tmpfs goes with it.
    const QByteArray folder = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    // Making the mounts private first keeps the tmpfs from spreading to the parent's namespace
    // where "/" is a shared mount. The || stops at the first call that fails, so errno still
    // belongs to it when it is printed.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0) {
        std::printf("mounting a tmpfs is not allowed here: %s\n", std::strerror(errno));
        return ChildSkipped;
    }
    QCoreApplication app(argc, argv);
    // Static, because the handler below is a lambda without captures: qInstallMessageHandler takes
    // a plain function pointer, and such a lambda can reach static variables alone.
    static QStringList messages;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    const QString dataFolder = QFile::decodeName(folder);
    // Scale 2 puts 640,000 random bytes into 1,048,576. The sources fit, but the remaining 400 kB
    // or so cannot hold a second copy of data that hardly compresses.
    if (!writeFixture(dataFolder, 2)) {
        std::printf("the fixture does not fit\n");
        return 1;
    }
    const QStringList before = listing(dataFolder);
    Place place(dataFolder);
    ArchiveRecoveryReport report;
    report.root = place.folder();
    ArchiveValidationToken token;
    QStringList problems;
    // Both signs of success are refused: a true result and a token marked valid.
    if (AcquisitionArchive::CreateArchive(place.storage, {}, &token, QString(), &report) || token.valid)
        problems << QStringLiteral("the archive was created on a full disk");
    // The expected text comes from strerror as well, so the comparison holds in whatever language
    // the system words its errors.
    if (!messages.join(QLatin1Char('\n')).contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        problems << QStringLiteral("no message names the full disk");
    QStringList after = listing(dataFolder);
    // The recoverable packaging records the failure beside the sources.
    after.removeIf([](const QString& line) { return line.contains(ArchiveRecoveryReport::FileName); });
    // Compares names and sizes in both directions: a missing source and a leftover candidate
    // archive each make the lists differ.
    if (after != before)
        problems << QStringLiteral("the files changed: ") + after.join(QLatin1String(", "));
    std::printf("%s\n", qPrintable(problems.join(QStringLiteral("; "))));
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

class TestSealingFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_services;
    StandinServer m_standin;

    QStringList childArguments(const QString& dataFolder, int killAt) const
    {
        // The order is fixed by sealChild, which reads these by position. With the program name at
        // 0, "--seal" is 1, the folder 2, the step 3 and the two addresses 4 and 5.
        return {QStringLiteral("--seal"), dataFolder, QString::number(killAt),
                m_standin.url(QStringLiteral("timestamp/")).toString(),
                m_standin.url(QStringLiteral("telemetry")).toString()};
    }

    // Runs one whole sealing in a child process; its exit code, -1 when killed.
    int sealInChild(const QString& dataFolder, int killAt, QByteArray* output,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const
    {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), childArguments(dataFolder, killAt));
        // A hang gives -2, so it cannot pass for the -1 of a wanted kill. output is not filled in
        // that case.
        if (!child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished();
            return -2;
        }
        *output = child.readAll();
        // QProcess reports death by a signal as CrashExit, which becomes -1; 0 and 1 come from
        // sealChild itself.
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(SealingTest::startServices(m_services.path(), m_standin, &error), qPrintable(error));
    }

    // A whole sealing killed before or after any of its renames and removals, and
    // then run again, ends sealed with nothing lost and nothing left behind.
    void everyKillPointEndsSealedAfterARerun()
    {
        QTemporaryDir pristine;
        QVERIFY(writeFixture(pristine.path()));
        QMap<QString, QString> originalSha256;
        // Digests are taken from an untouched copy, because a finished sealing removes its sources
        // and leaves nothing to compare with.
        for (const QString& file : fixtureFiles().keys())
            originalSha256.insert(file, sha256sum(Place(pristine.path()).folder() + QLatin1Char('/') + file));

        QTemporaryDir counting;
        QVERIFY(writeFixture(counting.path()));
        QByteArray output;
        // A run with step 0 is not killed and so counts how many kill points there are.
        QCOMPARE(sealInChild(counting.path(), 0, &output), 0);
        // From "steps 42\n" this takes 42. Without that line the result is 0 and the next check
        // fails.
        const int steps = QString::fromUtf8(output).section(QStringLiteral("steps "), 1).section('\n', 0, 0).toInt();
        // Without a lower bound, an observer that is never called would leave the loop below with
        // nothing to do and the test would pass.
        QVERIFY2(steps > 20, output.constData());
        qInfo() << "kill points of a whole sealing:" << steps;
        QVERIFY2(sealedProblems(counting.path(), originalSha256).isEmpty(),
                 qPrintable(sealedProblems(counting.path(), originalSha256)));

        for (int step = 1; step <= steps; ++step) {
            QTemporaryDir data;
            QVERIFY(writeFixture(data.path()));
            // The child must really have been killed. If it finished before reaching the step, the
            // run is not the one that was counted, and the test fails.
            QCOMPARE(sealInChild(data.path(), step, &output), -1);
            AcquisitionFinalizer::Outcome outcome;
            // The rerun happens in the test process, where stopAtStep is not installed, so nothing
            // interrupts it.
            QVERIFY2(sealWhole(data.path(), &outcome), qPrintable(QStringLiteral("rerun after step %1").arg(step)));
            const QString problems = sealedProblems(data.path(), originalSha256);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("killed at step %1: %2").arg(step).arg(problems)));
        }
    }

    // A second whole sealing of a sealed acquisition changes none of its files.
    void sealingASealedAcquisitionChangesNothing()
    {
        QTemporaryDir data;
        QVERIFY(writeFixture(data.path()));
        QVERIFY(sealWhole(data.path()));
        const Place place(data.path());
        const QStringList sealed = listing(data.path());
        QMap<QString, QString> digests;
        for (const QString& path : {place.archive(), place.summary(), place.summary() + ".tsr",
                                    place.storage->CaseDirecotry() + "/" + AcquisitionId + "-report.pdf"})
            digests.insert(path, sha256sum(path));

        AcquisitionFinalizer::Outcome outcome;
        ArchiveValidationToken token;
        QVERIFY(sealWhole(data.path(), &outcome, &token));
        // Both halves must recognise the earlier work: the packing through the token, the
        // finalisation through its outcome.
        QVERIFY(token.resumed && outcome.alreadySealed);
        // A listing shows names and sizes alone, so a file rewritten at the same length would slip
        // through it. The digests close that gap for the main results.
        for (auto it = digests.cbegin(); it != digests.cend(); ++it)
            QCOMPARE(sha256sum(it.key()), it.value());
        QCOMPARE(listing(data.path()), sealed);
    }

    // The summary's write stops half-way: nothing is published or stamped and
    // every source stays.
    void shortWriteOfTheSummaryPublishesNothing()
    {
        QTemporaryDir data;
        QVERIFY(writeFixture(data.path()));
        const Place place(data.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The library is preloaded into the child alone. The fixture before it and the rerun after
        // it are written by this process with ordinary writes.
        environment.insert(QStringLiteral("LD_PRELOAD"), TestSupport::binDir() + "/libquorvex-short-write-shim.so");
        environment.insert(QStringLiteral(QUORVEX_SHORT_WRITE_VARIABLE), QStringLiteral("-summary.json"));
        QByteArray output;
        // Exit code 1 means that the sealing noticed the fault and returned false, as opposed to
        // dying from it.
        QCOMPARE(sealInChild(data.path(), 0, &output, environment), 1);
        QVERIFY2(output.contains("FileInfo::saveSummaryJson could not write the summary"), output.constData());

        QVERIFY(!QFileInfo::exists(place.summary()));
        QVERIFY(!QFileInfo::exists(place.summary() + ".tsq"));
        QVERIFY(!QFileInfo::exists(place.summary() + ".tsr"));
        QStringList sources = listing(place.folder());
        // The hash list of the run joins the sources; nothing else changed.
        QCOMPARE(sources.filter(AcquisitionId + "-hashlist.txt").size(), 1);
        sources.removeIf([](const QString& line) { return line.contains("-hashlist.txt"); });
        QTemporaryDir pristine;
        QVERIFY(writeFixture(pristine.path()));
        QCOMPARE(sources, listing(Place(pristine.path()).folder()));
        for (const QString& name : listing(data.path()))
            QVERIFY2(!name.contains(".creating-") && !name.contains(".acquisition-finalize-"), qPrintable(name));

        // With the disk healthy again the rerun seals the acquisition.
        QMap<QString, QString> originalSha256;
        for (const QString& file : fixtureFiles().keys())
            originalSha256.insert(file, sha256sum(Place(pristine.path()).folder() + QLatin1Char('/') + file));
        QVERIFY(sealWhole(data.path()));
        QVERIFY2(sealedProblems(data.path(), originalSha256).isEmpty(),
                 qPrintable(sealedProblems(data.path(), originalSha256)));
    }

    // Packing on a full disk fails, says why, keeps every source and leaves no
    // candidate behind.
    void fullDiskKeepsEverySourceAndNamesTheCause()
    {
        QTemporaryDir data;
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--full-disk"), data.path()});
        // The mount exists in the child's namespace alone, so there is nothing to unmount here,
        // and the folder looks empty from this side.
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        if (child.exitCode() == ChildSkipped)
            QSKIP(qPrintable(QStringLiteral("needs a tmpfs of its own (root in CI): ") + QString::fromUtf8(output)));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    }
};

int main(int argc, char** argv)
{
    // The child roles branch off before any Qt object exists: each creates its own application
    // object, of which a process may have one, and the full-disk role must leave the mount
    // namespace before threads start.
    if (argc > 1 && qstrcmp(argv[1], "--seal") == 0)
        return sealChild(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--full-disk") == 0)
        return fullDiskChild(argc, argv);
    QGuiApplication app(argc, argv);
    TestSealingFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sealing_faults.moc"
