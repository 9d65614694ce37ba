// The archive rules of a review and the removal of its unpacked copy: path
// functions, the plan over a real workspace and archives, and its execution.

#include "manager/review/AcquisitionReviewArchivePolicy.h"
#include "manager/review/ReviewCleanup.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "tests/manager/common/ManagerTestHost.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString CaseId = QStringLiteral("C-20261201-080000000UTC");
// The fixture files take this id as their name prefix, such as the id followed by -DB.sqlite, so
// rows, file names and expected lists all follow it when it changes.
const QString AcquisitionId = QStringLiteral("A-20261201-090000000UTC");

// Creates the missing parent folders first, so callers can name a deep path directly. An existing
// file is overwritten. QVERIFY returns without a value on failure, so a helper using it has to
// return void.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using ManagerTestHost::listing;

// A user folder with one case and an unpacked acquisition under review.
struct Workspace
{
    // Declared first and therefore destroyed last: the temporary tree is deleted only after the
    // storage and session members are gone.
    QTemporaryDir base;
    SessionInfo session{QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")};
    // Storage receives the address of session, so session has to stay declared above this member
    // to outlive it.
    QSharedPointer<Storage> storage;
    QString acquisition;
    QString outside;

    Workspace()
    {
        // The ids are set before the storage is created and before its paths are read, because the
        // acquisition folder is asked for right after.
        session.setUserEmail(QStringLiteral("investigator@example.test"));
        session.setCaseId(CaseId);
        session.setAcquisitionId(AcquisitionId);
        storage = QSharedPointer<Storage>::create(&session, base.filePath(QStringLiteral("data")), false);
        acquisition = storage->AcquisitionDirecotry();
        // Lies beside the data folder, not in it, so its survival shows that a clean run did not
        // follow the link to it.
        outside = base.filePath(QStringLiteral("outside.txt"));
        touch(outside);
        // Half of these names survive a clean run and half go. Pairs that look alike are
        // deliberate: the summary under Evidences/E-1 stays while net-summary.json goes, and the
        // journal of the cookie database stays while the -wal of the main database goes. Letter
        // case varies too, as in -WAL and SUMMARY.JSON. A new name here also needs an entry in
        // kept() if it is to survive.
        for (const QString& name :
             {AcquisitionId + "-DB.sqlite", AcquisitionId + "-Cookies.sqlite",
              AcquisitionId + "-Cookies.sqlite-journal", AcquisitionId + "-Certificates.sqlite-WAL",
              AcquisitionId + "-summary.json", AcquisitionId + "-summary-json-timestamp.json",
              AcquisitionId + "-DB.sqlite-wal", AcquisitionId + "-hashlist.txt",
              QStringLiteral("Evidences/E-1/E-1-SUMMARY.JSON"), QStringLiteral("Evidences/E-1/page.png"),
              QStringLiteral("Evidences/E-2/page.png"), QStringLiteral("Evidences/E-2/deeper/.hidden"),
              QStringLiteral("Artifacts-Network/net-summary.json"), QStringLiteral("Artifacts-Network/capture.pcapng")})
            touch(acquisition + QLatin1Char('/') + name);
        // Comes after the loop because the Evidences folder must exist before a link can be placed
        // in it.
        QFile::link(outside, acquisition + QStringLiteral("/Evidences/link-out"));
    }

    // The acquisition archive with the given entry names (empty files).
    void archive(const QStringList& entries)
    {
        // Staging sits outside the acquisition folder, so the staged files never show up in its
        // listing.
        const QString staging = base.filePath(QStringLiteral("staging"));
        QStringList files;
        for (const QString& entry : entries) {
            touch(staging + QLatin1Char('/') + entry);
            files.append(staging + QLatin1Char('/') + entry);
        }
        Bit7zWrapper archives;
        QVERIFY(archives.compressFiles(storage->AcquisitionArchive(), files, QString(), {}));
    }

    // Runs capture, plan and execution in one go. An invalid capture stops before a plan is made,
    // so false means either refused paths or a failed execution. Tests that change something
    // between the steps call them separately.
    bool clean()
    {
        const ReviewCleanupPaths paths = ReviewCleanupPaths::capture(storage.data());
        return paths.valid && ReviewCleanup::executePlan(ReviewCleanup::createPlan(paths));
    }

    // What an open case keeps after a clean run.
    static QStringList kept()
    {
        // QCOMPARE on string lists also compares order, so these entries must stand in the order
        // listing() returns. Folders count as entries: Evidences/E-1 stays because it still holds
        // a summary, while Evidences/E-2, its deeper folder and Artifacts-Network are expected to
        // vanish with their content.
        return {AcquisitionId + "-Certificates.sqlite-WAL",
                AcquisitionId + "-Cookies.sqlite",
                AcquisitionId + "-Cookies.sqlite-journal",
                AcquisitionId + "-DB.sqlite",
                AcquisitionId + "-summary-json-timestamp.json",
                AcquisitionId + "-summary.json",
                QStringLiteral("Evidences"),
                QStringLiteral("Evidences/E-1"),
                QStringLiteral("Evidences/E-1/E-1-SUMMARY.JSON")};
    }
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows from the slot of the same name
// ending in _data. Tests on the cleanup itself build a fresh Workspace per run, so no row sees
// files left by another.
class TestReviewCleanup : public QObject
{
    Q_OBJECT

private slots:
    void rootDatabaseEntries_data()
    {
        // Column names and types must match the QFETCH calls in the test.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<bool>("root");
        const QString database = AcquisitionId + "-DB.sqlite";
        QTest::newRow("at the root") << database << database << true;
        // Leading ./ parts are dropped repeatedly: ././X becomes X, which then counts as a root
        // entry.
        QTest::newRow("dot prefixes") << "././" + database << database << true;
        // A backslash is part of a file name here, not a separator.
        QTest::newRow("backslash in the name") << "Evidences\\" + database << "Evidences\\" + database << false;
        // An entry inside a folder normalizes to an empty string, even when its last part is the
        // database name.
        QTest::newRow("below the root") << "Evidences/" + database << "" << false;
        QTest::newRow("folder entry") << database + "/"
                                      << "" << false;
        // The path is a valid root name and comes back unchanged, but the comparison with the
        // database name is case sensitive, unlike the one in isDatabaseArtifact.
        QTest::newRow("other letter case") << AcquisitionId + "-db.sqlite" << AcquisitionId + "-db.sqlite" << false;
        QTest::newRow("dot") << "."
                             << "" << false;
        // Stripping the ./ prefix leaves the parent folder, which must be rejected just like a
        // plain dot.
        QTest::newRow("dot dot") << "./.."
                                 << "" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
    }

    void rootDatabaseEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, normalized);
        QFETCH(bool, root);
        QCOMPARE(AcquisitionReviewArchivePolicy::normalizedEntryPath(entry), normalized);
        // Only the file name of the database path can matter here, as its folders do not occur in
        // the entries.
        QCOMPARE(AcquisitionReviewArchivePolicy::isRootDatabaseEntry(entry, "/d/C-1/A/" + AcquisitionId + "-DB.sqlite"),
                 root);
        // A path ending in a slash has no file name. Several rows normalize to an empty string,
        // and empty must not match empty.
        QVERIFY(!AcquisitionReviewArchivePolicy::isRootDatabaseEntry(entry, QStringLiteral("/d/")));
    }

