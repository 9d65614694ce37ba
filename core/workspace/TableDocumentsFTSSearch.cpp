// The search of the document index: the plug-in's hits joined with their
// rows, one entry per response and matching content type.
#include "core/traffic/TableRequestResponse.h"
#include "core/workspace/FTIEntry.h"
#include "core/workspace/TableDocumentsFTS.h"
#include "core/workspace/WorkspaceDatabase.h"

#include <QDebug>
#include <QMap>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>

void TableDocumentsFTS::search()
{
    setIsLoading(true);
    {
        QMutexLocker lock(&m_mutex);
        if (m_stopped || !m_clone.isOpen() || !m_requestResponse) {
            lock.unlock();
            setIsLoading(false);
            return;
        }
        QSqlQuery hits(m_clone);
        // The query text is bound, never part of the statement.
        hits.prepare(QStringLiteral("SELECT S.FTS$SCORE, D.* FROM FTS$SEARCH('%1', ?, 100) S JOIN \"%2\" D ON "
                                    "D.\"ID\" = S.FTS$ID ORDER BY S.FTS$SCORE DESC")
                         .arg(m_indexName, Table));
        hits.addBindValue(m_query);
        if (!hits.exec()) {
            qDebug().noquote() << "Search query failed:" << hits.lastError().text();
            lock.unlock();
            setIsLoading(false);
            return;
        }
        QMap<QString, QList<Enums::ContentTypes>> types;
        QMap<QString, QMap<Enums::ContentTypes, QString>> contents;
        while (hits.next()) {
            const QString uid = hits.value(WorkspaceDatabase::DBField_UID).toString();
            const auto type = Enums::ContentTypes(hits.value(TypeColumn).toInt());
            types[uid].append(type);
            contents[uid][type] += hits.value(ContentColumn).toString();
        }
        hits.finish();

        SqlQueryWrapper row = m_requestResponse->getQuery();
        for (auto uid = types.constBegin(); uid != types.constEnd(); ++uid) {
            row.bindValue(0, uid.key());
            if (!row.exec()) {
                qCritical().noquote() << "TableDocumentsFTS::search::doc " + row.lastError().text() << row.lastQuery();
                continue;
            }
            if (!row.next())
                continue;
            qint64 size = row.value(TableRequestResponse::Response_Data_Length).toLongLong();
            const auto preview = m_requestResponse->previewLinkedRequestResponseBody(
                row.value(WorkspaceDatabase::DBField_ID).toLongLong(), RequestResponseBodyStore::Direction::Response,
                0);
            if (preview.result.ok() && !preview.legacy)
                size = preview.body.capturedSize;
            for (const Enums::ContentTypes type : uid.value())
                m_entries.append(QVariant::fromValue(new FTIEntry(
                    type, row.value(TableRequestResponse::TimeStamp_UTC).toLongLong(),
                    row.value(TableRequestResponse::Request_Url).toString(),
                    row.value(TableRequestResponse::Response_Mime_Type).toString(),
                    row.value(WorkspaceDatabase::DBField_UID).toString(), contents.value(uid.key()), size, this)));
            row.finish();
        }
    }
    setIsLoading(false);
}
