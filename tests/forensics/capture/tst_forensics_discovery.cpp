// The scripts that find a page's scrollable elements, on real pages: the scan,
// the filter of what the user can see, and the post dialog of the first social
// platform (served here under a test name that resolves to the loopback server).

#include "core/services/ServiceSettings.h"
#include "tests/forensics/capture/CaptureFixture.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

using namespace CaptureFixture;

namespace {

// Runs the engine's discovery scripts in one script world of a real page and compares the entries
// they return with boxes the test has placed there. A scan collects the scrollable elements and
// leaves them, with its diagnostics, in that world's globals; the filter then narrows that same
// collection, so the order is load, build, scan, filter. The second test repeats this with a modal
// dialog on a host that the service settings, written in `main`, declare to be the social
// platform.
constexpr const char DiscoverySocialDomain[] = "facebook.test";
// Scan, filter and the reads of `getDivs` and `collectedDivs` must all name this world: globals
// set in one world are not visible in another, while the document is shared by all.
constexpr quint32 DiscoveryWorld = 42;

// Four scrollable boxes: a plain one, a chat that grows upwards, a hidden one
// and one under a pop-up layer.
const char DiscoveryBoxes[] = R"JS(
function box(id, top, style, lines) {
    var d = document.createElement('div'); d.id = id; d.className = 'box ' + id;
    d.style.cssText = 'position:absolute;left:100px;width:300px;height:150px;overflow:auto;top:' + top + 'px;' + style;
    for (var i = 0; i < lines; ++i) { var p = document.createElement('p'); p.textContent = id + ' ' + i; d.appendChild(p); }
    document.body.appendChild(d); return d;
}
box('plain', 100, '', 30);
box('chat', 300, 'display:flex;flex-direction:column-reverse', 30);
box('hidden', 500, 'visibility:hidden', 30);
box('covered', 700, '', 30);
box('short', 900, '', 1);
var layer = document.createElement('div');
layer.style.cssText = 'position:fixed;left:50px;top:650px;width:500px;height:300px;background:#fff;z-index:5';
document.body.appendChild(layer);
1)JS";

} // namespace

class TestForensicsDiscovery : public QObject
{
    Q_OBJECT

private slots:
    // One view serves both tests; each loads its own page first, so boxes and script globals do
    // not carry over.
    void initTestCase() { QVERIFY(m_harness.open()); }
    void scanAndFilter();
    void postDialogOnTheSocialPlatform();

private:
    QStringList ids(const QVariant& entries)
    {
        QStringList found;
        // The class is `box plain`, so everything after the first space is the box's name. An
        // element without a second class would show up as an empty string and fail the comparison.
        for (const QVariant& entry : entries.toList())
            found.append(entry.toMap().value("className").toString().section(QLatin1Char(' '), 1));
        return found;
    }

    Harness m_harness;
};

void TestForensicsDiscovery::scanAndFilter()
{
    Forensics& engine = *m_harness.engine;
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=2000"))));
    m_harness.evaluate(QString::fromLatin1(DiscoveryBoxes));

    // Filter before any scan: nothing.
    QCOMPARE(m_harness.evaluate(engine.getScrollableDivFilterScript(), DiscoveryWorld).toList().size(), 0);

    const QVariant scanned = m_harness.evaluate(engine.getDivsScript(), DiscoveryWorld);
    // The scan looks at overflow alone, so the hidden and the covered box are still in. `short` is
    // missing: its one line fits into 150 px. `chat` is found although its reversed column scrolls
    // from 0 into negative positions.
    QCOMPARE(ids(scanned), QStringList({"plain", "chat", "hidden", "covered"}));
    const QVariantMap first = scanned.toList().first().toMap();
    QCOMPARE(first.value("x").toDouble(), 100.0);
    QCOMPARE(first.value("y").toDouble(), 100.0);
    QCOMPARE(first.value("width").toDouble(), 300.0);
    QCOMPARE(first.value("index").toInt(), 0);
    QVariantMap diagnostics = m_harness.evaluate(QStringLiteral("getDivs.diagnostics"), DiscoveryWorld).toMap();
    QCOMPARE(diagnostics.value("phase").toString(), QStringLiteral("raw"));
    QCOMPARE(diagnostics.value("counts").toMap().value("raw").toInt(), 4);
    // Many boxes that fit their content: eight samples kept, the rest counted.
    QVERIFY(diagnostics.value("rejected").toMap().value("no-overflow").toInt() > 8);
    // The cap keeps the report small on pages with many elements, while `dropped` still shows that
    // there were more.
    QCOMPARE(diagnostics.value("samples").toList().size(), 8);
    QVERIFY(diagnostics.value("dropped").toInt() > 0);

    const QVariant filtered = m_harness.evaluate(engine.getScrollableDivFilterScript(), DiscoveryWorld);
    // Two of the four go, each for its own reason: `hidden` by its style, and `covered` because
    // the layer spans 650 to 950 px from the top and the box lies at 700 to 850.
    QCOMPARE(ids(filtered), QStringList({"plain", "chat"}));
    QCOMPARE(filtered.toList().at(1).toMap().value("index").toInt(), 1);
    diagnostics = m_harness.evaluate(QStringLiteral("getDivs.diagnostics"), DiscoveryWorld).toMap();
    QCOMPARE(diagnostics.value("phase").toString(), QStringLiteral("filter"));
    const QVariantMap rejected = diagnostics.value("rejected").toMap();
    QCOMPARE(rejected.value("visibility").toInt(), 1);
    QCOMPARE(rejected.value("occluded").toInt(), 1);
    // The kept elements shrink along with the returned entries, so an entry's `index` still points
    // at its element: `plain` at 0, `chat` at 1.
    QCOMPARE(m_harness.evaluate(QStringLiteral("collectedDivs.map(function (d) { return d.id; })"), DiscoveryWorld)
                 .toStringList(),
             QStringList({"plain", "chat"}));

    // Off the social platform no dialog counts.
    QCOMPARE(m_harness.evaluate(engine.getFacebookModalContextScript(), DiscoveryWorld).toString(),
             QStringLiteral("{\"active\":false}"));
}

