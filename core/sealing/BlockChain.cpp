#include "core/sealing/BlockChain.h"

#include "core/records/FileSystemUtil.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>

const QString BlockChain::RawFileSuffix = QStringLiteral("-summary-json-timestamp.json");

BlockChain::BlockChain(QObject* parent) : QObject(parent) {}

void BlockChain::fromRawFile(const QString& basePath)
{
    const QString path = basePath + RawFileSuffix;
    if (!QFileInfo::exists(path)) {
        qDebug() << "BlockChain::fromRawFile optional timestamp not present";
        return;
    }
    m_rawResult = QJsonDocument::fromJson(FileSystemUtil::readFile(path)).object();
}
