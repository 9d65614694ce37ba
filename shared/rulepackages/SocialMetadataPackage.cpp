#include "shared/rulepackages/SocialMetadataPackage.h"

#include <QDir>

QString SocialMetadataPackage::runtimeLibrary(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("7z.so"));
}

SocialMetadataPackage::Result SocialMetadataPackage::loadBest(const Directories&)
{
    return Result{nullptr, QString()};
}
