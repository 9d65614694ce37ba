// The exiftool driver and the metadata extraction against Debian's exiftool:
// the answers equal `exiftool -json -binary -G0` run directly; a file name
// that would add options to exiftool's argument file is refused.

#include "core/bridges/ExifParser.h"
#include "core/bridges/ExifToolChannel.h"
#include "core/bridges/ZExifToolProcess.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Puts ExifParser and ZExifToolProcess to work on the installed exiftool and takes the output of a
// separate direct run as the expected answer. initTestCase makes two pictures that later tests
// read or copy but do not change. The driver serves several commands from one running process, so
// each command is framed by markers: framing checks how they are written and channelReading how
// they are read, both without starting a process. Answers arrive by signal, which is why the other
// tests wait on a QSignalSpy.
const QString ExifTool = QStringLiteral("/usr/bin/exiftool");

QByteArray directAnswer(const QString& path)
{
    // Starts at -1, so a run that never sets an exit code counts as failed and gives an empty
    // answer.
    int exitCode = -1;
    const QByteArray out = TestSupport::runWithInput(
        ExifTool, {QStringLiteral("-json"), QStringLiteral("-binary"), QStringLiteral("-G0"), path}, {}, &exitCode);
    return exitCode == 0 ? out : QByteArray();
}

} // namespace

