/*
 * Keeps a duplicate-free list of evidence ids, puts it into one warning line of a notes file, and
 * reads the codes out of a diagnostics array.
 */
#include "browser/controller/SocialCollectionDiagnostics.h"

#include "core/records/AcquisitionErrorNotes.h"

#include <QJsonObject>

void SocialCollectionDiagnostics::failed(const QString& evidenceId)
{
    if (!m_failed.contains(evidenceId))
        m_failed.append(evidenceId);
}

bool SocialCollectionDiagnostics::appendDebugWarning(bool enabled, const QString& path, const QString& text)
{
    if (!enabled || m_failed.isEmpty() || m_warningWritten)
        return true;
    // The flag below is set only after a successful append, so a failed write is tried again at
    // the next call, with the ids listed by then.
    if (!AcquisitionErrorNotes::append(path, text.arg(m_failed.join(QStringLiteral(", ")))))
        return false;
    m_warningWritten = true;
    return true;
}

QStringList SocialCollectionDiagnostics::codes(const QJsonArray& diagnostics)
{
    QStringList result;
    for (const QJsonValue& value : diagnostics) {
        const QJsonValue code = value.toObject().value(QStringLiteral("code"));
        if (code.isString() && !code.toString().isEmpty() && !result.contains(code.toString()))
            result.append(code.toString());
    }
    return result;
}
