// The body transformer: the options of the translate actions, specs made from
// them, the text types, and transforms of a text in memory.

#include "core/rules/ZOLTBodyTransformer.h"

#include "core/rules/ZOLTRuleEngine.h"
#include "core/rules/ZOLTStreamingTextTransform.h"

#include <QJsonValue>
#include <QRegularExpression>

namespace {

bool refuseTransform(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

QString normalizedTransformMode(const QJsonObject& options)
{
    const QJsonValue mode = options.value(QLatin1String("mode"));
    return (mode.isString() ? mode.toString() : QStringLiteral("exact")).trimmed().toLower();
}

} // namespace

QVariantMap ZOLTBodyTransformSpec::toVariantMap() const
{
    return {{QStringLiteral("ruleId"), ruleId},
            {QStringLiteral("ruleName"), ruleName},
            {QStringLiteral("action"), action},
            {QStringLiteral("priority"), priority},
            {QStringLiteral("mode"), mode == Regex ? QStringLiteral("regex") : QStringLiteral("exact")},
            {QStringLiteral("pattern"), pattern},
            {QStringLiteral("replacement"), replacement},
            {QStringLiteral("caseSensitive"), caseSensitive}};
}

bool ZOLTBodyTransformer::validateOptions(const QJsonObject& options, QString* error)
{
    const QJsonValue mode = options.value("mode");
    if (options.contains("mode") && !mode.isString())
        return refuseTransform(error, "mode must be a string");
    const QString modeText = normalizedTransformMode(options);
    if (modeText != "exact" && modeText != "regex")
        return refuseTransform(error, "mode must be exact or regex");
    const QJsonValue pattern = options.value("pattern");
    if (!pattern.isString())
        return refuseTransform(error, "pattern must be a string");
    if (pattern.toString().isEmpty())
        return refuseTransform(error, "pattern must not be empty");
    if (options.contains("replacement") && !options.value("replacement").isString())
        return refuseTransform(error, "replacement must be a string");
    const QJsonValue caseSensitive = options.value("case_sensitive");
    if (options.contains("case_sensitive") && !caseSensitive.isBool())
        return refuseTransform(error, "case_sensitive must be a boolean");
    if (modeText == "regex") {
        QRegularExpression expression(pattern.toString());
        if (!caseSensitive.toBool(true))
            expression.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        if (!expression.isValid())
            return refuseTransform(error, QStringLiteral("regex is invalid: %1").arg(expression.errorString()));
        if (expression.match(QString()).hasMatch())
            return refuseTransform(error, "regex patterns that match an empty string are not supported");
    }
    return true;
}

bool ZOLTBodyTransformer::parseSpec(const ZOLTRuleMatch& match, const ZOLTRuleAction& action,
                                    ZOLTBodyTransformSpec* spec, QString* error)
{
    if (!spec)
        return refuseTransform(error, QStringLiteral("Transform output is unavailable"));
    QString fault;
    if (!validateOptions(action.options, &fault))
        return refuseTransform(error, fault);
    spec->ruleId = match.ruleId;
    spec->ruleName = match.ruleName;
    spec->priority = match.priority;
    spec->action = ZOLTRuleEngine::actionTypeToString(action.type);
    spec->mode = normalizedTransformMode(action.options) == QLatin1String("regex") ? ZOLTBodyTransformSpec::Regex
                                                                                   : ZOLTBodyTransformSpec::Exact;
    spec->pattern = action.options.value(QLatin1String("pattern")).toString();
    spec->replacement = action.options.value(QLatin1String("replacement")).toString();
    spec->caseSensitive = action.options.value(QLatin1String("case_sensitive")).toBool(true);
    return true;
}

bool ZOLTBodyTransformer::isTextContentType(const QString& contentType)
{
    const QString type = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return type.startsWith(QLatin1String("text/")) || type.contains(QLatin1String("json")) ||
           type.contains(QLatin1String("xml")) || type.contains(QLatin1String("javascript")) ||
           type == QLatin1String("application/x-www-form-urlencoded") || type == QLatin1String("application/graphql");
}

ZOLTBodyTransformResult ZOLTBodyTransformer::transformText(const QString& input,
                                                           const QList<ZOLTBodyTransformSpec>& specs, QString* output)
{
    ZOLTBodyTransformResult result;
    result.inputBytes = input.toUtf8().size();
    if (!output) {
        result.error = QStringLiteral("Transform output is unavailable");
        return result;
    }
    QString current = input;
    for (const ZOLTBodyTransformSpec& spec : specs) {
        if (spec.pattern.isEmpty()) {
            result.error = QStringLiteral("Transform pattern must not be empty");
            return result;
        }
        ZOLTStreamingTextTransform transform(spec);
        transform.pending = current;
        QString next;
        const auto append = [&next](QStringView piece) {
            next.append(piece);
            return true;
        };
        if (!transform.consume(true, append, &result.error))
            return result;
        result.replacements += transform.replacements;
        current = next;
    }
    result.outputBytes = current.toUtf8().size();
    result.changed = current != input;
    result.ok = true;
    *output = current;
    return result;
}

QVariantList ZOLTBodyTransformer::toVariantList(const QList<ZOLTBodyTransformSpec>& specs)
{
    QVariantList list;
    list.reserve(specs.size());
    for (const ZOLTBodyTransformSpec& spec : specs)
        list.append(spec.toVariantMap());
    return list;
}

ZOLTStreamingTextTransform::ZOLTStreamingTextTransform(const ZOLTBodyTransformSpec& spec) : m_spec(spec)
{
    if (spec.mode == ZOLTBodyTransformSpec::Regex)
        m_expression = QRegularExpression(spec.pattern, spec.caseSensitive ? QRegularExpression::NoPatternOption
                                                                           : QRegularExpression::CaseInsensitiveOption);
}

bool ZOLTStreamingTextTransform::consume(bool final, const Sink& sink, QString* error)
{
    return m_spec.mode == ZOLTBodyTransformSpec::Regex ? consumeRegex(final, sink, error) : consumeExact(final, sink);
}

bool ZOLTStreamingTextTransform::consumeExact(bool final, const Sink& sink)
{
    const Qt::CaseSensitivity sensitivity = m_spec.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QStringView text(pending);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype found = text.indexOf(m_spec.pattern, pos, sensitivity);
        if (found < 0)
            break;
        if (!sink(text.sliced(pos, found - pos)) || !sink(m_spec.replacement))
            return false;
        ++replacements;
        pos = found + m_spec.pattern.size();
    }
    const qsizetype rest = text.size() - pos;
    const qsizetype keep = final ? 0 : std::min(rest, m_spec.pattern.size() - 1);
    if (rest - keep > 0 && !sink(text.sliced(pos, rest - keep)))
        return false;
    pending = pending.right(keep);
    return true;
}

