// Publication of finished files in batches with backup, commit and roll-back.

#include "core/sealing/FilePublication.h"
#include "tests/core/archive/ArchiveTestUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using ArchiveTest::readFile;
using ArchiveTest::writeFile;

namespace {

// Backups are recognised by ".replaced-" in the name. Hidden files are included so that a backup
// of a dot file would not be overlooked.
QStringList backups(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.replaced-*")}, QDir::Files | QDir::Hidden);
}

} // namespace

// A batch has two steps. beginFilePublications moves the candidates to their targets and sets
// existing targets aside as backups; then either commitFilePublications drops the backups or
// rollbackPublications puts them back. Until one of the two runs, the backups remain beside the
// targets.
class TestPublication : public QObject
{
    Q_OBJECT

private slots:
    void publishCommitAndRollback_data()
    {
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("commit");
        QTest::newRow("new target, commit") << false << true;
        QTest::newRow("replaced target, commit") << true << true;
        QTest::newRow("new target, roll-back") << false << false;
        QTest::newRow("replaced target, roll-back") << true << false;
    }

    void publishCommitAndRollback()
    {
        QFETCH(bool, previous);
        QFETCH(bool, commit);
        QTemporaryDir dir;
        const QString report = dir.filePath("A-report.pdf"), summary = dir.filePath("A-summary.json");
        QVERIFY(writeFile(dir.filePath("stage/report"), "new report"));
        QVERIFY(writeFile(dir.filePath("stage/summary"), "new summary"));
        if (previous) {
            QVERIFY(writeFile(report, "old report"));
            QVERIFY(writeFile(summary, "old summary"));
        }
        FilePublicationBatch batch;
        QVERIFY(
            beginFilePublications({{dir.filePath("stage/report"), report}, {dir.filePath("stage/summary"), summary}},
                                  "Acquisition report and summary", &batch, false));
        QCOMPARE(batch.size(), 2);
        // A backup exists only where a target was there before; a roll-back needs this to tell
        // restoring from plain removal.
        QCOMPARE(batch.at(0).backupCreated, previous);
        QVERIFY(batch.at(0).published && batch.at(1).published);
        QCOMPARE(readFile(report), QByteArray("new report"));
        QCOMPARE(backups(dir.path()).size(), previous ? 2 : 0);
        if (previous) {
            QVERIFY(batch.at(0).backup.startsWith(report + ".replaced-"));
            // All backups of one batch carry the same ending, which shows that they belong
            // together. Its 36 characters are the length of a UUID without braces: 32 digits and 4
            // hyphens.
            QCOMPARE(batch.at(0).backup.section(".replaced-", 1), batch.at(1).backup.section(".replaced-", 1));
            QCOMPARE(batch.at(0).backup.section(".replaced-", 1).size(), 36);
        }

        if (commit) {
            commitFilePublications(batch, "label");
            QCOMPARE(readFile(summary), QByteArray("new summary"));
        } else {
            QVERIFY(rollbackPublications(batch, "label"));
            // After a roll-back a target that was new is gone again, and one that was replaced has
            // its old content.
            QCOMPARE(QFileInfo::exists(report), previous);
            if (previous)
                QCOMPARE(readFile(summary), QByteArray("old summary"));
        }
        // Holds for both endings: a commit deletes the backups, a roll-back renames or copies them
        // away.
        QVERIFY(backups(dir.path()).isEmpty());
    }

    // A refused pair leaves every file as it was.
    void refusedBeforeAnythingMoves_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty second candidate") << "empty";
        QTest::newRow("missing second candidate") << "missing";
        QTest::newRow("second target is a folder") << "folder";
    }

    // The first pair is always in order and the fault is in the second. Checking and moving pair
    // by pair would already have replaced t1, so all pairs must be checked before the first move.
    void refusedBeforeAnythingMoves()
    {
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("c1"), "one"));
        QVERIFY(writeFile(dir.filePath("t1"), "old one"));
        if (problem == "empty")
            QVERIFY(writeFile(dir.filePath("c2"), QByteArray()));
        else
            QVERIFY(writeFile(dir.filePath("c2"), "two"));
        if (problem == "missing")
            QVERIFY(QFile::remove(dir.filePath("c2")));
        if (problem == "folder")
            QVERIFY(QDir().mkpath(dir.filePath("t2")));
        // The batch starts with one entry, so finding it empty afterwards proves that a refused
        // call clears it. Stale entries could otherwise be committed or rolled back by the caller.
        FilePublicationBatch batch{FilePublication()};
        QVERIFY(
            !beginFilePublications({{dir.filePath("c1"), dir.filePath("t1")}, {dir.filePath("c2"), dir.filePath("t2")}},
                                   "label", &batch, false));
        QVERIFY(batch.isEmpty());
        QCOMPARE(readFile(dir.filePath("t1")), QByteArray("old one"));
        QCOMPARE(readFile(dir.filePath("c1")), QByteArray("one"));
        QVERIFY(backups(dir.path()).isEmpty());
    }

    // The second candidate cannot be renamed (its target's folder is gone): the
    // first publication is undone and its previous file restored.
    void failedRenameRollsBack()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("c1"), "one"));
        QVERIFY(writeFile(dir.filePath("t1"), "old one"));
        QVERIFY(writeFile(dir.filePath("c2"), "two"));
        FilePublicationBatch batch;
        // This problem shows up only at the second rename, when t1 has already been replaced. The
        // call itself rolls back, so the caller has nothing to undo. Unlike after a refusal, the
        // candidate c1 is not kept.
        QVERIFY(!beginFilePublications(
            {{dir.filePath("c1"), dir.filePath("t1")}, {dir.filePath("c2"), dir.filePath("gone/t2")}}, "label", &batch,
            true));
        QCOMPARE(readFile(dir.filePath("t1")), QByteArray("old one"));
        QVERIFY(!QFileInfo::exists(dir.filePath("c1"))); // the new file was removed (audited)
        QVERIFY(backups(dir.path()).isEmpty());
    }

    void emptyBatchAndNullOutput()
    {
        FilePublicationBatch batch;
        // Nothing to publish is a success with an empty batch. A null batch is refused even then,
        // since the caller would have no means to commit or roll back.
        QVERIFY(beginFilePublications({}, "label", &batch, false));
        QVERIFY(batch.isEmpty());
        QVERIFY(!beginFilePublications({}, "label", nullptr, false));
    }
};

QTEST_GUILESS_MAIN(TestPublication)
#include "tst_publication.moc"