    void pathFunctions()
    {
        using namespace ReviewCleanup;
        // Blank input gives an empty path instead of resolving to the current folder.
        QCOMPARE(normalizedAbsolutePath(QStringLiteral("  \t")), QString());
        QTemporaryDir base;
        const QString previous = QDir::currentPath();
        // The current folder belongs to the whole process. It is restored before the comparison,
        // since a failing QCOMPARE returns at once and would leave later tests in a deleted
        // folder.
        QDir::setCurrent(base.path());
        // The folder a does not exist, so the path is resolved by its text: a/../b/ becomes b,
        // without the trailing slash.
        const QString relative = normalizedAbsolutePath(QStringLiteral("a/../b/"));
        QDir::setCurrent(previous);
        QCOMPARE(relative, QDir::cleanPath(QFileInfo(base.path()).absoluteFilePath()) + QStringLiteral("/b"));

        QDir().mkpath(base.filePath(QStringLiteral("real")));
        QVERIFY(QFile::link(base.filePath(QStringLiteral("real")), base.filePath(QStringLiteral("link"))));
        // A link is refused even though its target is a real folder; a missing folder gives the
        // same empty result.
        QCOMPARE(canonicalDirectoryPath(base.filePath(QStringLiteral("link"))), QString());
        QVERIFY(!canonicalDirectoryPath(base.filePath(QStringLiteral("real"))).isEmpty());
        QCOMPARE(canonicalDirectoryPath(base.filePath(QStringLiteral("missing"))), QString());

        QVERIFY(isStrictlyWithinDirectory(QStringLiteral("/a/b"), QStringLiteral("/a")));
        QVERIFY(isStrictlyWithinDirectory(QStringLiteral("/a/b"), QStringLiteral("/a/")));
        // A folder is not within itself, so a root can never pass as its own content.
        QVERIFY(!isStrictlyWithinDirectory(QStringLiteral("/a"), QStringLiteral("/a")));
        // The text /ab starts with /a, but a plain prefix test is not enough: the match has to end
        // at a separator.
        QVERIFY(!isStrictlyWithinDirectory(QStringLiteral("/ab"), QStringLiteral("/a")));
        QVERIFY(!isStrictlyWithinDirectory(QString(), QStringLiteral("/a")));
        QVERIFY(containsParentTraversal(QStringLiteral("a/../b")));
        // Only a whole path part of two dots is traversal; ..b is an ordinary name.
        QVERIFY(!containsParentTraversal(QStringLiteral("a/..b/c")));

        const QString db = QStringLiteral("/w/A-Cookies.sqlite");
        // The whole path is compared without regard to letter case, folders included.
        QVERIFY(isDatabaseArtifact(QStringLiteral("/W/a-cookies.SQLITE"), db));
        QVERIFY(isDatabaseArtifact(QStringLiteral("/w/A-Cookies.sqlite-WAL"), db));
        QVERIFY(isDatabaseArtifact(QStringLiteral("/w/A-Cookies.sqlite-journal"), db));
        // The suffix has to match completely, so a known one followed by more characters is
        // rejected.
        QVERIFY(!isDatabaseArtifact(QStringLiteral("/w/A-Cookies.sqlite-shm2"), db));
        QVERIFY(!isDatabaseArtifact(QStringLiteral("/w/A-Cookies.sqlite.bak"), db));
    }

