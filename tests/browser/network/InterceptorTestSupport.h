/*
 * Assembles the objects an interceptor needs around one temporary folder and plays the engine's
 * part by calling the interceptor directly. A test constructs the harness, calls attach() to
 * connect controller and database, then sends request() and respond() with matching ids. The
 * custody entries are read back through the sqlite3 program, the traffic rows through isql. Before
 * the traffic file is read, close() has to release the objects that keep the database open.
 */
#pragma once

// A request interceptor with its configuration, controller, chain of custody
// and acquisition database (with a real Firebird traffic store), driven with
// scripted engine events.

#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/startup/Configuration.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/library/SessionVariables.h"
#include "core/objects/Proxy.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "tests/core/firebird/FirebirdTestSupport.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Fills the requests that the web-engine layer would hand to an interceptor.
struct WebEngineUrlRequestInfoAccess
{
    static WebEngineUrlRequestInfo make(quint64 captureId, qint64 redirectIndex, quint32 requestId, const QUrl& url,
                                        const QString& profile = QStringLiteral("velmo"),
                                        const QByteArray& method = QByteArrayLiteral("GET"))
    {
        WebEngineUrlRequestInfo info;
        info.m_captureId = captureId;
        info.m_redirectIndex = redirectIndex;
        info.m_requestId = requestId;
        info.m_requestUrl = url;
        info.m_requestMethod = method;
        info.m_firstPartyUrl = url;
        info.m_profileStorageName = profile;
        info.m_headersRaw = QStringLiteral("%1 %2 HTTP/1.1\r\nHost: %3\r\n\r\n")
                                .arg(QString::fromLatin1(method), url.path(), url.host());
        return info;
    }
};

