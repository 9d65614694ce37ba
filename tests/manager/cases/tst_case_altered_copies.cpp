// A case closed through the controller, whose acquisition holds an evidence
// sealed as the browser seals one, and the copy of the evidence's summary (and
// receipt) that the case folder keeps changed, checked, put back, checked and
// changed again: at every step the main window shows what the files hold then
// (the evidence's details, their note and the marks in the lists), read again
// when a file changes and when a check ends, also after a restart; the intact
// case shows no mark. Its package carried to a machine that trusts another
// time-stamp authority: the rows of the case and of its acquisitions say what
// the last check of each found, the import's own counting as one.

#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/cases/SealedCaseFixture.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/DrawnText.h"

#include "core/logging/MessageLog.h"
#include "core/records/BlockChain.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/control/KalventController.h"
#include "manager/integrity/IntegrityVerifier.h"
#include "manager/integrity/ShownFiles.h"
#include "manager/settings/Configuration.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtQuickTest/quicktest.h>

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

// The summary with one hex digit of the package's SHA-256 that it names
// changed (the offset-th); empty when it names none.
QByteArray digitChanged(const QByteArray& summary, qsizetype offset = 0)
{
    const qsizetype named = summary.indexOf("\"SHA2_256 HASH\": \"");
    if (named < 0)
        return {};
    QByteArray changed = summary;
    const qsizetype at = named + 18 + offset;
    changed[at] = changed.at(at) == '0' ? '1' : '0';
    return changed;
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
    // Its receipt beside it.
    static QString receiptName() { return copyName().chopped(5) + QStringLiteral("-json-timestamp.json"); }
    QString receiptPath() const { return userFolder() + QLatin1Char('/') + receiptName(); }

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
        QSignalSpy done(m_host->shownFiles(), &ShownFiles::readDone);
        m_host->caseChanged(caseRow(m_host.controller.get(), CaseId));
        return m_host->selectedCase() && m_host->selectedCase()->internalId() == CaseId && settled(done);
    }

    // The acquisition selected with its evidence, and the evidence selected.
    bool selectEvidence(const QString& acquisitionId)
    {
        QSignalSpy done(m_host->shownFiles(), &ShownFiles::readDone);
        const QList<QObject*>& rows = m_host->acquisitionTable()->GetTableModel()->rows;
        for (int row = 0; row < rows.size(); ++row)
            if (qobject_cast<Acquisition*>(rows.at(row))->uid() == acquisitionId)
                m_host->acquisitionChanged(row);
        if (!m_host->selectedAcquisition() || m_host->selectedAcquisition()->uid() != acquisitionId)
            return false;
        if (m_host->evidenceTable()->rowCountReal() > 0)
            m_host->evidenceChanged(0);
        return settled(done);
    }

    // The outcome of the controller's check of the whole selected case, or of
    // its selected acquisition.
    QString verify(bool wholeCase = true)
    {
        QSignalSpy finished(m_host->integrity(), &IntegrityVerifier::finished);
        QSignalSpy done(m_host->shownFiles(), &ShownFiles::readDone);
        if (!m_host->verifyIntegrity(wholeCase, CasePassword) || !finished.wait(180000) || !settled(done))
            return QString();
        return m_host->integrity()->outcome();
    }
    QString verifyWholeCase() { return verify(true); }

    QString caseCell() const
    {
        TableViewModel* model = m_host->caseModel();
        return model->data(model->index(caseRow(m_host.controller.get(), CaseId), 2), Qt::DisplayRole).toString();
    }
    // The mark that ends the name of each listed acquisition, in the order of
    // AcquisitionIds.
    QStringList acquisitionMarks() const
    {
        QStringList marks;
        TableViewModel* acquisitions = m_host->acquisitionTable();
        for (const QString& id : AcquisitionIds)
            for (int row = 0; row < acquisitions->rowCountReal(); ++row)
                if (acquisitions->data(acquisitions->index(row, 0), Qt::DisplayRole).toString() == id)
                    marks << acquisitions->data(acquisitions->index(row, 2), TableViewModel::IntegrityMarkRole)
                                 .toString();
        return marks;
    }
    bool caseMarked() const
    {
        TableViewModel* model = m_host->caseModel();
        return model
            ->data(model->index(caseRow(m_host.controller.get(), CaseId), 0), TableViewModel::IntegrityAlteredRole)
            .toBool();
    }

    // Waits until what the window shows was read again from the disk after
    // `done` began to count.
    bool settled(QSignalSpy& done) const
    {
        return QTest::qWaitFor([&] { return done.size() > 0 && !m_host->shownFiles()->reading(); }, 30000);
    }
    // Writes the copy and waits until the window has read it again.
    bool writeCopy(const QString& path, const QByteArray& bytes) const
    {
        QSignalSpy done(m_host->shownFiles(), &ShownFiles::readDone);
        return ManagerTestHost::writeFile(path, bytes) && settled(done);
    }

    // What the main window shows of the selected evidence: its type cell and
    // mark in the evidence list, the note of its details, the SHA-256 that they
    // give for its package and for its summary, and its receipt's transactions.
    struct Shown
    {
        QString typeCell;
        bool marked = false;
        QString note;
        QString packageHash;
        QString summaryHash;
        QStringList transactions;
    };
    Shown shownEvidence() const
    {
        Shown shown;
        TableViewModel* evidence = m_host->evidenceTable();
        shown.typeCell = evidence->data(evidence->index(0, 1), Qt::DisplayRole).toString();
        shown.marked = evidence->data(evidence->index(0, 0), TableViewModel::IntegrityAlteredRole).toBool();
        shown.note = shownNote("evidenceIntegrityNote");
        shown.packageHash = shownText("evidencePackageHash");
        shown.summaryHash = shownText("evidenceSummaryHash");
        const Evidence* selected = m_host->selectedEvidence();
        if (selected && selected->archive())
            for (const QVariant& entry : selected->archive()->blockChain()->transactions())
                shown.transactions << entry.value<BlockChainInfo*>()->id();
        return shown;
    }
    QString shownText(const char* name) const
    {
        QQuickItem* item = ManagerTestHost::findItem(m_host->mainWindowObject(), QLatin1String(name));
        return item ? item->property("text").toString() : QString();
    }
    QString shownNote(const char* name) const { return DisplayText::withoutIsolates(shownText(name)); }

    // What the evidence's files hold: the package's SHA-256 that the summary
    // names, the summary's own SHA-256 and the receipt's transactions.
    static Shown onDisk(const QString& summaryPath, const QString& receiptPath)
    {
        Shown disk;
        const QByteArray summary = readAll(summaryPath);
        disk.packageHash = QJsonDocument::fromJson(summary)
                               .object()
                               .value(QStringLiteral("File information"))
                               .toObject()
                               .value(QStringLiteral("SHA2_256 HASH"))
                               .toString();
        disk.summaryHash = sha256Of(summary);
        const QJsonObject receipt = QJsonDocument::fromJson(readAll(receiptPath)).object();
        for (auto it = receipt.constBegin(); it != receipt.constEnd(); ++it)
            if (it.value().isObject())
                disk.transactions << it.value().toObject().value(QStringLiteral("TransactionID")).toString();
        return disk;
    }

    // What the details say of a copy that differs now; the evidence's, which
    // read their values from it, add that they do; the acquisition's, which
    // read its own intact summary, only name it.
    static QString differsNow(const QString& name, const QString& sealed, const QString& now)
    {
        return QStringLiteral("Copy in the case folder differs from the sealed file: %1\n"
                              "SHA2_256 of the sealed file: %2\n"
                              "SHA2_256 of the copy now: %3")
            .arg(name, sealed, now);
    }
    // Of a copy that the last check found differing and that matches again.
    static QString matchesAgain(const QString& name, const QString& sealed, const QString& found)
    {
        return QStringLiteral("At the last integrity check, the copy in the case folder differed from the sealed "
                              "file: %1\n"
                              "SHA2_256 of the sealed file: %2\n"
                              "SHA2_256 of the copy at the check: %3\n"
                              "The copy matches the sealed file now; the next integrity check will clear the mark.")
            .arg(name, sealed, found);
    }
    static QString readFromTheCopy()
    {
        return QStringLiteral(
            "\nThe values shown here are read from the copy in the case folder, not from the sealed package.");
    }

    // The evidence's row and details, the acquisition's row and note and the
    // case's row as the window shows them, against what is expected and what
    // the files hold.
    void compareShown(bool marked, const QString& evidenceNote, const QString& acquisitionNote,
                      bool acquisitionMarked) const
    {
        const Shown shown = shownEvidence();
        const Shown disk = onDisk(copyPath(), receiptPath());
        QCOMPARE(shown.packageHash, disk.packageHash);
        QCOMPARE(shown.summaryHash, disk.summaryHash);
        QCOMPARE(shown.transactions, disk.transactions);
        QCOMPARE(shown.typeCell, marked ? QStringLiteral("Pageshot (Altered)") : QStringLiteral("Pageshot"));
        QCOMPARE(shown.marked, marked);
        QCOMPARE(shown.note, evidenceNote);
        QCOMPARE(shownNote("acquisitionIntegrityNote"), acquisitionNote);
        // The copy's path and the digests each whole on a line of the note.
        for (const char* note : {"evidenceIntegrityNote", "acquisitionIntegrityNote"})
            QCOMPARE(ManagerTestHost::partedValues(
                         ManagerTestHost::findItem(m_host->mainWindowObject(), QLatin1String(note))),
                     QStringList());
        QCOMPARE(shownNote("caseIntegrityNote"), QString());
        TableViewModel* acquisitions = m_host->acquisitionTable();
        for (int row = 0; row < acquisitions->rowCountReal(); ++row) {
            const bool first =
                acquisitions->data(acquisitions->index(row, 0), Qt::DisplayRole).toString() == AcquisitionIds.first();
            QCOMPARE(acquisitions->data(acquisitions->index(row, 2), Qt::DisplayRole)
                         .toString()
                         .endsWith(QStringLiteral(" (Altered)")),
                     first && acquisitionMarked);
        }
        QCOMPARE(caseCell(), acquisitionMarked ? QStringLiteral("Closed (Content altered)") : QStringLiteral("Closed"));
        QCOMPARE(caseMarked(), acquisitionMarked);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_data = m_home.filePath(QStringLiteral("data"));
        const QString failed = sealedCaseReady(m_home.path(), m_standin, Domain, m_data, EvidenceLayout::Sealed);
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
        compareShown(false, QString(), QString(), false);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shownEvidence().transactions.size(), 1);

        const QJsonObject state =
            QJsonDocument::fromJson(readAll(m_home.filePath(Domain + QStringLiteral("/integrity-status.json"))))
                .object();
        const QString key = IntegrityVerifier::key(userFolder() + QLatin1Char('/') + CaseId, AcquisitionIds.first());
        QCOMPARE(state.value(key).toObject().value(QStringLiteral("copies")).toObject().value(copyName()).toObject(),
                 (QJsonObject{{QStringLiteral("sealed"), sha256Of(readAll(copyPath()))}}));
    }

    // Where the alteration is found, and after which step the case manager
    // starts again.
    void caseRowSaysWhatTheLastCheckFound_data()
    {
        QTest::addColumn<bool>("foundByTheCase");
        QTest::addColumn<int>("restartAfter");
        QTest::newRow("found by the case, no restart") << true << 0;
        QTest::newRow("found by the case, restart after it") << true << 1;
        QTest::newRow("found by the case, restart after the acquisition's check") << true << 2;
        QTest::newRow("found by the acquisition, restart after its second check") << false << 2;
    }

    // The evidence's copy changed and found altered by a check of the case or
    // of its acquisition, put back, and the acquisition checked again: that
    // check clears the acquisition's, the evidence's and the case's marks (the
    // case row said "Content altered" until the next check of the whole case);
    // a restart between the steps shows what the checks recorded, and so does
    // the next check of the case.
    void caseRowSaysWhatTheLastCheckFound()
    {
        QFETCH(bool, foundByTheCase);
        QFETCH(int, restartAfter);
        const auto restartAt = [&](int step) {
            if (restartAfter != step)
                return true;
            const QString listed = caseCell();
            // Listed before its acquisitions are read, and once they are.
            return startOver() && caseCell() == listed && selectCase() && selectEvidence(AcquisitionIds.first()) &&
                   caseCell() == listed;
        };
        const auto evidenceMarked = [&] {
            TableViewModel* evidence = m_host->evidenceTable();
            return evidence->data(evidence->index(0, 0), TableViewModel::IntegrityAlteredRole).toBool();
        };
        const QString contentAltered = QStringLiteral("Closed (Content altered)");
        const QStringList firstAltered{QStringLiteral(" (Altered)"), QString()};
        const QStringList none{QString(), QString()};
        QVERIFY(selectCase());
        QVERIFY(selectEvidence(AcquisitionIds.first()));
        const QByteArray sealed = readAll(copyPath());
        const auto putBack = qScopeGuard([&] { ManagerTestHost::writeFile(copyPath(), sealed); });
        const QByteArray changed = digitChanged(sealed);
        QVERIFY(!changed.isEmpty());

        QVERIFY(writeCopy(copyPath(), changed));
        QCOMPARE(verify(foundByTheCase), QStringLiteral("altered"));
        QCOMPARE(caseCell(), contentAltered);
        QCOMPARE(acquisitionMarks(), firstAltered);
        QVERIFY(evidenceMarked());
        QVERIFY(writeCopy(copyPath(), sealed));
        QVERIFY(restartAt(1));
        QCOMPARE(caseCell(), contentAltered);
        QCOMPARE(acquisitionMarks(), firstAltered);
        QVERIFY(evidenceMarked());

        QCOMPARE(verify(false), QStringLiteral("verified"));
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
        QCOMPARE(acquisitionMarks(), none);
        QVERIFY(!evidenceMarked());
        QVERIFY(restartAt(2));
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
        QCOMPARE(acquisitionMarks(), none);
        QVERIFY(!evidenceMarked());

        QCOMPARE(verifyWholeCase(), QStringLiteral("verified"));
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
        QCOMPARE(acquisitionMarks(), none);
        QVERIFY(!evidenceMarked());
        QVERIFY(startOver());
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
    }

    // The copy changed, checked, put back, checked and changed again, without
    // selecting anything anew: each step is shown as the files hold it.
    void detailsFollowTheCopyOnDisk()
    {
        QVERIFY(selectCase());
        QVERIFY(selectEvidence(AcquisitionIds.first()));
        const QByteArray sealed = readAll(copyPath());
        const QByteArray changed = digitChanged(sealed);
        const QByteArray changedAgain = digitChanged(sealed, 1);
        QVERIFY(!changed.isEmpty());
        const QString sealedDigest = sha256Of(sealed);
        const QString changedDigest = sha256Of(changed);

        // Changed after the check that found it intact: read when changed, and
        // not shown as sealed.
        QVERIFY(writeCopy(copyPath(), changed));
        compareShown(true, differsNow(copyPath(), sealedDigest, changedDigest) + readFromTheCopy(),
                     differsNow(copyPath(), sealedDigest, changedDigest), true);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(verifyWholeCase(), QStringLiteral("altered"));
        compareShown(true, differsNow(copyPath(), sealedDigest, changedDigest) + readFromTheCopy(),
                     differsNow(copyPath(), sealedDigest, changedDigest), true);
        if (QTest::currentTestFailed())
            return;
        // The result is kept: the next start shows the same, listed before its
        // acquisitions are read.
        QVERIFY(startOver());
        QCOMPARE(caseCell(), QStringLiteral("Closed (Content altered)"));
        QVERIFY(selectCase());
        QVERIFY(selectEvidence(AcquisitionIds.first()));
        compareShown(true, differsNow(copyPath(), sealedDigest, changedDigest) + readFromTheCopy(),
                     differsNow(copyPath(), sealedDigest, changedDigest), true);
        if (QTest::currentTestFailed())
            return;

        // Put back: the values are the sealed ones again, and the mark stays
        // with what the check found until a check finds it intact.
        QVERIFY(writeCopy(copyPath(), sealed));
        compareShown(true, matchesAgain(copyPath(), sealedDigest, changedDigest),
                     matchesAgain(copyPath(), sealedDigest, changedDigest), true);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(verifyWholeCase(), QStringLiteral("verified"));
        compareShown(false, QString(), QString(), false);
        if (QTest::currentTestFailed())
            return;

        // Changed again, and its receipt too.
        QVERIFY(writeCopy(copyPath(), changedAgain));
        compareShown(true, differsNow(copyPath(), sealedDigest, sha256Of(changedAgain)) + readFromTheCopy(),
                     differsNow(copyPath(), sealedDigest, sha256Of(changedAgain)), true);
        if (QTest::currentTestFailed())
            return;
        const QByteArray receipt = readAll(receiptPath());
        QByteArray otherReceipt = receipt;
        otherReceipt.replace("\"TransactionID\": \"ab", "\"TransactionID\": \"cd");
        QVERIFY(otherReceipt != receipt);
        QVERIFY(writeCopy(receiptPath(), otherReceipt));
        const QString both = differsNow(receiptPath(), sha256Of(receipt), sha256Of(otherReceipt)) + QLatin1Char('\n') +
                             differsNow(copyPath(), sealedDigest, sha256Of(changedAgain));
        compareShown(true, both + readFromTheCopy(), both, true);
        QVERIFY(shownEvidence().transactions.value(0).startsWith(QStringLiteral("cdab")));
    }

    // In Arabic, mirrored, the note names each differing copy by its whole
    // path, read from the left with its leading "/" on a line of its own (cut
    // in the middle where it is wider), and its digests in the words of the
    // details.
    void noteInArabicNamesTheWholePath()
    {
        const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        const ManagerTestHost::InterfaceLanguage arabic(m_host.engine.get(), QStringLiteral("ar"));
        QVERIFY(arabic.loaded());
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QVERIFY(selectCase());
        QVERIFY(selectEvidence(AcquisitionIds.first()));
        QQuickItem* note =
            ManagerTestHost::findItem(m_host->mainWindowObject(), QStringLiteral("evidenceIntegrityNote"));
        QVERIFY(note && note->window());
        // The evidence's details, as a click on its row shows them.
        QObject* details = ManagerTestHost::findItem(m_host->mainWindowObject(), QStringLiteral("detailStack"));
        QVERIFY(details && details->setProperty("currentIndex", 3));
        QTRY_VERIFY(note->isVisible() && note->width() > 0);
        QVERIFY(QQuickTest::qWaitForPolish(note->window()));
        QDir().mkpath(QStringLiteral(SCREENSHOT_FOLDER));
        note->window()->grabWindow().save(QStringLiteral(SCREENSHOT_FOLDER "/note-ar.png"));
        const QStringList lines = note->property("text").toString().split(QLatin1Char('\n'));
        const QString shown = DisplayText::withoutIsolates(lines.join(QLatin1Char('\n')));
        const QFont font = note->property("font").value<QFont>();
        // Whole or cut in the middle, a path keeps its start and its end, read
        // from the left in its order.
        for (const QString& path : {copyPath(), receiptPath()}) {
            const QString start = path.left(12);
            const QString end = path.right(20);
            QStringList named;
            for (const QString& line : lines) {
                const QString drawn = DrawnText::leftToRight(line, font);
                if (drawn.contains(end))
                    named << drawn;
            }
            QCOMPARE(named.size(), 1);
            QVERIFY2(start.startsWith(QLatin1Char('/')) && named.first().indexOf(start) >= 0 &&
                         named.first().indexOf(start) < named.first().indexOf(end),
                     qPrintable(named.first()));
        }
        QCOMPARE(ManagerTestHost::partedValues(note), QStringList());
        const QString digestWord =
            QCoreApplication::translate("AcquisitionDetail", "SHA2_256 File Hash:").section(QLatin1Char(' '), 0, 0);
        const QStringList digests = shown.split(QLatin1Char('\n')).filter(QStringLiteral("SHA2_256"));
        QCOMPARE(digests.size(), 4);
        for (const QString& line : digests)
            QVERIFY2(line.startsWith(digestWord + QLatin1Char(' ')), qPrintable(line));
    }

    // The package carried whole, and without its case summary's time-stamp
    // request, which the import cannot judge beside the stamps of the authority
    // that the machine does not trust: that finding is not lost to it.
    void marksFollowTheLastCheckOfEachRecord_data()
    {
        QTest::addColumn<bool>("withoutRequest");
        QTest::newRow("carried whole") << false;
        QTest::newRow("without the case summary's request") << true;
    }

    // Each row shows what the last check of its record found: the import, the
    // check of the case once its authority is trusted, the checks of one
    // acquisition (its copy changed, put back, its authority no longer trusted),
    // which give the case no verdict of its own: its content is altered while
    // one of them found it so; and the next start.
    void marksFollowTheLastCheckOfEachRecord()
    {
        QFETCH(bool, withoutRequest);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString package = m_home.filePath(name + QLatin1Char('/') + CaseId + QStringLiteral(".zip"));
        QVERIFY(QDir().mkpath(QFileInfo(package).path()) &&
                QFile::copy(userFolderOf(m_home.filePath(QStringLiteral("data"))) + QLatin1Char('/') + CaseId +
                                QStringLiteral(".zip"),
                            package));
        if (withoutRequest)
            QCOMPARE(toolCode(QStringLiteral("7zz"), {QStringLiteral("d"), QStringLiteral("-p") + CasePassword, package,
                                                      CaseId + QStringLiteral("-summary.json.tsq")}),
                     0);
        QString error;
        const QString other = SealingTest::makeOtherAuthority(m_home.filePath(name), &error);
        QVERIFY2(!other.isEmpty(), qPrintable(error));
        const QString runtime = m_home.filePath(QStringLiteral("ts-runtime"));
        const QString data = m_data;
        const auto restored = qScopeGuard([&] {
            SealingTest::trustAuthority(m_standin.dataDir(), runtime);
            m_data = data;
        });
        QVERIFY(SealingTest::trustAuthority(other, runtime));

        m_data = m_home.filePath(name + QStringLiteral("/data"));
        QVERIFY(QDir().mkpath(userFolder()) && QDir().mkpath(m_data + QStringLiteral("/Temp")));
        m_host.configuration->setDataFolder(m_data);
        m_host->updateStorage();
        QVERIFY(m_host->selectImportCase(QUrl::fromLocalFile(package).toString()) && m_host->importNeedPassword());
        // Imported, with its warning.
        QVERIFY(m_host->importCase(CasePassword));
        QCOMPARE(m_host->importErrorTitle(), withoutRequest ? QStringLiteral("Integrity Check Error")
                                                            : QStringLiteral("Untrusted Time-Stamp Authority"));
        const QString told = m_host->importError();
        QVERIFY2(told.contains(QStringLiteral("RFC 3161 time stamp of an authority that this machine does not trust: "
                                              "the case summary")) &&
                     told.contains(QStringLiteral("RFC 3161 time stamp missing: the case summary")) == withoutRequest,
                 qPrintable(told));
        const QString untrusted = QStringLiteral(" (Untrusted authority)");
        const QStringList allUntrusted{untrusted, untrusted};
        const QStringList none{QString(), QString()};
        QCOMPARE(caseCell(), QStringLiteral("Closed") + untrusted);
        QCOMPARE(acquisitionMarks(), allUntrusted);

        // Trusted now, but not yet checked so.
        QVERIFY(SealingTest::trustAuthority(m_standin.dataDir(), runtime));
        QVERIFY(selectCase());
        QCOMPARE(caseCell(), QStringLiteral("Closed") + untrusted);
        QCOMPARE(acquisitionMarks(), allUntrusted);
        QCOMPARE(verifyWholeCase(), QStringLiteral("verified"));
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
        QCOMPARE(acquisitionMarks(), none);

        // One acquisition checked with its evidence's copy changed, and again
        // once it is put back.
        QVERIFY(selectEvidence(AcquisitionIds.first()));
        const QByteArray sealed = readAll(copyPath());
        const QByteArray changed = digitChanged(sealed);
        QVERIFY(!changed.isEmpty());
        QVERIFY(writeCopy(copyPath(), changed));
        QCOMPARE(verify(false), QStringLiteral("altered"));
        QCOMPARE(caseCell(), QStringLiteral("Closed (Content altered)"));
        QCOMPARE(acquisitionMarks(), (QStringList{QStringLiteral(" (Altered)"), QString()}));
        QVERIFY(writeCopy(copyPath(), sealed));
        QCOMPARE(verify(false), QStringLiteral("verified"));
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
        QCOMPARE(acquisitionMarks(), none);

        // The authority no longer trusted: the acquisition's check says so of
        // the acquisition, and of the case, whose package it opened, nothing.
        QVERIFY(SealingTest::trustAuthority(other, runtime));
        QCOMPARE(verify(false), QStringLiteral("untrusted"));
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
        QCOMPARE(acquisitionMarks(), (QStringList{untrusted, QString()}));

        // The same after a restart, listed before and after its acquisitions are read.
        QVERIFY(startOver());
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
        QVERIFY(selectCase());
        QCOMPARE(caseCell(), QStringLiteral("Closed"));
        QCOMPARE(acquisitionMarks(), (QStringList{untrusted, QString()}));
        QCOMPARE(verifyWholeCase(), QStringLiteral("untrusted"));
        QCOMPARE(caseCell(), QStringLiteral("Closed") + untrusted);
        QCOMPARE(acquisitionMarks(), allUntrusted);
    }
};

QTEST_MAIN(TestCaseAlteredCopies)
#include "tst_case_altered_copies.moc"
