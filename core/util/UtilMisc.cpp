/*
 * Small helpers, independent of each other, for addresses, memory size, JSON and XML output and
 * single-number SQL queries.
 */
#include "core/util/SqlQueryWrapper.h"
#include "core/util/Util.h"

#include <QFile>
#include <QUrl>
#include <QXmlStreamWriter>

#include <sys/sysinfo.h>

QString Util::getDomain(const QString& url)
{
    return QUrl(url, QUrl::TolerantMode).host(QUrl::FullyDecoded);
}

QString Util::makeUrl(const QString& text)
{
    if (text.contains(QLatin1String("://")))
        return text.trimmed();
    return QLatin1String("https://") + text.trimmed();
}

quint64 Util::totalRAM()
{
    struct sysinfo info = {};
    if (sysinfo(&info) != 0)
        return 0;
    // The total counts units of mem_unit bytes; it is widened to 64 bits before multiplying, and
    // the shift by 20 gives whole MiB, rounded down.
    return (quint64(info.totalram) * quint64(info.mem_unit)) >> 20;
}

void Util::AddXmlJson(const QString& key, const QString& value, QJsonObject& json, QXmlStreamWriter* xml)
{
    if (xml)
        xml->writeTextElement(key, value);
    json.insert(key, value);
}

void Util::saveJson(const QString& path, const QJsonDocument& document)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    file.write(document.toJson(QJsonDocument::Indented));
    file.close();
}

int Util::SqlEval(const QSqlDatabase& database, const QString& sql)
{
    SqlQueryWrapper query(database);
    // The result 0 is ambiguous: a stored 0, a NULL, no row and a failed query look alike.
    if (!query.exec(sql) || !query.next())
        return 0;
    return query.value(0).toInt();
}
