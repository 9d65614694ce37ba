// Records of the settings database: the statement runner and transactions,
// proxies, workspaces with resources and headers, the order of resources,
// ratings, regexes and targets.

#include "tests/support/SqliteProgram.h"

#include "core/objects/Proxy.h"
#include "core/objects/Regex.h"
#include "core/objects/Target.h"
#include "core/objects/WorkspaceBase.h"
#include "core/security/Password.h"
#include "core/settingsdb/DravoDatabase.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The index must lie inside the list, since at() does not check it in release builds. An entry
// that holds no ObjectBase pointer gives null, and callers still narrow the result with
// qobject_cast to the type they expect.
ObjectBase* objectAt(const QVariantList& list, int index)
{
    return list.at(index).value<ObjectBase*>();
}

// Keeps list order and duplicates, so one QCOMPARE against the result checks number, order and
// names of a loaded list together. Every entry has to hold a non-null ObjectBase pointer, because
// it is dereferenced here without a test.
QStringList namesOf(const QVariantList& list)
{
    QStringList names;
    for (const QVariant& entry : list)
        names << entry.value<ObjectBase*>()->name();
    return names;
}

} // namespace

// Checks what DravoDatabase stores and loads by looking at the file from two sides. A test writes
// objects through m_database and then reads the rows with sql(), which knows only the file path
// and not the object under test, so an error shared by saving and loading cannot cancel itself
// out. Where rows must exist in a state the objects would not produce, sql() writes them too.
// init() gives the test function a fresh database file, and cleanup() closes it before checking
// it.
class TestSettingsRecords : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_path;
    // Declared after m_folder, so it is destroyed first and the file is closed before the
    // temporary folder is removed, even if a test stops early.
    std::unique_ptr<DravoDatabase> m_database;

    // Since this reads the file and not m_database, changes inside an open transaction do not show
    // here. A row that is seen has been committed.
    QString sql(const QString& statement) { return SqliteProgram::run(m_path, statement); }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void init()
    {
        // currentTestFunction() already names the coming test while init() runs, so regexes()
        // works on regexes.sqlite. No test sees rows left by another, which the counts over whole
        // tables depend on.
        m_path = m_folder.filePath(QStringLiteral("%1.sqlite").arg(QTest::currentTestFunction()));
        m_database = std::make_unique<DravoDatabase>(m_path);
        QVERIFY(m_database->isUsable());
    }

    void cleanup()
    {
        // The database object goes first, so that the check looks at the closed file and not at
        // one still in use.
        m_database.reset();
        QVERIFY(SqliteProgram::integrityOk(m_path));
    }

    void statementsAndTransactions()
    {
        sql(QStringLiteral("INSERT INTO regex (uid, name) VALUES ('X1', 'kept');"));
        // An empty table name gives a query that is only tied to the connection, ready for a
        // statement of its own through prepare().
        QSqlQuery insert = m_database->createQuery(QString());
        insert.prepare(QStringLiteral("INSERT INTO regex (uid, name) VALUES (:uid, :name)"));
        insert.bindValue(QStringLiteral(":uid"), QStringLiteral("X1"));
        insert.bindValue(QStringLiteral(":name"), QStringLiteral("duplicate"));
        // ignoreMessage() also works as an expectation: the test fails if the message never
        // arrives. The uid X1 is taken, so the insert breaks the primary key and exec() has to log
        // it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Database query failed; type=\\d+ code=")));
        m_database->exec(insert);
        // One joined string covers both possible errors: a second row would give "kept,duplicate",
        // and an overwritten one "duplicate".
        QCOMPARE(sql(QStringLiteral("SELECT group_concat(name) FROM regex;")), QStringLiteral("kept"));

        // Inside an explicit transaction statements join it and go with its rollback.
        QVERIFY(m_database->beginTransaction());
        // The same object is saved again after the rollback, where it must be written as if it had
        // never been stored.
        auto* target = new Target(this);
        target->setName(QStringLiteral("undone"));
        m_database->updateTarget(target);
        m_database->rollbackTransaction();
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM target;")), QStringLiteral("0"));

        // No transaction is open after the rollback, so this commit has nothing to end and must
        // log a critical message.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^DravoDatabase::commitTransaction")));
        m_database->commitTransaction();
        // The flag is clear again: the next write commits on its own.
        m_database->updateTarget(target);
        // The count comes from outside the connection, so 1 proves a commit. Had the transaction
        // flag stayed set, the row would still be waiting for one.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM target;")), QStringLiteral("1"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^Database createQuery failed; table=no_such_table code=")));
        // A failed createQuery() still returns a query object. Calling next() on it gives false,
        // so a caller's read loop simply runs zero times.
        QSqlQuery missing = m_database->createQuery(QStringLiteral("no_such_table"));
        QVERIFY(!missing.next());
        // A table name from a caller cannot change what the statement does.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Database createQuery failed")));
        m_database->createQuery(QStringLiteral("regex; DROP TABLE target"));
        // The row saved above must still be there. If the second statement had run, the table
        // would be gone and this SELECT would not print 1.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM target;")), QStringLiteral("1"));
        // The parent is the test object, which outlives this function, so without the delete the
        // target would stay until the program ends.
        delete target;
    }

    void proxiesRoundTrip()
    {
        // The proxies differ only in id and name. They are children of the test object, so the
        // pointers stay valid for the whole function and need no delete.
        auto makeProxy = [this](const QString& id, const QString& name) {
            auto* proxy = new Proxy(QJsonObject(), this);
            proxy->setId(id);
            proxy->setName(name);
            proxy->setIp(QStringLiteral("198.51.100.4"));
            proxy->setPort(QStringLiteral("1080"));
            proxy->setUserName(QStringLiteral("user"));
            proxy->password()->setPlainPassword(QStringLiteral("Pr0xy-Secret"));
            proxy->setType(QStringLiteral("HTTP"));
            proxy->setPublicIP(QStringLiteral("203.0.113.9"));
            proxy->setCountry(QStringLiteral("NL"));
            return proxy;
        };
        Proxy* first = makeProxy(QStringLiteral("P1"), QStringLiteral("first"));
        m_database->updateProxy(first);
        m_database->updateProxy(makeProxy(QStringLiteral("P2"), QStringLiteral("second")));
        m_database->updateProxy(makeProxy(QStringLiteral("P3"), QStringLiteral("third")));
        first->setName(QStringLiteral("first, renamed"));
        first->setPort(QStringLiteral("3128"));
        // Saving P1 a second time has to take the update path: the count below stays 1 and the
        // loaded port is 3128 instead of 1080.
        m_database->updateProxy(first);

        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM proxy WHERE uid = 'P1';")), QStringLiteral("1"));
        // The pattern has a wildcard on both sides, so the plain password may not appear even as
        // part of the stored text.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM proxy WHERE password LIKE '%Pr0xy-Secret%';")),
                 QStringLiteral("0"));
        // Compares the stored text with a later call of encryptedPassword(), so it relies on that
        // call giving the same text while the password is unchanged.
        QCOMPARE(sql(QStringLiteral("SELECT password FROM proxy WHERE uid = 'P1';")),
                 first->password()->encryptedPassword());

        // Becomes the parent of the loaded proxies and deletes them when the function ends.
        QObject owner;
        const QVariantList proxies = m_database->loadProxies(&owner);
        // Renaming P1 must not move it. Insertion order, ids and names all agree here, so the
        // expected list fits a sort by any of them.
        QCOMPARE(namesOf(proxies), QStringList({"first, renamed", "second", "third"}));
        auto* loaded = qobject_cast<Proxy*>(objectAt(proxies, 0));
        QCOMPARE(loaded->id(), QStringLiteral("P1"));
        QCOMPARE(loaded->port(), QStringLiteral("3128"));
        QCOMPARE(loaded->type(), QStringLiteral("HTTP"));
        QCOMPARE(loaded->publicIP(), QStringLiteral("203.0.113.9"));
        QCOMPARE(loaded->country(), QStringLiteral("NL"));
        QCOMPARE(loaded->password()->encryptedPassword(), first->password()->encryptedPassword());
        QCOMPARE(loaded->password()->plainPassword(), QStringLiteral("Pr0xy-Secret"));
        QCOMPARE(loaded->parent(), &owner);
    }

    void workspacesRoundTrip()
    {
        QObject owner;
        // owner is declared before the workspace and so destroyed after it. The proxy and target
        // therefore outlive the workspace that points to them.
        auto* proxy = new Proxy(QJsonObject(), &owner);
        proxy->setId(QStringLiteral("P1"));
        // The proxy row has to exist before the workspace is saved, because workspace.proxy_id
        // refers to it and foreign keys are enforced.
        m_database->updateProxy(proxy);
        auto* target = new Target(&owner);
        target->setId(QStringLiteral("T1"));
        target->setName(QStringLiteral("suspect"));
        target->setValue(QStringLiteral("/targets/suspect"));
        target->setSuffix(QStringLiteral("-s"));
        m_database->updateTarget(target);
        target->setSuffix(QStringLiteral("-t"));
        m_database->updateTarget(target);
        // A bare column beside count(*) is well defined only because a single row is expected. The
        // output "1|-t" shows that the second save replaced the suffix "-s".
        QCOMPARE(sql(QStringLiteral("SELECT count(*), suffix FROM target;")), QStringLiteral("1|-t"));

        WorkspaceBase workspace;
        workspace.setId(QStringLiteral("W1"));
        workspace.setName(QStringLiteral("Investigation"));
        workspace.setBlockedDomains(QStringLiteral("ads.example"));
        workspace.setAutoRegex(true);
        workspace.setUserAgent(QStringLiteral("UA/1"));
        workspace.setCaseId(QStringLiteral("C-1"));
        workspace.setIsLocalPasswordManager(false);
        workspace.setPasswordManager(QStringLiteral("vault"));
        workspace.setProxyEnabled(1);
        workspace.setProxy(proxy);
        // 0.25, 45.5 and -9.75 are sums of powers of two and have exact binary forms, so the
        // loaded values can be compared without a tolerance.
        workspace.setOverrideFingerprintSeed(0.25);
        workspace.setOverrideLat(45.5);
        workspace.setOverrideLon(-9.75);
        workspace.setOverrideLocation(true);
        workspace.setCanPaste(false);
        // A new workspace may neither copy nor capture: these two round-trip as set.
        workspace.setCanCopy(true);
        workspace.setCanCapture(true);
        workspace.setDns(QStringLiteral("https://dns.example/dns-query"));
        workspace.setDnsType(2);
        workspace.setDownloadType(1);
        workspace.setZipDownloadEnabled(true);
        workspace.setZipDownloadDomains(QStringLiteral("files.example"));
        workspace.zipDownloadPassword()->setPlainPassword(QStringLiteral("Zip-Secret"));
        workspace.setRating(4);
        workspace.setLogoType(1);
        // The length is passed explicitly. The byte 0x89 cannot start a UTF-8 character, so the
        // image survives only if it is stored as binary data and not as text.
        workspace.setImageByteArray(QByteArray("\x89PNG\r\n", 6));
        m_database->updateWorkspace(&workspace);
        // The second save of the unchanged workspace must find its own row; the count of 1 below
        // would otherwise be 2 or the save would fail on the key.
        m_database->updateWorkspace(&workspace);
        QCOMPARE(sql(QStringLiteral("SELECT count(*), proxy_id, crc FROM workspace;")),
                 QStringLiteral("1|P1|") + workspace.crc());
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM workspace WHERE zip_download_password LIKE '%Zip-Secret%';")),
                 QStringLiteral("0"));

        // Three resources stored with the sequence 2, 0, 1 load as 0, 1, 2.
        const QStringList ids = {QStringLiteral("R-c"), QStringLiteral("R-a"), QStringLiteral("R-b")};
        // Saved in the order c, a, b, and only tied to the workspace by setWorkspace(). The list
        // checked later therefore comes from the table, not from this object.
        for (const QString& id : ids) {
            auto* resource = new Resource(&owner);
            resource->setId(id);
            resource->setName(id);
            resource->setValue(QStringLiteral("https://example.org/") + id);
            resource->setWorkspace(&workspace);
            resource->setAddLocatioHeaders(id == QLatin1String("R-a"));
            // Only R-a gets a target, a proxy and headers. R-b stays bare, to show that missing
            // links are stored as NULL and loaded as null pointers.
            if (id == QLatin1String("R-a")) {
                resource->setTarget(target);
                resource->setProxy(proxy);
                resource->setProxyEnabled(1);
                resource->setI2pOutproxy(QStringLiteral("outproxy.i2p"));
                for (const char* name : {"X-One", "X-Two", "X-Three"}) {
                    auto* header = new ObjectBase(resource);
                    header->setName(QString::fromLatin1(name));
                    header->setValue(QStringLiteral("value of ") + QString::fromLatin1(name));
                    resource->addHeader(header);
                }
            }
            m_database->updateResource(resource);
        }
        // The sequence is set from outside so that the expected order does not depend on what
        // updateResource() stores for a new row.
        sql(QStringLiteral("UPDATE resource SET sequence = 2 WHERE uid = 'R-c'; UPDATE resource SET sequence = 0 WHERE "
                           "uid = 'R-a'; UPDATE resource SET sequence = 1 WHERE uid = 'R-b';"));
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM header WHERE resource_id = 'R-a';")), QStringLiteral("3"));
        // quote() tells NULL from an empty string. It matters for the two references: NULL passes
        // a foreign key, while an empty string would need a parent row with an empty uid. The
        // third column is unquoted and prints as nothing.
        QCOMPARE(sql(QStringLiteral("SELECT quote(target_id), quote(proxy_id), i2p_outproxy, add_location_heads FROM "
                                    "resource WHERE uid = 'R-b';")),
                 QStringLiteral("NULL|NULL||0"));

        // The rows hold only ids, which loading resolves against these lists. That is why the
        // checks below expect the very same proxy and target pointers, not equal copies.
        const QVariantList proxies{QVariant::fromValue<ObjectBase*>(proxy)};
        const QVariantList targets{QVariant::fromValue<ObjectBase*>(target)};
        QObject loadedOwner;
        const QVariantList workspaces = m_database->loadWorkspaces(&loadedOwner, proxies, targets);
        QCOMPARE(workspaces.size(), 1);
        auto* loaded = qobject_cast<WorkspaceBase*>(objectAt(workspaces, 0));
        QCOMPARE(loaded->name(), QStringLiteral("Investigation"));
        QCOMPARE(loaded->blockedDomains(), QStringLiteral("ads.example"));
        QVERIFY(loaded->autoRegex());
        QCOMPARE(loaded->userAgent(), QStringLiteral("UA/1"));
        QCOMPARE(loaded->caseId(), QStringLiteral("C-1"));
        QVERIFY(!loaded->isLocalPasswordManager());
        QCOMPARE(loaded->passwordManager(), QStringLiteral("vault"));
        QCOMPARE(loaded->proxyEnabled(), 1);
        QCOMPARE(loaded->proxy(), proxy);
        QCOMPARE(loaded->overrideFingerprintSeed(), 0.25);
        QCOMPARE(loaded->overrideLat(), 45.5);
        QCOMPARE(loaded->overrideLon(), -9.75);
        QVERIFY(loaded->overrideLocation());
        QVERIFY(loaded->canCopy() && !loaded->canPaste() && loaded->canCapture());
        QCOMPARE(loaded->dns(), QStringLiteral("https://dns.example/dns-query"));
        QCOMPARE(loaded->dnsType(), 2);
        QCOMPARE(loaded->downloadType(), 1);
        // The second flag was never set on the workspace, so it has to load as off beside its
        // neighbour that is on.
        QVERIFY(loaded->zipDownloadEnabled() && !loaded->avDownloadEnabled());
        QCOMPARE(loaded->zipDownloadDomains(), QStringLiteral("files.example"));
        QCOMPARE(loaded->zipDownloadPassword()->plainPassword(), QStringLiteral("Zip-Secret"));
        QCOMPARE(loaded->rating(), 4);
        QCOMPARE(loaded->logoType(), 1);
        QCOMPARE(loaded->imageByteArray(), QByteArray("\x89PNG\r\n", 6));
        // Three resources were stored but four are listed: the "Ungrouped" entry has no row and
        // takes index 0, so R-a is found at index 1.
        QCOMPARE(namesOf(loaded->resources()), QStringList({"Ungrouped", "R-a", "R-b", "R-c"}));
        auto* first = qobject_cast<Resource*>(objectAt(loaded->resources(), 1));
        QCOMPARE(first->target(), target);
        QCOMPARE(first->proxy(), proxy);
        QCOMPARE(first->i2pOutproxy(), QStringLiteral("outproxy.i2p"));
        QVERIFY(first->addLocatioHeaders());
        // The back pointer must lead to the newly loaded workspace, not to the one that was saved,
        // while ownership goes to the loadedOwner passed in.
        QCOMPARE(first->workspace(), loaded);
        QCOMPARE(first->parent(), &loadedOwner);
        QCOMPARE(first->headers().size(), 3);
        auto* second = qobject_cast<Resource*>(objectAt(loaded->resources(), 2));
        QVERIFY(!second->target() && !second->proxy());

        // A stored override_location of 0.5 is on; a proxy id naming no listed proxy gives none.
        sql(QStringLiteral("UPDATE workspace SET override_location = 0.5, proxy_id = NULL;"));
        // Reloads into an existing object with an empty proxy list. The rebuilt resource list
        // again has R-a at index 1, now without its proxy although its row still names P1.
        m_database->loadWorkspace(loaded, QVariantList(), targets, &loadedOwner);
        QVERIFY(loaded->overrideLocation());
        QVERIFY(!loaded->proxy());
        QCOMPARE(qobject_cast<Resource*>(objectAt(loaded->resources(), 1))->proxy(), nullptr);

        // A stored header is updated, not duplicated; a resource without a row keeps its headers.
        Resource unknown;
        unknown.setId(QStringLiteral("R-none"));
        unknown.addHeader(new ObjectBase(&unknown));
        QTest::ignoreMessage(QtCriticalMsg, "DravoDatabase::loadResource no result ");
        // With no row the returned workspace id is empty. The header must survive, so loading may
        // clear the headers only after a row was found.
        QVERIFY(m_database->loadResource(&unknown, targets).isEmpty());
        QCOMPARE(unknown.headers().size(), 1);
        // Passing the proxies again gives R-a its proxy back before it is saved. The pointer was
        // taken before the reload, so this depends on the earlier Resource still being alive.
        QCOMPARE(m_database->loadResource(first, targets, proxies), QStringLiteral("W1"));
        m_database->updateResource(first);
        // The three headers come back with their stored ids, so saving them again updates three
        // rows; new ids would raise the count to 6.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM header;")), QStringLiteral("3"));
        const QVariant removed = first->getHeaderByName(QStringLiteral("X-Two"));
        QVERIFY(removed.isValid());
        // Handing over the database makes the removal reach the header table as well as the list
        // in memory.
        first->removeHeader(removed, m_database.get());
        QCOMPARE(sql(QStringLiteral("SELECT group_concat(name) FROM header ORDER BY name;")),
                 QStringLiteral("X-One,X-Three"));
    }

    void resourceOrderAndRatings()
    {
        WorkspaceBase workspace;
        workspace.setId(QStringLiteral("W1"));
        m_database->updateWorkspace(&workspace);
        workspace.freeResources(); // the synthetic "Ungrouped" group comes first, without an id
        for (const char* id : {"R1", "R2", "R3"}) {
            auto* resource = new Resource(&workspace);
            resource->setId(QString::fromLatin1(id));
            workspace.addResource(resource);
            m_database->updateResource(resource);
        }
        // This is a copy, so moving an entry leaves the workspace's own list as it was. Before the
        // move it reads Ungrouped, R1, R2, R3.
        QVariantList order = workspace.resources();
        order.move(3, 1); // Ungrouped, R3, R1, R2
        m_database->updateResourceSequence(order);
        // The entry without an id takes no number, so R3 at index 1 gets 0, R1 gets 1 and R2 gets
        // 2. The inner SELECT sorts the rows before they are joined.
        QCOMPARE(sql(QStringLiteral("SELECT group_concat(uid || '=' || sequence) FROM (SELECT uid, sequence FROM "
                                    "resource ORDER BY uid);")),
                 QStringLiteral("R1=1,R2=2,R3=0"));

        workspace.setRating(5);
        m_database->updateWorkspaceRating(&workspace);
        QCOMPARE(sql(QStringLiteral("SELECT rating FROM workspace;")), QStringLiteral("5"));
        // The row is put in with plain SQL, so the test can exercise the rating update without
        // saving a complete screen.
        sql(QStringLiteral("INSERT INTO screen (uid) VALUES ('S1');"));
        BrowserInstanceBase screen;
        screen.setId(QStringLiteral("S1"));
        screen.setRating(3);
        m_database->updateScreenRating(&screen);
        QCOMPARE(sql(QStringLiteral("SELECT rating FROM screen;")), QStringLiteral("3"));
    }

    void headerInsideTransactionIsUndone()
    {
        WorkspaceBase workspace;
        workspace.setId(QStringLiteral("W1"));
        m_database->updateWorkspace(&workspace);
        Resource resource;
        resource.setId(QStringLiteral("R1"));
        resource.setWorkspace(&workspace);
        // Workspace and resource are stored before the transaction begins. The rollback then
        // removes only the header, and the header's foreign key is satisfied while it is written.
        m_database->updateResource(&resource);
        QVERIFY(m_database->beginTransaction());
        ObjectBase header;
        header.setName(QStringLiteral("X-Undone"));
        m_database->updateHeader(QStringLiteral("R1"), &header);
        m_database->rollbackTransaction();
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM header;")), QStringLiteral("0"));
        // A header of a resource that has no row is refused by the foreign key.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Database header update failed; code=")));
        m_database->updateHeader(QStringLiteral("R-none"), &header);
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM header;")), QStringLiteral("0"));
    }

    // Loading a workspace inside a caller's transaction leaves that transaction
    // to the caller.
    void loadingKeepsTheCallersTransaction()
    {
        WorkspaceBase workspace;
        workspace.setId(QStringLiteral("W1"));
        m_database->updateWorkspace(&workspace);
        QVERIFY(m_database->beginTransaction());
        Target target;
        m_database->updateTarget(&target);
        // Loading tries to begin a transaction of its own while the caller's is open. The attempt
        // has to be refused with this message, and the load goes on without it.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^DravoDatabase::beginTransaction")));
        QObject owner;
        m_database->loadWorkspace(&workspace, QVariantList(), QVariantList(), &owner);
        m_database->rollbackTransaction();
        // Had the load committed, the target would be in the file and the count would be 1. Zero
        // shows that the caller's rollback still covered it.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM target;")), QStringLiteral("0"));
    }

    void regexes()
    {
        // The values follow the column order uid, name, value, buildin, enabled without naming it,
        // so a column added to the table means changing these rows too. U2 is the only one stored
        // disabled.
        sql(QStringLiteral("INSERT INTO regex VALUES ('U1', 'b', 'x', 0, 1), ('U2', 'A', 'y', 0, 0), ('U3', 'C', 'z', "
                           "0, 1), ('B1', 'mail', 'm', 1, 1), ('B2', 'mail', 'm2', 1, 1);"));
        // By name: every row of that name is updated.
        Regex mail;
        // No row has this id. Both mail rows must change and still keep the uids B1 and B2, which
        // shows that the name alone selects them.
        mail.setId(QStringLiteral("new-id"));
        mail.setName(QStringLiteral("mail"));
        mail.setValue(QStringLiteral("[a-z]+@[a-z]+"));
        mail.setBuildIn(true);
        mail.setChecked(false);
        // The first flag selects rows by name instead of uid. The second, false here, lets the
        // object's unchecked state overwrite the stored one.
        m_database->updateRegex(&mail, true, false);
        QCOMPARE(sql(QStringLiteral("SELECT group_concat(uid || ':' || value || ':' || enabled) FROM regex WHERE "
                                    "name = 'mail';")),
                 QStringLiteral("B1:[a-z]+@[a-z]+:0,B2:[a-z]+@[a-z]+:0"));

        // Keeping the stored state: a checked object stored disabled ends unchecked.
        Regex user;
        user.setId(QStringLiteral("U2"));
        user.setName(QStringLiteral("A"));
        user.setChecked(true);
        m_database->updateRegex(&user, false, true);
        // With the second flag set the stored state wins and is copied back into the object, so
        // the caller's checkbox state changes as a side effect of saving.
        QVERIFY(!user.checked());
        QCOMPARE(sql(QStringLiteral("SELECT enabled FROM regex WHERE uid = 'U2';")), QStringLiteral("0"));
        user.setChecked(true);
        m_database->updateRegex(&user, false, false);
        QCOMPARE(sql(QStringLiteral("SELECT enabled FROM regex WHERE uid = 'U2';")), QStringLiteral("1"));

        sql(QStringLiteral("UPDATE regex SET enabled = 1;"));
        m_database->disableBuildInRegex();
        // Called twice to show that it sets the state to off and does not toggle it. In the result
        // "B10" is uid B1 followed by 0, and the user entries keep their 1.
        m_database->disableBuildInRegex();
        QCOMPARE(sql(QStringLiteral("SELECT group_concat(uid || enabled) FROM (SELECT uid, enabled FROM regex ORDER "
                                    "BY uid);")),
                 QStringLiteral("B10,B20,U11,U21,U31"));

        QObject owner;
        auto* earlier = new Regex(&owner);
        earlier->setName(QStringLiteral("Bz"));
        // The list already has an entry, so loading must add to it and sort the whole. Ignoring
        // case gives A, b, Bz, C; by character code the "b" would come last.
        QVariantList userRegexes{QVariant::fromValue<ObjectBase*>(earlier)};
        QVariantList buildIn;
        m_database->loadRegexes(&owner, userRegexes, buildIn);
        QCOMPARE(namesOf(userRegexes), QStringList({"A", "b", "Bz", "C"}));
        QCOMPARE(namesOf(buildIn), QStringList({"mail", "mail"}));
    }
};

// Starts a QCoreApplication only, which Qt needs to load its SQL driver, so the test runs without
// a display. The moc include after it is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestSettingsRecords)
#include "tst_settings_records.moc"
