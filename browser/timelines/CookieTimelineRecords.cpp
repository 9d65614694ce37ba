// The records of the cookie timeline: their common keys, the control, snapshot
// item and raw signal records, and their hand-over to the writer thread.

#include "browser/timelines/CookieEvidenceWriter.h"
#include "browser/timelines/CookieTimelineRecorderPrivate.h"
#include "browser/timelines/TimelineText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Turns cookie timeline events into JSON records and hands each one to the writer's thread. The
// three append methods share one pattern: take the next number from lastSequence, start from
// baseRecord, add their own keys, pass the object to enqueue and return the number. A snapshot
// item carries such a number as snapshotRequestSequence, which ties it to its request. A raw
// signal also names its layer, chosen here by comparing the cookie's metadataFidelity with
// CanonicalFidelity; any other value counts as the public API.
QString cookieSignalLayer(const CookieTimelineRecorder::Private::CookieSnapshot& cookie)
{
    return cookie.metadataFidelity == QLatin1String(CookieTimelineRecorder::Private::CanonicalFidelity)
               ? QStringLiteral("QWebEngineCookieStore-canonical-api")
               : QStringLiteral("QWebEngineCookieStore-public-api");
}

} // namespace

// The caller supplies observedAtUtc, while the monotonic value is read here, counted from the
// start of the clock in the constructor, so it can lie later than the observation. A record
// without a profile has no profileId key at all, not an empty one.
QJsonObject CookieTimelineRecorder::Private::baseRecord(const QString& recordType, const QString& profileId,
                                                        const QString& observedAtUtc, quint64 sequence) const
{
    QJsonObject record{
        {QStringLiteral("schemaVersion"), 2},
        {QStringLiteral("recordType"), recordType},
        {QStringLiteral("runId"), runId},
        {QStringLiteral("sequence"), qint64(sequence)},
        {QStringLiteral("observedAtUtc"), observedAtUtc},
        {QStringLiteral("monotonicMilliseconds"), qint64(clock.elapsed())},
    };
    if (!profileId.isEmpty())
        record.insert(QStringLiteral("profileId"), profileId);
    return record;
}

quint64 CookieTimelineRecorder::Private::appendControlRecord(const QString& controlType, const QString& profileId,
                                                             const QJsonObject& details)
{
    // Counted up before use, so lastSequence is the newest number given out: 41 becomes 42. The
    // number is used up even when enqueue drops the record.
    const quint64 sequence = ++lastSequence;
    QJsonObject record = baseRecord(QStringLiteral("CONTROL"), profileId,
                                    TimelineText::utcString(QDateTime::currentDateTimeUtc()), sequence);
    record.insert(QStringLiteral("controlType"), controlType);
    if (!details.isEmpty())
        record.insert(QStringLiteral("details"), details);
    enqueue(record);
    return sequence;
}

quint64 CookieTimelineRecorder::Private::appendSnapshotItem(const QString& profileId, const CookieSnapshot& cookie,
                                                            const QString& observedAtUtc,
                                                            quint64 snapshotRequestSequence)
{
    const quint64 sequence = ++lastSequence;
    QJsonObject record = baseRecord(QStringLiteral("COOKIE_SNAPSHOT_ITEM"), profileId, observedAtUtc, sequence);
    record.insert(QStringLiteral("snapshotRequestSequence"), qint64(snapshotRequestSequence));
    record.insert(QStringLiteral("cookie"), snapshotJson(cookie));
    enqueue(record);
    return sequence;
}

quint64 CookieTimelineRecorder::Private::appendRawSignal(const QString& profileId, const QString& signalName,
                                                         const CookieSnapshot& cookie, const QString& observedAtUtc,
                                                         const QString& cause)
{
    const quint64 sequence = ++lastSequence;
    QJsonObject record = baseRecord(QStringLiteral("QT_COOKIE_SIGNAL"), profileId, observedAtUtc, sequence);
    record.insert(QStringLiteral("signal"), signalName);
    record.insert(QStringLiteral("signalLayer"), cookieSignalLayer(cookie));
    // Without a cause this key is JSON null and the list below is empty. A cause such as "a+b" is
    // kept whole here and split into "a" and "b" there.
    record.insert(QStringLiteral("chromiumChangeCause"), cause.isEmpty() ? QJsonValue(QJsonValue::Null) : cause);
    record.insert(QStringLiteral("chromiumChangeCauses"),
                  QJsonArray::fromStringList(cause.split(QLatin1Char('+'), Qt::SkipEmptyParts)));
    record.insert(QStringLiteral("cookie"), snapshotJson(cookie));
    enqueue(record);
    return sequence;
}

void CookieTimelineRecorder::Private::enqueue(const QJsonObject& record)
{
    // With no writer, or once finalised, records are dropped without any message to the caller.
    if (!writer || finalized)
        return;
    const QByteArray bytes = QJsonDocument(record).toJson(QJsonDocument::Compact);
    CookieEvidenceWriter* target = writer;
    // The caller does not wait. Queued calls run in posting order, so records posted from one
    // thread are appended in the order of their numbers. The lambda holds its own copies of both
    // forms of the record.
    QMetaObject::invokeMethod(
        target, [target, bytes, record] { target->append(bytes, record); }, Qt::QueuedConnection);
}
