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
    // With the switch on and some failure listed, appends the text ("%1": the
    // ids joined with ", ") as a line to the file, until one write succeeded.
    // False only when the write failed.
    bool appendDebugWarning(bool enabled, const QString& path, const QString& text);

private:
    QStringList m_failed;
    bool m_warningWritten = false;
};
