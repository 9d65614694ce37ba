// The environment switches of the rule engine, read once per process: each
// setting runs in a child process of this test program. They decide which
// evaluations trace to the debug log in the service domain's "log" folder,
// which rotates at 5 MiB and never holds a password, cookie or token of the
// traffic; and how much of a body the event contexts carry.

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/rules/RuleEnvironment.h"
#include "core/rules/RuleLogText.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "tests/core/rules/RuleFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// The presence of this variable, not its value, turns the program into the child: main() then
// calls runChild() instead of the tests. The other variables below pass the child its folders and
// its optional steps.
constexpr char ChildVariable[] = "QUORVEX_RULE_SWITCH_CHILD";
constexpr char UserDataVariable[] = "QUORVEX_RULE_USER_DATA";
constexpr char DomainVariable[] = "QUORVEX_RULE_DOMAIN";
// Makes the child set the debug switch itself after its first evaluation, to show that a later
// change of the environment is not picked up.
constexpr char LateDebugVariable[] = "QUORVEX_RULE_LATE_DEBUG";
constexpr char LoginVariable[] = "QUORVEX_RULE_LOGIN";
const QString Domain = QStringLiteral("rules.example");

// The child: evaluates one event of five scopes (and with the login switch the
// passes of the login form), then prints what the bound of body previews is.
int runChild()
{
    // Both values have to be in place before the first evaluation, since the log path is built
    // from them as user data folder, domain and "log".
    FileSystemUtil::UserDataDir = qEnvironmentVariable(UserDataVariable);
    SystemVars::GetInstance()->domain = qEnvironmentVariable(DomainVariable);
    ZOLTRuleEngine engine(RuleFixtures::rulesFixture("debug-rules.json"), nullptr);
    // A failed load ends the child with 3, so the parent's check for exit code 0 reports it
    // instead of an empty trace.
    if (!engine.load())
        return 3;
    // This first evaluation has to come before the late qputenv below. If the order were swapped,
    // the late row of traceSwitches would no longer test that the switches are read once.
    engine.evaluate(ZOLTRuleScope::Request, ZOLTRuleDirection::Outbound, {});
    if (qEnvironmentVariableIsSet(LateDebugVariable))
        qputenv(RuleEnvironment::DebugVariable, "1");
    engine.evaluate(ZOLTRuleScope::RequestHeader, ZOLTRuleDirection::Outbound, {});
    engine.evaluate(ZOLTRuleScope::Response, ZOLTRuleDirection::Inbound, {});
    engine.evaluate(ZOLTRuleScope::PageLoad, ZOLTRuleDirection::Both, {});
    engine.evaluate(ZOLTRuleScope::Navigation, ZOLTRuleDirection::Both, {});
    if (qEnvironmentVariableIsSet(LoginVariable)) {
        const auto login = RuleFixtures::loginExchange();
        // Puts the token into the page context, so it can reach the traced contexts and
        // loginFormRedacted has something to look for besides the form and the cookies.
        engine.setPageContext({{"session_token", RuleFixtures::LoginToken}});
        // The exchange is evaluated first without and then with its bodies, request before
        // response each time.
        for (const bool body : {false, true}) {
            engine.evaluateRequest(login.get(), body);
            engine.evaluateResponse(login.get(), body);
        }
    }
    auto exchange = std::make_unique<RequestResponse>(1, QString(), 0, 0, "POST", QUrl("https://a.test/"), QUrl(),
                                                      QUrl(), 0, 0, QString(), QString());
    // 70000 bytes is more than the default bound of 65536, so the cut shows in the reported size,
    // and less than the cap of 16777216, so there the whole body comes through.
    exchange->setRequestBody(QByteArray(70000, 'x'));
    // The body is plain ASCII, so the character count of the string equals its byte count.
    const QJsonObject report{
        {"previewBytes", ZOLTRuleText::maximumRuleBodyPreviewBytes()},
        {"contextBodyBytes",
         ZOLTRuleEngine::requestContext(exchange.get(), true).value("request_body").toString().size()}};
    // The parent parses all of standard output as one JSON document, so nothing else may be
    // printed there; extra text would leave the report empty and its numbers 0.
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

struct ChildRun
{
    // Stays -1 when the child does not start, runs out of time or crashes, so a comparison with 0
    // fails in each of these cases.
    int exitCode = -1;
    QJsonObject report;
    QByteArray standardError;
};

// Runs the child with the ZOLT_RULE_* variables of the row only.
ChildRun runChildWith(const QMap<QString, QString>& variables, const QString& userData, const QString& domain,
                      const QString& home = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Clears switches inherited from the shell that runs the tests; otherwise a row that leaves a
    // variable unset would depend on the developer's environment.
    for (const char* name :
         {RuleEnvironment::DebugVariable, RuleEnvironment::DebugScopeVariable, RuleEnvironment::DevLogVariable,
          RuleEnvironment::BodyPreviewBytesVariable, RuleEnvironment::MaxBodyBytesVariable})
        environment.remove(name);
    // Comes after the removal, or the row's own values would be lost. An empty value is still
    // inserted, which makes the variable set but empty rather than absent.
    for (auto variable = variables.begin(); variable != variables.end(); ++variable)
        environment.insert(variable.key(), variable.value());
    environment.insert(ChildVariable, "1");
    environment.insert(UserDataVariable, userData);
    environment.insert(DomainVariable, domain);
    if (!home.isEmpty())
        environment.insert("HOME", home);
    QProcess child;
    child.setProcessEnvironment(environment);
    // Starts this same executable without arguments, so test names or options given to the parent
    // do not reach the child.
    child.start(QCoreApplication::applicationFilePath(), {});
    ChildRun run;
    // False after 60 seconds or when the child could not start. The second wait after kill() lets
    // the process end before the QProcess object is destroyed.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    // exitCode() means something only after a normal exit, so a crash is mapped to -1.
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.report = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    run.standardError = child.readAllStandardError();
    return run;
}

QString logFolder(const QString& userData, const QString& domain)
{
    return userData + '/' + domain + "/log";
}

// A missing file and an empty one both give an empty array; a test that must tell them apart
// checks for the file itself.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The scopes whose evaluations the log traced, in order.
QStringList tracedScopes(const QByteArray& log)
{
    QStringList scopes;
    // Matches the opening line of an evaluation only: "evaluate done scope=..." does not fit, so
    // each evaluation counts once. The multiline option lets ^ match at every line start, not just
    // at the start of the log.
    static const QRegularExpression Evaluate(
        R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[ZOLT_RULE_DEBUG\] evaluate scope=(\w+) direction=)",
        QRegularExpression::MultilineOption);
    auto lines = Evaluate.globalMatch(QString::fromUtf8(log));
    while (lines.hasNext())
        scopes << lines.next().captured(1);
    return scopes;
}

} // namespace

