#include "browser/startup/I2pSession.h"

#include "browser/startup/KalventI2P.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/records/FileSystemUtil.h"
#include "core/util/CheckedSaveFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QUuid>

namespace {

QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Moves what the receiving side has room for; closes it once the sender is done.
void pump(QTcpSocket* from, QTcpSocket* to)
{
    if (to->state() != QAbstractSocket::ConnectedState)
        return;
    const qint64 room = I2pSession::RelayBufferBytes - to->bytesToWrite();
    if (room > 0 && from->bytesAvailable() > 0)
        to->write(from->read(room));
    if (from->state() == QAbstractSocket::UnconnectedState && from->bytesAvailable() == 0)
        to->disconnectFromHost();
}

} // namespace

I2pSession::I2pSession(QObject* parent, const QString& outproxyUrl)
    : QObject(parent), outproxy(outproxyUrl.isEmpty() ? KalventI2P::outproxy() : outproxyUrl)
{
    relayServer.setProxy(QNetworkProxy::NoProxy);
    controlClient.setProxy(QNetworkProxy::NoProxy);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &I2pSession::stopRouter);
    connect(&relayServer, &QTcpServer::newConnection, this, &I2pSession::acceptConnections);
    connect(&pollTimer, &QTimer::timeout, this, &I2pSession::poll);
    relayServer.listen(QHostAddress::LocalHost, 0);
    pollTimer.setInterval(PollIntervalMs);
    connect(&router, &QProcess::started, this, [this] {
        setStatus(tr("I2P: connecting to the network..."), false, false, true);
        pollTimer.start();
        poll();
    });
    connect(&router, &QProcess::errorOccurred, this, [this] {
        if (!stopping)
            failWithRouterErrors(tr("I2P could not start or stopped unexpectedly."));
    });
    connect(&router, &QProcess::finished, this, [this](int exitCode) {
        if (!stopping)
            failWithRouterErrors(tr("I2P process exited (code %1). Retry the connection.").arg(exitCode));
    });
    // Its standard error is kept (the end of it) to tell why it failed.
    router.setStandardOutputFile(QProcess::nullDevice());
    router.setReadChannel(QProcess::StandardError);
    connect(&router, &QProcess::readyReadStandardError, this, &I2pSession::collectRouterErrors);
}

I2pSession::~I2pSession()
{
    stopRouter();
    router.disconnect(this);
    // A router that would not end keeps its directory: it may still use it.
    if (router.state() != QProcess::NotRunning && sessionDir)
        sessionDir->setAutoRemove(false);
}

QString I2pSession::routerFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/i2pd");
}

QString I2pSession::configurationText(quint16 routerHttpPort, const QString& outproxy, quint16 controlPort,
                                      const QString& controlPassword)
{
    return QStringLiteral("daemon = false\n"
                          "service = false\n"
                          "log = stdout\n"
                          "loglevel = none\n"
                          "notransit = true\n"
                          "[http]\n"
                          "enabled = false\n"
                          "[httpproxy]\n"
                          "enabled = true\n"
                          "address = 127.0.0.1\n"
                          "port = %1\n"
                          "outproxy = %2\n"
                          "senduseragent = true\n"
                          "addresshelper = false\n"
                          "[socksproxy]\n"
                          "enabled = false\n"
                          "[sam]\n"
                          "enabled = false\n"
                          "[bob]\n"
                          "enabled = false\n"
                          "[i2cp]\n"
                          "enabled = false\n"
                          "[upnp]\n"
                          "enabled = false\n"
                          "[reseed]\n"
                          "verify = true\n"
                          "[i2pcontrol]\n"
                          "enabled = true\n"
                          "address = 127.0.0.1\n"
                          "port = %3\n"
                          "password = %4\n")
        .arg(QString::number(routerHttpPort), outproxy, QString::number(controlPort), controlPassword);
}

