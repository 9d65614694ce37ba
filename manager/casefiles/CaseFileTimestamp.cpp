/*
 * Judges a JSON reply against the request it should answer and turns it into a status with a list
 * of transactions. The request id is computed from the summary's hash alone, so it can be worked
 * out again whenever a stored reply is inspected. A reply is taken whole or not at all: the first
 * entry that fails or does not match ends the inspection, and the entries before it are dropped.
 */
#include "manager/casefiles/CaseFileTimestamp.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <cmath>

namespace {

// A filled "Error" fails the object whatever its "Status" says; null, "", false, 0, [] and {}
// count as no error. A "Status" that is present must be one of the accepted words, so " OK "
// passes while "pending" or a number fails. With neither key the object has not failed.
bool timestampObjectFailed(const QJsonObject& object)
{
    static const QSet<QString> accepted = {
        QStringLiteral("accepted"),  QStringLiteral("completed"), QStringLiteral("confirmed"),  QStringLiteral("ok"),
        QStringLiteral("succeeded"), QStringLiteral("success"),   QStringLiteral("timestamped")};
    const auto error = object.constFind(QStringLiteral("Error"));
    if (error != object.constEnd()) {
        const QJsonValue value = *error;
        const bool empty = value.isNull() || (value.isString() && value.toString().isEmpty()) ||
                           (value.isBool() && !value.toBool()) || (value.isDouble() && value.toDouble() == 0.0) ||
                           (value.isArray() && value.toArray().isEmpty()) ||
                           (value.isObject() && value.toObject().isEmpty());
        if (!empty)
            return true;
    }
    const auto status = object.constFind(QStringLiteral("Status"));
    if (status != object.constEnd())
        return !accepted.contains((*status).toString().trimmed().toLower());
    return false;
}

// Only whether the rest parses as an int matters, not its value: "res1" and "res12" are entries,
// "res" and "response" are not.
bool timestampEntryKey(const QString& key)
{
    if (!key.startsWith(QLatin1String("res")) || key.size() == 3)
        return false;
    bool ok = false;
    const int number = QStringView(key).mid(3).toInt(&ok, 10);
    Q_UNUSED(number);
    return ok;
}

// The moment an entry says the service stamped it: "Seconds" as decimal text
// (or a number) of a time after the epoch; invalid when it names none.
QDateTime timestampEntryMoment(const QJsonObject& entry)
{
    // Up to the year 9999: QDateTime holds more, the views show four digits.
    constexpr qint64 latestSeconds = 253402300799;
    // The text "1700000000" gives 2023-11-14T22:13:20 UTC. Text that overflows or holds anything
    // but a number leaves ok false.
    const QJsonValue value = entry.value(QStringLiteral("Seconds"));
    qint64 seconds = 0;
    bool ok = false;
    if (value.isString()) {
        seconds = value.toString().trimmed().toLongLong(&ok, 10);
    } else if (value.isDouble()) {
        const double number = value.toDouble();
        // Range and wholeness are tested before the cast, because converting a double that does
        // not fit into qint64 is undefined.
        ok = number >= 1 && number <= double(latestSeconds) && number == std::floor(number);
        seconds = ok ? qint64(number) : 0;
    }
    if (!ok || seconds <= 0 || seconds > latestSeconds)
        return {};
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

} // namespace

namespace CaseFileTimestamp {

QString requestIdForSummary(const QString& summarySha256)
{
    // Lower-casing makes the id independent of how the hash's hexadecimal digits are written.
    const QUuid id = QUuid::createUuidV5(QUuid(), summarySha256.toLower().toLatin1());
    return QStringLiteral("CF-") + id.toString(QUuid::WithoutBraces);
}

QString explorerLink(const QString& prefix, const QString& transactionId)
{
    // The joined text is parsed, not the prefix alone, so the checks cover what the transaction id
    // adds. An empty prefix leaves no host and gives an empty link; inspect keeps such a
    // transaction without a usable "url".
    const QUrl url(prefix + transactionId, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return {};
    return url.toString();
}

QVariantMap inspect(const QByteArray& reply, const QString& requestId, const QString& summarySha256)
{
    // Starts out as "invalid" without transactions, so each plain early return below is a
    // rejection.
    QVariantMap result{{QStringLiteral("status"), QStringLiteral("invalid")},
                       {QStringLiteral("transactions"), QVariantList()}};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &parseError);
    // An empty request id is refused here because it would equal the missing "EvidenceID" of an
    // entry further down.
    if (parseError.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty() ||
        requestId.isEmpty())
        return result;
    const QJsonObject top = document.object();
    if (timestampObjectFailed(top)) {
        result.insert(QStringLiteral("status"), QStringLiteral("unavailable"));
        return result;
    }
    QVariantList transactions;
    QDateTime stampedAt;
    // QJsonObject keeps its keys in ascending order.
    for (auto it = top.constBegin(); it != top.constEnd(); ++it) {
        // Keys are ordered as text, so the transactions of "res10" come before those of "res2".
        // Keys of another form are skipped without harm.
        if (!timestampEntryKey(it.key()))
            continue;
        if (!it.value().isObject())
            return result;
        const QJsonObject entry = it.value().toObject();
        if (timestampObjectFailed(entry)) {
            result.insert(QStringLiteral("status"), QStringLiteral("unavailable"));
            return result;
        }
        const QString name = entry.value(QStringLiteral("BlockchainName")).toString();
        const QString transactionId = entry.value(QStringLiteral("TransactionID")).toString();
        const QString evidenceId = entry.value(QStringLiteral("EvidenceID")).toString();
        const QString submitted = entry.value(QStringLiteral("SubmittedHash")).toString();
        // Must precede the matching below: this entry has no submitted hash and would otherwise be
        // reported as "invalid" instead of "disabled".
        if (name == QLatin1String("Blockchain") && submitted.isEmpty() && !transactionId.isEmpty()) {
            result.insert(QStringLiteral("status"), QStringLiteral("disabled"));
            return result;
        }
        // The evidence id has to match exactly, the hash apart from case. One mismatch rejects the
        // whole reply, even if other entries fit.
        if (name.trimmed().isEmpty() || transactionId.trimmed().isEmpty() || evidenceId != requestId ||
            submitted.compare(summarySha256, Qt::CaseInsensitive) != 0)
            return result;
        const QDateTime moment = timestampEntryMoment(entry);
        // An entry without a valid moment still counts as a transaction; it just has no say in the
        // earliest time.
        if (moment.isValid() && (!stampedAt.isValid() || moment < stampedAt))
            stampedAt = moment;
        transactions.append(
            QVariantMap{{QStringLiteral("name"), name},
                        {QStringLiteral("id"), transactionId},
                        {QStringLiteral("submittedHash"), submitted},
                        {QStringLiteral("url"),
                         explorerLink(entry.value(QStringLiteral("ExplorerUrl")).toString(), transactionId)}});
    }
    // A well-formed reply without a single entry proves nothing and stays "invalid".
    if (transactions.isEmpty())
        return result;
    result.insert(QStringLiteral("status"), QStringLiteral("timestamped"));
    result.insert(QStringLiteral("submittedHash"), summarySha256);
    result.insert(QStringLiteral("transactions"), transactions);
    if (stampedAt.isValid())
        result.insert(QStringLiteral("stampedAt"), stampedAt.toString(Qt::ISODateWithMs));
    return result;
}

} // namespace CaseFileTimestamp
