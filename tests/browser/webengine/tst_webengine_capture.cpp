// Request, response, body and TLS capture of a real page over HTTPS.

#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineLoadingTls.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

using namespace WebEngineTest;

// The slots run in declaration order and share one page, profile, site and interceptor. The first
// ones read what the load of /page.html in initTestCase recorded; later ones move m_page on and
// add to the same records. Order matters: everyRequestAndResponseIsReported expects a GET for each
// entry in the site's log, so the tests that POST to /upload must come after it.
class TestWebEngineCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyRequestAndResponseIsReported();
    void bodiesAreTheServedBytes_data();
    void bodiesAreTheServedBytes();
    void cutOffResponseFinishesIncomplete();
    void requestBodyIsTheSentBytes();
    void refusedChunkEndsTheBodyIncomplete();
    void redirectChainSharesOneCaptureId();
    void documentTlsHoldsTheChain();
    void htmlSnapshotIsTheLiveDocument();
    void viewerDocumentBodyIsTheServedFile();
    void mediaErrorAnswerKeepsItsBody();
    void reloadCarriesTheHeadersSent();
    void newWindowsAreCapturedFromTheirFirstRequest();
    void newWindowOfAPageNotObservedFails();

private:
    // Serves the pages over HTTPS and is also the source of the expected values: its request log
    // gives the headers that arrived, its content files the bytes and digests.
    FixtureSite m_site;
    // Owned by the test object, so it is destroyed after m_page, which cleanupTestCase deletes. Qt
    // WebEngine wants a profile to outlive its pages.
    QWebEngineProfile* m_profile = nullptr;
    QWebEnginePage* m_page = nullptr;
    // Handed to the layer under the profile's storage name, not set on the profile. Nearly every
    // check reads its records of requests, responses and bodies.
    RecordingInterceptor* m_interceptor = nullptr;
    // Filled by the documentTls connection made in initTestCase. That lambda ignores the page and
    // the address, so entries of different documents are not told apart here.
    QList<QVariantMap> m_tls;
};

void TestWebEngineCapture::initTestCase()
{
    QString error;
    QVERIFY2(m_site.start(&error), qPrintable(error));
    m_profile = new QWebEngineProfile(QStringLiteral("capture-main"), this);
    cacheInMemory(m_profile);
    m_interceptor = new RecordingInterceptor(this);
    // Must be known before the interceptor is registered, because the records flag a sink call
    // made on this thread and bodiesAreTheServedBytes fails on that flag.
    m_interceptor->interfaceThread = QThread::currentThread();
    WebEngineLayer* layer = WebEngineLayer::instance();
    layer->setUrlRequestInterceptor(m_profile->storageName(), m_interceptor);
    // Connected before the first load, since a signal sent earlier would be lost and m_tls would
    // miss /page.html.
    connect(layer, &WebEngineLayer::documentTls, this,
            [this](QObject*, const QUrl&, const QVariantMap& tls) { m_tls.append(tls); });

    m_page = new QWebEnginePage(m_profile, this);
    // The fixture certificate is signed by a CA the engine does not trust, so the page has to
    // accept it before anything is loaded.
    acceptFixtureCertificates(m_page);
    // Attaching uses the storage name the interceptor was registered under, and comes before the
    // load so that the very first request is already observed.
    QVERIFY(attachAndWait(m_page, m_profile->storageName()));
    QVERIFY(loadAndWait(m_page, m_site.url(QStringLiteral("/page.html"))));
    // The end of the load does not cover what the page's script still does afterwards, so the
    // fixture's own sign of completion is awaited too.
    QTRY_VERIFY_WITH_TIMEOUT(fixturePageDone(m_page), 60000);
    // A body's finish reaches the interceptor apart from the page's progress. Waiting here for
    // each path lets the tests that follow read these bodies without a wait of their own. A
    // timeout fails initTestCase, and Qt Test then runs none of the tests.
    for (const char* path : {"/page.html", "/script.js", "/image.png", "/chunked.txt", "/gzip.txt", "/big.bin",
                             "/cutoff.bin", "/cookies/change"})
        QTRY_VERIFY2_WITH_TIMEOUT(m_interceptor->hasFinishedResponseBody(QString::fromLatin1(path)), path, 30000);
}

