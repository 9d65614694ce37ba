// The settings database file: the schema a new file gets, the column additions
// and the resource connection migration of older files, the foreign keys, and a
// file that cannot be used.

#include "tests/support/SqliteProgram.h"

#include "core/settingsdb/DravoDatabase.h"

#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

// Opens DravoDatabase on new, older and unusable paths and checks what the constructor makes of
// them. Creating tables, adding columns and migrating data happen while the object is built, so
// most tests open it in an inner block, let it close, and then inspect the file through
// SqliteProgram. The tests share only the temporary folder and the counter behind newPath(), which
// keeps their files apart.
class TestSettingsSchema : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    int m_counter = 0;

    // The counter goes up before it is used, giving db1.sqlite, db2.sqlite and so on. Two calls
    // never name the same file, so a test keeps the result to open its file again.
    QString newPath() { return m_folder.filePath(QStringLiteral("db%1.sqlite").arg(++m_counter)); }

    static QString sql(const QString& path, const QString& statement) { return SqliteProgram::run(path, statement); }

    // A file of an older version: the CREATE statements of the first tables and
    // none of the later columns.
    static bool makeOlderFile(const QString& path)
    {
        bool ok = false;
        // W2 names the proxy 'gone' and R3 the workspace 'W9', neither of which exists. SQLite
        // accepts such rows while foreign key checks are off, its usual default, and the migration
        // has to cope with them.
        SqliteProgram::run(
            path,
            QStringLiteral(
                "CREATE TABLE proxy (uid text PRIMARY KEY NOT NULL UNIQUE, name text, port text, ip text, user text, "
                "password text, type text, public_ip text, country text);"
                "CREATE TABLE workspace (uid text PRIMARY KEY NOT NULL UNIQUE, proxy_id text, name text, proxy_enabled "
                "INTEGER, logo BLOB, logo_type INTEGER, rating INTEGER, FOREIGN KEY(proxy_id) REFERENCES proxy(uid) "
                "ON DELETE SET NULL);"
                "CREATE TABLE resource (uid text PRIMARY KEY NOT NULL UNIQUE, workspace_id text, name text, url text, "
                "user_agent text, is_group INTEGER, initial_script text, exec_initial_script INTEGER, sequence "
                "INTEGER, FOREIGN KEY(workspace_id) REFERENCES workspace(uid) ON DELETE CASCADE);"
                "CREATE TABLE target (uid text PRIMARY KEY NOT NULL UNIQUE, name text, path text);"
                "INSERT INTO proxy (uid, name) VALUES ('P1', 'exit');"
                "INSERT INTO workspace (uid, name, proxy_enabled, proxy_id) VALUES ('W1', 'one', 1, 'P1');"
                "INSERT INTO workspace (uid, name, proxy_enabled, proxy_id) VALUES ('W2', 'two', 1, 'gone');"
                "INSERT INTO resource (uid, workspace_id, name) VALUES ('R1', 'W1', 'a');"
                "INSERT INTO resource (uid, workspace_id, name) VALUES ('R2', 'W2', 'b');"
                "INSERT INTO resource (uid, workspace_id, name) VALUES ('R3', 'W9', 'c');"),
            &ok);
        return ok;
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void newFileGetsEveryTable()
    {
        const QString path = newPath();
        {
            // The inner block ends the database's life before the file is read, so the checks see
            // what stays on disk.
            DravoDatabase database(path);
            QVERIFY(database.isUsable());
            QVERIFY(database.connectionName().startsWith(QLatin1String("VelmoDatabase{")));
        }
        QCOMPARE(sql(path, QStringLiteral("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                                          "WHERE type = 'table' ORDER BY name);")),
                 QStringLiteral("header proxy regex resource screen target workspace"));
        // Only the number of columns is checked for the two widest tables, so a new column there
        // means raising this count. The resource and target tables are compared by name and order.
        QCOMPARE(SqliteProgram::columns(path, QStringLiteral("workspace")).size(), 33);
        QCOMPARE(
            SqliteProgram::columns(path, QStringLiteral("resource")),
            QStringList({"uid", "workspace_id", "name", "url", "user_agent", "is_group", "initial_script",
                         "exec_initial_script", "sequence", "add_location_heads", "target_id", "type", "bulk_web_urls",
                         "bulk_web_url_list", "crc", "proxy_enabled", "proxy_id", "i2p_outproxy"}));
        QCOMPARE(SqliteProgram::columns(path, QStringLiteral("screen")).size(), 28);
        QCOMPARE(SqliteProgram::columns(path, QStringLiteral("target")),
                 QStringList({"uid", "name", "path", "suffix"}));
        // .schema prints the CREATE statement as it was stored, with its backquotes and spacing,
        // so even a rewording without any effect on the table fails here.
        QCOMPARE(sql(path, QStringLiteral(".schema regex")),
                 QStringLiteral("CREATE TABLE `regex` (`uid` text PRIMARY KEY NOT NULL UNIQUE, `name` text, `value` "
                                "text, `buildin` INTEGER, `enabled` INTEGER);"));
        QCOMPARE(sql(path, QStringLiteral(".schema header")),
                 QStringLiteral("CREATE TABLE `header` (`uid` text PRIMARY KEY NOT NULL UNIQUE, `resource_id` text NOT "
                                "NULL, `name` text, `header` text, FOREIGN KEY(resource_id) REFERENCES resource(uid) "
                                "ON DELETE CASCADE);"));
        // Rows come sorted by name: can_copy, override_lat, saveRR. The default is joined as text,
        // so the three lines pin type and default together.
        QCOMPARE(sql(path, QStringLiteral("SELECT type || ' ' || dflt_value FROM pragma_table_info('workspace') "
                                          "WHERE name IN ('can_copy', 'override_lat', 'saveRR') ORDER BY name;")),
                 QStringLiteral("INTEGER 1\nREAL 0\nINTEGER 0"));
        QVERIFY(SqliteProgram::integrityOk(path));
    }

    void secondOpeningChangesNothing()
    {
        const QString path = newPath();
        {
            DravoDatabase first(path);
        }
        // Taken after the first instance has closed, as the reference for the state that later
        // openings must leave alone.
        const QString schema = sql(path, QStringLiteral(".schema"));
        {
            DravoDatabase second(path);
            QVERIFY(second.isUsable());
            // Two instances on one file keep connections of their own.
            DravoDatabase third(path);
            // Qt keeps connections by name for the whole process, so two instances with one name
            // would replace each other's connection.
            QVERIFY(second.connectionName() != third.connectionName());
            QVERIFY(QSqlDatabase::contains(second.connectionName()));
        }
        QCOMPARE(sql(path, QStringLiteral(".schema")), schema);
        // The list is process-wide, so this also fails if an instance from an earlier test left
        // its connection registered.
        QCOMPARE(QSqlDatabase::connectionNames().size(), 0);
    }

    void olderFileIsUpgradedAndMigratedOnce()
    {
        const QString path = newPath();
        QVERIFY(makeOlderFile(path));
        {
            DravoDatabase database(path);
            QVERIFY(database.isUsable());
        }
        // R1 takes the enabled flag and P1 from W1. R2 takes the flag from W2, but its proxy does
        // not exist, so the id becomes NULL. R3 has no workspace row and ends with 0 and NULL.
        // quote() shows the outproxy as an empty string, not NULL.
        QCOMPARE(sql(path, QStringLiteral("SELECT uid, proxy_enabled, quote(proxy_id), quote(i2p_outproxy) FROM "
                                          "resource ORDER BY uid;")),
                 QStringLiteral("R1|1|'P1'|''\nR2|1|NULL|''\nR3|0|NULL|''"));
        // W1 was stored before these columns existed, so it shows their defaults: 1 for the
        // permissions, 0.0 for the REAL column, and NULL where no default is given.
        QCOMPARE(sql(path, QStringLiteral("SELECT can_copy, can_paste, can_capture, is_local_password_manager, "
                                          "saveRR, override_lat, quote(blocked_domains), quote(dns) FROM workspace "
                                          "WHERE uid = 'W1';")),
                 QStringLiteral("1|1|1|1|0|0.0|NULL|NULL"));
        QVERIFY(SqliteProgram::columns(path, QStringLiteral("target")).contains(QStringLiteral("suffix")));
        QVERIFY(SqliteProgram::columns(path, QStringLiteral("resource")).contains(QStringLiteral("target_id")));

        // Once migrated, the copied values are the resource's own.
        sql(path, QStringLiteral("UPDATE resource SET proxy_enabled = 0, proxy_id = NULL WHERE uid = 'R1';"));
        {
            // The workspace still says 1 and P1. If opening copied the settings again, the values
            // just set on R1 would be lost and the check below would read 1 and 'P1'.
            DravoDatabase again(path);
            QVERIFY(again.isUsable());
        }
        QCOMPARE(sql(path, QStringLiteral("SELECT proxy_enabled, quote(proxy_id) FROM resource WHERE uid = 'R1';")),
                 QStringLiteral("0|NULL"));
        // The older rows name a missing proxy and workspace on purpose: only the file's integrity is checked.
        QCOMPARE(sql(path, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }

    void foreignKeysCascadeAndClear()
    {
        const QString path = newPath();
        DravoDatabase database(path);
        // INSERT prints nothing, so the output must be empty. Parents are inserted before the rows
        // that refer to them, which keeps the script valid with foreign keys on.
        QVERIFY(sql(path, QStringLiteral(
                              "INSERT INTO proxy (uid) VALUES ('P1'); INSERT INTO target (uid) VALUES ('T1');"
                              "INSERT INTO workspace (uid, proxy_id) VALUES ('W1', 'P1');"
                              "INSERT INTO workspace (uid) VALUES ('W2');"
                              "INSERT INTO resource (uid, workspace_id, target_id, proxy_id) VALUES ('R1', 'W1', "
                              "'T1', 'P1');"
                              "INSERT INTO resource (uid, workspace_id) VALUES ('R2', 'W2');"
                              "INSERT INTO header (uid, resource_id) VALUES ('H1', 'R1');"
                              "INSERT INTO header (uid, resource_id) VALUES ('H2', 'R2');"
                              "INSERT INTO screen (uid, resource_single_id, resource_four_2_id) VALUES ('S1', 'R2', "
                              "'R1');"))
                    .isEmpty());
        // Deleting a proxy must only clear the references to it. Both the workspace and the
        // resource stay, each with a NULL proxy_id.
        database.deleteProxy(QStringLiteral("P1"));
        QCOMPARE(sql(path, QStringLiteral("SELECT quote(proxy_id) FROM workspace WHERE uid = 'W1'; SELECT "
                                          "quote(proxy_id) FROM resource WHERE uid = 'R1';")),
                 QStringLiteral("NULL\nNULL"));
        database.deleteTarget(QStringLiteral("T1"));
        QCOMPARE(sql(path, QStringLiteral("SELECT quote(target_id) FROM resource WHERE uid = 'R1';")),
                 QStringLiteral("NULL"));
        // The screen loses only the slot that named R1 and keeps R2 in the other. Header H1 goes
        // with its resource, which leaves H2.
        database.deleteResource(QStringLiteral("R1"));
        QCOMPARE(sql(path, QStringLiteral("SELECT quote(resource_four_2_id), resource_single_id FROM screen; SELECT "
                                          "group_concat(uid) FROM header;")),
                 QStringLiteral("NULL|R2\nH2"));
        // The deletion runs down two levels: W2 takes R2 along, and R2 takes H2. R1 and H1 are
        // already gone, so both tables end empty.
        database.deleteWorkspace(QStringLiteral("W2"));
        QCOMPARE(sql(path, QStringLiteral("SELECT count(*) FROM resource; SELECT count(*) FROM header;")),
                 QStringLiteral("0\n0"));
        database.deleteScreen(QStringLiteral("S1"));
        // No row has this id, so the call covers a deletion that matches nothing.
        database.deleteRegex(QStringLiteral("none"));
        QCOMPARE(sql(path, QStringLiteral("SELECT count(*) FROM screen;")), QStringLiteral("0"));
    }

    // A file that cannot be opened cannot be migrated: the database must not be used.
    void unusableFileIsReported()
    {
        // A folder exists under this path, and SQLite cannot open a folder as a database file.
        const QString path = m_folder.filePath(QStringLiteral("a-folder"));
        QVERIFY(QDir().mkpath(path));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^DravoDatabase ")));
        // Both messages are required: the failed opening is logged first, and the migration that
        // is still attempted afterwards reports its own failure. Construction finishes all the
        // same, so a caller learns of it only through isUsable().
        QTest::ignoreMessage(QtCriticalMsg,
                             "Cannot migrate resource connection settings; the transaction was rolled back.");
        DravoDatabase database(path);
        QVERIFY(!database.isUsable());
    }
};

// As no window is needed, a QCoreApplication is enough; it has to exist before Qt can load the SQL
// driver.
QTEST_GUILESS_MAIN(TestSettingsSchema)
#include "tst_settings_schema.moc"
