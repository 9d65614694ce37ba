#include "core/workspace/TableRegex.h"

#include "core/firebird/DBUtil.h"
#include "core/objects/ObjectBase.h"
#include "core/settingsdb/DravoDatabase.h"
#include "core/util/Util.h"
#include "core/workspace/RegexEntry.h"
#include "core/workspace/WorkspaceDatabase.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlError>

#include <algorithm>

const QString TableRegex::CommentsName = QStringLiteral("Velmo-Comments");
const QString TableRegex::CommentsPattern = QStringLiteral("<!--(?!-?>)(?!.--!>)(?!.<!--(?!>)).*?(?<!<!-)-->");
const QString TableRegex::RegexTable = QStringLiteral("Regex");
const QString TableRegex::RegexMatchTable = QStringLiteral("Regex_Match");
const QString TableRegex::RegexSourceTable = QStringLiteral("Regex_Source");
const QString TableRegex::Match = QStringLiteral("Match");
const QString TableRegex::Source = QStringLiteral("Source");
const QString TableRegex::TimeStamp = QStringLiteral("TimeStamp");
const QString TableRegex::RegexID = QStringLiteral("Regex_ID");
const QString TableRegex::PageID = QStringLiteral("Page_ID");
const QString TableRegex::Pattern = QStringLiteral("Regex");
const QString TableRegex::Enabled = QStringLiteral("Enabled");
const QString TableRegex::Type = QStringLiteral("Type");
const QString TableRegex::Url = QStringLiteral("Url");

TableRegex::TableRegex(DravoDatabase* dravoDatabase, QObject* parent)
    : QObject(parent), m_dravoDatabase(dravoDatabase), m_database(qobject_cast<WorkspaceDatabase*>(parent))
{
    if (!m_database || !m_database->isValid() || !m_dravoDatabase) {
        qCritical() << "TableRegex requires a valid workspace and Dravo database";
        return;
    }
    const QString& id = WorkspaceDatabase::DBField_ID;
    if (m_database->transaction(QStringLiteral("TableRegex::TableRegex"))) {
        QSqlDatabase& db = *m_database->db();
        DBUtil::createTable(db, RegexTable,
                            QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" BLOB SUB_TYPE "
                                           "1,\"%4\" BLOB SUB_TYPE 1)")
                                .arg(RegexTable, id, WorkspaceDatabase::DBField_Name, Pattern));
        DBUtil::alterTable(db, RegexTable, Enabled,
                           QStringLiteral("ALTER TABLE \"%1\" ADD \"%2\" INTEGER").arg(RegexTable, Enabled));
        DBUtil::createTable(db, RegexSourceTable,
                            QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" BLOB SUB_TYPE 1, "
                                           "\"%4\" BLOB SUB_TYPE 0,\"%5\" bigint,\"%6\" INTEGER, FOREIGN KEY(\"%6\") "
                                           "REFERENCES \"%7\"(\"%2\") ON DELETE CASCADE)")
                                .arg(RegexSourceTable, id, Url, Source, TimeStamp, WorkspaceDatabase::DBField_TabID,
                                     WorkspaceDatabase::DBTable_Tab));
        DBUtil::alterTable(db, RegexSourceTable, Type,
                           QStringLiteral("ALTER TABLE \"%1\" ADD \"%2\" INTEGER").arg(RegexSourceTable, Type));
        DBUtil::createTable(db, RegexMatchTable,
                            QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" BLOB SUB_TYPE "
                                           "1,\"%4\" INTEGER,\"%6\" INTEGER,FOREIGN KEY(\"%4\") REFERENCES "
                                           "\"%5\"(\"%2\") ON DELETE CASCADE,FOREIGN KEY(\"%6\") REFERENCES "
                                           "\"%7\"(\"%2\") ON DELETE CASCADE)")
                                .arg(RegexMatchTable, id, Match, RegexID, RegexTable, PageID, RegexSourceTable));
        m_database->transactionCommit();
    }
    ReInit();
}

bool TableRegex::usable() const
{
    return m_database && m_database->isValid();
}

QString TableRegex::resultLine(const QString& name, const QString& match)
{
    QJsonObject line;
    line.insert(QStringLiteral("Reg_Type"), name);
    line.insert(QStringLiteral("Reg_Value"), match);
    return QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact));
}

void TableRegex::ReInit()
{
    if (!usable() || !m_dravoDatabase)
        return;
    synchroniseExpressions();
    loadRegexes(RegexTable, WorkspaceDatabase::DBField_Name, Pattern, WorkspaceDatabase::DBField_ID);
    takeCommentsEntry();
}

