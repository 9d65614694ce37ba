// The two web archives' formats with the built-in archive hosts: provider ids,
// page URL normalisation and replay unwrapping, date fields, request URLs, the
// JSON answers, the next-page link and the identity and order of captures.

#include "browser/information/WebArchiveModel.h"
#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTextTable.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimeZone>

namespace {

using Capture = WebArchiveModel::Capture;

// Compares URLs in the escaped form that goes over the wire. QUrl's default string form may decode
// some escapes, which would hide the difference between %2C and %252C that requestUrls() checks.
// The encoded bytes are plain ASCII, so fromLatin1 loses nothing.
QString encoded(const QUrl& url)
{
    return QString::fromLatin1(url.toEncoded());
}

const QUrl Page(QStringLiteral("https://example.org/page"));
// A link for Page, the year 2020 and offset 200, with its items in the order
// buildArquivoRequestUrl writes them. The rows of nextPages_data() each alter one piece of it by
// text replacement, so a change to its wording can turn a replacement into a no-op and make a
// refusal row test the good link.
const QString NextPage = QStringLiteral("https://arquivo.pt/textsearch?versionHistory=https%3A%2F%2Fexample.org%2Fpage"
                                        "&from=20200101000000&to=20201231235959&maxItems=100&offset=200"
                                        "&prettyPrint=false");

} // namespace

// Qt Test runs each private slot as a test and feeds a slot the rows of the one with the same name
// plus _data. The slots share only the constants above, so they can be run singly or in any order.
class TestWebArchiveProtocol : public QObject
{
    Q_OBJECT

private slots:
    void providerIds_data()
    {
        QTest::addColumn<QString>("id");
        // -1 marks an id that must be refused; other values are the enum's number.
        QTest::addColumn<int>("provider");
        QTest::newRow("blanks and capitals") << " WayBack " << int(WebArchiveModel::Wayback);
        QTest::newRow("arquivo in capitals") << "ARQUIVO" << int(WebArchiveModel::Arquivo);
        QTest::newRow("domain form") << "Arquivo.PT" << int(WebArchiveModel::Arquivo);
        QTest::newRow("empty") << "" << -1;
        // The name shown to people is no id: only the short forms are taken, after trimming and
        // ignoring case.
        QTest::newRow("display name") << "Wayback Machine" << -1;
        QTest::newRow("other") << "foo" << -1;
    }

    void providerIds()
    {
        QFETCH(QString, id);
        QFETCH(int, provider);
        // Seeded with a real provider so that a refused id can be seen to leave the output
        // untouched, while the Wayback row shows that an accepted one overwrites it.
        WebArchiveModel::Provider parsed = WebArchiveModel::Arquivo;
        QCOMPARE(WebArchiveModel::parseProviderId(id, &parsed), provider >= 0);
        QCOMPARE(int(parsed), provider >= 0 ? provider : int(WebArchiveModel::Arquivo));
    }

