// The I2P router's control replies, as the acquisition's router session reads
// them: the reply's result, and the router's state from it. Browsing is let
// through only for the bundled router with its tunnels built (status 1) and
// its address book ready.

#include "fuzz/FuzzTarget.h"

#include "browser/startup/I2pSession.h"

QUORVEX_FUZZ_TARGET(fuzzI2pControl)
{
    QJsonObject result;
    (void)I2pSession::readControlReply(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &result);
    if (I2pSession::readRouterInfo(result) != I2pSession::RouterState::Ready)
        return 0;
    FUZZ_CHECK(result.value(QStringLiteral("i2p.router.version"))
                   .toString()
                   .contains(QLatin1String(I2pSession::RouterVersion)),
               "another router version let through");
    FUZZ_CHECK(result.value(QStringLiteral("i2p.addressbook.ready")).toBool(), "no address book let through");
    const QJsonValue status = result.value(QStringLiteral("i2p.router.status"));
    FUZZ_CHECK(status.toDouble() == 1.0 || status.toString().toLongLong() == 1, "tunnels not built let through");
    return 0;
}