void TestWebEngineCapture::cleanupTestCase()
{
    WebEngineLayer::instance()->setUrlRequestInterceptor(m_profile->storageName(), nullptr);
    // Deleted by hand although the test object is its parent: this way it goes before the profile
    // and before the site stops.
    delete m_page;
    m_site.stop();
}

void TestWebEngineCapture::everyRequestAndResponseIsReported()
{
    // A copy taken once, so a request that arrives during the loop does not change what is
    // checked.
    const QList<QJsonObject> log = m_site.requestLog();
    QVERIFY(!log.isEmpty());
    // Every request the server saw was reported with its method and raw headers,
    // and its response with the raw header text.
    for (const QJsonObject& entry : log) {
        const QString path = entry.value(QStringLiteral("path")).toString();
        const Request request = m_interceptor->request(path);
        QVERIFY2(request.captureId != 0, qPrintable(path));
        QCOMPARE(request.method, entry.value(QStringLiteral("method")).toString().toLatin1());
        QCOMPARE(request.profileStorageName, m_profile->storageName());
        // The raw text has to open with the request line, for example "GET /script.js HTTP/1.1"
        // and a line break. The method is fixed to GET, which holds only while nothing has been
        // posted to the site.
        QVERIFY2(request.headersRaw.startsWith(QStringLiteral("GET %1 HTTP/1.1\r\n").arg(path)),
                 qPrintable(request.headersRaw));
        // The log stores header names in lower case, the recorded text keeps them as sent. The
        // value comes from the server's side, so the check compares what was reported with what
        // really arrived.
        QVERIFY(request.headersRaw.contains(
            QStringLiteral("User-Agent: ") +
            entry.value(QStringLiteral("headers")).toObject().value(QStringLiteral("user-agent")).toString()));
        // A response is found by capture id and redirect index. Index 0 is the first answer, and
        // the only one for a request that was not redirected.
        const Response response = m_interceptor->responseOf(request.captureId, 0);
        QVERIFY2(response.headersRaw.startsWith(QLatin1String("HTTP/1.1 ")), qPrintable(path));
        QCOMPARE(response.remoteAddress, QStringLiteral("127.0.0.1:%1").arg(m_site.url("/").port()));
        // Both times must be set, and the response may not precede its request. Equal values pass,
        // since a local server can answer within the clock's resolution.
        QVERIFY(response.requestTimeUs > 0 && response.responseTimeUs >= response.requestTimeUs);
    }
    const Request page = m_interceptor->request(QStringLiteral("/page.html"));
    QCOMPARE(page.resourceType, QWebEngineUrlRequestInfo::ResourceTypeMainFrame);
    // The three cookies must appear as separate lines with their attributes and line ends. A
    // header map that joins or drops repeated names would fail here, and so would a text without
    // the HttpOnly cookie.
    const QString headers = m_interceptor->responseOf(page.captureId, 0).headersRaw;
    QVERIFY(headers.contains(QLatin1String("Set-Cookie: hdr_keep=1; Path=/; Secure; HttpOnly\r\n")));
    QVERIFY(headers.contains(QLatin1String("Set-Cookie: hdr_change=old; Path=/\r\n")));
    QVERIFY(headers.contains(QLatin1String("Set-Cookie: hdr_remove=x; Path=/\r\n")));
    QCOMPARE(m_interceptor->responseOf(page.captureId, 0).mimeType, QStringLiteral("text/html"));
}

void TestWebEngineCapture::bodiesAreTheServedBytes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("servedFile");
    QTest::newRow("html page") << "/page.html"
                               << "page.html";
    QTest::newRow("script") << "/script.js"
                            << "script.js";
    QTest::newRow("image") << "/image.png"
                           << "image.png";
    QTest::newRow("chunked") << "/chunked.txt"
                             << "chunked.txt";
    // Decoded, as the page saw it: the server hashed the body before gzip.
    QTest::newRow("gzip") << "/gzip.txt"
                          << "gzip.txt";
    // Tests the order of many chunks. The refused upload below shows that two full chunks fit into
    // 200,000 bytes, so a chunk is at most 100,000 bytes and this body needs about 200 of them or
    // more.
    QTest::newRow("20 MB") << "/big.bin"
                           << "big.bin";
}

