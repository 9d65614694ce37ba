// The scraper's hidden profile preparation with real web views: a Facebook
// friends page of a loopback HTTPS site under the platform's name makes the
// hidden view load the owner's page with the visible view's profile; the
// owner's identity lands beside the evidence and in every row of the list.
// Pages that need no preparation, a missing hidden view, an owner page without
// identity and a cancellation end as the capture expects.

#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineViewExtension.h"
#include "core/services/ServiceSettings.h"
#include "forensics/scraper/Scrapper.h"
#include "tests/support/CsvRows.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/QuickViewLoad.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

constexpr const char* Profile = "scraper-preparation";

QUrl facebook(const QString& path)
{
    return QUrl(QStringLiteral("https://www.facebook.test") + path);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The HTML of the view's document, as the capture takes it.
QString documentHtml(QQuickWebEngineView* view)
{
    QString html;
    bool answered = false;
    WebViewExtension::installed()->fetchHtmlSnapshot(view, [&](const QString& text, const QString&) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&, text] {
                html = text;
                answered = true;
            },
            Qt::QueuedConnection);
    });
    if (!QTest::qWaitFor([&] { return answered; }, 60000))
        qWarning("no HTML snapshot of the view");
    return html;
}

} // namespace

class TestScrapperPreparation : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine* m_engine = nullptr;
    QQuickWebEngineView* m_view = nullptr;
    QQuickWebEngineView* m_hidden = nullptr;
    QTemporaryDir m_folder;
    int m_evidence = 0;

    QString prefix() { return m_folder.filePath(QStringLiteral("evidence/E-%1").arg(++m_evidence)); }

