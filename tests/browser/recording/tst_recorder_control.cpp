// The browser's control of the recorder program, against a stand-in recorder
// installed as "quorvex-recorder" in this test's program folder: the program
// path, arguments and environment it is started with on a 1920 x 1080 screen,
// the duration that stop returns, the bounded end of a recorder that ignores
// stop, a recording stopped before its first frame and the report of one that
// fails.

#include "browser/recording/GstRecorder.h"
#include "browser/startup/Configuration.h"
#include "core/library/SessionVariables.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

class TestRecorderControl : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<SessionInfo> m_session;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<Configuration> m_config;

    QString logFolder() const { return m_home.filePath(QStringLiteral("log")); }

    void setMode(const QByteArray& mode)
    {
        QDir().mkpath(logFolder());
        QVERIFY(TestSupport::writeBytes(logFolder() + QStringLiteral("/fake-mode"), mode));
        QFile::remove(logFolder() + QStringLiteral("/fake-recorder.json"));
        QFile::remove(logFolder() + QStringLiteral("/terminated"));
    }

    std::unique_ptr<GstRecorder> startRecorder()
    {
        return std::make_unique<GstRecorder>(m_storage.get(), m_config.get(), QStringLiteral("4242"), 0, 0,
                                             QGuiApplication::primaryScreen(), nullptr, nullptr);
    }

    QJsonObject started() const
    {
        return QJsonDocument::fromJson(TestSupport::readBytes(logFolder() + QStringLiteral("/fake-recorder.json")))
            .object();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
        QVERIFY(QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-recorder")).isExecutable());
        FileSystemUtil::AppDataDir = m_home.path();
        FileSystemUtil::UserDataDir = m_home.path();
        // What no recorder may see: a session secret and empty library-path elements.
        qputenv(SessionVariables::Token, "token-that-stays-here");
        qputenv("LD_LIBRARY_PATH", "");
        qputenv("QT_PLUGIN_PATH", ":");
        m_session = std::make_unique<SessionInfo>(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
        m_session->setCaseId(QStringLiteral("C-20261217-100000000UTC"));
        m_session->setAcquisitionId(QStringLiteral("A-20261217-100000001UTC"));
        m_storage = std::make_unique<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), true);
        m_config =
            std::make_unique<Configuration>(SessionEnvironment::readFrom(QProcessEnvironment::systemEnvironment()));
    }

    // Started by its absolute path with ten arguments (the canvas 1980 wide,
    // the height and scale of the screen scaled to it), a cleaned environment
    // with the channel; stop returns the recorder's duration and it ends.
    void startsAndStops()
    {
        setMode("normal");
        auto recorder = startRecorder();
        QSignalSpy frames(recorder.get(), &GstRecorder::frameCome);
        QSignalSpy finished(recorder.get(), &GstRecorder::recordingFinished);
        QVERIFY(frames.wait(15000));
        const QJsonObject launch = started();
        const QStringList argv = launch["argv"].toVariant().toStringList();
        QCOMPARE(argv.size(), 11);
        QCOMPARE(argv.at(0), QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-recorder"));
        QCOMPARE(argv.at(1), logFolder());
        QCOMPARE(argv.at(2), QStringLiteral("qt-window-capture"));
        QCOMPARE(argv.at(3), m_storage->MultiVideoPath());
        QCOMPARE(argv.at(4), QStringLiteral("4242"));
        QCOMPARE(argv.mid(7, 3), (QStringList{"1980", "1113", "1.03125"}));
        QCOMPARE(argv.at(10), QStringLiteral("app-pid:%1").arg(QCoreApplication::applicationPid()));

        const QJsonObject environment = launch["environment"].toObject();
        QVERIFY(!environment.contains(QLatin1String(SessionVariables::Token)));
        const QString folder = QCoreApplication::applicationDirPath();
        QCOMPARE(environment["LD_LIBRARY_PATH"].toString(), folder + QStringLiteral("/lib"));
        QCOMPARE(environment["QT_PLUGIN_PATH"].toString(), folder + QStringLiteral("/plugins"));
        QCOMPARE(environment["QT_MEDIA_BACKEND"].toString(), QStringLiteral("ffmpeg"));
        QVERIFY(environment["QUORVEX_RECORDER_IPC_SERVER"].toString().startsWith(QLatin1String("quorvex-recorder-")));
        // The secret comes over the hand-over, never in the environment; the
        // recorder ends when the browser does.
        QVERIFY(!environment.contains(QLatin1String(SessionVariables::RecorderIpcSecret)));
        QVERIFY(environment.contains(QLatin1String(SessionVariables::SecretsDescriptor)));
        QCOMPARE(launch["handed"].toObject(), (QJsonObject{{SessionVariables::RecorderIpcSecret, 64}}));
        QCOMPARE(launch["parentDeathSignal"].toInt(), SIGTERM);
        for (auto it = environment.begin(); it != environment.end(); ++it)
            QVERIFY2(!it.value().toString().contains(QLatin1String("token-that-stays-here")), qPrintable(it.key()));

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(recorder->stop(), 4321);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(finished.size(), 1);
        QVERIFY(!recorder->pictureMissing());
    }

    // A recording stopped before its first frame says so with its stop answer.
    void recordingWithoutPicture()
    {
        setMode("no-picture");
        auto recorder = startRecorder();
        QSignalSpy frames(recorder.get(), &GstRecorder::frameCome);
        QVERIFY(frames.wait(15000));
        QCOMPARE(recorder->stop(), 0);
        QVERIFY(recorder->pictureMissing());
        QVERIFY(recorder->soundMissing().isEmpty());
    }

    // A recorder that ignores stop is terminated after 12 s and killed 1.5 s
    // later; stop returns within 15 s.
    void recorderIgnoringStop()
    {
        setMode("deaf");
        auto recorder = startRecorder();
        QSignalSpy frames(recorder.get(), &GstRecorder::frameCome);
        QVERIFY(frames.wait(15000));
        QTest::ignoreMessage(QtWarningMsg,
                             "Recorder did not stop within 12000 ms; terminating so the session can close.");
        QTest::ignoreMessage(QtWarningMsg, "Recorder did not terminate cleanly; killing process.");
        QElapsedTimer clock;
        clock.start();
        const qint64 stopAt = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(recorder->stop(), 0);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 13500 && elapsed < 15000, qPrintable(QString::number(elapsed)));
        const QList<QByteArray> terms =
            TestSupport::readBytes(logFolder() + QStringLiteral("/terminated")).trimmed().split('\n');
        QCOMPARE(terms.size(), 1);
        const qint64 termAfter = terms.first().toLongLong() - stopAt;
        QVERIFY2(termAfter >= 12000 && termAfter < 13000, qPrintable(QString::number(termAfter)));
    }

    // A recorder that ends before its channel is up fails the recording, and
    // what it wrote to standard error reaches the log.
    void failingRecorder()
    {
        setMode("fail");
        QTest::ignoreMessage(QtWarningMsg,
                             "Recorder failed before first frame: \"process exited with code 2 status 0\"");
        QTest::ignoreMessage(QtWarningMsg, "Recorder standard error: fake recorder failed");
        auto recorder = startRecorder();
        QSignalSpy failed(recorder.get(), &GstRecorder::recordingFailed);
        QVERIFY(failed.wait(15000));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(recorder->stop(), 0);
    }
};

QTEST_MAIN(TestRecorderControl)
#include "tst_recorder_control.moc"
