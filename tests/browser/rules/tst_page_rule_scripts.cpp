// The rule engine's page scripts in real pages of the engine: reports relayed
// from nested and cross-origin frames, decisions that block or rewrite fetch
// requests, forms submitted once and without secrets, pages without a host,
// and the body transform script. The pages come from loopback fixture sites;
// their request logs show what left the pages.

#include "browser/rules/ZOLTPageRuleHost.h"
#include "browser/rules/ZOLTRuleBridge.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/rules/RuleEnvironment.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>

using namespace WebEngineTest;

namespace {

struct PageEvent
{
    ZOLTRuleScope scope;
    QJsonObject context;
};

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

class TestPageRuleScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void transformScript_data();
    void transformScript();
    void reportingHooks();
    void clickInNestedFrames();
    void crossOriginFrameReportsWithoutValues();
    void fetchBlockedAndTransformed();
    void withoutHost();
    void formSubmittedOnceWithoutSecrets();

private:
    bool load(QWebEnginePage* page, const FixtureSite& site, const QString& path);
    bool pageTrue(QWebEnginePage* page, const QString& script) const { return evaluate(page, script).toBool(); }
    // The events of the scope whose field begins with the value.
    QList<PageEvent> eventsOf(ZOLTRuleScope scope, const QString& field, const QString& value) const;
    QList<QJsonObject> logged(const FixtureSite& site, const QString& path) const;

    FixtureSite m_site;
    FixtureSite m_otherSite;
    QTemporaryDir m_userData;
    ZOLTRuleEngine* m_engine = nullptr;
    ZOLTPageRuleHost* m_host = nullptr;
    QWebEngineProfile* m_profile = nullptr;
    QWebEnginePage* m_page = nullptr;
    QWebEnginePage* m_bare = nullptr;
    QList<PageEvent> m_events;
};

void TestPageRuleScripts::initTestCase()
{
    QVERIFY(m_userData.isValid());
    FileSystemUtil::UserDataDir = m_userData.path();
    SystemVars::GetInstance()->domain = QStringLiteral("zolt");
    const QStringList pages{QStringLiteral("--pages"), TestSupport::fixture(QStringLiteral("rules/pages"))};
    QString error;
    QVERIFY2(m_site.start(&error, pages), qPrintable(error));
    QVERIFY2(m_otherSite.start(&error, pages), qPrintable(error));

    m_engine = new ZOLTRuleEngine(TestSupport::fixture(QStringLiteral("rules/pages-rules.json")), this);
    QVERIFY(m_engine->load());
    QCOMPARE(m_engine->ruleCount(), 4);
    m_host = new ZOLTPageRuleHost(m_engine, this);
    connect(m_host->ruleBridge(), &ZOLTRuleBridge::pageEvent, this,
            [this](ZOLTRuleScope scope, const QJsonObject& context) {
                m_events.append({scope, context});
            });

    m_profile = new QWebEngineProfile(this);
    m_page = new QWebEnginePage(m_profile, this);
    m_bare = new QWebEnginePage(m_profile, this);
    for (QWebEnginePage* page : {m_page, m_bare}) {
        acceptFixtureCertificates(page);
        // Shown pages keep their timers at their own pace.
        page->setVisible(true);
    }
    QVERIFY2(m_host->install(m_page, &error), qPrintable(error));
    // The same scripts without a channel: a page without a host.
    const QList<QWebEngineScript> scripts = ZOLTPageRuleHost::pageScripts(&error);
    QCOMPARE(scripts.size(), 12);
    m_bare->scripts().insert(scripts);
}

void TestPageRuleScripts::cleanupTestCase()
{
    delete m_page;
    delete m_bare;
    m_site.stop();
    m_otherSite.stop();
}

bool TestPageRuleScripts::load(QWebEnginePage* page, const FixtureSite& site, const QString& path)
{
    return loadAndWait(page, site.url(path));
}

QList<PageEvent> TestPageRuleScripts::eventsOf(ZOLTRuleScope scope, const QString& field, const QString& value) const
{
    QList<PageEvent> found;
    for (const PageEvent& event : m_events) {
        if (event.scope == scope && event.context.value(field).toString().startsWith(value))
            found.append(event);
    }
    return found;
}

