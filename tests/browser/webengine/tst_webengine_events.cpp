// The Network domain events as the engine may order them: extra information
// before or after its request or response, redirects, failures, bodies that
// cannot be read. Driven without an engine through a target that is not open.

#include "browser/webengine/DevToolsTarget.h"
#include "browser/webengine/NetworkCapture.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace WebEngineTest;

namespace {

// Parses a JSON literal into the object that send() passes on. Text that does not parse gives an
// empty object and no error, so a slip in a literal shows up only as a missing field in the test
// that uses it.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Builds the parameters of Network.requestWillBeSent. Two clocks are in play: wallTime is seconds
// since the epoch, while timestamp counts from an arbitrary start, so only differences between
// timestamps mean anything. The one header is Accept, so a Cookie in the captured text can only
// have come from an extra-information event.
QJsonObject request(const char* id, const char* url, double timestamp = 10.0)
{
    QJsonObject params =
        object("{\"type\":\"Fetch\",\"frameId\":\"F\",\"documentURL\":\"https://a.test/\",\"wallTime\":1700000000.0, "
               "\"request\":{\"method\":\"GET\",\"headers\":{\"Accept\":\"*/*\"}}}");
    params.insert("requestId", id);
    params.insert("timestamp", timestamp);
    // value() returns a copy, so the nested object is taken out, changed and inserted again.
    // Without the last insert the URL would be lost.
    QJsonObject inner = params.value("request").toObject();
    inner.insert("url", url);
    params.insert("request", inner);
    return params;
}

// Builds the parameters of Network.responseReceived. Two cookies share one Set-Cookie value,
// parted by a newline, as the protocol joins repeated headers. The URL inside is the same whatever
// the id, so the tests find a response through its request. There is no hasExtraInfo here;
// responseWithExtraInfo() adds it.
QJsonObject response(const char* id, int status, double timestamp = 10.5)
{
    QJsonObject params = object(
        "{\"type\":\"Fetch\",\"response\":{\"url\":\"https://a.test/x\",\"statusText\":\"OK\", "
        "\"headers\":{\"Content-Type\":\"text/plain\",\"Set-Cookie\":\"a=1\\nb=2\"},\"mimeType\":\"text/plain\", "
        "\"remoteIPAddress\":\"127.0.0.1\",\"remotePort\":443,\"protocol\":\"http/"
        "1.1\",\"timing\":{\"requestTime\":10.0}}}");
    params.insert("requestId", id);
    params.insert("timestamp", timestamp);
    QJsonObject inner = params.value("response").toObject();
    inner.insert("status", status);
    params.insert("response", inner);
    return params;
}

} // namespace

// Each test plays a sequence of engine events through send() and compares what the capture passed
// to the recording interceptor. No connection is ever opened, so the order of the events is
// exactly the order of the calls, and reading a body always fails. Most checks follow a send
// directly; just the bounded wait for headers needs the event loop to run.
class TestWebEngineEvents : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void requestExtraInfoBeforeItsRequest();
    void responseExtraInfoAfterItsResponse();
    void responseWithoutExtraInfoIsReportedOnceAtTheEnd();
    void lateRedirectExtraInfoStaysWithItsHop();
    void redirectHopsGetTheirOwnIndexAndHeaders();
    void failuresEndTheBody_data();
    void failuresEndTheBody();
    void unreadableBodyEndsWithSourceError();
    void stopEndsOpenBodiesOnce();
    void waitForBodiesHoldsWhileLoading();
    void closeCutsWhatIsStillLoading_data();
    void closeCutsWhatIsStillLoading();
    void timesThatDoNotFitAreUnknown_data();
    void timesThatDoNotFitAreUnknown();
    void requestWaitsForTheHeadersSent();
    void waitForTheHeadersSentIsBounded_data();
    void waitForTheHeadersSentIsBounded();
    void lateRequestExtraInfoStaysWithItsRedirectHop();
    void viewerDocumentNotReadEndsWithItsReason_data();
    void viewerDocumentNotReadEndsWithItsReason();

private:
    // Emits the target's own signal, as if the engine had sent the event. The tests look at the
    // recorder right after this returns, so they rely on the capture doing its work inside the
    // emit; a queued connection would make them fail.
    void send(const char* method, const QJsonObject& params)
    {
        emit m_target->event(QString::fromLatin1(method), params);
    }
    int responseCount(quint64 captureId, quint64 redirectIndex) const;

    // The three objects live for one test function or one data row: init() makes them and
    // cleanup() deletes them.
    DevToolsTarget* m_target = nullptr;
    NetworkCapture* m_capture = nullptr;
    RecordingInterceptor* m_interceptor = nullptr;
};

