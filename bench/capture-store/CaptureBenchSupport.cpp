/*
 * Gives the capture benchmarks a local HTTPS site and the means to drive web engine pages against
 * it. FixtureSite makes short-lived certificates, runs a Python server with them and learns its
 * port from the server's first output line. The page helpers turn asynchronous engine calls into
 * blocking ones through waitFor, which keeps the event loop turning. prepareEngine has to run
 * before the application object is created; after that a page is given its certificate handler and
 * attached before it loads a fixture address.
 */
#include "bench/capture-store/CaptureBenchSupport.h"

#include "browser/webengine/WebEngineLayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QtWebEngineQuick>

namespace CaptureBench {

namespace {

// A tool that cannot start, runs past 60 seconds, crashes or exits with a non-zero code gives
// false.
bool openssl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/openssl"), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

void prepareEngine()
{
    // The engine reads these variables as it starts, so they are set before the calls below.
    // Offscreen needs no display, and the Chromium switches hold back the browser's own background
    // requests.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --disable-component-update "
                                          "--no-first-run --disable-sync --disable-domain-reliability "
                                          "--no-pings --disable-client-side-phishing-detection");
    WebEngineLayer::prepareEngineStart();
    QtWebEngineQuick::initialize();
}

// The condition is tested before the deadline, so one that already holds succeeds even with a
// timeout of 0, and one met during the last pass still counts. Events are processed on the calling
// thread, so callbacks the condition depends on can run here.
bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QByteArray sha256sum(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/sha256sum"), {path});
    process.waitForFinished(60000);
    // The tool prints the digest as 64 hex digits before the file name; with no output the result
    // is empty.
    return process.readAllStandardOutput().left(64);
}

FixtureSite::~FixtureSite()
{
    if (m_process.state() != QProcess::NotRunning) {
        // The server gets five seconds to end by itself before it is killed, and is waited for
        // either way, so that the process object is not destroyed while its child runs.
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool FixtureSite::start(const QString& sourceTree, QString* errorText)
{
    const QString d = m_dir.path();
    QFile ext(d + QLatin1String("/server.ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    // Chromium matches the host against subjectAltName and ignores the common name, so the address
    // has to be listed here. The file is applied when the CA signs the request.
    ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    ext.close();
    // The order matters: signing needs the CA's key and certificate and the server's request, and
    // the chain stops at the first command that fails.
    const bool made =
        openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Quorvex Bench CA",
                 "-keyout", d + "/ca.key", "-out", d + "/ca.pem"}) &&
        openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", d + "/server.key", "-out",
                 d + "/server.csr"}) &&
        openssl({"x509", "-req", "-in", d + "/server.csr", "-CA", d + "/ca.pem", "-CAkey", d + "/ca.key",
                 "-CAcreateserial", "-days", "2", "-extfile", d + "/server.ext", "-out", d + "/server.pem"});
    if (!made) {
        *errorText = QStringLiteral("certificates could not be made");
        return false;
    }
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {sourceTree + QStringLiteral("/tests/fixtures/webengine/fixture-site.py"), "--cert",
                     d + "/server.pem", "--key", d + "/server.key", "--content", d + "/content", "--log",
                     d + "/requests.jsonl", "--bench"});
    if (!m_process.waitForStarted(10000)) {
        *errorText = m_process.errorString();
        return false;
    }
    // Output may arrive in pieces, so it is gathered up to a newline. The 60 seconds apply to each
    // wait, not to the whole loop.
    QByteArray line;
    while (!line.contains('\n')) {
        if (!m_process.waitForReadyRead(60000)) {
            *errorText = QString::fromUtf8(m_process.readAllStandardError());
            return false;
        }
        line += m_process.readAllStandardOutput();
    }
    if (!line.startsWith("PORT ")) {
        *errorText = QString::fromUtf8(line);
        return false;
    }
    // "PORT 43127" followed by a newline gives 43127; text that is not a number gives 0, which is
    // reported as failure.
    m_port = quint16(line.mid(5).trimmed().toUInt());
    return m_port != 0;
}

QUrl FixtureSite::url(const QString& path) const
{
    // The path needs its leading slash. It is filled in last, so an escape such as %20 within it
    // is not taken for a placeholder.
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void acceptFixtureCertificates(QWebEnginePage* page)
{
    QObject::connect(page, &QWebEnginePage::certificateError, page, [](const QWebEngineCertificateError& error) {
        // Accepting and rejecting are not const, hence the copy, which answers for the same error.
        // Hosts other than the fixture's address are rejected.
        QWebEngineCertificateError copy = error;
        if (copy.url().host() == QLatin1String("127.0.0.1"))
            copy.acceptCertificate();
        else
            copy.rejectCertificate();
    });
}

bool attach(QWebEnginePage* page, const QString& profileStorageName)
{
    WebEngineLayer* layer = WebEngineLayer::instance();
    layer->attachPage(page, profileStorageName);
    // Attaching completes later, through events, so its state is polled for up to 30 seconds.
    return waitFor([&] { return layer->isAttached(page); }, 30000);
}

bool load(QWebEnginePage* page, const QUrl& url, int timeoutMs)
{
    bool finished = false;
    bool ok = false;
    // Connected before the load starts so that the signal cannot be missed. The handler writes to
    // this function's locals, so it must be disconnected before returning: after a timeout, a late
    // loadFinished would write to variables that no longer exist.
    const QMetaObject::Connection connection =
        QObject::connect(page, &QWebEnginePage::loadFinished, page, [&](bool success) {
            finished = true;
            ok = success;
        });
    page->load(url);
    const bool ended = waitFor([&] { return finished; }, timeoutMs);
    QObject::disconnect(connection);
    return ended && ok;
}

bool pageDone(QWebEnginePage* page)
{
    struct Answer
    {
        QString text;
        bool done = false;
    };
    // The script's callback can arrive after the ten-second wait has given up, so it shares
    // ownership of the answer instead of pointing at a local. Without an answer, or without a
    // status element, the text stays empty and the page counts as not done.
    auto answer = std::make_shared<Answer>();
    page->runJavaScript(QStringLiteral("document.getElementById('status') ? "
                                       "document.getElementById('status').textContent : ''"),
                        [answer](const QVariant& value) {
                            answer->text = value.toString();
                            answer->done = true;
                        });
    waitFor([&] { return answer->done; }, 10000);
    return answer->text.startsWith(QLatin1String("done"));
}

} // namespace CaptureBench
