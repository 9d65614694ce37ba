// The settings database: workspaces, resources with their headers, the order of
// resources, ratings and the resource connection migration.

#include "core/objects/BrowserInstanceBase.h"
#include "core/objects/Proxy.h"
#include "core/objects/Resource.h"
#include "core/objects/Target.h"
#include "core/objects/WorkspaceBase.h"
#include "core/security/Password.h"
#include "core/settingsdb/DravoDatabase.h"
#include "core/settingsdb/SettingsSchema.h"
#include "core/util/Util.h"

#include <QSqlError>
#include <QSqlRecord>

using namespace SettingsSchema;

namespace {

// A text that binds SQL NULL.
QVariant nullText()
{
    // Carries the string type but no value, so the driver binds NULL. An absent proxy, target or
    // workspace is thus stored as no reference at all, where an empty string would be an id that
    // matches no row.
    return QVariant(QMetaType(QMetaType::QString));
}

// Gives null when the value found holds no ObjectBase pointer or the object is not a Proxy.
// Callers pass the result straight to setProxy, so an id that is not in the list leaves the owner
// without a proxy.
Proxy* proxyById(const QVariantList& proxies, const QString& id)
{
    return qobject_cast<Proxy*>(ObjectBase::find(proxies, id).value<ObjectBase*>());
}

// Goes through double so that a fraction still counts as set: 0.25 gives true here but false in
// integerFlag. Text is parsed as a number too, so "0.0" is false, whereas QVariant::toBool would
// call that text true. NULL gives 0 and so false.
bool realFlag(const QVariant& value)
{
    return value.toDouble() != 0;
}

// Any whole number other than 0 counts as set, for example 2 or -1. NULL and text that is not a
// number convert to 0 and read as false.
bool integerFlag(const QVariant& value)
{
    return value.toLongLong() != 0;
}

} // namespace

// --- Saving ---

void DravoDatabase::updateWorkspace(WorkspaceBase* workspace)
{
    if (!workspace)
        return;
    // Each name here needs a bind call of the same name below, and a new column has to be added in
    // both places, plus in loadWorkspaceFromQuery if it is to be read back. Uid is kept out
    // because it is the key: it selects the row in the UPDATE and is put in front for the INSERT.
    // The workspace's resources are not saved here; updateResource does that.
    const QStringList columns = {Name,
                                 ProxyId,
                                 ProxyEnabled,
                                 Logo,
                                 LogoType,
                                 Rating,
                                 AddLocationFingerprint,
                                 OverrideFingerprint,
                                 OverrideFingerprintSeed,
                                 Crc,
                                 AutoRegex,
                                 OverrideLat,
                                 OverrideLon,
                                 OverrideLocation,
                                 IsLocalPasswordManager,
                                 PasswordManager,
                                 AutoDumpResources,
                                 CaseIdField,
                                 SaveRR,
                                 Dns,
                                 DnsType,
                                 CanCopy,
                                 CanPaste,
                                 CanCapture,
                                 AvDownloadEnabled,
                                 ZipDownloadEnabled,
                                 ZipDownloadDomains,
                                 ZipDownloadPassword,
                                 DownloadType,
                                 SingleProfile,
                                 UserAgent,
                                 BlockedDomains};
    // Decides between the two statements. An UPDATE leaves columns outside the list as they are,
    // while an INSERT leaves them to their defaults.
    const bool exists = rowExists(WorkspaceTable, Uid, workspace->id());
    QSqlQuery query = createQuery(QString());
    query.prepare(exists ? updateStatement(WorkspaceTable, columns, Uid)
                         : insertStatement(WorkspaceTable, QStringList{Uid} + columns));
    // Placeholders are the column names with a colon in front and are bound by name, so the order
    // of the calls below need not follow the column list.
    auto bind = [&query](const QString& column, const QVariant& value) {
        query.bindValue(QLatin1Char(':') + column, value);
    };
    bind(Uid, workspace->id());
    bind(Name, workspace->name());
    // The id of the proxy object is stored, not the object. On loading, proxyById turns it back
    // into a pointer from the list the caller supplies.
    bind(ProxyId, workspace->proxy() ? QVariant(workspace->proxy()->id()) : nullText());
    bind(ProxyEnabled, workspace->proxyEnabled());
    bind(Logo, workspace->imageByteArray());
    bind(LogoType, workspace->logoType());
    bind(Rating, workspace->rating());
    bind(AddLocationFingerprint, workspace->addLocationFingerprint());
    bind(OverrideFingerprint, workspace->overrideFingerprint());
    bind(OverrideFingerprintSeed, workspace->overrideFingerprintSeed());
    bind(Crc, workspace->crc());
    bind(AutoRegex, workspace->autoRegex());
    bind(OverrideLat, workspace->overrideLat());
    bind(OverrideLon, workspace->overrideLon());
    bind(OverrideLocation, workspace->overrideLocation());
    bind(IsLocalPasswordManager, workspace->isLocalPasswordManager());
    bind(PasswordManager, workspace->passwordManager());
    bind(AutoDumpResources, workspace->autoDumpResources());
    bind(CaseIdField, workspace->caseId());
    bind(SaveRR, workspace->saveRR());
    bind(Dns, workspace->dns());
    bind(DnsType, workspace->dnsType());
    bind(CanCopy, workspace->canCopy());
    bind(CanPaste, workspace->canPaste());
    bind(CanCapture, workspace->canCapture());
    bind(AvDownloadEnabled, workspace->avDownloadEnabled());
    bind(ZipDownloadEnabled, workspace->zipDownloadEnabled());
    bind(ZipDownloadDomains, workspace->zipDownloadDomains());
    // Only the scrambled form is ever stored.
    bind(ZipDownloadPassword, workspace->zipDownloadPassword()->encryptedPassword());
    bind(DownloadType, workspace->downloadType());
    bind(SingleProfile, workspace->singleProfile());
    bind(UserAgent, workspace->userAgent());
    bind(BlockedDomains, workspace->blockedDomains());
    exec(query);
}

