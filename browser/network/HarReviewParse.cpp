// The list load's worker: the file read once, then every entry checked and
// turned into a review row with the summary numbers.

#include "browser/network/HarReviewModel.h"
#include "browser/network/HarReviewText.h"

#include <QCoreApplication>
#include <QUrl>

#include <cmath>
#include <limits>

namespace {

// The arithmetic in parseFile relies on these checks: a finite, non-negative time keeps the totals
// and ratios finite, and a status within 0 to 999 fits an int. Status 0 passes here, but is
// counted as failed later.
bool harValidRequiredFields(const HarStreamEntry& entry)
{
    return HarStreamReader::startedUtcMilliseconds(entry.startedDateTime) >= 0 && entry.timePresent &&
           std::isfinite(entry.time) && entry.time >= 0 && !entry.method.trimmed().isEmpty() &&
           !entry.url.trimmed().isEmpty() && entry.status.present && entry.status.valid && entry.status.value >= 0 &&
           entry.status.value <= 999;
}

// The first usable value in the listed order wins. With downloadedBytes absent, capturedSize at -1
// and size at 512, the result is 512; a present 0 is also usable and ends the search.
qint64 harTransferSize(const HarStreamEntry& entry)
{
    // A downloaded file's body is in the file, not in the entry: its size is what arrived of it.
    for (const HarStreamInteger* size : {&entry.downloadedBytes, &entry.capturedSize, &entry.size, &entry.bodySize}) {
        if (size->present && size->valid && size->value >= 0)
            return size->value;
    }
    // Kept apart from 0, so an unknown size is neither shown as empty nor added to the total.
    return -1;
}

// Labels and values are paired by position, so the labels must keep the order and the count of the
// array. A value that is not finite prints as -1, for example "DNS: -1 ms".
QString harTimingsText(const std::array<double, 7>& timings)
{
    static const char* const labels[] = {"Blocked", "DNS", "Connect", "Send", "Wait", "Receive", "SSL"};
    QStringList lines;
    for (std::size_t i = 0; i < timings.size(); ++i) {
        const QString value = std::isfinite(timings[i]) ? QString::number(timings[i], 'g', 12) : QStringLiteral("-1");
        lines.append(QStringLiteral("%1: %2 ms").arg(QLatin1String(labels[i]), value));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Works in two passes: the first checks and converts entries while finding the earliest start and
// latest end, and the second places each entry within that span. One invalid entry fails the whole
// file.
HarReviewModel::ParseResult HarReviewModel::parseFile(const QString& path, const HarCancelFlag& cancel)
{
    ParseResult result;
    QList<HarStreamEntry> collected;
    const HarStreamResult stream = HarStreamReader::collectEntries(path, cancel, &collected);
    // This empty result carries no error text, but load and clear raise the generation along with
    // the flag, so applyResult drops it.
    if (stream.cancelled)
        return {};
    if (!stream.error.isEmpty()) {
        result.errorString = stream.error;
        result.sha256 = stream.sha256;
        return result;
    }
    const auto cancelled = [&cancel] { return cancel && cancel->load(); };
    const auto failed = [&](const char* text, qsizetype index) {
        ParseResult failure;
        // Positions count from 0 but the message counts from 1, so a fault at index 0 is reported
        // as entry 1.
        failure.errorString = QCoreApplication::translate("HarReview", text).arg(index + 1);
        failure.sha256 = stream.sha256;
        return failure;
    };

    QList<Entry> entries;
    entries.reserve(collected.size());
    // Starting from opposite infinities lets the first entry set both bounds without a special
    // case.
    double minimumStart = std::numeric_limits<double>::infinity();
    double maximumEnd = -std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < collected.size(); ++i) {
        if (cancelled())
            return {};
        const HarStreamEntry& read = collected.at(i);
        if (!read.hasRequest || !read.hasResponse)
            return failed(
                QT_TRANSLATE_NOOP("HarReview", "Invalid HAR: entry %1 is missing a request or response object."), i);
        if (!harValidRequiredFields(read))
            return failed(QT_TRANSLATE_NOOP("HarReview", "Invalid HAR: entry %1 has invalid required fields."), i);
        if (read.truncated)
            result.truncated = true;
        Entry entry;
        entry.sourceIndex = read.index;
        entry.method = read.method;
        entry.url = read.url;
        entry.statusText = read.statusText;
        entry.mimeType = read.mimeType;
        entry.startedDateTime = read.startedDateTime;
        entry.host =
            boundedPlainText(QUrl(read.url, QUrl::TolerantMode).host(QUrl::FullyDecoded), 1024, &result.truncated);
        entry.status = int(read.status.value);
        entry.transferSize = harTransferSize(read);
        entry.durationMs = read.time;
        entry.startedUtcMs = HarStreamReader::startedUtcMilliseconds(read.startedDateTime);
        entry.requestHeaders = read.requestHeaders;
        entry.responseHeaders = read.responseHeaders;
        entry.timings = harTimingsText(read.timings);
        // 200 and 304 count as successful, while 0, 404 and 500 fail. A good status still fails if
        // the entry is incomplete or its correlation is ambiguous.
        entry.failed = entry.status < 1 || entry.status > 399 || read.incomplete || read.correlationAmbiguous;
        RawBodyDescriptor& body = entry.bodyDescriptor;
        body.contentEncoding = read.contentEncoding;
        body.captureState = read.captureState;
        body.truncationReason = read.truncationReason;
        const bool omitted = read.omittedBytes.present && read.omittedBytes.valid && read.omittedBytes.value > 0;
        body.omittedBytes = omitted ? read.omittedBytes.value : 0;
        body.hasContent = read.hasContent;
        body.hasContentText = read.contentTextSeen;
        // Any one of three signs is enough: the content's own mark, a positive omitted count, or
        // the capture state, compared without regard to case.
        body.captureTruncated = read.contentTruncated || omitted ||
                                read.captureState.compare(QLatin1String("captured-prefix"), Qt::CaseInsensitive) == 0;

        if (entry.failed)
            ++result.errorCount;
        if (entry.transferSize > 0) {
            // Tested by subtraction before adding, because signed overflow is undefined. A sum
            // that would not fit stays at the maximum and marks the result as truncated.
            if (result.totalTransferredBytes > std::numeric_limits<qint64>::max() - entry.transferSize) {
                result.totalTransferredBytes = std::numeric_limits<qint64>::max();
                result.truncated = true;
            } else {
                result.totalTransferredBytes += entry.transferSize;
            }
        }
        minimumStart = qMin(minimumStart, double(entry.startedUtcMs));
        maximumEnd = qMax(maximumEnd, double(entry.startedUtcMs) + entry.durationMs);
        entries.append(std::move(entry));
    }
    // The span from first start to last end, not the sum of durations. Entries starting at 1000
    // for 300 ms and at 1200 for 50 ms give 1300 - 1000 = 300.
    result.totalDurationMs = entries.isEmpty() ? 0 : maximumEnd - minimumStart;
    for (Entry& entry : entries) {
        if (cancelled())
            return {};
        entry.startedOffsetMs = qMax(0.0, double(entry.startedUtcMs) - minimumStart);
        // With a span of 0 the division is skipped and both ratios keep their default of 0.
        if (result.totalDurationMs > 0) {
            const double start = qBound(0.0, entry.startedOffsetMs / result.totalDurationMs, 1.0);
            const double width = entry.durationMs / result.totalDurationMs;
            entry.waterfallStartRatio = start;
            // Cut to the room left after the start, so a bar never passes the right edge. In a
            // span of 300, an offset of 200 and a duration of 50 give a start of about 0.67 and a
            // width of about 0.17.
            entry.waterfallWidthRatio = width < 0 ? 0 : (width <= 1 - start ? width : 1 - start);
        }
    }
    result.entries = std::move(entries);
    result.sha256 = stream.sha256;
    return result;
}
