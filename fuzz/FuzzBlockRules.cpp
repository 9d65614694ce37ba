// The block rules: hostile "request.config.json" and "response.config.json"
// (the bytes before and after the first NUL) evaluated against a recorded
// exchange at both stages. Reading must not crash; an evaluation either
// decides or raises a standard exception, which leaves the exchange unmarked.

#include "fuzz/FuzzTarget.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/RequestResponse.h"
#include "core/records/SystemVars.h"
#include "core/rules/RRLive.h"
#include "core/rules/Rules.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <exception>

namespace {

// Replaces the whole file, so no bytes of a longer previous input remain. A failed or short write
// aborts, as the rules under test would not be those of the input.
void writeBlockRules(const char* name, const QByteArray& bytes)
{
    QFile file(FileSystemUtil::getUserFileName(QLatin1String(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzBlockRules)
{
    Fuzz::ensureApplication();
    // Static, so one folder serves all inputs of the process, and mkpath also succeeds when the
    // subfolder is already there.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quorvex-fuzz-block-rules-XXXXXX"));
    if (!folder.isValid() || !QDir().mkpath(folder.filePath(QStringLiteral("zolt"))))
        std::abort();
    FileSystemUtil::UserDataDir = folder.path();
    SystemVars::GetInstance()->domain = QStringLiteral("zolt");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // "ab", NUL, "cd" gives "ab" for requests and "cd" for responses. Without a NUL everything
    // goes to the request rules, and the response file is still written, empty, to displace that
    // of the previous input.
    const qsizetype split = bytes.indexOf('\0');
    writeBlockRules(Rules::RequestFileName, bytes.left(split < 0 ? bytes.size() : split));
    writeBlockRules(Rules::ResponseFileName, split < 0 ? QByteArray() : bytes.mid(split + 1));

    RRLive live(nullptr);
    Rules rules(&live);
    rules.setEnabled(true);
    RequestResponse exchange(3, QStringLiteral("POST /a HTTP/1.1\r\nCookie: s=1\r\nReferer: https://b.test/\r\n"), 0, 0,
                             QStringLiteral("POST"), QUrl(QStringLiteral("https://a.test/a?q=1")), QUrl(), QUrl(), 0, 0,
                             QString(), QString());
    exchange.setRequestBody(QByteArrayLiteral("user=a&password=b"));
    exchange.setResponseRawHeaders(QStringLiteral("HTTP/1.1 200 OK\nContent-Type: text/html\nSet-Cookie: t=2"));
    exchange.setResponseBody(QByteArrayLiteral("<p>body</p>"));
    // Four evaluations share one exchange: request, then response, first without and then with the
    // body. A mark set by one is still there for the next, so the state is read anew before each
    // call.
    for (const bool bodyReady : {false, true}) {
        for (const bool response : {false, true}) {
            const bool before = exchange.blocked();
            try {
                const bool blocked =
                    response ? rules.blockResponse(&exchange, bodyReady) : rules.blockRequest(&exchange, bodyReady);
                // Checked in one direction only: a call may return false on an exchange that an
                // earlier call has marked.
                FUZZ_CHECK(!blocked || exchange.blocked(), "a blocking call marks the exchange");
            } catch (const std::exception&) {
                FUZZ_CHECK(exchange.blocked() == before, "a failed evaluation marks nothing");
            }
        }
    }
    return 0;
}