// Writes the resource row and then its headers. According to exec, each statement gets a
// transaction of its own unless one is open, so a caller that needs the row and its headers stored
// together or not at all must call beginTransaction first.
void DravoDatabase::updateResource(Resource* resource)
{
    if (!resource)
        return;
    // Sequence is deliberately absent from this list: saving a resource does not change its
    // position, which updateResourceSequence writes.
    const QStringList columns = {
        Name, UserAgent, IsGroup, InitialScript, ExecInitialScript, Url,          WorkspaceId, AddLocationHeads,
        Crc,  TargetId,  Type,    BulkWebUrls,   BulkWebUrlList,    ProxyEnabled, ProxyId,     I2pOutproxy};
    const bool exists = rowExists(ResourceTable, Uid, resource->id());
    QSqlQuery query = createQuery(QString());
    query.prepare(exists ? updateStatement(ResourceTable, columns, Uid)
                         : insertStatement(ResourceTable, QStringList{Uid} + columns));
    auto bind = [&query](const QString& column, const QVariant& value) {
        query.bindValue(QLatin1Char(':') + column, value);
    };
    bind(Uid, resource->id());
    bind(Name, resource->name());
    bind(UserAgent, resource->userAgent());
    bind(IsGroup, resource->isGroup());
    bind(InitialScript, resource->initialScript());
    bind(ExecInitialScript, resource->executeInitialScript());
    bind(Url, resource->value());
    bind(WorkspaceId, resource->workspace() ? QVariant(resource->workspace()->id()) : nullText());
    bind(AddLocationHeads, resource->addLocatioHeaders() ? 1 : 0);
    bind(Crc, resource->crc());
    bind(TargetId, resource->target() ? QVariant(resource->target()->id()) : nullText());
    bind(Type, resource->type());
    bind(BulkWebUrls, resource->bulkWebUrls());
    bind(BulkWebUrlList, resource->bulkWebUrlsList());
    bind(ProxyEnabled, resource->proxyEnabled());
    bind(ProxyId, resource->proxy() ? QVariant(resource->proxy()->id()) : nullText());
    // A null QString would be bound as SQL NULL, which the NOT NULL column added by
    // migrateResourceConnections rejects. It is therefore replaced by an empty string that is not
    // null.
    bind(I2pOutproxy, resource->i2pOutproxy().isNull() ? QString(QLatin1String("")) : resource->i2pOutproxy());
    exec(query);
    // Headers come after the resource because their rows refer to it by id, and for a new resource
    // that row has just been inserted. The loop writes the headers now in the list and removes no
    // rows; a dropped header needs deleteHeader.
    for (const QVariant& entry : resource->headers())
        updateHeader(resource->id(), entry.value<ObjectBase*>());
}

