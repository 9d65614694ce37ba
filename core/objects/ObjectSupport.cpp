#include "core/objects/ObjectSupport.h"

#include <QFile>
#include <QLoggingCategory>

#include <zlib.h>

namespace ObjectSupport {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "cannot read file" << path << file.errorString();
        return {};
    }
    return file.readAll();
}

QString crc(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    uLong value = crc32(0L, Z_NULL, 0);
    value = crc32(value, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
    return QString::number(quint32(value), 16);
}

QString forGui(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return {};
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

} // namespace ObjectSupport
