// The consent reactor script of the browser's resources in a real web view: it
// is assembled as the browser assembles it, run in the consent script world of
// loopback fixture pages and driven through its status, run and stop calls the
// way the consent controller drives it; the page records which of its controls
// were clicked, and the view's console carries the click reports.

#include "browser/consent/CookieConsentController.h"
#include "browser/webengine/WebEngineLayer.h"
#include "forensics/capture/PageScript.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUuid>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QtWebEngineQuick/private/qquickwebenginescriptcollection_p.h>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <memory>
#include <optional>

namespace {

// Feeds rules and overrides from data tables to generated JavaScript and checks the outcome from
// three sides: the state map the reactor returns, the clicks the page noted on its root element,
// and the console lines. A test loads a page, takes a config with a fresh key and token, and
// evaluates the wrapped script in this world; further calls find the reactor by its key in
// globalThis. World 0, the page's own, serves to read or change the page. View, server and both
// line lists are shared by the tests, and load() empties the lists, so a test that counts reports
// has to load first.
constexpr quint32 ConsentWorld = 103;
// Has to equal, character by character, the selector the reactor reports for a match by text: the
// "accept by text" row puts it into the expected report and handling() compares members with ==,
// so even a changed space would fail that row.
const char ControlsSelector[] = "button, input[type=button], input[type=submit], [role=button]";

// Serves the files of tests/fixtures/consent on 127.0.0.1.
class ConsentFixtureServer : public QTcpServer
{
public:
    // Port 0 lets the system choose a free port, so url() gives a usable address only after this
    // has returned true. The handler empties the queue in a loop, as several connections may be
    // waiting by the time it runs. Each socket is the context of its own readyRead connection,
    // which therefore ends with the socket.
    bool start()
    {
        m_root = QDir(TestSupport::fixture(QStringLiteral("consent")));
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        });
        return listen(QHostAddress::LocalHost, 0);
    }

    // The path is given without a leading slash. load() compares the result with the address the
    // view reports, so tests should build addresses here and not by hand.
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path));
    }

private:
    // Runs on each readyRead, so a request may come in pieces; the bytes gather in m_pending until
    // the blank line that ends the header. Only the target in the request line counts, while the
    // method and the other header lines are ignored. For "GET /banner.html?x=1 HTTP/1.1" the
    // target is "/banner.html?x=1" and the file name "banner.html".
    void serve(QTcpSocket* socket)
    {
        // A reference into the hash, created empty on the first data of a socket. It dangles once
        // the entry is removed below, so the target is copied out before that.
        QByteArray& pending = m_pending[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n"))
            return;
        // value(1) gives an empty array when the request line has no second word; the name is then
        // empty too and the answer is the 404.
        const QByteArray target = pending.left(pending.indexOf("\r\n")).split(' ').value(1);
        m_pending.remove(socket);
        const QString name = QString::fromLatin1(target.split('?').value(0)).mid(1);
        QFile file(m_root.filePath(name));
        QByteArray head = "HTTP/1.1 404 Not Found\r\n";
        QByteArray body;
        // The target "/" leaves an empty name, which would stand for the folder itself; it gets
        // the 404 prepared above, as do names with ".." and files that can't be opened.
        if (!name.isEmpty() && !name.contains(QLatin1String("..")) && file.open(QIODevice::ReadOnly)) {
            body = file.readAll();
            head = "HTTP/1.1 200 OK\r\nContent-Type: ";
            head += name.endsWith(QLatin1String(".js")) ? "text/javascript" : "text/html; charset=utf-8";
            // Without no-store a later load of the same page could be answered from the browser's
            // cache instead of by this server.
            head += "\r\nCache-Control: no-store\r\n";
        }
        // One answer per connection: the length and "Connection: close" tell the client where the
        // body ends, and disconnectFromHost() still sends what is waiting to be written before it
        // closes the socket.
        socket->write(head + "Connection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                      body);
        socket->disconnectFromHost();
    }

    QDir m_root;
    // Header bytes received so far, by socket; an entry goes away as soon as its header is
    // complete.
    QHash<QTcpSocket*, QByteArray> m_pending;
};

// A resource that is missing or can't be opened gives an empty string, so in resources() it shows
// up as a failed contains() check.
QString readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The result is pasted into scripts as an object literal, which works because JSON text is also a
// JavaScript expression.
QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The text returned is a function body, not a whole program: it expects a constant named config in
// scope, and what it returns is the first state. Callers have to wrap it, as creationWrapper() and
// the driver in childFrame() do.
QString reactorScript(const QJsonObject& rules, const QJsonObject& overrides)
{
    return CookieConsentController::assembleReactorScript(rules, overrides);
}

// Builds one expression whose value is the new reactor's first state, or {phase:'not-ready'} while
// the document has no body. A reactor already stored under the same key is stopped before the
// script runs, because afterwards the key leads to the new one and the old one could no longer be
// reached; "?." makes this a no-op on the first creation.
QString creationWrapper(const QJsonObject& config, const QString& script)
{
    return QStringLiteral("(() => {if (!document.body) return {phase:'not-ready'}; const config=") + compact(config) +
           QStringLiteral("; globalThis[config.key]?.stop('frame-reinitialized');") + script + QStringLiteral("})()");
}

// Text that doesn't parse gives an empty object and no error, so a typo in a literal surfaces only
// through the checks of the calling test.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The detector of the fixtures' banner: present when #cmp exists, showing when
// it has a height.
QJsonObject bannerRule()
{
    // Only the showing matcher filters on height. A banner that exists but has none is thus
    // present without showing, and the search runs on to its deadline, which is the outcome the
    // "hidden dialog" row of handling() expects.
    return json(R"({"detectors":[{"presentMatcher":{"type":"css","target":{"selector":"#cmp"}},
                   "showingMatcher":{"type":"css","target":{"selector":"#cmp","displayFilter":true}}}]})");
}

// The phases after which polling may stop; any other, such as "searching" or "candidate", counts
// as still going on. The driver script in childFrame() lists the same four names, so a change here
// belongs there as well.
bool finalPhase(const QString& phase)
{
    return phase == QLatin1String("handled") || phase == QLatin1String("failed") || phase == QLatin1String("timeout") ||
           phase == QLatin1String("stopped");
}

} // namespace

// One server, one engine and one view last for the whole run, and Qt Test calls initTestCase()
// before the other slots. handling() reloads its page for each row because a click changes it.
// recognition() and overrideChecks() keep banner.html loaded from row to row, which works because
// their rows click nothing and remove their reactor at the end.
class TestConsentReactor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resources();
    void recognition_data();
    void recognition();
    void handling_data();
    void handling();
    void overrideChecks_data();
    void overrideChecks();
    void protocol();
    void childFrame();

private:
    bool load(const QString& page);
    QVariant evaluate(const QString& script, quint32 world = ConsentWorld);
    // The default deadlines add up to 11.5 seconds, below the 20 seconds after which drive() gives
    // up, so a reactor can end by its own deadline first. Raise them only together with that
    // limit.
    QJsonObject config(int action, int searchMs = 1500, int handlingMs = 10000) const;
    QString pageClicks(const QString& from = QStringLiteral("document"));
    // Creates a reactor and polls it every 50 ms (the controller's pace is
    // 200 ms; the reactor rescans at its own pace whatever the polling), starting
    // the handling once it reports a dialog, until it reaches a final phase.
    QVariantMap drive(const QJsonObject& config, const QJsonObject& rules, const QJsonObject& overrides);

    ConsentFixtureServer m_server;
    QQmlApplicationEngine* m_engine = nullptr;
    // Belongs to the window that m_engine created and is only borrowed here.
    QQuickWebEngineView* m_view = nullptr;
    // The click reports since the last load(), from whichever frame; a subset of m_console.
    QStringList m_reports;
    // All console lines since the last load(); childFrame() looks for the final states of its
    // frames here.
    QStringList m_console;
};