    void pageUrls_data()
    {
        QTest::addColumn<QString>("input");
        // An empty result means the input is refused; pageUrls() then expects the error message as
        // well.
        QTest::addColumn<QString>("normalised");
        // Scheme and host go to lower case, "." vanishes and ".." takes "b" with it, so
        // /a/./b/../c/ becomes /a/c/. The query stays, the fragment goes.
        QTest::newRow("case, segments, fragment") << "HTTP://Example.ORG/a/./b/../c/?q=1#frag"
                                                  << "http://example.org/a/c/?q=1";
        // Adjacent slashes must survive the path clean-up, since a server may treat //x/ and /x/
        // as different pages.
        QTest::newRow("port and adjacent slashes kept") << "https://example.org:8443//x/"
                                                        << "https://example.org:8443//x/";
        QTest::newRow("no scheme") << "example.org/x"
                                   << "";
        QTest::newRow("ftp") << "ftp://example.org/"
                             << "";
        QTest::newRow("no host") << "http:///x"
                                 << "";
        QTest::newRow("user information") << "https://user:pw@example.org/"
                                          << "";
        // An at sign in the authority is enough for refusal, even with nothing around the colon. A
        // check for a non-empty user name or password would let this row and the next one through.
        QTest::newRow("empty user information") << "http://:@p"
                                                << "";
        QTest::newRow("empty user name") << "http://@p"
                                         << "";
        QTest::newRow("encoded at sign as user") << "http://%40@p/"
                                                 << "";
        // Counterpart to the rows above: after the first slash of the path an at sign is ordinary
        // text, so searching the whole address for one would refuse good pages.
        QTest::newRow("at sign in the path") << "http://p/@x"
                                             << "http://p/@x";
        // The address inside a replay link has to pass the same checks as one typed directly, so
        // unwrapping cannot bring user information in.
        QTest::newRow("wayback replay of empty user information") << "https://web.archive.org/web/2020/http://:@p/"
                                                                  << "";
        QTest::newRow("blank") << "   "
                               << "";
        // The unescaped "?x=1" is parsed as the query of the outer replay URL, though it belongs
        // to the archived page, so it has to be put back on the inner address. The fragment is
        // dropped as usual.
        QTest::newRow("wayback replay with query")
            << "https://web.archive.org/web/20200101000000/https://example.org/p?x=1#f"
            << "https://example.org/p?x=1";
        // Here the inner address brings its own query: %3F decodes to "?", giving /p?y=2. The
        // outer "?x=1" is then dropped rather than appended. The row also shows that a short
        // timestamp with the id_ suffix still counts as a replay.
        QTest::newRow("wayback replay, inner query kept")
            << "https://web.archive.org/web/2020id_/https://example.org/p%3Fy=2?x=1"
            << "https://example.org/p?y=2";
        // With a single slash after "https:" the rest is not recognised as an inner address, so
        // the whole link is kept as an ordinary page on that host.
        QTest::newRow("wayback replay lacking a slash") << "https://web.archive.org/web/2020/https:/example.org/p"
                                                        << "https://web.archive.org/web/2020/https:/example.org/p";
        QTest::newRow("wayback prefix is case-sensitive") << "https://web.archive.org/WEB/2020/https://example.org/"
                                                          << "https://web.archive.org/WEB/2020/https://example.org/";
        QTest::newRow("arquivo replay") << "https://arquivo.pt/wayback/20200101000000/http://example.org/"
                                        << "http://example.org/";
        QTest::newRow("arquivo www, no-frame, id_")
            << "https://www.Arquivo.pt/noFrame/replay/20200101000000id_/http://example.org/x"
            << "http://example.org/x";
        // Thirteen digits are not unwrapped here, while the fourteen of the rows above are. The
        // Wayback rows are looser: "2020" and even "1" pass as timestamps there.
        QTest::newRow("arquivo 13 digits") << "https://arquivo.pt/wayback/2020010100000/http://example.org/"
                                           << "https://arquivo.pt/wayback/2020010100000/http://example.org/";
        // Only the outer layer comes off, so the result may itself be a replay address. Callers
        // cannot assume that a normalised URL lies outside the archives.
        QTest::newRow("unwrapped once") << "https://web.archive.org/web/1/https://web.archive.org/web/2/http://x.org/"
                                        << "https://web.archive.org/web/2/http://x.org/";
    }

