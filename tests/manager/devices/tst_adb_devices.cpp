// The adb runner and the device list against a fake adb named by
// QUORVEX_MIRROR_ADB_PATH: command lines, output joined from pieces, the serials
// of devices in the ready state, and the result kinds in their order.

#include "manager/devices/DeviceManager.h"
#include "shared/mirroring/AdbProcess.h"
#include "shared/mirroring/MirrorEnvironment.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Prints its arguments one a line to "<adb>.arguments", then what "<adb>.out"
// holds (in two pieces), and exits with the code in "<adb>.code".
const char FakeAdb[] = "#!/bin/sh\n"
                       "here=\"$0\"\n"
                       "printf '%s\\n' \"$@\" > \"$here.arguments\"\n"
                       "head -c 20 \"$here.out\"; sleep 0.2; tail -c +21 \"$here.out\"\n"
                       "exit $(cat \"$here.code\")\n";

// The device manager's warnings of a failed command, counted on their way to
// the test's own handler.
int g_adbErrors = 0;
QtMessageHandler g_previousHandler = nullptr;
void countAdbErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("ADB command error")))
        ++g_adbErrors;
    g_previousHandler(type, context, message);
}

} // namespace

class TestAdbDevices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_adb;

    void answer(const QByteArray& output, int code)
    {
        QFile out(m_adb + QStringLiteral(".out"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(output);
        out.close();
        QFile exit(m_adb + QStringLiteral(".code"));
        QVERIFY(exit.open(QIODevice::WriteOnly));
        exit.write(QByteArray::number(code));
    }

    QStringList lastArguments() const
    {
        QFile file(m_adb + QStringLiteral(".arguments"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_adb = m_folder.filePath(QStringLiteral("adb"));
        QFile script(m_adb);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(FakeAdb);
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv(mirror::environment::AdbPath, m_adb.toLocal8Bit());
        AdbProcessImpl::resetAdbPath();
    }

    void commandLinesAndResults()
    {
        answer("", 0);
        mirror::AdbProcess adb;
        QSignalSpy results(&adb, &mirror::AdbProcess::adbProcessResult);
        adb.execute(QString(), {QStringLiteral("devices")});
        QTRY_COMPARE(results.count(), 2);
        QCOMPARE(results.at(0).at(0).value<AdbProcessImpl::ADB_EXEC_RESULT>(), AdbProcessImpl::ADB_RESULT_STARTED);
        QCOMPARE(results.at(1).at(0).value<AdbProcessImpl::ADB_EXEC_RESULT>(), AdbProcessImpl::ADB_RESULT_EXEC_SUCCESS);
        QCOMPARE(lastArguments(), QStringList{QStringLiteral("devices")});

        answer("error: device offline\n", 1);
        adb.forward(QStringLiteral("SER1"), 27183, QStringLiteral("scrcpy"));
        QTRY_COMPARE(results.count(), 4);
        QCOMPARE(results.at(3).at(0).value<AdbProcessImpl::ADB_EXEC_RESULT>(), AdbProcessImpl::ADB_RESULT_EXEC_ERROR);
        const QStringList forward = {QStringLiteral("-s"), QStringLiteral("SER1"), QStringLiteral("forward"),
                                     QStringLiteral("tcp:27183"), QStringLiteral("localabstract:scrcpy")};
        QCOMPARE(lastArguments(), forward);
        QCOMPARE(adb.arguments(), forward);
        // Output in two pieces, each trimmed at its edges, joined as it came.
        QCOMPARE(adb.getStdOut(), QStringLiteral("error: device offlin") + QStringLiteral("e"));
    }

    void devicesInTheReadyStateOnly()
    {
        answer("List of devices attached\n"
               "SER1\tdevice\n"
               "SER2\tunauthorized\n"
               "SER3\tDevice\n"
               "SER4\toffline\n",
               0);
        DeviceManager manager;
        QSignalSpy changed(&manager, &DeviceManager::devicesChanged);
        manager.getDevices();
        QTRY_COMPARE(changed.count(), 1);
        const QVariantList devices = manager.devices();
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices.first().value<QObject*>()->property("name").toString(), QStringLiteral("SER1"));

        // A new listing starts empty and forgets the choice; old devices go later.
        QPointer<QObject> old = devices.first().value<QObject*>();
        manager.setDevice(old);
        answer("List of devices attached\n", 0);
        manager.getDevices();
        QVERIFY(manager.devices().isEmpty());
        QCOMPARE(manager.device(), nullptr);
        QVERIFY(old);
        QTRY_COMPARE(changed.count(), 2);
        QVERIFY(!old);
        QVERIFY(manager.devices().isEmpty());
    }

    // A line break that ends the first piece still ends its line: the line
    // after it is its own device.
    void deviceLineAfterAPieceBreak()
    {
        // 19 characters and the line feed: the fake's first piece.
        answer("List of devices at:\nSER7\tdevice\n", 0);
        mirror::AdbProcess adb;
        QSignalSpy results(&adb, &mirror::AdbProcess::adbProcessResult);
        adb.execute(QString(), {QStringLiteral("devices")});
        QTRY_COMPARE(results.count(), 2);
        QCOMPARE(adb.getDevicesSerialFromStdOut(), QStringList{QStringLiteral("SER7")});
    }

    void failingAdbLeavesTheListEmpty()
    {
        answer("SER1\tdevice\n", 1);
        DeviceManager manager;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[DeviceManager\\] ADB command error\\.")));
        g_adbErrors = 0;
        g_previousHandler = qInstallMessageHandler(countAdbErrors);
        manager.getDevices();
        // The failure lists no device from the output and says what failed.
        QTRY_COMPARE_WITH_TIMEOUT(g_adbErrors, 1, 10000);
        qInstallMessageHandler(g_previousHandler);
        QVERIFY(manager.devices().isEmpty());
        QCOMPARE(manager.listError(), QStringLiteral("adb could not list the devices."));
    }

    void relativeAdbPathIsNotUsed()
    {
        // The fake adb is in the current folder, named by a relative path.
        answer("SER1\tdevice\n", 0);
        QFile::remove(m_adb + QStringLiteral(".arguments"));
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder.path()));
        qputenv(mirror::environment::AdbPath, "./adb");
        AdbProcessImpl::resetAdbPath();
        mirror::AdbProcess adb;
        QSignalSpy results(&adb, &mirror::AdbProcess::adbProcessResult);
        adb.execute(QString(), {QStringLiteral("devices")});
        // Until the command has ended, one way or another.
        QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), 10000);
        QDir::setCurrent(current);
        qputenv(mirror::environment::AdbPath, m_adb.toLocal8Bit());
        AdbProcessImpl::resetAdbPath();
        QVERIFY(lastArguments().isEmpty());
        for (const QList<QVariant>& result : results)
            QVERIFY(result.at(0).value<AdbProcessImpl::ADB_EXEC_RESULT>() != AdbProcessImpl::ADB_RESULT_EXEC_SUCCESS);
    }
};

QTEST_MAIN(TestAdbDevices)
#include "tst_adb_devices.moc"
