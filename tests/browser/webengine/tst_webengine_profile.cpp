// Profile operations: per-host user agents, the process-wide proxy, in-memory
// downloads that leave no byte behind.

#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineProfileExtension.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

using namespace WebEngineTest;

// Runs a real engine against a local fixture site and judges most settings by the site's request
// log, so by what was really sent. The tests share one profile, page and site, set up once; each
// sets what it needs on the profile's extension, and the header and filter tests put their
// settings back so that later loads are not affected. Distinct query strings keep the log entries
// of different loads apart.
class TestWebEngineProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void freshStoredProfileLoadsAtOnce_data();
    void freshStoredProfileLoadsAtOnce();
    void userAgentPolicyIsSeenByTheServer();
    void requestFilterBlocksBeforeSending();
    void secondDifferentProxyIsRefused();
    void memoryDownload_data();
    void memoryDownload();

private:
    bool load(const QUrl& url, QString* why);
    QString userAgentSeenFor(const QString& path) const;
    QString headerSeenFor(const QString& path, const QString& header) const;

    FixtureSite m_site;
    QWebEngineProfile* m_profile = nullptr;
    QWebEnginePage* m_page = nullptr;
    RecordingInterceptor* m_interceptor = nullptr;
};

void TestWebEngineProfile::initTestCase()
{
    QString error;
    QVERIFY2(m_site.start(&error), qPrintable(error));
    m_profile = new QWebEngineProfile(QStringLiteral("profile-main"), this);
    // Has to be done before the first load; the fresh-profile test shows that a stored profile set
    // to no cache gets its load refused.
    cacheInMemory(m_profile);
    m_interceptor = new RecordingInterceptor(this);
    m_interceptor->interfaceThread = QThread::currentThread();
    // Interceptors are registered by storage name and not by profile object, so cleanup must use
    // the same name to take this one out again.
    WebEngineLayer::instance()->setUrlRequestInterceptor(m_profile->storageName(), m_interceptor);
    m_page = new QWebEnginePage(m_profile, this);
    acceptFixtureCertificates(m_page);
    // The page is attached before any test loads, so that the capture is there for the first
    // request already.
    QVERIFY(attachAndWait(m_page, m_profile->storageName()));
}

// The interceptor is taken out first, so that nothing is reported to it while the rest goes. The
// page is deleted here because a page must not outlive its profile, and the profile is a child of
// the test object.
void TestWebEngineProfile::cleanupTestCase()
{
    WebEngineLayer::instance()->setUrlRequestInterceptor(m_profile->storageName(), nullptr);
    delete m_page;
    m_site.stop();
}

// Returns the header from the first logged request with this path, query included; later requests
// for the same path are not looked at. A request without the header gives an empty string, which
// differs from the marker for no request at all.
QString TestWebEngineProfile::headerSeenFor(const QString& path, const QString& header) const
{
    for (const QJsonObject& entry : m_site.requestLog()) {
        if (entry.value(QStringLiteral("path")).toString() == path)
            return entry.value(QStringLiteral("headers")).toObject().value(header).toString();
    }
    return QStringLiteral("<no request>");
}

// The name is in lower case as in the log; the JSON lookup is case-sensitive.
QString TestWebEngineProfile::userAgentSeenFor(const QString& path) const
{
    return headerSeenFor(path, QStringLiteral("user-agent"));
}

// Loads the URL into the main page; when that fails, `why` says what the load
// waited on and whether the site received its request.
bool TestWebEngineProfile::load(const QUrl& url, QString* why)
{
    if (loadAndWait(m_page, url, LoadWaitMs, why))
        return true;
    // Rebuilds the log's key from the URL, for example "/plain.html" + "?" + "via=ip". The
    // question mark is always added, which fits because the callers' URLs all have a query.
    const bool received =
        userAgentSeenFor(url.path() + QLatin1Char('?') + url.query()) != QLatin1String("<no request>");
    *why += received ? QStringLiteral("; the site received its request")
                     : QStringLiteral("; the site never received its request");
    return false;
}

// A stored profile set up as the tests set theirs up loads its first page at
// once; one without a cache is refused before it loads, since the engine would
// drop that load without an end.
void TestWebEngineProfile::freshStoredProfileLoadsAtOnce_data()
{
    QTest::addColumn<bool>("inMemory");
    QTest::newRow("memory cache") << true;
    QTest::newRow("no cache") << false;
}

