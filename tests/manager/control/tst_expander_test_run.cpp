// The expander test run of the settings page: the generic expander script of the
// domain settings document, filled with the patterns and the tag, runs in a
// fresh JavaScript world of a real web view, followed by "expand()", whose
// answer says what the run did; patterns and tag arrive as JSON strings, so
// that "/" or a quote in them is only text.

#include "manager/control/ExpanderTestRun.h"

#include "tests/manager/common/ManagerWebEngineTest.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The window under test, kept as inline QML. runJavaScript answers through a callback, so the
// functions store their results in the properties "runs" and "worlds", which the test polls; an
// empty string means that no answer has come yet. For that reason the scripts answer with text: an
// empty list arrives as "[]", a count as "0" and a missing counter as "undefined". Worlds share
// the page's elements but not its JavaScript globals, so readRuns can read from the page's own
// world what runs in other worlds wrote into the page.
const QByteArray ViewerQml = R"qml(
import QtQuick
import QtWebEngine
Window {
    width: 640; height: 480; visible: true
    property alias view: view
    property string runs: ""
    property var worlds: ({})
    WebEngineView { id: view; anchors.fill: parent }
    function readRuns() {
        view.runJavaScript("JSON.stringify(Array.from(document.querySelectorAll('#runs li')).map(e => JSON.parse(e.textContent)))",
                           function (result) { runs = result })
    }
    function readShown() {
        view.runJavaScript("String(document.querySelectorAll('span.shown').length)",
                           function (result) { runs = result })
    }
    function readWorld(world) {
        view.runJavaScript("String(window.__expanderRuns)", world, function (result) {
            var copy = worlds
            copy[world] = result
            worlds = copy
        })
    }
}
)qml";

} // namespace

// The tests that need a page share one engine and one window; the others work without a view.
// Whichever page test runs first creates the window, and cleanupTestCase releases it.
class TestExpanderTestRun : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    // Declared after the engine so that it is destroyed before the engine its QML objects depend
    // on.
    std::unique_ptr<QQuickWindow> m_window;
    // Not owned: the view is a child inside the window and is valid just as long as m_window holds
    // it.
    QObject* m_view = nullptr;

    // Asks the page for its list of runs and waits up to ten seconds for the answer. A timeout and
    // a page without runs both give an empty array, so callers that expect entries have to poll
    // for the size.
    QJsonArray runs()
    {
        // Without this reset the answer of an earlier call would end the wait at once.
        m_window->setProperty("runs", QString());
        QMetaObject::invokeMethod(m_window.get(), "readRuns");
        QString text;
        // The lambda keeps the text it has just tested, so the value parsed below is the one that
        // ended the wait.
        if (!QTest::qWaitFor([&] { return !(text = m_window->property("runs").toString()).isEmpty(); }, 10000))
            return {};
        return QJsonDocument::fromJson(text.toUtf8()).array();
    }

    // Gives the run counter of one world as text, or an empty string after ten seconds without an
    // answer. Earlier answers stay in "worlds", so a second question about the same world could
    // return the old value; the test asks once per world.
    QString worldValue(int world)
    {
        // The parameter of a QML function is untyped, so the argument has to be passed as a
        // QVariant to match it.
        QMetaObject::invokeMethod(m_window.get(), "readWorld", Q_ARG(QVariant, world));
        QString value;
        (void)QTest::qWaitFor(
            [&] {
                // JavaScript object keys are strings: the answer of world 1 is stored under "1".
                value = m_window->property("worlds").toMap().value(QString::number(world)).toString();
                return !value.isEmpty();
            },
            10000);
        return value;
    }

