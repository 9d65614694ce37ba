#include "manager/casefiles/CaseFilesModel.h"

CaseFilesModel::CaseFilesModel(QObject* parent) : QObject(parent) {}

void CaseFilesModel::setContext(const Context& context, bool writable)
{
    m_context = context;
    m_writable = writable && !context.caseDirectory.isEmpty() && !context.caseId.isEmpty();
    emit canWriteChanged();
}

bool CaseFilesModel::refuse()
{
    m_errorText = tr("Case files are not available in this version.");
    emit messagesChanged();
    return false;
}

bool CaseFilesModel::addFile(const QUrl&, const QString&, bool)
{
    return refuse();
}

bool CaseFilesModel::removeFile(const QString&)
{
    return refuse();
}

bool CaseFilesModel::openFile(const QString&)
{
    return refuse();
}

void CaseFilesModel::refresh() {}

void CaseFilesModel::cancel() {}
