/*
 * Keeps the special pages of domains in three Firebird tables: the page names, the domains, and
 * the bodies downloaded for pairs of the two. The constructor creates the tables, loads the known
 * ids into two maps and adds new names from the service's document. The two-argument load
 * registers a domain, optionally starts one download per fetchable name, and counts each name once
 * as it is finished or skipped. When the count reaches the number of names, the one-argument load
 * rebuilds the list of SpecPage objects from the database.
 */
#include "core/workspace/TableSpecPages.h"

#include "core/firebird/DBUtil.h"
#include "core/network/NetworkUtil.h"
#include "core/network/QtDownload.h"
#include "core/records/SystemVars.h"
#include "core/services/ServiceSettings.h"
#include "core/util/Util.h"
#include "core/workspace/SpecPage.h"
#include "core/workspace/WorkspaceDatabase.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSqlError>
#include <QUrl>

const QString TableSpecPages::SpecPages = QStringLiteral("SpecPages");
const QString TableSpecPages::Domains = QStringLiteral("Domains");
const QString TableSpecPages::DomainSpecPages = QStringLiteral("DomainSpecPages");
const QString TableSpecPages::Domain_ID = QStringLiteral("Domain_ID");
const QString TableSpecPages::SpecPage_ID = QStringLiteral("SpecPage_ID");
const QString TableSpecPages::Content = QStringLiteral("Content");
const QString TableSpecPages::DocumentName = QStringLiteral("desktop_osint_specialpages.json");

TableSpecPages::TableSpecPages(QObject* parent) : QObject(parent), m_database(qobject_cast<WorkspaceDatabase*>(parent))
{
    // Without a database the object stays usable but empty: both load methods test m_database, and
    // the empty m_specPageIds keeps downloads from starting.
    if (!m_database) {
        qCritical() << "TableSpecPages requires a WorkspaceDatabase parent";
        return;
    }
    const QString id = WorkspaceDatabase::DBField_ID;
    const QString uid = WorkspaceDatabase::DBField_UID;
    if (m_database->transaction(QStringLiteral("TableSpecPages::TableSpecPages"))) {
        const QString registry = QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" VARCHAR(38))");
        DBUtil::createTable(*m_database->db(), Domains, registry.arg(Domains, id, uid));
        DBUtil::createTable(*m_database->db(), SpecPages, registry.arg(SpecPages, id, uid));
        // Created last, because its foreign keys point at the two tables above. Both cascade, so
        // deleting a domain row also deletes its stored bodies, which the two-argument load relies
        // on to replace them.
        DBUtil::createTable(*m_database->db(), DomainSpecPages,
                            QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" BLOB SUB_TYPE "
                                           "1,\"%4\" INTEGER,\"%6\" INTEGER,FOREIGN KEY(\"%4\") REFERENCES "
                                           "\"%5\"(\"%2\") ON DELETE CASCADE,FOREIGN KEY(\"%6\") REFERENCES "
                                           "\"%7\"(\"%2\") ON DELETE CASCADE)")
                                .arg(DomainSpecPages, id, Content, SpecPage_ID, SpecPages, Domain_ID, Domains));
        // Firebird lets a new table be used only after the transaction that created it is
        // committed, so this must come before loadEntries.
        m_database->transactionCommit();
    }
    // The stored ids are read before the document is handled, as addNames skips names already in
    // m_specPageIds.
    m_database->loadEntries(SpecPages, m_specPageIds);
    m_database->loadEntries(Domains, m_domainIds);

    const QString address = SystemVars::GetInstance()->contentServer + DocumentName;
    bool boundOk = false;
    // A setting that does not convert to an integer leaves boundOk false, and the limit falls back
    // to 30000 milliseconds, which is 30 seconds.
    const int bound = ServiceSettings::value(ServiceSettings::ContentDownloadTimeoutMs).toInt(&boundOk);
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    const QByteArray document = NetworkUtil::GetResponse(address, error, boundOk ? bound : 30000);
    if (error != QNetworkReply::NoError)
        qWarning().noquote() << "Special pages document not fetched" << address << error;
    else
        addNames(document);
    load(QString());
}

