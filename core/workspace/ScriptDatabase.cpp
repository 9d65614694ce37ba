#include "core/workspace/ScriptDatabase.h"

#include "core/objects/ObjectBase.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/util/Util.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QUuid>

#include <algorithm>
#include <utility>

const QString ScriptDatabase::TableScript = QStringLiteral("script");
const QString ScriptDatabase::TableResult = QStringLiteral("result");
const QString ScriptDatabase::FieldId = QStringLiteral("id");
const QString ScriptDatabase::FieldTimeStamp = QStringLiteral("timestamp_utc");
const QString ScriptDatabase::FieldPath = QStringLiteral("path");
const QString ScriptDatabase::FieldValue = QStringLiteral("value");
const QString ScriptDatabase::FieldUrl = QStringLiteral("url");
const QString ScriptDatabase::FieldDomain = QStringLiteral("domain");
const QString ScriptDatabase::FieldInput = QStringLiteral("input");

ScriptDatabase::ScriptDatabase(QObject* parent)
    : QObject(parent),
      m_connectionName(QStringLiteral("VelmoScriptDatabase%1").arg(QUuid::createUuid().toString(QUuid::WithBraces)))
{
    const QString domain = SystemVars::GetInstance()->domain;
    const QString sep = QStringLiteral("/");
    m_prefix = FileSystemUtil::UserDataDir + sep + domain;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(QStringLiteral("%1%2%3%2script.sqlite").arg(FileSystemUtil::AppDataDir, sep, domain));
    m_db.open();
    m_query = QSqlQuery(m_db);
    m_query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    const QString script = QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` INTEGER PRIMARY KEY, %3 text NOT "
                                          "NULL UNIQUE)")
                               .arg(TableScript, FieldId, FieldPath);
    if (!m_query.prepare(script) || !m_query.exec())
        qDebug().noquote() << "ScriptDatabase create TableScript table " + TableScript << m_db.lastError().text()
                           << script;
    const QString result =
        QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` INTEGER PRIMARY KEY, `%3` INTEGER, `%4` text, `%6` "
                       "text, `%7` text, `%8` BLOB,`%5` INTEGER, FOREIGN KEY(%5) REFERENCES %5(%2) ON DELETE CASCADE)")
            .arg(TableResult, FieldId, FieldTimeStamp, FieldValue, TableScript, FieldUrl, FieldDomain, FieldInput);
    if (!m_query.prepare(result) || !m_query.exec())
        qDebug().noquote() << "ScriptDatabase create TableResult table " + TableResult << m_db.lastError().text()
                           << result;
}

ScriptDatabase::~ScriptDatabase()
{
    CloseDb();
}

void ScriptDatabase::CloseDb()
{
    m_query = QSqlQuery();
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    if (!m_connectionName.isEmpty())
        QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

void ScriptDatabase::store(const QString& scriptPath, const QString& value, const QString& url, const QString& input)
{
    QString path = scriptPath;
    path.remove(m_prefix);
    m_query.prepare(QStringLiteral("SELECT %2 FROM %1 WHERE %3 = ?").arg(TableScript, FieldId, FieldPath));
    m_query.addBindValue(path);
    QVariant scriptId;
    if (m_query.exec()) {
        while (m_query.next())
            scriptId = m_query.value(0);
    }
    if (!scriptId.isValid()) {
        m_query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(TableScript, FieldPath));
        m_query.addBindValue(path);
        if (!m_query.exec())
            qCritical().noquote() << "ScriptDatabase::store " + m_query.lastError().text();
        scriptId = m_query.lastInsertId().toInt();
    }
    m_query.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6, %7) VALUES (?, ?, ?, ?, ?, ?)")
                        .arg(TableResult, FieldTimeStamp, FieldValue, FieldUrl, FieldDomain, TableScript, FieldInput));
    m_query.addBindValue(QDateTime::currentMSecsSinceEpoch());
    m_query.addBindValue(value);
    m_query.addBindValue(url);
    // An address without a host stores an empty domain, not NULL.
    const QString host = Util::getDomain(url);
    m_query.addBindValue(host.isNull() ? QStringLiteral("") : host);
    m_query.addBindValue(scriptId);
    m_query.addBindValue(input);
    if (!m_query.exec())
        qCritical().noquote() << "ScriptDatabase::store " + m_query.lastError().text();
}

void ScriptDatabase::load(QList<QVariant>& scripts)
{
    if (!m_query.prepare(QStringLiteral("SELECT * FROM %1").arg(TableScript)) || !m_query.exec()) {
        qCritical().noquote() << " ScriptDatabase::load " + m_query.lastError().text();
        return;
    }
    while (m_query.next()) {
        auto* script = new ObjectBase(this);
        script->setId(m_query.value(FieldId).toString());
        script->setName(m_query.value(FieldPath).toString());
        scripts.append(QVariant::fromValue<ObjectBase*>(script));
    }
}

void ScriptDatabase::loadResult(ObjectBase* script, QList<QVariant>& results)
{
    m_query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(TableResult, TableScript));
    m_query.addBindValue(script ? script->id().toInt() : 0);
    if (!m_query.exec()) {
        qCritical().noquote() << " ScriptDatabase::loadResult " + m_query.lastError().text();
    } else {
        while (m_query.next()) {
            auto* result = new ObjectBase(this);
            result->setId(m_query.value(FieldId).toString());
            result->setName(QStringLiteral("domain : ") + m_query.value(FieldDomain).toString() +
                            QStringLiteral("\nurl : ") + m_query.value(FieldUrl).toString() +
                            QStringLiteral("\ninput : ") + m_query.value(FieldInput).toString());
            result->setValue(m_query.value(FieldValue).toString());
            result->setTimeStampFromDateTime(
                QDateTime::fromMSecsSinceEpoch(m_query.value(FieldTimeStamp).toString().toLongLong(), Qt::UTC));
            results.append(QVariant::fromValue<ObjectBase*>(result));
        }
    }
    // Newest first; of two results stored in one millisecond the later row.
    const auto key = [](const QVariant& item) {
        const auto* object = qobject_cast<ObjectBase*>(item.value<QObject*>());
        return object ? std::make_pair(object->timeStampValue().toMSecsSinceEpoch(), object->id().toLongLong())
                      : std::make_pair(qint64(0), qint64(0));
    };
    std::stable_sort(results.begin(), results.end(),
                     [&key](const QVariant& a, const QVariant& b) { return key(a) > key(b); });
}