class TestExifTool : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_jpeg;
    QString m_png;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // This text is what the PNG:Description check finds later; the accented letters here and
        // in the file name put non-ASCII characters through the whole path.
        image.setText(QStringLiteral("Description"), QStringLiteral("Quorvex fixture \u00e9"));
        m_jpeg = m_folder.filePath(QStringLiteral("photo \u00e9.jpg"));
        m_png = m_folder.filePath(QStringLiteral("shot.png"));
        QVERIFY(image.save(m_jpeg, "JPEG"));
        QVERIFY(image.save(m_png, "PNG"));
        // Read once, so that the access time no later read changes is the same for both runs.
        QVERIFY(!TestSupport::readBytes(m_jpeg).isEmpty());
        QVERIFY(!TestSupport::readBytes(m_png).isEmpty());
        // If exiftool is not found the run ends here, because Qt Test skips the test functions
        // when initTestCase fails.
        QVERIFY(ExifParser::isAvailable());
        QCOMPARE(ExifParser::procPath(), ExifTool);
    }

    void sameAnswerAsExiftoolRunDirectly()
    {
        const QByteArray jpeg = directAnswer(m_jpeg);
        const QByteArray png = directAnswer(m_png);
        // Shows that the reference answers are real, since two empty answers would compare equal
        // below.
        QVERIFY(jpeg.contains("\"File:FileType\": \"JPEG\""));
        QVERIFY(png.contains("\"PNG:Description\""));
        ExifParser parser;
        QSignalSpy done(&parser, &ExifParser::done);
        // A true result means only that the request was accepted; the answer is there once done
        // has been emitted.
        QVERIFY(parser.doExif(m_jpeg));
        QVERIFY(done.wait(30000));
        QVERIFY(parser.completed());
        QCOMPARE(parser.result().toUtf8(), jpeg);
        // The same parser takes a second file after the first is complete, and its result then
        // holds the new answer alone.
        QVERIFY(parser.doExif(m_png));
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 30000);
        QCOMPARE(parser.result().toUtf8(), png);
    }

    void unsafePathsRefused_data()
    {
        QTest::addColumn<QString>("name");
        // With the target filled in, this name spans three lines: a.jpg, -o and the target path.
        // In an argument file with one argument per line, the second would be read as an option.
        QTest::newRow("line-feed-option") << QStringLiteral("a.jpg\n-o\n%1");
        QTest::newRow("carriage-return-option") << QStringLiteral("a.jpg\r-o\r%1");
        QTest::newRow("relative-option") << QStringLiteral("-o%1");
    }

    // A downloaded file's name must not add "-o <path>" (a copy written by exiftool).
    void unsafePathsRefused()
    {
        QFETCH(QString, name);
        const QString target = m_folder.filePath(QStringLiteral("written-%1.jpg").arg(QTest::currentDataTag()));
        const QString fileName = name.arg(target);
        // The name that starts with a dash is passed without a folder, because a folder in front
        // would hide the dash.
        const QString path = fileName.startsWith(QLatin1Char('-')) ? fileName : m_folder.filePath(fileName);
        if (!fileName.startsWith(QLatin1Char('-'))) {
            // The target path inside the name brings slashes with it, so the name runs through
            // several folders. They are created and the picture copied there, so the file exists
            // and the refusal cannot be due to a missing one.
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QVERIFY(QFile::copy(m_jpeg, path));
        }
        ExifParser parser;
        QSignalSpy done(&parser, &ExifParser::done);
        QVERIFY(!parser.doExif(path));
        // A harmless request afterwards runs to its end: nothing was queued before it.
        QVERIFY(parser.doExif(m_png));
        QVERIFY(done.wait(30000));
        // One signal for two requests: the refused one does not emit done.
        QCOMPARE(done.size(), 1);
        QVERIFY(!QFile::exists(target));
    }

    void framing_data()
    {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<bool>("quiet");
        QTest::newRow("plain") << QList<QByteArray>{"-json", "/x/a.jpg"} << false;
        // The test for quiet looks inside file names too: my-quest.jpg contains -q and is expected
        // to count.
        QTest::newRow("q-inside-a-name") << QList<QByteArray>{"/x/my-quest.jpg"} << true;
        QTest::newRow("T-option") << QList<QByteArray>{"-T", "/x/a.jpg"} << true;
        QTest::newRow("Quiet-any-case") << QList<QByteArray>{"-Quiet"} << true;
        QTest::newRow("TABLE-any-case") << QList<QByteArray>{"-TABLE"} << true;
        // For the single letter, case matters: -T counts as quiet and -t does not, although the
        // long form is taken in any case.
        QTest::newRow("lower-t-is-not-T") << QList<QByteArray>{"-t"} << false;
    }

    void framing()
    {
        QFETCH(QList<QByteArray>, args);
        QFETCH(bool, quiet);
        // The number is padded to ten digits, so 42 becomes 0000000042. It is echoed to standard
        // output by -echo1 and to standard error by -echo2, so both streams can be matched to the
        // command.
        QByteArray expected = args.join('\n') + "\n-echo1\n{await0000000042}\n-echo2\n{await0000000042}\n";
        // In quiet mode exiftool leaves out its own {ready} line on standard output, so -echo3 has
        // to print one.
        if (quiet)
            expected += "-echo3\n{ready}\n";
        // Standard error gets its end marker from -echo4 in both modes. -execute comes last, as it
        // runs the arguments gathered before it.
        expected += "-echo4\n{ready}\n-execute\n";
        QCOMPARE(ZExifToolProcess::frame(args, 42), expected);
    }

    void channelReading_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<int>("awaitId");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("plain") << QByteArrayList{"{await0000000007}\n", "a\n", "b\n", "{ready}\n"} << 7 << true
                               << QByteArray("a\nb\n");
        // Lines that arrive ahead of the await marker belong to no known command and are dropped.
        QTest::newRow("before-await-dropped")
            << QByteArrayList{"stale\n", "{await0000000003}\n", "x\n", "{ready}\n"} << 3 << true << QByteArray("x\n");
        QTest::newRow("carriage-returns")
            << QByteArrayList{"{await0000000001}\r\n", "a\r\n", "{ready}\r\n"} << 1 << true << QByteArray("a\n");
        // Output without a final line feed runs straight into the marker. The text before it is
        // kept, and lines after it are ignored.
        QTest::newRow("ready-ends-a-line")
            << QByteArrayList{"{await0000000002}\n", "text{ready}\n", "after\n"} << 2 << true << QByteArray("text");
        // A marker whose number cannot be read leaves the id at 0, and the lines after it are not
        // collected.
        QTest::newRow("not-a-number") << QByteArrayList{"{awaitxx}\n", "a\n"} << 0 << false << QByteArray();
        // Output can already be present while ready is false, so ready has to be looked at before
        // the output is used.
        QTest::newRow("unfinished") << QByteArrayList{"{await0000000009}\n", "a\n"} << 9 << false << QByteArray("a\n");
    }

    void channelReading()
    {
        QFETCH(QByteArrayList, lines);
        ExifToolChannel channel;
        for (const QByteArray& line : lines)
            channel.readLine(line);
        QTEST(channel.awaitId(), "awaitId");
        QTEST(channel.ready(), "ready");
        QTEST(channel.output(), "output");
    }

    void driverQueue()
    {
        ZExifToolProcess driver;
        driver.setProgram(ExifTool);
        QCOMPARE(driver.command({"-ver"}), 0); // not started
        QSignalSpy completed(&driver, &ZExifToolProcess::cmdCompleted);
        QSignalSpy finished(&driver, &ZExifToolProcess::finished);
        driver.start();
        QVERIFY(driver.waitForStarted(10000));
        QCOMPARE(driver.command({}), 0);
        // An argument holding a line feed is refused with 0, the same answer as for an empty list
        // or a driver that is not running.
        QCOMPARE(driver.command({"-ver", "\n-o"}), 0);
        // Both commands are handed over without waiting. Ids are positive and rise by one, and the
        // answers come back in the same order.
        const int first = driver.command({"-ver"});
        const int second = driver.command({"-json", "-G0", m_png.toUtf8()});
        QVERIFY(first > 0 && second == first + 1);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 2, 30000);
        // In each recorded signal, argument 0 is the command's id, 2 its standard output and 3 its
        // standard error.
        QCOMPARE(completed.at(0).at(0).toInt(), first);
        QCOMPARE(completed.at(0).at(2).toByteArray(), directAnswer(QStringLiteral("-ver")).isEmpty()
                                                          ? QByteArray("12.57\n")
                                                          : directAnswer(QStringLiteral("-ver")));
        QCOMPARE(completed.at(1).at(0).toInt(), second);
        // A missing file: exiftool's own message on standard error.
        const int missing = driver.command({"-json", m_folder.filePath(QStringLiteral("none.jpg")).toUtf8()});
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 3, 30000);
        QCOMPARE(completed.at(2).at(0).toInt(), missing);
        QVERIFY(completed.at(2).at(3).toByteArray().contains("File not found"));
        // The running command finishes; the queued one is dropped.
        const int running = driver.command({"-ver"});
        driver.command({"-ver"});
        // From here on new commands are refused with 0, even though the process may still be
        // finishing the running one.
        driver.terminate();
        QCOMPARE(driver.command({"-ver"}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        // Three commands were complete before terminate, so the running one can add a fourth; a
        // fifth would mean that the queued one ran as well.
        QVERIFY(completed.size() <= 4);
        if (completed.size() == 4)
            QCOMPARE(completed.at(3).at(0).toInt(), running);
        QCOMPARE(driver.isBusy(), false);
    }

    void missingPrograms_data()
    {
        QTest::addColumn<QString>("exiftool");
        QTest::addColumn<QString>("perl");
        QTest::addColumn<QString>("message");
        QTest::newRow("no-exiftool") << "/nonexistent/exiftool"
                                     << ""
                                     << "ExifTool does not exists or exec permission is missing";
        // A bare name is refused rather than searched for, so the program must be given with its
        // full path.
        QTest::newRow("relative-exiftool") << "exiftool"
                                           << ""
                                           << "ExifTool does not exists or exec permission is missing";
        // A folder can carry the exec permission too, so that permission alone is not enough.
        QTest::newRow("a-folder") << "/usr/bin"
                                  << ""
                                  << "ExifTool does not exists or exec permission is missing";
        QTest::newRow("no-perl") << "/usr/bin/exiftool"
                                 << "/nonexistent/perl"
                                 << "Perl does not exists or exec permission is missing";
    }

    void missingPrograms()
    {
        QFETCH(QString, exiftool);
        QFETCH(QString, perl);
        ZExifToolProcess driver;
        driver.setProgram(exiftool, perl);
        QSignalSpy errors(&driver, &ZExifToolProcess::errorOccurred);
        driver.start();
        // Compared without waiting: the error is signalled before start returns.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().value<QProcess::ProcessError>(), QProcess::FailedToStart);
        QCOMPARE(driver.error(), QProcess::FailedToStart);
        QTEST(driver.errorString(), "message");
        QCOMPARE(driver.state(), QProcess::NotRunning);
    }

    void throughPerl()
    {
        ZExifToolProcess driver;
        // Perl is started with exiftool as its script, and the answer must equal that of the
        // direct run.
        driver.setProgram(ExifTool, QStringLiteral("/usr/bin/perl"));
        QSignalSpy completed(&driver, &ZExifToolProcess::cmdCompleted);
        driver.start();
        QVERIFY(driver.waitForStarted(10000));
        QVERIFY(driver.command({"-json", "-binary", "-G0", m_jpeg.toUtf8()}) > 0);
        QVERIFY(completed.wait(30000));
        QCOMPARE(completed.first().at(2).toByteArray(), directAnswer(m_jpeg));
        // terminate lets the process come to its end, and waiting for that keeps the driver from
        // being destroyed while its process still runs.
        driver.terminate();
        QVERIFY(driver.waitForFinished(30000));
    }
};

QTEST_GUILESS_MAIN(TestExifTool)

#include "tst_exiftool.moc"
