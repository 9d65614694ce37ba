// The case manager's interface thread at the end of a web acquisition whose
// packet capture holds several GiB: its controller and main window as start-up
// builds them, the stub browser of the tests standing in for the browser (it
// holds until told, lets its start-up connection go as the browser does when
// its window closes, and leaves a fixture acquisition), and a stand-in for
// tshark whose capture file this benchmark fills with random bytes. Measured:
// the longest stall of the interface thread (how late a 1 ms timer fires) from
// the browser's close to the sealed package, against the longest stall of the
// same event loop idle with the window shown. Prints the capture's size, both
// stalls, and last "ratio: N.NN", the stall above the idle one over 50 ms (at
// most 1: no frame of the window is late by more than 50 ms). Everything it
// made is removed at its end. QUORVEX_BENCH_CAPTURE_GIB sets the size (2).

#include "bench/support/BuildPrograms.h"
#include "bench/support/InterfaceStall.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/records/Acquisition.h"
#include "core/records/Event.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "manager/control/KalventController.h"
#include "manager/settings/Configuration.h"
#include "shared/useractivity/Logger.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <random>
#include <vector>

namespace {

const QString Domain = QStringLiteral("session-end.test");
const QString CaseId = QStringLiteral("C-20261201-080000000UTC");
const QString AcquisitionId = QStringLiteral("A-20261201-100000000UTC");
const QString Placeholder = QStringLiteral("A-20000101-000000000UTC");
// A frame is late when the interface thread stalls this long beyond its idle stall.
constexpr double FrameBudgetMs = 50.0;
constexpr int IdleMs = 5000;
constexpr int StepTimeoutMs = 60000;
constexpr int SealTimeoutMs = 600000;

bool fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    return false;
}

// Random bytes, as a capture holds: nothing of them compresses.
bool fillRandom(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    std::mt19937_64 generator(20270101);
    std::vector<quint64> block(1 << 17); // 1 MiB
    for (qint64 written = 0; written < bytes;) {
        for (quint64& word : block)
            word = generator();
        const qint64 size = std::min<qint64>(bytes - written, qint64(block.size() * sizeof(quint64)));
        if (file.write(reinterpret_cast<const char*>(block.data()), size) != size)
            return false;
        written += size;
    }
    return file.flush();
}

// The acquisition folder that the stub browser copies under the acquisition's id:
// its database with its row and first and last events, also in both
// user-activity logs, a page and the TLS key log.
bool makeFixture(const QString& home, QString* folder)
{
    QSharedPointer<SessionInfo> session = ManagerTestHost::newSession();
    session->setCaseId(CaseId);
    session->setAcquisitionId(Placeholder);
    Storage fixture(session.data(), QDir(home).filePath(QStringLiteral("fixture-data")), false);
    fixture.CreateAcquisitionFolders();
    *folder = fixture.AcquisitionDirecotry();
    auto database = AcquisitionDatabase::create(fixture.AcquisitionDbFile(), Placeholder, 0, false);
    if (!database->isReady() || !AcquisitionMetaOperations::AddVideoDuration(database.data(), session, 0))
        return false;
    LoggerText text(fixture.ActivityTextFile());
    LoggerHtml page(fixture.ActivityHtmlFile());
    for (const auto& [type, description] : {std::pair{Enums::EventType::Browser, "Browser started"},
                                            std::pair{Enums::EventType::System, "Session Closed"}}) {
        Event event(type, QString::fromLatin1(description), Enums::EvidenceType::Log);
        if (!database->AddChainOfCustody(&event, QStringLiteral("127.0.0.1")))
            return false;
        text.Log(event);
        page.Log(event);
    }
    return ManagerTestHost::writeFile(*folder + QStringLiteral("/page.txt"), "captured page") &&
           ManagerTestHost::writeFile(fixture.ArtifactsBrowserSSLLog(), "CLIENT_RANDOM aa bb\n");
}