// A failed check here makes Qt Test skip all the other slots, so they can use m_view without
// testing it. The window has a fixed size, which gives the pages a viewport to be laid out in; the
// rules' display filters depend on element heights.
void TestConsentReactor::initTestCase()
{
    QVERIFY(m_server.start());
    m_engine = new QQmlApplicationEngine(this);
    m_engine->loadData("import QtQuick\nimport QtQuick.Window\nimport QtWebEngine\n"
                       "Window { width: 900; height: 700; visible: true\n"
                       " WebEngineView { objectName: \"view\"; anchors.fill: parent } }");
    // Broken QML leaves the list of root objects empty, so the count is checked before first() is
    // called.
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_view = m_engine->rootObjects().first()->findChild<QQuickWebEngineView*>(QStringLiteral("view"));
    QVERIFY(m_view);
    connect(m_view, &QQuickWebEngineView::javaScriptConsoleMessage, this,
            [this](QQuickWebEngineView::JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) {
                // Every line is kept, and those with the report prefix are kept a second time, so
                // that reports can be counted without the page's other output.
                m_console.append(message);
                if (message.startsWith(QLatin1String("QXV-CONSENT:")))
                    m_reports.append(message);
            });
}

// Returns true only if exactly this address finished loading successfully within 30 seconds; a
// failure and a time-out both give false. It runs the event loop while waiting, so console lines
// of the new page are already being collected before it returns.
bool TestConsentReactor::load(const QString& page)
{
    bool done = false;
    bool ok = false;
    const QUrl url = m_server.url(page);
    QMetaObject::Connection connection =
        connect(m_view, &QQuickWebEngineView::loadingChanged, this, [&](const QWebEngineLoadingInfo& info) {
            // Signals for another address, such as the page being left, and the start signal of
            // this one don't end the wait.
            if (info.url() != url || info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                return;
            done = true;
            ok = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
            if (!ok)
                qWarning() << "Loading failed:" << info.url() << info.errorString();
        });
    // Emptied before setUrl(), so that the lists hold nothing of the previous page and lose
    // nothing the new page logs while it loads.
    m_reports.clear();
    m_console.clear();
    m_view->setUrl(url);
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 30000)
        TestSupport::runEventsFor(10);
    // The handler refers to local variables of this call, so it must be gone before they are; a
    // later page load would otherwise write into a dead stack frame.
    disconnect(connection);
    return ok;
}

// Turns the asynchronous script call into a blocking one by running the event loop for up to 10
// seconds. An invalid QVariant may mean that the script could not be started, gave no value or did
// not answer in time. Converted to a map it is empty, which is what drive() tests for.
QVariant TestConsentReactor::evaluate(const QString& script, quint32 world)
{
    // Shared, so that an answer after the time-out has somewhere to go.
    const auto answer = std::make_shared<std::optional<QVariant>>();
    if (!PageScript::run(m_view, world, script, this, [answer](const QVariant& value) { *answer = value; }))
        return QVariant();
    QElapsedTimer timer;
    timer.start();
    // The optional tells "no answer yet" from "answered with an invalid value". A script that
    // yields undefined thus ends the wait at once instead of using up the 10 seconds.
    while (!answer->has_value() && timer.elapsed() < 10000)
        TestSupport::runEventsFor(10);
    return answer->value_or(QVariant());
}

// Action 1 asks for accept-all and 2 for reject-all; 0 is used by the row that expects the action
// to be refused. Each call makes a new id, so a reactor left on the page from an earlier test is
// neither found nor stopped by accident. To replace a reactor on purpose, pass the same config
// object twice.
QJsonObject TestConsentReactor::config(int action, int searchMs, int handlingMs) const
{
    // Id128 writes 32 hexadecimal digits without braces or hyphens, so the key can be put between
    // single quotes in a script as it is. The key names the global that holds the reactor, and the
    // token marks its console reports.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    return QJsonObject{{"action", action},     {"handlingMs", handlingMs},
                       {"host", "127.0.0.1"},  {"key", QStringLiteral("__qxvConsent_") + id},
                       {"searchMs", searchMs}, {"token", id}};
}

// The argument is a JavaScript expression that yields a document, so the same check serves the top
// page and the document of an iframe. A page that recorded no click has no such data attribute,
// which "|| ''" turns into an empty string.
QString TestConsentReactor::pageClicks(const QString& from)
{
    return evaluate(from + QStringLiteral(".documentElement.dataset.clicks || ''"), 0).toString();
}

QVariantMap TestConsentReactor::drive(const QJsonObject& config, const QJsonObject& rules, const QJsonObject& overrides)
{
    const QString key = config.value(QLatin1String("key")).toString();
    // Creation already returns a state, so a reactor that is final at once never enters the loop
    // below.
    QVariantMap state = evaluate(creationWrapper(config, reactorScript(rules, overrides))).toMap();
    bool ran = false;
    QElapsedTimer timer;
    timer.start();
    while (!finalPhase(state.value(QStringLiteral("phase")).toString()) && timer.elapsed() < 20000) {
        // The flag keeps run() to a single call even if a later poll still reports "candidate", so
        // a second click could not be blamed on the test.
        if (state.value(QStringLiteral("phase")).toString() == QLatin1String("candidate") && !ran) {
            ran = true;
            evaluate(QStringLiteral("globalThis['%1']?.run()").arg(key));
        }
        TestSupport::runEventsFor(50);
        state = evaluate(QStringLiteral("globalThis['%1']?.status()").arg(key)).toMap();
        // An empty map means that no reactor answers under this key any more, for instance because
        // the page did not have a body at creation. Polling on would gain nothing, and the empty
        // phase makes the caller's comparison fail.
        if (state.isEmpty())
            break;
    }
    return state;
}

// The scripts are resources of the browser at the paths the controller reads;
// each engine module names the classes the reactor builds on.
void TestConsentReactor::resources()
{
    const QString reactor = readResource(QStringLiteral(":/consent/Reactor.js"));
    // The whole signature is matched, so renaming or reordering a parameter fails here and not
    // only as a script error inside the page.
    QVERIFY(reactor.contains(QLatin1String("function createConsentReactor(config, definitions, directButtons)")));
    // The space after the class name keeps a longer name that merely starts the same way from
    // matching.
    QVERIFY(readResource(QStringLiteral(":/consent/upstream/Tools.js")).contains(QLatin1String("class Tools ")));
    const QString matcher = readResource(QStringLiteral(":/consent/upstream/Matcher.js"));
    for (const char* name :
         {"class Matcher ", "class OnOffMatcher ", "class CssMatcher ", "class CheckboxMatcher ", "class URLMatcher "})
        QVERIFY2(matcher.contains(QLatin1String(name)), name);
    QVERIFY(readResource(QStringLiteral(":/consent/upstream/Detector.js")).contains(QLatin1String("class Detector ")));
    QVERIFY(readResource(QStringLiteral(":/consent/upstream/LICENSE")).contains(QLatin1String("MIT License")));
    // No module keyword survives the assembly (it would be a syntax error in a function body).
    const QString script = reactorScript(QJsonObject{}, QJsonObject{});
    // Only the start of a line is tested, so the words may still occur inside a comment or string.
    for (const QString& line : script.split(QLatin1Char('\n')))
        QVERIFY2(!line.startsWith(QLatin1String("import ")) && !line.startsWith(QLatin1String("export ")),
                 qPrintable(line));
}