namespace InterceptorTest {

// The defaults describe an acquisition with deep collection and a traffic store; a test changes
// just what it is about.
struct Options
{
    bool deepCollection = true;
    bool dumpImages = false;
    QString contentLanguage;
    int trafficMode = 2; // 0: no traffic store
};

// Exit code and error output are not looked at, so a failed query looks the same as an empty
// result.
inline QString sqlite(const QString& path, const QString& sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), path, sql});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Everything an interceptor of an acquisition works with.
class Harness
{
public:
    explicit Harness(const Options& options = Options())
    {
        // Shared by all harnesses of the process, so that each gets its own acquisition id: the
        // first ends in 100000001UTC, the second in 100000002UTC.
        static int counter = 0;
        // These folders are static and hold for the whole process. A second harness redirects them
        // for the first one too, so harnesses should not overlap.
        FileSystemUtil::AppDataDir = dir.path();
        FileSystemUtil::UserDataDir = dir.path();
        QDir().mkpath(dir.filePath(QStringLiteral("config")));
        QFile file(dir.filePath(QStringLiteral("config/config.json")));
        if (file.open(QIODevice::WriteOnly))
            file.write("{\"configuration\":{\"general\":{}}}");
        file.close();

        SessionEnvironment environment;
        environment.doRequestResponse = options.deepCollection;
        // Marked as present in either case, so that a false value counts as an explicit choice.
        // The language below is marked only when a test sets one.
        environment.present.insert(QLatin1String(SessionVariables::DoRequestResponse));
        if (!options.contentLanguage.isEmpty()) {
            environment.contentLanguage = options.contentLanguage;
            environment.present.insert(QLatin1String(SessionVariables::ContentLanguage));
        }
        if (options.dumpImages) {
            environment.batch = SessionEnvironment::Batch();
            environment.batch->dumpImages = true;
        }
        configuration = std::make_unique<Configuration>(environment);

        session.reset(new SessionInfo(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")));
        session->setUserEmail(QStringLiteral("investigator@example.test"));
        session->setCaseId(QStringLiteral("C-20261217-100000000UTC"));
        session->setAcquisitionId(QStringLiteral("A-20261217-1000000%1UTC").arg(++counter, 2, 10, QLatin1Char('0')));
        storage = std::make_shared<Storage>(session.get(), dir.path(), true);
        route.setPublicIP(QStringLiteral("203.0.113.7"));
        // The order is fixed by the dependencies: the session names the acquisition, the storage
        // supplies the file path, and the chain of custody takes both together with the database.
        database = AcquisitionDatabase::create(storage->AcquisitionDbFile(), session->acquisitionId(),
                                               options.trafficMode, false);
        chain = std::make_shared<ChainOfCustody>(&route, storage, database, session);
        interceptor = std::make_unique<WebUrlRequestInterceptor>(configuration.get());
    }

    ~Harness()
    {
        // close() can already have run in the test; resetting empty pointers again does nothing.
        interceptor.reset();
        close();
    }

    // The controller and the database, as the controller's constructor gives them.
    void attach()
    {
        // The controller's objects are passed as functions and looked up on each call. They
        // capture this harness, so it must outlive the interceptor's use of them, and after
        // close() the second one returns null.
        interceptor->setController(&controller, {[this] { return &events; }, [this] { return chain.get(); }});
        interceptor->setDatabase(database);
    }

    // Releases the database so that isql-fb may open the traffic file (a
    // finished HAR recorder keeps its reader, so the interceptor goes too).
    void close()
    {
        // Users go before what they use: first the interceptor, then the chain, then the harness's
        // own reference to the database.
        interceptor.reset();
        chain.reset();
        database.reset();
        // Objects released with deleteLater would otherwise stay until the event loop runs.
        // Delivering their deletion now makes them drop what they still hold.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The traffic file lies beside the acquisition database and differs in its suffix: a.b.db
    // becomes a.b.FDB, since completeBaseName cuts at the last dot.
    QString trafficFile() const
    {
        const QFileInfo file(storage->AcquisitionDbFile());
        return file.dir().filePath(file.completeBaseName() + QStringLiteral(".FDB"));
    }

    // One column of every traffic row, in row order, joined with "|".
    QString trafficColumn(const QString& expression) const
    {
        // The expression is placed in the SQL as it stands, so it can be a column or a
        // calculation. Blank output lines are dropped, which means an empty value leaves no place
        // between the separators.
        const QString output = FirebirdTestSupport::runIsql(
            QStringLiteral("SET HEADING OFF;\nSELECT %1 FROM \"RequestResponse\" ORDER BY ID;\n").arg(expression),
            trafficFile());
        QStringList values;
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                values.append(line.trimmed());
        }
        return values.join(QLatin1Char('|'));
    }

    QStringList custodyDescriptions() const
    {
        // Split by line in order of insertion, so a description containing a line break would
        // count as two entries.
        return sqlite(storage->AcquisitionDbFile(),
                      QStringLiteral("SELECT Event_Description FROM ChainOfCustody ORDER BY rowid;"))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The scripted request; its headers as the interceptor left them.
    WebEngineUrlRequestInfo request(quint64 captureId, qint64 redirectIndex, quint32 requestId, const QString& url,
                                    const QString& profile = QStringLiteral("velmo"),
                                    const QByteArray& method = QByteArrayLiteral("GET"))
    {
        WebEngineUrlRequestInfo info =
            WebEngineUrlRequestInfoAccess::make(captureId, redirectIndex, requestId, QUrl(url), profile, method);
        // The interceptor works on this local object, which is then returned, so a test can
        // examine the changes made to it.
        interceptor->interceptRequest(info);
        return info;
    }

    bool respond(quint64 captureId, qint64 redirectIndex, quint32 requestId, const QString& mimeType = "text/plain",
                 qint64 requestTimeUs = 1000, qint64 responseTimeUs = 2000)
    {
        // Capture id, redirect index and request id must repeat those of the earlier request() for
        // the two to belong together. The result is the interceptor's own.
        return interceptor->interceptResponseWithCaptureId(
            captureId, quint64(redirectIndex), requestId, mimeType,
            QStringLiteral("HTTP/1.1 200 OK\r\nContent-Type: %1\r\n\r\n").arg(mimeType),
            QStringLiteral("127.0.0.1:443"), requestTimeUs, responseTimeUs, false);
    }

    // Members are destroyed in reverse order, so the folder goes last, after the objects that keep
    // files in it. The route likewise outlives the chain, which was given its address.
    QTemporaryDir dir;
    std::unique_ptr<Configuration> configuration;
    QSharedPointer<SessionInfo> session;
    std::shared_ptr<Storage> storage;
    Proxy route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    QSharedPointer<AcquisitionDatabase> database;
    std::shared_ptr<ChainOfCustody> chain;
    EventModel events;
    QObject controller;
    std::unique_ptr<WebUrlRequestInterceptor> interceptor;
};

} // namespace InterceptorTest
