#include "core/rules/JsonLogic.h"

#include "core/rules/JsonLogicValues.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace json_logic {

namespace {

using nlohmann::json;
using Values = std::vector<json>;
using Standard = json (*)(const Values& values, const json& data);

// Nesting of the evaluations running on this thread, re-entrant calls included.
thread_local int logicDepth = 0;

class LogicDepthGuard
{
public:
    LogicDepthGuard()
    {
        if (logicDepth >= JsonLogic::MaximumDepth)
            throw std::runtime_error("JsonLogic expression is nested too deeply");
        ++logicDepth;
    }
    ~LogicDepthGuard() { --logicDepth; }
    LogicDepthGuard(const LogicDepthGuard&) = delete;
    LogicDepthGuard& operator=(const LogicDepthGuard&) = delete;
};

// A missing operand is JavaScript's undefined: null where a value is needed.
const json& logicOperand(const Values& values, size_t index)
{
    static const json Undefined;
    return index < values.size() ? values[index] : Undefined;
}

json logicVar(const Values& values, const json& data)
{
    const json notFound = values.size() > 1 ? values[1] : json();
    if (values.empty() || values[0].is_null() ||
        (values[0].is_string() && values[0].get_ref<const std::string&>().empty()))
        return data;
    const std::string path = values::toText(values[0]);
    const json* current = &data;
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        const std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (current->is_object()) {
            const auto found = current->find(key);
            if (found == current->end())
                return notFound;
            current = &*found;
        } else if (current->is_array()) {
            // Only the canonical decimal form names an element, as in JavaScript.
            if (key.empty() || key.size() > 18 || key.find_first_not_of("0123456789") != std::string::npos ||
                (key.size() > 1 && key[0] == '0'))
                return notFound;
            const size_t index = std::stoull(key);
            if (index >= current->size())
                return notFound;
            current = &(*current)[index];
        } else {
            return notFound;
        }
        if (dot == std::string::npos)
            return *current;
        if (current->is_null())
            return notFound;
        start = dot + 1;
    }
}

json logicMissing(const Values& values, const json& data)
{
    const Values keys = !values.empty() && values[0].is_array() ? Values(values[0].begin(), values[0].end()) : values;
    json missing = json::array();
    for (const json& key : keys) {
        const json value = logicVar({key}, data);
        if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty()))
            missing.push_back(key);
    }
    return missing;
}

json logicMissingSome(const Values& values, const json& data)
{
    const json& options = logicOperand(values, 1);
    const Values keys = options.is_array() ? Values(options.begin(), options.end()) : Values();
    const json missing = logicMissing({json(keys)}, data);
    const double present = double(keys.size()) - double(missing.size());
    if (present >= values::toNumber(logicOperand(values, 0)))
        return json::array();
    return missing;
}

json logicIn(const Values& values, const json&)
{
    const json& needle = logicOperand(values, 0);
    const json& haystack = logicOperand(values, 1);
    if (haystack.is_string())
        return haystack.get_ref<const std::string&>().find(values::toText(needle)) != std::string::npos;
    if (haystack.is_array()) {
        for (const json& element : haystack) {
            if (values::strictEquals(element, needle))
                return true;
        }
    }
    return false;
}

json logicCat(const Values& values, const json&)
{
    std::string text;
    for (const json& value : values)
        text += values::toText(value);
    return text;
}

// substr(source, start[, length]), a negative length counting from the end,
// on UTF-16 code units as in JavaScript.
json logicSubstr(const Values& values, const json&)
{
    const std::string source = values::toText(logicOperand(values, 0));
    const QString text = QString::fromUtf8(source.data(), qsizetype(source.size()));
    const double size = double(text.size());
    double start = values::toInteger(values::toNumber(logicOperand(values, 1)));
    start = start < 0 ? std::max(size + start, 0.0) : std::min(start, size);
    double length = size - start;
    if (values.size() > 2 && !values[2].is_null()) {
        const double requested = values::toInteger(values::toNumber(values[2]));
        length = requested < 0 ? std::max(length + requested, 0.0) : std::min(requested, length);
    }
    return text.mid(qsizetype(start), qsizetype(length)).toStdString();
}

json logicMerge(const Values& values, const json&)
{
    json merged = json::array();
    for (const json& value : values) {
        if (value.is_array()) {
            for (const json& element : value)
                merged.push_back(element);
        } else {
            merged.push_back(value);
        }
    }
    return merged;
}

