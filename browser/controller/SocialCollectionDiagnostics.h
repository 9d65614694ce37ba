#pragma once

#include <QStringList>

// The evidence ids of a session whose social-media metadata could not be
// collected, in the order of their first failure.
class SocialCollectionDiagnostics
{
public:
    // Appends the id unless it is listed.
    void failed(const QString& evidenceId);
    QStringList failedEvidenceIds() const { return m_failed; }

private:
    QStringList m_failed;
};
