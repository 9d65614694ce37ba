// The page snapshot of a real web view showing a loopback post page under a
// platform name: the script's bounded picture of the page, and the watchers
// that end a capture once, with the reason, when the page changes, does not
// answer or the owner goes.

#include "browser/social/SocialPostCapture.h"
#include "core/services/ServiceSettings.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/QuickViewLoad.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

// The fixture services file names facebook.test; the engine maps its port 80
// to the fixture site, as post pages are classified only on the web ports.
const QString PostHost = QStringLiteral("www.facebook.test");
// Time a loaded page's load handler takes at most to start keeping its renderer busy.
constexpr int BusyStartMs = 300;

QUrl postUrl(const QString& query = QString())
{
    QUrl url(QStringLiteral("http://%1/somepage/posts/1234567890").arg(PostHost));
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

QStringList codes(const QJsonObject& snapshot)
{
    QStringList result;
    for (const QJsonValue& value : snapshot.value("captureDiagnostics").toArray())
        result << value.toObject().value("code").toString();
    return result;
}

// Takes the ticket's outcome on a worker, as the evaluation does, while the
// interface thread goes on running events.
SocialPostCapture::Ticket::Outcome takeOnWorker(const QSharedPointer<SocialPostCapture::Ticket>& ticket)
{
    SocialPostCapture::Ticket::Outcome outcome;
    QThread* worker = QThread::create([&] { outcome = ticket->take(); });
    worker->start();
    if (!QTest::qWaitFor([&] { return worker->isFinished(); }, 10000))
        qWarning("the worker took longer than its ticket's deadline");
    worker->wait();
    delete worker;
    return outcome;
}

} // namespace

class TestSocialPageSnapshot : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine* m_engine = nullptr;
    QQuickWebEngineView* m_view = nullptr;

