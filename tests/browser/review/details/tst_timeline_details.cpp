// Qt Quick Test cases of the timeline's event reports (the tst_*.qml files beside
// this one) over the detail maps of the real timeline model. The fixture
// acquisition has all four sources: its database made by AcquisitionDatabase and
// filled with sqlite3, a cookie timeline and a TLS timeline written by their
// recorders (the TLS observation of the loopback HTTPS fixture site), a 60 s
// desktop recording made by ffmpeg and measured by ffprobe, and recording marks
// in Lithuanian, read back through a library catalogue compiled at test time.

#include "browser/review/AcquisitionTimelineModel.h"
#include "browser/timelines/CookieTimelineRecorder.h"
#include "browser/timelines/TlsCertificateTimelineRecorder.h"
#include "core/db/AcquisitionDatabase.h"
#include "tests/browser/timelines/ChainServer.h"
#include "tests/browser/timelines/TestCertificates.h"
#include "tests/browser/timelines/TimelineTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QResource>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

#include <memory>

namespace {

// The other fixed times count from here: the closing mark lies 60000 ms later and the TLS
// observation 2000 ms later, both within the 60 s recording.
constexpr qint64 RecordingStart = 1797501600000; // 2026-12-17T10:00:00.000Z

// The program's standard output, trimmed; empty with a warning when it failed.
QString output(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!input.isEmpty())
        process.write(input);
    // A program that reads its standard input to the end, as jq does, would otherwise wait for
    // more until the time-out.
    process.closeWriteChannel();
    // A program that cannot be started ends up here too, since waitForFinished() then returns
    // false.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments << "failed:" << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// True only when every byte was accepted. The file is closed on return, so a program started next
// can read it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Makes the acquisition's files in a temporary folder, opens the real model on them and serves
// both to the QML tests. registerCatalogue() has to run before make(), which opens the model. The
// invokable functions read the same files with sqlite3, jq and openssl, so the tests get their
// expected values by a way that does not pass through the model.
class TimelineDetailsFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(QString error READ error CONSTANT)

public:
    // Lithuanian texts of the two recording marks, and one that marks nothing.
    static inline const QString Started = QStringLiteral("Įrašymas pradėtas");
    static inline const QString Ended = QStringLiteral("Įrašymas baigtas");
    // Not among the translations that registerCatalogue() writes, so no entry of the catalogue
    // leads from this text to a source text.
    static inline const QString Paused = QStringLiteral("Įrašymas pristabdytas");

    QObject* model() { return &m_model; }
    QString error() const { return m_error; }

