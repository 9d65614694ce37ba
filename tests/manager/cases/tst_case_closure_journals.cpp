// Records of interrupted closures that no closure wrote, beside a case that the
// program closed (its acquisitions sealed by the project's own sealing) and an
// open case, made by a small generator of this folder as a hostile sender
// would: at the next start (the controller built as start-up builds it) or at
// the next closure nothing of either case changes, the record is set aside and
// audited, and the window names the case. A record that cannot be read blocks
// the case's closures until the user sets it aside, a link moved itself.
// Genuine records that kills at every step leave are tst_case_closure_faults'.

#include "tests/manager/cases/CasePackageFixture.h"
#include "tests/manager/cases/SealedCaseFixture.h"
#include "tests/manager/common/ManagerTestHost.h"

#include "core/logging/MessageLog.h"
#include "core/records/Case.h"
#include "core/sealing/Telemetry.h"
#include "manager/control/KalventController.h"
#include "manager/settings/Configuration.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace SealedCaseFixture;

namespace {

const QString Domain = QStringLiteral("closure-journals.test");

QString journalOf(const QString& user, const QString& caseId)
{
    return user + QLatin1Char('/') + caseId + QStringLiteral("-closure.json");
}

// The names the records of the case were set aside under.
QStringList setAsideOf(const QString& user, const QString& caseId)
{
    return QDir(user).entryList({caseId + QStringLiteral("-closure.json.set-aside-*")},
                                QDir::AllEntries | QDir::System | QDir::Hidden);
}

QString statusOf(const QString& user, const QString& caseId)
{
    return SqliteProgram::run(CaseFolderFixture::databasePath(user, caseId),
                              QStringLiteral("SELECT Status FROM Cases;"));
}

} // namespace

