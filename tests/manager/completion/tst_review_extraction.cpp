// The unpacking of a sealed acquisition for its review, on real nested ZIP
// archives: the root-database rule, evidence and mail packages with their inner
// archives with and without a packaging report, a sealed case package with its
// password, a missing acquisition archive and a cancelled run.

#include "manager/review/ReviewExtraction.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "tests/manager/common/ManagerTestHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString CaseId = QStringLiteral("C-20261201-080000000UTC");
const QString Uid = QStringLiteral("A-20261201-090000000UTC");
const QString Database = Uid + QStringLiteral("-DB.sqlite");
const QString Report = QStringLiteral("acquisition-packaging-errors.json");

using Entries = QList<QPair<QString, QByteArray>>;
using ManagerTestHost::listing;

// A ZIP holding the entries under exactly the given names.
bool writeZip(const QString& path, const Entries& entries)
{
    QJsonArray list;
    for (const auto& entry : entries)
        list.append(QJsonObject{{"name", entry.first}, {"data", QString::fromLatin1(entry.second.toBase64())}});
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import base64, json, sys, warnings, zipfile
warnings.simplefilter('ignore')
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    for e in json.loads(sys.stdin.read()):
        z.writestr(e['name'], base64.b64decode(e['data']))
)"),
                                                      path});
    python.write(QJsonDocument(list).toJson());
    python.closeWriteChannel();
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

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

struct Workspace
{
    QTemporaryDir base;
    SessionInfo session{QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")};
    Storage storage{&session, base.filePath(QStringLiteral("data")), false};
    QStringList posted;
    QStringList statuses;
    bool cancel = false;
    ReviewExtraction::Result result;

    Workspace()
    {
        session.setUserEmail(QStringLiteral("investigator@example.test"));
        session.setCaseId(CaseId);
        session.setAcquisitionId(Uid);
        QDir().mkpath(storage.AcquisitionDirecotry());
    }

    QString acquisition(const QString& name = QString()) const
    {
        return name.isEmpty() ? storage.AcquisitionDirecotry() : storage.AcquisitionDirecotry() + '/' + name;
    }
    QString caseFile(const QString& name) const { return storage.CaseDirecotry() + '/' + name; }

    // The package entry of one record, sealed as asked.
    Entries package(const QString& id, Sealed sealed) const
    {
        if (sealed == Sealed::NoPackage)
            return {};
        Entries content;
        if (sealed == Sealed::Whole)
            content.append(
                {id + "-archive.zip", zipBytes(base.filePath("inner.zip"), {{"page.png", "png " + id.toUtf8()}})});
        else if (sealed == Sealed::EmptyInner)
            content.append({id + "-archive.zip", QByteArray()});
        else
            content.append({id + "-summary.json", "{}"});
        return {{"Evidences/" + id + ".zip", zipBytes(base.filePath("package.zip"), content)}};
    }

    bool sealAcquisition(const Entries& entries) const { return writeZip(storage.AcquisitionArchive(), entries); }

    void run(const QStringList& evidences, const QStringList& mails = {}, const QString& password = QString())
    {
        ReviewExtraction::Hooks hooks;
        hooks.cancelled = [this] { return cancel; };
        hooks.status = [this](const QString& text) { statuses.append(text); };
        hooks.setEvidenceId = [this](const QString& id) { session.setEvidenceId(id); };
        hooks.post = [this](const char* function) { posted.append(QLatin1String(function)); };
        ReviewExtraction::run(&storage, Uid, evidences, mails, password, hooks, &result);
    }
};

void touch(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReviewExtraction : public QObject
{
    Q_OBJECT

private slots:
    // An open database on disk is kept and its one root entry left out; any
    // other count of root entries stops the review before anything is unpacked.
    void rootDatabase_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("reviewOk");
        QTest::newRow("open, one root entry and a copy below")
            << true << QStringList{Database, "Evidences/" + Database} << true;
        QTest::newRow("open, the root entry twice") << true << QStringList{Database, "./" + Database} << false;
        QTest::newRow("open, no root entry") << true << QStringList{"Evidences/" + Database} << false;
        QTest::newRow("open, root entry in other letter case") << true << QStringList{Uid + "-db.sqlite"} << false;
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
        Entries sealed{{"page.txt", "page"}};
        for (const QString& entry : entries)
            sealed.append({entry, "sealed database"});
        QVERIFY(workspace.sealAcquisition(sealed));
        workspace.run({});

        QCOMPARE(workspace.result.reviewOk, reviewOk);
        QCOMPARE(QFileInfo::exists(workspace.acquisition("page.txt")), reviewOk);
        QCOMPARE(read(workspace.acquisition(Database)), open ? QByteArray("open database") : "sealed database");
        if (entries.contains("Evidences/" + Database))
            QCOMPARE(QFileInfo::exists(workspace.acquisition("Evidences/" + Database)), reviewOk);
        QVERIFY(workspace.posted.isEmpty());
    }

    // Without a packaging report any package that cannot be unpacked stops the
    // review; with one it becomes an issue, the review goes on and nothing
    // sealed is removed.
    void packages_data()
    {
        QTest::addColumn<bool>("report");
        QTest::addColumn<int>("evidence");
        QTest::addColumn<int>("mail");
        QTest::addColumn<bool>("reviewOk");
        QTest::addColumn<QStringList>("issues");
        const auto whole = int(Sealed::Whole);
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
        QTest::newRow("package missing, with report")
            << true << int(Sealed::NoPackage) << whole << true
            << QStringList{"Evidences/E-1.zip: " + package, "Evidences/E-1-archive.zip: " + inner};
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
        touch(workspace.caseFile(Uid + "-summary.json"), "summary");
        touch(workspace.caseFile(Uid + "-report.pdf"), "report");
        touch(workspace.acquisition(Uid + "-report.pdf"), "stale");
        workspace.run({"E-1"}, {"M-1"});

        QCOMPARE(workspace.result.reviewOk, reviewOk);
        QCOMPARE(workspace.result.packagingWarnings, report);
        QStringList seen = workspace.result.issues;
        seen.replaceInStrings(workspace.acquisition() + '/', QString());
        QCOMPARE(seen, issues);
        const QStringList unpacked = listing(workspace.acquisition());
        if (Sealed(evidence) == Sealed::Whole)
            QVERIFY(unpacked.contains("Evidences/E-1/page.png"));
        if (reviewOk && Sealed(mail) == Sealed::Whole)
            QVERIFY(unpacked.contains("Evidences/M-1/page.png"));
        // The inner archives go only after a review without packaging problems.
        if (Sealed(evidence) == Sealed::Whole)
            QCOMPARE(unpacked.contains("Evidences/E-1-archive.zip"), report);
        // The retained files beside the acquisition replace older copies, only
        // when the review goes on.
        QCOMPARE(read(workspace.acquisition(Uid + "-summary.json")), reviewOk ? QByteArray("summary") : QByteArray());
        QCOMPARE(read(workspace.acquisition(Uid + "-report.pdf")), reviewOk ? QByteArray("report") : "stale");
        QVERIFY(workspace.posted.isEmpty());
        if (Sealed(evidence) == Sealed::Whole)
            QVERIFY(!workspace.statuses.filter(QStringLiteral("Extracting Evidence\n1 of 1 - ")).isEmpty());
    }

    // A closed case: the case archive comes out of the sealed package with the
    // typed password, then the acquisition archive and the retained files out
    // of the case archive. A wrong password asks for it again and unpacks nothing.
    void sealedCase_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("reviewOk");
        QTest::newRow("right password") << "secret" << true;
        QTest::newRow("wrong password") << "guess" << false;
    }