// QTest runs this before each test function and again before each data row. The capture therefore
// starts with no known request ids, which is why several tests can use the same id, such as "5" or
// "9".
void TestWebEngineEvents::init()
{
    m_interceptor = new RecordingInterceptor(this);
    // The capture gets the recorder through a shared slot and not as a direct pointer, so the slot
    // has to be filled before anything is reported.
    auto slot = std::make_shared<InterceptorSlot>();
    slot->interceptor = m_interceptor;
    // Nothing here opens this connection. Commands that need the engine fail with "DevTools
    // connection is not open", a text some rows below expect.
    m_target = new DevToolsTarget(QStringLiteral("T"), QUrl(QStringLiteral("ws://127.0.0.1:9/closed")), this);
    // The name "events" comes back as profileStorageName in the recorded requests.
    m_capture = new NetworkCapture(m_target, QStringLiteral("events"), 7, slot, std::make_shared<CaptureIds>(), this);
}

void TestWebEngineEvents::cleanup()
{
    // Deleted in the reverse order of creation: the capture was built on the target and reports to
    // the interceptor, so it must go before both.
    delete m_capture;
    delete m_target;
    delete m_interceptor;
}

// Counts the reports for one hop of one capture. Tests use the count because it tells apart a
// response not yet reported (0), one reported properly (1) and one reported twice (2), which
// fetching a single response would not.
int TestWebEngineEvents::responseCount(quint64 captureId, quint64 redirectIndex) const
{
    int count = 0;
    for (const Response& r : m_interceptor->responses())
        count += r.captureId == captureId && r.redirectIndex == redirectIndex;
    // Each comparison adds 0 or 1; && binds tighter than +=, so both conditions must hold for a
    // response to count.
    return count;
}

// The headers as sent arrive for an id the capture has not seen yet. They have to be kept under
// that id until the request itself comes, and then be used for its header text.
void TestWebEngineEvents::requestExtraInfoBeforeItsRequest()
{
    send("Network.requestWillBeSentExtraInfo",
         object("{\"requestId\":\"1\",\"headers\":{\"Accept\":\"*/*\",\"Cookie\":\"sid=1\",\"User-Agent\":\"UA\"}}"));
    send("Network.requestWillBeSent", request("1", "https://a.test/x?q=1"));
    const Request r = m_interceptor->request(QStringLiteral("/x"));
    QVERIFY(r.captureId != 0);
    QCOMPARE(r.redirectIndex, 0);
    QCOMPARE(r.profileStorageName, QStringLiteral("events"));
    QVERIFY2(r.headersRaw.startsWith(QLatin1String("GET /x?q=1 HTTP/1.1\r\n")), qPrintable(r.headersRaw));
    // The headers as sent (with the cookie), not the page's view of them.
    QVERIFY(r.headersRaw.contains(QLatin1String("Cookie: sid=1\r\n")));
    // The early extra information must not count as a request of its own.
    QCOMPARE(m_interceptor->requests().size(), 1);
}

// The usual order, where the raw header text follows the response. The response is held until that
// text comes and is then reported at once, without waiting for the end of loading.
void TestWebEngineEvents::responseExtraInfoAfterItsResponse()
{
    send("Network.requestWillBeSent", request("2", "https://a.test/x"));
    send("Network.responseReceived", response("2", 200));
    const quint64 captureId = m_interceptor->request(QStringLiteral("/x")).captureId;
    QCOMPARE(responseCount(captureId, 0), 0); // waits for the raw header text
    send("Network.responseReceivedExtraInfo",
         object("{\"requestId\":\"2\",\"statusCode\":200,\"headers\":{}, \"headersText\":\"HTTP/1.1 200 "
                "OK\\r\\nSet-Cookie: a=1\\r\\nSet-Cookie: b=2\\r\\n\\r\\n\"}"));
    QCOMPARE(responseCount(captureId, 0), 1);
    const Response r = m_interceptor->responseOf(captureId, 0);
    // The text is taken as it came, with its two Set-Cookie lines, and is not composed from the
    // header object.
    QCOMPARE(r.headersRaw, QStringLiteral("HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nSet-Cookie: b=2\r\n\r\n"));
    // Joined from the separate remoteIPAddress and remotePort fields.
    QCOMPARE(r.remoteAddress, QStringLiteral("127.0.0.1:443"));
    // The wall time in microseconds: 1700000000 s times 1000000.
    QCOMPARE(r.requestTimeUs, qint64(1700000000000000));
    // The response has no wall time of its own. It is the request's wall time plus the difference
    // of the timestamps: 1700000000 + (10.5 - 10.0) = 1700000000.5 s.
    QCOMPARE(r.responseTimeUs, qint64(1700000000500000));
}

