#pragma once

#include <QByteArray>

#include <nlohmann/json.hpp>

// The evaluator-ready form of one rule's conditions, built once per load and
// shared read-only by every evaluation that copied it.
struct ZOLTCompiledCondition
{
    nlohmann::json logic; // parsed from source
    QByteArray source;    // the conditions as compact JSON text, UTF-8
};
