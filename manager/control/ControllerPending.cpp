// Controller operations that later versions carry out: browser runs, reviews,
// batches, proxies, mail checks and case commands.
// Until then each one logs that it is not available and reports failure where
// it has a result, so that no view takes it for done.

#include "manager/control/KalventController.h"

#include <QDebug>

void KalventController::notAvailable(const char* operation)
{
    qWarning().noquote() << QLatin1String(operation) + QStringLiteral(" is not available in this version");
}

// A command that the views start with the busy pop-up open: it is closed and the
// refusal shown, so that the window does not stay blocked.
void KalventController::refuse(const char* operation)
{
    notAvailable(operation);
    callView("closeSpinner");
    callView("showMessage", tr("NOT AVAILABLE"), tr("This command is not available in this version."));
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
