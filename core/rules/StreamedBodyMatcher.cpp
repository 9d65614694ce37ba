// The streamed body matcher: registration of the body predicates of rule
// conditions, consumption of a body chunk by chunk, and resolution of the
// conditions against what was seen.

#include "core/rules/StreamedBodyMatcher.h"

#include "core/rules/ZOLTRuleSupport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The parts of an object {op: [a0, a1]}; false for any other shape.
bool binaryOperation(const QJsonObject& object, QString* op, QJsonValue* first, QJsonValue* second)
{
    if (object.size() != 1)
        return false;
    const QJsonValue operands = object.begin().value();
    if (!operands.isArray() || operands.toArray().size() != 2)
        return false;
    *op = object.begin().key();
    *first = operands.toArray().at(0);
    *second = operands.toArray().at(1);
    return true;
}

bool isEqualityOperator(const QString& op)
{
    return op == QLatin1String("==") || op == QLatin1String("!=");
}

// Whether the body consumed equals the constant.
bool bodyEquals(const StreamedBodyMatcher& matcher, const QString& constant)
{
    const QByteArray bytes = constant.toUtf8();
    return qint64(bytes.size()) == matcher.totalBytes && bytes.size() == matcher.prefix.size() &&
           matcher.prefix == bytes;
}

} // namespace

void StreamedBodyMatcher::registerEquals(const QString& constant)
{
    prefixLimit = std::max(prefixLimit, qint64(constant.toUtf8().size()));
}

void StreamedBodyMatcher::registerStartsWith(const QString& constant)
{
    registerEquals(constant);
}

void StreamedBodyMatcher::registerEndsWith(const QString& constant)
{
    suffixLimit = std::max(suffixLimit, qint64(constant.toUtf8().size()));
}

void StreamedBodyMatcher::registerContains(const QString& constant)
{
    const QByteArray needle = constant.toUtf8();
    if (containsStates.contains(needle))
        return;
    ContainsState state;
    state.needle = needle;
    state.found = needle.isEmpty();
    state.failure.resize(needle.size());
    qint64 k = 0;
    for (qsizetype i = 1; i < needle.size(); ++i) {
        while (k > 0 && needle.at(i) != needle.at(k))
            k = state.failure.at(k - 1);
        if (needle.at(i) == needle.at(k))
            ++k;
        state.failure[i] = k;
    }
    containsStates.insert(needle, state);
}

void StreamedBodyMatcher::registerRegex(const QString& pattern)
{
    if (regexStates.contains(pattern))
        return;
    RegexState state;
    if (pattern.size() <= LongestPattern && !ZOLTRuleSupport::nestedQuantifierGuard().match(pattern).hasMatch()) {
        state.regex = QRegularExpression(pattern, QRegularExpression::DontCaptureOption |
                                                      QRegularExpression::UseUnicodePropertiesOption);
        state.valid = state.regex.isValid();
    }
    regexStates.insert(pattern, state);
}

void StreamedBodyMatcher::consume(QByteArrayView chunk)
{
    if (chunk.isEmpty())
        return;
    if (prefix.size() < prefixLimit)
        prefix.append(chunk.first(std::min(qsizetype(prefixLimit - prefix.size()), chunk.size())));
    if (suffixLimit > 0) {
        suffix.append(chunk);
        if (suffix.size() > suffixLimit)
            suffix.remove(0, suffix.size() - qsizetype(suffixLimit));
    }
    for (ContainsState& state : containsStates) {
        if (state.found || state.needle.isEmpty())
            continue;
        const char* needle = state.needle.constData();
        const qint64 length = state.needle.size();
        for (const char byte : chunk) {
            while (state.matched > 0 && byte != needle[state.matched])
                state.matched = state.failure.at(state.matched - 1);
            if (byte == needle[state.matched])
                ++state.matched;
            if (state.matched == length) {
                state.found = true;
                break;
            }
        }
    }
    if (!regexStates.isEmpty()) {
        const QString text = decoder.decode(chunk);
        for (RegexState& state : regexStates) {
            if (!state.valid || state.matched || state.exhausted)
                continue;
            state.buffer.append(text);
            const QRegularExpressionMatch match =
                state.regex.match(state.buffer, 0, QRegularExpression::PartialPreferCompleteMatch);
            if (match.hasMatch()) {
                state.matched = true;
            } else if (match.hasPartialMatch()) {
                const qsizetype start = match.capturedStart(0);
                if (start > 0)
                    state.buffer.remove(0, start);
            } else if (state.buffer.size() > RegexCarryWindow) {
                state.buffer.remove(0, state.buffer.size() - RegexCarryWindow);
            }
            if (state.buffer.size() > RegexCarryWindow) {
                state.buffer = QString();
                state.exhausted = true;
            }
        }
    }
    totalBytes += chunk.size();
}

