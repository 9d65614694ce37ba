// The case record: its initial values, the derived batch flag, the read-only
// texts and the archive's keeping date.

#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/FileInfo.h"
#include "core/records/TimeStamp.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimeZone>

// Checks the case record in memory, without a database: the values a new one starts with and what
// its setters derive, ignore or announce. Each test builds its own record, so their order does not
// matter. Signal spies show that an ignored write is also not announced. The last test brings in a
// second thread to check where an added acquisition ends up.
class TestCaseRecord : public QObject
{
    Q_OBJECT

private slots:
    void newCase()
    {
        Case record;
        QVERIFY(record.internalId().startsWith(QLatin1String("C-")));
        QVERIFY(record.internalId().endsWith(QLatin1String("UTC")));
        QVERIFY(TimeStamp::IsIdentifier(Case::Prefix, record.internalId()));
        QCOMPARE(record.internalName(), record.internalId());
        QCOMPARE(record.externalName(), record.internalId());
        QVERIFY(record.externalId().isEmpty());
        QVERIFY(record.description().isEmpty());
        QCOMPARE(record.state(), QStringLiteral("Open"));
        QCOMPARE(record.owner(), QStringLiteral("<<Unknown>>"));
        QVERIFY(!record.batch() && !record.dumpImages() && !record.dumpVideo() && !record.doOnlineReports() &&
                !record.canContinueBatch());
        // The id carries the creation time to the millisecond.
        QCOMPARE(TimeStamp::FromFileName(Case::Prefix, record.internalId()), record.creationDate());
        QVERIFY(record.lastEditString().isEmpty());
        QVERIFY(record.tillDate().isEmpty());
    }

    // A batch can continue as soon as one line lacks the leading plus. A trailing line feed leaves
    // an empty last line and an empty text is one empty line, so both give true.
    void batchContinuation_data()
    {
        QTest::addColumn<QString>("urls");
        QTest::addColumn<bool>("canContinue");
        QTest::newRow("all done") << "+https://a.example\n+https://b.example\n+https://c.example" << false;
        QTest::newRow("trailing line feed") << "+https://a.example\n+https://b.example\n+https://c.example\n" << true;
        QTest::newRow("one pending") << "+https://a.example\nhttps://b.example" << true;
        QTest::newRow("empty text") << "" << true;
    }

    void batchContinuation()
    {
        QFETCH(QString, urls);
        QFETCH(bool, canContinue);
        Case record;
        // Setting an equal text leaves the flag as it was, so a different text goes first to make
        // sure the row's text counts as a change, even the empty one.
        record.setBatchUrls(QStringLiteral("x"));
        record.setBatchUrls(urls);
        QCOMPARE(record.canContinueBatch(), canContinue);
    }

    void sameBatchTextKeepsTheFlag()
    {
        Case record;
        record.setBatchUrls(QStringLiteral("+done"));
        QVERIFY(!record.canContinueBatch());
        // The opposite of what "+done" gives, so deriving the flag again would turn it back to
        // false.
        record.setCanContinueBatch(true);
        QSignalSpy changed(&record, &Case::batchUrlsChanged);
        record.setBatchUrls(QStringLiteral("+done"));
        QVERIFY(record.canContinueBatch());
        QCOMPARE(changed.count(), 0);
    }

    void derivedTextsIgnoreWrites()
    {
        Case record;
        // Gives lastEditString a text, so the comparison below is not between two empty strings.
        record.setLastEdit(QDateTime::currentDateTimeUtc());
        const QString creation = record.creationDateString();
        const QString lastEdit = record.lastEditString();
        QSignalSpy creationChanged(&record, &Case::creationDateChanged);
        QSignalSpy lastEditChanged(&record, &Case::lastEditChanged);
        QSignalSpy tillDateChanged(&record, &Case::tillDateChanged);
        // setProperty returns true when the property exists and can be written, so the write is
        // accepted and then has no effect.
        QVERIFY(record.setProperty("creationDateString", QStringLiteral("x")));
        QVERIFY(record.setProperty("lastEditString", QStringLiteral("x")));
        QVERIFY(record.setProperty("tillDate", QStringLiteral("x")));
        QCOMPARE(record.creationDateString(), creation);
        QCOMPARE(record.lastEditString(), lastEdit);
        QVERIFY(record.tillDate().isEmpty());
        // Counts cannot be negative, so a sum of zero means that none of the three signals was
        // sent.
        QCOMPARE(creationChanged.count() + lastEditChanged.count() + tillDateChanged.count(), 0);
    }

    void tillDateIsThreeCalendarMonthsLater()
    {
        Case record;
        auto* archive = new FileInfo(&record);
        // Three months after 31 January would be 31 April; the day is cut back to the last of the
        // month, 30 April, and the time stays.
        archive->setBirthTimeUTC(QDateTime(QDate(2024, 1, 31), QTime(10, 0), QTimeZone::utc()));
        record.setArchive(archive);
        QCOMPARE(record.tillDate(), QStringLiteral("2024-04-30 10:00:00.000 UTC"));
    }

    void addedAcquisitionsMoveToTheCaseThread()
    {
        Case record;
        QThread worker;
        worker.start();
        Acquisition* made = nullptr;
        // An acquisition made on a worker is added there and ends on the case's thread.
        QObject context;
        // invokeMethod runs the function on the thread its context object lives on.
        context.moveToThread(&worker);
        QMetaObject::invokeMethod(
            &context,
            [&]() {
                // Made without a parent, because a QObject with a parent cannot be moved to
                // another thread.
                made = new Acquisition();
                // Called on the worker because an object can only be moved away by the thread it
                // lives on.
                record.AddAcquisition(made);
            },
            Qt::BlockingQueuedConnection);
        // The loop has to end and the thread finish before the QThread is destroyed; destroying a
        // running one aborts the program.
        worker.quit();
        worker.wait();
        QCOMPARE(record.acquisitions().size(), 1);
        QCOMPARE(made->thread(), record.thread());
        delete made;
    }
};

QTEST_GUILESS_MAIN(TestCaseRecord)
#include "tst_case_record.moc"
