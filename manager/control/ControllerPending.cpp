// Controller operations that later versions carry out: browser runs, reviews,
// batches, proxies, mail checks, case commands and reports.
// Until then each one logs that it is not available and reports failure where
// it has a result, so that no view takes it for done.

#include "manager/control/KalventController.h"

#include <QDebug>

void KalventController::notAvailable(const char* operation)
{
    qWarning().noquote() << QLatin1String(operation) + QStringLiteral(" is not available in this version");
}

void KalventController::continueBatch(const QVariant&)
{
    notAvailable("continueBatch");
}

void KalventController::continueBatchNext()
{
    notAvailable("continueBatchNext");
}

bool KalventController::importCase(const QString&)
{
    notAvailable("importCase");
    return false;
}

bool KalventController::selectImportCase(const QString&)
{
    notAvailable("selectImportCase");
    return false;
}

void KalventController::sampleReport()
{
    notAvailable("sampleReport");
}

QUrl KalventController::reportPreview(int, const QVariantMap&)
{
    notAvailable("reportPreview");
    return {};
}

QString KalventController::saveReportPreview(int, const QUrl&)
{
    notAvailable("saveReportPreview");
    return tr("Report previews are not available in this version.");
}

QString KalventController::openReportPreview(int, const QUrl&)
{
    notAvailable("openReportPreview");
    return tr("Report previews are not available in this version.");
}

QString KalventController::reportLogoFromFile(const QUrl&)
{
    notAvailable("reportLogoFromFile");
    return {};
}

void KalventController::clearReportPreviews() {}

void KalventController::downloadCase()
{
    notAvailable("downloadCase");
}

void KalventController::downloadAcquisition(const QString&, const QString&)
{
    notAvailable("downloadAcquisition");
}

void KalventController::downloadEvidence(const QString&, const QString&, const QString&)
{
    notAvailable("downloadEvidence");
}

void KalventController::downloadEvidence(const QString& destination, const QString& password)
{
    downloadEvidence(destination, password, QString());
}

void KalventController::downloadEvidence(const QString& destination)
{
    downloadEvidence(destination, QString(), QString());
}

void KalventController::downloadEvidence()
{
    downloadEvidence(QString(), QString(), QString());
}

QString KalventController::setBatch(const QString& batch)
{
    notAvailable("setBatch");
    return batch;
}

void KalventController::clearBatch()
{
    notAvailable("clearBatch");
}

void KalventController::closeCase(const QString&, bool)
{
    notAvailable("closeCase");
}

void KalventController::openBchain(BlockChainInfo*)
{
    notAvailable("openBchain");
}

void KalventController::openAcuisition(const QString&)
{
    notAvailable("openAcuisition");
    callView("closeSpinner");
}

void KalventController::openAcquisitionById(const QString&, const QString&)
{
    notAvailable("openAcquisitionById");
    callView("closeSpinner");
}

void KalventController::cancelOpenAcquisition()
{
    callView("closeSpinner");
}

void KalventController::startAutomation()
{
    notAvailable("startAutomation");
}

void KalventController::activateUnixBrowserWindow(qint64, bool)
{
    notAvailable("activateUnixBrowserWindow");
}
