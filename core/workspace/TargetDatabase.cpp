/*
 * Stores a target's evidence, posts, documents and indicators in one SQLite file, with a hit table
 * that links documents to the indicators found in them. The constructor opens a connection of its
 * own and creates or upgrades the tables. The add methods write rows, and the load methods turn
 * them into ObjectBase objects or strings. Nearly all statements run through the shared m_query,
 * so a result must be read to its end, or copied, before the next statement is prepared.
 * addEvidence sets the evidence id that addPosts then uses.
 */
#include "core/workspace/TargetDatabase.h"

#include "core/objects/ObjectBase.h"

#include <QDateTime>
#include <QDebug>
#include <QMetaEnum>
#include <QSqlError>
#include <QUuid>

const QString TargetDatabase::TableEvidencesName = QStringLiteral("evidence");
const QString TargetDatabase::TablePostsName = QStringLiteral("post");
const QString TargetDatabase::TableIndicatorsName = QStringLiteral("indicator");
const QString TargetDatabase::TableHitName = QStringLiteral("hit");
const QString TargetDatabase::TableDocName = QStringLiteral("document");
const QString TargetDatabase::FieldId = QStringLiteral("id");
const QString TargetDatabase::FieldTimeStamp = QStringLiteral("timestamp_utc");
const QString TargetDatabase::FieldPath = QStringLiteral("path");
const QString TargetDatabase::FieldUid = QStringLiteral("uid");
const QString TargetDatabase::FieldUrl = QStringLiteral("url");
const QString TargetDatabase::FieldType = QStringLiteral("type");
const QString TargetDatabase::FieldHtml = QStringLiteral("html");
const QString TargetDatabase::FieldThumb = QStringLiteral("thumb");
const QString TargetDatabase::FieldValue = QStringLiteral("value");