bool I2pSession::writePrivateFile(const QString& path, const QByteArray& bytes)
{
    CheckedSaveFile file(path);
    if (!file.open() || !file.device().setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    return file.write(bytes) && file.commit();
}

bool I2pSession::routerProgramUsable() const
{
    const QString folder = routerFolder();
    QFile manifestFile(folder + QStringLiteral("/manifest.json"));
    QJsonObject manifest;
    if (manifestFile.open(QIODevice::ReadOnly))
        manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
    return manifest.value(QStringLiteral("version")).toString() == QLatin1String(RouterVersion) &&
           manifest.value(QStringLiteral("managedRuntime")).toDouble() == ManagedRuntime &&
           QFileInfo(folder + QStringLiteral("/i2pd")).isFile() &&
           QFileInfo(folder + QStringLiteral("/certificates")).isDir();
}

void I2pSession::start()
{
    stopRouter();
    if (router.state() != QProcess::NotRunning) {
        setStatus(tr("The previous I2P process is still stopping. Retry shortly."), false, true, false);
        return;
    }
    startedAt = nowText();
    readyAt.clear();
    routerErrorOutput.clear();
    controlFailures = 0;
    if (!relayServer.isListening() || !KalventI2P::validOutproxy(outproxy)) {
        fail(tr("I2P requires an available local port and a valid .i2p outproxy URL."));
        return;
    }
    if (!routerProgramUsable()) {
        fail(tr("The bundled i2pd %1 runtime is missing or incomplete.").arg(QLatin1String(RouterVersion)));
        return;
    }
    const QString runtime = FileSystemUtil::getUserFileName(QStringLiteral("i2p-runtime"));
    if (!QDir().mkpath(runtime)) {
        fail(tr("Cannot create the I2P runtime directory."));
        return;
    }
    sessionDir = std::make_unique<QTemporaryDir>(runtime + QStringLiteral("/session-XXXXXX"));
    if (!sessionDir->isValid()) {
        sessionDir.reset();
        fail(tr("Cannot create an isolated I2P session."));
        return;
    }
    QFile::setPermissions(sessionDir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QTcpServer httpReservation;
    QTcpServer controlReservation;
    httpReservation.setProxy(QNetworkProxy::NoProxy);
    controlReservation.setProxy(QNetworkProxy::NoProxy);
    if (!httpReservation.listen(QHostAddress::LocalHost, 0) || !controlReservation.listen(QHostAddress::LocalHost, 0)) {
        fail(tr("No local ports are available for I2P."));
        return;
    }
    routerHttpPort = httpReservation.serverPort();
    controlPort = controlReservation.serverPort();
    controlPassword = QUuid::createUuid().toString(QUuid::WithoutBraces);

    const QString directory = sessionDir->path();
    const QByteArray configuration = configurationText(routerHttpPort, outproxy, controlPort, controlPassword).toUtf8();
    if (!writePrivateFile(directory + QStringLiteral("/i2pd.conf"), configuration) ||
        !writePrivateFile(directory + QStringLiteral("/tunnels.conf"),
                          QByteArrayLiteral("# No application tunnels\n"))) {
        fail(tr("Cannot write I2P configuration."));
        return;
    }

    router.setWorkingDirectory(directory);
    // The router gets no more of our environment than it needs: no session secrets.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("KALVENT_PARENT_PIPE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), directory);
    router.setProcessEnvironment(ChildProcessEnvironment::cleaned(environment));
    const QStringList arguments = KalventI2P::routerArguments(directory, routerFolder());

    httpReservation.close();
    controlReservation.close();
    stopping = false;
    startClock.start();
    setStatus(tr("I2P: starting..."), false, false, true);
    router.start(routerFolder() + QStringLiteral("/i2pd"), arguments, QIODevice::ReadWrite);
}

QNetworkProxy I2pSession::proxy() const
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                         relayServer.isListening() ? relayServer.serverPort() : 1);
}

void I2pSession::cancel()
{
    recordFailure(tr("Connection cancelled by the user."));
    stopRouter();
    setStatus(tr("I2P connection cancelled."), false, false, false);
}

QJsonObject I2pSession::metadata() const
{
    return {{QStringLiteral("mode"), QStringLiteral("I2P")},
            {QStringLiteral("i2pdVersion"), QLatin1String(RouterVersion)},
            {QStringLiteral("outproxy"), outproxy},
            {QStringLiteral("clearnetViaOutproxy"), true},
            {QStringLiteral("directFallback"), false},
            {QStringLiteral("userAgent"), QStringLiteral("browser value forwarded")},
            {QStringLiteral("startedAt"), startedAt},
            {QStringLiteral("readyAt"), readyAt},
            {QStringLiteral("ready"), m_ready},
            {QStringLiteral("limitations"),
             QJsonArray{QStringLiteral("WebRTC and WebTransport disabled"),
                        QStringLiteral("External video downloader disabled"),
                        QStringLiteral("Network EXIF downloader disabled"), QStringLiteral("VM resources unsupported"),
                        QStringLiteral("WHOIS not collected"),
                        QStringLiteral("Auxiliary robots/sitemap redirects are not followed")}},
            {QStringLiteral("failures"), failures},
            {QStringLiteral("captureLayer"),
             QStringLiteral("Browser HTTP before i2pd; external transport is encrypted I2P")}};
}

