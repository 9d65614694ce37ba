/*
 * Keeps the state file path and answers each question about alteration with false.
 */
#include "manager/casefiles/IntegrityVerifier.h"

IntegrityVerifier::IntegrityVerifier(const QString& stateFilePath, QObject* parent)
    : QObject(parent), m_stateFilePath(stateFilePath)
{}

bool IntegrityVerifier::isAltered(const QString&) const
{
    return false;
}
