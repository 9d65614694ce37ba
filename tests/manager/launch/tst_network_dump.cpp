// The system traffic capture of a browser run with the real tshark: the capture
// file that capinfos reads, readable by its owner only, holding the first packet
// sent once tshark reports that it captures; the start against stand-ins for
// tshark that are slow, silent or failing, with the notes each leaves; the error
// note when the program fails; nothing at all when the capture is off.

#include "manager/launch/NetworkDump.h"
#include "manager/launch/TsharkErrorOutput.h"

#include "core/records/Acquisition.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "manager/settings/Configuration.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/TestSupport.h"

#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <QUuid>

#include <memory>

// Runs NetworkDump, which starts a capture program and follows its standard error, against the
// real tshark and against small shell scripts that play it. A case first takes a new acquisition,
// then sets the shared configuration, and builds the dump last, because the dump starts its
// program from what the configuration holds at construction. The outcome is read back through the
// dump's signals and state, the capture file and the errors file. Cases that check what is left at
// the end close the dump's block or call stop() first. The parsing of error text is also tested
// alone, with no process at all.
class TestNetworkDump : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Made once and changed by the cases, so a case that builds a dump sets both
    // networkCaptureEnabled and tsharkPath itself instead of relying on what the case before it
    // left.
    std::unique_ptr<Configuration> m_configuration;
    // Storage and NetworkDump are handed the bare pointer of this session, so it has to stay alive
    // as long as they do; it is created once and kept for the whole run.
    QSharedPointer<SessionInfo> m_session;
    // Replaced by nextAcquisition(), which ends the previous storage. A dump holds a pointer to
    // it, so no dump may still exist when the next acquisition is taken; the cases keep their
    // dumps in local scope for that.
    std::unique_ptr<Storage> m_storage;
    int m_serial = 0;

    // A fresh acquisition folder for each case.
    void nextAcquisition()
    {
        // The id is set before the storage is built from the session, and the growing serial keeps
        // it distinct. An errors file or capture left by one data row can therefore not satisfy or
        // break the checks of the next.
        m_session->setAcquisitionId(QStringLiteral("A-20261201-1100%1000UTC").arg(++m_serial, 2, 10, QLatin1Char('0')));
        m_storage = std::make_unique<Storage>(m_session.data(), m_home.filePath(QStringLiteral("data")), false);
        QVERIFY(QDir().mkpath(m_storage->AcquisitionDirecotry()));
    }

    // An executable shell script in the home folder.
    QString script(const QString& name, const QByteArray& body)
    {
        // Returns the path of the script, or an empty string when it cannot be opened or written,
        // which a caller can test before using it as the program.
        const QString path = m_home.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
            return QString();
        // Closed before anyone runs it: the text may still sit in the buffer until then, and Linux
        // can refuse to execute a file that is open for writing.
        file.close();
        // Sets the whole permission set, not just the execute bit: the script ends up readable,
        // writable and executable by its owner and by nobody else.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // These are process-wide values, set before the configuration and the storages are made,
        // so that paths derived from them lie in the temporary home and not in the home of the
        // person who runs the test.
        FileSystemUtil::UserDataDir = m_home.path();
        FileSystemUtil::AppDataDir = m_home.filePath(QStringLiteral("dump.test"));
        SystemVars::GetInstance()->domain = QStringLiteral("dump.test");
        m_configuration = std::make_unique<Configuration>();
        m_session = QSharedPointer<SessionInfo>::create(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21"));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_session->setCaseId(QStringLiteral("C-20261201-080000000UTC"));
    }

    // The one case with the real program, and the one that passes an Acquisition, because it also
    // checks the command line that the dump leaves on it as a property.
    void captureWithTshark()
    {
        const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
        // The check for root comes before anything is created, so an ordinary run reports the case
        // as skipped instead of as a capture failure.
        if (tshark.isEmpty() || geteuid() != 0)
            QSKIP("tshark capturing needs the program and root");
        nextAcquisition();
        m_configuration->networkCaptureEnabled = true;
        m_configuration->tsharkPath = tshark;
        Acquisition acquisition;
        QString capture;
        {
            // The block sets the end of the capture: leaving it destroys the dump, and the checks
            // behind it then look at a finished file.
            NetworkDump dump(m_storage.get(), m_configuration.get(), m_session.data(), &acquisition);
            capture = dump.captureFile();
            // Both the path and the file are there as soon as the constructor returns, before
            // tshark has reported anything. The file's permissions can thus be checked before
            // traffic is written to it.
            QCOMPARE(capture, m_storage->ArtifactsNetworkTSharkPCAPNGFile());
            QVERIFY(QFileInfo::exists(capture));
            QCOMPARE(QFileInfo(capture).permissions() &
                         (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                     QFile::Permissions());
            // The spy is made after the dump, which works because the report of tshark is read
            // later, when the event loop runs inside wait().
            QSignalSpy started(&dump, &NetworkDump::tsharkStarted);
            // The limit is the dump's own bound plus 30 seconds: a slow machine may pass the
            // bound, and the signal is still sent when tshark reports late.
            QVERIFY(started.wait(NetworkDump::CaptureStartTimeoutMs + 30000));
            // One datagram on the loopback interface as soon as tshark reports
            // that it captures: it is in the capture.
            const QByteArray marker = "first-packet-" + QUuid::createUuid().toByteArray(QUuid::Id128);
            // Nothing has to listen on the port: an unconnected UDP socket hands the datagram over
            // and returns its size, and the capture sees it on its way through the loopback
            // interface.
            QUdpSocket socket;
            QCOMPARE(socket.writeDatagram(marker, QHostAddress::LocalHost, 9), qint64(marker.size()));
            // tshark writes packets out with a delay, so the file is read again and again until
            // the marker shows. The random part of the marker rules out a match with other
            // traffic.
            QTRY_VERIFY_WITH_TIMEOUT(TestSupport::readBytes(capture).contains(marker), 20000);
        }
        QVERIFY(QFileInfo(capture).size() > 0);
        // Checked a second time because tshark has written to the file since: neither the writing
        // nor the end of the dump may have opened it to the group or to others.
        QCOMPARE(QFileInfo(capture).permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        // The expected text is built from the same arguments() the dump offers, so this checks
        // that the recorded command names this program, log file and capture file, not the choice
        // of options.
        QCOMPARE(
            acquisition.property(NetworkDump::CommandProperty).toString(),
            tshark + QLatin1Char(' ') +
                NetworkDump::arguments(m_storage->ArtifactsNetworkTSharkLogFile(), capture).join(QLatin1Char(' ')));
        QProcess capinfos;
        capinfos.start(QStringLiteral("capinfos"), {capture});
        // Also false when capinfos cannot be started, so a machine without it fails here and not
        // at the exit code.
        QVERIFY(capinfos.waitForFinished(30000));
        QCOMPARE(capinfos.exitCode(), 0);
        QVERIFY(capinfos.readAllStandardOutput().contains("pcapng"));
        QVERIFY(!QFileInfo::exists(m_storage->AcquisitionErrorsFile()));
    }

    // The whole path of a failure, from the exit of the program to the text in the errors file,
    // with a note already in that file.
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
            // No acquisition is given here: the dump has to work without one to put its command
            // on.
            NetworkDump dump(m_storage.get(), m_configuration.get(), m_session.data(), nullptr);
            // Until the capture program has ended and what it said is read.
            QTRY_VERIFY_WITH_TIMEOUT(!dump.capturing(), 20000);
        }
        // The cause comes first, with the time of the failure, then what tshark said.
        QVERIFY(errors.open(QIODevice::ReadOnly));
        // The QFile that wrote the earlier note is opened again for reading, which starts at the
        // beginning, so both the old and the new text are in what is read.
        const QString written = QString::fromUtf8(errors.readAll());
        // Anchored, so the file must hold these two notes and nothing else. The pattern also fixes
        // how the reason is built: the leading \"tshark: \" is gone, and the sentence ends in one
        // full stop.
        const QRegularExpression note(QRegularExpression::anchoredPattern(
            QStringLiteral("earlier problem\nPCAP Error: the system network traffic was not captured; the capture "
                           "failed at \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} UTC: tshark ended with exit "
                           "code 1: You do not have permission to capture on that device\\.\n")));
        QVERIFY2(note.match(written).hasMatch(), qPrintable(written));
    }

    // Stand-ins for tshark, started with its arguments ($6 is the capture file):
    // when the start settles, what it settled as, what it is at last, and the
    // errors file after the dump (empty: no errors file).
    void startSettlesOnce_data()
    {
        using Start = NetworkDump::Start;
        QTest::addColumn<QByteArray>("standin");
        QTest::addColumn<Start>("settledAs");
        QTest::addColumn<Start>("finallyAs");
        QTest::addColumn<QString>("notes");
        // Announces the interface, which is not yet the report that capturing has begun. The rows
        // put it first to show that the dump does not settle on it.
        const QByteArray capturing = "echo \"Capturing on 'any'\" >&2\n";
        // The file is written before the message, so a dump that settles on the message finds
        // \"captured\" in it. exec puts sleep in the place of the shell, so the process the dump
        // started is the one that stays and is stopped, with no child left behind.
        const QByteArray started = "printf captured > \"$6\"\n"
                                   "echo ' ** (tshark:4711) 10:00:00.000000 [Main MESSAGE] -- Capture started.' >&2\n"
                                   "echo ' ** (tshark:4711) 10:00:00.000000 [Main MESSAGE] -- File: \"'\"$6\"'\"' >&2\n"
                                   "exec sleep 600\n";
        const QString time = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} UTC");
        // The bound is written out as 6000 ms here, while the slot takes it from
        // CaptureStartTimeoutMs, and the sleeps of the rows lie around it: 2 s settles in time, 8
        // s too late. A change of the bound touches all of these.
        const QString late =
            QStringLiteral("PCAP Warning: tshark did not report within 6000 ms that it captures; the browser session "
                           "started at %1 without waiting longer, so the network traffic dump may lack the first "
                           "requests of the session\\.\n")
                .arg(time);
        // Ends in two blanks and no line break because what the program wrote on standard error
        // follows on the same line.
        const QString error = QStringLiteral("PCAP Error: due to unknown technical reasons, the Network traffic dump "
                                             "was not done during the acquisition  ");
        QTest::newRow("captures after a slow start")
            << capturing + "sleep 2\n" + started << Start::Capturing << Start::Capturing << QString();
        // The report arrives in two reads, one second apart, and is recognised only if the pieces
        // are joined. The file is written between them, so settling on the first half would find
        // no \"captured\" in it.
        QTest::newRow("start message in two pieces")
            << capturing + "printf ' ** (tshark:4711) 10:00:00.000000 [Main MESSAGE] -- Capture ' >&2\nsleep 1\n"
                           "printf captured > \"$6\"\nprintf 'started.\\n' >&2\nexec sleep 600\n"
            << Start::Capturing << Start::Capturing << QString();
        // Two notes result: the late one when the bound passes, and at the end the general error,
        // since this script leaves the capture file without content.
        QTest::newRow("never reports that it captures")
            << capturing + "exec sleep 600\n"
            << Start::Late << Start::Late << QStringLiteral("%1%2Capturing on 'any'\n").arg(late, error);
        // The one row whose state changes after it has settled: Late at 6 s, Capturing at about 8
        // s. The second note tells from when on the dump holds traffic.
        QTest::newRow("captures after the bound")
            << capturing + "sleep 8\n" + started << Start::Late << Start::Capturing
            << late + QStringLiteral("PCAP Warning: tshark reported at %1 that it captures; the network traffic dump "
                                     "holds no traffic from before that time\\.\n")
                          .arg(time);
        const QString failed =
            QStringLiteral("PCAP Error: the system network traffic was not captured; the capture failed at %1: ")
                .arg(time);
        QTest::newRow("cannot capture")
            << capturing + "echo 'tshark: You do not have permission to capture on that device.' >&2\nexit 1\n"
            << Start::Failed << Start::Failed
            << failed + QStringLiteral("tshark ended with exit code 1: You do not have permission to capture on that "
                                       "device\\.\n");
        // An empty script stands for a program that does not exist. The reason is matched loosely
        // because its wording comes from the system.
        QTest::newRow("missing program") << QByteArray() << Start::Failed << Start::Failed
                                         << failed + QStringLiteral("The tshark program could not be started: .+\\.\n");
    }

    void startSettlesOnce()
    {
        QFETCH(QByteArray, standin);
        QFETCH(NetworkDump::Start, settledAs);
        QFETCH(NetworkDump::Start, finallyAs);
        QFETCH(QString, notes);
        nextAcquisition();
        m_configuration->networkCaptureEnabled = true;
        // The script's name carries the row's tag with its blanks, so these rows also show that
        // the program path is taken whole and not split into words.
        m_configuration->tsharkPath = standin.isEmpty()
                                          ? m_home.filePath(QStringLiteral("missing-tshark"))
                                          : script(QStringLiteral("tshark-%1").arg(QTest::currentDataTag()), standin);
        QVERIFY(!m_configuration->tsharkPath.isEmpty());
        {
            QElapsedTimer clock;
            // Started before the dump exists, so the measured time covers the dump's own wait in
            // full and a late start cannot seem to have come before the bound.
            clock.start();
            NetworkDump dump(m_storage.get(), m_configuration.get(), m_session.data(), nullptr);
            QSignalSpy settled(&dump, &NetworkDump::startSettled);
            QSignalSpy started(&dump, &NetworkDump::tsharkStarted);
            QByteArray captureWhenSettled;
            qint64 settledAfterMs = -1;
            // Reads the file and the clock at the moment of the signal. Read after the wait
            // instead, the file could hold text that came later, and a report given too early
            // would go unnoticed.
            connect(&dump, &NetworkDump::startSettled, this, [&] {
                captureWhenSettled = TestSupport::readBytes(dump.captureFile());
                settledAfterMs = clock.elapsed();
            });
            // Asked once and kept: a program that cannot be started may have settled the start
            // already in the constructor, before the spies were connected. Waiting for the signal
            // would then run into the time limit.
            const bool waited = dump.waitingForCapture();
            if (waited)
                QVERIFY(settled.wait(NetworkDump::CaptureStartTimeoutMs + 20000));
            QCOMPARE(dump.start(), settledAs);
            QVERIFY(!dump.waitingForCapture());
            if (settledAs == NetworkDump::Start::Capturing) {
                // Not before the stand-in said so, which it does after writing.
                QCOMPARE(captureWhenSettled, QByteArray("captured"));
                QVERIFY2(settledAfterMs < NetworkDump::CaptureStartTimeoutMs,
                         qPrintable(QString::number(settledAfterMs)));
            } else if (settledAs == NetworkDump::Start::Late) {
                QVERIFY2(settledAfterMs >= NetworkDump::CaptureStartTimeoutMs,
                         qPrintable(QString::number(settledAfterMs)));
            }
            // Just the row that captures after the bound gets here; the wait gives its script time
            // to report.
            if (finallyAs != settledAs)
                QVERIFY(started.wait(20000));
            QCOMPARE(dump.start(), finallyAs);
            // tsharkStarted is sent once if capturing was ever reported, also when late, and
            // startSettled at most once: the late report must not settle the start a second time.
            QCOMPARE(started.count(), finallyAs == NetworkDump::Start::Capturing ? 1 : 0);
            QCOMPARE(settled.count(), waited ? 1 : 0);
        }
        // Read after the block, because the general error for an empty capture is written when the
        // dump ends.
        const QString errors = m_storage->AcquisitionErrorsFile();
        if (notes.isEmpty()) {
            // A run without trouble leaves no errors file at all, not an empty one; if there is
            // one, its text becomes the failure message.
            QVERIFY2(!QFileInfo::exists(errors), TestSupport::readBytes(errors).constData());
            return;
        }
        const QString written = QString::fromUtf8(TestSupport::readBytes(errors));
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(notes)).match(written).hasMatch(),
                 qPrintable(written));
    }

    // Whatever ends the capture before the dump stops it, or leaves its file
    // empty, is its failure: when, why (how tshark ended, then the last error
    // it named, never its start-up warning or closing statistics), whether
    // the file held traffic then; told during the session once, never for a
    // stop of the dump's own; its note in the errors file as soon as it is
    // known; logged once, at warning level, for the session goes on without it.
    void failureIsKnownAndToldOnce_data()
    {
        // The columns follow the run in time: told is whether captureFailed comes while the
        // session runs, failed is the state after stop(), and captured is whether the file held
        // traffic by then. A failure can be found at the stop without having been told.
        QTest::addColumn<QByteArray>("standin");
        QTest::addColumn<bool>("told");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("captured");
        QTest::addColumn<QString>("reason"); // a pattern of the whole reason
        const QByteArray started = "echo ' ** (tshark:4711) 10:00:00.000000 [Main MESSAGE] -- Capture started.' >&2\n";
        const QByteArray asRoot = "echo 'Running as user \"root\" and group \"root\". This could be dangerous.' >&2\n"
                                  "echo \"Capturing on 'any'\" >&2\n";
        // Holds a bare \"tshark: \" with nothing behind it and two count lines, which tshark
        // writes when it ends. Printed after a real error, they must not take its place as the
        // reason.
        const QByteArray statistics =
            "printf '1923 packets dropped from any\\ntshark: \\n4924 packets captured\\n' >&2\n";
        // The reason column is a regular expression, so fixed texts are escaped: the parentheses
        // in \"signal 9 (SIGKILL)\" would otherwise form a group and match no parenthesis.
        const auto literally = [](const QString& text) { return QRegularExpression::escape(text); };
        // As tshark refuses an ordinary user.
        QTest::newRow("refused at start")
            << QByteArray(
                   "cat >&2 <<'END'\nCapturing on 'any'\ntshark: You do not have permission to capture on device "
                   "\"any\".\n"
                   "(socket: Operation not permitted)\nPlease check to make sure you have sufficient permissions.\n\n"
                   "On Debian and Debian derivatives such as Ubuntu, if you have installed Wireshark from a package, "
                   "try "
                   "running\n\n    sudo dpkg-reconfigure wireshark-common\n\nand then restarting Wireshark.\ntshark: \n"
                   "0 packets captured\nEND\nexit 1\n")
            << true << true << false
            << literally(QStringLiteral("tshark ended with exit code 1: You do not have permission to capture on "
                                        "device \"any\". (socket: Operation not permitted) Please check to make "
                                        "sure you have sufficient permissions"));
        // As tshark ends when another stops it.
        QTest::newRow("stopped during the session, as root")
            << asRoot + "printf captured > \"$6\"\n" + started + "sleep 1\n" + statistics + "exit 0\n"
            << true << true << true
            << literally(QStringLiteral("tshark ended with exit code 0 and wrote no error message"));
        QTest::newRow("ends during the session")
            << "printf captured > \"$6\"\n" + started + "sleep 1\necho 'tshark: The network adapter went away.' >&2\n" +
                   statistics + "exit 1\n"
            << true << true << true
            << literally(QStringLiteral("tshark ended with exit code 1: The network adapter went away"));
        // The shell kills itself, so there is no exit code to report and the reason names the
        // signal. It had written the file before, so captured is true.
        QTest::newRow("killed during the session")
            << asRoot + "printf captured > \"$6\"\n" + started + "sleep 1\nkill -9 $$\n"
            << true << true << true
            << literally(QStringLiteral("tshark was ended by signal 9 (SIGKILL) and wrote no error message"));
        // The line lacks the \"tshark: \" in front, as when a wrapper script fails, and is then
        // taken whole as the reason.
        QTest::newRow("another program that fails")
            << QByteArray("echo 'sh: 1: dumpcap: not found' >&2\nexit 127\n") << true << true << false
            << literally(QStringLiteral("tshark ended with exit code 127: sh: 1: dumpcap: not found"));
        QTest::newRow("missing program") << QByteArray() << true << true << false
                                         << QStringLiteral("The tshark program could not be started: .+");
        // The program runs until the dump stops it, so nothing is told during the session; the
        // empty file is seen at the stop and makes it a failure then.
        QTest::newRow("empty file at the end") << started + "exec sleep 600\n"
                                               << false << true << false << QStringLiteral("the capture file is empty");
        QTest::newRow("captures to the end") << "printf captured > \"$6\"\n" + started + "exec sleep 600\n"
                                             << false << false << false << QString();
    }

    void failureIsKnownAndToldOnce()
    {
        QFETCH(QByteArray, standin);
        QFETCH(bool, told);
        QFETCH(bool, failed);
        QFETCH(bool, captured);
        QFETCH(QString, reason);
        nextAcquisition();
        m_configuration->networkCaptureEnabled = true;
        m_configuration->tsharkPath =
            standin.isEmpty()
                ? m_home.filePath(QStringLiteral("missing-tshark"))
                : script(QStringLiteral("failing-%1").arg(QTest::currentDataTag()).replace(' ', '-'), standin);
        // Taken before the dump is built, as the lower limit for the time of the failure, which
        // for a missing program can lie within the constructor.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        // In place before the dump, so that a warning logged while it is being built is counted
        // too.
        const MessageCapture log;
        // Not in a block like the dumps of the other cases: stop() is called by hand below, and
        // the failure is asked of the dump after that.
        NetworkDump dump(m_storage.get(), m_configuration.get(), m_session.data(), nullptr);
        // Connected after the constructor, so the row with the missing program also requires that
        // captureFailed is sent later, when a listener can exist, and not during construction.
        QSignalSpy failures(&dump, &NetworkDump::captureFailed);
        QSignalSpy noted(&dump, &NetworkDump::notesChanged);
        if (told) {
            QVERIFY(failures.wait(20000));
            // Written as it is known, where a next start reads it should the
            // case manager end before the stop.
            QTRY_COMPARE(noted.count(), 1);
            QCOMPARE(QString::fromUtf8(TestSupport::readBytes(m_storage->AcquisitionErrorsFile())),
                     dump.failure().note() + QLatin1Char('\n'));
        } else {
            QSignalSpy started(&dump, &NetworkDump::tsharkStarted);
            QVERIFY(started.wait(20000));
            // While the program runs, an empty capture file is no failure yet: the row with the
            // empty file passes here and fails after stop().
            QVERIFY(!dump.failure().failed());
        }
        dump.stop();
        // Lets signals still waiting in the event loop arrive, so that a second captureFailed, or
        // one caused by the dump's own stop, would show in the count.
        QCoreApplication::processEvents();
        QCOMPARE(failures.count(), told ? 1 : 0);
        const NetworkDump::Failure failure = dump.failure();
        QCOMPARE(failure.failed(), failed);
        QCOMPARE(MessageCapture::linesOf(QtCriticalMsg), QStringList());
        // The whole list is compared, so the failure is logged once and with the same text as its
        // note, and a good run logs no warning.
        QCOMPARE(MessageCapture::linesOf(QtWarningMsg),
                 failed ? QStringList{QStringLiteral("Warning: ") + failure.note()} : QStringList());
        const QString errors = QString::fromUtf8(TestSupport::readBytes(m_storage->AcquisitionErrorsFile()));
        if (!failed) {
            QVERIFY2(errors.isEmpty(), qPrintable(errors));
            return;
        }
        // The errors file names it too: a known reason by the failure's note,
        // an empty capture without one with the note of old.
        if (captured || failure.reason != QLatin1String("the capture file is empty"))
            QCOMPARE(errors, failure.note() + QLatin1Char('\n'));
        else
            QVERIFY2(errors.startsWith(QLatin1String("PCAP Error: due to unknown technical reasons")),
                     qPrintable(errors));
        // Anchored over the whole reason: statistics or a start-up warning that slipped into it
        // would make the match fail.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(reason)).match(failure.reason).hasMatch(),
                 qPrintable(failure.reason));
        QCOMPARE(failure.captured, captured);
        QVERIFY(failure.time >= before && failure.time <= QDateTime::currentDateTimeUtc());
        const QString when = TimeStamp::ForCustody(failure.time);
        // One full stop after the reason, its own or the note's.
        const QString sentence = failure.reason.endsWith(QLatin1Char('.')) ? failure.reason : failure.reason + '.';
        // Both forms name the time and the reason; a capture that held traffic gets a further
        // sentence saying how far the dump reaches. With the reason \"tshark ended with exit code
        // 0 and wrote no error message\", the added full stop separates the two sentences.
        QCOMPARE(failure.note(),
                 captured ? QStringLiteral("PCAP Error: the system network traffic capture ended early, at %1: %2 The "
                                           "network traffic dump holds only the traffic until then.")
                                .arg(when, sentence)
                          : QStringLiteral("PCAP Error: the system network traffic was not captured; the capture "
                                           "failed at %1: %2")
                                .arg(when, sentence));
    }

    // tshark's standard error, read for its last error: what a person would
    // name as the cause.
    void lastErrorOfTheOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("start-up warning, log and statistics")
            << QStringLiteral("Running as user \"root\" and group \"root\". This could be dangerous.\nCapturing on "
                              "'any'\n ** (tshark:26240) 02:39:52.642715 [Main MESSAGE] -- Capture started.\n1923 "
                              "packets dropped from any\ntshark: \n4924 packets captured\n")
            << QString();
        // The message loses its full stop: a count line with one says no cause either.
        QTest::newRow("statistics with and without a full stop")
            << QStringLiteral("24 packets captured.\n24 packets captured\n") << QString();
        // Removing the stop leaves \"24 packets captured \" with a blank at its end; the line is
        // known as a count only once that blank is gone as well.
        QTest::newRow("statistics with a stop after a blank")
            << QStringLiteral("24 packets captured .\n24 packets captured\n") << QString();
        // The lines after a named error are joined with a blank, which gives \"24 packets
        // captured\" here. The test for a count therefore has to look at the joined message, not
        // just at single lines.
        QTest::newRow("statistics joined from an error's lines")
            << QStringLiteral("tshark: 24 packets\ncaptured.\n24 packets captured\n") << QString();
        QTest::newRow("statistics after its name, one packet")
            << QStringLiteral("tshark: 1 packet captured\n") << QString();
        // The message runs from the named line to the first empty line, so the advice is left out.
        // The bare \"tshark: \" near the end does not replace the error found before.
        QTest::newRow("permission refusal with advice")
            << QStringLiteral(
                   "Capturing on 'any'\ntshark: You do not have permission to capture on device \"any\".\n"
                   "(socket: Operation not permitted)\n\nOn Debian, try running\n\n    sudo dpkg-reconfigure "
                   "wireshark-common\ntshark: \n0 packets captured\n")
            << QStringLiteral("You do not have permission to capture on device \"any\". (socket: Operation not "
                              "permitted)");
        QTest::newRow("the last of two errors")
            << QStringLiteral("tshark: first\ntshark: second\n\nadvice\n") << QStringLiteral("second");
        // A log line at warning level counts as an error, unlike the MESSAGE lines of the rows
        // above; what stands behind \"-- \" is kept, without its full stop.
        QTest::newRow("a warning of its log")
            << QStringLiteral(" ** (tshark:1) 10:00:00.000000 [Capture WARNING] -- The child went away.\n")
            << QStringLiteral("The child went away");
        // With no line named by tshark, the last line is taken, not the usage line before it, and
        // the program's own prefix stays.
        QTest::newRow("another program's words") << QStringLiteral("usage: x\n/bin/sh: 1: dumpcap: not found\n")
                                                 << QStringLiteral("/bin/sh: 1: dumpcap: not found");
        // Outside words: no line breaks, no reordering or colouring of the text
        // they are shown in.
        QTest::newRow("control and format characters")
            << QStringLiteral("tshark: \x1b[31mbad\u202e  device\r\n") << QStringLiteral("[31mbad device");
        QTest::newRow("nothing") << QString() << QString();
        // The full stop goes with the blank before it: the reason has no blank at an end.
        QTest::newRow("stop after a blank") << QStringLiteral("a .") << QStringLiteral("a");
        QTest::newRow("stop on a line of its own") << QStringLiteral("tshark: The capture could not start\n.\n")
                                                   << QStringLiteral("The capture could not start");
        // Its quiet log line's form says no cause after its name or joined from lines.
        QTest::newRow("quiet log line after its name")
            << QStringLiteral("tshark: ** (a) b [INFO] -- x\n** (a) b [INFO] -- x") << QString();
        QTest::newRow("quiet log line joined from an error's lines")
            << QStringLiteral("tshark: ** (x)\ny [INFO] -- z\n** (x) y [INFO] -- z") << QString();
        // The counterpart of the two quiet rows: a warning is a cause, and here it keeps its log
        // prefix because it came in behind the name.
        QTest::newRow("warning log line after its name")
            << QStringLiteral("tshark: ** (a) b [Capture WARNING] -- gone\n")
            << QStringLiteral("** (a) b [Capture WARNING] -- gone");
        QTest::newRow("a bracket not of its log's form")
            << QStringLiteral("** n MESSAGE] -- t") << QStringLiteral("** n MESSAGE] -- t");
        // The result is one character longer than the maximum, as the ellipsis is added after the
        // cut. The 3000 characters have to stay above the maximum for the row to test anything.
        QTest::newRow("over-long message")
            << QStringLiteral("tshark: ") + QString(3000, QLatin1Char('x')) + QStringLiteral("\nmore\n")
            << QString(TsharkErrorOutput::MaximumMessageCharacters, QLatin1Char('x')) + QChar(0x2026);
        // The blank is the last character that fits, so the cut leaves it at the end; it is
        // removed before the ellipsis, and one character fewer than the maximum remains.
        QTest::newRow("cut after a blank")
            << QStringLiteral("tshark: ") + QString(TsharkErrorOutput::MaximumMessageCharacters - 1, QLatin1Char('x')) +
                   QStringLiteral(" yyy")
            << QString(TsharkErrorOutput::MaximumMessageCharacters - 1, QLatin1Char('x')) + QChar(0x2026);
        // A cut inside a character of two halves keeps neither.
        const QString face = QString::fromUcs4(U"\U0001F600", 1);
        // The face takes two UTF-16 units, and the first falls on the last place that fits.
        // Keeping it would leave half a pair, which is not valid text.
        QTest::newRow("cut inside a character")
            << QStringLiteral("tshark: ") + QString(TsharkErrorOutput::MaximumMessageCharacters - 1, QLatin1Char('x')) +
                   face + face
            << QString(TsharkErrorOutput::MaximumMessageCharacters - 1, QLatin1Char('x')) + QChar(0x2026);
    }

    void lastErrorOfTheOutput()
    {
        QFETCH(QString, output);
        QFETCH(QString, error);
        QCOMPARE(TsharkErrorOutput::lastError(output), error);
    }

    // A bare name would be looked up through PATH, so a tshark might well be found; the dump is
    // expected to refuse it all the same and to be Failed as soon as it is constructed, with no
    // event loop run.
    void relativeProgramIsNotStarted()
    {
        nextAcquisition();
        m_configuration->networkCaptureEnabled = true;
        m_configuration->tsharkPath = QStringLiteral("tshark");
        {
            NetworkDump dump(m_storage.get(), m_configuration.get(), m_session.data(), nullptr);
            QCOMPARE(dump.start(), NetworkDump::Start::Failed);
        }
        QFile errors(m_storage->AcquisitionErrorsFile());
        QVERIFY(errors.open(QIODevice::ReadOnly));
        QVERIFY(errors.readAll().startsWith("PCAP Error:"));
    }

    void offDoesNothing()
    {
        nextAcquisition();
        m_configuration->networkCaptureEnabled = false;
        // A program that exists and fails at once: were it started in spite of the setting, the
        // failure would leave an errors file and the last check would catch it.
        m_configuration->tsharkPath = QStringLiteral("/bin/false");
        {
            NetworkDump dump(m_storage.get(), m_configuration.get(), m_session.data(), nullptr);
            QCOMPARE(dump.start(), NetworkDump::Start::Off);
            QVERIFY(!dump.waitingForCapture());
        }
        // Not even the folder for the capture is made, so an acquisition without capture shows no
        // trace of one.
        QVERIFY(!QFileInfo::exists(m_storage->ArtifactsNetworkTSharkDirecotry()));
        QVERIFY(!QFileInfo::exists(m_storage->AcquisitionErrorsFile()));
    }
};

// Provides main() with an application object, whose event loop the signal waits and the process
// handling need. The include after it brings in the generated code that a Q_OBJECT class defined
// in a .cpp file requires.
QTEST_MAIN(TestNetworkDump)
#include "tst_network_dump.moc"
