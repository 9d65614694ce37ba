// The review of a HAR file: the streaming reader's structure rules, the
// request list with its filter and sort, and the response body previewed and
// saved from the very file whose list was loaded.

#include "HarTestSupport.h"

#include "browser/network/HarReviewModel.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <algorithm>

namespace {

// The bytes go to disk when the local QFile closes at the end of this call, so the returned path
// can be parsed at once. A second call with the same name replaces the earlier file.
QString harFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// A file that cannot be opened gives the text "<missing>" rather than empty bytes, so a failed
// comparison tells an absent file from an empty one.
QByteArray harFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// One entry with the required fields; `request` and `response` are the
// members inside those objects.
QByteArray harEntry(const QByteArray& request = R"("method":"GET","url":"https://a.test/")",
                    const QByteArray& response = R"("status":200,"content":{"mimeType":"text/plain","text":"x"})",
                    const QByteArray& rest = R"("startedDateTime":"2026-01-02T03:04:05.000Z","time":1)")
{
    // The arguments are pasted between braces without a check, which lets a caller leave out a
    // required member or repeat one. An argument that replaces a default must therefore bring
    // every member the case needs.
    return "{" + rest + R"(,"request":{)" + request + R"(},"response":{)" + response + "}}";
}

QByteArray harDocument(const QByteArray& entries)
{
    // The entries go in as raw text, so the caller writes the commas between them. Empty bytes
    // give "entries":[], and something that is no entry, such as null or [], can stand among valid
    // ones.
    return R"({"log":{"version":"1.2","creator":{"name":"t","version":"1"},"entries":[)" + entries + "]}}";
}

// A generated document of `count` entries written by Python: all alike, or
// (varied) entry i a GET of "https://a.test/item/i", every seventh a POST.
QString generatedHar(const QTemporaryDir& dir, int count, bool varied = false)
{
    // Count and kind are part of the name, so several generated files can share one directory
    // without overwriting each other.
    const QString path = dir.filePath(QStringLiteral("generated-%1%2.har").arg(count).arg(varied ? "-varied" : ""));
    // With python3 -c, sys.argv[0] is "-c" itself, so the path, the count and the varied flag
    // arrive as arguments 1, 2 and 3. The entries carry one and the same start time and a duration
    // of 1 ms, which leaves them in file order when the list is sorted by time.
    const QString script = QStringLiteral(
        "import sys\n"
        "varied=sys.argv[3]=='1'\n"
        "def e(i):\n"
        "  m='POST' if varied and i%7==0 else 'GET'\n"
        "  u='https://a.test/item/%d'%i if varied else 'https://a.test/'\n"
        "  return ('{\"startedDateTime\":\"2026-01-02T03:04:05.000Z\",\"time\":1,\"request\":{\"method\":\"'+m+'\","
        "\"url\":\"'+u+'\"},\"response\":{\"status\":200,\"content\":{\"mimeType\":\"text/plain\"}}}')\n"
        "with open(sys.argv[1],'w') as f:\n"
        "  f.write('{\"log\":{\"entries\":[' + ','.join(e(i) for i in range(int(sys.argv[2]))) + ']}}')\n");
    HarTest::run(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), script, path, QString::number(count), varied ? "1" : "0"});
    return path;
}

// True means only that loading ended within 60 seconds, not that it succeeded; callers check
// loaded() or errorString() for that. The wait runs the event loop, without which a result posted
// from another thread would not reach the model.
bool loadAndWait(HarReviewModel& model, const QString& path)
{
    model.load(path);
    return QTest::qWaitFor([&] { return !model.loading(); }, 60000);
}

// The rows of the filter and sort asked for last, once the worker gave them.
bool rowsShown(const HarReviewModel& model)
{
    return QTest::qWaitFor([&] { return !model.rowsPending(); }, 60000);
}

// A failed QVERIFY here leaves only this helper. The test is marked as failed, but the calling
// method runs on with whatever rows are shown.
void filterAndWait(HarReviewModel& model, const QString& filter)
{
    model.setFilter(filter);
    QVERIFY(rowsShown(model));
}

// Asking for the column already sorted by turns the direction round, while another column starts
// ascending. A test that needs a given direction has to count its calls.
void sortAndWait(HarReviewModel& model, int column)
{
    model.sortByColumn(column);
    QVERIFY(rowsShown(model));
}

// A preview that ends in an error also returns true, which changedFile and largeBodyExport use to
// read rawResponseError() afterwards.
bool previewAndWait(HarReviewModel& model, int row)
{
    model.loadRawResponse(row);
    return QTest::qWaitFor([&] { return !model.rawResponseLoading(); }, 60000);
}

// The visible row whose URL ends with `tail`; -1 when none.
int rowOf(const HarReviewModel& model, const QString& tail)
{
    // The number found counts visible rows, so it holds only until the next filter, sort or load.
    // Where several URLs share the ending, the first in the current order wins.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.get(row).value(QStringLiteral("url")).toString().endsWith(tail))
            return row;
    }
    return -1;
}

QStringList visibleUrls(const HarReviewModel& model)
{
    QStringList urls;
    for (int row = 0; row < model.rowCount(); ++row)
        urls.append(model.get(row).value(QStringLiteral("url")).toString());
    return urls;
}

// The two messages differ only in their last words, viewing against exporting, so a comparison
// also shows which of the two paths refused the file.
const QString ChangedForViewing = QStringLiteral("The HAR file changed after its request list was loaded. Close and "
                                                 "reopen the acquisition before viewing response data.");
