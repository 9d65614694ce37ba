#pragma once

#include "manager/cases/CaseClosure.h"
#include "manager/cases/CaseClosureJournal.h"

#include <QString>

// Whether the files and the case database bear out what a closure record says,
// before recovery acts on it. The record is a file beside the case: whatever it
// claims, recovery removes or publishes only what it names by digest, and only
// in a state that the recorded closure can have left:
// - the case database holds the state before the closure or the closure's own
//   (Verified: only the closure's); a closed state of an unfinished closure
//   comes with the working folder that every closure keeps until it ends;
// - from Publishing on, every product of the closure that is present is the one
//   the record names by its SHA-256, and the package at the final path is the
//   candidate or the package it replaces (Verified: the published package, which
//   lists a case package's entries and, when not encrypted, tests whole).
namespace CaseClosureProof {

// Why the record is not borne out; empty when it is.
QString check(const CaseClosurePaths& paths, const CaseClosureJournal::Entry& entry);

// The entries that every package of the case holds at its root.
QStringList requiredPackageEntries(const CaseClosurePaths& paths);

} // namespace CaseClosureProof