json logicPlus(const Values& values, const json&)
{
    double sum = 0;
    for (const json& value : values)
        sum += values::parseFloat(value);
    return values::numberValue(sum);
}

json logicTimes(const Values& values, const json&)
{
    if (values.empty())
        throw std::runtime_error("\"*\" needs at least one operand");
    if (values.size() == 1)
        return values[0];
    double product = values::parseFloat(values[0]);
    for (size_t i = 1; i < values.size(); ++i)
        product *= values::parseFloat(values[i]);
    return values::numberValue(product);
}

json logicMinus(const Values& values, const json&)
{
    const double a = values::toNumber(logicOperand(values, 0));
    if (values.size() < 2)
        return values::numberValue(-a);
    return values::numberValue(a - values::toNumber(values[1]));
}

json logicDivide(const Values& values, const json&)
{
    return values::numberValue(values::toNumber(logicOperand(values, 0)) / values::toNumber(logicOperand(values, 1)));
}

json logicModulo(const Values& values, const json&)
{
    return values::numberValue(
        std::fmod(values::toNumber(logicOperand(values, 0)), values::toNumber(logicOperand(values, 1))));
}

json logicExtreme(const Values& values, bool greatest)
{
    double best = greatest ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    for (const json& value : values) {
        const double number = values::toNumber(value);
        if (std::isnan(number))
            return nullptr;
        best = greatest ? std::max(best, number) : std::min(best, number);
    }
    return values::numberValue(best);
}

json logicMax(const Values& values, const json&)
{
    return logicExtreme(values, true);
}

json logicMin(const Values& values, const json&)
{
    return logicExtreme(values, false);
}

// "<" and "<=" with a third operand test that the second lies between.
json logicLess(const Values& values, const json&)
{
    if (values.size() < 2)
        return false;
    if (values.size() == 2 || values[2].is_null())
        return values::lessThan(values[0], values[1]);
    return values::lessThan(values[0], values[1]) && values::lessThan(values[1], values[2]);
}

json logicLessOrEqual(const Values& values, const json&)
{
    if (values.size() < 2)
        return false;
    if (values.size() == 2 || values[2].is_null())
        return values::lessOrEqual(values[0], values[1]);
    return values::lessOrEqual(values[0], values[1]) && values::lessOrEqual(values[1], values[2]);
}

json logicGreater(const Values& values, const json&)
{
    return values.size() >= 2 && values::lessThan(values[1], values[0]);
}

json logicGreaterOrEqual(const Values& values, const json&)
{
    return values.size() >= 2 && values::lessOrEqual(values[1], values[0]);
}

json logicEquals(const Values& values, const json&)
{
    return values::looseEquals(logicOperand(values, 0), logicOperand(values, 1));
}

json logicNotEquals(const Values& values, const json&)
{
    return !values::looseEquals(logicOperand(values, 0), logicOperand(values, 1));
}

json logicStrictEquals(const Values& values, const json&)
{
    return values::strictEquals(logicOperand(values, 0), logicOperand(values, 1));
}

json logicStrictNotEquals(const Values& values, const json&)
{
    return !values::strictEquals(logicOperand(values, 0), logicOperand(values, 1));
}

json logicNot(const Values& values, const json&)
{
    return !JsonLogic::Truthy(logicOperand(values, 0));
}

json logicDoubleNot(const Values& values, const json&)
{
    return JsonLogic::Truthy(logicOperand(values, 0));
}

json logicLog(const Values& values, const json&)
{
    return logicOperand(values, 0);
}

const std::unordered_map<std::string, Standard>& standardOperations()
{
    static const std::unordered_map<std::string, Standard> table{
        {"var", logicVar},
        {"missing", logicMissing},
        {"missing_some", logicMissingSome},
        {"==", logicEquals},
        {"!=", logicNotEquals},
        {"===", logicStrictEquals},
        {"!==", logicStrictNotEquals},
        {"!", logicNot},
        {"!!", logicDoubleNot},
        {"<", logicLess},
        {"<=", logicLessOrEqual},
        {">", logicGreater},
        {">=", logicGreaterOrEqual},
        {"max", logicMax},
        {"min", logicMin},
        {"+", logicPlus},
        {"-", logicMinus},
        {"*", logicTimes},
        {"/", logicDivide},
        {"%", logicModulo},
        {"in", logicIn},
        {"cat", logicCat},
        {"substr", logicSubstr},
        {"merge", logicMerge},
        {"log", logicLog},
    };
    return table;
}