void TestWebEngineProfile::freshStoredProfileLoadsAtOnce()
{
    QFETCH(bool, inMemory);
    // Each row has its own storage name, so neither can profit from what the other or the shared
    // profile has set up.
    QWebEngineProfile profile(inMemory ? QStringLiteral("profile-fresh-memory") : QStringLiteral("profile-fresh-none"));
    if (inMemory)
        cacheInMemory(&profile);
    else
        profile.setHttpCacheType(QWebEngineProfile::NoCache);
    // Declared after the profile and so destroyed before it, as the engine requires.
    QWebEnginePage page(&profile);
    acceptFixtureCertificates(&page);
    const QString path =
        inMemory ? QStringLiteral("/plain.html?fresh=memory") : QStringLiteral("/plain.html?fresh=none");
    QString why;
    const bool loaded = loadAndWait(&page, m_site.url(path), LoadWaitMs, &why);
    QVERIFY2(loaded == inMemory, qPrintable(why));
    // A refused load must not reach the site either, which shows that it was stopped before
    // sending and did not fail on the way.
    QCOMPARE(userAgentSeenFor(path) != QLatin1String("<no request>"), inMemory);
    if (!inMemory)
        QVERIFY2(why.contains(QLatin1String("NoCache")), qPrintable(why));
}

void TestWebEngineProfile::userAgentPolicyIsSeenByTheServer()
{
    WebEngineProfileExtension* extension = WebEngineProfileExtension::of(m_profile);
    // The first argument is the default for hosts not in the map. The same site is then loaded by
    // address and by name, so one load shows the default and the other the mapped value.
    extension->setHttpUserAgentPolicy(QStringLiteral("QuorvexDefault/1.0"),
                                      {{QStringLiteral("localhost"), QStringLiteral("QuorvexMapped/2.0")}});
    extension->setExtraRequestHeaders({{"Accept-Language", "lt-LT,lt;q=0.9"}});
    QString why;
    QVERIFY2(load(m_site.url(QStringLiteral("/plain.html?via=ip")), &why), qPrintable(why));
    QUrl mapped = m_site.url(QStringLiteral("/plain.html?via=name"));
    // Mixed case on purpose: a host name has no case, so it must still match the key "localhost".
    mapped.setHost(QStringLiteral("LocalHost"));
    QVERIFY2(load(mapped, &why), qPrintable(why));

    QCOMPARE(userAgentSeenFor(QStringLiteral("/plain.html?via=ip")), QStringLiteral("QuorvexDefault/1.0"));
    QCOMPARE(userAgentSeenFor(QStringLiteral("/plain.html?via=name")), QStringLiteral("QuorvexMapped/2.0"));
    QCOMPARE(headerSeenFor(QStringLiteral("/plain.html?via=name"), QStringLiteral("accept-language")),
             QStringLiteral("lt-LT,lt;q=0.9"));
    // The captured raw request headers are what the server received.
    QVERIFY(m_interceptor->request(QStringLiteral("/plain.html"))
                .headersRaw.contains(QLatin1String("User-Agent: QuorvexDefault/1.0\r\n")));
    // The key is the host in lower case and in its ASCII form, so a name with an umlaut and its
    // encoded spelling give the same entry.
    QCOMPARE(WebEngineProfileExtension::hostKey(QUrl(QStringLiteral("https://BÜCHER.example/"))),
             QStringLiteral("xn--bcher-kva.example"));
    // The profile is shared, so a policy left here would also apply to the loads of the tests that
    // follow.
    extension->setHttpUserAgentPolicy(QString(), {});
    extension->setExtraRequestHeaders({});
}

void TestWebEngineProfile::requestFilterBlocksBeforeSending()
{
    WebEngineProfileExtension* extension = WebEngineProfileExtension::of(m_profile);
    // The filter returns true for what may be sent; here it turns down only URLs with "refused" in
    // the query.
    extension->setRequestFilter([](const QUrl& url) { return !url.query().contains(QLatin1String("refused")); });
    QVERIFY(!loadAndWait(m_page, m_site.url(QStringLiteral("/plain.html?refused"))));
    QString why;
    // Loaded with the filter still set, which shows that it turns down single requests and not all
    // of them.
    QVERIFY2(load(m_site.url(QStringLiteral("/plain.html?allowed")), &why), qPrintable(why));
    extension->setRequestFilter({});
    // The failed load alone would not show where it stopped; the missing log entry shows that
    // nothing was sent.
    QCOMPARE(userAgentSeenFor(QStringLiteral("/plain.html?refused")), QStringLiteral("<no request>"));
    QVERIFY(userAgentSeenFor(QStringLiteral("/plain.html?allowed")) != QStringLiteral("<no request>"));
}