    void sealedCase()
    {
        QFETCH(QString, password);
        QFETCH(bool, reviewOk);
        Workspace workspace;
        const QString staging = workspace.base.filePath(QStringLiteral("staging"));
        QDir().mkpath(staging);
        QVERIFY(writeZip(staging + '/' + Uid + "-archive.zip", {{Database, "sealed database"}, {"page.txt", "page"}}));
        touch(staging + '/' + Uid + "-summary.json", "summary");
        touch(staging + '/' + Uid + "-report.pdf", "report");
        const QString caseArchive = QFileInfo(workspace.storage.CaseArchive()).fileName();
        Bit7zWrapper archives;
        QVERIFY(archives.compressFiles(staging + '/' + caseArchive,
                                       {staging + '/' + Uid + "-archive.zip", staging + '/' + Uid + "-summary.json",
                                        staging + '/' + Uid + "-report.pdf"},
                                       QString(), {}));
        QVERIFY(archives.compressFiles(workspace.storage.CaseFinalArchive(), {staging + '/' + caseArchive},
                                       QStringLiteral("secret"), {}));
        workspace.run({}, {}, password);

        QCOMPARE(workspace.result.reviewOk, reviewOk);
        QCOMPARE(workspace.posted, reviewOk ? QStringList() : QStringList{"askOpenPassword"});
        QCOMPARE(QFileInfo::exists(workspace.acquisition("page.txt")), reviewOk);
        QCOMPARE(read(workspace.acquisition(Uid + "-summary.json")), reviewOk ? QByteArray("summary") : QByteArray());
        QCOMPARE(QFileInfo::exists(workspace.storage.AcquisitionArchive()), reviewOk);
    }

    void missingAcquisitionArchive()
    {
        Workspace workspace;
        workspace.run({"E-1"});
        QVERIFY(!workspace.result.reviewOk);
        QCOMPARE(workspace.posted, QStringList({"closeSpinner", "askOpenPassword"}));
        QCOMPARE(listing(workspace.acquisition()), QStringList());
    }

    // A cancelled run ends at once: no package is opened and no retained file
    // is copied; the open command then cleans up.
    void cancelledRunStops()
    {
        Workspace workspace;
        QVERIFY(workspace.sealAcquisition(Entries{{Database, "sealed database"}} +
                                          workspace.package("E-1", Sealed::Whole)));
        touch(workspace.caseFile(Uid + "-summary.json"), "summary");
        workspace.cancel = true;
        workspace.run({"E-1"});
        QVERIFY(!QFileInfo::exists(workspace.acquisition("Evidences/E-1")));
        QVERIFY(!QFileInfo::exists(workspace.acquisition(Uid + "-summary.json")));
        QVERIFY(workspace.posted.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReviewExtraction)
#include "tst_review_extraction.moc"
