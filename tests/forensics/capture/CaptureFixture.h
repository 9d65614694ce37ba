#pragma once

// A real web view for the capture engine: loopback fixture pages of exact
// heights (without scroll bars, so that tiles compare pixel for pixel), a 1000 x 1000 view attached to the web-engine
// layer, the engine with callbacks that record what they get, and a download handler that files the MHTML saves the
// engine asks for, as the browser's controller does.

#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineViewExtension.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/PageScript.h"
#include "tests/support/CapturePace.h"
#include "tests/support/EngineCompositing.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QWebEngineLoadingInfo>
#include <QtWebEngineQuick/private/qquickwebenginedownloadrequest_p.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace CaptureFixture {

// Serves "/page?h=<height>": a page exactly that many CSS pixels high, striped
// with a row label every 100 px (up to 20,000; 20 px high, its line as high,
// so that its text fits it whatever font the machine's "monospace" is), a link and a pushState button at its top, and
// an element its script adds after load; "/file?n=<n>": a small attachment, one
// second after its request as a download over a slow line would be; "/hang": no
// answer at all. Any other path gets an 800 px page. Every request is logged
// with its time.
class PageServer : public QObject
{
public:
    struct Request
    {
        QByteArray target;
        qint64 atMs = 0; // since the server started
    };

    bool start()
    {
        m_clock.start();
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    QUrl url(const QString& pathAndQuery) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery));
    }
    // The requests whose target starts with the prefix, in order.
    QList<Request> requests(const QByteArray& prefix) const
    {
        QList<Request> found;
        for (const Request& request : m_requests) {
            if (request.target.startsWith(prefix))
                found.append(request);
        }
        return found;
    }

    PageServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->peek(socket->bytesAvailable());
        if (!request.contains("\r\n\r\n"))
            return;
        socket->readAll();
        const QByteArray target = request.split(' ').value(1);
        m_requests.append({target, m_clock.elapsed()});
        const QUrl url(QString::fromLatin1("http://x") + QString::fromLatin1(target));
        if (url.path() == QLatin1String("/hang"))
            return;
        if (url.path() == QLatin1String("/file")) {
            const QByteArray name = "f" + QUrlQuery(url).queryItemValue(QStringLiteral("n")).toLatin1() + ".txt";
            QPointer<QTcpSocket> later(socket);
            QTimer::singleShot(1000, this, [later, name] {
                if (!later)
                    return;
                const QByteArray body = "attachment " + name + "\n";
                later->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Disposition: attachment; "
                             "filename=" +
                             name + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                             "\r\n\r\n" + body);
                later->disconnectFromHost();
            });
            return;
        }
        int height = QUrlQuery(url).queryItemValue(QStringLiteral("h")).toInt();
        if (height <= 0)
            height = 800;
        const QByteArray body = page(height);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                      "Connection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    static QByteArray page(int height)
    {
        QByteArray labels;
        for (int y = 100; y < height && y <= 20000; y += 100)
            labels +=
                "<div class=m style='top:" + QByteArray::number(y) + "px'>row " + QByteArray::number(y) + "</div>";
        return "<!doctype html><html><head><title>Fixture " + QByteArray::number(height) +
               "</title><style>html,body{margin:0;padding:0;overflow-x:hidden}::-webkit-scrollbar{display:none}"
               "#c{position:relative;height:" +
               QByteArray::number(height) +
               "px;background:repeating-linear-gradient(to bottom,#123 0,#123 7px,#edc 7px,#edc 13px)}"
               ".m{position:absolute;left:40px;height:20px;font:16px/20px monospace;background:#fff}"
               "#bar{position:absolute;top:0;left:300px}</style></head><body><div id=c>" +
               labels +
               "<div id=bar><a id=link href='/page?h=800&amp;next=1'>next</a> "
               "<button id=push onclick=\"history.pushState({}, '', '/moved')\">push</button></div></div>"
               "<script>window.addEventListener('load', function () { document.getElementById('c')"
               ".insertAdjacentHTML('beforeend', '<span id=late hidden>changed after load</span>'); });"
               "</script></body></html>";
    }

    QTcpServer m_server;
    QElapsedTimer m_clock;
    QList<Request> m_requests;
};

// What the engine handed to its callbacks.
struct Recorded
{
    struct Shot
    {
        QImage image;
        int type = 0;
        int index = 0;
        bool last = false;
    };
    QList<Shot> shots;
    QStringList finalized;
    QStringList sources;
    QStringList scrapped;
    int started = 0;
    std::function<void(const Shot&)> onShot;
};
inline Recorded recorded;

inline void finalizeCallback(const QString& pageSource, QObject*)
{
    recorded.finalized.append(pageSource);
}
inline void savePageSourceCallback(const QString& html, const bool&, const bool&, const bool&, QObject*)
{
    recorded.sources.append(html);
}
inline void addScreenshotCallback(QImage& image, const Enums::EvidenceType& type, const int& index, const bool& isLast,
                                  QObject*)
{
    recorded.shots.append({image, int(type), index, isLast});
    if (recorded.onShot)
        recorded.onShot(recorded.shots.last());
}
inline void startCallback(QObject*)
{
    ++recorded.started;
}
inline void scrapCallback(const QString& source, QObject*)
{
    recorded.scrapped.append(source);
}

// Sets the engine up as the browser does; call first in main. `extraFlags` are
// further Chromium switches (a host resolver rule for test names, for one).
inline void prepareEngine(const QByteArray& extraFlags = QByteArray())
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", EngineCompositing::gpuSwitch() +
                                              "--disable-background-networking --disable-component-update "
                                              "--no-first-run --disable-sync --no-pings " +
                                              extraFlags);
    WebEngineLayer::prepareEngineStart();
    QtWebEngineQuick::initialize();
}