QList<QJsonObject> TestPageRuleScripts::logged(const FixtureSite& site, const QString& path) const
{
    QList<QJsonObject> entries;
    for (const QJsonObject& entry : site.requestLog()) {
        if (entry.value("path").toString() == path)
            entries.append(entry);
    }
    return entries;
}

void TestPageRuleScripts::transformScript_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two exact transforms in order")
        << "'aa', [{pattern: 'a', replacement: 'b'}, {pattern: 'b', replacement: 'c'}]"
        << "{\"ok\":true,\"text\":\"cc\",\"count\":4,\"error\":\"\"}";
    QTest::newRow("exact mode is literal") << "'1+1=2, 11', [{pattern: '1+1', replacement: 'two'}]"
                                           << "{\"ok\":true,\"text\":\"two=2, 11\",\"count\":1,\"error\":\"\"}";
    QTest::newRow("mode Regex is regex") << "'a1b22', [{pattern: '\\\\d+', mode: 'Regex', replacement: '#'}]"
                                         << "{\"ok\":true,\"text\":\"a#b#\",\"count\":2,\"error\":\"\"}";
    QTest::newRow("case-insensitive") << "'abc ABC', [{pattern: 'abc', replacement: 'x', caseSensitive: false}]"
                                      << "{\"ok\":true,\"text\":\"x x\",\"count\":2,\"error\":\"\"}";
    QTest::newRow("case-sensitive without the member") << "'abc ABC', [{pattern: 'abc', replacement: 'x'}]"
                                                       << "{\"ok\":true,\"text\":\"x ABC\",\"count\":1,\"error\":\"\"}";
    QTest::newRow("group reference taken literally") << "'ab', [{pattern: '(a)', mode: 'regex', replacement: '$1'}]"
                                                     << "{\"ok\":true,\"text\":\"$1b\",\"count\":1,\"error\":\"\"}";
    QTest::newRow("empty pattern after two matches")
        << "'aa', [{pattern: 'a', replacement: 'b'}, {pattern: ''}]"
        << "{\"ok\":false,\"text\":\"aa\",\"count\":2,\"error\":\"Transform pattern is empty\"}";
    QTest::newRow("regex that does not compile")
        << "'a(b', [{pattern: '(', mode: 'regex', replacement: ''}]"
        << "{\"ok\":false,\"text\":\"a(b\",\"count\":0,\"error\":\"Invalid regular expression: /(/";
    QTest::newRow("no list") << "5, 'not a list'"
                             << "{\"ok\":true,\"text\":\"5\",\"count\":0,\"error\":\"\"}";
}

void TestPageRuleScripts::transformScript()
{
    QFETCH(QString, call);
    QFETCH(QString, expected);
    if (!m_page->url().path().endsWith(QLatin1String("fetch.html")))
        QVERIFY(load(m_page, m_site, "/pages/fetch.html"));
    // The engine's own error text is checked by its start.
    const QString result =
        evaluate(m_page, "JSON.stringify(window.__zoltApplyBodyTransforms(" + call + "))").toString();
    QVERIFY2(result.startsWith(expected), qPrintable(result));
}