bool ZOLTStreamingTextTransform::consumeRegex(bool final, const Sink& sink, QString* error)
{
    // A partial match that could still grow keeps its text pending (a greedy
    // match across a piece border is then made once, as over the whole text).
    const QRegularExpression::MatchType type =
        final ? QRegularExpression::NormalMatch : QRegularExpression::PartialPreferFirstMatch;
    const QStringView text(pending);
    qsizetype pos = 0;
    for (;;) {
        const QRegularExpressionMatch match = m_expression.match(pending, pos, type);
        if (match.hasMatch()) {
            const qsizetype start = match.capturedStart(0);
            const qsizetype length = match.capturedLength(0);
            if (length == 0) {
                if (error)
                    *error = QStringLiteral("Regex patterns that match an empty string are not supported");
                return false;
            }
            if (!sink(text.sliced(pos, start - pos)) || !sink(m_spec.replacement))
                return false;
            ++replacements;
            pos = start + length;
            continue;
        }
        if (!final && match.hasPartialMatch()) {
            const qsizetype start = match.capturedStart(0);
            if (start > pos && !sink(text.sliced(pos, start - pos)))
                return false;
            pending = pending.mid(start);
            return true;
        }
        break;
    }
    if (pos < text.size() && !sink(text.sliced(pos)))
        return false;
    pending.clear();
    return true;
}
