#pragma once

#include "core/integrity/IntegrityCheck.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The copies of sealed files that a case folder keeps and the windows read in
// their place (summaries and blockchain receipts of the case, of its
// acquisitions and of their evidence), against what the last integrity check
// found of them and what they hold now.
class SealedCopies
{
    Q_DECLARE_TR_FUNCTIONS(SealedCopies)

public:
    // The digest of a copy that cannot be read.
    static inline const QString Unreadable = QStringLiteral("?");

    // A compared copy: its path, the SHA-256 (lower-case hexadecimal) of the
    // sealed file, the one the last check found of the copy (the sealed one
    // when it matched) and the one it has now (empty: no file now; Unreadable).
    struct Copy
    {
        QString path;
        QString sealed;
        QString found;
        QString now;

        bool differsNow() const { return !now.isEmpty() && now != sealed; }
        bool foundDiffering() const { return found != sealed; }
    };

    // The SHA-256 of each file now: empty for one that is no file, Unreadable
    // for one that cannot be read. Reads every file: for a worker.
    static QHash<QString, QString> digestsNow(const QStringList& paths);
    // The compared copies that differ from their sealed files now, or did at
    // the check: `now` gives what each holds, as last read (a copy never read is
    // taken to hold what the check found). A copy that is no file any more
    // differs from nothing, unless the check found it differing.
    static QList<Copy> differing(const QList<IntegrityCheck::ComparedCopy>& compared,
                                 const QHash<QString, QString>& now);
    // Those of one record (a case, an acquisition or an evidence): its summary
    // and receipt in the folder.
    static QList<Copy> ofRecord(const QList<Copy>& copies, const QString& recordFolder, const QString& recordId);
    // What a detail panel says of the differing copies, each by its whole path
    // with the sealed digest and the copy's apart; empty when none differs.
    // `shown`: those of them that the panel reads its values from; the note
    // says so while one of them differs now.
    static QString note(const QList<Copy>& differing, const QList<Copy>& shown);
    // The lines of a differing copy's digests, each digest in its own
    // direction on a line of its own: the sealed file's and the copy's as the
    // check found it.
    static QString sealedDigest(const QString& digest);
    static QString digestAtCheck(const QString& digest);
};
