// Captures whose files could not be stored, and page shots that ended without
// their evidence sealed: told once per evidence in every form, taken out of
// the evidence list, and an unattended run goes on without waiting for them.
// An unattended capture of an address that did not load is not taken: told in
// every form, with no evidence. The engine's error page that a view shows is
// known, so that a capture a person takes of it names it.
// An evidence that could not be completed and is taken away leaves a row for
// each of its files that the chain of custody named.

#include "browser/controller/Kalvent.h"

#include "browser/controller/CaptureProblemNotices.h"
#include "browser/controller/VideoEvidenceCleanup.h"
#include "browser/custody/TabOpenings.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceBaseline.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/util/StoredReasons.h"
#include "forensics/capture/Forensics.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QDebug>
#include <QDir>
#include <QSet>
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

void Kalvent::captureNotStored(const QString& evidenceId, const QString& reason, bool whole,
                               const EvidenceBaseline* shown)
{
    // A step of a standalone download's evidence (its page's picture, its seal).
    if (!evidenceId.isEmpty() && evidenceId == m_standaloneDownloadId)
        return downloadNotStored(evidenceId, m_standaloneDownloadName, m_standaloneDownloadUrl, reason,
                                 CaptureProblemNotices::Advice::FixTheCause);
    const Enums::SideTypes side = m_forensics && !whole ? m_forensics->CurrentSide : Enums::SideTypes::NoSide;
    // The row names the page of the side it was taking, or both pages, as the
    // evidence's own rows do.
    QString url;
    QString url2;
    const QSharedPointer<const EvidenceBaseline> kept =
        shown || !m_evidence ? nullptr : m_evidence->baseline(evidenceId);
    if (const EvidenceBaseline* baseline = shown ? shown : kept.data()) {
        const QString left = baseline->url(QStringLiteral("left"));
        const QString right = baseline->url(QStringLiteral("right"));
        url = side == Enums::SideTypes::Right ? right : left;
        if (side == Enums::SideTypes::NoSide && !left.isEmpty())
            url2 = right;
        if (url.isEmpty())
            url = baseline->leftFallback;
    }
    tellNotStored(evidenceId, unsavedCaptureWhat(m_session->evidenceType(), side), reason, url,
                  CaptureProblemNotices::Advice::FixTheCause, url2);
}

void Kalvent::downloadNotStored(const QString& evidenceId, const QString& name, const QString& url,
                                const QString& reason, CaptureProblemNotices::Advice advice)
{
    tellNotStored(evidenceId, QString::fromLatin1(CustodyText::DownloadedFileCapture).arg(name, url), reason, url,
                  advice);
}

QString Kalvent::sessionEndCause() const
{
    if (!m_outsideEndCause.isEmpty())
        return m_outsideEndCause;
    return m_windowClosedEnd ? QString::fromLatin1(CustodyText::AcquisitionWindowClosed) : QString();
}

QString Kalvent::sessionEndedReason(SessionEndCut cut) const
{
    const bool download = cut == SessionEndCut::Download;
    const QString cause = sessionEndCause();
    if (!cause.isEmpty())
        return QString::fromLatin1(download ? StoredReason::SessionEndedBy : StoredReason::CaptureCutBySessionEndBy)
            .arg(cause);
    return QString::fromLatin1(download ? StoredReason::SessionEnded : StoredReason::CaptureCutBySessionEnd);
}

