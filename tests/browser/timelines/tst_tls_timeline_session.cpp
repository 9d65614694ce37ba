// The TLS certificate timeline of real web views on a loopback HTTPS server
// whose chain (leaf, intermediate, root made with openssl) is swapped for one
// with another intermediate by restarting it; observations come from the
// web-engine layer's TLS information of each load.

#include "browser/timelines/TimelineFilterModel.h"
#include "browser/timelines/TlsCertificateTimelineRecorder.h"
#include "browser/webengine/WebEngineLayer.h"
#include "tests/browser/timelines/ChainServer.h"
#include "tests/browser/timelines/TestCertificates.h"
#include "tests/browser/timelines/TimelineTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTest>

using namespace TimelineTest;

// Drives two web views, "main" and "split", through four loads of one HTTPS endpoint and checks
// what the recorder shows live and what it leaves in its SQLite file. initTestCase makes the
// certificates, starts the server on chain A and attaches both views, which the loads depend on.
// Each load passes through recordLoad, which turns the view's TLS information into an observation
// for the recorder. The server restarts on chain B between the second and third load, so the order
// of the loads decides the expected event types. The panel is checked while the recorder is still
// recording, the file after it is finalized.
class TestTlsTimelineSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadsOfOneEndpoint();

private:
    QObject* view(const char* name) const
    {
        // Needs a loaded root object, because first() on an empty list is invalid. initTestCase
        // checks that there is exactly one before it calls this.
        return m_engine->rootObjects().first()->findChild<QObject*>(QLatin1String(name));
    }

    // Loads the URL in the view and records the load's TLS information.
    bool recordLoad(TlsCertificateTimelineRecorder& recorder, const char* viewName, const QUrl& url)
    {
        QObject* page = view(viewName);
        QVariantMap tls;
        bool called = false;
        page->setProperty("url", url);
        // The callback writes to locals of this call by reference, so it has to run before the
        // function returns. The wait below lasts 35000 ms, 5 seconds more than the 30000 passed
        // here.
        WebEngineLayer::instance()->whenTlsInfo(page, url, 30000, [&](const QVariantMap& info) {
            tls = info;
            called = true;
        });
        // An empty map counts as a failed load, just like a callback that never came.
        if (!QTest::qWaitFor([&] { return called; }, 35000) || tls.isEmpty()) {
            qWarning() << "no TLS information for" << url;
            return false;
        }
        // The second argument is true for the "split" view alone, as qstrcmp gives 0 for equal
        // strings. The stored profile_id values "main" and "split" are checked later.
        const TlsCertificateObservation observation = TlsCertificateObservation::fromTlsInfo(
            tls, qstrcmp(viewName, "split") == 0, url, QStringLiteral("SUCCEEDED"), 0, false);
        if (!recorder.recordObservation(observation)) {
            qWarning() << recorder.lastError();
            return false;
        }
        return true;
    }

    void checkLivePanel(TlsCertificateTimelineRecorder* recorder);

    TestCertificates m_certificates;
    QTemporaryDir m_dir;
    ChainServer m_server;
    QQmlApplicationEngine* m_engine = nullptr;
};

