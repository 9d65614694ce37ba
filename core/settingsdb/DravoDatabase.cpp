// The settings database: opening and schema, statement runner, transactions,
// deletions, and the proxy, regex, target and header stores.

#include "core/settingsdb/DravoDatabase.h"

#include "core/objects/Proxy.h"
#include "core/objects/Regex.h"
#include "core/objects/Target.h"
#include "core/security/Password.h"
#include "core/settingsdb/SettingsSchema.h"
#include "core/util/Util.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

Q_LOGGING_CATEGORY(settingsDbLog, "quorvex.db.settings")

using namespace SettingsSchema;

namespace {

// One column to add to an existing table. The pattern takes the table as %1 and the column as %2;
// TargetReference also takes the referenced table and column as %3 and %4.
struct ColumnAddition
{
    const QString& table;
    const QString& column;
    const char* pattern;
};

// SQLite accepts a NOT NULL column in ALTER TABLE only with a non-null default; rows already there
// read that default at once.
const char* const IntegerDefault0 = "ALTER TABLE `%1` ADD COLUMN `%2` INTEGER NOT NULL DEFAULT 0";
const char* const IntegerDefault1 = "ALTER TABLE `%1` ADD COLUMN `%2` INTEGER NOT NULL DEFAULT 1";
const char* const RealDefault0 = "ALTER TABLE `%1` ADD COLUMN `%2` REAL NOT NULL DEFAULT 0";
const char* const TextColumn = "ALTER TABLE `%1` ADD COLUMN `%2` text";
// There is no default, thus NULL: with foreign keys switched on, SQLite refuses an added
// REFERENCES column with any other default. Deleting the target empties the column and keeps the
// row.
const char* const TargetReference = "ALTER TABLE `%1` ADD COLUMN `%2` text REFERENCES %3(%4) ON DELETE SET NULL";

// Builds the tail of the screen table's definition: 21 slot columns (4 for "four", 1 for "single",
// 2 each for "twoh" and "twov", 3 each for the four "three" layouts), then rating, then one
// foreign key for each slot. A deleted resource thus only empties the slots that held it.
QString screenSlotColumns()
{
    QStringList slotNames;
    for (int index = 0; index < 4; ++index)
        slotNames << QStringLiteral("resource_four_%1_id").arg(index);
    slotNames << QStringLiteral("resource_single_id");
    for (const char* layout : {"twoh", "twov"}) {
        for (int index = 0; index < 2; ++index)
            slotNames << QStringLiteral("resource_%1_%2_id").arg(QLatin1String(layout)).arg(index);
    }
    for (const char* layout : {"threeleft", "threeright", "threetop", "threebottom"}) {
        for (int index = 0; index < 3; ++index)
            slotNames << QStringLiteral("resource_%1_%2_id").arg(QLatin1String(layout)).arg(index);
    }
    // Two lists from the same names, because SQL wants the column definitions before the table
    // constraints.
    QStringList columns;
    QStringList keys;
    for (const QString& slot : slotNames) {
        columns << QStringLiteral("`%1` text").arg(slot);
        keys << QStringLiteral("FOREIGN KEY(%1) REFERENCES resource(uid) ON DELETE SET NULL").arg(slot);
    }
    return columns.join(QLatin1String(", ")) + QLatin1String(", `rating` INTEGER, ") + keys.join(QLatin1String(", "));
}

} // namespace

DravoDatabase::DravoDatabase(const QString& path, QObject* parent) : QObject(parent)
{
    // The UUID keeps each instance on a separate connection; addDatabase would replace an existing
    // connection of the same name under its users.
    m_connectionName = QStringLiteral("VelmoDatabase%1").arg(QUuid::createUuid().toString(QUuid::WithBraces));
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(path);
    if (!m_database.open()) {
        // Nothing can be created or migrated: the migration below reports it.
        qCCritical(settingsDbLog).noquote() << "DravoDatabase " + m_database.lastError().text() << path;
    } else {
        QSqlQuery pragma(m_database);
        // SQLite normally leaves foreign keys off on a new connection. The ON DELETE rules of the
        // schema work only while they are on; otherwise deletions would leave dependent rows and
        // stale references behind.
        pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Waits up to 5 seconds for another connection's lock before a statement fails as busy.
        pragma.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
        pragma.finish();
        createSchema();
    }
    // Comes after createSchema, so the tables and added columns are in place when the migration
    // runs.
    m_usable = migrateResourceConnections();
    if (!m_usable) {
        qCCritical(settingsDbLog).noquote()
            << "Cannot migrate resource connection settings; the transaction was rolled back.";
    }
}

