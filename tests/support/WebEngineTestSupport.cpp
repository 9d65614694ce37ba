/*
 * Brings the web engine up for a test, serves it pages from a local HTTPS server, and records what
 * the capture layer reports about the traffic. A test prepares the engine first, starts the site,
 * then attaches and loads pages through helpers that turn a nested event loop until a signal or a
 * time-out ends the wait. Meanwhile the interceptor gathers requests and responses itself, and the
 * sinks it creates write bodies and running hashes into its lists. One mutex of the interceptor
 * guards all of these, as captures may come on a thread other than the test's. The query methods
 * take the same mutex and hand out copies.
 */
#include "tests/support/WebEngineTestSupport.h"

#include "browser/webengine/WebEngineLayer.h"
#include "core/library/SessionVariables.h"
#include "tests/support/EngineCompositing.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSupport.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace WebEngineTest {

// Must run before the application object is created, because QtWebEngineQuick::initialize()
// requires that. The environment variables are set before the two calls at the end, so that the
// engine finds them when it starts. The flags form one space-separated string: extraFlags follows
// a trailing space, while a switch from gpuSwitch() has to bring its own.
void prepareEngine(const QByteArray& extraFlags)
{
    // A window of the GPU variant is shown on the test's X server.
    if (!EngineCompositing::gpu())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv(EngineVariables::DisableSandbox, "1");
    // Only loopback may be contacted: no background, component or sync traffic.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", EngineCompositing::gpuSwitch() +
                                              "--disable-background-networking --disable-component-update "
                                              "--no-first-run --disable-sync --disable-domain-reliability "
                                              "--no-pings --disable-client-side-phishing-detection " +
                                              extraFlags);
    WebEngineLayer::prepareEngineStart();
    QtWebEngineQuick::initialize();
}

// Succeeds only on a normal exit with code 0 within a minute; a program that could not be started
// also ends up in the failure branch. The output is written on success alone, so a caller's buffer
// keeps its old content after a failure.
bool openssl(const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/openssl"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "openssl failed:" << arguments << process.readAllStandardError();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// The tool prints the digest, then the file name; the first 64 characters are the 32 bytes of the
// digest in hexadecimal. The result is empty when the tool printed nothing, for instance for a
// file it cannot read.
QByteArray sha256sum(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/sha256sum"), {path});
    process.waitForFinished(60000);
    return process.readAllStandardOutput().left(64);
}

FixtureSite::~FixtureSite()
{
    stop();
}

// Works in three stages: get the certificates, write the chain file, then start the server and
// read its port. The port is known only after the server has announced it, so url() gives usable
// addresses only once this has returned true.
bool FixtureSite::start(QString* errorText, const QStringList& extraArguments)
{
    const QString d = m_dir.path();
    const QStringList certificates{QStringLiteral("ca.key"), QStringLiteral("ca.pem"), QStringLiteral("server.key"),
                                   QStringLiteral("server.pem")};
    if (!TestSupport::takeKeptFiles(QStringLiteral("fixture-site"), d, certificates)) {
        const QString ext = d + QLatin1String("/server.ext");
        const bool made =
            TestSupport::writeBytes(ext, "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                                         "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n") &&
            openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30", "-subj", "/CN=Quorvex Test CA",
                     "-keyout", d + "/ca.key", "-out", d + "/ca.pem"}) &&
            openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/O=Quorvex Fixture/CN=127.0.0.1", "-keyout",
                     d + "/server.key", "-out", d + "/server.csr"}) &&
            openssl({"x509", "-req", "-in", d + "/server.csr", "-CA", d + "/ca.pem", "-CAkey", d + "/ca.key",
                     "-CAcreateserial", "-days", "30", "-extfile", ext, "-out", d + "/server.pem"});
        if (!made) {
            *errorText = QStringLiteral("test certificates could not be made");
            return false;
        }
        // Reached only after all steps succeeded, so a half-made set is never kept. The request
        // and the extension file are not in the list, since nothing needs them once the server
        // certificate is signed.
        TestSupport::keepFiles(QStringLiteral("fixture-site"), d, certificates);
    }
    // The server sends its certificate and the CA, so that the chain has two links.
    QFile chain(d + QLatin1String("/chain.pem"));
    QFile leaf(serverCertificate()), ca(caCertificate());
    if (!chain.open(QIODevice::WriteOnly) || !leaf.open(QIODevice::ReadOnly) || !ca.open(QIODevice::ReadOnly))
        return false;
    // The leaf comes first, as TLS expects the server's own certificate ahead of its issuer.
    // Closing flushes the buffered bytes, without which the server could read an incomplete file.
    chain.write(leaf.readAll() + ca.readAll());
    chain.close();

    // Keeps error output away from the standard output, where the port line is parsed; on a
    // failure it is read separately as the error text.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    const QStringList arguments{TestSupport::fixture(QStringLiteral("webengine/fixture-site.py")),
                                "--cert",
                                d + "/chain.pem",
                                "--key",
                                d + "/server.key",
                                "--content",
                                d + "/content",
                                "--log",
                                d + "/requests.jsonl"};
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments + extraArguments);
    if (!m_process.waitForStarted(10000)) {
        *errorText = m_process.errorString();
        return false;
    }
    // A read may deliver part of a line, so pieces are joined until a line break arrives. The 30 s
    // apply to each wait for more output, not to the whole loop; a server that exits early ends
    // the wait too, and its error output becomes the error text.
    QByteArray line;
    while (!line.contains('\n')) {
        if (!m_process.waitForReadyRead(30000)) {
            *errorText = QString::fromUtf8(m_process.readAllStandardError());
            return false;
        }
        line += m_process.readAllStandardOutput();
    }
    if (!line.startsWith("PORT ")) {
        *errorText = QString::fromUtf8(line);
        return false;
    }
    // "PORT 40123\n" loses its first five characters and the line break and gives 40123. Text that
    // is not a number converts to 0, which the return value reports as a failure.
    m_port = quint16(line.mid(5).trimmed().toUInt());
    return m_port != 0;
}

