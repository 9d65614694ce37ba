// The screen target queries of a screen acquisition and the screenshots of the
// acquisition kinds without a web page: screen, mail and mobile.

#include "browser/controller/Kalvent.h"

#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/mobile/MobileController.h"
#include "browser/recording/GstRecorder.h"
#include "browser/startup/Configuration.h"
#include "core/records/Evidence.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/StoredReasons.h"
#include "shared/screencapture/ScreenCapture.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <utility>

namespace {

// Answers questions about the screen target and takes screenshots of a screen, a mail or a mobile
// device. A screen shot passes through a temporary snapshot file: screenshotScreen requests it
// from the recorder, and finishScreenScreenshot crops and stores it, directly or after the person
// has chosen a region. Mail and mobile shots share beginDeviceScreenshot and check their evidence
// id and generation after each step that may let another capture take over. The busy state keeps
// these captures apart, and endScreenAcquisition waits for a screen shot that is being stored.
constexpr int DeviceScreenshotDelayMs = 100;
constexpr int ScreenSnapshotSettleMs = 150;

// The target is rebuilt from the process environment at each call and not cached, so callers that
// need several of its values take one copy and read from that.
ScreenCapture::Target currentScreenTarget()
{
    return ScreenCapture::Target::fromEnvironment(QProcessEnvironment::systemEnvironment());
}

// The chain of custody's words of the target found gone now: the window that
// was recorded, as the case manager named it (else as its target does), or
// the monitor.
QString screenTargetGoneNote(const SessionInfo& session, const ScreenCapture::Target& target)
{
    // This is the moment the target was found gone, which may be later than the moment it went.
    const QString time = TimeStamp::ForCustody(QDateTime::currentDateTimeUtc());
    if (target.mode == QLatin1String("window")) {
        const QString title = session.screenCaptureWindowTitle();
        return QString::fromLatin1(CustodyText::RecordedWindowClosed)
            .arg(session.screenCaptureProcessName(), title.isEmpty() ? target.title : title, time);
    }
    const QString monitor = session.screenCaptureMonitorName();
    return QString::fromLatin1(CustodyText::RecordedScreenGone).arg(monitor.isEmpty() ? target.title : monitor, time);
}

// A window target has no fixed area, so for it the pixel size query answers (-1, -1) and the
// screen index query -1.
bool screenTargetHasArea(const ScreenCapture::Target& target)
{
    return target.mode == QLatin1String("screen") || target.mode == QLatin1String("region");
}

} // namespace

QString Kalvent::screenCaptureTitle() const
{
    return currentScreenTarget().title;
}

bool Kalvent::screenCaptureAvailable() const
{
    const ScreenCapture::Target target = currentScreenTarget();
    return target.valid() && ScreenCapture::Native::available(target);
}

// Gives an area only in region mode; a full screen or a window yields an empty rectangle.
// screenScreenshotRegion makes no such distinction and passes on whatever the target's logical
// region is.
QRectF Kalvent::screenRecordingRegion() const
{
    const ScreenCapture::Target target = currentScreenTarget();
    if (target.mode != QLatin1String("region"))
        return QRectF(0, 0, 0, 0);
    return ScreenCapture::logicalCaptureRegion(target);
}

QRectF Kalvent::screenScreenshotRegion() const
{
    return ScreenCapture::logicalCaptureRegion(currentScreenTarget());
}

QSize Kalvent::screenRecordingRegionPixelSize() const
{
    const ScreenCapture::Target target = currentScreenTarget();
    if (!screenTargetHasArea(target))
        return QSize(-1, -1);
    const QRect bounds = target.captureBounds();
    // QRect's right and bottom are the last pixels inside, hence the added 1: left 100 and width
    // 800 give right 899, and 899 - 100 + 1 is 800 again.
    return QSize(bounds.right() - bounds.left() + 1, bounds.bottom() - bounds.top() + 1);
}

