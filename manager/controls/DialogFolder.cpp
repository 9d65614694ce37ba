#include "manager/controls/DialogFolder.h"

#include "core/process/SaveFolder.h"

QUrl DialogFolder::start()
{
    return QUrl::fromLocalFile(SaveFolder::start());
}

void DialogFolder::remember(const QUrl& file)
{
    if (file.isLocalFile())
        SaveFolder::rememberFile(file.toLocalFile());
}