private slots:
    // The lines become the alternatives of one group, written as a JavaScript string. The expected
    // texts are escaped twice, once for C++ and once for JavaScript.
    void patternExpression_data()
    {
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<QString>("expression");
        QTest::newRow("two lines") << "a\nb"
                                   << "new RegExp(\"(a|b)\", \"gi\")";
        // No pattern still gives a valid expression: the empty group matches the empty string.
        QTest::newRow("empty") << ""
                               << "new RegExp(\"()\", \"gi\")";
        // The blank line turns into an empty alternative between the two bars.
        QTest::newRow("empty line kept") << "a\n\nb"
                                         << "new RegExp(\"(a||b)\", \"gi\")";
        QTest::newRow("slashes as they are") << "https?://x"
                                             << "new RegExp(\"(https?://x)\", \"gi\")";
        // The input is a\/b\d. The string literal holds each backslash twice, and JavaScript
        // halves them again when it reads it, so the expression gets the pattern as typed.
        QTest::newRow("backslashes doubled") << "a\\/b\\d"
                                             << "new RegExp(\"(a\\\\/b\\\\d)\", \"gi\")";
        // The first line is "a" and a backslash. Doubled, it cannot escape anything in the string
        // literal, but the expression then reads (a\|b), where the bar is a plain character.
        QTest::newRow("lone backslash at the end") << "a\\\nb"
                                                   << "new RegExp(\"(a\\\\|b)\", \"gi\")";
        // Lines are split at the line feed alone, so the carriage return stays part of the first
        // alternative, written as an escape.
        QTest::newRow("carriage return of CRLF lines") << "a\r\nb"
                                                       << "new RegExp(\"(a\\r|b)\", \"gi\")";
        // Page HTML copied by the picker: quotes cannot end the string.
        QTest::newRow("quotes") << "^<a href=\"x\">it's</a>$"
                                << "new RegExp(\"(^<a href=\\\"x\\\">it\\u0027s</a>$)\", \"gi\")";
    }

    // Compares the generated source text itself; no page or JavaScript engine takes part.
    void patternExpression()
    {
        QFETCH(QString, patterns);
        QFETCH(QString, expression);
        QCOMPARE(ExpanderTestRun::patternExpression(patterns), expression);
    }

    void fill_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("filled");
        QTest::newRow("all five") << "%1|%2|%3|%4|%5"
                                  << "false|/()/gi|/()/gi|new RegExp(\"(a|b)\", \"gi\")|\"span\"";
        // One pass: a value is not searched again for placeholders.
        QTest::newRow("value holding a placeholder") << "%5 %4"
                                                     << "\"span\" new RegExp(\"(%1|b)\", \"gi\")";
        QTest::newRow("placeholders used twice and out of order")
            << "%4%4 %1"
            << "new RegExp(\"(%1|b)\", \"gi\")new RegExp(\"(%1|b)\", \"gi\") false";
        QTest::newRow("quoted tag placeholder replaced with its quotes") << "var tag = '%5'; var t = \"%5\";"
                                                                         << "var tag = \"span\"; var t = \"span\";";
        QTest::newRow("mixed quotes stay") << "'%5\""
                                           << "'\"span\"\"";
        QTest::newRow("other numbers stay") << "%0 %6 %10 %"
                                            << "%0 %6 %10 %";
    }

    // The script is looked up under one flat key, "generic.expander", as in the document that
    // runSaysWhatItExpanded writes. A folder without the document gives an empty script instead of
    // a failure.
    void scriptComesFromTheDottedKey()
    {
        const ExpanderTestRun run(TestSupport::fixture(QStringLiteral("expander")));
        QVERIFY(run.script().startsWith(QStringLiteral("window.__expanderRuns")));
        QTemporaryDir empty;
        QCOMPARE(ExpanderTestRun(empty.path()).script(), QString());
    }

    // Three runs in one loaded page, told apart by what they wrote into the page and by the
    // counter each left in its world.
    void runsInFreshWorlds()
    {
        QQmlComponent component(&m_engine);
        component.setData(ViewerQml, QUrl(QStringLiteral("file:///fixtures/ExpanderViewer.qml")));
        // The root object is a Window, so the cast succeeds when the QML was created; otherwise
        // the pointer is null and the check below prints the component's errors.
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        m_view = m_window->property("view").value<QObject*>();
        QVERIFY(m_view);
        m_view->setProperty("url", QUrl::fromLocalFile(TestSupport::fixture(QStringLiteral("expander/page.html"))));
        // A view that has not begun to load is not "loading" either, so the progress has to have
        // reached 100 as well.
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_view->property("loading").toBool() && m_view->property("loadProgress").toInt() == 100, 30000);

        ExpanderTestRun run(TestSupport::fixture(QStringLiteral("expander")));
        QCOMPARE(run.nextWorld(), 1u);
        // The number is used up by the call itself: nextWorld is already 2 below, before the
        // script's answer has been awaited.
        QVERIFY(run.run(m_view, QStringLiteral("a\nb"), QStringLiteral("span")));
        QCOMPARE(run.nextWorld(), 2u);
        QVERIFY(run.run(m_view, QStringLiteral("https?://x"), QStringLiteral("div")));
        QCOMPARE(run.nextWorld(), 3u);
        // Text that ended the former literal and quoted tag runs as data, not as code.
        const QString hostilePattern = QStringLiteral("x)/gi; window.__injected = 1; (/\"'");
        const QString hostileTag = QStringLiteral("p'; window.__injected = 1; '\\");
        QVERIFY(run.run(m_view, hostilePattern, hostileTag));

        QJsonArray seen;
        // The scripts finish some time after run returns, so the list is fetched again until it
        // has three entries; "seen" keeps the last one fetched.
        QTRY_COMPARE_WITH_TIMEOUT((seen = runs()).size(), 3, 20000);
        const QJsonObject first = seen.at(0).toObject();
        const QJsonObject second = seen.at(1).toObject();
        // Each run saw a world of its own: its counter starts at one.
        QCOMPARE(first.value("runsInWorld").toInt(), 1);
        QCOMPARE(second.value("runsInWorld").toInt(), 1);
        const QJsonObject received = first.value("received").toObject();
        // The default is true, so a missing value fails the comparison instead of passing as
        // false.
        QCOMPARE(received.value("first").toBool(true), false);
        QCOMPARE(received.value("second").toString(), QStringLiteral("/()/gi"));
        QCOMPARE(received.value("third").toString(), QStringLiteral("/()/gi"));
        // The two lines "a" and "b" reached the script as one expression with two alternatives.
        QCOMPARE(received.value("patterns").toString(), QStringLiteral("/(a|b)/gi"));
        QCOMPARE(received.value("tag").toString(), QStringLiteral("span"));
        const QJsonObject escaped = second.value("received").toObject();
        // The slashes were passed bare; JavaScript adds the backslashes when it turns an
        // expression into text.
        QCOMPARE(escaped.value("patterns").toString(), QStringLiteral("/(https?:\\/\\/x)/gi"));
        const QJsonObject hostile = seen.at(2).toObject().value("received").toObject();
        QCOMPARE(hostile.value("tag").toString(), hostileTag);
        // The text stays a valid expression inside the added group: its first ")" closes the
        // group's "(", and its own last "(" is closed by the group's ")".
        QCOMPARE(hostile.value("patterns").toString(), QStringLiteral("/(x)\\/gi; window.__injected = 1; (\\/\"')/gi"));
        QCOMPARE(escaped.value("matchesUrl").toBool(), true);
        QCOMPARE(escaped.value("tag").toString(), QStringLiteral("div"));

        // Worlds 1 and 2 hold one run each; the page's own world and world 3 none.
        QCOMPARE(worldValue(1), QStringLiteral("1"));
        QCOMPARE(worldValue(2), QStringLiteral("1"));
        // The third run had world 3 to itself, so its counter is one as well.
        QCOMPARE(worldValue(3), QStringLiteral("1"));
        // No run has used world 4, so the counter does not exist there and String() turns it into
        // this text.
        QCOMPARE(worldValue(4), QStringLiteral("undefined"));
        // World 0 is the page's own; the runs left no global in it.
        QCOMPARE(worldValue(0), QStringLiteral("undefined"));
    }

    // A run says what it did (it said nothing): the generic expander clicks
    // the page's spans whose text the patterns match and answers with their
    // texts; patterns that make no expression are named as the rule's error.
    void runSaysWhatItExpanded_data()
    {
        QTest::addColumn<QString>("patterns");
        // False keeps the key in the settings document but leaves its script empty.
        QTest::addColumn<bool>("script");
        QTest::addColumn<QString>("outcome");
        // The number of spans that the page itself marked as clicked, which checks the reported
        // number independently.
        QTest::addColumn<int>("shown");
        QTest::newRow("two of three") << "see more\nview comments" << true
                                      << "The rule expanded 2 element(s) of the page." << 2;
        QTest::newRow("none") << "nothing like it" << true << "The rule expanded 0 element(s) of the page." << 0;
        // Put into the group, "(" becomes "(()", whose outer group is never closed. The message is
        // the one of the JavaScript engine.
        QTest::newRow("no expression")
            << "(" << true
            << "The rule stopped with an error: SyntaxError: Invalid regular expression: /(()/: Unterminated group"
            << 0;
        QTest::newRow("no script") << "see more" << false
                                   << "The rule gave no answer: the expander script of the domain settings is "
                                      "missing or failed."
                                   << 0;
    }

    // Each row writes its own settings document and page into a temporary folder, loads the page,
    // runs the expander and compares the reported outcome with the clicks the page saw.
    void runSaysWhatItExpanded()
    {
        QFETCH(QString, patterns);
        QFETCH(bool, script);
        QFETCH(QString, outcome);
        QFETCH(int, shown);
        QTemporaryDir folder;
        // The script comes from the source tree, not from the fixture folder, so this test covers
        // the real generic expander.
        QFile generic(TestSupport::sourceDir() + QStringLiteral("/forensics/library/resources/expand.txt"));
        QVERIFY(generic.open(QIODevice::ReadOnly));
        QFile settings(folder.filePath(QStringLiteral("domains_settings.json")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(
            QJsonDocument(QJsonObject{{QStringLiteral("generic.expander"),
                                       QJsonObject{{QStringLiteral("script"),
                                                    script ? QString::fromUtf8(generic.readAll()) : QString()}}}})
                .toJson());
        // Closing flushes the document, so that the run created below reads it complete.
        settings.close();
        QFile page(folder.filePath(QStringLiteral("page.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        // The view is reused from row to row, and the previous page would already satisfy the load
        // conditions below. A title with the row's name shows that the new page has arrived.
        const QString title = QStringLiteral("expander page %1").arg(QTest::currentDataTag());
        page.write("<!DOCTYPE html><html><head><title>" + title.toUtf8() +
                   "</title></head><body>"
                   "<span onclick=\"this.className='shown'\">see more</span>"
                   "<span onclick=\"this.className='shown'\">view comments</span>"
                   "<span onclick=\"this.className='shown'\">share</span></body></html>");
        page.close();

        // Also creates the window when this test is run without runsInFreshWorlds.
        if (!m_window) {
            QQmlComponent component(&m_engine);
            component.setData(ViewerQml, QUrl(QStringLiteral("file:///fixtures/ExpanderViewer.qml")));
            m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
            QVERIFY2(m_window, qPrintable(component.errorString()));
            m_view = m_window->property("view").value<QObject*>();
        }
        m_view->setProperty("url", QUrl::fromLocalFile(page.fileName()));
        QTRY_VERIFY_WITH_TIMEOUT(m_view->property("title").toString() == title &&
                                     !m_view->property("loading").toBool() &&
                                     m_view->property("loadProgress").toInt() == 100,
                                 30000);

        ExpanderTestRun run(folder.path());
        QString said;
        // The answer is waited for below, in the scope of "said", because the callback writes to
        // it by reference.
        QVERIFY(run.run(m_view, patterns, QStringLiteral("span"), [&said](const QString& text) { said = text; }));
        QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), 20000);
        QCOMPARE(said, outcome);

        // The page's own world sees the clicks.
        m_window->setProperty("runs", QString());
        QMetaObject::invokeMethod(m_window.get(), "readShown");
        // A count of zero arrives as "0", which is not empty, so the rows without clicks end this
        // wait too.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->property("runs").toString().isEmpty(), 10000);
        QCOMPARE(m_window->property("runs").toString().toInt(), shown);
    }

    // A plain object and a null pointer are both refused with false, and a refused run uses up no
    // world number.
    void refusesAnObjectThatIsNoWebView()
    {
        ExpanderTestRun run(TestSupport::fixture(QStringLiteral("expander")));
        QObject plain;
        QVERIFY(!run.run(&plain, QStringLiteral("a"), QStringLiteral("span")));
        QVERIFY(!run.run(nullptr, QStringLiteral("a"), QStringLiteral("span")));
        QCOMPARE(run.nextWorld(), 1u);
    }

    // The window goes while the engine and the application still exist.
    void cleanupTestCase() { m_window.reset(); }
};

// Qt WebEngine has to be set up before the application object exists, so the test starts through
// the host's main instead of QTEST_MAIN.
int main(int argc, char* argv[])
{
    return ManagerTestHost::webEngineTestMain<TestExpanderTestRun>(argc, argv);
}

#include "tst_expander_test_run.moc"
