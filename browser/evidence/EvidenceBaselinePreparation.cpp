#include "browser/evidence/EvidenceBaselinePreparation.h"

#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QTimer>

EvidenceBaselinePreparation::EvidenceBaselinePreparation(QObject* owner) : QObject(owner) {}

EvidenceBaselinePreparation* EvidenceBaselinePreparation::start(
    QObject* owner, EvidenceBaseline baseline, QQuickItem* item, const QRect& region, const QSize& size,
    std::function<std::function<QJsonArray(const QUrl&)>()> responseReaderProvider, std::function<bool()> isCurrent,
    std::function<bool(QImage&, const EvidenceBaseline&)> persistImage, Completion completion, int settleMs,
    std::function<bool()> consentReady, int deadlineMs)
{
    Q_UNUSED(responseReaderProvider)
    Q_UNUSED(consentReady)
    Q_UNUSED(deadlineMs)
    auto* preparation = new EvidenceBaselinePreparation(owner);
    preparation->m_baseline = std::move(baseline);
    preparation->m_item = item;
    preparation->m_region = region;
    preparation->m_size = size;
    preparation->m_isCurrent = std::move(isCurrent);
    preparation->m_persistImage = std::move(persistImage);
    preparation->m_completion = std::move(completion);
    QTimer::singleShot(std::max(0, settleMs), preparation, &EvidenceBaselinePreparation::grab);
    return preparation;
}

void EvidenceBaselinePreparation::cancel(const QString& reason)
{
    finish({}, reason);
}

void EvidenceBaselinePreparation::grab()
{
    if (m_finished)
        return;
    if (m_isCurrent && !m_isCurrent()) {
        finish({}, QStringLiteral("evidence_replaced"));
        return;
    }
    if (!m_item) {
        finish({}, QStringLiteral("image_unavailable"));
        return;
    }
    const QSize size = m_size.width() < 0 || m_size.height() < 0 ? m_item->size().toSize() : m_size;
    const QSharedPointer<QQuickItemGrabResult> result = m_item->grabToImage(size);
    if (!result) {
        finish({}, QStringLiteral("image_unavailable"));
        return;
    }
    connect(result.data(), &QQuickItemGrabResult::ready, this, [this, result] { store(result->image()); });
    QTimer::singleShot(ImageTimeoutMs, this, [this] { finish({}, QStringLiteral("image_timeout")); });
}

void EvidenceBaselinePreparation::store(QImage image)
{
    if (m_finished)
        return;
    if (image.isNull()) {
        finish({}, QStringLiteral("image_unavailable"));
        return;
    }
    if (!m_region.isNull()) {
        if (!image.rect().contains(m_region)) {
            finish({}, QStringLiteral("region_unavailable"));
            return;
        }
        image = image.copy(m_region);
    }
    if (m_isCurrent && !m_isCurrent()) {
        finish({}, QStringLiteral("evidence_replaced"));
        return;
    }
    if (!m_persistImage || !m_persistImage(image, m_baseline)) {
        finish({}, QStringLiteral("image_persistence_failed"));
        return;
    }
    m_baseline.imageCaptured = true;
    if (m_isCurrent && !m_isCurrent()) {
        finish({}, QStringLiteral("evidence_replaced"));
        return;
    }
    finish(QSharedPointer<const EvidenceBaseline>::create(m_baseline), QString());
}

void EvidenceBaselinePreparation::finish(QSharedPointer<const EvidenceBaseline> baseline, const QString& reason)
{
    if (m_finished)
        return;
    m_finished = true;
    deleteLater();
    if (Completion completion = std::exchange(m_completion, nullptr))
        completion(std::move(baseline), reason);
}
