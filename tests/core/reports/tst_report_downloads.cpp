// Download lookups of the reports: video file names, the downloads recorded with
// an evidence (database rows or evidence objects), and the title and address of
// a download read from its summary beside the file or inside the evidence archive.

#include "ReportTestSupport.h"
#include "core/reports/ReportDownloads.h"
#include "tests/support/SqliteProgram.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace ReportTest;

namespace {

// The letters of the id are upper case, so toLower() gives a differing spelling of the same id for
// the tests that match without regard to case.
const QString Uid = QStringLiteral("E-20240501-093100125UTC");

// Builds the JSON text of a download summary. The web and metadata sections are left out when
// their argument is empty, which lets a test tell a missing section from one with blank values.
QByteArray summary(const QString& fileName, const QJsonObject& information = {}, const QJsonObject& metadata = {},
                   const QString& videoUrl = QString())
{
    QJsonObject fileInformation = information;
    // Inserted after the copy, so fileName replaces any "File Name" that the caller put into
    // information.
    fileInformation.insert(QStringLiteral("File Name"), fileName);
    QJsonObject root{{QStringLiteral("File information"), fileInformation}};
    if (!videoUrl.isEmpty())
        root.insert(QStringLiteral("Web Information"), QJsonObject{{QStringLiteral("Video URL"), videoUrl}});
    if (!metadata.isEmpty())
        root.insert(QStringLiteral("YT-DLP Information"), QJsonObject{{QStringLiteral("Metadata"), metadata}});
    return QJsonDocument(root).toJson();
}

// A ZIP with the given entries (names may repeat), written by python3's zipfile.
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries)
{
    // With -c, sys.argv[1] is the archive path and the entries follow as name and content pairs.
    // Two entries give six arguments, so the loop visits 2 and 4. Python warns about a repeated
    // name, and the filter keeps that warning out of the output.
    QStringList arguments{QStringLiteral("-c"),
                          QStringLiteral("import sys, zipfile, warnings\n"
                                         "warnings.simplefilter('ignore')\n"
                                         "z = zipfile.ZipFile(sys.argv[1], 'w')\n"
                                         "for i in range(2, len(sys.argv), 2):\n"
                                         "    z.writestr(sys.argv[i], sys.argv[i + 1])\n"
                                         "z.close()\n"),
                          path};
    // The contents travel as command line arguments, so they must be UTF-8 text without null
    // characters, which the JSON from summary() is.
    for (const auto& [name, bytes] : entries)
        arguments << name << QString::fromUtf8(bytes);
    bool ok = false;
    tool(QStringLiteral("python3"), arguments, &ok);
    return ok;
}

} // namespace

