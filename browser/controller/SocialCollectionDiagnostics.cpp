#include "browser/controller/SocialCollectionDiagnostics.h"

#include <QFile>

void SocialCollectionDiagnostics::failed(const QString& evidenceId)
{
    if (!m_failed.contains(evidenceId))
        m_failed.append(evidenceId);
}

bool SocialCollectionDiagnostics::appendDebugWarning(bool enabled, const QString& path, const QString& text)
{
    if (!enabled || m_failed.isEmpty() || m_warningWritten)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray line = text.arg(m_failed.join(QStringLiteral(", "))).toUtf8() + '\n';
    if (file.write(line) != line.size() || !file.flush())
        return false;
    m_warningWritten = true;
    return true;
}
