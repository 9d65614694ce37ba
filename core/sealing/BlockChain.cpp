/*
 * Submits a hash to a time-stamping service by HTTP GET and keeps the outcome twice: as a JSON
 * file named after the artifact base, and as BlockChainInfo objects in memory.
 * submitBlockchainWithTiming drives the work: it removes the earlier file, sends the request,
 * waits in a local event loop and checks the answer. A refused, failed or disabled submission is
 * stored as a locally built document with the same "res0" layout as a real reply, so fromRaw reads
 * them all alike. The calling thread is held until the answer or the deadline, and the returned
 * timing tells which step ended the run.
 */
#include "core/records/BlockChain.h"

#include "core/records/RecordTextTable.h"

#include "core/records/CheckedFile.h"
#include "core/records/Enums.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/NetworkFailure.h"
#include "core/records/RecordTexts.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/services/ServiceSettings.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <memory>

const QString BlockChain::RawFileSuffix = QStringLiteral("-summary-json-timestamp.json");

namespace {

// Entries are lower case because the caller trims and lowers the status before looking it up: "
// Confirmed " is found as "confirmed".
const QSet<QString>& acceptedStatuses()
{
    static const QSet<QString> statuses{
        QStringLiteral("accepted"),  QStringLiteral("completed"), QStringLiteral("confirmed"),  QStringLiteral("ok"),
        QStringLiteral("succeeded"), QStringLiteral("success"),   QStringLiteral("timestamped")};
    return statuses;
}

bool writeArtifact(const QString& path, const QByteArray& bytes)
{
    // Empty content counts as a failed write, so no empty receipt is ever created here.
    if (bytes.isEmpty())
        return false;
    return CheckedFileWriter::writeFile(path, bytes);
}

bool isRegularFile(const QString& path)
{
    const QFileInfo info(path);
    // isFile() follows links, so a link to a regular file has to be excluded separately.
    return info.isFile() && !info.isSymLink();
}

QString text(const QJsonObject& object, const char* key)
{
    // A missing member and one that is not a string both give an empty string, which the
    // acceptance check then refuses for the name and the transaction id.
    return object.value(QLatin1String(key)).toString();
}

// Transaction members: "res" followed by a decimal 32-bit integer, holding an object.
QList<QJsonObject> transactionMembers(const QJsonObject& object)
{
    QList<QJsonObject> members;
    // The order is that of strings, not numbers: "res10" comes before "res2".
    const QStringList keys = object.keys(); // ascending
    for (const QString& key : keys) {
        if (!key.startsWith(QLatin1String("res")))
            continue;
        bool number = false;
        // For "res12" the rest "12" converts and the member counts. "result" leaves "ult" and a
        // bare "res" leaves nothing, so both are passed over, as is a number too large for an int.
        key.mid(3).toInt(&number, 10);
        if (number && object.value(key).isObject())
            members.append(object.value(key).toObject());
    }
    return members;
}

QString apiKey()
{
    const bool quorvex = SystemVars::GetInstance()->appType == int(Enums::AppTypes::Quorvex);
    return ServiceSettings::value(quorvex ? ServiceSettings::BlockchainApiKey : ServiceSettings::BlockchainApiKeyOther);
}

// Why the service could not be reached, in stored words that the window's
// language does not change (the reply's errorString() comes translated by
// Qt's catalogue): the status of an answer, else what failed.
QString unreachedReason(const QNetworkReply& reply)
{
    // The attribute is invalid when no HTTP answer arrived, for example on a refused connection;
    // then the network error is the only reason there is. With an answer such as 503, the number
    // itself goes into the text.
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() > 0)
        return QString::fromLatin1(NetworkFailureText::HttpStatus).arg(status.toInt());
    return storedNetworkFailure(reply.error());
}

} // namespace

BlockChainInfo::BlockChainInfo(const QString& name, const QString& id, const QString& url, const QString& submittedHash,
                               QObject* parent)
    : QObject(parent), m_submittedHash(submittedHash), m_name(name), m_id(id), m_url(url)
{}

void BlockChainInfo::setName(const QString& value)
{
    if (m_name != value)
        m_name = value;
    emit nameChanged();
}

QString BlockChainInfo::shownId() const
{
    // The id may hold a stored message instead of a transaction id, as unavailableDocument puts
    // one there, so it passes through RecordTexts before display.
    return RecordTexts::shown(m_id);
}

void BlockChainInfo::setId(const QString& value)
{
    if (m_id != value)
        m_id = value;
    emit idChanged();
}

void BlockChainInfo::setUrl(const QString& value)
{
    if (m_url != value)
        m_url = value;
    emit urlChanged();
}

