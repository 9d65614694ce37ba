/*
 * Keeps a timeline of the certificates seen at each combination of profile, host and port, both as
 * list model rows and as JSON records handed to a writer on its own thread. An observation is
 * checked, compared with the digests last seen at its endpoint, classified as first, repeated or
 * changed, then queued for writing and shown as a row. The counters, endpoint states and rows
 * belong to the recorder's thread; recording and finalizing switch to it with a blocking call.
 * Errors from the writer come back through a relay. Finalizing ends the session: it waits for the
 * writer's outcome and stops its thread, and later observations are refused.
 */
#include "browser/timelines/TlsCertificateTimelineRecorder.h"

#include "browser/timelines/ThreadRelay.h"
#include "browser/timelines/TimelineText.h"
#include "browser/timelines/TlsCertificateDescription.h"
#include "browser/timelines/TlsCertificateRowData.h"
#include "browser/timelines/TlsEvidenceWriter.h"
#include "browser/timelines/WriterThread.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QThread>
#include <QUuid>

#include <algorithm>

// State of the recorder, used on the recorder's thread. The writer object is the exception: it
// lives on writerThread, and records and the final request reach it through queued calls.
class TlsCertificateTimelineRecorder::Private
{
public:
    // Digests from the latest accepted observation of an endpoint, not from its first. Seeing
    // certificate A, then B, then A again therefore gives FIRST_OBSERVED, CHANGED, CHANGED.
    struct EndpointState
    {
        QString leafSha256;
        // Digest of the received chain, or of the verified chain when none was received.
        QString chainSha256;
    };

    // Display values are worked out once, when the observation is recorded, so that data() need
    // not touch certificates or JSON.
    struct SummaryRow
    {
        qint64 sequence = 0;
        QString eventType;
        QString profileId;
        QString observedAtUtc;
        QString url;
        QString host;
        int port = 0;
        QString tlsProtocol;
        QString leafSubject;
        QString leafIssuer;
        QString leafSha256;
        QString validFromUtc;
        QString validToUtc;
        int chainLength = 0;
        quint32 certificateStatus = 0;
        bool certificateHasError = false;
        QString evidenceRecordJson;
        QString terminalStatus;
    };

    // Each call uses up a sequence number, so call it only for a record that is about to be
    // queued. The time comes from the caller and may be out of sequence order, whereas
    // monotonicMilliseconds is measured here, from the construction of the recorder.
    QJsonObject baseRecord(const QString& recordType, const QDateTime& time)
    {
        return QJsonObject{
            {QStringLiteral("schemaVersion"), 1},
            {QStringLiteral("recordType"), recordType},
            {QStringLiteral("runId"), runId},
            {QStringLiteral("sequence"), ++sequence},
            {QStringLiteral("observedAtUtc"), TlsCertificateDescription::utcString(time)},
            {QStringLiteral("monotonicMilliseconds"), qint64(clock.elapsed())},
        };
    }

    // Stores the control type twice, as recordType and as controlType. The result only tells
    // whether the record was queued.
    bool appendControl(const QString& controlType)
    {
        QJsonObject record = baseRecord(controlType, QDateTime::currentDateTimeUtc());
        record.insert(QStringLiteral("controlType"), controlType);
        return enqueue(record);
    }

    // True means that the record is in the writer thread's queue, not that it is stored; a failure
    // while writing is reported later through handleWriterError. Queued calls run in posting
    // order, which keeps the records in sequence order.
    bool enqueue(const QJsonObject& record)
    {
        // A call queued for a thread that has stopped would not run, yet would look like success.
        if (!writer || !writerThread.isRunning())
            return false;
        const QByteArray bytes = QJsonDocument(record).toJson(QJsonDocument::Compact);
        // The lambda captures this copy of the pointer instead of `this`, so the writer thread
        // does not read members that belong to the recorder's thread.
        TlsEvidenceWriter* target = writer;
        QMetaObject::invokeMethod(
            target, [target, bytes, record] { target->append(bytes, record); }, Qt::QueuedConnection);
        return true;
    }

