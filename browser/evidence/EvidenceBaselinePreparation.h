#pragma once

#include "browser/evidence/EvidenceBaseline.h"

#include <QImage>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QSize>

#include <functional>

class QQuickItem;

// Prepares one evidence baseline: grabs the item after the settle time, keeps
// the region of the image, has the caller store it as the evidence's first image
// and hands the finished baseline to the completion. The completion runs exactly
// once: with the baseline and an empty reason, or with none and the reason of the
// failure or cancellation. The object deletes itself afterwards.
//
// This form neither waits for cookie consent nor evaluates social metadata.
class EvidenceBaselinePreparation : public QObject
{
    Q_OBJECT

public:
    using Completion = std::function<void(QSharedPointer<const EvidenceBaseline>, const QString&)>;

    static EvidenceBaselinePreparation*
    start(QObject* owner, EvidenceBaseline baseline, QQuickItem* item, const QRect& region, const QSize& size,
          std::function<std::function<QJsonArray(const QUrl&)>()> responseReaderProvider,
          std::function<bool()> isCurrent, std::function<bool(QImage&, const EvidenceBaseline&)> persistImage,
          Completion completion, int settleMs, std::function<bool()> consentReady, int deadlineMs);

    void cancel(const QString& reason);

    static constexpr int ImageTimeoutMs = 5000;

private:
    explicit EvidenceBaselinePreparation(QObject* owner);
    void grab();
    void store(QImage image);
    void finish(QSharedPointer<const EvidenceBaseline> baseline, const QString& reason);

    EvidenceBaseline m_baseline;
    QPointer<QQuickItem> m_item;
    QRect m_region;
    QSize m_size;
    std::function<bool()> m_isCurrent;
    std::function<bool(QImage&, const EvidenceBaseline&)> m_persistImage;
    Completion m_completion;
    bool m_finished = false;
};
