// The sound server that the review names when it has no output device, found
// as the PulseAudio client library looks for it, in folders made by the test.

#include "browser/reviewmedia/ReviewSoundServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks the sentence ReviewSoundServer::described gives for different environments and sets of
// files. Each data row lists variables, files and the expected sentence; the test empties the
// shared folder, writes the row's files through put, builds the environment and compares. The
// system's configuration, socket folder and machine id are passed in as paths below that folder,
// so a row can supply them like its other files.
class TestReviewSoundServer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the file below the test's folder, its folders made first.
    bool put(const QString& path, const QByteArray& content)
    {
        const QString full = m_dir.filePath(path);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        // Empty content also succeeds, as zero bytes written equals its size; rows such as
        // "system/native=" use this to make a plain empty file where a socket would be.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

private slots:
    void namesTheServerAsked_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("told");
        // "%d" stands for the test's folder; a file "path=content".
        QTest::newRow("address of the environment")
            << QStringList{"PULSE_SERVER=unix:/elsewhere/native", "XDG_RUNTIME_DIR=%d/run"}
            << QStringList{"etc/client.conf=default-server = tcp:system"}
            << "PulseAudio server unix:/elsewhere/native (from PULSE_SERVER)";
        // Three files compete here: 50-later.conf replaces tcp:first with tcp:later, and
        // 60-silent.conf, though read later by name, changes nothing because its line is commented
        // out with a semicolon.
        QTest::newRow("named configuration, its folder last")
            << QStringList{"PULSE_CLIENTCONFIG=%d/mine.conf"}
            << QStringList{"mine.conf=[client]\ndefault-server = tcp:first\n",
                           "mine.conf.d/50-later.conf=default-server=tcp:later\n",
                           "mine.conf.d/60-silent.conf=; default-server = tcp:commented\n"}
            << "PulseAudio server tcp:later (from default-server in %d/mine.conf.d/50-later.conf)";
        QTest::newRow("system configuration")
            << QStringList{"HOME=%d/home"} << QStringList{"etc/client.conf=default-server = tcp:system\n"}
            << "PulseAudio server tcp:system (from default-server in %d/etc/client.conf)";
        // The user's file, once there, is read instead of the system's.
        QTest::newRow("user configuration without a server")
            << QStringList{"XDG_CONFIG_HOME=%d/config", "XDG_RUNTIME_DIR=%d/run"}
            << QStringList{"config/pulse/client.conf=# default-server = tcp:commented\n",
                           "etc/client.conf=default-server = tcp:system\n"}
            << "PulseAudio socket unix:%d/run/pulse/native (absent) of the user's session, then the system's "
               "unix:%d/system/native (absent)";
        // The empty pipewire-0 beside the pulse folder is what turns the expected wording into
        // PipeWire's socket.
        QTest::newRow("session of PipeWire")
            << QStringList{"XDG_RUNTIME_DIR=%d/run"} << QStringList{"run/pipewire-0=", "run/pulse/native="}
            << "PipeWire's PulseAudio socket unix:%d/run/pulse/native (present) of the user's session, then the "
               "system's unix:%d/system/native (absent)";
        // PULSE_RUNTIME_PATH wins over XDG_RUNTIME_DIR and holds the socket directly, with no
        // pulse folder between.
        QTest::newRow("runtime folder named for the library")
            << QStringList{"PULSE_RUNTIME_PATH=%d/pulse-here", "XDG_RUNTIME_DIR=%d/run"} << QStringList()
            << "PulseAudio socket unix:%d/pulse-here/native (absent) of the user's session, then the system's "
               "unix:%d/system/native (absent)";
        // The expected folder is 0123abcd-runtime, so the line break ending the machine id must
        // not reach the path.
        QTest::newRow("no runtime folder")
            << QStringList{"HOME=%d/home"} << QStringList{"machine-id=0123abcd\n", "system/native="}
            << "PulseAudio socket unix:%d/home/.config/pulse/0123abcd-runtime/native (absent) of the user's "
               "session, then the system's unix:%d/system/native (present)";
    }

    void namesTheServerAsked()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, files);
        QFETCH(QString, told);
        // All rows share one folder, so a client.conf or socket left by an earlier row would
        // change the answer of the next.
        QVERIFY(QDir(m_dir.path()).removeRecursively() && QDir().mkpath(m_dir.path()));
        // Only the first "=" separates path from content: "etc/client.conf=default-server =
        // tcp:system" gives the path etc/client.conf and keeps the second "=" in the text.
        for (const QString& file : std::as_const(files))
            QVERIFY(put(file.section('=', 0, 0), file.section('=', 1).toUtf8()));
        // Starts empty rather than from the system environment, so a PULSE_SERVER set where the
        // test runs does not enter the comparison.
        QProcessEnvironment variables;
        for (const QString& entry : std::as_const(environment))
            variables.insert(entry.section('=', 0, 0), QString(entry.section('=', 1)).replace("%d", m_dir.path()));
        QCOMPARE(ReviewSoundServer::described(variables, m_dir.filePath("etc/client.conf"), m_dir.filePath("system"),
                                              m_dir.filePath("machine-id")),
                 QString(told).replace("%d", m_dir.path()));
    }
};

QTEST_GUILESS_MAIN(TestReviewSoundServer)
#include "tst_review_sound_server.moc"
