// Batches of URLs acquired one after another, and the automated run.

#include "manager/control/KalventController.h"

#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "manager/batch/AutomationOptions.h"
#include "manager/batch/BatchList.h"

#include <QDebug>
#include <QPointer>

QString KalventController::setBatch(const QString& batch)
{
    m_batchQueue.clear();
    m_batchLines.clear();
    const QStringList lines = BatchList::normalizedLines(batch);
    if (lines.isEmpty())
        return QString();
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
    const bool allProxiesDone = !m_useAllProxies || m_batchQueue.constFirst().second == int(m_proxies.size());
    if (allProxiesDone) {
        qDebug() << "nextBatch pop";
        const qsizetype position = m_batchLines.size() - m_batchQueue.size();
        m_batchLines[position] = BatchList::markedDone(m_batchLines.at(position));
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
    const int row = m_caseTable ? int(m_caseTable->GetTableModel()->rows.indexOf(caseRecord)) : -1;
    if (row >= 0 && m_selectedCase != caseRecord)
        caseChanged(row);
    qDebug() << "_selectedCase" << (m_selectedCase ? m_selectedCase->internalId() : QString());

    auto* acquisition = new Acquisition(caseRecord);
    acquisition->setInvestigator(m_session->userName());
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
    const QPointer<Case> closing = m_selectedCase;
    closeCase(QString(), AutomationOptions::addViewer(automationOptions()));
    // A failed closure does not end the run: it is shown, with the reason that
    // the closure left as the status, for the investigator who comes to it.
    if (!closing || closing->state() == QLatin1String("Closed"))
        return;
    qWarning().noquote() << "Automated run: the case was not closed" << closing->internalId() << m_status;
    callView("closeSpinner");
    callView("showAcquisitionWarnings", tr("CASE NOT CLOSED"),
             tr("The acquisition of the automated run was sealed, but its case %1 could not be closed: the case "
                "stays open and nothing was published.\n\n%2")
                 .arg(closing->internalId(), m_status));
}