void I2pSession::poll()
{
    if (stopping)
        return;
    if (!m_ready && startClock.elapsed() > ReadyLimitMs) {
        fail(tr("I2P tunnels and the address book did not become ready within 5 minutes. Check network access and "
                "retry."));
        return;
    }
    if (pendingReply)
        return;
    if (router.state() != QProcess::Running) {
        fail(tr("The owned I2P router is not running."));
        return;
    }
    if (!sessionDir)
        return;
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromPath(sessionDir->path() + QStringLiteral("/i2pcontrol.crt.pem"), QSsl::Pem);
    if (certificates.isEmpty())
        return;
    const QSslCertificate certificate = certificates.first();

    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(controlPort)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(5000);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({certificate});
    request.setSslConfiguration(tls);

    const bool authenticate = controlToken.isEmpty();
    QJsonObject params;
    if (authenticate) {
        params = {{QStringLiteral("API"), 1}, {QStringLiteral("Password"), controlPassword}};
    } else {
        params = {{QStringLiteral("Token"), controlToken},
                  {QStringLiteral("i2p.addressbook.ready"), QJsonValue::Null},
                  {QStringLiteral("i2p.router.status"), QJsonValue::Null},
                  {QStringLiteral("i2p.router.version"), QJsonValue::Null}};
    }
    const QJsonObject body{
        {QStringLiteral("id"), 1},
        {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
        {QStringLiteral("method"), authenticate ? QStringLiteral("Authenticate") : QStringLiteral("RouterInfo")},
        {QStringLiteral("params"), params}};
    QNetworkReply* reply = controlClient.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    pendingReply = reply;
    connect(reply, &QNetworkReply::encrypted, this, [reply, certificate] {
        if (reply->sslConfiguration().peerCertificate() != certificate)
            reply->abort();
    });
    connect(reply, &QNetworkReply::sslErrors, this, [reply, certificate](const QList<QSslError>& errors) {
        if (reply->sslConfiguration().peerCertificate() != certificate)
            return;
        for (const QSslError& error : errors) {
            if (error.error() != QSslError::SelfSignedCertificate && error.error() != QSslError::HostNameMismatch)
                return;
        }
        reply->ignoreSslErrors(errors);
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, authenticate] { handleControlReply(reply, authenticate); });
}

bool I2pSession::readControlReply(const QByteArray& reply, QJsonObject* result)
{
    const QJsonObject answer = QJsonDocument::fromJson(reply).object();
    *result = answer.value(QStringLiteral("result")).toObject();
    return !answer.contains(QStringLiteral("error"));
}

I2pSession::RouterState I2pSession::readRouterInfo(const QJsonObject& result)
{
    if (!result.value(QStringLiteral("i2p.router.version")).toString().contains(QLatin1String(RouterVersion)))
        return RouterState::OtherVersion;
    const QJsonValue addressBook = result.value(QStringLiteral("i2p.addressbook.ready"));
    if (!addressBook.isBool())
        return RouterState::NoAddressBookState;
    const QJsonValue statusValue = result.value(QStringLiteral("i2p.router.status"));
    bool numeric = false;
    qint64 status = -1;
    if (statusValue.isDouble()) {
        // Only the value 1 counts; comparing the double needs no conversion,
        // which would be undefined for one outside the integer's range.
        numeric = true;
        status = statusValue.toDouble() == 1.0 ? 1 : -1;
    } else if (statusValue.isString()) {
        status = statusValue.toString().toLongLong(&numeric);
    }
    if (!numeric || status != 1)
        return RouterState::Connecting;
    return addressBook.toBool() ? RouterState::Ready : RouterState::AddressBookPending;
}

void I2pSession::handleControlReply(QNetworkReply* reply, bool authenticate)
{
    pendingReply.clear();
    QJsonObject result;
    const bool answered = readControlReply(reply->readAll(), &result);
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError && answered) {
        controlFailures = 0;
        if (authenticate)
            controlToken = result.value(QStringLiteral("Token")).toString();
        else
            handleRouterInfo(result);
        return;
    }
    if (m_ready && ++controlFailures >= 2)
        fail(tr("I2P control connection was lost. Browsing has been stopped."));
}