int Kalvent::screenRecordingRegionScreen() const
{
    const ScreenCapture::Target target = currentScreenTarget();
    if (!screenTargetHasArea(target))
        return -1;
    const QRect bounds = target.captureBounds();
    // An empty rectangle has its right edge left of its left edge, so a target without real bounds
    // gets -1 and no screen is looked up.
    if (bounds.left() > bounds.right() || bounds.top() > bounds.bottom())
        return -1;
    return ScreenCapture::Native::screenIndex(target.id);
}

bool Kalvent::excludeCaptureWindow(const QVariant& window)
{
    Q_UNUSED(window)
    return false;
}

void Kalvent::screenshotScreen(bool region, const QRect& selectedRegion)
{
    if (!m_config->isScreenCapture() || !m_recorder || m_closing || m_isBusy)
        return;
    // A region of 0 by 0 means none was given. With region true the person then chooses on the
    // snapshot; with region false the whole picture is taken.
    const bool nullRegion = selectedRegion.width() == 0 && selectedRegion.height() == 0;
    if (!nullRegion) {
        const QSize pixels = screenRecordingRegionPixelSize();
        // A given region counts in pixels from the target's own corner and must fit completely. On
        // a 1920 by 1080 target, a region at x 1900 with width 40 ends at 1939, beyond the last
        // column 1919, and is refused before anything turns busy.
        const bool accepted = region && selectedRegion.left() <= selectedRegion.right() &&
                              selectedRegion.top() <= selectedRegion.bottom() &&
                              QRect(0, 0, pixels.width(), pixels.height()).contains(selectedRegion);
        if (!accepted) {
            emit screenSnapshotFailed();
            return;
        }
    }
    m_screenshotRegionMode = region;
    setBusyText(tr("Taking\nScreenshot"));
    setIsBusy(true);
    emit screenSnapshotCapturing(true);
    // The picture waits for the window to react to the capturing signal: one turn of the event
    // loop handles pending changes, sync passes them to the window system, and the settle time
    // lets them reach the screen.
    QTimer::singleShot(0, this, [this, region, selectedRegion] {
        QGuiApplication::sync();
        QTimer::singleShot(ScreenSnapshotSettleMs, this, [this, region, selectedRegion] {
            // The session may have begun to close during the wait. The capturing signal and the
            // busy state are then taken back below, since no snapshot callback will do it.
            if (!m_closing && m_recorder) {
                const QPointer<Kalvent> self(this);
                m_recorder->requestSnapshot([self, region, selectedRegion](const QString& path) {
                    // From here the callback is responsible for the snapshot file. With the
                    // controller gone or closing nobody would pick it up, so it is deleted on the
                    // spot.
                    if (!self) {
                        if (!path.isEmpty())
                            QFile::remove(path);
                        return;
                    }
                    emit self->screenSnapshotCapturing(false);
                    if (self->m_closing) {
                        if (!path.isEmpty())
                            QFile::remove(path);
                        self->setIsBusy(false);
                        return;
                    }
                    if (path.isEmpty()) {
                        self->setIsBusy(false);
                        emit self->screenSnapshotFailed();
                        return;
                    }
                    self->m_pendingScreenSnapshotPath = path;
                    // The choice of a region is still open, so the function stops here with the
                    // busy state on and the path kept. Both are released when
                    // finishScreenScreenshot is called with the chosen region or with a null one.
                    if (region && selectedRegion.width() == 0 && selectedRegion.height() == 0) {
                        emit self->screenSnapshotReady(QUrl::fromLocalFile(path));
                        return;
                    }
                    self->finishScreenScreenshot(selectedRegion);
                });
                return;
            }
            emit screenSnapshotCapturing(false);
            setIsBusy(false);
        });
    });
}

