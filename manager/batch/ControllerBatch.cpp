// Batches of URLs acquired one after another, and the automated run.

#include "manager/control/KalventController.h"

#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/services/ServiceSettings.h"
#include "manager/batch/AutomationOptions.h"
#include "manager/batch/BatchList.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {

// A value that is not a whole number above zero, such as "abc" or 0, gives one minute.
int automatedRunEndWaitMs()
{
    bool ok = false;
    const int value = ServiceSettings::value(ServiceSettings::AutomatedRunEndWaitMs).toInt(&ok);
    return ok && value > 0 ? value : 60000;
}

} // namespace

// Replaces the batch and returns the lines from the first unfinished one on. Only done lines at
// the front leave the queue, so it stays the tail of m_batchLines, which nextBatch needs to find a
// line's position. With a first line that is done and a second that is not, the queue holds one
// entry and m_batchLines two. Blank text leaves both lists empty.
QString KalventController::setBatch(const QString& batch)
{
    m_batchQueue.clear();
    m_batchLines.clear();
    const QStringList lines = BatchList::normalizedLines(batch);
    if (lines.isEmpty())
        return QString();
    // The number beside each line is the count that nextBatch compares with the number of proxies.
    for (const QString& line : lines)
        m_batchQueue.append({line, 0});
    m_batchLines = lines;
    while (!m_batchQueue.isEmpty() && BatchList::isDone(m_batchQueue.constFirst().first))
        m_batchQueue.removeFirst();
    QStringList remaining;
    for (const auto& entry : std::as_const(m_batchQueue))
        remaining.append(entry.first);
    return remaining.join(QLatin1Char('\n'));
}

void KalventController::clearBatch()
{
    auditAction(QStringLiteral("clearBatch"), QStringLiteral("requested"));
    m_batchQueue.clear();
    m_batchLines.clear();
}

void KalventController::continueBatch(const QVariant& acquisition)
{
    auditAction(QStringLiteral("continueBatch"), QStringLiteral("requested"));
    startBrowser(acquisition, false);
}

void KalventController::continueBatchNext()
{
    auditAction(QStringLiteral("continueBatchNext"), QStringLiteral("requested"));
    auto* next = new Acquisition(m_launchedAcquisition.data(), this);
    startBrowser(QVariant::fromValue(next), false);
}

void KalventController::nextBatch()
{
    qDebug() << "nextBatch";
    if (m_batchQueue.isEmpty())
        return;
    // With m_useAllProxies a URL is finished only when its count equals the number of proxies;
    // with three proxies and a count of 2 it stays at the front and is shown as the next URL
    // again. The count is not changed here.
    const bool allProxiesDone = !m_useAllProxies || m_batchQueue.constFirst().second == int(m_proxies.size());
    if (allProxiesDone) {
        qDebug() << "nextBatch pop";
        // The queue is the tail of the lines: five lines with three queued give position 2. This
        // has to be worked out before the front entry is removed, or it would point at the line
        // after.
        const qsizetype position = m_batchLines.size() - m_batchQueue.size();
        m_batchLines[position] = BatchList::markedDone(m_batchLines.at(position));
        // The case keeps the marked lines, so giving that text to setBatch again resumes after the
        // finished URLs.
        if (m_selectedCase) {
            m_selectedCase->setBatchUrls(m_batchLines.join(QLatin1Char('\n')));
            updateCase();
        }
        m_batchQueue.removeFirst();
    }
    callView("closeSpinner");
    if (m_batchQueue.isEmpty())
        return;
    callView("showBatchGui", tr("PROCESSED %1 of %2 next url: %3")
                                 .arg(m_batchLines.size() - m_batchQueue.size())
                                 .arg(m_batchLines.size())
                                 .arg(m_batchQueue.constFirst().first));
}

QJsonObject KalventController::automationOptions() const
{
    return m_session->isKasm() ? SessionInfo::getKasmConfig() : AutomationOptions::readFile(m_automationFile);
}

