// The response dump of the workspace traffic table and the hand-over of a
// paired exchange to the table's thread.
#include "core/records/RequestResponse.h"
#include "core/traffic/TableRequestResponse.h"

#include <QMutexLocker>
#include <QThread>

void TableRequestResponse::dispatchAddAndDump(RequestResponse* rr, const QByteArray& body, const QString& toolVersion,
                                              const QString& caseId, const QString& root, bool dump,
                                              TableRegex* regexTable, TableDocumentsFTS* ftsTable)
{
    if (!rr)
        return;
    if (QThread::currentThread() == thread()) {
        AddAndDump(rr, body, toolVersion, caseId, root, dump, regexTable, ftsTable);
        return;
    }
    const QPointer<RequestResponse> guarded(rr);
    const bool queued = QMetaObject::invokeMethod(
        this,
        [this, guarded, body, toolVersion, caseId, root, dump, regexTable, ftsTable] {
            if (!guarded)
                return;
            bool wanted = dump;
            AddAndDump(guarded, body, toolVersion, caseId, root, wanted, regexTable, ftsTable);
        },
        Qt::QueuedConnection);
    if (!queued && guarded)
        guarded->deleteLater();
}

void TableRequestResponse::dumpResponse(const QString& root, const QByteArray& body, TableRegex* regexTable,
                                        TableDocumentsFTS* ftsTable, const QString& toolVersion, const QString& caseId,
                                        RequestResponse* rr)
{
    Q_UNUSED(root)
    Q_UNUSED(body)
    Q_UNUSED(regexTable)
    Q_UNUSED(ftsTable)
    Q_UNUSED(toolVersion)
    Q_UNUSED(caseId)
    // Not dumped yet: passed on as a stored exchange.
    collectOrClear(rr);
}