    // Runs in finalize() and again in the destructor, so stopWriterThread must cope with a writer
    // that is already stopped.
    void stopWriter() { stopWriterThread(writer, writerThread, recorder->thread()); }

    TlsCertificateTimelineRecorder* recorder = nullptr;
    QString sqliteOutputPath;
    QString runId;
    QString status;
    QString lastError;
    QString sqliteStatus;
    QString sqliteLastError;
    // The most rows the model keeps. At 0 it shows none, while records, counts and hosts go on as
    // usual.
    int rowCapacity = 0;
    // Oldest first; new rows go at the end.
    QList<SummaryRow> rows;
    // Keyed by profile, host and port. Neither rowCapacity nor clearView() removes entries, so
    // change detection outlives the visible rows.
    QHash<QString, EndpointState> endpointStates;
    QSet<QString> hosts;
    QElapsedTimer clock;
    QThread writerThread;
    TlsEvidenceWriter* writer = nullptr;
    std::shared_ptr<ThreadRelay> relay;
    // The last number given out, shared by control and observation records. SESSION_START takes 1,
    // so the first observation gets 2.
    qint64 sequence = 0;
    // Also counts observations whose rows have since been dropped or cleared.
    quint64 totalObservationCount = 0;
    quint64 firstObservedCount = 0;
    quint64 reobservedCount = 0;
    quint64 changedCount = 0;
    // Set once and not reset; finalizeResult and the final SQLite flag have a meaning only after
    // it.
    bool finalized = false;
    bool finalizeResult = false;
    bool sqliteFinalizedSuccessfully = false;
};

