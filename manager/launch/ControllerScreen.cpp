// Preparing a screen acquisition: its capture target, the pending start-up, the
// hiding and restoring of the main window.

#include "manager/control/KalventController.h"

#include "core/records/AcquisitionMetaKeys.h"
#include "core/records/SessionInfo.h"
#include "manager/launch/ScreenCaptureStartup.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

// Turns a source picked in the view into a capture target stored on an acquisition, then carries
// one pending start through to its result. configureScreenCapture checks and writes the target;
// startScreenAcquisition notes the pending acquisition with its parent and hands over to
// startBrowser; finishScreenAcquisitionStartup clears that state and emits the outcome. After a
// cancel, finishCancelledScreenAcquisition retries the removal of reserved files first, so the
// acquisition stays pending meanwhile.
Acquisition* screenAcquisitionFrom(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Acquisition*>())
        return value.value<Acquisition*>();
    return qobject_cast<Acquisition*>(value.value<QObject*>());
}

// Rounds half away from zero.
int screenRounded(double value)
{
    return int(std::round(value));
}

QString screenUnrecordableText()
{
    return KalventController::tr(
        "The selected application or screen could not be recorded. Try again or select another source.");
}

} // namespace

QVariantList KalventController::screenCaptureSources(bool applications)
{
    QVariantList list;
    for (const QVariantMap& source : ScreenCapture::Native::sources(applications))
        list.append(source);
    return list;
}

bool KalventController::screenRecordingSupported()
{
    return isWin() || ScreenCapture::Native::supported();
}

// The acquisition is touched only after every check has passed, so a false return leaves it as it
// was. The mode is an index: 0 screen, 1 region, 2 window.
bool KalventController::configureScreenCapture(const QVariant& value, int mode, const QVariantMap& source,
                                               const QRectF& region)
{
    Acquisition* acquisition = screenAcquisitionFrom(value);
    static const char* const modes[] = {"screen", "region", "window"};
    // Must come before the lookup in modes, where an index of 3 would read past the array.
    if (!acquisition || mode < 0 || mode > 2)
        return false;
    ScreenCapture::Target target;
    target.mode = QLatin1String(modes[mode]);
    bool ok = false;
    // The id travels as decimal text. Text that does not parse, or a missing entry, becomes id 0
    // and is left for target.valid() to judge.
    const quint64 id = source.value(QStringLiteral("id")).toString().toULongLong(&ok, 10);
    target.id = ok ? id : 0;
    target.processId = source.value(QStringLiteral("processId")).toUInt();
    target.title = source.value(QStringLiteral("name")).toString();
    // A source without this entry yields 0, the first screen.
    const int screenIndex = source.value(QStringLiteral("screenIndex")).toInt();

    if (target.mode == QLatin1String("region")) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screenIndex < 0 || screenIndex >= screens.size())
            return false;
        // The scale needs the bounds of the whole monitor, so a copy in screen mode is queried
        // while the target itself stays a region.
        ScreenCapture::Target monitor = target;
        monitor.mode = QStringLiteral("screen");
        const QRect native = monitor.valid() ? ScreenCapture::Native::bounds(monitor) : QRect();
        const QRect logical = screens.at(screenIndex)->geometry();
        // Empty geometry on either side would make the scale zero or divide by zero.
        if (native.width() <= 0 || native.height() <= 0 || logical.width() <= 0 || logical.height() <= 0)
            return false;
        // The region arrives in logical units and is stored in native pixels. With 2880 native and
        // 1920 logical pixels across, sx is 1.5: an x of 101 becomes 151.5 and rounds to 152, a
        // width of 200 becomes 300. Only the scale is applied; neither screen's origin enters.
        const double sx = double(native.width()) / logical.width();
        const double sy = double(native.height()) / logical.height();
        target.region = QRect(screenRounded(sx * region.x()), screenRounded(sy * region.y()),
                              screenRounded(sx * region.width()), screenRounded(sy * region.height()));
    }

    if (!target.valid() || !ScreenCapture::Native::available(target))
        return false;
    // A minimized window skips the bounds test. QRect's right edge is left + width - 1, so a width
    // of 1 passes and a width of 0 is refused.
    if (!ScreenCapture::Native::minimized(target)) {
        const QRect box = target.captureBounds();
        if (box.right() < box.left() || box.bottom() < box.top())
            return false;
    }

    const bool window = target.mode == QLatin1String("window");
    // Entries that do not fit the mode are written empty instead of being skipped; otherwise an
    // acquisition switched from window to screen would keep the old window title.
    acquisition->Meta.insert(AcquisitionMetaKeys::ScreenCaptureMode, target.mode);
    acquisition->Meta.insert(AcquisitionMetaKeys::ScreenCaptureProcessName,
                             window ? source.value(QStringLiteral("processName")).toString() : QString());
    acquisition->Meta.insert(AcquisitionMetaKeys::ScreenCaptureWindowTitle,
                             window ? source.value(QStringLiteral("name")).toString() : QString());
    acquisition->Meta.insert(AcquisitionMetaKeys::ScreenCaptureMonitorName,
                             window ? QString() : source.value(QStringLiteral("monitorName")).toString());
    acquisition->Meta.insert(AcquisitionMetaKeys::ScreenCaptureMonitorResolution,
                             ScreenCapture::monitorResolution(target));
    if (target.mode == QLatin1String("region"))
        acquisition->Meta.insert(AcquisitionMetaKeys::ScreenCaptureRegion, SessionInfo::regionText(target.region));
    else
        acquisition->Meta.remove(AcquisitionMetaKeys::ScreenCaptureRegion);
    acquisition->setType(ScreenCapture::AcquisitionType);
    acquisition->setDoVideoRecording(true);
    // Starts empty, so its keys are just what the target sets. They are kept on the acquisition as
    // NAME=value strings.
    QProcessEnvironment described;
    target.apply(described);
    QStringList entries;
    for (const QString& name : described.keys())
        entries.append(name + QLatin1Char('=') + described.value(name));
    acquisition->setProperty("screenCaptureEnvironment", entries);
    return true;
}