DravoDatabase::~DravoDatabase()
{
    m_database.close();
    // The member must let go of the connection first; removeDatabase warns that it is still in use
    // while a QSqlDatabase handle or a query refers to it.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// Runs at every successful open, for new and existing files alike. CREATE TABLE IF NOT EXISTS
// leaves an existing table as it is, so a column missing from such a table reaches it only through
// the additions list; a new column belongs there.
void DravoDatabase::createSchema()
{
    const QStringList creates = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS `regex` (`uid` text PRIMARY KEY NOT NULL UNIQUE, `name` text, "
                       "`value` text, `buildin` INTEGER, `enabled` INTEGER)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `proxy` (`uid` text PRIMARY KEY NOT NULL UNIQUE, `name` text, "
                       "`port` text, `ip` text, `user` text, `password` text, `type` text, `public_ip` text, "
                       "`country` text)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `workspace` (`uid` text PRIMARY KEY NOT NULL UNIQUE, `proxy_id` "
                       "text, `name` text, `proxy_enabled` INTEGER, `logo` BLOB, `logo_type` INTEGER, `rating` "
                       "INTEGER, `dns` text, `dns_type` INTEGER, FOREIGN KEY(proxy_id) REFERENCES proxy(uid) ON "
                       "DELETE SET NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `target` (`uid` text PRIMARY KEY NOT NULL UNIQUE, `name` text, "
                       "`path` text)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `resource` (`uid` text PRIMARY KEY NOT NULL UNIQUE, "
                       "`workspace_id` text, `name` text, `url` text, `user_agent` text, `is_group` INTEGER, "
                       "`initial_script` text, `exec_initial_script` INTEGER, `sequence` INTEGER, "
                       "`add_location_heads` INTEGER, `target_id` text, FOREIGN KEY(target_id) REFERENCES "
                       "target(uid) ON DELETE SET NULL, FOREIGN KEY(workspace_id) REFERENCES workspace(uid) ON "
                       "DELETE CASCADE)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `header` (`uid` text PRIMARY KEY NOT NULL UNIQUE, `resource_id` "
                       "text NOT NULL, `name` text, `header` text, FOREIGN KEY(resource_id) REFERENCES "
                       "resource(uid) ON DELETE CASCADE)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS `screen` (`uid` text PRIMARY KEY NOT NULL UNIQUE, `name` text, "
                       "`logo` BLOB, `logo_type` INTEGER, `type` text, %1)")
            .arg(screenSlotColumns()),
    };
    // IntegerDefault1 turns CanCopy, CanPaste, CanCapture and IsLocalPasswordManager on for rows
    // stored before the column was added; the other integer columns start at 0.
    const ColumnAddition additions[] = {
        {ResourceTable, AddLocationHeads, IntegerDefault0},
        {ResourceTable, Type, IntegerDefault0},
        {ResourceTable, BulkWebUrls, TextColumn},
        {ResourceTable, BulkWebUrlList, TextColumn},
        {WorkspaceTable, AddLocationFingerprint, IntegerDefault0},
        {WorkspaceTable, OverrideFingerprint, IntegerDefault0},
        {WorkspaceTable, OverrideFingerprintSeed, RealDefault0},
        {WorkspaceTable, OverrideLat, RealDefault0},
        {WorkspaceTable, OverrideLon, RealDefault0},
        {WorkspaceTable, OverrideLocation, IntegerDefault0},
        {WorkspaceTable, Crc, TextColumn},
        {WorkspaceTable, AutoRegex, IntegerDefault0},
        {WorkspaceTable, SingleProfile, IntegerDefault0},
        {WorkspaceTable, AutoDumpResources, IntegerDefault0},
        {WorkspaceTable, SaveRR, IntegerDefault0},
        {WorkspaceTable, CaseIdField, TextColumn},
        {WorkspaceTable, UserAgent, TextColumn},
        {WorkspaceTable, IsLocalPasswordManager, IntegerDefault1},
        {WorkspaceTable, PasswordManager, TextColumn},
        {ResourceTable, Crc, TextColumn},
        {ScreenTable, Crc, TextColumn},
        {ResourceTable, TargetId, TargetReference},
        {TargetTable, Suffix, TextColumn},
        {WorkspaceTable, Dns, TextColumn},
        {WorkspaceTable, DnsType, IntegerDefault0},
        {WorkspaceTable, CanCopy, IntegerDefault1},
        {WorkspaceTable, CanPaste, IntegerDefault1},
        {WorkspaceTable, CanCapture, IntegerDefault1},
        {WorkspaceTable, AvDownloadEnabled, IntegerDefault0},
        {WorkspaceTable, ZipDownloadEnabled, IntegerDefault0},
        {WorkspaceTable, ZipDownloadDomains, TextColumn},
        {WorkspaceTable, ZipDownloadPassword, TextColumn},
        {WorkspaceTable, DownloadType, IntegerDefault0},
        {WorkspaceTable, BlockedDomains, TextColumn},
    };
    QStringList statements = creates;
    for (const ColumnAddition& addition : additions) {
        const QString pattern = QString::fromLatin1(addition.pattern);
        // The comparison is by pointer, so an entry has to use the constant itself, not a copy of
        // its text. Only this pattern has the two extra markers to fill.
        statements << (addition.pattern == TargetReference
                           ? pattern.arg(addition.table, addition.column, TargetTable, Uid)
                           : pattern.arg(addition.table, addition.column));
    }
    QSqlQuery query(m_database);
    // No transaction is opened here, so each statement takes effect by itself and a refused one
    // neither stops nor undoes the others.
    for (const QString& statement : std::as_const(statements)) {
        // An addition of a column that exists already fails harmlessly.
        if (!query.exec(statement) && !m_database.lastError().text().isEmpty())
            qCCritical(settingsDbLog).noquote() << "DravoDatabase " + m_database.lastError().text() << statement;
    }
}

