// The engine's DevTools target list on loopback, read for the page target of
// one page: every "@" of the input stands for that page's marker address. A
// target is used only with a socket on 127.0.0.1.

#include "fuzz/FuzzTarget.h"

#include "browser/webengine/DevToolsTargetList.h"

QUORVEX_FUZZ_TARGET(fuzzDevToolsTargets)
{
    static const QString marker = QStringLiteral("about:blank#quorvex-target-7");
    QByteArray answer(reinterpret_cast<const char*>(data), qsizetype(size));
    answer.replace('@', marker.toUtf8());
    const DevToolsTargetList::Found found = DevToolsTargetList::find(answer, marker);
    if (!found.present) {
        FUZZ_CHECK(found.error.isEmpty() && found.socketUrl.isEmpty(), "an absent target with a socket or an error");
        return 0;
    }
    FUZZ_CHECK(found.error.isEmpty() == (found.socketUrl.host() == QLatin1String("127.0.0.1")),
               "a socket off loopback accepted, or one on it refused");
    return 0;
}