// Each test starts at least one fresh child, because a process that has read its switches cannot
// show another setting. Results come back through the exit code, the JSON report, standard error
// and the log file in a temporary folder.
class TestRuleSwitches : public QObject
{
    Q_OBJECT

private slots:
    // A null QString in a row means the variable is not set, while "" means it is set and empty.
    // traceSwitches() tells them apart with isNull(), so the two must not be interchanged here.
    void traceSwitches_data()
    {
        QTest::addColumn<QString>("debug");
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("devLog");
        QTest::addColumn<bool>("late");
        QTest::addColumn<QStringList>("traced");
        // Same order as the evaluate calls in runChild(); the lists are compared in order, so a
        // change there needs the same change here.
        const QStringList all{"Request", "RequestHeader", "Response", "PageLoad", "Navigation"};
        QTest::newRow("nothing set") << QString() << QString() << QString() << false << QStringList();
        QTest::newRow("debug true") << "true" << QString() << QString() << false << QStringList();
        QTest::newRow("debug 01") << "01" << QString() << QString() << false << QStringList();
        QTest::newRow("debug with a blank") << " 1" << QString() << QString() << false << QStringList();
        QTest::newRow("debug 1") << "1" << QString() << QString() << false << all;
        QTest::newRow("debug 1, empty scope") << "1"
                                              << "" << QString() << false << all;
        // The scope name is matched without regard to case or surrounding blanks: " request "
        // selects Request, and not RequestHeader, which merely begins with it.
        QTest::newRow("debug 1, scope request") << "1"
                                                << " request " << QString() << false << QStringList{"Request"};
        // Without the login switch the child evaluates no event of this scope, so the filter
        // leaves nothing to trace.
        QTest::newRow("debug 1, scope response_body") << "1"
                                                      << "response_body" << QString() << false << QStringList();
        // The dev log switch alone traces the page scopes, without the debug switch.
        QTest::newRow("dev log") << QString() << QString() << "1" << false << QStringList{"PageLoad", "Navigation"};
        // The switches add up: the scope filter limits what debug traces to Request but does not
        // take away the two scopes of the dev log.
        QTest::newRow("dev log, debug, scope Request")
            << "1"
            << "Request"
            << "1" << false << QStringList{"Request", "PageLoad", "Navigation"};
        QTest::newRow("debug set after the first evaluation")
            << QString() << QString() << QString() << true << QStringList();
    }
    void traceSwitches()
    {
        QFETCH(QString, debug);
        QFETCH(QString, scope);
        QFETCH(QString, devLog);
        QFETCH(bool, late);
        QFETCH(QStringList, traced);
        QMap<QString, QString> variables;
        if (!debug.isNull())
            variables.insert(RuleEnvironment::DebugVariable, debug);
        if (!scope.isNull())
            variables.insert(RuleEnvironment::DebugScopeVariable, scope);
        if (!devLog.isNull())
            variables.insert(RuleEnvironment::DevLogVariable, devLog);
        if (late)
            variables.insert(LateDebugVariable, "1");
        QTemporaryDir userData;
        const ChildRun run = runChildWith(variables, userData.path(), Domain);
        QCOMPARE(run.exitCode, 0);
        const QString logPath = logFolder(userData.path(), Domain) + '/' + RuleEnvironment::DebugLogFileName;
        QCOMPARE(tracedScopes(readAll(logPath)), traced);
        // An empty list could also come from a log without evaluation lines, so the file itself
        // must be absent too.
        if (traced.isEmpty())
            QVERIFY(!QFileInfo::exists(logPath));
    }