void Kalvent::finishScreenScreenshot(const QRect& region)
{
    if (m_pendingScreenSnapshotPath.isEmpty())
        return;
    // Taking the path out of the member makes a second call return at the check above. The picture
    // is read completely into memory before its file is deleted, so the exits further down leave
    // no temporary file to clear.
    const QString path = std::exchange(m_pendingScreenSnapshotPath, QString());
    QImage image(path);
    if (!QFile::remove(path))
        qWarning().noquote() << "The screen snapshot file could not be removed:" << path;
    if (m_screenshotRegionMode) {
        // A null region is a cancelled selection: the snapshot is dropped.
        if (region.isNull()) {
            setIsBusy(false);
            return;
        }
        // The null test has to come first, because a null region is also empty and a cancelled
        // choice would otherwise be told as a failure. A snapshot that could not be read has an
        // empty area, contains no region and is refused here too.
        if (region.isEmpty() || !image.rect().contains(region)) {
            qWarning() << "Screen region screenshot refused: the region" << region << "is not inside the snapshot"
                       << image.size();
            setIsBusy(false);
            emit screenSnapshotFailed();
            return;
        }
        image = image.copy(region);
    }
    if (m_closing) {
        setIsBusy(false);
        return;
    }
    if (image.isNull()) {
        qWarning().noquote() << "The screen snapshot could not be read:" << path;
        setIsBusy(false);
        emit screenSnapshotFailed();
        return;
    }
    const Enums::EvidenceType type =
        m_screenshotRegionMode ? Enums::EvidenceType::Regionshot : Enums::EvidenceType::Screenshot;
    // The evidence id is made only now, when there is a picture to store, so a cancelled or
    // refused region uses none.
    m_session->setEvidenceId(TimeStamp::ForFileName(Evidence::Prefix));
    m_session->setEvidenceType(type);
    if (m_forensics) {
        m_forensics->resetCaptureContext();
        m_forensics->CurrentSide = Enums::SideTypes::NoSide;
    }
    // While this is set, endScreenAcquisition only notes its reason and leaves the session open,
    // so the session does not end in the middle of storing. The noted reason is acted on at the
    // end of this function.
    m_screenSnapshotStoring = true;
    const bool stored = m_evidence && m_evidence->AddScreenshot(image, QString(), QString(), QString(), QString(),
                                                                QString(), QString(), type, 0, true);
    if (stored)
        addEvidenceMetaIfNeeded();
    else
        evidenceNotStored(m_session->evidenceId());
    m_screenSnapshotStoring = false;
    setIsBusy(false);
    if (!stored)
        emit screenSnapshotFailed();
    if (m_pendingScreenEndReason >= 0 && !m_closing)
        endSession(m_pendingScreenEndReason);
}

// Notes the reason, stops the recorder and ends the session, unless a screenshot is being stored,
// in which case finishScreenScreenshot ends it afterwards.
void Kalvent::endScreenAcquisition(int reason)
{
    if (!m_config->isScreenCapture() || m_closing)
        return;
    m_pendingScreenEndReason = reason;
    // The target is examined only for a reason other than 0. A note already written is kept, so
    // its time stays that of the first finding.
    if (reason != 0 && m_screenTargetGoneNote.isEmpty() && !screenCaptureAvailable())
        m_screenTargetGoneNote = screenTargetGoneNote(*m_session, currentScreenTarget());
    if (m_recorder)
        m_recorder->requestStop();
    if (!m_screenSnapshotStoring)
        endSession(reason);
}

// Opens a mail or mobile screenshot and returns its generation, which together with the evidence
// id lets baselineOwns tell this capture from a later one. The pointer is written without a check
// and must not be null.
quint64 Kalvent::beginDeviceScreenshot(QString* evidenceId)
{
    *evidenceId = TimeStamp::ForFileName(Evidence::Prefix);
    m_session->setEvidenceId(*evidenceId);
    m_session->setEvidenceType(Enums::EvidenceType::Screenshot);
    const quint64 generation = nextCaptureGeneration();
    setIsScreenshot(true);
    setIsBusy(true);
    setBusyText(tr("Taking\nScreenshot"));
    return generation;
}