// No raw header text arrives before loading ends. The end must then release the held response,
// with a header text built from what responseReceived carried.
void TestWebEngineEvents::responseWithoutExtraInfoIsReportedOnceAtTheEnd()
{
    send("Network.requestWillBeSent", request("3", "https://a.test/x"));
    send("Network.responseReceived", response("3", 200));
    send("Network.loadingFinished", object("{\"requestId\":\"3\",\"encodedDataLength\":0}"));
    const quint64 captureId = m_interceptor->request(QStringLiteral("/x")).captureId;
    QCOMPARE(responseCount(captureId, 0), 1);
    const QString raw = m_interceptor->responseOf(captureId, 0).headersRaw;
    // Composed from the header object: one line per Set-Cookie value.
    QVERIFY2(raw.startsWith(QLatin1String("HTTP/1.1 200 OK\r\n")), qPrintable(raw));
    QVERIFY(raw.contains(QLatin1String("Set-Cookie: a=1\r\nSet-Cookie: b=2\r\n")));
    QVERIFY(raw.endsWith(QLatin1String("\r\n\r\n")));
    // A late extra-info event reports nothing more.
    send("Network.responseReceivedExtraInfo",
         object("{\"requestId\":\"3\",\"headersText\":\"HTTP/1.1 200 OK\\r\\n\\r\\n\"}"));
    // Counts over all captures and hops, so a second report under a wrong index would be noticed
    // too.
    QCOMPARE(m_interceptor->responses().size(), 1);
}

// The protocol keeps one request id for a whole redirect chain. The second requestWillBeSent
// carries the first hop's response in redirectResponse, so this one event both ends hop 0 and
// starts hop 1. Here the 302 header text comes before that event and must go to hop 0.
void TestWebEngineEvents::redirectHopsGetTheirOwnIndexAndHeaders()
{
    send("Network.requestWillBeSent", request("4", "https://a.test/one"));
    send("Network.responseReceivedExtraInfo",
         object("{\"requestId\":\"4\",\"headersText\":\"HTTP/1.1 302 Found\\r\\nLocation: /two\\r\\n\\r\\n\"}"));
    QJsonObject redirect = request("4", "https://a.test/two", 10.2);
    redirect.insert("redirectResponse",
                    object("{\"url\":\"https://a.test/one\",\"status\":302,\"statusText\":\"Found\", "
                           "\"headers\":{\"Location\":\"/two\",\"Content-Length\":\"0\"}}"));
    send("Network.requestWillBeSent", redirect);
    send("Network.responseReceived", response("4", 200));
    send("Network.responseReceivedExtraInfo",
         object("{\"requestId\":\"4\",\"headersText\":\"HTTP/1.1 200 OK\\r\\n\\r\\n\"}"));

    const Request first = m_interceptor->request(QStringLiteral("/one"));
    const Request second = m_interceptor->request(QStringLiteral("/two"));
    // Both hops share the capture id; only the redirect index tells them apart.
    QCOMPARE(second.captureId, first.captureId);
    QCOMPARE(first.redirectIndex, 0);
    QCOMPARE(second.redirectIndex, 1);
    QCOMPARE(m_interceptor->responseOf(first.captureId, 0).headersRaw,
             QStringLiteral("HTTP/1.1 302 Found\r\nLocation: /two\r\n\r\n"));
    QCOMPARE(m_interceptor->responseOf(first.captureId, 1).headersRaw, QStringLiteral("HTTP/1.1 200 OK\r\n\r\n"));
    // The empty redirect body is complete, under its own index.
    const QList<Body> bodies = m_interceptor->bodies();
    // No loadingFinished is sent for the second hop, so the one body listed is that of the
    // redirect, which declared a Content-Length of 0.
    QCOMPARE(bodies.size(), 1);
    QCOMPARE(bodies[0].redirectIndex, 0);
    QVERIFY(bodies[0].complete);
}

// The same chain, but the 302 header text arrives when hop 1 is already the current one. If it
// were given to the current hop, hop 1 would be reported with the 302 text, and the 200 text that
// follows would come too late.
void TestWebEngineEvents::lateRedirectExtraInfoStaysWithItsHop()
{
    send("Network.requestWillBeSent", request("5", "https://a.test/three"));
    QJsonObject redirect = request("5", "https://a.test/four", 10.2);
    redirect.insert("redirectResponse",
                    object("{\"url\":\"https://a.test/three\",\"status\":302,\"statusText\":\"Found\", "
                           "\"headers\":{\"Location\":\"/four\"}}"));
    send("Network.requestWillBeSent", redirect);
    // The first hop's extra information comes after its hop was reported.
    send("Network.responseReceivedExtraInfo",
         object("{\"requestId\":\"5\",\"statusCode\":302,\"headers\":{\"Location\":\"/four\"},"
                "\"headersText\":\"HTTP/1.1 302 Found\\r\\nLocation: /four\\r\\n\\r\\n\"}"));
    send("Network.responseReceived", response("5", 200));
    send("Network.responseReceivedExtraInfo",
         object("{\"requestId\":\"5\",\"statusCode\":200,\"headersText\":\"HTTP/1.1 200 OK\\r\\n\\r\\n\"}"));
    send("Network.loadingFinished", object("{\"requestId\":\"5\",\"encodedDataLength\":0}"));

    const quint64 captureId = m_interceptor->request(QStringLiteral("/three")).captureId;
    // Exactly one report for hop 1, although two extra-information events came while it was
    // current.
    QCOMPARE(responseCount(captureId, 1), 1);
    QCOMPARE(m_interceptor->responseOf(captureId, 1).headersRaw, QStringLiteral("HTTP/1.1 200 OK\r\n\r\n"));
}

