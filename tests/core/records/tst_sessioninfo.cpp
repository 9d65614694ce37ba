// The session record, the environment contract of a browser session (written
// here, read back in a child process with its secrets handed over beside it;
// every name read is one that is written),
// the ids that may name folders and the cloud launch document.

#include "core/library/SessionVariables.h"
#include "core/process/SecretHandover.h"
#include "core/records/Hash.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Marks a process as the child half of the round trip. main() looks only at whether it is set, so
// the value "1" has no meaning of its own.
const char* const ChildVariable = "TST_SESSIONINFO_CHILD";

// Flattens a contract to JSON so that two processes can compare it as a whole: the child prints
// its copy through this function and the parent runs its own copy through it too. A field left out
// here is missing on both sides and so goes unchecked. readerRules() also looks single fields up
// by these keys.
QJsonObject toJson(const SessionEnvironment& e)
{
    QJsonObject o{{"caseId", e.caseId},
                  {"acquisitionId", e.acquisitionId},
                  {"acquisitionName", e.acquisitionName},
                  {"acquisitionStartedAt", e.acquisitionStartedAt},
                  {"acquisitionType", e.acquisitionType},
                  {"userName", e.userName},
                  {"userSurname", e.userSurname},
                  {"userEmail", e.userEmail},
                  {"token", e.token},
                  {"telemetrySessionId", e.telemetrySessionId},
                  {"isReview", e.isReview},
                  {"captureMode", e.captureMode},
                  {"captureProcessName", e.captureProcessName},
                  {"captureWindowTitle", e.captureWindowTitle},
                  {"captureMonitorName", e.captureMonitorName},
                  {"captureMonitorResolution", e.captureMonitorResolution},
                  {"domainName", e.domainName},
                  {"automate", e.automate},
                  {"doVideo", e.doVideo},
                  {"doWhois", e.doWhois},
                  {"doNetwork", e.doNetwork},
                  {"doAutoTest", e.doAutoTest},
                  {"doOnlineReport", e.doOnlineReport},
                  {"torEnabled", e.torEnabled},
                  {"doSysInfo", e.doSysInfo},
                  {"doCertificates", e.doCertificates},
                  {"doRequestResponse", e.doRequestResponse},
                  {"doApplicationNetworkHar", e.doApplicationNetworkHar},
                  {"doChromiumNetLog", e.doChromiumNetLog},
                  {"doRealtimeEvidenceTimestamp", e.doRealtimeEvidenceTimestamp},
                  {"doSendReportByMail", e.doSendReportByMail},
                  {"doDeepCookiesCollection", e.doDeepCookiesCollection},
                  {"cookieConsentAction", e.cookieConsentAction},
                  {"contentLanguage", e.contentLanguage},
                  {"secureDownload", e.secureDownload},
                  {"secureDownloadPassword", e.secureDownloadPassword},
                  {"screen", e.screen},
                  {"i2p", e.i2p},
                  {"i2pOutproxy", e.i2pOutproxy}};
    // The optional members get a key only when they are set. An absent value and an empty one
    // therefore stay different in the comparison, which a default such as "" would hide.
    if (e.mobileDevice)
        o.insert("mobileDevice", *e.mobileDevice);
    if (e.mail)
        o.insert("mail", QJsonObject{{"type", e.mail->type},
                                     {"server", e.mail->server},
                                     {"port", e.mail->port},
                                     {"user", e.mail->user},
                                     {"password", e.mail->password}});
    if (e.dnsOverHttps)
        o.insert("doh", QJsonObject{{"servers", e.dnsOverHttps->servers}, {"type", e.dnsOverHttps->type}});
    if (e.batch)
        o.insert(
            "batch",
            QJsonObject{{"url", e.batch->url}, {"dumpImages", e.batch->dumpImages}, {"dumpVideo", e.batch->dumpVideo}});
    if (e.resolution)
        o.insert("resolution", *e.resolution);
    if (e.torPort)
        o.insert("torPort", *e.torPort);
    if (e.acquisitionStartupServer)
        o.insert("acquisitionStartupServer", *e.acquisitionStartupServer);
    if (e.reviewCloseServer)
        o.insert("reviewCloseServer", *e.reviewCloseServer);
    // An engaged but empty list becomes an empty array, while an unset one leaves the key out; the
    // two mean different things to a review.
    if (e.reviewAlteredFiles)
        o.insert("reviewAlteredFiles", QJsonArray::fromStringList(*e.reviewAlteredFiles));
    // The target goes in as text so that its digits do not depend on how a JSON number, often held
    // as a double, keeps a large integer. The region becomes one string in the order x, y, width,
    // height, for example "10 20 300 400".
    if (e.screenCaptureTarget) {
        const QRect& r = e.screenCaptureTarget->region;
        o.insert("screenCaptureTarget",
                 QJsonObject{
                     {"mode", e.screenCaptureTarget->mode},
                     {"target", QString::number(e.screenCaptureTarget->target)},
                     {"processId", e.screenCaptureTarget->processId},
                     {"title", e.screenCaptureTarget->title},
                     {"region", QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())}});
    }
    return o;
}