void KalventController::startAutomation()
{
    auditAction(QStringLiteral("startAutomation"), QStringLiteral("requested"));
    setStatus(tr("Taking Acquisition"));
    callView("openSpinner");
    qInfo().noquote() << "AUTOMATION STARTED" << m_session->userEmail();

    auto* caseRecord = new Case(this);
    caseRecord->setDescription(m_session->isKasm() ? QStringLiteral("Automatically created case by Quorvex Cloud")
                                                   : QStringLiteral("Automatically created case by Quorvex"));
    caseRecord->setOwner(m_session->userEmail());
    addCase(QVariant::fromValue(caseRecord));
    // If adding the case left another one selected, its row is looked up and chosen here. Without
    // a table, or when the case is not in it, row is -1 and the selection stays as it is.
    const int row = m_caseTable ? int(m_caseTable->GetTableModel()->rows.indexOf(caseRecord)) : -1;
    if (row >= 0 && m_selectedCase != caseRecord)
        caseChanged(row);
    qDebug() << "_selectedCase" << (m_selectedCase ? m_selectedCase->internalId() : QString());

    auto* acquisition = new Acquisition(caseRecord);
    acquisition->setInvestigator(m_session->userName());
    // An id given by the session replaces the one the acquisition has; an empty id leaves that
    // alone.
    if (!m_session->acquisitionId().isEmpty())
        acquisition->setUid(m_session->acquisitionId());
    const QJsonObject options = automationOptions();
    if (m_session->isKasm()) {
        acquisition->setName(m_session->acquisitionName());
        acquisition->setComment(m_session->acquisitionComment());
    } else {
        acquisition->setName(options.value(QLatin1String("acquisitionName")).toString());
        acquisition->setComment(options.value(QLatin1String("comment")).toString());
    }
    AutomationOptions::apply(options, acquisition, caseRecord);
    startBrowser(QVariant::fromValue(acquisition), false);
}

void KalventController::endAutomation()
{
    auditAction(QStringLiteral("endAutomation"), QStringLiteral("requested"));
    callView("openSpinner");
    setStatus(tr("Closing Case"));
    // A QPointer turns null if closing deletes the case, and the test below then returns as it
    // does for a closed case, without a failure.
    const QPointer<Case> closing = m_selectedCase;
    closeCase(QString(), AutomationOptions::addViewer(automationOptions()));
    // A failed closure is shown, with the reason that the closure left as the
    // status, and ends the run with a failure once the message has stood.
    if (!closing || closing->state() == QLatin1String("Closed"))
        return;
    qWarning().noquote() << "Automated run: the case was not closed" << closing->internalId() << m_status;
    callView("closeSpinner");
    callView("showAcquisitionWarnings", tr("CASE NOT CLOSED"),
             tr("The acquisition of the automated run was sealed, but its case %1 could not be closed: the case "
                "stays open and nothing was published.\n\n%2")
                 .arg(closing->internalId(), m_status));
    // Without an automation file the warning is all that happens, and no end of the program is
    // scheduled.
    if (!m_automationFile.isEmpty())
        endFailedAutomatedRun(QStringLiteral("the case %1 was not closed: %2").arg(closing->internalId(), m_status));
}

// m_exitCode is set before the timer starts because the timer's callback reads it when it fires.
void KalventController::endFailedAutomatedRun(const QString& reason)
{
    m_exitCode = AutomationOptions::FailedRunExitCode;
    const int waitMs = automatedRunEndWaitMs();
    qWarning().noquote() << QStringLiteral("Automated run failed, the program ends in %1 ms with exit code %2: %3")
                                .arg(waitMs)
                                .arg(m_exitCode)
                                .arg(reason);
    endAutomatedRunWhenIdle(waitMs);
}

void KalventController::endAutomatedRunWhenIdle(int waitMs)
{
    // The controller is the timer's context object, so the callback is dropped if the controller
    // is destroyed first.
    QTimer::singleShot(waitMs, Qt::PreciseTimer, this, [this, waitMs] {
        // Whatever a person started meanwhile (a review, another acquisition, a
        // case operation) is never cut short: the end waits for it.
        const bool busy = m_browserProcess.state() != QProcess::NotRunning || m_reviewCleanupInProgress ||
                          m_startupCompleting || m_captureRestoring || m_caseOperationInProgress ||
                          m_caseImportInProgress || m_evidenceExportInProgress || m_integrity->busy() ||
                          m_caseFiles->busy();
        if (busy) {
            qWarning().noquote() << "Automated run: the program is busy; it ends once idle, with exit code"
                                 << m_exitCode;
            // Waits the full time again: with 60000 ms, a program found busy after one minute is
            // looked at again after two.
            endAutomatedRunWhenIdle(waitMs);
            return;
        }
        qWarning().noquote() << "Automated run ended with exit code" << m_exitCode;
        QCoreApplication::exit(m_exitCode);
    });
}
