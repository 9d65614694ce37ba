// The HAR file writer: the document byte for byte, every body read back in
// ordered chunks and embedded as base64, and no file (an earlier one kept) when
// a body cannot be read back whole.

#include "HarTestSupport.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace HarTest;
using Direction = HarRecorder::BodyDirection;
using State = HarRecorder::BodyCaptureState;
using Fault = FileChunkReader::Fault;

namespace {

// Ties one recorder to a temporary directory and to a reader that serves bodies from files there.
// The capture goes to har/capture.har while the body files lie one level higher, so tests that
// list the capture's directory do not see them. The har directory does not exist at first: a test
// that wants an earlier file there creates it, and the others leave that to finalize().
struct Session
{
    explicit Session(const QString& version = QStringLiteral("1.0"))
        : recorder(dir.filePath(QStringLiteral("har/capture.har")), version)
    {
        // Done in the body because reader is declared after recorder and has no value yet while
        // recorder is being initialised. Tests keep using session.reader afterwards, so
        // setChunkSize() and setFault() act on the object handed over here.
        recorder.setBodyChunkReader(reader);
    }

    // Stores the bytes for the reader under the reference's key.
    HarRecorder::BodyReference stored(HarRecorder::BodyReference reference, const QByteArray& bytes)
    {
        // The counter gives every stored body its own file, body-1, body-2 and so on, even when
        // two bodies have equal bytes.
        const QString path = dir.filePath(QStringLiteral("body-%1").arg(++count));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // Closing flushes the bytes before the reader or the Python check opens the same path.
        file.close();
        // The reference and the bytes are not compared here. Tests use this to store bytes that
        // disagree with the declared size or digest.
        reader->add(reference.key(), path);
        // The order of this list is the order of the stored() calls. pythonCheckBodies() pairs it
        // with the entries by position, so it fits only sessions in which each entry has exactly
        // one stored response body, recorded in entry order.
        bodies.append(path);
        // Handed back unchanged, so that a call can be nested in the record call that takes the
        // reference.
        return reference;
    }

    // A complete GET exchange with a response body.
    void exchange(const QString& id, const QByteArray& bytes)
    {
        // The text id doubles as the numeric request id, so it must be a decimal number:
        // toULongLong() gives 0 for anything else, and such exchanges would share one id.
        const quint64 requestId = id.toULongLong();
        recorder.recordRequest(request(id, 0, requestId));
        recorder.recordResponse(response(id, 0, requestId));
        // The same bytes are used twice: once to build the reference and once as what the reader
        // returns, so the two agree.
        recorder.recordResponseBody(requestId, 1000, 2000, stored(responseBody(id, 0, bytes), bytes));
    }

    QString path() const { return recorder.outputPath(); }

