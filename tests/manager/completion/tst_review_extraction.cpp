// The unpacking of a sealed acquisition for its review, on real nested ZIP
// archives: the root-database rule, evidence and mail packages with their inner
// archives with and without a packaging report, a sealed case package with its
// password, a missing acquisition archive, a cancelled run, and hostile packages
// refused before anything of them is written.

#include "manager/review/ReviewExtraction.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/logging/MessageLog.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "tests/manager/cases/CasePackageFixture.h"
#include "tests/manager/common/ManagerTestHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString CaseId = QStringLiteral("C-20261201-080000000UTC");
const QString Uid = QStringLiteral("A-20261201-090000000UTC");
// Qt's string comparison is case-sensitive, and the rootDatabase rows depend on that: the same
// name ending in "-db.sqlite" must not count as this database.
const QString Database = Uid + QStringLiteral("-DB.sqlite");
// Its presence among the sealed entries decides whether a package that fails to unpack stops the
// review or becomes an issue. The tests seal it with the content "[]", so an empty list of errors
// is enough to count as a report.
const QString Report = QStringLiteral("acquisition-packaging-errors.json");

using Entries = QList<QPair<QString, QByteArray>>;
using ManagerTestHost::listing;

// A ZIP holding the entries under exactly the given names; an entry whose name
// ends in "->" is a symbolic link to its data.
bool writeZip(const QString& path, const Entries& entries)
{
    // The entries travel to the script as JSON with base64 data, so names holding line breaks or
    // escape characters and arbitrary bytes arrive unchanged. Base64 is plain ASCII, which makes
    // the Latin-1 conversion lossless.
    QJsonArray list;
    // A list of pairs keeps order and repeated names, so one archive can hold the same entry
    // twice.
    for (const auto& entry : entries)
        list.append(QJsonObject{{"name", entry.first}, {"data", QString::fromLatin1(entry.second.toBase64())}});
    QProcess python;
    // Python's zipfile stores names such as "../escape.txt" or "./name" as given and merely warns
    // about duplicates, hence the warning filter. For a link the two characters "->" are cut off,
    // the Unix system code is set and the file mode 0o120777 (link, all permissions) goes into the
    // upper 16 bits of the attributes; the entry's data is then the link target.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import base64, json, sys, warnings, zipfile
warnings.simplefilter('ignore')
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    for e in json.loads(sys.stdin.read()):
        if e['name'].endswith('->'):
            info = zipfile.ZipInfo(e['name'][:-2])
            info.create_system = 3
            info.external_attr = 0o120777 << 16
            z.writestr(info, base64.b64decode(e['data']))
        else:
            z.writestr(e['name'], base64.b64decode(e['data']))
)"),
                                                      path});
    python.write(QJsonDocument(list).toJson());
    // The script reads its input to the end, so without closing the channel it would wait for more
    // and the call below would run into its timeout.
    python.closeWriteChannel();
    // A missing interpreter, a run of over 60 seconds, a crash and a Python exception (non-zero
    // exit code) all end up as false.
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// Builds an archive in memory by way of a scratch file, so that it can become an entry of another
// archive. The scratch file is removed again, and a failed write gives an empty array.
QByteArray zipBytes(const QString& scratch, const Entries& entries)
{
    if (!writeZip(scratch, entries))
        return {};
    QFile file(scratch);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    QFile::remove(scratch);
    return bytes;
}

// How one evidence or mail package is sealed.
enum class Sealed { Whole, NoInner, EmptyInner, NoPackage };

