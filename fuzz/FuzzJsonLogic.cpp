// The JsonLogic evaluator with the rule engine's added operations: a hostile
// expression against hostile data. The bytes up to the first NUL byte are the
// expression, the rest the data; neither may crash the evaluator, which
// reports what it cannot evaluate as a standard exception.

#include "fuzz/FuzzTarget.h"

#include "core/rules/JsonLogic.h"
#include "core/rules/ZOLTRuleEngine.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>

QUORVEX_FUZZ_TARGET(fuzzJsonLogic)
{
    Fuzz::ensureApplication();
    static ZOLTRuleEngine registering; // adds "starts_with", "ends_with" and "regex"
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\0');
    const nlohmann::json logic = nlohmann::json::parse(bytes.substr(0, split), nullptr, false);
    const nlohmann::json input =
        split == std::string::npos ? nlohmann::json() : nlohmann::json::parse(bytes.substr(split + 1), nullptr, false);
    if (logic.is_discarded() || input.is_discarded())
        return 0;
    try {
        const nlohmann::json result = json_logic::JsonLogic::GetInstance().Apply(logic, input);
        (void)json_logic::JsonLogic::Truthy(result);
    } catch (const std::exception&) {
    }
    return 0;
}
