/*
 * Checks the time stamps of an imported case and gathers the outcome in one Findings object, which
 * holds the problem texts and a verdict for each package. verifyCase leads: it checks the case's
 * own stamp, lets verifyArchive extract and check the acquisitions' replies, and then compares the
 * names found with those in the case hash list. verifyReply judges a single summary and reply. The
 * functions return no error; what goes wrong is logged, and most of it also lands in Findings. The
 * comparison for missing replies must come after verifyArchive, because it relies on the list that
 * verifyArchive fills.
 */
#include "manager/cases/CaseImportTimestamps.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/logging/LogName.h"
#include "core/records/Acquisition.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/sealing/TS.h"
#include "manager/integrity/UntrustedStampText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

namespace CaseImportTimestamps {

namespace {

const QString stampSummaryEnd = QStringLiteral("-summary.json");
// The summary's ending plus ".tsr"; verifyArchive relies on this when it cuts four characters off
// a reply's path to reach its summary.
const QString stampReplyEnd = QStringLiteral("-summary.json.tsr");

// A time stamp that is not in the package: a problem naming it, and its
// package judged at least `status`.
void noteMissing(const QString& name, const QString& owner, IntegrityCheck::Status status, Findings* findings)
{
    findings->problems.append(QCoreApplication::translate("CaseImport", "RFC 3161 time stamp missing: %1")
                                  .arg(UntrustedStampText::stamped(name)));
    findings->judge(owner, status);
}

} // namespace

// Keeps whichever status has the higher markRank, so the order in which stamps are checked cannot
// lower a verdict. A status of equal rank leaves the stored one as it is.
void Findings::judge(const QString& package, IntegrityCheck::Status status, const QStringList& files)
{
    const auto known = verdicts.constFind(package);
    if (known == verdicts.constEnd() || IntegrityCheck::markRank(*known) < IntegrityCheck::markRank(status))
        verdicts.insert(package, status);
    if (status != IntegrityCheck::Status::Altered)
        return;
    // Reached for an Altered status even when the verdict did not change, so a second altered file
    // of the same package is still listed. Empty names and repeats are dropped.
    QStringList& named = alteredFiles[package];
    for (const QString& file : files)
        if (!file.isEmpty() && !named.contains(file))
            named.append(file);
}

QString replyOwner(const QString& name)
{
    // "A-1-summary.json.tsr" gives "A-1"; a name without that ending comes back whole and serves
    // as its own owner.
    return name.endsWith(stampReplyEnd) ? name.chopped(stampReplyEnd.size()) : name;
}

void verifyReply(const QString& summary, const QString& reply, const QString& name, const QString& owner,
                 Findings* findings)
{
    using IntegrityCheck::Status;
    const QFileInfo replyFile(reply);
    TimestampCheck check;
    // A reply that is absent or a link is not handed to the verifier; the switch then judges the
    // check as it was constructed.
    if (replyFile.isFile() && !replyFile.isSymLink())
        check = TS::verifyReplyForFile(summary, reply, TimestampRequestOptions());
    const QString stamp = UntrustedStampText::stamped(name);
    switch (check.verdict) {
    case TimestampVerdict::Verified:
        return;
    case TimestampVerdict::Untrusted:
        qWarning().noquote() << "Case import: a time stamp is of an authority that this machine does not trust" << name
                             << check.signer << check.signerFingerprint << check.stampTime << "CA" << check.authority
                             << check.authorityFingerprint;
        findings->problems.append(
            QCoreApplication::translate(
                "CaseImport",
                "RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3")
                .arg(stamp, UntrustedStampText::signer(check.signer, check.signerFingerprint),
                     UntrustedStampText::time(check.stampTime)));
        // Counts stamps, whereas authorities holds each pair of subject and fingerprint once:
        // three stamps of one authority give a count of 3 and a single entry.
        ++findings->untrusted;
        findings->trustFile = check.trustFile;
        if (!findings->authorities.contains({check.authority, check.authorityFingerprint}))
            findings->authorities.append({check.authority, check.authorityFingerprint});
        findings->judge(owner, Status::Untrusted);
        return;
    case TimestampVerdict::Failed:
        qCritical().noquote() << "Case import: a time stamp does not verify" << reply;
        findings->problems.append(
            QCoreApplication::translate("CaseImport", "RFC 3161 time stamp does not verify: %1").arg(stamp));
        // The summary that the stamp does not vouch for.
        findings->judge(owner, Status::Altered, {QFileInfo(summary).fileName()});
        return;
    // The check came to no result, so the package is Incomplete rather than Altered and no file is
    // named.
    case TimestampVerdict::Unavailable:
        qCritical().noquote() << "Case import: a time stamp could not be verified" << reply;
        findings->problems.append(
            QCoreApplication::translate("CaseImport", "RFC 3161 time stamp could not be verified: %1").arg(stamp));
        findings->judge(owner, Status::Incomplete);
        return;
    }
}

void verifyArchive(Bit7zWrapper& wrapper, const QString& archive, const QString& prefix, bool rootOnly,
                   const QString& checkFolder, const QString& owner, QStringList* found, Findings* findings)
{
    QList<quint32> taken;
    QStringList replies;
    for (const auto& [entry, index] : wrapper.getFileList(archive)) {
        // Entry names may use either separator; with "/" throughout, the last section is the file
        // name.
        const QString path = QString(entry).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = path.section(QLatin1Char('/'), -1);
        // With rootOnly, an entry such as "x/A-1-summary.json" is passed over because its path
        // differs from its name.
        if ((rootOnly && path != name) || !name.startsWith(prefix))
            continue;
        // Summaries are extracted along with the replies, since a reply can only be checked
        // against its summary. A summary without a reply is extracted but not examined here, and
        // an archive without replies is not extracted at all.
        if (name.endsWith(stampReplyEnd))
            replies.append(path);
        else if (!name.endsWith(stampSummaryEnd))
            continue;
        taken.append(index);
    }
    if (replies.isEmpty())
        return;
    // A folder of its own for each call keeps equal entry names of different archives apart below
    // the shared check folder.
    const QString folder = checkFolder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkpath(folder) || !wrapper.extractFiles(archive, taken, folder, QString(), {})) {
        qCritical().noquote() << "Case import could not take out the time stamps of" << archive;
        // None of the replies could be read, so each is reported and its package judged
        // Incomplete.
        for (const QString& reply : std::as_const(replies)) {
            const QString name = reply.section(QLatin1Char('/'), -1);
            findings->problems.append(
                QCoreApplication::translate("CaseImport", "RFC 3161 time stamp could not be read: %1")
                    .arg(UntrustedStampText::stamped(name)));
            findings->judge(owner.isEmpty() ? replyOwner(name) : owner, IntegrityCheck::Status::Incomplete);
        }
        return;
    }
    for (const QString& reply : std::as_const(replies)) {
        const QString name = reply.section(QLatin1Char('/'), -1);
        if (!found->contains(name))
            found->append(name);
        const QString replyPath = folder + QLatin1Char('/') + reply;
        // Cutting ".tsr" off ".../A-1-summary.json.tsr" leaves ".../A-1-summary.json", the summary
        // in the same folder of the archive.
        verifyReply(replyPath.chopped(4), replyPath, name, owner.isEmpty() ? replyOwner(name) : owner, findings);
    }
}

