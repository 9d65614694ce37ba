// A reviewed acquisition's HAR file, as the review reads it: the request list,
// then the response preview of each of the first entries as the reviewer
// opens them. The preview stays within its bound, and a body offered for
// download has a plain file name.

#include "fuzz/FuzzTarget.h"

#include "browser/network/HarReviewModel.h"
#include "browser/network/HarReviewText.h"

#include <QTemporaryFile>

QUORVEX_FUZZ_TARGET(fuzzHarRawResponse)
{
    Fuzz::quietLog();
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.flush();

    const HarCancelFlag cancel = std::make_shared<std::atomic_bool>(false);
    const HarReviewModel::ParseResult parsed = HarReviewModel::parseFile(file.fileName(), cancel);
    if (!parsed.errorString.isEmpty() || parsed.sha256.isEmpty())
        return 0;
    for (qsizetype i = 0; i < parsed.entries.size() && i < 4; ++i) {
        const HarReviewModel::Entry& entry = parsed.entries.at(i);
        const HarReviewModel::RawResponseResult raw = HarReviewModel::parseRawResponse(
            file.fileName(), entry.sourceIndex, parsed.sha256, entry.url, entry.mimeType, entry.bodyDescriptor, cancel);
        FUZZ_CHECK(raw.text.size() <= HarReviewLimits::RawTextCharacters, "a preview beyond its bound");
        FUZZ_CHECK(raw.error.isEmpty() || raw.text.isEmpty(), "a preview beside an error");
        if (!raw.downloadAvailable)
            continue;
        FUZZ_CHECK(raw.sourceIndex == entry.sourceIndex, "a download offered for another entry");
        const QString& name = raw.suggestedFileName;
        FUZZ_CHECK(!name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                       name != QLatin1String(".") && name != QLatin1String(".."),
                   "a suggested file name that is a path");
    }
    return 0;
}