void TestConsentReactor::recognition_data()
{
    QTest::addColumn<QString>("present"); // the detector's present matcher(s)
    QTest::addColumn<QString>("phase");   // of the first answer on banner.html
    QTest::addColumn<QString>("matchError");

    const QString candidate = QStringLiteral("candidate");
    const QString searching = QStringLiteral("searching");
    const QString none;
    // Wraps a target in a css matcher. Rows that need a parent, a negation or another matcher type
    // write out the whole matcher instead.
    auto css = [](const char* target) {
        return QStringLiteral(R"({"type":"css","target":%1})").arg(QLatin1String(target));
    };

    // The capitals matter: "WE USE" here and "we  use" in the list row below both have to match
    // the same paragraph, which can only work if case is ignored.
    QTest::newRow("text filter") << css(R"({"selector":"#cmp p","textFilter":"WE USE cookies"})") << candidate << none;
    QTest::newRow("text filter not in the text")
        << css(R"({"selector":"#cmp p","textFilter":"newsletter"})") << searching << none;
    // The label with two spaces is used twice. As a plain string it is compared as it stands and
    // finds nothing; as a list entry in the next row its spaces collapse to "we use" and it
    // matches.
    QTest::newRow("text filter string keeps its spaces")
        << css(R"({"selector":"#cmp p","textFilter":"we  use"})") << searching << none;
    QTest::newRow("text filter list collapses spaces")
        << css(R"({"selector":"#cmp p","textFilter":["newsletter","we  use"]})") << candidate << none;
    QTest::newRow("style filter") << css(R"({"selector":"#cmp","styleFilters":[{"option":"display","value":"block"}]})")
                                  << candidate << none;
    QTest::newRow("negated style filter")
        << css(R"({"selector":"#cmp","styleFilters":[{"option":"display","value":"block","negated":true}]})")
        << searching << none;
    QTest::newRow("child filter") << css(R"({"selector":"div","childFilter":{"target":{"selector":".accept-all"}}})")
                                  << candidate << none;
    QTest::newRow("child filter without child")
        << css(R"({"selector":"#cmp","childFilter":{"target":{"selector":".newsletter"}}})") << searching << none;
    QTest::newRow("negated child filter")
        << css(R"({"selector":"#cmp","childFilter":{"target":{"selector":".accept-all"}},"childFilterNegated":true})")
        << searching << none;
    // :scope makes the child filter look at the element itself, so a paragraph passes when its own
    // text has the word, although it needs no child of that kind.
    QTest::newRow("scope in a child filter")
        << css(R"({"selector":"p","childFilter":{"target":{"selector":":scope","textFilter":"cookies"}}})") << candidate
        << none;
    QTest::newRow("top frame only") << css(R"({"selector":"#cmp","iframeFilter":false})") << candidate << none;
    // banner.html is loaded as the top frame, so a filter that asks for a child frame finds
    // nothing here; childFrame() covers the case where it does.
    QTest::newRow("child frame only") << css(R"({"selector":"#cmp","iframeFilter":true})") << searching << none;
    QTest::newRow("zero height only") << css(R"({"selector":"#cmp","displayFilter":false})") << searching << none;
    QTest::newRow("parent and target")
        << R"({"type":"css","parent":{"selector":"#cmp"},"target":{"selector":".accept-all"}})" << candidate << none;
    QTest::newRow("target outside the parent")
        << R"({"type":"css","parent":{"selector":"#cmp"},"target":{"selector":"body > p"}})" << searching << none;
    QTest::newRow("checked box") << R"({"type":"checkbox","target":{"selector":"#analytics"}})" << candidate << none;
    QTest::newRow("negated checked box") << R"({"type":"checkbox","target":{"selector":"#analytics"},"negated":true})"
                                         << searching << none;
    QTest::newRow("on target") << R"({"type":"onoff","onMatcher":{"target":{"selector":"#analytics"}},
                                   "offMatcher":{"target":{"selector":"#newsletter"}}})"
                               << candidate << none;
    // Both targets exist on the page, so the state can't be decided and the matcher throws. The
    // rule drops out, the phase stays "searching" and the message arrives with the rule's name in
    // front. The two rows that follow reach the same result with no target found and with one
    // matcher left out.
    QTest::newRow("both on and off targets")
        << R"({"type":"onoff","onMatcher":{"target":{"selector":"#analytics"}},"offMatcher":{"target":{"selector":"#cmp"}}})"
        << searching << "a-probe: Found both on and off targets: ";
    QTest::newRow("neither on nor off target")
        << R"({"type":"onoff","onMatcher":{"target":{"selector":"#a"}},"offMatcher":{"target":{"selector":"#b"}}})"
        << searching << "a-probe: Did not find neither on or off targets: ";
    QTest::newRow("off matcher missing") << R"({"type":"onoff","onMatcher":{"target":{"selector":"#analytics"}}})"
                                         << searching << "a-probe: Missing onMatcher/offMatcher on OnOffMatcher: ";
    // The doubled backslashes are JSON escapes inside a raw string, so the engine gets
    // ^127\.0\.0\.\d+$, which fits the host 127.0.0.1.
    QTest::newRow("host by expression") << R"({"type":"url","url":"^127\\.0\\.0\\.\\d+$","regexp":true})" << candidate
                                        << none;
    // One fitting entry of the list is enough, and an entry need only be part of the host:
    // "127.0.0" is contained in 127.0.0.1. The matcher therefore holds, and the negation turns it
    // into no match.
    QTest::newRow("negated host") << R"({"type":"url","url":["example.test","127.0.0"],"negated":true})" << searching
                                  << none;
    QTest::newRow("null matchers skipped")
        << QStringLiteral("[null,%1]").arg(css(R"({"selector":"#cmp"})")) << candidate << none;
    // All matchers of a list have to hold. #cmp is on the page and #newsletter is not, as the "on
    // target" row also relies on, so the pair fails.
    QTest::newRow("every present matcher")
        << QStringLiteral("[%1,%2]").arg(css(R"({"selector":"#cmp"})"), css(R"({"selector":"#newsletter"})"))
        << searching << none;
    // An empty list counts as no match and not as one that holds because nothing contradicts it;
    // otherwise a rule without conditions would be recognised on any page.
    QTest::newRow("no present matcher") << "[]" << searching << none;
}

// The rule engine's finding options and matchers decide whether a dialog is
// recognised; the first answer of a new reactor already reflects the page. A
// matcher that throws leaves its rule out and is reported once.
void TestConsentReactor::recognition()
{
    QFETCH(QString, present);
    QFETCH(QString, phase);
    QFETCH(QString, matchError);

    // The reactors of this test are created but never run, so they click nothing and the page can
    // serve the next row unchanged.
    if (m_server.url(QStringLiteral("banner.html")) != m_view->url())
        QVERIFY(load(QStringLiteral("banner.html")));
    // The column holds either one matcher object or a list. Wrapping it in {"m":...} lets both go
    // through the same parser call and come out as a plain JSON value.
    const QJsonObject detector{
        {"presentMatcher", QJsonDocument::fromJson("{\"m\":" + present.toUtf8() + "}").object().value("m")},
        {"showingMatcher", json(R"({"type":"css","target":{"selector":"#cmp","displayFilter":true}})")}};
    // A literal that doesn't parse leaves the value undefined. Without this check the rows that
    // expect "searching" could pass for that reason alone.
    QVERIFY(detector.value(QLatin1String("presentMatcher")).isObject() ||
            detector.value(QLatin1String("presentMatcher")).isArray());
    const QJsonObject definitions{{"a-probe", QJsonObject{{"detectors", QJsonArray{detector}}}}};
    const QJsonObject configuration = config(1, 5000);
    const QString key = configuration.value(QLatin1String("key")).toString();
    const QVariantMap state =
        evaluate(creationWrapper(configuration,
                                 reactorScript(definitions, json(R"({"rules":{"a-probe":{"accept":".accept-all"}}})"))))
            .toMap();
    // Stopped and removed before the comparisons, because a failing QCOMPARE returns at once and
    // would leave the reactor scanning the page that the next row uses.
    evaluate(QStringLiteral("globalThis['%1']?.stop('native-cleanup'); delete globalThis['%1'];").arg(key));
    QCOMPARE(state.value(QStringLiteral("phase")).toString(), phase);
    // A rule is named only for a recognised dialog; while the search goes on the member has to be
    // empty, even if a matcher of the rule threw.
    QCOMPARE(state.value(QStringLiteral("rule")).toString(),
             phase == QLatin1String("candidate") ? QStringLiteral("a-probe") : QString());
    const QStringList errors = state.value(QStringLiteral("matchErrors")).toStringList();
    QCOMPARE(errors.size(), matchError.isEmpty() ? 0 : 1);
    if (!matchError.isEmpty())
        QVERIFY2(errors.first().startsWith(matchError), qPrintable(errors.first()));
}

void TestConsentReactor::handling_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("rules");     // %1 stands for the banner rule; empty: {"cmp-test":%1}
    QTest::addColumn<QString>("overrides"); // the overrides' "rules" member
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("handlingMs");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("clicks");     // what the page saw clicked
    QTest::addColumn<QString>("report");     // expected members of the click report, or empty for none
    QTest::addColumn<QString>("matchError"); // expected first matcher error, or empty

    const QString both = R"({"cmp-test":{"accept":"#cmp .accept-all","reject":"#cmp .reject-all"}})";
    // "Accept  all" has two spaces on purpose: the report expected by the "accept by text" row
    // says "Accept all", so labels are brought to single spaces before they are compared and
    // reported.
    const QString text = R"({"cmp-test":{"textFallback":{"accept":["Accept  all"],"reject":["Reject all"]}}})";
    const QString failed = QStringLiteral("failed");
    const QString timeout = QStringLiteral("timeout");
    const QString none;

    QTest::newRow("accept by selector")
        << "banner.html" << none << both << 1 << 10000 << "handled"
        << "dialog-closed"
        << "cmp-test"
        << "accept"
        << R"({"rule":"cmp-test","action":"accept-all","selector":"#cmp .accept-all","mode":"direct",
              "match":"explicit-selector","label":"Accept all","matchedAttribute":"selector",
              "matchedText":"#cmp .accept-all","sequence":1})"
        << none;
    QTest::newRow("reject by selector")
        << "banner.html" << none << both << 2 << 10000 << "handled"
        << "dialog-closed"
        << "cmp-test"
        << "reject"
        << R"({"action":"reject-all","selector":"#cmp .reject-all","match":"explicit-selector",
              "label":"Reject all","matchedText":"#cmp .reject-all","sequence":1})"
        << none;
    QTest::newRow("accept by text") << "banner.html" << none << text << 1 << 10000 << "handled"
                                    << "dialog-closed"
                                    << "cmp-test"
                                    << "accept"
                                    << QStringLiteral(
                                           R"({"action":"accept-all","selector":"%1","match":"exact-text-fallback",
              "matchedAttribute":"innerText","matchedText":"Accept all","label":"Accept all"})")
                                           .arg(QLatin1String(ControlsSelector))
                                    << none;
    // The selector names the settings button and the label names another one, so the recorded
    // click shows which of the two ways was taken: "settings" proves that the text was not tried
    // first.
    QTest::newRow("selector before text")
        << "banner.html" << none
        << R"({"cmp-test":{"accept":"#cmp .settings","textFallback":{"accept":["Accept all"]}}})" << 1 << 10000
        << "handled"
        << "dialog-closed"
        << "cmp-test"
        << "settings"
        << R"({"match":"explicit-selector"})" << none;
    QTest::newRow("input value") << "labels.html" << none << R"({"cmp-test":{"textFallback":{"accept":["Allow all"]}}})"
                                 << 1 << 10000 << "handled"
                                 << "dialog-closed"
                                 << "cmp-test"
                                 << "accept"
                                 << R"({"matchedAttribute":"value","matchedText":"Allow all"})" << none;
    QTest::newRow("aria label") << "labels.html" << none
                                << R"({"cmp-test":{"textFallback":{"reject":["Decline all"]}}})" << 2 << 10000
                                << "handled"
                                << "dialog-closed"
                                << "cmp-test"
                                << "reject"
                                << R"({"matchedAttribute":"aria-label","matchedText":"Decline all"})" << none;
    QTest::newRow("late dialog") << "late.html" << none << both << 1 << 10000 << "handled"
                                 << "dialog-closed"
                                 << "cmp-test"
                                 << "accept"
                                 << R"({"sequence":1})" << none;
    // anchors.html serves two rows. Its accept link stays on the page and may be clicked, while
    // its reject link, in the "link to another page" row, would leave the page and is treated as
    // not found.
    QTest::newRow("fragment link") << "anchors.html" << none << both << 1 << 10000 << "handled"
                                   << "dialog-closed"
                                   << "cmp-test"
                                   << "accept"
                                   << R"({"match":"explicit-selector"})" << none;
    // The selector has no "#cmp" part here, and the button is found inside an open shadow root.
    // The "closed shadow root" row uses the same page and override with action 2 and has to fail,
    // because script can't look into a closed root.
    QTest::newRow("open shadow root") << "shadow.html" << none
                                      << R"({"cmp-test":{"accept":".accept-all","reject":".reject-all"}})" << 1 << 10000
                                      << "handled"
                                      << "dialog-closed"
                                      << "cmp-test"
                                      << "accept"
                                      << R"({"selector":".accept-all"})" << none;

    // Nothing to answer, or nothing safe to click: no click and no report.
    QTest::newRow("no dialog") << "none.html" << none << both << 1 << 10000 << timeout << "no-recognized-dialog"
                               << ""
                               << "" << none << none;
    QTest::newRow("hidden dialog") << "hidden.html" << none << both << 1 << 10000 << timeout << "no-recognized-dialog"
                                   << ""
                                   << "" << none << none;
    // Two controls fit, and the reactor refuses to choose. The next row repeats this with labels
    // instead of selectors and expects the same reason.
    QTest::newRow("two accept buttons") << "twice.html" << none << both << 1 << 10000 << failed
                                        << "ambiguous-direct-accept-all-button"
                                        << "cmp-test"
                                        << "" << none << none;
    QTest::newRow("two accept labels") << "twice.html" << none << text << 1 << 10000 << failed
                                       << "ambiguous-direct-accept-all-button"
                                       << "cmp-test"
                                       << "" << none << none;
    QTest::newRow("hidden accept button")
        << "controls.html" << none << both << 1 << 10000 << failed << "direct-accept-all-button-not-found"
        << "cmp-test"
        << "" << none << none;
    QTest::newRow("disabled reject button")
        << "controls.html" << none << both << 2 << 10000 << failed << "direct-reject-all-button-not-found"
        << "cmp-test"
        << "" << none << none;
    QTest::newRow("hidden or two-way labels")
        << "controls.html" << none << text << 1 << 10000 << failed << "direct-accept-all-button-not-found"
        << "cmp-test"
        << "" << none << none;
    QTest::newRow("link to another page")
        << "anchors.html" << none << both << 2 << 10000 << failed << "direct-reject-all-button-not-found"
        << "cmp-test"
        << "" << none << none;
    QTest::newRow("closed shadow root") << "shadow.html" << none
                                        << R"({"cmp-test":{"accept":".accept-all","reject":".reject-all"}})" << 2
                                        << 10000 << failed << "direct-reject-all-button-not-found"
                                        << "cmp-test"
                                        << "" << none << none;
    QTest::newRow("opens a new tab") << "newtab.html" << none << both << 1 << 10000 << failed
                                     << "new-tab-action-not-supported"
                                     << "cmp-test"
                                     << "" << none << none;
    // "#cmp button" for the rejection also covers the accept button. Although only acceptance is
    // asked for, one control that fits both choices makes the answer doubtful, and the run fails
    // before a click.
    QTest::newRow("overlapping selectors")
        << "banner.html" << none << R"({"cmp-test":{"accept":".accept-all","reject":"#cmp button"}})" << 1 << 10000
        << failed << "overlapping-direct-accept-all-selector"
        << "cmp-test"
        << "" << none << none;
    // The raw string needs its own delimiter j because the text contains )" after the 3, which
    // would end a plain one. The capitals check that position selectors are refused whatever their
    // case.
    QTest::newRow("position selector") << "banner.html" << none
                                       << R"j({"cmp-test":{"accept":"#cmp button:NTH-CHILD(3)"}})j" << 1 << 10000
                                       << failed << "unsupported-direct-accept-all-selector"
                                       << "cmp-test"
                                       << "" << none << none;
    QTest::newRow("only the other choice") << "banner.html" << none << R"({"cmp-test":{"reject":"#cmp .reject-all"}})"
                                           << 1 << 10000 << failed << "unsupported-direct-accept-all-selector"
                                           << "cmp-test"
                                           << "" << none << none;
    // "OK" and " OK " become equal once the outer spaces are dropped, so one label would stand for
    // both choices.
    QTest::newRow("malformed labels") << "banner.html" << none
                                      << R"({"cmp-test":{"textFallback":{"accept":["OK"],"reject":[" OK "]}}})" << 1
                                      << 10000 << failed << "invalid-text-fallback"
                                      << "cmp-test"
                                      << "" << none << none;
    // The dialog is still recognised and its rule named; the action is refused only when handling
    // starts.
    QTest::newRow("no consent action") << "banner.html" << none << both << 0 << 10000 << failed
                                       << "invalid-consent-action"
                                       << "cmp-test"
                                       << "" << none << none;
    // The empty reason doesn't mean that none is expected: the wording is left open, and
    // handling() then only asks that a failed run gives some reason.
    QTest::newRow("invalid selector") << "banner.html" << none << R"({"cmp-test":{"accept":"#cmp >> button"}})" << 1
                                      << 10000 << failed << ""
                                      << "cmp-test"
                                      << "" << none << none;

    // A single click, even when the dialog stays or comes back.
    QTest::newRow("dialog without visibility test")
        << "hidden.html"
        << R"({"a-hidden":{"detectors":[{"presentMatcher":{"type":"css","target":{"selector":"#cmp"}},
              "showingMatcher":{"type":"css","target":{"selector":"#cmp","displayFilter":false}}}]}})"
        << R"({"a-hidden":{"accept":"#cmp .accept-all"}})" << 1 << 10000 << failed
        << "direct-accept-all-button-not-found"
        << "a-hidden"
        << "" << none << none;
    // The short limit of 1500 ms keeps the row quick, since this dialog never closes after its
    // click. The next row uses the same page with the full limit and fails for another reason, the
    // dialog being visible again after the click.
    QTest::newRow("dialog stays") << "sticky.html" << none << both << 1 << 1500 << failed << "handling-timeout"
                                  << "cmp-test"
                                  << "accept"
                                  << R"({"sequence":1})" << none;
    QTest::newRow("dialog comes back") << "sticky.html" << none << both << 2 << 10000 << failed
                                       << "dialog-still-visible"
                                       << "cmp-test"
                                       << "reject"
                                       << R"({"sequence":1})" << none;

    // Several rules: the first shown rule that can answer the choice is taken,
    // a rule whose matcher throws is left out, the host matcher sees no path.
    QTest::newRow("first rule with an override")
        << "banner.html"
        << R"({"a-plain":%1,"b-other":%1,"cmp-test":%1})"
        << R"({"b-other":{"accept":"#cmp .settings"},"cmp-test":{"accept":"#cmp .accept-all"}})" << 1 << 10000
        << "handled"
        << "dialog-closed"
        << "b-other"
        << "settings"
        << R"({"rule":"b-other"})" << none;
    // With no override at all, the failure is reported under the first rule that shows, so
    // "a-plain" is named and not "cmp-test".
    QTest::newRow("shown rule without override")
        << "banner.html"
        << R"({"a-plain":%1,"cmp-test":%1})"
        << "{}" << 1 << 10000 << failed << "unsupported-direct-accept-all-selector"
        << "a-plain"
        << "" << none << none;
    // The checkbox matcher throws when its element doesn't exist. Only its own rule is lost:
    // "cmp-test" is still recognised and answered, and the error stays in the final state.
    QTest::newRow("broken rule left out")
        << "banner.html"
        << R"({"a-broken":{"detectors":[{"presentMatcher":{"type":"checkbox","target":{"selector":"#missing"}}}]},
              "cmp-test":%1})"
        << both << 1 << 10000 << "handled"
        << "dialog-closed"
        << "cmp-test"
        << "accept"
        << R"({"sequence":1})"
        << "a-broken: No checkbox found, cannot check state";
    QTest::newRow("host matcher") << "banner.html"
                                  << R"({"a-host":{"detectors":[{"presentMatcher":[{"type":"url","url":"127.0.0.1"},
              {"type":"css","target":{"selector":"#cmp"}}],"showingMatcher":{"type":"css","target":{"selector":"#cmp"}}}]}})"
                                  << R"({"a-host":{"accept":"#cmp .accept-all"}})" << 1 << 10000 << "handled"
                                  << "dialog-closed"
                                  << "a-host"
                                  << "accept"
                                  << R"({"rule":"a-host"})" << none;
    // "banner.html" occurs in the address but not in its host, so the url matcher fails and the
    // rule is never recognised. The row before differs in this value and succeeds.
    QTest::newRow("host matcher with a path")
        << "banner.html"
        << R"({"a-path":{"detectors":[{"presentMatcher":[{"type":"url","url":"banner.html"},
              {"type":"css","target":{"selector":"#cmp"}}],"showingMatcher":{"type":"css","target":{"selector":"#cmp"}}}]}})"
        << R"({"a-path":{"accept":"#cmp .accept-all"}})" << 1 << 10000 << timeout << "no-recognized-dialog"
        << ""
        << "" << none << none;
}