void KalventController::startScreenAcquisition(const QVariant& value)
{
    Acquisition* acquisition = screenAcquisitionFrom(value);
    if (!acquisition)
        return;
    if (screenAcquisitionPending()) {
        // A repeated request for the pending acquisition is ignored; a different one is told it
        // failed, and the pending start goes on undisturbed.
        if (m_pendingScreenAcquisition != acquisition)
            emit screenAcquisitionStartupFinished(acquisition, false,
                                                  tr("A screen acquisition is already starting. Please wait."));
        return;
    }
    // Set before the clean-up below, because finishScreenAcquisitionStartup reports nothing unless
    // an acquisition is pending.
    m_pendingScreenAcquisition = acquisition;
    m_pendingScreenPreviousParent = acquisition->parent();
    // Files left by an earlier failed start must go first. If they cannot, the artifacts object is
    // kept, so the next start tries again.
    if (m_startupArtifacts && !m_startupArtifacts->discard()) {
        qCritical() << "Previous failed screen acquisition still owns its files; not starting another writer";
        finishScreenAcquisitionStartup(false,
                                       tr("The failed acquisition files could not be removed. Please try again."));
        return;
    }
    m_startupArtifacts.reset();
    if (acquisition->type() == ScreenCapture::AcquisitionType)
        startBrowser(QVariant::fromValue(acquisition), false);
    else
        finishScreenAcquisitionStartup(false, QString());
}

// Does nothing when no acquisition is pending, so ordinary acquisitions may pass through it too.
void KalventController::finishScreenAcquisitionStartup(bool started, const QString& error)
{
    const QPointer<Acquisition> acquisition = m_pendingScreenAcquisition;
    if (!acquisition)
        return;
    // Success only lets go of the artifacts object, without discarding files. On failure it is
    // left to the caller, and the acquisition returns to its earlier parent.
    if (started)
        m_startupArtifacts.reset();
    else if (m_pendingScreenPreviousParent)
        acquisition->setParent(m_pendingScreenPreviousParent);
    // Cleared before the signal, so a slot that starts another acquisition at once is not refused
    // as already starting.
    m_pendingScreenAcquisition.clear();
    m_pendingScreenPreviousParent.clear();
    QString message;
    if (!started) {
        restoreScreenCaptureManager();
        callView("closeSpinner");
        message = error.isEmpty() ? screenUnrecordableText() : error;
    }
    emit screenAcquisitionStartupFinished(acquisition, started, message);
}

// Tries to discard the files at attempts 0 to 50 with 100 ms between them, so it gives up after
// about five seconds. The artifacts object then stays for startScreenAcquisition to try again.
void KalventController::finishCancelledScreenAcquisition(int attempt)
{
    if (!m_startupArtifacts || m_startupArtifacts->discard()) {
        m_startupArtifacts.reset();
        finishScreenAcquisitionStartup(false, QString());
        return;
    }
    if (attempt > 49) {
        qCritical() << "Failed screen acquisition cleanup could not complete; retry remains protected from "
                       "overwriting files";
        finishScreenAcquisitionStartup(false,
                                       tr("The failed acquisition files could not be removed. Please try again."));
        return;
    }
    const QSharedPointer<ScreenCapture::StartupArtifacts> artifacts = m_startupArtifacts;
    const QPointer<Acquisition> pending = m_pendingScreenAcquisition;
    // A QPointer turns null when its object is deleted. This flag tells "nothing was pending" from
    // "the pending one was deleted while waiting"; in the second case the retry stops.
    const bool hadPending = !pending.isNull();
    QTimer::singleShot(100, Qt::PreciseTimer, this, [this, artifacts, pending, hadPending, attempt] {
        const bool samePending =
            hadPending ? (pending && pending == m_pendingScreenAcquisition) : m_pendingScreenAcquisition.isNull();
        // A different artifacts object or pending acquisition means another start has taken over,
        // and its files must not be discarded here.
        if (m_startupArtifacts == artifacts && samePending)
            finishCancelledScreenAcquisition(attempt + 1);
    });
}

void KalventController::restoreScreenCaptureManager()
{
    // -1 means that no visibility is saved. It is put back before the window is touched, so a
    // second call has no effect.
    if (m_savedWindowVisibility == -1)
        return;
    const auto saved = QWindow::Visibility(m_savedWindowVisibility);
    m_savedWindowVisibility = -1;
    if (!m_window)
        return;
    // Other saved states, such as minimized or hidden, come back as a normal window so that the
    // user sees the manager again.
    m_window->setVisibility(saved == QWindow::Maximized || saved == QWindow::FullScreen ? saved : QWindow::Windowed);
    m_window->raise();
    m_window->requestActivate();
}
