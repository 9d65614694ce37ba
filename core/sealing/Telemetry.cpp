/*
 * Posts each usage event as one HTTP request, with the facts about the program in headers and the
 * details in a JSON body. send() stops at once when telemetry is disabled; otherwise it lets
 * buildRequest() and buildBody() prepare everything on the calling thread, then either posts and
 * returns or blocks until the reply has finished. Both ways put a deadline on the reply and end in
 * logError(), so a caller learns nothing of a failed post.
 */
#include "core/sealing/Telemetry.h"

#include "core/records/SystemVars.h"
#include "core/reports/ServiceRequestDeadline.h"
#include "core/services/ServiceSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QUuid>

namespace {

// Usage telemetry that does not arrive loses nothing of an acquisition: a warning.
void logError(QNetworkReply* reply)
{
    // The error is logged by its enumerator's name, such as HostNotFoundError, not by its number.
    if (reply->error() != QNetworkReply::NoError)
        qWarning().noquote() << "Telemetry error " +
                                    QString::fromLatin1(
                                        QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()));
}

} // namespace

// An empty session id is replaced by a new UUID, which the Start and Close requests of this object
// then share. The application type is read from SystemVars here only, so it has to be set before
// construction: a later change there does not reach domainCode.
Telemetry::Telemetry(const bool enabled, const QString& hashMain, const QString& hashBrowser,
                     const QString& hashLauncher, const QString& version, const QString& machineId,
                     const QString& sessionId)
    : sessionId(sessionId.isEmpty() ? QUuid::createUuid().toString() : sessionId), hashMain(hashMain),
      hashLauncher(hashLauncher), hashBrowser(hashBrowser), version(version), machineId(machineId), enabled(enabled),
      appType(Enums::AppTypes(SystemVars::GetInstance()->appType))
{
    domainCode = domainCodeFor(int(appType));
}

// Takes a plain int, so a number outside the enumeration is accepted too and gets the default
// code.
QString Telemetry::domainCodeFor(int appType)
{
    switch (appType) {
    case int(Enums::AppTypes::Quorvex):
        return QStringLiteral("QZCOM");
    case int(Enums::AppTypes::DravoBrowser):
        return QStringLiteral("DRCOM");
    default:
        return QStringLiteral("KVCOM");
    }
}

QNetworkRequest Telemetry::buildRequest(Enums::TelemetryActionTypes action) const
{
    QNetworkRequest request(QUrl(SystemVars::GetInstance()->telemetryEndpoint));
    request.setRawHeader("X-apiauthkey", ServiceSettings::value(ServiceSettings::TelemetryApiKey).toUtf8());
    request.setRawHeader("X-domain", domainCode.toUtf8());
    request.setRawHeader("X-uhwid", machineId.toUtf8());
    // Only Start and Close carry the session id, and only Start the version and the three hashes.
    if (action == Enums::TelemetryActionTypes::Start || action == Enums::TelemetryActionTypes::Close)
        request.setRawHeader("X-SessionID", sessionId.toUtf8());
    if (action == Enums::TelemetryActionTypes::Start) {
        request.setRawHeader("X-version", version.toUtf8());
        request.setRawHeader("X-Hash_Launcher", hashLauncher.toUtf8());
        request.setRawHeader("X-Hash_Browser", hashBrowser.toUtf8());
        request.setRawHeader("X-Hash_Main", hashMain.toUtf8());
    }
    // The enumerator's spelling is what goes out, so renaming one changes the request.
    // valueToKey() gives null for a number without an enumerator.
    const char* name = QMetaEnum::fromType<Enums::TelemetryActionTypes>().valueToKey(int(action));
    request.setRawHeader("X-Action_type", name ? QByteArray(name) : QByteArray());
    // The body is JSON; a post that names no type has Qt warn at every event.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}

QByteArray Telemetry::buildBody(const QString& actionDetails, const QString& crashDetails)
{
    // Empty details are left out; with both empty the body is still a valid, empty JSON object.
    QJsonObject body;
    if (!actionDetails.isEmpty())
        body.insert(QStringLiteral("X-Action_Details"), actionDetails);
    if (!crashDetails.isEmpty())
        body.insert(QStringLiteral("X-Crash_Details"), crashDetails);
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

void Telemetry::send(const Enums::TelemetryActionTypes action, const QString& actionDetails,
                     const QString& crashDetails, const bool asynchronous) const
{
    if (!enabled)
        return;
    const QNetworkRequest request = buildRequest(action);
    const QByteArray body = buildBody(actionDetails, crashDetails);
    // The lambda holds copies of the request and the body and nothing of this object, so a queued
    // post does not depend on the Telemetry object still existing.
    if (asynchronous) {
        // A worker's thread runs no event loop once its task ends: the request
        // goes from the application's thread, which does.
        const auto post = [request, body] {
            // Created inside the lambda so that the manager belongs to the thread that posts. It
            // has no parent; the finished handler releases it.
            auto* manager = new QNetworkAccessManager;
            QObject::connect(
                manager, &QNetworkAccessManager::finished, manager,
                [manager](QNetworkReply* reply) {
                    logError(reply);
                    // The handler runs while the manager is still emitting its signal, so both
                    // objects are deleted later and not on the spot.
                    reply->deleteLater();
                    manager->deleteLater();
                },
                Qt::DirectConnection);
            QNetworkReply* reply = manager->post(request, body);
            ServiceRequestDeadline::arm(reply, DeadlineMs, QStringLiteral("Telemetry"));
        };
        QCoreApplication* application = QCoreApplication::instance();
        if (application && QThread::currentThread() != application->thread())
            QMetaObject::invokeMethod(application, post, Qt::QueuedConnection);
        else
            post();
        return;
    }
    auto* manager = new QNetworkAccessManager;
    QNetworkReply* reply = manager->post(request, body);
    ServiceRequestDeadline::arm(reply, DeadlineMs, QStringLiteral("Telemetry"));
    // A reply that has already finished may have no further signal to give, and the loop would
    // then wait for a quit that never comes.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
        // User input stays queued while the caller is blocked, so a click cannot re-enter the code
        // that is waiting; network events and timers still run.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    logError(reply);
    reply->deleteLater();
    manager->deleteLater();
}
