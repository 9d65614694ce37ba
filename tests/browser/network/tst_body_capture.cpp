// Body capture of the request interceptor with scripted sink events over a real
// Firebird body store: which requests get a sink, how each way a body can end
// reaches the store and the HAR file, the stop at shutdown, and the social
// platforms' API responses kept for post metadata.

#include "InterceptorTestSupport.h"

#include "core/records/Sha256.h"
#include "core/services/ServiceSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

using namespace InterceptorTest;
using Sink = WebEngineBodyCaptureSink;

namespace {

// Builds one sink event. The request id repeats the capture id, matching what the tests pass when
// they create a sink, so an event belongs to the sink made for the same number. The defaults,
// sequence 0 and offset 0, describe the start of a body; later chunks pass their own values.
Sink::Event bodyEvent(quint64 captureId, bool response, const QString& url, qint64 sequence = 0, qint64 offset = 0)
{
    Sink::Event event;
    event.captureId = captureId;
    event.requestId = qint64(captureId);
    event.direction = response;
    event.delivery = response ? Sink::DeliveryClient : Sink::DeliveryUpload;
    event.url = QUrl(url);
    event.sequence = sequence;
    event.offset = offset;
    event.requestTimeUs = 1000;
    event.responseTimeUs = 2000;
    return event;
}

// Runs one jq filter over a written HAR file. Option -c prints each result on one line and the
// trim drops the final newline, so expected values are compact JSON literals. If jq can't be
// started or prints nothing, the result is empty and the caller's comparison fails.
QByteArray jq(const QString& filter, const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/jq"), {QStringLiteral("-c"), filter, file});
    process.waitForFinished(30000);
    return process.readAllStandardOutput().trimmed();
}

// Printable bytes, so that the social readers take them as UTF-8 text.
QByteArray pattern(qint64 size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The product is taken modulo 26, so a byte stays between seed and seed + 25: from 'A' the
    // text runs A, H, O, V, C. As 7 and 26 share no factor, all 26 values occur before the first
    // one returns.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7 % 26);
    return bytes;
}

// A request and its response, then the sink for its bodies.
WebEngineBodyCaptureSinkPointer exchange(Harness& h, quint64 captureId, const QString& url,
                                         const QByteArray& method = QByteArrayLiteral("GET"))
{
    // The request is announced before its response, both under the same capture id. A test that
    // needs a load without a response can't use this helper and makes the request and sink calls
    // itself.
    h.request(captureId, 0, quint32(captureId), url, QStringLiteral("velmo"), method);
    h.respond(captureId, 0, quint32(captureId));
    return h.interceptor->createBodyCaptureSink(captureId, qint64(captureId), QUrl(url), method);
}

// A whole response body handed over as the layer does.
void deliver(const WebEngineBodyCaptureSinkPointer& sink, quint64 captureId, const QString& url,
             const QByteArray& bytes)
{
    // One event serves for both the start and the body, since a whole body begins at sequence 0,
    // offset 0. The sink must not be null: a caller whose URL may be refused a sink has to check
    // first. When the start is refused, no bytes are handed over.
    const Sink::Event event = bodyEvent(captureId, true, url);
    if (sink->captureStarted(event))
        sink->captureWholeBody(event, bytes, Sha256::hex(bytes));
}

// Keeps one item per response, in the order given; a response without an id would show up as an
// empty string instead of vanishing. The size of the list is therefore also the number of
// responses offered.
QStringList ids(const QJsonArray& responses)
{
    QStringList list;
    for (const QJsonValue& value : responses)
        list.append(value.toObject().value(QStringLiteral("id")).toString());
    return list;
}

// The id under which a reader offers the response of a capture: capture 101 gives
// "response-101-0-0".
QString responseId(quint64 captureId)
{
    return QStringLiteral("response-%1-0-0").arg(captureId);
}

} // namespace