void BlockChainInfo::setSubmittedHash(const QString& value)
{
    if (m_submittedHash != value)
        m_submittedHash = value;
    emit submittedHashChanged();
}

BlockChain::BlockChain(QObject* parent) : QObject(parent) {}

void BlockChain::setTransactions(const QVariantList&)
{
    qCritical() << "BlockChain::setTransactions is implemented";
}

void BlockChain::setIsTransactionDone(bool value)
{
    if (m_isTransactionDone != value)
        m_isTransactionDone = value;
    emit isTransactionDoneChanged();
}

// Returns the first entry with this name, or null. The object stays owned by this BlockChain, so
// the caller must not delete it.
BlockChainInfo* BlockChain::getByName(const QString& name) const
{
    for (const QVariant& entry : m_transactions) {
        auto* info = entry.value<BlockChainInfo*>();
        if (info && info->name() == name)
            return info;
    }
    return nullptr;
}

void BlockChain::fromRaw(const QString& raw)
{
    const QJsonDocument document = QJsonDocument::fromJson(raw.toUtf8());
    // Text that is not a JSON object leaves the earlier result and the list as they were.
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    // The raw object is replaced on each call, while the transactions below are appended to those
    // already in the list.
    m_rawResult = object;
    // Only the numbered transactions: the reply's own "Status" or "Error" is no transaction.
    const QList<QJsonObject> members = transactionMembers(object);
    for (const QJsonObject& member : members) {
        auto* info = new BlockChainInfo(text(member, "BlockchainName"), text(member, "TransactionID"),
                                        text(member, "ExplorerUrl"), text(member, "SubmittedHash"));
        // A QObject can only get a parent living in its own thread. fromRaw may run in a worker,
        // so the new object moves to this object's thread first, which in turn is possible only
        // while it has no parent.
        info->moveToThread(thread());
        info->setParent(this);
        // The variant holds just the pointer; the parent set above is what deletes the object.
        m_transactions.append(QVariant::fromValue(info));
    }
}

void BlockChain::fromRawFile(const QString& basePath)
{
    const QString path = basePath + RawFileSuffix;
    // A missing file is a normal state, so it is noted at debug level and nothing is changed.
    if (!QFileInfo::exists(path)) {
        qDebug().noquote() << "BlockChain::fromRawFile optional timestamp not present" << path;
        return;
    }
    fromRaw(QString::fromUtf8(FileSystemUtil::readFile(path)));
}

// Applied to the reply as a whole and to each transaction in it. Both members are optional, but
// once present they can veto the answer.
bool BlockChain::hasRejectedResponseMetadata(const QJsonObject& object)
{
    if (object.contains(QLatin1String("Error"))) {
        const QJsonValue error = object.value(QLatin1String("Error"));
        // Only an "Error" with content counts: "", {}, [], false, 0 and null all mean that no
        // error was reported, while "x", true or 5 reject.
        if ((error.isString() && !error.toString().trimmed().isEmpty()) ||
            (error.isObject() && !error.toObject().isEmpty()) || (error.isArray() && !error.toArray().isEmpty()) ||
            (error.isBool() && error.toBool()) || (error.isDouble() && error.toDouble() != 0))
            return true;
    }
    if (object.contains(QLatin1String("Status"))) {
        const QJsonValue status = object.value(QLatin1String("Status"));
        // An unknown status rejects rather than passes, and so does one of another type, such as
        // the number 200.
        if (!status.isString() || !acceptedStatuses().contains(status.toString().trimmed().toLower()))
            return true;
    }
    return false;
}