namespace {

// Writes each hash in both encodings; the bytes 01 02 give base64 "AQI=" and hex "0102".
QJsonArray tlsPublicKeyHashesSha256(const QList<QByteArray>& hashes)
{
    QJsonArray array;
    for (const QByteArray& hash : hashes)
        array.append(QJsonObject{{QStringLiteral("base64"), QString::fromLatin1(hash.toBase64())},
                                 {QStringLiteral("hex"), QString::fromLatin1(hash.toHex())}});
    return array;
}

// The keys that the record holds both at its top level and in "connection".
void tlsInsertSharedKeys(QJsonObject& object, const TlsCertificateObservation& o)
{
    // Readers get an array in every case: a normalized value of another kind is replaced by an
    // empty one.
    QJsonValue timestamps = TlsCertificateDescription::normalizedVariant(o.signedCertificateTimestamps);
    if (!timestamps.isArray())
        timestamps = QJsonArray();
    object.insert(QStringLiteral("sourceTlsInfoSchemaVersion"), o.sourceTlsInfoSchemaVersion);
    object.insert(QStringLiteral("navigationId"), o.navigationId);
    object.insert(QStringLiteral("netErrorCode"), o.netErrorCode);
    object.insert(QStringLiteral("connectionInfoRaw"), o.connectionInfoRaw);
    object.insert(QStringLiteral("connectionStatus"), o.connectionStatus);
    object.insert(QStringLiteral("committed"), o.committed);
    object.insert(QStringLiteral("errorPage"), o.errorPage);
    object.insert(QStringLiteral("responseCached"), o.responseCached);
    object.insert(QStringLiteral("fatalCertificateError"), o.fatalCertificateError);
    object.insert(QStringLiteral("remoteEndpoint"), o.remoteEndpoint);
    object.insert(QStringLiteral("connectionInfo"), o.connectionInfo);
    object.insert(QStringLiteral("publicKeyHashes"), QJsonArray::fromStringList(o.publicKeyHashes));
    object.insert(QStringLiteral("publicKeyHashesSha256"), tlsPublicKeyHashesSha256(o.publicKeyHashesSha256));
    object.insert(QStringLiteral("tlsVersionId"), o.tlsVersionId);
    object.insert(QStringLiteral("handshakeTypeRaw"), o.handshakeTypeRaw);
    object.insert(QStringLiteral("signedCertificateTimestamps"), timestamps);
    object.insert(QStringLiteral("ctPolicyCompliance"), o.ctPolicyCompliance);
    object.insert(QStringLiteral("ocspResponseStatus"), o.ocspResponseStatus);
    object.insert(QStringLiteral("ocspRevocationStatus"), o.ocspRevocationStatus);
    object.insert(QStringLiteral("keyExchangeGroupRaw"), o.keyExchangeGroupRaw);
    object.insert(QStringLiteral("peerSignatureAlgorithmRaw"), o.peerSignatureAlgorithmRaw);
}

// The unsigned certificate status is widened to 64 bits, so a value with the top bit set stays
// positive in JSON: 0x80000000 is written as 2147483648.
QJsonObject tlsConnectionObject(const TlsCertificateObservation& o)
{
    QJsonObject connection{
        {QStringLiteral("certificateStatus"), qint64(o.certificateStatus)},
        {QStringLiteral("certificateHasError"), o.certificateHasError},
        {QStringLiteral("tlsProtocol"), o.tlsProtocol},
        {QStringLiteral("cipherSuite"), o.cipherSuite},
        {QStringLiteral("keyExchange"), o.keyExchange},
        {QStringLiteral("cipher"), o.cipher},
        {QStringLiteral("messageAuthentication"), o.messageAuthentication},
        {QStringLiteral("aead"), o.aead},
        {QStringLiteral("tls13"), o.tls13},
        {QStringLiteral("issuedByKnownRoot"), o.issuedByKnownRoot},
        {QStringLiteral("pkpBypassed"), o.pkpBypassed},
        {QStringLiteral("clientCertificateSent"), o.clientCertificateSent},
        {QStringLiteral("encryptedClientHello"), o.encryptedClientHello},
        {QStringLiteral("handshakeType"), o.handshakeType},
        {QStringLiteral("keyExchangeGroup"), o.keyExchangeGroup},
        {QStringLiteral("peerSignatureAlgorithm"), o.peerSignatureAlgorithm},
    };
    tlsInsertSharedKeys(connection, o);
    return connection;
}

} // namespace

// Leaves the writer thread running with SESSION_START as the first queued record. The status is
// set without a signal, as nothing can be connected to the object yet.
TlsCertificateTimelineRecorder::TlsCertificateTimelineRecorder(const QString& sqliteOutputPath, QObject* parent,
                                                               int rowCapacity)
    : QAbstractListModel(parent), d(std::make_unique<Private>())
{
    qRegisterMetaType<TlsCertificateObservation>();
    d->recorder = this;
    d->sqliteOutputPath = sqliteOutputPath;
    d->runId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    d->status = QStringLiteral("initializing");
    d->sqliteStatus = QStringLiteral("recording");
    // A negative capacity counts as 0.
    d->rowCapacity = std::max(0, rowCapacity);
    // Must start before the first record is built, because baseRecord() reads the elapsed time.
    d->clock.start();
    d->writerThread.setObjectName(QStringLiteral("TlsCertificateTimelineWriter"));
    d->relay = ThreadRelay::create(this);
    // The callback owns a share of the relay, so the relay stays alive as long as the writer can
    // call it. The plain recorder pointer is used only inside the posted function, which is meant
    // for the recorder's thread.
    d->writer = new TlsEvidenceWriter(sqliteOutputPath, [relay = d->relay, recorder = this](const QString& message) {
        relay->post([recorder, message] { recorder->handleWriterError(message); });
    });
    // Moved before any record is queued, so that those calls run on the writer thread. Qt moves
    // only objects that have no parent.
    d->writer->moveToThread(&d->writerThread);
    d->writerThread.start(QThread::InheritPriority);
    // Can be queued at once: the thread counts as running as soon as start() returns, and the call
    // waits for its event loop.
    d->appendControl(QStringLiteral("SESSION_START"));
    d->status = QStringLiteral("recording");
}

