// The hand-over of one page snapshot from the page script to a worker, and
// the decoding of the page's answer: text from a web page, checked here.

#include "browser/social/SocialPostCapture.h"

#include "forensics/social/SocialPostMetadata.h"

#include <QJsonDocument>
#include <QMutexLocker>

#include <algorithm>

namespace {

const QString CapturedStatus = QStringLiteral("captured");

} // namespace

SocialPostCapture::Ticket::Ticket(const QUrl& pageUrl, int timeoutMs)
    : m_url(pageUrl), m_deadline(clampTimeout(timeoutMs), Qt::PreciseTimer)
{}

int SocialPostCapture::Ticket::clampTimeout(int timeoutMs)
{
    return std::clamp(timeoutMs, 1, MaximumTimeoutMs);
}

bool SocialPostCapture::Ticket::complete(const QString& status, const QJsonObject& snapshot)
{
    QMutexLocker lock(&m_mutex);
    if (m_done)
        return false;
    m_done = true;
    if (status == CapturedStatus && m_deadline.hasExpired()) {
        m_status = QStringLiteral("capture_timeout");
        m_snapshot = unavailableSnapshot(m_url, m_status);
    } else {
        m_status = status;
        m_snapshot = snapshot;
    }
    m_condition.wakeAll();
    return true;
}

bool SocialPostCapture::Ticket::completeSerialized(const QByteArray& serialized)
{
    QMutexLocker lock(&m_mutex);
    if (m_done)
        return false;
    m_done = true;
    if (m_deadline.hasExpired()) {
        m_status = QStringLiteral("capture_timeout");
        m_snapshot = unavailableSnapshot(m_url, m_status);
    } else {
        m_status = CapturedStatus;
        m_serialized = serialized.isEmpty() ? QByteArrayLiteral("null") : serialized;
    }
    m_condition.wakeAll();
    return true;
}

void SocialPostCapture::Ticket::timeOut()
{
    m_done = true;
    m_status = QStringLiteral("capture_timeout");
    m_snapshot = unavailableSnapshot(m_url, m_status);
    m_condition.wakeAll();
}

SocialPostCapture::Ticket::Outcome SocialPostCapture::Ticket::take()
{
    QString status;
    QJsonObject snapshot;
    QByteArray serialized;
    {
        QMutexLocker lock(&m_mutex);
        while (!m_done) {
            if (m_deadline.hasExpired()) {
                timeOut();
                break;
            }
            m_condition.wait(&m_mutex, m_deadline);
        }
        status = m_status;
        snapshot = m_snapshot;
        serialized = m_serialized;
    }
    if (status != CapturedStatus || serialized.isEmpty())
        return Outcome{status, snapshot};
    QString reason;
    QJsonObject parsed;
    if (serialized.size() > MaximumSnapshotBytes) {
        reason = QStringLiteral("snapshot_size_limit");
    } else {
        const QJsonDocument document = QJsonDocument::fromJson(serialized);
        parsed = document.object();
        if (!document.isObject()) {
            reason = QStringLiteral("snapshot_unavailable");
        } else {
            const QJsonValue expected = SocialPostMetadata::classifyUrl(m_url.toString()).value(QStringLiteral("url"));
            const QJsonValue observed = SocialPostMetadata::classifyUrl(parsed.value(QStringLiteral("url")).toString())
                                            .value(QStringLiteral("url"));
            if (expected != observed)
                reason = QStringLiteral("document_changed");
        }
    }
    if (!reason.isEmpty())
        return Outcome{reason, unavailableSnapshot(m_url, reason)};
    return Outcome{CapturedStatus, parsed};
}

bool SocialPostCapture::Ticket::finished() const
{
    QMutexLocker lock(&m_mutex);
    return m_done;
}

QJsonObject SocialPostCapture::unavailableSnapshot(const QUrl& pageUrl, const QString& code)
{
    QJsonObject snapshot;
    const QJsonValue url = SocialPostMetadata::classifyUrl(pageUrl.toString()).value(QStringLiteral("url"));
    if (!url.isUndefined())
        snapshot.insert(QStringLiteral("url"), url);
    snapshot.insert(QStringLiteral("observedAtUtc"), QString());
    snapshot.insert(QStringLiteral("scripts"), QJsonArray());
    snapshot.insert(QStringLiteral("dom"), QJsonArray());
    snapshot.insert(QStringLiteral("captureStatus"), code);
    snapshot.insert(QStringLiteral("captureDiagnostics"), QJsonArray{QJsonObject{{QStringLiteral("code"), code}}});
    return snapshot;
}