// The live panel over the recorder: its counters line, and the report of the
// CHANGED observation against openssl's view of the served leaf.
void TestTlsTimelineSession::checkLivePanel(TlsCertificateTimelineRecorder* recorder)
{
    const std::unique_ptr<QObject> panel = livePanel(m_engine, QStringLiteral("TlsCertificateTimeline.qml"), recorder);
    QVERIFY(panel);
    // Four loads: one first observation for each view, then one repeat and one change in "main".
    QCOMPARE(panel->findChild<QObject*>(QStringLiteral("countersText"))->property("text").toString(),
             QStringLiteral("4 captured · 2 first observed · 1 reobserved · 1 changed · recording"));
    auto* rows = panel->property("filteredTimeline").value<QAbstractItemModel*>();
    // Waits for the rows before row 2 is read below, since index() on a missing row yields empty
    // data.
    QTRY_COMPARE(rows->rowCount(), 4);
    QVariantMap changed;
    const QHash<int, QByteArray> roles = recorder->roleNames();
    // Copies each role of row 2, the third load, into a map keyed by role name, the form that
    // openCertificateDetails is given.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        changed.insert(QString::fromLatin1(it.value()), rows->index(2, 0).data(it.key()));
    QCOMPARE(changed.value(QStringLiteral("eventType")).toString(), QStringLiteral("CHANGED"));
    QVERIFY(QMetaObject::invokeMethod(panel.get(), "openCertificateDetails", Q_ARG(QVariant, changed)));
    // The record as copied: its stored values.
    const QString report = panel->property("selectedDetailCopy").toString();
    const QStringList lines = report.split(QLatin1Char('\n'));
    // Returns the rest of the first line that starts with the label and ": ". For "Event type:
    // CHANGED" the label has 10 characters, so mid(12) gives "CHANGED". A missing label gives an
    // empty string, which fails the comparisons below.
    const auto field = [&lines](const QString& label) {
        for (const QString& line : lines) {
            if (line.startsWith(label + QStringLiteral(": ")))
                return line.mid(label.size() + 2);
        }
        return QString();
    };
    QCOMPARE(field(QStringLiteral("Leaf SHA-256")), m_certificates.openssl("leaf.pem", "sha256"));
    QCOMPARE(field(QStringLiteral("Event type")), QStringLiteral("CHANGED"));
    QCOMPARE(field(QStringLiteral("Subject display name")), QStringLiteral("Quorvex Fixture"));
    QCOMPARE(field(QStringLiteral("Issuer display name")), QStringLiteral("Quorvex Test Intermediate"));
    // The leaf's DER as the report gives it is the served leaf.
    const QByteArray der =
        QByteArray::fromBase64(lines.value(lines.indexOf(QStringLiteral("Certificate DER (Base64):")) + 1).toLatin1());
    QCOMPARE(der, m_certificates.der("leaf.pem"));
    // The host stands between a left-to-right isolate (U+2066) and its end mark (U+2069), so these
    // invisible characters are part of the expected text.
    QCOMPARE(panel->property("selectedDetailSummary").toString(),
             QStringLiteral("#%1 · \u2066127.0.0.1\u2069 · CHANGED")
                 .arg(changed.value(QStringLiteral("sequence")).toString()));
}

void TestTlsTimelineSession::initTestCase()
{
    // Comes before the engine loads any QML, as a type has to be registered when a document that
    // uses it is compiled.
    TimelineFilterModel::registerQmlType();
    QVERIFY(m_certificates.make());
    QVERIFY(m_server.start(m_certificates.path("chain-a.pem"), m_certificates.path("leaf.key"), m_dir.path()));
    m_engine = new QQmlApplicationEngine(this);
    m_engine->load(QUrl::fromLocalFile(TestSupport::fixture(QStringLiteral("timelines/views.qml"))));
    // A QML file that fails to load leaves no root object, and view() relies on having one.
    QCOMPARE(m_engine->rootObjects().size(), 1);
    WebEngineLayer* layer = WebEngineLayer::instance();
    layer->attachPage(view("main"), QStringLiteral("timeline-main"));
    layer->attachPage(view("split"), QStringLiteral("timeline-split"));
    // Attaching finishes later than attachPage returns, so both views are awaited before the first
    // load.
    QTRY_VERIFY_WITH_TIMEOUT(layer->isAttached(view("main")) && layer->isAttached(view("split")), 30000);
}

void TestTlsTimelineSession::cleanupTestCase()
{
    // The engine is also a child of this object, but a deleted QObject leaves its parent's list,
    // so it is not freed twice. Deleting it here ends the views before the server stops and before
    // main shuts the layer down.
    delete m_engine;
    m_server.stop();
}

