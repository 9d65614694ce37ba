// The request/response table of a review: the list view model's filter, sort,
// edit bracket, row mapping and widths over the exchanges, and the response
// body previews read from a real traffic store.

#include "browser/review/RRTableModel.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/records/RequestResponse.h"
#include "core/records/TimeStamp.h"
#include "shared/tables/TableViewModel.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds an exchange whose raw request line, status and type are fixed, so tests vary just id,
// method, time, size and address. The request line stays "GET / HTTP/1.1" whatever the method is;
// filtering() relies on that text being in every record. Without a parent the caller has to delete
// the record.
RequestResponse* exchange(quint32 id, const QString& method, qint64 requestedAt, qint64 size, const QString& url,
                          QObject* parent = nullptr)
{
    auto* record = new RequestResponse(id, QStringLiteral("GET / HTTP/1.1"), 0, 1, method, QUrl(url), QUrl(), QUrl(),
                                       requestedAt, requestedAt + 5, QString(), QString(), parent);
    record->setRequestTimeStamp(requestedAt);
    record->setStatusCode(QStringLiteral("200"));
    record->setResponseMimeType(QStringLiteral("text/html"));
    record->setResponseBodySize(size);
    return record;
}

// Collects a column's texts in view rows, that is after filter and sort, so a comparison checks
// both which rows show and their order.
QStringList column(const TableViewModel& view, int column)
{
    QStringList texts;
    for (int row = 0; row < view.rowCountReal(); ++row)
        texts.append(view.data(view.index(row, column), Qt::DisplayRole).toString());
    return texts;
}

} // namespace

