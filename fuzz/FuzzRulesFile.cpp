// The loading of a rules file ("rules.json") and the evaluation of what it
// loaded against the contexts of two recorded exchanges, every scope and pass;
// and the rule manager's load of the same file, whose rules it saves and loads
// again.

#include "fuzz/FuzzTarget.h"

#include "core/records/RequestResponse.h"
#include "core/rules/RuleManagerBackend.h"
#include "core/rules/ZOLTRuleEngine.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

// Feeds the input, written as rules.json into a scratch folder, to two readers in turn. The
// manager comes first; rules it accepts are saved under a second name and loaded from there, so
// that save does not replace the input the engine reads next. An engine that refuses the file ends
// the run, while one that loads it evaluates two exchanges. The folder and the exchanges are
// static and shared by later runs, whereas the manager and the engine are new in each.
bool writeRulesFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, as the readers would otherwise see a cut input. The file
    // is closed, and its buffer written out, when it leaves scope on return, before a reader opens
    // the path.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The resource type is the only thing in which two results differ. The caller owns the object; the
// target keeps each one in a static pointer and never deletes it.
RequestResponse* fuzzExchange(int resourceType)
{
    static const QString headers = QStringLiteral("GET /a.js HTTP/1.1\nHost: a.test\nCookie: s=1\nUser-Agent: x");
    auto* exchange = new RequestResponse(5, headers, resourceType, 0, QStringLiteral("GET"),
                                         QUrl(QStringLiteral("https://a.test/a.js?q=1")),
                                         QUrl(QStringLiteral("https://b.test/")), QUrl(), 0, 0, QString(), QString());
    exchange->setResponseRawHeaders(QStringLiteral("HTTP/1.1 200 OK\nContent-Type: text/javascript\nSet-Cookie: t=2"));
    exchange->setRequestBody(QByteArrayLiteral("user=a&password=b"));
    exchange->setResponseBody(QByteArrayLiteral("<title>t</title>var a = 1;"));
    return exchange;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzRulesFile)
{
    Fuzz::ensureApplication();
    QLoggingCategory::setFilterRules(QStringLiteral("quorvex.rules*=false"));
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quorvex-fuzz-rules-XXXXXX"));
    static RequestResponse* script = fuzzExchange(3);
    static RequestResponse* page = fuzzExchange(0);
    // Aborting, not returning, keeps a run without a usable folder from passing as a checked
    // input.
    if (!folder.isValid())
        std::abort();
    const QString path = folder.filePath(QStringLiteral("rules.json"));
    if (!writeRulesFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        std::abort();

    RuleManagerBackend manager(path, QString(), nullptr);
    const QVariantMap edited = manager.loadRules(path);
    // The comparison works both ways: a refusal must not carry the "rules" key, not even with an
    // empty list, and a success must carry it even when there are no rules.
    FUZZ_CHECK(edited.value(QStringLiteral("ok")).toBool() == edited.contains(QStringLiteral("rules")),
               "the manager returns rules exactly when it loads");
    if (edited.value(QStringLiteral("ok")).toBool()) {
        const QVariantList rules = edited.value(QStringLiteral("rules")).toList();
        const QString saved = folder.filePath(QStringLiteral("saved.json"));
        FUZZ_CHECK(manager.saveRules(saved, rules).value(QStringLiteral("ok")).toBool(),
                   "the manager saves what it loaded");
        const QVariantMap again = manager.loadRules(saved);
        FUZZ_CHECK(again.value(QStringLiteral("ok")).toBool() &&
                       again.value(QStringLiteral("rules")).toList().size() == rules.size(),
                   "the manager loads what it saved");
    }

    ZOLTRuleEngine engine(path, nullptr);
    const bool loaded = engine.load();
    FUZZ_CHECK(loaded == engine.lastLoadError().isEmpty(), "a load fails exactly when it reports an error");
    FUZZ_CHECK(loaded || engine.lastLoadError().startsWith(path + QStringLiteral(": ")),
               "a refusal names the rules file");
    // The engine was built in this run, so there is no earlier rule set that a refused load could
    // have kept, and zero is the only right count.
    FUZZ_CHECK(loaded || engine.ruleCount() == 0, "a refused first load leaves no rules");
    FUZZ_CHECK(engine.ruleRows().size() == engine.ruleCount(), "one row per rule");
    if (!loaded)
        return 0;
    engine.setPageContext({{QStringLiteral("page_title"), QStringLiteral("t")}});
    for (const bool body : {false, true}) {
        engine.evaluateRequest(script, body);
        engine.evaluateResponse(script, body);
    }
    engine.evaluatePageLoad(page);
    (void)engine.hasPotentialResponseBodyTransforms(page);
    const QJsonObject context = ZOLTRuleEngine::responseContext(page, true);
    // Both bounds are inclusive: 27 scopes times 4 directions make 108 evaluations of the same
    // context.
    for (qint32 scope = 0; scope <= 26; ++scope) {
        for (qint32 direction = 0; direction <= 3; ++direction)
            engine.evaluate(ZOLTRuleScope(scope), ZOLTRuleDirection(direction), context);
    }
    return 0;
}