bool isBodyVariable(const QJsonValue& node, const QString& variable)
{
    if (!node.isObject())
        return false;
    const QJsonObject object = node.toObject();
    if (object.size() != 1 || object.begin().key() != QLatin1String("var"))
        return false;
    const QJsonValue name = object.begin().value();
    return name.isString() && name.toString() == variable;
}

bool referencesBodyVariable(const QJsonValue& node, const QString& variable)
{
    if (isBodyVariable(node, variable))
        return true;
    if (node.isArray()) {
        const QJsonArray array = node.toArray();
        for (const QJsonValue& element : array) {
            if (referencesBodyVariable(element, variable))
                return true;
        }
    } else if (node.isObject()) {
        const QJsonObject object = node.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (referencesBodyVariable(member.value(), variable))
                return true;
        }
    }
    return false;
}

void registerBodyPredicates(const QJsonValue& conditions, const QString& variable, StreamedBodyMatcher* matcher)
{
    if (conditions.isArray()) {
        const QJsonArray array = conditions.toArray();
        for (const QJsonValue& element : array)
            registerBodyPredicates(element, variable, matcher);
        return;
    }
    if (!conditions.isObject())
        return;
    const QJsonObject object = conditions.toObject();
    QString op;
    QJsonValue first;
    QJsonValue second;
    if (binaryOperation(object, &op, &first, &second)) {
        if (op == QLatin1String("in") && first.isString() && isBodyVariable(second, variable)) {
            matcher->registerContains(first.toString());
            return;
        }
        if (isBodyVariable(first, variable) && second.isString()) {
            const QString constant = second.toString();
            if (op == QLatin1String("starts_with")) {
                matcher->registerStartsWith(constant);
                return;
            }
            if (op == QLatin1String("ends_with")) {
                matcher->registerEndsWith(constant);
                return;
            }
            if (op == QLatin1String("regex")) {
                matcher->registerRegex(constant);
                return;
            }
            if (isEqualityOperator(op)) {
                matcher->registerEquals(constant);
                return;
            }
        }
        if (first.isString() && isBodyVariable(second, variable) && isEqualityOperator(op)) {
            matcher->registerEquals(first.toString());
            return;
        }
    }
    for (auto member = object.begin(); member != object.end(); ++member)
        registerBodyPredicates(member.value(), variable, matcher);
}

QJsonValue resolveBodyPredicates(const QJsonValue& node, const QString& variable, const StreamedBodyMatcher& matcher,
                                 bool* ok)
{
    if (!*ok)
        return false;
    if (isBodyVariable(node, variable))
        return matcher.totalBytes > 0;
    if (node.isArray()) {
        QJsonArray resolved;
        const QJsonArray array = node.toArray();
        for (const QJsonValue& element : array)
            resolved.append(resolveBodyPredicates(element, variable, matcher, ok));
        return resolved;
    }
    if (!node.isObject())
        return node;
    const QJsonObject object = node.toObject();
    QString op;
    QJsonValue first;
    QJsonValue second;
    if (binaryOperation(object, &op, &first, &second)) {
        if (op == QLatin1String("in") && first.isString() && isBodyVariable(second, variable)) {
            const auto state = matcher.containsStates.constFind(first.toString().toUtf8());
            return state != matcher.containsStates.constEnd() && state->found;
        }
        if (isBodyVariable(first, variable) && second.isString()) {
            const QString constant = second.toString();
            if (op == QLatin1String("starts_with"))
                return matcher.prefix.startsWith(constant.toUtf8());
            if (op == QLatin1String("ends_with"))
                return matcher.suffix.endsWith(constant.toUtf8());
            if (op == QLatin1String("regex")) {
                const auto state = matcher.regexStates.constFind(constant);
                return state != matcher.regexStates.constEnd() && state->valid && (state->matched || state->exhausted);
            }
        }
        if (isEqualityOperator(op)) {
            const bool bodyFirst = isBodyVariable(first, variable) && second.isString();
            const bool bodySecond = first.isString() && isBodyVariable(second, variable);
            if (bodyFirst || bodySecond) {
                const bool equal = bodyEquals(matcher, (bodyFirst ? second : first).toString());
                return op == QLatin1String("==") ? equal : !equal;
            }
        }
    }
    if (referencesBodyVariable(object, variable)) {
        const QString name = object.size() == 1 ? object.begin().key() : QString();
        if (name != QLatin1String("and") && name != QLatin1String("or") && name != QLatin1String("!") &&
            name != QLatin1String("if")) {
            *ok = false;
            return false;
        }
    }
    QJsonObject resolved;
    for (auto member = object.begin(); member != object.end(); ++member)
        resolved.insert(member.key(), resolveBodyPredicates(member.value(), variable, matcher, ok));
    return resolved;
}
