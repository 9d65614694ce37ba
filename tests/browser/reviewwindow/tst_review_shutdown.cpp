// The review window with the real controller in this process, under an X server
// with openbox, ended while its traffic still loads: the stored exchanges read
// by their worker and a large application HAR parsed by its own. The end stops
// both, drops what they had not handed over and finishes the browser's
// shutdown within the bound of a loaded machine.

#include "ReviewFixtures.h"
#include "ReviewSession.h"
#include "ReviewTraffic.h"

#include "browser/network/HarReviewModel.h"
#include "core/records/FileSystemUtil.h"
#include "shared/tables/TableViewModel.h"
#include "tests/support/X11TestSupport.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

const QString AcquisitionId = QStringLiteral("A-20261218-110000000UTC");
constexpr qint64 FirstStampMs = 1797591600000;
constexpr int Exchanges = 40000;
constexpr int Entries = 100000;
// The bound of a loaded machine for the end of a review.
constexpr int EndBoundMs = 60000;

QMutex logLock;
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker locker(&logLock);
        logLines.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

bool logHolds(const QString& text)
{
    QMutexLocker locker(&logLock);
    return logLines.join(QLatin1Char('\n')).contains(text);
}

} // namespace

class TestReviewShutdown : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_windowManager.start());
        FileSystemUtil::AppDataDir = m_home.path();
        FileSystemUtil::UserDataDir = m_home.path();
        previousHandler = qInstallMessageHandler(keepMessage);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
        m_windowManager.stop();
    }

    void endedWhileTrafficLoads()
    {
        ReviewSession review(m_home.filePath(QStringLiteral("data")), AcquisitionId);
        QVERIFY(ReviewFixtures::database(review.databaseFile(), AcquisitionId, ReviewFixtures::Meta{}));
        QVERIFY(ReviewTraffic::storeExchanges(review.databaseFile(), AcquisitionId, Exchanges, FirstStampMs));
        QVERIFY(ReviewTraffic::writeHar(review.storage().ArtifactsNetworkApplicationHarFile(), Entries, FirstStampMs));
        QQuickWindow* window = review.start();
        QVERIFY(window);
        Kalvent* controller = review.controller();
        TableViewModel* exchanges = controller->rrModel();
        auto* har = qobject_cast<HarReviewModel*>(controller->harReviewModel());
        QVERIFY(har);
        controller->loadApplicationNetworkHarForReview();
        QVERIFY(har->loading());
        QVERIFY2(exchanges->loading(), "every exchange was listed before the end: store more of them");

        qInfo() << "ending with" << exchanges->sourceRowCount() << "of" << Exchanges << "exchanges listed";
        QElapsedTimer clock;
        clock.start();
        controller->endSession(0);
        qInfo() << "the review ended its loads in" << clock.elapsed() << "ms";
        QVERIFY(clock.elapsed() < EndBoundMs);
        QVERIFY(!exchanges->loading());
        QCOMPARE(exchanges->rowCountReal(), 0);
        QVERIFY(!har->loading());
        QCOMPARE(har->totalRequestCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(logHolds(QStringLiteral("Authentication shutdown drained")),
                                 EndBoundMs - int(clock.elapsed()));

        // The HAR's worker sees its end and its late result is dropped.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(EndBoundMs));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(har->totalRequestCount(), 0);
        QCOMPARE(har->rowCount(), 0);
        QVERIFY(!har->loaded());
        QCOMPARE(exchanges->rowCountReal(), 0);
    }
};

int main(int argc, char* argv[])
{
    return reviewTestMain<TestReviewShutdown>(argc, argv);
}

#include "tst_review_shutdown.moc"