TlsCertificateTimelineRecorder::~TlsCertificateTimelineRecorder()
{
    // Closed first, so that writer errors during the last steps are not posted to an object under
    // destruction. The final outcome does not need the relay; finalize() gets it directly.
    d->relay->close();
    // Ends the session if the owner has not done so; otherwise it just returns the stored result.
    finalize();
    d->stopWriter();
}

// Returns false when the observation is refused or cannot be queued, with the reason passed to
// handleWriterError(). The checks come before any counter, endpoint state or sequence number
// changes, so a refused observation leaves no gap in the numbering.
bool TlsCertificateTimelineRecorder::recordObservation(const TlsCertificateObservation& observation)
{
    // The caller waits, which keeps the captured reference to result valid. The recorder's thread
    // must be running its event loop and must not itself be waiting for the caller, or both block
    // forever.
    if (QThread::currentThread() != thread()) {
        bool result = false;
        const TlsCertificateObservation copy = observation;
        QMetaObject::invokeMethod(
            this, [this, &result, copy] { result = recordObservation(copy); }, Qt::BlockingQueuedConnection);
        return result;
    }
    if (d->finalized) {
        handleWriterError(QStringLiteral("Cannot record TLS certificate observation after finalization"));
        return false;
    }
    // The normalized form goes into the endpoint key and the record, so " Split " and "split"
    // share one history.
    const QString profileId = observation.profileId.trimmed().toLower();
    if (profileId != QLatin1String("main") && profileId != QLatin1String("split")) {
        handleWriterError(QStringLiteral("TLS certificate profile id must be 'main' or 'split', got '%1'")
                              .arg(observation.profileId));
        return false;
    }
    const QUrl& url = observation.url;
    // Brings a host to one lower-case ASCII spelling, so that "Bücher.example" and
    // "xn--bcher-kva.example" are the same endpoint.
    QString host = QString::fromLatin1(QUrl::toAce(url.host(QUrl::FullyDecoded).trimmed().toLower()));
    // "example.com." with its root dot names the same host as "example.com".
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    const int port = TlsCertificateDescription::effectivePort(url);
    // The port is -1 for a scheme without a known default and no explicit port, for example ftp,
    // and such a URL is refused here.
    if (!url.isValid() || host.isEmpty() || port < 0 || port > 65535) {
        handleWriterError(
            QStringLiteral("TLS certificate observation has an invalid URL endpoint '%1'").arg(url.toString()));
        return false;
    }
    // The leaf comes from the verified chain if there is one, while the chain identity below
    // prefers the received chain. Only the first certificate is used.
    const QList<QSslCertificate>& leafChain =
        observation.verifiedChain.isEmpty() ? observation.receivedChain : observation.verifiedChain;
    const QSslCertificate leaf = leafChain.isEmpty() ? QSslCertificate() : leafChain.first();
    const QByteArray leafDer = leaf.isNull() ? QByteArray() : leaf.toDer();
    // Catches an empty chain as well as a first entry that did not parse. Without it, the digest
    // of no bytes would be stored as the leaf's identity and unrelated failures would compare as
    // equal.
    if (leafDer.isEmpty()) {
        handleWriterError(QStringLiteral("TLS certificate observation for '%1' has no lossless leaf certificate")
                              .arg(url.toString()));
        return false;
    }

    const QString leafSha256 = TlsCertificateDescription::hexDigest(leafDer, QCryptographicHash::Sha256);
    const QString verifiedChainSha256 = TlsCertificateDescription::chainSha256(observation.verifiedChain);
    const QString receivedChainSha256 = TlsCertificateDescription::chainSha256(observation.receivedChain);
    // With the same leaf and received chain, a different verified path still counts as REOBSERVED.
    // If a later observation has only a verified chain, that digest is compared with the stored
    // received one, so the event is CHANGED when the two chains differ.
    const QString chainIdentity = receivedChainSha256.isEmpty() ? verifiedChainSha256 : receivedChainSha256;
    // The NUL separators keep the parts from running together, as a character that could occur in
    // them might.
    const QString endpoint = profileId + QChar(0) + host + QChar(0) + QString::number(port);
    QString eventType, previousLeaf, previousChain;
    auto known = d->endpointStates.constFind(endpoint);
    if (known == d->endpointStates.cend()) {
        eventType = QStringLiteral("FIRST_OBSERVED");
        ++d->firstObservedCount;
    } else {
        // Copied now because the insert below replaces this entry, and the record still needs the
        // old digests.
        previousLeaf = known->leafSha256;
        previousChain = known->chainSha256;
        if (previousLeaf == leafSha256 && previousChain == chainIdentity) {
            eventType = QStringLiteral("REOBSERVED");
            ++d->reobservedCount;
        } else {
            eventType = QStringLiteral("CHANGED");
            ++d->changedCount;
        }
    }
    d->endpointStates.insert(endpoint, {leafSha256, chainIdentity});

    // An observation without a valid time is stamped with the present moment.
    const QDateTime time =
        observation.observedAt.isValid() ? observation.observedAt.toUTC() : QDateTime::currentDateTimeUtc();
    // The sequence number is taken here, once the observation has passed every check.
    QJsonObject record = d->baseRecord(QLatin1String(TlsEvidenceWriter::ObservationRecordType), time);
    record.insert(QStringLiteral("profileId"), profileId);
    record.insert(QStringLiteral("eventType"), eventType);
    record.insert(QStringLiteral("url"), url.toString(QUrl::FullyEncoded));
    record.insert(QStringLiteral("scheme"), url.scheme().toLower());
    record.insert(QStringLiteral("host"), host);
    record.insert(QStringLiteral("port"), port);
    record.insert(QStringLiteral("terminalStatus"), observation.terminalStatus);
    record.insert(QStringLiteral("leafSha256"), leafSha256);
    record.insert(QStringLiteral("verifiedChainSha256"), verifiedChainSha256);
    record.insert(QStringLiteral("receivedChainSha256"), receivedChainSha256);
    // Both previous digests are empty for FIRST_OBSERVED and equal to the current ones for
    // REOBSERVED.
    record.insert(QStringLiteral("previousLeafSha256"), previousLeaf);
    record.insert(QStringLiteral("previousChainSha256"), previousChain);
    tlsInsertSharedKeys(record, observation);
    record.insert(QStringLiteral("connection"), tlsConnectionObject(observation));
    record.insert(QStringLiteral("verifiedChain"), TlsCertificateDescription::chainObjects(observation.verifiedChain));
    record.insert(QStringLiteral("receivedChain"), TlsCertificateDescription::chainObjects(observation.receivedChain));

    // Serialized in the same compact form as in enqueue(), so the JSON shown for the row matches
    // the bytes given to the writer.
    const QString recordJson = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    if (!d->enqueue(record)) {
        handleWriterError(QStringLiteral("TLS certificate writer thread is unavailable"));
        return false;
    }

    Private::SummaryRow row;
    // Read back from the record, so that the row and the evidence carry the same number and time.
    row.sequence = record.value(QStringLiteral("sequence")).toInteger();
    row.eventType = eventType;
    row.profileId = profileId;
    row.observedAtUtc = record.value(QStringLiteral("observedAtUtc")).toString();
    row.url = record.value(QStringLiteral("url")).toString();
    row.host = host;
    row.port = port;
    row.tlsProtocol = observation.tlsProtocol;
    row.leafSubject = TlsCertificateDescription::certificateDisplayName(leaf, true);
    row.leafIssuer = TlsCertificateDescription::certificateDisplayName(leaf, false);
    row.leafSha256 = leafSha256;
    row.validFromUtc = TlsCertificateDescription::utcString(leaf.effectiveDate());
    row.validToUtc = TlsCertificateDescription::utcString(leaf.expiryDate());
    // Prefers the received chain, as the chain identity does, so the length belongs to the chain
    // whose digest is compared.
    row.chainLength =
        int(observation.receivedChain.isEmpty() ? observation.verifiedChain.size() : observation.receivedChain.size());
    row.certificateStatus = observation.certificateStatus;
    row.certificateHasError = observation.certificateHasError;
    row.evidenceRecordJson = recordJson;
    row.terminalStatus = observation.terminalStatus;
    if (d->rowCapacity > 0) {
        // One row goes out for each that comes in. With a capacity of 3 and three rows, row 0 is
        // removed and the new row is inserted at index 2. The removal must be complete before the
        // insertion begins, since the insert position is the size after it.
        if (d->rows.size() >= d->rowCapacity) {
            beginRemoveRows(QModelIndex(), 0, 0);
            d->rows.removeFirst();
            endRemoveRows();
        }
        beginInsertRows(QModelIndex(), int(d->rows.size()), int(d->rows.size()));
        d->rows.append(row);
        endInsertRows();
    }
    // Counted before the signals, so that their handlers already see the new row and total.
    ++d->totalObservationCount;
    emit countsChanged();
    if (!d->hosts.contains(host)) {
        d->hosts.insert(host);
        emit hostsChanged();
    }
    return true;
}

