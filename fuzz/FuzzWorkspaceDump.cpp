// Two readings of outside bytes by a workspace's traffic table. A captured
// document becomes one string literal of the text page's script, whatever it
// holds: the literal parses as exactly one JSON string, whose value is the
// document without backslash-quote pairs and line breaks. The user's script
// result gives its bytes as text unless it is an object with
// "result_content", and alerts only then.

#include "fuzz/FuzzTarget.h"

#include "core/traffic/TableRequestResponse.h"
#include "core/workspace/ScriptResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QUORVEX_FUZZ_TARGET(fuzzWorkspaceDump)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString literal = TableRequestResponse::documentLiteral(bytes);
    FUZZ_CHECK(literal.size() >= 2 && literal.startsWith(QLatin1Char('"')) && literal.endsWith(QLatin1Char('"')),
               "the literal is not quoted");
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson("[" + literal.toUtf8() + "]", &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError && parsed.array().size() == 1 && parsed.array().at(0).isString(),
               "the literal is not one string");
    QString value = QString::fromUtf8(bytes);
    value.remove(QStringLiteral("\\\""));
    value.remove(QLatin1Char('\n'));
    value.remove(QLatin1Char('\r'));
    FUZZ_CHECK(parsed.array().at(0).toString() == value, "the literal's value differs from the document's");
    FUZZ_CHECK(!literal.contains(QLatin1Char('\n')) && !literal.contains(QLatin1Char('\r')),
               "the literal holds a line break");

    const ScriptResult result = ScriptResult::parse(bytes);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const bool answer = document.isObject() && document.object().contains(QStringLiteral("result_content"));
    if (!answer) {
        FUZZ_CHECK(result.text == QString::fromUtf8(bytes), "a plain result was changed");
        FUZZ_CHECK(result.alerts.isEmpty(), "alerts raised without a result document");
    } else {
        FUZZ_CHECK(result.alerts.size() <= document.object().value(QStringLiteral("alerts")).toArray().size(),
                   "more alerts than the document asks for");
    }
    return 0;
}