// --- Loading ---

QVariantList DravoDatabase::loadWorkspaces(QObject* parent, const QVariantList& proxies, const QVariantList& targets)
{
    QVariantList workspaces;
    // Passing the table name means the SELECT has already run, so the loop can step through rows
    // at once. Each workspace then costs one query for its resources and each resource one for its
    // headers: 3 workspaces with 4 resources each take 1 + 3 + 12 = 16 queries.
    QSqlQuery query = createQuery(WorkspaceTable);
    while (query.next()) {
        auto* workspace = new WorkspaceBase(parent);
        loadWorkspaceFromQuery(workspace, query, proxies, targets, parent);
        workspaces.append(QVariant::fromValue<ObjectBase*>(workspace));
    }
    return workspaces;
}

// Reloads an existing object in place, using the id it already holds as the key. If no row is
// found, the other fields keep their values, but the resources have already been freed.
void DravoDatabase::loadWorkspace(WorkspaceBase* workspace, const QVariantList& proxies, const QVariantList& targets,
                                  QObject* parent)
{
    if (!workspace)
        return;
    QSqlQuery query = createQuery(QString());
    // Commits only a transaction of its own, never one a caller holds open.
    const bool ownTransaction = beginTransaction();
    // loadWorkspaceFromQuery only adds resources. Without this step, those of an earlier load
    // would stay in the list beside the new ones.
    workspace->freeResources();
    // The marker %2 is used twice, so the column name also serves as the placeholder name,
    // matching the bindValue call below.
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2").arg(WorkspaceTable, Uid));
    query.bindValue(QLatin1Char(':') + Uid, workspace->id());
    if (!query.exec())
        qCCritical(settingsDbLog).noquote() << "DravoDatabase::loadWorkspace " + m_database.lastError().text();
    if (query.next())
        loadWorkspaceFromQuery(workspace, query, proxies, targets, parent);
    else
        qCCritical(settingsDbLog).noquote() << "DravoDatabase::loadWorkspace no result ";
    // Only one row was fetched, so the SELECT may still be active. In SQLite an unfinished
    // statement can keep its read lock, so it is reset before the commit.
    query.finish();
    if (ownTransaction)
        commitTransaction();
}

