// The update check through the installer's maintenance tool, against a stub tool
// in a temporary program folder that records what it was given: the three check
// arguments, the version of the first "update" element, and the empty text for
// every failure, a hanging tool included (ended at the bound).

#include "manager/control/MaintenanceTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A stub "maintenancetool": records its arguments, environment and process id,
// then runs the body.
bool writeStub(const QString& folder, const QByteArray& body)
{
    QFile stub(folder + QStringLiteral("/maintenancetool"));
    if (!stub.open(QIODevice::WriteOnly))
        return false;
    stub.write("#!/bin/sh\n"
               "dir=$(dirname \"$0\")\n"
               "printf '%s\\n' \"$@\" > \"$dir/arguments\"\n"
               "env > \"$dir/environment\"\n"
               "echo $$ > \"$dir/pid\"\n" +
               body + "\n");
    stub.close();
    return stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMaintenanceTool : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("version");
        QTest::newRow("two updates: the first counts")
            << QByteArray("printf '<updates><update name=\"q\" version=\"6.5.0\"/><update version=\"7.0\"/></updates>'")
            << "6.5.0";
        QTest::newRow("no update: no output") << QByteArray("exit 0") << "";
        QTest::newRow("not XML") << QByteArray("echo 'Warning: no network'") << "";
        QTest::newRow("XML after a log line") << QByteArray("echo 'checking'; echo '<update version=\"1.0\"/>'") << "";
        QTest::newRow("unclosed element") << QByteArray("printf '<updates><update version=\"6.5.0\">'") << "";
        QTest::newRow("update without version") << QByteArray("printf '<updates><update name=\"q\"/></updates>'") << "";
        QTest::newRow("crash") << QByteArray("printf '<update version=\"6.5.0\"/>'; kill -SEGV $$") << "";
    }

    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, version);
        QTemporaryDir programFolder;
        QVERIFY(writeStub(programFolder.path(), body));
        qputenv("VELMO_MAIL_PASSWORD", "secret-of-the-session");
        const QString result = MaintenanceTool(programFolder.path()).checkUpdate();
        qunsetenv("VELMO_MAIL_PASSWORD");
        QCOMPARE(result, version);
        QCOMPARE(readFile(programFolder.filePath("arguments")),
                 "--checkupdates\nCheckUpdatesOnly=true\nTargetDir=" + QDir::currentPath().toUtf8() + "\n");
        // The tool gets the cleaned environment of outside programs.
        QVERIFY(!readFile(programFolder.filePath("environment")).contains("secret-of-the-session"));
    }

    void missingTool()
    {
        QTemporaryDir programFolder;
        QCOMPARE(MaintenanceTool(programFolder.path()).checkUpdate(), QString());
    }

    void hangingToolIsEndedAtTheBound()
    {
        QTemporaryDir programFolder;
        // A tool that hangs: it would sleep for 40 s.
        QVERIFY(writeStub(programFolder.path(), "exec sleep 40"));
        // The product's bound is 30 s; the same check with a bound of 2 s.
        constexpr int BoundMs = 2000;
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(MaintenanceTool(programFolder.path()).checkUpdate(BoundMs), QString());
        QVERIFY2(elapsed.elapsed() >= BoundMs - 100 && elapsed.elapsed() < BoundMs + 6000,
                 qPrintable(QString::number(elapsed.elapsed())));
        const QByteArray pid = readFile(programFolder.filePath("pid")).trimmed();
        QVERIFY(!pid.isEmpty());
        QVERIFY2(!QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)), pid.constData());
    }

    void updaterStartsDetached()
    {
        QTemporaryDir programFolder;
        QVERIFY(writeStub(programFolder.path(), "exit 0"));
        QVERIFY(MaintenanceTool(programFolder.path()).startUpdater());
        QTRY_VERIFY(QFile::exists(programFolder.filePath("pid")));
        QTRY_COMPARE(readFile(programFolder.filePath("arguments")),
                     "--updater\n--script\n" + programFolder.filePath("auto_updater.qs").toUtf8() + "\n");
    }
};

QTEST_GUILESS_MAIN(TestMaintenanceTool)
#include "tst_maintenance_tool.moc"