void I2pSession::handleRouterInfo(const QJsonObject& result)
{
    if (stopping)
        return;
    switch (readRouterInfo(result)) {
    case RouterState::OtherVersion:
        fail(tr("The I2P router version does not match the bundled version."));
        return;
    case RouterState::NoAddressBookState:
        fail(tr("The bundled I2P router does not support address book readiness. Update the I2P runtime."));
        return;
    case RouterState::Connecting:
        if (m_ready)
            fail(tr("I2P tunnels became unavailable. Browsing has been stopped."));
        else
            showProgress(tr("I2P: connecting to the network..."));
        return;
    case RouterState::AddressBookPending:
        if (m_ready)
            fail(tr("I2P name resolution became unavailable. Browsing has been stopped."));
        else
            showProgress(tr("Preparing the I2P address book..."));
        return;
    case RouterState::Ready:
        if (!m_ready) {
            readyAt = nowText();
            setStatus(tr("I2P ready. Internet sites use the configured outproxy."), true, false, false);
        }
        return;
    }
}

void I2pSession::acceptConnections()
{
    while (QTcpSocket* client = relayServer.nextPendingConnection()) {
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        if (!m_ready) {
            client->write("HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
            client->disconnectFromHost();
            continue;
        }
        auto* upstream = new QTcpSocket(client);
        upstream->setProxy(QNetworkProxy::NoProxy);
        client->setReadBufferSize(RelayBufferBytes);
        upstream->setReadBufferSize(RelayBufferBytes);
        connect(client, &QTcpSocket::readyRead, upstream, [client, upstream] { pump(client, upstream); });
        connect(upstream, &QTcpSocket::bytesWritten, client, [client, upstream] { pump(client, upstream); });
        connect(upstream, &QTcpSocket::connected, client, [client, upstream] { pump(client, upstream); });
        connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { pump(upstream, client); });
        connect(client, &QTcpSocket::bytesWritten, upstream, [client, upstream] { pump(upstream, client); });
        connect(upstream, &QTcpSocket::disconnected, client, [client, upstream] { pump(upstream, client); });
        connect(upstream, &QTcpSocket::errorOccurred, client, [client](QAbstractSocket::SocketError error) {
            if (error != QAbstractSocket::RemoteHostClosedError)
                client->abort();
        });
        upstream->connectToHost(QHostAddress::LocalHost, routerHttpPort);
    }
}

void I2pSession::closeConnections()
{
    const QList<QTcpSocket*> sockets = relayServer.findChildren<QTcpSocket*>();
    QList<QTcpSocket*> clients;
    for (QTcpSocket* socket : sockets) {
        if (socket->parent() == &relayServer)
            clients.append(socket);
        socket->disconnect();
        socket->abort();
    }
    for (QTcpSocket* client : std::as_const(clients))
        client->deleteLater();
}

void I2pSession::stopRouter()
{
    stopping = true;
    m_busy = false;
    m_ready = false;
    pollTimer.stop();
    if (pendingReply) {
        QNetworkReply* reply = pendingReply;
        pendingReply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    closeConnections();
    if (router.state() != QProcess::NotRunning) {
        router.kill();
        router.waitForFinished(1500);
    }
    if (router.state() == QProcess::NotRunning)
        sessionDir.reset();
    controlToken.clear();
}

void I2pSession::fail(const QString& reason)
{
    recordFailure(reason);
    stopRouter();
    setStatus(reason, false, true, false);
}

QString I2pSession::routerErrors() const
{
    return QString::fromUtf8(routerErrorOutput).trimmed();
}

void I2pSession::collectRouterErrors()
{
    routerErrorOutput += router.readAllStandardError();
    if (routerErrorOutput.size() > RouterErrorBytes)
        routerErrorOutput.remove(0, routerErrorOutput.size() - RouterErrorBytes);
}

// A router that ended or could not start: what it wrote to its standard error
// goes to the log and to the failure record.
void I2pSession::failWithRouterErrors(const QString& reason)
{
    collectRouterErrors();
    const QString errors = routerErrors();
    if (!errors.isEmpty())
        qWarning().noquote() << reason << "I2P router standard error:" << errors;
    recordFailure(errors.isEmpty() ? reason : reason + QLatin1Char('\n') + errors);
    stopRouter();
    setStatus(reason, false, true, false);
}

void I2pSession::recordFailure(const QString& reason)
{
    if (failures.size() < MaximumFailureRecords)
        failures.append(QJsonObject{{QStringLiteral("time"), nowText()}, {QStringLiteral("reason"), reason}});
}

void I2pSession::setStatus(const QString& text, bool isReady, bool isFailed, bool isBusy)
{
    m_ready = isReady;
    m_failed = isFailed;
    m_busy = isBusy;
    m_statusText = text;
    emit changed();
}

void I2pSession::showProgress(const QString& text)
{
    if (text != m_statusText)
        setStatus(text, false, false, true);
}
