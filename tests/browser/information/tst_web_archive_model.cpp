// The web archive search against two loopback archives (the service settings
// point both providers at servers of this test): paging by resume key and by
// next-page link, merging in capture order, the empty-page limit, failures that
// keep the rows, the size cap, and searches that supersede a running one.

#include "browser/information/WebArchiveModel.h"
#include "core/library/Catalogues.h"
#include "core/services/ServiceSettings.h"
#include "tests/support/ArchiveServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrlQuery>

#include <functional>

namespace {

// Drives WebArchiveModel through real HTTP exchanges with two local servers. main starts them,
// writes their origins to a settings file, names that file in the environment and then runs the
// slots. A test installs a handler that picks the answer from the request target, starts a search
// or asks for more, and lets the event loop run until the model is idle. It then compares the
// rows, the error text, hasMore and the targets the server recorded. Both servers are shared
// through these pointers, so init resets them before each test.
ArchiveServer* wayback = nullptr;
ArchiveServer* arquivo = nullptr;

// Makes one row with its fields in the order of the header in cdxPage. Nothing is escaped, so the
// arguments must not hold quotes or backslashes. The default digest keeps rows alike unless a test
// asks for a different one.
QByteArray cdxRow(const QString& stamp, const QString& url, const QString& digest = QStringLiteral("d"))
{
    return QStringLiteral("[\"%1\",\"%2\",\"200\",\"text/html\",\"%3\"]").arg(stamp, url, digest).toUtf8();
}

// Joins the header, the rows and, when a key is given, an empty array and a one-element array with
// the key. One row and the key k give [[header],[row],[],["k"]]; without a key the list ends after
// the last row, which tells the model that no page follows.
QByteArray cdxPage(const QList<QByteArray>& rows, const QByteArray& resumeKey = {})
{
    QByteArray body = "[[\"timestamp\",\"original\",\"statuscode\",\"mimetype\",\"digest\"]";
    for (const QByteArray& row : rows)
        body += ',' + row;
    if (!resumeKey.isEmpty())
        body += ",[],[\"" + resumeKey + "\"]";
    return body + ']';
}

// Splits the query while it is still percent-encoded and decodes just the value found, so an
// encoded & or = inside a searched address does not cut it short. A missing key gives an empty
// string, which the handlers read as the first page.
QString queryValue(const QByteArray& target, const char* key)
{
    return QUrlQuery(QUrl::fromEncoded(target).query(QUrl::FullyEncoded))
        .queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

// Reads one role from top to bottom, so a comparison with the result checks the order of the rows
// as well as their values.
QStringList column(const WebArchiveModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.resultCount(); ++row)
        values.append(model.data(model.index(row), role).toString());
    return values;
}

// What the model told of each answered request: the archive, the address, the
// captures listed and the failure's note, one text each.
QStringList answers(const QSignalSpy& spy)
{
    QStringList told;
    // The four texts go into a single arg call, which fills the markers in one pass; chained calls
    // would also replace a marker that stands in a failure's note.
    for (const QList<QVariant>& answer : spy)
        told << QStringLiteral("%1 | %2 | %3 | %4")
                    .arg(answer.at(0).toString(), answer.at(1).toString(), answer.at(2).toString(),
                         answer.at(3).toString());
    return told;
}

// Runs the event loop until the model is idle and gives false after 20 seconds. The condition is
// tested before the first wait, so this returns at once if the call before it left the model idle.
bool settled(WebArchiveModel& model)
{
    return QTest::qWaitFor([&model] { return !model.busy(); }, 20000);
}

} // namespace

