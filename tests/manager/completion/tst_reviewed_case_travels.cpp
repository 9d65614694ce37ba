// A reviewed case travels as an investigator carries it, through the
// controller: an acquisition (the stub browser) with two sealed evidences, its
// review in the real browser (closed over its channel with its clean-up run, or
// cut off by the end of the case manager with the unpacked copy left whole),
// the case closed with a password, exported, imported into a fresh data folder,
// verified, and the imported acquisition reviewed again. The main window shows
// of every evidence after the import what it showed before the close, and the
// review unpacks the same evidence files.

#include "manager/control/KalventController.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/library/SessionVariables.h"
#include "core/logging/MessageLog.h"
#include "core/records/BlockChain.h"
#include "core/records/Event.h"
#include "core/records/Evidence.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/sealing/Telemetry.h"
#include "manager/integrity/IntegrityVerifier.h"
#include "manager/settings/Configuration.h"
#include "shared/useractivity/Logger.h"
#include "tests/browser/review/TimelineFixtures.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString Domain = QStringLiteral("travels.test");
const QString Email = QStringLiteral("investigator@example.test");
const QString Placeholder = QStringLiteral("A-20000101-000000000UTC");
const QString CasePassword = QStringLiteral("case pw 7");

void touch(const QString& path, const QByteArray& bytes = "x")
{
    QVERIFY(ManagerTestHost::writeFile(path, bytes));
}

struct SealedEvidence
{
    QString id;
    Enums::EvidenceType type;
    QString url;
    QString comment;
};

const QList<SealedEvidence> Evidences{{QStringLiteral("E-20261205-100001000UTC"), Enums::EvidenceType::Screenshot,
                                       QStringLiteral("http://127.0.0.1:8080/page.html"), QStringLiteral("first shot")},
                                      {QStringLiteral("E-20261205-100002000UTC"), Enums::EvidenceType::FileDownload,
                                       QStringLiteral("http://localhost:8081/report.csv"), QString()}};

// One file of the evidence recorded in the chain of custody and the evidence table.
// The forms of the chain of custody beside the database that the browser
// writes each row to: the "User-Activity" table and its page.
struct CustodyForms
{
    LoggerText text;
    LoggerHtml page;
    void log(const Event& event)
    {
        text.Log(event);
        page.Log(event);
    }
};

void recordEvidenceFile(AcquisitionDatabase* database, CustodyForms& forms, const QSharedPointer<SessionInfo>& session,
                        const QString& acquisitionFolder, const SealedEvidence& evidence, const QString& path,
                        Enums::EvidenceType type, const QString& url, const char* description)
{
    EvidenceFile file(path, acquisitionFolder, type, evidence.id);
    Event event(Enums::EventType::System, QString::fromLatin1(description), url, QString(),
                QStringLiteral("Mozilla/5.0 travels"), QString(), QStringLiteral("Travels page"), QString(), &file,
                evidence.type);
    QVERIFY(database->AddChainOfCustody(&event, QStringLiteral("127.0.0.1")));
    QVERIFY(database->AddEvidence(&event, session));
    forms.log(event);
}