void TestTlsTimelineSession::loadsOfOneEndpoint()
{
    const QString path = m_dir.path() + QStringLiteral("/A-1/A-1-Certificates.sqlite");
    TlsCertificateTimelineRecorder recorder(path, nullptr, 2000);
    QVERIFY(recordLoad(recorder, "main", m_server.url("/plain.html?first")));
    // Only the query differs from the first load. Host and port are the same, so this counts as
    // REOBSERVED.
    QVERIFY(recordLoad(recorder, "main", m_server.url("/plain.html?again")));
    m_server.stop();
    // Leaf and key stay the same and just the intermediate differs. The server must come back on
    // the same port, because the endpoint query below expects a single host and port for the four
    // loads.
    QVERIFY(m_server.start(m_certificates.path("chain-b.pem"), m_certificates.path("leaf.key"), m_dir.path()));
    QVERIFY(recordLoad(recorder, "main", m_server.url("/plain.html?restarted")));
    // The endpoint is already known to "main", yet this is a first observation, because "split" is
    // a profile of its own.
    QVERIFY(recordLoad(recorder, "split", m_server.url("/plain.html?split")));
    checkLivePanel(&recorder);
    QVERIFY(recorder.finalize());
    QVERIFY(recorder.sqliteFinalizedSuccessfully());

    const QString leaf = m_certificates.openssl("leaf.pem", "sha256");
    // In "main CHANGED 1 2 0" the 1 says that the leaf hash matches, 2 is the verified chain (leaf
    // and intermediate) and 0 the received chain.
    QCOMPARE(rows(path, "SELECT profile_id || ' ' || event_type || ' ' || (leaf_sha256 = '" + leaf +
                            "') || ' ' || verified_chain_length || ' ' || received_chain_length FROM "
                            "certificate_events ORDER BY sequence;"),
             (QStringList{"main FIRST_OBSERVED 1 2 0", "main REOBSERVED 1 2 0", "main CHANGED 1 2 0",
                          "split FIRST_OBSERVED 1 2 0"}));
    // The changed chain names the chain it replaced.
    QCOMPARE(value(path, "SELECT (SELECT verified_chain_sha256 FROM certificate_events WHERE event_type = "
                         "'FIRST_OBSERVED' AND profile_id = 'main') = previous_chain_sha256 AND "
                         "previous_chain_sha256 != verified_chain_sha256 AND previous_leaf_sha256 = leaf_sha256 FROM "
                         "certificate_events WHERE event_type = 'CHANGED';"),
             QStringLiteral("1"));
    // Each stored certificate is one of the fixture's, as openssl fingerprints it.
    QCOMPARE(rows(path, "SELECT chain_index || ' ' || sha256 FROM tls_certificates t JOIN timeline_records r USING "
                        "(run_id, sequence) WHERE t.chain_kind = 'VERIFIED' ORDER BY r.sequence, t.chain_index;"),
             (QStringList{"0 " + leaf, "1 " + m_certificates.openssl("intermediate-a.pem", "sha256"), "0 " + leaf,
                          "1 " + m_certificates.openssl("intermediate-a.pem", "sha256"), "0 " + leaf,
                          "1 " + m_certificates.openssl("intermediate-b.pem", "sha256"), "0 " + leaf,
                          "1 " + m_certificates.openssl("intermediate-b.pem", "sha256")}));
    QCOMPARE(value(path, "SELECT COUNT(*) FROM tls_certificates WHERE chain_kind = 'RECEIVED';"), QStringLiteral("0"));
    // IS NOT also counts a row where just one of the two columns is NULL, which != would pass
    // over.
    QCOMPARE(value(path, "SELECT COUNT(*) FROM timeline_records WHERE record_json IS NOT evidence_json OR NOT "
                         "json_valid(record_json);"),
             QStringLiteral("0"));
    QCOMPARE(rows(path, "SELECT DISTINCT host || ':' || port || ' ' || scheme || ' ' || leaf_subject || ' ' || "
                        "leaf_issuer || ' ' || tls_protocol FROM certificate_events;"),
             QStringList{QStringLiteral("127.0.0.1:%1 https Quorvex Fixture Quorvex Test Intermediate TLS 1.3")
                             .arg(m_server.url("/").port())});
    QVERIFY(SqliteProgram::integrityOk(path));
    QCOMPARE(sidecarsOf(path), QStringList());
}

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine();
    QGuiApplication app(argc, argv);
    TestTlsTimelineSession test;
    const int result = QTest::qExec(&test, argc, argv);
    // Runs after cleanupTestCase has deleted the views and while the application object still
    // exists.
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_tls_timeline_session.moc"
