// The controller of a review over a real acquisition folder: the application
// HAR file of the acquisition offered to its HAR review model.

#include "browser/controller/Kalvent.h"
#include "browser/network/HarReviewModel.h"
#include "browser/startup/Configuration.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/objects/Proxy.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString AcquisitionId = QStringLiteral("A-20261217-100000000UTC");

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray harOf(const QStringList& urls)
{
    QByteArrayList entries;
    for (const QString& url : urls)
        entries.append(R"({"startedDateTime":"2026-12-17T10:00:00.000Z","time":1,"request":{"method":"GET","url":")" +
                       url.toUtf8() + R"("},"response":{"status":200,"content":{"mimeType":"text/plain"}}})");
    return R"({"log":{"version":"1.2","creator":{"name":"Quorvex","version":"1"},"entries":[)" + entries.join(',') +
           "]}}";
}

} // namespace

class TestKalventReview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;

    HarReviewModel* model() const { return qobject_cast<HarReviewModel*>(m_controller->harReviewModel()); }

    bool loadAndWait()
    {
        m_controller->loadApplicationNetworkHarForReview();
        return QTest::qWaitFor([this] { return !model()->loading(); }, 30000);
    }

private slots:
    void initTestCase()
    {
        FileSystemUtil::AppDataDir = m_home.path();
        FileSystemUtil::UserDataDir = m_home.path();
        m_session.reset(new SessionInfo(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_session->setIsAcquisitionReview(true, QStringLiteral("C-20261217-100000000UTC"), AcquisitionId);
        m_storage = std::make_shared<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), false);
        QVERIFY(QDir().mkpath(m_storage->AcquisitionDirecotry()));
        {
            const QSharedPointer<AcquisitionDatabase> created =
                AcquisitionDatabase::create(m_storage->AcquisitionDbFile(), AcquisitionId, 0, false);
            QVERIFY(created->isReady());
            created->Close();
        }
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(QProcessEnvironment()));
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qGuiApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        QVERIFY(model());
    }

    void cleanupTestCase() { m_controller.reset(); }

    // The acquisition's HAR file is loaded once, kept while it stays the same
    // file, and let go when it is no longer usable.
    void applicationHarOfferedToTheReviewModel()
    {
        const QString har = m_controller->applicationNetworkHarPath();
        QVERIFY(writeFile(har, harOf({QStringLiteral("https://a.test/one"), QStringLiteral("https://a.test/two")})));

        QVERIFY(loadAndWait());
        QVERIFY2(model()->loaded(), qPrintable(model()->errorString()));
        QCOMPARE(model()->sourcePath(), QFileInfo(har).absoluteFilePath());
        QCOMPARE(model()->totalRequestCount(), 2);

        // The view asks again each time its page shows: no second load.
        QSignalSpy reloads(model(), &HarReviewModel::loadingChanged);
        m_controller->loadApplicationNetworkHarForReview();
        QCOMPARE(reloads.count(), 0);
        QCOMPARE(model()->totalRequestCount(), 2);

        // An emptied file is no longer offered: the list goes.
        QVERIFY(writeFile(har, QByteArray()));
        m_controller->loadApplicationNetworkHarForReview();
        QVERIFY(!model()->loaded());
        QVERIFY(model()->sourcePath().isEmpty());
        QCOMPARE(model()->rowCount(), 0);
    }
};

QTEST_MAIN(TestKalventReview)
#include "tst_kalvent_review.moc"