void TestForensicsDiscovery::postDialogOnTheSocialPlatform()
{
    Forensics& engine = *m_harness.engine;
    QUrl url = m_harness.server.url(QStringLiteral("/groups/1"));
    url.setHost(QStringLiteral("www.") + DiscoverySocialDomain);
    QVERIFY(m_harness.load(url));
    // These boxes lie outside the dialog and scroll as well; they are here to show that the scan
    // leaves them out.
    m_harness.evaluate(QString::fromLatin1(DiscoveryBoxes));
    m_harness.evaluate(
        QStringLiteral("var dialog = document.createElement('div'); dialog.setAttribute('role', 'dialog');"
                       " dialog.setAttribute('aria-modal', 'true');"
                       " dialog.style.cssText = "
                       "'position:fixed;left:450px;top:50px;width:500px;height:800px;background:#eee;z-index:9';"
                       " function inner(id, height) { var d = document.createElement('div'); d.className = 'box ' + id;"
                       " d.style.cssText = 'overflow-y:auto;width:400px;height:' + height + 'px';"
                       " for (var i = 0; i < 40; ++i) { var p = document.createElement('p'); p.textContent = id + i; "
                       "d.appendChild(p); }"
                       " dialog.appendChild(d); }"
                       " inner('comments', 500); inner('replies', 200); document.body.appendChild(dialog); 1"));

    QCOMPARE(m_harness.evaluate(engine.getFacebookModalContextScript(), DiscoveryWorld).toString(),
             QStringLiteral("{\"active\":true}"));
    const QVariant scanned = m_harness.evaluate(engine.getDivsScript(), DiscoveryWorld);
    // Only the dialog's own boxes are listed, and not in document order: `replies` was added
    // second and is the smaller one, 200 px against 500.
    QCOMPARE(ids(scanned), QStringList({"replies", "comments"}));
    QVERIFY(m_harness.evaluate(QStringLiteral("getDivs.facebookModal"), DiscoveryWorld).toBool());

    // The dialog closes between scan and filter: its candidates go.
    m_harness.evaluate(QStringLiteral("document.querySelector('[role=dialog]').remove(); 1"));
    // The filter does not fall back to the boxes of the page, although `plain` and `chat` can be
    // scrolled again; that takes a new scan.
    QCOMPARE(m_harness.evaluate(engine.getScrollableDivFilterScript(), DiscoveryWorld).toList().size(), 0);
    const QVariantMap rejected =
        m_harness.evaluate(QStringLiteral("getDivs.diagnostics.rejected"), DiscoveryWorld).toMap();
    // Both candidates, `comments` and `replies`, are rejected for the same reason.
    QCOMPARE(rejected.value("modal-context-changed").toInt(), 2);
}

int main(int argc, char* argv[])
{
    // The file is deleted when this object goes, so it has to live until the tests are done.
    QTemporaryFile services;
    if (!services.open())
        return 1;
    services.write(
        QJsonDocument(QJsonObject{{QString::fromLatin1(ServiceSettings::SocialFacebookDomain), DiscoverySocialDomain}})
            .toJson());
    // The file stays open, so without this the text could still sit in the buffer and a reader
    // would find an empty file.
    services.flush();
    // Set ahead of the engine and the tests, so that the settings are in place for whatever reads
    // them.
    qputenv(ServiceSettings::EnvironmentVariable, services.fileName().toLocal8Bit());
    // Engine arguments must be set before the application object exists. The inner quotes keep the
    // rule, which contains spaces, together as one argument.
    prepareEngine(QByteArray("--host-resolver-rules=\"MAP *.") + DiscoverySocialDomain + " 127.0.0.1\"");
    QGuiApplication app(argc, argv);
    TestForensicsDiscovery test;
    const int result = QTest::qExec(&test, argc, argv);
    // Runs after the last test but while the application object still exists.
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_forensics_discovery.moc"
