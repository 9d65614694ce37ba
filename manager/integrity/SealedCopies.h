#pragma once

#include "core/integrity/IntegrityCheck.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The copies of sealed files that a case folder keeps and the windows read in
// their place (summaries and blockchain receipts of the case, of its
// acquisitions and of their evidence), against what the last integrity check
// found of them.
class SealedCopies
{
    Q_DECLARE_TR_FUNCTIONS(SealedCopies)

public:
    // The compared copies that differ from their sealed files: those the check
    // found differing, and those whose bytes differ now (actual: the digest now,
    // else the one found). A copy that is no file any more shows nothing and
    // differs from nothing, unless the check found it differing.
    static QList<IntegrityCheck::ComparedCopy> differing(const QList<IntegrityCheck::ComparedCopy>& compared);
    // Those of the evidence: its summary and receipt in the folder.
    static QList<IntegrityCheck::ComparedCopy> ofEvidence(const QList<IntegrityCheck::ComparedCopy>& copies,
                                                          const QString& evidenceFolder, const QString& evidenceId);
    // What a detail panel says of the differing copies, each by its path below
    // the folder with both digests; empty when none differs.
    static QString note(const QList<IntegrityCheck::ComparedCopy>& differing, const QString& folder);
};
