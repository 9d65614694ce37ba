#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The JavaScript conversions behind the standard JsonLogic operators: what the
// reference implementation gets from the language, over nlohmann-json values.
// Numbers that are not finite have no JSON form and become null.
namespace json_logic::values {

using nlohmann::json;

// ToNumber: null 0, booleans 0 and 1, texts by the numeric literal rules
// (blank 0, hexadecimal, binary and octal prefixes, Infinity), lists through
// their text, objects NaN.
double toNumber(const json& value);
// parseFloat(String(value)): the longest leading decimal literal, else NaN.
double parseFloat(const json& value);
// String(value): numbers in the shortest form that reads back, lists joined
// with "," (null elements empty), objects "[object Object]".
std::string toText(const json& value);
std::string numberText(double number);
// A computed number as a JSON value: an integer when it is whole and exact,
// null when it is not finite.
json numberValue(double number);
// ToIntegerOrInfinity of a number, 0 for NaN.
double toInteger(double number);

// "==" (abstract equality) and "===" (strict equality); lists and objects are
// equal to nothing, as two distinct JavaScript objects are.
bool looseEquals(const json& left, const json& right);
bool strictEquals(const json& left, const json& right);
// "<" and "<=": texts compare by UTF-16 code units, everything else as numbers;
// NaN compares false.
bool lessThan(const json& left, const json& right);
bool lessOrEqual(const json& left, const json& right);

} // namespace json_logic::values