    void pageUrls()
    {
        QFETCH(QString, input);
        QFETCH(QString, normalised);
        // Starts with leftover text, so the success rows prove that the message is cleared and not
        // merely left alone.
        QString error = QStringLiteral("earlier");
        const QUrl url = WebArchiveModel::normalizeOriginalUrl(input, &error);
        QCOMPARE(url.isEmpty() ? QString() : encoded(url), normalised);
        QCOMPARE(error, normalised.isEmpty() ? QStringLiteral("Enter a complete HTTP or HTTPS URL.") : QString());
        // The member function must agree with the static one and return an empty string on
        // refusal. It needs neither of the constructor's objects, hence the two nulls.
        WebArchiveModel model(nullptr, nullptr);
        QCOMPARE(model.normalizeUrl(input), normalised);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QDate>("date");
        // Accepted, and the output becomes a null date, which the request builders take as "no
        // limit". The refused rows expect 9 September 1999 instead, the seed set in dates().
        QTest::newRow("empty is an open bound") << "" << true << QDate();
        QTest::newRow("blanks around") << " 2020-01-02 " << true << QDate(2020, 1, 2);
        QTest::newRow("one-digit month") << "2020-1-02" << false << QDate(1999, 9, 9);
        // The shape is right but the day does not exist; it gets the same message as a wrong
        // format.
        QTest::newRow("30 February") << "2020-02-30" << false << QDate(1999, 9, 9);
        QTest::newRow("slashes") << "02/01/2020" << false << QDate(1999, 9, 9);
    }