// The hooks that only report: cookie writes, storage calls, tree changes,
// script errors and chosen files.
void TestPageRuleScripts::reportingHooks()
{
    QVERIFY(load(m_page, m_site, "/pages/hooks.html"));
    QSignalSpy debug(m_host->testBridge(), &ZOLTTestBridge::hookDebug);
    // The tree hook observes from its first timer on, which may come after
    // the load: changes are made until one is reported.
    QTRY_VERIFY_WITH_TIMEOUT((evaluate(m_page, "document.body.setAttribute('data-probe', String(Date.now()))"),
                              !eventsOf(ZOLTRuleScope::DOMMutation, "attribute_name", "data-probe").isEmpty()),
                             20000);
    evaluate(m_page, "cookieWrite(); storageRemove(); manyNodes(); throwError(); rejectString(); chooseFiles();");
    const QString page = m_site.url("/pages/hooks.html").toString();

    QTRY_VERIFY_WITH_TIMEOUT(!eventsOf(ZOLTRuleScope::CookieAccess, "response_set_cookie", "id=42").isEmpty(), 20000);
    const QJsonObject cookie = eventsOf(ZOLTRuleScope::CookieAccess, "response_set_cookie", "id=42").first().context;
    QCOMPARE(cookie.value("cookie_operation").toString(), QStringLiteral("Write"));
    QCOMPARE(cookie.value("cookie_name").toString(), QStringLiteral("id"));
    QCOMPARE(cookie.value("cookie_value").toString(), QStringLiteral("42"));
    QCOMPARE(cookie.value("cookie_path").toString(), QStringLiteral("/"));
    QCOMPARE(cookie.value("cookie_secure").toBool(), true);
    QCOMPARE(cookie.value("cookie_same_site").toString(), QStringLiteral("Lax"));
    QTRY_VERIFY_WITH_TIMEOUT(!eventsOf(ZOLTRuleScope::StorageAccess, "storage_operation", "removeItem").isEmpty(),
                             20000);
    const QJsonObject removal =
        eventsOf(ZOLTRuleScope::StorageAccess, "storage_operation", "removeItem").last().context;
    QCOMPARE(removal.value("storage_value").toString(), QStringLiteral("before-remove"));
    QCOMPARE(removal.value("storage_type").toString(), QStringLiteral("localStorage"));

    // At most 80 changes wait: the newest 80 of the 200 arrive.
    const auto spans = [this, &page] {
        QList<int> numbers;
        for (const PageEvent& event : eventsOf(ZOLTRuleScope::DOMMutation, "page_url", page)) {
            const QString id = event.context.value("element_id").toString();
            if (id.startsWith('n'))
                numbers << id.mid(1).toInt();
        }
        return numbers;
    };
    QTRY_COMPARE_WITH_TIMEOUT(spans().size(), 80, 20000);
    const QList<int> newest = spans();
    QCOMPARE(*std::min_element(newest.begin(), newest.end()), 120);

    QTRY_VERIFY_WITH_TIMEOUT(!eventsOf(ZOLTRuleScope::Error, "error_message", "zolt probe rejection").isEmpty(), 20000);
    QCOMPARE(
        eventsOf(ZOLTRuleScope::Error, "error_message", "zolt probe rejection").first().context.value("error_line"),
        QJsonValue(0));
    QTRY_VERIFY_WITH_TIMEOUT(
        !eventsOf(ZOLTRuleScope::Error, "error_message", "Uncaught Error: zolt probe error").isEmpty(), 20000);
    const QJsonObject thrown =
        eventsOf(ZOLTRuleScope::Error, "error_message", "Uncaught Error: zolt probe error").first().context;
    QVERIFY(thrown.value("error_line").toInt() > 0);
    QVERIFY(thrown.value("error_stack").toString().contains("zolt probe error"));
    QCOMPARE(thrown.value("js_error"), thrown.value("error_message"));

    QTRY_VERIFY_WITH_TIMEOUT(!eventsOf(ZOLTRuleScope::FileUpload, "page_url", page).isEmpty(), 20000);
    const QJsonObject upload = eventsOf(ZOLTRuleScope::FileUpload, "page_url", page).first().context;
    QCOMPARE(upload.value("file_upload_phase").toString(), QStringLiteral("change"));
    QCOMPARE(upload.value("file_count").toInt(), 2);
    QCOMPARE(upload.value("file_name").toString(), QStringLiteral("report.PDF"));
    QCOMPARE(upload.value("file_extension").toString(), QStringLiteral("pdf"));
    QCOMPARE(upload.value("file_size").toInt(), 3);
    QCOMPARE(upload.value("file_type").toString(), QStringLiteral("application/pdf"));
    QCOMPARE(upload.value("selected_element_path").toString(), QStringLiteral("input#upload"));
    // Its field name carries the file-upload hook's test marker.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::any_of(debug.begin(), debug.end(),
                    [](const QList<QVariant>& call) { return call.at(0) == "fileupload" && call.at(1) == "change"; }),
        10000);
}

