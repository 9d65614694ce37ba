#include "manager/casefiles/CaseFileRemovals.h"
#include "manager/casefiles/CaseFileStore.h"
#include "manager/casefiles/CaseFileTimestamp.h"

#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/casefiles/CaseFileTestSupport.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace CaseFileTest;

namespace {

// Has the form of a SHA-256 value, 64 hex digits, but belongs to no file used here. It serves as a
// well-formed wrong hash and, cut to 63 or 32 digits, as material for damaged summaries.
const QString Sha = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

// A reply of the time-stamp service for the request and hash; the entry's fields
// can be replaced.
QByteArray stampReply(const QString& requestId, const QString& hash, const QJsonObject& changes = {})
{
    // This default entry counts as a valid time stamp when requestId and hash are the ones that
    // the store passed to its callback. The explorer address and the transaction ID are joined to
    // the link of a listed transaction, so the address ends in a slash.
    QJsonObject entry{{QStringLiteral("BlockchainName"), QStringLiteral("Stand-in Chain")},
                      {QStringLiteral("TransactionID"), QStringLiteral("abc")},
                      {QStringLiteral("EvidenceID"), requestId},
                      {QStringLiteral("SubmittedHash"), hash},
                      {QStringLiteral("ExplorerUrl"), QStringLiteral("https://explorer.example/tx/")}};
    // insert() replaces a field that is already there, so a change wins over the default above.
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        entry.insert(it.key(), it.value());
    // toJson() writes the indented form, which ends in a closing brace and a line break.
    // receipts() cuts exactly these two bytes off to append a field; the compact form ends in two
    // braces, and the cut would then break the entry.
    return QJsonDocument(QJsonObject{{QStringLiteral("res0"), entry}}).toJson();
}

} // namespace

class TestCaseFileStore : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so this folder, declared first, outlives the server
    // object that works with it.
    QTemporaryDir m_services;
    StandinServer m_standin;

    // Gives an empty map unless the case lists exactly one file, so a surplus or lost record shows
    // up as failed comparisons and not as a look at the wrong record.
    static QVariantMap onlyRecord(const CaseFileStore::Context& context)
    {
        const QVariantList list = CaseFileStore::listFiles(context);
        return list.size() == 1 ? list.first().toMap() : QVariantMap();
    }

