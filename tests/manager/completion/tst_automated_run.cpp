// The real case manager and browser run an automated acquisition of a loopback
// page with nobody at the screen: the case and the acquisition are created, the
// browser ends at its time limit, the acquisition is sealed, the case is closed
// and the program exits 0. The packages are checked with the standard tools.

#include "core/sealing/AcquisitionHashList.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/X11TestSupport.h"

#include <QDateTime>
#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

const QString Domain = QStringLiteral("standin.test");

QString runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

QStringList found(const QString& folder, const QString& pattern)
{
    QStringList paths;
    QDirIterator walk(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths.append(walk.next());
    return paths;
}

} // namespace

class TestAutomatedRun : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_windowManager.start());
        QTest::qWait(500);
    }

    void cleanupTestCase() { m_windowManager.stop(); }

    void automatedWebAcquisitionIsSealed()
    {
        QTemporaryDir home;
        StandinServer standin;
        QString error;
        QVERIFY2(SealingTest::startServices(home.path(), standin, &error), qPrintable(error));
        // The addresses of the start-up document and the connectivity check join the services file.
        const QString services = home.filePath(QStringLiteral("services.json"));
        QFile read(services);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QJsonObject values = QJsonDocument::fromJson(read.readAll()).object();
        read.close();
        values.insert(QStringLiteral("defaultDomain"), Domain);
        values.insert(QStringLiteral("contentServer"), standin.url().toString() + QStringLiteral("%1/"));
        values.insert(QStringLiteral("connectivityCheck"), standin.url().toString());
        QVERIFY(SealingTest::writeJson(services, values));

        const QString config = home.filePath(Domain + QStringLiteral("/config"));
        QDir().mkpath(config);
        QVERIFY(SealingTest::writeJson(
            config + QStringLiteral("/config.json"),
            {{QStringLiteral("configuration"),
              QJsonObject{
                  {QStringLiteral("general"), QJsonObject{{QStringLiteral("logEnabled"), true},
                                                          {QStringLiteral("max_acquisition_time_minutes"), 1}}}}}}));
        QFile marker(config + QStringLiteral("/wireshark_dontshow"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        const QString automation = home.filePath(QStringLiteral("automation.json"));
        QVERIFY(SealingTest::writeJson(automation, {{QStringLiteral("acquisitionName"), QStringLiteral("Automated")},
                                                    {QStringLiteral("autoAcquisitionURL"), standin.url().toString()}}));

        int code = -1;
        QProcess manager;
        QProcessEnvironment environment = TestSupport::programEnvironment(home.path());
        QDir().mkpath(home.filePath(QStringLiteral("tmp")));
        environment.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
        // The signed-in investigator, whose token the cloud case report needs.
        environment.insert(QStringLiteral("VELMO_USERNAME"), QStringLiteral("Ada"));
        environment.insert(QStringLiteral("VELMO_USERSURNAME"), QStringLiteral("Lovelace"));
        environment.insert(QStringLiteral("VELMO_USEREMAIL"), QStringLiteral("investigator@example.test"));
        environment.insert(QStringLiteral("VELMO_TOKEN"), QUuid::createUuid().toString(QUuid::Id128));
        manager.setProcessEnvironment(environment);
        manager.setProcessChannelMode(QProcess::ForwardedChannels);
        const QDateTime started = QDateTime::currentDateTimeUtc();
        manager.start(TestSupport::binDir() + QStringLiteral("/quorvex"),
                      {QStringLiteral("SKIP_HDD_CHECK"), QStringLiteral("AUTOMATE=") + automation});
        QVERIFY(manager.waitForStarted());
        // The run ends with the closure of its case, which ends the program.
        if (!manager.waitForFinished(420000)) {
            manager.kill();
            manager.waitForFinished();
            QFAIL("the automated run did not end by itself");
        }
        QCOMPARE(manager.exitStatus(), QProcess::NormalExit);
        QCOMPARE(manager.exitCode(), 0);

        // One case, closed into its sealed package, holding the one acquisition.
        const QStringList packages = found(home.path(), QStringLiteral("C-*.zip"));
        QCOMPARE(packages.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^C-[0-9]{8}-[0-9]{9}UTC\\.zip$"))
                    .match(QFileInfo(packages.first()).fileName())
                    .hasMatch());
        runTool(QStringLiteral("7zz"), {QStringLiteral("t"), packages.first()}, &code);
        QCOMPARE(code, 0);

        // The closure keeps the acquisition's package inside the case archive of
        // the sealed package.
        const QString sealed = home.filePath(QStringLiteral("sealed"));
        runTool(QStringLiteral("7zz"), {QStringLiteral("x"), QStringLiteral("-o") + sealed, packages.first()}, &code);
        QCOMPARE(code, 0);
        const QStringList caseArchives = found(sealed, QStringLiteral("C-*-archive.zip"));
        QCOMPARE(caseArchives.size(), 1);
        const QString caseCopy = home.filePath(QStringLiteral("case"));
        runTool(QStringLiteral("7zz"), {QStringLiteral("x"), QStringLiteral("-o") + caseCopy, caseArchives.first()},
                &code);
        QCOMPARE(code, 0);
        const QStringList archives = found(caseCopy, QStringLiteral("A-*-archive.zip"));
        QCOMPARE(archives.size(), 1);
        const QString archive = archives.first();
        const QString uid = QFileInfo(archive).fileName().chopped(QStringLiteral("-archive.zip").size());
        const QString caseFolder = QFileInfo(archive).path();
        runTool(QStringLiteral("7zz"), {QStringLiteral("t"), archive}, &code);
        QCOMPARE(code, 0);

        // Every line of the hash list matches sha256sum of the archived file.
        const QString unpacked = home.filePath(QStringLiteral("unpacked"));
        runTool(QStringLiteral("7zz"), {QStringLiteral("x"), QStringLiteral("-o") + unpacked, archive}, &code);
        QCOMPARE(code, 0);
        QFile list(unpacked + QLatin1Char('/') + uid + QStringLiteral("-hashlist.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QList<AcquisitionHashList::Line> lines;
        QVERIFY(AcquisitionHashList::parse(list.readAll(), &lines));
        QVERIFY(!lines.isEmpty());
        for (const AcquisitionHashList::Line& line : lines) {
            const QString digest =
                runTool(QStringLiteral("sha256sum"), {unpacked + line.name}).section(QLatin1Char(' '), 0, 0);
            QCOMPARE(digest, line.sha256);
        }

        const QString summary = caseFolder + QLatin1Char('/') + uid + QStringLiteral("-summary.json");
        const QString verified = runTool(
            QStringLiteral("openssl"),
            {QStringLiteral("ts"), QStringLiteral("-verify"), QStringLiteral("-data"), summary, QStringLiteral("-in"),
             summary + QStringLiteral(".tsr"), QStringLiteral("-CAfile"), standin.dataDir() + QStringLiteral("/ca.pem"),
             QStringLiteral("-untrusted"), standin.dataDir() + QStringLiteral("/tsa.pem")});
        QVERIFY2(verified.contains(QLatin1String("Verification: OK")), qPrintable(verified));
        runTool(QStringLiteral("pdfinfo"), {caseFolder + QLatin1Char('/') + uid + QStringLiteral("-report.pdf")},
                &code);
        QCOMPARE(code, 0);

        int finished = 0;
        for (const QString& log :
             found(home.filePath(Domain + QStringLiteral("/log")), QStringLiteral("*-main-log.txt"))) {
            QFile file(log);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QRegularExpression record(
                QStringLiteral("ActionAudit (\\{.*\"event\":\"browser_finished\".*\\}) \\("));
            for (const QByteArray& line : file.readAll().split('\n')) {
                const QRegularExpressionMatch match = record.match(QString::fromUtf8(line));
                if (!match.hasMatch())
                    continue;
                ++finished;
                // Exit code 0: the handshake was answered (else 1) and the time
                // limit, not a failure, ended the session.
                const QJsonObject browserFinished = QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
                QCOMPARE(browserFinished.value("exitCode").toInt(-1), 0);
                QVERIFY(started.secsTo(
                            QDateTime::fromString(browserFinished.value("utc").toString(), Qt::ISODateWithMs)) >= 60);
            }
        }
        QCOMPARE(finished, 1);
    }
};

QTEST_MAIN(TestAutomatedRun)
#include "tst_automated_run.moc"