void TableRegex::synchroniseExpressions()
{
    if (!m_database->transaction(QStringLiteral("TableRegex::ReInit 1")))
        return;
    QVariantList expressions;
    {
        const QString& name = WorkspaceDatabase::DBField_Name;
        SqlQueryWrapper unused = m_database->sqlQueryWrapper();
        unused.exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = 0").arg(RegexTable, Enabled));

        QVariantList buildIn;
        m_dravoDatabase->loadRegexes(this, expressions, buildIn);
        Util::joinVariantLists(expressions, buildIn);

        SqlQueryWrapper select = m_database->sqlQueryWrapper();
        select.prepare(QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ?").arg(RegexTable, name));
        const QString update = QStringLiteral("UPDATE \"%1\" SET \"%3\" = :%3, \"%4\" = :%4 WHERE \"%2\" = :%2")
                                   .arg(RegexTable, name, Pattern, Enabled);
        const QString insert =
            QStringLiteral(
                "INSERT INTO \"%1\" (ID, \"%2\", \"%3\", \"%4\") VALUES (NEXT VALUE FOR %1_seq, :%2, :%3, :%4)")
                .arg(RegexTable, name, Pattern, Enabled);
        for (const QVariant& item : std::as_const(expressions)) {
            auto* expression = item.value<ObjectBase*>();
            if (!expression)
                continue;
            select.addBindValue(expression->name());
            bool found = false;
            if (!select.exec())
                qCritical().noquote() << "ReInit " + select.lastError().text();
            else
                found = select.next();
            select.finish();
            SqlQueryWrapper write = m_database->sqlQueryWrapper();
            write.prepare(found ? update : insert);
            write.bindValue(QStringLiteral(":%1").arg(name), expression->name());
            write.bindValue(QStringLiteral(":%1").arg(Pattern), expression->value());
            write.bindValue(QStringLiteral(":%1").arg(Enabled), expression->checked() ? 1 : 0);
            if (!write.exec())
                qDebug().noquote() << write.lastError().text();
        }
        Util::freeVariantList(expressions);
        Util::freeVariantList(buildIn);
    }
    m_database->transactionCommit();
}

void TableRegex::takeCommentsEntry()
{
    for (qsizetype i = 0; i < m_regexEntries.size(); ++i) {
        auto* entry = m_regexEntries.at(i).value<RegexEntry*>();
        if (entry && entry->name() == CommentsName) {
            m_commentsEntry = entry;
            m_regexEntries.removeAt(i);
            m_commentsEntry->setInternal(true);
            return;
        }
    }
    if (m_database->transaction(QStringLiteral("TableRegex::ReInit 2"))) {
        int key = -1;
        {
            SqlQueryWrapper query = m_database->sqlQueryWrapper();
            query.prepare(QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\", \"%3\", \"%4\") VALUES (NEXT VALUE FOR "
                                         "%1_seq, ?, ?, ?) RETURNING ID")
                              .arg(RegexTable, WorkspaceDatabase::DBField_Name, Pattern, Enabled));
            query.addBindValue(CommentsName);
            query.addBindValue(CommentsPattern);
            query.addBindValue(1);
            if (!query.exec())
                qDebug().noquote() << query.lastError().text() << query.lastQuery();
            else if (query.next())
                key = query.value(0).toInt();
            else
                qCritical() << "addpagetodb Failed to retrieve new record ID";
        }
        if (m_database->transactionCommit() && key > 0)
            m_commentsEntry = new RegexEntry(key, CommentsName, CommentsPattern, this);
    }
    if (m_commentsEntry)
        m_commentsEntry->setInternal(true);
    else
        qCritical() << "Unable to initialize the internal comments regex";
}

void TableRegex::loadRegexes(const QString& table, const QString& nameColumn, const QString& patternColumn,
                             const QString& idColumn)
{
    Util::freeVariantList(m_regexEntries);
    {
        SqlQueryWrapper query = m_database->sqlQueryWrapper();
        if (!query.exec(QStringLiteral("SELECT \"%2\", \"%3\", \"%4\", \"%5\" FROM \"%1\"")
                            .arg(table, idColumn, nameColumn, patternColumn, Enabled))) {
            qCritical().noquote() << "TableRegex::loadRegexes " + query.lastError().text();
        } else {
            while (query.next()) {
                const QString pattern = query.value(2).toString();
                if (query.value(3).toInt() != 1 && pattern != CommentsPattern)
                    continue;
                m_regexEntries.append(QVariant::fromValue(
                    new RegexEntry(query.value(0).toInt(), query.value(1).toString(), pattern, this)));
            }
        }
    }
    emit regexEntriesChanged();
}

void TableRegex::createQuery(SqlQueryWrapper& query, const int& regexId, const QString& tabId)
{
    query.prepare(
        QStringLiteral("SELECT \"%1\".\"%2\", \"%4\".\"%6\", \"%4\".\"%7\", \"%1\".\"%8\" FROM \"%1\" INNER "
                       "JOIN \"%4\" ON \"%4\".\"%8\"=\"%1\".\"%5\" INNER JOIN \"%9\" ON "
                       "\"%4\".\"%11\"=\"%9\".\"%8\" INNER JOIN \"%12\" ON \"%12\".\"%8\"=\"%1\".\"%3\" WHERE "
                       "\"%9\".\"%10\" = ? AND \"%12\".\"%8\" = ?")
            .arg(RegexMatchTable, Match, RegexID, RegexSourceTable, PageID, TimeStamp, Url,
                 WorkspaceDatabase::DBField_ID, WorkspaceDatabase::DBTable_Tab)
            .arg(WorkspaceDatabase::DBField_UID, WorkspaceDatabase::DBField_TabID, RegexTable));
    query.addBindValue(tabId);
    query.addBindValue(regexId);
}

