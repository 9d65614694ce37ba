#pragma once

#include "manager/cases/CaseClosure.h"

#include <QList>
#include <QString>

// What a closure that did not end (the program was killed, the machine stopped)
// left behind, finished or undone from its journal: a closure recorded as
// verified is finished (its case stays closed with its package), any other is
// rolled back (the case open again, its package as before, every product of the
// attempt removed). A journal is acted on only when the files and the case
// database bear it out (CaseClosureProof); otherwise nothing is touched and the
// journal is set aside, audited, for a person to look at the case. Leftovers are
// removed by their exact names only (regular files and folders of this user,
// never through a link, each removal audited).
namespace CaseClosureRecovery {

struct Outcome
{
    enum class Kind {
        Nothing,
        RolledBack,
        Finished,
        SetAside,   // the journal was not borne out: nothing changed, the journal kept aside
        Unreadable, // the journal cannot be read: nothing changed; a person may set it aside
        Failed      // the journal was borne out, but acting on it failed: kept in place
    };
    Kind kind = Kind::Nothing;
    QString caseId;
    QString error;     // SetAside, Unreadable, Failed: why
    QString asidePath; // SetAside: where the journal is now
};

// The journal of the case resolved and its leftovers removed; the caller holds
// the case-files lock of the case.
Outcome recover(const CaseClosurePaths& paths, const QString& copyFolder);

// Whatever is at the journal's path moved aside (never followed), audited with
// the reason and the origin ("program", "user"); SetAside, or Failed when it
// could not be moved. The caller holds the case-files lock of the case.
Outcome setAside(const CaseClosurePaths& paths, const QString& reason, const QString& origin);

// What earlier attempts of an open case left beside and below the case folder
// and in the temporary folder; the caller holds the case-files lock and has
// seen that no journal is there. False when an entry stayed.
bool removeLeftovers(const CaseClosurePaths& paths);

// Every case of the user folder that has a journal, a journal being written or a
// lock file: each case's lock is taken (a case held by a running program is
// left alone) and its journal resolved; the lock of a killed holder goes.
QList<Outcome> recoverAll(const QString& userFolder, const QString& tempFolder, const QString& copyFolder);

} // namespace CaseClosureRecovery
