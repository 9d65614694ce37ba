#include "core/rules/JsonLogicValues.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace json_logic::values {

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinite = std::numeric_limits<double>::infinity();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the longest prefix of text that is a decimal literal of
// JavaScript ([+-] digits [. digits] [e [+-] digits], or [+-] Infinity), 0
// when none; its value in *number.
size_t scanDecimal(const std::string& text, double* number)
{
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    static const std::string InfinityWord = "Infinity";
    if (text.compare(at, InfinityWord.size(), InfinityWord) == 0) {
        *number = negative ? -Infinite : Infinite;
        return at + InfinityWord.size();
    }
    const size_t digitsStart = at;
    size_t integerDigits = 0;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
        ++integerDigits;
    }
    size_t fractionDigits = 0;
    if (at < text.size() && text[at] == '.') {
        size_t fraction = at + 1;
        while (fraction < text.size() && isDigit(text[fraction])) {
            ++fraction;
            ++fractionDigits;
        }
        if (integerDigits + fractionDigits > 0)
            at = fraction;
    }
    if (integerDigits + fractionDigits == 0)
        return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const size_t exponentDigits = exponent;
        while (exponent < text.size() && isDigit(text[exponent]))
            ++exponent;
        if (exponent > exponentDigits)
            at = exponent;
    }
    // from_chars knows no sign and no lone trailing point: hand it "digits.digits".
    std::string literal = text.substr(digitsStart, at - digitsStart);
    if (integerDigits == 0)
        literal.insert(0, 1, '0');
    const size_t point = literal.find('.');
    if (point != std::string::npos && (point + 1 == literal.size() || !isDigit(literal[point + 1])))
        literal.insert(point + 1, 1, '0');
    double magnitude = 0;
    const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large is infinite, too small is zero, as in JavaScript: the
        // decimal order of the first significant digit tells which.
        const size_t mark = literal.find_first_of("eE");
        const std::string mantissa = literal.substr(0, mark);
        const size_t dot = mantissa.find('.');
        const std::string whole = mantissa.substr(0, dot);
        const size_t significant = whole.find_first_not_of('0');
        long long order = 0;
        if (significant != std::string::npos) {
            order = (long long)(whole.size() - significant) - 1;
        } else {
            const std::string fraction = dot == std::string::npos ? std::string() : mantissa.substr(dot + 1);
            order = -(long long)(fraction.find_first_not_of('0')) - 1;
        }
        if (mark != std::string::npos) {
            const std::string exponent = literal.substr(mark + 1);
            const bool negativeExponent = !exponent.empty() && exponent[0] == '-';
            std::string digits = exponent.substr(exponent.find_first_of("0123456789"));
            digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
            // A long exponent decides alone.
            const long long value = digits.empty() ? 0 : (digits.size() > 9 ? 1000000000LL : std::stoll(digits));
            order += negativeExponent ? -value : value;
        }
        magnitude = order < 0 ? 0.0 : Infinite;
    } else if (result.ec != std::errc()) {
        return 0;
    }
    *number = negative ? -magnitude : magnitude;
    return at;
}

// The value of digits in a base, or NaN when a character is no such digit.
double radixValue(const std::string& digits, int base)
{
    if (digits.empty())
        return NotANumber;
    double value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= base)
            return NotANumber;
        value = value * base + digit;
    }
    return value;
}

std::string trimmedText(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed().toStdString();
}

double textToNumber(const std::string& text)
{
    const std::string trimmed = trimmedText(text);
    if (trimmed.empty())
        return 0;
    if (trimmed.size() > 2 && trimmed[0] == '0') {
        const char kind = trimmed[1];
        if (kind == 'x' || kind == 'X')
            return radixValue(trimmed.substr(2), 16);
        if (kind == 'o' || kind == 'O')
            return radixValue(trimmed.substr(2), 8);
        if (kind == 'b' || kind == 'B')
            return radixValue(trimmed.substr(2), 2);
    }
    double number = 0;
    return scanDecimal(trimmed, &number) == trimmed.size() ? number : NotANumber;
}

bool isPrimitive(const json& value)
{
    return !value.is_array() && !value.is_object();
}

// ToPrimitive: lists and objects become their text.
json primitive(const json& value)
{
    return isPrimitive(value) ? value : json(toText(value));
}

} // namespace

double toNumber(const json& value)
{
    switch (value.type()) {
    case json::value_t::null:
        return 0;
    case json::value_t::boolean:
        return value.get<bool>() ? 1 : 0;
    case json::value_t::number_integer:
        return double(value.get<std::int64_t>());
    case json::value_t::number_unsigned:
        return double(value.get<std::uint64_t>());
    case json::value_t::number_float:
        return value.get<double>();
    case json::value_t::string:
        return textToNumber(value.get_ref<const std::string&>());
    case json::value_t::array:
        return textToNumber(toText(value));
    default:
        return NotANumber;
    }
}

