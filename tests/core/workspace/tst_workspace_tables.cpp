#include "core/objects/ObjectBase.h"
#include "core/workspace/TableDiary.h"
#include "core/workspace/TableDravoEvidence.h"
#include "core/workspace/TableHistorySimple.h"
#include "core/workspace/TableNotes.h"
#include "core/workspace/TableProfile.h"
#include "core/workspace/TableToDo.h"
#include "core/workspace/WorkspaceDatabase.h"
#include "tests/core/workspace/WorkspaceTestSupport.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace WorkspaceTestSupport;

namespace {

QStringList names(const QVariantList& entries)
{
    QStringList found;
    for (const QVariant& entry : entries)
        found.append(entry.value<ObjectBase*>()->name());
    return found;
}

QStringList checkedNames(const QVariantList& entries)
{
    QStringList found;
    for (const QVariant& entry : entries) {
        const auto* object = entry.value<ObjectBase*>();
        if (object->checked())
            found.append(object->name());
    }
    return found;
}

} // namespace

class TestWorkspaceTables : public QObject
{
    Q_OBJECT

private:
    WorkspaceFolder dir;

    QString newWorkspace() { return dir.newWorkspace(); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(useBuiltSeed());
    }

    // Diary, to-do list and history: add, rename, tick and remove, then the
    // same lists when the workspace is opened again.
    void listsRoundTrip()
    {
        const QString path = newWorkspace();
        QString firstDiaryId;
        {
            WorkspaceDatabase database(path, nullptr, nullptr);
            TableDiary* diary = database.diary();
            QSignalSpy diaryChanged(diary, &WorkspaceListTable::entriesChanged);
            diary->add(QStringLiteral("first"));
            diary->add(QString());
            diary->add(QStringLiteral("third"));
            QCOMPARE(diaryChanged.count(), 3);
            const QVariantList entries = diary->entries();
            QCOMPARE(names(entries), QStringList({"first", "", "third"}));
            firstDiaryId = entries.at(0).value<ObjectBase*>()->id();
            QVERIFY(firstDiaryId.toInt() > 0);
            QVERIFY(!entries.at(0).value<ObjectBase*>()->timeStamp().isEmpty());
            diary->updateName(entries.at(0), QStringLiteral("first, renamed"));
            QCOMPARE(entries.at(0).value<ObjectBase*>()->name(), QStringLiteral("first, renamed"));

            // A removal is announced 100 ms later, not at once.
            QPointer<ObjectBase> removed = entries.at(2).value<ObjectBase*>();
            diary->remove(entries.at(2));
            QCOMPARE(diaryChanged.count(), 3);
            QVERIFY(diaryChanged.wait(5000));
            QVERIFY(!removed);

            TableToDo* todo = database.todo();
            todo->add(true, QStringLiteral("done"));
            todo->add(false, QStringLiteral("open"));
            todo->add(false, QStringLiteral("ticked"));
            QCOMPARE(checkedNames(todo->entries()), QStringList({"done"}));
            todo->updateChecked(todo->entries().at(2), true);
            todo->updateChecked(todo->entries().at(0), false);
            todo->updateName(todo->entries().at(1), QStringLiteral("still open"));

            TableHistorySimple* history = database.history();
            for (const char* text : {"a", "b", "c"})
                history->add(QString::fromLatin1(text));
            QCOMPARE(names(history->entries()), QStringList({"c", "b", "a"}));
            history->remove(history->entries().at(1));
        }
        const QString file = path + QStringLiteral(".FDB");
        QCOMPARE(
            isqlRows(file, QStringLiteral("SELECT CAST(\"Entry\" AS VARCHAR(100)) FROM \"ToDo\" WHERE \"IsDone\" = 1")),
            QStringList({"ticked"}));
        WorkspaceDatabase reopened(path, nullptr, nullptr);
        QCOMPARE(names(reopened.diary()->entries()), QStringList({"first, renamed", ""}));
        QCOMPARE(reopened.diary()->entries().at(0).value<ObjectBase*>()->id(), firstDiaryId);
        QCOMPARE(names(reopened.todo()->entries()), QStringList({"done", "still open", "ticked"}));
        QCOMPARE(checkedNames(reopened.todo()->entries()), QStringList({"ticked"}));
        QCOMPARE(names(reopened.history()->entries()), QStringList({"c", "a"}));
        // Writing the list from a view changes nothing.
        QSignalSpy changed(reopened.diary(), &WorkspaceListTable::entriesChanged);
        reopened.diary()->setProperty("entries", QVariantList());
        QCOMPARE(reopened.diary()->entries().size(), 2);
        QCOMPARE(changed.count(), 0);
    }