const QString ChangedForExport = QStringLiteral("The HAR file changed after its request list was loaded. Close and "
                                                "reopen the acquisition before exporting response data.");

} // namespace

// The parser is tested in two ways: structure and value cases call the static parseFile and read
// its result directly, while list, preview and export cases go through a model and wait on the
// event loop. Each test method makes its own model, and its own temporary directory where it
// writes files, so none depends on another having run.
class TestHarReview : public QObject
{
    Q_OBJECT

private slots:
    // Each structural fault fails the whole load with its own text.
    void structureErrors_data();
    void structureErrors()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // parseFile is static and returns its result directly, so these cases need neither a model
        // nor a wait.
        const HarReviewModel::ParseResult result =
            HarReviewModel::parseFile(harFile(dir, QStringLiteral("case.har"), text), {});
        QCOMPARE(result.errorString, error);
        // Entries read before the fault must not come through either. The row with null after two
        // valid entries would otherwise leave two of them here.
        QVERIFY(result.entries.isEmpty());
    }

    // Nesting deeper than the parser allows, and the file checks before parsing.
    void fileAndDepthErrors()
    {
        QTemporaryDir dir;
        // The 600 arrays sit inside the root object and log, which makes 602 levels. The brackets
        // are balanced, so depth alone can be the reason for a refusal.
        const QByteArray deep = R"({"log":{"entries":[],"x":)" + QByteArray(600, '[') + QByteArray(600, ']') + "}}";
        const QString deepError = HarReviewModel::parseFile(harFile(dir, "deep.har", deep), {}).errorString;
        // Only the start of the message is compared, because the byte number depends on the depth
        // at which the parser gives up.
        QVERIFY2(deepError.startsWith(QLatin1String("Invalid HAR JSON at byte ")), qPrintable(deepError));
        const QString empty = harFile(dir, QStringLiteral("empty.har"), {});
        // An empty file has its own message, apart from that of a missing one, and both end with
        // the path.
        QCOMPARE(HarReviewModel::parseFile(empty, {}).errorString, QStringLiteral("HAR file is empty: ") + empty);
        const QString missing = dir.filePath(QStringLiteral("missing.har"));
        QCOMPARE(HarReviewModel::parseFile(missing, {}).errorString,
                 QStringLiteral("HAR file is not available or readable: ") + missing);
        QCOMPARE(HarReviewModel::parseFile(QString(), {}).errorString,
                 QStringLiteral("HAR file path is empty or invalid."));
        // The three bytes cut off are the closing "]}}", so the one entry is complete but the
        // array, log and root stay open. A file cut short must fail as a whole rather than show
        // the entries it still has.
        const QByteArray cut = harDocument(harEntry()).chopped(3);
        QVERIFY(HarReviewModel::parseFile(harFile(dir, "cut.har", cut), {})
                    .errorString.startsWith(QLatin1String("Invalid HAR JSON")));
    }

    // Values as the list shows them: bounded, escaped, numbers in their forms.
    void entryValues();

    // An empty list and entries of no duration give zero totals and ratios.
    void emptyAndInstantEntries()
    {
        QTemporaryDir dir;
        // No entries is a valid document: the load reports no error and the list is simply empty.
        const HarReviewModel::ParseResult empty =
            HarReviewModel::parseFile(harFile(dir, QStringLiteral("empty-list.har"), harDocument({})), {});
        QVERIFY(empty.errorString.isEmpty());
        QVERIFY(empty.entries.isEmpty());
        QCOMPARE(empty.totalDurationMs, 0.0);
        // Both entries start at the same moment and last 0 ms, so the whole span is 0 and a plain
        // division for the waterfall would be 0/0. The ratios must come out as 0, not as NaN. The
        // URL "u" also shows that a relative address is accepted.
        const QByteArray instant = harEntry(R"("method":"GET","url":"u")", R"("status":200)",
                                            R"("startedDateTime":"2026-01-02T03:04:05.000Z","time":0)");
        const HarReviewModel::ParseResult two = HarReviewModel::parseFile(
            harFile(dir, QStringLiteral("instant.har"), harDocument(instant + "," + instant)), {});
        QCOMPARE(two.entries.size(), 2);
        QCOMPARE(two.totalDurationMs, 0.0);
        QCOMPARE(two.entries.at(1).waterfallStartRatio, 0.0);
        QCOMPARE(two.entries.at(1).waterfallWidthRatio, 0.0);
    }

    // The fixture's rows equal what jq reads from it, with the totals.
    void fixtureList()
    {
        const QString path = TestSupport::fixture(QStringLiteral("network/review.har"));
        HarReviewModel model;
        QVERIFY(loadAndWait(model, path));
        QVERIFY2(model.loaded(), qPrintable(model.errorString()));
        QCOMPARE(model.sourcePath(), path);
        QCOMPARE(model.fileName(), QStringLiteral("review.har"));
        QStringList rows;
        // The list starts sorted by time ascending, so the first call turns it round and the
        // second turns it back. Each call waits for its rows before the next is made.
        sortAndWait(model, HarReviewModel::TimestampColumn); // descending
        sortAndWait(model, HarReviewModel::TimestampColumn); // ascending again
        for (int row = 0; row < model.rowCount(); ++row) {
            const QVariantMap values = model.get(row);
            rows.append(QStringLiteral("%1 %2 %3")
                            .arg(values.value("method").toString(), values.value("url").toString(),
                                 QString::number(values.value("status").toInt())));
        }
        // The model lists rows by start time and jq prints them in file order, and the two differ
        // in this fixture. Sorting both sides makes the comparison one of content only.
        rows.sort();
        // The status goes through tonumber because the parser also takes a status written as text,
        // and the model side is printed from an integer.
        QByteArray expected = HarTest::jq(QStringLiteral(".log.entries[] | \"\\(.request.method) \\(.request.url) "
                                                         "\\(.response.status | tonumber)\""),
                                          path);
        // jq prints each string in quotes, which the model's rows do not have, so they are removed
        // before the lines are split.
        QStringList jqRows = QString::fromUtf8(expected).remove(QLatin1Char('"')).split(QLatin1Char('\n'));
        jqRows.sort();
        QCOMPARE(rows, jqRows);
        QCOMPARE(model.totalRequestCount(), 4);
        QCOMPARE(model.errorCount(), 2);
        QCOMPARE(model.totalTransferredBytes(), 89);
        QCOMPARE(model.totalDurationMs(), 120.0);
        QVERIFY(!model.truncated());
        // The expected values below belong to this one request, so it is found by its URL and not
        // by a fixed row number.
        const QVariantMap api = model.get(rowOf(model, QStringLiteral("/data?q=1")));
        // The line break in the header value is expected as a backslash and an n, two visible
        // characters. A real line break would look like the start of another header.
        QCOMPARE(api.value("requestHeaders").toString(), QStringLiteral("X-Note: a\\nb"));
        // In HAR, -1 marks a phase that does not apply. It is shown as it stands and not hidden or
        // turned into 0, which would read as a phase that took no time.
        QCOMPARE(api.value("timings").toString(), QStringLiteral("Blocked: -1 ms\nDNS: -1 ms\nConnect: -1 ms\nSend: "
                                                                 "0 ms\nWait: 5 ms\nReceive: 0 ms\nSSL: -1 ms"));
        QCOMPARE(api.value("startedOffsetMs").toDouble(), 50.0);
        // The request starts 50 ms into a list that spans 120 ms, so its bar begins at 50/120,
        // about 0.417 of the width.
        QCOMPARE(api.value("waterfallStartRatio").toDouble(), 50.0 / 120.0);
        QCOMPARE(model.data(model.index(0), HarReviewModel::UrlRole), model.data(model.index(0), Qt::DisplayRole));
        // The fixture has four rows, so 99 lies past the end and must give an invalid value.
        // get(-1) below must give an empty map, which is also what a caller gets after rowOf finds
        // nothing.
        QVERIFY(!model.data(model.index(99), HarReviewModel::UrlRole).isValid());
        QVERIFY(model.get(-1).isEmpty());
    }

    void filterAndSort()
    {
        HarReviewModel model;
        QVERIFY(loadAndWait(model, TestSupport::fixture(QStringLiteral("network/review.har"))));
        // These are the URLs in order of start time. The second and third start together, so they
        // show how ties are treated.
        const QStringList byTime{QStringLiteral("https://site.test/img/logo"),
                                 QStringLiteral("https://api.test/data?q=1"), QStringLiteral("https://other.test/cut"),
                                 QStringLiteral("https://site.test/form")};
        QCOMPARE(visibleUrls(model), byTime);
        QSignalSpy sorted(&model, &HarReviewModel::sortChanged);
        // Time is already the sort column, so this changes only the direction. Simply reversing
        // the rows would give form, cut, data, logo; the expected order is form, data, cut, logo,
        // because the tied pair must not swap.
        sortAndWait(model, HarReviewModel::TimestampColumn);
        QCOMPARE(model.sortOrder(), Qt::DescendingOrder);
        // Equal start times keep their file order in both directions.
        QCOMPARE(visibleUrls(model), QStringList({byTime.at(3), byTime.at(1), byTime.at(2), byTime.at(0)}));
        // A new column begins ascending although the previous sort was descending.
        sortAndWait(model, HarReviewModel::StatusColumn);
        QCOMPARE(model.sortOrder(), Qt::AscendingOrder);
        // Only the last row is compared, since ascending order puts the highest status there; the
        // order of the others is left open.
        QCOMPARE(visibleUrls(model).last(), byTime.at(3));
        // SortColumnCount is one past the last column. The call must change nothing: no work is
        // started, the column stays, and sortChanged has been sent only for the two sorts before
        // it.
        model.sortByColumn(HarReviewModel::SortColumnCount);
        QVERIFY(!model.rowsPending());
        QCOMPARE(model.sortColumn(), int(HarReviewModel::StatusColumn));
        QCOMPARE(sorted.count(), 2);

        // The five filters try the method, the status, the URL, the MIME type and no filter at
        // all. They also show that case is ignored and that spaces around the text are dropped, as
        // " 404 " finds one row.
        filterAndWait(model, QStringLiteral("post"));
        QCOMPARE(visibleUrls(model), QStringList{byTime.at(3)});
        filterAndWait(model, QStringLiteral(" 404 "));
        QCOMPARE(model.visibleRequestCount(), 1);
        filterAndWait(model, QStringLiteral("SITE.test"));
        QCOMPARE(model.visibleRequestCount(), 2);
        filterAndWait(model, QStringLiteral("image/png"));
        QCOMPARE(visibleUrls(model), QStringList{byTime.at(0)});
        filterAndWait(model, QString());
        QCOMPARE(model.visibleRequestCount(), 4);
    }

    // Filters and sorts are matched on a worker: the rows shown stay until the
    // result of the last one asked for comes, in one reset; a filter set
    // before the load applies to its rows; a result after clear is dropped.
    void newerFilterSupersedes()
    {
        constexpr int Count = 60000;
        QTemporaryDir dir;
        const QString path = generatedHar(dir, Count, true);
        HarReviewModel model;
        // The filter is set while the model is still empty. It has to reach the rows with the load
        // itself, so nothing is pending once loading ends.
        model.setFilter(QStringLiteral("post"));
        QVERIFY(loadAndWait(model, path));
        QVERIFY2(model.loaded(), qPrintable(model.errorString()));
        QVERIFY(!model.rowsPending());
        // Entries 0, 7, 14 and so on up to 59997 are POST, which is 8572 rows. The division rounds
        // up because entry 0 counts too: 60006 / 7 gives 8572.
        QCOMPARE(model.visibleRequestCount(), (Count + 6) / 7);
        QCOMPARE(model.get(1).value(QStringLiteral("url")).toString(), QStringLiteral("https://a.test/item/7"));

        // The spies are made after the load, so its own reset and signals are not in the counts
        // below.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy counts(&model, &HarReviewModel::countChanged);
        QSignalSpy pending(&model, &HarReviewModel::rowsPendingChanged);
        model.setFilter(QStringLiteral("/item/1"));
        QVERIFY(model.rowsPending());
        QCOMPARE(model.rowCount(), (Count + 6) / 7);
        // Row 1 is still item 7, a POST. Under the new filter it would be item 10, a GET, so this
        // shows that the old rows can be read while the worker runs.
        QCOMPARE(model.get(1).value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
        // The first call sorts by URL ascending and the second turns it to descending. Together
        // with the two filters that makes four requests before the event loop runs again, and only
        // the state after the last one may be shown.
        model.sortByColumn(HarReviewModel::UrlColumn);
        model.sortByColumn(HarReviewModel::UrlColumn);
        model.setFilter(QStringLiteral("/ITEM/12"));
        QVERIFY(rowsShown(model));
        // One reset and one count change show that the results of the three overtaken requests
        // were never applied. rowsPending changes twice, to true at the first request and to false
        // at the end, without flickering in between.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(pending.count(), 2);
        QStringList expected;
        for (int i = 0; i < Count; ++i) {
            // The filter matches a part of the URL, and here that part is followed by any further
            // digits: 12, 120 to 129, 1200 to 1299 and 12000 to 12999, together 1111 rows.
            if (QString::number(i).startsWith(QLatin1String("12")))
                expected.append(QStringLiteral("https://a.test/item/%1").arg(i));
        }
        // URLs are compared as text and not by their number, so in descending order item/1299
        // comes before item/12989. No two URLs are equal, so std::sort, which does not keep the
        // order of ties, is enough.
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) > 0; });
        QCOMPARE(model.sortOrder(), Qt::DescendingOrder);
        QCOMPARE(model.visibleRequestCount(), expected.size());
        QCOMPARE(model.rowCount(), expected.size());
        QCOMPARE(visibleUrls(model), expected);

        model.setFilter(QStringLiteral("get"));
        QVERIFY(model.rowsPending());
        // The worker may still be matching when clear is called, but rowsPending has to end at
        // once and not when the worker does.
        model.clear();
        QVERIFY(!model.rowsPending());
        // Waiting for the pool and then delivering the posted events gives a late result every
        // chance to arrive. The reset count of 2, one for the filter and one for clear, shows that
        // it was not applied.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.totalRequestCount(), 0);
        QVERIFY(!model.loaded());
        QCOMPARE(resets.count(), 2);
    }

    // A second load while the first runs applies only the second file; clear
    // empties at once and drops a late result.
    void loadsSupersede()
    {
        QTemporaryDir dir;
        // The size makes this load run long enough for the next one to overtake it.
        const QString large = generatedHar(dir, 100000);
        HarReviewModel model;
        model.load(large);
        QVERIFY(model.loading());
        QVERIFY(loadAndWait(model, TestSupport::fixture(QStringLiteral("network/review.har"))));
        // The wait leaves time for the first load's result to come in. The list must still hold
        // the fixture's 4 requests and not the 100,000 of the large file.
        QTest::qWait(200);
        QCOMPARE(model.totalRequestCount(), 4);
        QCOMPARE(model.fileName(), QStringLiteral("review.har"));

        model.load(large);
        // clear has to empty the state at once, path included, while the large file may still be
        // read. The wait after it then checks that the late result does not bring the rows back.
        model.clear();
        QVERIFY(!model.loading());
        QVERIFY(!model.loaded());
        QVERIFY(model.sourcePath().isEmpty());
        QTest::qWait(200);
        QCOMPARE(model.totalRequestCount(), 0);

        // A path of spaces only counts as empty, so sourcePath does not keep it. The failure still
        // ends through the usual loading state, which lets a caller treat it like any other failed
        // load.
        model.load(QStringLiteral("  "));
        QVERIFY(model.sourcePath().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return !model.loading(); }, 10000));
        QCOMPARE(model.errorString(), QStringLiteral("HAR file path is empty or invalid."));
    }

    // The entry limit: 100,000 entries load, one more fails.
    void entryLimit()
    {
        QTemporaryDir dir;
        HarReviewModel model;
        // The same model takes both files in turn, so the second load also shows that a failure
        // removes the 100,000 rows of the one before and does not leave them on view.
        QVERIFY(loadAndWait(model, generatedHar(dir, 100000)));
        QVERIFY2(model.loaded(), qPrintable(model.errorString()));
        QCOMPARE(model.totalRequestCount(), 100000);
        QVERIFY(loadAndWait(model, generatedHar(dir, 100001)));
        QVERIFY(!model.loaded());
        QCOMPARE(model.errorString(),
                 QStringLiteral("HAR contains more than 100,000 entries and cannot be reviewed safely."));
        QCOMPARE(model.totalRequestCount(), 0);
    }

    // Previews of each kind of body, and the saved bytes.
    void previewsAndExports()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("review.har"));
        // The fixture is copied so that the HAR under test and the files saved from it lie in the
        // temporary directory.
        QVERIFY(QFile::copy(TestSupport::fixture(QStringLiteral("network/review.har")), path));
        HarReviewModel model;
        QVERIFY(loadAndWait(model, path));

        QVERIFY(previewAndWait(model, rowOf(model, QStringLiteral("/logo"))));
        QVERIFY2(model.rawResponseError().isEmpty(), qPrintable(model.rawResponseError()));
        // A binary body cannot be shown as text, so the preview is its base64 under a heading that
        // names the type. "iVBORw0KGgo" is how the PNG signature looks in base64.
        QVERIFY(model.rawResponseText().startsWith(
            QLatin1String("[Binary response body (image/png); base64 preview]\niVBORw0KGgo")));
        QVERIFY(model.rawResponseBinary());
        QVERIFY(model.rawResponseDownloadAvailable());
        // The URL ends in "logo" without an extension, so ".png" has to come from the MIME type
        // image/png. In the same way "form" below becomes "form.html".
        QCOMPARE(model.rawResponseSuggestedFileName(), QStringLiteral("logo.png"));
        QString error;
        const QString png = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY2(model.exportRawResponse(rowOf(model, QStringLiteral("/logo")), png, &error), qPrintable(error));
        const QByteArray served = QByteArray::fromBase64(
            HarTest::jq(QStringLiteral(".log.entries[0].response.content.text"), path).replace('"', ""));
        QCOMPARE(harFileBytes(png), served);
        // The first eight bytes are the fixed PNG signature. This check does not depend on jq or
        // on Qt's base64 decoder, which the comparison before it needs.
        QCOMPARE(harFileBytes(png).left(8), QByteArray("\x89PNG\r\n\x1a\n"));

        const int form = rowOf(model, QStringLiteral("/form"));
        QVERIFY(previewAndWait(model, form));
        QCOMPARE(model.rawResponseText(), QStringLiteral("Caf\u00e9 \u20ac <b>ok</b>"));
        QVERIFY(!model.rawResponseBinary());
        QCOMPARE(model.rawResponseSuggestedFileName(), QStringLiteral("form.html"));
        const QString html = dir.filePath(QStringLiteral("form.html"));
        QVERIFY2(model.exportRawResponse(form, html, &error), qPrintable(error));
        // The -j option prints the string without quotes and without a line break at the end.
        // Either would be carried through iconv and spoil a comparison of exact bytes.
        const QByteArray text =
            HarTest::run(QStringLiteral("/usr/bin/jq"),
                         {QStringLiteral("-j"), QStringLiteral(".log.entries[1].response.content.text"), path});
        // The HAR keeps the text in Unicode, but the saved file has to be in the encoding of the
        // response. The é goes from C3 A9 in UTF-8 to the one byte E9, and the euro sign becomes
        // 80.
        QCOMPARE(harFileBytes(html), HarTest::run(QStringLiteral("/usr/bin/iconv"),
                                                  {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                                   QStringLiteral("WINDOWS-1252")},
                                                  text));
        QCOMPARE(harFileBytes(html), QByteArray("Caf\xe9 \x80 <b>ok</b>"));

        QVERIFY(previewAndWait(model, rowOf(model, QStringLiteral("/cut"))));
        // A body that was never stored is not a failed preview. The text area explains the state,
        // while download is off and an export gives its own error.
        QCOMPARE(model.rawResponseText(),
                 QStringLiteral("[Response body is not available; capture state: storage-error.]"));
        QVERIFY(!model.rawResponseDownloadAvailable());
        QVERIFY(!model.exportRawResponse(rowOf(model, QStringLiteral("/cut")), dir.filePath("cut.txt"), &error));
        QCOMPARE(error, QStringLiteral("The selected HAR response body is not available for download."));

        // Saving a row other than the previewed one.
        QVERIFY(previewAndWait(model, rowOf(model, QStringLiteral("/data?q=1"))));
        // Export serves only the row whose preview is loaded. Here that is the data request, so
        // asking for the form is refused although its body was saved a few steps earlier.
        QVERIFY(!model.exportRawResponse(form, dir.filePath("other.txt"), &error));
        QCOMPARE(error, QStringLiteral("The selected HAR request is no longer available."));
    }

    // A target that resolves to the HAR itself is refused, whatever its form.
    void exportTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("error");
        const QString source = QStringLiteral("The response body cannot replace its source HAR file.");
        // The first two targets are other names for the source file. Comparing path strings alone
        // would let them through, and the export would then overwrite the HAR it reads from.
        QTest::newRow("symbolic link") << "link.har" << source;
        QTest::newRow("dot-dot") << "sub/../review.har" << source;
        QTest::newRow("spaces") << "   "
                                << "The response download path is empty or invalid.";
    }
    void exportTargets()
    {
        QFETCH(QString, target);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("review.har"));
        QVERIFY(QFile::copy(TestSupport::fixture(QStringLiteral("network/review.har")), path));
        QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("link.har"))));
        // The directory must exist, or "sub/../review.har" would not lead to the HAR in the file
        // system.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const QByteArray before = harFileBytes(path);
        HarReviewModel model;
        QVERIFY(loadAndWait(model, path));
        const int row = rowOf(model, QStringLiteral("/data?q=1"));
        // Export needs the previewed row, so without this step the refusal could be about the row
        // and not about the target.
        QVERIFY(previewAndWait(model, row));
        QString message;
        // The blank target is passed on as it is. Joined to the directory it would become a path
        // to a file named with spaces, and the case for an empty path would be lost.
        const QString full = target.trimmed().isEmpty() ? target : dir.filePath(target);
        QVERIFY(!model.exportRawResponse(row, full, &message));
        QCOMPARE(message, error);
        // The refusal has to come before anything is written, so the HAR must be the same byte for
        // byte.
        QCOMPARE(harFileBytes(path), before);
    }

    // A file rewritten after its list was loaded is refused by both readers.
    void changedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("review.har"));
        QVERIFY(QFile::copy(TestSupport::fixture(QStringLiteral("network/review.har")), path));
        HarReviewModel model;
        QVERIFY(loadAndWait(model, path));
        const int row = rowOf(model, QStringLiteral("/data?q=1"));
        QVERIFY(previewAndWait(model, row));
        QByteArray bytes = harFileBytes(path);
        // One digit changes and the length stays the same, so the file size gives no hint and the
        // content itself has to be compared. The pattern holds backslashes because the body is a
        // JSON string inside the HAR.
        bytes.replace("{\\\"a\\\":1}", "{\\\"a\\\":2}");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing writes the buffered bytes out, so the export below reads the new content.
        file.close();
        QString error;
        // The preview made before the change is still loaded, so the row and its body look
        // available. The export must check the file again and stop before it creates the target.
        QVERIFY(!model.exportRawResponse(row, dir.filePath(QStringLiteral("data.json")), &error));
        QCOMPARE(error, ChangedForExport);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("data.json"))));
        QVERIFY(previewAndWait(model, row));
        QCOMPARE(model.rawResponseError(), ChangedForViewing);
    }

    // Invalid base64 near the end of a large body writes nothing over an
    // earlier file and leaves no temporary file.
    void largeBodyExport();

    // A file written by the application HAR writer loads with the rows jq
    // reads from it, and its bodies save as the stored bytes.
    void writtenHar()
    {
        QTemporaryDir dir;
        HarRecorder recorder(dir.filePath(QStringLiteral("app.har")), QStringLiteral("1.0"));
        // The reader finds each body's file by the key of its reference. The recorder is given
        // only references below, so each key has to be added before the file is finalized.
        const auto reader = std::make_shared<HarTest::FileChunkReader>();
        recorder.setBodyChunkReader(reader);
        QList<QByteArray> served;
        for (int i = 1; i <= 3; ++i) {
            const QString id = QString::number(i);
            QByteArray body(70000 * i, Qt::Uninitialized);
            // The number of the body is its seed, so the bytes are the same on each run but differ
            // between bodies, and a mix-up of rows would show. The sizes are multiples of 4, so
            // whole 32-bit values fill them.
            QRandomGenerator(quint32(i)).fillRange(reinterpret_cast<quint32*>(body.data()), body.size() / 4);
            const QString file = harFile(dir, QStringLiteral("body-%1").arg(i), body);
            HarRecorder::BodyReference reference = HarTest::responseBody(id, 0, body);
            reader->add(reference.key(), file);
            recorder.recordRequest(HarTest::request(id, 0, quint64(i), QStringLiteral("https://w.test/f%1").arg(i)));
            recorder.recordResponse(HarTest::response(id, 0, quint64(i)));
            recorder.recordResponseBody(quint64(i), 1000, 2000, reference);
            served.append(body);
        }
        // Finalizing comes before the load, which then takes the path from the result and not the
        // one given to the recorder.
        const HarRecorder::FinalizeResult written = recorder.finalize();
        QVERIFY2(written.success, qPrintable(written.error));

        HarReviewModel model;
        QVERIFY(loadAndWait(model, written.outputPath));
        QVERIFY2(model.loaded(), qPrintable(model.errorString()));
        QCOMPARE(model.totalRequestCount(), 3);
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows.append(model.get(row).value("method").toString() + " " + model.get(row).value("url").toString() + " " +
                        QString::number(model.get(row).value("status").toInt()));
        // Unlike the fixture test, nothing is sorted here, so the order in the list must also
        // match the order in the file. The loop below relies on this when it pairs row 0 with the
        // first body served.
        QCOMPARE(rows.join(QLatin1Char('\n')).toUtf8(),
                 HarTest::jq(QStringLiteral(".log.entries[] | \"\\(.request.method) \\(.request.url) "
                                            "\\(.response.status)\""),
                             written.outputPath)
                     .replace('"', ""));
        // The three bodies have 70000, 140000 and 210000 bytes, 420000 in all.
        QCOMPARE(model.totalTransferredBytes(), 70000 + 140000 + 210000);
        for (int row = 0; row < 3; ++row) {
            QVERIFY(previewAndWait(model, row));
            QString error;
            const QString target = dir.filePath(QStringLiteral("saved-%1").arg(row));
            // Each row is previewed just before it is saved, since export takes only the previewed
            // row.
            QVERIFY2(model.exportRawResponse(row, target, &error), qPrintable(error));
            QCOMPARE(harFileBytes(target), served.at(row));
        }
    }
};