    // The lines of one traced evaluation, in the order they are written.
    void traceLines()
    {
        QTemporaryDir userData;
        QCOMPARE(runChildWith({{RuleEnvironment::DebugVariable, "1"}, {RuleEnvironment::DebugScopeVariable, "Request"}},
                              userData.path(), Domain)
                     .exitCode,
                 0);
        const QString log =
            QString::fromUtf8(readAll(logFolder(userData.path(), Domain) + '/' + RuleEnvironment::DebugLogFileName));
        const QStringList lines = log.split('\n', Qt::SkipEmptyParts);
        QStringList messages;
        // Drops the first field, the timestamp, which differs from run to run; the rest of the
        // line is compared exactly.
        for (const QString& line : lines)
            messages << line.section(' ', 1);
        // With an empty context "has_body" is missing, so the "and" stops at its first operand and
        // yields null: login-request does not match. The next two rules are skipped for their
        // target and for being disabled, which leaves one match. Any extra, missing or reordered
        // line fails the test.
        QCOMPARE(
            messages,
            QStringList({"[ZOLT_RULE_DEBUG] evaluate scope=Request direction=Outbound context={}",
                         "[ZOLT_RULE_DEBUG] match rule=request name=Any request scope=Request actions=1",
                         "[ZOLT_RULE_DEBUG] conditions rule=login-request name= scope=Request matched=false "
                         "result=null logic={\"and\":[{\"var\":\"has_body\"},{\"in\":[\"/login\",{\"var\":"
                         "\"request_url\"}]}]} data={}",
                         "[ZOLT_RULE_DEBUG] skip rule=login-cookie name= reason=target domain=accounts.example.test "
                         "url=*",
                         "[ZOLT_RULE_DEBUG] skip rule=skipped name= reason=runtime-disabled",
                         "[ZOLT_RULE_DEBUG] evaluate done scope=Request matches=1"}));
    }

