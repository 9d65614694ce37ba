// The controller of a review over a real acquisition folder: the application
// HAR file of the acquisition offered to its HAR review model, and the review
// start that opens the review models over the folder and the end that closes them.

#include "../review/TimelineFixtures.h"
#include "browser/controller/Kalvent.h"
#include "browser/network/HarReviewModel.h"
#include "browser/review/AcquisitionTimelineModel.h"
#include "browser/review/CookieReviewModel.h"
#include "browser/review/EvidenceReviewModel.h"
#include "browser/review/SummaryTextPreviewModel.h"
#include "browser/review/TlsCertificateReviewModel.h"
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
#include <QQmlContext>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives one controller through a review of an acquisition folder that is built on disk in a
// temporary home. The set-up writes the database, the configuration and the recordings first, then
// creates the controller that both tests share. Qt Test runs the tests in the order they are
// declared: the first writes, reloads and empties the HAR file, the second fills the databases,
// starts the review, reads the models through the controller and ends the session. Results that
// arrive later are awaited in a running event loop; the other checks directly follow the call they
// test.
const QString AcquisitionId = QStringLiteral("A-20261217-100000000UTC");

// Makes the parent folders first; one that cannot be made shows as a failed open. Truncation lets
// empty bytes empty an existing file, which still counts as success because 0 bytes written equals
// size 0.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// URLs go into the JSON unescaped, so callers must pass none with a quote or backslash. Each URL
// becomes one entry, and an empty list gives a valid log with no entries.
QByteArray harOf(const QStringList& urls)
{
    QByteArrayList entries;
    // The first literal ends on the opening quote of the url value and the second begins with its
    // closing quote, so the URL lands between them.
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
    // Storage receives this object as a raw pointer, so the session has to live as long as the
    // storage does. Members are destroyed in reverse order, which keeps that true here.
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    // Handed to the controller by address; declared before it so that it is destroyed after it.
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;

    // The cast gives null for a missing model or another type. The set-up checks this once, and
    // the tests then use the result unchecked.
    HarReviewModel* model() const { return qobject_cast<HarReviewModel*>(m_controller->harReviewModel()); }

    // True means only that loading ended within 30 seconds, not that it succeeded; the caller
    // checks loaded() for that. Waiting runs the event loop, so a result delivered through it can
    // arrive.
    bool loadAndWait()
    {
        m_controller->loadApplicationNetworkHarForReview();
        return QTest::qWaitFor([this] { return !model()->loading(); }, 30000);
    }

private slots:
    void initTestCase()
    {
        // Static, process-wide folders: they are set before the storage, configuration and
        // controller are built, and name the same home that receives config/config.json below.
        FileSystemUtil::AppDataDir = m_home.path();
        FileSystemUtil::UserDataDir = m_home.path();
        m_session.reset(new SessionInfo(QStringLiteral("D6.4.6110.4"), QStringLiteral("2026.11.21")));
        m_session->setUserEmail(QStringLiteral("investigator@example.test"));
        m_session->setIsAcquisitionReview(true, QStringLiteral("C-20261217-100000000UTC"), AcquisitionId);
        m_storage = std::make_shared<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), false);
        QVERIFY(QDir().mkpath(m_storage->AcquisitionDirecotry()));
        {
            // The inner scope ends the creating handle, after an explicit close, before the
            // controller exists. The evidence rows inserted later rely on the tables made here.
            const QSharedPointer<AcquisitionDatabase> created =
                AcquisitionDatabase::create(m_storage->AcquisitionDbFile(), AcquisitionId, 0, false);
            QVERIFY(created->isReady());
            created->Close();
        }
        // A session recorded with video: the review lists the recordings it finds.
        QVERIFY(writeFile(m_home.filePath(QStringLiteral("config/config.json")),
                          R"({"configuration":{"general":{},"video":{"enabled":true}}})"));
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(QProcessEnvironment()));
        // Stops the set-up if the switch was not read, rather than letting the recordings check
        // fail later for an unrelated reason.
        QVERIFY(m_config->isVideoEnabled());
        const QString folder = m_storage->AcquisitionDirecotry();
        // Five of these eight are recordings to be listed. The other three are near misses:
        // clip.mp4 lacks the name, Video.mov has another suffix, and x-Video.mp4 is a folder.
        for (const QString& file : {QStringLiteral("/b-Video.mp4"), QStringLiteral("/Videos/A-Video.mkv"),
                                    QStringLiteral("/Videos/deep/c-Video.webm"), QStringLiteral("/Video.mp4"),
                                    QStringLiteral("/Videos/video.MP4"), QStringLiteral("/Videos/clip.mp4"),
                                    QStringLiteral("/Videos/Video.mov"), QStringLiteral("/x-Video.mp4/inner.txt")})
            QVERIFY(writeFile(folder + file, "v"));
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qGuiApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        QVERIFY(model());
    }

    // Ends the controller while the application, the storage and the temporary folder still exist.
    void cleanupTestCase() { m_controller.reset(); }

    // The acquisition's HAR file is loaded once, kept while it stays the same
    // file, and let go when it is no longer usable.
    void applicationHarOfferedToTheReviewModel()
    {
        // Asking the controller for the path makes the test write exactly where the controller
        // will look.
        const QString har = m_controller->applicationNetworkHarPath();
        QVERIFY(writeFile(har, harOf({QStringLiteral("https://a.test/one"), QStringLiteral("https://a.test/two")})));

        QVERIFY(loadAndWait());
        QVERIFY2(model()->loaded(), qPrintable(model()->errorString()));
        QCOMPARE(model()->sourcePath(), QFileInfo(har).absoluteFilePath());
        QCOMPARE(model()->totalRequestCount(), 2);

        // The view asks again each time its page shows: no second load.
        QSignalSpy reloads(model(), &HarReviewModel::loadingChanged);
        // Called directly, without a wait, so the spy counts any change of the loading state made
        // during the call itself.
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

    // The review start hands the evidences with their comments, the timeline
    // files and the folder to the review models; the review's end closes every
    // connection they opened.
    void reviewStartOpensTheModels()
    {
        const QString first = QStringLiteral("E-20261217-100001000UTC");
        const QString second = QStringLiteral("E-20261217-100002000UTC");
        // Three Evidence rows carry only two ids: the first evidence has a Screenshot row and, 500
        // ms later, an Archive row. Only the first has a comment. The arg() call with several
        // values fills the repeated %1, %2 and %3 in a single pass.
        QVERIFY(TimelineFixtures::make(
            m_storage->AcquisitionDbFile(),
            QStringLiteral("INSERT INTO AcquisitionMeta (AcquisitionID, Name, CreationTime, ClosureTime) VALUES "
                           "('%1', 'Reviewed', '1797501600000', '1797502200000');"
                           "INSERT INTO Evidence (Evidence_ID, Acquisition_ID, TimeStamp_UTC, Type, FileName, FilePath,"
                           " URL) VALUES ('%2', '%1', 1797501601000, 'Screenshot', 'a.png', '/Evidences/%2/a.png',"
                           " 'https://site.test/a'), ('%2', '%1', 1797501601500, 'Archive', '', '', ''),"
                           " ('%3', '%1', 1797501602000, 'Pageshot', 'b.png', '/Evidences/%3/b.png', '');"
                           "INSERT INTO EvidenceMeta (Evidence_ID, Comment) VALUES ('%2', 'first comment');")
                .arg(AcquisitionId, first, second)));
        // Unlike the acquisition database, this file and the certificate one were not created by
        // the set-up, so their schema goes in ahead of the single event.
        QVERIFY(TimelineFixtures::make(
            m_storage->AcquisitionCookiesDbFile(),
            TimelineFixtures::cookieSchema() +
                TimelineFixtures::cookieEvent("run", 1, "2026-12-17T10:00:03Z", "sid", "site.test")));
        QVERIFY(TimelineFixtures::make(
            m_storage->AcquisitionCertificatesDbFile(),
            TimelineFixtures::certificateSchema() +
                TimelineFixtures::certificateObservation("run", 1, "2026-12-17T10:00:04Z", "site.test", "", "443", 0)));
        QVERIFY(writeFile(m_storage->AcquisitionDirecotry() + QStringLiteral("/notes.txt"), "reviewed"));

        // Every database and file is in place before the session starts, so the models open over
        // complete data.
        m_controller->newSession(false);
        QVERIFY(m_controller->reviewAcquisition());

        auto* evidences = qobject_cast<EvidenceReviewModel*>(m_controller->evidenceReviewModel());
        QVERIFY(evidences);
        // Three rows, two evidences: rows that share an id are merged, newest evidence first.
        QCOMPARE(evidences->evidences().size(), 2);
        const QVariantMap newest = evidences->evidences().at(0).toMap();
        const QVariantMap oldest = evidences->evidences().at(1).toMap();
        QCOMPARE(newest.value("uid").toString(), second);
        // No comment row exists for this evidence, yet comments are reported as available with an
        // empty text.
        QVERIFY(newest.value("commentAvailable").toBool());
        QVERIFY(newest.value("comment").toString().isEmpty());
        QCOMPARE(oldest.value("comment").toString(), QStringLiteral("first comment"));
        // The type comes from the earlier Screenshot row, not from the Archive row with the same
        // id.
        QCOMPARE(oldest.value("type").toString(), QStringLiteral("Screenshot"));

        auto* timeline = qobject_cast<AcquisitionTimelineModel*>(m_controller->acquisitionTimelineModel());
        QVERIFY(timeline);
        // QML reaches the model by this context name, which must lead to the same object as the
        // getter.
        QCOMPARE(m_controller->engine()->rootContext()->contextProperty("acquisitionTimelineModel").value<QObject*>(),
                 timeline);
        QVERIFY2(timeline->available(), qPrintable(timeline->error()));
        QVERIFY2(timeline->cookieAvailable(), qPrintable(timeline->cookieError()));
        QVERIFY2(timeline->certificateAvailable(), qPrintable(timeline->certificateError()));
        // Four fits two evidences, one cookie event and one certificate observation; the extra
        // Archive row adds no entry.
        QCOMPARE(timeline->count(), 4);

        auto* cookies = qobject_cast<CookieReviewModel*>(m_controller->cookieReviewModel());
        auto* certificates = qobject_cast<TlsCertificateReviewModel*>(m_controller->tlsCertificateReviewModel());
        QVERIFY(cookies && certificates);
        QVERIFY2(cookies->available(), qPrintable(cookies->errorString()));
        QCOMPARE(cookies->totalCount(), 1);
        QVERIFY2(certificates->available(), qPrintable(certificates->error()));
        QCOMPARE(certificates->hosts(), QStringList{"site.test"});

        auto* preview = qobject_cast<SummaryTextPreviewModel*>(m_controller->summaryTextPreviewModel());
        QVERIFY(preview);
        preview->load(m_storage->AcquisitionDirecotry() + QStringLiteral("/notes.txt"));
        QVERIFY(QTest::qWaitFor([preview] { return !preview->loading(); }, 10000));
        QCOMPARE(preview->text(), QStringLiteral("reviewed"));

        // The recordings anywhere in the folder, by name whatever the letter
        // case; a folder with a video's name is none.
        QStringList names;
        QStringList paths;
        for (const QObject* video : m_controller->videos()) {
            names.append(video->property("name").toString());
            paths.append(video->property("value").toString());
        }
        // Pins a sort by file name that ignores both case and folder: a case-sensitive sort would
        // put "Video.mp4" ahead of "b-Video.mp4".
        QCOMPARE(names.mid(0, 3), QStringList({"A-Video.mkv", "b-Video.mp4", "c-Video.webm"}));
        // These two names are equal when case is ignored, so their order is left open by comparing
        // sets. A set would hide a duplicate, which the size check below catches.
        QCOMPARE(QSet<QString>(names.cbegin() + 3, names.cend()), QSet<QString>({"Video.mp4", "video.MP4"}));
        QCOMPARE(names.size(), 5);
        QCOMPARE(paths.first(), m_storage->AcquisitionDirecotry() + QStringLiteral("/Videos/A-Video.mkv"));
        // The controller is the QObject parent and so deletes the entries; the test must not.
        QCOMPARE(m_controller->videos().first()->parent(), m_controller.get());

        // The model pointers fetched above are used again below: ending the session closes the
        // models but must leave the objects alive.
        m_controller->endSession(0);
        QVERIFY(!timeline->available());
        QVERIFY(!cookies->available());
        QVERIFY(!certificates->available());
        // The list of connections covers the whole process, so only names with the three models'
        // prefixes count as left open; others may remain.
        for (const QString& name : QSqlDatabase::connectionNames()) {
            QVERIFY2(!name.startsWith("AcquisitionTimeline-") && !name.startsWith("CookieReview-") &&
                         !name.startsWith("TlsCertificateReview-"),
                     qPrintable(name));
        }
    }
};

// Supplies main() with the application object that the set-up passes on as qGuiApp. The moc
// include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestKalventReview)
#include "tst_kalvent_review.moc"