double parseFloat(const json& value)
{
    const std::string text = toText(value);
    const QString leading = QString::fromUtf8(text.data(), qsizetype(text.size()));
    qsizetype start = 0;
    while (start < leading.size() && leading.at(start).isSpace())
        ++start;
    const std::string rest = leading.mid(start).toStdString();
    double number = 0;
    return scanDecimal(rest, &number) > 0 ? number : NotANumber;
}

std::string numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    if (number == 0)
        return "0";
    // The shortest digits that read back, then JavaScript's Number::toString layout.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number), std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const size_t mark = scientific.find('e');
    std::string digits = scientific.substr(0, mark);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int k = int(digits.size());
    const int n = std::atoi(scientific.c_str() + mark + 1) + 1;
    std::string text = number < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        text += digits + std::string(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        text += digits.substr(0, size_t(n)) + "." + digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        text += "0." + std::string(size_t(-n), '0') + digits;
    } else {
        text += digits.substr(0, 1);
        if (k > 1)
            text += "." + digits.substr(1);
        text += (n - 1 < 0 ? "e-" : "e+") + std::to_string(std::abs(n - 1));
    }
    return text;
}

std::string toText(const json& value)
{
    switch (value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case json::value_t::number_float:
        return numberText(value.get<double>());
    case json::value_t::string:
        return value.get<std::string>();
    case json::value_t::array: {
        std::string text;
        bool first = true;
        for (const json& element : value) {
            if (!first)
                text += ',';
            first = false;
            if (!element.is_null())
                text += toText(element);
        }
        return text;
    }
    default:
        return "[object Object]";
    }
}

json numberValue(double number)
{
    if (!std::isfinite(number))
        return nullptr;
    constexpr double ExactLimit = 9007199254740992.0; // 2^53
    if (number == std::trunc(number) && std::fabs(number) <= ExactLimit)
        return std::int64_t(number);
    return number;
}

double toInteger(double number)
{
    if (std::isnan(number))
        return 0;
    return std::trunc(number);
}

bool strictEquals(const json& left, const json& right)
{
    if (left.is_number() && right.is_number()) {
        if (left.is_number_integer() && right.is_number_integer() && !left.is_number_unsigned() &&
            !right.is_number_unsigned())
            return left.get<std::int64_t>() == right.get<std::int64_t>();
        return toNumber(left) == toNumber(right);
    }
    if (left.type() != right.type())
        return false;
    switch (left.type()) {
    case json::value_t::null:
        return true;
    case json::value_t::boolean:
        return left.get<bool>() == right.get<bool>();
    case json::value_t::string:
        return left.get_ref<const std::string&>() == right.get_ref<const std::string&>();
    default:
        return false; // lists and objects: identity, never given here
    }
}

bool looseEquals(const json& left, const json& right)
{
    const bool sameKind = (left.is_number() && right.is_number()) || left.type() == right.type();
    if (sameKind)
        return strictEquals(left, right);
    if (left.is_null() || right.is_null())
        return false;
    if (left.is_boolean())
        return looseEquals(json(toNumber(left)), right);
    if (right.is_boolean())
        return looseEquals(left, json(toNumber(right)));
    if (left.is_number() && right.is_string())
        return toNumber(left) == toNumber(right);
    if (left.is_string() && right.is_number())
        return toNumber(left) == toNumber(right);
    if (!isPrimitive(left) && isPrimitive(right))
        return looseEquals(primitive(left), right);
    if (isPrimitive(left) && !isPrimitive(right))
        return looseEquals(left, primitive(right));
    return false;
}

namespace {

// -1, 0 or 1, or 2 when the two cannot be ordered (NaN).
int compareValues(const json& left, const json& right)
{
    const json a = primitive(left);
    const json b = primitive(right);
    if (a.is_string() && b.is_string()) {
        const std::string& x = a.get_ref<const std::string&>();
        const std::string& y = b.get_ref<const std::string&>();
        const int order = QString::compare(QString::fromUtf8(x.data(), qsizetype(x.size())),
                                           QString::fromUtf8(y.data(), qsizetype(y.size())), Qt::CaseSensitive);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    const double x = toNumber(a);
    const double y = toNumber(b);
    if (std::isnan(x) || std::isnan(y))
        return 2;
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

bool lessThan(const json& left, const json& right)
{
    return compareValues(left, right) == -1;
}

bool lessOrEqual(const json& left, const json& right)
{
    const int order = compareValues(left, right);
    return order == -1 || order == 0;
}

} // namespace json_logic::values