// One review on a temporary folder of its own. Declaration order matters: storage is built from
// the path of base and the address of session, so both must come first, and destruction in reverse
// order takes storage away before them.
struct Workspace
{
    QTemporaryDir base;
    SessionInfo session{QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")};
    Storage storage{&session, base.filePath(QStringLiteral("data")), false};
    QString uid;
    QStringList statuses;
    bool cancel = false;
    ReviewExtraction::Result result;

    // The ids are put into the session before the first path is asked of storage, which was built
    // with a pointer to this session while they were still unset. The mkpath call also creates
    // missing parent folders, so tests can place files at once.
    explicit Workspace(const QString& caseId = CaseId, const QString& acquisitionId = Uid) : uid(acquisitionId)
    {
        session.setUserEmail(QStringLiteral("investigator@example.test"));
        session.setCaseId(caseId);
        session.setAcquisitionId(acquisitionId);
        QDir().mkpath(storage.AcquisitionDirecotry());
    }

    // Without a name this is the acquisition folder itself, which the tests list or strip from
    // reported paths.
    QString acquisition(const QString& name = QString()) const
    {
        return name.isEmpty() ? storage.AcquisitionDirecotry() : storage.AcquisitionDirecotry() + '/' + name;
    }
    QString caseFile(const QString& name) const { return storage.CaseDirecotry() + '/' + name; }

    // The package entry of one record, sealed as asked; the inner archive holds
    // the entries given, else one page.
    Entries package(const QString& id, Sealed sealed, const Entries& inner = {}) const
    {
        // No entry at all, so adding the result to the sealed entries leaves the acquisition
        // archive without this package.
        if (sealed == Sealed::NoPackage)
            return {};
        Entries content;
        // Archives are built from the inside out. For "E-1" sealed whole, page.png goes into
        // E-1-archive.zip, that into E-1.zip, and the result is returned as the entry
        // "Evidences/E-1.zip".
        if (sealed == Sealed::Whole)
            content.append(
                {id + "-archive.zip", zipBytes(base.filePath("inner.zip"),
                                               inner.isEmpty() ? Entries{{"page.png", "png " + id.toUtf8()}} : inner)});
        else if (sealed == Sealed::EmptyInner)
            content.append({id + "-archive.zip", QByteArray()});
        else
            content.append({id + "-summary.json", "{}"});
        // The outer archive opens in each of the three remaining cases; for EmptyInner it holds an
        // inner archive of zero bytes, and for NoInner just a summary, so the failure lies one
        // level deeper than with NoPackage.
        return {{"Evidences/" + id + ".zip", zipBytes(base.filePath("package.zip"), content)}};
    }

    bool sealAcquisition(const Entries& entries) const { return writeZip(storage.AcquisitionArchive(), entries); }

    // Runs the extraction with hooks bound to this workspace and leaves the outcome in result. The
    // tests call it once per workspace, after everything on disk is in place, so result and
    // statuses belong to a single run.
    void run(const QStringList& evidences, const QStringList& mails = {}, const QString& password = QString())
    {
        ReviewExtraction::Hooks hooks;
        // The flag is read afresh on every call of the hook, so a test that wants a cancelled run
        // has to set it before calling run.
        hooks.cancelled = [this] { return cancel; };
        hooks.status = [this](const QString& text) { statuses.append(text); };
        // Writes into the same session that storage points to, so both see the evidence id chosen
        // by the extraction.
        hooks.setEvidenceId = [this](const QString& id) { session.setEvidenceId(id); };
        ReviewExtraction::run(&storage, uid, evidences, mails, password, hooks, &result);
    }
};

// Creates missing parent folders first, so nested paths work. QVERIFY in a helper records the
// failure and returns from the helper alone; the calling test continues.
void touch(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing file reads as an empty array, so the tests compare with QByteArray() where a file must
// not have been written.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lines of the main log that are no record of their own or hold a control
// character.
QStringList brokenLogLines(qint64 from)
{
    // A record starts with its level, a colon, and a time stamp of eight and nine digits. If
    // "line\nbreak.png" were logged raw, its second half "break.png" would stand on a line of its
    // own and fail this match.
    static const QRegularExpression record(QStringLiteral("^(Debug|Info|Warning|Critical|Fatal): \\d{8}-\\d{9} "));
    QStringList broken;
    // Splitting drops the empty piece after the final line break, which would otherwise be
    // reported as broken.
    for (const QString& line : ManagerTestHost::logText(from).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Covers the control characters below 0x20, tabs and carriage returns included, and the
        // range 0x7F to 0x9F. The line break cannot show up here because the text was split at it;
        // the pattern below catches its effect.
        const bool control = std::any_of(line.cbegin(), line.cend(), [](QChar c) {
            return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
        });
        if (control || !record.match(line).hasMatch())
            broken.append(line);
    }
    return broken;
}

// Where a hostile entry lies in the review's nested packages.
enum class Hostile { InnerArchive, InnerArchiveWithReport, EvidencePackage, AcquisitionArchive, SealedCase };

} // namespace

// Each data row works in a fresh Workspace, so rows share no files of the review. What they do
// share is the main log, which is why tests that inspect it note its size before the run and read
// from there on.
class TestReviewExtraction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logFolder;

private slots:
    // The log must be open and logging switched on before the first test, since sealedCase expects
    // records in it and hostilePackagesAreRefused scans it.
    void initTestCase()
    {
        QVERIFY(ManagerTestHost::openMainLog(m_logFolder.filePath(QStringLiteral("main-log.txt"))));
        MessageLog::setLogging(true);
    }

