/*
 * Builds two JSON arrays for the report, one object per input record and in the input's order.
 * Both builders send their moments through reportMoment and their sizes through reportSize, so an
 * attached and a removed file write these values alike. No state is kept and no failure is
 * signalled: a value missing from a record ends up as an empty text, false or an empty array.
 */
#include "manager/casefiles/CaseFileReport.h"

#include "core/records/TimeStamp.h"

#include <QDateTime>
#include <QJsonObject>
#include <QVariantMap>

namespace CaseFileReport {

namespace {

// A stored moment under key and key + "Display"; a text that is no moment as it is.
void reportMoment(QJsonObject* entry, const QString& key, const QString& stored)
{
    QDateTime moment = QDateTime::fromString(stored, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(stored, Qt::ISODate);
    // Both keys are written in either case: a stored text that parses in neither format, an empty
    // one included, appears unchanged under each of them.
    entry->insert(key, moment.isValid() ? TimeStamp::ForGUIUTC(moment, true) : stored);
    entry->insert(key + QStringLiteral("Display"), moment.isValid() ? TimeStamp::ForGUIDisplay(moment, true) : stored);
}

// A negative size means unknown and gives an empty text, while 0 is a real size and gives "0".
QString reportSize(qint64 bytes)
{
    return bytes < 0 ? QString() : QString::number(bytes);
}

} // namespace

QJsonArray attached(const QVariantList& records)
{
    QJsonArray entries;
    for (const QVariant& value : records) {
        const QVariantMap record = value.toMap();
        QJsonObject entry;
        entry.insert(QStringLiteral("fileName"), record.value(QStringLiteral("fileName")).toString());
        entry.insert(QStringLiteral("comment"), record.value(QStringLiteral("comment")).toString());
        reportMoment(&entry, QStringLiteral("addedAt"), record.value(QStringLiteral("addedAt")).toString());
        // A missing "sizeBytes" would convert to 0 and read as an empty file. The presence of
        // "originalSha256" therefore decides whether the size is known; without it -1 makes
        // reportSize return an empty text.
        entry.insert(QStringLiteral("fileSizeBytes"),
                     reportSize(record.contains(QStringLiteral("originalSha256"))
                                    ? record.value(QStringLiteral("sizeBytes")).toLongLong()
                                    : -1));
        // The names cross over here: the record's "sha256" is the digest of the package, and the
        // file's own digest is "originalSha256". Swapping them would still give well-formed
        // output.
        entry.insert(QStringLiteral("sha2_256Hash"), record.value(QStringLiteral("originalSha256")).toString());
        entry.insert(QStringLiteral("packageSha2_256Hash"), record.value(QStringLiteral("sha256")).toString());
        entry.insert(QStringLiteral("summarySha2_256Hash"), record.value(QStringLiteral("summarySha256")).toString());
        // A file whose stored copy the case could not read back whole.
        entry.insert(QStringLiteral("available"), record.value(QStringLiteral("available")).toBool());
        // A record without "blockchain" yields an empty map, so the status becomes an empty text
        // and the transactions an empty array; both keys are still present.
        const QVariantMap blockchain = record.value(QStringLiteral("blockchain")).toMap();
        entry.insert(QStringLiteral("blockchainStatus"), blockchain.value(QStringLiteral("status")).toString());
        QJsonArray transactions;
        for (const QVariant& item : blockchain.value(QStringLiteral("transactions")).toList()) {
            const QVariantMap transaction = item.toMap();
            transactions.append(
                QJsonObject{{QStringLiteral("name"), transaction.value(QStringLiteral("name")).toString()},
                            {QStringLiteral("id"), transaction.value(QStringLiteral("id")).toString()}});
        }
        entry.insert(QStringLiteral("blockchainTransactions"), transactions);
        // Unlike the other moments, "stampedAt" and "stampedAtDisplay" are left out altogether
        // when the record has no stamp time.
        if (blockchain.contains(QStringLiteral("stampedAt")))
            reportMoment(&entry, QStringLiteral("stampedAt"), blockchain.value(QStringLiteral("stampedAt")).toString());
        entries.append(entry);
    }
    return entries;
}

// Uses the same key names as attached() for the name, comment, size, digests and "addedAt", so a
// reader can treat those alike. Here the size comes straight from the removal, where a negative
// number stands for unknown.
QJsonArray removed(const QList<CaseFileRemovals::Removal>& removals)
{
    QJsonArray entries;
    for (const CaseFileRemovals::Removal& removal : removals) {
        QJsonObject entry;
        entry.insert(QStringLiteral("fileName"), removal.fileName);
        reportMoment(&entry, QStringLiteral("removedAt"), removal.removedAt);
        entry.insert(QStringLiteral("removedBy"), removal.removedBy);
        reportMoment(&entry, QStringLiteral("addedAt"), removal.addedAt);
        entry.insert(QStringLiteral("comment"), removal.comment);
        entry.insert(QStringLiteral("fileSizeBytes"), reportSize(removal.sizeBytes));
        entry.insert(QStringLiteral("sha2_256Hash"), removal.sha256);
        entry.insert(QStringLiteral("packageSha2_256Hash"), removal.packageSha256);
        entry.insert(QStringLiteral("summarySha2_256Hash"), removal.summarySha256);
        entry.insert(QStringLiteral("deletedFiles"), QJsonArray::fromStringList(removal.deletedFiles));
        entry.insert(QStringLiteral("complete"), removal.complete);
        entries.append(entry);
    }
    return entries;
}

} // namespace CaseFileReport