// The proxy holds for the whole process, so a second profile may ask for the same one again but
// not for another. The SOCKS address is never contacted; the call only has to return false.
void TestWebEngineProfile::secondDifferentProxyIsRefused()
{
    auto* other = new QWebEngineProfile(QStringLiteral("profile-split"), this);
    const QNetworkProxy none(QNetworkProxy::NoProxy);
    QVERIFY(WebEngineProfileExtension::of(m_profile)->setIsolatedProxy(none));
    QVERIFY(WebEngineProfileExtension::of(other)->setIsolatedProxy(none));
    QVERIFY(!WebEngineProfileExtension::of(other)->setIsolatedProxy(
        QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), 9)));
    // The refused call must leave the proxy already in force untouched.
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

void TestWebEngineProfile::memoryDownload_data()
{
    QTest::addColumn<qint64>("byteLimit");
    QTest::addColumn<bool>("kept");
    // 536870912 bytes are 512 MiB, well above the file; the other row's 1 MiB is below its size,
    // so that download is broken off.
    QTest::newRow("within the limit") << qint64(536870912) << true;
    QTest::newRow("over the limit") << qint64(1024 * 1024) << false;
}

void TestWebEngineProfile::memoryDownload()
{
    QFETCH(qint64, byteLimit);
    QFETCH(bool, kept);
    WebEngineProfileExtension* extension = WebEngineProfileExtension::of(m_profile);
    extension->setMemoryDownloadFilter([](const QUrl& url) { return url.path() == QLatin1String("/download.bin"); },
                                       byteLimit);
    // A QPointer becomes null if the engine deletes the request, so the waits below do not work on
    // a dangling pointer.
    QPointer<QWebEngineDownloadRequest> download;
    connect(m_profile, &QWebEngineProfile::downloadRequested, this,
            [&](QWebEngineDownloadRequest* request) { download = request; });
    m_page->load(m_site.url(QStringLiteral("/download.bin")));
    QTRY_VERIFY_WITH_TIMEOUT(download, 20000);
    QVERIFY(extension->isMemoryDownload(download));
    const QString folder = extension->memoryDownloadFolder();
    // Qt reports the owner's rights twice, as owner and as current user. The mask leaves out the
    // user bits (0x0700), so the comparison asks for full rights for the owner and none for group
    // and others.
    const QFile::Permissions ownerGroupOther(0x7077);
    QCOMPARE(QFileInfo(folder).permissions() & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QTRY_VERIFY_WITH_TIMEOUT(download->isFinished(), 30000);

    QByteArray data;
    // The result says whether the data was handed over: true within the limit, false when the
    // limit ended the download.
    QCOMPARE(extension->takeMemoryDownloadData(download, data), kept);
    if (kept) {
        QVERIFY(extension->memoryDownloadError(download).isEmpty());
        // The site serves big.bin under /download.bin, so the bytes are compared with that file by
        // their hash.
        QCOMPARE(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(),
                 sha256sum(m_site.contentFile(QStringLiteral("big.bin"))));
        QVERIFY2(!extension->takeMemoryDownloadData(download, data), "the bytes are handed over once");
    } else {
        QVERIFY(extension->memoryDownloadError(download).contains(QLatin1String("limit")));
    }
    // Nothing downloaded stays in the private folder, in the default download
    // folder or anywhere else under the home folder. The engine removes the
    // partial file of a cancelled download on a thread of its own, a moment
    // after the download reports its end.
    QTRY_VERIFY_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty(),
                             20000);
    extension->discardMemoryDownloads();
    QVERIFY(!QFileInfo::exists(folder));
    // A file counts as left behind only if it is at least 1 MiB and has "download" in its name;
    // small files or other names that the engine writes under the home folder pass.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        QVERIFY2(file.size() < 1024 * 1024 || !file.fileName().contains(QLatin1String("download")),
                 qPrintable(file.filePath()));
    }
    // The lambda refers to the local pointer of this call, so the connection must be gone before
    // the next row runs.
    disconnect(m_profile, &QWebEngineProfile::downloadRequested, this, nullptr);
}

// Written out instead of using a QTest macro because of the order: the engine is prepared before
// the application object exists, and the layer is shut down while the application and the test
// object are still alive.
int main(int argc, char* argv[])
{
    prepareEngine();
    QGuiApplication app(argc, argv);
    TestWebEngineProfile test;
    const int result = QTest::qExec(&test, argc, argv);
    // The layer stops before the interceptors of the test go away.
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_webengine_profile.moc"