// The warning carries the driver's error code only; the full text goes to the debug level, which
// logging rules can switch separately.
void DravoDatabase::logFailure(const char* message, const QSqlQuery& query) const
{
    qCWarning(settingsDbLog).noquote() << QLatin1String(message) + query.lastError().nativeErrorCode();
    qCDebug(settingsDbLog).noquote() << query.lastError().text();
}

// Runs a prepared query in a transaction of its own, or inside the one that beginTransaction
// opened. Failures are logged, not returned.
void DravoDatabase::exec(QSqlQuery& query)
{
    // SQLite does not nest BEGIN: a second transaction() inside an open one would fail, and the
    // return below would then drop the query.
    const bool ownTransaction = !m_inTransaction;
    if (ownTransaction && !m_database.transaction()) {
        qCWarning(settingsDbLog).noquote()
            << "Database transaction failed; code=" + m_database.lastError().nativeErrorCode();
        qCDebug(settingsDbLog).noquote() << m_database.lastError().text();
        return;
    }
    if (!query.exec()) {
        qCWarning(settingsDbLog).noquote() << QStringLiteral("Database query failed; type=%1 code=%2")
                                                  .arg(int(query.lastError().type()))
                                                  .arg(query.lastError().nativeErrorCode());
        qCDebug(settingsDbLog).noquote() << query.lastError().text();
        qCDebug(settingsDbLog).noquote() << query.executedQuery();
    }
    // Also reached after a failed query: the transaction started above has to end, or the next
    // transaction() on this connection would fail.
    if (ownTransaction && !m_database.commit()) {
        qCWarning(settingsDbLog).noquote()
            << "Database commit failed; code=" + m_database.lastError().nativeErrorCode();
        qCDebug(settingsDbLog).noquote() << m_database.lastError().text();
    }
}

// Groups the exec calls that follow into one unit, which commitTransaction or rollbackTransaction
// must end. The flag is set only after a successful start, since exec relies on it to leave out
// its own transaction.
bool DravoDatabase::beginTransaction()
{
    if (!m_database.transaction()) {
        qCCritical(settingsDbLog).noquote() << "DravoDatabase::beginTransaction" << m_database.lastError().text();
        return false;
    }
    m_inTransaction = true;
    return true;
}

