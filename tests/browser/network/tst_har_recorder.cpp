// The HAR recorder fed with scripted request, response and body events: how it
// pairs them along redirect chains, what it parks, refuses and counts, and when
// it keeps an integrity error that stops the file.

#include "HarTestSupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <limits>

using namespace HarTest;
using Direction = HarRecorder::BodyDirection;
using State = HarRecorder::BodyCaptureState;

namespace {

// A recorder writing into its own folder, reading bodies kept as files there.
struct Fixture
{
    // The reader is declared after the recorder but already exists here, since the constructor
    // body runs once all members are initialised.
    Fixture() { recorder.setBodyChunkReader(reader); }

    // The reference, its bytes stored for the writer.
    HarRecorder::BodyReference stored(const HarRecorder::BodyReference& reference, const QByteArray& bytes)
    {
        // The counter gives each body a file of its own, body-1, body-2 and so on, so two attempts
        // of one request do not overwrite each other.
        const QString path = dir.filePath(QStringLiteral("body-%1").arg(++count));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        // The bytes are found again through the key of the reference, so they are registered
        // before the recorder is handed that reference. Returning it unchanged lets the call stand
        // inside the recording call.
        reader->add(reference.key(), path);
        return reference;
    }

    // Must stay declared before the recorder, whose initialiser asks it for a path. Members are
    // destroyed in reverse order, so the folder also outlives the recorder.
    QTemporaryDir dir;
    HarRecorder recorder{dir.filePath(QStringLiteral("capture.har")), QStringLiteral("1.0")};
    std::shared_ptr<FileChunkReader> reader = std::make_shared<FileChunkReader>();
    int count = 0;
};

// One step of a scripted session of capture id "42", redirect index 0.
enum class Step { Request, Response, Body, IncompleteBody };

// Delivers the events in exactly the given order, all for the same request. Return values are
// ignored on purpose of the callers: they read refusals from the counters instead.
void play(Fixture& f, const QList<Step>& steps)
{
    HarRecorder& recorder = f.recorder;
    for (Step step : steps) {
        switch (step) {
        case Step::Request:
            recorder.recordRequest(request(QStringLiteral("42"), 0));
            break;
        case Step::Response:
            recorder.recordResponse(response(QStringLiteral("42"), 0));
            break;
        case Step::Body:
            recorder.recordResponseBody(1, 1000, 2000, f.stored(responseBody(QStringLiteral("42"), 0, "body"), "body"));
            break;
        case Step::IncompleteBody:
            // The bytes of a cut body are stored as well, because the part that was captured still
            // belongs to the entry that finalisation writes.
            recorder.recordResponseBody(1, 1000, 2000,
                                        f.stored(responseBody(QStringLiteral("42"), 0, "bo", State::Incomplete), "bo"));
            break;
        }
    }
}

} // namespace

// QTest stores the cells of a data table as QVariant, so each type of its own used as a column has
// to be declared here, outside any namespace and before its first use in the tests.
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(std::function<void(HarRecorder&)>)
Q_DECLARE_METATYPE(HarRecorder::BodyReference)

class TestHarRecorder : public QObject
{
    Q_OBJECT

private slots:
    // The three streams in every order the engine can deliver them: what is
    // finished, parked, refused and counted, before and after finalisation.
    void arrivalOrders_data()
    {
        // Columns ending in Before, and parked and rejected, are read before finalisation; those
        // ending in After are read from its result.
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<qint64>("finishedBefore");
        QTest::addColumn<qint64>("parked");
        QTest::addColumn<qint64>("rejected");
        QTest::addColumn<qint64>("incompleteAfter");
        QTest::addColumn<qint64>("unmatchedAfter");

        // The body is the last part needed, so the entry is finished at once and finalisation has
        // nothing left to force.
        QTest::newRow("request, response, body")
            << QList<Step>{Step::Request, Step::Response, Step::Body} << 1LL << 0LL << 0LL << 0LL << 0LL;
        // The parked counter stays at 1 although the body has since been attached: it counts how
        // many bodies had to wait, not how many are waiting now.
        QTest::newRow("body parked until its response")
            << QList<Step>{Step::Request, Step::Body, Step::Response} << 1LL << 1LL << 0LL << 0LL << 0LL;
        // The refused body is not kept for later. The request and response that follow wait for a
        // body in vain, so finalisation closes the entry as incomplete, and no body is left over
        // as unmatched.
        QTest::newRow("body before its request is refused")
            << QList<Step>{Step::Body, Step::Request, Step::Response} << 0LL << 0LL << 1LL << 1LL << 0LL;
        // A response alone does not finish an entry, since its body may still come. Only
        // finalisation ends the wait, and the entry then counts as incomplete.
        QTest::newRow("response without body waits, then forced")
            << QList<Step>{Step::Request, Step::Response} << 0LL << 0LL << 0LL << 1LL << 0LL;
        // An incomplete body still ends the wait: the entry is finished immediately, but marked
        // incomplete.
        QTest::newRow("incomplete body") << QList<Step>{Step::Request, Step::Response, Step::IncompleteBody} << 1LL
                                         << 0LL << 0LL << 1LL << 0LL;
        // One missing response shows up in two counters: the entry is forced closed as incomplete,
        // and the body that waited for the response is unmatched.
        QTest::newRow("response never comes: parked body unmatched")
            << QList<Step>{Step::Request, Step::Body} << 0LL << 1LL << 0LL << 1LL << 1LL;
        // No entry is made for a response that has no request. Finalisation still succeeds, with
        // zero entries.
        QTest::newRow("response without request") << QList<Step>{Step::Response} << 0LL << 0LL << 1LL << 0LL << 0LL;
    }
    void arrivalOrders()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(qint64, finishedBefore);
        QFETCH(qint64, parked);
        QFETCH(qint64, rejected);
        QFETCH(qint64, incompleteAfter);
        QFETCH(qint64, unmatchedAfter);
        Fixture f;
        play(f, steps);
        // A snapshot from before finalisation, which would otherwise close the waiting entries and
        // hide whether the events alone had finished them.
        HarRecorder::Stats stats = f.recorder.stats();
        QCOMPARE(stats.entriesFinished, finishedBefore);
        QCOMPARE(stats.parkedResponseBodies, parked);
        QCOMPARE(stats.rejectedCalls, rejected);
        // A body is counted when it is delivered, even if it is then refused, so the row that
        // starts with the body also expects 1 here.
        QCOMPARE(stats.responseBodies, qint64(steps.contains(Step::Body) || steps.contains(Step::IncompleteBody)));

