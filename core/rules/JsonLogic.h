#pragma once

#include "velmo_lib_export.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <shared_mutex>
#include <string>

// Evaluator of JsonLogic expressions (the published format of jsonlogic.com)
// over nlohmann-json values. Ours because Debian packages no JsonLogic kit for
// C++. The standard operators keep the reference implementation's JavaScript
// meaning: loose "==" with its coercions, truthiness where [] is false, "and"
// and "or" giving back an operand, dotted "var" paths with a default. Further
// operators are added by name.
//
// One instance per process. Its operation table is its only shared state, so
// evaluations may run on several threads and an added operation may call Apply
// again. Failures raise std::runtime_error: an unknown operator, an expression
// nested more than MaximumDepth levels (counted across re-entrant calls, so a
// hostile expression ends with an error, not with a stack overflow).
namespace json_logic {

class VELMO_LIB_EXPORT JsonLogic
{
public:
    // Called with the operator's operands as written, not evaluated (a single
    // operand that is no list comes as a one-element list), and the data.
    using Operation = std::function<nlohmann::json(const nlohmann::json& arguments, const nlohmann::json& data)>;

    static constexpr int MaximumDepth = 256;

    static JsonLogic& GetInstance();

    nlohmann::json Apply(const nlohmann::json& logic, const nlohmann::json& data) const;
    // Makes the operator available to every later expression; an added
    // operator of a standard name takes that name's place.
    void AddOperation(const std::string& name, Operation operation);

    // JsonLogic truthiness: false, null, 0, "" and [] are false, all else true.
    static bool Truthy(const nlohmann::json& value);

private:
    JsonLogic() = default;

    bool findOperation(const std::string& name, Operation* operation) const;

    mutable std::shared_mutex m_operationsLock;
    std::map<std::string, Operation> m_operations;
};

} // namespace json_logic