void TestWebEngineCapture::bodiesAreTheServedBytes()
{
    QFETCH(QString, path);
    QFETCH(QString, servedFile);
    // Read without waiting: initTestCase has already waited for each of these paths to finish.
    const Body body = m_interceptor->responseBody(path);
    // Exactly one finish for each body. None would leave a consumer waiting, and a second could
    // close a record twice.
    QCOMPARE(body.finishCount, 1);
    QVERIFY2(!body.orderError, "chunks out of sequence, a second start or a chunk after the finish");
    QVERIFY2(!body.wrongThread, "the sink was called on the interface thread");
    QCOMPARE(body.status, WebEngineBodyCaptureSink::Completed);
    QVERIFY(body.complete);
    // Counts the bytes handed to the sink. For the gzip row the file holds the plain text, so a
    // count of compressed bytes would not match.
    QCOMPARE(qint64(body.deliveredBytes), QFileInfo(m_site.contentFile(servedFile)).size());
    QCOMPARE(body.sha256, sha256sum(m_site.contentFile(servedFile)));
    // The digest taken where the body was decoded, handed over with it.
    QCOMPARE(body.handedSha256, body.sha256);
}

void TestWebEngineCapture::cutOffResponseFinishesIncomplete()
{
    const Body body = m_interceptor->responseBody(QStringLiteral("/cutoff.bin"));
    // A broken transfer still ends with one finish call. The consumer learns of the cut from the
    // status and the complete flag, not from a finish that fails to come.
    QCOMPARE(body.finishCount, 1);
    QVERIFY(!body.complete);
    QCOMPARE(body.status, WebEngineBodyCaptureSink::NetworkError);
    QVERIFY2(!body.errorText.isEmpty(), "the engine's error is kept");
}

void TestWebEngineCapture::requestBodyIsTheSentBytes()
{
    // 200,000 bytes of every value: more than one chunk, not text.
    const QString script = QStringLiteral(
        "(function() { const b = new Uint8Array(200000); for (let i = 0; i < b.length; ++i) b[i] = (i * 7) & 255;"
        " fetch('/upload', {method: 'POST', body: b}).then(r => r.text()).then(t => window.uploadResult = t); })()");
    // The fetch goes on after this call returns, so the script leaves its answer in
    // window.uploadResult for polling. The byte pattern wraps at 256: i = 36 gives 252 and i = 37
    // gives 259 & 255 = 3. As 7 is odd, each run of 256 bytes holds every value once, zero
    // included.
    evaluate(m_page, script);
    // Until the answer is in, the property is undefined and the expression gives an empty string,
    // so the comparison simply tries again.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(m_page, QStringLiteral("window.uploadResult || ''")).toString(),
                              QStringLiteral("received 200000"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_interceptor->request(QStringLiteral("/upload")).method, QByteArray("POST"), 10000);
    const Request upload = m_interceptor->request(QStringLiteral("/upload"));
    // Declared outside the lambda because the checks below use the body found by the last try.
    Body sent;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The lambda runs anew on each try and searches a fresh list. A false direction marks
            // a request body, a true one a response body; the capture id then ties the body to
            // this upload, whose response shares the same id.
            for (const Body& body : m_interceptor->bodies()) {
                if (!body.direction && body.captureId == upload.captureId)
                    sent = body;
            }
            return sent.finishCount == 1;
        }(),
        10000);
    QVERIFY(!sent.orderError);
    QVERIFY(sent.complete);
    QCOMPARE(sent.size, 200000);
    // The expected digest comes from the file of received bytes on the site's side, so the capture
    // is compared with what went over the wire and not with the script's formula.
    QCOMPARE(sent.sha256, sha256sum(m_site.contentFile(QStringLiteral("upload-received.bin"))));
    QCOMPARE(sent.handedSha256, sent.sha256);
}