// Reads the session through its getters, so the parent sees what the program would see after
// applying the contract. Some keys differ from those of the contract's JSON, such as
// "acquisitionStart" for "acquisitionStartedAt"; environmentRoundTrip() looks the values up by the
// names used here.
QJsonObject toJson(const SessionInfo& s)
{
    return {{"caseId", s.caseId()},
            {"acquisitionId", s.acquisitionId()},
            {"acquisitionName", s.acquisitionName()},
            {"acquisitionStart", s.acquisitionStart()},
            {"acquisitionType", s.acquisitionType()},
            {"userName", s.userName()},
            {"userSurname", s.userSurname()},
            {"userEmail", s.userEmail()},
            {"token", s.token()},
            {"telemetrySessionId", s.telemetrySessionId()},
            {"isReview", s.isAcquisitionReview()},
            {"processName", s.screenCaptureProcessName()},
            {"windowTitle", s.screenCaptureWindowTitle()},
            {"monitorName", s.screenCaptureMonitorName()},
            {"monitorResolution", s.screenCaptureMonitorResolution()}};
}

// The child: reads its environment and its secret hand-over as the browser
// program does and prints them.
int runChild()
{
    SystemVars::GetInstance();
    // Collects the secrets named in HandedSecrets from the hand-over; its error text is passed on
    // in the result, where the parent expects it to be empty.
    SecretHandover::Received handed = SecretHandover::receive(SessionVariables::HandedSecrets);
    SessionEnvironment contract = SessionEnvironment::readFrom(QProcessEnvironment::systemEnvironment());
    // Has to come between readFrom(), which leaves the secrets out and returns a fresh contract,
    // and readFromSession(), which copies the contract into the session. Any later and the session
    // would have no token.
    contract.takeSecrets(handed.secrets);
    SessionInfo session("D6.4.6110.4", "2026.11.21");
    session.readFromSession(contract);
    const QJsonObject result{{"session", toJson(session)}, {"contract", toJson(contract)}, {"error", handed.error}};
    // The parent parses the whole of standard output as one JSON document, so nothing else may be
    // printed there. Qt::endl also flushes the stream before the process ends.
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << Qt::endl;
    return 0;
}