    // Null again stands for unset and "" for set but empty. A preview value that is set but
    // unusable (0, negative, not a number, empty) gives the default of 65536 and does not fall
    // back to the maximum of 1024.
    void previewBound_data()
    {
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<int>("bound");
        QTest::newRow("neither") << QString() << QString() << 65536;
        QTest::newRow("preview 0") << "0"
                                   << "1024" << 65536;
        QTest::newRow("preview -5") << "-5"
                                    << "1024" << 65536;
        QTest::newRow("preview abc") << "abc"
                                     << "1024" << 65536;
        QTest::newRow("preview empty") << ""
                                       << "1024" << 65536;
        // The maximum counts only when the preview variable is not set at all.
        QTest::newRow("maximum only") << QString() << "1024" << 1024;
        QTest::newRow("preview wins") << "300"
                                      << "1024" << 300;
        // Larger values are cut to 16777216 bytes, which is 16 MiB.
        QTest::newRow("preview too large") << "20000000" << QString() << 16777216;
    }
    void previewBound()
    {
        QFETCH(QString, preview);
        QFETCH(QString, maximum);
        QFETCH(int, bound);
        QMap<QString, QString> variables;
        if (!preview.isNull())
            variables.insert(RuleEnvironment::BodyPreviewBytesVariable, preview);
        if (!maximum.isNull())
            variables.insert(RuleEnvironment::MaxBodyBytesVariable, maximum);
        QTemporaryDir userData;
        const ChildRun run = runChildWith(variables, userData.path(), Domain);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.report.value("previewBytes").toInt(), bound);
        // The child's body has 70000 bytes: a bound of 300 gives 300, while a bound of 16777216
        // gives 70000.
        QCOMPARE(run.report.value("contextBodyBytes").toInt(), qMin(bound, 70000));
    }

    // A blank service domain writes under "zolt", a blank user data folder under
    // the home folder; a folder that cannot be made loses only the file line.
    void logFolders()
    {
        const QMap<QString, QString> debug{{RuleEnvironment::DebugVariable, "1"}};
        QTemporaryDir userData;
        QCOMPARE(runChildWith(debug, userData.path(), "  ").exitCode, 0);
        // The blanks must not become a folder name of their own.
        QVERIFY(QFileInfo::exists(userData.filePath(QString("  /log/") + RuleEnvironment::DebugLogFileName)) == false);
        QVERIFY(QFileInfo::exists(userData.filePath(QString("zolt/log/") + RuleEnvironment::DebugLogFileName)));

        // HOME points to a temporary folder, so the child's fallback does not write into the real
        // home folder of whoever runs the tests.
        QTemporaryDir home;
        QCOMPARE(runChildWith(debug, " ", Domain, home.path()).exitCode, 0);
        QVERIFY(QFileInfo::exists(logFolder(home.path(), Domain) + '/' + RuleEnvironment::DebugLogFileName));

        QTemporaryDir blocked;
        // A regular file serves as the user data folder, so no folder can be created below it. The
        // child must still exit with 0 and write its trace to standard error.
        const QString notAFolder = RuleFixtures::writeFile(blocked.filePath("file"), "x");
        const ChildRun run = runChildWith(debug, notAFolder, Domain);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.standardError.contains("[ZOLT_RULE_DEBUG] evaluate scope=Navigation"), run.standardError);
    }

    // A current file of 5,242,880 bytes or more moves to the previous name
    // (replacing it) before the next line; a smaller one is appended to.
    void rotation()
    {
        QTemporaryDir userData;
        const QString folder = logFolder(userData.path(), Domain);
        QVERIFY(QDir().mkpath(folder));
        const QString current = folder + '/' + RuleEnvironment::DebugLogFileName;
        const QString previous = folder + '/' + RuleEnvironment::PreviousDebugLogFileName;
        const QMap<QString, QString> trace{{RuleEnvironment::DebugVariable, "1"},
                                           {RuleEnvironment::DebugScopeVariable, "Navigation"}};

        // The older content shows that rotation replaces the previous file: the size checked below
        // is exactly that of the moved file, with nothing of the old text added.
        QVERIFY(!RuleFixtures::writeFile(previous, "older generation\n").isEmpty());
        // Exactly at the limit, so the file moves before the first line of the run is written.
        QVERIFY(!RuleFixtures::writeFile(current, QByteArray(RuleEnvironment::DebugLogRotationBytes, '.')).isEmpty());
        QCOMPARE(runChildWith(trace, userData.path(), Domain).exitCode, 0);
        QCOMPARE(QFileInfo(previous).size(), RuleEnvironment::DebugLogRotationBytes);
        QCOMPARE(tracedScopes(readAll(current)), QStringList({"Navigation"}));

        // One byte below the limit: 5,242,878 dots and a newline make 5,242,879 bytes. The first
        // trace line is therefore still appended, which pushes the file over the limit, and the
        // next line moves it. The newline lets the appended line start at a line start, as
        // tracedScopes() needs.
        const QByteArray almostFull = QByteArray(RuleEnvironment::DebugLogRotationBytes - 2, '.') + '\n';
        QVERIFY(!RuleFixtures::writeFile(current, almostFull).isEmpty());
        QCOMPARE(runChildWith(trace, userData.path(), Domain).exitCode, 0);
        const QByteArray rotated = readAll(previous);
        QCOMPARE(rotated.left(almostFull.size()), almostFull);
        QCOMPARE(tracedScopes(rotated), QStringList({"Navigation"}));
        // The evaluation is split across the files: its opening line went with the rotated file,
        // its closing line is in the new one.
        QVERIFY(readAll(current).contains("evaluate done scope=Navigation"));
        QVERIFY(!readAll(current).contains("evaluate scope="));
    }

    // The debug log of a login form's passes holds none of its secrets.
    void loginFormRedacted()
    {
        QTemporaryDir userData;
        const ChildRun run =
            runChildWith({{RuleEnvironment::DebugVariable, "1"}, {LoginVariable, "1"}}, userData.path(), Domain);
        QCOMPARE(run.exitCode, 0);
        const QString logPath = logFolder(userData.path(), Domain) + '/' + RuleEnvironment::DebugLogFileName;
        const QByteArray log = readAll(logPath);
        // These checks come first because a log that is empty or lacks the login passes would hold
        // no secret either, and the search below would prove nothing.
        QVERIFY(log.contains("evaluate scope=RequestBody"));
        QVERIFY(log.contains("match rule=login-body"));
        QVERIFY(log.contains("match rule=login-response"));
        QVERIFY(log.contains("match rule=login-cookie"));
        QVERIFY(log.contains("[redacted]"));
        for (const char* secret : {RuleFixtures::LoginPassword, RuleFixtures::LoginCookie, RuleFixtures::LoginToken,
                                   RuleFixtures::LoginSetCookie}) {
            // grep exits with 1 when it finds no line, 0 when it finds one and 2 on an error such
            // as an unreadable file, so only 1 passes. -F takes the secret as plain text, not as a
            // pattern.
            QProcess grep;
            grep.start("grep", {"-c", "-F", secret, logPath});
            QVERIFY(grep.waitForFinished(30000));
            QVERIFY2(grep.exitCode() == 1, secret);
            // Trace lines go to standard error as well, so it is searched for the same secrets.
            QVERIFY2(!run.standardError.contains(secret), secret);
        }
    }
};

int main(int argc, char* argv[])
{
    // Needed on both paths: the parent takes its own file path from it to start the child, and the
    // child runs the engine under it.
    QCoreApplication app(argc, argv);
    // Has to be decided before the tests run; a child that went on to qExec would start children
    // of its own without end.
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild();
    TestRuleSwitches test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rule_switches.moc"
