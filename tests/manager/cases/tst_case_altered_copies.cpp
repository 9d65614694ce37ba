// A case closed through the controller, whose acquisition holds an evidence
// sealed as the browser seals one, and one hex digit changed in the copy of the
// evidence's summary that the case folder keeps: after the integrity check the
// main window shows what the check found (the evidence marked in its list, its
// details saying that the copy differs from what is sealed, with both digests,
// and the case row saying that something in the case is altered), also after a
// restart and for a copy changed after a check that found it intact; the intact
// case shows none of it.

#include "tests/manager/cases/SealedCaseFixture.h"
#include "tests/manager/common/ManagerTestHost.h"

#include "core/logging/MessageLog.h"
#include "core/records/Evidence.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/control/KalventController.h"
#include "manager/integrity/IntegrityVerifier.h"
#include "manager/settings/Configuration.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace SealedCaseFixture;

namespace {

const QString Domain = QStringLiteral("altered-copies.test");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sha256Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

class TestCaseAlteredCopies : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    StandinServer m_standin;
    ManagerTestHost::Controller m_host;
    QString m_data;

    QString userFolder() const { return userFolderOf(m_data); }
    // The copy of the evidence's summary that the case folder keeps, by its path
    // below the user folder and in full.
    static QString copyName()
    {
        return CaseId + QLatin1Char('/') + AcquisitionIds.first() + QStringLiteral("/Evidences/") + SealedEvidenceId +
               QStringLiteral("-summary.json");
    }
    QString copyPath() const { return userFolder() + QLatin1Char('/') + copyName(); }

    bool startOver()
    {
        m_host.reset();
        m_host.session = investigator();
        m_host.configuration = std::make_unique<Configuration>();
        m_host.configuration->setDataFolder(m_data);
        if (!m_host.build(ManagerTestHost::Controller::Splash::None))
            return false;
        m_host->updateStorage();
        return caseRow(m_host.controller.get(), CaseId) >= 0;
    }

    bool selectCase()
    {
        m_host->caseChanged(caseRow(m_host.controller.get(), CaseId));
        return m_host->selectedCase() && m_host->selectedCase()->internalId() == CaseId;
    }

    // The acquisition selected with its evidence, and the evidence selected.
    bool selectEvidence(const QString& acquisitionId)
    {
        const QList<QObject*>& rows = m_host->acquisitionTable()->GetTableModel()->rows;
        for (int row = 0; row < rows.size(); ++row)
            if (qobject_cast<Acquisition*>(rows.at(row))->uid() == acquisitionId)
                m_host->acquisitionChanged(row);
        if (!m_host->selectedAcquisition() || m_host->selectedAcquisition()->uid() != acquisitionId)
            return false;
        if (m_host->evidenceTable()->rowCountReal() > 0)
            m_host->evidenceChanged(0);
        return true;
    }

    // The outcome of the controller's check of the whole selected case.
    QString verifyWholeCase()
    {
        QSignalSpy finished(m_host->integrity(), &IntegrityVerifier::finished);
        if (!m_host->verifyIntegrity(true, CasePassword) || !finished.wait(180000))
            return QString();
        return m_host->integrity()->outcome();
    }

    QString caseCell() const
    {
        TableViewModel* model = m_host->caseModel();
        return model->data(model->index(caseRow(m_host.controller.get(), CaseId), 2), Qt::DisplayRole).toString();
    }
    bool caseMarked() const
    {
        TableViewModel* model = m_host->caseModel();
        return model
            ->data(model->index(caseRow(m_host.controller.get(), CaseId), 0), TableViewModel::IntegrityAlteredRole)
            .toBool();
    }

    // What the main window shows of the selected evidence: its type cell and
    // mark in the evidence list, the note of its details and the SHA-256 that
    // its details give for its summary.
    struct Shown
    {
        QString typeCell;
        bool marked = false;
        QString note;
        QString summaryHash;
    };
    Shown shownEvidence() const
    {
        Shown shown;
        TableViewModel* evidence = m_host->evidenceTable();
        shown.typeCell = evidence->data(evidence->index(0, 1), Qt::DisplayRole).toString();
        shown.marked = evidence->data(evidence->index(0, 0), TableViewModel::IntegrityAlteredRole).toBool();
        QQuickItem* note =
            ManagerTestHost::findItem(m_host->mainWindowObject(), QStringLiteral("evidenceIntegrityNote"));
        QQuickItem* hash = ManagerTestHost::findItem(m_host->mainWindowObject(), QStringLiteral("evidenceSummaryHash"));
        if (note)
            shown.note = DisplayText::withoutIsolates(note->property("text").toString());
        if (hash)
            shown.summaryHash = hash->property("text").toString();
        return shown;
    }
    QString shownNote(const char* name) const
    {
        QQuickItem* note = ManagerTestHost::findItem(m_host->mainWindowObject(), QLatin1String(name));
        return note ? DisplayText::withoutIsolates(note->property("text").toString()) : QString();
    }

