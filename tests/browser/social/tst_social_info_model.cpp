// The social information dialog's model: which pages it refuses to inspect and
// the one message each outcome of the page's evaluation gives.

#include "browser/social/SocialInfoModel.h"

#include <QSignalSpy>
#include <QTest>

// Tests the model without a web view: one test drives a single instance through initialize(),
// inspect() and cancel(), the other calls the static evaluate() directly. The tickets given to
// evaluate() are already completed, so it has an outcome to read at once and no page is loaded. A
// data table pairs a rules status and a capture status with the message expected in the result.
class TestSocialInfoModel : public QObject
{
    Q_OBJECT

private slots:
    void refusals()
    {
        SocialInfoModel model;
        QObject notAView;
        // Before initialize() the refusal is silent: inspect() returns false and leaves the error
        // empty.
        QVERIFY(!model.available());
        QVERIFY(!model.inspect(&notAView));
        QVERIFY(model.error().isEmpty());

        SocialPostCapture::FrozenRules rules;
        rules.status = QStringLiteral("valid");
        model.initialize(rules, {}, true);
        QVERIFY(model.available());
        // Created after initialize(), so signals from that call stay out of the count of 4 below.
        QSignalSpy state(&model, &SocialInfoModel::stateChanged);
        QVERIFY(!model.inspect(&notAView));
        QVERIFY(!model.inspect(nullptr));
        QCOMPARE(model.error(), QStringLiteral("The active page is not available."));
        QVERIFY(!model.busy());
        // Each refusal: the cancel's change, then the message's.
        QCOMPARE(state.count(), 4);

        model.cancel();
        QVERIFY(model.error().isEmpty());
        // With false as the last argument the same valid rules lead back to the silent refusal, so
        // the message does not depend on the rules alone.
        model.initialize(rules, {}, false);
        QVERIFY(!model.inspect(&notAView));
        QVERIFY(model.error().isEmpty());
    }

    void evaluationMessages_data()
    {
        QTest::addColumn<QString>("rulesStatus");
        QTest::addColumn<QString>("captureStatus");
        QTest::addColumn<QString>("message");
        // The capture succeeded in this row, so the message shows that unusable rules take
        // precedence over a good capture.
        QTest::newRow("rules unusable") << "rules_unavailable"
                                        << "captured"
                                        << "Social metadata rules are not available for this acquisition.";
        QTest::newRow("not a post") << "valid"
                                    << "unsupported"
                                    << "Social information is not available for this page.";
        QTest::newRow("timed out") << "valid"
                                   << "capture_timeout"
                                   << "Social information capture timed out.";
        QTest::newRow("page changed") << "valid"
                                      << "document_changed"
                                      << "The page changed while social information was being read.";
        QTest::newRow("cancelled") << "valid"
                                   << "capture_cancelled"
                                   << "The page changed while social information was being read.";
        QTest::newRow("renderer gone") << "valid"
                                       << "renderer_terminated"
                                       << "Social information could not be read.";
        QTest::newRow("no snapshot") << "valid"
                                     << "snapshot_unavailable"
                                     << "Social information could not be read.";
    }

    void evaluationMessages()
    {
        QFETCH(QString, rulesStatus);
        QFETCH(QString, captureStatus);
        QFETCH(QString, message);
        SocialPostCapture::FrozenRules rules;
        rules.status = rulesStatus;
        // Completed on the next line, well within 2500 ms, so the status evaluate() sees is the
        // row's own; even the "capture_timeout" row gets its status this way, without waiting.
        const auto ticket = QSharedPointer<SocialPostCapture::Ticket>::create(
            QUrl(QStringLiteral("https://www.facebook.com/p/1")), 2500);
        QVERIFY(ticket->complete(captureStatus, QJsonObject()));
        const SocialInfoModel::Result result =
            SocialInfoModel::evaluate(rules, ticket, [](const QUrl&) { return QJsonArray(); });
        QCOMPARE(result.error, message);
        QVERIFY(result.rows.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSocialInfoModel)
#include "tst_social_info_model.moc"