void DravoDatabase::commitTransaction()
{
    if (!m_database.commit())
        qCCritical(settingsDbLog).noquote() << "DravoDatabase::commitTransaction" << m_database.lastError().text();
    m_inTransaction = false;
}

// Drops the changes made on this connection since beginTransaction, including those of statements
// run directly with query.exec().
void DravoDatabase::rollbackTransaction()
{
    if (!m_database.rollback())
        qCCritical(settingsDbLog).noquote() << "DravoDatabase::rollbackTransaction" << m_database.lastError().text();
    m_inTransaction = false;
}

// Serves two needs. An empty name gives a blank query on this connection, ready for prepare(); a
// table name gives an executed SELECT that stands before the first row, so next() must come first.
// After a failed SELECT, next() returns false and the loaders add nothing.
QSqlQuery DravoDatabase::createQuery(const QString& table)
{
    QSqlQuery query(m_database);
    if (table.isEmpty())
        return query;
    if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(quoted(table)))) {
        qCWarning(settingsDbLog).noquote() << QStringLiteral("Database createQuery failed; table=%1 code=%2")
                                                  .arg(table, query.lastError().nativeErrorCode());
        qCDebug(settingsDbLog).noquote() << query.lastError().text();
    }
    return query;
}

// Lets the update methods choose between UPDATE and INSERT. A failed SELECT also gives false; the
// INSERT chosen then is refused by the primary key if the uid is stored after all.
bool DravoDatabase::rowExists(const QString& table, const QString& keyColumn, const QVariant& key)
{
    QSqlQuery query = createQuery(QString());
    // The second marker fills both the column and the placeholder, as in "WHERE uid = :uid". SQL
    // can bind the key value but not the names.
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2").arg(table, keyColumn));
    query.bindValue(QLatin1Char(':') + keyColumn, key);
    if (!query.exec()) {
        qCCritical(settingsDbLog).noquote() << query.lastError().text();
        return false;
    }
    return query.next();
}

// For target with columns name and path and key uid, this gives "UPDATE target SET name = :name,
// path = :path WHERE uid = :uid". Placeholders are named after their columns, so callers bind by
// name and in any order.
QString DravoDatabase::updateStatement(const QString& table, const QStringList& columns, const QString& keyColumn) const
{
    QStringList assignments;
    for (const QString& column : columns)
        assignments << QStringLiteral("%1 = :%1").arg(column);
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :%3")
        .arg(table, assignments.join(QLatin1String(", ")), keyColumn);
}

QString DravoDatabase::insertStatement(const QString& table, const QStringList& columns) const
{
    QStringList placeholders;
    for (const QString& column : columns)
        placeholders << QLatin1Char(':') + column;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QLatin1String(", ")), placeholders.join(QLatin1String(", ")));
}

// --- Deletions ---

void DravoDatabase::deleteEntry(const QString& table, const QString& uid)
{
    // A uid without a row deletes nothing and is no error. Rows that refer to the deleted one are
    // handled by the schema's foreign keys, not here.
    QSqlQuery query = createQuery(QString());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = :%2").arg(quoted(table), Uid));
    query.bindValue(QLatin1Char(':') + Uid, uid);
    exec(query);
}

void DravoDatabase::deleteHeader(const QString& uid)
{
    deleteEntry(HeaderTable, uid);
}

// The cascade runs two levels deep: the workspace's resources go, and with them their headers.
// Screen slots that held such a resource become NULL.
void DravoDatabase::deleteWorkspace(const QString& uid)
{
    deleteEntry(WorkspaceTable, uid);
}

void DravoDatabase::deleteTarget(const QString& uid)
{
    deleteEntry(TargetTable, uid);
}

// Workspaces that use the proxy stay; their proxy_id becomes NULL, while proxy_enabled keeps its
// value.
void DravoDatabase::deleteProxy(const QString& uid)
{
    deleteEntry(ProxyTable, uid);
}

void DravoDatabase::deleteResource(const QString& uid)
{
    deleteEntry(ResourceTable, uid);
}

void DravoDatabase::deleteScreen(const QString& uid)
{
    deleteEntry(ScreenTable, uid);
}

