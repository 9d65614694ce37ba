// What a person is shown of an acquisition sealed: the completion box of its
// warnings, also of one sealed as the case manager ended (shown at the next
// start), and the review prompt that follows, a batch's next address after it.

#include "manager/control/KalventController.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/RecordTextTable.h"
#include "core/records/SessionInfo.h"
#include "core/util/DisplayText.h"
#include "manager/launch/AcquisitionRunRecord.h"

#include <QDebug>
#include <QDir>

#include <utility>

void KalventController::logCompletion(const QString& acquisitionId, const AcquisitionRunRecord::Completion& completion)
{
    // An unattended run has nobody to read the message: the log says it too,
    // once, as the acquisition is sealed.
    if (!completion.warnings.isEmpty())
        qWarning().noquote() << "Acquisition completed with warnings:" << acquisitionId
                             << completion.warnings.trimmed().replace(QLatin1Char('\n'), QLatin1String(" | "));
}

QString KalventController::showCompletion(const QString& acquisitionId,
                                          const AcquisitionRunRecord::Completion& completion)
{
    // The errors file and the tools write English: each line stands in its own
    // direction inside the window's language, a stored text of the program's
    // own in that language with its values (paths, addresses) each one run
    // that a wrapped line never breaks, as the browser's notices show them.
    // What was noted is also why the review prompt asks for a review.
    QStringList lines = completion.warnings.split(QLatin1Char('\n'));
    QStringList reasons;
    for (QString& line : lines) {
        if (line.isEmpty())
            continue;
        const bool blank = line.trimmed().isEmpty();
        // A line of a program's own words that no stored text matches: its
        // paths and addresses are values all the same.
        const QString stored = RecordTexts::shownWithValues(line);
        line = DisplayText::firstStrong(
            DisplayText::unbrokenValues(stored == line ? DisplayText::pathsIsolated(line) : stored));
        if (!blank)
            reasons.append(line);
    }
    if (completion.warnings.isEmpty())
        return QString();
    // Identifiers, paths and file names keep their order in a right-to-left
    // window, each one run that the dialog keeps whole on its line or cuts
    // in the middle.
    QString message = tr("Acquisition: %1\n\nSaved archive:\n%2")
                          .arg(DisplayText::leftToRight(acquisitionId),
                               DisplayText::leftToRight(QDir::toNativeSeparators(completion.archive)));
    if (completion.packagingReport)
        message += tr("\n\nPackaging error report inside the archive:\n%1")
                       .arg(DisplayText::leftToRight(ArchiveRecoveryReport::FileName));
    if (!completion.errorsFile.isEmpty())
        message += tr("\n\nAcquisition error log:\n%1").arg(DisplayText::leftToRight(completion.errorsFile));
    message += QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    callView("showAcquisitionWarnings", tr("ACQUISITION COMPLETED WITH WARNINGS"), message);
    return reasons.join(QLatin1Char('\n'));
}

void KalventController::showUnseenCompletion(const QString& caseId, const QString& acquisitionId,
                                             const AcquisitionRunRecord::Completion& completion)
{
    qInfo().noquote() << "The warnings of an acquisition sealed as the case manager ended are shown now"
                      << acquisitionId;
    const QString reasons = showCompletion(acquisitionId, completion);
    if (!reasons.isEmpty())
        callView("showReview", caseId, acquisitionId, reasons);
}

void KalventController::completeAcquisition()
{
    const QString reasons = std::exchange(m_reviewReasons, QString());
    m_systemGuard.deactivate();
    // A program that ends offers nothing more; an acquisition sealed after an
    // interruption belongs to no automated run or batch of this start.
    if (m_endRequested)
        return;
    const bool reviewable = m_launchedAcquisition && !m_launchedAcquisition->corrupted() && m_selectedCase;
    const auto offerReview = [&] {
        callView("showReview", m_selectedCase->internalId(), m_launchedAcquisition->uid(), reasons);
    };
    if (m_sealingInterrupted) {
        if (reviewable)
            offerReview();
        return;
    }
    if (m_session->isKasm() || !m_automationFile.isEmpty())
        endAutomation();
    if (!m_batchQueue.isEmpty()) {
        // One with warnings is offered for review as a single one is; the
        // batch's next prompt waits for that prompt.
        if (reviewable && !reasons.isEmpty())
            offerReview();
        nextBatch();
        return;
    }
    if (reviewable)
        offerReview();
}