    void openCaseKeepsTheRetainedState()
    {
        Workspace workspace;
        // No final case archive is created here, which is what makes the case count as open.
        workspace.archive({AcquisitionId + "-DB.sqlite", QStringLiteral("Evidences/E-1.zip")});
        QVERIFY(workspace.clean());
        QCOMPARE(listing(workspace.acquisition), Workspace::kept());
        // The link went, its target stayed.
        QVERIFY(QFileInfo::exists(workspace.outside));
        QVERIFY(QFileInfo::exists(workspace.storage->AcquisitionArchive()));
    }

    void closedCaseAlsoRemovesTheExtractedArchives()
    {
        Workspace workspace;
        workspace.archive({AcquisitionId + "-DB.sqlite"});
        // The presence of this file is the difference from the open case: with it, the case
        // archive, the report and the acquisition archive are removed as well.
        touch(workspace.storage->CaseFinalArchive());
        touch(workspace.storage->CaseArchive());
        touch(workspace.storage->AcquisitionReport(QStringLiteral("pdf")));
        // Lies in the case folder, next to the acquisition folder, and must survive the wider
        // removal.
        const QString summary = workspace.storage->CaseDirecotry() + QLatin1Char('/') + AcquisitionId + "-summary.json";
        touch(summary);
        QVERIFY(workspace.clean());
        QCOMPARE(listing(workspace.acquisition), Workspace::kept());
        QVERIFY(!QFileInfo::exists(workspace.storage->CaseArchive()));
        QVERIFY(!QFileInfo::exists(workspace.storage->AcquisitionReport(QStringLiteral("pdf"))));
        QVERIFY(!QFileInfo::exists(workspace.storage->AcquisitionArchive()));
        QVERIFY(QFileInfo::exists(workspace.storage->CaseFinalArchive()));
        QVERIFY(QFileInfo::exists(summary));
    }

