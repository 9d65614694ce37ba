// Argument count, log file, multimedia back-end and exit code of the recorder
// program started without a control channel.

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestRecorderStart : public QObject
{
    Q_OBJECT

    static QStringList arguments(const QString& logFolder, int count)
    {
        QStringList list{logFolder, "x11", "/tmp/out.mp4", "0", "0", "0", "800", "600", "1", "app-pid:1"};
        return list.mid(0, count);
    }

private slots:
    void tooFewArguments()
    {
        QTemporaryDir dir;
        QByteArray error;
        const int code = TestSupport::runProgram(TestSupport::binDir() + "/quorvex-recorder", arguments(dir.path(), 9),
                                                 TestSupport::programEnvironment(dir.path()), 30000, &error);
        QVERIFY2(code == 0, error.constData());
        QVERIFY2(error.contains("invalid param count"), error.constData());
        QVERIFY(QDir(dir.path()).entryList({"*-quorvex-recorder-log.txt"}).isEmpty());
    }

    void logFile()
    {
        QTemporaryDir dir;
        QByteArray error;
        const int code = TestSupport::runProgram(TestSupport::binDir() + "/quorvex-recorder", arguments(dir.path(), 10),
                                                 TestSupport::programEnvironment(dir.path()), 30000, &error);
        // No channel in the environment: nothing is recorded, the exit code says why.
        QVERIFY2(code == 2, (QByteArray::number(code) + ": " + error).constData());
        const QStringList logs = QDir(dir.path()).entryList({"*-quorvex-recorder-log.txt"});
        QCOMPARE(logs.size(), 1);
        QFile log(dir.filePath(logs.first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray content = log.readAll();
        // One debug line per argument, without a time stamp; every line also on stderr.
        QVERIFY2(content.contains("Debug: 1 " + dir.path().toLocal8Bit() + " ("), content.constData());
        QVERIFY(content.contains("Debug: 10 app-pid:1 ("));
        for (const QByteArray& line : content.split('\n'))
            QVERIFY2(error.contains(line), line.constData());
        QVERIFY(content.contains("Warning: Recorder control channel authentication failed ("));
        QVERIFY(content.contains("Debug: recorder ffmpeg multimedia plugin \"" + TestSupport::binDir().toLocal8Bit() +
                                 "/plugins/multimedia/libffmpegmediaplugin.so\" exists false ("));
        // Without a plugin of its own (the build folder has none) the recorder says so, as information.
        QVERIFY(content.contains(
            "Info: recorder has no ffmpeg multimedia plugin of its own; Qt's plugin path provides it ("));
        QVERIFY(content.contains("Debug: recorder exiting 2 ("));
    }

    void mediaBackend_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("unset") << QString() << QByteArray("\"ffmpeg\"");
        QTest::newRow("empty") << QString("") << QByteArray("\"ffmpeg\"");
        QTest::newRow("another back-end") << QString("gstreamer") << QByteArray("\"gstreamer\"");
    }

    // QT_MEDIA_BACKEND is "ffmpeg" unless it holds another value, which stays.
    void mediaBackend()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, logged);
        QTemporaryDir dir;
        QProcessEnvironment environment = TestSupport::programEnvironment(dir.path());
        environment.remove("QT_MEDIA_BACKEND");
        if (!value.isNull())
            environment.insert("QT_MEDIA_BACKEND", value);
        QByteArray error;
        TestSupport::runProgram(TestSupport::binDir() + "/quorvex-recorder", arguments(dir.path(), 10), environment,
                                30000, &error);
        QVERIFY2(error.contains("Debug: recorder QT_MEDIA_BACKEND env " + logged + " ("), error.constData());
    }

    void missingLogFolderFallsBackToStderr()
    {
        QTemporaryDir dir;
        QByteArray error;
        TestSupport::runProgram(TestSupport::binDir() + "/quorvex-recorder", arguments(dir.filePath("absent"), 10),
                                TestSupport::programEnvironment(dir.path()), 30000, &error);
        // The first line of the handler (Qt may print its own lines before it is installed).
        const QRegularExpression handlerLine("^(Debug|Info|Warning|Critical|Fatal): .*$",
                                             QRegularExpression::MultilineOption);
        const QString first = handlerLine.match(QString::fromLocal8Bit(error)).captured(0);
        QVERIFY2(first.startsWith("Warning: Recorder log file could not be opened; using stderr"), error.constData());
        QVERIFY(!QFileInfo::exists(dir.filePath("absent")));
    }
};

QTEST_GUILESS_MAIN(TestRecorderStart)
#include "tst_recorder_start.moc"