// The query must already stand on a workspace row; it is read but not advanced, so loadWorkspaces
// can go on with its own loop. New resources get the given Qt parent, not the workspace, and are
// appended to whatever the workspace holds.
void DravoDatabase::loadWorkspaceFromQuery(WorkspaceBase* workspace, const QSqlQuery& query,
                                           const QVariantList& proxies, const QVariantList& targets, QObject* parent)
{
    if (!workspace)
        return;
    // Must come before the resource query below, which takes its key from workspace->id().
    workspace->setId(query.value(Uid).toString());
    workspace->setName(query.value(Name).toString());
    workspace->setBlockedDomains(query.value(BlockedDomains).toString());
    workspace->setAutoRegex(query.value(AutoRegex).toBool());
    workspace->setSingleProfile(query.value(SingleProfile).toBool());
    workspace->setUserAgent(query.value(UserAgent).toString());
    workspace->setSaveRR(query.value(SaveRR).toBool());
    workspace->setAutoDumpResources(query.value(AutoDumpResources).toBool());
    workspace->setCaseId(query.value(CaseIdField).toString());
    workspace->setIsLocalPasswordManager(query.value(IsLocalPasswordManager).toBool());
    workspace->setPasswordManager(query.value(PasswordManager).toString());
    workspace->setProxyEnabled(query.value(ProxyEnabled).toInt());
    workspace->setAddLocationFingerprint(query.value(AddLocationFingerprint).toBool());
    workspace->setOverrideFingerprint(query.value(OverrideFingerprint).toBool());
    workspace->setOverrideFingerprintSeed(query.value(OverrideFingerprintSeed).toDouble());
    workspace->setOverrideLat(query.value(OverrideLat).toDouble());
    workspace->setOverrideLon(query.value(OverrideLon).toDouble());
    workspace->setOverrideLocation(realFlag(query.value(OverrideLocation)));
    workspace->setCanCapture(query.value(CanCapture).toBool());
    workspace->setCanCopy(query.value(CanCopy).toBool());
    workspace->setCanPaste(query.value(CanPaste).toBool());
    workspace->setDns(query.value(Dns).toString());
    workspace->setDnsType(query.value(DnsType).toInt());
    workspace->setDownloadType(query.value(DownloadType).toInt());
    workspace->setAvDownloadEnabled(integerFlag(query.value(AvDownloadEnabled)));
    workspace->setZipDownloadEnabled(integerFlag(query.value(ZipDownloadEnabled)));
    workspace->setZipDownloadDomains(query.value(ZipDownloadDomains).toString());
    // Counterpart of encryptedPassword() in updateWorkspace: the column holds the encrypted form,
    // so it has to go in through the setter for that form.
    workspace->zipDownloadPassword()->setEncryptedPassword(query.value(ZipDownloadPassword).toString());
    workspace->setRating(query.value(Rating).toInt());
    workspace->setLogoType(query.value(LogoType).toInt());
    workspace->setImageByteArray(query.value(Logo).toByteArray());
    // The list must contain the stored proxy. If it does not, the workspace has none, and a later
    // updateWorkspace writes NULL over the stored id.
    workspace->setProxy(proxyById(proxies, query.value(ProxyId).toString()));

    // A separate query object is needed because the caller's one is still positioned on the
    // workspace row. Rows come in the order that updateResourceSequence saved; SQLite sorts rows
    // with a NULL sequence first.
    QSqlQuery resources = createQuery(QString());
    resources.prepare(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2 order by %3").arg(ResourceTable, WorkspaceId, Sequence));
    resources.bindValue(QLatin1Char(':') + WorkspaceId, workspace->id());
    if (!resources.exec())
        qCCritical(settingsDbLog).noquote() << "loadWorkspaces resQuery " + m_database.lastError().text();
    // The flag is set around the whole loop, so each addResource call runs while it is on. An
    // early return added between the two calls would leave it on.
    workspace->setIsImporting(true);
    while (resources.next()) {
        auto* resource = new Resource(parent);
        // The resource is filled before it is added, so the workspace receives it complete. The
        // returned workspace id is not needed, since the rows were selected by it.
        loadResourceFromQuery(resource, targets, resources, proxies);
        workspace->addResource(resource);
    }
    workspace->setIsImporting(false);
}

QString DravoDatabase::loadResource(Resource* resource, const QVariantList& targets)
{
    // An empty list has no proxy to match, so the resource has none afterwards, whatever its row
    // says. Callers that go on to use or save the proxy need the overload with a proxy list.
    return loadResource(resource, targets, QVariantList());
}

// Refreshes the resource whose id is already set and returns the workspace id from its row. The
// resource's workspace pointer is not touched, so attaching it is up to the caller. An empty
// result can mean a null resource, no row, or a row without a workspace.
QString DravoDatabase::loadResource(Resource* resource, const QVariantList& targets, const QVariantList& proxies)
{
    if (!resource)
        return QString();
    QSqlQuery query = createQuery(QString());
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2").arg(ResourceTable, Uid));
    query.bindValue(QLatin1Char(':') + Uid, resource->id());
    if (!query.exec())
        qCCritical(settingsDbLog).noquote() << "DravoDatabase::loadResource " + m_database.lastError().text();
    if (query.next())
        return loadResourceFromQuery(resource, targets, query, proxies);
    qCCritical(settingsDbLog).noquote() << "DravoDatabase::loadResource no result ";
    return QString();
}

// Shared by the single load and the workspace load; the query must stand on a resource row.
// Targets and proxies are matched by id in the given lists, and headers are read with a query of
// their own.
QString DravoDatabase::loadResourceFromQuery(Resource* resource, const QVariantList& targets, const QSqlQuery& query,
                                             const QVariantList& proxies)
{
    if (!resource)
        return QString();
    // Old headers go first, because the loop below only appends and a second load would otherwise
    // add to them.
    resource->freeHeaders();
    resource->setId(query.value(Uid).toString());
    resource->setTarget(qobject_cast<Target*>(Util::findObjectById(query.value(TargetId).toString(), targets)));
    resource->setName(query.value(Name).toString());
    resource->setValue(query.value(Url).toString());
    resource->setBulkWebUrls(query.value(BulkWebUrls).toString());
    resource->setBulkWebUrlsList(query.value(BulkWebUrlList).toString());
    resource->setInitialScript(query.value(InitialScript).toString());
    resource->setExecuteInitialScript(query.value(ExecInitialScript).toBool());
    resource->setUserAgent(query.value(UserAgent).toString());
    resource->setIsGroup(query.value(IsGroup).toBool());
    resource->setType(query.value(Type).toInt());
    resource->setProxyEnabled(query.value(ProxyEnabled).toInt());
    resource->setProxy(proxyById(proxies, query.value(ProxyId).toString()));
    resource->setI2pOutproxy(query.value(I2pOutproxy).toString());
    resource->setAddLocatioHeaders(query.value(AddLocationHeads).toBool());

    QSqlQuery headers = createQuery(QString());
    headers.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2").arg(HeaderTable, ResourceId));
    headers.bindValue(QLatin1Char(':') + ResourceId, resource->id());
    // A failed header query does not fail the load: the resource keeps the fields set above and
    // simply has no headers.
    if (!headers.exec()) {
        logFailure("Database loadResourceFromQuery failed; code=", headers);
    } else {
        while (headers.next()) {
            // The resource is the Qt parent, so the header is deleted along with it.
            auto* header = new ObjectBase(resource);
            header->setId(headers.value(Uid).toString());
            header->setName(headers.value(Name).toString());
            header->setValue(headers.value(HeaderValue).toString());
            resource->addHeader(header);
        }
    }
    // Emitted on the failure path too, since freeHeaders has already changed the list by then.
    emit resource->headersChanged();
    return query.value(WorkspaceId).toString();
}

// --- Order and ratings ---

void DravoDatabase::updateResourceSequence(const QVariantList& resources)
{
    QSqlQuery query = createQuery(QString());
    // Opens the transaction directly on the connection instead of through beginTransaction. SQLite
    // does not nest transactions, so if a caller already holds one open this fails and no order is
    // written.
    if (!m_database.transaction()) {
        qCWarning(settingsDbLog).noquote()
            << "Database sequence transaction failed; code=" + m_database.lastError().nativeErrorCode();
        qCDebug(settingsDbLog).noquote() << m_database.lastError().text();
        return;
    }
    // Prepared once and run again for each resource with new values. The workspace id is written
    // with the position, so a resource moved to another workspace is stored by the same call.
    query.prepare(QStringLiteral("UPDATE %1 SET %2 = :%2, %3 = :%3 WHERE %4 = :%4")
                      .arg(ResourceTable, WorkspaceId, Sequence, Uid));
    // Starts at -1 because it is raised just before use, so the first stored position is 0.
    // Skipped entries take no number: a list of A, a null entry and B stores A as 0 and B as 1.
    int sequence = -1;
    for (const QVariant& entry : resources) {
        auto* resource = qobject_cast<Resource*>(entry.value<ObjectBase*>());
        if (!resource || resource->id().isEmpty())
            continue;
        ++sequence;
        query.bindValue(QLatin1Char(':') + Uid, resource->id());
        query.bindValue(QLatin1Char(':') + WorkspaceId,
                        resource->workspace() ? QVariant(resource->workspace()->id()) : nullText());
        query.bindValue(QLatin1Char(':') + Sequence, sequence);
        // A failed row is logged and the loop goes on. Its number stays used, so a gap can remain,
        // but the relative order of the other rows is still right.
        if (!query.exec())
            logFailure("Database sequence update failed; code=", query);
    }
    if (!m_database.commit()) {
        qCWarning(settingsDbLog).noquote()
            << "Database sequence commit failed; code=" + m_database.lastError().nativeErrorCode();
        qCDebug(settingsDbLog).noquote() << m_database.lastError().text();
    }
}

void DravoDatabase::updateRating(const QString& table, BrowserInstanceBase* instance)
{
    if (!instance)
        return;
    QSqlQuery query = createQuery(QString());
    // The markers are filled by number, not by where they stand: %1 is the table, %2 the key
    // column and %3 the rating column. The table is quoted because it comes in as an argument,
    // while the column names are constants. Just this one column is written, so other unsaved
    // changes of the object stay out of the database.
    query.prepare(QStringLiteral("UPDATE %1 SET %3 = :%3 WHERE %2 = :%2").arg(quoted(table), Uid, Rating));
    query.bindValue(QLatin1Char(':') + Rating, instance->rating());
    query.bindValue(QLatin1Char(':') + Uid, instance->id());
    exec(query);
}

void DravoDatabase::updateScreenRating(BrowserInstanceBase* instance)
{
    updateRating(ScreenTable, instance);
}

void DravoDatabase::updateWorkspaceRating(BrowserInstanceBase* instance)
{
    updateRating(WorkspaceTable, instance);
}

// --- Migration ---

bool DravoDatabase::migrateResourceConnections()
{
    if (!m_database.isOpen())
        return false;
    // Reads the columns from the database on each call, so it can be repeated once the lock is
    // held. It reports each column separately because a table may have some of them and lack
    // others.
    auto hasConnectionColumns = [this](bool* hasProxyEnabled, bool* hasProxyId, bool* hasOutproxy) {
        const QSqlRecord columns = m_database.record(ResourceTable);
        *hasProxyEnabled = columns.contains(ProxyEnabled);
        *hasProxyId = columns.contains(ProxyId);
        *hasOutproxy = columns.contains(I2pOutproxy);
        return *hasProxyEnabled && *hasProxyId && *hasOutproxy;
    };
    bool hasProxyEnabled = false;
    bool hasProxyId = false;
    bool hasOutproxy = false;
    // Usual case on a database that is already migrated: it returns without taking a write lock.
    if (hasConnectionColumns(&hasProxyEnabled, &hasProxyId, &hasOutproxy))
        return true;

    QSqlQuery query(m_database);
    // IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would wait until the first write,
    // and another connection could change the table between the check and the ALTER.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    // Looks again under the lock, because another connection may have migrated since the first
    // check. In that case no steps are collected and the commit closes an empty transaction.
    hasConnectionColumns(&hasProxyEnabled, &hasProxyId, &hasOutproxy);
    // Workspace settings are copied only when the enabled column is being added now. Copying them
    // when it already exists would overwrite what was since saved for single resources.
    const bool copyValues = !hasProxyEnabled;

    QStringList steps;
    // SQLite accepts a new NOT NULL column only with a default that is not NULL, as the existing
    // rows need a value.
    if (!hasProxyEnabled)
        steps << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER NOT NULL DEFAULT 0")
                     .arg(ResourceTable, ProxyEnabled);
    if (!hasProxyId) {
        // No default is given, so existing rows get NULL. SQLite requires that for an added column
        // with REFERENCES when foreign keys are enforced.
        steps << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT REFERENCES %3(%4) ON DELETE SET NULL")
                     .arg(ResourceTable, ProxyId, ProxyTable, Uid);
    }
    if (!hasOutproxy)
        steps
            << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT NOT NULL DEFAULT ''").arg(ResourceTable, I2pOutproxy);
    if (copyValues) {
        // Has to stay last, as it fills columns the earlier steps add. Each resource takes the
        // settings of its workspace. COALESCE turns the NULL of a resource without a workspace
        // into 0, which the NOT NULL column needs. The IN test keeps only proxies that still
        // exist: a workspace with the proxy enabled but its proxy row gone gives its resources 1
        // and NULL.
        steps << QStringLiteral("UPDATE %1 SET %2 = COALESCE((SELECT %2 FROM %3 WHERE %3.%4 = %1.%5), 0), %6 = "
                                "(SELECT %6 FROM %3 WHERE %3.%4 = %1.%5 AND %6 IN (SELECT %4 FROM %7))")
                     .arg(ResourceTable, ProxyEnabled, WorkspaceTable, Uid, WorkspaceId, ProxyId, ProxyTable);
    }
    for (const QString& step : std::as_const(steps)) {
        if (!query.exec(step)) {
            // The error is read before the rollback, because running ROLLBACK on the same query
            // replaces it. SQLite also undoes ALTER TABLE, so a failed migration leaves the table
            // as it was and can be tried again.
            qCCritical(settingsDbLog).noquote() << "Resource connection migration failed:" << query.lastError().text();
            query.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    // A commit can fail, for instance while another connection is reading, and the transaction
    // then stays open. The rollback ends it so that the connection is not left inside it.
    if (!query.exec(QStringLiteral("COMMIT"))) {
        qCCritical(settingsDbLog).noquote() << "Resource connection migration failed:" << query.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}
