// The target database on real SQLite files, read back with sqlite3: its
// schema, evidences and posts with their foreign key, indicators, documents
// and hits with their cascade, the migration of an older document table, and
// the refusals that are logged and never reach the caller.

#include "core/objects/ObjectBase.h"
#include "core/workspace/TargetDatabase.h"
#include "tests/support/SqliteProgram.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList names(const QList<QVariant>& objects, const char* property)
{
    QStringList result;
    for (const QVariant& object : objects)
        result << object.value<QObject*>()->property(property).toString();
    return result;
}

SocialPost::data post(const QString& id, const QByteArray& thumb = QByteArray())
{
    return SocialPost::data{id, QStringLiteral("https://www.example.test/p/") + id,
                            QStringLiteral("<article>%1</article>").arg(id), thumb};
}

} // namespace

class TestTargetDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    int m_files = 0;

    QString file() { return m_folder.filePath(QStringLiteral("target-%1.sqlite").arg(++m_files)); }

private slots:
    // Evidences and their posts; a repeated evidence is refused but becomes
    // the current one; posts of an evidence that is not stored are refused,
    // one line each; the file passes the integrity and foreign key checks.
    void evidencesAndPosts()
    {
        const QString path = file();
        {
            TargetDatabase db(path, nullptr);
            db.addPosts({{"a", post("early")}});
            db.addEvidence(QStringLiteral("E-1"), QStringLiteral("/cases/E.zip"));
            db.addPosts({{"b", post("one", QByteArray("\x00\x01\xff", 3))}, {"a", post("two")}});
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^TargetDatabase::TargetDatabase ")));
            db.addEvidence(QStringLiteral("E-1"), QStringLiteral("/other.zip"));
            db.addPosts({{"c", post("three")}});
            db.addEvidence(QStringLiteral("E-unknown-but-empty-path"), QString());
            db.addEvidence(QStringLiteral(""), QString());
            QList<QVariant> evidences;
            QList<QVariant> posts;
            db.loadPosts(evidences, posts);
            QCOMPARE(names(evidences, "value"), (QStringList{"/cases/E.zip", ""}));
            QCOMPARE(names(posts, "name"), (QStringList{"early", "two", "one", "three"}));
            QCOMPARE(posts.at(2).value<ObjectBase*>()->imageByteArray(), QByteArray("\x00\x01\xff", 3));
        }
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT ifnull(evidence, 'NULL'), uid, url, hex(thumb) FROM "
                                                         "post ORDER BY id;")),
                 QStringLiteral("NULL|early|https://www.example.test/p/early|\n"
                                "E-1|two|https://www.example.test/p/two|\n"
                                "E-1|one|https://www.example.test/p/one|0001FF\n"
                                "E-1|three|https://www.example.test/p/three|"));
        {
            TargetDatabase db(path, nullptr);
            db.addEvidence(QStringLiteral("missing"), QString());
            SqliteProgram::run(path, QStringLiteral("DELETE FROM evidence WHERE id = 'missing';"));
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression(QStringLiteral("^TargetDatabase::addPosts insert ")));
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression(QStringLiteral("^TargetDatabase::addPosts insert ")));
            db.addPosts({{"x", post("x")}, {"y", post("y")}});
        }
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT count(*) FROM post;")), QStringLiteral("4"));
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("PRAGMA foreign_key_check;")), QString());
    }

    // Documents and the indicators they hit; removing an indicator removes its
    // hits and keeps the documents; an indicator stored twice is refused.
    void documentsAndHits()
    {
        const QString path = file();
        TargetDatabase db(path, nullptr);
        db.addIndicator(QStringLiteral("alpha"));
        db.addIndicator(QStringLiteral("beta"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^TargetDatabase::addIndicator ")));
        db.addIndicator(QStringLiteral("alpha"));
        QCOMPARE(db.loadIndicators(), (QStringList{"alpha", "beta"}));
        db.addDoc({QStringLiteral("alpha"), QStringLiteral("gamma")}, QStringLiteral("first"),
                  QStringLiteral("https://a.test/"), Enums::Text);
        db.addDoc({QStringLiteral("alpha"), QStringLiteral("beta")}, QStringLiteral("second"),
                  QStringLiteral("https://b.test/"), Enums::Script);
        db.addDoc({}, QStringLiteral("third"), QStringLiteral("https://c.test/"), Enums::HTML);
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT count(*) FROM hit;")), QStringLiteral("3"));

        QList<QVariant> documents;
        db.loadDocs(documents, QStringLiteral("alpha"));
        QCOMPARE(names(documents, "value"), (QStringList{"first", "second"}));
        // The content type by name, through the image setter.
        QCOMPARE(names(documents, "image"), (QStringList{"/Text", "/Script"}));
        db.removeIndicator(QStringLiteral("alpha"));
        QList<QVariant> none;
        db.loadDocs(none, QStringLiteral("alpha"));
        QVERIFY(none.isEmpty());
        QList<QVariant> beta;
        db.loadDocs(beta, QStringLiteral("beta"));
        QCOMPARE(names(beta, "name"), QStringList{"https://b.test/"});
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT count(*) FROM document;")), QStringLiteral("3"));
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("PRAGMA foreign_key_check;")), QString());
    }

    // An older document table gets the type column (stored documents read 0);
    // a second instance on the same file works beside the first.
    void olderFilesAndTwoInstances()
    {
        const QString path = file();
        SqliteProgram::run(path, QStringLiteral("CREATE TABLE `document` (`id` INTEGER PRIMARY KEY, `timestamp_utc` "
                                                "INTEGER, `value` text, `url` text);"
                                                "INSERT INTO document (value, url) VALUES ('old', 'https://o.test/');"
                                                "CREATE TABLE `indicator` (`id` INTEGER PRIMARY KEY, value text NOT "
                                                "NULL UNIQUE);"
                                                "INSERT INTO indicator (value) VALUES ('kept');"));
        TargetDatabase first(path, nullptr);
        TargetDatabase second(path, nullptr);
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT value, type FROM document;")),
                 QStringLiteral("old|0"));
        second.addIndicator(QStringLiteral("new"));
        QCOMPARE(first.loadIndicators(), (QStringList{"kept", "new"}));
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER "
                                                         "BY name;")),
                 QStringLiteral("document\nevidence\nhit\nindicator\npost"));
    }
};

QTEST_GUILESS_MAIN(TestTargetDatabase)
#include "tst_target_database.moc"