    // What the details say of the copy with those digests.
    static QString noteOf(const QString& sealed, const QString& actual)
    {
        return QStringLiteral("Copy in the case folder differs from the sealed file (sealed / actual): %1\n"
                              "SHA2-256: %2 / %3\n"
                              "The values shown here are read from the copy in the case folder, not from the sealed "
                              "package.")
            .arg(copyName(), sealed, actual);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QString failed = startClosureServices(m_home.path(), m_standin, Domain);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        m_data = m_home.filePath(QStringLiteral("data"));
        failed = makeData(m_data, m_home.path(), EvidenceLayout::Sealed);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(startOver() && selectCase());
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        QCOMPARE(ManagerTestHost::takeMessage(m_host->mainWindowObject()), QStringList());
        QVERIFY2(QFileInfo(copyPath()).isFile(), qPrintable(copyPath()));
    }

    void init() { MessageLog::setLogging(true); }

    void cleanupTestCase()
    {
        m_host.reset();
        m_standin.stop();
        ManagerTestHost::closeMainLog();
    }

    // The intact case: verified, nothing marked, nothing said; what the check
    // compared is kept with what was sealed.
    void intactCaseShowsNoMark()
    {
        QCOMPARE(verifyWholeCase(), QStringLiteral("verified"));
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
        QVERIFY(!caseMarked());
        QVERIFY(selectEvidence(AcquisitionIds.first()));
        QCOMPARE(m_host->evidenceTable()->rowCountReal(), 1);
        const Shown shown = shownEvidence();
        QCOMPARE(shown.typeCell, QStringLiteral("Pageshot"));
        QVERIFY(!shown.marked);
        QCOMPARE(shown.note, QString());
        QCOMPARE(shown.summaryHash, sha256Of(readAll(copyPath())));
        QCOMPARE(shownNote("acquisitionIntegrityNote"), QString());
        QCOMPARE(shownNote("caseIntegrityNote"), QString());

        const QJsonObject state =
            QJsonDocument::fromJson(readAll(m_home.filePath(Domain + QStringLiteral("/integrity-status.json"))))
                .object();
        const QString key = IntegrityVerifier::key(userFolder() + QLatin1Char('/') + CaseId, AcquisitionIds.first());
        QCOMPARE(state.value(key).toObject().value(QStringLiteral("copies")).toObject().value(copyName()).toObject(),
                 (QJsonObject{{QStringLiteral("sealed"), sha256Of(readAll(copyPath()))}}));
    }

    void changedCopyIsShownAsFound()
    {
        const QByteArray sealed = readAll(copyPath());
        QByteArray changed = sealed;
        const qsizetype at = changed.indexOf("\"SHA2_256 HASH\": \"") + 18;
        QVERIFY(at > 18);
        changed[at] = changed.at(at) == '0' ? '1' : '0';
        QVERIFY(ManagerTestHost::writeFile(copyPath(), changed));
        const QString expectedNote = noteOf(sha256Of(sealed), sha256Of(changed));

        // Changed after the check that found it intact: not shown as sealed.
        QVERIFY(selectCase());
        QVERIFY(selectEvidence(AcquisitionIds.first()));
        QCOMPARE(shownEvidence().note, expectedNote);
        QVERIFY(shownEvidence().marked);

        QCOMPARE(verifyWholeCase(), QStringLiteral("altered"));
        const auto shownAsFound = [&] {
            QCOMPARE(caseCell(), QStringLiteral("Closed (Content altered)"));
            QVERIFY(caseMarked());
            QCOMPARE(shownNote("caseIntegrityNote"), QString());
            QVERIFY(selectEvidence(AcquisitionIds.first()));
            TableViewModel* acquisitions = m_host->acquisitionTable();
            for (int row = 0; row < acquisitions->rowCountReal(); ++row) {
                const bool first = acquisitions->data(acquisitions->index(row, 0), Qt::DisplayRole).toString() ==
                                   AcquisitionIds.first();
                QCOMPARE(acquisitions->data(acquisitions->index(row, 2), Qt::DisplayRole)
                             .toString()
                             .endsWith(QStringLiteral(" (Altered)")),
                         first);
            }
            QCOMPARE(shownNote("acquisitionIntegrityNote"), expectedNote);
            const Shown shown = shownEvidence();
            QCOMPARE(shown.typeCell, QStringLiteral("Pageshot (Altered)"));
            QVERIFY(shown.marked);
            QCOMPARE(shown.note, expectedNote);
        };
        shownAsFound();
        if (QTest::currentTestFailed())
            return;
        // The result is kept: the next start shows the same, and the details,
        // read from the changed copy now, show the digest the note names as the
        // copy's.
        QVERIFY(startOver());
        // Listed before its acquisitions are read.
        QCOMPARE(caseCell(), QStringLiteral("Closed (Content altered)"));
        QVERIFY(selectCase());
        shownAsFound();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shownEvidence().summaryHash, sha256Of(changed));

        // The copy put back and checked again: nothing is marked any more.
        QVERIFY(ManagerTestHost::writeFile(copyPath(), sealed));
        QCOMPARE(verifyWholeCase(), QStringLiteral("verified"));
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
        QVERIFY(!caseMarked());
        QVERIFY(selectEvidence(AcquisitionIds.first()));
        QCOMPARE(shownEvidence().typeCell, QStringLiteral("Pageshot"));
        QVERIFY(!shownEvidence().marked);
        QCOMPARE(shownEvidence().note, QString());
    }
};

QTEST_MAIN(TestCaseAlteredCopies)
#include "tst_case_altered_copies.moc"