void DravoDatabase::deleteRegex(const QString& uid)
{
    deleteEntry(RegexTable, uid);
}

// --- Proxies, regexes, targets, headers ---

void DravoDatabase::updateProxy(Proxy* proxy)
{
    if (!proxy)
        return;
    // The uid is left out because an UPDATE uses it only as the key; the INSERT puts it in front.
    // Both statements then have the same nine placeholders, so one set of bindings serves either.
    const QStringList columns = {Name, Port, Ip, User, PasswordColumn, Type, PublicIp, Country};
    const bool exists = rowExists(ProxyTable, Uid, proxy->id());
    QSqlQuery query = createQuery(QString());
    query.prepare(exists ? updateStatement(ProxyTable, columns, Uid)
                         : insertStatement(ProxyTable, QStringList{Uid} + columns));
    query.bindValue(QStringLiteral(":uid"), proxy->id());
    query.bindValue(QStringLiteral(":public_ip"), proxy->publicIP());
    query.bindValue(QStringLiteral(":country"), proxy->country());
    query.bindValue(QStringLiteral(":name"), proxy->name());
    query.bindValue(QStringLiteral(":port"), proxy->port());
    query.bindValue(QStringLiteral(":ip"), proxy->ip());
    query.bindValue(QStringLiteral(":user"), proxy->userName());
    // Only the scrambled form is ever stored.
    query.bindValue(QStringLiteral(":password"),
                    proxy->password() ? proxy->password()->encryptedPassword() : QString());
    query.bindValue(QStringLiteral(":type"), proxy->type());
    exec(query);
}

// Writes one regex, found by uid or, with byName, by name. With keepStoredState the enabled state
// in the database wins: it is put into the passed object first and then written back, so the
// caller's object changes. Without a stored row the object's own state is inserted.
void DravoDatabase::updateRegex(Regex* regex, bool byName, bool keepStoredState)
{
    if (!regex)
        return;
    const QString keyColumn = byName ? Name : Uid;
    QSqlQuery select = createQuery(QString());
    select.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :%2").arg(RegexTable, keyColumn));
    select.bindValue(QLatin1Char(':') + keyColumn, byName ? regex->name() : regex->id());
    bool exists = false;
    if (!select.exec())
        qCCritical(settingsDbLog).noquote() << select.lastError().text();
    else if (select.next()) {
        exists = true;
        if (keepStoredState)
            regex->setChecked(select.value(Enabled).toBool());
    }
    // Closes the read before the write, so no open SELECT keeps its lock on the database during
    // the transaction in exec.
    select.finish();

    QSqlQuery query = createQuery(QString());
    // Matched by name, the row keeps its stored uid even when the object has another, and the
    // statement has no :uid to bind. The table does not make name unique, so all rows with that
    // name are updated.
    if (exists && byName)
        query.prepare(updateStatement(RegexTable, {Value, BuildIn, Enabled}, Name));
    else if (exists)
        query.prepare(updateStatement(RegexTable, {Name, Value, BuildIn, Enabled}, Uid));
    else
        query.prepare(insertStatement(RegexTable, {Uid, Name, Value, BuildIn, Enabled}));
    query.bindValue(QStringLiteral(":name"), regex->name());
    query.bindValue(QStringLiteral(":value"), regex->value());
    query.bindValue(QStringLiteral(":enabled"), regex->checked() ? 1 : 0);
    query.bindValue(QStringLiteral(":buildin"), regex->buildIn() ? 1 : 0);
    if (!(exists && byName))
        query.bindValue(QStringLiteral(":uid"), regex->id());
    exec(query);
}

