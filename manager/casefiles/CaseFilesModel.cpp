/*
 * Runs one case file operation at a time on a worker thread and mirrors its state for the views.
 * start() marks the model busy and launches the operation; its progress comes back through queued
 * calls to applyProgress, and the watcher's finished signal leads to finishOperation, which
 * reloads the list. The members belong to the model's thread. The worker shares only an atomic
 * cancel flag, made anew for each operation, which also tells its reports from those of an earlier
 * one.
 */
#include "manager/casefiles/CaseFilesModel.h"

#include "core/process/ChildProcessEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace {

constexpr qint64 CaseFilesReportIntervalMs = 100;

// The phase texts of the store, translated when they are shown.
[[maybe_unused]] const char* const CaseFilesPhaseTexts[] = {
    QT_TRANSLATE_NOOP("CaseFileStore", "Copying file"),
    QT_TRANSLATE_NOOP("CaseFileStore", "Verifying copied file"),
    QT_TRANSLATE_NOOP("CaseFileStore", "Packing file"),
    QT_TRANSLATE_NOOP("CaseFileStore", "Verifying package"),
    QT_TRANSLATE_NOOP("CaseFileStore", "Verifying archived file"),
    QT_TRANSLATE_NOOP("CaseFileStore", "Hashing package"),
    QT_TRANSLATE_NOOP("CaseFileStore", "Publishing file"),
    QT_TRANSLATE_NOOP("CaseFileStore", "Blockchain timestamp")};

// Returns -1 when the total is unknown. The fraction is cut off, so 199 of 200 gives 99, and 100
// appears only once everything is done.
int caseFilesPercent(qint64 done, qint64 total)
{
    if (total <= 0)
        return -1;
    const double percent = double(done) * 100.0 / double(total);
    return int(qBound(0.0, percent, 100.0));
}

} // namespace

CaseFilesModel::CaseFilesModel(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<CaseFileStore::Result>::finished, this, &CaseFilesModel::finishOperation);
}

CaseFilesModel::~CaseFilesModel()
{
    // The flag is set before the wait, so an operation that asks for progress can stop early. The
    // wait itself is needed because the worker still posts calls to this object.
    if (m_cancel)
        m_cancel->store(true);
    m_watcher.waitForFinished();
}

void CaseFilesModel::setContext(const Context& context, bool writable)
{
    // A change during an operation is ignored, not postponed; the caller has to set the context
    // again afterwards.
    if (m_busy)
        return;
    // Only the folder and the case ID make it another case. A new addedBy or time-stamp callback
    // is taken over without clearing messages or reloading the list.
    const bool changed = context.caseDirectory != m_context.caseDirectory || context.caseId != m_context.caseId;
    m_context = context;
    m_writable = writable && !context.caseDirectory.isEmpty() && !context.caseId.isEmpty();
    emit canWriteChanged();
    if (!changed)
        return;
    m_errorText.clear();
    m_warningText.clear();
    m_statusText.clear();
    m_progress = 0;
    reloadFiles();
    emit messagesChanged();
    emit progressChanged();
}

void CaseFilesModel::reloadFiles()
{
    if (m_context.caseDirectory.isEmpty()) {
        m_files.clear();
    } else {
        QString problems;
        m_files = CaseFileStore::listFiles(m_context, &problems);
        // Appends, so that the error of an operation that has just failed is not lost behind
        // listing problems. Callers therefore clear or set m_errorText first and emit
        // messagesChanged afterwards.
        if (!problems.isEmpty())
            m_errorText = m_errorText.isEmpty() ? problems : m_errorText + QLatin1Char('\n') + problems;
    }
    emit filesChanged();
}

void CaseFilesModel::refresh()
{
    if (m_busy)
        return;
    m_errorText.clear();
    m_warningText.clear();
    reloadFiles();
    emit messagesChanged();
}

bool CaseFilesModel::rejectWrite()
{
    if (m_writable && !m_busy)
        return false;
    m_errorText = m_busy ? tr("Please wait for the current file operation to finish.")
                         : tr("Files can only be changed in an open, idle case.");
    emit messagesChanged();
    return true;
}

bool CaseFilesModel::addFile(const QUrl& source, const QString& comment, bool removeOriginal)
{
    if (rejectWrite())
        return false;
    // The worker gets its own copy, as it must not read m_context from another thread.
    const Context context = m_context;
    return start([context, source, comment, removeOriginal](const CaseFileStore::Progress& progress) {
        return CaseFileStore::addFile(context, source, comment, removeOriginal, progress);
    });
}

bool CaseFilesModel::removeFile(const QString& id)
{
    if (rejectWrite())
        return false;
    const Context context = m_context;
    // The progress callback is not passed on, so cancel() cannot stop a removal that has begun.
    return start([context, id](const CaseFileStore::Progress&) { return CaseFileStore::removeFile(context, id); });
}

