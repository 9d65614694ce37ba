#include "core/records/FileSystemUtil.h"

QString FileSystemUtil::UserDataDir;
QString FileSystemUtil::AppDataDir;

const QString FileSystemUtil::ConfigFileName = QStringLiteral("config.json");