// A click three frames deep reaches the host once, from the top frame,
// without relay fields.
void TestPageRuleScripts::clickInNestedFrames()
{
    QVERIFY(load(m_page, m_site, "/pages/click-top.html"));
    const QString deep = QStringLiteral("frames[0].frames[0].frames[0]");
    QTRY_VERIFY_WITH_TIMEOUT(pageTrue(m_page, "!!(frames[0] && frames[0].frames[0] && " + deep + " && " + deep +
                                                  ".document.getElementById('deep-button'))"),
                             20000);
    evaluate(m_page, deep + ".document.querySelector('#deep-button b').click()");
    QTRY_COMPARE_WITH_TIMEOUT(eventsOf(ZOLTRuleScope::Click, "element_id", "deep-button").size(), 1, 20000);
    // A click in the top frame goes to the host directly; by the time it has
    // arrived, a second report of the deep click would have too.
    evaluate(m_page, "document.getElementById('top-button').click()");
    QTRY_COMPARE_WITH_TIMEOUT(eventsOf(ZOLTRuleScope::Click, "element_id", "top-button").size(), 1, 20000);
    const QList<PageEvent> deepClicks = eventsOf(ZOLTRuleScope::Click, "element_id", "deep-button");
    QCOMPARE(deepClicks.size(), 1);
    const QJsonObject context = deepClicks.first().context;
    for (const QString& key : context.keys())
        QVERIFY2(!key.startsWith(QLatin1String("__zolt_")), qPrintable(key));
    QVERIFY(context.value("page_url").toString().endsWith(QLatin1String("/pages/click-3.html")));
    QCOMPARE(context.value("element_tag").toString(), QStringLiteral("BUTTON"));
    QCOMPARE(context.value("element_text").toString(), QStringLiteral("Press here"));
    QCOMPARE(context.value("element_class").toString(), QStringLiteral("deep primary"));
    QCOMPARE(context.value("selected_element_path").toString(), QStringLiteral("button#deep-button"));
    QCOMPARE(context.value("is_button").toBool(), true);
    QCOMPARE(context.value("page_domain").toString(), QStringLiteral("127.0.0.1"));
    QVERIFY(m_engine->lastMatchedRule().value("id").toString() == QLatin1String("clicks"));
}

// The cookie and storage reports of a frame of another origin reach its
// parent page (whose own listener hears them) with names and flags only.
void TestPageRuleScripts::crossOriginFrameReportsWithoutValues()
{
    const QString child = m_otherSite.url("/pages/cookie-child.html").toString();
    QUrl parent = m_site.url("/pages/cookie-parent.html");
    parent.setQuery(QUrlQuery{{"frame", child}});
    QVERIFY(loadAndWait(m_page, parent));
    QTRY_VERIFY_WITH_TIMEOUT(logged(m_site, "/echo?relayed-cookie").size() >= 2, 20000);
    bool write = false;
    for (const QJsonObject& entry : logged(m_site, "/echo?relayed-cookie")) {
        const QString body = entry.value("body").toString();
        QVERIFY2(!body.contains("cookie-Value-91"), qPrintable(body));
        const QJsonObject payload = QJsonDocument::fromJson(body.toUtf8()).object().value("payload").toObject();
        QVERIFY(payload.value("page_url").toString().startsWith(child));
        QVERIFY(payload.value("request_cookie").toString().isEmpty());
        QVERIFY(payload.value("cookie_value").toString().isEmpty());
        if (payload.value("cookie_operation").toString() == QLatin1String("Write")) {
            write = true;
            QCOMPARE(payload.value("cookie_name").toString(), QStringLiteral("zolt_probe"));
            QVERIFY(payload.value("response_set_cookie").toString().isEmpty());
            QCOMPARE(payload.value("cookie_path").toString(), QStringLiteral("/"));
            QCOMPARE(payload.value("cookie_secure").toBool(), true);
            QCOMPARE(payload.value("cookie_same_site").toString(), QStringLiteral("None"));
        }
    }
    QVERIFY(write);
    // The host hears the same reports from the parent, also without values.
    QTRY_VERIFY_WITH_TIMEOUT(!eventsOf(ZOLTRuleScope::StorageAccess, "page_url", child).isEmpty(), 20000);
    QVERIFY(!eventsOf(ZOLTRuleScope::CookieAccess, "page_url", child).isEmpty());
    for (const ZOLTRuleScope scope : {ZOLTRuleScope::CookieAccess, ZOLTRuleScope::StorageAccess}) {
        for (const PageEvent& event : eventsOf(scope, "page_url", child)) {
            const QString text = compact(event.context);
            QVERIFY2(!text.contains("cookie-Value-91") && !text.contains("storage-Value-55"), qPrintable(text));
        }
    }
    QCOMPARE(eventsOf(ZOLTRuleScope::StorageAccess, "page_url", child).first().context.value("storage_key").toString(),
             QStringLiteral("zolt_store"));
}