private slots:
    void initTestCase()
    {
        WebEngineViewExtension::install();
        m_engine = new QQmlApplicationEngine(this);
        QQuickWindow* window = QuickViewTest::openFixtureWindow(m_engine, QStringLiteral("social/scraper-views.qml"));
        QVERIFY(window);
        m_view = window->findChild<QQuickWebEngineView*>(QStringLiteral("view"));
        m_hidden = window->findChild<QQuickWebEngineView*>(QStringLiteral("hidden"));
        QVERIFY(m_view && m_hidden);
        WebEngineLayer* layer = WebEngineLayer::instance();
        layer->attachPage(m_view, QLatin1String(Profile));
        layer->attachPage(m_hidden, QLatin1String(Profile));
        QVERIFY(QTest::qWaitFor([&] { return layer->isAttached(m_view) && layer->isAttached(m_hidden); }, 60000));
    }

    // The owner's page loads in the hidden view; its identity is written as
    // the profile info file and its source beside it; the friends rows carry
    // the owner columns, one row per friend.
    void preparesTheOwnerOfAList()
    {
        const QUrl list = facebook(QStringLiteral("/owner.name/friends"));
        QVERIFY(QuickViewTest::loadAndWait(m_view, list));
        const QString evidence = prefix();
        Scrapper scrapper;
        scrapper.initScrapperBrowser(QVariant::fromValue<QObject*>(m_hidden));
        QSignalSpy unavailable(&scrapper, &Scrapper::metadataUnavailable);
        scrapper.initScrap(evidence, m_view);
        QCOMPARE(unavailable.count(), 0);
        QCOMPARE(m_hidden->url(), facebook(QStringLiteral("/owner.name")));
        const QJsonObject owner = QJsonDocument::fromJson(readAll(Scrapper::profileInfoFile(evidence))).object();
        QCOMPARE(owner, (QJsonObject{{"groupID", ""},
                                     {"name", "Owner, Name"},
                                     {"url", list.toString()},
                                     {"userID", "100"},
                                     {"userVanity", "owner.name"}}));
        QVERIFY(readAll(Scrapper::profileSourceFile(evidence)).contains("\"userID\":\"100\""));

        scrapper.scrap(documentHtml(m_view), m_view->url().toString());
        scrapper.dump(QString(), QString(), evidence);
        const QList<QStringList> rows = TestSupport::csvRows(evidence + QStringLiteral(".fcb_friends.csv"));
        QCOMPARE(rows, (QList<QStringList>{{"counter", "href", "user_id", "user_vanity", "user_name",
                                            "targetfriend_id_or_vanity", "targetfriend_name"},
                                           {"1", "https://www.facebook.test/friend.1/", "100", "owner.name",
                                            "Owner, Name", "friend.1", "Anne \"A\", Alpha"},
                                           {"2", "https://www.facebook.test/friend.2/", "100", "owner.name",
                                            "Owner, Name", "friend.2", "Bob\nBeta"}}));
    }

    // An owner page without identity still prepares, with the signal.
    void ownerWithoutIdentity()
    {
        QVERIFY(QuickViewTest::loadAndWait(m_view, facebook(QStringLiteral("/nobody.here/friends"))));
        const QString evidence = prefix();
        Scrapper scrapper;
        scrapper.initScrapperBrowser(QVariant::fromValue<QObject*>(m_hidden));
        QSignalSpy unavailable(&scrapper, &Scrapper::metadataUnavailable);
        scrapper.initScrap(evidence, m_view);
        QCOMPARE(unavailable.count(), 1);
        QCOMPARE(unavailable.first(), (QVariantList{QFileInfo(evidence).fileName(), "profile_fields_not_found"}));
        QVERIFY(QFileInfo::exists(Scrapper::profileInfoFile(evidence)));
    }

    // Without a hidden view the preparation fails at once, with the reason and
    // the stage, and the capture goes on; a cancellation ends it as cancelled
    // and writes nothing.
    void failsOrIsCancelled()
    {
        QVERIFY(QuickViewTest::loadAndWait(m_view, facebook(QStringLiteral("/owner.name/friends"))));
        {
            const QString evidence = prefix();
            Scrapper scrapper;
            scrapper.initScrapperBrowser(QVariant());
            QSignalSpy unavailable(&scrapper, &Scrapper::metadataUnavailable);
            QList<bool> done;
            scrapper.initScrapAsync(evidence, m_view, [&done](bool prepared) { done << prepared; });
            QTRY_COMPARE_WITH_TIMEOUT(done, QList<bool>{true}, 10000);
            QCOMPARE(unavailable.count(), 1);
            QCOMPARE(unavailable.first().at(1).toString(), QStringLiteral("view_unavailable:queued"));
        }
        {
            const QString evidence = prefix();
            Scrapper scrapper;
            scrapper.initScrapperBrowser(QVariant::fromValue<QObject*>(m_hidden));
            QList<bool> done;
            scrapper.initScrapAsync(evidence, m_view, [&done](bool prepared) { done << prepared; });
            scrapper.cancelInitScrap();
            QTRY_COMPARE_WITH_TIMEOUT(done, QList<bool>{false}, 10000);
            QVERIFY(!QFileInfo::exists(Scrapper::profileInfoFile(evidence)));
        }
    }

    void nothingToPrepare_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("post page") << "https://www.facebook.test/somepage/posts/1234567890";
        QTest::newRow("other platform") << "https://www.instagram.test/some_user/followers/";
        QTest::newRow("look-alike host") << "https://www.facebook.test.example.net/owner.name/friends";
    }

    // Posts, profiles, other platforms and look-alike hosts load nothing.
    void nothingToPrepare()
    {
        QFETCH(QString, url);
        QVERIFY(QuickViewTest::loadAndWait(m_hidden, QUrl(QStringLiteral("about:blank"))));
        QVERIFY(QuickViewTest::loadAndWait(m_view, QUrl(url)));
        Scrapper scrapper;
        scrapper.initScrapperBrowser(QVariant::fromValue<QObject*>(m_hidden));
        QList<bool> done;
        scrapper.initScrapAsync(prefix(), m_view, [&done](bool prepared) { done << prepared; });
        QCOMPARE(done, QList<bool>{true});
        QCoreApplication::processEvents();
        QCOMPARE(m_hidden->url(), QUrl(QStringLiteral("about:blank")));
    }
};

int main(int argc, char* argv[])
{
    WebEngineLayer::prepareEngineStart();
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QTemporaryDir keys;
    const QString cert = keys.filePath(QStringLiteral("cert.pem"));
    const QString key = keys.filePath(QStringLiteral("key.pem"));
    if (QProcess::execute(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                           QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                           QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=www.facebook.test"),
                           QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert}) != 0)
        return 1;
    LoopbackSite site;
    if (!site.start(QStringLiteral("social/owner-site.py"), {cert, key}))
        return 1;
    QByteArray rules;
    for (const char* host : {"www.facebook.test", "www.instagram.test", "www.facebook.test.example.net"}) {
        rules += (rules.isEmpty() ? "MAP " : ", MAP ") + QByteArray(host) +
                 ":443 127.0.0.1:" + QByteArray::number(site.port());
    }
    // The engine reads its flags when its first profile is made.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu --disable-background-networking --disable-component-update --no-first-run "
            "--disable-sync --ignore-certificate-errors --host-resolver-rules=\"" +
                rules + "\"");
    TestScrapperPreparation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scrapper_preparation.moc"