class TestReportDownloads : public QObject
{
    Q_OBJECT

private slots:
    void videoFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("video");
        QTest::newRow("upper case") << "clip.MP4" << true;
        QTest::newRow("path, mixed case") << "a/b.WebM" << true;
        QTest::newRow("3gp") << "x.3gp" << true;
        QTest::newRow("backslash path") << "C:\\v\\m.m2ts" << true;
        QTest::newRow("no suffix") << "clip" << false;
        // The last suffix decides: "clip.mp4.part" counts as "part", so a download still in
        // progress is not listed as a video.
        QTest::newRow("partial download") << "clip.mp4.part" << false;
        QTest::newRow("archive") << "archive.7z" << false;
        // The text after the last slash is empty here, so the name has no suffix to judge,
        // whatever the folder is called.
        QTest::newRow("folder named like a video") << "clip.mp4/" << false;
        QTest::newRow("dot in folder only") << "v.mp4/clip" << false;
    }

    void videoFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, video);
        QCOMPARE(isReportVideoFile(name), video);
    }

    // Database rows of the evidence and type, in row order, the evidence id
    // matched without regard to case; other types are left out.
    void downloadsFromDatabase()
    {
        Acquired fixture(0);
        QVERIFY(fixture.openDatabase());
        bool ok = false;
        // %1 is the id as written and %2 its lower case form. The third row also has its type in
        // lower case and is still expected below, so the type is matched without regard to case as
        // well. The second row fails on its type and the fourth on its evidence id.
        SqliteProgram::run(
            fixture.databasePath(),
            QStringLiteral("INSERT INTO Evidence (Evidence_ID, Type, FileName, FilePath, SHA2_256, URL) VALUES "
                           "('%1', 'FileDownloadAsPartOfEvidence', 'b.mp4', 'Evidences/%1/b.mp4', 'h1', 'u1'),"
                           "('%1', 'Video', 'page.mp4', 'Evidences/%1/page.mp4', 'h2', 'u2'),"
                           "('%2', 'filedownloadaspartofevidence', 'a.bin', 'Evidences/%1/a.bin', 'h3', 'u3'),"
                           "('E-20240501-093200125UTC', 'FileDownloadAsPartOfEvidence', 'c', 'x', 'h4', 'u4');")
                .arg(Uid, Uid.toLower()),
            &ok);
        QVERIFY(ok);
        const QList<ReportDownload> downloads =
            reportDownloads(&fixture.acquisition, Uid, QStringLiteral("FileDownloadAsPartOfEvidence"));
        QCOMPARE(downloads.size(), 2);
        // b.mp4 comes before a.bin because it was inserted first; sorting the result by name would
        // break this order.
        QCOMPARE(downloads.at(0).fileName, QStringLiteral("b.mp4"));
        QCOMPARE(downloads.at(0).filePath, QStringLiteral("Evidences/%1/b.mp4").arg(Uid));
        QCOMPARE(downloads.at(0).sha256, QStringLiteral("h1"));
        QCOMPARE(downloads.at(0).url, QStringLiteral("u1"));
        QCOMPARE(downloads.at(1).fileName, QStringLiteral("a.bin"));
        // An evidence id without rows gives an empty list, even though the table holds a row of
        // the requested type for another evidence.
        QVERIFY(reportDownloads(&fixture.acquisition, QStringLiteral("E-1"), QStringLiteral("Video")).isEmpty());
    }

    // Without an open database the evidence objects are used, silently; a
    // database that cannot be read gives a warning and the same fall-back.
    void downloadsFromEvidenceObjects()
    {
        Acquired fixture(0);
        for (const QString& name : {QStringLiteral("first.mp4"), QStringLiteral("second.mp4")}) {
            auto* download = new Evidence(&fixture.acquisition);
            // The objects carry the lower case id while the lookup uses the upper case one, so the
            // fall-back must ignore case just as the database query does.
            download->setUid(Uid.toLower());
            download->setType(QStringLiteral("FileDownloadAsPartOfEvidence"));
            download->setFileName(name);
            fixture.acquisition.allEvidences().append(download);
        }
        // Same evidence but another type: it must not appear, which keeps the expected count at
        // two.
        auto* other = new Evidence(&fixture.acquisition);
        other->setUid(Uid);
        other->setType(QStringLiteral("Video"));
        fixture.acquisition.allEvidences().append(other);

        QList<ReportDownload> downloads =
            reportDownloads(&fixture.acquisition, Uid, QStringLiteral("FileDownloadAsPartOfEvidence"));
        QCOMPARE(downloads.size(), 2);
        QCOMPARE(downloads.at(0).fileName, QStringLiteral("first.mp4"));
        QCOMPARE(downloads.at(1).fileName, QStringLiteral("second.mp4"));

        QVERIFY(fixture.openDatabase());
        bool ok = false;
        // With the table renamed the database stays open but the query fails. This separates a
        // failed read from the earlier case, where no database was open.
        SqliteProgram::run(fixture.databasePath(), QStringLiteral("ALTER TABLE Evidence RENAME TO Gone;"), &ok);
        QVERIFY(ok);
        // The expected message must be registered before the call that emits it. QtTest fails the
        // test if it does not arrive, so this also proves that the warning is given.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^Report: cannot read video payload records %1 .+").arg(Uid)));
        downloads = reportDownloads(&fixture.acquisition, Uid, QStringLiteral("FileDownloadAsPartOfEvidence"));
        QCOMPARE(downloads.size(), 2);
    }

    // One summary file: it must lie inside the root, be no link and name the file exactly.
    void summaryFile()
    {
        QTemporaryDir root;
        QTemporaryDir outside;
        const QString path = root.filePath(QStringLiteral("clip.mp4-summary.json"));
        // Title is blank and Full title empty, so the title comes from the original file name: the
        // Windows folder is cut off and the last suffix dropped, which turns "C:\in\My
        // Clip.final.mp4" into "My Clip.final". The original name itself is returned unchanged.
        QVERIFY(writeFile(
            path, summary(QStringLiteral("clip.mp4"),
                          {{QStringLiteral("Original File Name"), QStringLiteral("C:\\in\\My Clip.final.mp4")}},
                          {{QStringLiteral("Title"), QStringLiteral("  ")}, {QStringLiteral("Full title"), QString()}},
                          QStringLiteral("https://video.test/1"))));
        auto metadata = downloadMetadataFromSummary(path, root.path(), QStringLiteral("clip.mp4"));
        QVERIFY(metadata);
        QCOMPARE(metadata->title, QStringLiteral("My Clip.final"));
        QCOMPARE(metadata->videoUrl, QStringLiteral("https://video.test/1"));
        QCOMPARE(metadata->originalFileName, QStringLiteral("C:\\in\\My Clip.final.mp4"));

        QVERIFY(!downloadMetadataFromSummary(path, root.path(), QStringLiteral("Clip.mp4")));
        // The same valid file is refused as soon as the root is another folder.
        QVERIFY(!downloadMetadataFromSummary(path, outside.path(), QStringLiteral("clip.mp4")));
        const QString link = root.filePath(QStringLiteral("link-summary.json"));
        // The link lies in the root and leads to the summary accepted above, so being a link is
        // the one reason for its refusal.
        QVERIFY(QFile::link(path, link));
        QVERIFY(!downloadMetadataFromSummary(link, root.path(), QStringLiteral("clip.mp4")));
        QVERIFY(!downloadMetadataFromSummary(root.filePath(QStringLiteral("absent.json")), root.path(),
                                             QStringLiteral("clip.mp4")));

        // Full title is the second choice, used when Title is empty, and the spaces around it are
        // trimmed. No original file name is given, so the title cannot come from there.
        QVERIFY(writeFile(path, summary(QStringLiteral("clip.mp4"), {},
                                        {{QStringLiteral("Title"), QString()},
                                         {QStringLiteral("Full title"), QStringLiteral(" Full ")}})));
        QCOMPARE(downloadMetadataFromSummary(path, root.path(), QStringLiteral("clip.mp4"))->title,
                 QStringLiteral("Full"));
    }

    // A secure download's archive name and password only for a .7z file that the
    // summary names, with a password.
    void secureArchive()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("s-summary.json"));
        // Uses one name for the file, the archive and the lookup, so the cases differ just in
        // suffix and password. The metadata is returned by value and stays valid when the next
        // call overwrites the summary.
        const auto secure = [&](const QString& name, const QString& password) {
            writeFile(path, summary(name, {{QStringLiteral("Secure Archive Name"), name},
                                           {QStringLiteral("Archive Password"), password}}));
            return *downloadMetadataFromSummary(path, root.path(), name);
        };
        // The suffix is matched without regard to case, while the returned name keeps its own
        // spelling.
        ReportDownloadMetadata metadata = secure(QStringLiteral("d.7Z"), QStringLiteral("secret"));
        QCOMPARE(metadata.secureArchiveName, QStringLiteral("d.7Z"));
        QCOMPARE(metadata.archivePassword, QStringLiteral("secret"));
        // The name and the password come as a pair: if either the password is empty or the suffix
        // is wrong, both fields stay empty and no half-filled result reaches the caller.
        metadata = secure(QStringLiteral("d.7z"), QString());
        QVERIFY(metadata.secureArchiveName.isEmpty() && metadata.archivePassword.isEmpty());
        metadata = secure(QStringLiteral("d.zip"), QStringLiteral("secret"));
        QVERIFY(metadata.secureArchiveName.isEmpty() && metadata.archivePassword.isEmpty());
    }

    void unsafePaths_data()
    {
        QTest::addColumn<QString>("filePath");
        QTest::newRow("other evidence") << "Evidences/E-20240501-093200125UTC/clip.mp4";
        // This path resolves back into the right evidence folder and is refused all the same,
        // because the segment itself is not accepted.
        QTest::newRow("dot-dot segment") << "Evidences/" + Uid + "/../" + Uid + "/clip.mp4";
        QTest::newRow("colon") << "Evidences/" + Uid + "/c:clip.mp4";
        // The folder name must match exactly, unlike the evidence ids in the lookups above.
        QTest::newRow("prefix in other case") << "evidences/" + Uid + "/clip.mp4";
    }

    // Paths outside the evidence's folder are not looked up at all.
    void unsafePaths()
    {
        QFETCH(QString, filePath);
        Acquired fixture(0);
        // A matching summary really exists at the path of each row, so the empty result comes from
        // the check of the path and not from an absent file.
        QVERIFY(writeFile(fixture.path(filePath + QStringLiteral("-summary.json")),
                          summary(QStringLiteral("clip.mp4"), {}, {{QStringLiteral("Title"), QStringLiteral("T")}})));
        QVERIFY(!reportDownloadMetadata(fixture.folder, Uid, filePath, QStringLiteral("clip.mp4"), std::nullopt));
    }

    // The loose summary first; the evidence archive when the field asked for is
    // empty there; nothing when the archive holds the entry twice or not at all.
    void archivedSummary()
    {
        Acquired fixture(0);
        // The recorded path has backslashes and a leading separator, whereas the file is written
        // with forward slashes; the lookup has to bring both to one form.
        const QString filePath = QStringLiteral("\\Evidences\\%1\\dl\\clip.mp4").arg(Uid);
        const QString loose = fixture.path(QStringLiteral("Evidences/%1/dl/clip.mp4-summary.json").arg(Uid));
        const QString archive = fixture.path(QStringLiteral("Evidences/%1-archive.zip").arg(Uid));
        // The loose summary has a title but no address, so the two fields asked for below take
        // different routes.
        QVERIFY(writeFile(
            loose, summary(QStringLiteral("clip.mp4"), {}, {{QStringLiteral("Title"), QStringLiteral("Loose")}})));
        const QByteArray archived =
            summary(QStringLiteral("clip.mp4"), {}, {{QStringLiteral("Title"), QStringLiteral("Archived")}},
                    QStringLiteral("https://video.test/a"));
        // Entry names are relative to the evidence's own folder: "dl/..." and not
        // "Evidences/<id>/dl/...". The archive lies beside that folder and is named after the id.
        QVERIFY(writeZip(archive, {{QStringLiteral("dl/clip.mp4-summary.json"), archived}}));

        const QString name = QStringLiteral("clip.mp4");
        QCOMPARE(reportVideoValue(fixture.folder, Uid, filePath, name, VideoSummaryField::Title),
                 QStringLiteral("Loose"));
        // The loose summary exists but has no address, so this value must come from the archive.
        // The title above stayed "Loose" although the archive has one too.
        QCOMPARE(reportVideoValue(fixture.folder, Uid, filePath, name, VideoSummaryField::VideoUrl),
                 QStringLiteral("https://video.test/a"));
        QVERIFY(reportDownloadMetadata(fixture.folder, Uid, filePath, name, std::nullopt));

        QVERIFY(QFile::remove(loose));
        QCOMPARE(reportVideoValue(fixture.folder, Uid, filePath, name, VideoSummaryField::Title),
                 QStringLiteral("Archived"));
        // Reading the archive must leave no folder with this prefix in the system's temporary
        // folder. The check comes after two reads from the archive, the address and the title.
        QVERIFY(QDir(QDir::tempPath()).entryList({QStringLiteral("quorvex-report-video-*")}, QDir::Dirs).isEmpty());

        QVERIFY(QFile::remove(archive));
        // Two entries of one name are ambiguous, even with equal contents as here: the lookup
        // warns and gives an empty value instead of choosing one.
        QVERIFY(writeZip(archive, {{QStringLiteral("dl/clip.mp4-summary.json"), archived},
                                   {QStringLiteral("dl/clip.mp4-summary.json"), archived}}));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^Report: cannot read archived video metadata %1 ").arg(Uid)));
        QCOMPARE(reportVideoValue(fixture.folder, Uid, filePath, name, VideoSummaryField::Title), QString());
    }

    void withinRoot()
    {
        QTemporaryDir parent;
        QDir(parent.path()).mkpath(QStringLiteral("b/sub"));
        // "bc" begins with the same letter as the root "b", so a comparison of plain text prefixes
        // would wrongly accept bc/x. The root has to match as a whole folder name.
        QDir(parent.path()).mkpath(QStringLiteral("bc"));
        const QString root = parent.filePath(QStringLiteral("b"));
        QVERIFY(writeFile(parent.filePath(QStringLiteral("b/sub/x")), "x"));
        QVERIFY(writeFile(parent.filePath(QStringLiteral("bc/x")), "x"));
        // Both the link and its target lie inside the root, so the refusal below is due to the
        // link itself and not to where it leads.
        QVERIFY(QFile::link(parent.filePath(QStringLiteral("b/sub/x")), parent.filePath(QStringLiteral("b/link"))));
        QVERIFY(reportPathWithinRoot(QFileInfo(parent.filePath(QStringLiteral("b/sub/x"))), root));
        QVERIFY(!reportPathWithinRoot(QFileInfo(parent.filePath(QStringLiteral("bc/x"))), root));
        QVERIFY(!reportPathWithinRoot(QFileInfo(parent.filePath(QStringLiteral("b/link"))), root));
        // A folder inside the root is refused as well; the path has to be a file.
        QVERIFY(!reportPathWithinRoot(QFileInfo(parent.filePath(QStringLiteral("b/sub"))), root));
        // An empty root contains nothing; it must not be taken as the current folder or as a
        // prefix of every path.
        QVERIFY(!reportPathWithinRoot(QFileInfo(parent.filePath(QStringLiteral("b/sub/x"))), QString()));
    }
};

QTEST_GUILESS_MAIN(TestReportDownloads)
#include "tst_report_downloads.moc"