void TestConsentReactor::handling()
{
    QFETCH(QString, page);
    QFETCH(QString, rules);
    QFETCH(QString, overrides);
    QFETCH(int, action);
    QFETCH(int, handlingMs);
    QFETCH(QString, phase);
    QFETCH(QString, reason);
    QFETCH(QString, rule);
    QFETCH(QString, clicks);
    QFETCH(QString, report);
    QFETCH(QString, matchError);

    // Loaded anew for each row, since an earlier click may have closed the dialog and left its
    // mark in the page's click record.
    QVERIFY(load(page));
    const QString banner = QString::fromUtf8(QJsonDocument(bannerRule()).toJson(QJsonDocument::Compact));
    // An empty column stands for one rule named "cmp-test". Each "%1" is replaced by the whole
    // banner rule, so a row can give several rules the same detector without repeating it.
    const QJsonObject definitions =
        QJsonDocument::fromJson((rules.isEmpty() ? QStringLiteral(R"({"cmp-test":%1})") : rules)
                                    .replace(QLatin1String("%1"), banner)
                                    .toUtf8())
            .object();
    QVERIFY(!definitions.isEmpty());
    const QJsonObject overrideRules = QJsonDocument::fromJson(overrides.toUtf8()).object();
    // Tests the text and not the parsed object, because "{}" is a valid entry: the "shown rule
    // without override" row passes it on purpose.
    QVERIFY(!overrides.isEmpty());
    const QJsonObject configuration = config(action, 1500, handlingMs);

    const QVariantMap state = drive(configuration, definitions, QJsonObject{{"rules", overrideRules}});
    QCOMPARE(state.value(QStringLiteral("phase")).toString(), phase);
    if (!reason.isEmpty())
        QCOMPARE(state.value(QStringLiteral("reason")).toString(), reason);
    else if (phase == QLatin1String("failed"))
        QVERIFY(!state.value(QStringLiteral("reason")).toString().isEmpty());
    QCOMPARE(state.value(QStringLiteral("rule")).toString(), rule);
    // The reactor's own count, which has to be one even where the dialog stays open or returns.
    // The page's record is compared separately below, so a click that only one side knows of is
    // noticed.
    QCOMPARE(state.value(QStringLiteral("clicks")).toInt(), clicks.isEmpty() ? 0 : 1);
    const QStringList errors = state.value(QStringLiteral("matchErrors")).toStringList();
    // value(0) gives an empty string for an empty list, so one comparison covers rows with and
    // without an expected error.
    QCOMPARE(errors.value(0), matchError);

    // Let a second click or a late report show up before counting.
    TestSupport::runEventsFor(300);
    QCOMPARE(pageClicks(), clicks);
    if (report.isEmpty()) {
        // Comparing with an empty list instead of testing the size makes a failure print the first
        // unexpected report.
        QCOMPARE(m_reports, QStringList());
        return;
    }
    QCOMPARE(m_reports.size(), 1);
    // The token ties the report to this row's reactor, so a line from any other reactor fails the
    // check.
    const QString prefix =
        QStringLiteral("QXV-CONSENT:") + configuration.value(QLatin1String("token")).toString() + QLatin1Char(':');
    QVERIFY2(m_reports.first().startsWith(prefix), qPrintable(m_reports.first()));
    QJsonParseError error;
    const QJsonObject detail = QJsonDocument::fromJson(m_reports.first().mid(prefix.size()).toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // QJsonObject returns its keys sorted, so this list has to stay in alphabetical order. The
    // comparison is exact: a member added to the report fails here just like a missing one.
    const QStringList members{"action",      "frameUrl", "label", "match",    "matchedAttribute",
                              "matchedText", "mode",     "rule",  "selector", "sequence"};
    QCOMPARE(detail.keys(), members);
    QCOMPARE(detail.value(QLatin1String("mode")).toString(), QStringLiteral("direct"));
    QCOMPARE(detail.value(QLatin1String("frameUrl")).toString(), m_server.url(page).toString());
    QCOMPARE(detail.value(QLatin1String("rule")).toString(), rule);
    const QJsonObject expected = QJsonDocument::fromJson(report.toUtf8()).object();
    QVERIFY(!expected.isEmpty());
    // Only the members a row names are compared, so rows can stay short and state just what they
    // are about.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(detail.value(it.key()) == it.value(), qPrintable(it.key() + QLatin1String(": ") + m_reports.first()));
}

void TestConsentReactor::overrideChecks_data()
{
    QTest::addColumn<QString>("override"); // of the banner's rule
    QTest::addColumn<QString>("reason");

    const QString unsupported = QStringLiteral("unsupported-direct-accept-all-selector");
    const QString invalidText = QStringLiteral("invalid-text-fallback");
    const QString notFound = QStringLiteral("direct-accept-all-button-not-found");
    // Lets the JSON writer do the quoting: the selector is written as a one-element array and the
    // two brackets are cut off. #a\:b becomes ["#a\\:b"] and then "#a\\:b", a complete JSON string
    // with its escapes.
    auto accept = [](const QString& selector) {
        return QStringLiteral(R"({"accept":%1})")
            .arg(QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson(QJsonDocument::Compact))
                     .mid(1)
                     .chopped(1));
    };
    auto labels = [](const QString& fallback) { return QStringLiteral(R"({"textFallback":%1})").arg(fallback); };

    // The same selector rule as the package check: structural selectors only.
    QTest::newRow("class selector") << accept("button.accept") << notFound;
    QTest::newRow("descendant selector") << accept("#cmp .reject-all-x") << notFound;
    QTest::newRow("has-text") << accept("a:has-text(OK)") << unsupported;
    QTest::newRow("nth-child") << accept("li:nth-child(2)") << unsupported;
    QTest::newRow("upper-case position") << accept("li:LAST-CHILD") << unsupported;
    QTest::newRow("label attribute") << accept("button[ aria-label=Accept]") << unsupported;
    QTest::newRow("text engine") << accept(" text=Accept") << unsupported;
    QTest::newRow("xpath engine") << accept("xpath=//button") << unsupported;
    QTest::newRow("backslash") << accept("#a\\:b") << unsupported;
    QTest::newRow("comment") << accept("button/* x */") << unsupported;
    QTest::newRow("tab") << accept("#cmp\tbutton") << unsupported;
    QTest::newRow("only spaces") << accept("   ") << unsupported;
    // The accept selector is fine and would find its button, yet the run fails, as the selector of
    // the choice not asked for is checked too.
    QTest::newRow("opposite not structural")
        << R"({"accept":".accept-all","reject":"button:first-child"})" << unsupported;
    QTest::newRow("selector not a string") << R"({"accept":7})" << unsupported;

    // Text labels are checked again in the page.
    QTest::newRow("labels of another choice only") << labels(R"({"reject":["No"]})") << unsupported;
    QTest::newRow("empty labels object") << labels("{}") << invalidText;
    QTest::newRow("labels as a list") << labels(R"([["OK"]])") << invalidText;
    QTest::newRow("other member") << labels(R"({"accept":["OK"],"save":["Save"]})") << invalidText;
    QTest::newRow("empty list") << labels(R"({"accept":[]})") << invalidText;
    QTest::newRow("number label") << labels(R"({"accept":[1]})") << invalidText;
    // The escapes are a no-break space and an ideographic space. Both count as white space, so
    // nothing is left of the label.
    QTest::newRow("label of white space") << labels(R"({"accept":["\u00a0\u3000 "]})") << invalidText;
    // A space, a tab and a space collapse to one space, which makes the second label equal to the
    // first.
    QTest::newRow("repeated label") << labels(R"({"accept":["Accept all","Accept \t all"]})") << invalidText;
    // The first label has é as one character, the second as e plus a combining accent. They differ
    // as raw strings and are equal only after Unicode normalisation.
    QTest::newRow("repeated composed label") << labels(R"({"accept":["Caf\u00e9","Cafe\u0301"]})") << invalidText;
    QTest::newRow("label in both lists") << labels(R"({"accept":["OK"],"reject":["OK"]})") << invalidText;
    QStringList many;
    // Counts from 0 to 256, which makes 257 labels, one too many. Removing the last one below
    // gives the largest list that is accepted.
    for (int i = 0; i < 257; ++i)
        many << QStringLiteral("\"Label %1\"").arg(i);
    QTest::newRow("257 labels") << labels(QStringLiteral(R"({"accept":[%1]})").arg(many.join(QLatin1Char(','))))
                                << invalidText;
    many.removeLast();
    QTest::newRow("256 labels") << labels(QStringLiteral(R"({"accept":[%1]})").arg(many.join(QLatin1Char(','))))
                                << notFound;
    // Each of the 256 spaces becomes one emoji, written as the JSON escapes of a surrogate pair.
    // The label then has 256 code points but 512 UTF-16 units; as it is accepted, the limit must
    // count code points. The leading "a" in the last row makes it 257.
    const QString wide = QString(256, QChar(0x20)).replace(QLatin1String(" "), QStringLiteral("\\ud83c\\udf6a"));
    QTest::newRow("256 code points") << labels(QStringLiteral(R"({"accept":["%1"]})").arg(wide)) << notFound;
    QTest::newRow("257 code points") << labels(QStringLiteral(R"({"accept":["a%1"]})").arg(wide)) << invalidText;
}

