#pragma once

#include "browser/webengine/WebEngineUrlRequestInterceptor.h"

#include "core/records/Sha256.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

class QWebEnginePage;
class QWebEngineProfile;

namespace WebEngineTest {

// Sets the engine's environment for a test (offscreen, no GPU, no sandbox, no
// traffic beyond loopback, DevTools on a free loopback port) and initialises it.
// Call first in main, before the application object; extraFlags are added to
// the engine flags.
void prepareEngine(const QByteArray& extraFlags = {});

// Runs `openssl` with the arguments; false (and a warning) when it fails.
bool openssl(const QStringList& arguments, QByteArray* output = nullptr);

// SHA-256 of a file as `sha256sum` prints it (lower-case hex).
QByteArray sha256sum(const QString& path);

// The HTTPS fixture site of tests/fixtures/webengine: a test CA and a server
// certificate for 127.0.0.1 made with openssl at start, a request log and the
// bodies it serves in a content folder. Stopped by the destructor.
class FixtureSite
{
public:
    FixtureSite() = default;
    ~FixtureSite();
    bool start(QString* errorText, const QStringList& extraArguments = {});
    void stop();
    QUrl url(const QString& path) const;
    QString contentFile(const QString& name) const { return m_dir.path() + QLatin1String("/content/") + name; }
    QString caCertificate() const { return m_dir.path() + QLatin1String("/ca.pem"); }
    QString serverCertificate() const { return m_dir.path() + QLatin1String("/server.pem"); }
    // The request log: one object per request (method, path, headers).
    QList<QJsonObject> requestLog() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

// Accepts the fixture's certificate through the page's certificate-error
// handling (only for 127.0.0.1) and keeps the errors it saw.
void acceptFixtureCertificates(QWebEnginePage* page);

// Gives a stored profile of a test an HTTP cache in memory: every run starts
// without one, and its pages may load at once. A stored profile is never
// switched to NoCache: the engine then clears its disk cache and, once that is
// done, replaces the profile's network context, dropping a navigation under way
// without ever ending its load.
void cacheInMemory(QWebEngineProfile* profile);

// Loads the URL and waits for the load to end; false when it failed or did not
// end within the time, and at once when it cannot end (a stored profile without
// a cache, the page's capture attach failed or its connection closed, its
// renderer ended). `why` then says what the load waited on; without `why`, a
// load that did not end says so in the test's log. The bounds hold while a
// loaded machine starts the engine's first renderer.
constexpr int LoadWaitMs = 90000;
bool loadAndWait(QWebEnginePage* page, const QUrl& url, int timeoutMs = LoadWaitMs, QString* why = nullptr);
// Registers the page with the layer and waits until its target is attached;
// false at once when the attach failed.
bool attachAndWait(QWebEnginePage* page, const QString& profileStorageName, int timeoutMs = 90000);
// Runs the script in the page and returns its result.
QVariant evaluate(QWebEnginePage* page, const QString& script, int timeoutMs = 10000);
// Whether a fixture page's script has written "done..." into its status element.
bool fixturePageDone(QWebEnginePage* page);

struct Body
{
    quint64 captureId = 0;
    bool direction = false;
    qint64 redirectIndex = 0;
    QUrl url;
    qint64 nextSequence = 0;
    qint64 nextOffset = 0;
    QByteArray sha256;
    // The digest the layer handed over with the whole body.
    QByteArray handedSha256;
    QByteArray firstBytes;
    qint64 size = 0;
    int finishCount = 0;
    int startCount = 0;
    bool orderError = false;
    bool wrongThread = false;
    WebEngineBodyCaptureSink::FinishStatus status = WebEngineBodyCaptureSink::Completed;
    bool complete = false;
    quint64 deliveredBytes = 0;
    QString errorText;
};

struct Request
{
    quint64 captureId = 0;
    quint32 requestId = 0;
    qint64 redirectIndex = -1;
    QUrl url;
    QByteArray method;
    QString headersRaw;
    QString profileStorageName;
    QWebEngineUrlRequestInfo::ResourceType resourceType = QWebEngineUrlRequestInfo::ResourceTypeUnknown;
};

struct Response
{
    quint64 captureId = 0;
    quint64 redirectIndex = 0;
    qint64 requestId = 0;
    QString mimeType;
    QString headersRaw;
    QString remoteAddress;
    qint64 requestTimeUs = 0;
    qint64 responseTimeUs = 0;
};

// Records every hook call and every body, hashing the chunks as they come and
// checking their order.
class RecordingInterceptor : public WebEngineUrlRequestInterceptor
{
public:
    using WebEngineUrlRequestInterceptor::WebEngineUrlRequestInterceptor;

    void interceptRequest(WebEngineUrlRequestInfo& info) override;
    WebEngineBodyCaptureSinkPointer createBodyCaptureSink(quint64 captureId, qint64 requestId, const QUrl& url,
                                                          const QByteArray& method) override;
    bool interceptResponseWithCaptureId(quint64 captureId, quint64 redirectIndex, qint64 requestId,
                                        const QString& mimeType, const QString& headersRaw,
                                        const QString& remoteAddress, qint64 requestTimeUs, qint64 responseTimeUs,
                                        bool responseFlag) override;

    QList<Request> requests() const;
    QList<Response> responses() const;
    QList<Body> bodies() const;
    // The finished response body of the first request whose URL path is `path`.
    Body responseBody(const QString& path) const;
    bool hasFinishedResponseBody(const QString& path) const;
    // Whether the response body of exactly that address finished once, whole,
    // with that digest (sha256sum's form).
    bool hasWholeResponseBody(const QUrl& url, const QByteArray& sha256) const;
    Request request(const QString& path) const;
    Response responseOf(quint64 captureId, quint64 redirectIndex) const;

    mutable QMutex mutex;
    QList<Request> m_requests;
    QList<Response> m_responses;
    QList<Body> m_bodies;
    QMap<QString, std::shared_ptr<Sha256>> m_hashes;
    QThread* interfaceThread = nullptr;
    // Bodies whose address has this query are refused after their first chunk.
    static constexpr const char* RefuseAfterFirstChunk = "refuse-after-first-chunk";
};

} // namespace WebEngineTest
