// The engine's DevTools target list on loopback, read for the page target of
// one page: every "@" of the input stands for that page's marker address. A
// target is used only with a socket on 127.0.0.1. The same bytes are read as
// the browser target's answer and as a target attached to its session, whose
// ids become a socket path.

#include "fuzz/FuzzTarget.h"

#include "browser/webengine/DevToolsTargetList.h"

#include <QJsonDocument>
#include <QRegularExpression>

QUORVEX_FUZZ_TARGET(fuzzDevToolsTargets)
{
    static const QString marker = QStringLiteral("about:blank#quorvex-target-7");
    QByteArray answer(reinterpret_cast<const char*>(data), qsizetype(size));
    answer.replace('@', marker.toUtf8());
    const DevToolsTargetList::Browser browser = DevToolsTargetList::browser(answer);
    FUZZ_CHECK(browser.error.isEmpty() == (browser.socketUrl.host() == QLatin1String("127.0.0.1")),
               "a browser socket off loopback accepted, or one on it refused");
    const DevToolsTargetList::Attached attached =
        DevToolsTargetList::attached(QJsonDocument::fromJson(answer).object());
    if (attached.valid()) {
        static const QRegularExpression idForm(QStringLiteral("^[A-Za-z0-9-]{1,128}$"));
        FUZZ_CHECK(idForm.match(attached.targetId).hasMatch() && idForm.match(attached.sessionId).hasMatch() &&
                       (attached.openerId.isEmpty() || idForm.match(attached.openerId).hasMatch()),
                   "an id that may step out of its socket path");
        const QUrl socket = DevToolsTargetList::pageSocketUrl(9222, attached.targetId);
        FUZZ_CHECK(socket.host() == QLatin1String("127.0.0.1") &&
                       socket.path() == QLatin1String("/devtools/page/") + attached.targetId,
                   "a page socket elsewhere than the target's path on loopback");
    }
    const DevToolsTargetList::Found found = DevToolsTargetList::find(answer, marker);
    if (!found.present) {
        FUZZ_CHECK(found.error.isEmpty() && found.socketUrl.isEmpty(), "an absent target with a socket or an error");
        return 0;
    }
    FUZZ_CHECK(found.error.isEmpty() == (found.socketUrl.host() == QLatin1String("127.0.0.1")),
               "a socket off loopback accepted, or one on it refused");
    return 0;
}