void TestHarReview::structureErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    // Many cases put this valid entry first, so the fault lies in entry 2 or 3. That shows that
    // entries are counted from 1 and that the message names the right one.
    const QByteArray e = harEntry();
    QTest::newRow("root array") << QByteArray(R"([{"log":{"entries":[]}}])")
                                << "Invalid HAR: the root value is not an object.";
    QTest::newRow("root string") << QByteArray(R"("log")") << "Invalid HAR: the root value is not an object.";
    QTest::newRow("second log") << QByteArray(R"({"log":{"entries":[]},"log":{"entries":[]}})")
                                << "Invalid HAR: log object is duplicated.";
    // A member of the wrong type is reported as missing and not with a message about its type;
    // entries given as an object is treated the same way.
    QTest::newRow("log as array") << QByteArray(R"({"log":[]})") << "Invalid HAR: log object is missing.";
    QTest::newRow("entries as object") << QByteArray(R"({"log":{"entries":{}}})")
                                       << "Invalid HAR: log.entries array is missing.";
    // The two lists are equal and empty, and still the file is refused. The reader neither merges
    // repeated members nor lets the last one win.
    QTest::newRow("second entries") << QByteArray(R"({"log":{"entries":[],"entries":[]}})")
                                    << "Invalid HAR: log.entries is duplicated.";
    QTest::newRow("entries holding 1") << QByteArray(R"({"log":{"entries":[1]}})")
                                       << "Invalid HAR: entry 1 is not an object.";
    QTest::newRow("null after two entries")
        << harDocument(e + "," + e + ",null") << "Invalid HAR: entry 3 is not an object.";
    QTest::newRow("array as entry") << harDocument("[]") << "Invalid HAR: entry 1 is not an object.";
    QTest::newRow("text twice") << harDocument(harEntry(R"("method":"GET","url":"https://a.test/")",
                                                        R"("status":200,"content":{"text":"a","text":"b"})"))
                                << "Invalid HAR: response content.text is duplicated.";
    QTest::newRow("no response") << harDocument(R"({"startedDateTime":"2026-01-02T03:04:05Z","time":1,)"
                                                R"("request":{"method":"GET","url":"https://a.test/"}})")
                                 << "Invalid HAR: entry 1 is missing a request or response object.";
    const QString invalid = QStringLiteral("Invalid HAR: entry 2 has invalid required fields.");
    // The duration must be a JSON number, although a status may be written as text, as "404" in
    // entryValues is.
    QTest::newRow("time as text") << harDocument(e + "," +
                                                 harEntry(R"("method":"GET","url":"https://a.test/")",
                                                          R"("status":200)",
                                                          R"("startedDateTime":"2026-01-02T03:04:05Z","time":"1")"))
                                  << invalid;
    QTest::newRow("status 1000") << harDocument(e + "," + harEntry(R"("method":"GET","url":"u")", R"("status":1000)"))
                                 << invalid;
    QTest::newRow("status 200.5") << harDocument(e + "," + harEntry(R"("method":"GET","url":"u")", R"("status":200.5)"))
                                  << invalid;
    // A method of spaces counts as empty. The response is the valid default, so the method alone
    // makes the entry fail.
    QTest::newRow("blank method") << harDocument(e + "," + harEntry(R"("method":"   ","url":"u")")) << invalid;
    QTest::newRow("no start time")
        << harDocument(e + "," + harEntry(R"("method":"GET","url":"u")", R"("status":200)", R"("time":1)")) << invalid;
    // Comments are not part of JSON. The text is 30 bytes long and the comment starts at offset
    // 22, so the position expected here is the end of the input and not the start of the comment.
    QTest::newRow("comment") << QByteArray(R"({"log":{"entries":[]} /* c */})")
                             << "Invalid HAR JSON at byte 30: syntax error";
    // The root ends at offset 21, and a space, a line break and a space follow. White space there
    // is allowed, so the position given is that of the x, 25 when counted from 0.
    QTest::newRow("bytes after the root") << QByteArray("{\"log\":{\"entries\":[]}} \n x")
                                          << "Invalid HAR JSON at byte 25: extra data after the root JSON value";
    // A second document is refused even though it is valid by itself; its brace stands at offset
    // 22, right after the root.
    QTest::newRow("second document") << QByteArray(R"({"log":{"entries":[]}}{})")
                                     << "Invalid HAR JSON at byte 22: extra data after the root JSON value";
}