// The rows differ in both the canceled flag and the error text, so they show the two outcomes but
// not which of the two fields decides. The status travels as an int, which QTest can store without
// the enum being registered as a type.
void TestWebEngineEvents::failuresEndTheBody_data()
{
    QTest::addColumn<bool>("canceled");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<int>("status");
    QTest::newRow("cut off") << false << "net::ERR_CONTENT_LENGTH_MISMATCH"
                             << int(WebEngineBodyCaptureSink::NetworkError);
    QTest::newRow("cancelled") << true << "net::ERR_ABORTED" << int(WebEngineBodyCaptureSink::Aborted);
}

// A failure after the response must do two things: end the body with the matching status and the
// engine's own error text, and release the response still waiting for its raw headers.
void TestWebEngineEvents::failuresEndTheBody()
{
    QFETCH(bool, canceled);
    QFETCH(QString, errorText);
    QFETCH(int, status);
    send("Network.requestWillBeSent", request("5", "https://a.test/x"));
    send("Network.responseReceived", response("5", 200));
    send("Network.loadingFailed", QJsonObject{{"requestId", "5"}, {"errorText", errorText}, {"canceled", canceled}});
    const QList<Body> bodies = m_interceptor->bodies();
    QCOMPARE(bodies.size(), 1);
    QCOMPARE(bodies[0].finishCount, 1);
    QCOMPARE(int(bodies[0].status), status);
    QVERIFY(!bodies[0].complete);
    QCOMPARE(bodies[0].errorText, errorText);
    // No extra information was sent, so it was the failure that released this response.
    QCOMPARE(responseCount(bodies[0].captureId, 0), 1);
    // Nothing is reported for the request id after it ended.
    send("Network.loadingFinished", object("{\"requestId\":\"5\"}"));
    // The id is finished with after loadingFailed; a loadingFinished for it must not end the body
    // a second time.
    QCOMPARE(m_interceptor->bodies().first().finishCount, 1);
}

// Loading ends well, but the body cannot be fetched. The body must still be finished exactly once,
// as incomplete and with a reason, and not be left open or passed off as an empty complete one.
void TestWebEngineEvents::unreadableBodyEndsWithSourceError()
{
    // The target is not open: getResponseBody fails at once.
    send("Network.requestWillBeSent", request("6", "https://a.test/x"));
    send("Network.responseReceived", response("6", 200));
    send("Network.loadingFinished", object("{\"requestId\":\"6\"}"));
    const Body body = m_interceptor->responseBody(QStringLiteral("/x"));
    QCOMPARE(body.finishCount, 1);
    QCOMPARE(body.status, WebEngineBodyCaptureSink::SourceError);
    QVERIFY(!body.complete);
    QVERIFY(!body.errorText.isEmpty());
}

// stop() has to end each open body itself, since no further event may come. A second stop() and a
// late loadingFinished both find the body already ended, so the finish count stays at 1.
void TestWebEngineEvents::stopEndsOpenBodiesOnce()
{
    send("Network.requestWillBeSent", request("7", "https://a.test/x"));
    send("Network.responseReceived", response("7", 200));
    m_capture->stop();
    m_capture->stop();
    send("Network.loadingFinished", object("{\"requestId\":\"7\"}"));
    const QList<Body> bodies = m_interceptor->bodies();
    QCOMPARE(bodies.size(), 1);
    QCOMPARE(bodies[0].finishCount, 1);
    QCOMPARE(bodies[0].status, WebEngineBodyCaptureSink::CaptureStopped);
    QVERIFY(!bodies[0].complete);
}

// The close's wait for bodies holds while a captured request still loads.
void TestWebEngineEvents::waitForBodiesHoldsWhileLoading()
{
    send("Network.requestWillBeSent", request("7", "https://a.test/x"));
    send("Network.responseReceived", response("7", 200));
    bool done = false;
    // The callback must not run yet: the response has come, but its loading has not ended.
    m_capture->whenBodiesRead([&done] { done = true; });
    QVERIFY(!done);
    // Data arriving is progress, not an end, so the wait goes on.
    send("Network.dataReceived", QJsonObject{{"requestId", "7"}, {"dataLength", 100}});
    QVERIFY(!done);
    send("Network.loadingFinished", object("{\"requestId\":\"7\"}"));
    // The read of the body fails at once on the closed target, and that also ends the wait. The
    // callback means that no read is outstanding, not that the bodies were read well.
    QVERIFY(done);
}