// The servers belong to main and outlive this object. Qt Test calls init before each test function
// and, for a test with data, before each of its rows.
class TestWebArchiveModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Tests count the recorded targets from zero, so those of the test before must go.
        wayback->targets.clear();
        arquivo->targets.clear();
        // An earlier handler may hold references to locals of a finished test, such as a page
        // counter or a large body, and must not be called again.
        wayback->handler = nullptr;
        arquivo->handler = nullptr;
    }

    // Pages follow the resume key and merge in capture order; an answer with
    // the key just sent ends the paging.
    void waybackPaging()
    {
        wayback->handler = [](const QByteArray& target) -> ArchiveServer::Answer {
            // The first page has March before January, so the ascending order checked below is the
            // model's own work.
            if (queryValue(target, "resumeKey").isEmpty())
                return {200, cdxPage({cdxRow("20200301000000", "https://example.org/p"),
                                      cdxRow("20200101000000", "https://example.org/p")},
                                     "k1")};
            // The second page brings one older capture and one with the time and address of a
            // listed row but another digest. It repeats the key k1 that asked for it.
            return {200, cdxPage({cdxRow("20191201000000", "https://example.org/p"),
                                  cdxRow("20200101000000", "https://example.org/p", "other digest")},
                                 "k1")};
        };
        WebArchiveModel model;
        QSignalSpy answered(&model, &WebArchiveModel::searchAnswered);
        // The provider's name is accepted with spaces and in capitals. The address is searched
        // with its host in lower case and without the fragment, as the signal and the target below
        // show.
        model.searchProvider(QStringLiteral(" WAYBACK "), QStringLiteral("https://Example.org/p#top"),
                             QStringLiteral("2019-01-01"), QStringLiteral("2020-12-31"));
        QVERIFY(settled(model));
        QCOMPARE(answers(answered), QStringList{"Wayback Machine | https://example.org/p | 2 | "});
        QCOMPARE(model.lastError(), QString());
        QCOMPARE(column(model, WebArchiveModel::CaptureTimestampUtcRole),
                 (QStringList{"2020-01-01T00:00:00Z", "2020-03-01T00:00:00Z"}));
        QVERIFY(model.hasMore());
        QCOMPARE(wayback->targets.size(), 1);
        // The whole target is compared, so a change in the parameters, their order or their
        // encoding fails here. The dates lose their hyphens on the way: 2019-01-01 is sent as
        // 20190101.
        QCOMPARE(wayback->targets.first(),
                 QByteArray("/cdx/search/cdx?url=https%3A%2F%2Fexample.org%2Fp&matchType=exact&output=json&fl=urlkey"
                            "%2Ctimestamp%2Coriginal%2Cstatuscode%2Cmimetype%2Cdigest&from=20190101&to=20201231"
                            "&limit=100&showResumeKey=true&gzip=false"));

        // Attached after the first page, so it sees nothing but the insertions made by loadMore.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.loadMore();
        QVERIFY(settled(model));
        QCOMPARE(queryValue(wayback->targets.last(), "resumeKey"), QStringLiteral("k1"));
        QCOMPARE(inserted.size(), 1);
        // Argument 1 of rowsInserted is the first new row: the capture of December 2019 goes in
        // above the two that are listed.
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        // Two rows and two more make three, because the capture with the other digest counts as
        // one already listed: the digest does not tell captures apart.
        QCOMPARE(model.resultCount(), 3);
        QVERIFY(!model.hasMore());
        QCOMPARE(answers(answered).last(), QStringLiteral("Wayback Machine | https://example.org/p | 3 | "));
        QCOMPARE(answered.size(), 2);
        const QVariantMap first = model.get(0);
        QCOMPARE(first.value(QStringLiteral("provider")).toString(), QStringLiteral("Wayback Machine"));
        QCOMPARE(first.value(QStringLiteral("replayUrl")).toString(),
                 wayback->origin() + QStringLiteral("/web/20191201000000/https://example.org/p"));
        // With three rows the valid indexes are 0 to 2; an index just past either end gives an
        // empty map.
        QVERIFY(model.get(3).isEmpty());
        QVERIFY(model.get(-1).isEmpty());
    }

    // Pages that add nothing are followed; the eighth in a row stops the search.
    void emptyPages()
    {
        int page = 0;
        // The answer has the same capture each time, so pages after the first add nothing. The key
        // is new each time (key1, key2 and so on), which keeps the rule about a repeated key from
        // ending the paging before the limit does.
        wayback->handler = [&page](const QByteArray&) -> ArchiveServer::Answer {
            return {200,
                    cdxPage({cdxRow("20200101000000", "https://example.org/p")}, "key" + QByteArray::number(++page))};
        };
        WebArchiveModel model;
        QSignalSpy answered(&model, &WebArchiveModel::searchAnswered);
        model.search(QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        QVERIFY(model.hasMore());
        model.loadMore();
        // Nine requests are the page of the search and the eight empty ones that loadMore follows.
        // Waiting for the number as well as for idle makes sure that the whole chain has run.
        QTRY_VERIFY_WITH_TIMEOUT(!model.busy() && wayback->targets.size() == 9, 20000);
        QCOMPARE(model.resultCount(), 1);
        QVERIFY(!model.hasMore());
        QCOMPARE(model.lastError(), QStringLiteral("Wayback Machine returned too many empty result pages."));
        // Told once for each request the person made, not for the pages followed.
        QCOMPARE(answers(answered), QStringList({"Wayback Machine | https://example.org/p | 1 | ",
                                                 "Wayback Machine | https://example.org/p | 1 | Wayback Machine "
                                                 "returned too many empty result pages."}));
    }

    // A failed first page (the network layer's error, or a status outside 2xx)
    // leaves nothing to load; a failed later page keeps the rows and asks for
    // the same page again.
    void failuresKeepTheRows()
    {
        // Status 500 comes back as an error of the network layer, and status 300 further down as a
        // finished reply. The two take different texts, one with "answered with HTTP status", the
        // other with "returned HTTP".
        wayback->handler = [](const QByteArray&) -> ArchiveServer::Answer { return {500, "{}"}; };
        WebArchiveModel model;
        QSignalSpy answered(&model, &WebArchiveModel::searchAnswered);
        model.search(QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        // Just the beginning is compared, since the server's own reason may follow the number.
        QVERIFY2(model.lastError().startsWith(QStringLiteral("Wayback Machine answered with HTTP status 500")),
                 qPrintable(model.lastError()));
        QVERIFY(!model.hasMore());
        wayback->handler = [](const QByteArray&) -> ArchiveServer::Answer { return {300, "{}"}; };
        model.search(QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        QCOMPARE(model.lastError(), QStringLiteral("Wayback Machine returned HTTP 300."));
        // The targets start again from zero here, but the spy does not: it keeps the two failures
        // above, which are the first two of the five outcomes checked at the end.
        wayback->targets.clear();

        bool fail = false;
        wayback->handler = [&fail](const QByteArray& target) -> ArchiveServer::Answer {
            if (fail)
                return {200, "not json"};
            // A request without a key gets k1, and one with a key gets k2. The repeat with k1
            // therefore adds no row but brings a new key, so k2 is followed at once; its answer
            // has k2 again, and the paging ends.
            return {200, cdxPage({cdxRow("20200101000000", "https://example.org/p")},
                                 queryValue(target, "resumeKey").isEmpty() ? "k1" : "k2")};
        };
        model.search(QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        fail = true;
        model.loadMore();
        QVERIFY(settled(model));
        QVERIFY(model.lastError().startsWith(QStringLiteral("The Wayback Machine returned invalid JSON: ")));
        QCOMPARE(model.resultCount(), 1);
        // Since hasMore stays true, the person can try the failed page again; the key k1 is kept
        // for that.
        QVERIFY(model.hasMore());
        fail = false;
        model.loadMore();
        QVERIFY(settled(model));
        // The first page, the failed one, its repeat, and the page after the
        // repeat, whose key was just sent.
        QCOMPARE(wayback->targets.size(), 4);
        // Equal targets show that the repeat asked for the failed page again and did not skip
        // ahead.
        QCOMPARE(wayback->targets.at(2), wayback->targets.at(1));
        QCOMPARE(model.lastError(), QString());
        QVERIFY(!model.hasMore());
        // Each request's outcome, the failures in the records' words.
        const QStringList told = answers(answered);
        // Five outcomes for six requests: the page followed on its own after the repeat is not
        // told separately.
        QCOMPARE(told.size(), 5);
        QVERIFY2(told.at(0).startsWith("Wayback Machine | https://example.org/p | 0 | Wayback Machine answered with "
                                       "HTTP status 500"),
                 qPrintable(told.at(0)));
        QCOMPARE(told.at(1), QStringLiteral("Wayback Machine | https://example.org/p | 0 | Wayback Machine returned "
                                            "HTTP 300."));
        QCOMPARE(told.at(2), QStringLiteral("Wayback Machine | https://example.org/p | 1 | "));
        QVERIFY2(told.at(3).startsWith("Wayback Machine | https://example.org/p | 1 | The Wayback Machine returned "
                                       "invalid JSON: "),
                 qPrintable(told.at(3)));
        QCOMPARE(told.at(4), QStringLiteral("Wayback Machine | https://example.org/p | 1 | "));
    }

    // A failure reads in the window's language by its kind, never as the
    // network layer's English text: the server's own words stand quoted, in
    // their own direction.
    void failuresInTheWindowsLanguage_data()
    {
        // An empty language means that no catalogue is installed. The text is what lastError shows
        // in the window, and the note is what searchAnswered hands on for the records.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        // U+2068 and U+2069 isolate the server's words, so their direction cannot disturb the
        // sentence around them, which matters most in the Arabic row.
        const QString phrase = QStringLiteral("\u201C\u2068Internal Server Error\u2069\u201D");
        // The note has the quotation marks but not the isolates, and it stays English in the
        // German and Arabic rows too.
        const QString internal = QStringLiteral("Wayback Machine answered with HTTP status 500: \u201CInternal Server "
                                                "Error\u201D.");
        QTest::newRow("English, reason") << "" << 500 << QByteArray("Internal Server Error")
                                         << "Wayback Machine answered with HTTP status 500: " + phrase + "."
                                         << internal;
        // Without a reason the sentence ends after the number, with no empty quotation marks.
        QTest::newRow("English, no reason")
            << "" << 503 << QByteArray() << "Wayback Machine answered with HTTP status 503."
            << "Wayback Machine answered with HTTP status 503.";
        const QString words = QStringLiteral("\u2068Internal Server Error\u2069");
        QTest::newRow("German") << "de" << 500 << QByteArray("Internal Server Error")
                                << "Wayback Machine antwortete mit dem HTTP-Status 500: \u201E" + words + "\u201C."
                                << internal;
        QTest::newRow("Arabic") << "ar" << 500 << QByteArray("Internal Server Error")
                                << QStringLiteral("أجاب Wayback Machine برمز حالة HTTP 500: «") + words +
                                       QStringLiteral("».")
                                << internal;
        // The reason holds place markers and markup. Both must come out unchanged: a later arg
        // call on the finished text would replace %1, and the tags are to stay plain characters.
        QTest::newRow("hostile reason") << "" << 502 << QByteArray("<b>%1</b> %2")
                                        << QStringLiteral("Wayback Machine answered with HTTP status 502: "
                                                          "\u201C\u2068<b>%1</b> %2\u2069\u201D.")
                                        << QStringLiteral("Wayback Machine answered with HTTP status 502: "
                                                          "\u201C<b>%1</b> %2\u201D.");
    }

    void failuresInTheWindowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        QFETCH(QString, text);
        QFETCH(QString, note);
        // The failures' words are the library's, which also shows them in the records.
        QTranslator catalogue;
        if (!language.isEmpty()) {
            // The file name is the library's prefix followed by the language code. A catalogue
            // that cannot be loaded fails the test here, before anything is installed.
            QVERIFY(catalogue.load(QLatin1String(Catalogues::Library) + language, QLatin1String(Catalogues::Folder)));
            QCoreApplication::installTranslator(&catalogue);
        }
        // A failed check leaves the function early, so the removal is left to a guard; otherwise
        // the translation would reach the rows that follow. Declared after the catalogue, the
        // guard runs before the catalogue is destroyed. Removing one that was never installed does
        // nothing.
        const auto removed = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
        // Status and reason are captured by value, so the handler does not depend on the fetched
        // locals.
        wayback->handler = [status, reason](const QByteArray&) -> ArchiveServer::Answer {
            return {status, "{}", "application/json", reason};
        };
        WebArchiveModel model;
        QSignalSpy answered(&model, &WebArchiveModel::searchAnswered);
        model.search(QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        QCOMPARE(model.lastError(), text);
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered.first().at(3).toString(), note);
    }

    // A body at the cap is read; one byte more is refused.
    void sizeCap()
    {
        QByteArray body = cdxPage({cdxRow("20200101000000", "https://example.org/p")});
        // JSON allows white space after the closing bracket, so the padding brings the body to
        // exactly MaximumResponseBytes and leaves it valid.
        const QByteArray padded = body + QByteArray(WebArchiveModel::MaximumResponseBytes - body.size(), ' ');
        // Captured by reference to spare the handler a second copy of a large body; padded lives
        // until the test ends.
        wayback->handler = [&padded](const QByteArray&) -> ArchiveServer::Answer { return {200, padded}; };
        WebArchiveModel model;
        model.search(QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        QCOMPARE(model.lastError(), QString());
        QCOMPARE(model.resultCount(), 1);

        const QByteArray over = padded + ' ';
        wayback->handler = [&over](const QByteArray&) -> ArchiveServer::Answer { return {200, over}; };
        model.search(QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        QCOMPARE(model.lastError(), QStringLiteral("The Wayback Machine response is too large."));
        // The new search has dropped the row of the one before, and the refused body adds none.
        QCOMPARE(model.resultCount(), 0);
        QVERIFY(!model.hasMore());
    }

    // The next-page link is followed as a request of the search's own, with the
    // link's larger offset; a link that goes back ends the paging.
    void textSearchPaging()
    {
        arquivo->handler = [](const QByteArray& target) -> ArchiveServer::Answer {
            // The link is the request's own address with another offset. Offset 0 leads to 100,
            // which is followed; offset 100 leads to 50, which lies behind it and ends the paging.
            // The replacement needs the offset to be written out in the first request too.
            const int offset = queryValue(target, "offset").toInt();
            QString next = arquivo->origin() + QString::fromLatin1(target);
            next.replace(QStringLiteral("offset=%1").arg(offset),
                         QStringLiteral("offset=%1").arg(offset == 0 ? 100 : 50));
            // The second page is a year older, so its row must move above the first one.
            const QString stamp = offset == 0 ? QStringLiteral("20200101000000") : QStringLiteral("20190101000000");
            const QJsonObject item{{"tstamp", stamp},
                                   {"originalURL", "https://example.org/p"},
                                   {"linkToNoFrame", arquivo->origin() + "/noFrame/replay/" + stamp + "/x"},
                                   {"statusCode", 200}};
            // The extra parameter marks the link. It must not turn up in the next request, which
            // shows that the model takes the offset from the link and builds the address itself.
            return {200,
                    QJsonDocument(QJsonObject{{"next_page", next + "&extra=1"}, {"response_items", QJsonArray{item}}})
                        .toJson()};
        };
        WebArchiveModel model;
        model.searchProvider(QStringLiteral("arquivo"), QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        QVERIFY(model.hasMore());
        model.loadMore();
        QVERIFY(settled(model));
        QCOMPARE(arquivo->targets.size(), 2);
        // Had the link back to 50 been followed, there would be a third target and the last offset
        // would be 50.
        QCOMPARE(queryValue(arquivo->targets.last(), "offset"), QStringLiteral("100"));
        QVERIFY(!arquivo->targets.last().contains("extra"));
        QCOMPARE(column(model, WebArchiveModel::CaptureTimestampUtcRole),
                 (QStringList{"2019-01-01T00:00:00Z", "2020-01-01T00:00:00Z"}));
        QCOMPARE(column(model, WebArchiveModel::ProviderRole), (QStringList{"Arquivo.pt", "Arquivo.pt"}));
        QVERIFY(!model.hasMore());
    }

    // Bad input is refused before any request and clears the earlier rows; a
    // new search aborts a waiting one, whose answer never shows.
    void searchesAndCancels()
    {
        wayback->handler = [](const QByteArray& target) -> ArchiveServer::Answer {
            // An address that ends in /slow gets an empty body; the checks below expect the model
            // to be still busy after such a request has arrived.
            if (queryValue(target, "url").endsWith(QLatin1String("/slow")))
                return {200, QByteArray()};
            return {200, cdxPage({cdxRow("20200101000000", "https://example.org/p")}, "k")};
        };
        WebArchiveModel model;
        model.search(QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        QCOMPARE(model.resultCount(), 1);
        // Attached when one row is listed, so the single signal counted below is the refused
        // search clearing it.
        QSignalSpy counts(&model, &WebArchiveModel::resultCountChanged);
        model.searchProvider(QStringLiteral("foo"), QStringLiteral("https://example.org/p"));
        QCOMPARE(model.lastError(), QStringLiteral("Unknown web archive provider: foo"));
        QCOMPARE(model.resultCount(), 0);
        QCOMPARE(counts.size(), 1);
        // The refusals need no wait: lastError is set by the time the call returns.
        model.search(QStringLiteral("https://example.org/p"), QStringLiteral("2020-02-01"),
                     QStringLiteral("2020-01-01"));
        QCOMPARE(model.lastError(), QStringLiteral("Start date must not be later than end date."));
        model.search(QStringLiteral("mailto:x@example.org"));
        QCOMPARE(model.lastError(), QStringLiteral("Enter a complete HTTP or HTTPS URL."));
        model.search(QStringLiteral("https://example.org/p"), QStringLiteral("2020-1-1"));
        QCOMPARE(model.lastError(), QStringLiteral("Start date must use YYYY-MM-DD."));
        // The one target is that of the first search; the four refused ones sent nothing.
        QCOMPARE(wayback->targets.size(), 1);

        model.search(QStringLiteral("https://example.org/slow"));
        // Waits until the server has the request, so that the next search supersedes one that is
        // really under way.
        QTRY_COMPARE(wayback->targets.size(), 2);
        QVERIFY(model.busy());
        model.search(QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        QCOMPARE(column(model, WebArchiveModel::OriginalUrlRole), QStringList{"https://example.org/p"});

        model.search(QStringLiteral("https://example.org/slow"));
        // Targets so far: the first search, the slow one, the search that replaced it, and this
        // slow one.
        QTRY_COMPARE(wayback->targets.size(), 4);
        model.cancel();
        // Checked without running the event loop, so cancel must take effect before it returns.
        QVERIFY(!model.busy());
        QVERIFY(!model.hasMore());
        model.search(QStringLiteral("https://example.org/p"));
        QVERIFY(settled(model));
        QVERIFY(model.hasMore());
        // Forgets the signals of the searches above, so that the one counted next comes from
        // clear.
        counts.clear();
        model.clear();
        QCOMPARE(model.resultCount(), 0);
        QCOMPARE(counts.size(), 1);
        QVERIFY(!model.hasMore());
        // Clearing an empty list changes no count, so no second signal may come.
        model.clear();
        QCOMPARE(counts.size(), 1);
    }
};

// Written out instead of using a Qt Test macro, because the servers and the settings must be ready
// before the first model is made. The application object comes first, since the servers need its
// event loop. The locals are destroyed in reverse order, so the servers and the settings folder
// outlive the tests.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Each server listens on a loopback address of its own, so the two origins differ in the host
    // and not just in the port.
    ArchiveServer waybackServer(QHostAddress(QStringLiteral("127.0.0.1")));
    ArchiveServer arquivoServer(QHostAddress(QStringLiteral("127.0.0.2")));
    wayback = &waybackServer;
    arquivo = &arquivoServer;
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("services.json"));
    QFile file(settings);
    // Without the settings the tests could not reach these servers, so the program ends with a
    // failure code before running one.
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QJsonDocument(QJsonObject{{ServiceSettings::WebArchiveWayback, waybackServer.origin()},
                                         {ServiceSettings::WebArchiveArquivo, arquivoServer.origin()}})
                   .toJson());
    // Closing writes out what is still buffered; the file has to be complete before a model reads
    // it.
    file.close();
    // Set before the test object exists, so that the path is in place whenever the settings are
    // first looked up.
    qputenv(ServiceSettings::EnvironmentVariable, settings.toUtf8());
    TestWebArchiveModel test;
    // qExec gives 0 when all tests pass, so its result serves as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_archive_model.moc"