// Empties only the visible rows. Counts, hosts, endpoint states and queued records stay, so the
// next observation of a known endpoint is still REOBSERVED or CHANGED. It does not switch threads
// and must be called on the recorder's thread.
void TlsCertificateTimelineRecorder::clearView()
{
    if (d->rows.isEmpty())
        return;
    beginResetModel();
    d->rows.clear();
    endResetModel();
}

// The first call does the work; later calls return its result without queuing another SESSION_END.
bool TlsCertificateTimelineRecorder::finalize()
{
    if (QThread::currentThread() != thread()) {
        bool result = false;
        QMetaObject::invokeMethod(
            this, [this, &result] { result = finalize(); }, Qt::BlockingQueuedConnection);
        return result;
    }
    if (d->finalized)
        return d->finalizeResult;
    d->appendControl(QStringLiteral("SESSION_END"));
    // Filled in on the writer thread while this thread waits, which is why the lambda may hold a
    // reference to it.
    TlsEvidenceWriter::Outcome outcome;
    // A blocking call to a thread that is not running would wait forever.
    if (d->writer && d->writerThread.isRunning()) {
        TlsEvidenceWriter* target = d->writer;
        // Queued after every record, "SESSION_END" included.
        QMetaObject::invokeMethod(
            target, [target, &outcome] { outcome = target->finalizeRequest(); }, Qt::BlockingQueuedConnection);
    } else {
        outcome.error = QStringLiteral("TLS certificate writer thread stopped before finalization");
    }
    d->finalizeResult = outcome.succeeded;
    d->finalized = true;
    d->sqliteFinalizedSuccessfully = outcome.finalizedSuccessfully;
    d->sqliteLastError = outcome.error;
    // The SQLite status follows finalizedSuccessfully and the overall status follows succeeded, so
    // the two can differ.
    d->sqliteStatus = outcome.finalizedSuccessfully ? QStringLiteral("finalized") : QStringLiteral("error");
    d->status = outcome.succeeded ? QStringLiteral("finalized") : QStringLiteral("error");
    // On success an earlier error message stays readable in lastError, even though the status
    // becomes "finalized".
    if (!outcome.succeeded)
        d->lastError = outcome.error;
    // Only after the outcome has arrived, as the blocking call needs the writer's event loop. The
    // signals follow, so handlers see the final state.
    d->stopWriter();
    emit statusChanged();
    emit lastErrorChanged();
    return d->finalizeResult;
}