void TestWebEngineCapture::refusedChunkEndsTheBodyIncomplete()
{
    // The upload is larger than one chunk; the sink refuses its second.
    evaluate(m_page, QStringLiteral("fetch('/upload?%1', {method: 'POST', body: new Uint8Array(200000)})"
                                    ".then(r => r.text()).then(t => window.refusedResult = t)")
                         .arg(QLatin1String(RecordingInterceptor::RefuseAfterFirstChunk)));
    // Refusing a chunk ends only the capture. The upload itself must go on, so the server still
    // reports all 200,000 bytes.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(m_page, QStringLiteral("window.refusedResult || ''")).toString(),
                              QStringLiteral("received 200000"), 20000);
    QList<Body> refused;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // Without this each try would add the same body again, and the size could pass 1
            // without the condition ever being seen as true.
            refused.clear();
            for (const Body& body : m_interceptor->bodies()) {
                // The marker in the query separates this upload from the one to /upload in the
                // test before.
                if (!body.direction && body.url.query() == QLatin1String(RecordingInterceptor::RefuseAfterFirstChunk) &&
                    body.finishCount == 1)
                    refused << body;
            }
            return refused.size() == 1;
        }(),
        10000);
    const Body sent = refused.constFirst();
    // A refusal has its own status, so it is not mistaken for a network error. The size checked
    // below counts the refused chunk too: one accepted and one refused make two full chunks, and a
    // third offer would raise it.
    QCOMPARE(sent.status, WebEngineBodyCaptureSink::ConsumerClosed);
    QVERIFY(!sent.complete);
    // Nothing is offered after the refused second chunk.
    QCOMPARE(sent.size, 2 * WebEngineBodyCaptureSink::MaximumChunkBytes);
}

void TestWebEngineCapture::redirectChainSharesOneCaptureId()
{
    QVERIFY(loadAndWait(m_page, m_site.url(QStringLiteral("/redirect1"))));
    // The document at the end of the chain is the last to finish, so once its body is in, the
    // earlier hops have been recorded as well.
    QTRY_VERIFY_WITH_TIMEOUT(m_interceptor->hasFinishedResponseBody(QStringLiteral("/final.html")), 20000);
    const Request first = m_interceptor->request(QStringLiteral("/redirect1"));
    const Request second = m_interceptor->request(QStringLiteral("/redirect2"));
    const Request last = m_interceptor->request(QStringLiteral("/final.html"));
    QVERIFY(first.captureId != 0);
    QCOMPARE(second.captureId, first.captureId);
    QCOMPARE(last.captureId, first.captureId);
    QCOMPARE(first.redirectIndex, 0);
    QCOMPARE(second.redirectIndex, 1);
    QCOMPARE(last.redirectIndex, 2);
    QVERIFY(m_interceptor->responseOf(first.captureId, 0).headersRaw.startsWith(QLatin1String("HTTP/1.1 302")));
    QVERIFY(m_interceptor->responseOf(first.captureId, 1).headersRaw.contains(QLatin1String("Location: /final.html")));
    QVERIFY(m_interceptor->responseOf(first.captureId, 2).headersRaw.startsWith(QLatin1String("HTTP/1.1 200")));
    const Body finalBody = m_interceptor->responseBody(QStringLiteral("/final.html"));
    // The body belongs to the hop that delivered the document, not to the address first asked for.
    QCOMPARE(finalBody.redirectIndex, 2);
    QCOMPARE(finalBody.sha256, sha256sum(m_site.contentFile(QStringLiteral("final.html"))));
}