// At the close, each request still loading ends as cut by the close, with its
// reason and the bytes the engine had received (here it hands none over: the
// target is not open); one that ended before is not cut. Later events of a cut
// request change nothing.
void TestWebEngineEvents::closeCutsWhatIsStillLoading_data()
{
    // The cut column counts request "9" only; the test adds one for its second request, which is
    // cut in every row.
    QTest::addColumn<bool>("responded");
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("cut");
    QTest::addColumn<QString>("reason");
    // The announced lengths are added up: 65536 + 4000 = 69536. The text names both this sum and
    // what was handed over, which here is nothing.
    QTest::newRow("body half received") << true << QList<int>{65536, 4000} << false << 1
                                        << "the response was still loading; 69536 bytes of its body had been "
                                           "received, of which the engine handed over none (DevTools connection is "
                                           "not open)";
    QTest::newRow("nothing of the body yet") << true << QList<int>{} << false << 1
                                             << "the response was still loading; 0 bytes of its body had been "
                                                "received";
    // A negative length is left out of the sum: -5 and 10 give 10, not 5. The reason here is just
    // the start of the text, as the test compares with startsWith.
    QTest::newRow("a length that makes no sense")
        << true << QList<int>{-5, 10} << false << 1 << "the response was still loading; 10 bytes";
    QTest::newRow("no response yet") << false << QList<int>{} << false << 1 << "no response had come";
    // The reason stays empty because the test does not look at it when the request ended before
    // the close.
    QTest::newRow("ended before the close") << true << QList<int>{10} << true << 0 << QString();
}

// Request "9" takes the shape given by the row, while request "10" never gets a response. After
// the cut both receive late events, and each must still have exactly one finished body.
void TestWebEngineEvents::closeCutsWhatIsStillLoading()
{
    QFETCH(bool, responded);
    QFETCH(QList<int>, pieces);
    QFETCH(bool, finished);
    QFETCH(int, cut);
    QFETCH(QString, reason);
    send("Network.requestWillBeSent", request("9", "https://a.test/x"));
    // A second request still loading is cut in the same close.
    send("Network.requestWillBeSent", request("10", "https://a.test/other"));
    if (responded)
        send("Network.responseReceived", response("9", 200));
    for (int piece : pieces)
        send("Network.dataReceived", QJsonObject{{"requestId", "9"}, {"dataLength", piece}});
    if (finished)
        send("Network.loadingFinished", object("{\"requestId\":\"9\"}"));
    // told starts at -1, so a callback that never ran cannot be mistaken for one that reported 0
    // requests.
    int calls = 0;
    int told = -1;
    m_capture->cutLoading(10000, [&](int count) {
        ++calls;
        told = count;
    });
    // The callback captures locals by reference and is checked without running the event loop, so
    // it has to have run, once, before cutLoading() returned.
    QCOMPARE(calls, 1);
    // The count covers both requests: 1 + 1 = 2 for most rows, 0 + 1 = 1 when "9" ended before the
    // close.
    QCOMPARE(told, cut + 1);
    send("Network.loadingFinished", object("{\"requestId\":\"9\"}"));
    send("Network.loadingFailed", QJsonObject{{"requestId", "10"}, {"errorText", "net::ERR_ABORTED"}});

    const QList<Body> bodies = m_interceptor->bodies();
    // One body for each request, including "10", which never had a response.
    QCOMPARE(bodies.size(), 2);
    for (const Body& body : bodies) {
        QCOMPARE(body.finishCount, 1);
        QVERIFY(!body.complete);
        QCOMPARE(body.size, 0);
        if (body.url.path() == QLatin1String("/other")) {
            QCOMPARE(body.status, WebEngineBodyCaptureSink::CaptureStopped);
            QCOMPARE(body.errorText,
                     QStringLiteral("%1: no response had come").arg(QLatin1String(NetworkCapture::CutByCloseText)));
        } else if (finished) {
            // This body ended by its own failed read before the close, so it keeps that status and
            // is not marked as cut.
            QCOMPARE(body.status, WebEngineBodyCaptureSink::SourceError);
        } else {
            QCOMPARE(body.status, WebEngineBodyCaptureSink::CaptureStopped);
            // The text is the fixed cut phrase, a colon and the reason. Only its start is
            // compared, since the rows give the reason up to the part that matters.
            const QString expected = QLatin1String(NetworkCapture::CutByCloseText) + QStringLiteral(": ") + reason;
            QVERIFY2(body.errorText.startsWith(expected), qPrintable(body.errorText));
        }
    }
    // A later close has nothing left to cut.
    m_capture->cutLoading(10000, [&](int count) { told = count; });
    // told still held 1 or 2 from the first cut, so a 0 shows both that the callback ran again and
    // that nothing was left.
    QCOMPARE(told, 0);
}

