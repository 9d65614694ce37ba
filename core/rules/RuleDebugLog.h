#pragma once

#include <QString>

// The rule engine's evaluation trace: the switches of RuleEnvironment.h, read
// once per process, and the writing of one trace line to the application log
// and to the debug log file, rotated at 5 MiB.
namespace ZOLTRuleDebug {

bool ruleDebugEnabled();
QString ruleDebugScopeFilter();
bool ruleDevDebugEnabled();
// Whether evaluations of the scope (its canonical name) are traced.
bool traces(const QString& scopeName);
// Never fails: a line that cannot be written to the file is only in the
// application log.
void ruleDebugLog(const QString& message);

} // namespace ZOLTRuleDebug
