// The body transformer: hostile transform options over a hostile body. The
// bytes up to the first NUL are a JSON list of action options, the rest is
// the body. Checking, text transforms and file transforms must not crash; an
// exact, case-sensitive transform of a UTF-8 body gives the same bytes from
// the file as from the text.

#include "fuzz/FuzzTarget.h"

#include "core/rules/ZOLTBodyTransformer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

QUORVEX_FUZZ_TARGET(fuzzBodyTransformer)
{
    Fuzz::ensureApplication();
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quorvex-fuzz-transform-XXXXXX"));
    if (!folder.isValid())
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    if (split < 0)
        return 0;
    const QByteArray body = bytes.mid(split + 1);
    QList<ZOLTBodyTransformSpec> specs;
    bool allExact = true;
    const QJsonArray list = QJsonDocument::fromJson(bytes.left(split)).array();
    for (const QJsonValue& options : list) {
        ZOLTRuleAction action;
        action.type = ZOLTRuleActionType::TranslateOnReceive;
        action.options = options.toObject();
        ZOLTBodyTransformSpec spec;
        QString error;
        const bool parsed = ZOLTBodyTransformer::parseSpec({"r", "rule", 1, {}, {}}, action, &spec, &error);
        FUZZ_CHECK(parsed == ZOLTBodyTransformer::validateOptions(action.options), "a spec exactly for valid options");
        FUZZ_CHECK(parsed || !error.isEmpty(), "a refusal says why");
        if (!parsed)
            continue;
        allExact = allExact && spec.mode == ZOLTBodyTransformSpec::Exact && spec.caseSensitive &&
                   QStringView(spec.pattern).isValidUtf16() && QStringView(spec.replacement).isValidUtf16();
        specs.append(spec);
    }

    const QString text = QString::fromUtf8(body);
    // Valid UTF-8 exactly when it comes back unchanged (also no sequence cut off at the end).
    const bool utf8 = text.toUtf8() == body;
    QString output;
    const ZOLTBodyTransformResult textResult = ZOLTBodyTransformer::transformText(text, specs, &output);
    FUZZ_CHECK(textResult.ok || !textResult.error.isEmpty(), "a failed text transform says why");

    const QString input = folder.filePath(QStringLiteral("body"));
    const QString target = folder.filePath(QStringLiteral("out"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(body) != body.size())
        std::abort();
    file.close();
    const ZOLTBodyTransformResult fileResult =
        ZOLTBodyTransformer::transformFile(input, target, QStringLiteral("text/plain"), specs);
    FUZZ_CHECK(fileResult.ok || !fileResult.error.isEmpty(), "a failed file transform says why");
    FUZZ_CHECK(fileResult.inputBytes == body.size(), "the input size is reported");
    if (fileResult.ok && textResult.ok && allExact && utf8) {
        QFile written(target);
        FUZZ_CHECK(written.open(QIODevice::ReadOnly) && written.readAll() == output.toUtf8(),
                   "the byte pass writes what the text transform gives");
        FUZZ_CHECK(fileResult.replacements == textResult.replacements, "both count the same replacements");
    }
    return 0;
}
