// The RFC 3161 replies of sealed summaries checked against those summaries, and
// the replies that a sealed acquisition's chain of custody names.

#include "core/integrity/IntegrityCheck.h"

#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/db/TableChainOfCustody.h"
#include "core/records/BlockChain.h"
#include "core/sealing/TS.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

namespace {

// A receipt is a few hundred bytes; one much larger is not read.
constexpr qint64 ReceiptReadLimit = 64 * 1024;
constexpr qsizetype ReasonLength = 300;

// Why the blockchain time stamp of the summary failed, as its receipt beside
// it says in place of a transaction (the sealing's stored words), on one line;
// empty where the receipt holds a time stamp, is missing or cannot be read.
QString failedBlockchainStamp(const QString& folder, const QString& baseName)
{
    QFile receipt(folder + QLatin1Char('/') + baseName + BlockChain::RawFileSuffix);
    const QFileInfo info(receipt);
    if (!info.isFile() || info.isSymLink() || info.size() > ReceiptReadLimit || !receipt.open(QIODevice::ReadOnly))
        return QString();
    const QJsonObject member =
        QJsonDocument::fromJson(receipt.readAll()).object().value(QLatin1String("res0")).toObject();
    QString reason = member.value(QLatin1String("Error")).toString().left(ReasonLength);
    for (QChar& c : reason) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return reason.trimmed();
}

} // namespace

namespace IntegrityCheck::Steps {

void verifySummaryTimestamp(const QString& folder, const QString& baseName, const QString& runtime, Record& record,
                            const CancelFlag& cancel, bool recorded, bool packageStamp)
{
    if (cancel && cancel->load())
        return;
    const QString summary = folder + QLatin1Char('/') + baseName + summarySuffix;
    const QString reply = summary + replySuffix;
    QFileInfo replyInfo(reply);
    // A stamp that the case's records say was made is part of what was sealed. A
    // package whose own summary was never stamped (the authority was down at its
    // sealing, which sealing and closure allow) holds, but nothing proves when it
    // was sealed: that is its verdict. Another summary of it is told only: the
    // package's stamp covers it.
    if (!replyInfo.exists() && !replyInfo.isSymLink()) {
        if (recorded)
            record.add(Status::Incomplete, QStringLiteral("missing-timestamp"), reply);
        else if (packageStamp)
            // With its blockchain stamp's failure, which the sealing named.
            record.add(Status::Unstamped, QStringLiteral("no-timestamp"), summary,
                       failedBlockchainStamp(folder, baseName));
        else
            record.report(Status::Incomplete, QStringLiteral("missing-timestamp"), summary);
        return;
    }
    if (!replyInfo.isFile() || replyInfo.isSymLink() || !safeParents(replyInfo.absolutePath())) {
        record.add(Status::Altered, QStringLiteral("timestamp-mismatch"), summary);
        return;
    }
    TimestampRequestOptions options;
    options.runtimeDirectory = runtime;
    if (cancel)
        options.cancelRequested = [cancel] { return cancel->load(); };
    const TimestampCheck check = TS::verifyReplyForFile(summary, reply, options);
    switch (check.verdict) {
    case TimestampVerdict::Verified:
        record.report(Status::Verified, QStringLiteral("timestamp"), summary);
        break;
    case TimestampVerdict::Untrusted:
        record.add(Status::Untrusted, QStringLiteral("timestamp-untrusted"), summary,
                   check.signer + QStringLiteral(" (SHA-256 ") + check.signerFingerprint + QStringLiteral("), ") +
                       check.stampTime,
                   {check.signer, check.signerFingerprint, check.stampTime, check.trustFile, check.authority,
                    check.authorityFingerprint});
        break;
    case TimestampVerdict::Failed:
        record.add(Status::Altered, QStringLiteral("timestamp-mismatch"), summary);
        break;
    case TimestampVerdict::Unavailable:
        if (!(cancel && cancel->load()))
            record.add(Status::Incomplete, QStringLiteral("timestamp-unverifiable"), summary);
        break;
    }
}

QStringList chainOfCustodyReplies(const QString& databasePath)
{
    QStringList replies;
    const QFileInfo file(databasePath);
    if (!file.isFile() || file.isSymLink())
        return replies;
    const ScopedReadOnlyDatabase connection(databasePath);
    const TableChainOfCustody table;
    if (!connection.errorText.isEmpty() || !connection.database.tables().contains(table.TableName))
        return replies;
    QSqlQuery query(connection.database);
    if (!query.exec(QStringLiteral("SELECT `%1` FROM `%2`").arg(table.Evidence_Filename, table.TableName)))
        return replies;
    while (query.next()) {
        const QString name = normalized(query.value(0).toString()).section(QLatin1Char('/'), -1);
        if (name.endsWith(summarySuffix + replySuffix) && !replies.contains(name))
            replies.append(name);
    }
    return replies;
}

} // namespace IntegrityCheck::Steps
