// The controller's import of a closed case's package as the main view drives it:
// the password asked for, a wrong one asked again, the integrity check refused while
// the import runs, the case listed as closed, a second import refused, and a
// hostile package refused with its reason instead of a password prompt.

#include "tests/manager/cases/CaseFolderFixture.h"
#include "tests/manager/cases/CasePackageFixture.h"
#include "tests/manager/common/ManagerTestHost.h"

#include "core/logging/MessageLog.h"
#include "core/records/SessionInfo.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/cases/CaseImportRefusal.h"
#include "manager/control/KalventController.h"
#include "manager/settings/Configuration.h"

#include <QApplication>
#include <QDirIterator>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString Imported = QStringLiteral("C-20261218-100000000UTC");
const QString Listed = QStringLiteral("C-20261101-080000000UTC");
// The acquisition of the imported package (tests/manager/cases/closed_case_package.py).
const QString ImportedAcquisition = QStringLiteral("A-20261218-100000001UTC");

// A whole text as a pattern.
QString exactly(const QString& text)
{
    return QRegularExpression::escape(text);
}

} // namespace

class TestControllerImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    ManagerTestHost::Controller m_host;
    QString m_userFolder;

    QString caseState(const QString& id) const
    {
        TableViewModel* model = m_host->caseModel();
        for (int row = 0; row < model->rowCountReal(); ++row) {
            if (model->data(model->index(row, 0), Qt::DisplayRole).toString() == id)
                return model->data(model->index(row, 2), Qt::DisplayRole).toString();
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ManagerTestHost::prepare(m_home.path(), QStringLiteral("import.test")));
        QVERIFY(ManagerTestHost::openMainLog(m_home.filePath(QStringLiteral("main-log.txt"))));
        m_host.session = ManagerTestHost::newSession();
        m_host.configuration = std::make_unique<Configuration>();
        m_host.configuration->setDataFolder(m_home.filePath(QStringLiteral("data")));
        m_userFolder = m_home.filePath(QStringLiteral("data/")) + m_host.session->userEmailForFile();
        QVERIFY(CaseFolderFixture::makeCase(m_userFolder, Listed, QStringLiteral("Open"), 1793520000000));

        QVERIFY(m_host.build());
        m_host->updateStorage();
    }

    void cleanupTestCase()
    {
        m_host.reset();
        ManagerTestHost::closeMainLog();
    }

    // Outer "..", absolute names, links, twins, line breaks, bombs, a missing
    // entry and damage are no question of a password: the view shows the
    // refusal and its reason, wherever the import finds it.
    void hostilePackageIsRefusedWithItsReason_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("reason"); // a pattern
        QTest::newRow("outer parent entry") << "dotdot" << exactly("unsafe entry: ../escape.txt");
        QTest::newRow("absolute entry") << "foreign:/etc/escape.txt" << exactly("unsafe entry: /etc/escape.txt");
        QTest::newRow("link") << "link" << exactly("unsafe entry: " + Imported + "-link");
        QTest::newRow("letter-case twins")
            << "roottwins" << exactly("entries that differ only in letter case: " + Imported + "-Summary.json");
        QTest::newRow("line break") << "foreign:line\nbreak.png" << exactly("unsafe entry: line\\nbreak.png");
        QTest::newRow("holds more than it declares")
            << "bomb" << exactly("the entry holds more data than it declares: " + Imported + "-archive.zip");
        // Where the disk holds the declared 10 GiB the entry is read and ends
        // early; elsewhere the declaration alone is refused.
        QTest::newRow("ZIP64 sizes declare 10 GiB")
            << "zip64bomb"
            << ("ZIP uncompressed data is wrong size \\(read \\d+, expected 10737418240\\): " + exactly(Imported) +
                "-archive\\.zip|not enough disk space: the archive holds \\d+ bytes.*");
        QTest::newRow("no case report") << "noreport" << exactly("the package lacks " + Imported + "-report.pdf");
        QTest::newRow("no ZIP archive") << "notzip" << (exactly(Imported + ".zip cannot be read: ") + ".+");
        QTest::newRow("link in an acquisition package") << "nestedlink" << exactly("unsafe entry: Evidences/escape");
        QTest::newRow("second case in the case database")
            << "caserow:C-1" << exactly("the case database holds other cases: C-1, " + Imported);
    }

    void hostilePackageIsRefusedWithItsReason()
    {
        QFETCH(QString, variant);
        QFETCH(QString, reason);
        QTemporaryDir packages(m_home.filePath(QStringLiteral("hostile-XXXXXX")));
        QVERIFY(CasePackageFixture::make(packages.path(), Imported, QString(), variant));
        const QString package = packages.filePath(Imported + QStringLiteral(".zip"));
        const QString data = m_home.filePath(QStringLiteral("data"));
        const auto before = CasePackageFixture::snapshot(data, {QStringLiteral("Temp")});
        MessageLog::setLogging(true);
        const qint64 from = ManagerTestHost::logSize();

        QVERIFY(!m_host->selectImportCase(QUrl::fromLocalFile(package).toString()));
        QVERIFY(!m_host->importNeedPassword());
        QCOMPARE(m_host->importErrorTitle(), QStringLiteral("Import Error"));
        const QString shown = m_host->importError();
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(
                                        exactly(QStringLiteral("The case package was refused and nothing of it was "
                                                               "imported: ")) +
                                        QStringLiteral("(?:%1)").arg(reason)))
                     .match(shown)
                     .hasMatch(),
                 qPrintable(shown));
        QCOMPARE(CasePackageFixture::snapshot(data, {QStringLiteral("Temp")}), before);
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/Temp/") + Imported));
        QCOMPARE(caseState(Imported), QString());
        QVERIFY(ManagerTestHost::commands(from, QStringLiteral("importCase"))
                    .contains(QStringLiteral("importCase failed")));
        // One refusal, one record: a warning that names the package and why.
        const QStringList told =
            ManagerTestHost::logText(from).split(QLatin1Char('\n')).filter(QRegularExpression(reason));
        QVERIFY2(told.size() == 1 && told.first().startsWith(QLatin1String("Warning: ")) &&
                     told.first().contains(QLatin1String("Case package refused")) && told.first().contains(package),
                 qPrintable(told.join(QLatin1Char('\n'))));
        // Each record of the main log stays one line, whatever the names.
        for (const QString& line : ManagerTestHost::logText(from).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(
                QRegularExpression(QStringLiteral("^(Debug|Info|Warning|Critical|Fatal): ")).match(line).hasMatch(),
                qPrintable(line));
    }

    // Damage in a package with a password is refused as damage once the
    // password is right: it is not asked for again. A wrong password cannot
    // tell damage apart and is asked again.
    void damagedPackageWithItsPassword()
    {
        QTemporaryDir packages(m_home.filePath(QStringLiteral("damaged-XXXXXX")));
        QVERIFY(CasePackageFixture::make(packages.path(), Imported, QStringLiteral("pw")));
        const QString package = packages.filePath(Imported + QStringLiteral(".zip"));
        QFile file(package);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Inside the stored, encrypted data of the inner archive's entry.
        const qsizetype entry = bytes.indexOf((Imported + QStringLiteral("-archive.zip")).toUtf8());
        QVERIFY(entry > 0);
        const qsizetype at = entry + Imported.size() + 120;
        for (qsizetype i = at; i < at + 16; ++i)
            bytes[i] = char(bytes.at(i) ^ 0x5a);
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        file.close();

        QVERIFY(m_host->selectImportCase(QUrl::fromLocalFile(package).toString()));
        QVERIFY(m_host->importNeedPassword());
        QVERIFY(m_host->importCase(QStringLiteral("not-pw")));
        QVERIFY(m_host->importPasswordRefused());
        QVERIFY(!m_host->importCase(QStringLiteral("pw")));
        QVERIFY(!m_host->importNeedPassword());
        QVERIFY(!m_host->importPasswordRefused());
        const QString shown = m_host->importError();
        QVERIFY2(shown.startsWith(QStringLiteral("The case package was refused and nothing of it was imported: ")),
                 qPrintable(shown));
        QVERIFY2(!shown.contains(QLatin1String("password"), Qt::CaseInsensitive), qPrintable(shown));
        QCOMPARE(caseState(Imported), QString());
    }

    // A package renamed after its closure is told as such, in the window's
    // language with its two names whole (it read "an entry named for another
    // case: C-…-archive.zip", in English in a German window).
    void renamedPackageIsToldInTheLanguage()
    {
        QTemporaryDir packages(m_home.filePath(QStringLiteral("renamed-XXXXXX")));
        QVERIFY(CasePackageFixture::make(packages.path(), Imported, QString()));
        const QString renamedId = QStringLiteral("C-20261218-100000099UTC");
        const QString package = packages.filePath(renamedId + QStringLiteral(".zip"));
        QVERIFY(QFile::rename(packages.filePath(Imported + QStringLiteral(".zip")), package));
        const ManagerTestHost::InterfaceLanguage german(nullptr, QStringLiteral("de"));
        QVERIFY(german.loaded());
        QVERIFY(!m_host->selectImportCase(QUrl::fromLocalFile(package).toString()));
        const QString shown = m_host->importError();
        const QString reason = QCoreApplication::translate("CaseImportRefusal", CaseImportRefusal::Renamed);
        QVERIFY(reason != QLatin1String(CaseImportRefusal::Renamed));
        QCOMPARE(shown, QCoreApplication::translate("KalventController",
                                                    "The case package was refused and nothing of it was imported: %1")
                            .arg(reason.arg(DisplayText::firstStrong(renamedId), DisplayText::firstStrong(Imported))));
        QCOMPARE(caseState(Imported), QString());
        QCOMPARE(caseState(renamedId), QString());
    }

    void importAsTheMainViewDrivesIt()
    {
        const QString packages = m_home.filePath(QStringLiteral("packages"));
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(CasePackageFixture::make(packages, Imported, QStringLiteral("pw")));
        const QString package = packages + QLatin1Char('/') + Imported + QStringLiteral(".zip");
        // The listed case clicked in the case table.
        QQuickItem* table = ManagerTestHost::findItem(m_host->mainWindowObject(), QStringLiteral("caseModelTable"));
        QVERIFY(table);
        QMetaObject::invokeMethod(table, "selectAt", Q_ARG(QVariant, 0));
        QCOMPARE(m_host->selectedCase()->internalId(), Listed);

        QVERIFY(m_host->selectImportCase(QUrl::fromLocalFile(package).toString()));
        QVERIFY(m_host->importNeedPassword());
        QVERIFY(!m_host->importPasswordRefused());
        // A wrong password is asked again, without an error: a typo ends no
        // import. The log file has it at Info, without the password, also with
        // the log switch off.
        MessageLog::setLogging(false);
        const qint64 typoFrom = ManagerTestHost::logSize();
        const QString typo = QStringLiteral("pw-typo-7f3a");
        QVERIFY(m_host->importCase(typo));
        QVERIFY(m_host->importNeedPassword());
        QVERIFY(m_host->importPasswordRefused());
        QCOMPARE(m_host->importError(), QString());
        // Nothing of the package stays in the run's working folder.
        QDirIterator work(m_home.filePath(QStringLiteral("data/Temp")),
                          QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (work.hasNext())
            QVERIFY2(!work.next().contains(Imported), qPrintable(work.filePath()));
        const auto refusals = [typoFrom] {
            return ManagerTestHost::logText(typoFrom)
                .split(QLatin1Char('\n'))
                .filter(QStringLiteral("Case import refused the password given for"));
        };
        QTRY_COMPARE(refusals().size(), 1);
        QVERIFY2(refusals().first().startsWith(QLatin1String("Info: ")), qPrintable(refusals().first()));
        const QString typoLog = ManagerTestHost::logText(typoFrom);
        QVERIFY2(!typoLog.contains(QLatin1String("Critical: ")), qPrintable(typoLog));
        QVERIFY(!typoLog.contains(typo));
        MessageLog::setLogging(true);

        // The integrity check asked for while the package is extracted is refused.
        int refused = 0;
        connect(m_host.controller.get(), &KalventController::statusChanged, this, [&] {
            if (m_host->status().startsWith(QLatin1String("Extracting")) && refused == 0)
                refused = m_host->verifyIntegrity(true, QString()) ? -1 : 1;
        });
        const qint64 from = ManagerTestHost::logSize();
        // Imported, but the package has no time stamp of its summary, nor its
        // acquisition of its own: the view shows the integrity warning that
        // names the missing files.
        QVERIFY(m_host->importCase(QStringLiteral("pw")));
        disconnect(m_host.controller.get(), &KalventController::statusChanged, this, nullptr);
        QVERIFY(!m_host->importNeedPassword());
        QCOMPARE(m_host->importErrorTitle(), QStringLiteral("Integrity Check Error"));
        const auto caseSummary = [](const QString& suffix) {
            return QStringLiteral("the case summary (\u2066%1\u2069)")
                .arg(DisplayText::unbroken(Imported + QStringLiteral("-summary.json") + suffix));
        };
        QCOMPARE(m_host->importError(),
                 CasePackageFixture::missingStamps(caseSummary(QStringLiteral(".tsq")),
                                                   caseSummary(QStringLiteral(".tsr")), ImportedAcquisition));
        QVERIFY(ManagerTestHost::commands(from, QStringLiteral("importCase"))
                    .contains(QStringLiteral("importCase completed_integrity_warning")));
        QCOMPARE(refused, 1);
        QVERIFY(ManagerTestHost::logText(from).contains(
            QLatin1String("Case import still running; request rejected verifyIntegrity")));
        // Its row says that it has no time stamp.
        QCOMPARE(caseState(Imported), QStringLiteral("Closed (No time stamp)"));
        QCOMPARE(caseState(Listed), QStringLiteral("Open"));
        // The imported case is the selected one, with its acquisitions, as if
        // it had been clicked: not the row selected before the import.
        QVERIFY(m_host->selectedCase());
        QCOMPARE(m_host->selectedCase()->internalId(), Imported);
        QCOMPARE(m_host->caseModel()
                     ->data(m_host->caseModel()->index(m_host->selectedCaseRow(), 0), Qt::DisplayRole)
                     .toString(),
                 Imported);
        QCOMPARE(m_host->acquisitionTable()->GetTableModel()->rows, m_host->selectedCase()->acquisitions());
        QVERIFY(!m_host->selectedCase()->acquisitions().isEmpty());
        QCOMPARE(table->property("selectedRow").toInt(), m_host->selectedCaseRow());

        // Said in plain words ("…, already exists … before try again.").
        QVERIFY(!m_host->selectImportCase(package));
        QCOMPARE(m_host->importError(),
                 QStringLiteral("The case that you are trying to import is already in your case manager.\nRemove "
                                "that case before you try again."));
    }
};

QTEST_MAIN(TestControllerImport)
#include "tst_controller_import.moc"
