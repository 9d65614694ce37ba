// What a web page sends back to the capture: the first byte picks the consent
// reactor's console report (the rest is the console message) or the page
// measures of the page-script channel (the rest read as numbers). A report
// counts only for its own token and one direct click on a matched element;
// a measure taken in stays within the range the capture computes with.

#include "fuzz/FuzzTarget.h"

#include "browser/consent/ConsentReport.h"
#include "forensics/capture/JSInterface.h"

#include <cmath>
#include <cstring>

QUORVEX_FUZZ_TARGET(fuzzPageAnswers)
{
    if (size < 1)
        return 0;
    const uint8_t* rest = data + 1;
    const size_t length = size - 1;
    if (data[0] & 1) {
        const QString message =
            QString::fromUtf8(QByteArrayView(reinterpret_cast<const char*>(rest), qsizetype(length)));
        ConsentReport::Click click;
        if (!ConsentReport::read(message, &click)) {
            FUZZ_CHECK(!message.startsWith(ConsentReport::ReportPrefix) ||
                           message.indexOf(QLatin1Char(':'), ConsentReport::ReportPrefix.size()) < 0,
                       "a report refused");
            return 0;
        }
        FUZZ_CHECK(!click.token.contains(QLatin1Char(':')) &&
                       message.startsWith(ConsentReport::ReportPrefix + click.token + QLatin1Char(':')),
                   "a token that is not the report's");
        if (ConsentReport::acceptedClick(click.detail)) {
            FUZZ_CHECK(click.detail.value(QLatin1String("mode")).toString() == QLatin1String("direct") &&
                           !click.detail.value(QLatin1String("selector")).toString().isEmpty(),
                       "a click accepted that was not direct or had no selector");
        }
        return 0;
    }
    // The least zoom of a view: a measure is divided by it.
    constexpr double leastZoom = 0.25;
    for (size_t offset = 0; offset + sizeof(double) <= length; offset += sizeof(double)) {
        double reported;
        std::memcpy(&reported, rest + offset, sizeof reported);
        const double measure = JSInterface::pageMeasure(reported);
        FUZZ_CHECK(std::isfinite(measure) && std::fabs(measure) <= JSInterface::MaximumPageMeasure,
                   "a measure outside its range");
        (void)int(measure / leastZoom);
        int whole;
        std::memcpy(&whole, rest + offset, sizeof whole);
        const int element = JSInterface::pageMeasure(whole);
        // The element capture adds and subtracts two measures and one pixel.
        FUZZ_CHECK(qint64(element) + qint64(element) + 1 < qint64(INT_MAX) &&
                       qint64(element) - qint64(element) - 1 > qint64(INT_MIN) &&
                       std::abs(element) <= int(JSInterface::MaximumPageMeasure),
                   "an element measure outside its range");
    }
    return 0;
}
