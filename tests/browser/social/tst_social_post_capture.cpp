// Social post capture of the pages on screen, as far as the evidence baseline
// uses it: the classification of page addresses by platform domain, the ticket
// that hands a page snapshot from the interface thread to a worker, and the
// records of pages whose metadata is unavailable.

#include "browser/social/SocialPostCapture.h"
#include "core/services/ServiceSettings.h"
#include "forensics/social/SocialPostMetadata.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

// Exercises address classification, the ticket and the unavailable records without a web view:
// start() only ever gets a null view, and the ticket test completes its tickets by hand. The
// classification rows depend on the settings file that initTestCase() writes and names in the
// environment. One ticket is taken on a second thread while the main thread completes it; the
// others are taken on the main thread.
class TestSocialPostCapture : public QObject
{
    Q_OBJECT

    QTemporaryFile m_services;

private slots:
    // Qt Test runs this slot once before all others, so the settings file is in place before any
    // address is classified here.
    void initTestCase()
    {
        // The file is a member because a QTemporaryFile deletes its file when it is destroyed, and
        // the path must stay valid for the tests that follow.
        QVERIFY(m_services.open());
        m_services.write(
            QJsonDocument(QJsonObject{{QLatin1String(ServiceSettings::SocialInstagramDomain), "pictures.test"}})
                .toJson());
        // The file stays open, so without the flush its text could still be in the write buffer
        // when the settings are read through the path.
        m_services.flush();
        qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(m_services.fileName()));
    }

    void classification_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("status");
        QTest::newRow("post") << "https://facebook.com/somepage/posts/1234567890"
                              << "direct";
        QTest::newRow("subdomain") << "https://www.facebook.com/somepage/posts/1"
                                   << "direct";
        QTest::newRow("upper-case host") << "https://WWW.TikTok.com/@a/video/1"
                                         << "direct";
        QTest::newRow("domain from the settings") << "http://m.pictures.test/p/x"
                                                  << "direct";
        // A domain from the settings replaces the built-in one instead of adding to it: with
        // pictures.test set, instagram.com no longer counts as a platform.
        QTest::newRow("replaced built-in domain") << "https://instagram.com/p/x"
                                                  << "unsupported";
        QTest::newRow("share") << "https://facebook.com/share/p/abc"
                               << "share";
        QTest::newRow("profile") << "https://www.facebook.com/Some.Name"
                                 << "profile";
        // The platform's domain is not enough; the path must also have a known form, which
        // /some/post does not.
        QTest::newRow("platform page of no post") << "https://facebook.com/some/post"
                                                  << "unsupported";
        QTest::newRow("other port") << "https://facebook.com:8080/somepage/posts/1"
                                    << "unsupported";
        QTest::newRow("look-alike domain") << "https://notfacebook.com/p"
                                           << "unsupported";
        QTest::newRow("domain as a label") << "https://facebook.com.evil.test/p"
                                           << "unsupported";
        // Everything before the @ is user information, so the host here is evil.test.
        QTest::newRow("user information") << "https://facebook.com@evil.test/p"
                                          << "unsupported";
        QTest::newRow("other scheme") << "ftp://facebook.com/p"
                                      << "unsupported";
        // Without a scheme, QUrl reads this text as a relative path and the host is empty.
        QTest::newRow("not a URL") << "facebook.com"
                                   << "unsupported";
        QTest::newRow("empty") << ""
                               << "unsupported";
    }

    // Post, share and profile addresses on the platforms' web domains (settings)
    // are social pages; nothing else is.
    void classification()
    {
        QFETCH(QString, url);
        QFETCH(QString, status);
        QCOMPARE(SocialPostMetadata::classifyUrl(url).value(QStringLiteral("status")).toString(), status);
    }

    // The time-out is kept within 1..2500 ms; a snapshot is handed over once; a
    // snapshot that arrives after the deadline counts as timed out; a waiting
    // worker wakes when the interface thread completes the ticket.
    void ticket()
    {
        // Zero and negative values become 1 ms; they do not mean "no limit".
        QCOMPARE(SocialPostCapture::Ticket::clampTimeout(0), 1);
        QCOMPARE(SocialPostCapture::Ticket::clampTimeout(-5), 1);
        QCOMPARE(SocialPostCapture::Ticket::clampTimeout(9000), 2500);
        const QUrl page(QStringLiteral("https://facebook.com/somepage/posts/1"));

        SocialPostCapture::Ticket once(page, 2500);
        QVERIFY(once.complete(QStringLiteral("captured"), QJsonObject{{"url", page.toString()}}));
        // The first completion wins: the second returns false, and take() still gives "captured".
        QVERIFY(!once.complete(QStringLiteral("view_unavailable"), QJsonObject()));
        QCOMPARE(once.take().status, QStringLiteral("captured"));

        // The 1 ms deadline runs from construction and is over after the 20 ms wait. complete()
        // still returns true, as this is the first answer; the lateness shows only in take(),
        // which gives the time-out status and a snapshot that carries it too.
        SocialPostCapture::Ticket late(page, 1);
        QTest::qWait(20);
        QVERIFY(late.complete(QStringLiteral("captured"), QJsonObject{{"url", page.toString()}}));
        const SocialPostCapture::Ticket::Outcome timedOut = late.take();
        QCOMPARE(timedOut.status, QStringLiteral("capture_timeout"));
        QCOMPARE(timedOut.snapshot.value("captureStatus").toString(), QStringLiteral("capture_timeout"));

        // Nobody completes this ticket, so take() blocks until the deadline and then returns by
        // itself. The clock starts after the ticket was made and can therefore show a little less
        // than 50 ms; the limit of 40 allows for that.
        SocialPostCapture::Ticket unanswered(page, 50);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(unanswered.take().status, QStringLiteral("capture_timeout"));
        QVERIFY(clock.elapsed() >= 40);

        auto waited = QSharedPointer<SocialPostCapture::Ticket>::create(page, 2500);
        QString seen;
        // The worker holds its own shared pointer to the ticket, but writes to a local of this
        // function by reference, so it must have ended before that local is read or goes out of
        // scope.
        QThread* worker = QThread::create([waited, &seen] { seen = waited->take().status; });
        worker->start();
        // Gives the worker time to reach take() and block there, so that the completion below has
        // to wake it.
        QTest::qWait(50);
        waited->complete(QStringLiteral("document_unavailable"),
                         SocialPostCapture::unavailableSnapshot(page, QStringLiteral("document_unavailable")));
        // Must succeed before the delete, as destroying a QThread that still runs aborts the
        // program.
        QVERIFY(worker->wait(10000));
        delete worker;
        QCOMPARE(seen, QStringLiteral("document_unavailable"));
    }

    // Without a rule package every evaluation is an unavailable snapshot and
    // record naming the reason, the page's side and its snapshot file.
    void unavailableEvaluations()
    {
        const SocialPostCapture::FrozenRules rules = SocialPostCapture::freezeRules({});
        QCOMPARE(rules.status, QStringLiteral("rules_unavailable"));
        const QUrl page(QStringLiteral("https://www.facebook.com/somepage/posts/1"));

        const QJsonObject snapshot = SocialPostCapture::unavailableSnapshot(page, QStringLiteral("view_unavailable"));
        // QJsonObject returns its keys sorted, hence the alphabetical list. The comparison is
        // exact: a field added to the unavailable snapshot must be added here as well.
        QCOMPARE(snapshot.keys(),
                 (QStringList{"captureDiagnostics", "captureStatus", "dom", "observedAtUtc", "scripts", "url"}));
        QCOMPARE(snapshot.value("url").toString(), page.toString());
        QCOMPARE(snapshot.value("captureDiagnostics").toArray().first().toObject().value("code").toString(),
                 QStringLiteral("view_unavailable"));

        // A null view still yields a ticket, never a null pointer, so evaluate() can treat it like
        // any other. The address is a valid post, which leaves the missing view as the reason.
        const QSharedPointer<SocialPostCapture::Ticket> ticket = SocialPostCapture::start(nullptr, page, this, 2500);
        const SocialPostCapture::Evaluation evaluation =
            SocialPostCapture::evaluate(rules, SocialPostCapture::Page{QStringLiteral("right"), ticket}, {},
                                        QStringLiteral("social-metadata/x.json"));
        // The two reasons stay apart: the snapshot keeps why the capture failed,
        // "view_unavailable", while the record's status names the rules. The platform is filled in
        // although nothing was read from a page.
        QCOMPARE(evaluation.snapshot.value("captureStatus").toString(), QStringLiteral("view_unavailable"));
        QCOMPARE(evaluation.snapshot.value("snapshotFile").toString(), QStringLiteral("social-metadata/x.json"));
        QCOMPARE(evaluation.record.value("status").toString(), QStringLiteral("rules_unavailable"));
        QCOMPARE(evaluation.record.value("side").toString(), QStringLiteral("right"));
        QCOMPARE(evaluation.record.value("sourceStatus").toString(), QStringLiteral("unavailable"));
        QCOMPARE(evaluation.record.value("platform").toString(), QStringLiteral("facebook"));

        // The view is null here too, yet the status is "unsupported": the address is judged before
        // the view.
        const QSharedPointer<SocialPostCapture::Ticket> other =
            SocialPostCapture::start(nullptr, QUrl(QStringLiteral("https://example.test/")), this, 2500);
        QCOMPARE(other->take().status, QStringLiteral("unsupported"));
    }
};

QTEST_GUILESS_MAIN(TestSocialPostCapture)
#include "tst_social_post_capture.moc"