void TestWebEngineCapture::documentTlsHoldsTheChain()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_tls.isEmpty(), 10000);
    // By now the page has moved on to /final.html through the redirect test, so the layer has to
    // answer for the address given and not just for the document on show.
    const QVariantMap tls = WebEngineLayer::instance()->tlsInfo(m_page, m_site.url(QStringLiteral("/page.html")));
    QVERIFY(!tls.isEmpty());
    QVERIFY2(tls.value(QLatin1String(WebEngineLoadingTls::TlsVersion)).toString().startsWith(QLatin1String("TLS 1.")),
             qPrintable(tls.value(QLatin1String(WebEngineLoadingTls::TlsVersion)).toString()));
    QVERIFY(!tls.value(QLatin1String(WebEngineLoadingTls::Cipher)).toString().isEmpty());
    QCOMPARE(tls.value(QLatin1String(WebEngineLoadingTls::SubjectName)).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(tls.value(QLatin1String(WebEngineLoadingTls::Issuer)).toString(), QStringLiteral("Quorvex Test CA"));
    QVERIFY(
        tls.value(QLatin1String(WebEngineLoadingTls::SanList)).toStringList().contains(QStringLiteral("127.0.0.1")));
    const QDateTime validTo = tls.value(QLatin1String(WebEngineLoadingTls::ValidTo)).toDateTime();
    QVERIFY(validTo > QDateTime::currentDateTimeUtc().addDays(29));
    QVERIFY(tls.value(QLatin1String(WebEngineLoadingTls::ValidFrom)).toDateTime() <= QDateTime::currentDateTimeUtc());
    // Accepting the certificate let the page load but does not clear the error: the record still
    // has to say so.
    QVERIFY(tls.value(QLatin1String(WebEngineLoadingTls::CertificateHasError))
                .toBool()); // signed by a CA the engine does not trust

    // The order is part of the check: the server's certificate first, then the CA that signed it,
    // as in the file list below.
    const QVariantList chain = tls.value(QLatin1String(WebEngineLoadingTls::VerifiedChainDer)).toList();
    QCOMPARE(chain.size(), 2);
    const QStringList files{m_site.serverCertificate(), m_site.caCertificate()};
    for (int i = 0; i < 2; ++i) {
        QByteArray output;
        QVERIFY(openssl({"x509", "-in", files[i], "-noout", "-fingerprint", "-sha256"}, &output));
        // openssl prints a label, an equals sign and pairs such as "AB:CD". Taking the part after
        // the sign, dropping the colons and lowering the case gives "abcd", the form toHex()
        // returns.
        const QByteArray expected = output.trimmed().mid(output.indexOf('=') + 1).replace(":", "").toLower();
        const QByteArray der = chain[i].toByteArray();
        // A certificate's fingerprint is the hash of its DER bytes, so equal digests mean the
        // chain holds the very certificates in the files.
        QCOMPARE(QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(), expected);
        QVERIFY(!QSslCertificate::fromData(der, QSsl::Der).isEmpty());
    }
}

void TestWebEngineCapture::htmlSnapshotIsTheLiveDocument()
{
    // The text is changed after the load, so a snapshot built from the served bytes would lack it
    // and fail the check below.
    QVERIFY(loadAndWait(m_page, m_site.url(QStringLiteral("/plain.html"))));
    evaluate(m_page, QStringLiteral("document.body.textContent = 'changed by script'"));
    // The callback writes these locals by reference and may run on another thread, hence the lock
    // on both sides. The test waits for the call before the locals go out of scope.
    QMutex mutex;
    QString html, error;
    int calls = 0;
    const quint64 request =
        WebEngineLayer::instance()->fetchHtmlSnapshot(m_page, [&](const QString& h, const QString& e) {
            QMutexLocker locker(&mutex);
            html = h;
            error = e;
            ++calls;
        });
    QVERIFY(request != 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QMutexLocker locker(&mutex);
            return calls == 1;
        }(),
        10000);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(html.contains(QLatin1String("<title>plain</title>")));
    QVERIFY(html.contains(QLatin1String("changed by script")));

    // A cancelled request never calls back; replies come in order, so once a
    // later request has answered, the cancelled one would have answered too.
    std::atomic<bool> cancelledCalled = false;
    // Atomic for the same reason as the lock above: the callbacks set these flags while the test
    // polls them.
    std::atomic<bool> laterCalled = false;
    const quint64 cancelled = WebEngineLayer::instance()->fetchHtmlSnapshot(
        m_page, [&](const QString&, const QString&) { cancelledCalled = true; });
    // Cancelled right after the request, before this test returns to the event loop.
    WebEngineLayer::instance()->cancelHtmlSnapshot(cancelled);
    WebEngineLayer::instance()->fetchHtmlSnapshot(m_page, [&](const QString&, const QString&) { laterCalled = true; });
    QTRY_VERIFY_WITH_TIMEOUT(laterCalled, 10000);
    QVERIFY(!cancelledCalled);
}