        const HarRecorder::FinalizeResult result = f.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        // Finalisation closes whatever is still open, so each request ends as one finished entry
        // whatever the order of the events was.
        QCOMPARE(result.stats.entriesFinished, qint64(steps.contains(Step::Request)));
        QCOMPARE(result.stats.incompleteEntries, incompleteAfter);
        QCOMPARE(result.stats.unmatchedResponseBodies, unmatchedAfter);
        QCOMPARE(f.recorder.entryCount(), result.stats.entriesFinished);
        QCOMPARE(f.recorder.incompleteCount(), incompleteAfter);
    }

    // A second request of one chain before the first one's response: neither
    // can be paired, and the chain stays ambiguous for the rest of the session.
    void secondRequestMakesChainAmbiguous()
    {
        Fixture f;
        // Only this first request is accepted. The two after it return false, yet each still
        // leaves an entry in the file, so no request disappears from the record.
        QVERIFY(f.recorder.recordRequest(request(QStringLiteral("42"), 0)));
        QVERIFY(!f.recorder.recordRequest(request(QStringLiteral("42"), 1)));
        QVERIFY(!f.recorder.recordRequest(request(QStringLiteral("42"), 2)));
        const HarRecorder::Stats stats = f.recorder.stats();
        // All three entries are closed without waiting for finalisation, as none of them can be
        // matched with a response any more.
        QCOMPARE(stats.entriesFinished, 3);
        QCOMPARE(stats.incompleteEntries, 3);
        // The second request turns the chain ambiguous and is counted once. The third finds it
        // ambiguous already and raises neither this counter nor the next.
        QCOMPARE(stats.duplicateChainRequests, 1);
        QCOMPARE(stats.ambiguousCorrelations, 1);
        // The first request's late response finds no active entry.
        QVERIFY(!f.recorder.recordResponse(response(QStringLiteral("42"), 0)));
        const HarRecorder::FinalizeResult result = f.recorder.finalize();
        QVERIFY(result.success);
        // Checks that the mark reaches the file for all three entries, including the first
        // request, which had been accepted before the chain became ambiguous.
        QCOMPARE(jq(QStringLiteral("[.log.entries[]._quorvex.correlationAmbiguous]"), result.outputPath),
                 QByteArray("[true,true,true]"));
    }

    // Redirect hops in order give one entry per hop; legacy requests of one id
    // answered one after another give one entry each; a legacy request before
    // the previous one's response is ambiguous.
    void chainsInOrder()
    {
        Fixture f;
        // Each hop gets its response and body before the next request starts. This order is what
        // keeps a chain with one capture id unambiguous.
        for (qint64 hop = 0; hop < 3; ++hop) {
            QVERIFY(f.recorder.recordRequest(request(QStringLiteral("7"), hop)));
            QVERIFY(f.recorder.recordResponse(response(QStringLiteral("7"), hop)));
            QVERIFY(f.recorder.recordResponseBody(1, 1000, 2000, responseBody(QStringLiteral("7"), hop)));
        }
        for (int i = 0; i < 3; ++i) {
            // An empty capture id with redirect index -1 makes a legacy call. Those are paired by
            // the request id, here 99, together with the two numbers that follow, which the
            // response and its body must share. They change with each round, so the same id can be
            // used again.
            QVERIFY(f.recorder.recordRequest(request(QString(), -1, 99)));
            QVERIFY(f.recorder.recordResponse(response(QString(), -1, 99, 5000 + i, 6000 + i)));
            // The empty body of the legacy response, through the in-memory callback.
            QVERIFY(f.recorder.recordResponseBody(99, 5000 + i, 6000 + i, QByteArray()));
        }
        QVERIFY(f.recorder.recordRequest(request(QString(), -1, 100)));
        // Refused because request 100 is still unanswered, unlike the repeated use of 99 above,
        // where each round had ended.
        QVERIFY(!f.recorder.recordRequest(request(QString(), -1, 100)));
        const HarRecorder::Stats stats = f.recorder.stats();
        // Three hops, three legacy rounds and the two requests with id 100 make 8. Only the last
        // two are incomplete, and they count as one duplicate.
        QCOMPARE(stats.entriesFinished, 8);
        QCOMPARE(stats.incompleteEntries, 2);
        QCOMPARE(stats.duplicateChainRequests, 1);
    }

    // A request that no page observed (the engine taking a download again)
    // is an entry of its own beside the page's, which it leaves paired:
    // incomplete, with status 0 and the failure as its error.
    void unobservedRequestIsItsOwnEntry()
    {
        Fixture f;
        const QString url = QStringLiteral("https://example.test/file.bin");
        // The page's own request stays open while the unobserved one is recorded, which is the
        // moment when a mix-up of the two would be possible.
        QVERIFY(f.recorder.recordRequest(request(QStringLiteral("42"), 0, 1, url)));
        HarRecorder::RequestMetadata again;
        again.method = QStringLiteral("GET");
        again.url = QUrl(url);
        // Half a second after the page's request, so that the two entries can be told apart in the
        // file by their start times, 20.000 and 20.500.
        again.startedMs = 1700000000500;
        // Whatever ids it is given, it pairs with no other call.
        again.captureId = QStringLiteral("42");
        again.redirectIndex = 0;
        QVERIFY(f.recorder.recordUnobservedRequest(again, QStringLiteral("asked again by itself")));
        // The late response and body carry the same capture id as both requests and must still
        // reach the page's entry. If the unobserved request had joined the chain, it would now be
        // ambiguous.
        play(f, {Step::Response, Step::Body});
        // The limit to http and https holds for unobserved requests too.
        QVERIFY(!f.recorder.recordUnobservedRequest(request(QString(), -1, 2, QStringLiteral("wss://example.test/")),
                                                    QStringLiteral("not http")));
        const HarRecorder::FinalizeResult result = f.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        // Only the unobserved entry is incomplete, and it did not make the page's chain ambiguous.
        QCOMPARE(result.stats.incompleteEntries, 1);
        QCOMPARE(result.stats.ambiguousCorrelations, 0);
        QCOMPARE(jq(QStringLiteral("[.log.entries[] | [.request.url, .request.method, .response.status, "
                                   ".response._error, ._quorvex.incomplete, .startedDateTime]]"),
                    result.outputPath),
                 QByteArray("[[\"https://example.test/file.bin\",\"GET\",200,null,false,\"2023-11-14T22:13:20.000Z\"],"
                            "[\"https://example.test/file.bin\",\"GET\",0,\"asked again by itself\",true,"
                            "\"2023-11-14T22:13:20.500Z\"]]"));
        f.recorder.stop();
        // An unobserved request is refused after the end like any other recording call.
        QVERIFY(!f.recorder.recordUnobservedRequest(again, QStringLiteral("after the end")));
    }

    // What became of the answers that the engine took as downloads goes to
    // their entries: each to the latest one of its address begun before the
    // engine offered it, never to the request that the engine sent again by
    // itself; the one whose file was kept whole is complete, with the size
    // that arrived, the other says how its transfer ended; an answer whose
    // address has no entry changes nothing.
    void downloadAnswersFindTheirEntries()
    {
        Fixture f;
        const QString url = QStringLiteral("https://example.test/file.bin");
        const qint64 start = 1700000000000;
        // Two navigations of the address that the engine took as downloads,
        // the engine's own request between them, and another address.
        const auto taken = [&](const QString& capture, quint64 id, qint64 startedMs, const QString& address) {
            // The helper gives one request its response and an empty aborted body. That finishes
            // the entry as incomplete, which is the state a download answer later finds it in.
            HarRecorder::RequestMetadata metadata = request(capture, 0, id, address);
            metadata.startedMs = startedMs;
            QVERIFY(f.recorder.recordRequest(metadata));
            // Response and body carry the same pair of numbers derived from the id, for id 2 the
            // values 2000 and 4000, so each navigation is distinct.
            QVERIFY(f.recorder.recordResponse(response(capture, 0, id, 1000 * id, 2000 * id)));
            HarRecorder::BodyReference aborted = responseBody(capture, 0, QByteArray(), State::Incomplete);
            aborted.error = QStringLiteral("net::ERR_ABORTED");
            QVERIFY(f.recorder.recordResponseBody(id, 1000 * id, 2000 * id, aborted));
        };
        // Start times decide the matching below: the address begins at 0 and at 4000 ms, the other
        // address at 4100 and the engine's own request at 4500.
        taken(QStringLiteral("1"), 1, start, url);
        taken(QStringLiteral("2"), 2, start + 4000, url);
        taken(QStringLiteral("3"), 3, start + 4100, QStringLiteral("https://example.test/other"));
        HarRecorder::RequestMetadata again = request(QString(), -1, 9, url);
        again.startedMs = start + 4500;
        QVERIFY(f.recorder.recordUnobservedRequest(again, QStringLiteral("asked again by itself")));

        HarRecorder::DownloadAnswer cut;
        cut.url = QUrl(url);
        // At 5000 ms three entries of this address have begun. The latest is the engine's own
        // request at 4500, which is passed over, so the answer goes to the navigation at 4000.
        cut.offeredMs = start + 5000;
        cut.receivedBytes = 100000;
        cut.ended = QStringLiteral("interrupted");
        cut.reason = QStringLiteral("interrupt reason 38 (SERVER_CONTENT_LENGTH_MISMATCH)");
        HarRecorder::DownloadAnswer kept;
        kept.url = QUrl(url);
        // At 100 ms only the first navigation had begun, so this answer goes there although a
        // later entry of the same address exists by now.
        kept.offeredMs = start + 100;
        kept.receivedBytes = 3000;
        kept.ended = QStringLiteral("completed");
        kept.evidenceId = QStringLiteral("E-20261217-100000000UTC");
        kept.file = QStringLiteral("/Evidences/E-20261217-100000000UTC/20261217-100000000UTC.bin");
        // A copy of the kept answer with another address, so the address alone is the reason that
        // it finds no entry. The call still returns true.
        HarRecorder::DownloadAnswer elsewhere = kept;
        elsewhere.url = QUrl(QStringLiteral("https://example.test/never-requested"));
        // Told in any order.
        for (const HarRecorder::DownloadAnswer& answer : {cut, elsewhere, kept})
            QVERIFY(f.recorder.recordDownloadAnswer(answer));

        const HarRecorder::FinalizeResult result = f.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        // Of the four entries, the kept download alone has become complete. The interrupted one,
        // the other address and the engine's own request remain incomplete.
        QCOMPARE(result.stats.incompleteEntries, 3);
        // The file lists the entries as they were recorded, the unobserved one last. The two that
        // no answer reached keep the size -1 and have no _download member.
        QCOMPARE(jq(QStringLiteral("[.log.entries[] | [._quorvex.incomplete, .response.bodySize, "
                                   ".response.content.size, .response.content._download]]"),
                    result.outputPath),
                 QByteArray("[[false,3000,3000,{\"ended\":\"completed\",\"evidence\":\"E-20261217-100000000UTC\","
                            "\"file\":\"/Evidences/E-20261217-100000000UTC/20261217-100000000UTC.bin\","
                            "\"receivedBytes\":3000}],"
                            "[true,100000,100000,{\"ended\":\"interrupted\",\"reason\":\"interrupt reason 38 "
                            "(SERVER_CONTENT_LENGTH_MISMATCH)\",\"receivedBytes\":100000}],"
                            "[true,-1,-1,null],[true,-1,-1,null]]"));
        // Its words say so in place of the engine's for the page's load.
        QCOMPARE(jq(QStringLiteral("[.log.entries[0:2][] | .response.content._error]"), result.outputPath),
                 QByteArray("[\"Taken by the web engine as a download: the body went to the downloaded file, not to "
                            "the page's traffic; 3000 bytes of it arrived. They are kept whole as the file "
                            "/Evidences/E-20261217-100000000UTC/20261217-100000000UTC.bin of evidence "
                            "E-20261217-100000000UTC.\",\"Taken by the web engine as a download: the body went to "
                            "the downloaded file, not to the page's traffic; 100000 bytes of it arrived. The file was "
                            "not kept (the transfer was interrupted: interrupt reason 38 "
                            "(SERVER_CONTENT_LENGTH_MISMATCH)).\"]"));
    }

    // Only http and https, compared without regard to case, make entries.
    void schemes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("https in capitals") << "HTTPS://example.test/a" << true;
        QTest::newRow("http") << "http://example.test/" << true;
        QTest::newRow("websocket") << "wss://example.test/socket" << false;
        QTest::newRow("data") << "data:text/plain,hello" << false;
        // The address inside the blob does not count; the scheme of the whole URL is blob.
        QTest::newRow("blob") << "blob:https://example.test/1" << false;
    }
    void schemes()
    {
        QFETCH(QString, url);
        QFETCH(bool, recorded);
        Fixture f;
        QCOMPARE(f.recorder.recordRequest(request(QStringLiteral("1"), 0, 1, url)), recorded);
        // A refused scheme is counted as ignored and makes no entry, so this counter and the one
        // for created entries are opposites for the single request.
        QCOMPARE(f.recorder.stats().nonHttpRequestsIgnored, qint64(!recorded));
        QCOMPARE(f.recorder.stats().entriesCreated, qint64(recorded));
    }

    // Contradictions that make a correct file impossible are kept and end
    // finalisation without a file; lastError stays empty until then.
    void integrityErrors_data()
    {
        // Each row holds a small script that brings a fresh recorder into one contradiction. None
        // of them stores body files, so the test can afterwards expect the folder to hold nothing
        // but the earlier file.
        QTest::addColumn<std::function<void(HarRecorder&)>>("script");
        QTest::addColumn<QString>("error");
        QTest::newRow("canonical request without redirect index")
            << std::function<void(HarRecorder&)>(
                   [](HarRecorder& r) { r.recordRequest(request(QStringLiteral("42"), -1)); })
            << "Canonical request metadata has no redirect index.";
        // The response claims hop 2 while the open request is hop 0. Pairing them would attach the
        // answer to the wrong address.
        QTest::newRow("response of another segment") << std::function<void(HarRecorder&)>([](HarRecorder& r) {
            r.recordRequest(request(QStringLiteral("42"), 0));
            r.recordResponse(response(QStringLiteral("42"), 2));
        }) << "Response metadata redirect index does not match its request segment.";
        QTest::newRow("request body never meets its request")
            << std::function<void(HarRecorder&)>([](HarRecorder& r) {
                   // Neither capture id has a request, so both bodies are still waiting at
                   // finalisation, and the message gives their number. Unlike an unmatched
                   // response body, which is only counted, this stops the file.
                   r.recordRequestBody(1, body(QStringLiteral("42"), Direction::Request, 0, 0, "a=1"));
                   r.recordRequestBody(1, body(QStringLiteral("43"), Direction::Request, 0, 1, "b=2"));
               })
            << "2 request body reference(s) could not be correlated with request metadata; HAR output was not "
               "published.";
        QTest::newRow("duplicate body completion") << std::function<void(HarRecorder&)>([](HarRecorder& r) {
            r.recordRequest(request(QStringLiteral("42"), 0));
            r.recordResponse(response(QStringLiteral("42"), 0));
            r.recordResponseBody(1, 1000, 2000, responseBody(QStringLiteral("42")));
            // The same reference again. The key in the message shows what identifies a body:
            // capture id, direction, and the redirect index and attempt, here both 0.
            r.recordResponseBody(1, 1000, 2000, responseBody(QStringLiteral("42")));
        }) << "A duplicate body completion was received for 42|response|0|0.";
        // A single byte is enough: this callback has no reference through which the bytes could be
        // read back, so accepting them would lose them silently.
        QTest::newRow("bytes through the in-memory request callback")
            << std::function<void(HarRecorder&)>([](HarRecorder& r) { r.appendRequestBody(1, "x"); })
            << "A non-empty request body reached the legacy in-memory HAR callback. Configure the ordered "
               "acquisition-database BodyReference pipeline before finalizing HAR.";
        QTest::newRow("bytes through the in-memory response callback")
            << std::function<void(HarRecorder&)>([](HarRecorder& r) { r.recordResponseBody(1, 1, 2, "x"); })
            << "A non-empty response body reached the legacy in-memory HAR callback. Configure the ordered "
               "acquisition-database BodyReference pipeline before finalizing HAR.";
        QTest::newRow("byte counter beyond 64 bits") << std::function<void(HarRecorder&)>([](HarRecorder& r) {
            HarRecorder::BodyReference big = responseBody(QStringLiteral("1"));
            // The first body takes the sum of captured bytes to the largest 64-bit value,
            // 9223372036854775807. The one byte of the next body would pass it.
            big.capturedSize = std::numeric_limits<qint64>::max();
            // With the total unknown and no digest the oversized reference contradicts nothing by
            // itself, so the only error left is the sum.
            big.totalSize = -1;
            big.sha256.clear();
            r.recordRequest(request(QStringLiteral("1"), 0));
            r.recordResponseBody(1, 0, 0, big);
            // No request was made for this id, but its size enters the statistics all the same,
            // and that is where the limit is noticed.
            HarRecorder::BodyReference more = responseBody(QStringLiteral("2"), 0, "x");
            r.recordResponseBody(1, 0, 0, more);
        }) << "Captured body statistics exceeded the supported 64-bit range.";
    }
    void integrityErrors()
    {
        QFETCH(std::function<void(HarRecorder&)>, script);
        QFETCH(QString, error);
        Fixture f;
        // An earlier file at the path stays as it was.
        const QString path = f.recorder.outputPath();
        // The object is opened twice: here to write the earlier content, and after finalisation to
        // read back what is on disk. It is closed in between so the content is flushed before the
        // recorder runs.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        script(f.recorder);
        // The calls themselves only remember the contradiction. Reading the error here, before
        // finalisation, shows that it does not surface early.
        QVERIFY(f.recorder.lastError().isEmpty());
        const HarRecorder::FinalizeResult result = f.recorder.finalize();
        QVERIFY(!result.success);
        QCOMPARE(result.error, error);
        QCOMPARE(f.recorder.lastError(), error);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        // Hidden files are listed too, so a temporary file left behind by the failed write would
        // be seen.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"capture.har"});
    }

    // Each check of a body reference, in its order, and the references it lets pass.
    void validateBody_data()
    {
        QTest::addColumn<HarRecorder::BodyReference>("reference");
        QTest::addColumn<QString>("error");
        // Starts from a reference that is valid, with 4 captured bytes, and lets each row change
        // it. A row that expects an error thereby shows which check its change runs into.
        const auto ref = [](auto change) {
            HarRecorder::BodyReference r = body(QStringLiteral("5"), Direction::Request, 0, 0, "abcd");
            change(r);
            return r;
        };
        QTest::newRow("wrong direction") << ref([](auto& r) { r.direction = Direction::Response; })
                                         << "The request body reference has the wrong direction.";
        QTest::newRow("negative attempt") << ref([](auto& r) { r.attempt = -1; })
                                          << "The request body reference contains a negative identity or size.";
        // The value -1 stands for an unknown total and is allowed, so the first refused value is
        // -2.
        QTest::newRow("total below -1") << ref([](auto& r) { r.totalSize = -2; })
                                        << "The request body reference contains a negative identity or size.";
        // Two blanks count as no id at all, and bytes without an id could not be assigned to a
        // request.
        QTest::newRow("bytes without capture id") << ref([](auto& r) { r.captureId = QStringLiteral("  "); })
                                                  << "A non-empty request body reference has no capture ID.";
        // An incomplete body may be shorter than its total, never longer: here 4 bytes were
        // captured of an alleged 3.
        QTest::newRow("total below captured") << ref([](auto& r) {
            r.state = State::Incomplete;
            r.totalSize = 3;
        }) << "The request body total size is smaller than its captured size.";
        // For a complete body the two sizes must agree when the total is known; 5 against 4
        // captured bytes would mean that one is missing.
        QTest::newRow("complete with other total") << ref([](auto& r) { r.totalSize = 5; })
                                                   << "A complete request body has inconsistent total and captured "
                                                      "sizes.";
        // One character is replaced, so the length of the digest stays right and only the
        // character itself can be refused.
        QTest::newRow("digest not hexadecimal") << ref([](auto& r) { r.sha256[10] = QLatin1Char('g'); })
                                                << "The request body reference contains an invalid SHA-256 value.";
        QTest::newRow("complete, total unknown") << ref([](auto& r) { r.totalSize = -1; }) << QString();
        QTest::newRow("digest in capitals") << ref([](auto& r) { r.sha256 = r.sha256.toUpper(); }) << QString();
        // Without bytes there is nothing to assign or to verify, so an empty body may lack both
        // the capture id and the digest.
        QTest::newRow("empty without capture id") << ref([](auto& r) {
            r.captureId.clear();
            r.capturedSize = 0;
            r.totalSize = 0;
            r.sha256.clear();
        }) << QString();
    }
    void validateBody()
    {
        QFETCH(HarRecorder::BodyReference, reference);
        QFETCH(QString, error);
        Fixture f;
        // Gives a valid reference an entry to go to, so a refusal can only come from the reference
        // itself.
        f.recorder.recordRequest(request(QStringLiteral("5"), 0));
        // The row without a capture id is paired by request id 1 instead and needs a legacy
        // request. The row with two blanks is not empty in this sense and gets none.
        if (reference.captureId.isEmpty())
            f.recorder.recordRequest(request(QString(), -1, 1));
        // The reference is accepted exactly when the row expects no error.
        QCOMPARE(f.recorder.recordRequestBody(1, reference), error.isEmpty());
        if (error.isEmpty())
            QCOMPARE(f.recorder.stats().requestBodies, 1);
        else
            QCOMPARE(f.recorder.finalize().error, error);
    }

    // A response reference must be attempt 0: Chromium has one response per hop.
    void responseReferenceWithAttempt()
    {
        Fixture f;
        f.recorder.recordRequest(request(QStringLiteral("5"), 0));
        f.recorder.recordResponse(response(QStringLiteral("5"), 0));
        HarRecorder::BodyReference second = responseBody(QStringLiteral("5"));
        // Request, response and the rest of the reference are in order, so the attempt is the only
        // reason for refusal. It is kept as an integrity error and ends finalisation.
        second.attempt = 1;
        QVERIFY(!f.recorder.recordResponseBody(1, 1000, 2000, second));
        QCOMPARE(f.recorder.finalize().error,
                 QStringLiteral("A response body reference has a non-zero attempt. Chromium provides exactly one "
                                "response segment per redirect index."));
    }

    // Attempts of one request body: parked ones give the latest to the entry;
    // an older one attached later does not replace a newer one.
    void requestBodyAttempts()
    {
        Fixture f;
        // Stores the bytes of each attempt under its own key, since this test does finalise and
        // the writer reads them.
        const auto requestBody = [&f](const char* id, qint64 attempt, const QByteArray& bytes) {
            return f.stored(body(QLatin1String(id), Direction::Request, 0, attempt, bytes), bytes);
        };
        // Both attempts arrive before their request and wait. When the request comes, the entry
        // gets attempt 1.
        QVERIFY(f.recorder.recordRequestBody(1, requestBody("8", 0, "first")));
        QVERIFY(f.recorder.recordRequestBody(1, requestBody("8", 1, "second")));
        QVERIFY(f.recorder.recordRequest(request(QStringLiteral("8"), 0)));
        // This request comes before its bodies, so each attempt meets the entry directly, the
        // higher one first.
        QVERIFY(f.recorder.recordRequest(request(QStringLiteral("9"), 0, 2)));
        QVERIFY(f.recorder.recordRequestBody(2, requestBody("9", 1, "newer")));
        QVERIFY(f.recorder.recordRequestBody(2, requestBody("9", 0, "older")));
        const HarRecorder::FinalizeResult result = f.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        // The captured size tells which attempt was written: the first entry shows 6, the length
        // of "second", not 5, the length of "first".
        QCOMPARE(jq(QStringLiteral("[.log.entries[].request.postData._capturedSize]"), result.outputPath),
                 QByteArray("[6,5]"));
        // The counter includes the attempts that did not end up in an entry.
        QCOMPARE(result.stats.requestBodies, 4);
    }

    // A request body after its entry was finished decides completeness again,
    // both ways, and the counter follows.
    void lateRequestBodyReassessesEntry()
    {
        Fixture f;
        // All three parts have arrived, so the entry is already finished and complete when the
        // request bodies follow.
        play(f, {Step::Request, Step::Response, Step::Body});
        QCOMPARE(f.recorder.incompleteCount(), 0);
        // The response side is still whole, but a cut request body is enough to make the entry
        // incomplete again.
        QVERIFY(f.recorder.recordRequestBody(
            1, f.stored(body(QStringLiteral("42"), Direction::Request, 0, 0, "par", State::Incomplete), "par")));
        QCOMPARE(f.recorder.incompleteCount(), 1);
        // Attempt 1 replaces the cut attempt 0 and is complete, so the counter must go back down
        // and not merely stop rising.
        QVERIFY(f.recorder.recordRequestBody(
            1, f.stored(body(QStringLiteral("42"), Direction::Request, 0, 1, "partial"), "partial")));
        QCOMPARE(f.recorder.incompleteCount(), 0);
    }

    // The in-memory callbacks carry only empty bodies.
    void inMemoryCallbacks()
    {
        Fixture f;
        // An empty piece carries nothing that could be lost, so it is accepted even though no
        // request exists yet.
        QVERIFY(f.recorder.appendRequestBody(1, QByteArray()));
        // An empty response body before its response is remembered by key.
        QVERIFY(f.recorder.recordResponseBody(3, 10, 20, QByteArray()));
        QCOMPARE(f.recorder.stats().parkedResponseBodies, 1);
        QVERIFY(f.recorder.recordRequest(request(QString(), -1, 3)));
        // These numbers match the waiting body, so the entry is finished by the response itself,
        // without another body call.
        QVERIFY(f.recorder.recordResponse(response(QString(), -1, 3, 10, 20)));
        QCOMPARE(f.recorder.stats().entriesFinished, 1);
        QCOMPARE(f.recorder.incompleteCount(), 0);
        // A legacy request body finished as not complete makes its entry incomplete.
        QVERIFY(f.recorder.recordRequest(request(QString(), -1, 4)));
        // Only the state and its reason are given, no bytes. That alone must make the entry
        // incomplete, although the response and its empty body below arrive in full.
        QVERIFY(f.recorder.finishRequestBody(4, false, QStringLiteral("upload cancelled")));
        QVERIFY(f.recorder.recordResponse(response(QString(), -1, 4, 30, 40)));
        QVERIFY(f.recorder.recordResponseBody(4, 30, 40, QByteArray()));
        QCOMPARE(f.recorder.incompleteCount(), 1);
        // Without an active legacy chain the finish is refused.
        QVERIFY(!f.recorder.finishRequestBody(5, true, QString()));
        const HarRecorder::FinalizeResult result = f.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        // Index 1 is the entry of request 4, the second one made. Its total size is null because
        // nobody knows how long the cancelled upload would have been.
        QCOMPARE(jq(QStringLiteral("[.log.entries[1].request.postData | ._captureState, ._error, ._totalSize]"),
                    result.outputPath),
                 QByteArray("[\"incomplete\",\"upload cancelled\",null]"));
    }

    // After stop and after finalisation every recording call is refused and
    // counted; a second finalisation answers the stored result.
    void endedRecorderRefuses()
    {
        Fixture f;
        // Leaves one entry waiting for its body, so there is still something to finalise after the
        // stop.
        play(f, {Step::Request, Step::Response});
        f.recorder.stop();
        QVERIFY(f.recorder.isStopped());
        QVERIFY(!f.recorder.recordRequest(request(QStringLiteral("43"), 0)));
        // The body the entry is waiting for is refused as well: a stop also ends what had already
        // begun.
        QVERIFY(!f.recorder.recordResponseBody(1, 1000, 2000, responseBody(QStringLiteral("42"))));
        QVERIFY(!f.recorder.setBodyChunkReader(std::make_shared<FileChunkReader>()));
        // Two recording calls were refused. Setting a reader returns false too, but it is not a
        // recording call and is not counted.
        QCOMPARE(f.recorder.stats().rejectedCalls, 2);

        // A stop ends recording only; the file can still be written afterwards.
        const HarRecorder::FinalizeResult first = f.recorder.finalize();
        QVERIFY(first.success);
        QVERIFY(!first.alreadyFinalized);
        QVERIFY(f.recorder.finalizedSuccessfully());
        // With the file removed, a second finalisation that wrote again would be noticed by the
        // file coming back.
        QVERIFY(QFile::remove(first.outputPath));
        const HarRecorder::FinalizeResult second = f.recorder.finalize();
        QVERIFY(second.alreadyFinalized);
        // Digest and size are those of the first run, although the file they describe no longer
        // exists at this point.
        QCOMPARE(second.sha256, first.sha256);
        QCOMPARE(second.bytesWritten, first.bytesWritten);
        QVERIFY(!QFile::exists(first.outputPath));
        QVERIFY(!f.recorder.recordRequest(request(QStringLiteral("44"), 0)));
        // One more than the two after the stop: the counter goes on after finalisation.
        QCOMPARE(f.recorder.stats().rejectedCalls, 3);
    }

    // Requests, responses and bodies of many chains from several threads at
    // once: every entry is paired and complete.
    void concurrentStreams()
    {
        Fixture f;
        constexpr int threads = 6;
        constexpr int perThread = 300;
        QList<QThread*> workers;
        for (int t = 0; t < threads; ++t) {
            // The thread number is captured by value because the loop changes it, the fixture by
            // reference because all threads share one recorder. The fixture outlives them, since
            // the test waits for them below.
            workers.append(QThread::create([&f, t] {
                for (int i = 0; i < perThread; ++i) {
                    // Ids run from 1 to 1800 without overlap: thread 0 has 1 to 300, thread 5 ends
                    // at 5 * 300 + 299 + 1. No chain is shared, so an ambiguous or refused call
                    // would come from the recorder and not from the script.
                    const QString id = QString::number(t * perThread + i + 1);
                    const quint64 requestId = quint64(t * perThread + i + 1);
                    f.recorder.recordRequest(request(id, 0, requestId));
                    // The body is sent before its response on purpose, so each one has to be
                    // parked and found again while other threads do the same.
                    f.recorder.recordResponseBody(requestId, 1, 2, responseBody(id));
                    f.recorder.recordResponse(response(id, 0, requestId, 1, 2));
                }
            }));
            workers.last()->start();
        }
        for (QThread* worker : std::as_const(workers)) {
            // A QThread must not be deleted while it runs. The wait also makes sure that the
            // counters read below are final.
            QVERIFY(worker->wait(60000));
            delete worker;
        }
        const HarRecorder::Stats stats = f.recorder.stats();
        QCOMPARE(stats.entriesFinished, threads * perThread);
        // With the order used in each thread, all 1800 bodies take the way through parking,
        // whatever the interleaving of the threads.
        QCOMPARE(stats.parkedResponseBodies, threads * perThread);
        QCOMPARE(stats.incompleteEntries, 0);
        QCOMPARE(stats.rejectedCalls, 0);
    }
};

// The recorder tests need no window system, so a core application is enough to run them.
QTEST_GUILESS_MAIN(TestHarRecorder)
#include "tst_har_recorder.moc"