private slots:
    void initTestCase()
    {
        m_engine = new QQmlApplicationEngine(this);
        QQuickWindow* window =
            QuickViewTest::openFixtureWindow(m_engine, QStringLiteral("evidence/baseline-views.qml"));
        QVERIFY(window);
        m_view = window->findChild<QQuickWebEngineView*>(QStringLiteral("left"));
        QVERIFY(m_view);
    }

    // The data scripts in document order, by type (any case) or by id; the
    // addresses in safe form: the canonical link keeps only story_fbid, an
    // og:url with a user name is dropped.
    void capturesTheDataScripts()
    {
        QVERIFY(QuickViewTest::loadAndWait(m_view, postUrl()));
        QObject owner;
        const auto ticket = SocialPostCapture::start(m_view, m_view->url(), &owner, 2500);
        const SocialPostCapture::Ticket::Outcome outcome = takeOnWorker(ticket);
        QCOMPARE(outcome.status, QStringLiteral("captured"));
        const QJsonObject& snapshot = outcome.snapshot;
        QCOMPARE(snapshot.value("url").toString(), postUrl().toString());
        QCOMPARE(snapshot.value("canonicalUrl").toString(), postUrl(QStringLiteral("story_fbid=7")).toString());
        QCOMPARE(snapshot.value("ogUrl").toString(), QString());
        QCOMPARE(snapshot.value("captureStatus").toString(), QStringLiteral("captured"));
        QCOMPARE(snapshot.value("dom").toArray(), QJsonArray());
        QVERIFY(codes(snapshot).isEmpty());
        QVERIFY(QDateTime::fromString(snapshot.value("observedAtUtc").toString(), Qt::ISODateWithMs).isValid());
        const QJsonArray scripts = snapshot.value("scripts").toArray();
        QCOMPARE(scripts.size(), 3);
        QCOMPARE(scripts[0].toObject(),
                 (QJsonObject{{"id", "page-data"},
                              {"type", "application/json"},
                              {"text", "{\"post_id\":\"1234567890\",\"quote\":\"\\\"q\\\"\"}"}}));
        QCOMPARE(scripts[1].toObject(),
                 (QJsonObject{{"id", "SIGI_STATE"}, {"type", "application/json"}, {"text", "{\"state\":1}"}}));
        QCOMPARE(scripts[2].toObject().value("type").toString(), QStringLiteral("application/ld+json"));
        // The capture's watchers are gone with its answer.
        QTRY_VERIFY_WITH_TIMEOUT(owner.children().isEmpty(), 5000);
    }

    void bounds_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QStringList>("diagnostics");
        // Three data scripts of the page itself before the extra ones.
        QTest::newRow("129 data scripts") << "json=126" << 128 << QStringList{"script_count_limit"};
        QTest::newRow("600 script elements") << "plain=595" << 3 << QStringList{"script_scan_limit"};
    }

    // At most 128 entries kept and 512 elements examined, each limit recorded.
    void bounds()
    {
        QFETCH(QString, query);
        QFETCH(int, kept);
        QFETCH(QStringList, diagnostics);
        QVERIFY(QuickViewTest::loadAndWait(m_view, postUrl(query)));
        QObject owner;
        const SocialPostCapture::Ticket::Outcome outcome =
            takeOnWorker(SocialPostCapture::start(m_view, m_view->url(), &owner, 2500));
        QCOMPARE(outcome.status, QStringLiteral("captured"));
        QCOMPARE(outcome.snapshot.value("scripts").toArray().size(), kept);
        QCOMPARE(codes(outcome.snapshot), diagnostics);
    }

    // A page that never answers in time ends as "capture_timeout" within the
    // bound, and the late answer changes nothing.
    void unansweredPageTimesOut()
    {
        // The load, then time for its load handler to start keeping the renderer busy.
        QVERIFY(QuickViewTest::loadAndWait(m_view, postUrl(QStringLiteral("busy=3500")), BusyStartMs));
        QObject owner;
        QElapsedTimer clock;
        clock.start();
        const auto ticket = SocialPostCapture::start(m_view, m_view->url(), &owner, 2500);
        const SocialPostCapture::Ticket::Outcome outcome = takeOnWorker(ticket);
        QCOMPARE(outcome.status, QStringLiteral("capture_timeout"));
        QVERIFY2(clock.elapsed() < 2500 + 500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(outcome.snapshot.value("captureStatus").toString(), QStringLiteral("capture_timeout"));
        QTRY_VERIFY_WITH_TIMEOUT(owner.children().isEmpty(), 10000);
        QCOMPARE(ticket->take().status, QStringLiteral("capture_timeout"));
    }

    // The owner destroyed before the answer cancels the capture; a
    // navigation during it changes the document.
    void endsWithTheOwnerOrTheDocument()
    {
        QVERIFY(QuickViewTest::loadAndWait(m_view, postUrl()));
        {
            auto* owner = new QObject;
            const auto ticket = SocialPostCapture::start(m_view, m_view->url(), owner, 2500);
            delete owner;
            QVERIFY(ticket->finished());
            QCOMPARE(ticket->take().status, QStringLiteral("capture_cancelled"));
        }
        // The page is busy, so its answer comes only after the load started.
        QVERIFY(QuickViewTest::loadAndWait(m_view, postUrl(QStringLiteral("busy=1500")), BusyStartMs));
        {
            QObject owner;
            const auto ticket = SocialPostCapture::start(m_view, m_view->url(), &owner, 2500);
            m_view->setUrl(postUrl(QStringLiteral("next=1")));
            QCOMPARE(takeOnWorker(ticket).status, QStringLiteral("document_changed"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_view->isLoading(), 30000);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("withOwner");
        QTest::addColumn<QString>("status");
        QTest::newRow("unsupported page") << "http://www.facebook.test/somepage/about/x/y" << true << "unsupported";
        QTest::newRow("look-alike host") << "http://www.facebook.test.example.net/somepage/posts/1" << true
                                         << "unsupported";
        QTest::newRow("no owner") << postUrl().toString() << false << "view_unavailable";
        QTest::newRow("another page than shown") << postUrl("other=1").toString() << true << "document_unavailable";
    }

    // Refused at once, with the placeholder snapshot and no watchers.
    void refusals()
    {
        QFETCH(QString, url);
        QFETCH(bool, withOwner);
        QFETCH(QString, status);
        QVERIFY(QuickViewTest::loadAndWait(m_view, postUrl()));
        QObject owner;
        const auto ticket = SocialPostCapture::start(m_view, QUrl(url), withOwner ? &owner : nullptr, 2500);
        QVERIFY(ticket->finished());
        const SocialPostCapture::Ticket::Outcome outcome = ticket->take();
        QCOMPARE(outcome.status, status);
        QCOMPARE(outcome.snapshot.value("captureStatus").toString(), status);
        QVERIFY(owner.children().isEmpty());
    }
};

int main(int argc, char* argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    LoopbackSite site;
    if (!site.start(QStringLiteral("social/social-site.py")))
        return 1;
    // The engine reads its flags when its first profile is made.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu --disable-background-networking --disable-component-update --no-first-run "
            "--disable-sync --host-resolver-rules=\"MAP " +
                PostHost.toLatin1() + ":80 127.0.0.1:" + QByteArray::number(site.port()) + "\"");
    TestSocialPageSnapshot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_social_page_snapshot.moc"