    // Must stay the first member: the constructor builds the recorder's path from it, and members
    // are initialised in declaration order. Destruction runs the other way, so the directory is
    // removed after the recorder is gone.
    QTemporaryDir dir;
    HarRecorder recorder;
    std::shared_ptr<FileChunkReader> reader = std::make_shared<FileChunkReader>();
    QStringList bodies;
    int count = 0;
};

// The seed depends on the size alone, so a failing test sees the same bytes again on the next run.
// Two bodies of equal size are therefore identical; tests that must tell bodies apart use
// different sizes.
QByteArray randomBytes(qint64 size)
{
    // The loop below writes every byte, so the uninitialised content is never read. Size 0 skips
    // the loop and gives an empty array.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(quint32(size) + 17);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// Decodes every response text of the file with Python and compares it with the
// stored body files in entry order and with its _sha256; prints "ok".
QByteArray pythonCheckBodies(const QString& har, const QStringList& bodies)
{
    // With -c, sys.argv[0] is "-c" itself, so the HAR path is argv[1], the body files start at
    // argv[2], and the entry count must be len(sys.argv) - 2. validate=True makes b64decode reject
    // characters outside the alphabet, such as line breaks, which it would otherwise skip. A
    // failed assertion ends the script before it prints "ok".
    const QString script = QStringLiteral(R"(
import base64, hashlib, json, sys
har = json.load(open(sys.argv[1], encoding="utf-8"))
entries = har["log"]["entries"]
assert len(entries) == len(sys.argv) - 2, len(entries)
for entry, path in zip(entries, sys.argv[2:]):
    content = entry["response"]["content"]
    data = base64.b64decode(content["text"], validate=True)
    assert data == open(path, "rb").read(), path
    assert content["_sha256"] == hashlib.sha256(data).hexdigest(), path
    assert content["_capturedSize"] == len(data)
print("ok")
)");
    // trimmed() removes the newline that print adds, so callers can compare with plain "ok".
    return run(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script, har} + bodies).trimmed();
}

// A file that cannot be opened gives the same empty array as an empty file, so a caller that cares
// about the difference has to check for existence itself.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// addColumn and QFETCH in memberValues() pass values through Qt's meta type system, which has to
// know this function type. The macro specialises a Qt template and so must stand outside the
// unnamed namespace, yet after Session is declared.
Q_DECLARE_METATYPE(std::function<void(Session&)>)

class TestHarWriter : public QObject
{
    Q_OBJECT

private slots:
    // A capture without entries is exactly the empty document; the result's
    // size and digest are those of the file on disk.
    void emptyCapture()
    {
        Session session(QStringLiteral("9.8.7"));
        const HarRecorder::FinalizeResult result = session.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        // Starts at a value that cmp does not return, so a run that never sets it cannot pass as
        // "files equal", which is exit code 0.
        int exitCode = -1;
        run(QStringLiteral("/usr/bin/cmp"),
            {TestSupport::fixture(QStringLiteral("network/empty-capture.har")), session.path()}, {}, &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(result.bytesWritten, QFileInfo(session.path()).size());
        // sha256sum prints 64 hexadecimal digits followed by the file name; left(64) keeps the
        // digest.
        QCOMPARE(result.sha256.toLatin1(), run(QStringLiteral("/usr/bin/sha256sum"), {session.path()}).left(64));
        QCOMPARE(result.outputPath, session.path());
    }

    // One exchange with every kind of member, byte for byte: member order,
    // number forms, cookies, query, headers, both bodies.
    void oneEntryByteForByte()
    {
        Session session;
        HarRecorder::RequestMetadata post = request(QStringLiteral("42"), 0, 7);
        // The 123 milliseconds past the full second make a start time cut to whole seconds differ
        // from the expected document.
        post.startedMs = 1765965600123;
        post.method = QStringLiteral("POST");
        // Holds an escaped space and a parameter without "=", which the query list has to
        // represent. The Cookie header below has the same kind of case in "b".
        post.url = QUrl(QStringLiteral("https://example.test/submit?q=a%20b&flag"));
        post.headersRaw = QStringLiteral("POST /submit?q=a%20b&flag HTTP/1.1\r\nHost: example.test\r\nContent-Type: "
                                         "application/x-www-form-urlencoded\r\nCookie: a=1; b\r\nContent-Length: "
                                         "7\r\n\r\n");
        // The two times are in microseconds and lie 250500 apart, which is 250.5 ms. The wait is
        // thus not a whole number of milliseconds and exercises the fractional number form.
        HarRecorder::ResponseMetadata found = response(QStringLiteral("42"), 0, 7, 1000000, 1250500);
        found.mimeType = QStringLiteral("text/html");
        found.remoteAddress = QStringLiteral("[::1]:8443");
        found.headersRaw = QStringLiteral("HTTP/1.1 302 Found\r\nLocation: /next\r\nSet-Cookie: sid=xyz; Path=/; "
                                          "HttpOnly; Max-Age=3600\r\nContent-Type: text/html; charset=utf-8\r\n\r\n");
        QVERIFY(session.recorder.recordRequest(post));
        // "name=qv" has 7 bytes, matching the Content-Length in the request headers above.
        QVERIFY(session.recorder.recordRequestBody(
            7, session.stored(body(QStringLiteral("42"), Direction::Request, 0, 0, "name=qv"), "name=qv")));
        QVERIFY(session.recorder.recordResponse(found));
        // Repeats the two times given to response() above; together with the request id they
        // accompany the body to its response.
        QVERIFY(session.recorder.recordResponseBody(7, 1000000, 1250500,
                                                    session.stored(responseBody(QStringLiteral("42"), 0, "hi"), "hi")));
        const HarRecorder::FinalizeResult result = session.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(fileBytes(session.path()), fileBytes(TestSupport::fixture(QStringLiteral("network/one-entry.har"))));
    }

    // Bodies of every length around the chunk and base64 boundaries, read in
    // chunks that are not multiples of 3: each text is the base64 of the whole
    // body, with its digest.
    void bodiesRoundTrip_data()
    {
        // The test slot runs once per row with a fresh Session. All three chunk sizes leave a
        // remainder of 1 when divided by 3, so bytes must be carried from one chunk to the next.
        // With 7-byte chunks, for example, the first chunk gives two full groups and one byte
        // over; encoding it on its own would put padding in the middle of the text.
        QTest::addColumn<qint64>("chunkBytes");
        QTest::newRow("store chunks") << qint64(65536);
        QTest::newRow("1000-byte chunks") << qint64(1000);
        QTest::newRow("7-byte chunks") << qint64(7);
    }
    void bodiesRoundTrip()
    {
        QFETCH(qint64, chunkBytes);
        Session session;
        session.reader->setChunkSize(chunkBytes);
        // Sizes 0 to 4 cover the empty text and each form of base64 padding. 65535 is a multiple
        // of 3, 65536 leaves one byte over and 65537 two, which also places the end just before,
        // on and just after a 65536-byte chunk. 196611 is three such chunks plus 3 bytes.
        const QList<qint64> sizes{0, 1, 2, 3, 4, 65535, 65536, 65537, 196611};
        for (int i = 0; i < sizes.size(); ++i)
            session.exchange(QString::number(i + 1), randomBytes(sizes.at(i)));
        const HarRecorder::FinalizeResult result = session.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(pythonCheckBodies(session.path(), session.bodies), QByteArray("ok"));
        // any is false only when no entry is marked incomplete, so the empty body must count as
        // complete too.
        QCOMPARE(jq(QStringLiteral("[.log.entries[]._quorvex.incomplete] | any"), session.path()), QByteArray("false"));
        // The final 10 is the sum of the small sizes, 0 + 1 + 2 + 3 + 4.
        QCOMPARE(result.stats.responseBodyBytes, 65535 + 65536 + 65537 + 196611 + 10);
    }

    // A body that cannot be read back whole fails the whole file: nothing new
    // at the path, an earlier file unchanged, no temporary file left.
    void readerFaults_data()
    {
        // Carried as int and cast back to Fault in readerFaults(), so the enum needs no meta type
        // declaration here.
        QTest::addColumn<int>("fault");
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QString>("error");
        // Larger than the fault offset of 65536 used in readerFaults(), so the fault strikes after
        // the first part of the body has been read.
        const qint64 size = 200000;
        // An empty digest leaves the reference without one, so the row tests its own error and not
        // a digest mismatch.
        QTest::newRow("gap") << int(Fault::Gap) << size << QString()
                             << "The stored response body contains a gap or duplicate at offset 65536.";
        QTest::newRow("oversized chunk") << int(Fault::Oversized) << size << QString()
                                         << "The stored response body reader returned an oversized chunk.";
        QTest::newRow("no progress") << int(Fault::NoProgress) << size << QString()
                                     << "The stored response body reader made no progress.";
        QTest::newRow("read error") << int(Fault::Error) << size << QString()
                                    << "Could not read the stored response body at offset 65536: chunk digest mismatch";
        // No reader fault here: the reader has 200000 bytes while the reference declares 100. The
        // "ends early" row is the reverse, with a declaration 2 bytes above what is stored.
        QTest::newRow("more than declared") << int(Fault::None) << qint64(100) << QString()
                                            << "The stored response body exceeds its declared captured size.";
        QTest::newRow("ends early") << int(Fault::None) << qint64(200002) << QString()
                                    << "The stored response body ended at 200000 bytes, expected 200002.";
        // Expects the same message as the "no progress" row: waiting for an end that is not
        // reported counts as a reader that stands still.
        QTest::newRow("end never announced")
            << int(Fault::NeverFinished) << size << QString() << "The stored response body reader made no progress.";
        // 64 characters, the length of a real digest, and the declared size is right, so the
        // content comparison is what has to fail.
        QTest::newRow("other digest") << int(Fault::None) << size << QString(64, QLatin1Char('a'))
                                      << "The stored response body SHA-256 does not match its reference.";
    }
    void readerFaults()
    {
        QFETCH(int, fault);
        QFETCH(qint64, declared);
        QFETCH(QString, digest);
        QFETCH(QString, error);
        Session session;
        // finalize() has not run yet, so the directory for the earlier file must be made here.
        QVERIFY(QDir().mkpath(QFileInfo(session.path()).absolutePath()));
        QFile earlier(session.path());
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier file");
        earlier.close();

        // A good body comes first, so the failure happens in the second entry, when part of the
        // document has already been produced. Its 5 bytes never reach the fault offset.
        session.exchange(QStringLiteral("1"), "small");
        const QByteArray bytes = randomBytes(200000);
        // Built from the real bytes and then overwritten with the row's values, so size and digest
        // may contradict what the reader delivers.
        HarRecorder::BodyReference reference = responseBody(QStringLiteral("2"), 0, bytes);
        reference.capturedSize = declared;
        reference.totalSize = declared;
        reference.sha256 = digest;
        session.recorder.recordRequest(request(QStringLiteral("2"), 0, 2));
        session.recorder.recordResponse(response(QStringLiteral("2"), 0, 2));
        // The contradiction is accepted at this point; it shows only when finalize() reads the
        // body back.
        QVERIFY(session.recorder.recordResponseBody(2, 1000, 2000, session.stored(reference, bytes)));
        session.reader->setFault(Fault(fault), 65536);

        const HarRecorder::FinalizeResult result = session.recorder.finalize();
        QVERIFY(!result.success);
        QCOMPARE(result.error, QStringLiteral("Could not stream the complete HAR document: ") + error);
        // A failed result carries neither size nor digest, even though a part of the document was
        // produced before the error.
        QCOMPARE(result.bytesWritten, 0);
        QVERIFY(result.sha256.isEmpty());
        QCOMPARE(fileBytes(session.path()), QByteArray("earlier file"));
        // QDir::Hidden also lists names that start with a dot, so a hidden temporary file left
        // behind would fail the comparison.
        QCOMPARE(QDir(QFileInfo(session.path()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("capture.har")});
    }

    // A request body of 12 declared bytes whose reader ends after 10.
    void requestBodyEndsEarly()
    {
        Session session;
        session.recorder.recordRequest(request(QStringLiteral("3"), 0, 3));
        // The reference is made from 12 bytes, but 10 are stored under its key, so the declared
        // size is 12 and the reader ends at 10.
        HarRecorder::BodyReference reference = body(QStringLiteral("3"), Direction::Request, 0, 0, "0123456789ab");
        // Without a digest, the length is the one thing left that can be wrong.
        reference.sha256.clear();
        session.recorder.recordRequestBody(3, session.stored(reference, "0123456789"));
        const HarRecorder::FinalizeResult result = session.recorder.finalize();
        QCOMPARE(result.error, QStringLiteral("Could not stream the complete HAR document: The stored request body "
                                              "ended at 10 bytes, expected 12."));
        // No earlier file was written in this test, so nothing at all may exist at the path.
        QVERIFY(!QFile::exists(session.path()));
    }

    // The value rules of single members, each in a document of one entry.
    void memberValues_data()
    {
        // Each row holds a script that fills the recorder, a jq filter that picks the members in
        // question, and the exact text that jq prints. Objects are printed in the file's member
        // order, so an expected object also fixes the order of its members.
        QTest::addColumn<std::function<void(Session&)>>("script");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QByteArray>("expected");
        using Script = std::function<void(Session&)>;
        // Builds a script that records a complete exchange whose response metadata has been
        // altered by change. The body is not stored with the reader, so these rows also need an
        // empty body to be written without one being registered.
        const auto withResponse = [](std::function<void(HarRecorder::ResponseMetadata&)> change) {
            // Captured by copy because the script runs in memberValues(), long after this function
            // and its locals are gone.
            return Script([change](Session& s) {
                s.recorder.recordRequest(request(QStringLiteral("1"), 0));
                HarRecorder::ResponseMetadata found = response(QStringLiteral("1"), 0);
                change(found);
                s.recorder.recordResponse(found);
                // Takes the times from found and not fixed numbers, so rows that alter them still
                // give the response and its body the same pair.
                s.recorder.recordResponseBody(1, found.requestTimeUs, found.responseTimeUs,
                                              responseBody(QStringLiteral("1")));
            });
        };
        // The counterpart for requests. No response is recorded, so the entry stays incomplete and
        // the filters of these rows look at the request side.
        const auto withRequest = [](std::function<void(HarRecorder::RequestMetadata&)> change,
                                    HarRecorder::BodyReference requestBody) {
            return Script([change, requestBody](Session& s) {
                HarRecorder::RequestMetadata sent = request(QStringLiteral("1"), 0);
                change(sent);
                s.recorder.recordRequest(sent);
                s.recorder.recordRequestBody(1, requestBody);
            });
        };
        const HarRecorder::BodyReference emptyRequestBody = body(QStringLiteral("1"), Direction::Request);

        // With a request alone, sizes are -1 for unknown, the status is 0, both times are 0 and
        // the two body states are "not-observed". The response object is still present, with empty
        // lists and strings.
        QTest::newRow("nothing observed")
            << Script([](Session& s) { s.recorder.recordRequest(request(QStringLiteral("1"), 0)); })
            << ".log.entries[0] | [.time, .timings.wait, ._quorvex, .response]"
            << QByteArray("[0,0,{\"correlationAmbiguous\":false,\"incomplete\":true,\"requestBodyCaptureState\":"
                          "\"not-observed\",\"responseBodyCaptureState\":\"not-observed\"},{\"bodySize\":-1,"
                          "\"cookies\":[],\"headers\":[],\"headersSize\":-1,\"httpVersion\":\"\",\"redirectURL\":\"\","
                          "\"status\":0,\"statusText\":\"\",\"content\":{\"_captureState\":\"not-observed\","
                          "\"mimeType\":\"\",\"size\":-1}}]");
        // 100 of 1000 bytes arrived. The standard sizes stay -1, because the full body is unknown,
        // while the captured bytes are still embedded and the digest is labelled as covering
        // "captured-bytes" instead of "complete-body".
        QTest::newRow("incomplete body")
            << Script([](Session& s) {
                   s.recorder.recordRequest(request(QStringLiteral("1"), 0));
                   s.recorder.recordResponse(response(QStringLiteral("1"), 0));
                   const QByteArray received(100, 'p');
                   HarRecorder::BodyReference partial =
                       responseBody(QStringLiteral("1"), 0, received, State::Incomplete);
                   partial.totalSize = 1000;
                   partial.error = QStringLiteral("network error (network error -355)");
                   s.recorder.recordResponseBody(1, 1000, 2000, s.stored(partial, received));
               })
            << ".log.entries[0] | [.response.bodySize, (.response.content | .size, ._capturedSize, ._totalSize, "
               "._sha256Scope, ._error, (.text | @base64d | length)), ._quorvex.incomplete]"
            << QByteArray("[-1,-1,100,1000,\"captured-bytes\",\"network error (network error -355)\",100,true]");
        QTest::newRow("complete empty body")
            << withResponse([](HarRecorder::ResponseMetadata&) {})
            << ".log.entries[0].response.content | [.text, ._sha256, ._sha256Scope, .size, ._capturedSize]"
            << QByteArray("[\"\",\"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\","
                          "\"complete-body\",0,0]");
        // keys_unsorted lists the keys in file order. With nothing captured there is neither text
        // nor a digest, but the captured size and the error are still written.
        QTest::newRow("storage error without bytes")
            << Script([](Session& s) {
                   s.recorder.recordRequest(request(QStringLiteral("1"), 0));
                   s.recorder.recordResponse(response(QStringLiteral("1"), 0));
                   HarRecorder::BodyReference failed = responseBody(QStringLiteral("1"), 0, {}, State::StorageError);
                   failed.sha256.clear();
                   failed.error = QStringLiteral("disk full");
                   s.recorder.recordResponseBody(1, 1000, 2000, failed);
               })
            << ".log.entries[0].response.content | keys_unsorted"
            << QByteArray("[\"mimeType\",\"size\",\"_captureState\",\"_capturedSize\",\"_error\"]");
        // An empty body on a GET yields postData when the headers announce a length of 0. The next
        // row has no such header and gets no postData, although the body state is "complete" in
        // the entry's own data.
        QTest::newRow("GET, empty body, Content-Length 0")
            << withRequest(
                   [](HarRecorder::RequestMetadata& r) { r.headersRaw += QStringLiteral("Content-Length: 0\r\n"); },
                   emptyRequestBody)
            << ".log.entries[0].request.postData | [.text, ._encoding]" << QByteArray("[\"\",\"base64\"]");
        QTest::newRow("GET, empty body, no length")
            << withRequest([](HarRecorder::RequestMetadata&) {}, emptyRequestBody)
            << ".log.entries[0] | [(.request | has(\"postData\")), ._quorvex.requestBodyCaptureState]"
            << QByteArray("[false,\"complete\"]");
        // PUT alone is enough for postData with an empty body. The lower-case spelling checks that
        // the method is matched without regard to case.
        QTest::newRow("PUT, empty body")
            << withRequest([](HarRecorder::RequestMetadata& r) { r.method = QStringLiteral("put"); }, emptyRequestBody)
            << ".log.entries[0].request | has(\"postData\")" << QByteArray("true");
        // The surrounding spaces, the brackets and the port must all go.
        QTest::newRow("IPv6 with port") << withResponse(
                                               [](auto& r) { r.remoteAddress = QStringLiteral(" [2001:db8::1]:443 "); })
                                        << ".log.entries[0].serverIPAddress" << QByteArray("\"2001:db8::1\"");
        QTest::newRow("IPv4 with port") << withResponse(
                                               [](auto& r) { r.remoteAddress = QStringLiteral("192.0.2.1:80"); })
                                        << ".log.entries[0].serverIPAddress" << QByteArray("\"192.0.2.1\"");
        // Without brackets the last group could be a port or part of the address, so the value is
        // kept whole. The IPv4 row above has a single colon and loses its port.
        QTest::newRow("colons without brackets")
            << withResponse([](auto& r) { r.remoteAddress = QStringLiteral("fe80::1:2"); })
            << ".log.entries[0].serverIPAddress" << QByteArray("\"fe80::1:2\"");
        QTest::newRow("address as URL") << withResponse([](auto& r) {
            r.remoteAddress = QStringLiteral("https://host.test:8443/");
        }) << ".log.entries[0].serverIPAddress"
                                        << QByteArray("\"host.test\"");
        QTest::newRow("no address") << withResponse([](auto& r) { r.remoteAddress.clear(); })
                                    << ".log.entries[0] | has(\"serverIPAddress\")" << QByteArray("false");
        // The first :status wins, giving 204 and not 500. It supplies no protocol version, so
        // httpVersion is empty, and the pseudo-header stays in the header list.
        QTest::newRow(":status without status line") << withResponse([](auto& r) {
            r.headersRaw = QStringLiteral(":status: 204\r\n:status: 500\r\ncontent-type: text/x\r\n");
        }) << ".log.entries[0].response | [.status, .httpVersion, .headers[0].name, .content.mimeType]"
                                                     << QByteArray("[204,\"\",\":status\",\"text/x\"]");
        // With no Content-Type header, the reported type is used after trimming. The request keeps
        // HTTP/1.1 from its own request line, although the response says HTTP/2.
        QTest::newRow("MIME type reported, no header") << withResponse([](auto& r) {
            r.headersRaw = QStringLiteral("HTTP/2 200\r\n");
            r.mimeType = QStringLiteral(" image/png ");
        }) << ".log.entries[0] | [.response.content.mimeType, .response.httpVersion, .request.httpVersion]"
                                                       << QByteArray("[\"image/png\",\"HTTP/2\",\"HTTP/1.1\"]");
        // The request headers have no request line, so the version comes from the response's
        // status line; an empty method becomes GET.
        QTest::newRow("request version from the status line") << Script([](Session& s) {
            HarRecorder::RequestMetadata sent = request(QStringLiteral("1"), 0);
            sent.headersRaw = QStringLiteral("Host: example.test\r\n");
            sent.method.clear();
            s.recorder.recordRequest(sent);
            HarRecorder::ResponseMetadata found = response(QStringLiteral("1"), 0);
            found.headersRaw = QStringLiteral("HTTP/1.0 404 Not Found\r\n");
            s.recorder.recordResponse(found);
        }) << ".log.entries[0] | [.request.httpVersion, .request.method, .response.statusText]"
                                                              << QByteArray("[\"HTTP/1.0\",\"GET\",\"Not Found\"]");
        // The response precedes the request by 1000 microseconds; the result is 0 and not a
        // negative time.
        QTest::newRow("times out of order") << withResponse([](auto& r) {
            r.requestTimeUs = 5000;
            r.responseTimeUs = 4000;
        }) << ".log.entries[0] | [.time, .timings.wait]"
                                            << QByteArray("[0,0]");
        // A request time of 0 counts as unknown. Taken as a real time, it would give 4 ms here.
        QTest::newRow("request time zero") << withResponse([](auto& r) {
            r.requestTimeUs = 0;
            r.responseTimeUs = 4000;
        }) << ".log.entries[0].time" << QByteArray("0");
        // Attribute names match in any case, as "expires" and "domain" in the last cookie show. An
        // Expires that is no date is left out, "Secure=yes" still sets the flag, Max-Age stays a
        // string, and the cookie without a name is dropped, so three headers give two cookies.
        QTest::newRow("set-cookie attributes")
            << withResponse([](auto& r) {
                   r.headersRaw =
                       QStringLiteral("HTTP/1.1 200 OK\r\nSet-Cookie: a=1; Max-Age=3600; Expires=someday; "
                                      "SameSite=Lax; Secure=yes\r\nSet-Cookie: =nameless; Path=/\r\nSet-Cookie: "
                                      "b=2; expires=Wed, 21 Oct 2015 07:28:00 GMT; domain=.example.test\r\n");
               })
            << ".log.entries[0].response.cookies"
            << QByteArray(
                   "[{\"_maxAge\":\"3600\",\"_sameSite\":\"Lax\",\"name\":\"a\",\"secure\":true,\"value\":\"1\"},"
                   "{\"domain\":\".example.test\",\"expires\":\"2015-10-21T07:28:00.000Z\",\"name\":\"b\","
                   "\"value\":\"2\"}]");
        // A request whose headers lack what the engine's network layer added
        // says so; one that the engine sent unseen says that none is known.
        QTest::newRow("headers as sent") << withResponse([](HarRecorder::ResponseMetadata&) {})
                                         << ".log.entries[0].request | has(\"comment\")" << QByteArray("false");
        // Compares the start of the comment only, so the rest of its wording may change without
        // touching this row.
        QTest::newRow("headers before the network layer")
            << withRequest([](HarRecorder::RequestMetadata& r) { r.headersAsSent = false; }, emptyRequestBody)
            << ".log.entries[0].request.comment | startswith(\"Only the headers that the web engine gave\")"
            << QByteArray("true");
        // This single call must produce a whole entry; nothing else is recorded for it.
        QTest::newRow("sent by the engine unseen") << Script([](Session& s) {
            HarRecorder::RequestMetadata again = request(QString(), -1);
            again.headersRaw.clear();
            s.recorder.recordUnobservedRequest(again, QStringLiteral("asked again by itself"));
        }) << ".log.entries[0].request | [.headers, (.comment | startswith(\"Sent by the web engine by itself\"))]"
                                                   << QByteArray("[[],true]");
        // The raw letter and the raw space in the path become %C3%A4 and %20, while the %C3%A4
        // already in the query is not encoded a second time. The query list holds decoded values,
        // and "y" without "=" gets an empty one.
        QTest::newRow("URL fully encoded")
            << Script([](Session& s) {
                   s.recorder.recordRequest(
                       request(QStringLiteral("1"), 0, 1, QStringLiteral("https://example.test/\u00e4 b?x=%C3%A4&y")));
               })
            << ".log.entries[0].request | [.url, .queryString]"
            << QByteArray("[\"https://example.test/%C3%A4%20b?x=%C3%A4&y\",[{\"name\":\"x\",\"value\":\"\u00e4\"},"
                          "{\"name\":\"y\",\"value\":\"\"}]]");
    }
    void memberValues()
    {
        QFETCH(std::function<void(Session&)>, script);
        QFETCH(QString, filter);
        QFETCH(QByteArray, expected);
        Session session;
        // The script must run before finalize(), which writes the document from what has been
        // recorded by then.
        script(session);
        const HarRecorder::FinalizeResult result = session.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(jq(filter, session.path()), expected);
    }

    // Entries stand in the order their requests were recorded, whatever the
    // order in which they were finished.
    void entriesInRequestOrder()
    {
        Session session;
        for (const char* id : {"1", "2", "3"})
            session.recorder.recordRequest(request(QLatin1String(id), 0, QByteArray(id).toULongLong()));
        // Finished in the order 3, 1, with 2 left open. Writing entries as they finish, with the
        // open one last, would give false, false, true; the expected result has the open request
        // in the middle.
        for (const char* id : {"3", "1"}) {
            const quint64 requestId = QByteArray(id).toULongLong();
            session.recorder.recordResponse(response(QLatin1String(id), 0, requestId));
            session.recorder.recordResponseBody(requestId, 1000, 2000, responseBody(QLatin1String(id)));
        }
        const HarRecorder::FinalizeResult result = session.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(jq(QStringLiteral("[.log.entries[] | ._quorvex.incomplete]"), session.path()),
                 QByteArray("[false,true,false]"));
    }

    // Bodies of several MiB, whose text passes through many blocks of the
    // output while the next body is read: each decodes to its bytes, and the
    // result's digest is that of the file. A body that fails late, after
    // earlier blocks went to the file, leaves no file and no temporary file.
    void largeBodies()
    {
        Session session;
        // Neither a multiple of 3 nor a divisor of the sizes below, so chunk ends keep shifting
        // against both the base64 groups and the output blocks.
        session.reader->setChunkSize(65521);
        // Divided by 3, these leave 2, 1 and 0 bytes, so the texts end with one padding character,
        // two and none. A small body between two large ones checks the change from one body to the
        // next in both directions.
        const QList<qint64> sizes{3 * 1024 * 1024 + 2, 100000, 5 * 1024 * 1024 + 1};
        for (int i = 0; i < sizes.size(); ++i)
            session.exchange(QString::number(i + 1), randomBytes(sizes.at(i)));
        const HarRecorder::FinalizeResult result = session.recorder.finalize();
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(pythonCheckBodies(session.path(), session.bodies), QByteArray("ok"));
        QCOMPARE(result.bytesWritten, QFileInfo(session.path()).size());
        QCOMPARE(result.sha256.toLatin1(), run(QStringLiteral("/usr/bin/sha256sum"), {session.path()}).left(64));

        // A second session with its own directory, as the first has already written its file.
        Session failing;
        QVERIFY(QDir().mkpath(QFileInfo(failing.path()).absolutePath()));
        QFile earlier(failing.path());
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier file");
        earlier.close();
        failing.exchange(QStringLiteral("1"), randomBytes(2 * 1024 * 1024));
        failing.exchange(QStringLiteral("2"), randomBytes(4 * 1024 * 1024));
        // The offset 3145728 lies beyond the end of the first body, 2 MiB, so that one is read
        // whole and the fault hits three quarters of the way through the second.
        failing.reader->setFault(Fault::Gap, 3 * 1024 * 1024);
        const HarRecorder::FinalizeResult refused = failing.recorder.finalize();
        QCOMPARE(refused.error, QStringLiteral("Could not stream the complete HAR document: The stored response body "
                                               "contains a gap or duplicate at offset 3145728."));
        QCOMPARE(fileBytes(failing.path()), QByteArray("earlier file"));
        QCOMPARE(QDir(QFileInfo(failing.path()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("capture.har")});
    }

    // Where the file cannot go: no file, and the reason.
    void outputPaths()
    {
        {
            QTemporaryDir dir;
            // A path of spaces alone is treated like an empty one.
            HarRecorder recorder(QStringLiteral("   "), QStringLiteral("1.0"));
            QCOMPARE(recorder.finalize().error, QStringLiteral("The HAR output path is empty."));
        }
        {
            QTemporaryDir dir;
            // A regular file stands where a directory is needed, so creating file/sub below it
            // cannot succeed. The error names the parent directory of the capture, not the capture
            // itself.
            QFile blocker(dir.filePath(QStringLiteral("file")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            HarRecorder recorder(dir.filePath(QStringLiteral("file/sub/capture.har")), QStringLiteral("1.0"));
            QCOMPARE(recorder.finalize().error, QStringLiteral("Could not create the HAR output directory: %1")
                                                    .arg(dir.filePath(QStringLiteral("file/sub"))));
        }
        {
            // A body that needs reading without a reader.
            QTemporaryDir dir;
            // No setBodyChunkReader() call follows, unlike in Session. The one-byte body recorded
            // below has to be read back, and so finalize() fails.
            HarRecorder recorder(dir.filePath(QStringLiteral("a/b/capture.har")), QStringLiteral("1.0"));
            recorder.recordRequest(request(QStringLiteral("1"), 0));
            recorder.recordResponse(response(QStringLiteral("1"), 0));
            recorder.recordResponseBody(1, 1000, 2000, responseBody(QStringLiteral("1"), 0, "x"));
            QCOMPARE(recorder.finalize().error, QStringLiteral("Could not stream the complete HAR document: No "
                                                               "ordered body reader is configured for a non-empty "
                                                               "response body."));
            QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a/b/capture.har"))));
        }
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included after the class because Q_OBJECT is used in a source file, where the generated code
// needs the full class definition.
QTEST_GUILESS_MAIN(TestHarWriter)
#include "tst_har_writer.moc"
