#include "manager/casefiles/CaseFolders.h"

namespace CaseFolders {

bool isPlainName(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String(".") && id != QLatin1String("..") && !id.contains(QLatin1Char('/')) &&
           !id.contains(QLatin1Char('\\'));
}

QString lockPath(const QString& caseFolder)
{
    return caseFolder + QStringLiteral(".case-files.lock");
}

std::unique_ptr<QLockFile> tryLock(const QString& caseFolder)
{
    auto lock = std::make_unique<QLockFile>(lockPath(caseFolder));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace CaseFolders
