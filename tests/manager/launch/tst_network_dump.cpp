// The system traffic capture of a browser run with the real tshark: the capture
// file that capinfos reads, readable by its owner only; the error note when the
// program fails; nothing at all when the capture is off.

#include "manager/launch/NetworkDump.h"

#include "core/records/Acquisition.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "manager/settings/Configuration.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestNetworkDump : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<Configuration> m_configuration;
    QSharedPointer<SessionInfo> m_session;
    std::unique_ptr<Storage> m_storage;
    int m_serial = 0;

    // A fresh acquisition folder for each case.
    void nextAcquisition()
    {
        m_session->setAcquisitionId(QStringLiteral("A-20261201-1100%1000UTC").arg(++m_serial, 2, 10, QLatin1Char('0')));
        m_storage = std::make_unique<Storage>(m_session.data(), m_home.filePath(QStringLiteral("data")), false);
        QVERIFY(QDir().mkpath(m_storage->AcquisitionDirecotry()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        FileSystemUtil::UserDataDir = m_home.path();
        FileSystemUtil::AppDataDir = m_home.filePath(QStringLiteral("dump.test"));
        SystemVars::GetInstance()->domain = QStringLiteral("dump.test");
        m_configuration = std::make_unique<Configuration>();
        m_session = QSharedPointer<SessionInfo>::create(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_session->setCaseId(QStringLiteral("C-20261201-080000000UTC"));
    }

    void captureWithTshark()
    {
        const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
        if (tshark.isEmpty() || geteuid() != 0)
            QSKIP("tshark capturing needs the program and root");
        nextAcquisition();
        m_configuration->networkCaptureEnabled = true;
        m_configuration->tsharkPath = tshark;
        Acquisition acquisition;
        QString capture;
        {
            NetworkDump dump(m_storage.get(), m_configuration.get(), m_session.data(), &acquisition);
            capture = dump.captureFile();
            QCOMPARE(capture, m_storage->ArtifactsNetworkTSharkPCAPNGFile());
            QVERIFY(QFileInfo::exists(capture));
            QCOMPARE(QFileInfo(capture).permissions() &
                         (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                     QFile::Permissions());
            QSignalSpy started(&dump, &NetworkDump::tsharkStarted);
            QVERIFY(started.wait(10000));
            // Some traffic on the loopback interface while tshark listens.
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    QProcess::execute(QStringLiteral("/bin/bash"),
                                      {QStringLiteral("-c"), QStringLiteral("echo x > /dev/udp/127.0.0.1/9")});
                    return QFileInfo(capture).size() > 0;
                }(),
                15000);
        }
        QVERIFY(QFileInfo(capture).size() > 0);
        QCOMPARE(QFileInfo(capture).permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QCOMPARE(
            acquisition.property(NetworkDump::CommandProperty).toString(),
            tshark + QLatin1Char(' ') +
                NetworkDump::arguments(m_storage->ArtifactsNetworkTSharkLogFile(), capture).join(QLatin1Char(' ')));
        QProcess capinfos;
        capinfos.start(QStringLiteral("capinfos"), {capture});
        QVERIFY(capinfos.waitForFinished(30000));
        QCOMPARE(capinfos.exitCode(), 0);
        QVERIFY(capinfos.readAllStandardOutput().contains("pcapng"));
        QVERIFY(!QFileInfo::exists(m_storage->AcquisitionErrorsFile()));
    }

    void failingProgramLeavesANote()
    {
        nextAcquisition();
        const QString program = m_home.filePath(QStringLiteral("failing-tshark"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho 'tshark: You do not have permission to capture on that device.' >&2\nexit 1\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_configuration->networkCaptureEnabled = true;
        m_configuration->tsharkPath = program;
        // A note already in the errors file stays in front.
        QFile errors(m_storage->AcquisitionErrorsFile());
        QVERIFY(errors.open(QIODevice::WriteOnly));
        errors.write("earlier problem\n");
        errors.close();
        {
            NetworkDump dump(m_storage.get(), m_configuration.get(), m_session.data(), nullptr);
            // Until the capture program has ended and what it said is read.
            QTRY_VERIFY_WITH_TIMEOUT(!dump.capturing(), 20000);
        }
        QVERIFY(errors.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(errors.readAll()),
                 QStringLiteral("earlier problem\nPCAP Error: due to unknown technical reasons, the Network traffic "
                                "dump was not done during the acquisition  tshark: You do not have permission to "
                                "capture on that device.\n"));
    }

    void relativeProgramIsNotStarted()
    {
        nextAcquisition();
        m_configuration->networkCaptureEnabled = true;
        m_configuration->tsharkPath = QStringLiteral("tshark");
        {
            NetworkDump dump(m_storage.get(), m_configuration.get(), m_session.data(), nullptr);
        }
        QFile errors(m_storage->AcquisitionErrorsFile());
        QVERIFY(errors.open(QIODevice::ReadOnly));
        QVERIFY(errors.readAll().startsWith("PCAP Error:"));
    }

    void offDoesNothing()
    {
        nextAcquisition();
        m_configuration->networkCaptureEnabled = false;
        m_configuration->tsharkPath = QStringLiteral("/bin/false");
        {
            NetworkDump dump(m_storage.get(), m_configuration.get(), m_session.data(), nullptr);
        }
        QVERIFY(!QFileInfo::exists(m_storage->ArtifactsNetworkTSharkDirecotry()));
        QVERIFY(!QFileInfo::exists(m_storage->AcquisitionErrorsFile()));
    }
};

QTEST_MAIN(TestNetworkDump)
#include "tst_network_dump.moc"