    // A library catalogue of Lithuanian beside the shipped ones, compiled by
    // lrelease and registered under the catalogue folder, before the model
    // reads it.
    bool registerCatalogue()
    {
        // All four files lie in one folder because the .qrc names the .qm without a path, and rcc
        // looks for it beside the .qrc.
        const QString ts = m_dir.filePath(QStringLiteral("lib_lt-fixture.ts"));
        const QString qm = m_dir.filePath(QStringLiteral("lib_lt-fixture.qm"));
        const QString qrc = m_dir.filePath(QStringLiteral("catalogue.qrc"));
        const QString rcc = m_dir.filePath(QStringLiteral("catalogue.rcc"));
        const QString catalogue =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                           "<TS version=\"2.1\" language=\"lt_LT\"><context><name>CustodyEvent</name>"
                           "<message><source>Recording Started</source><translation>%1</translation></message>"
                           "<message><source>Recording Ended</source><translation>%2</translation></message>"
                           "</context></TS>\n")
                .arg(Started, Ended);
        // The .qrc may name the .qm before it exists, as only rcc opens it; that is why lrelease
        // has to run first.
        if (!writeFile(ts, catalogue.toUtf8()) ||
            !writeFile(qrc, "<RCC><qresource prefix=\"/translations\"><file>lib_lt-fixture.qm</file>"
                            "</qresource></RCC>\n"))
            return fail(QStringLiteral("the catalogue sources could not be written"));
        QProcess lrelease;
        lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                       {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
        // The output file is checked as well as the exit code, so a missing .qm is reported as a
        // failure of lrelease and not later as one of rcc.
        if (!lrelease.waitForFinished(60000) || lrelease.exitCode() != 0 || !QFile::exists(qm))
            return fail(QStringLiteral("lrelease failed: ") + QString::fromLocal8Bit(lrelease.readAllStandardError()));
        QProcess compiler;
        // Qt 6 keeps rcc with its library executables, while lrelease lies in the folder for user
        // programs.
        compiler.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc"),
                       {QStringLiteral("-binary"), qrc, QStringLiteral("-o"), rcc});
        if (!compiler.waitForFinished(60000) || compiler.exitCode() != 0)
            return fail(QStringLiteral("rcc failed: ") + QString::fromLocal8Bit(compiler.readAllStandardError()));
        // fail() returns false, so the right-hand side only records the message and the result
        // stays false. Once registered, the catalogue is found as
        // :/translations/lib_lt-fixture.qm.
        return QResource::registerResource(rcc) || fail(QStringLiteral("the catalogue could not be registered"));
    }

    // The order matters: makeRecording() updates the AcquisitionMeta row that makeDatabase()
    // inserts, and the model is opened last, when all the files are finished. The chain stops at
    // the first step that fails.
    bool make()
    {
        m_folder = m_dir.filePath(QStringLiteral("A-1"));
        m_database = m_folder + QStringLiteral("/A-1-DB.sqlite");
        m_cookies = m_folder + QStringLiteral("/A-1-Cookies.sqlite");
        m_certificates = m_folder + QStringLiteral("/A-1-Certificates.sqlite");
        // Making the evidence folder makes m_folder with it, and all the later steps write there.
        if (!QDir().mkpath(m_folder + QStringLiteral("/Evidences/E-1")) || !makeDatabase() || !makeRecording() ||
            !makeCookies() || !makeCertificates())
            return fail(QStringLiteral("the fixture acquisition could not be made"));
        if (!m_model.open(m_database, m_cookies, m_certificates))
            return fail(m_model.error());
        return true;
    }

    // sqlite3 -json of the SQL on "database", "cookies" or "certificates".
    Q_INVOKABLE QString sqliteJson(const QString& file, const QString& sql) const
    {
        // Any name other than "cookies" or "certificates" selects the acquisition database.
        const QString path = file == QLatin1String("cookies")        ? m_cookies
                             : file == QLatin1String("certificates") ? m_certificates
                                                                     : m_database;
        // A dot command of sqlite3 ends with its line, so the SQL has to begin on the next one.
        return SqliteProgram::run(path, QStringLiteral(".mode json\n") + sql);
    }

    // jq -S with the filter over the JSON text.
    Q_INVOKABLE QString jq(const QString& json, const QString& filter = QStringLiteral(".")) const
    {
        // Sorted keys let two JSON texts that differ only in the order of their keys compare as
        // equal strings.
        return output(QStringLiteral("jq"), {QStringLiteral("-S"), filter}, json.toUtf8());
    }

    // The SHA-256 fingerprint of the served leaf as openssl prints it, lower-case
    // without colons.
    Q_INVOKABLE QString leafFingerprint() const { return m_certificateFiles.openssl("leaf.pem", "sha256"); }

    Q_INVOKABLE qint64 recordingDurationMs() const { return m_durationMs; }