// False until finalize() has completed.
bool TlsCertificateTimelineRecorder::sqliteFinalizedSuccessfully() const
{
    return d->finalized && d->sqliteFinalizedSuccessfully;
}

// Shared by refused observations and by errors relayed from the writer. Only a message equal to
// the last one is dropped: A, A, B, A is reported as A, B, A. The "error" status is not lifted by
// a later successful observation; only finalize() sets it anew.
void TlsCertificateTimelineRecorder::handleWriterError(const QString& message)
{
    if (message == d->lastError)
        return;
    d->lastError = message;
    d->status = QStringLiteral("error");
    emit lastErrorChanged();
    emit statusChanged();
    emit writeError(message);
}

qulonglong TlsCertificateTimelineRecorder::totalObservationCount() const
{
    return d->totalObservationCount;
}

qulonglong TlsCertificateTimelineRecorder::firstObservedCount() const
{
    return d->firstObservedCount;
}

qulonglong TlsCertificateTimelineRecorder::reobservedCount() const
{
    return d->reobservedCount;
}

qulonglong TlsCertificateTimelineRecorder::changedCount() const
{
    return d->changedCount;
}

// The set has no order of its own, so the names are sorted on each call. Hosts of both profiles
// are included.
QStringList TlsCertificateTimelineRecorder::hosts() const
{
    return TimelineText::sortedNames(d->hosts.values());
}

