#include "forensics/library/ForensicsDownloads.h"

#include "core/records/DownloadedFileNaming.h"

QString ForensicsDownloads::nextTimestamp(const QString& folder)
{
    return DownloadedFileNaming::nextTimestamp(folder);
}