// Builds a contract with each of its optional members set, so that the variables written only for
// a set member are covered as well. The argument drives the boolean fields and those that depend
// on them; contractNamesReadAreWritten() uses the same contract to learn which names get written.
SessionEnvironment filledContract(bool flags)
{
    SessionEnvironment e;
    e.caseId = "C-20240101-101010101UTC";
    e.acquisitionId = "A-20240101-111111111UTC";
    // Spaces, letters outside ASCII and the "=" that separates name from value in an environment
    // entry each have to come through unchanged.
    e.acquisitionName = "Name with spaces, ünïcode and = sign";
    e.acquisitionStartedAt = "2024-01-01 11:11:11";
    e.acquisitionType = "App Window Acquisition";
    e.userName = "Ada";
    e.userSurname = "Lovelace";
    e.userEmail = "Ada@Example.test";
    e.token = "token-123";
    e.telemetrySessionId = "telemetry-9";
    e.isReview = flags;
    e.captureMode = "window";
    e.captureProcessName = "firefox";
    e.captureWindowTitle = "Title";
    e.captureMonitorName = "";
    e.captureMonitorResolution = "";
    e.domainName = "example.test";
    e.automate = "/tmp/automation.json";
    e.doVideo = e.doWhois = e.doNetwork = e.doAutoTest = e.doOnlineReport = e.torEnabled = e.doSysInfo =
        e.doCertificates = e.doRequestResponse = e.doApplicationNetworkHar = e.doChromiumNetLog =
            e.doRealtimeEvidenceTimestamp = e.doSendReportByMail = e.doDeepCookiesCollection = flags;
    // 2 is a value the reader keeps; 3 and -1 fall back to 0, as the rows of readerRules_data()
    // show.
    e.cookieConsentAction = flags ? 2 : 0;
    e.contentLanguage = "de-DE";
    e.secureDownload = flags;
    // The password is set only along with secureDownload, because takeSecrets() drops it when
    // secure download is off. A password here with the flags off would come back empty and the two
    // contracts would differ.
    e.secureDownloadPassword = flags ? "s3cret" : "";
    e.screen = 1;
    e.mobileDevice = "emulator-5554";
    e.mail = SessionEnvironment::MailAccount{"IMAP", "127.0.0.1", 1143, "user", "pass"};
    e.dnsOverHttps = SessionEnvironment::DnsOverHttps{"https://doh.test/dns-query", 2};
    // The two dump flags get opposite values, so exchanging them on the way would show: with flags
    // on, dumpImages is true and dumpVideo false.
    e.batch = SessionEnvironment::Batch{"https://example.test/next", flags, !flags};
    e.resolution = "1280x1024x24";
    e.torPort = 9150;
    e.i2p = flags;
    e.i2pOutproxy = flags ? "outproxy.i2p" : "";
    e.acquisitionStartupServer = "qxv-acq-0123456789abcdef0123456789abcdef";
    e.reviewCloseServer = "quorvex-review-01234567-89ab-cdef-0123-456789abcdef";
    // The paths hold a slash, spaces, "=" and a letter outside ASCII, but no line break. Line
    // breaks are escaped on writing and not restored on reading, so such a name would not come
    // back equal; reviewAlteredFiles() covers that case on its own.
    e.reviewAlteredFiles = QStringList{"C-20240101-101010101UTC-archive.zip/A-20240101-111111111UTC-report.pdf",
                                       "Evidences/E-1/page = ünïcode.png"};
    // The target is 2 to the power of 33, which needs more than 32 bits: cut to 32 bits it would
    // become 0 and the comparison would fail. The rectangle has four different numbers, so a
    // changed order shows too.
    e.screenCaptureTarget =
        SessionEnvironment::ScreenCaptureTarget{"region", 8589934592LL, 4321, "Window", QRect(10, 20, 300, 400)};
    return e;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. The tests share the process environment, the SystemVars instance and the
// temporary folder, so a test that changes one of these puts it back or overwrites it before use.
class TestSessionInfo : public QObject
{
    Q_OBJECT

private:
    // Created with the test object and removed with it. The launch document tests keep their file
    // "qz" here, because initTestCase() points TMPDIR at this folder.
    QTemporaryDir m_tmp;

    // Replaces the file "qz", the launch document that SessionInfo reads. A failing QVERIFY in
    // here leaves only this helper: the test is marked as failed but its caller still continues.
    // An existing file must be writable by its owner, which holds for the permissions the tests
    // pass.
    void writeLaunchDocument(const QByteArray& content, QFileDevice::Permissions permissions)
    {
        QFile file(m_tmp.filePath("qz"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        // Set explicitly after writing, so that neither the umask nor the permissions left by an
        // earlier row decide whether the document counts as private.
        QVERIFY(file.setPermissions(permissions));
    }

private slots:
    // Qt Test calls this once before the other slots. The folder in m_tmp already exists by then,
    // so it lies in the original temporary folder and only later lookups go to it. The child
    // process inherits the changed TMPDIR through systemEnvironment().
    void initTestCase()
    {
        SystemVars::GetInstance();
        qputenv("TMPDIR", m_tmp.path().toUtf8()); // the launch document's folder
    }

    void defaults()
    {
        SessionInfo session("D6.4.6110.4", "2026.11.21");
        // No placeholder ids: one never set can name no folder.
        QCOMPARE(session.caseId(), QString());
        QCOMPARE(session.acquisitionId(), QString());
        // With both ids empty the session has to report an error, so code that checks
        // identifierError() before it builds a folder path is stopped.
        QVERIFY(!session.identifierError().isEmpty());
        QCOMPARE(session.version(), "D6.4.6110.4");
        QCOMPARE(session.sessionStart().size(), 18);
        QVERIFY(!session.isKasm());
        QCOMPARE(session.userEmail(), SessionInfo::PlaceholderUserEmail);
    }

    // Every variable of the contract survives the trip to another process; flags
    // travel as "1" and "0".
    void environmentRoundTrip_data()
    {
        // Both rows are needed: a flag that is never written would still pass with flags off,
        // since it reads as false, and one stuck at true would pass with flags on.
        QTest::addColumn<bool>("flags");
        QTest::newRow("flags on") << true;
        QTest::newRow("flags off") << false;
    }

    // Checks the contract in three stages: the variables that writeTo() produces, the contract
    // that the child reads back, and the session the child fills from it. The child is this same
    // executable, started again with ChildVariable set.
    void environmentRoundTrip()
    {
        QFETCH(bool, flags);
        const SessionEnvironment written = filledContract(flags);
        // A copy of the real environment, so the child keeps what it needs to start, and the
        // variables written below do not reach the test process itself.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without this marker the child would run the whole test again and start further children.
        environment.insert(ChildVariable, "1");
        written.writeTo(environment);
        const QString expectedFlag = flags ? "1" : "0";
        for (const char* name : {"VELMO_ISREVIEW", "VELMO_DOVIDEO", "VELMO_TORENABLED", "VELMO_DO_RR",
                                 "VELMO_SECURE_DOWNLOAD", "QUORVEX_I2P", "VELMO_DO_DEEP_COOKIES_COLLECTION"})
            QCOMPARE(environment.value(name), expectedFlag);

        // The secrets travel beside the environment, never in it.
        for (const char* name : SessionVariables::HandedSecrets)
            QVERIFY2(!environment.contains(QLatin1String(name)), name);
        // Compared as a list, so the order of the names counts. The same three names are expected
        // in both rows, although the secure-download password is empty when the flags are off.
        QCOMPARE(written.secrets().keys(),
                 (QList<QByteArray>{"VELMO_MAIL_PASSWORD", "VELMO_SECURE_DOWNLOAD_PASSWORD", "VELMO_TOKEN"}));

        QProcess child;
        QVERIFY(TestSupport::startWithSecrets(child, environment, written.secrets(),
                                              QCoreApplication::applicationFilePath(), {}));
        // Waits up to 30 seconds. On a timeout the check fails and the QProcess destructor kills
        // the child, so none is left running.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        // Output that is not valid JSON gives an empty object here. The error check below would
        // still pass then, since a missing key reads as an empty string; it is the comparison of
        // the contract that fails.
        const QJsonObject result = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
        QCOMPARE(result.value("error").toString(), QString());
        // One comparison covers the plain variables, the optional groups and the secrets that
        // takeSecrets() put back.
        QCOMPARE(result.value("contract").toObject(), toJson(written));

        // The contract arriving intact does not prove that readFromSession() applies it, so the
        // session's own values are compared one by one as well.
        const QJsonObject session = result.value("session").toObject();
        QCOMPARE(session.value("caseId").toString(), written.caseId);
        QCOMPARE(session.value("acquisitionId").toString(), written.acquisitionId);
        QCOMPARE(session.value("acquisitionName").toString(), written.acquisitionName);
        QCOMPARE(session.value("acquisitionStart").toString(), written.acquisitionStartedAt);
        QCOMPARE(session.value("acquisitionType").toString(), written.acquisitionType);
        QCOMPARE(session.value("userName").toString(), written.userName);
        QCOMPARE(session.value("userSurname").toString(), written.userSurname);
        QCOMPARE(session.value("userEmail").toString(), written.userEmail);
        QCOMPARE(session.value("token").toString(), written.token);
        QCOMPARE(session.value("telemetrySessionId").toString(), written.telemetrySessionId);
        QCOMPARE(session.value("isReview").toBool(), flags);
        QCOMPARE(session.value("processName").toString(), "firefox");
        QCOMPARE(session.value("windowTitle").toString(), "Title");
    }

    // Stale channel and capture-target variables never reach a new session.
    void staleVariablesRemoved()
    {
        // Starts from an empty environment with only the stale entries, so the result does not
        // depend on how the test was started.
        QProcessEnvironment environment;
        environment.insert(SessionEnvironment::ReviewCloseServerVariable, "old");
        environment.insert(SessionEnvironment::ScreenCaptureRegionVariable, "1,2,3,4");
        environment.insert(SessionVariables::ReviewAlteredFiles, "old.pdf");
        // A default contract has none of its optional members set. writeTo() therefore has to
        // remove these variables from the environment it is given; merely not inserting them would
        // leave the old values in place.
        SessionEnvironment().writeTo(environment);
        QVERIFY(!environment.contains(SessionEnvironment::ReviewCloseServerVariable));
        QVERIFY(!environment.contains(SessionVariables::ReviewAlteredFiles));
        QVERIFY(!environment.contains(SessionEnvironment::ScreenCaptureRegionVariable));
        // These two were never inserted, so they check the other half: a default contract does not
        // add variables for a device or a mail password it does not have.
        QVERIFY(!environment.contains("VELMO_MOBILE"));
        QVERIFY(!environment.contains("VELMO_MAIL_PASSWORD"));
    }

    // The files of a review of an altered acquisition travel one per line: a
    // line break in a name as "\n", an empty list as an empty value, which a
    // review of an intact acquisition has not at all.
    void reviewAlteredFiles_data()
    {
        // The optional type gives three states: not set, set and empty, and set with names. The
        // "read" column is separate from "written" because a name with a line break comes back
        // changed.
        QTest::addColumn<std::optional<QStringList>>("written");
        QTest::addColumn<QString>("value");
        QTest::addColumn<std::optional<QStringList>>("read");
        QTest::newRow("intact") << std::optional<QStringList>() << QString() << std::optional<QStringList>();
        QTest::newRow("altered, no file named")
            << std::optional<QStringList>(QStringList()) << QString() << std::optional<QStringList>(QStringList());
        // Two names give two lines: the break inside "a\nb.pdf" is written as a backslash and an
        // n, so only the separator is a real line break. Unescaped, the first name would split
        // into "a" and "b.pdf". Reading leaves the escapes as they are, so the names come back in
        // a form fit for display on one line.
        QTest::newRow("line breaks in a name")
            << std::optional<QStringList>(QStringList{"a\nb.pdf", "c\r.png"}) << QStringLiteral("a\\nb.pdf\nc\\r.png")
            << std::optional<QStringList>(QStringList{"a\\nb.pdf", "c\\r.png"});
    }

    void reviewAlteredFiles()
    {
        QFETCH(std::optional<QStringList>, written);
        QFETCH(QString, value);
        QFETCH(std::optional<QStringList>, read);
        SessionEnvironment session;
        session.reviewAlteredFiles = written;
        QProcessEnvironment environment;
        session.writeTo(environment);
        // This check tells the first two rows apart: value() gives an empty string both for a
        // missing variable and for an empty one, and QCOMPARE takes a null and an empty QString as
        // equal.
        QCOMPARE(environment.contains(SessionVariables::ReviewAlteredFiles), bool(written));
        QCOMPARE(environment.value(SessionVariables::ReviewAlteredFiles), value);
        QCOMPARE(SessionEnvironment::readFrom(environment).reviewAlteredFiles, read);
    }

    // Every session variable that the browser reads is one that the case manager's
    // launch writes, but for the overrides of a browser started by hand with a
    // "MAIL=" word. The names are those spelled in the names header.
    void contractNamesReadAreWritten()
    {
        // The names come from the header's text and not from a list kept here, so a variable newly
        // added there takes part in the test without a change to it.
        QFile header(TestSupport::sourceDir() + "/core/library/SessionVariables.h");
        QVERIFY(header.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(header.readAll());
        QProcessEnvironment everything;
        // Captures quoted upper-case names with one of three prefixes, without the quotes:
        // "VELMO_ACQID" in the header gives VELMO_ACQID. A name with another prefix or with
        // lower-case letters is not found and so not checked.
        static const QRegularExpression quotedName(R"re("((?:VELMO|QUORVEX|MAIL)_[A-Z0-9_]+)")re");
        for (auto it = quotedName.globalMatch(text); it.hasNext();)
            everything.insert(it.next().captured(1), "1");
        // Guards against a test that passes on nothing: if the pattern stopped matching, the set
        // of read names would be empty and the loop below would have nothing to object to.
        QVERIFY(everything.contains("VELMO_ACQID") && everything.contains("QUORVEX_ACQUISITION_STARTUP_SERVER"));

        // readFrom() notes in "present" which variables it looked for and found. As the
        // environment holds each name found in the header, the set shows which of them the reader
        // knows.
        const QSet<QString> read = SessionEnvironment::readFrom(everything).present;
        QVERIFY(read.contains("VELMO_ACQID"));
        QProcessEnvironment written;
        filledContract(true).writeTo(written);
        // These names may be read without being written. A name added here is exempt from the
        // check, so it should hold only variables that a user sets by hand.
        const QSet<QString> byHand = {"MAIL_SERVER", "MAIL_PORT", "MAIL_USER", "MAIL_PASSWORD", "MAIL_TYPE"};
        for (const QString& name : read)
            QVERIFY2(written.contains(name) || byHand.contains(name), qPrintable(name + " is read, never written"));
        // The handed secrets are neither read from nor written to an environment.
        for (const char* name : SessionVariables::HandedSecrets) {
            QVERIFY2(!read.contains(QLatin1String(name)), name);
            QVERIFY2(!written.contains(QLatin1String(name)), name);
        }
        // The launch also gives the browser's process its memory tunable.
        QCOMPARE(written.value("GLIBC_TUNABLES"), "glibc.malloc.hugetlb=1");
    }

    // Only a variable that is present changes a field; present and empty clears it.
    void readFromSessionAppliesPresentVariables()
    {
        // Covers the three cases at once: the case id is present and empty, so it is cleared; the
        // user name is present with a value, so it is set; the acquisition id and the token are
        // absent, so they keep their earlier values.
        SessionInfo session("D", "R");
        session.setCaseId("C-20240101-101010101UTC");
        session.setAcquisitionId("A-20240101-111111111UTC");
        session.setToken("kept");
        QProcessEnvironment environment;
        environment.insert("VELMO_CASEID", "");
        environment.insert("VELMO_USERNAME", "Ada");
        session.readFromSession(SessionEnvironment::readFrom(environment));
        QCOMPARE(session.caseId(), QString());
        QCOMPARE(session.acquisitionId(), "A-20240101-111111111UTC");
        QCOMPARE(session.userName(), "Ada");
        QCOMPARE(session.token(), "kept");
    }

    // The case manager takes who the investigator is, and nothing of an acquisition.
    void readIdentityTakesOnlyTheInvestigator()
    {
        // The surname is set beforehand and has no variable below, which shows that readIdentity()
        // too leaves alone what the environment does not mention.
        SessionInfo session("D", "R");
        session.setUserSurname("kept");
        QProcessEnvironment environment;
        environment.insert("VELMO_USERNAME", "Ada");
        environment.insert("VELMO_USEREMAIL", "ada@example.test");
        environment.insert("VELMO_TOKEN", "bearer");
        environment.insert("VELMO_CASEID", "C-20240101-101010101UTC");
        environment.insert("VELMO_ACQID", "A-20240101-111111111UTC");
        // As the case manager reads the environment it is started with.
        SessionEnvironment identity = SessionEnvironment::readFrom(environment);
        // The token is in the environment, but readFrom() ignores it there. It reaches the
        // contract only through secretsIn() and takeSecrets() on the next line, which must
        // therefore run before readIdentity().
        QCOMPARE(identity.token, QString());
        identity.takeSecrets(SessionEnvironment::secretsIn(environment));
        session.readIdentity(identity);
        QCOMPARE(session.userName(), "Ada");
        QCOMPARE(session.userSurname(), "kept");
        QCOMPARE(session.userEmail(), "ada@example.test");
        QCOMPARE(session.token(), "bearer");
        QCOMPARE(session.caseId(), QString());
        QCOMPARE(session.acquisitionId(), QString());
    }

    // Only ids in the identifier form may name the case and acquisition folders.
    void identifiers_data()
    {
        // Rows with a bad acquisition id have a good case id and the other way round, so the start
        // of the error shows that the right id was blamed.
        QTest::addColumn<QString>("caseId");
        QTest::addColumn<QString>("acquisitionId");
        QTest::addColumn<QString>("error"); // start of the error, empty: valid
        const QString goodCase = "C-20240101-101010101UTC";
        const QString badCase = "The case id";
        const QString badAcquisition = "The acquisition id";
        QTest::newRow("both in form") << goodCase << "A-20240101-111111111UTC"
                                      << "";
        QTest::newRow("acquisition missing") << goodCase << "" << badAcquisition;
        QTest::newRow("acquisition as a path") << goodCase << "../x" << badAcquisition;
        QTest::newRow("acquisition cut short") << goodCase << "A-2026" << badAcquisition;
        // Begins with a complete valid id, so it is refused only if the check covers the whole
        // text and not just its start.
        QTest::newRow("acquisition with a folder") << goodCase << "A-20240101-111111111UTC/.." << badAcquisition;
        // Has the right length and only digits where digits belong; it is refused because the date
        // does not exist.
        QTest::newRow("acquisition month 13") << goodCase << "A-20241301-111111111UTC" << badAcquisition;
        QTest::newRow("case id for the acquisition") << goodCase << "C-20240101-111111111UTC" << badAcquisition;
        QTest::newRow("case missing") << ""
                                      << "A-20240101-111111111UTC" << badCase;
        QTest::newRow("case as a path") << "../.."
                                        << "A-20240101-111111111UTC" << badCase;
        // The fixed cloud case id is accepted only while SystemVars says this is a cloud session,
        // which it does not here; cloudSessionIdentifiers() has the opposite case.
        QTest::newRow("cloud case outside the cloud")
            << SessionInfo::CloudCaseId << "A-20240101-111111111UTC" << badCase;
    }

    void identifiers()
    {
        QFETCH(QString, caseId);
        QFETCH(QString, acquisitionId);
        QFETCH(QString, error);
        SessionInfo session("D", "R");
        session.setCaseId(caseId);
        session.setAcquisitionId(acquisitionId);
        // Only the beginning of the message is compared, so its remaining wording can change
        // freely. On a failure the actual message is printed.
        if (error.isEmpty())
            QCOMPARE(session.identifierError(), QString());
        else
            QVERIFY2(session.identifierError().startsWith(error), qPrintable(session.identifierError()));
    }

    // A cloud session's case is the fixed cloud case; its acquisition comes from
    // the launch document, checked there.
    void cloudSessionIdentifiers()
    {
        // The document and the cloud flag must both be in place before the session is constructed:
        // nothing is set or read on the session between its construction and the check.
        writeLaunchDocument(R"json({"acquisitionId": "A-20240101-010101010UTC"})json",
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        SystemVars::GetInstance()->isCloudSession = true;
        // The flag belongs to an instance shared by the whole process. A failing QCOMPARE returns
        // from the slot at once, so the guard is what keeps the tests that follow from running as
        // cloud sessions.
        const auto restore = qScopeGuard([] { SystemVars::GetInstance()->isCloudSession = false; });
        SessionInfo cloud("C", "R");
        QCOMPARE(cloud.identifierError(), QString());
        writeLaunchDocument(R"json({"acquisitionId": "../x"})json", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A new session is needed, because the first one already took its id from the earlier
        // document.
        SessionInfo hostile("C", "R");
        QVERIFY(!hostile.identifierError().isEmpty());
    }

    // Each row sets a single variable to an unusual value. A flag is on only for exactly "1", so
    // "true", "yes" and "01" all read as off, and a cookie consent value outside the known range
    // becomes 0 instead of being clamped to the nearest one.
    void readerRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("expected");
        QTest::newRow("review true") << "VELMO_ISREVIEW"
                                     << "true"
                                     << "isReview" << QJsonValue(false);
        QTest::newRow("review yes") << "VELMO_ISREVIEW"
                                    << "yes"
                                    << "isReview" << QJsonValue(false);
        QTest::newRow("video 01") << "VELMO_DOVIDEO"
                                  << "01"
                                  << "doVideo" << QJsonValue(false);
        QTest::newRow("cookie consent 3") << "VELMO_COOKIE_CONSENT_ACTION"
                                          << "3"
                                          << "cookieConsentAction" << QJsonValue(0);
        QTest::newRow("cookie consent -1") << "VELMO_COOKIE_CONSENT_ACTION"
                                           << "-1"
                                           << "cookieConsentAction" << QJsonValue(0);
        QTest::newRow("secure-download password in the environment") << "VELMO_SECURE_DOWNLOAD_PASSWORD"
                                                                     << "x"
                                                                     << "secureDownloadPassword" << QJsonValue("");
        QTest::newRow("token in the environment") << "VELMO_TOKEN"
                                                  << "x"
                                                  << "token" << QJsonValue("");
    }

    void readerRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(QJsonValue, expected);
        QProcessEnvironment environment;
        environment.insert(name, value);
        // Going through toJson() lets a row name its field as text. A misspelt field name gives an
        // undefined value, which equals none of the expected ones, so the row fails instead of
        // passing unnoticed.
        QCOMPARE(toJson(SessionEnvironment::readFrom(environment)).value(field), expected);
    }

    // What the hand-over gives: each secret is noted as present; the
    // secure-download password counts only with secure download on; a mail
    // password alone makes a mail account.
    void handedSecrets_data()
    {
        QTest::addColumn<bool>("secureDownload");
        QTest::addColumn<bool>("mailServer");
        QTest::newRow("secure download, no mail variables") << true << false;
        QTest::newRow("no secure download, a mail server") << false << true;
    }

    void handedSecrets()
    {
        QFETCH(bool, secureDownload);
        QFETCH(bool, mailServer);
        QProcessEnvironment environment;
        environment.insert("VELMO_SECURE_DOWNLOAD", secureDownload ? "1" : "0");
        if (mailServer)
            environment.insert("VELMO_MAIL_SERVER", "imap.example.test");
        SessionEnvironment session = SessionEnvironment::readFrom(environment);
        QVERIFY(!session.has("VELMO_TOKEN"));
        // The mail password is given as UTF-8 bytes, with two bytes for one letter. Read as UTF-8
        // it has four characters, as expected below; read byte by byte as Latin-1 it would have
        // five.
        session.takeSecrets({{"VELMO_TOKEN", "bearer"},
                             {"VELMO_SECURE_DOWNLOAD_PASSWORD", "archive"},
                             {"VELMO_MAIL_PASSWORD", "p\xc3\xa4ss"}});
        QCOMPARE(session.token, "bearer");
        QVERIFY(session.has("VELMO_TOKEN") && session.has("VELMO_MAIL_PASSWORD"));
        QCOMPARE(session.secureDownloadPassword, secureDownload ? "archive" : "");
        // In the first row no mail variable is set, so the account exists only because of the
        // password and its server is empty. In the second row the password joins the account that
        // the server variable made.
        QVERIFY(session.mail);
        QCOMPARE(session.mail->password, QStringLiteral("p\u00e4ss"));
        QCOMPARE(session.mail->server, mailServer ? "imap.example.test" : "");
        // Nothing handed: nothing present.
        SessionEnvironment none = SessionEnvironment::readFrom(environment);
        none.takeSecrets({});
        QVERIFY(!none.has("VELMO_TOKEN"));
        QCOMPARE(bool(none.mail), mailServer);
    }

    void captureDetails_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("monitorCapture");
        // The mode decides which details are described: for a window the monitor name is ignored,
        // and an empty title still keeps its label. In the next row the region mode does the
        // reverse and ignores process and title.
        QTest::newRow("window with a monitor name") << "window"
                                                    << "proc"
                                                    << ""
                                                    << "HDMI-1"
                                                    << ""
                                                    << "Process: proc; Window title: " << false;
        QTest::newRow("region, resolution only") << "region"
                                                 << "proc"
                                                 << "t"
                                                 << ""
                                                 << "800x600"
                                                 << "Monitor: ; Resolution: 800x600 px" << true;
        // Modes are compared with regard to case: "Window" is not "window", so there is no
        // description and no monitor capture.
        QTest::newRow("unknown mode") << "Window"
                                      << "proc"
                                      << "t"
                                      << "m"
                                      << "r"
                                      << "" << false;
    }

    void captureDetails()
    {
        QFETCH(QString, mode);
        QFETCH(QString, process);
        QFETCH(QString, title);
        QFETCH(QString, monitor);
        QFETCH(QString, resolution);
        QFETCH(QString, description);
        QFETCH(bool, monitorCapture);
        // The details go into the test process's own environment, since readFromSession() without
        // an argument is not given a contract to read from.
        qputenv("VELMO_CAPTURE_INFO_MODE", mode.toUtf8());
        qputenv("VELMO_CAPTURE_INFO_PROCESS_NAME", process.toUtf8());
        qputenv("VELMO_CAPTURE_INFO_WINDOW_TITLE", title.toUtf8());
        qputenv("VELMO_CAPTURE_INFO_MONITOR_NAME", monitor.toUtf8());
        qputenv("VELMO_CAPTURE_INFO_MONITOR_RESOLUTION", resolution.toUtf8());
        SessionInfo session("D", "R");
        session.readFromSession();
        // Unset before the comparisons: a failing QCOMPARE returns at once and would leave these
        // variables behind for later rows and tests.
        for (const char* name :
             {"VELMO_CAPTURE_INFO_MODE", "VELMO_CAPTURE_INFO_PROCESS_NAME", "VELMO_CAPTURE_INFO_WINDOW_TITLE",
              "VELMO_CAPTURE_INFO_MONITOR_NAME", "VELMO_CAPTURE_INFO_MONITOR_RESOLUTION"})
            qunsetenv(name);
        QCOMPARE(session.screenCaptureDescription(), description);
        QCOMPARE(session.hasMonitorCapture(), monitorCapture);
    }

    // A recorded region names its place and size, read from the case
    // manager's variable; a text that is no region, or a region of another
    // mode, leaves the monitor's description as it was.
    void regionDetails_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("description");
        const QString monitor = QStringLiteral("Monitor: screen; Resolution: 1920 x 1080 px");
        // The four numbers are x, y, width and height, so "100,50,640,440" is described as 640 x
        // 440 px with its corner at 100, 50.
        QTest::newRow("region") << "region"
                                << "100,50,640,440"
                                << "Monitor: screen; Resolution: 1920 x 1080 px; Region: 640 x 440 px, its top-left "
                                   "corner at 100, 50 px";
        // A width of 0 makes the rectangle empty. It is treated like a text that cannot be parsed,
        // and the description keeps only the monitor's part.
        QTest::newRow("empty region") << "region"
                                      << "100,50,0,440" << monitor;
        QTest::newRow("not numbers") << "region"
                                     << "a,b,640,440" << monitor;
        QTest::newRow("three values") << "region"
                                      << "100,50,640" << monitor;
        QTest::newRow("whole screen") << "screen"
                                      << "100,50,640,440" << monitor;
    }

    void regionDetails()
    {
        QFETCH(QString, mode);
        QFETCH(QString, region);
        QFETCH(QString, description);
        // Set up before the first qputenv(), so the variables are removed on each way out of the
        // slot, including a failed comparison.
        const auto unset = qScopeGuard([] {
            for (const char* name : {"VELMO_CAPTURE_INFO_MODE", "VELMO_CAPTURE_INFO_MONITOR_NAME",
                                     "VELMO_CAPTURE_INFO_MONITOR_RESOLUTION", "VELMO_CAPTURE_INFO_REGION"})
                qunsetenv(name);
        });
        qputenv("VELMO_CAPTURE_INFO_MODE", mode.toUtf8());
        qputenv("VELMO_CAPTURE_INFO_MONITOR_NAME", "screen");
        qputenv("VELMO_CAPTURE_INFO_MONITOR_RESOLUTION", "1920 x 1080");
        qputenv("VELMO_CAPTURE_INFO_REGION", region.toUtf8());
        SessionInfo session("D", "R");
        session.readFromSession();
        QCOMPARE(session.screenCaptureDescription(), description);
        // What the case manager hands the browser is what it read.
        QProcessEnvironment handed;
        SessionEnvironment environment;
        // Sends the details back the other way, from the session into a new contract and from
        // there into an environment. Where no region was accepted, a missing variable reads as an
        // empty string and so equals an empty region text.
        environment.takeIdentity(session);
        environment.writeTo(handed);
        QCOMPARE(handed.value("VELMO_CAPTURE_INFO_REGION"), session.screenCaptureRegionText());
    }

    void acquisitionIdClearsDetails()
    {
        SessionInfo session("D", "R");
        // The spy counts only signals emitted after it is connected, so it has to exist before the
        // first change.
        QSignalSpy spy(&session, &SessionInfo::acquisitionIdChanged);
        session.setScreenCaptureDetails("window", "proc", "title");
        // Setting the id the session already has is no change: no signal is emitted and the
        // capture details stay. Only the different id below clears them, as they belong to the
        // earlier acquisition, and it emits exactly one signal.
        session.setAcquisitionId(session.acquisitionId());
        QVERIFY(session.hasAppWindowCapture());
        QCOMPARE(spy.count(), 0);
        session.setAcquisitionId("A-20240101-000000000UTC");
        QVERIFY(!session.hasAppWindowCapture());
        QCOMPARE(spy.count(), 1);
        // Set again because the new id has just cleared them; otherwise the next check could not
        // show that setIsAcquisitionReview() keeps them. The short ids used there are not in the
        // identifier form and are stored all the same.
        session.setScreenCaptureDetails("screen", "", "", "HDMI-1", "");
        session.setIsAcquisitionReview(true, "C-1", "A-2"); // stores directly, keeps details
        QVERIFY(session.hasMonitorCapture());
        QCOMPARE(session.acquisitionId(), "A-2");
    }

    void userFolderName()
    {
        SessionInfo session("D", "R");
        session.setUserEmail("");
        // An empty address still gives a usable folder name, "0", and not an empty path component.
        QCOMPARE(session.userEmailForFile(), "0");
        session.setUserEmail("Inv@Example.test");
        // The address is hashed exactly as it was set, without changing its case. Lower-casing it
        // first would give the same user another folder name than before.
        const QString upper = session.userEmailForFile();
        session.setUserEmail("inv@example.test");
        QVERIFY(session.userEmailForFile() != upper);
        QCOMPARE(session.userEmailForFile(), Hash::crc("inv@example.test"));
    }

    // The launch document is read only when private to this user; its acquisition id
    // only in the identifier form; the token never reaches the log.
    void cloudLaunchDocument_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The permissions travel as a plain int, a type that test columns can hold without further
        // registration; the test casts them back.
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("acquisitionId");
        const int privateFile = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Both confidential values end in "SECRET", so a single search of the log covers the token
        // and the password.
        const QByteArray good = R"json({"acquisitionId": "A-20240101-010101010UTC", "language": "it",
            "comment": "c", "acquisitionName": "n", "investigator": "i", "token": "tok-SECRET",
            "password": "pw-SECRET"})json";
        QTest::newRow("private file") << good << privateFile << true << "A-20240101-010101010UTC";
        // Write access for the group or for others makes the reader ignore the document as a
        // whole, so the id, the name and the token all stay empty.
        QTest::newRow("group-writable file") << good << int(privateFile | QFileDevice::WriteGroup) << false << "";
        QTest::newRow("world-writable file") << good << int(privateFile | QFileDevice::WriteOther) << false << "";
        // Here the document itself is accepted and only the id is dropped: the investigator's name
        // is still taken from it.
        QTest::newRow("acquisition id as a path")
            << QByteArray(R"json({"acquisitionId": "../../etc", "investigator": "i"})json") << privateFile << true
            << "";
    }

    void cloudLaunchDocument()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, permissions);
        QFETCH(bool, read);
        QFETCH(QString, acquisitionId);
        writeLaunchDocument(content, QFileDevice::Permissions(permissions));

        // Static because a message handler is a plain function pointer: the lambda cannot capture,
        // so it can reach only static data. The list outlives the row and has to be cleared for
        // each one.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; });
        // Constructed after the handler is installed, so messages from the constructor are
        // searched as well.
        SessionInfo session("C", "R");
        session.readFromKasm();
        // Restored before the first check, because a failing one returns at once and the test
        // framework's later messages would then end up in the list.
        qInstallMessageHandler(previous);

        QVERIFY(!messages.join('\n').contains("SECRET"));
        QCOMPARE(session.acquisitionId(), acquisitionId);
        // The case and the user's address are the fixed cloud values in each row, whether or not
        // the document was read.
        QCOMPARE(session.caseId(), SessionInfo::CloudCaseId);
        QCOMPARE(session.userEmail(), SessionInfo::CloudUserEmail);
        QCOMPARE(session.userName(), read ? "i" : "");
        // The token is expected only where the document was read and also contains one; the last
        // row's document is read but has none.
        QCOMPARE(session.token(), read && content.contains("tok-") ? "tok-SECRET" : "");
    }

    // The link points to a private and valid document, so it is refused for being a link and not
    // for its content or permissions.
    void cloudLaunchDocumentLink()
    {
        writeLaunchDocument(R"json({"investigator": "i"})json", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(QFile::rename(m_tmp.filePath("qz"), m_tmp.filePath("target")));
        QVERIFY(QFile::link(m_tmp.filePath("target"), m_tmp.filePath("qz")));
        QVERIFY(SessionInfo::getKasmConfig().isEmpty());
        // Removes the link and not its target. This also leaves no link behind through which a
        // later writeLaunchDocument() would write.
        QFile::remove(m_tmp.filePath("qz"));
        QVERIFY(SessionInfo::getKasmConfig().isEmpty()); // missing
    }
};

int main(int argc, char* argv[])
{
    // Needed by both roles and so created before the branch; the parent also asks it for the path
    // of the executable to start as the child.
    QCoreApplication app(argc, argv);
    // The child leaves here before a TestSessionInfo exists, so it creates no temporary folder and
    // runs no tests, and its standard output holds only the JSON.
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild();
    TestSessionInfo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessioninfo.moc"
