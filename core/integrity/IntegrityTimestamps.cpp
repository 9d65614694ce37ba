// The RFC 3161 replies of sealed summaries checked against those summaries.

#include "core/integrity/IntegrityCheck.h"

#include "core/sealing/TS.h"

#include <QFileInfo>

namespace IntegrityCheck::Steps {

void verifySummaryTimestamp(const QString& folder, const QString& baseName, const QString& runtime, Record& record,
                            const CancelFlag& cancel)
{
    if (cancel && cancel->load())
        return;
    const QString summary = folder + QLatin1Char('/') + baseName + summarySuffix;
    const QString reply = summary + QStringLiteral(".tsr");
    QFileInfo replyInfo(reply);
    // A summary that was never stamped (the authority was down at its sealing,
    // which sealing and closure allow) is told, not counted against the package.
    if (!replyInfo.exists() && !replyInfo.isSymLink()) {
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
    switch (TS::verifyReplyForFile(summary, reply, options)) {
    case TimestampVerdict::Verified:
        record.report(Status::Verified, QStringLiteral("timestamp"), summary);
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

} // namespace IntegrityCheck::Steps
