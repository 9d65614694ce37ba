#pragma once

#include <QJsonArray>
#include <QStringList>

// The evidence ids of a session whose social-media metadata could not be
// collected, in the order of their first failure.
class SocialCollectionDiagnostics
{
public:
    // Appends the id unless it is listed.
    void failed(const QString& evidenceId);
    // Drops the id again: its evidence was removed.
    void forget(const QString& evidenceId) { m_failed.removeAll(evidenceId); }
    QStringList failedEvidenceIds() const { return m_failed; }
    // With the switch on and some failure listed, appends the text ("%1": the
    // ids joined with ", ") on a line of its own to the file, until one write
    // succeeded. False only when the write failed.
    bool appendDebugWarning(bool enabled, const QString& path, const QString& text);
    // The non-empty "code" texts of the array's objects, each once, in order.
    static QStringList codes(const QJsonArray& diagnostics);

private:
    QStringList m_failed;
    bool m_warningWritten = false;
};
