// A case whose acquisitions the project's own sealing made, one of them without
// a time-stamp authority: a report changed after its sealing is found altered,
// named with both digests, by the check in place (an acquisition's report in
// the open case, the case report in the closed case's package) and by the
// import of the package elsewhere, and no later check clears that mark; the
// acquisition sealed without its stamp is never shown as plainly verified, by
// the check nor by the import.

#include "tests/manager/cases/SealedCaseFixture.h"
#include "tests/manager/common/ManagerTestHost.h"

#include "core/logging/MessageLog.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/control/KalventController.h"
#include "manager/integrity/IntegrityVerifier.h"
#include "manager/settings/Configuration.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace SealedCaseFixture;

namespace {

const QString Domain = QStringLiteral("report-stamps.test");
// Sealed without a time stamp, as when the authority does not answer.
const QString UnstampedId = QStringLiteral("A-20261120-083000000UTC");
const QByteArray Appended("sixb\n\n");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The MD5 that a summary records of its report.
QString recordedReportMd5(const QByteArray& summary)
{
    return QJsonDocument::fromJson(summary)
        .object()
        .value(QStringLiteral("Report information"))
        .toObject()
        .value(QStringLiteral("MD5 HASH"))
        .toString();
}

// The lines that a report changed after its sealing is named with: its MD5 as
// recorded and as found.
QStringList mismatchLines(const QString& report, const QString& recorded, const QString& actual)
{
    return {QStringLiteral("Hash mismatch (recorded / actual): ") + report, QStringLiteral("MD5 recorded: ") + recorded,
            QStringLiteral("MD5 actual: ") + actual};
}

// Whether the lines follow each other in the text.
bool hasLines(const QString& text, const QStringList& lines)
{
    return DisplayText::withoutIsolates(text).contains(lines.join(QLatin1Char('\n')));
}

} // namespace