// A PDF is shown by the engine's viewer, which reads a small page of its own as
// the document's body; the served file reached only the cache. The layer keeps
// the served bytes as the page's viewer document, for its address only.
void TestWebEngineCapture::viewerDocumentBodyIsTheServedFile()
{
    // As the acquisition window's web view has it.
    m_page->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    // Qt's PDF viewer needs plugins enabled as well as this attribute. Both are set before the
    // load and stay set on the shared page for the tests that follow.
    m_page->settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    const QUrl document = m_site.url(QStringLiteral("/report.pdf"));
    QVERIFY(loadAndWait(m_page, document));
    WebEngineLayer::ViewerDocument shown;
    QVERIFY(WebEngineLayer::instance()->viewerDocument(m_page, document, &shown));
    QCOMPARE(shown.error, QString());
    QCOMPARE(QCryptographicHash::hash(shown.body, QCryptographicHash::Sha256).toHex(),
             sha256sum(m_site.contentFile(QStringLiteral("report.pdf"))));
    // The same page with an address it does not show has to give false. This comes after the
    // checks on the filled result, as it passes the same variable again.
    QVERIFY(!WebEngineLayer::instance()->viewerDocument(m_page, m_site.url(QStringLiteral("/other.pdf")), &shown));
    // The interceptor gets the file by its own path, apart from the viewer document, so its finish
    // is awaited separately.
    QTRY_VERIFY_WITH_TIMEOUT(m_interceptor->hasFinishedResponseBody(QStringLiteral("/report.pdf")), 20000);
    const Body body = m_interceptor->responseBody(QStringLiteral("/report.pdf"));
    QCOMPARE(body.finishCount, 1);
    QCOMPARE(body.status, WebEngineBodyCaptureSink::Completed);
    QVERIFY(body.complete);
    QCOMPARE(body.sha256, sha256sum(m_site.contentFile(QStringLiteral("report.pdf"))));
    const Request request = m_interceptor->request(QStringLiteral("/report.pdf"));
    QCOMPARE(request.resourceType, QWebEngineUrlRequestInfo::ResourceTypeMainFrame);
    QCOMPARE(m_interceptor->responseOf(request.captureId, 0).mimeType, QStringLiteral("application/pdf"));
}

// A video's address that the site answers with 404, labelled as the video,
// and a short body: the engine plays the document in its own player, whose
// load never ends in the page, and its player asks for the address again and
// gives that answer up once it has come. Neither body reaches the page, so
// both answers were recorded as cut or failed, without their bodies. Each is
// the served answer: its status and its 9 bytes.
void TestWebEngineCapture::mediaErrorAnswerKeepsItsBody()
{
    const QUrl address = m_site.url(QStringLiteral("/missing.mp4"));
    // Loaded without waiting for the end of the load, which does not come for the engine's own
    // media player. The finished answers are awaited instead.
    m_page->load(address);
    // Collects the finished response bodies of this address afresh on each call, so the wait below
    // sees new ones as they come.
    const auto answers = [this, &address] {
        QList<Body> found;
        for (const Body& body : m_interceptor->bodies()) {
            if (body.direction && body.url == address && body.finishCount > 0)
                found.append(body);
        }
        return found;
    };
    QTRY_COMPARE_WITH_TIMEOUT(answers().size(), 2, 30000);
    // "Not Found" is 9 bytes long, which is the size expected of each answer below.
    const QByteArray served = QCryptographicHash::hash("Not Found", QCryptographicHash::Sha256).toHex();
    QSet<int> types;
    const QList<Request> requests = m_interceptor->requests();
    for (const Body& body : answers()) {
        // A body carries no resource type, so it is looked up in the requests by capture id. The
        // set must end up with both types: two answers to the same kind of request would leave one
        // entry and fail.
        for (const Request& request : requests) {
            if (request.captureId == body.captureId)
                types.insert(int(request.resourceType));
        }
        QVERIFY2(m_interceptor->responseOf(body.captureId, 0).headersRaw.startsWith(QLatin1String("HTTP/1.1 404")),
                 qPrintable(m_interceptor->responseOf(body.captureId, 0).headersRaw));
        QCOMPARE(body.finishCount, 1);
        QVERIFY2(body.complete, qPrintable(body.errorText));
        QCOMPARE(body.status, WebEngineBodyCaptureSink::Completed);
        QCOMPARE(body.size, 9);
        QCOMPARE(body.sha256, served);
    }
    QCOMPARE(types,
             (QSet<int>{QWebEngineUrlRequestInfo::ResourceTypeMainFrame, QWebEngineUrlRequestInfo::ResourceTypeMedia}));
}