QString Kalvent::deviceScreenshotBasePath() const
{
    return m_storage->EvidencePath(0, Enums::EvidenceType::Screenshot, QString(), Enums::SideTypes::NoSide, true,
                                   Enums::AppTypes(SystemVars::GetInstance()->appType));
}

void Kalvent::screenshotMail(const QVariant& window)
{
    if (m_closing || m_isBusy)
        return;
    QString evidenceId;
    const quint64 generation = beginDeviceScreenshot(&evidenceId);
    // The item can be destroyed during the delay before the picture is taken; the guarded pointer
    // then gives null instead of a dangling address.
    const QPointer<QQuickItem> item = qobject_cast<QQuickItem*>(window.value<QObject*>());
    QTimer::singleShot(DeviceScreenshotDelayMs, this, [this, evidenceId, generation, item] {
        // A capture that has been replaced leaves without touching the busy state, which is no
        // longer its own to reset.
        if (!baselineOwns(evidenceId, generation))
            return;
        const QString basePath = deviceScreenshotBasePath();
        const QString imagePath = basePath + QStringLiteral(".png");
        const QImage image = m_forensics ? m_forensics->getScreenShot(item.data(), false) : QImage();
        if (!baselineOwns(evidenceId, generation))
            return;
        CheckedSaveFile file(imagePath, CheckedSaveFile::Content::Evidence);
        // The order of these tests keeps an incomplete picture from being committed: commit is
        // reached only after the PNG has been written in full. A null image fails at save, and is
        // told below as a mail that could not be pictured and not as a storage error.
        if (!file.open() || !image.save(&file.device(), "PNG") || !file.commit()) {
            qCritical().noquote() << "Kalvent failed to save the mail screenshot" << imagePath << file.errorString();
            captureNotStored(evidenceId,
                             image.isNull()
                                 ? QStringLiteral("the mail could not be pictured")
                                 : QString::fromLatin1(StoredReason::CannotSave).arg(imagePath, file.errorString()));
            setIsScreenshot(false);
            setIsBusy(false);
            return;
        }
        const bool recorded =
            m_evidence && m_evidence->AddScreenshotMail(basePath, imagePath, Enums::EvidenceType::Screenshot, 0, true);
        if (!baselineOwns(evidenceId, generation))
            return;
        if (recorded)
            addEvidenceMetaIfNeeded();
        else
            evidenceNotStored(evidenceId);
        setIsScreenshot(false);
        setIsBusy(false);
    });
}

void Kalvent::screenshotMobile(const QVariant& window)
{
    Q_UNUSED(window)
    if (m_closing || m_isBusy)
        return;
    QString evidenceId;
    const quint64 generation = beginDeviceScreenshot(&evidenceId);
    QTimer::singleShot(DeviceScreenshotDelayMs, this, [this, evidenceId, generation] {
        if (!baselineOwns(evidenceId, generation))
            return;
        const QString basePath = deviceScreenshotBasePath();
        const QString imagePath = basePath + QStringLiteral(".png");
        if (m_mobileController)
            m_mobileController->screenshot(imagePath);
        if (!baselineOwns(evidenceId, generation))
            return;
        // The controller's call gives no result that is looked at here, so the file itself is the
        // proof. Without a controller no file is written, and the capture ends on this same
        // failure path.
        if (!isNonEmptyArtifact(imagePath, QStringLiteral("mobile screenshot"))) {
            captureNotStored(evidenceId,
                             QStringLiteral("the device's screenshot %1 is missing or empty").arg(imagePath));
            setIsScreenshot(false);
            setIsBusy(false);
            return;
        }
        const bool recorded = m_evidence && m_evidence->AddScreenshotMobile(basePath, imagePath,
                                                                            Enums::EvidenceType::Screenshot, 0, true);
        if (!baselineOwns(evidenceId, generation))
            return;
        if (recorded)
            addEvidenceMetaIfNeeded();
        else
            evidenceNotStored(evidenceId);
        setIsScreenshot(false);
        setIsBusy(false);
    });
}
