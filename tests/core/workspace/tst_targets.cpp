// Targets loaded from the settings database with their own SQLite files, their
// indicators, hostile ids, and the script database; files read back with sqlite3.

#include "core/objects/ObjectBase.h"
#include "core/objects/Target.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/settingsdb/DravoDatabase.h"
#include "core/workspace/ScriptDatabase.h"
#include "core/workspace/TargetDatabase.h"
#include "tests/support/SqliteProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Domain = QStringLiteral("example.test");

// Lists paths relative to the folder, hidden files included, and sorts them, because the iterator
// promises no order and two lists are compared. Folders themselves are not listed, so a new empty
// folder makes no difference.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

// The tests share one application folder and keep apart by using different target ids. Files of
// earlier tests may still be there, so a test that expects no change compares with a list taken
// beforehand.
class TestTargets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_appData;
    QTemporaryDir m_userData;

    // The file of a target is this folder plus its id and ".sqlite", for example
    // example.test/t/T-one.sqlite below the application folder.
    QString targetFolder() const { return m_appData.path() + QLatin1Char('/') + Domain + QStringLiteral("/t"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_appData.isValid() && m_userData.isValid());
        // These are process-wide values from which the database paths are built, so they are set
        // before any target or script database is opened.
        FileSystemUtil::AppDataDir = m_appData.path();
        FileSystemUtil::UserDataDir = m_userData.path();
        SystemVars::GetInstance()->domain = Domain;
    }

    void loadedTargetsOpenTheirFiles()
    {
        // Declared before the database, so the folder is removed only after the database is
        // destroyed.
        QTemporaryDir settings;
        QVERIFY(settings.isValid());
        DravoDatabase database(settings.filePath(QStringLiteral("settings.sqlite")));
        QObject owner;
        for (const char* id : {"T-one", "T-two"}) {
            // The target is never initialised here. Only its settings are saved, and its own file
            // is opened later by loadTargets().
            Target target;
            target.setId(QString::fromLatin1(id));
            target.setName(QString::fromLatin1(id));
            // An id not yet in the settings is added, so two calls give the two targets loaded
            // below.
            database.updateTarget(&target);
        }
        const QVariantList targets = database.loadTargets(&owner);
        QCOMPARE(targets.size(), 2);
        for (const QVariant& item : targets) {
            // The variant holds an ObjectBase pointer, so it is taken out as that type and then
            // cast to Target.
            auto* target = qobject_cast<Target*>(item.value<ObjectBase*>());
            QVERIFY(target);
            const QString file = targetFolder() + QLatin1Char('/') + target->id() + QStringLiteral(".sqlite");
            QCOMPARE(target->databasePath(), file);
            QVERIFY(target->database());
            target->addIndicator(QStringLiteral("Needle"));
            QVERIFY(QFile::exists(file));
            bool ok = false;
            // The integrity check prints "ok" and the foreign key check prints nothing when no row
            // breaks a key, so the whole output is that one word.
            QCOMPARE(SqliteProgram::run(file, QStringLiteral("PRAGMA integrity_check; PRAGMA foreign_key_check;"), &ok),
                     QStringLiteral("ok"));
            QVERIFY(ok);
        }
    }

    void indicatorsAreLowerCasedAndKeptOnce()
    {
        const QString file = targetFolder() + QStringLiteral("/T-ind.sqlite");
        {
            Target target;
            target.setId(QStringLiteral("T-ind"));
            // The id has to be set first, because init() derives the file name from it.
            target.init();
            // Created after init(), so signals sent while loading are not counted.
            QSignalSpy changed(&target, &Target::indicatorsChanged);
            target.addIndicator(QStringLiteral("Word"));
            target.addIndicator(QStringLiteral("WORD"));
            target.addIndicator(QStringLiteral("other"));
            QCOMPARE(target.indicators(), QStringList({"word", "other"}));
            // "Word" and "other" each signal once. "WORD" becomes "word", which is already stored,
            // so it adds nothing and stays silent.
            QCOMPARE(changed.count(), 2);
            QVERIFY(target.containsIndicator(QStringLiteral("wOrD")));
            // Another case than the stored one removes nothing, yet signals.
            target.deleteIndicator(QStringLiteral("OTHER"));
            QCOMPARE(target.indicators(), QStringList({"word", "other"}));
            QCOMPARE(changed.count(), 3);
            target.deleteIndicator(QStringLiteral("other"));
            QCOMPARE(target.indicators(), QStringList({"word"}));
            target.setIndicators({QStringLiteral("word")});
            // The fourth signal comes from deleting "other". Setting the list that is already
            // there sends none.
            QCOMPARE(changed.count(), 4);
        }
        // Read after the block has destroyed the target. It shows that the removal reached the
        // file and not just the list in memory.
        QCOMPARE(SqliteProgram::run(file, QStringLiteral("SELECT group_concat(value) FROM indicator;")),
                 QStringLiteral("word"));
        Target reopened;
        reopened.setId(QStringLiteral("T-ind"));
        reopened.init();
        QCOMPARE(reopened.indicators(), QStringList({"word"}));
        // deInit() deletes the file of the target as well as closing it. The folder stays, since
        // other targets keep their files there.
        reopened.deInit();
        QVERIFY(!QFile::exists(file));
        QVERIFY(QFileInfo(targetFolder()).isDir());
        QVERIFY(!reopened.database());
    }

    // Each id would leave the target folder, name a folder below it, or give no usable file name.
    // The backslash is refused on every platform, although only Windows treats it as a separator.
    void hostileIdsOpenAndDeleteNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("parent") << QStringLiteral("../x");
        QTest::newRow("dot-dot") << QStringLiteral("..");
        QTest::newRow("nested") << QStringLiteral("a/b");
        QTest::newRow("absolute") << QStringLiteral("/tmp/x");
        QTest::newRow("backslash") << QStringLiteral("..\\x");
        QTest::newRow("empty") << QString();
        // Built with QChar(0) so that the string really contains the character. Functions that
        // take C strings would stop there and see only "x".
        QTest::newRow("nul") << QStringLiteral("x") + QChar(0) + QStringLiteral("y");
    }

    void hostileIdsOpenAndDeleteNothing()
    {
        QFETCH(QString, id);
        // What "../x" would name: beside the target folder.
        const QString bait = m_appData.path() + QLatin1Char('/') + Domain + QStringLiteral("/x.sqlite");
        QVERIFY(QDir().mkpath(QFileInfo(bait).absolutePath()));
        QFile baitFile(bait);
        QVERIFY(baitFile.open(QIODevice::WriteOnly));
        baitFile.close();
        // Taken after the bait is written, so the bait is part of the list and its loss would show
        // in the comparison.
        const QStringList before = filesBelow(m_appData.path());

        Target target;
        target.setId(id);
        // The refusal is logged and not returned, so this message and the null database are the
        // signs of it. The test fails if the message is missing.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Target::init refused")));
        target.init();
        QVERIFY(!target.database());
        QVERIFY(target.databasePath().isEmpty());
        // A target without a database still has to accept indicators, which then live in memory
        // only.
        target.addIndicator(QStringLiteral("kept in memory"));
        // For an accepted id this call deletes a file, so it must do nothing for a refused one.
        target.deInit();
        QCOMPARE(filesBelow(m_appData.path()), before);
        QVERIFY(QFile::exists(bait));
    }

    void scriptResultsNewestFirst()
    {
        // SQLite creates a missing file but not a missing folder, and this test may be run alone.
        QVERIFY(QDir().mkpath(m_appData.path() + QLatin1Char('/') + Domain));
        const QString file = m_appData.path() + QLatin1Char('/') + Domain + QStringLiteral("/script.sqlite");
        // Serves only as a name: no script is written there. The part up to and including the
        // domain is removed for display, which leaves "/scripts/find.js".
        const QString script = m_userData.path() + QLatin1Char('/') + Domain + QStringLiteral("/scripts/find.js");
        {
            ScriptDatabase scripts;
            scripts.store(script, QStringLiteral("first"), QStringLiteral("https://www.example.org/a?b"),
                          QStringLiteral("in"));
            // The same path again adds a second result to the stored script, not a second script.
            scripts.store(script, QStringLiteral("second"), QStringLiteral("no host"), QStringLiteral("in 2"));
            QList<QVariant> found;
            scripts.load(found);
            QCOMPARE(found.size(), 1);
            auto* stored = found.at(0).value<ObjectBase*>();
            QCOMPARE(stored->name(), QStringLiteral("/scripts/find.js"));
            QList<QVariant> results;
            scripts.loadResult(stored, results);
            QCOMPARE(results.size(), 2);
            QCOMPARE(results.at(0).value<ObjectBase*>()->value(), QStringLiteral("second"));
            QCOMPARE(results.at(1).value<ObjectBase*>()->value(), QStringLiteral("first"));
            // The name is put together from the host of the address, the address itself and the
            // input, one per line.
            QCOMPARE(results.at(1).value<ObjectBase*>()->name(),
                     QStringLiteral("domain : www.example.org\nurl : https://www.example.org/a?b\ninput : in"));
            ObjectBase notANumber;
            // An id that is not a number matches no script and gives an empty list.
            notANumber.setId(QStringLiteral("{x}"));
            QList<QVariant> none;
            scripts.loadResult(&notANumber, none);
            QVERIFY(none.isEmpty());
        }
        // An address without a host is stored with an empty domain. quote() makes that visible as
        // '', where a missing value would read NULL.
        QCOMPARE(SqliteProgram::run(file, QStringLiteral("SELECT count(*) FROM script; SELECT count(*), "
                                                         "group_concat(quote(domain)) FROM result;")),
                 QStringLiteral("1\n2|'www.example.org',''"));
    }
};

QTEST_GUILESS_MAIN(TestTargets)

#include "tst_targets.moc"