// Seconds from the engine became microseconds by a bare conversion, undefined
// for a huge or non-finite time. Such a time is unknown (0); the others keep
// their value.
void TestWebEngineEvents::timesThatDoNotFitAreUnknown_data()
{
    // A request time that is unknown makes the response time unknown as well, because the second
    // is computed from the first. An unusable response time leaves the request time as it is.
    QTest::addColumn<double>("wallTime");
    QTest::addColumn<double>("responseTimestamp");
    QTest::addColumn<qint64>("requestTimeUs");
    QTest::addColumn<qint64>("responseTimeUs");
    QTest::newRow("huge wall time") << 1e300 << 10.5 << qint64(0) << qint64(0);
    // A qint64 holds about 9.22e18 microseconds, or 9.22e12 s. 9.3e12 s would need 9.3e18, just
    // too much, while 1e300 is far outside.
    QTest::newRow("wall time just past the range") << 9.3e12 << 10.5 << qint64(0) << qint64(0);
    QTest::newRow("wall time not a number") << qQNaN() << 10.5 << qint64(0) << qint64(0);
    QTest::newRow("huge response time") << 1.7e9 << 1e300 << qint64(1700000000000000) << qint64(0);
    QTest::newRow("infinite response time") << 1.7e9 << qInf() << qint64(1700000000000000) << qint64(0);
    QTest::newRow("response time not a number") << 1.7e9 << qQNaN() << qint64(1700000000000000) << qint64(0);
    // 1.0 + (1.0 - 10.0) = -8 s, which lies before the epoch and so counts as unknown. The
    // request's own 1 s is valid and gives 1000000.
    QTest::newRow("response before the epoch") << 1.0 << 1.0 << qint64(1000000) << qint64(0);
}

void TestWebEngineEvents::timesThatDoNotFitAreUnknown()
{
    QFETCH(double, wallTime);
    QFETCH(double, responseTimestamp);
    QFETCH(qint64, requestTimeUs);
    QFETCH(qint64, responseTimeUs);
    QJsonObject started = request("8", "https://a.test/x");
    // Put in as a double and not as JSON text, because JSON can write neither infinity nor a value
    // that is not a number.
    started.insert("wallTime", wallTime);
    send("Network.requestWillBeSent", started);
    send("Network.responseReceived", response("8", 200, responseTimestamp));
    // No raw header text is sent in this test, so it is the end of loading that releases the
    // response to be checked.
    send("Network.loadingFinished", object("{\"requestId\":\"8\"}"));
    const quint64 captureId = m_interceptor->request(QStringLiteral("/x")).captureId;
    QCOMPARE(responseCount(captureId, 0), 1);
    const Response r = m_interceptor->responseOf(captureId, 0);
    QCOMPARE(r.requestTimeUs, requestTimeUs);
    QCOMPARE(r.responseTimeUs, responseTimeUs);
}

namespace {

// A navigation as the page sees it: two headers of the renderer's own.
QJsonObject navigation(const char* id, const char* url)
{
    QJsonObject params = request(id, url);
    // insert() replaces the value of an existing key, so the "Fetch" set by request() becomes
    // "Document".
    params.insert("type", "Document");
    QJsonObject inner = params.value("request").toObject();
    // Replaces the whole header object, so the Accept header from request() is gone too. Neither
    // Cookie nor Accept-Language is here, which lets the tests tell these headers from the ones as
    // sent.
    inner.insert("headers", object("{\"Upgrade-Insecure-Requests\":\"1\",\"User-Agent\":\"UA\"}"));
    params.insert("request", inner);
    return params;
}

// Builds Network.requestWillBeSentExtraInfo: the two headers of navigation() with the ones added
// on sending. The cookie is the caller's mark; "hop=0" or "late=1" shows later which event a
// header text was made from.
QJsonObject sentHeaders(const char* id, const char* cookie)
{
    QJsonObject params = object("{\"headers\":{\"Host\":\"a.test\",\"Upgrade-Insecure-Requests\":\"1\","
                                "\"User-Agent\":\"UA\",\"Accept-Language\":\"de-CH\"}}");
    params.insert("requestId", id);
    QJsonObject headers = params.value("headers").toObject();
    headers.insert("Cookie", cookie);
    params.insert("headers", headers);
    return params;
}

// hasExtraInfo is the engine's word that extra-information events belong to this response, whether
// they have come already or not.
QJsonObject responseWithExtraInfo(const char* id)
{
    QJsonObject params = response(id, 200);
    params.insert("hasExtraInfo", true);
    return params;
}

} // namespace