void TestHarReview::entryValues()
{
    QTemporaryDir dir;
    // The URL has 10015 characters and the method 300, both well over the limits checked below.
    // The key of 1100 characters has the value "POST", which must not end up in any field that is
    // checked.
    const QByteArray longUrl = "https://a.test/" + QByteArray(10000, 'u');
    const QByteArray method(300, 'M');
    const QByteArray longKey(1100, 'k');
    const QByteArray text = harDocument(
        harEntry("\"method\":\"" + method + "\",\"url\":\"" + longUrl +
                     R"(","headers":[{"name":"X-Note","value":"a\nb\rc"}],")" + longKey + R"(":"POST")",
                 R"("status":"404","content":{"size":5,"_capturedSize":3,"text":"x"})") +
        "," + harEntry(R"("method":"GET","url":"https://b.test/")", R"("status":399,"bodySize":9)") + "," +
        harEntry(R"("method":"GET","url":"https://c.test/")", R"("status":0)") + "," +
        harEntry(R"("method":"GET","url":"https://d.test/")", R"("status":200)",
                 R"("startedDateTime":"2026-01-02T03:04:05.000Z","time":1,"_quorvex":{"incomplete":true})") +
        // A downloaded file: none of its body is in the entry, its size is what arrived.
        "," +
        harEntry(R"("method":"GET","url":"https://e.test/file.bin")",
                 R"("status":200,"content":{"size":3000,"_capturedSize":0,)"
                 R"("_download":{"receivedBytes":3000,"ended":"completed"},"_captureState":"complete"})"));
    const HarReviewModel::ParseResult result =
        HarReviewModel::parseFile(harFile(dir, QStringLiteral("values.har"), text), {});
    QVERIFY2(result.errorString.isEmpty(), qPrintable(result.errorString));
    QCOMPARE(result.entries.size(), 5);
    const HarReviewModel::Entry& first = result.entries.at(0);
    // A value that is too long keeps its first 8191 characters and ends in an ellipsis, 8192 in
    // all. The method follows the same rule with 63 and 64.
    QCOMPARE(first.url, QString::fromLatin1(longUrl.left(8191)) + QChar(0x2026));
    QCOMPARE(first.method, QString(63, QLatin1Char('M')) + QChar(0x2026));
    QCOMPARE(first.status, 404);
    // The sizes in this entry disagree on purpose: the text has 1 byte, size says 5 and the
    // captured size says 3. The captured size wins.
    QCOMPARE(first.transferSize, 3);
    QCOMPARE(first.requestHeaders, QStringLiteral("X-Note: a\\nb\\rc"));
    QVERIFY(result.truncated);
    QCOMPARE(result.entries.at(1).transferSize, 9);
    // This entry has a captured size of 0, but 3000 bytes were received as a download, and these
    // are what count.
    QCOMPARE(result.entries.at(4).transferSize, 3000);
    // Failed are the 404, the status 0 and the 200 marked as incomplete. 399 does not fail, so the
    // limit lies at 400, and a finished download without a stored body does not fail either.
    QCOMPARE(QList<bool>({result.entries.at(0).failed, result.entries.at(1).failed, result.entries.at(2).failed,
                          result.entries.at(3).failed, result.entries.at(4).failed}),
             QList<bool>({true, false, true, true, false}));
    QCOMPARE(result.errorCount, 3);
    // The sum is 3 + 9 + 0 + 0 + 3000; the two entries that give no size add nothing.
    QCOMPARE(result.totalTransferredBytes, 3012);
}

void TestHarReview::largeBodyExport()
{
    QTemporaryDir dir;
    // One byte more than 3 MiB leaves a remainder of 1 when divided by 3, so the base64 text ends
    // in "==" and the padding is tested as well.
    QByteArray bytes(3 * 1024 * 1024 + 1, Qt::Uninitialized);
    QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    const QByteArray text = bytes.toBase64();
    // The literal opens the text string, and the last piece closes it and the content object, so
    // the body can be put in between without escaping; base64 has no character that JSON would
    // need escaped.
    const auto document = [](const QByteArray& body) {
        return harDocument(harEntry(R"("method":"GET","url":"https://a.test/blob.bin")",
                                    R"("status":200,"content":{"mimeType":"application/octet-stream",)"
                                    R"("encoding":"base64","text":")" +
                                        body + "\"}"));
    };
    const QString good = harFile(dir, QStringLiteral("good.har"), document(text));
    QByteArray broken = text;
    // The last group of four is padded, so this position falls in the group before it. A decoder
    // that works in pieces has by then handled almost the whole body, which makes it the hardest
    // place to leave no trace.
    broken[broken.size() - 6] = '!';
    const QString bad = harFile(dir, QStringLiteral("bad.har"), document(broken));
    // The folder holds nothing but the exported file, so the listing at the end would show any
    // leftover.
    const QString target = dir.filePath(QStringLiteral("out/blob.bin"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));

    HarReviewModel model;
    QVERIFY(loadAndWait(model, good));
    QVERIFY(previewAndWait(model, 0));
    // The preview is limited to 131072 characters, 128 * 1024, although the base64 alone is over 4
    // million long. The export must not be limited with it and gives the full body.
    QVERIFY(model.rawResponseText().size() <= 131072);
    QVERIFY(model.rawResponseTruncated());
    QString error;
    QVERIFY2(model.exportRawResponse(0, target, &error), qPrintable(error));
    QCOMPARE(harFileBytes(target), bytes);

    // The preview finds the fault and offers no download; the export,
    // given the listed digest, finds it while writing.
    QVERIFY(loadAndWait(model, bad));
    QVERIFY(previewAndWait(model, 0));
    // The list loaded without complaint, since base64 is not checked until the body is read.
    QCOMPARE(model.rawResponseError(), QStringLiteral("The selected HAR response body is not valid base64."));
    QVERIFY(!model.rawResponseDownloadAvailable());
    // A model would refuse this export for lack of a usable preview, so the static function is
    // called directly. Digest, MIME type and body descriptor come from one parse of the same file,
    // so the check for a changed file passes and the fault is met in the body.
    const HarReviewModel::ParseResult listed = HarReviewModel::parseFile(bad, {});
    QCOMPARE(listed.entries.size(), 1);
    QVERIFY(!HarReviewModel::exportRawResponseFile(bad, 0, listed.sha256, listed.entries.at(0).mimeType,
                                                   listed.entries.at(0).bodyDescriptor, target, &error));
    QCOMPARE(error, QStringLiteral("The selected HAR response body is not valid base64."));
    // The target still holds the good body from the first export, so the failed one must not have
    // opened it for writing.
    QCOMPARE(harFileBytes(target), bytes);
    // Hidden files are listed too, because a temporary file may have a name that starts with a
    // dot.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("blob.bin")});
}

// This main creates a QCoreApplication, which gives the waits their event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestHarReview)

#include "tst_har_review.moc"
