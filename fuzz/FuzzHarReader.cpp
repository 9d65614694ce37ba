// The streaming reader of HAR files under review, over any bytes as a file:
// the entry list, and the response text of the first entry piped into a
// consumer. The file is read whole, so both reads agree on its digest.

#include "fuzz/FuzzTarget.h"

#include "browser/network/HarReviewText.h"
#include "browser/network/HarStreamReader.h"

#include <QTemporaryFile>

namespace {

// Counts the pieces of the text and checks the calls come in order.
class FuzzHarBodyCounter : public StreamBodyConsumer
{
public:
    bool consume(QByteArrayView bytes, QString*) override
    {
        FUZZ_CHECK(!finished, "a piece after the end of the text");
        size += bytes.size();
        return true;
    }
    bool finish(QString*) override
    {
        FUZZ_CHECK(!finished, "a text finished twice");
        finished = true;
        return true;
    }
    qint64 size = 0;
    bool finished = false;
};

} // namespace

QUORVEX_FUZZ_TARGET(fuzzHarReader)
{
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.flush();

    QList<HarStreamEntry> entries;
    const HarStreamResult listed = HarStreamReader::collectEntries(file.fileName(), {}, &entries);
    FUZZ_CHECK(entries.size() <= HarStreamReader::MaximumEntries, "more entries than the review takes");
    FUZZ_CHECK(listed.error.isEmpty() || entries.isEmpty(), "entries beside an error");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const HarStreamEntry& entry = entries.at(i);
        FUZZ_CHECK(entry.index == i, "entries out of file order");
        FUZZ_CHECK(entry.url.size() <= 8192 && entry.method.size() <= 64, "a field over its limit");
        FUZZ_CHECK(entry.requestHeaders.size() <= 262144 && entry.responseHeaders.size() <= 262144,
                   "a header block over its limit");
    }
    if (!listed.error.isEmpty() || entries.isEmpty())
        return 0;

    FuzzHarBodyCounter counter;
    HarStreamTarget target;
    const HarStreamResult body =
        HarStreamReader::readTargetBody(file.fileName(), 0, &counter, listed.sha256, {}, {}, &target);
    FUZZ_CHECK(body.error.isEmpty(), "a listed file that fails its second read");
    FUZZ_CHECK(body.sha256 == listed.sha256, "two digests of one file");
    FUZZ_CHECK(target.entrySeen, "the first entry not met again");
    FUZZ_CHECK(target.textSeen == entries.first().contentTextSeen, "the text met in one read only");
    FUZZ_CHECK(counter.finished == target.textSeen, "a text without its end");
    return 0;
}
