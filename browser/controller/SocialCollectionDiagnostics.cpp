#include "browser/controller/SocialCollectionDiagnostics.h"

void SocialCollectionDiagnostics::failed(const QString& evidenceId)
{
    if (!m_failed.contains(evidenceId))
        m_failed.append(evidenceId);
}