namespace {

// Header names in lower case with their values, from a raw request text.
QMap<QString, QString> headersOf(const QString& raw)
{
    QMap<QString, QString> headers;
    const QStringList lines = raw.split(QStringLiteral("\r\n"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(QLatin1Char(':'));
        if (colon > 0)
            headers.insert(lines[i].left(colon).toLower(), lines[i].mid(colon + 1).trimmed());
    }
    return headers;
}

} // namespace

// The engine gives a navigation's headers as sent (with the cookie) apart from
// the request, at times after its response: the recorded request waited for
// them. Every header the site received is recorded, for the load and its reload.
void TestWebEngineCapture::reloadCarriesTheHeadersSent()
{
    const QString path = QStringLiteral("/reload.html");
    QVERIFY(loadAndWait(m_page, m_site.url(path)));
    // Created after the first load has ended, so it sees only the end of the reload.
    QSignalSpy loaded(m_page, &QWebEnginePage::loadFinished);
    m_page->triggerAction(QWebEnginePage::Reload);
    QVERIFY(loaded.wait(20000));
    QList<Request> recorded;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // Emptied on each try, so that exactly two records, the load and its reload, can be
            // counted.
            recorded.clear();
            for (const Request& request : m_interceptor->requests()) {
                if (request.url.path() == path)
                    recorded.append(request);
            }
            return recorded.size() == 2;
        }(),
        20000);
    QList<QJsonObject> logged;
    for (const QJsonObject& entry : m_site.requestLog()) {
        if (entry.value(QStringLiteral("path")).toString() == path)
            logged.append(entry);
    }
    QCOMPARE(logged.size(), 2);
    // Makes sure the reload really sent a cookie; otherwise the comparison below could pass
    // without covering the header this test is about.
    QVERIFY(logged[1].value(QStringLiteral("headers")).toObject().contains(QStringLiteral("cookie")));
    // Records and log entries are paired by position, so both lists have to keep the order of the
    // requests. Each header the site received must be recorded with the same value; extra recorded
    // headers are not an error.
    for (qsizetype i = 0; i < logged.size(); ++i) {
        const QMap<QString, QString> headers = headersOf(recorded[i].headersRaw);
        const QJsonObject sent = logged[i].value(QStringLiteral("headers")).toObject();
        for (auto it = sent.begin(); it != sent.end(); ++it)
            QVERIFY2(
                headers.value(it.key()) == it.value().toString(),
                qPrintable(QStringLiteral("%1 of load %2 in %3").arg(it.key()).arg(i).arg(recorded[i].headersRaw)));
    }
}