void TableSpecPages::addNames(const QByteArray& document)
{
    if (document.isEmpty() || !m_database->transaction(QStringLiteral("TableSpecPages::TableSpecPages")))
        return;
    const QStringList names = pageNames(document);
    {
        SqlQueryWrapper query = m_database->sqlQueryWrapper();
        query.prepare(QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\") VALUES (NEXT VALUE FOR %1_seq, ?) RETURNING ID")
                          .arg(SpecPages, WorkspaceDatabase::DBField_UID));
        for (const QString& name : names) {
            // Names already stored keep their row and id, which rows in DomainSpecPages refer to.
            // Names that are gone from the document are not deleted.
            if (m_specPageIds.contains(name))
                continue;
            query.addBindValue(name);
            if (!query.exec())
                qCritical().noquote() << "TableSpecPages::AddResource " + query.lastError().text() << query.lastQuery();
            else if (query.next())
                m_specPageIds.insert(name, query.value(0).toInt());
            else
                qCritical() << "TableSpecPages::TableSpecPages Failed to retrieve new record ID";
        }
    }
    m_database->transactionCommit();
}

// Adds a row whose id comes from the sequence named after the table, such as Domains_seq, and
// returns that id. A failed insert or a missing result row gives -1, so callers must check before
// storing it.
int TableSpecPages::insertReturningId(const QString& table, const QString& uid, const char* failure,
                                      const char* missingId)
{
    SqlQueryWrapper query = m_database->sqlQueryWrapper();
    query.prepare(QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\") VALUES (NEXT VALUE FOR %1_seq, ?) RETURNING ID")
                      .arg(table, WorkspaceDatabase::DBField_UID));
    query.addBindValue(uid);
    if (!query.exec()) {
        qCritical().noquote() << QLatin1String(failure) + query.lastError().text() << query.lastQuery();
        return -1;
    }
    if (!query.next()) {
        qCritical().noquote() << QLatin1String(missingId);
        return -1;
    }
    return query.value(0).toInt();
}

void TableSpecPages::setIsLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void TableSpecPages::setCurrentContent(const QString& content)
{
    if (m_currentContent == content)
        return;
    m_currentContent = content;
    emit currentContentChanged();
}

// The first page with the name supplies the content; a name not in the list is still accepted,
// with empty content. The content is set before currentPageChanged is emitted, so listeners to
// that signal read the matching text.
void TableSpecPages::setCurrentPage(const QString& name)
{
    if (m_currentPage == name)
        return;
    m_currentPage = name;
    QString content;
    for (const QVariant& item : std::as_const(m_pages)) {
        auto* page = qobject_cast<SpecPage*>(item.value<QObject*>());
        if (page && page->name() == name) {
            content = page->content();
            break;
        }
    }
    setCurrentContent(content);
    emit currentPageChanged();
}

void TableSpecPages::load(const QString& domain)
{
    // The selection is cleared while the page objects still exist, since setCurrentPage walks
    // m_pages.
    setCurrentPage(QString());
    Util::freeVariantList(m_pages);
    if (m_database && !domain.isEmpty()) {
        SqlQueryWrapper query = m_database->sqlQueryWrapper();
        query.prepare(QStringLiteral("SELECT \"%1\".\"%2\", \"%5\".\"%6\" FROM \"%1\" INNER JOIN \"%5\" ON "
                                     "\"%5\".\"%7\"=\"%1\".\"%3\" WHERE \"%1\".\"%4\" = ?")
                          .arg(DomainSpecPages, Content, SpecPage_ID, Domain_ID, SpecPages,
                               WorkspaceDatabase::DBField_UID, WorkspaceDatabase::DBField_ID));
        query.addBindValue(m_domainIds.value(domain, 0));
        if (!query.exec()) {
            qCritical().noquote() << "TableSpecPages::load for domain " + domain + QLatin1Char(' ') +
                                         query.lastError().text()
                                  << query.lastQuery();
        } else {
            while (query.next())
                m_pages.append(QVariant::fromValue<QObject*>(
                    new SpecPage(query.value(1).toString(), query.value(0).toString(), this)));
        }
    }
    emit pagesChanged();
}

