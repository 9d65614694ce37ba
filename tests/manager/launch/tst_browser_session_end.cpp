// The real browser, started by the case manager's controller in a web and in a
// mobile acquisition (the fake adb and the device stand-in) that record video,
// killed (SIGKILL) while its recorder records. From the start of the run no
// process of it (the browser, the recorder, the adb commands, the web engine's
// processes) holds a session secret in its environment block, sampled all
// along; once the case manager has handled the end, no process the run
// started runs (by process id and start time), the recorder has finished its
// file, and the mirroring port is free for the next session.

#include "manager/control/KalventController.h"

#include "core/library/SessionVariables.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/Telemetry.h"
#include "manager/control/SessionProcesses.h"
#include "manager/devices/DeviceManager.h"
#include "manager/settings/Configuration.h"
#include "shared/mirroring/MirrorEnvironment.h"
#include "tests/browser/mirroring/MirrorTestSupport.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <csignal>

namespace SV = SessionVariables;

namespace {

const QString Domain = QStringLiteral("session-end.test");
const QString CaseId = QStringLiteral("C-20261201-090000000UTC");
const QString DeviceSerial = QStringLiteral("LATE7");
constexpr quint16 MirroringPort = 27183;

// A process by id and start time: a later process under a reused id is another.
struct Seen
{
    qint64 pid = 0;
    QByteArray startTicks;
    bool operator==(const Seen& other) const { return pid == other.pid && startTicks == other.startTicks; }
};

size_t qHash(const Seen& seen, size_t seed = 0)
{
    return ::qHash(seen.pid, seed);
}

// Fields of /proc/<pid>/stat after the name: state at 0, parent at 1, start time at 19.
QList<QByteArray> statFields(qint64 pid)
{
    const QByteArray text = TestSupport::readBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    return text.isEmpty() ? QList<QByteArray>() : text.mid(text.lastIndexOf(')') + 2).split(' ');
}

bool running(const Seen& seen)
{
    const QList<QByteArray> fields = statFields(seen.pid);
    return fields.size() > 19 && fields.at(0) != "Z" && fields.at(19) == seen.startTicks;
}

// The process and every process below it, now.
QList<qint64> processTree(qint64 root)
{
    QMultiHash<qint64, qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const qint64 pid = entry.toLongLong();
        const QList<QByteArray> fields = pid > 0 ? statFields(pid) : QList<QByteArray>();
        if (fields.size() > 1)
            children.insert(fields.at(1).toLongLong(), pid);
    }
    QList<qint64> tree{root};
    for (qsizetype i = 0; i < tree.size(); ++i)
        tree.append(children.values(tree.at(i)));
    return tree;
}

// What decoding the recorder's file whole reports, in the file's own time base
// (the recorder writes at the capture's times, not at a fixed rate).
QByteArray recordingErrors(const QString& file)
{
    QByteArray errors;
    const QByteArray output = MirrorTest::run(QStringLiteral("ffmpeg"),
                                              {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                                               file, QStringLiteral("-enc_time_base"), QStringLiteral("-1"),
                                               QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
                                              &errors);
    return output.isNull() ? QByteArray("ffmpeg failed") : errors;
}

} // namespace

class TestBrowserSessionEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_standinData;
    StandinServer m_standin;
    MirrorTest::StandinAdb m_adb;
    MirrorTest::Stream m_stream;
    ManagerTestHost::Controller m_host;
    const QByteArray m_token = "bearer-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    const QByteArray m_password = "zip-" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    int m_serial = 0;

    QProcess* browser() const { return m_host->browserProcess(); }

    Acquisition* newAcquisition(int type)
    {
        auto* acquisition = new Acquisition(m_host.controller.get());
        acquisition->setUid(QStringLiteral("A-20261201-0900%1").arg(++m_serial, 2, 10, QLatin1Char('0')) +
                            QStringLiteral("000UTC"));
        acquisition->setName(QStringLiteral("Killed run %1").arg(m_serial));
        acquisition->setType(type);
        acquisition->setStartedAt(QDateTime::currentDateTimeUtc());
        acquisition->setDoVideoRecording(true);
        acquisition->setDoNetworkTraffic(false);
        acquisition->setDoWhois(false);
        acquisition->setSecureDownload(true);
        acquisition->setSecureDownloadPassword(QString::fromLatin1(m_password));
        return acquisition;
    }

    // What of a session secret the process's environment block shows.
    QStringList secretsIn(qint64 pid) const
    {
        const QByteArray block = '\0' + TestSupport::readBytes(QStringLiteral("/proc/%1/environ").arg(pid));
        QStringList found;
        for (const QByteArray& value : {m_token, m_password}) {
            if (block.contains(value))
                found.append(QStringLiteral("%1 holds a secret value").arg(pid));
        }
        for (const char* name : {SV::Token, SV::MailPassword, SV::SecureDownloadPassword, SV::RecorderIpcSecret}) {
            if (block.contains('\0' + QByteArray(name) + '='))
                found.append(QStringLiteral("%1 holds %2").arg(pid).arg(QLatin1String(name)));
        }
        return found;
    }

    // The newest recorder log of the home folder.
    QByteArray recorderLog() const
    {
        const QDir folder(m_home.filePath(Domain + QStringLiteral("/log")));
        const QStringList logs =
            folder.entryList({QStringLiteral("*-quorvex-recorder-log.txt")}, QDir::Files, QDir::Name);
        return logs.isEmpty() ? QByteArray() : TestSupport::readBytes(folder.filePath(logs.last()));
    }

    static QString recorderProgram()
    {
        return QFileInfo(TestSupport::binDir() + QStringLiteral("/quorvex-recorder")).canonicalFilePath();
    }