// Tests the table through a TableViewModel over an RRTableModel that works directly on a list of
// exchanges. The sorting, filtering, mapping and width tests call fill() first for a fresh m_rows,
// as sorting reorders the list itself and rowMapping() shortens it. The body tests use records
// that initTestCase() stored once and loaded back into m_stored. Each test builds its own model
// and view.
class TestRRTable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Parent of the models and of some single exchanges. The models are locals and leave this
    // parent when their test ends, so it deletes only the exchanges, when the fixture goes.
    QObject m_owner;
    // Models keep a pointer to this list, so it has to outlive them.
    QList<QObject*> m_rows;
    QSharedPointer<AcquisitionDatabase> m_database;
    QList<QObject*> m_stored;
    QString m_longBody;

    // A list of four exchanges, oldest first.
    void fill()
    {
        // Until the assignment below, the list holds pointers to deleted records. Call this before
        // a view is built over the list, never while one is in use.
        qDeleteAll(m_rows);
        // The sizes run in another order than the times, so a sort by size cannot pass by leaving
        // the rows as they were. The lower-case "get" is there for the method sort.
        m_rows = {exchange(1, QStringLiteral("get"), 1000, 30, QStringLiteral("https://a.example/one")),
                  exchange(2, QStringLiteral("GET"), 2000, 4000, QStringLiteral("https://b.example/two")),
                  exchange(3, QStringLiteral("POST"), 3000, 200, QStringLiteral("https://c.example/three")),
                  exchange(4, QStringLiteral("GET"), 4000, 5, QStringLiteral("https://d.example/four"))};
    }

    // Stores a response body under a capture id and adds its exchange.
    void store(const QString& captureId, const QByteArray& body, quint32 id)
    {
        // The body is written under this key in a fixed order: begin, chunks, finish. The exchange
        // is added last. A failed QVERIFY leaves this helper only, not the test function that
        // called it.
        const RequestResponseBodyStore::BodyKey key{captureId, RequestResponseBodyStore::Direction::Response, 0, 0};
        QVERIFY(m_database->beginRequestResponseBody(key, -1, QString()).ok());
        // Offsets count bytes and advance by 65536. The 200000-byte body makes four chunks, at 0,
        // 65536, 131072 and 196608, the last of 3392 bytes. An empty body makes none and goes
        // straight to finish.
        for (qint64 offset = 0, sequence = 0; offset < body.size(); offset += 65536, ++sequence)
            QVERIFY(m_database->appendRequestResponseBodyChunk(key, sequence, offset, body.mid(offset, 65536)).ok());
        QVERIFY(m_database
                    ->finishRequestResponseBody(key, RequestResponseBodyStore::State::Complete, body.size(),
                                                QByteArray(), QString())
                    .ok());
        RequestResponse* record = exchange(id, QStringLiteral("GET"), 1000 + id, body.size(),
                                           QStringLiteral("https://body.example/%1").arg(id));
        // The same capture id as in the body key above ties the exchange to its body.
        record->setCaptureId(captureId);
        record->setRedirectIndex(0);
        m_database->AddRequestResponse(record);
    }

    // Looks the record up by id, so tests do not depend on the order in which the store returned
    // the exchanges. Null when no record has the id.
    RequestResponse* stored(quint32 id) const
    {
        for (QObject* object : m_stored) {
            auto* record = qobject_cast<RequestResponse*>(object);
            if (record && record->id() == id)
                return record;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // The expected time texts in sorting() are in UTC; without this they would depend on the
        // machine's time zone.
        TimeStamp::SetDisplayTimeZone(QStringLiteral("UTC"));
        const QString path = m_dir.filePath(QStringLiteral("A-1-DB.sqlite"));
        // Longer than the 131072 code units a preview may hold, so the ceiling is really reached.
        m_longBody = QString(200000, QLatin1Char('a'));
        {
            m_database = AcquisitionDatabase::create(path, QStringLiteral("A-1"), 2, false);
            QVERIFY(m_database->isReady());
            store(QStringLiteral("long"), m_longBody.toUtf8(), 1);
            store(QStringLiteral("empty"), QByteArray(), 2);
            // An emoji whose halves would fall on both sides of a cut at 5.
            store(QStringLiteral("pair"), QStringLiteral("abcd\U0001F600ef").toUtf8(), 3);
            // The store is closed and let go before it is opened again, so the previews are read
            // from what was written to disk and not from the writing object.
            m_database->Close();
            m_database.reset();
        }
        m_database = AcquisitionDatabase::create(path, QStringLiteral("A-1"), 1, true);
        QVERIFY(m_database->isReady());
        m_database->LoadRR(m_stored);
        QCOMPARE(m_stored.size(), 3);
    }

    void cleanupTestCase()
    {
        qDeleteAll(m_rows);
        m_stored.clear();
        // Releases the store before m_dir, destroyed with the fixture, removes the folder it lies
        // in.
        m_database.reset();
    }

    // Newest first once built; sorting a column toggles it, the first sort of a
    // column is descending, sizes (shown with their unit, as every list shows
    // them) compare as numbers and methods by code unit.
    void sorting()
    {
        fill();
        RRTableModel model(&m_rows, nullptr, &m_owner);
        TableViewModel view(&model, nullptr);
        QCOMPARE(model.ColumnCount(), 6);
        QCOMPARE(column(view, 4), (QStringList{"5 B", "200 B", "3.9 KiB", "30 B"}));
        // The time column is the one sorted at build and shows descending. The method column
        // answers ascending although the list is not sorted by it.
        QCOMPARE(view.headerData(0, Qt::Horizontal, Qt::DecorationRole).toString(),
                 QStringLiteral("qrc:/svg/order_descending"));
        QCOMPARE(view.headerData(1, Qt::Horizontal, Qt::DecorationRole).toString(),
                 QStringLiteral("qrc:/svg/order_ascending"));
        // A time keeps its order in a right-to-left window, with its zone;
        // a narrow column shows it to the second or to the minute.
        const auto isolated = [](const QString& text) { return QChar(0x2068) + text + QChar(0x2069); };
        QCOMPARE(view.data(view.index(0, 0), Qt::DisplayRole).toString(), isolated("1970-01-01 00:00:04.000 UTC"));
        // The first shorter form drops the milliseconds, the second also the seconds and the zone.
        // Both keep the isolating marks around the text.
        QCOMPARE(view.data(view.index(0, 0), TableViewModel::ShorterFormsRole).toStringList(),
                 QStringList({isolated("1970-01-01 00:00:04 UTC"), isolated("1970-01-01 00:00")}));
        QVERIFY(view.data(view.index(0, 1), TableViewModel::ShorterFormsRole).toStringList().isEmpty());

        // The list is already sorted by time, descending, so this first call toggles it to oldest
        // first.
        view.sort(0);
        QCOMPARE(column(view, 4), (QStringList{"30 B", "3.9 KiB", "200 B", "5 B"}));
        view.sort(4);
        // In bytes the order is 4000, 200, 30, 5. Compared as shown text, "5 B" would come first
        // and "3.9 KiB" second.
        QCOMPARE(column(view, 4), (QStringList{"3.9 KiB", "200 B", "30 B", "5 B"}));
        view.sort(4);
        QCOMPARE(column(view, 4), (QStringList{"5 B", "30 B", "200 B", "3.9 KiB"}));
        // The first call sorts descending, the second turns it round. By code unit 'G' (0x47) and
        // 'P' (0x50) come before 'g' (0x67), so "get" ends up last.
        view.sort(1);
        view.sort(1);
        QCOMPARE(column(view, 1), (QStringList{"GET", "GET", "POST", "get"}));
        // The list itself is sorted, so a shown row is its position there.
        QCOMPARE(qobject_cast<RequestResponse*>(m_rows.at(view.sourceRow(3)))->requestMethod(), QStringLiteral("get"));
        QCOMPARE(view.data(view.index(0, 1), Qt::WhatsThisRole).toString(), QStringLiteral("text"));
        QCOMPARE(view.rowCount(), 4);
    }

    // Columns outside the table change nothing; two sorts in an edit reset once.
    void sortsOutsideAndInsideAnEdit()
    {
        fill();
        RRTableModel model(&m_rows, nullptr, &m_owner);
        TableViewModel view(&model, nullptr);
        QSignalSpy resets(&view, &QAbstractItemModel::modelReset);
        const QList<QObject*> before = m_rows;
        // The valid columns are 0 to 5, so -1 and 6 are the nearest ones outside on either side.
        view.sort(-1);
        view.sort(model.ColumnCount());
        QCOMPARE(resets.size(), 0);
        QCOMPARE(m_rows, before);
        // Between beginEdit() and endEdit() the resets are held back; endEdit() sends a single one
        // for both sorts.
        view.beginEdit();
        view.sort(4);
        view.sort(2);
        QCOMPARE(resets.size(), 0);
        view.endEdit();
        QCOMPARE(resets.size(), 1);
    }

    // The filter is compared untrimmed but matched trimmed and regardless of
    // case, over the shown columns only, and cut at 1024 code units.
    void filtering()
    {
        fill();
        RRTableModel model(&m_rows, nullptr, &m_owner);
        TableViewModel view(&model, nullptr);
        QSignalSpy filterChanges(&view, &TableViewModel::filterChanged);
        QSignalSpy visibleChanges(&view, &TableViewModel::rowCountRealChanged);
        QSignalSpy sourceChanges(&view, &TableViewModel::sourceRowCountChanged);

        // Trimmed, this is empty and matches every row, yet it counts as a changed filter: it is
        // the first of the three changes checked below.
        view.setFilter(QStringLiteral("   "));
        QCOMPARE(view.rowCountReal(), 4);
        // Not "b", which every size's unit holds.
        view.setFilter(QStringLiteral("b.ex"));
        const QStringList withB = column(view, 5);
        QCOMPARE(withB, (QStringList{"https://b.example/two"}));
        // Only the trailing space is new. The change is announced because texts are compared
        // untrimmed, while the rows stay the same because matching trims.
        view.setFilter(QStringLiteral("b.ex "));
        QCOMPARE(filterChanges.size(), 3);
        QCOMPARE(column(view, 5), withB);
        view.setFilter(QStringLiteral("POST"));
        QCOMPARE(column(view, 5), (QStringList{"https://c.example/three"}));
        view.setFilter(QStringLiteral("post"));
        QCOMPARE(view.rowCountReal(), 1);
        QCOMPARE(qobject_cast<RequestResponse*>(m_rows.at(view.sourceRow(0)))->requestMethod(), QStringLiteral("POST"));
        // The raw headers are served but never searched.
        view.setFilter(QStringLiteral("HTTP/1.1"));
        // Cleared while no row is shown. Going from none to none announces nothing, none to four
        // is the first change, and four to none the second.
        visibleChanges.clear();
        filterChanges.clear();
        QCOMPARE(view.rowCountReal(), 0);
        view.setFilter(QStringLiteral("nothing at all"));
        QCOMPARE(visibleChanges.size(), 0);
        view.setFilter(QString());
        QCOMPARE(view.rowCountReal(), 4);
        QCOMPARE(visibleChanges.size(), 1);
        view.setFilter(QStringLiteral("zzz"));
        QCOMPARE(visibleChanges.size(), 2);
        QCOMPARE(view.sourceRowCount(), 4);
        // A filter hides rows but leaves the list alone, so the source count stays at four and is
        // never announced.
        QCOMPARE(sourceChanges.size(), 0);

        filterChanges.clear();
        const QString longText(1500, QLatin1Char('x'));
        view.setFilter(longText);
        QCOMPARE(view.filter().size(), TableViewModel::MaximumFilterLength);
        // The text is cut before it is compared with the current filter. Compared uncut, 1500
        // units against the kept 1024 would count as a second change.
        view.setFilter(longText);
        QCOMPARE(filterChanges.size(), 1);
    }

    // Shown rows map to list positions; positions left by a shrunken list and
    // rows outside the table map to none.
    void rowMapping()
    {
        fill();
        RRTableModel model(&m_rows, nullptr, &m_owner);
        TableViewModel view(&model, nullptr);
        // Every address holds "example", so all four rows stay and row 3 maps to position 3.
        view.setFilter(QStringLiteral("example"));
        QCOMPARE(view.sourceRow(-1), -1);
        QCOMPARE(view.sourceRow(view.rowCountReal()), -1);
        QCOMPARE(view.sourceRow(3), 3);
        // The list shrinks without the view being told, so the view still counts four rows and has
        // to check the position against the list on each access. Taking the pointer out also keeps
        // the next fill() from deleting the record twice.
        delete m_rows.takeLast();
        QCOMPARE(view.sourceRow(3), -1);
        QCOMPARE(view.getProperty(3, 1), QString());
        QCOMPARE(view.getPropertyPreview(3, 1, 10).value(QStringLiteral("truncated")).toBool(), false);
        QSignalSpy sourceChanges(&view, &TableViewModel::sourceRowCountChanged);
        // Nothing is inserted. The call makes the view read the list again, and only then do its
        // counts drop to three.
        QVERIFY(view.insertRows(0, 1));
        QCOMPARE(view.rowCountReal(), 3);
        QCOMPARE(sourceChanges.size(), 1);
        // Columns beyond the shown ones answer through getProperty.
        QCOMPARE(view.getProperty(0, RRTableModel::RequestHeadersColumn), QStringLiteral("GET / HTTP/1.1"));
        QCOMPARE(view.getProperty(0, 42), QString());
        QCOMPARE(view.data(view.index(0, 6), Qt::DisplayRole).toString(), QString());
    }

    // Widths are stored as given and announced only when they change; edits
    // are accepted and change nothing; other roles change nothing.
    void widthsAndEdits()
    {
        fill();
        RRTableModel model(&m_rows, nullptr, &m_owner);
        TableViewModel view(&model, nullptr);
        QCOMPARE(view.data(view.index(0, 5), Qt::SizeHintRole).toInt(), -1);
        QCOMPARE(view.data(view.index(0, 1), Qt::SizeHintRole).toInt(), 100);
        QSignalSpy headers(&view, &QAbstractItemModel::headerDataChanged);
        // Setting the width it already has succeeds but sends no header change.
        QVERIFY(view.setColumnWidth(1, 100));
        QCOMPARE(headers.size(), 0);
        QVERIFY(view.setData(view.index(0, 1), 240, Qt::SizeHintRole));
        QCOMPARE(headers.size(), 1);
        QCOMPARE(view.headerData(1, Qt::Horizontal, Qt::SizeHintRole).toInt(), 240);
        QVERIFY(!view.setColumnWidth(6, 10));
        // With no stored width the header answers -1, while a cell of that column answers 0.
        model.columnWidths.remove(3);
        QCOMPARE(view.headerData(3, Qt::Horizontal, Qt::SizeHintRole).toInt(), -1);
        QCOMPARE(view.data(view.index(0, 3), Qt::SizeHintRole).toInt(), 0);
        QVERIFY(!view.headerData(1, Qt::Vertical, Qt::DisplayRole).isValid());

        const QString before = view.getProperty(0, 1);
        QSignalSpy changes(&view, &QAbstractItemModel::dataChanged);
        // The edit returns true and sends dataChanged, but the record keeps its method.
        QVERIFY(view.setData(view.index(0, 1), QStringLiteral("DELETE"), Qt::EditRole));
        QCOMPARE(view.getProperty(0, 1), before);
        QCOMPARE(changes.size(), 1);
        QVERIFY(view.setData(view.index(0, 1), QStringLiteral("x"), Qt::ToolTipRole));
        QCOMPARE(changes.size(), 1);
        QVERIFY(!view.setData(view.index(0, 9), QStringLiteral("x"), Qt::EditRole));
    }

    // Previews of shown columns are cut to the maximum, never inside a
    // surrogate pair.
    void textPreviews_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("truncated");
        QTest::newRow("whole") << "PROPFIND" << 100 << "PROPFIND" << false;
        QTest::newRow("cut") << "PROPFIND" << 4 << "PROP" << true;
        // With a maximum of 0 a text that is not empty counts as truncated; the empty text below
        // does not, since nothing was left out.
        QTest::newRow("nothing asked") << "PROPFIND" << 0 << "" << true;
        QTest::newRow("empty, nothing asked") << "" << 0 << "" << false;
        // The text has 3 + 2 = 5 code units. A cut at 4 would keep half of the emoji, so the
        // preview steps back to 3.
        QTest::newRow("surrogate pair kept whole") << "GET\U0001F600" << 4 << "GET" << true;
    }

    void textPreviews()
    {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        QFETCH(QString, shown);
        QFETCH(bool, truncated);
        // The text goes in as the method, since column 1 shows that as it is.
        QList<QObject*> rows{exchange(1, text, 1, 1, QStringLiteral("https://x.example/"), &m_owner)};
        RRTableModel model(&rows, nullptr, &m_owner);
        TableViewModel view(&model, nullptr);
        const QVariantMap preview = view.getPropertyPreview(0, 1, maximum);
        QCOMPARE(preview.value(QStringLiteral("text")).toString(), shown);
        QCOMPARE(preview.value(QStringLiteral("truncated")).toBool(), truncated);
        // Just text and truncated: a shown column's preview carries no error entry.
        QCOMPARE(preview.size(), 2);
    }

    // The body column reads the store, at most 131072 code units whatever is
    // asked; an exchange without a stored row, or a model without database,
    // says so.
    void bodyPreviews_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("truncated");
        QTest::newRow("long body at the ceiling") << 1 << 131072 << 131072 << true;
        QTest::newRow("long body, more asked") << 1 << 500000 << 131072 << true;
        QTest::newRow("long body, nothing asked") << 1 << 0 << 0 << true;
        QTest::newRow("empty body, nothing asked") << 2 << 0 << 0 << false;
        // "abcd", the emoji's two units and "ef" make 8 code units. A cut at 5 would split the
        // pair, so 4 remain; the next row asks for more than 8 and gets the whole text.
        QTest::newRow("pair not split") << 3 << 5 << 4 << true;
        QTest::newRow("short body whole") << 3 << 100 << 8 << false;
    }

    void bodyPreviews()
    {
        QFETCH(int, id);
        QFETCH(int, maximum);
        QFETCH(int, length);
        QFETCH(bool, truncated);
        QList<QObject*> rows{stored(quint32(id))};
        // stored() gives null for an unknown id; stop here before the model reads the row.
        QVERIFY(rows.first());
        RRTableModel model(&rows, m_database.data(), &m_owner);
        TableViewModel view(&model, nullptr);
        const QVariantMap preview = view.getPropertyPreview(0, RRTableModel::ResponseBodyColumn, maximum);
        QCOMPARE(preview.value(QStringLiteral("error")).toString(), QString());
        QCOMPARE(preview.value(QStringLiteral("text")).toString().size(), length);
        QCOMPARE(preview.value(QStringLiteral("truncated")).toBool(), truncated);
        if (id == 1)
            QCOMPARE(preview.value(QStringLiteral("text")).toString(), m_longBody.left(length));
    }

    void bodyUnavailable()
    {
        const QString unavailable = QStringLiteral("response body is unavailable");
        // This exchange was never added to the store, so there is no body to find for it.
        QObject* withoutRow = exchange(9, QStringLiteral("GET"), 1, 10, QStringLiteral("https://x.example/"), &m_owner);
        QList<QObject*> rows{withoutRow, stored(1)};
        RRTableModel model(&rows, m_database.data(), &m_owner);
        TableViewModel view(&model, nullptr);
        // Building the view sorted the list newest first. This record's time is 1 and the stored
        // one's 1001, so it moved from position 0 to 1. Its place is therefore looked up, and 1 -
        // unstored is the other row.
        const int unstored = int(rows.indexOf(withoutRow));
        const QVariantMap preview = view.getPropertyPreview(unstored, RRTableModel::ResponseBodyColumn, 100);
        QCOMPARE(preview.value(QStringLiteral("error")).toString(), unavailable);
        QCOMPARE(preview.value(QStringLiteral("text")).toString(), QString());
        QCOMPARE(preview.value(QStringLiteral("truncated")).toBool(), false);
        // getProperty() returns plain text and cannot carry the error, so a missing body reads as
        // empty. An existing body is cut at the same 131072 units although no maximum is passed.
        QCOMPARE(view.getProperty(unstored, RRTableModel::ResponseBodyColumn), QString());
        QCOMPARE(view.getProperty(1 - unstored, RRTableModel::ResponseBodyColumn).size(), 131072);

        // Without a database even the stored exchange has no readable body, so it does not matter
        // which record is in row 0.
        RRTableModel detached(&rows, nullptr, &m_owner);
        TableViewModel detachedView(&detached, nullptr);
        QCOMPARE(detachedView.getPropertyPreview(0, RRTableModel::ResponseBodyColumn, 100)
                     .value(QStringLiteral("error"))
                     .toString(),
                 unavailable);
    }
};

int main(int argc, char* argv[])
{
    // The application has to exist before the test object and outlive it; as locals they are
    // destroyed in reverse order. The exit code is what qExec() returns, 0 when no test failed.
    QGuiApplication app(argc, argv);
    TestRRTable test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rr_table.moc"