// The tests build their own Harness, so capture ids can start again at 1 in each. HAR entries are
// checked by position, which follows the order in which the requests were made.
class TestBodyCapture : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first test function, so the variable is set before any Harness exists. If a
    // check fails here, Qt Test skips the test functions instead of running them against the
    // built-in domains.
    void initTestCase()
    {
        // The platforms of this test; their real domains are the built-in values.
        QFile services(m_services.filePath(QStringLiteral("services.json")));
        QVERIFY(services.open(QIODevice::WriteOnly));
        const QJsonObject domains{{QLatin1String(ServiceSettings::SocialFacebookDomain), QStringLiteral("one.test")},
                                  {QLatin1String(ServiceSettings::SocialInstagramDomain), QStringLiteral("two.test")},
                                  {QLatin1String(ServiceSettings::SocialTiktokDomain), QStringLiteral("three.test")}};
        services.write(QJsonDocument(domains).toJson());
        // Closing flushes the JSON to disk before the variable makes the path known to readers.
        services.close();
        qputenv(ServiceSettings::EnvironmentVariable, services.fileName().toLocal8Bit());
    }

    // Which requests get a sink: http(s) with a capture id and a request id,
    // while a database is set and a HAR capture or deep collection runs.
    void sinkCreation_data()
    {
        QTest::addColumn<quint64>("captureId");
        QTest::addColumn<qint64>("requestId");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("har");
        QTest::addColumn<bool>("deep");
        QTest::addColumn<bool>("database");
        QTest::addColumn<bool>("sink");
        // The refused rows each miss a single condition and meet the others: the row without a
        // database, for example, has both HAR and deep collection on, so only the database can
        // explain the missing sink.
        QTest::newRow("HAR running") << quint64(1) << qint64(1) << "https://a.test/" << true << false << true << true;
        QTest::newRow("deep collection only")
            << quint64(1) << qint64(1) << "http://a.test/" << false << true << true << true;
        QTest::newRow("neither") << quint64(1) << qint64(1) << "https://a.test/" << false << false << true << false;
        QTest::newRow("no database") << quint64(1) << qint64(1) << "https://a.test/" << true << true << false << false;
        QTest::newRow("capture id 0") << quint64(0) << qint64(1) << "https://a.test/" << true << true << true << false;
        QTest::newRow("negative request id")
            << quint64(1) << qint64(-1) << "https://a.test/" << true << true << true << false;
        QTest::newRow("ftp") << quint64(1) << qint64(1) << "ftp://a.test/f" << true << true << true << false;
        // QUrl turns the scheme into lower case when it parses the text, so this row must behave
        // like the plain https one.
        QTest::newRow("scheme in capitals")
            << quint64(1) << qint64(1) << "HTTPS://a.test/" << true << false << true << true;
    }
    void sinkCreation()
    {
        QFETCH(quint64, captureId);
        QFETCH(qint64, requestId);
        QFETCH(QString, url);
        QFETCH(bool, har);
        QFETCH(bool, deep);
        QFETCH(bool, database);
        QFETCH(bool, sink);
        Options options;
        options.deepCollection = deep;
        // This is the setting under which the test without a store gets its "unavailable" error.
        // Rows that expect a sink still get one: the store matters when a body starts, not when
        // the sink is made.
        options.trafficMode = 0;
        Harness h(options);
        if (har)
            QVERIFY(h.interceptor->startHarCapture(h.dir.filePath(QStringLiteral("c.har")), QStringLiteral("1")));
        if (database)
            h.interceptor->setDatabase(h.database);
        // The returned pointer is reduced to whether it is set; a refused request yields a null
        // sink, not one that ignores its events.
        QCOMPARE(bool(h.interceptor->createBodyCaptureSink(captureId, requestId, QUrl(url), "GET")), sink);
    }

    // Every way a body can end, into the store and then the HAR file.
    void bodiesReachStoreAndHar()
    {
        // Captures 11 to 19 become entries 0 to 8 of the HAR file, so entry index = capture id -
        // 11. A case added in the middle shifts the indexes in the jq filters below.
        Harness h;
        const QString har = h.dir.filePath(QStringLiteral("capture.har"));
        QVERIFY(h.interceptor->startHarCapture(har, QStringLiteral("1")));
        h.attach();

        // 11: a form's request body and its response, both whole.
        auto sink = exchange(h, 11, QStringLiteral("https://a.test/form"), "POST");
        const Sink::Event upload = bodyEvent(11, false, QStringLiteral("https://a.test/form"));
        // The two directions of one exchange are separate bodies on the same sink: the upload is
        // started and ended here, and the response then starts afresh at sequence 0.
        QVERIFY(sink->captureStarted(upload));
        sink->captureWholeBody(upload, "name=qv", Sha256::hex("name=qv"));
        deliver(sink, 11, QStringLiteral("https://a.test/form"), "hello");
        // Events of another request are not this sink's.
        QVERIFY(!sink->captureStarted(bodyEvent(12, true, QStringLiteral("https://a.test/"))));

        // 12: a start that does not begin at 0 leaves no trace.
        sink = exchange(h, 12, QStringLiteral("https://a.test/12"));
        // Sequence 1 is refused although the offset is 0. No body is open afterwards, so the
        // finish that follows is ignored and the entry reads "not-observed" with no error, not
        // "incomplete".
        QVERIFY(!sink->captureStarted(bodyEvent(12, true, QStringLiteral("https://a.test/12"), 1, 0)));
        sink->captureFinished(bodyEvent(12, true, QStringLiteral("https://a.test/12")), Sink::Completed, 0, 0, true,
                              QString());

        // 13: a second start ends the first body and is refused.
        sink = exchange(h, 13, QStringLiteral("https://a.test/13"));
        const Sink::Event thirteen = bodyEvent(13, true, QStringLiteral("https://a.test/13"));
        QVERIFY(sink->captureStarted(thirteen));
        QVERIFY(!sink->captureStarted(thirteen));
        // The duplicate start has already ended this body, so the late bytes must change neither
        // its state nor its error.
        sink->captureWholeBody(thirteen, "late", Sha256::hex("late"));

        // 14: a consumer that closed, without an error text of the engine's.
        sink = exchange(h, 14, QStringLiteral("https://a.test/14"));
        const Sink::Event fourteen = bodyEvent(14, true, QStringLiteral("https://a.test/14"));
        QVERIFY(sink->captureStarted(fourteen));
        // With an empty error text the sink makes its own from the reason and the code: "consumer
        // closed (network error -7)".
        sink->captureFinished(fourteen, Sink::ConsumerClosed, -7, 0, false, QString());

        // 15: a delivered count beyond 64 bits.
        sink = exchange(h, 15, QStringLiteral("https://a.test/15"));
        const Sink::Event fifteen = bodyEvent(15, true, QStringLiteral("https://a.test/15"));
        QVERIFY(sink->captureStarted(fifteen));
        // 1 << 63 is 9223372036854775808, one more than the largest qint64. Converted without a
        // check it would turn negative; the entry must instead end as "incomplete" with an error
        // that names the overflow.
        sink->captureFinished(fifteen, Sink::Completed, 0, quint64(1) << 63, true, QString());

        // 16: chunk by chunk; an oversized or empty chunk is refused.
        sink = exchange(h, 16, QStringLiteral("https://a.test/16"));
        // 65546 is 65536 + 10, so the body takes one chunk of the largest accepted size and a
        // second one of 10 bytes.
        const QByteArray chunked = pattern(65546, 'A');
        const Sink::Event sixteen = bodyEvent(16, true, QStringLiteral("https://a.test/16"));
        QVERIFY(sink->captureStarted(sixteen));
        // One byte over the chunk limit. A refusal for size leaves the body open and doesn't use
        // up a sequence number: the valid chunk after the two refusals still comes as sequence 0,
        // offset 0.
        QVERIFY(!sink->captureChunk(sixteen, pattern(65537, 'B')));
        QVERIFY(!sink->captureChunk(sixteen, QByteArray()));
        QVERIFY(sink->captureChunk(sixteen, chunked.left(65536)));
        QVERIFY(
            sink->captureChunk(bodyEvent(16, true, QStringLiteral("https://a.test/16"), 1, 65536), chunked.mid(65536)));
        // An unqualified completion still counts as "complete" in the HAR file, while the social
        // list further down does not take such a response. The delivered count equals the bytes
        // stored, so there is no size mismatch.
        sink->captureFinished(sixteen, Sink::CompletedUnqualified, 0, quint64(chunked.size()), true, QString());

        // 17: an empty body.
        sink = exchange(h, 17, QStringLiteral("https://a.test/17"));
        const Sink::Event seventeen = bodyEvent(17, true, QStringLiteral("https://a.test/17"));
        QVERIFY(sink->captureStarted(seventeen));
        sink->captureFinished(seventeen, Sink::Completed, 0, 0, true, QString());

        // 18: bytes announced that never reached the store.
        sink = exchange(h, 18, QStringLiteral("https://a.test/18"));
        const Sink::Event eighteen = bodyEvent(18, true, QStringLiteral("https://a.test/18"));
        QVERIFY(sink->captureStarted(eighteen));
        // The finish compares the delivered count with the bytes taken: 5 against 0 makes a
        // storage error, and the entry then has no text at all.
        sink->captureFinished(eighteen, Sink::Completed, 0, 5, true, QString());

        // 19: a chunk out of order ends the body's storage.
        sink = exchange(h, 19, QStringLiteral("https://a.test/19"));
        const Sink::Event nineteen = bodyEvent(19, true, QStringLiteral("https://a.test/19"));
        QVERIFY(sink->captureStarted(nineteen));
        QVERIFY(sink->captureChunk(nineteen, "first"));
        // The offset 5 is right, as "first" has five bytes, so it is the sequence alone (2 where 1
        // is due) that causes the refusal.
        QVERIFY(!sink->captureChunk(bodyEvent(19, true, QStringLiteral("https://a.test/19"), 2, 5), "third"));
        // The delivered count of 15 doesn't match the 5 stored bytes either, but the first error
        // stands: the entry reports the sequence, not the size.
        sink->captureFinished(nineteen, Sink::Completed, 0, 15, true, QString());

        // A finish for a body never started does nothing.
        sink->captureFinished(bodyEvent(19, false, QStringLiteral("https://a.test/19")), Sink::Completed, 0, 0, true,
                              QString());

        const HarRecorder::FinalizeResult result = h.interceptor->finalizeHarCapture();
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(result.stats.entriesFinished, 9);
        // The digest is compared inside the filter, so the expected output needs only "true". Both
        // texts are base64 even though the bodies are plain ASCII: "hello" appears as "aGVsbG8=".
        QCOMPARE(jq(QStringLiteral(".log.entries[0] | [.request.postData.text, .request.postData._encoding, "
                                   ".response.content.text, .response.content._sha256 == \"%1\"]")
                        .arg(QString::fromLatin1(Sha256::hex("hello"))),
                    har),
                 QByteArray(R"(["bmFtZT1xdg==","base64","aGVsbG8=",true])"));
        // The slice leaves out the form and lists captures 12 to 19 in order. The "//" operator
        // replaces a missing error with an empty string, which keeps all the pairs the same shape.
        // One raw string uses the delimiter x because its text contains a closing bracket followed
        // by a quote, which would end it early.
        QCOMPARE(
            jq(QStringLiteral("[.log.entries[1:][] | .response.content | [._captureState, ._error // \"\"]]"), har),
            QByteArray(R"([["not-observed",""],["incomplete","duplicate body-capture start"],)"
                       R"x(["incomplete","consumer closed (network error -7)"],)x"
                       R"(["incomplete","captured body byte count exceeds qint64"],["complete",""],)"
                       R"(["complete",""],["storage-error","body size mismatch: expected 5, captured 0"],)"
                       R"(["storage-error","expected sequence 1, received 2"]])"));
        // Captures 16, 17 and 19. An empty body still has a text field, unlike one that was never
        // stored. After the sequence error the size is -1, while _capturedSize keeps the 5 bytes
        // that did arrive.
        QCOMPARE(
            jq(QStringLiteral("[.log.entries[5,6,8].response.content | [.size, ._capturedSize, has(\"text\")]]"), har),
            QByteArray("[[65546,65546,true],[0,0,true],[-1,5,true]]"));
        QCOMPARE(jq(QStringLiteral(".log.entries[5].response.content._sha256"), har), '"' + Sha256::hex(chunked) + '"');
        QCOMPARE(jq(QStringLiteral(".log.entries[7].response.content | has(\"text\")"), har), QByteArray("false"));
        QCOMPARE(jq(QStringLiteral(".log.entries[8].response.content.text"), har), QByteArray("\"Zmlyc3Q=\""));
    }

    // Without a body store the begin fails: the body ends as a storage error
    // with the reason, and the file is still written.
    void withoutStore()
    {
        Options options;
        options.trafficMode = 0;
        Harness h(options);
        const QString har = h.dir.filePath(QStringLiteral("capture.har"));
        QVERIFY(h.interceptor->startHarCapture(har, QStringLiteral("1")));
        h.attach();
        auto sink = exchange(h, 1, QStringLiteral("https://a.test/"));
        const Sink::Event event = bodyEvent(1, true, QStringLiteral("https://a.test/"));
        // Here a refused start does leave a trace, unlike a start with a wrong sequence: the event
        // itself is valid and the store is what fails, so the entry must say so.
        QVERIFY(!sink->captureStarted(event));
        // The 4 delivered bytes were never taken, yet the error stays the one from the start and
        // isn't replaced by a size mismatch.
        sink->captureFinished(event, Sink::Completed, 0, 4, true, QString());
        const HarRecorder::FinalizeResult result = h.interceptor->finalizeHarCapture();
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(jq(QStringLiteral(".log.entries[0].response.content | [._captureState, ._error, has(\"text\")]"), har),
                 QByteArray(R"(["storage-error","acquisition RR body store is unavailable",false])"));
    }

    // Bodies still open at the end are finished once, as stopped; after that
    // nothing is taken, and a second stop only flushes.
    void stopFinishesOpenBodies()
    {
        Harness h;
        const QString har = h.dir.filePath(QStringLiteral("capture.har"));
        QVERIFY(h.interceptor->startHarCapture(har, QStringLiteral("1")));
        h.attach();
        auto first = exchange(h, 1, QStringLiteral("https://a.test/1"));
        auto second = exchange(h, 2, QStringLiteral("https://a.test/2"));
        QVERIFY(first->captureStarted(bodyEvent(1, true, QStringLiteral("https://a.test/1"))));
        QVERIFY(second->captureStarted(bodyEvent(2, true, QStringLiteral("https://a.test/2"))));
        QVERIFY(second->captureChunk(bodyEvent(2, true, QStringLiteral("https://a.test/2")), "part"));
        // Nothing has called the stop yet: finalizing does it, and must finish the open bodies
        // before the file is written, or their entries would lack the state and reason checked
        // below.
        const HarRecorder::FinalizeResult result = h.interceptor->finalizeHarCapture();
        QVERIFY2(result.success, qPrintable(result.error));
        // The first body was opened but got no bytes, the second got the four of "part". Both end
        // with the same reason, and their captured sizes, 0 and 4, tell them apart.
        QCOMPARE(
            jq(QStringLiteral("[.log.entries[].response.content | [._captureState, ._error, ._capturedSize]]"), har),
            QByteArray(R"([["incomplete","body capture stopped during acquisition shutdown",0],)"
                       R"(["incomplete","body capture stopped during acquisition shutdown",4]])"));
        QCOMPARE(result.stats.responseBodies, 2);
        // The event is for the request body, which this sink has never started, so the refusal
        // comes from the stop and not from the rule against duplicate starts.
        QVERIFY(!first->captureStarted(bodyEvent(1, false, QStringLiteral("https://a.test/1"))));
        QVERIFY(!h.interceptor->createBodyCaptureSink(3, 3, QUrl(QStringLiteral("https://a.test/3")), "GET"));
        // Finalizing has already stopped the capture; this repeated call must leave the result
        // alone, and the next finalize only reports that the work was done.
        h.interceptor->stopBodyCapture();
        QVERIFY(h.interceptor->finalizeHarCapture().alreadyFinalized);
    }

    // A body cut by the close keeps the bytes handed over, with their digest and
    // the reason; a load the engine refused carries its error beside status 0.
    void endedLoadsSayWhatHappened()
    {
        Harness h;
        const QString har = h.dir.filePath(QStringLiteral("capture.har"));
        QVERIFY(h.interceptor->startHarCapture(har, QStringLiteral("1")));
        h.attach();
        const QString cutReason = QStringLiteral("cut by the close of the acquisition: the response was still loading");
        auto sink = exchange(h, 1, QStringLiteral("https://a.test/slow"));
        const Sink::Event slow = bodyEvent(1, true, QStringLiteral("https://a.test/slow"));
        QVERIFY(sink->captureStarted(slow));
        // 70000 bytes are more than the 65536 a single chunk may hold. An ended body is handed
        // over in one call all the same, and the text check below expects every byte of it.
        const QByteArray part = pattern(70000, 'a');
        sink->captureEndedBody(slow, part, Sha256::hex(part), Sink::CaptureStopped, cutReason);
        sink = exchange(h, 2, QStringLiteral("https://a.test/none"));
        const Sink::Event none = bodyEvent(2, true, QStringLiteral("https://a.test/none"));
        QVERIFY(sink->captureStarted(none));
        // A load cut before its first byte still gets an ended body: no bytes, the digest of empty
        // input and the reason, so that the entry shows 0 captured bytes and why.
        sink->captureEndedBody(none, {}, Sha256::hex({}), Sink::CaptureStopped, cutReason);

        // Written out without the helper because no response may be announced: that is what leaves
        // the entry at status 0.
        h.request(3, 0, 3, QStringLiteral("https://b.test/"), QStringLiteral("velmo"), "GET");
        sink = h.interceptor->createBodyCaptureSink(3, 3, QUrl(QStringLiteral("https://b.test/")), "GET");
        const Sink::Event refused = bodyEvent(3, true, QStringLiteral("https://b.test/"));
        QVERIFY(sink->captureStarted(refused));
        sink->captureFinished(refused, Sink::NetworkError, -202, 0, false,
                              QStringLiteral("net::ERR_CERT_AUTHORITY_INVALID"));

        const HarRecorder::FinalizeResult result = h.interceptor->finalizeHarCapture();
        QVERIFY2(result.success, qPrintable(result.error));
        // The total length of a cut body isn't known, so size is -1 while _capturedSize counts
        // what came in. The scope "captured-bytes" says that the digest covers only that part, not
        // the full response.
        QCOMPARE(jq(QStringLiteral("[.log.entries[0,1].response.content | [._captureState, ._error, ._capturedSize, "
                                   "._sha256Scope, .size]]"),
                    har),
                 QStringLiteral("[[\"incomplete\",\"%1\",70000,\"captured-bytes\",-1],"
                                "[\"incomplete\",\"%1\",0,\"captured-bytes\",-1]]")
                     .arg(cutReason)
                     .toUtf8());
        QCOMPARE(jq(QStringLiteral(".log.entries[0].response.content | [._sha256, .text]"), har),
                 "[\"" + Sha256::hex(part) + "\",\"" + part.toBase64() + "\"]");
        // The engine's text lands on the response, and the content is "not-observed": with no
        // response there was no body to cut, so this isn't the "incomplete" of a closed consumer.
        QCOMPARE(jq(QStringLiteral(".log.entries[2].response | [.status, ._error, .content._captureState]"), har),
                 QByteArray(R"([0,"net::ERR_CERT_AUTHORITY_INVALID","not-observed"])"));
        // The two cut loads did get a response, so their reason stays with the content and the
        // response itself carries no error.
        QCOMPARE(jq(QStringLiteral("[.log.entries[0,1].response | has(\"_error\")]"), har),
                 QByteArray("[false,false]"));
    }

    // Which finished responses are kept for the social post capture.
    void socialResponsesKept()
    {
        Options options;
        options.deepCollection = true;
        Harness h(options);
        h.attach();
        struct Row
        {
            const char* url;
            qint64 size;
            bool kept;
        };
        // Rows become captures 101 to 108. 2097152 bytes is the largest size kept, and one byte
        // more is dropped. Subdomains count as the platform, but "notthree.test" doesn't: the
        // domain has to match at a dot, not just as the end of the host name.
        const QList<Row> rows{
            {"https://www.three.test/api/item/detail?id=1", 10, true},
            {"https://three.test/graphql/query", 10, true},
            {"https://m.three.test/graphql/other", 2097152, true},
            {"https://three.test/api/big", 2097153, false},
            {"https://three.test/api/empty", 0, false},
            {"https://three.test/page", 10, false},
            {"https://notthree.test/api/x", 10, false},
            {"ftp://three.test/api/x", 10, false},
        };
        quint64 captureId = 100;
        for (const Row& row : rows) {
            ++captureId;
            auto sink =
                h.interceptor->createBodyCaptureSink(captureId, qint64(captureId), QUrl(QLatin1String(row.url)), "GET");
            // Pages and foreign hosts do get a sink; they are sorted out later, when the response
            // is finished. Only the ftp row is refused at this point.
            QCOMPARE(bool(sink), !QByteArray(row.url).startsWith("ftp"));
            if (sink)
                deliver(sink, captureId, QLatin1String(row.url), pattern(row.size, 'a'));
        }
        // The item detail first, then the others newest first.
        const QStringList expected{responseId(101), responseId(103), responseId(102)};
        // A request body and a response that ended unqualified are not kept.
        auto sink =
            h.interceptor->createBodyCaptureSink(200, 200, QUrl(QStringLiteral("https://three.test/api/a")), "POST");
        const Sink::Event upload = bodyEvent(200, false, QStringLiteral("https://three.test/api/a"));
        QVERIFY(sink->captureStarted(upload));
        sink->captureWholeBody(upload, "{}", Sha256::hex("{}"));
        sink = h.interceptor->createBodyCaptureSink(201, 201, QUrl(QStringLiteral("https://three.test/api/b")), "GET");
        const Sink::Event unqualified = bodyEvent(201, true, QStringLiteral("https://three.test/api/b"));
        QVERIFY(sink->captureStarted(unqualified));
        QVERIFY(sink->captureChunk(unqualified, "{}"));
        sink->captureFinished(unqualified, Sink::CompletedUnqualified, 0, 2, true, QString());

        const auto reader = h.interceptor->socialMetadataResponseReader();
        const QUrl page(QStringLiteral("https://www.three.test/@someone/video/1"));
        // A finished response doesn't have to be readable at once, so the list is polled until it
        // matches.
        QTRY_COMPARE_WITH_TIMEOUT(ids(reader(page)), expected, 20000);
        // Gives a response that should have been dropped time to turn up; without the wait, one
        // that arrived just after the first match would go unnoticed.
        QTest::qWait(300);
        QCOMPARE(ids(reader(page)), expected);
        // The platform is taken from the page's address. A page of another platform gets nothing
        // although responses are held, and neither does a page that belongs to no platform.
        QVERIFY(reader(QUrl(QStringLiteral("https://one.test/"))).isEmpty());
        QVERIFY(reader(QUrl(QStringLiteral("https://elsewhere.test/"))).isEmpty());

        const QJsonObject first = reader(page).first().toObject();
        // QJsonObject returns its keys sorted, so the list is alphabetical. The comparison is
        // exact: a field added to the responses has to be added here too.
        QCOMPARE(first.keys(),
                 (QStringList{"capturedAtUtc", "id", "sha256", "sourceKind", "sourceUrl", "text", "type"}));
        // The query is cut off: the request went to "...detail?id=1".
        QCOMPARE(first.value(QStringLiteral("sourceUrl")).toString(),
                 QStringLiteral("https://www.three.test/api/item/detail"));
        QCOMPARE(first.value(QStringLiteral("type")).toString(), QStringLiteral("application/json"));
        QCOMPARE(first.value(QStringLiteral("sourceKind")).toString(), QStringLiteral("captured_response"));
        QCOMPARE(first.value(QStringLiteral("text")).toString(), QString::fromLatin1(pattern(10, 'a')));
        QVERIFY(QDateTime::fromString(first.value(QStringLiteral("capturedAtUtc")).toString(), Qt::ISODateWithMs)
                    .isValid());
    }

    // The first platform's route definitions are kept; readers offer a
    // platform's responses only for its pages; a frozen reader never changes.
    void socialReaders()
    {
        Harness h;
        h.attach();
        quint64 captureId = 0;
        // Numbers the captures by itself and returns the id the response will have, so a test can
        // name it without counting.
        const auto send = [&](const QString& url, const QByteArray& bytes) {
            ++captureId;
            deliver(h.interceptor->createBodyCaptureSink(captureId, qint64(captureId), QUrl(url), "GET"), captureId,
                    url, bytes);
            return responseId(captureId);
        };
        const auto live = h.interceptor->socialMetadataResponseReader();
        const QUrl firstPage(QStringLiteral("https://www.one.test/someone/posts/1"));
        const QString route = send(QStringLiteral("https://one.test/ajax/route-definition/"), "{\"r\":1}");
        // Matching is on the whole path: this longer one isn't kept, and the lists expected below
        // leave it out.
        send(QStringLiteral("https://one.test/ajax/route-definition/more"), "{}");
        send(QStringLiteral("https://two.test/api/v1/media"), "{\"m\":1}");
        QTRY_COMPARE_WITH_TIMEOUT(ids(live(firstPage)), QStringList{route}, 20000);
        // Takes the list as it is now. The live reader goes on following the interceptor, so the
        // response sent next appears there and not in the frozen one.
        const auto frozen = h.interceptor->frozenSocialMetadataResponseReader();
        const QString later = send(QStringLiteral("https://one.test/api/graph"), "{\"g\":1}");
        QTRY_COMPARE_WITH_TIMEOUT(ids(live(firstPage)), (QStringList{later, route}), 20000);
        QCOMPARE(ids(frozen(firstPage)), QStringList{route});
        QCOMPARE(ids(live(QUrl(QStringLiteral("https://two.test/p/1")))).size(), 1);

        // A new database empties the list; the frozen copy stays.
        h.interceptor->setDatabase(h.database);
        // The same database object is set again, and that alone is enough to clear the list. The
        // reader obtained earlier sees the change and needn't be fetched anew.
        QVERIFY(live(firstPage).isEmpty());
        QCOMPARE(ids(frozen(firstPage)), QStringList{route});

        // A response that can no longer be read back is left out, with the warning.
        h.database->Close();
        // Has to be registered before the call that logs it. Qt Test also fails the test if the
        // message never comes, so this checks the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg,
                             "Social metadata: captured response is unavailable or failed integrity validation");
        QVERIFY(frozen(firstPage).isEmpty());
    }

    // The read budget is spent before each read: of three bodies of 2,000,000
    // bytes the third (the oldest) is skipped.
    void socialBudget()
    {
        Harness h;
        h.attach();
        const QUrl page(QStringLiteral("https://three.test/"));
        // Each body is under the 2097152 byte limit for one response, so all three qualify and
        // only the shared budget can leave one out: 4,000,000 bytes fit, 6,000,000 don't. The
        // seeds '1' to '3' give each body its own content and digest.
        for (quint64 id = 1; id <= 3; ++id)
            deliver(h.interceptor->createBodyCaptureSink(id, qint64(id),
                                                         QUrl(QStringLiteral("https://three.test/api/x")), "GET"),
                    id, QStringLiteral("https://three.test/api/x"), pattern(2000000, char('0' + id)));
        const auto live = h.interceptor->socialMetadataResponseReader();
        QTRY_COMPARE_WITH_TIMEOUT(ids(live(page)).size(), 2, 30000);
        QCOMPARE(ids(live(page)), (QStringList{responseId(3), responseId(2)}));
    }

    // 96 responses are kept: the 97th pushes out the oldest. The oldest is an
    // item detail, which is offered first as long as it is kept.
    void socialListBound()
    {
        Harness h;
        h.attach();
        const QUrl page(QStringLiteral("https://three.test/"));
        const auto send = [&h](quint64 id, const QString& url) {
            deliver(h.interceptor->createBodyCaptureSink(id, qint64(id), QUrl(url), "GET"), id, url, "{}");
        };
        send(1, QStringLiteral("https://three.test/api/item/detail"));
        // Together with the detail this makes 96 responses, exactly the bound, so nothing has been
        // pushed out yet.
        for (quint64 id = 2; id <= 96; ++id)
            send(id, QStringLiteral("https://three.test/api/y"));
        const auto live = h.interceptor->socialMetadataResponseReader();
        // Index 0 belongs to the detail, so the newest response shows at index 1. While the list
        // is still shorter, value() returns an empty string, and the polling simply goes on.
        QTRY_COMPARE_WITH_TIMEOUT(ids(live(page)).value(1), responseId(96), 30000);
        QCOMPARE(ids(live(page)).first(), responseId(1));
        send(97, QStringLiteral("https://three.test/api/y"));
        // Were the detail still held, it would come first whatever its age. Seeing 97 in front
        // therefore proves that it was capture 1 that went.
        QTRY_COMPARE_WITH_TIMEOUT(ids(live(page)).first(), responseId(97), 30000);
        // One call offers at most 16 responses, although many more are held. At two bytes each,
        // the byte budget plays no part here.
        QCOMPARE(ids(live(page)).size(), 16);
    }

    // The order in which responses are offered: on the third platform its
    // detail lists first, then recommendations, then the rest; newest first.
    void responseOrder_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<int>>("order");
        // Numbers are indexes into the URL list below, where a higher index is newer. Details: 5,
        // 4, 2; recommendation: 3; the rest: 6, 1, 0. Index 6 has a detail path but an explicit
        // port, so it ranks with the rest.
        QTest::newRow("third platform") << "https://www.three.test/@a/video/1" << QList<int>{5, 4, 2, 3, 6, 1, 0};
        // A page with an explicit port isn't taken as the platform's, so there are no groups and
        // the order is plainly newest first.
        QTest::newRow("explicit port") << "https://three.test:8443/" << QList<int>{6, 5, 4, 3, 2, 1, 0};
        QTest::newRow("other platform") << "https://one.test/" << QList<int>{6, 5, 4, 3, 2, 1, 0};
    }
    void responseOrder()
    {
        QFETCH(QString, page);
        QFETCH(QList<int>, order);
        const QList<QUrl> urls{QUrl(QStringLiteral("https://three.test/api/other")),
                               QUrl(QStringLiteral("https://three.test/api/comment")),
                               QUrl(QStringLiteral("https://three.test/api/item/detail/")),
                               QUrl(QStringLiteral("https://three.test/api/recommend/item_list")),
                               QUrl(QStringLiteral("https://three.test/api/post/item_list?cursor=1")),
                               QUrl(QStringLiteral("https://www.three.test/api/user/detail")),
                               QUrl(QStringLiteral("https://three.test:8443/api/item/detail"))};
        QCOMPARE(WebUrlRequestInterceptor::socialMetadataResponseOrder(urls, QUrl(page)), order);
    }

private:
    // A member, so that the directory outlives all the tests: the environment variable points to a
    // file in it, and QTemporaryDir deletes it on destruction.
    QTemporaryDir m_services;
};

// Runs with a QCoreApplication, so no display is needed, but there is still an event loop for the
// polling checks.
QTEST_GUILESS_MAIN(TestBodyCapture)
#include "tst_body_capture.moc"