using CapturePace::Pace;
using CapturePace::quickPauses;

// The window with its view, the session and its evidence folder, and the engine
// with the quick pauses.
class Harness
{
public:
    static constexpr const char* Profile = "forensics-capture";

    bool open()
    {
        WebEngineViewExtension::install();
        session.setCaseId(QStringLiteral("C-20261217-100000000UTC"));
        session.setAcquisitionId(QStringLiteral("A-20261217-100000000UTC"));
        session.setEvidenceId(QStringLiteral("E-20261217-100000000UTC"));
        storage = std::make_unique<Storage>(&session, data.path(), false);
        QDir().mkpath(storage->EvidenceDirectory());
        if (!server.start())
            return false;
        qml.load(QUrl::fromLocalFile(TestSupport::fixture(QStringLiteral("forensics/capture.qml"))));
        if (qml.rootObjects().size() != 1)
            return false;
        window = qobject_cast<QQuickWindow*>(qml.rootObjects().first());
        view = window ? window->findChild<QQuickWebEngineView*>(QStringLiteral("view")) : nullptr;
        if (!view)
            return false;
        WebEngineLayer* layer = WebEngineLayer::instance();
        layer->attachPage(view, QLatin1String(Profile));
        if (!TestSupport::waitUntil([&] { return layer->isAttached(view); }, 60000))
            return false;
        QObject::connect(view->profile(), &QQuickWebEngineProfile::downloadRequested, view,
                         [this](QQuickWebEngineDownloadRequest* download) { onDownload(download); });
        engine = std::make_unique<Forensics>(data.path(), finalizeCallback, savePageSourceCallback,
                                             addScreenshotCallback, startCallback, scrapCallback, &session, &context);
        engine->setWebViews(QVariant::fromValue<QObject*>(view), QVariant());
        engine->CurrentSide = Enums::SideTypes::Left;
        engine->setPauses(quickPauses());
        return true;
    }

    // Loads the page and waits until it has loaded and its late edit ran.
    bool load(const QUrl& url)
    {
        bool loaded = false;
        QObject scope;
        QObject::connect(view, &QQuickWebEngineView::loadingChanged, &scope, [&](const QWebEngineLoadingInfo& info) {
            if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && info.url() == url)
                loaded = true;
        });
        view->setUrl(url);
        if (!TestSupport::waitUntil([&] { return loaded; }, 60000))
            return false;
        return TestSupport::waitUntil(
            [&] { return evaluate(QStringLiteral("!!document.getElementById('late')")).toBool(); }, 30000);
    }

    // Runs a script in the page's main world (or another) and waits for its result.
    QVariant evaluate(const QString& script, quint32 world = 0)
    {
        QVariant result;
        bool done = false;
        QObject scope;
        if (!PageScript::run(view, world, script, &scope, [&](const QVariant& value) {
                result = value;
                done = true;
            }))
            return QVariant();
        if (!TestSupport::waitUntil([&] { return done; }, 20000))
            qWarning() << "no answer to" << script;
        return result;
    }

    double ratio() const { return window->effectiveDevicePixelRatio(); }

    QTemporaryDir data;
    SessionInfo session{QStringLiteral("1.0"), QStringLiteral("2026-12-17")};
    std::unique_ptr<Storage> storage;
    PageServer server;
    QQmlApplicationEngine qml;
    QQuickWindow* window = nullptr;
    QQuickWebEngineView* view = nullptr;
    QObject context;
    std::unique_ptr<Forensics> engine;
    // The MHTML files the download handler saved.
    QStringList mhtmlFiles;
    // While false, save-page downloads are left unanswered.
    bool answerDownloads = true;
    // While true, the page's own downloads are saved and, once finished,
    // reported to the engine as the controller's download handler does.
    bool acceptFileDownloads = false;
    QStringList savedFiles;

private:
    void onDownload(QQuickWebEngineDownloadRequest* download)
    {
        if (acceptFileDownloads && !download->isSavePageDownload() && engine) {
            download->setDownloadDirectory(data.filePath(QStringLiteral("downloads")));
            QPointer<Forensics> target = engine.get();
            QObject::connect(download, &QWebEngineDownloadRequest::isFinishedChanged, download,
                             [this, download, target] {
                                 if (!download->isFinished())
                                     return;
                                 if (download->state() == QWebEngineDownloadRequest::DownloadCompleted)
                                     savedFiles.append(download->downloadFileName());
                                 if (target)
                                     target->downlaoded(target->LeftDownloads(), false);
                             });
            download->accept();
            return;
        }
        if (!answerDownloads || !engine || engine->mshtmlRequestType == Enums::MSHTMLRequestTypes::None ||
            !download->isSavePageDownload()) {
            download->cancel();
            return;
        }
        engine->mhtmlDownloadSeen = true;
        download->setSavePageFormat(QWebEngineDownloadRequest::MimeHtmlSaveFormat);
        download->setDownloadDirectory(data.path());
        download->setDownloadFileName(QStringLiteral("page-%1.mhtml").arg(mhtmlFiles.size() + 1));
        const QString path = data.filePath(download->downloadFileName());
        QPointer<Forensics> target = engine.get();
        QObject::connect(download, &QWebEngineDownloadRequest::isFinishedChanged, download,
                         [this, download, path, target] {
                             if (!download->isFinished())
                                 return;
                             if (download->state() == QWebEngineDownloadRequest::DownloadCompleted)
                                 mhtmlFiles.append(path);
                             if (target)
                                 emit target->mhtmlSourceSaved();
                         });
        download->accept();
    }
};

} // namespace CaptureFixture