// The host's decisions: block, and a transform of the outgoing body with its
// outcome reported.
void TestPageRuleScripts::fetchBlockedAndTransformed()
{
    QVERIFY(load(m_page, m_site, "/pages/fetch.html"));
    QSignalSpy transforms(m_host->ruleBridge(), &ZOLTRuleBridge::bodyTransformReported);
    evaluate(m_page, "run('blocked', function () { return fetch('/echo?block-me', {method: 'POST', body: 'x'}); })");
    evaluate(m_page, "run('transformed', function () { return fetch('/echo?transform-me', {method: 'POST', "
                     "body: 'a secret-word and secret-word', headers: {'Content-Type': 'text/plain'}}); })");
    evaluate(m_page, "run('bodyless', function () { return fetch('/pages/fetch.html?transform-me'); })");
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(m_page, "results.blocked").toString(),
                              QStringLiteral("error:ZOLT blocked fetch request"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(m_page, "results.transformed").toString().startsWith("ok:"), 20000);
    QCOMPARE(evaluate(m_page, "results.transformed").toString(), QStringLiteral("ok:received 29"));
    QVERIFY(logged(m_site, "/echo?block-me").isEmpty());
    const QList<QJsonObject> sent = logged(m_site, "/echo?transform-me");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().value("body").toString(), QStringLiteral("a public-word and public-word"));
    // A transform for a request without a body fails the call, and says so.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(m_page, "results.bodyless").toString(),
                              QStringLiteral("error:ZOLT translate rule matched a fetch request without a body"),
                              20000);
    QTRY_COMPARE_WITH_TIMEOUT(transforms.size(), 2, 10000);
    QList<QVariantList> reports = transforms;
    std::sort(reports.begin(), reports.end(),
              [](const QVariantList& a, const QVariantList& b) { return a.at(2).toBool() < b.at(2).toBool(); });
    QCOMPARE(reports.first().at(2).toBool(), false);
    QCOMPARE(reports.first().at(4).toString(),
             QStringLiteral("ZOLT translate rule matched a fetch request without a body"));
    const QVariantList& sentReport = reports.last();
    QCOMPARE(sentReport.at(1).toString(), QStringLiteral("outbound"));
    QCOMPARE(sentReport.at(2).toBool(), true);
    QCOMPARE(sentReport.at(3).toLongLong(), 2);
    const QVariantList list = sentReport.at(0).toList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().toMap().value("ruleId").toString(), QStringLiteral("translate-fetch"));

    // An empty transform list reports nothing.
    evaluate(m_page, "__zoltReportBodyTransform([], 'outbound', {ok: true, count: 1});"
                     "__zoltReportBodyTransform([{pattern: 'p'}], 'inbound', {ok: false, count: 0, error: 'e'})");
    QTRY_COMPARE_WITH_TIMEOUT(transforms.size(), 3, 10000);
    QCOMPARE(transforms.last().at(1).toString(), QStringLiteral("inbound"));
    QCOMPARE(transforms.last().at(4).toString(), QStringLiteral("e"));
}

