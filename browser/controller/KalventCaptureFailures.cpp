// Captures whose files could not be stored, and page shots that ended without
// their evidence sealed: told once per evidence in every form, taken out of
// the evidence list, and an unattended run goes on without waiting for them.

#include "browser/controller/Kalvent.h"

#include "browser/controller/CaptureProblemNotices.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/startup/Configuration.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "forensics/capture/Forensics.h"

#include <QDebug>
#include <QTimer>

namespace {

// What the capture was, as its error names it: the kind of the evidence and,
// for one side of the split view, that side.
QString unsavedCaptureWhat(Enums::EvidenceType type, Enums::SideTypes side)
{
    using Type = Enums::EvidenceType;
    const char* kind = CustodyText::ScreenshotCapture;
    switch (type) {
    case Type::Regionshot:
        kind = CustodyText::RegionCapture;
        break;
    case Type::Pageshot:
        kind = CustodyText::PageshotCapture;
        break;
    case Type::PageSource:
        kind = CustodyText::PageSourceCapture;
        break;
    case Type::AutoScrollPageSource:
    case Type::AutoScrollPageshot:
    case Type::AutoScrollPageSourcePageshot:
    case Type::DivAutoScrollPageSource:
    case Type::DivAutoScrollPageshot:
    case Type::DivAutoScrollPageSourcePageshot:
        kind = CustodyText::AutoscrollCapture;
        break;
    case Type::Video:
        kind = CustodyText::VideoCapture;
        break;
    case Type::FileDownload:
        kind = CustodyText::DownloadCapture;
        break;
    default:
        break;
    }
    const QString what = QLatin1String(kind);
    if (side == Enums::SideTypes::Left)
        return QString::fromLatin1(CustodyText::LeftSideCapture).arg(what);
    if (side == Enums::SideTypes::Right)
        return QString::fromLatin1(CustodyText::RightSideCapture).arg(what);
    return what;
}

} // namespace

void Kalvent::captureNotStored(const QString& evidenceId, const QString& reason, bool whole)
{
    if (!m_captureProblems || evidenceId.isEmpty())
        return;
    const Enums::EvidenceType type = m_session->evidenceType();
    const Enums::SideTypes side = m_forensics && !whole ? m_forensics->CurrentSide : Enums::SideTypes::NoSide;
    if (!m_captureProblems->captureNotSaved(evidenceId, unsavedCaptureWhat(type, side), reason))
        return;
    // Its files and chain of custody stay; only the evidence list forgets it.
    if (m_database && !m_database->DiscardUnsavedCaptureEvidence(evidenceId, type))
        qCritical().noquote() << "The capture that was not stored stays listed as evidence" << evidenceId
                              << m_database->lastError();
    // An unattended run does not wait for the capture: once the capture has
    // let go of the window, a batch run ends and an automatic test goes on to
    // its next address.
    QTimer::singleShot(0, this, [this, evidenceId] {
        if (m_closing)
            return;
        if (m_config->isBatch()) {
            endSession(1);
            return;
        }
        if (!m_testCaptureEvidenceId.isEmpty() && m_testCaptureEvidenceId == evidenceId) {
            m_testCaptureEvidenceId.clear();
            callView("nextTest");
        }
    });
}

void Kalvent::evidenceNotStored(const QString& evidenceId, bool whole)
{
    if (m_evidence && !m_evidence->lastError().isEmpty())
        captureNotStored(evidenceId, m_evidence->lastError(), whole);
}

void Kalvent::pageshotNotCompleted(const QString& evidenceId)
{
    if (!m_forensics || !m_evidence || !m_evidence->baseline(evidenceId))
        return;
    // A cancel of the person's own, or the disk-space prompt's close, is told already.
    const Forensics::EndStatus status = m_forensics->endStatus();
    if (status == Forensics::UserCancellation || status == Forensics::LackOfSpace)
        return;
    const QString reason = status == Forensics::CompletedScroll
                               ? QStringLiteral("the page shot ended before its last image was taken")
                               : m_forensics->endStatusAsString();
    captureNotStored(evidenceId, reason);
}

void Kalvent::mailSessionFailed(const QString& note)
{
    if (m_captureProblems)
        m_captureProblems->mailSessionFailed(note);
    else
        qWarning().noquote() << note;
}