QStringList TableSpecPages::pageNames(const QByteArray& document)
{
    // Each step of this chain yields an empty value when the input does not fit, so broken JSON
    // ends as an empty array. The elements "a", "b", "a", 7 give the names "a", "b" and an empty
    // one.
    const QJsonArray array =
        QJsonDocument::fromJson(document).object().value(QStringLiteral("special_sites")).toArray();
    QStringList names;
    for (const QJsonValue& element : array) {
        const QString name = element.toString();
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

bool TableSpecPages::isFetchable(const QString& name)
{
    const QString decoded = Util::fromHtmlEscaped(name);
    const QUrl url = QUrl::fromEncoded(decoded.toLocal8Bit(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // A name starting with "ftp:" has the scheme "ftp" and is refused below; one without a scheme
    // passes only if Util::getDomain returns an empty string for it.
    if (scheme.isEmpty())
        return Util::getDomain(decoded).isEmpty();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void TableSpecPages::load(const QString& domain, bool download)
{
    if (domain.isEmpty()) {
        Util::freeVariantList(m_pages);
        emit pagesChanged();
        return;
    }
    if (m_database && m_database->transaction(QStringLiteral("TableSpecPages::load"))) {
        setIsLoading(true);
        if (download) {
            SqlQueryWrapper query = m_database->sqlQueryWrapper();
            // Removing the domain row cascades to its stored bodies. If the domain had id 4, its
            // rows with Domain_ID 4 go too; the cleared map entry then makes it be inserted again,
            // say as 9, and new downloads are stored under 9.
            query.prepare(
                QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?").arg(Domains, WorkspaceDatabase::DBField_UID));
            query.addBindValue(domain);
            if (!query.exec())
                qCritical().noquote() << "TableSpecPages::load::delete" << query.lastError().text()
                                      << query.lastQuery();
            m_domainIds.remove(domain);
        }
        if (!m_domainIds.contains(domain)) {
            const int id = insertReturningId(Domains, domain, "TableSpecPages::load::adddoomain",
                                             "TableSpecPages::load Failed to retrieve new record ID");
            if (id > 0)
                m_domainIds.insert(domain, id);
        }
        m_database->transactionCommit();
    }
    if (!download || m_specPageIds.isEmpty()) {
        load(domain);
        setIsLoading(false);
        return;
    }
    // Each name adds one to this counter, whether skipped in the loop or ended in
    // downloadFinished. With three names of which one is refused, the loop counts 1 and the two
    // downloads bring it to 3, which triggers the final load.
    m_finishedDownloads = 0;
    const QStringList names = m_specPageIds.keys();
    for (const QString& name : names) {
        if (!isFetchable(name)) {
            qWarning().noquote() << "Special page not fetched: only http and https addresses are" << name;
            countFinished(domain);
            continue;
        }
        auto* fetch = new QtDownload();
        // The fetch has no parent and may outlive this table, so the handler checks a QPointer
        // that turns null when the table is destroyed. deleteLater postpones the deletion, so
        // downloadFinished can still read the error and data.
        QPointer<TableSpecPages> self(this);
        connect(fetch, &QtDownload::done, fetch, [self, fetch, domain, name]() {
            fetch->deleteLater();
            if (self)
                self->downloadFinished(fetch, domain, name);
        });
        fetch->setTarget(name);
        fetch->setDomain(QStringLiteral("https://") + domain);
        fetch->download();
    }
}

void TableSpecPages::downloadFinished(QtDownload* download, const QString& domain, const QString& name)
{
    // A failed download stores no row but is counted all the same; otherwise the total would not
    // be reached and isLoading would stay true.
    if (download->error == QNetworkReply::NoError && m_database->transaction(QStringLiteral("TableSpecPages::load"))) {
        {
            SqlQueryWrapper query = m_database->sqlQueryWrapper();
            query.prepare(QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\", \"%3\", \"%4\") VALUES (NEXT VALUE FOR "
                                         "%1_seq, ?, ?, ?)")
                              .arg(DomainSpecPages, Content, Domain_ID, SpecPage_ID));
            query.addBindValue(download->data);
            query.addBindValue(m_domainIds.value(domain, 0));
            query.addBindValue(m_specPageIds.value(name, 0));
            if (!query.exec())
                qCritical().noquote() << "TableSpecPages::load::addentry" << query.lastError().text()
                                      << query.lastQuery();
        }
        m_database->transactionCommit();
    }
    countFinished(domain);
}

void TableSpecPages::countFinished(const QString& domain)
{
    ++m_finishedDownloads;
    // downloadFinished commits before it counts, so this load sees the rows stored up to then.
    if (m_finishedDownloads == m_specPageIds.size()) {
        load(domain);
        setIsLoading(false);
    }
}
