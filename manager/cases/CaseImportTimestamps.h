#pragma once

#include "core/integrity/IntegrityCheck.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class Bit7zWrapper;

// The RFC 3161 time stamps of an imported case's acquisitions and evidence,
// checked in the import's working folder before anything is published: every
// reply found must verify against its summary, and every reply that the case's
// records name (the case hash list for the acquisitions, each acquisition's chain
// of custody for its evidence) must be there. Each problem names the stamp by
// what it stamps in the case.
namespace CaseImportTimestamps {

struct Findings
{
    QStringList problems; // each names its stamp
    // How many of the problems are stamps that hold only by the signer
    // certificate they carry, of an authority that this machine does not trust,
    // and the file that takes trusted authorities' certificates.
    int untrusted = 0;
    QString trustFile;
    // The CA certificates that those stamps need, each once: subject and
    // fingerprint, as TimestampCheck::authority gives them.
    QList<QPair<QString, QString>> authorities;
    // What the stamps say of each package (the case, an acquisition) that a
    // problem belongs to, as the integrity check would mark it: Altered for a
    // stamp that does not verify, Untrusted for one of an untrusted authority,
    // Unstamped for a package whose summary was never stamped, Incomplete for
    // one missing that the case records or not checked.
    QMap<QString, IntegrityCheck::Status> verdicts;
    // The files found altered in each package, by their names in the package.
    QMap<QString, QStringList> alteredFiles;

    // The package's verdict made to say at least what the status says
    // (IntegrityCheck::markRank); the files go with an Altered status.
    void judge(const QString& package, IntegrityCheck::Status status, const QStringList& files = {});
};

// The reply checked against the summary it stamps; what does not hold is added
// to *findings under the reply's file name, and judged for the owner (the
// package it belongs to).
void verifyReply(const QString& summary, const QString& reply, const QString& name, const QString& owner,
                 Findings* findings);

// The replies ("<prefix>…-summary.json.tsr") of an archive, at its root only or
// at any depth, each verified against the summary beside it; the file names of
// the replies found are added to *found. The entries are extracted below the
// check folder, which the caller removes. Each reply belongs to the owner, or
// with an empty owner to the package it names.
void verifyArchive(Bit7zWrapper& wrapper, const QString& archive, const QString& prefix, bool rootOnly,
                   const QString& checkFolder, const QString& owner, QStringList* found, Findings* findings);
// The time stamps of a case package extracted into the working folder: the
// case's own (its request and reply beside the summary, the reply verified),
// then the acquisitions' at the root of the case archive, which must include
// each that the case hash list names; an acquisition archive of the list given
// ("<id>-archive.zip") without its reply is Unstamped. The entries are
// extracted below the check folder, which the caller removes.
void verifyCase(Bit7zWrapper& wrapper, const QString& workFolder, const QString& caseId, const QString& caseArchive,
                const QString& checkFolder, const QStringList& acquisitionArchives, Findings* findings);
// The replies that a case hash list names at its root.
QStringList hashListReplies(const QString& hashList);
// A problem for each named reply that was not found, owned as verifyArchive owns it.
void requireNamed(const QStringList& named, const QStringList& found, const QString& owner, Findings* findings);
// The package that a reply ("<id>-summary.json.tsr") names.
QString replyOwner(const QString& name);

} // namespace CaseImportTimestamps