void TableRegex::loadMaches()
{
    if (!usable())
        return;
    Util::freeVariantList(m_matches);
    m_matchesCount = 0;
    if (!m_regexEntries.isEmpty()) {
        SqlQueryWrapper count = m_database->sqlQueryWrapper();
        count.prepare(
            QStringLiteral("SELECT COUNT(*) FROM \"%1\" INNER JOIN \"%2\" ON \"%2\".\"ID\"=\"%1\".\"%9\" INNER "
                           "JOIN \"%5\" ON \"%2\".\"%8\"=\"%5\".\"%6\" INNER JOIN \"%4\" ON "
                           "\"%1\".\"%3\"=\"%4\".\"%6\" WHERE \"%5\".\"%7\" = ? AND \"%4\".\"%6\" = ?")
                .arg(RegexMatchTable, RegexSourceTable, RegexID, RegexTable, WorkspaceDatabase::DBTable_Tab,
                     WorkspaceDatabase::DBField_ID, WorkspaceDatabase::DBField_UID, WorkspaceDatabase::DBField_TabID,
                     PageID));
        for (const QVariant& item : std::as_const(m_regexEntries)) {
            auto* entry = item.value<RegexEntry*>();
            if (!entry)
                continue;
            count.bindValue(0, m_tab);
            count.bindValue(1, entry->id());
            if (!count.exec()) {
                qCritical().noquote() << "TableRegex::counts " + count.lastError().text() << count.lastQuery();
            } else if (count.next()) {
                entry->setCount(count.value(0).toInt());
                m_matchesCount += entry->count();
            } else {
                entry->setCount(0);
            }
            count.finish();
        }
    }
    {
        SqlQueryWrapper query = m_database->sqlQueryWrapper();
        createQuery(query, m_regexID, m_tab);
        if (!query.exec()) {
            qCritical().noquote() << "TableRegex::entries " + query.lastError().text() << query.lastQuery();
        } else {
            while (query.next()) {
                const QDateTime time = QDateTime::fromMSecsSinceEpoch(query.value(1).toString().toLongLong(), Qt::UTC);
                m_matches.append(QVariant::fromValue(
                    new ObjectBase(query.value(2).toString(), query.value(0).toString(), time, QString(), this)));
            }
        }
    }
    emit matchesChanged();
    emit matchesCountChanged();
    std::sort(m_regexEntries.begin(), m_regexEntries.end(), [](const QVariant& left, const QVariant& right) {
        auto* first = left.value<RegexEntry*>();
        auto* second = right.value<RegexEntry*>();
        if (!first || !second)
            return first && !second;
        return first->count() > second->count();
    });
    emit regexEntriesChanged();
    emit commentsChanged();
    setIsLoading(false);
}

void TableRegex::setRegexID(const int& regexID)
{
    if (m_regexID == regexID)
        return;
    m_regexID = regexID;
    loadMaches();
    emit regexIDChanged();
}

void TableRegex::setIsLoading(bool isLoading)
{
    if (m_isLoading == isLoading)
        return;
    m_isLoading = isLoading;
    emit isLoadingChanged();
}

void TableRegex::setMatchesCount(int count)
{
    if (m_matchesCount == count)
        return;
    m_matchesCount = count;
    emit matchesCountChanged();
}

void TableRegex::setBase64(const QString& base64)
{
    if (m_base64 == base64)
        return;
    m_base64 = base64;
    emit base64Changed();
}

QString TableRegex::comments()
{
    if (!usable() || !m_commentsEntry)
        return QString();
    SqlQueryWrapper query = m_database->sqlQueryWrapper();
    createQuery(query, m_commentsEntry->id(), m_tab);
    if (!query.exec()) {
        qCritical().noquote() << "TableRegex::comments " + query.lastError().text() << query.lastError();
        return QString();
    }
    QString comments;
    while (query.next())
        comments += query.value(0).toString() + QLatin1Char('\n');
    return comments;
}

QString TableRegex::getResult(const QString& text)
{
    QString result;
    for (const QVariant& item : std::as_const(m_regexEntries)) {
        auto* entry = item.value<RegexEntry*>();
        if (!entry)
            continue;
        QRegularExpressionMatchIterator found = QRegularExpression(entry->pattern).globalMatch(text);
        while (found.hasNext())
            result += resultLine(entry->name(), found.next().captured(0)) + QLatin1Char('\n');
    }
    return result;
}
