// A public-address look-up service's answer, read by the proxy (the exit
// node's address and country) and by the location headers of a resource (time
// zone offset and Accept-Language). Nothing of the answer may reach a header
// or the shown address unless it is what it claims to be.

#include "fuzz/FuzzTarget.h"

#include "core/objects/Proxy.h"
#include "core/settingsdb/Location.h"

#include <QHostAddress>

namespace {

bool plainHeaderText(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzIpLookup)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));

    const Proxy::LookupAnswer answer = Proxy::readLookupAnswer(body);
    FUZZ_CHECK(answer.address.isEmpty() || QHostAddress().setAddress(answer.address), "a shown address not literal");
    FUZZ_CHECK(answer.country.size() <= 3 && plainHeaderText(answer.country), "a country that is not a code");

    Location location;
    location.Initialize(QString::fromUtf8(body));
    FUZZ_CHECK(location.headerPairs.size() == 2, "not the two location headers");
    for (const auto& pair : std::as_const(location.headerPairs))
        FUZZ_CHECK(pair.second.size() <= 16 && plainHeaderText(pair.second), "header text beyond its form");
    FUZZ_CHECK(plainHeaderText(location.acceptLanguage) && plainHeaderText(location.timeZoneName) &&
                   plainHeaderText(location.latitude) && plainHeaderText(location.longitude),
               "location text beyond its form");
    return 0;
}
