/*
 * Compares a parsed closure record with the case database and the files on disk, and answers with
 * the first contradiction found, or with an empty string. The database comes first; a Started
 * record needs no more than that. From Publishing on the products and the package are compared by
 * digest, and a Verified record also has its package opened and listed.
 * CaseClosureRecovery::recover() acts on the record only after an empty answer.
 */
#include "manager/cases/CaseClosureProof.h"

#include "core/archive/Bit7zWrapper.h"
#include "manager/cases/CaseStatePersistence.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace CaseClosureProof {

namespace {

// lstat() does not follow links, so a link counts as present even if its target is gone. It then
// fails the digest comparison instead of being passed over as absent.
bool proofPresent(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// A link to a folder does not count, as lstat() looks at the link itself.
bool proofOwnFolder(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid();
}

// The last part of a path, used in the messages and also as the name of an entry at the root of
// the package.
QString proofName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The published package as a closure of the case made it: its entries listed
// without the password, and tested whole when nothing in it is encrypted.
QString proofPackageProblem(const CaseClosurePaths& paths)
{
    Bit7zWrapper reader;
    QList<ArchiveItem> items;
    bool encrypted = false;
    ArchiveReadError error;
    if (!reader.listItems(paths.finalPackage, QString(), &items, &encrypted, &error))
        return QStringLiteral("the package %1 cannot be read as a ZIP archive: %2")
            .arg(proofName(paths.finalPackage), error.message);
    // The whole entry path must equal the bare file name, so a file of that name in a subfolder of
    // the archive does not count, nor does a folder or a link with the right name.
    for (const QString& required : requiredPackageEntries(paths)) {
        const bool listed = std::any_of(items.cbegin(), items.cend(), [&](const ArchiveItem& item) {
            return item.path == required && !item.isFolder && !item.isSymLink && !item.isHardLink;
        });
        if (!listed)
            return QStringLiteral("the package %1 holds no %2").arg(proofName(paths.finalPackage), required);
    }
    // No password is at hand during recovery, so an encrypted package is not tested. For it the
    // proof rests on the listing here and on the digest that check() compared before.
    if (!encrypted && !reader.testArchive(paths.finalPackage, QString()))
        return QStringLiteral("the package %1 does not pass its test").arg(proofName(paths.finalPackage));
    return {};
}

} // namespace

// Derived from the closure's paths, so the names follow the case. Their order decides which
// missing entry is reported first.
QStringList requiredPackageEntries(const CaseClosurePaths& paths)
{
    return {proofName(paths.innerArchive), proofName(paths.summary), proofName(paths.reportPdf),
            proofName(paths.reportJson)};
}

// Expects an entry that read() returned as Present; the state is not tested again here.
QString check(const CaseClosurePaths& paths, const CaseClosureJournal::Entry& entry)
{
    using CaseClosureJournal::Stage;
    QString status;
    qint64 closureMs = 0;
    QString error;
    if (!CaseStatePersistence::read(paths.caseDatabase, paths.caseId, &status, &closureMs, &error))
        return QStringLiteral("the case database cannot be read: %1").arg(error);
    // The status alone would not do, since the case may have been closed by another closure. With
    // closureMs 5000 in the record, a case closed at 5000 was closed by this closure, and one
    // closed at 4000 was not.
    const bool closedByIt = status == QLatin1String("Closed") && closureMs == entry.closureMs;
    const bool asBefore = status == entry.previousStatus && closureMs == entry.previousClosureMs;
    if (entry.stage == Stage::Verified && !closedByIt)
        return QStringLiteral("the case database does not hold the closure that the record names as verified "
                              "(it holds \"%1\", closed at %2)")
            .arg(status)
            .arg(closureMs);
    // Before Verified the database may be on either side of its own update, so both states are
    // accepted. Anything else means that the case has changed since the record was written.
    if (entry.stage != Stage::Verified && !closedByIt && !asBefore)
        return QStringLiteral("the case database holds neither the state before the recorded closure nor the "
                              "closure's own (it holds \"%1\", closed at %2)")
            .arg(status)
            .arg(closureMs);
    // A closure keeps its working folder from before it writes the closed state
    // until it has ended: a closed case without one is no unfinished closure.
    if (entry.stage != Stage::Verified && closedByIt && !proofOwnFolder(paths.stagingFolder))
        return QStringLiteral("the case database holds a closure, but the working folder that an unfinished "
                              "closure keeps is missing");

    // A Started record names no digests, so there is nothing to compare the files with.
    if (entry.stage == Stage::Started)
        return {};
    // Goes through the fixed list, not through the record's entries, so that a file the record
    // does not name is found too. A recorded product that is missing is accepted, since the
    // closure may have stopped while files were being moved or removed.
    for (const CaseClosureJournal::Product product : CaseClosureJournal::Products) {
        const QString path = CaseClosureJournal::productPath(paths, product);
        if (!proofPresent(path))
            continue;
        const QString recorded = entry.products.value(product);
        if (recorded.isEmpty())
            return QStringLiteral("%1 is not one of the files that the record names").arg(proofName(path));
        // For a link, a folder or another user's file the digest is empty. It then differs from
        // the recorded one, which is not empty at this point, and the record is refused.
        if (CaseClosureJournal::fileDigest(path) != recorded)
            return QStringLiteral("%1 is not the file that the record names (its SHA-256 differs)")
                .arg(proofName(path));
    }
    // An absent package has the empty digest. At Verified that differs from the recorded one and
    // is refused; at Publishing it is allowed, as the old package may have been moved aside before
    // the new one was in place.
    const bool packagePresent = proofPresent(paths.finalPackage);
    const QString package = packagePresent ? CaseClosureJournal::fileDigest(paths.finalPackage) : QString();
    if (entry.stage == Stage::Verified) {
        if (package != entry.package)
            return QStringLiteral("the package %1 is not the one the closure verified (its SHA-256 differs)")
                .arg(proofName(paths.finalPackage));
        // The loop above passes over missing products, so the summary needs a test of its own.
        if (!entry.products.contains(CaseClosureJournal::Product::Summary) || !proofPresent(paths.summary))
            return QStringLiteral("the case summary %1 that the package describes is missing")
                .arg(proofName(paths.summary));
        return proofPackageProblem(paths);
    }
    // The test for an empty previousPackage matters when none was replaced: a link at the final
    // path also has an empty digest and would otherwise pass as the previous package.
    if (packagePresent && package != entry.package &&
        (entry.previousPackage.isEmpty() || package != entry.previousPackage))
        return QStringLiteral("the package %1 is neither the closure's candidate nor the package it replaces")
            .arg(proofName(paths.finalPackage));
    return {};
}

} // namespace CaseClosureProof
