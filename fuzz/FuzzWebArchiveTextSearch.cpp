// The Portuguese web archive's text-search answer and its next-page link, read
// as the web archive search reads them. A refused answer adds nothing; captures
// are of that archive with valid times and plain web page URLs; a next-page
// link is only ever followed as a request the search builds itself, for the
// same page and a larger offset.

#include "fuzz/FuzzWebArchiveChecks.h"

#include "browser/information/WebArchiveModel.h"

#include <QUrlQuery>

QUORVEX_FUZZ_TARGET(fuzzWebArchiveTextSearch)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    WebArchiveModel::ParsedPage page;
    WebArchiveModel::Failure error;
    if (!WebArchiveModel::parseArquivoJson(body, &page, &error)) {
        FUZZ_CHECK(page.captures.isEmpty() && page.nextPageUrl.isEmpty(), "a refused answer left captures");
        FUZZ_CHECK(!error.note.isEmpty() && !error.shown.isEmpty(), "a refused answer without a message");
        return 0;
    }
    for (const WebArchiveModel::Capture& capture : std::as_const(page.captures)) {
        FuzzWebArchive::checkCapture(capture, WebArchiveModel::Arquivo);
    }
    const QUrl searched(QStringLiteral("https://example.org/page"));
    const qint32 offset = 100;
    const QUrl next = WebArchiveModel::validatedArquivoNextPageUrl(page.nextPageUrl, searched, QDate(2020, 1, 1),
                                                                   QDate(2021, 1, 1), offset);
    if (!next.isEmpty()) {
        const QUrlQuery query(next);
        FUZZ_CHECK(query.queryItemValue(QStringLiteral("offset")).toLongLong() > offset, "offset not advanced");
        FUZZ_CHECK(next ==
                       WebArchiveModel::buildArquivoRequestUrl(searched, QDate(2020, 1, 1), QDate(2021, 1, 1),
                                                               query.queryItemValue(QStringLiteral("offset")).toInt()),
                   "a next page not built by the search");
    }
    return 0;
}
