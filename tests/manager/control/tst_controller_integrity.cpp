// The controller's integrity operations over a case of the data folder whose
// packages were made by 7zz and coreutils: the request follows the case state and
// the selection, unsafe ids refuse the whole request, the recorded archive facts
// reach the check, and altered packages are marked in the case and acquisition
// tables from the stored state.

#include "tests/core/integrity/IntegrityFixture.h"
#include "tests/manager/common/ManagerTestHost.h"

#include "core/records/FileInfo.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/cases/RecordTableModels.h"
#include "manager/control/KalventController.h"
#include "manager/integrity/IntegrityResultModel.h"
#include "manager/settings/Configuration.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Also the name of the data folder below the temporary home, see appData().
const QString Domain = QStringLiteral("integrity.test");
const QString Email = QStringLiteral("investigator@example.test");
const QString CaseId = QStringLiteral("C-20261201-080000000UTC");
const QStringList AcquisitionIds = {QStringLiteral("A-20261201-081000000UTC"),
                                    QStringLiteral("A-20261201-082000000UTC"),
                                    QStringLiteral("A-20261201-083000000UTC")};
const QString CasePassword = QStringLiteral("case pw");

// Builds what a case would have recorded about an archive. The size is passed apart from the
// package so that a test can record a wrong or unknown one, and without hashes the record's hash
// fields stay as constructed. The parent owns the result.
FileInfo* archiveRecord(const IntegrityCheck::Package& package, qint64 size, bool withHashes, QObject* parent)
{
    auto* record = new FileInfo(parent);
    record->setSize(size);
    if (withHashes) {
        record->hashInfo()->setMd5(package.hashes.value(IntegrityCheck::Md5Key));
        record->hashInfo()->setSha2_256(package.hashes.value(IntegrityCheck::Sha2Key));
        record->hashInfo()->setSha3_256(package.hashes.value(IntegrityCheck::Sha3Key));
    }
    return record;
}

// An item of a pop-up by its objectName, through objects and visual children.
QObject* popupChild(QObject* parent, const QString& name)
{
    if (!parent)
        return nullptr;
    // findChild() follows object ownership. An item can be shown inside a pop-up without being
    // owned by it, so the visual tree is walked as well when this finds nothing.
    if (QObject* found = parent->findChild<QObject*>(name))
        return found;
    // An object without one of these properties yields an invalid QVariant and so a null pointer,
    // which the cast in the loop turns into a skip.
    const QList<QObject*> roots{parent->property("contentItem").value<QObject*>(),
                                parent->property("popupItem").value<QObject*>()};
    for (QObject* root : roots) {
        auto* item = qobject_cast<QQuickItem*>(root);
        if (!item)
            continue;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* childItem : item->childItems())
            if (QObject* found = popupChild(childItem, name))
                return found;
    }
    // The parent may itself be an item, as in each recursive call. A child's own name is compared
    // before descending, since the call below only looks beneath the item it is given.
    if (auto* item = qobject_cast<QQuickItem*>(parent)) {
        for (QQuickItem* childItem : item->childItems()) {
            if (childItem->objectName() == name)
                return childItem;
            if (QObject* found = popupChild(childItem, name))
                return found;
        }
    }
    return nullptr;
}

// Turns each result row into "kind id state", for example "case C-20261201-080000000UTC
// unstamped", so that a test compares content and order of a whole run in one step.
QStringList rowsOf(const QAbstractItemModel* model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows.append(model->data(index, IntegrityResultModel::KindRole).toString() + QLatin1Char(' ') +
                    model->data(index, IntegrityResultModel::RecordIdRole).toString() + QLatin1Char(' ') +
                    model->data(index, IntegrityResultModel::ResultStateRole).toString());
    }
    return rows;
}