// Accepts a reply only if every transaction in it belongs to this request; one stray or incomplete
// member refuses the whole answer.
bool BlockChain::isAcceptedResponse(const QString& reply, const QString& expectedRequestId, const QString& expectedHash)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    if (hasRejectedResponseMetadata(object))
        return false;
    const QList<QJsonObject> members = transactionMembers(object);
    // Without this test a reply holding no transaction would pass the loop below unchecked.
    if (members.isEmpty())
        return false;
    for (const QJsonObject& member : members) {
        if (hasRejectedResponseMetadata(member) || text(member, "BlockchainName").trimmed().isEmpty() ||
            text(member, "TransactionID").trimmed().isEmpty() ||
            text(member, "EvidenceID").trimmed() != expectedRequestId ||
            text(member, "SubmittedHash").trimmed().compare(expectedHash, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// Stands in for a reply when none could be used. The message is stored as "TransactionID" too, so
// code that shows the id shows the reason. The statuses passed in this file, such as "timeout",
// are not accepted ones, so isAcceptedResponse would refuse the document.
QByteArray BlockChain::unavailableDocument(const QString& status, const QString& message, const QString& requestId,
                                           const QString& hash)
{
    const QJsonObject member{{QStringLiteral("BlockchainName"), QStringLiteral("Blockchain timestamp API")},
                             {QStringLiteral("BlockchainType"), QString()},
                             {QStringLiteral("Error"), message},
                             {QStringLiteral("EvidenceID"), requestId},
                             {QStringLiteral("ExplorerUrl"), QString()},
                             {QStringLiteral("Seconds"), QString()},
                             {QStringLiteral("Status"), status},
                             {QStringLiteral("SubmittedHash"), hash},
                             {QStringLiteral("Timestamped String"), QString()},
                             {QStringLiteral("TransactionID"), message}};
    return QJsonDocument(QJsonObject{{QStringLiteral("res0"), member}}).toJson(QJsonDocument::Compact);
}

// Differs from unavailableDocument in having neither "Error" nor "Status": a submission that was
// switched off is not recorded as a failure. Request id and hash stay empty because nothing was
// sent.
QByteArray BlockChain::disabledDocument(const QString& disabledText)
{
    const QJsonObject member{{QStringLiteral("BlockchainName"), QStringLiteral("Blockchain")},
                             {QStringLiteral("BlockchainType"), QString()},
                             {QStringLiteral("EvidenceID"), QString()},
                             {QStringLiteral("ExplorerUrl"), QString()},
                             {QStringLiteral("Seconds"), QString()},
                             {QStringLiteral("SubmittedHash"), QString()},
                             {QStringLiteral("Timestamped String"), QString()},
                             {QStringLiteral("TransactionID"), disabledText}};
    return QJsonDocument(QJsonObject{{QStringLiteral("res0"), member}}).toJson(QJsonDocument::Compact);
}

void BlockChain::submitBlockchain(const QString& requestId, const QString& hash, const QString& artifactBase,
                                  const QFileInfo& file, Telemetry* telemetry, const QString& telemetrySubject,
                                  const bool enabled, const QString& disabledText)
{
    // Drops the timing; a caller that needs to know whether the submission worked has to use
    // submitBlockchainWithTiming.
    submitBlockchainWithTiming(requestId, hash, artifactBase, file, telemetry, telemetrySubject, enabled, disabledText,
                               DefaultTimeoutMs);
}

BlockchainTiming BlockChain::submitBlockchainWithTiming(const QString& requestId, const QString& hash,
                                                        const QString& artifactBase, const QFileInfo& file,
                                                        Telemetry* telemetry, const QString& telemetrySubject,
                                                        const bool enabled, const QString& disabledText)
{
    return submitBlockchainWithTiming(requestId, hash, artifactBase, file, telemetry, telemetrySubject, enabled,
                                      disabledText, DefaultTimeoutMs);
}

BlockchainTiming BlockChain::submitBlockchainWithTiming(const QString& requestId, const QString& hash,
                                                        const QString& artifactBase, const QFileInfo& file,
                                                        Telemetry* telemetry, const QString& telemetrySubject,
                                                        const bool enabled, const QString& disabledText, int timeoutMs)
{
    BlockchainTiming timing;
    QElapsedTimer total;
    total.start();
    timing.enabled = enabled;
    // Zero and negative values select the default, so the wait below always has a positive limit.
    const int timeout = timeoutMs < 1 ? DefaultTimeoutMs : timeoutMs;
    const QString artifact = artifactBase + RawFileSuffix;

    const QFileInfo old(artifact);
    // An earlier receipt must go before anything else happens, or it could later be taken for the
    // result of this run. exists() is false for a link whose target is gone, hence the extra link
    // test. If removal fails, nothing is sent.
    if ((old.exists() || old.isSymLink()) && !QFile::remove(artifact)) {
        timing.resultCode = QStringLiteral("output_cleanup_failed");
        timing.reason = QString::fromLatin1(BlockchainText::EarlierReceiptKept);
        timing.totalNs = total.nsecsElapsed();
        return timing;
    }
    qDebug() << "submitBlockchain start";
    this->requestId = requestId;
    this->hash = hash;
    setIsTransactionDone(true);

    // Fills the memory first, so the result is available to listeners even when the file cannot be
    // written. Presence is looked up on disk separately from the writer's own report.
    auto store = [&](const QByteArray& content) {
        fromRaw(QString::fromUtf8(content));
        timing.artifactWritten = writeArtifact(artifact, content);
        timing.artifactPresent = isRegularFile(artifact);
        emit transactionsChanged();
    };

    // The switched-off case still leaves an artifact behind, but returns before any network object
    // is made, so requestSent is not set.
    if (!enabled) {
        store(disabledDocument(disabledText));
        timing.resultCode =
            timing.artifactWritten ? QStringLiteral("disabled") : QStringLiteral("artifact_write_failed");
        timing.totalNs = total.nsecsElapsed();
        return timing;
    }

    // Declared before the reply so that it is destroyed after it; the manager is the reply's
    // parent and would otherwise delete it first.
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(SystemVars::GetInstance()->timestampService));
    // This limit concerns a transfer on which no data moves; the deadline timer below bounds the
    // whole wait, so a slow trickle of data ends as well.
    request.setTransferTimeout(timeout);
    request.setRawHeader("X-Hash", hash.toUtf8());
    request.setRawHeader("X-Timestamp-Api", apiKey().toUtf8());
    request.setRawHeader("X-Filename", file.fileName().toUtf8());
    request.setRawHeader("X-Filesize", QByteArray::number(file.size()));
    request.setRawHeader("X-RequestID", requestId.toUtf8());

    qDebug() << "submitBlockchain get";
    QElapsedTimer http;
    http.start();
    timing.requestSent = true;
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    bool timedOut = false;
    // A reply that has already finished will not emit finished() again, and the loop would then
    // run until the deadline.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            // Set before abort(), because abort() emits finished() and leaves a cancellation
            // error; the flag is what later marks the case as a timeout.
            timedOut = true;
            if (!reply->isFinished())
                reply->abort();
            loop.quit();
        });
        deadline.start(timeout);
        // User input is held back while waiting, but timers, network events and queued slots still
        // run, so other code can execute in the middle of this method.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        deadline.stop();
    }
    timing.httpNs = http.nsecsElapsed();

    auto notify = [&](const QString& content) {
        if (telemetry)
            telemetry->send(Enums::TelemetryActionTypes::NewTimestamp,
                            QStringLiteral("%1 content %2").arg(telemetrySubject, content), QString(), true);
    };

    if (timedOut || reply->error() != QNetworkReply::NoError) {
        // A timeout can be noticed by the deadline above or by Qt itself; both get the same status
        // and wording.
        const bool isTimeout = timedOut || reply->error() == QNetworkReply::TimeoutError;
        const QString status = isTimeout ? QStringLiteral("timeout") : QStringLiteral("http_error");
        timing.reason =
            isTimeout ? QString::fromLatin1(NetworkFailureText::NoAnswerWithin).arg(timeout) : unreachedReason(*reply);
        const QString message = isTimeout ? QString::fromLatin1(BlockchainText::NoAnswer).arg(timeout)
                                          : QString::fromLatin1(BlockchainText::Unavailable).arg(timing.reason);
        notify(message);
        store(unavailableDocument(status, message, requestId, hash));
        qDebug().noquote() << "HashData::SubmitBlockchain" << message;
        // The code keeps both facts: "timeout" when the document was stored,
        // "timeout_artifact_write_failed" when it was not.
        timing.resultCode = timing.artifactWritten ? status : status + QStringLiteral("_artifact_write_failed");
    } else {
        // Says only that the transport succeeded; whether the body is a valid time stamp is
        // decided next.
        timing.httpOk = true;
        const QString body = QString::fromUtf8(reply->readAll());
        timing.responseAccepted = isAcceptedResponse(body, requestId, hash);
        // A refused body is not kept: the file and the list receive the local document in its
        // place, so what lies on disk is either an accepted reply or a stated failure.
        const QByteArray content =
            timing.responseAccepted
                ? body.toUtf8()
                : unavailableDocument(QStringLiteral("invalid_response"),
                                      QString::fromLatin1(BlockchainText::InvalidAnswer), requestId, hash);
        if (!timing.responseAccepted)
            timing.reason = QString::fromLatin1(BlockchainText::InvalidAnswerReason);
        // The steps of store() are written out here because the telemetry goes out between filling
        // the list and writing the file.
        fromRaw(QString::fromUtf8(content));
        notify(QString::fromUtf8(content));
        timing.artifactWritten = writeArtifact(artifact, content);
        timing.artifactPresent = isRegularFile(artifact);
        emit transactionsChanged();
        if (timing.responseAccepted) {
            // An accepted answer without a stored receipt does not count as success, although
            // responseAccepted stays true.
            timing.resultCode =
                timing.artifactWritten ? QStringLiteral("success") : QStringLiteral("artifact_write_failed");
            if (!timing.artifactWritten)
                timing.reason = QString::fromLatin1(BlockchainText::ReceiptNotWritten);
        } else {
            timing.resultCode = timing.artifactWritten ? QStringLiteral("invalid_response")
                                                       : QStringLiteral("invalid_response_artifact_write_failed");
        }
    }
    timing.totalNs = total.nsecsElapsed();
    return timing;
}
