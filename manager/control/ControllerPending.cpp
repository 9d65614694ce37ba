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

void KalventController::deleteCase(const QString&)
{
    notAvailable("deleteCase");
}

void KalventController::deleteCase()
{
    deleteCase(QString());
}

void KalventController::deleteAcquistition(const QString&)
{
    notAvailable("deleteAcquistition");
}

void KalventController::deleteAcquistition()
{
    deleteAcquistition(QString());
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

void KalventController::changeDataFolder()
{
    notAvailable("changeDataFolder");
}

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

void KalventController::openBchain(BlockChainInfo*)
{
    notAvailable("openBchain");
}
