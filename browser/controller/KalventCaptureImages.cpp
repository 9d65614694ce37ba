// What the capture engine hands back: every image into the current evidence
// (with the free-space check of long captures), the end of an engine capture,
// and page sources, as evidence or as the running record of browsing.

#include "browser/controller/Kalvent.h"

#include "browser/controller/RendererCrashNotice.h"
#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/startup/Configuration.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/ActionAudit.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/DisplayText.h"
#include "core/util/StoredReasons.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QQuickWebEngineProfile>
#include <QTimer>

namespace {

// Keys under which a baseline keeps the texts of each side of the view. They must match the "left"
// and "right" that other readers of a baseline pass to url() and errorPage().
const QString ImagesLeft = QStringLiteral("left");
const QString ImagesRight = QStringLiteral("right");

// Runs the function when the scope ends.
class ImagesScopeExit
{
public:
    explicit ImagesScopeExit(std::function<void()> action) : m_action(std::move(action)) {}
    // Runs on every way out of the scope, early returns included. Guards of one scope run in
    // reverse order of their declaration, and whatever an action captures by reference must be
    // declared before its guard.
    ~ImagesScopeExit() { m_action(); }
    // A copy would run the action a second time, for example counting one finalization down twice.
    ImagesScopeExit(const ImagesScopeExit&) = delete;
    ImagesScopeExit& operator=(const ImagesScopeExit&) = delete;

private:
    std::function<void()> m_action;
};

// The browsing record's file: the stamp of now, or the next millisecond whose
// file does not exist yet, so that no record replaces another.
QString imagesBrowsingRecordPath(const QString& folder)
{
    // The file name is the stamp itself, so a taken name is avoided by moving the stamp on: if
    // 20250101-120000999.txt exists, the next try is 20250101-120001000.txt, the carry being done
    // by the date arithmetic.
    const QString raw = TimeStamp::RawUTC();
    QDateTime stamp = TimeStamp::FromRawUTC(raw);
    QString path = QStringLiteral("%1/%2.txt").arg(folder, raw);
    // exists() follows links and is false for a link whose target is gone, so a link is asked for
    // separately and also counts as taken. A stamp that could not be parsed skips the loop, and
    // the first path is returned as it is.
    while (stamp.isValid() && (QFileInfo::exists(path) || QFileInfo(path).isSymLink())) {
        stamp = stamp.addMSecs(1);
        path = QStringLiteral("%1/%2.txt").arg(folder, stamp.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")));
    }
    return path;
}

} // namespace

void Kalvent::addScreenshotCallback(QImage& image, const Enums::EvidenceType& type, const int& index,
                                    const bool& isLast, QObject* context)
{
    // The engine knows the controller only as a QObject. The cast gives null for a null or foreign
    // context, and the image is then dropped. The result is not passed on, because addScreenshot
    // itself tells a storing failure and stops the capture.
    if (auto* controller = qobject_cast<Kalvent*>(context))
        controller->addScreenshot(image, type, index, isLast);
}

bool Kalvent::addScreenshot(QImage& image, const Enums::EvidenceType& type, const int& index, const bool& isLast)
{
    // An image that comes without a valid capture context is refused quietly: nothing is told,
    // since no running capture lost anything.
    if (image.isNull() || !m_forensics || !m_evidence || !m_forensics->captureContextValid())
        return false;
    // The address, agent and title of each side come from the baseline of the evidence, not from
    // the live views. The shared pointer held here keeps the baseline readable to the end of the
    // method, even if it is retired meanwhile.
    const QSharedPointer<const EvidenceBaseline> baseline = m_evidence->baseline(m_session->evidenceId());
    if (!baseline || !baselineOwns(baseline->evidenceId, baseline->sequence))
        return false;
    const bool stored =
        m_evidence->AddScreenshot(image, baseline->url(ImagesLeft), baseline->url(ImagesRight),
                                  baseline->userAgent(ImagesLeft), baseline->userAgent(ImagesRight),
                                  baseline->title(ImagesLeft), baseline->title(ImagesRight), type, index, isLast);
    // Asked again because the capture may have been ended or replaced while the image was being
    // stored. The flags and the progress window then belong to another capture and must not be
    // touched, whatever the result was.
    if (!baselineOwns(baseline->evidenceId, baseline->sequence))
        return false;
    if (!stored) {
        // The last image finalises the evidence: a crash of this capture then
        // ends with a failed finalization.
        if (isLast && m_rendererCrashOutcome != RendererCrashNotice::NoNotice &&
            baseline->evidenceId == m_rendererCrashEvidenceId)
            m_rendererCrashOutcome = RendererCrashNotice::FinalizationFailedAfterCrash;
        // Must come before the baseline is retired: captureNotStored looks the baseline up by this
        // id to name the page in the error row, and would find no address afterwards.
        evidenceNotStored(baseline->evidenceId);
        m_evidence->retireBaseline(baseline->evidenceId);
        // The cancel stops the engine from taking further images. With the status
        // UserCancellation, pageshotNotCompleted stays silent, so the failure told above is not
        // told a second time.
        m_forensics->setPageShotCancelled(true);
        m_forensics->setEndStatus(Forensics::UserCancellation);
        returnToIdle();
        closePageShotProgressIfAvailable(*m_engine);
        return false;
    }
    if (isLast) {
        // While one side of a split view is being taken, its last image ends only that side. The
        // evidence goes on, so navigation stays locked, no metadata is added and no crash outcome
        // is settled.
        if (m_forensics->CurrentSide != Enums::SideTypes::NoSide)
            return true;
        if (m_rendererCrashOutcome != RendererCrashNotice::NoNotice &&
            baseline->evidenceId == m_rendererCrashEvidenceId)
            m_rendererCrashOutcome = RendererCrashNotice::CaptureEndedAfterCrash;
        addEvidenceMetaIfNeeded();
        // A batch run has a single address to capture, so its session ends here, without unlocking
        // the window for a person.
        if (m_config->isBatch()) {
            qDebug() << "autoclosing bath after pageshot";
            endSession(1);
            return true;
        }
        setCanNavigate(true);
        // During a crawl the busy and screenshot flags are left set, since the next page follows
        // at once. The page is recorded before next() moves the crawler on to another address.
        if (m_crawler && m_crawler->isCrawling()) {
            recordCrawlPage(baseline->evidenceId, baseline->url(ImagesLeft));
            m_crawler->next();
        } else {
            setIsBusy(false);
            setIsScreenshot(false);
        }
        return true;
    }
    // Space is checked once per hundred images: indexes 0 to 249 give checks at 100 and 200. A
    // last image never gets here, as its branch has returned, so a capture that is ending does not
    // prompt.
    if (index > 0 && index % 100 == 0)
        runDiskSpaceCheck(baseline);
    return true;
}

void Kalvent::runDiskSpaceCheck(const QSharedPointer<const EvidenceBaseline>& baseline)
{
    // Holds the capture at this image until there is room, the person chooses Close, or the
    // capture is no longer the one of this baseline. The flag makes the resumed entry appear only
    // after a prompt, not on each check that passes.
    bool prompted = false;
    while (captureDiskSpaceStillValid(baseline)) {
        const CaptureDiskSpace::Snapshot snapshot = captureDiskSpaceSnapshot();
        if (!captureDiskSpaceStillValid(baseline))
            return;
        if (CaptureDiskSpace::hasEnoughSpace(snapshot)) {
            if (prompted)
                ActionAudit::write(QStringLiteral("capture_disk_space_resumed"),
                                   {{QStringLiteral("evidenceId"), baseline->evidenceId}});
            return;
        }
        prompted = true;
        ActionAudit::write(QStringLiteral("capture_disk_space_prompt"),
                           {{QStringLiteral("evidenceId"), m_session->evidenceId()},
                            {QStringLiteral("availableBytes"), snapshot.availableBytes},
                            {QStringLiteral("requiredBytes"), double(snapshot.requiredBytes)},
                            {QStringLiteral("valid"), snapshot.valid}});
        // A prompt function set on the controller takes the place of the message box, and its
        // answer is handled in the same way.
        const CaptureDiskSpace::Choice choice =
            diskSpacePrompt ? diskSpacePrompt(snapshot) : showDiskSpacePrompt(snapshot);
        ActionAudit::write(
            QStringLiteral("capture_disk_space_choice"),
            {{QStringLiteral("evidenceId"), m_session->evidenceId()},
             {QStringLiteral("choice"),
              choice == CaptureDiskSpace::Choice::Retry ? QStringLiteral("retry") : QStringLiteral("close")}});
        // The message box runs its own event loop, so the capture can end or be replaced while it
        // is open. The answer has been written to the audit by then, but is not applied to a
        // different capture.
        if (!captureDiskSpaceStillValid(baseline))
            return;
        if (choice != CaptureDiskSpace::Choice::Retry) {
            // Only remembers which evidence is to close the session. The session is ended by
            // finalize, once it has run for this same id, so that the images already taken can
            // still be finalized.
            m_diskSpaceCloseEvidenceId = baseline->evidenceId;
            recordEvent(new Event(Enums::EventType::System, QLatin1String(CustodyText::NoDiskSpace),
                                  Enums::EvidenceType::Unknown),
                        false);
            // The engine takes a cancel for the user's own: the reason follows it.
            m_forensics->setPageShotCancelled(true);
            m_forensics->setEndStatus(Forensics::LackOfSpace);
            return;
        }
    }
}

CaptureDiskSpace::Choice Kalvent::showDiskSpacePrompt(const CaptureDiskSpace::Snapshot& snapshot)
{
    QMessageBox box(QMessageBox::Warning, tr("Insufficient disk space"),
                    tr("Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current "
                       "evidence and closes the acquisition, preserving the files already captured."),
                    QMessageBox::Retry | QMessageBox::Close);
    // The text holds a folder path, and plain text keeps characters such as < or & in it from
    // being read as markup.
    box.setTextFormat(Qt::PlainText);
    // Sizes are shown in binary units: 1610612736 bytes divided by this give 1.5 GiB. A snapshot
    // that is not valid, or has a negative size, gets the other text instead of a figure.
    constexpr double gib = 1024.0 * 1024.0 * 1024.0;
    if (snapshot.valid && snapshot.availableBytes >= 0)
        box.setInformativeText(
            tr("Available: %1 GiB\nRequired reserve: %2 GiB\nLocation: %3")
                .arg(DisplayText::decimal(double(snapshot.availableBytes) / gib, 2),
                     DisplayText::decimal(double(snapshot.requiredBytes) / gib, 2),
                     DisplayText::leftToRight(QDir::toNativeSeparators(m_storage->AcquisitionDirecotry()))));
    else
        box.setInformativeText(tr("Disk space could not be checked. Reconnect the acquisition drive and select "
                                  "Retry, or Close to end the acquisition."));
    box.setDefaultButton(QMessageBox::Retry);
    // Pressing Escape or closing the box counts as Close, so dismissing it never resumes the
    // capture.
    box.setEscapeButton(QMessageBox::Close);
    box.setWindowModality(Qt::ApplicationModal);
    if (m_window) {
        // Asking for the id creates the native window. Before that windowHandle() is null, and the
        // box could not be tied to the main window before it is shown.
        box.winId();
        if (QWindow* handle = box.windowHandle())
            handle->setTransientParent(m_window);
    }
    return box.exec() == QMessageBox::Retry ? CaptureDiskSpace::Choice::Retry : CaptureDiskSpace::Choice::Cancel;
}

void Kalvent::finalizeFailureReset(qint64 attempt)
{
    // Shared by the failure ends of finalize, which call it after telling the error.
    returnToIdle();
    closePageShotProgressIfAvailable(*m_engine);
    traceElementAutoscroll(QStringLiteral("native-finalize-cleanup"), attempt, {});
    // Clears the running attempt only if it is still this one, so a newer element capture keeps
    // its number. For a capture that is not of an element the attempt is 0, and this changes
    // nothing.
    if (m_runningElementAttempt == attempt)
        m_runningElementAttempt = 0;
}

void Kalvent::finalize(const QString& pageSource)
{
    // The id and generation are kept from the start, because the session may name another evidence
    // before this method returns. Both are compared through baselineOwns after each long step.
    const QString evidenceId = m_session->evidenceId();
    const quint64 generation = m_captureGeneration;
    ++m_finalizationsInFlight;
    // Declared before the accounting guard, which reads it by reference when the method returns.
    // It turns true only once the evidence is finalized, so an early return after a renderer crash
    // counts as a failed finalization.
    bool succeeded = false;
    const bool invalidated = m_forensics && !m_forensics->stopReason.isEmpty();
    const ImagesScopeExit accounting([this, evidenceId, &succeeded] {
        if (m_rendererCrashOutcome != RendererCrashNotice::NoNotice && !evidenceId.isEmpty() &&
            evidenceId == m_rendererCrashEvidenceId)
            m_rendererCrashOutcome = succeeded ? RendererCrashNotice::CaptureEndedAfterCrash
                                               : RendererCrashNotice::FinalizationFailedAfterCrash;
        // This guard is declared first and so runs last: the crash notice is queued when the
        // outcome is settled, the baseline is retired and this finalization is no longer counted
        // as in flight.
        --m_finalizationsInFlight;
        queueRendererCrashNotice();
    });
    const ImagesScopeExit ownership([this, evidenceId, generation] {
        // Retired at the very end, since the failure branches still read the page's address from
        // the baseline. This is done even if another capture has taken over, while everything
        // after the ownership check is left to that capture.
        if (m_evidence)
            m_evidence->retireBaseline(evidenceId);
        if (!baselineOwns(evidenceId, generation))
            return;
        if (m_forensics)
            m_forensics->completeCaptureContext();
        setCanNavigate(true);
        // Completes a Close chosen at the disk-space prompt. The id is cleared first so that the
        // end is queued once, and the zero timer lets finalize and its guards return before the
        // session is torn down.
        if (!evidenceId.isEmpty() && m_diskSpaceCloseEvidenceId == evidenceId) {
            m_diskSpaceCloseEvidenceId.clear();
            QTimer::singleShot(0, this, [this] { endSession(2); });
        }
    });
    if (!m_forensics)
        return;
    const qint64 attempt = m_forensics->isDiv() ? m_runningElementAttempt : 0;
    traceElementAutoscroll(QStringLiteral("native-finalize"), attempt,
                           {{QStringLiteral("justScroll"), m_forensics->justScroll() ? 1 : 0}});
    // The session's end cut the capture off and told it so: it is neither
    // sealed nor recorded, also once the chain of custody has closed.
    if (m_closing)
        return;
    // A scroll without capture has nothing to store or finalize. The guards above still run, so
    // navigation is unlocked here as well.
    if (m_forensics->justScroll()) {
        qDebug() << "Kalvent::finalizeJustScroll";
        endJustScroll();
        return;
    }
    qDebug() << "Kalvent::finalize";
    // A capture that was stopped may have no source left to give: an empty one is then skipped and
    // the rest is still finalized. Without a stop reason an empty source is passed on, and
    // savePageSource fails it with its reason.
    if (m_forensics->doSource() && (!invalidated || !pageSource.isEmpty())) {
        QString error;
        const bool stored = savePageSource(pageSource, false, true, true, &error);
        // Comes before the result is looked at: if another capture has taken over, even a failure
        // is not told here, and the window's state is left alone.
        if (!baselineOwns(evidenceId, generation))
            return;
        if (!stored) {
            captureNotStored(evidenceId, error);
            traceElementAutoscroll(QStringLiteral("native-finalize-source-failed"), attempt,
                                   {{QStringLiteral("success"), false}});
            finalizeFailureReset(attempt);
            return;
        }
    }
    // Reached only when the source, if there was one to save, is stored and recorded, so an
    // evidence lacking its source is not finalized.
    if (m_forensics->doSource() || m_forensics->doScreenshots()) {
        const bool ok =
            m_evidence && m_evidence->FinalizeEvidence(m_forensics->urlLeft().toString(),
                                                       m_forensics->urlRight().toString(), m_config->lastDefaultAgent(),
                                                       m_config->lastSplitAgent(), m_forensics->pageTitleLeft(),
                                                       m_forensics->pageTitleRight(), m_session->evidenceType());
        if (!baselineOwns(evidenceId, generation))
            return;
        if (!ok) {
            evidenceNotStored(evidenceId);
            traceElementAutoscroll(QStringLiteral("native-finalize-evidence-failed"), attempt,
                                   {{QStringLiteral("success"), false}});
            finalizeFailureReset(attempt);
            return;
        }
        succeeded = true;
        addEvidenceMetaIfNeeded();
    }
    qDebug() << "Kalvent::finalize after FinalizeEvidence";
    traceElementAutoscroll(QStringLiteral("native-finalize-success"), attempt, {{QStringLiteral("success"), true}});
    setIsScreenshot(false);
    setIsBusy(false);
    closePageShotProgressIfAvailable(*m_engine);
    traceElementAutoscroll(QStringLiteral("native-finalize-cleanup"), attempt, {});
    if (m_runningElementAttempt == attempt)
        m_runningElementAttempt = 0;
    // The ownership guard is about to queue the session's end for the lack of space. Returning
    // here keeps the autoclose below from ending it as well, with another code.
    if (!evidenceId.isEmpty() && m_diskSpaceCloseEvidenceId == evidenceId)
        return;
    // A capture that was stopped for a reason does not close the session by itself.
    if (m_autoclose && !invalidated)
        endSession(1);
}

void Kalvent::savePageSourceCallback(const QString& html, const bool& isPageShot, const bool& isEvidence,
                                     const bool& isFullSource, QObject* context)
{
    qDebug() << "savePageSourceCallback savePageSource" << (isFullSource ? "true" : "false");
    auto* controller = qobject_cast<Kalvent*>(context);
    if (!controller) {
        qCritical() << "savePageSourceCallback received an invalid Kalvent object";
        return;
    }
    QString error;
    if (controller->savePageSource(html, isPageShot, isEvidence, isFullSource, &error))
        return;
    // A page source of the evidence is told as its capture's error; one of the
    // browsing record only logged.
    if (!isEvidence || !controller->m_forensics) {
        qWarning().noquote() << "The page source of the browsing record was not saved:" << error;
        return;
    }
    // Told before returnToIdle, while the current side and the baseline still describe the capture
    // that failed.
    controller->captureNotStored(controller->m_session->evidenceId(), error);
    // As for a failed image, the cancel comes first and the status after it, and the engine's
    // early end is then not told as a second error.
    controller->m_forensics->setPageShotCancelled(true);
    controller->m_forensics->setEndStatus(Forensics::UserCancellation);
    controller->returnToIdle();
    closePageShotProgressIfAvailable(*controller->m_engine);
}

bool Kalvent::savePageSource(const QString& html, const bool& isPageShot, const bool& isEvidence,
                             const bool& isFullSource, QString* error)
{
    Q_UNUSED(isPageShot)
    QString failure;
    // What went wrong, for the caller that asks, once it returns false.
    const ImagesScopeExit told([&failure, error] {
        // Runs on every return and overwrites the caller's text, with an empty one where no reason
        // was set. Callers must therefore go by the returned value and not by whether the text is
        // empty.
        if (error)
            *error = failure;
    });
    if (!m_forensics)
        return false;
    const Enums::EvidenceType type =
        isFullSource ? Enums::EvidenceType::AutoScrollPageSource : Enums::EvidenceType::PageSource;
    QString fileName;
    if (isEvidence) {
        fileName = m_storage->EvidencePath(0, type, QString(), m_forensics->CurrentSide, false,
                                           Enums::AppTypes(SystemVars::GetInstance()->appType)) +
                   QStringLiteral(".txt");
    } else {
        const QString folder =
            QStringLiteral("%1/%2").arg(m_storage->AcquisitionDirecotry(), QStringLiteral("Pages-Source-Code"));
        // The result is not looked at: if the folder could not be made, opening the file below
        // fails and gives the reason.
        QDir().mkpath(folder);
        fileName = imagesBrowsingRecordPath(folder);
    }
    // An empty source is refused before any file is opened, so it leaves neither a file nor a row.
    const QByteArray bytes = html.toUtf8();
    if (bytes.isEmpty()) {
        failure = QStringLiteral("the page gave an empty source");
        return false;
    }
    CheckedSaveFile file(fileName, CheckedSaveFile::Content::Evidence);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        failure = QString::fromLatin1(StoredReason::CannotCreate).arg(fileName, file.errorString());
        return false;
    }
    if (!file.write(bytes)) {
        failure = QString::fromLatin1(StoredReason::CannotWrite).arg(fileName, file.errorString());
        return false;
    }
    // A write that succeeded is not enough: the commit can still fail, and only after it is the
    // file on disk checked and named in the chain of custody.
    if (!file.commit()) {
        failure = QString::fromLatin1(StoredReason::CannotSave).arg(fileName, file.errorString());
        return false;
    }
    if (!isNonEmptyArtifact(fileName, QStringLiteral("page source"))) {
        failure = QString::fromLatin1(CustodyText::FileMissingOrEmpty).arg(fileName);
        return false;
    }
    // A right view that shares the main profile browses with the default agent, so the row must
    // name that one. In the other cases, also with no right view, the split agent is named.
    QQuickWebEngineView* rightView = m_forensics->_webViewRight;
    const QString agentRight = rightView && m_mainProfile && rightView->profile() == m_mainProfile
                                   ? m_config->lastDefaultAgent()
                                   : m_config->lastSplitAgent();
    // The order is fixed, as the rows below read it by index: 0 and 1 are the addresses, 2 and 3
    // the agents, 4 and 5 the titles, left before right in each pair.
    QStringList texts{m_forensics->urlLeft().toString(), m_forensics->urlRight().toString(),
                      m_config->lastDefaultAgent(),      agentRight,
                      m_forensics->pageTitleLeft(),      m_forensics->pageTitleRight()};
    // The source of one side names that side's page.
    if (isEvidence)
        texts = EvidenceSides::ownTexts(texts, m_forensics->CurrentSide);
    EventModel* model = eventModel();
    ChainOfCustody* writer = evidenceChainOfCustody();
    if (!model || !writer) {
        failure = QStringLiteral("the chain of custody is not open");
        return false;
    }
    // The row names the file with its digest; a source of the browsing record
    // is no evidence's (its file goes with its row, which owns it).
    EvidenceFile* sourceFile =
        isEvidence ? new EvidenceFile(fileName, m_storage->AcquisitionDirecotry(), type, m_session->evidenceId(), this)
                   : new EvidenceFile(fileName, m_storage->AcquisitionDirecotry(), type, m_session->acquisitionId());
    // An evidence's source of the engine's error page says that its file holds that page.
    const QString description =
        isEvidence
            ? evidenceFileRow(CustodyText::PageSourceSaved, CustodyText::ErrorPageSourceSaved, m_forensics->CurrentSide)
            : QLatin1String(CustodyText::PageSourceSaved);
    Event* event = model->CreateNew(Enums::EventType::System, description, texts.at(0), texts.at(1), texts.at(2),
                                    texts.at(3), texts.at(4), texts.at(5), sourceFile, m_session->evidenceType());
    // Set before the row is added, so that it is recorded with the mark.
    if (event && !isEvidence)
        event->fileOfNoEvidence = true;
    bool history = false;
    if (!event || !writer->Add(event, history)) {
        failure = QStringLiteral("the chain of custody could not record %1").arg(fileName);
        return false;
    }
    const QString domain = event->domain;
    // A plain source of the browsing record is not searched for posts and lists; one of an
    // evidence, or a full source, is.
    if (isEvidence || isFullSource) {
        qInfo() << "scrap and dump media";
        m_scrapper->scrap(html, m_forensics->url().toString());
        // What the page's posts and lists gave are files of the evidence, each
        // with its row (again when a later source adds to it).
        const QStringList scraped = m_scrapper->dump(
            QString(), QString(), QStringLiteral("%1/%2").arg(m_storage->EvidenceDirectory(), m_session->evidenceId()));
        // The first file that cannot be recorded ends the method. Rows added before it stay in the
        // chain, and the caller tells the whole source as not stored.
        for (const QString& path : scraped) {
            auto* scrapedFile = new EvidenceFile(path, m_storage->AcquisitionDirecotry(), Enums::EvidenceType::Summary,
                                                 m_session->evidenceId(), this);
            Event* scrapedEvent = model->CreateNew(
                Enums::EventType::System, QString::fromLatin1(CustodyText::FileSaved).arg(QFileInfo(path).fileName()),
                texts.at(0), texts.at(1), texts.at(2), texts.at(3), texts.at(4), texts.at(5), scrapedFile,
                m_session->evidenceType());
            bool scrapedHistory = false;
            if (!scrapedEvent || !writer->Add(scrapedEvent, scrapedHistory)) {
                failure = QStringLiteral("the chain of custody could not record %1").arg(path);
                return false;
            }
        }
    }
    // Only an evidence gets a summary. Its source file object has the controller as parent and can
    // still be used here, whereas that of the browsing record now belongs to its row.
    if (isEvidence) {
        // Takes off the ".txt" added above, so that "a/b.txt" gives the base "a/b" for the
        // summary's name.
        const QString base = fileName.chopped(4);
        const QString summary =
            sourceFile->fileInfo()->saveSummaryJson(base, QString(), m_session.get(), true, texts.at(0), domain,
                                                    QString(), QString(), m_config->isMobile(), &failure);
        if (summary.isEmpty() || !isNonEmptyArtifact(summary, QStringLiteral("page source summary"))) {
            // A reason given by saveSummaryJson is kept; this general one is used only when it
            // left none, or when the file it named turned out missing or empty.
            if (failure.isEmpty())
                failure = QStringLiteral("the page source summary %1 is missing or empty").arg(summary);
            return false;
        }
        auto* summaryFile = new EvidenceFile(summary, m_storage->AcquisitionDirecotry(), Enums::EvidenceType::Summary,
                                             m_session->evidenceId(), this);
        Event* summaryEvent = model->CreateNew(Enums::EventType::System, QLatin1String(CustodyText::SummarySaved),
                                               texts.at(0), texts.at(1), texts.at(2), texts.at(3), texts.at(4),
                                               texts.at(5), summaryFile, m_session->evidenceType());
        bool summaryHistory = false;
        // The summary has a row of its own, after that of the source. If it fails, the method
        // returns false although the source is recorded, and finalize then does not go on to
        // finalize the evidence.
        if (!summaryEvent || !writer->Add(summaryEvent, summaryHistory)) {
            failure = QStringLiteral("the chain of custody could not record %1").arg(summary);
            return false;
        }
    }
    qDebug() << " Kalvent::savePageSource end";
    return true;
}