class TestCaseClosureJournals : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    StandinServer m_standin;
    ManagerTestHost::Controller m_host;
    QString m_closed; // the case closed by the program beside the open case

    // A data folder of its own holding the closed template.
    QString freshData(const QString& name)
    {
        const QString data = m_home.filePath(name);
        if (toolCode(QStringLiteral("cp"), {QStringLiteral("-a"), m_closed, data}) != 0)
            return QString();
        return data;
    }

    // The program started again over the data folder.
    bool startOver(const QString& data)
    {
        m_host.reset();
        m_host.session = investigator();
        m_host.configuration = std::make_unique<Configuration>();
        m_host.configuration->setDataFolder(data);
        return m_host.build(ManagerTestHost::Controller::Splash::None);
    }

    bool select(const QString& caseId)
    {
        m_host->caseChanged(caseRow(m_host.controller.get(), caseId));
        return m_host->selectedCase() && m_host->selectedCase()->internalId() == caseId;
    }

    QStringList takeWarnings() { return ManagerTestHost::takeWarnings(m_host->mainWindowObject()); }

    static bool generate(const QString& user, const QString& caseId, const QString& mode)
    {
        return toolCode(QStringLiteral("python3"),
                        {QStringLiteral(JOURNAL_SCRIPT), user, caseId, mode, SealedCaseFixture::CaseId}) == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        const QString unready = startClosureServices(m_home.path(), m_standin, Domain);
        QVERIFY2(unready.isEmpty(), qPrintable(unready));
        MessageLog::setLogging(true);

        m_closed = m_home.filePath(QStringLiteral("closed"));
        const QString failed = makeData(m_closed, m_home.path());
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(startOver(m_closed));
        QVERIFY(select(CaseId));
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        ManagerTestHost::takeMessage(m_host->mainWindowObject());
        m_host.reset();
        const QString user = userFolderOf(m_closed);
        QVERIFY(QFileInfo(user + QLatin1Char('/') + CaseId + QStringLiteral(".zip")).isFile());
        QCOMPARE(statusOf(user, OtherCaseId), QStringLiteral("Open"));
    }

    void init() { MessageLog::setLogging(true); }

    void cleanupTestCase()
    {
        m_host.reset();
        m_standin.stop();
        ManagerTestHost::closeMainLog();
    }

    void hostileRecordChangesNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("atClosure");
        QTest::newRow("publishing, the earlier form naming the sealed package") << "identity" << CaseId << false;
        QTest::newRow("publishing, the sealed package and its files by digest") << "digests" << CaseId << false;
        QTest::newRow("verified, another case's package beside an open case") << "planted" << OtherCaseId << false;
        QTest::newRow("verified, another case's package, at the open case's closure")
            << "planted" << OtherCaseId << true;
        QTest::newRow("started beside a closed case") << "started" << CaseId << false;
        QTest::newRow("verified, a digest that is not the package's") << "wrong-digest" << CaseId << false;
    }

    void hostileRecordChangesNothing()
    {
        QFETCH(QString, mode);
        QFETCH(QString, target);
        QFETCH(bool, atClosure);
        const QString data = freshData(QStringLiteral("hostile-%1-%2").arg(mode).arg(atClosure));
        QVERIFY(!data.isEmpty());
        const QString user = userFolderOf(data);
        if (atClosure) {
            QVERIFY(startOver(data));
            QVERIFY(select(target));
        }
        QVERIFY(generate(user, target, mode));
        const QByteArray record = TestSupport::readBytes(journalOf(user, target));
        QVERIFY(!record.isEmpty());
        const QMap<QString, QByteArray> before = CasePackageFixture::snapshot(data);

        const qint64 from = ManagerTestHost::logSize();
        if (atClosure)
            m_host->closeCase(CasePassword, false);
        else
            QVERIFY(startOver(data));

        // The record is kept under another name, and nothing else changed: every
        // sealed file, the package planted beside the open case and both databases.
        const QStringList aside = setAsideOf(user, target);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(TestSupport::readBytes(user + QLatin1Char('/') + aside.first()), record);
        QMap<QString, QByteArray> after = CasePackageFixture::snapshot(data);
        const QString folder = QFileInfo(user).fileName() + QLatin1Char('/');
        QCOMPARE(after.take(folder + aside.first()), before.value(folder + target + QStringLiteral("-closure.json")));
        QMap<QString, QByteArray> expected = before;
        expected.remove(folder + target + QStringLiteral("-closure.json"));
        QCOMPARE(after, expected);
        QCOMPARE(statusOf(user, CaseId), QStringLiteral("Closed"));
        QCOMPARE(statusOf(user, OtherCaseId), QStringLiteral("Open"));

        const QList<QJsonObject> audits =
            ManagerTestHost::auditRecords(from, QStringLiteral("case_closure_record_set_aside"));
        QCOMPARE(audits.size(), 1);
        QCOMPARE(audits.first().value(QStringLiteral("caseId")).toString(), target);
        QCOMPARE(audits.first().value(QStringLiteral("result")).toString(), QStringLiteral("set_aside"));
        QCOMPARE(audits.first().value(QStringLiteral("destinationArtifact")).toString(), aside.first());
        const QStringList shown = takeWarnings();
        QCOMPARE(shown.value(0), QStringLiteral("CASE NEEDS ATTENTION"));
        QVERIFY2(shown.value(1).contains(target) && shown.value(1).contains(aside.first()), qPrintable(shown.value(1)));
        if (atClosure) {
            QCOMPARE(ManagerTestHost::commands(from, QStringLiteral("closeCase")),
                     (QStringList{QStringLiteral("closeCase requested"),
                                  QStringLiteral("closeCase blocked_unproven_closure_record")}));
            QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Open"));
        }
        QDir(data).removeRecursively();
    }

    // A link at the record's name cannot be read as a record: the case cannot be
    // closed, the window says so and offers to set it aside, which moves the
    // link itself; the case then closes.
    void unreadableRecordIsSetAsideByTheUser()
    {
        const QString data = freshData(QStringLiteral("unreadable"));
        QVERIFY(!data.isEmpty());
        const QString user = userFolderOf(data);
        const QString database = CaseFolderFixture::databasePath(user, OtherCaseId);
        QVERIFY(QFile::link(database, journalOf(user, OtherCaseId)));
        const QMap<QString, QByteArray> before = CasePackageFixture::snapshot(data);

        const qint64 from = ManagerTestHost::logSize();
        QVERIFY(startOver(data));
        const auto offered = [&] {
            return ManagerTestHost::shownPopup(m_host->mainWindowObject(), QStringLiteral("closureRecordSetAside"));
        };
        QVERIFY(offered());
        QVERIFY(offered()->property("confirmationText").toString().contains(OtherCaseId));
        QVERIFY(QMetaObject::invokeMethod(offered(), "close"));
        QTRY_VERIFY(!offered());

        QVERIFY(select(OtherCaseId));
        m_host->closeCase(CasePassword, false);
        QCOMPARE(ManagerTestHost::commands(from, QStringLiteral("closeCase")),
                 (QStringList{QStringLiteral("closeCase requested"),
                              QStringLiteral("closeCase blocked_unproven_closure_record")}));
        QCOMPARE(CasePackageFixture::snapshot(data), before);
        QVERIFY(offered());

        // The user's answer: the link is moved, not what it names.
        QVERIFY(QMetaObject::invokeMethod(offered(), "ok"));
        const QStringList aside = setAsideOf(user, OtherCaseId);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(QFileInfo(user + QLatin1Char('/') + aside.first()).symLinkTarget(), database);
        QCOMPARE(CasePackageFixture::sha256(database),
                 before.value(QFileInfo(user).fileName() + QLatin1Char('/') + OtherCaseId + QLatin1Char('/') +
                              QFileInfo(database).fileName()));
        const QList<QJsonObject> audits =
            ManagerTestHost::auditRecords(from, QStringLiteral("case_closure_record_set_aside"));
        QCOMPARE(audits.size(), 1);
        QCOMPARE(audits.first().value(QStringLiteral("origin")).toString(), QStringLiteral("user"));
        QCOMPARE(ManagerTestHost::takeMessage(m_host->mainWindowObject()).value(0), QStringLiteral("RECORD SET ASIDE"));

        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        QCOMPARE(statusOf(user, OtherCaseId), QStringLiteral("Closed"));
        QVERIFY(QFileInfo(user + QLatin1Char('/') + OtherCaseId + QStringLiteral(".zip")).isFile());
        QDir(data).removeRecursively();
    }
};

QTEST_MAIN(TestCaseClosureJournals)
#include "tst_case_closure_journals.moc"
