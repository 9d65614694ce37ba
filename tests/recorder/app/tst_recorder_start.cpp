// Argument count, log file, multimedia back-end and exit code of the recorder
// program started without a control channel.

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Runs the built recorder as a separate process and judges it from outside, by its exit code, its
// stderr and the log file it leaves. Each test makes a temporary folder, which serves as the log
// folder and as the base of the program's environment, so runs do not see each other's files. The
// argument list comes from one helper that can cut it short. No control channel is set up, so a
// run with enough arguments ends by itself after logging its start.
class TestRecorderStart : public QObject
{
    Q_OBJECT

    static QStringList arguments(const QString& logFolder, int count)
    {
        // The arguments are positional and the recorder's log counts them from 1: the log folder
        // is argument 1, the scale "1" is argument 9 and the audio target is argument 10.
        QStringList list{logFolder, "x11", "/tmp/out.mp4", "0", "0", "0", "800", "600", "1", "app-pid:1"};
        // A count of 9 drops the audio target; 10 gives the whole list.
        return list.mid(0, count);
    }

private slots:
    void tooFewArguments()
    {
        QTemporaryDir dir;
        QByteArray error;
        const int code = TestSupport::runProgram(TestSupport::binDir() + "/quorvex-recorder", arguments(dir.path(), 9),
                                                 TestSupport::programEnvironment(dir.path()), 30000, &error);
        // QVERIFY2 prints the program's stderr when the exit code is wrong, which QCOMPARE would
        // not.
        QVERIFY2(code == 0, error.constData());
        QVERIFY2(error.contains("invalid param count"), error.constData());
        // The log folder was given and exists, yet no log appears: the count is checked before a
        // log file is opened.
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
        // One run leaves exactly one log file, so the first entry is the one to read.
        QCOMPARE(logs.size(), 1);
        QFile log(dir.filePath(logs.first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray content = log.readAll();
        // Each line with its level and time stamp, as the other programs write
        // them, and also on stderr.
        const QRegularExpression stamp(QStringLiteral("^(Debug|Info|Warning|Critical|Fatal): [0-9]{8}-[0-9]{9} "));
        QStringList lines = QString::fromLocal8Bit(content).split(QLatin1Char('\n'));
        // Every line ends with a newline, so the last piece after the split is empty. Taking it
        // off keeps it out of the loop, and a log cut off within a line fails here.
        QCOMPARE(lines.takeLast(), QString());
        QStringList unstamped;
        for (const QString& line : std::as_const(lines)) {
            QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
            // The line is looked up with its time stamp, so file and stderr must carry the same
            // text, not two separately stamped ones.
            QVERIFY2(error.contains(line.toLocal8Bit()), qPrintable(line));
            // Keeps the level and drops the stamp: "Debug: 12345678-123456789 recorder exiting 2"
            // becomes "Debug: recorder exiting 2". The copy is needed because replace() changes
            // the string it is called on.
            unstamped.append(QString(line).replace(stamp, QStringLiteral("\\1: ")));
        }
        const QString text = unstamped.join(QLatin1Char('\n'));
        // One debug line per argument, saying what it is.
        QVERIFY2(text.contains("Debug: recorder argument 1 (log folder): " + dir.path() + " ("), qPrintable(text));
        // The " (" that follows each message closes the value: "0 (" does not match a value such
        // as "0.5".
        QVERIFY(text.contains("Debug: recorder argument 5 (origin x): 0 ("));
        QVERIFY(text.contains("Debug: recorder argument 9 (scale): 1 ("));
        QVERIFY(text.contains("Debug: recorder argument 10 (audio target): app-pid:1 ("));
        QVERIFY(text.contains("Warning: Recorder control channel authentication failed ("));
        QVERIFY(text.contains("Debug: recorder ffmpeg multimedia plugin \"" + TestSupport::binDir() +
                              "/plugins/multimedia/libffmpegmediaplugin.so\" exists false ("));
        // Without a plugin of its own (the build folder has none) the recorder says so, as information.
        QVERIFY(
            text.contains("Info: recorder has no ffmpeg multimedia plugin of its own; Qt's plugin path provides it ("));
        // The logged number is the exit code checked above.
        QVERIFY(text.contains("Debug: recorder exiting 2 ("));
    }

    void mediaBackend_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("unset") << QString() << QByteArray("\"ffmpeg\"");
        // QString("") is empty but not null, so this row sets the variable to nothing, while the
        // row above leaves it out.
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
        // Removed first, so that a value from the surrounding environment cannot decide the
        // "unset" row.
        environment.remove("QT_MEDIA_BACKEND");
        if (!value.isNull())
            environment.insert("QT_MEDIA_BACKEND", value);
        QByteArray error;
        // The exit code is not looked at: only the logged value counts. All ten arguments are
        // given, because with fewer the run ends before its log starts.
        TestSupport::runProgram(TestSupport::binDir() + "/quorvex-recorder", arguments(dir.path(), 10), environment,
                                30000, &error);
        QVERIFY2(error.contains(" recorder QT_MEDIA_BACKEND env " + logged + " ("), error.constData());
    }

    void missingLogFolderFallsBackToStderr()
    {
        QTemporaryDir dir;
        QByteArray error;
        // The "absent" folder is not created, so opening a log file in it has to fail, while the
        // environment still rests on a folder that exists.
        TestSupport::runProgram(TestSupport::binDir() + "/quorvex-recorder", arguments(dir.filePath("absent"), 10),
                                TestSupport::programEnvironment(dir.path()), 30000, &error);
        // The first line of the handler (Qt may print its own lines before it is installed).
        const QRegularExpression handlerLine("^(Debug|Info|Warning|Critical|Fatal): .*$",
                                             QRegularExpression::MultilineOption);
        // Without a match this is an empty string, and the check below then fails and prints the
        // whole stderr.
        const QString first = handlerLine.match(QString::fromLocal8Bit(error)).captured(0);
        QVERIFY2(QRegularExpression(QStringLiteral("^Warning: [0-9]{8}-[0-9]{9} Recorder log file could not be opened; "
                                                   "using stderr"))
                     .match(first)
                     .hasMatch(),
                 error.constData());
        // The recorder must not create the missing folder either.
        QVERIFY(!QFileInfo::exists(dir.filePath("absent")));
    }
};

QTEST_GUILESS_MAIN(TestRecorderStart)
#include "tst_recorder_start.moc"
