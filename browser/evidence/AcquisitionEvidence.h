#pragma once

#include "browser/evidence/EvidenceBaseline.h"
#include "core/records/Enums.h"

#include <QHash>
#include <QImage>
#include <QSharedPointer>
#include <QString>

class Event;
class EvidenceController;

// The evidence pipeline of an acquisition: keeps the baselines of the captures
// in progress, stores their images as evidence and finalises an evidence.
//
// This form records each image file with its chain-of-custody event and, as
// finalisation, checks that the evidence folder holds its files; hashing,
// summaries, packaging, reports and time stamps are not part of it.
class AcquisitionEvidence
{
public:
    explicit AcquisitionEvidence(EvidenceController* controller);
    AcquisitionEvidence(const AcquisitionEvidence&) = delete;
    AcquisitionEvidence& operator=(const AcquisitionEvidence&) = delete;

    QSharedPointer<const EvidenceBaseline> baseline(const QString& evidenceId) const;
    // Keeps the baseline under its evidence id, replacing an older one, only
    // when its image was stored.
    void retainBaseline(const QSharedPointer<const EvidenceBaseline>& baseline);
    void retireBaseline(const QString& evidenceId);

    // Saves the image as PNG under the evidence path of the current evidence and
    // records it; with `last` the evidence is then finalised. False when a step
    // failed.
    bool AddScreenshot(QImage& image, const QString& urlLeft, const QString& urlRight, const QString& userAgentLeft,
                       const QString& userAgentRight, const QString& titleLeft, const QString& titleRight,
                       const Enums::EvidenceType& type, const int& index, const bool& last);
    // Finalises the current evidence while the interface thread keeps processing
    // events; false when the evidence holds no file or the session is gone.
    bool FinalizeEvidence(const QString& urlLeft, const QString& urlRight, const QString& userAgentLeft,
                          const QString& userAgentRight, const QString& titleLeft, const QString& titleRight,
                          const Enums::EvidenceType& type);

    // Persists an event created through the event model; false (and the event
    // leaves the model) when it was not stored.
    bool addToChainOfCustody(Event* event, bool addToHistory) const;

private:
    EvidenceController* const m_controller;
    QHash<QString, QSharedPointer<const EvidenceBaseline>> m_baselines;
};
