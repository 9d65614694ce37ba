#pragma once

// The environment switches of the rule engine and the files of its debug log,
// for the engine and for whoever starts a process that hosts it. The switches
// are read once per process.
namespace RuleEnvironment {

// "1" traces every evaluation, or only those of ZOLT_RULE_DEBUG_SCOPE.
inline constexpr char DebugVariable[] = "ZOLT_RULE_DEBUG";
// A canonical scope name ("Request"), compared ignoring letter case.
inline constexpr char DebugScopeVariable[] = "ZOLT_RULE_DEBUG_SCOPE";
// "1" traces every PageLoad and Navigation evaluation.
inline constexpr char DevLogVariable[] = "ZOLT_RULE_DEV_LOG";
// Bytes of a body that event contexts carry; the second is read only when the
// first is not set.
inline constexpr char BodyPreviewBytesVariable[] = "ZOLT_RULE_BODY_PREVIEW_BYTES";
inline constexpr char MaxBodyBytesVariable[] = "ZOLT_RULE_MAX_BODY_BYTES";

// In the "log" folder of the service domain's folder under the user data folder.
inline constexpr char DebugLogFileName[] = "zolt-rules-debug.log";
inline constexpr char PreviousDebugLogFileName[] = "zolt-rules-debug.1.log";
inline constexpr long long DebugLogRotationBytes = 5242880;

} // namespace RuleEnvironment
