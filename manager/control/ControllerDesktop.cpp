// The controller's audit records, its binding to the main window and the
// desktop helpers of the views; the application update and the expander test.

#include "manager/control/KalventController.h"

#include "core/process/SaveFolder.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"
#include "manager/control/MaintenanceTool.h"
#include "manager/settings/Configuration.h"
#include "shared/uiaudit/UiActionAudit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QWindow>

// The ids are read at the moment of the call, so where a caller places it relative to a selection
// change decides which case the record names. Without a selection or session the id is written as
// an empty string, so the record has the same seven keys either way.
void KalventController::auditAction(const QString& action, const QString& result)
{
    QJsonArray listed;
    // The list is filled for these three actions; for another action, or with no case selected, it
    // is written as an empty array. The names are matched exactly, mixed spelling included, so
    // renaming an action at its caller would silently empty the list.
    if (m_selectedCase && (action == QLatin1String("select_case") || action == QLatin1String("closeCase") ||
                           action == QLatin1String("delete_case"))) {
        for (QObject* object : m_selectedCase->acquisitions()) {
            if (const auto* acquisition = qobject_cast<const Acquisition*>(object))
                listed.append(acquisition->uid());
        }
    }
    QJsonObject record;
    record.insert(QStringLiteral("action"), action);
    record.insert(QStringLiteral("result"), result);
    record.insert(QStringLiteral("listedAcquisitions"), listed);
    record.insert(QStringLiteral("caseId"), m_selectedCase ? m_selectedCase->internalId() : QString());
    record.insert(QStringLiteral("acquisitionId"), m_selectedAcquisition ? m_selectedAcquisition->uid() : QString());
    // Recorded beside the selected acquisition because the two can differ; the acquisition and
    // evidence downloads compare them before they start.
    record.insert(QStringLiteral("sessionAcquisitionId"), m_session ? m_session->acquisitionId() : QString());
    record.insert(QStringLiteral("evidenceId"), m_selectedEvidence ? m_selectedEvidence->uid() : QString());
    ActionAudit::write(QStringLiteral("manager_command"), record);
}

void KalventController::auditAction(const QString& action)
{
    auditAction(action, QStringLiteral("requested"));
}

// setWindow hands this to the event filter as a callback, so the ids are those selected when the
// filter asks, not those at installation.
QJsonObject KalventController::userInterfaceContext() const
{
    return QJsonObject{
        {QStringLiteral("application"), QStringLiteral("manager")},
        {QStringLiteral("caseId"), m_selectedCase ? m_selectedCase->internalId() : QString()},
        {QStringLiteral("acquisitionId"), m_selectedAcquisition ? m_selectedAcquisition->uid() : QString()},
        {QStringLiteral("evidenceId"), m_selectedEvidence ? m_selectedEvidence->uid() : QString()},
    };
}

// May be called again for a new window: the guard and the watch are renewed each time, the event
// filter is not. A variant that holds no QWindow leaves m_window null, and that null is passed on
// to the guard.
void KalventController::setWindow(const QVariant& window)
{
    m_window = qobject_cast<QWindow*>(window.value<QObject*>());
    m_systemGuard.setWindow(m_window);
    watchMainWindow();
    // A second filter on the application would see the same events again and double what is
    // audited.
    if (property(ActionAuditInstalledProperty).toBool())
        return;
    setProperty(ActionAuditInstalledProperty, true);
    auto* audit = new UiActionAudit([this] { return userInterfaceContext(); }, this);
    QCoreApplication::instance()->installEventFilter(audit);
}

// Does nothing while the process is still starting or has ended, as the window is looked up by the
// id of a running process.
void KalventController::activateBrowserWindowIfAcquisitionRunning()
{
    if (m_browserProcess.state() == QProcess::Running)
        activateUnixBrowserWindow(m_browserProcess.processId(), m_reviewMode);
}

void KalventController::copyToClipboard(const QString& data)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(data, QClipboard::Clipboard);
}

QString KalventController::clipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
}

bool KalventController::isWin()
{
    return false;
}

// An unset variable and an empty one both give an empty string.
QString KalventController::getSysVar(const QString& name)
{
    return QString::fromUtf8(qgetenv(name.toUtf8().constData()));
}

void KalventController::openLogsFolder()
{
    const QString folder = FileSystemUtil::AppDataDir + QStringLiteral("/log");
    // Created first, so that there is a folder to open even if no log has been written yet.
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QString KalventController::selectFile()
{
    const QString file = QFileDialog::getOpenFileName(nullptr, QString(), SaveFolder::start(), QString());
    SaveFolder::rememberFile(file);
    return file;
}

void KalventController::openOsintJson()
{
    if (m_storage) {
        const QString userFolder = m_storage->UserDirecotry();
        // The parent of the user folder: "/data/users" gives "/data", while "/users" gives an
        // empty string, for which "/" is used below.
        const QString dataFolder = userFolder.left(userFolder.lastIndexOf(QLatin1Char('/')));
        QDir().mkpath(dataFolder.isEmpty() ? QStringLiteral("/") : dataFolder);
    }
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(Configuration::getConfigDir() + QLatin1Char('/') + FileSystemUtil::QXVOsintUserFileName));
}

bool KalventController::canDumpVideo()
{
    return QFileInfo(m_configuration->ytdlpPath()).exists();
}

void KalventController::sort(const QVariant& model, int column)
{
    if (auto* table = qobject_cast<TableViewModel*>(model.value<QObject*>()))
        table->Sort(column);
}

QString KalventController::checkUpdate()
{
    return MaintenanceTool(QCoreApplication::applicationDirPath()).checkUpdate();
}

void KalventController::update()
{
    // Started before quit(), which ends the event loop and with it the program.
    MaintenanceTool(QCoreApplication::applicationDirPath()).startUpdater();
    QCoreApplication::quit();
}

void KalventController::runExpander(const QVariant& view, const QString& tag, const QString& classes)
{
    // The outcome can arrive after the controller is gone; the QPointer is then null and the
    // outcome is dropped.
    QPointer<KalventController> controller(this);
    m_expanderTestRun.run(view.value<QObject*>(), tag, classes, [controller](const QString& outcome) {
        if (controller)
            emit controller->expanderRan(outcome);
    });
}