void Kalvent::tellNotStored(const QString& evidenceId, const QString& what, const QString& reason, const QString& url,
                            CaptureProblemNotices::Advice advice, const QString& url2)
{
    if (!m_captureProblems || evidenceId.isEmpty())
        return;
    const Enums::EvidenceType type = m_session->evidenceType();
    if (!m_captureProblems->captureNotSaved(evidenceId, what, reason, url, advice, url2))
        return;
    // Its files and chain of custody stay; only the evidence list forgets it.
    if (m_database && !m_database->DiscardUnsavedCaptureEvidence(evidenceId, type))
        qCritical().noquote() << "The capture that was not stored stays listed as evidence" << evidenceId
                              << m_database->lastError();
    // An unattended run does not wait for the capture: once the capture has
    // let go of the window, a batch run ends and an automatic test goes on to
    // its next address.
    // A crawl does not go on past a page whose capture was not stored.
    const QString page = url.isEmpty() && m_crawler ? m_crawler->currentUrl() : url;
    QTimer::singleShot(0, this, [this, evidenceId, page, reason] {
        if (m_closing)
            return;
        stopCrawl(page, reason.trimmed());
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

void Kalvent::notePageShown(QQuickWebEngineView* view, const QUrl& url, const QString& failure)
{
    if (failure.isEmpty()) {
        m_errorPages.remove(view);
        return;
    }
    // An entry of a view that is gone is never taken for another at its place.
    for (auto entry = m_errorPages.begin(); entry != m_errorPages.end();)
        entry = entry->view ? std::next(entry) : m_errorPages.erase(entry);
    m_errorPages.insert(view, {view, url, failure});
}

QString Kalvent::errorPageShown(const QQuickWebEngineView* view) const
{
    const auto found = m_errorPages.constFind(view);
    if (!view || found == m_errorPages.constEnd() || found->view != view)
        return QString();
    // A later page that the view already shows, while its load goes on, is no error page.
    return found->url == view->url() ? found->failure : QString();
}

QString Kalvent::evidenceFileRow(const char* row, const char* errorPageRow, Enums::SideTypes side) const
{
    const QSharedPointer<const EvidenceBaseline> shown =
        m_evidence ? m_evidence->baseline(m_session->evidenceId()) : nullptr;
    const QString page = side == Enums::SideTypes::Right ? QStringLiteral("right") : QStringLiteral("left");
    const QString reason = shown ? shown->errorPage(page) : QString();
    if (reason.isEmpty())
        return QLatin1String(row);
    return QString::fromLatin1(errorPageRow).arg(shown->url(page), endedSentence(reason));
}

void Kalvent::testPageNotLoaded(const QVariant& view)
{
    const QPointer<QQuickWebEngineView> guarded(qobject_cast<QQuickWebEngineView*>(view.value<QObject*>()));
    if (!guarded || m_closing)
        return;
    // The engine's error page is no capture of the address. Told after the
    // view's own row of the failed load, which the same signal records.
    QTimer::singleShot(0, this, [this, guarded] {
        if (!guarded || m_closing)
            return;
        const QString address = WebEngineLayer::withoutMarker(guarded->url().toString());
        const QString reason = errorPageShown(guarded);
        const auto tell = [this, address, reason] {
            if (m_closing)
                return;
            // A batch takes a page shot of its address, the automatic test a screenshot of each.
            const char* what = m_config->isBatch() ? CustodyText::PageshotCapture : CustodyText::ScreenshotCapture;
            if (m_captureProblems)
                m_captureProblems->captureNotTaken(QLatin1String(what), address, reason);
            if (m_config->isBatch())
                endSession(1);
            else
                callView("nextTest");
        };
        if (m_tabOpenings)
            m_tabOpenings->whenOpened(guarded.data(), tell);
        else
            tell();
    });
}

void Kalvent::evidenceNotStored(const QString& evidenceId, bool whole, const EvidenceBaseline* shown)
{
    if (m_evidence && !m_evidence->lastError().isEmpty())
        captureNotStored(evidenceId, m_evidence->lastError(), whole, shown);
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
        m_captureProblems->mailSessionFailed(note, userActionUrlWithoutView());
    else
        qWarning().noquote() << note;
}

void Kalvent::mailDownloadEndedEarly(const QString& note)
{
    if (m_captureProblems)
        m_captureProblems->mailDownloadEndedEarly(note, userActionUrlWithoutView());
    else
        qWarning().noquote() << note;
}

void Kalvent::mailDownloadEndedWithSession(const QString& note)
{
    if (m_captureProblems)
        m_captureProblems->mailDownloadEndedWithSession(note, userActionUrlWithoutView());
    else
        qWarning().noquote() << note;
}

void Kalvent::mailNoted(const QString& note, bool errorsFile)
{
    if (m_captureProblems)
        m_captureProblems->mailNoted(note, userActionUrlWithoutView(), errorsFile);
    else
        qInfo().noquote() << note;
}

void Kalvent::tellMail(const QString& message)
{
    if (m_captureProblems)
        m_captureProblems->mailTold(message);
}

void Kalvent::mailEvidenceNotStored(const QString& evidenceId, const QString& why)
{
    // A list that keeps the evidence (sealed as far as its archive) keeps its files.
    if (!m_database || !m_database->DiscardUnsavedCaptureEvidence(evidenceId, Enums::EvidenceType::Mail)) {
        qCritical().noquote() << "The mail evidence that could not be stored stays listed with its files" << evidenceId
                              << (m_database ? m_database->lastError() : QString());
        return;
    }
    if (!removeUncompletedEvidence(m_storage->EvidenceRootDirectory(), evidenceId, Enums::EvidenceType::Mail, why))
        qCritical().noquote() << "The files of the mail evidence that could not be stored were not all removed"
                              << evidenceId;
}

bool Kalvent::removeUncompletedEvidence(const QString& evidenceRoot, const QString& evidenceId,
                                        Enums::EvidenceType type, const QString& why)
{
    const bool removed = VideoEvidenceCleanup::removeFiles(evidenceRoot, evidenceId);
    QList<TableChainOfCustody::NamedFile> named;
    if (!m_database || !m_database->CustodyNamedFiles(&named)) {
        qCritical().noquote() << "The removed files of evidence" << evidenceId
                              << "could not be looked up in the chain of custody; their removal has no rows";
        return false;
    }
    // The rows name a file by its path below the acquisition's folder.
    const QString base = m_storage->AcquisitionDirecotry();
    const QString root = QDir::cleanPath(evidenceRoot);
    const auto key = [](const TableChainOfCustody::NamedFile& file) {
        return file.relativePath + QLatin1Char('\n') + file.sha2_256;
    };
    QSet<QString> removals;
    for (const TableChainOfCustody::NamedFile& file : named) {
        if (CustodyText::isEvidenceFileRemoval(file.description))
            removals.insert(key(file));
    }
    // The capture error's reason, where one was told of the evidence.
    const QString errorReason = m_captureProblems ? m_captureProblems->unsavedReason(evidenceId) : QString();
    const QString description = QString::fromLatin1(CustodyText::EvidenceFileRemoved)
                                    .arg(evidenceId, endedSentence(errorReason.isEmpty() ? why : errorReason));
    bool complete = removed;
    for (const TableChainOfCustody::NamedFile& file : named) {
        const QString path = QDir::cleanPath(base + file.relativePath);
        const QString below = path.startsWith(root + QLatin1Char('/')) ? path.mid(root.size() + 1) : QString();
        if (!VideoEvidenceCleanup::belongsTo(below.section(QLatin1Char('/'), 0, 0), evidenceId) ||
            removals.contains(key(file)))
            continue;
        removals.insert(key(file));
        const QFileInfo left(path);
        if (left.exists() || left.isSymLink()) {
            complete = false;
            continue;
        }
        auto* evidenceFile = new EvidenceFile(path, base, type, evidenceId, this);
        evidenceFile->RelativePath = file.relativePath;
        evidenceFile->fileInfo()->hashInfo()->setSha2_256(file.sha2_256);
        auto* event = new Event(Enums::EventType::System, description, file.url, QString(), QString(), QString(),
                                QString(), QString(), evidenceFile, type);
        event->fileOfNoEvidence = true;
        if (!recordEvent(event, false)) {
            qCritical().noquote() << "The removal of" << file.relativePath << "of evidence" << evidenceId
                                  << "has no row of the chain of custody";
            complete = false;
        }
    }
    return complete;
}
