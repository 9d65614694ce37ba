#include "forensics/capture/OsintEdit.h"

#include "core/records/FileSystemUtil.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

OsintEdit::OsintEdit(const QString& fileName, QObject* parent) : QObject(parent), m_fileName(fileName)
{
    const QJsonDocument document = QJsonDocument::fromJson(FileSystemUtil::readFile(fileName));
    qDebug() << "OsintEdit" << fileName;
    const QJsonArray entries = document.object().value(QStringLiteral("domains")).toArray();
    for (const QJsonValue& entry : entries) {
        const QStringList names = entry.toObject().keys();
        if (!names.isEmpty())
            m_domains.append(names.first().toLower());
    }
}