    // Runs while m_logFolder still exists, so the log is closed before its folder is deleted with
    // the test object.
    void cleanupTestCase() { ManagerTestHost::closeMainLog(); }

    // An open database on disk is kept and its one root entry left out; any
    // other count of root entries stops the review before anything is unpacked.
    void rootDatabase_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("reviewOk");
        // The copy under Evidences is not in the root, so the count is one. The copy is unpacked
        // while the root entry is skipped.
        QTest::newRow("open, one root entry and a copy below")
            << true << QStringList{Database, "Evidences/" + Database} << true;
        // "./" followed by the name denotes the same root file, so this makes two root entries
        // although the stored names differ.
        QTest::newRow("open, the root entry twice") << true << QStringList{Database, "./" + Database} << false;
        QTest::newRow("open, no root entry") << true << QStringList{"Evidences/" + Database} << false;
        // Differs from the expected name in letter case alone, so the count of matching root
        // entries is zero and the review stops.
        QTest::newRow("open, root entry in other letter case") << true << QStringList{Uid + "-db.sqlite"} << false;
        // With no open database there is nothing to protect, so the sealed one is written like any
        // other entry.
        QTest::newRow("not on disk: unpacked whole") << false << QStringList{Database} << true;
    }

    void rootDatabase()
    {
        QFETCH(bool, open);
        QFETCH(QStringList, entries);
        QFETCH(bool, reviewOk);
        Workspace workspace;
        if (open)
            touch(workspace.acquisition(Database), "open database");
        // page.txt is in every archive of this test and has no rule of its own, so its presence
        // afterwards shows whether unpacking took place.
        Entries sealed{{"page.txt", "page"}};
        for (const QString& entry : entries)
            sealed.append({entry, "sealed database"});
        QVERIFY(workspace.sealAcquisition(sealed));
        workspace.run({});

        QCOMPARE(workspace.result.reviewOk, reviewOk);
        QCOMPARE(QFileInfo::exists(workspace.acquisition("page.txt")), reviewOk);
        // An open database must keep its content in the rows that succeed and in those that stop;
        // the sealed content may appear only where none was open.
        QCOMPARE(read(workspace.acquisition(Database)), open ? QByteArray("open database") : "sealed database");
        if (entries.contains("Evidences/" + Database))
            QCOMPARE(QFileInfo::exists(workspace.acquisition("Evidences/" + Database)), reviewOk);
        QCOMPARE(workspace.result.password, ReviewExtraction::PasswordRequest::None);
    }

    // Without a packaging report any package that cannot be unpacked stops the
    // review; with one it becomes an issue, the review goes on and nothing
    // sealed is removed.
    void packages_data()
    {
        QTest::addColumn<bool>("report");
        // The Sealed values travel through the data table as int and are cast back in the test.
        QTest::addColumn<int>("evidence");
        QTest::addColumn<int>("mail");
        QTest::addColumn<bool>("reviewOk");
        QTest::addColumn<QStringList>("issues");
        const auto whole = int(Sealed::Whole);
        // These texts are compared word for word, each preceded by the path of the archive it
        // concerns and a colon.
        const QString package = QStringLiteral("The evidence package could not be extracted. Available retained "
                                               "files will still be shown.");
        const QString inner = QStringLiteral("The inner evidence archive could not be extracted. Its preview or "
                                             "files may be unavailable.");
        const QString mailInner = QStringLiteral("The inner mail evidence archive could not be extracted. Its "
                                                 "preview or files may be unavailable.");
        QTest::newRow("sealed whole") << false << whole << whole << true << QStringList();
        QTest::newRow("sealed whole, with report") << true << whole << whole << true << QStringList();
        QTest::newRow("inner archive missing") << false << int(Sealed::NoInner) << whole << false << QStringList();
        QTest::newRow("inner archive missing, with report")
            << true << int(Sealed::NoInner) << whole << true << QStringList{"Evidences/E-1-archive.zip: " + inner};
        QTest::newRow("inner archive empty, with report")
            << true << int(Sealed::EmptyInner) << whole << true << QStringList{"Evidences/E-1-archive.zip: " + inner};
        QTest::newRow("package missing") << false << int(Sealed::NoPackage) << whole << false << QStringList();
        // One missing package gives two issues in a fixed order: first the package itself, then
        // the inner archive that could not come out of it.
        QTest::newRow("package missing, with report")
            << true << int(Sealed::NoPackage) << whole << true
            << QStringList{"Evidences/E-1.zip: " + package, "Evidences/E-1-archive.zip: " + inner};
        // The evidence package is whole here, so its files are expected on disk even though the
        // mail package then stops the review.
        QTest::newRow("mail inner archive missing") << false << whole << int(Sealed::NoInner) << false << QStringList();
        QTest::newRow("mail inner archive missing, with report")
            << true << whole << int(Sealed::NoInner) << true << QStringList{"Evidences/M-1-archive.zip: " + mailInner};
    }

    void packages()
    {
        QFETCH(bool, report);
        QFETCH(int, evidence);
        QFETCH(int, mail);
        QFETCH(bool, reviewOk);
        QFETCH(QStringList, issues);
        Workspace workspace;
        Entries sealed{{Database, "sealed database"}};
        if (report)
            sealed.append({Report, "[]"});
        sealed += workspace.package("E-1", Sealed(evidence));
        sealed += workspace.package("M-1", Sealed(mail));
        QVERIFY(workspace.sealAcquisition(sealed));
        // The case folder holds both retained files, while the acquisition folder starts with an
        // old report and no summary. That lets the checks tell replacing a file from adding one.
        touch(workspace.caseFile(Uid + "-summary.json"), "summary");
        touch(workspace.caseFile(Uid + "-report.pdf"), "report");
        touch(workspace.acquisition(Uid + "-report.pdf"), "stale");
        workspace.run({"E-1"}, {"M-1"});

        QCOMPARE(workspace.result.reviewOk, reviewOk);
        QCOMPARE(workspace.result.packagingWarnings, report);
        // Issues carry full paths below a temporary folder, so the prefix is removed from a copy
        // before comparing. The list stays ordered, and a missing or extra issue fails too.
        QStringList seen = workspace.result.issues;
        seen.replaceInStrings(workspace.acquisition() + '/', QString());
        QCOMPARE(seen, issues);
        const QStringList unpacked = listing(workspace.acquisition());
        // Checked whatever the outcome, because evidence is unpacked before mail and stays in
        // place when a later package fails.
        if (Sealed(evidence) == Sealed::Whole)
            QVERIFY(unpacked.contains("Evidences/E-1/page.png"));
        // Needs reviewOk as well: when the evidence package stops the review, the mail package is
        // not expected to have been unpacked.
        if (reviewOk && Sealed(mail) == Sealed::Whole)
            QVERIFY(unpacked.contains("Evidences/M-1/page.png"));
        // The inner archive stays beside its files: the review lists it.
        if (Sealed(evidence) == Sealed::Whole)
            QVERIFY(unpacked.contains("Evidences/E-1-archive.zip"));
        // The retained files beside the acquisition replace older copies, only
        // when the review goes on.
        QCOMPARE(read(workspace.acquisition(Uid + "-summary.json")), reviewOk ? QByteArray("summary") : QByteArray());
        // After a stopped review the older report must still be there, neither replaced nor
        // removed.
        QCOMPARE(read(workspace.acquisition(Uid + "-report.pdf")), reviewOk ? QByteArray("report") : "stale");
        QCOMPARE(workspace.result.password, ReviewExtraction::PasswordRequest::None);
        // Evidence and mail are counted separately: with one of each, the evidence status reads "1
        // of 1" and not "1 of 2". The text after the dash is left open.
        if (Sealed(evidence) == Sealed::Whole)
            QVERIFY(!workspace.statuses.filter(QStringLiteral("Extracting Evidence\n1 of 1 - ")).isEmpty());
    }

    // A closed case: the case archive comes out of the sealed package with the
    // typed password, then the acquisition archive and the retained files out
    // of the case archive. Without a password, or with a wrong one, nothing is
    // unpacked and the password is asked for, a wrong one said to be wrong and
    // logged as refused (never the password itself).
    void sealedCase_data()
    {
        // The empty password stands for none given. An empty logged text means that no particular
        // record is looked for.
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("logged"); // an Info record
        using Request = ReviewExtraction::PasswordRequest;
        QTest::newRow("right password") << "secret" << int(Request::None) << QString();
        QTest::newRow("no password") << "" << int(Request::Needed)
                                     << "Acquisition review asks for the password of the sealed case package";
        QTest::newRow("wrong password") << "guess-7f3a" << int(Request::Refused)
                                        << "Acquisition review refused the password given for the sealed case package";
    }

    void sealedCase()
    {
        QFETCH(QString, password);
        QFETCH(int, request);
        QFETCH(QString, logged);
        const bool reviewOk = request == int(ReviewExtraction::PasswordRequest::None);
        Workspace workspace;
        // Staging lies beside the storage's data folder, so the plain files prepared here cannot
        // be taken for unpacked ones.
        const QString staging = workspace.base.filePath(QStringLiteral("staging"));
        QDir().mkpath(staging);
        QVERIFY(writeZip(staging + '/' + Uid + "-archive.zip", {{Database, "sealed database"}, {"page.txt", "page"}}));
        touch(staging + '/' + Uid + "-summary.json", "summary");
        touch(staging + '/' + Uid + "-report.pdf", "report");
        // The case archive gets the file name that storage expects, since the extraction has to
        // find it under that name inside the sealed package.
        const QString caseArchive = QFileInfo(workspace.storage.CaseArchive()).fileName();
        Bit7zWrapper archives;
        // Two layers are built: this case archive, without a password, holds the acquisition
        // archive and the retained files, and the sealed package below wraps it with the password
        // "secret".
        QVERIFY(archives.compressFiles(staging + '/' + caseArchive,
                                       {staging + '/' + Uid + "-archive.zip", staging + '/' + Uid + "-summary.json",
                                        staging + '/' + Uid + "-report.pdf"},
                                       QString(), {}));
        QVERIFY(archives.compressFiles(workspace.storage.CaseFinalArchive(), {staging + '/' + caseArchive},
                                       QStringLiteral("secret"), {}));
        // Taken after the archives are built, so that records written while building them are not
        // searched.
        const qint64 from = ManagerTestHost::logSize();
        workspace.run({}, {}, password);

        QCOMPARE(workspace.result.reviewOk, reviewOk);
        QCOMPARE(int(workspace.result.password), request);
        const QString log = ManagerTestHost::logText(from);
        if (!logged.isEmpty()) {
            // Exactly one matching record is required, so both a missing and a repeated message
            // fail. It must be of level Info and name the sealed package.
            const QStringList lines = log.split(QLatin1Char('\n')).filter(logged);
            QVERIFY2(lines.size() == 1 && lines.first().startsWith(QLatin1String("Info: ")), qPrintable(log));
            QVERIFY2(lines.first().contains(QFileInfo(workspace.storage.CaseFinalArchive()).fileName()),
                     qPrintable(lines.first()));
        }
        // The guard is needed because every string contains the empty one. The check covers the
        // right password as well as the wrong one.
        if (!password.isEmpty())
            QVERIFY2(!log.contains(password), qPrintable(log));
        QCOMPARE(QFileInfo::exists(workspace.acquisition("page.txt")), reviewOk);
        QCOMPARE(read(workspace.acquisition(Uid + "-summary.json")), reviewOk ? QByteArray("summary") : QByteArray());
        // After a successful run the acquisition archive itself also remains on disk, not just the
        // files from it.
        QCOMPARE(QFileInfo::exists(workspace.storage.AcquisitionArchive()), reviewOk);
    }

    // A package whose names the import refuses, or that the extraction refuses
    // (links, paths out of the folder, entries larger than they declare), stops
    // the review with the reason, whatever the packaging report says: nothing of
    // it is written, no password is asked for, and no log record is split by a
    // name.
    void hostilePackagesAreRefused_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("variant"); // of the sealed case package
        QTest::addColumn<QString>("refused"); // the package named in the refusal
        QTest::addColumn<QString>("reason");
        // The name holds a real line break, while the expected reasons spell it as a backslash and
        // an n, so the refusal stays on one line.
        const QString lineBreak = QStringLiteral("line\nbreak.png");
        const QString inner = QStringLiteral("E-1-archive.zip");
        QTest::newRow("line break in an inner archive")
            << int(Hostile::InnerArchive) << Entries{{"page.png", "png"}, {lineBreak, "png"}} << QString() << inner
            << "unsafe entry: line\\nbreak.png";
        // A report turns a package that cannot be unpacked into an issue, but this row shows that
        // it does not soften a refusal.
        QTest::newRow("line break in an inner archive, with packaging report")
            << int(Hostile::InnerArchiveWithReport) << Entries{{lineBreak, "png"}} << QString() << inner
            << "unsafe entry: line\\nbreak.png";
        QTest::newRow("escape sequence in an inner archive")
            << int(Hostile::InnerArchive) << Entries{{"\x1b[2Jpage.png", "png"}} << QString() << inner
            << "unsafe entry: \\x1b[2Jpage.png";
        // The helper strips "->", so the refusal names page.png; the path given as data is the
        // target of the link.
        QTest::newRow("link in an inner archive")
            << int(Hostile::InnerArchive) << Entries{{"page.png->", "/etc/passwd"}} << QString() << inner
            << "unsafe entry: page.png";
        // The package also holds E-1-archive.zip, added in the test. On a file system that ignores
        // letter case the two would be one file, the second overwriting the first.
        QTest::newRow("letter-case twins in an evidence package")
            << int(Hostile::EvidencePackage) << Entries{{"e-1-archive.zip", "twin"}} << QString()
            << QStringLiteral("E-1.zip") << "entries that differ only in letter case: e-1-archive.zip";
        QTest::newRow("line break in the acquisition archive")
            << int(Hostile::AcquisitionArchive) << Entries{{"Evidences/" + lineBreak, "png"}} << QString()
            << Uid + "-archive.zip"
            << "unsafe entry: Evidences/line\\nbreak.png";
        QTest::newRow("parent entry in the acquisition archive")
            << int(Hostile::AcquisitionArchive) << Entries{{"../escape.txt", "out"}} << QString()
            << Uid + "-archive.zip"
            << "unsafe entry: ../escape.txt";
        // Rows for a sealed case leave the entries empty, because the fixture builds the whole
        // package from the variant text.
        QTest::newRow("parent entry in the sealed case package") << int(Hostile::SealedCase) << Entries() << "dotdot"
                                                                 << "C-20261218-1.zip"
                                                                 << "unsafe entry: ../escape.txt";
        QTest::newRow("link in the sealed case package") << int(Hostile::SealedCase) << Entries() << "link"
                                                         << "C-20261218-1.zip"
                                                         << "unsafe entry: C-20261218-1-link";
        QTest::newRow("case archive that holds more than it declares")
            << int(Hostile::SealedCase) << Entries() << "bomb"
            << "C-20261218-1.zip"
            << "the entry holds more data than it declares: C-20261218-1-archive.zip";
        // Here the sealed package itself is accepted and the acquisition archive inside it is
        // refused, so the case archive may exist afterwards, unlike in the other sealed rows.
        QTest::newRow("line break in the acquisition archive of a sealed case")
            << int(Hostile::SealedCase) << Entries() << "acqname:Evidences/" + lineBreak
            << "A-20261218-100000001UTC-archive.zip"
            << "unsafe entry: Evidences/line\\nbreak.png";
    }

    void hostilePackagesAreRefused()
    {
        QFETCH(int, where);
        QFETCH(Entries, entries);
        QFETCH(QString, variant);
        QFETCH(QString, refused);
        QFETCH(QString, reason);
        const auto hostile = Hostile(where);
        const bool sealedCase = hostile == Hostile::SealedCase;
        // The session ids have to match those inside the fixture's package, since storage and the
        // extraction look for files under these names.
        Workspace workspace(sealedCase ? QStringLiteral("C-20261218-1") : CaseId,
                            sealedCase ? QStringLiteral("A-20261218-100000001UTC") : Uid);
        if (sealedCase) {
            const QString packages = workspace.base.filePath(QStringLiteral("packages"));
            QVERIFY(CasePackageFixture::make(packages, QStringLiteral("C-20261218-1"), QString(), variant));
            // The package is copied to the place where storage expects the sealed case.
            // QFile::copy does not overwrite, so an existing file there would fail the test.
            QVERIFY(QFile::copy(packages + QStringLiteral("/C-20261218-1.zip"), workspace.storage.CaseFinalArchive()));
        } else {
            Entries sealed{{Database, "sealed database"}};
            if (hostile == Hostile::InnerArchiveWithReport)
                sealed.append({Report, "[]"});
            if (hostile == Hostile::AcquisitionArchive)
                sealed += entries;
            if (hostile == Hostile::EvidencePackage) {
                // Keeps the entry name "Evidences/E-1.zip" and swaps its content for an archive
                // holding both spellings of the inner name.
                Entries package = workspace.package("E-1", Sealed::Whole);
                package.first().second =
                    zipBytes(workspace.base.filePath("twins.zip"), Entries{{"E-1-archive.zip", "inner"}} + entries);
                sealed += package;
            } else {
                // For the acquisition archive row the refused entry was already added above at the
                // outer level, so the evidence package falls back to its ordinary page and gives
                // no second cause for refusal.
                sealed += workspace.package("E-1", Sealed::Whole,
                                            hostile == Hostile::AcquisitionArchive ? Entries() : entries);
            }
            QVERIFY(workspace.sealAcquisition(sealed));
        }
        const qint64 from = ManagerTestHost::logSize();
        workspace.run(sealedCase ? QStringList() : QStringList{"E-1"});

        QVERIFY(!workspace.result.reviewOk);
        // A refusal must not look like a password problem, or the user would be asked for a
        // password that cannot help.
        QCOMPARE(workspace.result.password, ReviewExtraction::PasswordRequest::None);
        QCOMPARE(workspace.result.refusal,
                 QStringLiteral("The package %1 was refused and nothing of it was unpacked: %2").arg(refused, reason));
        // Nothing of the refused package is written.
        const QStringList written = listing(workspace.storage.UserDirecotry());
        // The trailing slash limits this to files inside the evidence folder; the inner archive
        // beside that folder may remain.
        if (hostile == Hostile::InnerArchive || hostile == Hostile::InnerArchiveWithReport)
            QVERIFY2(written.filter(QStringLiteral("/Evidences/E-1/")).isEmpty(), qPrintable(written.join(' ')));
        // The first filter ignores letter case to catch both twins; the second leaves out the
        // acquisition archive, which has the same ending but lies outside Evidences.
        if (hostile == Hostile::EvidencePackage)
            QVERIFY2(
                written.filter(QStringLiteral("-archive.zip"), Qt::CaseInsensitive).filter("/Evidences/").isEmpty(),
                qPrintable(written.join(' ')));
        // One refused entry rejects the entire archive, so even the ordinary E-1.zip in it must
        // not appear.
        if (hostile == Hostile::AcquisitionArchive)
            QVERIFY2(written.filter(QStringLiteral("/Evidences/")).isEmpty(), qPrintable(written.join(' ')));
        if (sealedCase && variant != QLatin1String("bomb"))
            QVERIFY2(written.filter(QStringLiteral("/Evidences/")).isEmpty(), qPrintable(written.join(' ')));
        // A refused sealed package gives up not even the case archive.
        if (sealedCase && !variant.startsWith(QLatin1String("acqname:")))
            QVERIFY(!QFileInfo::exists(workspace.storage.CaseArchive()));
        // Applies to every row: whatever was written, no name on disk carries a raw line break or
        // escape character.
        for (const QString& path : written)
            QVERIFY2(!path.contains(QLatin1Char('\n')) && !path.contains(QChar(0x1b)), qPrintable(path));
        // The entry "../escape.txt" would land one level above the folder it is unpacked into, so
        // it is looked for above the user folder and above the acquisition folder.
        QVERIFY(!QFileInfo::exists(workspace.storage.UserDirecotry() + QStringLiteral("/../escape.txt")));
        QVERIFY(!QFileInfo::exists(workspace.acquisition(QStringLiteral("../escape.txt"))));
        QCOMPARE(brokenLogLines(from), QStringList());
    }

    // Neither an acquisition archive nor a sealed case package is placed here. The run then asks
    // for a password instead of reporting a refusal, and leaves the acquisition folder empty.
    void missingAcquisitionArchive()
    {
        Workspace workspace;
        workspace.run({"E-1"});
        QVERIFY(!workspace.result.reviewOk);
        QCOMPARE(workspace.result.password, ReviewExtraction::PasswordRequest::Needed);
        QCOMPARE(listing(workspace.acquisition()), QStringList());
    }

    // A cancelled run ends at once: no package is opened and no retained file
    // is copied; the open command then cleans up.
    void cancelledRunStops()
    {
        Workspace workspace;
        // The archive and its package are sound, so nothing but the cancellation can keep the
        // evidence folder from appearing.
        QVERIFY(workspace.sealAcquisition(Entries{{Database, "sealed database"}} +
                                          workspace.package("E-1", Sealed::Whole)));
        touch(workspace.caseFile(Uid + "-summary.json"), "summary");
        workspace.cancel = true;
        workspace.run({"E-1"});
        QVERIFY(!QFileInfo::exists(workspace.acquisition("Evidences/E-1")));
        QVERIFY(!QFileInfo::exists(workspace.acquisition(Uid + "-summary.json")));
        QCOMPARE(workspace.result.password, ReviewExtraction::PasswordRequest::None);
    }
};

// The tests need no window, so a main function with a plain core application is enough. The moc
// output is included below it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestReviewExtraction)
#include "tst_review_extraction.moc"