// Works out the key of an entry in the state file with coreutils, independently of the program:
// the SHA-256 of the folder, a newline and the id, in hex. The printf format adds no final
// newline, which would change the hash. The extra "sh" fills $0, so folder and id arrive as $1 and
// $2 and are not parsed as shell text.
QString shellKey(const QString& folder, const QString& id)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("printf '%s\\n%s' \"$1\" \"$2\" | sha256sum | cut -d' ' -f1"),
                   QStringLiteral("sh"), folder, id});
    process.waitForFinished();
    return QString::fromLatin1(process.readAllStandardOutput().trimmed());
}

} // namespace

class TestControllerIntegrity : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    ManagerTestHost::Controller m_host;
    IntegrityFixture::SealedCase m_sealed;
    // Holds the case package as "<case id>.zip" and, in a folder named after the case, the
    // packages of its acquisitions.
    QString m_userFolder;

    QString appData() const { return m_home.filePath(Domain); }
    IntegrityVerifier* verifier() const { return m_host->integrity(); }
    Case* selectedCase() const { return m_host->selectedCase(); }

    // Searches by id, not by position, because initTestCase() lists one acquisition twice; the
    // first match wins. It gives null once an id has been changed, so a test that renames an
    // acquisition must fetch the pointer beforehand.
    Acquisition* acquisition(int index) const
    {
        for (QObject* object : selectedCase()->acquisitions()) {
            auto* record = qobject_cast<Acquisition*>(object);
            if (record && record->uid() == AcquisitionIds.at(index))
                return record;
        }
        return nullptr;
    }

    // The controller selects acquisitions by table row, which need not follow the order of
    // AcquisitionIds. When the id is not found the result is -1, the same value that the tests
    // pass for no selection.
    int acquisitionRow(const QString& id) const
    {
        const QList<QObject*>& rows = m_host->acquisitionTable()->GetTableModel()->rows;
        for (int row = 0; row < rows.size(); ++row)
            if (qobject_cast<Acquisition*>(rows.at(row))->uid() == id)
                return row;
        return -1;
    }

    // Packs the case anew (optionally with one file changed before packing) and
    // records the new archives' facts on the loaded case and acquisitions.
    bool seal(const QString& tamper = QString())
    {
        // The old packages go first, so what a later check reads was made by this call. The
        // results are ignored because a package may not exist yet.
        QFile::remove(m_userFolder + QLatin1Char('/') + CaseId + QStringLiteral(".zip"));
        for (const QString& id : AcquisitionIds)
            QFile::remove(m_userFolder + QLatin1Char('/') + CaseId + QLatin1Char('/') + id +
                          IntegrityCheck::archiveSuffix);
        // Starts from an empty description, so that entry i of the new one belongs to
        // AcquisitionIds.at(i), as the loop below assumes.
        m_sealed = {};
        if (!IntegrityFixture::makeSealedCase(m_userFolder, CaseId, AcquisitionIds, &m_sealed, CasePassword, tamper))
            return false;
        // Without this the records would still describe the packages removed above, and the next
        // run would report a mismatch. It needs a selected case.
        selectedCase()->setArchive(
            archiveRecord(m_sealed.casePackage, m_sealed.casePackage.size, true, selectedCase()));
        for (int i = 0; i < AcquisitionIds.size(); ++i)
            acquisition(i)->setArchive(
                archiveRecord(m_sealed.acquisitions.at(i), m_sealed.acquisitions.at(i).size, true, acquisition(i)));
        return true;
    }

    // The spy is set up before the request so that no signal can be missed. False means either
    // that the request was refused or that the run did not finish within 240 seconds; callers that
    // expect a refusal check busy() as well.
    bool runToEnd(bool wholeCase, const QString& password = CasePassword)
    {
        QSignalSpy finished(verifier(), &IntegrityVerifier::finished);
        if (!m_host->verifyIntegrity(wholeCase, password))
            return false;
        return finished.wait(240000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(ManagerTestHost::prepare(m_home.path(), Domain));
        // The case in the data folder, with one folder per acquisition.
        m_userFolder = ManagerTestHost::createCase(appData(), CaseId, AcquisitionIds);
        QVERIFY(!m_userFolder.isEmpty());
        // The session has to be in place before build() creates the controller with it.
        m_host.session = ManagerTestHost::newSession(Email);
        QVERIFY(m_host.build());
        // What a killed run of the case manager left in Temp (an integrity
        // check's copy of a package in its run's folder, and one of an earlier
        // version straight in Temp) goes when the cases are read.
        QVERIFY(m_host->storage());
        const QString temp = m_host->storage()->TempDirectory();
        for (const QString& left : {QStringLiteral("/operation-0a1b2c3d4e5f/integrity-Ab12Cd/case.zip"),
                                    QStringLiteral("/integrity-Ef34Gh/case.zip")}) {
            // Creates the folders only; the file itself is written below.
            QVERIFY(QDir().mkpath(QFileInfo(temp + left).path()));
            QFile copy(temp + left);
            QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write("copy") == 4);
        }
        // Reading the cases is what triggers the clean-up, so the leftovers have to be on disk
        // before this call.
        m_host->updateStorage();
        QCOMPARE(IntegrityFixture::treeOf(temp), QStringList());
        // Selects the only case there is. The acquisition table, selectedCase() and seal() below
        // all depend on it.
        m_host->caseChanged(0);
        QVERIFY(selectedCase());
        QCOMPARE(selectedCase()->internalId(), CaseId);
        QCOMPARE(selectedCase()->acquisitions().size(), AcquisitionIds.size());
        // The same acquisition listed twice is verified once.
        selectedCase()->acquisitions().append(acquisition(0));
        QVERIFY(seal());
    }

    // Ends the controller while the temporary home it works in still exists.
    void cleanupTestCase() { m_host.reset(); }

    // "selected" is an index into AcquisitionIds, with -1 for none, and not a table row.
    // "casePackageChecked" says whether the run opens the package of the case itself, which
    // happens only for a closed case.
    void requestFollowsCaseStateAndSelection_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("wholeCase");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("casePackageChecked");

        // The packages hold, but none of them was time-stamped.
        const QStringList acquisitions{"acquisition " + AcquisitionIds.at(0) + " unstamped",
                                       "acquisition " + AcquisitionIds.at(1) + " unstamped",
                                       "acquisition " + AcquisitionIds.at(2) + " unstamped"};
        // A whole run of an open case lists its acquisitions alone, without a row for the case.
        QTest::newRow("open case, whole") << false << true << -1 << true << acquisitions << false;
        QTest::newRow("open case, nothing selected") << false << false << -1 << false << QStringList() << false;
        QTest::newRow("open case, one") << false << false << 1 << true << acquisitions.mid(1, 1) << false;
        // In a whole run the case row comes first; in the next data row, for one acquisition, it
        // follows the acquisition.
        QTest::newRow("closed case, whole")
            << true << true << -1 << true << (QStringList{"case " + CaseId + " unstamped"} + acquisitions) << true;
        // The case package opened for the acquisition is told as it was found.
        QTest::newRow("closed case, one")
            << true << false << 2 << true << (acquisitions.mid(2, 1) + QStringList{"case " + CaseId + " unstamped"})
            << true;
    }

    void requestFollowsCaseStateAndSelection()
    {
        QFETCH(bool, closed);
        QFETCH(bool, wholeCase);
        QFETCH(int, selected);
        QFETCH(bool, started);
        QFETCH(QStringList, rows);
        QFETCH(bool, casePackageChecked);

        selectedCase()->setState(closed ? QStringLiteral("Closed") : QStringLiteral("Open"));
        m_host->acquisitionChanged(selected < 0 ? -1 : acquisitionRow(AcquisitionIds.at(selected)));
        QCOMPARE(runToEnd(wholeCase), started);
        if (!started) {
            // Tells a refusal from a run that merely took too long: after a refusal the verifier
            // is idle.
            QVERIFY(!verifier()->busy());
            return;
        }
        QCOMPARE(verifier()->outcome(), QStringLiteral("unstamped"));
        QCOMPARE(rowsOf(verifier()->tableResults()), rows);
        // One-acquisition runs log their files; the case package is only opened for a closed case.
        const QString caseLine = QStringLiteral("[Verified] %1 / %1-archive.zip").arg(CaseId);
        // For a closed case with one acquisition this expects the line (true and not false); for a
        // closed case checked whole it expects none (true and not true). Both %1 in caseLine are
        // filled by the single arg().
        QCOMPARE(DisplayText::withoutIsolates(verifier()->logText()).contains(caseLine),
                 casePackageChecked && !wholeCase);
        // A finished run leaves no work folder or package copy behind in Temp.
        QCOMPARE(IntegrityFixture::treeOf(m_host->storage()->TempDirectory()), QStringList());
    }

    // The package on disk stays intact in every row; only what the case has recorded about it
    // varies. "sizeChange" is added to the true size, and "zeroSize" replaces the sum with 0.
    void recordedArchiveFactsReachTheCheck_data()
    {
        QTest::addColumn<int>("sizeChange");
        QTest::addColumn<bool>("zeroSize");
        QTest::addColumn<bool>("withHashes");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("firstIssue");

        // Intact, but sealed without a time stamp: that is all there is to say.
        const QString unstamped = QStringLiteral("Sealed without an RFC 3161 time stamp");
        QTest::newRow("as recorded") << 0 << false << true << "unstamped" << unstamped;
        // One wrong byte in the recorded size is enough for "altered", even though the recorded
        // hashes still match.
        QTest::newRow("size one byte off") << 1 << false << true << "altered"
                                           << "File size mismatch (recorded / actual)";
        // A recorded size of 0 counts as not known, so it is not compared and gives no mismatch.
        QTest::newRow("size zero is unknown") << 0 << true << true << "unstamped" << unstamped;
        // Without hashes to compare, the result is "incomplete", neither intact nor altered.
        QTest::newRow("no recorded hashes") << 0 << false << false << "incomplete"
                                            << "Original hash unavailable";
    }

    void recordedArchiveFactsReachTheCheck()
    {
        QFETCH(int, sizeChange);
        QFETCH(bool, zeroSize);
        QFETCH(bool, withHashes);
        QFETCH(QString, state);
        QFETCH(QString, firstIssue);

        selectedCase()->setState(QStringLiteral("Open"));
        Acquisition* target = acquisition(1);
        const IntegrityCheck::Package& package = m_sealed.acquisitions.at(1);
        // Kept so that the true record can be put back, since later tests use the same
        // acquisition.
        FileInfo* recorded = target->archive();
        target->setArchive(archiveRecord(package, zeroSize ? 0 : package.size + sizeChange, withHashes, target));
        m_host->acquisitionChanged(acquisitionRow(package.id));
        const bool ran = runToEnd(false);
        // Put back before the first check, because a failing QVERIFY returns from the function at
        // once.
        target->setArchive(recorded);
        QVERIFY(ran);
        QCOMPARE(verifier()->results().size(), 1);
        const QVariantMap result = verifier()->results().first().toMap();
        QCOMPARE(result.value(QStringLiteral("state")).toString(), state);
        const QString details = result.value(QStringLiteral("details")).toString();
        // Each issue is a line of the form "title: values", so the first title is compared without
        // its values, which depend on the package.
        QVERIFY2(details.startsWith(firstIssue + QStringLiteral(": ")), qPrintable(details));
        // No line break means that the missing time stamp is the only issue told.
        if (state == QLatin1String("unstamped"))
            QCOMPARE(details.count(QLatin1Char('\n')), 0);
    }

    void unsafeIdentifierRefusesTheWholeRequest_data()
    {
        QTest::addColumn<bool>("wholeCase");
        QTest::addColumn<QString>("caseId");
        QTest::addColumn<QString>("acquisitionId");

        QTest::newRow("slash in an acquisition id") << true << CaseId << "A-1/../../outside";
        // The id itself is A-1\x; the second backslash belongs to the C++ literal.
        QTest::newRow("backslash in an acquisition id") << true << CaseId << "A-1\\x";
        // The case id is checked even when a single acquisition with a proper id is requested.
        QTest::newRow("unsafe case id, one acquisition") << false << ".." << AcquisitionIds.at(2);
    }

    void unsafeIdentifierRefusesTheWholeRequest()
    {
        QFETCH(bool, wholeCase);
        QFETCH(QString, caseId);
        QFETCH(QString, acquisitionId);

        // Fetched and selected while the id is still the known one, since both lookups search by
        // it.
        Acquisition* target = acquisition(2);
        m_host->acquisitionChanged(acquisitionRow(target->uid()));
        selectedCase()->setInternalId(caseId);
        target->setUid(acquisitionId);
        // Each row spoils one of the two ids; this is the one that the message has to name.
        const QString unsafe = caseId != CaseId ? caseId : acquisitionId;
        // Has to be registered before the request, and the test fails if the message does not
        // come. The message shows a backslash doubled, so A-1\x is expected as A-1\\x. The copy is
        // there because replace() changes the string it is called on.
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("Integrity verification rejected an unsafe package identifier "
                                                       "\"%1\"")
                                            .arg(QString(unsafe).replace(QLatin1Char('\\'), QLatin1String("\\\\")))));
        QSignalSpy busy(verifier(), &IntegrityVerifier::busyChanged);
        const bool started = m_host->verifyIntegrity(wholeCase, CasePassword);
        // Both ids are restored before any check can return early; the lookups of the later tests
        // need them.
        selectedCase()->setInternalId(CaseId);
        target->setUid(AcquisitionIds.at(2));
        QVERIFY(!started);
        // A refusal must not even start: the busy state never changes, not even briefly.
        QCOMPARE(busy.size(), 0);
    }

    void runningVerificationRefusesAnother()
    {
        selectedCase()->setState(QStringLiteral("Open"));
        QSignalSpy finished(verifier(), &IntegrityVerifier::finished);
        // An open case needs no password, since its case package is not opened.
        QVERIFY(m_host->verifyIntegrity(true, QString()));
        // While a run reads the packages, the case files may not be written; the permission
        // returns once it has finished.
        QVERIFY(!m_host->caseFiles()->canWrite());
        // The refused request must not disturb the first run, which still reaches its normal
        // outcome below.
        QVERIFY(!m_host->verifyIntegrity(true, QString()));
        QVERIFY(finished.wait(240000));
        QVERIFY(m_host->caseFiles()->canWrite());
        QCOMPARE(verifier()->outcome(), QStringLiteral("unstamped"));
    }

    void alteredAcquisitionIsMarkedInTheTables()
    {
        const QString altered = AcquisitionIds.at(0);
        // Changes one file of the first acquisition before packing and records the facts of the
        // resulting packages.
        QVERIFY(seal(altered + QStringLiteral("/page.html")));
        selectedCase()->setState(QStringLiteral("Closed"));
        m_host->acquisitionChanged(-1);
        QVERIFY(runToEnd(true));
        QCOMPARE(verifier()->outcome(), QStringLiteral("altered"));
        // The case row is result 0 in a whole run of a closed case, so the first acquisition is
        // result 1.
        const QString details = verifier()->results().at(1).toMap().value(QStringLiteral("details")).toString();
        QVERIFY2(details.split(QLatin1Char('\n'))
                     .contains(QStringLiteral("Hash mismatch (recorded / actual): \u2066page.html\u2069")),
                 qPrintable(details));

        // The keys of the state file are made from the absolute folder of the case, for the
        // acquisitions and for the case itself alike.
        const QString caseFolder = QDir(m_userFolder).absoluteFilePath(CaseId);
        QFile stateFile(appData() + QStringLiteral("/integrity-status.json"));
        QVERIFY(stateFile.open(QIODevice::ReadOnly));
        const QJsonObject state = QJsonDocument::fromJson(stateFile.readAll()).object();
        QVERIFY(state.value(shellKey(caseFolder, altered)).toObject().value(QStringLiteral("altered")).toBool());
        // Compared with an explicit false. A missing entry would also give false through toBool(),
        // so only this shows that the case has been recorded as not altered.
        QCOMPARE(state.value(shellKey(caseFolder, CaseId)).toObject().value(QStringLiteral("altered")),
                 QJsonValue(false));

        TableViewModel* cases = m_host->caseModel();
        TableViewModel* acquisitions = m_host->acquisitionTable();
        // Column 2 of the acquisition table shows the name followed by the mark; in the case table
        // the same column shows the state.
        const auto nameCell = [&](const QString& id) {
            return acquisitions->data(acquisitions->index(acquisitionRow(id), 2), Qt::DisplayRole).toString();
        };
        // The row is looked up anew on each call, so the answer holds even if the table has been
        // rebuilt in between.
        const auto markedRow = [&](const QString& id) {
            return acquisitions->data(acquisitions->index(acquisitionRow(id), 0), TableViewModel::IntegrityAlteredRole)
                .toBool();
        };
        QVERIFY(acquisition(0)->property("integrityAltered").toBool());
        QVERIFY(nameCell(altered).endsWith(QStringLiteral(" (Altered)")));
        QVERIFY(markedRow(altered));
        // The mark belongs to the one altered acquisition and must not spread to the others of the
        // case.
        for (int i = 1; i < AcquisitionIds.size(); ++i) {
            QVERIFY(!nameCell(AcquisitionIds.at(i)).contains(QStringLiteral("(Altered)")));
            QVERIFY(!markedRow(AcquisitionIds.at(i)));
        }
        // The case's own package holds; the case row says that something in it does not.
        QCOMPARE(cases->data(cases->index(0, 2), Qt::DisplayRole).toString(),
                 QStringLiteral("Closed (Content altered)"));
        QVERIFY(cases->data(cases->index(0, 0), TableViewModel::IntegrityAlteredRole).toBool());

        // Selecting the case again keeps the mark; a later run that finds the
        // acquisition intact clears it.
        m_host->caseChanged(0);
        QVERIFY(markedRow(altered));
        QVERIFY(seal());
        QVERIFY(runToEnd(true));
        QCOMPARE(verifier()->outcome(), QStringLiteral("unstamped"));
        QVERIFY(!acquisition(0)->property("integrityAltered").toBool());
        // Intact, and never time-stamped: the rows say so, never plainly verified.
        const QString unstamped = QStringLiteral(" (No time stamp)");
        QVERIFY(nameCell(altered).endsWith(unstamped));
        QCOMPARE(cases->data(cases->index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("Closed") + unstamped);
        QVERIFY(!cases->data(cases->index(0, 0), TableViewModel::IntegrityAlteredRole).toBool());

        // An open case whose acquisition's package is changed on disk and
        // checked alone, put back and checked alone again: the case row says
        // what that last check found (it kept "Content altered" until a check
        // of the whole case).
        selectedCase()->setState(QStringLiteral("Open"));
        // Selects the case again in its new state; the acquisition is selected afterwards because
        // the run below checks that one alone.
        m_host->caseChanged(0);
        m_host->acquisitionChanged(acquisitionRow(altered));
        const QString package = caseFolder + QLatin1Char('/') + altered + IntegrityCheck::archiveSuffix;
        QFile packageFile(package);
        QVERIFY(packageFile.open(QIODevice::ReadOnly));
        const QByteArray sealed = packageFile.readAll();
        packageFile.close();
        // Restores the package if a check below fails and returns early, so that the later tests
        // find it intact. On the normal way out it writes the same bytes once more, which changes
        // nothing.
        const auto putBack = qScopeGuard([&] { ManagerTestHost::writeFile(package, sealed); });
        // One added byte makes the size, and with it the hashes, differ from the record.
        QVERIFY(ManagerTestHost::writeFile(package, sealed + "x"));
        QVERIFY(runToEnd(false));
        QCOMPARE(verifier()->outcome(), QStringLiteral("altered"));
        // Checking a single acquisition also updates the row of its case, although the case was
        // not checked as a whole.
        QCOMPARE(cases->data(cases->index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("Open (Content altered)"));
        QVERIFY(nameCell(altered).endsWith(QStringLiteral(" (Altered)")));
        QVERIFY(ManagerTestHost::writeFile(package, sealed));
        QVERIFY(runToEnd(false));
        QCOMPARE(verifier()->outcome(), QStringLiteral("unstamped"));
        QCOMPARE(cases->data(cases->index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("Open") + unstamped);
        QVERIFY(nameCell(altered).endsWith(unstamped));
        QVERIFY(!cases->data(cases->index(0, 0), TableViewModel::IntegrityAlteredRole).toBool());
    }

    void mainWindowOpensTheDialog()
    {
        QObject* window = m_host->mainWindowObject();
        QVERIFY(window);
        auto* dialog = window->findChild<QObject*>(QStringLiteral("integrityDialog"));
        QVERIFY(dialog);
        // Calls the window's QML function and waits for its return value, which tells whether the
        // dialog was shown.
        const auto show = [&](bool wholeCase) {
            QVariant shown;
            QMetaObject::invokeMethod(window, "showIntegrityDialog", Q_RETURN_ARG(QVariant, shown),
                                      Q_ARG(QVariant, wholeCase));
            return shown.toBool();
        };
        const auto child = [&](const char* name) { return popupChild(dialog, QLatin1String(name)); };

        // One acquisition needs a selected acquisition.
        m_host->acquisitionChanged(-1);
        // A refused request must leave the dialog closed as well as return false.
        QVERIFY(!show(false));
        QVERIFY(!dialog->property("visible").toBool());

        // A closed case waits for its password and starts nothing before Verify.
        selectedCase()->setState(QStringLiteral("Closed"));
        QVERIFY(show(true));
        // A pop-up is visible before it counts as opened, so this waits for the end of the
        // opening.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("targetName").toString(), CaseId);
        QVERIFY(dialog->property("passwordNeeded").toBool());
        QVERIFY(!dialog->property("started").toBool());
        QVERIFY(!verifier()->busy());
        QObject* password = child("integrityPassword");
        QVERIFY(password);
        QVERIFY(password->property("visible").toBool());
        password->setProperty("text", CasePassword);
        // Serves both runs of this test. Each wait() needs a new signal, so the first run's signal
        // cannot satisfy the second wait.
        QSignalSpy finished(verifier(), &IntegrityVerifier::finished);
        // Emits the button's signal directly, so no pointer position is needed.
        QVERIFY(QMetaObject::invokeMethod(child("integrityVerify"), "clicked"));
        QVERIFY(dialog->property("started").toBool());
        QVERIFY(finished.wait(240000));
        QCOMPARE(child("integrityOutcome")->property("text").toString(), QStringLiteral("No time stamp"));
        QVERIFY(QMetaObject::invokeMethod(child("integrityClose"), "clicked"));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // An open case starts at once. The second package is a sparse file of
        // 64 GiB, so the run stays in it until Cancel; the third is never
        // reached, and the work folder is gone.
        QFile sparse(m_userFolder + QLatin1Char('/') + CaseId + QLatin1Char('/') + AcquisitionIds.at(1) +
                     IntegrityCheck::archiveSuffix);
        // Truncating drops the real package, and resize() then sets the length without writing
        // data, so the file takes hardly any disk space. The cast comes before the shift because
        // 64 << 30 does not fit into an int.
        QVERIFY(sparse.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(sparse.resize(qint64(64) << 30));
        sparse.close();
        // The recorded size is made to match the file, so a size mismatch plays no part in how
        // this run ends.
        acquisition(1)->archive()->setSize(qint64(64) << 30);
        selectedCase()->setState(QStringLiteral("Open"));
        QVERIFY(show(true));
        QVERIFY(dialog->property("started").toBool());
        QVERIFY(verifier()->busy());
        QVERIFY(child("integrityCancel")->property("visible").toBool());
        // The index counts from 1, so 2 is the sparse package of acquisition(1). Cancelling only
        // then makes sure that the first package has its full result.
        QTRY_COMPARE_WITH_TIMEOUT(verifier()->acquisitionIndex(), 2, 240000);
        QVERIFY(QMetaObject::invokeMethod(child("integrityCancel"), "clicked"));
        QVERIFY(finished.wait(240000));
        QCOMPARE(verifier()->outcome(), QStringLiteral("cancelled"));
        QCOMPARE(child("integrityOutcome")->property("text").toString(), QStringLiteral("Cancelled"));
        // The finished package keeps its result, the one interrupted is "incomplete" and the one
        // never begun is "not-checked".
        QCOMPARE(rowsOf(verifier()->tableResults()),
                 (QStringList{"acquisition " + AcquisitionIds.at(0) + " unstamped",
                              "acquisition " + AcquisitionIds.at(1) + " incomplete",
                              "acquisition " + AcquisitionIds.at(2) + " not-checked"}));
        QCOMPARE(IntegrityFixture::treeOf(m_host->storage()->TempDirectory()), QStringList());
        QVERIFY(QMetaObject::invokeMethod(child("integrityClose"), "clicked"));
        // Replaces the sparse file and its recorded size with real ones for the tests that follow.
        QVERIFY(seal());
    }

    void evidenceTableCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");

        QTest::newRow("id") << 0 << "E-20261201-081500000UTC";
        QTest::newRow("type") << 1 << "Screenshot";
        QTest::newRow("investigator") << 3 << "Ada Lovelace";
        QTest::newRow("domain") << 4 << "example.test";
        QTest::newRow("url") << 5 << "https://example.test/page";
        // The last column is 5. Numbers outside the table give an empty text on either side.
        QTest::newRow("past the last column") << 6 << "";
        QTest::newRow("before the first column") << -1 << "";
    }

    void evidenceTableCells()
    {
        QFETCH(int, column);
        QFETCH(QString, cell);

        Evidence evidence;
        evidence.setUid(QStringLiteral("E-20261201-081500000UTC"));
        evidence.setParentType(QStringLiteral("Screenshot"));
        evidence.investigator = QStringLiteral("Ada Lovelace");
        evidence.setDomain(QStringLiteral("example.test"));
        evidence.setURL(QStringLiteral("https://example.test/page"));
        // GetData() is given the record itself, so the model needs no rows and no controller.
        QCOMPARE(EvidenceTableModel().GetData(column, &evidence), cell);
    }

    void alteredCaseIsMarkedInTheCaseTable()
    {
        // The inner case archive no longer matches what was recorded for it.
        IntegrityCheck::Package package = m_sealed.casePackage;
        package.hashes[IntegrityCheck::Md5Key] = QString(32, QLatin1Char('0'));
        // Put back after the run and before the first check, so that a failure here leaves the
        // true record in place. The changed hash is in a local copy of the package, and m_sealed
        // keeps the real one.
        FileInfo* recorded = selectedCase()->archive();
        selectedCase()->setArchive(archiveRecord(package, package.size, true, selectedCase()));
        selectedCase()->setState(QStringLiteral("Closed"));
        const bool ran = runToEnd(true);
        selectedCase()->setArchive(recorded);
        QVERIFY(ran);
        QCOMPARE(verifier()->outcome(), QStringLiteral("altered"));
        TableViewModel* cases = m_host->caseModel();
        // Here the case's own package fails, which reads "(Altered)"; "(Content altered)" is for a
        // case whose package holds while an acquisition does not.
        QCOMPARE(cases->data(cases->index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("Closed (Altered)"));
        QVERIFY(cases->data(cases->index(0, 0), TableViewModel::IntegrityAlteredRole).toBool());
    }
};

QTEST_MAIN(TestControllerIntegrity)
#include "tst_controller_integrity.moc"