bool CaseFilesModel::start(const Operation& operation)
{
    m_errorText.clear();
    m_warningText.clear();
    m_progress = -1;
    m_statusText = tr("Preparing file operation...");
    // A fresh flag instead of a reset one: reports still queued from the previous operation hold
    // the old flag and are recognised by it.
    const CancelFlag flag = std::make_shared<std::atomic_bool>(false);
    m_cancel = flag;
    m_busy = true;
    emit messagesChanged();
    emit progressChanged();
    emit busyChanged();
    emit canWriteChanged();

    QPointer<CaseFilesModel> model(this);
    m_watcher.setFuture(QtConcurrent::run([model, operation, flag]() -> CaseFileStore::Result {
        QElapsedTimer timer;
        timer.start();
        QString lastPhase;
        // A value that caseFilesPercent cannot return, as -1 already means an unknown total.
        int lastPercent = -2;
        const CaseFileStore::Progress progress = [&](const QString& phase, qint64 done, qint64 total) {
            if (flag->load())
                return false;
            const int percent = caseFilesPercent(done, total);
            // Within a phase a report goes out only if the percentage changed and the interval has
            // passed; a new phase or 100 percent goes out at once. This keeps a fast copy from
            // flooding the event queue. A dropped report still answers whether to go on.
            if (phase == lastPhase && percent != 100 &&
                (percent == lastPercent || timer.elapsed() < CaseFilesReportIntervalMs))
                return !flag->load();
            lastPhase = phase;
            lastPercent = percent;
            timer.restart();
            QMetaObject::invokeMethod(
                model.data(),
                [model, phase, percent, flag]() {
                    // Checked again in the model's thread, since the model may have gone between
                    // posting and running the call.
                    if (model)
                        model->applyProgress(phase, percent, flag);
                },
                Qt::QueuedConnection);
            return !flag->load();
        };
        CaseFileStore::Result result;
        // An exception leaving this function would come out of result() in finishOperation.
        // Resetting the result also drops anything half filled in and leaves success false.
        try {
            result = operation(progress);
        } catch (const std::exception& error) {
            result = {};
            result.error = CaseFilesModel::tr("File operation failed: %1").arg(QString::fromUtf8(error.what()));
        } catch (...) {
            result = {};
            result.error = CaseFilesModel::tr("File operation failed unexpectedly. The original was preserved unless "
                                              "the verified import had already completed.");
        }
        return result;
    }));
    return true;
}

void CaseFilesModel::applyProgress(const QString& phase, int percent, const CancelFlag& flag)
{
    // Drops reports that arrive after the end, from an earlier operation or after a cancel; the
    // last would overwrite the "Stopping safely..." text.
    if (!m_busy || m_cancel != flag || flag->load())
        return;
    m_statusText = CaseFileStore::tr(phase.toUtf8().constData());
    m_progress = percent;
    emit progressChanged();
}

void CaseFilesModel::finishOperation()
{
    const CaseFileStore::Result result = m_watcher.future().result();
    m_busy = false;
    // Set before reloadFiles, which adds its problems to this text.
    m_errorText = result.error;
    m_warningText = result.warning;
    if (result.success) {
        m_progress = 100;
        m_statusText = tr("Completed");
    } else {
        m_statusText = tr("File operation stopped");
    }
    reloadFiles();
    emit progressChanged();
    emit messagesChanged();
    emit busyChanged();
    emit canWriteChanged();
    const QString told = m_warningText.isEmpty() ? result.notice : m_warningText;
    // Emitted last, when the model is idle and the list is fresh, so a receiver can start the next
    // operation right away. On success a warning takes the place of the notice; on failure the
    // text includes any listing problems.
    emit operationFinished(result.success, result.success ? told : m_errorText);
}

void CaseFilesModel::cancel()
{
    if (!m_busy || !m_cancel)
        return;
    // Only a request: the model stays busy until the worker returns, and an operation that does
    // not ask again may still succeed.
    m_cancel->store(true);
    m_statusText = tr("Stopping safely...");
    emit progressChanged();
}

bool CaseFilesModel::openFile(const QString& id)
{
    m_errorText.clear();
    m_warningText.clear();
    bool listed = false;
    // Only an id from the current list is accepted; archivePath then checks the package on disk,
    // which may have changed since the listing.
    for (const QVariant& file : std::as_const(m_files)) {
        if (file.toMap().value(QStringLiteral("id")).toString() == id) {
            listed = true;
            break;
        }
    }
    if (m_busy || !listed) {
        m_errorText = m_busy ? tr("Please wait for the current file operation to finish.")
                             : tr("The selected file is not listed in this case.");
        emit messagesChanged();
        return false;
    }
    // Clears m_errorText or fills in the reason, so the text being empty at the end means success.
    const QString path = CaseFileStore::archivePath(m_context, id, &m_errorText);
    if (!path.isEmpty() && !revealArchive(path))
        m_errorText = tr("Could not show the case file archive in the file manager: %1").arg(path);
    emit messagesChanged();
    return m_errorText.isEmpty();
}

bool CaseFilesModel::revealArchive(const QString& archivePath)
{
    QProcess process;
    process.setProgram(QStringLiteral("xdg-open"));
    // Opens the folder that holds the package, not the package itself.
    process.setArguments({QFileInfo(archivePath).absolutePath()});
    ChildProcessEnvironment::apply(process);
    // True means only that the program was launched, not that a window appeared.
    return process.startDetached();
}