// A reload's headers as sent came after its response (1 run in 6): the request
// was recorded with the page's two headers and the late ones were dropped. It
// now waits for them, and its response and body follow it.
void TestWebEngineEvents::requestWaitsForTheHeadersSent()
{
    send("Network.requestWillBeSent", navigation("9", "https://a.test/reload"));
    send("Network.responseReceived", responseWithExtraInfo("9"));
    send("Network.responseReceivedExtraInfo",
         object("{\"requestId\":\"9\",\"statusCode\":200,\"headersText\":\"HTTP/1.1 200 OK\\r\\n\\r\\n\"}"));
    send("Network.loadingFinished", object("{\"requestId\":\"9\"}"));
    // Even the finished load must not get ahead of its request: request, response and body all
    // stay back until the headers as sent are there.
    QVERIFY(m_interceptor->requests().isEmpty());
    QVERIFY(m_interceptor->responses().isEmpty());
    QVERIFY(m_interceptor->bodies().isEmpty());

    // This one event releases everything held, and it does so before send() returns: the request
    // with its full headers, then the response, then the end of the body.
    send("Network.requestWillBeSentExtraInfo", sentHeaders("9", "sid=42"));
    const Request r = m_interceptor->request(QStringLiteral("/reload"));
    QVERIFY2(r.headersRaw.contains(QLatin1String("Cookie: sid=42\r\n")), qPrintable(r.headersRaw));
    QVERIFY(r.headersRaw.contains(QLatin1String("Accept-Language: de-CH\r\n")));
    QCOMPARE(responseCount(r.captureId, 0), 1);
    const QList<Body> bodies = m_interceptor->bodies();
    QCOMPARE(bodies.size(), 1);
    QCOMPARE(bodies[0].finishCount, 1);
}

// The headers as sent never come: after the bound the request is recorded with
// what the page saw, once, and its body ends; a stop ends the wait as well.
void TestWebEngineEvents::waitForTheHeadersSentIsBounded_data()
{
    // The status differs with how the load stood. In the "bound" row loading has ended and the
    // read fails, giving SourceError; in the "stop" row the body is still open when the capture
    // stops.
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("status");
    QTest::newRow("bound") << false << int(WebEngineBodyCaptureSink::SourceError);
    QTest::newRow("stop") << true << int(WebEngineBodyCaptureSink::CaptureStopped);
}

void TestWebEngineEvents::waitForTheHeadersSentIsBounded()
{
    QFETCH(bool, stop);
    QFETCH(int, status);
    // A short wait lets the bound run out quickly. With stop the wait is far longer than the
    // checks below allow, so only stop() can be what ended it.
    m_capture->setExtraInfoWaitMs(stop ? 600000 : 50);
    send("Network.requestWillBeSent", navigation("10", "https://a.test/never"));
    send("Network.responseReceived", responseWithExtraInfo("10"));
    if (!stop)
        send("Network.loadingFinished", object("{\"requestId\":\"10\"}"));
    // The event loop has not run since the request was sent, so even the short wait cannot have
    // expired here.
    QVERIFY(m_interceptor->requests().isEmpty());
    if (stop)
        m_capture->stop();
    // QTRY runs the event loop, which a timer needs in order to fire. The 10000 ms are just the
    // limit for giving up; the check ends as soon as the request is there.
    QTRY_COMPARE_WITH_TIMEOUT(m_interceptor->requests().size(), 1, 10000);
    const Request r = m_interceptor->requests().constFirst();
    QVERIFY(r.headersRaw.contains(QLatin1String("User-Agent: UA\r\n")));
    QCOMPARE(responseCount(r.captureId, 0), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_interceptor->bodies().size(), 1, 10000);
    QCOMPARE(m_interceptor->bodies().constFirst().finishCount, 1);
    QCOMPARE(int(m_interceptor->bodies().constFirst().status), status);
    // The request was already recorded with the page's headers. Headers that come now must neither
    // change it nor add another.
    send("Network.requestWillBeSentExtraInfo", sentHeaders("10", "late=1"));
    QCOMPARE(m_interceptor->requests().size(), 1);
}

// The first hop's headers as sent come after the redirect: they are its own,
// not the next hop's, and the next hop gets the ones that follow.
void TestWebEngineEvents::lateRequestExtraInfoStaysWithItsRedirectHop()
{
    send("Network.requestWillBeSent", navigation("11", "https://a.test/first"));
    QJsonObject redirect = navigation("11", "https://a.test/second");
    // Says that the finished hop has extra information as well, although none of it has come when
    // the redirect is announced.
    redirect.insert("redirectHasExtraInfo", true);
    redirect.insert("redirectResponse",
                    object("{\"url\":\"https://a.test/first\",\"status\":302,\"statusText\":\"Found\", "
                           "\"headers\":{\"Location\":\"/second\",\"Content-Length\":\"0\"}}"));
    send("Network.requestWillBeSent", redirect);
    // Hop 1 is current by now, but hop 0 is still owed its headers, so the first event goes to hop
    // 0 and the second, "hop=1", to hop 1.
    send("Network.requestWillBeSentExtraInfo", sentHeaders("11", "hop=0"));
    send("Network.responseReceivedExtraInfo",
         object("{\"requestId\":\"11\",\"statusCode\":302,\"headers\":{\"Location\":\"/second\"},"
                "\"headersText\":\"HTTP/1.1 302 Found\\r\\nLocation: /second\\r\\n\\r\\n\"}"));
    send("Network.requestWillBeSentExtraInfo", sentHeaders("11", "hop=1"));
    send("Network.responseReceived", responseWithExtraInfo("11"));
    send("Network.responseReceivedExtraInfo",
         object("{\"requestId\":\"11\",\"statusCode\":200,\"headersText\":\"HTTP/1.1 200 OK\\r\\n\\r\\n\"}"));
    send("Network.loadingFinished", object("{\"requestId\":\"11\"}"));

    const Request first = m_interceptor->request(QStringLiteral("/first"));
    const Request second = m_interceptor->request(QStringLiteral("/second"));
    QVERIFY2(first.headersRaw.contains(QLatin1String("Cookie: hop=0\r\n")), qPrintable(first.headersRaw));
    QVERIFY2(second.headersRaw.contains(QLatin1String("Cookie: hop=1\r\n")), qPrintable(second.headersRaw));
    QCOMPARE(m_interceptor->responseOf(first.captureId, 0).headersRaw,
             QStringLiteral("HTTP/1.1 302 Found\r\nLocation: /second\r\n\r\n"));
    // The 302 header text must not have been spent on hop 1 or have caused a second report for it.
    QCOMPARE(responseCount(first.captureId, 1), 1);
}

