// What the case manager costs while it waits for a browser: its own CPU time
// (utime + stime of its process, not of the browser or any other child) while
// an unattended web acquisition of one minute runs beside it, against the same
// case manager idle with its window shown, on the same profile and screen (an
// X server with openbox). Prints both in % of a core, whether the share during
// the acquisition held the target of 2 %, and last "ratio: N.NN", the share
// during the acquisition over the idle share.

#include "bench/support/BuildPrograms.h"
#include "core/services/ServiceSettings.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/X11TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <optional>

#include <unistd.h>

namespace {

const QString Domain = QStringLiteral("standin.test");
// The most the case manager may take of a core while the browser works.
constexpr double TargetPercent = 2.0;
// How long the idle case manager is measured, once its start has settled.
constexpr int IdleMs = 20000;
constexpr int SettleMs = 10000;
// The acquisition's time limit in minutes: the browser ends by itself then.
constexpr int AcquisitionMinutes = 1;
constexpr int SampleMs = 100;
constexpr int StartTimeoutMs = 120000;
// The browser's start, its minute and the sealing and closure of the case.
constexpr int RunTimeoutMs = 600000;

// The CPU time the process has used so far, in clock ticks; nothing once it is gone.
std::optional<qint64> cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The fields after the command, whose name may hold blanks and brackets:
    // state is the 3rd field of the line, utime the 14th and stime the 15th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13 || fields.at(0) == "Z")
        return std::nullopt;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

// The process of the browser program that the case manager started, or 0.
qint64 browserOf(qint64 manager)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (line.contains("(quorvex-browser)") && fields.size() > 1 && fields.at(1).toLongLong() == manager)
            return pid;
    }
    return 0;
}

// The CPU time a process used over a span of wall-clock time; no ticks when
// the measure failed.
struct CpuShare
{
    qint64 ticks = -1;
    qint64 elapsedMs = 0;

    bool valid() const { return ticks >= 0 && elapsedMs > 0; }
    double cpuSeconds() const { return ticks / double(::sysconf(_SC_CLK_TCK)); }
    // In % of one core; at least `floorTicks` of CPU time.
    double percent(qint64 floorTicks = 0) const
    {
        return 100.0 * std::max(ticks, floorTicks) / double(::sysconf(_SC_CLK_TCK)) / (elapsedMs / 1000.0);
    }
    void print(const char* what) const
    {
        std::printf("%s: %.2f s of CPU over %.1f s, %.2f %% of a core\n", what, cpuSeconds(), elapsedMs / 1000.0,
                    percent());
    }
};

// A case manager on the profile of a home folder of its own, with the stand-in's
// services and a signed-in investigator.
class ManagerProfile
{
public:
    bool prepare(QString* error)
    {
        if (!m_home.isValid() || !SealingTest::startServices(m_home.path(), m_standin, error))
            return false;
        // The closure ends the run at once; a failure shows only briefly.
        const QJsonObject endWait{{QLatin1String(ServiceSettings::AutomatedRunEndWaitMs), QStringLiteral("1000")}};
        const QString config = m_home.filePath(Domain + QStringLiteral("/config"));
        QJsonObject configuration{{QStringLiteral("general"),
                                   QJsonObject{{QStringLiteral("logEnabled"), true},
                                               {QStringLiteral("max_acquisition_time_minutes"), AcquisitionMinutes}}}};
        // The host's traffic is captured by the case manager's tshark, as the offline profile sets it.
        if (QFileInfo(QStringLiteral("/usr/bin/tshark")).isExecutable())
            configuration.insert(QStringLiteral("network.tshark"),
                                 QJsonObject{{QStringLiteral("enabled"), true},
                                             {QStringLiteral("unix"), QStringLiteral("/usr/bin/tshark")}});
        QFile marker(config + QStringLiteral("/wireshark_dontshow"));
        // Every option of a session that works while it runs.
        const QJsonObject automation{{QStringLiteral("acquisitionName"), QStringLiteral("Resting manager")},
                                     {QStringLiteral("autoAcquisitionURL"), m_standin.url().toString()},
                                     {QStringLiteral("videoRecording"), true},
                                     {QStringLiteral("networkTraffic"), true},
                                     {QStringLiteral("applicationNetworkHar"), true},
                                     {QStringLiteral("chromiumNetLog"), true},
                                     {QStringLiteral("realtimeEvidenceTimestamp"), true},
                                     {QStringLiteral("deep_collection"), true},
                                     {QStringLiteral("deep_cookies_collection"), true},
                                     {QStringLiteral("save_sysinfo"), true},
                                     {QStringLiteral("save_certificates"), true}};
        if (!QDir().mkpath(config) || !QDir().mkpath(m_home.filePath(QStringLiteral("tmp"))) ||
            !SealingTest::addManagerServices(m_home.path(), m_standin, Domain, endWait) ||
            !SealingTest::writeJson(config + QStringLiteral("/config.json"),
                                    {{QStringLiteral("configuration"), configuration}}) ||
            !marker.open(QIODevice::WriteOnly) || !SealingTest::writeJson(automationFile(), automation)) {
            *error = QStringLiteral("the profile could not be written in ") + m_home.path();
            return false;
        }
        return true;
    }