// Returns each name once and without its leading "/": "/A-1-summary.json.tsr" is kept, while a
// name with a further "/" is left out. An unreadable list is logged and gives an empty result,
// which makes requireNamed demand nothing.
QStringList hashListReplies(const QString& hashList)
{
    QStringList named;
    QList<AcquisitionHashList::Line> lines;
    if (!AcquisitionHashList::readFile(hashList, &lines)) {
        qCritical().noquote() << "Case import could not read the case hash list" << hashList;
        return named;
    }
    for (const AcquisitionHashList::Line& line : std::as_const(lines)) {
        const QString path = line.name.mid(1);
        if (path.endsWith(stampReplyEnd) && !path.contains(QLatin1Char('/')) && !named.contains(path))
            named.append(path);
    }
    return named;
}

void requireNamed(const QStringList& named, const QStringList& found, const QString& owner, Findings* findings)
{
    for (const QString& reply : named) {
        if (!found.contains(reply)) {
            qCritical().noquote() << "Case import: a time stamp that the case records is missing" << reply;
            noteMissing(reply, owner.isEmpty() ? replyOwner(reply) : owner, IntegrityCheck::Status::Incomplete,
                        findings);
        }
    }
}

void verifyCase(Bit7zWrapper& wrapper, const QString& workFolder, const QString& caseId, const QString& caseArchive,
                const QString& checkFolder, const QStringList& acquisitionArchives, Findings* findings)
{
    const QString summary = workFolder + QLatin1Char('/') + caseId + stampSummaryEnd;
    const QString reply = summary + QStringLiteral(".tsr");
    const auto present = [](const QString& path) {
        const QFileInfo info(path);
        return info.isFile() && !info.isSymLink() && info.size() > 0;
    };
    // Without its reply the case was sealed without a time stamp; a reply
    // without its request is checked all the same.
    const bool stamped = present(reply);
    // A missing request beside a present reply makes the case Incomplete; a missing reply makes it
    // Unstamped. When both are missing, two problems are added but the case keeps one verdict.
    for (const QString& suffix : {QStringLiteral(".tsq"), QStringLiteral(".tsr")}) {
        const QString name = caseId + stampSummaryEnd + suffix;
        if (present(workFolder + QLatin1Char('/') + name))
            continue;
        qCritical().noquote() << "Case import: the case's time stamp is missing" << logName(name);
        noteMissing(name, caseId, stamped ? IntegrityCheck::Status::Incomplete : IntegrityCheck::Status::Unstamped,
                    findings);
    }
    if (stamped)
        verifyReply(summary, reply, caseId + stampReplyEnd, caseId, findings);
    QStringList found;
    // The empty owner makes each reply count for the acquisition in its own name, not for the
    // case.
    verifyArchive(wrapper, caseArchive, Acquisition::Prefix, true, checkFolder, QString(), &found, findings);
    const QString hashListName = caseId + QStringLiteral("-hashlist.txt");
    QStringList named;
    // The folder is made here as well, because verifyArchive returns before creating it when the
    // archive has no replies.
    if (QDir().mkpath(checkFolder) && wrapper.extractFile(caseArchive, hashListName, checkFolder, QString(), {}))
        named = hashListReplies(checkFolder + QLatin1Char('/') + hashListName);
    requireNamed(named, found, QString(), findings);
    // An acquisition whose summary was never stamped holds, but nothing proves
    // when it was sealed.
    const QString archiveEnd = QStringLiteral("-archive.zip");
    for (const QString& archive : acquisitionArchives) {
        const QString acquisitionReply = archive.chopped(archiveEnd.size()) + stampReplyEnd;
        // "A-1-archive.zip" leads to "A-1-summary.json.tsr". A reply that the hash list names is
        // skipped even when absent, since requireNamed has already reported it as Incomplete; this
        // loop adds just those that neither the archive nor the list knows.
        if (!archive.endsWith(archiveEnd) || found.contains(acquisitionReply) || named.contains(acquisitionReply))
            continue;
        qWarning().noquote() << "Case import: a package was sealed without the time stamp of its summary"
                             << acquisitionReply;
        noteMissing(acquisitionReply, replyOwner(acquisitionReply), IntegrityCheck::Status::Unstamped, findings);
    }
}

} // namespace CaseImportTimestamps