// A sealed evidence as the browser leaves it: its package holding the evidence
// archive (the evidence's files, each with its summary, and their hash list) with the archive's
// summary and blockchain receipt, which lie beside the package too, and the
// evidence's rows; its folder is gone.
void sealEvidence(const Storage& storage, AcquisitionDatabase* database, CustodyForms& forms,
                  const QSharedPointer<SessionInfo>& session, const SealedEvidence& evidence)
{
    const QString acquisitionFolder = storage.AcquisitionDirecotry();
    const QString base = storage.EvidenceRootDirectory() + QLatin1Char('/') + evidence.id;
    const QString screenshot = base + QLatin1Char('/') + evidence.id + QStringLiteral("-Screenshot-A4.png");
    QVERIFY(QDir().mkpath(base));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(evidence.type == Enums::EvidenceType::Screenshot ? Qt::darkCyan : Qt::darkYellow);
    QVERIFY(picture.save(screenshot));
    touch(base + QLatin1Char('/') + evidence.id + QStringLiteral("-Screenshot-A4-summary.json"), "{\"png\": 1}");
    touch(base + QLatin1Char('/') + evidence.id + QStringLiteral("-PageSource.txt"), "<html>travels</html>");
    touch(base + QLatin1Char('/') + evidence.id + QStringLiteral("-PageSource-summary.json"), "{\"source\": 1}");
    const QString page = Evidences.first().url;
    recordEvidenceFile(database, forms, session, acquisitionFolder, evidence, screenshot,
                       Enums::EvidenceType::Screenshot, page, "ScreenShot taken (PNG)");
    // Every file of the evidence has its row, as the browser writes them.
    for (const QString& suffix : {QStringLiteral("-Screenshot-A4-summary.json"), QStringLiteral("-PageSource.txt"),
                                  QStringLiteral("-PageSource-summary.json")})
        recordEvidenceFile(database, forms, session, acquisitionFolder, evidence,
                           base + QLatin1Char('/') + evidence.id + suffix, Enums::EvidenceType::Summary, page,
                           "Evidence summary saved (JSON)");
    if (evidence.type == Enums::EvidenceType::FileDownload) {
        const QString download = base + QStringLiteral("/20261205-100002001UTC.csv");
        touch(download, "a,b\n1,2\n");
        touch(download + QStringLiteral("-summary.json"), "{\"csv\": 1}");
        recordEvidenceFile(database, forms, session, acquisitionFolder, evidence, download,
                           Enums::EvidenceType::FileDownload, evidence.url, "File Download");
        recordEvidenceFile(database, forms, session, acquisitionFolder, evidence,
                           download + QStringLiteral("-summary.json"), Enums::EvidenceType::Summary, evidence.url,
                           "Evidence summary saved (JSON)");
    }
    const QString hashList = base + QLatin1Char('/') + evidence.id + QStringLiteral("-hashlist.txt");
    QVERIFY(AcquisitionHashList::CreateHashList(hashList, true, {}));
    recordEvidenceFile(database, forms, session, acquisitionFolder, evidence, hashList, Enums::EvidenceType::Hash, page,
                       "Evidence hash list saved");
    const QString archive = base + QStringLiteral("-archive.zip");
    Bit7zWrapper archives;
    QVERIFY(archives.compressDirectory(base, archive, QString(), {}));
    const FileInfo archiveRecord(QFileInfo(archive), nullptr, false);
    const QString summary = archiveRecord.saveSummaryJson(base, QString(), session.data(), false, QString(), QString(),
                                                          QString(), QString(), false);
    QVERIFY(!summary.isEmpty());
    QFile summaryFile(summary);
    QVERIFY(summaryFile.open(QIODevice::ReadOnly));
    const QString summaryHash = QCryptographicHash::hash(summaryFile.readAll(), QCryptographicHash::Sha256).toHex();
    const QJsonObject transaction{{"BlockchainName", "Stand-in Chain"},
                                  {"TransactionID", QString(summaryHash).replace(0, 4, "7777")},
                                  {"EvidenceID", evidence.id},
                                  {"SubmittedHash", summaryHash},
                                  {"ExplorerUrl", "http://127.0.0.1:1/timestamp/tx/"},
                                  {"Status", "timestamped"}};
    const QString receipt = base + BlockChain::RawFileSuffix;
    touch(receipt, QJsonDocument(QJsonObject{{"Status", "success"}, {"res0", transaction}}).toJson());
    recordEvidenceFile(database, forms, session, acquisitionFolder, evidence, archive, Enums::EvidenceType::Archive,
                       page, "Evidence archive saved");
    recordEvidenceFile(database, forms, session, acquisitionFolder, evidence, summary, Enums::EvidenceType::Summary,
                       page, "Evidence archive summary saved (JSON)");
    const QString package = base + QStringLiteral(".zip");
    QVERIFY(archives.compressFiles(package, {archive, summary, receipt}, QString(), {}));
    recordEvidenceFile(database, forms, session, acquisitionFolder, evidence, package, Enums::EvidenceType::Archive,
                       page, "Evidence package saved");
    if (!evidence.comment.isEmpty())
        QVERIFY(AcquisitionMetaOperations::AddEvidenceMeta(database, evidence.id, evidence.comment));
    QVERIFY(QDir(base).removeRecursively());
}

} // namespace