// Overrides are checked again before anything is clicked: a selector that
// selects by text or position, or malformed text labels, fail the handling with
// their reason; a well-formed override that finds nothing fails as not found.
void TestConsentReactor::overrideChecks()
{
    // override is a keyword only in certain places of a declaration, so it may name a variable
    // here.
    QFETCH(QString, override);
    QFETCH(QString, reason);

    if (m_server.url(QStringLiteral("banner.html")) != m_view->url())
        QVERIFY(load(QStringLiteral("banner.html")));
    QJsonParseError error;
    const QJsonObject entry = QJsonDocument::fromJson(override.toUtf8(), &error).object();
    // Checked because a typo would give an empty override, which could fail with the expected
    // reason without testing what the row is about.
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(override));
    const QJsonObject configuration = config(1, 5000);
    const QString key = configuration.value(QLatin1String("key")).toString();
    const QString script = reactorScript(QJsonObject{{"cmp-test", bannerRule()}},
                                         QJsonObject{{"rules", QJsonObject{{"cmp-test", entry}}}});
    // The dialog has to be recognised even with a faulty override; the check of its form comes
    // with run().
    QCOMPARE(evaluate(creationWrapper(configuration, script)).toMap().value(QStringLiteral("phase")).toString(),
             QStringLiteral("candidate"));
    // The closing 0 replaces the result of run() as the script's value. The state is read by a
    // call of its own, with no waiting in between, so the refusal has to be in place by then.
    evaluate(QStringLiteral("globalThis['%1'].run(); 0").arg(key));
    const QVariantMap state = evaluate(QStringLiteral("globalThis['%1'].status()").arg(key)).toMap();
    // Cleans up before the comparisons can leave the function, as the page is reused by the next
    // row.
    evaluate(QStringLiteral("globalThis['%1']?.stop('native-cleanup'); delete globalThis['%1'];").arg(key));
    QCOMPARE(state.value(QStringLiteral("phase")).toString(), QStringLiteral("failed"));
    QCOMPARE(state.value(QStringLiteral("reason")).toString(), reason);
    QCOMPARE(state.value(QStringLiteral("clicks")).toInt(), 0);
}

