/*
 * Compares the digests recorded by an integrity check for copies in the case folder with digests
 * read from the disk now, and words the differences for the user. The paths of the compared copies
 * go through digestsNow, whose map differing joins with the check's records. ofRecord narrows that
 * list to one record's own files, and note turns both lists into text. Nothing is kept between
 * calls, so the digests are only as fresh as the map passed in.
 */
#include "manager/integrity/SealedCopies.h"

#include "core/records/BlockChain.h"
#include "core/records/Hash.h"
#include "core/util/DisplayText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QHash<QString, QString> SealedCopies::digestsNow(const QStringList& paths)
{
    QHash<QString, QString> digests;
    for (const QString& path : paths) {
        if (digests.contains(path))
            continue;
        // An empty digest means that no regular file is at the path; a folder there counts as
        // missing too.
        if (!QFileInfo(path).isFile()) {
            digests.insert(path, QString());
            continue;
        }
        const QString digest = Hash::FileChecksum(path, QCryptographicHash::Sha256).toLower();
        // A file that exists but gives no digest gets its own marker, so that it is not taken for
        // a missing one.
        digests.insert(path, digest.isEmpty() ? Unreadable : digest);
    }
    return digests;
}

QList<SealedCopies::Copy> SealedCopies::differing(const QList<IntegrityCheck::ComparedCopy>& compared,
                                                  const QHash<QString, QString>& now)
{
    QList<Copy> found;
    for (const IntegrityCheck::ComparedCopy& compare : compared) {
        const auto read = now.constFind(compare.path);
        // A path absent from the map keeps the digest found by the check, whereas one mapped to an
        // empty digest counts as gone now.
        const Copy copy{compare.path, compare.sealed, compare.actual, read == now.constEnd() ? compare.actual : *read};
        if (copy.differsNow() || copy.foundDiffering())
            found.append(copy);
    }
    return found;
}

QList<SealedCopies::Copy> SealedCopies::ofRecord(const QList<Copy>& copies, const QString& recordFolder,
                                                 const QString& recordId)
{
    const QString folder = QDir::cleanPath(recordFolder);
    const QStringList names{recordId + IntegrityCheck::summarySuffix, recordId + BlockChain::RawFileSuffix};
    QList<Copy> own;
    for (const Copy& copy : copies) {
        const QFileInfo file(copy.path);
        // Folder and name must both match, so a file of the same name in a subfolder is left out.
        // Paths are compared as text, without resolving links.
        if (QDir::cleanPath(file.absolutePath()) == folder && names.contains(file.fileName()))
            own.append(copy);
    }
    return own;
}

QString SealedCopies::sealedDigest(const QString& digest)
{
    return tr("SHA2_256 of the sealed file: %1").arg(DisplayText::leftToRight(digest));
}

QString SealedCopies::digestAtCheck(const QString& digest)
{
    return tr("SHA2_256 of the copy at the check: %1").arg(DisplayText::leftToRight(digest));
}

QString SealedCopies::note(const QList<Copy>& differing, const QList<Copy>& shown)
{
    if (differing.isEmpty())
        return {};
    QStringList lines;
    for (const Copy& copy : differing) {
        const QString path = DisplayText::leftToRight(QDir::toNativeSeparators(copy.path));
        // A present difference comes first: a copy that differed at the check and still does gets
        // only this entry.
        if (copy.differsNow()) {
            lines << tr("Copy in the case folder differs from the sealed file: %1").arg(path)
                  << sealedDigest(copy.sealed)
                  << tr("SHA2_256 of the copy now: %1").arg(DisplayText::leftToRight(copy.now));
            continue;
        }
        // Found differing by the check, and no longer so: the mark stays until
        // a check finds it intact.
        lines << tr("At the last integrity check, the copy in the case folder differed from the sealed file: %1")
                     .arg(path)
              << sealedDigest(copy.sealed) << digestAtCheck(copy.found)
              << (copy.now.isEmpty() ? tr("The copy is no longer in the case folder.")
                                     : tr("The copy matches the sealed file now; the next integrity check will "
                                          "clear the mark."));
    }
    // This depends on the shown copies alone, so a difference elsewhere in the case adds its entry
    // above but not this line.
    if (std::any_of(shown.cbegin(), shown.cend(), [](const Copy& copy) { return copy.differsNow(); }))
        lines << tr("The values shown here are read from the copy in the case folder, not from the sealed package.");
    return lines.join(QLatin1Char('\n'));
}