void DravoDatabase::disableBuildInRegex()
{
    QSqlQuery query = createQuery(QString());
    // Built-in rows stay in the table, just switched off; a later updateRegex with keepStoredState
    // carries the 0 over. Run directly, the statement commits by itself unless a transaction is
    // open.
    query.exec(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %3 = 1").arg(RegexTable, Enabled, BuildIn));
}

void DravoDatabase::updateTarget(Target* target)
{
    if (!target)
        return;
    const QStringList columns = {Name, Path, Suffix};
    const bool exists = rowExists(TargetTable, Uid, target->id());
    QSqlQuery query = createQuery(QString());
    query.prepare(exists ? updateStatement(TargetTable, columns, Uid)
                         : insertStatement(TargetTable, QStringList{Uid} + columns));
    query.bindValue(QStringLiteral(":uid"), target->id());
    query.bindValue(QStringLiteral(":name"), target->name());
    // The object's value is stored in the path column, and loadTargets reads it back the same way.
    query.bindValue(QStringLiteral(":path"), target->value());
    query.bindValue(QStringLiteral(":suffix"), target->suffix());
    exec(query);
}

void DravoDatabase::updateHeader(const QString& resourceId, ObjectBase* header)
{
    if (!header)
        return;
    // The resource id is among the updated columns, so saving a known header under another
    // resource moves it there.
    const QStringList columns = {Name, HeaderValue, ResourceId};
    const bool exists = rowExists(HeaderTable, Uid, header->id());
    QSqlQuery query = createQuery(QString());
    query.prepare(exists ? updateStatement(HeaderTable, columns, Uid)
                         : insertStatement(HeaderTable, QStringList{Uid} + columns));
    query.bindValue(QStringLiteral(":resource_id"), resourceId);
    query.bindValue(QStringLiteral(":uid"), header->id());
    query.bindValue(QStringLiteral(":name"), header->name());
    query.bindValue(QStringLiteral(":header"), header->value());
    // Run directly rather than through exec: it joins an open transaction and otherwise commits by
    // itself. resourceId must name a stored resource, or the foreign key refuses the row and only
    // the log shows it.
    if (!query.exec())
        logFailure("Database header update failed; code=", query);
}

// --- List loaders ---

QVariantList DravoDatabase::loadTargets(QObject* parent)
{
    QVariantList targets;
    QSqlQuery query = createQuery(TargetTable);
    while (query.next()) {
        // Each row becomes a new object made with parent; the returned list carries bare pointers,
        // and nothing here deletes the objects.
        auto* target = new ::Target(parent);
        target->setId(query.value(Uid).toString());
        target->setName(query.value(Name).toString());
        target->setValue(query.value(Path).toString());
        target->setSuffix(query.value(Suffix).toString());
        target->init();
        targets.append(QVariant::fromValue<ObjectBase*>(target));
    }
    return targets;
}

QVariantList DravoDatabase::loadProxies(QObject* parent)
{
    QVariantList proxies;
    QSqlQuery query = createQuery(ProxyTable);
    while (query.next()) {
        auto* proxy = new ::Proxy(QJsonObject(), parent);
        proxy->setIp(query.value(Ip).toString());
        proxy->setId(query.value(Uid).toString());
        proxy->setName(query.value(Name).toString());
        proxy->setPort(query.value(Port).toString());
        proxy->setUserName(query.value(User).toString());
        proxy->setPublicIP(query.value(PublicIp).toString());
        proxy->setCountry(query.value(Country).toString());
        // The stored text is already scrambled and goes in as it is, the counterpart of
        // encryptedPassword in updateProxy.
        proxy->password()->setEncryptedPassword(query.value(PasswordColumn).toString());
        proxy->setType(query.value(Type).toString());
        proxies.append(QVariant::fromValue<ObjectBase*>(proxy));
    }
    return proxies;
}

// Appends to both lists without clearing them, so a second call with the same lists would add each
// stored regex again.
void DravoDatabase::loadRegexes(QObject* parent, QVariantList& userRegexes, QVariantList& buildInRegexes)
{
    QSqlQuery query = createQuery(RegexTable);
    while (query.next()) {
        auto* regex = new ::Regex(parent);
        regex->setChecked(query.value(Enabled).toBool());
        // Must be set before the append below, which picks the list by buildIn().
        regex->setBuildIn(query.value(BuildIn).toBool());
        regex->setName(query.value(Name).toString());
        regex->setValue(query.value(Value).toString());
        regex->setId(query.value(Uid).toString());
        (regex->buildIn() ? buildInRegexes : userRegexes).append(QVariant::fromValue<ObjectBase*>(regex));
    }
    // The SELECT has no ORDER BY, so the row order is not guaranteed. Sorting comes after the loop
    // and covers the whole list, entries that the caller had in it included.
    Util::sortVariantListByName(buildInRegexes);
    Util::sortVariantListByName(userRegexes);
}
