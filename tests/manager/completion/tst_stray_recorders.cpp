// The clean-up after a run ends the user's processes that run the program
// folder's recorder, and no process that merely mentions its name.

#include "manager/launch/StrayRecorders.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestStrayRecorders : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheProgramItselfEnds()
    {
        QTemporaryDir folder;
        // A recorder: the sleep program under the recorder's name in the program folder.
        const QString recorder = folder.filePath(QStringLiteral("quorvex-recorder"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), recorder));
        QVERIFY(QFile(recorder).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        // Another copy elsewhere under the same name, and a process whose command
        // line only contains the name.
        QTemporaryDir elsewhere;
        const QString other = elsewhere.filePath(QStringLiteral("quorvex-recorder"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), other));
        QVERIFY(QFile(other).setPermissions(QFile::ReadOwner | QFile::ExeOwner));

        QProcess stray;
        stray.start(recorder, {QStringLiteral("300")});
        QProcess copy;
        copy.start(other, {QStringLiteral("300")});
        QProcess mention;
        mention.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QStringLiteral("import time; time.sleep(300)"), QStringLiteral("quorvex-recorder")});
        QVERIFY(stray.waitForStarted() && copy.waitForStarted() && mention.waitForStarted());
        // The exe link names the program only once the process has replaced itself.
        QTRY_VERIFY(QFileInfo(QStringLiteral("/proc/%1/exe").arg(stray.processId())).symLinkTarget() ==
                    QFileInfo(recorder).canonicalFilePath());

        QCOMPARE(StrayRecorders::end(recorder), 1);
        QVERIFY(stray.waitForFinished(10000));
        QCOMPARE(stray.exitStatus(), QProcess::CrashExit);
        QTest::qWait(300);
        QCOMPARE(copy.state(), QProcess::Running);
        QCOMPARE(mention.state(), QProcess::Running);
        QCOMPARE(StrayRecorders::end(recorder), 0);

        copy.kill();
        mention.kill();
        copy.waitForFinished();
        mention.waitForFinished();
    }

    // As root, another user's process running the same program is left alone.
    void otherUsersRecorderIsLeftAlone()
    {
        if (geteuid() != 0)
            QSKIP("starting a process as another user needs root");
        QTemporaryDir folder;
        QVERIFY(QFile(folder.path())
                    .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                    QFile::ExeOther));
        const QString recorder = folder.filePath(QStringLiteral("quorvex-recorder"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), recorder));
        QVERIFY(
            QFile(recorder).setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QProcess other;
        other.start(QStringLiteral("/usr/bin/setpriv"),
                    {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                     recorder, QStringLiteral("300")});
        QVERIFY(other.waitForStarted());
        QTRY_VERIFY(QFileInfo(QStringLiteral("/proc/%1/exe").arg(other.processId())).symLinkTarget() ==
                    QFileInfo(recorder).canonicalFilePath());

        QCOMPARE(StrayRecorders::end(recorder), 0);
        QTest::qWait(300);
        QCOMPARE(other.state(), QProcess::Running);
        other.kill();
        other.waitForFinished();
    }

    void missingProgramEndsNothing()
    {
        QCOMPARE(StrayRecorders::end(QStringLiteral("/nonexistent/quorvex-recorder")), 0);
    }
};

QTEST_GUILESS_MAIN(TestStrayRecorders)
#include "tst_stray_recorders.moc"
