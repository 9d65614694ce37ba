#pragma once

// A case whose acquisitions the project's own sealing made, as a data folder of
// a test: two sealed acquisitions, a case file, a note and a hidden file, and an
// open case beside it; the service values and the investigator of the
// controller that closes it, and the case table's row of a case.

#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/cases/CaseFolderFixture.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/Acquisition.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/AcquisitionFinalizer.h"
#include "core/sealing/AcquisitionHashList.h"
#include "manager/casefiles/CaseFileStore.h"
#include "manager/control/KalventController.h"
#include "manager/settings/Configuration.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QUrl>

namespace SealedCaseFixture {

inline const QString CasePassword = QStringLiteral("case secret");
inline const QString CaseId = QStringLiteral("C-20261120-080000000UTC");
inline const QString OtherCaseId = QStringLiteral("C-20261120-090000000UTC");
inline const QStringList AcquisitionIds{QStringLiteral("A-20261120-081000000UTC"),
                                        QStringLiteral("A-20261120-082000000UTC")};
inline constexpr qint64 CreatedMs = 1795161600000;
inline const QString ChangedFile = QStringLiteral("Screenshots/shot-1.png");

// The exit code of a program run to its end, -1 when it did not end normally.
inline int toolCode(const QString& program, const QStringList& arguments)
{
    int code = -1;
    ManagerTestHost::programOutput(program, arguments, &code);
    return code;
}

inline QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

inline QString userFolderOf(const QString& dataFolder)
{
    return dataFolder + QLatin1Char('/') + ManagerTestHost::newSession()->userEmailForFile();
}

// The evidence of the first acquisition that makeData seals as the browser
// seals one, when asked to.
inline const QString SealedEvidenceId = QStringLiteral("E-20261120-081200000UTC");

// The evidence laid out in the acquisition folder by a script of its own (its
// package, and the copies of its summary and receipt beside it, each file named
// by a row of the chain of custody) and listed in the acquisition's database as
// a page shot with its package.
inline bool addSealedEvidence(const QString& folder, const QString& database, const QString& acquisitionId,
                              const QString& evidenceId)
{
    int code = -1;
    const QStringList digests =
        QString::fromLatin1(
            ManagerTestHost::programOutput(
                QStringLiteral("python3"),
                {TestSupport::fixture(QStringLiteral("integrity/sealed-evidence.py")), folder, evidenceId, database},
                &code))
            .trimmed()
            .split(QLatin1Char('\t'));
    if (code != 0 || digests.size() != 4)
        return false;
    bool ok = false;
    SqliteProgram::run(
        database,
        QStringLiteral("INSERT INTO Evidence VALUES (1, '%1', '%2', '%3', 1, 1795162260000, 'Pageshot', 'Page shot', "
                       "'page.png', 'Evidences/%1/page.png', '', '', '', 'https://example.org/page', '', 'Pageshot', "
                       "'', 'UA', '', 'Example', '');"
                       "INSERT INTO Evidence VALUES (2, '%1', '%2', '%3', 1, 1795162270000, 'Archive', "
                       "'Evidence package saved', '%1.zip', 'Evidences/%1.zip', '%4', '%5', '%6', "
                       "'https://example.org/page', '', 'Pageshot', '', 'UA', '', 'Example', '');")
            .arg(evidenceId, CaseId, acquisitionId, digests.at(1), digests.at(3), digests.at(2)),
        &ok);
    return ok;
}

// One acquisition of the case sealed as the case manager seals an ended one;
// unstamped, as it is when no time-stamp authority answers.
inline bool sealAcquisition(const QString& dataFolder, const QString& acquisitionId, quint32 seed,
                            const QString& sealedEvidenceId = QString(), bool stamped = true)
{
    SessionInfo session(ManagerTestHost::Version, ManagerTestHost::ReleaseDate);
    session.setUserEmail(ManagerTestHost::Email);
    session.setCaseId(CaseId);
    session.setAcquisitionId(acquisitionId);
    Storage storage(&session, dataFolder, false);
    const QString folder = storage.AcquisitionDirecotry();
    if (!ManagerTestHost::createAcquisitionDatabase(storage.AcquisitionDbFile(), acquisitionId))
        return false;
    if (!sealedEvidenceId.isEmpty() &&
        !addSealedEvidence(folder, storage.AcquisitionDbFile(), acquisitionId, sealedEvidenceId))
        return false;
    const QString evidenceId = QStringLiteral("E-20261120-08110000%1UTC").arg(seed);
    const QString evidence = QStringLiteral("Evidences/") + evidenceId + QLatin1Char('/');
    const QMap<QString, QByteArray> files{
        {evidence + QStringLiteral("page.png"), randomBytes(60000, seed)},
        {evidence + evidenceId + QStringLiteral("-summary.json"), "{\"evidence\": 1}"},
        {evidence + QStringLiteral("page.html"), "<html>captured page</html>"},
        {ChangedFile, randomBytes(30000, seed + 10)},
        {QStringLiteral("Pages-Source-Code/index.html"), "<html>source</html>"},
        {QStringLiteral("User-Activity.html"), "<html>activity</html>"}};
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (!ManagerTestHost::writeFile(folder + QLatin1Char('/') + it.key(), it.value()))
            return false;
    Acquisition acquisition;
    acquisition.setUid(acquisitionId);
    acquisition.setName(QStringLiteral("Sealed acquisition"));
    ArchiveRecoveryReport report;
    report.root = folder;
    ArchiveValidationToken token;
    return AcquisitionHashList::TryCreateHashList(storage.AcquisitionTreeFile(), true, {}, &report) &&
           AcquisitionArchive::CreateArchive(&storage, {}, &token, QString(), &report) &&
           AcquisitionFinalizer::Finalize(&acquisition, &session, &storage, nullptr, QString(), stamped, QString(), {},
                                          {}, {}, &token, nullptr);
}

// The open case to be closed with its sealed acquisitions (the first with the
// sealed evidence when asked), a case file as the case files panel adds it (the
// attachment made in the scratch folder), a note and a hidden file, and the
// other open case; empty when all was made, else what failed.
enum class EvidenceLayout { None, Sealed };
inline QString makeData(const QString& dataFolder, const QString& scratch,
                        EvidenceLayout evidence = EvidenceLayout::None)
{
    const QString user = userFolderOf(dataFolder);
    if (!CaseFolderFixture::makeCase(user, CaseId, QStringLiteral("Open"), CreatedMs) ||
        !CaseFolderFixture::makeCase(user, OtherCaseId, QStringLiteral("Open"), CreatedMs) ||
        !ManagerTestHost::writeFile(user + QLatin1Char('/') + OtherCaseId + QStringLiteral("/notes.txt"), "other case"))
        return QStringLiteral("the case folders");
    quint32 seed = 1;
    for (const QString& id : AcquisitionIds) {
        const bool withEvidence = evidence == EvidenceLayout::Sealed && id == AcquisitionIds.first();
        if (!sealAcquisition(dataFolder, id, seed++, withEvidence ? SealedEvidenceId : QString()))
            return QStringLiteral("the sealed acquisition ") + id;
    }
    const QString folder = user + QLatin1Char('/') + CaseId;
    if (!QFileInfo(folder + QLatin1Char('/') + AcquisitionIds.first() + QStringLiteral("-archive.zip")).isFile() ||
        !QFileInfo(folder + QLatin1Char('/') + AcquisitionIds.first() + QStringLiteral("-summary.json.tsr")).isFile())
        return QStringLiteral("the sealed acquisition's package and time stamp");
    const QString attachment = scratch + QStringLiteral("/contract.pdf");
    if (!ManagerTestHost::writeFile(attachment, "%PDF-1.4 contract\n" + randomBytes(2000, 7)))
        return QStringLiteral("the attachment");
    CaseFileStore::Context files;
    files.caseDirectory = folder;
    files.caseId = CaseId;
    files.addedBy = QStringLiteral("Anna Rossi");
    const CaseFileStore::Result added =
        CaseFileStore::addFile(files, QUrl::fromLocalFile(attachment), QStringLiteral("the contract"), false, {});
    if (!added.success)
        return QStringLiteral("the case file: ") + added.error;
    if (!ManagerTestHost::writeFile(folder + QStringLiteral("/notes.txt"), "notes") ||
        !ManagerTestHost::writeFile(folder + QStringLiteral("/.hidden"), "hidden") ||
        !QDir().mkpath(dataFolder + QStringLiteral("/Temp")))
        return QStringLiteral("the note, the hidden file or Temp");
    return {};
}

inline void setServiceValues(const QString& standin, const QString& domain)
{
    SystemVars* vars = SystemVars::GetInstance();
    vars->domain = domain;
    vars->appType = 2;
    vars->timestampService = standin + QStringLiteral("timestamp/");
    vars->telemetryEndpoint = standin + QStringLiteral("telemetry");
    vars->caseReportEndpoint = standin + QStringLiteral("reports/case");
    vars->contentServer = standin + QStringLiteral("content/");
    vars->loadingPage = standin + QStringLiteral("loading/");
    vars->portalPage = standin + QStringLiteral("portal/");
    vars->appLogo = {QStringLiteral("data:image/png;base64,"), QStringLiteral("AAAA")};
}

// The stand-in's services, the home of the test with its main log, and the
// service values that a closure reads; empty when all is ready, else what failed.
inline QString startClosureServices(const QString& home, StandinServer& standin, const QString& domain)
{
    QString error;
    if (!SealingTest::startServices(home, standin, &error))
        return QStringLiteral("the services: ") + error;
    if (!ManagerTestHost::prepare(home, domain) ||
        !ManagerTestHost::openMainLog(QDir(home).filePath(QStringLiteral("main-log.txt"))))
        return QStringLiteral("the home or its main log");
    setServiceValues(standin.url(QString()).toString(), domain);
    return {};
}

inline QSharedPointer<SessionInfo> investigator()
{
    QSharedPointer<SessionInfo> session = ManagerTestHost::newSession();
    session->setUserName(QStringLiteral("Anna"));
    session->setUserSurname(QStringLiteral("Rossi"));
    session->setToken(QStringLiteral("closure-token"));
    return session;
}

inline int caseRow(KalventController* controller, const QString& id)
{
    TableViewModel* model = controller->caseModel();
    for (int row = 0; row < model->rowCountReal(); ++row)
        if (model->data(model->index(row, 0), Qt::DisplayRole).toString() == id)
            return row;
    return -1;
}

// The mark that ends the listed acquisition's name in the acquisition table.
inline QString acquisitionMark(KalventController* controller, const QString& id)
{
    TableViewModel* acquisitions = controller->acquisitionTable();
    for (int row = 0; row < acquisitions->rowCountReal(); ++row)
        if (acquisitions->data(acquisitions->index(row, 0), Qt::DisplayRole).toString() == id)
            return acquisitions->data(acquisitions->index(row, 2), TableViewModel::IntegrityMarkRole).toString();
    return QStringLiteral("not listed");
}

// The data folder listed by the controller and the case selected in it; false
// when the case is not listed.
inline bool showCase(ManagerTestHost::Controller& host, const QString& dataFolder)
{
    host.configuration->setDataFolder(dataFolder);
    host->updateStorage();
    const int row = caseRow(host.controller.get(), CaseId);
    if (row < 0)
        return false;
    host->caseChanged(row);
    return host->selectedCase() && host->selectedCase()->internalId() == CaseId;
}

// The stand-in's services and the open case of makeData in the data folder;
// empty when all is ready, else what failed.
inline QString sealedCaseReady(const QString& home, StandinServer& standin, const QString& domain,
                               const QString& dataFolder, EvidenceLayout evidence = EvidenceLayout::None)
{
    const QString failed = startClosureServices(home, standin, domain);
    return failed.isEmpty() ? makeData(dataFolder, home, evidence) : failed;
}

} // namespace SealedCaseFixture
