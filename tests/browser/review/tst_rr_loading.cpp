// The exchanges of a review read by a worker from a real traffic store and
// shown as they come: each once, newest first; a filter set while they come,
// a filter result that arrives after its text was changed, the loading ended
// early, and stores that cannot be read.

#include "browser/review/RRExchangeLoader.h"
#include "browser/review/RRTableModel.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/records/RequestResponse.h"
#include "core/records/TimeStamp.h"
#include "core/traffic/TableRequestResponse.h"
#include "shared/tables/TableViewModel.h"
#include "tests/core/firebird/FirebirdTestSupport.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Exchanges = 3000;
constexpr qint64 FirstStampMs = 1797588000000;

// A row's exchange.
const RequestResponse* exchangeOf(const QList<QObject*>& rows, int position)
{
    return qobject_cast<const RequestResponse*>(rows.at(position));
}

} // namespace

class TestRRLoading : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_database;

    // Loads the store into the list through a view over it, batch by batch;
    // false when the loader did not finish in time.
    struct Review
    {
        QList<QObject*> rows;
        QObject owner;
        RRTableModel model{&rows, nullptr, nullptr};
        TableViewModel view{&model, nullptr};
        RRExchangeLoader loader;
        QSignalSpy finished{&loader, &RRExchangeLoader::finished};
        QSignalSpy batches{&loader, &RRExchangeLoader::batchReady};

        explicit Review(int batchSize) : loader(nullptr, batchSize)
        {
            view.setBackgroundFilter(true);
            QObject::connect(&loader, &RRExchangeLoader::batchReady, &view, &TableViewModel::addRows);
        }

        // Started; false when no batch came in time.
        bool firstBatch(const QString& database)
        {
            loader.start(database);
            return batches.wait(60000);
        }
        // False when the loader did not end in time.
        bool end() { return !finished.isEmpty() || finished.wait(60000); }
    };

    // The positions a filter shows, as the view matches it without a worker.
    static QList<int> expectedRows(RRTableModel& model, const QString& filter)
    {
        TableViewModel reference(&model, nullptr);
        reference.setFilter(filter);
        QList<int> rows;
        for (int row = 0; row < reference.rowCountReal(); ++row)
            rows.append(reference.sourceRow(row));
        return rows;
    }

    static QList<int> shownRows(const TableViewModel& view)
    {
        QList<int> rows;
        for (int row = 0; row < view.rowCountReal(); ++row)
            rows.append(view.sourceRow(row));
        return rows;
    }

    static bool newestFirst(const QList<QObject*>& rows)
    {
        for (int position = 1; position < rows.size(); ++position) {
            if (exchangeOf(rows, position - 1)->requestDateTime < exchangeOf(rows, position)->requestDateTime)
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        TimeStamp::SetDisplayTimeZone(QStringLiteral("UTC"));
        m_database = m_dir.filePath(QStringLiteral("A-1-DB.sqlite"));
        {
            const QSharedPointer<AcquisitionDatabase> store =
                AcquisitionDatabase::create(m_database, QStringLiteral("A-1"), 2, false);
            QVERIFY(store->isReady());
            store->Close();
        }
        // Rows stored in another order than their times (a permutation of
        // them), a host of 50 each, every seventh a POST.
        int exitCode = -1;
        const QString output = FirebirdTestSupport::runIsql(
            FirebirdTestSupport::exchangeLoopScript(
                Exchanges,
                QStringLiteral("    INSERT INTO \"RequestResponse\" (ID, \"TimeStamp_UTC\", \"Request_Id\",\n"
                               "      \"Request_Raw_Headers\", \"Request_Request_Method\", \"Request_Url\",\n"
                               "      \"Response_Raw_Headers\", \"Response_Mime_Type\", \"Response_Data_Length\")\n"
                               "    VALUES (NEXT VALUE FOR RequestResponse_seq, %2 + MOD(:i * 7919, %1) * 10, :i + 1,\n"
                               "      :method || ' /item/' || :i || ' HTTP/1.1', :method,\n"
                               "      'https://host-' || MOD(:i, 50) || '.load.test/item/' || :i, 'HTTP/1.1 200 OK',\n"
                               "      'text/plain', MOD(:i * 31, 1000));\n")
                    .arg(Exchanges)
                    .arg(FirstStampMs)),
            TableRequestResponse::trafficFile(m_database), &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(output.trimmed(), QString());
    }

    // Every stored row comes once, in batches that each extend the list at its
    // end, and the list is newest first after each of them.
    void everyExchangeOnceNewestFirst()
    {
        Review review(97);
        QSignalSpy inserted(&review.view, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&review.view, &QAbstractItemModel::modelReset);
        bool ordered = true;
        connect(&review.view, &QAbstractItemModel::rowsInserted, &review.owner,
                [&review, &ordered] { ordered = ordered && newestFirst(review.rows); });
        QVERIFY(review.firstBatch(m_database));
        QVERIFY(review.loader.loading());
        QVERIFY(review.end());
        QCOMPARE(review.finished.first().first().toBool(), true);
        QVERIFY(!review.loader.loading());
        QCOMPARE(review.loader.errorString(), QString());

        QCOMPARE(review.rows.size(), Exchanges);
        QCOMPARE(review.view.rowCountReal(), Exchanges);
        QSet<qint64> ids;
        for (int position = 0; position < review.rows.size(); ++position) {
            ids.insert(exchangeOf(review.rows, position)->storedRowId);
            QCOMPARE(review.rows.at(position)->parent(), &review.loader);
        }
        QCOMPARE(ids.size(), Exchanges);
        QCOMPARE(*std::min_element(ids.cbegin(), ids.cend()), qint64(1));
        QCOMPARE(*std::max_element(ids.cbegin(), ids.cend()), qint64(Exchanges));
        QVERIFY(ordered);
        QCOMPARE(inserted.count(), (Exchanges + 96) / 97);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(exchangeOf(review.rows, 0)->requestDateTime.toMSecsSinceEpoch(), FirstStampMs + (Exchanges - 1) * 10);
        // The newest is the row whose time is the last of the permutation.
        int newest = 0;
        while ((newest * 7919) % Exchanges != Exchanges - 1)
            ++newest;
        QCOMPARE(exchangeOf(review.rows, 0)->id(), quint32(newest + 1));
        QCOMPARE(review.view.getProperty(0, 4), QString::number(newest * 31 % 1000) + QStringLiteral(" B"));
    }

    // A list sorted by another column while the rows come keeps that order.
    void sortedWhileLoading()
    {
        Review review(250);
        QVERIFY(review.firstBatch(m_database));
        review.view.sort(4);
        QVERIFY(review.end());
        QCOMPARE(review.rows.size(), Exchanges);
        for (int position = 1; position < review.rows.size(); ++position)
            QVERIFY(exchangeOf(review.rows, position - 1)->responseBodySize() >=
                    exchangeOf(review.rows, position)->responseBodySize());
    }

    // A filter set after the first batch shows, once matched, exactly the rows
    // the plain filter shows, also those that came after it was set.
    void filterChangeDuringLoading()
    {
        Review review(100);
        QVERIFY(review.firstBatch(m_database));
        QVERIFY(review.rows.size() < Exchanges);
        review.view.setFilter(QStringLiteral("HOST-7."));
        QCOMPARE(review.view.filter(), QStringLiteral("HOST-7."));
        QVERIFY(review.end());
        QTRY_VERIFY_WITH_TIMEOUT(!review.view.filterPending(), 30000);
        QCOMPARE(review.view.shownFilter(), QStringLiteral("HOST-7."));
        const QList<int> expected = expectedRows(review.model, QStringLiteral("HOST-7."));
        QCOMPARE(expected.size(), Exchanges / 50);
        QCOMPARE(shownRows(review.view), expected);

        // Emptied: every row at once, without a worker.
        review.view.setFilter(QString());
        QVERIFY(!review.view.filterPending());
        QCOMPARE(review.view.rowCountReal(), Exchanges);
    }

    // A result that comes after the filter text changed is never shown: the
    // first filter's rows do not appear, neither before an emptied filter nor
    // before a second text.
    void staleFilterResultDropped_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("another text") << QStringLiteral("POST");
        QTest::newRow("emptied") << QString();
        QTest::newRow("blank") << QStringLiteral("   ");
    }

    void staleFilterResultDropped()
    {
        QFETCH(QString, second);
        Review review(1000);
        QVERIFY(review.firstBatch(m_database));
        QVERIFY(review.end());
        QStringList shown;
        connect(&review.view, &QAbstractItemModel::modelReset, &review.owner,
                [&review, &shown] { shown.append(review.view.shownFilter()); });

        review.view.setFilter(QStringLiteral("item/12"));
        QVERIFY(review.view.filterPending());
        // The worker is done: its result waits in the event queue.
        QVERIFY(review.view.waitForFilterWorker(30000));
        review.view.setFilter(second);
        QTRY_VERIFY_WITH_TIMEOUT(!review.view.filterPending(), 30000);
        // Whatever was still queued has been delivered by now.
        QCoreApplication::processEvents();
        QVERIFY(!shown.contains(QStringLiteral("item/12")));
        QCOMPARE(review.view.shownFilter(), second);
        QCOMPARE(shownRows(review.view), expectedRows(review.model, second));
    }

    // Stopped after its first batch: no batch and no end come after, the rows
    // handed over stay until the loader goes, and a new loader reads the store
    // whole again.
    void stoppedWhileLoading()
    {
        QList<QPointer<QObject>> handedOver;
        {
            Review review(10);
            connect(&review.loader, &RRExchangeLoader::batchReady, &review.owner, [&review] { review.loader.stop(); });
            QVERIFY(review.firstBatch(m_database));
            QVERIFY(!review.loader.loading());
            QCOMPARE(review.batches.count(), 1);
            QCoreApplication::processEvents();
            QCOMPARE(review.batches.count(), 1);
            QCOMPARE(review.finished.count(), 0);
            QCOMPARE(review.rows.size(), 10);
            for (QObject* row : std::as_const(review.rows))
                handedOver.append(row);
            review.view.beginEdit();
            review.rows.clear();
            review.view.endEdit();
        }
        for (const QPointer<QObject>& row : std::as_const(handedOver))
            QVERIFY(row.isNull());

        Review again(Exchanges);
        QVERIFY(again.firstBatch(m_database));
        QVERIFY(again.end());
        QCOMPARE(again.rows.size(), Exchanges);
    }

    // A loader that goes while its worker reads waits for it and leaves
    // nothing queued behind.
    void destroyedWhileLoading()
    {
        QList<QObject*> rows;
        {
            RRExchangeLoader loader(nullptr, 1);
            connect(&loader, &RRExchangeLoader::batchReady, &loader,
                    [&rows](const QList<QObject*>& batch) { rows.append(batch); });
            QSignalSpy batches(&loader, &RRExchangeLoader::batchReady);
            loader.start(m_database);
            QVERIFY(batches.wait(60000));
        }
        QVERIFY(!rows.isEmpty());
        QVERIFY(rows.size() < Exchanges);
        QCoreApplication::processEvents();
    }

    // No store: no rows and no error. A store that is not a database: the end
    // says so, with the reason.
    void unreadableStores_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<bool>("ok");
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("not a database") << QByteArray("this is not a Firebird database\n").repeated(1000) << false;
    }

    void unreadableStores()
    {
        QFETCH(QByteArray, store);
        QFETCH(bool, ok);
        QTemporaryDir folder;
        const QString database = folder.filePath(QStringLiteral("A-2-DB.sqlite"));
        QFile sqlite(database);
        QVERIFY(sqlite.open(QIODevice::WriteOnly));
        sqlite.close();
        if (!store.isNull()) {
            QFile traffic(TableRequestResponse::trafficFile(database));
            QVERIFY(traffic.open(QIODevice::WriteOnly));
            QCOMPARE(traffic.write(store), store.size());
        }
        RRExchangeLoader loader;
        QSignalSpy finished(&loader, &RRExchangeLoader::finished);
        QSignalSpy batches(&loader, &RRExchangeLoader::batchReady);
        loader.start(database);
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().first().toBool(), ok);
        QCOMPARE(batches.count(), 0);
        QCOMPARE(loader.errorString().isEmpty(), ok);
        if (!ok)
            QVERIFY(loader.errorString().contains(TableRequestResponse::trafficFile(database)));
    }
};

QTEST_MAIN(TestRRLoading)
#include "tst_rr_loading.moc"
