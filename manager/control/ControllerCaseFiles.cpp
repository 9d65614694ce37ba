// The blockchain receipt of a case file, requested by the case files store from
// its worker through the context that the controller hands over.

#include "manager/control/KalventController.h"

#include "core/records/BlockChain.h"
#include "manager/casefiles/CaseFileStore.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

QByteArray KalventController::requestCaseFileReceipt(const QString& requestId, const QString& hash,
                                                     const QString& filePath, const QString& receiptBase)
{
    BlockChain client;
    const BlockchainTiming outcome = client.submitBlockchainWithTiming(
        requestId, hash, receiptBase, QFileInfo(filePath), nullptr, QString(), true, QString());
    if (!outcome.artifactWritten) {
        qWarning().noquote() << "Case file blockchain receipt was not saved" << requestId << outcome.resultCode;
        return {};
    }
    if (outcome.requestSent && !outcome.responseAccepted)
        qWarning().noquote() << "Case file blockchain timestamp failed" << requestId << outcome.resultCode;
    QFile receipt(receiptBase + BlockChain::RawFileSuffix);
    if (!receipt.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = receipt.read(CaseFileStore::MaxSummaryBytes + 1);
    return bytes.size() > CaseFileStore::MaxSummaryBytes ? QByteArray() : bytes;
}
