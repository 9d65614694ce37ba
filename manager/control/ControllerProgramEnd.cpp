// The end of the program: asked by its window (its Close button, the desktop's
// close, another client destroying it) or from outside (SIGTERM, SIGHUP,
// SIGINT: a logout, a shutdown). Nothing that runs is cut: a running browser's
// session is ended from outside and its acquisition sealed first, and the
// program ends with its exit code once nothing runs.

#include "manager/control/KalventController.h"

#include "core/records/RecordTexts.h"
#include "manager/casefiles/CaseFilesModel.h"
#include "shared/programend/WindowDestroyWatch.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// How often an end that waits looks whether anything still runs.
constexpr int EndWhenIdleLookMs = 200;

} // namespace

bool KalventController::endSession()
{
    auditAction(QStringLiteral("endSession"), QStringLiteral("requested"));
    // What the window's close asks the user to finish or cancel first.
    if (m_evidenceExportInProgress || m_caseFiles->busy()) {
        rejectIfCaseFileBusy(QStringLiteral("endSession"));
        return false;
    }
    if (m_endRequested)
        return false;
    if (busyForEnd()) {
        endFromOutside(QLatin1String(CustodyText::ManagerWindowClosed));
        return false;
    }
    m_endRequested = true;
    auto* quitTimer = new QTimer(QCoreApplication::instance());
    quitTimer->setSingleShot(true);
    quitTimer->setTimerType(Qt::PreciseTimer);
    const int exitCode = m_exitCode;
    connect(quitTimer, &QTimer::timeout, QCoreApplication::instance(),
            [exitCode] { QCoreApplication::exit(exitCode); });
    connect(quitTimer, &QTimer::timeout, quitTimer, &QObject::deleteLater);
    quitTimer->start(100);
    return true;
}

void KalventController::endFromOutside(const QString& cause)
{
    auditAction(QStringLiteral("endFromOutside"), cause);
    if (std::exchange(m_endRequested, true)) {
        qInfo().noquote() << "The case manager is ending already; asked again:" << cause;
        return;
    }
    // An ordinary end (a logout, a shutdown): information.
    qInfo().noquote() << "The case manager was asked to end:" << cause;
    // No further URL of a batch starts.
    clearBatch();
    if (m_browserProcess.state() != QProcess::NotRunning) {
        if (m_reviewMode) {
            m_reviewWindowControl.requestClose();
        } else {
            // The browser ends its session in order, as on a logout, and the
            // acquisition is sealed before the program ends.
            qInfo() << "The running acquisition's browser is asked to end its session; the acquisition is sealed "
                       "before the case manager ends";
            tellBrowserEnding(cause);
            m_browserProcess.terminate();
        }
    }
    endWhenIdle();
}

bool KalventController::busyForEnd() const
{
    return m_browserProcess.state() != QProcess::NotRunning || m_finishingAcquisition || m_sealingInterrupted ||
           m_startupCompleting || m_captureRestoring || m_caseOperationInProgress || m_caseImportInProgress ||
           m_evidenceExportInProgress || m_reviewCleanupInProgress || m_integrity->busy() || m_caseFiles->busy();
}

void KalventController::endWhenIdle()
{
    if (!m_endWhenIdleTimer) {
        m_endWhenIdleTimer = new QTimer(this);
        m_endWhenIdleTimer->setInterval(EndWhenIdleLookMs);
        connect(m_endWhenIdleTimer, &QTimer::timeout, this, [this] {
            if (busyForEnd())
                return;
            m_endWhenIdleTimer->stop();
            qInfo() << "Nothing runs any more: the case manager ends";
            QCoreApplication::exit(m_exitCode);
        });
    }
    // Also when nothing runs: from the event loop, after the caller returned.
    m_endWhenIdleTimer->start();
}

void KalventController::watchMainWindow()
{
    if (!m_window)
        return;
    if (!m_windowDestroyWatch) {
        m_windowDestroyWatch = new WindowDestroyWatch(this);
        // Another client destroyed the window (xdotool windowclose, a window
        // manager's kill of it): the program never runs on without one. The
        // window is made again, so that what its close asks can be asked and
        // an end that waits is seen, and it is closed as the desktop closes it.
        connect(m_windowDestroyWatch, &WindowDestroyWatch::windowDestroyed, this, [this](QWindow* window) {
            qWarning() << "Another program destroyed the main window; it is made again and closed as its close asks";
            auditAction(QStringLiteral("mainWindowDestroyed"), QStringLiteral("closing"));
            if (!window)
                return;
            window->destroy();
            window->show();
            m_windowDestroyWatch->watch(window);
            window->close();
        });
    }
    m_windowDestroyWatch->watch(m_window);
}