void FixtureSite::stop()
{
    TestSupport::stopProcess(m_process);
}

QUrl FixtureSite::url(const QString& path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path));
}

// Reads the file anew on each call, so entries written since the last call show up. A missing file
// gives an empty list, and a line that does not parse as a JSON object gives an empty object
// rather than being dropped.
QList<QJsonObject> FixtureSite::requestLog() const
{
    QList<QJsonObject> entries;
    QFile file(m_dir.path() + QLatin1String("/requests.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            entries.append(QJsonDocument::fromJson(line).object());
    }
    return entries;
}

void acceptFixtureCertificates(QWebEnginePage* page)
{
    // The page is also the context object, so the connection ends with it. The signal hands over a
    // const reference, but accepting and rejecting need a non-const object, hence the copy, which
    // shares the pending decision with the original.
    QObject::connect(page, &QWebEnginePage::certificateError, page, [](const QWebEngineCertificateError& error) {
        QWebEngineCertificateError copy = error;
        const QString host = copy.url().host();
        if (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"))
            copy.acceptCertificate();
        else
            copy.rejectCertificate();
    });
}

// Gives a stored profile the HTTP cache that loadAndWait insists on; call it before the first
// load.
void cacheInMemory(QWebEngineProfile* profile)
{
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
}

// True only when the engine reports the load as finished and successful. Otherwise the reason goes
// to *why or, without one, to the log, except for a load that ended in an ordinary failure: a
// caller who passes no why sees just the false.
bool loadAndWait(QWebEnginePage* page, const QUrl& url, int timeoutMs, QString* why)
{
    const auto fail = [&](const QString& reason, bool ended) {
        const QString text = QStringLiteral("the load of %1 %2").arg(url.toString(), reason);
        if (why)
            *why = text;
        else if (!ended)
            qWarning().noquote() << text;
        return false;
    };
    QWebEngineProfile* profile = page->profile();
    if (!profile->isOffTheRecord() && profile->httpCacheType() == QWebEngineProfile::NoCache)
        return fail(QStringLiteral("cannot end: its stored profile has no HTTP cache (NoCache), and the engine "
                                   "replaces such a profile's network context under its first loads "
                                   "(WebEngineTest::cacheInMemory)"),
                    false);

    WebEngineLayer* layer = WebEngineLayer::existing();
    // Taken before the load, so the report tells how the page stood when the load was requested.
    // Without a layer the capture signals are not connected either, and the wait relies on the
    // page's own signals and the timer.
    const bool attached = layer && layer->isAttached(page);
    bool started = false;
    bool requested = false;
    bool finished = false;
    bool succeeded = false;
    int progress = 0;
    QString error;
    QString stopped;
    QEventLoop loop;
    // The handlers refer to locals of this call. As the receiver of the connections, and declared
    // after those locals, this object is destroyed first and cuts them off before anything they
    // refer to is gone.
    QObject watch; // the connections end with this call
    QObject::connect(page, &QWebEnginePage::loadStarted, &watch, [&] { started = true; });
    QObject::connect(page, &QWebEnginePage::loadProgress, &watch,
                     [&](int percent) { progress = qMax(progress, percent); });
    // Only notes the error text; loadFinished ends the wait, so that a failure message can carry
    // this text.
    QObject::connect(page, &QWebEnginePage::loadingChanged, &watch, [&](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            error = QStringLiteral("%1 (%2)").arg(info.errorString()).arg(info.errorCode());
    });
    QObject::connect(page, &QWebEnginePage::loadFinished, &watch, [&](bool ok) {
        finished = true;
        succeeded = ok;
        loop.quit();
    });
    // A renderer that dies may leave the load without a loadFinished, so the wait ends here
    // instead of running to the time-out.
    QObject::connect(
        page, &QWebEnginePage::renderProcessTerminated, &watch,
        [&](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
            stopped = QStringLiteral("its renderer ended (status %1, exit code %2)").arg(int(status)).arg(exitCode);
            loop.quit();
        });
    // The layer's signals cover all of its pages, so each handler compares the sender with the
    // page being loaded. A failure on another page must not end this wait.
    if (layer) {
        QObject::connect(layer, &WebEngineLayer::documentStarted, &watch,
                         [&](QObject* from, const QUrl&) { requested |= from == page; });
        QObject::connect(layer, &WebEngineLayer::pageAttachFailed, &watch, [&](QObject* from, const QString& text) {
            if (from != page)
                return;
            stopped = QStringLiteral("its capture attach failed: %1").arg(text);
            loop.quit();
        });
        QObject::connect(layer, &WebEngineLayer::pageCaptureLost, &watch, [&](QObject* from) {
            if (from != page)
                return;
            stopped = QStringLiteral("its capture connection closed");
            loop.quit();
        });
    }
    // The loop is the timer's context object, so a timer that has not fired is dropped when the
    // function returns.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    page->load(url);
    // A quit() before exec() has no effect. Should a signal have come during load(), entering the
    // loop would wait for the full time-out, so the flags are checked first.
    if (!finished && stopped.isEmpty())
        loop.exec();
    if (finished && succeeded)
        return true;
    if (finished)
        return fail(QStringLiteral("failed: %1").arg(error.isEmpty() ? QStringLiteral("no error given") : error), true);

    // Neither success nor failure was reported, so the message gathers how far the load got, for
    // example "the engine started it; the capture saw no request of it; progress 10%; the page
    // shows about:blank".
    QStringList waited;
    waited << (started ? QStringLiteral("the engine started it") : QStringLiteral("the engine never started it"));
    if (attached)
        waited << (requested ? QStringLiteral("the capture saw its document request")
                             : QStringLiteral("the capture saw no request of it"));
    else
        waited << QStringLiteral("the page is not attached to the capture layer");
    waited << QStringLiteral("progress %1%").arg(progress)
           << QStringLiteral("the page shows %1").arg(page->url().toString());
    const QString state = waited.join(QStringLiteral("; "));
    if (!stopped.isEmpty())
        return fail(QStringLiteral("was given up: %1 (%2)").arg(stopped, state), false);
    return fail(QStringLiteral("did not end within %1 ms (%2)").arg(timeoutMs).arg(state), false);
}

bool attachAndWait(QWebEnginePage* page, const QString& profileStorageName, int timeoutMs)
{
    WebEngineLayer* layer = WebEngineLayer::instance();
    // Watches before the attach is requested, so that a refusal emitted during attachPage() is
    // counted as well.
    QSignalSpy failed(layer, &WebEngineLayer::pageAttachFailed);
    layer->attachPage(page, profileStorageName);
    (void)TestSupport::waitUntil([&] { return layer->isAttached(page) || failed.count() > 0; }, timeoutMs);
    if (failed.count() > 0)
        qWarning() << "attach failed:" << failed.last().value(1).toString();
    else if (!layer->isAttached(page))
        qWarning() << "the page was neither attached nor refused within" << timeoutMs << "ms";
    // The layer's own state decides, not the spy: a failure signal ends the wait but does not by
    // itself make the result false.
    return layer->isAttached(page);
}

// Turns the asynchronous runJavaScript into a blocking call by running a nested event loop, so
// other events of the thread are handled meanwhile. After a time-out the result is an invalid
// QVariant, the same as for a script without a result.
QVariant evaluate(QWebEnginePage* page, const QString& script, int timeoutMs)
{
    // The answer may come after the time-out: it must not reach this frame then.
    struct Answer
    {
        QVariant value;
        bool done = false;
        QPointer<QEventLoop> loop;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    answer->loop = &loop;
    // The callback holds the shared answer by value, never a reference to this frame. It can
    // therefore come after the return: the answer still exists then, and its loop pointer is null.
    page->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->done = true;
        if (answer->loop)
            answer->loop->quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!answer->done)
        loop.exec();
    answer->loop = nullptr;
    return answer->value;
}

// A page without the status element gives an empty string and a time-out an invalid value; both
// read as not done, so this can be polled while the page still loads.
bool fixturePageDone(QWebEnginePage* page)
{
    return evaluate(page, QStringLiteral("document.getElementById('status') ? "
                                         "document.getElementById('status').textContent : ''"))
        .toString()
        .startsWith(QLatin1String("done"));
}

namespace {

// One capture can have several bodies, one for each direction and redirect step. The response body
// (direction true) of capture 7 before any redirect has the key "7/1/0".
QString bodyKey(quint64 captureId, bool direction, qint64 redirectIndex)
{
    return QStringLiteral("%1/%2/%3").arg(captureId).arg(direction).arg(redirectIndex);
}

// Checks the order of the calls while it records them. Violations set flags on the body instead of
// stopping the capture, so that a test can look at them afterwards.
class RecordingSink : public WebEngineBodyCaptureSink
{
public:
    RecordingSink(RecordingInterceptor* owner, quint64 captureId) : m_owner(owner), m_captureId(captureId) {}

    bool captureStarted(const Event& event) override
    {
        QMutexLocker locker(&m_owner->mutex);
        Body body;
        body.captureId = event.captureId;
        body.direction = event.direction;
        body.redirectIndex = event.redirectIndex;
        body.url = event.url;
        body.startCount = 1;
        // A start must carry the id this sink was created for and begin at sequence 0 and offset
        // 0.
        body.orderError = event.captureId != m_captureId || event.sequence != 0 || event.offset != 0;
        body.wrongThread = QThread::currentThread() == m_owner->interfaceThread;
        const QString key = bodyKey(event.captureId, event.direction, event.redirectIndex);
        for (const Body& other : std::as_const(m_owner->m_bodies)) {
            if (bodyKey(other.captureId, other.direction, other.redirectIndex) == key)
                body.orderError = true; // a second start for one body
        }
        // Replaces the hash of an earlier start with the same key, while the list keeps both
        // bodies. Later chunks go to the first of them, as find() returns the first match; the
        // second one carries the error flag.
        m_owner->m_hashes.insert(key, std::make_shared<Sha256>());
        m_owner->m_bodies.append(body);
        return true;
    }

    bool captureChunk(const Event& event, const QByteArray& bytes) override
    {
        QMutexLocker locker(&m_owner->mutex);
        Body* body = find(event);
        if (!body)
            return false;
        // Chunks must join without gap or overlap: after sequence 0 at offset 0 with 100 bytes,
        // sequence 1 at offset 100 is due. The expectation is then taken from the chunk that came,
        // so one gap does not make every later chunk count as another.
        if (event.sequence != body->nextSequence || event.offset != body->nextOffset || bytes.isEmpty() ||
            bytes.size() > MaximumChunkBytes || body->finishCount > 0)
            body->orderError = true;
        body->wrongThread |= QThread::currentThread() == m_owner->interfaceThread;
        body->nextSequence = event.sequence + 1;
        body->nextOffset = event.offset + bytes.size();
        body->size += bytes.size();
        // Keeps at most the first 64 bytes: after a chunk of 40, the next one adds up to 24.
        if (body->firstBytes.size() < 64)
            body->firstBytes += bytes.left(64 - body->firstBytes.size());
        m_owner->m_hashes.value(bodyKey(event.captureId, event.direction, event.redirectIndex))->addData(bytes);
        // For a URL whose query is the RefuseAfterFirstChunk text, the first chunk is accepted and
        // later ones are refused. A refused chunk has already been counted and hashed by then.
        return event.sequence == 0 || event.url.query() != QLatin1String(RecordingInterceptor::RefuseAfterFirstChunk);
    }

    // Notes the digest that came with the body, to be compared with the one computed from the
    // chunks, and leaves the rest to the base class. The inner block releases the mutex first: if
    // the base class calls back into this sink, those methods lock it themselves.
    void captureWholeBody(const Event& event, const QByteArray& body, const QByteArray& sha256) override
    {
        {
            QMutexLocker locker(&m_owner->mutex);
            if (Body* recorded = find(event))
                recorded->handedSha256 = sha256;
        }
        WebEngineBodyCaptureSink::captureWholeBody(event, body, sha256);
    }

    // Counts finishes rather than setting a flag, so a repeated one shows. The digest covers the
    // bytes that reached captureChunk, and deliveredBytes is stored beside the sink's own size so
    // that the two can be compared.
    void captureFinished(const Event& event, FinishStatus status, qint64, quint64 deliveredBytes, bool complete,
                         const QString& errorText) override
    {
        QMutexLocker locker(&m_owner->mutex);
        Body* body = find(event);
        if (!body)
            return;
        ++body->finishCount;
        body->status = status;
        body->complete = complete;
        body->deliveredBytes = deliveredBytes;
        body->errorText = errorText;
        body->sha256 =
            m_owner->m_hashes.value(bodyKey(event.captureId, event.direction, event.redirectIndex))->hexResult();
    }

private:
    // Call with the mutex held. The pointer leads into the list and may dangle once another body
    // is appended, so it must not outlive the lock.
    Body* find(const Event& event)
    {
        for (Body& body : m_owner->m_bodies) {
            if (body.captureId == event.captureId && body.direction == event.direction &&
                body.redirectIndex == event.redirectIndex)
                return &body;
        }
        return nullptr;
    }

    // A plain pointer without ownership: the interceptor must outlive the sinks it creates.
    RecordingInterceptor* m_owner;
    quint64 m_captureId;
};

} // namespace

// Copies the fields out, since the info object belongs to the caller, and changes nothing in the
// request.
void RecordingInterceptor::interceptRequest(WebEngineUrlRequestInfo& info)
{
    QMutexLocker locker(&mutex);
    Request request;
    request.captureId = info.captureId();
    request.requestId = info.requestId();
    request.redirectIndex = info.redirectIndex();
    request.url = info.requestUrl();
    request.method = info.requestMethod();
    request.headersRaw = info.headersRaw();
    request.profileStorageName = info.profileStorageName();
    request.resourceType = info.resourceType();
    m_requests.append(request);
}

WebEngineBodyCaptureSinkPointer RecordingInterceptor::createBodyCaptureSink(quint64 captureId, qint64, const QUrl&,
                                                                            const QByteArray&)
{
    return std::make_shared<RecordingSink>(this, captureId);
}

bool RecordingInterceptor::interceptResponseWithCaptureId(quint64 captureId, quint64 redirectIndex, qint64 requestId,
                                                          const QString& mimeType, const QString& headersRaw,
                                                          const QString& remoteAddress, qint64 requestTimeUs,
                                                          qint64 responseTimeUs, bool)
{
    QMutexLocker locker(&mutex);
    m_responses.append(
        {captureId, redirectIndex, requestId, mimeType, headersRaw, remoteAddress, requestTimeUs, responseTimeUs});
    return true;
}

QList<Request> RecordingInterceptor::requests() const
{
    QMutexLocker locker(&mutex);
    return m_requests;
}

QList<Response> RecordingInterceptor::responses() const
{
    QMutexLocker locker(&mutex);
    return m_responses;
}

// The copy is made under the lock, so a caller can walk through it while captures go on; it does
// not show later changes.
QList<Body> RecordingInterceptor::bodies() const
{
    QMutexLocker locker(&mutex);
    return m_bodies;
}

// Compares the path without the query and returns the first match in order of start. Without a
// match the result is a default Body, whose finishCount of 0 makes hasFinishedResponseBody false.
Body RecordingInterceptor::responseBody(const QString& path) const
{
    QMutexLocker locker(&mutex);
    for (const Body& body : m_bodies) {
        if (body.direction && body.url.path() == path)
            return body;
    }
    return {};
}

bool RecordingInterceptor::hasFinishedResponseBody(const QString& path) const
{
    // Takes no lock here, because responseBody() locks the mutex itself.
    return responseBody(path).finishCount > 0;
}

// Stricter than the path lookups: the whole URL counts, query included, and the body must have
// finished exactly once and be complete. The digest is compared as text, so it has to be in the
// form that hexResult() gives.
bool RecordingInterceptor::hasWholeResponseBody(const QUrl& url, const QByteArray& sha256) const
{
    QMutexLocker locker(&mutex);
    for (const Body& body : m_bodies) {
        if (body.direction && body.url == url && body.finishCount == 1 && body.complete && body.sha256 == sha256)
            return true;
    }
    return false;
}

Request RecordingInterceptor::request(const QString& path) const
{
    QMutexLocker locker(&mutex);
    for (const Request& request : m_requests) {
        if (request.url.path() == path)
            return request;
    }
    return {};
}

// The redirect index is needed besides the id, as the steps of a redirect chain can share one
// capture id. A default Response means that none was recorded.
Response RecordingInterceptor::responseOf(quint64 captureId, quint64 redirectIndex) const
{
    QMutexLocker locker(&mutex);
    for (const Response& response : m_responses) {
        if (response.captureId == captureId && response.redirectIndex == redirectIndex)
            return response;
    }
    return {};
}

} // namespace WebEngineTest