    void packagingProblemsKeepEverything_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::newRow("report in the workspace") << "workspace";
        QTest::newRow("report in the archive, any letter case") << "archive";
        // This row has no branch in the test, because a new Workspace has no acquisition archive.
        QTest::newRow("archive missing") << "missing";
        QTest::newRow("archive unreadable") << "unreadable";
    }

    void packagingProblemsKeepEverything()
    {
        QFETCH(QString, problem);
        Workspace workspace;
        if (problem == QLatin1String("workspace")) {
            workspace.archive({AcquisitionId + "-DB.sqlite"});
            touch(workspace.acquisition + QStringLiteral("/acquisition-packaging-errors.json"));
        } else if (problem == QLatin1String("archive")) {
            workspace.archive({AcquisitionId + "-DB.sqlite", QStringLiteral("ACQUISITION-PACKAGING-ERRORS.JSON")});
        } else if (problem == QLatin1String("unreadable")) {
            touch(workspace.storage->AcquisitionArchive(), "not a zip");
        }
        const QStringList before = listing(workspace.acquisition);
        // Must be registered before the call that logs. An expected message that never arrives
        // fails the test, so this also proves that the warning was given.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Review cleanup preserved acquisition sources with packaging issues"));
        // Keeping everything because of a packaging problem counts as success, so the unchanged
        // listing is the real check.
        QVERIFY(workspace.clean());
        QCOMPARE(listing(workspace.acquisition), before);
    }

    void oneUndeletableFileKeepsTheArchives()
    {
        Workspace workspace;
        workspace.archive({AcquisitionId + "-DB.sqlite"});
        touch(workspace.storage->CaseFinalArchive());
        touch(workspace.storage->CaseArchive());
        // The steps run one by one here so that the disk can change after the plan is made.
        const ReviewCleanupPaths paths = ReviewCleanupPaths::capture(workspace.storage.data());
        ReviewCleanupPlan plan = ReviewCleanup::createPlan(paths);
        QVERIFY(plan.valid);
        // A planned file replaced by a folder with content before the removal.
        const QString replaced = workspace.acquisition + QStringLiteral("/Evidences/E-2/page.png");
        QVERIFY(plan.files.contains(replaced));
        // The file has to go first, since touch then creates a folder of the same name to hold
        // inside.txt.
        QVERIFY(QFile::remove(replaced));
        touch(replaced + QStringLiteral("/inside.txt"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to remove acquisition review file"));
        QVERIFY(!ReviewCleanup::executePlan(plan));
        // The planned file is now a folder, and it must not be removed recursively with content
        // the plan never listed.
        QVERIFY(QFileInfo::exists(replaced + QStringLiteral("/inside.txt")));
        // The final archive exists, so a full run would have deleted both archives. One failed
        // file removal has to hold that step back.
        QVERIFY(QFileInfo::exists(workspace.storage->CaseArchive()));
        QVERIFY(QFileInfo::exists(workspace.storage->AcquisitionArchive()));
        QVERIFY(!QFileInfo::exists(workspace.acquisition + QStringLiteral("/page.txt")));
    }

    void linkedOrChangedRootsRemoveNothing()
    {
        {
            // The acquisition folder replaced by a link after the review.
            Workspace workspace;
            workspace.archive({AcquisitionId + "-DB.sqlite"});
            const QString moved = workspace.base.filePath(QStringLiteral("moved"));
            // The old path still leads to the same content through the link, so a mere existence
            // check would notice nothing.
            QVERIFY(QDir().rename(workspace.acquisition, moved));
            QVERIFY(QFile::link(moved, workspace.acquisition));
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression("^Refusing linked acquisition review cleanup roots"));
            QVERIFY(!ReviewCleanupPaths::capture(workspace.storage.data()).valid);
            QVERIFY(listing(moved).contains(QStringLiteral("Evidences/E-2/page.png")));
        }
        {
            // The network folder a link.
            Workspace workspace;
            const QString network = workspace.storage->ArtifactsNetworkDirecotry();
            // The real folder must be gone first, because a link cannot be created over an
            // existing path.
            QVERIFY(QDir(network).removeRecursively());
            QVERIFY(QFile::link(workspace.base.path(), network));
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression("^Refusing linked acquisition review network directory"));
            QVERIFY(!ReviewCleanupPaths::capture(workspace.storage.data()).valid);
        }
        {
            // The acquisition folder replaced between the capture and the plan.
            Workspace workspace;
            workspace.archive({AcquisitionId + "-DB.sqlite"});
            // The capture is valid at this point, so the refusal has to come from createPlan
            // checking the root again.
            const ReviewCleanupPaths paths = ReviewCleanupPaths::capture(workspace.storage.data());
            QVERIFY(paths.valid);
            const QString moved = workspace.base.filePath(QStringLiteral("moved"));
            QVERIFY(QDir().rename(workspace.acquisition, moved));
            QVERIFY(QFile::link(moved, workspace.acquisition));
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Review cleanup root changed since capture"));
            const ReviewCleanupPlan plan = ReviewCleanup::createPlan(paths);
            QVERIFY(!plan.valid);
            // An invalid plan is refused by the execution too, and the moved files remain.
            QVERIFY(!ReviewCleanup::executePlan(plan));
            QVERIFY(listing(moved).contains(QStringLiteral("Evidences/E-2/page.png")));
        }
        {
            // A case id that climbs out of the user folder.
            Workspace workspace;
            // The id changes after the storage was built, so the refusal depends on the capture
            // seeing the session's current value.
            workspace.session.setCaseId(QStringLiteral("../escape"));
            // A plain string has to equal the whole message, whereas the patterns above match only
            // its beginning.
            QTest::ignoreMessage(QtCriticalMsg, "Refusing acquisition review cleanup path traversal");
            QVERIFY(!ReviewCleanupPaths::capture(workspace.storage.data()).valid);
        }
    }
};

// Provides main with a core application and no GUI. The class is defined in a .cpp file, so its
// generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TestReviewCleanup)
#include "tst_review_cleanup.moc"