// The stand-in for tshark: its version at once, else it says that it captures,
// names its capture file in the file beside it and waits to be stopped.
bool writeTshark(const QString& path)
{
    const QByteArray script = "#!/bin/sh\n"
                              "[ \"$1\" = -v ] && { echo 'TShark (Wireshark) 4.0'; exit 0; }\n"
                              ": > \"$6\"\n"
                              "printf '%s' \"$6\" > \"$0.capture\"\n"
                              "echo \"Capturing on 'any'\" >&2\n"
                              "exec sleep 900\n";
    return ManagerTestHost::writeFile(path, script) &&
           QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

struct Run
{
    qint64 captureBytes = 0;
    qint64 idleStallMs = 0;
    qint64 endStallMs = 0;
    qint64 endMs = 0;
    QList<QPair<qint64, qint64>> endStalls;
};

bool run(Run& result)
{
    QTemporaryDir home;
    StandinServer standin;
    QString error;
    if (!home.isValid() || !SealingTest::startServices(home.path(), standin, &error))
        return fail(qPrintable(QStringLiteral("the stand-in did not start: ") + error));
    ManagerTestHost::Setup setup;
    setup.programFolder = false;
    setup.startupPages = false;
    setup.settings = R"({"update.from.cloud": false, "configuration": {}})";
    if (!ManagerTestHost::prepare(home.path(), Domain, setup))
        return fail("the profile could not be prepared");
    SystemVars::GetInstance()->appTitle = QStringLiteral("Quorvex");
    const QString userFolder = ManagerTestHost::createCase(home.filePath(Domain), CaseId);
    QString fixture;
    if (userFolder.isEmpty() || !makeFixture(home.path(), &fixture))
        return fail("the case or the fixture acquisition could not be made");

    // The stub in the program folder, where the controller starts its browser.
    const QString browser = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-browser");
    QFile::remove(browser);
    if (!QFile::copy(QStringLiteral(QUORVEX_BENCH_SOURCE_DIR "/tests/manager/completion/stub-finishing-browser.py"),
                     browser) ||
        !QFile(browser).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return fail("the stub browser could not be put in the program folder");
    const auto removeStub = qScopeGuard([&browser] { QFile::remove(browser); });
    const QString hold = home.filePath(QStringLiteral("hold"));
    qputenv("QUORVEX_TEST_STUB_USER_FOLDER", QFile::encodeName(userFolder));
    qputenv("QUORVEX_TEST_STUB_FIXTURE", QFile::encodeName(fixture));
    qputenv("QUORVEX_TEST_STUB_HOLD", QFile::encodeName(hold));
    qputenv("QUORVEX_TEST_STUB_EXIT", "0");
    const QString tshark = home.filePath(QStringLiteral("tshark"));
    if (!writeTshark(tshark))
        return fail("the stand-in for tshark could not be written");

    ManagerTestHost::Controller host;
    host.session = ManagerTestHost::newSession();
    host.session->setUserName(QStringLiteral("Ada"));
    host.session->setUserSurname(QStringLiteral("Lovelace"));
    if (!host.build(ManagerTestHost::Controller::Splash::None))
        return fail("the case manager's controller was not built");
    const auto ended = qScopeGuard([&host] {
        if (QProcess* process = host->browserProcess(); process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(10000);
        }
        host.reset();
    });
    host->updateStorage();
    host->caseChanged(0);
    auto* window = qobject_cast<QQuickWindow*>(host->mainWindowObject());
    if (!host->selectedCase() || !window || !QTest::qWaitForWindowExposed(window))
        return fail("the main window did not show its case");
    host.configuration->networkCaptureEnabled = true;
    host.configuration->tsharkPath = tshark;

    InterfaceStall idle;
    QTest::qWait(1000);
    idle.start();
    QTest::qWait(IdleMs);
    idle.stop();
    result.idleStallMs = idle.longestMs();

    auto* acquisition = new Acquisition(host.controller.get());
    acquisition->setUid(AcquisitionId);
    acquisition->setName(QStringLiteral("Large capture"));
    acquisition->setDoNetworkTraffic(true);
    acquisition->setDoVideoRecording(false);
    host->startBrowser(QVariant::fromValue(acquisition), false);
    const QString named = tshark + QStringLiteral(".capture");
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(named) && host->acquisitionBrowserShown(); }, StepTimeoutMs))
        return fail("the acquisition's capture did not start");
    const QString capture = QString::fromUtf8(TestSupport::readBytes(named));
    const int asked = qEnvironmentVariableIntValue("QUORVEX_BENCH_CAPTURE_GIB");
    const qint64 gib = asked > 0 ? asked : 2;
    result.captureBytes = gib << 30;
    if (!fillRandom(capture, result.captureBytes))
        return fail("the capture file could not be filled");

    // The browser's window closes: its start-up connection goes, then the browser ends.
    InterfaceStall ending;
    QElapsedTimer clock;
    ending.start();
    clock.start();
    if (!TestSupport::writeBytes(hold, "close") || !TestSupport::writeBytes(hold + QStringLiteral("-end"), "end"))
        return fail("the stub browser could not be released");
    // Sealed once the case lists it and the window offers its review or tells
    // what was noted of it.
    const bool sealed = QTest::qWaitFor(
        [&] {
            return host->selectedCase()->acquisitions().contains(acquisition) &&
                   (ManagerTestHost::shownPopup(window, QStringLiteral("confirmation2")) ||
                    ManagerTestHost::shownPopup(window, QStringLiteral("acquisitionWarnings")));
        },
        SealTimeoutMs);
    ending.stop();
    result.endMs = clock.elapsed();
    result.endStallMs = ending.longestMs();
    result.endStalls = ending.stalls();
    if (!sealed || acquisition->corrupted()) {
        std::fprintf(stderr, "shown: %s\n", qPrintable(ManagerTestHost::seenPopups(window).join(u' ')));
        return fail("the acquisition was not sealed");
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    useBuildPrograms(QUORVEX_BENCH_BIN_DIR, QUORVEX_BENCH_SOURCE_DIR);
    QApplication application(argc, argv);
    Run result;
    if (!run(result))
        return 1;
    for (const auto& [at, length] : std::as_const(result.endStalls))
        std::printf("stall of %lld ms at %lld ms after the close\n", static_cast<long long>(length),
                    static_cast<long long>(at));
    std::printf("capture: %.2f GiB\n", result.captureBytes / double(1LL << 30));
    std::printf("from the browser's close to the sealed package: %lld ms\n", static_cast<long long>(result.endMs));
    std::printf("longest stall from the window's close to the sealed package: %lld ms\n",
                static_cast<long long>(result.endStallMs));
    std::printf("idle event loop: %lld ms\n", static_cast<long long>(result.idleStallMs));
    std::printf("ratio: %.2f\n", std::max<qint64>(0, result.endStallMs - result.idleStallMs) / FrameBudgetMs);
    return 0;
}
