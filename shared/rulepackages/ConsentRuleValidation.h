#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

// The shape of a cookie-consent package's content that the consent reactor
// relies on: the licence text, the overrides with their structural selectors,
// scopes and text fallbacks, and the detector rules files.
namespace ConsentRulePackage {

// Deepest child-filter nesting of a scope below the override's "scope".
inline constexpr int MaxScopeDepth = 16;
inline constexpr int MaxFallbackPhrases = 256;
inline constexpr int MaxFallbackPhraseLength = 256;

// UTF-8 text with at least one character other than white space.
bool licenceText(const QByteArray& bytes);
// A selector by structure only: not blank, no "\", "/*" or control character,
// nothing that selects by text, position or a label-like attribute.
bool structuralSelector(const QJsonValue& value);
// An element-finding target: a structural "selector", boolean filters and a
// child filter whose targets are themselves scopes one level deeper.
bool scopeObject(const QJsonObject& scope, int depth);
// "accept" and/or "reject" lists of distinct phrases (after NFC and white-space
// folding), no phrase in both.
bool textFallbackObject(const QJsonValue& value);
// The whole "overrides.json": exactly "rules", each a named override.
bool overridesObject(const QJsonObject& overrides);
// A whole rules file: at least one named rule with detectors whose matchers
// have a known type; "$schema" is skipped.
bool ruleObject(const QJsonObject& file);

} // namespace ConsentRulePackage