const json& rawOperand(const json& operands, size_t index)
{
    static const json Undefined;
    return index < operands.size() ? operands[index] : Undefined;
}

} // namespace

JsonLogic& JsonLogic::GetInstance()
{
    static JsonLogic instance;
    return instance;
}

bool JsonLogic::Truthy(const json& value)
{
    switch (value.type()) {
    case json::value_t::null:
        return false;
    case json::value_t::boolean:
        return value.get<bool>();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: {
        const double number = values::toNumber(value);
        return number != 0 && !std::isnan(number);
    }
    case json::value_t::string:
        return !value.get_ref<const std::string&>().empty();
    case json::value_t::array:
        return !value.empty();
    default:
        return true;
    }
}

void JsonLogic::AddOperation(const std::string& name, Operation operation)
{
    std::unique_lock lock(m_operationsLock);
    m_operations[name] = std::move(operation);
}

bool JsonLogic::findOperation(const std::string& name, Operation* operation) const
{
    std::shared_lock lock(m_operationsLock);
    const auto found = m_operations.find(name);
    if (found == m_operations.end())
        return false;
    *operation = found->second;
    return true;
}

json JsonLogic::Apply(const json& logic, const json& data) const
{
    LogicDepthGuard depth;
    if (logic.is_array()) {
        json results = json::array();
        for (const json& element : logic)
            results.push_back(Apply(element, data));
        return results;
    }
    if (!logic.is_object() || logic.size() != 1)
        return logic;

    const std::string& name = logic.begin().key();
    const json& written = logic.begin().value();
    json wrapped;
    if (!written.is_array())
        wrapped = json::array({written});
    const json& operands = written.is_array() ? written : wrapped;

    Operation added;
    if (findOperation(name, &added))
        return added(operands, data);

    if (name == "if" || name == "?:") {
        size_t i = 0;
        for (; i + 1 < operands.size(); i += 2) {
            if (Truthy(Apply(operands[i], data)))
                return Apply(operands[i + 1], data);
        }
        return i < operands.size() ? Apply(operands[i], data) : json();
    }
    if (name == "and" || name == "or") {
        const bool conjunction = name == "and";
        json current;
        for (const json& operand : operands) {
            current = Apply(operand, data);
            if (Truthy(current) != conjunction)
                return current;
        }
        return current;
    }
    if (name == "filter" || name == "map" || name == "all" || name == "some" || name == "none") {
        const json scoped = Apply(rawOperand(operands, 0), data);
        const json& scopedLogic = rawOperand(operands, 1);
        if (name == "all") {
            if (!scoped.is_array() || scoped.empty())
                return false;
            for (const json& element : scoped) {
                if (!Truthy(Apply(scopedLogic, element)))
                    return false;
            }
            return true;
        }
        json results = json::array();
        if (!scoped.is_array())
            return name == "some" ? json(false) : (name == "none" ? json(true) : results);
        for (const json& element : scoped) {
            if (name == "map") {
                results.push_back(Apply(scopedLogic, element));
            } else if (Truthy(Apply(scopedLogic, element))) {
                if (name == "some")
                    return true;
                results.push_back(element);
            }
        }
        if (name == "some")
            return false;
        if (name == "none")
            return results.empty();
        return results;
    }
    if (name == "reduce") {
        const json scoped = Apply(rawOperand(operands, 0), data);
        const json& scopedLogic = rawOperand(operands, 1);
        json accumulator = operands.size() > 2 ? Apply(operands[2], data) : json();
        if (!scoped.is_array())
            return accumulator;
        for (const json& element : scoped)
            accumulator = Apply(scopedLogic, json{{"current", element}, {"accumulator", accumulator}});
        return accumulator;
    }

    const auto standard = standardOperations().find(name);
    if (standard == standardOperations().end())
        throw std::runtime_error("Unrecognized operation " + name);
    Values values;
    values.reserve(operands.size());
    for (const json& operand : operands)
        values.push_back(Apply(operand, data));
    return standard->second(values, data);
}

} // namespace json_logic