// The calls of the page protocol beyond a plain run: the first answer already
// reflects the page, a stopped reactor stays stopped and never clicks, a
// candidate that is not run times out with the search deadline, a second
// creation under the same key stops the first reactor, clean-up removes the
// reactor, and an unknown matcher type makes the creation fail.
void TestConsentReactor::protocol()
{
    const QJsonObject definitions{{"cmp-test", bannerRule()}};
    const QJsonObject overrides = json(R"({"rules":{"cmp-test":{"accept":"#cmp .accept-all"}}})");
    const QString script = reactorScript(definitions, overrides);
    QVERIFY(load(QStringLiteral("banner.html")));

    // A short search deadline, as this reactor is left waiting until it passes.
    const QJsonObject first = config(1, 800);
    const QString firstKey = first.value(QLatin1String("key")).toString();
    QVariantMap state = evaluate(creationWrapper(first, script)).toMap();
    QCOMPARE(state.value(QStringLiteral("phase")).toString(), QStringLiteral("candidate"));
    QCOMPARE(state.value(QStringLiteral("rule")).toString(), QStringLiteral("cmp-test"));
    QCOMPARE(state.value(QStringLiteral("clicks")).toInt(), 0);
    QCOMPARE(state.value(QStringLiteral("reason")).toString(), QString());
    QCOMPARE(state.value(QStringLiteral("matchErrors")).toList(), QVariantList());
    // Not run: the search deadline still ends it.
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(
        evaluate(QStringLiteral("globalThis['%1'].status().phase").arg(firstKey)).toString(), QStringLiteral("timeout"),
        5000);
    // run() comes too late here and returns the final state unchanged. The reason is
    // "no-recognized-dialog" although a candidate had been reported, because nobody started its
    // handling.
    state = evaluate(QStringLiteral("globalThis['%1'].run()").arg(firstKey)).toMap();
    QCOMPARE(state.value(QStringLiteral("phase")).toString(), QStringLiteral("timeout"));
    QCOMPARE(state.value(QStringLiteral("reason")).toString(), QStringLiteral("no-recognized-dialog"));

    // Stopped while a candidate: run does nothing.
    const QJsonObject second = config(1, 5000);
    const QString secondKey = second.value(QLatin1String("key")).toString();
    QCOMPARE(evaluate(creationWrapper(second, script)).toMap().value(QStringLiteral("phase")).toString(),
             QStringLiteral("candidate"));
    evaluate(QStringLiteral("globalThis['%1']?.stop('another-frame-selected')").arg(secondKey));
    state = evaluate(QStringLiteral("globalThis['%1'].run()").arg(secondKey)).toMap();
    QCOMPARE(state.value(QStringLiteral("phase")).toString(), QStringLiteral("stopped"));
    QCOMPARE(state.value(QStringLiteral("reason")).toString(), QStringLiteral("another-frame-selected"));

    // The dialog went away between recognition and handling: nothing is clicked.
    const QJsonObject changed = config(1, 5000);
    const QString changedKey = changed.value(QLatin1String("key")).toString();
    QCOMPARE(evaluate(creationWrapper(changed, script)).toMap().value(QStringLiteral("phase")).toString(),
             QStringLiteral("candidate"));
    // Done in the page's own world. Both worlds share the document, so the reactor sees the
    // change, and with the banner hidden run() has to look again instead of relying on its earlier
    // finding.
    evaluate(QStringLiteral("document.getElementById('cmp').style.display = 'none'; 0"), 0);
    evaluate(QStringLiteral("globalThis['%1'].run(); 0").arg(changedKey));
    state = evaluate(QStringLiteral("globalThis['%1'].status()").arg(changedKey)).toMap();
    QCOMPARE(state.value(QStringLiteral("phase")).toString(), QStringLiteral("failed"));
    QCOMPARE(state.value(QStringLiteral("reason")).toString(), QStringLiteral("dialog-changed-before-action"));
    // Shown again, because the reactors created below have to recognise the banner.
    evaluate(QStringLiteral("document.getElementById('cmp').style.display = ''; 0"), 0);

    // A new creation under the same key stops the reactor it replaces.
    const QJsonObject third = config(1, 5000);
    const QString thirdKey = third.value(QLatin1String("key")).toString();
    QCOMPARE(evaluate(creationWrapper(third, script)).toMap().value(QStringLiteral("phase")).toString(),
             QStringLiteral("candidate"));
    // Keeps the first reactor reachable under a second name; the next creation puts a new object
    // under the key, and the old one's state could not be read otherwise.
    evaluate(QStringLiteral("globalThis.replaced = globalThis['%1']; 0").arg(thirdKey));
    QCOMPARE(evaluate(creationWrapper(third, script)).toMap().value(QStringLiteral("phase")).toString(),
             QStringLiteral("candidate"));
    state = evaluate(QStringLiteral("globalThis.replaced.status()")).toMap();
    QCOMPARE(state.value(QStringLiteral("phase")).toString(), QStringLiteral("stopped"));
    QCOMPARE(state.value(QStringLiteral("reason")).toString(), QStringLiteral("frame-reinitialized"));
    QVERIFY(evaluate(QStringLiteral("globalThis.replaced !== globalThis['%1']").arg(thirdKey)).toBool());

    // Clean-up stops and removes the reactor; later calls find nothing.
    evaluate(QStringLiteral("globalThis['%1']?.stop('native-cleanup'); delete globalThis['%1'];").arg(thirdKey));
    // With the reactor deleted, "?." yields undefined, which arrives as an invalid QVariant.
    QVERIFY(!evaluate(QStringLiteral("globalThis['%1']?.status()").arg(thirdKey)).isValid());

    // An unknown matcher type fails the whole creation: no state, no reactor.
    const QJsonObject broken{
        {"broken", json(R"({"detectors":[{"presentMatcher":{"type":"xpath","target":{"selector":"#cmp"}}}]})")}};
    const QJsonObject fourth = config(1);
    // The script throws during creation, so the wrapper returns no value; the next check makes
    // sure that no half-built reactor was left under the key.
    QVERIFY(!evaluate(creationWrapper(fourth, reactorScript(broken, overrides))).isValid());
    QVERIFY(!evaluate(QStringLiteral("globalThis['%1']").arg(fourth.value(QLatin1String("key")).toString())).isValid());

    // Covers the whole test, as the page was loaded only once: none of the reactors above may have
    // clicked or reported, not even late.
    TestSupport::runEventsFor(300);
    QCOMPARE(pageClicks(), QString());
    QCOMPARE(m_reports, QStringList());
}

// A dialog in a same-origin child frame, recognised only there (the rule asks
// for a frame): the child frame's reactor clicks, the top frame's finds nothing.
// Every frame runs its own reactor from a user script of the consent world.
void TestConsentReactor::childFrame()
{
    const QJsonObject definitions{
        {"framed",
         json(R"({"detectors":[{"presentMatcher":{"type":"css","target":{"selector":"#cmp","iframeFilter":true}},
                           "showingMatcher":{"type":"css","target":{"selector":"#cmp","displayFilter":true}}}]})")}};
    const QJsonObject overrides = json(R"({"rules":{"framed":{"accept":"#cmp .accept-all"}}})");
    // Both frames get the same key and token. The keys don't collide, since each frame has its own
    // global object, and the common token means that a report from either frame would be counted
    // below.
    const QJsonObject configuration = config(1, 1500);
    // Does in JavaScript what drive() does from C++, once in each frame: create, poll, run a
    // candidate once, then log the final state. The script sits in a function of its own because
    // its return would otherwise end the driver before the polling starts. The three-argument
    // arg() fills all markers in one pass, so a "%1" inside the pasted script is left alone.
    const QString driver =
        QStringLiteral("(() => { if (!document.body) return;"
                       " const where = window === window.top ? 'top' : 'child';"
                       " const create = () => { const config = %1; %2 };"
                       " create(); const reactor = globalThis['%3']; let ran = false;"
                       " const timer = setInterval(() => { const state = reactor.status();"
                       "  if (state.phase === 'candidate' && !ran) { ran = true; reactor.run(); }"
                       "  if (['handled', 'failed', 'timeout', 'stopped'].includes(state.phase)) {"
                       "   clearInterval(timer); console.info('FRAME-STATE:' + where + ':' + JSON.stringify(state)); }"
                       " }, 200); })();")
            .arg(compact(configuration), reactorScript(definitions, overrides),
                 configuration.value(QLatin1String("key")).toString());
    QWebEngineScript script;
    script.setName(QStringLiteral("consent-reactor-test"));
    script.setWorldId(ConsentWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(driver);
    // Has to be inserted before the page is loaded, as user scripts are injected while a document
    // loads.
    m_view->userScripts()->insert(script);
    const bool loaded = load(QStringLiteral("frame.html"));
    // Removed before the result is checked, so that a failed load doesn't leave the driver in the
    // view for later pages.
    m_view->userScripts()->clear();
    QVERIFY(loaded);

    // Gives the final state logged by the named frame, or an empty object while there is none, so
    // it can be polled.
    auto frameState = [this](const QString& where) {
        const QString prefix = QStringLiteral("FRAME-STATE:") + where + QLatin1Char(':');
        for (const QString& line : std::as_const(m_console)) {
            if (line.startsWith(prefix))
                return QJsonDocument::fromJson(line.mid(prefix.size()).toUtf8()).object();
        }
        return QJsonObject();
    };
    QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!frameState(QStringLiteral("child")).isEmpty(), 15000);
    QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!frameState(QStringLiteral("top")).isEmpty(), 15000);
    QCOMPARE(frameState(QStringLiteral("child")).value(QLatin1String("phase")).toString(), QStringLiteral("handled"));
    // The top frame holds no dialog of its own, and the rule asks for a child frame, so its search
    // runs into the 1500 ms deadline.
    QCOMPARE(frameState(QStringLiteral("top")).value(QLatin1String("phase")).toString(), QStringLiteral("timeout"));

    // Reading contentDocument from the top page works only because both pages come from the same
    // origin. The next line makes sure that the click was not recorded by the top page as well.
    QCOMPARE(pageClicks(QStringLiteral("document.querySelector('iframe').contentDocument")), QStringLiteral("accept"));
    QCOMPARE(pageClicks(), QString());
    QCOMPARE(m_reports.size(), 1);
    const QString prefix =
        QStringLiteral("QXV-CONSENT:") + configuration.value(QLatin1String("token")).toString() + QLatin1Char(':');
    QVERIFY(m_reports.first().startsWith(prefix));
    const QJsonObject detail = QJsonDocument::fromJson(m_reports.first().mid(prefix.size()).toUtf8()).object();
    // The report has to name the child's address and not that of the page shown in the view.
    QCOMPARE(detail.value(QLatin1String("frameUrl")).toString(),
             m_server.url(QStringLiteral("frame-banner.html")).toString());
    QCOMPARE(detail.value(QLatin1String("rule")).toString(), QStringLiteral("framed"));
}

int main(int argc, char* argv[])
{
    // Written out instead of using a Qt Test macro because the order matters: the web engine has
    // to be prepared before the application object exists, and it is shut down after the last test
    // while application, test object and view are still alive.
    WebEngineTest::prepareEngine();
    QGuiApplication app(argc, argv);
    TestConsentReactor test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_consent_reactor.moc"
