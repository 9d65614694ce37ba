// Page scans of the match store: the expressions over a page's HTML and text,
// the comments expression over its HTML, and the Base64 words of its text.
#include "core/util/Util.h"
#include "core/workspace/RegexEntry.h"
#include "core/workspace/TableRegex.h"
#include "core/workspace/WorkspaceDatabase.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <QSqlError>
#include <QThread>

void TableRegex::AddPage(const QString& url, const QString& html, const QString& text, const QString& resourceId,
                         const QString& tabId, const Enums::RegexTypes& type)
{
    if (QThread::currentThread() != thread()) {
        QPointer<TableRegex> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, url, html, text, resourceId, tabId, type] {
                if (self)
                    self->AddPage(url, html, text, resourceId, tabId, type);
            },
            Qt::QueuedConnection);
        return;
    }
    if (!usable())
        return;
    setIsLoading(true);
    if (type == Enums::RegexTypes::Base64) {
        if (tabId == m_tab)
            collectBase64(text);
        setIsLoading(false);
        return;
    }
    clear(type, tabId);
    HitMap htmlHits;
    HitMap textHits;
    if (type == Enums::RegexTypes::Comments) {
        matchRegex(htmlHits, m_commentsEntry, html);
    } else {
        for (const QVariant& item : std::as_const(m_regexEntries))
            matchRegex(htmlHits, item.value<RegexEntry*>(), html);
        for (const QVariant& item : std::as_const(m_regexEntries))
            matchRegex(textHits, item.value<RegexEntry*>(), text);
    }
    if (!htmlHits.isEmpty() || !textHits.isEmpty()) {
        const int resource = m_database->getResourceId(resourceId);
        const int tab = m_database->getTabId(tabId, resource);
        if (m_database->transaction(QStringLiteral("TableRegex::AddPage"))) {
            {
                SqlQueryWrapper insert = m_database->sqlQueryWrapper();
                insert.prepare(
                    QStringLiteral(
                        "INSERT INTO \"%1\" (ID, \"%2\", \"%3\", \"%4\") VALUES (NEXT VALUE FOR %1_seq, ?, ?, ?)")
                        .arg(RegexMatchTable, Match, RegexID, PageID));
                if (!htmlHits.isEmpty()) {
                    insert.bindValue(2, addPage2Db(tab, html, url, 0));
                    addRegexMatches2Db(htmlHits, insert);
                }
                if (!textHits.isEmpty()) {
                    insert.bindValue(2, addPage2Db(tab, text, url, 1));
                    addRegexMatches2Db(textHits, insert);
                }
            }
            m_database->transactionCommit();
        }
    }
    if (tabId == m_tab) {
        if (type == Enums::RegexTypes::Comments)
            emit commentsChanged();
        else
            loadMaches();
    }
    setIsLoading(false);
}

void TableRegex::matchRegex(HitMap& map, RegexEntry* entry, const QString& text)
{
    if (!entry)
        return;
    QRegularExpressionMatchIterator found = QRegularExpression(entry->pattern).globalMatch(text);
    while (found.hasNext())
        map[entry].append(found.next().captured(0));
}

int TableRegex::addPage2Db(const int& tabId, const QString& text, const QString& url, const int& pageType)
{
    SqlQueryWrapper query = m_database->sqlQueryWrapper();
    query.prepare(QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\", \"%3\", \"%4\", \"%5\", \"%6\") VALUES (NEXT VALUE "
                                 "FOR %1_seq, ?, ?, ?, ?, ?) RETURNING ID")
                      .arg(RegexSourceTable, Url, Source, WorkspaceDatabase::DBField_TabID, TimeStamp, Type));
    query.addBindValue(url);
    query.addBindValue(text.toUtf8());
    query.addBindValue(tabId);
    query.addBindValue(QDateTime::currentMSecsSinceEpoch());
    query.addBindValue(pageType);
    if (!query.exec()) {
        qCritical().noquote() << "TableRegex::addPage2Db " + query.lastError().text() << query.lastQuery() << tabId;
        return -1;
    }
    if (!query.next()) {
        qCritical() << "addpagetodb Failed to retrieve new record ID";
        return -1;
    }
    return query.value(0).toInt();
}

void TableRegex::addRegexMatches2Db(const HitMap& map, SqlQueryWrapper& insert)
{
    for (auto hits = map.constBegin(); hits != map.constEnd(); ++hits) {
        insert.bindValue(1, hits.key()->id());
        for (const QString& match : hits.value()) {
            insert.bindValue(0, match);
            if (!insert.exec()) {
                qCritical().noquote() << "TableRegex::AddPage::addRegex2Db " + insert.lastError().text()
                                      << insert.lastQuery() << match << hits.key()->id();
                return;
            }
        }
    }
}

void TableRegex::clear(const Enums::RegexTypes& type, const QString& tabId)
{
    if (type == Enums::RegexTypes::Comments) {
        if (!m_commentsEntry || !m_database->transaction(QStringLiteral("TableRegex::clear 1")))
            return;
        {
            SqlQueryWrapper query = m_database->sqlQueryWrapper();
            createQuery(query, m_commentsEntry->id(), tabId);
            if (query.exec()) {
                SqlQueryWrapper remove = m_database->sqlQueryWrapper();
                remove.prepare(QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?")
                                   .arg(RegexMatchTable, WorkspaceDatabase::DBField_ID));
                while (query.next()) {
                    remove.bindValue(0, query.value(3).toInt());
                    if (!remove.exec())
                        qCritical().noquote() << "TableRegex::clear " + remove.lastError().text() << remove.lastQuery();
                }
            } else {
                qCritical().noquote() << "TableRegex::clear " + query.lastError().text() << query.lastError();
            }
        }
        m_database->transactionCommit();
        return;
    }
    const int tab = m_database->getTabId(tabId, -1);
    if (m_database->transaction(QStringLiteral("TableRegex::clear 2"))) {
        {
            SqlQueryWrapper query = m_database->sqlQueryWrapper();
            query.prepare(QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?")
                              .arg(RegexSourceTable, WorkspaceDatabase::DBField_TabID));
            query.addBindValue(tab);
            if (!query.exec())
                qCritical().noquote() << "TableRegex::clear " + query.lastError().text() << query.lastQuery();
        }
        m_database->transactionCommit();
    }
    if (tabId == m_tab) {
        for (const QVariant& item : std::as_const(m_regexEntries))
            if (auto* entry = item.value<RegexEntry*>())
                entry->setCount(0);
        Util::freeVariantList(m_matches);
        emit matchesChanged();
        setMatchesCount(0);
    }
}

void TableRegex::collectBase64(const QString& text)
{
    setBase64(base64Findings(text));
}

QString TableRegex::base64Findings(const QString& text)
{
    static const QRegularExpression reb64(
        QStringLiteral("^(?:[A-Z0-9+\\/]{4})*(?:[A-Z0-9+\\/]{2}==|[A-Z0-9+\\/]{3}=|[A-Z0-9+\\/]{4})$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    static const QRegularExpression reb64Case(QStringLiteral("[A-Z]"));
    QString copy = text;
    copy.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    QString result;
    const QStringList words = copy.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (!reb64.match(word).hasMatch() || !reb64Case.match(word.mid(1)).hasMatch())
            continue;
        const QString decoded = QString::fromUtf8(QByteArray::fromBase64(word.toLatin1()));
        if (!Util::utf8_check_is_valid(decoded.toStdWString()))
            continue;
        result += word + QStringLiteral(" - ") + decoded + QLatin1Char('\n');
    }
    return result;
}