    // Starts the case manager, running the automation file when `automated`.
    bool start(QProcess& manager, bool automated) const
    {
        QProcessEnvironment environment = TestSupport::programEnvironment(m_home.path());
        environment.insert(QStringLiteral("TMPDIR"), m_home.filePath(QStringLiteral("tmp")));
        // Its single-instance lock in its own data folder.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QLatin1String(ServiceSettings::EnvironmentVariable),
                           m_home.filePath(QStringLiteral("services.json")));
        TestSupport::signInInvestigator(environment);
        manager.setProcessEnvironment(environment);
        // Its log lines, shown when the run fails.
        manager.setProcessChannelMode(QProcess::MergedChannels);
        manager.setStandardOutputFile(outputFile(automated));
        QStringList arguments{QStringLiteral("SKIP_HDD_CHECK")};
        if (automated)
            arguments.append(QStringLiteral("AUTOMATE=") + automationFile());
        manager.start(TestSupport::binDir() + QStringLiteral("/quorvex"), arguments);
        return manager.waitForStarted();
    }

    // The last lines that the case manager wrote, to standard error.
    void showOutput(bool automated) const
    {
        const QList<QByteArray> lines = TestSupport::readBytes(outputFile(automated)).split('\n');
        for (qsizetype line = std::max<qsizetype>(0, lines.size() - 40); line < lines.size(); ++line)
            std::fprintf(stderr, "%s\n", lines.at(line).constData());
    }

private:
    QString outputFile(bool automated) const
    {
        return m_home.filePath(automated ? QStringLiteral("acquiring-manager.log")
                                         : QStringLiteral("idle-manager.log"));
    }
    QString automationFile() const { return m_home.filePath(QStringLiteral("automation.json")); }

    QTemporaryDir m_home;
    StandinServer m_standin;
};

// The idle case manager's CPU time, once its window shows and its start has
// settled; invalid when it did not come up or did not close.
CpuShare idleShare(const ManagerProfile& profile)
{
    QProcess manager;
    if (!profile.start(manager, false))
        return {};
    const bool shown = QTest::qWaitFor(
        [&] {
            return !TestSupport::visibleWindowOf(manager.processId()).isEmpty() ||
                   manager.state() == QProcess::NotRunning;
        },
        StartTimeoutMs);
    if (!shown || manager.state() == QProcess::NotRunning) {
        manager.kill();
        manager.waitForFinished();
        profile.showOutput(false);
        std::fprintf(stderr, "the idle case manager showed no window\n");
        return {};
    }
    QTest::qWait(SettleMs);
    const std::optional<qint64> before = cpuTicks(manager.processId());
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(IdleMs);
    const std::optional<qint64> after = cpuTicks(manager.processId());
    const qint64 elapsed = clock.elapsed();
    const int closed = TestSupport::closeWindowUntilExit(manager);
    if (!before || !after || closed != 0) {
        profile.showOutput(false);
        std::fprintf(stderr, "the idle case manager ended on its own or did not close (exit code %d)\n", closed);
        return {};
    }
    return {*after - *before, elapsed};
}

// The case manager's CPU time from its browser's start to the browser's end
// (sampled every 100 ms, the last sample while the browser still ran); invalid
// when the run failed.
CpuShare acquisitionShare(const ManagerProfile& profile)
{
    QProcess manager;
    if (!profile.start(manager, true))
        return {};
    const qint64 pid = manager.processId();
    qint64 browser = 0;
    const bool started = QTest::qWaitFor(
        [&] { return (browser = browserOf(pid)) != 0 || manager.state() == QProcess::NotRunning; }, StartTimeoutMs);
    if (!started)
        browser = 0;
    std::optional<qint64> first = browser ? cpuTicks(pid) : std::nullopt;
    std::optional<qint64> last = first;
    QElapsedTimer clock;
    clock.start();
    qint64 lastMs = 0;
    while (first && cpuTicks(browser)) {
        if (const std::optional<qint64> ticks = cpuTicks(pid)) {
            last = ticks;
            lastMs = clock.elapsed();
        }
        QTest::qWait(SampleMs);
    }
    const bool ended = TestSupport::waitForExit(manager, RunTimeoutMs);
    if (!ended) {
        manager.kill();
        manager.waitForFinished();
    }
    if (!first || !ended || manager.exitStatus() != QProcess::NormalExit || manager.exitCode() != 0) {
        profile.showOutput(true);
        std::fprintf(stderr, "the automated acquisition did not run to its closed case (%s, exit code %d)\n",
                     browser ? "its browser started" : "no browser started", ended ? manager.exitCode() : -1);
        return {};
    }
    return {*last - *first, lastMs};
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    useBuildPrograms(QUORVEX_BENCH_BIN_DIR, QUORVEX_BENCH_SOURCE_DIR);
    QGuiApplication application(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X server\n");
        return 1;
    }
    TestSupport::WindowManager windowManager;
    if (!windowManager.start()) {
        std::fprintf(stderr, "openbox did not take the screen\n");
        return 1;
    }
    ManagerProfile profile;
    QString error;
    if (!profile.prepare(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    const CpuShare idle = idleShare(profile);
    if (!idle.valid())
        return 1;
    idle.print("case manager idle, its window shown");
    const CpuShare acquiring = acquisitionShare(profile);
    if (!acquiring.valid())
        return 1;
    if (acquiring.elapsedMs < AcquisitionMinutes * 60000) {
        std::fprintf(stderr, "the browser ran only %.1f s\n", acquiring.elapsedMs / 1000.0);
        return 1;
    }
    acquiring.print("case manager while a web acquisition ran");
    std::printf("target: at most %.2f %% of a core while the acquisition runs: %s\n", TargetPercent,
                acquiring.percent() <= TargetPercent ? "held" : "missed");
    // An idle share below the measure's resolution counts as one clock tick.
    std::printf("ratio: %.2f\n", acquiring.percent() / idle.percent(1));
    windowManager.stop();
    return 0;
}