QString TlsCertificateTimelineRecorder::sqliteOutputPath() const
{
    return d->sqliteOutputPath;
}

QString TlsCertificateTimelineRecorder::status() const
{
    return d->status;
}

QString TlsCertificateTimelineRecorder::lastError() const
{
    return d->lastError;
}

QString TlsCertificateTimelineRecorder::sqliteStatus() const
{
    return d->sqliteStatus;
}

QString TlsCertificateTimelineRecorder::sqliteLastError() const
{
    return d->sqliteLastError;
}

// A flat list: a valid parent is a row, and rows have no children.
int TlsCertificateTimelineRecorder::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant TlsCertificateTimelineRecorder::data(const QModelIndex& index, int role) const
{
    // An index kept from before clearView() or a row removal can point past the end.
    if (!index.isValid() || index.row() < 0 || index.row() >= d->rows.size())
        return {};
    const Private::SummaryRow& row = d->rows.at(index.row());
    // Answered here because the shared row function returns nothing for this role.
    if (role == EvidenceRecordJsonRole)
        return row.evidenceRecordJson;
    return tlsCertificateRowData<TlsCertificateTimelineRecorder>(row, role);
}

// Views bind to these names, so renaming one breaks its users. A new role also needs a case in
// tlsCertificateRowData() or in data(), or it yields an empty value. The base class's names are
// not merged in, so the display text has no name here.
QHash<int, QByteArray> TlsCertificateTimelineRecorder::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {SequenceRole, "sequence"},
        {EventTypeRole, "eventType"},
        {ProfileIdRole, "profileId"},
        {ObservedAtUtcRole, "observedAtUtc"},
        {UrlRole, "url"},
        {HostRole, "host"},
        {PortRole, "port"},
        {TlsProtocolRole, "tlsProtocol"},
        {LeafSubjectRole, "leafSubject"},
        {LeafIssuerRole, "leafIssuer"},
        {LeafSha256Role, "leafSha256"},
        {ValidFromUtcRole, "validFromUtc"},
        {ValidToUtcRole, "validToUtc"},
        {ChainLengthRole, "chainLength"},
        {CertificateStatusRole, "certificateStatus"},
        {CertificateHasErrorRole, "certificateHasError"},
        {EvidenceRecordJsonRole, "evidenceRecordJson"},
        {TerminalStatusRole, "terminalStatus"},
        {StatusTextRole, "statusText"},
    };
    return names;
}