private:
    // Returns false so that a caller can record the message and leave in one statement. A later
    // message replaces an earlier one.
    bool fail(const QString& message)
    {
        m_error = message;
        return false;
    }

    bool makeDatabase()
    {
        {
            // AcquisitionDatabase supplies the real table layout. The inner block closes the
            // database and drops this pointer to it before sqlite3 writes to the same file.
            const QSharedPointer<AcquisitionDatabase> created =
                AcquisitionDatabase::create(m_database, QStringLiteral("A-1"), 0, false);
            if (!created->isReady())
                return false;
            created->Close();
        }
        // Only the first evidence row gets its file; whois.txt of the second row is not made.
        if (!writeFile(m_folder + QStringLiteral("/Evidences/E-1/page.txt"), "page text"))
            return false;
        const QString t = QString::number(RecordingStart);
        bool ok = false;
        // The rows cover the uneven cases of a report: NULL, empty and blank fields, a start mark
        // with blanks around its text, an evidence item tied to custody event 1 and one with no
        // event. All values go in through one arg() call: %1 and %2 are the start and end times,
        // %3 to %5 the Lithuanian texts, %6 and %7 placeholder hashes of 64 equal letters.
        SqliteProgram::run(
            m_database,
            QStringLiteral(
                "INSERT INTO ChainOfCustody (ID, TimeStamp_UTC, Event_Type, Event_Description, Source_IP, Remote_IP,"
                " URL, Evidence_Filename, Evidence_Hash_SHA2_256) VALUES"
                " (1, %1, 'Evidence', 'Page source saved', '10.0.0.2', NULL, 'https://site.test/a', 'page.txt', ''),"
                " (2, %1, 'System', '  %3 ', '', NULL, NULL, NULL, '   '),"
                " (3, %2, 'System', '%4', NULL, NULL, NULL, NULL, NULL),"
                " (4, %1, 'System', '%5', NULL, NULL, NULL, NULL, NULL);"
                "INSERT INTO Evidence (ID, Evidence_ID, Case_ID, Acquisition_ID, Event_ID, TimeStamp_UTC, Type,"
                " Description, FileName, FilePath, MD5, SHA2_256, SHA3_256, URL, Page_Title, UA) VALUES"
                " (1, 'E-1', 'C-1', 'A-1', 1, %1, 'PageSource', 'Source of the page', 'page.txt',"
                " '/Evidences/E-1/page.txt', '0123456789abcdef0123456789abcdef', '%6', '%7',"
                " 'https://site.test/a', 'A page', 'Agent/1'),"
                " (2, 'E-2', 'C-1', 'A-1', NULL, %1, 'Whois', '', 'whois.txt', '/Evidences/E-2/whois.txt',"
                " NULL, NULL, NULL, 'https://other.test/', NULL, NULL);"
                "INSERT INTO AcquisitionMeta (AcquisitionID, CreationTime, ClosureTime) VALUES ('A-1', %1, %2);")
                .arg(t, QString::number(RecordingStart + 60000), Started, Ended, Paused, QString(64, QLatin1Char('a')),
                     QString(64, QLatin1Char('b'))),
            &ok);
        return ok;
    }

    // A 60 s recording beside the database; its duration, as ffprobe reads it,
    // is the acquisition's recorded video duration.
    bool makeRecording()
    {
        const QString video = m_folder + QStringLiteral("/A-1-Video.mp4");
        // The result is not looked at here: without a video, ffprobe prints no number and the
        // conversion below fails. One tiny black frame per second keeps the encoding short.
        output(QStringLiteral("ffmpeg"), {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                                          "color=c=black:size=32x32:rate=1", "-t", "60", "-c:v", "mpeg4", video});
        // These options leave the bare number of seconds on standard output; "60.000000", for
        // example, becomes 60000 ms.
        const QString seconds = output(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=duration",
                                                                   "-of", "default=noprint_wrappers=1:nokey=1", video});
        bool ok = false;
        // Empty output from a failed ffprobe sets ok to false, and a duration that rounds to 0 ms
        // is refused as well.
        m_durationMs = qRound64(seconds.toDouble(&ok) * 1000);
        if (!ok || m_durationMs < 1)
            return false;
        // No WHERE is needed, because makeDatabase() inserts the only row of AcquisitionMeta.
        SqliteProgram::run(m_database, QStringLiteral("UPDATE AcquisitionMeta SET VideoDuration=%1;").arg(m_durationMs),
                           &ok);
        return ok;
    }

    // One cookie added after an empty start-up snapshot.
    bool makeCookies()
    {
        // Declared before the recorder and so destroyed after it, since the recorder is given this
        // object's address.
        TimelineTest::ScriptedCookieSource source;
        CookieTimelineRecorder recorder(m_cookies);
        if (!recorder.attachCookieSource(&source, QStringLiteral("main"), QStringLiteral("/profiles/main"), false))
            return false;
        // An empty answer completes the start-up snapshot. The change must wait for the status
        // "succeeded", so that the cookie is recorded as added later and not as part of the
        // snapshot.
        source.answer({});
        if (!QTest::qWaitFor([&recorder] { return recorder.snapshotStatus() == QLatin1String("succeeded"); }, 30000))
            return false;
        // The value holds markup characters, which gives the reports a text that must not be
        // mistaken for formatting.
        source.change(TimelineTest::cookie("sid", "<b>value</b>", QStringLiteral("site.test")), 0);
        return recorder.finalize();
    }

    // The chain that the fixture site serves on 127.0.0.1, as a TLS client sees
    // it, recorded as one observation.
    bool makeCertificates()
    {
        // The certificate files have to exist before the server starts with them, and the URL
        // below is asked for only once it is running.
        if (!m_certificateFiles.make() ||
            !m_server.start(m_certificateFiles.path(QStringLiteral("chain-a.pem")),
                            m_certificateFiles.path(QStringLiteral("leaf.key")), m_dir.path()))
            return false;
        const QUrl url = m_server.url(QStringLiteral("/"));
        QSslSocket socket;
        // The chain comes from certificates made for the test, which no system store knows; with
        // verification on, the handshake would fail.
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted(url.host(), quint16(url.port()));
        if (!socket.waitForEncrypted(30000)) {
            qWarning() << "no TLS connection to the fixture site:" << socket.errorString();
            return false;
        }
        TlsCertificateObservation observation;
        observation.profileId = QStringLiteral("main");
        observation.url = url;
        observation.terminalStatus = QStringLiteral("SUCCEEDED");
        // A fixed time in place of the current one, 10:00:02 UTC on the day of the recording.
        observation.observedAt = QDateTime::fromMSecsSinceEpoch(RecordingStart + 2000, Qt::UTC);
        observation.receivedChain = socket.peerCertificateChain();
        // With verification off there is no separately verified chain, so the received one stands
        // for both and the two recorded chains are equal.
        observation.verifiedChain = observation.receivedChain;
        // Any protocol other than TLS 1.3 is recorded as "TLS 1.2".
        observation.tlsProtocol =
            socket.sessionProtocol() == QSsl::TlsV1_3 ? QStringLiteral("TLS 1.3") : QStringLiteral("TLS 1.2");
        socket.disconnectFromHost();
        // The observation now holds all that was needed from the connection, so the server can
        // stop before the recorder writes.
        m_server.stop();
        TlsCertificateTimelineRecorder recorder(m_certificates);
        return recorder.recordObservation(observation) && recorder.finalize();
    }

    // The first member is destroyed last, so the folder is removed only after the model and the
    // server that use files in it are gone.
    QTemporaryDir m_dir;
    QString m_folder;
    QString m_database;
    QString m_cookies;
    QString m_certificates;
    QString m_error;
    // Zero until makeRecording() has measured the video.
    qint64 m_durationMs = 0;
    TestCertificates m_certificateFiles;
    ChainServer m_server;
    AcquisitionTimelineModel m_model;
};

// Qt Quick Test calls these slots by name. The macro at the end builds this object, and the
// fixture within it, before the application exists, so the real work waits for
// applicationAvailable().
class TimelineDetailsSetup : public QObject
{
    Q_OBJECT

public slots:
    // Programs, sockets and the recorders need a running application, and the model must be ready
    // before any QML loads. A failure only warns here; the QML side can read the reason from
    // fixture.error.
    void applicationAvailable()
    {
        if (!m_fixture.registerCatalogue() || !m_fixture.make())
            qWarning().noquote() << "fixture:" << m_fixture.error();
    }

    // The properties are set before the test file is loaded, so its bindings find them from the
    // start. The context does not take over the fixture, which stays a member of this object, and
    // all the test files share its one model.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &m_fixture);
        engine->rootContext()->setContextProperty(QStringLiteral("lithuanianStarted"), TimelineDetailsFixture::Started);
        engine->rootContext()->setContextProperty(QStringLiteral("lithuanianEnded"), TimelineDetailsFixture::Ended);
    }

private:
    TimelineDetailsFixture m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(timeline_details, TimelineDetailsSetup)
#include "tst_timeline_details.moc"