    void dates()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QDate, date);
        QDate parsed(1999, 9, 9);
        QString error;
        // The label passed in opens the error text, so one parser can serve several date fields.
        QCOMPARE(WebArchiveModel::parseDate(text, QStringLiteral("Start date"), &parsed, &error), accepted);
        QCOMPARE(parsed, date);
        QCOMPARE(error, accepted ? QString() : QStringLiteral("Start date must use YYYY-MM-DD."));
    }

    // Keys in their order, values escaped once more; the resume key as given.
    void requestUrls()
    {
        // The page URL already holds an escape. Its percent sign must be escaped again, %2C to
        // %252C, so that the archive decodes the parameter back to the exact address instead of
        // one with a bare comma.
        const QUrl page(QStringLiteral("https://example.org/a?b=1%2C"));
        // Null dates and an empty resume key leave their parameters out altogether instead of
        // sending them empty.
        QCOMPARE(encoded(WebArchiveModel::buildCdxRequestUrl(page, QDate(), QDate(), QString())),
                 QStringLiteral("https://web.archive.org/cdx/search/cdx?url=https%3A%2F%2Fexample.org%2Fa%3Fb%3D1%252C"
                                "&matchType=exact&output=json&fl=urlkey%2Ctimestamp%2Coriginal%2Cstatuscode%2Cmimetype"
                                "%2Cdigest&limit=100&showResumeKey=true&gzip=false"));
        // The key goes in untouched: escaping it again would turn a+b%2C into a%2Bb%252C, which is
        // a different key to the server. Only the tail is compared, as the head is pinned above.
        QVERIFY(encoded(WebArchiveModel::buildCdxRequestUrl(page, QDate(2020, 1, 1), QDate(2020, 12, 31),
                                                            QStringLiteral("a+b%2C")))
                    .endsWith(QStringLiteral("&from=20200101&to=20201231&limit=100&showResumeKey=true&gzip=false"
                                             "&resumeKey=a+b%2C")));
        // A negative offset is raised to 0.
        QCOMPARE(encoded(WebArchiveModel::buildArquivoRequestUrl(Page, QDate(), QDate(), -5)),
                 QStringLiteral("https://arquivo.pt/textsearch?versionHistory=https%3A%2F%2Fexample.org%2Fpage"
                                "&maxItems=100&offset=0&prettyPrint=false"));
        // The dates become full timestamps: the start day begins at 000000 and the end day runs to
        // 235959, so captures made during the last day are included. The CDX request above sends
        // eight digits only.
        QCOMPARE(encoded(WebArchiveModel::buildArquivoRequestUrl(Page, QDate(2020, 1, 1), QDate(2020, 12, 31), 7)),
                 QStringLiteral("https://arquivo.pt/textsearch?versionHistory=https%3A%2F%2Fexample.org%2Fpage"
                                "&from=20200101000000&to=20201231235959&maxItems=100&offset=7&prettyPrint=false"));
    }

    void cdxFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("not JSON") << QByteArray("nope") << "The Wayback Machine returned invalid JSON: illegal value";
        QTest::newRow("no separator") << QByteArray("[1 2]")
                                      << "The Wayback Machine returned invalid JSON: missing value separator";
        // JSON of another shape is no CDX answer; the reader found no error in it.
        QTest::newRow("object") << QByteArray("{}") << "The Wayback Machine response has no CDX header.";
        QTest::newRow("no header") << QByteArray("[1]") << "The Wayback Machine response has no CDX header.";
        // "original" is the field lacking here. "timestamp" and "original" are enough by
        // themselves, as the short headers in cdxPages() show; the other columns are optional.
        QTest::newRow("fields missing") << QByteArray("[[\"timestamp\",\"urlkey\"]]")
                                        << "The Wayback Machine response is missing required CDX fields.";
    }

    void cdxFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        WebArchiveModel::ParsedPage page;
        WebArchiveModel::Failure message;
        QVERIFY(!WebArchiveModel::parseCdxJson(body, &page, &message));
        QCOMPARE(message.shown, error);
        // The records' words are the same in English.
        QCOMPARE(message.note, message.shown);
        QVERIFY(page.captures.isEmpty());
    }

    // The window shows the JSON reader's reason in its language, the records
    // keep Qt's English (a German session stored "returned invalid JSON:
    // Ungültiger Wert"); what the records keep reads in the language where a
    // window shows it (the completion, the prompt, the report: an Arabic one
    // read "illegal value").
    void refusedJsonReasonStaysEnglishInTheRecords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("ar") << "ar";
    }

    void refusedJsonReasonStaysEnglishInTheRecords()
    {
        QFETCH(QString, language);
        // The translate() and RecordTexts::shown() calls below depend on this catalogue, so it is
        // kept in a local until the slot ends.
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        WebArchiveModel::ParsedPage page;
        WebArchiveModel::Failure cdx;
        QVERIFY(!WebArchiveModel::parseCdxJson("nope", &page, &cdx));
        QCOMPARE(cdx.note, QStringLiteral("The Wayback Machine returned invalid JSON: illegal value"));
        const QString reason = QCoreApplication::translate("JsonReader", "illegal value");
        // translate() hands back its source text when it finds no translation. Without this check
        // a missing entry would surface below as a puzzling failure about the message instead.
        QVERIFY(reason != QStringLiteral("illegal value"));
        QVERIFY2(cdx.shown.contains(reason), qPrintable(cdx.shown));
        QVERIFY(!cdx.shown.contains(QStringLiteral("illegal value")));
        // The stored note is English, and shown() puts it into the current language on display,
        // including the reader's reason embedded after the colon.
        QVERIFY2(RecordTexts::shown(cdx.note).contains(reason), qPrintable(RecordTexts::shown(cdx.note)));
        WebArchiveModel::Failure arquivo;
        // The text breaks off inside the array, which gives a second reason to translate besides
        // "illegal value".
        QVERIFY(!WebArchiveModel::parseArquivoJson("{\"response_items\":[", &page, &arquivo));
        QCOMPARE(arquivo.note, QStringLiteral("Arquivo.pt returned invalid JSON: unterminated array"));
        QVERIFY(arquivo.shown != arquivo.note);
        const QString arquivoShown = RecordTexts::shown(arquivo.note);
        QVERIFY2(arquivoShown.contains(QCoreApplication::translate("JsonReader", "unterminated array")),
                 qPrintable(arquivoShown));
        QVERIFY(!arquivoShown.contains(QStringLiteral("unterminated array")));
    }

    // Header names trimmed and lower-cased, the first of a repeated one; rows
    // with bad times or page URLs skipped; the resume key in its three forms.
    void cdxPages()
    {
        WebArchiveModel::ParsedPage page;
        // An empty array is a valid answer with no captures, unlike "[1]" and "{}" in
        // cdxFailures_data(), which are errors.
        QVERIFY(WebArchiveModel::parseCdxJson("[]", &page));
        QVERIFY(page.captures.isEmpty() && page.resumeKey.isEmpty());
        // After the header come a good row, a time of twelve digits, a month 13, an ftp page, a
        // row cut off after two cells, an empty row and the resume key. "original" is repeated:
        // taking the second column would read "ignored" or "x" as the page and lose the rows.
        const QByteArray body = "[[\" TimeStamp \",\"original\",\"STATUSCODE\",\"original\",\"digest\"],"
                                "[\"20200102030405\",\" http://Example.org/a#x \",200,\"ignored\",\"d1\"],"
                                "[\"202001020304\",\"http://example.org/\",\"200\",\"x\",\"d2\"],"
                                "[\"20201302030405\",\"http://example.org/\",\"200\",\"x\",\"d3\"],"
                                "[\"20200102030406\",\"ftp://example.org/\",\"200\",\"x\",\"d4\"],"
                                "[\"20200102030407\",\"https://example.org/b\"],"
                                "[],[\"key one\"]]";
        WebArchiveModel::Failure error;
        QVERIFY(WebArchiveModel::parseCdxJson(body, &page, &error));
        // The first and the fifth row remain. A short row is kept as long as it has its time and
        // page.
        QCOMPARE(page.captures.size(), 2);
        const Capture& first = page.captures.at(0);
        QCOMPARE(first.captureTimestampUtc, QStringLiteral("2020-01-02T03:04:05Z"));
        QCOMPARE(first.capturedAt, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), QTimeZone::utc()));
        QCOMPARE(first.originalUrl, QStringLiteral("http://example.org/a"));
        // Built from the fourteen digits and the normalised page URL, so the blanks, the capital
        // and the fragment of the answer do not reach the link.
        QCOMPARE(first.replayUrl, QStringLiteral("https://web.archive.org/web/20200102030405/http://example.org/a"));
        QCOMPARE(first.statusCode, QStringLiteral("200"));
        QCOMPARE(first.digest, QStringLiteral("d1"));
        // This header has no mimetype column; an absent optional column gives an empty field, not
        // a failure.
        QCOMPARE(first.mimeType, QString());
        QCOMPARE(page.captures.at(1).statusCode, QString());
        QCOMPARE(page.resumeKey, QStringLiteral("key one"));

        WebArchiveModel::ParsedPage last;
        // A last row with a single cell counts as the key even without an empty row before it, and
        // its blanks are trimmed.
        QVERIFY(WebArchiveModel::parseCdxJson("[[\"timestamp\",\"original\"],[\" last \"]]", &last));
        QCOMPARE(last.resumeKey, QStringLiteral("last"));
        WebArchiveModel::ParsedPage object;
        // The object form is recognised although another row follows it, and its value is kept
        // with its blanks, unlike the single-cell form above. The stray [1,2] neither becomes a
        // capture nor fails the page.
        QVERIFY(
            WebArchiveModel::parseCdxJson("[[\"timestamp\",\"original\"],{\"resumeKey\":\" kept \"},[1,2]]", &object));
        QCOMPARE(object.resumeKey, QStringLiteral(" kept "));
    }

    void textSearchPages()
    {
        WebArchiveModel::ParsedPage page;
        WebArchiveModel::Failure error;
        QVERIFY(!WebArchiveModel::parseArquivoJson("[", &page, &error));
        QCOMPARE(error.note, QStringLiteral("Arquivo.pt returned invalid JSON: unterminated array"));
        QVERIFY(!WebArchiveModel::parseArquivoJson("[]", &page, &error));
        QCOMPARE(error.note, QStringLiteral("The Arquivo.pt response has no response_items array."));
        QVERIFY(!WebArchiveModel::parseArquivoJson("{\"response_items\":{}}", &page, &error));
        QCOMPARE(error.note, QStringLiteral("The Arquivo.pt response has no response_items array."));

        // Of five items two survive. The second has a numeric time, a no-frame link on a foreign
        // host and an empty statusCode, so it falls back to linkToArchive and to "status". The
        // third link is on the right host but not under a replay path, the fourth has a replay
        // path on the wrong host, and the last is no object.
        const QByteArray body =
            "{\"next_page\":\"  https://arquivo.pt/x  \",\"response_items\":["
            "{\"tstamp\":\"20200102030405\",\"originalURL\":\"https://example.org/page\","
            "\"linkToNoFrame\":\"https://arquivo.pt/noFrame/replay/20200102030405/https://example.org/page\","
            "\"statusCode\":200,\"mimeType\":\"text/html\",\"digest\":\"d1\"},"
            "{\"tstamp\":20200102030406,\"originalURL\":\"https://example.org/page\",\"linkToNoFrame\":\"https://"
            "other.test/wayback/1/x\","
            "\"linkToArchive\":\"https://www.arquivo.pt:443/wayback/20200102030406/https://example.org/page\","
            "\"statusCode\":\"\",\"status\":\"404\"},"
            "{\"tstamp\":\"20200102030407\",\"originalURL\":\"https://example.org/page\","
            "\"linkToArchive\":\"https://arquivo.pt/search/20200102030407/x\"},"
            "{\"tstamp\":\"20200102030408\",\"originalURL\":\"https://example.org/page\","
            "\"linkToArchive\":\"https://evil.test/wayback/20200102030408/x\"},"
            "\"not an object\"]}";
        QVERIFY(WebArchiveModel::parseArquivoJson(body, &page, &error));
        // The link is only trimmed here. It is passed on as found, although it has none of the
        // query items checked in nextPages(), so it must go through validatedArquivoNextPageUrl
        // before it is requested.
        QCOMPARE(page.nextPageUrl, QStringLiteral("https://arquivo.pt/x"));
        QCOMPARE(page.captures.size(), 2);
        QCOMPARE(page.captures.at(0).provider, WebArchiveModel::Arquivo);
        QCOMPARE(page.captures.at(0).statusCode, QStringLiteral("200"));
        QCOMPARE(page.captures.at(0).replayUrl,
                 QStringLiteral("https://arquivo.pt/noFrame/replay/20200102030405/https://example.org/page"));
        // The time arrived as a JSON number and must come out as fourteen plain digits; an
        // exponent form such as 2.02e+13 would lose the seconds.
        QCOMPARE(page.captures.at(1).captureTimestampUtc, QStringLiteral("2020-01-02T03:04:06Z"));
        QCOMPARE(page.captures.at(1).statusCode, QStringLiteral("404"));

        WebArchiveModel::ParsedPage noLink;
        // A next_page that is not a string means there is no further page; the answer itself stays
        // valid.
        QVERIFY(WebArchiveModel::parseArquivoJson("{\"next_page\":5,\"response_items\":[]}", &noLink));
        QCOMPARE(noLink.nextPageUrl, QString());
    }

    void nextPages_data()
    {
        QTest::addColumn<QString>("link");
        // -1 marks a link that must be refused.
        QTest::addColumn<int>("offset");
        QTest::newRow("accepted, extra items dropped") << NextPage + "&extra=1" << 200;
        // 443 is the default port of https, so naming it changes nothing; any other port is
        // refused below.
        QTest::newRow("port 443") << QString(NextPage).replace("arquivo.pt/", "arquivo.pt:443/") << 200;
        QTest::newRow("http") << QString(NextPage).replace("https:", "http:") << -1;
        // Stricter than for replay links, where textSearchPages() accepts the www host.
        QTest::newRow("www host") << QString(NextPage).replace("//arquivo", "//www.arquivo") << -1;
        QTest::newRow("other port") << QString(NextPage).replace("arquivo.pt/", "arquivo.pt:8443/") << -1;
        QTest::newRow("fragment") << NextPage + "#f" << -1;
        QTest::newRow("empty user information") << QString(NextPage).replace("//arquivo", "//:@arquivo") << -1;
        QTest::newRow("trailing slash") << QString(NextPage).replace("textsearch?", "textsearch/?") << -1;
        QTest::newRow("maxItems") << QString(NextPage).replace("maxItems=100", "maxItems=1000") << -1;
        // nextPages() passes 100 as the current offset. A link back to it would fetch the same
        // page again, and following such links would not end.
        QTest::newRow("same offset") << QString(NextPage).replace("offset=200", "offset=100") << -1;
        QTest::newRow("offset not a number") << QString(NextPage).replace("offset=200", "offset=2x") << -1;
        // 2147483648 is 2^31, one more than a 32-bit int can hold; it must be refused, not wrapped
        // to a negative offset.
        QTest::newRow("offset too large") << QString(NextPage).replace("offset=200", "offset=2147483648") << -1;
        // The page and both dates must match the running search, or the following pages would mix
        // in captures of another query.
        QTest::newRow("other page") << QString(NextPage).replace("page&", "other&") << -1;
        QTest::newRow("other start") << QString(NextPage).replace("20200101000000", "20200102000000") << -1;
        QTest::newRow("other end") << QString(NextPage).replace("20201231235959", "20201230235959") << -1;
    }

    void nextPages()
    {
        QFETCH(QString, link);
        QFETCH(int, offset);
        const QUrl next =
            WebArchiveModel::validatedArquivoNextPageUrl(link, Page, QDate(2020, 1, 1), QDate(2020, 12, 31), 100);
        // An accepted link only contributes its offset: the expected URL is built afresh from the
        // search's own page and dates. That is why the extra item and the explicit port of the
        // first two rows do not show up in the result.
        QCOMPARE(next, offset < 0 ? QUrl()
                                  : WebArchiveModel::buildArquivoRequestUrl(Page, QDate(2020, 1, 1),
                                                                            QDate(2020, 12, 31), offset));
    }

    // Same provider, second and page URL: one capture; otherwise ordered by
    // time, URL, status, type, digest, provider.
    void identityAndOrder()
    {
        // The provider keeps its default. The last checks rely on that being different from
        // Arquivo and sorting before it.
        Capture a;
        a.capturedAt = QDateTime(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::utc());
        a.captureTimestampUtc = QStringLiteral("2020-01-01T00:00:00Z");
        a.originalUrl = QStringLiteral("https://example.org/");
        a.statusCode = QStringLiteral("200");
        a.digest = QStringLiteral("one");
        Capture b = a;
        b.digest = QStringLiteral("two");
        // The digest is not part of the key, yet it does decide the order. Two captures can
        // therefore share a key while one sorts before the other, so duplicates have to be found
        // by key and not by comparing with captureLess.
        QCOMPARE(WebArchiveModel::captureKey(a), WebArchiveModel::captureKey(b));
        QVERIFY(WebArchiveModel::captureLess(a, b));
        // With the digests equal again, the status alone decides: "200" comes before "301".
        b.statusCode = QStringLiteral("301");
        b.digest = a.digest;
        QVERIFY(WebArchiveModel::captureLess(a, b) && !WebArchiveModel::captureLess(b, a));
        Capture c = a;
        c.provider = WebArchiveModel::Arquivo;
        QVERIFY(WebArchiveModel::captureKey(a) != WebArchiveModel::captureKey(c));
        // The provider breaks the tie when everything else is equal. A capture is not less than
        // itself, the strict ordering that sort functions such as std::sort require.
        QVERIFY(WebArchiveModel::captureLess(a, c) && !WebArchiveModel::captureLess(a, a));
    }
};

// Creates a QCoreApplication without a GUI, which is what translators are installed on. Because
// the Q_OBJECT class is defined in a .cpp file, its generated .moc has to be included after it.
QTEST_GUILESS_MAIN(TestWebArchiveProtocol)

#include "tst_web_archive_protocol.moc"