// Without a host, fetch, asynchronous XHR and form submission go on
// unchanged once the 500 ms of their decision have passed.
void TestPageRuleScripts::withoutHost()
{
    QVERIFY(load(m_bare, m_site, "/pages/nohost.html"));
    // The bridge gives up after its 80 tries, 25 ms apart, begun as the page
    // loaded; the next call tries anew.
    evaluate(m_bare, "var asked = Date.now(); __zoltRuleBridge().then(function (bridge) {"
                     " results.bridge = bridge === null ? Date.now() - asked : -1;"
                     " results.cleared = window.__zoltWebChannelObjectsPromise === null;"
                     " results.again = __zoltRuleBridge() instanceof Promise &&"
                     " window.__zoltWebChannelObjectsPromise !== null; })");
    evaluate(m_bare, "noHostFetch(); noHostXhr(); noHostForm();");
    const QList<std::pair<QString, QString>> calls{
        {"fetch", "/echo?nohost-fetch"}, {"xhr", "/echo?nohost-xhr"}, {"form", "/echo?nohost-form"}};
    for (const auto& [name, path] : calls) {
        QTRY_COMPARE_WITH_TIMEOUT(logged(m_site, path).size(), 1, 20000);
        const double started = evaluate(m_bare, "starts." + name).toDouble();
        const double arrived = logged(m_site, path).first().value("time").toDouble() * 1000.0;
        QVERIFY2(arrived - started >= 450 && arrived - started < 1500,
                 qPrintable(name + QStringLiteral(" left after %1 ms").arg(arrived - started)));
    }
    QCOMPARE(logged(m_site, "/echo?nohost-fetch").first().value("body").toString(), QStringLiteral("fetch-body"));
    QCOMPARE(logged(m_site, "/echo?nohost-xhr").first().value("body").toString(), QStringLiteral("xhr-body"));
    QCOMPARE(logged(m_site, "/echo?nohost-form").first().value("body").toString(), QStringLiteral("field=form-field"));
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(m_bare, "results.fetch").toString(), QStringLiteral("received 10"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(m_bare, "results.xhr").toString(), QStringLiteral("received 8"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(m_bare, "results.bridge !== undefined").toBool(), 20000);
    const int waited = evaluate(m_bare, "results.bridge").toInt();
    QVERIFY2(waited >= 1500 && waited < 6000, qPrintable(QString::number(waited)));
    QVERIFY(pageTrue(m_bare, "results.cleared && results.again"));
}

// A page that sends its form by fetch and cancels the submission sends once;
// passwords and one-time codes are in no payload and no debug log line.
void TestPageRuleScripts::formSubmittedOnceWithoutSecrets()
{
    QVERIFY(load(m_page, m_site, "/pages/form.html"));
    evaluate(m_page, "document.getElementById('pass').click(); document.getElementById('code').click();");
    evaluate(m_page, "document.getElementById('go').click()");
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(m_page, "window.sent").toInt(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(eventsOf(ZOLTRuleScope::Click, "element_id", "code").size(), 1, 20000);
    // Timers run in order: once this one has fired, a second run of the
    // page's handler would have happened.
    evaluate(m_page, "setTimeout(function () { window.settled = true; }, 100)");
    QTRY_VERIFY_WITH_TIMEOUT(pageTrue(m_page, "window.settled === true"), 10000);
    QCOMPARE(evaluate(m_page, "window.handlerRuns").toInt(), 1);
    QCOMPARE(evaluate(m_page, "window.sent").toInt(), 1);
    QCOMPARE(logged(m_site, "/echo?form=fetch").size(), 1);
    QVERIFY(logged(m_site, "/echo?form=native").isEmpty());

    const QList<PageEvent> forms = eventsOf(ZOLTRuleScope::FormSubmit, "form_id", "login");
    QCOMPARE(forms.size(), 1);
    const QJsonObject form = forms.first().context;
    QCOMPARE(form.value("input_value").toString(), QStringLiteral("alice"));
    QCOMPARE(form.value("input_name").toString(), QStringLiteral("user\npass\ncode"));
    QCOMPARE(form.value("username_value").toString(), QStringLiteral("alice"));
    QCOMPARE(form.value("password_present").toBool(), true);
    QCOMPARE(form.value("otp_present").toBool(), true);
    QCOMPARE(form.value("submit_button_text").toString(), QStringLiteral("Sign in"));
    QCOMPARE(eventsOf(ZOLTRuleScope::Click, "element_id", "pass").first().context.value("element_text").toString(),
             QString());
    for (const PageEvent& event : std::as_const(m_events)) {
        const QString text = compact(event.context);
        QVERIFY2(!text.contains("pw-Secret-42") && !text.contains("otp-Code-913"), qPrintable(text));
    }
    const QString debugLog = m_userData.filePath(QStringLiteral("zolt/log/") + RuleEnvironment::DebugLogFileName);
    const QByteArray trace = TestSupport::readBytes(debugLog);
    QVERIFY(trace.contains("scope=FormSubmit"));
    QVERIFY(trace.contains("rule=login-form"));
    QVERIFY(!trace.contains("pw-Secret-42"));
    QVERIFY(!trace.contains("otp-Code-913"));
}

int main(int argc, char* argv[])
{
    // The rule engine's switches are read once: every evaluation is traced.
    qputenv(RuleEnvironment::DebugVariable, "1");
    prepareEngine("--disable-background-timer-throttling --disable-renderer-backgrounding");
    QGuiApplication app(argc, argv);
    TestPageRuleScripts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_page_rule_scripts.moc"