// The random UUID keeps connection names distinct, so several target databases can be open at
// once; Qt would replace an existing connection of the same name.
TargetDatabase::TargetDatabase(const QString& path, QObject* parent)
    : QObject(parent),
      m_connectionName(QStringLiteral("VelmoTargetDatabase%1").arg(QUuid::createUuid().toString(QUuid::WithBraces)))
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    m_db.open();
    m_query = QSqlQuery(m_db);
    // SQLite enforces foreign keys per connection and by default leaves them off; without this
    // line the ON DELETE CASCADE clauses below would have no effect.
    m_query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    create("evidence",
           QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` text PRIMARY KEY NOT NULL UNIQUE, %3 text)")
               .arg(TableEvidencesName, FieldId, FieldPath));
    create("indicator", QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` INTEGER PRIMARY KEY, %3 text NOT NULL "
                                       "UNIQUE)")
                            .arg(TableIndicatorsName, FieldId, FieldValue));
    create("dco", QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` INTEGER PRIMARY KEY, `%3` INTEGER, `%4` text, "
                                 "`%5` text, `%6` INTEGER)")
                      .arg(TableDocName, FieldId, FieldTimeStamp, FieldValue, FieldUrl, FieldType));
    // The two link columns bear the names of the tables they point to, so %3 and %4 each stand for
    // both a column and a table. The evidence column of the post table works the same way.
    create("hit",
           QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` INTEGER PRIMARY KEY, `%3` INTEGER, `%4` INTEGER, "
                          "FOREIGN KEY(%3) REFERENCES %3(%2) ON DELETE CASCADE, FOREIGN KEY(%4) REFERENCES "
                          "%4(%2) ON DELETE CASCADE)")
               .arg(TableHitName, FieldId, TableIndicatorsName, TableDocName));
    create("post",
           QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` INTEGER PRIMARY KEY, `%3` text, `%4` text, "
                          "`%5` text, `%6` BLOB, `%7` BLOB,FOREIGN KEY(%3) REFERENCES %3(%2) ON DELETE CASCADE)")
               .arg(TablePostsName, FieldId, TableEvidencesName, FieldUid, FieldUrl, FieldHtml, FieldThumb));
    // Document tables made before the content type column get it (type 0).
    const QString migration =
        QStringLiteral("ALTER TABLE `%1` ADD COLUMN `%2` INTEGER NOT NULL DEFAULT 0").arg(TableDocName, FieldType);
    // The ALTER fails whenever the column already exists, as it does in a table just created
    // above. That is expected, so a message is logged only if the connection itself also reports
    // an error.
    if (!m_query.exec(migration) && !m_db.lastError().text().isEmpty())
        qCritical().noquote() << "TargetDatabase " + m_db.lastError().text() << migration;
}

TargetDatabase::~TargetDatabase()
{
    CloseDb();
}

void TargetDatabase::create(const char* what, const QString& statement)
{
    if (!m_query.prepare(statement) || !m_query.exec()) {
        qDebug().noquote() << QStringLiteral("TargetDatabase create %1 table ").arg(QLatin1String(what))
                           << m_db.lastError().text() + QLatin1Char(' ') + statement;
    }
}

// The id is remembered even when the insert fails, for example because that evidence is already
// stored, so later posts join the existing row. An empty id only resets the remembered one and
// writes nothing.
void TargetDatabase::addEvidence(const QString& id, const QString& path)
{
    m_evidenceId = id;
    if (id.isEmpty())
        return;
    m_query.prepare(
        QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(TableEvidencesName, FieldId, FieldPath));
    m_query.addBindValue(id);
    m_query.addBindValue(path);
    if (!m_query.exec())
        qCritical().noquote() << "TargetDatabase::TargetDatabase " + m_query.lastError().text();
}

// The value column is UNIQUE, so adding a stored value again fails and is logged, leaving one row.
void TargetDatabase::addIndicator(const QString& value)
{
    m_query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(TableIndicatorsName, FieldValue));
    m_query.addBindValue(value);
    if (!m_query.exec())
        qCritical().noquote() << "TargetDatabase::addIndicator " + m_query.lastError().text();
}

// The hits of the indicator go with it through the cascade, while the documents stay.
void TargetDatabase::removeIndicator(const QString& value)
{
    m_query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(TableIndicatorsName, FieldValue));
    m_query.addBindValue(value);
    if (!m_query.exec())
        qCritical().noquote() << "TargetDatabase::removeIndicator " + m_query.lastError().text();
}

void TargetDatabase::addDoc(const QStringList& indicators, const QString& value, const QString& url,
                            Enums::ContentTypes type)
{
    // Calls of addDoc run one at a time, because the document insert, its new id and the hit
    // inserts all depend on m_query.
    QWriteLocker locker(&m_lock);
    m_query.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (?, ?, ?, ?)")
                        .arg(TableDocName, FieldValue, FieldUrl, FieldTimeStamp, FieldType));
    m_query.addBindValue(value);
    m_query.addBindValue(url);
    m_query.addBindValue(QDateTime::currentMSecsSinceEpoch());
    m_query.addBindValue(int(type));
    if (!m_query.exec()) {
        qCritical().noquote() << "TargetDatabase::addDoc insert " + m_query.lastError().text();
        return;
    }
    // Read now, since m_query is prepared again for the hits below.
    const qint64 document = m_query.lastInsertId().toLongLong();
    // A second query is needed here: the loop prepares m_query anew while the lookup result is
    // still being read.
    QSqlQuery lookup(m_db);
    lookup.prepare(QStringLiteral("SELECT %2 FROM %1 WHERE %3 = ?").arg(TableIndicatorsName, FieldId, FieldValue));
    // Indicators that are not stored yield no row and no hit, but the document stays. If document
    // 12 is added with "a" and "b" and only "a" exists, as id 3, the single hit links 12 to 3.
    for (const QString& indicator : indicators) {
        lookup.bindValue(0, indicator);
        if (!lookup.exec())
            continue;
        while (lookup.next()) {
            const qint64 id = lookup.value(FieldId).toLongLong();
            m_query.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                .arg(TableHitName, TableDocName, TableIndicatorsName));
            m_query.addBindValue(document);
            m_query.addBindValue(id);
            if (!m_query.exec())
                qCritical().noquote() << "TargetDatabase::addDoc insert hit " + m_query.lastError().text();
        }
    }
}

void TargetDatabase::addPosts(const QMap<QString, SocialPost::data>& posts)
{
    m_query.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                        .arg(TablePostsName, FieldUid, FieldUrl, FieldHtml, FieldThumb, TableEvidencesName));
    // Position 4 is the evidence column, the same for all posts. Values bound by position survive
    // exec, so the loop replaces only positions 0 to 3.
    m_query.bindValue(4, m_evidenceId);
    for (const SocialPost::data& post : posts) {
        m_query.bindValue(0, post.id);
        m_query.bindValue(1, post.url);
        m_query.bindValue(2, post.html);
        m_query.bindValue(3, post.thumb);
        if (!m_query.exec())
            qCritical().noquote() << "TargetDatabase::addPosts insert " + m_query.lastError().text();
    }
}

QStringList TargetDatabase::loadIndicators()
{
    QStringList values;
    if (m_query.exec(QStringLiteral("SELECT * FROM %1").arg(TableIndicatorsName))) {
        while (m_query.next())
            values << m_query.value(FieldValue).toString();
    }
    return values;
}

// Goes from the indicator's value to its id, from there to the hits, and then to the documents,
// which are appended to the list. An unknown indicator leaves the list as it was.
void TargetDatabase::loadDocs(QList<QVariant>& documents, const QString& indicator)
{
    m_query.prepare(QStringLiteral("SELECT %2 FROM %1 WHERE %3 = ?").arg(TableIndicatorsName, FieldId, FieldValue));
    m_query.addBindValue(indicator);
    if (!m_query.exec() || !m_query.next())
        return;
    const qint64 indicatorId = m_query.value(FieldId).toLongLong();
    m_query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(TableHitName, TableIndicatorsName));
    m_query.addBindValue(indicatorId);
    // The ids are collected first because m_query is prepared again to read the documents.
    QList<qint64> ids;
    if (m_query.exec()) {
        while (m_query.next())
            ids << m_query.value(TableDocName).toLongLong();
    }
    const QMetaEnum types = QMetaEnum::fromType<Enums::ContentTypes>();
    m_query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(TableDocName, FieldId));
    for (const qint64 id : std::as_const(ids)) {
        m_query.bindValue(0, id);
        if (!m_query.exec())
            continue;
        while (m_query.next()) {
            // The database is the parent, so these objects are destroyed with it at the latest,
            // and the pointers in the caller's list must not be used after that.
            auto* object = new ObjectBase(this);
            object->setId(m_query.value(FieldId).toString());
            object->setName(m_query.value(FieldUrl).toString());
            object->setValue(m_query.value(FieldValue).toString());
            // The image property carries the name of the content type; a number outside the enum
            // gives an empty string.
            object->setImage(QString::fromLatin1(types.valueToKey(m_query.value(FieldType).toInt())));
            documents.append(QVariant::fromValue(object));
        }
    }
}

void TargetDatabase::loadPosts(QList<QVariant>& evidences, QList<QVariant>& posts)
{
    if (m_query.exec(QStringLiteral("SELECT * FROM %1").arg(TableEvidencesName))) {
        while (m_query.next()) {
            auto* object = new ObjectBase(this);
            object->setId(m_query.value(FieldId).toString());
            // Evidence has no separate title, so its id serves as the name too.
            object->setName(m_query.value(FieldId).toString());
            object->setValue(m_query.value(FieldPath).toString());
            evidences.append(QVariant::fromValue(object));
        }
    }
    if (m_query.exec(QStringLiteral("SELECT * FROM %1").arg(TablePostsName))) {
        while (m_query.next()) {
            auto* object = new ObjectBase(this);
            object->setId(m_query.value(FieldId).toString());
            object->setName(m_query.value(FieldUid).toString());
            object->setValue(m_query.value(FieldHtml).toString());
            object->setImageByteArrayLazy(m_query.value(FieldThumb).toByteArray());
            posts.append(QVariant::fromValue(object));
        }
    }
}

void TargetDatabase::CloseDb()
{
    if (m_connectionName.isEmpty())
        return;
    // Qt requires that no query or QSqlDatabase copy still uses a connection when removeDatabase
    // is called, so both members are replaced by empty ones first.
    m_query = QSqlQuery();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    // The empty name marks the connection as closed, so a second call, such as the destructor's,
    // returns at once.
    m_connectionName.clear();
}