// A window opened by script and one opened by a link with a target are held
// until the pages that take them over are observed: the requests of their
// first pages (the document, a script, an image that another host serves, a
// fetch), and a later page of one of them, are reported with whole bodies.
void TestWebEngineCapture::newWindowsAreCapturedFromTheirFirstRequest()
{
    WebEngineLayer* layer = WebEngineLayer::instance();
    QList<QWebEnginePage*> opened;
    QSignalSpy attached(layer, &WebEngineLayer::pageAttached);
    QSignalSpy failed(layer, &WebEngineLayer::pageAttachFailed);
    // Kept so that it can be cut later: the lambda holds references to locals of this test, while
    // m_page lives on after it.
    const QMetaObject::Connection adopt =
        connect(m_page, &QWebEnginePage::newWindowRequested, this, [&](QWebEngineNewWindowRequest& request) {
            auto* page = new QWebEnginePage(m_profile, this);
            acceptFixtureCertificates(page);
            opened.append(page);
            // The new page takes over the window first and is then handed to the layer with its
            // opener, which must already be observed for this to work.
            page->acceptAsNewWindow(request);
            layer->attachNewWindow(page, m_page, m_profile->storageName());
        });
    QVERIFY(loadAndWait(m_page, m_site.url(QStringLiteral("/plain.html?opener"))));
    evaluate(m_page, QStringLiteral("window.open('/tab.html?window=script');"
                                    "const a = document.createElement('a'); a.href = '/tab.html?window=link';"
                                    "a.target = '_blank'; document.body.appendChild(a); a.click(); true"));
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, 20000);
    // Finds a window by its query, because the order in which the two windows open is not relied
    // on.
    const auto shows = [&](const QString& query) {
        for (QWebEnginePage* page : std::as_const(opened)) {
            if (page->url().query() == query && page->title() == QLatin1String("tab done"))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shows(QStringLiteral("window=script")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(shows(QStringLiteral("window=link")), 30000);
    // The cast matters: the spy stores the signal's argument as a QObject pointer, and a variant
    // holding another pointer type would not compare equal.
    for (QWebEnginePage* page : std::as_const(opened))
        QVERIFY(attached.contains({QVariant::fromValue(static_cast<QObject*>(page))}));
    QCOMPARE(failed.count(), 0);

    // The check macros return only from this lambda when they fail, not from the test. The loop
    // below therefore asks whether the test has failed after each call.
    const auto servedWhole = [&](const QUrl& url, const QString& file) {
        const QByteArray sha256 = sha256sum(m_site.contentFile(file));
        QTRY_VERIFY2_WITH_TIMEOUT(m_interceptor->hasWholeResponseBody(url, sha256), qPrintable(url.toString()), 20000);
        bool requested = false;
        for (const Request& request : m_interceptor->requests())
            requested = requested || (request.url == url && request.profileStorageName == m_profile->storageName());
        QVERIFY2(requested, qPrintable(url.toString()));
    };
    // Each window's first page with what it loads, read before the window
    // goes on: the engine drops a page's bodies once the next page commits.
    for (const QString& window : {QStringLiteral("?window=script"), QStringLiteral("?window=link")}) {
        QUrl otherHost = m_site.url(QStringLiteral("/image.png") + window);
        otherHost.setHost(QStringLiteral("localhost"));
        const QList<std::pair<QUrl, QString>> served{
            {m_site.url(QStringLiteral("/tab.html") + window), QStringLiteral("tab.html")},
            {m_site.url(QStringLiteral("/script.js") + window), QStringLiteral("script.js")},
            {otherHost, QStringLiteral("image.png")},
            {m_site.url(QStringLiteral("/chunked.txt") + window), QStringLiteral("chunked.txt")}};
        for (const auto& [url, file] : served) {
            servedWhole(url, file);
            if (QTest::currentTestFailed())
                return;
        }
    }
    const QUrl next = m_site.url(QStringLiteral("/plain.html?window=next"));
    // Shows that observation goes on past the first page of an adopted window.
    QVERIFY(loadAndWait(opened.first(), next));
    disconnect(adopt);
    servedWhole(next, QStringLiteral("plain.html"));
    // The windows must be gone before the profile they use.
    qDeleteAll(opened);
}

// A page can be observed as a new window only of an observed opener.
void TestWebEngineCapture::newWindowOfAPageNotObservedFails()
{
    WebEngineLayer* layer = WebEngineLayer::instance();
    // Neither page is attached beforehand. Both live on the stack and so are destroyed well before
    // the shared profile.
    QWebEnginePage opener(m_profile);
    QWebEnginePage page(m_profile);
    QSignalSpy failed(layer, &WebEngineLayer::pageAttachFailed);
    layer->attachNewWindow(&page, &opener, m_profile->storageName());
    // The wait counts only signals that come while it runs, so the failure has to be reported
    // after attachNewWindow has returned, not from within it.
    QVERIFY(failed.wait(10000));
    // The signal names the new page, not the opener, followed by the reason as text.
    QCOMPARE(failed.first().at(0).value<QObject*>(), &page);
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("the page that opened the window is not observed"));
    QVERIFY(!layer->isAttached(&page));
}

int main(int argc, char* argv[])
{
    // Comes before the application object, as Qt WebEngine takes part of its setup only before
    // that exists.
    prepareEngine();
    QGuiApplication app(argc, argv);
    // Declared after the application, so it is destroyed first, and with it the profile it owns.
    TestWebEngineCapture test;
    // The result is kept instead of returned at once, because the layer has to be shut down
    // between the last test and the destruction of the test object.
    const int result = QTest::qExec(&test, argc, argv);
    // The layer stops before the interceptors of the test go away.
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_webengine_capture.moc"