private slots:
    void initTestCase()
    {
        QString error;
        // If this check fails, QTest runs none of the test functions; the message then carries the
        // reason given by startServices().
        QVERIFY2(SealingTest::startServices(m_services.path(), m_standin, &error), qPrintable(error));
    }

    void fileNameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        // 238 letters and the four characters of ".txt" make 242, the longest accepted name; one
        // letter more is refused. With the 13 characters of "-summary.json", the longest suffix
        // the store appends, 242 becomes 255, a common limit for one file name.
        QTest::newRow("242 units") << QString(238, QLatin1Char('a')) + QStringLiteral(".txt") << true;
        QTest::newRow("243 units") << QString(239, QLatin1Char('a')) + QStringLiteral(".txt") << false;
        // Windows reserves these device names in either letter case and with an extension. The
        // part before the first full stop decides, so COM9.tar.gz is refused, and blanks around
        // that part do not help, as " aux .log" shows. A superscript one counts as a port digit
        // there too.
        QTest::newRow("con.txt") << QStringLiteral("con.txt") << false;
        QTest::newRow("Lpt superscript one") << QStringLiteral("Lpt¹") << false;
        QTest::newRow("COM9.tar.gz") << QStringLiteral("COM9.tar.gz") << false;
        QTest::newRow("blank aux blank .log") << QStringLiteral(" aux .log") << false;
        // The whole part has to be a device name: console merely begins with con, and COM10 has
        // two digits where the reserved names have one.
        QTest::newRow("console.txt") << QStringLiteral("console.txt") << true;
        QTest::newRow("COM10") << QStringLiteral("COM10") << true;
        // Windows drops full stops and blanks at the end of a name, so such a file could not be
        // kept there under its recorded name. A blank at the start survives and is accepted.
        QTest::newRow("trailing full stop") << QStringLiteral("report.") << false;
        QTest::newRow("trailing space") << QStringLiteral("report ") << false;
        QTest::newRow("tab") << QStringLiteral("a\tb") << false;
        QTest::newRow("leading space") << QStringLiteral(" report") << true;
        // Apart from the blank name, these would change the path that is built from the name: ".."
        // is the parent folder, a slash starts a new path part, and a colon has a meaning of its
        // own in Windows paths.
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("blank") << QStringLiteral("   ") << false;
        QTest::newRow("separator") << QStringLiteral("a/b") << false;
        QTest::newRow("colon") << QStringLiteral("a:b") << false;
    }

    void fileNameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(CaseFileStore::isSupportedFileName(name), accepted);
    }

    // The package holds exactly the stored copy and the inner summary; the
    // published summary proves both the original and the package.
    void addSealsProvenPackage()
    {
        TemporaryCase fixture;
        // 14 bytes repeated 3000 times give the 42000 bytes that the summary has to state further
        // down.
        const QByteArray content = QByteArray("evidence line\n").repeated(3000);
        const QString source = fixture.source(QStringLiteral("notes.txt"), content);
        QStringList phases;
        const CaseFileStore::Result result = CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source),
                                                                    QStringLiteral("seized \"laptop\"\nline two"),
                                                                    false, [&](const QString& phase, qint64, qint64) {
                                                                        // Keeps one entry for each run of equal phase names,
                                                                        // since a phase may report more than once. A phase
                                                                        // that came back after another one would be added
                                                                        // again and fail the comparison.
                                                                        if (phases.isEmpty() || phases.last() != phase)
                                                                            phases.append(phase);
                                                                        return true;
                                                                    });
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(result.warning, QString());
        // No time stamp phase appears, because the fixture's context has no callback for it. For
        // the same reason the folder holds no receipt and the record's blockchain status is
        // "missing".
        QCOMPARE(phases, QStringList({"Copying file", "Verifying copied file", "Packing file", "Verifying package",
                                      "Verifying archived file", "Hashing package", "Publishing file"}));
        QCOMPARE(entries(fixture.files()), QStringList({"notes.txt-summary.json", "notes.txt.zip"}));
        QCOMPARE(fixture.leftovers(), QStringList());
        QCOMPARE(readBytes(source), content);

        const QString zip = fixture.files() + QStringLiteral("/notes.txt.zip");
        // zipinfo -1 prints one name per line. Sorting makes the check independent of the order
        // inside the archive, while a surplus entry would still fail it.
        QStringList names = QString::fromUtf8(output(QStringLiteral("zipinfo"), {QStringLiteral("-1"), zip}))
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        names.sort();
        QCOMPARE(names, QStringList({"notes.txt-summary.json", "payload/notes.txt"}));
        // The verbose listing names the method of each entry; two hits mean that both the copy and
        // the inner summary are stored without compression.
        QCOMPARE(output(QStringLiteral("unzip"), {QStringLiteral("-Zv"), zip}).count("none (stored)"), 2);
        QCOMPARE(output(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, QStringLiteral("payload/notes.txt")}),
                 content);

        const QString summaryPath = fixture.files() + QStringLiteral("/notes.txt-summary.json");
        const QByteArray summaryBytes = readBytes(summaryPath);
        const QJsonObject summary = QJsonDocument::fromJson(summaryBytes).object();
        const QJsonObject package = summary.value(QStringLiteral("File information")).toObject();
        const QJsonObject original = summary.value(QStringLiteral("Original file information")).toObject();
        // Another program hashes the published file here, so the summary is held against the
        // package as it lies on disk. The first 64 characters of the output are the digest; the
        // file name follows them.
        QCOMPARE(output(QStringLiteral("sha256sum"), {zip}).left(64),
                 package.value(QStringLiteral("SHA2_256 HASH")).toString().toLatin1());
        QCOMPARE(package.value(QStringLiteral("File Name")).toString(), QStringLiteral("notes.txt.zip"));
        // The expected hashes come from the bytes in memory, not from a copy on disk, so an error
        // made while copying cannot appear on both sides of the comparison.
        QCOMPARE(original.value(QStringLiteral("SHA2_256 HASH")).toString().toLatin1(),
                 QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
        QCOMPARE(original.value(QStringLiteral("SHA3_256 HASH")).toString().toLatin1(),
                 QCryptographicHash::hash(content, QCryptographicHash::Sha3_256).toHex());
        QCOMPARE(original.value(QStringLiteral("File Size (in bytes)")).toString(), QStringLiteral("42000"));
        QCOMPARE(original.value(QStringLiteral("File Size (in MB)")).toString(), QStringLiteral("0.04MB"));
        // Whole objects are compared, so an additional field fails just like a changed one.
        QCOMPARE(summary.value(QStringLiteral("Case Information")).toObject(),
                 QJsonObject({{"Added by", "Ada Lovelace"}, {"Case ID", "C-1"}, {"File ID", "notes.txt"}}));
        // The summary has to equal, byte for byte, what Python's json module writes with an indent
        // of four and sorted keys. The quotes and the line break in the comment bring the escaping
        // into the comparison too.
        const QByteArray pythonForm = output(
            QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import json,sys; sys.stdout.write(json.dumps(json.load(open(sys.argv[1])), indent=4, "
                            "sort_keys=True) + '\\n')"),
             summaryPath});
        QCOMPARE(summaryBytes, pythonForm);

        // The inner summary describes the original in place of the package.
        const QJsonObject inner =
            QJsonDocument::fromJson(
                output(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, QStringLiteral("notes.txt-summary.json")}))
                .object();
        // A package cannot contain its own hash, since writing it in would change the package. The
        // inner summary therefore gives the original's data as "File information", the same data
        // that the published summary has under "Original file information".
        QVERIFY(!inner.contains(QStringLiteral("Original file information")));
        QCOMPARE(inner.value(QStringLiteral("File information")).toObject(), original);

        QCOMPARE(result.record.value(QStringLiteral("available")).toBool(), true);
        // The record gives the size of the original, 42000, not that of the package.
        QCOMPARE(result.record.value(QStringLiteral("sizeBytes")).toLongLong(), qint64(content.size()));
        QCOMPARE(result.record.value(QStringLiteral("comment")).toString(),
                 QStringLiteral("seized \"laptop\"\nline two"));
        QCOMPARE(result.record.value(QStringLiteral("blockchain")).toMap().value(QStringLiteral("status")).toString(),
                 QStringLiteral("missing"));
    }

    // An original of 0 bytes is valid, whereas damagedRecords() expects a package size of 0 to be
    // refused. The fourth argument is true here: the add succeeds, the source stays and the
    // warning says so. In addSealsProvenPackage(), which passes false, the warning is empty.
    void addEmptyFileAndKeepOriginal()
    {
        TemporaryCase fixture;
        const QString source = fixture.source(QStringLiteral("empty.bin"), QByteArray());
        const CaseFileStore::Result result =
            CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), true, {});
        QVERIFY2(result.success, qPrintable(result.error));
        QVERIFY2(result.warning.startsWith(QStringLiteral("Package saved. Original retained: ")),
                 qPrintable(result.warning));
        QVERIFY(QFile::exists(source));
        const QJsonObject original = QJsonDocument::fromJson(readBytes(fixture.files() + "/empty.bin-summary.json"))
                                         .object()
                                         .value(QStringLiteral("Original file information"))
                                         .toObject();
        QCOMPARE(original.value(QStringLiteral("File Size (in bytes)")).toString(), QStringLiteral("0"));
        QCOMPARE(original.value(QStringLiteral("File Size (in MB)")).toString(), QStringLiteral("0.00MB"));
        int code = -1;
        // unzip -t reads the entries and compares their checksums; exit code 0 means that it found
        // no error, even with an entry that has no content.
        output(QStringLiteral("unzip"), {QStringLiteral("-tq"), fixture.files() + "/empty.bin.zip"}, &code);
        QCOMPARE(code, 0);
    }

    // The sources are URL texts with marks in place of folders, since the temporary paths are not
    // known while the table is built. Each row has one thing wrong with it, so the message tells
    // which rule refused it.
    void addRefusesBadInput_data()
    {
        QTest::addColumn<QString>("source"); // "@" stands for the sources folder, "~" for the case folder
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("error");
        QTest::newRow("web address") << "https://example.org/a.txt"
                                     << ""
                                     << "Select a local file, not a web URL.";
        // The file a.txt exists, so the query alone is the reason for the refusal; the same holds
        // for the fragment in the next row.
        QTest::newRow("query") << "file://@/a.txt?x=1"
                               << ""
                               << "Select a local file, not a web URL.";
        QTest::newRow("fragment") << "file://@/a.txt#part"
                                  << ""
                                  << "Select a local file, not a web URL.";
        QTest::newRow("inside the case")
            << "file://~/inside.txt"
            << ""
            << "A file already inside this case cannot be attached or removed as an original.";
        QTest::newRow("missing") << "file://@/missing.txt"
                                 << ""
                                 << "Source file is missing, linked or not a regular file: @/missing.txt";
        QTest::newRow("folder") << "file://@"
                                << ""
                                << "Source file is missing, linked or not a regular file: @";
        // The link leads to a.txt, a regular file that could be added by its own name, so being a
        // link is the reason for the refusal.
        QTest::newRow("linked") << "file://@/link.txt"
                                << ""
                                << "Source file is missing, linked or not a regular file: @/link.txt";
        // One character above the length that addAcceptsExactCommentLimit() expects to be
        // accepted.
        QTest::newRow("comment too large")
            << "file://@/a.txt" << QString(1048577, QLatin1Char('c')) << "The comment is too large.";
        // The file exists and can be read; it is refused for its name, which Windows reserves for
        // a device.
        QTest::newRow("reserved name") << "file://@/nul.txt"
                                       << ""
                                       << "The source filename is not supported or is too long: nul.txt";
    }

    void addRefusesBadInput()
    {
        QFETCH(QString, source);
        QFETCH(QString, comment);
        QFETCH(QString, error);
        TemporaryCase fixture;
        fixture.source(QStringLiteral("a.txt"), "a");
        fixture.source(QStringLiteral("nul.txt"), "n");
        writeBytes(fixture.caseFolder + QStringLiteral("/inside.txt"), "i");
        QFile::link(fixture.sources + QStringLiteral("/a.txt"), fixture.sources + QStringLiteral("/link.txt"));
        source.replace(QLatin1Char('@'), fixture.sources).replace(QLatin1Char('~'), fixture.caseFolder);
        error.replace(QLatin1Char('@'), fixture.sources);
        // QUrl parses the text, so "?x=1" and "#part" become query and fragment. fromLocalFile()
        // would take them as characters of the file name, and these rows would then test a missing
        // file.
        const CaseFileStore::Result result = CaseFileStore::addFile(fixture.context, QUrl(source), comment, false, {});
        QCOMPARE(result.success, false);
        QCOMPARE(result.error, error);
        // The fixture starts without a files folder, and a refused add must not create one.
        QVERIFY(!QFileInfo::exists(fixture.files()));
        QCOMPARE(fixture.leftovers(), QStringList());
    }

    // Together with the refused row of 1048577 characters this fixes the limit at 1048576. The
    // letter is plain ASCII, where characters and UTF-8 bytes have the same count, so the two
    // tests do not tell which of them is counted.
    void addAcceptsExactCommentLimit()
    {
        TemporaryCase fixture;
        const QString source = fixture.source(QStringLiteral("a.txt"), "a");
        const CaseFileStore::Result result = CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source),
                                                                    QString(1048576, QLatin1Char('c')), false, {});
        QVERIFY2(result.success, qPrintable(result.error));
    }

    // The rows make the context itself unusable. Adding, removing, listing and locating an archive
    // must give the same message, so a change to these rules has to reach all four functions.
    void caseFolderChecks_data()
    {
        QTest::addColumn<QString>("caseDirectory"); // "@" stands for the temporary root
        QTest::addColumn<QString>("caseId");
        QTest::addColumn<QString>("error");
        QTest::newRow("root") << "/"
                              << "C-1"
                              << "The case directory must be an absolute, non-root directory.";
        QTest::newRow("relative") << "cases/C-1"
                                  << "C-1"
                                  << "The case directory must be an absolute, non-root directory.";
        QTest::newRow("blank id") << "@/cases/C-1"
                                  << "   "
                                  << "A case ID is required.";
        // The test does not create C-2. This row and the next one share a message for two
        // different causes.
        QTest::newRow("missing") << "@/cases/C-2"
                                 << "C-2"
                                 << "The case directory is missing or contains a symbolic link/junction: @/cases/C-2";
        // The folder C-1 itself is real; the link sits one level above it. A look at the last part
        // of the path alone would miss it.
        QTest::newRow("link in an ancestor")
            << "@/linked/C-1"
            << "C-1"
            << "The case directory is missing or contains a symbolic link/junction: @/linked/C-1";
        QTest::newRow("files is a file") << "@/cases/C-3"
                                         << "C-3"
                                         << "The case files path is not a directory: @/cases/C-3/files";
        QTest::newRow("files is a link")
            << "@/cases/C-4"
            << "C-4"
            << "The case files directory contains a symbolic link/junction: @/cases/C-4/files";
    }

    void caseFolderChecks()
    {
        QFETCH(QString, caseDirectory);
        QFETCH(QString, caseId);
        QFETCH(QString, error);
        TemporaryCase fixture;
        // The whole layout is built for each row, and the row picks its part through the case
        // directory. C-3 has a file where the files folder belongs, and C-4 has a link to a folder
        // outside the case.
        QFile::link(fixture.cases, fixture.root.path() + QStringLiteral("/linked"));
        QDir().mkpath(fixture.cases + QStringLiteral("/C-3"));
        writeBytes(fixture.cases + QStringLiteral("/C-3/files"), "x");
        QDir().mkpath(fixture.cases + QStringLiteral("/C-4"));
        QDir().mkpath(fixture.root.path() + QStringLiteral("/elsewhere"));
        QFile::link(fixture.root.path() + QStringLiteral("/elsewhere"), fixture.cases + QStringLiteral("/C-4/files"));
        CaseFileStore::Context context = fixture.context;
        context.caseDirectory = caseDirectory.replace(QLatin1Char('@'), fixture.root.path());
        context.caseId = caseId;
        error.replace(QLatin1Char('@'), fixture.root.path());
        const QString source = fixture.source(QStringLiteral("a.txt"), "a");

        QCOMPARE(CaseFileStore::addFile(context, QUrl::fromLocalFile(source), QString(), false, {}).error, error);
        // No a.txt was added before, yet the expected message is about the context: it is checked
        // before the entry is looked for.
        QCOMPARE(CaseFileStore::removeFile(context, QStringLiteral("a.txt")).error, error);
        QString listError;
        // An empty list is also the answer for a case without files, so the error text is what
        // tells a failure apart.
        QCOMPARE(CaseFileStore::listFiles(context, &listError), QVariantList());
        QCOMPARE(listError, error);
        QString pathError;
        QCOMPARE(CaseFileStore::archivePath(context, QStringLiteral("a.txt"), &pathError), QString());
        QCOMPARE(pathError, error);
    }

    // Another process holding the case's lock stops adding and removing at once.
    void lockHeldByAnotherProcess()
    {
        TemporaryCase fixture;
        // The suffix follows the case folder's path without a slash, so the lock lies beside the
        // folder and does not become an entry of the case.
        QCOMPARE(CaseFileStore::lockPath(fixture.caseFolder), fixture.caseFolder + QStringLiteral(".case-files.lock"));
        const QString source = fixture.source(QStringLiteral("a.txt"), "a");
        QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {}).success);
        {
            LockHolder holder;
            QVERIFY(holder.start(CaseFileStore::lockPath(fixture.caseFolder)));
            const QString other = fixture.source(QStringLiteral("b.txt"), "b");
            // Without the lock both calls could go ahead, since b.txt is new and a.txt is present.
            // They have to give up with this message, and the folder keeps the two files of the
            // first add.
            QCOMPARE(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(other), QString(), false, {}).error,
                     QStringLiteral("Another case file operation is already running."));
            QCOMPARE(CaseFileStore::removeFile(fixture.context, QStringLiteral("a.txt")).error,
                     QStringLiteral("Another case file operation is already running."));
            QCOMPARE(entries(fixture.files()), QStringList({"a.txt-summary.json", "a.txt.zip"}));
        }
        // A linked lock path is refused without following it.
        QFile::link(fixture.root.path() + QStringLiteral("/elsewhere.lock"),
                    CaseFileStore::lockPath(fixture.caseFolder));
        // The target of the link does not exist. An ordinary open for writing would follow the
        // link and create the target, which the check after this one rules out.
        QCOMPARE(CaseFileStore::removeFile(fixture.context, QStringLiteral("a.txt")).error,
                 QStringLiteral("The case files lock path is linked."));
        QVERIFY(!QFileInfo::exists(fixture.root.path() + QStringLiteral("/elsewhere.lock")));
    }

    // Names that differ only in letter case never replace or shadow each other.
    void letterCaseTwinBlocksAdd_data()
    {
        // The rows cover the three names that belong to one case file: package, receipt and
        // summary. A single one of them blocks the add, even a receipt that stands alone while the
        // context asks for no time stamp. The first two rows differ from the new names in letter
        // case; the last matches exactly.
        QTest::addColumn<QString>("existing");
        QTest::newRow("package") << "REPORT.PDF.zip";
        QTest::newRow("stray receipt") << "Report.pdf.BCHAIN.json";
        QTest::newRow("summary") << "report.pdf-summary.json";
    }

    void letterCaseTwinBlocksAdd()
    {
        QFETCH(QString, existing);
        TemporaryCase fixture;
        QDir().mkpath(fixture.files());
        writeBytes(fixture.files() + QLatin1Char('/') + existing, "keep");
        const QString source = fixture.source(QStringLiteral("report.pdf"), "%PDF");
        const CaseFileStore::Result result =
            CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {});
        // The message quotes the name as it stands on disk, not as the add would have written it,
        // so the entry in the way can be found.
        QCOMPARE(result.error, QStringLiteral("A case file with this name already exists; it was not replaced: ") +
                                   fixture.files() + QLatin1Char('/') + existing);
        QCOMPARE(entries(fixture.files()), QStringList({existing}));
        QCOMPARE(readBytes(fixture.files() + QLatin1Char('/') + existing), QByteArray("keep"));
    }

    // A cancel at any report before publication leaves the files folder as it
    // was; at the second publication report the published summary stays and is
    // named; during the time stamp the add stays successful.
    void cancellation_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<qint64>("done"); // the report to refuse; -1: any report after the first of the phase
        QTest::newRow("copying") << "Copying file" << qint64(0);
        // Copying reports the bytes done, so this is the report after the first MiB of a source
        // slightly larger than 3 MiB.
        QTest::newRow("copying, midway") << "Copying file" << qint64(1048576);
        QTest::newRow("verifying copy") << "Verifying copied file" << qint64(0);
        QTest::newRow("packing") << "Packing file" << qint64(0);
        QTest::newRow("packing, in the archive") << "Packing file" << qint64(-1);
        QTest::newRow("verifying package") << "Verifying package" << qint64(0);
        QTest::newRow("verifying package, extracting") << "Verifying package" << qint64(-1);
        QTest::newRow("verifying archived file") << "Verifying archived file" << qint64(0);
        QTest::newRow("hashing package") << "Hashing package" << qint64(0);
        QTest::newRow("publishing") << "Publishing file" << qint64(0);
        // Publishing reports 0 before the summary is out and 1 after it, so a refusal here falls
        // between summary and package.
        QTest::newRow("publishing, summary out") << "Publishing file" << qint64(1);
        // Summary and package are already published at this point, so the cancel affects just the
        // time stamp.
        QTest::newRow("time stamp") << "Blockchain timestamp" << qint64(0);
    }

    void cancellation()
    {
        QFETCH(QString, phase);
        QFETCH(qint64, done);
        TemporaryCase fixture;
        QDir().mkpath(fixture.files());
        int calls = 0;
        fixture.context.requestBlockchainTimestamp = [&](const QString& id, const QString& hash, const QString&,
                                                         const QString&) {
            ++calls;
            return stampReply(id, hash);
        };
        const QString source = fixture.source(QStringLiteral("big.bin"), QByteArray(3 * 1048576 + 17, 'q'));
        bool seen = false;
        const CaseFileStore::Result result =
            CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false,
                                   [&](const QString& reported, qint64 amount, qint64) {
                                       if (reported != phase)
                                           return true;
                                       // For -1 the value that seen had before this report
                                       // decides: the first report of the phase finds false and
                                       // passes, the next finds true and is refused. Otherwise the
                                       // amount decides, so 1048576 lets the report of 0 pass.
                                       // Setting seen before this line would refuse the first
                                       // report in the rows with -1.
                                       const bool refuse = done < 0 ? seen : amount == done;
                                       seen = true;
                                       return !refuse;
                                   });
        // Shows that the phase was reported at all, so a renamed phase fails here and not through
        // a puzzling result further down.
        QVERIFY(seen);
        const QString summary = fixture.files() + QStringLiteral("/big.bin-summary.json");
        if (phase == QLatin1String("Blockchain timestamp")) {
            QVERIFY2(result.success, qPrintable(result.error));
            QCOMPARE(result.warning, QStringLiteral("File saved, but its blockchain timestamp is unavailable."));
            // The callback is not asked once the cancel has been seen. An empty receipt is left as
            // the marker for a time stamp that was wanted but not obtained; the listing of the
            // folder proves that the file exists, which its empty content alone would not.
            QCOMPARE(calls, 0);
            QCOMPARE(readBytes(fixture.files() + QStringLiteral("/big.bin.bchain.json")), QByteArray());
            QCOMPARE(entries(fixture.files()),
                     QStringList({"big.bin-summary.json", "big.bin.bchain.json", "big.bin.zip"}));
        } else if (done == 1) {
            // The summary goes out before the package, so a stop between the two leaves the
            // summary behind. It is not deleted again; the error names it on a second line.
            QCOMPARE(result.success, false);
            QCOMPARE(result.error,
                     QStringLiteral("Operation cancelled. The original file was preserved.\nAn incomplete "
                                    "case file entry was left unchanged for recovery: ") +
                         summary);
            QCOMPARE(entries(fixture.files()), QStringList({"big.bin-summary.json"}));
        } else {
            QCOMPARE(result.success, false);
            QCOMPARE(result.error, QStringLiteral("Operation cancelled. The original file was preserved."));
            QCOMPARE(entries(fixture.files()), QStringList());
        }
        QCOMPARE(fixture.leftovers(), QStringList());
        QCOMPARE(readBytes(source).size(), 3 * 1048576 + 17);
    }

    // A writer appending to the source while it is copied fails the add.
    void sourceGrowingDuringCopy()
    {
        TemporaryCase fixture;
        const QString source = fixture.source(QStringLiteral("log.txt"), QByteArray(2 * 1048576, 'l'));
        const CaseFileStore::Result result = CaseFileStore::addFile(
            fixture.context, QUrl::fromLocalFile(source), QString(), false,
            [&](const QString& phase, qint64 done, qint64) {
                // execute() waits until the shell has ended, so the four added bytes are in the
                // source before copying goes on after the report of 0. The path is passed as $0,
                // which avoids quoting it inside the script.
                if (phase == QLatin1String("Copying file") && done == 0)
                    QProcess::execute(QStringLiteral("sh"),
                                      {QStringLiteral("-c"), QStringLiteral("printf 'more' >> \"$0\""), source});
                return true;
            });
        QCOMPARE(result.success, false);
        // Either message is accepted, because the growth can show while reading, by a size that no
        // longer fits, or in a comparison after the copy.
        QVERIFY2(result.error == QStringLiteral("File size changed while reading: ") + source ||
                     result.error == QStringLiteral("The source changed during copying; please try again."),
                 qPrintable(result.error));
        QCOMPARE(entries(fixture.files()), QStringList());
        QCOMPARE(fixture.leftovers(), QStringList());
    }

    // The receipt as the callback returns it, what is kept and how it lists.
    void receipts_data()
    {
        // Status, kept bytes and warning vary independently. An Error reply is kept although it
        // counts as unavailable, and a placeholder is kept without a warning. A reply that is
        // empty or too large, or an exception in its place, leaves an empty marker. In none of the
        // rows does the add itself fail.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("kept"); // the receipt's bytes are kept (else an empty marker)
        QTest::addColumn<bool>("warned");
        QTest::newRow("valid") << "valid"
                               << "timestamped" << true << false;
        QTest::newRow("empty") << "empty"
                               << "unavailable" << false << true;
        QTest::newRow("Error") << "error"
                               << "unavailable" << true << true;
        QTest::newRow("placeholder") << "placeholder"
                                     << "disabled" << true << false;
        QTest::newRow("wrong hash") << "wrong-hash"
                                    << "invalid" << true << true;
        QTest::newRow("exactly 4 MiB") << "limit"
                                       << "timestamped" << true << false;
        QTest::newRow("oversize") << "oversize"
                                  << "unavailable" << false << true;
        QTest::newRow("throws") << "throws"
                                << "unavailable" << false << true;
    }

    void receipts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, status);
        QFETCH(bool, kept);
        QFETCH(bool, warned);
        TemporaryCase fixture;
        QByteArray given;
        QString seenId;
        fixture.context.requestBlockchainTimestamp =
            [&](const QString& id, const QString& hash, const QString& summaryPath, const QString& work) -> QByteArray {
            // Set before the throw, so the check of the request ID at the end covers the row
            // "throws" as well.
            seenId = id;
            if (kind == QLatin1String("throws"))
                throw std::runtime_error("service exploded");
            // Checks the names of the two paths handed over. If one is wrong, the reply stays
            // empty, and the rows that expect a time stamp fail.
            const bool atSummary = QFileInfo(summaryPath).fileName() == QLatin1String("a.txt-summary.json") &&
                                   QFileInfo(work).fileName() == QLatin1String("blockchain");
            if (!atSummary)
                return {};
            if (kind == QLatin1String("valid"))
                given = stampReply(id, hash);
            else if (kind == QLatin1String("error"))
                given = R"({"Error": "quota exceeded", "res0": {}})";
            else if (kind == QLatin1String("placeholder"))
                given = stampReply(id, QString(), {{"BlockchainName", "Blockchain"}, {"TransactionID", "off"}});
            else if (kind == QLatin1String("wrong-hash"))
                given = stampReply(id, Sha);
            else if (kind == QLatin1String("limit") || kind == QLatin1String("oversize")) {
                // Pads a valid reply to an exact size. Without its last two bytes the outer object
                // is open again and can take one more field. The filler leaves room for the
                // closing quote and brace: with N bytes before it, N + (target - N - 2) + 2 gives
                // the target.
                given = stampReply(id, hash);
                given.chop(2); // "}\n"
                // MaxSummaryBytes limits receipts as well as summaries: a reply of exactly this
                // size is kept, and one with a single byte more is not.
                const qint64 target = CaseFileStore::MaxSummaryBytes + (kind == QLatin1String("oversize") ? 1 : 0);
                given += ",\"Padding\":\"";
                given += QByteArray(target - given.size() - 2, 'p');
                given += "\"}";
            }
            return given;
        };
        const QString source = fixture.source(QStringLiteral("a.txt"), "alpha");
        const CaseFileStore::Result result =
            CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {});
        // The receipt is requested for a summary that is already published, so a bad reply may
        // cost the time stamp but must not turn the add into a failure.
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(result.warning,
                 warned ? QStringLiteral("File saved, but its blockchain timestamp is unavailable.") : QString());
        const QByteArray stored = readBytes(fixture.files() + QStringLiteral("/a.txt.bchain.json"));
        // A kept receipt has to equal the reply byte for byte. The check after this one is needed
        // for the other rows, where empty content alone would not prove that the marker file
        // exists.
        QCOMPARE(stored, kept ? given : QByteArray());
        QVERIFY(QFileInfo(fixture.files() + QStringLiteral("/a.txt.bchain.json")).isFile());

        const QVariantMap record = onlyRecord(fixture.context);
        QCOMPARE(record.value(QStringLiteral("available")).toBool(), true);
        const QVariantMap blockchain = record.value(QStringLiteral("blockchain")).toMap();
        QCOMPARE(blockchain.value(QStringLiteral("status")).toString(), status);
        const QString summarySha = record.value(QStringLiteral("summarySha256")).toString();
        // The hash covers the bytes of the summary as published. It is also the hash that a valid
        // receipt has to carry, so rewriting the summary, even with equal values, would part it
        // from its time stamp.
        QCOMPARE(summarySha.toLatin1(), QCryptographicHash::hash(readBytes(fixture.files() + "/a.txt-summary.json"),
                                                                 QCryptographicHash::Sha256)
                                            .toHex());
        // Python derives the same ID from "CF-" and a version 5 UUID of the summary hash. Such a
        // UUID depends on its input alone, so an equal summary leads to an equal request ID.
        // print() ends with a line break, hence the one added to seenId below.
        const QByteArray pythonId =
            output(QStringLiteral("python3"),
                   {QStringLiteral("-c"),
                    QStringLiteral("import uuid,sys; print('CF-' + str(uuid.uuid5(uuid.UUID(int=0), sys.argv[1])))"),
                    summarySha});
        QCOMPARE(seenId.toLatin1() + '\n', pythonId);
        if (status == QLatin1String("timestamped")) {
            QCOMPARE(blockchain.value(QStringLiteral("submittedHash")).toString(), summarySha);
            const QVariantMap transaction = blockchain.value(QStringLiteral("transactions")).toList().value(0).toMap();
            QCOMPARE(transaction.value(QStringLiteral("url")).toString(),
                     QStringLiteral("https://explorer.example/tx/abc"));
        }
    }

    // The receipt through the blockchain client and the stand-in service.
    void receiptFromBlockchainService_data()
    {
        // The kinds of fault known from receipts(), now met through the client. A placeholder and
        // a wrong hash end as "unavailable" here, while the same kinds given straight to the store
        // are listed as "disabled" and "invalid".
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("status");
        QTest::newRow("valid") << ""
                               << "timestamped";
        QTest::newRow("Error") << "error"
                               << "unavailable";
        QTest::newRow("placeholder") << "placeholder"
                                     << "unavailable";
        QTest::newRow("wrong hash") << "wrong-hash"
                                    << "unavailable";
        QTest::newRow("oversize") << "oversize"
                                  << "unavailable";
    }

    void receiptFromBlockchainService()
    {
        QFETCH(QString, mode);
        QFETCH(QString, status);
        const QString modeFile = m_standin.dataDir() + QStringLiteral("/blockchain-mode");
        QFile::remove(modeFile);
        if (!mode.isEmpty())
            QVERIFY(writeBytes(modeFile, mode.toUtf8()));
        TemporaryCase fixture;
        fixture.context.requestBlockchainTimestamp = requestReceipt;
        const QString source = fixture.source(QStringLiteral("a.txt"), "alpha");
        const CaseFileStore::Result result =
            CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {});
        // Comes before the checks, because a failing QVERIFY returns from the function at once and
        // would leave the mode set for whatever uses the server next.
        QFile::remove(modeFile);
        QVERIFY2(result.success, qPrintable(result.error));
        const QVariantMap blockchain = onlyRecord(fixture.context).value(QStringLiteral("blockchain")).toMap();
        QCOMPARE(blockchain.value(QStringLiteral("status")).toString(), status);
        if (status == QLatin1String("timestamped")) {
            const QVariantMap transaction = blockchain.value(QStringLiteral("transactions")).toList().value(0).toMap();
            QCOMPARE(transaction.value(QStringLiteral("url")).toString(),
                     m_standin.url(QStringLiteral("timestamp/tx/")).toString() +
                         transaction.value(QStringLiteral("id")).toString());
            // The service's own time of the stamp, to the second.
            const QDateTime stampedAt =
                QDateTime::fromString(blockchain.value(QStringLiteral("stampedAt")).toString(), Qt::ISODateWithMs);
            // Has to come before the next check: secsTo() gives 0 when one of the times is
            // invalid, so an absent or unreadable time would pass as exact.
            QVERIFY(stampedAt.isValid());
            QVERIFY(qAbs(stampedAt.secsTo(QDateTime::currentDateTimeUtc())) < 120);
        }
    }

    // A receipt name taken by someone else after publication is left untouched.
    void receiptNameTakenIsLeftAlone()
    {
        TemporaryCase fixture;
        const QString receipt = fixture.files() + QStringLiteral("/a.txt.bchain.json");
        fixture.context.requestBlockchainTimestamp = [&](const QString& id, const QString& hash, const QString&,
                                                         const QString&) {
            // The callback runs after the add has looked for names already in use, so this file
            // appears in between. The receipt therefore has to be written without replacing what
            // holds its name. The reply is valid, so the expected warning comes from the taken
            // name alone.
            writeBytes(receipt, "foreign");
            return stampReply(id, hash);
        };
        const QString source = fixture.source(QStringLiteral("a.txt"), "alpha");
        const CaseFileStore::Result result =
            CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {});
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(result.warning, QStringLiteral("File saved, but its blockchain timestamp is unavailable."));
        QCOMPARE(readBytes(receipt), QByteArray("foreign"));
    }

    // Strays and letter-case twins are reported and left alone; damaged entries
    // are listed as unavailable after the sound ones, sound ones newest first.
    void listing()
    {
        TemporaryCase fixture;
        // Report.pdf is added last and must be listed first. The waits keep the two times of
        // adding apart, since equal times would leave the order to the names.
        for (const QString& name : {QStringLiteral("first.txt"), QStringLiteral("Report.pdf")}) {
            const QString source = fixture.source(name, name.toUtf8());
            QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {}).success);
            QTest::qWait(5);
        }
        QDir().mkpath(fixture.files() + QStringLiteral("/folder"));
        writeBytes(fixture.files() + QStringLiteral("/stray.txt"), "s");
        // Gives Report.pdf a twin whose name differs in the case of one letter. The twin is named
        // among the problems and left out of the list, while Report.pdf stays in it.
        QFile::copy(fixture.files() + QStringLiteral("/Report.pdf-summary.json"),
                    fixture.files() + QStringLiteral("/report.pdf-summary.json"));
        // A package without a summary still gives a record, with the ID orphan.bin taken from the
        // file name, so the damaged entry stays visible.
        writeBytes(fixture.files() + QStringLiteral("/orphan.bin.zip"), "zip");
        const QByteArray before = readBytes(fixture.files() + QStringLiteral("/stray.txt"));

        QString problems;
        const QVariantList list = CaseFileStore::listFiles(fixture.context, &problems);
        QStringList ids;
        for (const QVariant& record : list)
            ids.append(record.toMap().value(QStringLiteral("id")).toString());
        QCOMPARE(ids, QStringList({"Report.pdf", "first.txt", "orphan.bin"}));
        QCOMPARE(list.last().toMap().value(QStringLiteral("available")).toBool(), false);
        QCOMPARE(list.last().toMap().value(QStringLiteral("sizeBytes")).toLongLong(), qint64(0));
        const QString f = fixture.files() + QLatin1Char('/');
        // Problems found among the folder's entries come first and those of the records after
        // them, so the orphan stands last although its name sorts before stray.txt.
        QCOMPARE(problems.split(QLatin1Char('\n')),
                 QStringList({"Unsupported case file entry was left unchanged: " + f + "folder",
                              "Case file names differ only by letter case and cannot be used safely: report.pdf",
                              "Unsupported case file entry was left unchanged: " + f + "stray.txt",
                              "Summary is missing, unreadable or too large: " + f + "orphan.bin-summary.json"}));
        // The pointer for the problems may be left out. The equal list also shows that the first
        // call changed nothing that a listing depends on.
        QCOMPARE(CaseFileStore::listFiles(fixture.context), list);
        QCOMPARE(readBytes(fixture.files() + QStringLiteral("/stray.txt")), before);
        QVERIFY(QFileInfo(fixture.files() + QStringLiteral("/folder")).isDir());
    }

    // Each defect of a summary, package or receipt and the record it gives.
    void damagedRecords_data()
    {
        // With a defective summary the receipt status is "missing", although an empty receipt lies
        // on disk: without a usable summary the receipt does not count. A defective package keeps
        // the "unavailable" of that empty receipt, and a defective receipt leaves the case file
        // available and without an error.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("error"); // "@" stands for the summary path, "#" for the package path
        QTest::addColumn<QString>("status");
        QTest::newRow("other case") << "case"
                                    << "Case file summary identity/schema does not match: @"
                                    << "missing";
        QTest::newRow("63 hex digits") << "hash63"
                                       << "Missing or invalid hashes in summary: @"
                                       << "missing";
        QTest::newRow("hash with trailing blank") << "hashBlank"
                                                  << "Missing or invalid hashes in summary: @"
                                                  << "missing";
        QTest::newRow("package size 0") << "packageSize0"
                                        << "Invalid case file metadata: @"
                                        << "missing";
        // The original does have 5 bytes, but the field has to be a string; the JSON number 5 is
        // refused although its value is right.
        QTest::newRow("size as number") << "sizeNumber"
                                        << "Invalid case file metadata: @"
                                        << "missing";
        QTest::newRow("comment null") << "commentNull"
                                      << "Invalid case file metadata: @"
                                      << "missing";
        QTest::newRow("not JSON") << "garbage"
                                  << "Invalid case file summary: @"
                                  << "missing";
        QTest::newRow("summary too large") << "huge"
                                           << "Summary is missing, unreadable or too large: @"
                                           << "missing";
        // The added byte shows in the size, which no longer equals the one stated in the summary.
        QTest::newRow("package one byte longer") << "longer"
                                                 << "Case file archive is missing, linked or has an unexpected size: #"
                                                 << "unavailable";
        QTest::newRow("package missing") << "noPackage"
                                         << "Case file archive is missing, linked or has an unexpected size: #"
                                         << "unavailable";
        QTest::newRow("receipt linked") << "receiptLink"
                                        << ""
                                        << "invalid";
        QTest::newRow("receipt folder") << "receiptFolder"
                                        << ""
                                        << "invalid";
        QTest::newRow("receipt empty") << ""
                                       << ""
                                       << "unavailable";
    }

    void damagedRecords()
    {
        QFETCH(QString, change);
        QFETCH(QString, error);
        QFETCH(QString, status);
        TemporaryCase fixture;
        // An empty reply lets the add succeed and leaves an empty receipt, so each row starts with
        // summary, package and receipt on disk.
        fixture.context.requestBlockchainTimestamp = [](const QString&, const QString&, const QString&,
                                                        const QString&) { return QByteArray(); };
        const QString source = fixture.source(QStringLiteral("a.txt"), "alpha");
        QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {}).success);
        const QString summaryPath = fixture.files() + QStringLiteral("/a.txt-summary.json");
        const QString packagePath = fixture.files() + QStringLiteral("/a.txt.zip");
        const QString receiptPath = fixture.files() + QStringLiteral("/a.txt.bchain.json");
        QJsonObject summary = QJsonDocument::fromJson(readBytes(summaryPath)).object();
        // value() returns a copy of the group, so the changed copy has to be put back into the
        // summary; without the second insert the change would be lost.
        auto setIn = [&](const QString& group, const QString& key, const QJsonValue& value) {
            QJsonObject inner = summary.value(group).toObject();
            inner.insert(key, value);
            summary.insert(group, inner);
        };
        if (change == QLatin1String("case"))
            setIn(QStringLiteral("Case Information"), QStringLiteral("Case ID"), QStringLiteral("C-2"));
        else if (change == QLatin1String("hash63"))
            setIn(QStringLiteral("File information"), QStringLiteral("SHA2_256 HASH"), Sha.left(63));
        else if (change == QLatin1String("hashBlank"))
            setIn(QStringLiteral("Original file information"), QStringLiteral("MD5 HASH"), Sha.left(32) + ' ');
        else if (change == QLatin1String("packageSize0"))
            setIn(QStringLiteral("File information"), QStringLiteral("File Size (in bytes)"), QStringLiteral("0"));
        else if (change == QLatin1String("sizeNumber"))
            setIn(QStringLiteral("Original file information"), QStringLiteral("File Size (in bytes)"), 5);
        else if (change == QLatin1String("commentNull"))
            summary.insert(QStringLiteral("Comment"), QJsonValue::Null);
        // Rows that leave the parsed summary alone keep the bytes written by the store, so the
        // defect under test stays the one change made to the files.
        if (summary != QJsonDocument::fromJson(readBytes(summaryPath)).object())
            writeBytes(summaryPath, QJsonDocument(summary).toJson());
        if (change == QLatin1String("garbage"))
            writeBytes(summaryPath, "{not json");
        else if (change == QLatin1String("huge"))
            writeBytes(summaryPath, QByteArray(CaseFileStore::MaxSummaryBytes + 1, ' '));
        else if (change == QLatin1String("longer"))
            writeBytes(packagePath, readBytes(packagePath) + "x");
        else if (change == QLatin1String("noPackage"))
            QFile::remove(packagePath);
        else if (change == QLatin1String("receiptLink")) {
            // link() does not replace an existing file, so the receipt has to go first.
            QFile::remove(receiptPath);
            writeBytes(fixture.root.path() + QStringLiteral("/r.json"), stampReply("x", "y"));
            QFile::link(fixture.root.path() + QStringLiteral("/r.json"), receiptPath);
        } else if (change == QLatin1String("receiptFolder")) {
            QFile::remove(receiptPath);
            QDir().mkpath(receiptPath);
        }
        error.replace(QLatin1Char('@'), summaryPath).replace(QLatin1Char('#'), packagePath);

        QString problems;
        const QVariantList list = CaseFileStore::listFiles(fixture.context, &problems);
        // Whatever is damaged, the case still lists one record; a file does not vanish from the
        // list because its summary cannot be read.
        QCOMPARE(list.size(), 1);
        const QVariantMap record = list.first().toMap();
        QCOMPARE(record.value(QStringLiteral("error")).toString(), error);
        QCOMPARE(record.value(QStringLiteral("available")).toBool(), error.isEmpty());
        QCOMPARE(record.value(QStringLiteral("blockchain")).toMap().value(QStringLiteral("status")).toString(), status);
        // A folder under the receipt's name is also a stray entry of the files folder.
        QCOMPARE(problems, change == QLatin1String("receiptFolder")
                               ? QStringLiteral("Unsupported case file entry was left unchanged: ") + receiptPath
                               : error);
    }

    void equalTimesKeepNameOrder()
    {
        TemporaryCase fixture;
        QDir().mkpath(fixture.files());
        const QString added = QStringLiteral("2024-03-05T14:03:07.123Z");
        // b.txt is added before a.txt, and both get the same time below, so their final order has
        // to come from the names and not from the order of adding.
        for (const QString& name : {QStringLiteral("b.txt"), QStringLiteral("a.txt"), QStringLiteral("c.txt")}) {
            const QString source = fixture.source(name, "x");
            QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {}).success);
            const QString path = fixture.files() + QLatin1Char('/') + name + QStringLiteral("-summary.json");
            QJsonObject summary = QJsonDocument::fromJson(readBytes(path)).object();
            // The time of c.txt carries an offset: 14:30 at +00:30 is 14:00 UTC, earlier than the
            // 14:03:07 of the other two. With the newest first it must come last, whereas a
            // comparison of the texts would put it first.
            summary.insert(QStringLiteral("Added at UTC"),
                           name == QLatin1String("c.txt") ? QStringLiteral("2024-03-05T14:30:00.000+00:30") : added);
            QFile::remove(path);
            writeBytes(path, QJsonDocument(summary).toJson());
        }
        QStringList ids;
        for (const QVariant& record : CaseFileStore::listFiles(fixture.context))
            ids.append(record.toMap().value(QStringLiteral("id")).toString());
        QCOMPARE(ids, QStringList({"a.txt", "b.txt", "c.txt"}));
    }

    // Removal deletes the managed names and hands back the record as it was.
    void removal()
    {
        TemporaryCase fixture;
        fixture.context.requestBlockchainTimestamp = [](const QString&, const QString&, const QString&,
                                                        const QString&) { return QByteArray(); };
        const QString source = fixture.source(QStringLiteral("a.txt"), "alpha");
        QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {}).success);
        // A damaged summary does not prevent a removal, so a broken entry can still be taken out
        // of the case. The record handed back shows the state before the deletion and carries the
        // defect as its error.
        writeBytes(fixture.files() + QStringLiteral("/a.txt-summary.json"), "{damaged");
        const CaseFileStore::Result result = CaseFileStore::removeFile(fixture.context, QStringLiteral("a.txt"));
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(result.record.value(QStringLiteral("error")).toString(),
                 QStringLiteral("Invalid case file summary: ") + fixture.files() + "/a.txt-summary.json");
        QCOMPARE(entries(fixture.files()), QStringList());
        QVERIFY(QFile::exists(source));
        QCOMPARE(CaseFileStore::removeFile(fixture.context, QStringLiteral("a.txt")).error,
                 QStringLiteral("The selected case file no longer exists."));
        // The name is refused for its form, with a message other than the one for an absent entry,
        // so a step to the parent folder does not reach the deletion.
        QCOMPARE(CaseFileStore::removeFile(fixture.context, QStringLiteral("../C-1")).error,
                 QStringLiteral("Invalid case file name."));
        QCOMPARE(fixture.leftovers(), QStringList());

        // A receipt alone, without package or summary, is enough for an entry to count as
        // existing, so a leftover can be removed too.
        writeBytes(fixture.files() + QStringLiteral("/b.txt.bchain.json"), "");
        QVERIFY(CaseFileStore::removeFile(fixture.context, QStringLiteral("b.txt")).success);
        QCOMPARE(entries(fixture.files()), QStringList());
    }

    // The removal is a row of the case database, as another program reads it,
    // with the digests of what went and the files that went.
    void removalIsRecorded()
    {
        TemporaryCase fixture;
        fixture.context.requestBlockchainTimestamp = [](const QString&, const QString&, const QString&,
                                                        const QString&) { return QByteArray(); };
        const QByteArray bytes = "alpha and omega";
        const QString source = fixture.source(QStringLiteral("a.txt"), bytes);
        QVERIFY(
            CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QStringLiteral("seized"), false, {})
                .success);
        // Read before the removal, because the summary that holds these values is deleted with the
        // file.
        const QVariantMap before = onlyRecord(fixture.context);
        const QDateTime asked = QDateTime::currentDateTimeUtc();
        const CaseFileStore::Result result = CaseFileStore::removeFile(fixture.context, QStringLiteral("a.txt"));
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(result.warning, QString());
        QCOMPARE(result.notice, QStringLiteral("The case copy of \"a.txt\" was permanently deleted. Its removal is "
                                               "recorded in the case, and the case report lists it."));

        int code = -1;
        // sqlite3 prints the columns with '|' between them. The values used here do not contain
        // that character; one that did would give more than the 11 fields expected below, and so
        // would a second row.
        const QByteArray row =
            output(QStringLiteral("sqlite3"),
                   {QStringLiteral("-separator"), QStringLiteral("|"), fixture.database(),
                    QStringLiteral("SELECT File_Name, Removed_By, Added_At_UTC, Comment, Size_Bytes, SHA2_256, "
                                   "Package_SHA2_256, Summary_SHA2_256, Deleted_Files, Complete, Removed_At_UTC FROM "
                                   "CaseFileRemovals")},
                   &code);
        QCOMPARE(code, 0);
        const QList<QByteArray> fields = row.trimmed().split('|');
        QCOMPARE(fields.size(), 11);
        // Mind the two hashes: the column SHA2_256 holds that of the original, while "sha256" of a
        // listed record is the package's and belongs to Package_SHA2_256. The deleted files are
        // given relative to the case folder, package first, then summary and receipt.
        QCOMPARE(
            fields.mid(0, 10),
            QList<QByteArray>(
                {"a.txt", "Ada Lovelace", before.value("addedAt").toString().toUtf8(), "seized",
                 QByteArray::number(bytes.size()), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(),
                 before.value("sha256").toString().toUtf8(), before.value("summarySha256").toString().toUtf8(),
                 R"(["files/a.txt.zip","files/a.txt-summary.json","files/a.txt.bchain.json"])", "1"}));
        const QDateTime removedAt = QDateTime::fromString(QString::fromUtf8(fields.at(10)), Qt::ISODateWithMs);
        // The time has to be in UTC and lie between the request and now, with one second of
        // tolerance at the lower end.
        QVERIFY2(removedAt.isValid() && removedAt.timeSpec() == Qt::UTC && removedAt >= asked.addSecs(-1) &&
                     removedAt <= QDateTime::currentDateTimeUtc(),
                 fields.at(10).constData());

        // A second removal adds its own row; the read gives them oldest first.
        const QString other = fixture.source(QStringLiteral("b.txt"), "beta");
        QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(other), QString(), false, {}).success);
        QVERIFY(CaseFileStore::removeFile(fixture.context, QStringLiteral("b.txt")).success);
        const QList<CaseFileRemovals::Removal> removals = CaseFileRemovals::read(fixture.database());
        QCOMPARE(removals.size(), 2);
        QCOMPARE(removals.at(0).fileName, QStringLiteral("a.txt"));
        // Here sha256 is the hash of the original, field 5 of the row above, unlike the key of the
        // same name in a listed record.
        QCOMPARE(removals.at(0).sha256, QString::fromLatin1(fields.at(5)));
        QCOMPARE(removals.at(1).fileName, QStringLiteral("b.txt"));
        QCOMPARE(removals.at(1).sizeBytes, 4);
        QCOMPARE(removals.at(1).complete, true);
    }

    // A removal that the case could not record deletes nothing.
    void removalThatCannotBeRecorded_data()
    {
        // In both rows the removal must stop before its first deletion. Deleting first and
        // recording afterwards could end with a file gone and no trace of it in the case.
        QTest::addColumn<QByteArray>("database"); // "-": no database at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("no database") << QByteArray("-") << "the case database is missing: @";
        QTest::newRow("not a database") << QByteArray(4096, 'x') << "file is not a database";
    }

    void removalThatCannotBeRecorded()
    {
        QFETCH(QByteArray, database);
        QFETCH(QString, reason);
        TemporaryCase fixture;
        const QString source = fixture.source(QStringLiteral("a.txt"), "alpha");
        QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {}).success);
        QFile::remove(fixture.database());
        if (database != "-")
            QVERIFY(writeBytes(fixture.database(), database));
        const QStringList before = entries(fixture.files());
        const CaseFileStore::Result result = CaseFileStore::removeFile(fixture.context, QStringLiteral("a.txt"));
        QCOMPARE(result.success, false);
        // Compares the beginning alone, so more detail may follow the reason.
        QVERIFY2(result.error.startsWith(
                     QStringLiteral("The removal could not be recorded in the case, so nothing was deleted: ") +
                     reason.replace(QLatin1Char('@'), fixture.database())),
                 qPrintable(result.error));
        QCOMPARE(entries(fixture.files()), before);
        QCOMPARE(fixture.leftovers(), QStringList());
        // In its usual mode SQLite creates an absent database file on opening. A refused removal
        // must not leave such a new file behind.
        QCOMPARE(QFileInfo::exists(fixture.database()), database != "-");
    }

    void removalRefusesUnsafeEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("kind");
        QTest::newRow("letter-case twin") << "A.TXT.zip"
                                          << "file";
        QTest::newRow("package is a link") << "a.txt.zip"
                                           << "link";
        QTest::newRow("summary is a folder") << "a.txt-summary.json"
                                             << "folder";
    }

    void removalRefusesUnsafeEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        TemporaryCase fixture;
        const QString source = fixture.source(QStringLiteral("a.txt"), "alpha");
        QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {}).success);
        const QString path = fixture.files() + QLatin1Char('/') + entry;
        // Clears the place for the link or the folder, which take the name of a managed file. For
        // the letter-case twin nothing has this name yet, so the twin ends up beside the intact
        // a.txt.zip.
        QFile::remove(path);
        if (kind == QLatin1String("file"))
            writeBytes(path, "twin");
        else if (kind == QLatin1String("link"))
            QFile::link(source, path);
        else
            QDir().mkpath(path);
        const QStringList before = entries(fixture.files());
        const CaseFileStore::Result result = CaseFileStore::removeFile(fixture.context, QStringLiteral("a.txt"));
        // One unsuitable name is enough to refuse the whole removal, and the message gives its
        // path; the sound files of the entry stay as well.
        QCOMPARE(result.error,
                 QStringLiteral("The selected case file has conflicting or unsafe paths; nothing was deleted: ") +
                     path);
        QCOMPARE(entries(fixture.files()), before);
        // The link in the second row leads to this original, so a removal that followed it could
        // have destroyed the source.
        QVERIFY(QFile::exists(source));
    }

    // A removal that fails after the package reports exactly what is gone.
    void removalFailureNamesDeleted()
    {
        TemporaryCase fixture;
        const QString source = fixture.source(QStringLiteral("a.txt"), "alpha");
        QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {}).success);
        const QString summary = fixture.files() + QStringLiteral("/a.txt-summary.json");
        int code = -1;
        // An immutable file cannot be deleted, not even by root. Setting the flag takes privileges
        // and a file system that knows it; where that fails, the test is skipped.
        output(QStringLiteral("chattr"), {QStringLiteral("+i"), summary}, &code);
        if (code != 0)
            QSKIP("the file system cannot mark a file immutable");
        const CaseFileStore::Result result = CaseFileStore::removeFile(fixture.context, QStringLiteral("a.txt"));
        // Taken back before the first check, since a failing check returns at once and the
        // temporary folder could then not be deleted.
        output(QStringLiteral("chattr"), {QStringLiteral("-i"), summary});
        QCOMPARE(result.success, false);
        // The package is deleted first and the summary second, so the failure falls between the
        // two. The error names the file that stopped the removal, then what is already gone.
        QCOMPARE(result.error, QStringLiteral("Could not permanently delete managed file: ") + summary +
                                   QStringLiteral("\nAlready permanently deleted:\n") + fixture.files() +
                                   QStringLiteral("/a.txt.zip"));
        QCOMPARE(entries(fixture.files()), QStringList({"a.txt-summary.json"}));
        // What went is recorded, as a removal that did not end.
        const QList<CaseFileRemovals::Removal> removals = CaseFileRemovals::read(fixture.database());
        QCOMPARE(removals.size(), 1);
        QCOMPARE(removals.first().deletedFiles, QStringList({"files/a.txt.zip"}));
        QCOMPARE(removals.first().complete, false);
    }

    void archivePathRefusesLink()
    {
        TemporaryCase fixture;
        const QString source = fixture.source(QStringLiteral("a.txt"), "alpha");
        QVERIFY(CaseFileStore::addFile(fixture.context, QUrl::fromLocalFile(source), QString(), false, {}).success);
        const QString package = fixture.files() + QStringLiteral("/a.txt.zip");
        QString error;
        QCOMPARE(CaseFileStore::archivePath(fixture.context, QStringLiteral("a.txt"), &error), package);
        QCOMPARE(error, QString());
        QFile::rename(package, fixture.root.path() + QStringLiteral("/moved.zip"));
        // The link leads to the very same package, which is complete and readable, so being a link
        // is the one reason for the refusal.
        QFile::link(fixture.root.path() + QStringLiteral("/moved.zip"), package);
        QCOMPARE(CaseFileStore::archivePath(fixture.context, QStringLiteral("a.txt"), &error), QString());
        QCOMPARE(error, QStringLiteral("Case file archive is missing, linked or is not a file: ") + package);
        QCOMPARE(CaseFileStore::archivePath(fixture.context, QStringLiteral(".."), &error), QString());
        QCOMPARE(error, QStringLiteral("Invalid case file name."));
    }
};

QTEST_GUILESS_MAIN(TestCaseFileStore)
#include "tst_casefilestore.moc"