private slots:
    void initTestCase()
    {
        const QString real = TestSupport::binDir() + QStringLiteral("/quorvex-browser");
        QVERIFY(QFileInfo(real).isExecutable());
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-browser");
        QFile::remove(program);
        QVERIFY(QFile::link(real, program));
        // The browser finds its configuration under its home folder and the
        // session's domain, where the case manager keeps it.
        qputenv("HOME", m_home.path().toLocal8Bit());

        QString error;
        QVERIFY2(m_standin.start(m_standinData.path(), &error), qPrintable(error));
        m_stream = MirrorTest::makeStream(QDir(m_home.path()), QStringLiteral("device"), 240, 400, 20, true,
                                          QStringLiteral("color=c=white"));
        QCOMPARE(m_stream.mediaRecords, 20);
        QVERIFY(m_adb.create(QDir(m_home.path())));
        QVERIFY(m_adb.configure(m_stream, {{QStringLiteral("devices"), QJsonArray{DeviceSerial}}}));
        const QString server = MirrorTest::makeServerFile(QDir(m_home.path()));
        QVERIFY(!server.isEmpty());
        const QString mirrorConfig = m_home.filePath(QStringLiteral("mirror-config"));
        QVERIFY(QDir().mkpath(mirrorConfig));
        const QString services = m_home.filePath(QStringLiteral("services.json"));
        QVERIFY(TestSupport::writeBytes(
            services,
            QJsonDocument(
                QJsonObject{{QStringLiteral("contentServer"), m_standin.url().toString() + QStringLiteral("%1/")},
                            {QStringLiteral("adbProgram"), m_adb.program()},
                            {QStringLiteral("bashProgram"), QStringLiteral("/bin/bash")},
                            {QStringLiteral("audioForwardingScript"),
                             TestSupport::sourceDir() + QStringLiteral("/tests/support/fake-sndcpy.sh")}})
                .toJson()));
        qputenv("QUORVEX_SERVICES_FILE", services.toLocal8Bit());
        // No sound in these sessions: the script exits 1 and the mirroring goes on.
        qputenv("FAKE_SNDCPY_EXIT", "1");
        qputenv(mirror::environment::ServerPath, server.toLocal8Bit());
        qputenv(mirror::environment::ConfigPath, mirrorConfig.toLocal8Bit());

        ManagerTestHost::Setup setup;
        setup.programFolder = false;
        setup.startupPages = false;
        setup.settings = R"({"update.from.cloud": false, "configuration": {"general": {"logEnabled": true}}})";
        QVERIFY(ManagerTestHost::prepare(m_home.path(), Domain, setup));
        m_host.session = ManagerTestHost::newSession();
        m_host.session->setUserName(QStringLiteral("Ada"));
        m_host.session->setUserSurname(QStringLiteral("Lovelace"));
        m_host.session->setToken(QString::fromLatin1(m_token));
        QVERIFY(!ManagerTestHost::createCase(m_home.filePath(Domain), CaseId).isEmpty());
        QVERIFY(m_host.build(ManagerTestHost::Controller::Splash::None));
        m_host->updateStorage();
        m_host->caseChanged(0);
        QVERIFY(m_host->selectedCase());
        m_host->deviceManager()->setDevice(new Device(DeviceSerial, m_host->deviceManager()));
    }

    void cleanupTestCase()
    {
        if (browser()->state() != QProcess::NotRunning)
            browser()->kill();
        QTRY_COMPARE_WITH_TIMEOUT(browser()->state(), QProcess::NotRunning, 30000);
        m_host.reset();
        TestSupport::failOnViewWarnings(m_home.path());
    }

    void killedRunLeavesNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("web") << 0;
        QTest::newRow("mobile") << 1;
    }

    void killedRunLeavesNothing()
    {
        QFETCH(int, type);
        const bool mobile = type == 1;
        Acquisition* acquisition = newAcquisition(type);
        m_host->startBrowser(QVariant::fromValue(acquisition), false);
        QTRY_VERIFY_WITH_TIMEOUT(browser()->processId() > 0, 10000);
        const qint64 browserPid = browser()->processId();
        const SessionProcesses::Leader leader = SessionProcesses::leaderOf(browserPid);
        QVERIFY(leader.valid());
        const QString video = m_host->storage()->CaseDirecotry() + QLatin1Char('/') + acquisition->uid() +
                              QLatin1Char('/') + acquisition->uid() + QStringLiteral("-Video001.mp4");

        // Every process of the run, sampled from the start until the recorder
        // has written and, for a device, the browser listens for it.
        QSet<Seen> seen;
        QStringList leaks;
        qint64 recorder = 0;
        const auto sample = [&] {
            QList<qint64> processes = processTree(browserPid);
            processes.append(SessionProcesses::members(leader));
            for (const qint64 pid : std::as_const(processes)) {
                const QList<QByteArray> fields = statFields(pid);
                if (fields.size() <= 19)
                    continue;
                seen.insert(Seen{pid, fields.at(19)});
                leaks += secretsIn(pid);
                if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == recorderProgram())
                    recorder = pid;
            }
        };
        // A start-up check that misses its budget on a busy machine asks the
        // person to retry: answered as a person would, a few times at most.
        QByteArray standardError;
        int retries = 0;
        // Frames in the recording's written fragments; probed again only when the file has grown.
        qint64 probedSize = 0;
        int probedPackets = 0;
        const auto recorded = [&] {
            const qint64 size = QFileInfo(video).size();
            if (size != probedSize) {
                probedSize = size;
                probedPackets = MirrorTest::probe(video).packets;
            }
            return probedPackets > 0;
        };
        const bool recording = QTest::qWaitFor(
            [&] {
                sample();
                standardError += browser()->readAllStandardError();
                if (standardError.count("services unavailable:") > retries && retries < 3) {
                    ++retries;
                    TestSupport::pressReturnOnWindowOf(browserPid);
                }
                // The device connected to the browser and got its stream going.
                const bool mirrored = !mobile || m_adb.recordsSent();
                return browser()->state() == QProcess::Running && recorder > 0 && mirrored && recorded();
            },
            240000);
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
        QVERIFY2(recording, qPrintable(QStringLiteral("recorder %1, %2 bytes with %3 packets, stream sent %4\n")
                                           .arg(recorder)
                                           .arg(probedSize)
                                           .arg(probedPackets)
                                           .arg(m_adb.recordsSent()) +
                                       QString::fromLocal8Bit(recorderLog().right(3000) + standardError.right(2000))));
        QVERIFY(seen.size() >= 3);

        ::kill(pid_t(browserPid), SIGKILL);
        // The end is handled and the acquisition packaged (or listed as corrupted).
        QTRY_VERIFY_WITH_TIMEOUT(m_host->selectedCase()->acquisitions().contains(acquisition), 180000);
        QStringList left;
        for (const Seen& process : std::as_const(seen)) {
            if (running(process))
                left.append(
                    QString::number(process.pid) + QLatin1Char(' ') +
                    QString::fromLocal8Bit(TestSupport::readBytes(QStringLiteral("/proc/%1/cmdline").arg(process.pid))
                                               .replace('\0', ' ')));
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        QCOMPARE(SessionProcesses::members(leader), QList<qint64>());
        // Asked to end when its browser went, the recorder finished its file,
        // whole in the sealed package.
        const QString archive =
            m_host->storage()->CaseDirecotry() + QLatin1Char('/') + acquisition->uid() + QStringLiteral("-archive.zip");
        const QString videoName = QFileInfo(video).fileName();
        QString entry;
        for (const QByteArray& line :
             MirrorTest::run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive}).split('\n')) {
            if (line.endsWith(videoName.toUtf8()))
                entry = QString::fromUtf8(line);
        }
        QVERIFY2(!entry.isEmpty(), qPrintable(archive));
        const QString packed = m_home.filePath(videoName);
        QVERIFY(TestSupport::writeBytes(
            packed, MirrorTest::run(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry})));
        QCOMPARE(recordingErrors(packed), QByteArray());
        QVERIFY(MirrorTest::probe(packed).packets > 0);
        // Nothing holds the mirroring port: the next session can listen on it.
        QCOMPARE(MirrorTest::listenerNote(MirroringPort), QString());
        QTcpServer next;
        QVERIFY2(next.listen(QHostAddress::LocalHost, MirroringPort), qPrintable(next.errorString()));
    }
};

QTEST_MAIN(TestBrowserSessionEnd)
#include "tst_browser_session_end.moc"