class TestCaseReportStamps : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    StandinServer m_standin;
    ManagerTestHost::Controller m_host;
    QString m_data;

    QString caseFolder() const { return userFolderOf(m_data) + QLatin1Char('/') + CaseId; }

    bool selectAcquisition(const QString& id)
    {
        const QList<QObject*>& rows = m_host->acquisitionTable()->GetTableModel()->rows;
        for (int row = 0; row < rows.size(); ++row)
            if (qobject_cast<Acquisition*>(rows.at(row))->uid() == id)
                m_host->acquisitionChanged(row);
        return m_host->selectedAcquisition() && m_host->selectedAcquisition()->uid() == id;
    }

    // The outcome of the controller's check, and the details of each package.
    QString verify(bool wholeCase, QMap<QString, QString>* details = nullptr)
    {
        QSignalSpy finished(m_host->integrity(), &IntegrityVerifier::finished);
        if (!m_host->verifyIntegrity(wholeCase, CasePassword) || !finished.wait(180000))
            return QString();
        for (const QVariant& result : m_host->integrity()->results()) {
            const QVariantMap map = result.toMap();
            if (details)
                details->insert(map.value(QStringLiteral("id")).toString(),
                                map.value(QStringLiteral("state")).toString() + QLatin1Char('\n') +
                                    map.value(QStringLiteral("details")).toString());
        }
        return m_host->integrity()->outcome();
    }

    QString caseCell() const
    {
        TableViewModel* model = m_host->caseModel();
        return model->data(model->index(caseRow(m_host.controller.get(), CaseId), 2), Qt::DisplayRole).toString();
    }

    QString acquisitionMark(const QString& id) const
    {
        return SealedCaseFixture::acquisitionMark(m_host.controller.get(), id);
    }

    bool rewrite(const QString& package, const QString& mode) const
    {
        return toolCode(QStringLiteral("python3"),
                        {QStringLiteral(REWRITE_SCRIPT), package, CasePassword, QFileInfo(package).path(), mode}) == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_data = m_home.filePath(QStringLiteral("data"));
        const QString failed = sealedCaseReady(m_home.path(), m_standin, Domain, m_data);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(sealAcquisition(m_data, UnstampedId, 3, QString(), false));
        QVERIFY(
            !QFileInfo::exists(caseFolder() + QLatin1Char('/') + UnstampedId + QStringLiteral("-summary.json.tsr")));
        m_host.session = investigator();
        m_host.configuration = std::make_unique<Configuration>();
        QVERIFY(m_host.build(ManagerTestHost::Controller::Splash::None));
        QVERIFY(showCase(m_host, m_data));
    }

    void init() { MessageLog::setLogging(true); }

    void cleanupTestCase()
    {
        m_host.reset();
        m_standin.stop();
        ManagerTestHost::closeMainLog();
    }

    // Six bytes appended to an acquisition's report in the open case, whose
    // summary records its digests: its check and the whole case's find it
    // altered, with both digests, in the details and in the log; put back, it
    // verifies again.
    void changedAcquisitionReportIsAlteredInPlace()
    {
        const QString id = AcquisitionIds.first();
        const QString report = caseFolder() + QLatin1Char('/') + id + QStringLiteral("-report.pdf");
        const QByteArray sealed = readAll(report);
        QVERIFY(!sealed.isEmpty());
        const QString recorded =
            recordedReportMd5(readAll(caseFolder() + QLatin1Char('/') + id + QStringLiteral("-summary.json")));
        QCOMPARE(recorded, md5Of(sealed));
        QVERIFY(append(report, Appended));
        const QStringList named = mismatchLines(report, recorded, md5Of(sealed + Appended));

        QVERIFY(selectAcquisition(id));
        const qint64 from = ManagerTestHost::logSize();
        QMap<QString, QString> details;
        QCOMPARE(verify(false, &details), QStringLiteral("altered"));
        QVERIFY2(details.value(id).startsWith(QStringLiteral("altered\n")) && hasLines(details.value(id), named),
                 qPrintable(details.value(id)));
        QVERIFY2(ManagerTestHost::logText(from).contains(QStringLiteral("hash-mismatch ") + report +
                                                         QStringLiteral(" MD5: ") + recorded + QStringLiteral(" / ") +
                                                         md5Of(sealed + Appended)),
                 qPrintable(ManagerTestHost::logText(from)));
        QCOMPARE(acquisitionMark(id), QStringLiteral(" (Altered)"));
        QCOMPARE(caseCell(), QStringLiteral("Open (Content altered)"));
        details.clear();
        QCOMPARE(verify(true, &details), QStringLiteral("altered"));
        QVERIFY2(hasLines(details.value(id), named), qPrintable(details.value(id)));
        QCOMPARE(acquisitionMark(id), QStringLiteral(" (Altered)"));

        QVERIFY(ManagerTestHost::writeFile(report, sealed));
        QCOMPARE(verify(false), QStringLiteral("verified"));
        QCOMPARE(acquisitionMark(id), QString());
        QCOMPARE(caseCell(), QStringLiteral("Open"));
    }

    // Sealed when no authority answered: intact, and its verdict, its details
    // and its row say that it has no time stamp, beside the stamped ones.
    void unstampedAcquisitionIsNotPlainlyVerified()
    {
        QVERIFY(selectAcquisition(UnstampedId));
        QMap<QString, QString> details;
        QCOMPARE(verify(false, &details), QStringLiteral("unstamped"));
        QCOMPARE(DisplayText::withoutIsolates(details.value(UnstampedId)),
                 QStringLiteral("unstamped\nSealed without an RFC 3161 time stamp: the archive of acquisition %1 "
                                "(%1-summary.json.tsr)")
                     .arg(UnstampedId));
        QCOMPARE(acquisitionMark(UnstampedId), QStringLiteral(" (No time stamp)"));
        details.clear();
        QCOMPARE(verify(true, &details), QStringLiteral("unstamped"));
        for (const QString& id : AcquisitionIds)
            QCOMPARE(details.value(id), QStringLiteral("verified\n"));
        QVERIFY(details.value(UnstampedId).startsWith(QStringLiteral("unstamped\n")));
        QCOMPARE(acquisitionMark(UnstampedId), QStringLiteral(" (No time stamp)"));
        QCOMPARE(acquisitionMark(AcquisitionIds.first()), QString());
    }

    // The closed case's report changed inside its package: altered in place and
    // after the import of the package elsewhere, where the warning names it with
    // both digests and the acquisition sealed without its stamp; the checks of
    // the imported case find the same, and its marks stay.
    void changedCaseReportIsAlteredInPlaceAndImported()
    {
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        QCOMPARE(ManagerTestHost::takeMessage(m_host->mainWindowObject()), QStringList());
        const QString package = userFolderOf(m_data) + QLatin1Char('/') + CaseId + QStringLiteral(".zip");
        QVERIFY(rewrite(package, QStringLiteral("casereport")));
        const QString reportName = CaseId + QStringLiteral("-report.pdf");
        QMap<QString, QString> details;
        QCOMPARE(verify(true, &details), QStringLiteral("altered"));
        QVERIFY2(details.value(CaseId).startsWith(QStringLiteral("altered\n")) &&
                     DisplayText::withoutIsolates(details.value(CaseId))
                         .contains(QStringLiteral("\nHash mismatch (recorded / actual): ") + reportName +
                                   QStringLiteral("\nMD5 recorded: ")),
                 qPrintable(details.value(CaseId)));
        QCOMPARE(caseCell(), QStringLiteral("Closed (Altered)"));

        const QString carried = m_home.filePath(QStringLiteral("carried/")) + CaseId + QStringLiteral(".zip");
        QVERIFY(QDir().mkpath(QFileInfo(carried).path()) && QFile::copy(package, carried));
        const QString elsewhere = m_home.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(userFolderOf(elsewhere)) && QDir().mkpath(elsewhere + QStringLiteral("/Temp")));
        m_data = elsewhere;
        m_host.configuration->setDataFolder(elsewhere);
        m_host->updateStorage();
        QVERIFY(m_host->selectImportCase(QUrl::fromLocalFile(carried).toString()) && m_host->importNeedPassword());
        const qint64 from = ManagerTestHost::logSize();
        // Imported, with its warning.
        QVERIFY(m_host->importCase(CasePassword));
        QCOMPARE(m_host->importErrorTitle(), QStringLiteral("Integrity Check Error"));
        const QString told = DisplayText::withoutIsolates(m_host->importError());
        QVERIFY2(told.startsWith(QStringLiteral("ATTENTION! The case was imported, but files of it differ from what "
                                                "was sealed:\nFile size mismatch (recorded / actual): ") +
                                 reportName),
                 qPrintable(told));
        const QString imported = caseFolder() + QStringLiteral("-summary.json");
        const QString recorded = recordedReportMd5(readAll(imported));
        QVERIFY(!recorded.isEmpty());
        QVERIFY2(told.contains(QStringLiteral("\nMD5 recorded: ") + recorded + QStringLiteral("\nMD5 actual: ")),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("RFC 3161 time stamp missing: the archive of acquisition %1 "
                                              "(%1-summary.json.tsr)")
                                   .arg(UnstampedId)),
                 qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("correctly")) && !told.contains(QStringLiteral("Evidence")),
                 qPrintable(told));
        QVERIFY2(ManagerTestHost::logText(from).contains(QStringLiteral("hash-mismatch ") + reportName +
                                                         QStringLiteral(" MD5: ") + recorded),
                 qPrintable(ManagerTestHost::logText(from)));
        QCOMPARE(caseCell(), QStringLiteral("Closed (Altered)"));
        QCOMPARE(acquisitionMark(UnstampedId), QStringLiteral(" (No time stamp)"));
        QCOMPARE(acquisitionMark(AcquisitionIds.first()), QString());

        // A check of one acquisition opens the case package but judges the case
        // only by what it found there; the whole case's finds the report again.
        QVERIFY(selectAcquisition(AcquisitionIds.first()));
        QCOMPARE(verify(false), QStringLiteral("altered"));
        QCOMPARE(caseCell(), QStringLiteral("Closed (Altered)"));
        details.clear();
        QCOMPARE(verify(true, &details), QStringLiteral("altered"));
        QVERIFY2(DisplayText::withoutIsolates(details.value(CaseId))
                     .contains(QStringLiteral("\nHash mismatch (recorded / actual): ") + reportName +
                               QStringLiteral("\nMD5 recorded: ") + recorded),
                 qPrintable(details.value(CaseId)));
        QCOMPARE(caseCell(), QStringLiteral("Closed (Altered)"));
        QCOMPARE(acquisitionMark(UnstampedId), QStringLiteral(" (No time stamp)"));
    }
};

QTEST_MAIN(TestCaseReportStamps)
#include "tst_case_report_stamps.moc"