class TestReviewedCaseTravels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    StandinServer m_standin;
    ManagerTestHost::Controller m_host;
    QString m_fixture;
    int m_serial = 0;

    QProcess* browser() const { return m_host->browserProcess(); }
    QString runsFile() const { return m_home.filePath(QStringLiteral("runs.jsonl")); }

    QObject* shown(const char* name) const
    {
        for (QObject* child : m_host->mainWindowObject()->findChildren<QObject*>(QLatin1String(name)))
            if (child->property("visible").toBool())
                return child;
        return nullptr;
    }

    void closeDialogs()
    {
        QObject* window = m_host->mainWindowObject();
        window->setProperty("pendingReviewPrompt", false);
        for (const char* name : {"confirmation", "acquisitionWarnings", "confirmation2", "spinner"})
            while (QObject* popup = shown(name)) {
                QMetaObject::invokeMethod(popup, "close");
                QCoreApplication::processEvents();
            }
    }

    // The program folder's browser: the stub, or a link to the real program.
    static bool installBrowser(bool real)
    {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-browser");
        QFile::remove(program);
        if (real)
            return QFile::link(TestSupport::binDir() + QStringLiteral("/quorvex-browser"), program);
        return QFile::copy(qEnvironmentVariable("QUORVEX_TEST_STUB_BROWSER"), program) &&
               QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The case manager as a start builds it over that data folder, the case selected.
    bool start(const QString& dataFolder, const QString& caseId)
    {
        m_host.reset();
        m_host.session = ManagerTestHost::newSession(Email);
        m_host.session->setUserName(QStringLiteral("Ada"));
        m_host.session->setUserSurname(QStringLiteral("Lovelace"));
        m_host.session->setToken(QStringLiteral("travels-token"));
        m_host.configuration = std::make_unique<Configuration>();
        m_host.configuration->setDataFolder(dataFolder);
        if (!m_host.build(ManagerTestHost::Controller::Splash::None))
            return false;
        m_host->updateStorage();
        return caseId.isEmpty() || select(caseId);
    }

    bool select(const QString& caseId)
    {
        TableViewModel* model = m_host->caseModel();
        for (int row = 0; row < model->rowCountReal(); ++row) {
            if (model->data(model->index(row, 0), Qt::DisplayRole).toString() == caseId) {
                m_host->caseChanged(row);
                return m_host->selectedCase() && m_host->selectedCase()->internalId() == caseId;
            }
        }
        return false;
    }

    QString caseState(const QString& caseId) const
    {
        TableViewModel* model = m_host->caseModel();
        for (int row = 0; row < model->rowCountReal(); ++row) {
            if (model->data(model->index(row, 0), Qt::DisplayRole).toString() == caseId)
                return model->data(model->index(row, 2), Qt::DisplayRole).toString();
        }
        return QString();
    }

    // A stub run that ends with 0 and is packaged; its uid, empty when it was not.
    QString packagedAcquisition()
    {
        installBrowser(false);
        qputenv("QUORVEX_TEST_STUB_EXIT", "0");
        auto* acquisition = new Acquisition(m_host.controller.get());
        acquisition->setUid(QStringLiteral("A-20261205-1000%1UTC").arg(++m_serial * 1000, 5, 10, QLatin1Char('0')));
        acquisition->setName(QStringLiteral("Run %1").arg(m_serial));
        acquisition->setDoNetworkTraffic(false);
        acquisition->setDoVideoRecording(false);
        m_host->startBrowser(QVariant::fromValue(acquisition), false);
        if (!QTest::qWaitFor([this] { return browser()->state() != QProcess::NotRunning; }, 10000) ||
            !QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 60000) ||
            !QTest::qWaitFor([this] { return shown("confirmation2") != nullptr; }, 60000))
            return QString();
        closeDialogs();
        return acquisition->uid();
    }

    // The acquisition of the selected case selected as a click on its row does.
    bool selectAcquisition(const QString& uid)
    {
        const QList<QObject*>& rows = m_host->acquisitionTable()->GetTableModel()->rows;
        int row = -1;
        for (int index = 0; index < rows.size(); ++index)
            if (qobject_cast<Acquisition*>(rows.at(index))->uid() == uid)
                row = index;
        m_host->acquisitionChanged(row);
        return m_host->selectedAcquisition() && m_host->selectedAcquisition()->uid() == uid;
    }

    static QString transactions(const FileInfo* record)
    {
        QStringList shown;
        for (const QVariant& entry : record->blockChain()->transactions()) {
            const auto* info = entry.value<BlockChainInfo*>();
            shown.append(QStringList{info->name(), info->id(), info->url(), info->submittedHash()}.join('|'));
        }
        return shown.join(QLatin1Char('\n'));
    }

    // What the main window's details show of the acquisition and of each of its
    // evidences, selected in turn, field by field.
    QMap<QString, QString> shownDetails(const QString& uid)
    {
        QMap<QString, QString> shown;
        if (!selectAcquisition(uid))
            return shown;
        const Acquisition* acquisition = m_host->selectedAcquisition();
        const auto record = [&shown](const QString& key, const FileInfo* archive, const FileInfo* summary) {
            shown.insert(key + "package", archive ? archive->fileName() : QStringLiteral("none"));
            if (archive) {
                shown.insert(key + "package size", QString::number(archive->size()));
                shown.insert(key + "package created", archive->birthTimeUTCString());
                shown.insert(key + "package MD5", archive->hashInfo()->md5());
                shown.insert(key + "package SHA-256", archive->hashInfo()->sha2_256());
                shown.insert(key + "package SHA3-256", archive->hashInfo()->sha3_256());
                shown.insert(key + "chain", transactions(archive));
            }
            shown.insert(key + "summary", summary ? summary->fileName() : QStringLiteral("none"));
            if (summary)
                shown.insert(key + "summary SHA-256", summary->hashInfo()->sha2_256());
        };
        record(uid + '/', acquisition->archive(), acquisition->summary());
        const int count = int(m_host->evidenceTable()->GetTableModel()->rows.size());
        for (int row = 0; row < count; ++row) {
            m_host->evidenceChanged(row);
            Evidence* evidence = m_host->selectedEvidence();
            if (!evidence)
                continue;
            const QString key = evidence->uid() + '/';
            shown.insert(key + "type", evidence->parentTypeName());
            shown.insert(key + "address", evidence->url());
            shown.insert(key + "domain", evidence->domain());
            shown.insert(key + "time", evidence->timeStampString());
            shown.insert(key + "started", evidence->startedAtString());
            shown.insert(key + "completed", evidence->endedAtString());
            shown.insert(key + "comment", m_host->selectedEvidenceComment());
            shown.insert(
                key + "picture",
                QCryptographicHash::hash(evidence->imageBase64().toLatin1(), QCryptographicHash::Sha256).toHex());
            record(key, evidence->archive(), evidence->summary());
        }
        return shown;
    }

    // The files of the evidences that the open review lists from: what it
    // unpacked into the acquisition's Evidences folder.
    static QStringList reviewedEvidenceFiles(const QString& acquisitionFolder)
    {
        return ManagerTestHost::listing(acquisitionFolder + QStringLiteral("/Evidences"));
    }

    // The review of the selected case's acquisition in the real browser, its
    // window up; false when it did not come up.
    bool openReview(const QString& uid, const QString& password)
    {
        if (!installBrowser(true) || !selectAcquisition(uid))
            return false;
        // The browser takes the test's home for its own folders.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        m_host->openAcuisition(password);
        qputenv("HOME", home);
        return QTest::qWaitFor([this] { return browser()->state() == QProcess::Running; }, 60000) &&
               QTest::qWaitFor(
                   [this] {
                       return qobject_cast<ReviewWindowControl*>(m_host->reviewWindowControl())
                           ->property("active")
                           .toBool();
                   },
                   180000);
    }

    // Closes the review over its channel and waits for its clean-up.
    bool closeReview()
    {
        QMetaObject::invokeMethod(m_host->reviewWindowControl(), "requestClose");
        return QTest::qWaitFor([this] { return browser()->state() == QProcess::NotRunning; }, 60000) &&
               QTest::qWaitFor([this] { return !m_host->reviewCleanupInProgress(); }, 60000) &&
               m_host->status() != QLatin1String("Acquisition Review Cleanup Failed");
    }

    // The names that the case package's inner archive and its hash list hold.
    static void innerNames(const QString& package, const QString& caseId, const QString& scratch, QStringList* entries,
                           QStringList* listed)
    {
        Bit7zWrapper archives;
        const QString inner = caseId + QStringLiteral("-archive.zip");
        QVERIFY(archives.extractFile(package, inner, scratch, CasePassword, {}));
        for (const auto& entry : archives.getFileList(scratch + QLatin1Char('/') + inner))
            entries->append(entry.first);
        const QString hashList = caseId + QStringLiteral("-hashlist.txt");
        QVERIFY(archives.extractFile(scratch + QLatin1Char('/') + inner, hashList, scratch, QString(), {}));
        QFile list(scratch + QLatin1Char('/') + hashList);
        QVERIFY(list.open(QIODevice::ReadOnly));
        for (const QByteArray& line : list.readAll().split('\n'))
            listed->append(QString::fromUtf8(line).section(QLatin1Char('\t'), 0, 0));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QString error;
        QVERIFY2(SealingTest::startServices(m_home.path(), m_standin, &error), qPrintable(error));
        ManagerTestHost::Setup setup;
        setup.programFolder = false;
        setup.startupPages = false;
        setup.settings = R"({"update.from.cloud": false, "configuration": {}})";
        QVERIFY(ManagerTestHost::prepare(m_home.path(), Domain, setup));
        QVERIFY(ManagerTestHost::openMainLog(m_home.filePath(QStringLiteral("main-log.txt"))));
        SystemVars* vars = SystemVars::GetInstance();
        vars->appTitle = QStringLiteral("Quorvex");
        vars->timestampService = m_standin.url(QStringLiteral("timestamp/")).toString();
        vars->telemetryEndpoint = m_standin.url(QStringLiteral("telemetry")).toString();
        vars->caseReportEndpoint = m_standin.url(QStringLiteral("reports/case")).toString();
        vars->appLogo = {QStringLiteral("data:image/png;base64,"), QStringLiteral("AAAA")};

        // What a browser leaves behind, under a placeholder id: the database with
        // its row and one chain-of-custody event, the custody's table and page
        // of the same rows, both timelines, a page, the domain cache and the
        // TLS key log.
        QSharedPointer<SessionInfo> session = ManagerTestHost::newSession(Email);
        session->setCaseId(QStringLiteral("C-20000101-000000000UTC"));
        session->setAcquisitionId(Placeholder);
        Storage fixture(session.data(), m_home.filePath(QStringLiteral("fixture-data")), false);
        fixture.CreateAcquisitionFolders();
        m_fixture = fixture.AcquisitionDirecotry();
        {
            auto database = AcquisitionDatabase::create(fixture.AcquisitionDbFile(), Placeholder, 0, false);
            QVERIFY2(database->isReady(), qPrintable(database->lastError()));
            QVERIFY(AcquisitionMetaOperations::AddVideoDuration(database.data(), session, 0));
            CustodyForms forms{LoggerText(fixture.ActivityTextFile()), LoggerHtml(fixture.ActivityHtmlFile())};
            Event event(Enums::EventType::Browser, QStringLiteral("Browser started"), Enums::EvidenceType::Log);
            QVERIFY(database->AddChainOfCustody(&event, QStringLiteral("127.0.0.1")));
            forms.log(event);
            for (const SealedEvidence& evidence : Evidences) {
                sealEvidence(fixture, database.data(), forms, session, evidence);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(TimelineFixtures::make(m_fixture + '/' + Placeholder + QStringLiteral("-Cookies.sqlite"),
                                       TimelineFixtures::cookieSchema()));
        QVERIFY(TimelineFixtures::make(m_fixture + '/' + Placeholder + QStringLiteral("-Certificates.sqlite"),
                                       TimelineFixtures::certificateSchema()));
        touch(m_fixture + QStringLiteral("/page.txt"), "captured page");
        touch(m_fixture + QStringLiteral("/temp/domain/site.test/whois.txt"), "whois");
        touch(fixture.ArtifactsBrowserSSLLog(), "CLIENT_RANDOM aa bb\n");
        qputenv("QUORVEX_TEST_STUB_FIXTURE", QFile::encodeName(m_fixture));
        qputenv("QUORVEX_TEST_STUB_RUNS", QFile::encodeName(runsFile()));
    }

    void cleanupTestCase()
    {
        m_host.reset();
        ManagerTestHost::closeMainLog();
    }

    void cleanup()
    {
        if (m_host.controller && browser()->state() != QProcess::NotRunning) {
            browser()->kill();
            browser()->waitForFinished(10000);
        }
        // The real browser's reviews log below the home folder too.
        TestSupport::failOnViewWarnings(m_home.path());
        m_host.reset();
    }

    void reviewedCaseImportsVerifiesAndIsReviewedAgain_data()
    {
        QTest::addColumn<bool>("cutOff");
        QTest::newRow("review closed, clean-up run") << false;
        QTest::newRow("review cut off, unpacked copy whole") << true;
    }

    void reviewedCaseImportsVerifiesAndIsReviewedAgain()
    {
        QFETCH(bool, cutOff);
        const QString tag = cutOff ? QStringLiteral("cut") : QStringLiteral("closed");
        const QString caseId = QStringLiteral("C-20261205-08000000%1UTC").arg(cutOff ? 2 : 1);
        const QString data = m_home.filePath(QStringLiteral("data-%1").arg(cutOff));
        const QString userFolder = ManagerTestHost::createCase(data, caseId);
        QVERIFY(!userFolder.isEmpty());
        qputenv("QUORVEX_TEST_STUB_USER_FOLDER", QFile::encodeName(userFolder));
        QVERIFY(start(data, caseId));
        const QString uid = packagedAcquisition();
        QVERIFY(!uid.isEmpty());
        const QString folder = userFolder + QLatin1Char('/') + caseId + QLatin1Char('/') + uid;

        // The review of the open case, intact: it has nothing to say first.
        QVERIFY(openReview(uid, QString()));
        QVERIFY(!browser()->processEnvironment().contains(QLatin1String(SessionVariables::ReviewAlteredFiles)));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/page.txt")));
        const QStringList reviewed = reviewedEvidenceFiles(folder);
        QVERIFY2(reviewed.contains(Evidences.first().id + QStringLiteral("/") + Evidences.first().id +
                                   QStringLiteral("-PageSource-summary.json")),
                 qPrintable(reviewed.join(' ')));
        if (cutOff) {
            // The case manager ends while the review runs: nothing removes the copy.
            m_host.reset();
            QVERIFY(start(data, caseId));
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/page.txt")));
        } else {
            QVERIFY(closeReview());
            QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/page.txt")));
        }
        // What the review kept or left beside the acquisition's own database.
        QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + uid + QStringLiteral("-summary.json")));
        // What the main window shows before the close.
        const QMap<QString, QString> original = shownDetails(uid);
        for (const SealedEvidence& evidence : Evidences) {
            const QString key = evidence.id + '/';
            QCOMPARE(original.value(key + "package"), evidence.id + QStringLiteral("-archive.zip"));
            QCOMPARE(original.value(key + "summary"), evidence.id + QStringLiteral("-summary.json"));
            QCOMPARE(original.value(key + "comment"), evidence.comment);
            for (const char* field : {"package SHA-256", "summary SHA-256", "chain", "address", "completed"})
                QVERIFY2(!original.value(key + field).isEmpty(), field);
        }
        QCOMPARE(original.value(Evidences.last().id + "/address"), Evidences.last().url);

        m_host->closeCase(CasePassword, false);
        const QString package = userFolder + QLatin1Char('/') + caseId + QStringLiteral(".zip");
        QVERIFY2(QFileInfo::exists(package), qPrintable(m_host->status()));
        QCOMPARE(caseState(caseId), QStringLiteral("Closed"));
        closeDialogs();
        // The case archive holds the case, not the review's copy.
        QTemporaryDir scratch(m_home.filePath(QStringLiteral("scratch-XXXXXX")));
        QStringList entries;
        QStringList listed;
        innerNames(package, caseId, scratch.path(), &entries, &listed);
        QVERIFY(entries.contains(uid + QStringLiteral("-archive.zip")));
        QVERIFY(entries.contains(uid + QStringLiteral("-summary.json")));
        QVERIFY(entries.contains(caseId + QStringLiteral("-DB.sqlite")));
        QVERIFY(listed.contains(QLatin1Char('/') + uid + QStringLiteral("-archive.zip")));
        // Of the acquisition's folder only its own database.
        const QString database = uid + QLatin1Char('/') + uid + QStringLiteral("-DB.sqlite");
        QVERIFY(entries.contains(database));
        for (const QStringList* names : {&entries, &listed})
            for (QString name : *names) {
                if (name.startsWith(QLatin1Char('/')))
                    name.remove(0, 1);
                QVERIFY2(!name.startsWith(uid + QLatin1Char('/')) || name == database, qPrintable(name));
            }

        // Exported where the user chose.
        const QString exportFolder = m_home.filePath(QStringLiteral("export-") + tag);
        QVERIFY(QDir().mkpath(exportFolder));
        {
            DialogAnswer answer(exportFolder);
            m_host->downloadCase();
            QVERIFY(answer.saveDialogSeen);
        }
        const QString exported = exportFolder + QLatin1Char('/') + caseId + QLatin1Char('/') + caseId + ".zip";
        QCOMPARE(ManagerTestHost::takeMessage(m_host->mainWindowObject()).value(0), QStringLiteral("EXPORT FINISHED"));
        QVERIFY(QFileInfo(exported).isFile());

        // Imported into a fresh data folder.
        const QString fresh = m_home.filePath(QStringLiteral("fresh-") + tag);
        QVERIFY(start(fresh, QString()));
        const qint64 from = ManagerTestHost::logSize();
        QVERIFY(m_host->selectImportCase(QUrl::fromLocalFile(exported).toString()));
        QVERIFY(m_host->importNeedPassword());
        // The package the closure sealed: a wrong password is asked again, the right one imports.
        QVERIFY(m_host->importCase(CasePassword + QStringLiteral("x")));
        QVERIFY(m_host->importPasswordRefused());
        QCOMPARE(m_host->importError(), QString());
        QVERIFY2(m_host->importCase(CasePassword), qPrintable(m_host->importError()));
        QCOMPARE(m_host->importError(), QString());
        QVERIFY(!ManagerTestHost::logText(from).contains(QLatin1String("skipped a copy")));
        QCOMPARE(caseState(caseId), QStringLiteral("Closed"));
        // Shown at once: the imported case selected, its acquisitions listed.
        QVERIFY(m_host->selectedCase());
        QCOMPARE(m_host->selectedCase()->internalId(), caseId);
        QCOMPARE(m_host->acquisitionTable()->GetTableModel()->rows.size(), 1);
        // Each evidence's details as before the close, without a review first.
        const QMap<QString, QString> imported = shownDetails(uid);
        QCOMPARE(imported.keys(), original.keys());
        for (const QString& field : original.keys())
            QVERIFY2(imported.value(field) == original.value(field),
                     qPrintable(field + ": " + imported.value(field) + " instead of " + original.value(field)));
        QVERIFY(select(caseId));

        // Its integrity check: a wrong password is refused at once, the right one verifies.
        QSignalSpy finished(m_host->integrity(), &IntegrityVerifier::finished);
        QVERIFY(m_host->verifyIntegrity(true, CasePassword + QStringLiteral("x")));
        QVERIFY(finished.wait(240000));
        QVERIFY(m_host->integrity()->passwordRefused());
        QVERIFY(m_host->verifyIntegrity(true, CasePassword));
        QVERIFY(finished.wait(240000));
        QCOMPARE(m_host->integrity()->outcome(), QStringLiteral("verified"));

        // A wrong password first: the prompt comes back and says so, and the
        // refused attempt is one line at Info in the log file, without the
        // password, also with the log switch off as it is unless the user
        // turns it on.
        QVERIFY(selectAcquisition(uid));
        const QString wrong = QStringLiteral("not-the-case-password");
        const qint64 logFrom = ManagerTestHost::logSize();
        const bool logging = MessageLog::isLogging();
        MessageLog::setLogging(false);
        const auto logEnd = qScopeGuard([logging] { MessageLog::setLogging(logging); });
        m_host->openAcuisition(wrong);
        QObject* prompt = nullptr;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return (prompt = ManagerTestHost::shownPopup(m_host->mainWindowObject(),
                                                                      QStringLiteral("caseImportForm")));
                     },
                     20000),
                 "the password prompt after a wrong password");
        QCOMPARE(prompt->property("notice").toString(), QStringLiteral("The password was wrong. Type it again."));
        QMetaObject::invokeMethod(prompt, "close");
        const auto refusals = [logFrom](const QString& asker) {
            return ManagerTestHost::logText(logFrom)
                .split(QLatin1Char('\n'))
                .filter(asker + QStringLiteral(" refused the password given for the "));
        };
        QVERIFY2(refusals(QStringLiteral("Acquisition review")).size() == 1 &&
                     refusals(QStringLiteral("Acquisition review")).first().startsWith(QLatin1String("Info: ")),
                 qPrintable(refusals(QStringLiteral("Acquisition review")).join('\n')));
        QVERIFY(!ManagerTestHost::logText(logFrom).contains(wrong));

        // The downloads of the sealed acquisition and of its evidence likewise:
        // asked again, saying so, and written with the right password.
        const QString downloads = m_home.filePath(QStringLiteral("downloads-") + tag);
        QVERIFY(QDir().mkpath(downloads));
        const auto askedAgain = [this] {
            QObject* again = nullptr;
            const bool shown = QTest::qWaitFor(
                [&] {
                    return (again = ManagerTestHost::shownPopup(m_host->mainWindowObject(),
                                                                QStringLiteral("caseImportForm")));
                },
                20000);
            const bool said = shown && again->property("notice").toString() ==
                                           QStringLiteral("The password was wrong. Type it again.");
            if (again)
                QMetaObject::invokeMethod(again, "close");
            return said;
        };
        m_host->downloadAcquisition(downloads, wrong);
        QVERIFY2(askedAgain(), "the acquisition download's prompt after a wrong password");
        m_host->downloadAcquisition(downloads, CasePassword);
        QCOMPARE(ManagerTestHost::takeMessage(m_host->mainWindowObject()).value(0), QStringLiteral("EXPORT FINISHED"));
        QVERIFY(
            QFileInfo(downloads + QLatin1Char('/') + uid + QLatin1Char('/') + uid + QStringLiteral(".zip")).isFile());
        m_host->evidenceChanged(0);
        QVERIFY(m_host->selectedEvidence());
        const QString evidencePackage = downloads + QStringLiteral("/evidence.zip");
        m_host->downloadEvidence(evidencePackage, wrong, m_host->selectedEvidence()->uid());
        QVERIFY2(askedAgain(), "the evidence download's prompt after a wrong password");
        m_host->downloadEvidence(evidencePackage, CasePassword, m_host->selectedEvidence()->uid());
        QStringList message;
        QVERIFY(QTest::qWaitFor(
            [&] { return !(message = ManagerTestHost::takeMessage(m_host->mainWindowObject())).isEmpty(); }, 60000));
        QCOMPARE(message.value(0), QStringLiteral("EXPORT FINISHED"));
        QVERIFY(QFileInfo(evidencePackage).isFile());
        for (const QString& asker : {QStringLiteral("Acquisition download"), QStringLiteral("Evidence package export")})
            QVERIFY2(refusals(asker).size() == 1 && refusals(asker).first().startsWith(QLatin1String("Info: ")) &&
                         refusals(asker).first().contains(QLatin1String("the case package ")),
                     qPrintable(asker + QLatin1Char(':') + refusals(asker).join('\n')));
        QVERIFY(!ManagerTestHost::logText(logFrom).contains(wrong));
        const QStringList critical = ManagerTestHost::logText(logFrom)
                                         .split(QLatin1Char('\n'))
                                         .filter(QRegularExpression(QStringLiteral("^Critical: ")));
        QVERIFY2(critical.isEmpty(), qPrintable(critical.join(QLatin1Char('\n'))));

        // And reviewed again, its clean-up leaving nothing of the package out.
        const QString freshUser = fresh + QLatin1Char('/') + m_host.session->userEmailForFile();
        QVERIFY(openReview(uid, CasePassword));
        const QString freshFolder = freshUser + QLatin1Char('/') + caseId + QLatin1Char('/') + uid;
        QVERIFY(QFileInfo::exists(freshFolder + QStringLiteral("/page.txt")));
        // Each file of the evidences once, as in the original's review.
        QCOMPARE(reviewedEvidenceFiles(freshFolder), reviewed);
        QVERIFY(closeReview());
        QVERIFY(!QFileInfo::exists(freshUser + QLatin1Char('/') + caseId + QStringLiteral("-archive.zip")));
        QVERIFY(!QFileInfo::exists(freshUser + QLatin1Char('/') + caseId + QLatin1Char('/') + uid +
                                   QStringLiteral("/page.txt")));

        // One hex digit of the evidence summary that the import restored beside the
        // sealed acquisition, changed on disk: the main window would show it, so
        // the check names that copy as altered, with the sealed and actual digests.
        const QString copy =
            freshFolder + QStringLiteral("/Evidences/") + Evidences.first().id + QStringLiteral("-summary.json");
        QFile summary(copy);
        QVERIFY(summary.open(QIODevice::ReadWrite));
        const QByteArray sealedBytes = summary.readAll();
        QByteArray changed = sealedBytes;
        const qsizetype digit =
            changed.indexOf(original.value(Evidences.first().id + QStringLiteral("/package SHA-256")).toLatin1());
        QVERIFY(digit > 0);
        changed[digit] = changed.at(digit) == '0' ? '1' : '0';
        QVERIFY(summary.seek(0) && summary.write(changed) == changed.size());
        summary.close();
        QVERIFY(m_host->verifyIntegrity(true, CasePassword));
        QVERIFY(finished.wait(240000));
        QCOMPARE(m_host->integrity()->outcome(), QStringLiteral("altered"));
        const auto sha256 = [](const QByteArray& bytes) {
            return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        };
        QString details;
        for (const QVariant& result : m_host->integrity()->results())
            if (result.toMap().value(QStringLiteral("id")) == uid)
                details = result.toMap().value(QStringLiteral("details")).toString();
        // The copy's path is one value in its own direction.
        // Each digest on a line of its own, in its own direction.
        QCOMPARE(details, QStringLiteral("Copy in the case folder differs from the sealed file (sealed / actual): "
                                         "\u2066%1\u2069\nSHA2_256 of the sealed file: \u2066%2\u2069\n"
                                         "SHA2_256 of the copy at the check: \u2066%3\u2069")
                              .arg(copy, sha256(sealedBytes), sha256(changed)));
        QVERIFY(selectAcquisition(uid));
        TableViewModel* acquisitions = m_host->acquisitionTable();
        QCOMPARE(acquisitions->data(acquisitions->index(0, 2), Qt::DisplayRole).toString(),
                 m_host->selectedAcquisition()->name() + QStringLiteral(" (Altered)"));

        // Reviewed now, the review is told first that the acquisition differs
        // from its seal, with the file that the check named.
        QVERIFY(openReview(uid, CasePassword));
        QCOMPARE(browser()->processEnvironment().value(QLatin1String(SessionVariables::ReviewAlteredFiles)), copy);
        QVERIFY(closeReview());
    }
};

// The case manager's windows are drawn by the software renderer; the real
// browser of the review draws as it always does.
static void drawInSoftware()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
Q_CONSTRUCTOR_FUNCTION(drawInSoftware)

QTEST_MAIN(TestReviewedCaseTravels)
#include "tst_reviewed_case_travels.moc"
