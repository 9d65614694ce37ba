// The engine's bridge to the JsonLogic evaluator and the three operations it
// adds: "starts_with", "ends_with" and "regex".

#include "core/rules/JsonLogic.h"
#include "core/rules/ZOLTRuleSupport.h"

#include <QRecursiveMutex>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <mutex>

namespace {

using nlohmann::json;

constexpr size_t LongestRegexPatternBytes = 1024;
constexpr size_t LongestRegexTextBytes = 65536;

QRecursiveMutex& jsonLogicMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

bool jsonValueToString(const json& value, std::string* text)
{
    if (!value.is_string())
        return false;
    *text = value.get<std::string>();
    return true;
}

// Both operands of a two-operand text operation, each evaluated against the
// data; false when there are not exactly two or one is not a text.
bool textOperands(const json& arguments, const json& data, std::string* first, std::string* second)
{
    if (!arguments.is_array() || arguments.size() != 2)
        return false;
    if (!jsonValueToString(ZOLTRuleSupport::applyJsonLogic(arguments[0], data), first))
        return false;
    return jsonValueToString(ZOLTRuleSupport::applyJsonLogic(arguments[1], data), second);
}

json operationStartsWith(const json& arguments, const json& data)
{
    std::string text;
    std::string prefix;
    if (!textOperands(arguments, data, &text, &prefix))
        return false;
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

json operationEndsWith(const json& arguments, const json& data)
{
    std::string text;
    std::string suffix;
    if (!textOperands(arguments, data, &text, &suffix))
        return false;
    return suffix.size() <= text.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

json operationRegex(const json& arguments, const json& data)
{
    std::string text;
    std::string pattern;
    if (!textOperands(arguments, data, &text, &pattern))
        return false;
    if (pattern.size() > LongestRegexPatternBytes)
        return false;
    const QString patternText = QString::fromUtf8(pattern.data(), qsizetype(pattern.size()));
    if (ZOLTRuleSupport::nestedQuantifierGuard().match(patternText).hasMatch())
        return false;
    const QRegularExpression expression(patternText, QRegularExpression::DontCaptureOption |
                                                         QRegularExpression::UseUnicodePropertiesOption);
    if (!expression.isValid())
        return false;
    const QString subject = QString::fromUtf8(text.data(), qsizetype(std::min(text.size(), LongestRegexTextBytes)));
    return expression.match(subject).hasMatch();
}

} // namespace

namespace ZOLTRuleSupport {

const QRegularExpression& nestedQuantifierGuard()
{
    static const QRegularExpression guard(
        QStringLiteral(R"guard(\([^)]*[\+\*][^)]*\)\s*(?:[\+\*]|\{\d+(?:,\d*)?\}))guard"));
    return guard;
}

json applyJsonLogic(const json& logic, const json& data)
{
    QMutexLocker locker(&jsonLogicMutex());
    return json_logic::JsonLogic::GetInstance().Apply(logic, data);
}

void registerExtendedJsonLogicOperations()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        json_logic::JsonLogic& logic = json_logic::JsonLogic::GetInstance();
        logic.AddOperation("starts_with", operationStartsWith);
        logic.AddOperation("ends_with", operationEndsWith);
        logic.AddOperation("regex", operationRegex);
    });
}

} // namespace ZOLTRuleSupport