// A PDF's served bytes that cannot be read (too large for one message, or the
// read fails) leave the body incomplete with the reason, never the viewer's page;
// the main frame's document is announced as the viewer's, with the reason.
void TestWebEngineEvents::viewerDocumentNotReadEndsWithItsReason_data()
{
    QTest::addColumn<QString>("contentLength");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("reason");
    // 629145600 bytes are 600 MiB. The reason names the declared size and not the closed
    // connection, so the length is judged before a read is tried.
    QTest::newRow("larger than a message") << "629145600"
                                           << "F"
                                           << "it declares 629145600 bytes";
    // Small enough to be read, so the attempt is made and fails on the closed target.
    QTest::newRow("read fails") << "604"
                                << "F"
                                << "DevTools connection is not open";
    // The main frame is "F", so this document belongs to a child frame: its body ends the same
    // way, but nothing is announced.
    QTest::newRow("in a child frame") << "604"
                                      << "G"
                                      << "DevTools connection is not open";
}

void TestWebEngineEvents::viewerDocumentNotReadEndsWithItsReason()
{
    QFETCH(QString, contentLength);
    QFETCH(QString, frame);
    QFETCH(QString, reason);
    QSignalSpy announced(m_capture, &NetworkCapture::viewerDocument);
    // A frame without a parentId is the main frame. This has to come first, so that the capture
    // knows which frame the paused document is compared with.
    send("Page.frameNavigated", object("{\"frame\":{\"id\":\"F\",\"url\":\"https://a.test/\"}}"));
    QJsonObject started = navigation("12", "https://a.test/report.pdf");
    send("Network.requestWillBeSent", started);
    // The Fetch domain has request ids of its own; networkId is what links the paused response to
    // request "12" of the Network domain. A status code in the event means it was paused at the
    // response, not before sending.
    QJsonObject paused = object("{\"requestId\":\"interception-1\",\"networkId\":\"12\",\"responseStatusCode\":200,"
                                "\"request\":{\"url\":\"https://a.test/report.pdf\"},"
                                "\"responseHeaders\":[{\"name\":\"Content-Type\",\"value\":\"application/pdf\"}]}");
    paused.insert("frameId", frame);
    // The array is also a copy, so it is inserted again after Content-Length is added.
    QJsonArray headers = paused.value("responseHeaders").toArray();
    headers.append(QJsonObject{{"name", "Content-Length"}, {"value", contentLength}});
    paused.insert("responseHeaders", headers);
    send("Fetch.requestPaused", paused);
    // This event says text/plain, so application/pdf reaches the capture only through the headers
    // of the paused response.
    send("Network.responseReceived", response("12", 200));
    send("Network.loadingFinished", object("{\"requestId\":\"12\"}"));
    const Body body = m_interceptor->responseBody(QStringLiteral("/report.pdf"));
    QCOMPARE(body.finishCount, 1);
    QCOMPARE(body.status, WebEngineBodyCaptureSink::SourceError);
    QVERIFY2(body.errorText.startsWith(QLatin1String("the served document could not be read: ")),
             qPrintable(body.errorText));
    QVERIFY2(body.errorText.contains(reason), qPrintable(body.errorText));
    // For a child frame the checks on the body above still apply; only the announcement must be
    // missing.
    if (frame != QLatin1String("F")) {
        QCOMPARE(announced.size(), 0);
        return;
    }
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().at(0).toUrl(), QUrl(QStringLiteral("https://a.test/report.pdf")));
    // The bytes are announced as empty, and the next argument carries the same reason as the body,
    // so a receiver can tell an unread document from an empty one.
    QCOMPARE(announced.first().at(1).toByteArray(), QByteArray());
    QCOMPARE(announced.first().at(2).toString(), body.errorText);
}

// A core application is enough: the tests need an event loop for the timer but neither a window
// system nor an engine.
QTEST_GUILESS_MAIN(TestWebEngineEvents)

#include "tst_webengine_events.moc"