    // An edit that was not stored is not shown: after stop, and for an entry
    // whose id names no row.
    void editsNotStoredKeepTheStoredText()
    {
        const QString path = newWorkspace();
        {
            WorkspaceDatabase database(path, nullptr, nullptr);
            database.diary()->add(QStringLiteral("kept"));
            database.todo()->add(false, QStringLiteral("open"));
            const QVariant entry = database.diary()->entries().at(0);
            const QVariant task = database.todo()->entries().at(0);

            auto* orphan = new ObjectBase(database.diary());
            orphan->setName(QStringLiteral("orphan"));
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("changed no row")));
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("updateName not stored")));
            database.diary()->updateName(QVariant::fromValue(orphan), QStringLiteral("renamed"));
            QCOMPARE(orphan->name(), QStringLiteral("orphan"));

            database.stop();
            QSignalSpy nameChanged(entry.value<ObjectBase*>(), &ObjectBase::nameChanged);
            QTest::ignoreMessage(QtCriticalMsg, "transaction on quiting");
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("updateName not stored")));
            database.diary()->updateName(entry, QStringLiteral("lost"));
            QCOMPARE(entry.value<ObjectBase*>()->name(), QStringLiteral("kept"));
            QCOMPARE(nameChanged.count(), 0);
            QTest::ignoreMessage(QtCriticalMsg, "transaction on quiting");
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("updateChecked not stored")));
            database.todo()->updateChecked(task, true);
            QVERIFY(!task.value<ObjectBase*>()->checked());
            // Neither is a refused addition or removal.
            QTest::ignoreMessage(QtCriticalMsg, "transaction on quiting");
            database.diary()->add(QStringLiteral("refused"));
            QTest::ignoreMessage(QtCriticalMsg, "transaction on quiting");
            database.diary()->remove(entry);
            QCOMPARE(names(database.diary()->entries()), QStringList({"kept"}));
        }
        QCOMPARE(isqlRows(path + QStringLiteral(".FDB"),
                          QStringLiteral("SELECT CAST(\"Entry\" AS VARCHAR(100)) FROM \"Diary\"")),
                 QStringList({"kept"}));
        QCOMPARE(isqlRows(path + QStringLiteral(".FDB"), QStringLiteral("SELECT \"IsDone\" FROM \"ToDo\"")),
                 QStringList({"0"}));
    }

    void notesAndProfileWriteThrough()
    {
        const QString path = newWorkspace();
        const QString file = path + QStringLiteral(".FDB");
        {
            WorkspaceDatabase database(path, nullptr, nullptr);
            TableProfile* profile = database.profile();
            QVERIFY(profile->rowId() > 0);
            QCOMPARE(profile->name(), QString());
            QSignalSpy cityChanged(profile, &TableProfile::cityStateZipChanged);
            QSignalSpy nameChanged(profile, &TableProfile::nameChanged);
            profile->setCityStateZip(QStringLiteral("Springfield, IL 62701"));
            profile->setCityStateZip(QStringLiteral("Springfield, IL 62701"));
            QCOMPARE(cityChanged.count(), 1);
            QCOMPARE(nameChanged.count(), 0);
            database.notes()->setNote(QStringLiteral("first note"));
        }
        QCOMPARE(isqlRows(file, QStringLiteral("SELECT COUNT(*), MAX(CAST(\"CityStateZip\" AS VARCHAR(100))), "
                                               "'[' || MAX(CAST(\"Name\" AS VARCHAR(100))) || ']', "
                                               "COALESCE(MAX(CAST(\"Gender\" AS VARCHAR(100))), '<null>') FROM "
                                               "\"Profile\"")),
                 QStringList({"1 Springfield, IL 62701 [] <null>"}));
        QCOMPARE(isqlRows(file, QStringLiteral("SELECT COUNT(*), MAX(CAST(\"Note\" AS VARCHAR(100))) FROM \"Notes\"")),
                 QStringList({"1 first note"}));
        {
            WorkspaceDatabase reopened(path, nullptr, nullptr);
            QCOMPARE(reopened.profile()->cityStateZip(), QStringLiteral("Springfield, IL 62701"));
            QCOMPARE(reopened.profile()->gender(), QString());
            QCOMPARE(reopened.notes()->note(), QStringLiteral("first note"));
            reopened.stop();
            QSignalSpy noteChanged(reopened.notes(), &TableNotes::noteChanged);
            QTest::ignoreMessage(QtCriticalMsg, "transaction on quiting");
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^TableNotes not stored")));
            reopened.notes()->setNote(QStringLiteral("lost"));
            QCOMPARE(reopened.notes()->note(), QStringLiteral("first note"));
            QCOMPARE(noteChanged.count(), 0);
        }
        QCOMPARE(isqlRows(file, QStringLiteral("SELECT CAST(\"Note\" AS VARCHAR(100)) FROM \"Notes\"")),
                 QStringList({"first note"}));
    }

    void evidencePathsPerResourceAndTarget()
    {
        const QString path = newWorkspace();
        const QString file = path + QStringLiteral(".FDB");
        const QString longest(38, QLatin1Char('p'));
        {
            WorkspaceDatabase database(path, nullptr, nullptr);
            TableDravoEvidence* evidence = database.evidences();
            QVERIFY(evidence->entries().isEmpty());
            QVERIFY(evidence->addChecked(longest, QStringLiteral("res-a"), QStringLiteral("target-1")));
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("truncation|overflow")));
            QVERIFY(!evidence->addChecked(longest + QLatin1Char('p'), QStringLiteral("res-a"), QStringLiteral("t")));
            QVERIFY(evidence->add(QStringLiteral("b"), QStringLiteral("res-b"), QStringLiteral("target-2")));
            QCOMPARE(names(evidence->entries()), QStringList({longest, "b"}));

            evidence->loadByTargetId(QStringLiteral("target-2"));
            QCOMPARE(names(evidence->entries()), QStringList({"b"}));
            QCOMPARE(evidence->entries().at(0).value<ObjectBase*>()->value(), QStringLiteral("target-2"));
            evidence->load(QStringLiteral("res-a"));
            QCOMPARE(names(evidence->entries()), QStringList({longest}));
            QSignalSpy changed(evidence, &TableDravoEvidence::entriesChanged);
            evidence->loadByTargetId(QStringLiteral("nobody"));
            QVERIFY(evidence->entries().isEmpty());
            QCOMPARE(changed.count(), 1);
            QVERIFY(database.getTabId(QStringLiteral("tab-of-a"), database.getResourceId(QStringLiteral("res-a"))) > 0);
        }
        // Deleting a resource removes its evidence and its tabs.
        isqlRun(file, QStringLiteral("DELETE FROM \"Resource\" WHERE \"UID\" = 'res-a';"));
        QCOMPARE(isqlRows(file, QStringLiteral("SELECT COUNT(*) FROM \"Tab\"")), QStringList({"0"}));
        WorkspaceDatabase reopened(path, nullptr, nullptr);
        reopened.evidences()->loadAll();
        QCOMPARE(names(reopened.evidences()->entries()), QStringList({"b"}));
        reopened.evidences()->erase();
        QCOMPARE(reopened.evidences()->entries().size(), 1);
        reopened.evidences()->loadAll();
        QVERIFY(reopened.evidences()->entries().isEmpty());
    }

    // A table made before the "Target" column gets it, and its rows read an
    // empty target.
    void evidenceTargetColumnIsAdded()
    {
        const QString path = newWorkspace();
        QVERIFY(QFile::copy(FirebirdEmbedded::seedDatabase(), path + QStringLiteral(".FDB")));
        QFile::setPermissions(path + QStringLiteral(".FDB"), QFile::ReadOwner | QFile::WriteOwner);
        isqlRun(path + QStringLiteral(".FDB"),
                QStringLiteral("CREATE SEQUENCE Resource_seq;\n"
                               "CREATE TABLE \"Resource\" (\"ID\" INTEGER PRIMARY KEY, \"UID\" VARCHAR(38));\n"
                               "CREATE SEQUENCE Evidence_seq;\n"
                               "CREATE TABLE \"Evidence\" (\"ID\" INTEGER PRIMARY KEY, \"Path\" VARCHAR(38), "
                               "\"Resource_ID\" INTEGER, FOREIGN KEY(\"Resource_ID\") REFERENCES \"Resource\"(\"ID\") "
                               "ON DELETE CASCADE);\n"
                               "INSERT INTO \"Resource\" VALUES (1, 'r');\n"
                               "INSERT INTO \"Evidence\" VALUES (1, 'old', 1);"));
        WorkspaceDatabase database(path, nullptr, nullptr);
        database.evidences()->loadAll();
        QCOMPARE(names(database.evidences()->entries()), QStringList({"old"}));
        QCOMPARE(database.evidences()->entries().at(0).value<ObjectBase*>()->value(), QString());
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceTables)

#include "tst_workspace_tables.moc"
